#pragma once

// The processing area's forms, by name: the "Processing" screen of the
// selected channel ("ProcessingForm", argument "type": the touch-screen
// type, an int), and what its pages own and share (the side-chain source
// popup, the band-shape switch), which the pages make themselves.

class cTouchScreenForms;

void RegisterProcessingForms(cTouchScreenForms& forms);
