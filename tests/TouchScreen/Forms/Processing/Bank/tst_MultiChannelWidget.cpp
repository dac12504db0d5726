// The bank view's model: which channel each strip position shows as the
// surface's bank, layer, spill and assignments change, the 200 ms throttle
// ticked by hand, the strips' source texts, and the touches that select and
// navigate.

#include "cBankFixture.h"

#include "KVNet/Core/cSyscall.h"
#include "TestSupport/UIWorldQml.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QSignalSpy>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace MultiChannelWidgetTest
{
// The strip positions' channels as strip keys ("-" for an empty one).
std::vector<std::string> Shown(const cMultiChannelWidget& widget)
{
    std::vector<std::string> shown;
    for (int i = 0; i < cMultiChannelWidget::cMaxStrips; ++i)
    {
        const cChannel* channel = widget.StripChannel(i);
        shown.push_back(channel ? std::to_string(channel->GetChannelStripType()) + ":" +
                                      std::to_string(channel->GetChannelStripTypeNumber())
                                : "-");
    }
    return shown;
}
} // namespace MultiChannelWidgetTest

using namespace MultiChannelWidgetTest;

class MultiChannelWidget : public cBankFixture
{
protected:
    void SetUp() override
    {
        cBankFixture::SetUp();
        for (int layer = 0; layer < 6; ++layer)
        {
            mSurface.mVisible[{0, layer}] = Inputs(12 * layer, 12);
            mSurface.mVisible[{1, layer}] = Inputs(80 + 8 * layer, 8);
        }
    }
    std::string First() const { return Shown(*mWidget)[0]; }
};

// Each row: requests made while the first one's throttle is engaged, and
// what the strips show before and after the next tick.
TEST_F(MultiChannelWidget, RequestsWhileThrottledWaitForTheTickAndOnlyTheLastIsShown)
{
    MakeWidget();
    QSignalSpy stripsChanged(mWidget, &cMultiChannelWidget::numberOfStripsChanged);
    mWidget->SyncBankAndLayer(0, 0, false);
    EXPECT_EQ(First(), "1:0");
    EXPECT_TRUE(mWidget->IsThrottleEngaged());

    // Two layer requests while throttled: neither is shown before the tick,
    // only the second after it; the first is never shown.
    mWidget->SyncBankAndLayer(0, 1, false);
    mWidget->SyncBankAndLayer(0, 2, false);
    EXPECT_EQ(First(), "1:0");
    EXPECT_TRUE(mWidget->IsRequestPending());
    mWidget->ReleaseUpdateThrottle();
    EXPECT_EQ(First(), "1:24");
    EXPECT_EQ(mWidget->CurrentLayer(), 2);
    EXPECT_FALSE(mWidget->IsRequestPending());

    // A tick with nothing pending only frees the throttle.
    mWidget->ReleaseUpdateThrottle();
    EXPECT_FALSE(mWidget->IsThrottleEngaged());

    // The same bank and layer, spill unchanged, not forced: nothing is read
    // and the throttle stays free, so the next request applies at once.
    const int reads = mSurface.mVisibleReads;
    mWidget->SyncBankAndLayer(0, 2, false);
    EXPECT_EQ(mSurface.mVisibleReads, reads);
    EXPECT_FALSE(mWidget->IsThrottleEngaged());
    mWidget->SyncBankAndLayer(0, 3, false);
    EXPECT_EQ(First(), "1:36");
}

