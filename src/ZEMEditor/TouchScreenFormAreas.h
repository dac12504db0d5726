#pragma once

// Every area of touch-screen forms, in one list: the program calls this once
// for the shell's list of form makers, which each area fills in through its
// own Register<Area>Forms. A new area adds its line here and its library to
// the program's links.

class cTouchScreenForms;

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms);
