/*
 * Builds the preamp page in unscaled units and then keeps it aimed at the selected channel.
 * CreateUI and CreateModelPanel make the widgets and their drivers and queue one link closure per
 * selector-relayed parameter in mSelectorLinks; CreateStaticAssignments runs that queue, so these
 * links survive a change of channel. ChangeChannel moves what hangs on the channel object itself:
 * the meters, the preamp option links, the signals and the panels on show. Mode drivers and socket
 * signals come back through slots that decide again which panels and controls are visible. While
 * the preamp option is non-zero, an event filter puts a yes/no popup in front of the gain, 48V and
 * pad controls.
 */
#include "TouchScreen/Forms/Processing/Preamp/cPreampForm.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/Overview/cGlobalPreAmpOptions.h"
#include "TouchScreen/Forms/Processing/PEQ/ProcessingNetNames.h"
#include "TouchScreen/Forms/Processing/ProcessingPageParts.h"
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelTypePermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QMouseEvent>

// The values stand in the class; these are the namespace-scope definitions of the two arrays.
// Before C++17 the linker needs them as soon as an array is passed on by pointer or reference, as
// happens with ProcessingNetNames::Engine. From C++17 on they are redundant but still allowed.
constexpr char cPreampForm::cPreampOptionManagerName[];
constexpr char cPreampForm::cChannelMapperName[];

namespace PreampFormDetail
{
using namespace ChannelSelectorProtocol;
// Qt finds a translation by context, source text and comment together. Changing this string would
// make the texts fetched through Own fall back to their untranslated source.
constexpr char cContext[] = "cPreampForm";
// This and cValueFont are entries in the font manager's table, looked up by Font; they are not
// point sizes.
constexpr int cLabelFont = 14;
constexpr int cValueFont = 1;
constexpr int cTitleHeight = 30;
const char* const cTitledStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
namespace PM = PreampModelProtocol;
constexpr UWORD P_MODEL_MODE = PreampModel(PM::eMode);
constexpr UWORD P_MODEL_IN = PreampModel(PM::eIn);

// The comment argument is part of the lookup key, not just a note: "Trim" with "Processing
// control" and "Trim" with "Button label" are two different entries to Qt.
QString Common(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}
QString Own(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, text, comment);
}
int Cut(double units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}
// The code here that calls a method on the result tests it for null first; keep to that in new
// callers.
cExternalControllerManager* Controller(const cTouchScreenServices& services)
{
    return services.GetControllers();
}
const sFontStyle& Font(int entry)
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(entry);
}
// The parent owns the panel. DEFAULT is the look without a title bar; SetPanelTitle switches
// between it and the titled style later on.
cStyledPanel* Panel(QWidget* parent, const char* name, QRect rect)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(rect);
    panel->SetStyle(QStringLiteral("DEFAULT"), false);
    return panel;
}
cSwitchWidget* Switch(QWidget* parent, const char* name, QRect rect, const char* style)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    return button;
}
// Places the caption just over a widget that already has its geometry, 10 units wider on either
// side. The trim box asks for 20,124 80x62, Box lowers its top to 144, and the caption lands at
// 10,125 100x18, ending one unit above the box. Take the geometry from the finished widget, not
// from the rectangle passed to Box, or the caption sits 20 units too high.
cTextDisplay* Caption(QWidget* parent, const QString& text, QRect above)
{
    auto* caption = new cTextDisplay(text, Font(cLabelFont), parent);
    caption->setGeometry(above.x() - 10, above.y() - 19, above.width() + 20, 18);
    caption->SetAlignment(Qt::AlignCenter);
    return caption;
}
// A captioned value box: the caption takes the top 20 units of rect.
cValueWidget* Box(QWidget* parent, const char* name, QRect rect)
{
    auto* box = new cValueWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->Init(Font(cValueFont), cValueWidgetBase::eDisplayStyle(1));
    // Only a rectangle higher than 40 gives up its top 20 units: the gain box, 62 high, shrinks to
    // 42. The socket field is exactly 40 high and keeps its full height, as its label is placed
    // separately.
    box->setGeometry(rect.height() > 40 ? rect.adjusted(0, 20, 0, 0) : rect);
    return box;
}
cStereoReadyMeterContainer* Meter(QWidget* parent, const char* name, QRect rect)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(QString::fromLatin1(name));
    meter->setGeometry(rect);
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    return meter;
}
// Accepts null and answers false, so slots can pass mChannel before the first ChangeChannel has
// set it.
bool IsInput(const cChannel* channel)
{
    return channel && channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT;
}
} // namespace PreampFormDetail

// The order of the steps matters. CreateUI works in plain units, the scaling pass then converts
// the children, and only afterwards comes the setup menu, whose size is already scaled: 250 units
// at 1.5 are 375 pixels and must not be multiplied again. The links need the closures queued by
// CreateUI, and UpdateFormContextMenu needs the menu to exist.
cPreampForm::cPreampForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mSetupPanelSize(int(250 * cScreenScaling::GetScalingFactor()), int(216 * cScreenScaling::GetScalingFactor()))
{
    using namespace PreampFormDetail;
    // Attached before any child is made, so that the permission blocks and highlights can find the
    // services through the form while they are being constructed.
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("PreampForm"));
    mHelpKey = QStringLiteral("Preamp");
    const iUISendReceivePoints* sendReceive = mServices.GetSendReceivePoints();
    if (cAudioSendReceivePointManager* points = sendReceive ? sendReceive->GetAudioSendReceivePointManager() : nullptr)
        mSignalGenerator = points->GetSendPoint(eAudioSourceMonitorDSPSend, cSignalGeneratorNumber);
    resize(790, 560);
    CreateUI();
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    setFixedSize(Cut(790), Cut(560));
    CreateSetupMenuPopup();
    new cLibraryForm(this, mServices, eLibraryTypePreampModel);
    CreateStaticAssignments();
    if (iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this))
        connect(permissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                &cPreampForm::PermissionChanged);
    UpdateFormContextMenu();
    // Connected only now, so the SetCurrentIndex(0) calls made while the lists were filled do not
    // count as a choice by the user.
    connect(mSourceMono, &cListSelectionWidget::CurrentIndexChanged, this, &cPreampForm::SocketSelectChanged);
    connect(mSourceStereo, &cListSelectionWidget::CurrentIndexChanged, this, &cPreampForm::SocketSelectChanged);
    connect(mSocketDriver, &cUserControlDataRepresenter::TextChanged, this, &cPreampForm::SocketViewChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cPreampForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cPreampForm::CancelPressed);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        // Listening starts before the current channel is applied by hand. If nothing suitable is
        // selected yet, ChangeChannel returns at once and mChannel stays null until a later
        // signal, so the slots have to cope with a null channel.
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cPreampForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

