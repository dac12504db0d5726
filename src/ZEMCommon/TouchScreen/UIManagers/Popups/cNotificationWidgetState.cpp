/*
 * Raises one pending flag per kind of report unless the home screen is showing, and clears both
 * together; the signal carries no data, so a receiver reads the flags.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"

cNotificationWidgetState::cNotificationWidgetState(std::function<bool()> homeScreenVisible, QObject* parent)
    : QObject(parent)
    , mHomeScreenVisible(std::move(homeScreenVisible))
{
}

void cNotificationWidgetState::Report(bool& pending)
{
    // The user sees it on the home screen already.
    if (mHomeScreenVisible && mHomeScreenVisible())
        return;
    // Set before the signal, so that a directly connected slot already reads the new state.
    pending = true;
    emit NotificationsUpdated();
}

void cNotificationWidgetState::NotificationReported()
{
    Report(mNotificationPending);
}

void cNotificationWidgetState::ErrorReported()
{
    Report(mErrorPending);
}

void cNotificationWidgetState::NotificationsChecked()
{
    mNotificationPending = false;
    mErrorPending = false;
    emit NotificationsUpdated();
}
