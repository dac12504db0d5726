#include "PopupTexts.h"

namespace PopupTexts
{
QString Title(const QWidget* popup)
{
    const auto* title = popup->findChild<cTextDisplay*>(QStringLiteral("Title Label"));
    return title != nullptr ? title->GetText() : QStringLiteral("(no title)");
}

QStringList Lines(const QWidget* popup)
{
    QStringList lines;
    for (int line = 1;; ++line)
    {
        const auto* text = popup->findChild<cTextDisplay*>(QStringLiteral("Message Label Line %1").arg(line));
        if (text == nullptr)
            return lines;
        lines << text->GetText();
    }
}

QList<cSwitchWidget*> Buttons(const cPopupMessage* popup)
{
    QList<cSwitchWidget*> buttons = popup->findChildren<cSwitchWidget*>();
    std::sort(buttons.begin(), buttons.end(), [](cSwitchWidget* a, cSwitchWidget* b) { return a->x() < b->x(); });
    return buttons;
}

QStringList ButtonLabels(const cPopupMessage* popup)
{
    QStringList labels;
    for (const cSwitchWidget* button : Buttons(popup))
        labels << button->GetLabelText();
    return labels;
}

std::vector<eMessageResult> Press(cPopupMessage* popup, cSwitchWidget* button)
{
    QObject listener;
    std::vector<eMessageResult> results;
    QObject::connect(popup, &cPopupMessage::PopupResult, &listener,
                     [&results](cPopupMessage*, eMessageResult result) { results.push_back(result); });
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCoreApplication::processEvents();
    return results;
}
} // namespace PopupTexts
