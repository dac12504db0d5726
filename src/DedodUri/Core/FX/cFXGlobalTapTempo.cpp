#include "DedodUri/Core/FX/cFXGlobalTapTempo.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXTapUtility.h"

cFXGlobalTapTempo::cFXGlobalTapTempo(cDSPM5637x* core, const char* name, cNonVolatileStorageManager& storage)
    : cPlainBlockObject(name, cNumberOfParameters, false, eTracking)
    , mDSP(core)
{
    AllocateStorage(storage);
    SetMeterCoeff();
}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    Unregister();
}

void cFXGlobalTapTempo::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mGlobalMs = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mGlobalSwitch = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        *mGlobalMs = cDefaultMs;
        *mGlobalSwitch = BoolToUBYTE(false);
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
    }
}

void cFXGlobalTapTempo::SetMeterCoeff()
{
    if (!mDSP)
        return;
    // Two sample periods per millisecond step of the meter.
    const ULONG word = 2 * cFXTapUtility::MsToSamples(*mGlobalMs);
    mDSP->WriteULONGYMem(cMeterAddressFirst, word);
    mDSP->WriteULONGYMem(cMeterAddressSecond, word);
}

void cFXGlobalTapTempo::StoreGlobalMs(UWORD ms)
{
    *mGlobalMs = ms;
    SetMeterCoeff();
}

bool cFXGlobalTapTempo::HandleParameter(const cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_GLOBAL_MS:
        SetGlobalMs(message);
        return true;
    case P_GLOBAL_SWITCH:
        SetGlobalSwitch(message);
        return true;
    default:
        return false;
    }
}

void cFXGlobalTapTempo::SetGlobalMs(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, GetName()))
        return;
    const UWORD received = message.GetDataBufferUWORD(0);
    const UWORD ms =
        cFXProgramDefine::RangeLimitValue(received, cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax());
    mChanged = true;
    if (ms == *mGlobalMs)
        return;
    StoreGlobalMs(ms);
    if (ms == received)
        InformOtherObjects(message);
    else
        InformSubscribersUWORD(P_GLOBAL_MS, ms); // the limited value goes back to the sender too
}

void cFXGlobalTapTempo::SetGlobalMsFromBPM(UWORD bpm)
{
    const UWORD limited =
        cFXProgramDefine::RangeLimitValue(bpm, cFXTapUtility::GetGlobalBPMMin(), cFXTapUtility::GetGlobalBPMMax());
    const UWORD ms = static_cast<UWORD>(cFXTapUtility::BPMToMs(limited, cFXTapUtility::NOTE_QUARTER));
    mChanged = true;
    if (ms == *mGlobalMs)
        return;
    StoreGlobalMs(ms);
    InformSubscribersUWORD(P_GLOBAL_MS, ms);
}

void cFXGlobalTapTempo::SetGlobalSwitch(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, GetName()))
        return;
    *mGlobalSwitch = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    mChanged = true;
    InformOtherObjects(message);
}

void cFXGlobalTapTempo::SetStatus(const cKVNetMessage& message)
{
    // Scene recalls come from this unit's own scene manager; one from a
    // connection is let through, as the transport allows, and kept on record.
    if (message.mConnectionId != KVNet::cLocalConnection)
        KV_TRACE("%s: scene recall (method %d) from connection %d", GetName(), int(message.mMethod),
                 int(message.mConnectionId));
    // A short record would leave the tempo to whatever lies beyond it.
    if (!RequirePayload(message, cStatusLength, GetName()))
        return;
    cKVNetReader reader(message);
    const UWORD stored = reader.Word();
    const UBYTE globalSwitch = reader.Byte();
    // A stored tempo outside the limits is taken as a tapped one would be.
    const UWORD ms =
        cFXProgramDefine::RangeLimitValue(stored, cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax());
    if (ms != stored)
        KV_ERR("%s: recalled tempo %d ms limited to %d ms", GetName(), int(stored), int(ms));
    *mGlobalMs = ms;
    *mGlobalSwitch = BoolToUBYTE(UBYTEToBool(globalSwitch));
    InformSubscribersUWORD(P_GLOBAL_MS, *mGlobalMs);
    InformSubscribersUBYTE(P_GLOBAL_SWITCH, *mGlobalSwitch);
    SetMeterCoeff();
    mChanged = true;
}

void cFXGlobalTapTempo::WriteStatus(cKVNetWriter& writer) const
{
    writer.Word(*mGlobalMs);
    writer.Byte(*mGlobalSwitch);
}

void cFXGlobalTapTempo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_GLOBAL_MS:
        SendUWORD(connectionId, handle, destinationMethod, *mGlobalMs);
        return;
    case P_GLOBAL_SWITCH:
        SendUBYTE(connectionId, handle, destinationMethod, *mGlobalSwitch);
        return;
    default:
        KV_ERR("Method undefined at this level");
        return;
    }
}
