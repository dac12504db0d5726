/*
 * Links the controls and meters of an input strip or a mix-output strip to the engine parameters
 * of the channel it shows. QML hands over the drivers one at a time; a setter stores the driver,
 * names it after the strip index and relinks its group. Links are kept per group, so a new driver,
 * socket or bank disturbs only the group concerned, while a new channel remakes them all.
 * CreateRemoveGroup is the common gate, which takes rows from GroupLinks or hands over to
 * LinkThroughGraph for the two graph groups. The subclasses decide which channels and groups count
 * and when the pan control shows.
 */
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelProcessingStripBackEnds.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <vector>

namespace MultiChannelProcessingStrip
{
using ParameterFamily::Base;
using ParameterLink::At;

// The low-pass filter's intermediate: its in/out and frequency.
constexpr UWORD cLPFIntermediateBypass = PARAMETER_BASE + 3;
constexpr UWORD cLPFIntermediateFrequency = PARAMETER_BASE + 7;
// The low-pass band's fixed frequency range, 20 Hz to 20 kHz as frequency
// words, and its type.
constexpr UWORD cLPFFrequencyMin = 10699;
constexpr UWORD cLPFFrequencyMax = 56622;
constexpr UBYTE cLPFType = 3;
// The pan position the pan driver shows, out of this range.
constexpr UWORD cPanRange = 74;

// Finds the socket that feeds a channel by way of its input source. A null channel, a missing
// source or a source whose parent is something other than a socket gives null, so callers need
// only test the result.
cSocket* SocketOf(const cChannel* channel)
{
    const cAudioSendPoint* source = channel ? channel->GetInputSource() : nullptr;
    if (!source || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(source->GetParent());
}

// Object names must stay within Latin-1, as other characters do not survive the conversion.
std::string Latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}
} // namespace MultiChannelProcessingStrip

using namespace MultiChannelProcessingStrip;

// The kind goes into each driver's name, so the subclasses must pass different ones, or input
// strip 0 and mix-output strip 0 would claim the same names. The input flag selects the meter
// points and allows the mute links.
cMultiChannelProcessingStripBackEnd::cMultiChannelProcessingStripBackEnd(const char* kind, bool input, QObject* parent)
    : QObject(parent)
    , mKind(kind)
    , mInput(input)
{
}

cMultiChannelProcessingStripBackEnd::~cMultiChannelProcessingStripBackEnd() = default;

void cMultiChannelProcessingStripBackEnd::SetServices(const sMultiChannelStripServices* services)
{
    // Both classBegin and setMultiChannelWidget arrive here. Stopping the second call keeps the
    // channel signals from being connected twice.
    if (mServices || !services)
        return;
    mServices = services;
    ConnectChannelSignals();
    UpdatePanVisibility();
}

void cMultiChannelProcessingStripBackEnd::classBegin()
{
    SetServices(ViewStripServicesOf(this));
}

void cMultiChannelProcessingStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    const int old = mStripIndex;
    mStripIndex = index;
    emit stripIndexChanged();
    // The drivers handed over before the index are named and linked now;
    // named drivers keep their names.
    if (old == -1 && index >= 0)
    {
        // Naming comes first because the link rows address a driver by its name.
        NameAllDrivers();
        CreateRemoveAllAssignments(false);
    }
}

void cMultiChannelProcessingStripBackEnd::NameDriver(QObject* driver, const char* part)
{
    // Without an index there is no name to give yet; NameAllDrivers makes up for it when the index
    // arrives.
    if (!driver || mStripIndex < 0)
        return;
    // Kind "Ip", part "Pad" and strip 3 give "MultiChannel Ip Pad 3". The name has to be unique,
    // since it is the address the links use.
    const QString name =
        QStringLiteral("MultiChannel %1 %2 %3").arg(QLatin1String(mKind), QLatin1String(part)).arg(mStripIndex);
    // The naming call is reached through the concrete type, so a new kind of driver needs a branch
    // here and, if it is linked by rows, one in DriverPath.
    if (auto* sw = qobject_cast<cQtSignalSlotSwitchDriver*>(driver))
        sw->setNetObjectName(name, true);
    else if (auto* cc = qobject_cast<cQtSignalSlotContinuousControllerDriver*>(driver))
        cc->setNetObjectName(name);
    else if (auto* meter = qobject_cast<cQtSignalSlotMeterDriver*>(driver))
        meter->setNetObjectName(name);
    else if (auto* wrapper = qobject_cast<cPEQQmlDriverWrapper*>(driver))
        wrapper->setNetObjectName(name);
}

