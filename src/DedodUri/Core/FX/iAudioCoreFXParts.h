#pragma once

// What the FX engine builds for the audio core: the global tap tempo and one
// FX manager per unit.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cNonVolatileStorageManager;

class iAudioCoreFXManager : public iAudioCorePart
{
public:
    virtual void BypassWetDry(bool bypass) {}
};

class iAudioCoreFXParts
{
public:
    virtual ~iAudioCoreFXParts() = default;

    // The cFXGlobalTapTempo, on monitor DSP core 1.
    virtual iAudioCorePart* CreateFXGlobalTapTempo(cDSPM5637x* core, const char* name,
                                                   cNonVolatileStorageManager& storage);
    // A cFXManagerDriver with its "FX Manager %02d" (unit + 1). tapTempo: the
    // global tap tempo built before, or null; monitorManager: the monitor
    // manager the mixers built, or null.
    virtual iAudioCoreFXManager* CreateFXManager(cDSPM5637x* core, UBYTE unit, iAudioCorePart* tapTempo,
                                                 cNonVolatileStorageManager& storage, iAudioCorePart* monitorManager);
};
