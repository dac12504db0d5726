// The soft rotary manager between the surface's soft controls and the east
// zone: the links it asks for on each kind of screen, values relayed both
// ways without an echo to their sender, the page held only once its message
// arrives, the LED colours kept and sent once, and a rotary beyond the third
// refused.

#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Protocol/EastSoftControlsProtocol.h"
#include "PanelNames.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TFTSoftRotaryManagerTest
{
using M = cTFTSoftRotaryManager;
namespace ESC = EastSoftControlsProtocol;

// Runs the manager of a unified screen against probes that carry the names of the settings block's
// surface objects. SetUp leaves the links made and the probes' records empty, so a test sees only
// the traffic it causes itself.
class TFTSoftRotaryManager : public cRouterFixture
{
protected:
    // The probes must exist before the manager asks for its links, because links name their
    // objects by text. A failed ASSERT here returns from SetUp, and gtest then skips the test body
    // but still runs TearDown.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The settings block, as a unified screen labels it.
        const int block = ESC::eSettingsBlock;
        Add(ESC::cPageSwitchNames[block]);
        for (int row = 0; row < ESC::cNumberOfRows; ++row)
        {
            for (int rotary = 0; rotary < ESC::cRotariesPerRow; ++rotary)
            {
                // Five parameters, because the links use a rotary's methods up to 0x1004, the
                // fifth from 0x1000. The switches and LEDs are linked by 0x1000 alone, so the
                // default of one is enough.
                Add(ESC::cRotaryNames[block][row][rotary], 5);
                Add(ESC::cRotaryLEDNames[block][row][rotary]);
            }
            Add(ESC::cInSwitchNames[block][row]);
            Add(ESC::cInLEDNames[block][row]);
            Add(ESC::cPeakLEDNames[block][row]);
        }
        mEastZone = std::make_unique<cProbeObject>("East Zone Control", 40);
        Pump();
        mManager = std::make_unique<M>(TOUCH_SCREEN_TYPE_UNIFIED, "");
        // Connected before anything is pumped, so the page that the synchronised link delivers
        // during the wait below is recorded too.
        QObject::connect(mManager.get(), &M::SoftRotaryPage, mManager.get(),
                         [this](UBYTE page) { mPages.push_back(page); });
        // The links are made step by step while the system builder is busy, so the wait ticks it
        // along until it has none left to do.
        ASSERT_TRUE(WaitUntil([]() {
            Tick();
            return !gSystemBuilder->IsBusy();
        }));
        // Making the links already brings messages, such as the colours sent over the synchronised
        // LED links. Left in place, they would spoil the exact message lists the tests compare.
        for (auto& object : mSurface)
            object.second->ClearReceived();
        // The page switch's own page, given at link time.
        ASSERT_EQ(mPages, std::vector<int>{0});
        mPages.clear();
    }
    void TearDown() override
    {
        // The manager goes while the objects it is linked to still exist. The probes follow after
        // a pump, and the base fixture is torn down last.
        mManager.reset();
        Pump();
        mEastZone.reset();
        mSurface.clear();
        Pump();
        cRouterFixture::TearDown();
    }
    // The name is both the object's name for the links and its key in the map. Adding a name twice
    // replaces the earlier probe.
    void Add(const char* name, UWORD parameters = 1)
    {
        mSurface[name] = std::make_unique<cProbeObject>(name, parameters);
    }
    // A name that SetUp did not add throws from at(), where operator[] would insert a null pointer
    // and dereference it.
    cProbeObject& Surface(const char* name) { return *mSurface.at(name); }
    // One byte from a surface object or from the east zone, as their drivers send it.
    void SendByte(const cNetObject& from, UWORD method, UBYTE value)
    {
        // The sender's handle matters: the manager leaves the sender out when it relays, so the
        // same byte from another object reaches different receivers.
        Post(mManager->GetHandle(), method, &value, 1, from.GetHandle());
        Pump();
    }
    static std::vector<int> Bytes(const std::vector<cKVNetMessage>& messages)
    {
        std::vector<int> bytes;
        // An empty message becomes -1, which no real byte can equal, so it shows up in the
        // comparison instead of being dropped or read past its end.
        for (const cKVNetMessage& message : messages)
            bytes.push_back(message.mLength >= 1 ? message.GetDataBufferUBYTE(0) : -1);
        return bytes;
    }

    std::map<std::string, std::unique_ptr<cProbeObject>> mSurface;
    std::unique_ptr<cProbeObject> mEastZone;
    std::unique_ptr<M> mManager;
    std::vector<int> mPages;
};

