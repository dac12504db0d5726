/*
 * Passes timed popup requests on by emitting the proxy's own signal, through a proxy that is not
 * owned and can be replaced.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cProxyTimedPopup.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"

cProxyTimedPopup::cProxyTimedPopup(cNotificationPopupProxy* proxy)
    : mProxy(proxy)
{
}

cProxyTimedPopup::~cProxyTimedPopup() = default;

void cProxyTimedPopup::SetProxy(cNotificationPopupProxy* proxy)
{
    mProxy = proxy;
}

void cProxyTimedPopup::NewTimedPopup(const QString& text, int milliseconds, int popupId)
{
    // QPointer turns null when the proxy is destroyed, so one test covers both cases.
    if (!mProxy)
    {
        KV_TRACE("No popup to show \"%s\" in", qPrintable(text));
        return;
    }
    emit mProxy->NewTimedPopup(text, milliseconds, popupId);
}
