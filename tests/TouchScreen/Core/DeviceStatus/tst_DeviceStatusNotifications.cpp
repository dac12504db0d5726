// The device status notifications and their rows: the first change after
// construction or a reset reports nothing, a change of a reporting row lists
// a temporary notification and tells of a waiting notification or error,
// the painted text and icon places, the audio sync lock, Q.O.S., firmware
// update and disconnection rows, and short status messages refused.

#include "cDeviceStatusFixture.h"

#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusRows.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotificationWrapper.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cDravexDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cNotificationListboxWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace
{
// The program's connection, connecting to a unit.
class cConnectingToUnit : public iConnectionState
{
public:
    int GetConnectionState() const override { return cConnecting; }
    int GetConnectionType() const override { return 1; }
    // There is no notifier to signal a change, so a test that uses this state has to call
    // RemoteConnectionStateChanging on the row itself.
    cConnectionStateSignals* GetNotifier() override { return nullptr; }
};

class DeviceStatusNotifications : public cDeviceStatusFixture
{
protected:
    // Each test gets its own owner, built after the router and the scale are in place. The
    // expander type brings no rows, so whatever a test finds listed comes from rows it added.
    void SetUp() override
    {
        cDeviceStatusFixture::SetUp();
        // An expander's widget: rows of its own, nothing linked.
        mOwner = std::make_unique<cDeviceStatusWidget>(cDeviceStatusWidget::DEVICE_TYPE_EXPANDER_PORT,
                                                       cDeviceStatusWidget::PORT_NODE_TARVEX, QStringLiteral("Unit"), 0,
                                                       nullptr, 4, nullptr);
    }
    void TearDown() override
    {
        // The order matters. The owner goes first and takes its rows along, while the expected
        // trace is still being watched for; then the expectation ends, and only then does the base
        // take down the router that the rows' network objects use.
        mOwner.reset();
        mUnlistedRow.reset();
        cDeviceStatusFixture::TearDown();
    }
    // The row starts at DEVICE_STATUS_ERROR, so a first OK is a real change and a first ERROR
    // would be none. The name and the two last texts join into the listed text, as in "Power 1
    // offline". The result is null when the owner adds nothing.
    cDeviceStatusNotificationWrapper* Row(bool reportChanges)
    {
        cDeviceStatusNotification* made =
            mOwner->AddNotification(QStringLiteral("Power 1"), DEVICE_STATUS_ERROR, SCREEN_STATE_IGNORED,
                                    cDeviceStatusWidget::PERSISTENCE_PERMANENT, reportChanges,
                                    QStringLiteral("offline"), QStringLiteral("online"));
        return made ? made->GetWrapper() : nullptr;
    }
    QStringList Listed() const
    {
        QStringList texts;
        for (cDeviceStatusNotification* notification : mOwner->GetTemporaryNotifications())
            texts << notification->GetDescription();
        return texts;
    }

    // A row made here rather than by the owner's own Add is in none of the
    // owner's lists: when it goes with the owner, the owner says it does not
    // know it.
    void ExpectAnUnlistedRow()
    {
        // Call this before the row is made. The expectation lives in a member because the trace
        // comes only when TearDown destroys the owner, after the test body has ended.
        mUnlistedRow = std::make_unique<cExpectedTraces>(
            std::vector<std::string>{"Attempting to remove a non-existent Notification"});
    }

    // Declared before the owner, so that even without the explicit resets the owner would be
    // destroyed first and the expectation would still cover its trace.
    std::unique_ptr<cExpectedTraces> mUnlistedRow;
    std::unique_ptr<cDeviceStatusWidget> mOwner;
};
} // namespace

// Only scale 1.0 runs, which lets the tests below state pixel sizes and places as plain numbers.
INSTANTIATE_TEST_SUITE_P(Scales, DeviceStatusNotifications, ::testing::Values(1.0));

