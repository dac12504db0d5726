/*
 * Turns status messages from linked units into the state of four special rows: audio sync lock,
 * Q.O.S. errors, firmware updating and a disconnected expander. In the first three, Link routes a
 * source parameter to the row's status method, EntrypointMessage picks that method out, and a
 * state handler sets the persistent status and requests or dismisses a temporary notification
 * through the base class's signals. The disconnected row receives no messages and is driven
 * through setDisconnected. Handlers can run on the message-pump thread, so timer and visibility
 * changes are handed to the GUI thread. The lock and firmware rows remember their last state to
 * tell a recovery or a finished update from a first report.
 */
#include "TouchScreen/Core/DeviceStatus/DeviceStatusRows.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDravexDeviceStatusWidget.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace DeviceStatusRowsDetail
{
// Link uses this number as the target method and EntrypointMessage compares incoming messages with
// it, so both must keep using the same value or the status would go to the base class instead.
constexpr UWORD cStatusMethod = PARAMETER_BASE;

// The context must match the name under which the texts are catalogued; when there is no match,
// translate() returns the source text unchanged.
QString Tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}
// A null owner gives an empty array, whose constData() is still a valid empty string for %s. That
// pointer lives only as long as the returned array, so callers use it within the same statement.
QByteArray OwnerName(const cDeviceStatusWidget* owner)
{
    return owner ? owner->GetDescription().toLocal8Bit() : QByteArray();
}
// The first byte of a status message; false, after the reader's trace, when
// the payload is empty.
bool ReadFirstByte(const cKVNetMessage& message, const char* what, UBYTE& value)
{
    cKVNetReader reader(message);
    value = reader.Byte();
    // Asked after the read because it judges the reading already done; callers use the value only
    // when this returns true.
    return reader.Complete(what);
}
// The touch-screen window a row's owner lives in, found through its services.
cUserInterfaceDialog* DialogOf(const QObject* owner)
{
    // The cast gives null when the layer found is of another type, so callers must test the
    // result.
    return dynamic_cast<cUserInterfaceDialog*>(cUIServices::GlobalLayerFor(owner));
}
} // namespace DeviceStatusRowsDetail

// ---- Audio sync lock -------------------------------------------------------

cDeviceAudioSyncLockNotificationWidget::cDeviceAudioSyncLockNotificationWidget(const char* name, eScreenState state,
                                                                               bool dismissOnPress,
                                                                               cDeviceStatusWidget* owner,
                                                                               QWidget* parent)
    : cDeviceStatusNotificationWrapper(
          DeviceStatusRowsDetail::Tr("cDeviceAudioSyncLockNotificationWidget", "Audio Sync Lock"), DEVICE_STATUS_OK,
          state, dismissOnPress, false, owner,
          DeviceStatusRowsDetail::Tr("cDeviceAudioSyncLockNotificationWidget", "lost"),
          DeviceStatusRowsDetail::Tr("cDeviceAudioSyncLockNotificationWidget", "recovered"), parent)
    , cNetObject(name, 1, false, false)
{
    // Without a dialog the connection is skipped, and the start of a connection to a unit then
    // does not clear mLockSeen through this signal.
    if (cUserInterfaceDialog* dialog = DeviceStatusRowsDetail::DialogOf(owner))
        connect(dialog, &cUserInterfaceDialog::RemoteConnectionStateChangingSignal, this,
                &cDeviceAudioSyncLockNotificationWidget::RemoteConnectionStateChanging);
}

cDeviceAudioSyncLockNotificationWidget::~cDeviceAudioSyncLockNotificationWidget()
{
    // Done in this destructor, while the class's members and its EntrypointMessage override still
    // exist; once a base destructor runs, virtual calls no longer reach this class.
    Unregister();
}

void cDeviceAudioSyncLockNotificationWidget::Link(const ParameterLink::sAddress& source, UBYTE remove)
{
    ParameterLink::Make({{source, ParameterLink::AtMethod(GetName(), DeviceStatusRowsDetail::cStatusMethod), false,
                          ParameterLink::cSync}},
                        remove);
}

