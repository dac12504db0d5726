/*
 * Tests how cUISceneSafeManager turns mix numbers and socket locations into safe rows, joins cells
 * that show one setting as twins, and ties preamp cells to sockets and channel proxies. The row
 * lookups are static calls that return the row type and write the offset through a reference. The
 * other tests work on small trees: a fixture hands the manager to fixture models, lets the posted
 * recalculations settle, and then finds cells by column type, column offset, row type and row
 * offset. The models are built on a pointer to the manager, so the fixtures keep the manager alive
 * longer than the models.
 */
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace SafesTypes;

namespace
{
// Shared by the mix number test and the twins tree. Both ask for stereo aux number 1, and the
// number test also for mono FX send number 1; numbers count from 0, so two of each are needed.
sMixerConfigurationSettings TwinsMixer()
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mNumberOfMonoFXSends = 2;
    return mixer;
}
} // namespace

// Mix rows: the strip type gives the row and the number within it the
// offset; the right-hand member of a stereo bus and the FX sends have none,
// without a trace, and the offset is left alone.
TEST(UISceneSafeManager, MixNumbersGiveTheirRows)
{
    const sMixerConfigurationSettings mixer = TwinsMixer();
    struct sCase
    {
        eChannelStripType mType;
        int mNumber;
        int mSide; // 0 the left or mono member, 1 the right
        eMixSafeRowType mRow;
        int mOffset;
    };
    // Of these rows, only the right-hand stereo member leaves the offset at its starting 77. The
    // FX send gives NoRow as well, yet its number, 1, is still written to the offset.
    const std::vector<sCase> cases{
        {eChannelStripMonoGroup, 3, 0, eMixSafeRowType::Group, 3},
        {eChannelStripMonoAux, 9, 0, eMixSafeRowType::Aux, 9},
        {eChannelStripStereoAux, 1, 0, eMixSafeRowType::StereoAux, 1},
        {eChannelStripStereoAux, 1, 1, eMixSafeRowType::NoRow, 77},
        {eChannelStripMain, 0, 0, eMixSafeRowType::Main, 0},
        {eChannelStripMonoFXSend, 1, 0, eMixSafeRowType::NoRow, 1},
    };
    // The capture has to be in place before the first lookup, because it is checked once for all
    // the cases together.
    cTraceCapture trace;
    for (const sCase& row : cases)
    {
        // The lookup by type and number gives the left or mono member, and mSide steps to the mix
        // number after it. For stereo aux 1, side 0 gives StereoAux with offset 1, and side 1
        // gives NoRow.
        const UBYTE mix = UBYTE(mixer.GetNumberOfMixChannel(row.mType, UBYTE(row.mNumber)) + row.mSide);
        // 77 is a marker that no lookup here yields as a real offset, so finding it afterwards
        // proves that the call did not write to the reference.
        UBYTE offset = 77;
        EXPECT_EQ(cUISceneSafeManager::GetMixTypeAndOffset(mix, offset, mixer), row.mRow) << int(row.mType);
        EXPECT_EQ(offset, row.mOffset) << int(row.mType);
    }
    EXPECT_FALSE(trace.Contains("Not a valid mix type"));
}