// Each part must equal the one its setter passes below; otherwise a driver's name would depend on
// whether it came before or after the strip index.
void cMultiChannelProcessingStripBackEnd::NameAllDrivers()
{
    NameDriver(m_preampMeterLeftDriver, "Preamp Meter Left");
    NameDriver(m_preampMeterRightDriver, "Preamp Meter Right");
    NameDriver(m_preampDriver, "Preamp");
    NameDriver(m_padDriver, "Pad");
    NameDriver(m_phantomPowerDriver, "48V");
    NameDriver(m_polDriver, "Pol");
    NameDriver(m_srcBypassDriver, "SRC Bypass");
    NameDriver(m_peqGraphDriverWrapper, "PEQ");
    NameDriver(m_compGRMeterDriver, "Comp GR Meter");
    NameDriver(m_compGraphThresholdDriver, "Comp Threshold");
    NameDriver(m_compGraphGainDriver, "Comp Gain");
    NameDriver(m_compGraphRatioDriver, "Comp Ratio");
    NameDriver(m_compGraphDepthDriver, "Comp Depth");
    NameDriver(m_compGraphA76InputDriver, "Comp A76 Input");
    NameDriver(m_compGraphA76OutputDriver, "Comp A76 Output");
    NameDriver(m_compGraphKneeDriver, "Comp Knee");
    NameDriver(m_compGraphBypassDriver, "Comp Bypass");
    NameDriver(m_compGraphTypeDriver, "Comp Type");
    NameDriver(m_compGraphA76RatioDriver, "Comp A76 Ratio");
    NameDriver(m_compGraphA76ABDriver, "Comp A76 AB");
    NameDriver(m_panDriver, "Pan");
    NameDriver(m_channelMeterLeftDriver, "Channel Meter Left");
    NameDriver(m_channelMeterRightDriver, "Channel Meter Right");
    NameDriver(m_muteDriver, "Mute");
    NameDriver(m_dcaMuteDriver, "DCA Mute");
}

template<typename T, typename tSignal>
void cMultiChannelProcessingStripBackEnd::SetDriver(T*& member, T* driver, const char* part, eGroup group,
                                                    tSignal changed)
{
    // Handing over the same driver again leaves the group's links untouched.
    if (member == driver)
        return;
    // The group's links name the driver it replaces.
    CreateRemoveGroup(group, true);
    member = driver;
    // Named before the group is linked again, as the new rows are built from the name.
    NameDriver(driver, part);
    // The member has just been stored, so this matches exactly when the pan driver is the one
    // being set. The null test comes first because a null driver would equal an empty m_panDriver
    // and be dereferenced. The comparison is made as QObject since T differs between setters.
    if (driver && static_cast<QObject*>(driver) == static_cast<QObject*>(m_panDriver))
        m_panDriver->setRange(0, cPanRange, false);
    // A group with several drivers gets its rows when the last one arrives: for the compressor,
    // ten of the eleven setters end here with nothing to link.
    CreateRemoveGroup(group, false);
    // The signal may belong to a subclass, so this is cast to the class named in the signal's own
    // pointer type before the emit.
    emit(static_cast<typename QtPrivate::FunctionPointer<tSignal>::Object*>(this)->*changed)();
}

// Generates one setter. The property name is pasted into both the m_ member and the Changed
// signal, so all three must be spelled alike.
#define KV_STRIP_SETTER(Class, Type, name, Setter, part, group)                                                        \
    void Class::Setter(Type* driver)                                                                                   \
    {                                                                                                                  \
        SetDriver(m_##name, driver, part, group, &Class::name##Changed);                                               \
    }

// Drivers that share a group are relinked together: setting the pad driver also removes and
// remakes the links of the preamp and phantom power drivers.
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotMeterDriver, preampMeterLeftDriver,
                setPreampMeterLeftDriver, "Preamp Meter Left", eGroupPreampMeterLeft)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotMeterDriver, preampMeterRightDriver,
                setPreampMeterRightDriver, "Preamp Meter Right", eGroupPreampMeterRight)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, preampDriver,
                setPreampDriver, "Preamp", eGroupPreamp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, padDriver, setPadDriver, "Pad",
                eGroupPreamp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, phantomPowerDriver,
                setPhantomPowerDriver, "48V", eGroupPreamp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, polDriver, setPolDriver, "Pol",
                eGroupPolarity)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, srcBypassDriver, setSRCBypassDriver,
                "SRC Bypass", eGroupSRCBypass)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cPEQQmlDriverWrapper, peqGraphDriverWrapper,
                setPEQGraphDriverWrapper, "PEQ", eGroupEQ)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotMeterDriver, compGRMeterDriver, setCompGRMeterDriver,
                "Comp GR Meter", eGroupCompGRMeter)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, compGraphThresholdDriver,
                setCompGraphThresholdDriver, "Comp Threshold", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, compGraphGainDriver,
                setCompGraphGainDriver, "Comp Gain", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, compGraphRatioDriver,
                setCompGraphRatioDriver, "Comp Ratio", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, compGraphDepthDriver,
                setCompGraphDepthDriver, "Comp Depth", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, compGraphA76InputDriver,
                setCompGraphA76InputDriver, "Comp A76 Input", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, compGraphA76OutputDriver,
                setCompGraphA76OutputDriver, "Comp A76 Output", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, compGraphKneeDriver,
                setCompGraphKneeDriver, "Comp Knee", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, compGraphBypassDriver,
                setCompGraphBypassDriver, "Comp Bypass", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, compGraphTypeDriver,
                setCompGraphTypeDriver, "Comp Type", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, compGraphA76RatioDriver,
                setCompGraphA76RatioDriver, "Comp A76 Ratio", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, compGraphA76ABDriver,
                setCompGraphA76ABDriver, "Comp A76 AB", eGroupComp)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotContinuousControllerDriver, panDriver, setPanDriver,
                "Pan", eGroupPan)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotMeterDriver, channelMeterLeftDriver,
                setChannelMeterLeftDriver, "Channel Meter Left", eGroupChannelMeterLeft)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotMeterDriver, channelMeterRightDriver,
                setChannelMeterRightDriver, "Channel Meter Right", eGroupChannelMeterRight)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, muteDriver, setMuteDriver, "Mute",
                eGroupMute)
