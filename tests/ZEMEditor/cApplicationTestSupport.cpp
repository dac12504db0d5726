/*
 * Runs the whole program inside a test process, with its surroundings replaced. The fixture's
 * SetUp points settings, data and network at temporary or loopback places and installs the part
 * factory; this has to happen before a launcher is made. RunProgramPolled then drives the event
 * loop and calls the test's step from a timer, and the step ends the run through CloseProgram.
 * Meanwhile the factory hands out an audio core made of probes and a touch screen that writes its
 * calls into a list the test reads.
 */
#include "cApplicationTestSupport.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Engine/iYKBoxAudioCore.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace
{
// The engine objects the engine's discovery links to once the core is
// ready stand in as probes, so that its links are made at once.
class cStandInAudioCore : public iYKBoxAudioCore
{
public:
    // The probes exist only after CreateNetObjects; for a core that never got that far the
    // pointers are null and the deletes do nothing.
    ~cStandInAudioCore() override
    {
        delete mChannelSelector;
        delete mChannelMapper;
        delete mMIDIManager;
    }
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override {}
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override {}
    void LoadOfflineDravexDevice(UBYTE) override {}
    void SetRecallFilters(cDedodUriSceneSafesOrRecallFilter&) override {}
    void SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter&) override {}
    void SetHardwareOffline(bool) override {}
    void CreateNetObjects(cNonVolatileStorageManager&) override
    {
        mChannelSelector = new cProbeObject("Channel Selector Manager", 4);
        mChannelMapper = new cProbeObject("Channel Mapper", 300);
        mMIDIManager = new cProbeObject("MIDI Manager", 4);
    }

private:
    cProbeObject* mChannelSelector = nullptr;
    cProbeObject* mChannelMapper = nullptr;
    cProbeObject* mMIDIManager = nullptr;
};
}

namespace
{
// The list belongs to the factory and is held by reference: it must outlive the dialog, and it
// keeps the calls, "created" included, after the dialog is gone.
class cRecordingTouchScreen : public QWidget, public iTouchScreenDialog
{
public:
    cRecordingTouchScreen(QWidget* parent, std::vector<std::string>& calls)
        : QWidget(parent)
        , mCalls(calls)
    {
        mCalls.push_back("created");
    }
    ~cRecordingTouchScreen() override
    {
        // The client is deleted under the same dispatch lock it was made under, so that no message
        // is being delivered to it meanwhile.
        cSyscallPollLocker lock;
        delete mBusyClient;
    }
    QWidget* Widget() override { return this; }
    // As the touch-screen window does once it builds its interface: the
    // busy status client, linked to the engine it is connected to.
    void InitialEnquiryComplete() override
    {
        // Recorded before the early return: a repeated call shows in the list, but the busy client
        // is made once.
        mCalls.push_back("InitialEnquiryComplete");
        if (mBusyClient)
            return;
        cSyscallPollLocker lock;
        const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        // Without a discovery instance or an engine in it the prefix stays empty, and the client
        // is linked to names without one.
        const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
        const std::string prefix = engine ? engine->GetHostPrefix() : std::string();
        mBusyClient = new cSystemBusyStatusClient;
        mBusyClient->CreateAssignments(prefix.c_str());
    }
    cSystemBusyStatusClient* GetBusyStatusClient() const override { return mBusyClient; }
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void DisableScreenTransition(bool) override {}
    void ShowCancelConnectionScreen() override { mCalls.push_back("ShowCancelConnectionScreen"); }
    void ShowConnectingToTarvexScreen() override { mCalls.push_back("ShowConnectingToTarvexScreen"); }
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType) override
    {
        mCalls.push_back("ShowConnectionFailedScreen " + std::to_string(subType));
    }
    void ShowLostCommsScreen(bool, bool, bool) override { mCalls.push_back("ShowLostCommsScreen"); }
    void RemoteConnectionStateChanging() override {}

private:
    std::vector<std::string>& mCalls;
    cSystemBusyStatusClient* mBusyClient = nullptr;
};
}

