#pragma once

// The analyser of the monitor DSP: 31 one-third-octave band-pass resonators
// (20 Hz to 20 kHz at 48 kHz), written once to the first monitor core.

#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;

class cRTAControl
{
public:
    static constexpr int cNumberOfRows = 32;
    static constexpr ULONG cFilterAddress = 0x800;
    static constexpr int cWordsPerRow = 5;
    static constexpr ULONG cFixedWordsAddress = 2203;
    static constexpr int cNumberOfFixedWords = 15;

    // One resonator, y[n] = r0 (x[n] - x[n-2]) + r1 y[n-1] + r2 y[n-2].
    struct sRow
    {
        double mR0;
        double mR1;
        double mR2;
    };
    static const sRow RTA_ROWS[cNumberOfRows];
    static const SLONG RTA_FIXED_WORDS[cNumberOfFixedWords];

    // A coefficient as the DSP's word: value x 0.5 x 2^23, truncated toward zero.
    static ULONG CoefficientWord(double value);

    // Matches cDSPManager::tAnalyserInitialiser.
    static void InitaliseRTA(cDSPM5637x* core);
};