// Needs no router, as it only looks up names. A misspelt name would otherwise show only as a link
// to an object that is not there.
TEST(EastSoftControls, TheSwitchesAndLEDsTheManagerNamesAreThePanelsOwn)
{
    using PanelNames::HasKey;
    using PanelNames::HasLED;
    for (int block = 0; block < ESC::cNumberOfBlocks; ++block)
    {
        for (int row = 0; row < ESC::cNumberOfRows; ++row)
        {
            EXPECT_TRUE(HasKey(ESC::cInSwitchNames[block][row])) << ESC::cInSwitchNames[block][row];
            EXPECT_TRUE(HasLED(ESC::cInLEDNames[block][row])) << ESC::cInLEDNames[block][row];
            EXPECT_TRUE(HasLED(ESC::cPeakLEDNames[block][row])) << ESC::cPeakLEDNames[block][row];
            for (int rotary = 0; rotary < ESC::cRotariesPerRow; ++rotary)
                EXPECT_TRUE(HasLED(ESC::cRotaryLEDNames[block][row][rotary]))
                    << ESC::cRotaryLEDNames[block][row][rotary];
        }
    }
}

// A separate suite without the surface probes: its tests compare the link commands as text, so the
// objects at the far ends need not exist.
class SoftRotaryLinks : public cRouterFixture
{
};

TEST_F(SoftRotaryLinks, EachScreenLinksItsOwnBlockAndTheExternalScreenNone)
{
    struct sCase
    {
        eTouchScreenType mType;
        const char* mName;
        const char* mPageSwitch;
        // 31 is one page link, four links for each of the six rotaries (24), and six for the
        // switches and LEDs of the two rows. 0 marks the screen that links nothing and has no page
        // switch.
        size_t mLinks;
    };
    const sCase cases[] = {
        {TOUCH_SCREEN_TYPE_PROCESSING, "TFT Processing Soft Rotary Manager Name",
         "Control Surface Processing East Page Switch Manager", 31},
        {TOUCH_SCREEN_TYPE_SETTINGS, "TFT Settings Soft Rotary Manager Name",
         "Control Surface Settings East Page Switch Manager", 31},
        {TOUCH_SCREEN_TYPE_UNIFIED, "TFT Settings Soft Rotary Manager Name",
         "Control Surface Settings East Page Switch Manager", 31},
        {TOUCH_SCREEN_TYPE_EXTERNAL, "TFT Settings Soft Rotary Manager Name", "", 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mType);
        {
            // Declared before the manager, whose constructor asks for the links. Both live for one
            // case only, so each count starts from zero.
            cLinkCommandRecorder links;
            cTraceCapture traces;
            M manager(c.mType, "desk/");
            EXPECT_STREQ(manager.GetName(), c.mName);
            // The parameters run from 0x1000 to 0x1021, the lower In LED, which makes 34.
            EXPECT_EQ(manager.GetNumberOfParameters(), 34);
            // Has to be an ASSERT: the fixed indices below would read past the end of a shorter
            // list.
            ASSERT_EQ(links.Commands().size(), c.mLinks);
            EXPECT_EQ(manager.PageSwitchPath(), c.mLinks ? std::string("desk/") + c.mPageSwitch : "");
            // Compares two booleans, so the trace must appear for the external screen and must be
            // absent for the others.
            EXPECT_EQ(traces.Contains("Unknown touchscreen type: 3"), c.mType == TOUCH_SCREEN_TYPE_EXTERNAL);
            if (!c.mLinks)
                continue;
            const std::vector<std::string> lines = links.Lines();
            const std::string own = c.mName;
            const std::string word = c.mType == TOUCH_SCREEN_TYPE_PROCESSING ? "Processing" : "Settings";
            const std::string surface = "desk/Control Surface " + word + " Soft ";
            // The page both ways with sync, then rotary 1 of each row, and the row's switches and LEDs last.
            EXPECT_EQ(lines[0], "desk/" + std::string(c.mPageSwitch) + " 0x1000 -> " + own +
                                    " 0x1003 sync 1 remove 0 bidirectional 1");
            EXPECT_EQ(lines[1],
                      own + " 0x1004 -> " + surface + "Upper 1 Rotary 0x1002 sync 0 remove 0 bidirectional 0");
            EXPECT_EQ(lines[2],
                      surface + "Upper 1 Rotary 0x1000 -> " + own + " 0x1007 sync 0 remove 0 bidirectional 1");
            EXPECT_EQ(lines[3],
                      surface + "Upper 1 Rotary 0x1004 -> " + own + " 0x100A sync 0 remove 0 bidirectional 0");
            EXPECT_EQ(lines[4],
                      own + " 0x100D -> " + surface + "Upper 1 Rotary LED 0x1000 sync 1 remove 0 bidirectional 0");
            EXPECT_EQ(lines[8],
                      own + " 0x101C -> " + surface + "Lower 1 Rotary LED 0x1000 sync 1 remove 0 bidirectional 0");
            EXPECT_EQ(lines[21],
                      own + " 0x1015 -> " + surface + "Lower 3 Rotary 0x1002 sync 0 remove 0 bidirectional 0");
            EXPECT_EQ(lines[25],
                      surface + "Upper In Switch 0x1000 -> " + own + " 0x1011 sync 0 remove 0 bidirectional 0");
            EXPECT_EQ(lines[28], own + " 0x1021 -> " + surface + "Lower In LED 0x1000 sync 0 remove 0 bidirectional 0");
            EXPECT_EQ(lines[30],
                      own + " 0x101F -> " + surface + "Lower Peak LED 0x1000 sync 0 remove 0 bidirectional 0");
        }
    }
}

