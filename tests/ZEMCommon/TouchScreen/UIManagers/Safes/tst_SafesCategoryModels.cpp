/*
 * Builds the safes categories' models over a fixture's mixer, input pairing and surface type, and
 * compares their column and row trees, header keys and cells with values worked out by hand. The
 * usual order is to set the configuration, make or rebuild a model, let the event loop settle,
 * then find headers by name and cells by type and offset. Later suites put a manager over the real
 * models to check twin cells, late building, teardown and the filters' message bytes, and repatch
 * inputs over a socket manager. A leaf's key comes from its type and offset and a group's from its
 * children, which is how a rebuild finds the same object again.
 */
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelsFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelSocketView.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

using namespace SafesTypes;
using SafesText::Child;
using SafesText::CountCells;
using SafesText::Full;
using SafesText::Leaves;
using SafesText::Names;

namespace
{
// Make builds a model at once on the configuration of that moment, so its tree can be read without
// a Rebuild. After a later change of mixer, pairing or surface the test must call Rebuild itself.
// Groups whose children changed are replaced then, so look headers up again by name instead of
// keeping pointers to them, unless the test is about that very pointer.
class SafesCategoryModelsTest : public cSafesModelsFixture
{
};

// format filled with first to last, joined by commas.
std::string Repeat(const char* format, int first, int last)
{
    // arg puts n in the place of %1, so a format may hold a whole group: "Mono Aux %1(Sends,On)"
    // from 0 to 1 gives "Mono Aux 0(Sends,On),Mono Aux 1(Sends,On)". Both ends are included, and a
    // first above last gives an empty string. The caller picks the base: buses and DCAs count from
    // 0, mute groups from 1.
    QStringList parts;
    for (int n = first; n <= last; ++n)
        parts.append(QString::fromUtf8(format).arg(n));
    return parts.join(",").toStdString();
}
} // namespace

// The default mixer (10 mono groups, 10 mono auxes, a stereo main): every
// input mono, sends to groups and auxes, the DCAs in two blocks and the
// mute groups in one; rows in eleven blocks over the 128 inputs.
TEST_F(SafesCategoryModelsTest, InputsOnTheDefaultMixer)
{
    auto& inputs = Make<cInputSafesModel>();
    const std::string auxes = Repeat("Mono Aux %1(Sends,On)", 0, 9);
    // The leaves in this text add up to the 79 used below: 10 under "Processing", 4 from "Mute" to
    // "Pan", 10 groups, 2 for each of 10 auxes, 2 for "Direct Out" and "IEM / Wedge", 24 DCAs and
    // 8 mute groups, and the name. The 19 groups are the root, "Processing", "Routing" with two
    // blocks and ten aux groups, and the membership group with its three blocks.
    const std::string expected =
        "All Columns(Processing(Preamp,Trim,Stereo Image,PreampModel,Filters,Gate,Insert Attr,PEQ,Comp,Delay),"
        "Mute,Level,Main On,Pan,Routing(Grp 1-10(" +
        Repeat("Mono Group %1", 0, 9) + "),Aux 1-10(" + auxes + ")),Direct Out,IEM / Wedge,DCA & Mute Grp(DCA 1-12(" +
        Repeat("DCA %1", 0, 11) + "),DCA 13-24(" + Repeat("DCA %1", 12, 23) + "),Mute Grp 1-8(" +
        Repeat("Mute Grp %1", 1, 8) + ")),Name & Colour)";
    EXPECT_EQ(Names(inputs.columns()), expected);

    // 79 column leaves and 19 groups; 128 rows, 11 blocks and the root.
    EXPECT_EQ(inputs.GetNodeTables().GetNumberOfColumnHeaders(), 98);
    EXPECT_EQ(inputs.GetNodeTables().GetNumberOfRowHeaders(), 140);
    // A leaf cell stands for each pair of a column leaf and a row leaf, so 79 x 128 = 10112. The
    // two counts differ where a pair makes no sense, as on the mix rows; on all-mono inputs of the
    // default mixer they are equal.
    EXPECT_EQ(CountCells(inputs).mLeaves, 79 * 128);
    EXPECT_EQ(CountCells(inputs).mExisting, 79 * 128);

    const auto* rows = static_cast<cSceneSafeHeader*>(inputs.rows());
    ASSERT_EQ(rows->GetChildHeaders().size(), 11);
    EXPECT_EQ(rows->GetChildHeaders().constFirst()->displayName(), "Inputs 1-12");
    EXPECT_EQ(rows->GetChildHeaders().constLast()->displayName(), "Inputs 121-128");
    // Row offsets run over all 128 inputs and do not start again in a block. The last block has
    // row type 10 and begins at offset 120, so its first key is 10 x 128 + 120 + 1 = 1401. It
    // holds eight rows, since ten blocks of 12 cover the first 120.
    const cSceneSafeHeader* row120 = rows->GetChildHeaders().constLast()->GetChildHeaders().constFirst();
    EXPECT_EQ(row120->GetHeaderKey(), SceneSafeKeys::HashHeaderData(10, 120));
    EXPECT_EQ(row120->objectName(), "Input 120");
    // The scene-safe manager finds a cell as the walks address it.
    EXPECT_NE(mManager.GetCell(eInputSafeColumnType::AuxSend, 9, eInputSafeRowType::Inputs121To128, 127), nullptr);
    // Offsets count from 0 even where the shown number counts from 1: offset 7 here is the column
    // "Mute Grp 8".
    EXPECT_NE(mManager.GetCell(eInputSafeColumnType::MuteGroup, 7, eInputSafeRowType::Inputs1To12, 0), nullptr);
}

// Each column leaf of the input, mix, FX return and FX send models, over a
// mixer with every kind of bus (stereo ones too: the mixes' preamps are
// "Left" and "Right"), bears the name its column type gives (a channel's
// own name where the type names a channel: not checked), and
// every type of the table is there. The type is read off the leaf's key,
// type x 128 + offset + 1.
TEST_F(SafesCategoryModelsTest, EachColumnTypeBearsItsName)
{
    // The mixer must be set before the models are made in the table below, because Make builds
    // each on the configuration it finds.
    Mixer(SafesFixture::EveryBusMixer());
    struct sModel
    {
        cSafesModel* mModel;
        std::map<int, const char*> mNames; // null: a channel's name
    };
    // A named null pointer, so that the tables below can mark a type whose leaves bear a channel's
    // own name; the loop skips the name check for those but still counts the type as seen.
    const char* channel = nullptr;
    const std::vector<sModel> models{
        {&Make<cInputSafesModel>(),
         {{0, "Preamp"},        {2, "Trim"},   {3, "Stereo Image"}, {4, "PreampModel"}, {5, "Filters"},
          {6, "Insert Attr"},   {7, "PEQ"},    {8, "Gate"},         {9, "Comp"},        {10, "Level"},
          {11, "Mute"},         {12, "Pan"},   {13, channel},       {14, channel},      {15, "On"},
          {16, "Sends"},        {17, "On"},    {18, "Sends"},       {19, "Pan"},        {20, "On"},
          {21, "Sends"},        {22, "On"},    {23, "Sends"},       {24, "Pan"},        {25, "Main On"},
          {26, "IEM / Wedge"},  {27, channel}, {28, "Mute Grp"},    {29, "Delay"},      {30, "Direct Out"},
          {31, "Name & Colour"}}},
        {&Make<cMixSafesModel>(), {{0, "Left"},         {1, "Right"},     {2, "Ext In Trim"}, {3, "Insert Attr"},
                                   {4, "PEQ"},          {5, "Comp"},      {6, "GEQ"},         {7, "Level"},
                                   {8, "Mute"},         {9, "Pan"},       {10, "On"},         {11, "Sends"},
                                   {12, "Pan"},         {13, "On"},       {14, "Sends"},      {15, "Pan"},
                                   {16, "On"},          {17, "Sends"},    {18, "Pan"},        {19, "On"},
                                   {20, "Sends"},       {21, "Pan"},      {22, "On"},         {23, "Sends"},
                                   {24, "Pan"},         {25, "On"},       {26, "Sends"},      {27, "Pan"},
                                   {28, "On"},          {29, "Sends"},    {30, "On"},         {31, "Sends"},
                                   {32, "Pan"},         {33, "On"},       {34, "Sends"},      {35, "On"},
                                   {36, "Sends"},       {37, "Pan"},      {38, "Main On"},    {39, "IEM / Wedge"},
                                   {40, channel},       {41, "Mute Grp"}, {42, "Delay"},      {43, "Name & Colour"},
                                   {44, "Source Point"}}},
        {&Make<cFXReturnSafesModel>(),
         {{0, "Level"},        {1, "Mute"},   {2, "Pan"},       {3, channel},         {4, channel}, {5, "On"},
          {6, "Sends"},        {7, "Pan"},    {8, "On"},        {9, "Sends"},         {10, "Pan"},  {11, "On"},
          {12, "Sends"},       {13, "Pan"},   {14, "On"},       {15, "Sends"},        {16, "Pan"},  {17, "Main On"},
          {18, "IEM / Wedge"}, {19, channel}, {20, "Mute Grp"}, {21, "Name & Colour"}}},
        {&Make<cFXSendSafesModel>(),
         {{0, "Level"},
          {1, "Mute"},
          {2, "On"},
          {3, "Sends"},
          {4, "Pan"},
          {5, "On"},
          {6, "Sends"},
          {7, "Pan"},
          {8, "On"},
          {9, "Sends"},
          {10, "Pan"},
          {11, "On"},
          {12, "Sends"},
          {13, "Pan"},
          {14, "IEM / Wedge"},
          {15, channel},
          {16, "Mute Grp"},
          {17, "Name & Colour"},
          {18, "Source Point"}}},
    };
    // The check runs both ways. A leaf whose type is missing from the table fails at the lookup,
    // and a table entry that no leaf has fails in the loop after it, so neither side can gain or
    // lose a type unnoticed.
    for (const sModel& model : models)
    {
        SCOPED_TRACE(model.mModel->name().toStdString());
        std::set<int> seen;
        for (const cSceneSafeHeader* leaf : Leaves(model.mModel->columns()))
        {
            // The 1 has to come off before the division. Type 2 with offset 127 has the key 2 x
            // 128 + 127 + 1 = 384; 383 / 128 gives 2, while 384 / 128 would give 3, the next type.
            const int type = int((leaf->GetHeaderKey() - 1) / 128);
            seen.insert(type);
            const auto name = model.mNames.find(type);
            // ASSERT rather than EXPECT, because the iterator is dereferenced on the next line and
            // must not be the end.
            ASSERT_NE(name, model.mNames.end()) << "type " << type << " " << leaf->displayName().toStdString();
            if (name->second == nullptr)
                continue;
            // The mute groups are numbered after the name.
            if (std::string(name->second) == "Mute Grp")
                EXPECT_TRUE(leaf->displayName().startsWith(QStringLiteral("Mute Grp "))) << type;
            else
                EXPECT_EQ(leaf->displayName(), QLatin1String(name->second)) << "type " << type;
        }
        for (const auto& entry : model.mNames)
            EXPECT_TRUE(seen.count(entry.first)) << "no column of type " << entry.first;
    }
}

// One stereo input anywhere: "Preamp" becomes a group over "Left" and
// "Right", the type-0 leaf renamed, not replaced; the pair's right input
// loses its row and the block's range still counts it.
TEST_F(SafesCategoryModelsTest, InputsFollowTheStereoPairing)
{
    auto& inputs = Make<cInputSafesModel>();
    auto* processing = Child(inputs.columns(), "Processing");
    // The leaf's address is kept on purpose: the checks after the rebuilds compare it with what
    // then stands in its place. "Processing" itself is looked up afresh each time, since a changed
    // child gives a changed group.
    cSceneSafeHeader* preamp = processing->GetChildHeaders().constFirst();
    EXPECT_EQ(preamp->GetHeaderKey(), SceneSafeKeys::HashHeaderData(0, 0));

    // Pair 20 is inputs 40 and 41. Input 41 is the right one and loses its row, which lies in the
    // fourth block, rows 36 to 47, shown as "Inputs 37-48"; 12 - 1 leaves the 11 rows checked
    // below.
    PairInputs({20});
    Rebuild(inputs);
    processing = Child(inputs.columns(), "Processing");
    EXPECT_EQ(Names(processing->GetChildHeaders().constFirst()), "Preamp(Left,Right)");
    EXPECT_EQ(processing->GetChildHeaders().constFirst()->GetChildHeaders().constFirst(), preamp);
    // The node name is fixed when the header is made and names both roles, while the display name
    // changes between "Preamp" and "Left".
    EXPECT_EQ(preamp->objectName(), "Mono/Left Preamp");
    const cSceneSafeHeader* block = static_cast<cSceneSafeHeader*>(inputs.rows())->GetChildHeaders().at(3);
    EXPECT_EQ(block->displayName(), "Inputs 37-48");
    EXPECT_EQ(block->GetChildHeaders().size(), 11);

    UnpairAllInputs();
    Rebuild(inputs);
    // Back to mono, the group over "Left" and "Right" is gone and the very first leaf stands
    // directly under "Processing" again, under its old display name.
    EXPECT_EQ(Child(inputs.columns(), "Processing")->GetChildHeaders().constFirst(), preamp);
    EXPECT_EQ(preamp->displayName(), "Preamp");
}

// Without buses or mains: no "Main On", no "Routing".
TEST_F(SafesCategoryModelsTest, InputsAndFXReturnsWithoutBuses)
{
    Mixer(NoBuses());
    auto& inputs = Make<cInputSafesModel>();
    auto& returns = Make<cFXReturnSafesModel>();
    // Joins the names of the root's direct children only, so the check is about which top-level
    // columns there are and in what order, not about what hangs below them.
    const auto top = [](const cSafesModel& model) {
        QStringList names;
        for (const cSceneSafeHeader* child : static_cast<cSceneSafeHeader*>(model.columns())->GetChildHeaders())
            names.append(child->displayName());
        return names.join(",");
    };
    EXPECT_EQ(top(inputs), "Processing,Mute,Level,Pan,Direct Out,IEM / Wedge,DCA & Mute Grp,Name & Colour");
    EXPECT_EQ(top(returns), "Mute,Level,Pan,IEM / Wedge,DCAs & Mute Grps,Name & Colour");

    // A single mono aux: its channel group stands directly under "Routing".
    sMixerConfigurationSettings oneAux = NoBuses();
    // With one channel there is no block level: the aux's group hangs straight from "Routing". The
    // same aux has two columns on an input and three on an FX return, which has a pan column for
    // mono auxes too.
    oneAux.mNumberOfMonoAuxes = 1;
    Mixer(oneAux);
    Rebuild(inputs);
    Rebuild(returns);
    EXPECT_EQ(Names(Child(inputs.columns(), "Routing")), "Routing(Mono Aux 0(Sends,On))");
    EXPECT_EQ(Names(Child(returns.columns(), "Routing")), "Routing(Mono Aux 0(Sends,On,Pan))");
}

