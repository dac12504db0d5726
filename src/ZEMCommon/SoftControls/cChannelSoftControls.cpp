// The soft controls that act on one channel: on and mute, PAFL, talkback
// assign, and the level and send-level steps.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"

// Leaves the linking to the derived constructors, which call CreateAssignments(0) in their own
// bodies: while this constructor runs, a virtual call cannot yet reach a derived class's
// GetLinkTarget.
cChannelToggleSoftControl::cChannelToggleSoftControl(const char* name, const cSoftSetting& setting,
                                                     sChannelStripKey key, UWORD index, bool ledPosition,
                                                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers,
                                                     bool lightOnPress)
    : cChannelSoftControl(name, 1, false, setting, key, index, ledPosition, callback, helpers)
    , mLightOnPress(lightOnPress)
{
}

cChannelToggleSoftControl::~cChannelToggleSoftControl()
{
    // Each class in the chain unregisters in its own destructor, before its own members go.
    // Destroying a mute control therefore calls Unregister in ~cMuteSoftControl and again here.
    Unregister();
}

// The linked parameter has the last word: whatever a press assumed, an incoming value replaces
// mState and the LED follows it.
void cChannelToggleSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsParameterMessage(message, 0, 1))
        return;
    mState = UBYTEToBool(message.GetDataBufferUBYTE(0));
    SetLEDState(LEDForState(mState));
}

void cChannelToggleSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // The press flips the last known state without waiting for an answer, so two quick presses
    // starting from false send true and then false.
    mState = !mState;
    InformParameterUBYTE(0, BoolToUBYTE(mState));
    // Mute controls pass false for mLightOnPress, so their LED changes only when the parameter
    // reports back. PAFL and talkback assign light at once.
    if (mLightOnPress)
        SetLEDState(LEDForState(mState));
}

cMuteSoftControl::cMuteSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD index,
                                   bool ledPosition, cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelToggleSoftControl(name, setting, setting.GetChannelStripKey(), index, ledPosition, callback, helpers,
                                false)
{
    CheckFunction({eSoftFunctionOn, eSoftFunctionMute, eSoftFunctionMuteGroup, eSoftFunctionMuteGroupOn});
    CreateAssignments(0);
}

cMuteSoftControl::~cMuteSoftControl()
{
    Unregister();
}

void cMuteSoftControl::GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const
{
    GetHelpers()->GetMuteNetObjectName(buffer, size, GetOwnKey());
    method = GetHelpers()->GetMuteParameter(GetOwnKey());
}

// The parameter carries the mute state, and the "on" functions show its inverse. With muted true,
// a Mute or MuteGroup key is lit and an On or MuteGroupOn key is dark.
bool cMuteSoftControl::LEDForState(bool muted) const
{
    const int function = GetFunction();
    return function == eSoftFunctionMute || function == eSoftFunctionMuteGroup ? muted : !muted;
}

cPAFLSoftControl::cPAFLSoftControl(const char* name, const cPAFLSoftSetting& setting, UWORD index, bool ledPosition,
                                   cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelToggleSoftControl(name, setting, setting.GetChannelStripKey(), index, ledPosition, callback, helpers,
                                true)
    , mPAFLNumber(setting.GetPAFLNumber())
    , mFollowSurface(setting.GetFollowSurface())
{
    CheckFunction({eSoftFunctionPAFL});
    if (mFollowSurface)
        KV_ERR("mFollowSurface NYI!");
    CreateAssignments(0);
}

cPAFLSoftControl::~cPAFLSoftControl()
{
    Unregister();
}

// The channel key selects the object, while the key and the PAFL number together select the
// parameter, so controls for different PAFL numbers on one channel ask for separate targets.
void cPAFLSoftControl::GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const
{
    GetHelpers()->GetPAFLNetObjectName(buffer, size, GetOwnKey());
    method = GetHelpers()->GetPAFLParameter(GetOwnKey(), mPAFLNumber);
}

cTalkbackAssignSoftControl::cTalkbackAssignSoftControl(const char* name, const cChannelBasedSoftSetting& setting,
                                                       UWORD index, bool ledPosition, cSoftLEDCallback* callback,
                                                       cSoftControlAssignmentHelpers* helpers)
    : cChannelToggleSoftControl(name, setting, setting.GetChannelStripKey(), index, ledPosition, callback, helpers,
                                true)
{
    CheckFunction({eSoftFunctionTalkbackAssign});
    CreateAssignments(0);
}

cTalkbackAssignSoftControl::~cTalkbackAssignSoftControl()
{
    Unregister();
}

void cTalkbackAssignSoftControl::GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const
{
    GetHelpers()->GetTalkbackAssignNetObjectName(buffer, size, GetOwnKey());
    method = GetHelpers()->GetTalkbackAssignParameter(GetOwnKey());
}

cLevelSoftControl::cLevelSoftControl(const char* name, const cLevelSoftSetting& setting, UWORD index, bool ledPosition,
                                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelSoftControl(name, 1, true, setting, setting.GetChannelStripKey(), index, ledPosition, callback, helpers)
{
    CheckFunction({eSoftFunctionLevelUp, eSoftFunctionLevelDown, eSoftFunctionSendLevelUp, eSoftFunctionSendLevelDown});
    // Must come before CreateAssignments, because GetLinkTarget chooses between gain and send gain
    // by mSendLevel and mDestinationKey, which are set here.
    Init(setting);
    if (!ledPosition)
        CreateAssignments(0);
}

cLevelSoftControl::~cLevelSoftControl()
{
    Unregister();
}

// Takes the direction from the function code, but whether this is a send level from the type of
// the setting. Only a cSendLevelSoftSetting supplies a destination key; otherwise the key is reset
// to its default.
void cLevelSoftControl::Init(const cLevelSoftSetting& setting)
{
    const int function = setting.GetFunction();
    mUp = function == eSoftFunctionLevelUp || function == eSoftFunctionSendLevelUp;
    mMinimum = setting.GetMinimumLevel();
    mMaximum = setting.GetMaximumLevel();
    mRepeatCountdown = cFirstRepeatTicks;
    SetSettingKey(setting.GetChannelStripKey());
    const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&setting);
    mSendLevel = send != nullptr;
    mDestinationKey = send ? send->GetDestinationChannelStripKey() : sChannelStripKey();
}

void cLevelSoftControl::GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const
{
    method = 0;
    // An LED position has no level to follow, so it gets an empty name and method 0. The
    // constructor skips its assignments for the same reason.
    if (IsLEDPosition())
    {
        buffer[0] = 0;
        return;
    }
    if (mSendLevel)
    {
        GetHelpers()->GetSendGainNetObjectName(buffer, size, GetOwnKey(), mDestinationKey);
        method = GetHelpers()->GetSendGainParameter(GetOwnKey(), mDestinationKey);
    }
    else
    {
        GetHelpers()->GetGainNetObjectName(buffer, size, GetOwnKey());
        method = GetHelpers()->GetGainParameter(GetOwnKey());
    }
}

// Keeps mCurrent at the level last reported, so the next step starts from changes made elsewhere
// as well.
void cLevelSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (IsParameterMessage(message, 0, 2))
        mCurrent = message.GetDataBufferUWORD(0);
}

