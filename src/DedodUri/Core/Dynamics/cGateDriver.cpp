#include "DedodUri/Core/Dynamics/cGateDriver.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Dynamics/cGate.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cGateDriver::cGateDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                         sGateParamAddressList* list)
    : mProcessor(processor)
    , mAddressList(list)
{
    // The gate writes through this driver while it is built.
    mGate = new cGate(name, this, storage);
    SetAudioObject(mGate);
}

cGateDriver::~cGateDriver()
{
    mGate = nullptr;
    DestroyAudioObject();
}

void cGateDriver::Reset()
{
    mGate->Reset();
}

void cGateDriver::SetRecallFilter(bool safe)
{
    mGate->SetRecallFilter(safe);
}

void cGateDriver::Write(int slot, ULONG word)
{
    if (!mProcessor || !mAddressList)
        return;
    mProcessor->WriteCoefficientMemory((*mAddressList)[slot], word);
}

ULONG cGateDriver::LimitedGainWord(SLONG gain, SLONG maximum)
{
    // A GAIN difference would wrap for low thresholds (a threshold word 0
    // gave a gate that never opens): the sum is formed in 32 bits and limited.
    if (gain > maximum)
        gain = maximum;
    if (gain < GAIN_OFF)
        gain = GAIN_OFF;
    return static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(static_cast<SWORD>(gain), 0, 0));
}

ULONG cGateDriver::DepthGainWord(SWORD depth)
{
    // A depth below 0 dB (a depth word 0 is off, -32767) would otherwise boost.
    return LimitedGainWord(-static_cast<SLONG>(depth), 0);
}

void cGateDriver::ChangeThreshold(SWORD threshold)
{
    Write(eOpenThreshold, LimitedGainWord(threshold - cOpenOffset, 0x7FFF));
    Write(eCloseThreshold, LimitedGainWord(threshold - cCloseOffset, 0x7FFF));
}

void cGateDriver::ChangeDepth(eGateType type, SWORD depth)
{
    const ULONG gain = DepthGainWord(depth);
    switch (type)
    {
    case eGateTypeGate:
        Write(eGainAbove, cUnity);
        Write(eGainBelow, gain);
        break;
    case eGateTypeDucker:
        Write(eGainAbove, gain);
        Write(eGainBelow, cUnity);
        break;
    default:
        KV_ERR("Unhandled Tpye: %d", static_cast<int>(type));
        break;
    }
}

void cGateDriver::ChangeAttack(ULONG coefficient)
{
    Write(eAttack, coefficient);
}

void cGateDriver::ChangeHold(ULONG samples)
{
    // The processor counts the hold in the upper 28 bits of its word.
    constexpr ULONG cLongestHold = 0x0FFFFFFF;
    Write(eHold, (samples > cLongestHold ? cLongestHold : samples) << 4);
}

void cGateDriver::ChangeRelease(ULONG coefficient)
{
    Write(eRelease, coefficient);
}

void cGateDriver::ChangeBypass(bool enable)
{
    Write(eEnable, enable ? cUnity : 0);
}