// These four drivers were created without a parent or an owning widget, so the form deletes them
// itself. This happens before the QWidget base destroys the children, which matters for
// mPadExponent because it works on the value interpreter of the gain box's driver. One poll lock
// spans all the deletions.
cPreampForm::~cPreampForm()
{
    cSyscallPollLocker lock;
    delete mPreampOptionDriver;
    mPreampOptionDriver = nullptr;
    delete mVirtualSoundCheckModeDriver;
    mVirtualSoundCheckModeDriver = nullptr;
    delete mModelWatcher;
    mModelWatcher = nullptr;
    delete mPadExponent;
    mPadExponent = nullptr;
}

// Creates everything in plain units and links nothing to the network; a control that follows the
// selected channel leaves a closure in mSelectorLinks instead. The sections depend on each other
// downwards: overlays and highlights copy the geometry of panels made earlier, and the Show calls
// at the end touch nearly everything above them.
void cPreampForm::CreateUI()
{
    using namespace PreampFormDetail;
    cExternalControllerManager* manager = Controller(mServices);
    // Makes the driver now and the link later, once the selector's name is known. The stored
    // closure copies the wrapper pointer and the parameter number, because it runs after this
    // function, and its locals, are gone.
    const auto switchLink = [this](cSwitchWidget* widget, const char* name, UWORD parameter) {
        auto* wrapper = new cSwitchControlDriverWrapper(widget, name);
        mSelectorLinks.push_back([wrapper, parameter](const char* selector) {
            wrapper->Link(ParameterLink::AtMethod(selector, parameter), 0, 1);
        });
        return wrapper;
    };
    // Like switchLink, for continuous values: lower and upper bound the raw parameter value and
    // format turns it into text. A value box is also joined to the driver's interpreter; other
    // controls, or a driver without an interpreter, skip that step.
    const auto valueLink = [this, manager](cUserControl* control, const cKVCCFormat& format, const char* name,
                                           UWORD lower, UWORD upper, UWORD parameter,
                                           cUserControl::eContinuousControllerType kind) {
        auto* wrapper = new cUserControlDriverWrapper(&format, control, name, lower, upper, false, manager, kind);
        if (auto* box = qobject_cast<cValueWidget*>(control))
            if (cKVCCValueInterpreterQObject* interpreter = wrapper->GetValueInterpreter())
                box->ConnectToValueInterpreter(interpreter);
        mSelectorLinks.push_back([wrapper, parameter](const char* selector) {
            wrapper->Link(ParameterLink::AtMethod(selector, parameter), 0, true);
        });
        return wrapper;
    };

    // Source select: a pending choice of source group and socket or output.
    mSourcePanel = Panel(this, "SourceSelectPanel", QRect(10, 10, 484, 130));
    SetPanelTitle(mSourcePanel, Common("Source Select", "Processing control"));
    // Two lists share one rectangle, one for mono and one for stereo channels, each with its own
    // driver. ChangeChannel shows the one that fits the channel, so a change to the position or
    // the entries has to be made to both.
    mSourceMono = new cListSelectionWidget(mSourcePanel);
    mSourceMono->setObjectName(QStringLiteral("SourceSelectMono"));
    mSourceMono->setGeometry(10, 60, 200, 35);
    mSourceStereo = new cListSelectionWidget(mSourcePanel);
    mSourceStereo->setObjectName(QStringLiteral("SourceSelectStereo"));
    mSourceStereo->setGeometry(10, 60, 200, 35);
    mSourceStereo->hide();
    for (cListSelectionWidget* list : {mSourceMono, mSourceStereo})
    {
        ProcessingPageParts::InitListSelection(list, this);
        // Both lists get the same entries in the same order, so an index means the same source in
        // either of them.
        for (int entry = 0; entry < cSourceEntryCount; ++entry)
            list->AddItem(SourceEntryText(entry), true);
        list->SetCurrentIndex(0);
    }
    mApplyButton = Switch(mSourcePanel, "ApplyButton", QRect(350, 40, 100, 30), "MOMENTARY_GREEN");
    mApplyButton->SetLabelText(Common("Apply", "Button label"));
    mApplyButton->setEnabled(false);
    mCancelButton = Switch(mSourcePanel, "CancelButton", QRect(350, 80, 100, 30), "MOMENTARY_RED");
    mCancelButton->SetLabelText(Common("Cancel", "Button label"));
    mCancelButton->setEnabled(false);
    mSocketLabel = new cTextDisplay(QString(), Font(cLabelFont), mSourcePanel);
    mSocketLabel->setObjectName(QStringLiteral("SocketLabel"));
    mSocketLabel->setGeometry(190, 40, 160, 15);
    mSocketField = Box(mSourcePanel, "SocketField", QRect(230, 60, 80, 40));
    mSocketField->setFixedSize(80, 40);
    mSocketStatus = new cSocketStatusWidget(mSourcePanel);
    mSocketStatus->setGeometry(313, 60, 40, 40);
    {
        cSyscallPollLocker lock;
        // Unlike the controls made through switchLink and valueLink, these three drivers add
        // nothing to mSelectorLinks, so CreateStaticAssignments leaves them alone.
        mSourceMonoDriver = new cListboxControlDriverWrapper(mSourceMono->GetUserControl(), "Preamp Mono Source Select",
                                                             manager, cListboxControlDriverWrapper::INDEX_DRIVER);
        mSourceStereoDriver =
            new cListboxControlDriverWrapper(mSourceStereo->GetUserControl(), "Preamp Stereo Source Select", manager,
                                             cListboxControlDriverWrapper::INDEX_DRIVER);
        mSocketDriver = new cUserControlDataRepresenter(mSocketField, "Preamp Socket Driver",
                                                        cProjectUIUtility::GetDefaultRepresentedData(), manager,
                                                        cUserControl::DELTA, false, nullptr);
    }
    // Overlaps the lower part of the source lists as they are first placed.
    // VirtualSoundCheckModeChanged moves the lists up whenever it shows this button.
    mVirtualSoundCheckButton =
        Switch(mSourcePanel, "VirtualSoundCheckButton", QRect(10, 80, 200, 35), "LATCHING_GREY_VIRTUAL_SOUND_CHECK");
    mVirtualSoundCheckButton->SetLabelText(Own("Rozodid AvoviRuved"));
    mVirtualSoundCheckButton->hide();
    switchLink(mVirtualSoundCheckButton, "Preamp Rozodid AvoviRuved Switch", P_VIRTUAL_SOUND_CHECK);

    // Preamp option.
    mPreampOptionPanel = Panel(this, "PreampOptionPanel", QRect(500, 10, 280, 130));
    mPreampOnSurfaceButton =
        Switch(mPreampOptionPanel, "PreampOnSurfaceButton", QRect(60, 61, 160, 30), "LATCHING_GREY_GREEN");
    // Inverted because the parameter counts the other way round: 0 means the preamp is on the
    // surface and lights the button, while a non-zero value leaves it dark and makes
    // PreampOptionChanged install the event filter. Both drivers are linked to the same parameter,
    // so the two readings have to stay opposite.
    mPreampOnSurfaceButton->SetInverted(true);
    mPreampOnSurfaceButton->SetLabelText(Own("Preamp On Surface"));
    mPreampOnSurfaceButton->hide();

    // Preamp model: the empty panel and the skinned one.
    mEmptyModelPanel = Panel(this, "PreAmpModelPanel", QRect(500, 146, 280, 404));
    mLoadModelText =
        new cTextDisplay(QStringLiteral("Press Lib to load\nPreamp Model"), Font(cLabelFont), mEmptyModelPanel);
    mLoadModelText->setGeometry(10, 182, 260, 40);
    mLoadModelText->SetAlignment(Qt::AlignCenter);
    // Has to run before the connections and highlights below, which use mModelInSwitch and the
    // skinned panel's geometry. The skinned panel covers the same rectangle as the empty one, and
    // PreampModelModeChanged shows one of the two at a time.
    CreateModelPanel();

    // Trim.
    mTrimPanel = Panel(this, "TrimPanel", QRect(351, 146, 143, 404));
    SetPanelTitle(mTrimPanel, Common("Trim", "Processing control"));
    mTrimMeter = Meter(mTrimPanel, "TrimMeter", QRect(115, 50, 16, 331));
    mPolaritySwitch = Switch(mTrimPanel, "PolaritySwitch", QRect(20, 50, 80, 60), "LATCHING_GREY_YELLOW");
    Caption(mTrimPanel, Common("Polarity", "Processing control"), mPolaritySwitch->geometry());
    mTrimBox = Box(mTrimPanel, "TrimValue", QRect(20, 124, 80, 62));
    Caption(mTrimPanel, Common("Trim", "Processing control"), mTrimBox->geometry());
    switchLink(mPolaritySwitch, "Preamp Form Preamp Polarity Switch", P_POLARITY);
    valueLink(mTrimBox, gFormatGainForceZero, "Preamp Form Preamp Trim Textfield", 0x6800, 0x9800, P_TRIM,
              cUserControl::ABSOLUTE);

    // Socket preamp.
    mPreampPanel = Panel(this, "PreampPanel", QRect(10, 146, 335, 276));
    mGainBox = Box(mPreampPanel, "GainValue", QRect(201, 124, 80, 62));
    mPhantomSwitch = Switch(mPreampPanel, "48VSwitch", QRect(201, 50, 80, 60), "LATCHING_GREY_RED");
    // Phantom power needs a long press, as its caption says. InstallOptionFilter turns this off
    // while the confirmation popup takes the place of the hold.
    mPhantomSwitch->SetPressAndHoldMode(true);
    mPadSwitch = Switch(mPreampPanel, "PadSwitch", QRect(201, 210, 80, 60), "LATCHING_GREY_GREEN");
    mSceneSafeSwitch = Switch(mPreampPanel, "SceneSafeSwitch", QRect(40, 50, 100, 60), "LATCHING_GREY_BLUE");
    mSceneSafeSwitch->SetLabelText(Common("Safe", "Processing control"));
    mSRCBypassSwitch = Switch(mPreampPanel, "SRCBypassSwitch", QRect(169, 50, 141, 60), "LATCHING_GREY_GREEN");
    for (cSwitchWidget* held : {mPhantomSwitch, mPadSwitch})
    {
        held->SetMousePressRedirect(false);
        held->SetMouseReleaseRedirect(false);
    }
    // These three captions appear and vanish together with the preamp controls, so ShowPreamp can
    // loop over them. The scene safe and SRC bypass captions are kept apart because ShowAESIn
    // shows them under conditions of its own.
    mPreampCaptions = {Caption(mPreampPanel, Common("Gain", "Processing control"), mGainBox->geometry()),
                       Caption(mPreampPanel, Common("48V (Hold)", "Processing control"), mPhantomSwitch->geometry()),
                       Caption(mPreampPanel, Common("Pad", "Processing control"), mPadSwitch->geometry())};
    mSceneSafeCaption = Caption(mPreampPanel, Common("Scene Recall", "Button label"), mSceneSafeSwitch->geometry());
    mSRCBypassCaption =
        Caption(mPreampPanel, Common("AES SRC Bypass", "Processing control"), mSRCBypassSwitch->geometry());
    mGainDriver = valueLink(mGainBox, gFormatPaddedGain, "Preamp Form Preamp Gain Textfield", 0x8500, 0xBC00,
                            P_PREAMP_GAIN, cUserControl::ABSOLUTE);
    switchLink(mPhantomSwitch, "Preamp Form Preamp 48V Switch", P_PHANTOM);
    switchLink(mPadSwitch, "Preamp Pad Switch", P_PAD);
    switchLink(mSRCBypassSwitch, "Preamp Form Preamp SRC Bypass Switch", P_SRC_BYPASS);
    // Linked per socket to its scene safe (the source selection's links).
    mSceneSafeDriver = new cSwitchControlDriverWrapper(mSceneSafeSwitch, "Preamp Scene Safe Switch");
    {
        cSyscallPollLocker lock;
        // Works on the gain box's own value interpreter and is linked to the same parameter as the
        // pad switch, so the gain reading follows the pad. That is why the gain driver is kept in
        // a member and has to be created first.
        mPadExponent = new cKVCCExponentSwitcher("Preamp Form Preamp Pad Exponent Switcher",
                                                 mGainDriver->GetValueInterpreter(), 0, -5120, nullptr);
    }
    mSelectorLinks.push_back(
        [this](const char* selector) { mPadExponent->Link(ParameterLink::AtMethod(selector, P_PAD), 0); });

    // Stereo image.
    mStereoImagePanel = Panel(this, "StereoImagePanel", QRect(10, 428, 335, 122));
    mStereoImageMode = new cListSelectionWidget(mStereoImagePanel);
    mStereoImageMode->setObjectName(QStringLiteral("StereoImageMode"));
    mStereoImageMode->setGeometry(30, 40, 120, 35);
    mStereoImageMode->setFixedHeight(35);
    ProcessingPageParts::InitListSelection(mStereoImageMode, this);
    mWidthBox = new cWidthValueWidget(mStereoImagePanel);
    mWidthBox->setObjectName(QStringLiteral("StereoImageWidthValue"));
    mWidthBox->Init(Font(cValueFont), cValueWidgetBase::eDisplayStyle(1));
    mWidthBox->setGeometry(201, 40, 80, 62);
    mModeCaption = Caption(mStereoImagePanel, Common("Mode", "Processing control"), mStereoImageMode->geometry());
    mWidthCaption = Caption(mStereoImagePanel, Common("Width", "Processing control"), mWidthBox->geometry());
    // The position in this list is the value of the mode parameter, from 0 for "L / R" to 7 for "M
    // / S", because the driver works by index. ShowStereoImage and StereoImageModeChanged also
    // count on "Mono", "L / L" and "R / R" being 4, 5 and 6. Add new modes at the end and do not
    // reorder.
    for (const char* mode : {"L / R", "R / L", "L -Pol / R", "R -Pol / L", "Mono", "L / L", "R / R", "M / S"})
        mStereoImageMode->AddItem(Own(mode, "Stereo Image Mode"), true);
    {
        cSyscallPollLocker lock;
        auto* width = new cUserControlDataRepresenter(mWidthBox, "Preamp Stereo Image Width Textfield",
                                                      cProjectUIUtility::GetStereoWidthRepresentedData(), manager,
                                                      cUserControl::ABSOLUTE, false, nullptr);
        mSelectorLinks.push_back(
            [width](const char* selector) { width->Link(ParameterLink::AtMethod(selector, P_STEREO_WIDTH), 0, true); });
        auto* mode =
            new cListboxControlDriverWrapper(mStereoImageMode->GetUserControl(), "Preamp Stereo Image Mode Select",
                                             manager, cListboxControlDriverWrapper::INDEX_DRIVER);
        mSelectorLinks.push_back(
            [mode](const char* selector) { mode->Link(ParameterLink::AtMethod(selector, P_STEREO_MODE), 0); });
        mPreampOptionDriver = new cSwitchWidgetDriver("Preamp Option Driver", nullptr, nullptr);
        mVirtualSoundCheckModeDriver = new cQtSignalSlotSwitchDriver("PreampForm Preamp Rozodid AvoviRuved Mode");
        mModelWatcher = new cPreampModelTypeWatcher("Preamp Model Mode Control", nullptr);
    }
    mStereoImageMode->SetCurrentIndex(0);
    mPreampOnSurfaceDriver = new cSwitchControlDriverWrapper(mPreampOnSurfaceButton, "Preamp Preamp On Surface Switch");
    mSelectorLinks.push_back(
        [this](const char* selector) { mModelWatcher->Link(ParameterLink::AtMethod(selector, P_MODEL_MODE), 0, 1); });

    // The three driver signals are queued so that their slots run from the event loop and not
    // inside the driver's own callback; the slots hide panels, install filters and detach the
    // rotary. The selected channel may have changed by the time a slot runs, which is why the
    // model and sound check slots look at mChannel and the driver's current value again.
    connect(mPreampOptionDriver, &cSwitchWidgetDriver::Pressed, this, &cPreampForm::PreampOptionChanged,
            Qt::QueuedConnection);
    connect(mModelWatcher, &cPreampModelTypeWatcher::preampModelTypeChanged, this, &cPreampForm::PreampModelModeChanged,
            Qt::QueuedConnection);
    connect(mVirtualSoundCheckModeDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cPreampForm::VirtualSoundCheckModeChanged, Qt::QueuedConnection);
    connect(mStereoImageMode, &cListSelectionWidget::CurrentIndexChanged, this, &cPreampForm::StereoImageModeChanged);
    connect(mModelInSwitch, &cSwitchWidget::StateChangedSignal, this, &cPreampForm::PreampModelInStateChanged);

    // Overlays.
    new cPermissionBlockingWidget(mVirtualSoundCheckButton, this, eUserPermissions(41));
    // Each source control gets its own block and its own rotary release, so that only the control
    // the rotary is attached to has to let go.
    for (QWidget* patch :
         std::initializer_list<QWidget*>{mSourceMono, mSourceStereo, mSocketField, mApplyButton, mCancelButton})
        mRotaryReleases.push_back(new cPageRotaryRelease(
            patch, new cPermissionBlockingWidget(patch, this, eUserPermissionInputPatchbay), manager));
    // Kept in a member because its permission depends on the type of channel (UpdatePreampBlock)
    // and it is switched on and off with the panel's contents.
    mPreampBlock = new cPermissionBlockingWidget(mPreampPanel, this, eUserPermissionPreamp);
    mStereoImageBlock = new cPermissionBlockingWidget(mStereoImagePanel, this, eUserPermissionPreamp);
    new cPermissionBlockingWidget(mPreampOnSurfaceButton, this, eUserPermissionControlSetup);
    // The rotary lets go of a control an overlay starts to cover: on a
    // channel change (UpdateTFTConnectedControls), a permission or a user change.
    mRotaryReleases.push_back(new cPageRotaryRelease(mPreampPanel, mPreampBlock, manager));
    mRotaryReleases.push_back(new cPageRotaryRelease(mStereoImagePanel, mStereoImageBlock, manager));
    iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager();
    // The highlight is a child of the form and not of the panel it marks. Panels and form share
    // one coordinate system, so the panel's geometry can be copied as it is, and being created
    // later puts the highlight on top. It must be made before the scaling pass, so that it is
    // scaled along with its panel.
    const auto highlight = [&](QWidget* over, const char* name, eCopyPasteResetTarget target, int corners) {
        auto* made = new cCPRHighlightWidget(this, target, QString(), QString(), QColor(0, 0, 0, 0));
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(over->geometry());
        made->SetRoundedCornerFlags(corners);
        if (copyPaste)
            copyPaste->ConnectCPRHighlightWidget(made);
        return made;
    };
    highlight(mTrimPanel, "CPRTrimHighlightWidget", CPR_TARGET_TRIM, 3);
    mPreampHighlight = highlight(mPreampPanel, "CPRPreampHighlightWidget", CPR_TARGET_PREAMP, 3);
    highlight(mStereoImagePanel, "CPRStereoImageHighlightWidget", CPR_TARGET_STEREO_IMAGE, 3);
    // Both model panels get a highlight for the same target, since only one of the two panels is
    // on show at any time.
    highlight(mEmptyModelPanel, "CPRPreampModelEmptyHighlightWidget", CPR_TARGET_PREAMP_MODEL, 3);
    highlight(mSkinnedPanel, "CPRPreampModelHighlightWidget", CPR_TARGET_PREAMP_MODEL, 15);

    {
        cSyscallPollLocker lock;
        mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(mTrimMeter, "Preamp Trim Meter");
        mModelMeterDriver = new cStereoReadyMeterDriverWrapper(mModelMeter, "Preamp Model Meter");
    }
    // Start with the optional parts hidden until a channel arrives. mChannel is still null here,
    // so GetSocket, which ShowAESIn calls, returns null.
    ShowPreamp(false);
    ShowAESIn(false);
    ShowPreampOptions(false);
    ShowStereoImage(false);
}

