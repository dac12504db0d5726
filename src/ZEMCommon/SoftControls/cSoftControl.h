#pragma once

// The working side of a soft setting: a small network object built for one
// position (switch or LED) of one soft key, linked by name to the object
// whose state the key shows or changes. The owning manager hands it every
// press and release and lights the key's LED when the control asks through
// its LED callback. A control's parameter n is method 4096 + n.
//
// The kinds here serve the surface and the IP controllers alike; the surface
// adds its own kinds on the same base.

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

class cSoftControlAssignmentHelpers;
class cChannelBasedSoftSetting;
class cPAFLSoftSetting;
class cLevelSoftSetting;
class cSceneRecallSoftSetting;
class cCustomMIDISoftSetting;
class cPAFLClearSoftSetting;
class cIPCtlrLayerSoftSetting;

// Lights the LED of soft key index in a colour (0 is off).
class cSoftLEDCallback
{
public:
    virtual ~cSoftLEDCallback() = default;
    virtual void SetLEDState(UWORD index, eRGBLEDColours colour) = 0;
};

class cSoftControl : public cNetObject
{
public:
    // Names are cut to 63 characters when registered.
    static constexpr int cNameSize = 64;

    // A network object without parameters.
    cSoftControl(const char* name, const cSoftSetting& setting, UWORD index, bool ledPosition,
                 cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting& setting, UWORD index, bool ledPosition,
                 cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, bool scanned, const cSoftSetting& setting, UWORD index,
                 bool ledPosition, cSoftLEDCallback* callback);
    // Turns a lit LED off through the callback. Each kind unregisters first.
    ~cSoftControl() override;

    // Whether the control must be rebuilt when the mixer (input) configuration changes.
    virtual bool MixerConfigurationDependent() const;
    virtual bool InputConfigurationDependent() const;
    // Called instead of a rebuild on a control that is not dependent.
    virtual void MixerConfigurationChanged();
    virtual void InputConfigurationChanged();
    // Makes (remove 0) or removes (remove 1) the control's links.
    virtual void CreateAssignments(UBYTE remove);
    // What a press or release does.
    virtual void SwitchStateChangedAction(bool pressed);

    // Stores the switch state and acts on it.
    void SwitchStateChanged(bool pressed);
    // Lights (with the setting's colour) or darkens the key's LED when that
    // changes anything.
    void SetLEDState(bool on);

    bool GetSwitchState() const { return mSwitchState; }
    bool GetLEDState() const { return mLEDState; }
    bool IsLEDPosition() const { return mLEDPosition; }
    bool GetRecreatePending() const { return mRecreatePending; }
    void SetRecreatePending(bool pending) { mRecreatePending = pending; }
    UWORD GetIndex() const { return mIndex; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }
    bool AreAssignmentsMade() const { return mAssignmentsMade; }
    const cSoftSetting& GetSetting() const { return *mSetting; }
    eSoftFunction GetFunction() const { return mSetting->GetFunction(); }

protected:
    // Sends length bytes as parameter n to its subscribers.
    void InformParameter(UWORD parameter, const UBYTE* data, UWORD length);
    void InformParameterUBYTE(UWORD parameter, UBYTE value);
    void InformParameterUWORD(UWORD parameter, UWORD value);
    // Links (name, method) to (own name, 4096 + parameter), and back when
    // bidirectional, unless the name is empty or the method 0.
    void LinkToOwnParameter(const char* name, UWORD method, UWORD parameter, bool bidirectional, UBYTE remove,
                            UBYTE sync);
    // A parameter message whose payload is shorter than needed is traced and
    // false.
    static bool HasPayload(const cKVNetMessage& message, UWORD length);
    // True for a message on parameter n with at least length payload bytes.
    // Any other method goes to the network object; a short payload is traced.
    bool IsParameterMessage(cKVNetMessage& message, UWORD parameter, UWORD length);
    // Traces "mFunction = %d" unless the setting's function is one of these.
    void CheckFunction(std::initializer_list<int> functions) const;
    void SetAssignmentsMade(bool made) { mAssignmentsMade = made; }

private:
    bool mSwitchState = false;
    bool mLEDState = false;
    bool mLEDPosition;
    bool mRecreatePending = false;
    UWORD mIndex;
    cSoftLEDCallback* mCallback;
    eRGBLEDColours mLEDColour;
    bool mAssignmentsMade = false;
    std::unique_ptr<cSoftSetting> mSetting;
};

