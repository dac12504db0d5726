/*
 * Measures the time between two presses of a key and sends it as a delay time, either to the
 * global tap tempo object or to one side of an FX unit; as an LED it shows the matching tap meter
 * instead. The constructor links a unit key to the unit's program type, and each type that arrives
 * through EntrypointMessage replaces the links that depend on it. Presses then run from
 * SwitchStateChangedAction through the limits and ValueForInterval to SendDelayMessage. The
 * current unit type is shared by all these steps: it selects the methods, the limits, the word
 * format and the meaning of the flags.
 */
#include "ZEMCommon/SoftControls/cTapTempoSoftControl.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <QElapsedTimer>

#include <cstdio>

cTapTempoSoftControl::cTapTempoSoftControl(const char* name, const cTapTempoSoftSetting& setting, UWORD index,
                                           bool ledPosition, cSoftLEDCallback* callback,
                                           cSoftControlAssignmentHelpers* helpers, tClock clock)
    : cSoftControl(name, eNumberOfParameters, setting, index, ledPosition, callback)
    , mHelpers(helpers)
    , mGlobal(setting.GetGlobalMode())
    , mFXUnit(setting.GetFXUnit())
    , mLeftSide(setting.GetLeftSide())
    , mUnitType(IFX_EMPTY_RACK_PROG)
    , mClock(std::move(clock))
{
    CheckFunction({eSoftFunctionTapTempo});
    // Without a clock from the caller an own timer is started; Now() relies on one of the two
    // being there.
    if (!mClock)
    {
        mMonotonic = std::make_unique<QElapsedTimer>();
        mMonotonic->start();
    }
    std::snprintf(mGlobalTapName, sizeof mGlobalTapName, "%s%s", mHelpers ? mHelpers->GetEnginePrefix() : "",
                  FXGlobalTapTempoProtocol::cName);
    // A global key asks for no unit name. LinkToFXUnit makes no link while this name is empty.
    if (mHelpers && !mGlobal)
        mHelpers->GetFXUnitNetObjectName(mFXUnitName, sizeof mFXUnitName, mFXUnit);
    // Both object names must be written before this call, since the links are made from them.
    CreateBuildAssignments();
    SetAssignmentsMade(true);
}

cTapTempoSoftControl::~cTapTempoSoftControl()
{
    // Called here because the members that EntrypointMessage uses are destroyed before the base
    // class destructor runs.
    Unregister();
}

std::int64_t cTapTempoSoftControl::Now() const
{
    return mClock ? mClock() : mMonotonic->elapsed();
}

// Makes the links that do not depend on the effect. A switch gets the global time link even when
// it serves a unit, because SendDelayMessage uses eGlobalTime whenever SendsGlobal() says so. A
// global LED needs only its meter and returns early.
void cTapTempoSoftControl::CreateBuildAssignments()
{
    if (IsLEDPosition())
    {
        if (mGlobal)
        {
            const UWORD method = cMeteringUtility::GetParamPoint(static_cast<eMeterType>(cGlobalMeterType), 0);
            if (method != 0 && mHelpers)
                CreateAssignmentsUtility(mHelpers->GetMeteringNetObjectName(), method, GetName(),
                                         PARAMETER_BASE + eGlobalMeter, false, 0, 0);
            return;
        }
    }
    else
        CreateAssignmentsUtility(GetName(), PARAMETER_BASE + eGlobalTime, mGlobalTapName, PARAMETER_BASE, false, 0, 0);
    // The type received over this link triggers all the other unit links, by way of SetUnitType.
    if (!mGlobal)
        LinkToOwnParameter(mFXUnitName, cFXTapUtility::GetFXProgramTypeParameter(mFXUnit), eProgramType, false, 0, 1);
}

void cTapTempoSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + eNumberOfParameters)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(method - PARAMETER_BASE);
    if (parameter == eLeftTime || parameter == eRightTime || parameter == eGlobalTime)
        return; // what this key sends; nothing comes in on them
    // The program type comes as a word; a single byte is read as the type too.
    if (parameter == eProgramType && message.mLength == 1)
    {
        SetUnitType(static_cast<eIFXDSPProgType>(message.GetDataBufferUBYTE(0)));
        return;
    }
    // Guards the word read below; a shorter message is dropped and changes nothing.
    if (!HasPayload(message, 2))
        return;
    const UWORD word = message.GetDataBufferUWORD(0);
    switch (parameter)
    {
    case eProgramType:
        SetUnitType(static_cast<eIFXDSPProgType>(word));
        break;
    case eLinked:
        // The same word can mean different things for different effects, so this flag and the two
        // below are decoded with the current unit type.
        mLinked = cFXTapUtility::IsTapDelayLinked(mUnitType, word);
        break;
    case eLockedToGlobal:
        mLockedToGlobal = cFXTapUtility::IsTapDelayLockedToGlobal(mUnitType, word);
        break;
    case eBPMMode:
        mBPMMode = cFXTapUtility::IsTapDelayInBPMMode(mUnitType, word);
        break;
    case eLeftMeter:
        // An LED is linked to both meters of the unit, so the side it does not show is filtered
        // out here.
        if (mLeftSide)
            MeterReceived(word, false);
        break;
    case eRightMeter:
        if (!mLeftSide)
            MeterReceived(word, false);
        break;
    case eGlobalMeter:
        MeterReceived(word, true);
        break;
    default:
        break;
    }
}