// Builds the panel for the valve model. Its controls are children of mSkinnedPanel, so hiding that
// one widget hides them all, and ReleaseIfInside can tell whether the rotary holds one of them.
// Without an image service the controls are still created and linked, just without pictures.
void cPreampForm::CreateModelPanel()
{
    using namespace PreampFormDetail;
    const iUIImages* pictures = mServices.GetImages();
    cPreampModelImages* images = pictures ? pictures->GetPreampModelImages() : nullptr;
    mSkinnedPanel = new cImageWidget(this);
    mSkinnedPanel->setObjectName(QStringLiteral("PreampModelSkinnedPanel"));
    mSkinnedPanel->setGeometry(500, 146, 280, 404);
    if (images)
        mSkinnedPanel->SetImage(images->GetSkinnedBackground(), cImageWidget::SCALE_MODE_STRETCH);
    cExternalControllerManager* manager = Controller(mServices);
    // The name serves both as object name and as driver name. The number of states and the picture
    // set are chosen by the same flag and must agree: three states with the three-position switch,
    // otherwise two.
    const auto toggle = [&](const char* name, QRect rect, bool three, UWORD parameter) {
        auto* made = new cSwitchWidget(mSkinnedPanel);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        made->SetNumberOfStates(three ? 3 : 2);
        if (images)
            made->SetSwitchImages(three ? images->GetVerticalThreeStateSwitch() : images->GetVerticalTwoStateSwitch());
        made->SetOffsets(5, 10, 5, 10);
        auto* wrapper = new cSwitchControlDriverWrapper(made, name);
        mSelectorLinks.push_back([wrapper, parameter](const char* selector) {
            wrapper->Link(ParameterLink::AtMethod(selector, parameter), 0, 1);
        });
        return made;
    };
    // Only the position is given here, not a size. The index is the knob's slot in mModelKnobs, so
    // each call needs a slot of its own.
    const auto knob = [&](int index, const char* name, QPoint at, sAffinePotImages* pictures, UWORD lower, UWORD upper,
                          const cKVCCFormat& format, UWORD parameter, cUserControl::eContinuousControllerType kind) {
        auto* made = new cRotaryWidget(mSkinnedPanel);
        made->setObjectName(QString::fromLatin1(name));
        made->move(at);
        if (pictures)
            made->SetAffinePotImages(pictures, true);
        auto* wrapper = new cUserControlDriverWrapper(&format, made, name, lower, upper, false, manager, kind);
        mSelectorLinks.push_back([wrapper, parameter](const char* selector) {
            wrapper->Link(ParameterLink::AtMethod(selector, parameter), 0, true);
        });
        mModelKnobs[index] = made;
    };
    mModelInSwitch = toggle("Preamp Model In Switch", QRect(49, 38, 52, 64), false, P_MODEL_IN);
    mModelInLED = new cLEDWidget(mSkinnedPanel);
    mModelInLED->setObjectName(QStringLiteral("PreampModelInRedLED"));
    mModelInLED->move(9, 65);
    if (images)
        mModelInLED->SetLEDImages(images->GetRedLED(), true);
    toggle("Preamp Model Stage 1 Valve Type", QRect(20, 134, 52, 64), false, PreampModel(PM::eStage1ValveType));
    knob(0, "Preamp Model Harmonic Control", QPoint(30, 201), images ? images->GetBigRotary() : nullptr, 0x7700, 0x8900,
         gFormatGainOneDP, PreampModel(PM::eHF), cUserControl::ABSOLUTE);
    // The one knob of the four that works by DELTA. Its range is just 0 to 22, whereas the
    // harmonic control, for example, runs over 0x7700 to 0x8900, a span of 4608 raw values.
    knob(1, "Preamp Model Stage 2 Bias Rotary", QPoint(151, 80), images ? images->GetDuckRotary() : nullptr, 0, 22,
         gFormatNoUnits, PreampModel(PM::eStage2Bias), cUserControl::DELTA);
    toggle("Preamp Model Stage 2 Valve Type", QRect(132, 163, 52, 64), true, PreampModel(PM::eStage2ValveType));
    toggle("Preamp Model Drive Rotary", QRect(189, 224, 52, 64), false, PreampModel(PM::eHiDrive));
    knob(2, "Preamp Model Grid Resonance Control", QPoint(36, 313), images ? images->GetSmallRotary() : nullptr, 0x8000,
         0x8600, gFormatGainOneDP, PreampModel(PM::eHarmonicGain), cUserControl::ABSOLUTE);
    knob(3, "Preamp Model Out Trim Control", QPoint(151, 306), images ? images->GetBigRotary() : nullptr, 0x6800,
         0x8C00, gFormatGainOneDP, PreampModel(PM::eOutTrim), cUserControl::ABSOLUTE);
    mModelMeter = Meter(mSkinnedPanel, "PreampModelMeter", QRect(252, 50, 16, 331));
    mSkinnedPanel->hide();
}

