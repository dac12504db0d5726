/*
 * Checks the options widget of one setup page on its own, with a small recording owner in place of
 * the setup screen. A kind is selected, the controls settle through their drivers, and the tests
 * read back panels, colours and channel keys. The widget also works out a new page from a base
 * page and compares the two for unsaved edits; keys and units that do not apply to the choice are
 * carried over from the base. Further tests cover reloading from a cached page, bad indexes, the
 * channel lists entry by entry, and the layout.
 */
#include "cEastPageWorld.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupOptionsWidget.h"

#include <iterator>

namespace EastPageTest
{
// Plays the screen that owns the widget: it hands over a parent for the list popups and notes the
// calls that would refresh the screen, in order.
class cOptionsOwner : public iEastSetupOptionsOwner
{
public:
    void SetApplyCancelState() override { mCalls.push_back("apply state"); }
    void UpdateOptionsDirty(UBYTE PageIndex) override { mCalls.push_back("dirty " + std::to_string(PageIndex)); }
    cListSelectionWidgetParent* ListPopupParent() override { return mForm; }
    QWidget* ListPopupWidget() override { return mForm; }
    const char* TouchScreenTypeString() const override { return "Pr"; }
    cFormBase* mForm = nullptr;
    std::vector<std::string> mCalls;
};

class EastSetupOptions : public cEastPageWorld
{
protected:
    cEastSetupOptionsWidget* Make(UBYTE page = 0)
    {
        // Set before the widget is built, so that the owner has a form to hand out by the time the
        // widget receives it.
        mOwner.mForm = mTypeForm;
        auto* widget = new cEastSetupOptionsWidget(mServices, &mOwner, mTypeForm, page);
        Settle();
        return widget;
    }
    // The choices settled: values back through the drivers.
    static void Choose(cEastSetupOptionsWidget* widget, void (cEastSetupOptionsWidget::*select)())
    {
        (widget->*select)();
        Settle();
    }
    static std::vector<int> Colours(const cEastSetupOptionsWidget* widget)
    {
        // Top rotaries 0 to 2 first, then the bottom ones, so index 4 is the middle bottom rotary.
        std::vector<int> colours;
        for (bool top : {true, false})
            for (int i = 0; i < 3; ++i)
                colours.push_back(widget->GetRotaryColour(top, i));
        return colours;
    }
    // Asks whether the widget was hidden itself. isVisible would be false for all of them here,
    // because the options widget around them is hidden.
    static bool Shown(const QWidget* widget) { return !widget->isHidden(); }