TEST_F(MultiChannelWidget, AForcedRequestReadsTheKeysAgainAtTheSameBankAndLayer)
{
    MakeWidget();
    mWidget->SyncBankAndLayer(0, 0, false);
    mWidget->ReleaseUpdateThrottle();
    mSurface.mVisible[{0, 0}] = Inputs(40, 12);
    mWidget->SyncBankAndLayer(0, 0, false);
    EXPECT_EQ(First(), "1:0");
    // The assignment change, the mixer and the input configuration all force.
    mWidget->VisibleChannelStripsAssignmentsChanged();
    EXPECT_EQ(First(), "1:40");
    mWidget->ReleaseUpdateThrottle();
    mSurface.mVisible[{0, 0}] = Inputs(50, 12);
    mWidget->MixerConfigurationChanged();
    EXPECT_EQ(First(), "1:50");
    mWidget->ReleaseUpdateThrottle();
    mSurface.mVisible[{0, 0}] = Inputs(60, 12);
    mWidget->InputConfigurationChanged();
    EXPECT_EQ(First(), "1:60");
}

TEST_F(MultiChannelWidget, BankThreeKeepsTheStripCountAndAnEightStripBankHasEight)
{
    MakeWidget();
    mWidget->SyncBankAndLayer(1, 0, false);
    EXPECT_EQ(mWidget->numberOfStrips(), 8);
    EXPECT_EQ(Shown(*mWidget)[7], "1:87");
    EXPECT_EQ(Shown(*mWidget)[8], "-");
    mWidget->ReleaseUpdateThrottle();
    mWidget->SyncBankAndLayer(3, 0, false);
    EXPECT_EQ(mWidget->CurrentBank(), 3);
    EXPECT_EQ(mWidget->numberOfStrips(), 8);
    EXPECT_EQ(First(), "-");
}

TEST_F(MultiChannelWidget, TheRightHalfOfAStereoInputShowsNothing)
{
    MakeWidget();
    mWidget->SyncBankAndLayer(0, 0, false);
    // Inputs 5 and 6 (numbers 4 and 5) are a pair.
    EXPECT_EQ(Shown(*mWidget)[4], "1:4");
    EXPECT_EQ(Shown(*mWidget)[5], "-");
    EXPECT_EQ(Shown(*mWidget)[6], "1:6");
}

TEST_F(MultiChannelWidget, TheHomeKeyAndTheSpillChooseTheirBanks)
{
    MakeWidget();
    mWidget->SyncBankAndLayer(1, 3, false);
    mWidget->ReleaseUpdateThrottle();
    mWidget->HomePressed(0);
    EXPECT_EQ(mWidget->CurrentBank(), 1);
    mWidget->HomePressed(1);
    EXPECT_EQ(mWidget->CurrentBank(), 0);
    EXPECT_EQ(mWidget->CurrentLayer(), 0);
    mWidget->ReleaseUpdateThrottle();

    // A spill channel with no bank spilt changes nothing.
    cChannel* dca = Channel(eChannelStripDCA, 0);
    ASSERT_NE(dca, nullptr);
    mWidget->SpillChannelChangedSlot(dca);
    EXPECT_EQ(mWidget->CurrentBank(), 0);
    // The middle and right banks spilt: the middle one shows its spill.
    mSurface.mSpilt[1] = mSurface.mSpilt[2] = true;
    mSurface.mSpill[{1, 0}] = {sChannelStripKey(eChannelStripInput, 30), sChannelStripKey(eChannelStripInput, 31)};
    mWidget->SpillChannelChangedSlot(dca);
    EXPECT_EQ(mWidget->CurrentBank(), 1);
    EXPECT_EQ(First(), "1:30");
    EXPECT_EQ(Shown(*mWidget)[2], "-");
    mWidget->ReleaseUpdateThrottle();
    // A null spill channel changes nothing.
    mWidget->SpillChannelChangedSlot(nullptr);
    EXPECT_FALSE(mWidget->IsThrottleEngaged());
}

