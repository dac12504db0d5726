#pragma once

// The strip control of one DCA: its level, mute, PAFL, name, colour and scene
// safe. The fader always drives the DCA level whatever mix is selected; there
// are no sends, no pan and no on or pre keys. While spill lays the DCA's
// members out, the strip's mix key LED flashes, counted in action ticks.

#include "Surface/Core/Strips/cLevelStripControl.h"

class cStripDCAChannel : public cLevelStripControl
{
public:
    static constexpr UBYTE cFlashOffCount = 25;
    static constexpr UBYTE cFlashCycle = 51;

    cStripDCAChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                     const iSurfaceEngineView* engine);

    void ActionTick() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;

    void CreateAssignments();
    // Spill: flash the mix LED (on at once, a new cycle at the next tick) or stop.
    void SetMixFlashing(bool on);
    bool GetMixFlashing() const { return mMixFlashing; }
    UBYTE GetFlashCounter() const { return mFlashCounter; }

private:
    bool mMixFlashing = false;
    UBYTE mFlashCounter = 0;
};
