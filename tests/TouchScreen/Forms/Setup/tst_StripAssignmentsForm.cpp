// The Control tab's strip assignments on a touch-screen bank model of its
// own (the two-bank surface): range tabs and sources, mouse drags of one
// strip and of blocks reaching the model as events, layer sync with the
// surface's keys, a configuration rebuild in the middle of a drag, listener
// calls from another thread while the form goes, and a form without a model.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"
#include "StripDragMouse.h"
#include "StripSourceChecks.h"

#include "TestSupport/BuiltAhead.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/WidgetPlaces.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "TouchScreen/Forms/Setup/Control/cLayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/cStripAssignmentsForm.h"
#include "TouchScreen/Forms/Setup/Control/cStripSourceFrames.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QFontMetrics>
#include <QMetaType>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QGridLayout>
#include <QLayout>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace StripAssignmentsTest
{
using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;

class cRecordingListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tEvent> changes) override
    {
        for (const tEvent& event : changes)
            mEvents.push_back(event);
    }
    std::vector<tEvent> mEvents;
};

::testing::AssertionResult SameEvents(const std::vector<tEvent>& got, const std::vector<tEvent>& want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " events, expected " << want.size();
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].mBank != want[i].mBank || got[i].mLayer != want[i].mLayer || got[i].mStrip != want[i].mStrip ||
            got[i].mKey != want[i].mKey)
            return ::testing::AssertionFailure()
                   << "event " << i << ": bank " << int(got[i].mBank) << " layer " << int(got[i].mLayer) << " strip "
                   << int(got[i].mStrip) << " key (" << got[i].mKey.mType << ", " << int(got[i].mKey.mNumber) << ")";
    return ::testing::AssertionSuccess();
}

class StripAssignments : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    QSize FormDesignSize() const override { return QSize(785, 543); }
    void SetUp() override
    {
        // Inputs 33 and 34 run as a pair: the first range ends on it.
        mConfiguration.mInput.mPairIsStereo[16] = 1;
        cFormsWorldFixture::SetUp();
        mHardware.SetUnitType(eUnitTypeZEM120Surface);
        mBanks = std::make_unique<cUIBankSwitcherManager>("Strips UI Bank Switcher Manager", &mHardware, "");
        Pump();
    }
    void TearDown() override
    {
        delete mStrips.data();
        if (mBanks)
            mBanks->StopListeningToBankConfigurationChanges(&mListener);
        mBanks.reset();
        Pump();
        cFormsWorldFixture::TearDown();
    }
    cStripAssignmentsForm* Make()
    {
        mStrips = new cStripAssignmentsForm(mServices, nullptr, mBanks.get(), &mHardware);
        mStrips->setParent(mForm);
        mForm->AddChildForm(mStrips);
        mStrips->show();
        Settle();
        mBanks->ListenToBankConfigurationChanges(&mListener);
        return mStrips;
    }
    cChannelStripDropReceiver* Slot(eBank bank, int layer, int strip) const
    {
        return qobject_cast<cChannelStripDropReceiver*>(
            mStrips->GetBankWidget(bank)->GetLayer(UBYTE(layer))->GetReceiver(UBYTE(strip)));
    }
    static QPoint Centre(QWidget* widget) { return StripDragMouse::Centre(widget); }
    static void Mouse(QWidget* target, QEvent::Type type, QPoint global)
    {
        StripDragMouse::Mouse(target, type, global);
    }
    static void Click(QWidget* widget) { StripDragMouse::Click(widget); }
    void Drag(QWidget* source, QWidget* target, bool release = true, QWidget* grip = nullptr)
    {
        StripDragMouse::Drag(source, target, At(12), release, grip);
        Settle();
    }
    cChannelStripDragSource* Source(cStripDragSourcesFrame* frame, int index) const
    {
        return frame->GetStrips().at(index);
    }

    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cUIBankSwitcherManager> mBanks;
    cRecordingListener mListener;
    QPointer<cStripAssignmentsForm> mStrips;
};