// Function 0 and any function no factory knows: no parameters, no links, never lit.
class cUnusedSoftControl : public cSoftControl
{
public:
    cUnusedSoftControl(const char* name, const cSoftSetting& setting, UWORD index, bool ledPosition,
                       cSoftLEDCallback* callback);
    ~cUnusedSoftControl() override;
};

// The base of the kinds that act for one channel strip: the own key is the
// setting's key with the right-hand input of a stereo pair turned into its
// left-hand input by the assignment helpers (as it is without helpers).
class cChannelKeySoftControl : public cSoftControl
{
public:
    ~cChannelKeySoftControl() override;

    sChannelStripKey GetOwnKey() const { return mOwnKey; }

protected:
    cChannelKeySoftControl(const char* name, UWORD numberOfParameters, bool scanned, const cSoftSetting& setting,
                           sChannelStripKey key, UWORD index, bool ledPosition, cSoftLEDCallback* callback,
                           cSoftControlAssignmentHelpers* helpers);

    cSoftControlAssignmentHelpers* GetHelpers() const { return mHelpers; }
    // Takes a new setting key and adjusts it.
    void SetSettingKey(sChannelStripKey key);
    // Adjusts the setting key again, for the present input configuration.
    void AdjustOwnKey();

private:
    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mSettingKey;
    sChannelStripKey mOwnKey;
};

// The kinds that act on one channel's parameter through the assignment
// helpers. Their parameter 0 is linked both ways, with sync, to the channel's
// parameter.
class cChannelSoftControl : public cChannelKeySoftControl
{
public:
    ~cChannelSoftControl() override;

    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override;
    // Links (or unlinks) parameter 0 with the channel's parameter, when the
    // helpers name one.
    void CreateAssignments(UBYTE remove) override;

protected:
    using cChannelKeySoftControl::cChannelKeySoftControl;

    // The engine object and method parameter 0 is linked with (empty name or
    // method 0 for none). Called only with helpers.
    virtual void GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const = 0;
};

// A key that toggles a channel's on/off parameter (one byte) and whose LED
// follows the value that comes back.
class cChannelToggleSoftControl : public cChannelSoftControl
{
public:
    ~cChannelToggleSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // A press toggles the state and sends it; a release does nothing.
    void SwitchStateChangedAction(bool pressed) override;

    bool GetState() const { return mState; }

protected:
    // lightOnPress: the LED follows the toggled state at once, not only when
    // the value comes back.
    cChannelToggleSoftControl(const char* name, const cSoftSetting& setting, sChannelStripKey key, UWORD index,
                              bool ledPosition, cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers,
                              bool lightOnPress);

    // Whether the LED is lit for a state.
    virtual bool LEDForState(bool state) const { return state; }

private:
    bool mState = false;
    bool mLightOnPress;
};

// Functions 1 (on), 2 (mute), 21 (mute group) and 22 (mute group on). A press
// toggles the mute and sends it; the LED follows the mute that comes back (an
// "on" key is lit while its channel is not muted).
class cMuteSoftControl : public cChannelToggleSoftControl
{
public:
    cMuteSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD index, bool ledPosition,
                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cMuteSoftControl() override;

protected:
    void GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const override;
    bool LEDForState(bool state) const override;
};

