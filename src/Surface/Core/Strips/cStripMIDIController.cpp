/*
 * Runs a strip whose fader, rotaries and keys send and follow MIDI messages set by the user. Each
 * control has a record in non-volatile storage with its message bytes and last value, and each key
 * also has a mode, toggle or trigger. Surface moves and control messages from the network go
 * through SendMIDIMessage, which drops repeated values, and then on to listeners and subscribers.
 * MIDI coming in arrives from the matcher as plain values, which update the records and the
 * display without being sent out again. EntrypointMessage sorts all messages, and a touch hold,
 * counted down by ActionTick, keeps incoming MIDI from pulling the fader away from the operator.
 */
#include "Surface/Core/Strips/cStripMIDIController.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Record and key numbers taken from a message address index this class's arrays directly, so the
// protocol and the class must agree on both counts.
static_assert(cStripMIDIController::cNumberOfRecords == ChannelStripProtocol::MIDI::cNumberOfRecords &&
                  cStripMIDIController::cNumberOfKeys == ChannelStripProtocol::MIDI::cNumberOfKeys,
              "a setting and a MIDI value per record, a mode and a state per key");

namespace StripMIDIControllerDetail
{
constexpr UWORD cMIDIRangeLower = 0;
constexpr UWORD cMIDIRangeUpper = 127;
constexpr const char* cNameColourManager = SurfaceMIDIProtocol::cStripNameColourManagerName;
constexpr char cSceneSafeManager[] = "Surface Scene Safe Manager";
constexpr const char* cMIDIManager = SurfaceMIDIProtocol::cManagerName;
constexpr char cMatcher[] = "MIDI Strip Matcher";
constexpr UWORD cMIDIManagerOut = MIDIManagerProtocol::P_SECOND_OFF_NODE;
// Settings take one method per record and strip from here and must end before cMatcherValue. The
// gap is 0x140, or 320 methods, which for ten records allows at most 32 strips.
constexpr UWORD cMatcherSetting = 0x1000;
constexpr UWORD cMatcherValue = 0x1140;

// Default status byte and controller offset of each record; the strip number
// is added to the offset.
struct sDefaultRecord
{
    UBYTE mStatus;
    UBYTE mOffset;
};
// Indexed by record number, so the rows must stay in the order of eRecord.
constexpr sDefaultRecord cDefaults[cStripMIDIController::cNumberOfRecords] = {
    {0xB1, 0x00}, {0xB2, 0x00}, {0xB2, 0x20}, {0xB2, 0x40}, {0xB2, 0x60},
    {0xB2, 0x40}, {0xB2, 0x60}, {0x91, 0x00}, {0x91, 0x40}, {0x91, 0x20},
};

UBYTE SegmentsOf(UBYTE value)
{
    return cChannelStripText::CCValueToSegmentCount(cMIDIRangeLower, cMIDIRangeUpper, value, false);
}
} // namespace StripMIDIControllerDetail

bool sCustomMIDIMessage::SameSetting(const sCustomMIDIMessage& other) const
{
    // The length may come from the store, so it is capped before it bounds the comparison. The
    // value is left out on purpose: moving a control does not change its setting.
    const UBYTE length = std::min(mLength, cMaxLength);
    return mLength == other.mLength && std::memcmp(mBytes, other.mBytes, length) == 0;
}

