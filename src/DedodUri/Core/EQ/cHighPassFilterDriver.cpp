/*
 * Turns the filter's ten words and its bypass into hardware writes, to the FPGA, to a DSP core or
 * to both, depending on which pointers were given. The filter object calls in here whenever its
 * state changes, while recall and reset requests go the other way, to the filter.
 */
#include "DedodUri/Core/EQ/cHighPassFilterDriver.h"

#include "DedodUri/Core/EQ/cHighPassFilter.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& storage,
                                             cFPGAAudioProc* processor, UWORD coefficientBase, UWORD bypassAddress,
                                             cDSPM5637x* core, ULONG dspAddress, ULONG mailbox)
    : mProcessor(processor)
    , mCoefficientBase(coefficientBase)
    , mBypassAddress(bypassAddress)
    , mCore(core)
    , mDSPAddress(dspAddress)
    , mMailbox(mailbox)
{
    // The filter writes through this driver while it is built.
    mFilter = new cHighPassFilter(name, this, storage);
    // The filter has already called UpdateCoefficients and SetBypassState by now, while mFilter
    // was still null, so those two must not use mFilter.
    SetAudioObject(mFilter);
}

cHighPassFilterDriver::~cHighPassFilterDriver()
{
    // Cleared first, so that no pointer to the filter outlives it.
    mFilter = nullptr;
    DestroyAudioObject();
}

void cHighPassFilterDriver::UpdateCoefficients(const ULONG (&words)[10])
{
    for (int k = 0; k < 2; ++k)
    {
        const ULONG* w = &words[5 * k];
        // The five words go behind the mailbox's first word, at offsets 1 to 5.
        if (mCore)
            for (int i = 0; i < 5; ++i)
                mCore->WriteULONGXMem(mMailbox + 1 + i, w[i]);
        if (mProcessor)
            mProcessor->WriteOneBiquad(static_cast<UWORD>(mCoefficientBase + 5 * k), w[0], w[1], w[2], w[3], w[4]);
        // The address last: it tells the core that the five words are there.
        if (mCore)
            mCore->WriteULONGXMem(mMailbox, mDSPAddress + 5 * k);
    }
}

void cHighPassFilterDriver::SetBypassState(bool on)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(mBypassAddress, on ? cBypassOn : 0);
}

void cHighPassFilterDriver::SetRecallFilter(bool safe)
{
    mFilter->SetRecallFilter(safe);
}

void cHighPassFilterDriver::Reset()
{
    mFilter->Reset();
}
