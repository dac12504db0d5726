/*
 * Picks the editor's keyboard, the maker's own or a cPlainNameKeyboard, giving both the same
 * settings and parent and never returning null.
 */
#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"

#include "TouchScreen/Core/NamePopups/cPlainNameKeyboard.h"

cNameKeyboard* cNameKeyboard::Make(const tMaker& maker, const sNameKeyboardSettings& settings, QWidget* parent)
{
    if (maker)
        if (cNameKeyboard* keyboard = maker(settings, parent))
            return keyboard;
    return new cPlainNameKeyboard(settings, parent);
}
