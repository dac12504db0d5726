#pragma once

// The fonts as the program starts them, for the test worlds that draw the
// touch screen's forms or the FX units: the program's own faces, and the font
// managers at the program's font scale (the screen scaling over the
// platform's font scale), so that a text fits its box in a test world as it
// does on a desktop, and a text that does not shows here as it would there.
// Start them after the screen scaling is set; stop them before it is set
// back. The FX panels' fonts: ProgramFXFonts.h.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

namespace ProgramFonts
{
// What the program hands its font managers at the current screen scaling.
float Scale();

// Whether the program's faces are with the font database.
bool& FacesRegistered();

// The program's faces (once) and the touch screen's font styles; again
// after a Stop or Rescale.
void Start();

void Stop();

// After the screen scaling changed: the touch screen's font styles again
// at the new scale, as the program rebuilds them.
void Rescale();
} // namespace ProgramFonts
