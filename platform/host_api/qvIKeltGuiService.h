#pragma once

#include "foundation/text/qvstring.h"
#include "platform/windowing/CString.h"
#include "win32/Win32.h"

#include <array>

class CDialog;
class CSliderCtrl;
class CWnd;
class ModuleState;
class qvIKeltDialogHelper;
class qvIKeltDockPane;
class qvIKeltGrid;
class qvIKeltResizer;
class qvIKeltSplitter;
class qvIKeltToolbar;
class qvIKeltTooltip;
class qvIProgressProcess;
class qvKeltGuiMenuControl;
struct CRuntimeClass;

// The host's main window answers this message, sent with both parameters 0, with the address of its GUI service.
inline constexpr UINT kMsgGetGuiService = 1579;

// Stands in a qvKeltImageIds for an image that does not exist.
inline constexpr UINT kNoImage = ~UINT{0};

// The resource ids of a command's images in two sizes, each in the order normal, hot, disabled.
struct qvKeltImageIds
{
    std::array<UINT, 3> size16;
    std::array<UINT, 3> size24;

    bool operator==(const qvKeltImageIds&) const = default;
};

// One look of a button. The host's theme decides between the normal and the alternative images.
struct qvKeltImageSet
{
    qvKeltImageIds normal;
    qvKeltImageIds alternative;

    bool operator==(const qvKeltImageSet&) const = default;
};

using qvKeltStateCallback = void (*)();
using qvKeltCommandTextCallback = void (*)(UINT commandId, CString& caption, CString& toolTip);
using qvKeltCommandImageCallback = void (*)(UINT commandId, bool alternative, qvKeltImageIds& ids);
using qvKeltMenuTextProvider = misc::qvstring (*)(UINT itemIndex);

