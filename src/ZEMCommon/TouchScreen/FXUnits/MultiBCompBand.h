#pragma once

// One band of the multiband compressor graph: which crossover sections shape
// it, its make-up gain, threshold and ratio, the potential gain a full-scale
// signal would get from them, and per pixel point its crossover response, the
// crossover view's y of it, and its static and potential gain responses.
//
// Threads: the setters may run on any thread. mStaticGainMutex guards the
// make-up gain, the in state and the static stash's flag; mPotentialGainMutex
// the threshold, the ratio, the potential gain and their flags; never nested.
// The stashes are computed and read on the GUI thread.

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QMutex>

#include <atomic>
#include <complex>
#include <vector>

class cMultiBCompBand
{
public:
    // How often each stage ran; read by tests and benchmarks.
    struct sRecalculations
    {
        int mFunction = 0;
        int mCrossOverPixelY = 0;
        int mStaticGain = 0;
        int mPotentialGain = 0;
        int mPotentialGainFunction = 0;
    };

    // indices: the band's sections in the graph's array, constant data not owned.
    cMultiBCompBand(const UBYTE* indices, UBYTE count, UBYTE bandIndex);
    virtual ~cMultiBCompBand() = default;
    cMultiBCompBand(const cMultiBCompBand&) = delete;
    cMultiBCompBand& operator=(const cMultiBCompBand&) = delete;

    // Zero-filled arrays; raises no flag.
    void SetPixelWidth(UWORD width);
    // The fill is the same colour at alpha 120.
    void SetLineColour(QColor colour);
    // False, and nothing else, for the value already held (NaN never is).
    bool SetThreshold(double dB);
    bool SetRatioMultiplier(double multiplier);
    bool SetGain(double linearGain);
    // False when the band already is in that state.
    bool SetBandIn(bool in);

    mutable QMutex mStaticGainMutex;
    mutable QMutex mPotentialGainMutex;
    const UBYTE* const mPEQBandIndices;
    const UBYTE mNumPEQBands;
    const UBYTE mBandIndex;
    double mGain = 1.0;
    double mThreshold = 0;
    double mRatioMultiplier = 0;
    std::complex<double> mPotentialGain{0.0, 0.0};
    UWORD mPixelWidth = 0;
    std::vector<std::complex<double>> mMBCFunctionStash;
    std::vector<double> mCrossOverPixelY;
    std::vector<std::complex<double>> mStaticGainFunctionStash;
    std::vector<std::complex<double>> mPotentialGainFunctionStash;
    std::atomic<bool> mBandIn{false};
    QColor mLineColour;
    QColor mFillColour;
    bool mMBCFunctionStashDirty = true;
    bool mCrossOverPixelYDirty = true;
    bool mStaticGainFunctionStashDirty = true;
    bool mPotentialGainDirty = true;
    std::atomic<bool> mPotentialGainFunctionStashDirty{true};
    sRecalculations mRecalculations;
};