cStripMIDIController::cStripMIDIController(const char* name, sStripConfig config, iChannelStripManager* manager,
                                           const iSurfaceEngineView* engine, cNonVolatileStorageManager& storage)
    : cChannelStripControl(name, cNumberOfParameters, true, config, manager, engine)
{
    using namespace StripMIDIControllerDetail;
    // The two guard words are allocated on either side of the data, and the stored settings are
    // kept only if both still hold their sentinels.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRecords = static_cast<sCustomMIDIMessage*>(storage.AllocateBBSRAM(sizeof(sCustomMIDIMessage) * cNumberOfRecords));
    mToggleModes = static_cast<bool*>(storage.AllocateBBSRAM(sizeof(bool) * cNumberOfKeys));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
        WriteDefaults();
    // With no listener this only prepares the text, so the strip can show the stored fader value
    // before anything moves.
    SetValueText(mRecords[RECORD_FADER].mValue, nullptr);

    const UBYTE n = config.mStripNumber;
    CreateAssignmentsUtility(cNameColourManager, NameColourProtocol::NameMethod(n), GetName(), Method(P_NAME), false, 0,
                             1);
    CreateAssignmentsUtility(cNameColourManager, NameColourProtocol::ColourMethod(cNumberOfStrips, n), GetName(),
                             Method(P_COLOUR), false, 0, 1);
    // Scene safe is linked both ways because it can change at either end; the name and colour
    // above only flow towards the strip.
    CreateAssignmentsUtility(cSceneSafeManager, UWORD(0x1000 + n), GetName(), Method(P_MAIN_SCENE_SAFE), true, 0, 1);
    CreateAssignmentsUtility(GetName(), M_MIDI_OUT, cMIDIManager, cMIDIManagerOut, false, 0, 0);
    // The matcher needs the settings to recognise incoming messages, so these links are
    // synchronised at once. The values that come back below are not, and the strip keeps its
    // stored ones until MIDI arrives.
    for (int i = 0; i < cNumberOfRecords; ++i)
        CreateAssignmentsUtility(GetName(), UWORD(M_FIRST_SETTING + i), cMatcher,
                                 UWORD(cMatcherSetting + cNumberOfStrips * i + n), false, 0, 1);
    for (int i = 0; i < cNumberOfRecords; ++i)
        CreateAssignmentsUtility(cMatcher, UWORD(cMatcherValue + cNumberOfStrips * i + n), GetName(),
                                 UWORD(M_FIRST_MIDI_VALUE + i), false, 0, 0);
}

void cStripMIDIController::WriteDefaults()
{
    using StripMIDIControllerDetail::cDefaults;
    // The strip number is added to each offset so that strips differ by default: for strip 5, an
    // offset of 0x20 gives a second byte of 0x25.
    const UBYTE n = GetStripConfig().mStripNumber;
    for (int i = 0; i < cNumberOfRecords; ++i)
    {
        sCustomMIDIMessage record;
        record.mLength = 3;
        record.mBytes[0] = cDefaults[i].mStatus;
        record.mBytes[1] = UBYTE(cDefaults[i].mOffset + n);
        // A marker, not data: SendMIDIMessage puts the control's current value in its place.
        record.mBytes[2] = sCustomMIDIMessage::cValueByte;
        mRecords[i] = record;
    }
    // Keys start as triggers. The guards are written after the records and modes they vouch for.
    for (int k = 0; k < cNumberOfKeys; ++k)
        mToggleModes[k] = false;
    *mFirstGuard = cFirstSentinel;
    *mSecondGuard = cSecondSentinel;
}

const sCustomMIDIMessage& cStripMIDIController::GetRecord(int record) const
{
    // An index outside the records is pulled to the nearest one: -1 reads record 0 and 12 reads
    // record 9.
    return mRecords[std::min(std::max(record, 0), cNumberOfRecords - 1)];
}

// ---- sending ------------------------------------------------------------------------

void cStripMIDIController::SendMIDIMessage(eRecord record, UBYTE value)
{
    sCustomMIDIMessage& message = mRecords[record];
    // Several control positions can give the same MIDI value, and only the first of them sends.
    // Callers that must send regardless first change the stored value.
    if (message.mValue == value)
        return;
    message.mValue = value;
    // A length the store may hold from before is never read past the record.
    const UBYTE length = std::min(message.mLength, sCustomMIDIMessage::cMaxLength);
    // An empty setting sends nothing, but the value above is already stored, so the display and
    // later links still see it.
    if (length == 0)
        return;
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = M_MIDI_OUT;
    mOutMessage.SetLength(length);
    for (UBYTE i = 0; i < length; ++i)
    {
        // Each byte equal to the marker is replaced, so a setting may carry the value in any
        // position, in several, or in none.
        const UBYTE byte = message.mBytes[i];
        mOutMessage.SetDataBufferUBYTE(i, byte == sCustomMIDIMessage::cValueByte ? value : byte);
    }
    InformOtherObjects(mOutMessage);
}

