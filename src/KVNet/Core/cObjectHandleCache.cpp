/*
 * Keeps a fixed number of name look-up answers in an array that is overwritten in rotation, with a
 * validity flag for each slot. Searches compare hashes first and begin at the last hit, so
 * repeated requests for one name end quickly. A size of zero turns caching off: adds do nothing
 * and finds miss.
 */
#include "cObjectHandleCache.h"

#include "cNetObjectHashMap.h"

#include <cstring>

cObjectHandleCache::cObjectHandleCache(UWORD size)
    : mItems(size)
{
}

void cObjectHandleCache::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    if (mItems.empty())
        return;
    sObjectHandleCacheItem& item = mItems[mInsertPosition];
    std::strncpy(item.mName, name, cNameSize - 1);
    // strncpy writes no terminator when the name fills the count.
    item.mName[cNameSize - 1] = '\0';
    item.mValid = false;
    RemoveObjectFromCache(item.mName);
    item.mConnectionId = connectionId;
    item.mHandle = handle;
    item.mValid = true;
    item.mNameHash = cNetObjectHashMap::Hash(item.mName);
    // The slot after the last insert is next even if another is invalid; with 4 slots, 3 is
    // followed by 0.
    mInsertPosition = static_cast<UWORD>((mInsertPosition + 1) % mItems.size());
}

bool cObjectHandleCache::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    const std::size_t count = mItems.size();
    if (count == 0)
        return false;
    const unsigned hash = cNetObjectHashMap::Hash(name);
    std::size_t position = mLastHitPosition % count;
    // Visits each slot once, wrapping at the end: with 4 slots and a last hit at 2, the order is
    // 2, 3, 0, 1. On a miss the output arguments are left untouched.
    for (std::size_t i = 0; i < count; ++i, position = position + 1 == count ? 0 : position + 1)
    {
        const sObjectHandleCacheItem& item = mItems[position];
        if (item.mValid && item.mNameHash == hash && std::strcmp(item.mName, name) == 0)
        {
            connectionId = item.mConnectionId;
            handle = item.mHandle;
            mLastHitPosition = static_cast<UWORD>(position);
            return true;
        }
    }
    return false;
}

void cObjectHandleCache::RemoveObjectFromCache(const char* name)
{
    const unsigned hash = cNetObjectHashMap::Hash(name);
    for (sObjectHandleCacheItem& item : mItems)
        if (item.mValid && item.mNameHash == hash && std::strcmp(item.mName, name) == 0)
            item.mValid = false;
}

void cObjectHandleCache::ClearObjectCache()
{
    for (sObjectHandleCacheItem& item : mItems)
        item.mValid = false;
}
