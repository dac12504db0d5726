/*
 * Copies a login record's user name and push permission into a QObject whose properties QML can
 * read.
 */
#include "ZEMEditor/cUserProfileLoginInfoQObject.h"

#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"

cUserProfileLoginInfoQObject::cUserProfileLoginInfoQObject(QObject* parent, const cUserProfileLoginInfo& info)
    : QObject(parent)
    , mUserName(info.mUserName)
    , mHasPushPermission(info.mHasPushPermission)
{
}
