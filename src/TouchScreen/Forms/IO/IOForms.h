#pragma once

// The I/O area: the patch grids of the I/O screen and their QML items
// (module "DURizad" 1.0, files under "qrc:/IO") and the I/O screen's form,
// made by name ("IOForm") on the holder's patching model and FX rack.

class cTouchScreenForms;

// Registers the area's QML types, once per process.
void RegisterIOQmlTypes();
// The area's QML types and its form makers.
void RegisterIOForms(cTouchScreenForms& forms);
