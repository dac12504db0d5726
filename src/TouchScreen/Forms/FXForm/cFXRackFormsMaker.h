#pragma once

// The FX rack page's library panel, inserted-FX forms and FX return PEQ
// popups, made from the touch screen's own FX forms. The program's pages use
// it unless another maker was set. GUI thread.

#include "TouchScreen/Forms/FXForm/FXRackForms.h"

class cFXRackFormsMaker : public iFXRackForms
{
public:
    cFormBase* CreateLibraryForm(const cTouchScreenServices& services, const char* name, int width, int height,
                                 cFormBase* page, std::function<void()> popupAreaResized) override;
    void SetLibraryUnit(cFormBase* library, UBYTE unit) override;
    void SetLibraryPopupState(cFormBase* library, bool open) override;
    std::unique_ptr<iFXRackInsertForm> CreateInsertForm(const cTouchScreenServices& services, cFormBase* page,
                                                        std::function<void()> peqPressed) override;
    std::unique_ptr<iFXRackPEQPopup> CreatePEQPopup(const cTouchScreenServices& services, cFormBase* page,
                                                    UBYTE unit) override;
};
