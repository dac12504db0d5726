// The writes done at the end of a run: all of them, in their fixed order
// whatever order their owners came in, and none of an owner that has gone.

#include "Common/Qt/cExitWrites.h"

#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ExitWritesTest
{
using ExitWrites::cExitWrite;
using ExitWrites::eOrder;

TEST(ExitWrites, EveryLiveOwnerWritesOnceInTheFixedOrder_AnOwnerGoneWritesNothing)
{
    std::string written;
    const auto note = [&written](char what) { return [&written, what] { written += what; }; };
    // Owners come in any order; two of one kind keep theirs.
    cExitWrite log(eOrder::eEventLog, note('L'));
    cExitWrite storeA(eOrder::eStores, note('A'));
    cExitWrite geometry(eOrder::eWindowGeometry, note('G'));
    auto gone = std::make_unique<cExitWrite>(eOrder::eSelectedBank, note('x'));
    cExitWrite bank(eOrder::eSelectedBank, note('B'));
    cExitWrite storeB(eOrder::eStores, note('S'));
    cExitWrite touchScreen(eOrder::eTouchScreenState, note('T'));
    gone.reset();

    EXPECT_EQ(ExitWrites::WriteAll(), 6);
    EXPECT_EQ(written, "TBASGL");
}

// Work under way at the quit: waited for until it is done; work that never
// ends is given up at the bound with an error naming it; work gone is not asked.
TEST(ExitWrites, UnfinishedWorkIsWaitedFor_WorkThatNeverEndsIsGivenUpWithAnError)
{
    int looks = 0;
    ExitWrites::cUnfinishedWork store([&looks] { return ++looks < 3 ? std::string("Store of A") : std::string(); });
    auto gone = std::make_unique<ExitWrites::cUnfinishedWork>([] { return std::string("Gone"); });
    gone.reset();
    {
        cTraceCapture trace;
        EXPECT_TRUE(ExitWrites::FinishUnfinishedWork(60000));
        EXPECT_EQ(looks, 3);
        EXPECT_TRUE(trace.LoggedAt(EventLogger::eError).empty()) << trace.Printed();
    }
    ExitWrites::cUnfinishedWork stuck([] { return std::string("Store of B"); });
    cTraceCapture trace;
    EXPECT_FALSE(ExitWrites::FinishUnfinishedWork(20));
    EXPECT_TRUE(
        trace.Logged("Store of B not finished when the program was asked to quit: given up after", EventLogger::eError))
        << trace.Printed();
    EXPECT_FALSE(trace.Contains("Store of A"));
}
} // namespace ExitWritesTest
