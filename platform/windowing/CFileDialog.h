#pragma once

#include "platform/windowing/CDialog.h"

#include <commdlg.h>

#include <exception>
#include <string>

// The system's Open or Save As dialog. In the classic look the object's window is a child of that dialog and holds the
// controls of the extension template; in the Vista style the object has no window and none of its handlers run.
// The dialog is the wide one: a path comes out as it was typed, also where the code page cannot hold it.
class QV_WINDOWING_API CFileDialog : public CDialog
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    // The flags are OFN_ values. The filter is "Description|*.a|Description|*.b||". A name without an extension gets
    // that of the chosen file type, unless the default extension is empty. A structure size of 0 means the current one.
    CFileDialog(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags, const CString& filter,
                WindowRef owner = {}, DWORD structureSize = 0, bool vistaStyle = true);

    // IDOK or IDCANCEL. Throws when the system cannot show the dialog.
    int DoModal() override;

    // The full path that was chosen.
    const std::wstring& GetPathName() const { return m_path; }

    // The extension, without the dot, of the chosen file. While the dialog is open: the one that the name in it would
    // end up with.
    std::wstring GetFileExt() const;

protected:
    const MessageMap& GetMessageMap() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Adds the controls of a template to the classic look. It comes from the resource module that was current when
    // this object was constructed.
    void SetTemplate(UINT templateId);

    // The user has chosen a name. False keeps the dialog open.
    virtual bool OnFileNameOK() { return true; }
    virtual void OnTypeChange() {}

    bool m_vistaStyle;

private:
    static UINT_PTR CALLBACK AttachToExtension(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    std::wstring ExtensionOfChosenType() const;

    bool m_open;
    std::wstring m_defaultExtension;
    std::wstring m_path;
    // The filter's texts, each ended by a null character.
    std::wstring m_filter;
    OPENFILENAMEW m_request{};
    std::exception_ptr m_error;
};
