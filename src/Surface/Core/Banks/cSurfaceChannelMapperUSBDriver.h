#pragma once

// The board driver of the surface's audio router: it owns the surface
// channel map and, at each bus poll, takes over what changed in it. The
// board's table formats are not written here: the writers write nothing and
// the poll only consumes the dirty marks.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Hardware/iSurfaceClockParts.h"

#include <memory>

class cDravexStatusManager;
class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

class cSurfaceChannelMapperUSBDriver : public cUSBDriverBase, public iSurfaceChannelMapPart
{
public:
    static constexpr UBYTE cBusPort = 32;
    static constexpr UBYTE cBusPin = 0;

    cSurfaceChannelMapperUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                                   cDravexStatusManager* expanderStatus);
    ~cSurfaceChannelMapperUSBDriver() override;

    // Consumes the map's dirty marks; never asks for a reply.
    bool USBSetup() override;
    void UpdateSequenceRAM() {}
    void WriteCoeffRAM(UWORD /*index*/) {}
    void WriteChannelMap(UWORD /*index*/) {}

    // iSurfaceChannelMapPart
    void SetHardwareOffline(bool offline) override { SetOffline(offline); }
    void DravexDeviceStatusChanged() override;
    void SetOutputPolarityRecallFilter(bool safe) override;

    cSurfaceChannelMapper& GetChannelMapper() { return *mMapper; }
    bool IsFirstPollPending() const { return mFirstPoll; }

private:
    std::unique_ptr<cSurfaceChannelMapper> mMapper;
    bool mFirstPoll = true;
};
