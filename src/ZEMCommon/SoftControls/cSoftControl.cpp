/*
 * Runs the common life of a soft key's control: it keeps a copy of the setting, passes presses to
 * an overridable action, tracks the LED state and sends parameter values to subscribers. Channel
 * kinds add a strip key, which the helpers adjust before the link target is looked up, so that
 * links follow the present input pairing. CreateAssignments makes or removes those links and ends
 * in the base version, which records the result. The LED callback and the helpers are held as
 * plain pointers and must outlive the control.
 */
#include "cSoftControl.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"

#include <algorithm>

cSoftControl::cSoftControl(const char* name, const cSoftSetting& setting, UWORD index, bool ledPosition,
                           cSoftLEDCallback* callback)
    : cSoftControl(name, 0, false, setting, index, ledPosition, callback)
{
}

cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting& setting, UWORD index,
                           bool ledPosition, cSoftLEDCallback* callback)
    : cSoftControl(name, numberOfParameters, false, setting, index, ledPosition, callback)
{
}

// The other two constructors end here. The control owns the copy it makes of the setting, so it
// does not refer to the caller's setting afterwards.
cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, bool scanned, const cSoftSetting& setting,
                           UWORD index, bool ledPosition, cSoftLEDCallback* callback)
    : cNetObject(name, numberOfParameters, scanned, false)
    , mLEDPosition(ledPosition)
    , mIndex(index)
    , mCallback(callback)
    , mLEDColour(setting.GetLEDColour())
    , mSetting(setting.CreateNewCopy())
{
}

cSoftControl::~cSoftControl()
{
    Unregister();
    // Calls the callback only if the LED is still lit, so the callback must be alive at this
    // point.
    SetLEDState(false);
}

bool cSoftControl::MixerConfigurationDependent() const
{
    return false;
}

bool cSoftControl::InputConfigurationDependent() const
{
    return false;
}

void cSoftControl::MixerConfigurationChanged() {}

void cSoftControl::InputConfigurationChanged() {}

void cSoftControl::CreateAssignments(UBYTE remove)
{
    mAssignmentsMade = remove == 0;
}

void cSoftControl::SwitchStateChangedAction(bool) {}

void cSoftControl::SwitchStateChanged(bool pressed)
{
    // Stored before the action runs, so that an action asking GetSwitchState sees the new state.
    mSwitchState = pressed;
    SwitchStateChangedAction(pressed);
}

void cSoftControl::SetLEDState(bool on)
{
    // Without a callback the stored state stays false, whatever was asked for.
    if (!mCallback || on == mLEDState)
        return;
    mCallback->SetLEDState(mIndex, on ? mLEDColour : eRGBLEDOff);
    mLEDState = on;
}

void cSoftControl::InformParameter(UWORD parameter, const UBYTE* data, UWORD length)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = UWORD(PARAMETER_BASE + parameter);
    mOutMessage.SetLength(length);
    // With length 0 the data pointer is not read and may be null.
    if (length)
        std::copy(data, data + length, mOutMessage.Data());
    InformOtherObjects(mOutMessage);
}

void cSoftControl::InformParameterUBYTE(UWORD parameter, UBYTE value)
{
    InformSubscribersUBYTE(UWORD(PARAMETER_BASE + parameter), value);
}

void cSoftControl::InformParameterUWORD(UWORD parameter, UWORD value)
{
    InformSubscribersUWORD(UWORD(PARAMETER_BASE + parameter), value);
}

void cSoftControl::LinkToOwnParameter(const char* name, UWORD method, UWORD parameter, bool bidirectional, UBYTE remove,
                                      UBYTE sync)
{
    // An empty name or method 0 is how a link target says "none", so this is a normal case and is
    // not traced.
    if (!name || !name[0] || method == 0)
        return;
    CreateAssignmentsUtility(name, method, GetName(), UWORD(PARAMETER_BASE + parameter), bidirectional, remove, sync);
}

bool cSoftControl::HasPayload(const cKVNetMessage& message, UWORD length)
{
    if (message.mLength >= length)
        return true;
    KV_ERR("Message 0x%X carries %d bytes, %d needed", message.mMethod, message.mLength, length);
    return false;
}

// On false the message is already dealt with, passed on or traced, so the caller just returns and
// must not pass it on again.
bool cSoftControl::IsParameterMessage(cKVNetMessage& message, UWORD parameter, UWORD length)
{
    if (message.mMethod != PARAMETER_BASE + parameter)
    {
        cNetObject::EntrypointMessage(message);
        return false;
    }
    return HasPayload(message, length);
}

void cSoftControl::CheckFunction(std::initializer_list<int> functions) const
{
    const int function = GetFunction();
    if (std::find(functions.begin(), functions.end(), function) == functions.end())
        KV_ERR("mFunction = %d", function);
}

cUnusedSoftControl::cUnusedSoftControl(const char* name, const cSoftSetting& setting, UWORD index, bool ledPosition,
                                       cSoftLEDCallback* callback)
    : cSoftControl(name, setting, index, ledPosition, callback)
{
}

cUnusedSoftControl::~cUnusedSoftControl()
{
    Unregister();
}

cChannelKeySoftControl::cChannelKeySoftControl(const char* name, UWORD numberOfParameters, bool scanned,
                                               const cSoftSetting& setting, sChannelStripKey key, UWORD index,
                                               bool ledPosition, cSoftLEDCallback* callback,
                                               cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, numberOfParameters, scanned, setting, index, ledPosition, callback)
    , mHelpers(helpers)
{
    // Needs mHelpers, which the initialiser list has set by now.
    SetSettingKey(key);
}

cChannelKeySoftControl::~cChannelKeySoftControl()
{
    Unregister();
}

void cChannelKeySoftControl::SetSettingKey(sChannelStripKey key)
{
    mSettingKey = key;
    AdjustOwnKey();
}

void cChannelKeySoftControl::AdjustOwnKey()
{
    // Starts from the setting key, not from the last own key, so a split pair gets its input back:
    // setting input 5 gives 4 while pair 2 is stereo and 5 again once it is not.
    mOwnKey = mHelpers ? mHelpers->AdjustChannelStripKey(mSettingKey) : mSettingKey;
}

cChannelSoftControl::~cChannelSoftControl()
{
    Unregister();
}

bool cChannelSoftControl::MixerConfigurationDependent() const
{
    return GetOwnKey().mType != eChannelStripInput;
}

bool cChannelSoftControl::InputConfigurationDependent() const
{
    return GetOwnKey().mType == eChannelStripInput;
}

void cChannelSoftControl::CreateAssignments(UBYTE remove)
{
    if (GetHelpers())
    {
        AdjustOwnKey();
        // Starts empty, so a GetLinkTarget that writes nothing makes no link.
        char name[cSoftControlAssignmentHelpers::cNameBufferSize] = {};
        UWORD method = 0;
        GetLinkTarget(name, sizeof name, method);
        LinkToOwnParameter(name, method, 0, true, remove, 1);
    }
    cSoftControl::CreateAssignments(remove);
}
