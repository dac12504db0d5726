#pragma once

// The de-esser's front panel: per channel reduction, frequency and response
// knobs, a frequency readout, a listen switch that puts the channel's
// monitor point on the PAFL bus, and an LED row; while linked, the right
// knob area shows mirrors of the left knobs.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXListenSwitchWidgetDriver;
class cFXPanelControls;
class cMeterWidget;
class cRotaryValueWidget;
class cRotaryWidget;
class cSwitchWidget;
class cTwinTextWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cDeEsserControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eSide : int
    {
        LEFT,
        RIGHT,
        cNumberOfSides
    };
    static constexpr int cKnobsPerSide = 3; // reduction, frequency, response
    static constexpr UWORD cLinkCC = 6;

    cDeEsserControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    // Deletes the listen drivers under the dispatch lock.
    ~cDeEsserControlUnit() override;

    void ResetControlUnit() override {}

    cRotaryValueWidget* GetLeftKnob(int knob) const { return mLeftKnobs[knob]; }
    cRotaryWidget* GetRightKnob(int knob) const { return mRightKnobs[knob]; }
    cRotaryValueWidget* GetMirror(int knob) const { return mMirrors[knob]; }
    cTwinTextWidget* GetReadout(int side) const { return mReadouts[side]; }
    cTwinTextWidget* GetLinkedReadout() const { return mLinkedReadout; }
    cUserControlDriverWrapper* GetWrapper(UWORD cc) const { return mWrappers[cc]; }
    cSwitchWidget* GetListenSwitch(int side) const { return mListenSwitches[side]; }
    cFXListenSwitchWidgetDriver* GetListenDriver(int side) const { return mListenDrivers[side]; }
    cMeterWidget* GetLEDRow(int side) const { return mLEDRows[side]; }

private slots:
    void LayoutComponents();
    void LinkPressed();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
    cRotaryValueWidget* mLeftKnobs[cKnobsPerSide] = {};
    cRotaryValueWidget* mMirrors[cKnobsPerSide] = {};
    cRotaryWidget* mRightKnobs[cKnobsPerSide] = {};
    cTwinTextWidget* mReadouts[cNumberOfSides] = {};
    cTwinTextWidget* mLinkedReadout = nullptr;
    cUserControlSwitch* mLink = nullptr;
    cSwitchWidget* mListenSwitches[cNumberOfSides] = {};
    cFXListenSwitchWidgetDriver* mListenDrivers[cNumberOfSides] = {};
    cMeterWidget* mLEDRows[cNumberOfSides] = {};
    cUserControlDriverWrapper* mWrappers[cLinkCC + 1] = {};
};
