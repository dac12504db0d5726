#include "ProgramFonts.h"

namespace ProgramFonts
{
float Scale()
{
    return float(cScreenScaling::GetFontScale());
}

bool& FacesRegistered()
{
    static bool registered = false;
    return registered;
}

void Start()
{
    if (!FacesRegistered())
        cApplicationUtility::RegisterFonts();
    FacesRegistered() = true;
    cTouchScreenFontManager::Init(Scale());
}

void Stop()
{
    cTouchScreenFontManager::Cleanup();
    cApplicationUtility::UnRegisterFonts();
    FacesRegistered() = false;
}

void Rescale()
{
    cTouchScreenFontManager::Cleanup();
    Start();
}
} // namespace ProgramFonts
