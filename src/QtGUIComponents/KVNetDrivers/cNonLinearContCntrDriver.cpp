/*
 * Keeps a table index and the table value belonging to it in step, and publishes both on the
 * network. A change enters through a message or a local setter, is limited, converted through the
 * lookup table and reported to the InternalValueChanged hook. Each stored change also wakes the
 * network object, whose next tick compares both values with those last sent and informs
 * subscribers of the differences. A value that came in by message is noted as sent at once, so the
 * tick does not repeat it.
 */
#include "QtGUIComponents/KVNetDrivers/cNonLinearContCntrDriver.h"

#include "AES-Standards/cNonLinearLookup.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <algorithm>

// The pair starts consistent: index 0 and the entry at index 0. Without a name the driver has no
// network object and works only as a local converter.
cNonLinearContCntrDriver::cNonLinearContCntrDriver(const char* netObjectName, const cNonLinearLookup* lookup)
    : mLookup(lookup)
    , mNonLinearValue(lookup->GetValue(0))
    , mLinearUpperLimit(lookup->GetLastIndex())
{
    if (netObjectName == nullptr)
        return;
    cNetObject* object = new cNonLinearContCntrNetObject(netObjectName, this, cParameters);
    SetAudioObject(object);
    mNonLinearValue.TakeWatch(object);
    mLinearValue.TakeWatch(object);
}

cNonLinearContCntrDriver::~cNonLinearContCntrDriver()
{
    if (cNetObject* object = GetAudioObject())
    {
        // The watches go before the object does, so that neither value is left waking a destroyed
        // object.
        mNonLinearValue.DropWatch(object);
        mLinearValue.DropWatch(object);
    }
    DestroyAudioObject();
}

void cNonLinearContCntrDriver::WakeObject()
{
    if (cNetObject* object = GetAudioObject())
        object->WakeTicks();
}

void cNonLinearContCntrDriver::Link(const ParameterLink::sAddress& source, UBYTE remove, bool bidirectional)
{
    if (const char* own = AudioObjectNameForLink())
        CreateAssignmentsUtility(source.mObject.c_str(), source.mMethod, own, M_NON_LINEAR_CC_VALUE, bidirectional,
                                 remove, 1);
}

void cNonLinearContCntrDriver::ReverseLink(const ParameterLink::sAddress& destination, UBYTE remove, bool bidirectional)
{
    if (const char* own = AudioObjectNameForLink())
        CreateAssignmentsUtility(own, M_NON_LINEAR_CC_VALUE, destination.mObject.c_str(), destination.mMethod,
                                 bidirectional, remove, 1);
}

UWORD cNonLinearContCntrDriver::Entry(UWORD index) const
{
    // The index is limited before it is narrowed to a byte. With a last index of 100, index 256
    // reads entry 100, where the bare cast would wrap to entry 0.
    return mLookup->GetValue(static_cast<UBYTE>(std::min<UWORD>(index, mLookup->GetLastIndex())));
}

UWORD cNonLinearContCntrDriver::GetControllerRangeLower() const
{
    return Entry(0);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeUpper() const
{
    return Entry(mLinearUpperLimit);
}

UWORD cNonLinearContCntrDriver::ClampToSpan(UWORD value) const
{
    // std::clamp needs its lower bound not to exceed the upper one, so the table's first entry
    // must not be greater than its last.
    return std::clamp(value, GetControllerRangeLower(), GetControllerRangeUpper());
}

UWORD cNonLinearContCntrDriver::RangeLimitLinearValue(UWORD linear) const
{
    return std::clamp(linear, mLinearLowerLimit, mLinearUpperLimit);
}

// Moves the index alone. The table value keeps its old setting until FlushLinearValueTodBValue is
// called.
void cNonLinearContCntrDriver::SetLinearValue(UWORD linear)
{
    const UWORD limited = RangeLimitLinearValue(linear);
    if (limited == mLinearValue)
        return;
    mLinearValue = limited;
    InternalValueChanged();
}

// Stores the value alone, without running the hook. FlushdBValueToLinearValue must follow to bring
// the index into line.
void cNonLinearContCntrDriver::WritedBControllerValue(UWORD value)
{
    mNonLinearValue = ClampToSpan(value);
}

void cNonLinearContCntrDriver::FlushLinearValueTodBValue(UWORD index)
{
    mNonLinearValue = ClampToSpan(Entry(index));
}

void cNonLinearContCntrDriver::FlushdBValueToLinearValue()
{
    // When the index found is already the current one, the hook below still runs, since the value
    // may have moved between two table entries.
    const UWORD index = mLookup->GetIndex(mNonLinearValue);
    if (index != mLinearValue)
    {
        const UWORD limited = RangeLimitLinearValue(index);
        // Between two entries on the same index: the value still changed.
        if (limited == mLinearValue)
            return;
        mLinearValue = limited;
    }
    InternalValueChanged();
}

UWORD cNonLinearContCntrDriver::SetAndFlushLinearValueToNonLinearValue(UWORD linear)
{
    const UWORD limited = RangeLimitLinearValue(linear);
    // Setting the current index again changes nothing, so a value lying between two entries is not
    // pulled onto the entry.
    if (limited == mLinearValue)
        return mLinearValue;
    // Both values are stored before the hook runs, so an override sees a matching pair.
    FlushLinearValueTodBValue(limited);
    mLinearValue = limited;
    InternalValueChanged();
    return mLinearValue;
}

UWORD cNonLinearContCntrDriver::SetAndFlushNonLinearValueToLinearValue(UWORD value)
{
    WritedBControllerValue(value);
    FlushdBValueToLinearValue();
    // The result is the value limited to the table's span, not rounded to the nearest entry.
    return mNonLinearValue;
}

cNonLinearContCntrNetObject::cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver,
                                                         UWORD parameterCount)
    : cNetObject(name, parameterCount, true, false)
    , mDriver(driver)
{
}

