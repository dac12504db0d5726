// The application hooks' defaults for the FX rack's user interface: the FX
// panels' font manager.

#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMEditor/iFXRackParts.h"

void iFXRackParts::InitFonts(float fontScale)
{
    cFXGUIFontManager::Init(fontScale);
}

void iFXRackParts::CleanupFonts()
{
    cFXGUIFontManager::Cleanup();
}
