#pragma once

// Gives a touch-screen button its style and the label fonts of that style's
// family in one call.

#include <QString>

class cSwitchWidget;

void SetSwitchWidgetStyleAndFonts(cSwitchWidget* widget, QString style);
