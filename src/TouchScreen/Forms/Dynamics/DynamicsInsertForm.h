#pragma once

// The form of a channel's insert A or B tab while a Skarn unit is inserted
// there: it keeps one control form per unit it has shown (made on first use,
// all deleted on a show restore), shows the current unit's, keeps each form's
// stereo layout in step with its channel, and owns the insert's library popup,
// its "Skarn Options" context menu and its copy/paste/reset highlight. It
// covers itself with the tab's patchbay permission overlay, raised over every
// control form it makes, and lets one finger at a time through.
//
// GUI thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>
#include <QString>

class QResizeEvent;
class QTouchEvent;
class cCPRHighlightWidget;
class cDynamicsLibraryForm;
class cDynamicsSetupOptionsForm;
class cDynamicsUnitClient;
class cFormContextMenu;
class cOctiveControlForm;
class cPermissionBlockingWidget;
class cTouchScreenServices;

class cDynamicsInsertForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cUnits = 64;
    // Characters of the insert's name, without its terminator.
    static constexpr int cNameLength = 63;

    // services are borrowed and outlive the form.
    cDynamicsInsertForm(const cTouchScreenServices& services, cFormBase* parent);
    ~cDynamicsInsertForm() override;

    const cTouchScreenServices& Services() const { return mServices; }

    void CreateComponents(cChannel::eInsertPoint point, const char* name, cDynamicsUnitClient* client,
                          cChannel* channel);
    // A null client hides the current form and changes nothing else.
    void SetDynamicsUnit(cDynamicsUnitClient* client, cChannel* channel);
    void SetInsertIn(bool in);
    void SetDynamicsLibraryPanelCanShow();
    void SetDynamicsLibraryPanelMustHide();
    void CreateSetupMenuPopup();
    void DeleteAllOctiveForms();
    void RecheckStereoStatus();

    cOctiveControlForm* GetCurrentOctiveControlForm() const { return mCurrentOctiveControlForm; }
    cOctiveControlForm* GetOctiveControlForm(int unit) const;
    int GetNumberOfOctiveControlForms() const;
    cDynamicsLibraryForm* GetDynamicsLibraryForm() const { return mDynamicsLibraryForm; }
    cDynamicsSetupOptionsForm* GetSetupOptionsForm() const { return mSetupOptionsForm; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cCPRHighlightWidget* GetCPRHighlightWidget() const { return mCPRHighlightWidget; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    bool IsDynamicsLibraryPanelCanShow() const { return mDynamicsLibraryPanelCanShow; }
    const char* GetName() const { return mName; }
    const QList<int>& GetIgnoredTouchIds() const { return mIgnoredTouchIds; }
    bool IsTouchTracking() const { return mTouchTracking; }

public slots:
    void InputConfigurationChanged();
    void MixerConfigurationChanged(bool ShowRestore);

protected:
    bool event(QEvent* event) override;
    // The copy/paste/reset highlight covers the whole form at any size.
    void resizeEvent(QResizeEvent* event) override;
    bool touchEvent(QTouchEvent* event);

private:
    const cTouchScreenServices& mServices;

    void HideCurrentForm();
    void ShowUnit(cDynamicsUnitClient* client, cChannel* channel);
    void BindOptions(bool bound);

    cOctiveControlForm* mOctiveControlForms[cUnits] = {};
    cChannel* mChannels[cUnits] = {};
    cOctiveControlForm* mCurrentOctiveControlForm = nullptr;
    cDynamicsLibraryForm* mDynamicsLibraryForm = nullptr;
    bool mDynamicsLibraryPanelCanShow = false;
    cFormContextMenu* mSetupMenu = nullptr;
    cDynamicsSetupOptionsForm* mSetupOptionsForm = nullptr;
    char mName[cNameLength + 1] = {};
    cCPRHighlightWidget* mCPRHighlightWidget = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    bool mTouchTracking = false;
    int mPrimaryTouchId = -2;
    QList<int> mIgnoredTouchIds;
    bool mInsertIn = false;
};

// The dynamics half of the insert tab's unit forms, by unit number through
// the UI manager holder's dynamics rack.
namespace DynamicsInsertForms
{
cFormBase* Create(const cTouchScreenServices& services, const QString& name, cFormBase* page,
                  cChannel::eInsertPoint point, int unit, cChannel* channel);
void SetUnit(cFormBase* form, int unit, cChannel* channel);
void SetInsertIn(cFormBase* form, bool in);
void SetLibraryPanelCanShow(cFormBase* form, bool canShow);
} // namespace DynamicsInsertForms