    cOptionsOwner mOwner;
};

TEST_P(EastSetupOptions, EachKindSetsItsTitleControlsAndColours)
{
    cEastSetupOptionsWidget* widget = Make(1);
    // The object name counts pages from 0 and the driver suffix from 1, so page index 1 gives
    // "Page1" and "2 Pr".
    EXPECT_EQ(widget->objectName(), "EastSetupOptionsWidget-Page1");
    EXPECT_EQ(widget->GetDriverSuffix(), "2 Pr");
    EXPECT_TRUE(widget->isHidden());

    // The cases run on one widget in this order, so a later one also shows that the panels of the
    // kind before have gone.
    struct sCase
    {
        void (cEastSetupOptionsWidget::*mSelect)();
        const char* mTitle;
        std::vector<int> mColours;
        bool mFollowSel, mFollowMix, mLocked, mDynamics, mSends, mFX, mScene;
        const char* mChannelLabel;
        eSoftRotaryBlockBehaviour mBehaviour;
    };
    const sCase cases[] = {
        {&cEastSetupOptionsWidget::GateAndCompSelected,
         "Detailed Gate and Compressor Setup",
         {6, 3, 1, 6, 2, 1},
         true,
         false,
         true,
         true,
         false,
         false,
         false,
         "Input Channel",
         eSoftRotaryFollowSel},
        {&cEastSetupOptionsWidget::GateSelected,
         "Detailed Gate Setup",
         {6, 3, 1, 6, 5, 2},
         true,
         false,
         true,
         true,
         false,
         false,
         false,
         "Input Channel",
         eSoftRotaryFollowSel},
        {&cEastSetupOptionsWidget::CompSelected,
         "Detailed Compressor Setup",
         {6, 2, 1, 6, 5, 3},
         true,
         false,
         true,
         true,
         false,
         false,
         false,
         "Channel",
         eSoftRotaryFollowSel},
        {&cEastSetupOptionsWidget::SendsSelected,
         "Detailed Send Levels Setup",
         {6, 3, 1, 4, 5, 2},
         true,
         true,
         true,
         false,
         true,
         false,
         false,
         "Channel",
         eSoftRotaryFollowSel},
        {&cEastSetupOptionsWidget::FXSelected,
         "Detailed FX Setup",
         {6, 3, 1, 4, 5, 2},
         false,
         false,
         false,
         false,
         false,
         true,
         false,
         "",
         eSoftRotaryChannelLocked},
        {&cEastSetupOptionsWidget::SceneSelected,
         "Detailed Scene Setup",
         {6, 3, 1, 6, 3, 1},
         false,
         false,
         false,
         false,
         false,
         false,
         true,
         "",
         eSoftRotaryFollowSel},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mTitle);
        Choose(widget, c.mSelect);
        EXPECT_EQ(widget->GetMainPanel()->GetTitleText(), c.mTitle);
        EXPECT_EQ(Colours(widget), c.mColours);
        EXPECT_EQ(Shown(widget->GetBehaviourButton(eSoftRotaryFollowSel)), c.mFollowSel);
        EXPECT_EQ(Shown(widget->GetBehaviourButton(eSoftRotaryFollowMix)), c.mFollowMix);
        EXPECT_EQ(Shown(widget->GetBehaviourButton(eSoftRotaryChannelLocked)), c.mLocked);
        EXPECT_EQ(Shown(widget->GetDynamicsPanel()), c.mDynamics);
        EXPECT_EQ(Shown(widget->GetSendsPanel()), c.mSends);
        EXPECT_EQ(Shown(widget->GetFXPanel()), c.mFX);
        EXPECT_EQ(Shown(widget->GetScenePanel()), c.mScene);
        EXPECT_EQ(widget->GetChannelLabel()->GetText(), c.mChannelLabel);
        // FX is the one kind here that starts locked, although it offers none of the three
        // behaviour buttons; the scene case after it shows the behaviour going back to Follow Sel.
        EXPECT_EQ(widget->GetBehaviour(), c.mBehaviour);
        // The locked-channel panel is tied to the behaviour, so among these cases it appears for
        // FX alone.
        EXPECT_EQ(Shown(widget->GetLockedChannelPanel()), c.mBehaviour == eSoftRotaryChannelLocked);
        EXPECT_FALSE(widget->IsUpdatingControls());
    }
    // None keeps the last kind's controls and title but clears the colours.
    Choose(widget, &cEastSetupOptionsWidget::NoneSelected);
    EXPECT_EQ(widget->GetMainPanel()->GetTitleText(), "Detailed Scene Setup");
    EXPECT_EQ(Colours(widget), std::vector<int>(6, 0));
}

