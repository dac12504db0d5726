// The touch screen's bank model against the surface's real bank switcher
// manager and banks on a two-bank model (left 12 strips, right 8): the
// tables fill from the banks on linking, edits come back as their inverse
// and reach the bank on the next tick, the surface's changes reach the
// views, and the layer, link, spill and no-sends messages. The tick's
// messages are counted on a model with no surface, where a probe is the one
// subscriber.

#include "Surface/Core/BankManagerTestSupport.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cBankSwitcher.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/Banks/cBankSwitcherManagerSettings.h"
#include "Surface/Core/Root/cHomeKeyManager.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/BankSwitcherProtocol.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string_view>
#include <vector>

namespace UIBankSwitcherManagerTest
{
using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;
using tEvents = cUIBankSwitcherManager::tEvents;
using tBytes = std::vector<UBYTE>;
namespace BSP = BankSwitcherProtocol;

// The tests address the banks by the protocol's numbers while the banks answer to their own
// enumerators. Checking the pairs at compile time turns a renumbering on one side into a build
// error instead of messages that go unheard.
static_assert(BSP::Method(BSP::P_STRIP_SETTINGS) == cBankSwitcher::Method(cBankSwitcher::P_SETTINGS), "");
static_assert(BSP::Method(BSP::P_LAYER) == cBankSwitcher::Method(cBankSwitcher::P_LAYER), "");
static_assert(BSP::Method(BSP::P_VISIBLE_STRIP_SETTINGS) == cBankSwitcher::Method(cBankSwitcher::P_VISIBLE_SETTINGS),
              "");
static_assert(BSP::Method(BSP::P_SPILT) == cBankSwitcher::Method(cBankSwitcher::P_SPILL_SHOWN), "");
static_assert(BSP::Method(BSP::P_SPILL_STRIP_SETTINGS) == cBankSwitcher::Method(cBankSwitcher::P_SPILL_LAYOUT), "");
static_assert(std::string_view(BSP::cHomeSwitchName) == cHomeKeyManager::cHomeSwitchName, "");

// Builds an edit for PerformStripAssignTasks(), and also the expected value for events that come
// back from it or reach a listener.
tEvent Event(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number)
{
    tEvent event;
    event.mBank = bank;
    event.mLayer = layer;
    event.mStrip = strip;
    event.mKey = sChannelStripKey(type, number);
    return event;
}

// Compares all four fields, so an event with the right key at the wrong bank, layer or strip does
// not match.
bool Same(const tEvent& a, const tEvent& b)
{
    return a.mBank == b.mBank && a.mLayer == b.mLayer && a.mStrip == b.mStrip && a.mKey == b.mKey;
}

// A strip-settings payload of strips strips per layer, every key (type, n)
// with n counting from first.
tBytes Table(int strips, eChannelStripType type, int first)
{
    tBytes bytes;
    // Entries run layer by layer, two bytes each, so layer l, strip s is entry l * strips + s.
    // With 8 strips the six layers give 48 entries and 96 bytes; with first = 10, layer 2, strip 1
    // is entry 17 and holds number 27.
    for (int entry = 0; entry < BSP::cNumberOfLayers * strips; ++entry)
    {
        bytes.push_back(UBYTE(type));
        bytes.push_back(UBYTE(first + entry));
    }
    return bytes;
}

// Copies the data out of a message so that payloads can be compared as vectors; a message of
// length 0 gives an empty one.
tBytes Payload(const cKVNetMessage& message)
{
    tBytes bytes;
    for (int i = 0; i < message.mLength; ++i)
        bytes.push_back(message.GetDataBufferUBYTE(i));
    return bytes;
}

// Keeps the events of each call as a separate entry, so a test can tell no call at all from a call
// with an empty list. The manager gets a raw pointer to the listener, and with mManager set the
// listener removes itself during the callback.
class cRecordingListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tEvent> changes) override
    {
        mCalls.push_back(changes);
        if (mManager)
            mManager->StopListeningToBankConfigurationChanges(this);
    }
    std::vector<tEvents> mCalls;
    // When set, the listener leaves from inside its call (no lock is held).
    cUIBankSwitcherManager* mManager = nullptr;
};
}

using namespace UIBankSwitcherManagerTest;

