#pragma once

// The router's map from a registered name to its object: a chained hash table
// keyed by the texts held in the router's name table.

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
    int BucketCount() const { return static_cast<int>(mBuckets.size()); }

    static unsigned Hash(const char* name);

private:
    struct sEntry
    {
        const char* mName;
        cNetObject* mObject;
        // The name's hash, kept so that a rebuild reads no name and a look-up
        // compares only names of the same hash.
        unsigned mHash;
    };
    void Grow();

    std::vector<std::vector<sEntry>> mBuckets;
    int mThreshold = 600;
    int mSize = 0;
};
