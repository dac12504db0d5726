/*
 * Builds a whole engine root in a router fixture with a temporary data root and checks it from
 * outside: by object names in the registry, by answers to messages and by accessors. A test calls
 * Build, which constructs the root and pumps the message queue, makes its checks, and calls
 * TearDownBox before it counts leftovers. The root gets either its own default parts or a
 * recording factory, whose log shows the order of construction and destruction. The box belongs to
 * the fixture and so outlives the test body; a factory local to a test must therefore see
 * TearDownBox before it goes out of scope, because the parts still write to its log while they are
 * deleted.
 */
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "DedodUri/Core/MIDI/cTCPMidiServer.h"
#include "DedodUri/Core/MIDI/cTCPMidiServerThread.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/EventLog/cApplicationBase.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "cYKBoxForwardingApplication.h"
#include "cYKBoxRecordingFactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Holds one engine root at a time, with a probe object that sends messages to it and collects the
// replies.
class YKBox : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already use gRegistryRouter.
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.IsValid());
        // Taken before the asker exists. EngineObjects therefore subtracts one more, and gives 0
        // when nothing of the engine is left.
        mObjectsBefore = gRegistryRouter->GetNumberOfObjects();
        mAsker.reset(new cProbeObject("engine root asker", 1));
    }
    void TearDown() override
    {
        // Members are destroyed after TearDown has returned, so the objects that live in the
        // registry are released by hand before the base class tears down. The box goes before the
        // asker.
        mBox.reset();
        mAsker.reset();
        cRouterFixture::TearDown();
    }

    // With null the root uses its default parts. The new root is constructed before reset deletes
    // a previous one, so call TearDownBox first when a box exists; otherwise two roots with the
    // same object names live side by side for a moment.
    void Build(cYKBoxPartFactory* parts = nullptr)
    {
        mBox.reset(new cYKBox(mApplication, parts));
        Pump();
    }
    // Pumps after the deletion, so that messages still queued are handled before a test counts
    // objects or builds again.
    void TearDownBox()
    {
        mBox.reset();
        Pump();
    }
    static bool IsRegistered(const char* name) { return gRegistryRouter->LookupHandle(name) != KVNet::cNoHandle; }
    // Objects registered besides the test's own asker.
    int EngineObjects() const { return gRegistryRouter->GetNumberOfObjects() - mObjectsBefore - 1; }

    // Asks the identification through the network and gives the answer's bytes.
    std::string AskIdentification(UWORD method)
    {
        // The last reply is the one returned, so older ones are dropped first and cannot pass for
        // this answer.
        mAsker->ClearReceived();
        Post(gRegistryRouter->LookupHandle("YK Box Identification"), method, nullptr, 0, mAsker->GetHandle());
        Pump();
        const auto replies = mAsker->ReceivedWith(M_REPLY_OK);
        if (replies.empty())
            return "<none>";
        // Built from pointer and length so that zero bytes survive: a status of 0 comes back as a
        // string of length 1, not as an empty one.
        return std::string(reinterpret_cast<const char*>(replies.back().Data()), replies.back().mLength);
    }

    // Sends a new mixer configuration to the identification as a client
    // would (the scenes rescanned) and delivers what follows.
    void SendMixerConfiguration(const sMixerConfigurationSettings& changed)
    {
        // Eleven configuration bytes in wire order, then the skip flag. The flag 0 arrives at the
        // scene manager as false, which the recording scene manager logs in mRescans.
        const std::vector<UBYTE> wire = {
            changed.mNumberOfMonoGroups,          changed.mNumberOfStereoGroups,   changed.mNumberOfMonoFXSends,
            changed.mNumberOfStereoFXSends,       changed.mNumberOfMonoAuxes,      changed.mNumberOfStereoAuxes,
            changed.mNumberOfMonoMatrices,        changed.mNumberOfStereoMatrices, UBYTE(changed.mMainMixMode),
            UBYTE(changed.mMainLRStereo ? 1 : 0), changed.mNumberOfPAFLs,          0};
        Post(mBox->GetIdentification()->GetHandle(), cYKIdentification::M_SET_MIXER_CONFIGURATION, wire.data(),
             static_cast<int>(wire.size()), mAsker->GetHandle());
        Pump();
    }

    cTraceCapture mTrace;
    cTemporaryDataRoot mTemp;
    int mObjectsBefore = 0;
    std::unique_ptr<cProbeObject> mAsker;
    std::unique_ptr<cYKBox> mBox;
    // The parent of the expander status manager the next Build makes (none when null).
    cApplicationBase* mApplication = nullptr;
};