// Inputs 5/6 and 33/34 are pairs: 126 visible inputs in four ranges, the
// first ending at the pair's right-hand channel, the last at the list's end.
TEST_P(StripAssignments, TheSourceTabsListTheirStripsInRangesOf32)
{
    Make();
    EXPECT_EQ(ShownTabLabels(mStrips->GetSourceTabWidget()), (QStringList{"Ip", "FX", "Mix", "Mon", "DCA", "MIDI"}));
    EXPECT_EQ(ShownTabLabels(mStrips->GetInputRangeTabs()), (QStringList{"1-34", "35-66", "67-98", "99-128"}));
    ASSERT_EQ(mStrips->GetInputFrames().size(), 4);
    EXPECT_EQ(mStrips->GetInputFrames()[0]->objectName(), QStringLiteral("Inputs Frame 0"));
    EXPECT_EQ(mStrips->GetInputFrames()[3]->GetStrips().size(), 30);
    cStripDragSourcesFrame* first = mStrips->GetInputFrames()[0];
    EXPECT_EQ(Source(first, 4)->GetKey(), sChannelStripKey(eChannelStripInput, 4));
    EXPECT_EQ(Source(first, 5)->GetKey(), sChannelStripKey(eChannelStripInput, 6)) << "the pair's right side is hidden";
    // Sixteen columns: strip 16 starts the second row.
    int row = 0, column = 0, rows = 0, columns = 0;
    QGridLayout* grid = first->GetGrid();
    grid->getItemPosition(grid->indexOf(Source(first, 16)), &row, &column, &rows, &columns);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 0));
    EXPECT_EQ(Source(first, 16)->objectName(), QStringLiteral("Channel Strip Drag Source 16"));

    // The FX tab: sends, then returns; the Mix ranges count the other mixes.
    cChannelManager* channels = mHolder->GetChannelManager();
    const QList<cChannel*> sends = channels->GetVisibleFXSendChannels();
    const QList<cChannel*> returns = channels->GetVisibleFXReturnChannels();
    const QList<cChannelStripDragSource*>& fx = mStrips->GetFxFrame()->GetStrips();
    ASSERT_EQ(fx.size(), sends.size() + returns.size());
    if (!sends.isEmpty())
        EXPECT_EQ(fx.first()->GetKey(), sends.first()->GetChannelStripKey());
    EXPECT_EQ(fx.last()->GetKey(), returns.last()->GetChannelStripKey());
    int mixes = 0;
    for (cStripDragSourcesFrame* frame : mStrips->GetMixFrames())
        for (cChannelStripDragSource* source : frame->GetStrips())
        {
            EXPECT_NE(source->GetKey().mType, eChannelStripMonoFXSend);
            EXPECT_NE(source->GetKey().mType, eChannelStripStereoFXSend);
            ++mixes;
        }
    EXPECT_EQ(mixes, channels->GetVisibleMixOutputChannels().size() - sends.size());
    EXPECT_EQ(ShownTabLabels(mStrips->GetMixRangeTabs()).value(0), QStringLiteral("1-%1").arg(std::min(mixes, 32)));
    EXPECT_EQ(mStrips->GetDCAFrame()->GetStrips().size(), channels->GetDCAChannels().size());
    EXPECT_EQ(mStrips->GetMonitorFrame()->GetStrips().size(), channels->GetVisibleMonitorChannels().size());
    EXPECT_EQ(mStrips->GetMIDIFrame()->GetStrips().size(), channels->GetMIDIStripChannels().size());
}

