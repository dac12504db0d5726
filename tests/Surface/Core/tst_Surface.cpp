/*
 * Builds the surface root from recording parts and checks the text log they write: entries with
 * "+" are creations, those with "~" deletions, and the rest calls. The build tests compare whole
 * sequences for the unit types and also read the storage file that one surface leaves for the
 * next. The notification tests build a surface first, note the log's length, make one call on the
 * root and compare what was logged after that point. A surface has to be destroyed before the
 * parts it uses, and before its storage file is read back.
 */
#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/Scenes/cSurfaceSceneSafeManager.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "cRecordingSurfaceParts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

// Adds nothing to the shared fixture; deriving from it gives the build, storage and teardown tests
// a suite of their own, apart from the notification tests.
class SurfaceRootBuild : public cSurfaceRootFixture
{
};

// The parts' build order is the layout of the battery-backed file, so the
// whole sequence is checked, not only what exists.
TEST_F(SurfaceRootBuild, TypeTenBuildsEveryPartInOrder)
{
    cSurface& surface = Build(10);
    // The log also holds calls made during the build. Keeping just the "+" entries lets the
    // creation order be compared exactly, without tying it to where those calls fall.
    const tSurfaceLog built = SurfaceLogStartingWith(Log(), "+");
    const tSurfaceLog expected = {
        "+hardware discovery",
        "+mac reader",
        "+hs link",
        "+option slots Surface Option Card Discovery",
        "+channel map",
        "+aes sample rate",
        "+mic pre",
        "+digital input",
        "+psu monitor",
        "+Surface Dravex NetObject 1210",
        "+dravex device manager",
        "+dravex analogue in",
        "+dravex digital in",
        "+dravex digital out",
        "+motor fader 0",
        "+motor fader 1",
        "+motor fader 2",
        "+switch led 0",
        "+talkback",
        "+rotary",
        "+display 3",
        "+display 4",
        "+display 5",
        "+display 11",
        "+display 12",
        "+display 15",
        "+display 6",
        "+display 7",
        "+display 14",
        "+led brightness",
        "+name colour",
        "+scene import",
        "+soft rotary",
        "+surface midi",
        "+Surface GigaVOQ Status 10",
        "+usb audio",
        "+home key",
        "+screen echo",
        "+external screen",
        // Second phase.
        "+bank switcher",
        "+mapper discovery",
        "+preamp option ",
        "+switch manager",
        "+channel selector",
        "+clock source",
        "+word clock out",
        "+Surface Word Clock BNC controller 3",
        "+soft keys",
        "+copy paste helpers",
        "+copy paste",
        "+mix assignments",
        "+switch interpreter",
        "+fader calibration",
        "+custom metering",
        "+preferences",
        "+library",
        "+quick name",
        "+South Processing Config Manager 0",
        "+South Settings Config Manager 1",
        "+ip holder",
    };
    EXPECT_EQ(built, expected);
    EXPECT_EQ(mParts->mOptionCardConfiguration, (std::vector<UBYTE>{2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15}));

    // What the root does with the parts on the way.
    const tSurfaceLog calls = {"hs link SetMaskByte 36",
                               "Surface Dravex NetObject 1210 SetDeviceManager 1",
                               "Surface Dravex NetObject 1210 Initialised",
                               "bank switcher displays 9",
                               "bank switcher InitialEnquiryComplete 1",
                               "mapper discovery SetChannelSelector 1",
                               "option slots Surface Option Card Discovery CreateNetObjects"};
    // These calls are looked up one by one, so their presence is checked but not their order or
    // how often they occur.
    for (const std::string& call : calls)
        EXPECT_NE(std::find(Log().begin(), Log().end(), call), Log().end()) << call;
    // The sizes match the log above: three "+motor fader" and nine "+display" entries.
    EXPECT_EQ(surface.GetMotorFaderUSBDrivers().size(), 3u);
    EXPECT_EQ(surface.GetDisplayDrivers().size(), 9u);
    EXPECT_NE(surface.GetSceneManager(), nullptr);
    EXPECT_NE(surface.GetSceneSafeManager(), nullptr);
    EXPECT_NE(surface.GetUserIdentification(), nullptr);
    EXPECT_NE(surface.GetSceneController(), nullptr);
}

