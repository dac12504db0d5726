// The screen-select keys: the links the key manager asks for, the sections
// the surface's own key and LED objects choose and light, the channel
// selection cleared by Processing, the long press of Setup Surface, and the
// values the manager answers when asked.

#include "TouchScreen/Core/Keys/cTFTSwitchRotaryManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Panel/cOfflineSwitchLEDBoard.h"
#include "Surface/Core/Panel/cSurfaceLEDDriver.h"
#include "Surface/Core/Panel/cSwitchDriver.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "PanelNames.h"
#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "cScreenSelectPanelFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace TFTSwitchRotaryManagerTest
{
using M = cTFTSwitchRotaryManager;
// Setup Surface held for 50 ticks opens the dimmer page.
constexpr int cHoldTicks = 50;

// The window as the key manager sees it: the sections it is told of and
// the sub-screens it is asked to open.
class cKeyWindow : public iTFTSwitchWindow
{
public:
    void SetScreenState(eScreenState state) override { mScreenStates.push_back(state); }
    std::vector<eScreenState> mScreenStates;
    // Filled by the signal connection in Make, not by an override: the manager reports a section
    // by signal and a sub-screen by calling the window, so the two lists are checked apart.
    std::vector<eTFTSwitchStates> mSections;
};

class TFTSwitchRotaryManager : public cScreenSelectPanelFixture
{
protected:
    void SetUp() override { cScreenSelectPanelFixture::SetUp(); }
    void TearDown() override
    {
        // The manager goes first, while the panel is still up, because its going sends a last
        // message to darken the LED of the section it holds.
        mManager.reset();
        TearDownPanel();
    }
    // The manager with its links made.
    void Make(eAppType appType)
    {
        mManager = std::make_unique<M>(&mWindow, appType, "");
        // The manager is also the context object, so the connection ends with it. It is made after
        // the constructor has run, so a section signalled during construction would not be
        // recorded.
        QObject::connect(mManager.get(), &M::TFTSwitchStateChanged, mManager.get(),
                         [this](eTFTSwitchStates state) { mWindow.mSections.push_back(state); });
        // The links are made over several ticks, so the wait itself ticks while the system builder
        // is busy. A key pressed before they exist would reach nobody. The assertion returns from
        // Make alone; the calling test goes on after a failure.
        ASSERT_TRUE(WaitUntil([]() {
            Tick();
            return !gSystemBuilder->IsBusy();
        }));
    }
    std::vector<std::vector<UBYTE>> Deselections() const
    {
        std::vector<std::vector<UBYTE>> payloads;
        // Whole payloads are copied, so a test comparing the result checks the number of messages,
        // their lengths and their bytes in one go.
        for (const cKVNetMessage& message : mBankSwitcher->ReceivedWith(
                 BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SELECTED_CHANNEL)))
            payloads.emplace_back(message.Data(), message.Data() + message.mLength);
        return payloads;
    }

    // Declared before the manager, which holds a pointer to it: members are destroyed in reverse
    // order, so the window outlives the manager even if TearDown has not reset it.
    cKeyWindow mWindow;
    std::unique_ptr<M> mManager;
};

TEST(ScreenSelectKeys, TheKeysAndLEDsTheTouchScreenNamesAreThePanelsOwn)
{
    using PanelNames::HasKey;
    using PanelNames::HasLED;
    for (int key = 0; key < ScreenSelectKeysProtocol::cNumberOfKeys; ++key)
    {
        // The name is streamed so that a failure tells which entry of the table the panel does not
        // have.
        EXPECT_TRUE(HasKey(ScreenSelectKeysProtocol::cSwitchNames[key])) << ScreenSelectKeysProtocol::cSwitchNames[key];
        EXPECT_TRUE(HasLED(ScreenSelectKeysProtocol::cLEDNames[key])) << ScreenSelectKeysProtocol::cLEDNames[key];
    }
}

