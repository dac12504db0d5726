/*
 * Maps names to objects by hashing the text, taking the hash modulo the bucket count and walking
 * that bucket's chain of array indices. Insert, Remove and Find share one chain walk, which also
 * reports the preceding place so that an entry can be appended or unlinked without a second walk.
 * Name texts are kept by pointer, so they must stay alive and unchanged while listed. There is no
 * locking here; callers must serialise changes.
 */
#include "cNetObjectHashMap.h"

#include <cstddef>
#include <cstring>

cNetObjectHashMap::cNetObjectHashMap()
    : mHeads(800, cNone)
{
    // One place beyond the threshold, because the insert that crosses it is stored before Grow
    // runs.
    mEntries.reserve(std::size_t(mThreshold) + 1);
}

unsigned cNetObjectHashMap::Hash(const char* name)
{
    unsigned h = 0;
    // Bytes count as signed on every platform, so 0xE9 adds -23, and overflow wraps. "ab" gives 97
    // * 31 + 98 = 3105, which is bucket 705 of 800.
    for (const char* p = name; *p; ++p)
        h = h * 31u + static_cast<unsigned>(static_cast<int>(static_cast<signed char>(*p)));
    return h;
}

int cNetObjectHashMap::Place(const char* name, unsigned hash, int& previous) const
{
    previous = cNone;
    for (int place = mHeads[hash % mHeads.size()]; place != cNone; place = mEntries[std::size_t(place)].mNext)
    {
        const sEntry& entry = mEntries[std::size_t(place)];
        if (entry.mHash == hash && std::strcmp(entry.mName, name) == 0)
            return place;
        previous = place;
    }
    return cNone;
}

bool cNetObjectHashMap::Insert(const char* name, cNetObject* object)
{
    const unsigned hash = Hash(name);
    int last = cNone;
    if (Place(name, hash, last) != cNone)
        return false;
    int place = mFree;
    const sEntry entry{name, object, hash, cNone};
    if (place != cNone)
    {
        // The free list runs through mNext, so its next place must be read before the entry is
        // overwritten.
        mFree = mEntries[std::size_t(place)].mNext;
        mEntries[std::size_t(place)] = entry;
    }
    else
    {
        place = static_cast<int>(mEntries.size());
        mEntries.push_back(entry);
    }
    // At the end of its bucket's chain.
    if (last != cNone)
        mEntries[std::size_t(last)].mNext = place;
    else
        mHeads[hash % mHeads.size()] = place;
    // With 800 buckets the 601st name triggers the rebuild, to 1601 buckets and a threshold of
    // 1200.
    if (++mSize > mThreshold)
        Grow();
    return true;
}

bool cNetObjectHashMap::Remove(const char* name)
{
    const unsigned hash = Hash(name);
    int previous = cNone;
    const int place = Place(name, hash, previous);
    if (place == cNone)
        return false;
    sEntry& entry = mEntries[std::size_t(place)];
    if (previous != cNone)
        mEntries[std::size_t(previous)].mNext = entry.mNext;
    else
        mHeads[hash % mHeads.size()] = entry.mNext;
    entry = sEntry{nullptr, nullptr, 0, mFree};
    mFree = place;
    --mSize;
    return true;
}

cNetObject* cNetObjectHashMap::Find(const char* name) const
{
    int previous = cNone;
    const int place = Place(name, Hash(name), previous);
    return place != cNone ? mEntries[std::size_t(place)].mObject : nullptr;
}

void cNetObjectHashMap::Grow()
{
    // Every entry appended to its new bucket's chain in the order of the old
    // buckets and, within one, of its chain; the entries keep their places.
    std::vector<int> old(mHeads.size() * 2 + 1, cNone);
    old.swap(mHeads);
    std::vector<int> tails(mHeads.size(), cNone);
    for (const int head : old)
    {
        int place = head;
        while (place != cNone)
        {
            sEntry& entry = mEntries[std::size_t(place)];
            // Read before the link is cleared below, or the rest of the old chain would be lost.
            const int next = entry.mNext;
            const std::size_t bucket = entry.mHash % mHeads.size();
            entry.mNext = cNone;
            if (tails[bucket] != cNone)
                mEntries[std::size_t(tails[bucket])].mNext = place;
            else
                mHeads[bucket] = place;
            tails[bucket] = place;
            place = next;
        }
    }
    mThreshold = static_cast<int>(mHeads.size() * 0.75);
    mEntries.reserve(std::size_t(mThreshold) + 1);
}