// Uses mSetupPanelSize, which is already in pixels, so it has to run after the constructor's
// scaling pass. Whether the menu can be opened is decided separately in UpdateFormContextMenu.
void cPreampForm::CreateSetupMenuPopup()
{
    using namespace PreampFormDetail;
    mSetupMenu = new cFormContextMenu(mSetupPanelSize, this, Own("Preamp Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetMenuPanelTitle(Own("Global Input Channels\nPreamp Option"));
    mSetupMenu->mHelpKey = QStringLiteral("InputPreAmpOptions");
    SetContextMenu(mSetupMenu);
    auto* options = new cGlobalPreAmpOptions(mSetupMenu->GetMenuPanel());
    AddChildForm(options);
    options->setGeometry(0, 0, mSetupPanelSize.width(), mSetupPanelSize.height());
    options->show();
}

// Runs the queued closures once, from the constructor. The selector passes the values on to
// whichever channel is selected, so these links need no renewal in ChangeChannel. Without a
// selector name nothing is linked at all, the sound check mode included.
void cPreampForm::CreateStaticAssignments()
{
    const std::string selector = ProcessingNetNames::SelectorLite(mServices.GetStyles());
    const std::string mapper = ProcessingNetNames::Engine(mServices.GetStyles(), cChannelMapperName);
    if (selector.empty())
        return;
    cSyscallPollLocker lock;
    for (const auto& link : mSelectorLinks)
        link(selector.c_str());
    // This mode is linked to the channel mapper and not to the selector, since it is one setting
    // for all channels. If the mapper has no name, the selector links made above still stand.
    if (!mapper.empty())
        mVirtualSoundCheckModeDriver->Link(ParameterLink::AtMethod(mapper, cVirtualSoundCheckModeParameter), 0, 1);
}

// Takes the preamp option links away (remove = 1) or makes them (remove = 0) for whatever mChannel
// points to at that moment. ChangeChannel therefore calls it with 1 before it replaces mChannel
// and with 0 afterwards. A channel that is not an input has no such option, so for it only the
// event filter is taken off; no driver would report a value that clears it.
void cPreampForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    if (!PreampFormDetail::IsInput(mChannel))
    {
        InstallOptionFilter(false);
        return;
    }
    const std::string manager = ProcessingNetNames::Engine(mServices.GetStyles(), cPreampOptionManagerName);
    if (manager.empty())
        return;
    // One parameter per channel strip, counted from PARAMETER_BASE: strip number 5 uses
    // PARAMETER_BASE + 5. The button's driver and the driver that reports to PreampOptionChanged
    // share it.
    const UWORD parameter = UWORD(PARAMETER_BASE + mChannel->GetChannelStripTypeNumber());
    cSyscallPollLocker lock;
    mPreampOptionDriver->Link(ParameterLink::AtMethod(manager, parameter), remove, 1);
    mPreampOnSurfaceDriver->Link(ParameterLink::AtMethod(manager, parameter), remove, 1);
}

// Null is allowed and means that no range limits the sockets. Disconnecting first keeps a repeated
// call with the same object from connecting the slot twice, and the closing call applies the new
// range at once.
void cPreampForm::SetVirtualSoundCheckRange(cVirtualSoundCheckRange* range)
{
    if (mRange)
        disconnect(mRange, nullptr, this, nullptr);
    mRange = range;
    if (mRange)
        connect(mRange, &cVirtualSoundCheckRange::rangeChanged, this, &cPreampForm::VirtualSoundCheckModeChanged);
    VirtualSoundCheckModeChanged();
}

// Finds the socket that feeds the channel at present. The virtual source counts only if the mode
// is active and the channel has switched to its virtual input; in any other case the normal input
// source is used. Returns null without a channel, without a source, or if the source does not
// belong to a socket, so callers have to test the result.
cSocket* cPreampForm::GetSocket() const
{
    if (!mChannel)
        return nullptr;
    const bool virtualSource =
        mVirtualSoundCheckModeDriver->GetIntegerValue() == cVirtualSoundCheckActive && mChannel->virtualInputActive();
    cAudioSendPoint* source = virtualSource ? mChannel->GetVirtualInputSource() : mChannel->GetInputSource();
    if (!source || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(source->GetParent());
}

// Null, or a channel without a preamp, is ignored and the page stays on the previous channel. For
// the others the order is fixed: links and signals of the old channel go while mChannel still
// points to it, then the pointer moves, then the panels are worked out from the new channel, and
// the option links come last. Dropping the old signals first also means that selecting the same
// channel again does not connect them twice.
void cPreampForm::ChangeChannel(cChannel* channel)
{
    using namespace PreampFormDetail;
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return;
    CreateDynamicChannelAssignments(1);
    if (mChannel)
        disconnect(mChannel, nullptr, this, nullptr);
    // Only the input branch below links the model meter again, so on leaving an input for another
    // type it has to be unlinked here. From one input to the next it is simply linked anew.
    if (IsInput(mChannel) && !IsInput(channel))
        mModelMeterDriver->UnlinkMeters();
    // The returned flag goes back into PerformTestForDirtyStatus further down. The two calls are a
    // pair, so do not add a return between them.
    const bool outermost = SuspendTestForDirtyStatus();
    mChannel = channel;
    UpdateFormContextMenu();
    mSourceStereo->setVisible(channel->IsStereo());
    mSourceMono->setVisible(!channel->IsStereo());
    // Called directly because the choice of panel also depends on the type of channel; if both
    // channels have the same model mode, the watcher may have no change to report.
    PreampModelModeChanged();
    if (IsInput(channel))
    {
        mHelpKey = QStringLiteral("Preamp");
        mModelMeter->SetStereo(channel->IsStereo());
        cGUIMeteringUtility::LinkToMeteringRepeater(*mModelMeterDriver, channel->GetPostPreampModelMeterPoint());
        mLoadModelText->show();
    }
    else
    {
        mHelpKey = QStringLiteral("ExtIn");
        mLoadModelText->hide();
    }
    ShowStereoImage(IsInput(channel) && channel->IsStereo());
    mTrimMeter->SetStereo(channel->IsStereo());
    cGUIMeteringUtility::LinkToMeteringRepeater(*mTrimMeterDriver, channel->GetPostDigitalAttenMeterPoint());
    // Besides placing the lists and the button, this ends in UpdatePreampPanel, which redraws the
    // preamp panel and starts watching the new channel's socket.
    VirtualSoundCheckModeChanged();
    connect(channel, &cChannel::virtualInputActiveChanged, this, &cPreampForm::UpdatePreampPanel);
    connect(channel, &cChannel::VirtualSourceReceivePointUpdated, this, &cPreampForm::ReceivePointUpdated);
    connect(channel, &cChannel::ChannelStartReceivePointUpdated, this, &cPreampForm::ReceivePointUpdated);
    ReleaseSocketField();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(outermost);
    UpdatePreampBlock();
    UpdateTFTConnectedControls();
    CreateDynamicChannelAssignments(0);
    // A "yes" to changing the gain was given for the previous channel and must not carry over.
    mGainEditAllowed = false;
}

// Sets only which permission the block asks for; ShowPreamp and ShowAESIn decide whether the block
// is enabled.
void cPreampForm::UpdatePreampBlock()
{
    // A type the column gives no permission, and no channel, keep the
    // panel under the preamp permission.
    const eChannelStripType type = mChannel ? mChannel->GetChannelStripType() : eChannelStripNone;
    const eUserPermissions permission = ChannelTypes::PermissionsOf(type).mPreamp;
    mPreampBlock->SetPermission(permission != ChannelTypes::cNoPermission ? permission : eUserPermissionPreamp);
}

// Call it after the blocks have their new permission and state, as ChangeChannel does, so that the
// releases judge what is covered now.
void cPreampForm::UpdateTFTConnectedControls()
{
    for (cPageRotaryRelease* release : mRotaryReleases)
        release->Update();
}

// The menu is for input channels and for users who may change the control setup; without a
// permission service the user counts as allowed. If the answer is no, a menu that is still open is
// closed before it is disabled.
void cPreampForm::UpdateFormContextMenu()
{
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    const bool allowed = PreampFormDetail::IsInput(mChannel) &&
                         (!permissions || permissions->GetCurrentUserPermission(eUserPermissionControlSetup));
    if (!allowed)
        mSetupMenu->ColouredWidgetVisibility(false);
    mSetupMenu->setEnabled(allowed);
    SetContextMenuEnabled(allowed);
}

// The bool is left unnamed because UpdateFormContextMenu asks for the current user's permission
// itself.
void cPreampForm::PermissionChanged(bool, eUserPermissions permission)
{
    if (permission == eUserPermissionControlSetup)
        UpdateFormContextMenu();
}

// Keeps the form connected to one socket at most. The early return matters because
// UpdatePreampPanel calls this on every run, and without it each run would add another set of
// connections to the same socket. Null just ends the watching.
void cPreampForm::WatchSocket(cSocket* socket)
{
    if (mWatchedSocket == socket)
        return;
    if (mWatchedSocket)
        disconnect(mWatchedSocket, nullptr, this, nullptr);
    mWatchedSocket = socket;
    if (!socket)
        return;
    connect(socket, &cSocket::ExistsChanged, this, &cPreampForm::UpdatePreampPanel);
    connect(socket, &cSocket::HasPreampChanged, this, &cPreampForm::UpdatePreampPanel);
    connect(socket, &cSocket::HasSRCBypassChanged, this, &cPreampForm::UpdatePreampPanel);
}

// Clears all three groups first and then shows what the socket calls for. A socket with a preamp
// gets the preamp controls, plus the option button on input channels, unless the virtual input is
// in use. Otherwise an existing AES input socket gets the SRC bypass, and anything else leaves the
// panel bare. Clearing first also means that a rotary attached inside the panel is released on
// each run, even if the same controls come back.
void cPreampForm::UpdatePreampPanel()
{
    cSocket* socket = GetSocket();
    WatchSocket(socket);
    const bool virtualActive = mVirtualSoundCheckModeDriver->GetIntegerValue() == cVirtualSoundCheckActive &&
                               mChannel && mChannel->virtualInputActive();
    ShowPreamp(false);
    ShowAESIn(false);
    ShowPreampOptions(false);
    if (socket && socket->HasPreamp() && !virtualActive)
    {
        ShowPreamp(true);
        ShowPreampOptions(PreampFormDetail::IsInput(mChannel));
    }
    else if (socket && socket->Exists() && socket->IsInput() && socket->GetSocketType() == cSocket::SOCKET_AES)
        ShowAESIn(true);
}

// An empty title removes the title bar and brings back the plain look. The Show methods use this
// to mark a panel as unused without hiding the panel itself.
void cPreampForm::SetPanelTitle(cStyledPanel* panel, const QString& title)
{
    if (title.isEmpty())
    {
        panel->SetTitle(QString(), 0, Qt::Horizontal, Qt::AlignHCenter);
        panel->SetStyle(QStringLiteral("DEFAULT"), true);
        return;
    }
    panel->SetStyle(QString::fromLatin1(PreampFormDetail::cTitledStyle), false);
    // Light grey as the captions: the panel's own grey title all but
    // vanishes into the grey-blue title bar.
    panel->SetFont(PreampFormDetail::Font(PreampFormDetail::cLabelFont), false);
    // The height is scaled here because titles also change after the constructor's scaling pass:
    // 30 units at 1.5 give 45 pixels. The result has to fit a UBYTE, which holds up to a factor of
    // 8.5.
    panel->SetTitle(title, UBYTE(PreampFormDetail::Cut(PreampFormDetail::cTitleHeight)), Qt::Horizontal,
                    Qt::AlignHCenter);
}

// Detaches the rotary if it holds a widget inside the area. Without this it would go on changing a
// control that the user can no longer see. isAncestorOf does not count the area itself, so pass
// the surrounding panel and not the control.
void cPreampForm::ReleaseIfInside(QWidget* area)
{
    cExternalControllerManager* manager = PreampFormDetail::Controller(mServices);
    const auto* attached = manager ? qobject_cast<const QWidget*>(manager->GetAttachedWidget()) : nullptr;
    if (attached && area->isAncestorOf(attached))
        manager->DisconnectCurrentWidget();
}

// The rotary lets go before the controls are hidden. Hiding also disables the permission block, as
// an empty panel has nothing to guard; ShowAESIn enables it again for its own controls.
void cPreampForm::ShowPreamp(bool show)
{
    if (!show)
        ReleaseIfInside(mPreampPanel);
    SetPanelTitle(mPreampPanel, show ? PreampFormDetail::Own("Socket Preamp") : QString());
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mPhantomSwitch, mGainBox, mPadSwitch, mSceneSafeSwitch, mSceneSafeCaption})
        widget->setVisible(show);
    for (QWidget* caption : mPreampCaptions)
        caption->setVisible(show);
    mPreampHighlight->SetIgnoreVisibilityChanges(!show);
    mPreampBlock->SetEnabled(show);
}