// Every strip type's row type by number, over a configuration that holds
// each kind of bus twice (the second one asked, so the offset is 1); a mix
// number past the configured ones is of no strip type and has no row.
TEST(UISceneSafeManager, EachStripTypeGivesItsRowType)
{
    const sMixerConfigurationSettings mixer = SafesFixture::EveryBusMixer();
    const struct
    {
        eChannelStripType mType;
        // Plain numbers instead of enumerators, so that renumbering eMixSafeRowType fails here. 8
        // stands for no row: mono and stereo FX sends both give it.
        int mRow;
    } cases[] = {
        {eChannelStripMonoGroup, 1},  {eChannelStripStereoGroup, 2},  {eChannelStripMonoAux, 3},
        {eChannelStripStereoAux, 4},  {eChannelStripMonoFXSend, 8},   {eChannelStripStereoFXSend, 8},
        {eChannelStripMonoMatrix, 5}, {eChannelStripStereoMatrix, 6},
    };
    cTraceCapture trace;
    for (const auto& c : cases)
    {
        const UBYTE mix = mixer.GetNumberOfMixChannel(c.mType, 1);
        // Without a second bus of this type the lookup would return cNoMix, and the row check
        // below would say nothing about the strip type.
        ASSERT_NE(mix, sMixerConfigurationSettings::cNoMix) << int(c.mType);
        UBYTE offset = 77;
        EXPECT_EQ(int(cUISceneSafeManager::GetMixTypeAndOffset(mix, offset, mixer)), c.mRow) << int(c.mType);
        EXPECT_EQ(offset, 1) << int(c.mType);
    }
    UBYTE offset = 77;
    EXPECT_EQ(
        int(cUISceneSafeManager::GetMixTypeAndOffset(mixer.GetNumberOfMixChannel(eChannelStripMain, 0), offset, mixer)),
        7);
    // The main is asked for as number 0, so the marker 77 must have been overwritten with 0.
    EXPECT_EQ(offset, 0);
    // Two past the number of mixes lies outside the configuration, and gives the same 8 as an FX
    // send, without the invalid type trace. The offset is not checked for it.
    EXPECT_EQ(int(cUISceneSafeManager::GetMixTypeAndOffset(UBYTE(mixer.GetNumberOfMixes() + 2), offset, mixer)), 8);
    EXPECT_FALSE(trace.Contains("Not a valid mix type"));
}

// Socket rows: eight sockets a row behind the expander ports, the last row
// taking the rest; locations without preamps have no row and say so.
TEST(UISceneSafeManager, SocketLocationsGiveTheirRows)
{
    struct sCase
    {
        int mLocation, mNumber;
        int mRow, mOffset;
        bool mTraced;
    };
    // Location 1 splits by eights: 17 = 2 * 8 + 1 gives its third row, 12, at offset 1. Its last
    // row, 13, starts at socket 24 and is not split further, so 40 gives offset 40 - 24 = 16.
    // Location 4 keeps its sockets in one row, so 63 stays 63. Row 14 means no row; the offset
    // then keeps the marker 77 and a trace is expected, as for socket 8 of location 0.
    const std::vector<sCase> cases{
        {0, 3, 1, 3, false}, {0, 8, 14, 77, true}, {1, 17, 12, 1, false}, {1, 40, 13, 16, false}, {4, 63, 0, 63, false},
        {5, 9, 3, 1, false}, {6, 31, 9, 7, false}, {2, 0, 14, 77, true},  {7, 0, 14, 77, true},   {12, 0, 14, 77, true},
    };
    for (const sCase& row : cases)
    {
        // A fresh capture for each case keeps one case's trace from satisfying the next, so the
        // silent cases are checked as strictly as the traced ones.
        cTraceCapture trace;
        UBYTE offset = 77;
        EXPECT_EQ(int(cUISceneSafeManager::GetRowTypeAndOffset(row.mLocation, row.mNumber, offset)), row.mRow)
            << row.mLocation << "/" << row.mNumber;
        EXPECT_EQ(offset, row.mOffset) << row.mLocation << "/" << row.mNumber;
        EXPECT_EQ(trace.Contains("Socket type doesn't have a preamp"), row.mTraced) << row.mLocation;
    }
}