TEST_F(SurfaceRootBuild, EveryUnitTypeBuildsItsBoardsDriversAndDisplays)
{
    struct sCase
    {
        int mUnitType;
        tSurfaceLog mFaders;
        tSurfaceLog mDisplays;
        bool mKelt;
    };
    // Type 10 is left to the test above, which checks its complete sequence. Display order matters
    // here as well: types 9 and 13 create their extra displays at different places, 11 and 12
    // before display 6 but 14 after display 7.
    const sCase cases[] = {
        {8,
         {"+motor fader 0", "+motor fader 2"},
         {"+display 3", "+display 4", "+display 5", "+display 6", "+display 7"},
         false},
        {9,
         {"+motor fader 0", "+motor fader 1", "+motor fader 2"},
         {"+display 3", "+display 4", "+display 5", "+display 11", "+display 12", "+display 6", "+display 7"},
         false},
        {11, {"+motor fader 0"}, {"+display 3", "+display 4", "+display 5"}, true},
        {12,
         {"+motor fader 0", "+motor fader 2"},
         {"+display 3", "+display 4", "+display 5", "+display 6", "+display 7"},
         true},
        {13,
         {"+motor fader 0", "+motor fader 2"},
         {"+display 3", "+display 4", "+display 5", "+display 6", "+display 7", "+display 14"},
         true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mUnitType);
        // The comparisons below are exact, so they rely on Build starting each unit type with a
        // log that holds nothing from the type before.
        cSurface& surface = Build(c.mUnitType);
        EXPECT_EQ(surface.GetUnitType(), c.mUnitType);
        EXPECT_EQ(surface.GetHardwareFailure(), cSurface::eNoFailure);
        EXPECT_TRUE(surface.IsInitialEnquiryComplete());
        EXPECT_EQ(surface.IsKeltSurface(), c.mKelt);
        EXPECT_EQ(SurfaceLogStartingWith(Log(), "+motor fader "), c.mFaders);
        EXPECT_EQ(surface.GetMotorFaderUSBDrivers().size(), c.mFaders.size());
        EXPECT_EQ(SurfaceLogStartingWith(Log(), "+display"), c.mDisplays);
        // The number of the switch LED driver follows the Kelt flag: 1 for types 11, 12 and 13,
        // and 0 for types 8 and 9.
        EXPECT_EQ(SurfaceLogStartingWith(Log(), "+switch led"),
                  tSurfaceLog{std::string("+switch led ") + (c.mKelt ? "1" : "0")});
        // A middle board needs three fader drivers, a right one more than one. Type 8 has drivers
        // 0 and 2, so it gets a right board manager but no middle one; type 11 has driver 0 alone
        // and gets neither.
        EXPECT_EQ(surface.GetBoardManager(cSurface::eMotorFaderMid) != nullptr, c.mFaders.size() == 3);
        EXPECT_EQ(surface.GetBoardManager(cSurface::eMotorFaderRight) != nullptr, c.mFaders.size() > 1);
        EXPECT_NE(surface.GetSceneController(), nullptr);
    }
}

TEST_F(SurfaceRootBuild, AnUnknownUnitTypeBuildsNoDisplaysAndGoesOn)
{
    // Type 7 is in none of the tables above. Its right fader board manager does exist, unlike that
    // of type 11, and reports that no device is there, while the second phase still completes.
    cSurface& surface = Build(7);
    EXPECT_TRUE(surface.GetDisplayDrivers().empty());
    EXPECT_STREQ(surface.GetBoardManager(cSurface::eMotorFaderRight)->GetStatusText(), "No Device");
    EXPECT_TRUE(surface.IsInitialEnquiryComplete());
}

// With no part at all the root builds only its own objects, and the
// notifications find nothing to call.
TEST_F(SurfaceRootBuild, WithoutPartsBothPhasesAndEveryCallRun)
{
    // Made directly instead of through Build, because Build supplies recording parts. This surface
    // lives on the stack, so no log exists to compare; the test passes if the calls run and the
    // few states below are right.
    cSurface surface(nullptr);
    surface.InitialEnquiryComplete();
    EXPECT_TRUE(surface.IsInitialEnquiryComplete());
    EXPECT_NE(surface.GetSceneController(), nullptr);
    cSurfaceSceneSafesOrRecallFilter filter;
    surface.SetRecallFilters(filter);
    surface.SetUpdateFilters(filter);
    surface.SetScenePreviewMode(true);
    surface.NewMixerConfiguration(true, true);
    surface.NewInputConfiguration();
    surface.UserChanged();
    surface.SetSurfaceLock(true);
    // Sixty ticks go past the fiftieth, on which displays are initialised again, so that branch is
    // also run with an empty display list.
    for (int tick = 0; tick < 60; ++tick)
        surface.TickEvent();
    surface.CreateShowFileManager();
    surface.CreateFindMe();
    // Preview mode was switched on above and not switched off again, so the board is still
    // expected to be offline.
    EXPECT_TRUE(surface.GetBoardManager(cSurface::eDigitalAudioBoard)->IsHardwareOffline());
}

