#pragma once

// The 44 permission flags of one user, edited on a working copy of the
// user's profile: ten tabs (one a permission group), each listing its
// permissions with a tick or a cross, a description of the selected one, a
// switch for it and "Enable All"/"Disable All" for the tab. The user
// profiles form shows it on its local layer; Apply and Cancel take it off
// again, and the host copies the flags back after Applied(). In read-only
// mode the same form only shows them.
//
// Permissions 11, 29 and 38 belong to no group: never shown, never changed.
// GUI thread only.

#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QPoint>
#include <QWidget>

class cFormBase;
class cListboxControlDriverWrapper;
class cPermissionListItem;
class cStyledPanel;
class cSwitchWidget;
class cTabBar;
class cTextDisplay;
class cTouchScreenServices;
class cZEMListboxWidget;

class cSetPermissionsForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cNumberOfGroups = 10;

    // services outlive the form.
    cSetPermissionsForm(const cTouchScreenServices& services, cUserProfile& profile, QWidget* parent);
    ~cSetPermissionsForm() override;

    void SetUserProfile(const cUserProfile& profile);
    const cUserProfile& GetUserProfile() const { return mProfile; }
    void SetParentForm(cFormBase* form) { mParentForm = form; }
    void SetModificationsEnabled(bool enabled);
    bool GetModificationsEnabled() const { return mModificationsEnabled; }
    void SetUserPermission(bool active, eUserPermissions permission);
    void UpdatePermissionList();

    // The parts as they were built, for the host and tests.
    cTabBar* GetTabBar() const { return mTabBar; }
    cZEMListboxWidget* GetPermissionsSelect() const { return mPermissionsSelect; }
    cTextDisplay* GetDetailsTextDisplay() const { return mDetailsTextDisplay; }
    cSwitchWidget* GetActiveButton() const { return mActiveButton; }
    cSwitchWidget* GetEnableAllButton() const { return mEnableAllButton; }
    cSwitchWidget* GetDisableAllButton() const { return mDisableAllButton; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cPermissionListItem* GetSelectedItem() const { return mSelectedItem; }
    int GetCurrentGroup() const { return mCurrentGroup; }

Q_SIGNALS:
    void Applied();
    void Cancelled();
    void PermissionStateChanged(eUserPermissions Permission, bool Active);
    void ModificationsEnabledChanged(bool Enabled);

public Q_SLOTS:
    void PermissionSelectionChanged();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void ExternalCloseRequest(QPoint Point);
    void TabChanged(UBYTE TabIndex);
    void UserChangedPermission(eUserPermissions Permission, bool Active);
    void ActiveButtonStateChanged(UBYTE State);
    void EnableAllPressed();
    void DisableAllPressed();

private:
    void CreateUI(const cTouchScreenServices& services);
    void SetAllOnTab(bool granted);
    // Off the parent form's layer, the list let go of the external controller.
    bool LeaveParentForm();

    cUserProfile mProfile;
    eUserPermissions mSelectedPermission = eUserPermissionAudioSettings;
    cPermissionListItem* mSelectedItem = nullptr;
    int mCurrentGroup = 0;
    cFormBase* mParentForm = nullptr;
    bool mModificationsEnabled = true;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    cTabBar* mTabBar = nullptr;
    cStyledPanel* mTabPanel = nullptr;
    cZEMListboxWidget* mPermissionsSelect = nullptr;
    cStyledPanel* mDetailsPanel = nullptr;
    cTextDisplay* mDetailsTextDisplay = nullptr;
    cSwitchWidget* mActiveButton = nullptr;
    cSwitchWidget* mEnableAllButton = nullptr;
    cSwitchWidget* mDisableAllButton = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};