TEST_P(EastSetupOptions, SendLevelsDefaultToAuxesAndFXShowsItsUnit)
{
    cEastSetupOptionsWidget* widget = Make();
    // Another kind first, so that choosing send levels is a real change and fills in the defaults.
    Choose(widget, &cEastSetupOptionsWidget::GateSelected);
    Choose(widget, &cEastSetupOptionsWidget::SendsSelected);
    for (int i = 0; i < 3; ++i)
    {
        // Rows 0 to 2 take mono auxes 0 to 2, rows 3 to 5 stereo auxes 0 to 2: row 4 is stereo aux
        // 1.
        EXPECT_EQ(widget->GetSendChannelKey(i), sChannelStripKey(eChannelStripMonoAux, UBYTE(i)));
        EXPECT_EQ(widget->GetSendChannelKey(3 + i), sChannelStripKey(eChannelStripStereoAux, UBYTE(i)));
    }
    EXPECT_EQ(widget->GetChannelLockedKey(), sChannelStripKey(eChannelStripInput, 0));
    // The same kind again changes nothing.
    widget->GetSendsRepresenter(0)->SetSelectedData(2);
    Settle();
    ASSERT_EQ(widget->GetSendChannelKey(0), sChannelStripKey(eChannelStripMonoAux, 2));
    // Restoring the defaults would put mono aux 0 back in row 0; the hand-picked 2 has to survive.
    Choose(widget, &cEastSetupOptionsWidget::SendsSelected);
    EXPECT_EQ(widget->GetSendChannelKey(0), sChannelStripKey(eChannelStripMonoAux, 2));

    Choose(widget, &cEastSetupOptionsWidget::FXSelected);
    // The unit counts from 0 and its heading from 1. Both halves name the same unit.
    EXPECT_EQ(widget->GetFXUnit(), 0);
    EXPECT_EQ(widget->GetFXHeading(true)->GetText(), "FX: 1");
    EXPECT_EQ(widget->GetFXHeading(false)->GetText(), "FX: 1");
    // FX locks to a unit and not to a channel, so the unit picker takes the place of the channel
    // number picker.
    EXPECT_TRUE(Shown(widget->GetFXUnitPicker()));
    EXPECT_FALSE(Shown(widget->GetChannelNumberPicker()));
}

