// The touch screen's small network objects: the links each asks for, the
// show-recall handshake with the engine's own manager, the Libraries key
// held off while disabled, the screen state shared through the window, the
// external screen's settings with their range checks, the processing order,
// and the talkback form put on and taken off the global layer once.

#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/NetObjects/cProcessingOrderingNetObject.h"
#include "TouchScreen/Core/NetObjects/cScreenStateNetObject.h"
#include "TouchScreen/Core/NetObjects/cShowRecallActivationClient.h"
#include "TouchScreen/Core/NetObjects/cUIExternalScreenNetObject.h"
#include "TouchScreen/Core/NetObjects/cUITalkbackNetObject.h"

#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"
#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "Surface/Protocol/TouchScreenCounterpartsProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TouchScreenNetObjectsTest
{
namespace TSC = TouchScreenCounterpartsProtocol;
using tBytes = std::vector<int>;

// Reduces messages to their first bytes in order of arrival, so a test can compare a whole
// exchange with one short list. A message without data gives -1, which no real byte can be.
tBytes FirstBytes(const std::vector<cKVNetMessage>& messages)
{
    tBytes bytes;
    for (const cKVNetMessage& message : messages)
        bytes.push_back(message.mLength ? message.GetDataBufferUBYTE(0) : -1);
    return bytes;
}

class TouchScreenNetObjects : public cRouterFixture
{
protected:
    void TearDown() override
    {
        // The objects of the test body are already gone here. What they still had on its way is
        // delivered before the base class takes the router down.
        Pump();
        cRouterFixture::TearDown();
    }
    static void WaitForLinks()
    {
        // Each poll ticks, because the system builder makes the links as time goes on. Tests call
        // this after creating their objects and before sending. A failure returns from this helper
        // alone, not from the test.
        ASSERT_TRUE(WaitUntil([]() {
            Tick();
            return !gSystemBuilder->IsBusy();
        }));
    }
    static void Settle()
    {
        // A Qt event may post a network message, and a message may queue a Qt event. One pass
        // could leave the second half of such a chain waiting, so the pair is run three times.
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::processEvents();
            Pump();
        }
    }
    // A payload from a counterpart, as its driver sends it.
    static void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload, const cNetObject& from)
    {
        // An empty payload is allowed: the length is then 0 and the method number alone is the
        // message. After the Pump the message has been delivered, but Qt events queued by the
        // receiver still wait for Settle; the screen state test depends on that difference.
        Post(to.GetHandle(), method, payload.data(), int(payload.size()), from.GetHandle());
        Pump();
    }
};

TEST_F(TouchScreenNetObjects, EachObjectLinksItsCounterpartBehindThePrefix)
{
    cLinkCommandRecorder links;
    {
        cScreenStateNetObject screenState(nullptr, "desk/");
        // This client takes its prefix in CreateAssignments and asks for nothing in its
        // constructor. The other linking objects here ask while they are being built.
        cShowRecallActivationClient showRecall;
        showRecall.CreateAssignments("rack/");
        cLibraryFormIntermediate library("desk/");
        cUIExternalScreenNetObject external(cUIExternalScreenNetObject::cDefaultObjectName, "desk/");
        cUITalkbackNetObject talkback(nullptr, cUITalkbackNetObject::cDefaultObjectName, nullptr, "desk/");
        // Has no line in the expected list: it makes no links of its own, and others subscribe to
        // it.
        cProcessingOrderingNetObject order;
        EXPECT_STREQ(order.GetName(), "Processing Ordering NetObject");
    }
    // The lines follow the order of creation above, and the show recall client has two. Two links
    // ask for sync: its pending link and the screen settings. The talkback link is the one that is
    // not bidirectional.
    const std::vector<std::string> expected = {
        "desk/Surface Screen State Echo 0x1000 -> Screen State NetObject 0x1000 sync 0 remove 0 bidirectional 1",
        "rack/Show Recall Activation Manager 0x1004 -> TouchScreen Show Recall Active Client 0x1001 sync 0 remove 0 "
        "bidirectional 1",
        "rack/Show Recall Activation Manager 0x1002 -> TouchScreen Show Recall Active Client 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "desk/Control Surface Libraries Switch 0x1000 -> Library Form Intermediate 0x1000 sync 0 remove 0 "
        "bidirectional 1",
        "desk/External Screen Settings 0x1000 -> TouchScreen Screen Settings 0x1000 sync 1 remove 0 bidirectional 1",
        "desk/Control Surface Talk Assign-Level Switch 0x1000 -> TalkbackAssignNetObject 0x1000 sync 0 remove 0 "
        "bidirectional 0",
    };
    EXPECT_EQ(links.Lines(), expected);
}

