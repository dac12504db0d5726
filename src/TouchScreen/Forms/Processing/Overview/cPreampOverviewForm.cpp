/*
 * Shows the selected channel's preamp read-only: source text, 48V, gain, polarity, trim and a
 * model logo. Init builds the widgets and drivers, links the drivers once to the surface's channel
 * selector and mapper, then takes the current channel. Parameter values arrive through those
 * links, while source, socket and virtual-input state are read from mChannel, which ChangeChannel
 * sets. Shown holds the rule for whether the gain box or the virtual sound-check notice appears,
 * and the same state decides whether the gain highlights follow their managers.
 */
#include "TouchScreen/Forms/Processing/Overview/cPreampOverviewForm.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace PreampOverviewFormDetail
{
// The style constants are entries in the touch-screen font table and are looked up through
// Style().
constexpr int cSourceStyle = 14;
constexpr int cNoticeStyle = 13;
constexpr int cCaptionStyle = 14;
constexpr int cValueStyle = 25;
constexpr int c48VStyle = 44;
constexpr int cPolarityStyle = 46;
// Gain +5 to +60 dB, trim -24 to +24 dB (offset words).
constexpr UWORD cGainLower = 0x8500;
// An offset word has 0 dB at 0x8000 and 256 steps per dB, so 0xBC00 is (0xBC00 - 0x8000) / 256 =
// 60 dB.
constexpr UWORD cGainUpper = 0xBC00;
// The trim words lie below and above 0x8000: 0x6800 is 0x1800 = 6144 steps under it, and 6144 /
// 256 gives -24 dB.
constexpr UWORD cTrimLower = 0x6800;
constexpr UWORD cTrimUpper = 0x9800;
// The pad shows the gain 20 dB lower (1/256 dB).
constexpr double cPadOffExponent = 0;
// -5120 / 256 = -20 dB, added to the shown value only; the gain word itself is not changed.
constexpr double cPadOnExponent = -5120;
constexpr int cDualStageValveMode = 1;
// This mode alone does not bring up the notice: Shown also requires the channel's virtual input to
// be active.
constexpr int cVirtualSoundCheckPlaying = 2;
// The gain and trim areas' highlights, at the input variant's column (a
// mix's sit 100 further right).
const QRect cGainArea(20, 105, 79, 52);
const QRect cTrimArea(20, 197, 79, 52);
// Added to the x of both areas in PlaceHighlights, so the gain area starts at 20 on an input and
// at 120 on a mix.
constexpr int cMixShift = 100;

const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

QString Tr(const char* source, const char* comment)
{
    return QCoreApplication::translate("cPreampOverviewForm", source, comment);
}

// Makes a lamp-like switch: it has no text when off and onText when on, and it passes touches on
// so that it cannot be operated here.
cSwitchWidget* Indicator(const iUIStyles& styles, QWidget* parent, const char* name, int style, const QString& onText)
{
    auto* indicator = new cSwitchWidget(parent);
    indicator->setObjectName(QString::fromLatin1(name));
    SetSwitchWidgetStyleAndFonts(indicator, QStringLiteral("INDICATOR_ONLY"));
    indicator->SetFonts(Style(styles, style), Style(styles, style), Style(styles, style));
    indicator->SetLabelText(QString(), onText);
    OverviewPanels::LetTouchesThrough(indicator);
    return indicator;
}

// Returns the captioned holder, which the caller places and shows or hides as one unit. The inner
// value widget comes back through value, because the driver wrapper and interpreter need it
// directly.
cLabeledComponent* LabeledValue(const iUIStyles& styles, QWidget* parent, const char* name, const QString& caption,
                                cValueWidget** value)
{
    *value =
        new cValueWidget(Style(styles, cValueStyle), QSize(75, 25), cValueWidgetBase::ALWAYS_INACTIVE_BOX, nullptr);
    OverviewPanels::LetTouchesThrough(*value);
    auto* holder = new cLabeledComponent(parent);
    holder->Init(caption, Style(styles, cCaptionStyle), *value, 2, LABEL_ABOVE);
    holder->setObjectName(QString::fromLatin1(name));
    OverviewPanels::LetTouchesThrough(holder);
    return holder;
}

// The dual-stage valve mini logo from the holder's preamp-model pictures;
// none without them.
QPixmap DualStageValveMiniLogo(const iUIImages* pictures)
{
    // Either the picture holder or its model images may be absent; both cases end in a null
    // pixmap, which CreateUI tests for.
    cPreampModelImages* images = pictures != nullptr ? pictures->GetPreampModelImages() : nullptr;
    return images != nullptr ? QPixmap::fromImage(images->GetDualStageValveMiniLogo()) : QPixmap();
}

} // namespace PreampOverviewFormDetail