// The host's maker of panes and controls. It owns all that it hands out and outlives the plug-in's windows. Giving back
// null does nothing.
//
// Resource ids name resources of the module that is the current resource handle when the call comes in,
// ModuleState::Current().GetResourceHandle(): the plug-in's resource library. Read them during the call; afterwards
// the handle is the host's own again.
class qvIKeltGuiService
{
public:
    // A helper that paints the dialog and is offered its keys and commands first, until its Release.
    virtual qvIKeltDialogHelper* CreateDialogHelper(CDialog* dialog) = 0;
    // A grid without a window yet. It is never given back: it lives at least as long as its parent window.
    virtual qvIKeltGrid* CreateGrid() = 0;
    // A child of the parent with two rows, each holding a new view of the given class. width is the parent's width in
    // pixels at the call; the plug-in places the splitter with MoveTo and qvIKeltDockPane::AddToLayout afterwards.
    virtual qvIKeltSplitter* CreateSplitter(CWnd* parent, const CRuntimeClass* upperView,
                                            const CRuntimeClass* lowerView, int width) = 0;
    // Destroys the splitter with its two views.
    virtual void ReleaseSplitter(qvIKeltSplitter* splitter) = 0;
    // A resizer for the dialog's controls, which starts from the dialog's present size.
    virtual qvIKeltResizer* CreateResizer(CDialog* dialog) = 0;
    // Ends the resizer; the controls stay where they are.
    virtual void ReleaseResizer(qvIKeltResizer* resizer) = 0;
    // A toolbar at the parent's top, which gets its commands and update requests. Without a parent: the main toolbar,
    // whose commands go to the command windows. Each id names a bitmap strip of the buttons' images, 16 or 24 pixels
    // high and 32 bits a pixel with alpha, and a toolbar resource (type 241) of the same id: the words 1, image width,
    // image height, button count, then the command of each button, in order. width is the parent's width in pixels at
    // the call, or 0 for the main toolbar, whose place is the host's; the plug-in registers the others with AddToLayout
    // or a resizer. The parent's template leaves it at least the top 21 dialog units (32 pixels at 96 dpi with Wine's
    // dialog font, 34 with that of Windows): a toolbar that ends lower, counted from the parent's top, covers
    // controls.
    virtual qvIKeltToolbar* CreateToolbar(CWnd* parent, UINT bitmap16, UINT bitmap24, int width) = 0;
    // Destroys the toolbar. The main toolbar stays in the host's window, but the caller may no longer use it.
    virtual void ReleaseToolbar(qvIKeltToolbar* toolbar) = 0;
    // A shown pane. baseCommandId is the command of the first instance's pane of the same kind. The images are 16-pixel
    // PNG images for its title, the second for a dark background.
    virtual qvIKeltDockPane* CreateDockPane(UINT commandId, UINT baseCommandId, UINT paneId, UINT image,
                                            UINT alternativeImage, bool firstInstance) = 0;
    // Destroys the pane's window with all windows inside it.
    virtual void DestroyDockPane(qvIKeltDockPane* pane) = 0;
    // Runs the colour chooser. False when the user cancels, which leaves chosen as it is.
    virtual bool PickColor(COLORREF initial, COLORREF& chosen) = 0;
    // The number under which qvIKeltToolbar::SetButtonImage takes the set; never 0.
    virtual int RegisterImageSet(const qvKeltImageSet& images) = 0;
    // The module state under which windows in the host are created and used, such as ModuleState::OfProgram(). The
    // plug-in makes it current for its calls and, around those that pass resource ids, sets its resource handle.
    virtual ModuleState* GetModuleState() = 0;
    // Called when the host restores its window layout; null removes it. Call it once the facades are attached: it
    // shows the panes of an instance after the first only while that one is attached. The first instance's panes are
    // the host's own to save and restore.
    virtual void SetRestoreStateCallback(qvKeltStateCallback callback) = 0;
    // Called when the host saves its window layout; null removes it. Call it before DestroyVerifierGUIFacade, which
    // removes both state callbacks.
    virtual void SetSaveStateCallback(qvKeltStateCallback callback) = 0;
    // Asked for the captions and tooltips of commands; it leaves them empty for a command that is not its own.
    virtual void AddCommandTextCallback(qvKeltCommandTextCallback callback) = 0;
    // The callback is not called again.
    virtual void RemoveCommandTextCallback(qvKeltCommandTextCallback callback) = 0;
    // The window is offered the commands of the host's menu and main toolbar, and their update requests: each goes to
    // window->OnCmdMsg until one returns true, as a RoutedMessage of kind Command (code 0), or Update with lParam
    // pointing to a CommandUpdate. CommandTarget::RouteCommand makes the first; QueryCommand makes the second, and a
    // Probe where no update handler has said whether the command is enabled.
    virtual void AddCommandWindow(CWnd* window) = 0;
    // The window is offered nothing more.
    virtual void RemoveCommandWindow(CWnd* window) = 0;
    // The host offers the command in its menu as the one that shows and hides the pane. The command itself goes to the
    // command windows, which toggle the pane and answer its update request: the host does not toggle it as well.
    virtual void BindPaneToCommand(qvIKeltDockPane* pane, UINT commandId) = 0;
    // Takes the pane's command out of the menu.
    virtual void UnbindPaneFromCommand(qvIKeltDockPane* pane) = 0;
    // Asked for the images of commands, also for the toolbars that exist already. It is never taken back: drop it
    // before the plug-in's DLL is unloaded. It comes at the end of InitVerifierGUIFacade, after the toolbars and before
    // the image sets. Each id names a resource of type "PNG", but 1694 to 1699, which are BITMAP resources of 32 bits a
    // pixel with alpha.
    virtual void SetCommandImageCallback(qvKeltCommandImageCallback callback) = 0;
    // Lays the shown panes out anew.
    virtual void RefreshPaneLayout() = 0;
    // Shows the menu at the cursor, tells the opener that it closed, and returns whether the target got a command. The
    // menu is the first pop-up of the menu resource menuId. Item i, counted from 0, takes the text itemText(i) unless
    // that is empty. Items that the target's update handler (target->QueryCommand) disables are greyed: the commands'
    // handlers do not check again. The chosen command goes to the target as WM_COMMAND with code 0, after the menu
    // has closed.
    virtual bool ShowContextMenu(UINT menuId, qvKeltGuiMenuControl* opener, CWnd* target,
                                 qvKeltMenuTextProvider itemText) = 0;
    // Tells the host that the user has turned to a control of the plug-in.
    virtual void NotifyUserInput() = 0;
    // Stores the value from run to run.
    virtual void WriteBoolSetting(const misc::qvstring& key, bool value) = 0;
    // The stored value as 0 or 1, or the default when there is none.
    virtual int ReadBoolSetting(const misc::qvstring& key, bool defaultValue) = 0;
    // Runs the process under the progress dialog and returns its result; its errors reach the caller. flags is 0.
    // Meanwhile, start no other process of the plug-in, and free no facade. The plug-in starts none from inside a
    // process either, so it need not allow nested calls.
    // For a process that ContinuesAfterRun, the handler must outlive Run (qvIProgressProcess.h).
    virtual int RunProgressProcess(qvIProgressProcess* process, int flags) = 0;
    // Whether the host marks a gouge list that is out of date.
    virtual void SetInvalidGougeListIndication(bool indicate) = 0;
    // The command's texts in the menu and on a button, and its tooltip. They hold over those of the callbacks.
    virtual void SetCommandTexts(UINT commandId, const char* menuText, const char* caption, const char* toolTip) = 0;
    // Whether the commands that show and hide panes may be used now.
    virtual bool ArePaneCommandsEnabled() = 0;
    // A trackbar without a window, for the data exchange to attach to a control of the dialog.
    virtual CSliderCtrl* CreateTrackbar() = 0;
    // Ends the trackbar, with the control that it is attached to.
    virtual void ReleaseTrackbar(CSliderCtrl* trackbar) = 0;
    // A tooltip window for controls of the dialog.
    virtual qvIKeltTooltip* CreateTooltip(CDialog* parent) = 0;
    // Destroys the tooltip window.
    virtual void ReleaseTooltip(qvIKeltTooltip* tooltip) = 0;
    // The number of decimals of the limits in the colour list in the length and height-change modes, read each time
    // the list shows a mode; the other modes show five. The comparison's values in the grid below the list take theirs
    // from the verifier's GetPrecision instead (qvQuorvexVerifier.h), and the measurement panel's lists show six.
    virtual int GetDisplayPrecision() = 0;

protected:
    ~qvIKeltGuiService() = default;
};

// The GUI service of the host whose main window this is; null when the window has none.
inline qvIKeltGuiService* GetKeltGuiService(HWND hostWindow)
{
    return reinterpret_cast<qvIKeltGuiService*>(::SendMessageA(hostWindow, kMsgGetGuiService, 0, 0));
}
