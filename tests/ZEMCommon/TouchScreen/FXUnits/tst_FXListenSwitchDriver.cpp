// The FX band listen switches against the engine's real "Monitor Manager"
// and the surface's real "Bank Switcher Manager": a switch lights while the
// surface's PAFL bus listens to its point of its unit, a press selects it on
// the next tick, and every panel's switches act as one group.

#include "Surface/Core/BankManagerTestSupport.h"
#include "TestSupport/cTraceCapture.h"

#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace FXListenSwitchTest
{
// A switch as the driver sees it; the test's presses set its state byte.
class cRecordingSwitch final : public cSwitchControl
{
public:
    void SetState(UBYTE state) override
    {
        mCurrentState.store(state);
        ++mSets;
    }
    void SetName(const char* name) override { mName = name; }
    void Press() { mCurrentState.store(mCurrentState.load() == 0 ? 1 : 0); }
    bool Lit() const { return mCurrentState.load() != 0; }

    std::string mName;
    int mSets = 0;
};
} // namespace FXListenSwitchTest

using namespace FXListenSwitchTest;
namespace BSM = BankSwitcherManagerProtocol;

class FXListenSwitchDriver : public cBankManagerFixture
{
protected:
    void SetUp() override
    {
        cBankManagerFixture::SetUp();
        MakeStripBoards(3);
        const cBankSwitcherManager::sBankLayout banks[3] = {{"Channel Left Bank Switcher", 4, 0},
                                                            {"Channel Middle Bank Switcher", 4, 4},
                                                            {"Channel Right Bank Switcher", 4, 8}};
        MakeManager(banks, 0x4000);
        mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
        mMonitor = std::make_unique<cMonitorManager>(nullptr, nullptr, nullptr, nullptr, nullptr);
        Pump();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mDrivers.clear();
        }
        mSwitches.clear();
        mMonitor.reset();
        Pump();
        DropManager();
        cBankManagerFixture::TearDown();
    }
    // A switch of a panel and its driver, made as a control unit makes them.
    cRecordingSwitch& Make(const char* panel, int unit, eMonitorSourcePoint point)
    {
        mSwitches.push_back(std::make_unique<cRecordingSwitch>());
        char name[96];
        std::snprintf(name, sizeof name, cFXListenSwitchWidgetDriver::cNamePattern, panel, unit + 1, int(point));
        {
            cSyscallPollLocker lock;
            mDrivers.push_back(std::make_unique<cFXListenSwitchWidgetDriver>(
                name, mSwitches.back().get(), point, UBYTE(unit), cFXGUIFontManager::ProcessStyles()));
        }
        Pump();
        Tick();
        return *mSwitches.back();
    }
    void PAFLBus(UBYTE bus) { Send(*mManager, BSM::Method(BSM::P_PAFL_BUS), {bus}); }
    // The engine's listen source of a bus, as another panel or the surface sets it.
    void Listen(UBYTE bus, std::vector<UBYTE> source)
    {
        Post(mMonitor->GetHandle(), UWORD(PARAMETER_BASE + bus), source.data(), int(source.size()));
        Pump();
    }

    std::unique_ptr<cMonitorManager> mMonitor;
    std::vector<std::unique_ptr<cRecordingSwitch>> mSwitches;
    std::vector<std::unique_ptr<cFXListenSwitchWidgetDriver>> mDrivers;
};

TEST_F(FXListenSwitchDriver, LightsOnlyForItsPointOfItsUnitOnTheSurfacesBus)
{
    cRecordingSwitch& band3 = Make("FXForm Dynamic EQ4", 2, MONITOR_FX_POINT_3);
    cRecordingSwitch& band3OfUnit2 = Make("FXForm Dynamic EQ4", 1, MONITOR_FX_POINT_3);
    cRecordingSwitch& band4 = Make("FXForm Dynamic EQ4", 2, MONITOR_FX_POINT_4);
    EXPECT_EQ("FXForm Dynamic EQ4 3 Listen Switch 14", band3.mName);
    EXPECT_FALSE(band3.Lit());
    EXPECT_EQ(0, mDrivers[0]->GetPAFLNumber());

    // Point 14 of unit index 2 on bus 0: only that switch.
    Listen(0, {14, 2});
    EXPECT_TRUE(band3.Lit());
    EXPECT_FALSE(band3OfUnit2.Lit());
    EXPECT_FALSE(band4.Lit());

    // The surface on PAFL 1: bus 0's source no longer lights it; bus 1's does.
    PAFLBus(1);
    EXPECT_EQ(1, mDrivers[0]->GetPAFLNumber());
    EXPECT_FALSE(band3.Lit());
    Listen(0, {15, 2});
    EXPECT_FALSE(band4.Lit());
    Listen(1, {15, 2});
    EXPECT_TRUE(band4.Lit());
    // A channel source never lights an FX switch.
    Listen(1, {1, 0, 14, 2});
    EXPECT_FALSE(band4.Lit());

    // The current PAFL number again changes nothing.
    const int sets = band4.mSets;
    PAFLBus(1);
    EXPECT_EQ(sets, band4.mSets);
}

TEST_F(FXListenSwitchDriver, APressSelectsTheSourceOnTheNextTick_AndEveryPanelFollows)
{
    cRecordingSwitch& mine = Make("FXForm De Esser", 4, MONITOR_FX_POINT_4);
    cRecordingSwitch& otherPanel = Make("FXInsert De Esser", 4, MONITOR_FX_POINT_4);
    cRecordingSwitch& lit = Make("FXForm Multi Band Comp Four", 0, MONITOR_FX_POINT_1);
    Listen(0, {12, 0});
    ASSERT_TRUE(lit.Lit());

    mine.Press();
    EXPECT_FALSE(otherPanel.Lit());
    Tick();
    Pump();
    // The monitor manager took (15, 4) and told the others.
    EXPECT_TRUE(otherPanel.Lit());
    EXPECT_FALSE(lit.Lit());
    EXPECT_TRUE(mine.Lit());

    // Pressed again: listen to nothing.
    mine.Press();
    Tick();
    Pump();
    EXPECT_FALSE(otherPanel.Lit());
    EXPECT_FALSE(mine.Lit());
}

TEST_F(FXListenSwitchDriver, WithoutAKnownBusItStaysDarkAndSendsNothing_AShortSourceIsRefused)
{
    cRecordingSwitch& mine = Make("FXForm Dynamic EQ4", 0, MONITOR_FX_POINT_2);
    cRecordingSwitch& watcher = Make("FXInsert Dynamic EQ4", 0, MONITOR_FX_POINT_2);
    Listen(0, {13, 0});
    ASSERT_TRUE(mine.Lit());
    // A PAFL number beyond the two buses.
    Post(mDrivers[0]->GetHandle(), cFXListenSwitchWidgetDriver::cPAFLNumberMethod, std::vector<UBYTE>{2}.data(), 1);
    Pump();
    EXPECT_FALSE(mine.Lit());
    mine.Press();
    Tick();
    Pump();
    // Pending, not sent.
    EXPECT_TRUE(watcher.Lit());
    EXPECT_TRUE(mine.Lit());

    // An FX point without its unit byte.
    cTraceCapture trace;
    Post(mDrivers[1]->GetHandle(), cFXListenSwitchWidgetDriver::cListenSourceMethod, std::vector<UBYTE>{13}.data(), 1);
    Pump();
    EXPECT_TRUE(trace.Contains("Listen source"));
    EXPECT_TRUE(watcher.Lit());
}