namespace
{
// Cells of the four categories the fixed twins join.
struct sTwinsTree
{
    // SetStaticTwins can only join cells that are already there, so it runs last, after all four
    // models are built and their recalculations have settled.
    sTwinsTree()
    {
        mManager.MixerConfigChanged(TwinsMixer());
        // Input rows are grouped by twelves, so input 5 is in row type 0 and input 12 in row type
        // 1. The row offset is the input's own number, not its place within the group.
        mInputs = std::make_unique<cFixtureSafesModel<eInputSafeColumnType, eInputSafeRowType>>(
            &mManager,
            std::vector<std::pair<eInputSafeColumnType, int>>{{eInputSafeColumnType::AuxOn, 0},
                                                              {eInputSafeColumnType::StereoAuxPan, 1},
                                                              {eInputSafeColumnType::DCA, 3}},
            std::vector<std::pair<eInputSafeRowType, int>>{{eInputSafeRowType(0), 5}, {eInputSafeRowType(1), 12}});
        // The input columns hold input 5 only, which leaves input 12 without a partner here.
        // AuxSend 1 on Group 0 and GroupSend 0 on Aux 1 are partners within this one model, so
        // twins need not come from two categories.
        mMixes = std::make_unique<cFixtureSafesModel<eMixSafeColumnType, eMixSafeRowType>>(
            &mManager,
            std::vector<std::pair<eMixSafeColumnType, int>>{{eMixSafeColumnType::InputOn, 5},
                                                            {eMixSafeColumnType::InputPan, 5},
                                                            {eMixSafeColumnType::AuxSend, 1},
                                                            {eMixSafeColumnType::GroupSend, 0},
                                                            {eMixSafeColumnType::MuteGroup, 2}},
            std::vector<std::pair<eMixSafeRowType, int>>{{eMixSafeRowType::Aux, 0},
                                                         {eMixSafeRowType::Aux, 1},
                                                         {eMixSafeRowType::StereoAux, 1},
                                                         {eMixSafeRowType::Group, 0},
                                                         {eMixSafeRowType::Main, 0}});
        mDCAs = std::make_unique<cFixtureSafesModel<eDCASafeColumnType, eDCASafeRowType>>(
            &mManager, std::vector<std::pair<eDCASafeColumnType, int>>{{eDCASafeColumnType::Input, 5}},
            std::vector<std::pair<eDCASafeRowType, int>>{{eDCASafeRowType::DCA, 3}});
        mMuteGroups = std::make_unique<cFixtureSafesModel<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>>(
            &mManager, std::vector<std::pair<eMuteGroupSafeColumnType, int>>{{eMuteGroupSafeColumnType::Main, 0}},
            std::vector<std::pair<eMuteGroupSafeRowType, int>>{{eMuteGroupSafeRowType::MuteGroup, 2}});
        SettleSafes();
        mManager.SetStaticTwins();
    }
    // Each category has its own column and row enumerations, so the argument types alone tell the
    // manager which category is meant.
    template<class tColumn, class tRow>
    cSceneSafeCell* Cell(tColumn column, int columnOffset, tRow row, int rowOffset)
    {
        return mManager.GetCell(column, columnOffset, row, rowOffset);
    }

    // Declared before the models: members are destroyed in reverse order, so the models go while
    // the manager they were given still exists.
    cUISceneSafeManager mManager;
    std::unique_ptr<cFixtureSafesModel<eInputSafeColumnType, eInputSafeRowType>> mInputs;
    std::unique_ptr<cFixtureSafesModel<eMixSafeColumnType, eMixSafeRowType>> mMixes;
    std::unique_ptr<cFixtureSafesModel<eDCASafeColumnType, eDCASafeRowType>> mDCAs;
    std::unique_ptr<cFixtureSafesModel<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>> mMuteGroups;
};
} // namespace

