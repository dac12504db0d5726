/*
 * Holds the application state tables to expectations written out as literals. The two request
 * predicates are run over each pair of states and collected into sets, so a transition too many
 * fails just as one too few does. Surface reports are checked case by case for the touch screen
 * request they lead to. The failure traces are indexed by their TSCFST_ values, which ties the
 * order of that table to the enumeration.
 */
#include "ZEMEditor/ApplicationStateTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ApplicationStateTablesTest
{
std::vector<std::set<int>> Allowed(bool (*allowed)(int, int))
{
    // Sized up front, so a state that allows nothing still has its row, an empty set, and row
    // numbers stay equal to state numbers.
    std::vector<std::set<int>> table(ApplicationStates::cNumberOfStates);
    for (int current = 0; current < ApplicationStates::cNumberOfStates; ++current)
        for (int requested = 0; requested < ApplicationStates::cNumberOfStates; ++requested)
            if (allowed(current, requested))
                table[current].insert(requested);
    return table;
}
}

TEST(ApplicationStateTables, SurfaceStateRequests_FollowTheTable)
{
    // The row is the current state, its set the states that may be requested from it: from 0,
    // state 3 is allowed but 6 is not. State 6 may be requested again from itself, and nothing
    // leads out of 7. Eight rows also fix cNumberOfStates at 8.
    const std::vector<std::set<int>> expected = {
        {1, 2, 3, 7}, {3, 4, 5, 6, 7}, {6, 7}, {6, 7}, {6, 7}, {6, 7}, {6, 7}, {},
    };
    EXPECT_EQ(ApplicationStateTablesTest::Allowed(&ApplicationStates::IsSurfaceRequestAllowed), expected);
}

TEST(ApplicationStateTables, TouchscreenStateRequests_FollowTheTable)
{
    const std::vector<std::set<int>> expected = {
        // 5 from 0: a failure before the other unit's enquiry is still shown.
        {1, 2, 4, 5, 7}, {2, 5, 6, 7}, {3, 4, 5, 6, 7}, {4, 5, 6, 7}, {6, 7}, {6, 7}, {6, 7}, {},
    };
    EXPECT_EQ(ApplicationStateTablesTest::Allowed(&ApplicationStates::IsTouchscreenRequestAllowed), expected);
}

TEST(ApplicationStateTables, SurfaceReports_MapToTouchscreenRequests)
{
    using Action = ApplicationStates::sSurfaceReportAction;
    struct sCase
    {
        int mState;
        int mSubType;
        Action::eKind mKind;
        int mTouchState;
        int mTouchSubType;
        bool mLostComms;
    };
    // For state 4, sub types 1 to 4 become 9 to 12 of touch screen state 5, while 7 and -1 are
    // unhandled. State 8 is one past the last state.
    const sCase cases[] = {
        {3, 0, Action::eRequest, 3, 0, false},          {4, 0, Action::eRequest, 5, 0, false},
        {4, 1, Action::eRequest, 5, 9, false},          {4, 2, Action::eRequest, 5, 10, false},
        {4, 3, Action::eRequest, 5, 11, false},         {4, 4, Action::eRequest, 5, 12, false},
        {4, 7, Action::eUnhandledSubType, 0, 0, false}, {4, -1, Action::eUnhandledSubType, 0, 0, false},
        {6, 0, Action::eRequest, 6, 0, true},           {7, 0, Action::eRequest, 7, 0, false},
        {0, 0, Action::eNothing, 0, 0, false},          {1, 0, Action::eNothing, 0, 0, false},
        {2, 0, Action::eNothing, 0, 0, false},          {5, 0, Action::eNothing, 0, 0, false},
        {8, 0, Action::eUnhandledState, 0, 0, false},
    };
    for (const sCase& c : cases)
    {
        const Action action = ApplicationStates::SurfaceReportAction(c.mState, c.mSubType);
        EXPECT_EQ(action.mKind, c.mKind) << c.mState << "/" << c.mSubType;
        // Without a request the remaining columns are fillers and are not compared.
        if (c.mKind != Action::eRequest)
            continue;
        EXPECT_EQ(action.mState, c.mTouchState) << c.mState << "/" << c.mSubType;
        EXPECT_EQ(action.mSubType, c.mTouchSubType) << c.mState << "/" << c.mSubType;
        EXPECT_EQ(action.mSurfaceReportsLostComms, c.mLostComms) << c.mState;
    }
}

TEST(ApplicationStateTables, FailureTraces_OnePerSubTypeWithItsArguments)
{
    // Fatal, because the lines below index the table.
    ASSERT_EQ(ApplicationStates::cNumberOfFailureTraces, 13);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (int i = 0; i < ApplicationStates::cNumberOfFailureTraces; ++i)
        EXPECT_EQ(std::string(ApplicationStates::cFailureTraces[i].mName).rfind("TSCFST_", 0), 0u) << i;
    EXPECT_STREQ(ApplicationStates::cFailureTraces[TSCFST_DEDODURI_HARDWARE_FAILURE].mName,
                 "TSCFST_DEDODURI_HARDWARE_FAILURE");
    EXPECT_EQ(ApplicationStates::cFailureTraces[TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH].mArguments,
              ApplicationStates::eFirmwareVersion);
    EXPECT_TRUE(ApplicationStates::cFailureTraces[TSCFST_SURFACE_UNIT_TYPE_INVALID].mFromSurface);
    EXPECT_EQ(ApplicationStates::cFailureTraces[TSCFST_DEDODURI_UNIT_TYPE_INVALID].mArguments,
              ApplicationStates::eUnitType);
    EXPECT_FALSE(ApplicationStates::cFailureTraces[TSCFST_DEDODURI_UNIT_TYPE_INVALID].mFromSurface);
    EXPECT_EQ(ApplicationStates::cFailureTraces[TSCFST_SURFACE_REPORTS_DEDODURI_HARDWARE_FAILURE].mArguments,
              ApplicationStates::eNoArguments);
}
