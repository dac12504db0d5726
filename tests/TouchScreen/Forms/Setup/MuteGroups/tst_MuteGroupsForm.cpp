// The mute groups form on the engine's own "DCA Levels and Mutes": the
// switches' link order as groups and PAFL numbers change, the matrix's cells
// on the engine's membership parameters, the rebuild on a mixer change, the
// QML grid's geometry, a click, the permission and pictures at two scales.

#include "TouchScreen/Forms/Setup/MuteGroups/cMuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/cMuteGroupsQuickWidget.h"

#include "../../Routing/cRoutingWorldFixture.h"
#include "TestSupport/UIWorldQml.h"
#include "../DesignedLayout.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "TestSupport/cTouchScreenStatesStandIn.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// Fixture around one real cMuteGroupsForm. SetUp puts a command recorder in place, builds and
// shows the form, then waits for the builder to go idle. A test clears the recorder, changes the
// group or the PAFL number, and compares DCALinks() with the exact list it expects. The matrix is
// reached through Cell() for a row, OnOf() for the switch its tile works, and Tiles() with Click()
// for the mouse.
class MuteGroupsFormTest : public cRoutingWorldFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: mServices and mWindowLayer, which the form is built with, belong to
        // it.
        cRoutingWorldFixture::SetUp();
        RegisterKVNetDriversQmlTypes();
        UIWorld::UseQmlEngine();
        cTouchScreenStates::Set(&mStates);
        // The recorder exists before the form does, so links made while the form is built land in
        // it too. That is why tests call Clear() before the step they check.
        mLinks = std::make_unique<cLinkCommandRecorder>();
        mForm = new cMuteGroupsForm(mServices, &mWindowLayer.mWindow);
        mForm->show();
        Settle();
        ASSERT_TRUE(BuilderIdle());
        // Teardown is a callback handed to the base, not a TearDown override. Its order matters:
        // the recorder goes before the form, so the form's own unlinking is not recorded, and
        // mStates stays set until the form is deleted. The form has a parent window, but deleting
        // it here first takes it out of that parent, so it is not deleted twice.
        mBeforeHolderGoes = [this] {
            {
                // The lock is held while the recorder is destroyed. The inner braces release it
                // again before the form is deleted.
                cSyscallPollLocker lock;
                mLinks.reset();
            }
            delete mForm;
            Settle();
            UIWorld::LeaveQml();
            // The global pointer aims at a member of this fixture, so it is cleared before that
            // member goes.
            cTouchScreenStates::Set(nullptr);
        };
    }
    // The form's switch links to "DCA Levels and Mutes", in queue order, as
    // "+0x1038" (made) or "-0x1038" (taken away).
    std::vector<std::string> DCALinks() const
    {
        std::vector<std::string> links;
        for (const sParameterLinkingCommand& command : mLinks->Commands())
        {
            // Either end of a command may be the DCA object, and the method number is taken from
            // the end that is. Making std::strings compares the text of the paths, not their
            // addresses. A command with the DCA object at neither end is left out.
            const bool source = std::string(command.mSourcePath) == DCALevelsAndMutesProtocol::cName;
            if (!source && std::string(command.mDestinationPath) != DCALevelsAndMutesProtocol::cName)
                continue;
            char text[16];
            // Capital hex digits without padding, so method 4410 taken away reads "-0x113A". The
            // expected lists must be written the same way.
            std::snprintf(text, sizeof(text), "%c0x%X", command.mRemove ? '-' : '+',
                          source ? command.mSourceMethod : command.mDestinationMethod);
            links.push_back(text);
        }
        return links;
    }
    // Same digits as DCALinks() but without the sign, so a test can start from a decimal number:
    // Hex(4473) is "0x1179".
    static std::string Hex(int method)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "0x%X", method);
        return text;
    }
    cMuteGroupsQuickWidget* Matrix() const { return mForm->GetMatrix(); }
    // Null when the tab has no model or the index is past its end, so callers assert on the
    // result. A mixer change replaces the rows, and a pointer fetched before it must be fetched
    // again.
    cRoutingSendData* Cell(int tab, int index) const
    {
        RoutingModel* model = Matrix()->GetModel(tab);
        return model && index < model->count() ? model->at(index) : nullptr;
    }
    // The switch the cell's tile shows and works.
    sRowSwitch OnOf(const cRoutingSendData* cell) const { return SendOn(Matrix()->rootObject(), cell); }
    // Walks the item tree breadth first, which keeps siblings in child order. The grid test
    // depends on that when it takes tiles[16] as the start of the second row. If the QML has no
    // root object, the null is skipped and the list comes back empty.
    QList<QQuickItem*> Tiles() const
    {
        QList<QQuickItem*> tiles;
        QList<QQuickItem*> open{Matrix()->rootObject()};
        while (!open.isEmpty())
        {
            QQuickItem* item = open.takeFirst();
            if (!item)
                continue;
            if (item->objectName() == QStringLiteral("routingSwitch") && item->isVisible())
                tiles << item;
            open += item->childItems();
        }
        return tiles;
    }
    // The point is centred across the tile and three quarters of the way down: 21.5 and 32.25 for
    // a 43 x 43 tile, mapped to the scene and rounded. The event goes to the quick widget, so the
    // QML's own mouse handling is exercised, not a direct call to the row.
    void Click(QQuickItem* tile)
    {
        const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() * 0.75)).toPoint();
        QTest::mouseClick(Matrix(), Qt::LeftButton, Qt::NoModifier, centre);
        Settle();
    }

    // The dialog's screen changes, in order.
    cTouchScreenStatesStandIn mStates;
    // Held by pointer so that the teardown callback can destroy it under the lock, ahead of the
    // form.
    std::unique_ptr<cLinkCommandRecorder> mLinks;
    // Owned by hand: made in SetUp and deleted in the teardown callback.
    cMuteGroupsForm* mForm = nullptr;
};

