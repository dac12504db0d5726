// The scene update page over the real scene client and scene managers: its
// state table, which scenes join the update, scope and mode as the managers
// take them, completion, the bounded wait, and the range popup.

#include "cScenesScreenWorld.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/cSceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/cScenesUpdateForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/DriverNamed.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "TestSupport/WaitUntil.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"

#include <QSignalSpy>

namespace ScenesUpdateFormTest
{
using namespace ScenesScreenWorld;

} // namespace ScenesUpdateFormTest

using namespace ScenesUpdateFormTest;

// Fixture for the update page. The helpers drive the form by button name or list row, while the
// checks read the client and the managers as well as the widgets, so a switch that only looks
// right is not enough to pass.
class ScenesUpdateForm : public cScenesScreenWorld
{
protected:
    // Not done in SetUp, so each test calls it first. The five scenes are the cases the tests rely
    // on: 1, 2 and 5 can be updated, 3 is locked and 4 has no data. Scene numbers count from 0
    // while the list shows them from 1, so scene 1 reads "2)  One" and scene 4 reads "5)  Empty".
    void Make()
    {
        PutScene(1, "One");
        PutScene(2, "Two");
        PutScene(3, "Locked", true);
        PutScene(4, "Empty", false, false);
        PutScene(5, "Five");
        Build();
        mForms = std::make_unique<cTouchScreenForms>(mServices);
        mForms->Add(QString::fromLatin1(SceneSafesForms::cUpdateScopePopup),
                    [this](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                        mScope = new cScopeStandIn(request.mParent);
                        return mScope;
                    });
        // The form receives plain pointers here, so the fixture keeps owning the preferences, the
        // form registry and the popups.
        sScenesScreenParts parts;
        parts.mPreferences = mPreferences.get();
        parts.mForms = mForms.get();
        parts.mPopup = &mPopups;
        mForm = new cScenesUpdateForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(), parts);
        Show(mForm);
    }
    // The result is used unchecked by Enabled, On and Press, so a name has to be one that the
    // form's GetButton knows.
    cSwitchWidget* Button(const char* name) const { return mForm->GetButton(name); }
    bool Enabled(const char* name) const { return Button(name)->isEnabled(); }
    bool On(const char* name) const { return Button(name)->GetIsOn(); }
    // Settles after the click, so the checks that follow see the outcome. Tests that need the
    // state before anything else has run call the form's slot directly instead.
    void Press(const char* name)
    {
        Click(Button(name));
        Settle();
    }
    // Takes the row, counted from 0, not the number shown in it. Setting the index only selects
    // the row; the call to the click handler is what adds the scene to the update or, on a second
    // click, takes it out again.
    void ClickRow(int row)
    {
        mForm->GetSceneList()->SetSelectedIndex(row);
        mForm->SceneListItemClicked();
        Settle();
    }
    // Asks the client and not the page. The order is that of adding, not of scene number, as the
    // range test shows with 5, 1, 2.
    QList<int> Chosen() const { return mClient->ScenesToUpdate(); }
    QString Count() const { return mForm->GetCountText()->GetText(); }
    // Finds the button by its object name, so "Yes" looks for "Yes Button". A failed ASSERT leaves
    // only this helper and the calling test runs on, which is why a later check may fail as well.
    void Answer(cPopupMessage* popup, const char* button)
    {
        ASSERT_TRUE(popup->IsDisplaying());
        auto* widget = popup->findChild<cSwitchWidget*>(QString::fromLatin1(button) + QStringLiteral(" Button"));
        ASSERT_NE(widget, nullptr);
        Click(widget);
        Settle();
    }
    std::unique_ptr<cTouchScreenForms> mForms;
    // Null until the page has asked for the scope popup, so a test chooses manual scope before
    // using it. Its parent comes with the request; the fixture does not delete it.
    cScopeStandIn* mScope = nullptr;
    cScenesUpdateForm* mForm = nullptr;
};

