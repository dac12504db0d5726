#include "ZEMCommon/cAnalogueInput.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cAnalogueInputDriverBase.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>

namespace AnalogueInputSequence
{
// Ticks of muting before the switches change, and of settling after.
constexpr UBYTE cMuteTicks = 5;
constexpr UBYTE cSettleTicks = 20;
}

cAnalogueInput::cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UBYTE socket,
                               const char* name)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mDriver(driver)
    , mSocket(socket)
{
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mGain = static_cast<GAIN*>(storage.AllocateBBSRAM(sizeof(GAIN)));
    mPad = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mPhantom = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, GetName()))
    {
        StoreStatus({cDefaultGain, false, false});
        *mStartGuard = cStartSentinel;
        *mEndGuard = cEndSentinel;
    }
    // A pad or phantom byte other than 0 or 1 is read as on.
    *mPad = *mPad ? 1 : 0;
    *mPhantom = *mPhantom ? 1 : 0;
    PushToDriver();
}

cAnalogueInput::~cAnalogueInput()
{
    Unregister();
}

cAnalogueInput::sStatus cAnalogueInput::CurrentStatus() const
{
    return {*mGain, *mPad != 0, *mPhantom != 0};
}

void cAnalogueInput::StoreStatus(const sStatus& status)
{
    *mGain = status.mGain;
    *mPad = status.mPad ? 1 : 0;
    *mPhantom = status.mPhantom ? 1 : 0;
}

void cAnalogueInput::PushToDriver()
{
    if (!mDriver)
        return;
    mDriver->SetGain(mSocket, *mGain);
    mDriver->SetPad(mSocket, *mPad);
    mDriver->SetPhPwr(mSocket, *mPhantom);
}

void cAnalogueInput::InformGain()
{
    InformSubscribersUWORD(cGainMethod, GainToUWORD(*mGain));
}

void cAnalogueInput::SetGain(GAIN gain)
{
    *mGain = gain;
    if (mDriver)
        mDriver->SetGain(mSocket, gain);
    InformGain();
}

void cAnalogueInput::SetPad(bool pad)
{
    *mPad = BoolToUBYTE(pad) ? 1 : 0;
    StartSwitching();
    InformSubscribersUBYTE(cPadMethod, BoolToUBYTE(pad));
}

void cAnalogueInput::SetPhPwr(bool phantom)
{
    *mPhantom = BoolToUBYTE(phantom) ? 1 : 0;
    StartSwitching();
    InformSubscribersUBYTE(cPhantomMethod, BoolToUBYTE(phantom));
}

void cAnalogueInput::InformSwitches()
{
    InformSubscribersUBYTE(cPadMethod, BoolToUBYTE(*mPad != 0));
    InformSubscribersUBYTE(cPhantomMethod, BoolToUBYTE(*mPhantom != 0));
}

void cAnalogueInput::SetOffline(bool offline)
{
    if (offline == mOffline)
        return;
    mOffline = offline;
    if (offline)
    {
        mKept = CurrentStatus();
        return;
    }
    StoreStatus(mKept);
    InformGain();
    InformSwitches();
}

void cAnalogueInput::StartSwitching()
{
    mSwitchState = eMuting;
    mCountdown = AnalogueInputSequence::cMuteTicks;
    WakeTicks();
}

void cAnalogueInput::ActionTick()
{
    const bool woken = TakeWake();
    switch (mSwitchState)
    {
    case eMuting:
        if (mCountdown == AnalogueInputSequence::cMuteTicks && mDriver)
            mDriver->MuteInput(mSocket);
        if (--mCountdown == 0)
            mSwitchState = eSwitching;
        return;
    case eSwitching:
        if (mDriver)
        {
            mDriver->SetPhPwr(mSocket, *mPhantom);
            mDriver->SetPad(mSocket, *mPad);
        }
        mCountdown = AnalogueInputSequence::cSettleTicks;
        mSwitchState = eSettling;
        return;
    case eSettling:
        if (--mCountdown == 0)
        {
            if (mDriver)
                mDriver->UnMuteInput(mSocket);
            mSwitchState = eIdle;
        }
        return;
    case eIdle:
        // Nothing to switch until a change starts the sequence, which wakes the input.
        if (!woken)
            RestFromTicks();
        return;
    }
}

void cAnalogueInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case cGainMethod:
        SendUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mGain));
        return;
    case cPhantomMethod:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mPhantom != 0));
        return;
    case cPadMethod:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mPad != 0));
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}

bool cAnalogueInput::ReadStatus(const cKVNetMessage& message, int offset, bool apply)
{
    cKVNetReader reader(message);
    reader.Skip(offset);
    const UBYTE version = reader.Byte();
    const GAIN gain = reader.SignedWord();
    const bool pad = UBYTEToBool(reader.Byte());
    const bool phantom = UBYTEToBool(reader.Byte());
    if (!reader.Complete("Analogue input status"))
        return false;
    if (version != cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return false;
    }
    mChanged = true;
    if (gain != *mGain)
    {
        *mGain = gain;
        if (apply)
        {
            if (mDriver)
                mDriver->SetGain(mSocket, gain);
            InformGain();
        }
    }
    if (pad != (*mPad != 0))
    {
        *mPad = pad ? 1 : 0;
        if (apply)
        {
            StartSwitching();
            InformSubscribersUBYTE(cPadMethod, BoolToUBYTE(pad));
        }
    }
    if (phantom != (*mPhantom != 0))
    {
        *mPhantom = phantom ? 1 : 0;
        if (apply)
        {
            StartSwitching();
            InformSubscribersUBYTE(cPhantomMethod, BoolToUBYTE(phantom));
        }
    }
    return true;
}

void cAnalogueInput::ReplyStatus(const cKVNetMessage& request, const sStatus& status)
{
    PrepareReply(request, cStatusLength);
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    writer.SignedWord(status.mGain);
    writer.Byte(BoolToUBYTE(status.mPad));
    writer.Byte(BoolToUBYTE(status.mPhantom));
    SyscallSendMessage(mOutMessage);
}

void cAnalogueInput::ResetStatus()
{
    mChanged = true;
    StoreStatus({cDefaultGain, false, false});
    PushToDriver();
    InformGain();
    InformSwitches();
}

void cAnalogueInput::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cGainMethod:
        if (!RequirePayload(message, 2, "Analogue input gain"))
            return;
        mChanged = true;
        *mGain = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver)
            mDriver->SetGain(mSocket, *mGain);
        InformOtherObjects(message);
        return;
    case cPhantomMethod:
    case cPadMethod:
    {
        if (!RequirePayload(message, 1, "Analogue input switch"))
            return;
        UBYTE& stored = message.mMethod == cPadMethod ? *mPad : *mPhantom;
        const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (value != (stored != 0))
        {
            mChanged = true;
            stored = value ? 1 : 0;
            StartSwitching();
        }
        InformOtherObjects(message);
        return;
    }
    case M_ALL_SET_CURRENT_STORE:
        ReadStatus(message, 0, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            ReadStatus(message, 0, true);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message, CurrentStatus());
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (NothingTracked())
            ReplyFail(message);
        else
            ReplyStatus(message, CurrentStatus());
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!RequirePayload(message, 1, "Analogue input tracking"))
            return;
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
    {
        if (NothingTracked())
        {
            ReplyFail(message);
            return;
        }
        if (!RequirePayload(message, 2 * cStatusLength, "Analogue input relative status"))
        {
            ReplyFail(message);
            return;
        }
        const sStatus current = CurrentStatus();
        // Two records, the second's gain relative to the first's.
        cKVNetReader records(message);
        records.Skip(1);
        const GAIN first = records.SignedWord();
        records.Skip(cStatusLength - 2);
        const GAIN second = records.SignedWord();
        // Both records are read (and checked) without acting on them; a query
        // leaves the stored state as the hardware has it.
        const bool valid = ReadStatus(message, 0, false) && ReadStatus(message, cStatusLength, false);
        StoreStatus(current);
        if (!valid)
        {
            ReplyFail(message);
            return;
        }
        const int relative =
            std::clamp(int(current.mGain) + int(second) - int(first), int(cMinimumGain), int(cMaximumGain));
        ReplyStatus(message, {GAIN(relative), current.mPad, current.mPhantom});
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