// FX returns on the default mixer: the root's order, the memberships and
// sixteen rows in two blocks; every cell exists.
TEST_F(SafesCategoryModelsTest, FXReturnsOnTheDefaultMixer)
{
    auto& returns = Make<cFXReturnSafesModel>();
    const std::string expected =
        "All Columns(Mute,Level,Main On,Pan,Routing(Grp 1-10(" + Repeat("Mono Group %1", 0, 9) + "),Aux 1-10(" +
        Repeat("Mono Aux %1(Sends,On,Pan)", 0, 9) + ")),IEM / Wedge,DCAs & Mute Grps(DCAs 1-12(" +
        Repeat("DCA %1", 0, 11) + "),DCAs 13-24(" + Repeat("DCA %1", 12, 23) + "),Mute Grp 1-8(" +
        Repeat("Mute Grp %1", 1, 8) + ")),Name & Colour)";
    EXPECT_EQ(Names(returns.columns()), expected);
    EXPECT_EQ(Names(returns.rows()), "All Rows(FXRet 1-12(" + Repeat("FX Return %1", 0, 11) + "),FXRet 13-16(" +
                                         Repeat("FX Return %1", 12, 15) + "))");
    // Counted in the root's order: "Mute" to "Pan" are 4, the groups 10, the auxes 3 x 10 = 30,
    // "IEM / Wedge" 1, the memberships 24 + 8 = 32 and the name 1, which makes 78 columns over 16
    // rows.
    const int columns = Leaves(returns.columns()).size();
    EXPECT_EQ(columns, 4 + 10 + 30 + 1 + 32 + 1);
    EXPECT_EQ(CountCells(returns).mLeaves, columns * 16);
    EXPECT_EQ(CountCells(returns).mExisting, columns * 16);
    // The FX return's own pan and its send pans share a name, not a key.
    const cSceneSafeHeader* sendPan =
        Child(Child(Child(returns.columns(), "Routing"), "Aux 1-10"), "Mono Aux 2")->GetChildHeaders().at(2);
    // The send pan is type 7 with offset 2, key 7 x 128 + 2 + 1 = 899; the FX return's own pan is
    // type 2 with offset 0, key 257. A lookup by the name "Pan" alone could not tell them apart,
    // so the path through "Routing" matters.
    EXPECT_EQ(sendPan->GetHeaderKey(), SceneSafeKeys::HashHeaderData(int(eFXReturnSafeColumnType::AuxPan), 2));
    EXPECT_NE(sendPan->GetHeaderKey(), Child(returns.columns(), "Pan")->GetHeaderKey());
}

// Mono mixes only, no main: one "Ext In Preamp" leaf and no "Main On"; a
// stereo aux turns the leaf into "Left" under a group of that name.
TEST_F(SafesCategoryModelsTest, MixesFollowTheirBuses)
{
    // Start from a mixer without buses and add a few mono ones, so that no stereo bus and no main
    // can bring in a right preamp or "Main On".
    sMixerConfigurationSettings mono = NoBuses();
    mono.mNumberOfMonoGroups = 2;
    mono.mNumberOfMonoAuxes = 2;
    mono.mNumberOfMonoMatrices = 1;
    Mixer(mono);
    auto& mixes = Make<cMixSafesModel>();
    EXPECT_EQ(Names(mixes.columns(), 1),
              "All Columns(Processing,Mute,Level,Pan,Routing,Source Point,IEM / Wedge,DCAs & Mute Grps,Name & Colour)");
    EXPECT_EQ(Names(Child(mixes.columns(), "Processing")),
              "Processing(Ext In Preamp,Ext In Trim,Insert Attr,PEQ,GEQ,Comp,Delay)");
    // Two channels of a kind are enough for a block, "Grp 1-2", while the single matrix stands
    // under "Routing" by itself. Inputs and FX returns are there whatever the buses are.
    EXPECT_EQ(Names(Child(mixes.columns(), "Routing"), 1),
              "Routing(Inputs,FXRet 1-12,FXRet 13-16,Grp 1-2,Aux 1-2,Mono Matrix 0)");
    EXPECT_EQ(Names(Child(Child(mixes.columns(), "Routing"), "Grp 1-2")),
              "Grp 1-2(Mono Group 0(Sends,On,Pan),Mono Group 1(Sends,On,Pan))");
    EXPECT_EQ(Names(Child(Child(mixes.columns(), "Routing"), "Mono Matrix 0")), "Mono Matrix 0(Sends,On)");
    EXPECT_EQ(Names(mixes.rows()),
              "All Rows(Grp 1-2(Mono Group 0,Mono Group 1),Aux 1-2(Mono Aux 0,Mono Aux 1),Mono Matrix 0)");
    // Kept to show below that the stereo aux makes the same leaf the "Left" of a new group. Its
    // node name covers both roles from the start.
    cSceneSafeHeader* preamp = Child(Child(mixes.columns(), "Processing"), "Ext In Preamp");
    EXPECT_EQ(preamp->objectName(), "Left/Mono Ext In Preamp");

    // A single stereo aux is enough to split the preamp for the whole category, because columns
    // are shared by all rows. The rows it does not concern keep the "Right" column but have no
    // existing cell there.
    sMixerConfigurationSettings stereo = mono;
    stereo.mNumberOfStereoAuxes = 1;
    Mixer(stereo);
    Rebuild(mixes);
    EXPECT_EQ(Names(Child(Child(mixes.columns(), "Processing"), "Ext In Preamp")), "Ext In Preamp(Left,Right)");
    EXPECT_EQ(Child(Child(Child(mixes.columns(), "Processing"), "Ext In Preamp"), "Left"), preamp);
    // A mono aux's send pan exists on a stereo matrix's row only; a stereo
    // aux's on groups and stereo matrices.
    EXPECT_EQ(Names(mixes.rows(), 1), "All Rows(Grp 1-2,Aux 1-2,Stereo Aux 0,Mono Matrix 0)");
}

TEST_F(SafesCategoryModelsTest, WithoutMixesOneRowOfNoCells)
{
    Mixer(NoBuses());
    auto& mixes = Make<cMixSafesModel>();
    EXPECT_EQ(Names(mixes.rows()), "All Rows(No Mixes)");
    // With no mixes the row tree still has one leaf, type 0 and offset 0, key 1. The columns are
    // built as usual, so leaf cells are made for that row, but not one of them exists; that is why
    // the first count is above 0 and the second is 0.
    const auto* row = static_cast<cSceneSafeHeader*>(mixes.rows())->GetChildHeaders().constFirst();
    EXPECT_EQ(row->GetHeaderKey(), SceneSafeKeys::HashHeaderData(0, 0));
    EXPECT_GT(CountCells(mixes).mLeaves, 0);
    EXPECT_EQ(CountCells(mixes).mExisting, 0);
}

// Which mix cells exist, by column and row type; a column type beyond the
// last is reported, except on "No Mixes".
TEST(MixSafesExistence, ByColumnAndRowType)
{
    using C = eMixSafeColumnType;
    using R = eMixSafeRowType;
    struct sCase
    {
        C mColumn;
        R mRow;
        bool mExists;
    };
    // A sample of the rules. A group can send on to a matrix but not to another group, so GroupOn
    // exists on Matrix and not on Group. A pan needs a stereo target, as InputPan on StereoAux and
    // not on Aux, except that StereoAuxPan also exists on the row of a mono group.
    const sCase cases[] = {
        {C::RightExtInPreamp, R::Group, false},
        {C::RightExtInPreamp, R::Main, true},
        {C::Pan, R::Aux, false},
        {C::Pan, R::Main, true},
        {C::InputOn, R::Group, true},
        {C::InputSend, R::Group, false},
        {C::InputPan, R::StereoAux, true},
        {C::InputPan, R::Aux, false},
        {C::GroupOn, R::Matrix, true},
        {C::GroupOn, R::Group, false},
        {C::AuxPan, R::StereoMatrix, true},
        {C::AuxPan, R::StereoAux, false},
        {C::StereoAuxPan, R::Group, true},
        {C::StereoAuxPan, R::StereoGroup, true},
        {C::StereoAuxPan, R::StereoMatrix, true},
        {C::StereoAuxPan, R::Matrix, false},
        {C::FXOn, R::StereoGroup, true},
        {C::FXOn, R::Aux, false},
        {C::MatrixSend, R::Main, true},
        {C::MatrixSend, R::Matrix, false},
        {C::MainOn, R::Aux, false},
        {C::SourcePoint, R::StereoAux, true},
        {C::SourcePoint, R::Main, false},
        {C::NameColour, R::NoMixes, false},
        {C::Level, R::NoRow, false},
    };
    for (const sCase& test : cases)
    {
        EXPECT_EQ(cMixSafesModel::StaticExists(test.mColumn, test.mRow), test.mExists)
            << int(test.mColumn) << " on " << int(test.mRow);
    }
    // The mix column types run from 0 to 44, so 45 is the first number beyond them. The "No Mixes"
    // call and its check must come first: once the call on a group has been traced, the text stays
    // in the capture and the negative check could no longer pass.
    cTraceCapture trace;
    EXPECT_FALSE(cMixSafesModel::StaticExists(C(45), R::NoMixes));
    EXPECT_FALSE(trace.Contains("Invalid eMixSafeColumnType"));
    EXPECT_FALSE(cMixSafesModel::StaticExists(C(45), R::Group));
    EXPECT_TRUE(trace.Contains("ERROR: Invalid eMixSafeColumnType\t(")) << trace.Printed();
    EXPECT_TRUE(trace.Contains("MixSafesModel.cpp:"));
}

// FX send cells: none on "No FX Sends", no send pans on a mono FX send.
TEST(FXSendSafesExistence, ByColumnAndRowType)
{
    using C = eFXSendSafeColumnType;
    using R = eFXSendSafeRowType;
    // Runs over all 19 column types, so a newly added type is tested as well; if it is a pan it
    // must also join the list below, or the mono row's check fails for it.
    for (int column = 0; column < cSafeTypes<C>::GetNumberOfTypes(); ++column)
    {
        const bool pan = column == int(C::InputPan) || column == int(C::FXReturnPan) || column == int(C::GroupPan) ||
                         column == int(C::StereoGroupPan);
        EXPECT_FALSE(cFXSendSafesModel::StaticExists(C(column), R::NoFXSends)) << column;
        EXPECT_EQ(cFXSendSafesModel::StaticExists(C(column), R::FXSend), !pan) << column;
        EXPECT_TRUE(cFXSendSafesModel::StaticExists(C(column), R::StereoFXSend)) << column;
    }
}

// Members: a level per kind of channel only over two or more columns, a
// block only over two or more channels of a strip type.
TEST_F(SafesCategoryModelsTest, DCAsAndTheirMembers)
{
    // The default mixer shows both sides of the rule: inputs and FX returns get a level with
    // blocks of 12 under it, the ten mono groups and ten mono auxes get one block each straight
    // under "Members", and the one main is a bare leaf.
    auto& dcas = Make<cDCASafesModel>();
    EXPECT_EQ(Names(dcas.columns(), 1), "All Columns(Members,Level,Mute,Name & Colour)");
    EXPECT_EQ(Names(Child(dcas.columns(), "Members"), 2),
              "Members(Input(Input 1-12,Input 13-24,Input 25-36,Input 37-48,Input 49-60,Input 61-72,Input 73-84,"
              "Input 85-96,Input 97-108,Input 109-120,Input 121-128),FX Return(FX Ret 1-12,FX Ret 13-16),Grp 1-10(" +
                  Repeat("Mono Group %1", 0, 9) + "),Aux 1-10(" + Repeat("Mono Aux %1", 0, 9) + "),Main 0)");
    EXPECT_EQ(Names(dcas.rows(), 1), "All Rows(DCAs 1-12,DCAs 13-24)");
    EXPECT_EQ(CountCells(dcas).mLeaves, CountCells(dcas).mExisting);
    // The members are 128 inputs, 16 FX returns, 10 groups, 10 auxes and 1 main; the 3 are
    // "Level", "Mute" and "Name & Colour". That makes 168 columns on 24 DCA rows, 4032 cells, and
    // all of them exist.
    EXPECT_EQ(CountCells(dcas).mLeaves, (128 + 16 + 10 + 10 + 1 + 3) * 24);

    // One mono and one stereo aux are two columns of a kind but one of each strip type: the level
    // "Aux" appears, yet no block under it. The single group and the single matrix get neither and
    // stand as leaves under "Members".
    sMixerConfigurationSettings few = NoBuses();
    few.mNumberOfMonoGroups = 1;
    few.mNumberOfMonoAuxes = 1;
    few.mNumberOfStereoAuxes = 1;
    few.mNumberOfMonoMatrices = 1;
    Mixer(few);
    Rebuild(dcas);
    EXPECT_EQ(Names(Child(dcas.columns(), "Members"), 1), "Members(Input,FX Return,Mono Group 0,Aux,Mono Matrix 0)");
    EXPECT_EQ(Names(Child(Child(dcas.columns(), "Members"), "Aux")), "Aux(Mono Aux 0,Stereo Aux 0)");

    Mixer(NoBuses());
    Rebuild(dcas);
    EXPECT_EQ(Names(Child(dcas.columns(), "Members"), 1), "Members(Input,FX Return)");
}

// Eight rows in every configuration; "Members" and "Mute"; the rows, their
// root and "Mute" stay the same objects over a reconfiguration.
TEST_F(SafesCategoryModelsTest, MuteGroupsAndTheirMembers)
{
    // The DCA model is made next to this one only for comparing the members' headers: both models
    // use the same types and offsets for them, but each has its own node tables.
    auto& groups = Make<cMuteGroupSafesModel>();
    auto& dcas = Make<cDCASafesModel>();
    EXPECT_EQ(Names(groups.rows()), "All Rows(" + Repeat("Mute Group %1", 1, 8) + ")");
    EXPECT_EQ(Names(groups.columns(), 1), "All Columns(Members,Mute)");
    // The member count is taken from the tree rather than written down. The 1 added to it is the
    // "Mute" column, so the two checks say that no row lacks a cell and that no cell is missing on
    // any of the eight rows.
    const int members = Leaves(Child(groups.columns(), "Members")).size();
    EXPECT_EQ(CountCells(groups).mLeaves, (members + 1) * 8);
    EXPECT_EQ(CountCells(groups).mExisting, (members + 1) * 8);
    const cSceneSafeHeader* mute = Child(groups.columns(), "Mute");
    // Type 11 with offset 0, key 11 x 128 + 0 + 1 = 1409: it follows the member types 0 to 10.
    EXPECT_EQ(mute->GetHeaderKey(), SceneSafeKeys::HashHeaderData(11, 0));
    const QList<cSceneSafeHeader*> rows = static_cast<cSceneSafeHeader*>(groups.rows())->GetChildHeaders();
    cSceneSafeNode* root = groups.rows();

    // Same keys as the DCAs' members, other nodes.
    const cSceneSafeHeader* first = Leaves(Child(groups.columns(), "Members")).constFirst();
    const cSceneSafeHeader* dcaFirst = Leaves(Child(dcas.columns(), "Members")).constFirst();
    EXPECT_EQ(first->GetHeaderKey(), dcaFirst->GetHeaderKey());
    EXPECT_NE(first, dcaFirst);

    Mixer(NoBuses());
    // Dropping all buses takes most member columns away and so gives a new column root, but it
    // concerns no row. The list taken before must therefore compare equal pointer by pointer, not
    // merely by name.
    Rebuild(groups);
    EXPECT_EQ(groups.rows(), root);
    EXPECT_EQ(static_cast<cSceneSafeHeader*>(groups.rows())->GetChildHeaders(), rows);
    EXPECT_EQ(Child(groups.columns(), "Mute"), mute);
}