// The form's names, labels and looks as designed: the pages and frames of
// the source tabs, the range tabs' names, the layer buttons A to F, the
// "Block Select" switch, and the options panel with its sync switch.
TEST_P(StripAssignments, TheNamesLabelsAndLooksAreAsDesigned)
{
    Make();
    EXPECT_EQ(QStringLiteral("StripAssignmentsForm"), mStrips->objectName());
    const struct
    {
        const char* mPage;
        const QWidget* mFrame;
        const char* mFrameName;
    } pages[] = {
        {"Strip Assign Fx Widget", mStrips->GetFxFrame(), "FX Frame"},
        {"Strip Assign Monitor Widget", mStrips->GetMonitorFrame(), "Monitor Frame"},
        {"Strip Assign DCA Widget", mStrips->GetDCAFrame(), "DCA Frame"},
        {"Strip Assign MIDI Widget", mStrips->GetMIDIFrame(), "MIDI Frame"},
    };
    for (const auto& page : pages)
    {
        ASSERT_NE(nullptr, page.mFrame) << page.mFrameName;
        EXPECT_EQ(QLatin1String(page.mFrameName), page.mFrame->objectName());
        ASSERT_NE(nullptr, page.mFrame->parentWidget()) << page.mFrameName;
        EXPECT_EQ(QLatin1String(page.mPage), page.mFrame->parentWidget()->objectName());
    }
    EXPECT_EQ(QStringLiteral("Mixes Frame: 0"), mStrips->GetMixFrames().value(0)->objectName());
    EXPECT_EQ(QStringLiteral("Inputs Frame 1"), mStrips->GetInputFrames().value(1)->objectName());
    EXPECT_EQ(QStringLiteral("Input Channel Range Tab 1"),
              mStrips->GetInputRangeTabs()->GetShownTabGroup()->GetTabs().value(1)->objectName());
    EXPECT_EQ(QStringLiteral("Mix Channel Range Tab 0"),
              mStrips->GetMixRangeTabs()->GetShownTabGroup()->GetTabs().value(0)->objectName());

    const char* const layers[] = {"A", "B", "C", "D", "E", "F"};
    for (int layer = 0; layer < 6; ++layer)
    {
        EXPECT_EQ(QLatin1String(layers[layer]), mStrips->GetLayerButton(layer)->GetLabelText());
        EXPECT_TRUE(HasSwitchLook(mStrips->GetLayerButton(layer), QStringLiteral("LATCHING_GREY_GREEN")))
            << layers[layer];
    }
    EXPECT_EQ(QStringLiteral("Block Select"), mStrips->GetBlockSelectSwitch()->GetLabelText());
    EXPECT_EQ(QStringLiteral("BlockSelectModeSwitch"), mStrips->GetBlockSelectSwitch()->objectName());
    EXPECT_TRUE(HasSwitchLook(mStrips->GetBlockSelectSwitch(), QStringLiteral("LATCHING_GREY_GREEN")));

    ASSERT_NE(nullptr, mStrips->GetSetupMenu());
    EXPECT_EQ(QStringLiteral("Strip Assignment Options"), mStrips->GetSetupMenu()->GetMenuPanel()->GetTitleText());
    EXPECT_TRUE(HasSwitchLook(mStrips->GetSyncSwitch(), QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_TRUE(WidgetMatchesDesign(
        mStrips->GetSyncSwitch()->parentWidget(),
        {"SyncLayersComponent", 50, 50, 140, 100, nullptr, "Sync Selected\nLayer With Surface"}, Scale()));
}

// The two-bank model: banks 0 and 2 behind "Bank 1" and "Bank 2", six
// layers each, slots named from 1 upward by 12 a layer and showing the
// model's keys; a layer button shows that layer only.
TEST_P(StripAssignments, TheBanksHoldSixLayersOfSlotsShowingTheModel)
{
    const sChannelStripKey in7(eChannelStripInput, 6);
    mBanks->PerformStripAssignTask({eBankRight, 4, 3, in7}, nullptr);
    Make();
    EXPECT_EQ(ShownTabLabels(mStrips->GetDestinationTabWidget()), (QStringList{"Bank 1", "Bank 2"}));
    ASSERT_TRUE(mStrips->GetBankWidget(eBankLeft));
    ASSERT_TRUE(mStrips->GetBankWidget(eBankRight));
    EXPECT_FALSE(mStrips->GetBankWidget(eBankMiddle));
    EXPECT_EQ(mStrips->GetBankWidget(eBankRight)->objectName(), QStringLiteral("BankWidget3"));
    const int strips = mHardware.GetNumberOfStripsForBank(eBankLeft);
    EXPECT_EQ(mStrips->GetBankWidget(eBankLeft)->GetLayer(5)->GetStripCount(), strips);
    EXPECT_EQ(Slot(eBankLeft, 0, 0)->DynamicBaseName, QStringLiteral("ChannelStripDropReceiver"));
    EXPECT_TRUE(Slot(eBankLeft, 0, 0)->objectName().endsWith(QLatin1String("1")));
    EXPECT_TRUE(Slot(eBankLeft, 5, 2)->objectName().endsWith(QLatin1String("63")));
    EXPECT_EQ(Slot(eBankRight, 4, 3)->GetKey(), in7);
    EXPECT_EQ(Slot(eBankLeft, 4, 3)->GetKey(), sChannelStripKey());
    EXPECT_EQ(mStrips->GetCurrentBank(), eBankLeft);

    Click(mStrips->GetLayerButton(2));
    EXPECT_EQ(mStrips->GetLayerRadio()->GetSelectedIndex(), 2);
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(mStrips->GetBankWidget(eBankLeft)->GetLayer(UBYTE(layer))->isVisibleTo(mStrips), layer == 2) << layer;
    // Each bank remembers its own layer.
    mStrips->GetDestinationTabWidget()->RequestTabChange(UBYTE(1));
    EXPECT_EQ(mStrips->GetCurrentBank(), eBankRight);
    EXPECT_EQ(mStrips->GetLayerRadio()->GetSelectedIndex(), 0);
    mStrips->GetDestinationTabWidget()->RequestTabChange(UBYTE(0));
    EXPECT_EQ(mStrips->GetLayerRadio()->GetSelectedIndex(), 2);

    EXPECT_TRUE(mStrips->findChild<cPermissionBlockingWidget*>());
    EXPECT_NE(QMetaType::type("QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>"), 0);
}

// One strip onto a slot, then a block of four from the second-to-last slot
// of layer A: two events on A and two on B, each shown by its slot.
TEST_P(StripAssignments, DragsOfOneStripAndOfBlocksReachTheModelAsEvents)
{
    Make();
    cStripDragSourcesFrame* inputs = mStrips->GetInputFrames()[0];
    Drag(Source(inputs, 0), Slot(eBankLeft, 0, 2));
    EXPECT_TRUE(SameEvents(mListener.mEvents, {{eBankLeft, 0, 2, sChannelStripKey(eChannelStripInput, 0)}}));
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(eBankLeft, 0, 2), sChannelStripKey(eChannelStripInput, 0));
    EXPECT_EQ(Slot(eBankLeft, 0, 2)->GetKey(), sChannelStripKey(eChannelStripInput, 0));

    mListener.mEvents.clear();
    mStrips->GetBlockSelectSwitch()->SetState(1);
    Click(Source(inputs, 6));
    Click(Source(inputs, 9));
    ASSERT_EQ(inputs->GetBlockDragSource()->GetMembers().size(), 4);
    const int strips = mHardware.GetNumberOfStripsForBank(eBankLeft);
    Drag(inputs->GetBlockDragSource(), Slot(eBankLeft, 0, strips - 2), true, Source(inputs, 6));
    // Sources 6 to 9 are inputs 8 to 11 (input 6 hides behind its pair).
    EXPECT_TRUE(
        SameEvents(mListener.mEvents, {{eBankLeft, 0, UBYTE(strips - 2), sChannelStripKey(eChannelStripInput, 7)},
                                       {eBankLeft, 0, UBYTE(strips - 1), sChannelStripKey(eChannelStripInput, 8)},
                                       {eBankLeft, 1, 0, sChannelStripKey(eChannelStripInput, 9)},
                                       {eBankLeft, 1, 1, sChannelStripKey(eChannelStripInput, 10)}}));
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return Slot(eBankLeft, 1, 1)->GetKey() == sChannelStripKey(eChannelStripInput, 10);
    }));

    // A change from another view reaches the slot through the queued signal.
    mBanks->PerformStripAssignTask({eBankRight, 3, 0, sChannelStripKey(eChannelStripInput, 20)}, &mListener);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return Slot(eBankRight, 3, 0)->GetKey() == sChannelStripKey(eChannelStripInput, 20);
    }));
}