TEST_F(TFTSwitchRotaryManager, LinksEveryKeyInAndEveryLEDOutWithSync_TheProcessingKeyOnlyWhereThereIsProcessing)
{
    cLinkCommandRecorder links;
    {
        // The manager lives just for this block and has no window. The recorder was set up before
        // it, so it holds the requests made during that short life, and no builder has to run.
        M unified(nullptr, APP_TYPE_VANTOR, "Desk-2/");
    }
    const std::vector<std::string> lines = links.Lines();
    ASSERT_EQ(lines.size(), 21u);
    // Key n goes to method 0x1001 + n, so Routing, number 9, goes to 0x100A. LED n comes from
    // parameter 0x100B + n, so FX, number 2, comes from 0x100D and stands at index 10 + 2. The
    // LEDs ask for sync, the keys do not.
    EXPECT_EQ(lines[0], "Desk-2/Control Surface Processing Switch 0x1000 -> TFT Switch Rotary Manager Name 0x1001 "
                        "sync 0 remove 0 bidirectional 0");
    EXPECT_EQ(lines[9], "Desk-2/Control Surface Routing Switch 0x1000 -> TFT Switch Rotary Manager Name 0x100A "
                        "sync 0 remove 0 bidirectional 0");
    EXPECT_EQ(lines[12], "TFT Switch Rotary Manager Name 0x100D -> Desk-2/Control Surface FX LED 0x1000 sync 1 "
                         "remove 0 bidirectional 0");
    EXPECT_EQ(lines[20], "TFT Switch Rotary Manager Name 0x1015 -> Desk-2/Bank Switcher Manager 0x1005 sync 0 "
                         "remove 0 bidirectional 0");

    links.Clear();
    {
        M settings(nullptr, APP_TYPE_SETTINGS, "");
    }
    // One link fewer than above, and Meters now comes first. It still goes to 0x1002: leaving the
    // Processing key out must not renumber the methods of the other keys.
    ASSERT_EQ(links.Lines().size(), 20u);
    EXPECT_EQ(links.Lines()[0], "Control Surface Meters Switch 0x1000 -> TFT Switch Rotary Manager Name 0x1002 "
                                "sync 0 remove 0 bidirectional 0");

    // A prefix too long for a host name makes no name: traced, nothing linked.
    links.Clear();
    // The capture has to stand before the manager is built, because the refusal is traced by the
    // constructor.
    cTraceCapture traces;
    M refused(nullptr, APP_TYPE_VANTOR, "AHostNameFarTooLong/");
    EXPECT_TRUE(links.Lines().empty());
    EXPECT_TRUE(traces.Contains("prefix")) << traces.Printed();
    // The count of the refusal's repeats is told here too, not in a later case's log.
    FlushRepeatedTraces();
}

TEST_F(TFTSwitchRotaryManager, FXLightsItsLEDAndAgainReturnsToProcessing_ProcessingAgainClearsTheSelection)
{
    Make(APP_TYPE_VANTOR);
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_NONE);
    EXPECT_TRUE(LitLEDs().empty());

    Press(TFT_STATE_FX);
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_FX);
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_FX});

    Press(TFT_STATE_FX);
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_PROCESSING);
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_PROCESSING});
    // Arriving at Processing from another section keeps the channel selection. The deselect
    // message belongs to a press of Processing while it is already shown, which comes next.
    EXPECT_TRUE(Deselections().empty());

    Press(TFT_STATE_PROCESSING);
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_PROCESSING);
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_PROCESSING});
    // Exactly one message of three zero bytes, although the section itself did not change.
    EXPECT_EQ(Deselections(), (std::vector<std::vector<UBYTE>>{{0, 0, 0}}));

    Press(TFT_STATE_ROUTING);
    EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_ROUTING});
    // Processing is listed twice on purpose: the first entry is the return from FX, the second the
    // press that cleared the selection. The signal is sent for a repeated section too, so a
    // listener must not take it for a change.
    EXPECT_EQ(mWindow.mSections, (std::vector<eTFTSwitchStates>{TFT_STATE_FX, TFT_STATE_PROCESSING,
                                                                TFT_STATE_PROCESSING, TFT_STATE_ROUTING}));
    // A release changes nothing, and a short press of Setup Surface opens no page.
    Press(TFT_STATE_SETUP_SURFACE);
    Tick();
    Settle();
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_SETUP_SURFACE);
    EXPECT_TRUE(mWindow.mScreenStates.empty());
    EXPECT_FALSE(mManager->IsHoldingSetupSurface());

    // Going, the manager darkens the LED of the section it held.
    mManager.reset();
    Pump();
    EXPECT_TRUE(LitLEDs().empty());
}

