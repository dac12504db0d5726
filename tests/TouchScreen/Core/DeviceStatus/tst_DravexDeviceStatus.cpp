// The expander's device status widget fed as the expander status manager
// sends: its links, presence and loss with the disconnected row and its
// Dismiss, board and slot descriptions, the visibility rules, the rows
// refused twice, short messages refused, and the texts a message changes
// carried to the GUI thread.

#include "cDeviceStatusFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusRows.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDravexDeviceStatusWidget.h"

#include <QSignalSpy>

#include <memory>
#include <string>
#include <thread>

namespace
{
using tExpander = cDravexDeviceStatusWidget;

class DravexDeviceStatus : public cDeviceStatusFixture
{
protected:
    // The widget is destroyed before the base fixture tears down what it set up.
    void TearDown() override
    {
        mWidget.reset();
        cDeviceStatusFixture::TearDown();
    }
    // The fixture owns the widget, and a second call replaces it, leaving the pointer from the
    // first one dangling.
    tExpander* Make(tExpander::ePortNode node = tExpander::PORT_NODE_TARVEX, UBYTE position = 1, UBYTE unit = 0)
    {
        mWidget = std::make_unique<tExpander>(node, position, unit, nullptr, nullptr);
        mWidget->resize(At(283), At(500));
        mWidget->show();
        return mWidget.get();
    }
    void Present(bool present) { Send(*mWidget, tExpander::P_PRESENT, {UBYTE(present ? 1 : 0)}); }
    // Every row but the disconnected one, with its visibility.
    std::string Shown() const
    {
        std::string shown;
        for (int i = 0; i < 4; ++i)
            shown += mWidget->GetRow(i)->GetWrapper()->isVisibleTo(mWidget.get()) ? '1' : '0';
        shown += mWidget->GetDisconnectedRow()->isVisibleTo(mWidget.get()) ? 'D' : '-';
        shown += mWidget->GetUi()->mDeviceInfo->isVisibleTo(mWidget.get()) ? 'I' : '-';
        return shown;
    }

