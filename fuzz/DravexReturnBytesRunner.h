#pragma once

// Drives an expander device manager from arbitrary bytes: the fuzz target and
// the test that replays its corpus share it. The input is a run of records:
// a control byte (bit 0: a timer tick first, bit 1: one exchange step first,
// bit 2: a device status request first), a count byte, then up to count
// bytes handed to ProcessDravexReturnBytes as one read.

#include "ZEMCommon/DravexLink.h"
#include "ZEMCommon/cDravexDeviceManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace DravexReturnBytesFuzz
{
class cLink : public iDravexLink
{
public:
    void SendDravexMessage(const sDravexMessage& message) override
    {
        // Touch what is sent, within its transfer length.
        for (int i = 0; i < message.mTransferLength && i < DravexLink::cMessageBytes; ++i)
            mSink += message.mBytes[i];
    }
    void CheckForNewMessage() override {}
    void ReadDravexMessage(UBYTE) override {}
    void TriggerGetLocalStatus() override {}
    bool GetLocalLinkFlag(int) const override { return true; }
    void DravexDeviceStatusChanged(UBYTE position) override { mSink += position; }
    UBYTE GetMicPreGainCode(UBYTE input) const override { return input; }
    UBYTE GetPadPhantomByte(UBYTE index) const override { return index; }
    bool GetSRCBypassFlag(UBYTE input) const override { return input & 1; }
    UBYTE GetDigitalOutputRate(UBYTE output) const override { return output & 3; }
    unsigned mSink = 0;
};

inline void Run(const uint8_t* data, size_t size)
{
    cLink link;
    cDravexDeviceManager manager(&link);
    size_t at = 0;
    while (at + 2 <= size)
    {
        const uint8_t control = data[at];
        const size_t count = std::min<size_t>(data[at + 1], size - at - 2);
        at += 2;
        if (control & 1)
            manager.SetupUSBMessageIfRequired(true);
        if (control & 2)
            manager.SetupUSBMessageIfRequired(false);
        if (control & 4)
            manager.AddGetDeviceStatusMessage(UBYTE(control >> 4));
        manager.ProcessDravexReturnBytes(data + at, UBYTE(count));
        at += count;
    }
    for (int position = 0; position < 3; ++position)
        link.mSink += manager.GetDeviceDetails(UBYTE(position)).mCardTypes[0];
}
} // namespace DravexReturnBytesFuzz
