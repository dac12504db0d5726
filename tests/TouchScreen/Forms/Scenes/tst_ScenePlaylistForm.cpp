// The cue-list editor over the real scene client: drops (half rows, below
// the last, a full list, bad payloads), moves and deletions with the
// selection, Save, Clear, the title, the update popup and the picture.

#include "cScenesScreenWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cRecordingTranslator.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Scenes/cCueListFilesPopup.h"
#include "TouchScreen/Forms/Scenes/cCueListWidgetManager.h"
#include "TouchScreen/Forms/Scenes/cScenePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/cUpdatePlaylistForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

namespace ScenePlaylistFormTest
{
using namespace ScenesScreenWorld;

// Builds a name as the payloads here carry it, the characters followed by one zero byte. strlen
// leaves the terminator out, so it is added by hand: "Beta" gives five bytes, and "" still gives
// one, the lone zero.
tBytes Name(const char* name)
{
    tBytes bytes(name, name + std::strlen(name));
    bytes.push_back(0);
    return bytes;
}
} // namespace ScenePlaylistFormTest

using namespace ScenePlaylistFormTest;

// Fixture for the cue-list editor. SetUp does not make the form: a test calls Make (or the Alpha
// and Beta variant, which calls it) before it uses a helper that reads mForm. Edits go in through
// the form's buttons and handlers, and results are read back twice, as the rows shown (Rows) and
// as the messages the controller received (Sent, SentCount).
class ScenePlaylistForm : public cScenesScreenWorld
{
protected:
    void Make()
    {
        Build();
        mForm = new cScenePlaylistForm(mServices, mClient.get(), mParent.get());
        Show(mForm);
        // Whatever reached the controller while the form was built and shown is dropped, so that
        // Sent and SentCount see just what the test itself causes.
        mController->ClearReceived();
    }
    // The rows shown, as scene numbers.
    std::vector<int> Rows() const
    {
        std::vector<int> rows;
        // The static_cast is unchecked, so this holds as long as the cue list's items derive from
        // cSceneListWidgetPainter. The numbers are zero-based: scene 5 is the row that reads "6)".
        for (cAbstractListItem* item : mForm->GetCueList()->GetItems())
            rows.push_back(static_cast<cSceneListWidgetPainter*>(item)->GetSceneIndex());
        return rows;
    }
    // The last cue list sent, up to its first empty entry, and its size.
    std::vector<int> Sent(int* entries = nullptr) const
    {
        // Stays empty both when no cue list was received and when the last one had no scenes. Pass
        // entries to tell the two apart, since it is written only when a message is found.
        std::vector<int> cues;
        for (const cKVNetMessage& message : mController->Received())
            if (message.mMethod == ScenesScreenWorld::SMI::sNumbers::SET_CUE_LIST_COMMAND)
            {
                // Each later message starts afresh, so the result is the last list and not all of
                // them joined.
                cues.clear();
                if (entries)
                    *entries = int(message.mLength) / 2;
                // Entries are two bytes each. Testing k + 1 keeps the second byte inside the
                // message even if the length were odd.
                for (int k = 0; k + 1 < int(message.mLength); k += 2)
                {
                    // The high byte comes first: 0x01 0xF4 reads as 500. 0xFFFF marks an entry
                    // with no scene and ends the list.
                    const int entry = (message.Data()[k] << 8) | message.Data()[k + 1];
                    if (entry == 0xFFFF)
                        break;
                    cues.push_back(entry);
                }
            }
        return cues;
    }
    // Counts the cue lists received since the last ClearReceived. Equal counts before and after an
    // action show that it sent none, which Sent cannot show because it would return the older list
    // again.
    int SentCount() const
    {
        int count = 0;
        for (const cKVNetMessage& message : mController->Received())
            count += message.mMethod == ScenesScreenWorld::SMI::sNumbers::SET_CUE_LIST_COMMAND ? 1 : 0;
        return count;
    }
    // A drop of payload at height y of the cue list.
    void Drop(const QByteArray& payload, double y)
    {
        // QDropEvent keeps only a pointer to the mime data, so the data is declared first and
        // outlives the event.
        QMimeData mime;
        mime.setData(QStringLiteral("text/plain"), payload);
        QDropEvent event(QPointF(40, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The form's drop handler is called directly, without a drag through the window system;
        // the event's position and payload are all that vary between calls.
        mForm->ItemDropped(mForm->GetCueList(), &event);
        Settle();
    }
    // Encodes the scene as two bytes, high byte first: scene 7 becomes 0x00 0x07 and 500 becomes
    // 0x01 0xF4. Values that are no scene can be encoded too, which the bad-payload test uses.
    void DropScene(int scene, double y)
    {
        QByteArray payload;
        payload.append(char(scene >> 8));
        payload.append(char(scene & 0xFF));
        Drop(payload, y);
    }
    // Drop heights are derived from the list's own row height, so the tests hold for other row
    // sizes.
    int RowHeight() const { return mForm->GetCueList()->GetItemHeight(); }
    // The top edge of row k (as the list box counts, 2 pixels in).
    double Top(int row) const { return 2 + row * RowHeight(); }
    void Press(const char* name)
    {
        Click(mForm->GetButton(name));
        Settle();
    }
    // Answers a popup by clicking its child named after the label, such as "Yes Button". A failed
    // ASSERT here leaves only this helper; the calling test is marked failed but runs on.
    void Answer(cPopupMessage* popup, const char* button)
    {
        ASSERT_TRUE(popup && popup->IsDisplaying());
        Click(popup->findChild<cSwitchWidget*>(QString::fromLatin1(button) + QStringLiteral(" Button")));
        Settle();
    }
    // Two stored cue lists, "Alpha" and "Beta", the second loaded.
    void MakeWithAlphaAndBetaStoredAndBetaLoaded()
    {
        Make();
        using P = ScenesScreenWorld::SMI::sNumbers;
        // The names are reported in this order, and the tests rely on it: Alpha becomes row 0 and
        // Beta row 1. Both are known before Beta is reported as loaded.
        for (const char* name : {"Alpha", "Beta"})
            ToClient(ScenesScreenWorld::SMI::Method(P::CUE_FILE_NAME_ADDED_PARAMETER), Name(name));
        ToClient(ScenesScreenWorld::SMI::Method(P::LOADED_CUE_LIST_NAME_PARAMETER), Name("Beta"));
    }
    // Asks for the deletion through the form's handler instead of clicking the row's delete
    // control. The row must exist, and the cast needs rows of the kind that has that control.
    void DeleteRow(int row)
    {
        auto* item = static_cast<cSceneListWidgetPainterWithDelete*>(mForm->GetCueList()->GetItems().at(row));
        // The handler may leave work queued, so Settle runs before a test looks at the rows.
        mForm->CueListItemDeleteRequest(item);
        Settle();
    }
    // Null until Make has run, and null again once the take-down test has deleted the form.
    cScenePlaylistForm* mForm = nullptr;
};

TEST_F(ScenePlaylistForm, ADropInsertsByHalfRowsAndSendsTheWholeList)
{
    Make();
    EXPECT_TRUE(mForm->GetDropHint()->isVisible());
    EXPECT_EQ(mForm->GetDropHint()->geometry(), QRect(65, 160, 180, 181));
    // The list is empty, so there is no row at this height and the scene simply becomes row 0.
    DropScene(7, 30);
    int entries = 0;
    EXPECT_EQ(Sent(&entries), std::vector<int>{7});
    // The message has a fixed length: 500 entries go out although one scene is in the list, the
    // first unused entry being 0xFFFF.
    EXPECT_EQ(entries, 500);
    EXPECT_FALSE(mForm->GetDropHint()->isVisible());
    EXPECT_EQ(mForm->GetCurrentSelectedIndex(), 0);
    // Below the last row: appended.
    DropScene(8, Top(5));
    // With one row in the list, Top(5) lies well past its end.
    EXPECT_EQ(Rows(), (std::vector<int>{7, 8}));
    // The upper half of row 1 inserts before it, the lower half after it.
    DropScene(9, Top(1) + 1);
    // Row 1 was scene 8, so 9 goes in at index 1 and pushes 8 to index 2.
    EXPECT_EQ(Rows(), (std::vector<int>{7, 9, 8}));
    // Row 1 is now scene 9. Top(1) + RowHeight() - 2 is two pixels above the top of row 2, still
    // in row 1's lower half, so 10 goes in at index 2.
    DropScene(10, Top(1) + RowHeight() - 2);
    EXPECT_EQ(Rows(), (std::vector<int>{7, 9, 10, 8}));
    EXPECT_EQ(Sent(), (std::vector<int>{7, 9, 10, 8}));
}

TEST_F(ScenePlaylistForm, BadPayloadsAreIgnoredAndAFullListRefusesADrop)
{
    Make();
    const int before = SentCount();
    {
        // The block ends this capture before the second one below begins, so each sees only its
        // own traces.
        cTraceCapture refused;
        // One byte is too short for a scene number. The next two drops have the right size but
        // carry values that are refused, the last of them being the marker of an empty entry.
        Drop(QByteArray(1, char(3)), 10);
        DropScene(500, 10);
        DropScene(0xFFFF, 10);
        EXPECT_TRUE(refused.Contains("Drop of 1 bytes ignored: a scene takes two"));
        EXPECT_TRUE(refused.Contains("Drop of scene 500 ignored: not a scene number"));
        EXPECT_TRUE(refused.Contains("Drop of scene 65535 ignored: not a scene number"));
    }
    EXPECT_EQ(SentCount(), before);
    EXPECT_TRUE(Rows().empty());

    std::vector<UWORD> full;
    // Scenes 0 to 99 five times over: a cue list may hold a scene more than once, and the
    // repeating pattern lets the loop below check each position.
    for (int k = 0; k < 500; ++k)
        full.push_back(UWORD(k % 100));
    SendCueList(full);
    ASSERT_EQ(Rows().size(), 500U);
    cTraceCapture traces;
    // Aimed at the upper half of row 3. If the drop were accepted, 42 would stand at index 3,
    // where the pattern expects 3.
    DropScene(42, Top(3) + 1);
    EXPECT_TRUE(traces.Contains("Playlist is full, can't add anymore"));
    const std::vector<int> sent = Sent();
    // The size is asserted before the loop, which indexes up to 499.
    ASSERT_EQ(sent.size(), 500U);
    for (int k = 0; k < 500; ++k)
        ASSERT_EQ(sent[size_t(k)], k % 100) << k;
    EXPECT_EQ(Rows().size(), 500U);
}

TEST_F(ScenePlaylistForm, TheRowsMoveAndDeleteKeepingTheSelectedScene)
{
    Make();
    SendCueList({1, 2, 3, 4, 5});
    cSwitchWidget* up = mForm->GetButton("mDecrementIndexButton");
    cSwitchWidget* down = mForm->GetButton("mIncrementIndexButton");
    // Nothing is selected yet, so there is no row to move in either direction.
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    mForm->GetCueList()->SetSelectedIndex(0);
    // Row 0 has nothing above it, so only moving down is offered.
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    // Row 3 is scene 4. Moving it up swaps it with scene 3, and the selection goes along from
    // index 3 to 2.
    mForm->GetCueList()->SetSelectedIndex(3);
    Press("mDecrementIndexButton");
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 4, 3, 5}));
    EXPECT_EQ(mForm->GetCueList()->GetSelectedIndex(), 2);
    EXPECT_EQ(Sent(), (std::vector<int>{1, 2, 4, 3, 5}));
    // Deleting a row above keeps scene 4 selected, one row higher.
    DeleteRow(0);
    EXPECT_EQ(Rows(), (std::vector<int>{2, 4, 3, 5}));
    EXPECT_EQ(mForm->GetCueList()->GetSelectedIndex(), 1);
    EXPECT_EQ(Sent(), (std::vector<int>{2, 4, 3, 5}));
    // Row 1 is the selected scene 4 itself. With it gone the selection is cleared and does not
    // pass to a neighbour.
    DeleteRow(1);
    EXPECT_EQ(mForm->GetCurrentSelectedIndex(), -1);
    EXPECT_FALSE(up->isEnabled());
    // A report of the list while row 2 is selected selects it again.
    mForm->GetCueList()->SetSelectedIndex(2);
    SendCueList({9, 8, 7, 6});
    // Here the index is kept and not the scene: row 2 was scene 5 and is scene 7 in the new list.
    EXPECT_EQ(mForm->GetCueList()->GetSelectedIndex(), 2);
    // Without the edit right nothing is deleted or dropped.
    mPermissions.Withhold(eUserPermissionSceneEdit);
    // Counted after the right is withheld, so that equality below covers exactly the refused
    // deletion and the refused drop.
    const int before = SentCount();
    DeleteRow(0);
    DropScene(1, 10);
    EXPECT_EQ(SentCount(), before);
    EXPECT_TRUE(mForm->GetPermissionPopup()->IsDisplaying());
}

