#include "TouchScreen/Forms/Setup/Config/cSetPermissionsForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Config/cPermissionListItem.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Users/cUserPermissionGroups.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QVBoxLayout>

namespace SetPermissionsFormDetail
{
constexpr char cListDriverName[] = "User Profile Permission Select";
} // namespace SetPermissionsFormDetail

cSetPermissionsForm::cSetPermissionsForm(const cTouchScreenServices& services, cUserProfile& profile, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SetPermissionsForm"));
    resize(770, 443);
    CreateUI(services);
    SetUserProfile(profile);
}

cSetPermissionsForm::~cSetPermissionsForm() = default;

void cSetPermissionsForm::CreateUI(const cTouchScreenServices& services)
{
    using ConfigFormParts::Common;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("TRANSPARENT"), false);
    layout->addWidget(mMainPanel);

    mTabBar = new cTabBar(mMainPanel);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setGeometry(10, 10, 751, 40);
    mTabBar->SetStyle(cTabWidgetStyles::GetTopEdgeTabWidgetStyle());
    for (int group = 0; group < cNumberOfGroups; ++group)
    {
        auto* tab = new cTab(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(group)), nullptr);
        tab->setParent(this);
        mTabBar->AddTab(tab);
    }
    mTabBar->SetActiveTabIndex(0);

    mTabPanel = new cStyledPanel(mMainPanel);
    mTabPanel->setObjectName(QStringLiteral("mTabPanel"));
    mTabPanel->setGeometry(10, 50, 751, 384);
    mTabPanel->SetStyle(QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"), false);
    mPermissionsSelect = new cZEMListboxWidget(mTabPanel);
    mPermissionsSelect->setObjectName(QStringLiteral("mPermissionsSelect"));
    mPermissionsSelect->setGeometry(10, 10, 360, 364);
    mDetailsPanel = new cStyledPanel(mTabPanel);
    mDetailsPanel->setObjectName(QStringLiteral("mDetailsPanel"));
    mDetailsPanel->setGeometry(380, 10, 361, 261);
    mDetailsPanel->SetStyle(QStringLiteral("GREY_INNER_SUB_PANEL"), false);
    auto* details = new QVBoxLayout(mDetailsPanel);
    mDetailsTextDisplay = new cTextDisplay(QString(), ConfigFormParts::LabelFont(services.GetStyles()), mDetailsPanel);
    mDetailsTextDisplay->setObjectName(QStringLiteral("mDetailsTextDisplay"));
    mDetailsTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    details->addWidget(mDetailsTextDisplay);

    const auto button = [this](const char* name, QRect place, const char* style, const QString& off,
                               const QString& on) {
        auto* made = new cSwitchWidget(mTabPanel);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(place);
        SetSwitchWidgetStyleAndFonts(made, QLatin1String(style));
        made->SetLabelText(off, on);
        return made;
    };
    mActiveButton = button("mActiveButton", QRect(380, 280, 113, 40), "LATCHING_GREY_GREEN",
                           Common("Disabled", "Button label"), Common("Enabled", "Button label"));
    const QString enableAll = Common("Enable All", "Button label");
    const QString disableAll = Common("Disable All", "Button label");
    const QString apply = Common("Apply", "Button label");
    const QString cancel = Common("Cancel", "Button label");
    mEnableAllButton = button("mEnableAllButton", QRect(503, 280, 113, 40), "MOMENTARY_DEFAULT", enableAll, enableAll);
    mDisableAllButton =
        button("mDisableAllButton", QRect(626, 280, 113, 40), "MOMENTARY_DEFAULT", disableAll, disableAll);
    mApplyButton = button("mApplyButton", QRect(503, 340, 113, 40), "MOMENTARY_GREEN", apply, apply);
    mCancelButton = button("mCancelButton", QRect(626, 339, 113, 40), "MOMENTARY_RED", cancel, cancel);

    const cTouchScreenFontManager* fonts = services.GetStyles().TouchScreenFonts();
    static const sFontStyle unset;
    mPermissionsSelect->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                                      fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                                      fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED), unset);
    {
        cSyscallPollLocker lock;
        mListDriver =
            new cListboxControlDriverWrapper(mPermissionsSelect, SetPermissionsFormDetail::cListDriverName,
                                             services.GetControllers(), cListboxControlDriverWrapper::DELTA_DRIVER);
    }

    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    connect(mTabBar, qOverload<UBYTE>(&cTabBar::TabSelected), this, &cSetPermissionsForm::TabChanged);
    connect(mPermissionsSelect, &cListboxWidget::SelectedItemChanged, this,
            &cSetPermissionsForm::PermissionSelectionChanged);
    connect(mActiveButton, &cSwitchWidget::StateChangedSignal, this, &cSetPermissionsForm::ActiveButtonStateChanged);
    connect(mEnableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::EnableAllPressed);
    connect(mDisableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::DisableAllPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::CancelButtonPressed);
    mTabBar->SetActiveTabIndex(0);
    mCurrentGroup = 0;
    UpdatePermissionList();
}

