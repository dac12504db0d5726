/*
 * Keeps a cached value and touch state in step with a driver on one side and the network on the
 * other. Ticks carry changes outward: the driver is read, compared with the cache, and a
 * difference is stored and sent to the subscribers. Messages carry changes inward: a received
 * value or range is written to the driver, read back into the cache and relayed. That read-back
 * keeps the next tick from taking a received value for a move of the control. The Post methods
 * only queue messages to this object, so posted values take the same inward path.
 */
#include "KVNet/Controls/cContinuousController.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

// The driver owns this object, so the pointer is kept without ownership, and it is used everywhere
// without a null check. Nothing is read from the driver here, because the driver may itself still
// be under construction.
cContinuousController::cContinuousController(const char* name, cContinuousControllerDriver* driver,
                                             UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mDriver(driver)
{
}

// Unregistering happens while this class's part is still whole; once the base destructor runs,
// virtual calls no longer reach the overrides here.
cContinuousController::~cContinuousController()
{
    Unregister();
}

void cContinuousController::ActionTick()
{
    // A resting tick skips the touch read as well as the value read, so a driver that lets its
    // object rest must wake it for touch changes too.
    if (MayRestThisTick())
    {
        RestFromTicks();
        return;
    }
    ReadDriver();
}

// The tests run left to right and stop at the first that fails, so TakeWake is not called on a
// tick that reads anyway because the last read found a change.
bool cContinuousController::MayRestThisTick()
{
    // A read that found a change is followed by another, as a switch's is.
    return mRestsWhenUnchanged && !mLastReadChanged && !TakeWake() && !mDriver->WantsEveryRead();
}

void cContinuousController::ReadDriver()
{
    // Cleared before the comparisons so that only a change found in this read forces another one.
    // The first tick leaves it false.
    mLastReadChanged = false;
    const UWORD value = mDriver->ReadControllerValue();
    const UBYTE touched = mDriver->ReadControllerTouched();
    if (mFirstTick)
    {
        // Creating a controller never sends a change: the first tick only samples.
        mFirstTick = false;
        mValue = value;
        mTouched = touched;
        return;
    }
    // The cache is updated before informing because the inform method builds its payload from
    // mValue. When value and touch change in the same tick, the value goes out first.
    if (value != mValue)
    {
        mValue = value;
        mLastReadChanged = true;
        InformObjectsOfNewControllerValue();
    }
    if (touched != mTouched)
    {
        mTouched = touched;
        mLastReadChanged = true;
        InformObjectsOfNewControllerTouched();
    }
}

// Builds a fresh message with this object as both source and destination. The caller supplies the
// payload already in byte order, and length must match the bytes it points to.
void cContinuousController::InformOwnChange(UWORD method, const UBYTE* bytes, int length)
{
    cKVNetMessage message(static_cast<UWORD>(length));
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    for (int i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(i, bytes[i]);
    InformOtherObjects(message);
}

void cContinuousController::InformObjectsOfNewControllerValue()
{
    // High byte first: a value of 1000 goes out as 3, 232.
    const UBYTE bytes[2] = {UBYTE(mValue >> 8), UBYTE(mValue)};
    InformOwnChange(M_CONTINUOUS_CONTROLLER_VALUE, bytes, 2);
}

void cContinuousController::InformObjectsOfNewControllerTouched()
{
    InformOwnChange(M_CONTINUOUS_CONTROLLER_TOUCHED, &mTouched, 1);
}

void cContinuousController::EntrypointMessage(cKVNetMessage& message)
{
    // What the network writes the driver may read back otherwise (clamped,
    // or in a new range): the next tick reads it.
    if (message.mMethod == M_CONTINUOUS_CONTROLLER_VALUE || message.mMethod == M_CONTINUOUS_CONTROLLER_RANGE ||
        message.mMethod == M_CONTINUOUS_CONTROLLER_FADER_NULL)
        WakeTicks();
    switch (message.mMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        ContinuousControllerValue(message);
        break;
    // Touch only travels outward, from ReadDriver, so a received one is traced and neither stored
    // nor relayed.
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        KV_ERR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        ContinuousControllerRange(message);
        break;
    case M_CONTINUOUS_CONTROLLER_FADER_NULL:
        ContinuousControllerFaderNULL(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cContinuousController::ContinuousControllerValue(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Continuous controller value"))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    mDriver->WriteControllerValue(value);
    // Caches what the driver reports, not what was sent. If a driver limits to 1000 and 1200
    // arrives, mValue becomes 1000, the next tick reads 1000 and sends nothing, while the message
    // relayed below is the one received.
    mValue = mDriver->ReadBackWrittenValue(value);
    InformOtherObjects(message);
}

void cContinuousController::ContinuousControllerRange(cKVNetMessage& message)
{
    if (!RequirePayload(message, cRangeLength, "Continuous controller range"))
        return;
    // The range, its level type, then (when sent) the value within it.
    cKVNetReader in(message);
    // The reader advances with each call, so the order of these reads is the payload layout: bytes
    // 0-1 lower, 2-3 upper, 4 level type, 5-6 the optional value.
    const UWORD lower = in.Word();
    const UWORD upper = in.Word();
    const bool levelType = in.Byte() != 0;
    if (upper < lower)
    {
        KV_ERR("ControllerRangeUpper = %d, is lower than ControllerRangeLower = %d", upper, lower);
    }
    else
    {
        mDriver->WriteControllerRange(lower, upper, levelType);
        // The new range must be written first, since ClampValue works with the driver's current
        // limits. Without a value in the message, a cached 500 under a new range of 0 to 300
        // becomes 300.
        const UWORD value = message.mLength >= cRangeWithValueLength ? in.Word() : mDriver->ClampValue(mValue);
        mDriver->WriteControllerValue(value);
        mValue = mDriver->ReadBackWrittenValue(value);
    }
    InformOtherObjects(message);
}

void cContinuousController::ContinuousControllerFaderNULL(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Continuous controller fader null"))
        return;
    mDriver->WriteControllerFaderNULL(message.GetDataBufferUBYTE(0) != 0);
    InformOtherObjects(message);
}

// Answers with the current state of one parameter. Value and touch come from the cache, so a new
// subscriber gets what the object last recorded, while the range is asked from the driver.
void cContinuousController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    switch (sourceMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mValue);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, mTouched);
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        mOutMessage.SetLength(cRangeLength);
        mOutMessage.SetDataBufferUWORD(0, mDriver->GetLower());
        mOutMessage.SetDataBufferUWORD(2, mDriver->GetUpper());
        mOutMessage.SetDataBufferUBYTE(4, mDriver->IsLevelType() ? cLevelTypeOn : 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        // Leaves without the send below, since no payload for this method has been put into
        // mOutMessage.
        return;
    }
    SyscallSendMessage(mOutMessage);
}

// Limits the value to the range the driver has now, then queues it. With a range of 0 to 1000,
// 1200 is traced and sent as 1000. The driver and mValue stay as they are until the message is
// handled.
void cContinuousController::PostContinuousControllerValue(UWORD value)
{
    const UWORD lower = mDriver->GetLower();
    const UWORD upper = mDriver->GetUpper();
    if (value > upper)
    {
        KV_ERR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", lower, upper, value,
               GetName());
        value = upper;
    }
    if (value < lower)
    {
        KV_ERR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", lower, upper, value,
               GetName());
        value = lower;
    }
    // A message of its own, not mOutMessage: posting may come from another thread.
    cKVNetMessage message(2);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    message.SetDataBufferUWORD(0, value);
    SyscallSendMessage(message);
}

void cContinuousController::PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    // Checked against the limits passed in, not the driver's, because the new range takes effect
    // only when the queued message is handled.
    if (value > upper || value < lower)
    {
        KV_ERR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d", lower,
               upper, value);
        value = value > upper ? upper : lower;
    }
    cKVNetMessage range(cRangeWithValueLength);
    range.mConnectionId = KVNet::cLocalConnection;
    range.mDestination = GetHandle();
    range.mSource = GetHandle();
    range.mMethod = M_CONTINUOUS_CONTROLLER_RANGE;
    range.SetDataBufferUWORD(0, lower);
    range.SetDataBufferUWORD(2, upper);
    // The caller cannot change the level type here; the driver's present setting is sent along
    // with the new limits.
    range.SetDataBufferUBYTE(4, mDriver->IsLevelType() ? cLevelTypeOn : 0);
    range.SetDataBufferUWORD(cRangeLength, value);
    SyscallSendMessage(range);

    // The value follows again under its own method, since the first message is relayed as a range.
    // It has to come second, so that it is written with the new limits in place.
    cKVNetMessage message(2);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    message.SetDataBufferUWORD(0, value);
    SyscallSendMessage(message);
}
