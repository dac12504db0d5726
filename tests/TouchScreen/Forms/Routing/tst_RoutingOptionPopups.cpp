// The routing screen's option popups on the engine's own objects: the DCA
// force-to-0-dB switch follows the selected DCA, the global direct-output
// source point both ways, and the permission covers.

#include "TouchScreen/Forms/Routing/cRoutingOptionPopups.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "../Setup/DesignedLayout.h"
#include "cRoutingWorldFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <thread>

#include <gtest/gtest.h>

namespace
{
class RoutingOptionPopupsTest : public cRoutingWorldFixture
{
protected:
    template<typename tMenu>
    tMenu* Make()
    {
        auto* menu = new tMenu(mServices, &mWindowLayer.mWindow);
        menu->show();
        mBeforeHolderGoes = [menu] { delete menu; };
        return menu;
    }
    static bool Covered(cPermissionBlockingWidget* cover) { return cover->GetBlockingEnabled(); }
    static void Press(cSwitchWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
};
} // namespace

// DCA 3 (number 2): its switch sets parameter 436 of "DCA Levels and Mutes";
// an input selected afterwards unlinks it; another DCA relinks it.
TEST_P(RoutingOptionPopupsTest, TheDCASwitchFollowsTheSelectedDCA)
{
    auto* menu = Make<cDCASettingsMenu>();
    EXPECT_EQ(menu->objectName(), QStringLiteral("DCASettingsMenu"));
    Select(Channel(eChannelStripDCA, 2));
    ASSERT_EQ(menu->GetChannel(), Channel(eChannelStripDCA, 2));
    ASSERT_TRUE(BuilderIdle());
    const UWORD method = PARAMETER_BASE + 436;
    auto probe = Probe(DCALevelsAndMutesProtocol::cName, method);
    ASSERT_TRUE(BuilderIdle());
    EXPECT_FALSE(probe.Value());
    Press(menu->GetSwitch());
    EXPECT_TRUE(PumpUntil([&] { return probe.Value(); }));

    auto other = Probe(DCALevelsAndMutesProtocol::cName, PARAMETER_BASE + 434 + 5);
    Select(Channel(eChannelStripInput, 0));
    ASSERT_TRUE(BuilderIdle());
    Press(menu->GetSwitch());
    Select(Channel(eChannelStripDCA, 5));
    ASSERT_TRUE(BuilderIdle());
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_TRUE(probe.Value()) << "the switch left DCA 3 when an input was selected";
    EXPECT_EQ(menu->GetSwitch()->GetStateProperty() != 0, other.Value()) << "it shows the second DCA's flag";
}

// The engine reporting point 5 shows "Post Comp"; choosing "Post Delay"
// sends 7 to "Global Direct Outputs".
TEST_P(RoutingOptionPopupsTest, TheDirectOutputSourcePointBothWays)
{
    auto* menu = Make<cDirectOutSourceSelectMenu>();
    ASSERT_TRUE(BuilderIdle());
    ASSERT_EQ(menu->GetSourceList()->Count(), 8);
    const UBYTE comp = 5;
    Post(gRegistryRouter->LookupHandle(DirectOutputProtocol::cGlobalName), PARAMETER_BASE, &comp, 1);
    EXPECT_TRUE(PumpUntil([&] { return menu->GetCurrentSource() == QStringLiteral("Post Comp"); }));

    cQtSignalSlotListBoxDriver probe("Routing Source Probe", {0, 1, 2, 3, 4, 5, 6, 7}, 1);
    {
        cSyscallPollLocker lock;
        probe.Link(ParameterLink::AtMethod(DirectOutputProtocol::cGlobalName, PARAMETER_BASE), 0, 1);
    }
    ASSERT_TRUE(BuilderIdle());
    QSignalSpy changed(menu, &cDirectOutSourceSelectMenu::SourcePointChanged);
    menu->GetSourceList()->SetCurrentIndex(7);
    EXPECT_TRUE(PumpUntil([&] { return probe.GetValue() == 7; }));
    EXPECT_FALSE(changed.isEmpty());
}

// The engine's point arrives on the message pump: the list (a GUI-thread
// widget) is not touched there; the row is selected once the GUI thread
// handles the queued call.
TEST_P(RoutingOptionPopupsTest, AReportedPointIsShownOnTheGUIThreadOnly)
{
    auto* menu = Make<cDirectOutSourceSelectMenu>();
    ASSERT_TRUE(BuilderIdle());
    ASSERT_NE(menu->GetSourceList()->CurrentIndex(), 6);
    const UBYTE point = 6;
    std::thread pump([&] {
        cSyscallPollLocker lock;
        cKVNetMessage message(1);
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUBYTE(0, point);
        menu->EntrypointMessage(message);
    });
    pump.join();
    EXPECT_NE(menu->GetSourceList()->CurrentIndex(), 6) << "nothing selected on the pump thread";
    Settle();
    EXPECT_EQ(menu->GetSourceList()->CurrentIndex(), 6);
    EXPECT_EQ(menu->GetCurrentSource(), QStringLiteral("Post Ins B Ret"));
}

// Both forms' designed layouts with their texts and looks, the DCA switch's
// network name, and the direct-output source points in their order.
TEST_P(RoutingOptionPopupsTest, BothFormsFollowTheirTables)
{
    auto* dca = Make<cDCASettingsMenu>();
    EXPECT_EQ(dca->objectName(), QString("DCASettingsMenu"));
    EXPECT_EQ(dca->size(), QSize(int(270 * Scale()), int(180 * Scale())));
    EXPECT_TRUE(MatchesDesign(dca, {"mDCAZeroLabel", 74, 60, 121, 36, nullptr, "DCA Fader\nto Zero dB"}, Scale()));
    ExpectPlacedAsDesigned({{dca->GetSwitch(), {"mDCAZeroSwitch", 110, 110, 50, 40, "LATCHING_GREY_GREEN", "Off"}}},
                           Scale());
    EXPECT_EQ(dca->GetSwitchDriver()->GetAudioObject()->GetName(), std::string("DCA Settings Zero Fader"));
    delete dca;

    auto* menu = Make<cDirectOutSourceSelectMenu>();
    EXPECT_EQ(menu->objectName(), QString("DirectOutSourceSelectMenu"));
    EXPECT_EQ(menu->size(), QSize(int(270 * Scale()), int(180 * Scale())));
    ExpectPlacedAsDesigned(
        {
            {menu->GetSourceList()->parentWidget(),
             {"mSourcesCombo", 30, 53, 211, 50, nullptr, "Global Direct Output Source"}},
            {menu->GetFollowFaderButton(),
             {"mFollowFaderButton", 30, 124, 100, 35, "LATCHING_GREY_GREEN", "Follow Fader"}},
            {menu->GetFollowMuteButton(),
             {"mFollowMuteButton", 140, 124, 100, 35, "LATCHING_GREY_GREEN", "Follow Mute"}},
        },
        Scale());
    const char* const points[] = {"Post Preamp", "Post LPF",  "Post Gate",      "Post Ins A Ret",
                                  "Post PEQ",    "Post Comp", "Post Ins B Ret", "Post Delay"};
    ASSERT_EQ(menu->GetSourceList()->Count(), 8);
    for (int row = 0; row < 8; ++row)
    {
        menu->GetSourceList()->SetCurrentIndex(row);
        EXPECT_EQ(menu->GetCurrentSource(), QString(points[row])) << row;
    }
}

// Without "Audio Settings" the direct-output form is covered, without "DCA
// Option" the DCA form; with them neither is.
TEST_P(RoutingOptionPopupsTest, EachFormIsCoveredWithoutItsPermission)
{
    auto* direct = new cDirectOutSourceSelectMenu(mServices, &mWindowLayer.mWindow);
    auto* dca = new cDCASettingsMenu(mServices, &mWindowLayer.mWindow);
    mBeforeHolderGoes = [direct, dca] {
        delete direct;
        delete dca;
    };
    EXPECT_FALSE(Covered(direct->GetPermissionCover()));
    EXPECT_FALSE(Covered(dca->GetPermissionCover()));
    mPermissions.Withhold(eUserPermissionAudioSettings);
    Settle();
    EXPECT_TRUE(Covered(direct->GetPermissionCover()));
    EXPECT_FALSE(Covered(dca->GetPermissionCover()));
    mPermissions.Withhold(eUserPermissionDCAOption);
    Settle();
    EXPECT_TRUE(Covered(dca->GetPermissionCover()));
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutingOptionPopupsTest, ::testing::Values(1.0));
