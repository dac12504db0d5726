#include "cMIDIMatchManager.h"

#include "Common/MIDI/cMIDIMatchBranchNode.h"
#include "Common/MIDI/cMIDIMatchBranchNodeEndpoint.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>

cMIDIMatchManager::cMIDIMatchManager(cMIDIMatchTriggerListener* listener)
    : mListener(listener)
    , mRoot(new cMIDIMatchBranchNode(sMIDIMatchNibble{0, false}, 0))
{
}

cMIDIMatchManager::~cMIDIMatchManager()
{
    mStates.clear();
    mIdentifiers.clear();
    delete mRoot;
}

void cMIDIMatchManager::AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern)
{
    if (mIdentifiers.count(pattern.mIdentifier))
        KV_ERR("Identifier %d is alread in use", pattern.mIdentifier);
    cMIDIMatchBranchNode* node = mRoot->GetFurthestBranchNodeForNibbleList(pattern.mNibbles);
    for (std::size_t i = node->GetDepth(); i < pattern.mNibbles.size(); ++i)
    {
        auto* child = new cMIDIMatchBranchNode(pattern.mNibbles[i], static_cast<unsigned int>(i + 1));
        node->AddChildBranchNode(child);
        node = child;
    }
    auto* endpoint = new cMIDIMatchBranchNodeEndpoint(mListener, pattern.mIdentifier, pattern.mNibbles);
    node->AddBranchNodeEndpoint(endpoint);
    mIdentifiers[pattern.mIdentifier] = {node, endpoint};
}

void cMIDIMatchManager::RemoveMIDIMatchIdentifierFromTree(int identifier)
{
    const auto found = mIdentifiers.find(identifier);
    if (found == mIdentifiers.end())
        return;
    cMIDIMatchBranchNode* node = found->second.first;
    cMIDIMatchBranchNodeEndpoint* endpoint = found->second.second;
    mIdentifiers.erase(found);
    node->RemoveBranchNodeEndpoint(endpoint);

    std::vector<const cMIDIMatchBranchNode*> pruned;
    while (node != mRoot && !node->HasBranchNodeEndpoints() && !node->HasChildBranchNodes())
    {
        cMIDIMatchBranchNode* parent = node->GetParentBranchNode();
        pruned.push_back(node);
        parent->RemoveChildBranchNode(node);
        node = parent;
    }
    // Only addresses are compared here: the pruned nodes are gone.
    mStates.erase(std::remove_if(mStates.begin(), mStates.end(),
                                 [&pruned](const cMIDIMatchProcessState& state) {
                                     return std::find(pruned.begin(), pruned.end(),
                                                      state.GetCurrentMatchBranchNode()) != pruned.end();
                                 }),
                  mStates.end());
    for (cMIDIMatchProcessState& state : mStates)
        state.RemoveImpossibleEndpoints();
}

bool cMIDIMatchManager::EndpointIdentifierExists(int identifier) const
{
    return mIdentifiers.count(identifier) != 0;
}

void cMIDIMatchManager::ProcessByte(UBYTE byte)
{
    ProcessNibble(static_cast<UBYTE>(byte >> 4), mRoot);
    ProcessNibble(static_cast<UBYTE>(byte & 0x0F), nullptr);
}

void cMIDIMatchManager::ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* start)
{
    std::vector<cMIDIMatchProcessState> newStates;
    cMIDIMatchBranchNode::tEndpoints triggered;
    if (start)
    {
        for (cMIDIMatchBranchNode* node : start->GetNextBranchNodes(nibble, triggered))
            newStates.emplace_back(node, nibble);
    }
    for (cMIDIMatchProcessState& state : mStates)
        state.ProcessNibble(nibble, triggered, newStates);
    mStates.erase(std::remove_if(mStates.begin(), mStates.end(), ProcessStateCurrentBranchNodeIsNull), mStates.end());
    mStates.insert(mStates.end(), newStates.begin(), newStates.end());
    for (cMIDIMatchProcessState& state : mStates)
        state.UpdateIllegalEndpoints(triggered);
}
