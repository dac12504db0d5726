/*
 * Builds and runs a narrow column of four stacked quarters, gain, trim, high-pass and low-pass,
 * for the selected channel. The constructor only lays out and scales the widgets; Init then makes
 * the controls and their drivers, follows the channel selection and links the drivers to the
 * selector's parameters. Changes of channel, socket or sound-check mode lead to ShowWidgets, which
 * works out what each quarter shows and ends in PreampModelModeChanged for the meters and logo.
 * Drivers are made, linked and deleted under cSyscallPollLocker. Releasing a touch on a quarter
 * opens the matching processing tab.
 */
#include "TouchScreen/Forms/Processing/West/cWestProcessingForm.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/PEQ/ProcessingNetNames.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QSizePolicy>
#include <QtMath>

#include <cmath>

// Gives the in-class constant its storage, which C++ before C++17 needs once the array is passed
// by address, as Link does.
constexpr char cWestProcessingForm::cChannelMapperName[];

namespace WestProcessingFormDetail
{
namespace CSP = ChannelSelectorProtocol;
namespace HPFGraph = EqualiserProtocol::HPFGraphDriver;
namespace LPFGraph = EqualiserProtocol::LPFGraphDriver;

// The high-pass type (slope): the parameter after the high-pass in switch.
constexpr UWORD cHPFTypeParameter = CSP::P_HPF_IN + 1;
// Used twice: BuildFilterQuarter gives the graph's driver this name and Link aims the filter
// parameters at it. Both must use the same constant or the graph stays unlinked.
constexpr char cHPFGraphName[] = "West Preamp HPF Graph";
constexpr char cLPFGraphName[] = "West Preamp LPF Graph";
constexpr int cLabelFont = 14;
constexpr int cValueFont = 1;
constexpr int cUnitsFont = 32;
QColor ControlBackground()
{
    return QColor(82, 87, 92);
}
constexpr char cDividerStyle[] = "background-color:rgb(128, 130, 133)";

// The value controls: network name, format, range in parameter words.
struct sValueControl
{
    // Handed on by Wrap as the driver's name, so two controls on the same parameter still carry
    // names of their own.
    const char* mName;
    // A function: the shared formats are not made before this table.
    const cKVCCFormat& (*mFormat)();
    // Lower and upper ends as 16-bit words, passed to the wrapper unchanged.
    UWORD mLower;
    UWORD mUpper;
};
const cKVCCFormat& FrequencyFormat()
{
    // Made on the first call and kept until the program ends. Wrap passes its address to the
    // drivers, so it must not be a temporary or a local without static.
    static const cKVCCFormat format(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return format;
}
const cKVCCFormat& PaddedGainFormat()
{
    return gFormatPaddedGain;
}
const cKVCCFormat& TrimFormat()
{
    return gFormatGainForceZero;
}
// The rotary and the text box of one quarter have the same format and range, because both link to
// the same parameter; a change to one row belongs in the other too.
constexpr sValueControl cGainRotary{"West Preamp Gain Rotary", PaddedGainFormat, 0x8500, 0xBC00};
constexpr sValueControl cGainValue{"West Preamp Gain Textfield", PaddedGainFormat, 0x8500, 0xBC00};
// The range is symmetric about 0x8000: 0x8000 - 0x6800 and 0x9800 - 0x8000 are both 0x1800.
constexpr sValueControl cTrimRotary{"West Preamp Trim Rotary", TrimFormat, 0x6800, 0x9800};
constexpr sValueControl cTrimValue{"West Preamp Trim Textfield", TrimFormat, 0x6800, 0x9800};
constexpr sValueControl cHPFValue{"West Preamp HPF Freq Textfield", FrequencyFormat, 10699, 41314};
// Starts at the same word as the high-pass box but reaches further up, 56622 against 41314.
constexpr sValueControl cLPFValue{"West Preamp LPF Freq Textfield", FrequencyFormat, 10699, 56622};

// Per quarter: copy/paste/reset target and name, listen point, corners.
struct sQuarterHighlight
{
    eCopyPasteResetTarget mTarget;
    const char* mName;
    eMonitorSourcePoint mListenPoint;
    int mCorners;
};
// Indexed by quarter in the order gain, trim, high-pass, low-pass, which must match the flags
// array in ShowWidgets. Only the first and last rows have corner flags, since the two middle
// highlights touch neither end of the column.
const sQuarterHighlight cHighlights[cWestProcessingForm::NUMBER_OF_QUARTERS] = {
    {eCopyPasteResetTarget(5), "PreampCPRHighlight", eMonitorSourcePoint(3), 2},
    {eCopyPasteResetTarget(6), "TrimCPRHighlight", eMonitorSourcePoint(4), 0},
    {eCopyPasteResetTarget(10), "HPFCPRHighlight", eMonitorSourcePoint(1), 0},
    {eCopyPasteResetTarget(11), "LPFCPRHighlight", eMonitorSourcePoint(2), 8},
};
// Same order as cHighlights, but picked by the QUARTER_ constants, so a reordered enum would also
// need these rows moved.
const char* const cSelectSwitchNames[cWestProcessingForm::NUMBER_OF_QUARTERS] = {
    "West Preamp Gain Sel Switch", "West Preamp Trim Sel Switch", "West Preamp HPF Sel Switch",
    "West Preamp LPF Sel Switch"};

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}
const sFontStyle& Font(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}
cExternalControllerManager* Controllers(const cTouchScreenServices& services)
{
    return services.GetControllers();
}
// False for a null channel, so callers can test the type and go on to use the channel without a
// null check of their own.
bool IsInput(const cChannel* channel)
{
    return channel && channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT;
}
bool IsMix(const cChannel* channel)
{
    return channel && channel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX;
}
// Null when there is no point, when its parent is not a socket, or when the cast fails; callers
// treat the three alike as no socket.
cSocket* SocketOf(cAudioSendPoint* point)
{
    if (!point || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(point->GetParent());
}
// Dereferences the channel, so call it only after IsInput or IsMix has ruled out null. Without a
// point manager the answer is false, and the channel counts as fed.
bool FedByMutedSource(const cTouchScreenServices& services, const cChannel* channel)
{
    const iUISendReceivePoints* sendReceive = services.GetSendReceivePoints();
    cAudioSendReceivePointManager* points = sendReceive ? sendReceive->GetAudioSendReceivePointManager() : nullptr;
    // Compares the points' addresses: the muted source is one particular point of the manager.
    return points && channel->GetInputSource() == points->GetMutedSourcePoint();
}
int RoundHalfUp(double value)
{
    // Halves go towards the larger number: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return int(std::floor(value + 0.5));
}
// Like the helpers below, takes its place in unscaled design units; the constructor scales
// everything made in setupUi afterwards.
cStyledPanel* Panel(QWidget* parent, const char* name, QRect rect)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(rect);
    return panel;
}
QWidget* Divider(QWidget* parent, const char* name, int y)
{
    auto* divider = new QWidget(parent);
    divider->setObjectName(QString::fromLatin1(name));
    divider->setGeometry(0, y, 110, 1);
    divider->setStyleSheet(QString::fromLatin1(cDividerStyle));
    return divider;
}
// A transparent layer that takes the touches of one quarter. The areas start 136 apart, 135 for
// the area itself and 1 for the divider: 0, 136, 272, 408.
cColouredWidget* SelectArea(QWidget* parent, const char* name, int y)
{
    auto* area = new cColouredWidget(parent, QColor(0, 0, 0, 0));
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(0, y, 111, 135);
    return area;
}
cLabeledComponent* Labelled(QWidget* parent, const char* name, QRect rect)
{
    auto* labelled = new cLabeledComponent(parent);
    labelled->setObjectName(QString::fromLatin1(name));
    labelled->setGeometry(rect);
    return labelled;
}
cValueWidget* Value(QWidget* parent, const char* name, QRect rect, QSize minimum)
{
    auto* value = new cValueWidget(parent);
    value->setObjectName(QString::fromLatin1(name));
    value->setGeometry(rect);
    value->setMinimumSize(minimum);
    return value;
}
cStereoReadyMeterContainer* Meter(QWidget* parent, const char* name, QRect rect)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(QString::fromLatin1(name));
    meter->setGeometry(rect);
    // In design units; the constructor replaces it with the scaled width.
    meter->setMinimumSize(11, 0);
    return meter;
}
cUserControlDriverWrapper* Wrap(const cTouchScreenServices& services, cUserControl* control, const sValueControl& value)
{
    // Covers the making of the driver only and is released on return, so the caller can set up the
    // control without holding up the polling.
    cSyscallPollLocker lock;
    return new cUserControlDriverWrapper(&value.mFormat(), control, value.mName, value.mLower, value.mUpper, false,
                                         Controllers(services), cUserControl::ABSOLUTE);
}
// A value box on its wrapper's interpreter, its texts on the controls' grey.
void InitValueBox(cValueWidget* box, cUserControlDriverWrapper* wrapper)
{
    // The interpreter turns the parameter word into the box's text, so the wrapper has to exist
    // before this runs. A wrapper without one leaves the box unconnected.
    if (cKVCCValueInterpreterQObject* interpreter = wrapper->GetValueInterpreter())
        box->ConnectToValueInterpreter(interpreter);
    // Either text display may be missing, so each is tested before it gets the background.
    for (cTextDisplay* text : {box->GetTextDisplay(), box->GetUnitsTextDisplay()})
        if (text)
            text->SetBackground(ControlBackground());
    box->ConnectTextDisplayToExternalControlState();
    box->EnableExternalControlEffect(false);
}
} // namespace WestProcessingFormDetail