void cStripMIDIController::SetValueText(UBYTE value, cChannelListener* listener)
{
    char text[cChannelStripText::cTextSize];
    // Padded to five characters, so 64 becomes three spaces and the number, and the digits stay
    // aligned on the right.
    std::snprintf(text, sizeof(text), "%5d", value);
    mValueText = text;
    if (listener && GetManager()->GetDisplayParameterValues())
        listener->SetTextWithTimeout(text, nullptr);
}

// Turns the rotary's function into the record it drives, or -1 for a function without one. Callers
// must check for -1 before using the result as an index. The custom functions and custom records
// must keep the same order.
int cStripMIDIController::RotaryRecord(eChannelRotaryFunction function)
{
    if (function == eRotaryFunctionGain)
        return RECORD_GAIN;
    if (function == eRotaryFunctionPan)
        return RECORD_PAN;
    if (function >= eRotaryFunctionCustom0 && function <= eRotaryFunctionCustom3)
        return RECORD_CUSTOM_0 + (function - eRotaryFunctionCustom0);
    return -1;
}

void cStripMIDIController::ShowRotaryBar(eRecord record, UBYTE value)
{
    // The bar belongs to whichever function the rotary has now, so a change to another record
    // leaves it alone.
    if (RotaryRecord(GetManager()->GetEncoderRotaryFunction()) == record)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, StripMIDIControllerDetail::SegmentsOf(value));
}

void cStripMIDIController::ShowRotaryValue(eRecord record, cChannelListener* except, UWORD value)
{
    // Whatever is neither gain nor pan is taken for a custom rotary, so a fader or key record must
    // not be passed in.
    if (record == RECORD_GAIN)
        UpdateListenersGainRotary(except, value);
    else if (record == RECORD_PAN)
        UpdateListenersPanRotary(except, value);
    else
        UpdateListenersCustomRotaryValue(except, static_cast<eCustomRotaryId>(record - RECORD_CUSTOM_0), value);
}

void cStripMIDIController::ShowKeyState(eKey key, cChannelListener* except, bool on)
{
    if (key == KEY_MUTE)
        UpdateListenersMute(except, on);
    else if (key == KEY_PAFL)
        UpdateListenersPAFL(except, on);
    else
        UpdateListenersMix(except, on);
}

// ---- the strip's controls -------------------------------------------------------------

void cStripMIDIController::SurfaceFaderRaw(UWORD position, cChannelListener* listener)
{
    // The hold starts before the message goes out, so a MIDI value coming back in response cannot
    // move the fader under the operator's hand.
    HoldTouch();
    // The fader position is twice the MIDI value: 201 and 200 both give 100, and 255 gives 127.
    const UBYTE value = static_cast<UBYTE>((position / 2) & 0xFF);
    SendMIDIMessage(RECORD_FADER, value);
    // Other listeners and the subscribers get the full position, not the halved one, so no
    // resolution is lost on the surface.
    UpdateListenersFaderRaw(listener, position);
    SetValueText(value, listener);
    InformSubscribersUWORD(M_FADER_POSITION, position);
}

void cStripMIDIController::RotaryMoved(eRecord record, UWORD value, cChannelListener* listener)
{
    // Only the low byte reaches MIDI and the text; listeners and subscribers get the value as it
    // came.
    const UBYTE midi = static_cast<UBYTE>(value & 0xFF);
    SendMIDIMessage(record, midi);
    ShowRotaryBar(record, midi);
    ShowRotaryValue(record, listener, value);
    SetValueText(midi, listener);
    // The value methods follow the order of the records, so the distance from the gain record is
    // also the distance from M_GAIN_VALUE. ReceiveControlValue reverses this.
    InformSubscribersUWORD(UWORD(M_GAIN_VALUE + (record - RECORD_GAIN)), value);
}

void cStripMIDIController::SurfaceGainRotary(UWORD value, cChannelListener* listener)
{
    RotaryMoved(RECORD_GAIN, value, listener);
}

void cStripMIDIController::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    RotaryMoved(RECORD_PAN, value, listener);
}

void cStripMIDIController::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    // Checked because the id is added to a record number; one past the last rotary would change
    // the record of another control.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return;
    }
    RotaryMoved(static_cast<eRecord>(RECORD_CUSTOM_0 + id), value, listener);
}