KV_STRIP_SETTER(cMultiChannelProcessingStripBackEnd, cQtSignalSlotSwitchDriver, dcaMuteDriver, setDCAMuteDriver,
                "DCA Mute", eGroupMute)

QObject* cMultiChannelProcessingStripBackEnd::multiChannelWidget() const
{
    return mWidget.data();
}

void cMultiChannelProcessingStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    // An object of another type casts to null and is treated as no view.
    auto* view = qobject_cast<cMultiChannelWidget*>(widget);
    if (view == mWidget)
        return;
    // Otherwise bank changes in the old view would go on relinking this strip's pan.
    if (mWidget)
        disconnect(mWidget, nullptr, this, nullptr);
    mWidget = view;
    if (view)
    {
        // Has effect only if classBegin found no services; a strip that has them keeps them.
        SetServices(&view->StripServices());
        connect(view, &cMultiChannelWidget::currentBankChanged, this,
                &cMultiChannelProcessingStripBackEnd::ViewBankChanged);
    }
    emit multiChannelWidgetChanged();
    // A pan driver that waited for the view links now.
    CreateRemoveGroup(eGroupPan, false);
}

void cMultiChannelProcessingStripBackEnd::ViewBankChanged()
{
    // mPanBank is the bank the pan rows were last built for, so a signal that brings no new bank
    // costs nothing.
    if (!mWidget || mWidget->CurrentBank() == mPanBank)
        return;
    // Of all the groups only pan is linked through the bank switcher, so the others can stay as
    // they are.
    CreateRemoveGroup(eGroupPan, true);
    CreateRemoveGroup(eGroupPan, false);
}

void cMultiChannelProcessingStripBackEnd::CreateRemoveAllAssignments(bool remove)
{
    // Walks all group numbers; those the strip does not have are turned away in CreateRemoveGroup.
    for (int group = 0; group < cNumberOfGroups; ++group)
        CreateRemoveGroup(eGroup(group), remove);
}

// Keeps the socket behind the current channel in held, where GroupLinks and the has-preamp and
// has-bypass flags read it, and listens for a change of the matching capability. It therefore has
// to run before the group's rows are built.
void cMultiChannelProcessingStripBackEnd::TrackSocket(QPointer<cSocket>& held, bool remove, bool preamp)
{
    // Dropping the earlier connection first keeps repeated link attempts from stacking up the same
    // slot.
    if (held)
        disconnect(held, nullptr, this, nullptr);
    if (remove)
        return;
    // Looked up afresh on each attempt, so a channel that has been given another source is
    // followed to its new socket.
    held = IsValidChannel() ? SocketOf(mChannel) : nullptr;
    if (!held)
        return;
    if (preamp)
        connect(held, &cSocket::HasPreampChanged, this, &cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp);
    else
        connect(held, &cSocket::HasSRCBypassChanged, this,
                &cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass);
}

void cMultiChannelProcessingStripBackEnd::CreateRemoveGroup(eGroup group, bool remove)
{
    // Groups foreign to the strip stop here, so the code below may assume the group applies.
    if (!HasGroup(group))
        return;
    // Done ahead of the strip index test, because the capability flags need the socket even while
    // nothing can be linked.
    if (group == eGroupPreamp)
        TrackSocket(mPreampSocket, remove, true);
    else if (group == eGroupSRCBypass)
        TrackSocket(mSRCSocket, remove, false);
    if (remove)
    {
        mGroups[group].Unlink();
        return;
    }
    // Until the strip index is known the drivers have no names.
    if (mStripIndex < 0 || mGroups[group].IsLinked())
        return;
    // The two graph groups have their links made by the graph object itself, so they have no rows.
    if (group == eGroupEQ || group == eGroupFilters)
        LinkThroughGraph(group);
    else
        mGroups[group].Link(mServices ? mServices->mBuilder : nullptr, GroupLinks(group));
}

// Gives the address a link row uses for a driver. A null driver or a type not listed gives an
// empty string, which MeterLink takes as no driver.
std::string cMultiChannelProcessingStripBackEnd::DriverPath(const QObject* driver) const
{
    if (const auto* sw = qobject_cast<const cQtSignalSlotSwitchDriver*>(driver))
        return Latin1(sw->netObjectName());
    if (const auto* cc = qobject_cast<const cQtSignalSlotContinuousControllerDriver*>(driver))
        return Latin1(cc->netObjectName());
    if (const auto* meter = qobject_cast<const cQtSignalSlotMeterDriver*>(driver))
        return Latin1(meter->netObjectName());
    return std::string();
}

std::vector<ParameterLink::sRow> cMultiChannelProcessingStripBackEnd::MeterLink(const std::string& repeater,
                                                                                UWORD method, const std::string& driver,
                                                                                UWORD driverParameter)
{
    // Method 0 is taken as no meter point. Returning no rows keeps a meter with nothing behind it,
    // or a driver that has not arrived, out of the links.
    if (method == 0 || driver.empty())
        return {};
    return {ToDriver(ParameterLink::AtMethod(repeater, method), driver, driverParameter, ParameterLink::cNoSync)};
}

