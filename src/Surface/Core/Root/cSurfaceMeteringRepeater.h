#pragma once

// The surface's metering repeater: follows the surface's selected channel
// (parameter 7381) and places the PAFL peak meters for the chosen PAFL bus.
// Its ballistics settings live in the surface's battery-backed storage.
// Nothing builds it in this program: the application has its own repeater.

#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"

class cNonVolatileStorageManager;
class iSurfaceEngineView;

class cSurfaceMeteringRepeater : public cMeteringRepeaterBase
{
public:
    static constexpr UWORD cNumberOfParameters = 3523;
    static constexpr UWORD cFirstSentinel = 45395;
    static constexpr UWORD cSecondSentinel = 5825;

    // engine: whose mixer and input configurations decide stereo selections
    // and the PAFL position; null reads empty configurations.
    cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager& storage, const iSurfaceEngineView* engine);
    ~cSurfaceMeteringRepeater() override;

    void SetPAFLNumber(UBYTE number) override;
    void ChannelSelectSwitchPressed(cKVNetMessage& message) override;
    void NewMixerConfiguration();
    void AssignPAFLPeakMeteringIndexes();

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    const iSurfaceEngineView* mEngine;
    UBYTE mPAFLNumber = 0;
};
