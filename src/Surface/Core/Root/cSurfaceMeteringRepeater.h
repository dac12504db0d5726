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
    // PAFL numbers below this read the monitor meters, 16 entries apart.
    static constexpr UBYTE cMonitorPAFLNumbers = 2;
    static constexpr int cMonitorPAFLStride = 16;
    // Type, an unused byte, the channel number.
    static constexpr int cChannelSelectLength = 3;

    // engine: whose mixer and input configurations decide stereo selections
    // and the PAFL position; null reads empty configurations.
    cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager& storage, const iSurfaceEngineView* engine);
    ~cSurfaceMeteringRepeater() override;

    void SetPAFLNumber(UBYTE number) override;
    void ChannelSelectSwitchPressed(cKVNetMessage& message) override;
    void NewMixerConfiguration();
    void AssignPAFLPeakMeteringIndexes();

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool IsMixSelected() const { return mMixSelected; }
    bool IsInputSelected() const { return mInputSelected; }
    bool IsFXReturnSelected() const { return mFXUnitSelected; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }
    bool IsSelectedStereo() const { return mSelectedStereo; }

private:
    void SelectChannel(UBYTE type, UBYTE number);
    // Tells the selected-meter listeners that the selection moved.
    void InformSelectionChanged(UWORD method);

    const iSurfaceEngineView* mEngine;
    UBYTE mPAFLNumber = 0;
    UWORD* mSentinel1 = nullptr;
    UWORD* mSentinel2 = nullptr;
};
