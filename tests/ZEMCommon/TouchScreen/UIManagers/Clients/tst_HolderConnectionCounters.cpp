// The UI manager holder's connection counters: one per real unit the program
// is connected to, replaced on every completed connection and cleared when
// the unit goes, each change announced.

#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"

#include <QSignalSpy>

#include <vector>

namespace
{
class HolderConnectionCountersTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
    }
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        Pump();
        cRouterFixture::TearDown();
    }
    static bool Registered(const char* name) { return gRegistryRouter->LookupHandle(name) != KVNet::cNoHandle; }

    cTemporaryDataRoot mRoot;
};
} // namespace

// Both units follow the same steps: a completed connection clears the held
// counter and holds a new one on the unit's identification object (two
// announcements), a lost one clears it (one, even with nothing held).
TEST_F(HolderConnectionCountersTest, EachCompletedConnectionReplacesTheCounter_ALostOneClearsIt)
{
    cSurfaceIdentification identification(nullptr, 8);
    cSurfaceDiscoveryObject discovery("Counter Holder Test Discovery", "", nullptr, 1, false);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    struct sUnit
    {
        const char* mName;
        void (cUIManagerHolder::*mConnected)(const cDiscoveryObjectBase*);
        void (cUIManagerHolder::*mDisconnected)();
        cNetworkConnectionCounter* (cUIManagerHolder::*mCounter)() const;
        void (cUIManagerHolder::*mChanged)();
    };
    const sUnit units[] = {
        {cNetworkConnectionCounter::cDedodUriObjectName, &cUIManagerHolder::RemoteDedodUriConnected,
         &cUIManagerHolder::RemoteDedodUriDisconnected, &cUIManagerHolder::GetDedodUriNetworkConnectionCounter,
         &cUIManagerHolder::DedodUriNetworkConnectionCounterChanged},
        {cNetworkConnectionCounter::cSurfaceObjectName, &cUIManagerHolder::RemoteSurfaceConnected,
         &cUIManagerHolder::RemoteSurfaceDisconnected, &cUIManagerHolder::GetSurfaceNetworkConnectionCounter,
         &cUIManagerHolder::SurfaceNetworkConnectionCounterChanged},
    };
    for (const sUnit& unit : units)
    {
        SCOPED_TRACE(unit.mName);
        QSignalSpy changed(holder, unit.mChanged);
        EXPECT_EQ((holder->*unit.mCounter)(), nullptr);
        // Announced with the old counter gone, then with the new one held.
        std::vector<bool> heldWhenAnnounced;
        const auto watch = QObject::connect(
            holder, unit.mChanged, [&] { heldWhenAnnounced.push_back((holder->*unit.mCounter)() != nullptr); });

        (holder->*unit.mConnected)(&discovery);
        Pump();
        cNetworkConnectionCounter* first = (holder->*unit.mCounter)();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(Registered(unit.mName));
        EXPECT_EQ(first->GetNumberOfConnections(), identification.GetNumberOfConnections());
        const UBYTE three = 3;
        Post(first->GetHandle(), cNetworkConnectionCounter::P_NUMBER_OF_CONNECTIONS, &three, 1,
             identification.GetHandle());
        Pump();
        EXPECT_EQ(first->GetNumberOfConnections(), 3);
        EXPECT_EQ(heldWhenAnnounced, (std::vector<bool>{false, true}));

        // Again: the old one went first, so the new one registers under the name.
        (holder->*unit.mConnected)(&discovery);
        Pump();
        ASSERT_NE((holder->*unit.mCounter)(), nullptr);
        EXPECT_EQ(gRegistryRouter->LookupHandle(unit.mName), (holder->*unit.mCounter)()->GetHandle());
        EXPECT_EQ((holder->*unit.mCounter)()->GetNumberOfConnections(), identification.GetNumberOfConnections());
        EXPECT_EQ(changed.count(), 4);

        (holder->*unit.mDisconnected)();
        EXPECT_EQ((holder->*unit.mCounter)(), nullptr);
        EXPECT_FALSE(Registered(unit.mName));
        (holder->*unit.mDisconnected)();
        EXPECT_EQ(changed.count(), 6);
        QObject::disconnect(watch);
    }

    // Counters still held go with the holder.
    holder->RemoteDedodUriConnected(&discovery);
    holder->RemoteSurfaceConnected(&discovery);
    cUIManagerHolder::DeleteInstance();
    EXPECT_FALSE(Registered(cNetworkConnectionCounter::cDedodUriObjectName));
    EXPECT_FALSE(Registered(cNetworkConnectionCounter::cSurfaceObjectName));
}
