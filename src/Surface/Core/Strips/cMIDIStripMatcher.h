#pragma once

// Recognises the MIDI strips' user-defined messages in the surface's incoming
// MIDI stream and hands each strip the value a matching message carries.
// Every setting of every strip's ten messages arrives as a parameter; the
// patterns are matched by the MIDI match manager, nibble by nibble, with the
// value byte as a wildcard. "MIDI Strip Matcher" is the one instance; the
// surface MIDI manager owns it and passes it every byte it receives.

#include "Common/MIDI/cMIDIRunningStatusFixer.h"
#include "Common/MIDI/sMIDIMatchNibble.h"
#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/cSurfaceMIDIManager.h"

#include <map>
#include <memory>
#include <vector>

class cMIDIMatchManager;

// The running-status fixer for patterns: the value byte 0xFF counts as a data
// byte and comes out unchanged.
struct cVariableMIDIRunningStatusFixer : public cMIDIRunningStatusFixer
{
    static constexpr UBYTE cValueByte = 0xFF;
    static bool IsVariableByte(UBYTE byte) { return byte == cValueByte; }
    void FixPattern(const std::vector<UBYTE>& in, std::vector<UBYTE>& out);
};

class cMIDIStripMatcher : public cNetObject, public cMIDIMatchTriggerListener
{
public:
    static constexpr int cNumberOfMessages = 10;
    static constexpr int cNumberOfStrips = 32;
    static constexpr int cNumberOfIdentifiers = cNumberOfMessages * cNumberOfStrips;
    static constexpr UWORD cFirstSetting = 0x1000;
    static constexpr UWORD cFirstValue = 0x1140;
    static constexpr UWORD cNumberOfParameters = 2 * cNumberOfIdentifiers;

    static constexpr int Identifier(int message, int strip) { return cNumberOfStrips * message + strip; }

    explicit cMIDIStripMatcher(const char* name);
    ~cMIDIStripMatcher() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override;
    // Takes a pattern; false (traced, the old pattern kept) for a setting the
    // payload does not hold.
    virtual bool MIDISettingMessageReceived(int identifier, const cKVNetMessage& message);

    void ProcessByte(UBYTE byte);

    // The value position of a pattern (-1: no value byte); false when unknown.
    bool GetValuePosition(int identifier, int& position) const;
    const cMIDIMatchManager& GetMatchManager() const { return *mMatchManager; }

protected:
    // The bytes of a setting at the start of message (as a MIDI strip sends
    // it); false when the payload does not hold them.
    static bool ReadSetting(const cKVNetMessage& message, std::vector<UBYTE>& bytes);

private:
    std::unique_ptr<cMIDIMatchManager> mMatchManager;
    std::map<int, int> mValuePositions;
    cMIDIRunningStatusFixer mIncomingFixer;
    std::vector<UBYTE> mFixed;
};

class cMasterMIDIStripMatcher : public cMIDIStripMatcher, public iSurfaceMIDIStripMatcher
{
public:
    static constexpr char cObjectName[] = "MIDI Strip Matcher";

    cMasterMIDIStripMatcher();

    void ProcessByte(UBYTE byte) override { cMIDIStripMatcher::ProcessByte(byte); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    bool MIDISettingMessageReceived(int identifier, const cKVNetMessage& message) override;

private:
    std::map<int, std::vector<UBYTE>> mSettings;
};
