// The device status widget of the units and option cards, fed as their
// link and power-supply status objects send: which rows each device has,
// the current status that a reporting row raises only at its change, the
// compact Tarvex's one port on byte 1, the fibre card's convert mode, the
// updating status outranking all, the temporary list with its Clear button,
// row presses and the generic error row, and a short record refused.

#include "cDeviceStatusFixture.h"

#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cUnitTypeAnswer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusRows.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotificationWrapper.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cNotificationListboxWidget.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace
{
using tWidget = cDeviceStatusWidget;

// The screen a spied press asked for (registered by name only).
eScreenState State(const QVariant& argument)
{
    // The type is known to the signal system only by its name, so the stored bytes are read
    // directly. Nothing checks the type: pass only arguments of a signal that carries an
    // eScreenState.
    return *static_cast<const eScreenState*>(argument.constData());
}

class DeviceStatusWidget : public cDeviceStatusFixture
{
protected:
    void TearDown() override
    {
        // The widget's network object needs the router, so it goes before the base takes the
        // router down.
        mWidget.reset();
        cDeviceStatusFixture::TearDown();
    }
    // The new widget is constructed before the old one is destroyed. A test that makes several and
    // must not have two alive at once resets mWidget in between.
    tWidget* Make(tWidget::eDeviceType type, tWidget::ePortNode node = tWidget::PORT_NODE_TARVEX)
    {
        mWidget = std::make_unique<tWidget>(type, node, QStringLiteral("Tarvex"), 0, nullptr, 4, nullptr);
        // The size is in design units and cut to whole pixels: at scale 1.5, 283 becomes 424 (from
        // 424.5) and 400 becomes 600.
        mWidget->resize(At(283), At(400));
        mWidget->show();
        return mWidget.get();
    }
    // The permanent rows in the order the widget holds them, which the tests compare as well as
    // the texts.
    QStringList Rows() const
    {
        QStringList rows;
        for (cDeviceStatusNotification* notification : mWidget->GetPersistentNotifications())
            rows << notification->GetDescription();
        return rows;
    }
    QStringList Listed() const
    {
        QStringList texts;
        for (cDeviceStatusNotification* notification : mWidget->GetTemporaryNotifications())
            texts << notification->GetDescription();
        return texts;
    }

    std::unique_ptr<tWidget> mWidget;
};
} // namespace

namespace
{
// The cases of DeviceStatusWidget whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class DeviceStatusWidgetBehaviour : public DeviceStatusWidget
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, DeviceStatusWidget, ::testing::Values(1.0, 1.5));
// The derived suite needs its own instantiation; its tests run once, at 1.0, and not at 1.5.
INSTANTIATE_TEST_SUITE_P(DesignScale, DeviceStatusWidgetBehaviour, ::testing::Values(1.0));

// Each status's icon, 30 units square: ok the tick, none no picture,
// information, warning, error the cross, updating; a status beyond the
// list has none and is traced.
TEST_P(DeviceStatusWidget, EachStatusShowsItsOwnIcon)
{
    // Rounded, not cut: 30 at scale 1.0 and 45 at 1.5.
    const int side = int(std::lround(30 * Scale()));
    const std::pair<eDeviceStatus, const char*> icons[] = {
        {DEVICE_STATUS_OK, "TICK"},         {DEVICE_STATUS_NONE, nullptr},  {DEVICE_STATUS_INFORMATION, "INFORMATION"},
        {DEVICE_STATUS_WARNING, "WARNING"}, {DEVICE_STATUS_ERROR, "CROSS"}, {DEVICE_STATUS_UPDATING, "UPDATING"}};
    for (const auto& [status, style] : icons)
    {
        SCOPED_TRACE(int(status));
        const QPixmap shown = cDeviceStatusWidget::GetStatusIcon(status);
        if (style == nullptr)
        {
            EXPECT_TRUE(shown.isNull());
            continue;
        }
        const QPixmap expected = cGraphicsFactory::Instance()->GetIcon(QSize(side, side), QString::fromLatin1(style));
        // Two null pictures would compare equal, so a missing icon has to stop the test here
        // before the comparison.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(shown.size(), QSize(side, side));
        EXPECT_EQ(shown.toImage(), expected.toImage());
    }
    cTraceCapture traces;
    // 6 is the first value past the six statuses in the table above. The result is a null picture
    // and a trace, not a read beyond the list.
    EXPECT_TRUE(cDeviceStatusWidget::GetStatusIcon(eDeviceStatus(6)).isNull());
    EXPECT_TRUE(traces.Contains("Unhandled eDeviceStatus"));
}

