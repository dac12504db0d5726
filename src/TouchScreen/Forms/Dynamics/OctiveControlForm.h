/*
 * Joins the controls, two graphs and unit client of one dynamics unit, with per-band arrays
 * indexed from 0. On the dynamic-EQ page a change travels in a loop: a control or dragged graph
 * point posts a word to the band's driver, the driver's value interpreter signals, and a slot
 * re-reads the driver and updates the graph and, for thresholds, the meter. The graph callbacks
 * there leave showing the new value to those slots. That page is built in a fixed order, widgets,
 * then drivers, then signal connections with a first fill, because each stage uses pointers stored
 * by the one before.
 */
#pragma once

// The form that edits one Skarn dynamics unit: a four- or three-band
// multiband compressor and a four-band dynamic EQ, shown in three graph
// modes (0 both graphs stacked, 1 the multiband page, 2 the dynamic-EQ page).
// Every control is bound through a driver wrapper to one parameter point of
// the unit client; the form mirrors the values into the two graphs and the
// threshold meters, writes the graphs' drags back through the drivers, binds
// the surface's touch-screen rotary to graph bands, and edits one setting of
// every compressor band at once (link and relative modes).
//
// GUI thread. The unit client's signals arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompWidget.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>

class QObject;
class cColouredWidget;
class cDynamicsImages;
class cDynamicsThresholdMeterWidget;
class cDynamicsSideChainSelectPopup;
class cDynamicsUnitClient;
class cFXMouseRedirectingValueWidget;
class cImageWidget;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cTransparentMouseWidget;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;
class cValueWidgetBase;
struct sGraphStyleData;