TEST_P(DeviceStatusNotifications, TheFirstChangeIsSilent_LaterOnesListTheirTextAndReport)
{
    cDeviceStatusNotificationWrapper* row = Row(true);
    ASSERT_NE(row, nullptr);
    cDeviceStatusNotification* power = row->GetPersistentNotification();
    QSignalSpy notifications(row, &cDeviceStatusNotificationWrapper::ReportStatusNotificationWaiting);
    QSignalSpy errors(row, &cDeviceStatusNotificationWrapper::ReportStatusErrorWaiting);

    power->SetStatus(DEVICE_STATUS_OK);
    EXPECT_TRUE(Listed().isEmpty()) << "the first change";
    // The sum is zero only if neither signal came: the first change is silent on both.
    EXPECT_EQ(notifications.count() + errors.count(), 0);
    // Silence concerns only the list and the signals; the notification still marks itself changed
    // until it is acknowledged.
    EXPECT_TRUE(power->HasChanged());

    // Acknowledging clears the mark first. Otherwise the check below would see the mark of the
    // earlier change and could not tell whether the repeated OK had set it again.
    power->AcknowledgeChange();
    power->SetStatus(DEVICE_STATUS_OK);
    EXPECT_FALSE(power->HasChanged()) << "the same status changes nothing";

    power->SetStatus(DEVICE_STATUS_ERROR);
    EXPECT_EQ(Listed(), QStringList{"Power 1 offline"});
    EXPECT_EQ(errors.count(), 1);
    cDeviceStatusNotification* listed = mOwner->GetTemporaryNotifications().first();
    // The row is in error, but its listed notification carries only information. The list tells
    // that something happened; the row holds the state.
    EXPECT_EQ(listed->GetStatus(), DEVICE_STATUS_INFORMATION);
    EXPECT_EQ(listed->GetScreenState(), SCREEN_STATE_IGNORED);
    // The row keeps a pointer to its listed notification, which is how it can later replace or
    // dismiss that one entry.
    EXPECT_EQ(row->GetTemporaryNotification(), listed);

    // Recovery replaces the row's notification and reports a notification.
    const int before = notifications.count();
    power->SetStatus(DEVICE_STATUS_OK);
    // One entry, not two: the offline text was removed when the online text came, so a supply that
    // goes up and down does not fill the list.
    EXPECT_EQ(Listed(), QStringList{"Power 1 online"});
    EXPECT_GT(notifications.count(), before);

    // After a reset the next change is silent again.
    power->Reset();
    power->SetStatus(DEVICE_STATUS_ERROR);
    // OK to ERROR is a real change, yet the list still shows the older text. Reset makes the row
    // treat the next change as its first, and it leaves what is already listed alone.
    EXPECT_EQ(Listed(), QStringList{"Power 1 online"});
}

TEST_P(DeviceStatusNotifications, ARowReportsOnlyWhenItsStatusGoesUp)
{
    cDeviceStatusNotificationWrapper* row = Row(false);
    QSignalSpy notifications(row, &cDeviceStatusNotificationWrapper::ReportStatusNotificationWaiting);
    QSignalSpy errors(row, &cDeviceStatusNotificationWrapper::ReportStatusErrorWaiting);
    // Set through the wrapper this time. The statuses compare as numbers, and falling from error
    // (4) to ok (0) is no reason to report.
    row->SetStatus(DEVICE_STATUS_OK);
    EXPECT_EQ(notifications.count() + errors.count(), 0) << "4 -> 0";
    row->SetStatus(DEVICE_STATUS_INFORMATION);
    EXPECT_EQ(notifications.count(), 1);
    row->SetStatus(DEVICE_STATUS_WARNING);
    // Information went out on the notification signal; a rise to warning goes out on the error
    // signal, so warnings count as errors here.
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(Listed().isEmpty()) << "a row that does not report changes lists nothing";
}

TEST_P(DeviceStatusNotifications, ASecondSpawnIsTraced_AndTheOldOneStaysListed)
{
    cDeviceStatusNotificationWrapper* row = Row(false);
    cTraceCapture trace;
    // Spawning directly bypasses the status, so even a row that does not report changes can put
    // texts in the list.
    row->SpawnTemporaryNotification(QStringLiteral("first"), SCREEN_STATE_IGNORED);
    row->SpawnTemporaryNotification(QStringLiteral("second"), SCREEN_STATE_IGNORED);
    EXPECT_TRUE(trace.Contains("Wrapper already has temporary notification!"));
    EXPECT_EQ(Listed(), (QStringList{"first", "second"}));
    // The wrapper remembers one temporary notification, the latest. Dismissing therefore removes
    // "second", while "first" stays in the owner's list with no row pointing to it.
    row->DismissTemporaryNotification();
    EXPECT_EQ(Listed(), QStringList{"first"});
    // "first" is no longer the one the wrapper remembers, so a report of its end is traced as
    // unknown instead of clearing anything.
    row->ReportTemporaryNotificationDestroyed(mOwner->GetTemporaryNotifications().first());
    EXPECT_TRUE(trace.Contains("Can't dismiss unknown notification"));
}

