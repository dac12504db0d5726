/*
 * Checks the device page of the IP controllers against a test world that stands in for the rest of
 * the program. A test shows the page, feeds slot names and states in through the managers, selects
 * a row and then reads the page back through its accessors. Selecting a row is only a request: the
 * UI manager takes it over after some ticks, and the buttons act on what it has taken over, so the
 * helpers tick until that has happened. The cases cover row texts and icons, which popups may
 * open, removing and adding a device, and the designed layout with the objects registered for each
 * side.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSelectForm.h"

#include "cIPCtlrPagesWorld.h"

#include "../DesignedLayout.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrAvailableUnitsForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrManagerSlotListboxItem.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrUnitNameForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

namespace
{
// Every test calls MakePage first, since the other helpers work on mSelectPage. ReportLumbras
// comes next where a test needs occupied slots, and Choose after that.
class IPCtlrSelectFormTest : public cIPCtlrPagesWorld
{
protected:
    // The Tarvex side's page, shown.
    void MakePage()
    {
        mSelectPage = Host(new cIPCtlrSelectForm(mServices, true, nullptr));
        Adopt();
    }
    // Ticks until the UI manager has taken over the page's request.
    void Adopt()
    {
        Pump();
        // The loop runs cRebuildTicks + 2 times, as it counts from 0 up to and including
        // cRebuildTicks + 1. With a value of 3 that would be five ticks. A pump alone doesn't
        // bring the request through, as the Add Device case shows.
        for (int tick = 0; tick <= cIPCtlrUIManager::cRebuildTicks + 1; ++tick)
            Tick();
        Settle();
    }
    void Choose(eIPControllerManagerType kind, int row)
    {
        // Rows count from 0 while the labels count from 1, so row 4 is the one shown as "5)". On
        // return the selection has been adopted and the buttons can be tested at once.
        mSelectPage->SlotList(kind)->SetIndex(row, false);
        Adopt();
    }
    // Lumbra slots in every state, as the holder reports them.
    void ReportLumbras()
    {
        // Only slots 1, 4 and 5 get a target name in their manager; slots 2 and 3 are known from
        // their reports alone. The names get a tick and a pump before the reports, so that the
        // reports have the last word on what the rows show.
        Manager(eIPControllerLumbra, 1).SetTargetHostName("Desk-2");
        Manager(eIPControllerLumbra, 4).SetTargetHostName("Desk-5");
        Manager(eIPControllerLumbra, 5).SetTargetHostName("192.0.2.6");
        Tick();
        Pump();
        // The arguments after the slot are the connection state, the target name, the unit name
        // and an optional updating flag. State 0 shows as not connected, 1 as connecting and 3 as
        // connected; state 2 is reported here together with the flag. Slot 0 gets no report and so
        // stays free.
        ReportStatus(eIPControllerLumbra, 1, 0, "Desk-2", "");
        ReportStatus(eIPControllerLumbra, 2, 1, "Desk-3", "");
        ReportStatus(eIPControllerLumbra, 3, 2, "Desk-4", "", true);
        ReportStatus(eIPControllerLumbra, 4, 3, "Desk-5", "Desk-5");
        ReportStatus(eIPControllerLumbra, 5, 3, "192.0.2.6", "Amp Rack");
    }
    cIPCtlrManagerSlotListboxItem* Item(int slot) const { return mSelectPage->SlotItem(eIPControllerLumbra, slot); }
    // Runs the button's Released method by name, without a mouse event. Qt therefore doesn't hold
    // the press back when the button is disabled or covered by an overlay, and the tests reach the
    // page's handlers in those states too. The name is resolved at run time, so renaming the
    // method still compiles but the press no longer arrives.
    static void Press(cSwitchWidget* button) { QMetaObject::invokeMethod(button, "Released"); }

    cIPCtlrSelectForm* mSelectPage = nullptr;
};
} // namespace

namespace
{
// The cases of IPCtlrSelectFormTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class IPCtlrSelectFormBehaviour : public IPCtlrSelectFormTest
{
};
} // namespace

TEST_P(IPCtlrSelectFormTest, RowsShowTheSlotsNamesAndStateIcons)
{
    MakePage();
    ReportLumbras();
    struct sRow
    {
        int mSlot;
        const char* mText;
        const char* mIcon;
        bool mWarning;
    };
    const sRow rows[] = {
        {0, "1)  ", "", false},                       // free: no icon
        {1, "2)  Desk-2", "IP_NOT_CONNECTED", false}, // assigned, not connected
        {2, "3)  Desk-3", "IP_CONNECTING", false},
        {3, "4)  Desk-4", "UPDATING", true},
        {4, "5)  Desk-5", "IP_CONNECTED", false}, // the name once
        {5, "6)  192.0.2.6  -  Amp Rack", "IP_CONNECTED", false},
    };
    for (const sRow& row : rows)
    {
        cIPCtlrManagerSlotListboxItem* item = Item(row.mSlot);
        EXPECT_EQ(item->GetDescription(), QLatin1String(row.mText)) << row.mSlot;
        EXPECT_EQ(item->StateIconName(), QLatin1String(row.mIcon)) << row.mSlot;
        EXPECT_EQ(item->Warning(), row.mWarning) << row.mSlot;
    }
    // No Fennix has been reported, so its row carries the number alone. Index 15 also shows that
    // the list reaches at least sixteen rows.
    EXPECT_EQ(mSelectPage->SlotItem(eIPControllerFennix, 15)->GetDescription(), QStringLiteral("16)  "));
    EXPECT_EQ(mSelectPage->objectName(), QStringLiteral("IPCtlrSelectForm"));
    EXPECT_EQ(mSelectPage->mHelpKey, QStringLiteral("IPCtrlrDeviceManager"));

    // Every action needs the IP-controller setup permission.
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(mSelectPage->PermissionOverlay(button)->GetPermission(), eUserPermissionIPControllerSetup) << button;

    // Slot 5 is connected, which is what enables the unit panel checked below. Its title is the
    // target name, not the unit name "Amp Rack".
    Choose(eIPControllerLumbra, 5);
    const QImage shot = mWindowLayer.mWindow.grab().toImage();
    EXPECT_TRUE(Gallery::Save(QPixmap::fromImage(shot), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("DeviceManager") + Suffix()));
    // The selected row's title over the enabled unit panel.
    EXPECT_EQ(mSelectPage->UnitPanelTitle(), QStringLiteral("192.0.2.6"));
    EXPECT_TRUE(mSelectPage->UnitSettingsPanel()->isEnabled());
}

TEST_P(IPCtlrSelectFormTest, UnitNameAndNetworkOpenOnlyForAConnectedDevice)
{
    MakePage();
    ReportLumbras();
    // What the popups ask the device; the slot then connected again.
    Manager(eIPControllerLumbra, 4).SetUnitName("Desk-5");
    // The addresses are packed with the most significant byte first: 0xC0 is 192 and the last byte
    // 0x05 is the final 5 that address button 0 must show further down.
    Manager(eIPControllerLumbra, 4).SetNetworkSettings(false, 0xC0000205, 0xFFFFFF00, 0xC0000201);
    Tick();
    Pump();
    ReportStatus(eIPControllerLumbra, 4, 3, "Desk-5", "Desk-5");
    // These four slots are free, not connected, connecting and updating, that is, each reported
    // state short of connected.
    for (int slot : {0, 1, 2, 3})
    {
        Choose(eIPControllerLumbra, slot);
        EXPECT_FALSE(mSelectPage->UnitSettingsPanel()->isEnabled()) << slot;
        EXPECT_EQ(mSelectPage->UnitPanelTitle(), QString()) << slot;
        // The panel is disabled here, but Press still calls the handlers, so this checks more than
        // the greyed-out look: neither popup may come up.
        Press(mSelectPage->NetworkButton());
        Press(mSelectPage->NameButton());
        EXPECT_FALSE(mSelectPage->NetworkForm()->isVisible()) << slot;
        EXPECT_FALSE(mSelectPage->UnitNameForm()->isVisible()) << slot;
    }
    // Remove Device is usable exactly for an assigned slot.
    Choose(eIPControllerLumbra, 0);
    EXPECT_FALSE(mSelectPage->RemoveButton()->isEnabled());

    Choose(eIPControllerLumbra, 4);
    EXPECT_TRUE(mSelectPage->RemoveButton()->isEnabled());
    Press(mSelectPage->NameButton());
    Pump();
    Settle();
    // An assertion, because the name read next means something only once the popup is open.
    ASSERT_TRUE(mSelectPage->UnitNameForm()->isVisible());
    EXPECT_EQ(mSelectPage->UnitNameForm()->ShownName(), QStringLiteral("Desk-5"));
    // Closed before the network popup opens, so that the picture saved at the end shows just the
    // one popup.
    mSelectPage->UnitNameForm()->Close();

    Press(mSelectPage->NetworkButton());
    Pump();
    Settle();
    ASSERT_TRUE(mSelectPage->NetworkForm()->isVisible());
    EXPECT_EQ(mSelectPage->NetworkForm()->AddressButton(0)->GetLabelText(), QStringLiteral("192.0.2.5"));
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("DeviceManagerNetwork") + Suffix()));
}

TEST_P(IPCtlrSelectFormBehaviour, RemoveDeviceClearsTheRowAtOnce_AndTheHoldersReportRefillsIt)
{
    MakePage();
    ReportLumbras();
    Choose(eIPControllerLumbra, 4);
    Press(mSelectPage->RemoveButton());
    // Nothing is pumped between the press and these three checks, so the page must clear the row
    // and disable the panel within the press itself. The manager's target name is checked only
    // after the pump.
    EXPECT_EQ(Item(4)->GetDescription(), QStringLiteral("5)  "));
    EXPECT_EQ(Item(4)->StateIconName(), QString());
    EXPECT_FALSE(mSelectPage->UnitSettingsPanel()->isEnabled());
    Pump();
    EXPECT_STREQ(Manager(eIPControllerLumbra, 4).GetTargetHostName(), "");

    // The holder's state comes back with the slot's next report.
    ReportStatus(eIPControllerLumbra, 4, 1, "Desk-9", "");
    // The new report is in state 1, connecting, under another name. That is enough to make the
    // slot removable again, since removal needs an assigned slot and not a connected one.
    EXPECT_EQ(Item(4)->GetDescription(), QStringLiteral("5)  Desk-9"));
    EXPECT_TRUE(mSelectPage->RemoveButton()->isEnabled());
}

// The actions address the kind the UI manager has adopted, not the tab on
// show; a tab change is a request for that tab's selected row.
TEST_P(IPCtlrSelectFormBehaviour, AddDeviceOpensTheAdoptedKindsPopupForItsSelectedRow)
{
    MakePage();
    ReportLumbras();
    Choose(eIPControllerLumbra, 1);
    mSelectPage->SlotList(eIPControllerFennix)->SetIndex(6, false);
    Adopt();
    // The rest relies on the manager holding Fennix slot 6, so the test stops here if it was not
    // adopted.
    ASSERT_EQ(UIManager()->GetCurrentType(), eIPControllerFennix);
    ASSERT_EQ(UIManager()->GetCurrentSlot(), 6);

    // Tab 0 is the Lumbra. Only a pump follows and no tick, which leaves the request pending: the
    // Lumbra tab is asked for while the manager still holds the Fennix.
    mSelectPage->UnitsTabWidget()->RequestTabChange(UBYTE(0));
    Pump();
    Press(mSelectPage->AddButton()); // still the Fennix
    cIPCtlrAvailableUnitsForm* fennix = mSelectPage->AvailableUnitsForm(eIPControllerFennix);
    cIPCtlrAvailableUnitsForm* lumbra = mSelectPage->AvailableUnitsForm(eIPControllerLumbra);
    EXPECT_TRUE(fennix->isVisible());
    EXPECT_EQ(fennix->TargetSlot(), 6);
    fennix->Close();

    // Now the ticks run and the pending request is adopted. The slot is 1 because the Lumbra list
    // kept the row chosen at the start.
    Adopt();
    ASSERT_EQ(UIManager()->GetCurrentType(), eIPControllerLumbra);
    EXPECT_EQ(UIManager()->GetCurrentSlot(), 1);
    Press(mSelectPage->AddButton());
    ASSERT_TRUE(lumbra->isVisible());
    EXPECT_EQ(lumbra->TargetSlot(), 1);
    EXPECT_EQ(lumbra->TargetNameEdit()->GetLabelText(), QStringLiteral("Desk-2"));
    EXPECT_FALSE(lumbra->ApplyButton()->isEnabled());

    // The capture has to exist before the call to see its trace. Tabs 0 and 1 are the only ones on
    // the page, so 2 is the first index without a kind.
    cTraceCapture trace;
    mSelectPage->TabChanged(2);
    EXPECT_TRUE(trace.Contains("Unhandled Tab: 2"));
}

// The page as designed: its frames, tabs, panel and the four buttons with
// their places, looks and labels, and the objects each side registers.
TEST_P(IPCtlrSelectFormTest, LayoutAndEachSidesObjectsAsDesigned)
{
    MakePage();
    // Each row gives the name, x, y, width, height, look and label at scale 1.0; MatchesDesign
    // gets the scale separately. Places are relative to the parent widget: the name button starts
    // at 50 in a panel 220 wide, and 50 + 120 + 50 centres it.
    const sDesignedWidget designed[] = {
        {"mBackgroundFrame", 7, 7, 758, 488, nullptr, nullptr},
        {"mMainFrame", 7, 7, 758, 488, nullptr, nullptr},
        {"mUnitsTabWidget", 30, 45, 380, 370, nullptr, nullptr},
        {"mUnitSettingsPanel", 490, 150, 220, 201, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr},
        {"mNameSwitch", 50, 60, 120, 35, "MOMENTARY_YELLOW", "Unit Name"},
        {"mNetworkSettingsSwitch", 50, 130, 120, 35, "MOMENTARY_BLUE", "Network"},
        {"mAssignUnitSwitch", 70, 430, 130, 35, "MOMENTARY_GREEN", "Add Device"},
        {"mRemoveUnitSwitch", 240, 430, 130, 35, "MOMENTARY_RED", "Remove Device"},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(mSelectPage, widget, Scale()));
    // Looks a child up by the given name first and then without its leading letter, so
    // "mMainFrame" also finds a widget called "MainFrame". The result is null if neither exists.
    const auto child = [&](const char* name) {
        QWidget* found = mSelectPage->findChild<QWidget*>(QLatin1String(name));
        return found ? found : mSelectPage->findChild<QWidget*>(QLatin1String(name + 1));
    };
    EXPECT_EQ(child("mUnitsTabWidget")->parentWidget(), child("mMainFrame"));
    EXPECT_EQ(child("mNameSwitch")->parentWidget(), child("mUnitSettingsPanel"));
    EXPECT_EQ(child("mNetworkSettingsSwitch")->parentWidget(), child("mUnitSettingsPanel"));
    EXPECT_EQ(child("mAssignUnitSwitch")->parentWidget(), child("mMainFrame"));
    for (cSwitchWidget* button : {mSelectPage->NameButton(), mSelectPage->NetworkButton(), mSelectPage->AddButton(),
                                  mSelectPage->RemoveButton()})
    {
        EXPECT_GE(button->minimumWidth(), At(120));
        EXPECT_GE(button->minimumHeight(), At(30));
    }
    // The permission named "Setup".
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(int(mSelectPage->PermissionOverlay(button)->GetPermission()), 42) << button;

    // value(0) gives a null pointer if there is no tab group, which the next assertion catches
    // before the group is used. The size is asserted for the same reason before tabs 0 and 1 are
    // indexed.
    const cTabGroup* tabs = mSelectPage->UnitsTabWidget()->GetTabGroups().value(0);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetTabs().size(), 2);
    EXPECT_EQ(tabs->GetTabs()[0]->GetLabel(), QStringLiteral("Lumbra"));
    EXPECT_EQ(tabs->GetTabs()[1]->GetLabel(), QStringLiteral("Fennix"));

    // The side's network manager and unit-name object.
    EXPECT_NE(gRegistryRouter->LookupHandle("IPCtlr DedodUri UI Network Manager"), 0xFFFF);
    EXPECT_NE(gRegistryRouter->LookupHandle("IPCtlr DedodUri UI Unit Name NetObject"), 0xFFFF);
    // A second page, for the Surface side, lives next to the first one; the two sides register
    // under different names. It is not passed to Host, so the test deletes it itself.
    auto* surface = new cIPCtlrSelectForm(mServices, false, nullptr);
    EXPECT_NE(gRegistryRouter->LookupHandle("IPCtlr Surface UI Network Manager"), 0xFFFF);
    EXPECT_NE(gRegistryRouter->LookupHandle("IPCtlr Surface UI Unit Name NetObject"), 0xFFFF);
    delete surface;
}

INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrSelectFormTest, ::testing::Values(1.0, 1.5));
// Cases declared for this suite run at 1.0 only. Anything that depends on sizes or positions
// belongs in the suite above, or a mistake at 1.5 goes unnoticed. Deriving the fixture doesn't
// bring the base suite's cases along, so none runs twice.
INSTANTIATE_TEST_SUITE_P(DesignScale, IPCtlrSelectFormBehaviour, ::testing::Values(1.0));
