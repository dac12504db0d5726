#pragma once

// Every area of touch-screen forms, in one list: the program calls this once
// for the shell's list of form makers, which each area fills in through its
// own Register<Area>Forms. A new area adds its line here and its library to
// the program's links.

class cRemoteConnectionManager;
class cTouchScreenForms;

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms);
// The connection the home screen's panel follows (online or not, to a
// Tarvex alone or with its surface); null: none.
void UseRemoteConnectionForHomeForms(cRemoteConnectionManager* connection);
