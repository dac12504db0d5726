#pragma once

// What the PAFL, talkback, signal generator and USB audio setup forms build
// alike: the touch screen's font roles, sizes at the screen's scale, the
// names of the engine's and the surface's objects behind their prefixes,
// styled panels, switches and labelled controls. GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QRect>
#include <QString>

#include <string>

class cLabeledComponent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QObject;
class QWidget;
struct sFontStyle;

namespace AudioMonitoringParts
{
// The roles of the touch screen's font styles on these forms.
constexpr int cLabelFont = 14;
constexpr int cValueFont = 1;
constexpr int cTitleFont = 1;
constexpr int cMainsLabelFont = 15;
constexpr int cSixColumnValueFont = 29;

const sFontStyle& Font(int entry);
// Design units in pixels at the screen's scale: rounded, truncated.
int Scaled(double units);
int Truncated(double units);

// The engine's object of that name behind the engine discovery's prefix; the
// surface's behind the form's services' prefix. Empty after the name
// builder's trace when a prefix is refused.
std::string EngineObjectName(const char* name);
std::string SurfaceObjectName(const QObject* from, const char* name);
std::string EnginePrefix();

// A text in the shared context with its comment.
QString Common(const char* text, const char* comment);

// The panel style with the title font; a title (may be empty) 32 high,
// horizontal and centred.
void StylePanel(cStyledPanel* panel, const char* style, const QString& title);
cStyledPanel* MakePanel(QWidget* parent, const char* name, QRect geometry, const char* style, const QString& title);
// A label in the label font, left aligned and vertically centred.
cTextDisplay* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text);
// A latching grey-green switch reading "OFF"/"ON".
cSwitchWidget* MakeOnOffSwitch(QWidget* parent, const char* name, QRect geometry);
// A momentary switch of the style with one text.
cSwitchWidget* MakeButton(QWidget* parent, const char* name, QRect geometry, const char* style, const QString& text);
// Puts control under a label in a labelled component at place, the control
// fixed to size.
cLabeledComponent* Label(QWidget* parent, QRect place, QWidget* control, QSize size, const QString& label);
} // namespace AudioMonitoringParts