// FX sends: the placeholder row only without FX sends; a mono FX send's row
// has no send pans.
TEST_F(SafesCategoryModelsTest, FXSendsAndTheirRows)
{
    // The default mixer has no FX sends, so this begins with the placeholder row, which has no
    // existing cell although the columns are built in full.
    auto& sends = Make<cFXSendSafesModel>();
    EXPECT_EQ(Names(sends.rows()), "All Rows(No FX Sends)");
    EXPECT_EQ(CountCells(sends).mExisting, 0);
    EXPECT_EQ(Names(sends.columns(), 1),
              "All Columns(Level,Mute,Routing,Source Point,IEM / Wedge,DCAs & Mute Grps,Name & Colour)");
    EXPECT_EQ(Names(Child(sends.columns(), "Routing"), 1),
              "Routing(Inputs 1-12,Inputs 13-24,Inputs 25-36,Inputs 37-48,Inputs 49-60,Inputs 61-72,Inputs 73-84,"
              "Inputs 85-96,Inputs 97-108,Inputs 109-120,Inputs 121-128,FXRet 1-12,FXRet 13-16,Groups 1-10)");
    // Only the first 31 characters are compared, enough to read the first two inputs and see that
    // a third follows: 12 for the block's name and bracket, 8 for each of two inputs, and 3 more.
    EXPECT_EQ(Names(Child(Child(sends.columns(), "Routing"), "Inputs 1-12"), 1).substr(0, 31),
              "Inputs 1-12(Input 0,Input 1,Inp");

    sMixerConfigurationSettings one = NoBuses();
    one.mNumberOfMonoFXSends = 1;
    Mixer(one);
    Rebuild(sends);
    EXPECT_EQ(Names(sends.rows()), "All Rows(Mono FX 0)");
    // Every column leaf but the four kinds of send pan exists on its row.
    const int columns = Leaves(sends.columns()).size();
    // One pan column for each of the 128 inputs and 16 FX returns. The two kinds of group pan have
    // no columns here, because this mixer has no groups.
    const int pans = 128 + 16;
    EXPECT_EQ(CountCells(sends).mLeaves, columns);
    EXPECT_EQ(CountCells(sends).mExisting, columns - pans);

    sMixerConfigurationSettings many = NoBuses();
    // Fourteen mono FX sends fill one block of 12 and one of 2; the stereo one is a strip type of
    // its own and, being alone, a bare row. Pair 0 joins inputs 0 and 1 and takes the columns of
    // input 1 away.
    many.mNumberOfMonoFXSends = 14;
    many.mNumberOfStereoFXSends = 1;
    Mixer(many);
    PairInputs({0});
    Rebuild(sends);
    EXPECT_EQ(Names(sends.rows(), 1), "All Rows(FXSends 1-12,FXSends 13-14,Stereo FX 0)");
    // The right half of a stereo input has no group.
    EXPECT_EQ(Names(Child(Child(sends.columns(), "Routing"), "Inputs 1-12"), 1).substr(0, 31),
              "Inputs 1-12(Input 0,Input 2,Inp");
    const int stereoColumns = Leaves(sends.columns()).size();
    // With input 1 gone there are 127 + 16 = 143 pan columns. Each of the 14 mono rows lacks a
    // cell for those, and the stereo row has a cell in every column, hence the last summand
    // without a deduction.
    EXPECT_EQ(CountCells(sends).mExisting, 14 * (stereoColumns - (127 + 16)) + stereoColumns);
}

// Preamps: never shown; 168 socket rows under slots and locations, in the
// rows the socket mapping gives every socket that has a preamp row.
TEST_F(SafesCategoryModelsTest, PreampRowsAgreeWithTheSocketMapping)
{
    auto& preamps = Make<cSocketSafesModel>();
    EXPECT_FALSE(preamps.shouldShow());
    // The rows are 168 sockets, 5 locations, 3 x 4 = 12 slots and the root: 186. The two columns
    // are the one leaf and its root.
    EXPECT_EQ(preamps.GetNodeTables().GetNumberOfRowHeaders(), 186);
    EXPECT_EQ(preamps.GetNodeTables().GetNumberOfColumnHeaders(), 2);
    EXPECT_EQ(Names(preamps.rows(), 2),
              "All Rows(Tarvex Analogue(" + Repeat("Input Socket %1", 1, 64) + "),Surface Analogue(" +
                  Repeat("Input Socket %1", 1, 8) +
                  "),Tarvex Exo1/2(Slot 1,Slot 2,Slot 3,Slot 4),Tarvex Exo3/4(Slot 1,Slot 2,Slot 3,Slot 4),"
                  "Surface Exo5/6(Slot 1,Slot 2,Slot 3,Slot 4))");
    EXPECT_EQ(Names(Child(Child(preamps.rows(), "Tarvex Exo3/4"), "Slot 3")),
              "Slot 3(" + Repeat("Socket %1", 17, 24) + ")");
    // Two leaves of other types may read alike; the slot groups of the
    // three ports are three headers each.
    EXPECT_NE(Child(Child(preamps.rows(), "Tarvex Exo1/2"), "Slot 1"),
              Child(Child(preamps.rows(), "Surface Exo5/6"), "Slot 1"));

    struct sLocation
    {
        int mLocation;
        int mSockets;
    };
    // Counts the sockets that were really looked up: 64 + 8 + 3 x 32 = 168. Together with the
    // count of leaf cells at the end it shows that the mapping and the tree cover equally many
    // sockets.
    int mapped = 0;
    for (const sLocation location :
         {sLocation{cSocket::LOC_TARVEX_LOCAL, 64}, sLocation{cSocket::LOC_SURFACE_LOCAL, 8},
          sLocation{cSocket::LOC_TARVEX_DRAVEX_12, 32}, sLocation{cSocket::LOC_TARVEX_DRAVEX_34, 32},
          sLocation{cSocket::LOC_SURFACE_DRAVEX, 32}})
    {
        for (int number = 0; number < location.mSockets; ++number)
        {
            // GetRowTypeAndOffset hands back two results: the row type as its value and the offset
            // through this variable. Both are needed to address the cell, because an expander's
            // sockets are spread over four slots of eight, each slot with its own row type.
            UBYTE offset = 0;
            const eSocketSafeRowType row = cUISceneSafeManager::GetRowTypeAndOffset(location.mLocation, number, offset);
            cSceneSafeCell* cell = mManager.GetCell(eSocketSafeColumnType::Preamp, 0, row, offset);
            ASSERT_NE(cell, nullptr) << location.mLocation << " " << number;
            const QString shown = cell->GetRowHeader()->displayName();
            const bool local =
                location.mLocation == cSocket::LOC_TARVEX_LOCAL || location.mLocation == cSocket::LOC_SURFACE_LOCAL;
            // The shown number goes on through the slots of a port: socket 16, counted from 0, is
            // the first of "Slot 3" and reads "Socket 17". Local sockets carry the longer caption.
            EXPECT_EQ(shown, QString(local ? "Input Socket %1" : "Socket %1").arg(number + 1));
            ++mapped;
        }
    }
    EXPECT_EQ(mapped, 168);
    EXPECT_EQ(CountCells(preamps).mLeaves, 168);
}

// Other: strip assignments by the surface's banks, soft-rotary pages by
// its blocks; the same leaves are found again and renamed.
TEST_F(SafesCategoryModelsTest, OtherFollowsTheSurface)
{
    // These rows come first on every surface type, so they are written once. The text ends in a
    // comma, and each case supplies the rest up to the closing bracket of the root.
    const std::string fixed =
        "All Rows(Input Patchbay,Insert Patchbay,Output Patchbay,Rozodid AvoviRuved,Tarvex I/O Ports Setup(I/O Port "
        "1,I/O Port 2,I/O Port 3),Surface I/O Ports Setup(I/O Port 4,I/O Port 5),Output Polarity(Tarvex,Surface),Exo "
        "Output Sample Rate(Tarvex,Surface),Talkback HPF,Ganging,QO Stereo,Global Direct Output Source,FX Global Tap,";
    struct sCase
    {
        eUnitType mUnit;
        const char* mRest;
    };
    // The order matters, since one model is rebuilt from case to case and so passes through the
    // changes between them. The first case has to run before any type is set, because it checks
    // the type the hardware starts with.
    const sCase cases[] = {
        {eUnitTypeNone, "Strip Assigns(Left,Right),Surface Illumination,Soft Rotaries(Page 1,Page 2,Page 3))"},
        {eUnitTypeUlmixSurface, "Strip Assigns,Surface Illumination,Soft Rotaries(Page 1,Page 2,Page 3))"},
        {eUnitTypeZEM168Surface, "Strip Assigns(Left,Middle,Right),Surface Illumination,Soft Rotaries(Left(Page "
                                 "1,Page 2,Page 3),Right(Page 1,Page 2,Page 3)))"},
        {eUnitTypeBrevixSurface, "Strip Assigns(Left,Right),Surface Illumination,Soft Rotaries(Left(Page 1,Page "
                                 "2,Page 3),Right(Page 1,Page 2,Page 3)))"},
        {eUnitTypeZEM120Surface, "Strip Assigns(Left,Right),Surface Illumination,Soft Rotaries(Page 1,Page 2,Page 3))"},
    };
    auto& other = Make<cOtherSafesModel>();
    EXPECT_EQ(Names(other.columns()), "All Columns(Column 1)");
    for (const sCase& test : cases)
    {
        if (test.mUnit != eUnitTypeNone)
            mHardware.SetUnitType(test.mUnit);
        Rebuild(other);
        EXPECT_EQ(Names(other.rows()), fixed + test.mRest) << int(test.mUnit);
        // There is one column, so the leaf cells are as many as the row leaves. A row left over
        // from the case before would show up here as an extra cell.
        EXPECT_EQ(CountCells(other).mLeaves, Leaves(other.rows()).size());
    }

    // One bank to two: the leaf of type 9 is renamed "Left"; two soft-rotary
    // blocks to one: the "Left" group becomes "Soft Rotaries".
    mHardware.SetUnitType(eUnitTypeUlmixSurface);
    Rebuild(other);
    // Keep the only bank's leaf; after the change to two banks it has to be found as "Left", by
    // its unchanged type and offset, while the group above it is new and takes over the old
    // caption.
    cSceneSafeHeader* assigns = Child(other.rows(), "Strip Assigns");
    mHardware.SetUnitType(eUnitTypeBrevixSurface);
    Rebuild(other);
    EXPECT_EQ(Child(Child(other.rows(), "Strip Assigns"), "Left"), assigns);
    // A group's key is made from its children and not from its caption. The left block's three
    // pages are the same leaves with one block or two, so the group is found again and merely gets
    // another name.
    cSceneSafeHeader* left = Child(Child(other.rows(), "Soft Rotaries"), "Left");
    mHardware.SetUnitType(eUnitTypeZEM120Surface);
    Rebuild(other);
    EXPECT_EQ(Child(other.rows(), "Soft Rotaries"), left);
    // The right block's pages must be gone from the cell lookup as well as from the tree. The left
    // block keeps its own, and offset 2 is its third and last page.
    EXPECT_EQ(mManager.GetCell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesRightPage, 0), nullptr);
    EXPECT_NE(mManager.GetCell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesLeftPage, 2), nullptr);
}

// The small categories: fixed columns over numbered rows, the MIDI strips
// in blocks; the soft keys never follow the surface.
TEST_F(SafesCategoryModelsTest, TheSmallCategories)
{
    // All five are made before any check, so each is read while the others are alive beside it.
    auto& dynamics = Make<cDynamicsSafesModel>();
    auto& units = Make<cFXUnitSafesModel>();
    auto& controllers = Make<cIPControllerSafesModel>();
    auto& keys = Make<cSoftKeySafesModel>();
    auto& midi = Make<cMIDISafesModel>();
    struct sCase
    {
        cSafesModelBase* mModel;
        const char* mName;
        std::string mColumns;
        std::string mRows;
        int mCells;
    };
    // The cell counts are rows times columns, and every cell exists: 64 x 1, 16 x 2, 16 x 4, 26 x
    // 1 and 32 x 2. The MIDI strips alone are numbered from 0 and cut into blocks of 12, the last
    // of which holds 8.
    const sCase cases[] = {
        {&dynamics, "Skarn", "All Columns(Dynamics)", "All Rows(" + Repeat("Skarn %1", 1, 64) + ")", 64},
        {&units, "FX Units", "All Columns(Unit,FX PEQ)", "All Rows(" + Repeat("FX %1", 1, 16) + ")", 32},
        {&controllers, "Lumbra&Fennix", "All Columns(Tarvex Lumbra,Tarvex Fennix,Surface Lumbra,Surface Fennix)",
         "All Rows(" + Repeat("%1", 1, 16) + ")", 64},
        {&keys, "SoftKeys", "All Columns(SoftKeys)", "All Rows(" + Repeat("Soft %1", 1, 26) + ")", 26},
        {&midi, "MIDI", "All Columns(MIDI,Name & Colour)",
         "All Rows(MIDI 1-12(" + Repeat("MIDI %1", 0, 11) + "),MIDI 13-24(" + Repeat("MIDI %1", 12, 23) +
             "),MIDI 25-32(" + Repeat("MIDI %1", 24, 31) + "))",
         64},
    };
    for (const sCase& test : cases)
    {
        EXPECT_EQ(test.mModel->name(), test.mName);
        EXPECT_EQ(Names(test.mModel->columns()), test.mColumns) << test.mName;
        EXPECT_EQ(Names(test.mModel->rows()), test.mRows) << test.mName;
        EXPECT_EQ(CountCells(*test.mModel).mExisting, test.mCells) << test.mName;
    }
    // Even with a single column the root is a group over it and not the column's leaf itself, so
    // the tree can be walked like that of a larger category.
    EXPECT_TRUE(static_cast<cSceneSafeHeader*>(keys.columns())->IsGroup());
    for (eUnitType unit : {eUnitTypeZEM120Surface, eUnitTypeZEM168Surface, eUnitTypeZEM216Surface,
                           eUnitTypeUlmixSurface, eUnitTypeZandrelSurface, eUnitTypeBrevixSurface})
    {
        mHardware.SetUnitType(unit);
        // The root is read before the rebuild and compared after it: the surface type must neither
        // change the number of soft keys nor cause the row tree to be replaced.
        cSceneSafeNode* root = keys.rows();
        Rebuild(keys);
        EXPECT_EQ(keys.rows(), root);
        EXPECT_EQ(static_cast<cSceneSafeHeader*>(keys.rows())->GetChildHeaders().size(), 26);
    }
}

