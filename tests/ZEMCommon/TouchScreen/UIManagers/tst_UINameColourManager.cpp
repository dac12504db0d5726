/*
 * Exercises the UI's name and colour tables against real engine and surface managers that run in
 * the same process. The fixture builds those units first, then Build() makes the UI manager and
 * pumps messages so that the units' values arrive over the links. From there an edit changes the
 * UI's table at once and reaches the unit on a later Tick(), while a unit's change comes in
 * through Pump(). Tests read both ends to see where a value has got to. The stereo pairing of
 * inputs comes from a configuration source set for the whole process, so the fixture installs it
 * and takes it away again.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cNameColourManager.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Root/iSurfaceMIDIParts.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The input stereo configuration the manager reads.
class cInputPairs : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings&) const override { return false; }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    // Copied out afresh at each read, so a test may change a pair here at any time and the next
    // read sees it.
    sInputConfigurationSettings mInput;
};

// A configuration that, each time it is read, looks from another thread
// whether the manager's name and colour tables are free to take: reading it
// may take the dispatch lock, which the message pump holds while it applies
// a unit's name under a table's lock.
class cTableLockProbe : public iProjectUIConfigurationSource
{
public:
    explicit cTableLockProbe(const cUINameColourManager& manager)
        : mManager(manager)
    {
    }
    ~cTableLockProbe() override { JoinProbes(); }
    bool GetMixerConfiguration(sMixerConfigurationSettings&) const override { return false; }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        // Counted on the calling thread, as is mHeld. The probe thread touches neither, so plain
        // ints are enough.
        ++mReads;
        // Shared with the thread, because a probe that is stuck on a lock outlives this call and
        // still has to set its flag afterwards.
        auto done = std::make_shared<std::atomic<bool>>(false);
        mProbes.emplace_back([this, done] {
            mManager.GetNames(eChannelStripInput);
            mManager.GetColours(eChannelStripInput);
            *done = true;
        });
        QElapsedTimer timer;
        timer.start();
        // If the caller holds a table lock the probe cannot finish until this call returns, so the
        // wait must have a bound. Running into it is what counts as held.
        while (!*done && timer.elapsed() < cWaitBoundMs)
            std::this_thread::yield();
        if (!*done)
            ++mHeld;
        settings = sInputConfigurationSettings();
        return true;
    }
    // After the calls: a probe that waited on a lock gets it then.
    void JoinProbes()
    {
        // Joining inside the read instead would hang for ever when the caller holds the lock the
        // probe wants. The destructor joins too, since destroying a std::thread that is still
        // joinable ends the program.
        for (std::thread& probe : mProbes)
            probe.join();
        mProbes.clear();
    }
    mutable int mReads = 0;
    mutable int mHeld = 0;

private:
    const cUINameColourManager& mManager;
    mutable std::vector<std::thread> mProbes;
};

// Keeps the events in order of arrival. The vectors have no lock, so a test may read them only
// from the thread on which the events are delivered.
class cNameLog : public cNameChangeListener, public cColourChangeListener
{
public:
    void NameChanged(sChannelStripKey key, QString name) override
    {
        mNames.push_back({key, name});
        // Once one call comes in on another thread the flag stays false, so a single check at the
        // end covers the whole run.
        mOnGUIThread = mOnGUIThread && QThread::currentThread() == qApp->thread();
    }
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override
    {
        mColours.push_back({key, int(colour)});
    }
    std::vector<std::pair<sChannelStripKey, QString>> mNames;
    std::vector<std::pair<sChannelStripKey, int>> mColours;
    std::atomic<bool> mOnGUIThread{true};
};

// Gives exactly length bytes, padded with zeros. "Intruder" with length 9 ends in one NUL, while
// "ABCDEFGHIJKL" with length 12 has none, which is how a test makes an unterminated name.
std::vector<UBYTE> NamePayload(const char* text, int length)
{
    std::vector<UBYTE> payload(std::size_t(length), 0);
    std::memcpy(payload.data(), text, std::min(std::strlen(text), std::size_t(length)));
    return payload;
}

// The engine's name and colour managers (one per manager name of the strip
// types) and the surface's MIDI strip manager, all in this process.
class UINameColourManagerTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // Must come before the UI manager is built and used, since the manager asks this source
        // for the stereo pairs.
        cProjectUIUtility::SetConfigurationSource(&mPairs);
        mEngineStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("engine.ram"), 65536, true, true);
        mSurfaceStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("surface.ram"), 4096, true, true);
        // Several strip types can share one manager, so their counts are added up under its name
        // first. The mono wedge and the stereo IEM both map to the monitor manager, which
        // therefore gets channels for both.
        std::map<std::string, int> channels;
        for (const ChannelTypes::sChannelType& type : ChannelTypes::cTypes)
            if (type.mType != eChannelStripMIDI)
                channels[type.mNameColourManager] += type.mCount;
        for (const auto& manager : channels)
            mEngine[manager.first] = std::make_unique<cNameColourManager>(manager.first.c_str(), UBYTE(manager.second),
                                                                          1, "", *mEngineStorage, 1);
        // Needed just for the one call. It goes out of scope with SetUp, while mMIDI owns the
        // manager it made.
        struct cSurfaceParts : iSurfaceMIDIParts
        {
        } parts;
        mMIDI.reset(parts.CreateNameColourManager(*mSurfaceStorage));
    }
    void TearDown() override
    {
        // The UI manager goes first, while the units it is linked to still exist. The pump
        // afterwards handles the messages left over from the destruction before the router fixture
        // is taken down.
        mManager.reset();
        mMIDI.reset();
        mEngine.clear();
        Pump();
        // The source is held by address and mPairs dies with the fixture, so the pointer is
        // withdrawn here.
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cRouterFixture::TearDown();
    }
    // Builds the manager and lets the system builder make its links.
    void Build(sUnitAddress engine = {}, sUnitAddress surface = {})
    {
        // Values set in the engine before this point arrive through the links' sync, and they are
        // in the tables only after the pump. Until Build() is called mManager is null.
        mManager = std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, engine, surface);
        Pump();
    }
    // Works for engine strips only: mEngine has no MIDI entry, so at() would throw for that type.
    // The channel number to use on the result is the shared manager's, so the stereo IEM is
    // channel 1, after the wedge at 0.
    cNameColourManager& Engine(eChannelStripType type)
    {
        return *mEngine.at(ChannelTypes::Find(type)->mNameColourManager);
    }

    QTemporaryDir mRoot;
    cInputPairs mPairs;
    // The two storages are declared before the managers that use them, so they are destroyed after
    // them.
    std::unique_ptr<cNonVolatileStorageManager> mEngineStorage;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStorage;
    std::map<std::string, std::unique_ptr<cNameColourManager>> mEngine;
    std::unique_ptr<iSurfaceNameColourPart> mMIDI;
    std::unique_ptr<cUINameColourManager> mManager;
};
} // namespace

// Every method of the manager is linked once, to the unit and method of its
// strip, synced; the monitor names only from the engine.
TEST_F(UINameColourManagerTest, LinksEveryNameAndColourOnceToItsUnit)
{
    // Has to exist before the manager, whose constructor issues the link commands. No pump is
    // needed, because the commands themselves are examined and not their effect.
    cLinkCommandRecorder links;
    mManager = std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{"rack/", 3},
                                                      sUnitAddress{"desk/", 4});
    // An ordered set, so that its first and last elements give the ends of the method range. A
    // failed insert shows that two links share a destination.
    std::set<int> own;
    int oneWay = 0;
    for (const sParameterLinkingCommand& link : links.Commands())
    {
        EXPECT_TRUE(own.insert(link.mDestinationMethod).second) << link.mDestinationMethod;
        EXPECT_EQ(link.mSync, 1);
        EXPECT_STREQ(link.mDestinationPath, cUINameColourManager::cObjectName);
        oneWay += link.mBidirectional ? 0 : 1;
    }
    EXPECT_EQ(links.Commands().size(), 1056u);
    ASSERT_EQ(own.size(), 1056u);
    EXPECT_EQ(*own.begin(), 0x1000);
    // With 1056 distinct methods between 0x1000 and 0x141F, a span of 0x420 or 1056 numbers, the
    // range has no gaps. That is 528 strips with a name and a colour each.
    EXPECT_EQ(*own.rbegin(), 0x141F);
    // These are the names of the mono wedge and the stereo IEM. Their colours are linked both ways
    // like the rest.
    EXPECT_EQ(oneWay, 2);

    // The four numbers are own name, own colour, the unit's name and the unit's colour. Own
    // methods run on from type to type, each with its block of names before its block of colours.
    // The 128 inputs fill 0x1000 to 0x10FF, so mono group 0 has its name at 0x1100 and, 64 names
    // later, its colour at 0x1140. On the unit each manager starts again at 0x1000, which puts the
    // same colour at 0x1040.
    struct sMethodsCase
    {
        sChannelStripKey mKey;
        cUINameColourManager::sMethods mMethods;
        const char* mSource;
    };
    // Each type's first and last strip: own name and colour, then the unit's.
    const sMethodsCase cases[] = {
        {{eChannelStripInput, 0}, {0x1000, 0x1080, 0x1000, 0x1080}, "rack/Input Channel Name Colour Manager"},
        {{eChannelStripInput, 127}, {0x107F, 0x10FF, 0x107F, 0x10FF}, "rack/Input Channel Name Colour Manager"},
        {{eChannelStripMonoGroup, 0}, {0x1100, 0x1140, 0x1000, 0x1040}, "rack/Mono Group Channel Name Colour Manager"},
        {{eChannelStripMonoGroup, 63}, {0x113F, 0x117F, 0x103F, 0x107F}, "rack/Mono Group Channel Name Colour Manager"},
        {{eChannelStripStereoGroup, 0},
         {0x1180, 0x11A0, 0x1000, 0x1020},
         "rack/Stereo Group Channel Name Colour Manager"},
        {{eChannelStripStereoGroup, 31},
         {0x119F, 0x11BF, 0x101F, 0x103F},
         "rack/Stereo Group Channel Name Colour Manager"},
        {{eChannelStripMonoAux, 0}, {0x11C0, 0x1200, 0x1000, 0x1040}, "rack/Mono Aux Channel Name Colour Manager"},
        {{eChannelStripMonoAux, 63}, {0x11FF, 0x123F, 0x103F, 0x107F}, "rack/Mono Aux Channel Name Colour Manager"},
        {{eChannelStripStereoAux, 0}, {0x1240, 0x1260, 0x1000, 0x1020}, "rack/Stereo Aux Channel Name Colour Manager"},
        {{eChannelStripStereoAux, 31}, {0x125F, 0x127F, 0x101F, 0x103F}, "rack/Stereo Aux Channel Name Colour Manager"},
        {{eChannelStripMonoFXSend, 0},
         {0x1280, 0x1290, 0x1000, 0x1010},
         "rack/Mono FX Send Channel Name Colour Manager"},
        {{eChannelStripMonoFXSend, 15},
         {0x128F, 0x129F, 0x100F, 0x101F},
         "rack/Mono FX Send Channel Name Colour Manager"},
        {{eChannelStripStereoFXSend, 0},
         {0x12A0, 0x12B0, 0x1000, 0x1010},
         "rack/Stereo FX Send Channel Name Colour Manager"},
        {{eChannelStripStereoFXSend, 15},
         {0x12AF, 0x12BF, 0x100F, 0x101F},
         "rack/Stereo FX Send Channel Name Colour Manager"},
        {{eChannelStripMain, 0}, {0x12C0, 0x12C6, 0x1000, 0x1006}, "rack/Main Channel Name Colour Manager"},
        {{eChannelStripMain, 5}, {0x12C5, 0x12CB, 0x1005, 0x100B}, "rack/Main Channel Name Colour Manager"},
        {{eChannelStripMonoMatrix, 0},
         {0x12CC, 0x130C, 0x1000, 0x1040},
         "rack/Mono Matrix Channel Name Colour Manager"},
        {{eChannelStripMonoMatrix, 63},
         {0x130B, 0x134B, 0x103F, 0x107F},
         "rack/Mono Matrix Channel Name Colour Manager"},
        {{eChannelStripStereoMatrix, 0},
         {0x134C, 0x136C, 0x1000, 0x1020},
         "rack/Stereo Matrix Channel Name Colour Manager"},
        {{eChannelStripStereoMatrix, 31},
         {0x136B, 0x138B, 0x101F, 0x103F},
         "rack/Stereo Matrix Channel Name Colour Manager"},
        {{eChannelStripFXReturn, 0}, {0x138C, 0x139C, 0x1000, 0x1010}, "rack/FX Return Channel Name Colour Manager"},
        {{eChannelStripFXReturn, 15}, {0x139B, 0x13AB, 0x100F, 0x101F}, "rack/FX Return Channel Name Colour Manager"},
        {{eChannelStripDCA, 0}, {0x13AC, 0x13C4, 0x1000, 0x1018}, "rack/DCA Channel Name Colour Manager"},
        {{eChannelStripDCA, 23}, {0x13C3, 0x13DB, 0x1017, 0x102F}, "rack/DCA Channel Name Colour Manager"},
        {{eChannelStripMonoWedge, 0}, {0x13DC, 0x13DE, 0x1000, 0x1002}, "rack/Monitor Channel Name Colour Manager"},
        {{eChannelStripStereoIEM, 0}, {0x13DD, 0x13DF, 0x1001, 0x1003}, "rack/Monitor Channel Name Colour Manager"},
        {{eChannelStripMIDI, 0}, {0x13E0, 0x1400, 0x1000, 0x1020}, "desk/MIDI Strip Name Colour Manager"},
        {{eChannelStripMIDI, 31}, {0x13FF, 0x141F, 0x101F, 0x103F}, "desk/MIDI Strip Name Colour Manager"},
    };
    for (const sMethodsCase& c : cases)
    {
        SCOPED_TRACE(c.mSource);
        // GetMethods is checked for the manager's own numbers. The unit's numbers are checked
        // through the recorded links below.
        const cUINameColourManager::sMethods methods = cUINameColourManager::GetMethods(c.mKey);
        EXPECT_EQ(methods.mOwnName, c.mMethods.mOwnName);
        EXPECT_EQ(methods.mOwnColour, c.mMethods.mOwnColour);
        bool nameLinked = false, colourLinked = false;
        for (const sParameterLinkingCommand& link : links.Commands())
        {
            // Different units use the same method numbers, so a link counts only when its source
            // path matches as well.
            if (std::string(link.mSourcePath) != c.mSource)
                continue;
            nameLinked |=
                link.mSourceMethod == c.mMethods.mRemoteName && link.mDestinationMethod == c.mMethods.mOwnName;
            colourLinked |=
                link.mSourceMethod == c.mMethods.mRemoteColour && link.mDestinationMethod == c.mMethods.mOwnColour;
        }
        EXPECT_TRUE(nameLinked);
        EXPECT_TRUE(colourLinked);
    }
}

// An edit shows in the UI and reaches its listener inside SetName(), but the engine keeps the old
// name until Tick(). The other direction needs only a pump.
TEST_F(UINameColourManagerTest, MirrorsTheUnitsAndSendsAnEditOnTheNextTick)
{
    // Set before the manager exists, so it can reach the UI only through the sync of the new link.
    Engine(eChannelStripMonoAux).SetChannelName(3, "Wedges");
    Build();
    // A strip without a name of its own is called by its number counted from one, so index 4 reads
    // "5" and MIDI index 31 reads "32".
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 4}), "5");
    EXPECT_EQ(mManager->GetName({eChannelStripMonoAux, 3}), "Wedges");
    EXPECT_EQ(int(mManager->GetLCDBacklightColour({eChannelStripMIDI, 31})), 7);
    EXPECT_EQ(mManager->GetName({eChannelStripMIDI, 31}), "32");

    cNameLog log;
    mManager->ListenToNameChanges(&log, {eChannelStripInput, 4});
    // Registered twice on purpose: the listener must still hear one event per change, and a single
    // stop further down must end it.
    mManager->ListenToNameChanges(&log, {eChannelStripInput, 4});
    mManager->SetName({eChannelStripInput, 4}, QStringLiteral("Lead Vocal"));
    ASSERT_EQ(log.mNames.size(), 1u);
    EXPECT_EQ(log.mNames[0].second, "Lead Vocal");
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 4}), "Lead Vocal");
    EXPECT_STREQ(Engine(eChannelStripInput).GetChannelName(4), "5");
    Tick();
    // The wire carries 8 bytes, so the ten characters of "Lead Vocal" arrive as "Lead Voc". The UI
    // has to keep its full text, which would be lost if the unit's cut form were taken back into
    // the table.
    EXPECT_STREQ(Engine(eChannelStripInput).GetChannelName(4), "Lead Voc");
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 4}), "Lead Vocal");

    // The same name again: no event.
    mManager->SetName({eChannelStripInput, 4}, QStringLiteral("Lead Vocal"));
    EXPECT_EQ(log.mNames.size(), 1u);
    mManager->StopListeningToNameChanges(&log, {eChannelStripInput, 4});
    mManager->SetName({eChannelStripInput, 4}, QStringLiteral("Bass"));
    EXPECT_EQ(log.mNames.size(), 1u);

    // The engine's change reaches the manager.
    Engine(eChannelStripMonoMatrix).SetChannelName(9, "Delay");
    Pump();
    EXPECT_EQ(mManager->GetName({eChannelStripMonoMatrix, 9}), "Delay");

    // "Bass" has not been ticked out yet. The reset replaces it before the next tick, so the
    // engine ends up with the number name.
    mManager->ResetName({eChannelStripInput, 4});
    Tick();
    EXPECT_STREQ(Engine(eChannelStripInput).GetChannelName(4), "5");
    mManager->PerformColourTask(sUINCMColourTask(sChannelStripKey(eChannelStripMIDI, 2), eLCDBacklightColours(3)));
    Tick();
    EXPECT_EQ(int(mManager->GetLCDBacklightColour({eChannelStripMIDI, 2})), 3);
}

// A wire name is at most 8 bytes of UTF-8, cut where a character begins.
TEST_F(UINameColourManagerTest, WireNamesAreCutOnACharacterBoundary)
{
    // In UTF-8 the first name is 7 + 2 = 9 bytes, so its last character is dropped whole and 7
    // remain. Four characters of 2 bytes fill the 8 exactly. Three of 3 bytes make 9, so two of
    // them, 6 bytes, are kept.
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("Abcdefg\u00E4"), QByteArray("Abcdefg")},
        {QStringLiteral("\u00C4\u00D6\u00DC\u00C4"), QStringLiteral("\u00C4\u00D6\u00DC\u00C4").toUtf8()},
        {QStringLiteral("\u20AC\u20AC\u20AC"), QStringLiteral("\u20AC\u20AC").toUtf8()},
        {QStringLiteral("12345678"), QByteArray("12345678")},
        {QString(), QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cUINameColourManager::WireName(c.first), c.second) << c.first.toStdString();

    Build();
    mManager->SetName({eChannelStripInput, 1}, QStringLiteral("Abcdefg\u00E4"));
    Tick();
    const QString sent = QString::fromUtf8(Engine(eChannelStripInput).GetChannelName(1));
    EXPECT_EQ(sent, "Abcdefg");
    // Half a character on the wire would decode to U+FFFD, the replacement character.
    EXPECT_FALSE(sent.contains(QChar(0xFFFD)));
}

// Inputs 3 and 4 (numbers 2 and 3) as a stereo pair: both read and edit the
// left-hand entry, and both inputs' listeners hear a change.
TEST_F(UINameColourManagerTest, TheRightInputOfAStereoPairEditsTheLeftEntry)
{
    // The pair index is the input number divided by two: inputs 2 and 3 both give 1. The left
    // input of a pair has the even number.
    mPairs.mInput.mPairIsStereo[1] = 1;
    Build();
    cNameLog left, right;
    mManager->ListenToNameChanges(&left, {eChannelStripInput, 2});
    mManager->ListenToNameChanges(&right, {eChannelStripInput, 3});
    mManager->ListenToColourChanged(&right, {eChannelStripInput, 3});

    // Edited through the right-hand key, yet stored in entry 2. The listeners of both keys are
    // told once each.
    mManager->SetName({eChannelStripInput, 3}, QStringLiteral("Keys"));
    mManager->SetColour({eChannelStripInput, 3}, eLCDBacklightColours(5));
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 2}), "Keys");
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 3}), "Keys");
    EXPECT_EQ(int(mManager->GetLCDBacklightColour({eChannelStripInput, 3})), 5);
    ASSERT_EQ(left.mNames.size(), 1u);
    ASSERT_EQ(right.mNames.size(), 1u);
    EXPECT_EQ(right.mNames[0].second, "Keys");
    EXPECT_EQ(right.mColours.size(), 1u);
    Tick();
    EXPECT_STREQ(Engine(eChannelStripInput).GetChannelName(2), "Keys");
    // The right input's own entry on the engine is left alone and keeps its number name.
    EXPECT_STREQ(Engine(eChannelStripInput).GetChannelName(3), "4");
    EXPECT_EQ(Engine(eChannelStripInput).GetChannelColour(2), 5);
}

TEST_F(UINameColourManagerTest, RefusesWhatTheTablesDoNotHold)
{
    Build();
    Tick();
    cNameLog log;
    {
        cTraceCapture trace;
        // DCA strips run from 0 to 23, so 24 is the first number past the table. The trace speaks
        // of mute groups for these keys, and the call registers nothing.
        mManager->ListenToNameChanges(&log, {eChannelStripDCA, 24});
        mManager->ListenToColourChanged(&log, {eChannelStripDCA, 31});
        mManager->StopListeningToNameChanges(&log, {eChannelStripDCA, 24});
        EXPECT_TRUE(trace.Contains("Cannot Listen to name changes for Mute Groups"));
        EXPECT_TRUE(trace.Contains("Cannot Listen to colour changes for Mute Groups"));
        EXPECT_TRUE(trace.Contains("Cannot stop listening to name changes for Mute Groups"));
    }
    {
        cTraceCapture trace;
        EXPECT_EQ(mManager->GetName({eChannelStripInput, 200}), "NoName");
        EXPECT_EQ(mManager->GetName({eChannelStripMonoGroup, 64}), "NoName");
        EXPECT_EQ(int(mManager->GetLCDBacklightColour({eChannelStripMain, 6})), 0);
        EXPECT_EQ(mManager->GetName(eChannelStripType(9), 0), "NoName");
        EXPECT_EQ(int(mManager->GetLCDBacklightColour(eChannelStripType(17), 2)), 0);
        // The "none" type is an ordinary answer and not an error, so it prints no trace.
        EXPECT_EQ(mManager->GetName({eChannelStripNone, 0}), "Unused");
        mManager->SetName({eChannelStripMonoGroup, 64}, QStringLiteral("Beyond"));
        mManager->SetColour({eChannelStripMIDI, 32}, eLCDBacklightColours(2));
        // Five of the six reads above and both edits print one error each, which makes seven. The
        // read of the "none" type is the one left out.
        EXPECT_EQ(trace.CountPrinted("ERROR"), 7);
        // A type without tables is told in the readers' own words, the
        // colour reader's spelling as it has always been.
        EXPECT_EQ(trace.CountPrinted("Unhandled channel strip type, 9, 0\t("), 1);
        EXPECT_EQ(trace.CountPrinted("Unhandeled channel strip type, 17, 2\t("), 1);
    }
    // The monitor names are the engine's; their colours are the user's.
    mManager->SetName({eChannelStripStereoIEM, 0}, QStringLiteral("Mine"));
    mManager->ResetName({eChannelStripMonoWedge, 0});
    mManager->SetColour({eChannelStripStereoIEM, 0}, eLCDBacklightColours(6));
    // Copied into strings, so that the comparison after the tick is with the text as it was and
    // not with a buffer that may have changed.
    const std::string wedge = Engine(eChannelStripMonoWedge).GetChannelName(0);
    const std::string iem = Engine(eChannelStripStereoIEM).GetChannelName(1);
    Tick();
    EXPECT_EQ(Engine(eChannelStripMonoWedge).GetChannelName(0), wedge);
    EXPECT_EQ(Engine(eChannelStripStereoIEM).GetChannelName(1), iem);
    // "Mine" must not stay in the UI either, or it would show a name that the engine does not
    // have.
    EXPECT_EQ(mManager->GetName({eChannelStripStereoIEM, 0}).toStdString(), iem);
    // The colour of the same strip does go out, to channel 1 of the shared monitor manager.
    EXPECT_EQ(Engine(eChannelStripStereoIEM).GetChannelColour(1), 6);
    EXPECT_EQ(cUINameColourManager::GetMethods({eChannelStripStereoIEM, 0}).mOwnColour, 0x13DF);
}

// Names and colours come only from the unit's connection, and a name is read
// no further than its 8 bytes.
TEST_F(UINameColourManagerTest, TakesNamesOnlyFromTheUnitAndReadsEightBytes)
{
    Build();
    // Stands for a subscriber of the UI manager, to see which incoming names are passed on.
    cProbeObject watcher("Name Watcher", 1);
    Subscribe(*mManager, watcher, PARAMETER_BASE, 0x1000);
    const UWORD input0 = cUINameColourManager::GetMethods({eChannelStripInput, 0}).mOwnName;
    const std::vector<UBYTE> stranger = NamePayload("Intruder", 9);
    {
        cTraceCapture trace;
        // The last argument tells the connections apart: a message with 7 is dropped, while those
        // below with 0 are applied.
        Post(mManager->GetHandle(), input0, stranger.data(), int(stranger.size()), 0xFFFF, 7);
        Pump();
        EXPECT_TRUE(trace.Contains("dropped"));
        // The stranger's fault, not an error of this program.
        EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
    }
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 0}), "1");
    // A dropped name must not be relayed either, or subscribers would show what the table refused.
    EXPECT_TRUE(watcher.ReceivedWith(PARAMETER_BASE).empty());

    // A name without its NUL, longer than the wire's 8 bytes.
    const std::vector<UBYTE> longName = NamePayload("ABCDEFGHIJKL", 12);
    Post(mManager->GetHandle(), input0, longName.data(), int(longName.size()), 0xFFFF, 0);
    Pump();
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 0}), "ABCDEFGH");
    EXPECT_EQ(watcher.ReceivedWith(PARAMETER_BASE).size(), 1u);
    // An equal name: no change, still relayed.
    Post(mManager->GetHandle(), input0, longName.data(), int(longName.size()), 0xFFFF, 0);
    Pump();
    EXPECT_EQ(watcher.ReceivedWith(PARAMETER_BASE).size(), 2u);
}

// Names applied on the pump thread reach the listeners on the GUI thread, in
// one queued call, while the GUI thread reads the tables.
TEST_F(UINameColourManagerTest, UnitChangesReachListenersOnTheGUIThread)
{
    Build();
    cNameLog log;
    for (UBYTE input = 0; input < 16; ++input)
        mManager->ListenToNameChanges(&log, {eChannelStripInput, input});
    // The pump starts once the GUI thread has read: a loaded machine may run
    // either thread to its end before the other starts.
    std::atomic<bool> reading{false};
    std::atomic<bool> done{false};
    std::thread pump([&] {
        while (!reading)
            std::this_thread::yield();
        for (int round = 0; round < 20; ++round)
            for (UBYTE input = 0; input < 16; ++input)
            {
                const std::string name = "R" + std::to_string(round) + "I" + std::to_string(input);
                Engine(eChannelStripInput).SetChannelName(input, name.c_str());
                Pump();
            }
        done = true;
    });
    int reads = 0;
    while (!done)
    {
        // No name in this test is ever empty, so each read adds one. The first pass is complete
        // before the flag lets the pump start, so reads cannot end up as zero.
        for (UBYTE input = 0; input < 16; ++input)
            reads += mManager->GetName({eChannelStripInput, input}).isEmpty() ? 0 : 1;
        reading = true;
        QThread::yieldCurrentThread();
    }
    pump.join();
    EXPECT_GT(reads, 0);
    // Joining the thread is not enough, as the listener calls are queued and run later on this
    // thread. Each of the 20 rounds gives the 16 inputs a new name, so there are 320 changes. A
    // repeated name would raise no event.
    ASSERT_TRUE(WaitUntil([&] { return log.mNames.size() == 320u; }));
    EXPECT_TRUE(log.mOnGUIThread);
    // Order is kept, so the last event is round 19, input 15.
    EXPECT_EQ(log.mNames.back().second, "R19I15");
    EXPECT_EQ(mManager->GetName({eChannelStripInput, 15}), "R19I15");
}

// Reads and edits take the input pairs' stereo flags before a table's lock,
// never under it (else a read on the GUI thread and a unit's name applied by
// the message pump wait on each other for ever).
TEST_F(UINameColourManagerTest, ReadsTheInputPairsWithNoTableLockHeld)
{
    Build();
    cTableLockProbe probe(*mManager);
    // Installed after Build(), so that only the four calls below are probed.
    cProjectUIUtility::SetConfigurationSource(&probe);
    const sChannelStripKey right(eChannelStripInput, 3);
    mManager->GetName(right);
    mManager->GetLCDBacklightColour(right);
    mManager->SetName(right, QStringLiteral("Probe"));
    mManager->SetColour(right, eLCDBacklightColours(2));
    // The probe is a local object, so the source must point elsewhere before it goes.
    cProjectUIUtility::SetConfigurationSource(&mPairs);
    probe.JoinProbes();
    // One read per call at the least; a call may read more than once.
    EXPECT_GE(probe.mReads, 4);
    EXPECT_EQ(probe.mHeld, 0);
}