// Repeats the step while the switch is held. If cFirstRepeatTicks were 5, ticks 1 to 4 after the
// press would only count down, tick 5 would step, and every later tick would step again.
void cLevelSoftControl::ActionTick()
{
    if (!GetSwitchState())
        return;
    if (--mRepeatCountdown == 0)
    {
        // Reloading with 1 makes the next decrement reach 0 again; left at 0, the countdown would
        // pass the test and the repeat would stop.
        mRepeatCountdown = 1;
        StepGain();
    }
}

bool cLevelSoftControl::MixerConfigurationDependent() const
{
    return mSendLevel || cChannelSoftControl::MixerConfigurationDependent();
}

void cLevelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // Restarts the long first delay for every press, since an earlier hold may have left the
    // countdown at 1.
    mRepeatCountdown = cFirstRepeatTicks;
    StepGain();
}

namespace LevelSoftControlDetail
{
// Takes an int so that a sum above the UWORD range is still seen as too large and limited instead
// of wrapping to a low level.
UWORD Clamp(int level, UWORD minimum, UWORD maximum)
{
    if (level > maximum)
        return maximum;
    if (level < minimum)
        return minimum;
    return UWORD(level);
}
} // namespace LevelSoftControlDetail

// Steps up to the maximum at most. A level already at or above the maximum is not stepped, so one
// set higher elsewhere is not pulled down by an "up" key.
UWORD cLevelSoftControl::IncreaseGain()
{
    if (mCurrent < mMaximum)
        mCurrent = LevelSoftControlDetail::Clamp(mCurrent + cStep, mMinimum, mMaximum);
    // Levels between 0 and cLowestLevel are skipped: a step up from 0 that lands below
    // cLowestLevel is raised to it. DecreaseGain does the reverse and drops to 0 from there.
    if (mCurrent < cLowestLevel)
        mCurrent = cLowestLevel;
    return mCurrent;
}

UWORD cLevelSoftControl::DecreaseGain()
{
    // A level already below the minimum is not stepped, as clamping would raise it on a "down"
    // key. A level above the maximum does come down: with maximum 800 and a step of 10, 900
    // becomes 890 and is clamped to 800.
    if (mCurrent >= mMinimum)
    {
        const int level = mCurrent <= cStep ? 0 : mCurrent - cStep;
        mCurrent = LevelSoftControlDetail::Clamp(level, mMinimum, mMaximum);
    }
    if (mCurrent < cLowestLevel)
        mCurrent = 0;
    return mCurrent;
}

// The result is sent even when a limit left it unchanged. As mCurrent is updated locally, repeated
// steps add up without waiting for the parameter to report back.
void cLevelSoftControl::StepGain()
{
    SendGainLevelMessage(mUp ? IncreaseGain() : DecreaseGain());
}

void cLevelSoftControl::SendGainLevelMessage(UWORD level)
{
    InformParameterUWORD(0, level);
}
