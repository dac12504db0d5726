#pragma once

// The ganging area's forms, by name: the "Ganging" screen ("GangingForm"),
// which edits the engine's sixteen gangs through one gang driver each.

class cTouchScreenForms;

void RegisterGangingForms(cTouchScreenForms& forms);
