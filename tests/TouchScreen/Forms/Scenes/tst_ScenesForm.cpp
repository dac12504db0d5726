// The scene manager page over the real scene client and scene managers: the
// confirmation table and what reaches the scene controller, the operations
// without a selection, Go on a touch, the cue-list rows, the name and its
// shortening, the lock and the rotary, refusals of a busy data object, the
// options panel, the recall filter view and the pictures.

#include "cHolderControllers.h"
#include "cScenesScreenWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/cScenesForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFontMetrics>
#include <QTextCodec>

#include <map>
#include <type_traits>

namespace ScenesFormTest
{
using namespace ScenesScreenWorld;
using sPreference = PreferencesManagerProtocol::sPreference;

// Clicks one button of a confirmation with a press and release at its centre. The ASSERTs return
// from this helper only, so after a null popup or a missing button the calling test is marked as
// failed but runs on.
void Answer(cPopupMessage* popup, const char* button)
{
    ASSERT_NE(popup, nullptr);
    // The button is looked up by object name, its caption followed by " Button": "Yes" gives "Yes
    // Button".
    auto* widget = popup->findChild<cSwitchWidget*>(QString::fromLatin1(button) + QStringLiteral(" Button"));
    ASSERT_NE(widget, nullptr) << button;
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// The recall filter view as the page drives it.
class cRecallFilterStandIn : public cFormBase, public iRecallFilterForm
{
public:
    explicit cRecallFilterStandIn(QWidget* parent)
        : cFormBase(parent)
    {
        // A mark to recognise this filter by: the recall filter test looks for this mute in the
        // stored scene once the form has taken the filter from here.
        mEngine.mInputs[0].mMute = true;
    }
    // Keeps each number in call order, so a test sees both which scene was asked for and how
    // often.
    void SetScene(UWORD scene) override { mScenes.push_back(scene); }
    void SetLocked(bool locked) override { mLocked = locked; }
    const cDedodUriSceneSafesOrRecallFilter& GetDedodUriSceneSafesOrRecallFilter() const override
    {
        // Counts the times the form fetches the edited filter. That tells a close that keeps the
        // changes, which reads once more, from a close that drops them. The getter is const, hence
        // the mutable counter.
        ++mReads;
        return mEngine;
    }
    const cSurfaceSceneSafesOrRecallFilter& GetSurfaceSceneSafesOrRecallFilter() const override { return mSurface; }
    std::vector<UWORD> mScenes;
    bool mLocked = false;
    mutable int mReads = 0;
    cDedodUriSceneSafesOrRecallFilter mEngine;
    cSurfaceSceneSafesOrRecallFilter mSurface;
};
} // namespace ScenesFormTest

using namespace ScenesFormTest;

// The fixture for all tests below. A test normally puts its scenes in place, calls Make, then
// drives the form through Select and Press and looks at the widgets, at the stored scenes or at
// the commands the scene controller received. Preferences and rights can be changed at any time
// after Make, followed by Settle where the change travels as a message.
class ScenesForm : public cScenesScreenWorld
{
protected:
    // Builds the world first, because the form's parts point into it, then creates and shows the
    // form. With withFilterView set, a form registry is handed over too, through which the page
    // can ask for its recall filter view.
    void Make(bool withFilterView = false)
    {
        Build();
        sScenesScreenParts parts;
        parts.mPreferences = mPreferences.get();
        if (withFilterView)
        {
            mForms = std::make_unique<cTouchScreenForms>(mServices);
            // Only registers a factory. It runs when the page requests the form, so mFilter stays
            // null until then.
            mForms->Add(QString::fromLatin1(SceneSafesForms::cRecallFilterForm),
                        [this](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                            mFilter = new cRecallFilterStandIn(request.mParent);
                            return mFilter;
                        });
            parts.mForms = mForms.get();
        }
        mForm = new cScenesForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(), parts);
        Show(mForm);
        // Drops whatever building and showing the form sent, so that a test counts its own traffic
        // only.
        mController->ClearReceived();
    }
    // Selects by row, counted from 0, and lets the messages run. A selection itself sends a
    // command (265 with the row), so tests that compare commands clear the received list after
    // calling this.
    void Select(int row)
    {
        mForm->GetSceneList()->SetSelectedIndex(row);
        Settle();
    }
    // Clicks a button by its member name and lets the resulting messages run before returning.
    void Press(const char* name)
    {
        Click(mForm->GetButton(name));
        Settle();
    }
    // The last confirmation wait the scene controller heard of; -1 for none.
    int Waiting() const
    {
        // Takes the newest inform and returns its first byte: 1 while a confirmation is open, 0
        // once it is answered. An inform without data counts as none and gives -1.
        const auto informs = mController->ReceivedWith(
            ScenesScreenWorld::SMI::Method(ScenesScreenWorld::SMI::sNumbers::CONFIRMATION_OPEN_PARAMETER));
        return informs.empty() || informs.back().mLength < 1 ? -1 : informs.back().Data()[0];
    }
    // Walks the popup kinds in enum order and returns the first one on display, or null when
    // nothing is asked. Kinds for which the form returns no popup are skipped.
    cPopupMessage* Shown() const
    {
        for (int kind = 0; kind < cScenesForm::POPUP_COUNT; ++kind)
            if (cPopupMessage* popup = mForm->GetPopup(cScenesForm::ePopup(kind)))
                if (popup->IsDisplaying())
                    return popup;
        return nullptr;
    }
    // Null unless the form was made with the filter view.
    std::unique_ptr<cTouchScreenForms> mForms;
    // Set by the factory in Make and not owned here; the requested parent widget holds it.
    cRecallFilterStandIn* mFilter = nullptr;
    cScenesForm* mForm = nullptr;
};

