#pragma once

// The FX area's forms, by name: the FX rack page ("FXForm"), with the FX
// forms it shows from the maker set by SetFXRackForms.

class cTouchScreenForms;
class iFXRackForms;

void RegisterFXFormForms(cTouchScreenForms& forms);
// The maker of the library panel, inserted-FX forms and PEQ popups the
// pages made from now on use (not owned; null: none).
void SetFXRackForms(iFXRackForms* forms);