TEST_P(EastSetupOptions, NewPageAndDirtyTestFollowTheBehaviour)
{
    cEastSetupOptionsWidget* widget = Make();
    // A locked compressor page on stereo group 4.
    Choose(widget, &cEastSetupOptionsWidget::CompSelected);
    widget->GetBehaviourButton(eSoftRotaryChannelLocked)->SetState(1);
    widget->SetBehaviour(eSoftRotaryChannelLocked);
    // Index 2 of the locked list is the stereo group; with number 4 from the picker the key
    // becomes stereo group 4.
    widget->GetLockedList()->SetCurrentIndex(2);
    widget->GetChannelNumberRepresenter()->SetSelectedData(4);
    Settle();
    sEastSoftPage base;
    // Different units top and bottom, so the checks below show each one carried over to its own
    // block; a compressor page does not set them.
    base.mTop.mFXUnit = 7;
    base.mBottom.mFXUnit = 8;
    sEastSoftPage made = widget->CalculateNewSoftPage(base);
    EXPECT_EQ(EastBlock::LockedKeyOf(made.mTop), sChannelStripKey(eChannelStripStereoGroup, 4));
    EXPECT_EQ(EastBlock::LockedKeyOf(made.mBottom), sChannelStripKey(eChannelStripStereoGroup, 4));
    // A locked page leaves the follow mode at 0.
    EXPECT_EQ(made.mTop.mFollowMode, 0);
    EXPECT_EQ(made.mTop.mFXUnit, 7);
    EXPECT_EQ(made.mBottom.mFXUnit, 8);
    EXPECT_EQ(EastBlock::ColourOf(made.mBottom, 2), 3);
    // The base differs from what the controls describe, while the page made from the controls does
    // not: making a page and comparing against it must agree.
    EXPECT_TRUE(widget->TestForDirtyStatus(base));
    EXPECT_FALSE(widget->TestForDirtyStatus(made));

    // Follow Mix keeps the page's keys and units whatever the pickers show.
    widget->SetBehaviour(eSoftRotaryFollowMix);
    // The pickers still stand at stereo group 4, so a result of mono aux 3 can have come from the
    // base alone.
    base.mTop.mChannelType = eChannelStripMonoAux;
    base.mTop.mChannelNumber = 3;
    made = widget->CalculateNewSoftPage(base);
    EXPECT_EQ(EastBlock::LockedKeyOf(made.mTop), sChannelStripKey(eChannelStripMonoAux, 3));
    EXPECT_EQ(made.mTop.mFXUnit, 7);

    // FX: only the units count; following, moving the unit never dirties.
    Choose(widget, &cEastSetupOptionsWidget::FXSelected);
    sEastSoftPage fx = MakePage(eSoftRotaryBlockFX1, eSoftRotaryBlockFX2, eSoftRotaryChannelLocked);
    fx.mTop.mFXUnit = fx.mBottom.mFXUnit = 2;
    // A channel key that FX does not use, set to show that it passes through unchanged.
    fx.mTop.mChannelType = eChannelStripInput;
    fx.mTop.mChannelNumber = 9;
    widget->GetFXUnitRepresenter()->SetSelectedData(3);
    Settle();
    ASSERT_EQ(widget->GetFXUnit(), 3);
    EXPECT_TRUE(widget->TestForDirtyStatus(fx));
    made = widget->CalculateNewSoftPage(fx);
    EXPECT_EQ(made.mTop.mFXUnit, 3);
    EXPECT_EQ(made.mBottom.mFXUnit, 3);
    EXPECT_EQ(EastBlock::LockedKeyOf(made.mTop), sChannelStripKey(eChannelStripInput, 9));
    // Widget and page now both follow the selection. The picker still says unit 3 and the page 2,
    // yet that is no edit, and the page made keeps 2.
    widget->SetBehaviour(eSoftRotaryFollowSel);
    fx.mTop.mFollowMode = fx.mBottom.mFollowMode = eSoftRotaryFollowSel;
    EXPECT_FALSE(widget->TestForDirtyStatus(fx));
    EXPECT_EQ(widget->CalculateNewSoftPage(fx).mTop.mFXUnit, 2);

    // Scenes against scenes and none against none are never dirty.
    Choose(widget, &cEastSetupOptionsWidget::SceneSelected);
    // The page follows the mix while a scene choice sets Follow Sel, so the behaviour is left out
    // of the comparison for scenes.
    EXPECT_FALSE(
        widget->TestForDirtyStatus(MakePage(eSoftRotaryBlockScene, eSoftRotaryBlockScene, eSoftRotaryFollowMix)));
    Choose(widget, &cEastSetupOptionsWidget::NoneSelected);
    EXPECT_FALSE(
        widget->TestForDirtyStatus(MakePage(eSoftRotaryBlockNone, eSoftRotaryBlockNone, eSoftRotaryFollowMix)));
}

