/*
 * Keeps equaliser bands as parallel arrays in battery-backed storage and copies one band at a time
 * between them and the record used in messages. Allocate has to run first, because the pointers
 * start as null, and the band index is not checked, so it must lie between 0 and one less than the
 * allocated count.
 */
#include "DedodUri/Core/EQ/sEqualiserBandStore.h"

#include "Common/Qt/cNonVolatileStorageManager.h"

#include <cstring>

void sEqualiserBandStore::Allocate(cNonVolatileStorageManager& storage, int bands)
{
    const std::size_t n = static_cast<std::size_t>(bands);
    // The call order sets the layout: changing the order, an element size or the band count shifts
    // the arrays that follow. With 4 bands, mWords has 20 entries and the others 4 each.
    mWords = static_cast<ULONG*>(storage.AllocateBBSRAM(cWordsPerBand * sizeof(ULONG) * n));
    mGains = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD) * n));
    mFrequencies = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * n));
    mWidths = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * n));
    mTypes = static_cast<UBYTE*>(storage.AllocateBBSRAM(n));
    mConstantQ = static_cast<UBYTE*>(storage.AllocateBBSRAM(n));
    mBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(n));
}

EqualiserProtocol::sBandRecord sEqualiserBandStore::Get(int band) const
{
    EqualiserProtocol::sBandRecord values{};
    std::memcpy(values.mCoefficients, Words(band), sizeof values.mCoefficients);
    values.mGain = mGains[band];
    values.mFrequency = mFrequencies[band];
    values.mQuality = mWidths[band];
    values.mType = mTypes[band];
    values.mConstantQ = mConstantQ[band];
    values.mBypass = mBypass[band];
    return values;
}

bool sEqualiserBandStore::Store(int band, const EqualiserProtocol::sBandRecord& values, bool& wordsChanged)
{
    ULONG* w = &mWords[band * cWordsPerBand];
    // Reported apart from the other fields: if only the gain differs, the result is true and
    // wordsChanged false.
    wordsChanged = std::memcmp(w, values.mCoefficients, sizeof values.mCoefficients) != 0;
    if (wordsChanged)
        std::memcpy(w, values.mCoefficients, sizeof values.mCoefficients);
    // Compared before the assignments below, after which old and new would be equal.
    const bool othersChanged = mGains[band] != values.mGain || mFrequencies[band] != values.mFrequency ||
                               mWidths[band] != values.mQuality || mTypes[band] != values.mType ||
                               mConstantQ[band] != values.mConstantQ || mBypass[band] != values.mBypass;
    mGains[band] = values.mGain;
    mFrequencies[band] = values.mFrequency;
    mWidths[band] = values.mQuality;
    mTypes[band] = values.mType;
    mConstantQ[band] = values.mConstantQ;
    mBypass[band] = values.mBypass;
    return wordsChanged || othersChanged;
}