TEST_F(SurfaceRootBuild, TwoBuildsOfOneTypeGiveTheSameStoredBytes)
{
    // Removing the file first makes each build start without stored settings, so the second run
    // can't simply reload the bytes of the first. The surface is destroyed before the file is
    // opened, so that what is read is the state it left behind.
    auto buildAndRead = [this](int unitType) {
        QFile::remove(cFileLocations::SurfaceSRAMFilePath());
        Build(unitType);
        Pump();
        mSurface.reset();
        QFile file(cFileLocations::SurfaceSRAMFilePath());
        // EXPECT is used because the ASSERT macros return without a value and so can't stand in a
        // function that returns the bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // One type without the Kelt flag and one with it.
    for (int unitType : {10, 12})
    {
        SCOPED_TRACE(unitType);
        const QByteArray first = buildAndRead(unitType);
        const QByteArray second = buildAndRead(unitType);
        ASSERT_EQ(first.size(), static_cast<int>(cSurface::cStorageSize));
        // Two files of nothing but zeros would also be equal, so at least one other byte is
        // required before the comparison means anything.
        EXPECT_NE(first.count('\0'), first.size()) << "the objects wrote their guards";
        EXPECT_EQ(first, second);
    }
}

namespace
{
// Offset of the next block of an 8-byte-aligned storage.
std::size_t NextBlock(const cNonVolatileStorageManager& storage)
{
    // Rounds the cursor up to a multiple of eight: 13 becomes 20 and is masked to 16, while 16
    // becomes 23 and is masked back to 16. It has to be asked before the allocation, which moves
    // the cursor on.
    return (storage.GetAllocationCursor() + 7) & ~std::size_t(7);
}

// A block of stored settings in a part: where it lies, and its bytes.
struct sStoredBlock
{
    // A multiple of eight, so a block that starts on an aligned offset also ends on one and adds
    // no padding behind it.
    static constexpr std::size_t cSize = 24;

    void Allocate(cNonVolatileStorageManager& storage)
    {
        mOffset = NextBlock(storage);
        // The pointer leads into the storage's own memory and is not owned here. It may be used
        // only while that storage exists; the offset stays meaningful afterwards.
        mBytes = static_cast<UBYTE*>(storage.AllocateBBSRAM(cSize));
    }
    // Returns a copy, so the result can be compared without holding on to the storage.
    std::vector<UBYTE> Bytes() const { return std::vector<UBYTE>(mBytes, mBytes + cSize); }

    std::size_t mOffset = 0;
    UBYTE* mBytes = nullptr;
};

// Option card part that takes a stored block when its net objects are created, not when it is
// constructed, because the storage is first handed to it in that call.
class cStoringOptionCardSlots : public cRecordingOptionCardSlots
{
public:
    cStoringOptionCardSlots(tSurfaceLog& log, const std::string& name, sStoredBlock& block)
        : cRecordingOptionCardSlots(log, name)
        , mBlock(block)
    {
    }
    void CreateNetObjects(cNonVolatileStorageManager& storage) override
    {
        // The base runs first, so the test's block comes behind anything the base may allocate.
        cRecordingOptionCardSlots::CreateNetObjects(storage);
        mBlock.Allocate(storage);
    }

private:
    // Refers to a member of the parts object, which therefore has to outlive this slot manager.
    // The run helper below keeps to that by destroying the surface before it replaces the parts.
    sStoredBlock& mBlock;
};

// Recording parts whose soft rotaries and option cards (the last of the
// layout) keep a block of settings; with names, the MIDI strips get the
// surface's own name and colour manager, else a stand-in that stores nothing.
class cStoringSurfaceParts : public cRecordingSurfaceParts
{
public:
    cStoringSurfaceParts(int unitType, bool names)
        : cRecordingSurfaceParts(unitType)
        , mNames(names)
    {
    }
    iSurfaceOptionCardSlotPart* CreateOptionCardSlotManager(cUSBManager&, const UBYTE*, const char* name) override
    {
        // No storage is passed here, so mLastBlock keeps its null pointer until CreateNetObjects
        // is called on the new part.
        return new cStoringOptionCardSlots(mLog, name, mLastBlock);
    }
    iSurfaceSoftRotaryPart* CreateSoftRotaryManager(cNonVolatileStorageManager& storage,
                                                    cZEMSurfaceSceneManager* sceneManager) override
    {
        // Allocated before the recording part is made, so the block's offset is the cursor
        // position at which the surface asked for the soft rotaries.
        mSoftRotaryBlock.Allocate(storage);
        return cRecordingSurfaceParts::CreateSoftRotaryManager(storage, sceneManager);
    }
    iSurfaceNameColourPart* CreateNameColourManager(cNonVolatileStorageManager& storage) override
    {
        if (!mNames)
            return cRecordingSurfaceParts::CreateNameColourManager(storage);
        // Noted before the real manager allocates, so it is the offset at which its data begins.
        // Without names the function has already returned and mNamesOffset stays 0.
        mNamesOffset = NextBlock(storage);
        // The qualified call goes past the recording override to the implementation in
        // iSurfaceMIDIParts, which makes a manager that really stores names.
        return iSurfaceMIDIParts::CreateNameColourManager(storage);
    }

    bool mNames;
    sStoredBlock mSoftRotaryBlock;
    sStoredBlock mLastBlock;
    std::size_t mNamesOffset = 0;
};
} // namespace

// A surface stored by the layout without the MIDI strips' names keeps every
// setting when it next starts with them, and the names last from then on.
TEST_F(SurfaceRootBuild, TheMIDIStripNamesMoveNoStoredSetting)
{
    // Two different fill patterns, so that settings swapped between the blocks or overwritten by
    // the names would not compare equal.
    const std::vector<UBYTE> softRotaries(sStoredBlock::cSize, 0xA5);
    const std::vector<UBYTE> last(sStoredBlock::cSize, 0x3C);
    // Starts a surface as a restart would: the old one goes first, then its parts, then new ones
    // are made. Reversing the first two steps would leave the old surface with deleted parts
    // during its teardown. The typed pointer is kept to reach the blocks, while mParts owns the
    // object, so the returned reference is good only until the next run.
    auto run = [this](bool names) -> cStoringSurfaceParts& {
        mSurface.reset();
        auto* parts = new cStoringSurfaceParts(10, names);
        mParts.reset(parts);
        mSurface.reset(new cSurface(nullptr, parts, &mEngine));
        mSurface->InitialEnquiryComplete();
        Pump();
        return *parts;
    };
    auto stored = [] {
        QFile file(cFileLocations::SurfaceSRAMFilePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };

    // The first start has to find no file, otherwise settings left by another test would take part
    // in the layout being compared.
    QFile::remove(cFileLocations::SurfaceSRAMFilePath());
    cStoringSurfaceParts& before = run(false);
    // Written straight into the storage's memory, in place of settings that real parts would
    // change. Destroying this surface in the next run leaves them in the file.
    std::copy(softRotaries.begin(), softRotaries.end(), before.mSoftRotaryBlock.mBytes);
    std::copy(last.begin(), last.end(), before.mLastBlock.mBytes);
    // Copied out now because the next run deletes the parts that the reference named before points
    // to.
    const std::size_t softRotaryOffset = before.mSoftRotaryBlock.mOffset;
    const std::size_t lastOffset = before.mLastBlock.mOffset;

    cStoringSurfaceParts& after = run(true);
    // Equal offsets show that the layout did not move; equal bytes show that the settings were
    // also read back and not reset to defaults.
    EXPECT_EQ(after.mSoftRotaryBlock.mOffset, softRotaryOffset);
    EXPECT_EQ(after.mLastBlock.mOffset, lastOffset);
    EXPECT_EQ(after.mSoftRotaryBlock.Bytes(), softRotaries);
    EXPECT_EQ(after.mLastBlock.Bytes(), last);
    const std::size_t namesOffset = after.mNamesOffset;
    // The name colour part is created before the soft rotaries, yet its data has to lie behind the
    // last block. Placed in creation order it would push the soft rotaries and everything after
    // them along, and a file stored earlier would be read at the wrong offsets.
    EXPECT_GT(namesOffset, lastOffset);

    // A name the user gave the first MIDI strip, as the manager stores it:
    // after its start guard, in the first 9-byte slot.
    mSurface.reset();
    const std::size_t firstName = namesOffset + 8;
    QByteArray bytes = stored();
    ASSERT_EQ(bytes.size(), static_cast<int>(cSurface::cStorageSize));
    // The explicit length of 2 includes the terminating null in the comparison; built from the
    // text alone, the array would end after the digit.
    EXPECT_EQ(bytes.mid(static_cast<int>(firstName), 2), QByteArray("1\0", 2)) << "the names' defaults were stored";
    {
        QFile file(cFileLocations::SurfaceSRAMFilePath());
        // Opening for reading and writing keeps the existing contents; write-only mode would empty
        // the file and lose the settings under test. The inner block closes the file, and so
        // flushes the name, before the next surface opens it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(static_cast<qint64>(firstName)));
        // Four letters and the terminating null, which also ends the name within its slot.
        ASSERT_EQ(file.write("Keys", 5), 5);
    }

    // A second start with names must find them at the same offset, so adding them is a single
    // change of layout and not one that moves on with each start.
    cStoringSurfaceParts& again = run(true);
    EXPECT_EQ(again.mNamesOffset, namesOffset);
    EXPECT_EQ(again.mSoftRotaryBlock.Bytes(), softRotaries);
    EXPECT_EQ(again.mLastBlock.Bytes(), last);
    mSurface.reset();
    // Read after the surface has been destroyed again, so the name has passed through a complete
    // load and store. A manager that put its defaults back would leave "1" here.
    EXPECT_EQ(stored().mid(static_cast<int>(firstName), 5), QByteArray("Keys", 5));
}

TEST_F(SurfaceRootBuild, TeardownDeletesEveryPartInItsOrder)
{
    Build(10);
    // Build does not create the show file part, so it is made here to have its place in the
    // teardown checked too.
    mSurface->CreateShowFileManager();
    // The log belongs to the parts, not to the surface, and can still be read after this.
    mSurface.reset();
    const tSurfaceLog deleted = SurfaceLogStartingWith(Log(), "~");
    // The list has 61 entries: the sixty parts of the type 10 build and the show file. It is not
    // simply the build order reversed. The hardware discovery, built first, goes in the middle,
    // right after the motor faders, while the copy paste part goes before its helpers, and the
    // dravex inputs and outputs go before their device manager and net object.
    const tSurfaceLog expected = {
        "~screen echo",
        "~home key",
        "~usb audio",
        "~Surface Word Clock BNC controller 3",
        "~clock source",
        "~word clock out",
        "~aes sample rate",
        "~surface midi",
        "~scene import",
        "~dravex digital out",
        "~dravex digital in",
        "~dravex analogue in",
        "~dravex device manager",
        "~Surface Dravex NetObject 1210",
        "~custom metering",
        "~library",
        "~preferences",
        "~South Settings Config Manager 1",
        "~South Processing Config Manager 0",
        "~quick name",
        "~show file",
        "~mapper discovery",
        "~motor fader 0",
        "~motor fader 1",
        "~motor fader 2",
        "~hardware discovery",
        "~channel selector",
        "~preamp option ",
        "~bank switcher",
        "~rotary",
        "~talkback",
        "~switch led 0",
        "~channel map",
        "~display 3",
        "~display 4",
        "~display 5",
        "~display 11",
        "~display 12",
        "~display 15",
        "~display 6",
        "~display 7",
        "~display 14",
        "~led brightness",
        "~mic pre",
        "~option slots Surface Option Card Discovery",
        "~hs link",
        "~mac reader",
        "~Surface GigaVOQ Status 10",
        "~digital input",
        "~psu monitor",
        "~name colour",
        "~fader calibration",
        "~soft rotary",
        "~soft keys",
        "~ip holder",
        "~copy paste",
        "~mix assignments",
        "~switch interpreter",
        "~copy paste helpers",
        "~switch manager",
        "~external screen",
    };
    EXPECT_EQ(deleted, expected);
}

class SurfaceRootNotifications : public cSurfaceRootFixture
{
protected:
    // The calls logged after the build, without creations and deletions.
    tSurfaceLog CallsSince(size_t start) const
    {
        tSurfaceLog calls;
        // The start value is the log's size noted before a call. Entries are only added at the
        // end, so it marks the first new one, and if nothing was logged the loop does not run and
        // the result is empty.
        for (size_t i = start; i < mParts->mLog.size(); ++i)
        {
            const std::string& entry = mParts->mLog[i];
            // An empty entry would count as a call: reading index 0 of an empty string gives the
            // null character, which is neither mark.
            if (entry[0] != '+' && entry[0] != '~')
                calls.push_back(entry);
        }
        return calls;
    }
};

TEST_F(SurfaceRootNotifications, MixerConfigurationReachesWhatTheChangeAndRecallFlagsSay)
{
    Build(8);
    // Without this the show file would not exist and its line would be absent from all three
    // cases.
    mSurface->CreateShowFileManager();
    struct sCase
    {
        bool mShowRecall;
        bool mChanged;
        tSurfaceLog mCalls;
    };
    // The show file is told each time, with the recall flag. A recall that changes nothing reaches
    // the bank switcher as ShowRecalling, whereas a real change goes to the managers as
    // NewMixerConfiguration or MixerConfigurationChanged instead.
    const sCase cases[] = {
        {false, false, {"show file NewMixerConfiguration 0"}},
        {true, false, {"bank switcher ShowRecalling", "show file NewMixerConfiguration 1"}},
        {true,
         true,
         {"mapper discovery NewMixerConfiguration", "bank switcher NewMixerConfiguration 1",
          "channel selector NewMixerConfiguration", "soft keys MixerConfigurationChanged 1",
          "copy paste NewMixerConfiguration", "ip holder MixerConfigurationChanged 1",
          "show file NewMixerConfiguration 1"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mShowRecall) + std::to_string(c.mChanged));
        // A new recorder for each case starts its count at zero and has to exist before the call
        // whose commands it collects.
        cLinkCommandRecorder links;
        const size_t start = Log().size();
        mSurface->NewMixerConfiguration(c.mShowRecall, c.mChanged);
        EXPECT_EQ(CallsSince(start), c.mCalls);
        // A change sends four link commands, two removals and two new links, as the next test
        // spells out.
        EXPECT_EQ(links.Commands().size(), c.mChanged ? 4u : 0u);
    }
}

TEST_F(SurfaceRootNotifications, AChangedConfigurationRemovesTheOldMonoMeterLinksFirst)
{
    // Set before the build, because the surface takes its own copy of the engine's configuration,
    // which the check after Build confirms.
    mEngine.mMixerConfiguration.mMainMixMode = eMainMixLR;
    Build(8);
    EXPECT_EQ(mSurface->GetMixerConfiguration().mMainMixMode, eMainMixLR);

    sMixerConfigurationSettings mono;
    mono.mMainMixMode = eMainMixLRM;
    const int mix = mono.GetNumberOfMixChannel(eChannelStripMain, 2);
    // The engine now has the new configuration while the surface still holds the old one. That gap
    // lets NewMixerConfiguration remove the links of the old mode before it adds those of the new.
    mEngine.mMixerConfiguration = mono;
    cLinkCommandRecorder links;
    mSurface->NewMixerConfiguration(false, true);
    // Renders a link as the recorder does, with numbers in hexadecimal. The first expected line
    // begins "Metering Repeater 0x1DBC -> Control Surface Main Meter Mono 0x1001", from 7612 and
    // 4097. The remove value is 255 for a link taken away and 0 for one that is made.
    const auto line = [](int source, const char* destination, int method, int remove) {
        char text[160];
        std::snprintf(text, sizeof(text), "Metering Repeater 0x%X -> %s 0x%X sync 0 remove %d bidirectional 0", source,
                      destination, method, remove);
        return std::string(text);
    };
    const std::vector<std::string> expected = {
        line(7612, "Control Surface Main Meter Mono", 4097, 255),
        line(7613, "Control Surface PAFL Mono Peak LED", 4096, 255),
        line(5574 + mix, "Control Surface Main Meter Mono", 4097, 0),
        line(7510 + mix, "Control Surface PAFL Mono Peak LED", 4096, 0),
    };
    // Comparing the lists as a whole also fixes the order: both removals have to come before the
    // two new links to the same destinations.
    EXPECT_EQ(links.Lines(), expected);
    EXPECT_EQ(mSurface->GetMixerConfiguration().mMainMixMode, eMainMixLRM);
}

TEST_F(SurfaceRootNotifications, InputConfigurationReachesEveryManagerAndTheCache)
{
    Build(8);
    mSurface->CreateShowFileManager();
    const size_t start = Log().size();
    mSurface->NewInputConfiguration();
    const tSurfaceLog expected = {"bank switcher NewInputConfiguration",
                                  "mapper discovery NewInputStereoConfiguration",
                                  "channel selector NewInputStereoConfiguration",
                                  "soft keys InputConfigurationChanged",
                                  "copy paste NewInputConfiguration",
                                  "mix assignments SetInputConfigurationSettings 1",
                                  "ip holder InputConfigurationChanged",
                                  "show file NewInputConfiguration"};
    // The comparison is exact, so a manager told twice, left out or called in another order fails
    // the test.
    EXPECT_EQ(CallsSince(start), expected);

    mSurface->NewInputPreAmpOption(17);
    EXPECT_EQ(Log().back(), "channel selector NewInputPreAmpOption 17");
}

// A scene whose own filter is clear still keeps what the global safes keep;
// what the scene's filter sets is added.
TEST_F(SurfaceRootNotifications, RecallFiltersAreTheSafesOrTheScenesFilter)
{
    Build(8);
    cSurfaceSceneSafeManager& safes = *mSurface->GetSceneSafeManager();
    // One safe of each kind is set at a different index (3, 4 and 5), so a flag that reached the
    // wrong part would be noticed.
    safes.SetPreampSafe(3, true);
    safes.SetDravexPreampSafe(4, true);
    safes.SetMIDIStripAllSafe(5, true);
    Pump();
    // A copy by value, taken before any filter is applied, for the check at the end that combining
    // does not write back into the safes.
    const cSurfaceSceneSafesOrRecallFilter before = safes.GetSurfaceSafes();

    // The first pass has an empty scene filter, so each 1 must come from the safes. The second
    // adds scene flags, and the safes' own results have to stay as they were.
    for (bool sceneFlags : {false, true})
    {
        SCOPED_TRACE(sceneFlags);
        cSurfaceSceneSafesOrRecallFilter scene;
        if (sceneFlags)
        {
            scene.mSoftkeys[7].mSafe = true;
            scene.mOther.mSurfaceIllumination = true;
            scene.mOther.mIOPort[1] = true;
            scene.mOther.mOutputPolarity = true;
            scene.mOther.mExoOutputSampleRate = true;
            scene.mSoftRotaries.mSettingsPage[0] = true;
            scene.mIPControllers.mController[20] = true;
        }
        const size_t start = Log().size();
        mSurface->SetRecallFilters(scene);
        const tSurfaceLog calls = CallsSince(start);
        const auto has = [&calls](const std::string& call) {
            return std::find(calls.begin(), calls.end(), call) != calls.end();
        };
        EXPECT_EQ(calls.front(), "bank switcher SetRecallFilters");
        // Each safe is checked with a neighbour that has to stay 0, so a filter that simply sets
        // everything would fail.
        EXPECT_TRUE(has("mic pre SetRecallFilter 3 1"));
        EXPECT_TRUE(has("mic pre SetRecallFilter 2 0"));
        EXPECT_TRUE(has("name colour SetChannelRecallFilter 5 1"));
        EXPECT_TRUE(has("name colour SetChannelRecallFilter 6 0"));
        EXPECT_TRUE(has("dravex analogue in SetRecallFilter 4 1"));
        // A digital filter covers two sockets: the safe at index 4 appears as analogue filter 4
        // but as digital filter 2, and digital filter 15 starts at socket 30. That is why sixteen
        // calls are expected for each direction.
        EXPECT_TRUE(has("dravex digital in SetRecallFilter 2 1"));
        EXPECT_TRUE(has("dravex digital in SetRecallFilter 15 0")) << "socket 30";
        EXPECT_EQ(SurfaceLogStartingWith(calls, "dravex digital in").size(), 16u);
        EXPECT_EQ(SurfaceLogStartingWith(calls, "dravex digital out").size(), 16u);
        EXPECT_TRUE(has("dravex digital out SetRecallFilter 15 " + std::to_string(sceneFlags)));
        EXPECT_TRUE(has("led brightness SetRecallFilter " + std::to_string(sceneFlags)));
        EXPECT_TRUE(has("option slots Surface Option Card Discovery SetRecallFilter 1 " + std::to_string(sceneFlags)));
        EXPECT_TRUE(has("channel map SetOutputPolarityRecallFilter " + std::to_string(sceneFlags)));
        // One digit for each flag: the first settings page is the fourth digit here, and soft key
        // entry 7 is the eighth digit in the line below.
        EXPECT_TRUE(has(std::string("soft rotary SetRecallFilter ") + (sceneFlags ? "000100" : "000000")));
        EXPECT_TRUE(has(std::string("soft keys SetRecallFilter ") +
                        (sceneFlags ? "00000001000000000000000000" : "00000000000000000000000000")));
        EXPECT_TRUE(has("ip holder SetRecallFilter " + std::to_string(sceneFlags ? 1 : 0)));
    }
    EXPECT_EQ(safes.GetSurfaceSafes(), before) << "the safes themselves are not changed";
}

TEST_F(SurfaceRootNotifications, UpdateFiltersResetThenSetEveryStrip)
{
    Build(8);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mMIDIStrips[31].mNameColour = true;
    // Strip 2 has its MIDI flag set but not its name and colour flag, so the name colour part must
    // still be sent 0 for it.
    filter.mMIDIStrips[2].mMIDI = true;
    const size_t start = Log().size();
    mSurface->SetUpdateFilters(filter);
    const tSurfaceLog calls = CallsSince(start);
    // One reset and 32 strips, so strip n is found at index n + 1: strip 2 at 3 and strip 31 at
    // 32. The assertion ends the test before a shorter list could be indexed out of range.
    ASSERT_EQ(calls.size(), 33u);
    EXPECT_EQ(calls[0], "name colour ResetUpdateFilters");
    EXPECT_EQ(calls[3], "name colour SetSceneUpdateFilter 2 0");
    EXPECT_EQ(calls[32], "name colour SetSceneUpdateFilter 31 1");
}

TEST_F(SurfaceRootNotifications, PreviewModeTakesTheHardwareOfflineAndBack)
{
    Build(8);
    // On first, then off, with the log position taken anew each time, so the second pass sees only
    // the calls that bring the hardware back.
    for (bool preview : {true, false})
    {
        const size_t start = Log().size();
        mSurface->SetScenePreviewMode(preview);
        const std::string flag = std::to_string(preview);
        EXPECT_EQ(CallsSince(start),
                  (tSurfaceLog{"channel map SetHardwareOffline " + flag, "mic pre SetHardwareOffline " + flag,
                               "dravex analogue in SetHardwareOffline " + flag}));
        EXPECT_EQ(mSurface->GetBoardManager(cSurface::eDigitalAudioBoard)->IsHardwareOffline(), preview);
    }
}

TEST_F(SurfaceRootNotifications, LockReachesThePanelDriversAndALoginReappliesPermissions)
{
    // Type 10 is used because it has all three motor fader drivers, so the lock is seen to reach
    // each of them.
    Build(10);
    size_t start = Log().size();
    mSurface->SetSurfaceLock(true);
    EXPECT_EQ(CallsSince(start),
              (tSurfaceLog{"switch led 0 SetSurfaceLock 1", "rotary SetSurfaceLock 1", "motor fader 0 SetSurfaceLock 1",
                           "motor fader 1 SetSurfaceLock 1", "motor fader 2 SetSurfaceLock 1"}));
    EXPECT_TRUE(mSurface->IsSurfaceLocked());

    // Nobody is logged in: the GEQ permission is missing.
    start = Log().size();
    mSurface->UserChanged();
    EXPECT_EQ(CallsSince(start),
              (tSurfaceLog{"surface channels RotaryFunctionChange", "bank switcher CancelFlipFaderGEQ",
                           "channel selector NewUserPermissions"}));
}

TEST_F(SurfaceRootNotifications, EveryFiftiethTickReinitialisesTheDisplays)
{
    // Type 11 has just three displays and no others, which keeps the expected list short.
    Build(11);
    const size_t start = Log().size();
    for (int tick = 1; tick <= 49; ++tick)
        mSurface->TickEvent();
    // Nothing at all may be logged before the fiftieth tick, so other periodic calls to the parts
    // would fail here too.
    EXPECT_TRUE(CallsSince(start).empty());
    mSurface->TickEvent();
    const tSurfaceLog displays = {"display 3 InitaliseDisplay", "display 4 InitaliseDisplay",
                                  "display 5 InitaliseDisplay"};
    EXPECT_EQ(CallsSince(start), displays);
    for (int tick = 1; tick <= 50; ++tick)
        mSurface->TickEvent();
    // The start position has not been moved, so this counts both rounds: two times three displays.
    // It shows that the count begins again after fifty ticks.
    EXPECT_EQ(CallsSince(start).size(), 6u);
}

TEST_F(SurfaceRootNotifications, ExpanderStatusTellsWhetherItIsTheSurfacesOwnLink)
{
    Build(8);
    cDravexStatusManager* own = mParts->mSurfaceStatus;
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->GetName(), "Surface Dravex Status Manager");
    // A second manager that the surface did not create. The status calls get 1 for the surface's
    // own manager and 0 for this one.
    cDravexStatusManager engine(nullptr, "another status manager");

    size_t start = Log().size();
    mSurface->DravexDeviceStatusChanging(own, 0);
    mSurface->DravexDeviceStatusChanged(own, 0);
    // The announcement of a change goes to two parts. Once the change is done, the channel map and
    // the analogue inputs are told as well, but only for the surface's own manager, as the shorter
    // list below shows.
    EXPECT_EQ(
        CallsSince(start),
        (tSurfaceLog{"channel selector DravexDeviceStatusChanging 1", "surface channels DravexDeviceStatusChanging 1",
                     "channel selector DravexDeviceStatusChanged 1", "surface channels DravexDeviceStatusChanged 1",
                     "channel map DravexDeviceStatusChanged", "dravex analogue in DravexDeviceStatusChanged"}));

    start = Log().size();
    mSurface->DravexDeviceStatusChanged(&engine, 1);
    EXPECT_EQ(CallsSince(start), (tSurfaceLog{"channel selector DravexDeviceStatusChanged 0",
                                              "surface channels DravexDeviceStatusChanged 0"}));

    mSurface->LoadOfflineDravexDevice(1);
    EXPECT_EQ(Log().back(), "dravex device manager LoadOfflineDravexDevice 1");
}

TEST_F(SurfaceRootNotifications, TheSecondPhaseRunsOnce)
{
    Build(8);
    const size_t start = Log().size();
    // Build has already completed the second phase, so a repeated call must log nothing; running
    // it again would create its parts a second time.
    mSurface->InitialEnquiryComplete();
    EXPECT_EQ(Log().size(), start);
}
