#pragma once

// Sets on the list the processing screen's makers of the insert pages, the delay tabs,
// the FX unit tab and the MIDI strip tab.
class cTouchScreenForms;

void RegisterInsertsPages(cTouchScreenForms& forms);