// With false it hides only the SRC bypass and its caption. Title, scene safe switch and block are
// shared with ShowPreamp and are left alone, so ShowPreamp(false) has to run before
// ShowAESIn(true), as UpdatePreampPanel does.
void cPreampForm::ShowAESIn(bool show)
{
    if (show)
        SetPanelTitle(mPreampPanel, PreampFormDetail::Own("Socket Preamp"));
    mSRCBypassSwitch->setVisible(show);
    mSRCBypassCaption->setVisible(show);
    cSocket* socket = GetSocket();
    // The scene safe switch is offered beside the SRC bypass only if the socket could have a
    // preamp, or if it is an input for which IsDravexSocket holds.
    const bool safe = show && socket && (socket->CouldHavePreamp() || (socket->IsInput() && socket->IsDravexSocket()));
    if (show)
    {
        mSceneSafeSwitch->setVisible(safe);
        mSceneSafeCaption->setVisible(safe);
        mPreampBlock->SetEnabled(true);
    }
}

void cPreampForm::ShowPreampOptions(bool show)
{
    SetPanelTitle(mPreampOptionPanel, show ? PreampFormDetail::Own("Preamp Option") : QString());
    mPreampOnSurfaceButton->setVisible(show);
}

void cPreampForm::ShowStereoImage(bool show)
{
    SetPanelTitle(mStereoImagePanel, show ? PreampFormDetail::Common("Stereo Image", "Processing control") : QString());
    mStereoImageMode->setVisible(show);
    mModeCaption->setVisible(show);
    const int mode = mStereoImageMode->CurrentIndex();
    // The width has no place in modes 4 to 6, that is "Mono", "L / L" and "R / R". Mode 4 hides
    // the box even on a stereo channel, mode 7 ("M / S") shows it.
    const bool width = show && !(mode >= 4 && mode <= 6);
    mWidthBox->setVisible(width);
    mWidthCaption->setVisible(width);
    if (!width)
        ReleaseIfInside(mStereoImagePanel);
    mStereoImageBlock->SetEnabled(show);
}