TEST_F(ScenePlaylistForm, SaveAsksForANameAndAnExistingNameFirst)
{
    Make();
    // The list is still empty, so Save stops at a popup and does not get as far as asking for a
    // name.
    Press("mSavePlaylistButton");
    EXPECT_TRUE(mForm->GetCueListEmptyPopup()->IsDisplaying());
    Answer(mForm->GetCueListEmptyPopup(), "OK");
    // The name must be known as stored before it is typed below, or there would be nothing to
    // overwrite and no question.
    ToClient(ScenesScreenWorld::SMI::Method(ScenesScreenWorld::SMI::sNumbers::CUE_FILE_NAME_ADDED_PARAMETER),
             Name("Show1"));
    SendCueList({4});
    Press("mSavePlaylistButton");
    cKeyboardForm* keyboard = mForm->GetKeyboard();
    ASSERT_TRUE(keyboard->isVisible());
    keyboard->SetText(QString());
    // Stands for the keyboard's confirming answer; the form reads the text from the keyboard it is
    // given.
    mForm->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mForm->GetEmptyNamePopup()->IsDisplaying());
    Answer(mForm->GetEmptyNamePopup(), "OK");

    Press("mSavePlaylistButton");
    keyboard->SetText(QStringLiteral("Show1"));
    mForm->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    ASSERT_NE(mForm->GetOverwritePopup(), nullptr);
    EXPECT_TRUE(Lines(mForm->GetOverwritePopup()).contains(QStringLiteral("Overwrite cue list 'Show1'.")));
    // Cleared just before the answer, so the one save command counted below can only come from
    // "Yes".
    mController->ClearReceived();
    Answer(mForm->GetOverwritePopup(), "Yes");
    // An ASSERT, because the next statement reads element 0. The data can be compared as a C
    // string since the name is sent with its terminating zero.
    ASSERT_EQ(mController->ReceivedWith(ScenesScreenWorld::SMI::sNumbers::SAVE_CUE_FILE_COMMAND).size(), 1U);
    EXPECT_STREQ(reinterpret_cast<const char*>(
                     mController->ReceivedWith(ScenesScreenWorld::SMI::sNumbers::SAVE_CUE_FILE_COMMAND)[0].Data()),
                 "Show1");
}

