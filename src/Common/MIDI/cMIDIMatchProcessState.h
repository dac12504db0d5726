#pragma once

// One partial match in progress: where it stands in the tree, the input
// nibbles since it began and the patterns it may no longer report.

#include "Common/MIDI/cMIDIMatchBranchNode.h"

#include <vector>

class cMIDIMatchProcessState
{
public:
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble);
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& consumed,
                           const cMIDIMatchBranchNode::tEndpoints& illegal);

    // Takes one nibble: reports the patterns completed by it (unless illegal),
    // adding them to triggered, and forks a new state for every further branch.
    void ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode::tEndpoints& triggered,
                       std::vector<cMIDIMatchProcessState>& newStates);
    void UpdateIllegalEndpoints(const cMIDIMatchBranchNode::tEndpoints& triggered);
    void RemoveImpossibleEndpoints();
    bool IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;
    cMIDIMatchBranchNode* GetCurrentMatchBranchNode() const { return mCurrent; }
    const std::vector<UBYTE>& GetConsumedNibbles() const { return mConsumed; }

private:
    cMIDIMatchBranchNode* mCurrent;
    std::vector<UBYTE> mConsumed;
    cMIDIMatchBranchNode::tEndpoints mIllegal;
};

bool ProcessStateCurrentBranchNodeIsNull(const cMIDIMatchProcessState& state);
bool EndpointIsNull(const cMIDIMatchBranchNodeEndpoint* endpoint);
