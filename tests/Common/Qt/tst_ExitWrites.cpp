// The writes done at the end of a run: all of them, in their fixed order
// whatever order their owners came in, and none of an owner that has gone.

#include "Common/Qt/cExitWrites.h"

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
} // namespace ExitWritesTest
