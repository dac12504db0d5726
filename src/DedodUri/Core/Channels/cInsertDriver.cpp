/*
 * Turns the state of one insert point into send, return and bypass words for the FPGA processor.
 * Calls from the channel go down to the network object, which holds the state and times each
 * change. Its tick then calls back up, MuteReturn first and SetBypassAndLevel three ticks later.
 */
#include "DedodUri/Core/Channels/cInsertDriver.h"

#include "DedodUri/Core/Channels/cInsertNetObject.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cInsertDriver::cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                             ULONG sendAddress, ULONG returnAddress, ULONG bypassAddress, bool forceDefaults)
    : mProcessor(processor)
    , mSendAddress(static_cast<UWORD>(sendAddress))
    , mReturnAddress(static_cast<UWORD>(returnAddress))
    , mBypassAddress(static_cast<UWORD>(bypassAddress))
{
    mInsert = new cInsertNetObject(name, this, storage, forceDefaults);
    SetAudioObject(mInsert);
}

cInsertDriver::~cInsertDriver()
{
    mInsert = nullptr;
    DestroyAudioObject();
}

void cInsertDriver::Reset()
{
    mInsert->Reset();
}

void cInsertDriver::SetRecallFilter(bool safe)
{
    mInsert->SetRecallFilter(safe);
}

void cInsertDriver::AssignInsert(bool assigned, bool fxInsert)
{
    mInsert->SetAssigned(assigned, fxInsert);
}

void cInsertDriver::Write(UWORD address, ULONG word)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(address, word);
}

void cInsertDriver::MuteReturn(SWORD gain)
{
    // Gain is in 1/256 dB, so the settling gain of -16384 asks for -64 dB. Both paths get it
    // because either one may be carrying the signal.
    const ULONG word = static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(gain, 0, 0));
    Write(mReturnAddress, word);
    Write(mBypassAddress, word);
}

void cInsertDriver::SetBypassAndLevel(bool assigned, bool bypass, SLONG level)
{
    if (!mProcessor)
        return;
    const bool known = level >= eInsertLevelDigital && level <= eInsertLevelMinus10dBV;
    if (!known)
        KV_ERR("%s - unknown operating level %d: send left as it was", mInsert->GetName(), static_cast<int>(level));
    const ULONG send = level == eInsertLevelMinus10dBV ? cSendMinus10dBV : cSendDigital;
    if (!assigned || bypass)
    {
        Write(mReturnAddress, 0);
        Write(mBypassAddress, cUnity);
        if (known)
            Write(mSendAddress, send);
        return;
    }
    // Indexed by level, so the order must match eInsertLevelMode; the known test keeps the index
    // within 0 to 2. At the digital level the send of four times unity and the return of a quarter
    // cancel out.
    static constexpr ULONG cReturns[] = {cReturnDigital, cReturnAnalogue, cReturnMinus10dBV};
    if (known)
    {
        Write(mReturnAddress, cReturns[level]);
        Write(mSendAddress, send);
    }
    Write(mBypassAddress, 0);
}
