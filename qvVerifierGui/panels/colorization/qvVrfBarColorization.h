#pragma once

#include "qvVerifierGui/panels/colorization/ColorMap.h"
#include "qvVerifierGui/panels/qvVrfBar.h"

class qvIKeltSplitter;
class qvQuorvexVerificationParams;
class qvVrfBarColorizationEditView;
class qvVrfBarColorizationList;

// The colorization pane: the list above the edit view. It also loads and saves the schemes of all modes.
class qvVrfBarColorization : public qvVrfBar
{
public:
    using Schemes = std::vector<std::pair<ColorizationMode, qvQuorvexColorScheme*>>;

    struct RowHeights
    {
        int list;
        int editView;

        bool operator==(const RowHeights&) const = default;
    };

    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    // The window

    void Create(int instanceIndex);
    void EnableUI(bool enable, bool updateToolbar);
    void RefreshToolbarTexts();
    void ShowEditView(bool show);
    // The edit view gets its preferred height as long as that leaves more to the list; else the two share alike.
    static RowHeights SplitHeight(int height, int preferredEditHeight);

    // Both are null while the bar has no window.
    qvVrfBarColorizationList* GetList() { return m_list; }
    qvVrfBarColorizationEditView* GetEditView() { return m_editView; }

    // News from the host

    void SyncFromView();
    void OnVerifierReady();
    void OnTargetOffsetChanged();
    void SyncOffsetsFromVerifier();
    // The host's schemes whose keys are lengths, or quantities per length, that the user chose, which a change of units
    // scales: those of the modes of lengths, and a user-defined comparison range.
    Schemes GetLengthSchemes() const;
    void OnUnitsChanged(double factor, Schemes schemes);
    void ScaleScheme(qvQuorvexColorScheme* scheme, double factor);

    // The parameters

    // Does nothing without a verifier.
    void LoadFromParams(const qvQuorvexVerificationParams& params);
    void SaveToParams(qvQuorvexVerificationParams& params);

    // The host's schemes get their default colours back.
    void ResetOperationScheme();
    void ResetToolScheme();
    void SetRemovedMaterialDefault();

    // See ColorSchemeText.h. Null gives the empty text.
    static misc::qvstring ColorMapToText(const ColorMap* entries);
    static misc::qvstring ColorSchemeToText(const qvQuorvexColorScheme* scheme);
    static void TextToColorMap(misc::qvstring text, ColorMap* entries, ColorizationMode mode);
    static void TextToColorScheme(misc::qvstring text, qvQuorvexColorScheme* scheme, ColorizationMode mode);
    // The entry at a position from the smallest key. Throws std::out_of_range when there is none.
    static void GetColorMapEntry(const ColorMap& entries, int index, float& key, float& red, float& green, float& blue);

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void Relayout(UINT sizeType, int width, int height) override;

private:
    void OnDestroy();

    qvVrfBarColorizationList& List() const { return Require(m_list); }
    qvVrfBarColorizationEditView& EditView() const { return Require(m_editView); }

    void ReadScheme(ColorizationMode mode, const misc::qvstring& text);
    void ReadRangeScheme(ColorizationMode mode, const misc::qvstring& text);
    misc::qvstring GetSchemeText(ColorizationMode mode) const;
    // Both fit the host's scheme to the job, and leave it alone when the view has no simulation.
    void BuildOperationNumberScheme();
    void BuildToolNumberScheme();
    void SelectTexturedMode(bool withCollisions);

    qvVrfBarColorizationList* m_list = nullptr;
    qvVrfBarColorizationEditView* m_editView = nullptr;
    qvIKeltSplitter* m_splitter = nullptr;
    bool m_editViewShown = false;
};
