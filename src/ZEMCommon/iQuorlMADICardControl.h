#pragma once

// What the Quorl MADI card's settings object drives: the card's link pairs,
// receive configurations and routing as its driver keeps them. The settings
// object knows the card only through this.

#include "KVNet/Core/KVTypes.h"

struct sMADIRxConfig;

class iQuorlMADICardControl
{
public:
    static constexpr int cLinks = 8;
    static constexpr int cLinkPairs = 4;
    static constexpr int cInputBlocks = 4;

    // Each refuses, with a trace, a link, pair or source beyond the card's and
    // a routing that a redundant pair cannot carry; a refusal changes nothing.
    virtual bool SetSyncSourceLinkNumber(UBYTE link) = 0;
    virtual bool SetEnableRedundant(UBYTE pair, bool on) = 0;
    virtual bool SetMADIRxConfig(UBYTE link, const sMADIRxConfig& config) = 0;
    virtual bool SetInputRouting(const UBYTE sources[cInputBlocks], bool apply) = 0;
    virtual bool SetOutputRouting(const UBYTE banks[cLinks], bool apply) = 0;

protected:
    ~iQuorlMADICardControl() = default;
};