TEST_F(TFTSwitchRotaryManager, SetupSurfaceHeldFiftyTicksOpensTheDimmerPage_EvenWhenItsSecondPressLeftTheSection)
{
    Make(APP_TYPE_VANTOR);
    // The second pass starts where the first ended, in Setup Surface with the key released. Its
    // press therefore switches to Processing while the hold is being counted, and the page must
    // still open and bring Setup Surface back.
    for (bool alreadyShown : {false, true})
    {
        SCOPED_TRACE(alreadyShown ? "already in Setup Surface" : "from none");
        // Without this the page opened in the first pass would satisfy the wait of the second at
        // once.
        mWindow.mScreenStates.clear();
        SetKey(TFT_STATE_SETUP_SURFACE, true);
        // The second press of the section's key goes back to processing.
        EXPECT_EQ(mManager->GetTFTState(), alreadyShown ? TFT_STATE_PROCESSING : TFT_STATE_SETUP_SURFACE);
        // This loop makes 49 ticks, one short of the hold, and no page may be open after it. The
        // single Tick further down is the fiftieth and opens it.
        for (int tick = 1; tick < cHoldTicks; ++tick)
            Tick();
        Settle();
        EXPECT_TRUE(mWindow.mScreenStates.empty());
        Tick();
        ASSERT_TRUE(WaitUntil([this]() {
            Pump();
            return !mWindow.mScreenStates.empty();
        }));
        EXPECT_EQ(mWindow.mScreenStates, std::vector<eScreenState>{SCREEN_STATE_SURFACE_DIMMER});
        EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_SETUP_SURFACE);
        EXPECT_EQ(LitLEDs(), std::vector<int>{TFT_STATE_SETUP_SURFACE});
        // The key has to come up here, or the next pass would have no fresh press to start a hold
        // with.
        SetKey(TFT_STATE_SETUP_SURFACE, false);
    }
}

TEST_F(TFTSwitchRotaryManager, AnotherKeyEndsTheHold)
{
    Make(APP_TYPE_VANTOR);
    SetKey(TFT_STATE_SETUP_SURFACE, true);
    EXPECT_TRUE(mManager->IsHoldingSetupSurface());
    // Setup Surface is still down at this point; pressing Meters is what ends the hold, not a
    // release.
    Press(TFT_STATE_METERS);
    EXPECT_FALSE(mManager->IsHoldingSetupSurface());
    // 100 ticks, twice the hold time, so a count that was merely restarted by the other key would
    // also show up as an opened page.
    for (int tick = 0; tick < 2 * cHoldTicks; ++tick)
        Tick();
    Settle();
    EXPECT_TRUE(mWindow.mScreenStates.empty());
    EXPECT_EQ(mManager->GetTFTState(), TFT_STATE_METERS);
}

TEST_F(TFTSwitchRotaryManager, AnswersTheSectionHeldAndEachLEDsStateWhenAsked)
{
    Make(APP_TYPE_VANTOR);
    // Asks as a new subscriber would: the last argument of Subscribe requests the present value.
    // The asker is new on each call, so it holds no earlier answers. Anything but a single
    // one-byte message gives -1, which no byte from 0 to 255 can be mistaken for.
    const auto answer = [](const M& manager, UWORD parameter) {
        cProbeObject asker("Asker", 1);
        Pump();
        Subscribe(manager, asker, PARAMETER_BASE, parameter, true);
        const std::vector<cKVNetMessage> received = asker.ReceivedWith(PARAMETER_BASE);
        return received.size() == 1 && received[0].mLength == 1 ? int(received[0].GetDataBufferUBYTE(0)) : -1;
    };
    EXPECT_EQ(answer(*mManager, M::P_STATE), TFT_STATE_NONE);
    EXPECT_EQ(answer(*mManager, M::P_FIRST_LED + TFT_STATE_PROCESSING), 0);
    Press(TFT_STATE_METERS);
    EXPECT_EQ(answer(*mManager, M::P_STATE), TFT_STATE_METERS);
    // Asks for all the LEDs, not just the lit one, so a second LED left on would be found as well.
    for (int led = 0; led < M::cNumberOfKeys; ++led)
        EXPECT_EQ(answer(*mManager, UWORD(M::P_FIRST_LED + led)), led == TFT_STATE_METERS ? 1 : 0) << led;
}

