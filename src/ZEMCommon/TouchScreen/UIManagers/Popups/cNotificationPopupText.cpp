/*
 * Looks up the fixed English popup text for a protocol text code; the raw-number overload checks
 * the upper bound, then hands over to the enum overload, whose switch holds the texts.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupText.h"

#include "KVNet/Core/cTrace.h"

QString cNotificationPopupText::GetText(NotificationPopupProtocol::eTextCode code)
{
    switch (code)
    {
    case NotificationPopupProtocol::TEXT_RESET_FREEZE_IN_LAYERS:
        return QStringLiteral("Reset freeze in layers");
    case NotificationPopupProtocol::TEXT_PRESS_MIX_TO_FREEZE_STRIP:
        return QStringLiteral("Press + MIX to freeze strip in layers");
    case NotificationPopupProtocol::TEXT_PRESS_MIX_FOR_SCENE_SAFE:
        return QStringLiteral("Press + MIX for scene safe");
    default:
        KV_ERR("No string for notification text code");
        return QString();
    }
}

QString cNotificationPopupText::GetText(UWORD code)
{
    // TEXT_LAST_CODE itself passes; a code in range that has no case still ends in the switch's
    // default.
    if (code > NotificationPopupProtocol::TEXT_LAST_CODE)
    {
        KV_ERR("TextCode too large");
        return QString();
    }
    return GetText(static_cast<NotificationPopupProtocol::eTextCode>(code));
}
