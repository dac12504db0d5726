#pragma once

// "Metering Sources": at every tick turns the metering driver's raw values
// into dB and informs its subscribers (the metering repeaters) of six meter
// pages. Values are SWORDs in 1/256 dB; -32767 is the floor.

#include "KVNet/Core/cNetObject.h"

class cMeteringDriver;
class cUSBManager;

class cMeteringSources : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        P_ENABLE = PARAMETER_BASE + 0,
        P_FIRST_PAGE = PARAMETER_BASE + 1,
    };
    static constexpr UWORD cNumberOfParameters = 7;
    static constexpr int cNumberOfPages = 6;

    cMeteringSources(const char* name, cMeteringDriver* driver, cUSBManager* bus);
    ~cMeteringSources() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Builds the six pages and informs each page's subscribers.
    void GetMeters();
    // Writes page (0..5) into mPage; its length is the page's.
    void BuildPage(int page);
    const cKVNetMessage& Page() const { return mPage; }
    bool IsEnabled() const { return mEnabled; }

private:
    cMeteringDriver* mDriver;
    [[maybe_unused]] cUSBManager* mBus;
    bool mEnabled = true;
    cKVNetMessage mPage;
};
