#pragma once

// What the first-generation VOQ card's settings object drives and reads:
// the card's settings and last status as its driver keeps them. The settings
// object knows the card only through this.

#include "KVNet/Core/KVTypes.h"

#include <array>

struct sVOQMAC
{
    std::array<UBYTE, 6> mBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

// The card's last status read.
struct sVOQCardStatus
{
    UBYTE mStatus[4] = {};
    ULONG mFirstCounter = 0; // 24 bits
    UWORD mSecondCounter = 0;
    ULONG mThirdCounter = 0; // 24 bits
};

class iVOQOptionCardControl
{
public:
    // The input routing byte that splits the inputs over the two links.
    static constexpr UBYTE cSplitRouting = 0xF0;

    virtual void SetDefaultRXPort(bool port) = 0;
    virtual void SetEnableRedundant(bool on) = 0;
    virtual void SetInputRouting(UBYTE routing) = 0;
    virtual void SetMAC(const sVOQMAC& mac) = 0;
    virtual const sVOQMAC& GetMAC() const = 0;
    // The last status read; asks the card for the next one.
    virtual sVOQCardStatus GetVOQStatus() = 0;

protected:
    ~iVOQOptionCardControl() = default;
};
