#pragma once

// The audio monitoring forms the shell asks for by name: the window's
// global talkback assignment form.

class cTouchScreenForms;

void RegisterAudioMonitoringForms(cTouchScreenForms& forms);
