#pragma once

// The strip control of one main mix. Besides the mix strip's behaviour a
// stereo main links its output balance to the pan rotary; the on and pre keys
// act only on the selected matrix, DCA or monitor.

#include "Surface/Core/Strips/cMixStrip.h"

struct sMixerConfigurationSettings;

class cStripMainChannel : public cMixStrip
{
public:
    cStripMainChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                      const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                      const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders);

    // The main's mix number: the number GetNumberOfMixChannel gives.
    static UBYTE MixNumberOf(const sMixerConfigurationSettings& settings, UBYTE number);
    // Mains 0, 1, 4 and 5 are stereo when the main-stereo flag is set.
    static bool IsStereoMain(const sMixerConfigurationSettings& settings, UBYTE number);

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChange() override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    bool GetPanValue(UWORD* value) override;

    void CreateMainAssignments();

private:
    void ShowPanRotary();
    void ShowKeysAndFader(cChannelListener* listener);
};
