/*
 * Looks up the permission row of each strip type in a table of expected numbers and compares all
 * six columns. PermissionsOf is asked by type alone, so the rows do not depend on one another or
 * on their order. Besides the named types, the table asks for the bare values 9 and 17, which must
 * answer 44 in every column. The checks do not stop the loop, so one run shows every column that
 * differs.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelTypePermissions.h"

#include <gtest/gtest.h>

namespace
{
// The permission numbers as the user profile numbers them; 44 is none.
struct sCase
{
    eChannelStripType mType;
    // 0 is not the same as none: the wedge and IEM rows expect 0 here and 44 in their other five
    // columns.
    int mNameAndColour; // the channel indication toolbar's guard
    int mPEQ;           // the parametric EQ form's
    // Inputs have none here, while both group types expect 12, the same number as in their
    // parametric column.
    int mGEQ;           // the graphic EQ form's
    int mCompressor;    // the compressor form's
    int mPreamp;        // the preamp panel's
    int mGanging;       // the ganging form's
};

// clang-format off
const sCase cCases[] = {
    {eChannelStripInput,        9,  12, 44, 13, 10, 15},
    {eChannelStripMonoGroup,    9,  12, 12, 13, 10, 15},
    {eChannelStripStereoGroup,  9,  12, 12, 13, 10, 15},
    {eChannelStripMonoAux,      16, 18, 19, 20, 17, 22},
    {eChannelStripStereoAux,    16, 18, 19, 20, 17, 22},
    {eChannelStripMonoFXSend,   25, 44, 44, 44, 44, 44},
    {eChannelStripStereoFXSend, 25, 44, 44, 44, 44, 44},
    {eChannelStripMain,         16, 18, 19, 20, 17, 22},
    {eChannelStripMonoMatrix,   16, 18, 19, 20, 17, 22},
    {eChannelStripStereoMatrix, 16, 18, 19, 20, 17, 22},
    {eChannelStripFXReturn,     25, 26, 44, 44, 44, 44},
    {eChannelStripDCA,          23, 44, 44, 44, 44, 44},
    {eChannelStripMonoWedge,    0,  44, 44, 44, 44, 44},
    {eChannelStripStereoIEM,    0,  44, 44, 44, 44, 44},
    {eChannelStripMIDI,         37, 44, 44, 44, 44, 44},
    {eChannelStripNone,         44, 44, 44, 44, 44, 44},
    {eChannelStripType(9),      44, 44, 44, 44, 44, 44},
    {eChannelStripType(17),     44, 44, 44, 44, 44, 44},
};
// clang-format on
}

TEST(ChannelTypePermissions, EveryColumnGuardsEachTypeWithItsPermission)
{
    for (const sCase& c : cCases)
    {
        const ChannelTypes::sPermissions& row = ChannelTypes::PermissionsOf(c.mType);
        // Both sides are compared as plain ints, and the streamed type tells which row failed.
        EXPECT_EQ(int(row.mNameAndColour), c.mNameAndColour) << "strip type " << int(c.mType);
        EXPECT_EQ(int(row.mPEQ), c.mPEQ) << "strip type " << int(c.mType);
        EXPECT_EQ(int(row.mGEQ), c.mGEQ) << "strip type " << int(c.mType);
        EXPECT_EQ(int(row.mCompressor), c.mCompressor) << "strip type " << int(c.mType);
        EXPECT_EQ(int(row.mPreamp), c.mPreamp) << "strip type " << int(c.mType);
        EXPECT_EQ(int(row.mGanging), c.mGanging) << "strip type " << int(c.mType);
    }
}
