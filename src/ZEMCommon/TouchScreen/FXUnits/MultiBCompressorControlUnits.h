#pragma once

// The front panels of the four- and three-band multiband compressors. Each
// band has a panel (band in, gain, ratio, threshold with its meters), a
// header with its listen switch and an attack/release box, of which only
// the selected band's shows; the crossovers sit between the headers. The
// graph above the bands follows the drivers' values.
//
// Three control modes: in normal mode every control edits its own band. In
// link mode a hidden control, fed by the gestures of the band controls and
// attached to the surface's rotary, gives every band of the pressed kind
// one value; in relative mode a second hidden control moves the threshold,
// gain or ratio of every band by the same number of steps, each band
// clamped on its own.
//
// The three-band program keeps the four-band program's places for its high
// band where the engine numbers it (listen point, meters, band numbers 0, 1,
// 3) and takes the third place of each parameter group for it; its graph
// numbers the bands 0, 1, 2.
//
// GUI thread. Made and deleted under the dispatch lock, as the FX screen
// does; the listen drivers are deleted under it.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

class cColouredWidget;
class cFXLibraryScroller;
class cFXListenSwitchWidgetDriver;
class cFXMouseRedirectingValueWidget;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cMultiBCompWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;
struct sMBCompPanelLayout;

enum eMBCControlMode : int
{
    eMBCControlNormal = 0,
    eMBCControlLink = 1,
    eMBCControlRelative = 2,
};

enum eMBCActiveControl : int
{
    eMBCActiveNone = 0,
    eMBCActiveAttack = 1,
    eMBCActiveRelease = 2,
    eMBCActiveThreshold = 3,
    eMBCActiveGain = 4,
    eMBCActiveRatio = 5,
};

class cMultiBCompressorControlUnitBase : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int cMaxBands = 4;
    static constexpr int cMaxCrossovers = 3;

    // CC index of each kind for the first band.
    enum eCC : UWORD
    {
        CC_THRESHOLD = 0,
        CC_BAND_IN = 4,
        CC_GAIN = 8,
        CC_RATIO = 12,
        CC_CROSSOVER = 20,
        CC_SLOPE = 23,
        CC_TRIM = 24,
        CC_TYPE = 25,
        CC_KNEE = 26,
        CC_BYPASS = 27,
        CC_ATTACK = 28,
        CC_RELEASE = 32,
    };

    ~cMultiBCompressorControlUnitBase() override;

    void ResetControlUnit() override {}

    int GetBandCount() const;
    int GetCrossoverCount() const;
    // The engine's number of a band of the member arrays (0, 1, 3 for the
    // three-band unit's LF, MF, HF); -1 outside.
    int BandNumber(int band) const;
    // The member array's index of an engine band number; -1 for none.
    int BandIndex(int bandNumber) const;

    // The step of a word as the ratio list's index, held to its ends.
    static UWORD RatioIndex(UWORD ratioWord);
    // The threshold in 1/256 dB, whole dB.
    static SWORD ThresholdGain(UWORD thresholdWord);
    // Posts the driver's value moved by offset, held to lower..upper.
    static void SetToRelativeValue(cUserControlDriverWrapper* driver, int offset, UWORD lower, UWORD upper);

    eMBCControlMode GetControlMode() const { return mControlMode; }
    eMBCActiveControl GetActiveControl() const { return mActiveControl; }
    UBYTE GetActiveBand() const { return mActiveBand; }
    bool IsLargeGraphMode() const { return mLargeGraphMode; }

    void SetActiveBand(UBYTE band);
    void SetControlMode(eMBCControlMode mode);
    // band: the engine's band number of the pressed control.
    void SetActiveControl(eMBCActiveControl control, signed char band);

public slots:
    void LayoutComponents();
    void ToggleGraphMode();
    void SlopeStateChanged();
    void TypeStateChanged();
    void BlockBand(int band);
    void LinkPressed();
    void RelativePressed();
    void ThresholdChanged(int band);
    void FrequencyChanged(int crossover);
    void GainChanged(int band);
    void RatioChanged(int band);
    void LinkRelConectionChanged(bool ConnectedToExternalControl);
    void SetAllControlsDisplayAsDisconnectedFromExternalControl();
    void LinkedControlChange();
    void RelativeControlChange();

