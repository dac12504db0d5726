/*
 * Drives the east scene list and the east component page through the messages, clicks and
 * selections they get in use, then checks rows, marks, sent commands, geometry, highlights and
 * links. The scene list cases send indexes or cue lists and compare the text of the commands that
 * come out. The page cases deliver a soft page to the page's net object and wait for the rebuild
 * before looking at the widgets. Messages and widget work are both queued, so a check that follows
 * a change first needs Settle, or Build for a page.
 */
#include "cEastPageWorld.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/East/EastWestSettingsSceneList/cEastWestSettingsSceneList.h"
#include "TouchScreen/Forms/East/cEastComponentPage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"

#include <QSignalSpy>

namespace EastPageTest
{
class EastSceneList : public cEastPageWorld
{
protected:
    cEastWestSettingsSceneList* Make()
    {
        auto* list = new cEastWestSettingsSceneList(mServices, true, true, QRect(0, 0, At(112), At(541)), "EAST_MAIN",
                                                    "East Page 1 Scenes List", mTypeForm);
        Settle();
        return list;
    }
    // Descriptions of the rows the list box holds now, in order, so one helper serves both the
    // scene list and the cue list.
    static QStringList Rows(const cEastWestSettingsSceneList* list)
    {
        QStringList rows;
        for (cAbstractListItem* item : list->GetListBox()->GetItems())
            rows << item->GetDescription();
        return rows;
    }
};

TEST_P(EastSceneList, ScenesListShowsEveryRowAndSelectionSendsCurrentAndGo)
{
    cEastWestSettingsSceneList* list = Make();
    const QStringList rows = Rows(list);
    ASSERT_EQ(rows.size(), 500);
    EXPECT_TRUE(rows[0].startsWith("1) "));
    EXPECT_TRUE(rows[499].startsWith("500) "));
    EXPECT_EQ(list->GetTitle()->GetText(), "Scenes");
    // The box keeps 5 free at the left, right and bottom and 27 at the top for the title: at scale
    // 1 that is 102 wide and 509 high.
    EXPECT_EQ(list->GetListBox()->geometry(), QRect(At(5), At(27), At(112) - At(10), At(541) - At(5) - At(27)));

    // No marks for 0xFFFF.
    SendIndexes(0xFFFF, 0xFFFF);
    EXPECT_EQ(list->GetListBox()->GetCurrentIndex(), -1);
    EXPECT_EQ(list->GetListBox()->GetGoIndex(), -1);

    // One selection gives one command with the row number in it twice, for current and for go.
    list->GetListBox()->SetIndex(7, false);
    Settle();
    EXPECT_EQ(Commands(), std::vector<std::string>{"265 0 7 0 7"});
    // The client moves the marks; a report for the go row again sends nothing.
    SendIndexes(7, 7);
    // Emptied so that Commands shows just what the repeated report causes. Row 7 is already the go
    // row by then, so nothing may follow.
    mSceneController->ClearReceived();
    list->SelectedSceneChanged(false);
    Settle();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(list->GetSelectedSceneNumber(), 7);
}

TEST_P(EastSceneList, CueRowsCloseUpAndStandForTheirPositions)
{
    // Three positions, the middle one empty. Row texts count from 1, so scene index 4 reads "5) "
    // and 9 reads "10) ", and 0xFFFF gets no row.
    SendCueList({4, 0xFFFF, 9});
    // Cue mode is switched on before the list is made, so this also covers a list that has to
    // start with cue rows.
    SendCueListSelected(true);
    cEastWestSettingsSceneList* list = Make();
    ASSERT_TRUE(list->IsCueListUsed());
    const QStringList rows = Rows(list);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("5) "));
    EXPECT_TRUE(rows[1].startsWith("10) "));

    // Row 1 is cue position 2, both ways; the empty position marks nothing.
    list->GetListBox()->SetIndex(1, false);
    Settle();
    EXPECT_EQ(Commands(), std::vector<std::string>{"265 0 2 0 2"});
    // Current is position 2, which is row 1 because the empty position takes no row. Go is
    // position 1, the empty one, so its mark is -1.
    SendIndexes(2, 1);
    EXPECT_EQ(list->GetListBox()->GetCurrentIndex(), 1);
    EXPECT_EQ(list->GetListBox()->GetGoIndex(), -1);

