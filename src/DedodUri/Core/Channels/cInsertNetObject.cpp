/*
 * Keeps an insert's bypass and level in battery-backed storage and brings each change to the
 * hardware by way of a small state machine. Network messages, recalled status, resets and the
 * channel mapper's assignment all alter the state first and then call StartSettling. ActionTick
 * does the rest and is the one place that calls the driver, so several changes made close together
 * end in a single write of the latest values.
 */
#include "DedodUri/Core/Channels/cInsertNetObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cInsertDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

cInsertNetObject::cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& storage,
                                   bool forceDefaults)
    : cPlainBlockObject(name, cNumberOfParameters, true, eTracking)
    , mDriver(driver)
{
    // The order and sizes of these four allocations are the stored layout; changing them would
    // make existing stored state read back wrongly. The sentinels bracket the values so that both
    // ends are checked.
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mLevel = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (forceDefaults ||
        !storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        // Defaults go in before the sentinels, so the block is marked as valid only once its
        // contents are.
        Reset();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    // The stored state reaches the processor once the insert has settled.
    StartSettling();
    // Reset may have set the change flag above; loading the state at construction does not count
    // as a change.
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cInsertNetObject::~cInsertNetObject()
{
    Unregister();
}

void cInsertNetObject::StartSettling()
{
    // A change during settling starts the count again, so the write comes a full sequence after
    // the last change. The wake is needed because an idle insert rests from ticks.
    mApplyState = eSettling;
    mCountdown = cSettlingTicks;
    WakeTicks();
}

void cInsertNetObject::ActionTick()
{
    const bool woken = TakeWake();
    switch (mApplyState)
    {
    case eSettling:
        // True only on the first tick of a sequence, so the paths are turned down once. The count
        // then runs 3, 2, 1, 0 over three ticks, and the fourth tick applies the values.
        if (mCountdown == cSettlingTicks)
            mDriver->MuteReturn(cSettlingGain);
        if (--mCountdown == 0)
            mApplyState = eApply;
        break;
    case eApply:
        mApplyState = eIdle;
        // An FX unit works at the digital level whatever is stored.
        mDriver->SetBypassAndLevel(mAssigned, GetBypass(), mFXInsert ? eInsertLevelDigital : *mLevel);
        break;
    default:
        // Nothing to apply until the insert settles again, which wakes it.
        if (!woken)
            RestFromTicks();
        break;
    }
}

void cInsertNetObject::SetAssigned(bool assigned, bool fxInsert)
{
    // Listeners hear only about the assignment. A move from an ordinary patch to an FX unit sends
    // nothing, but it still settles, because the level in use may change.
    const bool assignedChanged = assigned != mAssigned;
    const bool changed = assignedChanged || fxInsert != mFXInsert;
    mAssigned = assigned;
    mFXInsert = fxInsert;
    if (assignedChanged)
        InformByte(P_ASSIGNED, BoolToUBYTE(mAssigned));
    if (changed)
        StartSettling();
}

void cInsertNetObject::Reset()
{
    mSafe = false;
    // With the defaults already stored there is nothing to write or announce, so the sound is not
    // interrupted; the safe flag has been cleared all the same.
    if (*mBypass == 0 && *mLevel == eInsertLevelDigital)
        return;
    mChanged = true;
    *mBypass = 0;
    *mLevel = eInsertLevelDigital;
    StartSettling();
    InformByte(P_BYPASS, *mBypass);
    InformByte(P_LEVEL, UBYTE(*mLevel));
}

void cInsertNetObject::InsertBypass(bool bypass)
{
    if (bypass == GetBypass())
        return;
    mChanged = true;
    *mBypass = BoolToUBYTE(bypass);
    StartSettling();
}

void cInsertNetObject::InsertLevelMode(SLONG level)
{
    if (level == *mLevel)
        return;
    mChanged = true;
    *mLevel = level;
    StartSettling();
}

bool cInsertNetObject::HandleParameter(const cKVNetMessage& message)
{
    UBYTE value = 0;
    switch (message.mMethod)
    {
    case P_ASSIGNED:
        // The message counts as handled, so the refused value is neither stored nor passed on to
        // other objects.
        KV_ERR("Insert needs to be assigned via the channel mapper");
        return true;
    case P_BYPASS:
        if (!ReadParameterByte(message, value))
            return true;
        InsertBypass(UBYTEToBool(value));
        break;
    case P_LEVEL:
        if (!ReadParameterByte(message, value))
            return true;
        InsertLevelMode(value);
        break;
    default:
        return false;
    }
    // The setters do not inform, so the message itself is relayed here, even when it repeats the
    // stored value. A failed read has returned earlier and is not relayed.
    InformOtherObjects(message);
    return true;
}

void cInsertNetObject::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    const bool bypass = UBYTEToBool(reader.Byte());
    const UBYTE third = reader.Byte();
    // Nothing has been stored yet, so a message of the wrong length leaves the insert as it was.
    if (!reader.Complete(GetName()))
        return;
    if (version != 1 && version != cStatusVersion)
    {
        KV_ERR("insert version mismatch %d", version);
        return;
    }
    // Version 1 held a bool: true for the digital level, false for -10 dBV.
    const SLONG level =
        version == 1 ? (UBYTEToBool(third) ? eInsertLevelDigital : eInsertLevelMinus10dBV) : SLONG(third);
    if (level != *mLevel || bypass != GetBypass())
    {
        *mBypass = BoolToUBYTE(bypass);
        *mLevel = level;
        StartSettling();
        InformByte(P_BYPASS, *mBypass);
        InformByte(P_LEVEL, UBYTE(*mLevel));
    }
    // Set for any accepted status, even one equal to the stored state, which causes no settling
    // and no messages.
    mChanged = true;
}

void cInsertNetObject::WriteStatus(cKVNetWriter& writer) const
{
    // The same three bytes, in the same order, that SetStatus reads; StatusLength must agree with
    // them.
    writer.Byte(cStatusVersion);
    writer.Byte(*mBypass);
    writer.Byte(UBYTE(*mLevel));
}

void cInsertNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_ASSIGNED:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mAssigned));
        break;
    case P_BYPASS:
        SendUBYTE(connectionId, handle, destinationMethod, *mBypass);
        break;
    case P_LEVEL:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(*mLevel));
        break;
    default:
        cPlainBlockObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
