#pragma once

// "Word Clock Out": the rate of the word clock output, battery-backed. "Off"
// has no hardware setting, so it is always taken as "96kHz", the rate the
// hardware runs at.

#include "ZEMCommon/cByteStatusObject.h"

class cNonVolatileStorageManager;
class cWordClockOutSelectorDriver;

enum eWordClockOut : UBYTE
{
    eWordClockOutOff = 0,
    eWordClockOut44k1 = 1,
    eWordClockOut48k = 2,
    eWordClockOut96k = 3,
};

class cWordClockOutSelector : public cByteStatusObject
{
public:
    static constexpr UWORD cRateMethod = 4096;
    static constexpr UWORD cFirstSentinel = 13929;
    static constexpr UWORD cSecondSentinel = 56383;

    // The texts of the rates' list items; null beyond them.
    static const char* RateName(UBYTE rate);

    cWordClockOutSelector(cWordClockOutSelectorDriver* driver, cNonVolatileStorageManager& storage);
    ~cWordClockOutSelector() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetRate() const { return static_cast<UBYTE>(*mRate); }

private:
    // The rate a requested one runs as (0 as "96kHz"); false, with a trace,
    // for a value that is no rate.
    static bool RunningRate(UBYTE requested, UBYTE& rate);
    void Store(UBYTE rate);
    void SetStatus(const cKVNetMessage& message);

    cWordClockOutSelectorDriver* mDriver;
    // Battery-backed, allocated in this order.
    UWORD* mSentinel1;
    ULONG* mRate;
    UWORD* mSentinel2;
};
