/*
 * Keeps the touch screen's view of listening: the monitor source of each PAFL bus, the bus in use
 * and the listen switch. Linked values arrive in EntrypointMessage; a change that concerns the bus
 * in use ends in HighlightSourcePoint, which refreshes the highlights and the notification. A
 * touched highlight goes through SendActiveMonitorSource, which posts a source message to this
 * object itself, so local and remote choices share one path. mStateLock guards the sources and the
 * text and is released before signals are emitted.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Highlights/ListenHighlightBackEnd.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <vector>

// Before C++17, a constexpr static member needs this definition outside the class as soon as its
// address is used.
constexpr char cUIListenManager::cObjectName[];

namespace ListenManagerTables
{
// Indexed by the value of eMonitorSourcePoint, so the order must follow that enumeration: index 5
// is "Gate SCF". A name too many does not compile, while a missing one would leave a null pointer
// at the end.
constexpr const char* cPointNames[NUMBER_OF_MONITOR_SOURCE_POINTS] = {
    "",           "HPF",        "LPF",          "Preamp",       "Trim",         "Gate SCF",
    "Gate",       "Insert Ret", "PEQ",          "GEQ",          "Comp SCF",     "Comp",
    "Pt 1",       "Pt 2",       "Pt 3",         "Pt 4",         "MBC Band 1",   "MBC Band 2",
    "MBC Band 3", "MBC Band 4", "DynEQ Band 1", "DynEQ Band 2", "DynEQ Band 3", "DynEQ Band 4",
};

// The audio channel type of strip types 0 to 16.
constexpr UBYTE cAudioChannelTypes[] = {4, 0, 2, 2, 2, 2, 4, 4, 2, 4, 2, 2, 1, 4, 3, 3, 4};

// Relies on the four FX points having consecutive values.
bool IsFXPoint(int point)
{
    return point >= MONITOR_FX_POINT_1 && point <= MONITOR_FX_POINT_4;
}

// Priorities of the popup proxy: the listen notification and the hint.
constexpr auto cNotificationPriority = cNotificationPopupProxy::POPUP_PRIORITY_CACHED;
// A priority of its own lets the hint be hidden while the listen notification stays.
constexpr auto cHintPriority = cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY;
}

cUIListenManager::cUIListenManager(sServices services, const char* name)
    : cListenSignals(nullptr)
    , cNetObject(name, cNumberOfParameters, false, false)
    , mServices(std::move(services))
{
    // This look goes with each listen notification; the hint uses a default one.
    mLook.mTaskType = eNotificationTaskType(4);
    mLook.mColour = QColor(255, 180, 50, 255);
    mLook.mIconStyle = QStringLiteral("LISTEN_INDICATOR_ICON");
    mLook.mAnimateIcon = true;
    mLook.mPressable = true;
    mPAFLNumber.store(mServices.mPAFLNumber);
    // The rack is taken out of the services first, because SetFXRack disconnects whatever rack it
    // finds there and this one has not been connected yet.
    iListenFXRack* rack = mServices.mFXRack;
    mServices.mFXRack = nullptr;
    SetFXRack(rack);
    // Linking comes last, so that the bus number, the look and the rack are in place before linked
    // values arrive.
    CreateStaticAssignments();
}

// Replaces the rack whose effect names appear in the notification; null detaches it. The rack is
// not owned, and BuildNotificationText calls through the pointer, so pass null before the rack is
// destroyed.
void cUIListenManager::SetFXRack(iListenFXRack* rack)
{
    if (mServices.mFXRack)
        disconnect(mServices.mFXRack, &iListenFXRack::EffectChanged, this, &cUIListenManager::EffectChanged);
    mServices.mFXRack = rack;
    // With a direct connection EffectChanged runs on the thread that emits the signal, which is
    // why it reads the watched unit under the lock.
    if (rack)
        connect(rack, &iListenFXRack::EffectChanged, this, &cUIListenManager::EffectChanged, Qt::DirectConnection);
}

cUIListenManager::~cUIListenManager()
{
    Unregister();
}

void cUIListenManager::CreateStaticAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    namespace BSM = BankSwitcherManagerProtocol;
    namespace SSM = SurfaceSwitchManagerProtocol;
    // The first three names share the surface's prefix, so testing banks below answers for
    // switches and selector as well. The engine's name is tested separately, so either side can be
    // linked without the other.
    const std::string banks = UnitObjectName::Join(mServices.mSurfacePrefix, BSM::cName);
    const std::string switches = UnitObjectName::Join(mServices.mSurfacePrefix, SSM::cName);
    const std::string selector = UnitObjectName::Join(mServices.mSurfacePrefix, ChannelSelectorLiteProtocol::cName);
    const std::string monitor = UnitObjectName::Join(mServices.mEnginePrefix, MonitorManagerProtocol::cName);
    // A refused prefix gives no names: nothing to link.
    if (!banks.empty())
    {
        // The bus number and the sources are linked with cSync, the switch and the cancel key with
        // cNoSync.
        links.push_back({AtMethod(banks, BSM::Method(BSM::P_PAFL_BUS)), AtMethod(GetName(), cPAFLNumberMethod), false,
                         ParameterLink::cSync});
        links.push_back({AtMethod(switches, SSM::Method(SSM::P_LISTEN)), AtMethod(GetName(), cListenSwitchMethod), true,
                         ParameterLink::cNoSync});
        links.push_back({AtMethod(selector, ChannelSelectorProtocol::P_PAFL_CLEAR), AtMethod(GetName(), cCancelMethod),
                         false, ParameterLink::cNoSync});
    }
    if (!monitor.empty())
        for (UBYTE bus = 0; bus < cNumberOfBuses; ++bus)
            links.push_back({AtMethod(monitor, UWORD(MonitorManagerProtocol::cFamilies[0].mBase + bus)),
                             AtMethod(GetName(), UWORD(cSourceMethod + bus)), true, ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

QString cUIListenManager::GetMonitorSourcePointName(eMonitorSourcePoint point)
{
    // The check protects the table access; a value that is no source point gives a null string.
    if (!IsMonitorSourcePoint(point))
        return QString();
    return QString::fromLatin1(ListenManagerTables::cPointNames[point]);
}

eAudioChannelType cUIListenManager::GetAudioChannelType(sChannelStripKey key)
{
    // Compared as a signed int so that a negative type is caught too. The entries are single
    // bytes, so sizeof is their number: types 0 to 16 are looked up, and others give
    // eAudioChannelNone.
    const int type = int(key.mType);
    if (type < 0 || type >= int(sizeof ListenManagerTables::cAudioChannelTypes))
        return eAudioChannelNone;
    return eAudioChannelType(ListenManagerTables::cAudioChannelTypes[type]);
}

cUIListenManager::sSource cUIListenManager::GetSource(UBYTE bus) const
{
    // Returns a copy made under the lock; a bus out of range gives a default source.
    QMutexLocker lock(&mStateLock);
    return bus < cNumberOfBuses ? mSources[bus] : sSource();
}

QString cUIListenManager::GetNotificationText() const
{
    QMutexLocker lock(&mStateLock);
    return mNotificationText;
}

void cUIListenManager::ConnectListenHighlightWidget(cListenHighlightWidget* widget)
{
    connect(this, &cUIListenManager::ListenSwitchStatusChanged, widget,
            &cListenHighlightWidget::ListenSwitchStatusChanged);
    // The highlight reads the selected channel through its form's services.
    connect(this, &cUIListenManager::ChangeChannel, widget,
            [widget](cChannel*) { widget->ChannelChanged(cUIServices::SelectedChannelFor(widget)); });
    connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, widget,
            &cListenHighlightWidget::HighlightIfMatchingSourceAndChannel);
    connect(widget, &cListenHighlightWidget::ChannelMonitorSourcePressed, this,
            &cUIListenManager::ChannelMonitorSourcePointClicked);
    connect(widget, &cListenHighlightWidget::DynamicsMonitorSourcePressed, this,
            &cUIListenManager::DynamicsMonitorSourcePressed);
    connect(widget, &cListenHighlightWidget::Visible, this, &cUIListenManager::HighlightWidgetIsVisible);
    // The signals connected above report only later changes, so the widget is given the present
    // state directly. Copying the source keeps its point, key and number together and leaves the
    // lock free while the widget's code runs.
    sSource current;
    {
        QMutexLocker lock(&mStateLock);
        current = mCurrent;
    }
    widget->HighlightIfMatchingSourceAndChannel(current.mPoint, current.mKey, current.mNumber);
    widget->ListenSwitchStatusChanged(mListenSwitch.load());
}

void cUIListenManager::ConnectListenHighlightBackEnd(cListenHighlightBackEnd* backEnd)
{
    connect(this, &cUIListenManager::ListenSwitchStatusChanged, backEnd,
            &cListenHighlightBackEnd::ListenSwitchStatusChanged);
    // The back end matches without the number, so the lambda drops it. Naming backEnd as the
    // context ends the connection when it is destroyed.
    connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, backEnd,
            [backEnd](eMonitorSourcePoint point, sChannelStripKey key, UBYTE) {
                backEnd->HighlightIfMatchingSourceAndChannel(point, key);
            });
    connect(backEnd, &cListenHighlightBackEnd::MousePressed, this, &cUIListenManager::ChannelMonitorSourcePointClicked);
    sSource current;
    {
        QMutexLocker lock(&mStateLock);
        current = mCurrent;
    }
    backEnd->HighlightIfMatchingSourceAndChannel(current.mPoint, current.mKey);
    backEnd->ListenSwitchStatusChanged(mListenSwitch.load());
}

void cUIListenManager::ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel)
{
    // Touches on a highlight choose a source only while the listen switch is on; without a channel
    // lookup the strip cannot be resolved.
    if (!mListenSwitch.load() || !mServices.mChannels)
        return;
    const sListenChannel channel = mServices.mChannels(Channel);
    if (!channel.mExists)
        return;
    SendActiveMonitorSource(SourcePoint, GetAudioChannelType(Channel), channel.mNumber, channel.mStereo);
}

void cUIListenManager::DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber,
                                                    bool DynamicsStereo)
{
    if (!mListenSwitch.load())
        return;
    // A dynamics source is sent without a channel type, so none is given here.
    SendActiveMonitorSource(SourcePoint, eAudioChannelNone, DynamicsUnitNumber, DynamicsStereo);
}

void cUIListenManager::SendActiveMonitorSource(eMonitorSourcePoint point, eAudioChannelType type, UBYTE number,
                                               bool stereo)
{
    // Read once, so that the range check and the method number below use the same bus even if it
    // changes meanwhile.
    const UBYTE bus = mPAFLNumber.load();
    if (bus >= cNumberOfBuses)
        return;
    if (ListenManagerTables::IsFXPoint(point))
    {
        KV_ERR("Currently unable to handle MONITOR_FX_POINT");
        return;
    }
    // A stereo source names its neighbour as partner: number 4 gives 4 and 5. A mono source is its
    // own partner, which is how BuildNotificationText tells the two apart.
    const UBYTE partner = stereo ? UBYTE(number + 1) : number;
    UBYTE bytes[MonitorManagerProtocol::cLongestSource] = {};
    // A point that is neither a channel nor a dynamics point goes out as a single zero byte,
    // without type and numbers.
    int length = 1;
    if (IsChannelMonitorSourcePoint(point))
    {
        const UBYTE channel[] = {UBYTE(point), UBYTE(type), number, partner};
        std::copy(std::begin(channel), std::end(channel), bytes);
        length = 4;
    }
    else if (IsDynamicsMonitorSourcePoint(point))
    {
        const UBYTE unit[] = {UBYTE(point), number, partner};
        std::copy(std::begin(unit), std::end(unit), bytes);
        length = 3;
    }
    cKVNetMessage message{UWORD(length)};
    message.mConnectionId = 0;
    // The message is addressed to this object itself: the source is stored, shown and passed on
    // only when it arrives in EntrypointMessage, like one sent from elsewhere.
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = UWORD(cSourceMethod + bus);
    message.SetLength(UWORD(length));
    for (int i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(i, bytes[i]);
    SyscallSendMessage(message);
}

void cUIListenManager::SendToListenSwitch(bool on)
{
    cSyscallPollLocker dispatch;
    // Only the subscribers are told. mListenSwitch does not change here but in
    // ListenSwitchStateChanged, when a message with the switch method arrives.
    InformSubscribersUBYTE(cListenSwitchMethod, BoolToUBYTE(on));
}

void cUIListenManager::Reset()
{
    // Ends listening with both the switch and the source. Sending the source does not depend on
    // the switch, so it still goes out after the switch was told to turn off; without a valid bus
    // only the switch is told.
    SendToListenSwitch(false);
    SendActiveMonitorSource(MONITOR_OFF, eAudioChannelNone, 0, false);
}

void cUIListenManager::ListenSwitchStateChanged(bool on)
{
    // Repeated states are dropped, so the signal marks real changes. Switching on is ignored while
    // the bus number names no bus; switching off is accepted regardless.
    if (on == mListenSwitch.load() || (on && mPAFLNumber.load() >= cNumberOfBuses))
        return;
    mListenSwitch.store(on);
    Q_EMIT ListenSwitchStatusChanged(on);
    if (on)
        return;
    if (mServices.mPopups)
        Q_EMIT mServices.mPopups->HideMessageSignal(ListenManagerTables::cHintPriority, false);
    // Clearing the flag lets the hint appear again the next time the switch is turned on.
    mHintShown.store(false);
}

void cUIListenManager::StorePAFLNumber(UBYTE number)
{
    // exchange stores the number and returns the old one in a single step, so an unchanged number
    // causes no refresh. A number outside the buses is stored as well; HighlightSourcePoint then
    // shows a default source.
    if (mPAFLNumber.exchange(number) != number)
        HighlightSourcePoint();
}

void cUIListenManager::HighlightWidgetIsVisible()
{
    // Several widgets may become visible together, and exchange lets only the first one show the
    // hint. The switch is tested first, so a widget appearing while it is off does not use the
    // hint up.
    if (!mListenSwitch.load() || mHintShown.exchange(true))
        return;
    if (mServices.mPopups)
        Q_EMIT mServices.mPopups->ShowMessageSignal(tr("Touch highlighted area to listen..."),
                                                    ListenManagerTables::cHintPriority, sNotificationLookAndFeel());
}

// Shows the current notification again once the popup side is ready, since the source may have
// been stored before. With nothing being listened to there is nothing to repeat.
void cUIListenManager::NotificationPopupManagerReady()
{
    QString text;
    {
        QMutexLocker lock(&mStateLock);
        if (mCurrent.mPoint == MONITOR_OFF)
            return;
        text = mNotificationText;
    }
    ShowNotification(text);
}

void cUIListenManager::ChannelChanged(cChannel* Channel)
{
    Q_EMIT ChangeChannel(Channel);
}

// An effect change matters only if its name is in the notification, that is, if the current source
// is an FX point of this unit. No unit equals -1, the value for not watching.
void cUIListenManager::EffectChanged(UBYTE unit)
{
    {
        QMutexLocker lock(&mStateLock);
        if (mWatchedFXUnit != int(unit))
            return;
    }
    // Outside the block above, because HighlightSourcePoint takes the lock itself.
    HighlightSourcePoint();
}

void cUIListenManager::ShowNotification(const QString& text)
{
    if (mServices.mPopups)
        Q_EMIT mServices.mPopups->ShowMessageSignal(text, ListenManagerTables::cNotificationPriority, mLook);
}

void cUIListenManager::HideNotification()
{
    if (mServices.mPopups)
        Q_EMIT mServices.mPopups->HideMessageSignal(ListenManagerTables::cNotificationPriority, true);
}

// Makes the source of the bus in use the current one, then updates the highlights and the
// notification. It runs when that source arrives, when the bus changes and when a watched effect
// changes.
void cUIListenManager::HighlightSourcePoint()
{
    const UBYTE bus = mPAFLNumber.load();
    sSource current;
    QString text;
    {
        QMutexLocker lock(&mStateLock);
        // Cleared first and set again only for an FX point, so a unit listened to earlier no
        // longer causes refreshes.
        mWatchedFXUnit = -1;
        mCurrent = bus < cNumberOfBuses ? mSources[bus] : sSource();
        current = mCurrent;
        if (ListenManagerTables::IsFXPoint(current.mPoint))
            mWatchedFXUnit = current.mFXUnit;
    }
    // The local copy is used from here on, so neither the connected slots nor the text building,
    // which calls the rack and the configuration, run under the lock.
    Q_EMIT CurrentPAFLSourceAndChannel(current.mPoint, current.mKey, current.mNumber);
    text = BuildNotificationText(current);
    {
        QMutexLocker lock(&mStateLock);
        mNotificationText = text;
    }
    // An empty text means that the point is off or has no description, so an earlier notification
    // must go.
    if (text.isEmpty())
        HideNotification();
    else
    {
        ShowNotification(text);
        // The hint lies over the notice, in the same place: once a place is
        // heard it has done its work, and goes, so that the notice naming
        // what is heard shows and takes the touch that cancels.
        if (mHintShown.load() && mServices.mPopups)
            Q_EMIT mServices.mPopups->HideMessageSignal(ListenManagerTables::cHintPriority, false);
    }
}

QString cUIListenManager::BuildNotificationText(const sSource& source)
{
    const QString pointName = GetMonitorSourcePointName(source.mPoint);
    const QString cancel = tr("(Touch here to cancel)");
    if (IsChannelMonitorSourcePoint(source.mPoint))
    {
        QString channel;
        // Main channels are named by their description alone; other strips get a short type name
        // and a number.
        if (source.mKey.mType == eChannelStripMain)
            channel = cProjectUIUtility::GetMainChannelTypeDescription(source.mKey.mNumber);
        else
        {
            // Numbers count from 0 inside and from 1 on the screen: key number 4 is shown as "5"
            // when mono and as "5/6" when stereo.
            const QString number = source.mPartner == source.mNumber
                                       ? QString::number(source.mKey.mNumber + 1)
                                       : QCoreApplication::translate(UITr::cArgumentOrder, "%1/%2")
                                             .arg(source.mKey.mNumber + 1)
                                             .arg(source.mKey.mNumber + 2);
            channel = tr("%1 %2").arg(cProjectUIUtility::GetChannelTypeShortName(source.mKey.mType, true), number);
        }
        return channel + QStringLiteral(" - ") + pointName + QLatin1Char('\n') + cancel;
    }
    if (IsDynamicsMonitorSourcePoint(source.mPoint))
    {
        // The same counting applies here: number 2 with partner 3 reads "Skarn 3/4".
        if (source.mPartner == source.mNumber)
            return tr("Skarn %1: %2\n(Touch here to cancel)").arg(source.mNumber + 1).arg(pointName);
        return tr("Skarn %1/%2: %3\n(Touch here to cancel)")
            .arg(source.mNumber + 1)
            .arg(source.mPartner + 1)
            .arg(pointName);
    }
    if (ListenManagerTables::IsFXPoint(source.mPoint))
    {
        const QString effect = mServices.mFXRack ? mServices.mFXRack->EffectName(source.mFXUnit) : QString();
        // The two texts are put in by one arg call, so a percent sign followed by a digit in an
        // effect name is not taken for a place marker. Without a rack the effect name stays empty.
        return tr("FX %1: %2 - %3\n(Touch here to cancel)").arg(source.mFXUnit + 1).arg(effect, pointName);
    }
    return QString();
}

// Gives two answers: stored tells whether the bus's entry was replaced, so that the screen may
// need a refresh, and the result tells whether the message may be passed on. A message that is too
// short gives false for both.
bool cUIListenManager::MonitorSourceInfoFromMessage(const cKVNetMessage& message, UBYTE bus, bool& stored)
{
    stored = false;
    cKVNetReader reader(message);
    const UBYTE point = reader.Byte();
    // The length depends on the point. SourceLength includes the point byte, which has been read
    // already, hence the 1 less.
    reader.Require(MonitorManagerProtocol::SourceLength(point) - 1);
    if (!reader.Complete("Active monitor source"))
        return false;
    sSource source;
    // An unknown point value is kept as MONITOR_OFF, so it can never index the name table.
    source.mPoint = IsMonitorSourcePoint(point) ? eMonitorSourcePoint(point) : MONITOR_OFF;
    if (IsChannelMonitorSourcePoint(source.mPoint))
    {
        source.mType = eAudioChannelType(reader.Byte());
        source.mNumber = reader.Byte();
        source.mPartner = reader.Byte();
    }
    else if (IsDynamicsMonitorSourcePoint(source.mPoint))
    {
        source.mNumber = reader.Byte();
        source.mPartner = reader.Byte();
    }
    else if (ListenManagerTables::IsFXPoint(source.mPoint))
    {
        source.mFXUnit = reader.Byte();
        // The equal number and partner mark the source as not stereo; the unit number is kept in
        // mFXUnit.
        source.mNumber = 1;
        source.mPartner = 1;
        // The rack has 16 units: a larger number addresses none. The bus
        // counts as hearing nothing known, and the source goes no further.
        if (source.mFXUnit >= iListenFXRack::cNumberOfUnits)
        {
            KV_ERR("%s - FX unit %d of listen point %d on PAFL bus %d does not exist: refused", GetName(),
                   int(source.mFXUnit), int(point), int(bus));
            QMutexLocker lock(&mStateLock);
            mSources[bus] = sSource();
            stored = true;
            return false;
        }
    }
    // Turns the audio channel type and number into the strip key that the highlights compare;
    // types not listed keep the default key.
    switch (source.mType)
    {
    case eAudioChannelInput:
        source.mKey = sChannelStripKey(eChannelStripInput, source.mNumber);
        break;
    case eAudioChannelFXReturn:
        source.mKey = sChannelStripKey(eChannelStripFXReturn, source.mNumber);
        break;
    case eAudioChannelMix:
    {
        // Which strip a mix number belongs to depends on the mixer configuration, so it is asked
        // for on each message: from the service if there is one, else from the project's source.
        // This happens before the lock is taken.
        sMixerConfigurationSettings mixer;
        if (mServices.mMixer)
            mixer = mServices.mMixer();
        else
            cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
        source.mKey = mixer.GetChannelStripKeyFromMixNumber(source.mNumber);
        break;
    }
    default:
        break;
    }
    // The finished source is stored in one step, so readers never see half of it.
    QMutexLocker lock(&mStateLock);
    mSources[bus] = source;
    stored = true;
    return true;
}

void cUIListenManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cSourceMethod:
    case cSourceMethod + 1:
    {
        // The method number carries the bus: cSourceMethod + 1 is bus 1.
        const UBYTE bus = UBYTE(message.mMethod - cSourceMethod);
        bool stored = false;
        const bool relay = MonitorSourceInfoFromMessage(message, bus, stored);
        // A source for the other bus is only stored; it is shown when StorePAFLNumber changes to
        // that bus.
        if (stored && bus == mPAFLNumber.load())
            HighlightSourcePoint();
        // Only accepted sources are passed on, so a short message or a refused FX unit stops here.
        if (relay)
            InformOtherObjects(message);
        return;
    }
    case cListenSwitchMethod:
    case cCancelMethod:
    case cPAFLNumberMethod:
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The three methods that leave the switch carry one byte, which must be present before it is
    // read.
    if (message.mLength < 1)
    {
        KV_ERR("%s - Method %d without its byte: refused", GetName(), int(message.mMethod));
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (message.mMethod == cListenSwitchMethod)
        ListenSwitchStateChanged(UBYTEToBool(value));
    else if (message.mMethod == cCancelMethod)
    {
        // Only a non-zero byte cancels; a zero is ignored.
        if (UBYTEToBool(value))
            Reset();
    }
    else
        StorePAFLNumber(value);
}