// Qt's moc takes the first base as the QObject one, so cFormBase has to stay ahead of the three
// callback interfaces. The graphs can then report drags through those interfaces without knowing
// the form's class.
class cOctiveControlForm : public cFormBase,
                           public iDynamicsDynEQGraphDriver,
                           public iDynamicsMultiBCompGainDriver,
                           public iDynamicsMultiBCompFreqDriver
{
    Q_OBJECT

public:
    // Sizes the per-band arrays and bounds the loops over them. Band numbers in code run 0..3, and
    // the dynamic-EQ page treats 0 and cBands - 1 as the outer bands with a width range of their
    // own, so a change here reaches further than array sizes.
    static constexpr int cBands = 4;
    // Bytes of the form's name, with its NUL: every network-object name is
    // this name and a suffix, within the 63 characters a name may take.
    static constexpr int cNameSize = 40;
    // Counts characters without the NUL, so a buffer for a full name needs one byte more, as
    // CreateDynEQ4Controls declares it.
    static constexpr int cNetObjectNameLimit = 63;
    // The longest suffix added to the form's name: its side chain popup's
    // channel list.
    static constexpr char cLongestSuffix[] = " Side Chain Select Channel List";

    // One byte wide, so a mode converts to the UBYTE argument of LayoutGraphsByMode without loss.
    // The numbers matter, since the form stores the mode as a plain int.
    enum eGraphMode : UBYTE
    {
        GRAPH_OVERVIEW = 0,
        GRAPH_MULTIBAND = 1,
        GRAPH_DYNEQ = 2,
    };
    // One value rather than two flags, so link and relative can never both be on.
    enum eOctiveMBCControlMode
    {
        MBC_CONTROL_NORMAL = 0,
        MBC_CONTROL_LINK = 1,
        MBC_CONTROL_RELATIVE = 2,
    };
    // Names the setting that is being edited across the bands, and also serves as a key: the
    // control and driver getters take a kind and a band instead of having one getter per setting.
    // The five kinds after MBC_ACTIVE_NONE match the five control arrays and five driver arrays
    // below; the crossovers have no kind and are reached by their own getters.
    enum eOctiveMBCActiveControl
    {
        MBC_ACTIVE_NONE = 0,
        MBC_ACTIVE_ATTACK = 1,
        MBC_ACTIVE_RELEASE = 2,
        MBC_ACTIVE_THRESHOLD = 3,
        MBC_ACTIVE_GAIN = 4,
        MBC_ACTIVE_RATIO = 5,
    };

    // services are borrowed and outlive the form.
    cOctiveControlForm(const cTouchScreenServices& services, const char* name, cFormBase* parentForm,
                       cDynamicsUnitClient* unit, bool stereo);
    ~cOctiveControlForm() override;

    void SetDynamicsUnitStereo(bool stereo);
    void SetInsertIn(bool state);
    void SetDynamicsLibraryPanelCanShow();
    void SetDynamicsLibraryPanelMustHide();
    void ClosePopups();
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The graphs' callbacks.
    void DynEQFrequencyDragged(eOctiveDynEQBandSubType band, UWORD word) override;
    // The hover-text mode decides which control asks for the external controller: the band's
    // cut/boost rotary in mode 1, its frequency control in mode 0. The compressor graph's
    // selection is dropped as well, even when the band is out of range.
    void DynEQFrequencyDragpointActive(eOctiveDynEQBandSubType band) override;
    // The index is posted to the driver unchanged, so the word of this parameter is the table
    // index itself, 0..108 with 54 as flat.
    void DynEQCutBoostDragged(eOctiveDynEQBandSubType band, UWORD index) override;
    // Requests the cut/boost rotary whatever the hover-text mode is, unlike the frequency
    // callback.
    void DynEQCutBoostDragpointActive(eOctiveDynEQBandSubType band) override;
    // A signed char reaches 127, enough for the highest index 108. A negative index is clamped to
    // 0 and so gives the full-cut factor, -0.96.
    double DynEQGetRatioForCutBoost(signed char index) override;
    void MultiBandCompGainDragged(eOctiveMBCBandSubType band, UWORD gain) override;
    void MultiBandCompGainDragpointActive(eOctiveMBCBandSubType band) override;
    void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD frequency) override;
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) override;

    void SetMultiBCompControlMode(eOctiveMBCControlMode mode);
    void SetMultiBCompActiveControl(eOctiveMBCActiveControl control, signed char band);
    // Moves every driver by one common step within min..max; the band
    // nearest its limit decides the step, and a step that cannot move every
    // band writes nothing.
    static void SetMultiBComp3ToRelativeValue(cUserControlDriverWrapper* band1, cUserControlDriverWrapper* band2,
                                              cUserControlDriverWrapper* band3, int step, UWORD min, UWORD max);
    // Static, so it sees neither the form's mode nor the parameter's type: the caller has to pass
    // a min and max that fit the words of all the drivers given.
    static void SetMultiBComp4ToRelativeValue(cUserControlDriverWrapper* band1, cUserControlDriverWrapper* band2,
                                              cUserControlDriverWrapper* band3, cUserControlDriverWrapper* band4,
                                              int step, UWORD min, UWORD max);
    bool IsSelectedMBCBandSelfKeyed(eOctiveMBCBandSubType band) const;
    bool IsSelectedMBCBandWide(eOctiveMBCBandSubType band) const;
    void SetSelectedMBCBandSelfKeyed(eOctiveMBCBandSubType band, bool selfKeyed);
    void SetSelectedMBCBandWide(eOctiveMBCBandSubType band, bool wide);
    // The band is the zero-based enum value; the page casts its loop index 0..3 straight to this
    // type.
    bool IsSelectedDynEQBandSelfKeyed(eOctiveDynEQBandSubType band) const;
    bool IsSelectedDynEQBandWide(eOctiveDynEQBandSubType band) const;
    void SetSelectedDynEQBandSelfKeyed(eOctiveDynEQBandSubType band, bool selfKeyed);
    void SetSelectedDynEQBandWide(eOctiveDynEQBandSubType band, bool wide);

    // The code of the band the external control drives (0 none; 1..4
    // compressor band, 5 all compressor bands, 6..8 crossover, 9..12
    // dynamic-EQ band).
    void ShowTFTConnectedGraphVisuals(QObject* widget);
    void UpdateToCurrentDynamicsTFTGraphMode();
    // The mode is not an argument, so mDynEQHoverTextMode has to hold the new mode before the
    // call, as in DynEQDragModePressed.
    void UpdateToCurrentDynamicsDynEQHoverTextMode(bool useSelectedBand);

    UBYTE GetUnitIndex() const { return mUnitIndex; }
    bool IsStereo() const { return mStereo; }
    cDynamicsUnitClient* GetDynamicsUnitClient() const { return mDynamicsUnitClient; }
    // Points into the form's own buffer, so the text must not be used after the form is gone.
    const char* GetName() const { return mName; }
    // The cut/boost factor of an index 0..108.
    static double CutBoostRatio(int index);
    // Q times 256 of a width step 0..32.
    static int WidthQ(int step);

    // For the insert form and the tests.
    int GetTFTGraphMode() const { return mTFTGraphMode; }
    int GetDynEQHoverTextMode() const { return mDynEQHoverTextMode; }
    eOctiveMBCControlMode GetMultiBCompControlMode() const { return mMultiBCompControlMode; }
    eOctiveMBCActiveControl GetMultiBCompActiveControl() const { return mMultiBCompActiveControl; }
    bool IsDynamicsLibraryPanelCanShow() const { return mDynamicsLibraryPanelCanShow; }
    cDynamicsMultiBCompWidget* GetMultiBCompGraph() const { return mMultiBCompGraph; }
    cDynamicsDynEQWidget* GetDynEQGraph() const { return mDynEQGraph; }
    cRadioButtonContainer* GetGraphModeButtons() const { return mGraphModeButtons; }
    cColouredWidget* GetMultiBCompGraphRedirect() const { return mMultiBCompGraphRedirect; }
    cColouredWidget* GetDynEQGraphRedirect() const { return mDynEQGraphRedirect; }
    // The panel getters that return QWidget* are defined out of line because the panel classes are
    // only forward-declared here, and a conversion to a base class needs the complete type.
    QWidget* GetOverviewSidePanel() const;
    QWidget* GetMultiBCompSidePanel() const;
    QWidget* GetDynEQSidePanel() const;
    QWidget* GetMultiBCompLowerPanel() const;
    QWidget* GetDynEQLowerPanel() const;
    cTextDisplay* GetUnitNameLabel() const { return mUnitNameLabel; }
    cTextDisplay* GetInsertBypassedLabel() const { return mInsertBypassedLabel; }
    cTextDisplay* GetSideChainSourceLabel() const { return mSideChainSourceLabel; }
    cImageWidget* GetSideChainImage() const { return mSideChainImage; }
    cColouredWidget* GetSideChainSwitch() const { return mSideChainSwitch; }
    cColouredWidget* GetUnassignSwitch() const { return mUnassignSwitch; }
    cPopupMessage* GetUnassignPopup() const { return mUnassignPopup; }
    cDynamicsSideChainSelectPopup* GetSideChainSelectPopup() const { return mSideChainSelectPopup; }
    cUserControlSwitch* GetBypassSwitch() const { return mBypassSwitch; }
    cSwitchWidget* GetSlopeSwitch() const { return mSlopeSwitch; }
    cValueWidget* GetMasterTrimControl() const { return mMasterTrimControl; }
    cImageWidget* GetDynEQDragModeImage() const { return mDynEQDragModeImage; }
    // Out of line for the same reason as the panel getters: cColouredWidget is incomplete in this
    // header.
    QWidget* GetDynEQDragModeArea() const;
    cColouredWidget* GetInMeterPanel(bool right) const { return right ? mInMeterRightPanel : mInMeterLeftPanel; }
    cColouredWidget* GetOutMeterPanel(bool right) const { return right ? mOutMeterRightPanel : mOutMeterLeftPanel; }
    // Null until a right-hand meter has been linked, since CreateDynEQ4Components links the left
    // pair and resets both right-hand drivers. Callers have to test the result; the same goes for
    // the output meter's driver.
    cMeterWidgetDriverWrapper* GetInMeterRightDriver() const { return mInMeterRightDriver; }
    cMeterWidgetDriverWrapper* GetOutMeterRightDriver() const { return mOutMeterRightDriver; }
    // The per-band getters index their array directly, without a check. The band must be 0..3, not
    // the 1..4 used in labels and object names.
    cListenHighlightWidget* GetMultiBCompListen(int band) const { return mMultiBCompBandListen[band]; }
    cListenHighlightWidget* GetDynEQListen(int band) const { return mDynEQBandListen[band]; }
    cTransparentMouseWidget* GetMultiBCompColumn(int band) const { return mMultiBCompBandColumn[band]; }
    cTransparentMouseWidget* GetDynEQColumn(int band) const { return mDynEQBandColumn[band]; }
    cUserControlSwitch* GetMultiBCompBandInSwitch(int band) const { return mMultiBCompBandInSwitch[band]; }
    cUserControlSwitch* GetDynEQBandInSwitch(int band) const { return mDynEQBandInSwitch[band]; }
    cSwitchWidget* GetSideChainMBCSwitch(int band) const { return mSideChainMBCBandSwitch[band]; }
    cSwitchWidget* GetSideChainDynEQSwitch(int band) const { return mSideChainDynEQBandSwitch[band]; }
    cSwitchWidget* GetSideChainMBCWideSwitch(int band) const { return mSideChainMBCBandWideSwitch[band]; }
    cSwitchWidget* GetSideChainDynEQWideSwitch(int band) const { return mSideChainDynEQBandWideSwitch[band]; }
    cColouredWidget* GetSideChainMBCBlocker(int band) const { return mSideChainMBCBandBlocker[band]; }
    cColouredWidget* GetSideChainDynEQBlocker(int band) const { return mSideChainDynEQBandBlocker[band]; }
    cColouredWidget* GetMultiBCompBlock(int band) const { return mMultiBCompBandBlock[band]; }
    cColouredWidget* GetDynEQBlock(int band) const { return mDynEQBandBlock[band]; }
    // The kind chooses the array and the band the entry in it, so code that edits one setting over
    // the bands can keep the kind fixed and step through the bands.
    cFXMouseRedirectingValueWidget* GetMultiBCompControl(eOctiveMBCActiveControl kind, int band) const;
    // The crossover index is 0..2 and is not checked.
    cValueWidget* GetMultiBCompFrequencyControl(int crossover) const { return mMultiBCompFrequencyControl[crossover]; }
    cFXMouseRedirectingValueWidget* GetMultiBCompLinkControl() const { return mMultiBCompLinkControl; }
    cFXMouseRedirectingValueWidget* GetMultiBCompRelControl() const { return mMultiBCompRelControl; }
    cSwitchWidget* GetMultiBCompLinkSwitch() const { return mMultiBCompLinkSwitch; }
    cSwitchWidget* GetMultiBCompRelSwitch() const { return mMultiBCompRelSwitch; }
    cSwitchWidget* GetMultiBCompTypeSwitch() const { return mMultiBCompTypeSwitch; }
    cUserControlSwitch* GetMultiBCompTypeStateSwitch() const { return mMultiBCompTypeStateSwitch; }
    cUserControlDriverWrapper* GetMultiBCompDriver(eOctiveMBCActiveControl kind, int band) const;
    cUserControlDriverWrapper* GetMultiBCompFrequencyDriver(int crossover) const
    {
        return mMultiBCompFrequencyDriver[crossover];
    }
    cUserControlDriverWrapper* GetMultiBCompLinkDriver() const { return mMultiBCompLinkDriver; }
    cUserControlDriverWrapper* GetMultiBCompRelDriver() const { return mMultiBCompRelDriver; }
    cDynamicsThresholdMeterWidget* GetMultiBCompThresholdMeter(int band) const
    {
        return mMultiBCompBandThresholdMeter[band];
    }
    cDynamicsThresholdMeterWidget* GetDynEQThresholdMeter(int band) const { return mDynEQBandThresholdMeter[band]; }
    cValueWidget* GetDynEQFrequencyControl(int band) const { return mDynEQBandFrequencyControl[band]; }
    cRotaryWidget* GetDynEQCutBoostControl(int band) const { return mDynEQBandCutBoostControl[band]; }
    cValueWidget* GetDynEQThresholdControl(int band) const { return mDynEQBandThresholdControl[band]; }
    cValueWidget* GetDynEQWidthControl(int band) const { return mDynEQBandWidthControl[band]; }
    cUserControlDriverWrapper* GetDynEQFrequencyDriver(int band) const { return mDynEQBandFrequencyDriver[band]; }
    cUserControlDriverWrapper* GetDynEQCutBoostDriver(int band) const { return mDynEQBandCutBoostDriver[band]; }
    cUserControlDriverWrapper* GetDynEQThresholdDriver(int band) const { return mDynEQBandThresholdDriver[band]; }
    cUserControlDriverWrapper* GetDynEQWidthDriver(int band) const { return mDynEQBandWidthDriver[band]; }
    cUserControlDriverWrapper* GetDynEQAboveBelowDriver(int band) const { return mDynEQBandAboveBelowDriver[band]; }
    cUserControlDriverWrapper* GetBypassDriver() const { return mBypassDriver; }

