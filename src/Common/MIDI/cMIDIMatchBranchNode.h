#pragma once

// One node of the pattern tree: a nibble (or wildcard) at a depth, its
// children (wildcards first), the patterns that end here and, for quick
// tests, every pattern that ends below.

#include "Common/MIDI/sMIDIMatchNibble.h"

#include <vector>

class cMIDIMatchBranchNodeEndpoint;

class cMIDIMatchBranchNode
{
public:
    using tEndpoints = std::vector<cMIDIMatchBranchNodeEndpoint*>;

    cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned int depth);
    virtual ~cMIDIMatchBranchNode();
    cMIDIMatchBranchNode(const cMIDIMatchBranchNode&) = delete;
    cMIDIMatchBranchNode& operator=(const cMIDIMatchBranchNode&) = delete;

    unsigned int GetDepth() const { return mDepth; }
    sMIDIMatchNibble GetMIDIMatchByte() const { return mNibble; }
    cMIDIMatchBranchNode* GetParentBranchNode() const { return mParent; }
    bool HasChildBranchNodes() const { return !mChildren.empty(); }
    bool HasBranchNodeEndpoints() const { return !mEndpoints.empty(); }
    const tEndpoints& GetAllChildrensBranchNodeEndpoints() const { return mDescendantEndpoints; }
    const std::vector<cMIDIMatchBranchNode*>& GetChildBranchNodes() const { return mChildren; }
    const tEndpoints& GetBranchNodeEndpoints() const { return mEndpoints; }

    // Takes ownership.
    void AddChildBranchNode(cMIDIMatchBranchNode* node);
    // Deletes the child.
    void RemoveChildBranchNode(cMIDIMatchBranchNode* node);
    void RemoveAllChildBranchNodes();
    // Takes ownership; every ancestor lists it below itself.
    void AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    // Deletes the endpoint.
    void RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void RemoveAllBranchNodeEndpoints();

    // The deepest node that already holds the pattern's leading nibbles.
    cMIDIMatchBranchNode* GetFurthestBranchNodeForNibbleList(const std::vector<sMIDIMatchNibble>& nibbles);
    // The children that take the input nibble and lead further; the endpoints
    // of every child that takes it are added to endpointsFound.
    std::vector<cMIDIMatchBranchNode*> GetNextBranchNodes(UBYTE nibble, tEndpoints& endpointsFound) const;
    bool TestNibbleMatches(UBYTE nibble, tEndpoints& endpointsFound) const;
    bool Matches(UBYTE nibble) const { return mNibble.mWildcard || mNibble.mValue == nibble; }
    void PrintBranch() const {}

private:
    sMIDIMatchNibble mNibble;
    unsigned int mDepth;
    cMIDIMatchBranchNode* mParent = nullptr;
    std::vector<cMIDIMatchBranchNode*> mChildren;
    tEndpoints mEndpoints;
    tEndpoints mDescendantEndpoints;
};
