#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

// A membership driver that hands each value the network writes to its
// holder, tagged with its place and the generation of its making.
class cMultiChannelDCADriverHolder::cMemberDriver final : public cQtSignalSlotSwitchDriver
{
public:
    cMemberDriver(const char* name, cMultiChannelDCADriverHolder* holder, int dca, int index, unsigned generation)
        : cQtSignalSlotSwitchDriver(name, cReadDivider, false)
        , mHolder(holder)
        , mDCA(dca)
        , mIndex(index)
        , mGeneration(generation)
    {
    }
    // The network object goes first: no write reaches the driver once it is
    // no longer a member driver.
    ~cMemberDriver() override { DestroyDriver(); }

protected:
    void ValueWritten(UBYTE value) override
    {
        // Queued also from the GUI thread: a value told while a rebuild is
        // under way is judged by its tag once it arrives.
        QMetaObject::invokeMethod(
            mHolder,
            [holder = mHolder, dca = mDCA, index = mIndex, generation = mGeneration, on = value != 0] {
                holder->DriverValue(dca, index, generation, on);
            },
            Qt::QueuedConnection);
    }

private:
    cMultiChannelDCADriverHolder* mHolder;
    int mDCA;
    int mIndex;
    unsigned mGeneration;
};

cMultiChannelDCADriverHolder::cMultiChannelDCADriverHolder(sServices services, QObject* parent)
    : QObject(parent)
    , mServices(std::move(services))
    , mWait(new cBuilderIdleWait(this, mServices.mBuilderBusy, mServices.mClock))
{
    // Nothing to take down yet: the channels are taken at once, with no wait
    // on the builder (which is busy for a long while at a program's start).
    if (!mServices.mWithoutMemberships || !mServices.mWithoutMemberships())
        TakeRelevantChannels();
    if (mServices.mFillDelayMs >= 0)
        QTimer::singleShot(mServices.mFillDelayMs, this, &cMultiChannelDCADriverHolder::CreateAllDrivers);
}

cMultiChannelDCADriverHolder::~cMultiChannelDCADriverHolder()
{
    DeleteDrivers();
}

void cMultiChannelDCADriverHolder::MixerConfigurationChanged(bool ShowRecall)
{
    if (!ShowRecall)
        Reconstruct();
}

void cMultiChannelDCADriverHolder::InputConfigurationChanged()
{
    Reconstruct();
}

void cMultiChannelDCADriverHolder::Reconstruct()
{
    if (mServices.mWithoutMemberships && mServices.mWithoutMemberships())
        return;
    // One wait serves every change that arrives while it waits: the channels
    // are taken when it ends.
    if (mRebuilding)
        return;
    mRebuilding = true;
    mWait->Request("DCA membership drivers", cBuilderWaitLimitMs, [this](bool) { FinishReconstruct(); });
}

void cMultiChannelDCADriverHolder::FinishReconstruct()
{
    // Values of the drivers going are dropped from now on.
    ++mGeneration;
    DeleteNextDrivers();
}

void cMultiChannelDCADriverHolder::DeleteNextDrivers()
{
    // One DCA's drivers a turn of the event loop, under one short hold of the
    // lock; lookups answer empty until the last have gone.
    const auto filled = [this] {
        return std::find_if(mDrivers.begin(), mDrivers.end(),
                            [](const std::vector<cQtSignalSlotSwitchDriver*>& drivers) { return !drivers.empty(); });
    };
    auto next = filled();
    if (next != mDrivers.end())
    {
        cSyscallPollLocker lock;
        for (cQtSignalSlotSwitchDriver* driver : *next)
            delete driver;
        next->clear();
    }
    if (filled() != mDrivers.end())
    {
        QMetaObject::invokeMethod(
            this, [this] { DeleteNextDrivers(); }, Qt::QueuedConnection);
        return;
    }
    TakeRelevantChannels();
    mRebuilding = false;
    emit ResyncRequired();
}

void cMultiChannelDCADriverHolder::DeleteDrivers()
{
    cSyscallPollLocker lock;
    for (std::vector<cQtSignalSlotSwitchDriver*>& drivers : mDrivers)
    {
        for (cQtSignalSlotSwitchDriver* driver : drivers)
            delete driver;
        drivers.clear();
    }
}

void cMultiChannelDCADriverHolder::TakeRelevantChannels()
{
    mRelevant.clear();
    if (!mServices.mRouting || !mServices.mChannels)
        return;
    for (eChannelStripType type : mServices.mRouting->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_DCA))
        for (cChannel* channel : mServices.mChannels->GetChannels(type))
            if (channel)
                mRelevant.append(channel);
}

bool cMultiChannelDCADriverHolder::IsFilled(int dca) const
{
    return dca >= 0 && dca < cNumberOfDCAs && !mDrivers[std::size_t(dca)].empty();
}

