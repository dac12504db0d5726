#include "DedodUri/Protocol/ChannelGangingProtocol.h"
#include "DedodUri/Protocol/ClockProtocol.h"
#include "DedodUri/Protocol/ProcessingOrderingProtocol.h"
#include "DedodUri/Protocol/ShowRecallActivationProtocol.h"
#include "DedodUri/Protocol/VirtualSoundCheckProtocol.h"

#include <gtest/gtest.h>

#include <iterator>

// The clock objects every client addresses, and the sources in the order the
// user interface and the stored setting number them.
TEST(ClockProtocol, ObjectsAndSources)
{
    namespace CP = ClockProtocol;
    EXPECT_STREQ(CP::cClockSourceName, "Audio Clock Source");
    EXPECT_STREQ(CP::cPLLLockedName, "PLL Locked Source");
    EXPECT_STREQ(CP::cWordClockOutName, "Word Clock Out");
    EXPECT_STREQ(CP::cWordClockBNCName, "DedodUri Word Clock BNC controller");
    EXPECT_EQ(CP::P_VALUE, 4096);
    const int sources[][2] = {
        {eClockInternal, 0},     {eClockTarvexPort1, 1},   {eClockTarvexPort2, 2},
        {eClockTarvexPort3, 3},  {eClockExo1, 4},          {eClockExo2, 5},
        {eClockExo3, 6},         {eClockExo4, 7},          {eClockTarvexBNC, 8},
        {eClockSurfacePort4, 9}, {eClockSurfacePort5, 10}, {eClockSurfaceBNC, 11},
        {eClockExo5, 12},        {eClockExo6, 13},         {CP::cLastClockSource, 13},
    };
    for (const auto& s : sources)
        EXPECT_EQ(s[0], s[1]) << "row " << std::distance(sources, &s);
    // One past the last source has no name.
    EXPECT_EQ(CP::ClockSourceName(14), nullptr);
}

// One virtual sound check object per input, named from 1, and one
// processing-order select per input channel 1 to 128.
TEST(InputChannelSelectsProtocol, VirtualSoundCheckAndProcessingOrdering)
{
    EXPECT_STREQ(VirtualSoundCheckProtocol::cIntermediatePattern,
                 "Virtual Sound Check Input Channel %02d - Intermediate");
    EXPECT_EQ(VirtualSoundCheckProtocol::cSwitch, 4096);
    EXPECT_STREQ(ProcessingOrderingProtocol::cInputChannelNamePattern,
                 "Processing Ordering Select, Input Channel %02d");
}

// The handshake's two announcements the touch screens follow.
TEST(ShowRecallActivationProtocol, NameAndAnnouncements)
{
    namespace SRA = ShowRecallActivationProtocol;
    EXPECT_STREQ(SRA::cName, "Show Recall Activation Manager");
    EXPECT_EQ(SRA::P_SHOW_RECALL_PENDING, 4098);
    EXPECT_EQ(SRA::P_SHOW_RECALL_COMPLETE, 4100);
}

// Sixteen gangs, each one 30-byte record on its own parameter: the type's
// low byte, sixteen members (255 empty) and thirteen attribute bytes.
TEST(ChannelGangingProtocol, GangsAndTheirRecord)
{
    namespace CG = ChannelGangingProtocol;
    EXPECT_STREQ(CG::cName, "Channel Ganging");
    const struct
    {
        const char* mWhat;
        int mValue;
        int mExpected;
    } numbers[] = {
        {"gangs", CG::cNumberOfGangs, 16},
        {"members", CG::cNumberOfMembers, 16},
        {"attributes", CG::cNumberOfAttributes, 13},
        {"empty member", CG::cEmptyMember, 255},
        {"type at", CG::cTypeOffset, 0},
        {"members at", CG::cMembersOffset, 1},
        {"attributes at", CG::cAttributesOffset, 17},
        {"record length", CG::cGangMessageLength, 30},
        {"gang 0's method", CG::GangMethod(0), 4096},
        {"gang 7's method", CG::GangMethod(7), 4103},
        {"gang 15's method", CG::GangMethod(15), 4111},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n.mValue, n.mExpected) << n.mWhat;
}