TEST_P(EastSetupOptions, CancelRestoresTheCachedPage)
{
    cEastSetupOptionsWidget* widget = Make();
    // A gate page locked to mono group 2, sends of a type 9 and of 13.
    sEastSoftPage cached = MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockGate2, eSoftRotaryChannelLocked,
                                    sChannelStripKey(eChannelStripMonoGroup, 2));
    // The second to fourth channels of a block are its send rows: the top block's fill rows 0 to 2
    // and the bottom block's rows 3 to 5. So the second top channel is row 0, the third row 1, and
    // the fourth bottom channel row 5.
    cached.mTop.mSecondChannelType = eChannelStripType(9);
    cached.mTop.mSecondChannelNumber = 5;
    cached.mTop.mThirdChannelType = eChannelStripDCA;
    cached.mTop.mThirdChannelNumber = 4;
    cached.mBottom.mFourthChannelType = eChannelStripStereoMatrix;
    cached.mBottom.mFourthChannelNumber = 1;
    // Cancel reloads from this cached page, so it is written directly and no page has to arrive.
    widget->mLocallyCachedCurrentSoftPage = cached;
    widget->Cancel();
    Settle();
    EXPECT_EQ(widget->GetTopBlockType(), eSoftRotaryBlockGate1);
    EXPECT_EQ(widget->GetBehaviour(), eSoftRotaryChannelLocked);
    EXPECT_EQ(widget->GetLockedList()->CurrentIndex(), 1) << "the hidden list offers group numbers";
    EXPECT_EQ(widget->GetChannelLockedKey(), sChannelStripKey(eChannelStripMonoGroup, 2));
    // Keys of types the lists lack show as the first entry and stay as they are.
    EXPECT_EQ(widget->GetSendsList(0)->CurrentIndex(), 0);
    EXPECT_EQ(widget->GetSendsList(1)->CurrentIndex(), 0);
    // Type 9 and DCA have no entry, so index 0 is displayed; had the display written back, the
    // keys would have turned into input channels.
    EXPECT_EQ(widget->GetSendChannelKey(0), sChannelStripKey(eChannelStripType(9), 5));
    EXPECT_EQ(widget->GetSendChannelKey(1), sChannelStripKey(eChannelStripDCA, 4));
    EXPECT_EQ(widget->GetSendChannelKey(5), sChannelStripKey(eChannelStripStereoMatrix, 1));
    EXPECT_FALSE(widget->IsUpdatingControls());

    // Back releases the pickers, refreshes the screen's state and hides.
    widget->show();
    widget->Back();
    // The owner is told to refresh its apply state first and then the dirty mark of this page, by
    // its index.
    EXPECT_EQ(mOwner.mCalls, (std::vector<std::string>{"apply state", "dirty 0"}));
    // The widget was shown before Back, as it starts hidden and this check would otherwise prove
    // nothing.
    EXPECT_TRUE(widget->isHidden());
}

TEST_P(EastSetupOptions, OutOfRangeIndexesAreTracedAndChangeNothing)
{
    cEastSetupOptionsWidget* widget = Make();
    Choose(widget, &cEastSetupOptionsWidget::SendsSelected);
    cTraceCapture traces;
    // The locked list has 8 entries and the sends list 11, so 8 and 11 are the first indexes past
    // the end; -1 lies before the start.
    widget->ChannelLockedListChanged(8);
    widget->SendsChannelLockedListChanged(11);
    widget->SendsChannelListChanged(2, -1);
    EXPECT_EQ(traces.CountPrinted("Unhandled ListIndex: 8"), 1);
    EXPECT_EQ(traces.CountPrinted("Unhandled ListIndex: 11"), 1);
    EXPECT_EQ(traces.CountPrinted("Unhandled ListIndex: -1"), 1);
    EXPECT_EQ(widget->GetSendChannelKey(2), sChannelStripKey(eChannelStripMonoAux, 2));
    // A channel the configuration lacks is kept and named "Invalid".
    widget->SendsChannelChannelNumberChanged(1, 200);
    EXPECT_EQ(widget->GetSendChannelKey(1), sChannelStripKey(eChannelStripMonoAux, 200));
    EXPECT_EQ(widget->GetSendsNameDisplay(1)->GetText(), "Invalid");
    // The two FX blocks share one run of parameters, three each: the second block's first is
    // number 3 in the first block's count.
    EXPECT_EQ(widget->GetFXParamName(eSoftRotaryBlockFX2, 0), widget->GetFXParamName(eSoftRotaryBlockFX1, 3));
}

