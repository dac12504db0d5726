#pragma once

// The special rows of a device status widget: the audio clock lock of a
// unit, the quality-of-service errors of an expander link and the firmware
// update of an expander (each a network object a unit's status object is
// linked to, receiving on the message-pump thread under the dispatch lock),
// and the row of an expander that went away, with its Dismiss button.
// Their payloads are read with the bounded reader: a short message is
// refused with a trace and changes nothing.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotificationWrapper.h"

class cSwitchWidget;
class QTimer;

class cDeviceAudioSyncLockNotificationWidget : public cDeviceStatusNotificationWrapper, public cNetObject
{
    Q_OBJECT

public:
    cDeviceAudioSyncLockNotificationWidget(const char* name, eScreenState state, bool dismissOnPress,
                                           cDeviceStatusWidget* owner, QWidget* parent);
    ~cDeviceAudioSyncLockNotificationWidget() override;

    void Reset() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void Link(const ParameterLink::sAddress& source, UBYTE remove);

    bool HasSeenLock() const { return mLockSeen; }

public slots:
    void SyncLockStateChanged(bool locked);
    // The first lock after the program starts connecting to a unit (its
    // services' connection says so) is no recovery.
    void RemoteConnectionStateChanging();

private:
    bool mLockSeen = false;
    bool mLocked = false;
};

class cDeviceQOSNotificationWidget : public cDeviceStatusNotificationWrapper, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int cErrorHoldMs = 30000;

    cDeviceQOSNotificationWidget(const char* name, cDeviceStatusWidget* owner, QWidget* parent);
    ~cDeviceQOSNotificationWidget() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Link(const ParameterLink::sAddress& source, UBYTE remove);
    QTimer* GetErrorTimer() const { return mErrorTimer; }

signals:
    void ErrorReceivedSignal();

public slots:
    void ErrorReceived();
    void ErrorTimeout();

private:
    QTimer* mErrorTimer;
};

class cDeviceFirmwareUpdatingNotificationWidget : public cDeviceStatusNotificationWrapper, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(bool UpdateInProgress READ GetUpdateInProgress WRITE setUpdateInProgress NOTIFY UpdateInProgressChanged)

public:
    cDeviceFirmwareUpdatingNotificationWidget(const char* name, cDeviceStatusWidget* owner, eScreenState state,
                                              QWidget* parent);
    ~cDeviceFirmwareUpdatingNotificationWidget() override;

    void Reset() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void Link(const ParameterLink::sAddress& source, UBYTE remove);
    bool GetUpdateInProgress() const { return mUpdateInProgress; }
    eUpdateState GetLastUpdateState() const { return mLastUpdateState; }

signals:
    void UpdateInProgressChanged(bool UpdateInProgress);

public slots:
    void FirmwareUpdatingStateChanged(eUpdateState state);
    void setUpdateInProgress(bool inProgress);

private:
    void ShowRow(bool show);

    eUpdateState mLastUpdateState = UPDATE_STATE_IDLE;
    bool mUpdateInProgress = false;
};

class cDeviceDisconnectedNotificationWidget : public cDeviceStatusNotificationWrapper
{
    Q_OBJECT
    Q_PROPERTY(bool Disconnected READ IsDisconnected WRITE setDisconnected NOTIFY DisconnectedChanged)

public:
    cDeviceDisconnectedNotificationWidget(cDeviceStatusWidget* owner, eScreenState state, QWidget* parent);

    bool IsDisconnected() const { return mDisconnected; }
    cSwitchWidget* GetDismissButton() const { return mDismissButton; }

signals:
    void DisconnectedChanged(bool Disconnected);

public slots:
    void setDisconnected(bool disconnected);
    void Dismiss();

private:
    bool mDisconnected = false;
    cSwitchWidget* mDismissButton;
};
