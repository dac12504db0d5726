#include "Common/Qt/cFileLocations.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cTouchscreenStateMachine.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

// The application object on its own, without the system it builds: the state
// machines are driven through the interfaces the discovery objects and the
// network connection call.
class ApplicationStateMachines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        SetApplicationNames();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.filePath("settings"));
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        cApplication::CreateInstance();
        mApplication = cApplication::Instance();
        ASSERT_NE(mApplication, nullptr);
    }
    void TearDown() override
    {
        cApplication::DeleteInstance();
        cFileLocations::ResetRootFolders();
    }
    // Delivers the queued state requests.
    static void Deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void ExpectStates(int surface, int touchscreen) const
    {
        EXPECT_EQ(mApplication->GetSurfaceApplicationState(), surface);
        EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), touchscreen);
    }

    QTemporaryDir mRoot;
    cApplication* mApplication = nullptr;
};

TEST_F(ApplicationStateMachines, OfflineEnquiries_ReachConnectedInEitherOrder_AndStayThere)
{
    mApplication->SurfaceInitialEnquiryComplete();
    Deliver();
    ExpectStates(SAS_INITIALISING, TSAS_SURFACE_CONNECTED);
    mApplication->DedodUriInitialEnquiryComplete();
    Deliver();
    ExpectStates(SAS_CONNECTED_OK, TSAS_CONNECTED_OK);
    EXPECT_TRUE(mApplication->IsUserInterfaceBuilt());

    // A late surface enquiry or a surface report asks for 2 or 3: refused in 4.
    mApplication->SurfaceInitialEnquiryComplete();
    mApplication->SurfacesConnectionState(SAS_CONNECTED_OK, SCFST_NO_DETAIL);
    Deliver();
    ExpectStates(SAS_CONNECTED_OK, TSAS_CONNECTED_OK);
    EXPECT_TRUE(mApplication->IsUserInterfaceBuilt());
}

TEST_F(ApplicationStateMachines, RequestsOutOfRange_AreTracedAndChangeNothing)
{
    cTraceCapture capture;
    mApplication->SurfacesConnectionState(SAS_CONNECTION_FAILED, static_cast<eSurfaceConnectionFailedSubTypes>(7));
    mApplication->SurfacesConnectionState(static_cast<eSurfaceApplicationState>(9), SCFST_NO_DETAIL);
    mApplication->SurfaceApplicationStateSlot(static_cast<eSurfaceApplicationState>(8), SCFST_NO_DETAIL);
    mApplication->TouchscreenApplicationStateSlot(static_cast<eTouchScreenApplicationState>(8), TSCFST_INVALID_STATE);
    Deliver();
    ExpectStates(SAS_INITIALISING, TSAS_INITIALISING);
    EXPECT_TRUE(capture.Contains("Unhandled ConnectionFailedSubType: 7"));
    EXPECT_EQ(capture.CountPrinted("Unhandled ApplicationState: "), 3);
}

TEST_F(ApplicationStateMachines, EngineTimeout_ShowsTheFailureWithItsTrace)
{
    cTraceCapture capture;
    mApplication->DedodUriConnectionTimeout();
    Deliver();
    // The surface may not go from 0 to 4; the touch screen shows the failure.
    ExpectStates(SAS_INITIALISING, TSAS_CONNECTION_FAILED);
    EXPECT_EQ(mApplication->GetConnectionFailedSubType(), TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED);
    EXPECT_TRUE(capture.Contains("DedodUriConnectionTimeout"));
    EXPECT_TRUE(capture.Contains("ConnectionFailed - TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED"));
    EXPECT_FALSE(mApplication->IsUserInterfaceBuilt());
}