// Three turns in one process show that a root leaves neither objects nor a global pointer behind
// that would disturb the next one, while its storage file carries the configuration over.
TEST_F(YKBox, Defaults_ComeUpCompleteGoDownCleanAndComeUpAgain)
{
    const QString storagePath = cFileLocations::AudioCoreSRAMFilePath();
    ASSERT_TRUE(storagePath.startsWith(mTemp.Path()));
    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    changed.mNumberOfStereoAuxes = 2;

    for (int turn = 0; turn < 3; ++turn)
    {
        SCOPED_TRACE(turn);
        Build();
        // The capture spans the whole test, so the count adds up: 1 in the first turn, 3 in the
        // last.
        EXPECT_EQ(mTrace.CountPrinted("Version - V1.52 - Rev. 35214"), turn + 1);
        EXPECT_EQ(mBox->GetBootStatusCode(), 0u);
        EXPECT_EQ(gYKIdentification, mBox->GetIdentification());
        for (const sYKBoxOwnObject& own : cYKBoxOwnObjects)
            EXPECT_TRUE(IsRegistered(own.mName)) << own.mName;
        EXPECT_TRUE(IsRegistered("PLL Locked Source"));
        EXPECT_EQ(AskIdentification(257), std::string(1, '\0'));
        // The c_str call ends the comparison at the first zero byte, so the terminator sent with
        // the version does not count.
        EXPECT_EQ(AskIdentification(cYKIdentification::M_GET_DSP_VERSION).c_str(), std::string("No Device"));
        // 0x100000 is 1,048,576 bytes; the file has its full size from the first turn on.
        EXPECT_EQ(QFileInfo(storagePath).size(), 0x100000);
        // The audio core, the MMC mediator and the MIDI-over-TCP thread are built by default.
        EXPECT_NE(mBox->GetAudioCore(), nullptr);
        EXPECT_TRUE(IsRegistered("MIDI MMC Mediator"));
        // An assertion rather than an expectation, because the next line dereferences the pointer.
        ASSERT_NE(mBox->GetTCPMidiServerThread(), nullptr);
        EXPECT_TRUE(mBox->GetTCPMidiServerThread()->isRunning());

        // Stored state lasts from one turn to the next.
        if (turn == 0)
            EXPECT_TRUE(mBox->GetIdentification()->SetMixerConfiguration(changed));
        else
            EXPECT_EQ(mBox->GetIdentification()->GetMixerConfiguration(), changed);

        TearDownBox();
        // Messages and registrations must be gone before this count, which is why the box is torn
        // down through TearDownBox and not just replaced by the next Build.
        EXPECT_EQ(EngineObjects(), 0);
        EXPECT_EQ(gYKIdentification, nullptr);
    }
}

// The default parts outlive the build: a new mixer configuration later
// builds the mix channels from them.
TEST_F(YKBox, Defaults_BuildTheMixChannelsOfANewMixerConfigurationAfterTheBuild)
{
    Build();
    // Shows that the default configuration does not create this channel, so its presence further
    // down must come from the message.
    ASSERT_FALSE(IsRegistered("Mix Delay, Stereo Aux Channel 01 Left"));
    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    changed.mNumberOfStereoAuxes = 2;
    SendMixerConfiguration(changed);
    EXPECT_EQ(mBox->GetIdentification()->GetMixerConfiguration(), changed);
    // Two stereo auxes give channels 01 and 02, each with a left and a right side; the first and
    // the last of these four names are checked.
    EXPECT_TRUE(IsRegistered("Mix Delay, Stereo Aux Channel 01 Left"));
    EXPECT_TRUE(IsRegistered("Mix Delay, Stereo Aux Channel 02 Right"));
}

