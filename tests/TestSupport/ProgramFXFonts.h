#pragma once

// The fonts as the program starts them (ProgramFonts.h) with the FX panels'
// font styles at the same scale, for the test worlds that draw FX units.

#include "TestSupport/ProgramFonts.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"

namespace ProgramFonts
{
// With the FX panels' font styles too, for worlds that draw FX units.
inline void StartWithFX()
{
    Start();
    cFXGUIFontManager::Init(Scale());
}

// As the program lets them go: the touch screen's, the FX panels', the faces.
inline void StopWithFX()
{
    cFXGUIFontManager::Cleanup();
    Stop();
}
} // namespace ProgramFonts
