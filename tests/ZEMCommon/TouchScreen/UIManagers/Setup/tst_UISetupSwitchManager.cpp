// The touch screen's setup access: who holds it, what the surface's setup
// switch is told and what the views hear, step by step through its state
// table, and a setup-key press on the surface's real switch manager while a
// touch-screen setup screen holds access.

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace SetupSwitchManagerTest
{
using cSetupSwitches = cUISetupSwitchManager;
namespace SwitchProtocol = SurfaceSwitchManagerProtocol;

// One step of the table: an event and what it must give.
struct sStep
{
    enum eEvent
    {
        REQUEST,
        CANCEL,
        SWITCH,
        EXIT,
    };
    eEvent mEvent;
    int mValue;
    // Expected: the request's answer, the states the views hear, how many
    // offs the switch is sent, ExitSetupState emitted, a mismatch traced,
    // the mode after.
    bool mGranted;
    std::vector<bool> mHeard;
    int mOffsSent;
    bool mExit;
    bool mMismatch;
    int mModeAfter;
};
}

using namespace SetupSwitchManagerTest;

class UISetupSwitchManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mSwitches = std::make_unique<cProbeObject>(SwitchProtocol::cName, SwitchProtocol::cNumberOfParameters);
        mManager = std::make_unique<cSetupSwitches>("");
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        mSwitches.reset();
        cRouterFixture::TearDown();
    }
    void Switch(bool active)
    {
        const UBYTE byte = active ? 1 : 0;
        Post(mManager->GetHandle(), cSetupSwitches::cSetupSwitchMethod, &byte, 1);
        Pump();
    }
    // The offs the surface's setup switch was sent.
    int OffsSent() const
    {
        int offs = 0;
        for (const cKVNetMessage& message : mSwitches->ReceivedWith(SwitchProtocol::Method(SwitchProtocol::P_SETUP)))
            offs += message.mLength == 1 && message.Data()[0] == 0 ? 1 : 0;
        return offs;
    }

    std::unique_ptr<cProbeObject> mSwitches;
    std::unique_ptr<cSetupSwitches> mManager;
};

TEST_F(UISetupSwitchManager, FollowsItsStateTable)
{
    QSignalSpy heard(mManager.get(), &cSetupSwitches::SetupSwitchState);
    QSignalSpy exits(mManager.get(), &cSetupSwitches::ExitSetupState);
    const std::string mismatch = "CancelSetupAccess called for SetupMode: 1, but current mode is 3";
    // clang-format off
    const sStep steps[] = {
        // No holder: the switch's reports reach the views.
        {sStep::SWITCH, 1, false, {true}, 0, false, false, 0},
        {sStep::SWITCH, 0, false, {false}, 0, false, false, 0},
        {sStep::EXIT, 0, false, {}, 0, false, false, 0},
        {sStep::CANCEL, 4, false, {}, 0, false, true, 0},
        // The south setup form takes access: the switch is sent off.
        {sStep::REQUEST, 3, true, {false}, 1, false, false, 3},
        // A second screen is refused until the first gives access back.
        {sStep::REQUEST, 1, false, {}, 0, false, false, 3},
        {sStep::CANCEL, 1, false, {}, 0, false, true, 3},
        // A setup-key press while held is answered off, the views hear nothing.
        {sStep::SWITCH, 1, false, {}, 1, false, false, 3},
        {sStep::SWITCH, 0, false, {}, 1, false, false, 3},
        // Every exit asks the holder to leave; the mode stays until it cancels.
        {sStep::EXIT, 0, false, {}, 0, true, false, 3},
        {sStep::EXIT, 0, false, {}, 0, true, false, 3},
        {sStep::CANCEL, 3, false, {}, 0, false, false, 0},
        {sStep::REQUEST, 1, true, {false}, 1, false, false, 1},
        {sStep::CANCEL, 1, false, {}, 0, false, false, 0},
        // Mode 0 is granted and leaves no holder.
        {sStep::REQUEST, 0, true, {false}, 1, false, false, 0},
        {sStep::REQUEST, 4, true, {false}, 1, false, false, 4},
    };
    // clang-format on
    int row = 0;
    for (const sStep& step : steps)
    {
        heard.clear();
        exits.clear();
        mSwitches->ClearReceived();
        cTraceCapture traces;
        bool granted = false;
        switch (step.mEvent)
        {
        case sStep::REQUEST:
            granted = mManager->RequestSetupAccess(cSetupSwitches::eSetupMode(step.mValue));
            break;
        case sStep::CANCEL:
            mManager->CancelSetupAccess(cSetupSwitches::eSetupMode(step.mValue));
            break;
        case sStep::SWITCH:
            Switch(step.mValue != 0);
            break;
        case sStep::EXIT:
            mManager->ExitAnySetupState();
            break;
        }
        Pump();
        std::vector<bool> values;
        for (const QList<QVariant>& call : heard)
            values.push_back(call.at(0).toBool());
        EXPECT_EQ(granted, step.mGranted) << "row " << row;
        EXPECT_EQ(values, step.mHeard) << "row " << row;
        EXPECT_EQ(OffsSent(), step.mOffsSent) << "row " << row;
        EXPECT_EQ(exits.count(), step.mExit ? 1 : 0) << "row " << row;
        EXPECT_EQ(traces.Contains("CancelSetupAccess called for SetupMode"), step.mMismatch) << "row " << row;
        if (step.mMismatch && step.mModeAfter == 3)
            EXPECT_TRUE(traces.Contains(mismatch)) << "row " << row;
        EXPECT_EQ(int(mManager->GetSetupMode()), step.mModeAfter) << "row " << row;
        ++row;
    }
}

// The surface's own switch manager: a setup-key press while the touch
// screen holds access leaves the surface's setup switch released.
using UISetupSwitchManagerOnTheSurface = cRouterFixture;

TEST_F(UISetupSwitchManagerOnTheSurface, ASetupKeyPressWhileHeldIsTurnedBackOff)
{
    cSurfaceSwitchManager surface;
    cSetupSwitches manager("");
    Pump();
    QSignalSpy heard(&manager, &cSetupSwitches::SetupSwitchState);
    const UBYTE pressed = 1;
    Post(surface.GetHandle(), SwitchProtocol::Method(SwitchProtocol::P_SETUP), &pressed, 1);
    Pump();
    ASSERT_TRUE(surface.IsPressed(eSetupSwitch));
    ASSERT_EQ(heard.count(), 1);
    EXPECT_TRUE(heard.at(0).at(0).toBool());

    ASSERT_TRUE(manager.RequestSetupAccess(cSetupSwitches::SOUTH_SETUP_MODE));
    Pump();
    EXPECT_FALSE(surface.IsPressed(eSetupSwitch));
    heard.clear();
    Post(surface.GetHandle(), SwitchProtocol::Method(SwitchProtocol::P_SETUP), &pressed, 1);
    Pump();
    EXPECT_FALSE(surface.IsPressed(eSetupSwitch));
    EXPECT_EQ(heard.count(), 0);
}
