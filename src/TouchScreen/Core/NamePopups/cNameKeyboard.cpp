#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"

#include "TouchScreen/Core/NamePopups/cPlainNameKeyboard.h"

namespace NameKeyboardDetail
{
cNameKeyboard::tMaker& Maker()
{
    static cNameKeyboard::tMaker maker;
    return maker;
}
} // namespace NameKeyboardDetail

void cNameKeyboard::SetMaker(tMaker maker)
{
    NameKeyboardDetail::Maker() = std::move(maker);
}

cNameKeyboard* cNameKeyboard::Make(const sNameKeyboardSettings& settings, QWidget* parent)
{
    if (const tMaker& maker = NameKeyboardDetail::Maker())
        if (cNameKeyboard* keyboard = maker(settings, parent))
            return keyboard;
    return new cPlainNameKeyboard(settings, parent);
}
