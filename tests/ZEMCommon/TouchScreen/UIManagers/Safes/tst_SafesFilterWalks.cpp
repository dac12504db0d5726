/*
 * Checks the walks that carry safes between the tree of cells and the engine and surface filters:
 * reading cells into a filter, writing a filter into cells, and comparing the two. The first two
 * tests turn cells on, read them into filters and look for the resulting bytes in the serialised
 * messages, which ties a cell to its place in the protocol. The others work on the filters' fields
 * and cover the three aspects, cells that do not exist, paired FX return records, stereo mixes and
 * buses, and the early end of a compare. Each test builds its own tree or manager, so cell states
 * do not pass from one test to the next.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "TestSupport/cTraceCapture.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>
#include <tuple>
#include <string>
#include <functional>

using namespace SafesTypes;
using namespace SafesFixture;

namespace
{
// Short names for the three aspects. A cell holds a separate on-value for each of them, and each
// walk handles the one it is given.
constexpr auto GS = cSceneSafeNode::GlobalSafe;
constexpr auto RF = cSceneSafeNode::RecallFilter;
constexpr auto UF = cSceneSafeNode::UpdateFilter;

// Checks a message byte by byte: 1 at the listed offsets, 0 elsewhere.
void ExpectOnlyAt(const cKVNetMessage& message, int length, const std::vector<int>& ones, const char* part)
{
    // A fatal failure returns from this helper only, and the calling test goes on. It keeps the
    // loop from reading past a message that is too short.
    ASSERT_EQ(message.mLength, length) << part;
    // Offsets are gathered in ascending order and compared as a list, so callers must give theirs
    // in ascending order too.
    std::vector<int> found;
    for (int i = 0; i < length; ++i)
    {
        const UBYTE byte = message.GetDataBufferUBYTE(i);
        if (byte != 0)
            found.push_back(i);
        // The list of offsets records just that a byte is not zero, so a value such as 2 has to be
        // caught here.
        EXPECT_LE(byte, 1) << part << " byte " << i;
    }
    EXPECT_EQ(found, ones) << part;
}
} // namespace

// The cells read into the filters give the bytes of the eight messages at the
// places their records hold.
TEST(SafesFilterWalks, ReadCellsGiveTheGoldenBytes)
{
    sSafesTree tree;
    // Engine and surface cells are switched on together. Each must turn up in its own message and
    // in none of the others, so a cell that reached a wrong part would show as an extra offset
    // there.
    for (cSceneSafeCell* cell : {
             &tree.Cell(eInputSafeColumnType::MainOn, 0, eInputSafeRowType(0), 5),
             &tree.Cell(eFXUnitSafeColumnType::FXPEQ, 0, eFXUnitSafeRowType::FXUnit, 15),
             &tree.Cell(eFXSendSafeColumnType::Mute, 0, eFXSendSafeRowType::FXSend, 1),
             &tree.Cell(eFXSendSafeColumnType::Level, 0, eFXSendSafeRowType::StereoFXSend, 0),
             &tree.Cell(eFXReturnSafeColumnType::Level, 0, eFXReturnSafeRowType::FXReturn, 2),
             &tree.Cell(eFXReturnSafeColumnType::DCA, 1, eFXReturnSafeRowType::FXReturn, 2),
             &tree.Cell(eDCASafeColumnType::NameColour, 0, eDCASafeRowType::DCA, 23),
             &tree.Cell(eMuteGroupSafeColumnType::Mute, 0, eMuteGroupSafeRowType::MuteGroup, 3),
             &tree.Cell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::IOPort2, 0),
             &tree.Cell(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType(7), 1),
             &tree.Cell(eIPControllerSafeColumnType::TarvexFennix, 0, eIPControllerSafeRowType::Controller, 2),
             &tree.Cell(eDynamicsSafeColumnType::Dynamics, 0, eDynamicsSafeRowType::DynamicsUnit, 7),
             &tree.Cell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::StripAssignsMiddle, 0),
             &tree.Cell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesRightPage, 1),
             &tree.Cell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesLeftPage, 2),
             &tree.Cell(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType(12), 1),
             &tree.Cell(eIPControllerSafeColumnType::SurfaceLumbra, 0, eIPControllerSafeRowType::Controller, 4),
             &tree.Cell(eSoftKeySafeColumnType::SoftKeys, 0, eSoftKeySafeRowType::SoftKey, 25),
             &tree.Cell(eMIDISafeColumnType::NameColour, 0, eMIDISafeRowType::MIDIStrip, 3),
         })
        cell->setOnGS(cSceneSafeNode::On);

    cDedodUriSceneSafesOrRecallFilter engine;
    cSurfaceSceneSafesOrRecallFilter surface;
    // Both filters are read from the same tree; each walk picks out the cells that belong to its
    // side.
    SafesFilterWalks::ReadEngine(tree.mManager, engine, GS);
    SafesFilterWalks::ReadSurface(tree.mManager, surface, GS);

    cKVNetMessage message;
    engine.AddInputSceneSafesOrRecallFilterToKVNetMessage(message);
    // Record 5 (at 304 x 5), main on at 269.
    ExpectOnlyAt(message, 38912, {1789}, "inputs");
    cKVNetMessage mixes;
    engine.AddMixSceneSafesOrRecallFilterToKVNetMessage(mixes);
    // No mix cell was switched on, so the whole part must be zero.
    ExpectOnlyAt(mixes, 27456, {}, "mixes");
    cKVNetMessage fx;
    engine.AddFXSceneSafesOrRecallFilterToKVNetMessage(fx);
    ExpectOnlyAt(fx, 32, {31}, "FX units");
    cKVNetMessage sends;
    engine.AddFXSendSceneSafesOrRecallFilterToKVNetMessage(sends);
    // Mono FX send 1's mute (37 + 1); stereo FX send 0 is record 2 (74).
    ExpectOnlyAt(sends, 592, {38, 74}, "FX sends");
    cKVNetMessage returns;
    engine.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(returns);
    // FX return 2 owns records 4 (1176) and 5 (1470): level at 0, DCA 1 at 262.
    ExpectOnlyAt(returns, 9408, {1176, 1176 + 262, 1470, 1470 + 262}, "FX returns");
    // Records are three bytes long and the mute groups follow the 24 DCAs. Mute group 3 is
    // therefore record 24 + 3 = 27, starting at 81, and its mute byte is 81 + 1 = 82.
    cKVNetMessage dcas;
    engine.AddDCASceneSafesOrRecallFilterToKVNetMessage(dcas);
    // DCA 23's name at 69 + 2; mute group 3 in the mute byte of record 27.
    ExpectOnlyAt(dcas, 96, {71, 82}, "DCAs");
    cKVNetMessage other;
    engine.AddOtherSceneSafesOrRecallFilterToKVNetMessage(other);
    // I/O port 2; socket 9 behind ports 3/4 (110 + 9); Fennix 2 (158 + 2);
    // dynamics unit 7 (174 + 7).
    ExpectOnlyAt(other, 238, {5, 119, 160, 181}, "other");

    cKVNetMessage surfaceMessage;
    // The surface filter is written at a position inside the message, so the length is set
    // beforehand and the position starts at 0.
    surfaceMessage.SetLength(176);
    UWORD position = 0;
    ASSERT_TRUE(surface.AddSceneSafesOrRecallFilterToKVNetMessage(surfaceMessage, position));
    // Middle bay 3; soft key 25 (8 + 25); MIDI strip 3's name (35 + 6);
    // expander socket 17 (106 + 17); Lumbra 4 (138 + 4); right page 1
    // (170 + 2); left page 2 (171 + 4).
    ExpectOnlyAt(surfaceMessage, 176, {3, 33, 41, 123, 142, 172, 175}, "surface");
}

// The engine's other part and the surface filter byte by byte: every Other
// row, socket rows at their first and last sockets, each IP controller
// column, a dynamics unit, soft keys and MIDI strips, one cell at a time,
// reach their one byte of the engine's other message or of the surface's.
TEST(SafesFilterWalks, EachOtherSocketControllerAndSurfaceCellReachesItsByte)
{
    cUISceneSafeManager manager;
    manager.MixerConfigChanged(FixtureMixer());
    using OR = eOtherSafeRowType;
    // One expected pairing of a cell with a byte. The table is filled while the models are still
    // being built and is worked through once they are all there.
    struct sCell
    {
        // A function in place of a pointer, so that the cell is looked up after the models exist
        // and have settled.
        std::function<cSceneSafeCell*()> mCell;
        // Chooses the message that must hold the byte; the other one must then be all zero.
        bool mSurface;
        int mByte;
        std::string mWhat;
    };
    std::vector<sCell> cells;
    // Other rows: column 0; the soft-rotary pages by their row offset.
    std::vector<std::pair<OR, int>> otherRows;
    // Each entry holds the row, the offset in the row, whether it belongs to the surface, and the
    // byte. The soft-rotary pages take two bytes each from 170 on, with row 27 first and row 26
    // second: row 26 at page 2 gives 170 + 2 x 2 + 1 = 175.
    const std::vector<std::tuple<int, int, bool, int>> others{
        {0, 0, false, 0},   {1, 0, false, 1},   {2, 0, false, 2},   {3, 0, false, 3},   {4, 0, false, 4},
        {5, 0, false, 5},   {6, 0, false, 6},   {13, 0, false, 7},  {15, 0, false, 8},  {16, 0, false, 9},
        {17, 0, false, 10}, {18, 0, false, 11}, {19, 0, false, 12}, {20, 0, false, 13}, {7, 0, true, 0},
        {8, 0, true, 1},    {9, 0, true, 2},    {10, 0, true, 3},   {11, 0, true, 4},   {12, 0, true, 5},
        {14, 0, true, 6},   {21, 0, true, 7},   {26, 0, true, 171}, {26, 2, true, 175}, {27, 0, true, 170},
        {27, 2, true, 174}};
    for (auto [row, offset, surface, byte] : others)
    {
        // The same loop collects the rows for the fixture model below, so the model covers each
        // row that is looked up later.
        otherRows.emplace_back(OR(row), offset);
        // Structured bindings cannot be captured by plain name in C++17, hence row = row. The
        // copies also outlive this pass of the loop, while manager is captured by reference and
        // was declared before the table.
        cells.push_back({[&manager, row = row, offset = offset] {
                             return manager.GetCell(eOtherSafeColumnType::Column1, 0, OR(row), offset);
                         },
                         surface, byte, "other row " + std::to_string(row) + "/" + std::to_string(offset)});
    }
    cFixtureSafesModel<eOtherSafeColumnType, OR> other(&manager, {{eOtherSafeColumnType::Column1, 0}}, otherRows);
    // Socket rows: the Tarvex's local sockets, eight a slot behind its
    // expander ports, the surface's local ones and its expander's.
    std::vector<std::pair<eSocketSafeRowType, int>> socketRows;
    // The tuples are laid out as above. Rows 2 to 5 follow each other in steps of eight bytes from
    // 78, so row 5 at offset 7 is 78 + 3 x 8 + 7 = 109. Rows 6 to 9 do the same from 110, and the
    // surface's rows 10 to 13 from 106, which ends at 137.
    const std::vector<std::tuple<int, int, bool, int>> sockets{
        {0, 0, false, 14},  {0, 63, false, 77}, {2, 0, false, 78}, {5, 7, false, 109}, {6, 0, false, 110},
        {9, 7, false, 141}, {1, 0, true, 98},   {1, 7, true, 105}, {10, 0, true, 106}, {13, 7, true, 137}};
    for (auto [row, offset, surface, byte] : sockets)
    {
        socketRows.emplace_back(eSocketSafeRowType(row), offset);
        cells.push_back({[&manager, row = row, offset = offset] {
                             return manager.GetCell(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType(row), offset);
                         },
                         surface, byte, "socket row " + std::to_string(row) + "/" + std::to_string(offset)});
    }
    cFixtureSafesModel<eSocketSafeColumnType, eSocketSafeRowType> socketModel(
        &manager, {{eSocketSafeColumnType::Preamp, 0}}, socketRows);
    // IP controllers 0 and 15 of each column.
    const std::vector<std::tuple<int, bool, int>> controllers{
        {0, false, 142}, {1, false, 158}, {2, true, 138}, {3, true, 154}};
    for (auto [column, surface, byte] : controllers)
        for (int c : {0, 15})
            cells.push_back({[&manager, column = column, c] {
                                 return manager.GetCell(eIPControllerSafeColumnType(column), 0,
                                                        eIPControllerSafeRowType::Controller, c);
                             },
                             surface, byte + c, "controller column " + std::to_string(column)});
    cFixtureSafesModel<eIPControllerSafeColumnType, eIPControllerSafeRowType> controllerModel(
        &manager,
        {{eIPControllerSafeColumnType(0), 0},
         {eIPControllerSafeColumnType(1), 0},
         {eIPControllerSafeColumnType(2), 0},
         {eIPControllerSafeColumnType(3), 0}},
        {{eIPControllerSafeRowType::Controller, 0}, {eIPControllerSafeRowType::Controller, 15}});
    // Unit 63 lands on 174 + 63 = 237, the last byte of the 238-byte part.
    for (int k : {0, 63})
        cells.push_back({[&manager, k] {
                             return manager.GetCell(eDynamicsSafeColumnType::Dynamics, 0,
                                                    eDynamicsSafeRowType::DynamicsUnit, k);
                         },
                         false, 174 + k, "dynamics unit"});
    cFixtureSafesModel<eDynamicsSafeColumnType, eDynamicsSafeRowType> dynamics(
        &manager, {{eDynamicsSafeColumnType::Dynamics, 0}},
        {{eDynamicsSafeRowType::DynamicsUnit, 0}, {eDynamicsSafeRowType::DynamicsUnit, 63}});
    // Soft key 25 lands on 8 + 25 = 33, just ahead of the MIDI strips that start at 34.
    for (int k : {0, 25})
        cells.push_back({[&manager, k] {
                             return manager.GetCell(eSoftKeySafeColumnType::SoftKeys, 0, eSoftKeySafeRowType::SoftKey,
                                                    k);
                         },
                         true, 8 + k, "soft key"});
    cFixtureSafesModel<eSoftKeySafeColumnType, eSoftKeySafeRowType> softKeys(
        &manager, {{eSoftKeySafeColumnType::SoftKeys, 0}},
        {{eSoftKeySafeRowType::SoftKey, 0}, {eSoftKeySafeRowType::SoftKey, 25}});
    // The two columns alternate within a strip, so a strip takes two bytes. Strip 31 in column 1
    // is 34 + 62 + 1 = 97, and the surface's local sockets start at 98.
    for (int column : {0, 1})
        for (int i : {0, 31})
            cells.push_back({[&manager, column, i] {
                                 return manager.GetCell(eMIDISafeColumnType(column), 0, eMIDISafeRowType::MIDIStrip, i);
                             },
                             true, 34 + 2 * i + column, "MIDI column " + std::to_string(column)});
    cFixtureSafesModel<eMIDISafeColumnType, eMIDISafeRowType> midi(
        &manager, {{eMIDISafeColumnType(0), 0}, {eMIDISafeColumnType(1), 0}},
        {{eMIDISafeRowType::MIDIStrip, 0}, {eMIDISafeRowType::MIDIStrip, 31}});
    // Called once, after the last model is built and before the first cell is looked up.
    SettleSafes();

    for (const sCell& expected : cells)
    {
        // The helper reports just "other" or "surface", so the trace is what names the failing
        // cell.
        SCOPED_TRACE(expected.mWhat);
        cSceneSafeCell* cell = expected.mCell();
        ASSERT_NE(cell, nullptr);
        cell->setOnGS(cSceneSafeNode::On);
        // New filters on each pass, so a flag from the previous cell cannot linger in the
        // messages.
        cDedodUriSceneSafesOrRecallFilter engine;
        cSurfaceSceneSafesOrRecallFilter surface;
        SafesFilterWalks::ReadEngine(manager, engine, GS);
        SafesFilterWalks::ReadSurface(manager, surface, GS);
        cKVNetMessage otherPart;
        engine.AddOtherSceneSafesOrRecallFilterToKVNetMessage(otherPart);
        cKVNetMessage surfacePart;
        surfacePart.SetLength(176);
        UWORD position = 0;
        ASSERT_TRUE(surface.AddSceneSafesOrRecallFilterToKVNetMessage(surfacePart, position));
        // The vectors are spelled out because a braced list cannot be an operand of the
        // conditional operator.
        ExpectOnlyAt(otherPart, 238, expected.mSurface ? std::vector<int>{} : std::vector<int>{expected.mByte},
                     "other");
        ExpectOnlyAt(surfacePart, 176, expected.mSurface ? std::vector<int>{expected.mByte} : std::vector<int>{},
                     "surface");
        // Switched off again so that one cell at a time is on; otherwise its byte would show up in
        // the next pass.
        cell->setOnGS(cSceneSafeNode::Off);
    }
}

// Write, compare and read per aspect: what is written compares equal and
// reads back as it was; a toggled cell makes the compare differ; the aspects
// stay apart.
TEST(SafesFilterWalks, WriteCompareAndReadRoundTripPerAspect)
{
    for (auto aspect : {GS, RF, UF})
    {
        // A new tree for each aspect, so that the check of the other two aspects starts from cells
        // that are off.
        sSafesTree tree;
        const sMixerConfigurationSettings mixer = FixtureMixer();
        cDedodUriSceneSafesOrRecallFilter engine;
        // Input 12 is the thirteenth input and sits in row 1, since a row takes twelve. The offset
        // passed to Cell is still the input's own index, 12, and does not start again at 0 in each
        // row.
        engine.mInputs[12].mTrim = true;
        // Sends are indexed by bus, not by aux number. Mono aux 1 is column offset 1 in the tree,
        // and the configuration turns it into the bus index of the record.
        engine.mInputs[5].mSendLevel[mixer.GetBusNumberForMix(eChannelStripMonoAux, 1)] = true;
        engine.mMixes[mixer.GetNumberOfMixChannel(eChannelStripStereoAux, 1)].mMainOn = true;
        engine.mFXSends[2].mGain = true;
        // Mute groups share the array with the DCAs and start behind the 24 of them, so this is
        // mute group 3.
        engine.mDCAs[24 + 3].mMute = true;
        engine.mDynamicsProcessors.mProcessor[7] = true;
        cSurfaceSceneSafesOrRecallFilter surface;
        surface.mMIDIStrips[3].mNameColour = true;
        surface.mSoftRotaries.mSettingsPage[1] = true;

        SafesFilterWalks::WriteEngine(tree.mManager, engine, aspect);
        SafesFilterWalks::WriteSurface(tree.mManager, surface, aspect);
        EXPECT_EQ(tree.Cell(eInputSafeColumnType::Trim, 0, eInputSafeRowType(1), 12).GetOn(aspect), cSceneSafeNode::On);
        EXPECT_EQ(tree.Cell(eInputSafeColumnType::AuxSend, 1, eInputSafeRowType(0), 5).GetOn(aspect),
                  cSceneSafeNode::On);
        EXPECT_EQ(tree.Cell(eMixSafeColumnType::MainOn, 0, eMixSafeRowType::StereoAux, 1).GetOn(aspect),
                  cSceneSafeNode::On);
        EXPECT_EQ(tree.Cell(eMuteGroupSafeColumnType::Mute, 0, eMuteGroupSafeRowType::MuteGroup, 3).GetOn(aspect),
                  cSceneSafeNode::On);
        EXPECT_EQ(
            tree.Cell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesRightPage, 1).GetOn(aspect),
            cSceneSafeNode::On);
        // Input 5's trim was not set in the filter. This would catch a write that switches on a
        // whole column.
        EXPECT_EQ(tree.Cell(eInputSafeColumnType::Trim, 0, eInputSafeRowType(0), 5).GetOn(aspect), cSceneSafeNode::Off);
        for (auto other : {GS, RF, UF})
        {
            if (other != aspect)
                EXPECT_EQ(tree.Cell(eInputSafeColumnType::Trim, 0, eInputSafeRowType(1), 12).GetOn(other),
                          cSceneSafeNode::Off);
        }
        EXPECT_FALSE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, aspect));
        EXPECT_FALSE(SafesFilterWalks::SurfaceDiffers(tree.mManager, surface, aspect));

        cDedodUriSceneSafesOrRecallFilter readEngine;
        cSurfaceSceneSafesOrRecallFilter readSurface;
        SafesFilterWalks::ReadEngine(tree.mManager, readEngine, aspect);
        SafesFilterWalks::ReadSurface(tree.mManager, readSurface, aspect);
        // The filters are compared whole, so a flag that the read sets by mistake fails here as
        // surely as one it loses.
        EXPECT_TRUE(readEngine == engine);
        EXPECT_TRUE(readSurface == surface);

        // The cell goes from on to off while the filter still holds the flag, and this one
        // difference must be enough for the compare.
        tree.Cell(eDynamicsSafeColumnType::Dynamics, 0, eDynamicsSafeRowType::DynamicsUnit, 7).ToggleOn(aspect);
        EXPECT_TRUE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, aspect));
        tree.Cell(eMIDISafeColumnType::NameColour, 0, eMIDISafeRowType::MIDIStrip, 3).ToggleOn(aspect);
        EXPECT_TRUE(SafesFilterWalks::SurfaceDiffers(tree.mManager, surface, aspect));
    }
    // The process-wide results of the global safes and the recall filter.
    sSafesTree tree;
    cDedodUriSceneSafesOrRecallFilter engine;
    tree.Cell(eInputSafeColumnType::Trim, 0, eInputSafeRowType(1), 12).setOnGS(cSceneSafeNode::On);
    EXPECT_TRUE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, GS));
    // The flag is shared by the whole process, so it is checked right after the compare that sets
    // it. The recall filter has its own, which stays false because the cell was switched on for
    // the global safes alone.
    EXPECT_TRUE(GSDirtyCheck::mDirty);
    EXPECT_FALSE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, RF));
    EXPECT_FALSE(RFDirtyCheck::mDirty);
}

// A cell that does not exist is neither written nor compared; its stored
// global safe and recall filter flag survive a read, while a scene update's
// scope leaves it out.
TEST(SafesFilterWalks, ANonExistingCellKeepsStoredSafes)
{
    for (auto [aspect, kept] :
         std::vector<std::pair<cSceneSafeNode::eNodeType, bool>>{{GS, true}, {RF, true}, {UF, false}})
    {
        sSafesTree tree;
        // Row 7 is the second of the rows that start at socket 96, so its offset 1 is socket 96 +
        // 8 + 1 = 105, the record set below. In the message that is byte 14 + 105 = 119.
        cSceneSafeCell& cell = tree.Cell(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType(7), 1);
        // Must come before the write, which would otherwise switch the cell on.
        cell.setExists(false);
        cDedodUriSceneSafesOrRecallFilter engine;
        engine.mSockets[96 + 9].mSafe = true;
        SafesFilterWalks::WriteEngine(tree.mManager, engine, aspect);
        EXPECT_EQ(cell.GetOn(aspect), cSceneSafeNode::Off);
        // The cell is off and the record is on, yet this counts as equal because the cell is left
        // out of the compare.
        EXPECT_FALSE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, aspect));
        // Reads into the filter that already holds the flag, as a new filter could not show
        // whether the flag was kept or cleared.
        SafesFilterWalks::ReadEngine(tree.mManager, engine, aspect);
        EXPECT_EQ(engine.mSockets[96 + 9].mSafe, kept) << aspect;
    }
}

// An FX return's two records may disagree: the write leaves the cell with
// record 2r + 1's value, the compare looks at that record only (so a Discard
// leaves the page clean), and a read makes the pair agree.
TEST(SafesFilterWalks, AnFXReturnPairFollowsItsSecondRecord)
{
    sSafesTree tree;
    cSceneSafeCell& level = tree.Cell(eFXReturnSafeColumnType::Level, 0, eFXReturnSafeRowType::FXReturn, 2);
    cDedodUriSceneSafesOrRecallFilter engine;
    // FX return 2 owns records 4 and 5. Just the first is on, so the cell ends up off: record 5
    // has the last word.
    engine.mFXReturns[4].mGain = true;
    SafesFilterWalks::WriteEngine(tree.mManager, engine, GS);
    EXPECT_EQ(level.onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, GS));

    engine.mFXReturns[4].mGain = false;
    engine.mFXReturns[5].mGain = true;
    SafesFilterWalks::WriteEngine(tree.mManager, engine, GS);
    EXPECT_EQ(level.onGS(), cSceneSafeNode::On);
    // Both records are now off while the cell is still on, so the two flags checked below can come
    // only from the read.
    engine.mFXReturns[5].mGain = false;
    SafesFilterWalks::ReadEngine(tree.mManager, engine, GS);
    EXPECT_TRUE(engine.mFXReturns[4].mGain);
    EXPECT_TRUE(engine.mFXReturns[5].mGain);
}

// The right-hand member of a stereo aux has no row: its record keeps what it
// held. A bus-indexed cell reaches the flag of its bus in the configuration
// the manager holds.
TEST(SafesFilterWalks, MixRowsAndBusesFollowTheConfiguration)
{
    sSafesTree tree;
    const sMixerConfigurationSettings mixer = FixtureMixer();
    const int left = mixer.GetNumberOfMixChannel(eChannelStripStereoAux, 0);
    // Makes sure that left + 1 really is the right-hand half of the pair; with another mixer
    // layout the checks below would test some other channel.
    ASSERT_TRUE(mixer.IsMixChannelStereo(UBYTE(left + 1)));
    ASSERT_FALSE(mixer.IsMixChannelStereoLHS(UBYTE(left + 1)));
    cDedodUriSceneSafesOrRecallFilter engine;
    // Set on the half without a row. If the read cleared records it has no cell for, this flag
    // would be lost.
    engine.mMixes[left + 1].mGain = true;
    tree.Cell(eMixSafeColumnType::Level, 0, eMixSafeRowType::StereoAux, 0).setOnGS(cSceneSafeNode::On);
    SafesFilterWalks::ReadEngine(tree.mManager, engine, GS);
    EXPECT_TRUE(engine.mMixes[left].mGain);
    EXPECT_TRUE(engine.mMixes[left + 1].mGain);

    tree.Cell(eInputSafeColumnType::AuxOn, 0, eInputSafeRowType(0), 5).setOnGS(cSceneSafeNode::On);
    cDedodUriSceneSafesOrRecallFilter before;
    SafesFilterWalks::ReadEngine(tree.mManager, before, GS);
    sMixerConfigurationSettings fewer = mixer;
    fewer.mNumberOfMonoGroups = 2;
    // With fewer mono groups the first aux must move to another bus. If the number stayed the
    // same, the last two checks would contradict each other.
    ASSERT_NE(fewer.GetBusNumberForMix(eChannelStripMonoAux, 0), mixer.GetBusNumberForMix(eChannelStripMonoAux, 0));
    // The cell is not touched between the two reads. The new configuration alone moves its flag to
    // another bus.
    tree.mManager.MixerConfigChanged(fewer);
    // A new filter, so that a flag on the old bus could come only from this read and not be left
    // over from the one before.
    cDedodUriSceneSafesOrRecallFilter after;
    SafesFilterWalks::ReadEngine(tree.mManager, after, GS);
    EXPECT_TRUE(before.mInputs[5].mSendOn[mixer.GetBusNumberForMix(eChannelStripMonoAux, 0)]);
    EXPECT_TRUE(after.mInputs[5].mSendOn[fewer.GetBusNumberForMix(eChannelStripMonoAux, 0)]);
    EXPECT_FALSE(after.mInputs[5].mSendOn[mixer.GetBusNumberForMix(eChannelStripMonoAux, 0)]);
}

// A difference among the inputs ends the compare there: a Partial cell of a
// later category is never converted (no trace). Without it, the Partial is
// read as safe with the conversion's trace.
TEST(SafesFilterWalks, TheCompareStopsAtTheFirstDifference)
{
    sSafesTree tree;
    // Partial has no exact bool value, so converting it leaves a trace. That trace shows whether
    // the compare got as far as the dynamics.
    tree.Cell(eDynamicsSafeColumnType::Dynamics, 0, eDynamicsSafeRowType::DynamicsUnit, 7)
        .setOnGS(cSceneSafeNode::Partial);
    cDedodUriSceneSafesOrRecallFilter engine;
    // The cell is on and the filter's trim is off, which gives the compare its difference among
    // the inputs.
    tree.Cell(eInputSafeColumnType::Trim, 0, eInputSafeRowType(0), 5).setOnGS(cSceneSafeNode::On);
    {
        // The block ends this capture before the second one starts, so the two compares are judged
        // by separate traces.
        cTraceCapture trace;
        EXPECT_TRUE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, GS));
        EXPECT_FALSE(trace.Contains("Bad conversion"));
    }
    // With the trim equal on both sides the compare runs on to the dynamics. Processor 7 is set to
    // true because that is what Partial converts to, so no difference is found.
    engine.mInputs[5].mTrim = true;
    engine.mDynamicsProcessors.mProcessor[7] = true;
    cTraceCapture trace;
    EXPECT_FALSE(SafesFilterWalks::EngineDiffers(tree.mManager, engine, GS));
    EXPECT_TRUE(trace.Contains("Bad conversion from eSceneSafeOn::Partial to Bool"));
    EXPECT_TRUE(trace.Contains("UISceneSafeManager"));
}