// Holds both ends of the conversation: the surface's manager and banks from the base fixture, and
// the touch screen's model in mUI. The probe stands beside them as an extra sender and subscriber.
// Pump() delivers posted messages and Tick() runs the periodic work in which the model sends its
// pending edits, so what a test sees depends on which of the two it has called.
class UIBankSwitcherManager : public cBankManagerFixture
{
protected:
    void SetUp() override
    {
        cBankManagerFixture::SetUp();
        // This unit type gives the two-bank layout that the strip counts in the tests rest on: 12
        // left, 8 right, no middle. It must be set before either side is built, since both read
        // the layout from mHardware.
        mHardware.SetUnitType(eUnitTypeZEM120Surface);
        mProbe = std::make_unique<cProbeObject>("UI Bank Probe", cUIBankSwitcherManager::cNumberOfParameters);
    }
    // Takes things down from the user inwards: the touch screen's model, then the surface's
    // manager, then the probe, then the base fixture. The pumps between let messages already
    // posted be handled before the next object goes.
    void TearDown() override
    {
        mUI.reset();
        Pump();
        DropManager();
        mProbe.reset();
        Pump();
        cBankManagerFixture::TearDown();
    }
    // The surface's manager and banks as the model gives them, then the
    // touch screen's model, linked.
    void BuildSurfaceAndModel()
    {
        MakeStripBoards(5);
        // The layouts come from the same hardware object that the touch screen's model is given,
        // so both sides agree on names, strip counts and offsets. The loop visits every bank
        // number, the unused middle one included.
        cBankSwitcherManager::sBankLayout banks[cBankSwitcherManager::cNumberOfBanks];
        for (int bank = 0; bank < cBankSwitcherManager::cNumberOfBanks; ++bank)
        {
            banks[bank].mName = mHardware.GetBankSwitcherName(eBank(bank));
            banks[bank].mStrips = mHardware.GetNumberOfStripsForBank(eBank(bank));
            banks[bank].mOffset = mHardware.GetStripOffsetForBank(eBank(bank));
        }
        MakeManager(banks, 0x4000);
        // The surface is brought up and ticked before the model is built, so that the banks
        // already hold their assignments when the model links to them and asks for their values.
        mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
        Pump();
        Tick();
        BuildModel();
    }
    // Also used alone by tests that want no surface. The pump and tick after construction let the
    // links and their first synchronisation finish before a test looks at the tables.
    void BuildModel()
    {
        mUI = std::make_unique<cUIBankSwitcherManager>(cUIBankSwitcherManager::cObjectName, &mHardware, "");
        Pump();
        Tick();
    }
    // Dereferences without a check, so call BuildSurfaceAndModel() first and pass a bank that the
    // layout has.
    cBankSwitcher& SurfaceBank(eBank bank) const { return *mManager->GetBank(bank); }
    // The bank's keys as the surface holds them, in the model's layout.
    QList<sChannelStripKey> SurfaceKeys(eBank bank, UBYTE layer) const
    {
        QList<sChannelStripKey> keys;
        const std::vector<sStripConfig> configs = SurfaceBank(bank).GetStripConfigs();
        const int strips = SurfaceBank(bank).GetNumberOfStrips();
        for (int strip = 0; strip < strips; ++strip)
        {
            // The bank gives one flat list over all layers: on the 8-strip bank, layer 1, strip 3
            // is index 11. at() throws if the list is shorter than the layout promises.
            const sStripConfig& config = configs.at(std::size_t(layer * strips + strip));
            keys.append(sChannelStripKey(config.mStripType, config.mStripNumber));
        }
        return keys;
    }
    // Sends to the model in the probe's name. That matters for relaying: the model does not send a
    // message back to its sender, so the probe can't be used to see the relay of what it posted
    // here.
    void SendModel(UWORD method, const tBytes& payload) const
    {
        Post(mUI->GetHandle(), method, payload.data(), int(payload.size()), mProbe->GetHandle());
        Pump();
    }
    // Payloads of the messages the probe has received with this method since it was last cleared.
    std::vector<tBytes> ProbeGot(UWORD method) const
    {
        std::vector<tBytes> got;
        for (const cKVNetMessage& message : mProbe->ReceivedWith(method))
            got.push_back(Payload(message));
        return got;
    }
    // Uses the same number at both ends, so a message can be found in the probe under the model's
    // own method number.
    void ProbeListensTo(UWORD method) const { Subscribe(*mUI, *mProbe, method, method); }

    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cUIBankSwitcherManager> mUI;
};