// Follows one complete life of the root with recorded parts: build order, constructor arguments,
// links between parts, calls at run time, and teardown.
TEST_F(YKBox, EveryPart_BuiltInOrderWiredAndTornDownInReverse)
{
    cYKBoxRecordingFactory parts;
    Build(parts.Factory());
    // Stops here on a failed boot, since the checks below dereference parts that a stopped build
    // never creates.
    ASSERT_EQ(mBox->GetBootStatusCode(), 0u);

    // Letters: the root's own objects that exist at that moment (identification,
    // date-time manager, DSP manager, clock source selector).
    const std::vector<std::string> built = {
        "+hardware discovery IT",
        "+mac addresses IT",
        "+psu monitor IT",
        "+gigavoq IT",
        "+embedded patch recall ITD",
        "+scene storage ITD",
        "+scene manager ITD",
        "+expander status ITD",
        "+audio core ITD",
        "+midi manager ITD",
        "+mmc mediator ITD",
        "+word clock out ITDC",
        "+bnc controller ITDC",
        "+tcp midi thread ITDC",
        "+user profiles ITDC",
        "+last show ITDC",
        "net objects ITDC",
    };
    // For example, "+scene storage ITD" says that the identification, the date-time manager and
    // the DSP manager existed when the scene storage was built, but the clock source selector did
    // not. The last entry has no plus sign because it records a call and not a part, so it has no
    // counterpart in the teardown list.
    EXPECT_EQ(parts.mLog.mEntries, built);

    // What each part was built with.
    EXPECT_EQ(parts.mGigaVOQ.mNumber, 43);
    EXPECT_EQ(parts.mGigaVOQ.mMac, 0x0012345678ABull);
    EXPECT_EQ(parts.mGigaVOQ.mName, "Tarvex GigaVOQ Status");
    EXPECT_EQ(parts.mSceneStorageLocation, 1);
    EXPECT_EQ(parts.mSceneManagerArguments.mName, "DedodUri Scene Manager");
    EXPECT_EQ(parts.mSceneManagerArguments.mRoot, mBox.get());
    EXPECT_EQ(parts.mSceneManagerArguments.mStorage, parts.mSceneStorage);
    EXPECT_EQ(parts.mExpanderStatusName, "Dedoduri Dravex Status Manager");
    EXPECT_EQ(parts.mExpanderStatus->mLinkedTo, std::vector<std::string>{"Dedoduri Dravex NetObject"});
    const cYKBoxFakeAudioCore& core = *parts.mAudioCore;
    const sYKBoxAudioCoreArguments& given = core.mArguments;
    // These compare pointers, not contents: the core must work on the very objects the root owns,
    // or changes made through the root would not reach it.
    EXPECT_EQ(given.mBus, mBox->GetBusManager());
    EXPECT_EQ(given.mDSPManager, mBox->GetDSPManager());
    EXPECT_EQ(given.mStorage, mBox->GetStorage());
    EXPECT_EQ(given.mUpdateFilter, parts.mSceneManager->GetUpdateFilter());
    EXPECT_EQ(given.mExpanderStatus, parts.mExpanderStatus);
    EXPECT_NE(given.mMacAddresses, nullptr);
    EXPECT_FALSE(given.mHighCapacityBoard);
    // The core reads its configurations from the root's identification and
    // builds its objects with the root's audio core parts.
    EXPECT_EQ(given.mConfiguration, mBox->GetIdentification());
    EXPECT_EQ(given.mParts, &parts.Factory()->AudioCoreParts());
    EXPECT_EQ(parts.mMIDIManagerAudioCore, mBox->GetAudioCore());
    EXPECT_EQ(parts.mBNC.mNumber, 69);
    EXPECT_EQ(parts.mBNC.mName, "DedodUri Word Clock BNC controller");
    EXPECT_FALSE(parts.mUserProfilesReset);
    EXPECT_TRUE(parts.mThread->isRunning());

    // The audio core is announced as ready.
    {
        // The watcher is created after the core became ready, so it sees the value only if a late
        // link also delivers the current state. Its own scope removes it before the object count
        // at the end.
        cProbeObject readyWatcher("core ready watcher", 1);
        // Links by object name: the identification's ready parameter goes to number 4096 of the
        // watcher.
        CreateAssignmentsUtility("YK Box Identification", cYKIdentification::P_CORE_READY, "core ready watcher", 4096,
                                 false, 0, 1);
        Pump();
        ASSERT_FALSE(readyWatcher.ReceivedWith(4096).empty());
        EXPECT_EQ(readyWatcher.ReceivedWith(4096).back().GetDataBufferUBYTE(0), 1);
    }

    // The MIDI links: mediator 4102 reaches manager 4097, manager 4096 reaches mediator 4103.
    cProbeObject& manager = *parts.mMIDIManager->mObject;
    cProbeObject& mediator = *parts.mMMCMediator->mObject;
    // The index counts from 4096, so 6 sets 4102 on the mediator and 0 sets 4096 on the manager.
    // The two values differ, so a link that runs the wrong way cannot pass.
    mediator.SetOwnValue(6, 0x1234);
    manager.SetOwnValue(0, 0x0505);
    Pump();
    ASSERT_FALSE(manager.ReceivedWith(4097).empty());
    EXPECT_EQ(manager.ReceivedWith(4097).back().GetDataBufferUWORD(0), 0x1234);
    ASSERT_FALSE(mediator.ReceivedWith(4103).empty());
    EXPECT_EQ(mediator.ReceivedWith(4103).back().GetDataBufferUWORD(0), 0x0505);

    // Scene preview takes the bus and the audio core offline and back.
    mBox->SetScenePreviewMode(true);
    EXPECT_TRUE(mBox->GetBusManager()->IsHardwareOffline());
    mBox->SetScenePreviewMode(false);
    EXPECT_FALSE(mBox->GetBusManager()->IsHardwareOffline());
    // Comparing the whole list also proves that each switch reached the core exactly once and in
    // this order.
    EXPECT_EQ(core.mOffline, (std::vector<bool>{true, false}));

    // A new mixer configuration reaches the scene manager through the root.
    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    changed.mNumberOfMonoGroups = 4;
    SendMixerConfiguration(changed);
    // One entry means one call; false is the trailing 0 of the wire message.
    EXPECT_EQ(parts.mSceneManager->mRescans, std::vector<bool>{false});

    parts.mLog.mEntries.clear();
    // Set to the wrong answer beforehand. Finding false later proves both that the thread was
    // deleted and that it had stopped by then.
    cYKBoxLoggedThread::mWasRunningAtDeletion = true;
    TearDownBox();
    // The thread stops first, then everything goes in the reverse of its build order.
    const std::vector<std::string> tornDown = {
        "-tcp midi thread ITDC", "-last show ITDC",    "-user profiles ITDC", "-bnc controller ITDC",
        "-word clock out ITDC",  "-mmc mediator ITD",  "-midi manager ITD",   "-audio core ITD",
        "-expander status ITD",  "-scene manager ITD", "-scene storage ITD",  "-embedded patch recall ITD",
        "-gigavoq IT",           "-psu monitor IT",    "-mac addresses IT",   "-hardware discovery IT",
    };
    EXPECT_EQ(parts.mLog.mEntries, tornDown);
    EXPECT_FALSE(cYKBoxLoggedThread::mWasRunningAtDeletion);
    EXPECT_EQ(EngineObjects(), 0);
}