public:
    // The panel's parts, for the FX screen's tests and pictures; the arrays
    // hold GetBandCount() bands and GetCrossoverCount() crossovers.
    cTextDisplay* mReceivePointNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryScrollerDriver = nullptr;
    cUserControlSwitch* mSlopeSwitch = nullptr;
    cSwitchWidget* mSlopeButton = nullptr;
    cUserControlSwitch* mTypeSwitch = nullptr;
    cSwitchWidget* mTypeButton = nullptr;
    cUserControlSwitch* mKneeSwitch = nullptr;
    cUserControlSwitch* mBypassSwitch = nullptr;
    cValueWidget* mTrimControl = nullptr;
    cImageWidget** mAttackReleaseBox = nullptr;
    cTransparentMouseWidget* mBandHeaderArea[cMaxBands] = {};
    cTransparentMouseWidget* mBandPanel[cMaxBands] = {};
    cSwitchWidget* mListenSwitch[cMaxBands] = {};
    cValueWidget* mCrossoverControl[cMaxCrossovers] = {};
    cUserControlSwitch* mBandInSwitch[cMaxBands] = {};
    cFXMouseRedirectingValueWidget* mBandGainControl[cMaxBands] = {};
    cFXMouseRedirectingValueWidget* mBandRatioControl[cMaxBands] = {};
    cFXMouseRedirectingValueWidget* mBandThresholdControl[cMaxBands] = {};
    cFXThresholdMeterWidget* mBandThresholdMeter[cMaxBands] = {};
    cFXThresholdFocusedMeterWidget* mBandThresholdFocusedMeter[cMaxBands] = {};
    cTextDisplay* mAttackReleaseLinkLabel[cMaxBands] = {};
    cTextDisplay* mAttackLabel[cMaxBands] = {};
    cTextDisplay* mReleaseLabel[cMaxBands] = {};
    cFXMouseRedirectingValueWidget* mBandAttackControl[cMaxBands] = {};
    cFXMouseRedirectingValueWidget* mBandReleaseControl[cMaxBands] = {};
    cColouredWidget* mLeftTapMeterFrame = nullptr;
    cColouredWidget* mRightTapMeterFrame = nullptr;
    cMeterWidget* mLeftTapMeter = nullptr;
    cMeterWidget* mRightTapMeter = nullptr;
    cImageWidget* mBandPanelFade[cMaxBands] = {};
    cImageWidget* mAttackReleasePanelFade[cMaxBands] = {};
    cSwitchWidget* mLinkButton = nullptr;
    cSwitchWidget* mRelButton = nullptr;
    cImageWidget* mLargeGraphBackground = nullptr;
    cMultiBCompWidget* mGraph = nullptr;
    cTransparentMouseWidget* mGraphModeArea = nullptr;
    cFXMouseRedirectingValueWidget* mLinkControl = nullptr;
    cFXMouseRedirectingValueWidget* mRelControl = nullptr;
    cUserControlDriverWrapper* mLinkControlDriver = nullptr;
    cUserControlDriverWrapper* mRelControlDriver = nullptr;

    cFXListenSwitchWidgetDriver* mListenDriver[cMaxBands] = {};
    cUserControlDriverWrapper* mCrossoverDriver[cMaxCrossovers] = {};
    cUserControlDriverWrapper* mBandInDriver[cMaxBands] = {};
    cUserControlDriverWrapper* mBandGainDriver[cMaxBands] = {};
    cUserControlDataRepresenter* mBandRatioDriver[cMaxBands] = {};
    cUserControlDriverWrapper* mBandThresholdDriver[cMaxBands] = {};
    cUserControlDriverWrapper* mSlopeDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mTypeDriver = nullptr;
    cUserControlDriverWrapper* mKneeDriver = nullptr;
    cUserControlDriverWrapper* mBypassDriver = nullptr;
    cUserControlDriverWrapper* mBandAttackDriver[cMaxBands] = {};
    cUserControlDriverWrapper* mBandReleaseDriver[cMaxBands] = {};

protected:
    cMultiBCompressorControlUnitBase(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                     const sMBCompPanelLayout& layout, const sFXUnitContext& context);

private:
    void CreateComponents();
    void CreateControls();
    void LinkSignalsAndInit();
    void LayoutGraph();
    void FeedCrossovers(int which);
    void FollowValues(cUserControlDriverWrapper* const* drivers, int count,
                      void (cMultiBCompressorControlUnitBase::*slot)(int));
    // The kind's band driver, control and parameter bounds.
    cUserControlDriverWrapper* KindDriver(eMBCActiveControl kind, int band) const;
    cFXMouseRedirectingValueWidget* KindControl(eMBCActiveControl kind, int band) const;
    static void KindBounds(eMBCActiveControl kind, UWORD& lower, UWORD& upper);

    const sMBCompPanelLayout& mLayout;
    // The knee switch's names, in the size at which both fit.
    cFittedTextStyle mKneeLabelFit;
    bool mLargeGraphMode = false;
    UBYTE mActiveBand = 0;
    eMBCControlMode mControlMode = eMBCControlNormal;
    eMBCActiveControl mActiveControl = eMBCActiveNone;
    UWORD mLastLinkValue = 0;
    bool mLastLinkValueValid = false;
    UWORD mLastRelValue = 0;
};

class cMultiBCompressorFourControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT

public:
    cMultiBCompressorFourControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                     const sFXUnitContext& context);
};

class cMultiBCompressorThreeControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT

public:
    cMultiBCompressorThreeControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                      const sFXUnitContext& context);
};