TEST_F(ScenePlaylistForm, ClearSendsAnEmptyListAndTheTitleFollowsNameAndDirtyFlag)
{
    Make();
    SendCueList({1, 2});
    Press("mClearCurrentPlaylistButton");
    Answer(mForm->GetClearListPopup(), "No");
    EXPECT_EQ(Rows().size(), 2U);
    Press("mClearCurrentPlaylistButton");
    Answer(mForm->GetClearListPopup(), "Yes");
    // Starting at 0 makes the check conclusive: Sent is also empty when nothing was sent, but then
    // entries would stay 0 instead of 500.
    int entries = 0;
    EXPECT_TRUE(Sent(&entries).empty());
    EXPECT_EQ(entries, 500);
    EXPECT_TRUE(mForm->GetDropHint()->isVisible());

    using P = ScenesScreenWorld::SMI::sNumbers;
    ToClient(ScenesScreenWorld::SMI::Method(P::LOADED_CUE_LIST_NAME_PARAMETER), Name("Show1"));
    ToClient(ScenesScreenWorld::SMI::Method(P::CUE_LIST_DIRTY_PARAMETER), {1});
    EXPECT_EQ(mForm->GetTitle()->GetText(), QStringLiteral("Current Cue List: Show1*"));
    ToClient(ScenesScreenWorld::SMI::Method(P::CUE_LIST_DIRTY_PARAMETER), {0});
    EXPECT_EQ(mForm->GetTitle()->GetText(), QStringLiteral("Current Cue List: Show1"));
    // An empty name takes the list back to having no name. The title then shows no star even with
    // the dirty flag set.
    ToClient(ScenesScreenWorld::SMI::Method(P::LOADED_CUE_LIST_NAME_PARAMETER), Name(""));
    ToClient(ScenesScreenWorld::SMI::Method(P::CUE_LIST_DIRTY_PARAMETER), {1});
    EXPECT_EQ(mForm->GetTitle()->GetText(), QStringLiteral("Current Cue List: "));
}