void cTapTempoSoftControl::MeterReceived(UWORD word, bool global)
{
    if (global)
    {
        SetLEDState(UWORDToGain(word) <= cFXTapUtility::GetGlobalTapMeterOnThreshold());
        return;
    }
    // The threshold belongs to the effect, so a meter word is ignored while the type has no tap
    // meter.
    if (cFXTapUtility::HasTapDelayMeterParameter(mUnitType))
        SetLEDState(UWORDToGain(word) <= cFXTapUtility::GetTapDelayMeterOnThreshold(mUnitType));
}

void cTapTempoSoftControl::SetUnitType(eIFXDSPProgType type)
{
    // A repeated type must not rebuild the links or, on a switch, break off a running tap
    // sequence.
    if (type == mUnitType)
        return;
    // The old links have to go while mUnitType still holds the old type, because their methods are
    // computed from it. Setting the type first would try to remove links that were never made.
    CreateRemoveTypeAssignments(1);
    mUnitType = type;
    CreateRemoveTypeAssignments(0);
}

void cTapTempoSoftControl::CreateRemoveTypeAssignments(UBYTE remove)
{
    if (IsLEDPosition())
    {
        CreateRemoveLEDAssignments(remove);
        // No meter word of the old effect will come to turn the LED off, so it is done here.
        if (remove)
            SetLEDState(false);
    }
    else
        CreateRemoveSwitchAssignments(remove);
}

