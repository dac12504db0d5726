// The show manager tab on the holder's show client and a recording show
// file manager: the lists and their buttons, every chain of requests with
// the client's answers arriving queued (one from another thread), the
// popups each answer brings, and the recall splash.

#include "cMemoryFormsWorld.h"
#include "DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/cShowManagerForm.h"
#include "TouchScreen/Forms/cShowRecallSplashScreen.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace ShowManagerFormTest
{
// Presses the keys of the show manager page, compares the requests that reach the recording
// manager, then plays the client's answers as signals and compares the popups on display. SetUp
// provides one factory show, two user shows and one show on a plugged drive. Requests() empties
// the record as it is read, so each call gives what was sent since the one before. A request reads
// as an action, a location number and a name: 0 is the factory, 1 the user shows and 2 the drive,
// so "Store 1:Alpha over" replaces the user show Alpha.
constexpr int cRecall = 0, cUpdate = 1, cInfo = 2, cDelete = 3, cRename = 4;

class ShowManagerForm : public cMemoryFormsWorld
{
protected:
    // The base class builds the world first, as the announcements need its client. The shows and
    // the drive are in place before the form is built, so the form has to pick them up on
    // construction.
    void SetUp() override
    {
        cMemoryFormsWorld::SetUp();
        // These calls fix the rows that the cases select by number: on the desk 0 is Factory1, 1
        // is Alpha and 2 is Bravo, and on the drive 0 is Stick.
        Announce("Factory1", eShowLocationFactory);
        Announce("Alpha", eShowLocationUser);
        Announce("Bravo", eShowLocationUser);
        Announce("Stick", eShowLocationUSB);
        Plug(true);
        mShows = Host(new cShowManagerForm(mServices, nullptr));
        // Drops what was requested during the setup, so that a case's first Requests() holds its
        // own requests alone.
        Requests();
    }
    void TearDown() override
    {
        // The form goes before the world it works on. If a case has already deleted it the pointer
        // is null, and deleting null does nothing.
        delete mShows.data();
        cMemoryFormsWorld::TearDown();
    }
    // Hides the base function of the same name, which takes the form as an argument; hence the
    // qualified call.
    QStringList Displayed() const { return cMemoryFormsWorld::Displayed(mShows); }
    // Presses a button on a popup found by name. The assertion leaves this helper and not the
    // case, so after a missing popup the case goes on with a failure recorded.
    void Answer(const char* name, const char* label)
    {
        cPopupMessage* popup = mShows->Popup(QLatin1String(name));
        ASSERT_NE(popup, nullptr) << name;
        Press(popup, label);
    }
    template<typename Signal, typename Value>
    void ClientSays(Signal signal, Value value)
    {
        // The signal is called through its member pointer, on the test's own thread. The slots are
        // queued, so without the Settle that follows the popups would still be those from before
        // the answer.
        emit(Shows()->*signal)(value);
        Settle();
    }
    // Asked of mShows on each call and not stored, so the result stays right after a case has
    // replaced the form.
    cZEMListboxWidget* Desk() const { return mShows->GetDeskList(); }
    cZEMListboxWidget* USB() const { return mShows->GetUSBList(); }

    // Becomes null by itself when the form is deleted, which lets a case delete and rebuild the
    // form without leaving TearDown a stale pointer.
    QPointer<cShowManagerForm> mShows;
};

TEST_P(ShowManagerForm, TheDeskListsFactoryThenUserShowsAndTheDriveOnlyWhilePlugged)
{
    // Ends the case on a wrong count, since the lines below read rows by number.
    ASSERT_EQ(Desk()->GetItems().size(), 3);
    EXPECT_EQ(Desk()->GetItemDescriptionAtIndex(0), "Factory1");
    EXPECT_EQ(Desk()->GetItemDescriptionAtIndex(2), "Bravo");
    EXPECT_EQ(USB()->GetItems().size(), 1);
    EXPECT_EQ(mShows->GetUSBPanel()->GetTitleText(), "USB Shows");
    EXPECT_TRUE(mShows->GetCopyToUSBButton()->isEnabled());

    Plug(false);
    EXPECT_EQ(USB()->GetItems().size(), 0);
    EXPECT_EQ(mShows->GetUSBPanel()->GetTitleText(), "USB - Unplugged");
    // Without a drive neither direction is possible, so both copy buttons are disabled.
    EXPECT_FALSE(mShows->GetCopyToUSBButton()->isEnabled());
    EXPECT_FALSE(mShows->GetCopyToDeskButton()->isEnabled());
    Plug(true);
    // Stick is back although the case has not announced it again.
    EXPECT_EQ(USB()->GetItems().size(), 1);
    EXPECT_TRUE(mShows->GetCopyToDeskButton()->isEnabled());

    // A new show rebuilds the list without a selection.
    Select(Desk(), 1);
    Announce("Charlie", eShowLocationUser);
    EXPECT_EQ(Desk()->GetItems().size(), 4);
    // Recall needs a selected show, so its being disabled shows that the selection of row 1 did
    // not survive the rebuild.
    EXPECT_FALSE(mShows->GetDeskButton(cRecall)->isEnabled());

    cTraceCapture trace;
    // Internal is a known location that this page does not list, so it passes silently, while 9 is
    // no location the page knows and is traced. The count of 1 below shows that the first call
    // printed nothing.
    mShows->ShowsChanged(eShowLocationInternal);
    mShows->ShowsChanged(eShowLocation(9));
    EXPECT_TRUE(trace.Contains("Unhandled Show Location: 9"));
    EXPECT_EQ(trace.CountPrinted("Unhandled Show Location"), 1);
}

TEST_P(ShowManagerForm, TheListButtonsFollowTheSelectionAndTheSceneModes)
{
    struct sCase
    {
        // The desk row to select. The value -1 is this table's own mark for no selection and is
        // never passed to the list.
        int mRow;
        // mDelete also covers Rename and Overwrite. All three change the show itself, which a
        // factory show, row 0, does not allow.
        bool mRecall, mInfo, mDelete;
    } const cases[] = {{-1, false, false, false}, {0, true, true, false}, {1, true, true, true}};
    for (const sCase& c : cases)
    {
        if (c.mRow < 0)
            Desk()->SetNoSelectedItem();
        else
            Desk()->SetSelectedIndex(c.mRow);
        Settle();
        // Called directly once the list has settled, so that the buttons are worked out for the
        // row now selected.
        mShows->ShowListSelectedItemChanged();
        SCOPED_TRACE(c.mRow);
        EXPECT_EQ(mShows->GetDeskButton(cRecall)->isEnabled(), c.mRecall);
        EXPECT_EQ(mShows->GetDeskButton(cInfo)->isEnabled(), c.mInfo);
        for (int b : {cDelete, cRename, cUpdate})
        {
            EXPECT_EQ(mShows->GetDeskButton(b)->isEnabled(), c.mDelete);
            // isVisibleTo asks whether the icon would show if the form did, so the answer does not
            // depend on the form being on screen.
            EXPECT_EQ(mShows->GetDeskIcon(b)->isVisibleTo(mShows), c.mDelete);
        }
    }
    // Row 1 is still selected from the last pass of the loop, so Recall would be enabled. Auto
    // update takes Recall away and leaves Delete.
    mShows->SceneAutoUpdateStatusChangedSlot(true);
    EXPECT_FALSE(mShows->GetDeskButton(cRecall)->isEnabled());
    EXPECT_TRUE(mShows->GetDeskButton(cDelete)->isEnabled());
    // Turned off again before preview is tried, so that the disabled Recall below can come from
    // preview alone.
    mShows->SceneAutoUpdateStatusChangedSlot(false);
    mShows->ScenePreviewModeStatusChangedSlot(true);
    EXPECT_FALSE(mShows->GetDeskButton(cRecall)->isEnabled());
    mShows->ScenePreviewModeStatusChangedSlot(false);
    EXPECT_TRUE(mShows->GetDeskButton(cRecall)->isEnabled());
}

// The Store Show keyboard lies over the page's lists and keys: while it is
// open help shows its bubbles alone, and the page's again once it closes.
TEST_P(ShowManagerForm, WhileTheStoreKeyboardIsOpenHelpShowsItsBubblesAlone)
{
    // Taken while no keyboard is open, and checked not to be empty: the comparison at the end
    // would otherwise also pass on two empty paths.
    const QStringList page = cTouchScreenHelp::BuildHelpPath(mShows);
    ASSERT_FALSE(page.isEmpty());
    Click(mShows->GetStoreButton());
    Requests();
    // The keyboard opens on this answer and not on the press, because the form asks for disk space
    // first.
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
    ASSERT_TRUE(mShows->GetStoreKeyboard() && mShows->GetStoreKeyboard()->IsOpen());
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mShows), QStringList{QStringLiteral("Keyboard")});
    Click(mShows->GetStoreKeyboard()->GetActionButtons()[1]);
    EXPECT_FALSE(mShows->GetStoreKeyboard()->IsOpen());
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mShows), page);
}

