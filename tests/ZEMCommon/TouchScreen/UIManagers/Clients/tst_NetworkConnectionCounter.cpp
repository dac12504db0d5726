/*
 * Runs the connection counter client against a real identification object over the fixture's
 * router. The client links to the unit, takes over its current number, follows later messages and
 * refuses an empty one; a second test builds it with no unit at all. Messages go out with Post and
 * are handled during Pump, so a received value is checked after a Pump.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

#include <QSignalSpy>

#include <vector>

namespace
{
class NetworkConnectionCounterTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
    }

    cTemporaryDataRoot mRoot;
};
} // namespace

TEST_F(NetworkConnectionCounterTest, FollowsTheUnitsIdentificationObject)
{
    cSurfaceIdentification identification(nullptr, 8);
    cSurfaceDiscoveryObject discovery("Counter Test Surface Discovery", "", nullptr, 1, false);
    cNetworkConnectionCounter counter(&discovery, cNetworkConnectionCounter::cSurfaceObjectName);
    QSignalSpy changed(&counter, &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    Pump();
    // The current number, synced when linked.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(counter.GetNumberOfConnections(), identification.GetNumberOfConnections());

    const std::vector<UBYTE> three{3};
    // The same value goes out twice on purpose: with the one signal from linking the count reaches
    // 3, so a repeated number is signalled again and not filtered out.
    for (int time = 0; time < 2; ++time)
    {
        Post(counter.GetHandle(), cNetworkConnectionCounter::P_NUMBER_OF_CONNECTIONS, three.data(), 1,
             identification.GetHandle());
        Pump();
    }
    EXPECT_EQ(counter.GetNumberOfConnections(), 3);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[2][0].value<UBYTE>(), 3);

    // An empty payload is refused; other methods are the base's.
    cTraceCapture trace;
    Post(counter.GetHandle(), cNetworkConnectionCounter::P_NUMBER_OF_CONNECTIONS, nullptr, 0,
         identification.GetHandle());
    // This message carries a valid byte, so it is the method number that gets it turned away, not
    // its length.
    Post(counter.GetHandle(), 300, three.data(), 1, identification.GetHandle());
    Pump();
    EXPECT_EQ(counter.GetNumberOfConnections(), 3);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(trace.Contains("Number of connections"));
    EXPECT_TRUE(trace.Contains("Unknown Method: 300"));
}

TEST_F(NetworkConnectionCounterTest, WithoutAUnitNothingIsLinked)
{
    // The capture has to exist before the counter, or a trace written during construction would be
    // missed.
    cTraceCapture trace;
    cNetworkConnectionCounter counter(nullptr, cNetworkConnectionCounter::cDedodUriObjectName);
    Pump();
    EXPECT_TRUE(trace.Contains("no unit to count the connections of"));
    EXPECT_EQ(counter.GetNumberOfConnections(), 0);
}
