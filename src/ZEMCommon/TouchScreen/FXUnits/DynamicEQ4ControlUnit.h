#pragma once

// The four-band dynamic EQ's front panel. Every band column shows one of two
// pages: "Thresh" (release, cut/boost, threshold with its focused meter,
// above/below, cut and boost meters) or "Filter" (frequency, width, listen).
// Each control is bound both ways to the unit's controller parameter; the
// graph above the columns follows the drivers' values, whichever side
// changed them, and a band dragged on the graph moves its frequency control.
// A press in the top left corner switches between the small graph and the
// large one that covers the band columns.
//
// GUI thread. The panel is made and deleted under the dispatch lock, as the
// FX screen does; its listen drivers are deleted under it.

#include "ZEMCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <utility>
#include <vector>

class cColouredWidget;
class cFXLibraryScroller;
class cFXPageLabel;
class cFXListenSwitchWidgetDriver;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cDynamicEQ4ControlUnit : public cFXControlUnitBase, public iDynEQFreqDriver
{
    Q_OBJECT

public:
    static constexpr int cBands = 4;

    // CC index of each kind for band 0; band b adds b.
    enum eCC : UWORD
    {
        CC_WIDTH = 0,
        CC_FREQUENCY = 4,
        CC_CUT_BOOST = 8,
        CC_THRESHOLD = 12,
        CC_ABOVE_BELOW = 16,
        CC_RELEASE = 20,
        CC_BAND_IN = 24,
        CC_BYPASS = 32,
        CC_TRIM = 33,
        CC_SIDE_CHAIN = 34,
    };

    cDynamicEQ4ControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cDynamicEQ4ControlUnit() override;

    void ResetControlUnit() override {}
    void FrequencyDraged(int band, UWORD freq) override;

    // What the band slots pass on, from the parameter words.
    static double GainSlope(UWORD cutBoostWord);
    static int WidthQ(UWORD widthWord);
    static cDynEQBand::eDynEQBandType WidthType(int band, UWORD widthWord);
    static double ThresholdDBFS(UWORD thresholdWord);
    static SWORD ThresholdMeter(UWORD thresholdWord);

    bool IsLargeGraphMode() const { return mLargeGraphMode; }
    UBYTE GetParamPage() const;

public slots:
    void LayoutComponents();
    void ToggleGraphMode();
    void SetParamPageVisible(UBYTE ParamPage);
    void BlockBand(int band);
    void Bypass();
    void AboveBelowChanged(int band);
    void CutBoostChanged(int band);
    void FrequencyChanged(int band);
    void WidthChanged(int band);
    void ThresholdChanged(int band);

public:
    // The panel's parts, for the FX screen's tests and pictures.
    cTextDisplay* mReceivePointNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryScrollerDriver = nullptr;
    cUserControlSwitch* mSideChainSwitch = nullptr;
    cUserControlSwitch* mBandInSwitch[cBands] = {};
    cUserControlSwitch* mBypassSwitch = nullptr;
    cUserControlSwitch* mBandReleaseSwitch[cBands] = {};
    cUserControlSwitch* mBandAboveBelowSwitch[cBands] = {};
    cImageWidget* mBandPotMarks[cBands] = {};
    cRotaryWidget* mBandCutBoostControl[cBands] = {};
    cValueWidget* mBandThresholdControl[cBands] = {};
    cSwitchWidget* mListenSwitch[cBands] = {};
    cValueWidget* mBandFrequencyControl[cBands] = {};
    cValueWidget* mBandWidthControl[cBands] = {};
    cFXThresholdMeterWidget* mBandThresholdMeter[cBands] = {};
    cFXThresholdFocusedMeterWidget* mBandThresholdFocusedMeter[cBands] = {};
    cColouredWidget* mBandCutMeterFrame[cBands] = {};
    cMeterWidget* mBandCutMeter[cBands] = {};
    cColouredWidget* mBandBoostMeterFrame[cBands] = {};
    cMeterWidget* mBandBoostMeter[cBands] = {};
    cValueWidget* mTrimControl = nullptr;
    cSwitchWidget* mThreshPageSwitch = nullptr;
    cSwitchWidget* mFilterPageSwitch = nullptr;
    cRadioButtonContainer* mPageSelector = nullptr;
    cColouredWidget* mLeftTapMeterFrame = nullptr;
    cColouredWidget* mRightTapMeterFrame = nullptr;
    cMeterWidget* mLeftTapMeter = nullptr;
    cMeterWidget* mRightTapMeter = nullptr;
    // The band columns' labels of each page, band by band.
    std::vector<std::pair<cFXPageLabel*, int>> mPageLabels;
    cImageWidget* mBandPanelFade[cBands] = {};
    cImageWidget* mLargeGraphBackground = nullptr;
    cDynEQWidget* mGraph = nullptr;
    cTransparentMouseWidget* mGraphModeArea = nullptr;

    cUserControlDataRepresenter* mBandWidthDriver[cBands] = {};
    cUserControlDriverWrapper* mBandFrequencyDriver[cBands] = {};
    cUserControlDriverWrapper* mBandCutBoostDriver[cBands] = {};
    cUserControlDriverWrapper* mBandThresholdDriver[cBands] = {};
    cUserControlDriverWrapper* mBandAboveBelowDriver[cBands] = {};
    cUserControlDriverWrapper* mBandReleaseDriver[cBands] = {};
    cUserControlDriverWrapper* mBandInDriver[cBands] = {};
    cUserControlDriverWrapper* mBypassDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mSideChainDriver = nullptr;
    cFXListenSwitchWidgetDriver* mListenDriver[cBands] = {};

private:
    void CreateComponents();
    void CreateControls();
    void ConnectSignalsAndInitStates();
    void LayoutGraph();
    void LayoutThresholdMeters();

    bool mLargeGraphMode = false;
};
