#pragma once

// The momentary notification the surface shows on a touch screen: the touch
// screen's popup manager (one per touch-screen dialog) takes a text code on
// its show method and hides on its hide method; the surface's left bank
// switcher and its channel selector lite drive both through links.

#include "KVNet/Core/cKVNetMessage.h"

namespace NotificationPopupProtocol
{
// The manager's name: the processing screen's, and every other screen's.
constexpr char cProcessingManagerName[] = "Processing Notification Popup Manager";
constexpr char cSettingsManagerName[] = "Settings Notification Popup Manager";
constexpr UWORD cNumberOfParameters = 2;
// A UWORD text code at data offset 0.
constexpr UWORD M_SHOW_TEXT_CODE = PARAMETER_BASE;
constexpr UWORD M_HIDE = PARAMETER_BASE + 1;

// The surface's senders.
constexpr char cBankSwitcherName[] = "Channel Left Bank Switcher";
constexpr UWORD cBankSwitcherShowMethod = 0x15B1;
constexpr UWORD cBankSwitcherHideMethod = 0x15B2;
constexpr UWORD cSelectorLiteShowMethod = 0x107F;
constexpr UWORD cSelectorLiteHideMethod = 0x1080;

// The texts the codes select.
enum eTextCode : UWORD
{
    TEXT_RESET_FREEZE_IN_LAYERS = 0,
    TEXT_PRESS_MIX_TO_FREEZE_STRIP = 1,
    TEXT_PRESS_MIX_FOR_SCENE_SAFE = 2,
    // Codes up to here have a place in the table (3 has no text).
    TEXT_LAST_CODE = 3
};
}
