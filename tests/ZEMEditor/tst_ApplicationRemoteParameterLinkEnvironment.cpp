// What the remote link families ask of the program, answered by the headless
// program with the whole engine: the engine's channel ganging, the two
// IP-controller manager holders, the application's metering repeater and the
// user interface's option cards; the engine's reported configuration comes
// from the program's discovery object. Once the application has gone the
// answers are "nothing", traced, and nothing is touched. The connection
// screen's facade, made as QML makes it, reaches the program's manager.

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "cApplicationTestSupport.h"

#include "DedodUri/Core/Patching/cChannelGangingBase.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cSystemRemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationRemoteParameterLinkEnvironment.h"
#include "ZEMEditor/cRemoteConnectionManagerInterface.h"
#include "ZEMEditor/iClientChannelParts.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace ApplicationLinkEnvironmentTest
{
using tEnvironment = cApplicationRemoteParameterLinkEnvironment;

// The client channel model's metering repeater, as the application holds it.
class cApplicationMeteringRepeater : public cMeteringRepeaterBase, public iConfigurationFollower
{
public:
    explicit cApplicationMeteringRepeater(const char* name)
        : cMeteringRepeaterBase(name, true, 3523)
    {
    }
    void NewMixerConfiguration(bool) override {}
};

// The whole engine, and a metering repeater for the application.
class cWholeEngineWithRepeaterParts : public cStandInApplicationParts, public iClientChannelParts
{
public:
    // Puts this object in the client channel role as soon as it is built, so installing the
    // factory is enough for the program to get the repeater made below.
    cWholeEngineWithRepeaterParts() { Provide<iClientChannelParts>(this); }
    // Null is also what the engine role answers when nobody provides it, so no engine parts are
    // substituted here.
    cYKBoxPartFactory* EngineParts() override { return nullptr; }
    iConfigurationFollower* CreateMeteringRepeater(const char* name, cNonVolatileStorageManager*,
                                                   const iUIStyles&) override
    {
        // Storage and styles are ignored. No pointer is kept here, so deleting the repeater falls
        // to the caller.
        return new cApplicationMeteringRepeater(name);
    }
};

template<class tObject>
tObject* Registered(const char* name)
{
    // An object registered under the name but of another type comes back as null, so callers must
    // test the result. Both callers hold a cSyscallPollLocker for as long as they use the pointer.
    return dynamic_cast<tObject*>(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(name)));
}

// Succeeds only when the managers of both types agree, and then stores their common setting in
// *linking. On failure *linking is left as it was, which callers rely on to keep their preset
// value.
bool LocalDeviceLinking(const char* holderName, bool* linking)
{
    cSyscallPollLocker lock;
    auto* holder = Registered<cIPCtlrManagerHolderBase>(holderName);
    if (!holder)
        return false;
    bool all = true;
    bool none = true;
    for (int type : {eIPControllerLumbra, eIPControllerFennix})
    {
        for (UBYTE index = 0; index < cIPCtlrManagerHolderBase::cManagersPerType; ++index)
        {
            const cIPCtlrManagerBase* manager =
                holder->GetIPCtlrManager(static_cast<eIPControllerManagerType>(type), index);
            if (!manager)
                return false;
            // With every manager linking, all stays true and none turns false; with none linking,
            // the reverse. One on and one off makes both false.
            all = all && manager->GetLocalDeviceLinking();
            none = none && !manager->GetLocalDeviceLinking();
        }
    }
    // Equal flags mean a mixed setting (both false), or that no manager was visited (both true);
    // neither gives a single answer.
    if (all == none)
        return false;
    *linking = all;
    return true;
}

// What the environment answered while the program ran.
struct sSeen
{
    // The flags start at the opposite of what the test expects, so a step that is never reached
    // fails its check instead of passing unnoticed.
    bool mReady = false;
    bool mHasGanging = false;
    bool mPreventBefore = true;
    bool mPreventSet = false;
    bool mPreventAfterRelink = true;
    bool mEngineHolderFound = false;
    bool mSurfaceHolderFound = false;
    bool mEngineLinkingOff = true;
    bool mSurfaceLinkingOff = true;
    bool mEngineLinkingBack = false;
    bool mSurfaceLinkingBack = false;
    UBYTE mCardTypes[3] = {0xFF, 0xFF, 0xFF};
    std::vector<std::string> mMeteringLinks;
    bool mConfigurationFromDiscovery = false;
    bool mFacadeReachesManager = false;
};

