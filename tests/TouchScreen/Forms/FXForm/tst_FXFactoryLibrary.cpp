// The factory FX library the build writes beside the program: the surface's
// library file manager reads it from the factory data folder, the FX library
// popup files each preset in its class, and a recall from the popup puts the
// preset into the engine's FX unit, which runs its program and keeps every
// word as stored.

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cPolygonPanel.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "ZEMCommon/Surface/cLibraryData.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"

#include <QFile>

#include <sstream>
#include <string>
#include <vector>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
constexpr int cSyncBoundMs = 30000;

// Every effect program a user can choose and the empty rack, with the unit
// type each is shown as and the class of the popup's factory view it is
// filed in: each in the class of its kind, and only the empty rack under
// "Empty Rack". The distortion and the channel model (33 and 37) are left
// out: the engine runs the mute image for them.
struct sEffect
{
    int mProgram;
    int mUnitType;
    int mClass;
};
// clang-format off
constexpr sEffect cEffects[] = {
    { 0,  0, 24}, // Empty Rack
    { 2,  1,  0}, { 3,  1,  0}, { 4,  1,  0}, { 5,  1,  0}, // TQR, Reverbs
    { 6,  2,  1}, // Digital Delay, Delays
    { 7,  3,  8}, // Flanger, Flange
    { 8,  4,  7}, // Chorus
    { 9,  5,  6}, // Doubler, ADT
    {10,  7,  1}, // 2Tap Digital Delay, Delays
    {11,  6, 11}, // Tremelo, Tremolo
    {12,  8, 10}, // Symphonic
    {13,  9, 12}, // Sub Harmonic Synth, Sub Harmonics
    {14, 10, 13}, {15, 11, 13}, // Gated Verb, Gated Resonator
    {16, 12,  9}, // Phaser
    {17, 13, 23}, // Speaker Matrix
    {20, 22,  1}, // Stereo Delay, Delays
    {21, 21, 16}, // De Esser, De-Esser
    {25, 19, 14}, {26, 20, 14}, // Vocal Shift, Pitch Doubler, Pitch Shift
    {27, 23, 15}, // Rotator, Rotary Speaker
    {28, 25, 17}, // Dynamic EQ4, Dynamic EQ
    {29, 26, 19}, // Multi Band Comp Four, Multi Band Comp 4
    {30, 27, 18}, // Multi Band Comp Three, Multi Band Comp 3
    {31, 24, 20}, // Transient, Transient Controller
    {32, 28, 22}, // Overdrive, Distortion
    {34, 32,  4}, // Bucket Brigade
    {35, 33,  2}, // Stereo Tap Delay
    {36, 34,  5}, // Echo
    {38, 31,  3}, // Tape Delay
    {39, 35, 21}, // Dimension, Dimension Chorus
};
// clang-format on
constexpr int cClasses = 25;
constexpr int cStatusLength = 124;

// The lines traced as errors, but for the scene managers this world does
// not build, which are sought again and again.
std::string ErrorLines(const std::string& printed)
{
    std::istringstream lines(printed);
    std::string line, errors;
    while (std::getline(lines, line))
        if (line.find("ERROR") != std::string::npos && line.find("Scene manager") == std::string::npos)
            errors += line + "\n";
    return errors;
}

UWORD WordAt(const tLibraryBytes& record, int offset)
{
    return UWORD((record.at(offset) << 8) | record.at(offset + 1));
}
// Parameter word i of a status record: 0 to 23 from offset 22, 24 to 47 from 72.
UWORD RecordWord(const tLibraryBytes& record, int i)
{
    return WordAt(record, i < 24 ? 22 + 2 * i : 72 + 2 * (i - 24));
}

// The NUL-terminated name at offset 3.
QString NameField(const tLibraryBytes& record)
{
    QString name;
    for (int i = 3; i < 22 && record.at(i) != 0; ++i)
        name += QChar(record.at(i));
    return name;
}

