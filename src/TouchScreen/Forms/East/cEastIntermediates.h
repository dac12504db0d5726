#pragma once

// The two small network objects between an east block and its row of the
// surface's soft controls:
//
// cEastPeakIntermediate turns meter values into the on/off state of the
// row's peak LED: lit at the first value above -3 dB, out after 19 values in
// a row at or below it. For a stereo pair the larger of the two channels
// counts.
//
// cEastSwitchIntermediate turns presses of the row's in switch into the
// in/out state of a gate or compressor, and relays the state both ways.
//
// Threads: both live on the message pump; their owner creates and deletes
// them under the dispatch lock and sets the peak's stereo flag before it
// queues the meter links.

#include "KVNet/Core/cNetObject.h"

class cEastPeakIntermediate : public cNetObject
{
public:
    static constexpr UWORD P_METER = PARAMETER_BASE;
    static constexpr UWORD P_SECOND_METER = PARAMETER_BASE + 1;
    static constexpr UWORD P_PEAK = PARAMETER_BASE + 2;
    // Above -3 dB lights; -3 dB itself counts as below.
    static constexpr SWORD cPeakThreshold = -767;
    static constexpr UBYTE cHoldValues = 19;

    explicit cEastPeakIntermediate(const char* name);
    ~cEastPeakIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ProcessPeak(SWORD value);

    bool GetPeakState() const { return mPeakState; }
    UBYTE GetPeakHoldCount() const { return mPeakHoldCount; }

    // Written by the owner before any meter link is queued.
    bool mStereo = false;

private:
    void SendPeakState();

    bool mPeakState = false;
    UBYTE mPeakHoldCount = 0;
    SWORD mSecondValue = -32767;
};

class cEastSwitchIntermediate : public cNetObject
{
public:
    static constexpr UWORD P_STATE = PARAMETER_BASE;
    static constexpr UWORD P_PRESS = PARAMETER_BASE + 1;

    explicit cEastSwitchIntermediate(const char* name);
    ~cEastSwitchIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // In becomes out and out in; every subscriber of the state hears it.
    void ToggleSwitch();

    UBYTE GetSwitchState() const { return mSwitchState; }

private:
    UBYTE mSwitchState = 0;
};