TEST_F(MultiChannelWidget, LayerKeysFollowTheirRules)
{
    MakeWidget();
    mWidget->SyncBankAndLayer(0, 0, false);
    mWidget->ReleaseUpdateThrottle();
    // A layer change of another bank is not followed; of the current one it is.
    mWidget->BankSwitcherLayerChanged(eBank(1), 2);
    EXPECT_EQ(mWidget->CurrentBank(), 0);
    mWidget->BankSwitcherLayerChanged(eBank(0), 2);
    EXPECT_EQ(mWidget->CurrentLayer(), 2);
    mWidget->ReleaseUpdateThrottle();
    // A press on a deselected bank's layer is not followed.
    mSurface.mDeselected[1] = true;
    mWidget->BankSwitcherLayerPressed(eBank(1), 1);
    EXPECT_EQ(mWidget->CurrentBank(), 0);
    mSurface.mDeselected[1] = false;
    mWidget->BankSwitcherLayerPressed(eBank(1), 1);
    EXPECT_EQ(mWidget->CurrentBank(), 1);
    EXPECT_TRUE(mWidget->canChangeLayerUp());
    EXPECT_TRUE(mWidget->canChangeLayerDown());
}

TEST_F(MultiChannelWidget, AnAssignmentEventOfThePendingBankAndLayerForcesAQueuedResync)
{
    MakeWidget();
    mWidget->SyncBankAndLayer(0, 0, false);
    mWidget->ReleaseUpdateThrottle();
    mSurface.mVisible[{0, 0}] = Inputs(70, 12);
    cUIBankSwitcherManager::sUIStripAssignmentEvent other;
    other.mBank = eBank(1);
    cUIBankSwitcherManager::sUIStripAssignmentEvent mine;
    mine.mBank = eBank(0);
    mWidget->BankConfigurationChanged({other, mine});
    // Posted: nothing happens inside the manager's call.
    EXPECT_EQ(First(), "1:0");
    QCoreApplication::processEvents();
    EXPECT_EQ(First(), "1:70");
}

namespace MultiChannelWidgetTest
{
// A bank switcher entry whose manager the test changes.
struct sBanks : iUIBankSwitcher
{
    cUIBankSwitcherManager* GetUIBankSwitcherManager() const override { return mManager; }
    cUIBankSwitcherManager* mManager = nullptr;
};
struct sListener : cBankConfigurationChangeListener
{
    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>) override { ++mCalls; }
    int mCalls = 0;
};
} // namespace MultiChannelWidgetTest

// A view stops listening to the switcher it listened to when it goes, though
// its services reach none by then (a holder's switcher made again): the
// switcher's next assignment reaches only views that live.
TEST_F(MultiChannelWidget, AViewThatGoesStopsListeningToTheSwitcherItListenedTo)
{
    cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(eUnitTypeZEM120Surface);
    std::unique_ptr<cUIBankSwitcherManager> manager;
    {
        cSyscallPollLocker lock;
        manager = std::make_unique<cUIBankSwitcherManager>("Bank View Test Bank Switcher", &hardware, "");
    }
    ASSERT_GT(manager->GetNumberOfStrips(eBank(0)), 0);
    sBanks banks;
    banks.mManager = manager.get();
    sMultiChannelViewServices services = ViewServices();
    services.mStrips.mBanks = &banks;
    delete mWidget;
    mWidget = new cMultiChannelWidget(std::move(services), nullptr);
    banks.mManager = nullptr;
    delete mWidget;
    mWidget = nullptr;

    sListener living;
    manager->ListenToBankConfigurationChanges(&living);
    cUIBankSwitcherManager::sUIStripAssignmentEvent task;
    task.mKey = sChannelStripKey(eChannelStripInput, 47);
    manager->PerformStripAssignTasks({task}, nullptr);
    manager->StopListeningToBankConfigurationChanges(&living);
    EXPECT_EQ(living.mCalls, 1);
    // What the manager asked of the builder is done before it goes, so that
    // its going takes its waiting links with it.
    UIWorld::Settle([] { Tick(); });
    cSyscallPollLocker lock;
    manager.reset();
}