// Applies the same rule as ShowStereoImage when the mode changes by itself. The channel has to be
// checked again here, or a new mode value would bring up the width box on a mono channel whose
// panel is meant to be empty.
void cPreampForm::StereoImageModeChanged(int index)
{
    const bool width =
        !(index >= 4 && index <= 6) && mChannel && mChannel->IsStereo() && PreampFormDetail::IsInput(mChannel);
    mWidthBox->setVisible(width);
    mWidthCaption->setVisible(width);
    if (!width)
        ReleaseIfInside(mStereoImagePanel);
}

// Shows exactly one of the two model panels: the skinned one for an input channel with the valve
// model, the empty one otherwise. It reads the watcher's present type, so it can be called at any
// time and not just from the signal.
void cPreampForm::PreampModelModeChanged()
{
    const bool valve = PreampFormDetail::IsInput(mChannel) && mModelWatcher->GetPreampModelType() == cValveModel;
    if (!valve)
        ReleaseIfInside(mSkinnedPanel);
    mSkinnedPanel->setVisible(valve);
    mEmptyModelPanel->setVisible(!valve);
}

void cPreampForm::PreampModelInStateChanged(UBYTE state)
{
    mModelInLED->SetLED(state != 0);
}

// The button appears on an input channel if the mode is active and the virtual source is a socket
// within the range; without a range every socket index passes. In contrast to GetSocket it does
// not ask for virtualInputActive, so the button is also there while the channel still uses its
// normal source.
void cPreampForm::VirtualSoundCheckModeChanged()
{
    bool show = false;
    if (PreampFormDetail::IsInput(mChannel) &&
        mVirtualSoundCheckModeDriver->GetIntegerValue() == cVirtualSoundCheckActive)
    {
        cAudioSendPoint* virtualSource = mChannel->GetVirtualInputSource();
        auto* socket = virtualSource && virtualSource->GetParentType() == AUDIO_POINT_PARENT_SOCKET
                           ? dynamic_cast<cSocket*>(virtualSource->GetParent())
                           : nullptr;
        show = socket && (!mRange || mRange->inRange(socket->GetSocketIndex()));
    }
    // Makes room for the button at y = 80: a list 35 high ends at 75 when placed at 40, but at 95
    // when placed at 60. The form is already scaled by now, hence Cut; at a factor of 1.5 the list
    // goes to 60 or 90 pixels.
    const int y = PreampFormDetail::Cut(show ? 40 : 60);
    for (cListSelectionWidget* list : {mSourceMono, mSourceStereo})
        list->move(PreampFormDetail::Cut(10), y);
    mVirtualSoundCheckButton->setVisible(show);
    UpdatePreampPanel();
}

