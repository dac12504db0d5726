/*
 * Registers the priority and look types with Qt, so that queued connections can copy them from
 * thread to thread.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"

cNotificationPopupProxy::cNotificationPopupProxy(QObject* parent)
    : QObject(parent)
{
    // The signals cross threads as queued calls.
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
}