TEST_F(ScenePlaylistForm, TheUpdatePopupPreselectsTheLoadedListAndSavesOverIt)
{
    MakeWithAlphaAndBetaStoredAndBetaLoaded();
    using P = ScenesScreenWorld::SMI::sNumbers;
    cUpdatePlaylistForm* update = mForm->GetUpdateForm();
    Press("mUpdatePlaylistButton");
    ASSERT_TRUE(update->isVisible());
    // Beta is the loaded list and the second name stored, hence row 1. A selection is also what
    // enables the action button.
    EXPECT_EQ(update->GetList()->GetSelectedIndex(), 1);
    EXPECT_TRUE(update->GetActionButton()->isEnabled());
    Click(update->GetActionButton());
    Settle();
    ASSERT_NE(update->GetConfirmUpdatePopup(), nullptr);
    EXPECT_TRUE(Lines(update->GetConfirmUpdatePopup()).contains(QStringLiteral("Update cue list 'Beta'.")));
    // "No" closes only the question. The update popup stays open with its selection, so the action
    // button can ask again.
    Answer(update->GetConfirmUpdatePopup(), "No");
    EXPECT_TRUE(update->isVisible());
    Click(update->GetActionButton());
    Settle();
    // Drops what arrived before the answer, so the count of one is the save made by "Yes".
    mController->ClearReceived();
    Answer(update->GetConfirmUpdatePopup(), "Yes");
    EXPECT_EQ(mController->ReceivedWith(P::SAVE_CUE_FILE_COMMAND).size(), 1U);
    EXPECT_FALSE(update->isVisible());
    // An unsaved list selects nothing.
    ToClient(ScenesScreenWorld::SMI::Method(P::LOADED_CUE_LIST_NAME_PARAMETER), Name("Other"));
    // "Other" is not among the stored names, so no row matches it. Display is called again because
    // the preselection is made when the popup opens.
    update->Display();
    EXPECT_EQ(update->GetList()->GetSelectedIndex(), -1);
    EXPECT_FALSE(update->GetActionButton()->isEnabled());
    // A press outside closes it, one inside does not.
    update->ExternalCloseRequest(update->GetPopupRect().topLeft());
    EXPECT_TRUE(update->isVisible());
    update->ExternalCloseRequest(update->GetPopupRect().topLeft() - QPoint(1, 1));
    EXPECT_FALSE(update->isVisible());
}