// Runs each confirmation twice, first answered with No and then with Yes, and follows the popup
// text, the held window, the waiting inform and the commands at each stage. Locked scenes and
// scenes without data follow as the cases in which nothing is asked.
TEST_F(ScenesForm, AsksAsThePreferencesAndTheSceneSayThenSendsTheAnswer)
{
    PutScene(2, "Verse", true);
    PutScene(3, "Chorus");
    // Scene 4 exists with data and no name: it is named by its number.
    PutScene(4, "");
    Make();
    // Both confirmations are switched on after the form is made, so the Settle is needed for the
    // new values to arrive before the first press.
    mPreferences->SetSceneRecallConifmration(1);
    mPreferences->SetSceneStoreConifmration(1);
    Settle();
    // One operation: the row to select, the button, the popup's two texts and the command expected
    // after Yes.
    struct sCase
    {
        int mRow;
        const char* mButton;
        const char* mTitle;
        const char* mText;
        // The command number followed by its data bytes in decimal. Row 3 travels as the two bytes
        // 0 3, giving "259 0 3" for Delete, while the recall and its undo carry no data.
        std::string mSentOnYes;
    };
    // Rows count from 0 and the shown numbers from 1, so the nameless scene in row 4 is announced
    // as "scene 5".
    const std::vector<sCase> cases = {
        {4, "mRecallButton", "Recall Scene?", "Recall scene 5.", "260"},
        {4, "mUndoRecallButton", "Undo Recall Scene?", "Continue?", "256"},
        {3, "mDeleteButton", "Delete Scene?", "Delete scene \"Chorus\".", "259 0 3"},
        {3, "mStoreButton", "Overwrite Scene?", "Overwrite scene \"Chorus\".", "261 0 3"},
        {3, "mPasteButton", "Paste Scene?", "Paste over scene \"Chorus\".", "258 0 3"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mButton);
        Select(c.mRow);
        // Selecting the row has just sent a 265, which would otherwise stand among the commands
        // compared below.
        mController->ClearReceived();
        Press(c.mButton);
        cPopupMessage* popup = Shown();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Lines(popup).contains(QString::fromLatin1(c.mTitle)));
        EXPECT_TRUE(Lines(popup).contains(QString::fromLatin1(c.mText))) << Lines(popup).join('|').toStdString();
        // While the question is open the window is held, no command has left and the controller
        // knows a confirmation is waiting. Commands is expected to be empty although that inform
        // has arrived, so the inform is not counted among them.
        EXPECT_TRUE(mWindow.mHeld);
        EXPECT_TRUE(Commands().empty());
        EXPECT_EQ(Waiting(), 1);
        Answer(popup, "No");
        Settle();
        // No must undo the whole waiting state: nothing sent, the window released and the
        // controller told 0.
        EXPECT_TRUE(Commands().empty());
        EXPECT_FALSE(mWindow.mHeld);
        EXPECT_EQ(Waiting(), 0);
        // The list is not cleared before the second press. The final comparison therefore also
        // shows that the refused round added nothing and that Yes sends its command exactly once.
        Press(c.mButton);
        Answer(Shown(), "Yes");
        Settle();
        EXPECT_EQ(Commands(), std::vector<std::string>{c.mSentOnYes});
    }
    // Locked: Delete and Store ask nothing and send nothing.
    Select(2);
    mController->ClearReceived();
    Press("mDeleteButton");
    Press("mStoreButton");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Commands().empty());
    // Without data a store goes at once; a copy never asks.
    Select(9);
    mController->ClearReceived();
    Press("mStoreButton");
    Press("mCopyButton");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"261 0 9", "257 0 9"}));
}

// The same button locks and unlocks, and only the unlocking press can raise a question.
TEST_F(ScenesForm, LockNeverAsksAndUnlockAsksOnlyWithTheOverwritePreference)
{
    PutScene(1, "Intro");
    Make();
    Select(1);
    Press("mLockButton");
    EXPECT_EQ(Shown(), nullptr);
    // Checked in the stored scene as well as on the button, so the lock is known to have reached
    // the scene data and not just the label.
    EXPECT_TRUE(Stored(1).mHeader.mLocked);
    EXPECT_EQ(mForm->GetButton("mLockButton")->GetLabelText(), QStringLiteral("Unlock"));
    EXPECT_FALSE(mForm->GetButton("mStoreButton")->isEnabled());
    // Switched on only now, with the scene already locked, so the next press is an unlock under
    // the overwrite confirmation.
    mPreferences->SetSceneStoreConifmration(1);
    Settle();
    Press("mLockButton");
    ASSERT_NE(Shown(), nullptr);
    Answer(Shown(), "Yes");
    Settle();
    // The lock goes only after the Yes; the press alone has merely opened the question.
    EXPECT_FALSE(Stored(1).mHeader.mLocked);
}

TEST_F(ScenesForm, WithNoSceneSelectedTheOperationsSendNothing)
{
    Make();
    // Takes away the selection, so the buttons pressed below have no row to work on.
    mForm->GetSceneList()->SetNoSelectedItem();
    cTraceCapture traces;
    // The operations that work on the selected scene. Recall and its undo are not in this list.
    for (const char* button : {"mDeleteButton", "mStoreButton", "mCopyButton", "mPasteButton", "mLockButton"})
        Press(button);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(Shown(), nullptr);
    // Contains is satisfied by one matching trace, so this shows that the missing selection was
    // reported, not that each of the five presses reported it.
    EXPECT_TRUE(traces.Contains("No Scene Selected"));
}

// Follows what a touched row sends, first with Go On Touch off and then with it on, with and
// without the recall right.
TEST_F(ScenesForm, TouchingRowsMovesCurrentAndGoAndGoOnTouchTakesTheRecallRight)
{
    Make();
    Select(5);
    // Both pairs of bytes are row 5: one touch moves the current row and the go row together.
    EXPECT_EQ(Commands(), std::vector<std::string>{"265 0 5 0 5"});
    // The scene controller reports the go row elsewhere; the same row again
    // brings it back.
    SendIndexes(5, 5, 8, 8);
    mController->ClearReceived();
    // The row is already selected, yet the command must go out again. Ignoring an unchanged
    // selection here would leave the go row at 8.
    mForm->GetSceneList()->SetSelectedIndex(5);
    Settle();
    EXPECT_EQ(Commands(), std::vector<std::string>{"265 0 5 0 5"});

    mPreferences->SetSceneGoOnTouch(1);
    Settle();
    // Stops the test if the preference has not arrived, since the checks that follow would then
    // say nothing about Go On Touch.
    ASSERT_TRUE(mPreferences->GetPreference(sPreference::SceneGoOnTouch));
    mController->ClearReceived();
    // Calls the form's handler directly with row 5 still selected. The touch sends 260, the
    // command a confirmed recall sends, and no question is in the way because the recall
    // confirmation was not switched on here.
    mForm->SceneListItemClicked();
    Settle();
    EXPECT_EQ(Commands(), std::vector<std::string>{"260"});
    // The preference stays on and only the right is taken away, so the empty command list is due
    // to the missing right.
    mPermissions.Withhold(eUserPermissionSceneRecall);
    mController->ClearReceived();
    mForm->SceneListItemClicked();
    Settle();
    EXPECT_TRUE(Commands().empty());
}

