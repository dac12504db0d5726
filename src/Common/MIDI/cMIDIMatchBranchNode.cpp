#include "cMIDIMatchBranchNode.h"

#include "Common/MIDI/cMIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

namespace
{
void MIDIMatchEraseEndpoint(cMIDIMatchBranchNode::tEndpoints& endpoints, cMIDIMatchBranchNodeEndpoint* endpoint)
{
    endpoints.erase(std::remove(endpoints.begin(), endpoints.end(), endpoint), endpoints.end());
}
}

cMIDIMatchBranchNode::cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned int depth)
    : mNibble(nibble)
    , mDepth(depth)
{
}

cMIDIMatchBranchNode::~cMIDIMatchBranchNode()
{
    RemoveAllChildBranchNodes();
    RemoveAllBranchNodeEndpoints();
}

void cMIDIMatchBranchNode::AddChildBranchNode(cMIDIMatchBranchNode* node)
{
    node->mParent = this;
    if (node->mNibble.mWildcard)
        mChildren.insert(mChildren.begin(), node);
    else
        mChildren.push_back(node);
}

void cMIDIMatchBranchNode::RemoveChildBranchNode(cMIDIMatchBranchNode* node)
{
    const auto it = std::find(mChildren.begin(), mChildren.end(), node);
    if (it == mChildren.end())
        return;
    mChildren.erase(it);
    delete node;
}

void cMIDIMatchBranchNode::RemoveAllChildBranchNodes()
{
    for (cMIDIMatchBranchNode* child : mChildren)
        delete child;
    mChildren.clear();
}

void cMIDIMatchBranchNode::AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    mEndpoints.push_back(endpoint);
    if (mParent)
        mParent->AddChildBranchNodeEndpoint(endpoint);
}

void cMIDIMatchBranchNode::AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    for (cMIDIMatchBranchNode* node = this; node; node = node->mParent)
        node->mDescendantEndpoints.push_back(endpoint);
}

void cMIDIMatchBranchNode::RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    if (mParent)
        mParent->RemoveChildBranchNodeEndpoint(endpoint);
    const auto it = std::find(mEndpoints.begin(), mEndpoints.end(), endpoint);
    if (it == mEndpoints.end())
        return;
    mEndpoints.erase(it);
    delete endpoint;
}

void cMIDIMatchBranchNode::RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    for (cMIDIMatchBranchNode* node = this; node; node = node->mParent)
        MIDIMatchEraseEndpoint(node->mDescendantEndpoints, endpoint);
}

void cMIDIMatchBranchNode::RemoveAllBranchNodeEndpoints()
{
    for (cMIDIMatchBranchNodeEndpoint* endpoint : mEndpoints)
        delete endpoint;
    mEndpoints.clear();
}

cMIDIMatchBranchNode* cMIDIMatchBranchNode::GetFurthestBranchNodeForNibbleList(
    const std::vector<sMIDIMatchNibble>& nibbles)
{
    cMIDIMatchBranchNode* node = this;
    while (node->mDepth < nibbles.size() && node->HasChildBranchNodes())
    {
        const sMIDIMatchNibble& wanted = nibbles[node->mDepth];
        cMIDIMatchBranchNode* next = nullptr;
        for (cMIDIMatchBranchNode* child : node->mChildren)
        {
            const sMIDIMatchNibble& have = child->mNibble;
            const bool takes = have.mWildcard ? wanted.mWildcard : (!wanted.mWildcard && have.mValue == wanted.mValue);
            if (takes)
            {
                next = child;
                break;
            }
        }
        if (!next)
            break;
        node = next;
    }
    return node;
}

std::vector<cMIDIMatchBranchNode*> cMIDIMatchBranchNode::GetNextBranchNodes(UBYTE nibble,
                                                                            tEndpoints& endpointsFound) const
{
    std::vector<cMIDIMatchBranchNode*> next;
    for (cMIDIMatchBranchNode* child : mChildren)
    {
        if (!child->Matches(nibble))
            continue;
        endpointsFound.insert(endpointsFound.end(), child->mEndpoints.begin(), child->mEndpoints.end());
        if (child->HasChildBranchNodes())
            next.push_back(child);
        // One exact child per value, and the wildcards came first.
        if (!child->mNibble.mWildcard)
            break;
    }
    return next;
}

bool cMIDIMatchBranchNode::TestNibbleMatches(UBYTE nibble, tEndpoints& endpointsFound) const
{
    if (!Matches(nibble))
        return false;
    endpointsFound.insert(endpointsFound.end(), mEndpoints.begin(), mEndpoints.end());
    return true;
}