// Creates the static widget tree in design units. Positions inside a select area count from that
// area: the high-pass value at y 100 in the area at 272 lies at 372 on the panel, just below its
// graph, which ends at 282 + 85 = 367.
void Ui_cWestProcessingForm::setupUi(QWidget* form)
{
    using namespace WestProcessingFormDetail;
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cWestProcessingForm"));
    form->resize(111, 541);
    form->setWindowTitle(QString());
    mWestPanel = Panel(form, "mWestPanel", QRect(0, 0, 111, 541));
    // Made in stacking order, bottom first: the trim and gain select areas,
    // the dividers, the graphs, then the filter select areas over the graphs.
    mTrimSelInvisible = SelectArea(mWestPanel, "mTrimSelInvisible", 136);
    mTrimRotary = Labelled(mTrimSelInvisible, "mTrimRotary", QRect(1, 21, 72, 68));
    // This is the place for a loaded preamp model, with the second meter beside it at x 92.
    // PreampModelModeChanged moves the meter when there is none.
    mTrimMeter = Meter(mTrimSelInvisible, "mTrimMeter", QRect(75, 11, 11, 93));
    mPreampModelMeter = Meter(mTrimSelInvisible, "mPreampModelMeter", QRect(92, 11, 11, 93));
    mPreampModelLogo = new QWidget(mTrimSelInvisible);
    mPreampModelLogo->setObjectName(QStringLiteral("mPreampModelLogo"));
    mPreampModelLogo->setGeometry(77, 110, 24, 16);
    mTrimValue = Value(mTrimSelInvisible, "mTrimValue", QRect(1, 89, 72, 25), QSize(70, 25));
    mGainSelInvisible = SelectArea(mWestPanel, "mGainSelInvisible", 0);
    mGainRotary = Labelled(mGainSelInvisible, "mGainRotary", QRect(22, 21, 66, 68));
    mGainValue = Value(mGainSelInvisible, "mGainValue", QRect(22, 89, 66, 25), QSize(66, 25));
    TopDivider = Divider(mWestPanel, "TopDivider", 135);
    MidDivider = Divider(mWestPanel, "MidDivider", 271);
    BottomDivider = Divider(mWestPanel, "BottomDivider", 407);
    mHPFGraph = Labelled(mWestPanel, "mHPFGraph", QRect(10, 282, 90, 85));
    mLPFGraph = Labelled(mWestPanel, "mLPFGraph", QRect(10, 417, 90, 85));
    // Made after the graphs, because Qt puts later siblings on top; made earlier, the area would
    // lie under its graph and the value box could be covered.
    mLPFSelInvisible = SelectArea(mWestPanel, "mLPFSelInvisible", 408);
    mLPFValue = Value(mLPFSelInvisible, "mLPFValue", QRect(10, 100, 90, 25), QSize(70, 25));
    mHPFSelInvisible = SelectArea(mWestPanel, "mHPFSelInvisible", 272);
    mHPFValue = Value(mHPFSelInvisible, "mHPFValue", QRect(10, 100, 90, 25), QSize(70, 25));
}

