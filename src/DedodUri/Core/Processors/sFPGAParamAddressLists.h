#pragma once

// Coefficient-address lists of one channel or unit of an FPGA audio processor.
// Each entry is the channel's base address plus a fixed offset; the processor
// that owns a list fills it once and hands it to the block drivers by pointer.

#include "KVNet/Core/KVTypes.h"

template<int tEntries>
struct tFPGAParamAddressList
{
    static constexpr int cNumberOfEntries = tEntries;

    tFPGAParamAddressList(UWORD base, const UWORD (&offsets)[tEntries])
    {
        for (int i = 0; i < tEntries; ++i)
            mAddress[i] = static_cast<UWORD>(base + offsets[i]);
    }

    UWORD operator[](int entry) const { return mAddress[entry]; }

    UWORD mAddress[tEntries];
};

// One channel compressor's 25 coefficient addresses.
struct sCompressorParamAddressList : tFPGAParamAddressList<25>
{
    using tFPGAParamAddressList::tFPGAParamAddressList;
};

// One input gate's 8 coefficient addresses.
struct sGateParamAddressList : tFPGAParamAddressList<8>
{
    using tFPGAParamAddressList::tFPGAParamAddressList;
};

// One input preamp model's 16 coefficient addresses.
struct sPreAmpModelAddressList : tFPGAParamAddressList<16>
{
    using tFPGAParamAddressList::tFPGAParamAddressList;
};

// One dynamics unit's 143 coefficient addresses.
struct sOctiveParamAddressList : tFPGAParamAddressList<143>
{
    using tFPGAParamAddressList::tFPGAParamAddressList;
};
