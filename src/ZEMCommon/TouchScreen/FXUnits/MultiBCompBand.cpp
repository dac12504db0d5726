/*
 * Stores one band's settings and sizes its per-pixel arrays. Each value setter compares and stores
 * under the mutex of its stage, raises that stage's dirty flag on a change and returns whether
 * there was one. No response is computed here.
 */
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompBand.h"

#include <QMutexLocker>

namespace MultiBCompBandDetail
{
constexpr int cFillAlpha = 120;
} // namespace MultiBCompBandDetail

cMultiBCompBand::cMultiBCompBand(const UBYTE* indices, UBYTE count, UBYTE bandIndex)
    : mPEQBandIndices(indices)
    , mNumPEQBands(count)
    , mBandIndex(bandIndex)
{
}

void cMultiBCompBand::SetPixelWidth(UWORD width)
{
    mPixelWidth = width;
    // assign drops the values computed for the former width; zeros stand until a stage runs again.
    mMBCFunctionStash.assign(width, std::complex<double>(0.0, 0.0));
    mCrossOverPixelY.assign(width, 0.0);
    mStaticGainFunctionStash.assign(width, std::complex<double>(0.0, 0.0));
    mPotentialGainFunctionStash.assign(width, std::complex<double>(0.0, 0.0));
}

void cMultiBCompBand::SetLineColour(QColor colour)
{
    mLineColour = colour;
    mFillColour = colour;
    mFillColour.setAlpha(MultiBCompBandDetail::cFillAlpha);
}

bool cMultiBCompBand::SetThreshold(double dB)
{
    QMutexLocker lock(&mPotentialGainMutex);
    if (dB == mThreshold)
        return false;
    mThreshold = dB;
    // Raised under the lock, so a reader holding the same mutex sees the new threshold and the
    // flag together.
    mPotentialGainDirty = true;
    return true;
}

bool cMultiBCompBand::SetRatioMultiplier(double multiplier)
{
    QMutexLocker lock(&mPotentialGainMutex);
    if (multiplier == mRatioMultiplier)
        return false;
    mRatioMultiplier = multiplier;
    mPotentialGainDirty = true;
    return true;
}

bool cMultiBCompBand::SetGain(double linearGain)
{
    QMutexLocker lock(&mStaticGainMutex);
    if (linearGain == mGain)
        return false;
    mGain = linearGain;
    mStaticGainFunctionStashDirty = true;
    return true;
}

bool cMultiBCompBand::SetBandIn(bool in)
{
    QMutexLocker lock(&mStaticGainMutex);
    if (mBandIn == in)
        return false;
    // Atomic as well as locked: the crossover view loads it without taking the mutex.
    mBandIn = in;
    mStaticGainFunctionStashDirty = true;
    return true;
}