    std::unique_ptr<tExpander> mWidget;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, DravexDeviceStatus, ::testing::Values(1.0));

// The recorder compares whole lines in order, so both the set of links and the sequence in which
// they are made are fixed here. The node gives the source's name and the unit gives the port
// number in the target's name.
TEST_P(DravexDeviceStatus, LinksItsPositionsParameters)
{
    cLinkCommandRecorder recorder;
    tExpander* widget = Make(tExpander::PORT_NODE_SURFACE, 1, 2);
    EXPECT_EQ(widget->GetStatusObjectName(), "Surface Dravex Status Manager");
    EXPECT_EQ(widget->GetName(), QString("Dravex Unit 2"));
    // Drops whatever construction recorded, so that the exact comparison below sees only what
    // CreateAssignments links.
    recorder.Clear();
    widget->CreateAssignments(0);
    const std::string to = " -> Home Screen ExoUnit Port 2 Status ";
    const std::string tail = " sync 1 remove 0 bidirectional 0";
    const std::vector<std::string> links = {
        "Surface Dravex Status Manager 0x1003" + to + "0x1004" + tail,
        "Surface Dravex Status Manager 0x1005" + to + "0x1005" + tail,
        "Surface Dravex Status Manager 0x1016" + to + "0x100C" + tail,
        "Surface Dravex Status Manager 0x1017" + to + "0x100D" + tail,
        "Surface Dravex Status Manager 0x1018" + to + "0x100E" + tail,
        "Surface Dravex Status Manager 0x1019" + to + "0x100F" + tail,
    };
    EXPECT_EQ(recorder.Lines(), links);
    recorder.Clear();
    // The four row links are made only when presence arrives, not by CreateAssignments. Their
    // sources step by two, 0x100B to 0x1011, while their targets are consecutive, 0x1008 to
    // 0x100B.
    Present(true);
    const std::vector<std::string> rows = {
        "Surface Dravex Status Manager 0x100B" + to + "0x1008" + tail,
        "Surface Dravex Status Manager 0x100D" + to + "0x1009" + tail,
        "Surface Dravex Status Manager 0x100F" + to + "0x100A" + tail,
        "Surface Dravex Status Manager 0x1011" + to + "0x100B" + tail,
    };
    EXPECT_EQ(recorder.Lines(), rows);
    recorder.Clear();
    // Each added notification is a target object of its own, so both links can end at parameter
    // 0x1000 without clashing.
    widget->AddAudioSyncLockNotification(SCREEN_STATE_IGNORED);
    widget->AddFirmwareUpdateNotification();
    const std::vector<std::string> rowLinks = {
        "Surface Dravex Status Manager 0x1009 -> Home Screen Dravex Unit 2 Sync Lock Notification 0x1000" + tail,
        "Surface Dravex Status Manager 0x1007 -> Home Screen Dravex Unit 2 Updating Notification 0x1000" + tail,
    };
    EXPECT_EQ(recorder.Lines(), rowLinks);
}

TEST_P(DravexDeviceStatus, ALostDeviceKeepsItsPlaceUntilDismissed_AndComesBackWithoutAPress)
{
    tExpander* widget = Make();
    QSignalSpy present(widget, &tExpander::IsPresentChanged);
    EXPECT_FALSE(widget->IsPresent());
    EXPECT_EQ(Shown(), "1111-I") << "not disconnected at the end of construction";

    // Never present: lost again changes nothing but unlinks and resets. This
    // world has no engine, whose status manager the links name: their
    // removals find none and say so.
    {
        const cExpectedTraces noEngine({"Can't find = Dedoduri Dravex Status Manager",
                                        "mSourcePath = Dedoduri Dravex Status Manager",
                                        "Remove: True,  Sync: True,  Bidirect: False,  DataGram: False,"});
        cLinkCommandRecorder recorder;
        Present(false);
        // One removal for each of the four row links that presence would have made.
        EXPECT_EQ(recorder.Lines().size(), 4u);
        EXPECT_NE(recorder.Lines().front().find("remove 1"), std::string::npos);
        EXPECT_EQ(Shown(), "1111-I");
        // Presence was false already, so the message is no change and no signal goes out.
        EXPECT_TRUE(present.isEmpty());
    }

    Present(true);
    // Asserted rather than expected, because first() on an empty spy would be invalid.
    ASSERT_EQ(present.count(), 1);
    EXPECT_TRUE(present.first().first().toBool());
    // The board id supplies the name "Ferrun" that the loss texts below are built from.
    Send(*widget, tExpander::P_BOARD_ID, {1});
    Send(*widget, tExpander::P_FIRST_ROW, {1});
    cTraceCapture trace;
    Present(false);
    EXPECT_TRUE(trace.Logged("Tarvex Exo1/2 - Ferrun disconnected"));
    // Loss hides the four rows and the board text and leaves the disconnected row alone on view.
    EXPECT_EQ(Shown(), "0000D-");
    EXPECT_EQ(widget->GetDisconnectedRow()->GetPersistentNotification()->GetDescription(),
              QString("Ferrun disconnected"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(widget->GetRow(i)->GetStatus(), DEVICE_STATUS_ERROR) << i;
    // The one signal counted is still the arrival. The loss is reported only when the row is
    // dismissed, which lets the device keep its place until then.
    EXPECT_EQ(present.count(), 1) << "the loss itself tells nobody";

    present.clear();
    // Emitting the button's signal directly stands in for a touch, so no mouse event or button
    // geometry is involved.
    emit widget->GetDisconnectedRow()->GetDismissButton()->Released();
    ASSERT_EQ(present.count(), 1);
    EXPECT_FALSE(present.first().first().toBool());

    // Presence alone brings the rows and the text back and hides the disconnected row.
    Present(true);
    EXPECT_EQ(Shown(), "1111-I");
}

TEST_P(DravexDeviceStatus, BoardAndSlotDescriptions)
{
    struct sCase
    {
        UBYTE mUnit;
        UBYTE mBoard;
        const char* mDescription;
    };
    // A unit covers two ports, 2 * unit + 1 and 2 * unit + 2, so unit 2 reads "Exo5/6". Board 255
    // means no device, while an id without a name, such as 7, reads as unknown.
    const sCase cases[] = {
        {0, 1, "Exo1/2 - Ferrun"},      {1, 0, "Exo3/4 - Ferrun Proto"},   {2, 4, "Exo5/6 - Kolbix"},
        {0, 255, "Exo1/2 - No Device"}, {0, 7, "Exo1/2 - Unknown Device"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(tExpander::FullBoardDescription(c.mUnit, c.mBoard), QString(c.mDescription));
    // The index is the card id. Ids 7 and 8 are not recognised although 9 is, so the known ids are
    // not one unbroken range. The loop bound of 11 must match the number of names.
    const char* const slotNames[] = {"Not Fitted",
                                     "M-AIN",
                                     "M-AOUT",
                                     "M-DIN",
                                     "M-DOUT",
                                     "Deluxe Mic Pre",
                                     "Deluxe Line Out",
                                     "Card not recognised",
                                     "Card not recognised",
                                     "Kolbix IO",
                                     "Card not recognised"};
    for (UBYTE id = 0; id < 11; ++id)
        EXPECT_EQ(tExpander::SlotDescription(id), QString(slotNames[id])) << int(id);

    tExpander* widget = Make();
    QSignalSpy described(widget, &tExpander::DescriptionChanged);
    // A slot before any board: four lines, empty ones empty.
    Send(*widget, tExpander::P_FIRST_SLOT + 1, {5});
    // Three newlines separate the four slot lines, and only the second has text, so slots keep
    // their line even when the others are empty.
    EXPECT_EQ(widget->GetUi()->mDeviceInfo->GetText(), QString("\nSlot 2: Deluxe Mic Pre\n\n"));

    cTraceCapture trace;
    // An empty board changes the title, yet it must not be logged as a connection, and the
    // disconnected row falls back to a text without a device name.
    Send(*widget, tExpander::P_BOARD_ID, {255});
    EXPECT_EQ(widget->GetDescription(), QString("Exo1/2 - No Device"));
    EXPECT_EQ(widget->GetUi()->mTitle->GetText(), QString("Tarvex Exo1/2 - No Device"));
    EXPECT_EQ(widget->GetDisconnectedRow()->GetPersistentNotification()->GetDescription(), QString("Disconnected"));
    EXPECT_FALSE(trace.Logged("connected"));
    Send(*widget, tExpander::P_BOARD_ID, {1});
    EXPECT_EQ(widget->GetUi()->mTitle->GetText(), QString("Tarvex Exo1/2 - Ferrun"));
    EXPECT_TRUE(trace.Logged("Tarvex Exo1/2 - Ferrun connected"));
    // One signal for each of the two board messages. The slot message before them sent none.
    EXPECT_EQ(described.count(), 2);

    // A Kolbix board lists two slots and has no second supply.
    Send(*widget, tExpander::P_FIRST_SLOT, {9});
    // Slot 2 still holds the 5 sent before any board was known, so it reads "Deluxe Mic Pre"
    // below. The message for the third slot is accepted but adds no line, as this board lists two.
    Send(*widget, tExpander::P_BOARD_ID, {4});
    Send(*widget, tExpander::P_FIRST_SLOT + 2, {1});
    EXPECT_EQ(widget->GetUi()->mDeviceInfo->GetText(), QString("Slot 1: Kolbix IO\nSlot 2: Deluxe Mic Pre"));
    // Row 1, "Power 2", is the one hidden.
    EXPECT_EQ(Shown(), "1011-I");
}

TEST_P(DravexDeviceStatus, AFirmwareUpdateShowsOnlyItsRow)
{
    tExpander* widget = Make();
    cDeviceFirmwareUpdatingNotificationWidget* firmware = widget->AddFirmwareUpdateNotification();
    ASSERT_NE(firmware, nullptr);
    // 4096 is 0x1000, the parameter that the notification's link targets. Value 1 starts the
    // update and 2 ends it.
    Send(*firmware, 4096, {1});
    EXPECT_EQ(Shown(), "0000--");
    EXPECT_TRUE(firmware->isVisibleTo(widget));
    // The rows have had no message and still stand at error, so this shows that updating outranks
    // an error when the overall status is worked out.
    widget->CheckStatus();
    EXPECT_EQ(widget->GetCurrentStatus(), DEVICE_STATUS_UPDATING) << "whatever else is down";
    Send(*firmware, 4096, {2});
    EXPECT_EQ(Shown(), "1111-I");
    EXPECT_FALSE(firmware->isVisibleTo(widget));
}

TEST_P(DravexDeviceStatus, ASecondRowOfAKindIsRefused)
{
    tExpander* widget = Make();
    ASSERT_NE(widget->AddFirmwareUpdateNotification(), nullptr);
    ASSERT_NE(widget->AddQOSNotification(), nullptr);
    // Capturing starts after the first, successful calls, so the refusals alone are in the trace.
    cTraceCapture trace;
    EXPECT_EQ(widget->AddFirmwareUpdateNotification(), nullptr);
    EXPECT_EQ(widget->AddQOSNotification(), nullptr);
    // Refused at the first call, because the widget already has its disconnected row from
    // construction.
    EXPECT_EQ(widget->AddDeviceDisconnectedNotificationWidget(), nullptr);
    EXPECT_TRUE(trace.Contains("This device already has a Firmware Updating notifier"));
    EXPECT_TRUE(trace.Contains("This device already has a Q.O.S. notifier"));
    EXPECT_TRUE(trace.Contains("This device already has a disconnected notification"));
}

TEST_P(DravexDeviceStatus, AShortMessageIsRefused)
{
    tExpander* widget = Make();
    // Present first, so that an empty message wrongly read as zero would show up as a loss.
    Present(true);
    cTraceCapture trace;
    Send(*widget, tExpander::P_PRESENT, {});
    Send(*widget, tExpander::P_BOARD_ID, {});
    EXPECT_TRUE(widget->IsPresent());
    // No valid board message was sent in this test, so the id must still be the initial one.
    EXPECT_EQ(widget->GetBoardId(), tExpander::cNoBoard);
    EXPECT_TRUE(trace.Contains("Expander status"));
}

TEST_P(DravexDeviceStatus, TheTextsAMessageChangesAreSetOnTheGUIThread)
{
    tExpander* widget = Make();
    // Plays the part of the message pump: both messages are handled off the GUI thread, under the
    // poll lock.
    std::thread pump([widget] {
        cSyscallPollLocker lock;
        cKVNetMessage message(1);
        message.mMethod = tExpander::P_BOARD_ID;
        message.SetDataBufferUBYTE(0, 1);
        widget->EntrypointMessage(message);
        // Only the method changes. Byte 0 is still 1, now read as a card id, which gives "M-AIN"
        // in slot 1.
        message.mMethod = tExpander::P_FIRST_SLOT;
        widget->EntrypointMessage(message);
    });
    // Joining blocks the GUI thread and runs none of its events, so the checks up to Settle see
    // the state before any queued text is set.
    pump.join();
    // The description is plain data and changes at once on the calling thread, while the title
    // label still has the text from construction.
    EXPECT_EQ(widget->GetDescription(), QString("Exo1/2 - Ferrun"));
    EXPECT_EQ(widget->GetUi()->mTitle->GetText(), QString("Dravex Unit 0")) << "not from the pump thread";
    EXPECT_TRUE(widget->GetUi()->mDeviceInfo->GetText().isEmpty());
    Settle();
    EXPECT_EQ(widget->GetUi()->mTitle->GetText(), QString("Tarvex Exo1/2 - Ferrun"));
    EXPECT_TRUE(widget->GetUi()->mDeviceInfo->GetText().startsWith("Slot 1: M-AIN"));
}

TEST_P(DravexDeviceStatus, TheFourRows_NamesFailureAndRecoveryTexts)
{
    struct sRow
    {
        const char* mName;
        const char* mFailure;
        const char* mRecovery;
    };
    // In GetRow order, which is also the order of the digits in Shown.
    const sRow rows[] = {
        {"Power 1", "offline", "online"},
        {"Power 2", "offline", "online"},
        {"Exo A", "down", "active"},
        {"Exo B", "down", "active"},
    };
    tExpander* widget = Make();
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(rows[i].mName);
        cDeviceStatusNotification* row = widget->GetRow(i);
        EXPECT_EQ(row->GetDescription(), QString(rows[i].mName));
        EXPECT_EQ(row->GetFailureText(), QString(rows[i].mFailure));
        EXPECT_EQ(row->GetRecoveryText(), QString(rows[i].mRecovery));
        // A row starts in error and stays so until a message says otherwise.
        EXPECT_EQ(row->GetStatus(), DEVICE_STATUS_ERROR);
        EXPECT_EQ(int(row->GetScreenState()), 6);
        EXPECT_TRUE(row->GetReportChanges());
    }
}