cWestProcessingForm::cWestProcessingForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mUi(new Ui_cWestProcessingForm)
{
    setObjectName(QStringLiteral("WestProcessingForm"));
    // Attached before the children are made, so that code looking up the services through the form
    // finds them from the start.
    cUIServices::Attach(this, &services);
    mUi->setupUi(this);
    // Scaling must follow setupUi, as it works on widgets that already exist. Whatever Init adds
    // later is not covered and needs its own scaling, as the logo image shows.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // The meters' minimum width as their scaled geometry has it, so that the
    // trim meter's places are kept exactly.
    for (QWidget* meter : {static_cast<QWidget*>(mUi->mTrimMeter), static_cast<QWidget*>(mUi->mPreampModelMeter)})
        meter->setMinimumSize(cZEMScreenScaling::GetScaledGeometry(0, 0, 11, 0).size());
}

cWestProcessingForm::~cWestProcessingForm()
{
    // Frees only the structure of pointers; the widgets themselves belong to their Qt parents.
    delete mUi;
    mUi = nullptr;
    // Held to the end of this body, so the three drivers below are not polled while they are being
    // deleted. It is released before the QWidget base deletes the child widgets.
    cSyscallPollLocker lock;
    delete mVirtualSoundCheckModeDriver;
    mVirtualSoundCheckModeDriver = nullptr;
    delete mPadExponent;
    mPadExponent = nullptr;
    delete mPreampModelWatcher;
    mPreampModelWatcher = nullptr;
}