TEST_P(DeviceStatusWidgetBehaviour, EachDeviceHasItsRowsAndLinks)
{
    cLinkCommandRecorder recorder;
    struct sCase
    {
        tWidget::eDeviceType mType;
        QStringList mRows;
        std::vector<std::string> mLinks;
    };
    // The common ending of each recorded link line. The lines are compared as whole texts, so a
    // change in one of these options fails the case.
    const std::string self = " sync 1 remove 0 bidirectional 0";
    // The order of the links is checked too, and it differs: the Tarvex links 0x1003 before
    // 0x1002, the surface the other way round. Both ports listen to the same source method,
    // 0x1000, while each power supply has its own. The fibre card makes one link more than the
    // other card, and the expander makes none.
    const sCase cases[] = {
        {tWidget::DEVICE_TYPE_TARVEX,
         {"gigaVOQ A", "gigaVOQ B", "Power 1", "Power 2"},
         {"Tarvex GigaVOQ Status 0x1000 -> Home Screen Tarvex 0 Status 0x1003" + self,
          "Tarvex GigaVOQ Status 0x1000 -> Home Screen Tarvex 0 Status 0x1002" + self,
          "Tarvex PSU Status 0x1000 -> Home Screen Tarvex 0 Status 0x1000" + self,
          "Tarvex PSU Status 0x1001 -> Home Screen Tarvex 0 Status 0x1001" + self}},
        {tWidget::DEVICE_TYPE_SURFACE,
         {"gigaVOQ A", "gigaVOQ B", "Power 1", "Power 2"},
         {"Surface GigaVOQ Status 0x1000 -> Home Screen Surface 0 Status 0x1002" + self,
          "Surface GigaVOQ Status 0x1000 -> Home Screen Surface 0 Status 0x1003" + self,
          "Surface PSU Status 0x1000 -> Home Screen Surface 0 Status 0x1000" + self,
          "Surface PSU Status 0x1001 -> Home Screen Surface 0 Status 0x1001" + self}},
        {tWidget::DEVICE_TYPE_GIGAVOQ_CARD,
         {"gigaVOQ A", "gigaVOQ B"},
         {"Port B Giga VOQ Status - Port 1 0x1000 -> Home Screen Option Card Port 0 Status 0x1002" + self,
          "Port B Giga VOQ Status - Port 1 0x1000 -> Home Screen Option Card Port 0 Status 0x1003" + self}},
        {tWidget::DEVICE_TYPE_FIBREVOQ_CARD,
         {"fibreVOQ A", "fibreVOQ B"},
         {"Port B Giga VOQ Status - Port 1 0x1000 -> Home Screen Option Card Port 0 Status 0x1002" + self,
          "Port B Giga VOQ Status - Port 1 0x1000 -> Home Screen Option Card Port 0 Status 0x1003" + self,
          "Port B Giga VOQ Status - Port 1 0x1000 -> Home Screen Option Card Port 0 Status 0x1004" + self}},
        {tWidget::DEVICE_TYPE_EXPANDER_PORT, {}, {}},
    };
    for (const sCase& c : cases)
    {
        // The recorder outlives each widget, so it is emptied before the next one is made and
        // holds that widget's links only.
        recorder.Clear();
        Make(c.mType);
        EXPECT_EQ(Rows(), c.mRows) << int(c.mType);
        EXPECT_EQ(recorder.Lines(), c.mLinks) << int(c.mType);
        // The rows all start in error, yet the current status is OK: a row that reports its
        // changes does not count until it has changed.
        EXPECT_EQ(mWidget->GetCurrentStatus(), DEVICE_STATUS_OK) << int(c.mType);
        for (cDeviceStatusNotification* row : mWidget->GetPersistentNotifications())
            EXPECT_EQ(row->GetStatus(), DEVICE_STATUS_ERROR) << "every row starts with the cross";
        mWidget.reset();
    }
    EXPECT_EQ(tWidget::SetNetObjectName(tWidget::DEVICE_TYPE_EXPANDER_PORT, 2),
              QString("Home Screen ExoUnit Port 2 Status"));
    // 9 is no known device type and gives an empty name.
    EXPECT_EQ(tWidget::SetNetObjectName(tWidget::eDeviceType(9), 2), QString());
}

