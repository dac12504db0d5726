/*
 * Translates the settings of one channel compressor into fixed-point words and writes them to the
 * FPGA processor. The compressor is built here and calls back into the Change methods, which
 * convert decibels, ratios or switches where needed and pass the result through Write, where an
 * entry role becomes an address from the list. Side-chain biquads take another path, straight to
 * the processor at an address worked out from the base. No written value is kept here, so
 * restoring a word means the compressor has to send the setting again.
 */
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"

#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "DedodUri/Core/Dynamics/sCompressorTables.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cCompressorDriver::cCompressorDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                     sCompressorParamAddressList* list, ULONG sideChainBase, bool forceDefaults)
    : mProcessor(processor)
    , mSideChainBase(sideChainBase)
    , mAddressList(list)
{
    // The object writes through this driver while it is built.
    mCompressor = new cCompressor(name, this, storage, forceDefaults);
    SetAudioObject(mCompressor);
}

cCompressorDriver::~cCompressorDriver()
{
    // The base class has held the object since SetAudioObject. This pointer is a second view of
    // it, so it is cleared rather than deleted.
    mCompressor = nullptr;
    DestroyAudioObject();
}

void cCompressorDriver::Reset()
{
    mCompressor->Reset();
}

void cCompressorDriver::SetRecallFilter(bool filter)
{
    mCompressor->SetRecallFilter(filter);
}

void cCompressorDriver::Write(int entry, ULONG value)
{
    if (!mProcessor || !mAddressList)
        return;
    mProcessor->WriteCoefficientMemory((*mAddressList)[entry], value);
}

void cCompressorDriver::ChangeHold(ULONG value)
{
    Write(eHold, value);
}

void cCompressorDriver::ChangePKHoldDecay(ULONG value)
{
    Write(ePeakHoldDecay, value);
}

void cCompressorDriver::ChangeRMSPk(ULONG a, ULONG b)
{
    Write(eDetectorA, a);
    Write(eDetectorB, b);
}

void cCompressorDriver::ChangeThreshold(SWORD gain)
{
    Write(eThreshold, cCompressorCoefficients::ThresholdWord(gain));
}

void cCompressorDriver::ChangeDuckHold(ULONG samples)
{
    // The word counts sixteenths of a sample: 100 samples are written as 1600. The product is
    // unsigned and not range-checked.
    Write(eDuckHold, samples * 16u);
}

void cCompressorDriver::ChangeDuckDepth(SWORD gain)
{
    // The depth arrives as a positive amount and is written as a fall: 2560 is 10 dB and becomes
    // the log-gain word of -10 dB. Negating after the cast to double keeps even the lowest SWORD
    // in range.
    Write(eDuckDepth, cCompressorCoefficients::LogGainWord(-static_cast<double>(gain) / 256.0));
}

void cCompressorDriver::ChangeKnee(bool on)
{
    // Both branches write all three words, so nothing of the other knee setting stays behind.
    if (on)
    {
        Write(eKnee9, sCompressorTables::cKneeOn9);
        Write(eKnee7, sCompressorTables::cKneeOn7);
        Write(eKnee8, sCompressorTables::cKneeOn8);
    }
    else
    {
        Write(eKnee9, 0);
        Write(eKnee7, cCompressorCoefficients::cUnity);
        Write(eKnee8, 0);
    }
}

bool cCompressorDriver::RatioWords(UWORD index, SLONG type, ULONG& ratioWord, ULONG& limitWord)
{
    // Checked before the switch because the index goes straight into the ratio tables. On this
    // path neither output is set.
    if (index > sCompressorTables::cLastRatioIndex)
        return false;
    limitWord = cCompressorCoefficients::cNoLimit;
    switch (type)
    {
    // ChangeRatio then leaves both entries as they are. ChangeFeedbackFactorRatioAndThreshold
    // writes the same two from a ratio given as a number.
    case eCompressPeakLimiter76:
        return false;
    // The index plays no part here. A word of 0 is what 1/r - 1 gives for a ratio of 1.
    case eCompressDucker:
        ratioWord = 0;
        return true;
    // Here the limit depends on the index too. As an example of the ratio word, r = 4 gives 1/4 -
    // 1 = -0.75, which is 0xF4000000 in 4.28.
    case eCompressOpto:
        ratioWord = cCompressorCoefficients::RatioWord(sCompressorTables::cOptoRatios[index].mRatio);
        limitWord = sCompressorTables::cOptoLimits[index];
        return true;
    case eCompress16T:
        ratioWord = cCompressorCoefficients::RatioWord(sCompressorTables::c16TRatios[index].mRatio);
        return true;
    case eCompress16VU:
        ratioWord = cCompressorCoefficients::RatioWord(sCompressorTables::c16VURatios[index].mRatio);
        return true;
    default:
        ratioWord = cCompressorCoefficients::RatioWord(sCompressorTables::cManualRatios[index].mRatio);
        return true;
    }
}