    // To the scene list and back: the same cue rows, not rebuilt.
    cEastWestSceneListWidgetPainter* first = list->GetCueRow(0);
    SendCueListSelected(false);
    EXPECT_EQ(Rows(list).size(), 500);
    SendCueListSelected(true);
    EXPECT_EQ(list->GetCueRow(0), first);
    EXPECT_EQ(Rows(list).size(), 2);

    // A new cue list in scene-list mode rebuilds the rows but not the list.
    SendCueListSelected(false);
    // The list box goes on showing its 500 scene rows while the cue rows behind it are replaced.
    // The new list has one position, so index 0 gives scene index 3 and index 2 gives null.
    SendCueList({3});
    EXPECT_EQ(Rows(list).size(), 500);
    ASSERT_NE(list->GetCueRow(0), nullptr);
    EXPECT_EQ(list->GetCueRow(0)->GetSceneIndex(), 3);
    EXPECT_EQ(list->GetCueRow(2), nullptr);
}

TEST_P(EastSceneList, RecallNeedsTheRightAndGoOnTouchThePreference)
{
    cEastWestSettingsSceneList* list = Make();
    cPreferencesManagerClient* preferences = mHolder->GetPreferencesManagerClient();
    list->SceneListItemClicked();
    Settle();
    EXPECT_TRUE(Commands().empty()) << "go on touch is off";
    preferences->SetSceneGoOnTouch(1);
    Settle();
    // Stops here if the preference did not take, since the click below would then send nothing for
    // the wrong reason.
    ASSERT_TRUE(preferences->GetPreference(cPreferencesManagerClient::ePreference::SceneGoOnTouch));
    list->SceneListItemClicked();
    Settle();
    EXPECT_EQ(Commands(), std::vector<std::string>{"260"});

    // Go on touch stays on, so an empty command list now comes from the missing right. Both ways
    // in are tried: a click on the item and a new selection.
    mPermissions.Set(eUserPermissionSceneRecall, false);
    mSceneController->ClearReceived();
    cTraceCapture traces;
    list->SceneListItemClicked();
    list->GetListBox()->SetIndex(3, false);
    Settle();
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(traces.Contains("may not recall scenes"));
}

TEST_P(EastSceneList, HeaderChangeReachesTheRowsOfThatScene)
{
    // Scene index 12 stands in the cue list twice, so one header change has to reach cue rows 0
    // and 2 and pass over row 1.
    SendCueList({12, 3, 12});
    cEastWestSettingsSceneList* list = Make();
    // Scene rows stand at their scene index, so item 12 is the changed scene and item 11 is a
    // neighbour that must stay quiet.
    QSignalSpy sceneRow(list->GetListBox()->GetItems()[12], &cAbstractListItem::DescriptionChanged);
    QSignalSpy otherRow(list->GetListBox()->GetItems()[11], &cAbstractListItem::DescriptionChanged);
    QSignalSpy cueRow0(list->GetCueRow(0), &cAbstractListItem::DescriptionChanged);
    QSignalSpy cueRow1(list->GetCueRow(1), &cAbstractListItem::DescriptionChanged);
    QSignalSpy cueRow2(list->GetCueRow(2), &cAbstractListItem::DescriptionChanged);
    list->SceneHeaderChanged(12);
    EXPECT_EQ(sceneRow.count(), 1);
    EXPECT_EQ(otherRow.count(), 0);
    EXPECT_EQ(cueRow0.count(), 1);
    EXPECT_EQ(cueRow1.count(), 0);
    EXPECT_EQ(cueRow2.count(), 1);
    cTraceCapture traces;
    // With nothing selected the number is 0xFFFF, the same value that stands for no mark and for
    // an empty cue position, and a trace is left.
    list->GetListBox()->SetNoSelectedItem();
    EXPECT_EQ(list->GetSelectedSceneNumber(), 0xFFFF);
    EXPECT_TRUE(traces.Contains("No Scene Selected"));
}

INSTANTIATE_TEST_SUITE_P(AtScale1, EastSceneList, ::testing::Values(1.0));

