#include "DedodUri/Core/Engine/iYKBoxEngineParts.h"

#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "ZEMCommon/cDedodUriMacAddressManager.h"
#include "DedodUri/Core/MIDI/cDedodUriMIDIManager.h"
#include "DedodUri/Core/MIDI/cMIDIMMCMediatorNetObj.h"
#include "DedodUri/Core/Hardware/cPSUStatusMonitorDriver.h"
#include "DedodUri/Core/Services/cRTAControl.h"
#include "DedodUri/Core/MIDI/cTCPMidiServerThread.h"
#include "DedodUri/Core/Hardware/cTarvexHardwareDiscovery.h"
#include "ZEMCommon/cWordClockBNCController.h"
#include "ZEMCommon/cWordClockOutSelectorDriver.h"
#include "DedodUri/Core/Engine/ciMX6GPIO.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Core/Engine/iYKBoxMacAddressManager.h"

namespace YKBoxEngineParts
{
// The unit's MAC addresses as the part the engine root reads the high-capacity
// link's address from.
class cYKBoxMacAddressManager : public cDedodUriMacAddressManager, public iYKBoxMacAddressManager
{
public:
    using cDedodUriMacAddressManager::cDedodUriMacAddressManager;
    unsigned long long GetGigaVOQMacAddress() const override
    {
        return cDedodUriMacAddressManager::GetGigaVOQMacAddress();
    }
};
} // namespace YKBoxEngineParts

ciMX6GPIO* iYKBoxEngineParts::CreatePinReader()
{
    return new ciMX6GPIO;
}

iYKBoxAudioCore* iYKBoxEngineParts::CreateAudioCore(const sYKBoxAudioCoreArguments& arguments)
{
    return new cAudioCoreQZ(arguments.mBus, arguments.mDSPManager, *arguments.mStorage, arguments.mUpdateFilter,
                            arguments.mMacAddresses, arguments.mExpanderStatus, arguments.mHighCapacityBoard,
                            arguments.mConfiguration, arguments.mParts);
}

iYKBoxPart* iYKBoxEngineParts::CreateMMCMediator()
{
    return new cMIDIMMCMediatorNetObj;
}

QThread* iYKBoxEngineParts::CreateTCPMidiServerThread()
{
    return new cTCPMidiServerThread(nullptr, sTCPMidiServerSettings::FromUserSettings());
}

iYKBoxPart* iYKBoxEngineParts::CreateMIDIManager(const char* name, iYKBoxAudioCore* audioCore,
                                                 cNonVolatileStorageManager& storage)
{
    auto* core = dynamic_cast<cAudioCoreQZ*>(audioCore);
    return core ? cDedodUriMIDIManager::CreateForAudioCore(name, *core, storage) : nullptr;
}

bool iYKBoxEngineParts::HasBusFailed(const cUSBManager& bus)
{
    return bus.HasFailed();
}

ULONG iYKBoxEngineParts::GetDSPErrorCode(const cDSPManager& dspManager)
{
    return dspManager.GetErrorCode();
}

iYKBoxHardwareDiscovery* iYKBoxEngineParts::CreateHardwareDiscovery(cUSBManager* bus)
{
    return new cTarvexHardwareDiscovery(bus);
}

iYKBoxMacAddressManager* iYKBoxEngineParts::CreateMacAddressManager(cUSBManager* bus)
{
    return new YKBoxEngineParts::cYKBoxMacAddressManager(bus);
}

iYKBoxPart* iYKBoxEngineParts::CreatePSUStatusMonitorDriver(cUSBManager* bus)
{
    return new cPSUStatusMonitorDriver(bus);
}

cDSPManager::tAnalyserInitialiser iYKBoxEngineParts::GetAnalyserInitialiser()
{
    return &cRTAControl::InitaliseRTA;
}

iYKBoxPart* iYKBoxEngineParts::CreateWordClockOutSelectorDriver(cUSBManager* bus, cNonVolatileStorageManager& storage)
{
    return new cYKBoxPartOf<cWordClockOutSelectorDriver>(bus, storage);
}

iYKBoxPart* iYKBoxEngineParts::CreateWordClockBNCController(cUSBManager* bus, const char* name, UBYTE pin,
                                                            cNonVolatileStorageManager& storage)
{
    return new cYKBoxPartOf<cWordClockBNCController>(bus, name, pin, storage);
}
