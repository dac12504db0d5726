#pragma once

// The engine side of a graphic EQ's coefficients: turns the 28 fader
// positions into working gains, lowers each band by an estimate of what its
// neighbours' bells already add at its centre (three passes), and computes
// the biquad words of the bands whose quantised gain changed.

#include "DedodUri/Core/EQ/GraphicEQConsts.h"

class cGraphicEQCalculation
{
public:
    using tBandWords = ULONG[GraphicEQ::cWordsPerBand];

    cGraphicEQCalculation();

    // Runs the three correction passes for the faders (gain words) under a
    // type, quantises the gains to 1/256 dB and marks dirty every band whose
    // gain differs from the one its words were last computed for, or whose
    // words came from elsewhere.
    void ModifyGainsForCombinationalGainReduction(const UWORD* faders, UBYTE type);
    // The signed sum of what the bells within reach add at band's centre.
    float ApproxTotalBandError(int band, int reach) const;

    // The words of one band's bell for a gain (dB).
    static void CalculateBandWords(int band, float gain, eGEQBellType shape, tBandWords& words);
    // What the coefficient step gives for 0 dB with the constant-Q bell: a flat band.
    static void FlatWords(int band, tBandWords& words);
    // A fader word as a working gain, dB, held within the faders' range.
    static float FaderGain(UWORD fader);

    float GetGain(int band) const { return mGain[band]; }
    float GetLastGain(int band) const { return mLastGain[band]; }
    eGEQBellType GetShape(int band) const { return mShape[band]; }
    bool IsDirty(int band) const { return mDirty[band]; }
    void MarkDirty(int band) { mDirty[band] = true; }
    void ClearDirty(int band) { mDirty[band] = false; }
    // The band's words were just set flat: they stand for 0 dB.
    void WordsAreFlat(int band);
    // The band's words were set from outside (a recall, a copy from the
    // partner): the next correction computes it again whatever its gain.
    void WordsFromElsewhere(int band) { mWordsKnown[band] = false; }

private:
    float mGain[GraphicEQ::cNumberOfBands] = {};
    float mLastGain[GraphicEQ::cNumberOfBands] = {};
    eGEQBellType mShape[GraphicEQ::cNumberOfBands] = {};
    UBYTE mRow[GraphicEQ::cNumberOfBands] = {};
    bool mDirty[GraphicEQ::cNumberOfBands] = {};
    bool mWordsKnown[GraphicEQ::cNumberOfBands];
};
