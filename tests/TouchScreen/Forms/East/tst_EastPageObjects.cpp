#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Panel/cSoftRotaryControlManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cStoredObjectFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/East/cEastIntermediates.h"
#include "TouchScreen/Forms/East/cSoftRotaryControlPageNetObject.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace EastPageObjectsTest
{
using tBytes = std::vector<UBYTE>;
using tManager = cSoftRotaryControlManager;

// The manager's first processing page as it stands on a fresh store: Gate
// and Compressor, both following the selection, colours cyan, yellow, red
// and cyan, green, red.
const tBytes cDefaultFirstPage = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2, 1};
// A page of every field set: a channel-locked FX page over input 5 with
// sends to aux 2, matrix 1 and main 3, colours blue, magenta, white.
const tBytes cFXPage = {5, 0, 1, 4, 7, 4, 1, 10, 0, 8, 3, 4, 5, 7, 6, 0, 1, 4, 7, 4, 1, 10, 0, 8, 3, 4, 5, 7};

tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

tBytes Bytes(const sEastSoftPage& page)
{
    cKVNetMessage message(sEastSoftPage::cMessageLength);
    UWORD position = 0;
    AddSoftPageToKVNetMessage(message, position, page.mTop);
    AddSoftPageToKVNetMessage(message, position, page.mBottom);
    return Payload(message);
}

sEastSoftPage Page(const tBytes& bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(int(i), bytes[i]);
    UWORD position = 0;
    sEastSoftPage page;
    page.mTop = GetSoftPageFromKVNetMessage(message, position);
    page.mBottom = GetSoftPageFromKVNetMessage(message, position);
    return page;
}

class cRecordingParent : public iSoftRotaryControlPageNetObjectParent
{
public:
    void PageUpdated(UWORD parameter) override { mUpdates.push_back(parameter); }
    std::vector<UWORD> mUpdates;
};

// The surface's real manager on a fresh store, an east page linked to its
// first processing page, and a second touch screen's page on the same
// parameter that hears what the manager relays.
class EastPageObject : public cStoredObjectFixture<tManager, cProbeObject>
{
protected:
    EastPageObject()
        : cStoredObjectFixture("Surface.sram", 0x1000)
    {
    }
    void SetUp() override
    {
        cStoredObjectFixture::SetUp();
        mManager.reset(new tManager(OpenStorage(), mScope));
        mWatcher.reset(new cProbeObject("Other touch screen's page", 1));
        mSender.reset(new cProbeObject("Page sender", 1));
        Pump();
        Subscribe(*mManager, *mWatcher, PARAMETER_BASE, tManager::P_PROCESSING_PAIR);
        mPage = std::make_unique<cSoftRotaryControlPageNetObject>(&mParent, "East Page 1 Pr");
        mPage->CreateAssignments(tManager::cName, tManager::P_PROCESSING_PAIR, 0);
        Pump();
    }
    void TearDown() override
    {
        mPage.reset();
        cStoredObjectFixture::TearDown();
    }
    // What the other touch screen heard from the manager.
    std::vector<tBytes> Relayed() const
    {
        std::vector<tBytes> pages;
        for (const cKVNetMessage& message : mWatcher->ReceivedWith(PARAMETER_BASE))
            pages.push_back(Payload(message));
        return pages;
    }
    void Arrive(const tBytes& bytes)
    {
        Post(mPage->GetHandle(), cSoftRotaryControlPageNetObject::P_PAGE, bytes.data(), int(bytes.size()),
             mSender->GetHandle());
        Pump();
    }

    cSurfaceSceneSafesOrRecallFilter mScope;
    cRecordingParent mParent;
    std::unique_ptr<cSoftRotaryControlPageNetObject> mPage;
};

TEST_F(EastPageObject, LinkBringsTheManagersPageAndTellsTheOwnerItsParameter)
{
    EXPECT_EQ(mParent.mUpdates, std::vector<UWORD>{tManager::P_PROCESSING_PAIR});
    EXPECT_EQ(Bytes(mPage->GetCurrentSoftPage()), cDefaultFirstPage);
    EXPECT_EQ(mPage->GetControlManagerParameter(), tManager::P_PROCESSING_PAIR);
}

TEST_F(EastPageObject, SentPageReachesTheManagerOnTheTickAndEveryOtherScreen)
{
    mPage->SendSoftPage(Page(cFXPage));
    Pump();
    EXPECT_TRUE(Relayed().empty()) << "nothing goes before the tick";
    Tick();
    EXPECT_EQ(Relayed(), std::vector<tBytes>{cFXPage});
    EXPECT_EQ(Bytes(sEastSoftPage{mManager->GetProcessingPage(0), mManager->GetProcessingPage(1)}), cFXPage);
    EXPECT_FALSE(mPage->IsSendPending());
    // The page it sent is not sent back to it.
    EXPECT_EQ(mParent.mUpdates.size(), 1u);
}