void cStripMIDIController::KeyPressed(eKey key, bool on, cChannelListener* listener)
{
    // Each key has two methods, its state and, one above it, its press. The press is told in both
    // modes, the state only for a toggle.
    InformSubscribersUBYTE(UWORD(KeyStateMethod(key) + 1), BoolToUBYTE(on));
    const eRecord record = KeyRecord(key);
    if (mToggleModes[key])
    {
        mKeyStates[key] = on;
        SendMIDIMessage(record, on ? cKeyOnValue : cKeyOffValue);
        ShowKeyState(key, listener, on);
        InformSubscribersUBYTE(KeyStateMethod(key), BoolToUBYTE(on));
        return;
    }
    // A trigger sends its message on every press and does not stay on.
    mRecords[record].mValue = 0;
    // The stored value was cleared just above, so the repeat check in SendMIDIMessage lets the
    // same on value through at each press.
    SendMIDIMessage(record, cKeyOnValue);
    // The pressing listener may already show the new state, so it is set to the opposite: a press
    // with on true leaves its key shown off.
    if (listener)
    {
        if (key == KEY_MUTE)
            listener->SetMute(!on);
        else if (key == KEY_PAFL)
            listener->SetPAFL(!on);
        else
            listener->SetMix(!on);
    }
}

void cStripMIDIController::SurfaceMute(bool on, cChannelListener* listener)
{
    KeyPressed(KEY_MUTE, on, listener);
}

void cStripMIDIController::SurfacePAFL(bool on, cChannelListener* listener)
{
    KeyPressed(KEY_PAFL, on, listener);
}

void cStripMIDIController::SurfaceMix(bool on, cChannelListener* listener)
{
    KeyPressed(KEY_MIX, on, listener);
}

const char* cStripMIDIController::GetCurrentTextDisplay()
{
    if (GetManager()->GetSurfaceView() == eSurfaceViewFaderLevels)
        return mValueText.c_str();
    return cChannelStripControl::GetCurrentTextDisplay();
}

void cStripMIDIController::ActionTick()
{
    TakeWake();
    // Zero still counts as held and only -1 ends the hold, so a count of 2 lasts until the third
    // tick.
    if (mTouchHold >= 0)
        --mTouchHold;
    // Nothing counts down until the next touch, which wakes the strip.
    if (mTouchHold < 0)
        RestFromTicks();
}

void cStripMIDIController::HoldTouch()
{
    // Each move starts the full count again, so the hold runs from the last movement, not the
    // first.
    mTouchHold = cTouchHoldTicks;
    WakeTicks();
}

// ---- display ------------------------------------------------------------------------

void cStripMIDIController::Connect(cChannelListener* listener)
{
    using namespace StripMIDIControllerDetail;
    if (!listener)
        return;
    // The base class goes first so that the settings below replace anything it has shown on the
    // same controls.
    cChannelStripControl::Connect(listener);
    listener->SetMute(mKeyStates[KEY_MUTE]);
    listener->SetPAFL(mKeyStates[KEY_PAFL]);
    // While scene safes are being assigned, the mix key shows the strip's scene safe instead of
    // its own MIDI state.
    if (GetManager()->IsSceneSafeAssignModeOn())
        listener->SetMix(GetMainSceneSafe());
    else
        listener->SetMix(mKeyStates[KEY_MIX]);
    listener->SetMixChannelIcon(eChannelStripMain);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_NONE);
    // Doubled to undo the halving in SurfaceFaderRaw: a stored 100 puts the fader at 200.
    listener->SetFaderRaw(UWORD(2 * mRecords[RECORD_FADER].mValue));
    // Ranges are set ahead of the values further down, so each value arrives at a rotary that
    // already has the 0 to 127 scale.
    listener->SetGainRotaryRange(cMIDIRangeLower, cMIDIRangeUpper);
    listener->SetPanRotaryRange(cMIDIRangeLower, cMIDIRangeUpper);
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
        listener->SetCustomRotaryRange(static_cast<eCustomRotaryId>(i), cMIDIRangeLower, cMIDIRangeUpper, false);
    const int shown = RotaryRecord(GetManager()->GetEncoderRotaryFunction());
    if (shown >= 0)
        listener->SetLowerDisplay(LOWER_DISPLAY_GENERIC, SegmentsOf(mRecords[shown].mValue));
    else
        listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    listener->SetGainRotary(mRecords[RECORD_GAIN].mValue);
    listener->SetPanRotary(mRecords[RECORD_PAN].mValue);
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
        listener->SetCustomRotaryValue(static_cast<eCustomRotaryId>(i), mRecords[RECORD_CUSTOM_0 + i].mValue);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_NONE);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMIDIController::RotaryFunctionChange()
{
    const int shown = RotaryRecord(GetManager()->GetEncoderRotaryFunction());
    if (shown >= 0)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC,
                                    StripMIDIControllerDetail::SegmentsOf(mRecords[shown].mValue));
    else
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
}