TEST_P(DeviceStatusNotifications, TextAndIconKeepTheirPlaces_AndANarrowRectangleLeavesNoText)
{
    const QRect row(10, 20, 200, 30);
    // The text starts 4 pixels in from the left and the top, and the height loses 8: 30 - 8 = 22.
    // The width loses the icon's 30 and 20 more: 200 - 50 = 150. The text thus ends at x = 164, 7
    // pixels before the icon at 171.
    EXPECT_EQ(cDeviceStatusNotification::TextRect(row, 30), QRect(14, 24, 150, 22));
    EXPECT_EQ(cDeviceStatusNotification::IconPosition(row, QSize(30, 30)), QPoint(10 + 200 - 9 - 30, 20 + 15 - 15));
    // The right margin is 9 pixels and the icon is centred in height: x = 100 - 9 - 30 = 61, y =
    // (31 - 29) / 2 = 1.
    EXPECT_EQ(cDeviceStatusNotification::IconPosition(QRect(0, 0, 100, 31), QSize(30, 29)), QPoint(61, 1));
    // Narrower than icon and margins: an empty text area, not 65 000 pixels.
    const QRect narrow = cDeviceStatusNotification::TextRect(QRect(0, 0, 40, 5), 30);
    // By the same sums the width would be 40 - 50 = -10 and the height 5 - 8 = -3. Both are held
    // at 0.
    EXPECT_EQ(narrow.width(), 0);
    EXPECT_EQ(narrow.height(), 0);
}

TEST_P(DeviceStatusNotifications, AudioSyncLock_RecoveryOnlyAfterALossOfASeenLock)
{
    cDeviceAudioSyncLockNotificationWidget* row =
        mOwner->AddAudioSyncLockNotification(ParameterLink::AtMethod("Nobody", 4096), SCREEN_STATE_IGNORED);
    ASSERT_NE(row, nullptr);
    cDeviceStatusNotification* lock = row->GetPersistentNotification();
    // The message goes straight to the row's own network object at method 4096. The link's source
    // "Nobody" plays no part in the delivery.
    const auto send = [&](unsigned char locked) { Send(*row, 4096, {locked}); };
    send(1);
    EXPECT_TRUE(Listed().isEmpty()) << "the first lock";
    send(1);
    EXPECT_TRUE(Listed().isEmpty()) << "a repeated lock";
    send(0);
    EXPECT_EQ(lock->GetStatus(), DEVICE_STATUS_ERROR);
    send(1);
    // The row had seen a lock, lost it and got it back, which is the one sequence that lists a
    // recovery.
    EXPECT_EQ(Listed(), QStringList{"Recovered audio sync lock"});
    send(1);
    EXPECT_EQ(Listed().size(), 1) << "once";
    EXPECT_EQ(lock->GetStatus(), DEVICE_STATUS_OK);

    // Empties the list, so that the checks below see only what comes after this point.
    mOwner->ClearButtonPressed();
    send(0);
    row->Reset();
    send(1);
    // The loss came before the reset and is forgotten with it, so this lock counts as a first one
    // again.
    EXPECT_TRUE(Listed().isEmpty()) << "after a reset";

    // While connecting to a unit the next lock reports no recovery.
    send(0);
    cConnectingToUnit connecting;
    cTouchScreenServices services;
    services.SetConnectionState(&connecting);
    // The connection state reaches the row through services attached to its owner. Both objects
    // are locals and the owner outlives them, so they are detached again right after the call.
    cUIServices::Attach(mOwner.get(), &services);
    row->RemoteConnectionStateChanging();
    cUIServices::Attach(mOwner.get(), nullptr);
    // The services are already detached when the lock arrives, so the row has to have taken note
    // of the connecting state during the call above.
    send(1);
    EXPECT_TRUE(Listed().isEmpty()) << "while connecting";

    // A short message is refused and changes nothing.
    cTraceCapture trace;
    Send(*row, 4096, {});
    EXPECT_EQ(lock->GetStatus(), DEVICE_STATUS_OK);
    EXPECT_TRUE(trace.Contains("Audio sync lock state"));
    // An owner takes one audio sync lock row; a second request gets null, even with the same link.
    EXPECT_EQ(mOwner->AddAudioSyncLockNotification(ParameterLink::AtMethod("Nobody", 4096), SCREEN_STATE_IGNORED),
              nullptr);
}

TEST_P(DeviceStatusNotifications, QOS_TheWarningLastsThirtySecondsPastTheLastError)
{
    ExpectAnUnlistedRow();
    // The owner is also the parent and destroys the row, so there is no delete here. This holds
    // for the rows made with new in the tests below too.
    auto* row = new cDeviceQOSNotificationWidget("Test QOS Notification", mOwner.get(), mOwner.get());
    QTimer* timer = row->GetErrorTimer();
    EXPECT_EQ(timer->interval(), 30000);
    EXPECT_TRUE(timer->isSingleShot());
    // The arrival of the message is itself the error. An empty payload is accepted, unlike in the
    // audio sync lock row, and the byte sent further down has no meaning of its own.
    Send(*row, 4096, {});
    EXPECT_EQ(row->GetPersistentNotification()->GetStatus(), DEVICE_STATUS_WARNING);
    EXPECT_TRUE(timer->isActive());
    // A further error restarts the hold.
    timer->stop();
    // The timer was stopped by hand, so its being active again can come only from this message.
    // More than 29000 ms left of 30000 shows a full new hold, with a second to spare for a slow
    // run.
    Send(*row, 4096, {0x55});
    EXPECT_TRUE(timer->isActive());
    EXPECT_GT(timer->remainingTime(), 29000);

    // Calling the timeout directly spares the test a wait of thirty seconds.
    row->ErrorTimeout();
    EXPECT_EQ(row->GetPersistentNotification()->GetStatus(), DEVICE_STATUS_OK);
    EXPECT_EQ(Listed(), QStringList{"Recovered from QOS error"});
    Send(*row, 4096, {});
    row->ErrorTimeout();
    EXPECT_EQ(Listed().size(), 1) << "the row's notification is still listed";
    // The last message started the timer again, and the timeout was called by hand, so the timer
    // is stopped before the row goes.
    timer->stop();
}