// The two channel lists, entry by entry: the strip type each index stands
// for when chosen, and the index a page's type brings back; the
// locked-channel list on a locked compressor page, the sends list on a
// locked send-levels page and on every send row.
TEST_P(EastSetupOptions, EachListEntryStandsForItsChannelType)
{
    // The position in these arrays is the index in the list. The sends list adds FX sends and
    // returns, which shifts later entries: main is 5 here and 7 in the sends list.
    const eChannelStripType locked[] = {eChannelStripInput,      eChannelStripMonoGroup,   eChannelStripStereoGroup,
                                        eChannelStripMonoAux,    eChannelStripStereoAux,   eChannelStripMain,
                                        eChannelStripMonoMatrix, eChannelStripStereoMatrix};
    const eChannelStripType sends[] = {eChannelStripInput,        eChannelStripMonoGroup,    eChannelStripStereoGroup,
                                       eChannelStripMonoFXSend,   eChannelStripStereoFXSend, eChannelStripMonoAux,
                                       eChannelStripStereoAux,    eChannelStripMain,         eChannelStripMonoMatrix,
                                       eChannelStripStereoMatrix, eChannelStripFXReturn};
    cEastSetupOptionsWidget* widget = Make();
    EXPECT_EQ(widget->GetLockedList()->Count(), int(std::size(locked)));
    EXPECT_EQ(widget->GetSendsLockedList()->Count(), int(std::size(sends)));
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(widget->GetSendsList(row)->Count(), int(std::size(sends))) << "row " << row;
    struct sList
    {
        eSoftRotaryBlockType mTop, mBottom;
        const eChannelStripType* mTypes;
        size_t mCount;
        cListSelectionWidget* mList;
    };
    const sList lists[] = {
        {eSoftRotaryBlockComp1, eSoftRotaryBlockComp2, locked, std::size(locked), widget->GetLockedList()},
        {eSoftRotaryBlockSendLevels, eSoftRotaryBlockSendLevels, sends, std::size(sends),
         widget->GetSendsLockedList()}};
    for (const sList& list : lists)
        for (size_t index = 0; index < list.mCount; ++index)
        {
            SCOPED_TRACE(testing::Message() << "kind " << list.mTop << " entry " << index);
            // First direction: a cached page locked to channel 0 of the type must bring up the
            // matching entry.
            widget->mLocallyCachedCurrentSoftPage =
                MakePage(list.mTop, list.mBottom, eSoftRotaryChannelLocked, sChannelStripKey(list.mTypes[index], 0));
            widget->Cancel();
            Settle();
            EXPECT_EQ(list.mList->CurrentIndex(), int(index));
            // Chosen from another entry: the key takes the entry's type.
            list.mList->SetCurrentIndex(index == 0 ? 1 : 0);
            Settle();
            // Second direction. The list was moved away first, to 1 for entry 0 and to 0 for the
            // others, so this choice is a real change.
            list.mList->SetCurrentIndex(int(index));
            Settle();
            EXPECT_EQ(widget->GetChannelLockedKey().mType, list.mTypes[index]);
        }
    for (int row = 0; row < 6; ++row)
        for (size_t index = 0; index < std::size(sends); ++index)
        {
            SCOPED_TRACE(testing::Message() << "send row " << row << " entry " << index);
            // Six rows of eleven entries, with the same detour through another entry as above.
            widget->GetSendsList(row)->SetCurrentIndex(index == 0 ? 1 : 0);
            Settle();
            widget->GetSendsList(row)->SetCurrentIndex(int(index));
            Settle();
            EXPECT_EQ(widget->GetSendChannelKey(row).mType, sends[index]);
        }
}

