#pragma once

// Sets the processing screen's makers of the insert pages, the delay tabs,
// the FX unit tab and the MIDI strip tab.
void RegisterInsertsPages();