// In the idle state scenes and a scope can be chosen in either order, while mode, Apply and Cancel
// stay disabled as long as no scope is set.
TEST_F(ScenesUpdateForm, StartsIdleWithAllScenesListed)
{
    Make();
    EXPECT_TRUE(On("mAllScenesButton"));
    // The list has a row for each of the 500 scene slots, not just for the five scenes stored by
    // Make.
    EXPECT_EQ(mForm->GetSceneList()->GetItems().size(), 500);
    EXPECT_EQ(Count(), QStringLiteral("Select Scenes to Update"));
    for (const char* name : {"mSelectScenesAllButton", "mSelectScenesNoneButton", "mSelectScenesRangeModeButton",
                             "mManualScopeButton", "mAutoScopeButton"})
        EXPECT_TRUE(Enabled(name)) << name;
    for (const char* name : {"mRelativeModeButton", "mAbsoluteModeButton", "mApplyButton", "mCancelButton"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_FALSE(mForm->GetEmptyCueListInfo()->isVisible());
    EXPECT_FALSE(mForm->GetApplyHint()->isVisible());
}

// Eligibility is tested along three ways of adding: by row, by All and by range. Each has to leave
// out the locked scene and the one without data.
TEST_F(ScenesUpdateForm, OnlyUnlockedScenesWithDataJoinAndAllAddsEachOnce)
{
    Make();
    ClickRow(1);
    // The count text keeps the plural for one scene.
    EXPECT_EQ(Count(), QStringLiteral("1 Scenes Selected"));
    // Locked, and without data: not added.
    ClickRow(3);
    ClickRow(4);
    EXPECT_EQ(Chosen(), QList<int>{1});
    // The second click on the same row removes the scene, which leaves the choice empty for the
    // cue list part.
    ClickRow(1);
    EXPECT_TRUE(Chosen().isEmpty());

    // A cue list with scene 2 at two positions: All adds it once.
    SendCueList({2, 5, 2, 3});
    Click(Button("mCurrentPlaylistButton"));
    Settle();
    // The list shows the cue list as sent, with both entries of scene 2 and the locked scene 3.
    // Filtering happens on adding: 2, 5, 2, 3 gives 2 and 5.
    ASSERT_EQ(mForm->GetSceneList()->GetItems().size(), 4);
    Press("mSelectScenesAllButton");
    EXPECT_EQ(Chosen(), (QList<int>{2, 5}));
    Press("mSelectScenesNoneButton");
    EXPECT_TRUE(Chosen().isEmpty());

    // A range adds what is eligible, in order, and never removes.
    Click(Button("mAllScenesButton"));
    Settle();
    // Scene 5 lies outside the range applied below, so finding it first in the result proves that
    // the range adds to the choice instead of replacing it.
    ClickRow(5);
    cSceneUpdateSelectRangeForm* range = mForm->GetRangeForm();
    Press("mSelectScenesRangeModeButton");
    EXPECT_TRUE(range->isVisible());
    // The ends are set one at a time, and Apply follows each change: 3 to 1 runs backwards and
    // disables it, 0 to 1 enables it again, and 0 to 4 is the range then applied.
    range->GetStartRepresenter()->SetSelectedData(3);
    Settle();
    range->GetEndRepresenter()->SetSelectedData(1);
    Settle();
    EXPECT_FALSE(range->GetApplyButton()->isEnabled());
    range->GetStartRepresenter()->SetSelectedData(0);
    Settle();
    EXPECT_TRUE(range->GetApplyButton()->isEnabled());
    range->GetEndRepresenter()->SetSelectedData(4);
    Settle();
    // Scene 0 was never stored, so its name is empty, yet it may still start a range.
    EXPECT_EQ(range->GetStartName()->GetText(), QString());
    EXPECT_EQ(range->GetEndName()->GetText(), QStringLiteral("Empty"));
    Click(range->GetApplyButton());
    Settle();
    EXPECT_FALSE(range->isVisible());
    // Of 0 to 4 only 1 and 2 are eligible: 0 and 4 hold no data and 3 is locked. They follow the 5
    // that was already chosen.
    EXPECT_EQ(Chosen(), (QList<int>{5, 1, 2}));
}

// Walks one manual update from scope to completion. The order matters: the scope popup has to
// close before a mode is set, and the mode before Apply can be pressed.
TEST_F(ScenesUpdateForm, ManualScopeThenAbsoluteReachTheManagersAndRelativeWaitsForARecall)
{
    Make();
    ClickRow(1);
    Press("mManualScopeButton");
    EXPECT_EQ(EngineScope(), cSceneManager::SCENE_UPDATE_MANUAL_SCOPE);
    // One scope excludes the other: with manual chosen, auto tracking cannot be started.
    EXPECT_FALSE(Enabled("mAutoScopeButton"));
    ASSERT_NE(mScope, nullptr);
    EXPECT_TRUE(mScope->isVisible());
    EXPECT_EQ(mForm->mHelpSubKey, QStringLiteral("ManualScope"));
    // Closing the scope popup moves the page on by itself, with absolute as the mode it sets, in
    // the switches and in the engine alike.
    mScope->mRequestToClose();
    Settle();
    EXPECT_FALSE(mScope->isVisible());
    EXPECT_TRUE(On("mAbsoluteModeButton"));
    EXPECT_EQ(EngineMode(), cSceneManager::SCENE_UPDATE_ABSOLUTE);
    // No scene recalled yet: relative is refused and nothing is sent.
    Press("mRelativeModeButton");
    EXPECT_TRUE(mForm->GetRelativeUnavailablePopup()->IsDisplaying());
    // The refused press must not leave the switches out of step with the engine, so both switches
    // and the engine's mode are checked.
    EXPECT_TRUE(On("mAbsoluteModeButton"));
    EXPECT_FALSE(On("mRelativeModeButton"));
    EXPECT_EQ(EngineMode(), cSceneManager::SCENE_UPDATE_ABSOLUTE);
    Answer(mForm->GetRelativeUnavailablePopup(), "OK");

    EXPECT_TRUE(Enabled("mApplyButton"));
    EXPECT_TRUE(mForm->GetApplyHint()->isVisible());
    Press("mApplyButton");
    EXPECT_EQ(mScope->mReads, 1);
    // Completion is reported later and not within the press, so each try settles first to let it
    // arrive; the message in mPopups is the sign that it did.
    EXPECT_TRUE(WaitUntil([this] {
        Settle();
        return !mPopups.mShown.empty();
    }));
    EXPECT_EQ(mPopups.mShown, std::vector<std::string>{"Scenes Updated 2000"});
    EXPECT_FALSE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
    // Completion clears scope and mode but keeps the chosen scenes, so another update of the same
    // scenes needs only a new scope.
    for (const char* name : {"mManualScopeButton", "mAutoScopeButton", "mAbsoluteModeButton", "mRelativeModeButton"})
        EXPECT_FALSE(On(name)) << name;
    EXPECT_EQ(Chosen(), QList<int>{1});
}

// Auto tracking differs from manual scope in two ways: it asks before it starts, and it ends
// during Apply instead of at completion.
TEST_F(ScenesUpdateForm, AutoTrackingAsksFirstAndEndsInsideItsOwnApply)
{
    Make();
    ClickRow(2);
    Press("mAutoScopeButton");
    ASSERT_TRUE(mForm->GetAutoScopePopup()->IsDisplaying());
    Answer(mForm->GetAutoScopePopup(), "No");
    EXPECT_FALSE(On("mAutoScopeButton"));
    // The engine is checked too: the question alone must not have started any scope before it was
    // answered.
    EXPECT_EQ(EngineScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);

    Press("mAutoScopeButton");
    Answer(mForm->GetAutoScopePopup(), "Yes");
    EXPECT_TRUE(mForm->IsAutoScopeTracking());
    EXPECT_EQ(EngineScope(), cSceneManager::SCENE_UPDATE_AUTO_SCOPE);
    // While tracking runs, manual scope is locked out, just as manual scope locks out auto.
    EXPECT_FALSE(Enabled("mManualScopeButton"));
    // Pressed again while tracking: it stays on and asks nothing.
    Press("mAutoScopeButton");
    EXPECT_TRUE(On("mAutoScopeButton"));
    EXPECT_FALSE(mForm->GetAutoScopePopup()->IsDisplaying());

    // Calls the slot without settling. Press would settle afterwards, and the completion could
    // then arrive and hide the state in between that is checked here.
    mForm->ApplyButtonPressed();
    // The client ends its auto scope inside the call: the switches fall back
    // while "Updating Scenes" still shows.
    EXPECT_FALSE(mForm->IsAutoScopeTracking());
    EXPECT_FALSE(On("mAutoScopeButton"));
    EXPECT_TRUE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
}

// Makes the completion impossible and then ends the wait by hand. The page has to return to idle
// without claiming success.
TEST_F(ScenesUpdateForm, AnUpdateThatNeverCompletesIsGivenUpAsCancelDoes)
{
    Make();
    // Two scenes, so that the part of the wait that grows with their number shows in the sum
    // below.
    ClickRow(1);
    ClickRow(2);
    Press("mManualScopeButton");
    mScope->mRequestToClose();
    Settle();
    // Without the surface's manager its side never reports the update done.
    mSurfaceManager.reset();
    Settle();
    // Capturing starts just before Apply, so the trace found at the end belongs to this update.
    cTraceCapture traces;
    Press("mApplyButton");
    ASSERT_TRUE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
    // The wait has a fixed part and one second per chosen scene: 30000 + 2 * 1000 = 32000 ms here.
    EXPECT_EQ(mForm->GetUpdateWaitMs(), 30000 + 2 * 1000);
    // Ends the wait at once, so the test does not take the 32 seconds.
    mForm->ExpireUpdateWait();
    Settle();
    EXPECT_FALSE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
    // No message may appear, as nothing was confirmed as updated; the trace is what records the
    // timeout.
    EXPECT_TRUE(mPopups.mShown.empty());
    EXPECT_FALSE(On("mManualScopeButton"));
    EXPECT_FALSE(On("mAbsoluteModeButton"));
    EXPECT_TRUE(traces.Contains("No scene update completion"));
}

// No cue list is sent here, so switching to the current one gives an empty list, which brings up
// the hint and leaves nothing for All to add.
TEST_F(ScenesUpdateForm, AnEmptyCueListShowsTheHintAndItsEditButtonOpensTheEditor)
{
    Make();
    Click(Button("mCurrentPlaylistButton"));
    Settle();
    EXPECT_TRUE(mForm->GetEmptyCueListInfo()->isVisible());
    EXPECT_FALSE(Enabled("mSelectScenesAllButton"));
    Press("mEditCueListButton");
    EXPECT_EQ(mWindow.mCalls, std::vector<std::string>{"Screen 10"});
    const QImage picture = mHolder->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ScenesUpdateForm_s1")));
}

// The page as designed: the placed widgets where the layout puts them, the
// titled panels, every button's look, label and size, and the three
// message popups' titles, texts and buttons.
TEST_F(ScenesUpdateForm, LaidOutAndWordedAsDesigned)
{
    Make();
    // Looks up a panel by its title at any depth below the form. It returns null when no panel has
    // the title, so a wrong title shows up in the placement check.
    const auto titled = [this](const char* title) -> const cStyledPanel* {
        for (const cStyledPanel* panel : mForm->findChildren<cStyledPanel*>())
            if (panel->GetTitleText() == QLatin1String(title))
                return panel;
        return nullptr;
    };
    const auto* list = qobject_cast<const QWidget*>(mForm->GetSceneList());
    // Each row gives name, position, size, look and label, with null where it states no look or
    // label. The last argument allows a deviation of one pixel.
    ExpectPlacedAsDesigned(
        {
            {Button("mAllScenesButton"), {"mAllScenesButton", 10, 10, 150, 30, "LATCHING_GREY_GREEN", "All Scenes"}},
            {Button("mCurrentPlaylistButton"),
             {"mCurrentPlaylistButton", 180, 10, 150, 30, "LATCHING_GREY_GREEN", "Current Cue List"}},
            {list, {"mSceneList", 10, 49, 320, 481, nullptr, nullptr}},
            {mForm->GetEmptyCueListInfo(),
             {"mEmptySceneListInfo", 29, 200, 261, 80, nullptr, "Current Cue List Is Empty"}},
            {titled("Select Scenes"),
             {"mSelectScenesPanel", 10, 10, 404, 220, "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {mForm->GetCountText(), {"mNumberOfSelectedScenesTextDisplay", 50, 200, 361, 31, nullptr, nullptr}},
            {titled("Scope"),
             {"mScopePanel", 10, 245, 404, 80, "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {titled("Mode"),
             {"mModePanel", 10, 340, 404, 80, "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {titled("Update"),
             {"mUpdatePanel", 10, 440, 404, 85, "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {mForm->GetApplyHint(), {"mApplyChangesLabel", 50, 440, 361, 31, nullptr, "Press Apply to Perform Update"}},
        },
        1.0);
    // The list's own panel has no title to be found by, so it is reached as the parent of the
    // list.
    const auto* listPanel = qobject_cast<const cStyledPanel*>(mForm->GetSceneList()->parentWidget());
    ASSERT_NE(listPanel, nullptr);
    EXPECT_EQ(listPanel->GetBaseStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_GE(listPanel->width(), 340);
    EXPECT_FALSE(mForm->GetApplyHint()->isVisible());
    const auto* edit = mForm->GetEmptyCueListInfo()->findChild<cSwitchWidget*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->size(), QSize(150, 30));
    EXPECT_TRUE(HasSwitchLook(edit, QStringLiteral("MOMENTARY_BLUE")));
    EXPECT_EQ(edit->GetLabelText(), QStringLiteral("Edit..."));

    struct sButton
    {
        const char* mName;
        const char* mStyle;
        const char* mLabel;
    };
    // These nine buttons share one size, so only look and label vary in the table. The two list
    // buttons are covered by the placement table above.
    for (const sButton& designed : {
             sButton{"mSelectScenesAllButton", "MOMENTARY_YELLOW", "All"},
             sButton{"mSelectScenesNoneButton", "MOMENTARY_YELLOW", "None"},
             sButton{"mSelectScenesRangeModeButton", "MOMENTARY_YELLOW", "Range"},
             sButton{"mManualScopeButton", "LATCHING_GREY_GREEN", "Manual"},
             sButton{"mAutoScopeButton", "LATCHING_GREY_GREEN", "Auto Tracking"},
             sButton{"mAbsoluteModeButton", "LATCHING_GREY_GREEN", "Absolute"},
             sButton{"mRelativeModeButton", "LATCHING_GREY_GREEN", "Relative"},
             sButton{"mApplyButton", "MOMENTARY_DEFAULT", "Apply"},
             sButton{"mCancelButton", "MOMENTARY_DEFAULT", "Cancel"},
         })
    {
        const cSwitchWidget* button = Button(designed.mName);
        ASSERT_NE(button, nullptr) << designed.mName;
        EXPECT_EQ(button->size(), QSize(150, 30)) << designed.mName;
        EXPECT_TRUE(HasSwitchLook(button, QLatin1String(designed.mStyle))) << designed.mName;
        EXPECT_EQ(button->GetLabelText(), QLatin1String(designed.mLabel)) << designed.mName;
    }

    // Each popup is shown, read and closed before the next one opens. The empty button list for
    // "Updating Scenes" means that the user cannot dismiss it from within.
    EXPECT_TRUE(ReadsAsDesigned(Showing(mForm->GetAutoScopePopup()), "Auto Scope Update", "Start Tracking Changes?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    mForm->GetAutoScopePopup()->Close();
    EXPECT_TRUE(ReadsAsDesigned(Showing(mForm->GetUpdatingScenesPopup()), "Updating Scenes", "Please wait...", {}));
    mForm->GetUpdatingScenesPopup()->Close();
    EXPECT_TRUE(ReadsAsDesigned(Showing(mForm->GetRelativeUnavailablePopup()), "Relative Update Unavailable",
                                "Scene Recall is Required\nBefore Relative Scene Update", {{"OK", "MOMENTARY_GREEN"}}));
    mForm->GetRelativeUnavailablePopup()->Close();
    Settle();
}

// From and To may be the same scene, the first and the last too, and the
// popup is centred in the form's 790 x 600 area; a press on it, its border
// pixels included, is ignored, one a pixel outside closes it unapplied.
TEST_F(ScenesUpdateForm, TheRangePopupAppliesOneSceneAtEitherEnd_AndOnlyAPressOutsideItClosesIt)
{
    Make();
    cSceneUpdateSelectRangeForm* range = mForm->GetRangeForm();
    Press("mSelectScenesRangeModeButton");
    ASSERT_TRUE(range->isVisible());
    // The boxes show scenes from 1 while the representers hold them from 0, so the initial value 0
    // reads "1" at both ends.
    EXPECT_EQ(range->GetStartBox()->GetText().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(range->GetEndBox()->GetText().trimmed(), QStringLiteral("1"));
    EXPECT_TRUE(range->GetApplyButton()->isEnabled()) << "a new popup applies scene 1 alone";
    // Values are scene indexes, 499 being the last of 500. Equal ends are a range of one scene; an
    // end below its start disables Apply. The last case leaves a valid range, so the empty choice
    // at the end is due to the way of closing and not to a disabled Apply.
    const struct
    {
        UWORD mFrom;
        UWORD mTo;
        bool mApplies;
    } cases[] = {{499, 499, true}, {498, 499, true}, {499, 498, false}, {1, 0, false}, {0, 0, true}};
    for (const auto& c : cases)
    {
        range->GetStartRepresenter()->SetSelectedData(c.mFrom);
        Settle();
        range->GetEndRepresenter()->SetSelectedData(c.mTo);
        Settle();
        EXPECT_EQ(range->GetApplyButton()->isEnabled(), c.mApplies) << c.mFrom << " to " << c.mTo;
    }

    const QRect shown = range->GetDisplayRect();
    // 395 and 300 are half of 790 and 600. A popup 344 wide, for example, starts at 395 - 172 =
    // 223.
    EXPECT_EQ(shown, QRect(395 - shown.width() / 2, 300 - shown.height() / 2, shown.width(), shown.height()));
    // Created after the popup has opened, so that the opening is not counted and the only signal
    // expected is the one for closing.
    QSignalSpy states(range, &cSceneUpdateSelectRangeForm::DisplayingState);
    // QRect's right and bottom corners are the last pixels inside the rectangle, so these four
    // points still belong to the popup.
    for (const QPoint& border : {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()})
    {
        range->ExternalCloseRequest(border);
        Settle();
        EXPECT_TRUE(range->isVisible()) << border.x() << "," << border.y();
    }
    EXPECT_TRUE(states.isEmpty());
    // One pixel below the last inner row is the nearest point outside.
    range->ExternalCloseRequest(shown.bottomRight() + QPoint(0, 1));
    Settle();
    EXPECT_FALSE(range->isVisible());
    ASSERT_EQ(states.count(), 1);
    // The first value tells whether the popup is shown, the second whether the range was applied.
    EXPECT_FALSE(states.first().at(0).toBool());
    EXPECT_FALSE(states.first().at(1).toBool()) << "closed without applying";
    EXPECT_TRUE(Chosen().isEmpty());
}

// The range popup as designed: its panel and title, the two labelled boxes
// over the 500 scenes, the name displays and its two buttons.
TEST_F(ScenesUpdateForm, TheRangePopupIsMadeAsDesigned)
{
    Make();
    cSceneUpdateSelectRangeForm* range = mForm->GetRangeForm();
    Press("mSelectScenesRangeModeButton");
    ASSERT_TRUE(range->isVisible());
    EXPECT_EQ(range->size(), QSize(344, 182));
    const cStyledPanel* panel = OwnPanel(range);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBaseStyle(), QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(panel->GetTitleText(), QStringLiteral("Scene Update Range"));
    struct sBox
    {
        const cValueWidget* mBox;
        const char* mLabel;
        const char* mDriver;
        const cTextDisplay* mName;
    };
    // Both ends are built alike, so one loop checks them; the trace scope names the end that
    // failed.
    for (const sBox& designed : {
             sBox{range->GetStartBox(), "From", "Scene Form Update Scenes Start Field", range->GetStartName()},
             sBox{range->GetEndBox(), "To", "Scene Form Update Scenes End Field", range->GetEndName()},
         })
    {
        SCOPED_TRACE(designed.mLabel);
        EXPECT_EQ(designed.mBox->size(), QSize(80, 40));
        EXPECT_EQ(designed.mBox->objectName(), QLatin1String(designed.mDriver));
        // The box sits inside a component that also holds its label, hence the step up to the
        // parent.
        const auto* component = qobject_cast<const cLabeledComponent*>(designed.mBox->parentWidget());
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->objectName(), QLatin1String(designed.mLabel));
        EXPECT_GE(component->width(), 100);
        // Restricted to direct children, so that a text display nested deeper cannot be taken for
        // the label.
        const auto* label = component->findChild<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), QLatin1String(designed.mLabel));
        // The driver covers the scene indexes 0 to 499, one less than the numbers the boxes show.
        ExpectDriverRange(range, designed.mDriver, 0, 499);
        EXPECT_EQ(designed.mName->width(), 125);
    }
    for (const auto& designed : {std::make_pair(range->GetApplyButton(), sDesignedButton{"Apply", "MOMENTARY_GREEN"}),
                                 std::make_pair(range->GetCancelButton(), sDesignedButton{"Close", "MOMENTARY_RED"})})
    {
        const cSwitchWidget* button = designed.first;
        EXPECT_EQ(button->GetLabelText(), QLatin1String(designed.second.mText));
        EXPECT_TRUE(HasSwitchLook(button, QLatin1String(designed.second.mStyle))) << designed.second.mText;
        // The width is checked as a span from 100 to 150, the height exactly.
        EXPECT_GE(button->width(), 100) << designed.second.mText;
        EXPECT_LE(button->width(), 150) << designed.second.mText;
        EXPECT_EQ(button->height(), 30) << designed.second.mText;
    }
    Click(range->GetCancelButton());
    Settle();
}

// Every text of the page reads against what lies under it and fits, the
// scene rows among them, light on their ground: a row marked for the update
// and a row selected too.
TEST_F(ScenesUpdateForm, EveryTextReadsAgainstWhatLiesUnderIt_TheSceneRowsToo)
{
    Make();
    // Texts are collected as they are painted, so this has to be on before the repaint requested
    // below.
    PaintedTexts::SwitchOn();
    // Row 1 becomes marked for the update, and row 4 is then only selected, without the click
    // handler. That puts both row states on screen at once.
    ClickRow(1);
    mForm->GetSceneList()->SetSelectedIndex(4);
    QWidget* window = mForm->window();
    window->show();
    window->update();
    // Gathers the painted texts of the list and everything inside it, trimmed so that padding does
    // not defeat the comparison.
    const auto rowTexts = [this]() {
        QStringList texts;
        for (const QWidget* box : mForm->GetSceneList()->findChildren<QWidget*>())
            for (const sPaintedText& text : PaintedTexts::Of(box))
                texts << text.mText.trimmed();
        return texts;
    };
    // Painting happens in the event loop after update(), so the check waits until a known row has
    // been drawn; checking earlier could pass on an empty record.
    ASSERT_TRUE(WaitUntil([&]() { return rowTexts().contains(QStringLiteral("5)  Empty")); }));
    EXPECT_TRUE(rowTexts().contains(QStringLiteral("2)  One")));
    QStringList misfits;
    for (const sTextMisfit& misfit : cTextFitCheck::Check({window}, {}, eTextCheck::FitAndLegibility))
        misfits << misfit.Describe();
    // Collects the misfits first, so that one failure lists them all.
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}