namespace
{
// Every header and cell object of a model.
QSet<QObject*> Objects(const cSafesModelBase& model)
{
    // Compared by address, so that two trees which read alike but were made anew count as
    // different.
    QSet<QObject*> objects;
    for (cSceneSafeNode* root : {model.columns(), model.rows()})
    {
        // Walks the tree with an explicit list instead of recursion. The order does not matter, as
        // everything ends in a set; a header without children simply adds nothing to the list.
        QList<cSceneSafeHeader*> open{static_cast<cSceneSafeHeader*>(root)};
        while (!open.isEmpty())
        {
            cSceneSafeHeader* header = open.takeLast();
            objects.insert(header);
            open += header->GetChildHeaders();
        }
    }
    // The model's cell list holds the cells of groups too, not just those of leaves, so the set
    // covers the sums as well as the single values.
    for (cSceneSafeCell* cell : model.GetCells())
        objects.insert(cell);
    return objects;
}

// The nodes of a model whose stored values differ from what their children
// give, once the event loop has run: none when every recalculation arrived.
std::string Disagreements(const cSafesModel& model)
{
    QStringList wrong;
    // Searches the model's QObject children at all depths, so it meets nodes that are no longer in
    // the tree but not yet deleted; those are retired and are left out below.
    for (const cSceneSafeNode* node : model.findChildren<cSceneSafeNode*>())
    {
        // A leaf cell holds its own values and has nothing to be recalculated from. A leaf header
        // is not left out, since its values sum up the cells of its column or row.
        if (node->IsRetired() || (node->GetChildren().isEmpty() && !node->IsHeader()))
            continue;
        // Compares the stored values with newly computed ones without changing anything. Call it
        // after the event loop has run: while recalculations are still on their way a difference
        // is normal.
        if (node->exists() != node->recalculateExists() || node->onGS() != node->recalculateOnGS() ||
            node->onRF() != node->recalculateOnRF() || node->onUF() != node->recalculateOnUF())
            wrong.append(node->objectName() + ":" + node->name());
    }
    return wrong.join(",").toStdString();
}

// Receivers of a proxy's name: one per header bound to it.
struct cReceivers : QObject
{
    using QObject::receivers;
    // QObject::receivers is protected. The using declaration above makes it nameable here, but it
    // remains a member of QObject, so the pointer taken below has the type of a QObject member and
    // can be applied to a proxy that is no cReceivers.
    static int OfName(const cChannelProxy* proxy)
    {
        int (QObject::*count)(const char*) const = &cReceivers::receivers;
        // The SIGNAL text has to match the signal's signature, because receivers looks it up by
        // that text.
        return (proxy->*count)(SIGNAL(nameChanged(QString)));
    }
};
} // namespace

// An unchanged rebuild keeps every header and cell and still signals; an
// unfolded group stays unfolded.
TEST_F(SafesCategoryModelsTest, AnUnchangedRebuildKeepsEveryObject)
{
    auto& inputs = Make<cInputSafesModel>();
    auto& mixes = Make<cMixSafesModel>();
    // Two models are watched together, since RebuildAll rebuilds both and either could replace a
    // header or a cell.
    const QSet<QObject*> before = Objects(inputs) + Objects(mixes);
    // Folding belongs to the header object and not to the configuration, so it lasts just as long
    // as the object does. That makes it a second sign, beside the addresses, that the group was
    // kept.
    Child(inputs.columns(), "Routing")->setFolded(false);
    QSignalSpy columns(&inputs, &cSafesModel::columnsChanged);
    QSignalSpy rows(&inputs, &cSafesModel::rowsChanged);
    QSignalSpy cells(&inputs, &cSafesModel::cellsChanged);
    // The spy outlives the header it watches. It must still read 0 after the unchanged rebuild and
    // is read again after the change of the mixer, when the old "Routing" has to be gone.
    QSignalSpy destroyed(Child(inputs.columns(), "Routing"), &QObject::destroyed);
    RebuildAll();
    EXPECT_EQ(Objects(inputs) + Objects(mixes), before);
    EXPECT_EQ(columns.count(), 1);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(cells.count(), 1);
    EXPECT_EQ(destroyed.count(), 0);
    EXPECT_FALSE(Child(inputs.columns(), "Routing")->folded());

    // Two more auxes: "Routing" is a new group, folded again; the leaves of
    // the auxes that stay are the same objects.
    cSceneSafeHeader* aux = Child(Child(Child(inputs.columns(), "Routing"), "Aux 1-10"), "Mono Aux 3");
    // Twelve auxes still fit one block, so the block is renamed to "Aux 1-12" and is a new group
    // because its children changed. The group of aux 3 has the same two leaves as before and is
    // therefore found again.
    sMixerConfigurationSettings more = sMixerConfigurationSettings::Default();
    more.mNumberOfMonoAuxes = 12;
    Mixer(more);
    RebuildAll();
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_TRUE(Child(inputs.columns(), "Routing")->folded());
    // Here aux is the channel's own group with "Sends" and "On" under it, which shows that a group
    // survives too as long as nothing below it changes.
    EXPECT_EQ(Child(Child(Child(inputs.columns(), "Routing"), "Aux 1-12"), "Mono Aux 3"), aux);
}

// 16 to 12 mono groups: the leaves of groups 13 to 16 and "Grp 13-16" go,
// "Grp 1-12" and its leaves stay, every group above is new; the rows stay.
TEST_F(SafesCategoryModelsTest, FewerGroupsReplaceOnlyTheGroupsAbove)
{
    sMixerConfigurationSettings sixteen = NoBuses();
    sixteen.mNumberOfMonoGroups = 16;
    Mixer(sixteen);
    auto& inputs = Make<cInputSafesModel>();
    // Plain pointers serve for what is expected to stay or is not used after the rebuild; what
    // should be deleted is held in a QPointer, which turns null by itself and can be asked
    // afterwards.
    cSceneSafeHeader* routing = Child(inputs.columns(), "Routing");
    cSceneSafeHeader* first = Child(routing, "Grp 1-12");
    QPointer<cSceneSafeHeader> last = Child(routing, "Grp 13-16");
    QPointer<cSceneSafeHeader> group13 = Child(last, "Mono Group 12");
    QPointer<cSceneSafeNode> root = inputs.columns();
    const QList<cSceneSafeHeader*> leaves = first->GetChildHeaders();
    // Only the row leaves are gathered, once and before the rebuild; the loop near the end then
    // looks for each of the new leaves in this set.
    const QSet<QObject*> rows = [&] {
        QSet<QObject*> objects;
        for (cSceneSafeHeader* row : Leaves(inputs.rows()))
            objects.insert(row);
        return objects;
    }();
    QPointer<cSceneSafeNode> rowRoot = inputs.rows();

    sMixerConfigurationSettings twelve = NoBuses();
    twelve.mNumberOfMonoGroups = 12;
    Mixer(twelve);
    Rebuild(inputs);
    EXPECT_TRUE(last.isNull());
    EXPECT_TRUE(group13.isNull());
    EXPECT_TRUE(root.isNull());
    EXPECT_NE(Child(inputs.columns(), "Routing"), nullptr);
    // With twelve groups the second block is gone and "Routing" has a single child, but the block
    // level stays: it depends on there being two or more channels, not on there being two or more
    // blocks.
    EXPECT_EQ(Names(Child(inputs.columns(), "Routing"), 1), "Routing(Grp 1-12)");
    EXPECT_EQ(Child(Child(inputs.columns(), "Routing"), "Grp 1-12"), first);
    EXPECT_EQ(first->GetChildHeaders(), leaves);
    // The rows did not change, so even their root is the same object, while the column root, being
    // above a changed group, was replaced.
    EXPECT_EQ(inputs.rows(), rowRoot.data());
    for (cSceneSafeHeader* row : Leaves(inputs.rows()))
        EXPECT_TRUE(rows.contains(row));
    // Group offsets run over the whole kind, so with twelve groups 11 is the last one and 12 must
    // no longer be found by the lookup either.
    EXPECT_EQ(mManager.GetCell(eInputSafeColumnType::Group, 12, eInputSafeRowType::Inputs1To12, 0), nullptr);
    EXPECT_NE(mManager.GetCell(eInputSafeColumnType::Group, 11, eInputSafeRowType::Inputs1To12, 0), nullptr);
}