// False as well when there is no system builder, so a wait for it to finish also ends before one
// exists or after it is gone.
bool SystemBuilderBusy()
{
    cSyscallPollLocker lock;
    return gSystemBuilder && gSystemBuilder->IsBusy();
}

namespace
{
// What lives for one polled run: a fallback to end it goes with it, and
// reaches no later run.
QObject* sPolledRun = nullptr;
} // namespace

// The step runs on the event loop's own thread, so it must return for the program to go on. With a
// limit of 120000 ms it is called at most about 12000 times.
int RunProgramPolled(const std::function<void()>& step, qint64 limitMs)
{
    QObject run;
    sPolledRun = &run;
    auto* launcher = new cApplicationLauncher(nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, step);
    poll.start(10);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, []() { QCoreApplication::quit(); });
    limit.start(int(limitMs));
    const int result = launcher->exec(*qApp);
    // Deleted while sPolledRun is still set, so that a CloseProgram during the teardown is tied to
    // this run too.
    delete launcher;
    sPolledRun = nullptr;
    return result;
}

void CloseProgram()
{
    // There is no application before the launcher has made one; then only the delayed quit below
    // ends the run.
    if (cApplication* application = cApplication::Instance())
        application->GetMainWindow()->close();
    // The context object cancels the timer when it is destroyed: a run that ends after 200 ms
    // takes the pending quit with it. Outside a run the application object stands in.
    QTimer::singleShot(1000, sPolledRun ? sPolledRun : qApp, [] { QCoreApplication::quit(); });
}

cStandInApplicationParts::cStandInApplicationParts()
{
    Provide<iEngineRootParts>(this);
    Provide<iTouchScreenParts>(this);
}

iTouchScreenDialog* cStandInApplicationParts::CreateTouchScreenDialog(QWidget* parent)
{
    return new cRecordingTouchScreen(parent, mTouchScreenCalls);
}

iYKBoxAudioCore* cStandInYKBoxParts::CreateAudioCore(const sYKBoxAudioCoreArguments&)
{
    return new cStandInAudioCore;
}

void cProgramFixture::SetUp()
{
    ASSERT_TRUE(mRoot.isValid());
    SetApplicationNames();
    // Set for both formats, since a default QSettings uses the native one, and before the first
    // QSettings below, which would otherwise open the user's own file.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.filePath("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mRoot.filePath("settings"));
    cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
    {
        // The block ends the object's life, which writes the value to the file before the program
        // reads it.
        QSettings settings;
        settings.setValue(QLatin1String(gSettingsKeyShowInitialSetup), false);
    }

    cUnitFinder::sNetwork finders;
    finders.mTarget = QHostAddress(QHostAddress::LocalHost);
    finders.mBindAddresses = {QHostAddress(QHostAddress::LocalHost)};
    finders.mPeriodMs = 0;
    cApplicationLauncher::SetUnitFinderNetwork(finders);

    cApplication::sServerAddress server;
    server.mOverride = true;
    // Port 0 lets the system choose a free port, so that tests running side by side do not
    // collide.
    server.mPort = 0;
    server.mAddress = QHostAddress(QHostAddress::LocalHost);
    cApplication::SetServerAddress(server);
    cApplicationPartFactory::Install(&mParts);
    // As the program registers them at its start: a test that runs the
    // launcher alone finds the same QML types whatever ran before it.
    RegisterMetaTypes();
}

void cProgramFixture::TearDown()
{
    // The program deletes the shared QML engine at its very end; a test that
    // runs only the launcher does it here.
    cQMLEngineManager::DeleteInstance();
    // The factory holds a pointer to mParts, a member of this fixture, so it is taken out before
    // the fixture is destroyed.
    cApplicationPartFactory::Install(nullptr);
    cApplication::SetServerAddress(cApplication::sServerAddress());
    cFileLocations::ResetRootFolders();
}
