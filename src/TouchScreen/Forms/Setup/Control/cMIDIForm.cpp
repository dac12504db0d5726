/*
 * Builds the MIDI tab and carries a channel number between its box, its two buttons and the
 * engine. An edit in the box comes back to this object as a message and is held as the pending
 * channel; Apply copies it to the applied channel and sends that on, while Cancel copies the
 * applied one back and sends it to the box. A value from the engine overwrites both. IsDirty
 * follows the difference between the two and enables the buttons. The transport buttons bypass
 * this path: their drivers link straight to the mediator, play and pause by way of two hidden
 * switches.
 */
#include "TouchScreen/Forms/Setup/Control/cMIDIForm.h"

#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace MIDIFormDetail
{
constexpr char cChannelBoxName[] = "MIDI Form Channel TextField";
// Covers the three P_ constants from PARAMETER_BASE to PARAMETER_BASE + 2. A further parameter
// needs this raised with it.
constexpr int cParameters = 3;
// One row per transport button that has its own driver. The row's index also picks the button in
// mTransport and the driver in mTransportDrivers, so the three must keep the same order.
struct sTransport
{
    const char* mName;
    const char* mStyle;
    const char* mDriver;
    UWORD mMediatorParameter;
};
// Backward, stop, forward, record.
const sTransport cTransports[4] = {
    {"mScrubBackwardButton", "TRANSPORT_SCRUB_BACKWARD_BUTTON", "MIDI Transport Backward Switch",
     MIDIMMCMediatorProtocol::P_REWIND},
    {"mStopButton", "TRANSPORT_STOP_BUTTON", "MIDI Stop Switch", MIDIMMCMediatorProtocol::P_STOP},
    {"mScrubForwardButton", "TRANSPORT_SCRUB_FORWARD_BUTTON", "MIDI Transport Forward Switch",
     MIDIMMCMediatorProtocol::P_FAST_FORWARD},
    {"mRecordButton", "TRANSPORT_RECORD_BUTTON", "MIDI Record Switch", MIDIMMCMediatorProtocol::P_RECORD_STROBE},
};
constexpr char cPlayDriver[] = "MIDI Play Switch";
constexpr char cPauseDriver[] = "MIDI Pause Switch";
} // namespace MIDIFormDetail

using namespace MIDIFormDetail;

// The order matters: CreateUI makes the widgets and drivers at nominal sizes, the scaling then
// needs the children to exist, and CreateAssignments links the drivers CreateUI made.
cMIDIForm::cMIDIForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , cNetObject(cObjectName, cParameters, false, false)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("MIDIForm"));
    mHelpKey = QStringLiteral("MIDI");
    resize(780, 500);
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateAssignments();
}

cMIDIForm::~cMIDIForm()
{
    // The pump must not deliver to the object while it goes.
    cSyscallPollLocker lock;
    // Done here and not left to the base class: once this destructor has ended, a delivered
    // message would no longer reach this class's EntrypointMessage.
    Unregister();
}