TEST_F(TouchScreenNetObjects, TheShowRecallHandshakeWithTheEnginesManager)
{
    using tManager = cShowRecallActivationManager;
    constexpr UWORD cReplyMethod = PARAMETER_BASE + 1;
    // Declared before the manager, which is given a pointer to it, so that it is destroyed after
    // the manager.
    cSystemBusyStatusManager busy;
    tManager manager(&busy);
    cProbeObject showFiles("Show file manager probe", 4);
    cShowRecallActivationClient client;
    client.CreateAssignments("");
    WaitForLinks();
    // A method number of its own, different from the reply method, lets the test tell the grant
    // from the manager's other messages to the same probe.
    Subscribe(manager, showFiles, PARAMETER_BASE + 2, tManager::P_ACTIVATION_GRANTED);
    QSignalSpy pending(&client, &cShowRecallActivationClient::ShowRecallPending);
    QSignalSpy complete(&client, &cShowRecallActivationClient::ShowRecallComplete);

    // Ready without a recall pending sends nothing.
    client.ShowRecallActivationReady();
    Pump();

    // The request carries the asker's reply method as two bytes, high byte first; 0x1001, for
    // example, would travel as 0x10, 0x01.
    Send(manager, tManager::P_ACTIVATION_REQUEST, {UBYTE(cReplyMethod >> 8), UBYTE(cReplyMethod)}, showFiles);
    Tick();
    EXPECT_EQ(pending.count(), 1);
    EXPECT_TRUE(client.IsPending());
    EXPECT_TRUE(showFiles.ReceivedWith(PARAMETER_BASE + 2).empty()) << "the touch screen has not granted yet";
    // A second announcement changes nothing.
    client.ShowRecallActivationPending();
    EXPECT_EQ(pending.count(), 1);

    // Two calls but one grant: the first moves the client from pending to active, and the second
    // must not grant again.
    client.ShowRecallActivationReady();
    client.ShowRecallActivationReady();
    Pump();
    Tick();
    EXPECT_FALSE(client.IsPending());
    EXPECT_TRUE(client.IsRecallActive());
    EXPECT_EQ(showFiles.ReceivedWith(PARAMETER_BASE + 2).size(), 1u) << "granted";

    Send(manager, tManager::P_RECALL_COMPLETED, {}, showFiles);
    Tick();
    EXPECT_EQ(complete.count(), 1);
    EXPECT_FALSE(client.IsRecallActive());
    // Completion without an active recall, or false, says nothing.
    Send(client, cShowRecallActivationClient::P_COMPLETE, {1}, showFiles);
    Send(client, cShowRecallActivationClient::P_COMPLETE, {0}, showFiles);
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(TouchScreenNetObjects, TheLibrariesKeyIsAnsweredOffWhileDisabled)
{
    cProbeObject key(TSC::cLibrariesSwitchName, 1);
    cLibraryFormIntermediate library("");
    WaitForLinks();
    QSignalSpy status(&library, &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    EXPECT_TRUE(library.IsDisabled());

    // The object starts disabled. The press is answered with a 0, so that the key goes back to
    // off, and no signal is given to the rest of the screen.
    Send(library, TSC::P_STATE, {1}, key);
    EXPECT_EQ(FirstBytes(key.ReceivedWith(TSC::P_STATE)), tBytes{0});
    EXPECT_EQ(status.count(), 0);

    // Forgets the 0 just answered, so the sequence compared at the end starts with the enabling.
    key.ClearReceived();
    library.SetLibrarySwitchDisabled(false, true);
    Pump();
    Send(library, TSC::P_STATE, {1}, key);
    ASSERT_EQ(status.count(), 1);
    EXPECT_TRUE(status.at(0).at(0).toBool());
    library.SetLibrarySwitchOff(true);
    library.SetLibrarySwitchDisabled(true, true);
    Pump();
    // The 1 comes from enabling the key, the first 0 from switching it off and the second 0 from
    // disabling it. The press in between adds nothing.
    EXPECT_EQ(FirstBytes(key.ReceivedWith(TSC::P_STATE)), (tBytes{1, 0, 0})) << "no echo of the press itself";
}

// Sections and sub-screens are recorded in one list, so their order is checked too: the section
// must be set before its sub-screen is opened.
class cStateWindow : public iScreenStateWindow
{
public:
    eTFTSwitchStates GetTFTState() const override { return mTFTState; }
    void SetTFTState(eTFTSwitchStates state) override
    {
        // The state is really kept, not just recorded. GetTFTState then answers the new section,
        // and a second message for it can be recognised as the same one.
        mTFTState = state;
        mCalls.push_back("tft " + std::to_string(state));
    }
    void SetScreenState(eScreenState state) override { mCalls.push_back("screen " + std::to_string(state)); }
    eTFTSwitchStates mTFTState = TFT_STATE_PROCESSING;
    std::vector<std::string> mCalls;
};

TEST_F(TouchScreenNetObjects, AScreenStateFromAnotherTouchScreenReachesTheWindow)
{
    // The probe takes the counterpart's name before the object asks for its link, so the link ends
    // at the probe.
    cProbeObject echo(TSC::cScreenStateEchoName, 1);
    cStateWindow window;
    auto screenState = std::make_unique<cScreenStateNetObject>(&window, "");
    WaitForLinks();

    screenState->SetScreenState(TFT_STATE_SETUP_SURFACE, SCREEN_STATE_SURFACE_DIMMER);
    Pump();
    ASSERT_EQ(echo.ReceivedWith(TSC::P_STATE).size(), 1u);
    // The message has two bytes, the section and then the sub-screen, the same layout as the
    // payloads sent back below.
    EXPECT_EQ(echo.ReceivedWith(TSC::P_STATE)[0].GetDataBufferUBYTE(1), SCREEN_STATE_SURFACE_DIMMER);

    // Send delivers the message but runs no Qt events, so the window is still untouched. The empty
    // list also shows that the object's own SetScreenState above did not call the window.
    Send(*screenState, TSC::P_STATE, {TFT_STATE_SETUP_SURFACE, SCREEN_STATE_SURFACE_DIMMER}, echo);
    EXPECT_TRUE(window.mCalls.empty()) << "only on the GUI thread";
    Settle();
    // The same section again only opens the sub-screen.
    Send(*screenState, TSC::P_STATE, {TFT_STATE_SETUP_SURFACE, SCREEN_STATE_EVENT_LOG}, echo);
    Settle();
    // The window starts in Processing, so the first message sets section 7 and then opens screen
    // 1. The second finds section 7 already set and adds just screen 2.
    EXPECT_EQ(window.mCalls, (std::vector<std::string>{"tft 7", "screen 1", "screen 2"}));

    // A state still on its way when the object goes is dropped.
    Send(*screenState, TSC::P_STATE, {TFT_STATE_FX, SCREEN_STATE_EVENT_LOG}, echo);
    // Destroyed between delivery and Settle, while the call to the window is still queued. Running
    // the queue afterwards must not reach the dead object or add a fourth entry.
    screenState.reset();
    Settle();
    EXPECT_EQ(window.mCalls.size(), 3u);
}

TEST_F(TouchScreenNetObjects, TheExternalScreensSettingsTakeOutOfRangeBytesAsZero)
{
    using E = cUIExternalScreenNetObject;
    cProbeObject surface(TSC::cExternalScreenSettingsName, 1);
    E external(E::cDefaultObjectName, "");
    WaitForLinks();
    QSignalSpy offsets(&external, &E::ViewportOffsetChanged);
    QSignalSpy apps(&external, &E::ExternalAppTypeChanged);
    // Drops what arrived while the links were made, so the check for echoes after the loop sees
    // just the messages caused by the cases.
    surface.ClearReceived();

    struct sCase
    {
        // The signal counts are running totals over the cases, because the spies are not cleared
        // in between. The cases depend on their order.
        UBYTE mOffset, mApp;
        int mStoredOffset, mStoredApp, mOffsetSignals, mAppSignals;
        const char* mTrace;
    };
    // In the second case offset 3 becomes 0, a change from 2, so the offset total rises to 2 while
    // the app stays at 5. In the third, app 9 becomes 0 and the app total rises. In the fourth
    // both bytes are out of range but 0 is already stored: it is traced, with no signal.
    const sCase cases[] = {
        {2, 5, 2, 5, 1, 1, nullptr},
        {3, 5, 0, 5, 2, 1, "Unknown offset type"},
        {0, 9, 0, 0, 2, 2, "Unknown app type"},
        {3, 200, 0, 0, 2, 2, "Unknown app type"},
    };
    for (const sCase& c : cases)
    {
        // A new capture for each case, so a trace left by an earlier one cannot satisfy this one.
        cTraceCapture traces;
        Send(external, E::P_SETTINGS, {c.mOffset, c.mApp}, surface);
        EXPECT_EQ(external.GetViewportOffset(), c.mStoredOffset);
        EXPECT_EQ(external.GetExternalAppType(), c.mStoredApp);
        EXPECT_EQ(offsets.count(), c.mOffsetSignals);
        EXPECT_EQ(apps.count(), c.mAppSignals);
        if (c.mTrace)
            EXPECT_TRUE(traces.Contains(c.mTrace));
    }
    EXPECT_TRUE(surface.Received().empty()) << "nothing echoed";

    external.SetViewportOffsetAndAppType(E::VIEWPORT_OFFSET_LEFT, E::EXTERNAL_APP_METERING);
    external.SetViewportOffsetAndAppType(E::VIEWPORT_OFFSET_APPLICATION, E::EXTERNAL_APP_ROUTING);
    Pump();
    // Two calls, but a single message goes out. Its second byte is the application, as in the
    // payloads received.
    ASSERT_EQ(surface.ReceivedWith(E::P_SETTINGS).size(), 1u);
    EXPECT_EQ(surface.ReceivedWith(E::P_SETTINGS)[0].GetDataBufferUBYTE(1), 8);
}

TEST_F(TouchScreenNetObjects, TheProcessingOrderGoesToTheSelectedChannelOrToEvery)
{
    using P = cProcessingOrderingNetObject;
    cProbeObject channel("Processing Ordering Select, Input Channel 01", 1);
    cProbeObject everyChannel("Processing Ordering Select, Input Channel 02", 1);
    P order;
    Pump();
    // The two probes listen to different parameters of the same object, so each shows which of the
    // two setters sent something.
    Subscribe(order, channel, PARAMETER_BASE, P::P_CHANNEL_ORDER);
    Subscribe(order, everyChannel, PARAMETER_BASE, P::P_GLOBAL_ORDER);
    QSignalSpy changed(&order, &P::PEQCompOrderingChanged);

    order.SetChannelPEQComp(true);
    // Storing sends nothing: the channel probe ends with the single 1 from SetChannelPEQComp, and
    // neither this call nor the message it sends itself adds to that.
    order.StoreChannelPEQComp(false);
    order.SetGlobalPEQComp(true);
    Pump();
    Send(order, P::P_CHANNEL_ORDER, {0}, channel);
    EXPECT_EQ(FirstBytes(channel.ReceivedWith(PARAMETER_BASE)), tBytes{1});
    EXPECT_EQ(FirstBytes(everyChannel.ReceivedWith(PARAMETER_BASE)), tBytes{1});
    // Four steps, three signals. The last of them carries false, and the stored order agrees with
    // it.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_FALSE(changed.at(2).at(0).toBool());
    EXPECT_FALSE(order.IsPEQBeforeCompressor());
}

// The window's global layer and talkback form as the talkback object sees them.
class cTalkbackWindow : public iTalkbackAssignWindow, public iFormGlobalLayer
{
public:
    iFormGlobalLayer* TalkbackGlobalLayer() override { return mHasDialog ? this : nullptr; }
    QWidget* TalkbackAssignmentForm() override { return mHasForm ? &mForm : nullptr; }
    void TalkbackAssignmentFormAboutToBeRemoved() override { mCalls.push_back("about to be removed"); }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override
    {
        mCalls.push_back("add layer " + std::to_string(detail.mLayer) + (detail.mBlocking ? " blocking" : ""));
    }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override
    {
        mCalls.push_back(widget == &mForm ? "remove form" : "remove other");
    }
    bool mHasDialog = true;
    bool mHasForm = true;
    QWidget mForm;
    std::vector<std::string> mCalls;
};

TEST_F(TouchScreenNetObjects, TheTalkbackFormIsAddedOnlyWhenNotShownAndRemovedOnlyWhenShown)
{
    cProbeObject key(TSC::cTalkAssignSwitchName, 1);
    cTalkbackWindow window;
    auto talkback =
        std::make_unique<cUITalkbackNetObject>(nullptr, cUITalkbackNetObject::cDefaultObjectName, &window, "");
    WaitForLinks();
    // A state of 1 is a press and 0 a release. Settle follows so that queued work is done before
    // the calls are looked at.
    const auto press = [&](UBYTE state) {
        Send(*talkback, cUITalkbackNetObject::P_ASSIGN_SWITCH, {state}, key);
        Settle();
    };
    // A release with nothing shown, two presses, two releases.
    press(0);
    press(1);
    press(1);
    EXPECT_TRUE(talkback->IsFormShown());
    press(0);
    press(0);
    // Five key messages, three calls. The first release finds nothing shown, the first press adds
    // the form and the second does not. The next release announces the removal before taking the
    // form off, and the last finds it gone.
    EXPECT_EQ(window.mCalls, (std::vector<std::string>{"add layer 13 blocking", "about to be removed", "remove form"}));

    // Missing parts are traced and leave the shown flag alone.
    {
        cTraceCapture traces;
        window.mHasForm = false;
        press(1);
        EXPECT_TRUE(traces.Contains("TalkbackAssignmentForm is NULL"));
        // The form is still missing as well. Because the failed press before left the flag at not
        // shown, this press tries to add again and gets as far as the trace.
        window.mHasDialog = false;
        press(1);
        EXPECT_TRUE(traces.Contains("UserInterfaceDialog is NULL"));
        EXPECT_FALSE(talkback->IsFormShown());
    }
    // Shown when it goes: taken off the layer.
    window.mHasDialog = window.mHasForm = true;
    // Works because the failed presses left the flag at not shown; otherwise this press would be
    // ignored. The list is then cleared to leave just what the destruction does.
    press(1);
    window.mCalls.clear();
    // There is no Settle after this, so both calls have to be made by the destructor itself, not
    // queued. The window is declared first and is still alive then.
    talkback.reset();
    EXPECT_EQ(window.mCalls, (std::vector<std::string>{"about to be removed", "remove form"}));
}
}
