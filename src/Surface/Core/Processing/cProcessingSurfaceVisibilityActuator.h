#pragma once

// "Surface Processing Visibilty Actuator": carries out the processing
// section's enable decisions on the key/LED board and the rotary board, and
// lights the ring LEDs of the processing rotaries through its own parameters
// (each linked one way to a ring-LED object). On the reduced surface variant
// the middle bands share one rotary between frequency and width, switched by
// the width-shift key, and the ring LEDs follow that key.
//
// Threads: message pump only; the boards take their own lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityManager.h"

// What the actuator needs of the key/LED board.
class iProcessingSwitchLEDBoard
{
public:
    virtual ~iProcessingSwitchLEDBoard() = default;

    virtual void EnablePreAmpControls(bool enable) = 0;
    virtual void EnablePreAmpTrimControls(bool enable) = 0;
    virtual void EnableHPFControls(bool enable) = 0;
    virtual void EnableLPFControls(bool enable) = 0;
    virtual void EnablePEQControls(bool enable) = 0;
    // The reduced surface variant.
    virtual bool GetIsTenvi() const = 0;
};

// What the actuator needs of the rotary board.
class iProcessingRotaryBoard
{
public:
    virtual ~iProcessingRotaryBoard() = default;

    virtual void EnablePreAmpGainControl(bool enable) = 0;
    virtual void EnablePreAmpTrimControl(bool enable) = 0;
    virtual void EnableHPFControls(bool enable) = 0;
    virtual void EnableLPFControls(bool enable) = 0;
    virtual void EnablePEQControls(bool enable) = 0;
    virtual void EnablePEQLFWidthControl(bool enable) = 0;
    virtual void EnablePEQLFGainControl(bool enable) = 0;
    virtual void EnablePEQHFWidthControl(bool enable) = 0;
    virtual void EnablePEQHFGainControl(bool enable) = 0;
};

class cProcessingSurfaceVisibilityActuator : public cNetObject, public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    static constexpr const char* cObjectName = "Surface Processing Visibilty Actuator";
    static constexpr UWORD cNumberOfParameters = 17;
    // Ring-LED parameters.
    static constexpr UWORD cPreAmpGainLED = PARAMETER_BASE + 0;
    static constexpr UWORD cPreAmpTrimLED = PARAMETER_BASE + 1;
    static constexpr UWORD cHPFLED = PARAMETER_BASE + 2;
    static constexpr UWORD cLPFLED = PARAMETER_BASE + 3;
    // Band b (0 LF, 1 LM, 2 HM, 3 HF): gain, frequency, width.
    static constexpr UWORD BandLED(int band, int ring) { return UWORD(PARAMETER_BASE + 4 + 3 * band + ring); }
    static constexpr UWORD cWidthShiftMethod = PARAMETER_BASE + 16;

    // Both boards must be given.
    cProcessingSurfaceVisibilityActuator(iProcessingSwitchLEDBoard* switchLEDs, iProcessingRotaryBoard* rotaries);
    ~cProcessingSurfaceVisibilityActuator() override;

    void EnableSwitchLEDPEQControls(bool enable) override;
    void EnableRotaryPEQControls(bool enable) override;
    void EnablePEQLFWidthControl(bool enable) override;
    void EnablePEQLFGainControl(bool enable) override;
    void EnablePEQHFWidthControl(bool enable) override;
    void EnablePEQHFGainControl(bool enable) override;
    void EnableSwitchLEDPreAmpControls(bool enable) override;
    void EnableSwitchLEDPreAmpTrimControls(bool enable) override;
    void EnableRotaryPreAmpGainControl(bool enable) override;
    void EnableRotaryPreAmpTrimControl(bool enable) override;
    void EnableSwitchLEDHPFControls(bool enable) override;
    void EnableRotaryHPFControls(bool enable) override;
    void EnableSwitchLEDLPFControls(bool enable) override;
    void EnableRotaryLPFControls(bool enable) override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void LightLED(UWORD parameter, bool on);

private:
    enum eRing : int
    {
        eGainRing = 0,
        eFrequencyRing = 1,
        eWidthRing = 2,
    };
    enum eBand : int
    {
        eLF = 0,
        eLM = 1,
        eHM = 2,
        eHF = 3,
    };

    void CreateAssignments();
    void ShowMiddleBandsForShift();

    iProcessingSwitchLEDBoard* mSwitchLEDs;
    iProcessingRotaryBoard* mRotaries;
    bool mWidthShift = false;
    bool mLFWidthEnabled = false;
    bool mHFWidthEnabled = false;
};