TEST_F(UIBankSwitcherManager, TheTwoBankModelFillsFromTheSurfacesBanks_TheMiddleBankReadsAsNone)
{
    BuildSurfaceAndModel();
    EXPECT_EQ(mUI->GetBankList(), (std::vector<eBank>{eBankLeft, eBankRight}));
    // The index is the place in the list of banks present, not the enum's value: right is bank 2
    // but second in the list, so its index is 1.
    EXPECT_EQ(mUI->GetBankIndexForBank(eBankRight), 1);
    for (eBank bank : {eBankLeft, eBankRight})
        for (UBYTE layer = 0; layer < cUIBankSwitcherManager::cNumberOfLayers; ++layer)
            ASSERT_EQ(mUI->GetAssignedChannelStripKeys(bank, layer), SurfaceKeys(bank, layer)) << bank << layer;
    // What the strips show: the inputs as assigned; an FX send not in use
    // shows nothing.
    EXPECT_EQ(mUI->GetVisibleChannelStripKeys(eBankLeft, 0), SurfaceKeys(eBankLeft, 0));
    // Asserted first because the next check means something only if an FX send is assigned there;
    // the assigned key stays while the visible one is empty.
    ASSERT_EQ(mUI->GetAssignedChannelStripKey(eBankRight, 2, 0).mType, eChannelStripMonoFXSend);
    EXPECT_EQ(mUI->GetVisibleChannelStripKey(eBankRight, 2, 0), sChannelStripKey());
    EXPECT_EQ(mUI->GetAssignedChannelStripKeys(eBankLeft, 0).size(), 12);
    EXPECT_NE(mUI->GetAssignedChannelStripKey(eBankLeft, 0, 0), sChannelStripKey()) << "the surface starts assigned";

    cTraceCapture capture;
    EXPECT_EQ(mUI->GetAssignedChannelStripKey(eBankMiddle, 0, 0), sChannelStripKey());
    EXPECT_EQ(mUI->GetAssignedChannelStripKey(eBankRight, 6, 0), sChannelStripKey());
    EXPECT_EQ(mUI->GetVisibleChannelStripKey(eBankRight, 0, 8), sChannelStripKey());
    // One trace for each bad read: a bank the model lacks, layer 6 where layers are 0 to 5, and
    // strip 8 on a bank whose strips are 0 to 7. Each returns the default key.
    EXPECT_EQ(capture.CountPrinted("Invalid Layer and Strip parameters passed into"), 3);
    EXPECT_EQ(mUI->GetBankIndexForBank(eBankMiddle), -1);
    EXPECT_TRUE(capture.Contains("No Index Bank 1"));
    // Layer links are kept for bank numbers 0 to 2, whatever banks the model has, so 3 is the
    // first invalid one.
    EXPECT_FALSE(mUI->GetBankLayerLinked(3));
    EXPECT_TRUE(capture.Contains("Invalid bank 3"));
}

// The whole bank's list holds the six layers in order, each as read alone:
// every layer is given its own first strip, so that one read from another
// layer's place shows.
TEST_F(UIBankSwitcherManager, TheWholeBanksListHoldsEachLayerAtItsOwnPlace_TheLastToo)
{
    BuildSurfaceAndModel();
    tEvents tasks;
    // Layer 0 gets input 20 and layer 5 input 25. Six different numbers make a swapped or repeated
    // layer visible, which equal keys would hide.
    for (UBYTE layer = 0; layer < cUIBankSwitcherManager::cNumberOfLayers; ++layer)
        tasks.push_back(Event(eBankRight, layer, 0, eChannelStripInput, UBYTE(20 + layer)));
    mUI->PerformStripAssignTasks(tasks, nullptr);
    const QList<QList<sChannelStripKey>> layers = mUI->GetAssignedChannelStripKeys(eBankRight);
    ASSERT_EQ(layers.size(), 6);
    for (UBYTE layer = 0; layer < cUIBankSwitcherManager::cNumberOfLayers; ++layer)
    {
        EXPECT_EQ(layers.at(layer).value(0), sChannelStripKey(eChannelStripInput, UBYTE(20 + layer))) << int(layer);
        // Compares the whole layer as well, so that strips after the first are checked against the
        // single-layer read.
        EXPECT_EQ(layers.at(layer), mUI->GetAssignedChannelStripKeys(eBankRight, layer)) << int(layer);
    }
}