// Must run once, after the constructor. The order matters: ChangeChannel leads to ShowWidgets,
// which uses the sound-check driver and the highlights, and Link uses the value drivers, so all of
// them are built first. A second call would make every control twice and push the select area
// counter past the fourth quarter.
void cWestProcessingForm::Init()
{
    using namespace WestProcessingFormDetail;
    // 1. The panel.
    mUi->mWestPanel->SetStyle(QStringLiteral("WEST_MAIN"), true);
    mUi->mWestPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);

    // 2. to 5. Gain with the pad's shift of its text, then trim.
    BuildRotaryQuarter(mGainRotary, mUi->mGainRotary, mUi->mGainValue, true);
    {
        cSyscallPollLocker lock;
        // Works on the interpreter of the gain box, so the gain quarter has to be built first. It
        // has no parent, and the destructor deletes it.
        mPadExponent = new cKVCCExponentSwitcher("West Preamp Pad Exponent Switcher",
                                                 mGainValueDriver->GetValueInterpreter(), 0, -5120, nullptr);
    }
    // The four select areas must be built in the order gain, trim, high-pass, low-pass, because
    // BuildSelectArea numbers them by call.
    BuildSelectArea(mUi->mGainSelInvisible, &cWestProcessingForm::GainSelPressed, &cWestProcessingForm::GainSelReleased,
                    cSelectSwitchNames[QUARTER_GAIN]);
    BuildRotaryQuarter(mTrimRotary, mUi->mTrimRotary, mUi->mTrimValue, false);
    BuildSelectArea(mUi->mTrimSelInvisible, &cWestProcessingForm::TrimSelPressed, &cWestProcessingForm::TrimSelReleased,
                    cSelectSwitchNames[QUARTER_TRIM]);

    // 6. Meters, which let touches through to the trim select area.
    for (cStereoReadyMeterContainer* meter : {mUi->mTrimMeter, mUi->mPreampModelMeter})
    {
        // Both meters get the same range, so their bars can be compared side by side.
        meter->Init(-12288, 0);
        meter->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    {
        cSyscallPollLocker lock;
        // Made without a source; ChangeChannel links it to the metering point of the selected
        // channel.
        mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(mUi->mTrimMeter, "West Preamp Trim Meter");
        mPreampModelMeterDriver = new cStereoReadyMeterDriverWrapper(mUi->mPreampModelMeter, "West Preamp Model Meter");
    }

    // 7. The preamp model's logo.
    mLogoImage = new cImageWidget(mUi->mPreampModelLogo);
    mLogoImage->setObjectName(QStringLiteral("PreampModelLogoImage"));
    const iUIImages* pictures = mServices.GetImages();
    // Without an image cache the logo widget stays empty but still exists, so
    // PreampModelModeChanged can show and hide it without a test.
    if (cPreampModelImages* images = pictures ? pictures->GetPreampModelImages() : nullptr)
        mLogoImage->SetImage(images->GetDualStageValveMiniLogo(), cImageWidget::SCALE_MODE_STRETCH);
    // Scaled by hand, since this widget did not exist when the constructor scaled the children.
    mLogoImage->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 24, 16));

    // 8. The preamp model watcher.
    {
        cSyscallPollLocker lock;
        mPreampModelWatcher = new cPreampModelTypeWatcher("West Preamp Model Type", nullptr);
    }
    // Queued, so the widgets are changed from the event loop of the form's own thread, whichever
    // thread the watcher signals on and never inside its call.
    connect(mPreampModelWatcher, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cWestProcessingForm::PreampModelModeChanged, Qt::QueuedConnection);

    // 9. and 10. The filters.
    BuildFilterQuarter(false);
    // The low-pass comes second, so that its select area gets the last number, 3.
    BuildFilterQuarter(true);

    // 11. Highlights.
    BuildHighlights();

    // 12. The virtual sound-check mode, the selection, the links.
    {
        cSyscallPollLocker lock;
        mVirtualSoundCheckModeDriver = new cQtSignalSlotSwitchDriver("West Rozodid AvoviRuved Mode Name", 50, true);
    }
    // Queued for the same reason as the watcher's signal. The slot ignores the value and
    // ShowWidgets reads it back from the driver.
    connect(mVirtualSoundCheckModeDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cWestProcessingForm::VirtualSoundCheckActiveChanged, Qt::QueuedConnection);
    iUIChannels* channels = mServices.GetChannels();
    if (channels)
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cWestProcessingForm::ChangeChannel);
    // The signal only reports later changes, so the present selection is applied by hand. Without
    // a channel manager the form gets null and hides its controls.
    ChangeChannel(channels ? channels->GetCurrentlySelectedChannel() : nullptr);
    Link();
    // Run again now that the watcher is linked, so the logo and the meters go by the type it holds
    // at this point.
    PreampModelModeChanged();
}

// Builds the gain quarter when red is true and the trim quarter when it is false; the flag picks
// the picture, names, ranges and driver members together. The rotary is returned through the
// reference into the form's member, while the holder and the value box come from setupUi.
void cWestProcessingForm::BuildRotaryQuarter(cRotaryWidget*& rotary, cLabeledComponent* holder, cValueWidget* value,
                                             bool red)
{
    using namespace WestProcessingFormDetail;
    rotary = new cRotaryWidget(holder);
    rotary->setObjectName(QString::fromLatin1(red ? "WestGainRotary" : "WestTrimRotary"));
    const iUIImages* pictures = mServices.GetImages();
    // Without the image set the rotary keeps its own look but is still built, wrapped and linked.
    if (cRotaryImages* images = pictures ? pictures->GetRotaryImages() : nullptr)
        rotary->SetAffinePotImages(red ? images->GetRedRotary(cRotaryWidget::ROTARY_SIZE_40)
                                       : images->GetYellowRotary(cRotaryWidget::ROTARY_SIZE_40),
                                   true);
    rotary->SetBackground(ControlBackground());
    // Kept in a local until the end, where the flag decides which member receives it.
    cUserControlDriverWrapper* rotaryDriver = Wrap(mServices, rotary, red ? cGainRotary : cTrimRotary);
    const char* label = red ? "Gain" : "Trim";
    holder->Init(QCoreApplication::translate("cUICommonTr", label, "Processing control"),
                 Font(mServices.GetStyles(), cLabelFont), rotary, 2, LABEL_ABOVE);
    value->Init(Font(mServices.GetStyles(), cValueFont), Font(mServices.GetStyles(), cUnitsFont),
                cValueWidgetBase::NO_BACKGROUND_BOX, nullptr);
    cUserControlDriverWrapper* valueDriver = Wrap(mServices, value, red ? cGainValue : cTrimValue);
    // Follows both value->Init and Wrap: it needs the box's text displays and the driver's
    // interpreter.
    InitValueBox(value, valueDriver);
    // Either control attached to the touch-screen rotary lights both.
    connect(value, &cUserControl::DisplayAsConnected, rotary, &cUserControl::SetDisplayAsConnectedToExternalControl);
    // The second half of a pair: each control reports to the other, so the rotary and its box
    // light up and go dark together.
    connect(rotary, &cUserControl::DisplayAsConnected, value, &cUserControl::SetDisplayAsConnectedToExternalControl);
    (red ? mGainRotaryDriver : mTrimRotaryDriver) = rotaryDriver;
    (red ? mGainValueDriver : mTrimValueDriver) = valueDriver;
}