void cMIDIForm::CreateUI()
{
    using ConfigFormParts::Common;
    auto* layout = new QVBoxLayout(this);
    mControlsPanel = new cStyledPanel(this);
    mControlsPanel->setObjectName(QStringLiteral("mMIDIControlsPanel"));
    mControlsPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mControlsPanel->SetFont(ConfigFormParts::LabelFont(mServices.GetStyles()), false);
    mControlsPanel->SetTitle(tr("MIDI Controls"), ConfigFormParts::PanelTitleHeight(), Qt::Horizontal,
                             Qt::AlignHCenter);
    mChannelPanel = new cStyledPanel(this);
    mChannelPanel->setObjectName(QStringLiteral("mMIDIChannelPanel"));
    mChannelPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    layout->addWidget(mControlsPanel);
    layout->addWidget(mChannelPanel);

    auto* transport = new QHBoxLayout(mControlsPanel);
    // Clear of the panel's title bar.
    transport->setContentsMargins(0, ConfigFormParts::PanelTitleHeight(), 0, 0);
    transport->addStretch();
    // The shared recipe for the five visible transport buttons. The sizes are nominal and are
    // scaled with the form's children afterwards.
    const auto button = [this](const char* name, const char* style) {
        auto* made = new cSwitchWidget(mControlsPanel);
        made->setObjectName(QLatin1String(name));
        made->SetStyle(QLatin1String(style), false);
        made->SetMomentary(true);
        made->setFixedSize(58, 44);
        return made;
    };
    // Held from here to the end of the function, so it covers the making of every driver below.
    cSyscallPollLocker lock;
    for (int i = 0; i < 4; ++i)
    {
        mTransport[size_t(i)] = button(cTransports[i].mName, cTransports[i].mStyle);
        mTransportDrivers[size_t(i)] = new cSwitchControlDriverWrapper(mTransport[size_t(i)], cTransports[i].mDriver);
    }
    mPlayPauseButton = button("mPlayPauseButton", "TRANSPORT_PLAY_BUTTON");
    // This button has no driver of its own: a press goes to the slot, which sets the two hidden
    // carriers, and their drivers are what is linked.
    connect(mPlayPauseButton, &cSwitchWidget::Pressed, this, &cMIDIForm::PlayPauseButtonPressed);
    // The play and pause states linked to the engine, held by switches that
    // are never shown.
    mPlayCarrier = new cSwitchWidget(this);
    mPlayCarrier->hide();
    mPlayDriver = new cSwitchControlDriverWrapper(mPlayCarrier, cPlayDriver);
    mPauseCarrier = new cSwitchWidget(this);
    mPauseCarrier->hide();
    mPauseDriver = new cSwitchControlDriverWrapper(mPauseCarrier, cPauseDriver);
    // The order on screen differs from the table's: indexes 0, 2, 1 give backward, forward, stop,
    // then play/pause, and after a gap index 3, record.
    for (QWidget* widget : {mTransport[0], mTransport[2], mTransport[1], mPlayPauseButton})
        transport->addWidget(widget);
    transport->addSpacing(30);
    transport->addWidget(mTransport[3]);
    transport->addStretch();

    auto* channel = new QVBoxLayout(mChannelPanel);
    mChannelBox = new cValueWidget(nullptr);
    mChannelBox->Init(ConfigFormParts::ValueFont(mServices.GetStyles()), cValueWidgetBase::PLAIN_BOX);
    // 80 x 40, scaled with the form's children below (rounded).
    mChannelBox->setFixedSize(80, 40);
    cExternalControllerManager* controllers = mServices.GetControllers();
    mChannelDriver = new cUserControlDataRepresenter(mChannelBox, cChannelBoxName,
                                                     cProjectUIUtility::GetMIDIChannelRepresentedData(), controllers,
                                                     cUserControl::DELTA, false, nullptr);
    mChannelTextField = new cLabeledComponent(mChannelPanel);
    mChannelTextField->setObjectName(QStringLiteral("mMIDIChannelTextField"));
    mChannelTextField->setMinimumSize(100, 90);
    mChannelTextField->Init(tr("MIDI Channel"), ConfigFormParts::LabelFont(mServices.GetStyles()), mChannelBox, 10,
                            LABEL_ABOVE);
    channel->addWidget(mChannelTextField, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout();
    // The label arrives untranslated and is looked up by Common; QT_TRANSLATE_NOOP at the calls
    // merely marks the text for the translation tools.
    const auto action = [this](const char* name, const char* style, const char* label) {
        auto* made = new cSwitchWidget(mChannelPanel);
        made->setObjectName(QLatin1String(name));
        SetSwitchWidgetStyleAndFonts(made, QLatin1String(style));
        made->SetLabelText(ConfigFormParts::Common(label, "Button label"));
        made->setFixedSize(80, 30);
        return made;
    };
    mApplyButton = action("mApplyButton", "MOMENTARY_GREEN", QT_TRANSLATE_NOOP("cUICommonTr", "Apply"));
    mCancelButton = action("mCancelButton", "MOMENTARY_RED", QT_TRANSLATE_NOOP("cUICommonTr", "Cancel"));
    buttons->addStretch();
    buttons->addWidget(mApplyButton);
    buttons->addWidget(mCancelButton);
    buttons->addStretch();
    channel->addLayout(buttons);
    channel->addStretch();
    connect(mApplyButton, &cSwitchWidget::Released, this, &cMIDIForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cMIDIForm::CancelPressed);
    connect(this, &cMIDIForm::IsDirty, mApplyButton, &QWidget::setEnabled);
    connect(this, &cMIDIForm::IsDirty, mCancelButton, &QWidget::setEnabled);
    // Emitted after the two connections, so both buttons start disabled. The applied and pending
    // channels are both 0 at this point.
    Q_EMIT IsDirty(false);
    // The permission guards go over the channel field, Apply and Cancel one by one; the transport
    // buttons get none here.
    for (QWidget* guarded : {static_cast<QWidget*>(mChannelTextField), static_cast<QWidget*>(mApplyButton),
                             static_cast<QWidget*>(mCancelButton)})
        new cPermissionBlockingWidget(guarded, this, eUserPermissionControlSetup);
}

// Links the form's object and its drivers to the engine. CreateUI must have run, since the drivers
// are used without a check.
void cMIDIForm::CreateAssignments()
{
    const std::string prefix = mServices.GetEnginePrefix().toStdString();
    const std::string manager = UnitObjectName::Join(prefix, MIDIManagerProtocol::cName);
    const std::string mediator = UnitObjectName::Join(prefix, MIDIMMCMediatorProtocol::cName);
    // If either name is refused nothing is linked at all, so the form never ends up with one half
    // of its links.
    if (manager.empty() || mediator.empty())
    {
        KV_ERR("MIDI form not linked: the engine's name is refused");
        return;
    }
    cSyscallPollLocker lock;
    // The manager's channel is tied to the applied channel, not to the pending one, so an
    // unfinished edit does not travel over this link.
    ParameterLink::Make({{ParameterLink::AtMethod(manager, MIDIManagerProtocol::P_CHANNEL),
                          ParameterLink::AtMethod(cObjectName, P_APPLIED_CHANNEL), true, ParameterLink::cSync}},
                        ParameterLink::cLink);
    ParameterLink::Make(
        {{ParameterLink::AtMethod(cObjectName, P_OFF_NODE),
          ParameterLink::AtMethod(manager, MIDIManagerProtocol::P_OFF_NODE), false, ParameterLink::cNoSync}},
        ParameterLink::cLink);
    // The box is linked to this form's own object instead of the engine. That is what holds an
    // edit back until Apply.
    mChannelDriver->Link(ParameterLink::AtMethod(cObjectName, P_PENDING_CHANNEL), 0, true);
    for (int i = 0; i < 4; ++i)
        mTransportDrivers[size_t(i)]->Link(ParameterLink::AtMethod(mediator, cTransports[i].mMediatorParameter), 0, 0);
    mPlayDriver->Link(ParameterLink::AtMethod(mediator, MIDIMMCMediatorProtocol::P_PLAY), 0, 0);
    mPauseDriver->Link(ParameterLink::AtMethod(mediator, MIDIMMCMediatorProtocol::P_PAUSE), 0, 0);
}

// Sends one of the two channels to the objects linked to that parameter. It fills the shared
// mOutMessage, so the caller must hold the dispatch lock, as ApplyPressed and CancelPressed do.
void cMIDIForm::Inform(UWORD parameter)
{
    mOutMessage.mConnectionId = 0xFFFF;
    mOutMessage.mDestination = 0xFFFF;
    mOutMessage.mMethod = parameter;
    if (parameter == P_PENDING_CHANNEL)
    {
        // The pending channel travels as a word and the applied one as a byte. The readers below
        // expect just these widths: Word for the box, Byte for the engine.
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mPendingChannel);
    }
    else
    {
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, mAppliedChannel);
    }
    InformOtherObjects(mOutMessage);
}