class EastPage : public cEastPageWorld
{
protected:
    cEastComponentPage* Make(UBYTE index = 0)
    {
        auto* page = new cEastComponentPage(mServices, mTypeForm, index, mTypeForm);
        page->setGeometry(0, 0, At(112), At(541));
        Settle();
        return page;
    }
    // Delivers a page and returns once no rebuild is waiting. Each round pumps messages and then
    // runs Qt events, because the message only asks for the rebuild and the GUI thread carries it
    // out.
    void Build(cEastComponentPage* page, const sEastSoftPage& soft)
    {
        Arrive(page->GetPageNetObject(), soft);
        ASSERT_TRUE(WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return page->WaitingRebuilds() == 0;
        }));
    }
};

// The cases of EastPage whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class EastPageBehaviour : public EastPage
{
};

TEST_P(EastPage, BlockPagesLayOutTwoBlocksAndTheirHighlights)
{
    cEastComponentPage* page = Make();
    EXPECT_EQ(page->objectName(), "EastComponentPage0");
    EXPECT_EQ(page->GetManagerParameter(), PARAMETER_BASE);
    EXPECT_EQ(page->GetTopBlock(), nullptr) << "empty until the first page";

    // In the targets -1 means no highlight at all. When both halves belong to the same processing,
    // Gate1 over Gate2 for example, the top highlight covers the whole page and the bottom one is
    // absent.
    struct sCase
    {
        eSoftRotaryBlockType mTop, mBottom;
        bool mWholePage;
        int mTopTarget, mBottomTarget;
    };
    const sCase cases[] = {
        {eSoftRotaryBlockGate1, eSoftRotaryBlockGate2, true, CPR_TARGET_GATE, -1},
        {eSoftRotaryBlockComp1, eSoftRotaryBlockComp2, true, CPR_TARGET_COMPRESSOR, -1},
        {eSoftRotaryBlockGate1, eSoftRotaryBlockComp1, false, CPR_TARGET_GATE, CPR_TARGET_COMPRESSOR},
        {eSoftRotaryBlockNone, eSoftRotaryBlockNone, false, -1, -1},
        {eSoftRotaryBlockSendLevels, eSoftRotaryBlockSendLevels, false, -1, -1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mTop));
        Build(page, MakePage(c.mTop, c.mBottom));
        ASSERT_NE(page->GetTopBlock(), nullptr);
        ASSERT_NE(page->GetBottomBlock(), nullptr);
        EXPECT_TRUE(page->PaintsBackground());
        // The halves and the divider meet without a gap. At scale 1 the top block fills rows 1 to
        // 269, the divider row 270 and the bottom block rows 271 to 539. At 1.5 these are 1 to
        // 404, 405 and 406 to 809.
        if (Scale() == 1.0)
        {
            EXPECT_EQ(page->GetTopBlock()->geometry(), QRect(1, 1, 111, 269));
            EXPECT_EQ(page->GetBottomBlock()->geometry(), QRect(1, 271, 111, 269));
            EXPECT_EQ(page->GetDividerRect(), QRect(1, 270, 111, 1));
        }
        else
        {
            EXPECT_EQ(page->GetTopBlock()->geometry(), QRect(1, 1, 167, 404));
            EXPECT_EQ(page->GetBottomBlock()->geometry(), QRect(1, 406, 167, 404));
            EXPECT_EQ(page->GetDividerRect().y(), 405);
        }
        cCPRHighlightWidget* top = page->GetTopCPRHighlight();
        cCPRHighlightWidget* bottom = page->GetBottomCPRHighlight();
        EXPECT_EQ(top ? int(top->GetTarget()) : -1, c.mTopTarget);
        EXPECT_EQ(bottom ? int(bottom->GetTarget()) : -1, c.mBottomTarget);
        // The listen highlight exists exactly when the top block has a target, so the None and
        // send level pages have neither.
        EXPECT_EQ(page->GetTopListenHighlight() != nullptr, c.mTopTarget >= 0);
        if (c.mWholePage && Scale() == 1.0)
        {
            EXPECT_EQ(top->geometry(), QRect(0, 0, 115, 541));
            EXPECT_EQ(page->GetTopListenHighlight()->geometry(), QRect(0, 0, 115, 541));
        }
        // Both highlights are 271 high, from 0 and from 270, so they overlap on row 270, where the
        // divider runs.
        if (bottom && Scale() == 1.0)
        {
            EXPECT_EQ(top->geometry(), QRect(1, 0, 114, 271));
            EXPECT_EQ(bottom->geometry(), QRect(1, 270, 114, 271));
            EXPECT_EQ(page->GetTopListenHighlight()->GetMonitorSourcePoint(), MONITOR_GATE);
            EXPECT_EQ(page->GetBottomListenHighlight()->GetMonitorSourcePoint(), MONITOR_COMP);
        }
    }
}

