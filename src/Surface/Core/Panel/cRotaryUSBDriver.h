#pragma once

// The driver of the surface's rotary board: one pending movement (signed
// detents) per encoder, 66 encoders numbered 0 to 65, and for the surface
// model one controller driver per rotary function, each bound to one encoder:
// a multi-controller for every channel strip rotary, value rotaries for the
// preamp, filters and parametric EQ of the processing section, and soft and
// screen rotaries that report their movement. It enables the processing
// rotaries in groups as the selected channel's processing allows.
//
// Offline no board answers, so no movement ever arrives; the board exchange
// would write it through WriteRotaryDelta. Every rotary's object but the
// screen rotaries' (which follow their subscribers on every tick) rests from
// ticks until its encoder moves.
//
// Threads: message pump (the rotaries' objects, the enables and the lock);
// the exchange would write the movement under the bus manager's lock.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/Root/iSurfacePart.h"

#include <memory>
#include <vector>

class cContinuousController;
class cRotaryDriver;
class cRotaryWithDeltaAndInformWatchDriver;
class cRotaryWithDeltaDriver;
class cSurfaceHardwareDiscoveryBase;
class cSwitchLEDUSBDriver;
class cZEMMultiContinuousControllerDriver;

class cRotaryUSBDriver : public cUSBDriverBase, public iSurfaceLockablePart, public iProcessingRotaryBoard
{
public:
    static constexpr int cNumberOfEncoders = 66;
    static constexpr UBYTE cPort = 32;
    static constexpr int cNumberOfPEQBands = 4;
    static constexpr int cStripRotaryChildren = 7;

    // The single-value rotaries of the processing section, in build order.
    enum eValueRotary : int
    {
        ePreAmpGainRotary,
        ePreAmpTrimRotary,
        eHPFRotary,
        eLPFRotary,
        ePEQLFGainRotary,
        ePEQLMGainRotary,
        ePEQHMGainRotary,
        ePEQHFGainRotary,
        eNumberOfValueRotaries
    };
    // The soft rotaries: upper 1 to 3, then lower 1 to 3.
    static constexpr int cNumberOfSoftRotaries = 6;
    enum eSection : int
    {
        eProcessingSection,
        eSettingsSection,
        eNumberOfSections
    };

    cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager* manager,
                     cSwitchLEDUSBDriver* switchLEDDriver);
    ~cRotaryUSBDriver() override;

    // The pending movement of an encoder, which is then cleared; 0 for an
    // encoder above 65.
    SBYTE GetRotaryDelta(UBYTE encoder);
    void ResetRotaryDelta(UBYTE encoder);
    // The board exchange's entry: the movement the board reported for an
    // encoder. An encoder above 65 is refused with a trace; a locked surface
    // drops the movement. A movement wakes the objects that read the encoder.
    void WriteRotaryDelta(UBYTE encoder, SBYTE delta);

    void EnablePreAmpGainControl(bool enable) override;
    void EnablePreAmpTrimControl(bool enable) override;
    void EnableHPFControls(bool enable) override;
    void EnableLPFControls(bool enable) override;
    // The LF and HF gains and widths follow only a disable; the others follow
    // both ways.
    void EnablePEQControls(bool enable) override;
    void EnablePEQLFWidthControl(bool enable) override;
    void EnablePEQHFWidthControl(bool enable) override;
    void EnablePEQLFGainControl(bool enable) override;
    void EnablePEQHFGainControl(bool enable) override;

    // Locking drops the movement still pending.
    void SetSurfaceLock(bool locked) override;
    bool GetSurfaceLock() const { return mSurfaceLocked; }

    bool USBSetup() override;
    void USBReturn() override;

    int GetUnitType() const { return mUnitType; }
    UBYTE GetNumberOfStrips() const { return UBYTE(mStripRotaries.size()); }
    bool IsCompact() const { return mCompact; }
    cSwitchLEDUSBDriver* GetSwitchLEDDriver() const { return mSwitchLEDDriver; }

    // The rotaries; null where the model has none. strip counts from 0.
    cZEMMultiContinuousControllerDriver* GetStripRotary(UBYTE strip) const;
    cRotaryDriver* GetValueRotary(eValueRotary rotary) const;
    // Full-size surfaces: a band's frequency and width rotaries (band 0 LF,
    // 1 LM, 2 HM, 3 HF).
    cRotaryDriver* GetPEQFrequencyRotary(int band) const;
    cRotaryDriver* GetPEQWidthRotary(int band) const;
    // Compact surfaces: a band's frequency/width multi-controller.
    cZEMMultiContinuousControllerDriver* GetPEQFrequencyWidthRotary(int band) const;
    cRotaryWithDeltaDriver* GetSoftRotary(eSection section, int index) const;
    cRotaryWithDeltaAndInformWatchDriver* GetTFTRotary(eSection section) const;

private:
    void BuildStripRotaries(int model);
    void BuildValueRotaries(int column);
    void BuildPEQFrequencyWidthRotaries();
    void BuildSoftRotaries(eSection section, int column);
    void BuildTFTRotary(eSection section, int column);
    void EnableValueRotary(eValueRotary rotary, bool enable);
    // A band's frequency (width false) or width rotary, whichever kind the
    // model has.
    void EnablePEQBandControl(int band, bool width, bool enable);
    // Lets reader rest from ticks until encoder moves.
    void RestUntilMoved(UBYTE encoder, cContinuousController* reader);
    void RestUntilMoved(cZEMMultiContinuousControllerDriver* rotary);

    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    int mUnitType;
    bool mCompact;
    bool mSurfaceLocked = false;
    SBYTE mPendingDeltas[cNumberOfEncoders] = {};
    // The objects woken when an encoder moves; made with the rotaries.
    std::vector<cContinuousController*> mEncoderReaders[cNumberOfEncoders];

    std::vector<std::unique_ptr<cZEMMultiContinuousControllerDriver>> mStripRotaries;
    std::unique_ptr<cRotaryDriver> mValueRotaries[eNumberOfValueRotaries];
    std::unique_ptr<cRotaryDriver> mPEQFrequencyRotaries[cNumberOfPEQBands];
    std::unique_ptr<cRotaryDriver> mPEQWidthRotaries[cNumberOfPEQBands];
    std::unique_ptr<cZEMMultiContinuousControllerDriver> mPEQFrequencyWidthRotaries[cNumberOfPEQBands];
    std::unique_ptr<cRotaryWithDeltaDriver> mSoftRotaries[eNumberOfSections][cNumberOfSoftRotaries];
    std::unique_ptr<cRotaryWithDeltaAndInformWatchDriver> mTFTRotaries[eNumberOfSections];
};