TEST_F(TFTSwitchRotaryManager, ASettingsScreenHasNoProcessing_ItsKeyAgainShowsNone)
{
    struct sCase
    {
        eAppType mAppType;
        eTFTSwitchStates mAfterSecondPress;
    };
    // The second press of a section's key depends on the application: settings falls back to none,
    // unified goes to Processing, and external stays in Scenes.
    for (const sCase& c : {sCase{APP_TYPE_SETTINGS, TFT_STATE_NONE}, sCase{APP_TYPE_UNIFIED, TFT_STATE_PROCESSING},
                           sCase{APP_TYPE_EXTERNAL, TFT_STATE_SCENES}})
    {
        SCOPED_TRACE(int(c.mAppType));
        Make(c.mAppType);
        // Set directly rather than by key, since the settings screen has no link for the
        // Processing key. It has to refuse the section here too and stay at none.
        mManager->SetTFTState(TFT_STATE_PROCESSING);
        Settle();
        EXPECT_EQ(mManager->GetTFTState(), c.mAppType == APP_TYPE_SETTINGS ? TFT_STATE_NONE : TFT_STATE_PROCESSING);
        Press(TFT_STATE_SCENES);
        Press(TFT_STATE_SCENES);
        EXPECT_EQ(mManager->GetTFTState(), c.mAfterSecondPress);
        std::vector<int> lit;
        if (c.mAfterSecondPress != TFT_STATE_NONE)
            lit.push_back(c.mAfterSecondPress);
        EXPECT_EQ(LitLEDs(), lit);
        // Make builds the new manager before the pointer lets go of the old one. Without this
        // reset two managers of the same name would exist for a moment, both linked to the panel.
        mManager.reset();
        Pump();
    }
}
// Every key and LED of the screen-select table, state by state: the key's
// object to the manager's method, the manager's parameter to the LED's
// object, then the deselect message to the bank switcher manager.
TEST_F(TFTSwitchRotaryManager, EveryKeyAndLEDOfTheTableIsLinkedToItsMethod)
{
    // The position in this table is the state's number, which the two loops add to the base method
    // and parameter, so the order matters.
    const char* const sections[10] = {"Processing",    "Meters",  "FX",           "IO",
                                      "Scenes",        "Ganging", "Setup Tarvex", "Setup Surface",
                                      "Setup Utility", "Routing"};
    std::vector<std::string> expected;
    char line[160];
    for (int state = 0; state < 10; ++state)
    {
        // 4097 is 0x1001, so the keys run from 0x1001 to 0x100A.
        std::snprintf(line, sizeof(line),
                      "Control Surface %s Switch 0x1000 -> TFT Switch Rotary Manager Name 0x%X sync 0 remove 0 "
                      "bidirectional 0",
                      sections[state], 4097 + state);
        expected.push_back(line);
    }
    for (int state = 0; state < 10; ++state)
    {
        // 4107 is 0x100B, so the LEDs run from 0x100B to 0x1014, right after the keys, and the
        // deselect parameter 0x1015 follows them. A separate loop, because the manager asks for
        // all the keys before the first LED.
        std::snprintf(line, sizeof(line),
                      "TFT Switch Rotary Manager Name 0x%X -> Control Surface %s LED 0x1000 sync 1 remove 0 "
                      "bidirectional 0",
                      4107 + state, sections[state]);
        expected.push_back(line);
    }
    expected.push_back(
        "TFT Switch Rotary Manager Name 0x1015 -> Bank Switcher Manager 0x1005 sync 0 remove 0 bidirectional 0");
    cLinkCommandRecorder links;
    {
        M editor(nullptr, APP_TYPE_VANTOR, "");
    }
    // The whole list is compared, so a link that is missing, extra or out of order fails the test.
    EXPECT_EQ(links.Lines(), expected);
}
} // namespace TFTSwitchRotaryManagerTest