TEST_P(DeviceStatusWidgetBehaviour, APowerSupplyRaisesTheStatusOnlyAtTheChangeThatFollowsItsFirst)
{
    tWidget* widget = Make(tWidget::DEVICE_TYPE_TARVEX);
    // Both spies start before the first report, so the count of one further down also proves that
    // the first report signalled nothing.
    QSignalSpy current(widget, &tWidget::CurrentStatusChanged);
    QSignalSpy display(widget, &tWidget::DisplayStatusChanged);
    EXPECT_EQ(widget->GetDisplayStatus(), 0) << "no temporary notification";
    // The row goes from its starting error to OK. That is its first change, so it is taken in
    // without a word.
    Send(*widget, tWidget::P_POWER_1, {1});
    EXPECT_EQ(widget->GetPower1Notification()->GetStatus(), DEVICE_STATUS_OK);
    EXPECT_TRUE(Listed().isEmpty()) << "the first report";
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_OK);

    Send(*widget, tWidget::P_POWER_1, {0});
    EXPECT_EQ(Listed(), QStringList{"Power 1 offline"});
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    EXPECT_EQ(current.count(), 1);
    // The display status follows the temporary list: 0 while it was empty, 1 now that it holds an
    // entry.
    EXPECT_EQ(widget->GetDisplayStatus(), 1);
    // isVisibleTo asks whether the child would show if the widget did, so the answer does not
    // depend on the window really being on screen.
    EXPECT_TRUE(widget->GetUi()->mTemporaryNotificationsListbox->isVisibleTo(widget));
    EXPECT_TRUE(widget->GetUi()->mClearNotificationsButton->isVisibleTo(widget));
    // The supply is still offline, but its change has already been counted. A plain recalculation
    // finds nothing new and falls back to OK.
    widget->CheckStatus();
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_OK) << "nothing new";

    // The second supply, missing from the start, never raises it.
    Send(*widget, tWidget::P_POWER_2, {0});
    // This supply reports the error its row started with, so there is no change to raise.
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_OK);
    // This gives the second supply a good state to lose; the 0 after it is then a real loss and
    // raises the error.
    Send(*widget, tWidget::P_POWER_2, {1});
    Send(*widget, tWidget::P_POWER_2, {0});
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_ERROR);

    // Clear empties the list, hides it and the button, and recalculates.
    display.clear();
    // Emitting the button's signal takes the same path as a press, without depending on where the
    // button lies.
    emit widget->GetUi()->mClearNotificationsButton->Released();
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_FALSE(widget->GetUi()->mTemporaryNotificationsListbox->isVisibleTo(widget));
    EXPECT_FALSE(widget->GetUi()->mClearNotificationsButton->isVisibleTo(widget));
    EXPECT_EQ(display.count(), 1);
    EXPECT_EQ(widget->GetDisplayStatus(), 0);
    // With nothing to remove, the display status stays 0 and no second signal goes out.
    widget->ClearButtonPressed();
    EXPECT_EQ(display.count(), 1) << "an empty list only recalculates";
}

