#pragma once

// Matches incoming MIDI bytes against every assigned pattern at once. The
// patterns share a tree of nibbles; every partial match is followed in
// parallel, one nibble at a time, with no backtracking. A pattern reported at
// one nibble is not reported again by another partial match that overlaps it.
// Not thread-safe: the owner calls it from one thread at a time.

#include "Common/MIDI/cMIDIMatchProcessState.h"
#include "Common/MIDI/sMIDIMatchNibble.h"

#include <map>
#include <utility>
#include <vector>

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;

class cMIDIMatchManager
{
public:
    explicit cMIDIMatchManager(cMIDIMatchTriggerListener* listener);
    virtual ~cMIDIMatchManager();
    cMIDIMatchManager(const cMIDIMatchManager&) = delete;
    cMIDIMatchManager& operator=(const cMIDIMatchManager&) = delete;

    void AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern);
    // An unknown identifier is ignored.
    void RemoveMIDIMatchIdentifierFromTree(int identifier);
    bool EndpointIdentifierExists(int identifier) const;
    void ProcessByte(UBYTE byte);

    const cMIDIMatchBranchNode* GetRootBranchNode() const { return mRoot; }
    std::size_t GetNumberOfProcessStates() const { return mStates.size(); }

private:
    void ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* start);

    cMIDIMatchTriggerListener* mListener;
    cMIDIMatchBranchNode* mRoot;
    std::vector<cMIDIMatchProcessState> mStates;
    std::map<int, std::pair<cMIDIMatchBranchNode*, cMIDIMatchBranchNodeEndpoint*>> mIdentifiers;
};