TEST_P(ShowManagerForm, StoreAsksForSpaceThenANameAndWaitsUnderTheProgressPopup)
{
    Click(mShows->GetStoreButton());
    EXPECT_EQ(Requests(), QStringList{"Space"});
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, false);
    EXPECT_EQ(Displayed(), QStringList{"DiskSpaceArchiveErrorMessage"});
    // With no space the keyboard is not even created, so no name can be typed for a store that
    // cannot be made.
    EXPECT_EQ(mShows->GetStoreKeyboard(), nullptr);
    Answer("DiskSpaceArchiveErrorMessage", "OK");

    Click(mShows->GetStoreButton());
    // Takes the space request out of the record, as the loop below starts counting afresh.
    Requests();
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
    // Store, Overwrite and the copy to the desk all use the same space query, so the form has to
    // remember what it asked for. Once the answer is in, the purpose is back to nothing.
    EXPECT_EQ(mShows->GetDiskSpacePurpose(), cShowManagerForm::eDiskSpaceForNothing);
    Type(mShows->GetStoreKeyboard(), "");
    EXPECT_EQ(Displayed(), QStringList{"ShowNameBlankMessage"});
    // A blank name closes this keyboard, so the next try starts again from the Store button. The
    // rename keyboard behaves differently and stays open.
    EXPECT_FALSE(mShows->GetStoreKeyboard()->IsOpen());
    Answer("ShowNameBlankMessage", "OK");

    // A factory show's name and a name differing in case are no conflict.
    for (const char* name : {"Factory1", "alpha"})
    {
        Click(mShows->GetStoreButton());
        ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
        Type(mShows->GetStoreKeyboard(), name);
        // The space query comes first, then one store to location 1, the user shows. There is no
        // "over" at the end, since neither name is taken there: Factory1 is a factory show, and
        // alpha is not Alpha.
        EXPECT_EQ(Requests(), (QStringList{"Space", QStringLiteral("Store 1:%1").arg(name)}));
        EXPECT_EQ(Displayed(), QStringList{"ArchivingShowMessage"});
        // This signal marks the end of a store and swaps the progress popup for the completed one.
        // Without it the second pass would start with the progress popup still up.
        ClientSays(&cShowManagerClient::ShowArchived, eShowArchiveComplete);
        EXPECT_EQ(Displayed(), QStringList{"ArchiveCompleteMessage"});
        Answer("ArchiveCompleteMessage", "OK");
    }
}