TEST_P(EastPageBehaviour, LockedBlockTiesItsHighlightsToItsChannel)
{
    cEastComponentPage* page = Make();
    // Only the top block is locked. The bottom one keeps the mode MakePage gives it and shows that
    // the lock does not spread to the other half.
    sEastSoftPage soft = MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockComp1);
    soft.mTop.mFollowMode = eSoftRotaryChannelLocked;
    soft.mTop.mChannelType = eChannelStripInput;
    soft.mTop.mChannelNumber = 6;
    Build(page, soft);
    ASSERT_NE(page->GetTopCPRHighlight(), nullptr);
    EXPECT_TRUE(page->GetTopCPRHighlight()->IsChannelLocked());
    EXPECT_EQ(page->GetTopCPRHighlight()->GetChannel(), sChannelStripKey(eChannelStripInput, 6));
    EXPECT_TRUE(page->GetTopListenHighlight()->IsChannelLocked());
    EXPECT_FALSE(page->GetBottomCPRHighlight()->IsChannelLocked());
}

TEST_P(EastPageBehaviour, ScenePageKeepsItsListAndTurnsTheLEDsOffOnlyWhenVisible)
{
    cEastComponentPage* page = Make();
    // A colour is set first so that a later change can be seen. It must survive the build of the
    // hidden page and be gone after the build of the visible one.
    mManager->SetRotaryLEDColour(true, 0, eRGBLEDRed);
    Settle();
    // A scene type in the top half is enough to give the page a list, even with Gate1 in the
    // bottom half.
    Build(page, MakePage(eSoftRotaryBlockScene, eSoftRotaryBlockGate1));
    cEastWestSettingsSceneList* list = page->GetSceneList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(page->GetTopBlock(), nullptr);
    EXPECT_EQ(page->GetTopCPRHighlight(), nullptr);
    EXPECT_FALSE(page->PaintsBackground());
    EXPECT_EQ(mManager->GetRotaryLEDColour(true, 0), eRGBLEDRed) << "hidden: the LEDs stay";

    page->SetVisible(true);
    sEastSoftPage second = MakePage(eSoftRotaryBlockScene, eSoftRotaryBlockScene);
    Build(page, second);
    EXPECT_EQ(page->GetSceneList(), list) << "a second scene page keeps its list";
    EXPECT_EQ(mManager->GetRotaryLEDColour(true, 0), eRGBLEDColours(0));

    // Swipes on the list turn pages.
    QSignalSpy left(page, &cEastComponentPage::PageLeft);
    QSignalSpy right(page, &cEastComponentPage::PageRight);
    emit list->SwipeLeft();
    emit list->SwipeRight();
    EXPECT_EQ(right.count(), 1);
    EXPECT_EQ(left.count(), 1);

    // Back to blocks: the list goes.
    Build(page, MakePage(eSoftRotaryBlockNone, eSoftRotaryBlockNone));
    EXPECT_EQ(page->GetSceneList(), nullptr);
    EXPECT_NE(page->GetTopBlock(), nullptr);
}

