// The selection listeners against a stand-in of the surface's bank switcher
// manager: the four synced links bring the current selection on linking,
// each method reaches the holder's setter, a spill type of 9 clears, the
// touch screen's own selection goes to the surface and to the holder at
// once, and the channel mapper listener hands a talkback byte on.

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cKVNetMessage.h"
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