TEST_P(DeviceStatusNotifications, Firmware_TheStateTable)
{
    ExpectAnUnlistedRow();
    auto* row = new cDeviceFirmwareUpdatingNotificationWidget("Test Updating Notification", mOwner.get(),
                                                              SCREEN_STATE_IGNORED, mOwner.get());
    // The flag starts false and the table below turns it on, off, on and off, hence the four
    // signals expected at the end. Steps that leave it as it was send none.
    QSignalSpy progress(row, &cDeviceFirmwareUpdatingNotificationWidget::UpdateInProgressChanged);
    cDeviceStatusNotification* update = row->GetPersistentNotification();
    EXPECT_TRUE(row->isHidden());
    // One message and what must hold after it. The steps build on each other: the same state byte
    // can give different results depending on what came before.
    struct sStep
    {
        unsigned char mState;
        bool mShown;
        eDeviceStatus mStatus;
        bool mInProgress;
        QStringList mListed;
    };
    // State 3 shows the cross both times, but "Firmware update failed" is listed only when it
    // follows a running update (1); after idle the list keeps its old text. State 1 empties the
    // list. Idle (0) keeps "Firmware updated" but removes the failure text and hides the row.
    const sStep steps[] = {
        {1, true, DEVICE_STATUS_UPDATING, true, {}},
        {2, false, DEVICE_STATUS_OK, false, {"Firmware updated"}},
        // The idle after "updated" is ignored, and so is the next.
        {0, false, DEVICE_STATUS_OK, false, {"Firmware updated"}},
        {0, false, DEVICE_STATUS_OK, false, {"Firmware updated"}},
        {3, true, DEVICE_STATUS_ERROR, false, {"Firmware updated"}},
        {1, true, DEVICE_STATUS_UPDATING, true, {}},
        {3, true, DEVICE_STATUS_ERROR, false, {"Firmware update failed"}},
        {0, false, DEVICE_STATUS_OK, false, {}},
        {7, false, DEVICE_STATUS_OK, false, {}},
    };
    for (const sStep& step : steps)
    {
        Send(*row, 4096, {step.mState});
        // isHidden reads the row's own flag. The owner is not shown in this test, so isVisible
        // would be false at every step and tell nothing.
        EXPECT_EQ(!row->isHidden(), step.mShown) << int(step.mState);
        EXPECT_EQ(update->GetStatus(), step.mStatus) << int(step.mState);
        EXPECT_EQ(row->GetUpdateInProgress(), step.mInProgress) << int(step.mState);
        EXPECT_EQ(Listed(), step.mListed) << int(step.mState);
    }
    EXPECT_EQ(progress.count(), 4);
    // The table ends with state 7, which leaves the idle state before it in place.
    EXPECT_EQ(row->GetLastUpdateState(), UPDATE_STATE_IDLE) << "an unknown state is not kept";
}

TEST_P(DeviceStatusNotifications, TheDisconnectedRowIsFiveRowsHigh_AndReportsEachChangeOnce)
{
    ExpectAnUnlistedRow();
    auto* row = new cDeviceDisconnectedNotificationWidget(mOwner.get(), SCREEN_STATE_IGNORED, mOwner.get());
    // At scale 1.0 this is 5 * 30 = 150 pixels. The scaled row height is cut to a whole number
    // before it is multiplied.
    EXPECT_EQ(row->height(), 5 * int(30 * Scale()));
    EXPECT_EQ(row->GetDismissButton()->size(), QSize(100, 30));
    EXPECT_EQ(row->GetDismissButton()->GetLabelText(), QString("Dismiss"));
    QSignalSpy changed(row, &cDeviceDisconnectedNotificationWidget::DisconnectedChanged);
    row->setDisconnected(true);
    // Setting the same value again must not signal, or listeners would handle one disconnection
    // twice.
    row->setDisconnected(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(row->GetPersistentNotification()->GetStatus(), DEVICE_STATUS_ERROR);
    row->setDisconnected(false);
    EXPECT_EQ(row->GetPersistentNotification()->GetStatus(), DEVICE_STATUS_OK);
}