// Runs on the poll timer while the program is up. Each switch is first set through the environment
// and read back, then returned by the matching link family and read again, so both directions are
// seen.
void Ask(tEnvironment& environment, sSeen& seen)
{
    seen.mHasGanging = environment.HasLocalChannelGanging();
    seen.mPreventBefore = environment.GetPreventLocalGangLinking();
    environment.UnlinkLocalGangs();
    environment.SetPreventLocalGangLinking(true);
    {
        cSyscallPollLocker lock;
        // Read from the registered ganging object and not through the environment's getter, which
        // shows that the setter reached the real object.
        const auto* ganging = Registered<cChannelGangingBase>(tEnvironment::cChannelGangingName);
        seen.mPreventSet = ganging && ganging->GetPreventGangLinking();
    }
    // The family gives the gangs back through the environment.
    cChannelGangingRemoteParameterLink gangs(environment);
    // Has to lift the prevention set above; the next line reads false only if it did.
    gangs.ReLinkLocalChannelGangs();
    seen.mPreventAfterRelink = environment.GetPreventLocalGangLinking();

    environment.SetEngineIPCtlrLocalDeviceLinking(false);
    environment.SetSurfaceIPCtlrLocalDeviceLinking(false);
    // The result says whether the holder answered with one setting, the output what that setting
    // was. They are kept apart because a preset value alone would say nothing about the holder.
    seen.mEngineHolderFound = LocalDeviceLinking(tEnvironment::cEngineIPCtlrHolderName, &seen.mEngineLinkingOff);
    seen.mSurfaceHolderFound = LocalDeviceLinking(tEnvironment::cSurfaceIPCtlrHolderName, &seen.mSurfaceLinkingOff);
    cIPCtlrManagerRemoteParameterLink controllers(environment);
    controllers.AllowLocalIPCtrlLinks();
    // The result can be dropped here: if the managers are missing or disagree, the flag stays
    // false and the test's EXPECT_TRUE fails.
    LocalDeviceLinking(tEnvironment::cEngineIPCtlrHolderName, &seen.mEngineLinkingBack);
    LocalDeviceLinking(tEnvironment::cSurfaceIPCtlrHolderName, &seen.mSurfaceLinkingBack);

    {
        cSyscallPollLocker lock;
        cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
        // Identities are handed in directly, as if cards had reported them, for 1 and 4 only.
        // Number 9 gets none, so asking for it below exercises the "no option card" answer.
        cards->OptionCardIDReceived(1, OptionCardProtocol::cIdGigaVOQ);
        cards->OptionCardIDReceived(4, OptionCardProtocol::cIdFibreVOQ);
    }
    seen.mCardTypes[0] = environment.GetTouchScreenOptionCardType(1);
    seen.mCardTypes[1] = environment.GetTouchScreenOptionCardType(4);
    seen.mCardTypes[2] = environment.GetTouchScreenOptionCardType(9);

    {
        // Under the dispatch lock, so that no link the pump queues for other
        // objects meanwhile is recorded with them.
        cSyscallPollLocker lock;
        // Declared after the lock and so destroyed before it, while the lock is still held. The
        // commands are copied out as text because the recorder ends with this block.
        cLinkCommandRecorder recorder;
        environment.CreateMeteringRepeaterAssignments("Metering Sources", false, true);
        for (const sParameterLinkingCommand& command : recorder.Commands())
            seen.mMeteringLinks.push_back(cLinkCommandRecorder::Line(command) + (command.mDatagram ? " datagram" : ""));
    }

    const sMixerConfigurationSettings reported = environment.GetReportedMixerConfiguration();
    cSyscallPollLocker lock;
    const cDedodUriDiscoveryObject* discovery = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    // Equality is written through operator!=. The mix count must also be above zero, so two empty
    // configurations do not pass as a match.
    seen.mConfigurationFromDiscovery =
        discovery && !(reported != discovery->GetMixerConfiguration()) && reported.GetNumberOfMixes() > 0;
}
} // namespace ApplicationLinkEnvironmentTest

class ApplicationRemoteParameterLinkEnvironment : public cProgramFixture
{
};

