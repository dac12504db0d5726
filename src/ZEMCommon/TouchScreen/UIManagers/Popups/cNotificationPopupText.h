#pragma once

// The texts the surface selects by code for the touch screen's momentary
// popup. Plain texts, not translated.

#include "Surface/Protocol/NotificationPopupProtocol.h"

#include <QString>

class cNotificationPopupText
{
public:
    // A code without a text gives the empty string and an error trace.
    static QString GetText(NotificationPopupProtocol::eTextCode code);
    // A code beyond the table gives the empty string and an error trace.
    static QString GetText(UWORD code);
};