// Builds the rows for one group without linking them. An empty result is the normal answer when
// the channel, a driver or a socket is missing; the next setter or channel change tries again. The
// one thing it changes is mPanBank.
std::vector<ParameterLink::sRow> cMultiChannelProcessingStripBackEnd::GroupLinks(eGroup group)
{
    if (!mServices || !IsValidChannel())
        return {};
    cChannel& channel = *mChannel;
    const std::string repeater = mServices->Surface(MeteringRepeaterProtocol::cName);
    // Null for a mono channel, which is how the right-hand meters of a mono strip come to have no
    // rows.
    cChannel* paired = channel.IsStereo() ? channel.GetPairedChannel() : nullptr;
    // The compressor is linked only for a valid left-hand channel, so the right half of a pair
    // gets no compressor rows.
    const bool ownProcessing = channel.IsValid() && channel.IsLeftHandSide();
    switch (group)
    {
    case eGroupPreamp:
    {
        // All three drivers are needed, as the group is linked as a whole; a socket that has no
        // preamp at present also yields no rows.
        if (!m_preampDriver || !m_padDriver || !m_phantomPowerDriver || !mPreampSocket || !mPreampSocket->HasPreamp())
            return {};
        const std::string preamp = mPreampSocket->GetPreampName();
        return {
            ToDriver(At(preamp, AnalogueInputProtocol::eGain), DriverPath(m_preampDriver),
                     M_CONTINUOUS_CONTROLLER_VALUE),
            ToDriver(At(preamp, AnalogueInputProtocol::ePad), DriverPath(m_padDriver), M_SWITCH_VALUE),
            ToDriver(At(preamp, AnalogueInputProtocol::ePhantom), DriverPath(m_phantomPowerDriver), M_SWITCH_VALUE)};
    }
    case eGroupPolarity:
        if (!m_polDriver)
            return {};
        return {ToDriver(At(Latin1(channel.GetDigitalAttenuatorName()), DigitalAttenuatorProtocol::ePolarity),
                         DriverPath(m_polDriver), M_SWITCH_VALUE)};
    case eGroupSRCBypass:
    {
        if (!m_srcBypassDriver || !mSRCSocket || !mSRCSocket->HasSRCBypass())
            return {};
        const std::string source = mSRCSocket->GetDigitalInputName();
        if (source.empty())
        {
            // Only an input strip reports this; a mix-output strip just goes without the link.
            if (mInput)
                KV_ERR("Empty SRC source path");
            return {};
        }
        return {ToDriver(mSRCSocket->GetDigitalInputSRCBypass(), DriverPath(m_srcBypassDriver), M_SWITCH_VALUE)};
    }
    case eGroupPreampMeterLeft:
        // An input strip reads the point after the preamp model, a mix-output strip the one after
        // the digital attenuator.
        return MeterLink(repeater,
                         cMeteringUtility::GetParamPoint(mInput ? channel.GetPostPreampModelMeterPoint()
                                                                : channel.GetPostDigitalAttenMeterPoint()),
                         DriverPath(m_preampMeterLeftDriver), M_METER_VALUE_NO_BALLISTICS);
    case eGroupPreampMeterRight:
        if (!paired)
            return {};
        return MeterLink(repeater,
                         cMeteringUtility::GetParamPoint(mInput ? paired->GetPostPreampModelMeterPoint()
                                                                : paired->GetPostDigitalAttenMeterPoint()),
                         DriverPath(m_preampMeterRightDriver), M_METER_VALUE_NO_BALLISTICS);
    case eGroupComp:
    {
        // This array and families below run in parallel, so an entry added or moved in one must be
        // matched in the other. Index 2, for example, pairs the gain driver with eMakeup, and
        // index 10 the bypass driver with eEnabled.
        const std::array<QObject*, 11> drivers = {
            m_compGraphTypeDriver,     m_compGraphThresholdDriver, m_compGraphGainDriver,     m_compGraphRatioDriver,
            m_compGraphDepthDriver,    m_compGraphKneeDriver,      m_compGraphA76RatioDriver, m_compGraphA76ABDriver,
            m_compGraphA76InputDriver, m_compGraphA76OutputDriver, m_compGraphBypassDriver};
        if (!ownProcessing || std::find(drivers.begin(), drivers.end(), nullptr) != drivers.end())
            return {};
        using namespace CompressorProtocol;
        const eFamily families[] = {eModel,         eThreshold,  eMakeup,    eRatio,      eDuckDepth, eKnee,
                                    eA76RatioState, eA76ABState, eInputGain, eOutputGain, eEnabled};
        const std::string source = channel.GetCompIntermediateName();
        std::vector<ParameterLink::sRow> links;
        for (std::size_t i = 0; i < drivers.size(); ++i)
            links.push_back(ToDriver(At(source, families[i]), DriverPath(drivers[i]), PARAMETER_BASE));
        return links;
    }
    case eGroupCompGRMeter:
        return MeterLink(repeater, cMeteringUtility::GetParamPoint(channel.GetCompGRMeterPoint()),
                         DriverPath(m_compGRMeterDriver), M_METER_VALUE);
    case eGroupChannelMeterLeft:
        return MeterLink(repeater, cMeteringUtility::GetParamPoint(channel.GetMainMeterPoint()),
                         DriverPath(m_channelMeterLeftDriver), M_METER_VALUE_NO_BALLISTICS);
    case eGroupChannelMeterRight:
        if (!paired)
            return {};
        return MeterLink(repeater, cMeteringUtility::GetParamPoint(paired->GetMainMeterPoint()),
                         DriverPath(m_channelMeterRightDriver), M_METER_VALUE_NO_BALLISTICS);
    case eGroupPan:
    {
        // The view is needed because its current bank decides which switcher the pan goes through.
        // setMultiChannelWidget tries this group again once the view is known.
        if (!m_panDriver || !mWidget)
            return {};
        const int bank = mWidget->CurrentBank();
        const std::string switcher = mServices->BankSwitcher(bank);
        if (switcher.empty())
            return {};
        // Noted here, where the rows are built, so that ViewBankChanged can compare against the
        // bank actually linked.
        mPanBank = bank;
        // The switcher has one pan method per strip, counted from cBankSwitcherPanRotary: strip 3
        // uses cBankSwitcherPanRotary + 3.
        return {ToDriver(
            ParameterLink::AtMethod(switcher, UWORD(cMultiChannelWidget::cBankSwitcherPanRotary + mStripIndex)),
            DriverPath(m_panDriver), M_CONTINUOUS_CONTROLLER_VALUE)};
    }
    case eGroupMute:
    {
        // A stereo pair mutes as its left half.
        if (!mInput || !m_muteDriver || !m_dcaMuteDriver)
            return {};
        const std::string mixer = channel.GetMixerName();
        // The channel number picks the input within the mixer. It is narrowed to eight bits, so it
        // has to lie between 0 and 255.
        const UBYTE input = UBYTE(channel.GetChannelNumber());
        return {
            ToDriver(At(mixer, InputMixerProtocol::eMute, input), DriverPath(m_muteDriver), M_SWITCH_VALUE),
            ToDriver(At(mixer, InputMixerProtocol::eMutedByDCA, input), DriverPath(m_dcaMuteDriver), M_SWITCH_VALUE)};
    }
    // Groups that have no rows in the base end here; the input strip answers for its own groups
    // before it falls back to this method.
    default:
        return {};
    }
}

