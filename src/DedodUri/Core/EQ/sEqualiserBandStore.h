#pragma once

// The battery-backed bands of an equaliser, as the parametric EQ and the
// compressor's side-chain filter keep them: per band five coefficient words,
// gain, frequency word, width or Q word, type, constant-Q switch and band
// bypass, each field stored as one array over all bands, in that order.

#include "DedodUri/Protocol/EqualiserProtocol.h"

class cNonVolatileStorageManager;

struct sEqualiserBandStore
{
    static constexpr int cWordsPerBand = EqualiserProtocol::cCoefficientsPerBand;

    // Takes the arrays of `bands` bands from the storage, one after the other.
    void Allocate(cNonVolatileStorageManager& storage, int bands);
    // A band as it travels.
    EqualiserProtocol::sBandRecord Get(int band) const;
    // Stores a band; true when anything of it changed, wordsChanged when its words did.
    bool Store(int band, const EqualiserProtocol::sBandRecord& values, bool& wordsChanged);
    const ULONG* Words(int band) const { return &mWords[band * cWordsPerBand]; }

    ULONG* mWords = nullptr;
    SWORD* mGains = nullptr;
    UWORD* mFrequencies = nullptr;
    UWORD* mWidths = nullptr;
    UBYTE* mTypes = nullptr;
    UBYTE* mConstantQ = nullptr;
    UBYTE* mBypass = nullptr;
};
