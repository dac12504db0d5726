#pragma once

// The echo's front panel: seven pots on the unit's parameters, the receive
// point's name, the library scroller, and the unit's left tap level twice: a
// one-LED indicator lit from -15 dB and a VU meter with slow ballistics.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

class cFXLibraryScroller;
class cImageWidget;
class cMeterWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cVUMeterWidget;

class cEchoControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int cNumberOfPots = 7;

    cEchoControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cEchoControlUnit() override;

    void ResetControlUnit() override {}

    cRotaryWidget* GetPot(int cc) const { return mPots[cc]; }
    cUserControlDriverWrapper* GetPotWrapper(int cc) const { return mPotWrappers[cc]; }
    cMeterWidget* GetLevelLED() const { return mLevelLED; }
    cVUMeterWidget* GetVUMeter() const { return mVUMeter; }
    cTextDisplay* GetReceivePointDisplay() const { return mReceivePointDisplay; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mReceivePointDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRotaryWidget* mPots[cNumberOfPots] = {};
    cUserControlDriverWrapper* mPotWrappers[cNumberOfPots] = {};
    cImageWidget* mVUBackground = nullptr;
    cVUMeterWidget* mVUMeter = nullptr;
    cMeterWidget* mLevelLED = nullptr;
};