// The fixed twins: a send in the sender's row and in the bus's row, a
// membership in the member's row and in the DCA's or mute group's; a value
// set on either side reaches the other. A cell whose twin is missing stays
// alone.
TEST(UISceneSafeManager, StaticTwinsJoinCellsThatShowOneSetting)
{
    sTwinsTree tree;
    struct sPair
    {
        cSceneSafeCell* mA;
        cSceneSafeCell* mB;
        const char* mWhat;
    };
    // The two cells of a pair swap their coordinates: column DCA 3 on the row of input 5 is the
    // same setting as column Input 5 on the row of DCA 3.
    const std::vector<sPair> pairs{
        {tree.Cell(eInputSafeColumnType::AuxOn, 0, eInputSafeRowType(0), 5),
         tree.Cell(eMixSafeColumnType::InputOn, 5, eMixSafeRowType::Aux, 0), "input to mono aux"},
        {tree.Cell(eInputSafeColumnType::StereoAuxPan, 1, eInputSafeRowType(0), 5),
         tree.Cell(eMixSafeColumnType::InputPan, 5, eMixSafeRowType::StereoAux, 1), "input to stereo aux pan"},
        {tree.Cell(eMixSafeColumnType::AuxSend, 1, eMixSafeRowType::Group, 0),
         tree.Cell(eMixSafeColumnType::GroupSend, 0, eMixSafeRowType::Aux, 1), "group to aux"},
        {tree.Cell(eInputSafeColumnType::DCA, 3, eInputSafeRowType(0), 5),
         tree.Cell(eDCASafeColumnType::Input, 5, eDCASafeRowType::DCA, 3), "DCA membership"},
        {tree.Cell(eMixSafeColumnType::MuteGroup, 2, eMixSafeRowType::Main, 0),
         tree.Cell(eMuteGroupSafeColumnType::Main, 0, eMuteGroupSafeRowType::MuteGroup, 2), "main in mute group"},
    };
    for (const sPair& pair : pairs)
    {
        // Stops the test before the lines below dereference a missing cell, and names the pair
        // that lacks it.
        ASSERT_NE(pair.mA, nullptr) << pair.mWhat;
        ASSERT_NE(pair.mB, nullptr) << pair.mWhat;
        EXPECT_EQ(pair.mA->GetUniqueTwin(), pair.mB) << pair.mWhat;
        EXPECT_EQ(pair.mB->GetUniqueTwin(), pair.mA) << pair.mWhat;
        // Each direction uses its own aspect. Were GS used both ways, the value carried from mA
        // would already be on both cells, and the way back would pass without being tested.
        pair.mA->setOnGS(cSceneSafeNode::On);
        EXPECT_EQ(pair.mB->onGS(), cSceneSafeNode::On) << pair.mWhat;
        pair.mB->setOnUF(cSceneSafeNode::On);
        EXPECT_EQ(pair.mA->onUF(), cSceneSafeNode::On) << pair.mWhat;
    }
    // The cell itself exists in the input model, but its partner would be column InputOn 12, which
    // the mix model does not have.
    cSceneSafeCell* alone = tree.Cell(eInputSafeColumnType::AuxOn, 0, eInputSafeRowType(1), 12);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetUniqueTwin(), nullptr);
    // Twice over (a reconfiguration) the pairs stay as they are.
    tree.mManager.SetStaticTwins();
    EXPECT_EQ(pairs[0].mA->GetUniqueTwin(), pairs[0].mB);
}

namespace
{
class UISceneSafeManagerPreamps : public cSocketsFixture
{
protected:
    void SetUp() override
    {
        cSocketsFixture::SetUp();
        Build();
        // Two columns crossed with two rows give channels 5 and 6 a left or mono preamp cell and a
        // right one each.
        mInputs = std::make_unique<cFixtureSafesModel<eInputSafeColumnType, eInputSafeRowType>>(
            &mManager,
            std::vector<std::pair<eInputSafeColumnType, int>>{{eInputSafeColumnType::MonoLeftPreamp, 0},
                                                              {eInputSafeColumnType::RightPreamp, 0}},
            std::vector<std::pair<eInputSafeRowType, int>>{{eInputSafeRowType(0), 5}, {eInputSafeRowType(0), 6}});
        mSocketCells = std::make_unique<cFixtureSafesModel<eSocketSafeColumnType, eSocketSafeRowType>>(
            &mManager, std::vector<std::pair<eSocketSafeColumnType, int>>{{eSocketSafeColumnType::Preamp, 0}},
            std::vector<std::pair<eSocketSafeRowType, int>>{{eSocketSafeRowType::TarvexAnalogue, 3},
                                                            {eSocketSafeRowType::SurfaceAnalogue, 0}});
        SettleSafes();
    }
    // The models are released here, ahead of the base fixture's teardown and in the reverse of the
    // order they were built. The manager is a plain member and goes later, with the fixture
    // object.
    void TearDown() override
    {
        mSocketCells.reset();
        mInputs.reset();
        cSocketsFixture::TearDown();
    }
    // The row type is fixed at 0, the group of inputs 0 to 11, so a channel from 12 up would not
    // be found this way. The model holds rows for 5 and 6 only.
    cSceneSafeCell* Channel(int n, eInputSafeColumnType column = eInputSafeColumnType::MonoLeftPreamp)
    {
        return mManager.GetCell(column, 0, eInputSafeRowType(0), n);
    }

