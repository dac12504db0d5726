#pragma once

// The processing area's forms, by name. Its tabs come with the issues that
// build them; so far the area holds what they own (the side-chain source
// popup), which the tabs make themselves.

class cTouchScreenForms;

void RegisterProcessingForms(cTouchScreenForms& forms);
