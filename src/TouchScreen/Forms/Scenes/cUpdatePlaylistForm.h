#pragma once

// The cue-list editor's "Update Cue List" popup: the stored cue lists with
// the loaded one preselected; "Update" asks "Update?" and then saves the
// current cue list over the chosen one. GUI thread.

#include "TouchScreen/Forms/Scenes/cCueListFilesPopup.h"

#include <QPointer>

class cPopupMessage;
class cTouchScreenServices;

class cUpdatePlaylistForm : public cCueListFilesPopup
{
    Q_OBJECT

public:
    // The client is the UI manager holder's unless another is given.
    cUpdatePlaylistForm(const cTouchScreenServices& services, cFormBase* owner,
                        cSceneManagerIntermediateClient* client = nullptr);
    ~cUpdatePlaylistForm() override;

    // Preselects the loaded cue list, then shows the popup.
    void Display();
    cPopupMessage* GetConfirmUpdatePopup() const;

public slots:
    void SelectCurrentCueList();
    void UpdateButtonPressed() { CreateConfirmUpdatePopup(); }
    void CancelButtonPressed() { Close(); }
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

protected:
    void ActionPressed() override { UpdateButtonPressed(); }

private:
    void CreateConfirmUpdatePopup();

    QPointer<cFormBase> mParentForm;
    QPointer<cPopupMessage> mConfirmUpdatePopup;
};
