/*
 * Replaces the interfaces that strip code calls with plain public members, so a test sets the
 * answers first, drives the code and then reads what came back. Settings flow out through the
 * const getters of cFakeStripManager and cFakeEngineView, while updates flow into cRecordingBank,
 * which turns each one into a line of text in mCalls. PatchTable and Payload build the raw
 * messages a test can feed in. The logs and counters only grow, so a test interested in later
 * calls alone has to empty them itself.
 */
#pragma once

// Stand-ins for the parts around channel strip controls and physical strip
// views: the bank switcher manager's settings, a fader bank that logs every
// update it is given, and the engine view.

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ChannelStripFakes
{
// Starts out permissive: no permission is denied and no assign mode is on until a test says
// otherwise.
class cFakeStripManager : public iChannelStripManager
{
public:
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId id) const override
    {
        // Ids at or above cNumberOfCustomRotaries get the off mode instead of reading past the
        // array; the key and colour getters use the same check.
        return id < cNumberOfCustomRotaries ? mModes[id] : eCustomRotaryModeOff;
    }
    bool IsCustomRotarySelected(eCustomRotaryId id) const override { return id == mSelectedCustom; }
    sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId id) const override
    {
        return id < cNumberOfCustomRotaries ? mKeys[id] : sChannelStripKey();
    }
    eRGBLEDColours GetCustomRotaryColour(eCustomRotaryId id) const override
    {
        return id < cNumberOfCustomRotaries ? mColours[id] : eRGBLEDOff;
    }
    eRGBLEDColours GetChannelColour(eChannelStripType, UBYTE number) const override
    {
        // The type is ignored and the number wraps at 8, so channels 3 and 11 both give colour
        // value 3.
        return static_cast<eRGBLEDColours>(number % 8);
    }
    void InformDCAAssign(UBYTE dca) override { mInformedDCAs.push_back(dca); }
    eChannelRotaryFunction GetEncoderRotaryFunction() const override { return mRotaryFunction; }
    eSurfaceView GetSurfaceView() const override { return mView; }
    bool GetDisplayParameterValues() const override { return mDisplayValues; }
    bool GetNoSendsOnFaders() const override { return mNoSendsOnFaders; }
    bool IsSceneSafeAssignModeOn() const override { return mSceneSafeMode; }
    bool IsTalkbackAssignModeOn() const override { return mTalkbackMode; }
    // Answers without leaving a trace; CheckUserPermission is the one that records the question.
    bool HasUserPermission(eUserPermissions permission) const override
    {
        return mDeniedPermissions.count(permission) == 0;
    }
    bool CheckUserPermission(eUserPermissions permission) override
    {
        // Logged before the answer is worked out, so granted and refused questions both appear in
        // the order asked, while mPermissionBlocked counts the refusals alone.
        mAskedPermissions.push_back(permission);
        if (mDeniedPermissions.count(permission))
        {
            ++mPermissionBlocked;
            return false;
        }
        return true;
    }

    eCustomRotaryMode mModes[cNumberOfCustomRotaries] = {};
    sChannelStripKey mKeys[cNumberOfCustomRotaries];
    // This list may not hold more entries than cNumberOfCustomRotaries, or it would not compile;
    // any rotary past the fourth would start at value 0.
    eRGBLEDColours mColours[cNumberOfCustomRotaries] = {eRGBLEDBlue, eRGBLEDMagenta, eRGBLEDCyan, eRGBLEDWhite};
    eCustomRotaryId mSelectedCustom = eCustomRotaryNone;
    std::vector<UBYTE> mInformedDCAs;
    eChannelRotaryFunction mRotaryFunction = eRotaryFunctionGain;
    eSurfaceView mView = eSurfaceViewNames;
    bool mDisplayValues = true;
    bool mNoSendsOnFaders = false;
    bool mSceneSafeMode = false;
    bool mTalkbackMode = false;
    std::set<eUserPermissions> mDeniedPermissions;
    std::vector<eUserPermissions> mAskedPermissions;
    int mPermissionBlocked = 0;
};

