#pragma once

// The form on which talkback is routed to mixes ("Channel Mapper"'s talkback
// assignments). Local: a tab of the Tarvex setup page, its popups on its own
// layer. Global: the window's own instance, which the talkback object puts
// on the global layer while the surface's talk assign key is down; it shows
// its popups there itself, and a mains question still open when it is taken
// off is answered "no", so that the waiting main is cleared.

#include "TouchScreen/Forms/Setup/AudioMonitoring/cMixAssignmentFormBase.h"

#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"

class cTalkbackAssignmentForm : public cMixAssignmentFormBase
{
    Q_OBJECT

public:
    // channels: the channels the grid shows (null: none).
    cTalkbackAssignmentForm(iUIChannels* channels, bool local, QWidget* parent);
    ~cTalkbackAssignmentForm() override;

    bool IsLocal() const { return mLocal; }
    cPopupMessage* GetPermissionBlockedPopup() const { return mPermissionBlockedPopup; }
    cPopupMessage* GetScenePreviewBlockedPopup() const { return mScenePreviewBlockedPopup; }

    // Puts a widget on the window's global layer; traced without one.
    virtual void AddTalkbackAssignmentFormToGlobalLayer(sLayeredWidgetDetail detail);
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

public slots:
    void PermissionBlocked() override;
    void ScenePreviewBlocked();
    void ExternalCloseRequest(QPoint) {}
    // Called by the talkback object before it takes the form off the layer.
    void AboutToBeRemovedFromGlobalLayer();

private:
    void CreatePermissionBlockedPopup();
    void CreateScenePreviewBlockedPopup();
    void Show(cPopupMessage* popup);

    bool mLocal;
    cPopupMessage* mPermissionBlockedPopup = nullptr;
    cPopupMessage* mScenePreviewBlockedPopup = nullptr;
};
