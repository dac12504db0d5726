#pragma once

// The router's map from a registered name to its object: a chained hash table
// keyed by the texts held in the router's name table. The chains lie in one
// array of entries, each naming the next of its chain, so that a program's
// tens of thousands of names cost one block, not a block for each bucket.

#include <vector>

class cNetObject;

class cNetObjectHashMap
{
public:
    cNetObjectHashMap();

    // False (and nothing changes) when the name is already present.
    bool Insert(const char* name, cNetObject* object);
    bool Remove(const char* name);
    cNetObject* Find(const char* name) const;

    int Size() const { return mSize; }
    int BucketCount() const { return static_cast<int>(mHeads.size()); }

    static unsigned Hash(const char* name);

private:
    struct sEntry
    {
        const char* mName;
        cNetObject* mObject;
        // The name's hash, kept so that a rebuild reads no name and a look-up
        // compares only names of the same hash.
        unsigned mHash;
        // The next entry of the chain (of the free places, for a free place).
        int mNext;
    };
    static constexpr int cNone = -1;
    // The place of the name's entry, or cNone; previous: the place before it
    // in its chain (its chain's last place when the name is absent), or cNone.
    int Place(const char* name, unsigned hash, int& previous) const;
    void Grow();

    // The first entry of each bucket's chain, or cNone.
    std::vector<int> mHeads;
    // The entries of every chain. A removed entry's place is taken again by
    // the next insert; the array holds as many as the growth threshold lets
    // in before the next rebuild, and is sized to that at each rebuild.
    std::vector<sEntry> mEntries;
    int mFree = cNone;
    int mThreshold = 600;
    int mSize = 0;
};
