/*
 * Checks the constexpr strip-type table ChannelTypes::cTypes and the helpers that read it. Find is
 * tested first, since the later tests reach their rows through it. The tests then compare sampled
 * rows with expected values, the manager names with the naming rule of NameColourProtocol, and the
 * bus types with what a filled-in sMixerConfigurationSettings reports. The last test holds KindOf,
 * ByKind, IsAuxOrFXSend and IsMixStrip against one list of types and kinds, so these helpers
 * cannot drift apart unnoticed.
 */
#include "ZEMCommon/Audio/ChannelTypes.h"

#include "DedodUri/Protocol/NameColourProtocol.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

// Every strip type has exactly one row; none and the unused numbers none.
TEST(ChannelTypes, Find_HasOneRowPerStripType)
{
    std::set<int> types;
    for (const ChannelTypes::sChannelType& row : ChannelTypes::cTypes)
    {
        // The second member of insert's result is false when the number is already in the set, so
        // two rows with the same type fail here.
        EXPECT_TRUE(types.insert(row.mType).second) << row.mName;
        // The addresses are compared: Find has to return the row inside cTypes, not an equal copy
        // of it.
        EXPECT_EQ(ChannelTypes::Find(row.mType), &row) << row.mName;
    }
    // The whole set is compared, so a missing row fails as well as an extra one. 9 is a gap in the
    // numbering and must have no row.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}));
    for (int type : {0, 9, 17, -1})
        EXPECT_EQ(ChannelTypes::Find(eChannelStripType(type)), nullptr) << type;
    // This is evaluated while compiling, so the build stops if Find or the table can no longer be
    // used in a constant expression.
    static_assert(ChannelTypes::Find(eChannelStripStereoAux)->mWidth == 2, "usable in constant expressions");
}

TEST(ChannelTypes, NamesWidthsAndCounts)
{
    struct sCase
    {
        eChannelStripType mType;
        const char* mName;
        const char* mShortName;
        int mWidth;
        int mCount;
        ChannelTypes::eMixer mMixer;
    };
    // A sample of the rows with at least one for each mixer named here. Width is 1 for mono and 2
    // for stereo, and 0 for DCA and MIDI strips.
    const sCase cases[] = {
        {eChannelStripInput, "Input", "Ip", 1, 128, ChannelTypes::eInputMixer},
        {eChannelStripStereoGroup, "Stereo Group", "Grp", 2, 32, ChannelTypes::eMixMixer},
        {eChannelStripMonoAux, "Mono Aux", "Aux", 1, 64, ChannelTypes::eMixMixer},
        {eChannelStripStereoFXSend, "Stereo FX Send", "FX", 2, 16, ChannelTypes::eMixMixer},
        {eChannelStripMain, "Main", "Main", 1, 6, ChannelTypes::eMixMixer},
        {eChannelStripMonoMatrix, "Mono Matrix", "Mtx", 1, 64, ChannelTypes::eMixMixer},
        {eChannelStripFXReturn, "FX Return", "FXRet", 2, 16, ChannelTypes::eFXReturnMixer},
        {eChannelStripDCA, "DCA", "DCA", 0, 24, ChannelTypes::eDCALevelsAndMutes},
        {eChannelStripStereoIEM, "Stereo IEM", "PAFL", 2, 1, ChannelTypes::eMonitorMixer},
        {eChannelStripMIDI, "MIDI", "MIDI", 0, 32, ChannelTypes::eNoMixer},
    };
    for (const sCase& c : cases)
    {
        const ChannelTypes::sChannelType* row = ChannelTypes::Find(c.mType);
        // The assertion ends the test on a missing row, because the lines below dereference it.
        ASSERT_NE(row, nullptr) << c.mName;
        EXPECT_STREQ(row->mName, c.mName);
        EXPECT_STREQ(row->mShortName, c.mShortName) << c.mName;
        EXPECT_EQ(row->mWidth, c.mWidth) << c.mName;
        EXPECT_EQ(row->mCount, c.mCount) << c.mName;
        EXPECT_EQ(row->mMixer, c.mMixer) << c.mName;
    }
}

