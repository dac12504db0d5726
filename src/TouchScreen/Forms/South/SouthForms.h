#pragma once

// The South area's form, by name: "SouthForm", the strip below the main form
// of a touch-screen window (the window's type as the "type" argument), with
// its configured views and its setup window.

class cTouchScreenForms;

void RegisterSouthForms(cTouchScreenForms& forms);
// The South area's QML types; once per process (the registration does it).
void RegisterSouthQmlTypes();