// Sets only the name and the fixed size; the child widgets and drivers do not exist until Init has
// run. CreateUI reads this size for its panel, so it has to be set first.
cPreampOverviewForm::cPreampOverviewForm(const cTouchScreenServices& services, bool isInput, QWidget* parent)
    : QWidget(parent)
    , mServices(services)
    , mIsInput(isInput)
{
    setObjectName(QStringLiteral("PreampOverviewForm"));
    setFixedSize(isInput ? 120 : 320, 267);
}

cPreampOverviewForm::~cPreampOverviewForm()
{
    // The driver objects leave the registry under the dispatch lock; the
    // wrappers do so themselves when their controls go.
    cSyscallPollLocker lock;
    // These three are created without a Qt parent, so the form has to delete them itself. The pad
    // switcher is made only when the gain wrapper has an interpreter, and delete accepts a null
    // pointer.
    delete mPadSwitcher;
    delete mModelTypeWatcher;
    delete mVirtualSoundCheckMode;
}

// Returns design coordinates until Init sets mScaled, and screen-scaled ones afterwards.
QRect cPreampOverviewForm::GetScaledGeometry(const QRect& rect) const
{
    return mScaled ? cZEMScreenScaling::GetScaledGeometry(rect) : rect;
}

// The order matters: the assignments link drivers that CreateUI makes, and ChangeChannel uses the
// widgets, highlights and mode driver without checking that they exist.
void cPreampOverviewForm::Init(QString prefix, QString title)
{
    CreateUI(prefix, title);
    CreateStaticAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cPreampOverviewForm::ChangeChannel);
        // The signal reports only later changes, so the channel already selected is taken here by
        // hand. It may be null, which ChangeChannel accepts.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    // Set last, so the first placement of the highlights uses design coordinates like the rest of
    // CreateUI's geometry. Placements on later channel changes are scaled.
    mScaled = true;
}