TEST_P(DeviceStatusWidgetBehaviour, TheCompactTarvexHasOnePortReadFromByteOne)
{
    const std::string zolbin = std::string(YKIdentificationProtocol::cBoxTypeTexts[3]) + " V1.52 - Rev. 35214";
    // Answers the identification request, so that the discovery can learn the unit type from the
    // text. It is declared before the discovery guard and so outlives it.
    cUnitTypeAnswer engine("YK Box Identification", zolbin.c_str());
    // The discovery is a single shared instance. The guard deletes it however the test ends, also
    // when an ASSERT returns early, so the learned unit type does not reach later tests.
    struct sDiscovery
    {
        ~sDiscovery() { cDiscovery::DeleteInstance(); }
    } discovery;
    // No application to tell its results: the discovery says so.
    const cExpectedTraces noApplication({"created without an application interface: its results go nowhere"});
    cDiscovery::Instance()->Connect("", nullptr, false);
    // The widget chooses its rows while it is constructed, so the unit type has to be known first.
    // Made earlier, it would get the two ports and two supplies of the full unit.
    ASSERT_TRUE(WaitUntil([] {
        Tick();
        return cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetUnitType() == eUnitTypeZolbinTarvex;
    }));
    cLinkCommandRecorder recorder;
    tWidget* widget = Make(tWidget::DEVICE_TYPE_TARVEX);
    EXPECT_TRUE(widget->IsSinglePort());
    // The single port is labelled "gigaVOQ A" but held as port B, and its link ends at 0x1003. The
    // port A accessor gives null on this unit, so callers have to check it.
    EXPECT_EQ(Rows(), (QStringList{"gigaVOQ A", "Power 1"}));
    EXPECT_EQ(widget->GetPortANotification(), nullptr);
    const std::vector<std::string> links = {
        "Tarvex GigaVOQ Status 0x1000 -> Home Screen Tarvex 0 Status 0x1003 sync 1 remove 0 bidirectional 0",
        "Tarvex PSU Status 0x1000 -> Home Screen Tarvex 0 Status 0x1000 sync 1 remove 0 bidirectional 0"};
    EXPECT_EQ(recorder.Lines(), links);
    // Byte 0 says down and byte 1 says up, and the row turns OK. The next message swaps the two
    // and the row goes to error, so byte 1 alone decides.
    Send(*widget, tWidget::P_PORT_B, {0, 1, 1});
    EXPECT_EQ(widget->GetPortBNotification()->GetStatus(), DEVICE_STATUS_OK);
    Send(*widget, tWidget::P_PORT_B, {1, 0, 1});
    EXPECT_EQ(widget->GetPortBNotification()->GetStatus(), DEVICE_STATUS_ERROR);
}

TEST_P(DeviceStatusWidgetBehaviour, AFibreCardInConvertModeIgnoresItsPorts)
{
    tWidget* widget = Make(tWidget::DEVICE_TYPE_FIBREVOQ_CARD);
    // Both ports are brought to OK first, so that the change to convert mode has a state to wipe
    // out.
    Send(*widget, tWidget::P_PORT_A, {1, 1, 2});
    Send(*widget, tWidget::P_PORT_B, {1, 1, 2});
    ASSERT_EQ(widget->GetPortANotification()->GetStatus(), DEVICE_STATUS_OK);
    // The third byte is the link mode, and 3 selects convert. Both rows then take the same name,
    // and their status drops to none, without an icon.
    Send(*widget, tWidget::P_LINK_MODE, {1, 1, 3});
    EXPECT_TRUE(widget->IsConvertMode());
    EXPECT_EQ(Rows(), (QStringList{"fibreVOQ convert", "fibreVOQ convert"}));
    EXPECT_EQ(widget->GetPortANotification()->GetStatus(), DEVICE_STATUS_NONE);
    EXPECT_TRUE(widget->GetPortANotification()->GetIcon().isNull());
    // Going from OK to none is not a loss, so no offline text may appear in the list.
    EXPECT_TRUE(Listed().isEmpty());
    // Outside convert mode two zero bytes would be a lost link; here the row stays at none.
    Send(*widget, tWidget::P_PORT_A, {0, 0, 3});
    EXPECT_EQ(widget->GetPortANotification()->GetStatus(), DEVICE_STATUS_NONE) << "ignored in convert mode";
    // Mode 1 ends convert mode and renames the rows. It does not bring a status back: that takes a
    // message to the port itself, such as the one at the end.
    Send(*widget, tWidget::P_LINK_MODE, {0, 0, 1});
    EXPECT_EQ(Rows(), (QStringList{"gigaVOQ A", "gigaVOQ B"}));
    EXPECT_EQ(widget->GetPortANotification()->GetStatus(), DEVICE_STATUS_NONE) << "until a port message differs";
    // 9 is no known mode. The names set by mode 1 stay, and the widget does not fall back to a
    // default.
    Send(*widget, tWidget::P_LINK_MODE, {0, 0, 9});
    EXPECT_EQ(Rows(), (QStringList{"gigaVOQ A", "gigaVOQ B"})) << "an unknown mode changes nothing";
    Send(*widget, tWidget::P_PORT_A, {1, 1, 1});
    EXPECT_EQ(widget->GetPortANotification()->GetStatus(), DEVICE_STATUS_OK);
}