// The source text's rule, with the descriptions the patching model gives.
TEST_F(MultiChannelWidget, SourceTextsNameTheSourceAndThePairsSecondHalf)
{
    MakeWidget();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    cAudioSendPoint* input3 = points->GetSendPoint(eAudioSourceDedodUriInput, 2);
    cAudioSendPoint* input5 = points->GetSendPoint(eAudioSourceDedodUriInput, 4);
    cAudioSendPoint* input6 = points->GetSendPoint(eAudioSourceDedodUriInput, 5);
    ASSERT_TRUE(input3 && input5 && input6);
    ASSERT_EQ(input3->GetDescription(), QStringLiteral("Tarvex Input, 3"));

    cChannel* mono = Channel(eChannelStripInput, 0);
    cChannel* stereo = Channel(eChannelStripInput, 4);
    ASSERT_TRUE(stereo->IsStereo());
    mono->SetInputSource(input3, nullptr);
    stereo->SetInputSource(input5, input6);
    EXPECT_EQ(cMultiChannelWidget::BuildChannelSourceString(mono), QStringLiteral("Tarvex Input 3"));
    EXPECT_EQ(cMultiChannelWidget::BuildChannelSourceString(stereo), QStringLiteral("Tarvex Input 5/6"));
    // Without a source, and for kinds without one: empty.
    EXPECT_EQ(cMultiChannelWidget::BuildChannelSourceString(nullptr), QString());
    EXPECT_EQ(cMultiChannelWidget::BuildChannelSourceString(Channel(eChannelStripDCA, 0)), QString());

    // A pair whose second half's text has no comma: the first half's text only.
    cAudioSendPoint* paflLeft = points->GetSendPoint(eAudioSourcePAFLOutput, 0);
    cAudioSendPoint* paflRight = points->GetSendPoint(eAudioSourcePAFLOutput, 1);
    ASSERT_TRUE(paflLeft && paflRight);
    ASSERT_FALSE(paflRight->GetDescription().contains(QLatin1Char(',')));
    stereo->SetInputSource(paflLeft, paflRight);
    ASSERT_EQ(stereo->GetInputSource(), paflLeft);
    EXPECT_EQ(cMultiChannelWidget::BuildChannelSourceString(stereo), paflLeft->GetDescription());

    // The muted source of a stereo channel: its own text without commas.
    cAudioSendPoint* muted = points->GetMutedSourcePoint();
    ASSERT_NE(muted, nullptr);
    stereo->SetInputSource(muted, muted);
    QString own = muted->GetDescription();
    own.remove(QLatin1Char(','));
    EXPECT_EQ(cMultiChannelWidget::BuildChannelSourceString(stereo), own);

    // The view publishes the texts per strip and follows a patch change.
    mWidget->SyncBankAndLayer(0, 0, false);
    EXPECT_EQ(mWidget->sourceStrings().value(0), QStringLiteral("Tarvex Input 3"));
    QSignalSpy texts(mWidget, &cMultiChannelWidget::sourceStringsChanged);
    mono->SetInputSource(input5, nullptr);
    emit mono->ChannelStartReceivePointUpdated(mono);
    EXPECT_EQ(mWidget->sourceStrings().value(0), QStringLiteral("Tarvex Input 5"));
    EXPECT_GE(texts.count(), 1);
}

