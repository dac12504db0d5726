#pragma once

// The strip control of one mono or stereo matrix. On a matrix the mix
// strip's matrix-send parameters carry the routing of every source mix into
// this matrix; with the matrix itself selected its on and pre keys switch
// every source's routing at once. A matrix never shows another matrix's send
// on its fader.

#include "Surface/Core/Strips/cMixStrip.h"

struct sMixerConfigurationSettings;

class cStripMatrixChannel : public cMixStrip
{
public:
    cStripMatrixChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                        const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                        const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders);

    // The matrix's mix number: the number GetNumberOfMixChannel gives.
    static UBYTE MixNumberOf(const sMixerConfigurationSettings& settings, eChannelStripType type, UBYTE number);
    // The mixes that can feed a matrix: every group, FX send, aux and main.
    static int SourceCountOf(const sMixerConfigurationSettings& settings);

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    void NoSendsOnFadersChanged() override {}
    // The base's, then every lower display goes off.
    void ViewChanged();

    void CreateMatrixChannelAssignments();
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool pre);
    int GetSourceCount() const { return mSourceCount; }
    // By source mix; one past the source count reads false.
    bool GetSourceOn(UBYTE source) const { return source < mSourceCount && mSourceOn[source]; }
    bool GetSourcePre(UBYTE source) const { return source < mSourceCount && mSourcePre[source]; }

private:
    bool IsSelfSelected() const;
    void ShowKeysAndFader(cChannelListener* listener);
    // A source mix's on or pre routing into the matrix.
    void ReceiveRouting(const cKVNetMessage& message, bool* routing, UBYTE source);

    int mSourceCount = 0;
    bool mSourceOn[cNumberOfMixes] = {};
    bool mSourcePre[cNumberOfMixes] = {};
    bool mNextGlobalAssign = false;
    bool mNextGlobalPre = true;
};