// A non-zero option puts the questions in front of the controls. The rotary has to let go of the
// gain box as well, because eventFilter lets presses through while the box is attached, and the
// question would never be asked.
void cPreampForm::PreampOptionChanged(UBYTE option)
{
    mPreampOption = option;
    InstallOptionFilter(option != 0);
    if (option != 0)
        if (cExternalControllerManager* manager = PreampFormDetail::Controller(mServices))
            manager->DisconnectThisWidget(mGainBox);
}

// May be called repeatedly with the same value: Qt does not run a filter twice that was installed
// twice, and it ignores the removal of one that is not there.
void cPreampForm::InstallOptionFilter(bool install)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{mPhantomSwitch, mPadSwitch, mGainBox})
    {
        if (install)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
    // With the filter in place the press never reaches the switch, and the popup does the job of
    // the long press.
    mPhantomSwitch->SetPressAndHoldMode(!install);
}

// Sees events of the three controls only while InstallOptionFilter has it installed. Returning
// true swallows the event, returning false lets the control have it. A double click is treated as
// a press because Qt sends it in place of the second press; otherwise two quick clicks would get
// past the question.
bool cPreampForm::eventFilter(QObject* watched, QEvent* event)
{
    using namespace PreampFormDetail;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    {
        mPressedWidget = nullptr;
        if (watched == mPhantomSwitch || watched == mPadSwitch)
        {
            auto* pressed = static_cast<cSwitchWidget*>(watched);
            const QString turn = pressed->GetIsOn() ? Own("off", "%1:'on'/'off'") : Own("on", "%1:'on'/'off'");
            // The new state is fixed at the press, together with the wording of the question. A
            // switch that is on asks "Turn 48V off?" and stores 0, and ActionPopupResult then sets
            // just that state, even if the switch has changed in the meantime.
            mPendingState = pressed->GetIsOn() ? 0 : 1;
            if (pressed == mPhantomSwitch)
                DisplayBlockedPopup(pressed, QStringLiteral("48V"), Own("Turn 48V %1?", "%1:'on'/'off'").arg(turn));
            else
                DisplayBlockedPopup(pressed, QStringLiteral("Pad"), Own("Turn Pad %1?", "%1:'on'/'off'").arg(turn));
            return true;
        }
        if (watched == mGainBox)
        {
            cExternalControllerManager* manager = Controller(mServices);
            // The gain may be touched after a "yes", or while the rotary already holds the box;
            // then the press goes through without another question.
            if (mGainEditAllowed || (manager && manager->GetAttachedWidget() == mGainBox))
                return false;
            DisplayBlockedPopup(mGainBox, QStringLiteral("Gain"), Own("Modify Preamp Gain?"));
            return true;
        }
        return cFormBase::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonRelease && watched == mGainBox)
    {
        // Without consent the release is swallowed like the press before it. With consent it
        // passes and uses the consent up: one "yes" covers one press and its release.
        if (!mGainEditAllowed)
            return true;
        mGainEditAllowed = false;
        return false;
    }
    return cFormBase::eventFilter(watched, event);
}

