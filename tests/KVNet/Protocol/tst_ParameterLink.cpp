// Addresses by family and the links of a table, on real objects through the
// system builder: methods and widths from the family table, a table linked
// in both directions as its rows say, removed again, and the rows that name
// no object or join two widths refused with a trace.
#include "KVNet/Protocol/ParameterLink.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ParameterLinkTest
{
enum eFamily : int
{
    eLinkLevel,
    eLinkSwitch,
    eLinkSend,
    cNumberOfFamilies
};

using ParameterFamily::BusFirst;
using ParameterFamily::cBus;

constexpr ParameterFamily::sRow<eFamily> cTable[] = {
    {eLinkLevel, 0x1000, 4, 2, cBus},
    {eLinkSwitch, 0x1004, 4, 1, cBus},
    {eLinkSend, 0x1008, 8, 2, BusFirst(4)},
};
static_assert(ParameterFamily::WellFormed(cTable), "the test table is well formed");

constexpr const auto& FamiliesOf(eFamily)
{
    return cTable;
}

using ParameterLink::At;
using ParameterLink::AtMethod;
using ParameterLink::sRow;

class ParameterLinks : public cRouterFixture
{
protected:
    // Every link queued has been made or dropped.
    static bool Settled() { return gSystemBuilder->GetQueuedCount() == 0 && !gSystemBuilder->IsBusy(); }
};
} // namespace ParameterLinkTest

using namespace ParameterLinkTest;

TEST(ParameterAddress, NamesItsMethodAndWidthFromTheFamilyTable)
{
    struct sCase
    {
        ParameterLink::sAddress mAddress;
        UWORD mMethod;
        int mPayload;
    };
    const sCase cases[] = {
        {At("Mixer", eLinkLevel, 3), 0x1003, 2},
        {At("Mixer", eLinkSwitch), 0x1004, 1},
        {At("Mixer", eLinkSend, 1, 2), 0x1008 + 4 + 2, 2},
        {AtMethod("Driver", 0x1001), 0x1001, 0},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(c.mAddress.mMethod, c.mMethod) << c.mAddress.mObject;
        EXPECT_EQ(c.mAddress.mPayload, c.mPayload) << c.mAddress.mObject;
    }
    EXPECT_TRUE(At("Mixer", eLinkSend, 1, 2).HasFamily());
    EXPECT_FALSE(AtMethod("Driver", 0x1001).HasFamily());
    EXPECT_TRUE(ParameterLink::Valid(eLinkSend, 1, 3));
    EXPECT_FALSE(ParameterLink::Valid(eLinkSend, 2, 0));
    EXPECT_FALSE(ParameterLink::Valid(eLinkSend, 0, 4));
}

// A family named apart from its table's type: an offset from its first
// method names the family it lies in, past the family's end the next one,
// and past the table's end the method alone; no family names the method alone.
TEST(ParameterAddress, AnOffsetIntoAFamilyNamesTheFamilyItLiesIn)
{
    struct sCase
    {
        int mOffset;
        int mFamily;
        int mBus;
        int mIndex;
        int mPayload;
    };
    const ParameterLink::sFamily switches = ParameterLink::FamilyOf(eLinkSwitch);
    EXPECT_TRUE(switches.Named());
    EXPECT_EQ(switches.mBase, 0x1004);
    const sCase cases[] = {
        {2, eLinkSwitch, 2, 0, 1},
        {4 + 4 * 1 + 3, eLinkSend, 1, 3, 2},
        {12, -1, 0, 0, 0},
    };
    for (const sCase& c : cases)
    {
        const ParameterLink::sAddress address = ParameterLink::AtOffset("Mixer", switches, c.mOffset);
        EXPECT_EQ(address.mObject, "Mixer");
        EXPECT_EQ(address.mMethod, 0x1004 + c.mOffset) << c.mOffset;
        EXPECT_EQ(address.mFamily, c.mFamily) << c.mOffset;
        EXPECT_EQ(address.mBus, c.mBus) << c.mOffset;
        EXPECT_EQ(address.mIndex, c.mIndex) << c.mOffset;
        EXPECT_EQ(address.mPayload, c.mPayload) << c.mOffset;
    }
    const ParameterLink::sFamily none;
    EXPECT_FALSE(none.Named());
    EXPECT_FALSE(ParameterLink::AtOffset("Mixer", none, 5).HasFamily());
    EXPECT_EQ(ParameterLink::AtOffset("Mixer", none, 5).mMethod, 5);
}