// The update popup's title and its Update label are the popup's own texts,
// its Cancel the shared one.
TEST_F(ScenePlaylistForm, TheUpdatePopupsTextsAreTranslatedInTheirContexts)
{
    // Created before the form, so that the lookups made while the form and its popups are built
    // are recorded.
    const cRecordingTranslator translator;
    Make();
    const auto lookedUp = [&translator](const std::string& text, const std::string& context,
                                        const std::string& comment) {
        // Text, context and comment must match in the same lookup. Finding the text in one and the
        // context in another does not count.
        for (const cRecordingTranslator::sLookup& lookup : translator.Lookups())
            if (lookup.mText == text && lookup.mContext == context && lookup.mComment == comment)
                return true;
        return false;
    };
    EXPECT_TRUE(lookedUp("Update Cue List", "cUpdatePlaylistForm", ""));
    // The same title must not be looked up in the editor's context, where a translation made for
    // the popup would not be found.
    EXPECT_FALSE(lookedUp("Update Cue List", "cScenePlaylistForm", ""));
    EXPECT_TRUE(lookedUp("Update", "cUpdatePlaylistForm", ""));
    EXPECT_TRUE(lookedUp("Cancel", "cUICommonTr", "Button label"));
}

// A stored name added or deleted while the update popup is open refills its
// list and drops the selection; a "Yes" given after that saves nothing and
// leaves the popup open.
TEST_F(ScenePlaylistForm, TheUpdatePopupRefilledWhileOpen_LosesItsSelectionAndALateYesSavesNothing)
{
    MakeWithAlphaAndBetaStoredAndBetaLoaded();
    using P = ScenesScreenWorld::SMI::sNumbers;
    cUpdatePlaylistForm* update = mForm->GetUpdateForm();
    const struct
    {
        const char* mCase;
        P::eParameter mParameter;
        const char* mName;
        QStringList mRows;
    } cases[] = {
        {"added", P::CUE_FILE_NAME_ADDED_PARAMETER, "Gamma", {"Alpha", "Beta", "Gamma"}},
        {"deleted", P::CUE_FILE_DELETED_PARAMETER, "Alpha", {"Beta", "Gamma"}},
    };
    // The cases share one form and build on each other: the first leaves Alpha, Beta and Gamma
    // stored, so deleting Alpha in the second leaves Beta and Gamma. Changing their order would
    // change the expected rows.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        Press("mUpdatePlaylistButton");
        ASSERT_TRUE(update->isVisible());
        // Beta is the loaded list in both cases, so each opening starts with a selection that the
        // change can then take away.
        ASSERT_GE(update->GetList()->GetSelectedIndex(), 0);
        Click(update->GetActionButton());
        Settle();
        // Taken before the stored names change, so the late "Yes" goes to the question asked about
        // the old selection.
        cPopupMessage* confirm = update->GetConfirmUpdatePopup();
        ASSERT_NE(confirm, nullptr);

        ToClient(ScenesScreenWorld::SMI::Method(c.mParameter), Name(c.mName));
        Settle();
        QStringList rows;
        for (int row = 0; row < update->GetList()->GetItems().size(); ++row)
            rows << update->GetList()->GetItemDescriptionAtIndex(row);
        EXPECT_EQ(rows, c.mRows);
        EXPECT_EQ(update->GetList()->GetSelectedIndex(), -1);
        EXPECT_FALSE(update->GetActionButton()->isEnabled());

        // Cleared after the refill, so a save command found below could only come from the late
        // answer.
        mController->ClearReceived();
        Answer(confirm, "Yes");
        EXPECT_TRUE(mController->ReceivedWith(P::SAVE_CUE_FILE_COMMAND).empty());
        EXPECT_TRUE(update->isVisible());
        // Closes the popup that the late "Yes" left open, so that the next case opens it anew and
        // gets its preselection back.
        update->Close();
        Settle();
    }
}

