#pragma once

// The I/O area: the patch grids of the I/O screen and their QML items
// (module "DURizad" 1.0, files under "qrc:/IO"). No form is made by name
// yet; the screen's widget and form come with the rest of the area.

class cTouchScreenForms;

// Registers the area's QML types, once per process.
void RegisterIOQmlTypes();
// The area's QML types and its form makers.
void RegisterIOForms(cTouchScreenForms& forms);
