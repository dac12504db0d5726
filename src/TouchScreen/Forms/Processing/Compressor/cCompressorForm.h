/*
 * Declares a form that keeps several alternative compressor panels at once and swaps between them
 * as the model changes. The Create methods fill one struct of pointers for each panel, the Link
 * methods tie the drivers to surface parameters and metering feeds, and the slots then keep
 * pictures, LEDs and needles in step with the values that arrive. A struct must therefore be
 * filled before it is linked or before a slot uses it. The artwork in mImages and the look flag in
 * m76 are shared state that the model panel slots read whenever they redraw.
 */
#pragma once

// The compressor tab of the processing screen: the compressor of the channel
// selected on the surface in whichever model it runs, from the value boxes
// round a transfer graph (Manual Peak, Manual RMS, Ducker) to the skinned
// front panels of the Opto, 16T, 16 VU and Amplifier 76 models with knobs,
// LEDs and VU needles; around them the in/out switch, the gain-reduction
// histogram, the parallel (dry/wet) path, the library button and, for most
// models, the side-chain filter panel with the side-chain source.
//
// Every control is linked once, by parameter number, to the surface's
// channel selector lite; meters to the touch screen's metering repeater. A
// channel change touches only what depends on the channel itself. A model
// change that arrives while the tab is hidden is applied when it is next
// shown. GUI thread; values arrive through the controls' drivers.

#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"

#include <string>

// Forward declarations suffice because the form holds these types by pointer or reference.
// cCompressorGraphWidget is included in full instead, since its nested enum eCompDragPoint is used
// in a signal and a slot.
class cChannel;
class cColouredWidget;
class cCompImages;
class cCompStripLEDWidgetDriver;
class cCompThresholdMeterWidget;
class cCompressorTypeWatcher;
class cCPRHighlightWidget;
class cHistogramWidget;
class cImageWidget;
class cKVCCFormat;
class cLabeledComponent;
class cLEDWidget;
class cLibraryForm;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cPageRotaryRelease;
class cPermissionBlockingWidget;
class cRadioButtonContainer;
class cRotaryWidget;
class cSideChainSelectPopup;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchImages;
class cSwitchWidget;
class cSwitchableColouredPanel;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;
class cVUMeterWidget;
class sVUMeterImages;
struct sAffinePotImages;

// The widgets of the model panels get a parent inside this form, so Qt deletes them with it and
// the raw pointers below must not be deleted by hand. A panel's visible controls hang from that
// panel's picture, so hiding the picture hides them too.
class cCompressorForm : public cFormBase
{
    Q_OBJECT

public:
    // The values double as positions in m76.mRatioGroup. They run opposite to mRatioButtons: the
    // button index is 4 minus the value, so ratio 12 has the value 3 and is mRatioButtons[1].
    enum eAmplifier76Ratio : UBYTE
    {
        // Must stay 0, because SetAmplifier76VUMode recognises the all mode by the group's
        // selected index being 0.
        AMPLIFIER_76_RATIO_ALL = 0,
        AMPLIFIER_76_RATIO_4 = 1,
        AMPLIFIER_76_RATIO_8 = 2,
        AMPLIFIER_76_RATIO_12 = 3,
        AMPLIFIER_76_RATIO_20 = 4
    };
    // Raising this count also needs a new entry in c16TLevelTable, which is sized from it with one
    // extra. The compiler fills missing entries with zero without an error, while lowering the
    // count alone fails with too many initialisers.
    static constexpr int c16TLevelLEDs = 19;
    // Sizes c16TGainReductionTable in the same way: 12 LEDs go with 13 entries.
    static constexpr int c16TGainReductionLEDs = 12;

    // The services (the holder, the layers) are attached to the form first,
    // so everything it builds finds them.
    // The services are borrowed, outlive the form and are attached to it.
    cCompressorForm(cTouchScreenServices& services, QWidget* parent);
    ~cCompressorForm() override;

    void AboutToShowForm() override;

