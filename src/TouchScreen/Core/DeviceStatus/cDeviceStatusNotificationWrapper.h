#pragma once

// A row of a device status widget: shows its one persistent notification
// and may spawn one temporary notification in its owner's list to report a
// change. Rows that go up in status tell the UI's notification state that a
// notification or an error waits.
//
// Lives on the GUI thread. The request signals are connected to the row's
// own slots, so a request made on the message-pump thread is carried out on
// the GUI thread.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusTypes.h"
#include "TouchScreen/Core/TouchScreenStates.h"

#include <QString>
#include <QWidget>

class cDeviceStatusNotification;
class cDeviceStatusWidget;

class cDeviceStatusNotificationWrapper : public QWidget
{
    Q_OBJECT

public:
    cDeviceStatusNotificationWrapper(QString description, eDeviceStatus status, eScreenState state, bool dismissOnPress,
                                     bool reportChanges, cDeviceStatusWidget* owner, QString failureText,
                                     QString recoveryText, QWidget* parent);
    ~cDeviceStatusNotificationWrapper() override;

    virtual void Reset() {}

    void SetStatus(eDeviceStatus status);
    void SetDescription(const QString& description);
    void SetFontStyle(const sFontStyle& style);

    cDeviceStatusNotification* GetPersistentNotification() const { return mPersistent; }
    cDeviceStatusNotification* GetTemporaryNotification() const { return mTemporary; }
    cDeviceStatusWidget* GetOwner() const { return mOwner; }
    bool HasPersistentNotification(const cDeviceStatusNotification* notification) const
    {
        return notification && notification == mPersistent;
    }
    bool HasTemporaryNotification(const cDeviceStatusNotification* notification) const
    {
        return notification && notification == mTemporary;
    }
    void ReportPersistentNotificationDestroyed(const cDeviceStatusNotification* notification);
    void ReportTemporaryNotificationDestroyed(const cDeviceStatusNotification* notification);

    // The row's white 14-point text.
    static sFontStyle RowFontStyle();

signals:
    void ReportStatusErrorWaiting();
    void ReportStatusNotificationWaiting();
    void RequestTemporaryNotification(QString Description, eScreenState DesiredScreenState);
    void RequestTemporaryNotificationDismissal();

public slots:
    void SpawnTemporaryNotification(QString Description, eScreenState DesiredScreenState);
    void DismissTemporaryNotification();
    // Any thread.
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;

    cDeviceStatusWidget* mOwner;
    cDeviceStatusNotification* mPersistent = nullptr;
    cDeviceStatusNotification* mTemporary = nullptr;
    sFontStyle mFontStyle;
};