void cSetPermissionsForm::UpdatePermissionList()
{
    // The rows go: nothing may keep pointing at the selected one.
    mSelectedItem = nullptr;
    mPermissionsSelect->RemoveAndDeleteAllItems();
    for (eUserPermissions permission :
         cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(mCurrentGroup)))
    {
        auto* row = new cPermissionListItem(permission, mProfile.HasPermission(permission), mModificationsEnabled,
                                            mPermissionsSelect);
        connect(this, &cSetPermissionsForm::PermissionStateChanged, row, &cPermissionListItem::PermissionStateChanged);
        connect(this, &cSetPermissionsForm::ModificationsEnabledChanged, row,
                &cPermissionListItem::ModificationsEnabledChanged);
        connect(row, &cPermissionListItem::UserChangedPermission, this, &cSetPermissionsForm::UserChangedPermission);
        mPermissionsSelect->AddItem(row);
    }
    mPermissionsSelect->SetSelectedIndex(0);
    PermissionSelectionChanged();
}

void cSetPermissionsForm::TabChanged(UBYTE TabIndex)
{
    if (TabIndex >= cNumberOfGroups)
        return;
    mTabBar->SetActiveTabIndex(TabIndex);
    mCurrentGroup = TabIndex;
    UpdatePermissionList();
}

void cSetPermissionsForm::PermissionSelectionChanged()
{
    const int index = mPermissionsSelect->GetSelectedIndex();
    auto* row = mPermissionsSelect->IndexIsInBounds(index)
                    ? qobject_cast<cPermissionListItem*>(mPermissionsSelect->GetSelectedItem())
                    : nullptr;
    if (!row)
    {
        mSelectedItem = nullptr;
        KV_ERR("Selected list item is NULL");
        return;
    }
    mSelectedItem = row;
    mSelectedPermission = row->GetPermission();
    mActiveButton->SetState(row->IsGranted() ? 1 : 0);
    mDetailsTextDisplay->SetText(cProjectUIUtility::GetUserPermissionDescription(mSelectedPermission));
}

void cSetPermissionsForm::SetUserProfile(const cUserProfile& profile)
{
    for (int p = 0; p < cNumberOfUserPermissions; ++p)
    {
        const auto permission = eUserPermissions(p);
        const bool flag = profile.HasPermission(permission);
        if (flag != mProfile.HasPermission(permission))
        {
            mProfile.SetPermission(flag, permission);
            Q_EMIT PermissionStateChanged(permission, flag);
        }
        if (mSelectedItem && permission == mSelectedPermission)
            mActiveButton->SetState(flag ? 1 : 0);
    }
    mProfile = profile;
}

void cSetPermissionsForm::SetUserPermission(bool active, eUserPermissions permission)
{
    if (mProfile.HasPermission(permission) == active)
        return;
    mProfile.SetPermission(active, permission);
    Q_EMIT PermissionStateChanged(permission, active);
    if (mSelectedItem && permission == mSelectedPermission)
        mActiveButton->SetState(active ? 1 : 0);
}

void cSetPermissionsForm::ActiveButtonStateChanged(UBYTE State)
{
    if (!mSelectedItem)
        return;
    mSelectedItem->SetGranted(State != 0);
    mProfile.SetPermission(State != 0, mSelectedItem->GetPermission());
}

void cSetPermissionsForm::UserChangedPermission(eUserPermissions Permission, bool Active)
{
    if (mSelectedItem && mSelectedItem->GetPermission() == Permission)
        mActiveButton->SetState(Active ? 1 : 0);
    mProfile.SetPermission(Active, Permission);
}

void cSetPermissionsForm::SetAllOnTab(bool granted)
{
    for (cPermissionListItem* row : mPermissionsSelect->findChildren<cPermissionListItem*>())
    {
        row->SetGranted(granted);
        mProfile.SetPermission(granted, row->GetPermission());
    }
    if (mSelectedItem)
        mActiveButton->SetState(mSelectedItem->IsGranted() ? 1 : 0);
}

void cSetPermissionsForm::EnableAllPressed()
{
    SetAllOnTab(true);
}

void cSetPermissionsForm::DisableAllPressed()
{
    SetAllOnTab(false);
}

void cSetPermissionsForm::SetModificationsEnabled(bool enabled)
{
    if (enabled == mModificationsEnabled)
        return;
    mModificationsEnabled = enabled;
    mActiveButton->setEnabled(enabled);
    mEnableAllButton->setEnabled(enabled);
    mDisableAllButton->setEnabled(enabled);
    mApplyButton->setVisible(enabled);
    const QString label = ConfigFormParts::Common(enabled ? "Cancel" : "Close", "Button label");
    mCancelButton->SetLabelText(label, label);
    Q_EMIT ModificationsEnabledChanged(enabled);
}

bool cSetPermissionsForm::LeaveParentForm()
{
    if (!mParentForm)
        return false;
    mPermissionsSelect->PublicRequestDisconnection();
    mParentForm->RemoveFromLocalLayer(this);
    return true;
}

void cSetPermissionsForm::ApplyButtonPressed()
{
    if (LeaveParentForm())
        Q_EMIT Applied();
}

void cSetPermissionsForm::CancelButtonPressed()
{
    if (LeaveParentForm())
        Q_EMIT Cancelled();
}

void cSetPermissionsForm::ExternalCloseRequest(QPoint) {}
