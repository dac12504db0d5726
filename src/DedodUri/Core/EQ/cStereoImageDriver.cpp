#include "DedodUri/Core/EQ/cStereoImageDriver.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/EQ/StereoImageTables.h"
#include "DedodUri/Core/EQ/cStereoImage.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

// The mode table: what each of a side's two words is made from.
namespace StereoImageModes
{
enum eGain : UBYTE
{
    D,     // direct gain D(width)
    X,     // cross gain X(width)
    S,     // side gain S(width)
    Unity, // 0 dB
    Off,   // word 0
    Half,  // -6.02 dB, the mono sum
};
struct sTerm
{
    eGain mGain;
    bool mNegated;
};
constexpr sTerm P(eGain gain)
{
    return {gain, false};
}
// The word negated: the signal's polarity flipped.
constexpr sTerm N(eGain gain)
{
    return {gain, true};
}
constexpr SWORD cHalfGain = -1541;

// By mode: left input, left contribution, right input, right contribution.
// clang-format off
constexpr sTerm cTerms[cNumberOfStereoImageModes][4] = {
    {P(D),     P(X),     P(D),     P(X)},     // L / R
    {P(X),     P(D),     P(X),     P(D)},     // R / L
    {N(D),     P(X),     P(D),     N(X)},     // L -Pol / R
    {P(X),     N(D),     N(X),     P(D)},     // R -Pol / L
    {P(Half),  P(Half),  P(Half),  P(Half)},  // Mono
    {P(Unity), P(Off),   P(Off),   P(Unity)}, // L / L
    {P(Off),   P(Unity), P(Unity), P(Off)},   // R / R
    {P(Unity), P(S),     N(S),     P(Unity)}, // M / S
};
// clang-format on

ULONG Word(const sTerm& term, UWORD width)
{
    SWORD gain = 0;
    switch (term.mGain)
    {
    case D:
        gain = StereoImageTables::cDirectGain[width];
        break;
    case X:
        gain = StereoImageTables::cCrossGain[width];
        break;
    case S:
        gain = StereoImageTables::cSideGain[width];
        break;
    case Unity:
        gain = 0;
        break;
    case Off:
        gain = GAIN_OFF;
        break;
    case Half:
        gain = cHalfGain;
        break;
    }
    return static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(gain, term.mNegated ? 1 : 0, 0));
}
}

cStereoImageDriver::cStereoImageDriver(const char* name, UBYTE input, bool left, cNonVolatileStorageManager& storage,
                                       cFPGAAudioProc* processor, UWORD inputAddress, UWORD contributionAddress,
                                       const iMixerConfigurationSource* configuration)
    : mLeft(left)
    , mProcessor(processor)
    , mInputAddress(inputAddress)
    , mContributionAddress(contributionAddress)
{
    // The object writes through this driver while it is built.
    mStereoImage = new cStereoImage(name, input, this, storage, configuration);
    SetAudioObject(mStereoImage);
}

cStereoImageDriver::~cStereoImageDriver()
{
    mStereoImage = nullptr;
    DestroyAudioObject();
}

void cStereoImageDriver::Reset()
{
    mStereoImage->Reset();
}

void cStereoImageDriver::SetRecallFilter(bool safe)
{
    mStereoImage->SetRecallFilter(safe);
}

void cStereoImageDriver::NewInputStereoConfiguration()
{
    mStereoImage->NewInputStereoConfiguration();
}

void cStereoImageDriver::Words(bool left, UWORD width, UBYTE mode, ULONG& inputWord, ULONG& contributionWord)
{
    const StereoImageModes::sTerm* terms = StereoImageModes::cTerms[mode] + (left ? 0 : 2);
    inputWord = StereoImageModes::Word(terms[0], width);
    contributionWord = StereoImageModes::Word(terms[1], width);
}

void cStereoImageDriver::SetStereoImage(UWORD width, UBYTE mode)
{
    if (width > cMaximumWidth)
    {
        KV_ERR("Width is %d, max allowed is %d", width, cMaximumWidth);
        width = cMaximumWidth;
    }
    ULONG inputWord = 0;
    ULONG contributionWord = 0;
    if (mode < cNumberOfStereoImageModes)
        Words(mLeft, width, mode, inputWord, contributionWord);
    else
        KV_ERR("Invalid stereo image mode %d", mode);
    if (!mProcessor)
        return;
    mProcessor->WriteCoefficientMemory(mInputAddress, inputWord);
    mProcessor->WriteCoefficientMemory(mContributionAddress, contributionWord);
}
