/*
 * Checks, partly while compiling and partly at run time, how a method number finds its handler.
 * cTestFamilies maps method numbers to families, cHandlers holds one row for each family, and
 * Dispatch joins the two and calls the row's handler on a strip that writes down what reached it.
 * The static assertions stop the build if EveryFamily misjudges a complete, a short or a
 * misordered table.
 */
#include "Surface/Core/Strips/StripParameterHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace StripParameterHandlersTest
{
enum eTestFamily : int
{
    eSwitch, // 4 buses
    eKey,    // 2 keys x (state, press)
    eOutgoing,
    eDropped,
    cNumberOfFamilies
};
// The ranges touch without gaps: 5000 to 5003, 5004 to 5007, then 5008 and 5009. A range one too
// long or too short would therefore show up as a neighbour's handler being called.
constexpr ParameterFamily::sRow<eTestFamily> cTestFamilies[] = {
    {eSwitch, 5000, 4, 1, ParameterFamily::cBus},
    {eKey, 5004, 4, 1, ParameterFamily::BusFirst(2)},
    {eOutgoing, 5008, 1, 1, ParameterFamily::cBus},
    {eDropped, 5009, 1, 1, ParameterFamily::cBus},
};
// The argument's value is not used; its type picks the table, which is returned by reference and
// so keeps its array size.
constexpr const auto& FamiliesOf(eTestFamily)
{
    return cTestFamilies;
}

struct sRecordingStrip
{
    std::string mCalls;
};

using A = const ParameterFamily::sAddress<eTestFamily>&;
constexpr StripParameterHandlers::sRow<sRecordingStrip, eTestFamily> cHandlers[] = {
    {eSwitch, [](sRecordingStrip& s, cKVNetMessage&, A a) { s.mCalls += "switch " + std::to_string(a.mBus) + ";"; }},
    {eKey, [](sRecordingStrip& s, cKVNetMessage&,
              A a) { s.mCalls += "key " + std::to_string(a.mBus) + "/" + std::to_string(a.mIndex) + ";"; }},
    {eOutgoing, StripParameterHandlers::cToBase},
    {eDropped, StripParameterHandlers::Ignore<sRecordingStrip, eTestFamily>},
};
static_assert(StripParameterHandlers::EveryFamily(cHandlers), "complete");

constexpr StripParameterHandlers::sRow<sRecordingStrip, eTestFamily> cMissingRow[] = {
    {eSwitch, StripParameterHandlers::cToBase},
    {eKey, StripParameterHandlers::cToBase},
    {eDropped, StripParameterHandlers::cToBase},
};
static_assert(!StripParameterHandlers::EveryFamily(cMissingRow), "a family without a row is found");
constexpr StripParameterHandlers::sRow<sRecordingStrip, eTestFamily> cRowsOutOfOrder[] = {
    {eSwitch, StripParameterHandlers::cToBase},
    {eOutgoing, StripParameterHandlers::cToBase},
    {eKey, StripParameterHandlers::cToBase},
    {eDropped, StripParameterHandlers::cToBase},
};
static_assert(!StripParameterHandlers::EveryFamily(cRowsOutOfOrder), "a row out of family order is found");
}

// A method reaches its family's handler with its bus and index; a family
// left to the base, and a method of no family, are answered false so that
// the kind's base takes them; a family dropped on purpose is taken.
TEST(StripParameterHandlers, DispatchByFamily)
{
    struct sCase
    {
        UWORD mMethod;
        bool mTaken;
        const char* mCalls;
    };
    // Method 5007 is offset 3 in the key family, which gives bus 1 and index 1. 5008 and 5009 both
    // leave the text empty, so mTaken alone tells them apart; 4999 and 5010 lie just outside the
    // table.
    const sCase cases[] = {
        {5000, true, "switch 0;"}, {5003, true, "switch 3;"}, {5004, true, "key 0/0;"}, {5007, true, "key 1/1;"},
        {5008, false, ""},         {5009, true, ""},          {4999, false, ""},        {5010, false, ""},
    };
    for (const sCase& c : cases)
    {
        StripParameterHandlersTest::sRecordingStrip strip;
        cKVNetMessage message(1);
        message.mMethod = c.mMethod;
        EXPECT_EQ(StripParameterHandlers::Dispatch(strip, StripParameterHandlersTest::cHandlers, message), c.mTaken)
            << c.mMethod;
        EXPECT_EQ(strip.mCalls, c.mCalls) << c.mMethod;
    }
}
