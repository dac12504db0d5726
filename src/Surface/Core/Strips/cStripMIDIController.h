#pragma once

// A surface strip used as a MIDI controller. Each of its ten controls (fader,
// gain and pan rotaries, four custom rotaries, mute, PAFL and mix keys) owns
// one user-defined MIDI message: moving the control sends the message with
// the control's value in place of the value byte, and the same message
// arriving on the surface's MIDI input (recognised by the MIDI strip matcher)
// moves the control. The messages and the three key modes live in
// battery-backed storage and travel as the strip's status. The strip sends
// and receives no audio parameters.

#include "Surface/Core/Strips/cChannelStripControl.h"

#include <string>

class cNonVolatileStorageManager;

// One user-defined MIDI message: length bytes of bytes are sent; a byte
// cValueByte stands for the control's value; value is the last one sent or
// received.
struct sCustomMIDIMessage
{
    static constexpr UBYTE cMaxLength = 15;
    static constexpr UBYTE cValueByte = 0xFF;
    // The length a record claiming more than cMaxLength is repaired to.
    static constexpr UBYTE cRepairLength = 3;

    UBYTE mLength = 0;
    UBYTE mBytes[cMaxLength] = {};
    UBYTE mValue = 0;

    // Same length and the same bytes in use (the value is not compared).
    bool SameSetting(const sCustomMIDIMessage& other) const;
};
static_assert(sizeof(sCustomMIDIMessage) == 17, "a record is seventeen bytes in the battery-backed store");

class cStripMIDIController : public cChannelStripControl
{
public:
    // The records, in the order of their setting and value parameters.
    enum eRecord : int
    {
        RECORD_FADER = 0,
        RECORD_GAIN = 1,
        RECORD_PAN = 2,
        RECORD_CUSTOM_0 = 3,
        RECORD_MUTE = 7,
        RECORD_PAFL = 8,
        RECORD_MIX = 9,
        cNumberOfRecords = 10,
    };
    // The keys, in the order of their mode and state parameters.
    enum eKey : int
    {
        KEY_MUTE = 0,
        KEY_PAFL = 1,
        KEY_MIX = 2,
        cNumberOfKeys = 3,
    };
    enum eMethod : UWORD
    {
        M_MIDI_OUT = ParameterFamily::Base(ChannelStripProtocol::MIDI::eMIDIOut),
        M_FIRST_SETTING = ParameterFamily::Base(ChannelStripProtocol::MIDI::eSetting),
        M_FIRST_KEY_MODE = ParameterFamily::Base(ChannelStripProtocol::MIDI::eKeyMode),
        M_FIRST_MIDI_VALUE = ParameterFamily::Base(ChannelStripProtocol::MIDI::eMIDIValue),
        M_FADER_POSITION = ParameterFamily::Base(ChannelStripProtocol::MIDI::eFaderPosition),
        M_GAIN_VALUE = ParameterFamily::Base(ChannelStripProtocol::MIDI::eGainValue),
        M_PAN_VALUE = ParameterFamily::Base(ChannelStripProtocol::MIDI::ePanValue),
        M_FIRST_CUSTOM_VALUE = ParameterFamily::Base(ChannelStripProtocol::MIDI::eCustomValue),
        // Key k: state at M_FIRST_KEY_STATE + 2k, press at M_FIRST_KEY_STATE + 2k + 1.
        M_FIRST_KEY_STATE = ParameterFamily::Base(ChannelStripProtocol::MIDI::eKeyState),
        M_LAST = ParameterFamily::End(ChannelStripProtocol::MIDI::cFamilies) - 1,
    };
    static constexpr UWORD cNumberOfParameters = M_LAST - PARAMETER_BASE + 1;
    static constexpr int cNumberOfStrips = 32;
    static constexpr SWORD cTouchHoldTicks = 25;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusMaxLength = 1 + cNumberOfRecords * (1 + sCustomMIDIMessage::cMaxLength) + 3;
    static constexpr UBYTE cKeyOnValue = 127;
    static constexpr UBYTE cKeyOffValue = 63;
    static constexpr UWORD cFirstSentinel = 7035;
    static constexpr UWORD cSecondSentinel = 1057;