TEST_F(MultiChannelWidget, HighlightsBlockSelectionAndNavigation)
{
    MakeWidget();
    mWidget->SyncBankAndLayer(0, 0, false);
    struct sRow
    {
        void (cMultiChannelWidget::*mPress)(cChannel*);
        int mTab;
    };
    const sRow rows[] = {
        {&cMultiChannelWidget::preampMousePressed, 0},   {&cMultiChannelWidget::gateMousePressed, 2},
        {&cMultiChannelWidget::filtersMousePressed, 10}, {&cMultiChannelWidget::peqMousePressed, 3},
        {&cMultiChannelWidget::compMousePressed, 5},     {&cMultiChannelWidget::fxMousePressed, 9},
        {&cMultiChannelWidget::dyn6MousePressed, -1},    {&cMultiChannelWidget::outputMousePressed, -1}};
    for (const sRow& row : rows)
    {
        mTabs.clear();
        (mWidget->*row.mPress)(nullptr);
        EXPECT_EQ(mTabs, row.mTab < 0 ? std::vector<int>{} : std::vector<int>{row.mTab});
    }
    mWidget->selectStrip(1);
    ASSERT_EQ(mSelected.size(), 1u);
    EXPECT_EQ(mSelected[0].mNumber, 1);
    mWidget->selectStrip(11 + 1);

    QSignalSpy highlights(mWidget, &cMultiChannelWidget::highlightWidgetsVisibleChanged);
    for (int kind = 0; kind < 2; ++kind)
    {
        if (kind == 0)
            mWidget->SetTargetHighlightWidgetsVisible(true);
        else
            mWidget->SetListenHighlightsVisible(true);
        EXPECT_TRUE(mWidget->highlightWidgetsVisible());
        mTabs.clear();
        mSelected.clear();
        mWidget->peqMousePressed(nullptr);
        mWidget->selectStrip(2);
        EXPECT_TRUE(mTabs.empty());
        EXPECT_TRUE(mSelected.empty());
        mWidget->SetTargetHighlightWidgetsVisible(false);
        mWidget->SetListenHighlightsVisible(false);
    }
    EXPECT_EQ(highlights.count(), 4);
    // An unchanged flag emits nothing.
    mWidget->SetListenHighlightsVisible(false);
    EXPECT_EQ(highlights.count(), 4);
}

// (The view's QML binds the sound-check mode: BankViewQml.)
TEST_F(MultiChannelWidget, FollowsTheHoldersSelection)
{
    MakeWidget();
    cChannel* input = Channel(eChannelStripInput, 3);
    mHolder->SetCurrentlySelectedChannel(input);
    QCoreApplication::processEvents();
    EXPECT_EQ(mWidget->selectedChannel(), input);
}

