#pragma once

// Makes the simulated controller's QML ("qrc:/LCDScreen.qml" and its
// widgets) available. Called once before the simulator's QML is loaded.
void RegisterIPCtlrSimQml();
