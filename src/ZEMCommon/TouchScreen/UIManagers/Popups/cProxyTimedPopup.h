#pragma once

// A timed popup asked of the notification popup proxy, for clients that show
// one through the narrow timed-popup seam. Without a proxy (or once it is
// gone) the request is traced only.

#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QPointer>

class cNotificationPopupProxy;

class cProxyTimedPopup : public iTimedNotificationPopup
{
public:
    explicit cProxyTimedPopup(cNotificationPopupProxy* proxy = nullptr);
    ~cProxyTimedPopup() override;

    void SetProxy(cNotificationPopupProxy* proxy);
    void NewTimedPopup(const QString& text, int milliseconds, int popupId) override;

private:
    QPointer<cNotificationPopupProxy> mProxy;
};