namespace YKBoxTCPMidiTest
{
// The recorded stand-ins, with the real MIDI-over-TCP thread on a free port.
class cRealTCPMidiParts : public cYKBoxRecordingFactory
{
public:
    // Keeps a typed pointer beside the one it returns, because the test needs the port and the
    // server object, and still needs the thread after the root has let go of it.
    QThread* CreateTCPMidiServerThread() override
    {
        sTCPMidiServerSettings settings;
        // Port 0 lets the operating system choose; the number is known once the thread listens, so
        // the test polls GetListeningPort until it is above 0.
        settings.mPort = 0;
        mServerThread = new cTCPMidiServerThread(nullptr, settings);
        return mServerThread;
    }
    // Not owned here. It belongs to the root until the stop times out, after which the test
    // deletes it.
    cTCPMidiServerThread* mServerThread = nullptr;
};
}

// Connects a real client so that a client manager is registered, blocks the server's thread, and
// lets the root's stop run into its time limit. The root must then forget the thread without
// deleting it, yet take the client manager out of the registry.
TEST_F(YKBox, TCPMidiThread_ThatDoesNotStopInTimeLeavesNoClientManagerRegistered)
{
    YKBoxTCPMidiTest::cRealTCPMidiParts parts;
    Build(parts.Factory());
    cTCPMidiServerThread* thread = parts.mServerThread;
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return thread->GetListeningPort() > 0; }));
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(thread->GetListeningPort()));
    // The lookup runs under the locker because the server works in a thread of its own while this
    // one polls.
    const auto clientManagerRegistered = [] {
        cSyscallPollLocker lock;
        return IsRegistered("TCP MIDI Manager 00");
    };
    ASSERT_TRUE(WaitUntil(clientManagerRegistered));

    // The server's thread is kept busy past the stop bound. It must be inside
    // the busy call before the stop is asked: a quit that comes first ends
    // the thread's loop with the call still queued, and the thread stops in
    // time after all.
    QSemaphore entered;
    // The blocked call waits on this one until the test lets it go. Both semaphores are captured
    // by reference, so the thread has to end before they go out of scope.
    QSemaphore release;
    // The queued connection runs the lambda in the server object's thread and returns at once
    // here; a direct call would block the test itself.
    QMetaObject::invokeMethod(
        thread->GetServer(),
        [&entered, &release] {
            entered.release();
            release.acquire();
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(entered.tryAcquire(1, cWaitBoundMs));
    // Short, to keep the test quick. The blocked call cannot end by itself, so the limit is
    // reached whatever its length.
    mBox->SetTCPMidiStopTimeoutMs(50);
    mBox->DestroyTCPMIDIServerThread();
    EXPECT_EQ(mBox->GetTCPMidiServerThread(), nullptr);
    // Destroying a QThread that still runs ends the program, so the root has to leave it alive.
    EXPECT_TRUE(thread->isRunning());
    EXPECT_FALSE(clientManagerRegistered());
    EXPECT_EQ(mTrace.CountPrinted("did not stop within 50 ms"), 1);

    // Freed, the thread ends and deletes its client with the manager.
    release.release();
    // The wait must succeed before the delete below, for the same reason.
    EXPECT_TRUE(thread->wait(cWaitBoundMs));
    delete thread;
    TearDownBox();
    EXPECT_EQ(EngineObjects(), 0);
}

// An explicit stop does the whole job at once, and neither a second stop nor the root's destructor
// stumbles over the thread that is gone.
TEST_F(YKBox, TCPMidiThread_StoppedByItsOwnCallBeforeTheRootGoes)
{
    cYKBoxRecordingFactory parts;
    Build(parts.Factory());
    ASSERT_TRUE(mBox->GetTCPMidiServerThread()->isRunning());
    cYKBoxLoggedThread::mWasRunningAtDeletion = true;
    mBox->DestroyTCPMIDIServerThread();
    EXPECT_EQ(mBox->GetTCPMidiServerThread(), nullptr);
    EXPECT_FALSE(cYKBoxLoggedThread::mWasRunningAtDeletion);
    // The second call finds a null thread and must do nothing.
    mBox->DestroyTCPMIDIServerThread();
    parts.mLog.mEntries.clear();
    TearDownBox();
    // In a full teardown the thread's entry comes first; here it was logged before the clear, so
    // the next part in line leads.
    EXPECT_EQ(parts.mLog.mEntries.front(), "-last show ITDC");
}

TEST_F(YKBox, HighCapacityBoard_ToldToTheAudioCoreOnlyForItsType)
{
    // 0x10 shares its upper half with 0x11, so a comparison of less than the whole byte would show
    // up here.
    for (const UBYTE type : {UBYTE(0x00), UBYTE(0x10), UBYTE(0x11)})
    {
        cYKBoxRecordingFactory parts;
        // Set before Build, because the root asks for the type while it constructs the audio core.
        parts.mHardwareType = type;
        Build(parts.Factory());
        EXPECT_EQ(parts.mAudioCore->mArguments.mHighCapacityBoard, type == 0x11) << int(type);
        TearDownBox();
    }
}

// One boot that stops early: the faults to inject, and what must exist afterwards.
struct sYKBoxFailureCase
{
    const char* mTitle;
    bool mBusFails;
    // 0 means that the DSP step succeeds.
    ULONG mDSPError;
    ULONG mBootStatus;
    // The status as one byte on the network. Codes up to 0xFF go out unchanged, as 7 does; 0x100
    // becomes 0xFF, since plain truncation would give 0, which means success.
    UBYTE mReportedStatus;
    // Log entries in build order, each with its plus sign; the test derives the expected teardown
    // from them.
    std::vector<std::string> mBuilt;
    std::vector<const char*> mRegistered;
    std::vector<const char*> mAbsent;
};

class YKBoxFailure : public YKBox, public ::testing::WithParamInterface<sYKBoxFailureCase>
{
};

// Injects one fault, checks how far the build came, calls the stopped root's methods, and expects
// the teardown to mirror what was built.
TEST_P(YKBoxFailure, StopsAtTheFailingStepAndTearsDownWhatWasBuilt)
{
    const sYKBoxFailureCase& c = GetParam();
    cYKBoxRecordingFactory parts;
    // Both faults are set before Build, since the root meets them inside its constructor.
    parts.mBusFails = c.mBusFails;
    parts.mDSPError = c.mDSPError;
    Build(parts.Factory());

    EXPECT_EQ(mBox->GetBootStatusCode(), c.mBootStatus);
    EXPECT_EQ(AskIdentification(257), std::string(1, char(c.mReportedStatus)));
    EXPECT_EQ(parts.mLog.mEntries, c.mBuilt);
    for (const char* name : c.mRegistered)
        EXPECT_TRUE(IsRegistered(name)) << name;
    for (const char* name : c.mAbsent)
        EXPECT_FALSE(IsRegistered(name)) << name;
    EXPECT_EQ(mBox->GetAudioCore(), nullptr);
    // What a stopped engine still offers does no harm.
    mBox->SetScenePreviewMode(true);
    mBox->SceneManagerNewMixerConfiguration(false);
    mBox->CreateAssignments();
    mBox->TickEvent();

    parts.mLog.mEntries.clear();
    TearDownBox();
    std::vector<std::string> tornDown;
    // Reverses the list and swaps the sign: "+gigavoq IT" becomes "-gigavoq IT". The letters stay
    // the same, so the root's own objects must still exist while the parts go. An empty list gives
    // an empty teardown.
    for (auto it = c.mBuilt.rbegin(); it != c.mBuilt.rend(); ++it)
        tornDown.push_back("-" + it->substr(1));
    EXPECT_EQ(parts.mLog.mEntries, tornDown);
    EXPECT_EQ(EngineObjects(), 0);

    // The launcher's next turn comes up whole.
    Build();
    EXPECT_EQ(mBox->GetBootStatusCode(), 0u);
    EXPECT_TRUE(IsRegistered("Audio Clock Source"));
}

// The bus fails before the first part is built, while the DSP error comes after four of them. The
// titles become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Steps, YKBoxFailure,
    ::testing::Values(
        sYKBoxFailureCase{"BusFailure",
                          true,
                          0,
                          1,
                          1,
                          {},
                          {"YK Box Identification"},
                          {"Date Time Manager", "DSP Diagnostic Manager", "Audio Clock Source"}},
        sYKBoxFailureCase{"DSPError",
                          false,
                          7,
                          7,
                          7,
                          {"+hardware discovery IT", "+mac addresses IT", "+psu monitor IT", "+gigavoq IT"},
                          {"YK Box Identification", "Date Time Manager", "DSP Diagnostic Manager"},
                          {"Audio Clock Source"}},
        // A code beyond a byte must not read as a clean boot.
        sYKBoxFailureCase{"WideDSPError",
                          false,
                          0x100,
                          0x100,
                          0xFF,
                          {"+hardware discovery IT", "+mac addresses IT", "+psu monitor IT", "+gigavoq IT"},
                          {"YK Box Identification", "Date Time Manager"},
                          {"Audio Clock Source"}}),
    [](const ::testing::TestParamInfo<sYKBoxFailureCase>& info) { return std::string(info.param.mTitle); });

