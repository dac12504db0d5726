#pragma once

// The two pending flags behind the home screen's notification icon: a new
// event-log notification and a new error, set while the home screen is not
// on view and cleared when the user has looked at them. GUI thread only.

#include <QObject>

#include <functional>

class cNotificationWidgetState : public QObject
{
    Q_OBJECT

public:
    // homeScreenVisible: whether the home screen exists and is visible (none:
    // it is not).
    explicit cNotificationWidgetState(std::function<bool()> homeScreenVisible = {}, QObject* parent = nullptr);

    bool IsNotificationPending() const { return mNotificationPending; }
    bool IsErrorPending() const { return mErrorPending; }

public slots:
    void NotificationReported();
    void ErrorReported();
    void NotificationsChecked();

signals:
    void NotificationsUpdated();

private:
    void Report(bool& pending);

    std::function<bool()> mHomeScreenVisible;
    bool mNotificationPending = false;
    bool mErrorPending = false;
};
