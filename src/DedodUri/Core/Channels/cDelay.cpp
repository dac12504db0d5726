/*
 * Keeps a delay in samples and a bypass switch in battery-backed storage and brings them to the
 * processor in steps. Messages, scene records and setters store a value and raise a flag through
 * StoreDelay and StoreBypass; ActionTick later mutes, waits and writes the driver, which nothing
 * else here calls. With muting on, changes that follow each other faster than the countdown end in
 * a single write.
 */
#include "DedodUri/Core/Channels/cDelay.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cDelayDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

cDelay::cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults,
               UWORD largestDelay)
    : cBlockAudioObject(name, cNumberOfParameters, true)
    , mDriver(driver)
    , mLargestDelay(largestDelay)
{
    // All four pointers must be set before anything below runs, since LoadDefaults already reads
    // and writes through them.
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mDelay = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    const bool stored = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    if (forceDefaults || !stored)
    {
        // The sentinels are written after the values: if start-up stops in between with bad
        // sentinels, the next one loads the defaults again.
        LoadDefaults();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    else if (*mDelay > mLargestDelay)
    {
        KV_ERR("%s - stored delay %d beyond the line's %d samples, limited", GetName(), *mDelay, mLargestDelay);
        *mDelay = mLargestDelay;
    }
    // LoadDefaults has set mChanged; clearing it here keeps start-up from counting as a change.
    mTrackingChanges = false;
    mChanged = false;
    // The stored delay reaches the processor on the first ticks after start-up.
    mDelayChanged = true;
    StartSettling();
}

cDelay::~cDelay()
{
    Unregister();
}

// ---------------------------------------------------------------------------
// Settling

void cDelay::StartSettling()
{
    // Runs again for a change that arrives while an earlier one is settling, so the full countdown
    // starts over.
    mApplyState = eApplySettling;
    mCountdown = cSettlingTicks;
    WakeTicks();
}

// Returns the delay kept, by which the caller learns of a limit: with a largest delay of 1000, a
// request for 1200 stores and returns 1000. A value equal to the stored one starts no settling, so
// repeating it causes no mute.
UWORD cDelay::StoreDelay(UWORD samples)
{
    UWORD limited = samples;
    if (limited > mLargestDelay)
    {
        KV_ERR("%s - delay %d beyond the line's %d samples, limited", GetName(), samples, mLargestDelay);
        limited = mLargestDelay;
    }
    if (limited != *mDelay)
    {
        *mDelay = limited;
        mDelayChanged = true;
        StartSettling();
    }
    return limited;
}

void cDelay::StoreBypass(bool bypass)
{
    if (bypass != (*mBypass != 0))
    {
        *mBypass = BoolToUBYTE(bypass);
        mBypassChanged = true;
        StartSettling();
    }
}

void cDelay::ActionTick()
{
    // Taken on every tick, so the block rests only on an idle tick that no wake preceded.
    const bool woken = TakeWake();
    if (!mDelayChanged && !mBypassChanged)
    {
        // Nothing to apply until a change starts the settling, which wakes the line.
        if (!woken)
            RestFromTicks();
        return;
    }
    if (mApplyState == eApplyNow)
    {
        mDelayChanged = false;
        mBypassChanged = false;
        mApplyState = eApplyIdle;
        // Bypass is applied as a delay of 0 while mDelay stays untouched: with 480 stored, bypass
        // on writes 0 and bypass off writes 480 again.
        mDriver->SetDelay(*mBypass ? 0 : *mDelay);
        mDriver->UnMuteDelay();
        return;
    }
    if (mApplyState != eApplySettling)
        return;
    // Without muting the countdown is skipped: this tick only moves the state on, and the next one
    // writes the delay.
    if (!mMuteOnDelayChange)
    {
        mApplyState = eApplyNow;
        return;
    }
    // True only on the first tick after StartSettling, so one settling mutes once. If
    // cSettlingTicks were 3, ticks one to three would count down to 0 and tick four would write
    // the delay and unmute.
    if (mCountdown == cSettlingTicks)
        mDriver->MuteDelay(cSettlingMute);
    if (mCountdown > 0)
        --mCountdown;
    if (mCountdown == 0)
        mApplyState = eApplyNow;
}

// ---------------------------------------------------------------------------
// Values

void cDelay::LoadDefaults()
{
    // Both values are informed even if they already were the defaults; mMuteOnDelayChange keeps
    // its setting.
    mChanged = true;
    StoreBypass(false);
    StoreDelay(0);
    InformBypass();
    InformDelay();
}

// Neither informs the subscribers nor sets mChanged; the AndInformOthers variants inform but leave
// mChanged alone too.
void cDelay::SetDelay(UWORD samples)
{
    StoreDelay(samples);
}

void cDelay::SetBypass(bool bypass)
{
    StoreBypass(bypass);
}

void cDelay::SetDelayAndInformOthers(UWORD samples)
{
    StoreDelay(samples);
    InformDelay();
}

void cDelay::SetBypassAndInformOthers(bool bypass)
{
    StoreBypass(bypass);
    InformBypass();
}

void cDelay::InformDelay()
{
    // High byte first: a delay of 480 (0x01E0) travels as 0x01, 0xE0.
    const UBYTE payload[2] = {static_cast<UBYTE>(*mDelay >> 8), static_cast<UBYTE>(*mDelay)};
    InformOwn(P_DELAY, payload, 2);
}

void cDelay::InformBypass()
{
    const UBYTE payload = BoolToUBYTE(*mBypass != 0);
    InformOwn(P_BYPASS, &payload, 1);
}

// ---------------------------------------------------------------------------
// Messages

bool cDelay::HandleParameter(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method != P_DELAY && method != P_BYPASS && method != P_MUTE_ON_DELAY_CHANGE)
        return false;
    cKVNetReader reader(message);
    const UWORD value = method == P_DELAY ? reader.Word() : reader.Byte();
    // True although nothing was stored: the method belongs to this block, so the caller must not
    // pass the message on.
    if (!reader.Complete(GetName()))
        return true;
    // Handled before mChanged is set, because this switch is neither in the status record nor in
    // battery-backed storage.
    if (method == P_MUTE_ON_DELAY_CHANGE)
    {
        mMuteOnDelayChange = UBYTEToBool(static_cast<UBYTE>(value));
        InformOtherObjects(message);
        return true;
    }
    mChanged = true;
    if (method == P_BYPASS)
    {
        StoreBypass(UBYTEToBool(static_cast<UBYTE>(value)));
        InformOtherObjects(message);
        return true;
    }
    // A limited delay is told to everyone, the sender too, so that no control keeps showing a delay not applied.
    if (StoreDelay(value) != value)
        InformDelay();
    else
        InformOtherObjects(message);
    return true;
}

void cDelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    UBYTE payload[2];
    UWORD length = 1;
    switch (sourceMethod)
    {
    case P_DELAY:
        payload[0] = static_cast<UBYTE>(*mDelay >> 8);
        payload[1] = static_cast<UBYTE>(*mDelay);
        length = 2;
        break;
    case P_BYPASS:
        payload[0] = BoolToUBYTE(*mBypass != 0);
        break;
    case P_MUTE_ON_DELAY_CHANGE:
        payload[0] = BoolToUBYTE(mMuteOnDelayChange);
        break;
    default:
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewObject(connectionId, handle, destinationMethod, payload, length);
}

// The order of the fields must match the reads in SetStatus.
void cDelay::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    writer.Word(*mDelay);
    writer.Byte(BoolToUBYTE(*mBypass != 0));
}

void cDelay::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    // Only newer records are refused; an older version number is read with the same layout.
    if (version > cStatusVersion)
    {
        KV_ERR("Invalid version number");
        return;
    }
    const UWORD delay = reader.Word();
    const UBYTE bypass = reader.Byte();
    // Both values are read before either is stored, so a record cut short changes nothing.
    if (!reader.Complete(GetName()))
        return;
    StoreDelay(delay);
    StoreBypass(UBYTEToBool(bypass));
    // Informed after storing, so subscribers hear the delay as limited rather than the one in the
    // record.
    InformDelay();
    InformBypass();
    mChanged = true;
}
