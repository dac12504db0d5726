#pragma once

// The metering area's forms, by name: the "Meters" screen
// ("ParentMeteringForm") with its input, FX, mix, user and RTA tabs.

class cTouchScreenForms;

void RegisterMeteringForms(cTouchScreenForms& forms);
