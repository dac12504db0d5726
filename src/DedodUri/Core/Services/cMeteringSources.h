#pragma once

// "Metering Sources": turns the metering driver's raw values into dB and
// informs its subscribers (the metering repeaters) of six meter pages. Values
// are SWORDs in 1/256 dB; -32767 is the floor. A page is built at the tick
// after one of its raw values changed, and sent only when it differs from the
// one sent before; a new subscriber gets its page at once. With nothing
// changing (no device, or a silent one) the object rests from the ticks.

#include "KVNet/Core/cNetObject.h"

#include <array>
#include <atomic>
#include <vector>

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
    static constexpr unsigned cAllPages = (1u << cNumberOfPages) - 1;

    cMeteringSources(const char* name, cMeteringDriver* driver, cUSBManager* bus);
    ~cMeteringSources() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Builds the pages of the bit set pages (bit n: page n) that have
    // subscribers and informs those whose bytes differ from the last sent.
    void GetMeters(unsigned pages = cAllPages);
    // Writes page (0..5) into mPage; its length is the page's.
    void BuildPage(int page);
    const cKVNetMessage& Page() const { return mPage; }
    bool IsEnabled() const { return mEnabled; }

    // Any thread: the raw value at index has changed; its page is built at
    // the next tick.
    void RawMeterChanged(int index);
    // The page (0..5) that carries the raw value at index, -1 for none.
    static int PageOfRawMeter(int index);

private:
    void MarkPages(unsigned pages);
    // Sends page's current bytes to one new subscriber.
    void SendPageTo(int page, UWORD connectionId, UWORD handle, UWORD method);
    // Whether mPage differs from what page's subscribers were last sent.
    bool DiffersFromSent(int page) const;

    cMeteringDriver* mDriver;
    [[maybe_unused]] cUSBManager* mBus;
    bool mEnabled = true;
    cKVNetMessage mPage;
    // Pages to build at the next tick; set on any thread.
    std::atomic<unsigned> mChangedPages{cAllPages};
    // The bytes each page's subscribers were last sent (empty: none yet).
    std::array<std::vector<UBYTE>, cNumberOfPages> mSent;
};