void cWestProcessingForm::BuildFilterQuarter(bool lowPass)
{
    using namespace WestProcessingFormDetail;
    auto* graph = new cParametricWidget(nullptr);
    graph->setObjectName(QString::fromLatin1(lowPass ? "WestLPFGraph" : "WestHPFGraph"));
    // Each graph names one filter and passes null for the other, so the low-pass graph has no
    // high-pass driver and the other way round. Link relies on these names.
    if (lowPass)
        graph->Init(nullptr, cParametricWidget::ePEQModeWestLowPass, nullptr, cLPFGraphName);
    else
        graph->Init(nullptr, cParametricWidget::ePEQModeWestHighPass, cHPFGraphName, nullptr);
    graph->SetUseAltFreqValues(true);
    graph->DimMinorGridLines(true);
    graph->HideAllGridLines(true);
    // For display only: the curve follows the links made in Link, and touches go to the select
    // area stacked above it.
    graph->setEnabled(false);
    graph->SetFillSeparateCurves(false);
    // The graph has no size of its own: it takes the room below its label.
    graph->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cLabeledComponent* holder = lowPass ? mUi->mLPFGraph : mUi->mHPFGraph;
    // Puts the graph below its label. The holder has to come from setupUi, while the graph itself
    // is made here without a parent.
    holder->Init(QCoreApplication::translate("cUICommonTr", lowPass ? "LPF" : "HPF"),
                 Font(mServices.GetStyles(), cLabelFont), graph, 2, LABEL_ABOVE);
    cValueWidget* value = lowPass ? mUi->mLPFValue : mUi->mHPFValue;
    value->Init(Font(mServices.GetStyles(), cValueFont), Font(mServices.GetStyles(), cUnitsFont),
                cValueWidgetBase::NO_BACKGROUND_BOX, nullptr);
    cUserControlDriverWrapper* driver = Wrap(mServices, value, lowPass ? cLPFValue : cHPFValue);
    InitValueBox(value, driver);
    // Each branch stores the graph and the driver under the members that Link uses, then claims
    // the next select area number.
    if (lowPass)
    {
        mLPFGraphWidget = graph;
        mLPFValueDriver = driver;
        BuildSelectArea(mUi->mLPFSelInvisible, &cWestProcessingForm::LPFSelPressed,
                        &cWestProcessingForm::LPFSelReleased, cSelectSwitchNames[QUARTER_LPF]);
    }
    else
    {
        mHPFGraphWidget = graph;
        mHPFValueDriver = driver;
        BuildSelectArea(mUi->mHPFSelInvisible, &cWestProcessingForm::HPFSelPressed,
                        &cWestProcessingForm::HPFSelReleased, cSelectSwitchNames[QUARTER_HPF]);
    }
}

// Connects an area's touches to the two handlers and makes the quarter's hidden switch with its
// driver. The quarter's number is not passed in but follows from the order of the calls, so it has
// to agree with the switch name given here.
void cWestProcessingForm::BuildSelectArea(cColouredWidget* area, void (cWestProcessingForm::*pressed)(QPoint),
                                          void (cWestProcessingForm::*released)(QPoint), const char* switchName)
{
    area->SetMouseReportingEnabled(true);
    connect(area, &cColouredWidget::Pressed, this, pressed);
    connect(area, &cColouredWidget::Released, this, released);
    // The select switches exist under their names; nothing links them.
    const int quarter = mSelectAreasBuilt++;
    // A child of the form and hidden at once, so it takes neither room nor touches.
    mSelectSwitches[quarter] = new cSwitchWidget(this);
    mSelectSwitches[quarter]->hide();
    // Taken only now, because the widget work above needs no lock; it covers the making of the
    // driver.
    cSyscallPollLocker lock;
    mSelectSwitchDrivers[quarter] = new cSwitchControlDriverWrapper(mSelectSwitches[quarter], switchName);
}