cQtSignalSlotSwitchDriver* cMultiChannelDCADriverHolder::GetDriver(int dca, int index) const
{
    if (!IsFilled(dca))
        return nullptr;
    const std::vector<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[std::size_t(dca)];
    return index >= 0 && std::size_t(index) < drivers.size() ? drivers[std::size_t(index)] : nullptr;
}

QList<cChannel*> cMultiChannelDCADriverHolder::GetOnChannelList(int dca, QList<int>& indexes)
{
    indexes.clear();
    QList<cChannel*> members;
    if (dca < 0 || dca >= cNumberOfDCAs)
    {
        KV_ERR("DCANumber out of range: %d", dca);
        return members;
    }
    if (mRebuilding)
        return members;
    CreateDriversOnDemand(dca);
    const std::vector<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[std::size_t(dca)];
    for (std::size_t i = 0; i < drivers.size(); ++i)
        if (drivers[i]->GetValue())
        {
            members.append(mRelevant[int(i)]);
            indexes.append(int(i));
        }
    return members;
}

void cMultiChannelDCADriverHolder::CreateDriversOnDemand(int dca)
{
    if (dca < 0 || dca >= cNumberOfDCAs)
    {
        KV_ERR("DCANumber of range: %d", dca);
        return;
    }
    std::vector<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[std::size_t(dca)];
    if (!drivers.empty() || mRebuilding)
        return;
    const unsigned generation = mGeneration;
    // Drivers are network objects, and queuing their links may start the
    // idle system builder, which tells its listeners.
    cSyscallPollLocker lock;
    drivers.reserve(std::size_t(mRelevant.size()));
    for (int i = 0; i < mRelevant.size(); ++i)
    {
        char name[64];
        std::snprintf(name, sizeof name, "MultiChannel DCA Member %d %d", dca, i);
        drivers.push_back(new cMemberDriver(name, this, dca, i, generation));
    }
    CreateDriverAssignments(dca);
}

void cMultiChannelDCADriverHolder::CreateDriverAssignments(int dca)
{
    if (dca < 0 || dca >= cNumberOfDCAs || !mServices.mChannels || !mServices.mRouting)
        return;
    const QList<cChannel*> dcaChannels = mServices.mChannels->GetDCAChannels();
    if (dcaChannels.size() != cNumberOfDCAs)
    {
        KV_ERR("Unexpected number of DCA channels: %d", int(dcaChannels.size()));
        return;
    }
    const std::vector<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[std::size_t(dca)];
    if (drivers.size() != std::size_t(mRelevant.size()))
    {
        KV_ERR("Relevant channels size does not match drivers");
        return;
    }
    const cChannel* dcaChannel = dcaChannels[dca];
    if (!dcaChannel)
    {
        KV_ERR("NULL DCA Channel");
        return;
    }
    for (std::size_t i = 0; i < drivers.size(); ++i)
    {
        const cChannel* channel = mRelevant[int(i)];
        const sRoutingParams routing = mServices.mRouting->GetRoutingInfo(channel, dcaChannel);
        std::string mixer;
        const int offset = routing.GetParamOffset(channel, dcaChannel, &mixer);
        if (routing.mAssignBase == 0)
            continue;
        // The channel's mixer name may carry the engine's prefix already.
        const std::string& prefix = mServices.mEngine.mPrefix;
        const std::string object =
            !prefix.empty() && mixer.rfind(prefix, 0) == 0 ? mixer : UnitObjectName::Join(prefix, mixer.c_str());
        if (object.empty())
            continue;
        drivers[i]->Link(ParameterLink::AtOffset(object, routing.mAssign, offset), 0, 1);
    }
}

void cMultiChannelDCADriverHolder::CreateAllDrivers()
{
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        CreateDriversOnDemand(dca);
}

bool cMultiChannelDCADriverHolder::SetMembership(int dca, int index, bool on)
{
    cQtSignalSlotSwitchDriver* driver = GetDriver(dca, index);
    if (!driver)
        return false;
    cSyscallPollLocker lock;
    const cNetObject* object = driver->GetAudioObject();
    if (!object)
        return false;
    // As if the switch were pressed: the switch object takes the value and
    // informs the engine's switch through the link.
    cKVNetMessage message(1);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = object->GetHandle();
    message.mSource = object->GetHandle();
    message.mMethod = M_SWITCH_VALUE;
    message.SetDataBufferUBYTE(0, on ? 1 : 0);
    SyscallSendMessage(message);
    return true;
}

void cMultiChannelDCADriverHolder::DriverValue(int dca, int index, unsigned generation, bool value)
{
    if (generation != mGeneration || mRebuilding || index >= mRelevant.size())
        return;
    emit DriverValueChanged(dca, mRelevant[index], index, value);
}