TEST_F(EastPageObject, TickSendsOnlyAPageThatDiffersAndOnlyTheLastHandedOver)
{
    // The page it has: nothing at the tick, and nothing left pending.
    mPage->SendSoftPage(Page(cDefaultFirstPage));
    Tick();
    EXPECT_TRUE(Relayed().empty());
    EXPECT_FALSE(mPage->IsSendPending());
    // Two pages before a tick: the second.
    tBytes other = cFXPage;
    other[0] = 6;
    mPage->SendSoftPage(Page(cFXPage));
    mPage->SendSoftPage(Page(other));
    Tick();
    EXPECT_EQ(Relayed(), std::vector<tBytes>{other});
    // A page that arrives between the hand-over and the tick and equals it: nothing.
    mWatcher->ClearReceived();
    mPage->SendSoftPage(Page(cFXPage));
    Arrive(cFXPage);
    Tick();
    EXPECT_TRUE(Relayed().empty());
}

TEST_F(EastPageObject, RetiredMainTypeIsReadAsTheMainInEveryKey)
{
    tBytes page = cFXPage;
    for (int at : {2, 5, 7, 9, 16, 19, 21, 23})
        page[size_t(at)] = 9;
    Arrive(page);
    const sEastSoftPage read = mPage->GetCurrentSoftPage();
    for (const sSoftControlBlock& block : {read.mTop, read.mBottom})
    {
        EXPECT_EQ(EastBlock::LockedKeyOf(block).mType, eChannelStripMain);
        for (int send = 0; send < 3; ++send)
            EXPECT_EQ(EastBlock::SendKeyOf(block, send).mType, eChannelStripMain);
    }
    EXPECT_EQ(mParent.mUpdates.size(), 2u);
}

TEST_F(EastPageObject, ShortPageIsRefusedWithATraceAndThePageKept)
{
    cTraceCapture traces;
    Arrive(tBytes(cFXPage.begin(), cFXPage.end() - 1));
    EXPECT_EQ(mParent.mUpdates.size(), 1u) << "no PageUpdated";
    EXPECT_EQ(Bytes(mPage->GetCurrentSoftPage()), cDefaultFirstPage);
    EXPECT_TRUE(traces.Contains("East Page 1 Pr"));
}

// The peak and in-switch objects with a probe on each side.
class EastRowObjects : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mPeak = std::make_unique<cEastPeakIntermediate>("East Page 1 Top Peak LED");
        mSwitch = std::make_unique<cEastSwitchIntermediate>("East Page 1 Top In Switch");
        mRow = std::make_unique<cProbeObject>("Row", 4);
        mFrontEnd = std::make_unique<cProbeObject>("Front end", 4);
        Subscribe(*mPeak, *mRow, PARAMETER_BASE, cEastPeakIntermediate::P_PEAK);
        Subscribe(*mSwitch, *mRow, PARAMETER_BASE + 1, cEastSwitchIntermediate::P_STATE);
        Subscribe(*mSwitch, *mFrontEnd, PARAMETER_BASE, cEastSwitchIntermediate::P_STATE);
        mRow->ClearReceived();
        mFrontEnd->ClearReceived();
    }
    void TearDown() override
    {
        mPeak.reset();
        mSwitch.reset();
        mRow.reset();
        mFrontEnd.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Meter(UWORD method, SWORD value)
    {
        const UBYTE bytes[] = {UBYTE(UWORD(value) >> 8), UBYTE(UWORD(value) & 0xFF)};
        Post(mPeak->GetHandle(), method, bytes, 2);
        Pump();
    }
    void Byte(cNetObject& to, UWORD method, UBYTE value, UWORD source = 0xFFFF)
    {
        Post(to.GetHandle(), method, &value, 1, source);
        Pump();
    }
    static std::vector<int> Bytes(const std::vector<cKVNetMessage>& messages)
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : messages)
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    std::vector<int> LED() const { return Bytes(mRow->ReceivedWith(PARAMETER_BASE)); }

    std::unique_ptr<cEastPeakIntermediate> mPeak;
    std::unique_ptr<cEastSwitchIntermediate> mSwitch;
    std::unique_ptr<cProbeObject> mRow;
    std::unique_ptr<cProbeObject> mFrontEnd;
};