void cCompressorDriver::ChangeRatio(UWORD index, SLONG type)
{
    // Tested here as well as in RatioWords so that a bad index is logged, while a model that
    // writes nothing returns silently below.
    if (index > sCompressorTables::cLastRatioIndex)
    {
        KV_ERR("Compressor ratio index out of range = %d", index);
        return;
    }
    ULONG ratioWord = 0;
    ULONG limitWord = 0;
    if (!RatioWords(index, type, ratioWord, limitWord))
        return;
    Write(eRatio, ratioWord);
    Write(eGainReductionLimit, limitWord);
}

void cCompressorDriver::ChangeExpRelease(ULONG coefficient)
{
    Write(eExpRelease, coefficient);
}

void cCompressorDriver::ChangeReleaseBurn(ULONG coefficient)
{
    Write(eReleaseBurn, coefficient);
}

void cCompressorDriver::ChangeTransientRelease(ULONG coefficient)
{
    Write(eTransientRelease, coefficient);
}

void cCompressorDriver::ChangeExpAttack(ULONG coefficient)
{
    Write(eExpAttack, coefficient);
}

void cCompressorDriver::ChangeLinRelease(ULONG coefficient)
{
    Write(eLinRelease, coefficient);
}

void cCompressorDriver::ChangeMakeupGain(SWORD gain)
{
    Write(eMakeupGain, static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(gain, 0, 0)));
}

void cCompressorDriver::ChangeWetDry(SWORD dry, SWORD wet)
{
    Write(eDryGain, static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(dry, 0, 0)));
    Write(eWetGain, static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(wet, 0, 0)));
}

void cCompressorDriver::ChangeInGain(SWORD gain)
{
    Write(eInputGain, static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(gain, 0, 0)));
}

void cCompressorDriver::ChangeFeedbackFactorRatioAndThreshold(double factor, double second, double level, double ratio,
                                                              SWORD threshold)
{
    Write(eFeedbackFactor, cCompressorCoefficients::ToFixed4d28(factor));
    Write(eFeedbackSecond, cCompressorCoefficients::ToFixed4d28(second));
    Write(eFeedbackLevel, cCompressorCoefficients::LogGainWord(level / 256.0));
    Write(eRatio, cCompressorCoefficients::RatioWord(ratio));
    // Removes any limit an earlier ChangeRatio left for the Opto model.
    Write(eGainReductionLimit, cCompressorCoefficients::cNoLimit);
    Write(eThreshold, cCompressorCoefficients::ThresholdWord(threshold));
}

void cCompressorDriver::ChangeCompUsesFeedback(bool on)
{
    if (on)
    {
        Write(eFeedbackOn, cCompressorCoefficients::cUnity);
        return;
    }
    // Switching off also neutralises the three feedback words, so a call with false after
    // ChangeFeedbackFactorRatioAndThreshold discards them. Switching on writes the switch alone.
    Write(eFeedbackOn, 0);
    Write(eFeedbackFactor, 0);
    Write(eFeedbackSecond, 0);
    Write(eFeedbackLevel, cCompressorCoefficients::cNoLimit);
}

void cCompressorDriver::UpdateSideChainCoefficients(UBYTE band, UBYTE stride, ULONG c0, ULONG c1, ULONG c2, ULONG c3,
                                                    ULONG c4)
{
    if (!mProcessor)
        return;
    // With a base of 100 and a stride of 5, band 1 starts at 105. The address list is not
    // involved.
    const UWORD address = static_cast<UWORD>(band * stride + mSideChainBase);
    // The first three words and the last two are each handed over in reverse order.
    mProcessor->WriteOneBiquad(address, c2, c1, c0, c4, c3);
}
