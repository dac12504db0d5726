/*
 * Writes the signal generator's level, oscillator and filter words to fixed Y-memory addresses on
 * the DSP core, and owns the manager that computes them.
 */
#include "DedodUri/Core/Channels/cSignalGeneratorDriver.h"

#include "DedodUri/Core/Channels/cSignalGeneratorManager.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"

// mCore has to be set before the manager is built, since the manager's constructor already ends up
// in Write.
cSignalGeneratorDriver::cSignalGeneratorDriver(cDSPM5637x* core, cNonVolatileStorageManager& storage)
    : mCore(core)
{
    // The manager writes through this driver while it is built.
    mManager = new cSignalGeneratorManager(this, storage);
}

cSignalGeneratorDriver::~cSignalGeneratorDriver()
{
    delete mManager;
}

// The cast keeps the bit pattern of negative words, so -1 goes out as all ones.
void cSignalGeneratorDriver::Write(ULONG address, SLONG word)
{
    if (mCore)
        mCore->WriteULONGYMem(address, static_cast<ULONG>(word));
}

void cSignalGeneratorDriver::NewGainCoeffs(SLONG oscillatorWord, SLONG noiseWord)
{
    Write(cNoiseLevelAddress, noiseWord);
    Write(cOscillatorLevelAddress, oscillatorWord);
}

// The start value goes in last, once the second state word is cleared and the new sine and cosine
// are in place.
void cSignalGeneratorDriver::NewOscCoeffs(SLONG cosWord, SLONG sinWord)
{
    Write(cOscillatorStateAddress + 1, 0);
    Write(cOscillatorStateAddress + 2, sinWord);
    Write(cOscillatorStateAddress + 3, cosWord);
    Write(cOscillatorStateAddress, SLONG(cOscillatorStart));
}

// Fills addresses 2222 to 2231; the level words follow directly at 2232 and 2233, so an eleventh
// word would overwrite the oscillator level.
void cSignalGeneratorDriver::NewFilterCoeffs(const SLONG (&words)[cNumberOfFilterWords])
{
    for (int i = 0; i < cNumberOfFilterWords; ++i)
        Write(cFirstFilterAddress + ULONG(i), words[i]);
}
