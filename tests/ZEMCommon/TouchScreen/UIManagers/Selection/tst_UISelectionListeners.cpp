// The selection listeners against a stand-in of the surface's bank switcher
// manager: the four synced links bring the current selection on linking,
// each method reaches the holder's setter, a spill type of 9 clears, the
// touch screen's own selection goes to the surface and to the holder at
// once, and the channel mapper listener hands a talkback byte on. Then
// against the surface's real bank switcher manager: its selection on
// linking, a right half selected from the touch screen, a DCA spilt and the
// spill ended (type 9).

#include "Surface/Core/BankManagerTestSupport.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cSpillManager.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Selection/cUISelectionListeners.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SelectionListenersTest
{
namespace BSM = BankSwitcherManagerProtocol;

// The bank switcher manager's side of the links: it keeps each parameter's
// last value, gives it to a new subscriber and records what it is told.
class cStandInBankSwitcherManager : public cNetObject
{
public:
    cStandInBankSwitcherManager()
        : cNetObject(BSM::cName, 31, false, false)
    {
    }
    ~cStandInBankSwitcherManager() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        std::vector<UBYTE> bytes;
        for (int i = 0; i < message.mLength; ++i)
            bytes.push_back(message.GetDataBufferUBYTE(i));
        mReceived.push_back({message.mMethod, bytes});
        mValues[message.mMethod] = bytes;
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        auto value = mValues.find(sourceMethod);
        if (value != mValues.end())
            SendBytes(connectionId, handle, destinationMethod, value->second);
    }
    // The surface's own change, sent to every subscriber.
    void Change(BSM::eParameter parameter, std::vector<UBYTE> bytes)
    {
        const UWORD method = BSM::Method(parameter);
        mValues[method] = bytes;
        cKVNetMessage message(int(bytes.size()));
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.mMethod = method;
        message.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(int(i), bytes[i]);
        InformOtherObjects(message);
    }

    std::map<UWORD, std::vector<UBYTE>> mValues;
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> mReceived;
};

// The holder's side: channels stand as distinct addresses the listeners
// only pass on, never read. Keys of type 1 name a channel; the others none.
class cRecordingHolder : public iUISelectionHolder
{
public:
    cChannel* GetSelectionChannel(sChannelStripKey key) const override
    {
        // DCAs name channels too, above the inputs.
        if (key.mType == eChannelStripDCA && key.mNumber < 64)
            return reinterpret_cast<cChannel*>(const_cast<char*>(&mChannels[192 + key.mNumber]));
        if (key.mType != eChannelStripType(1))
            return nullptr;
        return reinterpret_cast<cChannel*>(const_cast<char*>(&mChannels[key.mNumber]));
    }
    cChannel* ChannelOf(UBYTE number) const { return GetSelectionChannel({eChannelStripType(1), number}); }
    void SetCurrentlySelectedChannel(cChannel* channel) override { mSelected.push_back(channel); }
    void SetCurrentMixChannel(cChannel* channel) override { mMix.push_back(channel); }
    void SetCurrentSpillChannel(cChannel* channel) override { mSpill.push_back(channel); }
    void SetCurrentlySelectedStrip(UBYTE stripNumber, eBank bank, UBYTE layer) override
    {
        mStrips.push_back({stripNumber, UBYTE(bank), layer});
    }
    void SetTalkbackState(bool on) override { mTalkback.push_back(on); }

    char mChannels[256] = {};
    std::vector<cChannel*> mSelected, mMix, mSpill;
    std::vector<std::vector<UBYTE>> mStrips;
    std::vector<bool> mTalkback;
};
}

using namespace SelectionListenersTest;

class UISelectionListeners : public cRouterFixture
{
protected:
    void TearDown() override
    {
        mListener.reset();
        mMapper.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }
    void MakeBoth()
    {
        mManager = std::make_unique<cStandInBankSwitcherManager>();
        mListener = std::make_unique<cUIChannelSelectListener>(&mHolder, "");
        Pump();
    }

    cRecordingHolder mHolder;
    std::unique_ptr<cStandInBankSwitcherManager> mManager;
    std::unique_ptr<cUIChannelSelectListener> mListener;
    std::unique_ptr<cUIChannelMapperListener> mMapper;
};

TEST_F(UISelectionListeners, TheSurfacesSelectionArrivesOnLinking_ThenEachChange)
{
    mManager = std::make_unique<cStandInBankSwitcherManager>();
    mManager->Change(BSM::P_SELECTED_CHANNEL, {1, 4, 0});
    mManager->Change(BSM::P_SELECTED_MIX, {1, 7, 0});
    mManager->Change(BSM::P_LAST_STRIP, {3, 2, 5});
    mManager->Change(BSM::P_SPILL_CHANNEL, {1, 9});
    mListener = std::make_unique<cUIChannelSelectListener>(&mHolder, "");
    Pump();
    ASSERT_EQ(mHolder.mSelected, std::vector<cChannel*>{mHolder.ChannelOf(4)});
    ASSERT_EQ(mHolder.mMix, std::vector<cChannel*>{mHolder.ChannelOf(7)});
    ASSERT_EQ(mHolder.mStrips, (std::vector<std::vector<UBYTE>>{{3, 2, 5}}));
    ASSERT_EQ(mHolder.mSpill, std::vector<cChannel*>{mHolder.ChannelOf(9)});

    // A key naming no channel passes null; spill type 9 clears whatever the
    // number, and a mix message's further byte is ignored.
    mManager->Change(BSM::P_SELECTED_CHANNEL, {2, 4, 0});
    mManager->Change(BSM::P_SELECTED_MIX, {1, 8, 77});
    mManager->Change(BSM::P_SPILL_CHANNEL, {9, 200});
    Pump();
    EXPECT_EQ(mHolder.mSelected.back(), nullptr);
    EXPECT_EQ(mHolder.mMix.back(), mHolder.ChannelOf(8));
    EXPECT_EQ(mHolder.mSpill.back(), nullptr);
}

