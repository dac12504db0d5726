#pragma once

// The strip control of one of the engine's two monitor outputs: the wedge
// (mono) and the in-ear monitor (stereo). Its fader and mute drive the
// monitor's level and mute; it shows the monitor's name, colour, meters and
// the output socket it is patched to. Its PAFL and scene-safe keys do nothing.

#include "Surface/Core/Strips/cLevelStripControl.h"

class cChannelMapperDiscovery;

class cStripMonitorChannel : public cLevelStripControl
{
public:
    static constexpr UBYTE cNoMixerChannel = 255;

    // mapper (not owned) gives the output patch; it may be null.
    cStripMonitorChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                         const iSurfaceEngineView* engine, const cChannelMapperDiscovery* mapper);

    void NewOutputPatch() override { SetSocketIDString(); }
    void SurfacePAFL(bool on, cChannelListener* listener) override;
    void SurfaceSceneSafe(bool on, cChannelListener* listener) override;

    void CreateAssignments();
    void SetSocketIDString();

private:
    const cChannelMapperDiscovery* mMapper;
};