TEST_F(UIBankSwitcherManager, EditsReturnTheirInverseLastFirst_ReachTheBankOnTheNextTick_ListenersAlwaysCalled)
{
    BuildSurfaceAndModel();
    cRecordingListener excluded;
    cRecordingListener other;
    mUI->ListenToBankConfigurationChanges(&excluded);
    mUI->ListenToBankConfigurationChanges(&other);
    // Registered a second time on purpose; the call count below shows that a duplicate does not
    // cause a second call.
    mUI->ListenToBankConfigurationChanges(&other);
    const sChannelStripKey before = mUI->GetAssignedChannelStripKey(eBankRight, 1, 3);

    // Two keys for one strip, one for another bank, and a bad strip (skipped).
    const tEvent first = Event(eBankRight, 1, 3, eChannelStripMonoAux, 1);
    const tEvent second = Event(eBankRight, 1, 3, eChannelStripInput, 5);
    const tEvent left = Event(eBankLeft, 0, 11, eChannelStripMain, 0);
    const sChannelStripKey leftBefore = mUI->GetAssignedChannelStripKey(eBankLeft, 0, 11);
    tEvents undo;
    {
        cTraceCapture capture;
        // The excluded listener stands for the one making the edit, which already knows of it. The
        // bad event in the middle asks for strip 8 on the right bank; it is skipped with a trace
        // and the events after it are still carried out.
        undo = mUI->PerformStripAssignTasks({first, Event(eBankRight, 0, 8, eChannelStripInput, 0), second, left},
                                            &excluded);
        EXPECT_TRUE(capture.Contains("Invalid Layer and Strip parameters passed into PerformStripAssignTasks"));
    }
    // Three inverses for four tasks, in reverse order. Played back in that order, strip 3 goes
    // from input 5 to mono aux 1 and then to its first key. In forward order it would end at mono
    // aux 1, so the order matters as soon as one strip is edited twice.
    ASSERT_EQ(undo.size(), 3);
    EXPECT_TRUE(Same(undo[0], Event(eBankLeft, 0, 11, leftBefore.mType, leftBefore.mNumber)));
    EXPECT_TRUE(Same(undo[1], Event(eBankRight, 1, 3, eChannelStripMonoAux, 1))) << "the second's old key is the first";
    EXPECT_TRUE(Same(undo[2], Event(eBankRight, 1, 3, before.mType, before.mNumber)));
    EXPECT_EQ(mUI->GetAssignedChannelStripKey(eBankRight, 1, 3), second.mKey);
    EXPECT_TRUE(excluded.mCalls.empty());
    ASSERT_EQ(other.mCalls.size(), 1u) << "registered once";
    // The listener gets the three edits that took effect, in one call for the whole batch; the
    // skipped one is not among them.
    EXPECT_EQ(other.mCalls[0].size(), 3);
    // The model's own table changes at once, but the surface hears of it in the tick, so until
    // then the two differ.
    EXPECT_NE(SurfaceKeys(eBankRight, 1)[3], second.mKey) << "nothing is sent before the tick";

    Tick();
    EXPECT_EQ(SurfaceKeys(eBankRight, 1)[3], second.mKey);
    EXPECT_EQ(SurfaceKeys(eBankLeft, 0)[11], left.mKey);
    // The whole layer is compared, so the send must also leave the other strips as both sides had
    // them.
    EXPECT_EQ(mUI->GetAssignedChannelStripKeys(eBankRight, 1), SurfaceKeys(eBankRight, 1));

    // A call that changes nothing still calls the listeners, with no events;
    // one leaving from inside its call does so without a deadlock.
    other.mManager = mUI.get();
    // The strip already holds this key, so there is no inverse to return. Passing nullptr excludes
    // nobody, which is why the earlier excluded listener is now called too.
    EXPECT_TRUE(mUI->PerformStripAssignTask(second, nullptr).isEmpty());
    ASSERT_EQ(excluded.mCalls.size(), 1u);
    EXPECT_TRUE(excluded.mCalls[0].isEmpty());
    ASSERT_EQ(other.mCalls.size(), 2u);
    EXPECT_TRUE(other.mCalls[1].isEmpty());
    mUI->PerformStripAssignTask(second, nullptr);
    EXPECT_EQ(other.mCalls.size(), 2u) << "it left";

    // The undo list restores the surface.
    mUI->PerformStripAssignTasks(undo, nullptr);
    Tick();
    EXPECT_EQ(SurfaceKeys(eBankRight, 1)[3], before);
    EXPECT_EQ(SurfaceKeys(eBankLeft, 0)[11], leftBefore);
}

TEST_F(UIBankSwitcherManager, TheSurfacesOwnChangeReachesEveryListener_AndIsRelayed)
{
    BuildSurfaceAndModel();
    cRecordingListener listener;
    mUI->ListenToBankConfigurationChanges(&listener);
    QSignalSpy visible(mUI.get(), &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged);
    // The probe subscribes to the model, not to the bank, so what it receives has been passed on
    // by the model.
    ProbeListensTo(cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankRight));

    // The right bank's whole table, written to the bank as a scene would.
    const tBytes table = Table(8, eChannelStripInput, 0);
    Post(SurfaceBank(eBankRight).GetHandle(), BSP::Method(BSP::P_STRIP_SETTINGS), table.data(), int(table.size()));
    Pump();
    // The last entry of the table: layer 5, strip 7 is 5 * 8 + 7 = 47. A wrong stride or a short
    // read would show here first.
    EXPECT_EQ(mUI->GetAssignedChannelStripKey(eBankRight, 5, 7), sChannelStripKey(eChannelStripInput, 47));
    ASSERT_FALSE(listener.mCalls.empty());
    // Changes are reported in table order, so the last event of the last call is the table's last
    // strip.
    EXPECT_TRUE(Same(listener.mCalls.back().back(), Event(eBankRight, 5, 7, eChannelStripInput, 47)));
    EXPECT_GE(visible.count(), 1) << "the bank also reports what its strips show";
    EXPECT_EQ(mUI->GetVisibleChannelStripKeys(eBankRight, 5), SurfaceKeys(eBankRight, 5));
    ASSERT_FALSE(ProbeGot(cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankRight)).empty());
    EXPECT_EQ(ProbeGot(cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankRight)).back(), table);

    // The same table again: no listener call, still relayed; nothing pending.
    const std::size_t calls = listener.mCalls.size();
    mProbe->ClearReceived();
    SendModel(cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankRight), table);
    EXPECT_EQ(listener.mCalls.size(), calls);
    EXPECT_EQ(ProbeGot(cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankRight)).size(), 0u)
        << "the sender is not sent its own message";
}

