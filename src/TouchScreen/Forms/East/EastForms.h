#pragma once

// The east area's forms, by name: the east zone ("EastComponentForm") of a
// touch-screen window of the requested type.

class cTouchScreenForms;

void RegisterEastForms(cTouchScreenForms& forms);