    cStripMIDIController(const char* name, sStripConfig config, iChannelStripManager* manager,
                         const iSurfaceEngineView* engine, cNonVolatileStorageManager& storage);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Connect(cChannelListener* listener) override;
    void RotaryFunctionChange() override;
    void SurfaceFaderRaw(UWORD position, cChannelListener* listener) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* listener) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceMute(bool on, cChannelListener* listener) override;
    void SurfacePAFL(bool on, cChannelListener* listener) override;
    void SurfaceMix(bool on, cChannelListener* listener) override;
    const char* GetCurrentTextDisplay() override;

    // Sends record's message with value in place of its value bytes, unless
    // value is the record's value already or the record is empty.
    void SendMIDIMessage(eRecord record, UBYTE value);

    // The status (version, ten settings, three modes; see the .cpp) at offset
    // of message, which holds cStatusMaxLength bytes from there; the end.
    UWORD GetStatus(cKVNetMessage& message, UWORD offset);
    // False (traced, nothing applied) for a wrong version or a short status.
    bool SetStatus(const cKVNetMessage& message, UWORD offset);
    // The scene-safe flag from a recall filter.
    void SetSceneSafe(bool on);

    const sCustomMIDIMessage& GetRecord(int record) const;
    bool GetToggleMode(eKey key) const { return mToggleModes[key]; }
    bool GetKeyState(eKey key) const { return mKeyStates[key]; }
    SWORD GetTouchHold() const { return mTouchHold; }
    bool GetTrackingChanges() const { return mTracking; }
    bool GetChangedSinceTracking() const { return mChanged; }

    // Reads one setting (length byte, then its bytes) at offset of message. A
    // length above cMaxLength is traced and repaired to cRepairLength bytes.
    // False, with nothing written, when the payload does not hold the bytes.
    static bool GetSettingFromMessage(const cKVNetMessage& message, UWORD& offset, sCustomMIDIMessage& record);
    // Writes a setting; a stored length above cMaxLength is traced and
    // repaired first.
    static void AddSettingToMessage(cKVNetMessage& message, UWORD& offset, sCustomMIDIMessage& record);

private:
    // Keeps MIDI from moving the fader for the hold's ticks.
    void HoldTouch();
    void WriteDefaults();
    void ReceiveSetting(cKVNetMessage& message, int record);
    bool ReceiveKeyMode(cKVNetMessage& message, int key);
    bool ReceiveMIDIValue(cKVNetMessage& message, int record);
    bool ReceiveControlValue(cKVNetMessage& message);
    bool ReceiveKeyMessage(cKVNetMessage& message, int key, bool pressed);
    // A value taken goes on to the strip's other subscribers.
    void PassOnWhenTaken(cKVNetMessage& message, bool taken);
    void KeyPressed(eKey key, bool on, cChannelListener* listener);
    void RotaryMoved(eRecord record, UWORD value, cChannelListener* listener);
    void ShowKeyState(eKey key, cChannelListener* except, bool on);
    void ShowRotaryValue(eRecord record, cChannelListener* except, UWORD value);
    void ShowRotaryBar(eRecord record, UBYTE value);
    void SetValueText(UBYTE value, cChannelListener* listener);
    void ResetValues();
    void SendStatusReply(const cKVNetMessage& request);
    void InformSetting(int record);
    static eRecord KeyRecord(eKey key) { return static_cast<eRecord>(RECORD_MUTE + key); }
    static UWORD KeyStateMethod(eKey key) { return UWORD(M_FIRST_KEY_STATE + 2 * key); }
    // The record of a rotary function (gain, pan, custom rotaries), or -1.
    static int RotaryRecord(eChannelRotaryFunction function);

    UWORD* mFirstGuard = nullptr;
    sCustomMIDIMessage* mRecords = nullptr;
    bool* mToggleModes = nullptr;
    UWORD* mSecondGuard = nullptr;
    bool mKeyStates[cNumberOfKeys] = {};
    std::string mValueText;
    SWORD mTouchHold = -1;
    bool mTracking = false;
    bool mChanged = false;
};
