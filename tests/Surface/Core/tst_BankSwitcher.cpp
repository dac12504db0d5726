/*
 * Drives a real cBankSwitcher through key, fader and status messages and checks what comes out of
 * it. Three things are looked at: the control each strip shows, the calls recorded by a fake
 * owner, and the parameter messages that reach a subscribed probe. The controls come from a fake
 * registry filled before each test. A test first builds the bank, then watches the parameters it
 * cares about, and only then sends keys, because the probe gets nothing for a parameter it has not
 * subscribed to. Refused input is mostly checked through the captured trace text together with
 * state that must not have moved.
 */
#include "BankTestSupport.h"
#include "ChannelStripFakes.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cBankSwitcher.h"
#include "Surface/Core/Banks/cBankSwitcherSettings.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace BankSwitcherTest
{
using tKey = std::pair<int, int>;

// The registry: a few real controls, found by type and number.
class cFakeLookup : public iBankChannelLookup
{
public:
    // The pointer stays owned by the map and is valid until the entry is replaced or mControls is
    // cleared. A pair that was not added gives null, so a layout naming an unregistered control
    // has nothing to show.
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const override
    {
        const auto found = mControls.find({int(type), number});
        return found == mControls.end() ? nullptr : found->second.get();
    }
    // Adding the same type and number twice destroys the first control, so do not re-add one while
    // a bank may still show it.
    void Add(eChannelStripType type, UBYTE number, iChannelStripManager* manager)
    {
        sStripConfig config;
        config.mStripType = type;
        config.mStripNumber = number;
        const std::string name = "Bank Test Strip " + std::to_string(int(type)) + "." + std::to_string(number);
        mControls[{int(type), number}] = std::make_unique<cChannelStripControl>(
            name.c_str(), cChannelStripControl::cNumberOfBaseParameters, false, config, manager, nullptr);
    }
    std::map<tKey, std::unique_ptr<cChannelStripControl>> mControls;
};

// The manager: records what the bank asks of it.
class cFakeOwner : public iBankSwitcherOwner
{
public:
    // Only records the pointer. Nothing is reported back to the bank, so a test that wants the
    // bank to know its selection must call OnSelectedChannel itself.
    void SelectChannel(cChannelStripControl* control) override { mSelected = control; }
    void ClearChannelSelect() override { mSelected = nullptr; }
    cChannelStripControl* GetSelectedChannel() const override { return mSelected; }
    // Keeps just the type and number, which is enough to name the mix: main 1 is recorded as {8,
    // 1}. The default mix is recorded as {-1, -1}, the same value as before any call.
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE, eBank, UBYTE, UBYTE) override
    {
        mMix = {int(type), number};
    }
    void SelectDefaultMixChannel() override { mMix = {-1, -1}; }
    bool IsSelectedMix(const cChannelStripControl*) const override { return false; }
    void BankSwitcherLayerChanged(eBank, UBYTE layer) override { mLayers.push_back(layer); }
    void StripSelected(UBYTE strip, eBank, UBYTE) override { mStripSelected.push_back(strip); }
    void VisibleChannelStripSettingsUpdated() override { ++mVisibleUpdates; }
    void ChannelStripSettingsChanged(eBank) override { ++mSettingsChanges; }
    void TalkbackAssignChanged(bool on) override { mTalkback.push_back(on); }
    void FreezeAssignOff() override { ++mFreezeOff; }
    void SceneSafeAssignChanged(bool on) override { mSceneSafe.push_back(on); }
    void InhibitDCAMixFlash(bool inhibit) override { mInhibits.push_back(inhibit); }
    // Counts each refusal in mBlocked, while HasUserPermission answers the same question without
    // counting. The difference lets a test tell a reported refusal from a silent check.
    bool CheckUserPermission(eUserPermissions permission) override
    {
        if (!mDenied.count(permission))
            return true;
        ++mBlocked;
        return false;
    }
    bool HasUserPermission(eUserPermissions permission) const override { return !mDenied.count(permission); }
    UBYTE GetNumberOfMonoFXSends() const override { return 4; }
    // Input 2 is the one stereo pair, so inputs 2 and 3 share a strip and the strip after it shows
    // input 4.
    bool IsStereoInputPair(UBYTE input) const override { return input == 2; }
    bool GetPAFLLink(int) const override { return false; }
    std::string GetEnginePrefix() const override { return "Rack/"; }

    cChannelStripControl* mSelected = nullptr;
    tKey mMix{-1, -1};
    std::vector<int> mLayers;
    std::vector<int> mStripSelected;
    int mVisibleUpdates = 0;
    int mSettingsChanges = 0;
    std::vector<bool> mTalkback;
    int mFreezeOff = 0;
    std::vector<bool> mSceneSafe;
    std::vector<bool> mInhibits;
    std::set<int> mDenied;
    int mBlocked = 0;
};
} // namespace BankSwitcherTest

