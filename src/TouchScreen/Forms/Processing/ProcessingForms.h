#pragma once

// The processing area's forms, by name: the "Processing" screen of the
// selected channel and the controls its pages share.

class cTouchScreenForms;

void RegisterProcessingForms(cTouchScreenForms& forms);