TEST_F(ScenePlaylistForm, LoadAndManageOpenTheirPopups)
{
    Make();
    SendCueList({1, 2});
    mForm->GetCueList()->SetSelectedIndex(1);
    Press("mLoadPlaylistButton");
    EXPECT_TRUE(mForm->GetLoadForm()->isVisible());
    // Opening the load popup drops the selection of row 1 made above.
    EXPECT_EQ(mForm->GetCurrentSelectedIndex(), -1);
    mForm->GetLoadForm()->Close();
    Press("mManagePlaylistButton");
    EXPECT_TRUE(mForm->GetManageForm()->isVisible());
}

TEST_F(ScenePlaylistForm, PaintsTheDropHint)
{
    Make();
    const QImage picture = mHolder->grab().toImage();
    ASSERT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ScenePlaylistForm_s1")));
    // The hint is grabbed on its own, because the rest of the form would give the full picture
    // content even if the hint drew nothing.
    EXPECT_TRUE(Gallery::HasContent(mForm->GetDropHint()->grab().toImage()));
}

// The editor's buttons, lists, drop hint and fixed popups as designed.
TEST_F(ScenePlaylistForm, ItsButtonsListsAndPopupsAreAsDesigned)
{
    Make();
    struct sButton
    {
        const char* mName;
        const char* mLabel;
        const char* mStyle;
        bool mEnabled;
    };
    // The two move buttons start disabled because no row is selected in a newly made form; the
    // others do not depend on a selection.
    for (const sButton& designed : {
             sButton{"mSavePlaylistButton", "Save", "MOMENTARY_YELLOW", true},
             sButton{"mLoadPlaylistButton", "Load", "MOMENTARY_GREEN", true},
             sButton{"mClearCurrentPlaylistButton", "Clear Current", "MOMENTARY_RED", true},
             sButton{"mDecrementIndexButton", "Move Up", "MOMENTARY_DEFAULT", false},
             sButton{"mIncrementIndexButton", "Move Down", "MOMENTARY_DEFAULT", false},
             sButton{"mUpdatePlaylistButton", "Update", "MOMENTARY_YELLOW", true},
             sButton{"mManagePlaylistButton", "Manage", "MOMENTARY_DEFAULT", true},
         })
    {
        SCOPED_TRACE(designed.mName);
        const cSwitchWidget* button = mForm->GetButton(designed.mName);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabelText(), QLatin1String(designed.mLabel));
        EXPECT_TRUE(HasSwitchLook(button, QLatin1String(designed.mStyle)));
        EXPECT_EQ(button->size(), QSize(110, 30));
        EXPECT_EQ(button->isEnabled(), designed.mEnabled);
    }
    for (const cDragAndDropListboxWidget* list : {mForm->GetAllScenesList(), mForm->GetCueList()})
        EXPECT_GE(list->width(), 314);
    const auto* panel = qobject_cast<const cStyledPanel*>(mForm->GetCueList()->parentWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBaseStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // Searched among the direct children of the panel that holds the cue list. One and the same
    // text must have both the wording and the height.
    bool allScenesLabel = false;
    for (const cTextDisplay* text : panel->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        allScenesLabel = allScenesLabel || (text->GetText() == QStringLiteral("All Scenes") && text->height() >= 30);
    EXPECT_TRUE(allScenesLabel);
    EXPECT_GE(mForm->GetTitle()->height(), 30);

    cLabeledComponent* hint = mForm->GetDropHint();
    EXPECT_EQ(hint->parentWidget(), mForm->GetCueList());
    EXPECT_TRUE(WidgetMatchesDesign(hint, {"mDropHelpLabel", 65, 160, 180, 181, nullptr, "Drop Scenes Here"}, 1.0));
    const auto* image = hint->findChild<cImageWidget*>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(150, 150));

    const sDesignedButton ok{"OK", "MOMENTARY_GREEN"};
    // Showing brings each popup up first, as these four are checked without the action that would
    // normally open them.
    EXPECT_TRUE(ReadsAsDesigned(Showing(mForm->GetEmptyNamePopup()), "Empty Name", "Please enter a name", {ok}));
    EXPECT_TRUE(ReadsAsDesigned(Showing(mForm->GetClearListPopup()), "Clear List?",
                                "Clear current cue list.\nContinue?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    EXPECT_TRUE(ReadsAsDesigned(Showing(mForm->GetCueListEmptyPopup()), "Cue list is empty",
                                "Create a cue list before saving", {ok}));
    EXPECT_TRUE(ReadsAsDesigned(Showing(mForm->GetPermissionPopup()), "User Permissions",
                                "Current user does not have permission to modify these settings", {ok}));
    // The four popups are still up from the checks above and are closed before Save is pressed
    // below.
    for (cPopupMessage* popup : {mForm->GetEmptyNamePopup(), mForm->GetClearListPopup(), mForm->GetCueListEmptyPopup(),
                                 mForm->GetPermissionPopup()})
        popup->Close();
    Settle();

    // The overwrite question names the typed name.
    using P = ScenesScreenWorld::SMI::sNumbers;
    // The overwrite question needs a stored name equal to the typed one and a list that is not
    // empty, so both are set up before Save.
    ToClient(ScenesScreenWorld::SMI::Method(P::CUE_FILE_NAME_ADDED_PARAMETER), Name("Show1"));
    SendCueList({4});
    Press("mSavePlaylistButton");
    mForm->GetKeyboard()->SetText(QStringLiteral("Show1"));
    mForm->KeyboardResult(mForm->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_TRUE(ReadsAsDesigned(mForm->GetOverwritePopup(), "Overwrite?", "Overwrite cue list 'Show1'.\nContinue?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    Answer(mForm->GetOverwritePopup(), "No");
}

// The update popup as designed, and its question.
TEST_F(ScenePlaylistForm, TheUpdatePopupIsMadeAsDesigned)
{
    Make();
    using P = ScenesScreenWorld::SMI::sNumbers;
    // One name is stored but none is reported as loaded, so the popup has a row to choose and no
    // preselection, and its action button starts disabled.
    ToClient(ScenesScreenWorld::SMI::Method(P::CUE_FILE_NAME_ADDED_PARAMETER), Name("Beta"));
    cUpdatePlaylistForm* update = mForm->GetUpdateForm();
    EXPECT_EQ(update->objectName(), QStringLiteral("UpdatePlaylistForm"));
    EXPECT_EQ(update->size(), QSize(380, 347));
    EXPECT_EQ(update->GetPanel()->GetBaseStyle(), QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(update->GetPanel()->GetTitleText(), QStringLiteral("Update Cue List"));
    // Either object name is accepted for the list.
    const QString list = update->GetList()->objectName();
    EXPECT_TRUE(list == QStringLiteral("mCuelistsListbox") || list == QStringLiteral("CuelistsListbox"))
        << list.toStdString();
    EXPECT_FALSE(update->GetActionButton()->isEnabled());
    for (const auto& designed :
         {std::make_pair(update->GetActionButton(), sDesignedButton{"Update", "MOMENTARY_GREEN"}),
          std::make_pair(update->GetCloseButton(), sDesignedButton{"Cancel", "MOMENTARY_DEFAULT"})})
    {
        EXPECT_EQ(designed.first->GetLabelText(), QLatin1String(designed.second.mText));
        EXPECT_TRUE(HasSwitchLook(designed.first, QLatin1String(designed.second.mStyle))) << designed.second.mText;
        EXPECT_GE(designed.first->width(), 100) << designed.second.mText;
        EXPECT_GE(designed.first->height(), 30) << designed.second.mText;
    }
    Press("mUpdatePlaylistButton");
    // Selected by hand, since no loaded list does it here. Row 0 is Beta, the name the question
    // must then show.
    update->GetList()->SetSelectedIndex(0);
    Settle();
    Click(update->GetActionButton());
    Settle();
    EXPECT_TRUE(ReadsAsDesigned(update->GetConfirmUpdatePopup(), "Update?", "Update cue list 'Beta'.\nContinue?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    Answer(update->GetConfirmUpdatePopup(), "No");
}

// The editor taken down (as the touch screen is when it is rebuilt for its
// own window) straight after an edit, with a deleted row still to go, the
// list just sent and the scene manager's answers still queued: nothing left
// behind reaches the gone editor when the answers arrive.
TEST_F(ScenePlaylistForm, TakenDownStraightAfterAnEdit_NothingQueuedReachesItAfterwards)
{
    Make();
    SendCueList({1, 2, 3, 4, 5});
    // Fetched before the drop changes the list, so the deletion is requested for the row of scene
    // 1 whatever the rows' order is by then.
    auto* first = static_cast<cSceneListWidgetPainterWithDelete*>(mForm->GetCueList()->GetItems().at(0));
    QMimeData mime;
    mime.setData(QStringLiteral("text/plain"), QByteArray{char(0), char(7)});
    // Built by hand because the Drop helper ends with Settle, which would deliver the very
    // messages that must still be queued when the form goes. DeleteRow and Press are avoided below
    // for the same reason.
    QDropEvent drop(QPointF(40, Top(1)), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    mForm->ItemDropped(mForm->GetCueList(), &drop);
    mForm->CueListItemDeleteRequest(first);
    mForm->GetCueList()->SetSelectedIndex(1);
    // A third edit on top of the drop and the deletion, moving the selected row down while their
    // answers are still waiting.
    mForm->IncrementIndexButtonPressed();
    // QPointer turns null by itself when the object is destroyed, so the end of the form can be
    // checked without touching it.
    const QPointer<cScenePlaylistForm> form(mForm);
    delete mForm;
    // Cleared so that nothing in the fixture can use the deleted form.
    mForm = nullptr;
    // Delivers what the three edits left queued. The list sent next then makes the client report a
    // change with no editor there. Getting through both Settle calls is the real test.
    Settle();
    SendCueList({2, 3});
    Settle();
    EXPECT_TRUE(form.isNull());
}
