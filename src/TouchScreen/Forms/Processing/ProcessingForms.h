#pragma once

// The processing area's forms, by name: the "Processing" screen of the
// selected channel ("ProcessingForm", argument "type": the touch-screen
// type, an int) and the controls its pages share.

class cTouchScreenForms;

void RegisterProcessingForms(cTouchScreenForms& forms);
