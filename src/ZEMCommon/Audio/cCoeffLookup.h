#pragma once

// Turns a gain in 1/256 dB into the engine's fixed-point multipliers with
// integer arithmetic and one table read: 4.27 and 3.28 words from tables that
// run down from their maximum, .23 words from a table that runs down from 0 dB.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/KVTypes.h"

#include <memory>

class cCoeffLookup
{
public:
    static constexpr SLONG cLargestWord = 0x7FFFFFFF;
    static constexpr SLONG cUnitySd23 = 0x7FFFFF;

    cCoeffLookup(UWORD stepsPerdB, SWORD minimum, SWORD maximumA, SWORD maximumB);
    virtual ~cCoeffLookup();
    cCoeffLookup(const cCoeffLookup&) = delete;
    cCoeffLookup& operator=(const cCoeffLookup&) = delete;

    // The engine's one lookup: 10 steps per dB from -128 dB up to +25 dB.
    static const cCoeffLookup& Instance();

    // GAIN_OFF gives 0; the word is negated when the polarities differ.
    SLONG GetCoeffS4d27(SWORD gain, UBYTE polarityA, UBYTE polarityB) const;
    SLONG GetCoeff(SWORD gain, UBYTE polarityA, UBYTE polarityB) const;
    // The 3.28 word, read as a 3.24 value in its upper 28 bits.
    SLONG GetCoeffS3d24(SWORD gain, UBYTE polarityA, UBYTE polarityB) const;
    SLONG GetCoeffSd23(SWORD gain, UBYTE polarityA, UBYTE polarityB) const;

    UWORD GetCountA() const { return mCountA; }
    UWORD GetCountB() const { return mCountB; }
    UWORD GetCountC() const { return mCountC; }
    SLONG GetEntryA(int index) const { return mTableA[index]; }
    SLONG GetEntryB(int index) const { return mTableB[index]; }
    SLONG GetEntryC(int index) const { return mTableC[index]; }

private:
    static SLONG Polarise(SLONG value, UBYTE polarityA, UBYTE polarityB);
    static SLONG Scale(SWORD gain, double unity);

    UWORD mCountC;
    UWORD mCountB;
    UWORD mCountA;
    SWORD mMinimum;
    SWORD mMaximumA;
    SWORD mMaximumB;
    std::unique_ptr<SLONG[]> mTableC;
    std::unique_ptr<SLONG[]> mTableB;
    std::unique_ptr<SLONG[]> mTableA;
    SLONG mSpanA;
    SLONG mSpanB;
};

// The name through which the engine reaches its lookup, usable as an object
// (COEFF_LOOKUP.GetCoeff(...)) without a global that needs construction.
struct sCoeffLookupAccess
{
    SLONG GetCoeffS4d27(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
    {
        return cCoeffLookup::Instance().GetCoeffS4d27(gain, polarityA, polarityB);
    }
    SLONG GetCoeff(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
    {
        return cCoeffLookup::Instance().GetCoeff(gain, polarityA, polarityB);
    }
    SLONG GetCoeffS3d24(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
    {
        return cCoeffLookup::Instance().GetCoeffS3d24(gain, polarityA, polarityB);
    }
    SLONG GetCoeffSd23(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
    {
        return cCoeffLookup::Instance().GetCoeffSd23(gain, polarityA, polarityB);
    }
};

inline constexpr sCoeffLookupAccess COEFF_LOOKUP{};
