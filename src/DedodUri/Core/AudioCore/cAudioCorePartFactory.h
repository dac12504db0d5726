#pragma once

// How the audio core gets the objects that other subsystems provide. Each
// subsystem declares the roles of its objects and the hooks that build them in
// a header of its own (iAudioCore*Parts.h); the factory holds one provider
// per subsystem, which is that subsystem's defaults until another provider is
// installed in its place (Install).
//
// The core calls one hook per object at that object's place in its fixed
// creation order and owns what it gets back; a hook that gives null leaves
// the object absent and the core carries on without it. Because battery-backed
// blocks are handed out in creation order, a hook filled in later takes its
// blocks at its own place without moving anyone else's.
//
// The defaults build only what exists so far; each role's header says which
// of its hooks build a real object (the input and mix channels, the name and
// colour managers, the whole mixer side from "Main PAFL Gains" and "DCA Levels
// and Mutes" to the four mixers, the monitor mixer and the monitor manager, ...).

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "ZEMCommon/cPartFactory.h"
#include "DedodUri/Core/FX/iAudioCoreFXParts.h"
#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"
#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Core/Scenes/iAudioCoreSceneParts.h"
#include "DedodUri/Core/Services/iAudioCoreServiceParts.h"

class cAudioCorePartFactory
    : public cPartFactory<iAudioCoreServiceParts, iAudioCoreMixerParts, iAudioCoreChannelParts, iAudioCorePatchingParts,
                          iAudioCoreFXParts, iAudioCoreSceneParts, iAudioCoreHardwareParts>
{
public:
    iAudioCoreServiceParts& Services() const { return Get<iAudioCoreServiceParts>(); }
    iAudioCoreMixerParts& Mixers() const { return Get<iAudioCoreMixerParts>(); }
    iAudioCoreChannelParts& Channels() const { return Get<iAudioCoreChannelParts>(); }
    iAudioCorePatchingParts& Patching() const { return Get<iAudioCorePatchingParts>(); }
    iAudioCoreFXParts& FX() const { return Get<iAudioCoreFXParts>(); }
    iAudioCoreSceneParts& Scenes() const { return Get<iAudioCoreSceneParts>(); }
    iAudioCoreHardwareParts& Hardware() const { return Get<iAudioCoreHardwareParts>(); }
};
