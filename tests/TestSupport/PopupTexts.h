#pragma once

// What a popup message shows, read off its own widgets: its title, the lines
// of its text, its buttons from left to right; and the results a press on
// one of its buttons reports.

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

namespace PopupTexts
{
inline QString Title(const QWidget* popup)
{
    const auto* title = popup->findChild<cTextDisplay*>(QStringLiteral("Title Label"));
    return title != nullptr ? title->GetText() : QStringLiteral("(no title)");
}

inline QStringList Lines(const QWidget* popup)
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

inline QList<cSwitchWidget*> Buttons(const cPopupMessage* popup)
{
    QList<cSwitchWidget*> buttons = popup->findChildren<cSwitchWidget*>();
    std::sort(buttons.begin(), buttons.end(), [](cSwitchWidget* a, cSwitchWidget* b) { return a->x() < b->x(); });
    return buttons;
}

inline QStringList ButtonLabels(const cPopupMessage* popup)
{
    QStringList labels;
    for (const cSwitchWidget* button : Buttons(popup))
        labels << button->GetLabelText();
    return labels;
}

// The results the popup reports while a press on the button is handled.
inline std::vector<eMessageResult> Press(cPopupMessage* popup, cSwitchWidget* button)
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