// A configuration change during a drag ends it: the strip being dragged
// goes, and its release delivers nothing. The block switch is off after.
TEST_P(StripAssignments, AConfigurationRebuildInTheMiddleOfADragCancelsIt)
{
    Make();
    mStrips->GetBlockSelectSwitch()->SetState(1);
    mStrips->GetBlockSelectSwitch()->SetState(0);
    QPointer<cChannelStripDragSource> source = Source(mStrips->GetInputFrames()[1], 0);
    Drag(source, Slot(eBankLeft, 0, 1), false);
    ASSERT_TRUE(mStrips->GetDragAndDropFramework()->Draggable());
    mStrips->GetBlockSelectSwitch()->SetState(1);
    Q_EMIT mHolder->InputConfigurationChanged();
    EXPECT_EQ(mStrips->GetDragAndDropFramework()->Draggable(), nullptr);
    EXPECT_EQ(mStrips->GetBlockSelectSwitch()->GetStateProperty(), 0u);
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(source.isNull());
    EXPECT_FALSE(Slot(eBankLeft, 0, 1)->GetHighlight()->isVisible());

    // The new sources drag as before.
    Drag(Source(mStrips->GetInputFrames()[1], 1), Slot(eBankLeft, 0, 1));
    EXPECT_TRUE(SameEvents(mListener.mEvents, {{eBankLeft, 0, 1, Source(mStrips->GetInputFrames()[1], 1)->GetKey()}}));

    mStrips->GetBlockSelectSwitch()->SetState(1);
    Q_EMIT mHolder->MixerConfigurationChanged(false);
    EXPECT_EQ(mStrips->GetBlockSelectSwitch()->GetStateProperty(), 0u);
}

// Configuration changes that reach the form while it is hidden (as while a
// connection brings the unit's configurations) rebuild nothing until it is
// shown; shown, it has new sources for both and its slots show the
// manager's strips.
TEST_P(StripAssignments, AHiddenFormRebuildsForConfigurationChangesWhenShown)
{
    Make();
    QPointer<cStripDragSourcesFrame> inputs = mStrips->GetInputFrames().value(0);
    QPointer<cStripDragSourcesFrame> mixes = mStrips->GetMixFrames().value(0);
    ASSERT_TRUE(inputs && mixes);
    Drag(Source(mStrips->GetInputFrames()[1], 0), Slot(eBankLeft, 0, 1));
    const sChannelStripKey assigned = Source(mStrips->GetInputFrames()[1], 0)->GetKey();
    mStrips->hide();
    Q_EMIT mHolder->InputConfigurationChanged();
    Q_EMIT mHolder->MixerConfigurationChanged(false);
    Q_EMIT mHolder->InputConfigurationChanged();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mStrips->GetInputFrames().value(0), inputs.data());
    EXPECT_EQ(mStrips->GetMixFrames().value(0), mixes.data());

    mStrips->show();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(inputs.isNull());
    EXPECT_TRUE(mixes.isNull());
    ASSERT_NE(mStrips->GetInputFrames().value(0), nullptr);
    ASSERT_NE(mStrips->GetMixFrames().value(0), nullptr);
    EXPECT_TRUE(mStrips->GetInputFrames().value(0)->isVisibleTo(mStrips));
    // The slot given a strip before keeps it through the rebuild.
    EXPECT_EQ(mBanks->GetAssignedChannelStripKeys(eBankLeft, 0).value(1), assigned);
    EXPECT_TRUE(Slot(eBankLeft, 0, 1)->IsDraggable());
    EXPECT_FALSE(Slot(eBankLeft, 0, 2)->IsDraggable());
}

// The model tells its views on the thread that changed it, from a copy of
// its listener list. A view ahead of the form holds such a call until the
// form has gone on the GUI thread; the call then reaches the form's place
// in the list and must touch nothing of it (run under ASan).
TEST_P(StripAssignments, AListenerCallFromAnotherThreadFindsTheFormGone)
{
    class cGate : public cBankConfigurationChangeListener
    {
    public:
        void BankConfigurationChanged(QList<tEvent>) override
        {
            mEntered = true;
            WaitUntil([&] { return mOpen.load(); });
        }
        std::atomic<bool> mEntered{false};
        std::atomic<bool> mOpen{false};
    } gate;
    mBanks->ListenToBankConfigurationChanges(&gate);
    Make();
    std::thread pump([&] {
        mBanks->PerformStripAssignTask({eBankLeft, 0, 0, sChannelStripKey(eChannelStripInput, 1)}, nullptr);
    });
    EXPECT_TRUE(WaitUntil([&] { return gate.mEntered.load(); }));
    delete mStrips.data();
    gate.mOpen = true;
    pump.join();
    mBanks->StopListeningToBankConfigurationChanges(&gate);
    Settle();
    EXPECT_EQ(mListener.mEvents.size(), 1u) << "the views after it are still told";
}

