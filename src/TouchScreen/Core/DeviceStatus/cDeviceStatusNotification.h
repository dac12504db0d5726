#pragma once

// One status line of a device status widget: a description, a status with
// its icon, the texts added when it fails and when it recovers, and the
// screen a press asks for. It is either the persistent notification of a row
// widget (cDeviceStatusNotificationWrapper) or a temporary notification in
// the widget's list box; it paints itself for both.
//
// A status may change on the message-pump thread (under the dispatch lock);
// repaints then go through the thread-safe repaint and temporary
// notifications through the row's queued request signals.

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusTypes.h"
#include "TouchScreen/Core/TouchScreenStates.h"

#include <QPixmap>
#include <QString>

class cDeviceStatusNotificationWrapper;
class cDeviceStatusWidget;
class cNotificationListboxWidget;

class cDeviceStatusNotification : public cAbstractListItem
{
    Q_OBJECT

public:
    // A row's persistent notification.
    cDeviceStatusNotification(QString description, eDeviceStatus status, eScreenState state, bool dismissOnPress,
                              bool reportChanges, QString failureText, QString recoveryText, cDeviceStatusWidget* owner,
                              cDeviceStatusNotificationWrapper* wrapper);
    // A notification of the list box.
    cDeviceStatusNotification(QString description, eDeviceStatus status, eScreenState state, bool dismissOnPress,
                              bool reportChanges, QString failureText, QString recoveryText, cDeviceStatusWidget* owner,
                              cNotificationListboxWidget* listBox);
    // Tells the owner first, then the row that shows or spawned it.
    ~cDeviceStatusNotification() override;

    QString GetDescription() override { return mDescription; }
    void CustomPaint(QPainter& painter, QRect& rect) override;
    virtual void Reset();

    void Init();
    void SetDescription(const QString& description);
    void SetStatus(eDeviceStatus status);
    void SetStatusWithoutNotify(eDeviceStatus status);
    void AcknowledgeChange() { mChanged = false; }
    void SetIconSuppression(bool suppress) { mIconSuppressed = suppress; }
    void SetWrapper(cDeviceStatusNotificationWrapper* wrapper) { mWrapper = wrapper; }

    cDeviceStatusWidget* GetOwner() const { return mOwner; }
    cDeviceStatusNotificationWrapper* GetWrapper() const { return mWrapper; }
    eDeviceStatus GetStatus() const { return mStatus; }
    bool HasChanged() const { return mChanged; }
    eScreenState GetScreenState() const { return mScreenState; }
    bool GetDismissOnPress() const { return mDismissOnPress; }
    bool GetReportChanges() const { return mReportChanges; }
    bool IsIconSuppressed() const { return mIconSuppressed; }
    bool IsReportSuppressed() const { return mSuppressNextReport; }
    const QString& GetFailureText() const { return mFailureText; }
    const QString& GetRecoveryText() const { return mRecoveryText; }
    const QPixmap& GetIcon() const { return mIcon; }

    // The rectangle the description is drawn in, and the icon's top left,
    // for a row or list rectangle; no part is narrower than nothing.
    static QRect TextRect(const QRect& rect, int iconWidth);
    static QPoint IconPosition(const QRect& rect, QSize icon);

private:
    void Refresh();

    cDeviceStatusWidget* mOwner;
    cDeviceStatusNotificationWrapper* mWrapper = nullptr;
    cNotificationListboxWidget* mListBox = nullptr;
    QString mDescription;
    QString mFailureText;
    QString mRecoveryText;
    bool mSuppressNextReport = true;
    eDeviceStatus mStatus;
    bool mChanged = false;
    QPixmap mIcon;
    eScreenState mScreenState;
    bool mDismissOnPress;
    bool mReportChanges;
    bool mIconSuppressed = false;
};