// What the form does whatever the scale (its links, its tabs' channels, the
// cells' and the mute switch's states): at the design scale only.
class MuteGroupsFormTestAtDesignScale : public MuteGroupsFormTest
{
};
INSTANTIATE_TEST_SUITE_P(DesignScale, MuteGroupsFormTestAtDesignScale, ::testing::Values(1.0));

// The lists are compared whole, so order counts as well as content. With g the group from 0 and p
// the PAFL number, the mute switch links to 4152 + g and the PAFL switch to 4400 + 10g + p.
TEST_P(MuteGroupsFormTestAtDesignScale, SwitchesRelinkOldGroupFirstAndFollowThePAFLNumber)
{
    mLinks->Clear();
    mForm->SetMuteGroupNumber(0);
    // Tab 1: mute 4152, PAFL 4400 + p (p = 0 without a surface).
    EXPECT_EQ(DCALinks(), (std::vector<std::string>{"+0x1038", "+0x1130"}));
    EXPECT_EQ(mForm->GetTitle()->GetText(), QStringLiteral("Mute Group 1"));

    // Group 1 is set before Clear(), so its own links stay out of the list. The move to group 4
    // then takes away 4153 (0x1039) and 4410 (0x113A) and makes 4156 (0x103C) and 4440 (0x1158).
    mForm->SetMuteGroupNumber(1);
    mLinks->Clear();
    mForm->SetMuteGroupNumber(4);
    EXPECT_EQ(DCALinks(), (std::vector<std::string>{"-0x1039", "-0x113A", "+0x103C", "+0x1158"}));
    EXPECT_EQ(mForm->GetTitle()->GetText(), QStringLiteral("Mute Group 5"));

    // A new PAFL number moves only the PAFL switch.
    mLinks->Clear();
    // Group 4 is still set, so the PAFL link goes from 4440 (0x1158) to 4443 (0x115B).
    mForm->PAFLChannelChanged(3);
    EXPECT_EQ(DCALinks(), (std::vector<std::string>{"-0x1158", "+0x115B"}));

    // Tab 8 in PAFL system 3: 4159 and 4470 + 3.
    mLinks->Clear();
    // The PAFL number 3 from the step before still holds, which shows that a group change keeps
    // it.
    mForm->SetMuteGroupNumber(7);
    EXPECT_EQ(DCALinks().back(), "+" + Hex(4473));
    // Two removals come first, so index 2 is the new mute link and the last entry is the new PAFL
    // link.
    EXPECT_EQ(DCALinks()[2], "+" + Hex(4159));

    // Group 8 does not exist: nothing changes, the matrix keeps its group.
    cTraceCapture trace;
    // Groups count from 0, so 8 is the first number out of range. The capture opened just above
    // lives to the end of the test and also catches the driver message checked last.
    mLinks->Clear();
    mForm->SetMuteGroupNumber(8);
    EXPECT_TRUE(DCALinks().empty());
    EXPECT_TRUE(trace.Contains("Invalid Mute Group - 8"));
    // This title belongs to group 7, which is still set: titles count from 1 and group numbers
    // from 0.
    EXPECT_EQ(mForm->GetTitle()->GetText(), QStringLiteral("Mute Group 8"));
    EXPECT_EQ(Matrix()->GetMuteGroupNumber(), 7);

    // A second surface PAFL driver is refused; the first stays.
    cSwitchWidgetDriver* driver = mForm->GetSurfacePAFLDriver();
    mForm->CreateSurfacePAFLDriver();
    EXPECT_EQ(mForm->GetSurfacePAFLDriver(), driver);
    EXPECT_TRUE(trace.Contains("Surface PAFL Driver alredy exists"));
}

