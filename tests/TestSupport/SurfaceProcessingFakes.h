#pragma once

// Stand-ins for what the surface's processing section drives and reads: the
// key-and-LED and rotary boards' group enables (the last value of each) and
// the I/O port slots' cards. For the tests of the channel selector lite and
// of what works through it.

#include "Surface/Core/Hardware/iSurfaceCardParts.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"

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
} // namespace SurfaceProcessingFakes