TEST_F(ApplicationRemoteParameterLinkEnvironment, AnswersFromTheRunningProgramsObjects_AndNothingOnceItHasGone)
{
    using namespace ApplicationLinkEnvironmentTest;
    cWholeEngineWithRepeaterParts parts;
    // Get() hands out this very object from here on, so it is installed before RunProgram and has
    // to outlive the run.
    cApplicationPartFactory::Install(&parts);
    tEnvironment& environment = tEnvironment::Instance();

    sSeen seen;
    const cTimeBound bound(cWholeEngineRunLimitMs);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* application = cApplication::Instance();
        // Ends a run that never becomes ready. mReady then stays false and the test fails at its
        // ASSERT_TRUE instead of hanging.
        if (bound.Passed())
        {
            poll.stop();
            QCoreApplication::quit();
            return;
        }
        const cUIManagerHolder* holder = cUIManagerHolder::Instance();
        // The null tests come first in each chain, since the application and the holder may not
        // exist yet on early ticks. Any unmet condition just waits for the next tick, 10 ms later.
        if (!application || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt() || !application->GetMeteringRepeater() || !holder ||
            !holder->GetUIOptionCardManager())
            return;
        {
            // The links the connection queued are worked through first.
            cSyscallPollLocker lock;
            if (gSystemBuilder->IsBusy())
                return;
        }
        // Stopped before the questions are asked, so that they are asked once even if events are
        // processed meanwhile.
        poll.stop();
        seen.mReady = true;
        Ask(environment, seen);
        {
            // Must exist before the signal is emitted in order to pick up the name, and is gone
            // again before the window closes.
            cRemoteConnectionManagerInterface facade;
            cRemoteConnectionManager* manager = application->GetRemoteConnectionManager();
            Q_EMIT manager->UnitNameChanged(QStringLiteral("Rack"));
            seen.mFacadeReachesManager = facade.currentUnitName() == QStringLiteral("Rack");
        }
        // Closing the window is how a successful run ends, letting RunProgram return.
        application->GetMainWindow()->close();
    });
    poll.start(10);
    const int result = RunProgram(*qApp);

    EXPECT_EQ(result, 0);
    // Everything below reads values that only Ask fills in, so there is no point going on without
    // it.
    ASSERT_TRUE(seen.mReady);
    EXPECT_TRUE(seen.mHasGanging);
    EXPECT_FALSE(seen.mPreventBefore);
    EXPECT_TRUE(seen.mPreventSet);
    EXPECT_FALSE(seen.mPreventAfterRelink);

    ASSERT_TRUE(seen.mEngineHolderFound);
    ASSERT_TRUE(seen.mSurfaceHolderFound);
    EXPECT_FALSE(seen.mEngineLinkingOff);
    EXPECT_FALSE(seen.mSurfaceLinkingOff);
    EXPECT_TRUE(seen.mEngineLinkingBack);
    EXPECT_TRUE(seen.mSurfaceLinkingBack);

    EXPECT_EQ(seen.mCardTypes[0], OptionCardProtocol::eGigaVOQ);
    EXPECT_EQ(seen.mCardTypes[1], OptionCardProtocol::eFibreVOQ);
    EXPECT_EQ(seen.mCardTypes[2], OptionCardProtocol::eNoOptionCard);

    // Six pages into the application's repeater, datagrams, one way.
    ASSERT_EQ(seen.mMeteringLinks.size(), 6u);
    for (const std::string& line : seen.mMeteringLinks)
    {
        // rfind from position 0 can match only at the start, making this a prefix test.
        EXPECT_EQ(line.rfind("Metering Sources 0x100", 0), 0u) << line;
        EXPECT_NE(line.find("-> Metering Repeater "), std::string::npos) << line;
        EXPECT_NE(line.find("remove 0"), std::string::npos) << line;
        EXPECT_NE(line.find(" datagram"), std::string::npos) << line;
    }
    EXPECT_TRUE(seen.mConfigurationFromDiscovery);
    EXPECT_TRUE(seen.mFacadeReachesManager);

    // The application has gone: nothing to answer from, nothing touched.
    ASSERT_EQ(cApplication::Instance(), nullptr);
    // Capturing starts after the run, so the messages checked below come from these calls alone.
    cTraceCapture trace;
    EXPECT_FALSE(environment.HasLocalChannelGanging());
    EXPECT_FALSE(environment.GetPreventLocalGangLinking());
    environment.SetPreventLocalGangLinking(true);
    environment.LinkLocalGangs();
    environment.SetEngineIPCtlrLocalDeviceLinking(true);
    environment.CreateMeteringRepeaterAssignments("Metering Sources", false, true);
    EXPECT_EQ(environment.GetTouchScreenOptionCardType(1), OptionCardProtocol::eNoOptionCard);
    EXPECT_TRUE(trace.Contains("No local channel ganging"));
    EXPECT_TRUE(trace.Contains("No DedodUri IP Ctlr Manager Holder"));
    EXPECT_TRUE(trace.Contains("No application metering repeater"));
}
