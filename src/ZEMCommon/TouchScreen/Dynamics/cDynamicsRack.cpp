/*
 * Builds the dynamics unit clients two at a time, hands them out by index and finds free ones. A
 * target prefix or a configuration change fans out to the clients in index order. CreateRack joins
 * the steps: it constructs the rack, gives the clients their prefix so that they queue their
 * links, and only then returns it.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <cstdio>

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager* manager)
{
    // n is the even unit of a pair and n + 1 the odd one. Names count from 1, so units 0 and 1
    // carry the numbers 1 and 2.
    for (UBYTE n = 0; n < cNumberOfUnits; n = UBYTE(n + 2))
    {
        char name[32];
        std::snprintf(name, sizeof name, cDynamicsUnitClient::cNamePattern, int(n) + 1);
        mDynamicsUnitClients[n] = std::make_unique<cDynamicsUnitClient>(n, name, manager);
        std::snprintf(name, sizeof name, cDynamicsUnitClient::cNamePattern, int(n) + 2);
        mDynamicsUnitClients[n + 1] = std::make_unique<cDynamicsUnitClient>(UBYTE(n + 1), name, manager);
        // Both clients must exist before either can point at the other, and a client accepts a
        // partner only once.
        mDynamicsUnitClients[n]->SetPairedUnit(mDynamicsUnitClients[n + 1].get());
        mDynamicsUnitClients[n + 1]->SetPairedUnit(mDynamicsUnitClients[n].get());
        if (manager)
        {
            manager->PerformInitialSendPointValidation(mDynamicsUnitClients[n].get());
            manager->PerformInitialSendPointValidation(mDynamicsUnitClients[n + 1].get());
        }
    }
}

cDynamicsRack::~cDynamicsRack()
{
    for (std::unique_ptr<cDynamicsUnitClient>& client : mDynamicsUnitClients)
        client.reset();
}

cDynamicsUnitClient* cDynamicsRack::GetDynamicsUnitClient(UBYTE unit) const
{
    // cNoFreeUnit equals cNumberOfUnits, so a failed FindFirstFreeUnit result passed in here gives
    // null.
    if (unit >= cNumberOfUnits)
    {
        KV_ERR("Dynamics unit %d is not in the rack", int(unit));
        return nullptr;
    }
    return mDynamicsUnitClients[unit].get();
}

UBYTE cDynamicsRack::FindFirstFreeUnit(bool mono) const
{
    // A stereo search steps by two and so tests only even starts: with just units 1 and 2 free it
    // finds nothing, while a mono search returns 1. The last stereo start is 62, which keeps n + 1
    // inside the array.
    for (UBYTE n = 0; n < cNumberOfUnits; n = UBYTE(n + (mono ? 1 : 2)))
    {
        if (!mDynamicsUnitClients[n]->IsFree())
            continue;
        if (mono || mDynamicsUnitClients[n + 1]->IsFree())
            return n;
    }
    KV_ERR("No free dynamics unit for a %s channel", mono ? "mono" : "stereo");
    return cNoFreeUnit;
}

void cDynamicsRack::SetTargetHostName(const char* prefix)
{
    for (std::unique_ptr<cDynamicsUnitClient>& client : mDynamicsUnitClients)
        client->SetTargetHostNameAndLink(prefix);
}

void cDynamicsRack::MixerConfigurationChanged(bool showRestore)
{
    for (std::unique_ptr<cDynamicsUnitClient>& client : mDynamicsUnitClients)
        client->MixerConfigurationChanged(showRestore);
}

void cDynamicsRack::InputConfigurationChanged()
{
    for (std::unique_ptr<cDynamicsUnitClient>& client : mDynamicsUnitClients)
        client->InputConfigurationChanged();
}

cDynamicsModel& cDynamicsModel::Instance()
{
    static cDynamicsModel model;
    return model;
}

std::unique_ptr<iUIDynamicsRack> cDynamicsModel::CreateRack(cAudioSendReceivePointManager* points,
                                                            const std::string& enginePrefix)
{
    // The clients are network objects and queue links: under the dispatch lock.
    cSyscallPollLocker dispatch;
    auto rack = std::make_unique<cDynamicsRack>(points);
    rack->SetTargetHostName(enginePrefix.c_str());
    return rack;
}