cNonLinearContCntrNetObject::~cNonLinearContCntrNetObject()
{
    Unregister();
}

void cNonLinearContCntrNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_NON_LINEAR_CC_VALUE:
    case M_NON_LINEAR_CC_LINEAR_VALUE:
    {
        cKVNetReader reader(message);
        const UWORD value = reader.Word();
        // An incomplete message is dropped before the driver is touched.
        if (!reader.Complete("Non-linear controller value"))
            return;
        // Only the value that was sent is marked as known. If a new parameter value moves the
        // index from 10 to 12, mLastLinearSent is still 10 and the next tick announces 12.
        if (message.mMethod == M_NON_LINEAR_CC_VALUE)
            mLastNonLinearSent = mDriver->SetAndFlushNonLinearValueToLinearValue(value);
        else
            mLastLinearSent = mDriver->SetAndFlushLinearValueToNonLinearValue(value);
        break;
    }
    case M_NON_LINEAR_CC_TOUCHED:
        KV_ERR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        return;
    case M_NON_LINEAR_CC_RANGE:
    case M_NON_LINEAR_CC_FADER_NULL:
    case M_NON_LINEAR_CC_LINEAR_RANGE:
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformOtherObjects(message);
}

void cNonLinearContCntrNetObject::ActionTick()
{
    // The driver's values and its control's moves wake the object; between
    // them there is nothing to read.
    if (!TakeWake())
    {
        RestFromTicks();
        return;
    }
    // The control is read before the comparisons, so its move goes out in this same tick.
    mDriver->SyncControl();
    // The first tick takes the starting value as already sent. The index is still compared with 0
    // afterwards, so a start at index 5 is announced and one at 0 is not.
    if (mFirstTick)
    {
        mFirstTick = false;
        mLastNonLinearSent = mDriver->GetNonLinearValue();
        // The linear value is first compared on the next tick.
        WakeTicks();
        return;
    }
    if (mDriver->GetNonLinearValue() != mLastNonLinearSent)
    {
        mLastNonLinearSent = mDriver->GetNonLinearValue();
        InformObjectsOfNewControllerValue();
    }
    if (mDriver->GetLinearValue() != mLastLinearSent)
    {
        mLastLinearSent = mDriver->GetLinearValue();
        InformObjectsOfNewLinearValue();
    }
}

void cNonLinearContCntrNetObject::InformObjectsOfNewControllerValue()
{
    InformSubscribersUWORD(M_NON_LINEAR_CC_VALUE, mLastNonLinearSent);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewLinearValue()
{
    InformSubscribersUWORD(M_NON_LINEAR_CC_LINEAR_VALUE, mLastLinearSent);
}

void cNonLinearContCntrNetObject::SendRange(UWORD connectionId, UWORD handle, UWORD method, UWORD lower, UWORD upper)
{
    // Each word goes high byte first, followed by one zero byte: a range of 0 to 1000 becomes 0,
    // 0, 3, 232, 0.
    SendBytes(connectionId, handle, method,
              {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), UBYTE(0)});
}

void cNonLinearContCntrNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    // A new subscriber gets the values last sent, not the driver's current ones. A change still
    // waiting for its tick reaches it with that tick's message.
    switch (sourceMethod)
    {
    case M_NON_LINEAR_CC_VALUE:
        SendUWORD(connectionId, handle, destinationMethod, mLastNonLinearSent);
        break;
    case M_NON_LINEAR_CC_TOUCHED:
        SendUBYTE(connectionId, handle, destinationMethod, 0);
        break;
    case M_NON_LINEAR_CC_RANGE:
        SendRange(connectionId, handle, destinationMethod, mDriver->GetControllerRangeLower(),
                  mDriver->GetControllerRangeUpper());
        break;
    case M_NON_LINEAR_CC_LINEAR_VALUE:
        SendUWORD(connectionId, handle, destinationMethod, mLastLinearSent);
        break;
    case M_NON_LINEAR_CC_LINEAR_RANGE:
        SendRange(connectionId, handle, destinationMethod, mDriver->GetLinearLowerLimit(),
                  mDriver->GetLinearUpperLimit());
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
