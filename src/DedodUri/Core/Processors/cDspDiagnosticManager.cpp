#include "DedodUri/Core/Processors/cDspDiagnosticManager.h"

#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

namespace
{
enum eDiagMemorySpace : UBYTE
{
    eDiagSpaceP = 0,
    eDiagSpaceX = 1,
    eDiagSpaceY = 2,
};
// Request: UBYTE DSP, UBYTE space, UWORD start, UWORD count [, ULONG value].
constexpr int cDiagReadLength = 6;
constexpr int cDiagWriteLength = 10;

struct sDiagRequest
{
    UBYTE mDsp;
    UBYTE mSpace;
    UWORD mStart;
    UWORD mCount;
};

sDiagRequest ReadDiagRequest(cKVNetReader& in)
{
    sDiagRequest request;
    request.mDsp = in.Byte();
    request.mSpace = in.Byte();
    request.mStart = in.Word();
    request.mCount = in.Word();
    return request;
}
}

cDspDiagnosticManager::cDspDiagnosticManager(const char* name, cDSPM5637x* const* monitorCores,
                                             cDSPM5637x* const* fxCores)
    : cNetObject(name, 0, false, false)
{
    for (int i = 0; i < cNumberOfMonitorCores; ++i)
        mMonitorCores[i] = monitorCores ? monitorCores[i] : nullptr;
    for (int i = 0; i < cNumberOfFXCores; ++i)
        mFXCores[i] = fxCores ? fxCores[i] : nullptr;
}

cDspDiagnosticManager::~cDspDiagnosticManager()
{
    Unregister();
}

cDSPM5637x* cDspDiagnosticManager::GetCore(UBYTE dspNumber) const
{
    if (dspNumber < cNumberOfMonitorCores)
        return mMonitorCores[dspNumber];
    if (dspNumber < cNumberOfMonitorCores + cNumberOfFXCores)
        return mFXCores[dspNumber - cNumberOfMonitorCores];
    KV_ERR("DSP number out-of-range, DSP Number = %d", dspNumber);
    return nullptr;
}

void cDspDiagnosticManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cReadMethod:
        Read(message);
        break;
    case cWriteMethod:
        Write(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDspDiagnosticManager::Read(cKVNetMessage& message)
{
    if (!RequirePayload(message, cDiagReadLength, "DSP diagnostic read"))
        return;
    cKVNetReader in(message);
    const sDiagRequest request = ReadDiagRequest(in);
    const UBYTE space = request.mSpace;
    const UWORD start = request.mStart;
    UWORD count = request.mCount;
    cDSPM5637x* core = GetCore(request.mDsp);
    if (!core)
        return;
    if (count > cMaxReadWords)
    {
        KV_ERR("DSP diagnostic read of %d words cut to the %d that fit in one reply", count, cMaxReadWords);
        count = cMaxReadWords;
    }
    // Addresses past the end of the memory would spill into the command bits.
    if (ULONG(start) + count > cDSPM5637x::cAddressLimit)
    {
        KV_ERR("DSP diagnostic read of %d words from %X runs past the memory; cut", count, start);
        count = static_cast<UWORD>(cDSPM5637x::cAddressLimit - start);
    }

    mOutMessage.mConnectionId = message.mConnectionId;
    mOutMessage.mDestination = message.mSource;
    mOutMessage.mMethod = M_REPLY_OK;
    mOutMessage.SetLength(static_cast<UWORD>(4 + 4 * count));
    cKVNetWriter out(mOutMessage);
    out.Word(start);
    out.Word(count);
    for (UWORD i = 0; i < count; ++i)
    {
        const ULONG address = ULONG(start) + i;
        ULONG word = 0;
        switch (space)
        {
        case eDiagSpaceP:
            word = core->ReadULONGPMem(address);
            break;
        case eDiagSpaceX:
            word = core->ReadULONGXMem(address);
            break;
        case eDiagSpaceY:
            word = core->ReadULONGYMem(address);
            break;
        default:
            break;
        }
        out.Long(word);
    }
    SyscallSendMessage(mOutMessage);
}

void cDspDiagnosticManager::Write(cKVNetMessage& message)
{
    if (!RequirePayload(message, cDiagWriteLength, "DSP diagnostic write"))
        return;
    cKVNetReader in(message);
    const sDiagRequest request = ReadDiagRequest(in);
    const UBYTE space = request.mSpace;
    const UWORD start = request.mStart;
    ULONG count = request.mCount;
    const ULONG value = in.Long();
    cDSPM5637x* core = GetCore(request.mDsp);
    if (!core)
        return;
    // Words past the end of the address space are refused once, not one trace each.
    if (start + count > cDSPM5637x::cAddressLimit)
    {
        KV_ERR("DSP diagnostic write of %u words from %X runs past the memory; cut", count, start);
        count = cDSPM5637x::cAddressLimit - start;
    }
    for (ULONG i = 0; i < count; ++i)
    {
        const ULONG address = ULONG(start) + i;
        switch (space)
        {
        case eDiagSpaceP:
            core->WriteULONGPMem(address, value);
            break;
        case eDiagSpaceX:
            core->WriteULONGXMem(address, value);
            break;
        case eDiagSpaceY:
            core->WriteULONGYMem(address, value);
            break;
        default:
            return;
        }
    }
}