// Runs the root three times on one data root: to store a changed configuration, to show that an
// ordinary start keeps everything, and to clear on request.
TEST_F(YKBox, ClearStoredData_RemovesDataAndScenesAndResetsProfiles)
{
    Build();
    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    changed.mNumberOfStereoAuxes = 2;
    ASSERT_TRUE(mBox->GetIdentification()->SetMixerConfiguration(changed));
    TearDownBox();

    const QString dataMarker = cFileLocations::DataDirectory() + "Marker.dat";
    const QString sceneMarker = cFileLocations::DedodUriScenesDirectory() + "Scene1.dat";
    const QString outsideMarker = cFileLocations::PersistentDataDirectory() + "Keep.dat";
    // Creates empty files, with their directories where needed. The third lies outside the cleared
    // directories and shows that clearing goes no further.
    for (const QString& path : {dataMarker, sceneMarker, outsideMarker})
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Without the request nothing is touched.
    cYKBoxRecordingFactory untouched;
    Build(untouched.Factory());
    EXPECT_EQ(mBox->GetIdentification()->GetMixerConfiguration(), changed);
    EXPECT_TRUE(QFile::exists(dataMarker));
    EXPECT_TRUE(QFile::exists(sceneMarker));
    EXPECT_FALSE(untouched.mUserProfilesReset);
    EXPECT_FALSE(mTrace.Contains("Removing Scenes"));
    TearDownBox();

    cYKBoxRecordingFactory parts;
    // Two separate requests: this one clears the files, the next one resets the user profiles.
    parts.mClearStoredData = 1;
    parts.mResetUserProfiles = 1;
    Build(parts.Factory());
    EXPECT_EQ(mBox->GetBootStatusCode(), 0u);
    EXPECT_FALSE(QFile::exists(dataMarker));
    EXPECT_FALSE(QFile::exists(sceneMarker));
    EXPECT_TRUE(QFile::exists(outsideMarker));
    EXPECT_TRUE(mTrace.Contains("Removing Scenes"));
    // The changed configuration was still there one start earlier, so its loss comes from the
    // clearing.
    EXPECT_EQ(mBox->GetIdentification()->GetMixerConfiguration(), sMixerConfigurationSettings::Default());
    EXPECT_EQ(QFileInfo(cFileLocations::AudioCoreSRAMFilePath()).size(), 0x100000);
    EXPECT_TRUE(parts.mUserProfilesReset);
    TearDownBox();
}