// A two-way row with sync and a one-way row without: the synced value
// arrives at once, each flows as its row says, and the removal of the same
// table unsubscribes both ends.
TEST_F(ParameterLinks, ATableLinksAsItsRowsSayAndItsRemovalUnlinksIt)
{
    cProbeObject engine("Mixer", 16);
    cProbeObject driver("Driver", 4);
    engine.SetOwnValue(3, 0x1234); // eLinkLevel bus 3
    engine.SetOwnValue(9, 0x0055); // eLinkSend bus 0 index 1
    const std::vector<sRow> table = {
        {At("Mixer", eLinkLevel, 3), AtMethod("Driver", 0x1000), true, ParameterLink::cSync},
        {At("Mixer", eLinkSend, 0, 1), AtMethod("Driver", 0x1001), false, ParameterLink::cNoSync},
    };
    ParameterLink::Make(table, ParameterLink::cLink);
    Pump();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(driver.Value(0), 0x1234); // synced at once
    EXPECT_EQ(driver.Value(1), 0);      // not synced
    EXPECT_EQ(engine.GetNumberOfInformListItems(0x1003), 1);
    EXPECT_EQ(engine.GetNumberOfInformListItems(0x1009), 1);
    EXPECT_EQ(driver.GetNumberOfInformListItems(0x1000), 1); // both ways
    EXPECT_EQ(driver.GetNumberOfInformListItems(0x1001), 0); // one way

    engine.SetOwnValue(9, 0x0066);
    driver.SetOwnValue(0, 0x4321);
    Pump();
    EXPECT_EQ(driver.Value(1), 0x0066);
    EXPECT_EQ(engine.Value(3), 0x4321);

    ParameterLink::Make(table, ParameterLink::cRemove);
    Pump();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(engine.GetNumberOfInformListItems(0x1003), 0);
    EXPECT_EQ(engine.GetNumberOfInformListItems(0x1009), 0);
    EXPECT_EQ(driver.GetNumberOfInformListItems(0x1000), 0);
}

TEST_F(ParameterLinks, ARowWithoutAnObjectOrWithALongNameOrJoiningTwoWidthsIsRefusedWithATrace)
{
    cProbeObject engine("Mixer", 16);
    cProbeObject other("Other", 16);
    // The longest name a link record holds (a path to another unit's object).
    const std::string longest = "Desk/Other" + std::string(sParameterLinkingCommand::cPathSize - 1 - 10, '.');
    struct sRefusal
    {
        sRow mRow;
        const char* mTrace;
    };
    const sRefusal refusals[] = {
        {{At("", eLinkLevel, 0), AtMethod("Other", 0x1000)}, "names no object"},
        {{At("Mixer", eLinkLevel, 0), AtMethod("", 0x1000)}, "names no object"},
        // A name a caller does not have (null) names no object either.
        {{At(static_cast<const char*>(nullptr), eLinkLevel, 0), AtMethod("Other", 0x1000)}, "names no object"},
        {{At("Mixer", eLinkLevel, 0), AtMethod(static_cast<const char*>(nullptr), 0x1000)}, "names no object"},
        {{At("Mixer", eLinkSwitch, 1), At("Other", eLinkLevel, 1)}, "differ in width"},
        // Cut to fit, the name would be another object's.
        {{At("Mixer", eLinkLevel, 0), AtMethod(longest + "X", 0x1000)}, "does not fit"},
    };
    for (const sRefusal& r : refusals)
    {
        cTraceCapture capture;
        ParameterLink::Make({r.mRow}, ParameterLink::cLink);
        Pump();
        EXPECT_TRUE(capture.Contains(r.mTrace)) << r.mTrace;
        EXPECT_TRUE(Settled());
        EXPECT_EQ(gSystemBuilder->GetMadeCount(), 0u);
    }
    EXPECT_EQ(other.GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(engine.GetNumberOfInformListItems(0x1005), 0);
    EXPECT_EQ(other.GetNumberOfInformListItems(0x1001), 0);
}