void cMultiChannelProcessingStripBackEnd::LinkThroughGraph(eGroup group)
{
    // The base knows only the EQ graph; the filters are handled in the input strip's override. As
    // with the compressor, just the left half of a pair is linked.
    if (group != eGroupEQ || !IsValidChannel() || !mChannel->IsValid() || !mChannel->IsLeftHandSide())
        return;
    // The wrapper can be present without a graph object, so both are tested.
    cPEQNetObject* graph = m_peqGraphDriverWrapper ? m_peqGraphDriverWrapper->driver() : nullptr;
    const int bands = mChannel->GetNumberOfParamEQBands();
    if (!graph || bands == 0)
        return;
    // The band count comes from the channel, so the graph links no more bands than the channel
    // has.
    mGroups[group].LinkEQGraph(mServices ? mServices->mBuilder : nullptr, graph, mChannel->GetPEQIntermediateName(),
                               bands);
}

void cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp()
{
    // Removal has to come first, since a group that is already linked ignores a request to link.
    CreateRemoveGroup(eGroupPreamp, true);
    CreateRemoveGroup(eGroupPreamp, false);
    // Comes last because the relinking above is what updates mPreampSocket.
    UpdateHasPreamp();
}

void cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass()
{
    CreateRemoveGroup(eGroupSRCBypass, true);
    CreateRemoveGroup(eGroupSRCBypass, false);
    UpdateHasSRCBypass();
}

void cMultiChannelProcessingStripBackEnd::ChangeChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    // Stops the old channel's destroyed and receive-point signals from reaching a strip that now
    // shows another channel.
    if (mChannel)
        disconnect(mChannel, nullptr, this, nullptr);
    // The old links go while mChannel is still the old channel; the new ones are built after the
    // switch, because the row builders read mChannel.
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    CreateRemoveAllAssignments(false);
    EmitChannelChanged();
    if (channel)
    {
        // Lets the strip drop its links and flags when the channel is deleted while on show.
        connect(channel, &QObject::destroyed, this, &cMultiChannelProcessingStripBackEnd::ChannelGone);
        // A new receive point can mean a different socket, so both groups that depend on one are
        // looked up and linked again.
        connect(channel, QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), this,
                &cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp);
        connect(channel, QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), this,
                &cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass);
    }
    // The flags follow the relinking because they read the sockets it has just looked up.
    UpdatePanVisibility();
    UpdateHasPreamp();
    UpdateHasSRCBypass();
    ChannelFlagsChanged();
}

void cMultiChannelProcessingStripBackEnd::ChannelGone()
{
    // The pointer is already null; the groups remember what to remove.
    mChannel = nullptr;
    // No link pass follows, as there is no channel left to link to.
    CreateRemoveAllAssignments(true);
    EmitChannelChanged();
    UpdatePanVisibility();
    UpdateHasPreamp();
    UpdateHasSRCBypass();
    ChannelFlagsChanged();
}

void cMultiChannelProcessingStripBackEnd::SetHasPan(bool value)
{
    // The signal goes out only on a real change, so callers may recompute the flag as often as
    // they like without stirring the QML bindings. The setters below work the same way.
    if (mHasPan == value)
        return;
    mHasPan = value;
    emit hasPanChanged();
}