// Owns everything the bank is given by pointer or reference, so those objects can be kept alive
// for as long as the bank exists. Tests must call Build before Watch, Key, Fader or Shown, which
// all dereference mBank.
class BankSwitcher : public cBankFixture
{
protected:
    void SetUp() override
    {
        cBankFixture::SetUp();
        // Type none is a registered control too. An unassigned strip therefore shows "0.0" rather
        // than the "-" that stands for a null control.
        mLookup.Add(eChannelStripNone, 0, &mStripManager);
        for (UBYTE n = 0; n < 6; ++n)
        {
            mLookup.Add(eChannelStripMain, n, &mStripManager);
            mLookup.Add(eChannelStripMonoAux, n, &mStripManager);
            mLookup.Add(eChannelStripInput, n, &mStripManager);
        }
        mLookup.Add(eChannelStripFXReturn, 0, &mStripManager);
        mLookup.Add(eChannelStripMIDI, 0, &mStripManager);
        // Created once per test and not in Build, so a second Build in the same test would get the
        // same storage object.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface.sram"), 0x4000, false, true);
        mProbe = std::make_unique<cProbeObject>("probe", cBankSwitcher::cNumberOfParameters);
    }
    void TearDown() override
    {
        // The bank goes first because it works with the controls, drivers and storage held by the
        // fixture. Clearing the controls before it would leave it with dangling pointers while it
        // is being destroyed.
        mBank.reset();
        mProbe.reset();
        mLookup.mControls.clear();
        cBankFixture::TearDown();
    }
    cBankSwitcher& Build(eBank bank, UBYTE strips)
    {
        // The old bank must be gone before its display drivers are cleared and its LED driver is
        // replaced, since it was handed raw pointers to them.
        mBank.reset();
        mDisplays.clear();
        for (int board = 0; board < 3; ++board)
            mDisplays.push_back(std::make_unique<cOfflineStripDisplayDriver>());
        std::vector<iStripDisplayDriver*> displays;
        for (auto& display : mDisplays)
            displays.push_back(display.get());
        mLEDs = std::make_unique<cOfflineStripLEDDriver>(strips, false);
        const std::string name = bank == eBankLeft ? "Channel Left Bank Switcher" : "Channel Middle Bank Switcher";
        mBank = std::make_unique<cBankSwitcher>(name.c_str(), &mOwner, mLEDs.get(), bank, displays.data(),
                                                int(displays.size()), *mStorage, strips, 0, 6, &mLookup);
        // Start-up is completed and its messages are pumped before the test can subscribe the
        // probe, so Received starts from the first action of the test itself.
        mBank->InitialEnquiryComplete();
        Pump();
        return *mBank;
    }
    // Subscribes under the same method number on both sides, so Received can look messages up by
    // parameter. No sync is asked for here; the last test passes that argument itself to get
    // current values.
    void Watch(int parameter)
    {
        Subscribe(*mBank, *mProbe, cBankSwitcher::Method(parameter), cBankSwitcher::Method(parameter));
    }
    void Key(int parameter, UBYTE value) { Send(*mBank, cBankSwitcher::Method(parameter), {value}); }
    // The position travels as two bytes, high byte first: 150 is sent as {0, 150} and 300 would be
    // {1, 44}.
    void Fader(UBYTE strip, UWORD position)
    {
        Send(*mBank, cBankSwitcher::Method(cBankSwitcher::P_FADER + strip), {UBYTE(position >> 8), UBYTE(position)});
    }
    // Gives the values in order of arrival since the probe was last cleared. A payload of two or
    // more bytes is read as one word from its start, so {0, 196} gives 196; a single byte gives
    // itself and an empty payload gives -1.
    std::vector<int> Received(int parameter) const
    {
        Pump();
        std::vector<int> values;
        for (const cKVNetMessage& m : mProbe->ReceivedWith(cBankSwitcher::Method(parameter)))
            values.push_back(m.mLength >= 2 ? int(m.GetDataBufferUWORD(0)) : m.mLength ? m.GetDataBufferUBYTE(0) : -1);
        return values;
    }
    // Writes the shown control as type.number, so "8.5" is main 5, "4.1" mono aux 1 and "1.2"
    // input 2. A null control gives "-".
    std::string Shown(UBYTE strip) const
    {
        const cChannelStripControl* control = mBank->GetShownControl(strip);
        if (!control)
            return "-";
        return std::to_string(int(control->GetStripConfig().mStripType)) + "." +
               std::to_string(control->GetStripConfig().mStripNumber);
    }