// Without units their discovery objects are absent, so every argument a
// failure's trace carries reads 0.
TEST_F(ApplicationStateMachines, ConnectionFailed_TracesEachSubTypeByNameWithItsArguments)
{
    const struct
    {
        int mSubType;
        const char* mLine;
    } cases[] = {
        {0, "ConnectionFailed - TSCFST_INVALID_STATE"},
        {1, "ConnectionFailed - TSCFST_SURFACE_CONNECTION_TIMEOUT"},
        {2, "ConnectionFailed - TSCFST_SURFACE_HARDWARE_FAILURE: 0"},
        {3, "ConnectionFailed - TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH: 0.0 "},
        {4, "ConnectionFailed - TSCFST_SURFACE_UNIT_TYPE_INVALID: 0"},
        {5, "ConnectionFailed - TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED"},
        {6, "ConnectionFailed - TSCFST_DEDODURI_HARDWARE_FAILURE: 0"},
        {7, "ConnectionFailed - TSCFST_DEDODURI_FIRMWARE_VERSION_MISMATCH: 0.0 "},
        {8, "ConnectionFailed - TSCFST_DEDODURI_UNIT_TYPE_INVALID: 0"},
        {9, "ConnectionFailed - TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED"},
        {10, "ConnectionFailed - TSCFST_SURFACE_REPORTS_DEDODURI_HARDWARE_FAILURE"},
        {11, "ConnectionFailed - TSCFST_SURFACE_REPORTS_DEDODURI_FIRMWARE_VERSION_MISMATCH"},
        {12, "ConnectionFailed - TSCFST_SURFACE_REPORTS_DEDODURI_UNIT_TYPE_INVALID"},
        {13, "Unhandled ConnectionFailedSubType: 13"},
        {-1, "Unhandled ConnectionFailedSubType: -1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mSubType);
        cTraceCapture capture;
        mApplication->ConnectionFailed(static_cast<eTouchScreenConnectionFailedSubTypes>(c.mSubType));
        const std::vector<std::string> errors = capture.LoggedAt(EventLogger::eError);
        ASSERT_EQ(errors.size(), 1u);
        // The logger is told the error and where it was raised, after a tab.
        EXPECT_EQ(errors[0].substr(0, errors[0].find('\t')), std::string("ERROR: ") + c.mLine);
        EXPECT_EQ(mApplication->GetConnectionFailedSubType(), c.mSubType);
    }
}

TEST_F(ApplicationStateMachines, LostCommsAndDisconnects_RecordedOncePerConnection)
{
    mApplication->SurfaceInitialEnquiryComplete();
    // As a real surface and engine would have been enquired.
    mApplication->SetUnitConnectionIds(5, 6);
    Deliver();
    cTraceCapture capture;

    // Reports come from the network's own threads.
    std::thread([this]() {
        mApplication->LostComms(0xFFFF, "nobody");
        mApplication->LostComms(9, "stranger");
    }).join();
    Deliver();
    ExpectStates(SAS_INITIALISING, TSAS_SURFACE_CONNECTED);
    EXPECT_TRUE(capture.Contains("LostComms reported for INVALID_CONNECTION_ID, nobody"));

    std::thread([this]() { mApplication->LostComms(5, "surface-a"); }).join();
    Deliver();
    // The surface state may not leave 0 for 6; the touch screen shows lost comms.
    ExpectStates(SAS_INITIALISING, TSAS_LOST_COMMS);
    std::thread([this]() { mApplication->LostComms(5, "surface-b"); }).join();
    EXPECT_TRUE(capture.Contains("LostComms allready reported for mSurfaceConnectionId: 5, surface-a, surface-b"));

    // A disconnect of the same connection is recorded separately, once.
    std::thread([this]() {
        mApplication->ConnectionDisconnected(5, "surface-a", true, QAbstractSocket::RemoteHostClosedError);
    }).join();
    EXPECT_FALSE(capture.Contains("ConnectionDisconnected allready"));
    mApplication->ConnectionDisconnected(5, "surface-a", false, QAbstractSocket::UnknownSocketError);
    EXPECT_TRUE(capture.Contains("ConnectionDisconnected allready reported for mSurfaceConnectionId: 5, surface-a"));

    std::thread([this]() { mApplication->LostComms(6, "engine"); }).join();
    Deliver();
    bool surfaceReports = true;
    bool surface = false;
    bool engine = false;
    mApplication->GetLostCommsFlags(&surfaceReports, &surface, &engine);
    EXPECT_FALSE(surfaceReports);
    EXPECT_TRUE(surface);
    EXPECT_TRUE(engine);

    mApplication->SurfacesConnectionState(SAS_LOST_COMMS, SCFST_NO_DETAIL);
    mApplication->GetLostCommsFlags(&surfaceReports, &surface, &engine);
    EXPECT_TRUE(surfaceReports);
}

TEST_F(ApplicationStateMachines, SafeShutdown_IsFinalAndDeletesTheApplicationOutsideItsSlot)
{
    mApplication->ShutDownRequested(false);
    EXPECT_FALSE(mApplication->GetShutdownQuits());
    // Both machines take 7 in their own slots; the object outlives them.
    mApplication->SurfaceApplicationStateSlot(SAS_SAFE_SHUTDOWN, SCFST_NO_DETAIL);
    mApplication->TouchscreenApplicationStateSlot(TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE);
    ASSERT_EQ(cApplication::Instance(), mApplication);
    ExpectStates(SAS_SAFE_SHUTDOWN, TSAS_SAFE_SHUTDOWN);

    // Nothing leaves 7.
    mApplication->SurfaceApplicationStateSlot(SAS_LOST_COMMS, SCFST_NO_DETAIL);
    mApplication->TouchscreenApplicationStateSlot(TSAS_LOST_COMMS, TSCFST_INVALID_STATE);
    mApplication->TouchscreenApplicationStateSlot(TSAS_CONNECTED_OK, TSCFST_INVALID_STATE);
    ExpectStates(SAS_SAFE_SHUTDOWN, TSAS_SAFE_SHUTDOWN);
    EXPECT_FALSE(mApplication->IsUserInterfaceBuilt());

    cTraceCapture capture;
    Deliver();
    EXPECT_EQ(cApplication::Instance(), nullptr);
    bool logged = false;
    for (const auto& report : capture.Logger().Reports())
        logged = logged || report.second.find("System Shutdown") != std::string::npos;
    EXPECT_TRUE(logged);
    mApplication = nullptr;
}

namespace
{
class cRecordingTouchscreenActions : public iTouchscreenStateActions
{
public:
    void ConnectToTargetSurface() override { mCalls.push_back("ConnectToTargetSurface"); }
    void ShowCancelConnection() override { mCalls.push_back("ShowCancelConnection"); }
    void ConnectToSurfaceEngine() override { mCalls.push_back("ConnectToSurfaceEngine"); }
    void BuildUserInterface() override { mCalls.push_back("BuildUserInterface"); }
    void ShowConnectionFailed(eTouchScreenConnectionFailedSubTypes subType) override
    {
        mCalls.push_back("ShowConnectionFailed " + std::to_string(subType));
    }
    void ShowLostComms() override { mCalls.push_back("ShowLostComms"); }
    void StartSafeShutDown() override { mCalls.push_back("StartSafeShutDown"); }

    std::vector<std::string> mCalls;
};
}

TEST(TouchscreenStateMachine, EachAcceptedStateActsOnce_RefusedRequestsDoNothing)
{
    struct sStep
    {
        eTouchScreenApplicationState mRequested;
        eTouchScreenConnectionFailedSubTypes mSubType;
        eTouchScreenApplicationState mStateAfter;
        const char* mAction; // null: nothing done
    };
    const sStep steps[] = {
        {TSAS_CONNECTING_TO_SURFACE, TSCFST_INVALID_STATE, TSAS_CONNECTING_TO_SURFACE, "ConnectToTargetSurface"},
        {TSAS_CONNECTING_TO_DEDODURI, TSCFST_INVALID_STATE, TSAS_CONNECTING_TO_SURFACE, nullptr},
        {TSAS_SURFACE_CONNECTED, TSCFST_INVALID_STATE, TSAS_SURFACE_CONNECTED, "ShowCancelConnection"},
        {TSAS_CONNECTING_TO_DEDODURI, TSCFST_INVALID_STATE, TSAS_CONNECTING_TO_DEDODURI, "ConnectToSurfaceEngine"},
        {TSAS_CONNECTION_FAILED, TSCFST_DEDODURI_UNIT_TYPE_INVALID, TSAS_CONNECTION_FAILED, "ShowConnectionFailed 8"},
        {TSAS_CONNECTED_OK, TSCFST_INVALID_STATE, TSAS_CONNECTION_FAILED, nullptr},
        {TSAS_LOST_COMMS, TSCFST_INVALID_STATE, TSAS_LOST_COMMS, "ShowLostComms"},
        {TSAS_LOST_COMMS, TSCFST_INVALID_STATE, TSAS_LOST_COMMS, "ShowLostComms"},
        {TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE, TSAS_SAFE_SHUTDOWN, "StartSafeShutDown"},
        {TSAS_LOST_COMMS, TSCFST_INVALID_STATE, TSAS_SAFE_SHUTDOWN, nullptr},
    };
    cRecordingTouchscreenActions actions;
    cTouchscreenStateMachine machine(actions);
    EXPECT_EQ(machine.State(), TSAS_INITIALISING);
    for (const sStep& step : steps)
    {
        actions.mCalls.clear();
        machine.Request(step.mRequested, step.mSubType);
        EXPECT_EQ(machine.State(), step.mStateAfter) << step.mRequested;
        const std::vector<std::string> expected =
            step.mAction ? std::vector<std::string>{step.mAction} : std::vector<std::string>{};
        EXPECT_EQ(actions.mCalls, expected) << step.mRequested;
    }
}

TEST(TouchscreenStateMachine, BuildsTheUserInterfaceStraightFromTheStart)
{
    cRecordingTouchscreenActions actions;
    cTouchscreenStateMachine machine(actions);
    machine.Request(TSAS_CONNECTED_OK, TSCFST_INVALID_STATE);
    EXPECT_EQ(machine.State(), TSAS_CONNECTED_OK);
    EXPECT_EQ(actions.mCalls, std::vector<std::string>({"BuildUserInterface"}));
}