// Remembers which control was pressed, since the answer arrives later in ActionPopupResult. A
// popup still open from an earlier press is replaced, so there is one question at a time. It goes
// through deleteLater because it may still be handling an event.
void cPreampForm::DisplayBlockedPopup(QWidget* pressed, const QString& title, const QString& text)
{
    using namespace PreampFormDetail;
    mPressedWidget = pressed;
    if (mBlockedPopup)
        mBlockedPopup->deleteLater();
    mBlockedPopup = new cPopupMessage(this, Own("Warning: Preamp %1").arg(title),
                                      Own("Preamp on Surface is disabled.\n%1").arg(text), PM_YES_NO, QUESTION_ICON,
                                      true, true, this, false);
    mBlockedPopup->Display();
}

// Answers from any popup other than the current one are ignored. The member is cleared before
// Close, so a further result caused by closing fails the first test and is not acted on twice. The
// popup itself remains valid to the end, as deleteLater only takes effect back in the event loop.
void cPreampForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == nullptr || popup != mBlockedPopup)
        return;
    mBlockedPopup.clear();
    if (popup->IsDisplaying())
        popup->Close();
    popup->deleteLater();
    QWidget* pressed = mPressedWidget;
    mPressedWidget = nullptr;
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    // For the gain a "yes" changes no value; it only lets the next press on the box through. The
    // two switches are set straight away to the state stored at the press.
    if (pressed == mGainBox)
        mGainEditAllowed = true;
    else if (pressed == mPhantomSwitch || pressed == mPadSwitch)
        static_cast<cSwitchWidget*>(pressed)->SetState(mPendingState);
}

void cPreampForm::AboutToHideForm()
{
    // Consent that was given but not used ends when the page is left, so the question comes again
    // on return.
    mGainEditAllowed = false;
    cFormBase::AboutToHideForm();
}