TEST_P(DeviceStatusWidgetBehaviour, AShortRecordIsRefused_NotReadPast)
{
    tWidget* widget = Make(tWidget::DEVICE_TYPE_TARVEX);
    // The row starts in error, so it is first brought to OK; otherwise a short record wrongly read
    // as a loss would leave no visible difference.
    Send(*widget, tWidget::P_PORT_B, {1, 1, 1});
    ASSERT_EQ(widget->GetPortBNotification()->GetStatus(), DEVICE_STATUS_OK);
    cTraceCapture trace;
    // Port B is read from byte 1, and this record has only byte 0. It has to be dropped whole,
    // with the last good status kept.
    Send(*widget, tWidget::P_PORT_B, {1});
    EXPECT_EQ(widget->GetPortBNotification()->GetStatus(), DEVICE_STATUS_OK) << "byte 1 is not there";
    // A supply report needs one byte, and this one has none. The trace is looked for once, after
    // both short messages.
    Send(*widget, tWidget::P_POWER_1, {});
    EXPECT_TRUE(trace.Contains("Device status"));
}

TEST_P(DeviceStatusWidgetBehaviour, UpdatingOutranksEverything_AndInformationWaitsBehindTheList)
{
    // An expander has no rows of its own, so the status below comes only from the rows this test
    // adds.
    tWidget* widget = Make(tWidget::DEVICE_TYPE_EXPANDER_PORT);
    // These rows do not report changes, so their status counts for as long as it lasts, unlike
    // that of the power supplies.
    const auto permanent = [&](eDeviceStatus status) {
        return widget->AddNotification(QStringLiteral("row"), status, SCREEN_STATE_IGNORED,
                                       tWidget::PERSISTENCE_PERMANENT, false, QString(), QString());
    };
    cDeviceStatusNotification* first = permanent(DEVICE_STATUS_OK);
    widget->AddNotification(QStringLiteral("note"), DEVICE_STATUS_INFORMATION, SCREEN_STATE_IGNORED,
                            tWidget::PERSISTENCE_TEMPORARY, false, QString(), QString());
    widget->CheckStatus();
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_OK);
    // The row now holds information, but the note in the temporary list keeps the current status
    // at OK. An error is not held back in this way, as the next step shows.
    first->SetStatus(DEVICE_STATUS_INFORMATION);
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_OK) << "information waits behind the list";
    first->SetStatus(DEVICE_STATUS_ERROR);
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    cDeviceStatusNotification* update = permanent(DEVICE_STATUS_UPDATING);
    widget->CheckStatus();
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_UPDATING);
    // The first row is still in error. The status is worked out from the rows each time, so the
    // error shows again as soon as the update is over.
    update->SetStatus(DEVICE_STATUS_OK);
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_ERROR);

    // Persistence 3 adds nothing and leaves the display alone.
    cTraceCapture trace;
    QSignalSpy display(widget, &tWidget::DisplayStatusChanged);
    // The cast makes a value outside the known persistences. The call gives null and a trace, and
    // no display signal goes out because no list has changed.
    EXPECT_EQ(widget->AddNotification(QStringLiteral("x"), DEVICE_STATUS_OK, SCREEN_STATE_IGNORED,
                                      tWidget::ePersistence(3), false, QString(), QString()),
              nullptr);
    EXPECT_TRUE(trace.Contains("Persistence value out of range"));
    EXPECT_EQ(display.count(), 0);
}