TEST_P(ShowManagerForm, StoringUnderAUserShowsNameReplacesItOnlyOnYesAndNeverDeletesItFirst)
{
    Click(mShows->GetStoreButton());
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
    Type(mShows->GetStoreKeyboard(), "Alpha");
    EXPECT_EQ(Displayed(), QStringList{"ArchiveNameNotUniqueMessage"});
    Answer("ArchiveNameNotUniqueMessage", "No");
    // The space query is all that was sent, so No ends the matter without a store.
    EXPECT_EQ(Requests(), QStringList{"Space"});

    Click(mShows->GetStoreButton());
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
    Type(mShows->GetStoreKeyboard(), "Alpha");
    Answer("ArchiveNameNotUniqueMessage", "Yes");
    // The replacement is one store request marked "over". No delete goes ahead of it, so the old
    // show is still there if the store fails.
    EXPECT_EQ(Requests(), (QStringList{"Space", "Store 1:Alpha over"}));
    EXPECT_EQ(Displayed(), QStringList{"ArchivingShowMessage"});
}

TEST_P(ShowManagerForm, OverwriteChecksTheDiskBeforeTheOldShowGoes)
{
    Select(USB(), 0);
    // cUpdate is the button labelled Overwrite.
    Click(mShows->GetUSBButton(cUpdate));
    Answer("PerformUpdateShowMessage", "Yes");
    // A full disk keeps the old show.
    EXPECT_EQ(Requests(), QStringList{"Space"});
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, false);
    // Neither a store nor a delete is sent after a refusal.
    EXPECT_EQ(Requests(), QStringList{});
    EXPECT_EQ(Displayed(), QStringList{"DiskSpaceArchiveErrorMessage"});
    Answer("DiskSpaceArchiveErrorMessage", "OK");

    // Pressed again without a new selection: the refused attempt has left Stick selected.
    Click(mShows->GetUSBButton(cUpdate));
    Answer("PerformUpdateShowMessage", "Yes");
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
    // Written back to the drive under the same name, over the old show.
    EXPECT_EQ(Requests(), (QStringList{"Space", "Store 2:Stick over"}));
    EXPECT_EQ(Displayed(), QStringList{"ArchivingShowMessage"});
}

// Built while the scenes' auto update is on (here the local scope), the
// form starts with Recall disabled, as the scene client's signal leaves it.
TEST_P(ShowManagerForm, AFormBuiltWhileScenesUpdateAutomaticallyStartsWithRecallDisabled)
{
    cSceneManagerIntermediateClient* scenes = mHolder->GetSceneManagerIntermediateClient();
    ASSERT_NE(scenes, nullptr);
    // Set and settled before the new form exists, so that form cannot have heard the change and
    // has to find out the state while it is built.
    scenes->SetSceneUpdateAutoScope(1);
    Settle();
    delete mShows.data();
    mShows = Host(new cShowManagerForm(mServices, nullptr));
    // A selected user show normally enables Recall, so the disabled button below can be put down
    // to auto update.
    Desk()->SetSelectedIndex(1);
    Settle();
    mShows->ShowListSelectedItemChanged();
    EXPECT_FALSE(mShows->GetDeskButton(cRecall)->isEnabled());
    scenes->SetSceneUpdateAutoScope(0);
    Settle();
    // Turning the scope off is enough; the selected row has not changed in between.
    EXPECT_TRUE(mShows->GetDeskButton(cRecall)->isEnabled());
}