// Values set just before a rebuild that lets nodes go: the nodes that stay
// still sum them up once the event loop has run, and what went is deleted.
TEST_F(SafesCategoryModelsTest, ARebuildThatLetsNodesGoKeepsTheOthersRecalculations)
{
    sMixerConfigurationSettings sixteen = NoBuses();
    sixteen.mNumberOfMonoGroups = 16;
    Mixer(sixteen);
    auto& inputs = Make<cInputSafesModel>();
    // Nothing may be out of step before the values are set, or the last check could not be put
    // down to the rebuild.
    ASSERT_EQ(Disagreements(inputs), "");
    cSceneSafeCell* kept = mManager.GetCell(eInputSafeColumnType::Group, 0, eInputSafeRowType::Inputs1To12, 0);
    QPointer<cSceneSafeCell> gone =
        mManager.GetCell(eInputSafeColumnType::Group, 13, eInputSafeRowType::Inputs1To12, 0);
    ASSERT_TRUE(kept && gone);
    // Three values, one per aspect, so they can be told apart afterwards: one on a cell that
    // stays, one on a cell that goes, and one on a column header, which hands it down to its
    // cells. No Settle follows, so the rebuild meets the sums while they may still be open.
    kept->setOnGS(cSceneSafeNode::On);
    gone->setOnRF(cSceneSafeNode::On);
    kept->columnHeader()->setOnUF(cSceneSafeNode::On);

    sMixerConfigurationSettings twelve = NoBuses();
    twelve.mNumberOfMonoGroups = 12;
    Mixer(twelve);
    Rebuild(inputs);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(kept->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(kept->onUF(), cSceneSafeNode::On);
    // One of the column's 128 cells is on and the others are off, which gives Partial for the
    // column and for the node over everything. The update filter is on in a whole column, but
    // still in just one of many.
    EXPECT_EQ(kept->columnHeader()->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(inputs.allNode()->onGS(), cSceneSafeNode::Partial);
    EXPECT_EQ(inputs.allNode()->onUF(), cSceneSafeNode::Partial);
    // The recall filter was set on the deleted cell alone, so no trace of it may be left in the
    // sum over the remaining ones.
    EXPECT_EQ(inputs.allNode()->onRF(), cSceneSafeNode::Off);
    EXPECT_EQ(Disagreements(inputs), "");
}

// A channel's new name shows at once; a rebuild keeps the node name; the
// name is followed by one connection per header however often rebuilt.
TEST_F(SafesCategoryModelsTest, ChannelNamesFollowWithoutRebuilds)
{
    auto& dcas = Make<cDCASafesModel>();
    auto& fxSends = Make<cFXSendSafesModel>();
    cChannelProxy* dca = mProxies->GetProxies(eChannelStripDCA).GetProxy(4);
    cSceneSafeHeader* row = Child(Child(dcas.rows(), "DCAs 1-12"), "DCA 4");
    ASSERT_NE(row, nullptr);
    // Counted before the rebuilds as the figure to hold. A header that stayed and was connected
    // once more on each rebuild would bring it to 52 after the fifty that follow.
    const int bound = cReceivers::OfName(dca);
    EXPECT_EQ(bound, 2) << "its row in the DCAs, its column in the FX sends";
    for (int i = 0; i < 50; ++i)
        RebuildAll();
    EXPECT_EQ(cReceivers::OfName(dca), bound);

    // The signal is emitted straight from the test and the proxy is not renamed, so the header has
    // to take the text that comes with the signal. No rebuild follows before the check.
    emit dca->nameChanged(QStringLiteral("Drums"));
    EXPECT_EQ(row->displayName(), "Drums");
    EXPECT_EQ(row->objectName(), "DCA 4");
    // Child searches by display name, so the lookup of "Drums" works only if the column header in
    // the other model has followed too. It must be the fifth leaf of the block, as offsets count
    // from 0.
    EXPECT_EQ(Child(Child(Child(fxSends.columns(), "DCAs & Mute Grps"), "DCAs 1-12"), "Drums"),
              Leaves(Child(Child(fxSends.columns(), "DCAs & Mute Grps"), "DCAs 1-12")).at(4));
}

// Group keys are sums: "Inputs 1-12" has one key over the left inputs of
// pairs 1-2 and 7-8 and over those of 3-4 and 5-6. The rebuild makes a new
// group over the new rows, each with its cells, and finds it again after.
TEST_F(SafesCategoryModelsTest, AKeyOverOtherChildrenGivesANewGroup)
{
    // Pairs 0 and 3 take the rows of inputs 1 and 7 away. They are set before Make, so the first
    // build already has ten rows in this block.
    PairInputs({0, 3});
    auto& inputs = Make<cInputSafesModel>();
    cSceneSafeHeader* block = static_cast<cSceneSafeHeader*>(inputs.rows())->GetChildHeaders().constFirst();
    // Eleven row types give the seed 11 x 127 = 1397. The seed itself and ten children of type 0
    // make 11 x 1397 = 15367, and the leaf keys 1, 3, 4, 5, 6, 7, 9, 10, 11 and 12 add 68.
    EXPECT_EQ(block->GetHeaderKey(), 15435u);
    EXPECT_EQ(Names(block), "Inputs 1-12(Input 0,Input 2,Input 3,Input 4,Input 5,Input 6,Input 8,Input 9,Input "
                            "10,Input 11)");

    UnpairAllInputs();
    // Now inputs 3 and 5 have no row. The remaining keys 1, 2, 3, 5, 7, 8, 9, 10, 11 and 12 again
    // add up to 68, so the plain sum is 15435 once more although the children differ.
    PairInputs({1, 2});
    Rebuild(inputs);
    block = static_cast<cSceneSafeHeader*>(inputs.rows())->GetChildHeaders().constFirst();
    EXPECT_EQ(Names(block), "Inputs 1-12(Input 0,Input 1,Input 2,Input 4,Input 6,Input 7,Input 8,Input 9,Input "
                            "10,Input 11)");
    // The sum is held by the old group when the new one is made, so the new group must end up
    // under another key. If it were taken for the old one, the cells of rows 1 and 7 would be
    // missing and those of 3 and 5 left over.
    EXPECT_NE(block->GetHeaderKey(), 15435u);
    for (int input : {1, 7})
        EXPECT_NE(mManager.GetCell(eInputSafeColumnType::Trim, 0, eInputSafeRowType::Inputs1To12, input), nullptr);
    for (int input : {3, 5})
        EXPECT_EQ(mManager.GetCell(eInputSafeColumnType::Trim, 0, eInputSafeRowType::Inputs1To12, input), nullptr);
    // A further rebuild with nothing changed must find the group under the key it was given and
    // not make yet another one each time.
    Rebuild(inputs);
    EXPECT_EQ(static_cast<cSceneSafeHeader*>(inputs.rows())->GetChildHeaders().constFirst(), block);

    // FX returns' "Routing": one stereo aux and two mono FX sends, then two
    // stereo auxes and one stereo FX send.
    sMixerConfigurationSettings first = NoBuses();
    first.mNumberOfStereoAuxes = 1;
    first.mNumberOfMonoFXSends = 2;
    Mixer(first);
    auto& returns = Make<cFXReturnSafesModel>();
    // 22 column types give the seed 2794. "Stereo Aux 0" has the key 15472 and the two mono FX
    // groups 16903 and 16906; their block makes 3 x 2794 + 33809 = 42191. "Routing" is then 3 x
    // 2794 + 15472 + 42191 = 66045, a child that is a group counting with type 0.
    EXPECT_EQ(Child(returns.columns(), "Routing")->GetHeaderKey(), 66045u);
    sMixerConfigurationSettings second = NoBuses();
    second.mNumberOfStereoAuxes = 2;
    second.mNumberOfStereoFXSends = 1;
    Mixer(second);
    Rebuild(returns);
    // The second mixer gives the same sum: the block of two stereo auxes is 8382 + 15472 + 15475 =
    // 39329, the stereo FX group 18334, and 8382 + 39329 + 18334 = 66045. The names and the cells
    // show that the new children are there all the same.
    EXPECT_EQ(Names(Child(returns.columns(), "Routing")),
              "Routing(St Aux 1-2(Stereo Aux 0(Sends,On,Pan),Stereo Aux 1(Sends,On,Pan)),Stereo FX 0(Sends,On,Pan))");
    EXPECT_NE(mManager.GetCell(eFXReturnSafeColumnType::StereoFXPan, 0, eFXReturnSafeRowType::FXReturn, 3), nullptr);
    EXPECT_EQ(mManager.GetCell(eFXReturnSafeColumnType::FXSend, 1, eFXReturnSafeRowType::FXReturn, 3), nullptr);
}

namespace
{
// A tree without the keys of groups, which depend on what the table held,
// and without node names, which a header keeps from when it was made.
std::string Shape(const cSceneSafeNode* root)
{
    QString text;
    // Used as a stack with its top at the front: the first entry is taken, and its children are
    // put in front of what is left. The depth travels along, as it sets the indentation.
    QList<QPair<const cSceneSafeHeader*, int>> open{{static_cast<const cSceneSafeHeader*>(root), 0}};
    while (!open.isEmpty())
    {
        const auto [header, depth] = open.takeFirst();
        // One line per header: a space for each level, then name, type, number and key. The input
        // column "Trim", two levels down with type 2 and offset 0, reads "Trim|2|0|257" after two
        // spaces. A group shows 0 in place of its key.
        text += QStringLiteral("%1%2|%3|%4|%5\n")
                    .arg(QString(depth, ' '), header->displayName())
                    .arg(int(header->GetTypeByte()))
                    .arg(int(header->GetNumber()))
                    .arg(header->IsGroup() ? 0u : header->GetHeaderKey());
        const QList<cSceneSafeHeader*> children = header->GetChildHeaders();
        // Going backwards while prepending leaves the first child in front, so the text runs depth
        // first in the order in which the children are shown, and a changed order is a difference.
        for (int i = children.size() - 1; i >= 0; --i)
            open.prepend({children[i], depth + 1});
    }
    return text.toStdString();
}
std::string CellShape(const cSafesModelBase& model)
{
    QStringList cells;
    for (const cSceneSafeCell* cell : model.GetCells())
    {
        // A cell with children sums up others and is addressed through a group header, whose key
        // may differ between two builds of the same configuration.
        if (!cell->GetChildren().isEmpty())
            continue;
        // For example, "Trim" on input 5 begins "257/6:", from column type 2 with offset 0 and row
        // type 0 with offset 5; whether the cell exists follows.
        cells.append(QStringLiteral("%1/%2:%3")
                         .arg(cell->GetColumnHeader()->GetHeaderKey())
                         .arg(cell->GetRowHeader()->GetHeaderKey())
                         .arg(cell->exists()));
    }
    // Sorted as text, so the result does not depend on the order in which a model holds its cells;
    // that order has a test of its own further down.
    cells.sort();
    return cells.join(",").toStdString();
}
} // namespace

// Rebuilt from one configuration to another, every model reads as if built
// on the second; seeded, so a failure can be replayed.
TEST_F(SafesCategoryModelsTest, ARebuildEqualsABuildOfTheNewConfiguration)
{
    // All choices below draw from this one generator, so their order is part of the sequence: an
    // added or moved pick changes every configuration after it.
    std::mt19937 random(20261219);
    const auto pick = [&random](std::initializer_list<int> values) {
        std::uniform_int_distribution<std::size_t> index(0, values.size() - 1);
        return UBYTE(*(values.begin() + index(random)));
    };
    const auto configuration = [&] {
        sMixerConfigurationSettings mixer;
        // Draws again until the buses fit into 48 channels, a stereo one counting twice. The
        // largest picks, 16 + 4 groups, 14 + 4 auxes, 4 + 2 FX sends and 2 + 2 matrices, already
        // come to 48, so with any main channel on top they are turned down.
        do
        {
            mixer = NoBuses();
            mixer.mNumberOfMonoGroups = pick({0, 2, 12, 16});
            mixer.mNumberOfStereoGroups = pick({0, 1, 2});
            mixer.mNumberOfMonoAuxes = pick({0, 2, 10, 14});
            mixer.mNumberOfStereoAuxes = pick({0, 1, 2});
            mixer.mNumberOfMonoFXSends = pick({0, 2, 4});
            mixer.mNumberOfStereoFXSends = pick({0, 1});
            mixer.mMainMixMode = eMainMixMode(pick({eMainMixNone, eMainMixLR}));
            mixer.mMainLRStereo = pick({0, 1}) != 0;
            mixer.mNumberOfMonoMatrices = pick({0, 2});
            mixer.mNumberOfStereoMatrices = pick({0, 1});
        } while (mixer.mNumberOfMonoGroups + 2 * mixer.mNumberOfStereoGroups + mixer.mNumberOfMonoAuxes +
                     2 * mixer.mNumberOfStereoAuxes + mixer.mNumberOfMonoFXSends + 2 * mixer.mNumberOfStereoFXSends +
                     mixer.GetNumberOfMainMixChannels() + mixer.mNumberOfMonoMatrices +
                     2 * mixer.mNumberOfStereoMatrices >
                 48);
        return mixer;
    };
    // The 0 stands twice among the three values, so about a third of the pairs become stereo. The
    // channels are told afterwards, as writing to the configuration alone does not reach them.
    const auto pairing = [&] {
        for (auto& pair : mConfiguration.mInput.mPairIsStereo)
            pair = pick({0, 0, 1});
        mChannels->NewInputConfiguration();
    };
    const eUnitType units[] = {eUnitTypeZEM120Surface, eUnitTypeZEM168Surface, eUnitTypeUlmixSurface,
                               eUnitTypeBrevixSurface};
    // Made once, before the rounds, so that each round rebuilds what the one before left behind.
    // Made inside the loop they would never carry an old state into a new configuration.
    Make<cInputSafesModel>();
    Make<cMixSafesModel>();
    Make<cFXSendSafesModel>();
    Make<cFXReturnSafesModel>();
    Make<cDCASafesModel>();
    Make<cMuteGroupSafesModel>();
    Make<cOtherSafesModel>();
    for (int round = 0; round < 3; ++round)
    {
        // Mixer, pairing and surface are all changed before the one rebuild, so the models go from
        // one full configuration to the next with no step between.
        Mixer(configuration());
        pairing();
        mHardware.SetUnitType(units[pick({0, 1, 2, 3})]);
        RebuildAll();
        // The models built for comparison get a manager of their own, so their cells do not mix
        // with those of the rebuilt models. It has to be told the mixer itself, since it takes no
        // part in the fixture's changes.
        cUISceneSafeManager fresh;
        fresh.MixerConfigChanged(mConfiguration.mMixer);
        // Takes ownership of the model it is given and deletes it on return, while the manager it
        // was made with is still there. The caller passes no parent, so nothing else deletes it.
        const auto check = [&](auto* made) {
            std::unique_ptr<cSafesModelBase> model(made);
            model->Rebuild(*mProxies, mHardware);
            Settle();
            // The counterpart is found by the category's name, which relies on every type passed
            // to check having been made before the rounds; the result is dereferenced without a
            // test for the end.
            const auto* rebuilt = std::find_if(mModels.begin(), mModels.end(), [&](const auto& held) {
                                      return held->name() == model->name();
                                  })->get();
            const auto& old = static_cast<const cSafesModelBase&>(*rebuilt);
            EXPECT_EQ(Shape(old.columns()), Shape(model->columns())) << qPrintable(model->name()) << " " << round;
            EXPECT_EQ(Shape(old.rows()), Shape(model->rows())) << qPrintable(model->name()) << " " << round;
            EXPECT_EQ(CellShape(old), CellShape(*model)) << qPrintable(model->name()) << " " << round;
        };
        check(new cInputSafesModel(&fresh, nullptr));
        check(new cMixSafesModel(&fresh, nullptr));
        check(new cFXSendSafesModel(&fresh, nullptr));
        check(new cFXReturnSafesModel(&fresh, nullptr));
        check(new cDCASafesModel(&fresh, nullptr));
        check(new cMuteGroupSafesModel(&fresh, nullptr));
        check(new cOtherSafesModel(&fresh, nullptr));
    }
}

namespace
{
// The safes-model manager over this world's configuration and proxies.
class SafesModelManagerTest : public cSafesModelsFixture
{
protected:
    // Puts the manager with all its models over the fixture's data. The sources are functions and
    // not copies, so a later change in the fixture is seen whenever the manager asks again.
    void MakeManager()
    {
        cSafesModelManager::sSources sources;
        sources.mMixer = [this] { return mConfiguration.mMixer; };
        sources.mProxies = [this]() -> const cChannelProxyManager* { return mProxies.get(); };
        // A surface with three banks and two soft-rotary blocks, so the right block's pages are
        // among the rows of "Other"; the round-trip test reads one of them.
        sources.mSurfaceType = [] { return eUnitTypeZEM168Surface; };
        mSafes = std::make_unique<cSafesModelManager>(sources);
        Settle();
        // The order of the teardown: first the manager with its models, then the events still
        // posted, and last the proxies that the models' headers were bound to.
        mBeforeModelGoes = [this] {
            mSafes.reset();
            Settle();
            mProxies.reset();
        };
    }
    cUISceneSafeManager& Cells() { return *mSafes->GetSceneSafeManager(); }
    // The manager over two buses of each kind.
    sMixerConfigurationSettings MakeManagerWithEveryBus()
    {
        MakeManager();
        // The manager is first built on the default mixer and then taken to this one, so the tests
        // that use this helper read rebuilt models. Changing the fixture's mixer is not enough;
        // the manager has to be told as well.
        const sMixerConfigurationSettings mixer = SafesFixture::EveryBusMixer();
        Mixer(mixer);
        mSafes->MixerConfigChanged(false);
        Settle();
        return mixer;
    }
    std::unique_ptr<cSafesModelManager> mSafes;
};

// The offsets of a message's bytes that are not 0.
std::vector<int> Ones(const cKVNetMessage& message)
{
    // Filled in ascending order, so it can be compared directly with a list written in that order.
    // Any value but 0 counts, not just 1.
    std::vector<int> ones;
    for (int i = 0; i < int(message.mLength); ++i)
        if (message.GetDataBufferUBYTE(i) != 0)
            ones.push_back(i);
    return ones;
}
} // namespace

// A second holder of the models goes before the event loop has run once,
// its whole build still posted, while a change of the first one's is too:
// the first still sums it up afterwards, and nothing of the second stays.
TEST_F(SafesModelManagerTest, ATeardownBeforeTheEventLoopRanKeepsTheOthersRecalculations)
{
    MakeManager();
    cSafesModel* dcas = mSafes->GetModels()->at(5);
    ASSERT_EQ(dcas->name(), "DCAs");
    // Leaf cells that exist, since a change to one of those has to reach the sums above it. More
    // than two are required below so that one cell alone gives Partial and not On.
    QList<cSceneSafeCell*> leaves;
    for (QObject* cell : dcas->cells())
    {
        auto* node = static_cast<cSceneSafeCell*>(cell);
        if (node->GetChildren().isEmpty() && node->exists())
            leaves.append(node);
    }
    ASSERT_GT(leaves.size(), 2);
    // No Settle may follow here: the point is that this change still waits to be summed up while
    // the second manager comes and goes.
    leaves.first()->setOnGS(cSceneSafeNode::On);

    cSafesModelManager::sSources sources;
    sources.mMixer = [this] { return mConfiguration.mMixer; };
    sources.mProxies = [this]() -> const cChannelProxyManager* { return mProxies.get(); };
    auto second = std::make_unique<cSafesModelManager>(sources);
    // Held in QPointers, because their nodes are about to be deleted and the pointers have to be
    // asked afterwards. One model is enough to tell whether the second holder's nodes went.
    QList<QPointer<cSceneSafeNode>> nodes;
    for (cSceneSafeNode* node : second->GetModels()->at(0)->findChildren<cSceneSafeNode*>())
        nodes.append(node);
    // Makes sure the situation is the one meant: if the second build had left hardly anything
    // posted, the teardown would not be tried while events are waiting, and the test would pass
    // without showing anything.
    ASSERT_GT(std::count_if(nodes.cbegin(), nodes.cend(),
                            [](const QPointer<cSceneSafeNode>& node) { return node->GetPendingEvents() != 0; }),
              1000);
    // The nodes must be gone at once, before the loop runs again. An event that stayed posted for
    // one of them would otherwise find a deleted receiver at the Settle below.
    second.reset();
    EXPECT_TRUE(
        std::all_of(nodes.cbegin(), nodes.cend(), [](const QPointer<cSceneSafeNode>& node) { return node.isNull(); }));

    Settle();
    // One cell on among several gives Partial, so the first manager's posted change did arrive
    // although the other's events were dropped in between.
    EXPECT_EQ(dcas->allNode()->onGS(), cSceneSafeNode::Partial);
    for (cSafesModel* model : mSafes->GetModels()->toList())
        EXPECT_EQ(Disagreements(*model), "") << model->name().toStdString();
}

// Built on first use, the models hold no header or cell and a configuration
// change is no work, until a cell is first looked up: then every model is
// built on the configuration of that time, as a manager that builds at once
// has them, and follows the changes from then on.
TEST_F(SafesModelManagerTest, BuiltOnFirstUseTheModelsHoldNoNodeTillACellIsLookedUp)
{
    cSafesModelManager::sSources sources;
    sources.mMixer = [this] { return mConfiguration.mMixer; };
    sources.mProxies = [this]() -> const cChannelProxyManager* { return mProxies.get(); };
    sources.mSurfaceType = [] { return eUnitTypeZEM168Surface; };
    auto lazy = std::make_unique<cSafesModelManager>(sources, nullptr, cSafesModelManager::eBuild::OnFirstUse);
    ASSERT_EQ(lazy->GetModels()->count(), 13);
    // Counts headers and cells of all the models together, as they are all found below the
    // manager.
    const auto nodes = [&lazy] { return lazy->findChildren<cSceneSafeNode*>().size(); };
    EXPECT_EQ(nodes(), 0);
    EXPECT_EQ(lazy->GetModels()->at(0)->allNode(), nullptr);
    // Watches the Mixes, the second model. The signal comes once per build, so its count tells how
    // often the model was really built.
    QSignalSpy rebuilt(lazy->GetModels()->at(1), &cSafesModel::cellsChanged);
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoAuxes = 12;
    Mixer(mixer);
    // Two reports of a change before first use. Neither may build anything; the checks after them
    // would see a signal, a node or the built flag.
    lazy->MixerConfigChanged(false);
    lazy->InputConfigChanged();
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_EQ(nodes(), 0);
    EXPECT_FALSE(lazy->IsBuilt());

    cUISceneSafeManager& cells = *lazy->GetSceneSafeManager();
    // Aux 11 is the twelfth and is there only on the changed mixer, so finding it shows that the
    // build used the configuration of now and not that of when the manager was made.
    EXPECT_NE(cells.GetCell(eMixSafeColumnType::Mute, 0, eMixSafeRowType::Aux, 11), nullptr);
    EXPECT_TRUE(lazy->IsBuilt());
    // One build, although two changes were reported before it: they were not stored up and carried
    // out one after the other.
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(cells.GetMixerConfiguration().mNumberOfMonoAuxes, 12);
    Settle();
    // Made on the same mixer but building at once, as the measure for the late one. The node
    // count, the leaf cells and then each model's cells must agree.
    MakeManager();
    EXPECT_EQ(nodes(), mSafes->findChildren<cSceneSafeNode*>().size());
    EXPECT_EQ(cells.GetNumberOfLeafCells(), Cells().GetNumberOfLeafCells());
    for (int i = 0; i < 13; ++i)
    {
        EXPECT_EQ(lazy->GetModels()->at(i)->cells().size(), mSafes->GetModels()->at(i)->cells().size())
            << mSafes->GetModels()->at(i)->name().toStdString();
    }
    lazy->MixerConfigChanged(false);
    // Once built, the manager treats a report of a change like any other and rebuilds straight
    // away, with no further lookup needed.
    EXPECT_EQ(rebuilt.count(), 2);
    lazy.reset();
    Settle();
}

// Every model hands its cells out in the order of their keys, after a build
// and after a rebuild that made and let go of cells.
TEST_F(SafesModelManagerTest, EveryModelsCellsRunByKey)
{
    MakeManager();
    // Gives the first place where the order breaks, as the model's name and an index, or an empty
    // text if there is none. Equal keys count as a break too, so this also shows that no two
    // neighbouring cells share a key.
    const auto keysAscend = [this] {
        for (cSafesModel* model : mSafes->GetModels()->toList())
        {
            const QVector<cSceneSafeCell*>& cells = static_cast<cSafesModelBase*>(model)->GetCells();
            for (int i = 1; i < cells.size(); ++i)
            {
                if (SceneSafeKeys::HashHeaderPair(cells[i - 1]->columnHeader(), cells[i - 1]->rowHeader()) >=
                    SceneSafeKeys::HashHeaderPair(cells[i]->columnHeader(), cells[i]->rowHeader()))
                    return model->name().toStdString() + " at " + std::to_string(i);
            }
        }
        return std::string();
    };
    EXPECT_EQ(keysAscend(), "");
    // Two auxes more and six groups fewer than the default, so the rebuild both adds cells in the
    // middle of the order and takes others out.
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoAuxes = 12;
    mixer.mNumberOfMonoGroups = 4;
    Mixer(mixer);
    mSafes->MixerConfigChanged(false);
    Settle();
    EXPECT_EQ(keysAscend(), "");
}

// With the real models the twins join the categories: an input's DCA and
// send cells move the DCAs' and the Mixes' cells; a mixer change rebuilds
// and pairs again.
TEST_F(SafesModelManagerTest, TwinsJoinTheRealModels)
{
    MakeManager();
    // The order of the categories is fixed, and other tests rely on it: they take the Mixes at
    // index 1 and the DCAs at index 5.
    const QStringList names{"Inputs",   "Mixes", "FX Units",      "FX Sends", "FX Returns", "DCAs", "Mute Groups",
                            "SoftKeys", "MIDI",  "Lumbra&Fennix", "Skarn",    "Preamps",    "Other"};
    ASSERT_EQ(mSafes->GetModels()->count(), names.size());
    for (int i = 0; i < names.size(); ++i)
    {
        EXPECT_EQ(mSafes->GetModels()->at(i)->name(), names[i]);
        EXPECT_NE(mSafes->GetModels()->at(i)->allNode(), nullptr) << qPrintable(names[i]);
    }
    // The row type is the block, n / 12, while the offset stays the input's number: input 14 is
    // addressed as type 1 with offset 14, not 2.
    const auto input = [&](eInputSafeColumnType column, int index, int n) {
        return Cells().GetCell(column, index, eInputSafeRowType(n / 12), n);
    };
    // Column and row change places between the two sides: DCA 3 on the row of input 14 is input 14
    // on the row of DCA 3. There is no Settle before the check, so the twin has to follow at once.
    input(eInputSafeColumnType::DCA, 3, 14)->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(Cells().GetCell(eDCASafeColumnType::Input, 14, eDCASafeRowType::DCA, 3)->onGS(), cSceneSafeNode::On);
    input(eInputSafeColumnType::AuxSend, 2, 7)->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(Cells().GetCell(eMixSafeColumnType::InputSend, 7, eMixSafeRowType::Aux, 2)->onRF(), cSceneSafeNode::On);

    sMixerConfigurationSettings more = mConfiguration.mMixer;
    // The default mixer has no FX sends, so these twins can only come from the pairing done after
    // the rebuild.
    more.mNumberOfMonoFXSends = 2;
    Mixer(more);
    mSafes->MixerConfigChanged(false);
    Settle();
    input(eInputSafeColumnType::FXSend, 1, 30)->setOnUF(cSceneSafeNode::On);
    EXPECT_EQ(Cells().GetCell(eFXSendSafeColumnType::InputSend, 30, eFXSendSafeRowType::FXSend, 1)->onUF(),
              cSceneSafeNode::On);
    // The DCA twin survived the rebuild on both sides.
    input(eInputSafeColumnType::DCA, 3, 14)->setOnGS(cSceneSafeNode::Off);
    EXPECT_EQ(Cells().GetCell(eDCASafeColumnType::Input, 14, eDCASafeRowType::DCA, 3)->onGS(), cSceneSafeNode::Off);
}

// Every line of the fixed twins over the real models of a configuration
// with two buses of each kind: input 14, FX return 5, bus 1 of a row, DCA 3
// and mute group 2 stand for all of theirs; each pair is one another's
// unique twin.
TEST_F(SafesModelManagerTest, EveryFixedTwinPairsItsTwoCells)
{
    const sMixerConfigurationSettings mixer = MakeManagerWithEveryBus();

    // Values other than 0, and 14 in the second block of inputs, so that a mixed-up offset or a
    // row type left at 0 leads to another cell and fails.
    const int n = 14, r = 5, i = 1;
    const auto in = [&](int column, int offset) {
        return Cells().GetCell(eInputSafeColumnType(column), offset, eInputSafeRowType(n / 12), n);
    };
    // The row numbers used from here on: 1 and 2 are mono and stereo groups, 3 and 4 auxes, 5 and
    // 6 matrices, and 7 the main. For the FX sends 1 is mono and 2 stereo.
    const auto mix = [&](int column, int offset, int row, int rowOffset) {
        return Cells().GetCell(eMixSafeColumnType(column), offset, eMixSafeRowType(row), rowOffset);
    };
    const auto send = [&](int column, int offset, int row, int rowOffset) {
        return Cells().GetCell(eFXSendSafeColumnType(column), offset, eFXSendSafeRowType(row), rowOffset);
    };
    const auto ret = [&](int column, int offset) {
        return Cells().GetCell(eFXReturnSafeColumnType(column), offset, eFXReturnSafeRowType(0), r);
    };
    struct sTwin
    {
        cSceneSafeCell* mA;
        cSceneSafeCell* mB;
        std::string mWhat;
    };
    std::vector<sTwin> twins;
    // Only collects the pairs. The cells are checked for null at the end, where the text given
    // here names the pair that failed.
    const auto add = [&](cSceneSafeCell* a, cSceneSafeCell* b, const std::string& what, int j) {
        twins.push_back({a, b, what + " j " + std::to_string(j)});
    };
    for (int j = 0; j < 2; ++j)
    {
        // An input's sends and routing.
        add(in(13, j), mix(10, n, 1, j), "input mono group", j);
        add(in(14, j), mix(10, n, 2, j), "input stereo group", j);
        add(in(15, j), mix(10, n, 3, j), "input mono aux on", j);
        add(in(16, j), mix(11, n, 3, j), "input mono aux send", j);
        add(in(17, j), mix(10, n, 4, j), "input stereo aux on", j);
        add(in(18, j), mix(11, n, 4, j), "input stereo aux send", j);
        add(in(19, j), mix(12, n, 4, j), "input stereo aux pan", j);
        add(in(20, j), send(2, n, 1, j), "input mono FX on", j);
        add(in(21, j), send(3, n, 1, j), "input mono FX send", j);
        add(in(22, j), send(2, n, 2, j), "input stereo FX on", j);
        add(in(23, j), send(3, n, 2, j), "input stereo FX send", j);
        add(in(24, j), send(4, n, 2, j), "input stereo FX pan", j);
        // An FX return's.
        add(ret(3, j), mix(13, r, 1, j), "return mono group", j);
        add(ret(4, j), mix(13, r, 2, j), "return stereo group", j);
        add(ret(5, j), mix(13, r, 3, j), "return mono aux on", j);
        add(ret(6, j), mix(14, r, 3, j), "return mono aux send", j);
        add(ret(8, j), mix(13, r, 4, j), "return stereo aux on", j);
        add(ret(9, j), mix(14, r, 4, j), "return stereo aux send", j);
        add(ret(10, j), mix(15, r, 4, j), "return stereo aux pan", j);
        add(ret(11, j), send(5, r, 1, j), "return mono FX on", j);
        add(ret(12, j), send(6, r, 1, j), "return mono FX send", j);
        add(ret(14, j), send(5, r, 2, j), "return stereo FX on", j);
        add(ret(15, j), send(6, r, 2, j), "return stereo FX send", j);
        add(ret(16, j), send(7, r, 2, j), "return stereo FX pan", j);
        // A mono [stereo] group's row: its mix columns from 16 [19], its FX
        // send columns from 8 [11].
        for (auto [row, base, fx] : {std::tuple<int, int, int>{1, 16, 8}, {2, 19, 11}})
        {
            // The text is chosen by row; base and fx are the first of a run of columns in the
            // order on, send, pan. For stereo groups base is 19, so their pan on a stereo aux's
            // row is column 21.
            const std::string group = row == 1 ? "mono group " : "stereo group ";
            // Offsets cross over: the group's row i has a column for aux j, and the aux's row j
            // has a column for group i. With i at 1 and j at 0 or 1, an exchange of the two would
            // be noticed for j = 0.
            add(mix(22, j, row, i), mix(base, i, 3, j), group + "mono aux on", j);
            add(mix(23, j, row, i), mix(base + 1, i, 3, j), group + "mono aux send", j);
            add(mix(25, j, row, i), mix(base, i, 4, j), group + "stereo aux on", j);
            add(mix(26, j, row, i), mix(base + 1, i, 4, j), group + "stereo aux send", j);
            add(mix(27, j, row, i), mix(base + 2, i, 4, j), group + "stereo aux pan", j);
            add(mix(28, j, row, i), send(fx, i, 1, j), group + "mono FX on", j);
            add(mix(29, j, row, i), send(fx + 1, i, 1, j), group + "mono FX send", j);
            add(mix(30, j, row, i), send(fx, i, 2, j), group + "stereo FX on", j);
            add(mix(31, j, row, i), send(fx + 1, i, 2, j), group + "stereo FX send", j);
            add(mix(32, j, row, i), send(fx + 2, i, 2, j), group + "stereo FX pan", j);
            add(mix(33, j, row, i), mix(base, i, 5, j), group + "mono matrix on", j);
            add(mix(34, j, row, i), mix(base + 1, i, 5, j), group + "mono matrix send", j);
            add(mix(35, j, row, i), mix(base, i, 6, j), group + "stereo matrix on", j);
            add(mix(36, j, row, i), mix(base + 1, i, 6, j), group + "stereo matrix send", j);
            add(mix(37, j, row, i), mix(base + 2, i, 6, j), group + "stereo matrix pan", j);
        }
        // A mono [stereo] aux's row: its matrix columns from 22 [25].
        for (auto [row, base] : {std::pair<int, int>{3, 22}, {4, 25}})
        {
            // The same scheme for auxes, which send on to matrices only, so there are five lines
            // for each kind of aux instead of the groups' fifteen.
            const std::string aux = row == 3 ? "mono aux " : "stereo aux ";
            add(mix(33, j, row, i), mix(base, i, 5, j), aux + "mono matrix on", j);
            add(mix(34, j, row, i), mix(base + 1, i, 5, j), aux + "mono matrix send", j);
            add(mix(35, j, row, i), mix(base, i, 6, j), aux + "stereo matrix on", j);
            add(mix(36, j, row, i), mix(base + 1, i, 6, j), aux + "stereo matrix send", j);
            add(mix(37, j, row, i), mix(base + 2, i, 6, j), aux + "stereo matrix pan", j);
        }
    }
    // Memberships of DCA 3 [mute group 2]: the member's column 27, 19, 40, 15
    // [28, 20, 41, 16] against the DCA's [mute group's] column of its kind.
    const int mains = mixer.GetNumberOfActiveMainMixChannels();
    ASSERT_EQ(mains, 2);
    for (bool dca : {true, false})
    {
        const int d = dca ? 3 : 2;
        const std::string of = dca ? "DCA " : "mute group ";
        // One function serves both categories, because they number the kinds of member alike: 0
        // for inputs, 1 for FX returns, then the buses up to 10 for stereo matrices.
        const auto member = [&](int column, int offset) {
            return dca ? Cells().GetCell(eDCASafeColumnType(column), offset, eDCASafeRowType(0), d)
                       : Cells().GetCell(eMuteGroupSafeColumnType(column), offset, eMuteGroupSafeRowType(0), d);
        };
        // On the member's side the mute group column comes directly after the DCA column, as 27
        // and 28 on an input or 40 and 41 on a mix, so a shift of 1 turns the one into the other.
        const int shift = dca ? 0 : 1;
        add(Cells().GetCell(eInputSafeColumnType(27 + shift), d, eInputSafeRowType(n / 12), n), member(0, n),
            of + "input", 0);
        add(Cells().GetCell(eFXReturnSafeColumnType(19 + shift), d, eFXReturnSafeRowType(0), r), member(1, r),
            of + "FX return", 0);
        for (int j = 0; j < 2; ++j)
        {
            add(mix(40 + shift, d, 1, j), member(2, j), of + "mono group", j);
            add(mix(40 + shift, d, 2, j), member(3, j), of + "stereo group", j);
            add(mix(40 + shift, d, 3, j), member(4, j), of + "mono aux", j);
            add(mix(40 + shift, d, 4, j), member(5, j), of + "stereo aux", j);
            add(send(15 + shift, d, 1, j), member(6, j), of + "mono FX send", j);
            add(send(15 + shift, d, 2, j), member(7, j), of + "stereo FX send", j);
            add(mix(40 + shift, d, 5, j), member(9, j), of + "mono matrix", j);
            add(mix(40 + shift, d, 6, j), member(10, j), of + "stereo matrix", j);
        }
        for (int j = 0; j < mains; ++j)
            add(mix(40 + shift, d, 7, j), member(8, j), of + "main", j);
    }
    for (const sTwin& twin : twins)
    {
        SCOPED_TRACE(twin.mWhat);
        ASSERT_NE(twin.mA, nullptr);
        ASSERT_NE(twin.mB, nullptr);
        // Asked in both directions, because a link from A to B says nothing about the way back.
        // Unique also means that neither cell has a second twin.
        EXPECT_EQ(twin.mA->GetUniqueTwin(), twin.mB);
        EXPECT_EQ(twin.mB->GetUniqueTwin(), twin.mA);
    }
}

// Every column of the input, mix, FX send and FX return categories, one
// cell at a time over the real models, reaches its one byte of its record
// in the filter's message: the byte tables entry by entry, a bus column at
// the bus number of its j-th bus.
TEST_F(SafesModelManagerTest, EachColumnReachesItsByteOfItsRecord)
{
    const sMixerConfigurationSettings mixer = MakeManagerWithEveryBus();
    // Within a message the buses are numbered across the kinds, so the second stereo aux is not
    // bus 1. The offsets below are therefore worked out from this number and not from j.
    const auto bus = [&](eChannelStripType type, int j) { return int(mixer.GetBusNumberForMix(type, UBYTE(j))); };
    struct sColumn
    {
        int mColumn, mOffset, mByte;
    };
    enum ePart
    {
        eInputs,
        eMixes,
        eSends,
        eReturns
    };
    // Switches on one cell at a time, reads the whole table into a new filter, writes one part of
    // it as a message and compares the positions of all bytes that are not 0. A column that
    // reached a wrong byte, or a second one, fails.
    const auto expect = [&](ePart part, const std::function<cSceneSafeCell*(const sColumn&)>& cell,
                            const std::vector<int>& records, int recordLength, const std::vector<sColumn>& columns) {
        for (const sColumn& column : columns)
        {
            SCOPED_TRACE("part " + std::to_string(part) + " column " + std::to_string(column.mColumn) + " offset " +
                         std::to_string(column.mOffset));
            cSceneSafeCell* safe = cell(column);
            ASSERT_NE(safe, nullptr);
            // A bus column's twin goes on as well, and for a group's send to an aux it lies in the
            // same part. Both stand for one setting, so a single byte is still expected.
            safe->setOnGS(cSceneSafeNode::On);
            Settle();
            cDedodUriSceneSafesOrRecallFilter engine;
            SafesFilterWalks::ReadEngine(Cells(), engine, cSceneSafeNode::GlobalSafe);
            cKVNetMessage message;
            switch (part)
            {
            case eInputs:
                engine.AddInputSceneSafesOrRecallFilterToKVNetMessage(message);
                break;
            case eMixes:
                engine.AddMixSceneSafesOrRecallFilterToKVNetMessage(message);
                break;
            case eSends:
                engine.AddFXSendSceneSafesOrRecallFilterToKVNetMessage(message);
                break;
            case eReturns:
                engine.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(message);
                break;
            }
            std::vector<int> expected;
            // A position is record x length + byte: "Name & Colour" of input 5 is 5 x 304 + 303 =
            // 1823. The records are given in ascending order, as the positions found are.
            for (int record : records)
                expected.push_back(record * recordLength + column.mByte);
            EXPECT_EQ(Ones(message), expected);
            // Back to off and settled before the next column, or its byte would be among those of
            // the next message.
            safe->setOnGS(cSceneSafeNode::Off);
            Settle();
        }
    };
    // All categories must be off at the start, since any other cell that is on would add a byte to
    // the parts read below.
    for (cSafesModel* model : mSafes->GetModels()->toList())
        model->allNode()->setOnGS(cSceneSafeNode::Off);
    Settle();

    // Input 5, record 5 of 304 bytes.
    std::vector<sColumn> inputs{{2, 0, 0},    {3, 0, 1},     {4, 0, 2},    {5, 0, 3},    {6, 0, 4},
                                {7, 0, 5},    {8, 0, 6},     {9, 0, 7},    {29, 0, 8},   {30, 0, 9},
                                {10, 0, 10},  {11, 0, 11},   {12, 0, 12},  {25, 0, 269}, {26, 0, 270},
                                {27, 0, 271}, {27, 23, 294}, {28, 0, 295}, {28, 7, 302}, {31, 0, 303}};
    // The input record: 13 single bytes, then 64 for groups from 13, three each (on, send, pan)
    // for 64 buses from 77, and from 77 + 192 = 269 main on, IEM / wedge, 24 DCAs, 8 mute groups
    // and the name. A pan is listed for stereo buses only, as an input has no pan column for mono
    // ones.
    for (int j = 0; j < 2; ++j)
    {
        inputs.push_back({13, j, 13 + bus(eChannelStripMonoGroup, j)});
        inputs.push_back({14, j, 13 + bus(eChannelStripStereoGroup, j)});
        inputs.push_back({15, j, 77 + 3 * bus(eChannelStripMonoAux, j)});
        inputs.push_back({16, j, 78 + 3 * bus(eChannelStripMonoAux, j)});
        inputs.push_back({17, j, 77 + 3 * bus(eChannelStripStereoAux, j)});
        inputs.push_back({18, j, 78 + 3 * bus(eChannelStripStereoAux, j)});
        inputs.push_back({19, j, 79 + 3 * bus(eChannelStripStereoAux, j)});
        inputs.push_back({20, j, 77 + 3 * bus(eChannelStripMonoFXSend, j)});
        inputs.push_back({21, j, 78 + 3 * bus(eChannelStripMonoFXSend, j)});
        inputs.push_back({22, j, 77 + 3 * bus(eChannelStripStereoFXSend, j)});
        inputs.push_back({23, j, 78 + 3 * bus(eChannelStripStereoFXSend, j)});
        inputs.push_back({24, j, 79 + 3 * bus(eChannelStripStereoFXSend, j)});
    }
    expect(
        eInputs,
        [&](const sColumn& c) {
            return Cells().GetCell(eInputSafeColumnType(c.mColumn), c.mOffset, eInputSafeRowType(0), 5);
        },
        {5}, 304, inputs);

    // Mono group 1's row, record its mix number, of 429 bytes.
    std::vector<sColumn> mixes{{2, 0, 0},    {3, 0, 1},    {4, 0, 2},    {5, 0, 3},    {6, 0, 4},    {7, 0, 5},
                               {8, 0, 6},    {9, 0, 7},    {38, 0, 392}, {39, 0, 393}, {40, 0, 394}, {40, 23, 417},
                               {41, 0, 418}, {41, 7, 425}, {42, 0, 426}, {43, 0, 427}};
    // The mix record has 8 single bytes, three per bus from 8 and three per matrix bus from 8 +
    // 192 = 200; the next 192 bytes lead up to main on at 392. This row is a mono group's, so it
    // uses the group row's columns 22 to 37.
    for (int j = 0; j < 2; ++j)
    {
        mixes.push_back({22, j, 8 + 3 * bus(eChannelStripMonoAux, j)});
        mixes.push_back({23, j, 9 + 3 * bus(eChannelStripMonoAux, j)});
        mixes.push_back({25, j, 8 + 3 * bus(eChannelStripStereoAux, j)});
        mixes.push_back({26, j, 9 + 3 * bus(eChannelStripStereoAux, j)});
        mixes.push_back({27, j, 10 + 3 * bus(eChannelStripStereoAux, j)});
        mixes.push_back({28, j, 8 + 3 * bus(eChannelStripMonoFXSend, j)});
        mixes.push_back({29, j, 9 + 3 * bus(eChannelStripMonoFXSend, j)});
        mixes.push_back({30, j, 8 + 3 * bus(eChannelStripStereoFXSend, j)});
        mixes.push_back({31, j, 9 + 3 * bus(eChannelStripStereoFXSend, j)});
        mixes.push_back({32, j, 10 + 3 * bus(eChannelStripStereoFXSend, j)});
        mixes.push_back({33, j, 200 + 3 * bus(eChannelStripMonoMatrix, j)});
        mixes.push_back({34, j, 201 + 3 * bus(eChannelStripMonoMatrix, j)});
        mixes.push_back({35, j, 200 + 3 * bus(eChannelStripStereoMatrix, j)});
        mixes.push_back({36, j, 201 + 3 * bus(eChannelStripStereoMatrix, j)});
        mixes.push_back({37, j, 202 + 3 * bus(eChannelStripStereoMatrix, j)});
    }
    expect(
        eMixes,
        [&](const sColumn& c) {
            return Cells().GetCell(eMixSafeColumnType(c.mColumn), c.mOffset, eMixSafeRowType(1), 1);
        },
        {mixer.GetNumberOfMixChannel(eChannelStripMonoGroup, 1)}, 429, mixes);
    // The source point is an aux's: mono aux 1's row.
    expect(eMixes,
           [&](const sColumn& c) {
               return Cells().GetCell(eMixSafeColumnType(c.mColumn), c.mOffset, eMixSafeRowType(3), 1);
           },
           {mixer.GetNumberOfMixChannel(eChannelStripMonoAux, 1)}, 429, {{44, 0, 428}});

    // FX sends: mono FX send 1 is record 1, stereo FX send 0 record 2 (after
    // the two mono ones), 37 bytes each.
    const std::vector<sColumn> sends{{0, 0, 0},   {1, 0, 1},   {14, 0, 2},  {15, 0, 3}, {15, 23, 26},
                                     {16, 0, 27}, {16, 7, 34}, {17, 0, 35}, {18, 0, 36}};
    expect(
        eSends,
        [&](const sColumn& c) {
            return Cells().GetCell(eFXSendSafeColumnType(c.mColumn), c.mOffset, eFXSendSafeRowType(1), 1);
        },
        {1}, 37, sends);
    // The same columns must reach the same bytes on a stereo FX send. Only the record changes: the
    // source point is at 1 x 37 + 36 = 73 for the mono one and at 2 x 37 + 36 = 110 here.
    expect(
        eSends,
        [&](const sColumn& c) {
            return Cells().GetCell(eFXSendSafeColumnType(c.mColumn), c.mOffset, eFXSendSafeRowType(2), 0);
        },
        {2}, 37, sends);

    // FX return 5 owns records 10 and 11 of 294 bytes.
    std::vector<sColumn> returns{{0, 0, 0},    {1, 0, 1},     {2, 0, 2},    {17, 0, 259}, {18, 0, 260},
                                 {19, 0, 261}, {19, 23, 284}, {20, 0, 285}, {20, 7, 292}, {21, 0, 293}};
    // The FX return record: 3 single bytes, 64 for groups from 3, three per bus from 67, and the
    // rest from 67 + 192 = 259. Each byte is expected twice, in both records of the return: its
    // level is at 2940 and 3234. Pans to mono buses are columns here too.
    for (int j = 0; j < 2; ++j)
    {
        returns.push_back({3, j, 3 + bus(eChannelStripMonoGroup, j)});
        returns.push_back({4, j, 3 + bus(eChannelStripStereoGroup, j)});
        returns.push_back({5, j, 67 + 3 * bus(eChannelStripMonoAux, j)});
        returns.push_back({6, j, 68 + 3 * bus(eChannelStripMonoAux, j)});
        returns.push_back({7, j, 69 + 3 * bus(eChannelStripMonoAux, j)});
        returns.push_back({8, j, 67 + 3 * bus(eChannelStripStereoAux, j)});
        returns.push_back({9, j, 68 + 3 * bus(eChannelStripStereoAux, j)});
        returns.push_back({10, j, 69 + 3 * bus(eChannelStripStereoAux, j)});
        returns.push_back({11, j, 67 + 3 * bus(eChannelStripMonoFXSend, j)});
        returns.push_back({12, j, 68 + 3 * bus(eChannelStripMonoFXSend, j)});
        returns.push_back({13, j, 69 + 3 * bus(eChannelStripMonoFXSend, j)});
        returns.push_back({14, j, 67 + 3 * bus(eChannelStripStereoFXSend, j)});
        returns.push_back({15, j, 68 + 3 * bus(eChannelStripStereoFXSend, j)});
        returns.push_back({16, j, 69 + 3 * bus(eChannelStripStereoFXSend, j)});
    }
    expect(
        eReturns,
        [&](const sColumn& c) {
            return Cells().GetCell(eFXReturnSafeColumnType(c.mColumn), c.mOffset, eFXReturnSafeRowType(0), 5);
        },
        {10, 11}, 294, returns);
}

// Over the real models, per aspect: every cell on, read into filters,
// written back over cells set off, gives every cell again and compares
// equal; a cell toggled then differs.
TEST_F(SafesModelManagerTest, TheWalksRoundTripOverTheRealModels)
{
    MakeManager();
    for (auto aspect : {cSceneSafeNode::GlobalSafe, cSceneSafeNode::RecallFilter, cSceneSafeNode::UpdateFilter})
    {
        // Setting the node over everything reaches all cells of a category, so one call per model
        // is enough. The Settle lets the sums arrive before a walk reads or compares.
        const auto setAll = [&](cSceneSafeNode::eSceneSafeOn value) {
            for (cSafesModel* model : mSafes->GetModels()->toList())
                model->allNode()->SetOn(aspect, value);
            Settle();
        };
        setAll(cSceneSafeNode::On);
        cDedodUriSceneSafesOrRecallFilter engine;
        cSurfaceSceneSafesOrRecallFilter surface;
        SafesFilterWalks::ReadEngine(Cells(), engine, aspect);
        SafesFilterWalks::ReadSurface(Cells(), surface, aspect);
        // Samples from the far ends of the filters, against a round trip that passes only because
        // nothing was ever read: the last input, the main after ten groups and ten auxes, and a
        // page of the right block.
        EXPECT_TRUE(engine.mInputs[127].mMainOn);
        EXPECT_TRUE(engine.mMixes[20].mMute) << "the stereo main";
        EXPECT_TRUE(surface.mSoftRotaries.mSettingsPage[1]) << "the right page 1";

        setAll(cSceneSafeNode::Off);
        // The comparison has to notice the difference before the write; otherwise its saying
        // "equal" afterwards would prove nothing.
        EXPECT_TRUE(SafesFilterWalks::EngineDiffers(Cells(), engine, aspect));
        SafesFilterWalks::WriteEngine(Cells(), engine, aspect);
        SafesFilterWalks::WriteSurface(Cells(), surface, aspect);
        Settle();
        EXPECT_FALSE(SafesFilterWalks::EngineDiffers(Cells(), engine, aspect));
        EXPECT_FALSE(SafesFilterWalks::SurfaceDiffers(Cells(), surface, aspect));
        cSceneSafeCell* mute = Cells().GetCell(eMixSafeColumnType::Mute, 0, eMixSafeRowType::Aux, 9);
        EXPECT_EQ(mute->GetOn(aspect), cSceneSafeNode::On);
        // One cell of the whole table is enough to make the comparison fail. The cell is asked for
        // its value first, so it is known that the toggle takes it from on to off.
        mute->ToggleOn(aspect);
        EXPECT_TRUE(SafesFilterWalks::EngineDiffers(Cells(), engine, aspect));
    }
}

namespace
{
// The real models over a channel model whose inputs are patched from the
// socket manager's sockets.
class SafesDynamicTwinsTest : public cSafesModelsFixture
{
protected:
    // The services have to be filled in before the socket manager is made from them, and the
    // sockets have to be there before Pair joins cells to them.
    void SetUp() override
    {
        cSafesModelsFixture::SetUp();
        mServices.mPoints = mPoints.get();
        mServices.mChannels = &mView;
        mSockets = std::make_unique<cSocketManager>(&mServices, sSocketCounts());
        // Adds to the fixture's own hook instead of replacing it: what the fixture takes down
        // there goes first, and the sockets last.
        auto before = mBeforeModelGoes;
        mBeforeModelGoes = [this, before] {
            before();
            mSockets.reset();
        };
        // The order counts: the test below takes the inputs' model as mModels[0]. All three are
        // needed, as a preamp cell on one side is joined to the socket's cell in the third model.
        Make<cInputSafesModel>();
        Make<cMixSafesModel>();
        Make<cSocketSafesModel>();
        Pair();
    }
    // To be called again after a rebuild, since new cells come without twins. The fixed pairs are
    // made first, then those that depend on the patch.
    void Pair()
    {
        mManager.SetStaticTwins();
        mManager.SetDynamicTwins(*mProxies, *mSockets);
        Settle();
    }
    cChannel* Input(int n) const { return mChannels->GetChannel(eChannelStripInput, UBYTE(n)); }
    cSocket* Socket(cSocket::eSocketLocation location, int n) const
    {
        return mSockets->GetInputSockets(location).value(n);
    }
    cSceneSafeCell* InputCell(eInputSafeColumnType column, int n)
    {
        return mManager.GetCell(column, 0, eInputSafeRowType(n / 12), n);
    }
    cSceneSafeCell* SocketCell(cSocket::eSocketLocation location, int n)
    {
        // The same two-part answer as in the mapping test: the row type is returned and the offset
        // is filled in.
        UBYTE offset = 0;
        const eSocketSafeRowType row = cUISceneSafeManager::GetRowTypeAndOffset(location, n, offset);
        return mManager.GetCell(eSocketSafeColumnType::Preamp, 0, row, offset);
    }

    cChannelSocketView mView;
    sSocketServices mServices;
    std::unique_ptr<cSocketManager> mSockets;
};
} // namespace

// A channel's preamp cells twin the Preamps cell of the socket that feeds
// it, again on every patch change and on an expander's coming; a stereo
// input's right side twins its own socket; "Stereo Image" exists only on a
// stereo input's row.
TEST_F(SafesDynamicTwinsTest, PreampCellsFollowThePatchAndTheSockets)
{
    PairInputs({0});
    Input(0)->SetInputSource(Socket(cSocket::LOC_TARVEX_LOCAL, 7)->GetSendPoint(),
                             Socket(cSocket::LOC_TARVEX_LOCAL, 8)->GetSendPoint());
    Input(4)->SetInputSource(Socket(cSocket::LOC_TARVEX_LOCAL, 3)->GetSendPoint(), nullptr);
    Settle();
    // The pairing changed the input rows and columns, so the model is rebuilt first and its cells
    // joined to their twins afterwards. The later patch changes are followed without either step.
    Rebuild(*mModels[0]);
    Pair();

    cSceneSafeCell* left = InputCell(eInputSafeColumnType::MonoLeftPreamp, 4);
    EXPECT_EQ(left->GetUniqueTwin(), SocketCell(cSocket::LOC_TARVEX_LOCAL, 3));
    EXPECT_TRUE(left->exists());
    // The column "Right" is there because input 0 is stereo, but on the row of a mono input its
    // cell does not exist. "Stereo Image" follows the same rule below.
    EXPECT_FALSE(InputCell(eInputSafeColumnType::RightPreamp, 4)->exists());
    EXPECT_EQ(InputCell(eInputSafeColumnType::MonoLeftPreamp, 0)->GetUniqueTwin(),
              SocketCell(cSocket::LOC_TARVEX_LOCAL, 7));
    EXPECT_EQ(InputCell(eInputSafeColumnType::RightPreamp, 0)->GetUniqueTwin(),
              SocketCell(cSocket::LOC_TARVEX_LOCAL, 8));
    EXPECT_TRUE(InputCell(eInputSafeColumnType::StereoImage, 0)->exists());
    EXPECT_FALSE(InputCell(eInputSafeColumnType::StereoImage, 4)->exists());

    // Setting the socket's cell sets the channel's.
    SocketCell(cSocket::LOC_TARVEX_LOCAL, 3)->setOnGS(cSceneSafeNode::On);
    Settle();
    EXPECT_EQ(left->onGS(), cSceneSafeNode::On);

    // Repatched to an expander not there yet: the cell follows the patch
    // and does not exist until the expander comes.
    cSocket* expander = Socket(cSocket::LOC_TARVEX_DRAVEX_34, 0);
    ASSERT_FALSE(expander->Exists());
    Input(4)->SetInputSource(expander->GetSendPoint(), nullptr);
    // Neither Rebuild nor Pair is called after this patch change; once the event loop has run, the
    // cell must have found its new twin by itself.
    Settle();
    EXPECT_EQ(left->GetUniqueTwin(), SocketCell(cSocket::LOC_TARVEX_DRAVEX_34, 0));
    EXPECT_FALSE(left->exists());
    expander->setExists(true);
    // The expander's coming changes the socket's cell first and the channel's through it, which is
    // why both are looked at.
    Settle();
    EXPECT_TRUE(SocketCell(cSocket::LOC_TARVEX_DRAVEX_34, 0)->exists());
    EXPECT_TRUE(left->exists());

    // From a bus: no socket, no twin, no cell.
    Input(4)->SetInputSource(mPoints->GetSendPoint(eAudioSourceMonoAuxOutput, 0), nullptr);
    Settle();
    EXPECT_EQ(left->GetUniqueTwin(), nullptr);
    EXPECT_FALSE(left->exists());
}

// The mix part's bytes, worked out from the record (429 bytes: eight
// flags, per bus the send on, level and pan, the same to matrices, main
// on, IEM / wedge, 24 DCAs, 8 mute groups, delay, name, source point) and
// the default mixer's mixes (groups 0-9, auxes 10-19, the stereo main 20).
TEST_F(SafesModelManagerTest, TheMixPartsGoldenBytes)
{
    MakeManager();
    // Looks a cell up by column, offset and row and reports the address if there is none. The
    // number is the one within the row's own kind, so aux 3 is not yet the mix number used in the
    // message.
    const auto mix = [&](eMixSafeColumnType column, int index, eMixSafeRowType row, int number) {
        cSceneSafeCell* cell = Cells().GetCell(column, index, row, number);
        EXPECT_NE(cell, nullptr) << int(column) << " " << int(row) << " " << number;
        return cell;
    };
    // One cell each for a single byte, a DCA in its run of 24, a send of one bus to another, and
    // the last mix of the mixer, so the different kinds of offset all take part. The send's twin
    // on the aux's row adds no byte of its own.
    for (cSceneSafeCell* cell : {mix(eMixSafeColumnType::Mute, 0, eMixSafeRowType::Aux, 3),
                                 mix(eMixSafeColumnType::DCA, 7, eMixSafeRowType::Aux, 3),
                                 mix(eMixSafeColumnType::AuxOn, 5, eMixSafeRowType::Group, 2),
                                 mix(eMixSafeColumnType::NameColour, 0, eMixSafeRowType::Main, 0)})
        cell->setOnGS(cSceneSafeNode::On);
    Settle();
    cDedodUriSceneSafesOrRecallFilter engine;
    SafesFilterWalks::ReadEngine(Cells(), engine, cSceneSafeNode::GlobalSafe);
    cKVNetMessage message;
    engine.AddMixSceneSafesOrRecallFilterToKVNetMessage(message);
    // The part always has room for 64 mixes, 64 x 429 = 27456 bytes, however few the mixer has;
    // the default one uses the first 21 records.
    ASSERT_EQ(message.mLength, 27456);
    std::vector<int> ones;
    for (int i = 0; i < message.mLength; ++i)
    {
        if (message.GetDataBufferUBYTE(i) != 0)
            ones.push_back(i);
    }
    // Group 2's send on to aux 5 (bus 15): 2 x 429 + 8 + 3 x 15; aux 3's
    // mute: 13 x 429 + 6 and DCA 7: 13 x 429 + 394 + 7; the main's name:
    // 20 x 429 + 427.
    EXPECT_EQ(ones, (std::vector<int>{911, 5583, 5978, 9007}));
}

// Group keys worked out by hand: seed = types x 127, plus seed + 31 x type +
// key per child.
TEST_F(SafesCategoryModelsTest, GroupKeysByHand)
{
    // Two groups are the smallest number that forms a block, so the sum can be followed by hand.
    sMixerConfigurationSettings two = NoBuses();
    two.mNumberOfMonoGroups = 2;
    Mixer(two);
    auto& dcas = Make<cDCASafesModel>();
    // 14 types: 1778 + (1778 + 62 + 257) + (1778 + 62 + 258).
    EXPECT_EQ(Child(Child(dcas.columns(), "Members"), "Grp 1-2")->GetHeaderKey(), 5973u);

    // Two groups of this model are worked out, one over two leaves of different types and one over
    // three leaves of a single type, so both the type and the offset are seen to enter the sum.
    auto& other = Make<cOtherSafesModel>();
    // 28 types: 3556 + (3556 + 31 x 13 + 1665) + (3556 + 31 x 14 + 1793).
    EXPECT_EQ(Child(other.rows(), "Output Polarity")->GetHeaderKey(), 14963u);
    // One soft-rotary block: 3556 + 3 x 3556 + 3 x 31 x 26 + 3329 + 3330 + 3331.
    EXPECT_EQ(Child(other.rows(), "Soft Rotaries")->GetHeaderKey(), 26632u);
    // Every header's key by its type and index, or by its children.
    EXPECT_EQ(Full(Child(other.rows(), "Output Polarity")), "Output Polarity|Output Polarity|0|0|14963|G\n"
                                                            " Tarvex|Tarvex|13|0|1665|L\n"
                                                            " Surface|Surface|14|0|1793|L\n");
}

// The matrix's column and row counts per category, on the category models'
// own column and row types.
TEST(SafeTypesOfTheCategories, ColumnAndRowCounts)
{
    using namespace SafesTypes;
    struct sRow
    {
        const char* category;
        int columns;
        int expectedColumns;
        int rows;
        int expectedRows;
    };
    // These counts are also the seeds of the group keys: 28 row types give 28 x 127 = 3556 in the
    // sums above. A type added to a category therefore changes this table and the key of every
    // group on that side of the category.
    const sRow table[] = {
        {"inputs", cSafeTypes<eInputSafeColumnType>::GetNumberOfTypes(), 32,
         cSafeTypes<eInputSafeRowType>::GetNumberOfTypes(), 11},
        {"mixes", cSafeTypes<eMixSafeColumnType>::GetNumberOfTypes(), 45,
         cSafeTypes<eMixSafeRowType>::GetNumberOfTypes(), 8},
        {"FX units", cSafeTypes<eFXUnitSafeColumnType>::GetNumberOfTypes(), 2,
         cSafeTypes<eFXUnitSafeRowType>::GetNumberOfTypes(), 1},
        {"FX sends", cSafeTypes<eFXSendSafeColumnType>::GetNumberOfTypes(), 19,
         cSafeTypes<eFXSendSafeRowType>::GetNumberOfTypes(), 2},
        {"FX returns", cSafeTypes<eFXReturnSafeColumnType>::GetNumberOfTypes(), 22,
         cSafeTypes<eFXReturnSafeRowType>::GetNumberOfTypes(), 1},
        {"DCAs", cSafeTypes<eDCASafeColumnType>::GetNumberOfTypes(), 14,
         cSafeTypes<eDCASafeRowType>::GetNumberOfTypes(), 1},
        {"mute groups", cSafeTypes<eMuteGroupSafeColumnType>::GetNumberOfTypes(), 12,
         cSafeTypes<eMuteGroupSafeRowType>::GetNumberOfTypes(), 1},
        {"soft keys", cSafeTypes<eSoftKeySafeColumnType>::GetNumberOfTypes(), 1,
         cSafeTypes<eSoftKeySafeRowType>::GetNumberOfTypes(), 1},
        {"MIDI", cSafeTypes<eMIDISafeColumnType>::GetNumberOfTypes(), 2,
         cSafeTypes<eMIDISafeRowType>::GetNumberOfTypes(), 1},
        {"IP controllers", cSafeTypes<eIPControllerSafeColumnType>::GetNumberOfTypes(), 4,
         cSafeTypes<eIPControllerSafeRowType>::GetNumberOfTypes(), 1},
        {"dynamics units", cSafeTypes<eDynamicsSafeColumnType>::GetNumberOfTypes(), 1,
         cSafeTypes<eDynamicsSafeRowType>::GetNumberOfTypes(), 1},
        {"sockets", cSafeTypes<eSocketSafeColumnType>::GetNumberOfTypes(), 1,
         cSafeTypes<eSocketSafeRowType>::GetNumberOfTypes(), 14},
        {"other", cSafeTypes<eOtherSafeColumnType>::GetNumberOfTypes(), 1,
         cSafeTypes<eOtherSafeRowType>::GetNumberOfTypes(), 28},
    };
    // Compares with EXPECT and names the category, so one run shows all the counts that are off.
    for (const sRow& row : table)
    {
        EXPECT_EQ(row.columns, row.expectedColumns) << row.category;
        EXPECT_EQ(row.rows, row.expectedRows) << row.category;
    }
}