// A type with a manager of its own names it after the type.
TEST(ChannelTypes, NameColourManagers)
{
    for (const ChannelTypes::sChannelType& row : ChannelTypes::cTypes)
    {
        // Monitor-mix rows and the MIDI row do not follow the naming rule. They are left out of
        // the loop and pinned by literal names after it.
        const bool shared = row.mBuses == ChannelTypes::eMonitorMixes || row.mType == eChannelStripMIDI;
        if (!shared)
        {
            EXPECT_EQ(row.mNameColourManager, NameColourProtocol::ManagerName(row.mName));
        }
    }
    EXPECT_STREQ(ChannelTypes::Find(eChannelStripMonoWedge)->mNameColourManager, "Monitor Channel Name Colour Manager");
    EXPECT_EQ(ChannelTypes::Find(eChannelStripStereoIEM)->mFirstNameColourChannel, 1);
    EXPECT_STREQ(ChannelTypes::Find(eChannelStripMIDI)->mNameColourManager, "MIDI Strip Name Colour Manager");
}

// The mixer configuration lays its buses out by type: every bus's type is a
// mix-bus type of the table, its width the table's and its object type name
// the one the configuration gives.
TEST(ChannelTypes, AgreeWithTheMixerConfigurationsBuses)
{
    // The counts of groups, FX sends, auxes and matrices add up to 20. The main mix comes on top
    // of them, which is why more than 20 buses are expected at the end; that check also fails if
    // the loop skips too much.
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = 4;
    config.mNumberOfStereoGroups = 2;
    config.mNumberOfMonoFXSends = 2;
    config.mNumberOfStereoFXSends = 2;
    config.mNumberOfMonoAuxes = 4;
    config.mNumberOfStereoAuxes = 2;
    config.mMainMixMode = eMainMix51Surround;
    config.mNumberOfMonoMatrices = 2;
    config.mNumberOfStereoMatrices = 2;
    config.mNumberOfPAFLs = 1;
    ASSERT_TRUE(config.IsUsable());
    int buses = 0;
    for (UBYTE mix = 0; mix < config.GetNumberOfMixes(); ++mix)
    {
        const eChannelStripType type = config.GetChannelStripTypeFromMixNumber(mix);
        if (type == eChannelStripNone)
            continue; // PAFL
        ++buses;
        const ChannelTypes::sChannelType* row = ChannelTypes::Find(type);
        ASSERT_NE(row, nullptr) << int(mix);
        EXPECT_TRUE(ChannelTypes::IsMixBus(type)) << row->mName;
        EXPECT_EQ(ChannelTypes::IsStereo(type), config.IsMixChannelStereo(mix)) << row->mName;
        EXPECT_STREQ(row->mObjectTypeName, config.GetChannelStripTypeNameFromMixNumber(mix)) << row->mName;
    }
    EXPECT_GT(buses, 20);
    EXPECT_FALSE(ChannelTypes::IsMixBus(eChannelStripInput));
    EXPECT_FALSE(ChannelTypes::IsMixBus(eChannelStripFXReturn));
}

// The kind of each type is its name without mono or stereo; none and the
// unused numbers have no kind.
TEST(ChannelTypes, Kinds)
{
    using namespace ChannelTypes;
    const std::pair<int, eKind> cases[] = {
        {1, eInputKind},     {2, eGroupKind},     {3, eGroupKind},      {4, eAuxKind},      {5, eAuxKind},
        {6, eFXSendKind},    {7, eFXSendKind},    {8, eMainKind},       {10, eMatrixKind},  {11, eMatrixKind},
        {12, eFXReturnKind}, {13, eDCAKind},      {14, eMonitorKind},   {15, eMonitorKind}, {16, eMIDIKind},
        {0, cNumberOfKinds}, {9, cNumberOfKinds}, {17, cNumberOfKinds},
    };
    // Each entry equals its index, so ByKind must return the number of the type's kind: type 5
    // gives int(eAuxKind), while type 9 has no kind and gives the fallback -1. A kind added to the
    // enum needs an entry here, or its element is zero-initialised.
    constexpr int cByKind[cNumberOfKinds] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const auto& c : cases)
    {
        const eChannelStripType type = eChannelStripType(c.first);
        EXPECT_EQ(KindOf(type), c.second) << c.first;
        EXPECT_EQ(ByKind(type, cByKind, -1), c.second == cNumberOfKinds ? -1 : int(c.second)) << c.first;
        EXPECT_EQ(IsAuxOrFXSend(type), c.second == eAuxKind || c.second == eFXSendKind) << c.first;
        // FX sends are not mix strips, although IsAuxOrFXSend groups them with the auxes: types 6
        // and 7 must give true there and false here.
        const bool mixStrip =
            c.second == eGroupKind || c.second == eAuxKind || c.second == eMainKind || c.second == eMatrixKind;
        EXPECT_EQ(IsMixStrip(type), mixStrip) << c.first;
    }
}
