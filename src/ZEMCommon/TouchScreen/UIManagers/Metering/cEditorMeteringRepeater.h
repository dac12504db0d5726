#pragma once

// The desktop program's metering repeater, "Metering Repeater": the touch
// screen's repeater with its ballistics settings in the surface's
// battery-backed storage, placing the PAFL peak meters for the PAFL number
// in the engine's mixer configuration.

#include "ZEMCommon/TouchScreen/UIManagers/Metering/cTouchScreenMeteringRepeater.h"

class cNonVolatileStorageManager;

class cEditorMeteringRepeater : public cTouchScreenMeteringRepeater
{
public:
    static constexpr UWORD cFirstSentinel = 24410;
    static constexpr UWORD cSecondSentinel = 32062;

    // storage: where the ballistics settings live; without one they are kept
    // here, at their defaults, after an error trace. styles: the engine's
    // discovery (as the touch screen's repeater).
    cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager* storage, const iUIStyles& styles);
    ~cEditorMeteringRepeater() override;

    void SetPAFLNumber(UBYTE number) override;
    // The PAFL meters move with the configuration. Message-pump thread.
    void NewMixerConfiguration();
    void AssignPAFLPeakMeteringIndexes();

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    UBYTE mPAFLNumber = 0;
};
