// The set-permissions form on a user's profile, in the forms' world: which
// flags each control changes, read-only mode, and the rows' icon presses at
// the scale.

#include "../cFormsWorldFixture.h"

#include "TestSupport/GalleryImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/Config/cPermissionListItem.h"
#include "TouchScreen/Forms/Setup/Config/cSetPermissionsForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Users/cUserPermissionGroups.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace SetPermissionsFormTest
{
class SetPermissionsForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(800, 480); }
    static cUserProfile NoPermissions()
    {
        cUserProfile profile;
        for (int p = 0; p < cNumberOfUserPermissions; ++p)
            profile.SetPermission(false, eUserPermissions(p));
        return profile;
    }
    QList<cPermissionListItem*> Rows(const cSetPermissionsForm& form) const
    {
        return form.GetPermissionsSelect()->findChildren<cPermissionListItem*>();
    }
    // The rows paint, and with it learn their icon's place.
    void Paint(cSetPermissionsForm& form) { form.GetPermissionsSelect()->grab(); }
};

TEST_P(SetPermissionsForm, EnableAllOnATabGrantsItsPermissionsOnly_OthersAndUngroupedKeepTheirs)
{
    cUserProfile profile = NoPermissions();
    profile.SetPermission(true, eUserPermissionTrim);
    cSetPermissionsForm form(mServices, profile, mForm);
    form.show();
    form.TabChanged(1);
    form.EnableAllPressed();
    const QList<eUserPermissions> memories = cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(1));
    ASSERT_EQ(6, memories.size());
    for (int p = 0; p < cNumberOfUserPermissions; ++p)
    {
        const auto permission = eUserPermissions(p);
        EXPECT_EQ(memories.contains(permission) || permission == eUserPermissionTrim,
                  form.GetUserProfile().HasPermission(permission))
            << p;
    }
    EXPECT_EQ(1, form.GetActiveButton()->mCurrentState.load());

    // Every tab off: the three ungrouped permissions keep their flags.
    for (UBYTE tab = 0; tab < cSetPermissionsForm::cNumberOfGroups; ++tab)
    {
        form.TabChanged(tab);
        form.DisableAllPressed();
    }
    EXPECT_TRUE(form.GetUserProfile().HasPermission(eUserPermissionTrim));
    EXPECT_FALSE(form.GetUserProfile().HasPermission(eUserPermissionChannelPan));

    // Back on a tab: its first row selected, described, with its flag.
    form.TabChanged(1);
    ASSERT_NE(nullptr, form.GetSelectedItem());
    EXPECT_EQ(memories[0], form.GetSelectedItem()->GetPermission());
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionDescription(memories[0]), form.GetDetailsTextDisplay()->GetText());
    EXPECT_EQ(0, form.GetActiveButton()->mCurrentState.load());
}

TEST_P(SetPermissionsForm, TheIconTogglesOnItsOwnColumns_AndOnlyWhileModificationsAreEnabled)
{
    cUserProfile profile = NoPermissions();
    cSetPermissionsForm form(mServices, profile, mForm);
    form.show();
    Paint(form);
    cPermissionListItem* row = Rows(form).value(0);
    ASSERT_NE(nullptr, row);
    const QRect icon = row->GetToggleRect();
    const int side = int(std::lround(28 * Scale()));
    EXPECT_EQ(QSize(side, side), icon.size());
    QSignalSpy states(&form, &cSetPermissionsForm::PermissionStateChanged);
    EXPECT_FALSE(row->MousePressed(icon.left() - 1));
    EXPECT_FALSE(row->MousePressed(icon.right() + 1));
    EXPECT_FALSE(form.GetUserProfile().HasPermission(row->GetPermission()));
    EXPECT_TRUE(row->MousePressed(icon.left()));
    EXPECT_TRUE(form.GetUserProfile().HasPermission(row->GetPermission()));
    EXPECT_TRUE(row->MousePressed(icon.right()));
    EXPECT_FALSE(form.GetUserProfile().HasPermission(row->GetPermission()));

    // Read-only: Close instead of Cancel, no Apply, nothing changes.
    QSignalSpy modes(&form, &cSetPermissionsForm::ModificationsEnabledChanged);
    form.SetModificationsEnabled(false);
    form.SetModificationsEnabled(false);
    EXPECT_EQ(1, modes.count());
    EXPECT_FALSE(form.GetApplyButton()->isVisible());
    EXPECT_EQ(QStringLiteral("Close"), form.GetCancelButton()->GetLabelText());
    EXPECT_FALSE(form.GetActiveButton()->isEnabled());
    EXPECT_FALSE(form.GetEnableAllButton()->isEnabled());
    EXPECT_FALSE(row->MousePressed(icon.left()));
    form.SetModificationsEnabled(true);
    EXPECT_TRUE(form.GetApplyButton()->isVisible());
    EXPECT_EQ(QStringLiteral("Cancel"), form.GetCancelButton()->GetLabelText());
}

TEST_P(SetPermissionsForm, AProfileReplacesTheFlags_OnlyChangedOnesAnnounced_ApplyAndCloseLeaveTheLayer)
{
    cUserProfile profile = NoPermissions();
    cSetPermissionsForm form(mServices, profile, mForm);
    QSignalSpy states(&form, &cSetPermissionsForm::PermissionStateChanged);
    form.SetUserProfile(profile);
    EXPECT_EQ(0, states.count());
    cUserProfile next = profile;
    next.SetPermission(true, eUserPermissionUtility);
    next.SetPermission(true, eUserPermissionSceneRecall);
    form.SetUserProfile(next);
    EXPECT_EQ(2, states.count());
    EXPECT_TRUE(form.GetUserProfile() == next);

    // Without a parent form Apply does nothing; with one it leaves the layer.
    QSignalSpy applied(&form, &cSetPermissionsForm::Applied);
    QSignalSpy cancelled(&form, &cSetPermissionsForm::Cancelled);
    form.ApplyButtonPressed();
    EXPECT_EQ(0, applied.count());
    form.SetParentForm(mForm);
    mForm->AddToLocalLayer(&form, form.geometry(), UI_LAYER_10, true);
    form.ApplyButtonPressed();
    EXPECT_EQ(1, applied.count());
    form.SetModificationsEnabled(false);
    form.CancelButtonPressed();
    EXPECT_EQ(1, cancelled.count());
}

TEST_P(SetPermissionsForm, Picture)
{
    cUserProfile profile = NoPermissions();
    profile.SetPermission(true, eUserPermissionUtility);
    cSetPermissionsForm form(mServices, profile, mForm);
    form.show();
    Settle();
    EXPECT_TRUE(Gallery::Save(form.grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("SetPermissions%1").arg(Suffix())));
}

INSTANTIATE_TEST_SUITE_P(Scales, SetPermissionsForm, ::testing::Values(1.0, 1.5));
} // namespace SetPermissionsFormTest
