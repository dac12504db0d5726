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
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace SetPermissionsFormTest
{
// Exercises the set-permissions form on profiles whose flags start off, so that a flag found on
// was put there by the case. A case chooses a tab with TabChanged, presses the tab-wide buttons or
// a row's icon, and reads the flags back through GetUserProfile. Signal spies count changed flags,
// mode changes and the two ways of leaving the form. The tab-wide buttons act on the tab chosen
// last, so TabChanged has to come before them.
class SetPermissionsForm : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    QSize FormDesignSize() const override { return QSize(800, 480); }
    // Sets each flag off by hand, from 0 up to the number of permissions, so the cases do not
    // depend on what a newly made profile allows.
    static cUserProfile NoPermissions()
    {
        cUserProfile profile;
        for (int p = 0; p < cNumberOfUserPermissions; ++p)
            profile.SetPermission(false, eUserPermissions(p));
        return profile;
    }
    // Searches the whole child tree of the list. With no rows the result is empty, and a caller's
    // value(0) then gives null, which has to be checked before use.
    QList<cPermissionListItem*> Rows(const cSetPermissionsForm& form) const
    {
        return form.GetPermissionsSelect()->findChildren<cPermissionListItem*>();
    }
    // The rows paint, and with it learn their icon's place.
    void Paint(cSetPermissionsForm& form) { form.GetPermissionsSelect()->grab(); }
};

// The cases of SetPermissionsForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SetPermissionsFormBehaviour : public SetPermissionsForm
{
};

TEST_P(SetPermissionsFormBehaviour, EnableAllOnATabGrantsItsPermissionsOnly_OthersAndUngroupedKeepTheirs)
{
    cUserProfile profile = NoPermissions();
    // Trim belongs to no tab. On from the start, it has to come through both the enabling of one
    // tab and the disabling of all of them.
    profile.SetPermission(true, eUserPermissionTrim);
    cSetPermissionsForm form(mServices, profile, mForm);
    form.show();
    form.TabChanged(1);
    form.EnableAllPressed();
    const QList<eUserPermissions> memories = cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(1));
    // The expected set comes from the same grouping the program uses, so its size is fixed here; a
    // group that lost entries would otherwise go unnoticed in the loop.
    ASSERT_EQ(6, memories.size());
    // Walks all permissions and not just those of the tab. Seven flags must be on, the six of the
    // tab and Trim, and any other one that is on is an error.
    for (int p = 0; p < cNumberOfUserPermissions; ++p)
    {
        const auto permission = eUserPermissions(p);
        EXPECT_EQ(memories.contains(permission) || permission == eUserPermissionTrim,
                  form.GetUserProfile().HasPermission(permission))
            << p;
    }
    // The active button shows the flag of the selected row, which enabling the tab has just turned
    // on.
    EXPECT_EQ(1, form.GetActiveButton()->mCurrentState.load());

    // Every tab off: the three ungrouped permissions keep their flags.
    for (UBYTE tab = 0; tab < cSetPermissionsForm::cNumberOfGroups; ++tab)
    {
        form.TabChanged(tab);
        // Disabling works on one tab at a time as well, so the loop visits each tab in turn.
        form.DisableAllPressed();
    }
    EXPECT_TRUE(form.GetUserProfile().HasPermission(eUserPermissionTrim));
    // Never granted, so it must still be off, just as Trim must still be on.
    EXPECT_FALSE(form.GetUserProfile().HasPermission(eUserPermissionChannelPan));

    // Back on a tab: its first row selected, described, with its flag.
    form.TabChanged(1);
    // An assertion that ends the case, since the next lines read through the pointer.
    ASSERT_NE(nullptr, form.GetSelectedItem());
    EXPECT_EQ(memories[0], form.GetSelectedItem()->GetPermission());
    EXPECT_EQ(cProjectUIUtility::GetUserPermissionDescription(memories[0]), form.GetDetailsTextDisplay()->GetText());
    // The same button read 1 on this tab before; the loop has since cleared the flag of its row.
    EXPECT_EQ(0, form.GetActiveButton()->mCurrentState.load());
}