// Makes a copy/paste/reset and a listen highlight over each quarter and registers both with their
// managers where these exist. Works from the form's scaled size, so it has to run after the
// constructor's scaling; a later resize does not move them.
void cWestProcessingForm::BuildHighlights()
{
    using namespace WestProcessingFormDetail;
    const double s = Scale();
    const double width = this->width();
    const double height = this->height();
    const QSize iconSize(RoundHalfUp(240 * s), RoundHalfUp(40 * s));
    iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager();
    iUIListenManager* listen = mServices.GetListenManager();
    for (int k = 0; k < NUMBER_OF_QUARTERS; ++k)
    {
        const sQuarterHighlight& row = cHighlights[k];
        // At an unscaled height of 541 the quarters start at 0, 136, 271 and 406: for k = 2, 541 *
        // 2 / 4 + 1 = 271.5, which the cast cuts to 271.
        const int y = k == 0 ? 0 : int(height * k / 4 + 1);
        // Starts 3 scaled units left of the form and is wider by as much, so the right edge still
        // meets the form's: at scale 1 it runs from -3 for 114 units and ends at 111. The left
        // border falls outside and is clipped.
        const QRect geometry(-int(3 * s), y, int(3 * s + width), int(height / 4 + 1));
        auto* cpr = new cCPRHighlightWidget(this, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
        cpr->SetTarget(row.mTarget);
        cpr->setGeometry(geometry);
        cpr->SetRoundedCornerFlags(row.mCorners);
        cpr->SetIndicatorIconSize(iconSize);
        cpr->setObjectName(QString::fromLatin1(row.mName));
        // Connected after target, place and corners are set, so the manager gets a finished
        // highlight. Without a manager the widget is still stored, since ShowWidgets uses all four
        // without a null test.
        if (copyPaste)
            copyPaste->ConnectCPRHighlightWidget(cpr);
        auto* listening = new cListenHighlightWidget(this, row.mListenPoint, QStringLiteral("Listen"));
        listening->setGeometry(geometry);
        listening->SetRoundedCornerFlags(row.mCorners);
        listening->SetIndicatorIconSize(iconSize);
        if (listen)
            listen->ConnectListenHighlightWidget(listening);
        mCPRHighlights[k] = cpr;
        mListenHighlights[k] = listening;
    }
}

// Ties the drivers to the channel selector's parameters. The selector stands for whichever channel
// is selected, so this is done once in Init and ChangeChannel need not repeat it; only the meters
// are linked per channel.
void cWestProcessingForm::Link()
{
    using namespace WestProcessingFormDetail;
    const std::string selectorName = ProcessingNetNames::SelectorLite(mServices.GetStyles());
    const std::string mapperName = ProcessingNetNames::Engine(mServices.GetStyles(), cChannelMapperName);
    // Without a selector name there is nothing to link to, so the sound-check mode is left
    // unlinked as well.
    if (selectorName.empty())
        return; // traced by the name builder
    // Points into selectorName, which must stay alive and unchanged to the end of the function.
    const char* selector = selectorName.c_str();
    // Held over the whole set of links, so polling does not run while only some of them are made.
    cSyscallPollLocker lock;
    // The rotary and the text box link to the same parameter, so turning one is also shown by the
    // other.
    mGainRotaryDriver->Link(ParameterLink::AtMethod(selector, CSP::P_PREAMP_GAIN), 0, true);
    mGainValueDriver->Link(ParameterLink::AtMethod(selector, CSP::P_PREAMP_GAIN), 0, true);
    // The pad links to the exponent switcher and not to a control: it changes how the gain box
    // reads, while the gain parameter stays as it is.
    mPadExponent->Link(ParameterLink::AtMethod(selector, CSP::P_PAD), 0);
    mTrimRotaryDriver->Link(ParameterLink::AtMethod(selector, CSP::P_TRIM), 0, true);
    mTrimValueDriver->Link(ParameterLink::AtMethod(selector, CSP::P_TRIM), 0, true);
    using ParameterLink::AtMethod;
    // The filter graphs follow the selected channel, one way; each value box
    // after its graph's frequency.
    ParameterLink::Make(
        {
            {AtMethod(selector, CSP::P_HPF_IN), AtMethod(cHPFGraphName, HPFGraph::cFamilies[HPFGraph::eBypass].mBase),
             false},
            {AtMethod(selector, CSP::P_HPF_FREQUENCY),
             AtMethod(cHPFGraphName, HPFGraph::cFamilies[HPFGraph::eFrequency].mBase), false},
        },
        ParameterLink::cLink);
    mHPFValueDriver->Link(AtMethod(selector, CSP::P_HPF_FREQUENCY), 0, true);
    // The second group carries the high-pass type and the low-pass filter's switch and frequency.
    // The false in each row keeps the link one way, so the graph cannot write back to the channel.
    ParameterLink::Make(
        {
            {AtMethod(selector, cHPFTypeParameter), AtMethod(cHPFGraphName, HPFGraph::cFamilies[HPFGraph::eType].mBase),
             false},
            {AtMethod(selector, CSP::P_LPF_IN), AtMethod(cLPFGraphName, LPFGraph::cFamilies[LPFGraph::eBypass].mBase),
             false},
            {AtMethod(selector, CSP::P_LPF_FREQUENCY),
             AtMethod(cLPFGraphName, LPFGraph::cFamilies[LPFGraph::eFrequency].mBase), false},
        },
        ParameterLink::cLink);
    mLPFValueDriver->Link(AtMethod(selector, CSP::P_LPF_FREQUENCY), 0, true);
    mPreampModelWatcher->Link(ParameterLink::AtMethod(selector, CSP::P_FIRST_PREAMP_MODEL), 0, 1);
    // The mapper's name is tested on its own: if it is empty, only the sound-check mode goes
    // without a link and the links above stand.
    if (!mapperName.empty())
        mVirtualSoundCheckModeDriver->Link(ParameterLink::AtMethod(mapperName, cVirtualSoundCheckModeParameter), 0, 1);
}

void cWestProcessingForm::ChangeChannel(cChannel* channel)
{
    using namespace WestProcessingFormDetail;
    // Drops the signals of the channel being left. Otherwise, after selecting A, then B, then A
    // again, one signal from A would run the slot twice, and B would still reach this form.
    if (mChannel)
        disconnect(mChannel, nullptr, this, nullptr);
    // Set before ShowWidgets runs, as that reads the channel from the member and not from an
    // argument.
    mChannel = channel;
    if (channel)
    {
        connect(channel, &cChannel::ChannelStartReceivePointUpdated, this, &cWestProcessingForm::ReceivePointUpdated);
        connect(channel, &cChannel::VirtualSourceReceivePointUpdated, this, &cWestProcessingForm::ReceivePointUpdated);
        // Shares its slot with the sound-check mode driver, because the gain's visibility depends
        // on both values.
        connect(channel, &cChannel::virtualInputActiveChanged, this,
                &cWestProcessingForm::VirtualSoundCheckActiveChanged);
    }
    // Also runs for a null channel, which clears the sockets and hides the four quarters'
    // controls.
    ShowWidgets();
    // IsInput and IsMix are false for null, so the block below can use the channel freely.
    if (IsInput(channel) || (IsMix(channel) && !channel->IsFXSend()))
    {
        // Set before the link, so the meter already has the right number of bars when levels
        // arrive.
        mUi->mTrimMeter->SetStereo(channel->IsStereo());
        cGUIMeteringUtility::LinkToMeteringRepeater(*mTrimMeterDriver, channel->GetPostDigitalAttenMeterPoint());
        mUi->mPreampModelMeter->SetStereo(channel->IsStereo());
        // Only inputs have their preamp model metered here. For a mix the driver is unlinked, or
        // it would go on following the input selected before.
        if (IsInput(channel))
            cGUIMeteringUtility::LinkToMeteringRepeater(*mPreampModelMeterDriver,
                                                        channel->GetPostPreampModelMeterPoint());
        else
            mPreampModelMeterDriver->UnlinkMeters();
    }
}

// Works out afresh which quarters apply to the current channel and brings widgets, highlights and
// the model display into line. It reads everything from the members and the channel, so any slot
// can call it at any time after Init. Each call also drops and renews the socket connections, so
// repeated calls do not pile them up.
void cWestProcessingForm::ShowWidgets()
{
    using namespace WestProcessingFormDetail;
    // 1. The previous sockets' signals go first.
    if (mInputSocket)
        disconnect(mInputSocket, &cSocket::HasPreampChanged, this, &cWestProcessingForm::SocketStatusUpdated);
    if (mVirtualSocket)
        disconnect(mVirtualSocket, &cSocket::virtualInputActiveChanged, this,
                   &cWestProcessingForm::SocketStatusUpdated);
    // Cleared before the lookup, because a channel without a preamp skips it and would otherwise
    // keep the sockets of the previous channel.
    mInputSocket = nullptr;
    mVirtualSocket = nullptr;
    // Gain needs an input socket with a preamp, and is hidden only when the virtual input is
    // active and sound check is on together. With the virtual input active and the mode off, the
    // gain stays visible.
    bool gain = false;
    // Three ways lead to trim: an input not fed by the muted source; an input socket that could
    // have a preamp or is an IO port input; or a left-hand mix with a strip type, no FX send and
    // no muted source. An input on the muted source fails the first test but may still pass the
    // second.
    bool trim = false;
    // The filters depend on the channel alone; no socket or sound-check state enters into them.
    bool hpf = false;
    bool lpf = false;
    cChannel* channel = mChannel;
    if (channel)
    {
        // 3. The sockets of a channel type with a preamp.
        if (channel->HasChannelTypeGotPreamp())
        {
            // Both sockets may be null, for instance when a point's parent is of another type, so
            // each is tested before its signal is connected.
            mInputSocket = SocketOf(channel->GetInputSource());
            mVirtualSocket = SocketOf(channel->GetVirtualInputSource());
        }
        if (mInputSocket)
            connect(mInputSocket, &cSocket::HasPreampChanged, this, &cWestProcessingForm::SocketStatusUpdated);
        if (mVirtualSocket)
            connect(mVirtualSocket, &cSocket::virtualInputActiveChanged, this,
                    &cWestProcessingForm::SocketStatusUpdated);
        // 4. Gain.
        gain =
            mInputSocket && mInputSocket->HasPreamp() &&
            (!channel->virtualInputActive() || mVirtualSoundCheckModeDriver->GetIntegerValue() != cVirtualSoundCheckOn);
        // 5. Trim.
        if (IsInput(channel) && !FedByMutedSource(mServices, channel))
            trim = true;
        else if (mInputSocket &&
                 (mInputSocket->CouldHavePreamp() || (mInputSocket->IsIOPortSocket() && mInputSocket->IsInput())))
            trim = true;
        else if (IsMix(channel) && !channel->IsFXSend() && channel->GetChannelStripType() != eChannelStripNone &&
                 channel->IsLeftHandSide() && !FedByMutedSource(mServices, channel))
            trim = true;
        // 6. Filters.
        hpf = channel->HasHPF();
        lpf = channel->HasLPF();
    }
    // 7. A hidden gain rotary lets go of the touch-screen rotary.
    if (!gain)
        if (cExternalControllerManager* controllers = Controllers(mServices))
            if (controllers->GetAttachedWidget() == mGainRotary)
                controllers->DisconnectCurrentWidget();
    // 8. Visibility.
    mUi->mGainRotary->setVisible(gain);
    mUi->mGainValue->setVisible(gain);
    mUi->mTrimRotary->setVisible(trim);
    mUi->mTrimValue->setVisible(trim);
    // The second meter and the logo are not set here: they depend on the loaded model and are left
    // to PreampModelModeChanged below.
    mUi->mTrimMeter->setVisible(trim);
    mUi->mHPFGraph->setVisible(hpf);
    mUi->mHPFValue->setVisible(hpf);
    mUi->mLPFGraph->setVisible(lpf);
    mUi->mLPFValue->setVisible(lpf);
    // 9. and 10. Highlights.
    const bool flags[NUMBER_OF_QUARTERS] = {gain, trim, hpf, lpf};
    for (int k = 0; k < NUMBER_OF_QUARTERS; ++k)
    {
        // Kept for AppendHelpKeys, which offers help only for quarters on show.
        mQuartersShown[k] = flags[k];
        // A quarter without its control must not light up when its manager shows the highlights,
        // so its two highlights are told to ignore that.
        mCPRHighlights[k]->SetIgnoreVisibilityChanges(!flags[k]);
        mListenHighlights[k]->SetIgnoreVisibilityChanges(!flags[k]);
    }
    const iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager();
    // A channel may change while a task is already waiting for its target. The gain and trim
    // highlights are then set at once, so that they follow the new channel and not the previous
    // one.
    if (copyPaste && copyPaste->GetPendingTask() != NO_TASK)
        for (int k : {QUARTER_GAIN, QUARTER_TRIM})
            mCPRHighlights[k]->setVisible(flags[k]);
    const iUIListenManager* listen = mServices.GetListenManager();
    // The same for a listen key that is already on when the channel changes.
    if (listen && listen->GetListenSwitchState())
        for (int k : {QUARTER_GAIN, QUARTER_TRIM})
            mListenHighlights[k]->setVisible(flags[k]);
    // 11.
    PreampModelModeChanged();
}

// Adds the keys in quarter order after whatever the path already holds. With only trim and
// high-pass on show it adds two keys, trim's first.
void cWestProcessingForm::AppendHelpKeys(QStringList& path) const
{
    for (int k = 0; k < NUMBER_OF_QUARTERS; ++k)
        if (mQuartersShown[k])
            path.append(QLatin1String(cQuarterHelpKeys[k]));
}

void cWestProcessingForm::ReceivePointUpdated(cChannel* channel)
{
    // Null or a channel other than the selected one is ignored, as the display would not change.
    if (channel && channel == mChannel)
        ShowWidgets();
}

void cWestProcessingForm::SocketStatusUpdated()
{
    ShowWidgets();
}

// Serves both the channel's own signal and the mode driver's. Neither value is passed on, because
// ShowWidgets asks for both again.
void cWestProcessingForm::VirtualSoundCheckActiveChanged()
{
    ShowWidgets();
}

// Shows the logo and the second meter only for an input with a loaded preamp model, and places the
// trim meter to suit. Called by the watcher and by each run of ShowWidgets, so it has to give the
// same result when repeated.
void cWestProcessingForm::PreampModelModeChanged()
{
    using namespace WestProcessingFormDetail;
    if (!mPreampModelWatcher)
        return; // before Init
    const bool input = IsInput(mChannel);
    // The watcher's type counts only for an input, so a mix shows no logo whatever type the
    // watcher still holds.
    const bool loaded = input && mPreampModelWatcher->GetPreampModelType() == cPreampModelLoaded;
    mUi->mPreampModelLogo->setVisible(loaded);
    mLogoImage->setVisible(loaded);
    mUi->mPreampModelMeter->setVisible(loaded);
    // Three places in design units: a mix or no channel has the meter at x 84, 12 wide; an input
    // without a model has it at x 84, 11 wide. With a model it moves to x 75 and up by 10, ending
    // at 86 and leaving room for the second meter at 92.
    if (!input)
        mUi->mTrimMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(84, 21, 12, 93));
    else if (loaded)
        mUi->mTrimMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(75, 11, 11, 93));
    else
        mUi->mTrimMeter->setGeometry(cZEMScreenScaling::GetScaledGeometry(84, 21, 11, 93));
}