void cPreampOverviewForm::CreateUI(const QString& prefix, const QString& title)
{
    using namespace PreampOverviewFormDetail;
    const int x = Column();
    mPanel = OverviewPanels::MakeTitledPanel(mServices.GetStyles(), this, title, width(), height());

    mSourceDescription = new cTextDisplay(QString(), Style(mServices.GetStyles(), cSourceStyle), mPanel);
    mSourceDescription->setObjectName(QStringLiteral("SourceDescription"));
    mSourceDescription->setGeometry(x, 37, 92, 35);

    m48VSwitch = Indicator(mServices.GetStyles(), mPanel, "48VSwitch", c48VStyle, Tr("48V", "Processing control"));
    m48VSwitch->setGeometry(x, 76, 92, 20);

    mGain = LabeledValue(mServices.GetStyles(), mPanel, "GainValue", Tr("Gain", "Processing control"), &mGainValue);
    mGain->setGeometry(x, 100, 92, 50);

    // The notice has the same top and size as the gain box, and Shown never lets both appear
    // together. It starts hidden until the mode and channel are known.
    mVirtualSoundCheckIndicator =
        new cTextDisplay(QStringLiteral("Virtual\nSoundCheck"), Style(mServices.GetStyles(), cNoticeStyle), mPanel);
    mVirtualSoundCheckIndicator->setObjectName(QStringLiteral("Overview Rozodid AvoviRuved Indicator"));
    mVirtualSoundCheckIndicator->setGeometry(14, 100, 92, 50);
    mVirtualSoundCheckIndicator->hide();

    mPolaritySwitch =
        Indicator(mServices.GetStyles(), mPanel, "PolaritySwitch", cPolarityStyle, Tr("Pol -", "Processing control"));
    mPolaritySwitch->setGeometry(x, 164, 92, 20);

    mTrim = LabeledValue(mServices.GetStyles(), mPanel, "TrimValue", Tr("Trim", "Processing control"), &mTrimValue);
    mTrim->setGeometry(x, 188, 92, 50);

    mModelLogo = new cImageWidget(mPanel);
    mModelLogo->setObjectName(QStringLiteral("ModelLogo"));
    // At the picture's own size where the design gives 26 x 18.
    const QPixmap logo = DualStageValveMiniLogo(mServices.GetImages());
    // Without a picture the logo keeps the design size, so the widget still has a valid geometry.
    const QSize logoSize = logo.isNull() ? QSize(26, 18) : logo.size();
    mModelLogo->SetPixmap(logo, cImageWidget::eScaleMode(1));
    // Both positions centre the 26-wide design size in the form: (120 - 26) / 2 = 47 for an input
    // and (320 - 26) / 2 = 147 otherwise.
    mModelLogo->setGeometry(QRect(QPoint(mIsInput ? 47 : 147, 240), logoSize));
    mModelLogo->setFixedSize(logoSize);
    mModelLogo->hide();

    const QSize icon = OverviewPanels::PreampHighlightIcon();
    // The copy/paste/reset and listen highlights of one control share the same rectangle. They
    // start at the input column, and PlaceHighlights moves them once a channel is known.
    mGainCPRHighlight = OverviewPanels::MakeCPRHighlight(mPanel, CPR_TARGET_PREAMP, cGainArea, icon);
    mGainListenHighlight = OverviewPanels::MakeListenHighlight(mPanel, eMonitorSourcePreamp, cGainArea, icon);
    mTrimCPRHighlight = OverviewPanels::MakeCPRHighlight(mPanel, CPR_TARGET_TRIM, cTrimArea, icon);
    mTrimListenHighlight = OverviewPanels::MakeListenHighlight(mPanel, eMonitorSourceTrim, cTrimArea, icon);

    mGainFormat = new cKVCCFormat(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES, false);
    // The form becomes the parent because the constructor was given none; Qt then deletes the
    // format together with the form.
    mGainFormat->setParent(this);
    mTrimFormat = new cKVCCFormat(cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    mTrimFormat->setParent(this);

    // Held until the function returns, so all the drivers below are created and connected under
    // the dispatch lock.
    cSyscallPollLocker lock;
    m48VWrapper =
        new cSwitchControlDriverWrapper(m48VSwitch, OverviewPanels::DriverName(prefix, "Preamp 48V Switch").c_str());
    mGainWrapper = new cUserControlDriverWrapper(
        mGainFormat, mGainValue, OverviewPanels::DriverName(prefix, "Preamp Gain Textfield").c_str(), cGainLower,
        cGainUpper, false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    // Without an interpreter there is no pad switcher either, so CreateStaticAssignments checks
    // that pointer before linking it.
    if (cKVCCValueInterpreterQObject* interpreter = mGainWrapper->GetValueInterpreter())
    {
        mGainValue->ConnectToValueInterpreter(interpreter);
        // Works on the same interpreter as the gain value, so a pad change alters the reading
        // without a new gain word: 40 dB reads as 20 dB with the pad on.
        mPadSwitcher =
            new cKVCCExponentSwitcher(OverviewPanels::DriverName(prefix, "Preamp Pad Exponent Switcher").c_str(),
                                      interpreter, cPadOffExponent, cPadOnExponent, nullptr);
    }
    mVirtualSoundCheckMode = new cQtSignalSlotSwitchDriver(
        OverviewPanels::DriverName(prefix, "Preamp Rozodid AvoviRuved Mode").c_str(), 50, true);
    mPolarityWrapper = new cSwitchControlDriverWrapper(
        mPolaritySwitch, OverviewPanels::DriverName(prefix, "Preamp Polarity Switch").c_str());
    mTrimWrapper = new cUserControlDriverWrapper(
        mTrimFormat, mTrimValue, OverviewPanels::DriverName(prefix, "Preamp Trim Textfield").c_str(), cTrimLower,
        cTrimUpper, false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    if (cKVCCValueInterpreterQObject* interpreter = mTrimWrapper->GetValueInterpreter())
        mTrimValue->ConnectToValueInterpreter(interpreter);
    mModelTypeWatcher =
        new cPreampModelTypeWatcher(OverviewPanels::DriverName(prefix, "Preamp Model Type").c_str(), nullptr);

    // Queued, so the slot runs from the form's own event loop and not inside the driver's
    // notification, which may come on another thread. The slots touch widgets and must stay on the
    // GUI thread.
    connect(mModelTypeWatcher, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cPreampOverviewForm::PreampModelModeChanged, Qt::QueuedConnection);
    connect(mVirtualSoundCheckMode, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cPreampOverviewForm::VirtualSoundCheckModeChanged, Qt::QueuedConnection);
}

// Links go to the selector's methods and not to a particular channel, so they are made once and
// ChangeChannel leaves them alone.
void cPreampOverviewForm::CreateStaticAssignments()
{
    using namespace ChannelSelectorProtocol;
    const std::string selector = OverviewPanels::SelectorName(this);
    const std::string mapper = OverviewPanels::EngineObjectName(this, ChannelMapperProtocol::cName);
    cSyscallPollLocker lock;
    // A refused surface prefix names no selector: nothing to link to it.
    if (!selector.empty())
    {
        mTrimWrapper->Link(ParameterLink::AtMethod(selector, P_TRIM), 0, true);
        mGainWrapper->Link(ParameterLink::AtMethod(selector, P_PREAMP_GAIN), 0, true);
        if (mPadSwitcher != nullptr)
            mPadSwitcher->Link(ParameterLink::AtMethod(selector, P_PAD), 0);
        mPolarityWrapper->Link(ParameterLink::AtMethod(selector, P_POLARITY), 0, 1);
        m48VWrapper->Link(ParameterLink::AtMethod(selector, P_PHANTOM), 0, 1);
        mModelTypeWatcher->Link(ParameterLink::AtMethod(selector, P_FIRST_PREAMP_MODEL), 0, 1);
    }
    // Tested separately from the selector, because the sound-check mode comes from the channel
    // mapper and can be linked without the other parameters.
    if (!mapper.empty())
        mVirtualSoundCheckMode->Link(ParameterLink::AtMethod(mapper, ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE),
                                     0, 1);
}

void cPreampOverviewForm::ChangeChannel(cChannel* channel)
{
    // Drops every connection from the previous channel to this form, so choosing the same channel
    // again does not make its slots run twice.
    if (mChannel != nullptr)
        disconnect(mChannel, nullptr, this, nullptr);
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return;
    // Has to be set before the updates below, since they read mChannel and not the argument.
    mChannel = channel;
    connect(channel, &cChannel::ChannelStartReceivePointUpdated, this, &cPreampOverviewForm::ReceivePointUpdated);
    connect(channel, &cChannel::HasPreampChanged, this, &cPreampOverviewForm::HasPreampChanged);
    // Uses the same slot as the mode driver, because the notice depends on both the mode and this
    // flag.
    connect(channel, &cChannel::virtualInputActiveChanged, this, &cPreampOverviewForm::VirtualSoundCheckModeChanged);
    // A channel that goes first takes its connections with it.
    connect(channel, &QObject::destroyed, this, [this, channel] {
        if (mChannel == channel)
            mChannel = nullptr;
    });
    UpdatePreamp();
    PlaceHighlights();
    PreampModelModeChanged();
    VirtualSoundCheckModeChanged();
}

// Needs a non-null mChannel; ChangeChannel calls it just after setting one.
void cPreampOverviewForm::PlaceHighlights()
{
    using namespace PreampOverviewFormDetail;
    const int shift = mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX ? cMixShift : 0;
    mGainCPRHighlight->setGeometry(GetScaledGeometry(cGainArea.translated(shift, 0)));
    mGainListenHighlight->setGeometry(GetScaledGeometry(cGainArea.translated(shift, 0)));
    mTrimCPRHighlight->setGeometry(GetScaledGeometry(cTrimArea.translated(shift, 0)));
    mTrimListenHighlight->setGeometry(GetScaledGeometry(cTrimArea.translated(shift, 0)));
}

// While virtual sound-check plays the gain box is not shown: its area's
// highlights are hidden and leave their managers' showing alone. Once it
// stops they follow their managers again, at once if a copy, paste or reset
// or the listen key waits.
void cPreampOverviewForm::FollowVirtualSoundCheck(bool active)
{
    if (active)
    {
        mGainCPRHighlight->hide();
        mGainListenHighlight->hide();
        mGainCPRHighlight->SetIgnoreVisibilityChanges(true);
        mGainListenHighlight->SetIgnoreVisibilityChanges(true);
        return;
    }
    // This path also runs on channel and mode changes that find sound-check already inactive, so
    // it must stay harmless when repeated. Ignoring ends before the waiting states are passed on
    // below.
    mGainCPRHighlight->SetIgnoreVisibilityChanges(false);
    mGainListenHighlight->SetIgnoreVisibilityChanges(false);
    const iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager();
    if (copyPaste != nullptr && copyPaste->GetPendingTask() != NO_TASK)
        mGainCPRHighlight->SetVisible(true, copyPaste->GetPendingTask());
    const iUIListenManager* listen = mServices.GetListenManager();
    if (listen != nullptr && listen->GetListenSwitchState())
        mGainListenHighlight->ListenSwitchStatusChanged(true);
}

void cPreampOverviewForm::ReceivePointUpdated(cChannel* channel)
{
    // The signal names its channel; an update for any channel but the shown one is dropped.
    if (channel == mChannel)
        UpdatePreamp();
}

void cPreampOverviewForm::HasPreampChanged()
{
    UpdatePreamp();
}

void cPreampOverviewForm::UpdatePreamp()
{
    if (mChannel == nullptr)
        return;
    if (mChannel->IsFXSend())
        KV_ERR("cPreampOverviewForm:ReceivePointUpdated incorectly asking an FX for GetInputSource");
    const cAudioSendPoint* source = mChannel->GetInputSource();
    const QString own = source != nullptr ? source->GetShortDescription() : QString();
    // The pair is consulted only when the channel is stereo and its own source is really assigned;
    // otherwise the text shows this channel's source alone.
    const bool stereoAssigned =
        mChannel->IsStereo() && source != nullptr && source->GetSource().mSourceType != eAudioSourceNone;
    const cChannel* paired = stereoAssigned ? mChannel->GetPairedChannel() : nullptr;
    const cAudioSendPoint* pairedSource = paired != nullptr ? paired->GetInputSource() : nullptr;
    const QString text =
        SourceText(own, stereoAssigned, pairedSource != nullptr ? pairedSource->GetShortDescription() : QString());
    mSourceDescription->SetText(text);
    UpdateVisibility();
}

// Joins a stereo pair's descriptions by taking only what follows the comma in the second. "Local,
// 1" and "Local, 2" give "Local 1/2": the first loses its comma, and comma + 2 skips the comma and
// the space. If the second has no comma, the first is returned alone.
QString cPreampOverviewForm::SourceText(QString own, bool stereoAssigned, const QString& paired)
{
    own.remove(QLatin1Char(','));
    const int comma = stereoAssigned ? paired.indexOf(QLatin1Char(',')) : -1;
    if (comma < 0)
        return own;
    // The two-argument form of arg fills both places in one pass, so a percent sign in a source
    // name is not taken as a placeholder.
    return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                       "Stereo channel separator - %1:Left channel number, %2:Right channel number")
        .arg(own, paired.mid(comma + 2));
}

// Depends on its arguments alone. With a preamp socket, mode 2 and an active virtual input, the
// notice and 48V show and the gain does not; if the virtual input is inactive, the gain returns.
cPreampOverviewForm::sShown cPreampOverviewForm::Shown(bool socketWithPreamp, int virtualSoundCheckMode,
                                                       bool virtualInputActive)
{
    using namespace PreampOverviewFormDetail;
    sShown shown;
    shown.mNotice = virtualSoundCheckMode == cVirtualSoundCheckPlaying && virtualInputActive;
    shown.m48V = socketWithPreamp;
    shown.mGain = socketWithPreamp && !shown.mNotice;
    return shown;
}

// Passes false for the socket because only mNotice is read, and that does not depend on it.
bool cPreampOverviewForm::IsVirtualSoundCheckActive() const
{
    return mChannel != nullptr && mVirtualSoundCheckMode != nullptr &&
           Shown(false, mVirtualSoundCheckMode->GetIntegerValue(), mChannel->virtualInputActive()).mNotice;
}

void cPreampOverviewForm::UpdateVisibility()
{
    if (mChannel == nullptr)
        return;
    // A source whose parent is not a socket, or no source at all, leaves socket null, which hides
    // 48V and gain. Polarity and trim stay as they are.
    const cAudioSendPoint* source = mChannel->GetInputSource();
    const cSocket* socket = source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET
                                ? dynamic_cast<const cSocket*>(source->GetParent())
                                : nullptr;
    const sShown shown = Shown(socket != nullptr && socket->HasPreamp(), mVirtualSoundCheckMode->GetIntegerValue(),
                               mChannel->virtualInputActive());
    m48VSwitch->setVisible(shown.m48V);
    mGain->setVisible(shown.mGain);
}

void cPreampOverviewForm::VirtualSoundCheckModeChanged()
{
    // Evaluated once so that the notice and the highlights act on the same answer. Without a
    // channel it is false: the notice hides and UpdateVisibility returns early.
    const bool active = IsVirtualSoundCheckActive();
    mVirtualSoundCheckIndicator->setVisible(active);
    UpdateVisibility();
    FollowVirtualSoundCheck(active);
}

void cPreampOverviewForm::PreampModelModeChanged()
{
    using namespace PreampOverviewFormDetail;
    // The channel type is tested as well as the model, so a mix never shows the logo whatever the
    // watcher last reported.
    const bool logo = mChannel != nullptr && mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT &&
                      mModelTypeWatcher->GetPreampModelType() == cDualStageValveMode;
    mModelLogo->setVisible(logo);
}
