#pragma once

// What the strips that have only a level (DCA and monitor strips) do alike:
// a level custom rotary on the strip's rotary, and keys and icons that no
// selected mix changes, with the fader always on the strip's own level.

#include "Surface/Core/Strips/cChannelStripControl.h"

class cLevelStripControl : public cChannelStripControl
{
public:
    cLevelStripControl(const char* name, UWORD numberOfParameters, bool scanned, sStripConfig config,
                       iChannelStripManager* manager, const iSurfaceEngineView* engine);

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;

private:
    // The rotary's type, name, colour and bar for the current rotary
    // function: "Level" and a level bar of the own level when the function is
    // a custom rotary in level mode, else no type and the bar off; on one
    // listener or (null) every listener.
    void ShowRotary(cChannelListener* listener);
};