TEST_F(EastRowObjects, PeakLightsAboveMinusThreeDecibelsAndGoesOutAfterNineteenBelow)
{
    Meter(cEastPeakIntermediate::P_METER, -768);
    EXPECT_TRUE(LED().empty()) << "-3 dB itself is below";
    Meter(cEastPeakIntermediate::P_METER, -767);
    EXPECT_EQ(LED(), std::vector<int>{1});
    // Lit: more values above send nothing; one among the quiet ones restarts the count.
    Meter(cEastPeakIntermediate::P_METER, 0);
    for (int i = 0; i < 10; ++i)
        Meter(cEastPeakIntermediate::P_METER, -768);
    Meter(cEastPeakIntermediate::P_METER, -100);
    for (int i = 0; i < 18; ++i)
        Meter(cEastPeakIntermediate::P_METER, -32767);
    EXPECT_EQ(LED(), std::vector<int>{1}) << "18 quiet values after the restart";
    Meter(cEastPeakIntermediate::P_METER, -32767);
    EXPECT_EQ(LED(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(mPeak->GetPeakState());
}

TEST_F(EastRowObjects, StereoPeakLightsOnTheLargerChannel)
{
    mPeak->mStereo = true;
    Meter(cEastPeakIntermediate::P_SECOND_METER, 0);
    Meter(cEastPeakIntermediate::P_METER, -32767);
    EXPECT_EQ(LED(), std::vector<int>{1});
    // Mono takes the value it is given only.
    mPeak->mStereo = false;
    for (int i = 0; i < 19; ++i)
        Meter(cEastPeakIntermediate::P_METER, -32767);
    EXPECT_EQ(LED(), (std::vector<int>{1, 0}));
}

TEST_F(EastRowObjects, PeakStateIsRelayedAndAnsweredOnlyOnItsOwnMethod)
{
    Byte(*mPeak, cEastPeakIntermediate::P_PEAK, 7, mFrontEnd->GetHandle());
    EXPECT_EQ(LED(), std::vector<int>{7}) << "relayed as it came";
    EXPECT_TRUE(mPeak->GetPeakState());
    auto late = std::make_unique<cProbeObject>("Late row", 2);
    Subscribe(*mPeak, *late, PARAMETER_BASE, cEastPeakIntermediate::P_PEAK, true);
    EXPECT_EQ(Bytes(late->ReceivedWith(PARAMETER_BASE)), std::vector<int>{1});
    cTraceCapture traces;
    Subscribe(*mPeak, *late, PARAMETER_BASE + 1, cEastPeakIntermediate::P_METER, true);
    EXPECT_TRUE(late->ReceivedWith(PARAMETER_BASE + 1).empty());
    EXPECT_TRUE(traces.Contains("Method undefined at this level"));
    late.reset();
}

TEST_F(EastRowObjects, InSwitchTogglesOnPressesAndRelaysStates)
{
    struct sStep
    {
        UWORD mMethod;
        UBYTE mValue;
        std::vector<int> mFrontEnd;
    };
    // Press 1 turns in, press 0 is the release, press 1 turns out again.
    const sStep steps[] = {{cEastSwitchIntermediate::P_PRESS, 1, {1}},
                           {cEastSwitchIntermediate::P_PRESS, 0, {1}},
                           {cEastSwitchIntermediate::P_PRESS, 1, {1, 0}}};
    for (const sStep& step : steps)
    {
        Byte(*mSwitch, step.mMethod, step.mValue);
        EXPECT_EQ(Bytes(mFrontEnd->ReceivedWith(PARAMETER_BASE)), step.mFrontEnd);
    }
    // A state from the front end is kept as it came and goes to the row, not back.
    mFrontEnd->ClearReceived();
    Byte(*mSwitch, cEastSwitchIntermediate::P_STATE, 5, mFrontEnd->GetHandle());
    EXPECT_EQ(mSwitch->GetSwitchState(), 5);
    EXPECT_EQ(Bytes(mRow->ReceivedWith(PARAMETER_BASE + 1)), (std::vector<int>{1, 0, 5}));
    EXPECT_TRUE(mFrontEnd->ReceivedWith(PARAMETER_BASE).empty());
    // A press after it turns out, and a new subscriber hears the state it has.
    Byte(*mSwitch, cEastSwitchIntermediate::P_PRESS, 1);
    auto late = std::make_unique<cProbeObject>("Late LED", 2);
    Subscribe(*mSwitch, *late, PARAMETER_BASE, cEastSwitchIntermediate::P_STATE, true);
    EXPECT_EQ(Bytes(late->ReceivedWith(PARAMETER_BASE)), std::vector<int>{0});
    cTraceCapture traces;
    Subscribe(*mSwitch, *late, PARAMETER_BASE + 1, cEastSwitchIntermediate::P_PRESS, true);
    EXPECT_TRUE(traces.Contains("Method undefined at this level: 4097"));
    late.reset();
}
} // namespace EastPageObjectsTest

namespace EastPageObjectsTest
{
// Names that would not fit are refused whole, with a trace, never cut.
TEST(EastNames, OverlongNamesAndPathsAreRefusedNotCut)
{
    cTraceCapture traces;
    EXPECT_EQ(EastNames::PageObject(0, "Top", " In Switch"), "East Page 1 Top In Switch");
    const std::string suffix(64, 'x');
    EXPECT_TRUE(EastNames::PageObject(0, "Top", suffix.c_str()).empty());
    EXPECT_TRUE(traces.Contains("does not fit 63 bytes"));
    EXPECT_TRUE(EastNames::FitsLink(std::string(127, 'p'), "test"));
    EXPECT_FALSE(EastNames::FitsLink(std::string(128, 'p'), "test"));
    EXPECT_TRUE(traces.Contains("the path of 128 bytes does not fit a link"));
    EXPECT_FALSE(EastNames::FitsLink(std::string(), "test"));
}
} // namespace EastPageObjectsTest