TEST_F(TFTSoftRotaryManager, RelaysEachWayWithoutAnEchoToTheSender)
{
    // The east zone follows upper rotary 2's value and lower rotary 3's delta.
    Subscribe(*mManager, *mEastZone, PARAMETER_BASE + 1, M::P_UPPER_VALUE + 1);
    // RowParameter moves an upper row parameter to the lower row, 15 further on: 0x100A becomes
    // 0x1019, and + 2 selects the third rotary, 0x101B.
    Subscribe(*mManager, *mEastZone, PARAMETER_BASE + 2, M::RowParameter(M::P_UPPER_DELTA, false) + 2);
    cProbeObject& upper2 = Surface(ESC::cRotaryNames[ESC::eSettingsBlock][ESC::eUpperRow][1]);
    cProbeObject& lower3 = Surface(ESC::cRotaryNames[ESC::eSettingsBlock][ESC::eLowerRow][2]);

    upper2.SetOwnValue(0, 500);
    // Parameter 4 is the rotary's delta, method 0x1004. 0xFFFD is -3 as a signed 16-bit word and
    // must arrive unchanged.
    lower3.SetOwnValue(4, 0xFFFD);
    Pump();
    ASSERT_EQ(mEastZone->ReceivedWith(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(mEastZone->ReceivedWith(PARAMETER_BASE + 1)[0].GetDataBufferUWORD(0), 500);
    ASSERT_EQ(mEastZone->ReceivedWith(PARAMETER_BASE + 2).size(), 1u);
    EXPECT_EQ(mEastZone->ReceivedWith(PARAMETER_BASE + 2)[0].GetDataBufferUWORD(0), 0xFFFD);
    EXPECT_TRUE(upper2.Received().empty()) << "no echo to the rotary";

    // The east zone's value reaches the rotary, and not the east zone again.
    mEastZone->ClearReceived();
    cKVNetMessage value(2);
    value.SetDataBufferUWORD(0, 77);
    // The east zone is both the sender and a subscriber of this parameter, so its empty record
    // below proves that the sender is skipped, not merely that nobody listens.
    Post(mManager->GetHandle(), M::P_UPPER_VALUE + 1, value.Data(), 2, mEastZone->GetHandle());
    Pump();
    EXPECT_EQ(upper2.Value(0), 77);
    EXPECT_TRUE(mEastZone->Received().empty());

    // Beyond the parameters nothing is relayed.
    SendByte(*mEastZone, PARAMETER_BASE + 35, 1);
    EXPECT_TRUE(mEastZone->Received().empty());
    EXPECT_EQ(mPages, std::vector<int>{});
}

TEST_F(TFTSoftRotaryManager, ThePageIsHeldOnlyOnceItsMessageArrives)
{
    cProbeObject& pageSwitch = Surface(ESC::cPageSwitchNames[ESC::eSettingsBlock]);
    // A key press on the surface: stored, signalled, not echoed.
    SendByte(pageSwitch, M::P_PAGE, 2);
    EXPECT_EQ(mManager->GetCurrentPage(), 2);
    EXPECT_EQ(mPages, std::vector<int>{2});
    EXPECT_TRUE(pageSwitch.Received().empty());

    // Page 2 is already held, so no message is sent. This also keeps the list checked further down
    // at exactly one entry.
    mManager->SetCurrentPage(2);
    Pump();
    EXPECT_TRUE(pageSwitch.Received().empty()) << "the page held asks nothing";

    // Only sends the page. The stored page and the signal follow when the message is delivered, so
    // a caller that reads the page back at once still gets the old one.
    mManager->SetCurrentPage(1);
    EXPECT_EQ(mManager->GetCurrentPage(), 2) << "not before delivery";
    Pump();
    EXPECT_EQ(mManager->GetCurrentPage(), 1);
    EXPECT_EQ(mPages, (std::vector<int>{2, 1}));
    EXPECT_EQ(Bytes(pageSwitch.ReceivedWith(ESC::P_PAGE_SELECTED)), std::vector<int>{1});

    // Not limited here: the page switch refuses what it has no key for.
    SendByte(pageSwitch, M::P_PAGE, 3);
    EXPECT_EQ(mManager->GetCurrentPage(), 3);
    EXPECT_EQ(mPages.back(), 3);
}

TEST_F(TFTSoftRotaryManager, LEDColoursAreKeptSentOnceAndGivenToNewSubscribers)
{
    cProbeObject& upperLED2 = Surface(ESC::cRotaryLEDNames[ESC::eSettingsBlock][ESC::eUpperRow][1]);
    // The second, identical call must add no message: the colour is compared with the one kept.
    mManager->SetRotaryLEDColour(true, 1, eRGBLEDCyan);
    mManager->SetRotaryLEDColour(true, 1, eRGBLEDCyan);
    Pump();
    EXPECT_EQ(Bytes(upperLED2.ReceivedWith(ESC::P_LED_VALUE)), std::vector<int>{eRGBLEDCyan});

    // Nothing was lit before, yet each call still sends its 0 to the LED.
    mManager->TurnOffInSwitchLED(false);
    mManager->TurnOffPeakLED(true);
    Pump();
    EXPECT_EQ(Bytes(Surface(ESC::cInLEDNames[ESC::eSettingsBlock][ESC::eLowerRow]).Received()), std::vector<int>{0});
    EXPECT_EQ(Bytes(Surface(ESC::cPeakLEDNames[ESC::eSettingsBlock][ESC::eUpperRow]).Received()), std::vector<int>{0});

    // A subscriber linked with sync to lower LED 3 hears its colour at once.
    mManager->SetRotaryLEDColour(false, 2, eRGBLEDMagenta);
    Pump();
    // The colour went out before this subscription existed, so the east zone can only have it from
    // the synchronisation, which answers with the kept value.
    Subscribe(*mManager, *mEastZone, PARAMETER_BASE + 3, M::RowParameter(M::P_UPPER_LED_COLOUR, false) + 2, true);
    EXPECT_EQ(Bytes(mEastZone->ReceivedWith(PARAMETER_BASE + 3)), std::vector<int>{eRGBLEDMagenta});

    // Any other parameter has no value to give.
    cTraceCapture traces;
    mEastZone->ClearReceived();
    Subscribe(*mManager, *mEastZone, PARAMETER_BASE + 4, M::P_UPPER_VALUE, true);
    EXPECT_TRUE(traces.Contains("Method undefined at this level"));
    EXPECT_TRUE(mEastZone->ReceivedWith(PARAMETER_BASE + 4).empty());
}

TEST_F(TFTSoftRotaryManager, ARotaryBeyondTheThirdIsRefused)
{
    cTraceCapture traces;
    // The upper colours start at 0x100D, so a fourth would be 0x1010, the method linked to this
    // LED.
    cProbeObject& upperPeak = Surface(ESC::cPeakLEDNames[ESC::eSettingsBlock][ESC::eUpperRow]);
    mManager->SetRotaryLEDColour(true, 3, eRGBLEDRed);
    mManager->SendRotaryLEDState(true, 3);
    Pump();
    // One trace for each of the two calls: setting a colour and sending a state check the index
    // separately.
    EXPECT_EQ(traces.CountPrinted("Soft rotary 3 out of range"), 2);
    // The fourth upper colour would be the first lower one, its method the upper peak LED's.
    EXPECT_EQ(mManager->GetRotaryLEDColour(false, 0), eRGBLEDOff);
    EXPECT_TRUE(upperPeak.Received().empty());
    EXPECT_EQ(mManager->RotaryPath(true, 3), "");
    EXPECT_EQ(mManager->RotaryLEDPath(false, 7), "");
}

// Every link of a processing screen's manager, in the order it queues them.
TEST_F(SoftRotaryLinks, TheWholeLinkListInOrder)
{
    cLinkCommandRecorder links;
    M manager(TOUCH_SCREEN_TYPE_PROCESSING, "desk/");
    const std::string own = "TFT Processing Soft Rotary Manager Name";
    const std::string surface = "desk/Control Surface Processing ";
    // Four hex digits with the prefix and the terminator take 7 of the 8 characters: 4096 gives
    // "0x1000".
    const auto hex = [](int method) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%X", method);
        return std::string(text);
    };
    // The arguments keep the order of the printed line, source first: here the surface object's
    // method precedes the manager's own, and in the next helper it is the reverse.
    const auto from = [&](const std::string& object, int method, int ownMethod, const char* flags) {
        return surface + object + " " + hex(method) + " -> " + own + " " + hex(ownMethod) + " " + flags;
    };
    const auto to = [&](int ownMethod, const std::string& object, int method, const char* flags) {
        return own + " " + hex(ownMethod) + " -> " + surface + object + " " + hex(method) + " " + flags;
    };
    const char* oneWay = "sync 0 remove 0 bidirectional 0";
    const char* bothWays = "sync 0 remove 0 bidirectional 1";
    const char* synced = "sync 1 remove 0 bidirectional 0";
    std::vector<std::string> expected = {
        from("East Page Switch Manager", 4096, 4099, "sync 1 remove 0 bidirectional 1"),
    };
    // Per rotary: range out, value both ways, delta in, LED colour out; upper row, then lower.
    for (int i = 0; i < 3; ++i)
        for (const auto& [row, first] : {std::pair<std::string, int>{"Upper", 4100}, {"Lower", 4115}})
        {
            // Names count from 1, methods from 0. Lower rotary 3 has i = 2 and first = 4115, which
            // gives 4117 for the range, 4120 for the value, 4123 for the delta and 4126 for the
            // colour.
            const std::string rotary = "Soft " + row + " " + std::to_string(i + 1) + " Rotary";
            expected.push_back(to(first + i, rotary, 4098, oneWay));
            expected.push_back(from(rotary, 4096, first + 3 + i, bothWays));
            expected.push_back(from(rotary, 4100, first + 6 + i, oneWay));
            expected.push_back(to(first + 9 + i, rotary + " LED", 4096, synced));
        }
    // Ordered by kind, upper before lower within each, unlike the method numbers, where a row's
    // peak LED comes before its switch.
    const std::vector<std::string> switchesAndLEDs = {
        from("Soft Upper In Switch", 4096, 4113, oneWay), from("Soft Lower In Switch", 4096, 4128, oneWay),
        to(4114, "Soft Upper In LED", 4096, oneWay),      to(4129, "Soft Lower In LED", 4096, oneWay),
        to(4112, "Soft Upper Peak LED", 4096, oneWay),    to(4127, "Soft Lower Peak LED", 4096, oneWay),
    };
    expected.insert(expected.end(), switchesAndLEDs.begin(), switchesAndLEDs.end());
    // Compares the whole list, so a missing, additional or reordered link fails, as does a
    // renumbered parameter.
    EXPECT_EQ(links.Lines(), expected);
}
}
