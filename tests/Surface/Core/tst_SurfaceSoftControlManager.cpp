/*
 * Drives the soft key manager through its network methods and checks what it stores, relays,
 * lights and answers. Probe objects take the places of the panel switches, the LEDs and the bank
 * switcher, and sKeySettings supplies settings that can be told apart, so that Holding and
 * Answered can spell a state as letters to compare with Pattern. Recalls and settings are queued
 * on arrival and applied on later ticks, so a test sends, calls Work to drain the queues and
 * settle the links, and then looks. The last test repeats a recall through a complete cSurface,
 * reaching the manager by its registered handle.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceSoftControlManager.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cSoftKeyTestProbe.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftKeyStatus.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

// Needs the surface filter declared before it.
#include "cRecordingSurfaceParts.h"
#include "cStoredManagerFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace SurfaceSoftKeysTest
{
using namespace SoftKeyTest;
using tManager = cSurfaceSoftControlManager;
using tSettingList = std::vector<std::unique_ptr<cSoftSetting>>;
// Slots 0 to cKeys - 1 hold switch functions and the slots from cKeys on hold LED functions, so
// the LED function of key 3 is slot cKeys + 3. The tests rely on this numbering when they mix the
// two kinds.
constexpr int cKeys = tManager::cNumberOfSoftKeys;

// The settings of all 26 keys: switch k recalls scene 60 * seed + k, LED k
// scene 60 * seed + 30 + k, so every set and every slot differs.
struct sKeySettings
{
    // The two lists own their settings. Slot and Pointers only lend them out, so an sKeySettings
    // has to outlive the references and vectors taken from it.
    tSettingList mSwitches;
    tSettingList mLEDs;

    explicit sKeySettings(int seed)
    {
        for (int key = 0; key < cKeys; ++key)
        {
            // The result stays within 1 to 7: key 6 gets 7 and key 7 starts again at 1. Colours
            // therefore repeat between keys, and it is the scene number that keeps two slots
            // apart.
            const auto colour = eRGBLEDColours(1 + key % 7);
            // With seed 1 the switches recall scenes 60 to 85 and the LEDs scenes 90 to 115, while
            // seed 2 starts at 120. The offsets of 30 and 60 keep these ranges from overlapping as
            // long as there are at most 30 keys.
            mSwitches.push_back(std::make_unique<cSceneRecallSoftSetting>(UWORD(60 * seed + key), colour));
            mLEDs.push_back(std::make_unique<cSceneRecallSoftSetting>(UWORD(60 * seed + 30 + key), colour));
        }
    }
    const cSoftSetting& Slot(int slot) const
    {
        // An LED slot is turned into an index within its own kind by the manager's GetTypeIndex,
        // so the test data follows the same slot layout as the live settings it is compared with.
        return slot < cKeys ? *mSwitches[slot] : *mLEDs[tManager::GetTypeIndex(slot)];
    }
};

std::vector<const cSoftSetting*> Pointers(const tSettingList& list, int count)
{
    // The pointers are borrowed from the list. A count below the list's size gives a shortened
    // status, and a count above it makes at() throw instead of reading past the end.
    std::vector<const cSoftSetting*> pointers;
    for (int index = 0; index < count; ++index)
        pointers.push_back(list.at(index).get());
    return pointers;
}

tBytes Status(const std::vector<const cSoftSetting*>& switches, const std::vector<const cSoftSetting*>& leds)
{
    cKVNetMessage message;
    // EXPECT is needed here because a fatal ASSERT returns without a value, which a function
    // returning tBytes does not allow. The two counts are packed separately, so a test can send
    // lists of unequal length.
    EXPECT_TRUE(cSoftKeyStatus::Pack(message, switches.data(), int(switches.size()), leds.data(), int(leds.size())));
    return BytesOf(message);
}

tBytes Status(const sKeySettings& settings)
{
    return Status(Pointers(settings.mSwitches, cKeys), Pointers(settings.mLEDs, cKeys));
}

// Gives the bytes in which one setting travels. The same bytes serve as the payload of a
// P_SWITCH_FUNCTION or P_LED_FUNCTION message and as the value expected at a subscriber.
tBytes Packed(const cSoftSetting& setting)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return BytesOf(message);
}

// Lets the system builder make (or give up) every queued link.
struct sLinkSettler : cRouterFixture
{
    static void Run()
    {
        Pump();
        // The limit of 400 ticks ends the wait when a link stays unfinished, for example because
        // its target does not exist. Run then returns without reporting a failure, and it is the
        // test's own expectation that shows the missing link.
        for (int tick = 0; tick < 400 && gSystemBuilder && gSystemBuilder->IsBusy(); ++tick)
            Tick();
    }
};

// Fixture for a manager that stands alone, with a probe for every object it links to by name.
// SetUp does not create the manager: each test calls Build, so it can first choose the number of
// keys or prepare the engine's configuration.
class SurfaceSoftKeys : public cStoredManagerFixture<tManager, cByteProbe>
{
protected:
    void SetUp() override
    {
        cStoredManagerFixture::SetUp();
        mBankSwitcher = std::make_unique<cByteProbe>("Bank Switcher Manager", 64);
        mSceneManager = std::make_unique<cByteProbe>("Surface Scene Manager", 4);
        mSender = std::make_unique<cProbeObject>("Soft key editor", 4);
        mWatcher = std::make_unique<cByteProbe>("Soft key watcher", tManager::cNumberOfParameters);
        for (int key = 0; key < cKeys; ++key)
        {
            char name[64];
            // Object names count from 01 while the code counts keys from 0, so key 18 is "User
            // 19". Keep this offset in mind when a test searches for a name.
            std::snprintf(name, sizeof name, "Control Surface User %02d Switch", key + 1);
            mSwitches.push_back(std::make_unique<cByteProbe>(name, 1));
            std::snprintf(name, sizeof name, "Control Surface User %02d LED", key + 1);
            mLEDs.push_back(std::make_unique<cByteProbe>(name, 1));
        }
    }
    void TearDown() override
    {
        // The manager goes first, while the probes it is linked to still exist, and the base
        // fixture is torn down last.
        Destroy();
        mSwitches.clear();
        mLEDs.clear();
        mSceneManager.reset();
        mBankSwitcher.reset();
        cStoredManagerFixture::TearDown();
    }
    void Build(UBYTE keys = cKeys)
    {
        // Can be called again after Destroy to act out a restart, since the manager is then built
        // from the storage that OpenStorage opens. mScope is handed over here, yet a test may
        // still change it afterwards.
        mManager = std::make_unique<tManager>(OpenStorage(), mScope, keys, &mEngine);
        sLinkSettler::Run();
        // The range runs from the first switch function to the last LED function, so the watcher
        // hears any change of a setting. It subscribes after the links have settled and does not
        // ask for a sync, unlike the readers in the subscriber tests.
        for (UWORD method = tManager::P_SWITCH_FUNCTION; method < tManager::P_LED_FUNCTION + cKeys; ++method)
            Subscribe(*mManager, *mWatcher, method, method);
        Pump();
    }
    void SetFilter(std::initializer_list<int> safeKeys)
    {
        cSurfaceSceneSafesOrRecallFilter filter;
        // Every call starts from a fresh filter, so keys left out of the list lose a safe given by
        // an earlier call, and an empty list clears them all.
        for (int key : safeKeys)
            filter.mSoftkeys[key].mSafe = true;
        mManager->SetRecallFilter(filter.mSoftkeys);
    }
    // Ticks until the queues are worked off, then until the links are made.
    void Work()
    {
        // The three queues are watched together because a tick can serve more than one of them.
        // The limit of 60 ticks keeps a queue that does not empty from hanging the test. The links
        // are settled afterwards, since applying a setting can replace a control and so queue new
        // links.
        for (int tick = 0; tick < 60 && (mManager->GetQueuedRecalls() || mManager->GetQueuedSwitchSettings() ||
                                         mManager->GetQueuedLEDSettings());
             ++tick)
            Tick();
        sLinkSettler::Run();
    }
    static std::string Holding(const cSoftSetting* const* settings, const sKeySettings& a, const sKeySettings& b)
    {
        std::string result;
        for (int slot = 0; slot < tManager::cNumberOfSettings; ++slot)
        {
            const cSoftSetting& setting = *settings[slot];
            // The comparison with a comes first, so a slot equal in both sets reads as 'a'. The
            // whole text has 53 characters: 26 for the switches, the bar, and 26 for the LEDs.
            // Switch key k is at index k and LED key k at index 27 + k.
            result += setting == a.Slot(slot) ? 'a' : setting == b.Slot(slot) ? 'b' : '.';
            if (slot == cKeys - 1)
                result += '|';
        }
        return result;
    }
    // Which slots of the live settings hold which set's setting: 'a', 'b',
    // or '.' for neither; switch slots, then '|' and LED slots.
    std::string Holding(const sKeySettings& a, const sKeySettings& b) const
    {
        std::vector<const cSoftSetting*> pointers;
        for (int slot = 0; slot < tManager::cNumberOfSettings; ++slot)
            pointers.push_back(&mManager->GetSetting(slot));
        return Holding(pointers.data(), a, b);
    }
    // The same of the status the sender was last answered with.
    std::string Answered(const sKeySettings& a, const sKeySettings& b) const
    {
        // The failure texts can't equal a pattern, so a missing or unreadable reply fails the
        // comparison and names its cause in the output.
        const auto replies = mSender->ReceivedWith(M_REPLY_OK);
        if (replies.empty())
            return "no answer";
        // The status owns the settings it has read, so it must stay in scope until the borrowed
        // pointers have been compared.
        cSoftKeyStatus status;
        cSurfaceSoftSettingFactory factory;
        if (!status.Read(replies.back(), factory) || status.mSwitchSettings.size() != size_t(cKeys) ||
            status.mLEDSettings.size() != size_t(cKeys))
            return "bad answer";
        // The LED pointers are appended behind the switch pointers to give the slot order that
        // Holding expects.
        std::vector<const cSoftSetting*> pointers = Pointers(status.mSwitchSettings, cKeys);
        for (const cSoftSetting* led : Pointers(status.mLEDSettings, cKeys))
            pointers.push_back(led);
        return Holding(pointers.data(), a, b);
    }
    // A pattern of 26 switch and 26 LED pointers with the given keys set apart.
    static std::string Pattern(char most, char some, std::initializer_list<int> keys)
    {
        // The same keys are set apart in both halves: Pattern('b', 'a', {2, 5}) starts "bbabba"
        // and repeats that after the bar. Where the halves should differ, tests cut two patterns
        // with substr, taking the first cKeys characters from one and those from cKeys + 1 on from
        // the other.
        std::string half(cKeys, most);
        for (int key : keys)
            half[key] = some;
        return half + '|' + half;
    }

    cTestEngineView mEngine;
    cSurfaceSceneSafesOrRecallFilter mScope;
    std::unique_ptr<cByteProbe> mBankSwitcher;
    std::unique_ptr<cByteProbe> mSceneManager;
    std::vector<std::unique_ptr<cByteProbe>> mSwitches;
    std::vector<std::unique_ptr<cByteProbe>> mLEDs;
};
TEST_F(SurfaceSoftKeys, FirstStartHoldsUnusedKeysAndAnswersAFullStatus)
{
    Build();
    for (int slot = 0; slot < tManager::cNumberOfSettings; ++slot)
        EXPECT_EQ(eSoftFunctionUnused, mManager->GetSetting(slot).GetFunction()) << slot;
    Send(M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mSender->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(1u, replies.size());
    // Byte 0 is the version, followed by two 16-bit counts at bytes 1 and 3. That makes a header
    // of 5 bytes, and 26 switch and 26 LED settings of equal size follow it.
    EXPECT_EQ(2, replies[0].GetDataBufferUBYTE(0));
    EXPECT_EQ(cKeys, replies[0].GetDataBufferUWORD(1));
    EXPECT_EQ(cKeys, replies[0].GetDataBufferUWORD(3));
    EXPECT_EQ(5 + 52 * cUnusedSoftSetting(eRGBLEDOff).GetSizeofData(), replies[0].mLength);
}

TEST_F(SurfaceSoftKeys, CompactSurfaceRefusesAPressOnKey20ButKeepsItsSettings)
{
    // The recorder has to exist before Build, because the link commands it looks for are issued
    // while the manager is being built and settled.
    cLinkCommandRecorder recorder;
    Build(tManager::cNumberOfCompactSoftKeys);
    for (const std::string& line : recorder.Lines())
    {
        // "User 20" is key 19, the first one past the 19 keys of a compact surface, and "User 26"
        // is the last. The check for "User 19" below proves that the recorder caught link commands
        // at all, without which these two would pass on an empty list.
        EXPECT_EQ(std::string::npos, line.find("User 20")) << line;
        EXPECT_EQ(std::string::npos, line.find("User 26")) << line;
    }
    bool key19Linked = false;
    for (const std::string& line : recorder.Lines())
        key19Linked = key19Linked || line.find("Control Surface User 19 Switch") != std::string::npos;
    EXPECT_TRUE(key19Linked);
    const cSpillsSoftSetting spill(eRGBLEDRed);
    // A setting is stored by key number even where the surface has no such key, so a session made
    // on a larger surface keeps it. The press on the same key is what gets refused.
    Send(tManager::P_SWITCH_FUNCTION + 20, Packed(spill));
    Work();
    EXPECT_TRUE(mManager->GetSetting(20) == spill);
    // Cleared so that the count of zero below covers the press alone and not what linking the new
    // control brought in.
    mBankSwitcher->ClearReceived();

    cTraceCapture capture;
    Send(tManager::P_SWITCH_STATE + 20, {1});
    EXPECT_TRUE(capture.Contains("Received message from invalid Softkey"));
    EXPECT_FALSE(mManager->GetControl(20)->GetSwitchState());
    EXPECT_EQ(0u, mBankSwitcher->ReceivedCount());

    // Key 19 (the 19th position) is a real key.
    Send(tManager::P_SWITCH_FUNCTION + 18, Packed(spill));
    Work();
    // The press is published by the switch probe, so it travels over the link made for "User 19"
    // and not as a message sent to the manager directly.
    mSwitches[18]->Publish(PARAMETER_BASE, {1});
    Pump();
    EXPECT_EQ(std::vector<tBytes>{{1}}, mBankSwitcher->ReceivedOn(4120));
}

TEST_F(SurfaceSoftKeys, PanelPressReachesTheSwitchControlAndItsLEDColourTheLEDObject)
{
    Build();
    Send(tManager::P_SWITCH_FUNCTION + 0, Packed(cSpillsSoftSetting(eRGBLEDMagenta)));
    Work();
    mSwitches[0]->Publish(PARAMETER_BASE, {1});
    Pump();
    // The release is sent as well, and the bank switcher must still have received a single {1}:
    // this function acts on the press and sends nothing on the release.
    mSwitches[0]->Publish(PARAMETER_BASE, {0});
    Pump();
    EXPECT_EQ(std::vector<tBytes>{{1}}, mBankSwitcher->ReceivedOn(4120));
    EXPECT_EQ(tBytes{eRGBLEDMagenta}, mLEDs[0]->ReceivedOn(PARAMETER_BASE).back());
    // The LED follows the state the bank switcher publishes: with 0 there, the colour goes back to
    // off although no key was touched.
    mBankSwitcher->Publish(4120, {0});
    Pump();
    EXPECT_EQ(tBytes{eRGBLEDOff}, mLEDs[0]->ReceivedOn(PARAMETER_BASE).back());

    cTraceCapture capture;
    // Valid LED numbers are 0 to 25, so 26 is the first one out of range.
    mManager->SetLEDState(26, eRGBLEDRed);
    EXPECT_TRUE(capture.Contains("LED 26 out of range. Number of soft LEDs 26"));
}

// A reader linking to the manager with sync gets each key's two settings and
// the colour its LED function lights, dark while unlit; a press is not a value.
TEST_F(SurfaceSoftKeys, ANewSubscriberGetsTheKeysSettingsAndTheColourItsLEDFunctionLights)
{
    Build();
    const sKeySettings a(1);
    // Key 2's LED lights while input 1 is the selected channel.
    const cChannelBasedSoftSetting select(eSoftFunctionSel, sChannelStripKey(eChannelStripInput, 0), eRGBLEDMagenta);
    const UWORD selected = BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SELECTED_CHANNEL);
    Send(tManager::P_SWITCH_FUNCTION + 3, Packed(a.Slot(3)));
    Send(tManager::P_LED_FUNCTION + 3, Packed(a.Slot(cKeys + 3)));
    Work();
    Send(tManager::P_LED_FUNCTION + 2, Packed(select));
    // Work settles the links of the new LED control before the selected channel is published, so
    // the control is there to hear it.
    Work();
    mBankSwitcher->Publish(selected, {eChannelStripInput, 0});
    Pump();

    cByteProbe reader("Soft key reader", tManager::cNumberOfParameters);
    const struct
    {
        UWORD mMethod;
        std::vector<tBytes> mValues;
    } cases[] = {
        {tManager::P_SWITCH_FUNCTION + 3, {Packed(a.Slot(3))}},
        {tManager::P_LED_FUNCTION + 3, {Packed(a.Slot(cKeys + 3))}},
        {tManager::P_LED_FUNCTION + 2, {Packed(select)}},
        {tManager::P_LED_COLOUR + 2, {{eRGBLEDMagenta}}},
        {tManager::P_LED_COLOUR + 5, {{eRGBLEDOff}}},
        {tManager::P_SWITCH_STATE + 2, {}},
    };
    for (const auto& c : cases)
    {
        // The final true asks for a sync, which is what makes the current value arrive without a
        // change. P_SWITCH_STATE expects an empty list because a press is an event and has no
        // current value to hand out.
        Subscribe(*mManager, reader, c.mMethod, c.mMethod, true);
        Pump();
        EXPECT_EQ(c.mValues, reader.ReceivedOn(c.mMethod)) << c.mMethod;
    }
    mBankSwitcher->Publish(selected, {eChannelStripInput, 1});
    Pump();
    reader.ClearReceived();
    // The reader takes the manager's LED 2 on its own method for LED 4. Method 2 already carries
    // the earlier link, so a separate method shows that the value came with this subscription.
    Subscribe(*mManager, reader, tManager::P_LED_COLOUR + 4, tManager::P_LED_COLOUR + 2, true);
    Pump();
    EXPECT_EQ(std::vector<tBytes>{{eRGBLEDOff}}, reader.ReceivedOn(tManager::P_LED_COLOUR + 4)) << "unlit";
}

// On a compact surface an LED past its 19 keys answers nothing.
TEST_F(SurfaceSoftKeys, CompactSurfaceAnswersNoColourForAnLEDPastItsKeys)
{
    Build(tManager::cNumberOfCompactSoftKeys);
    cByteProbe reader("Soft key reader", tManager::cNumberOfParameters);
    // Index 20 is past the 19 keys and is answered with a trace alone, while index 18, the last
    // valid one, is answered with its colour. Together they fix the limit from both sides.
    cTraceCapture capture;
    Subscribe(*mManager, reader, tManager::P_LED_COLOUR + 20, tManager::P_LED_COLOUR + 20, true);
    Pump();
    EXPECT_TRUE(reader.ReceivedOn(tManager::P_LED_COLOUR + 20).empty());
    EXPECT_TRUE(capture.Contains("Received update new object from invalid Soft LED - Index 20 No.Softkeys 19"));
    Subscribe(*mManager, reader, tManager::P_LED_COLOUR + 18, tManager::P_LED_COLOUR + 18, true);
    Pump();
    EXPECT_EQ(std::vector<tBytes>{{eRGBLEDOff}}, reader.ReceivedOn(tManager::P_LED_COLOUR + 18));
}

TEST_F(SurfaceSoftKeys, MethodTenAppliesEveryKeyAndMethodFourteenSparesTheSafeKeys)
{
    Build();
    const sKeySettings a(1), b(2);
    // The safes for keys 2 and 5 are in place before the first recall, which ignores them. Only
    // the second method looks at the filter, so the two keys keep a while the others take b.
    SetFilter({2, 5});
    Send(M_ALL_SET_CURRENT_STORE, Status(a));
    EXPECT_EQ(Pattern('.', '.', {}), Holding(a, b)) << "applied on a tick, not on arrival";
    Work();
    EXPECT_EQ(Pattern('a', 'a', {}), Holding(a, b));

    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(b));
    Work();
    EXPECT_EQ(Pattern('b', 'a', {2, 5}), Holding(a, b));

    // The last key's safe spares it too.
    SetFilter({cKeys - 1});
    // Before this recall keys 2 and 5 hold a and the others b. Sending a turns them all to a
    // except key 25, which keeps b in both its switch and its LED slot.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(a));
    Work();
    EXPECT_EQ(Pattern('a', 'b', {cKeys - 1}), Holding(a, b));
}

TEST_F(SurfaceSoftKeys, TwoQueuedRecallsAreEachDecidedByTheFilterOfTheirArrival)
{
    Build();
    const sKeySettings a(1), b(2);
    Send(M_ALL_SET_CURRENT_STORE, Status(a));
    Work();
    const sKeySettings c(3);
    SetFilter({1});
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(b));
    SetFilter({3});
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(c));
    // The filter is emptied while both recalls still wait. If it were read when a recall is
    // applied, neither key 1 nor key 3 would be spared below.
    SetFilter({});
    EXPECT_EQ(2u, mManager->GetQueuedRecalls());

    // One tick takes one recall from the queue, oldest first, which is what lets the test look at
    // the state between the two.
    Tick();
    // b under its own filter: key 1 safe.
    EXPECT_EQ(Pattern('b', 'a', {1}), Holding(a, b));
    Tick();
    // c under its own filter: key 3 safe, so key 3 keeps b; key 1 takes c.
    std::string expected = Pattern('.', 'b', {3});
    EXPECT_EQ(expected, Holding(a, b));
    EXPECT_TRUE(mManager->GetSetting(1) == c.Slot(1));
    EXPECT_TRUE(mManager->GetSetting(cKeys + 1) == c.Slot(cKeys + 1));
}

TEST_F(SurfaceSoftKeys, ShortCountsFillUnusedKeysAndLongCountsAreReadAndDropped)
{
    Build();
    const sKeySettings a(1), b(2);
    Send(M_ALL_SET_CURRENT_STORE, Status(a));
    Work();
    // Three switch settings, 28 LED settings (two past the last key).
    std::vector<const cSoftSetting*> leds = Pointers(b.mLEDs, cKeys);
    // The two surplus entries have to be real settings, since the reader must step through them to
    // reach the end of the message before dropping them.
    const cSpillsSoftSetting extra(eRGBLEDRed);
    leds.push_back(&extra);
    leds.push_back(&extra);
    SetFilter({4});
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(Pointers(b.mSwitches, 3), leds));
    Work();
    std::string expected = Pattern('b', 'a', {4});
    // Switches 0 to 2 take b and key 4 keeps a. The remaining switches were not in the message and
    // become unused, which shows as '.'. The LED half stays as the pattern gave it, because all 26
    // LED settings were sent.
    for (int key = 3; key < cKeys; ++key)
        if (key != 4)
            expected[key] = '.';
    EXPECT_EQ(expected, Holding(a, b));
    EXPECT_EQ(eSoftFunctionUnused, mManager->GetSetting(7).GetFunction());
    // Every key that changed was announced, the filled ones as unused.
    const auto heard = mWatcher->ReceivedOn(UWORD(tManager::P_SWITCH_FUNCTION + 7));
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(Packed(cUnusedSoftSetting(eRGBLEDOff)), heard[0]);
    EXPECT_TRUE(mWatcher->ReceivedOn(UWORD(tManager::P_SWITCH_FUNCTION + 4)).empty()) << "safe key";
}

TEST_F(SurfaceSoftKeys, StatusThatDoesNotReadWholeIsRefusedWithNothingChanged)
{
    Build();
    const sKeySettings a(1), b(2);
    Send(M_ALL_SET_CURRENT_STORE, Status(a));
    Work();
    tBytes longCount = Status(b);
    // The switch count is the 16-bit value at bytes 1 and 2 with the low byte last, so changing
    // byte 2 turns 26 into 40 while the payload stays as it was.
    longCount[2] = 40; // 40 switch settings claimed, 26 carried
    tBytes badVersion = Status(b);
    badVersion[0] = 3;
    tBytes cut = Status(b);
    cut.pop_back();
    struct sRow
    {
        const char* mName;
        tBytes mStatus;
        const char* mTrace;
    };
    const sRow rows[] = {
        {"count", longCount, "refused whole"},
        {"version", badVersion, "Version number mismatch, Version  = 3"},
        {"cut", cut, "refused whole"},
        {"empty", {}, "Soft key status"},
    };
    // The rows share one manager, so a row that changed something would also show up in the rows
    // after it. Work runs before the check to prove that nothing was left in a queue to be applied
    // later.
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mName);
        cTraceCapture capture;
        Send(M_ALL_SET_CURRENT_STORE, row.mStatus);
        Work();
        EXPECT_EQ(Pattern('a', 'a', {}), Holding(a, b));
        EXPECT_TRUE(capture.Contains(row.mTrace));
        EXPECT_EQ(0u, mWatcher->ReceivedCount());
    }
}

TEST_F(SurfaceSoftKeys, SettingMessagesAreRelayedAtOnceAndAppliedOnePerKindEachTick)
{
    Build();
    const sKeySettings a(1);
    Send(tManager::P_SWITCH_FUNCTION + 1, Packed(a.Slot(1)));
    // The relay is checked before any tick, so the watcher hears the new setting while GetSetting
    // still returns the old one.
    EXPECT_EQ(std::vector<tBytes>{Packed(a.Slot(1))}, mWatcher->ReceivedOn(tManager::P_SWITCH_FUNCTION + 1));
    EXPECT_TRUE(mSender->ReceivedWith(tManager::P_SWITCH_FUNCTION + 1).empty()) << "not back to the sender";
    Send(tManager::P_SWITCH_FUNCTION + 2, Packed(a.Slot(2)));
    Send(tManager::P_LED_FUNCTION + 1, Packed(a.Slot(cKeys + 1)));
    EXPECT_EQ(eSoftFunctionUnused, mManager->GetSetting(1).GetFunction());

    // The first tick takes one switch setting and one LED setting, both for key 1. The second
    // switch setting waits for the next tick although it arrived before the LED setting.
    Tick();
    EXPECT_TRUE(mManager->GetSetting(1) == a.Slot(1));
    EXPECT_TRUE(mManager->GetSetting(cKeys + 1) == a.Slot(cKeys + 1)) << "an LED setting on the same tick";
    EXPECT_EQ(eSoftFunctionUnused, mManager->GetSetting(2).GetFunction());
    Tick();
    EXPECT_TRUE(mManager->GetSetting(2) == a.Slot(2));
    EXPECT_TRUE(mManager->IsDirty(1) && mManager->IsDirty(2));

    // A newer setting for a key takes the place of its queued one.
    const sKeySettings b(2);
    Send(tManager::P_SWITCH_FUNCTION + 5, Packed(a.Slot(5)));
    Send(tManager::P_SWITCH_FUNCTION + 5, Packed(b.Slot(5)));
    // The queue holds one entry per key, so the second message overwrites the first in place. The
    // count stays 1 and one tick is enough to reach b.
    EXPECT_EQ(1u, mManager->GetQueuedSwitchSettings());
    Tick();
    EXPECT_TRUE(mManager->GetSetting(5) == b.Slot(5));
    EXPECT_EQ(0u, mManager->GetQueuedSwitchSettings());

    // A malformed setting is neither queued nor relayed.
    cTraceCapture capture;
    // The payload has the function byte and nothing after it, so the setting cannot be read.
    Send(tManager::P_SWITCH_FUNCTION + 6, {eSoftFunctionSceneRecall});
    EXPECT_EQ(0u, mManager->GetQueuedSwitchSettings());
    EXPECT_EQ(0u, mWatcher->ReceivedCount());
}

TEST_F(SurfaceSoftKeys, RecallQueueIsCappedDroppingTheOldest)
{
    Build();
    const sKeySettings a(1), b(2);
    cTraceCapture capture;
    // Fills the queue exactly to its limit. The recall of b is then one too many, and the first a
    // has to make room for it. Since recalls are applied in order, b is the last to land.
    for (size_t recall = 0; recall < tManager::cMaxQueuedRecalls; ++recall)
        Send(M_ALL_SET_CURRENT_STORE, Status(a));
    Send(M_ALL_SET_CURRENT_STORE, Status(b));
    EXPECT_EQ(tManager::cMaxQueuedRecalls, mManager->GetQueuedRecalls());
    EXPECT_TRUE(capture.Contains("the oldest dropped"));
    Work();
    EXPECT_EQ(Pattern('b', 'b', {}), Holding(a, b)) << "the newest recall is never lost";
}

TEST_F(SurfaceSoftKeys, AutoUpdateOverTwoScenesKeepsTheChangedKeyLiveInBoth)
{
    Build();
    const sKeySettings live(1), first(2), second(3), edit(4);
    Send(M_ALL_SET_CURRENT_STORE, Status(live));
    Work();
    // Switching tracking on starts from a state with no dirty keys, although the recall before it
    // changed every key.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(mManager->GetDirty());

    // Nothing changed yet: nothing to update.
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(first));
    // With no dirty key the update is answered by a failure reply without data, so the sender is
    // not given a status to store.
    EXPECT_EQ(1u, mSender->ReceivedWith(M_REPLY_FAIL).size());
    EXPECT_EQ(0, mSender->ReceivedWith(M_REPLY_FAIL)[0].mLength);

    // Only the LED function is edited, but the dirty flag belongs to the key. The merge therefore
    // also takes key 4's live switch function, which was not edited.
    Send(tManager::P_LED_FUNCTION + 4, Packed(edit.Slot(cKeys + 4)));
    Work();
    ASSERT_TRUE(mManager->IsDirty(4));

    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(first));
    // Key 4: its switch function from the live state (not the scene's), its
    // LED function the edited one; every other key from the scene.
    EXPECT_EQ(Pattern('b', 'a', {4}).substr(0, cKeys) + '|' + Pattern('b', '.', {4}).substr(cKeys + 1),
              Answered(live, first));
    // The second update gives the same pattern with another scene in the place of the first. If
    // merging the first scene had marked keys as dirty, live settings would show up in further
    // positions here.
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(second));
    EXPECT_EQ(Pattern('b', 'a', {4}).substr(0, cKeys) + '|' + Pattern('b', '.', {4}).substr(cKeys + 1),
              Answered(live, second))
        << "the first scene's merge marked nothing";

    // The live keys, their dirty flags and the panel are untouched.
    EXPECT_EQ(Pattern('a', 'a', {4}).substr(0, cKeys) + '|' + Pattern('a', '.', {4}).substr(cKeys + 1),
              Holding(live, first));
    for (int key = 0; key < cKeys; ++key)
        EXPECT_EQ(key == 4, mManager->IsDirty(key)) << key;
    EXPECT_EQ(0u, mWatcher->ReceivedCount());
}

TEST_F(SurfaceSoftKeys, UpdateWithoutTrackingTakesTheKeysInScopeFromTheLiveState)
{
    Build();
    const sKeySettings live(1), stored(2);
    Send(M_ALL_SET_CURRENT_STORE, Status(live));
    Work();
    // In this filter a set mSafe marks the key as in scope for the update, so key 6 is the one
    // taken from the live state, while the others keep what the scene stored.
    mScope.mSoftkeys[6].mSafe = true;
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(stored));
    EXPECT_EQ(Pattern('b', 'a', {6}), Answered(live, stored));
    EXPECT_EQ(Pattern('a', 'a', {}), Holding(live, stored));
}

TEST_F(SurfaceSoftKeys, SettingsSurviveARestartAndBadGuardsResetThem)
{
    Build();
    const sKeySettings a(1), b(2);
    Send(M_ALL_SET_CURRENT_STORE, Status(a));
    Work();
    Send(tManager::P_SWITCH_FUNCTION + 9, Packed(cSpillsSoftSetting(eRGBLEDBlue)));
    Work();
    // Destroying the manager and building it again makes the new one start from what the storage
    // holds. Key 9 got its own setting after the recall, which shows that single settings are
    // stored as well as recalls.
    Destroy();
    Build();
    std::string expected = Pattern('a', 'a', {});
    expected[9] = '.';
    EXPECT_EQ(expected, Holding(a, b));
    EXPECT_TRUE(mManager->GetSetting(9) == cSpillsSoftSetting(eRGBLEDBlue));
    EXPECT_NE(nullptr, dynamic_cast<cSceneRecallSoftControl*>(mManager->GetControl(cKeys + 3)))
        << "controls rebuilt from the stored settings";

    // The first guard broken: every key starts unused.
    Destroy();
    {
        QFile file(mRoot.filePath("Surface.sram"));
        // ReadWrite does not truncate, and a newly opened file is positioned at its start, so the
        // write replaces the first two bytes and leaves the settings behind them in place. The
        // braces close the file before Build opens it again.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(2, '\0'));
    }
    Build();
    EXPECT_EQ(Pattern('.', '.', {}), Holding(a, b));
}

TEST_F(SurfaceSoftKeys, ShowRecallDefersTheMixerConfigurationUntilTheInputConfiguration)
{
    // The configuration is set before Build, so the manager starts out with a main LR mix as its
    // default.
    mEngine.mMixerConfiguration.mNumberOfMonoAuxes = 6;
    mEngine.mMixerConfiguration.mMainMixMode = eMainMixLR;
    Build();
    const sChannelStripKey aux(eChannelStripMonoAux, 1);
    Send(tManager::P_SWITCH_FUNCTION + 0, Packed(cChannelBasedSoftSetting(eSoftFunctionMix, aux, eRGBLEDGreen)));
    Work();
    // Pressing the key of the selected mix returns to the helpers' default mix.
    const auto pressForDefault = [&]() {
        // Makes the key's own mix the selected one, since only then does a press ask for the
        // default mix. The received messages are cleared afterwards, so what is counted comes from
        // the press.
        mBankSwitcher->Publish(4102, {UBYTE(aux.mType), aux.mNumber});
        Pump();
        mBankSwitcher->ClearReceived();
        mSwitches[0]->Publish(PARAMETER_BASE, {1});
        Pump();
        mSwitches[0]->Publish(PARAMETER_BASE, {0});
        Pump();
        // A press must send exactly one message. Its first two bytes, strip type and number, are
        // compared, and in any other case the empty result fails the expectation.
        const auto sent = mBankSwitcher->ReceivedOn(4102);
        return sent.size() == 1 && sent[0].size() >= 2 ? tBytes(sent[0].begin(), sent[0].begin() + 2) : tBytes{};
    };
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((tBytes{eChannelStripMain, 0}), pressForDefault());

    mEngine.mMixerConfiguration.mMainMixMode = eMainMixNone;
    // With true the manager keeps working with the earlier configuration although the engine has
    // already changed. InputConfigurationChanged is the call that makes it take over the new one,
    // in which there is no main mix and the default becomes {0, 0}.
    mManager->MixerConfigurationChanged(true);
    Work();
    EXPECT_EQ((tBytes{eChannelStripMain, 0}), pressForDefault()) << "held back during a show recall";
    mManager->InputConfigurationChanged();
    Work();
    EXPECT_EQ((tBytes{0, 0}), pressForDefault()) << "taken with the input configuration";

    mEngine.mMixerConfiguration.mMainMixMode = eMainMixLR;
    mManager->MixerConfigurationChanged(false);
    Work();
    EXPECT_EQ((tBytes{eChannelStripMain, 0}), pressForDefault()) << "taken at once otherwise";
}

// The surface root builds its own manager when no part provides one.
class cOwnSoftKeyParts : public cRecordingSurfaceParts
{
public:
    using cRecordingSurfaceParts::cRecordingSurfaceParts;
    iSurfaceSoftKeyPart* CreateSoftKeyManager(cNonVolatileStorageManager&, cZEMSurfaceSceneManager*) override
    {
        // A null part makes the surface root fall back to building the manager itself, which is
        // the path under test.
        return nullptr;
    }
};

class SurfaceSoftKeysInTheSurface : public cSurfaceRootFixture
{
};

TEST_F(SurfaceSoftKeysInTheSurface, RootBuildsTheManagerWithTheModelsKeysAndGivesItTheRecallFilter)
{
    cProbeObject sender("Soft key editor", 4);
    // Type 11 refuses key 20 and type 10 accepts it. The order matters for the rest of the test:
    // the surface left after the loop is of type 10, whose manager is then used for the recalls.
    for (int unitType : {11, 10})
    {
        SCOPED_TRACE(unitType);
        // The surface was given a plain pointer to the parts, so it is destroyed before they are
        // replaced.
        mSurface.reset();
        mParts.reset(new cOwnSoftKeyParts(unitType));
        mSurface.reset(new cSurface(nullptr, mParts.get(), &mEngine));
        mSurface->InitialEnquiryComplete();
        sLinkSettler::Run();
        const UWORD handle = gRegistryRouter->LookupHandle(tManager::cName);
        ASSERT_NE(KVNet::cNoHandle, handle);
        cTraceCapture capture;
        const UBYTE press = 1;
        Post(handle, tManager::P_SWITCH_STATE + 20, &press, 1, sender.GetHandle());
        Pump();
        EXPECT_EQ(unitType == 11, capture.Contains("Received message from invalid Softkey"));
    }

    // A recall under the scene's filter: key 2 keeps its function.
    const UWORD handle = gRegistryRouter->LookupHandle(tManager::cName);
    const sKeySettings a(1), b(2);
    const auto send = [&](UWORD method, const tBytes& payload) {
        Post(handle, method, payload.data(), int(payload.size()), sender.GetHandle());
        Pump();
        // The manager inside the surface is reached by messages alone, so its queue counts can't
        // be read as Work does. One recall is sent at a time and needs one tick, so three are
        // enough.
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        sLinkSettler::Run();
    };
    send(M_ALL_SET_CURRENT_STORE, Status(a));
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mSoftkeys[2].mSafe = true;
    mSurface->SetRecallFilters(scene);
    send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(b));
    // Cleared so that the single reply expected below is the answer to this request.
    sender.ClearReceived();
    send(M_ALL_GET_CURRENT_STORE, {});
    const auto replies = sender.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(1u, replies.size());
    cSoftKeyStatus status;
    ASSERT_TRUE(status.Read(replies[0], cSurfaceSoftSettingFactory()));
    for (int key = 0; key < cKeys; ++key)
    {
        // Key 2 must still hold a in both its switch and its LED setting, because the filter given
        // to the surface has to reach the manager before the second recall arrives.
        const sKeySettings& expected = key == 2 ? a : b;
        EXPECT_TRUE(*status.mSwitchSettings[key] == expected.Slot(key)) << key;
        EXPECT_TRUE(*status.mLEDSettings[key] == expected.Slot(cKeys + key)) << key;
    }
}
} // namespace SurfaceSoftKeysTest