void cTapTempoSoftControl::CreateRemoveLEDAssignments(UBYTE remove)
{
    if (!mHelpers)
    {
        KV_ERR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    if (!cFXTapUtility::HasTapDelayMeterParameter(mUnitType))
        return;
    for (const bool left : {true, false})
    {
        // The meter point is looked up by unit number, so a unit above 15 must not get that far.
        if (mFXUnit >= cSoftControlAssignmentHelpers::cNumberOfFXUnits)
        {
            KV_ERR("FXUnit %d is not valid", mFXUnit);
            continue;
        }
        const int type = left ? cLeftTapMeterType : cRightTapMeterType;
        const UWORD method = cMeteringUtility::GetParamPoint(static_cast<eMeterType>(type), mFXUnit);
        if (method != 0)
            CreateAssignmentsUtility(mHelpers->GetMeteringNetObjectName(), method, GetName(),
                                     PARAMETER_BASE + (left ? eLeftMeter : eRightMeter), false, remove, 0);
    }
}

void cTapTempoSoftControl::LinkToFXUnit(UWORD parameter, UWORD method, UBYTE remove)
{
    // Method 0 means that the current effect has no such parameter.
    if (method != 0 && mFXUnitName[0] != 0)
        CreateAssignmentsUtility(GetName(), UWORD(PARAMETER_BASE + parameter), mFXUnitName, method, false, remove, 0);
}

void cTapTempoSoftControl::CreateRemoveSwitchAssignments(UBYTE remove)
{
    // Both sides are linked whichever side the key serves; SendDelayMessage picks one when it
    // sends.
    LinkToFXUnit(eLeftTime, cFXTapUtility::GetTapDelayParameter(mUnitType, mFXUnit, true), remove);
    LinkToFXUnit(eRightTime, cFXTapUtility::GetTapDelayParameter(mUnitType, mFXUnit, false), remove);
    CreateRemoveLinkedAssignment(remove);
    CreateRemoveLockedToGlobalAssignment(remove);
    CreateRemoveBPMModeAssignment(remove);
    // Clearing on removal, before the new type's links exist, keeps flags that arrive over those
    // links from being overwritten.
    if (remove)
    {
        // A new effect starts a new tap sequence with its own flags.
        mLinked = false;
        mLockedToGlobal = false;
        mBPMMode = false;
        mFirstTapSeen = false;
    }
}

void cTapTempoSoftControl::CreateRemoveLinkedAssignment(UBYTE remove)
{
    LinkToOwnParameter(mFXUnitName, cFXTapUtility::GetTapDelayLinkedParameter(mUnitType, mFXUnit), eLinked, false,
                       remove, 1);
}

void cTapTempoSoftControl::CreateRemoveLockedToGlobalAssignment(UBYTE remove)
{
    LinkToOwnParameter(mFXUnitName, cFXTapUtility::GetTapDelayLockedToGlobalParameter(mUnitType, mFXUnit),
                       eLockedToGlobal, false, remove, 1);
}

void cTapTempoSoftControl::CreateRemoveBPMModeAssignment(UBYTE remove)
{
    LinkToOwnParameter(mFXUnitName, cFXTapUtility::GetTapDelayBPMModeParameter(mUnitType, mFXUnit), eBPMMode, false,
                       remove, 1);
}

cTapTempoSoftControl::sTapLimits cTapTempoSoftControl::GlobalLimits()
{
    sTapLimits limits;
    // The global limits are used as milliseconds just as they come, without the conversion
    // EffectLimits needs.
    limits.mMinimumMs = cFXTapUtility::GetGlobalMsMin();
    limits.mMaximumMs = cFXTapUtility::GetGlobalMsMax();
    limits.mFormat = IFX_FORMAT_RAW;
    return limits;
}

// The effect's limits come as parameter words and are turned into whole milliseconds, so that they
// can be compared with a measured interval.
cTapTempoSoftControl::sTapLimits cTapTempoSoftControl::EffectLimits(eIFXDSPProgType type, bool left)
{
    sTapLimits limits;
    const UWORD minimum = cFXTapUtility::GetTapDelayParameterMin(type, left);
    const UWORD maximum = cFXTapUtility::GetTapDelayParameterMax(type, left);
    limits.mFormat = cFXTapUtility::GetTapDelayParameterFormat(type, left);
    const auto toMs = [&limits](UWORD word) -> std::int64_t {
        // 0x8000 stands for 0 ms and each millisecond is 16 steps: 0x9F40 is 8000 steps above it,
        // so 500 ms.
        if (limits.mFormat == cLinearMsFormat)
            return (std::int64_t(word) - 0x8000) / 16;
        // UWORDToTime is scaled by 1000 to milliseconds, and the cast drops any fraction.
        if (limits.mFormat == cTimeMsFormat)
            return static_cast<std::int64_t>(UWORDToTime(word) * 1000.0);
        return word;
    };
    limits.mMinimumMs = toMs(minimum);
    limits.mMaximumMs = toMs(maximum);
    return limits;
}

// Turns an interval into the word to send, or answers false and leaves value untouched. With a
// maximum of 2000 ms, 2400 ms is sent as 2000 (12000 <= 12000), while 2401 ms is refused (12005 >
// 12000). There is no such tolerance below the minimum.
bool cTapTempoSoftControl::ValueForInterval(std::int64_t intervalMs, const sTapLimits& limits, UWORD& value)
{
    // Up to 1.2 times the maximum is taken as the maximum (5 x interval <= 6 x maximum).
    if (intervalMs > limits.mMaximumMs && intervalMs * 5 <= limits.mMaximumMs * 6)
        intervalMs = limits.mMaximumMs;
    if (intervalMs < limits.mMinimumMs || intervalMs > limits.mMaximumMs)
        return false;
    // The reverse of toMs in EffectLimits: 500 << 4 is 0x1F40, and flipping the top bit gives
    // 0x9F40. Both places must change together.
    if (limits.mFormat == cLinearMsFormat)
        value = static_cast<UWORD>((intervalMs << 4) ^ 0x8000);
    else if (limits.mFormat == cTimeMsFormat)
        value = TimeToUWORD(double(intervalMs) / 1000.0);
    else
        value = static_cast<UWORD>(intervalMs);
    return true;
}

void cTapTempoSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // Leaves before the clock is read, so a press without a tap parameter does not count as the
    // first tap.
    if (!mGlobal && !cFXTapUtility::HasTapDelayParameter(mUnitType))
        return;
    const std::int64_t now = Now();
    if (!mFirstTapSeen)
    {
        mFirstTapSeen = true;
        mLastTapMs = now;
        return;
    }
    // Whole 64-bit milliseconds: a long pause is above every maximum and
    // starts a new sequence rather than wrapping into a short interval.
    const std::int64_t interval = now - mLastTapMs;
    // Stored before the interval is judged, so a refused tap still starts the next measurement.
    // With a 2000 ms maximum, taps at 0, 10000 and 10500 ms send nothing for the second and 500 ms
    // for the third.
    mLastTapMs = now;
    // Target and side are chosen by the same tests as in SendDelayMessage; otherwise the word
    // could be limited and coded for another parameter than the one it is sent on.
    const sTapLimits limits = SendsGlobal() ? GlobalLimits() : EffectLimits(mUnitType, IsLeftSideParam());
    UWORD value = 0;
    if (ValueForInterval(interval, limits, value))
        SendDelayMessage(value);
}

void cTapTempoSoftControl::SendDelayMessage(UWORD value)
{
    if (SendsGlobal())
        InformParameterUWORD(eGlobalTime, value);
    else
        InformParameterUWORD(IsLeftSideParam() ? eLeftTime : eRightTime, value);
}