TEST_P(ShowManagerForm, RecallHoldsScreenChangesAndWaitsForAnIdleSystem)
{
    Select(Desk(), 0);
    Click(mShows->GetDeskButton(cRecall));
    const cPopupMessage* question = mShows->Popup(QStringLiteral("PerformRecallShowMessage"));
    // Checked here as well as in Answer, because an assertion that fails inside the helper would
    // not end this case.
    ASSERT_NE(question, nullptr);
    Answer("PerformRecallShowMessage", "Yes");
    // Screen changes are held from the confirmation until the recall is over, or until a question
    // has to be put to the user.
    EXPECT_TRUE(mWindow.mHeld);
    EXPECT_EQ(Requests(), QStringList{"Recall 0:Factory1"});
    EXPECT_EQ(Displayed(), QStringList{"RestoringShowMessage"});
    EXPECT_TRUE(mBusy->IsSystemBusy());
    ClientSays(&cShowManagerClient::ShowRecallComplete, eShowRecallComplete);
    EXPECT_EQ(Displayed(), QStringList{"RestoreCompleteMessage"});
    // The hold has to end with the recall, or the screen would stay as it is after the popup has
    // gone.
    EXPECT_FALSE(mWindow.mHeld);
    Answer("RestoreCompleteMessage", "OK");

    // A completion this form did not ask for shows nothing.
    ClientSays(&cShowManagerClient::ShowRecallComplete, eShowRecallComplete);
    EXPECT_EQ(Displayed(), QStringList{});

    // The recall left the system busy: the next one waits for it.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return mBusy->IsSystemBusy();
    }));
    Select(Desk(), 1);
    Click(mShows->GetDeskButton(cRecall));
    Answer("PerformRecallShowMessage", "Yes");
    // The hold starts with the Yes and not with the request: screen changes are already held while
    // the recall waits and nothing has been sent.
    EXPECT_TRUE(mWindow.mHeld);
    EXPECT_TRUE(mShows->IsRecallWaiting());
    EXPECT_EQ(Requests(), QStringList{});
    // Tells the form directly that the system is idle, which releases the waiting recall. It is
    // still the one for Alpha.
    mShows->SystemBusyNotification(false);
    EXPECT_EQ(Requests(), QStringList{"Recall 1:Alpha"});

    // An older show: asked, then sent again with the flag.
    ClientSays(&cShowManagerClient::ShowRecallResultRecieved, eShowRecallOlderVersion);
    EXPECT_EQ(Displayed(), QStringList{"LegacyVersionWarningMessage"});
    // No recall is running while the question is up, so the hold is released for that time.
    EXPECT_FALSE(mWindow.mHeld);
    Answer("LegacyVersionWarningMessage", "Yes");
    // The repeated recall may have to wait for an idle system too, so idle is signalled before the
    // tick.
    mShows->SystemBusyNotification(false);
    Tick();
    const auto recalls = mFileManager->ReceivedWith(cShowFileManager::eRecall);
    // Exactly one, as the recalls sent before were taken out of the record by the Requests() calls
    // above.
    ASSERT_EQ(recalls.size(), 1u);
    // The flag is read from the message itself, to show that the second request differs from the
    // first.
    EXPECT_TRUE(sShowKey::GetLegacyBoolFromMessage(recalls[0]));
}

TEST_P(ShowManagerForm, EachFailingAnswerShowsItsPopup)
{
    struct sCase
    {
        // Chooses the signal to play. "store" and "recall" answer the request, "stored" and
        // "recalled" report how the work ended; delete, copy and rename have a single answer.
        const char* mAnswer;
        // Kept as an int because each answer has an enum type of its own; the branch that plays it
        // casts it back.
        int mValue;
        const char* mPopup;
    };
    const sCase cases[] = {
        {"store", eShowArchiveNameExists, "ArchiveShowErrorMessage"},
        {"store", eShowArchiveVersionFileFailed, "ArchiveShowErrorMessage"},
        {"store", eShowArchiveLocationRefused, "ArchiveShowErrorMessage"},
        {"store", eShowArchiveBusy, "ArchiveShowErrorMessage"},
        {"store", eShowArchiveNameRefused, "ArchiveShowErrorMessage"},
        {"stored", eShowArchiveFailed, "ArchiveShowErrorMessage"},
        {"recall", eShowRecallUnpackFailed, "ExtractFailedErrorMessage"},
        {"recall", eShowRecallVersionFileFailed, "CorruptShowErrorMessage"},
        {"recall", eShowRecallVersionInvalid, "VersionErrorMessage"},
        {"recall", eShowRecallNoSuchShow, "ShowNotFoundErrorMessage"},
        {"recall", eShowRecallPending, "ShowRecallPendingErrorMessage"},
        {"recalled", eShowRecallFailed, "RestoreErrorMessage"},
        {"delete", eShowDeleteFailed, "ErrorPopup"},
        {"delete", eShowDeleteNoSuchShow, "ErrorPopup"},
        {"copy", eShowCopyExists, "CopyErrorMessage"},
        {"copy", eShowCopyFailed, "CopyErrorMessage"},
        {"copy", eShowCopyNoSuchShow, "CopyErrorMessage"},
        {"rename", eShowReNameExists, "ReNameFailedMessage"},
        {"rename", eShowReNameFailed, "ReNameFailedMessage"},
        {"rename", eShowReNameNoSuchShow, "ReNameFailedMessage"},
    };
    // No request comes before these answers, so a failure is shown even when this form is not
    // waiting for one. A successful recall it did not ask for shows nothing.
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.mAnswer) + " " + std::to_string(c.mValue));
        // Held as a std::string so that the comparisons below compare text; between two plain char
        // pointers they would compare addresses.
        const std::string answer = c.mAnswer;
        if (answer == "store")
            ClientSays(&cShowManagerClient::ShowArchiveResultRecieved, eShowArchiveRequestResult(c.mValue));
        else if (answer == "stored")
            ClientSays(&cShowManagerClient::ShowArchived, eShowArchiveCompleteResult(c.mValue));
        else if (answer == "recall")
            ClientSays(&cShowManagerClient::ShowRecallResultRecieved, eShowRecallRequestResult(c.mValue));
        else if (answer == "recalled")
            ClientSays(&cShowManagerClient::ShowRecallComplete, eShowRecallCompleteResult(c.mValue));
        else if (answer == "delete")
            ClientSays(&cShowManagerClient::ShowDeleteResultRecieved, eShowDeleteResult(c.mValue));
        else if (answer == "copy")
            ClientSays(&cShowManagerClient::ShowCopyResultRecieved, eShowCopyResult(c.mValue));
        else
            ClientSays(&cShowManagerClient::ShowRenameResultRecieved, eShowReNameResult(c.mValue));
        EXPECT_EQ(Displayed(), QStringList{QLatin1String(c.mPopup)});
        // Closes the popup, since the next pass expects to find its own popup and no other.
        Answer(c.mPopup, "OK");
    }
    // Successes and values outside the tables show nothing.
    ClientSays(&cShowManagerClient::ShowArchiveResultRecieved, eShowArchiveStarted);
    ClientSays(&cShowManagerClient::ShowCopyResultRecieved, eShowCopyResult(9));
    // A rename that worked is told by no popup, as the shows on the page speak for it.
    ClientSays(&cShowManagerClient::ShowRenameResultRecieved, eShowReNamed);
    EXPECT_EQ(Displayed(), QStringList{});
}