// Sets a gain on an expander input and changes the type of its card, first through the engine's
// own status manager and then through a foreign one. The first change must reset the gain, the
// second must leave it alone.
TEST_F(YKBox, ExpanderStatusChange_OfItsOwnManager_ReachesTheChannelMapper)
{
    cYKBoxForwardingApplication application;
    mApplication = &application;
    Build();
    // The application has to exist before Build, as the parent of the status manager, but it can
    // learn of the root only afterwards.
    application.mRoot = mBox.get();
    auto* core = dynamic_cast<cAudioCoreQZ*>(mBox->GetAudioCore());
    ASSERT_NE(core, nullptr);
    // A cast to a reference throws when the type does not match, so no null check is needed here.
    cChannelMapper& mapper = *dynamic_cast<cChannelMapperUSBDriver&>(*core->GetChannelMapper()).GetChannelMapper();
    // The same -2560 that is given to SetDravexInputGain below, looked up directly to get the
    // coefficient to expect.
    const SLONG minus10 = COEFF_LOOKUP.GetCoeffS4d27(-2560, 0, 0);
    // Card slot 2 of expander 1 as the network sets it.
    auto sendCard = [](UBYTE card) {
        // Four card slots per expander: expander 1, slot 2 is the first card's number plus 1 * 4 +
        // 2 = 6.
        Post(gRegistryRouter->LookupHandle("Dedoduri Dravex Status Manager"),
             UWORD(cDravexStatusManager::P_FIRST_CARD + 4 + 2), &card, 1);
        Pump();
    };

    sendCard(1);
    mapper.SetDravexInputGain(48, -2560);
    // Proves that the gain took hold; without it the reset to unity below could pass on a value
    // that never changed.
    ASSERT_EQ(mapper.mCoeffRAM[226].mCoefficient, minus10);
    // Turning digital: its inputs back to 0 dB.
    sendCard(3);
    EXPECT_EQ(mapper.mCoeffRAM[226].mCoefficient, cChannelMapper::cUnityGain);
    // The neighbouring entry holds the same gain with its sign inverted.
    EXPECT_EQ(mapper.mCoeffRAM[227].mCoefficient, cChannelMapper::cInvertedUnityGain);

    // Another status manager's change is not the engine's.
    sendCard(1);
    mapper.SetDravexInputGain(48, -2560);
    cDravexStatusManager surface(&application, "Surface Dravex Status Manager");
    // Expander 1, slot 2, card 3: the same change as before, differing just in the manager that
    // reports it.
    surface.UpdateIOCard(1, 2, 3);
    EXPECT_EQ(mapper.mCoeffRAM[226].mCoefficient, minus10);
    // Cleared before the root is deleted, so the application keeps no pointer to a dead object.
    application.mRoot = nullptr;
    TearDownBox();
}