// While synced the surface's layer keys move the form without an echo, and
// the form's choices go to the surface; a spilt bank is left alone until
// the spill ends. Unsynced only Home moves the form, and nothing is sent.
TEST_P(StripAssignments, LayersFollowTheSurfaceOnlyWhileSynced)
{
    cPreferencesManagerClient* preferences = mHolder->GetPreferencesManagerClient();
    ASSERT_TRUE(preferences);
    Make();
    QSignalSpy sent(mStrips.data(), &cStripAssignmentsForm::LayerSelectionChangedSignal);
    Q_EMIT preferences->SyncStripAssignsLayersWithSurfacePrefChange(false);
    EXPECT_FALSE(mStrips->GetSyncLayers());
    EXPECT_EQ(mStrips->GetSyncSwitch()->GetStateProperty(), 0u);

    Q_EMIT mBanks->BankSwitcherLayerPressed(eBankRight, 3, false);
    Settle();
    EXPECT_EQ(mStrips->GetCurrentBank(), eBankLeft) << "not synced";
    Click(mStrips->GetLayerButton(1));
    Q_EMIT mBanks->HomePressed(1);
    Settle();
    EXPECT_EQ(mStrips->GetLayerRadio()->GetSelectedIndex(), 0);
    EXPECT_EQ(sent.count(), 1) << "the user's choice only; Home sends nothing";

    Q_EMIT preferences->SyncStripAssignsLayersWithSurfacePrefChange(true);
    Settle();
    EXPECT_TRUE(mStrips->GetSyncLayers());
    EXPECT_EQ(mStrips->GetSyncSwitch()->GetStateProperty(), 1u);
    sent.clear();
    // From the pump thread, queued.
    std::thread pump([&] { Q_EMIT mBanks->BankSwitcherLayerPressed(eBankRight, 3, false); });
    pump.join();
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return mStrips->GetCurrentBank() == eBankRight;
    }));
    EXPECT_EQ(mStrips->GetLayerRadio()->GetSelectedIndex(), 3);
    EXPECT_TRUE(mStrips->GetBankWidget(eBankRight)->GetLayer(3)->isVisibleTo(mStrips));
    EXPECT_EQ(sent.count(), 0) << "the surface's own choice is not sent back";

    Q_EMIT mBanks->BankSwitcherLayerPressed(eBankLeft, 5, true);
    Settle();
    EXPECT_EQ(mStrips->GetCurrentBank(), eBankRight) << "a spilt bank does not move the form";
    Q_EMIT mBanks->BankSpiltChanged(eBankRight);
    Settle();
    ASSERT_EQ(sent.count(), 1) << "after the spill the form's layer goes back";
    EXPECT_EQ(*static_cast<const eBank*>(sent[0][0].constData()), eBankRight);
    EXPECT_EQ(sent[0][1].value<UBYTE>(), 3);

    Click(mStrips->GetLayerButton(4));
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent[1][1].value<UBYTE>(), 4);
    EXPECT_EQ(mStrips->GetBankWidget(eBankRight)->GetCurrentLayer(), 4);
}

// Built while the preference is on, the form asks the surface once for
// layer A of the first bank; built while it is off, it asks nothing.
TEST_P(StripAssignments, BuildingWhileSyncedAsksForLayerAOfTheFirstBankOnce)
{
    cPreferencesManagerClient* preferences = mHolder->GetPreferencesManagerClient();
    ASSERT_TRUE(preferences);
    cProbeObject surface("Strips Layer Probe", cUIBankSwitcherManager::cNumberOfParameters);
    const UWORD left = cUIBankSwitcherManager::GetBankLayerParameter(eBankLeft);
    const UWORD right = cUIBankSwitcherManager::GetBankLayerParameter(eBankRight);
    Subscribe(*mBanks, surface, left, left);
    Subscribe(*mBanks, surface, right, right);
    surface.ClearReceived();

    preferences->SetSyncStripAssignsLayersWithSurface(1);
    Make();
    Pump();
    ASSERT_EQ(surface.ReceivedWith(left).size(), 1u);
    EXPECT_EQ(surface.ReceivedWith(left)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_TRUE(surface.ReceivedWith(right).empty());

    delete mStrips.data();
    surface.ClearReceived();
    preferences->SetSyncStripAssignsLayersWithSurface(0);
    Make();
    Pump();
    EXPECT_TRUE(surface.Received().empty());
}

// Built ahead, the form is made in parts over later steps (each layer of
// each bank in one), whether the steps made the rest or the screen's
// showing asked for it; only layer A, the layer each bank shows first, has
// its slots then. With the other layers' slots made, it is the form made at
// once, widget for widget and pixel for pixel. Shown, it looks as the form
// made at once, before those slots come, a layer a pass, and after.
TEST_P(StripAssignments, BuiltAheadInPartsItIsTheFormMadeAtOnce_TheHiddenLayersSlotsOnceShown)
{
    QWidget holder;
    holder.resize(At(785), At(543));
    const auto make = [this](QWidget* in) {
        return new cStripAssignmentsForm(mServices, in, mBanks.get(), &mHardware);
    };
    // A hidden layer takes its place in its bank's page when it is shown:
    // where a hidden one lies meanwhile is left out.
    const auto banksTree = [](cStripAssignmentsForm* form) {
        for (const eBank bank : {eBankLeft, eBankRight})
            form->GetBankWidget(bank)->layout()->activate();
        static const QRegularExpression hiddenLayer(QStringLiteral("(cLayerWidget '[^']*') [-0-9,x ]+ hidden"));
        return QString::fromStdString(BuiltAhead::Tree(form))
            .replace(hiddenLayer, QStringLiteral("\\1 hidden"))
            .toStdString();
    };
    std::unique_ptr<cStripAssignmentsForm> atOnce(make(&holder));
    ASSERT_TRUE(BuiltAhead::LaidOut(atOnce.get()));
    const std::string tree = banksTree(atOnce.get());
    const QImage picture = atOnce->grab().toImage();
    holder.show();
    Settle();
    const QImage shownPicture = atOnce->grab().toImage();
    atOnce->GetLayerRadio()->SetSelectedButtonIndex(2);
    Settle();
    const QImage layerCPicture = atOnce->grab().toImage();
    holder.hide();
    atOnce.reset();
    const auto slotCounts = [](cStripAssignmentsForm* form) {
        std::vector<int> counts;
        for (const eBank bank : {eBankLeft, eBankRight})
            for (int layer = 0; layer < cUIBankSwitcherManager::cNumberOfLayers; ++layer)
                counts.push_back(form->GetBankWidget(bank)->GetLayer(UBYTE(layer))->GetStripCount());
        return counts;
    };
    std::vector<int> whole;
    std::vector<int> layerAOnly;
    for (const eBank bank : {eBankLeft, eBankRight})
        for (int layer = 0; layer < cUIBankSwitcherManager::cNumberOfLayers; ++layer)
        {
            whole.push_back(mHardware.GetNumberOfStripsForBank(bank));
            layerAOnly.push_back(layer == 0 ? whole.back() : 0);
        }
    ASSERT_GT(whole.front(), 0);
    const auto makeInSteps = [&](bool finishEarly) {
        cStripAssignmentsForm* form = nullptr;
        const BuiltAhead::sLeft left = BuiltAhead::MakeInSteps(
            &holder, [&](QWidget* in) { form = make(in); }, finishEarly);
        EXPECT_TRUE(left.mAfterItsStep);
        EXPECT_TRUE(left.mMadeInTime);
        EXPECT_TRUE(form && BuiltAhead::LaidOut(form));
        return std::unique_ptr<cStripAssignmentsForm>(form);
    };
    for (const bool finishEarly : {false, true})
    {
        SCOPED_TRACE(finishEarly ? "the rest asked for by its showing" : "the rest made by the steps");
        std::unique_ptr<cStripAssignmentsForm> inParts = makeInSteps(finishEarly);
        ASSERT_TRUE(inParts);
        EXPECT_EQ(slotCounts(inParts.get()), layerAOnly);
        Q_EMIT inParts->GetDragAndDropFramework()->DragBeginning();
        EXPECT_EQ(slotCounts(inParts.get()), whole);
        EXPECT_EQ(banksTree(inParts.get()), tree);
        EXPECT_EQ(inParts->grab().toImage(), picture);
    }

    std::unique_ptr<cStripAssignmentsForm> shown = makeInSteps(false);
    ASSERT_TRUE(shown);
    holder.show();
    Settle();
    EXPECT_EQ(shown->grab().toImage(), shownPicture);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return slotCounts(shown.get()) == whole;
    }));
    Settle();
    EXPECT_EQ(shown->grab().toImage(), shownPicture);
    shown->GetLayerRadio()->SetSelectedButtonIndex(2);
    Settle();
    EXPECT_EQ(shown->grab().toImage(), layerCPicture);
}