// Every fixed popup by its name: title, text, buttons with their looks,
// and the progress bar of the two that wait on a store or a recall.
TEST_P(ShowManagerForm, EachFixedPopupReadsAsDesigned)
{
    // Order and look of the buttons are part of the design. A named initializer_list keeps its
    // array for as long as the variable lives, so the table below can use these.
    const std::initializer_list<sDesignedButton> yesNo = {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}};
    const std::initializer_list<sDesignedButton> ok = {{"OK", "MOMENTARY_GREEN"}};
    // For popups that wait for an answer. Without a button the user cannot close them, so an
    // answer, a timeout or a lost connection has to.
    const std::initializer_list<sDesignedButton> none = {};
    // Shared by the three questions about a name in use, for rename, store and copy.
    const char* const overwrite = "Overwrite existing show.\nContinue?";
    // The names are the ones the other cases pass to Answer and compare with Displayed, so a
    // renamed popup fails here and there.
    ExpectPopupsAsDesigned(
        mShows,
        {
            {"DeleteSBCShowMessage", "Delete?", "Delete Qirvo show.\nContinue?", yesNo, false},
            {"DeleteUSBShowMessage", "Delete?", "Delete USB show.\nContinue?", yesNo, false},
            {"DeletingShowMessage", "Delete", "Deleting show", none, false},
            {"ErrorPopup", "Error", "Could not delete show", ok, false},
            {"RenamingShowMessage", "Rename", "Renaming show", none, false},
            {"ReNameNotUniqueMessage", "Overwrite?", overwrite, yesNo, false},
            {"ReNamePreventedMessage", "Rename Prevented", "Show name not changed.", ok, false},
            {"ArchiveNameNotUniqueMessage", "Overwrite?", overwrite, yesNo, false},
            {"CopyNameNotUniqueMessage", "Overwrite?", overwrite, yesNo, false},
            {"CopyMessage", "Copy", "Copying show - do not remove USB", none, false},
            {"CopyErrorMessage", "Error Copying", "Error copying show", ok, false},
            {"ArchivingShowMessage", "Storing Show", "Please wait...", none, true},
            {"ArchiveShowErrorMessage", "Error Storing", "Error storing show", ok, false},
            {"RestoringShowMessage", "Recalling Show", "Please wait...", none, true},
            {"ExtractFailedErrorMessage", "Error Recalling", "Failed to extract show file", ok, false},
            {"CorruptShowErrorMessage", "Error Recalling", "Corrupt show file", ok, false},
            {"VersionErrorMessage", "Error Recalling", "Invalid show version", ok, false},
            {"ShowNotFoundErrorMessage", "Error Recalling", "Show not found", ok, false},
            {"LegacyVersionWarningMessage", "Legacy Show", "New features will not be reset.\nContinue?", yesNo, false},
            {"ShowRecallPendingErrorMessage", "Error Recalling", "A show recall is already pending", ok, false},
            {"ArchiveCompleteMessage", "Show Stored", "Store complete", ok, false},
            {"RestoreCompleteMessage", "Show Recalled", "Recall complete", ok, false},
            {"RestoreErrorMessage", "Error Recalling", "Error recalling show", ok, false},
            {"PerformUpdateShowMessage", "Update?", "This will overwrite all show settings.\nContinue?", yesNo, false},
            {"ShowNameBlankMessage", "Empty Name", "Please enter a name", ok, false},
            {"DiskSpaceArchiveErrorMessage", "Not enough disk space",
             "Not enough disk space to store a new show.\nPlease delete some existing shows to free disk space.", ok,
             false},
            {"DiskSpaceCopyErrorMessage", "Not enough disk space",
             "Not enough disk space to copy the show to the desk.\nPlease delete some existing shows to free disk "
             "space.",
             ok, false},
        });
}

