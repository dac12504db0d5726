#pragma once

// The FX area's forms, by name: the FX rack page ("FXForm"), with the
// touch screen's own FX forms.

class cTouchScreenForms;

void RegisterFXFormForms(cTouchScreenForms& forms);
