#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelsFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace SafesTypes;
using SafesText::Child;
using SafesText::CountCells;
using SafesText::Full;
using SafesText::Leaves;
using SafesText::Names;

namespace
{
class SafesCategoryModelsTest : public cSafesModelsFixture
{
};

// format filled with first to last, joined by commas.
std::string Repeat(const char* format, int first, int last)
{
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
    const std::string expected =
        "All Columns(Processing(Preamp,Trim,Stereo Image,PreampModel,Filters,Gate,Insert Attr,PEQ,Comp,Delay),"
        "Mute,Level,Main On,Pan,Routing(Grp 1-10(" +
        Repeat("Mono Group %1", 0, 9) + "),Aux 1-10(" + auxes +
        ")),Direct Out,IEM / Wedge,DCA & Mute Grp(DCA 1-12(" + Repeat("DCA %1", 0, 11) +
        "),DCA 13-24(" + Repeat("DCA %1", 12, 23) + "),Mute Grp 1-8(" +
        Repeat("Mute Grp %1", 1, 8) + ")),Name & Colour)";
    EXPECT_EQ(Names(inputs.columns()), expected);

    // 79 column leaves and 19 groups; 128 rows, 11 blocks and the root.
    EXPECT_EQ(inputs.GetNodeTables().GetNumberOfColumnHeaders(), 98);
    EXPECT_EQ(inputs.GetNodeTables().GetNumberOfRowHeaders(), 140);
    EXPECT_EQ(CountCells(inputs).mLeaves, 79 * 128);
    EXPECT_EQ(CountCells(inputs).mExisting, 79 * 128);

    const auto* rows = static_cast<cSceneSafeHeader*>(inputs.rows());
    ASSERT_EQ(rows->GetChildHeaders().size(), 11);
    EXPECT_EQ(rows->GetChildHeaders().constFirst()->displayName(), "Inputs 1-12");
    EXPECT_EQ(rows->GetChildHeaders().constLast()->displayName(), "Inputs 121-128");
    const cSceneSafeHeader* row120 = rows->GetChildHeaders().constLast()->GetChildHeaders().constFirst();
    EXPECT_EQ(row120->GetHeaderKey(), SceneSafeKeys::HashHeaderData(10, 120));
    EXPECT_EQ(row120->objectName(), "Input 120");
    // The scene-safe manager finds a cell as the walks address it.
    EXPECT_NE(mManager.GetCell(eInputSafeColumnType::AuxSend, 9, eInputSafeRowType::Inputs121To128, 127), nullptr);
    EXPECT_NE(mManager.GetCell(eInputSafeColumnType::MuteGroup, 7, eInputSafeRowType::Inputs1To12, 0), nullptr);
}

// One stereo input anywhere: "Preamp" becomes a group over "Left" and
// "Right", the type-0 leaf renamed, not replaced; the pair's right input
// loses its row and the block's range still counts it.
TEST_F(SafesCategoryModelsTest, InputsFollowTheStereoPairing)
{
    auto& inputs = Make<cInputSafesModel>();
    auto* processing = Child(inputs.columns(), "Processing");
    cSceneSafeHeader* preamp = processing->GetChildHeaders().constFirst();
    EXPECT_EQ(preamp->GetHeaderKey(), SceneSafeKeys::HashHeaderData(0, 0));

    PairInputs({20});
    Rebuild(inputs);
    processing = Child(inputs.columns(), "Processing");
    EXPECT_EQ(Names(processing->GetChildHeaders().constFirst()), "Preamp(Left,Right)");
    EXPECT_EQ(processing->GetChildHeaders().constFirst()->GetChildHeaders().constFirst(), preamp);
    EXPECT_EQ(preamp->objectName(), "Mono/Left Preamp");
    const cSceneSafeHeader* block = static_cast<cSceneSafeHeader*>(inputs.rows())->GetChildHeaders().at(3);
    EXPECT_EQ(block->displayName(), "Inputs 37-48");
    EXPECT_EQ(block->GetChildHeaders().size(), 11);

    UnpairAllInputs();
    Rebuild(inputs);
    EXPECT_EQ(Child(inputs.columns(), "Processing")->GetChildHeaders().constFirst(), preamp);
    EXPECT_EQ(preamp->displayName(), "Preamp");
}

// Without buses or mains: no "Main On", no "Routing".
TEST_F(SafesCategoryModelsTest, InputsAndFXReturnsWithoutBuses)
{
    Mixer(NoBuses());
    auto& inputs = Make<cInputSafesModel>();
    auto& returns = Make<cFXReturnSafesModel>();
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
        "All Columns(Mute,Level,Main On,Pan,Routing(Grp 1-10(" + Repeat("Mono Group %1", 0, 9) +
        "),Aux 1-10(" + Repeat("Mono Aux %1(Sends,On,Pan)", 0, 9) +
        ")),IEM / Wedge,DCAs & Mute Grps(DCAs 1-12(" + Repeat("DCA %1", 0, 11) + "),DCAs 13-24(" +
        Repeat("DCA %1", 12, 23) + "),Mute Grp 1-8(" + Repeat("Mute Grp %1", 1, 8) +
        ")),Name & Colour)";
    EXPECT_EQ(Names(returns.columns()), expected);
    EXPECT_EQ(Names(returns.rows()), "All Rows(FXRet 1-12(" + Repeat("FX Return %1", 0, 11) +
                                         "),FXRet 13-16(" + Repeat("FX Return %1", 12, 15) + "))");
    const int columns = Leaves(returns.columns()).size();
    EXPECT_EQ(columns, 4 + 10 + 30 + 1 + 32 + 1);
    EXPECT_EQ(CountCells(returns).mLeaves, columns * 16);
    EXPECT_EQ(CountCells(returns).mExisting, columns * 16);
    // The FX return's own pan and its send pans share a name, not a key.
    const cSceneSafeHeader* sendPan = Child(Child(Child(returns.columns(), "Routing"), "Aux 1-10"), "Mono Aux 2")
                                          ->GetChildHeaders()
                                          .at(2);
    EXPECT_EQ(sendPan->GetHeaderKey(), SceneSafeKeys::HashHeaderData(int(eFXReturnSafeColumnType::AuxPan), 2));
    EXPECT_NE(sendPan->GetHeaderKey(), Child(returns.columns(), "Pan")->GetHeaderKey());
}

// Mono mixes only, no main: one "Ext In Preamp" leaf and no "Main On"; a
// stereo aux turns the leaf into "Left" under a group of that name.
TEST_F(SafesCategoryModelsTest, MixesFollowTheirBuses)
{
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
    EXPECT_EQ(Names(Child(mixes.columns(), "Routing"), 1),
              "Routing(Inputs,FXRet 1-12,FXRet 13-16,Grp 1-2,Aux 1-2,Mono Matrix 0)");
    EXPECT_EQ(Names(Child(Child(mixes.columns(), "Routing"), "Grp 1-2")),
              "Grp 1-2(Mono Group 0(Sends,On,Pan),Mono Group 1(Sends,On,Pan))");
    EXPECT_EQ(Names(Child(Child(mixes.columns(), "Routing"), "Mono Matrix 0")), "Mono Matrix 0(Sends,On)");
    EXPECT_EQ(Names(mixes.rows()),
              "All Rows(Grp 1-2(Mono Group 0,Mono Group 1),Aux 1-2(Mono Aux 0,Mono Aux 1),Mono Matrix 0)");
    cSceneSafeHeader* preamp = Child(Child(mixes.columns(), "Processing"), "Ext In Preamp");
    EXPECT_EQ(preamp->objectName(), "Left/Mono Ext In Preamp");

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
    const sCase cases[] = {
        {C::RightExtInPreamp, R::Group, false},   {C::RightExtInPreamp, R::Main, true},
        {C::Pan, R::Aux, false},                  {C::Pan, R::Main, true},
        {C::InputOn, R::Group, true},             {C::InputSend, R::Group, false},
        {C::InputPan, R::StereoAux, true},        {C::InputPan, R::Aux, false},
        {C::GroupOn, R::Matrix, true},            {C::GroupOn, R::Group, false},
        {C::AuxPan, R::StereoMatrix, true},       {C::AuxPan, R::StereoAux, false},
        {C::StereoAuxPan, R::Group, true},        {C::StereoAuxPan, R::StereoGroup, true},
        {C::StereoAuxPan, R::StereoMatrix, true}, {C::StereoAuxPan, R::Matrix, false},
        {C::FXOn, R::StereoGroup, true},          {C::FXOn, R::Aux, false},
        {C::MatrixSend, R::Main, true},           {C::MatrixSend, R::Matrix, false},
        {C::MainOn, R::Aux, false},               {C::SourcePoint, R::StereoAux, true},
        {C::SourcePoint, R::Main, false},         {C::NameColour, R::NoMixes, false},
        {C::Level, R::NoRow, false},
    };
    for (const sCase& test : cases)
    {
        EXPECT_EQ(cMixSafesModel::StaticExists(test.mColumn, test.mRow), test.mExists)
            << int(test.mColumn) << " on " << int(test.mRow);
    }
    cTraceCapture trace;
    EXPECT_FALSE(cMixSafesModel::StaticExists(C(45), R::NoMixes));
    EXPECT_FALSE(trace.Contains("Invalid eMixSafeColumnType"));
    EXPECT_FALSE(cMixSafesModel::StaticExists(C(45), R::Group));
    EXPECT_TRUE(trace.Contains("ERROR: Invalid eMixSafeColumnType\t(")) << trace.Printed();
    EXPECT_TRUE(trace.Contains("MixSafesModel.cpp:"));
}

// Members: a level per kind of channel only over two or more columns, a
// block only over two or more channels of a strip type.
TEST_F(SafesCategoryModelsTest, DCAsAndTheirMembers)
{
    auto& dcas = Make<cDCASafesModel>();
    EXPECT_EQ(Names(dcas.columns(), 1), "All Columns(Members,Level,Mute,Name & Colour)");
    EXPECT_EQ(Names(Child(dcas.columns(), "Members"), 2),
              "Members(Input(Input 1-12,Input 13-24,Input 25-36,Input 37-48,Input 49-60,Input 61-72,Input 73-84,"
              "Input 85-96,Input 97-108,Input 109-120,Input 121-128),FX Return(FX Ret 1-12,FX Ret 13-16),Grp 1-10(" +
                  Repeat("Mono Group %1", 0, 9) + "),Aux 1-10(" + Repeat("Mono Aux %1", 0, 9) + "),Main 0)");
    EXPECT_EQ(Names(dcas.rows(), 1), "All Rows(DCAs 1-12,DCAs 13-24)");
    EXPECT_EQ(CountCells(dcas).mLeaves, CountCells(dcas).mExisting);
    EXPECT_EQ(CountCells(dcas).mLeaves, (128 + 16 + 10 + 10 + 1 + 3) * 24);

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
    auto& groups = Make<cMuteGroupSafesModel>();
    auto& dcas = Make<cDCASafesModel>();
    EXPECT_EQ(Names(groups.rows()), "All Rows(" + Repeat("Mute Group %1", 1, 8) + ")");
    EXPECT_EQ(Names(groups.columns(), 1), "All Columns(Members,Mute)");
    const int members = Leaves(Child(groups.columns(), "Members")).size();
    EXPECT_EQ(CountCells(groups).mLeaves, (members + 1) * 8);
    EXPECT_EQ(CountCells(groups).mExisting, (members + 1) * 8);
    const cSceneSafeHeader* mute = Child(groups.columns(), "Mute");
    EXPECT_EQ(mute->GetHeaderKey(), SceneSafeKeys::HashHeaderData(11, 0));
    const QList<cSceneSafeHeader*> rows = static_cast<cSceneSafeHeader*>(groups.rows())->GetChildHeaders();
    cSceneSafeNode* root = groups.rows();

    // Same keys as the DCAs' members, other nodes.
    const cSceneSafeHeader* first = Leaves(Child(groups.columns(), "Members")).constFirst();
    const cSceneSafeHeader* dcaFirst = Leaves(Child(dcas.columns(), "Members")).constFirst();
    EXPECT_EQ(first->GetHeaderKey(), dcaFirst->GetHeaderKey());
    EXPECT_NE(first, dcaFirst);

    Mixer(NoBuses());
    Rebuild(groups);
    EXPECT_EQ(groups.rows(), root);
    EXPECT_EQ(static_cast<cSceneSafeHeader*>(groups.rows())->GetChildHeaders(), rows);
    EXPECT_EQ(Child(groups.columns(), "Mute"), mute);
}

// FX sends: the placeholder row only without FX sends; a mono FX send's row
// has no send pans.
TEST_F(SafesCategoryModelsTest, FXSendsAndTheirRows)
{
    auto& sends = Make<cFXSendSafesModel>();
    EXPECT_EQ(Names(sends.rows()), "All Rows(No FX Sends)");
    EXPECT_EQ(CountCells(sends).mExisting, 0);
    EXPECT_EQ(Names(sends.columns(), 1),
              "All Columns(Level,Mute,Routing,Source Point,IEM / Wedge,DCAs & Mute Grps,Name & Colour)");
    EXPECT_EQ(Names(Child(sends.columns(), "Routing"), 1),
              "Routing(Inputs 1-12,Inputs 13-24,Inputs 25-36,Inputs 37-48,Inputs 49-60,Inputs 61-72,Inputs 73-84,"
              "Inputs 85-96,Inputs 97-108,Inputs 109-120,Inputs 121-128,FXRet 1-12,FXRet 13-16,Groups 1-10)");
    EXPECT_EQ(Names(Child(Child(sends.columns(), "Routing"), "Inputs 1-12"), 1).substr(0, 31),
              "Inputs 1-12(Input 0,Input 1,Inp");

    sMixerConfigurationSettings one = NoBuses();
    one.mNumberOfMonoFXSends = 1;
    Mixer(one);
    Rebuild(sends);
    EXPECT_EQ(Names(sends.rows()), "All Rows(Mono FX 0)");
    // Every column leaf but the four kinds of send pan exists on its row.
    const int columns = Leaves(sends.columns()).size();
    const int pans = 128 + 16;
    EXPECT_EQ(CountCells(sends).mLeaves, columns);
    EXPECT_EQ(CountCells(sends).mExisting, columns - pans);

    sMixerConfigurationSettings many = NoBuses();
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
    EXPECT_EQ(CountCells(sends).mExisting, 14 * (stereoColumns - (127 + 16)) + stereoColumns);
}