// With no group set, PAFL number 2 links 4400 + 0 + 2 = 4402 (0x1132). Group 2 must then take away
// that one link, as the mute switch has none yet, and make 4154 (0x103A) and 4400 + 20 + 2 = 4422
// (0x1146).
TEST_P(MuteGroupsFormTestAtDesignScale, APAFLNumberBeforeAnyGroupLinksGroupZeroUntilTheFirstGroup)
{
    mLinks->Clear();
    mForm->PAFLChannelChanged(2);
    EXPECT_EQ(DCALinks(), (std::vector<std::string>{"+0x1132"}));
    mLinks->Clear();
    mForm->SetMuteGroupNumber(2);
    EXPECT_EQ(DCALinks(), (std::vector<std::string>{"-0x1132", "+0x103A", "+0x1146"}));
}

TEST_P(MuteGroupsFormTestAtDesignScale, MuteSwitchShowsAndDrivesTheEngine)
{
    mForm->SetMuteGroupNumber(3);
    ASSERT_TRUE(BuilderIdle());
    // A second client on the parameter the switch is linked to: the mute groups' mutes start at
    // index 24, so group 3 is 24 + 3.
    auto probe = Probe(DCALevelsAndMutesProtocol::cName,
                       ParameterFamily::Method(DCALevelsAndMutesProtocol::eMute, UBYTE(24 + 3)));
    ASSERT_TRUE(BuilderIdle());
    probe.mDriver->setValue(1);
    // The value travels through the engine, so the test pumps until it arrives. It goes to 1
    // before 0, otherwise the check for 0 could pass on the starting state.
    EXPECT_TRUE(PumpUntil([&] { return mForm->GetMuteSwitch()->GetStateProperty() == 1; }));
    probe.mDriver->setValue(0);
    EXPECT_TRUE(PumpUntil([&] { return mForm->GetMuteSwitch()->GetStateProperty() == 0; }));
}