    // What the tests and the gallery read.
    struct sStandard
    {
        // Knee, ratio, threshold, gain, depth, hold, attack and release have two pointers each, a
        // labelled component and the control itself.
        cStyledPanel* mPanel = nullptr;
        cMeterWidget* mSideChainMeter = nullptr;
        cCompressorGraphWidget* mGraph = nullptr;
        cMeterWidget* mGainReductionMeter = nullptr;
        cStereoReadyMeterContainer* mOutputMeter = nullptr;
        cLabeledComponent* mKnee = nullptr;
        cLabeledComponent* mRatio = nullptr;
        cLabeledComponent* mThreshold = nullptr;
        cLabeledComponent* mGain = nullptr;
        cLabeledComponent* mDepth = nullptr;
        cLabeledComponent* mHold = nullptr;
        cLabeledComponent* mAttack = nullptr;
        cLabeledComponent* mRelease = nullptr;
        cSwitchWidget* mKneeSwitch = nullptr;
        cValueWidget* mRatioBox = nullptr;
        cValueWidget* mThresholdBox = nullptr;
        cValueWidget* mGainBox = nullptr;
        cValueWidget* mDepthBox = nullptr;
        cValueWidget* mHoldBox = nullptr;
        cValueWidget* mAttackBox = nullptr;
        cValueWidget* mReleaseBox = nullptr;
        cStyledPanel* mAttackReleasePanel = nullptr;
        cImageWidget* mManualPeak = nullptr;
        cImageWidget* mManualRMS = nullptr;
        cImageWidget* mDuckerLogo = nullptr;
    };
    // This struct and the two after it hold widgets only; their drivers are private members of the
    // form. The model panel structs further down carry their own drivers.
    struct sSideChain
    {
        cStyledPanel* mPanel = nullptr;
        cSwitchWidget* mSourceButton = nullptr;
        cSwitchWidget* mInOutSwitch = nullptr;
        cParametricWidget* mGraph = nullptr;
        cValueWidget* mHPFBox = nullptr;
        cValueWidget* mLPFBox = nullptr;
    };
    struct sParallel
    {
        cStyledPanel* mPanel = nullptr;
        cSwitchWidget* mSwitch = nullptr;
        cLabeledComponent* mDry = nullptr;
        cLabeledComponent* mWet = nullptr;
        cLabeledComponent* mDryFixed = nullptr;
        cLabeledComponent* mWetFixed = nullptr;
        cValueWidget* mDryBox = nullptr;
        cValueWidget* mWetBox = nullptr;
        cValueWidget* mDryFixedBox = nullptr;
        cValueWidget* mWetFixedBox = nullptr;
    };
    struct sInOut
    {
        cStyledPanel* mPanel = nullptr;
        cHistogramWidget* mHistogram = nullptr;
        // CompressorIn reads this switch to choose the Opto background, so it must exist by the
        // time the Opto panel and the images do.
        cSwitchWidget* mInOutSwitch = nullptr;
        cTextDisplay* mInOutLabel = nullptr;
        cSwitchableColouredPanel* mSCFIndicator = nullptr;
        cSwitchWidget* mSCFButton = nullptr;
        cSwitchWidget* mLibraryButton = nullptr;
    };
    // A meter value passes from a driver wrapper to a strip or to the threshold meter, and that
    // helper switches the separate lamps. The helpers stay hidden; what the user sees are the
    // lamps, knobs and switches.
    struct s16T
    {
        cImageWidget* mPanel = nullptr;
        cRotaryWidget* mThreshold = nullptr;
        cRotaryWidget* mRatio = nullptr;
        cRotaryWidget* mGain = nullptr;
        cSwitchWidget* mKneeSwitch = nullptr;
        // Green, orange and red, in that order; the matching signals of mThresholdMeter are
        // connected by index.
        cLEDWidget* mThresholdLEDs[3] = {};
        cLEDWidget* mInputLED = nullptr;
        cLEDWidget* mOutputLED = nullptr;
        // Has no driver, so it is a choice of view and not a compressor setting.
        cSwitchWidget* mInputOutputSwitch = nullptr;
        cLEDWidget* mLevelLEDs[c16TLevelLEDs] = {};
        cLEDWidget* mGainReductionLEDs[c16TGainReductionLEDs] = {};
        cCompStripLEDWidgetDriver* mLevelStrip = nullptr;
        cCompStripLEDWidgetDriver* mGainReductionStrip = nullptr;
        // Relinked while the form runs, each time Comp16TInputStateChanged moves the strip between
        // input and output. The other two meter drivers of this panel are linked once.
        cMeterWidgetDriverWrapper* mLevelStripDriver = nullptr;
        cMeterWidgetDriverWrapper* mGainReductionStripDriver = nullptr;
        cCompThresholdMeterWidget* mThresholdMeter = nullptr;
        cMeterWidgetDriverWrapper* mThresholdMeterDriver = nullptr;
        cUserControlDriverWrapper* mThresholdDriver = nullptr;
        cUserControlDriverWrapper* mRatioDriver = nullptr;
        cUserControlDriverWrapper* mGainDriver = nullptr;
        cSwitchControlDriverWrapper* mKneeDriver = nullptr;
    };
    // The three needles lie on the same spot and each has its own driver and feed, so changing the
    // view means showing another needle, not relinking a meter.
    struct s16VU
    {
        cImageWidget* mPanel = nullptr;
        cRotaryWidget* mThreshold = nullptr;
        cRotaryWidget* mRatio = nullptr;
        cRotaryWidget* mGain = nullptr;
        cVUMeterWidget* mInputNeedle = nullptr;
        cVUMeterWidget* mOutputNeedle = nullptr;
        cVUMeterWidget* mGainReductionNeedle = nullptr;
        cMeterWidgetDriverWrapper* mInputDriver = nullptr;
        cMeterWidgetDriverWrapper* mOutputDriver = nullptr;
        cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
        cLEDWidget* mBelowLED = nullptr;
        cLEDWidget* mAboveLED = nullptr;
        cSwitchWidget* mInputButton = nullptr;
        cSwitchWidget* mOutputButton = nullptr;
        cSwitchWidget* mGainButton = nullptr;
        cCompThresholdMeterWidget* mThresholdMeter = nullptr;
        cMeterWidgetDriverWrapper* mThresholdMeterDriver = nullptr;
        cUserControlDriverWrapper* mThresholdDriver = nullptr;
        cUserControlDriverWrapper* mRatioDriver = nullptr;
        cUserControlDriverWrapper* mGainDriver = nullptr;
    };
    // The input and output needles share the left window and take turns. The gain-reduction needle
    // has the right window to itself and stays visible.
    struct sOpto
    {
        cImageWidget* mPanel = nullptr;
        cRotaryWidget* mThreshold = nullptr;
        cRotaryWidget* mRatio = nullptr;
        cRotaryWidget* mGain = nullptr;
        cImageWidget* mLeftWindow = nullptr;
        cImageWidget* mRightWindow = nullptr;
        cVUMeterWidget* mInputNeedle = nullptr;
        cVUMeterWidget* mOutputNeedle = nullptr;
        cVUMeterWidget* mGainReductionNeedle = nullptr;
        cMeterWidgetDriverWrapper* mInputDriver = nullptr;
        cMeterWidgetDriverWrapper* mOutputDriver = nullptr;
        cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
        // Has no driver: it picks the needle in the left window. State 0 shows output, the reverse
        // of the 16T switch, where 0 is input.
        cSwitchWidget* mMeterSwitch = nullptr;
        cSwitchWidget* mAttackSwitch = nullptr;
        cSwitchWidget* mRecoverySwitch = nullptr;
        cSwitchWidget* mBurnSwitch = nullptr;
        cSwitchWidget* mTransientSwitch = nullptr;
        cImageWidget* mInputLegend = nullptr;
        cImageWidget* mAttackLegend = nullptr;
        cImageWidget* mRecoveryLegend = nullptr;
        cImageWidget* mBurnLegend = nullptr;
        cImageWidget* mTransientLegend = nullptr;
        cUserControlDriverWrapper* mThresholdDriver = nullptr;
        cUserControlDriverWrapper* mRatioDriver = nullptr;
        cUserControlDriverWrapper* mGainDriver = nullptr;
        cSwitchControlDriverWrapper* mAttackDriver = nullptr;
        cSwitchControlDriverWrapper* mRecoveryDriver = nullptr;
        cSwitchControlDriverWrapper* mBurnDriver = nullptr;
        cSwitchControlDriverWrapper* mTransientDriver = nullptr;
    };
    // Two settings decide how this panel looks: mOldLook picks the silver or the old artwork, and
    // the all ratio puts the blue set in the meter window whichever look is on.
    // SetAmplifier76VUMode combines the two, so a change of either has to end there.
    struct s76
    {
        cImageWidget* mPanel = nullptr;
        cRotaryWidget* mInput = nullptr;
        cRotaryWidget* mOutput = nullptr;
        cRotaryWidget* mAttack = nullptr;
        cRotaryWidget* mRelease = nullptr;
        cImageWidget* mInputLegend = nullptr;
        cImageWidget* mOutputLegend = nullptr;
        cImageWidget* mAttackLegend = nullptr;
        cImageWidget* mReleaseLegend = nullptr;
        // 20, 12, 8, 4, then the never-shown "all" member.
        cSwitchWidget* mRatioButtons[5] = {};
        // Takes the place of the four ratio buttons in the all mode. mAllOff accompanies the
        // buttons otherwise, so the two pictures are not shown together.
        cImageWidget* mAllOn = nullptr;
        cImageWidget* mAllOff = nullptr;
        // 20, 12, 8, 4, all.
        cColouredWidget* mHitAreas[5] = {};
        // GR, output, output +8.
        cSwitchWidget* mMeterButtons[3] = {};
        cSwitchWidget* mABSwitch = nullptr;
        cImageWidget* mMeterWindow = nullptr;
        cVUMeterWidget* mGainReductionNeedle = nullptr;
        cVUMeterWidget* mOutputNeedle = nullptr;
        cVUMeterWidget* mOutputPlus8Needle = nullptr;
        cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
        cMeterWidgetDriverWrapper* mOutputNeedleDriver = nullptr;
        cMeterWidgetDriverWrapper* mOutputPlus8Driver = nullptr;
        cRadioButtonContainer* mRatioGroup = nullptr;
        // Has no driver; its index, 0 to 2, goes to SetAmplifier76VUMode as the needle to show.
        cRadioButtonContainer* mMeterGroup = nullptr;
        cSwitchControlDriverWrapper* mRatioDriver = nullptr;
        cSwitchControlDriverWrapper* mABDriver = nullptr;
        cUserControlDriverWrapper* mInputDriver = nullptr;
        cUserControlDriverWrapper* mOutputDriver = nullptr;
        cUserControlDriverWrapper* mAttackDriver = nullptr;
        cUserControlDriverWrapper* mReleaseDriver = nullptr;
        // False is the silver look, which is also the artwork Create76Panel starts with.
        bool mOldLook = false;
        // The needle sets the three needles show now (for the tests).
        sVUMeterImages* mGainReductionImages = nullptr;
        sVUMeterImages* mOutputImages = nullptr;
        sVUMeterImages* mOutputPlus8Images = nullptr;
        // An offset and its image pointer are written when that needle is selected with images
        // loaded. For a needle not yet chosen they are still 0 and null.
        int mGainReductionOffset = 0;
        int mOutputOffset = 0;
        int mOutputPlus8Offset = 0;
    };