// A table of another length would be read past its end or out of its
// layout: refused, traced, the keys kept, and still relayed.
TEST_F(UIBankSwitcherManager, AStripSettingsTableOfTheWrongLengthIsRefusedAndStillRelayed)
{
    BuildSurfaceAndModel();
    // A second subscriber is needed because the probe is the sender in this test and would not be
    // sent the relayed message.
    cProbeObject other("UI Bank Other Subscriber", cUIBankSwitcherManager::cNumberOfParameters);
    Pump();
    struct sCase
    {
        UWORD mMethod;
        tBytes mPayload;
    };
    // Three tables of the same bank with the same layout: the assigned keys, the keys its strips
    // show, and the spill keys.
    const UWORD assigned = cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankRight);
    const UWORD shown = cUIBankSwitcherManager::GetBankStripSettingsWithFreezeParameter(eBankRight);
    const UWORD spill = cUIBankSwitcherManager::GetBankStripSpillSettingsParameter(eBankRight);
    // The right bank expects 6 * 8 * 2 = 96 bytes. Table(12, ...) gives 144, 94 is one entry
    // short, and 2 is a single entry. An empty payload is refused for the assigned keys but is
    // absent from the spill cases, because there it is a valid request to clear.
    const std::vector<sCase> cases = {
        {assigned, Table(12, eChannelStripMonoAux, 0)}, // a 12-strip table to the 8-strip bank
        {assigned, tBytes(94, 1)},
        {assigned, {}},
        {shown, Table(12, eChannelStripMonoAux, 0)},
        {shown, tBytes(2, 1)},
        {spill, Table(12, eChannelStripMonoAux, 0)},
    };
    for (UWORD method : {assigned, shown, spill})
        Subscribe(*mUI, other, method, method);
    cRecordingListener listener;
    mUI->ListenToBankConfigurationChanges(&listener);
    QSignalSpy visible(mUI.get(), &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged);
    QSignalSpy spilled(mUI.get(), &cUIBankSwitcherManager::BankSpillConfigurationChanged);
    for (const sCase& each : cases)
    {
        // Taken afresh for each case, so a failure points to the payload that altered the keys.
        const auto assignedBefore = mUI->GetAssignedChannelStripKeys(eBankRight);
        QList<QList<sChannelStripKey>> shownBefore;
        for (UBYTE layer = 0; layer < 6; ++layer)
            shownBefore.append(mUI->GetVisibleChannelStripKeys(eBankRight, layer));
        other.ClearReceived();
        // One capture per case, so a trace from an earlier payload can't satisfy this one's check.
        cTraceCapture capture;
        SendModel(each.mMethod, each.mPayload);
        EXPECT_TRUE(capture.Contains("Unexpected message length")) << each.mMethod << " " << each.mPayload.size();
        EXPECT_EQ(mUI->GetAssignedChannelStripKeys(eBankRight), assignedBefore) << each.mMethod;
        for (UBYTE layer = 0; layer < 6; ++layer)
            EXPECT_EQ(mUI->GetVisibleChannelStripKeys(eBankRight, layer), shownBefore[layer]) << each.mMethod;
        // Exactly one copy, with the payload unchanged: the length is checked for the model's own
        // use and does not stop the message from reaching other subscribers.
        ASSERT_EQ(other.ReceivedWith(each.mMethod).size(), 1u) << each.mMethod;
        EXPECT_EQ(Payload(other.ReceivedWith(each.mMethod).back()), each.mPayload);
    }
    // A refused table must be silent as well as ineffective, since views redraw on these signals
    // and calls.
    EXPECT_TRUE(listener.mCalls.empty());
    EXPECT_EQ(visible.count(), 0);
    EXPECT_EQ(spilled.count(), 0);
    // A tick would send any table marked as pending, so the surface is compared after it.
    Tick();
    EXPECT_EQ(mUI->GetAssignedChannelStripKeys(eBankRight, 0), SurfaceKeys(eBankRight, 0)) << "nothing sent back";
}