TEST_P(ShowManagerForm, AConfirmedDeleteRemovesTheShowPressedNotTheOneSelectedLater)
{
    // Alpha, the show the question is about to be asked for.
    Select(Desk(), 1);
    Click(mShows->GetDeskButton(cDelete));
    EXPECT_EQ(Displayed(), QStringList{"DeleteSBCShowMessage"});
    // The list changes under the question.
    Announce("Aardvark", eShowLocationUser);
    Select(Desk(), 2);
    Answer("DeleteSBCShowMessage", "Yes");
    // The request names Alpha although the list and its selection have changed since. The form
    // therefore has to keep the show from the press, and must not look up the selected row again
    // on Yes.
    EXPECT_EQ(Requests(), QStringList{"Delete 1:Alpha"});
    EXPECT_EQ(Displayed(), QStringList{"DeletingShowMessage"});
    // From another thread, as the pump would.
    std::thread pump([this] { emit Shows()->ShowDeleteResultRecieved(eShowDeleted); });
    // Joined before Settle, so the signal has certainly been emitted. Its slots wait in this
    // thread's queue, and Settle then runs them.
    pump.join();
    Settle();
    EXPECT_EQ(Displayed(), QStringList{});

    // A factory show has no delete.
    Select(Desk(), 0);
    // Emitted directly because the button is disabled for a factory show and a click would not get
    // through. The handler has to refuse by itself.
    emit mShows->GetDeskButton(cDelete)->Released();
    Settle();
    EXPECT_EQ(Displayed(), QStringList{});
}

TEST_P(ShowManagerForm, RenameChecksTheNameInItsLocation)
{
    Select(Desk(), 1);
    Click(mShows->GetDeskButton(cRename));
    // The pointer is used for the whole case: pressing Rename again opens the same keyboard.
    cKeyboardForm* keyboard = mShows->GetRenameKeyboard(false);
    ASSERT_NE(keyboard, nullptr);
    // The keyboard starts with the present name, so the user edits it and does not type it anew.
    EXPECT_EQ(keyboard->GetText(), "Alpha");
    Type(keyboard, "");
    EXPECT_EQ(Displayed(), QStringList{"ShowNameBlankMessage"});
    // It stays open after a blank name, which is why the next Type needs no new press of Rename.
    EXPECT_TRUE(keyboard->IsOpen());
    Answer("ShowNameBlankMessage", "OK");

    Type(keyboard, "Alpha");
    // The same name is not a change, so nothing is sent and the user is told so.
    EXPECT_EQ(Displayed(), QStringList{"ReNamePreventedMessage"});
    Answer("ReNamePreventedMessage", "OK");

    Click(mShows->GetDeskButton(cRename));
    Type(keyboard, "ALPHA");
    // A different case makes a different name, and no other show is called ALPHA, so the request
    // goes out without a question or "over".
    EXPECT_EQ(Requests(), QStringList{"Rename 1:Alpha>ALPHA"});

    Click(mShows->GetDeskButton(cRename));
    Type(keyboard, "Bravo");
    EXPECT_EQ(Displayed(), QStringList{"ReNameNotUniqueMessage"});
    Answer("ReNameNotUniqueMessage", "Yes");
    // The rename still starts from Alpha: the earlier request was recorded but no answer changed
    // the list. Bravo is a user show in the same location, which makes this a conflict.
    EXPECT_EQ(Requests(), QStringList{"Rename 1:Alpha>Bravo over"});
}

TEST_P(ShowManagerForm, CopiesToTheDeskCheckTheDiskAndNamesInUseAskFirst)
{
    Select(USB(), 0);
    Click(mShows->GetCopyToDeskButton());
    // The copy waits for the answer about space, just as a store does.
    EXPECT_EQ(Requests(), QStringList{"Space"});
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, false);
    EXPECT_EQ(Displayed(), QStringList{"DiskSpaceCopyErrorMessage"});
    Answer("DiskSpaceCopyErrorMessage", "OK");
    Click(mShows->GetCopyToDeskButton());
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
    // The number is that of the source, so 2 means the show comes from the drive.
    EXPECT_EQ(Requests(), (QStringList{"Space", "Copy 2:Stick"}));
    EXPECT_EQ(Displayed(), QStringList{"CopyMessage"});
    ClientSays(&cShowManagerClient::ShowCopyResultRecieved, eShowCopied);
    // A copy that worked just closes its popup, while store and recall go on to a completed popup.
    EXPECT_EQ(Displayed(), QStringList{});

    // A factory show goes to the drive; a name in use there asks first.
    Announce("Factory1", eShowLocationUSB);
    Select(Desk(), 0);
    Click(mShows->GetCopyToUSBButton());
    EXPECT_EQ(Displayed(), QStringList{"CopyNameNotUniqueMessage"});
    Answer("CopyNameNotUniqueMessage", "Yes");
    // There is no space query in this direction: the desk's disk is checked only when a show is
    // copied to it.
    EXPECT_EQ(Requests(), QStringList{"Copy 0:Factory1 over"});
    EXPECT_EQ(Displayed(), QStringList{"CopyMessage"});
    // A copy that fails says so; the show it was to replace was never touched.
    ClientSays(&cShowManagerClient::ShowCopyResultRecieved, eShowCopyFailed);
    EXPECT_EQ(Displayed(), QStringList{"CopyErrorMessage"});
}