// Function 5.
class cPAFLSoftControl : public cChannelToggleSoftControl
{
public:
    cPAFLSoftControl(const char* name, const cPAFLSoftSetting& setting, UWORD index, bool ledPosition,
                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cPAFLSoftControl() override;

protected:
    void GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const override;

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

// Function 11.
class cTalkbackAssignSoftControl : public cChannelToggleSoftControl
{
public:
    cTalkbackAssignSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD index, bool ledPosition,
                               cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cTalkbackAssignSoftControl() override;

protected:
    void GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const override;
};

// Functions 7 and 8 (the channel's gain) and 9 and 10 (its send to a
// destination bus). A press steps once; held, it repeats after 12 ticks and
// then every tick. Steps are 384 (1.5 dB); below 0x5800 the gain jumps to
// off (down) or to 0x5800 (up).
class cLevelSoftControl : public cChannelSoftControl
{
public:
    static constexpr UWORD cStep = 384;
    static constexpr UWORD cLowestLevel = 0x5800;
    static constexpr UWORD cFirstRepeatTicks = 12;

    cLevelSoftControl(const char* name, const cLevelSoftSetting& setting, UWORD index, bool ledPosition,
                      cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cLevelSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    bool MixerConfigurationDependent() const override;
    void SwitchStateChangedAction(bool pressed) override;

    // Takes the direction, limits and adjusted key of a setting.
    void Init(const cLevelSoftSetting& setting);
    // One step from the current value, kept and answered, not sent.
    UWORD IncreaseGain();
    UWORD DecreaseGain();
    void SendGainLevelMessage(UWORD level);

    UWORD GetCurrentLevel() const { return mCurrent; }
    bool IsSendLevel() const { return mSendLevel; }
    sChannelStripKey GetDestinationKey() const { return mDestinationKey; }

protected:
    // None on an LED position.
    void GetLinkTarget(char* buffer, std::size_t size, UWORD& method) const override;

private:
    void StepGain();

    bool mSendLevel = false;
    sChannelStripKey mDestinationKey;
    bool mUp = false;
    UWORD mMinimum = 0;
    UWORD mMaximum = 0;
    UWORD mCurrent = 0;
    UWORD mRepeatCountdown = cFirstRepeatTicks;
};

// Function 13: recalls its scene and is lit while that scene is current.
class cSceneRecallSoftControl : public cSoftControl
{
public:
    cSceneRecallSoftControl(const char* name, const cSceneRecallSoftSetting& setting, UWORD index, bool ledPosition,
                            cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cSceneRecallSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    UWORD GetCurrentScene() const { return mCurrentScene; }

private:
    UWORD mSceneNumber;
    UWORD mCurrentScene = 0;
};

// Function 14: sends its press and release bytes to the MIDI manager; never lit.
class cCustomMIDISoftControl : public cSoftControl
{
public:
    cCustomMIDISoftControl(const char* name, const cCustomMIDISoftSetting& setting, UWORD index, bool ledPosition,
                           cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cCustomMIDISoftControl() override;

    void SwitchStateChangedAction(bool pressed) override;
    // Informs parameter 0 with exactly the bytes; nothing for none.
    void SendMIDIStringMessage(const std::vector<UBYTE>& bytes);

private:
    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};

// Function 15: clears a PAFL bus; lit while anything is on it.
class cPAFLClearSoftControl : public cSoftControl
{
public:
    static constexpr UWORD cDCAPAFLActiveMethod = ParameterFamily::Base(DCALevelsAndMutesProtocol::ePAFLActive);
    static constexpr UWORD cDCAPAFLClearMethod = ParameterFamily::Base(DCALevelsAndMutesProtocol::eClearPAFLs);

    cPAFLClearSoftControl(const char* name, const cPAFLClearSoftSetting& setting, UWORD index, bool ledPosition,
                          cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cPAFLClearSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

private:
    cSoftControlAssignmentHelpers* mHelpers;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

// Function 19: selects its layer on an IP controller's manager; lit while
// that layer is shown.
class cIPCtlrLayerSoftControl : public cSoftControl
{
public:
    static constexpr UWORD cManagerLayerMethod = 4106;

    cIPCtlrLayerSoftControl(const char* name, const cIPCtlrLayerSoftSetting& setting, UWORD index, bool ledPosition,
                            cSoftLEDCallback* callback, const char* managerName);
    ~cIPCtlrLayerSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mLayer;
    char mManagerName[cNameSize] = {};
};

// Function 20: holds the manager's LCD view while pressed; always lit.
class cIPCtlrLCDViewSoftControl : public cSoftControl
{
public:
    static constexpr UWORD cManagerViewMethod = 4096;

    cIPCtlrLCDViewSoftControl(const char* name, const cSoftSetting& setting, UWORD index, bool ledPosition,
                              cSoftLEDCallback* callback, const char* managerName);
    ~cIPCtlrLCDViewSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

private:
    char mManagerName[cNameSize] = {};
};
