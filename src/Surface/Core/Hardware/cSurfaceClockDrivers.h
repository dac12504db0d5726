#pragma once

// The drivers that carry the surface's clock and AES settings to its
// digital-audio board: the AES sample rate, the clock source (with the
// board's PLL status) and the word-clock output rate. Each owns the network
// object that sets it, turns the system's value into the board's
// configuration byte and keeps that byte until the next poll of the board.
//
// Threads: the setters run on the message pump, the poll under the bus
// manager's mutex.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Hardware/cSurfaceClockSettings.h"
#include "Surface/Core/Root/iSurfacePart.h"

#include <memory>

class cNonVolatileStorageManager;
class cSurfacePLLStatusDriver;

// A configuration byte for the board and whether the next poll is to take it.
class cSurfaceConfigByteDriver : public cUSBDriverBase, public iSurfacePart
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cKickInterval = 20;

    ~cSurfaceConfigByteDriver() override;

    // Consumes a pending byte; nothing is written to the board for it.
    bool USBSetup() override;

    UBYTE GetConfigByte() const { return mConfigByte; }
    bool IsPending() const { return mPending; }

protected:
    explicit cSurfaceConfigByteDriver(cUSBManager* manager);
    void SetConfigByte(UBYTE byte);
    bool TakePending();

private:
    UBYTE mConfigByte = 0;
    bool mPending = false;
};

// Owns "Surface AES Sample Rate".
class cSurfaceAESSampleRateSelectorDriver : public cSurfaceConfigByteDriver, public iSurfaceAESSampleRateDriver
{
public:
    cSurfaceAESSampleRateSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cSurfaceAESSampleRateSelectorDriver() override;

    // 44.1 kHz 2, 48 kHz 1, 96 kHz 0; anything else is traced and gives 0.
    static UBYTE BoardByte(UBYTE rate);

    void SetAESSampleRateConfigByte(eAESSampleRate rate) override;
    void SetAESSampleRateSelection() {}

    cSurfaceAESSampleRateSelector& GetSelector() { return *mSelector; }

private:
    std::unique_ptr<cSurfaceAESSampleRateSelector> mSelector;
};

// Owns "Surface Word Clock Out Sync", which follows the engine's "Word Clock Out".
class cSurfaceWordClockOutSelectorDriver : public cSurfaceConfigByteDriver, public iSurfaceWordClockOutDriver
{
public:
    // enginePrefix: the engine's object-name prefix.
    cSurfaceWordClockOutSelectorDriver(cUSBManager* manager, const char* enginePrefix = "");
    ~cSurfaceWordClockOutSelectorDriver() override;

    void SetWordClkOutConfigByte(UBYTE rate) override;
    void SetWordClkOutSelection() {}

    cSurfaceWordClockOutSync& GetSync() { return *mSync; }

private:
    std::unique_ptr<cSurfaceWordClockOutSync> mSync;
};

// Owns "Surface Clock Source Sync", which follows the engine's "Audio Clock
// Source", and the switch "Surface PLL Locked". When due, a poll asks the
// board for its PLL status and reads the answer.
class cSurfaceClockSourceSelectorDriver : public cSurfaceConfigByteDriver, public iSurfaceClockSourceDriver
{
public:
    static constexpr UBYTE cPLLLocked = 3;
    static constexpr UBYTE cPLLLockedPin = 24;
    static constexpr int cPLLRequestLength = 3;
    static constexpr UBYTE cPLLRequest[cPLLRequestLength] = {0x00, 0x03, 0x0E};

    cSurfaceClockSourceSelectorDriver(cUSBManager* manager, const char* enginePrefix = "");
    ~cSurfaceClockSourceSelectorDriver() override;

    // Sources 0 to 8 (the Tarvex's) 0; surface port 4 1, port 5 2, surface
    // BNC 5, Exo 5 3, Exo 6 4; anything else is traced and gives 0.
    static UBYTE BoardByte(UBYTE source);

    void SetClkConfigByte(UBYTE source) override;
    void SetFsyncSelection() {}

    bool USBSetup() override;
    void USBReturn() override;

    // Writes the PLL status request.
    void GetPLLLockedMessage();
    // Whether the last PLL status read was locked; drives the lock pin to match.
    bool GetPLLLocked();

    int GetPLLStatus() const { return mPLLStatus; }
    bool IsPLLRequestPending() const { return mPLLRequest; }
    cSurfaceClockSourceSync& GetSync() { return *mSync; }
    cSurfacePLLStatusDriver& GetPLLStatusDriver() { return *mPLLStatusDriver; }

private:
    bool mPLLRequest = false;
    int mPLLStatus = 0;
    std::unique_ptr<cSurfaceClockSourceSync> mSync;
    std::unique_ptr<cSurfacePLLStatusDriver> mPLLStatusDriver;
};