    cTraceCapture mCapture;
    // Members are destroyed in reverse order, so the directory outlives the storage whose file is
    // in it, and the strip manager outlives the controls that were given a pointer to it.
    QTemporaryDir mDir;
    ChannelStripFakes::cFakeStripManager mStripManager;
    BankSwitcherTest::cFakeLookup mLookup;
    BankSwitcherTest::cFakeOwner mOwner;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cOfflineStripDisplayDriver>> mDisplays;
    std::unique_ptr<cOfflineStripLEDDriver> mLEDs;
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cBankSwitcher> mBank;
};

// The default middle layout runs on across layers: mains 0 to 5 fill strips 0 to 5, auxes 0 and 1
// take strips 6 and 7, and layer 1 goes on with aux 2.
TEST_F(BankSwitcher, ShowsItsDefaultLayers_AndChangesLayerOnTheLayerKey)
{
    Build(eBankMiddle, 8);
    EXPECT_EQ(Shown(0), "8.0");
    EXPECT_EQ(Shown(5), "8.5");
    EXPECT_EQ(Shown(6), "4.0");
    EXPECT_EQ(Shown(7), "4.1");
    Watch(cBankSwitcher::P_LAYER);
    Key(cBankSwitcher::P_LAYER, 1);
    EXPECT_EQ(Shown(0), "4.2");
    EXPECT_EQ(mOwner.mLayers, (std::vector<int>{1}));
    // An out-of-range layer is traced and dropped: the bank stays on layer 1 instead of clamping
    // to the last layer.
    Key(cBankSwitcher::P_LAYER, 9);
    EXPECT_TRUE(mCapture.Contains("Layer out of range 9"));
    EXPECT_EQ(mBank->GetCurrentLayer(), 1);

    // The layer peak LEDs go out every tick, changed or not.
    for (int layer = 0; layer < 6; ++layer)
        Watch(cBankSwitcher::P_LAYER_PEAK + layer);
    Tick();
    Tick();
    // Two ticks give two equal values, which shows that an unchanged peak is sent again and not
    // suppressed.
    EXPECT_EQ(Received(cBankSwitcher::P_LAYER_PEAK + 5), (std::vector<int>{0, 0}));
}

TEST_F(BankSwitcher, LeftBankTakesTheInputs_AStereoPairOnOneStrip)
{
    Build(eBankLeft, 4);
    EXPECT_EQ(Shown(0), "1.0");
    EXPECT_EQ(Shown(2), "1.2");
    EXPECT_EQ(Shown(3), "1.4");
}

TEST_F(BankSwitcher, ResetHeldSnapsTheFader)
{
    Build(eBankMiddle, 8);
    Watch(cBankSwitcher::P_FADER + 2);
    Fader(2, 100);
    EXPECT_EQ(mBank->GetFaderPosition(2), 100);
    Key(cBankSwitcher::P_RESET, 1);
    // Reset is still held for both moves. 150 coming from 100 lands on 196, and 120 coming from
    // 196 lands on 0, so the sent position is replaced and not stored.
    Fader(2, 150);
    EXPECT_EQ(mBank->GetFaderPosition(2), 196);
    Fader(2, 120);
    EXPECT_EQ(mBank->GetFaderPosition(2), 0);
    // The plain move to 100 is missing from this list: only the positions changed by the snap are
    // sent to subscribers.
    EXPECT_EQ(Received(cBankSwitcher::P_FADER + 2), (std::vector<int>{196, 0}));
    EXPECT_EQ(mBank->GetCurrentFaderValue(2), 0);
}