// Shows the cue list instead of all scenes, first with a gap in it and then empty.
TEST_F(ScenesForm, CueListRowsEndAtTheFirstGapAndAnEmptyListDisablesTheButtons)
{
    Make();
    // A peer's list with a gap: only the rows before it are shown, so each
    // row recalls the scene the client maps its position to.
    SendCueList({3, 0xFFFF, 7});
    Click(mForm->GetButton("mCurrentPlaylistButton"));
    Settle();
    // Of {3, 0xFFFF, 7} only the 3 remains. Showing 7 as a second row would put it at row 1, while
    // it stands at position 2 in the list.
    ASSERT_EQ(mForm->GetSceneList()->GetItems().size(), 1);
    EXPECT_EQ(mClient->SceneIndexToNumber(0), 3);
    EXPECT_TRUE(mClient->IsCueListSelected());

    // The cue list is still the one on show, so emptying it replaces the rows with the info text
    // and takes the scene buttons and the name away.
    SendCueList({});
    EXPECT_TRUE(mForm->GetEmptyCueListInfo()->isVisible());
    EXPECT_FALSE(mForm->AreButtonsEnabled());
    EXPECT_FALSE(mForm->GetButton("mRecallButton")->isEnabled());
    EXPECT_TRUE(mForm->GetNameEdit()->text().isEmpty());
    // This button has to work while the others are disabled, as it is the way to fill the empty
    // list. The window records the screen change it asks for.
    Click(mForm->GetButton("mEditCueListButton"));
    EXPECT_EQ(mWindow.mCalls, std::vector<std::string>{"Screen 10"});
}

