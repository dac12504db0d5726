#pragma once

// A pattern's end in the tree: reports its matches to the listener.

#include "Common/MIDI/sMIDIMatchNibble.h"

#include <string>
#include <vector>

class cMIDIMatchBranchNodeEndpoint
{
public:
    cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                 const std::vector<sMIDIMatchNibble>& pattern);

    // Reports the matched nibbles as bytes.
    void TriggerAction(const std::vector<UBYTE>& nibbles) const;
    // One character per pattern nibble: "*" or an upper-case hex digit.
    std::string GetStringToMatch() const;
    int GetIdentifier() const { return mIdentifier; }

private:
    cMIDIMatchTriggerListener* mListener;
    int mIdentifier;
    std::vector<sMIDIMatchNibble> mPattern;
};