public slots:
    // Takes the eGraphMode number as a UBYTE.
    void LayoutGraphsByMode(UBYTE GraphMode);
    void UnassignPressed();
    // Runs for a press on the transparent blocker lying over a self/external switch. On the
    // dynamic-EQ page the connection drops the position and passes no band, so the handler cannot
    // tell from its arguments which band was touched.
    void SideChainSelfKeyedPressed();
    // The counterpart of the press, connected to the same blockers. A press and its release arrive
    // as two separate calls, so any state that must last between them has to live in the form.
    void SideChainSelfKeyedReleased();
    void MBCGraphMouseRedirectionPressed();
    void DynEqGraphMouseRedirectionPressed();
    void UpdateSideChainBands();
    void SetTargetSideChainSettings();
    void SetDynamicsUnitBypassed();
    void TFTConnectionEstablished();
    void TFTConnectionRemoved();
    void DynamicsTypeChanged();
    void SetStatusWarning();

    // The multiband page.
    void MultiBCompBlockBand(int band);
    void MultiBCompSlopeStateChanged();
    void MultiBCompTypeStateChanged();
    void MultiBCompThresholdChanged(int band);
    void MultiBCompFrequencyChanged(int crossover);
    void MultiBCompGainChanged(int band);
    void MultiBCompRatioChanged(int band);
    void MultiBCompLinkPressed();
    void MultiBCompRelativePressed();
    void MultiBCompLinkRelConectionChanged(bool ConnectedToExternalControl);
    void SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    void MultiBCompLinkedControlChange();
    void MultiBCompRelativeControlChange();

    // The dynamic-EQ page.
    void BlockDynEQ4Band(int band);
    // The five dynamic-EQ slots from here to DynEQ4ThresholdChanged take a band and no value. Each
    // reads the current word from that band's driver, which lets the same function serve a change
    // signal and the first fill at start-up.
    void DynEQ4AboveBelowChanged(int band);
    // Limits the word to the table before it is narrowed to a byte for the graph.
    void DynEQ4CutBoostChanged(int band);
    void DynEQ4FrequencyChanged(int band);
    // Sets the curve type together with Q, because the lowest width step of the two outer bands
    // selects another type instead of just a wide curve.
    void DynEQ4WidthChanged(int band);
    // Feeds two displays on different scales: the column's meter in 1/256 units, and the graph in
    // dBFS, 18 lower.
    void DynEQ4ThresholdChanged(int band);
    // Flips the hover-text mode between 0 and 1, which changes the control that a later touch on a
    // graph point requests.
    void DynEQDragModePressed();

