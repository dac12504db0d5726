#pragma once

// The dynamics rack as the UI manager holder drives it. The rack and its
// unit clients sit above the holder's level; the program hands the holder
// the maker below, and the holder builds the rack on its patching model once
// the engine's initial enquiry is complete, passes on the engine's mixer and
// input configuration changes and deletes it before the patching model.

#include "KVNet/Core/KVTypes.h"

#include <memory>
#include <string>

class cAudioSendReceivePointManager;
class cDynamicsUnitClient;

class iUIDynamicsRack
{
public:
    virtual ~iUIDynamicsRack() = default;
    // Links every unit client to its engine unit behind the prefix (empty
    // for the engine in this process).
    virtual void SetTargetHostName(const char* prefix) = 0;
    virtual void MixerConfigurationChanged(bool showRestore) = 0;
    virtual void InputConfigurationChanged() = 0;
    // Null (traced) for a unit of 64 or more.
    virtual cDynamicsUnitClient* GetDynamicsUnitClient(UBYTE unit) const = 0;
    // The lowest free unit, or for a stereo channel the lowest even unit
    // free with its partner; 64 (traced) when there is none.
    virtual UBYTE FindFirstFreeUnit(bool mono) const = 0;
};

class iUIDynamicsModel
{
public:
    virtual ~iUIDynamicsModel() = default;
    virtual std::unique_ptr<iUIDynamicsRack> CreateRack(cAudioSendReceivePointManager* points,
                                                        const std::string& enginePrefix) = 0;
};