TEST_P(EastPageBehaviour, SetActiveLinksOnceAndTwoPagesBuildTheLast)
{
    cEastComponentPage* page = Make();
    Build(page, MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockComp1));
    page->SetActive(true);
    EXPECT_TRUE(page->GetTopBlock()->IsLinked());
    EXPECT_TRUE(page->GetBottomBlock()->IsLinked());
    // Unlinked behind the page's back. A second SetActive(true) that linked again would show here,
    // so the page must act on a change of state and not on each call.
    page->GetTopBlock()->Unlink();
    page->SetActive(true);
    EXPECT_FALSE(page->GetTopBlock()->IsLinked()) << "unchanged: nothing linked again";
    page->SetActive(false);
    EXPECT_FALSE(page->GetBottomBlock()->IsLinked());

    // Two pages before the GUI thread runs: both resets build the last one.
    page->SetActive(true);
    const tBytes first = PageBytes(MakePage(eSoftRotaryBlockComp1, eSoftRotaryBlockComp2));
    const tBytes last = PageBytes(MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockGate2));
    // Posted directly, not through Build, so that both pages are queued before the one Pump that
    // delivers them.
    Post(page->GetPageNetObject()->GetHandle(), cSoftRotaryControlPageNetObject::P_PAGE, first.data(),
         int(first.size()), mSender->GetHandle());
    Post(page->GetPageNetObject()->GetHandle(), cSoftRotaryControlPageNetObject::P_PAGE, last.data(), int(last.size()),
         mSender->GetHandle());
    Pump();
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return page->WaitingRebuilds() == 0 && page->GetTopBlock() &&
               EastBlock::TypeOf(page->GetTopBlock()->GetBlock()) == eSoftRotaryBlockGate1;
    }));
    // The page began as Gate1 over Comp1, so the top type alone cannot tell the last page from the
    // starting one. Gate2 at the bottom can.
    EXPECT_EQ(EastBlock::TypeOf(page->GetBottomBlock()->GetBlock()), eSoftRotaryBlockGate2);
    EXPECT_TRUE(page->GetTopBlock()->IsLinked()) << "an active page links its new blocks";
}

// Each touch screen's pages follow their own manager parameters, 4096 + page
// for processing and unified, 4099 + page for settings and external, and
// name their page objects by page number and the screen's type string.
TEST_P(EastPageBehaviour, EachScreenFollowsItsOwnParametersAndUnknownTypesAreTraced)
{
    struct sScreen
    {
        eTouchScreenType mType;
        UWORD mFirstParameter;
        const char* mTypeString;
    };
    // Page index 2 on the settings screen, for example, follows 4099 + 2 = 4101 and names its
    // object "East Page 3 Se".
    const sScreen screens[] = {{TOUCH_SCREEN_TYPE_PROCESSING, 4096, "Pr"},
                               {TOUCH_SCREEN_TYPE_SETTINGS, 4099, "Se"},
                               {TOUCH_SCREEN_TYPE_UNIFIED, 4096, "Un"},
                               {TOUCH_SCREEN_TYPE_EXTERNAL, 4099, "Ex"}};
    for (const sScreen& screen : screens)
    {
        auto* form = new cTypeAwareForm(screen.mType, mForm);
        for (UBYTE index = 0; index < 3; ++index)
        {
            SCOPED_TRACE(testing::Message() << screen.mTypeString << " page " << int(index));
            auto* page = new cEastComponentPage(mServices, form, index, form);
            EXPECT_EQ(page->objectName(), QStringLiteral("EastComponentPage%1").arg(index));
            EXPECT_EQ(page->GetManagerParameter(), screen.mFirstParameter + index);
            // The net object's name counts pages from 1, while the widget's object name above
            // counts from 0.
            const std::string name = "East Page " + std::to_string(index + 1) + " " + screen.mTypeString;
            EXPECT_EQ(std::string(page->GetPageNetObject()->GetName()), name);
        }
        delete form;
        Settle();
    }
    cTraceCapture traces;
    // Type 7 is not among the four screens. The page is still built, leaves a trace and falls back
    // to PARAMETER_BASE plus its index.
    auto* odd = new cTypeAwareForm(eTouchScreenType(7), mForm);
    auto* oddPage = new cEastComponentPage(mServices, odd, 2, odd);
    EXPECT_TRUE(traces.Contains("Unkown app mode: 7"));
    EXPECT_EQ(oddPage->GetManagerParameter(), PARAMETER_BASE + 2);
    delete odd;
    Settle();
}

// The geometry case has numbers for these two scales only, and its else branch takes whatever is
// not 1.0 as 1.5. A further scale needs numbers of its own there.
INSTANTIATE_TEST_SUITE_P(AtScales, EastPage, ::testing::Values(1.0, 1.5));
// GoogleTest instantiates each parameterised suite by its own name, so the derived fixture needs
// this line although its base has one.
INSTANTIATE_TEST_SUITE_P(DesignScale, EastPageBehaviour, ::testing::Values(1.0));
} // namespace EastPageTest
