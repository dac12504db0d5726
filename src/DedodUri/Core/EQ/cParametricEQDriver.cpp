/*
 * Builds the equaliser object and turns a band's five words into the write its device expects.
 * Each constructor sets one of the two device pointers, and that pointer later picks the path in
 * UpdateCoefficients. Device and address members are set before Build runs, because the equaliser
 * may call back into this driver during its own construction.
 */
#include "DedodUri/Core/EQ/cParametricEQDriver.h"

#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "KVNet/Core/cTrace.h"

cParametricEQDriver::cParametricEQDriver(const char* name, const sParametricEQSetup& setup,
                                         cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                         UWORD coefficientBase, UWORD lpfBypassAddress)
    : mProcessor(processor)
    , mCoefficientBase(coefficientBase)
    , mLPFBypassAddress(lpfBypassAddress)
{
    Build(name, setup, storage);
}

cParametricEQDriver::cParametricEQDriver(const char* name, const sParametricEQSetup& setup,
                                         cNonVolatileStorageManager& storage, cDSPM5637x* core,
                                         ULONG coefficientAddress, ULONG mailbox)
    : mCore(core)
    , mMailbox(mailbox)
    , mCoefficientBase(coefficientAddress)
{
    Build(name, setup, storage);
}

// mEQ is still null until the equaliser's constructor returns, so the write methods must work
// without it; SetRecallFilter and Reset need it set.
void cParametricEQDriver::Build(const char* name, const sParametricEQSetup& setup, cNonVolatileStorageManager& storage)
{
    // The equaliser writes through this driver while it is built.
    mEQ = new cParametricEQ(name, setup, this, storage);
    SetAudioObject(mEQ);
}

cParametricEQDriver::~cParametricEQDriver()
{
    mEQ = nullptr;
    DestroyAudioObject();
}

void cParametricEQDriver::UpdateCoefficients(UBYTE band, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    // Five words per band: with a base of 100, band 3 starts at 115.
    const ULONG address = mCoefficientBase + 5u * band;
    if (mProcessor)
    {
        // The processor's order: b2, b1, b0, c2, c1.
        mProcessor->WriteOneBiquad(static_cast<UWORD>(address), w2, w1, w0, w4, w3);
    }
    else if (mCore)
    {
        // The address goes last: it tells the core that the five words are there.
        mCore->WriteULONGXMem(mMailbox + 1, w4);
        // Slots 1 to 5 hold the words in reverse, from c2 down to b0.
        mCore->WriteULONGXMem(mMailbox + 2, w3);
        mCore->WriteULONGXMem(mMailbox + 3, w2);
        mCore->WriteULONGXMem(mMailbox + 4, w1);
        mCore->WriteULONGXMem(mMailbox + 5, w0);
        mCore->WriteULONGXMem(mMailbox, address);
    }
    else
    {
        KV_ERR("No audio processing device specified");
    }
}

void cParametricEQDriver::SetLPFBypassState(bool on)
{
    // Only the FPGA path has this word; on a DSP core the call does nothing.
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(mLPFBypassAddress, on ? cLPFBypassOn : 0);
}

void cParametricEQDriver::SetRecallFilter(bool safe)
{
    mEQ->SetRecallFilter(safe);
}

void cParametricEQDriver::Reset()
{
    mEQ->Reset();
}