// ---- messages -----------------------------------------------------------------------

bool cStripMIDIController::GetSettingFromMessage(const cKVNetMessage& message, UWORD& offset,
                                                 sCustomMIDIMessage& record)
{
    cKVNetReader in(message);
    in.Skip(offset);
    UBYTE length = in.Byte();
    if (in.Failed())
        return false;
    // A length too large for the record is replaced by the repair length, and reading goes on with
    // that many bytes.
    if (length > sCustomMIDIMessage::cMaxLength)
    {
        KV_ERR("Corrupt CustomMIDI Message");
        length = sCustomMIDIMessage::cRepairLength;
    }
    // Refused before record or offset is touched, so on false the caller still has what it passed
    // in.
    if (length > in.Remaining())
    {
        KV_ERR("MIDI strip setting of %u bytes, payload holds %d; refused", static_cast<unsigned>(length),
               in.Remaining());
        return false;
    }
    record.mLength = length;
    in.Bytes(record.mBytes, length);
    // Moved past the setting so that calls can follow one another: a three-byte setting at offset
    // 1 leaves the offset at 5. The record's value is not part of the message and stays as it was.
    offset = UWORD(in.Offset());
    return true;
}

void cStripMIDIController::AddSettingToMessage(cKVNetMessage& message, UWORD& offset, sCustomMIDIMessage& record)
{
    // The repair is made in the strip's own record, not only in the message, so later users of the
    // record find a valid length too.
    if (record.mLength > sCustomMIDIMessage::cMaxLength)
    {
        KV_ERR("Corrupt CustomMIDI Message");
        record.mLength = sCustomMIDIMessage::cRepairLength;
    }
    message.SetDataBufferUBYTE(offset, record.mLength);
    for (UBYTE i = 0; i < record.mLength; ++i)
        message.SetDataBufferUBYTE(offset + 1 + i, record.mBytes[i]);
    offset = UWORD(offset + 1 + record.mLength);
}

void cStripMIDIController::InformSetting(int record)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = UWORD(M_FIRST_SETTING + record);
    // Opened at the largest size a setting can have and cut to the bytes actually written before
    // it is sent.
    mOutMessage.SetLength(1 + sCustomMIDIMessage::cMaxLength);
    UWORD offset = 0;
    AddSettingToMessage(mOutMessage, offset, mRecords[record]);
    mOutMessage.SetLength(offset);
    InformOtherObjects(mOutMessage);
}

void cStripMIDIController::ReceiveSetting(cKVNetMessage& message, int record)
{
    // Read into a copy, so a refused message leaves the stored setting whole. The copy also
    // carries over the current value.
    sCustomMIDIMessage setting = mRecords[record];
    UWORD offset = 0;
    if (!GetSettingFromMessage(message, offset, setting))
        return;
    mRecords[record] = setting;
    // Lets the next update request under change tracking be answered with the status.
    mChanged = true;
    InformOtherObjects(message);
}

bool cStripMIDIController::ReceiveKeyMode(cKVNetMessage& message, int key)
{
    if (!CheckPayload(message, 1, "key mode"))
        return false;
    mToggleModes[key] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mChanged = true;
    ShowKeyState(static_cast<eKey>(key), nullptr, false);
    return true;
}