void cDeviceAudioSyncLockNotificationWidget::EntrypointMessage(cKVNetMessage& message)
{
    // Other methods belong to cNetObject and have to be passed on, or the object would stop
    // handling them.
    if (message.mMethod != DeviceStatusRowsDetail::cStatusMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UBYTE locked = 0;
    // Any non-zero byte means locked: 1 and 255 give the same state.
    if (DeviceStatusRowsDetail::ReadFirstByte(message, "Audio sync lock state", locked))
        SyncLockStateChanged(locked != 0);
}

// Announces a recovery only on the step from unlocked to locked, and only if a lock was seen
// before. For a present owner starting with both flags false, the messages 1, 0, 1 run like this:
// the first lock is silent, the loss sets the error status and writes history, and the second lock
// requests the recovery notification and writes history.
void cDeviceAudioSyncLockNotificationWidget::SyncLockStateChanged(bool locked)
{
    const bool present = mOwner && mOwner->IsPresent();
    if (locked)
    {
        SetStatus(DEVICE_STATUS_OK);
        // While a temporary notification is up, the recovery gets neither a new notification nor a
        // history line.
        if (mLockSeen && !mLocked && !mTemporary)
        {
            emit RequestTemporaryNotification(
                DeviceStatusRowsDetail::Tr("cDeviceAudioSyncLockNotificationWidget", "Recovered audio sync lock"),
                SCREEN_STATE_IGNORED);
            if (present)
                KV_HISTORY("%s recovered audio sync lock", DeviceStatusRowsDetail::OwnerName(mOwner).constData());
        }
        // The flags are set after the test above, which needs their values from before this
        // message.
        mLockSeen = true;
        mLocked = true;
        return;
    }
    mLocked = false;
    if (present)
    {
        SetStatus(DEVICE_STATUS_ERROR);
        // A device that reports unlocked before any lock shows the error but has lost nothing, so
        // no loss is written.
        if (mLockSeen)
            KV_HISTORY("%s lost audio sync lock", DeviceStatusRowsDetail::OwnerName(mOwner).constData());
    }
    else
    {
        // For an owner that is not present, the status goes straight to the persistent
        // notification. This bypasses the row's own SetStatus and its waiting signals, so the
        // error is shown without being announced.
        if (mPersistent)
            mPersistent->SetStatus(DEVICE_STATUS_ERROR);
        Update();
    }
    // A recovery notice still on display would contradict the lock just lost.
    emit RequestTemporaryNotificationDismissal();
}

void cDeviceAudioSyncLockNotificationWidget::Reset()
{
    // Clearing this flag alone makes the next lock count as a first one; mLocked and the displayed
    // status stay as they are.
    mLockSeen = false;
}

void cDeviceAudioSyncLockNotificationWidget::RemoteConnectionStateChanging()
{
    const auto* services = mOwner ? cTouchScreenServices::Of(mOwner) : nullptr;
    // Other connection changes keep the flag, so a lock regained after them is still reported as a
    // recovery.
    if (services && services->IsConnectingToUnit())
        mLockSeen = false;
}

// ---- Q.O.S. ----------------------------------------------------------------

cDeviceQOSNotificationWidget::cDeviceQOSNotificationWidget(const char* name, cDeviceStatusWidget* owner,
                                                           QWidget* parent)
    : cDeviceStatusNotificationWrapper(DeviceStatusRowsDetail::Tr("cDeviceQOSNotificationWidget", "Q.O.S."),
                                       DEVICE_STATUS_OK, SCREEN_STATE_IGNORED, false, false, owner, QString(),
                                       QString(), parent)
    , cNetObject(name, 1, false, false)
    , mErrorTimer(new QTimer(this))
{
    // Calling start() on a running timer restarts it, so the warning is held for 30000 ms after
    // the latest error, not the first: errors at 0 s and 20 s clear at 50 s.
    mErrorTimer->setSingleShot(true);
    mErrorTimer->setInterval(cErrorHoldMs);
    // Emitted on the message-pump thread: the timer starts on the GUI thread.
    connect(this, &cDeviceQOSNotificationWidget::ErrorReceivedSignal, mErrorTimer,
            static_cast<void (QTimer::*)()>(&QTimer::start));
    connect(mErrorTimer, &QTimer::timeout, this, &cDeviceQOSNotificationWidget::ErrorTimeout);
}

cDeviceQOSNotificationWidget::~cDeviceQOSNotificationWidget()
{
    Unregister();
}

void cDeviceQOSNotificationWidget::Link(const ParameterLink::sAddress& source, UBYTE remove)
{
    ParameterLink::Make({{source, ParameterLink::AtMethod(GetName(), DeviceStatusRowsDetail::cStatusMethod), false,
                          ParameterLink::cNoSync}},
                        remove);
}

void cDeviceQOSNotificationWidget::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != DeviceStatusRowsDetail::cStatusMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The arrival of the message is itself the error, so its payload is not read. No message marks
    // the end of the trouble; ErrorTimeout takes that part once the hold time passes without
    // another error.
    ErrorReceived();
}