TEST_F(BankSwitcher, SelectAndMixKeysNeedTheirPermissions)
{
    Build(eBankMiddle, 8);
    Watch(cBankSwitcher::P_SELECT + 1);
    Watch(cBankSwitcher::P_MIX + 1);
    mOwner.mDenied = {eUserPermissionSelKeys, eUserPermissionMixKeys};
    Key(cBankSwitcher::P_SELECT + 1, 1);
    Key(cBankSwitcher::P_MIX + 1, 1);
    // A refused press is answered with 0, so whoever shows the key's state is told that it did not
    // take. The owner's selection and mix stay as they were, and each key counts one refusal.
    EXPECT_EQ(Received(cBankSwitcher::P_SELECT + 1), (std::vector<int>{0}));
    EXPECT_EQ(Received(cBankSwitcher::P_MIX + 1), (std::vector<int>{0}));
    EXPECT_EQ(mOwner.mBlocked, 2);
    EXPECT_EQ(mOwner.mSelected, nullptr);
    EXPECT_EQ(mOwner.mMix, (BankSwitcherTest::tKey{-1, -1}));

    mOwner.mDenied.clear();
    Key(cBankSwitcher::P_SELECT + 1, 1);
    EXPECT_EQ(mOwner.mSelected, mBank->GetShownControl(1));
    EXPECT_EQ(mOwner.mStripSelected, (std::vector<int>{1}));
    // Stands in for the owner's answer to the selection, which the fake does not give by itself.
    mBank->OnSelectedChannel(mOwner.mSelected);
    Key(cBankSwitcher::P_MIX + 1, 1);
    EXPECT_EQ(mOwner.mMix, (BankSwitcherTest::tKey{8, 1}));
    // Value 0 on the mix key of the chosen strip goes back to the default mix, recorded as {-1,
    // -1}.
    Key(cBankSwitcher::P_MIX + 1, 0);
    EXPECT_EQ(mOwner.mMix, (BankSwitcherTest::tKey{-1, -1}));

    // A strip showing no channel only turns its select LED off.
    Watch(cBankSwitcher::P_SELECT + 7);
    // On eight strips, strip 7 of layer 5 is entry 5 * 8 + 7 = 47, which the default layout leaves
    // unassigned.
    Key(cBankSwitcher::P_LAYER, 5);
    Key(cBankSwitcher::P_SELECT + 7, 1);
    EXPECT_EQ(Shown(7), "0.0");
    EXPECT_EQ(Received(cBankSwitcher::P_SELECT + 7).back(), 0);
    EXPECT_EQ(mOwner.mStripSelected, (std::vector<int>{1}));
}

TEST_F(BankSwitcher, FreezeTalkbackAndSceneSafeModes)
{
    Build(eBankLeft, 4);
    Watch(cBankSwitcher::P_TALKBACK_RESET);
    Key(cBankSwitcher::P_RESET, 1);
    Key(cBankSwitcher::P_TALKBACK_ASSIGN, 1);
    Key(cBankSwitcher::P_RESET, 0);
    // Turning talkback assign on while reset is held sends the reset once; releasing reset
    // afterwards adds no second message.
    EXPECT_EQ(mProbe->ReceivedWith(cBankSwitcher::Method(cBankSwitcher::P_TALKBACK_RESET)).size(), 1u);
    EXPECT_EQ(mOwner.mTalkback, (std::vector<bool>{true}));

    // Freeze is refused while talkback assign is on; its release still ends it.
    Key(cBankSwitcher::P_FREEZE, 1);
    EXPECT_FALSE(mBank->IsFreezeMode());
    Key(cBankSwitcher::P_FREEZE, 0);
    // The release reaches the owner although freeze mode never started, so FreezeAssignOff must
    // cope with a call that had no matching start.
    EXPECT_EQ(mOwner.mFreezeOff, 1);
    Key(cBankSwitcher::P_TALKBACK_ASSIGN, 0);

    // Freeze mode: a mix key freezes its strip on the current layer.
    Watch(cBankSwitcher::P_NOTIFY);
    Key(cBankSwitcher::P_FREEZE, 1);
    EXPECT_TRUE(mBank->IsFreezeMode());
    // The notify value tells the modes apart: 1 arrives when freeze starts, and 2 when scene safe
    // does further down.
    EXPECT_EQ(Received(cBankSwitcher::P_NOTIFY), (std::vector<int>{1}));
    Key(cBankSwitcher::P_MIX + 2, 1);
    EXPECT_TRUE(mBank->GetSettings().IsFrozen(2));
    Key(cBankSwitcher::P_LAYER, 1);
    EXPECT_EQ(Shown(2), "1.2"); // frozen on layer 0
    // Layer 0 holds inputs 0, 1, 2 and 4 because of the stereo pair, so layer 1 begins with input
    // 5. Strip 0 follows the layer change while frozen strip 2 keeps input 2.
    EXPECT_EQ(Shown(0), "1.5");
    Key(cBankSwitcher::P_FREEZE, 0);
    EXPECT_EQ(mOwner.mInhibits, (std::vector<bool>{false, true, false}));

    // Scene safe, with freeze off: taken and told to the manager.
    Key(cBankSwitcher::P_SCENE_SAFE, 1);
    EXPECT_TRUE(mBank->IsSceneSafeMode());
    EXPECT_EQ(mOwner.mSceneSafe, (std::vector<bool>{true}));
    EXPECT_EQ(Received(cBankSwitcher::P_NOTIFY).back(), 2);
}

