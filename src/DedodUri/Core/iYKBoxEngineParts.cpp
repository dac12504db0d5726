/*
 * Builds the pin reader and the audio core as concrete classes and forwards failure queries to the
 * bus and the DSP manager, keeping no state of its own.
 */
#include "DedodUri/Core/iYKBoxEngineParts.h"

#include "DedodUri/Core/cAudioCoreQZ.h"
#include "DedodUri/Core/ciMX6GPIO.h"
#include "DedodUri/Hardware/cUSBManager.h"

ciMX6GPIO* iYKBoxEngineParts::CreatePinReader()
{
    return new ciMX6GPIO;
}

iYKBoxAudioCore* iYKBoxEngineParts::CreateAudioCore(const sYKBoxAudioCoreArguments& arguments)
{
    // Storage is dereferenced here, so mStorage must not be null; the other arguments are handed
    // on as they are.
    return new cAudioCoreQZ(arguments.mBus, arguments.mDSPManager, *arguments.mStorage, arguments.mUpdateFilter,
                            arguments.mMacAddresses, arguments.mExpanderStatus, arguments.mHighCapacityBoard,
                            arguments.mConfiguration, arguments.mParts);
}

bool iYKBoxEngineParts::HasBusFailed(const cUSBManager& bus)
{
    return bus.HasFailed();
}

ULONG iYKBoxEngineParts::GetDSPErrorCode(const cDSPManager& dspManager)
{
    return dspManager.GetErrorCode();
}