void cDeviceQOSNotificationWidget::ErrorReceived()
{
    SetStatus(DEVICE_STATUS_WARNING);
    KV_DIAG("QOS error on %s", DeviceStatusRowsDetail::OwnerName(mOwner).constData());
    emit ErrorReceivedSignal();
}

void cDeviceQOSNotificationWidget::ErrorTimeout()
{
    SetStatus(DEVICE_STATUS_OK);
    // mPersistent becomes null if the persistent notification is destroyed before the row, and it
    // is needed below for the screen state.
    if (!mTemporary && mPersistent)
        emit RequestTemporaryNotification(
            DeviceStatusRowsDetail::Tr("cDeviceQOSNotificationWidget", "Recovered from QOS error"),
            mPersistent->GetScreenState());
}

// ---- Firmware update -------------------------------------------------------

cDeviceFirmwareUpdatingNotificationWidget::cDeviceFirmwareUpdatingNotificationWidget(const char* name,
                                                                                     cDeviceStatusWidget* owner,
                                                                                     eScreenState state,
                                                                                     QWidget* parent)
    : cDeviceStatusNotificationWrapper(
          DeviceStatusRowsDetail::Tr("cDeviceFirmwareUpdatingNotificationWidget", "Firmware updating..."),
          DEVICE_STATUS_OK, state, true, false, owner, QString(), QString(), parent)
    , cNetObject(name, 1, false, false)
{
    // The row stays hidden until an updating or failed state shows it.
    hide();
}

cDeviceFirmwareUpdatingNotificationWidget::~cDeviceFirmwareUpdatingNotificationWidget()
{
    Unregister();
}

void cDeviceFirmwareUpdatingNotificationWidget::Link(const ParameterLink::sAddress& source, UBYTE remove)
{
    ParameterLink::Make({{source, ParameterLink::AtMethod(GetName(), DeviceStatusRowsDetail::cStatusMethod), false,
                          ParameterLink::cSync}},
                        remove);
}

void cDeviceFirmwareUpdatingNotificationWidget::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != DeviceStatusRowsDetail::cStatusMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UBYTE state = 0;
    // The byte is cast without a range check; values above 3 reach the default branch of the
    // handler and change nothing.
    if (DeviceStatusRowsDetail::ReadFirstByte(message, "Firmware update state", state))
        FirmwareUpdatingStateChanged(eUpdateState(state));
}

void cDeviceFirmwareUpdatingNotificationWidget::ShowRow(bool show)
{
    // From the message-pump thread the change is queued to the GUI thread.
    QMetaObject::invokeMethod(this, "setVisible", Qt::AutoConnection, Q_ARG(bool, show));
}