TEST_P(ShowManagerForm, AWaitingPopupGivesUpWithItsErrorWhenNoAnswerComes)
{
    // Each wait given up is told, with the popup it closes.
    cTraceCapture givenUp;
    // Cuts the wait to 300 ms, so the case does not have to sit through the form's normal timeout.
    mShows->SetAnswerTimeout(300);
    Select(USB(), 0);
    Select(Desk(), 1);
    Click(mShows->GetCopyToUSBButton());
    EXPECT_EQ(Displayed(), QStringList{"CopyMessage"});
    // A Qt timer fires only while events are processed, so the condition has to process them
    // itself on each try.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return Displayed() == QStringList{"CopyErrorMessage"};
    }));
    Answer("CopyErrorMessage", "OK");

    // Progress keeps a store's popup up; its end closes it with the error.
    Click(mShows->GetStoreButton());
    ClientSays(&cShowManagerClient::QueryShowSpaceResponseReceived, true);
    Type(mShows->GetStoreKeyboard(), "Late");
    EXPECT_EQ(Displayed(), QStringList{"ArchivingShowMessage"});
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // The error belongs to the work that was waiting: a copy ends with the copy error, a store
        // with the store error.
        return Displayed() == QStringList{"ArchiveShowErrorMessage"};
    }));
    Answer("ArchiveShowErrorMessage", "OK");

    // A real surface that goes ends the wait at once, with the error.
    mShows->SetAnswerTimeout(cShowManagerForm::cAnswerTimeoutMs);
    Select(USB(), 0);
    Select(Desk(), 1);
    Click(mShows->GetCopyToUSBButton());
    EXPECT_EQ(Displayed(), QStringList{"CopyMessage"});
    mHolder->EditorRemoteSurfaceDisconnected();
    // Settled once and not waited for: the loss of the surface has to close the popup without the
    // timer.
    Settle();
    EXPECT_EQ(Displayed(), QStringList{"CopyErrorMessage"});
    // The traces tell the two causes apart and name the popup closed. The capture was opened
    // first, so it covers all three waits.
    EXPECT_TRUE(givenUp.Contains("No answer from the show file manager: \"CopyMessage\" closed"));
    EXPECT_TRUE(givenUp.Contains("No answer from the show file manager: \"ArchivingShowMessage\" closed"));
    EXPECT_TRUE(givenUp.Contains("Connection to the surface lost: \"CopyMessage\" closed"));
}

TEST_P(ShowManagerForm, InfoNamesTheLocationAndTheKeysDetails)
{
    Select(Desk(), 0);
    Click(mShows->GetDeskButton(cInfo));
    // The location is part of the popup's name, so factory and drive shows are found as different
    // popups.
    const cPopupMessage* info = mShows->Popup(QStringLiteral("Factory Show InfoPopup"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsDisplaying());
    // Closed first, since the comparison at the end expects the drive's popup alone.
    Answer("Factory Show InfoPopup", "OK");
    Select(USB(), 0);
    Click(mShows->GetUSBButton(cInfo));
    EXPECT_EQ(Displayed(), QStringList{"USB Show InfoPopup"});
}

// Adds nothing to its base but a name, which lets these cases run at other scales than the
// behaviour while using the same shows and helpers.
class ShowManagerFormPictures : public ShowManagerForm
{
};

TEST_P(ShowManagerFormPictures, TheLayoutSitsWhereTheDesignPutsIt)
{
    EXPECT_TRUE(Near(mShows->GetDeskPanel()->geometry(), 7, 7, 292, 488));
    // The desk panel ends at 7 + 292 = 299 and this one starts at 471. The middle panel, 160 wide
    // from 305, ends at 465, which leaves 6 on either side.
    EXPECT_TRUE(Near(mShows->GetUSBPanel()->geometry(), 471, 7, 292, 488));
    // A widget's geometry counts from its parent, so the list's place is within the panel and not
    // within the page.
    EXPECT_TRUE(Near(Desk()->geometry(), 10, 45, 272, 311));
    // Indexed by the button constants from cRecall to cRename. Recall has the top row to itself,
    // the other four stand in two columns, and the rows are 40 apart.
    const QPoint places[5] = {{85, 366}, {10, 406}, {162, 406}, {10, 446}, {162, 446}};
    for (int b = 0; b < 5; ++b)
        EXPECT_TRUE(Near(mShows->GetUSBButton(b)->geometry(), places[b].x(), places[b].y(), 120, 30)) << b;
    // With a user show selected all five desk buttons are enabled, and the picture shows them so.
    Select(Desk(), 1);
    const QImage picture = mShows->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("SetupGallery"), QStringLiteral("ShowManager%1").arg(Suffix())));
}