    cUISceneSafeManager mManager;
    std::unique_ptr<cFixtureSafesModel<eInputSafeColumnType, eInputSafeRowType>> mInputs;
    std::unique_ptr<cFixtureSafesModel<eSocketSafeColumnType, eSocketSafeRowType>> mSocketCells;
};
} // namespace

// A channel patched from a preamp socket twins the socket's cell and takes
// its states; two channels on one socket share it. A digital surface socket
// or no socket leaves the channel's preamp cell without twin, not existing.
TEST_F(UISceneSafeManagerPreamps, AChannelCellTwinsItsPreampSocket)
{
    cSocket* local = Input(cSocket::LOC_TARVEX_LOCAL, 3);
    ASSERT_NE(local, nullptr);
    ASSERT_TRUE(local->HasPreamp());
    cSceneSafeCell* socketCell =
        mManager.GetCell(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType::TarvexAnalogue, 3);
    ASSERT_NE(socketCell, nullptr);
    // Set before the pairing, while the channel cells are still Off. That channel 5 reads On
    // afterwards shows that the pairing copies from the socket to the channel and not the other
    // way.
    socketCell->setOnGS(cSceneSafeNode::On);

    mManager.PairPreampWithChannel(local, Channel(5));
    mManager.PairPreampWithChannel(local, Channel(6));
    EXPECT_EQ(Channel(5)->GetUniqueTwin(), socketCell);
    EXPECT_TRUE(socketCell->GetTwins().contains(Channel(6)));
    EXPECT_TRUE(Channel(5)->exists());
    EXPECT_EQ(Channel(5)->onGS(), cSceneSafeNode::On);
    // The value takes two steps: from channel 6 to the socket's cell, its unique twin, and from
    // there to channel 5 through the socket's set of twins.
    Channel(6)->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(socketCell->onRF(), cSceneSafeNode::On);
    EXPECT_EQ(Channel(5)->onRF(), cSceneSafeNode::On);

    cSocket* digital = Input(cSocket::LOC_SURFACE_LOCAL, 9);
    ASSERT_NE(digital, nullptr);
    ASSERT_TRUE(digital->IsSurfaceLocalDigitalSocket());
    // Channel 6 is still paired with the first socket here. Pairing it anew has to undo both ends:
    // its own unique twin and its entry in the old socket cell's set.
    mManager.PairPreampWithChannel(digital, Channel(6));
    EXPECT_EQ(Channel(6)->GetUniqueTwin(), nullptr);
    EXPECT_FALSE(Channel(6)->exists());
    EXPECT_FALSE(socketCell->GetTwins().contains(Channel(6)));
    mManager.PairPreampWithChannel(nullptr, Channel(5, eInputSafeColumnType::RightPreamp));
    EXPECT_FALSE(Channel(5, eInputSafeColumnType::RightPreamp)->exists());

    // The socket's cell exists while the socket has a preamp.
    mManager.UpdateSocketPreamp(local);
    EXPECT_TRUE(socketCell->exists());
}

TEST(UISceneSafeManager, ANullMixProxyIsTraced)
{
    cUISceneSafeManager manager;
    cTraceCapture trace;
    manager.UpdateMixChannelPreampTwin(nullptr);
    manager.UpdateInputChannelPreampTwin(nullptr);
    // The input call is also given null within the same capture; a count of exactly 1 shows that
    // it does not print the mix call's message.
    EXPECT_EQ(trace.CountPrinted("UpdateMixChannelPreampTwin with NULL Channel"), 1);
}

