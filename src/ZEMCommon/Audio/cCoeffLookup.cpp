/*
 * Converts gains in 1/256 dB into fixed-point multiplier words by table lookup. The constructor
 * fills three tables running from loudest to quietest, and the getters scale a gain to an index,
 * clamp it at both ends and negate the word when the two polarities differ.
 */
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <cmath>

namespace
{
constexpr double cCoeffLookupScaleA = 134217728.0; // 2^27
constexpr double cCoeffLookupScaleB = 268435456.0; // 2^28
constexpr double cCoeffLookupScaleC = 8388607.0;   // 0x7FFFFF
}

// The table allocations read the counts, so the counts must be declared before the tables in the
// class. A count of zero still allocates one element, and the getters test for it before dividing
// or indexing.
cCoeffLookup::cCoeffLookup(UWORD stepsPerdB, SWORD minimum, SWORD maximumA, SWORD maximumB)
    // Each term is divided by 256 on its own, truncating toward zero.
    : mCountC(static_cast<UWORD>(stepsPerdB * (-minimum / 256)))
    , mCountB(static_cast<UWORD>(stepsPerdB * (maximumB / 256 - minimum / 256)))
    , mCountA(static_cast<UWORD>(stepsPerdB * (maximumA / 256 - minimum / 256)))
    , mMinimum(minimum)
    , mMaximumA(maximumA)
    , mMaximumB(maximumB)
    , mTableC(new SLONG[mCountC > 0 ? mCountC : 1]())
    , mTableB(new SLONG[mCountB > 0 ? mCountB : 1]())
    , mTableA(new SLONG[mCountA > 0 ? mCountA : 1]())
    , mSpanA(SLONG(minimum) - SLONG(maximumA))
    , mSpanB(SLONG(minimum) - SLONG(maximumB))
{
    // The running product is divided afresh for each entry, so rounding does not accumulate.
    SLONG product = 0;
    for (int i = 0; i < mCountA; ++i, product += mSpanA)
        mTableA[i] = Scale(static_cast<SWORD>(mMaximumA + product / mCountA), cCoeffLookupScaleA);
    product = 0;
    for (int i = 0; i < mCountB; ++i, product += mSpanB)
        mTableB[i] = Scale(static_cast<SWORD>(mMaximumB + product / mCountB), cCoeffLookupScaleB);
    product = 0;
    for (int j = 0; j < mCountC; ++j, product += mMinimum)
        mTableC[j] = Scale(static_cast<SWORD>(product / mCountC), cCoeffLookupScaleC);
}

cCoeffLookup::~cCoeffLookup() = default;

const cCoeffLookup& cCoeffLookup::Instance()
{
    // Ten steps per dB from -128 to +25 dB give 1530 entries in tables A and B, and 1280 in C,
    // which starts at 0 dB.
    static const cCoeffLookup lookup(10, -32768, 6400, 6400);
    return lookup;
}

SLONG cCoeffLookup::Scale(SWORD gain, double unity)
{
    const double scaled = std::pow(10.0, gain / 5120.0) * unity;
    // Saturates before the cast, because converting an out-of-range double to an integer is
    // undefined.
    if (scaled >= 2147483648.0)
        return cLargestWord;
    return static_cast<SLONG>(scaled);
}

SLONG cCoeffLookup::Polarise(SLONG value, UBYTE polarityA, UBYTE polarityB)
{
    if (polarityA == polarityB)
        return value;
    // Two's complement of the word.
    return static_cast<SLONG>(0u - static_cast<ULONG>(value));
}

SLONG cCoeffLookup::GetCoeffS4d27(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
{
    if (gain == GAIN_OFF || mCountA == 0)
        return 0;
    // Span and difference are both negative, so the index rises as gain falls. Gain 0 gives -6400
    // * 1530 / -39168 = 250, whose entry is 2^27.
    const SLONG index = (SLONG(gain) - mMaximumA) * mCountA / mSpanA;
    SLONG value;
    if (index <= 0)
        value = cLargestWord;
    else if (index >= mCountA)
        value = mTableA[mCountA - 1];
    else
        value = mTableA[index];
    return Polarise(value, polarityA, polarityB);
}

SLONG cCoeffLookup::GetCoeff(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
{
    if (gain == GAIN_OFF || mCountB == 0)
        return 0;
    const SLONG index = (SLONG(gain) - mMaximumB) * mCountB / mSpanB;
    SLONG value;
    if (index <= 0)
        value = cLargestWord;
    else if (index >= mCountB)
        value = mTableB[mCountB - 1];
    else
        value = mTableB[index];
    return Polarise(value, polarityA, polarityB);
}

SLONG cCoeffLookup::GetCoeffS3d24(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
{
    return GetCoeff(gain, polarityA, polarityB);
}

SLONG cCoeffLookup::GetCoeffSd23(SWORD gain, UBYTE polarityA, UBYTE polarityB) const
{
    if (gain == GAIN_OFF || mCountC == 0)
        return 0;
    // Positive gains give a negative index and are held at unity.
    const SLONG index = SLONG(gain) * mCountC / mMinimum;
    SLONG value;
    if (index <= 0)
        value = cUnitySd23;
    else if (index >= mCountC)
        value = mTableC[mCountC - 1];
    else
        value = mTableC[index];
    return Polarise(value, polarityA, polarityB);
}