// Built ahead and not yet shown, a layer chosen has its slots at once, each
// showing the model as it is then, and a drag beginning brings every slot
// still waiting: a block dropped near a layer's end spills into the layer
// above, which must be there to take it.
TEST_P(StripAssignments, BuiltAhead_AChosenLayerOrADragBringsTheWaitingSlotsAtOnce)
{
    QWidget holder;
    holder.resize(At(785), At(543));
    cStripAssignmentsForm* form = nullptr;
    ASSERT_TRUE(BuiltAhead::MakeInSteps(&holder, [&](QWidget* in) {
                    form = new cStripAssignmentsForm(mServices, in, mBanks.get(), &mHardware);
                }).mMadeInTime);
    std::unique_ptr<cStripAssignmentsForm> owned(form);
    mStrips = form;
    Settle();
    const int strips = mHardware.GetNumberOfStripsForBank(eBankLeft);
    ASSERT_EQ(form->GetBankWidget(eBankLeft)->GetLayer(2)->GetStripCount(), 0);
    const sChannelStripKey in9(eChannelStripInput, 8);
    mBanks->PerformStripAssignTask({eBankLeft, 2, 1, in9}, nullptr);
    Pump();
    form->GetLayerRadio()->SetSelectedButtonIndex(2);
    EXPECT_EQ(form->GetBankWidget(eBankLeft)->GetLayer(2)->GetStripCount(), strips);
    EXPECT_EQ(Slot(eBankLeft, 2, 1)->GetKey(), in9);
    EXPECT_TRUE(Slot(eBankLeft, 2, 1)->objectName().endsWith(QLatin1String("26")));
    EXPECT_FALSE(form->GetBankWidget(eBankLeft)->GetLayer(2)->isHidden());
    EXPECT_TRUE(form->GetBankWidget(eBankLeft)->GetLayer(0)->isHidden());
    EXPECT_EQ(form->GetBankWidget(eBankLeft)->GetLayer(3)->GetStripCount(), 0);

    Q_EMIT form->GetDragAndDropFramework()->DragBeginning();
    for (const eBank bank : {eBankLeft, eBankRight})
        for (int layer = 0; layer < cUIBankSwitcherManager::cNumberOfLayers; ++layer)
            EXPECT_EQ(form->GetBankWidget(bank)->GetLayer(UBYTE(layer))->GetStripCount(),
                      mHardware.GetNumberOfStripsForBank(bank))
                << int(bank) << " " << layer;
    EXPECT_EQ(form->GetBankWidget(eBankLeft)->GetLayer(2)->DoLayersHaveSpace(strips - 1, 2),
              iChannelStripLayer::LAYERS_HAVE_SPACE_WRAPPED);
}