// An input's aux sends linked to the drivers its strip position registered:
// auxes only, one link per registered mix, on the input mixer's parameter of
// (input, mix); a later driver for a mix replaces the earlier.
TEST_F(MultiChannelWidget, AuxSendDriversLinkAnInputsSendsToTheAuxes)
{
    MakeWidget();
    int aux = -1;
    int group = -1;
    for (int mix = 0; mix < 64; ++mix)
    {
        const eChannelStripType type = mConfiguration.mMixer.GetChannelStripKeyFromMixNumber(UBYTE(mix)).mType;
        if (aux < 0 && (type == eChannelStripMonoAux || type == eChannelStripStereoAux))
            aux = mix;
        if (group < 0 && (type == eChannelStripMonoGroup || type == eChannelStripStereoGroup))
            group = mix;
    }
    ASSERT_TRUE(aux >= 0 && group >= 0);
    cQtSignalSlotContinuousControllerDriver gain, laterGain, groupGain;
    cQtSignalSlotSwitchDriver on, prePost;
    gain.setNetObjectName(QStringLiteral("Test Aux Gain"));
    laterGain.setNetObjectName(QStringLiteral("Test Aux Gain Later"));
    groupGain.setNetObjectName(QStringLiteral("Test Group Gain"));
    on.setNetObjectName(QStringLiteral("Test Aux On"), true);
    prePost.setNetObjectName(QStringLiteral("Test Aux Pre"), true);
    mWidget->auxSendGainDriverCreated(2, aux, &gain);
    mWidget->auxSendGainDriverCreated(2, aux, &laterGain);
    mWidget->auxSendGainDriverCreated(2, group, &groupGain);
    mWidget->auxSendOnDriverCreated(2, aux, &on);
    mWidget->auxSendPrePostDriverCreated(2, aux, &prePost);
    mWidget->auxSendGainDriverCreated(12, aux, &gain);

    cChannel* input = Channel(eChannelStripInput, 3);
    const auto linked = [&](void (cMultiChannelWidget::*link)(cChannel*, UBYTE, int), cChannel* channel, UBYTE remove,
                            int strip) {
        mRecorder->Clear();
        // Through std::invoke: gcc 12 with both sanitizers miscompiles a
        // member-pointer call on a member inside a lambda (it reads the
        // closure's frame as the object).
        std::invoke(link, mWidget, channel, remove, strip);
        return Lines();
    };
    const auto line = [&](int base, const char* driver, int remove) {
        char text[160];
        std::snprintf(text, sizeof text, "Input Mixer 0x%X -> %s 0x1000 sync 1 remove %d bidirectional 0",
                      base + 64 * 3 + aux, driver, remove);
        return std::vector<std::string>{text};
    };
    using tLink = void (cMultiChannelWidget::*)(cChannel*, UBYTE, int);
    const tLink gainLink = &cMultiChannelWidget::CreateRemoveAuxSendGainAssignments;
    EXPECT_EQ(linked(gainLink, input, 0, 2), line(0x9A00, "Test Aux Gain Later", 0));
    EXPECT_EQ(linked(gainLink, input, 1, 2), line(0x9A00, "Test Aux Gain Later", 1));
    EXPECT_EQ(linked(&cMultiChannelWidget::CreateRemoveAuxSendOnAssignments, input, 0, 2),
              line(0x5A00, "Test Aux On", 0));
    EXPECT_EQ(linked(&cMultiChannelWidget::CreateRemoveAuxSendPrePostAssignments, input, 0, 2),
              line(0x7A00, "Test Aux Pre", 0));
    // Another strip position, one past the last, or a channel that is not an input: nothing.
    EXPECT_TRUE(linked(gainLink, input, 0, 3).empty());
    EXPECT_TRUE(linked(gainLink, input, 0, 12).empty());
    EXPECT_TRUE(linked(gainLink, Channel(eChannelStripStereoGroup, 0), 0, 2).empty());
}

// The "Bank" page's form and its view as they are built: names, help tag,
// sizes and places at scale 1, and the view's state after its first re-sync
// (to the holder's selected strip: no bank yet, layer 0).
TEST_F(MultiChannelWidget, TheBankFormAndItsViewAsBuilt)
{
    auto* form = new cMultiChannelOverviewForm(ViewServices(), nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("MultiChannelOverviewForm"));
    EXPECT_EQ(form->mHelpKey, QStringLiteral("Bank"));
    EXPECT_EQ(form->size(), QSize(790, 557));
    cMultiChannelWidget* view = form->Widget();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), form);
    EXPECT_EQ(view->objectName(), QStringLiteral("widget"));
    EXPECT_EQ(view->geometry(), QRect(10, 10, 770, 540));

    struct sState
    {
        const char* mWhat;
        int mRead, mDesigned;
    } const states[] = {
        {"current bank", view->CurrentBank(), 3},
        {"current layer", view->CurrentLayer(), 0},
        {"number of strips", view->numberOfStrips(), 255},
        {"containers", view->channelContainers()->count(), 12},
        {"source strings", int(view->sourceStrings().size()), 12},
        {"preamp flags", int(view->hasPreamp().size()), 12},
        {"offset x", view->backgroundOffsetX(), 0},
        {"offset y", view->backgroundOffsetY(), 0},
        {"layer up", int(view->canChangeLayerUp()), 0},
        {"layer down", int(view->canChangeLayerDown()), 1},
        {"highlights", int(view->highlightWidgetsVisible()), 0},
        {"request pending", int(view->IsRequestPending()), 0},
        {"throttle", int(view->IsThrottleEngaged()), 0},
    };
    for (const sState& state : states)
        EXPECT_EQ(state.mRead, state.mDesigned) << state.mWhat;
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(view->channelContainers()->at(i)->channel(), nullptr) << i;
        EXPECT_EQ(view->sourceStrings()[i], QString()) << i;
        EXPECT_FALSE(view->hasPreamp()[i]) << i;
    }
    EXPECT_DOUBLE_EQ(view->screenScalingFactor(), 1.0);
    EXPECT_EQ(view->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
    delete form;
}