TEST_P(MuteGroupsFormTestAtDesignScale, CellsFollowTheGroupAndTheEnginesMembership)
{
    // Tabs: the DCA-relevant channel types, mono groups before stereo.
    ASSERT_TRUE(Matrix()->GetModel(0));
    EXPECT_EQ(Matrix()->GetChannels(0), mHolder->GetChannelManager()->GetChannels(eChannelStripInput));
    const QList<cChannel*> auxes = Matrix()->GetChannels(3);
    ASSERT_FALSE(auxes.isEmpty());
    // A latch: once a stereo aux has been seen, a mono one fails. The final check that a stereo
    // aux was seen keeps the loop from passing on a list with none in it.
    bool stereoSeen = false;
    for (cChannel* aux : auxes)
    {
        if (aux->GetChannelStripType() == eChannelStripStereoAux)
            stereoSeen = true;
        else
            EXPECT_FALSE(stereoSeen) << "a mono aux after a stereo one";
    }
    EXPECT_TRUE(stereoSeen);

    // Before any group the cells link nothing.
    EXPECT_EQ(Matrix()->GetMuteGroupChannel(), nullptr);
    mForm->SetMuteGroupNumber(3);
    ASSERT_TRUE(BuilderIdle());
    cRoutingSendData* cell = Cell(0, 0);
    ASSERT_TRUE(cell);
    // Makes the first input a member of group 3. The rest of the test follows this one membership
    // through group changes and a rebuild.
    SetOn(OnOf(cell), true);
    ASSERT_TRUE(PumpUntil([&] { return IsOn(OnOf(cell)); }));

    // The seventh group: every cell unlinked from the fourth first.
    std::set<std::string> tileSwitches;
    // Each tile's "backend" property holds its row. The names of the rows' switch drivers are
    // gathered so that the loop below can pick the cells' links out of the other traffic in the
    // recorder.
    for (QQuickItem* tile : Tiles())
        if (const auto* row = qobject_cast<cRoutingSendData*>(tile->property("backend").value<QObject*>()))
            tileSwitches.insert(row->GetOnDriver()->netObjectName().toStdString());
    ASSERT_FALSE(tileSwitches.empty());
    mLinks->Clear();
    mForm->SetMuteGroupNumber(6);
    ASSERT_TRUE(BuilderIdle());
    bool linkSeen = false;
    // The same kind of latch: after the first new link of a cell, an unlink of any cell fails.
    for (const sParameterLinkingCommand& command : mLinks->Commands())
    {
        if (tileSwitches.count(command.mSourcePath) == 0 && tileSwitches.count(command.mDestinationPath) == 0)
            continue;
        if (!command.mRemove)
            linkSeen = true;
        else
            EXPECT_FALSE(linkSeen) << "an unlink after the first link";
    }
    EXPECT_TRUE(linkSeen);
    // The same row object now shows group 6, where the channel is no member, and shows the
    // membership again once group 3 is back. The state therefore lives in the engine, per group,
    // and not in the cell.
    EXPECT_TRUE(PumpUntil([&] { return !IsOn(OnOf(cell)); }));
    mForm->SetMuteGroupNumber(3);
    EXPECT_TRUE(PumpUntil([&] { return IsOn(OnOf(cell)); }));

    // A mixer change rebuilds every tab and relinks the new cells to the
    // fourth group; the QML is told of the empty state and the new models.
    int announced = 0;
    // Context object of the connection. It is declared after the counter, so it is destroyed
    // first, and the lambda is disconnected before the counter goes.
    QObject listening;
    QObject::connect(Matrix(), &cMuteGroupsQuickWidget::routingDataForMuteGroupChanged, &listening,
                     [&] { ++announced; });
    mHolder->NewMixerConfiguration(false);
    // Two signals are expected, one for the empty state and one for the new models. The pending
    // flag is checked as well, so the cells are not read halfway through a rebuild.
    ASSERT_TRUE(PumpUntil([&] { return announced >= 2 && !Matrix()->IsRebuildPending(); }));
    ASSERT_TRUE(BuilderIdle());
    cRoutingSendData* rebuilt = Cell(0, 0);
    ASSERT_TRUE(rebuilt);
    // From here on the old cell serves as an address to compare with and is not used as a row.
    EXPECT_NE(rebuilt, cell);
    // Nobody switched the new cell on: it takes the state from the engine's membership. Switching
    // it off afterwards shows that it also writes.
    EXPECT_TRUE(PumpUntil([&] { return IsOn(OnOf(rebuilt)); }));
    SetOn(OnOf(rebuilt), false);
    EXPECT_TRUE(PumpUntil([&] { return !IsOn(OnOf(rebuilt)); }));
}