// Takes a value the matcher has found in incoming MIDI. It is written straight to the record, not
// through SendMIDIMessage, so it is not sent back out. The result tells the caller whether to pass
// the message on.
bool cStripMIDIController::ReceiveMIDIValue(cKVNetMessage& message, int record)
{
    if (!CheckPayload(message, 1, "MIDI value"))
        return false;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (record == RECORD_FADER)
    {
        // The fader the operator has just moved is not moved back by MIDI.
        if (mTouchHold >= 0)
            return false;
        mRecords[RECORD_FADER].mValue = value;
        // Doubled to get a fader position, so a MIDI value of 64 shows and reports 128.
        UpdateListenersFaderRaw(nullptr, UWORD(2 * value));
        InformSubscribersUWORD(M_FADER_POSITION, UWORD(2 * value));
        return true;
    }
    mRecords[record].mValue = value;
    if (record < RECORD_MUTE)
    {
        ShowRotaryValue(static_cast<eRecord>(record), nullptr, value);
        if (record == RECORD_GAIN || record == RECORD_PAN)
            InformSubscribersUWORD(UWORD(M_GAIN_VALUE + (record - RECORD_GAIN)), value);
        return true;
    }
    const auto key = static_cast<eKey>(record - RECORD_MUTE);
    // The lower half of the range turns the key off and the upper half on: 63 is off and 64 is on.
    // Zero and values above 127 fall in neither, so the key keeps its state.
    if (value >= 1 && value <= 63)
        mKeyStates[key] = false;
    else if (value >= 64 && value <= 127)
        mKeyStates[key] = true;
    ShowKeyState(key, nullptr, mKeyStates[key]);
    if (key == KEY_MUTE)
        InformSubscribersUBYTE(KeyStateMethod(key), BoolToUBYTE(mKeyStates[key]));
    return true;
}

// Does for a network message what the surface handlers do for a touch, except that no listener is
// left out. Subscribers are not informed here: returning true makes the caller pass the message
// itself on.
bool cStripMIDIController::ReceiveControlValue(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "control value"))
        return false;
    const UWORD word = message.GetDataBufferUWORD(0);
    if (message.mMethod == M_FADER_POSITION)
    {
        // A fader moved over the network is held like a touched one, so incoming MIDI cannot move
        // it back at once.
        HoldTouch();
        const UBYTE value = static_cast<UBYTE>((word / 2) & 0xFF);
        SendMIDIMessage(RECORD_FADER, value);
        UpdateListenersFaderRaw(nullptr, word);
        SetValueText(value, nullptr);
        return true;
    }
    // Finds the record from the method's distance to M_GAIN_VALUE, so the method after it belongs
    // to the record after RECORD_GAIN.
    const auto record = static_cast<eRecord>(RECORD_GAIN + (message.mMethod - M_GAIN_VALUE));
    const UBYTE value = static_cast<UBYTE>(word & 0xFF);
    SendMIDIMessage(record, value);
    ShowRotaryBar(record, value);
    ShowRotaryValue(record, nullptr, word);
    return true;
}

bool cStripMIDIController::ReceiveKeyMessage(cKVNetMessage& message, int key, bool pressed)
{
    if (!CheckPayload(message, 1, "key"))
        return false;
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (pressed)
    {
        // The press is told to every subscriber by the key's own handling.
        KeyPressed(static_cast<eKey>(key), on, nullptr);
        return false;
    }
    // A state message only sets what the key shows; unlike a press, it sends no MIDI.
    mKeyStates[key] = on;
    ShowKeyState(static_cast<eKey>(key), nullptr, on);
    return true;
}

