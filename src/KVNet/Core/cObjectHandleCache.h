#pragma once

// A small ring of recently found (name, connection, handle) answers.

#include "KVTypes.h"

#include <vector>

class cObjectHandleCache
{
public:
    static constexpr int cNameSize = 128;

    struct sObjectHandleCacheItem
    {
        char mName[cNameSize] = {};
        UWORD mConnectionId = KVNet::cNoConnection;
        UWORD mHandle = KVNet::cNoHandle;
        bool mValid = false;
        // Of the name, so that a look-up compares names only where it matches.
        unsigned mNameHash = 0;
    };

    explicit cObjectHandleCache(UWORD size);

    // An entry of the same name already held is dropped, so that a name found
    // again (its object registered anew) is never answered with the old handle.
    void AddObjectToCache(const char* name, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle);
    void RemoveObjectFromCache(const char* name);
    void ClearObjectCache();

    UWORD Size() const { return static_cast<UWORD>(mItems.size()); }

private:
    std::vector<sObjectHandleCacheItem> mItems;
    UWORD mInsertPosition = 0;
    UWORD mLastHitPosition = 0;
};