// The seven tabs and the channel strip types each lists, in their order
// (mono before stereo); there is no eighth tab.
TEST_P(MuteGroupsFormTestAtDesignScale, EachTabListsItsChannelTypesInOrder)
{
    const std::vector<int> designed[] = {{1}, {12}, {2, 3}, {4, 5}, {6, 7}, {8}, {10, 11}};
    for (int tab = 0; tab < 7; ++tab)
    {
        ASSERT_TRUE(Matrix()->GetModel(tab)) << tab;
        const std::vector<int>& types = designed[tab];
        // The position moves forward only. For {2, 3}, channels of types 2, 2, 3 match at 0, 0, 1,
        // while 2, 3, 2 runs past the end at the third and fails. A type without channels is
        // skipped without a failure.
        size_t at = 0;
        for (const cChannel* channel : Matrix()->GetChannels(tab))
        {
            const int type = int(channel->GetChannelStripType());
            while (at < types.size() && types[at] != type)
                ++at;
            EXPECT_LT(at, types.size()) << "tab " << tab << " lists type " << type << " out of its order";
        }
        EXPECT_EQ(Matrix()->GetChannels(tab).size(), Matrix()->GetModel(tab)->count()) << tab;
    }
    EXPECT_FALSE(Matrix()->GetModel(7));
}

TEST_P(MuteGroupsFormTestAtDesignScale, TabChoiceNotifiesOnceAndOtherPermissionsAreIgnored)
{
    int tabs = 0;
    int permissions = 0;
    QObject listening;
    QObject::connect(Matrix(), &cMuteGroupsQuickWidget::tabIdChanged, &listening, [&] { ++tabs; });
    QObject::connect(Matrix(), &cMuteGroupsQuickWidget::haveMuteGroupAssignmentPermissionChanged, &listening,
                     [&] { ++permissions; });
    // The second call repeats the same tab and must stay silent, hence one signal for two calls.
    Matrix()->setTabId(3);
    Matrix()->setTabId(3);
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(Matrix()->routingDataForMuteGroup(), Matrix()->GetModel(3));
    // Another permission is taken away here. The matrix must neither signal nor lose its own.
    Matrix()->PermissionChanged(false, eUserPermissionDCAAssignments);
    EXPECT_EQ(permissions, 0);
    EXPECT_TRUE(Matrix()->haveMuteGroupAssignmentPermission());
    cTraceCapture trace;
    // The form has already initialised its matrix, so this second call has to be refused with a
    // trace.
    Matrix()->Init();
    EXPECT_TRUE(trace.Contains("Trying to initialize cMuteGroupsQuickWidget twice"));
}

TEST_P(MuteGroupsFormTest, GridClickPermissionAndPictures)
{
    mForm->SetMuteGroupNumber(0);
    ASSERT_TRUE(BuilderIdle());
    Settle();
    const QList<QQuickItem*> tiles = Tiles();
    // An assertion and not an expectation, because tiles[16] is read below.
    ASSERT_GE(tiles.size(), 17);
    // 43 x 43, spacing 3, 16 columns: the 17th starts the second row.
    EXPECT_DOUBLE_EQ(tiles[0]->width(), 43 * Scale());
    // The pitch is 43 + 3 = 46. At scale 1.5 that is 69, with tiles 64.5 wide: the positions are
    // not rounded to whole pixels.
    EXPECT_DOUBLE_EQ(tiles[1]->x() - tiles[0]->x(), 46 * Scale());
    EXPECT_DOUBLE_EQ(tiles[16]->x(), tiles[0]->x());
    EXPECT_DOUBLE_EQ(tiles[16]->y() - tiles[0]->y(), 46 * Scale());

    cRoutingSendData* cell = Cell(0, 1);
    ASSERT_TRUE(cell);
    // The cell must start out of the group, or the click would switch it off and the checks below
    // would read the wrong way round.
    ASSERT_FALSE(IsOn(OnOf(cell)));
    QSignalSpy told(cell, &cRoutingSendData::sendOnChanged);
    Click(tiles[1]);
    ASSERT_FALSE(told.isEmpty()) << "the tile calls the row's setSendOn";
    // The row reports the new value first. The wait that follows is for the switch itself to show
    // it.
    EXPECT_TRUE(told.at(0).at(0).toBool());
    ASSERT_TRUE(PumpUntil([&] { return IsOn(OnOf(cell)); }));
    Settle();
    const QImage picture = Matrix()->grabFramebuffer();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("MuteGroupsGallery"), QStringLiteral("MuteGroups%1").arg(Suffix())));
    // A member's corner: "#464646" under the channel colour at 0.4.
    const QPointF corner = tiles[1]->mapToScene(QPointF(6 * Scale(), tiles[1]->height() - 4 * Scale()));
    // An alpha of 102 out of 255 is the 0.4 of the design.
    const QColor expected = ColourProbe::Over(
        QColor(cell->colour().red(), cell->colour().green(), cell->colour().blue(), 102), QColor("#464646"));
    const QColor seen = picture.pixelColor(corner.toPoint());
    EXPECT_TRUE(ColourProbe::Near(seen, expected, 6))
        << ColourProbe::Describe(seen) << " " << ColourProbe::Describe(expected);

    // Without permission 39 a click toggles nothing; regained, it does.
    Matrix()->PermissionChanged(false, eUserPermissionMuteGroupAssignment);
    Settle();
    Click(tiles[1]);
    // There is no event to wait for when nothing should happen, so several rounds are pumped to
    // give a wrong toggle time to arrive before the state is read.
    for (int i = 0; i < 5; ++i)
        Settle();
    ASSERT_TRUE(BuilderIdle());
    EXPECT_TRUE(IsOn(OnOf(cell)));
    Matrix()->PermissionChanged(true, eUserPermissionMuteGroupAssignment);
    Settle();
    Click(tiles[1]);
    EXPECT_TRUE(PumpUntil([&] { return !IsOn(OnOf(cell)); }));
}

