#pragma once

// The processing area's forms, by name: the "Processing" screen of the
// selected channel ("ProcessingForm", argument "type": the touch-screen
// type, an int) and the controls its pages share.

class cTouchScreenForms;

void RegisterProcessingForms(cTouchScreenForms& forms);

// The "Processing" screen's maker. Its tab bar is drawn with the touch-screen
// fonts, which the program does not set up yet: until it does, only the
// screen's tests add it.
void AddProcessingScreen(cTouchScreenForms& forms);
