#pragma once

// Every area of touch-screen forms, in one list: the program calls this once
// for the shell's list of form makers, which each area fills in through its
// own Register<Area>Forms. A new area adds its line here and its library to
// the program's links.

#include <QSize>

class QString;
class QWidget;
class cRemoteConnectionManager;
class cTouchScreenForms;
class cTouchScreenServices;

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms);
// The simulated IP controller the simulator pages show: a Lumbra, or a
// Fennix for the page's Fennix model, at its design size.
QWidget* MakeIPCtlrSimulator(int model, QSize design, const QString& prefix, QWidget* parent);
// Gives the services the connection the forms follow: the home screen's
// panel (online or not, to a Tarvex alone or with its surface) and the audio
// sync lock rows (connecting to a unit or not); null: none.
void UseRemoteConnectionForForms(cTouchScreenServices& services, cRemoteConnectionManager* connection);
