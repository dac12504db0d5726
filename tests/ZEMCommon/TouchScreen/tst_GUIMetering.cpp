/*
 * Checks which right-hand meter joins a left-hand one when a stereo meter is linked to the
 * "Metering Repeater", and which text describes a meter source. A recording wrapper stands where a
 * meter would: LinkToMeteringRepeater asks it whether it is stereo and hands it a left and a right
 * address, which it reduces to method numbers. A table of points is run once as stereo and once as
 * mono against the numbers from GetParamPoint, and single tests add fixed values and refusals.
 */
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace GUIMeteringTests
{
// Records the one link it is asked for.
class cWrapper : public iStereoReadyMeterDriverWrapper
{
public:
    explicit cWrapper(bool stereo)
        : mStereo(stereo)
    {
    }
    bool IsStereo() const override { return mStereo; }
    void Link(const ParameterLink::sAddress& left, const ParameterLink::sAddress& right, UBYTE flags,
              bool datagram) override
    {
        ++mLinks;
        mObject = left.mObject;
        mLeft = left.mMethod;
        // A right-hand address names the left's object, or nothing.
        mRight = right.mObject.empty() ? 0 : right.mMethod;
        // A right-hand address on another object gets a value of its own, so the test fails even
        // if the method number happens to be right.
        if (!right.mObject.empty() && right.mObject != left.mObject)
            mRight = 0xFFFE;
        mFlags = flags;
        mDatagram = datagram;
    }

    bool mStereo;
    int mLinks = 0;
    std::string mObject;
    // These start values differ from what a correct link leaves, flags 0 and no datagram among
    // them, so a call that never came cannot pass for one.
    UWORD mLeft = 0xFFFF;
    UWORD mRight = 0xFFFF;
    UBYTE mFlags = 0xFF;
    bool mDatagram = true;
};

sMeterPoint Point(int type, int number)
{
    return {eMeterType(type), UBYTE(number)};
}

struct sLinkCase
{
    int mType;
    int mNumber;
    // The right-hand point of a stereo wrapper; type 0 for none.
    int mPartnerType;
    int mPartnerNumber;
};

class GUIMeteringLinkTest : public ::testing::TestWithParam<sLinkCase>
{
};

TEST_P(GUIMeteringLinkTest, StereoLinksThePartner_MonoLinksLeftOnly)
{
    const sLinkCase& row = GetParam();
    const UWORD left = cMeteringUtility::GetParamPoint(Point(row.mType, row.mNumber));
    const UWORD right =
        row.mPartnerType ? cMeteringUtility::GetParamPoint(Point(row.mPartnerType, row.mPartnerNumber)) : UWORD(0);
    // Zero is also what the wrapper records for a missing right-hand address, so a left point
    // without a parameter has to stop the test here.
    ASSERT_NE(left, 0);

    cWrapper stereo(true);
    cGUIMeteringUtility::LinkToMeteringRepeater(stereo, Point(row.mType, row.mNumber));
    EXPECT_EQ(stereo.mLinks, 1);
    EXPECT_EQ(stereo.mObject, "Metering Repeater");
    EXPECT_EQ(stereo.mLeft, left);
    EXPECT_EQ(stereo.mRight, right);
    EXPECT_EQ(stereo.mFlags, 0);
    EXPECT_FALSE(stereo.mDatagram);

    cWrapper mono(false);
    cGUIMeteringUtility::LinkToMeteringRepeater(mono, Point(row.mType, row.mNumber));
    EXPECT_EQ(mono.mLinks, 1);
    EXPECT_EQ(mono.mObject, "Metering Repeater");
    EXPECT_EQ(mono.mLeft, left);
    // Holds for rows with a partner too: a mono meter must not be given the right-hand point.
    EXPECT_EQ(mono.mRight, 0);
}

// Partners follow two patterns: the same type with the next number, as (15, 4) with (15, 5), or a
// neighbouring type with the same number, as (19, 1) with (20, 1). Types 26 and 28 both lead to
// 27. The relation runs one way, so (20, 1) has no partner itself.
INSTANTIATE_TEST_SUITE_P(
    Partners, GUIMeteringLinkTest,
    ::testing::Values(sLinkCase{15, 4, 15, 5}, sLinkCase{1, 0, 1, 1}, sLinkCase{2, 7, 2, 8}, sLinkCase{3, 40, 3, 41},
                      sLinkCase{4, 9, 4, 10}, sLinkCase{5, 126, 5, 127}, sLinkCase{11, 3, 11, 4},
                      sLinkCase{12, 5, 12, 6}, sLinkCase{13, 1, 13, 2}, sLinkCase{14, 20, 14, 21},
                      sLinkCase{10, 62, 10, 63}, sLinkCase{16, 2, 16, 3}, sLinkCase{63, 8, 63, 9},
                      sLinkCase{64, 0, 64, 1}, sLinkCase{19, 1, 20, 1}, sLinkCase{24, 0, 25, 0},
                      sLinkCase{26, 6, 27, 6}, sLinkCase{28, 6, 27, 6}, sLinkCase{29, 3, 30, 3},
                      sLinkCase{31, 2, 32, 2}, sLinkCase{33, 5, 34, 5}, sLinkCase{44, 30, 45, 30},
                      // Types without a right-hand meter, those next to the
                      // ranges and the partners themselves among them.
                      sLinkCase{9, 3, 0, 0}, sLinkCase{20, 1, 0, 0}, sLinkCase{25, 0, 0, 0}, sLinkCase{30, 3, 0, 0},
                      sLinkCase{32, 2, 0, 0}, sLinkCase{34, 5, 0, 0}, sLinkCase{43, 0, 0, 0}, sLinkCase{6, 2, 0, 0},
                      sLinkCase{7, 0, 0, 0}, sLinkCase{8, 0, 0, 0}, sLinkCase{17, 0, 0, 0}, sLinkCase{18, 0, 0, 0},
                      sLinkCase{27, 0, 0, 0}, sLinkCase{35, 0, 0, 0}, sLinkCase{45, 0, 0, 0}, sLinkCase{62, 0, 0, 0}));

// The table test takes both its expected values from GetParamPoint and would not notice if all
// parameters shifted together; the written-out numbers here would.
TEST(GUIMeteringTest, Partner_SpotValues)
{
    // (15, 4) and (15, 5) are the repeater parameters 5574 + 4 and 5574 + 5.
    cWrapper stereo(true);
    cGUIMeteringUtility::LinkToMeteringRepeater(stereo, Point(15, 4));
    EXPECT_EQ(stereo.mLeft, 5578);
    EXPECT_EQ(stereo.mRight, 5579);

    sMeterPoint partner;
    EXPECT_FALSE(cGUIMeteringUtility::GetRightHandPartner(Point(6, 2), partner));
    // Just outside the channel and bus ranges' ends.
    EXPECT_FALSE(cGUIMeteringUtility::GetRightHandPartner(Point(0, 2), partner));
    EXPECT_FALSE(cGUIMeteringUtility::GetRightHandPartner(Point(65, 2), partner));
    // Here the partner is the lower type, and the number 9 is carried over.
    ASSERT_TRUE(cGUIMeteringUtility::GetRightHandPartner(Point(28, 9), partner));
    EXPECT_EQ(partner.mType, 27);
    EXPECT_EQ(partner.mNumber, 9);
}

// Several types share a text, for example 2 and 10 or 4 and 14, so a description cannot be turned
// back into its type.
TEST(GUIMeteringTest, SourceDescriptions_TableAndRefusals)
{
    const std::pair<int, const char*> texts[] = {
        {1, "Post Digital Attenuation"},
        {2, "Post Preamp"},
        {3, "Post Gate/PEQ"},
        {4, "Post Compressor"},
        {5, "Post Delay"},
        {6, "Post Gate Sidechain"},
        {7, "Post Compressor Sidechain"},
        {10, "Post Preamp"},
        {11, "Post Mix Matrix"},
        {12, "Post PEQ"},
        {13, "Post GEQ"},
        {14, "Post Compressor"},
        {15, "Post Fader"},
        {16, "Post Insert Return"},
        {17, "Post Compressor Sidechain"},
    };
    for (const auto& [type, text] : texts)
        EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(type)), QString(text)) << type;

    // Covers the values below the first type, the gap at 8 and 9, and types above 17. The capture
    // is new for each type, so an earlier trace cannot satisfy a later check.
    for (int type : {0, 8, 9, 18, 19, 64, -1})
    {
        cTraceCapture trace;
        EXPECT_TRUE(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(type)).isEmpty()) << type;
        EXPECT_TRUE(trace.Contains("Invalid Meter Type: " + std::to_string(type))) << type;
    }
}
}