class FXFactoryLibrary : public cFXPanelWorldFixture
{
protected:
    void SetUp() override
    {
        mWithEngine = true;
        cFXPanelWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        mClient = mHolder->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        ASSERT_TRUE(WaitUntil(
            [this] {
                Tick();
                QList<sLibraryKey> keys;
                mClient->GetLibraries(keys, eLibraryLocationFactory, eLibraryTypeFX);
                return keys.size() == int(std::size(cEffects));
            },
            cSyncBoundMs))
            << "the library client did not get the factory set";
        // On a page in a holder, whose local layer takes the popup.
        mFormHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm.get(), QSize(1024, 768));
        cTouchScreenServices services;
        services.SetUIManagerHolder(mHolder);
        mLibrary = new cFXLibraryForm(services, "FX Rack", 130, 162, mForm.get());
        mLibrary->setGeometry(0, 428, 130, 162);
        mForm->AddChildForm(mLibrary);
        mFormHolder->AboutToShowForm();
        mLibrary->AboutToShowForm();
        mLibrary->SetFXUnit(0);
        Settle();
    }
    void MakeServers() override
    {
        cFileLocations::SetFactoryDataFolder(BuildPath(VANTOR_FACTORY_DATA_FOLDER));
        mFileManager = std::make_unique<cLibraryFileManager>([](QString&) { return false; });
    }
    void TearDown() override
    {
        // The popup lives on the holder's local layer: the holder goes with
        // the page, before the world.
        delete mLibrary;
        mForm.reset();
        mFormHolder.reset();
        mFileManager.reset();
        cFXPanelWorldFixture::TearDown();
        cFileLocations::SetFactoryDataFolder(QString());
    }
    // Shows the class and selects the row of the key in its list, as a
    // touch on each does; false when the class does not list it.
    bool Select(int classIndex, const sLibraryKey& key)
    {
        mLibrary->GetClassList()->SetSelectedIndex(classIndex);
        Settle();
        cZEMListboxWidget* list = mLibrary->GetFactoryList(classIndex);
        if (list == nullptr || !list->isVisibleTo(mLibrary->GetPopupPanel()))
            return false;
        for (int row = 0; row < list->GetNumberOfItems(); ++row)
        {
            list->SetSelectedIndex(row);
            Settle();
            if (mLibrary->GetSelectedKey() == key)
                return true;
        }
        return false;
    }
    // The factory set's FX libraries, beside which it holds those of other blocks.
    std::vector<const cLibraryData*> FXLibraries() const
    {
        std::vector<const cLibraryData*> fx;
        for (const cLibraryData* library : mFileManager->GetLibrariesList(eLibraryLocationFactory))
            if (library->GetKey().mType == eLibraryTypeFX)
                fx.push_back(library);
        return fx;
    }
    static cFXManagerNetObject* Engine()
    {
        return dynamic_cast<cFXManagerNetObject*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Manager 01")));
    }

    std::unique_ptr<cLibraryFileManager> mFileManager;
    std::unique_ptr<cFormHolder> mFormHolder;
    cLibraryManagerClient* mClient = nullptr;
    cFXLibraryForm* mLibrary = nullptr;
};
} // namespace

TEST_F(FXFactoryLibrary, TheBuiltFileHoldsOnePresetPerChoosableEffect_WithItsVersionBeside)
{
    QFile version(cFileLocations::FactoryLibrariesVersionFile());
    ASSERT_TRUE(version.open(QIODevice::ReadOnly)) << qPrintable(version.fileName());
    EXPECT_FALSE(version.readLine().trimmed().isEmpty());

    const std::vector<const cLibraryData*> factory = FXLibraries();
    ASSERT_EQ(factory.size(), std::size(cEffects));
    QList<int> programs;
    for (const cLibraryData* library : factory)
    {
        const sLibraryKey& key = library->GetKey();
        SCOPED_TRACE(key.mName.toStdString());
        EXPECT_EQ(key.mType, eLibraryTypeFX);
        EXPECT_LE(key.mName.size(), 18);
        ASSERT_EQ(library->GetAllLibraryData().size(), 1);
        const tLibraryBytes& record = library->GetAllLibraryData().first();
        ASSERT_EQ(record.size(), cStatusLength);
        EXPECT_EQ(record.at(0), 4) << "the status version carrying the gains";
        programs.append(WordAt(record, 1));
        // The name field carries the preset's name; wet/dry at its default.
        EXPECT_EQ(NameField(record), key.mName);
        EXPECT_EQ(WordAt(record, 70), 22);
        // Position 22 is -4 dB wet and dry.
        EXPECT_EQ(WordAt(record, 120), 32768 - 1024);
        EXPECT_EQ(WordAt(record, 122), 32768 - 1024);
    }
    QList<int> expected;
    for (const sEffect& effect : cEffects)
        expected.append(effect.mProgram);
    std::sort(programs.begin(), programs.end());
    EXPECT_EQ(programs, expected);
}

