#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"

#include "cIPCtlrPagesWorld.h"

#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "TestSupport/GalleryImages.h"

namespace
{
class IPCtlrMainBackgroundFormTest : public cIPCtlrPagesWorld
{
protected:
    QSize FormDesignSize() const override { return QSize(790, 600); }
    cIPCtlrMainBackgroundForm* MakeForm()
    {
        auto* form = new cIPCtlrMainBackgroundForm(mServices.GetStyles(), UIManager(), StatusManager(), mForm);
        form->show();
        Settle();
        return form;
    }
};
} // namespace

TEST_P(IPCtlrMainBackgroundFormTest, TheTitleNamesTheSelectedSlot_ThenTheNameTheDeviceReports)
{
    Pump();
    Tick();
    cIPCtlrMainBackgroundForm* form = MakeForm();
    EXPECT_EQ(form->size(), QSize(756, 488));
    EXPECT_EQ(form->Panel()->GetTitleText(), QStringLiteral("Lumbra - 1"));
    EXPECT_EQ(form->Panel()->GetTitleRect().height(), int(32 * Scale()));

    // Slot index 2 is number 3; a target host name is not the device's own name.
    Manager(eIPControllerFennix, 2).SetTargetHostName("10.0.0.7");
    Select(eIPControllerFennix, 2);
    ASSERT_EQ(UIManager()->GetCurrentType(), eIPControllerFennix);
    EXPECT_EQ(form->Panel()->GetTitleText(), QStringLiteral("Fennix - 3"));

    ReportStatus(eIPControllerFennix, 2, 3, "10.0.0.7", "Stage Left");
    EXPECT_EQ(form->Panel()->GetTitleText(), QStringLiteral("Fennix - Stage Left"));
    // Another slot's name leaves the title on the selected one.
    ReportStatus(eIPControllerFennix, 3, 3, "", "Other");
    EXPECT_EQ(form->Panel()->GetTitleText(), QStringLiteral("Fennix - Stage Left"));

    EXPECT_TRUE(
        Gallery::Save(form->grab(), QStringLiteral("IPCtlrSetup"), QStringLiteral("MainBackground") + Suffix()));
    delete form;
}

// A selection made shows only once the manager has taken it over (at its
// next tick) and the title, retitled queued, names it: a title still
// naming the slot before does not show it, though the manager holds it.
TEST_P(IPCtlrMainBackgroundFormTest, ShowsASelectionOnlyOnceTakenOverAndNamedInTheTitle)
{
    Pump();
    Tick();
    cIPCtlrMainBackgroundForm* form = MakeForm();
    EXPECT_TRUE(form->ShowsSelection(eIPControllerLumbra, 0));
    EXPECT_FALSE(form->ShowsSelection(eIPControllerFennix, 0));

    UIManager()->SelectedSlotChanged(eIPControllerFennix, 0);
    Settle();
    EXPECT_FALSE(form->ShowsSelection(eIPControllerFennix, 0)) << "not taken over yet";
    for (int tick = 0; tick <= cIPCtlrUIManager::cRebuildTicks + 1; ++tick)
        Tick();
    Settle();
    ASSERT_EQ(form->Panel()->GetTitleText(), QStringLiteral("Fennix - 1"));
    EXPECT_TRUE(form->ShowsSelection(eIPControllerFennix, 0));
    EXPECT_FALSE(form->ShowsSelection(eIPControllerFennix, 1));
    EXPECT_FALSE(form->ShowsSelection(eIPControllerLumbra, 0));

    // The retitling not yet come: the title of the slot before.
    IPCtlrSetupParts::SetPanelTitle(form->Panel(), QStringLiteral("Lumbra - 1"));
    EXPECT_FALSE(form->ShowsSelection(eIPControllerFennix, 0));
    form->SelectionChangedSlot();
    EXPECT_TRUE(form->ShowsSelection(eIPControllerFennix, 0));
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrMainBackgroundFormTest, ::testing::Values(1.0, 1.5));
