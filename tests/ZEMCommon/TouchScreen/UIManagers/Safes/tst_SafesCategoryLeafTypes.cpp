// The leaves of the smaller category models by the type and index of their
// header keys: where each type sits in its tree, how many leaves it has,
// their indices and, where the model gives them, their texts.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelsFixture.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace
{
class SafesCategoryLeafTypes : public cSafesModelsFixture
{
};

// A run of leaves of one type under the same groups (the blocks of twelve
// left out), in tree order: indices 0 to count - 1; the display name, when
// given, with %1 the index plus first; the node name likewise with the index.
struct sLeafRun
{
    int mType;
    const char* mPlace; // the groups above, joined by " > "; "" under the root
    int mCount;
    const char* mName = nullptr;
    int mFirst = 1;
    const char* mNodeName = nullptr;
};

QString Filled(const char* pattern, int number)
{
    const QString text = QString::fromUtf8(pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(number) : text;
}

void ExpectLeafRuns(const cSceneSafeNode* root, const std::vector<sLeafRun>& expected)
{
    static const QRegularExpression block(QStringLiteral(" \\d+-\\d+$"));
    struct sRun
    {
        int mType;
        QString mPlace;
        QList<cSceneSafeHeader*> mLeaves;
    };
    std::vector<sRun> runs;
    for (cSceneSafeHeader* leaf : SafesText::Leaves(root))
    {
        QStringList groups;
        for (const cSceneSafeHeader* up = leaf->parentHeader(); up != nullptr && up->parentHeader() != nullptr;
             up = up->parentHeader())
            if (!block.match(up->displayName()).hasMatch())
                groups.prepend(up->displayName());
        const QString place = groups.join(QStringLiteral(" > "));
        const int type = leaf->GetTypeByte();
        if (runs.empty() || runs.back().mType != type || runs.back().mPlace != place)
            runs.push_back({type, place, {}});
        runs.back().mLeaves.append(leaf);
    }
    ASSERT_EQ(runs.size(), expected.size());
    auto run = runs.begin();
    for (const sLeafRun& want : expected)
    {
        SCOPED_TRACE(testing::Message() << "type " << want.mType << " under \"" << want.mPlace << "\"");
        EXPECT_EQ(run->mType, want.mType);
        EXPECT_EQ(run->mPlace.toStdString(), want.mPlace);
        ASSERT_EQ(run->mLeaves.size(), want.mCount);
        for (int index = 0; index < want.mCount; ++index)
        {
            const cSceneSafeHeader* leaf = run->mLeaves[index];
            EXPECT_EQ(int(leaf->GetNumber()), index);
            if (want.mName != nullptr)
                EXPECT_EQ(leaf->displayName().toStdString(), Filled(want.mName, index + want.mFirst).toStdString())
                    << index;
            if (want.mNodeName != nullptr)
                EXPECT_EQ(leaf->objectName().toStdString(), Filled(want.mNodeName, index).toStdString()) << index;
        }
        ++run;
    }
}
} // namespace

// DCAs and mute groups: the membership types 0 to 10 under their categories
// (two of each kind of bus; the two mains' single block stands directly
// under "Members"), then the models' own columns; 24 DCA rows and 8 mute
// group rows.
TEST_F(SafesCategoryLeafTypes, DCAsAndMuteGroupsByType)
{
    Mixer(SafesFixture::EveryBusMixer());
    auto& dcas = Make<cDCASafesModel>();
    auto& groups = Make<cMuteGroupSafesModel>();
    for (cSafesModel* model : {static_cast<cSafesModel*>(&dcas), static_cast<cSafesModel*>(&groups)})
    {
        SCOPED_TRACE(model->name().toStdString());
        std::vector<sLeafRun> columns{
            {0, "Members > Input", 128}, {1, "Members > FX Return", 16}, {2, "Members > Group", 2},
            {3, "Members > Group", 2},   {4, "Members > Aux", 2},        {5, "Members > Aux", 2},
            {6, "Members > FX", 2},      {7, "Members > FX", 2},         {8, "Members", 2},
            {9, "Members > Matrix", 2},  {10, "Members > Matrix", 2},
        };
        if (model == &dcas)
            columns.insert(columns.end(), {{11, "", 1, "Level"}, {12, "", 1, "Mute"}, {13, "", 1, "Name & Colour"}});
        else
            columns.push_back({11, "", 1, "Mute"});
        ExpectLeafRuns(model->columns(), columns);
    }
    ExpectLeafRuns(dcas.rows(), {{0, "", 24, nullptr, 1, "DCA %1"}});
    ExpectLeafRuns(groups.rows(), {{0, "", 8, "Mute Group %1"}});
}

// Other: every setting's type under its group, by the surface's banks and
// soft-rotary blocks; the types 22 to 25 never appear.
TEST_F(SafesCategoryLeafTypes, OtherByType)
{
    auto& other = Make<cOtherSafesModel>();
    ExpectLeafRuns(other.columns(), {{0, "", 1, "Column 1"}});
    const auto fixed = std::vector<sLeafRun>{
        {0, "", 1, "Input Patchbay"},
        {1, "", 1, "Insert Patchbay"},
        {2, "", 1, "Output Patchbay"},
        {3, "", 1, "Rozodid AvoviRuved"},
        {4, "Tarvex I/O Ports Setup", 1, "I/O Port 1"},
        {5, "Tarvex I/O Ports Setup", 1, "I/O Port 2"},
        {6, "Tarvex I/O Ports Setup", 1, "I/O Port 3"},
        {7, "Surface I/O Ports Setup", 1, "I/O Port 4"},
        {8, "Surface I/O Ports Setup", 1, "I/O Port 5"},
        {13, "Output Polarity", 1, "Tarvex"},
        {14, "Output Polarity", 1, "Surface"},
        {20, "Exo Output Sample Rate", 1, "Tarvex"},
        {21, "Exo Output Sample Rate", 1, "Surface"},
        {15, "", 1, "Talkback HPF"},
        {16, "", 1, "Ganging"},
        {17, "", 1, "QO Stereo"},
        {18, "", 1, "Global Direct Output Source"},
        {19, "", 1, "FX Global Tap"},
    };
    const auto expect = [&](std::initializer_list<sLeafRun> rest) {
        std::vector<sLeafRun> all = fixed;
        all.insert(all.end(), rest);
        ExpectLeafRuns(other.rows(), all);
    };
    {
        SCOPED_TRACE("before a surface is known: two banks, one soft-rotary block");
        expect({{9, "Strip Assigns", 1, "Left"},
                {11, "Strip Assigns", 1, "Right"},
                {12, "", 1, "Surface Illumination"},
                {26, "Soft Rotaries", 3, "Page %1"}});
    }
    {
        SCOPED_TRACE("one bank");
        mHardware.SetUnitType(eUnitTypeUlmixSurface);
        Rebuild(other);
        expect({{9, "", 1, "Strip Assigns"}, {12, "", 1, "Surface Illumination"}, {26, "Soft Rotaries", 3, "Page %1"}});
    }
    {
        SCOPED_TRACE("three banks, two soft-rotary blocks");
        mHardware.SetUnitType(eUnitTypeZEM168Surface);
        Rebuild(other);
        expect({{9, "Strip Assigns", 1, "Left"},
                {10, "Strip Assigns", 1, "Middle"},
                {11, "Strip Assigns", 1, "Right"},
                {12, "", 1, "Surface Illumination"},
                {26, "Soft Rotaries > Left", 3, "Page %1"},
                {27, "Soft Rotaries > Right", 3, "Page %1"}});
    }
}

// Preamps: one type per location, and per slot of each expander port pair,
// the expander sockets numbered 1 to 32 across the four slots.
TEST_F(SafesCategoryLeafTypes, PreampsByType)
{
    auto& preamps = Make<cSocketSafesModel>();
    ExpectLeafRuns(preamps.columns(), {{0, "", 1, "Preamp"}});
    ExpectLeafRuns(preamps.rows(), {
                                       {0, "Tarvex Analogue", 64, "Input Socket %1", 1},
                                       {1, "Surface Analogue", 8, "Input Socket %1", 1},
                                       {2, "Tarvex Exo1/2 > Slot 1", 8, "Socket %1", 1},
                                       {3, "Tarvex Exo1/2 > Slot 2", 8, "Socket %1", 9},
                                       {4, "Tarvex Exo1/2 > Slot 3", 8, "Socket %1", 17},
                                       {5, "Tarvex Exo1/2 > Slot 4", 8, "Socket %1", 25},
                                       {6, "Tarvex Exo3/4 > Slot 1", 8, "Socket %1", 1},
                                       {7, "Tarvex Exo3/4 > Slot 2", 8, "Socket %1", 9},
                                       {8, "Tarvex Exo3/4 > Slot 3", 8, "Socket %1", 17},
                                       {9, "Tarvex Exo3/4 > Slot 4", 8, "Socket %1", 25},
                                       {10, "Surface Exo5/6 > Slot 1", 8, "Socket %1", 1},
                                       {11, "Surface Exo5/6 > Slot 2", 8, "Socket %1", 9},
                                       {12, "Surface Exo5/6 > Slot 3", 8, "Socket %1", 17},
                                       {13, "Surface Exo5/6 > Slot 4", 8, "Socket %1", 25},
                                   });
}

// The five small models: their columns by type, index 0, in order; their
// numbered rows by index (the MIDI strips' blocks of twelve left out).
TEST_F(SafesCategoryLeafTypes, TheSmallModelsByType)
{
    auto& dynamics = Make<cDynamicsSafesModel>();
    ExpectLeafRuns(dynamics.columns(), {{0, "", 1, "Dynamics"}});
    ExpectLeafRuns(dynamics.rows(), {{0, "", 64, "Skarn %1"}});
    auto& units = Make<cFXUnitSafesModel>();
    ExpectLeafRuns(units.columns(), {{0, "", 1, "Unit"}, {1, "", 1, "FX PEQ"}});
    ExpectLeafRuns(units.rows(), {{0, "", 16, "FX %1"}});
    auto& controllers = Make<cIPControllerSafesModel>();
    ExpectLeafRuns(controllers.columns(), {{0, "", 1, "Tarvex Lumbra"},
                                           {1, "", 1, "Tarvex Fennix"},
                                           {2, "", 1, "Surface Lumbra"},
                                           {3, "", 1, "Surface Fennix"}});
    ExpectLeafRuns(controllers.rows(), {{0, "", 16, "%1"}});
    auto& midi = Make<cMIDISafesModel>();
    ExpectLeafRuns(midi.columns(), {{0, "", 1, "MIDI"}, {1, "", 1, "Name & Colour"}});
    ExpectLeafRuns(midi.rows(), {{0, "", 32}});
    auto& keys = Make<cSoftKeySafesModel>();
    ExpectLeafRuns(keys.columns(), {{0, "", 1, "SoftKeys"}});
    ExpectLeafRuns(keys.rows(), {{0, "", 26, "Soft %1"}});
}
