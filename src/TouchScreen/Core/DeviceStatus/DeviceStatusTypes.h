#pragma once

// The statuses of the home screen's device status notifications and of a
// whole device, and the firmware-update states the units report.

#include <QMetaType>
#include <QtGlobal>

// A higher value outranks a lower one; updating outranks all others.
enum eDeviceStatus : qint32
{
    DEVICE_STATUS_OK = 0,
    DEVICE_STATUS_NONE = 1,
    DEVICE_STATUS_INFORMATION = 2,
    DEVICE_STATUS_WARNING = 3,
    DEVICE_STATUS_ERROR = 4,
    DEVICE_STATUS_UPDATING = 5,
};

// Received as one byte.
enum eUpdateState : qint32
{
    UPDATE_STATE_IDLE = 0,
    UPDATE_STATE_UPDATING = 1,
    UPDATE_STATE_UPDATED = 2,
    UPDATE_STATE_FAILED = 3,
};

// Texts of the spawned, error and disconnected notifications, not translated.
namespace DeviceStatusTexts
{
constexpr char cFailed[] = "failed";
constexpr char cRecovered[] = "recovered";
} // namespace DeviceStatusTexts

Q_DECLARE_METATYPE(eDeviceStatus)