// Repeats the left bank's key sequence on the middle one. The assign mode still turns on, but
// neither the reset message nor the call to the owner is made.
TEST_F(BankSwitcher, MiddleBankSendsNoTalkbackReset)
{
    Build(eBankMiddle, 4);
    Watch(cBankSwitcher::P_TALKBACK_RESET);
    Key(cBankSwitcher::P_RESET, 1);
    Key(cBankSwitcher::P_TALKBACK_ASSIGN, 1);
    EXPECT_TRUE(mProbe->ReceivedWith(cBankSwitcher::Method(cBankSwitcher::P_TALKBACK_RESET)).empty());
    EXPECT_TRUE(mOwner.mTalkback.empty());
    EXPECT_TRUE(mBank->IsTalkbackAssignMode());
}

TEST_F(BankSwitcher, FXReturnsShowOnlyWhenShort)
{
    Build(eBankMiddle, 8);
    // FX return 0 is entry 20: layer 2, strip 4.
    Key(cBankSwitcher::P_LAYER, 2);
    EXPECT_EQ(Shown(4), "0.0");
    Key(cBankSwitcher::P_FX_RETURN_SHORT + 0, 1);
    EXPECT_EQ(Shown(4), "12.0");
    // Checks only that the owner was told at least once, so the exact number of updates is left
    // open.
    EXPECT_GE(mOwner.mVisibleUpdates, 1);
}