// Messages delivered to the form's object arrive here. The form's own three methods are handled,
// and whatever else comes goes on to the base class.
void cMIDIForm::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_PENDING_CHANNEL:
        NewCCMidiChannelNumber(message);
        break;
    case P_APPLIED_CHANNEL:
        NewMidiChannelNumber(message);
        break;
    case P_OFF_NODE:
        KV_ERR("M_MIDI_FORM_OFF_NODE_MESSAGE not implemented");
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// Takes an edit from the box. It changes the pending channel alone; the engine hears nothing until
// Apply.
void cMIDIForm::NewCCMidiChannelNumber(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UWORD value = reader.Word();
    // A message that is not exactly one word is dropped before its value is used.
    if (!reader.Complete("MIDI form channel box"))
        return;
    const UBYTE channel = UBYTE(value & 0xFF);
    // Valid numbers are 0 to 11: blocks of five within sixteen channels can start at 1 to 12, so 0
    // stands for "1 to 5" and 11 for "12 to 16".
    if (channel >= cChannels)
    {
        KV_ERR("MIDI channel %d out of range", int(channel));
        return;
    }
    mPendingChannel = channel;
    // With 2 applied, an edit to 5 enables the buttons and an edit back to 2 disables them. When
    // this runs on the pump thread, Qt queues the setEnabled calls to the GUI thread.
    Q_EMIT IsDirty(mPendingChannel != mAppliedChannel);
}

