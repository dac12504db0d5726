/*
 * Checks which parameter links the simulator page requests between the simulated controllers and
 * the managers of the selected slot. A recorder takes down the link commands as text lines, and
 * the tests compare their content, number and order. The LCD links go out first; the soft links
 * wait until the builder is idle, so a test has to pump until no request is waiting before it
 * reads the full list. Further cases cover a change of selection, the Surface side, and the real
 * QML simulators at their scaled size.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSimulatorForm.h"

#include "cIPCtlrPagesWorld.h"
#include "TestSupport/UIWorldQml.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "IPController/Sim/SimCommon/cIPCtlrSimWidget.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QQuickWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
class IPCtlrSimulatorFormTest : public cIPCtlrPagesWorld
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesWorld::SetUp();
        // Made after the world and before any page, so that it records a page's links from the
        // first one on. TearDown releases the two in the opposite order.
        mRecorder = std::make_unique<cLinkCommandRecorder>();
    }
    void TearDown() override
    {
        mRecorder.reset();
        cIPCtlrPagesWorld::TearDown();
    }
    cIPCtlrSimulatorForm* MakePage(bool tarvex)
    {
        // The member is set before Linked runs, because Linked asks this page for its waiting
        // requests.
        mSimulatorPage = Host(new cIPCtlrSimulatorForm(mServices, tarvex, nullptr));
        Linked();
        return mSimulatorPage;
    }
    // Until the page's link requests have met an idle builder.
    void Linked()
    {
        // The builder works as the message pump runs.
        EXPECT_TRUE(WaitUntil([this] {
            Pump();
            // Zero means that the page has no request left in the queue. If that never happens,
            // the expectation fails but the test goes on, and the line counts that follow fail as
            // well.
            return mSimulatorPage->LinkWait()->Waiting() == 0;
        }));
        Settle();
    }
    // The page's links, among all that the world queues.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        // The spaces matter: " Sim " is found in both "SB Sim Lumbra" and "SF Sim Lumbra",
        // whichever side the page serves. The recorded order is kept, so an index into the result
        // is a place in the queue.
        for (const std::string& line : mRecorder->Lines())
            if (line.find(" Sim ") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
    static int Count(const std::vector<std::string>& lines, const char* part)
    {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    std::unique_ptr<cLinkCommandRecorder> mRecorder;
    cIPCtlrSimulatorForm* mSimulatorPage = nullptr;
};
} // namespace

namespace
{
// The cases of IPCtlrSimulatorFormTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class IPCtlrSimulatorFormBehaviour : public IPCtlrSimulatorFormTest
{
};
} // namespace

TEST_P(IPCtlrSimulatorFormTest, ALumbraIsLinkedToTheSelectedSlotsManagers)
{
    MakePage(true);
    // With 140 lines the LCD links take 0 to 77, the switches 78 to 96, the LEDs 97 to 115, the
    // controller values 116 to 127 and their ranges 128 to 139. The indices below pick the ends of
    // these blocks.
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 140u); // 19 + 19 + 12 + 12 + 6 x 13
    // Each screen: ten parameters pushed at once, then three that wait.
    EXPECT_EQ(lines[0], "Dedoduri Lumbra - 1 LCD Screen Manager 01 0x1000 -> SB Sim Lumbra IP Controller LCD Screen 01 "
                        "0x1000 sync 1 remove 0 bidirectional 0");
    EXPECT_EQ(lines[10],
              "Dedoduri Lumbra - 1 LCD Screen Manager 01 0x1003 -> SB Sim Lumbra IP Controller LCD Screen 01 "
              "0x1003 sync 0 remove 0 bidirectional 0");
    // The last LCD line: five full screens of 13 make 65, and the thirteenth line of screen 6 is
    // at 65 + 12 = 77.
    EXPECT_EQ(lines[77],
              "Dedoduri Lumbra - 1 LCD Screen Manager 06 0x1008 -> SB Sim Lumbra IP Controller LCD Screen 06 "
              "0x1008 sync 0 remove 0 bidirectional 0");
    // A key reaches switch parameter 4107 + i; the manager's LED, value and
    // range reach the simulator.
    EXPECT_EQ(lines[78],
              "SB Sim Lumbra IP Controller Soft Switch 01 0x1000 -> DedodUri Lumbra Manager 01 0x100B sync 1 "
              "remove 0 bidirectional 0");
    // Switch 19 has i = 18, and 4107 + 18 = 4125 is 0x101D.
    EXPECT_EQ(lines[96],
              "SB Sim Lumbra IP Controller Soft Switch 19 0x1000 -> DedodUri Lumbra Manager 01 0x101D sync 1 "
              "remove 0 bidirectional 0");
    EXPECT_EQ(lines[97], "DedodUri Lumbra Manager 01 0x101E -> SB Sim Lumbra IP Controller Soft LED 01 0x1000 sync 1 "
                         "remove 0 bidirectional 0");
    // Controller values are linked in both directions, so a change on either end reaches the
    // other. The switches, LEDs and ranges go one way.
    EXPECT_EQ(lines[116], "DedodUri Lumbra Manager 01 0x111B -> SB Sim Lumbra IP Controller Continuous Ctlr 01 0x1000 "
                          "sync 1 remove 0 bidirectional 1");
    EXPECT_EQ(lines[139], "DedodUri Lumbra Manager 01 0x1132 -> SB Sim Lumbra IP Controller Continuous Ctlr 12 0x1002 "
                          "sync 1 remove 0 bidirectional 0");
    // Brightness, dimmer and knob push keys stay unlinked.
    EXPECT_EQ(Count(lines, "Brightness"), 0);
    EXPECT_EQ(Count(lines, "Multi CC"), 0);

    QWidget* lumbra = mSimulatorPage->Simulator(eIPControllerLumbra);
    EXPECT_EQ(mSimulatorPage->LinkedSimulator(), lumbra);
    EXPECT_TRUE(lumbra->isVisible());
    EXPECT_FALSE(mSimulatorPage->Simulator(eIPControllerFennix)->isVisible());
    // The two simulators share a centre at scale 1.0. The Lumbra is 510 by 410 and the Fennix,
    // placed at 67, 45, is 640 by 430: 132 + 255 and 67 + 320 both give 387, and 55 + 205 and 45 +
    // 215 both give 260.
    EXPECT_EQ(lumbra->pos(), QPoint(At(132), At(55)));
    EXPECT_EQ(mSimulatorPage->PermissionOverlay()->GetPermission(), eUserPermissionIPControllerSimulator);
    EXPECT_EQ(mSimulatorPage->mHelpKey, QStringLiteral("IPCtrlrSimulation"));
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("Simulator") + Suffix()));
}

// Old links go before new ones, LCD before soft, in one queue.
TEST_P(IPCtlrSimulatorFormTest, ANewSelectionRemovesTheOldLinksThenAddsTheNew)
{
    MakePage(true);
    // Drops the 140 lines of the first selection, so that index 0 is the first removal.
    mRecorder->Clear();
    Select(eIPControllerFennix, 2);
    Linked();
    const std::vector<std::string> lines = Lines();
    // The Fennix adds 166 links: eight screens of 13 make 104, then come 23 switches, 23 LEDs, 8
    // controller values and 8 ranges. The offsets 104 and 104 + 23 below follow from this.
    ASSERT_EQ(lines.size(), 140u + 166u);
    for (size_t i = 0; i < lines.size(); ++i)
        ASSERT_NE(lines[i].find(i < 140 ? "remove 1" : "remove 0"), std::string::npos) << i << ": " << lines[i];
    // rfind with position 0 can match only at the very start, so a result of 0 means that the line
    // begins with this text. Removals come in the same order as the additions did, with the soft
    // links from 78 on.
    EXPECT_EQ(lines[0].rfind("Dedoduri Lumbra - 1 LCD Screen Manager 01", 0), 0u);
    EXPECT_EQ(lines[78].rfind("SB Sim Lumbra IP Controller Soft Switch 01", 0), 0u);
    EXPECT_EQ(lines[140], "Dedoduri Fennix - 3 LCD Screen Manager 01 0x1000 -> SB Sim Fennix IP Controller LCD Screen "
                          "01 0x1000 sync 1 remove 0 bidirectional 0");
    EXPECT_EQ(lines[140 + 104], "SB Sim Fennix IP Controller Soft Switch 01 0x1000 -> DedodUri Fennix Manager 03 "
                                "0x100B sync 1 remove 0 bidirectional 0");
    EXPECT_EQ(lines[140 + 104 + 23], "DedodUri Fennix Manager 03 0x1022 -> SB Sim Fennix IP Controller Soft LED 01 "
                                     "0x1000 sync 1 remove 0 bidirectional 0");
    // Looked up by text instead of by index. A count of 1 also rules out a link that was requested
    // twice.
    EXPECT_EQ(Count(lines, "Fennix Manager 03 0x114D -> SB Sim Fennix IP Controller Continuous Ctlr 01 0x1000"), 1);
    EXPECT_EQ(Count(lines, "Fennix Manager 03 0x1155 -> SB Sim Fennix IP Controller Continuous Ctlr 01 0x1002"), 1);

    QWidget* fennix = mSimulatorPage->Simulator(eIPControllerFennix);
    EXPECT_EQ(mSimulatorPage->LinkedSimulator(), fennix);
    EXPECT_TRUE(fennix->isVisible());
    EXPECT_FALSE(mSimulatorPage->Simulator(eIPControllerLumbra)->isVisible());
    EXPECT_EQ(fennix->pos(), QPoint(At(67), At(45)));
    EXPECT_EQ(mSimulatorPage->MainBackgroundForm()->TitleText(), QStringLiteral("Fennix - 3"));
}

// The page never waits for the builder itself: the soft links wait in the
// queue while the builder works on the LCD links, and the GUI thread goes on.
TEST_P(IPCtlrSimulatorFormBehaviour, ABusyBuilderLeavesTheGUIThreadFree)
{
    // MakePage is avoided on purpose, as it pumps until all links are through. Here the state
    // right after construction is wanted.
    mSimulatorPage = Host(new cIPCtlrSimulatorForm(mServices, true, nullptr));
    // Six screens of 13 LCD links are already out. The 62 soft links are held back as the one
    // waiting request and bring the total to 140 once Linked has run.
    EXPECT_EQ(Lines().size(), 78u);
    EXPECT_EQ(mSimulatorPage->LinkWait()->Waiting(), 1);
    Linked();
    EXPECT_EQ(Lines().size(), 140u);
}

TEST_P(IPCtlrSimulatorFormBehaviour, TheSurfaceSideLinksItsOwnManagers)
{
    // The Surface side has a UI manager of its own. Slot 4 is selected and adopted before the page
    // exists, so the page links to it from the start; slot 4 appears as "Lumbra - 5" and "Manager
    // 05" in the lines.
    mHolder->GetIPCtlrSurfaceUIManager()->SelectedSlotChanged(eIPControllerLumbra, 4);
    for (int tick = 0; tick <= cIPCtlrUIManager::cRebuildTicks + 1; ++tick)
        Tick();
    Settle();
    // Cleared just before the page is made, so that only links requested by the page are counted.
    mRecorder->Clear();
    MakePage(false);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 140u);
    EXPECT_EQ(
        lines[0].rfind("Surface Lumbra - 5 LCD Screen Manager 01 0x1000 -> SF Sim Lumbra IP Controller LCD Screen "
                       "01",
                       0),
        0u);
    EXPECT_EQ(lines[78], "SF Sim Lumbra IP Controller Soft Switch 01 0x1000 -> Surface Lumbra Manager 05 0x100B sync 1 "
                         "remove 0 bidirectional 0");
}

// Every link of a Lumbra in slot 1 of the Tarvex side, in the page's order:
// per screen the ten parameters pushed at once and the three that wait,
// then the soft switches, the LEDs, the controller values and their ranges.
TEST_P(IPCtlrSimulatorFormBehaviour, EveryLumbraLinkInItsOrder)
{
    MakePage(true);
    std::vector<std::string> expected;
    // One buffer serves all lines; push_back copies it into a new string each time, so overwriting
    // it does no harm to earlier entries.
    char line[200];
    // Parameters are written in decimal here and in hexadecimal in the lines: 4099 is 0x1003. The
    // waiting ones are not in rising order, and 4104 really comes last, so sorting this list would
    // break the comparison.
    const int pushed[] = {4096, 4097, 4098, 4100, 4101, 4102, 4103, 4105, 4107, 4108};
    const int waiting[] = {4099, 4106, 4104};
    for (int screen = 1; screen <= 6; ++screen)
    {
        const auto add = [&](int parameter, int sync) {
            std::snprintf(line, sizeof line,
                          "Dedoduri Lumbra - 1 LCD Screen Manager %02d 0x%X -> SB Sim Lumbra IP Controller LCD Screen "
                          "%02d 0x%X sync %d remove 0 bidirectional 0",
                          screen, parameter, screen, parameter, sync);
            expected.push_back(line);
        };
        for (int parameter : pushed)
            add(parameter, 1);
        for (int parameter : waiting)
            add(parameter, 0);
    }
    const char* manager = "DedodUri Lumbra Manager 01";
    // Switches are the one group that starts at the simulator: pressing a simulated key is to
    // reach the manager. They use parameters 4107 to 4125, and the LEDs follow directly from 4126.
    for (int i = 0; i < 19; ++i)
    {
        std::snprintf(line, sizeof line,
                      "SB Sim Lumbra IP Controller Soft Switch %02d 0x1000 -> %s 0x%X sync 1 remove 0 bidirectional 0",
                      i + 1, manager, 4107 + i);
        expected.push_back(line);
    }
    for (int i = 0; i < 19; ++i)
    {
        std::snprintf(line, sizeof line,
                      "%s 0x%X -> SB Sim Lumbra IP Controller Soft LED %02d 0x1000 sync 1 remove 0 bidirectional 0",
                      manager, 4126 + i, i + 1);
        expected.push_back(line);
    }
    for (int i = 0; i < 12; ++i)
    {
        std::snprintf(
            line, sizeof line,
            "%s 0x%X -> SB Sim Lumbra IP Controller Continuous Ctlr %02d 0x1000 sync 1 remove 0 bidirectional 1",
            manager, 4379 + i, i + 1);
        expected.push_back(line);
    }
    // The ranges start at 4391, right behind the twelve values from 4379 to 4390, and go to
    // parameter 0x1002 of the same controller whose 0x1000 takes the value.
    for (int i = 0; i < 12; ++i)
    {
        std::snprintf(
            line, sizeof line,
            "%s 0x%X -> SB Sim Lumbra IP Controller Continuous Ctlr %02d 0x1002 sync 1 remove 0 bidirectional 0",
            manager, 4391 + i, i + 1);
        expected.push_back(line);
    }
    // Comparing whole vectors checks number, content and order at once, so a missing, extra or
    // swapped link fails here.
    EXPECT_EQ(Lines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrSimulatorFormTest, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, IPCtlrSimulatorFormBehaviour, ::testing::Values(1.0));

// The program's simulators, on the program's QML engine, draw their inside
// at the running scale: on the page they stand at their design size scaled
// once, like everything else.
class IPCtlrSimulatorsOnThePage : public IPCtlrSimulatorFormTest
{
protected:
    void SetUp() override
    {
        IPCtlrSimulatorFormTest::SetUp();
        RegisterKVNetDriversQmlTypes();
        UIWorld::UseQmlEngine();
        // The maker must be in the services before a page is made, since the page gets its
        // simulators through it. A model other than cFennixModel gives a Lumbra. The lambda
        // captures nothing and so doesn't depend on the fixture.
        mServices.SetIPCtlrSimulatorMaker([](int model, QSize design, const QString& prefix, QWidget* parent) {
            return new cIPCtlrSimWidget(model == cIPCtlrSimulatorForm::cFennixModel ? eIPCtlrSimFennix
                                                                                    : eIPCtlrSimLumbra,
                                        design, float(cScreenScaling::GetScalingFactor()), prefix, nullptr, parent);
        });
    }
    void TearDown() override
    {
        // The page goes first because its QML widgets still use the engine that LeaveQml gives up.
        // Clearing the pointer keeps the member from pointing at a deleted page.
        delete mSimulatorPage;
        mSimulatorPage = nullptr;
        Settle();
        UIWorld::LeaveQml();
        IPCtlrSimulatorFormTest::TearDown();
    }
};

TEST_P(IPCtlrSimulatorsOnThePage, StandAtTheirDesignSizeScaledOnce)
{
    MakePage(true);
    QWidget* lumbra = mSimulatorPage->Simulator(eIPControllerLumbra);
    // A null root object means that the QML didn't load. The widget could still have the right
    // size then, so the size alone would prove nothing.
    ASSERT_NE(qobject_cast<QQuickWidget*>(lumbra)->rootObject(), nullptr);
    // Scaling twice at 1.5 would make the width 510 x 2.25, about 1147, instead of 765.
    EXPECT_EQ(lumbra->size(), QSize(At(510), At(410)));
    EXPECT_EQ(lumbra->pos(), QPoint(At(132), At(55)));
    EXPECT_EQ(mSimulatorPage->Simulator(eIPControllerFennix)->size(), QSize(At(640), At(430)));
}
// The 1.5 run is the one that can tell scaling once from scaling twice; at 1.0 both give the same
// size.
INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrSimulatorsOnThePage, ::testing::Values(1.0, 1.5));
