#pragma once

// The scenes area: the scene confirmation popups the window keeps, the
// cue-list editor's rows and file popups.

class cTouchScreenForms;

// The area's form makers.
void RegisterScenesForms(cTouchScreenForms& forms);
