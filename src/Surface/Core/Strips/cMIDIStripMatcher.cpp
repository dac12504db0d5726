/*
 * Matches user-defined MIDI patterns against the incoming bytes and publishes the value byte of
 * each match. A setting message passes through EntrypointMessage to MIDISettingMessageReceived,
 * which stores the value position and hands a nibble pattern to the match manager. Incoming bytes
 * go through ProcessByte to the same manager, and a match comes back through MIDIMatchTriggered.
 * Patterns and stream both pass through a running-status fixer, so they are compared in the same
 * form. The master class also keeps the accepted settings to answer new subscribers.
 */
#include "Surface/Core/Strips/cMIDIStripMatcher.h"

#include "Common/MIDI/cMIDIMatchManager.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Strips/cStripMIDIController.h"

void cVariableMIDIRunningStatusFixer::FixPattern(const std::vector<UBYTE>& in, std::vector<UBYTE>& out)
{
    out.clear();
    std::vector<UBYTE> one(1);
    std::vector<UBYTE> fixed;
    // One byte is fed per call so that the output can be tied to its input. 0xFF is itself a MIDI
    // status byte, so a 0 goes in its place; anything the fixer adds comes before it, and the last
    // output byte is turned back into 0xFF.
    for (UBYTE byte : in)
    {
        // The value byte stands where a data byte stands: counted as one.
        one[0] = IsVariableByte(byte) ? UBYTE(0) : byte;
        FixRunningStatus(one, fixed);
        if (IsVariableByte(byte) && !fixed.empty())
            fixed.back() = byte;
        out.insert(out.end(), fixed.begin(), fixed.end());
    }
}

cMIDIStripMatcher::cMIDIStripMatcher(const char* name)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mMatchManager(std::make_unique<cMIDIMatchManager>(this))
{
}

cMIDIStripMatcher::~cMIDIStripMatcher()
{
    // Runs while the match manager and the maps still exist, as members are destroyed only after
    // this body.
    Unregister();
}

bool cMIDIStripMatcher::ReadSetting(const cKVNetMessage& message, std::vector<UBYTE>& bytes)
{
    sCustomMIDIMessage record;
    UWORD offset = 0;
    if (!cStripMIDIController::GetSettingFromMessage(message, offset, record))
        return false;
    bytes.assign(record.mBytes, record.mBytes + record.mLength);
    return true;
}

void cMIDIStripMatcher::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Settings fill 0x1000 to 0x113F and values 0x1140 to 0x127F, 320 methods each. Method 0x1025
    // is identifier 37, which is message 1 of strip 5 (32 * 1 + 5). A setting is passed on to
    // other objects only if it was accepted.
    if (method >= cFirstSetting && method < cFirstSetting + cNumberOfIdentifiers)
    {
        if (MIDISettingMessageReceived(method - cFirstSetting, message))
            InformOtherObjects(message);
        return;
    }
    if (method >= cFirstValue && method < cFirstValue + cNumberOfIdentifiers)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cMIDIStripMatcher::MIDISettingMessageReceived(int identifier, const cKVNetMessage& message)
{
    std::vector<UBYTE> bytes;
    if (identifier < 0 || identifier >= cNumberOfIdentifiers || !ReadSetting(message, bytes))
    {
        KV_ERR("%s: setting %d refused", GetName(), identifier);
        return false;
    }
    // The old pattern goes only after the new setting has been read, and before the new one is
    // added under the same identifier.
    mMatchManager->RemoveMIDIMatchIdentifierFromTree(identifier);

    // A fresh fixer for each pattern keeps one setting's running status out of the next, and out
    // of the live stream's fixer.
    cVariableMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> pattern;
    fixer.FixPattern(bytes, pattern);

    sMIDIMatchByteListIdentifier nibbles;
    nibbles.mIdentifier = identifier;
    // Counts in the expanded pattern, not in the bytes as sent. B0 07 FF gives the nibbles B, 0,
    // 0, 7 and two wildcards, with position 2. Further value bytes also match anything, but only
    // the first sets the position.
    int position = -1;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        sMIDIMatchNibble high;
        sMIDIMatchNibble low;
        if (cVariableMIDIRunningStatusFixer::IsVariableByte(pattern[i]))
        {
            high.mWildcard = low.mWildcard = true;
            if (position < 0)
                position = static_cast<int>(i);
        }
        else
        {
            high.mValue = UBYTE(pattern[i] >> 4);
            low.mValue = UBYTE(pattern[i] & 0x0F);
        }
        nibbles.mNibbles.push_back(high);
        nibbles.mNibbles.push_back(low);
    }
    mValuePositions[identifier] = position;
    mMatchManager->AddMIDIMatchNibbleListIdentifierToTree(nibbles);
    return true;
}

bool cMIDIStripMatcher::GetValuePosition(int identifier, int& position) const
{
    const auto it = mValuePositions.find(identifier);
    if (it == mValuePositions.end())
        return false;
    position = it->second;
    return true;
}

void cMIDIStripMatcher::ProcessByte(UBYTE byte)
{
    // This fixer lives as long as the matcher because running status spans calls. One byte in may
    // yield several out, and each is matched in turn.
    mIncomingFixer.FixRunningStatus(std::vector<UBYTE>(1, byte), mFixed);
    for (UBYTE fixed : mFixed)
        mMatchManager->ProcessByte(fixed);
}

void cMIDIStripMatcher::MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes)
{
    int position = -1;
    if (!GetValuePosition(identifier, position))
    {
        KV_ERR("Unknown Identifier %d", identifier);
        return;
    }
    // A pattern without a value byte has position -1, and its match is still reported, with value
    // 0. For the bytes B0 07 45 and position 2, subscribers get 0x45.
    const UBYTE value = position >= 0 && static_cast<std::size_t>(position) < bytes.size()
                            ? bytes[static_cast<std::size_t>(position)]
                            : UBYTE(0);
    InformSubscribersUBYTE(UWORD(cFirstValue + identifier), value);
}

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher()
    : cMIDIStripMatcher(cObjectName)
{
}

bool cMasterMIDIStripMatcher::MIDISettingMessageReceived(int identifier, const cKVNetMessage& message)
{
    std::vector<UBYTE> bytes;
    if (!ReadSetting(message, bytes) || !cMIDIStripMatcher::MIDISettingMessageReceived(identifier, message))
        return false;
    // Stored only once the base has accepted the setting, so this copy agrees with the active
    // pattern. It holds the bytes as sent, before running status is expanded.
    mSettings[identifier] = bytes;
    return true;
}

void cMasterMIDIStripMatcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod < cFirstSetting || sourceMethod >= cFirstSetting + cNumberOfIdentifiers)
    {
        cMIDIStripMatcher::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // An identifier that was never set is answered too, with an empty setting.
    const auto it = mSettings.find(sourceMethod - cFirstSetting);
    const std::vector<UBYTE> none;
    const std::vector<UBYTE>& bytes = it == mSettings.end() ? none : it->second;
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    // The payload is a count followed by the bytes: B0 07 FF goes out as 03 B0 07 FF with length
    // 4, and an empty setting as a single 0.
    mOutMessage.SetLength(static_cast<UWORD>(1 + bytes.size()));
    mOutMessage.SetDataBufferUBYTE(0, static_cast<UBYTE>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        mOutMessage.SetDataBufferUBYTE(static_cast<int>(1 + i), bytes[i]);
    SyscallSendMessage(mOutMessage);
}