TEST_F(BankSwitcher, StatusRoundTripAndRefusals)
{
    Build(eBankMiddle, 8);
    Watch(cBankSwitcher::P_FREEZE_STRIP + 0);
    std::vector<UBYTE> status = mBank->GetSettings().EncodeStatus();
    // The status has two bytes ahead of its entries, then a type and a number for each. Entry 1 is
    // therefore at bytes 4 and 5. Type 9 with number 4 is taken over as main 4, shown as "8.4".
    status[2 + 2 * 1] = 9; // layer 0 strip 1: a retired main type
    status[3 + 2 * 1] = 4;
    Send(*mBank, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Shown(1), "8.4");
    EXPECT_EQ(mOwner.mSettingsChanges, 1);
    EXPECT_EQ(Received(cBankSwitcher::P_FREEZE_STRIP + 0), (std::vector<int>{0}));

    // One missing byte is enough to refuse the whole status. The settings count staying at 1 shows
    // that no change was announced.
    std::vector<UBYTE> truncated(status.begin(), status.end() - 1);
    Send(*mBank, M_ALL_SET_CURRENT_STORE, truncated);
    EXPECT_TRUE(mCapture.Contains("Bank switcher status length is wrong"));
    EXPECT_EQ(mOwner.mSettingsChanges, 1);

    // Filtered by the recall filter, method 14 is ignored.
    mBank->SetRecallFilter(true);
    // Number 5 would show as "8.5" if the message were taken, so the unchanged "8.4" proves that
    // it was ignored.
    status[3 + 2 * 1] = 5;
    Send(*mBank, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(Shown(1), "8.4");

    // Parameter 1 of the wrong length is refused.
    Send(*mBank, cBankSwitcher::Method(cBankSwitcher::P_SETTINGS), std::vector<UBYTE>(10, 0));
    // The expected length is two bytes for each strip on each layer: 8 strips * 6 layers * 2 = 96.
    EXPECT_TRUE(mCapture.Contains("Channel strip settings length is wrong 10 96"));
    EXPECT_EQ(Shown(0), "8.0");
}

TEST_F(BankSwitcher, PAFLFollowsSelectAndMixWhenLinked)
{
    Build(eBankLeft, 4);
    mBank->SetPAFLLinks(true, true, false);
    Key(cBankSwitcher::P_PAFL + 1, 1);
    EXPECT_EQ(mOwner.mSelected, mBank->GetShownControl(1));
    EXPECT_EQ(mOwner.mMix, (BankSwitcherTest::tKey{1, 1}));

    // Without the select and mix keys' rights PAFL only listens.
    mOwner.mSelected = nullptr;
    mOwner.mMix = {-1, -1};
    mOwner.mDenied = {eUserPermissionSelKeys, eUserPermissionMixKeys};
    Key(cBankSwitcher::P_PAFL + 0, 1);
    EXPECT_EQ(mOwner.mSelected, nullptr);
    EXPECT_EQ(mOwner.mMix, (BankSwitcherTest::tKey{-1, -1}));
    // The bank must use HasUserPermission on this path. CheckUserPermission would count a refusal
    // although the user pressed no select or mix key.
    EXPECT_EQ(mOwner.mBlocked, 0); // asked, not reported
}

TEST_F(BankSwitcher, ShowsASpilledLayoutUntilItIsRemoved)
{
    Build(eBankMiddle, 4);
    Key(cBankSwitcher::P_LAYER, 2);
    Watch(cBankSwitcher::P_SPILL_SHOWN);
    // A spill layout needs one entry for each strip on each layer, 4 * 6 = 24. Entries left at
    // their defaults are of type none and show "0.0".
    std::vector<sStripConfig> layout(24);
    layout[1].mStripType = eChannelStripInput;
    layout[1].mStripNumber = 4;
    mBank->UseSpillConfig(layout);
    EXPECT_TRUE(mBank->IsSpillShown());
    // Spilling moves the bank to layer 0, and removing the spill brings back layer 2. There strip
    // 0 is entry 2 * 4 + 0 = 8, which is aux 2.
    EXPECT_EQ(mBank->GetCurrentLayer(), 0);
    EXPECT_EQ(Shown(1), "1.4");
    EXPECT_EQ(Shown(0), "0.0");
    mBank->RemoveSpillConfig();
    EXPECT_EQ(mBank->GetCurrentLayer(), 2);
    EXPECT_EQ(Shown(0), "4.2");
    EXPECT_EQ(Received(cBankSwitcher::P_SPILL_SHOWN), (std::vector<int>{1, 0}));
    mBank->UseSpillConfig(std::vector<sStripConfig>(5));
    EXPECT_TRUE(mCapture.Contains("Spill layout size is wrong 5 24"));
}

// What a strip's view keeps reaches a subscriber that links with sync, in the
// layout it is informed in; a parameter without a current value still traces.
TEST_F(BankSwitcher, NewSubscribersGetWhatTheStripViewsKeep)
{
    Build(eBankLeft, 4);
    // The reference belongs to the bank and must not be used after another Build. Every parameter
    // below adds 2 because this is the view of strip 2.
    cChannelListener& view = *mBank->GetListener(2);
    view.SetGainRotaryRange(0x8500, 0xBC00);
    view.SetGainRotary(0x9A00);
    view.SetPanRotaryRange(0, 74);
    view.SetPanRotary(37);
    view.SetCustomRotaryValue(eCustomRotary2, 0x1234);
    view.SetCustomRotaryRange(eCustomRotary3, 0x5800, 0x8A00, true);
    view.SetSORRotary(0x7000);
    view.SetPreIcon(true);
    view.SetPrePostMode(SHIFT_MODE_NONE);
    view.SetOnIcon(true);
    view.SetMixAssignMode(SHIFT_MODE_SELECTED_MIX);
    view.SetInDCAGroup(true);
    view.SetSafeIcon(true);
    view.SetText("Vox");
    view.SetColour(eLCDBacklightColours(5));
    view.SetRotaryColour(eRGBLEDBlue);
    view.SetChannelType(eChannelStripMonoAux);
    view.SetPeaking(true);
    view.SetLowerDisplay(LOWER_DISPLAY_PAN, 3);
    // Delivers the changes before the probe subscribes, so what it gets later can only be the
    // current value sent on linking.
    Pump();

    using B = cBankSwitcher;
    // Words go out high byte first, and a range is its two ends followed by a flag byte. Custom
    // rotary parameters are laid out in blocks of cMaxStrips, so rotary 3 on strip 2 is at 3 *
    // cMaxStrips + 2. Text keeps its closing zero, and the lower display sends the mode without
    // the 3 set beside it.
    const std::vector<std::pair<int, std::vector<UBYTE>>> cases = {
        {B::P_GAIN_ROTARY + 2, {0x9A, 0x00}},
        {B::P_GAIN_RANGE + 2, {0x85, 0x00, 0xBC, 0x00, 0}},
        {B::P_PAN_ROTARY + 2, {0, 37}},
        {B::P_PAN_RANGE + 2, {0, 0, 0, 74, 0}},
        {B::P_CUSTOM_ROTARY + 2 * B::cMaxStrips + 2, {0x12, 0x34}},
        {B::P_CUSTOM_RANGE + 3 * B::cMaxStrips + 2, {0x58, 0x00, 0x8A, 0x00, 1}},
        {B::P_SOR_ROTARY + 2, {0x70, 0x00}},
        {B::P_PRE_ICON + 2, {1}},
        {B::P_PRE_POST_MODE + 2, {UBYTE(SHIFT_MODE_NONE)}},
        {B::P_ASSIGN_ICON + 2, {1}},
        {B::P_ASSIGN_MODE + 2, {UBYTE(SHIFT_MODE_SELECTED_MIX)}},
        {B::P_IN_DCA + 2, {1}},
        {B::P_SAFE + 2, {1}},
        {B::P_TEXT + 2, {'V', 'o', 'x', 0}},
        {B::P_COLOUR + 2, {5}},
        {B::P_ROTARY_COLOUR + 2, {UBYTE(eRGBLEDBlue)}},
        {B::P_CHANNEL_TYPE + 2, {UBYTE(eChannelStripMonoAux)}},
        {B::P_STRIP_PEAK + 2, {1}},
        {B::P_LOWER_DISPLAY + 2, {UBYTE(LOWER_DISPLAY_PAN)}},
        // Another strip's view: its own (untouched) value.
        {B::P_PRE_ICON + 1, {0}},
    };
    for (const auto& [parameter, expected] : cases)
    {
        mProbe->ClearReceived();
        Subscribe(*mBank, *mProbe, B::Method(parameter), B::Method(parameter), true);
        Pump();
        const std::vector<cKVNetMessage> received = mProbe->ReceivedWith(B::Method(parameter));
        // Must stop the test on failure, because the next lines read the first message. Exactly
        // one also means the value is not sent twice on linking.
        ASSERT_EQ(received.size(), 1u) << parameter;
        std::vector<UBYTE> payload;
        for (int i = 0; i < received[0].mLength; ++i)
            payload.push_back(received[0].GetDataBufferUBYTE(i));
        EXPECT_EQ(payload, expected) << parameter;
    }
    // Has to be checked before the next loop, which causes this very trace on purpose.
    EXPECT_FALSE(mCapture.Contains("Method undefined at this level"));

    // Beyond the bank's strips, and a meter, have no current value.
    for (int parameter : {B::P_GAIN_ROTARY + 4, B::P_CUSTOM_RANGE + 3 * B::cMaxStrips + 4, B::P_METER + 2})
    {
        mProbe->ClearReceived();
        Subscribe(*mBank, *mProbe, B::Method(parameter), B::Method(parameter), true);
        Pump();
        EXPECT_TRUE(mProbe->ReceivedWith(B::Method(parameter)).empty()) << parameter;
    }
    // One trace for each of the three parameters: a sync request that cannot be answered is
    // reported and not dropped silently.
    EXPECT_EQ(mCapture.CountPrinted("Method undefined at this level"), 3);
}