TEST_F(UIBankSwitcherManager, SpillKeysFillAndAnEmptySpillClearsThem_ASpiltBankTakesNoLayerChange)
{
    BuildSurfaceAndModel();
    QSignalSpy spill(mUI.get(), &cUIBankSwitcherManager::BankSpillConfigurationChanged);
    QSignalSpy spilt(mUI.get(), &cUIBankSwitcherManager::BankSpiltChanged);
    QSignalSpy layers(mUI.get(), &cUIBankSwitcherManager::BankSwitcherLayerChange);
    const UWORD spillMethod = cUIBankSwitcherManager::GetBankStripSpillSettingsParameter(eBankRight);

    SendModel(spillMethod, Table(8, eChannelStripInput, 10));
    // Layer 2, strip 1 is entry 2 * 8 + 1 = 17, and counting from 10 gives 27.
    EXPECT_EQ(mUI->GetSpillChannelStripKeys(eBankRight, 2)[1], sChannelStripKey(eChannelStripInput, 27));
    EXPECT_EQ(spill.count(), 1);
    // An empty payload resets the spill keys of all six layers and is signalled once. Repeated
    // below with nothing left to clear, it emits nothing.
    SendModel(spillMethod, {});
    EXPECT_EQ(spill.count(), 2);
    for (UBYTE layer = 0; layer < 6; ++layer)
        for (const sChannelStripKey& key : mUI->GetSpillChannelStripKeys(eBankRight, layer))
            EXPECT_EQ(key, sChannelStripKey());
    SendModel(spillMethod, {});
    EXPECT_EQ(spill.count(), 2) << "nothing to clear";

    // Spilt: a layer change asked for is not sent; back unspilt it is.
    SendModel(cUIBankSwitcherManager::GetBankSpiltParameter(eBankRight), {1});
    EXPECT_TRUE(mUI->GetBankSpilt(eBankRight));
    EXPECT_EQ(spilt.count(), 1);
    const UBYTE layer = SurfaceBank(eBankRight).GetCurrentLayer();
    // Two layers on, wrapping at six: from 0 to 2, from 5 to 1. It always differs from the current
    // layer, so a change that gets through can be seen.
    const UBYTE other = UBYTE((layer + 2) % 6);
    mUI->ChangeBankSwitcherLayerIfNotSpilt(eBankRight, other);
    Pump();
    EXPECT_EQ(SurfaceBank(eBankRight).GetCurrentLayer(), layer);
    SendModel(cUIBankSwitcherManager::GetBankSpiltParameter(eBankRight), {0});
    EXPECT_EQ(spilt.count(), 2);
    // The bank is no longer spilt here, so it is the range check that stops layer 6.
    mUI->ChangeBankSwitcherLayerIfNotSpilt(eBankRight, 6);
    Pump();
    EXPECT_EQ(SurfaceBank(eBankRight).GetCurrentLayer(), layer);
    // Drops earlier layer signals, so that those counted below come from the accepted change.
    layers.clear();
    mUI->ChangeBankSwitcherLayerIfNotSpilt(eBankRight, other);
    Pump();
    EXPECT_EQ(SurfaceBank(eBankRight).GetCurrentLayer(), other);
    ASSERT_GE(layers.count(), 1) << "the bank reports its new layer back";
    // Reads the bank straight from the variant's storage, which relies on the signal's first
    // argument being stored as an eBank.
    EXPECT_EQ(*static_cast<const eBank*>(layers.last().at(0).constData()), eBankRight);
    EXPECT_EQ(layers.last().at(1).value<UBYTE>(), other);
    EXPECT_EQ(SurfaceBank(eBankLeft).GetCurrentLayer(), 0) << "banks are not linked";
}