namespace
{
// The channel model's proxies over the default configuration, and the mix
// cells the pairing by proxies reaches.
class UISceneSafeManagerProxies : public cChannelModelFixture<cRouterFixture>
{
protected:
    // The configuration is set before BuildModel, and the proxies come after it because they are
    // built on the channel model's pointer and the same mixer.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mConfiguration.mMixer = sMixerConfigurationSettings::Default();
        BuildModel();
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mConfiguration.mMixer);
        // Passes a new mixer on to the proxies, so that after NewMixer they describe the new buses
        // when the test hands them to the manager.
        mAfterNewMixer = [this](const sMixerConfigurationSettings& mixer) { mProxies->NewMixerConfiguration(mixer); };
        // The proxies hold the channel model by raw pointer, so they have to be released before it
        // is.
        mBeforeModelGoes = [this] {
            mMixes.reset();
            mProxies.reset();
        };
        mManager.MixerConfigChanged(mConfiguration.mMixer);
        mMixes = std::make_unique<cFixtureSafesModel<eMixSafeColumnType, eMixSafeRowType>>(
            &mManager,
            std::vector<std::pair<eMixSafeColumnType, int>>{{eMixSafeColumnType::Pan, 0},
                                                            {eMixSafeColumnType::RightExtInPreamp, 0}},
            std::vector<std::pair<eMixSafeRowType, int>>{{eMixSafeRowType::Main, 0}, {eMixSafeRowType::Aux, 0}});
        SettleSafes();
    }
    cSceneSafeCell* Mix(eMixSafeColumnType column, eMixSafeRowType row) { return mManager.GetCell(column, 0, row, 0); }

    cUISceneSafeManager mManager;
    std::unique_ptr<cChannelProxyManager> mProxies;
    std::unique_ptr<cFixtureSafesModel<eMixSafeColumnType, eMixSafeRowType>> mMixes;
};
} // namespace

// A stereo main's pan cell exists; a mono main's does not. A mono bus has no
// right preamp: its cell loses its twin and no longer exists.
TEST_F(UISceneSafeManagerProxies, MainPansAndMonoBusPreampsFollowTheProxies)
{
    mManager.UpdateMainPans(*mProxies, mConfiguration.mMixer);
    EXPECT_TRUE(Mix(eMixSafeColumnType::Pan, eMixSafeRowType::Main)->exists());

    // A copy in which only the main's stereo flag differs, so the change in the pan cell can have
    // no other cause. The model, the manager and the pan update are all given this same copy, as
    // the pan update reads the proxies and the mixer together.
    sMixerConfigurationSettings mono = mConfiguration.mMixer;
    mono.mMainLRStereo = false;
    NewMixer(mono);
    mManager.MixerConfigChanged(mono);
    mManager.UpdateMainPans(*mProxies, mono);
    EXPECT_FALSE(Mix(eMixSafeColumnType::Pan, eMixSafeRowType::Main)->exists());

    cSceneSafeCell* right = Mix(eMixSafeColumnType::RightExtInPreamp, eMixSafeRowType::Aux);
    ASSERT_NE(right, nullptr);
    // Paired by hand so that there is a twin to lose: without it, the null check below would hold
    // even if the update did nothing. It is created as existing, so the cell's false must come
    // from the update and not from the twin.
    cSceneSafeNode twin(QStringLiteral("twin"), true);
    right->setUniqueTwin(&twin);
    const cChannelProxyList& auxes = mProxies->GetProxies(eChannelStripMonoAux);
    // Guards GetProxy(0) below against a configuration without mono auxes.
    ASSERT_GT(auxes.GetCount(), 0);
    mManager.UpdateMixChannelPreampTwin(auxes.GetProxy(0));
    EXPECT_EQ(right->GetUniqueTwin(), nullptr);
    EXPECT_FALSE(right->exists());
}