void cMultiChannelProcessingStripBackEnd::SetHasPreamp(bool value)
{
    if (mHasPreamp == value)
        return;
    mHasPreamp = value;
    emit hasPreampChanged();
}

void cMultiChannelProcessingStripBackEnd::SetHasSRCBypass(bool value)
{
    if (mHasSRCBypass == value)
        return;
    mHasSRCBypass = value;
    emit hasSRCBypassChanged();
}

void cMultiChannelProcessingStripBackEnd::UpdateHasPreamp()
{
    // The socket is held weakly, so one that has been destroyed reads as null and the flag becomes
    // false.
    SetHasPreamp(mPreampSocket && mPreampSocket->HasPreamp());
}

void cMultiChannelProcessingStripBackEnd::UpdateHasSRCBypass()
{
    SetHasSRCBypass(mSRCSocket && mSRCSocket->HasSRCBypass());
}

// The input strip.

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject* parent)
    : cMultiChannelProcessingStripBackEnd("Ip", true, parent)
{
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd() = default;

void cMultiChannelInputStripBackEnd::ConnectChannelSignals()
{
    // mServices is used unchecked: SetServices stores it just before it makes this call.
    cUIChannelSignals* channels = mServices->mChannels ? mServices->mChannels->ChannelSignals() : nullptr;
    if (!channels)
        return;
    connect(channels, &cUIChannelSignals::MixChannelChanged, this,
            &cMultiChannelInputStripBackEnd::UpdatePanVisibility);
    // Queued, so the full relink starts after the code that changed the configuration has
    // returned.
    connect(channels, &cUIChannelSignals::InputConfigurationChanged, this,
            &cMultiChannelInputStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
}

bool cMultiChannelInputStripBackEnd::IsValidChannel() const
{
    // Right-hand halves are accepted too; the gate, filter, compressor and EQ links test for the
    // left half themselves.
    return mChannel && mChannel->isInput();
}

bool cMultiChannelInputStripBackEnd::HasGroup(eGroup) const
{
    return true;
}

// These work as the base setters do, but name this class so that the macro finds its members and
// signals.
KV_STRIP_SETTER(cMultiChannelInputStripBackEnd, cQtSignalSlotMeterDriver, gateGRMeterDriver, setGateGRMeterDriver,
                "Gate GR Meter", eGroupGateGRMeter)
KV_STRIP_SETTER(cMultiChannelInputStripBackEnd, cQtSignalSlotContinuousControllerDriver, gateGraphThresholdDriver,
                setGateGraphThresholdDriver, "Gate Threshold", eGroupGate)
KV_STRIP_SETTER(cMultiChannelInputStripBackEnd, cQtSignalSlotContinuousControllerDriver, gateGraphDepthDriver,
                setGateGraphDepthDriver, "Gate Depth", eGroupGate)
KV_STRIP_SETTER(cMultiChannelInputStripBackEnd, cQtSignalSlotSwitchDriver, gateGraphByPassDriver,
                setGateGraphByPassDriver, "Gate Bypass", eGroupGate)
KV_STRIP_SETTER(cMultiChannelInputStripBackEnd, cQtSignalSlotSwitchDriver, gateGraphTypeDriver, setGateGraphTypeDriver,
                "Gate Type", eGroupGate)
KV_STRIP_SETTER(cMultiChannelInputStripBackEnd, cPEQQmlDriverWrapper, filtersGraphDriverWrapper,
                setFiltersGraphDriverWrapper, "HPF", eGroupFilters)

void cMultiChannelInputStripBackEnd::setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    // Written out instead of using the macro because the strip also listens to this driver's
    // value. The old driver is disconnected here, while the member still points to it.
    if (m_prempModelTypeDriver)
        disconnect(m_prempModelTypeDriver, nullptr, this, nullptr);
    SetDriver(m_prempModelTypeDriver, driver, "Preamp Model Type", eGroupPreampModel,
              &cMultiChannelInputStripBackEnd::prempModelTypeDriverChanged);
    // If the same driver is set again SetDriver returns early, and this restores the connection
    // dropped above.
    if (m_prempModelTypeDriver)
        connect(m_prempModelTypeDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelInputStripBackEnd::SetHasPrempModelDSVType, Qt::UniqueConnection);
    // A new driver can already hold a different value without sending a signal, so the flag is
    // worked out at once.
    SetHasPrempModelDSVType();
}

void cMultiChannelInputStripBackEnd::NameAllDrivers()
{
    // The shared drivers are named by the base, the input-only ones here; again each part must
    // match its setter.
    cMultiChannelProcessingStripBackEnd::NameAllDrivers();
    NameDriver(m_prempModelTypeDriver, "Preamp Model Type");
    NameDriver(m_gateGRMeterDriver, "Gate GR Meter");
    NameDriver(m_gateGraphThresholdDriver, "Gate Threshold");
    NameDriver(m_gateGraphDepthDriver, "Gate Depth");
    NameDriver(m_gateGraphByPassDriver, "Gate Bypass");
    NameDriver(m_gateGraphTypeDriver, "Gate Type");
    NameDriver(m_filtersGraphDriverWrapper, "HPF");
}

std::vector<ParameterLink::sRow> cMultiChannelInputStripBackEnd::GroupLinks(eGroup group)
{
    // Answers for the input-only groups and leaves the rest to the base, which repeats these tests
    // for itself.
    if (!mServices || !IsValidChannel())
        return {};
    cChannel& channel = *mChannel;
    switch (group)
    {
    case eGroupPreampModel:
        if (!m_prempModelTypeDriver)
            return {};
        return {ToDriver(At(Latin1(channel.GetPreampModelAudioObjectName()), PreampModelProtocol::eMode),
                         DriverPath(m_prempModelTypeDriver), M_SWITCH_VALUE)};
    case eGroupGate:
    {
        // The gate is linked as a whole: all four drivers must be present and the channel must be
        // a valid left half.
        if (!channel.IsValid() || !channel.IsLeftHandSide() || !m_gateGraphTypeDriver || !m_gateGraphThresholdDriver ||
            !m_gateGraphDepthDriver || !m_gateGraphByPassDriver)
            return {};
        const std::string source = channel.GetGateIntermediateName();
        return {ToDriver(At(source, GateProtocol::eType), DriverPath(m_gateGraphTypeDriver), M_SWITCH_VALUE),
                ToDriver(At(source, GateProtocol::eThreshold), DriverPath(m_gateGraphThresholdDriver),
                         M_CONTINUOUS_CONTROLLER_VALUE),
                ToDriver(At(source, GateProtocol::eDepth), DriverPath(m_gateGraphDepthDriver),
                         M_CONTINUOUS_CONTROLLER_VALUE),
                ToDriver(At(source, GateProtocol::eEnable), DriverPath(m_gateGraphByPassDriver), M_SWITCH_VALUE)};
    }
    case eGroupGateGRMeter:
        return MeterLink(mServices->Surface(MeteringRepeaterProtocol::cName),
                         cMeteringUtility::GetParamPoint(channel.GetGateGRMeterPoint()),
                         DriverPath(m_gateGRMeterDriver), M_METER_VALUE);
    default:
        return cMultiChannelProcessingStripBackEnd::GroupLinks(group);
    }
}

void cMultiChannelInputStripBackEnd::LinkThroughGraph(eGroup group)
{
    // Anything but the filters, which in practice means the EQ, goes to the base.
    if (group != eGroupFilters)
    {
        cMultiChannelProcessingStripBackEnd::LinkThroughGraph(group);
        return;
    }
    if (!IsValidChannel() || !mChannel->IsValid() || !mChannel->IsLeftHandSide())
        return;
    cPEQNetObject* graph = m_filtersGraphDriverWrapper ? m_filtersGraphDriverWrapper->driver() : nullptr;
    cSystemBuilder* builder = mServices ? mServices->mBuilder : nullptr;
    if (!graph || !builder)
        return;
    // The names are copied into the function below, so removing the links does not need the
    // channel, which may be gone by then.
    const std::string highPass = mChannel->GetHPFIntermediateName();
    const std::string lowPass = mChannel->GetLPFIntermediateName();
    // The function can be run again to remove the links after the graph has been deleted; the weak
    // pointer then makes it do nothing.
    QPointer<cPEQNetObject> target(graph);
    // One function serves both directions: the remove flag is handed on to LinkBand, so both calls
    // name the same parameters.
    mGroups[group].LinkThrough([builder, target, highPass, lowPass](UBYTE remove) {
        if (!target)
            return;
        using namespace EqualiserProtocol::HPFIntermediate;
        // Band 0 is the high-pass filter, whose type follows a parameter. Band 1, the low-pass,
        // passes 0 in that place and gives the fixed cLPFType and frequency limits instead.
        target->LinkBand(builder, 0, highPass.c_str(), Base(eBypass), 0, Base(eFrequency), 0, 0, Base(eType), remove,
                         false, 0, 0, 0, 0, 0, 0);
        target->LinkBand(builder, 1, lowPass.c_str(), cLPFIntermediateBypass, 0, cLPFIntermediateFrequency, 0, 0, 0,
                         remove, false, cLPFFrequencyMin, cLPFFrequencyMax, 0, 0, 0, cLPFType);
    });
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    // Linked groups ignore a link request, so they are all cleared before being built from the new
    // configuration.
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
}

void cMultiChannelInputStripBackEnd::SetHasPrempModelDSVType()
{
    // True only when the driver's value is exactly 1; without a driver the flag is false.
    const bool dsv = m_prempModelTypeDriver && m_prempModelTypeDriver->GetIntegerValue() == 1;
    if (dsv == mHasDSV)
        return;
    mHasDSV = dsv;
    emit hasPrempModelDSVTypeChanged();
}

void cMultiChannelInputStripBackEnd::ChannelFlagsChanged()
{
    // Runs after a channel change or loss, since the model driver may then show another value.
    SetHasPrempModelDSVType();
}

void cMultiChannelInputStripBackEnd::SetPanIsAux(bool value)
{
    if (mPanIsAux == value)
        return;
    mPanIsAux = value;
    emit panIsAuxChanged();
}

void cMultiChannelInputStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = mServices && mServices->mChannels ? mServices->mChannels->GetCurrentMixChannel() : nullptr;
    // The pan depends on the mix being shown as well as on the strip, so it is hidden unless both
    // are known.
    if (!mChannel || !mix)
    {
        SetHasPan(false);
        return;
    }
    switch (mix->GetChannelStripType())
    {
    // These mixes use the ordinary pan; having no particular mix type counts among them.
    case eChannelStripNone:
    case eChannelStripInput:
    case eChannelStripStereoGroup:
    case eChannelStripMain:
    case eChannelStripFXReturn:
        SetHasPan(true);
        SetPanIsAux(false);
        break;
    // The pan also shows for these sends, but flagged as an aux pan so that QML can tell the two
    // apart.
    case eChannelStripStereoAux:
    case eChannelStripStereoFXSend:
        SetHasPan(true);
        SetPanIsAux(true);
        break;
    default:
        // Only visibility changes here; panIsAux keeps its last value while the pan is hidden.
        SetHasPan(false);
        break;
    }
}