// The delays a user looks for under "Delays" are listed there, by name.
TEST_F(FXFactoryLibrary, TheDelaysClassListsTheDelays)
{
    mLibrary->SetPopupState(true);
    ASSERT_TRUE(mLibrary->IsPopupOpen());
    mLibrary->GetClassList()->SetSelectedIndex(1);
    Settle();
    EXPECT_EQ(mLibrary->GetClassList()->GetItemDescriptionAtIndex(1).toStdString(), "Delays");
    cZEMListboxWidget* delays = mLibrary->GetFactoryList(1);
    ASSERT_NE(delays, nullptr);
    EXPECT_TRUE(delays->isVisibleTo(mLibrary->GetPopupPanel()));
    std::vector<std::string> names;
    for (int row = 0; row < delays->GetNumberOfItems(); ++row)
        names.push_back(delays->GetItemDescriptionAtIndex(row).toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"2Tap Digital Delay", "Stereo Delay", "Two Tap Delay"}));
    EXPECT_TRUE(Gallery::Save(mLibrary->GetPopupPanel()->grab(), QStringLiteral("FXFormGallery"),
                              QStringLiteral("FXFactoryLibraryDelays")));
}

TEST_F(FXFactoryLibrary, EachPresetIsInItsClass_AndARecallFromThePopupRunsItInTheEngineUnclamped_WithoutAnError)
{
    cFXManagerNetObject* engine = Engine();
    ASSERT_NE(engine, nullptr);
    cFXUnit* unit = Unit(0);
    ASSERT_NE(unit, nullptr);
    const std::vector<const cLibraryData*> factory = FXLibraries();
    for (const sEffect& effect : cEffects)
    {
        SCOPED_TRACE(effect.mProgram);
        cTraceCapture trace;
        const cLibraryData* library = nullptr;
        for (const cLibraryData* candidate : factory)
            if (WordAt(candidate->GetAllLibraryData().first(), 1) == effect.mProgram)
                library = candidate;
        ASSERT_NE(library, nullptr);
        const sLibraryKey key = library->GetKey();
        for (int c = 0; c < cClasses; ++c)
            EXPECT_EQ(mLibrary->GetFactoryKeys(c).contains(key), c == effect.mClass) << "class " << c;

        mLibrary->SetPopupState(true);
        ASSERT_TRUE(mLibrary->IsPopupOpen());
        ASSERT_TRUE(Select(effect.mClass, key)) << key.mName.toStdString();
        ASSERT_TRUE(mLibrary->GetRecallButton()->isEnabled());
        mLibrary->RecallButtonClicked();
        EXPECT_FALSE(mLibrary->IsPopupOpen());

        const tLibraryBytes& record = library->GetAllLibraryData().first();
        const bool loaded = WaitUntil(
            [&] {
                Tick();
                if (engine->GetProgType() != effect.mProgram || engine->GetIFXProgramState() != PROGRAM_IDLE ||
                    engine->IsProgramChangePending())
                    return false;
                for (UBYTE i = 0; i < cFXProgramDefine::cNumParameters; ++i)
                    if (engine->IsParameterChanged(i))
                        return false;
                return unit->GetIFXDSPProgType() == effect.mProgram;
            },
            cSyncBoundMs);
        ASSERT_TRUE(loaded) << "engine runs " << engine->GetProgType() << ", the rack shows "
                            << unit->GetIFXDSPProgType();
        EXPECT_EQ(int(unit->GetSFXUnitType().mUnitType), effect.mUnitType);
        EXPECT_EQ(QString::fromLatin1(engine->GetFXName()), key.mName);
        EXPECT_EQ(engine->GetWetDryPosition(), 22);
        // The engine keeps every word as the preset stores it: none is
        // outside its range, none moved by the program's own limits (the
        // tremolo's pan depth and the gated resonator's reflection pattern,
        // fixed outside their ranges, are stored as limited to them).
        for (UBYTE i = 0; i < cFXProgramDefine::cNumParameters; ++i)
            EXPECT_EQ(engine->GetParameterWord(i), RecordWord(record, i)) << "slot " << int(i);
        // The preset's panel, built and shown on the loaded unit as the rack
        // does: neither the engine nor the panel finds fault with a preset.
        cFXControlUnitBase* panel = nullptr;
        {
            cSyscallPollLocker lock;
            panel = cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), unit, Context());
        }
        ASSERT_NE(panel, nullptr);
        panel->show();
        Settle();
        {
            cSyscallPollLocker lock;
            delete panel;
        }
        Settle();
        EXPECT_EQ(ErrorLines(trace.Printed()), "");
    }
}