    cChannel* GetChannel() const { return mChannel; }
    int GetCompressorType() const { return mType; }
    bool IsSideChainPanelShown() const { return mSideChainShown; }
    cCompressorTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cSideChainSelectPopup* GetSideChainPopup() const { return mSideChainPopup; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cImageWidget* GetSkinnedBackground() const { return mSkinnedBackground; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputMeterDriver; }
    const std::string& GetSelectorName() const { return mSelectorName; }
    // The struct accessors return read-only references, but the pointers inside lead to non-const
    // widgets, so a caller can still change a control through them. The references are valid as
    // long as the form.
    const sStandard& Standard() const { return mStandard; }
    const sSideChain& SideChain() const { return mSideChain; }
    const sParallel& Parallel() const { return mParallel; }
    const sInOut& InOut() const { return mInOut; }
    const s16T& Panel16T() const { return m16T; }
    const s16VU& Panel16VU() const { return m16VU; }
    const sOpto& PanelOpto() const { return mOpto; }
    const s76& Panel76() const { return m76; }

signals:
    void RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint DragPoint);
    void RequestSideChainGraphBandSelection(UBYTE Band);

public slots:
    void ChangeChannel(cChannel* Channel);
    void GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void SideChainGraphBandSelected(SBYTE Band);
    void SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void ParallelPathMode(UBYTE Mode);
    void SCFButtonPressed();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void CompressorTypeChanged();
    // Does nothing until both the images and the Opto panel exist.
    void CompressorIn();
    // The model panels.
    void Comp16TThresholdChanged();
    void Comp16VUThresholdChanged();
    void Comp16TInputStateChanged(UBYTE State);
    void Comp16VUInputPressed();
    void Comp16VUOutputPressed();
    void Comp16VUGainPressed();
    void CompOptoVUMeterStateChanged(UBYTE State);
    void CompOptoAttackStateChanged();
    void CompOptoRecoveryStateChanged();
    void CompOptoBurnStateChanged();
    void CompOptoTransientStateChanged();
    // Any non-zero State selects the old look, 0 the silver one.
    void SetAmplifier76AB(UBYTE State);
    // State is a group index: 0 for all, 1 to 4 for the ratios 4, 8, 12 and 20. Other values are
    // logged and leave the buttons as they were.
    void SetAmplifier76Ratio(UBYTE State);
    // 0 shows gain reduction, 1 output and 2 output +8. Another value is logged and the visible
    // needle stays.
    void SetAmplifier76VUMode(UBYTE State);
    // The four connection slots swap a legend between its on and off picture. SetAmplifier76AB
    // also calls them directly to redraw the legends in a new look.
    void Amplifier76InputRotaryConnectionChanged(bool Connected);
    void Amplifier76OutputRotaryConnectionChanged(bool Connected);
    void Amplifier76AttackRotaryConnectionChanged(bool Connected);
    void Amplifier76ReleaseRotaryConnectionChanged(bool Connected);
    // These five are reached from transparent hit areas, because the ratio buttons themselves take
    // no mouse input and disappear in the all mode.
    void Amplifier76TransparentRatio20Pressed();
    void Amplifier76TransparentRatio12Pressed();
    void Amplifier76TransparentRatio8Pressed();
    void Amplifier76TransparentRatio4Pressed();
    void Amplifier76TransparentRatioAllPressed();

private slots:
    void ReleaseRotary();

private:
    void CreateUI();
    void CreateSideChainPanel();
    void CreateStandardPanel();
    void CreateParallelAndInOutPanels();
    // Must follow CreateStandardPanel, since the 16T panel connects its knee switch to the one in
    // mStandard.
    void CreateModelPanels();
    void Create16TPanel();
    void Create16VUPanel();
    void CreateOptoPanel();
    void Create76Panel();
    void CreateHighlights();
    void CreateSideChainGraphPanel();
    void CreateCompGraphPanelAndMeters();
    void CreatePermissionsBlocks();
    void CreateStaticAssignments();
    void LinkModelPanels();
    // Also makes the first link of the 16T level strip, which LinkModelPanels leaves out because
    // its feed depends on a switch.
    void SetModelPanelsInitialStates();
    void SetToCompressorType();
    void ApplyStandardLayout(bool ducker);
    void ShowSideChainPanel();
    void UpdatePermissionsBlocks();
    void UpdateTFTConnectedControls();
    void SetAmplifier76ToRatio(eAmplifier76Ratio Ratio);
    // Shows needle 0 input, 1 output or 2 gain reduction and lights its button alone.
    void Select16VUMeter(int meter);
    // Shared by the Opto attack and recovery switches. The caller passes its own signature and
    // message so that a logged error points to the right switch.
    void SetOptoSpeedLegend(cImageWidget* legend, const cSwitchWidget* button, const char* signature,
                            const char* unhandled);
    // Picks one of four pictures from the look in m76.mOldLook and the lit flag.
    void Set76Legend(cImageWidget* legend, bool lit, QImage silverOn, QImage silverOff, QImage oldOn, QImage oldOff);