TEST_F(UISelectionListeners, SelectChannelTellsTheSurfaceAndTheHolderAtOnce)
{
    MakeBoth();
    mListener->SelectChannel({eChannelStripType(1), 12});
    // The holder before any delivery.
    ASSERT_EQ(mHolder.mSelected, std::vector<cChannel*>{mHolder.ChannelOf(12)});
    Pump();
    ASSERT_EQ(mManager->mReceived.size(), 1u);
    EXPECT_EQ(mManager->mReceived[0].first, BSM::Method(BSM::P_SELECTED_CHANNEL));
    EXPECT_EQ(mManager->mReceived[0].second, (std::vector<UBYTE>{1, 12, 0}));
}

TEST_F(UISelectionListeners, AShortMessageIsRefusedWithATrace)
{
    MakeBoth();
    cTraceCapture traces;
    mManager->Change(BSM::P_LAST_STRIP, {3, 2});
    mManager->Change(BSM::P_SELECTED_CHANNEL, {1});
    Pump();
    EXPECT_TRUE(mHolder.mStrips.empty());
    EXPECT_TRUE(mHolder.mSelected.empty());
    EXPECT_EQ(traces.CountPrinted("refused"), 2);
}

TEST_F(UISelectionListeners, TheMapperListenerHandsTheTalkbackByteOn_AndMakesNoLink)
{
    mMapper = std::make_unique<cUIChannelMapperListener>(&mHolder);
    Pump();
    cTraceCapture traces;
    for (UBYTE byte : {UBYTE(1), UBYTE(0), UBYTE(2)})
        Post(mMapper->GetHandle(), cUIChannelMapperListener::cTalkbackMethod, &byte, 1);
    Pump();
    EXPECT_EQ(mHolder.mTalkback, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(mMapper->GetDeleteListSize(), 0);
}

// The surface's real bank switcher manager, three banks of four strips.
class UISelectionListenersWithBankSwitcher : public cBankManagerFixture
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
        Pump();
    }
    void TearDown() override
    {
        mListener.reset();
        Pump();
        DropManager();
        cBankManagerFixture::TearDown();
    }
    void SendManager(BSM::eParameter parameter, std::vector<UBYTE> payload)
    {
        Send(*mManager, BSM::Method(parameter), payload);
    }

    cRecordingHolder mHolder;
    std::unique_ptr<cUIChannelSelectListener> mListener;
};

TEST_F(UISelectionListenersWithBankSwitcher, ARightHalfSelectedAndADCASpiltReachTheHolder_SpillTypeNineClears)
{
    // The surface has input 4 selected before the touch screen links.
    SendManager(BSM::P_SELECTED_CHANNEL, {eChannelStripInput, 4});
    mListener = std::make_unique<cUIChannelSelectListener>(&mHolder, "");
    Pump();
    ASSERT_EQ(mHolder.mSelected, std::vector<cChannel*>{mHolder.ChannelOf(4)});
    EXPECT_EQ(mHolder.mStrips.size(), 1u);
    EXPECT_EQ(mHolder.mMix.size(), 1u);
    ASSERT_EQ(mHolder.mSpill, std::vector<cChannel*>{nullptr});

    // The right half of the pair 4/5, selected on the touch screen: the holder
    // at once, the surface on delivery.
    mListener->SelectChannel({eChannelStripInput, 5});
    EXPECT_EQ(mHolder.mSelected.back(), mHolder.ChannelOf(5));
    Pump();
    ASSERT_NE(mManager->GetSelectedChannel(), nullptr);
    EXPECT_EQ(mManager->GetSelectedChannel()->GetStripConfig().mStripNumber, 5);

    // A DCA spilt on the surface, then the spill ended: the end is type 9.
    SendManager(BSM::P_SPILL_MODE, {1});
    mManager->SelectMixChannel(eChannelStripDCA, 3, 3, eBankLeft, 0, 1);
    Pump();
    ASSERT_TRUE(mManager->GetSpillManager()->CurrentlySpilling());
    EXPECT_EQ(mHolder.mSpill.back(), mHolder.GetSelectionChannel({eChannelStripDCA, 3}));
    // The home key's press ends it.
    SendManager(BSM::P_HOME, {1});
    ASSERT_FALSE(mManager->GetSpillManager()->CurrentlySpilling());
    EXPECT_EQ(mHolder.mSpill.back(), nullptr);
    EXPECT_EQ(mHolder.mSpill.size(), 3u);
}

// The listener's four links from the surface's bank switcher manager, by
// their method numbers.
TEST_F(UISelectionListeners, TheFourLinksByNumber)
{
    cLinkCommandRecorder links;
    cUIChannelSelectListener listener(&mHolder, "desk/");
    const std::vector<std::string> expected = {
        "desk/Bank Switcher Manager 0x1005 -> UI Channel Select Listener 0x1000 sync 1 remove 0 bidirectional 1",
        "desk/Bank Switcher Manager 0x1006 -> UI Channel Select Listener 0x1001 sync 1 remove 0 bidirectional 1",
        "desk/Bank Switcher Manager 0x1014 -> UI Channel Select Listener 0x1002 sync 1 remove 0 bidirectional 1",
        "desk/Bank Switcher Manager 0x101E -> UI Channel Select Listener 0x1003 sync 1 remove 0 bidirectional 0",
    };
    EXPECT_EQ(links.Lines(), expected);
}
