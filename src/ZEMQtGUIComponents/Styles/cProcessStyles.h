#pragma once

// The process's own font managers, graphics and discovery, as the program
// made them at start-up: what the forms draw and name with unless their
// services hand out others. The FX units' fonts come with the FX units'
// library (cFXGUIFontManager::ProcessStyles); here there are none.

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

class cProcessStyles : public iUIStyles
{
public:
    cFontManager* Fonts() const override;
    cProjectFontManager* ProjectFonts() const override;
    cTouchScreenFontManager* TouchScreenFonts() const override;
    cFXGUIFontManager* FXFonts() const override { return nullptr; }
    cGraphicsFactory* Graphics() const override;
    cDiscovery* EngineDiscovery() const override;
    cSurfaceDiscovery* SurfaceDiscovery() const override;
    cDiscovery* EngineDiscoveryIfMade() const override;
    cSurfaceDiscovery* SurfaceDiscoveryIfMade() const override;
};