TEST_P(DeviceStatusWidget, PressesOnRowsAndListItems)
{
    tWidget* widget = Make(tWidget::DEVICE_TYPE_TARVEX);
    QSignalSpy clicked(widget, &tWidget::NotificationClicked);
    cDeviceStatusNotificationWrapper* power = widget->GetPower1Notification()->GetWrapper();
    // The point lies just inside the row's top left corner, so it hits the row at either scale.
    QTest::mousePress(power, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    // Gives a wrongly started removal the chance to happen before the row is looked for.
    Settle();
    EXPECT_TRUE(Rows().contains("Power 1")) << "a permanent row stays";

    widget->AddErrorNotification(SCREEN_STATE_EVENT_LOG);
    // The second call finds the error row already there and adds no other, so repeated errors do
    // not fill the widget.
    widget->AddErrorNotification(SCREEN_STATE_EVENT_LOG);
    EXPECT_EQ(Rows().count("Internal Error"), 1);
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    // Taken now, because the press below makes this row go away and the accessor then gives null.
    cDeviceStatusNotificationWrapper* error = widget->GetGenericErrorRow();
    widget->SetIconSuppression(true);
    EXPECT_TRUE(widget->GetPower1Notification()->IsIconSuppressed());
    EXPECT_FALSE(error->GetPersistentNotification()->IsIconSuppressed()) << "the error row always shows its icon";
    clicked.clear();
    QTest::mousePress(error, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(clicked.count(), 1);
    // The press passes on the screen given when the row was added: the first argument of the first
    // signal.
    EXPECT_EQ(State(clicked.first().first()), SCREEN_STATE_EVENT_LOG);
    // The pressed row is deleted later, not inside its own press handler, where it would still be
    // in use. The pending deletions therefore have to be sent before the row leaves the list.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !Rows().contains("Internal Error");
    }));
    // The widget has to forget the deleted row. A pointer left behind would keep a new error row
    // from being added and would point to freed memory.
    EXPECT_EQ(widget->GetGenericErrorRow(), nullptr);
    widget->AddErrorNotification(SCREEN_STATE_EVENT_LOG);
    EXPECT_NE(widget->GetGenericErrorRow(), nullptr) << "a new one may come";
    // This removes the row without a press. It too is deleted later, hence the flush before the
    // check.
    widget->ClearGenericError();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Rows().contains("Internal Error"));

    // A list item pressed is deleted and asks for its screen.
    cDeviceStatusNotification* note =
        widget->AddNotification(QStringLiteral("note"), DEVICE_STATUS_INFORMATION, SCREEN_STATE_SURFACE_DIMMER,
                                tWidget::PERSISTENCE_TEMPORARY, false, QString(), QString());
    clicked.clear();
    // Emits the listbox's signal directly, so the test does not depend on where the item is drawn.
    emit widget->GetUi()->mTemporaryNotificationsListbox->ItemClicked(note);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(State(clicked.first().first()), SCREEN_STATE_SURFACE_DIMMER);
    // The pressed item leaves the list only when its pending deletion is carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_P(DeviceStatusWidget, Gallery_RowIconsSitNineUnitsFromTheRightEdge)
{
    tWidget* widget = Make(tWidget::DEVICE_TYPE_TARVEX);
    // Good, then bad: the second report is a real change, so the saved picture also shows a filled
    // temporary list and an error row.
    Send(*widget, tWidget::P_POWER_1, {1});
    Send(*widget, tWidget::P_POWER_1, {0});
    Send(*widget, tWidget::P_PORT_A, {1, 1, 1});
    Settle();
    cDeviceStatusNotificationWrapper* row = widget->GetPortANotification()->GetWrapper();
    const QImage picture = row->grab().toImage();
    const QPixmap& icon = widget->GetPortANotification()->GetIcon();
    ASSERT_FALSE(icon.isNull());
    // The row's rectangle is taken from its own corner (0, 0), because the grabbed picture starts
    // there too and not at the row's place in the widget.
    const QPoint at = cDeviceStatusNotification::IconPosition(QRect(QPoint(0, 0), row->size()), icon.size());
    // The margin is 9 pixels at both scales; the icon grows with the scale, the margin does not.
    EXPECT_EQ(at.x(), row->width() - 9 - icon.width());
    // The icon is drawn there, and nothing in the 9 pixels right of it.
    const QRgb background = picture.pixel(picture.width() - 1, 0);
    // Counts the pixels that differ from the row's top right corner, which lies in the margin and
    // so shows the background. QRect's bottom() and right() are the last row and column inside the
    // area, hence the <= in both loops.
    const auto painted = [&](QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += picture.pixel(x, y) != background ? 1 : 0;
        return count;
    };
    EXPECT_GT(painted(QRect(at, icon.size())), 0);
    // The strip starts at row width - 9 and is 9 wide, so it ends exactly at the last column and
    // no pixel outside the picture is read.
    EXPECT_EQ(painted(QRect(at.x() + icon.width(), 0, 9, row->height())), 0);
    // The suffix, "_s1" or "_s1.5", keeps the run at one scale from overwriting the picture of the
    // other.
    EXPECT_TRUE(Gallery::Save(widget->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("DeviceStatusWidget") + Suffix()));
}