// Where each control stands in its parent, in design units.
TEST_P(EastSetupOptions, TheControlsGeometryTable)
{
    cEastSetupOptionsWidget* w = Make(0);
    EXPECT_EQ(w->GetMainPanel()->size(), QSize(800, 610));
    struct sPlace
    {
        const char* mName;
        QWidget* mWidget;
        QRect mGeometry;
    };
    // The four kind panels share one rectangle, as they replace each other. The bottom FX heading
    // and names repeat the top ones 270 lower: the headings stand at 10 and 280, the first
    // parameters at 80 and 350.
    const std::vector<sPlace> places = {
        {"Follow Sel", w->GetBehaviourButton(eSoftRotaryFollowSel), QRect(45, 45, 150, 30)},
        {"Follow Mix", w->GetBehaviourButton(eSoftRotaryFollowMix), QRect(45, 95, 150, 30)},
        {"Channel Locked", w->GetBehaviourButton(eSoftRotaryChannelLocked), QRect(45, 145, 150, 30)},
        {"dynamics panel", w->GetDynamicsPanel(), QRect(280, 60, 510, 540)},
        {"sends panel", w->GetSendsPanel(), QRect(280, 60, 510, 540)},
        {"FX panel", w->GetFXPanel(), QRect(280, 60, 510, 540)},
        {"scene panel", w->GetScenePanel(), QRect(280, 60, 510, 540)},
        {"locked-channel panel", w->GetLockedChannelPanel(), QRect(15, 195, 210, 150)},
        {"locked-channel list", w->GetLockedList(), QRect(30, 10, 150, 31)},
        {"sends locked-channel list", w->GetSendsLockedList(), QRect(15, 10, 180, 31)},
        {"channel label", w->GetChannelLabel(), QRect(30, 50, 150, 22)},
        {"channel number picker", w->GetChannelNumberPicker(), QRect(67, 75, 76, 45)},
        {"FX label", w->GetFXLabel(), QRect(30, 25, 150, 22)},
        {"FX unit picker", w->GetFXUnitPicker(), QRect(67, 50, 76, 45)},
        {"channel name display", w->GetChannelNameDisplay(), QRect(30, 125, 150, 22)},
        {"Top heading", w->GetFXHeading(true), QRect(23, 10, 95, 26)},
        {"Top FX unit name", w->GetFXUnitName(true), QRect(23, 36, 100, 20)},
        {"Top parameter 1", w->GetFXParamNameDisplay(true, 0), QRect(50, 80, 200, 20)},
        {"Top parameter 2", w->GetFXParamNameDisplay(true, 1), QRect(50, 145, 200, 20)},
        {"Top parameter 3", w->GetFXParamNameDisplay(true, 2), QRect(50, 210, 200, 20)},
        {"Bottom heading", w->GetFXHeading(false), QRect(23, 280, 95, 26)},
        {"Bottom FX unit name", w->GetFXUnitName(false), QRect(23, 306, 100, 20)},
        {"Bottom parameter 1", w->GetFXParamNameDisplay(false, 0), QRect(50, 350, 200, 20)},
        {"Bottom parameter 2", w->GetFXParamNameDisplay(false, 1), QRect(50, 415, 200, 20)},
        {"Bottom parameter 3", w->GetFXParamNameDisplay(false, 2), QRect(50, 480, 200, 20)},
    };
    for (const sPlace& p : places)
    {
        ASSERT_NE(p.mWidget, nullptr) << p.mName;
        EXPECT_EQ(p.mWidget->geometry(), p.mGeometry) << p.mName;
    }
    // The six send rows: 45 high, 75 apart, the Bottom ones 45 further down.
    const int rowY[] = {34, 109, 184, 304, 379, 454};
    for (int row = 0; row < 6; ++row)
    {
        // The list sits directly in its row, so its parent gives the row's geometry. Row 3 starts
        // at 304: 75 below row 2 at 184, plus the extra 45.
        QWidget* rowWidget = w->GetSendsList(row)->parentWidget();
        ASSERT_NE(rowWidget, nullptr);
        EXPECT_EQ(rowWidget->geometry(), QRect(0, rowY[row], 470, 45)) << row;
        EXPECT_EQ(w->GetSendsList(row)->size(), QSize(170, 35)) << row;
        EXPECT_EQ(w->GetSendsNameDisplay(row)->size(), QSize(120, 22)) << row;
    }
}

// The geometry table compares plain design units, so it fits a run at scale 1.0.
INSTANTIATE_TEST_SUITE_P(AtScale1, EastSetupOptions, ::testing::Values(1.0));
} // namespace EastPageTest
