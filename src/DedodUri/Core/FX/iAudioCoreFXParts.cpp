#include "DedodUri/Core/FX/iAudioCoreFXParts.h"

#include "DedodUri/Core/FX/cFXGlobalTapTempo.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "DedodUri/Core/Mixers/cMonitorManagerDriver.h"

iAudioCorePart* iAudioCoreFXParts::CreateFXGlobalTapTempo(cDSPM5637x* core, const char* name,
                                                          cNonVolatileStorageManager& storage)
{
    return new cFXGlobalTapTempo(core, name, storage);
}

iAudioCoreFXManager* iAudioCoreFXParts::CreateFXManager(cDSPM5637x* core, UBYTE unit, iAudioCorePart* tapTempo,
                                                        cNonVolatileStorageManager& storage,
                                                        iAudioCorePart* monitorManager)
{
    auto* monitorDriver = dynamic_cast<cMonitorManagerDriver*>(monitorManager);
    return new cFXManagerDriver(core, unit, dynamic_cast<cFXGlobalTapTempo*>(tapTempo), storage,
                                monitorDriver ? monitorDriver->GetMonitorManager() : nullptr);
}