// The panels' looks and titles, each list button's look and label on both
// sides, the buttons' icons where they sit, and the middle panel's buttons.
TEST_P(ShowManagerFormPictures, ThePanelsButtonsAndIconsAreAsDesigned)
{
    const char* const titled = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    EXPECT_TRUE(WidgetMatchesDesign(mShows->GetDeskPanel(), {"mSBCShowsPanel", 7, 7, 292, 488, titled, "Qirvo Shows"},
                                    Scale()));
    EXPECT_TRUE(
        WidgetMatchesDesign(mShows->GetUSBPanel(), {"mUSBShowsPanel", 471, 7, 292, 488, titled, "USB Shows"}, Scale()));
    EXPECT_TRUE(Near(USB()->geometry(), 10, 45, 272, 311));
    // In the order of the button constants, as the index is passed straight to the getters. The
    // entry for cUpdate is named and labelled Overwrite. One table serves both panels, because
    // their buttons have the same places.
    const sDesignedWidget buttons[] = {
        {"Recall", 85, 366, 120, 30, "MOMENTARY_GREEN", "Recall"},
        {"Overwrite", 10, 406, 120, 30, "MOMENTARY_YELLOW", "Overwrite"},
        {"Info", 162, 406, 120, 30, "MOMENTARY_DEFAULT", "Info"},
        {"Delete", 10, 446, 120, 30, "MOMENTARY_RED", "Delete"},
        {"Rename", 162, 446, 120, 30, "MOMENTARY_BLUE", "Rename"},
    };
    // Places within the button, in the same order. Overwrite's icon is wider than the others, 28
    // by 21.
    const QRect icons[] = {{5, 4, 20, 20}, {5, 5, 28, 21}, {5, 5, 20, 20}, {5, 4, 20, 20}, {5, 4, 20, 20}};
    for (int b = 0; b < 5; ++b)
    {
        EXPECT_TRUE(WidgetMatchesDesign(mShows->GetDeskButton(b), buttons[b], Scale()));
        EXPECT_TRUE(WidgetMatchesDesign(mShows->GetUSBButton(b), buttons[b], Scale()));
        const QRect& icon = icons[b];
        // The icon carries the same name as its button, so the name is taken from the button
        // table.
        EXPECT_TRUE(WidgetMatchesDesign(
            mShows->GetDeskIcon(b),
            {buttons[b].mName, icon.x(), icon.y(), icon.width(), icon.height(), nullptr, nullptr}, Scale()));
        // The icon has to be a child of its button, or the small offsets above would count from
        // some other corner.
        EXPECT_EQ(mShows->GetDeskButton(b), mShows->GetDeskIcon(b)->parentWidget()) << buttons[b].mName;
    }
    // The buttons' places count from the middle panel, which is reached as the parent of the Store
    // button. At 10 with a width of 140 they leave 10 on each side of the 160.
    ExpectPlacedAsDesigned(
        {
            {mShows->GetStoreButton()->parentWidget(),
             {"mShowsManipulationPanel", 305, 38, 160, 325, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {mShows->GetStoreButton(), {"mArchiveNewShowButton", 10, 40, 140, 30, "MOMENTARY_YELLOW", "Store Show"}},
            {mShows->GetCopyToDeskButton(),
             {"mCopyToSBCButton", 10, 190, 140, 30, "MOMENTARY_DEFAULT", "<< Copy To Qirvo"}},
            {mShows->GetCopyToUSBButton(),
             {"mCopyToUSBButton", 10, 250, 140, 30, "MOMENTARY_DEFAULT", "Copy To USB >>"}},
        },
        Scale());
}

TEST_P(ShowManagerFormPictures, TheRecallSplashReadsShowRecalling)
{
    cShowRecallSplashScreen splash(nullptr);
    EXPECT_EQ(splash.objectName(), "ShowRecallSplashScreen");
    EXPECT_EQ(splash.GetLine1Text(), "Show Recalling");
    EXPECT_EQ(splash.GetLine2Text(), "Please wait ...");
    // The splash has no parent and is never shown, so it must be given its size before the grab.
    splash.resize(At(1024), At(768));
    EXPECT_TRUE(Gallery::Save(splash.grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("ShowRecallSplash%1").arg(Suffix())));
}

// The behaviour at one scale; the pictures and geometry at both.
INSTANTIATE_TEST_SUITE_P(Scale1, ShowManagerForm, ::testing::Values(1.0));
// Cases belong to the class named in their TEST_P, so those of the base class are not repeated at
// 1.5.
INSTANTIATE_TEST_SUITE_P(Scales, ShowManagerFormPictures, ::testing::Values(1.0, 1.5));
} // namespace ShowManagerFormTest
