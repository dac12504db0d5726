#pragma once

// The touch screen's 64 dynamics unit clients, "Dynamics Unit Client 01" to
// "Dynamics Unit Client 64", paired even with odd for stereo channels, on
// the patching model. Built, linked and deleted on the GUI thread by the UI
// manager holder, deleted before the patching model.

#include "ZEMCommon/TouchScreen/UIManagers/Dynamics/UIDynamicsRack.h"

#include "KVNet/Core/KVTypes.h"

#include <memory>

class cDynamicsUnitClient;

class cDynamicsRack : public iUIDynamicsRack
{
public:
    static constexpr UBYTE cNumberOfUnits = 64;
    // What FindFirstFreeUnit answers when no unit (or pair) is free.
    static constexpr UBYTE cNoFreeUnit = cNumberOfUnits;

    explicit cDynamicsRack(cAudioSendReceivePointManager* manager);
    ~cDynamicsRack() override;
    cDynamicsRack(const cDynamicsRack&) = delete;
    cDynamicsRack& operator=(const cDynamicsRack&) = delete;

    cDynamicsUnitClient* GetDynamicsUnitClient(UBYTE unit) const override;
    // cNoFreeUnit (traced) when there is none.
    UBYTE FindFirstFreeUnit(bool mono) const override;

    void SetTargetHostName(const char* prefix) override;
    void MixerConfigurationChanged(bool showRestore) override;
    void InputConfigurationChanged() override;

private:
    std::unique_ptr<cDynamicsUnitClient> mDynamicsUnitClients[cNumberOfUnits];
};

// The program's dynamics model for the holder: the rack, linked.
class cDynamicsModel final : public iUIDynamicsModel
{
public:
    static cDynamicsModel& Instance();
    std::unique_ptr<iUIDynamicsRack> CreateRack(cAudioSendReceivePointManager* points,
                                                const std::string& enginePrefix) override;
};