// A channel the engine reports replaces any edit in progress.
void cMIDIForm::NewMidiChannelNumber(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE channel = reader.Byte();
    if (!reader.Complete("MIDI channel"))
        return;
    // Both are set together, so nothing is left to apply; the Inform that follows brings the box
    // to the same number.
    mAppliedChannel = mPendingChannel = channel;
    Inform(P_PENDING_CHANNEL);
    Q_EMIT IsDirty(false);
}

// Answers a new link to the pending channel with its present value, so that the box starts with
// the right number. Other parameters are left to the base class.
void cMIDIForm::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_PENDING_CHANNEL)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Addressed to the one new object, unlike Inform, which sends to the linked ones. The value is
    // a word here too.
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(0, mPendingChannel);
    SyscallSendMessage(mOutMessage);
}

void cMIDIForm::ApplyPressed()
{
    {
        // Keeps the pump from changing either channel, or reusing mOutMessage, between the copy
        // and the send. The block ends before the signal, so its slots run without this lock.
        cSyscallPollLocker lock;
        mAppliedChannel = mPendingChannel;
        Inform(P_APPLIED_CHANNEL);
    }
    Q_EMIT IsDirty(false);
}

// The reverse of ApplyPressed: the applied channel replaces the edit and goes to the box, and the
// engine is sent nothing.
void cMIDIForm::CancelPressed()
{
    {
        cSyscallPollLocker lock;
        mPendingChannel = mAppliedChannel;
        Inform(P_PENDING_CHANNEL);
    }
    Q_EMIT IsDirty(false);
}

// Turns one button into two opposite states. The first press gives pause 0 and play 1, the second
// pause 1 and play 0. mPlaying holds which of them comes next.
void cMIDIForm::PlayPauseButtonPressed()
{
    if (!mPlaying)
    {
        mPauseCarrier->SetState(0);
        mPlayCarrier->SetState(1);
    }
    else
    {
        mPauseCarrier->SetState(1);
        mPlayCarrier->SetState(0);
    }
    mPlaying = !mPlaying;
}