private:
    // The holder's dynamics pictures, asked for each time: the holder may
    // make them again while the form lives. Null without them.
    cDynamicsImages* DynamicsImages() const;
    // The frame.
    void CreateGraphs();
    void CreateFramePanels();
    void CreateUnitControls();
    void CreateModeSwitches();
    void CreateListenHighlights();
    void ReleaseBindableControls();
    // A driver of the parameter point, linked to the unit.
    cUserControlDriverWrapper* BindPoint(eOctiveParamPoint point, cUserControl* control,
                                         cUserControl::eContinuousControllerType kind);
    // Kept apart from BindPoint because the width drivers are built by hand with their own data
    // and still have to be linked to their parameter points.
    void LinkToUnit(cUserControlDriverWrapper* driver, eOctiveParamPoint point);
    // Returns the new driver for callers that need it later. The left input and output meters
    // ignore the result, while the right-hand ones have members to hold it. Those side-panel
    // meters pass -1 as the index.
    cMeterWidgetDriverWrapper* LinkMeter(cMeterWidget* meter, const char* suffix, int index, int meterType, int unit);
    void LayoutMeter(cColouredWidget* panel, cMeterWidget* meter, QRect rect, int left, int right);

    // The multiband page.
    void CreateMultiBCompComponents();
    void LayoutMultiBCompComponents();
    void CreateMultiBCompControls();
    void LinkMultiBCompSignalsAndInit();
    // Returns the first element of a per-band array. The const lets a caller use the drivers but
    // not replace an entry in the form's array.
    cUserControlDriverWrapper* const* MultiBCompDrivers(eOctiveMBCActiveControl kind) const;
    cFXMouseRedirectingValueWidget* const* MultiBCompControls(eOctiveMBCActiveControl kind) const;

    // The dynamic-EQ page.
    void CreateDynEQ4Components();
    // Only sets geometry, so it can run again, but the widgets must exist because the pointers are
    // used without a check.
    void LayoutDynEQ4Components();
    // Needs the widgets from CreateDynEQ4Components, and stores the drivers that the next stage
    // connects to.
    void CreateDynEQ4Controls();
    // Must come last of the four: it reads the band-in switches, the drivers, the threshold meters
    // and the dynamic-EQ graph, and its closing loops call the slots at once.
    void ConnectDynEQ4SignalsAndInitStates();

    // A reference cannot be re-seated, so the form keeps one services object for its whole life.
    const cTouchScreenServices& mServices;
    // Has no default value, like the stereo flag and the client pointer, so the constructor has to
    // set it. It also goes into the metering parameter points, which is how the meters find the
    // values of this unit.
    UBYTE mUnitIndex;
    bool mStereo;
    // Holds at most 39 characters and the NUL. It is the prefix of the network-object names built
    // with "%s", so it has to be filled before any driver is created.
    char mName[cNameSize] = {};
    cDynamicsUnitClient* mDynamicsUnitClient;
    int mTFTGraphMode = 0;
    // 1 gives a touched dynamic-EQ point's cut/boost rotary to the external controller, 0 gives
    // its frequency control. The callback logs any other number as an error and requests nothing.
    int mDynEQHoverTextMode = 1;
    bool mDynamicsLibraryPanelCanShow = false;

    const sGraphStyleData* mMultiBCompStyle = nullptr;
    cImageWidget* mBackground = nullptr;
    cDynamicsMultiBCompWidget* mMultiBCompGraph = nullptr;
    cDynamicsDynEQWidget* mDynEQGraph = nullptr;
    cSwitchWidget* mOverviewModeSwitch = nullptr;
    cSwitchWidget* mMultiBCompModeSwitch = nullptr;
    cSwitchWidget* mDynEQModeSwitch = nullptr;
    cRadioButtonContainer* mGraphModeButtons = nullptr;
    cColouredWidget* mMultiBCompGraphRedirect = nullptr;
    cColouredWidget* mDynEQGraphRedirect = nullptr;
    cImageWidget* mOverviewSidePanel = nullptr;
    cColouredWidget* mMultiBCompSidePanel = nullptr;
    cColouredWidget* mDynEQSidePanel = nullptr;
    cImageWidget* mMultiBCompLowerPanel = nullptr;
    // Parent of the four band columns, so it has to exist before they are made: a Qt widget
    // without a parent becomes a window of its own.
    cImageWidget* mDynEQLowerPanel = nullptr;
    cTextDisplay* mUnitNameLabel = nullptr;
    cTextDisplay* mInsertBypassedLabel = nullptr;
    // May still be null when the bands are first blocked; BlockDynEQ4Band reads null as not
    // bypassed.
    cUserControlSwitch* mBypassSwitch = nullptr;
    cUserControlDriverWrapper* mBypassDriver = nullptr;
    cColouredWidget* mUnassignSwitch = nullptr;
    cPopupMessage* mUnassignPopup = nullptr;
    cColouredWidget* mSideChainSwitch = nullptr;
    cImageWidget* mSideChainImage = nullptr;
    cTextDisplay* mSideChainSourceLabel = nullptr;
    cDynamicsSideChainSelectPopup* mSideChainSelectPopup = nullptr;
    cImageWidget* mMasterTrimCaption = nullptr;
    cValueWidget* mMasterTrimControl = nullptr;
    cUserControlDriverWrapper* mMasterTrimDriver = nullptr;
    cImageWidget* mDynEQDragModeImage = nullptr;
    cColouredWidget* mDynEQDragModeArea = nullptr;
    cSwitchWidget* mSlopeSwitch = nullptr;
    cUserControlSwitch* mSlopeStateSwitch = nullptr;
    cUserControlDriverWrapper* mSlopeDriver = nullptr;
    cListenHighlightWidget* mMultiBCompBandListen[cBands] = {};
    cListenHighlightWidget* mDynEQBandListen[cBands] = {};
    cColouredWidget* mInMeterLeftPanel = nullptr;
    cColouredWidget* mInMeterRightPanel = nullptr;
    cColouredWidget* mOutMeterLeftPanel = nullptr;
    cColouredWidget* mOutMeterRightPanel = nullptr;
    cMeterWidget* mInMeterLeft = nullptr;
    cMeterWidget* mInMeterRight = nullptr;
    cMeterWidget* mOutMeterLeft = nullptr;
    cMeterWidget* mOutMeterRight = nullptr;
    // Kept as members, unlike the left meters' drivers, and null while no right-hand meter is
    // linked.
    cMeterWidgetDriverWrapper* mInMeterRightDriver = nullptr;
    cMeterWidgetDriverWrapper* mOutMeterRightDriver = nullptr;

    // The multiband page, by band 1..4 at index 0..3.
    cUserControlSwitch* mMultiBCompTypeStateSwitch = nullptr;
    cSwitchWidget* mMultiBCompTypeSwitch = nullptr;
    cUserControlSwitch* mMultiBCompKneeSwitch = nullptr;
    cUserControlDriverWrapper* mMultiBCompTypeDriver = nullptr;
    cUserControlDriverWrapper* mMultiBCompKneeDriver = nullptr;
    cTransparentMouseWidget* mMultiBCompBandColumn[cBands] = {};
    // Three crossovers split four bands, hence 3 and not cBands here and in the driver array.
    cValueWidget* mMultiBCompFrequencyControl[3] = {};
    cUserControlDriverWrapper* mMultiBCompFrequencyDriver[3] = {};
    cSwitchWidget* mSideChainMBCBandSwitch[cBands] = {};
    cColouredWidget* mSideChainMBCBandBlocker[cBands] = {};
    cSwitchWidget* mSideChainMBCBandWideSwitch[cBands] = {};
    cUserControlSwitch* mMultiBCompBandInSwitch[cBands] = {};
    cUserControlDriverWrapper* mMultiBCompBandInDriver[cBands] = {};
    cFXMouseRedirectingValueWidget* mMultiBCompGainControl[cBands] = {};
    cFXMouseRedirectingValueWidget* mMultiBCompRatioControl[cBands] = {};
    cFXMouseRedirectingValueWidget* mMultiBCompThresholdControl[cBands] = {};
    cFXMouseRedirectingValueWidget* mMultiBCompAttackControl[cBands] = {};
    cFXMouseRedirectingValueWidget* mMultiBCompReleaseControl[cBands] = {};
    // The driver arrays run parallel to the control arrays above: the same index means the same
    // band in both.
    cUserControlDriverWrapper* mMultiBCompGainDriver[cBands] = {};
    cUserControlDriverWrapper* mMultiBCompRatioDriver[cBands] = {};
    cUserControlDriverWrapper* mMultiBCompThresholdDriver[cBands] = {};
    cUserControlDriverWrapper* mMultiBCompAttackDriver[cBands] = {};
    cUserControlDriverWrapper* mMultiBCompReleaseDriver[cBands] = {};
    cColouredWidget* mMultiBCompBandGRMeterPanel[cBands] = {};
    cMeterWidget* mMultiBCompBandGRMeter[cBands] = {};
    cDynamicsThresholdMeterWidget* mMultiBCompBandThresholdMeter[cBands] = {};
    cColouredWidget* mMultiBCompBandBlock[cBands] = {};
    cSwitchWidget* mMultiBCompLinkSwitch = nullptr;
    cSwitchWidget* mMultiBCompRelSwitch = nullptr;
    cFXMouseRedirectingValueWidget* mMultiBCompLinkControl = nullptr;
    cFXMouseRedirectingValueWidget* mMultiBCompRelControl = nullptr;
    cUserControlDriverWrapper* mMultiBCompLinkDriver = nullptr;
    cUserControlDriverWrapper* mMultiBCompRelDriver = nullptr;
    eOctiveMBCControlMode mMultiBCompControlMode = MBC_CONTROL_NORMAL;
    eOctiveMBCActiveControl mMultiBCompActiveControl = MBC_ACTIVE_NONE;
    UWORD mMultiBCompLinkedValue = 0;
    // Separate from the value because 0 is itself a word a UWORD can hold and so could not mark a
    // value that was never set.
    bool mMultiBCompLinkedValueSet = false;
    UWORD mMultiBCompRelativeValue = 0;

    // The dynamic-EQ page.
    cUserControlSwitch* mDynEQBandInSwitch[cBands] = {};
    cUserControlDriverWrapper* mDynEQBandInDriver[cBands] = {};
    cTransparentMouseWidget* mDynEQBandColumn[cBands] = {};
    cUserControlSwitch* mDynEQBandReleaseSwitch[cBands] = {};
    // Takes its position from a word that is a table index, 0..108, and is bound without a value
    // interpreter, unlike the value widgets around it.
    cRotaryWidget* mDynEQBandCutBoostControl[cBands] = {};
    cValueWidget* mDynEQBandThresholdControl[cBands] = {};
    cUserControlSwitch* mDynEQBandAboveBelowSwitch[cBands] = {};
    cValueWidget* mDynEQBandFrequencyControl[cBands] = {};
    cValueWidget* mDynEQBandWidthControl[cBands] = {};
    // Gets its level from a meter driver and its threshold mark from DynEQ4ThresholdChanged, two
    // independent paths.
    cDynamicsThresholdMeterWidget* mDynEQBandThresholdMeter[cBands] = {};
    cSwitchWidget* mSideChainDynEQBandSwitch[cBands] = {};
    // Has the same rectangle as the self/external switch and is created after it, so it lies on
    // top and takes the presses.
    cColouredWidget* mSideChainDynEQBandBlocker[cBands] = {};
    cSwitchWidget* mSideChainDynEQBandWideSwitch[cBands] = {};
    // A half-transparent sheet over the whole column, shown while the unit is bypassed or the band
    // is out. It lets the mouse through, so a dimmed band can still be edited.
    cColouredWidget* mDynEQBandBlock[cBands] = {};
    cUserControlDriverWrapper* mDynEQBandReleaseDriver[cBands] = {};
    cUserControlDriverWrapper* mDynEQBandAboveBelowDriver[cBands] = {};
    cUserControlDriverWrapper* mDynEQBandCutBoostDriver[cBands] = {};
    cUserControlDriverWrapper* mDynEQBandThresholdDriver[cBands] = {};
    cUserControlDriverWrapper* mDynEQBandFrequencyDriver[cBands] = {};
    // Points to cUserControlDataRepresenter objects, held through the common driver type so that
    // the follow table can treat all five driver arrays alike.
    cUserControlDriverWrapper* mDynEQBandWidthDriver[cBands] = {};
};
