#include "cMIDIMatchProcessState.h"

#include "Common/MIDI/cMIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

namespace
{
bool MIDIMatchListHolds(const cMIDIMatchBranchNode::tEndpoints& list, const cMIDIMatchBranchNodeEndpoint* endpoint)
{
    return std::find(list.begin(), list.end(), endpoint) != list.end();
}
}

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble)
    : mCurrent(node)
    , mConsumed{firstNibble}
{
}

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& consumed,
                                               const cMIDIMatchBranchNode::tEndpoints& illegal)
    : mCurrent(node)
    , mConsumed(consumed)
    , mIllegal(illegal)
{
}

void cMIDIMatchProcessState::ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode::tEndpoints& triggered,
                                           std::vector<cMIDIMatchProcessState>& newStates)
{
    mConsumed.push_back(nibble);
    cMIDIMatchBranchNode::tEndpoints found;
    const std::vector<cMIDIMatchBranchNode*> next = mCurrent->GetNextBranchNodes(nibble, found);
    for (cMIDIMatchBranchNodeEndpoint* endpoint : found)
    {
        if (IsIllegalEndpoint(endpoint))
            continue;
        endpoint->TriggerAction(mConsumed);
        triggered.push_back(endpoint);
    }
    if (next.empty())
    {
        mCurrent = nullptr;
        return;
    }
    for (std::size_t i = 1; i < next.size(); ++i)
        newStates.emplace_back(next[i], mConsumed, mIllegal);
    mCurrent = next[0];
}

void cMIDIMatchProcessState::RemoveImpossibleEndpoints()
{
    if (!mCurrent)
    {
        mIllegal.clear();
        return;
    }
    const cMIDIMatchBranchNode::tEndpoints& below = mCurrent->GetAllChildrensBranchNodeEndpoints();
    mIllegal.erase(std::remove_if(mIllegal.begin(), mIllegal.end(),
                                  [&below](cMIDIMatchBranchNodeEndpoint* e) { return !MIDIMatchListHolds(below, e); }),
                   mIllegal.end());
}

void cMIDIMatchProcessState::UpdateIllegalEndpoints(const cMIDIMatchBranchNode::tEndpoints& triggered)
{
    RemoveImpossibleEndpoints();
    if (!mCurrent)
        return;
    const cMIDIMatchBranchNode::tEndpoints& below = mCurrent->GetAllChildrensBranchNodeEndpoints();
    for (cMIDIMatchBranchNodeEndpoint* endpoint : triggered)
        if (MIDIMatchListHolds(below, endpoint))
            mIllegal.push_back(endpoint);
}

bool cMIDIMatchProcessState::IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return MIDIMatchListHolds(mIllegal, endpoint);
}

bool ProcessStateCurrentBranchNodeIsNull(const cMIDIMatchProcessState& state)
{
    return state.GetCurrentMatchBranchNode() == nullptr;
}

bool EndpointIsNull(const cMIDIMatchBranchNodeEndpoint* endpoint)
{
    return endpoint == nullptr;
}