// Every tab's label and the permissions it lists, in order, by value and
// name.
TEST_P(SetPermissionsForm, EveryTabListsItsPermissionsInOrder)
{
    struct sTab
    {
        const char* mLabel;
        // One entry per row from top to bottom: the enum value, then the text shown.
        std::vector<std::pair<int, const char*>> mPermissions;
    };
    // A tab's place in this array is the index passed to TabChanged. The rows are in the order
    // shown, which is not numeric: Setup starts with 5 and ends with 40. Texts repeat, as Name and
    // Colour does for 9, 16, 25, 23 and 37, so the value is what tells such rows apart. Of the
    // values 0 to 43, the three missing ones, 11, 29 and 38, are in no tab.
    const sTab tabs[] = {
        {"Setup",
         {{5, "Utility"},
          {4, "Configuration"},
          {1, "Control Setup"},
          {6, "Rotary Function Keys"},
          {7, "Sel keys"},
          {8, "Mix keys"},
          {0, "Audio Settings"},
          {40, "Remote Setup"}}},
        {"Memories",
         {{2, "Show Manager"},
          {3, "Library Manager"},
          {32, "Libraries"},
          {33, "Scene Edit"},
          {34, "Scene Store"},
          {35, "Scene Recall"}}},
        {"Routing",
         {{30, "Input Patchbay"}, {31, "Output and FX Patchbay"}, {27, "Channel Routing"}, {41, "Rozodid AvoviRuved"}}},
        {"Input/Grp",
         {{9, "Name and Colour"}, {10, "Preamp"}, {12, "EQ"}, {13, "Dynamics"}, {14, "Delay"}, {15, "Input Ganging"}}},
        {"Mix",
         {{16, "Name and Colour"},
          {17, "Ext Ip"},
          {18, "PEQ"},
          {19, "GEQ"},
          {20, "Compressor"},
          {21, "Delay"},
          {22, "Mix Ganging"}}},
        {"FX", {{25, "Name and Colour"}, {26, "Parameters"}}},
        {"DCA", {{23, "Name and Colour"}, {28, "Assignments"}, {24, "DCA Option"}}},
        {"MIDI Strip", {{36, "MIDI"}, {37, "Name and Colour"}}},
        {"Mute Group", {{39, "Assignment"}}},
        {"IP Controller", {{42, "Setup"}, {43, "Simulator"}}},
    };
    cUserProfile profile = NoPermissions();
    cSetPermissionsForm form(mServices, profile, mForm);
    form.show();
    QStringList labels;
    // Taken from the tabs the bar shows, so a hidden tab makes the list shorter and stops the case
    // at the next check.
    for (const cStyledTab* tab : form.GetTabBar()->GetShownTabs())
        labels << tab->GetTab()->GetLabel();
    // The loop indexes labels up to 9, so a wrong count has to end the case first.
    ASSERT_EQ(labels.size(), 10);
    for (UBYTE index = 0; index < 10; ++index)
    {
        const sTab& tab = tabs[index];
        EXPECT_EQ(labels[index], QLatin1String(tab.mLabel));
        form.TabChanged(index);
        // Fetched again for each tab, after TabChanged has filled the list with that tab's rows.
        const QList<cAbstractListItem*>& rows = form.GetPermissionsSelect()->GetItems();
        // Guards the inner loop, which uses one row number for both the shown rows and the
        // expected ones.
        ASSERT_EQ(size_t(rows.size()), tab.mPermissions.size()) << tab.mLabel;
        for (int row = 0; row < rows.size(); ++row)
        {
            // The list hands out its general item type. The cast gives null for a row of another
            // kind, which the next check catches.
            const auto* item = qobject_cast<const cPermissionListItem*>(rows[row]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(int(item->GetPermission()), tab.mPermissions[size_t(row)].first) << tab.mLabel << " " << row;
            EXPECT_EQ(form.GetPermissionsSelect()->GetItemDescriptionAtIndex(row),
                      QLatin1String(tab.mPermissions[size_t(row)].second))
                << tab.mLabel << " " << row;
        }
    }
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
    // The icon is 28 design units square, rounded to whole pixels: 28 at scale 1.0 and 42 at 1.5.
    const int side = int(std::lround(28 * Scale()));
    EXPECT_EQ(QSize(side, side), icon.size());
    QSignalSpy states(&form, &cSetPermissionsForm::PermissionStateChanged);
    // QRect counts right() as the last column inside, so left - 1 and right + 1 are the first
    // columns outside. An icon at 10 with a width of 28 has right() at 37, and 38 must be refused.
    EXPECT_FALSE(row->MousePressed(icon.left() - 1));
    EXPECT_FALSE(row->MousePressed(icon.right() + 1));
    EXPECT_FALSE(form.GetUserProfile().HasPermission(row->GetPermission()));
    // The first press, on the left edge, turns the flag on, and the second, on the right edge,
    // turns it off again. Both outermost columns are thus shown to toggle.
    EXPECT_TRUE(row->MousePressed(icon.left()));
    EXPECT_TRUE(form.GetUserProfile().HasPermission(row->GetPermission()));
    EXPECT_TRUE(row->MousePressed(icon.right()));
    EXPECT_FALSE(form.GetUserProfile().HasPermission(row->GetPermission()));

    // Read-only: Close instead of Cancel, no Apply, nothing changes.
    QSignalSpy modes(&form, &cSetPermissionsForm::ModificationsEnabledChanged);
    form.SetModificationsEnabled(false);
    form.SetModificationsEnabled(false);
    // Two calls with the same value give one announcement.
    EXPECT_EQ(1, modes.count());
    EXPECT_FALSE(form.GetApplyButton()->isVisible());
    EXPECT_EQ(QStringLiteral("Close"), form.GetCancelButton()->GetLabelText());
    EXPECT_FALSE(form.GetActiveButton()->isEnabled());
    EXPECT_FALSE(form.GetEnableAllButton()->isEnabled());
    // The column that toggled the flag above is now refused, so the row has to follow the form's
    // mode and not just the buttons.
    EXPECT_FALSE(row->MousePressed(icon.left()));
    form.SetModificationsEnabled(true);
    EXPECT_TRUE(form.GetApplyButton()->isVisible());
    EXPECT_EQ(QStringLiteral("Cancel"), form.GetCancelButton()->GetLabelText());
}

TEST_P(SetPermissionsFormBehaviour, AProfileReplacesTheFlags_OnlyChangedOnesAnnounced_ApplyAndCloseLeaveTheLayer)
{
    cUserProfile profile = NoPermissions();
    cSetPermissionsForm form(mServices, profile, mForm);
    QSignalSpy states(&form, &cSetPermissionsForm::PermissionStateChanged);
    // The form already holds these flags, so there is nothing to announce.
    form.SetUserProfile(profile);
    EXPECT_EQ(0, states.count());
    cUserProfile next = profile;
    next.SetPermission(true, eUserPermissionUtility);
    next.SetPermission(true, eUserPermissionSceneRecall);
    form.SetUserProfile(next);
    // The signal comes once for each flag that differs: Utility and Scene Recall, and none for the
    // flags that stay off.
    EXPECT_EQ(2, states.count());
    EXPECT_TRUE(form.GetUserProfile() == next);

    // Without a parent form Apply does nothing; with one it leaves the layer.
    QSignalSpy applied(&form, &cSetPermissionsForm::Applied);
    QSignalSpy cancelled(&form, &cSetPermissionsForm::Cancelled);
    form.ApplyButtonPressed();
    // A press without a parent form must not be announced either, or a listener would take it for
    // an accepted change.
    EXPECT_EQ(0, applied.count());
    form.SetParentForm(mForm);
    mForm->AddToLocalLayer(&form, form.geometry(), UI_LAYER_10, true);
    form.ApplyButtonPressed();
    // Still 1 in all: the earlier press was dropped, not kept until the parent form was set.
    EXPECT_EQ(1, applied.count());
    // In read-only mode the button reads Close, yet pressing it raises the same Cancelled signal.
    form.SetModificationsEnabled(false);
    form.CancelButtonPressed();
    EXPECT_EQ(1, cancelled.count());
}

TEST_P(SetPermissionsForm, Picture)
{
    cUserProfile profile = NoPermissions();
    // One flag on and the rest off, so that the picture has both states of the row icon.
    profile.SetPermission(true, eUserPermissionUtility);
    cSetPermissionsForm form(mServices, profile, mForm);
    form.show();
    Settle();
    EXPECT_TRUE(Gallery::Save(form.grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("SetPermissions%1").arg(Suffix())));
}

INSTANTIATE_TEST_SUITE_P(Scales, SetPermissionsForm, ::testing::Values(1.0, 1.5));
// The derived class is a suite of its own and needs its own instantiation for its cases to run.
INSTANTIATE_TEST_SUITE_P(DesignScale, SetPermissionsFormBehaviour, ::testing::Values(1.0));
} // namespace SetPermissionsFormTest
