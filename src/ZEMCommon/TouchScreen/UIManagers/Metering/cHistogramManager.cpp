/*
 * Keeps a gain reduction history for the compressor and gate of each input and the compressor of
 * each mix, and connects histogram widgets to them. A configuration change deletes the drivers of
 * its side, makes new ones, links them to the metering repeater's parameters and the units' enable
 * parameters, then puts the widgets back on. That last step works from the list of attachments,
 * which the two connect methods keep as a widget moves from one channel to another. Widgets are
 * thus tied to a kind and a number, not to a driver, whose life ends with the next configuration.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"

#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cHistogramDriverQObject.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace HistogramManagerDetail
{
using ParameterFamily::Base;
using ParameterFamily::Method;
namespace MRP = MeteringRepeaterProtocol;

// The pattern must hold exactly one %d, since the format warning is switched off here and the
// compiler can't check it. The number counts from 1: index 11 gives "Input 12 Comp GR Histogram
// Meter".
cHistogramDriverQObject* MakeDriver(QObject* parent, const char* pattern, int number)
{
    char name[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(name, sizeof name, pattern, number);
#pragma GCC diagnostic pop
    return new cHistogramDriverQObject(parent, name, cHistogramManager::cHistoryLength);
}

// Leaves null pointers behind, so the getters return null rather than a deleted driver until new
// ones are made. Deleting null does nothing, but the array must hold valid or null pointers at the
// first call, which comes from the constructor.
template<std::size_t N>
void DeleteDrivers(std::array<cHistogramDriverQObject*, N>& drivers)
{
    for (cHistogramDriverQObject*& driver : drivers)
    {
        delete driver;
        driver = nullptr;
    }
}
} // namespace HistogramManagerDetail

cHistogramManager::cHistogramManager(std::string enginePrefix, QObject* parent)
    : QObject(parent)
    , mEnginePrefix(std::move(enginePrefix))
{
    // Called directly, so the drivers exist before the first configuration message.
    CreateInputHistograms();
    CreateMixOutputHistograms();
    // Going through a signal lets the New...Configuration methods be called from another thread:
    // Qt's default connection then queues the slot to this object's thread, where the drivers are
    // replaced. On the same thread the slot runs at once.
    connect(this, &cHistogramManager::InputConfigurationChanged, this, &cHistogramManager::CreateInputHistograms);
    connect(this, &cHistogramManager::MixerConfigurationChanged, this, &cHistogramManager::CreateMixOutputHistograms);
}

cHistogramManager::~cHistogramManager()
{
    HistogramManagerDetail::DeleteDrivers(mInputCompressors);
    HistogramManagerDetail::DeleteDrivers(mInputGates);
    HistogramManagerDetail::DeleteDrivers(mMixCompressors);
}

void cHistogramManager::NewInputConfiguration()
{
    emit InputConfigurationChanged();
}

void cHistogramManager::NewMixerConfiguration(bool)
{
    emit MixerConfigurationChanged();
}

void cHistogramManager::CreateInputHistograms()
{
    using namespace HistogramManagerDetail;
    DeleteDrivers(mInputCompressors);
    DeleteDrivers(mInputGates);
    // Every input gets its drivers, linked or not, so a number in range finds one whatever the
    // configuration.
    for (int n = 0; n < cInputs; ++n)
    {
        mInputCompressors[std::size_t(n)] = MakeDriver(this, "Input %d Comp GR Histogram Meter", n + 1);
        mInputGates[std::size_t(n)] = MakeDriver(this, "Input %d Gate GR Histogram Meter", n + 1);
    }
    sInputConfigurationSettings inputs;
    cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(inputs);
    {
        cSyscallPollLocker lock;
        // n counts from 0, so the right-hand input of a pair is the odd one: with inputs 3 and 4
        // in stereo, n = 2 is linked and n = 3 skipped.
        for (int n = 0; n < cInputs; ++n)
        {
            // The right-hand input of a stereo pair keeps an unlinked history.
            if (n % 2 == 1 && inputs.IsInputStereo(UBYTE(n)))
                continue;
            cHistogramDriverQObject* compressor = mInputCompressors[std::size_t(n)];
            cHistogramDriverQObject* gate = mInputGates[std::size_t(n)];
            const UBYTE input = UBYTE(n);
            // The metering methods take the input from 0, the unit names below from 1.
            compressor->LinkMeteringParameter(MRP::cName, Method(MRP::eInputCompressorReduction, input), 0);
            gate->LinkMeteringParameter(MRP::cName, Method(MRP::eInputGateReduction, input), 0);
            const std::string compressorName =
                UnitObjectName::Make(mEnginePrefix.c_str(), CompressorProtocol::cInputChannelNamePattern, n + 1);
            const std::string gateName =
                UnitObjectName::Make(mEnginePrefix.c_str(), GateProtocol::cInputChannelIntermediatePattern, n + 1);
            // With an empty name the history still gets its reduction values and only goes without
            // the bypass link.
            if (!compressorName.empty())
                compressor->LinkBypassParameter(compressorName.c_str(), Base(CompressorProtocol::eEnabled), 0);
            if (!gateName.empty())
                gate->LinkBypassParameter(gateName.c_str(), Base(GateProtocol::eEnable), 0);
        }
    }
    // Must come last: deleting the old drivers ended their connections, and the widgets need the
    // new drivers' histories.
    Reattach(eInputCompressor, eInputGate);
}

void cHistogramManager::CreateMixOutputHistograms()
{
    using namespace HistogramManagerDetail;
    DeleteDrivers(mMixCompressors);
    for (int m = 0; m < cMixes; ++m)
        mMixCompressors[std::size_t(m)] = MakeDriver(this, "Mix %d Comp GR Histogram Meter", m + 1);

    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    // The mix buses in the engine's order; only buses with a compressor are
    // linked, a stereo bus by its left mix number.
    int mix = 0;
    // Shares the running mix number by reference, so each call goes on where the last one stopped.
    // With 2 mono groups and 1 stereo group, mixes 0, 1 and 2 are linked and mix ends at 4; one
    // mono FX send then moves the first mono aux to 5.
    const auto each = [&](int count, int width) {
        for (int k = 0; k < count; ++k, mix += width)
            LinkMixOutputHistogram(UBYTE(mix));
    };
    each(mixer.mNumberOfMonoGroups, 1);
    each(mixer.mNumberOfStereoGroups, 2);
    // FX sends, and the PAFL buses further down, are not linked but still take up mix numbers;
    // leaving out a step would shift every later bus to a wrong meter.
    mix += mixer.mNumberOfMonoFXSends;
    each(mixer.mNumberOfMonoAuxes, 1);
    mix += 2 * mixer.mNumberOfStereoFXSends;
    each(mixer.mNumberOfStereoAuxes, 2);
    const int mains = mixer.GetNumberOfMainMixChannels();
    // A main strip that is not valid is skipped but keeps its number, so the strips after it don't
    // move up.
    for (int k = 0; k < mains; ++k)
        if (mixer.IsMainChannelStripNumberValid(UBYTE(k)))
            LinkMixOutputHistogram(UBYTE(mix + k));
    mix += mains;
    mix += 2 * mixer.mNumberOfPAFLs;
    each(mixer.mNumberOfMonoMatrices, 1);
    each(mixer.mNumberOfStereoMatrices, 2);
    Reattach(eMixCompressor, eMixCompressor);
}

// Takes the mix from 0. Returns the name of the compressor object used for the bypass link, empty
// if the mix is out of range or no name could be made.
std::string cHistogramManager::LinkMixOutputHistogram(UBYTE mix)
{
    using namespace HistogramManagerDetail;
    cHistogramDriverQObject* driver = GetMixCompressorHistogram(mix);
    if (!driver)
    {
        KV_ERR("Mix histogram %d out of range", int(mix));
        return std::string();
    }
    const std::string enable =
        UnitObjectName::Make(mEnginePrefix.c_str(), CompressorProtocol::cMixChannelIntermediatePattern, mix + 1);
    cSyscallPollLocker lock;
    driver->LinkMeteringParameter(MRP::cName, Method(MRP::eMixCompressorReduction, mix), 0);
    if (!enable.empty())
        driver->LinkBypassParameter(enable.c_str(), Base(CompressorProtocol::eEnabled), 0);
    return enable;
}

cHistogramDriverQObject* cHistogramManager::GetInputCompressorHistogram(int input) const
{
    return input >= 0 && input < cInputs ? mInputCompressors[std::size_t(input)] : nullptr;
}

cHistogramDriverQObject* cHistogramManager::GetInputGateHistogram(int input) const
{
    return input >= 0 && input < cInputs ? mInputGates[std::size_t(input)] : nullptr;
}

cHistogramDriverQObject* cHistogramManager::GetMixCompressorHistogram(int mix) const
{
    return mix >= 0 && mix < cMixes ? mMixCompressors[std::size_t(mix)] : nullptr;
}

// The getters check the range, so a number outside it gives null here, which Attach and Detach
// rely on.
cHistogramDriverQObject* cHistogramManager::Driver(eKind kind, int number) const
{
    switch (kind)
    {
    case eInputCompressor:
        return GetInputCompressorHistogram(number);
    case eInputGate:
        return GetInputGateHistogram(number);
    case eMixCompressor:
        return GetMixCompressorHistogram(number);
    }
    return nullptr;
}

// Sets number and kind before the driver is looked up, so they count only when the result is not
// null. A null channel, or a mix without a compressor, has no history. Mixes go by their mix
// output number, not their channel number.
cHistogramDriverQObject* cHistogramManager::CompHistory(const cChannel* channel, int& number, eKind& kind) const
{
    if (!channel)
        return nullptr;
    if (channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT)
    {
        kind = eInputCompressor;
        number = channel->GetChannelNumber();
    }
    else if (channel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX && channel->HasComp())
    {
        kind = eMixCompressor;
        number = channel->GetMixOutputNumber();
    }
    else
        return nullptr;
    return Driver(kind, number);
}

void cHistogramManager::Detach(cHistogramWidget* widget, eKind kind, int number)
{
    if (cHistogramDriverQObject* driver = Driver(kind, number))
    {
        disconnect(driver, &cHistogramDriverQObject::CacheUpdated, widget, &cHistogramWidget::CacheUpdated);
        disconnect(driver, &cHistogramDriverQObject::EnabledChanged, widget, &cHistogramWidget::EnabledChanged);
    }
    // Done even when no driver was found, and removes repeated entries as well, so a later
    // Reattach can't bring the widget back to this history.
    mAttached.erase(std::remove_if(mAttached.begin(), mAttached.end(),
                                   [&](const sAttached& a) {
                                       return a.mWidget == widget && a.mKind == kind && a.mNumber == number;
                                   }),
                    mAttached.end());
}

// Doesn't record the attachment; the connect methods do that, so Reattach can call this without
// doubling entries.
void cHistogramManager::Attach(cHistogramWidget* widget, eKind kind, int number)
{
    cHistogramDriverQObject* driver = Driver(kind, number);
    if (!driver)
        return;
    connect(driver, &cHistogramDriverQObject::CacheUpdated, widget, &cHistogramWidget::CacheUpdated);
    connect(driver, &cHistogramDriverQObject::EnabledChanged, widget, &cHistogramWidget::EnabledChanged);
    // Hands over the present history and state at once, as the signals only bring later changes.
    widget->SetHistory(driver->GetHistory());
    widget->SetDisplayStateToggle(driver->IsEnabled());
    widget->SetConnected(true);
}

// Covers the kinds from first to last in enumerator order, so the input kinds must stay next to
// each other. Entries whose widget has gone are dropped on the way, whatever their kind; the
// others stay listed for the next configuration.
void cHistogramManager::Reattach(eKind first, eKind last)
{
    std::vector<sAttached> moved;
    for (auto it = mAttached.begin(); it != mAttached.end();)
    {
        if (!it->mWidget)
            it = mAttached.erase(it);
        else if (it->mKind >= first && it->mKind <= last)
        {
            moved.push_back(*it);
            ++it;
        }
        else
            ++it;
    }
    for (const sAttached& a : moved)
        Attach(a.mWidget, a.mKind, a.mNumber);
}

// oldChannel must be the channel the widget was last connected with: it alone decides which driver
// is let go, and with a wrong one the earlier driver would go on updating the widget. Either
// channel may be null.
void cHistogramManager::ConnectCompWidget(cHistogramWidget* widget, cChannel* oldChannel, cChannel* newChannel)
{
    if (!widget)
        return;
    int number = 0;
    // Just a start value; it is read only after CompHistory has found a driver and set it.
    eKind kind = eInputCompressor;
    if (CompHistory(oldChannel, number, kind))
        Detach(widget, kind, number);
    if (CompHistory(newChannel, number, kind))
    {
        Attach(widget, kind, number);
        mAttached.push_back({widget, kind, number});
    }
}

void cHistogramManager::ConnectGateWidget(cHistogramWidget* widget, cChannel* oldChannel, cChannel* newChannel)
{
    if (!widget)
        return;
    // Only inputs have gate histories here, so a mix channel counts as having none, like null.
    const auto isInput = [](const cChannel* c) { return c && c->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT; };
    if (isInput(oldChannel) && GetInputGateHistogram(oldChannel->GetChannelNumber()))
    {
        // Cleared before the new channel is looked at: if that has no gate history the widget
        // stays unconnected, otherwise Attach sets it again.
        widget->SetConnected(false);
        Detach(widget, eInputGate, oldChannel->GetChannelNumber());
    }
    if (isInput(newChannel) && GetInputGateHistogram(newChannel->GetChannelNumber()))
    {
        Attach(widget, eInputGate, newChannel->GetChannelNumber());
        mAttached.push_back({widget, eInputGate, newChannel->GetChannelNumber()});
    }
}
