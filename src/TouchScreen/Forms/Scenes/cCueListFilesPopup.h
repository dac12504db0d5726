#pragma once

// What the cue-list editor's two file popups share: a 380 x 347 panel with
// the list of the cue lists stored on the surface (kept up to date from the
// scene manager intermediate client, shown or not), an action button that
// is on only while a row is selected, and a closing button. The popup is
// centred on its owner form's local layer, blocking; a press outside it
// closes it. The surface's rotary scrolls the list through a driver.
//
// GUI thread.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>
#include <QRect>
#include <QString>

class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cZEMListboxWidget;

class cCueListFilesPopup : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int cWidth = 380;
    static constexpr int cHeight = 347;
    static constexpr int cLocalLayer = 2;

    struct sLook
    {
        const char* mObjectName;
        // The context the title is translated in.
        const char* mTitleContext;
        const char* mTitle;
        const char* mTitleComment;
        const char* mListName;
        const char* mDriverName;
        const char* mActionName;
        const char* mActionStyle;
        // The action's label, translated in its context with its comment.
        const char* mActionContext;
        const char* mActionLabel;
        const char* mActionComment;
        const char* mCloseName;
        const char* mCloseLabel;
    };

    ~cCueListFilesPopup() override;

    void Display();
    void Close();

    cZEMListboxWidget* GetList() const { return mList; }
    cSwitchWidget* GetActionButton() const { return mAction; }
    cSwitchWidget* GetCloseButton() const { return mClose; }
    cStyledPanel* GetPanel() const { return mPanel; }
    QRect GetPopupRect() const { return mPopupRect; }

public slots:
    void SetPlaylistFilenames();
    void SelectedItemChanged();
    void ExternalCloseRequest(QPoint Point);

protected:
    // The client is the UI manager holder's unless another is given.
    // services outlive the form.
    cCueListFilesPopup(const cTouchScreenServices& services, cFormBase* owner, const sLook& look,
                       cSceneManagerIntermediateClient* client);

    cSceneManagerIntermediateClient* Client() const { return mClient; }
    // The selected row's text; empty when none is selected.
    QString SelectedName() const;
    virtual void ActionPressed() = 0;
    // The manage popup lets go of the rotary before it shows.
    virtual bool ReleasesControllerOnDisplay() const { return false; }

private:
    QPointer<cFormBase> mOwner;
    QPointer<cSceneManagerIntermediateClient> mClient;
    cStyledPanel* mPanel = nullptr;
    cZEMListboxWidget* mList = nullptr;
    cSwitchWidget* mAction = nullptr;
    cSwitchWidget* mClose = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    QRect mPopupRect;
};

// Opens a stored cue list as the current one.
class cLoadPlaylistForm : public cCueListFilesPopup
{
    Q_OBJECT

public:
    cLoadPlaylistForm(const cTouchScreenServices& services, cFormBase* owner,
                      cSceneManagerIntermediateClient* client = nullptr);

public slots:
    void OkButtonPressed();
    void CancelButtonPressed() { Close(); }

protected:
    void ActionPressed() override { OkButtonPressed(); }
};

// Deletes stored cue lists; stays open until closed.
class cManagePlaylistForm : public cCueListFilesPopup
{
    Q_OBJECT

public:
    cManagePlaylistForm(const cTouchScreenServices& services, cFormBase* owner,
                        cSceneManagerIntermediateClient* client = nullptr);

public slots:
    void DeleteButtonPressed();
    void CloseButtonPressed() { Close(); }

protected:
    void ActionPressed() override { DeleteButtonPressed(); }
    bool ReleasesControllerOnDisplay() const override { return true; }
};