TEST_P(MuteGroupsFormTest, SoftKeySetupJumpsOnRelease)
{
    cSwitchWidget* jump = mForm->GetJumpButton();
    const QPoint centre = jump->rect().center();
    QTest::mousePress(jump, Qt::LeftButton, Qt::NoModifier, centre);
    // Press and release are sent apart so that this can be checked between them. A single
    // mouseClick could not show which of the two makes the jump.
    EXPECT_TRUE(mStates.mCalls.empty());
    QTest::mouseRelease(jump, Qt::LeftButton, Qt::NoModifier, centre);
    // Both calls come from the one release, and their order is part of the check.
    EXPECT_EQ(mStates.mCalls, (std::vector<std::string>{"TFT 7", "Screen 14"}));
}

// The form's widgets in their designed places, looks and labels.
TEST_P(MuteGroupsFormTest, LayoutAsDesigned)
{
    // Places and sizes are written at the design scale. The scale is handed to the comparison, so
    // one table serves both runs.
    struct sPlaced
    {
        QWidget* mWidget;
        sDesignedWidget mDesign;
    };
    // No group is set in this test, so "Mute Group 1" is the title the form starts with.
    const sPlaced placed[] = {
        {mForm->GetMatrix(), {"mMuteGroupsQuickWidget", 3, 70, 764, 429, nullptr, nullptr}},
        {mForm->GetTitle(), {"mTitleLabel", 19, 20, 301, 30, nullptr, "Mute Group 1"}},
        {mForm->GetMuteSwitch(), {"mMuteSwitch", 439, 20, 55, 30, "LATCHING_GREY_RED", "Mute"}},
        {mForm->GetPAFLSwitch(), {"mPAFLSwitch", 505, 20, 55, 30, "LATCHING_GREY_YELLOW", "PAFL"}},
        {mForm->GetJumpButton(), {"mJumpToSoftKeyButton", 610, 20, 140, 30, "MOMENTARY_YELLOW", "SoftKey Setup"}},
    };
    for (const sPlaced& entry : placed)
        EXPECT_TRUE(WidgetMatchesDesign(entry.mWidget, entry.mDesign, Scale()));
    // The main panel is reached as the parent of the matrix, so this also fixes which widget the
    // matrix sits in.
    EXPECT_TRUE(WidgetMatchesDesign(mForm->GetMatrix()->parentWidget(),
                                    {"mMainPanel", 0, 0, 770, 502, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr},
                                    Scale()));
}

// Runs the tests of the base fixture, each at both scales. Those of the derived fixture form a
// suite of their own and are not repeated here.
INSTANTIATE_TEST_SUITE_P(Scales, MuteGroupsFormTest, ::testing::Values(1.0, 1.5));
} // namespace
