#pragma once

// The control a fader bank shows on a strip with no channel: linked to
// nothing, blank, and inert. No action on it sends a parameter, and its keys
// do not light.

#include "Surface/Core/Strips/cChannelStripControl.h"

class cStripUnusedChannel : public cChannelStripControl
{
public:
    cStripUnusedChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                        const iSurfaceEngineView* engine);

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void SurfaceMute(bool on, cChannelListener* listener) override;
    void SurfacePAFL(bool on, cChannelListener* listener) override;
    // The base would send the scene safe and a level-mode custom rotary's
    // level; an unused strip sends nothing.
    void SurfaceSceneSafe(bool on, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;

private:
    void ShowBlank(cChannelListener* listener);
};