TEST_F(UIBankSwitcherManager, LayerLinksBothWays_NoSendsOnFadersReportedOncePerChange)
{
    BuildSurfaceAndModel();
    QSignalSpy links(mUI.get(), &cUIBankSwitcherManager::LayerLinkChanged);
    namespace BSMP = BankSwitcherManagerProtocol;
    // One byte per bank number. Banks 0 and 2 change from unlinked to linked and are signalled;
    // bank 1 already matches its 0, so two signals are expected, not three.
    const tBytes pattern = {1, 0, 1};
    Post(mManager->GetHandle(), BSMP::Method(BSMP::P_LAYER_LINKS), pattern.data(), 3, mProbe->GetHandle());
    Pump();
    ASSERT_EQ(links.count(), 2);
    EXPECT_EQ(links.at(0).at(0).value<UBYTE>(), 0);
    EXPECT_TRUE(links.at(0).at(1).toBool());
    EXPECT_EQ(links.at(1).at(0).value<UBYTE>(), 2);
    EXPECT_TRUE(mUI->GetBankLayerLinked(2));
    EXPECT_FALSE(mUI->GetBankLayerLinked(1));

    // The user interface's change goes to the surface on the tick.
    links.clear();
    // The model's value and its signal change at once, while the surface's setting waits for the
    // tick, as with strip edits.
    mUI->SetBankLayerLinked(1, true);
    EXPECT_EQ(links.count(), 1);
    EXPECT_FALSE(mManager->GetSettings().GetLayerLink(1));
    Tick();
    EXPECT_TRUE(mManager->GetSettings().GetLayerLink(1));
    // Bank 0 was linked by the earlier pattern, and sending bank 1's change must not undo that.
    EXPECT_TRUE(mManager->GetSettings().GetLayerLink(0));
    {
        cTraceCapture capture;
        links.clear();
        mUI->SetBankLayerLinked(3, true);
        EXPECT_TRUE(capture.Contains("Invalid bank 3"));
        EXPECT_EQ(links.count(), 0);
    }

    QSignalSpy fromSurface(mUI.get(), &cUIBankSwitcherManager::NewNoSendsOnFaders);
    QSignalSpy changed(mUI.get(), &cUIBankSwitcherManager::NoSendsOnFadersChanged);
    const UBYTE on = 1;
    // The same value twice separates the two signals: one fires for each message from the surface,
    // the other when the value differs from the one held. Hence two and one below.
    for (int time = 0; time < 2; ++time)
    {
        Post(mManager->GetHandle(), BSMP::Method(BSMP::P_NO_SENDS), &on, 1, mProbe->GetHandle());
        Pump();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(fromSurface.count(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(mUI->GetNoSendsOnFaders());
}

// On a model with no surface the probe is the only subscriber: what the
// tick sends can be counted.
TEST_F(UIBankSwitcherManager, OneMessagePerPendingBankOnTheTick_BanksEditedInTurnAreBothSent)
{
    {
        // Captures the traces of building the model with no surface to link to; nothing is checked
        // against them.
        cTraceCapture quiet;
        BuildModel();
    }
    const UWORD left = cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankLeft);
    const UWORD right = cUIBankSwitcherManager::GetBankStripSettingsParameter(eBankRight);
    ProbeListensTo(left);
    ProbeListensTo(right);
    Pump();

    // Several edits of one bank: one message of 12 bytes per strip.
    for (UBYTE strip = 0; strip < 3; ++strip)
        mUI->PerformStripAssignTask(Event(eBankLeft, 0, strip, eChannelStripInput, strip), nullptr);
    Tick();
    ASSERT_EQ(ProbeGot(left).size(), 1u);
    // The message carries the whole bank, not the edits alone: 6 layers * 12 strips * 2 bytes =
    // 144.
    EXPECT_EQ(ProbeGot(left)[0].size(), 144u);
    // Layer 0, strip 2 is entry 2, so its type is at byte 4 and its number at byte 5.
    EXPECT_EQ(ProbeGot(left)[0][4], UBYTE(eChannelStripInput));
    EXPECT_EQ(ProbeGot(left)[0][5], 2);
    EXPECT_TRUE(ProbeGot(right).empty());
    // With no edit since the last tick there must be no second message.
    Tick();
    EXPECT_EQ(ProbeGot(left).size(), 1u) << "the tick cleared the bank";

    // Left, then right, before a tick: the second edit keeps the first's
    // bank pending.
    mProbe->ClearReceived();
    mUI->PerformStripAssignTask(Event(eBankLeft, 1, 0, eChannelStripMain, 0), nullptr);
    mUI->PerformStripAssignTask(Event(eBankRight, 1, 0, eChannelStripMain, 0), nullptr);
    Tick();
    // Each bank is marked as pending on its own. If only the latest edited bank were remembered,
    // the left bank's message would be missing here.
    EXPECT_EQ(ProbeGot(left).size(), 1u);
    ASSERT_EQ(ProbeGot(right).size(), 1u);
    // The right bank's table is smaller: 6 * 8 * 2 = 96 bytes.
    EXPECT_EQ(ProbeGot(right)[0].size(), 96u);

    // An edit that changes nothing leaves nothing to send.
    mProbe->ClearReceived();
    // Repeats the key the right bank was just given. The check below covers all methods, so
    // nothing may arrive for the other bank either.
    mUI->PerformStripAssignTask(Event(eBankRight, 1, 0, eChannelStripMain, 0), nullptr);
    Tick();
    EXPECT_TRUE(mProbe->Received().empty());
}

// The manager's parameter numbers by bank (a bank above 2 takes bank 0's),
// and the links it asks for, in order, on the two-bank model.
TEST_F(UIBankSwitcherManager, ParameterNumbersByBankAndTheLinksOfBothBanks)
{
    using M = cUIBankSwitcherManager;
    // Each family is a function from bank to number, called through a pointer, with the number it
    // gives for bank 0. The other banks follow on: spill strip settings are 4117, 4118 and 4119.
    // The families take three numbers each and must not overlap; 4099, 4100 and 4110 lie between
    // them and are used for links that belong to no single bank.
    const struct
    {
        const char* mOperation;
        UWORD (*mParameter)(eBank);
        UWORD mFirst;
    } families[] = {
        {"strip settings", &M::GetBankStripSettingsParameter, 4096},
        {"strip settings with freeze", &M::GetBankStripSettingsWithFreezeParameter, 4101},
        {"layer", &M::GetBankLayerParameter, 4104},
        {"layer pressed", &M::GetBankLayerPressedParameter, 4107},
        {"layer deselected", &M::GetBankLayerDeselectedParameter, 4111},
        {"spilt", &M::GetBankSpiltParameter, 4114},
        {"spill strip settings", &M::GetBankStripSpillSettingsParameter, 4117},
    };
    for (const auto& family : families)
    {
        for (int bank = 0; bank < 3; ++bank)
            EXPECT_EQ(family.mParameter(eBank(bank)), family.mFirst + bank) << family.mOperation << ", bank " << bank;
        // Bank 3 is out of range and falls back to the first number instead of running into the
        // next family: strip settings give 4096, not 4099.
        EXPECT_EQ(family.mParameter(eBank(3)), family.mFirst) << family.mOperation << ", bank 3";
    }

    // Source object, its method, the manager's method, both ways, synced now.
    struct sLink
    {
        std::string mSource;
        UWORD mSourceMethod, mOwnMethod;
        bool mBidirectional, mSync;
    };
    std::vector<sLink> expected;
    // The second value is the bank's number, not its place in this list, so right is 2 and its
    // strip settings go to 4096 + 2 = 4098. The middle bank has no links on this model.
    for (const auto& bank :
         {std::pair<const char*, int>{"Channel Left Bank Switcher", 0}, {"Channel Right Bank Switcher", 2}})
    {
        const char* switcher = bank.first;
        const UWORD b = UWORD(bank.second);
        expected.push_back({switcher, 4097, UWORD(4096 + b), true, true});
        expected.push_back({switcher, 4100, UWORD(4104 + b), true, true});
        // Of all the links, this one and the home switch's below are the two made without a sync,
        // so linking does not fetch their current values.
        expected.push_back({switcher, 4102, UWORD(4107 + b), false, false});
        expected.push_back({switcher, 4101, UWORD(4111 + b), false, true});
        expected.push_back({switcher, 5567, UWORD(4114 + b), false, true});
        expected.push_back({switcher, 5568, UWORD(4117 + b), false, true});
    }
    // Five more after the six of each bank make 17. The first two tie the surface's manager to the
    // model, and the next two bring what the strips show, to 4101 for left and 4103 for right.
    expected.push_back({"Bank Switcher Manager", 4114, 4099, true, true});
    expected.push_back({"Bank Switcher Manager", 4115, 4100, false, true});
    expected.push_back({"Channel Left Bank Switcher", 5552, 4101, false, true});
    expected.push_back({"Channel Right Bank Switcher", 5552, 4103, false, true});
    expected.push_back({"Control Surface Home Switch", 4096, 4110, false, false});

    // Must exist before the model is built, because the links are asked for while BuildModel()
    // runs.
    cLinkCommandRecorder links;
    BuildModel();
    // Asserted, since the loop indexes both lists by the same number. The order is part of the
    // check: a link moved to another place fails even if its content is right.
    ASSERT_EQ(links.Commands().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const sParameterLinkingCommand& link = links.Commands()[i];
        SCOPED_TRACE(cLinkCommandRecorder::Line(link));
        EXPECT_EQ(std::string(link.mSourcePath), expected[i].mSource) << "link " << i;
        EXPECT_EQ(link.mSourceMethod, expected[i].mSourceMethod) << "link " << i;
        EXPECT_EQ(std::string(link.mDestinationPath), "UI Bank Switcher Manager") << "link " << i;
        EXPECT_EQ(link.mDestinationMethod, expected[i].mOwnMethod) << "link " << i;
        // The command's flags are compared with 0 first, so that any non-zero value counts as set.
        EXPECT_EQ(link.mBidirectional != 0, expected[i].mBidirectional) << "link " << i;
        EXPECT_EQ(link.mSync != 0, expected[i].mSync) << "link " << i;
        // Building the model must ask for links to be made and never for one to be removed.
        EXPECT_EQ(link.mRemove, 0) << "link " << i;
    }
}
