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
QString Title(const QWidget* popup);

QStringList Lines(const QWidget* popup);

QList<cSwitchWidget*> Buttons(const cPopupMessage* popup);

QStringList ButtonLabels(const cPopupMessage* popup);

// The results the popup reports while a press on the button is handled.
std::vector<eMessageResult> Press(cPopupMessage* popup, cSwitchWidget* button);
} // namespace PopupTexts
