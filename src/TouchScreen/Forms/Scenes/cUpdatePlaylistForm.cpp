/*
 * Fills in the shared cue-list popup with its own texts and puts a yes/no question between the
 * Update button and the save. Display chooses the starting row before the base class shows the
 * popup. A press on Update leads to CreateConfirmUpdatePopup, and the answer comes back through
 * PopupResult, which saves over the selected cue list and closes.
 */
#include "TouchScreen/Forms/Scenes/cUpdatePlaylistForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>

cUpdatePlaylistForm::cUpdatePlaylistForm(const cTouchScreenServices& services, cFormBase* owner,
                                         cSceneManagerIntermediateClient* client)
    : cCueListFilesPopup(services, owner,
                         {"UpdatePlaylistForm", "cUpdatePlaylistForm", "Update Cue List", nullptr, "mCuelistsListbox",
                          "Scenes Play List Update List", "mUpdateButton", "MOMENTARY_GREEN", "cUpdatePlaylistForm",
                          "Update", nullptr, "mCancelButton", "Cancel"},
                         client)
    , mParentForm(owner)
{
}

cUpdatePlaylistForm::~cUpdatePlaylistForm() = default;

void cUpdatePlaylistForm::Display()
{
    SelectCurrentCueList();
    cCueListFilesPopup::Display();
}

void cUpdatePlaylistForm::SelectCurrentCueList()
{
    const QString loaded = Client() ? Client()->GetLoadedCueFileName() : QString();
    cZEMListboxWidget* list = GetList();
    int found = -1;
    // An empty name, which a missing client also gives, skips the search, so the list ends with no
    // row selected.
    for (int row = 0; row < list->GetItems().size() && !loaded.isEmpty(); ++row)
        if (list->GetItemDescriptionAtIndex(row) == loaded)
        {
            found = row;
            break;
        }
    if (found >= 0)
        list->SetSelectedIndex(found);
    else
        list->SetNoSelectedItem();
    SelectedItemChanged();
}

void cUpdatePlaylistForm::CreateConfirmUpdatePopup()
{
    const QString name = SelectedName();
    // The QPointer is null before the first question and after a popup has gone, and deleting null
    // does nothing, so at most one question exists.
    delete mConfirmUpdatePopup.data();
    mConfirmUpdatePopup = new cPopupMessage(
        mParentForm.data(), QCoreApplication::translate("cUpdatePlaylistForm", "Update?"),
        QCoreApplication::translate("cUpdatePlaylistForm", "Update cue list '%1'.\nContinue?").arg(name),
        BUTTONS_YES_NO, WARNING_ICON, true, true, nullptr, false);
    connect(mConfirmUpdatePopup, &cPopupMessage::PopupResult, this, &cUpdatePlaylistForm::PopupResult);
    mConfirmUpdatePopup->Display();
}

void cUpdatePlaylistForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    // Comparing the source drops an answer from a popup that has since been replaced.
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION || Source != mConfirmUpdatePopup)
        return;
    // The name is read from the list again here; an empty one saves nothing and leaves the popup
    // open.
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    if (Client())
        Client()->SaveCuelist(name);
    Close();
}

cPopupMessage* cUpdatePlaylistForm::GetConfirmUpdatePopup() const
{
    return mConfirmUpdatePopup;
}