// Logs "Update...(index,args)" for every call, in order.
class cRecordingBank : public iChannelListenerBank
{
public:
    // Each override logs a short name of its own: UpdateMainFader(2, 500) is stored as
    // Fader(2,500), and a bool or enum appears as its number.
    void UpdateMainFader(UBYTE i, UWORD v) override { Log("Fader", i, v); }
    void UpdateMainFaderRaw(UBYTE i, UWORD v) override { Log("FaderRaw", i, v); }
    void UpdateMixSwitch(UBYTE i, bool on) override { Log("Mix", i, on); }
    void UpdateMixLED(UBYTE i, bool on) override { Log("MixLED", i, on); }
    void UpdateMainMute(UBYTE i, bool on) override { Log("Mute", i, on); }
    void UpdatePAFL(UBYTE i, bool on) override { Log("PAFL", i, on); }
    void UpdateMeter(UBYTE i, SWORD level, SWORD second) override { Log("Meter", i, level, second); }
    void UpdateStripText(UBYTE i, const char* text) override
    {
        // Built by hand because Log casts its values to long, which text cannot be. The quotes
        // keep an empty text visible, and text must not be null since it is appended as a C
        // string.
        mCalls.push_back("Text(" + std::to_string(i) + ",\"" + text + "\")");
    }
    void UpdateGainRotaryRange(UBYTE i, UWORD lower, UWORD upper) override { Log("GainRange", i, lower, upper); }
    void UpdateGainRotary(UBYTE i, UWORD v) override { Log("Gain", i, v); }
    void UpdatePanRotaryRange(UBYTE i, UWORD lower, UWORD upper) override { Log("PanRange", i, lower, upper); }
    void UpdatePanRotary(UBYTE i, UWORD v) override { Log("Pan", i, v); }
    void UpdateCustomRotaryValue(UBYTE i, eCustomRotaryId id, UWORD v) override { Log("Custom", i, id, v); }
    void UpdateCustomRotaryRange(UBYTE i, eCustomRotaryId id, UWORD lower, UWORD upper, bool level) override
    {
        Log("CustomRange", i, id, lower, upper, level);
    }
    void UpdateSORRotary(UBYTE i, UWORD v) override { Log("SOR", i, v); }
    void UpdateMixAssignIcon(UBYTE i, bool on) override { Log("OnIcon", i, on); }
    void UpdateMixAssignMode(UBYTE i, eChannelStripShiftMode m) override { Log("AssignMode", i, m); }
    void UpatePreIcon(UBYTE i, bool on) override { Log("PreIcon", i, on); }
    void UpdatePrePostMode(UBYTE i, eChannelStripShiftMode m) override { Log("PrePostMode", i, m); }
    void UpdateLowerDisplayType(UBYTE i, eLowerDisplayType t) override { Log("Lower", i, t); }
    void UpdateChannelType(UBYTE i, eChannelStripType t) override { Log("Type", i, t); }
    void UpdateDCAInGroup(UBYTE i, bool on) override { Log("InDCA", i, on); }
    void UpdateDCAMute(UBYTE i, bool on) override { Log("DCAMute", i, on); }
    void UpdateSafe(UBYTE i, bool on) override { Log("Safe", i, on); }
    void UpdateColour(UBYTE i, eLCDBacklightColours c) override { Log("Colour", i, c); }
    void UpdateRotaryColour(UBYTE i, eRGBLEDColours c) override { Log("RotaryColour", i, c); }
    void UpdateRotaryType(UBYTE i, eChannelRotaryType t) override { Log("RotaryType", i, t); }
    void UpdateGateActiveLED(UBYTE i, bool on) override { Log("Gate", i, on); }
    void UpdateGRMeter(UBYTE i, SWORD v) override { Log("GR", i, v); }
    void UpdateStripPeaking(UBYTE i, bool on) override { Log("Peaking", i, on); }
    UWORD GetCurrentFaderValue(UBYTE i) const override
    {
        // Reads positions the test has put in, not the logged fader updates: UpdateMainFader
        // leaves this map alone. A strip without an entry reads 0.
        auto it = mFaderPositions.find(i);
        return it == mFaderPositions.end() ? 0 : it->second;
    }

    // The calls whose text starts with prefix.
    std::vector<std::string> Calls(const std::string& prefix) const
    {
        // A plain prefix match, so "Fader" also returns the FaderRaw calls; pass "Fader(" to get
        // the first kind alone, or "Fader(2," for one strip.
        std::vector<std::string> calls;
        for (const std::string& call : mCalls)
            if (call.compare(0, prefix.size(), prefix) == 0)
                calls.push_back(call);
        return calls;
    }

    std::vector<std::string> mCalls;
    std::map<UBYTE, UWORD> mFaderPositions;

private:
    // The cast to long gives bools, enums and integers the single type a braced list needs, and
    // the list keeps the argument order. At least one value is required, because an empty brace
    // list has no type to loop over.
    template<typename... T>
    void Log(const char* name, UBYTE index, T... values)
    {
        // Log("GainRange", 1, 0, 100) starts as "GainRange(1", gains ",0" and ",100" in the loop
        // and is closed to "GainRange(1,0,100)".
        std::string call = std::string(name) + "(" + std::to_string(index);
        for (long value : {static_cast<long>(values)...})
            call += "," + std::to_string(value);
        mCalls.push_back(call + ")");
    }
};

// Both configuration getters report success whatever the members hold, and copy them out, so a
// change to mMixer is seen at the next call and not before.
class cFakeEngineView : public iSurfaceEngineView
{
public:
    std::string GetEnginePrefix() const override { return mPrefix; }
    bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }

    std::string mPrefix;
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// A patch table message of entries sources, all none but the given changes;
// length cuts the payload short when given.
inline cKVNetMessage PatchTable(UWORD method, int entries,
                                const std::vector<std::pair<int, sAudioSource>>& changes = {}, int length = -1)
{
    std::vector<sAudioSource> table(static_cast<size_t>(entries));
    // The index of a change is not checked, so it must lie between 0 and entries - 1. When two
    // changes name the same index, the later one wins.
    for (const auto& change : changes)
        table[static_cast<size_t>(change.first)] = change.second;
    // An entry takes 3 bytes, one for the type and two for the number, so 48 entries make 144
    // bytes. Any negative length means this full size.
    cKVNetMessage message(UWORD(length < 0 ? entries * 3 : length));
    message.mMethod = method;
    // Writes an entry only when all 3 bytes fit. With length 7, entries 0 and 1 fill bytes 0 to 5,
    // entry 2 would need byte 8 and is left out, and byte 6 stays as the constructor made it.
    for (int i = 0; i < entries && 3 * i + 2 < message.mLength; ++i)
    {
        message.SetDataBufferUBYTE(3 * i, static_cast<UBYTE>(table[static_cast<size_t>(i)].mSourceType));
        message.SetDataBufferUWORD(3 * i + 1, table[static_cast<size_t>(i)].mSourceNumber);
    }
    return message;
}

// A message of method with the given payload bytes.
inline cKVNetMessage Payload(UWORD method, const std::vector<UBYTE>& bytes)
{
    // An empty list is allowed and gives a message of length 0.
    cKVNetMessage message(UWORD(bytes.size()));
    message.mMethod = method;
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<int>(i), bytes[i]);
    return message;
}
} // namespace ChannelStripFakes
