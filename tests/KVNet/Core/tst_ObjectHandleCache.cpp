#include "KVNet/Core/cObjectHandleCache.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The handle the cache gives for name, or 0xFFFF for none.
UWORD Find(cObjectHandleCache& cache, const std::string& name, UWORD* connection = nullptr)
{
    UWORD connectionId = 0;
    UWORD handle = 0;
    if (!cache.TryCacheFind(name.c_str(), connectionId, handle))
        return 0xFFFF;
    if (connection)
        *connection = connectionId;
    return handle;
}
}

TEST(ObjectHandleCache, FindsExactNamesAndOverwritesTheOldestFirst)
{
    cObjectHandleCache cache(3);
    EXPECT_EQ(Find(cache, "a"), 0xFFFF);
    cache.AddObjectToCache("a", 1, 10);
    cache.AddObjectToCache("host/b", 2, 20);
    cache.AddObjectToCache("c", 0, 30);
    UWORD connection = 0;
    EXPECT_EQ(Find(cache, "host/b", &connection), 20);
    EXPECT_EQ(connection, 2);
    EXPECT_EQ(Find(cache, "a"), 10);
    EXPECT_EQ(Find(cache, "A"), 0xFFFF);
    EXPECT_EQ(Find(cache, "host/"), 0xFFFF);
    EXPECT_EQ(Find(cache, ""), 0xFFFF);
    cache.AddObjectToCache("d", 0, 40); // over "a"
    EXPECT_EQ(Find(cache, "a"), 0xFFFF);
    EXPECT_EQ(Find(cache, "d"), 40);
    EXPECT_EQ(Find(cache, "c"), 30);
    cache.ClearObjectCache();
    EXPECT_EQ(Find(cache, "c"), 0xFFFF);
    cObjectHandleCache none(0);
    none.AddObjectToCache("a", 0, 1);
    EXPECT_EQ(Find(none, "a"), 0xFFFF);
}

TEST(ObjectHandleCache, AmongEqualNamesTheSearchStartsAtTheLastHit)
{
    cObjectHandleCache cache(4);
    cache.AddObjectToCache("x", 0, 1);
    cache.AddObjectToCache("y", 0, 2);
    cache.AddObjectToCache("x", 0, 3);
    EXPECT_EQ(Find(cache, "x"), 1);
    EXPECT_EQ(Find(cache, "y"), 2); // the last hit is now item 1
    EXPECT_EQ(Find(cache, "x"), 3);
    EXPECT_EQ(Find(cache, "x"), 3);
}

TEST(ObjectHandleCache, LongNamesAreKeptTo127Characters)
{
    cObjectHandleCache cache(2);
    const std::string longName(200, 'n');
    cache.AddObjectToCache(longName.c_str(), 0, 7);
    EXPECT_EQ(Find(cache, longName), 0xFFFF);
    EXPECT_EQ(Find(cache, longName.substr(0, 127)), 7);
}
