#pragma once

// Makes the main window's QML ("qrc:/qml/main.qml" with its System tab) part
// of the program's resources, with its way to the program (ProgramWindow);
// the pages' own types come from the offline system's registration. Call once at start, before the main window's QML is
// loaded; safe to call more than once. GUI thread only.
void RegisterMainWindowQml();