// Takes a name with a letter outside ASCII through the keyboard, the scene data and back to the
// field.
TEST_F(ScenesForm, ANameIsStoredAndReadBackWithOneCodec)
{
    // The locale codec is set for the whole process and fixed here, so the result does not depend
    // on the machine's own locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    PutScene(6, "Old");
    Make();
    Select(6);
    // The release alone opens the keyboard for the name; no press is needed.
    QTest::mouseRelease(mForm->GetNameEdit(), Qt::LeftButton);
    ASSERT_EQ(mForm->GetKeyboardField(), cScenesForm::FIELD_NAME);
    EXPECT_EQ(mForm->GetKeyboard()->GetText(), QStringLiteral("Old"));
    mForm->GetKeyboard()->SetText(QStringLiteral("Café"));
    // Stands for the user confirming the keyboard, which makes the form take over its text.
    mForm->KeyboardResult(mForm->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    // The text is compared in three places: the field, the stored bytes and the client's data
    // object. The é takes two bytes in UTF-8, so writing with one codec and reading with another
    // would show up as a different text in one of them.
    EXPECT_EQ(mForm->GetNameEdit()->text(), QStringLiteral("Café"));
    EXPECT_EQ(QString::fromUtf8(Stored(6).mHeader.mName), QStringLiteral("Café"));
    EXPECT_EQ(mClient->DedodUriData().GetSceneName(6), QStringLiteral("Café"));
}

// Edits a name and a lock while the data object waits for a reply, and expects the old values both
// at once and after the reply.
TEST_F(ScenesForm, ABusyDataObjectLeavesTheCachedNameAndLockShown)
{
    PutScene(6, "Old");
    Make();
    Select(6);
    // A recall-filter fetch outstanding: the data object refuses the edits.
    mClient->DedodUriData().PostGetRecallFilter(6);
    // The test must not settle between the request and the edits: the reply could then arrive and
    // the data object would accept them.
    ASSERT_NE(mClient->DedodUriData().GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    {
        cTraceCapture refused;
        QTest::mouseRelease(mForm->GetNameEdit(), Qt::LeftButton);
        mForm->GetKeyboard()->SetText(QStringLiteral("New"));
        mForm->KeyboardResult(mForm->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
        EXPECT_EQ(mForm->GetNameEdit()->text(), QStringLiteral("Old"));
        // Called directly instead of through Press, because Press settles and would let the
        // outstanding fetch finish.
        mForm->PerformLock();
        EXPECT_EQ(mForm->GetButton("mLockButton")->GetLabelText(), QStringLiteral("Lock"));
        // One refusal for the name and one for the lock.
        EXPECT_EQ(refused.CountPrinted("Expected state STATE_IDLE, actual state STATE_GETTING_SCENE_RECALL_FILTER"), 2);
    }
    Settle();
    // Checked again after the messages have run, so a refused edit is not merely delayed and sent
    // later.
    EXPECT_STREQ(Stored(6).mHeader.mName, "Old");
    EXPECT_FALSE(Stored(6).mHeader.mLocked);
}

// Compares the complete set of permission overlays with the expected one, so both a missing
// overlay and an additional one fail.
TEST_F(ScenesForm, TheOverlaysGuardEachControlWithItsRight)
{
    Make();
    // Keyed by the covered widget. Overlays that cover nothing are left out, and two overlays on
    // one widget would count as a single entry.
    std::map<const QWidget*, int> rights;
    for (const cPermissionBlockingWidget* overlay : mForm->findChildren<cPermissionBlockingWidget*>())
        if (overlay->GetCoveredWidget())
            rights[overlay->GetCoveredWidget()] = int(overlay->GetPermission());
    // Three groups: Store has a right of its own, Go and Undo Go share one, and everything that
    // edits a scene shares the third. For the cross-fade the overlay covers the labelled parent,
    // so the caption is covered along with the box.
    const std::vector<std::pair<const QWidget*, int>> expected = {{mForm->GetNameEdit(), 33},
                                                                  {mForm->GetDescriptionEdit(), 33},
                                                                  {mForm->GetCrossFadeBox()->parentWidget(), 33},
                                                                  {mForm->GetButton("mRecallSafesButton"), 33},
                                                                  {mForm->GetButton("mDeleteButton"), 33},
                                                                  {mForm->GetButton("mCopyButton"), 33},
                                                                  {mForm->GetButton("mPasteButton"), 33},
                                                                  {mForm->GetButton("mEmbeddedPatchRecallButton"), 33},
                                                                  {mForm->GetButton("mLockButton"), 33},
                                                                  {mForm->GetButton("mStoreButton"), 34},
                                                                  {mForm->GetButton("mRecallButton"), 35},
                                                                  {mForm->GetButton("mUndoRecallButton"), 35}};
    // Reading the map with [] adds a 0 for a widget without an overlay. Such a widget fails here,
    // while the size comparison below catches overlays that are not in the table.
    for (const auto& [widget, right] : expected)
        EXPECT_EQ(rights[widget], right) << widget->objectName().toStdString();
    EXPECT_EQ(rights.size(), expected.size());
}

TEST_F(ScenesForm, ADescriptionIsEditedOnSeveralLines)
{
    PutScene(6, "Old");
    Make();
    Select(6);
    // A touch on the field opens its keyboard.
    QTest::mouseRelease(mForm->GetDescriptionEdit()->viewport(), Qt::LeftButton);
    // A fatal check, because without an opened keyboard the next line would work on a null
    // pointer.
    ASSERT_EQ(mForm->GetKeyboardField(), cScenesForm::FIELD_DESCRIPTION);
    mForm->GetKeyboard()->SetText(QStringLiteral("Line one\nLine two"));
    mForm->KeyboardResult(mForm->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_EQ(mForm->GetDescriptionEdit()->toPlainText(), QStringLiteral("Line one\nLine two"));
    // The line break is stored as a plain newline within the description.
    EXPECT_STREQ(Stored(6).mHeader.mDescription, "Line one\nLine two");
}

// The scenes screen is built ahead of its first opening: the full keyboard
// (some 140 widgets, near half the screen's) is made when the name or the
// description is first touched, and kept for the next.
TEST_F(ScenesForm, TheKeyboardIsMadeAtItsFirstOpeningAndKept)
{
    PutScene(2, "Two");
    Make();
    // Searched from the holder, not from the form, because an open keyboard stands in the holder's
    // layer and a search below the form would miss it.
    EXPECT_TRUE(mHolder->findChildren<cKeyboardForm*>().isEmpty());
    EXPECT_EQ(mForm->GetKeyboard(), nullptr);
    // A result with no keyboard made is ignored.
    mForm->KeyboardResult(nullptr, MESSAGE_RESULT_POSITIVE_ACTION);
    Select(2);
    // Remembers the keyboard of the first pass, so the second can be checked for using the same
    // object.
    cKeyboardForm* made = nullptr;
    // Name first, then description. The description is a scroll area whose mouse events arrive at
    // its viewport, so the release goes there. The cast gives both list entries the same pointer
    // type.
    for (QWidget* field : {static_cast<QWidget*>(mForm->GetNameEdit()), mForm->GetDescriptionEdit()->viewport()})
    {
        QTest::mouseRelease(field, Qt::LeftButton);
        Settle();
        // Open, it stands in the holder's layer.
        const QList<cKeyboardForm*> keyboards = mHolder->findChildren<cKeyboardForm*>();
        ASSERT_EQ(keyboards.size(), 1);
        cKeyboardForm* keyboard = keyboards[0];
        // First pass only: the name field hands its text to the newly made keyboard.
        if (!made)
        {
            made = keyboard;
            EXPECT_EQ(keyboard->GetText(), QStringLiteral("Two"));
        }
        EXPECT_EQ(keyboard, made);
        EXPECT_EQ(mForm->GetKeyboard(), keyboard);
        EXPECT_EQ(keyboard->objectName(), QStringLiteral("ScenesFormKeyboard"));
        EXPECT_TRUE(keyboard->isVisible());
        // The description's keyboard grows down for its lines.
        EXPECT_EQ(keyboard->pos(), QPoint(28, 155));
        // The full rectangle is checked for the name only, as the height differs for the
        // description. Corner points in a QRect are inclusive: 28 to 761 is 734 wide and 155 to
        // 481 is 327 high.
        if (field == mForm->GetNameEdit())
            EXPECT_EQ(keyboard->geometry(), QRect(QPoint(28, 155), QPoint(761, 481)));
        // Closes without taking the text over. The keyboard is hidden and no field is being
        // edited, but the object stays for the next pass.
        mForm->KeyboardResult(keyboard, MESSAGE_RESULT_NO_ACTION);
        Settle();
        EXPECT_FALSE(keyboard->isVisible());
        EXPECT_EQ(mForm->GetKeyboardField(), cScenesForm::FIELD_NONE);
    }
}

// Checks the shortening against the font itself instead of a fixed text, so it holds for whatever
// font the field has.
TEST_F(ScenesForm, ALongNameShortensOneCharacterPerStepDownToFour)
{
    Make();
    QLineEdit* edit = mForm->GetNameEdit();
    // The room left of the edit icon, less a fixed margin of 4 and a scaled one of 4. With the
    // icon at 10 and a scaling of 1 that leaves 10 - 4 - 4 = 2 pixels.
    const int available = int(mForm->GetNameEditIcon()->x() - 4 - 4 * cScreenScaling::GetScalingFactor());
    const QFontMetrics metrics(edit->font());
    const QString name(40, QLatin1Char('W'));
    mForm->SetSceneNameLabelText(name);
    const QString shown = edit->text();
    ASSERT_TRUE(shown.endsWith(QStringLiteral("...")));
    // The shown text is n letters and three dots, n + 3 characters, so its size less 2 is n + 1
    // letters. With 20 letters shown the size is 23 and left(21) builds the next longer candidate.
    // The two checks together pin the longest text that fits.
    EXPECT_LE(metrics.horizontalAdvance(shown), available);
    // One more character would not fit.
    EXPECT_GT(metrics.horizontalAdvance(name.left(shown.size() - 2) + QStringLiteral("...")), available);
    mForm->SetSceneNameLabelText(QStringLiteral("Hi"));
    // A name that fits is shown as it is, without dots, also right after a shortened one.
    EXPECT_EQ(edit->text(), QStringLiteral("Hi"));
    // A field too narrow for anything stops at one letter and "...".
    mForm->GetNameEditIcon()->move(10, 0);
    mForm->SetSceneNameLabelText(name);
    EXPECT_EQ(edit->text(), QStringLiteral("W..."));
}

TEST_F(ScenesForm, LockingOrLosingTheEditRightLetsTheRotaryGoOfTheCrossFade)
{
    PutScene(1, "Intro");
    Make();
    Select(1);
    // Posted through the driver as a controller would, and read back from the box: 5120 is shown
    // as 20.0.
    mForm->GetCrossFadeDriver()->PostContinuousControllerValue(5120);
    Settle();
    EXPECT_TRUE(mForm->GetCrossFadeBox()->GetText().startsWith(QStringLiteral("20.0")))
        << mForm->GetCrossFadeBox()->GetText().toStdString();
    // Pretends the rotary is working the cross-fade box. Locking the scene has to release it, or
    // it could go on changing a locked scene.
    mRotary.mHeld = mForm->GetCrossFadeBox();
    Press("mLockButton");
    EXPECT_EQ(mRotary.mHeld, nullptr);
    // Unlocks again, without a question since the overwrite confirmation is off. The next release
    // can then only come from the lost right.
    Press("mLockButton");
    mRotary.mHeld = mForm->GetCrossFadeBox();
    mPermissions.Withhold(eUserPermissionSceneEdit);
    Settle();
    EXPECT_EQ(mRotary.mHeld, nullptr);
}

TEST_F(ScenesForm, TheCrossFadeBoxLinksBothWaysToTheSurfacesPrefixedDataObject)
{
    // Both the prefixes and the recorder have to be in place before Make, because the form issues
    // its link commands while it is being built.
    mServices.SetPrefixes(QString(), QStringLiteral("desk/"));
    cLinkCommandRecorder links;
    Make();
    std::vector<std::string> crossFade;
    // Other controls link as well, so only the lines naming the cross-fade driver are kept.
    for (const std::string& line : links.Lines())
        if (line.find(cScenesForm::cCrossFadeDriverName) != std::string::npos)
            crossFade.push_back(line);
    // A single link command serves both directions, as its bidirectional flag below shows; a
    // second one would be a duplicate.
    ASSERT_EQ(crossFade.size(), 1U);
    // The target carries the second prefix, the one given as "desk/".
    EXPECT_NE(crossFade[0].find("desk/DedodUri Scene Manager Intermediate Data 0x1002"), std::string::npos)
        << crossFade[0];
    EXPECT_NE(crossFade[0].find("sync 1 remove 0 bidirectional 1"), std::string::npos) << crossFade[0];
}

TEST_F(ScenesForm, TheOptionsFollowThePreferencesBothWays)
{
    Make();
    cFormContextMenu* panel = mForm->GetOptionsPanel();
    ASSERT_NE(panel, nullptr);
    // The options have to be laid out with a real size, even before the panel is opened.
    EXPECT_EQ(panel->GetMenuPanel()->parentWidget()->size().isEmpty(), false);
    cSwitchWidget* goOnTouch = mForm->GetOption(cScenesForm::OPTION_GO_ON_TOUCH);
    EXPECT_EQ(goOnTouch->size(), QSize(55, 30));
    EXPECT_FALSE(goOnTouch->GetIsOn());
    // Moved on the surface: the switch follows.
    mPreferences->SetSceneGoOnTouch(1);
    Settle();
    EXPECT_TRUE(goOnTouch->GetIsOn());
    // Toggled here: the preference follows.
    mForm->GetOption(cScenesForm::OPTION_RECALL_CONFIRMATION)->SetState(1);
    // The signal is emitted by hand after the state is set, as for a toggle by touch, so that the
    // form's own reaction passes the new state on to the preference.
    emit mForm->GetOption(cScenesForm::OPTION_RECALL_CONFIRMATION)->StateChangedSignal(1);
    Settle();
    EXPECT_TRUE(mPreferences->GetPreference(sPreference::SceneRecallConifmration));
}

// The options tab covers the form: it stands there only while the surface's
// setup key is on, as every setup area does, and then a touch on it opens
// the options, gated by "Scene Edit".
TEST_F(ScenesForm, TheOptionsTabStandsWhileTheSetupKeyIsOn_AndATouchOpensTheOptions)
{
    // The setup switch manager comes from these controllers, which are made before the form so
    // that the form's menu can find them.
    cHolderControllers holder(mServices, true);
    cUISetupSwitchManager* setup = holder.Holder()->GetUISetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    Make();
    cFormContextMenu* menu = mForm->GetOptionsPanel();
    QWidget* tab = menu->GetSetupColouredWidget();
    ASSERT_NE(tab, nullptr);
    // The middle of the name field in the form's coordinates. childAt at this point returns
    // whatever receives a touch there, and it passes over hidden widgets, so it tells whether the
    // tab lies on top.
    const QPoint name = mForm->GetNameEdit()->mapTo(mForm, mForm->GetNameEdit()->rect().center());
    EXPECT_FALSE(tab->isVisible()) << "setup key off";
    EXPECT_NE(mForm->childAt(name), tab) << "the form's own controls take the touches";

    setup->SwitchState(true);
    Settle();
    ASSERT_TRUE(tab->isVisible()) << "setup key on";
    EXPECT_EQ(mForm->childAt(name), tab);
    Click(tab);
    EXPECT_TRUE(menu->IsOpen());
    // The open menu also claims the setup mode, which has to be given back when it closes.
    EXPECT_EQ(setup->GetSetupMode(), cUISetupSwitchManager::FORM_CONTEXT_MENU_SETUP_MODE);
    EXPECT_TRUE(mForm->GetOption(cScenesForm::OPTION_GO_ON_TOUCH)->isVisible());
    // Opening turns the key off, and the tab goes with it.
    EXPECT_FALSE(tab->isVisible());
    // Closes the menu from outside instead of through one of its own controls.
    menu->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(setup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_MODE);

    // Without "Scene Edit" the tab says so and a touch opens nothing.
    mPermissions.Withhold(eUserPermissionSceneEdit);
    setup->SwitchState(true);
    Settle();
    // The tab still stands with the key on; losing the right changes its text and its reaction to
    // a touch, not its presence.
    ASSERT_TRUE(tab->isVisible());
    EXPECT_FALSE(menu->GetNoPermissionText()->isHidden());
    Click(tab);
    EXPECT_FALSE(menu->IsOpen());
    setup->SwitchState(false);
    Settle();
    EXPECT_FALSE(tab->isVisible()) << "setup key off again";
    // The controllers are local to this test while the form lives on in the fixture, so the
    // widgets are destroyed here, before the controllers they work with go out of scope.
    mHolder.reset();
}

TEST_F(ScenesForm, TheRecallFilterViewClosesWithItsChangesOnAnIndexReportAndWithoutOnAConfigurationChange)
{
    PutScene(3, "Chorus");
    Make(true);
    // The filter form (its safes matrix page loaded when it is made) is made
    // at the first press of Recall Filter, placed where the form stood when
    // it was made, 2 wider and 10 taller, and kept.
    EXPECT_EQ(mFilter, nullptr);
    EXPECT_EQ(mForm->GetRecallFilterForm(), nullptr);
    Select(3);
    // The first request runs the factory, so mFilter is set from here on.
    mForm->RecallSafesPressed();
    ASSERT_NE(mFilter, nullptr);
    cRecallFilterStandIn* const made = mFilter;
    EXPECT_EQ(mForm->GetRecallFilterForm(), made);
    EXPECT_EQ(made->parentWidget(), mForm);
    EXPECT_EQ(made->geometry(), QRect(0, 0, 788 + 2, 550 + 10));
    // Row 3 is handed over as 4: the filter view counts scenes from 1.
    ASSERT_EQ(mFilter->mScenes, std::vector<UWORD>{4});
    // Reports the requested filter data as received. The view is expected to have replaced the
    // list panel and the help key after this, not after the press alone.
    mForm->DedodUriSceneRecallFilterReceived();
    EXPECT_TRUE(mForm->IsRecallFilterShown());
    EXPECT_FALSE(mForm->GetListPanel()->isVisible());
    EXPECT_EQ(mForm->mHelpSubKey, QStringLiteral("RecallFilter"));
    // The current scene moves on: the filter goes to scene 3 all the same.
    SendIndexes(7, 7, 7, 7);
    EXPECT_FALSE(mForm->IsRecallFilterShown());
    // One read: this close fetched the edited filter.
    EXPECT_EQ(mFilter->mReads, 1);
    EXPECT_TRUE(mForm->GetListPanel()->isVisible());
    EXPECT_TRUE(Stored(3).mRecallFilter.mInputs[0].mMute);

    mForm->RecallSafesPressed();
    mForm->DedodUriSceneRecallFilterReceived();
    // Closes the view without reading the filter, so the count stays at 1 and the edits are
    // dropped.
    mForm->InputOrMixerConfigurationChanged();
    EXPECT_FALSE(mForm->IsRecallFilterShown());
    EXPECT_EQ(mFilter->mReads, 1);

    mForm->RecallSafesPressed();
    mForm->DedodUriSceneRecallFilterReceived();
    // Losing the edit right closes the view at once, without a Settle, and still takes the changes
    // over: the second read.
    mPermissions.Withhold(eUserPermissionSceneEdit);
    EXPECT_FALSE(mForm->IsRecallFilterShown());
    EXPECT_EQ(mFilter->mReads, 2);
    EXPECT_EQ(mFilter, made);
    // Three openings, one view: later presses reuse the first object.
    EXPECT_EQ(mForm->findChildren<cRecallFilterStandIn*>().size(), 1);
}

// Saves a picture of the page for the gallery and checks single pixels of the name field.
TEST_F(ScenesForm, PaintsTheEditBorderAndFillAndTheRedFourthListStyle)
{
    PutScene(0, "Opening");
    Make();
    Select(0);
    const QImage picture = mHolder->grab().toImage();
    ASSERT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ScenesForm_s1")));
    QLineEdit* edit = mForm->GetNameEdit();
    const QImage field = edit->grab().toImage();
    const QColor blue(185, 223, 249);
    // darker(300) divides the brightness by three: (185, 223, 249) becomes about (62, 74, 83).
    const QColor fill = blue.darker(300);
    // The middle of the top row lies on the border, clear of the rounded corners. The second
    // point, a quarter across and 4 pixels above the lower edge, lies in the fill.
    EXPECT_EQ(field.pixelColor(field.width() / 2, 0).rgb(), blue.rgb());
    EXPECT_EQ(field.pixelColor(field.width() / 4, field.height() - 4).rgb(), fill.rgb());
    EXPECT_TRUE(edit->styleSheet().contains(QStringLiteral("border-radius: 6px;")));
}

// The page's widgets by name as designed: the panels' styles and titles,
// each button's look, label and size, and the texts around them.
TEST_F(ScenesForm, ItsWidgetsAreStyledLabelledAndSizedAsDesigned)
{
    Make();
    // Squishable widgets drop the member prefix of their names.
    const auto find = [this](auto* kind, const char* name) {
        using tWidget = std::remove_pointer_t<decltype(kind)>;
        // The first argument is a null pointer passed for its type alone. The full name is tried
        // first, then the name from its second character on, so "mRecallButton" is also found as
        // "RecallButton".
        tWidget* widget = mForm->findChild<tWidget*>(QLatin1String(name));
        return widget ? widget : mForm->findChild<tWidget*>(QLatin1String(name + 1));
    };
    struct sPanel
    {
        const char* mName;
        const char* mStyle;
        const char* mTitle; // null: untitled
        // 0 makes no demand on the width.
        int mMinimumWidth;
    };
    for (const sPanel& designed : {
             sPanel{"mBasePlatePanel", "TRANSPARENT", nullptr, 0},
             sPanel{"mListPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr, 340},
             sPanel{"mControlsPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr, 0},
             sPanel{"mRecallControlsPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Recall", 390},
             sPanel{"mModifyControlPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Modify", 0},
         })
    {
        // A panel drops its member prefix; a titled one is named by its title.
        const cStyledPanel* panel = mForm->findChild<cStyledPanel*>(
            designed.mTitle ? QLatin1String(designed.mTitle) : QLatin1String(designed.mName + 1));
        ASSERT_NE(panel, nullptr) << designed.mName;
        EXPECT_EQ(panel->GetBaseStyle(), QLatin1String(designed.mStyle)) << designed.mName;
        if (designed.mTitle)
            EXPECT_EQ(panel->GetTitleText(), QLatin1String(designed.mTitle)) << designed.mName;
        EXPECT_GE(panel->width(), designed.mMinimumWidth) << designed.mName;
    }
    const auto* recallPanel = mForm->findChild<cStyledPanel*>(QStringLiteral("Recall"));
    ASSERT_NE(recallPanel, nullptr);
    EXPECT_GE(recallPanel->height(), 70);

    struct sButton
    {
        const char* mName;
        const char* mStyle;
        const char* mLabel;
        int mWidth, mHeight;
        int mFit; // the width: 0 exactly, 1 at least, -1 at most
    };
    for (const sButton& designed : {
             sButton{"mCurrentPlaylistButton", "LATCHING_GREY_GREEN", "Current Cue List", 0, 0, 1},
             sButton{"mAllScenesButton", "LATCHING_GREY_GREEN", "All Scenes", 0, 0, 1},
             sButton{"mRecallButton", "MOMENTARY_GREEN_ICON_RECALL_BUTTON", "Go", 150, 30, -1},
             sButton{"mUndoRecallButton", "MOMENTARY_GREEN", "Undo Go", 150, 30, -1},
             sButton{"mCopyButton", "MOMENTARY_DEFAULT", "Copy", 100, 30, 0},
             sButton{"mPasteButton", "MOMENTARY_DEFAULT", "Paste", 100, 30, 0},
             sButton{"mDeleteButton", "MOMENTARY_RED_ICON_DELETE_BUTTON", "Delete", 150, 30, 0},
             sButton{"mRecallSafesButton", "MOMENTARY_BLUE_ICON_FILTER_BUTTON", "Recall Filter", 150, 30, 0},
             sButton{"mStoreButton", "MOMENTARY_YELLOW_ICON_STORE_BUTTON", "Store", 150, 30, 0},
             sButton{"mLockButton", "MOMENTARY_DEFAULT_ICON_LOCK_BUTTON", "Lock", 150, 30, 0},
             sButton{"mEmbeddedPatchRecallButton", "MOMENTARY_GREEN_ICON_EMBEDDED_RECALL_BUTTON", "Embedded Recall",
                     200, 30, 1},
         })
    {
        SCOPED_TRACE(designed.mName);
        const cSwitchWidget* button = find(static_cast<cSwitchWidget*>(nullptr), designed.mName);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(HasSwitchLook(button, QLatin1String(designed.mStyle)));
        EXPECT_EQ(button->GetLabelText(), QLatin1String(designed.mLabel));
        // Go with 150 and -1 may be narrower but not wider, Copy with 100 and 0 must match, and
        // Embedded Recall with 200 and 1 may grow. The two list buttons have 0 and 1, so any width
        // passes.
        if (designed.mFit > 0)
            EXPECT_GE(button->width(), designed.mWidth);
        else if (designed.mFit < 0)
            EXPECT_LE(button->width(), designed.mWidth);
        else
            EXPECT_EQ(button->width(), designed.mWidth);
        // A height of 0 leaves the height unchecked.
        if (designed.mHeight)
            EXPECT_EQ(button->height(), designed.mHeight);
    }

    const cLabeledComponent* empty = mForm->GetEmptyCueListInfo();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisible());
    // Direct children only, so that a text nested inside an inner widget is not taken for the
    // caption.
    const auto* emptyLabel = empty->findChild<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(emptyLabel, nullptr);
    EXPECT_EQ(emptyLabel->GetText(), QStringLiteral("Current Cue List Is Empty"));
    const auto* edit = empty->findChild<cSwitchWidget*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetLabelText(), QStringLiteral("Edit..."));
    EXPECT_EQ(edit->size(), QSize(150, 30));
    EXPECT_TRUE(HasSwitchLook(edit, QStringLiteral("MOMENTARY_BLUE")));

    for (const auto& text : {std::pair<const char*, const char*>{"mNameLabel", "Name"},
                             {"mDescriptionLabel", "Description"},
                             {"mRecallActiveLabel", "Recall Active"}})
    {
        const cTextDisplay* display = find(static_cast<cTextDisplay*>(nullptr), text.first);
        ASSERT_NE(display, nullptr) << text.first;
        EXPECT_EQ(display->GetText(), QLatin1String(text.second)) << text.first;
    }
    // The box sits in a labelled component, and its parent leads to the caption.
    const auto* crossFade = qobject_cast<const cLabeledComponent*>(mForm->GetCrossFadeBox()->parentWidget());
    ASSERT_NE(crossFade, nullptr);
    const auto* crossFadeLabel = crossFade->findChild<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(crossFadeLabel, nullptr);
    EXPECT_EQ(crossFadeLabel->GetText(), QStringLiteral("Crossfade Time"));
    EXPECT_EQ(mForm->GetCrossFadeBox()->size(), QSize(100, 40));
    const QLineEdit* nameEdit = mForm->GetNameEdit();
    ASSERT_NE(nameEdit, nullptr);
    EXPECT_GE(nameEdit->width(), 230);
    EXPECT_GE(nameEdit->height(), 30);
    // The field is not typed into directly; its text comes from the on-screen keyboard.
    EXPECT_TRUE(nameEdit->isReadOnly());
    const QWidget* copyPaste = find(static_cast<QWidget*>(nullptr), "mCopyPasteFrame");
    ASSERT_NE(copyPaste, nullptr);
    EXPECT_GE(copyPaste->width(), 296);
    EXPECT_GE(copyPaste->height(), 41);
}

// The options panel's eight switches, row by row: the label, the place of
// the labelled switch, and the preference parameter it shows when built,
// follows and sets.
TEST_F(ScenesForm, EachOptionShowsAndSetsItsOwnPreference)
{
    Make();
    // One switch: its option, its caption, the parameter number of its preference and the unscaled
    // position of its labelled component.
    struct sRow
    {
        cScenesForm::eOption mOption;
        const char* mLabel;
        UWORD mParameter;
        int mX;
        int mY;
    };
    const sRow rows[] = {
        {cScenesForm::OPTION_OVERWRITE_CONFIRMATION, "Scene Overwrite\nConfirmation", 4103, 20, 55},
        {cScenesForm::OPTION_RECALL_CONFIRMATION, "Scene Recall\nConfirmation", 4104, 180, 55},
        {cScenesForm::OPTION_DISPLAY_LAST_RECALLED, "Display\nLast Recalled", 4105, 180, 147},
        {cScenesForm::OPTION_AUTO_STORE, "Auto Store", 4106, 20, 165},
        {cScenesForm::OPTION_AUTO_INCREMENT, "Auto Increment", 4107, 180, 255},
        {cScenesForm::OPTION_TRACK_EMBEDDED, "Track Embedded", 4108, 20, 255},
        {cScenesForm::OPTION_GO_ON_TOUCH, "Go On Touch", 4109, 180, 363},
        {cScenesForm::OPTION_DISABLE_SURFACE_CONTROLS, "Disable Surface\nControls", 4110, 20, 345},
    };
    // Built over preferences that tell the rows apart: row i shows bit b of
    // i + 1 in the form built after pattern b.
    for (int bit = 0; bit < 4; ++bit)
    {
        for (size_t i = 0; i < std::size(rows); ++i)
        {
            // Counting from 1 gives each row its own bit pattern and no row all zeros. Auto
            // Increment is row 4, so 5 = 0101 in binary: on in patterns 0 and 2, off in 1 and 3.
            // The last row is 8 = 1000, which is why four patterns are needed. A switch tied to
            // another row's preference differs in at least one of them.
            const UBYTE value = UBYTE(((i + 1) >> bit) & 1);
            Post(mPreferences->GetHandle(), rows[i].mParameter, &value, 1);
        }
        // The values have to be in the preferences before the form is built, since its initial
        // state is what is tested.
        Settle();
        // The form before goes first: the screen holds one scene manager, its objects' names its own.
        mHolder.reset();
        // The form went with the holder, so the old pointer must not be used again.
        mForm = nullptr;
        Settle();
        sScenesScreenParts parts;
        parts.mPreferences = mPreferences.get();
        // Created directly and not through Make, which would start by building the world again
        // around the values just posted.
        mForm = new cScenesForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(), parts);
        Show(mForm);
        for (size_t i = 0; i < std::size(rows); ++i)
            EXPECT_EQ(mForm->GetOption(rows[i].mOption)->GetIsOn(), (((i + 1) >> bit) & 1) == 1)
                << rows[i].mLabel << " built after pattern " << bit;
    }

    // Subscribed to each parameter on its own, this object hears what a surface would hear when a
    // preference changes.
    cProbeObject surface("Preferences watcher", 21);
    for (const sRow& row : rows)
        Subscribe(*mPreferences, surface, row.mParameter, row.mParameter);
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mLabel);
        cSwitchWidget* option = mForm->GetOption(row.mOption);
        ASSERT_NE(option, nullptr);
        auto* labelled = qobject_cast<cLabeledComponent*>(option->parentWidget());
        ASSERT_NE(labelled, nullptr);
        EXPECT_EQ(labelled->geometry(), cZEMScreenScaling::GetScaledGeometry(row.mX, row.mY, 140, 80));
        auto* caption = labelled->findChild<cTextDisplay*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetText(), QString::fromLatin1(row.mLabel));

        // Changed on the surface: this switch follows, and only this one.
        const auto preference = PreferencesManagerProtocol::ePreference(row.mParameter - PARAMETER_BASE);
        // The last pattern is still in force, so only Disable Surface Controls starts switched on;
        // the other rows go from off to on and back.
        const bool was = mPreferences->GetPreference(preference);
        // The state of all switches before the change, against which the unaffected ones are
        // compared.
        std::vector<bool> others;
        for (const sRow& other : rows)
            others.push_back(mForm->GetOption(other.mOption)->GetIsOn());
        const UBYTE flipped = was ? 0 : 1;
        Post(mPreferences->GetHandle(), row.mParameter, &flipped, 1);
        Settle();
        for (size_t i = 0; i < std::size(rows); ++i)
            EXPECT_EQ(mForm->GetOption(rows[i].mOption)->GetIsOn(), rows[i].mOption == row.mOption ? !was : others[i])
                << rows[i].mLabel;

        // Toggled here: the surface hears this parameter.
        surface.ClearReceived();
        // Sets the switch back to where it began. The preference ends each pass as it was found,
        // so one row's test does not disturb the next.
        option->SetState(was ? 1 : 0);
        emit option->StateChangedSignal(was ? 1 : 0);
        Settle();
        EXPECT_EQ(mPreferences->GetPreference(preference), was);
        const auto heard = surface.ReceivedWith(row.mParameter);
        // One message for this parameter, and one in all: the toggle neither repeats itself nor
        // touches another preference.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].GetDataBufferUBYTE(0), was ? 1 : 0);
        EXPECT_EQ(surface.Received().size(), 1u);
    }
}