// The press handlers do nothing, since the tabs open on release; they exist because
// BuildSelectArea connects a handler for each of the two signals.
void cWestProcessingForm::GainSelPressed(QPoint) {}
void cWestProcessingForm::TrimSelPressed(QPoint) {}
void cWestProcessingForm::HPFSelPressed(QPoint) {}
void cWestProcessingForm::LPFSelPressed(QPoint) {}

void cWestProcessingForm::GainSelReleased(QPoint)
{
    // Gain and trim open the same tab, and -1 leaves the touch-screen rotary as it is.
    OpenProcessingTab(cPreampTab, -1);
}

void cWestProcessingForm::TrimSelReleased(QPoint)
{
    OpenProcessingTab(cPreampTab, -1);
}

void cWestProcessingForm::HPFSelReleased(QPoint)
{
    // The 0 picks the high-pass frequency for the rotary, the 1 below the low-pass.
    OpenProcessingTab(cFilterTab, 0);
}

void cWestProcessingForm::LPFSelReleased(QPoint)
{
    OpenProcessingTab(cFilterTab, 1);
}

// filter: -1 none, 0 the high-pass, 1 the low-pass frequency on the rotary.
void cWestProcessingForm::OpenProcessingTab(int tab, int filter)
{
    // The form does not know its window: it asks for the global layer and goes on only if that
    // offers processing tabs. On a null or other layer the touch does nothing.
    auto* window = dynamic_cast<iProcessingTabsForm*>(cUIServices::GlobalLayerFor(this));
    if (!window)
        return;
    // The tab is changed before the filter is connected, so that the request reaches the filter
    // page just opened.
    window->ChangeProccessingTab(tab);
    // Skipped for -1. For 0 the comparison gives false, the high-pass, and for 1 it gives true,
    // the low-pass.
    if (filter >= 0)
        window->TryToTFTConnectFilter(filter == 1);
}