    cValueWidget* StandardBox(cUserControlDriverWrapper*& wrapper, const char* name, UWORD lower, UWORD upper,
                              const cKVCCFormat& format, QWidget* parent);
    // The images may be null here and in SkinnedSwitch and Needle; the widget is then created and
    // placed without artwork.
    cRotaryWidget* Knob(QWidget* parent, sAffinePotImages* images, int x, int y);
    cSwitchWidget* SkinnedSwitch(QWidget* parent, cSwitchImages* images, QRect geometry, const char* name);
    cImageWidget* Picture(QWidget* parent, const QImage& image, int x, int y);
    cVUMeterWidget* Needle(QWidget* parent, sVUMeterImages* images, int x, int y);
    // The threshold, ratio and gain knobs of the Opto, 16T and 16 VU panels.
    void ModelKnobDrivers(cRotaryWidget* threshold, cRotaryWidget* ratio, cRotaryWidget* gain, const char* model,
                          cUserControlDriverWrapper*& thresholdDriver, cUserControlDriverWrapper*& ratioDriver,
                          cUserControlDriverWrapper*& gainDriver);

    const cTouchScreenServices& mServices;
    // May be null. The model panels are still built and linked then, and the redrawing slots skip
    // their pictures.
    cCompImages* mImages = nullptr;
    // LinkModelPanels works on a pointer into this string, so it must be set before linking.
    std::string mSelectorName;
    cCompressorTypeWatcher* mTypeWatcher = nullptr;
    cChannel* mChannel = nullptr;
    int mType = 1;
    bool mSideChainShown = false;