void cStripMIDIController::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        SendStatusReply(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        // Clears the values of the controls but keeps the message settings and key modes.
        ResetValues();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // While changes are tracked, a strip with nothing new answers with a fail reply, which
        // spares sending the whole status.
        if (mTracking && !mChanged)
            SendEmptyMessage(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        else
            SendStatusReply(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // An empty message counts as switching tracking off. Either way the change mark is
        // cleared, so tracking starts from the present state.
        mTracking = message.mLength >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default:
        break;
    }
    using F = ChannelStripProtocol::MIDI::eFamily;
    using S = cStripMIDIController;
    using A = const ChannelStripProtocol::MIDI::sAddress&;
    // A value the strip takes is passed on to its other subscribers; a
    // setting passes itself on when taken.
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        // The MIDI the strip sends; nothing comes in on it.
        {F::eMIDIOut,       StripParameterHandlers::Ignore<S, F>},
        {F::eSetting,       [](S& s, cKVNetMessage& m, A a) { s.ReceiveSetting(m, a.mBus); }},
        {F::eKeyMode,       [](S& s, cKVNetMessage& m, A a) { s.PassOnWhenTaken(m, s.ReceiveKeyMode(m, a.mBus)); }},
        {F::eMIDIValue,     [](S& s, cKVNetMessage& m, A a) { s.PassOnWhenTaken(m, s.ReceiveMIDIValue(m, a.mBus)); }},
        {F::eFaderPosition, [](S& s, cKVNetMessage& m, A) { s.PassOnWhenTaken(m, s.ReceiveControlValue(m)); }},
        {F::eGainValue,     [](S& s, cKVNetMessage& m, A) { s.PassOnWhenTaken(m, s.ReceiveControlValue(m)); }},
        {F::ePanValue,      [](S& s, cKVNetMessage& m, A) { s.PassOnWhenTaken(m, s.ReceiveControlValue(m)); }},
        {F::eCustomValue,   [](S& s, cKVNetMessage& m, A) { s.PassOnWhenTaken(m, s.ReceiveControlValue(m)); }},
        {F::eKeyState,      [](S& s, cKVNetMessage& m, A a) {
             // The address gives the key in mBus, and a nonzero mIndex marks the press method
             // rather than the state.
             s.PassOnWhenTaken(m, s.ReceiveKeyMessage(m, a.mBus, a.mIndex != 0));
         }},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every MIDI strip family");
    // Methods outside the MIDI families, such as the name, colour and scene safe, go to the base
    // class.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cChannelStripControl::EntrypointMessage(message);
}

void cStripMIDIController::PassOnWhenTaken(cKVNetMessage& message, bool taken)
{
    if (taken)
        InformOtherObjects(message);
}

void cStripMIDIController::ResetValues()
{
    using StripMIDIControllerDetail::SegmentsOf;
    for (int k = 0; k < cNumberOfKeys; ++k)
    {
        const auto key = static_cast<eKey>(k);
        mKeyStates[k] = false;
        // Cleared first so that the off message is sent even for a key that is already off. The
        // fader and rotaries below have no such step and send only if they were not at 0.
        mRecords[KeyRecord(key)].mValue = 0;
        SendMIDIMessage(KeyRecord(key), cKeyOffValue);
        ShowKeyState(key, nullptr, false);
        InformSubscribersUBYTE(KeyStateMethod(key), 0);
    }
    SendMIDIMessage(RECORD_FADER, 0);
    UpdateListenersFaderRaw(nullptr, 0);
    InformSubscribersUWORD(M_FADER_POSITION, 0);
    for (int r = RECORD_GAIN; r < RECORD_MUTE; ++r)
    {
        SendMIDIMessage(static_cast<eRecord>(r), 0);
        ShowRotaryValue(static_cast<eRecord>(r), nullptr, 0);
        InformSubscribersUWORD(UWORD(M_GAIN_VALUE + (r - RECORD_GAIN)), 0);
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, SegmentsOf(0));
}

// ---- status -------------------------------------------------------------------------
//
// Version byte 1; the ten settings, each a length byte and that many bytes
// (the value is not kept); the three key modes, one byte each.

UWORD cStripMIDIController::GetStatus(cKVNetMessage& message, UWORD offset)
{
    // The length varies with the settings: ten settings of three bytes make 1 + 10 * 4 + 3 = 44
    // bytes. The offset returned is the end of what was written.
    message.SetDataBufferUBYTE(offset++, cStatusVersion);
    for (int i = 0; i < cNumberOfRecords; ++i)
        AddSettingToMessage(message, offset, mRecords[i]);
    for (int k = 0; k < cNumberOfKeys; ++k)
        message.SetDataBufferUBYTE(offset++, BoolToUBYTE(mToggleModes[k]));
    return offset;
}

void cStripMIDIController::SendStatusReply(const cKVNetMessage& request)
{
    // The reply is prepared for the longest possible status and shortened once GetStatus has
    // returned the real end.
    PrepareReply(request, cStatusMaxLength);
    const UWORD length = GetStatus(mOutMessage, 0);
    mOutMessage.SetLength(length);
    SyscallSendMessage(mOutMessage);
}

bool cStripMIDIController::SetStatus(const cKVNetMessage& message, UWORD offset)
{
    cKVNetReader in(message);
    in.Skip(offset);
    const UBYTE version = in.Byte();
    if (in.Failed() || version != cStatusVersion)
    {
        KV_ERR("Mismatch version numbers");
        return false;
    }
    offset = UWORD(in.Offset());
    // The whole status is read before any of it is applied.
    sCustomMIDIMessage records[cNumberOfRecords];
    for (int i = 0; i < cNumberOfRecords; ++i)
    {
        // Starts from the present record so that the control's value, which the status does not
        // carry, survives the copy back.
        records[i] = mRecords[i];
        if (!GetSettingFromMessage(message, offset, records[i]))
        {
            KV_ERR("%s: status ends inside setting %d; nothing applied", GetName(), i);
            return false;
        }
    }
    // This reader still stands just after the version byte, because each setting was read by a
    // reader of its own. With ten three-byte settings the offset is 41 and the skip is 40.
    in.Skip(offset - in.Offset());
    // The last check before anything changes; from here on the key modes can be read without
    // running out of data.
    if (!in.Require(cNumberOfKeys))
    {
        KV_ERR("%s: status ends before the key modes; nothing applied", GetName());
        return false;
    }
    for (int i = 0; i < cNumberOfRecords; ++i)
    {
        // Settings that are already the same are neither written nor announced, so the matcher
        // hears only of real changes. The key modes below are announced in any case.
        if (records[i].SameSetting(mRecords[i]))
            continue;
        mRecords[i] = records[i];
        InformSetting(i);
    }
    for (int k = 0; k < cNumberOfKeys; ++k)
    {
        mToggleModes[k] = UBYTEToBool(in.Byte());
        InformSubscribersUBYTE(UWORD(M_FIRST_KEY_MODE + k), BoolToUBYTE(mToggleModes[k]));
    }
    mChanged = true;
    return true;
}

// Builds the message a scene safe change would arrive as and gives it straight to the base class,
// so a local change is handled in the same way as one from the network.
void cStripMIDIController::SetSceneSafe(bool on)
{
    cKVNetMessage message(1);
    message.mConnectionId = KVNet::cNoConnection;
    message.mMethod = Method(P_MAIN_SCENE_SAFE);
    message.SetDataBufferUBYTE(0, BoolToUBYTE(on));
    cChannelStripControl::EntrypointMessage(message);
}

// Sends a newly linked object the present value behind sourceMethod, so it need not wait for the
// next change. The method ranges are tested in ascending order, and what matches none of them is
// left to the base class.
void cStripMIDIController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    if (sourceMethod >= M_FIRST_SETTING && sourceMethod < M_FIRST_KEY_MODE)
    {
        mOutMessage.SetLength(1 + sCustomMIDIMessage::cMaxLength);
        UWORD offset = 0;
        AddSettingToMessage(mOutMessage, offset, mRecords[sourceMethod - M_FIRST_SETTING]);
        mOutMessage.SetLength(offset);
    }
    else if (sourceMethod >= M_FIRST_KEY_MODE && sourceMethod < M_FIRST_MIDI_VALUE)
    {
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, BoolToUBYTE(mToggleModes[sourceMethod - M_FIRST_KEY_MODE]));
    }
    else if (sourceMethod == M_FADER_POSITION)
    {
        mOutMessage.SetLength(2);
        // Sent as a fader position, twice the stored MIDI value, as subscribers get it when the
        // fader moves.
        mOutMessage.SetDataBufferUWORD(0, UWORD(2 * mRecords[RECORD_FADER].mValue));
    }
    else if (sourceMethod > M_FADER_POSITION && sourceMethod < M_FIRST_KEY_STATE)
    {
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mRecords[RECORD_GAIN + (sourceMethod - M_GAIN_VALUE)].mValue);
    }
    else if (sourceMethod >= M_FIRST_KEY_STATE && sourceMethod <= M_LAST && (sourceMethod - M_FIRST_KEY_STATE) % 2 == 0)
    {
        // Only even distances reach this point, since the odd ones are press methods, which have
        // no state to send. A distance of 4 gives key 2.
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, BoolToUBYTE(mKeyStates[(sourceMethod - M_FIRST_KEY_STATE) / 2]));
    }
    else
    {
        cChannelStripControl::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SyscallSendMessage(mOutMessage);
}
