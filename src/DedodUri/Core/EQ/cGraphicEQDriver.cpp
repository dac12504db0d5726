/*
 * Turns a graphic EQ unit's band words and bypass states into writes to the FPGA processor's
 * coefficient memory. The unit calls down into UpdateCoeff, SetBypass and SetTempBypass, while
 * Reset, SetRecallFilter and SetOffline pass straight up to the unit. Two words, each unity or
 * zero, choose between the dry and the wet path.
 */
#include "DedodUri/Core/EQ/cGraphicEQDriver.h"

#include "DedodUri/Core/EQ/GraphicEQConsts.h"
#include "DedodUri/Core/EQ/cGraphicEQUnit.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"

// mUnit is still null while the unit's constructor calls back, so the write methods must not use
// it.
cGraphicEQDriver::cGraphicEQDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                   UWORD coefficientBase, UWORD dryBypassAddress, UWORD wetBypassAddress,
                                   bool forceDefaults)
    : mProcessor(processor)
    , mCoefficientBase(coefficientBase)
    , mDryBypassAddress(dryBypassAddress)
    , mWetBypassAddress(wetBypassAddress)
{
    // The unit writes through this driver while it is built.
    mUnit = new cGraphicEQUnit(name, this, storage, forceDefaults);
    SetAudioObject(mUnit);
}

cGraphicEQDriver::~cGraphicEQDriver()
{
    mUnit = nullptr;
    DestroyAudioObject();
}

void cGraphicEQDriver::Reset()
{
    mUnit->Reset();
}

void cGraphicEQDriver::SetRecallFilter(bool safe)
{
    mUnit->SetRecallFilter(safe);
}

void cGraphicEQDriver::SetOffline(bool offline)
{
    mUnit->SetOffline(offline);
}

void cGraphicEQDriver::UpdateCoeff(int band, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    if (!mProcessor || band < 0 || band >= GraphicEQ::cNumberOfBands)
        return;
    // Five words a band: band 3 starts 15 words above the base.
    mProcessor->WriteOneBiquad(static_cast<UWORD>(mCoefficientBase + GraphicEQ::cWordsPerBand * band), w2, w1, w0, w4,
                               w3);
}

void cGraphicEQDriver::Write(UWORD address, ULONG word)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(address, word);
}

void cGraphicEQDriver::SetBypass(bool on)
{
    Write(mDryBypassAddress, on ? cUnity : 0);
    Write(mWetBypassAddress, on ? 0 : cUnity);
}

void cGraphicEQDriver::SetTempBypass(bool on)
{
    // Opening the wet path while bypassed would let both paths through.
    Write(mWetBypassAddress, on ? 0 : cUnity);
}
