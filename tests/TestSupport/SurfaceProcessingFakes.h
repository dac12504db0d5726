#pragma once

// Stand-ins for what the surface's processing section drives and reads: the
// key-and-LED and rotary boards' group enables (the last value of each) and
// the I/O port slots' cards; and the surface-wide strip settings of a
// surface at rest, for strips built on their own. For the tests of the
// channel selector lite and of what works through it.

#include "Surface/Core/Hardware/iSurfaceCardParts.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <map>
#include <string>

namespace SurfaceProcessingFakes
{
// Both boards' group enables, last value of each.
class cFakeProcessingBoards : public iProcessingSwitchLEDBoard, public iProcessingRotaryBoard
{
public:
    void EnablePreAmpControls(bool on) override { mKeys["pre"] = on; }
    void EnablePreAmpTrimControls(bool on) override { mKeys["trim"] = on; }
    void EnableHPFControls(bool on) override { mKeys["hpf"] = mRotaries["hpf"] = on; }
    void EnableLPFControls(bool on) override { mKeys["lpf"] = mRotaries["lpf"] = on; }
    void EnablePEQControls(bool on) override { mKeys["peq"] = mRotaries["peq"] = on; }
    bool GetIsTenvi() const override { return false; }
    void EnablePreAmpGainControl(bool on) override { mRotaries["gain"] = on; }
    void EnablePreAmpTrimControl(bool on) override { mRotaries["trim"] = on; }
    void EnablePEQLFWidthControl(bool on) override { mRotaries["lf width"] = on; }
    void EnablePEQLFGainControl(bool on) override { mRotaries["lf gain"] = on; }
    void EnablePEQHFWidthControl(bool on) override { mRotaries["hf width"] = on; }
    void EnablePEQHFGainControl(bool on) override { mRotaries["hf gain"] = on; }

    std::map<std::string, bool> mKeys;
    std::map<std::string, bool> mRotaries;
};

// The card in each of the two I/O port slots; 0 for none.
class cFakeIOPorts : public iSurfaceOptionCardSlotPart
{
public:
    UBYTE GetCardID(UBYTE slot) const override { return slot < 2 ? mCards[slot] : 0; }
    UBYTE mCards[2] = {};
};

// The strip settings of a surface at rest: no custom rotary assigned, the
// names view, no assign mode on, every permission held.
class cRestingStripManager : public iChannelStripManager
{
public:
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId) const override { return eCustomRotaryModeOff; }
    bool IsCustomRotarySelected(eCustomRotaryId) const override { return false; }
    sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId) const override { return {}; }
    eRGBLEDColours GetCustomRotaryColour(eCustomRotaryId) const override { return eRGBLEDOff; }
    eRGBLEDColours GetChannelColour(eChannelStripType, UBYTE) const override { return eRGBLEDOff; }
    void InformDCAAssign(UBYTE) override {}
    eChannelRotaryFunction GetEncoderRotaryFunction() const override { return eRotaryFunctionGain; }
    eSurfaceView GetSurfaceView() const override { return eSurfaceViewNames; }
    bool GetDisplayParameterValues() const override { return false; }
    bool GetNoSendsOnFaders() const override { return false; }
    bool IsSceneSafeAssignModeOn() const override { return false; }
    bool IsTalkbackAssignModeOn() const override { return false; }
    bool CheckUserPermission(eUserPermissions) override { return true; }
    bool HasUserPermission(eUserPermissions) const override { return true; }
};
} // namespace SurfaceProcessingFakes