// Without a bank model the form still builds its banks, with empty slots,
// and says why; the layer options do nothing.
TEST_P(StripAssignments, WithoutABankModelTheSlotsAreEmptyAndTraced)
{
    mBanks->PerformStripAssignTask({eBankLeft, 0, 0, sChannelStripKey(eChannelStripInput, 3)}, nullptr);
    cTouchScreenServices bare;
    cTraceCapture trace;
    mStrips = new cStripAssignmentsForm(bare, nullptr, nullptr, &mHardware);
    EXPECT_TRUE(trace.Contains("Null BankSwitcherManager"));
    EXPECT_EQ(Slot(eBankLeft, 0, 0)->GetKey(), sChannelStripKey());
    EXPECT_EQ(mStrips->GetInputFrames().size(), 0);
    mStrips->HomePressed(1);
    mStrips->GetSyncSwitch()->SetState(1);
    EXPECT_TRUE(mStrips->GetSyncLayers());
    delete mStrips.data();
}

class StripAssignmentsPictures : public StripAssignments
{
};

TEST_P(StripAssignmentsPictures, TheFormPaintsItsSourcesAndBanksWhereTheDesignPutsThem)
{
    mBanks->PerformStripAssignTask({eBankLeft, 0, 0, sChannelStripKey(eChannelStripInput, 0)}, nullptr);
    Make();
    EXPECT_EQ(mStrips->GetBlockSelectSwitch()->geometry(), QRect(At(624), At(20), At(100), At(30)));
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(mStrips->GetLayerButton(layer)->size(), QSize(At(60), At(30))) << layer;
    EXPECT_LT(mStrips->GetLayerButton(0)->mapTo(mStrips, QPoint()).x(),
              mStrips->GetLayerButton(3)->mapTo(mStrips, QPoint()).x());
    const QImage picture = mStrips->grab().toImage();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("SetupGallery"), QStringLiteral("StripAssignments%1").arg(Suffix())));
    // The source strips paint something other than the background.
    const QRect strip(Source(mStrips->GetInputFrames()[0], 0)->mapTo(mStrips, QPoint()),
                      Source(mStrips->GetInputFrames()[0], 0)->size());
    QSet<QRgb> colours;
    for (int y = strip.top(); y <= strip.bottom(); y += 2)
        for (int x = strip.left(); x <= strip.right(); x += 2)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3);

    // Made at the screen scale, the sources are not scaled again with the
    // form: a full row shows inside the source tabs, laid out as a rebuild
    // lays it out.
    cStripDragSourcesFrame* inputs = mStrips->GetInputFrames()[0];
    EXPECT_EQ(Source(inputs, 0)->width(), cStripSourceFrames::StripWidth() + qRound(8 * Scale()));
    EXPECT_EQ(mStrips->GetFxFrame()->GetGrid()->contentsMargins().top(), At(15));
    EXPECT_TRUE(StripSourceChecks::FirstRowPaintsWhole(picture, mStrips, inputs, mStrips->GetSourceTabWidget(),
                                                       cStripSourceFrames::cColumns));
    // The range tabs are scaled once, the same at a rebuild.
    auto layout = [this] {
        return StripSourceChecks::Places(mStrips->GetInputFrames()[0]) + "tabs " +
               StripSourceChecks::Place(mStrips->GetInputRangeTabs()->GetTabBar()->geometry());
    };
    EXPECT_EQ(mStrips->GetInputRangeTabs()->GetTabBar()->height(), At(40));
    const std::string built = layout();
    Q_EMIT mHolder->InputConfigurationChanged();
    Settle();
    EXPECT_EQ(layout(), built);
}

// A mixer configuration applied while the form is hidden refreshes every
// slot when the form is shown again: a refreshed slot, empty or holding a
// channel, on the shown layer or another, shows its strip where a slot made
// new shows it, and paints as it did.
TEST_P(StripAssignmentsPictures, ASlotRefreshedByAConfigurationShowsItsStripWhereANewSlotDoes)
{
    mBanks->PerformStripAssignTask({eBankLeft, 0, 0, sChannelStripKey(eChannelStripInput, 0)}, nullptr);
    Make();
    const std::vector<std::pair<int, int>> places = {{0, 0}, {0, 1}, {1, 0}};
    std::vector<QPoint> made;
    std::vector<QImage> painted;
    std::vector<QPointer<cChannelStripWidget>> old;
    for (const auto& [layer, strip] : places)
    {
        old.emplace_back(Slot(eBankLeft, layer, strip)->GetStripWidget());
        made.push_back(Slot(eBankLeft, layer, strip)->GetStripWidget()->pos());
        painted.push_back(Slot(eBankLeft, layer, strip)->grab().toImage());
    }
    mStrips->hide();
    Q_EMIT mHolder->MixerConfigurationChanged(false);
    Settle();
    mStrips->show();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        SCOPED_TRACE("layer " + std::to_string(places[i].first) + " strip " + std::to_string(places[i].second));
        cChannelStripDropReceiver* slot = Slot(eBankLeft, places[i].first, places[i].second);
        EXPECT_TRUE(old[i].isNull());
        EXPECT_EQ(slot->GetStripWidget()->pos(), made[i]);
        EXPECT_EQ(slot->grab().toImage(), painted[i]);
    }
}

