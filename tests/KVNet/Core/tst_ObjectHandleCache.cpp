#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cObjectHandleCache.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSeekObject.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

TEST(ObjectHandleCache, ANameAddedAgainReplacesItsOlderEntry_WhereverTheLastHitIs)
{
    cObjectHandleCache cache(4);
    cache.AddObjectToCache("desk/x", 5, 1);
    cache.AddObjectToCache("y", 0, 2);
    EXPECT_EQ(Find(cache, "desk/x"), 1);
    EXPECT_EQ(Find(cache, "y"), 2); // the search now starts at "y"
    cache.AddObjectToCache("desk/x", 5, 3);
    EXPECT_EQ(Find(cache, "desk/x"), 3);
    EXPECT_EQ(Find(cache, "y"), 2);
    EXPECT_EQ(Find(cache, "desk/x"), 3);
    // The replaced entry's slot is free, and the ring still overwrites the oldest first.
    cache.AddObjectToCache("z", 0, 4);
    cache.AddObjectToCache("w", 0, 5); // over the dropped "desk/x" 1
    EXPECT_EQ(Find(cache, "desk/x"), 3);
    EXPECT_EQ(Find(cache, "y"), 2);
    cache.AddObjectToCache("v", 0, 6); // over "y"
    EXPECT_EQ(Find(cache, "y"), 0xFFFF);
    cache.RemoveObjectFromCache("desk/x");
    EXPECT_EQ(Find(cache, "desk/x"), 0xFFFF);
    EXPECT_EQ(Find(cache, "z"), 4);
}

TEST(ObjectHandleCache, LongNamesAreKeptTo127Characters)
{
    cObjectHandleCache cache(2);
    const std::string longName(200, 'n');
    cache.AddObjectToCache(longName.c_str(), 0, 7);
    EXPECT_EQ(Find(cache, longName), 0xFFFF);
    EXPECT_EQ(Find(cache, longName.substr(0, 127)), 7);
}

namespace
{
// Seeks names and keeps what it found.
class cRecordingSeeker : public cSeekObject
{
public:
    cRecordingSeeker()
        : cSeekObject("seeker", 1, false, 8)
    {
    }
    ~cRecordingSeeker() override { Unregister(); }
    void FoundObject(const char*, UWORD connectionId, UWORD handle) override
    {
        mFound.push_back({connectionId, handle});
    }
    std::vector<std::pair<UWORD, UWORD>> mFound;
};
}

class SeekObjectCache : public cRouterFixture
{
protected:
    void SetUp() override
    {
        mWithBuilder = false;
        cRouterFixture::SetUp();
    }
};

// A value sent to the handle a seek gives reaches the object registered now
// under the name, also when the name was found and cached before the object
// went and came back (as a processing block rebuilt by a configuration change).
TEST_F(SeekObjectCache, AnObjectRegisteredAgainIsFoundUnderItsNewHandle)
{
    cRecordingSeeker seeker;
    auto target = std::make_unique<cProbeObject>("target");
    seeker.SeekObject("target");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u);
    EXPECT_EQ(seeker.mFound.back().second, target->GetHandle());
    UWORD connection = 0;
    UWORD handle = 0;
    ASSERT_TRUE(seeker.TryCacheFind("target", connection, handle));

    const UWORD oldHandle = target->GetHandle();
    target.reset();
    target = std::make_unique<cProbeObject>("target");
    ASSERT_NE(target->GetHandle(), oldHandle);
    seeker.SeekObject("target");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 2u);
    EXPECT_EQ(seeker.mFound.back(), (std::pair<UWORD, UWORD>{KVNet::cLocalConnection, target->GetHandle()}));
    EXPECT_TRUE(seeker.TryCacheFind("target", connection, handle));
    EXPECT_EQ(handle, target->GetHandle());

    cProbeObject sender("sender");
    sender.SendValue(KVNet::cLocalConnection, seeker.mFound.back().second, PARAMETER_BASE, 9);
    Pump();
    ASSERT_EQ(target->Received().size(), 1u);

    // Gone for good: neither the cache nor the seek gives its old handle.
    target.reset();
    EXPECT_FALSE(seeker.TryCacheFind("target", connection, handle));
    seeker.SeekObject("target");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 3u);
    EXPECT_EQ(seeker.mFound.back().second, KVNet::cNoHandle);
}
