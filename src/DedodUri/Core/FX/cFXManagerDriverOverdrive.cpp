// Program 32 ("Overdrive"): two drive channels (sub-types 69 and 70), each
// with its drive, bias and asymmetry, an emphasis before the drive and a
// filter after it on six positions (71 to 76), each change written at once.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <cmath>

namespace FXOverdriveWords
{
// Each parameter change is dispatched to a driver method that checks the sub-type, reads the
// parameters sharing its words, clears their changes and writes the new words. Drive, bias and
// asymmetry become single words of a channel, found through a small table of offsets. Emphasis and
// filter settings become bell filters, either as bands of the return EQ set through the net object
// or as five-word biquads in the ramp block. An emphasis is set in two places with opposite gains,
// so the two must be updated together.
constexpr ULONG cUnity = 0x7FFFFF;
constexpr ULONG cQuarter = 0x200000;
constexpr double cFullScale = 8388608.0; // 2^23
constexpr double cBellQ = 2.5;
constexpr double cBellDivisor = 8.0;
// One sample at 48 kHz, in seconds.
constexpr double cSamplePeriod = 2.0833333333333333e-05;
// Below this half drive (1/256 dB: a drive below -24 dB) the second word of
// the pair stays at a quarter.
constexpr double cHalfDriveFloor = -3072.0;

// Y words (mRampBlock +) of one drive channel.
struct sDriveChannel
{
    // Offsets, not values. The channels lie five words apart, so the second one is the first plus
    // 5.
    ULONG mDrive;
    ULONG mBias;
    ULONG mAsymmetry;
    // First of two adjacent words: 3 and 4 for one channel, 8 and 9 for the other.
    ULONG mPair;
};
// The channel of a sub-type, or null (traced) for any other.
const sDriveChannel* DriveChannelOf(eIFXDSPParamSubType subType)
{
    static constexpr sDriveChannel cChannels[2] = {{0, 1, 2, 3}, {5, 6, 7, 8}};
    // The index is the distance from the left sub-type, so left and right must stay consecutive.
    if (subType == IFX_OVERDRIVE_LEFT_SPARAM || subType == IFX_OVERDRIVE_RIGHT_SPARAM)
        return &cChannels[subType - IFX_OVERDRIVE_LEFT_SPARAM];
    KV_ERR("Unhandled ParameterSubType: %d", int(subType));
    return nullptr;
}

// First Y word (mRampBlock +) of the filter biquad of positions 71 to 76.
constexpr ULONG cFilterBiquad[6] = {47, 52, 57, 32, 37, 42};
constexpr int cFirstPosition = IFX_OVERDRIVE_LEFT_1_SPARAM;
constexpr int cNumberOfPositions = 6;
bool IsPosition(eIFXDSPParamSubType subType)
{
    // Callers use the same difference to index cFilterBiquad, so the check must come before that
    // lookup.
    const int position = int(subType) - cFirstPosition;
    if (position >= 0 && position < cNumberOfPositions)
        return true;
    KV_ERR("Unhandled ParameterSubType: %d", int(subType));
    return false;
}
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessOverdriveParameters(const sIFXCCParameter& parameter)
{
    cFXManagerDriver* driver = GetDriver();
    switch (parameter.mType)
    {
    // Drive and bypass both shape the word pair, so either change recomputes it from the two
    // values.
    case IFX_OVERDRIVE_DRIVE_PARAM:
    case IFX_OVERDRIVE_BYPASS_PARAM:
        driver->OverdriveMultiplierChange(parameter.mSubType);
        break;
    case IFX_OVERDRIVE_BIAS_PARAM:
        driver->OverdriveBiasChange(parameter.mSubType);
        break;
    case IFX_OVERDRIVE_ASYM_PARAM:
        driver->OverdriveSymmetryChange(parameter.mSubType);
        break;
    case IFX_OVERDRIVE_FREQ_PARAM:
    case IFX_OVERDRIVE_GAIN_PARAM:
        driver->OverdriveEmphasisChange(parameter.mSubType);
        break;
    case IFX_OVERDRIVE_EQ_FREQ_PARAM:
    case IFX_OVERDRIVE_EQ_GAIN_PARAM:
        driver->OverdriveFiltersChange(parameter.mSubType);
        break;
    default:
        KV_ERR("No Overdrive parameters handled: param type 0x%X", unsigned(parameter.mType));
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Words. A sub-type the program lacks is traced before anything is read:
// reading it would acknowledge another slot's change.

void cFXManagerDriver::GetOverdriveBellWords(double gaindB, double hz, SLONG (&words)[5])
{
    using namespace FXOverdriveWords;
    // ConstantQBell fills c[0] to c[4], and the program wants them in the opposite order: words[0]
    // comes from c[4] and words[4] from c[0]. Scaling by 2^23 makes them 24-bit fractions, cut off
    // toward zero.
    double c[5];
    cBiquadFunctions::ConstantQBell(gaindB, hz, cBellQ, cBellDivisor, cSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
    for (int i = 0; i < 5; ++i)
        words[i] = SLONG(c[4 - i] * cFullScale);
}

// Takes an offset into the ramp block and fills five consecutive words, so neighbouring biquads
// must start at least 5 apart.
void cFXManagerDriver::WriteOverdriveBell(ULONG first, const SLONG (&words)[5])
{
    for (ULONG i = 0; i < 5; ++i)
        WriteY(mRampBlock + first + i, ULONG(words[i]));
}

// Writes the drive coefficient whatever the bypass value is, then the pair, whose contents depend
// on it.
void cFXManagerDriver::OverdriveMultiplierChange(eIFXDSPParamSubType subType)
{
    using namespace FXOverdriveWords;
    const sDriveChannel* channel = DriveChannelOf(subType);
    if (!channel)
        return;
    const UWORD bypass = GetFamilyParameter(IFX_OVERDRIVE_BYPASS_PARAM, subType);
    const UWORD drive = GetFamilyParameter(IFX_OVERDRIVE_DRIVE_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_BYPASS_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_DRIVE_PARAM, subType);
    const GAIN a = UWORDToGain(drive);
    // Half the decibels is the square root of the linear gain: a drive of -12 dB is -3072, its
    // half -1536 or -6 dB, a coefficient of about 0.5.
    const double h = a * 0.5;
    const ULONG half = ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(h), 0, 0));
    WriteY(mRampBlock + channel->mDrive, ULONG(COEFF_LOOKUP.GetCoeffSd23(a, 0, 0)));
    // The raw word is tested: 0 gives a first word of 0 and a second of a quarter, independent of
    // the drive. Otherwise the second word follows the half drive down to its floor. At a drive of
    // -24 dB the half is exactly -3072, still looked up, and its coefficient of about 0.251 nearly
    // meets the quarter used below it, so there is no audible-size jump.
    if (bypass == 0)
        WriteYWords(mRampBlock + channel->mPair, {0, cQuarter});
    else
        WriteYWords(mRampBlock + channel->mPair, {cUnity, h < cHalfDriveFloor ? cQuarter : half});
}

void cFXManagerDriver::OverdriveBiasChange(eIFXDSPParamSubType subType)
{
    const FXOverdriveWords::sDriveChannel* channel = FXOverdriveWords::DriveChannelOf(subType);
    if (!channel)
        return;
    const UWORD bias = GetFamilyParameter(IFX_OVERDRIVE_BIAS_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_BIAS_PARAM, subType);
    // The bias parameter is a gain in dB, turned into a linear coefficient.
    WriteY(mRampBlock + channel->mBias, ULONG(COEFF_LOOKUP.GetCoeffSd23(UWORDToGain(bias), 0, 0)));
}

void cFXManagerDriver::OverdriveSymmetryChange(eIFXDSPParamSubType subType)
{
    const FXOverdriveWords::sDriveChannel* channel = FXOverdriveWords::DriveChannelOf(subType);
    if (!channel)
        return;
    const UWORD asymmetry = GetFamilyParameter(IFX_OVERDRIVE_ASYM_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_ASYM_PARAM, subType);
    // Unlike drive and bias, this word goes out without conversion.
    WriteY(mRampBlock + channel->mAsymmetry, asymmetry);
}

void cFXManagerDriver::OverdriveFiltersChange(eIFXDSPParamSubType subType)
{
    using namespace FXOverdriveWords;
    // Checked first, because the sub-type is used both for reading and as a table index.
    if (!IsPosition(subType))
        return;
    const UWORD frequency = GetFamilyParameter(IFX_OVERDRIVE_EQ_FREQ_PARAM, subType);
    const UWORD gain = GetFamilyParameter(IFX_OVERDRIVE_EQ_GAIN_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_EQ_FREQ_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_EQ_GAIN_PARAM, subType);
    SLONG words[5];
    // The gain word is offset by 0x8000 in 1/256 dB: 0x8600 gives 1536 / 256 = 6 dB.
    GetOverdriveBellWords((int(gain) - 0x8000) / 256.0, UWORDToFreq(frequency), words);
    WriteOverdriveBell(cFilterBiquad[subType - cFirstPosition], words);
}

// Sets a bell of gain g at one place and of -g at another, both at the same frequency, so that a
// boost before the drive is matched by an equal cut.
void cFXManagerDriver::OverdriveEmphasisChange(eIFXDSPParamSubType subType)
{
    using namespace FXOverdriveWords;
    // The pre-drive band of the return EQ, and where the opposite bell goes:
    // a second band of the return EQ or an emphasis biquad of the program.
    struct sEmphasis
    {
        eIFXDSPParamSubType mSubType;
        UBYTE mBand;
        // Decides which target is used; mBiquad is read only when this is negative.
        int mOppositeBand; // -1: the biquad
        ULONG mBiquad;
    };
    static constexpr sEmphasis cEmphasis[4] = {{IFX_OVERDRIVE_LEFT_1_SPARAM, 0, 7, 0},
                                               {IFX_OVERDRIVE_LEFT_2_SPARAM, 1, -1, 16},
                                               {IFX_OVERDRIVE_RIGHT_1_SPARAM, 2, 5, 0},
                                               {IFX_OVERDRIVE_RIGHT_2_SPARAM, 3, -1, 21}};
    // The third positions have no emphasis and return without a trace, a read or a clear. What
    // passes this test must have an entry in cEmphasis, since the pointer found below is used
    // without a check.
    if (subType == IFX_OVERDRIVE_LEFT_3_SPARAM || subType == IFX_OVERDRIVE_RIGHT_3_SPARAM || !IsPosition(subType))
        return;
    const sEmphasis* emphasis = nullptr;
    for (const sEmphasis& e : cEmphasis)
        if (e.mSubType == subType)
            emphasis = &e;
    const UWORD frequency = GetFamilyParameter(IFX_OVERDRIVE_FREQ_PARAM, subType);
    const UWORD gainWord = GetFamilyParameter(IFX_OVERDRIVE_GAIN_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_FREQ_PARAM, subType);
    ClearFamilyParameter(IFX_OVERDRIVE_GAIN_PARAM, subType);
    const double g = (int(gainWord) - 0x8000) / 256.0;
    // Covers the biquad as well: without a net object no word is written, though the changes have
    // been cleared.
    if (!mNetObject)
        return;
    mNetObject->SetPEQFreq(emphasis->mBand, frequency);
    mNetObject->SetPEQGain(emphasis->mBand, gainWord);
    if (emphasis->mOppositeBand >= 0)
    {
        const UBYTE band = UBYTE(emphasis->mOppositeBand);
        mNetObject->SetPEQFreq(band, frequency);
        // Negates the gain and restores the 0x8000 offset: for 0x8600, g is 6, the product -1536
        // and the result 0x7A00, which is -6 dB.
        mNetObject->SetPEQGain(band, UWORD(int(-256.0 * g) ^ 0x8000));
        return;
    }
    SLONG words[5];
    // A biquad in the program needs computed coefficients, so the frequency is converted to Hz
    // here, while the return EQ takes the raw word.
    GetOverdriveBellWords(-g, UWORDToFreq(frequency), words);
    WriteOverdriveBell(emphasis->mBiquad, words);
}

void cFXManagerDriver::OverdriveConstIni()
{
    // The first two addresses are where the emphasis biquads (16 and 21) and the filter biquads
    // (32 to 57) begin. No Y words are set here; they come from the change methods.
    WriteDelayXParameters({mRampBlock + 16, mRampBlock + 32, 0, mMemArea4, mMemArea5});
}