// The bank tabs are short tabs, 100 design units each with 6 between them:
// the bar is as long as two such tabs and its ends (13 design units), from
// the strip panel's left, and the tabs share it, side by side; not each as
// wide as its label with the bar's spare width spread between them.
TEST_P(StripAssignmentsPictures, TheBankTabsAreShortTabsSideBySideFromTheLeft)
{
    Make();
    cTabBar* bar = mStrips->GetDestinationTabWidget()->GetTabBar();
    ASSERT_NE(bar, nullptr);
    const QList<cStyledTab*>& tabs = bar->GetShownTabs();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(bar->width(), int(13 * Scale() + 2 * At(100) + At(6)));
    ExpectFixedTabsSideBySide({tabs[0], tabs[1]}, At(100), At(10), At(15));
}

// The sources are made as their range or page first shows: the form shown
// on its first input range holds that range's strips only. A range chosen
// later shows its own at once, laid out and painted as the first range's;
// so does a page of the source tabs.
TEST_P(StripAssignmentsPictures, OnlyTheShownRangeHoldsItsStrips_OthersShowTheirsWhenChosen)
{
    Make();
    const auto made = [](const QWidget* within) {
        int count = 0;
        for (const cChannelStripDragSource* source : within->findChildren<cChannelStripDragSource*>())
            if (source->objectName().startsWith(QLatin1String("Channel Strip Drag Source")))
                ++count;
        return count;
    };
    const QVector<cStripDragSourcesFrame*> inputs = mStrips->GetInputFrames();
    ASSERT_EQ(inputs.size(), 4);
    EXPECT_EQ(made(mStrips), 32);
    EXPECT_EQ(made(inputs[0]), 32);
    EXPECT_EQ(made(inputs[2]), 0);
    EXPECT_EQ(made(mStrips->GetFxFrame()), 0);

    mStrips->GetInputRangeTabs()->RequestTabChange(UBYTE(2));
    Settle();
    ASSERT_TRUE(inputs[2]->isVisible());
    ASSERT_EQ(made(inputs[2]), 32);
    for (const cChannelStripDragSource* source : inputs[2]->findChildren<cChannelStripDragSource*>())
        EXPECT_TRUE(source->isVisible()) << source->objectName().toStdString();
    EXPECT_EQ(Source(inputs[2], 0)->GetKey(), sChannelStripKey(eChannelStripInput, 66));
    EXPECT_EQ(StripSourceChecks::Places(inputs[2]), StripSourceChecks::Places(inputs[0]));
    EXPECT_TRUE(StripSourceChecks::FirstRowPaintsWhole(mStrips->grab().toImage(), mStrips, inputs[2],
                                                       mStrips->GetSourceTabWidget(), cStripSourceFrames::cColumns));

    cStripDragSourcesFrame* fx = mStrips->GetFxFrame();
    mStrips->GetSourceTabWidget()->RequestTabChange(UBYTE(1));
    Settle();
    ASSERT_TRUE(fx->isVisible());
    ASSERT_GT(made(fx), 1);
    // Laid out on the page's grid, below its top margin, side by side.
    EXPECT_TRUE(Source(fx, 0)->isVisible());
    EXPECT_EQ(Source(fx, 0)->x(), 0);
    EXPECT_GE(Source(fx, 0)->y(), At(15));
    EXPECT_EQ(Source(fx, 1)->geometry().topLeft(), Source(fx, 0)->geometry().topRight() + QPoint(1, 0));
}

// The options tab is laid out in screen pixels when the menu is made: the
// form's pass from design units to pixels leaves it be, so that its text
// keeps the box measured for it and stays on one line, whole.
TEST_P(StripAssignmentsPictures, TheOptionsTabKeepsItsPixelSizes_ItsTextWholeOnOneLine)
{
    Make();
    QWidget* tab = mStrips->GetSetupMenu()->GetSetupColouredWidget();
    ASSERT_TRUE(tab);
    // Still over the whole of the form, at its size on the screen.
    EXPECT_EQ(tab->size(), mStrips->size());
    cTextDisplay* text = nullptr;
    for (cTextDisplay* display : tab->findChildren<cTextDisplay*>())
        if (display->GetText() == QStringLiteral("Strip Assignment Options"))
            text = display;
    ASSERT_TRUE(text);
    const sFontStyle style = text->FontStyle();
    ASSERT_NE(style.mFont, nullptr);
    const int measured = QFontMetrics(style.mFont->mFont).horizontalAdvance(text->GetText());
    EXPECT_EQ(text->size(), QSize(measured + 10, 30));
    QString shown;
    QRect area, needed;
    text->ShownText(&shown, &area, &needed);
    EXPECT_LE(needed.height(), area.height()) << "wrapped onto a second line";
    EXPECT_LE(needed.width(), area.width());
    const QList<cImageWidget*> icons = tab->findChildren<cImageWidget*>();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_EQ(icons[0]->size(), QSize(qRound(60 * Scale()), qRound(40 * Scale())));
    ASSERT_TRUE(mStrips->GetSetupMenu()->GetNoPermissionText());
    EXPECT_EQ(mStrips->GetSetupMenu()->GetNoPermissionText()->size(), QSize(250, 40));
}

// The behaviour at one scale; the pictures and geometry at both.
INSTANTIATE_TEST_SUITE_P(Scale1, StripAssignments, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, StripAssignmentsPictures, ::testing::Values(1.0, 1.5));
} // namespace StripAssignmentsTest
