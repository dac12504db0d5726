#pragma once

// The FX rack as the UI manager holder drives it. The rack and its units sit
// above the holder's level; the program hands the holder the maker below, and
// the holder builds the rack on its patching model once the engine's initial
// enquiry is complete, asks it to recheck its dual-mono inserts after every
// new configuration, gives it to the channels (their short send and return
// flags) and deletes it before the patching model.

#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelServices.h"

#include <memory>
#include <string>

class cAudioReceivePointParent;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;
class cFXUnit;
class iListenFXRack;

class iUIFXRack : public iChannelFXUnits
{
public:
    // The feeding channels' stereo pairing may have changed.
    virtual void ReCheckIfDualMonoInsert() = 0;
    // The unit behind a point's owner; null when the owner is none of them
    // (for the sockets' view of the patch).
    virtual cFXUnit* FXUnitOf(const cAudioReceivePointParent* owner) const = 0;
    virtual cFXUnit* FXUnitOf(const cAudioSendPointParent* owner) const = 0;
    // The rack as the listen manager reads it; lives as long as the rack.
    virtual iListenFXRack* ListenView() = 0;
};

// What the program provides: the FX identity's lists, which live between
// Init and CleanUp, and the rack.
class iUIFXModel
{
public:
    virtual ~iUIFXModel() = default;
    virtual void Init() = 0;
    virtual void CleanUp() = 0;
    // The rack on the patching model, linked to the engine behind the prefix
    // (empty for the engine in this process).
    virtual std::unique_ptr<iUIFXRack> CreateRack(cAudioSendReceivePointManager* points,
                                                  const std::string& enginePrefix) = 0;
};