// The mix-output strip.

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject* parent)
    : cMultiChannelProcessingStripBackEnd("Mo", false, parent)
{
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd() = default;

void cMultiChannelMixOutputStripBackEnd::ConnectChannelSignals()
{
    cUIChannelSignals* channels = mServices->mChannels ? mServices->mChannels->ChannelSignals() : nullptr;
    if (!channels)
        return;
    connect(channels, &cUIChannelSignals::MixChannelChanged, this,
            &cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility);
    connect(channels, &cUIChannelSignals::MixerConfigurationChanged, this,
            &cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged);
}

bool cMultiChannelMixOutputStripBackEnd::IsValidChannel() const
{
    // Stricter than the input strip: FX sends, invalid channels and right-hand halves count as no
    // channel, so GroupLinks returns no rows for them.
    return mChannel && mChannel->isMixOutput() && !mChannel->IsFXSend() && mChannel->IsValid() &&
           mChannel->IsLeftHandSide();
}

bool cMultiChannelMixOutputStripBackEnd::HasGroup(eGroup group) const
{
    // The groups left out are those the input strip alone links. The pan, compressor, EQ,
    // polarity, socket and meter groups remain.
    return group != eGroupPreampModel && group != eGroupFilters && group != eGroupGate && group != eGroupGateGRMeter &&
           group != eGroupMute;
}

void cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged()
{
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
}

// Decides from the strip's type and the shown mix's type whether a pan is offered and which one.
// It reads no member state, so the answer depends on the two channels alone.
std::pair<bool, cMultiChannelMixOutputStripBackEnd::ePanType> cMultiChannelMixOutputStripBackEnd::PanFor(
    const cChannel* strip, const cChannel* mix)
{
    // MainPan is only a filler here: whenever the pan is hidden, the pan type falls back to it.
    const std::pair<bool, ePanType> none{false, MainPan};
    if (!mix || !strip || !strip->isMixOutput() || strip->IsFXSend() || !strip->IsValid() || !strip->IsLeftHandSide())
        return none;
    // Both types are held as int so that the mix type can be compared with the plain numbers
    // below. Those numbers must stay in step with the strip type enumeration.
    const int s = strip->GetChannelStripType();
    const int t = mix->GetChannelStripType();
    // Shared by the strips that offer a pan in one case only: the mono aux and the mono main.
    const auto stereoMatrixOnly = [&]() {
        return t == eChannelStripStereoMatrix ? std::make_pair(true, StereoMatrixPan) : none;
    };
    switch (s)
    {
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        // For a group strip, mix type 3 gives MainPan, 5 gives AuxPan and 11 gives
        // StereoMatrixPan, while 4, 6, 9 and 10 give no pan.
        if (t == 0 || t == 1 || t == 2 || t == 3 || t == 8 || t == 12)
            return {true, MainPan};
        if (t == 5 || t == 7)
            return {true, AuxPan};
        if (t == 11)
            return {true, StereoMatrixPan};
        return none;
    case eChannelStripStereoAux:
        // The same mix type can call for another pan than on a group strip: type 1 gives InputPan
        // here but MainPan there.
        if (t == 1)
            return {true, InputPan};
        if (t == 2 || t == 3)
            return {true, GroupPan};
        if (t == 11)
            return {true, StereoMatrixPan};
        if (t == 12)
            return {true, FXReturnPan};
        return none;
    case eChannelStripMonoAux:
        return stereoMatrixOnly();
    case eChannelStripMain:
        // A main strip has a general pan only when it is stereo.
        if (!strip->IsStereo())
            return stereoMatrixOnly();
        // Unlike the lists above, this rule is open: apart from 10 and 11 any mix type gives
        // MainPan, so a newly added type would show a pan here without further change.
        if (t == 10)
            return none;
        if (t == 11)
            return {true, StereoMatrixPan};
        return {true, MainPan};
    default:
        return none;
    }
}

void cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility()
{
    // Without services or channels the mix is null, and PanFor answers with no pan.
    const cChannel* mix = mServices && mServices->mChannels ? mServices->mChannels->GetCurrentMixChannel() : nullptr;
    const auto pan = PanFor(mChannel, mix);
    // Visibility and type are separate properties with their own signals, so QML may briefly see
    // the new visibility with the old type.
    SetHasPan(pan.first);
    SetPanType(pan.second);
}

void cMultiChannelMixOutputStripBackEnd::SetPanType(ePanType type)
{
    if (mPanType == type)
        return;
    mPanType = type;
    emit panTypeChanged();
}
