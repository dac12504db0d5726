#include "cNetObjectHashMap.h"

#include <cstring>

cNetObjectHashMap::cNetObjectHashMap()
    : mBuckets(800)
{
}

unsigned cNetObjectHashMap::Hash(const char* name)
{
    unsigned h = 0;
    for (const char* p = name; *p; ++p)
        h = h * 31u + static_cast<unsigned>(static_cast<int>(static_cast<signed char>(*p)));
    return h;
}

bool cNetObjectHashMap::Insert(const char* name, cNetObject* object)
{
    const unsigned hash = Hash(name);
    std::vector<sEntry>& bucket = mBuckets[hash % mBuckets.size()];
    for (const sEntry& entry : bucket)
        if (entry.mHash == hash && std::strcmp(entry.mName, name) == 0)
            return false;
    bucket.push_back({name, object, hash});
    if (++mSize > mThreshold)
        Grow();
    return true;
}

bool cNetObjectHashMap::Remove(const char* name)
{
    const unsigned hash = Hash(name);
    std::vector<sEntry>& bucket = mBuckets[hash % mBuckets.size()];
    for (auto it = bucket.begin(); it != bucket.end(); ++it)
    {
        if (it->mHash == hash && std::strcmp(it->mName, name) == 0)
        {
            bucket.erase(it);
            --mSize;
            return true;
        }
    }
    return false;
}

cNetObject* cNetObjectHashMap::Find(const char* name) const
{
    const unsigned hash = Hash(name);
    const std::vector<sEntry>& bucket = mBuckets[hash % mBuckets.size()];
    for (const sEntry& entry : bucket)
        if (entry.mHash == hash && std::strcmp(entry.mName, name) == 0)
            return entry.mObject;
    return nullptr;
}

void cNetObjectHashMap::Grow()
{
    std::vector<std::vector<sEntry>> old;
    old.swap(mBuckets);
    mBuckets.resize(old.size() * 2 + 1);
    for (const std::vector<sEntry>& bucket : old)
        for (const sEntry& entry : bucket)
            mBuckets[entry.mHash % mBuckets.size()].push_back(entry);
    mThreshold = static_cast<int>(mBuckets.size() * 0.75);
}