// The view built on its narrow services alone, with no UI manager holder:
// it starts at the selected strip's bank and layer, follows the channels'
// signals, the copy/paste/reset and listen highlights, and selects through
// the channels.
class BankViewOnNarrowServices : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UIWorld::UseQmlEngine();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName, nullptr,
                                                                  nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
    }
    void TearDown() override
    {
        UIWorld::LeaveQml();
        mChannels.reset();
        mPoints.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cRouterFixture::TearDown();
    }
    BankWorld::cConfiguration mConfiguration;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
};

TEST_F(BankViewOnNarrowServices, TheViewNeedsNothingElse)
{
    UIWorld::cStandInChannels channels;
    channels.mManager = mChannels.get();
    channels.mBank = eBankMiddle;
    channels.mLayer = 2;
    channels.mSelected = mChannels->GetChannel(eChannelStripInput, 1);
    UIWorld::cStandInCopyPasteReset copyPaste;
    UIWorld::cStandInListen listen;
    sMultiChannelViewServices services;
    services.mStrips.mChannels = &channels;
    services.mStrips.mCopyPaste = &copyPaste;
    services.mStrips.mListen = &listen;
    services.mLoadQml = false;
    services.mThrottleMs = 0;
    const QList<sChannelStripKey> keys{sChannelStripKey(eChannelStripInput, 8),
                                       sChannelStripKey(eChannelStripInput, 9)};
    services.mVisibleKeys = [&](eBank, UBYTE) { return keys; };
    services.mStripCount = [](eBank) { return 8; };

    cTraceCapture trace;
    cMultiChannelWidget view(std::move(services), nullptr);
    EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
    EXPECT_EQ(view.CurrentBank(), int(eBankMiddle));
    EXPECT_EQ(view.CurrentLayer(), 2);
    EXPECT_EQ(view.selectedChannel(), channels.mSelected);
    EXPECT_EQ(view.StripChannel(1), mChannels->GetChannel(eChannelStripInput, 9));

    view.selectStrip(1);
    ASSERT_EQ(channels.mAsked.size(), 1u);
    EXPECT_EQ(channels.mAsked[0].mNumber, 9);

    cChannel* other = mChannels->GetChannel(eChannelStripInput, 4);
    emit channels.mSignals.ChannelChanged(other);
    EXPECT_EQ(view.selectedChannel(), other);
    view.ReleaseUpdateThrottle();
    emit channels.mSignals.StripSelected(0, eBankLeft, 4);
    EXPECT_EQ(view.CurrentBank(), int(eBankLeft));
    EXPECT_EQ(view.CurrentLayer(), 4);

    emit copyPaste.mSignals.CPRHighlightWidgetsVisible(true, COPY_TASK);
    EXPECT_TRUE(view.highlightWidgetsVisible());
    emit copyPaste.mSignals.CPRHighlightWidgetsVisible(false, NO_TASK);
    EXPECT_FALSE(view.highlightWidgetsVisible());
    emit copyPaste.mSignals.MostRecentCopiedTarget(COMPRESSOR_TARGET);
    EXPECT_TRUE(view.highlightWidgetsVisible());
    view.SetTargetHighlightWidgetsVisible(false);
    emit listen.mSignals.ListenSwitchStatusChanged(true);
    EXPECT_TRUE(view.highlightWidgetsVisible());
    emit listen.mSignals.ListenSwitchStatusChanged(false);
    EXPECT_FALSE(view.highlightWidgetsVisible());
}
