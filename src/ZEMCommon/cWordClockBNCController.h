#pragma once

// The direction of the BNC word-clock socket, battery-backed and driven onto
// a port pin (the pin carries the inverse of the flag).

#include "ZEMCommon/cByteStatusObject.h"

class cNonVolatileStorageManager;
class cUSBManager;

class cWordClockBNCController : public cByteStatusObject
{
public:
    static constexpr UWORD cDirectionMethod = 4096;
    static constexpr UWORD cFirstSentinel = 5628;
    static constexpr UWORD cSecondSentinel = 51986;

    cWordClockBNCController(cUSBManager* bus, const char* name, UBYTE pin, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Drives the pin again from the stored flag.
    void SetWordClockBNCDirection();
    bool GetDirection() const { return *mDirection != 0; }

private:
    void SetDirection(bool direction);

    cUSBManager* mBus;
    UBYTE mPin;
    // Battery-backed, allocated in this order.
    UWORD* mSentinel1;
    UBYTE* mDirection;
    UWORD* mSentinel2;
};