// Moves the row from one update state to the next and records it in mLastUpdateState; the early
// returns skip that record. For the states 1, 2, 0: updating shows the row, updated hides it and
// requests the "Firmware updated" notice, and the idle returns early, so the notice is not
// dismissed. Further idles are ignored too until Reset or another known state.
void cDeviceFirmwareUpdatingNotificationWidget::FirmwareUpdatingStateChanged(eUpdateState state)
{
    const eScreenState screen = mPersistent ? mPersistent->GetScreenState() : SCREEN_STATE_IGNORED;
    switch (state)
    {
    case UPDATE_STATE_IDLE:
        // The idle that follows "updated" leaves the row as "updated" left it.
        if (mLastUpdateState == UPDATE_STATE_UPDATED)
            return;
        ShowRow(false);
        SetStatus(DEVICE_STATUS_OK);
        setUpdateInProgress(false);
        emit RequestTemporaryNotificationDismissal();
        break;
    case UPDATE_STATE_UPDATING:
        // A notice left from an earlier run, such as a failure, goes before the new update is
        // shown.
        emit RequestTemporaryNotificationDismissal();
        ShowRow(true);
        SetStatus(DEVICE_STATUS_UPDATING);
        setUpdateInProgress(true);
        break;
    case UPDATE_STATE_UPDATED:
        ShowRow(false);
        SetStatus(DEVICE_STATUS_OK);
        setUpdateInProgress(false);
        if (!mTemporary)
            emit RequestTemporaryNotification(
                DeviceStatusRowsDetail::Tr("cDeviceFirmwareUpdatingNotificationWidget", "Firmware updated"), screen);
        break;
    case UPDATE_STATE_FAILED:
        // Unlike a finished update, a failed one keeps the row visible in its error status; a
        // later idle or updated state hides it.
        ShowRow(true);
        SetStatus(DEVICE_STATUS_ERROR);
        setUpdateInProgress(false);
        if (!mTemporary)
            emit RequestTemporaryNotification(
                DeviceStatusRowsDetail::Tr("cDeviceFirmwareUpdatingNotificationWidget", "Firmware update failed"),
                screen);
        break;
    default:
        // Returning here keeps an unknown value out of mLastUpdateState, where it would upset the
        // test for an idle after "updated".
        return;
    }
    mLastUpdateState = state;
}

void cDeviceFirmwareUpdatingNotificationWidget::Reset()
{
    // With the last state forgotten, the next idle is acted on even if it follows "updated".
    // Visibility and status are not touched here.
    mLastUpdateState = UPDATE_STATE_IDLE;
    setUpdateInProgress(false);
}

void cDeviceFirmwareUpdatingNotificationWidget::setUpdateInProgress(bool inProgress)
{
    if (inProgress == mUpdateInProgress)
        return;
    // Stored before the signal, so a slot that reads the property back gets the new value.
    mUpdateInProgress = inProgress;
    emit UpdateInProgressChanged(inProgress);
}

// ---- Disconnected ----------------------------------------------------------

cDeviceDisconnectedNotificationWidget::cDeviceDisconnectedNotificationWidget(cDeviceStatusWidget* owner,
                                                                             eScreenState state, QWidget* parent)
    : cDeviceStatusNotificationWrapper(
          DeviceStatusRowsDetail::Tr("cDeviceDisconnectedNotificationWidget", "Disconnected"), DEVICE_STATUS_OK, state,
          true, false, owner, QString::fromLatin1(DeviceStatusTexts::cFailed),
          QString::fromLatin1(DeviceStatusTexts::cRecovered), parent)
    , mDismissButton(new cSwitchWidget(this))
{
    mDismissButton->setObjectName(QStringLiteral("DismissButton"));
    SetSwitchWidgetStyleAndFonts(mDismissButton, QStringLiteral("MOMENTARY_RED"));
    mDismissButton->SetLabelText(DeviceStatusRowsDetail::Tr("cDeviceDisconnectedNotificationWidget", "Dismiss"));
    mDismissButton->setFixedSize(100, 30);
    // Must be read before setFixedHeight below enlarges the row, since the spacing and the final
    // height are both multiples of the base row height. A base height of 30 gives 90 pixels of
    // space above the button and 150 in all.
    const int rowHeight = height();
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(3 * rowHeight);
    auto* buttons = new QHBoxLayout;
    // Equal expanding spacers on both sides keep the button centred.
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(mDismissButton);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);
    setFixedHeight(5 * rowHeight);
    connect(mDismissButton, &cSwitchWidget::Released, this, &cDeviceDisconnectedNotificationWidget::Dismiss);
}

void cDeviceDisconnectedNotificationWidget::setDisconnected(bool disconnected)
{
    if (disconnected == mDisconnected)
        return;
    // Stored before SetStatus and the signal, so whatever they set off already reads the new
    // state.
    mDisconnected = disconnected;
    SetStatus(disconnected ? DEVICE_STATUS_ERROR : DEVICE_STATUS_OK);
    emit DisconnectedChanged(disconnected);
}

void cDeviceDisconnectedNotificationWidget::Dismiss()
{
    // Only a cDravexDeviceStatusWidget can be dismissed; with another owner or none, a press has
    // no effect. The owner's own signal is emitted, and mDisconnected stays as it is.
    if (auto* expander = dynamic_cast<cDravexDeviceStatusWidget*>(mOwner))
        emit expander->IsPresentChanged(false);
}
