#pragma once

#include "platform/windowing/CDialog.h"
#include "platform/windowing/Controls.h"
#include "qvVerifierGui/core/NumberField.h"
#include "qvVerifierGui/panels/options/StockBox.h"
#include "qvVerifierGui/resources/TextIds.h"

class qvVerifierGUIController;

// The Parameters dialog: the saving at each tool change, the gouge and excess settings, and the section plane. Whoever
// opens it hands its values to the host. Only the slider acts at once, and Cancel does not take that back.
class qvVerifierAdvancedProperties : public CDialog
{
public:
    // The ints are the states of check boxes.
    struct Values
    {
        cadcam::qvTPoint3d<float> normal; // never zero after OK, nor so long that the shift overflows
        float shift = 0;
        int sectionPlaneOn = BST_UNCHECKED;

        float offset = 0;
        float threshold = 0.1f; // never negative after OK
        int showForUncut = BST_UNCHECKED;

        int saveAtToolChange = BST_UNCHECKED;
        std::wstring path;     // whole, also where the code page cannot hold it
        double resolution = 0; // the default is shown for one that is not positive
    };

    // What the Default button puts in.
    struct Defaults
    {
        float offset = 0.1f;
        float threshold = 0.1f;
        double resolution = 0;
    };

    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    explicit qvVerifierAdvancedProperties(WindowRef parent = {});

    void SetValues(const Values& values) { m_values = values; }
    const Values& GetValues() const { return m_values; }
    void SetDefaults(const Defaults& defaults) { m_defaults = defaults; }
    // The slider moves the plane through this box, and shows it in the controller's view if there is one.
    void SetStockBox(const StockBox& box) { m_stockBox = box; }
    void SetController(qvVerifierGUIController* controller) { m_controller = controller; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The data exchange, but for the fields of six decimals: one that nobody has edited keeps its whole number.
    bool ReadFields();
    void WriteFields();

    // Keeps `reached` at the text that it is showing.
    void ShowTexts(TextId& reached);
    void ShowNumber(int id, double value) const;
    void ShowNumber(NumberField& field, double value);
    void ShowOffsetThresholdAndResolution();
    void OnDefault();

    void UpdateSaveControls();
    void UpdateCustomResolutionBox();
    void UpdateResolutionField();
    void OnBrowse();

    void OnHScroll(UINT code, HWND control);
    void OnSlide();
    void ReleaseSlider();
    // A zero normal, or one that cannot give the plane a finite shift, is replaced and warned of.
    bool CheckNormal();

    Values m_values;
    Defaults m_defaults;
    StockBox m_stockBox;
    qvVerifierGUIController* m_controller = nullptr;
    CSliderCtrl m_slider;
    NumberField m_shownOffset;
    NumberField m_shownThreshold;
    NumberField m_shownResolution;
    // While set, a report of the slider moves no plane: one is being handled, or a warning of OK is up. A warning
    // takes the mouse from the slider, which then reports the end of its drag with the fields as they are.
    bool m_previewHeld = false;
};