    sStandard mStandard;
    sSideChain mSideChain;
    sParallel mParallel;
    sInOut mInOut;
    s16T m16T;
    s16VU m16VU;
    sOpto mOpto;
    s76 m76;
    cImageWidget* mSkinnedBackground = nullptr;
    cSideChainSelectPopup* mSideChainPopup = nullptr;
    cLibraryForm* mLibraryForm = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cPageRotaryRelease* mRotaryRelease = nullptr;
    cCPRHighlightWidget* mCPR = nullptr;

    cUserControlDriverWrapper* mHPFDriver = nullptr;
    cUserControlDriverWrapper* mLPFDriver = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    // Separate from the drivers of the same name inside m16T, m16VU and mOpto, which
    // ModelKnobDrivers fills.
    cUserControlDriverWrapper* mThresholdDriver = nullptr;
    cUserControlDriverWrapper* mRatioDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cUserControlDriverWrapper* mDepthDriver = nullptr;
    cUserControlDriverWrapper* mHoldDriver = nullptr;
    cUserControlDriverWrapper* mDryDriver = nullptr;
    cUserControlDriverWrapper* mWetDriver = nullptr;
    cSwitchControlDriverWrapper* mSideChainInOutDriver = nullptr;
    cSwitchControlDriverWrapper* mSCFIndicatorDriver = nullptr;
    cSwitchControlDriverWrapper* mKneeDriver = nullptr;
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    cSwitchControlDriverWrapper* mParallelDriver = nullptr;
    cMeterWidgetDriverWrapper* mSideChainMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterDriver = nullptr;
};
