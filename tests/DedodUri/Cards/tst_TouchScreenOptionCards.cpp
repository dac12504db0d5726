/*
 * Checks the touch screen's option card objects, alone and, for the VOQ card, linked to a live
 * status object. The plain cards are compared with a table of names, channel limits and AES flags.
 * In the VOQ tests a driver owns the status object, which holds two settings (redundancy and
 * routing), while the card object for the same port holds one mode. Settings sent to the status
 * object travel to the card and pick its mode, and a mode sent to the card travels back as
 * settings. Each VOQ test starts after several rounds of ticks and message delivery, so that both
 * ends have settled.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cVOQOptionCardDriver.h"
#include "ZEMCommon/cVOQOptionCardStatus.h"
#include "ZEMCommon/TouchScreen/OptionCards/cVOQOptionCard.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace VOQ = OptionCardProtocol::VOQStatus;

class TouchScreenOptionCards : public cRouterFixture
{
};

TEST_F(TouchScreenOptionCards, TypesNamesLimitsAndAES)
{
    struct sCase
    {
        UBYTE mId;
        const char* mName;
        int mInputs;
        int mOutputs;
        bool mAES;
    };
    // The limits count channels, not connectors: an AES XLR carries two, so 2 In 3 Out gives 4 and
    // 6. The last two rows are ids that fall back to the empty-slot name with no channels.
    const sCase cases[] = {
        {0, "No I/O Port Card Fitted", 0, 0, false},
        {2, "Ethersound", 64, 64, false},
        {4, "MADI", 64, 64, false},
        {15, "Waves", 64, 64, false},
        {17, "gigaVOQ", 128, 128, false},
        {25, "fibreVOQ", 128, 128, false},
        {28, "AES XLR 0 In 5 Out", 0, 10, true},
        {30, "AES XLR 2 In 3 Out", 4, 6, true},
        {31, "AES XLR 3 In 2 Out", 6, 4, true},
        {26, "Quorl", 128, 128, false},
        {27, "No I/O Port Card Fitted", 0, 0, false},
        {5, "No I/O Port Card Fitted", 0, 0, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mId));
        // The id goes through CardTypeOfId() first, because ids and card types are different
        // numberings.
        cOptionCard card(OptionCardProtocol::CardTypeOfId(c.mId), cOptionCard::PlainName(0).c_str());
        EXPECT_EQ(card.GetOptionCardName(), QString::fromLatin1(c.mName));
        EXPECT_EQ(card.GetMaximumSupportedInputChannels(), c.mInputs);
        EXPECT_EQ(card.GetMaximumSupportedOutputChannels(), c.mOutputs);
        EXPECT_EQ(card.IsAES(), c.mAES);
    }
    cTraceCapture trace;
    // Here 15 is cast straight to a card type, so it is not the Waves card that id 15 gives above.
    // It matches no type: the name stays empty and a trace is left, yet the output limit still
    // reads 128.
    cOptionCard unknown(OptionCardProtocol::eOptionCardType(15), "No Option Card, Port 9");
    EXPECT_TRUE(unknown.GetOptionCardName().isEmpty());
    EXPECT_TRUE(trace.Contains("Invalid Option Card Type = 15"));
    EXPECT_EQ(unknown.GetMaximumSupportedOutputChannels(), 128);
    // The argument counts from 0 and the text from 1, so 4 gives Port 5.
    EXPECT_EQ(cOptionCard::PlainName(4), "No Option Card, Port 5");
}

// The touch screen's VOQ object linked both ways to the card's status object.
class TouchScreenVOQ : public cOptionCardFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, since the driver is built on its bus and storage. The driver's net
        // objects and the card object must use the same index, here 1 (shown as Port 2), to belong
        // together.
        cOptionCardFixture::SetUp();
        mDriver.reset(new cVOQOptionCardDriver(mBus.get(), 0x29));
        mDriver->CreateNetObjects(*mStorage, 1);
        mCard.reset(new cVOQOptionCard(1, cVOQOptionCard::NameOf(1).c_str()));
        Settle();
        // The probe hears mode announcements under number 4098, which Modes() reads. Clearing it
        // afterwards keeps the traffic of the setup out of the tests.
        Subscribe(*mCard, *mProbe, 4098, cVOQOptionCard::M_VOQ_OPTION_CARD_MODE);
        mProbe->ClearReceived();
    }
    void TearDown() override
    {
        // Both objects go before the base takes down the bus and storage that the driver was
        // given.
        mCard.reset();
        mDriver.reset();
        cOptionCardFixture::TearDown();
    }
    // Alternates ticks with message delivery, so that what one tick sends has arrived before the
    // next one runs. A link that needs several exchanges gets twenty rounds for them.
    static void Settle()
    {
        for (int tick = 0; tick < 20; ++tick)
        {
            Tick();
            Pump();
        }
    }
    cVOQOptionCardStatus& Status() { return *mDriver->GetStatusObject(); }
    // Returns the modes announced since the last call, oldest first. It empties the probe, so a
    // second call in a row returns nothing.
    std::vector<int> Modes()
    {
        std::vector<int> modes;
        for (const cKVNetMessage& message : mProbe->ReceivedWith(4098))
            modes.push_back(message.GetDataBufferUBYTE(0));
        mProbe->ClearReceived();
        return modes;
    }

    std::unique_ptr<cVOQOptionCardDriver> mDriver;
    std::unique_ptr<cVOQOptionCard> mCard;
};

// A card object with no status object to hear from (port 4 has none here).
TEST_F(TouchScreenVOQ, StartsInMode2_ModeInfoTexts)
{
    cVOQOptionCard lone(3, cVOQOptionCard::NameOf(3).c_str());
    Settle();
    EXPECT_STREQ(lone.GetName(), "VOQ Option Card, Port 4");
    EXPECT_STREQ(mCard->GetName(), "VOQ Option Card, Port 2");
    EXPECT_EQ(lone.GetType(), OptionCardProtocol::eVOQ);
    // The default mode agrees with the two settings checked below: redundancy off and routing 1.
    EXPECT_EQ(lone.GetMode(), eVOQRedundancyOffSplit);
    EXPECT_STREQ(lone.GetCurrentModeInfo().mName, "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
    EXPECT_STREQ(cVOQOptionCard::GetModeInfo(eVOQRedundancyOn).mName, "1- Redundancy On");
    EXPECT_FALSE(lone.GetEnableRedundant());
    EXPECT_EQ(lone.GetInputRoutingMode(), 1);
}

// The card keeps its settings while the touch screen restarts: a card
// object made again takes them from the status object and shows their mode,
// not the default; and sends nothing back.
TEST_F(TouchScreenVOQ, MadeAgain_TheCardObjectTakesTheModeTheStatusObjectKeeps)
{
    // Fresh storage: redundancy on, routing 0, mode 0.
    EXPECT_EQ(mCard->GetMode(), eVOQRedundancyOn);
    // Redundancy off with routing 0 is mode 1, which differs from both the fresh mode 0 and the
    // default mode 2, so the later check can't pass by accident.
    Send(Status(), VOQ::P_ENABLE_REDUNDANT, {0});
    Send(Status(), VOQ::P_INPUT_ROUTING_MODE, {0});
    ASSERT_EQ(mCard->GetMode(), eVOQRedundancyOffLink1);
    // Destroyed in a step of its own: reset(new ...) builds the new object before it deletes the
    // old one, so two cards of the same name would exist at once.
    mCard.reset();
    Settle();
    mCard.reset(new cVOQOptionCard(1, cVOQOptionCard::NameOf(1).c_str()));
    Settle();
    EXPECT_EQ(mCard->GetMode(), eVOQRedundancyOffLink1);
    EXPECT_STREQ(mCard->GetCurrentModeInfo().mName, "2- Redundancy Off: In1-64 from Link1");
    EXPECT_FALSE(Status().GetEnableRedundant());
    // A card that pushed its default back would have left routing 1 here.
    EXPECT_EQ(Status().GetInputRoutingMode(), 0);
}

TEST_F(TouchScreenVOQ, ChoosingMode0_TheStatusObjectFollowsThroughTheLinks)
{
    QSignalSpy spy(mCard.get(), &cVOQOptionCard::ModeChanged);
    // Leads to mode 2 (redundancy off, routing 1), so that choosing mode 0 has to change both
    // settings.
    Send(Status(), VOQ::P_INPUT_ROUTING_MODE, {1});
    Send(Status(), VOQ::P_ENABLE_REDUNDANT, {0});
    mProbe->ClearReceived();
    spy.clear();
    Send(*mCard, cVOQOptionCard::M_VOQ_OPTION_CARD_MODE, {0});
    EXPECT_EQ(mCard->GetMode(), eVOQRedundancyOn);
    // One choice gives one signal, although two settings change at the other end of the links.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(Status().GetEnableRedundant());
    EXPECT_EQ(Status().GetInputRoutingMode(), 0);
    // A mode that is none changes nothing.
    Send(*mCard, cVOQOptionCard::M_VOQ_OPTION_CARD_MODE, {3});
    EXPECT_EQ(mCard->GetMode(), eVOQRedundancyOn);
    EXPECT_TRUE(Status().GetEnableRedundant());
}

TEST_F(TouchScreenVOQ, StatusSettings_PickTheFirstMatchingMode_OrLeaveTheModeAlone)
{
    // Redundancy off with routing 0 is mode 1.
    Send(Status(), VOQ::P_ENABLE_REDUNDANT, {0});
    Send(Status(), VOQ::P_INPUT_ROUTING_MODE, {0});
    EXPECT_EQ(mCard->GetMode(), eVOQRedundancyOffLink1);
    EXPECT_EQ(Modes().back(), 1);
    // Redundancy on with routing 1 matches no mode: nothing is announced.
    Send(Status(), VOQ::P_INPUT_ROUTING_MODE, {1});
    // Drops the announcement of mode 2, which redundancy off with routing 1 has just selected, so
    // the check below sees only what follows.
    Modes();
    Send(Status(), VOQ::P_ENABLE_REDUNDANT, {1});
    // The card keeps mode 2 although the status object now has redundancy on.
    EXPECT_EQ(mCard->GetMode(), eVOQRedundancyOffSplit);
    EXPECT_TRUE(Modes().empty());
}

TEST_F(TouchScreenVOQ, NewSubscribers_GetTheModeButNotTheSettings)
{
    cTraceCapture trace;
    Subscribe(*mCard, *mProbe, 4099, cVOQOptionCard::M_VOQ_OPTION_CARD_MODE, true);
    ASSERT_EQ(mProbe->ReceivedWith(4099).size(), 1u);
    // The mode of the status object's fresh settings.
    EXPECT_EQ(mProbe->ReceivedWith(4099)[0].GetDataBufferUBYTE(0), eVOQRedundancyOn);
    Subscribe(*mCard, *mProbe, 4100, cVOQOptionCard::M_VOQ_OPTION_CARD_ENABLE_REDUNDANT, true);
    // Only the mode can be handed to a new subscriber that asks for the current value; for the
    // setting the request leaves a trace and no message.
    EXPECT_TRUE(trace.Contains("Cannot sync to source on M_VOQ_OPTION_CARD_ENABLE_REDUNDANT"));
    EXPECT_TRUE(mProbe->ReceivedWith(4100).empty());
}
