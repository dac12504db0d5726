/*
 * Holds the test signal's type, frequency, level and mute in battery-backed storage and turns them
 * into DSP words. Each Process method stores its value and then runs the matching On step, which
 * computes words from the stored settings and sends them through the driver. The steps depend on
 * each other: the type decides which level word is used and whether the frequency matters, and
 * mute holds back level writes. Messages carry the level as a gain word, while storage and the
 * status block hold the lowered internal level.
 */
#include "DedodUri/Core/Channels/cSignalGeneratorManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cSignalGeneratorDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <algorithm>
#include <cmath>

namespace SignalGeneratorWords
{
constexpr double cWordScale = 8388608.0; // 2^23
constexpr double cTwoPi = 6.283185308;
constexpr double cPi = 3.141592654;
// Bandwidth of the band-pass noise: 1/Q.
constexpr double cBandPassBandwidth = 0.22936;

// Both noise tables use the word order that BandPassWords fills, and they do not depend on the
// frequency.
const cSignalGeneratorManager::tFilterWords cWhiteNoise = {0, 0, 0, 0, 0x400000, 0, 0, 0, 0, 0x40000};
const cSignalGeneratorManager::tFilterWords cPinkNoise = {-32856,  22558,    751617,  3436312, 55419,
                                                          2445537, -5013141, -225231, 486856,  2568122};

// Scales a fraction to a signed word and cuts toward zero: 0.5 becomes 4194304 and -0.5 becomes
// -4194304.
SLONG Word(double value)
{
    return static_cast<SLONG>(std::trunc(value * cWordScale));
}
}

cSignalGeneratorManager::cSignalGeneratorManager(cSignalGeneratorDriver* driver, cNonVolatileStorageManager& storage)
    : cPlainBlockObject(SignalGeneratorProtocol::cName, cNumberOfParameters, false, eSetAndGetOnly)
    , mDriver(driver)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSignalType = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mFrequency = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLevel = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mMute = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        // Only fills storage; the steps below send the values on. The markers follow the values,
        // so an interrupted first start is recognised as invalid next time.
        LoadDefaults();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    // The DSP words are rebuilt from storage at each start. OnMute is needed as well, because with
    // a stored mute OnGainChange returns without writing and only OnMute sends the zero levels.
    OnSignalTypeChange();
    OnFrequencyChange();
    OnGainChange();
    OnMute();
}

cSignalGeneratorManager::~cSignalGeneratorManager()
{
    Unregister();
}

// The level is already in internal form: -7680 is -30 dB, which ReportedLevel turns into 10, or
// about 0.04 dB.
void cSignalGeneratorManager::LoadDefaults()
{
    *mSignalType = eSine;
    *mFrequency = cDefaultFrequency;
    *mLevel = cDefaultLevel;
    *mMute = 0;
}

// ---------------------------------------------------------------------------
// Words

SWORD cSignalGeneratorManager::InternalLevel(SWORD gain)
{
    // Off is kept apart from the arithmetic. Otherwise a gain of 0 dB becomes -7690, and a gain
    // less than 7690 above GAIN_OFF is held at GAIN_OFF.
    if (gain == GAIN_OFF)
        return GAIN_OFF;
    // Formed wider: in 16 bits the lowest gains would wrap round to a full-scale tone.
    return static_cast<SWORD>(std::max<SLONG>(SLONG(gain) - cLevelOffset, GAIN_OFF));
}

// Adds the offset back and caps the sum at the 16-bit maximum: -7690 gives 0, while 30000 would
// give 37690 and is held at 32767.
UWORD cSignalGeneratorManager::ReportedLevel(SWORD internal)
{
    return GainToUWORD(static_cast<GAIN>(std::min<SLONG>(SLONG(internal) + cLevelOffset, 0x7FFF)));
}

void cSignalGeneratorManager::OscillatorWords(UWORD frequency, SLONG& cosWord, SLONG& sinWord)
{
    // The phase is the angle the oscillator turns per sample: 12000 Hz at 96000 Hz is an eighth of
    // a turn, so both words are 0.7071 of full scale, 5931641.
    const double phase = UWORDToFreq(frequency) / cSampleRate * SignalGeneratorWords::cTwoPi;
    cosWord = SignalGeneratorWords::Word(std::cos(phase));
    sinWord = SignalGeneratorWords::Word(std::sin(phase));
}

void cSignalGeneratorManager::BandPassWords(UWORD frequency, tFilterWords& words)
{
    using namespace SignalGeneratorWords;
    // Above half the sample rate the bilinear transform gives an unstable filter.
    const float f = static_cast<float>(std::min(UWORDToFreq(frequency), cHighestBandPassFrequency));
    // The filter's bandwidth grows with its frequency and would let more noise through, so this
    // output gain falls with the square root of f: about 0.088 at 1000 Hz and half that at 4000
    // Hz.
    const float k = static_cast<float>(std::pow(10.0, 1.95 - 0.5 * std::log10(double(f))) * 0.03125);
    const float w = static_cast<float>(cTwoPi * f);
    // The bilinear transform's constant, prewarped so that the digital filter peaks exactly at f;
    // at low frequencies it is close to twice the sample rate, 192000.
    const float t = static_cast<float>(w / std::tan(f * cPi / cSampleRate));
    const float g = static_cast<float>(cBandPassBandwidth * w * t);
    // Normalises by the leading denominator term and halves the result. The feedback term in
    // words[3] can approach 2 before halving, which a signed 2^23 word could not hold.
    const float h = static_cast<float>(1.0 / (2.0 * (double(w) * w + double(t) * t + g)));
    const double twoW2 = 2.0 * double(w) * double(w);
    const double twoT2 = 2.0 * double(t) * double(t);
    // Only five of the ten words are set below; the others have to be zero.
    std::fill(std::begin(words), std::end(words), 0);
    // words[4] and words[0] are the input terms for the current sample and the one two back, equal
    // and opposite in a band-pass. words[2] and words[3] are the feedback terms with their sign
    // already turned.
    words[0] = Word(-double(g) * h);
    words[2] = Word(-(double(t) * t - g + double(w) * w) * h);
    words[3] = Word(-double(static_cast<float>(h * (twoW2 - twoT2))));
    words[4] = Word(double(g) * h);
    words[9] = Word(k);
}

const cSignalGeneratorManager::tFilterWords& cSignalGeneratorManager::WhiteNoiseWords()
{
    return SignalGeneratorWords::cWhiteNoise;
}

const cSignalGeneratorManager::tFilterWords& cSignalGeneratorManager::PinkNoiseWords()
{
    return SignalGeneratorWords::cPinkNoise;
}

// ---------------------------------------------------------------------------
// Processor steps

void cSignalGeneratorManager::TraceUnknownType() const
{
    KV_ERR("Unknown SignalType = %d", static_cast<int>(*mSignalType));
}

void cSignalGeneratorManager::OnGainChange()
{
    // A level set while muted stays in storage and is sent when OnMute runs at unmute.
    if (GetMute())
        return;
    const SLONG word = COEFF_LOOKUP.GetCoeffSd23(*mLevel, 0, 0);
    // Both level words are written each time, so a change between sine and noise also silences the
    // source that was in use.
    if (*mSignalType == eSine)
        mDriver->NewGainCoeffs(word, 0);
    else
        mDriver->NewGainCoeffs(0, word);
}

// The gain step is part of a type change because the type selects the level word that carries the
// gain.
void cSignalGeneratorManager::OnSignalTypeChange()
{
    OnGainChange();
    switch (*mSignalType)
    {
    case eWhiteNoise:
        mDriver->NewFilterCoeffs(SignalGeneratorWords::cWhiteNoise);
        break;
    case ePinkNoise:
        mDriver->NewFilterCoeffs(SignalGeneratorWords::cPinkNoise);
        break;
    default:
        // The sine's oscillator and the band-pass filter follow the frequency.
        OnFrequencyChange();
        break;
    }
}

void cSignalGeneratorManager::OnFrequencyChange()
{
    switch (*mSignalType)
    {
    case eSine:
    {
        SLONG cosWord = 0;
        SLONG sinWord = 0;
        OscillatorWords(*mFrequency, cosWord, sinWord);
        mDriver->NewOscCoeffs(cosWord, sinWord);
        break;
    }
    // These use fixed filter words, so a new frequency is only stored for a later change to sine
    // or band-pass.
    case eWhiteNoise:
    case ePinkNoise:
        break;
    case eBandPassNoise:
    {
        tFilterWords words;
        BandPassWords(*mFrequency, words);
        mDriver->NewFilterCoeffs(words);
        break;
    }
    // Unknown types also arrive here from OnSignalTypeChange, whose default case calls this
    // method.
    default:
        TraceUnknownType();
        break;
    }
}

// Mute zeroes both level words and leaves the stored level alone, so unmuting can compute the word
// again.
void cSignalGeneratorManager::OnMute()
{
    if (GetMute())
        mDriver->NewGainCoeffs(0, 0);
    else
        OnGainChange();
}

// ---------------------------------------------------------------------------
// Messages

void cSignalGeneratorManager::ProcessSignalType(SLONG type)
{
    *mSignalType = type;
    OnSignalTypeChange();
}

void cSignalGeneratorManager::ProcessFrequencyControl(UWORD frequency)
{
    *mFrequency = frequency;
    OnFrequencyChange();
}

void cSignalGeneratorManager::ProcessGainControl(UWORD gainWord)
{
    *mLevel = InternalLevel(UWORDToGain(gainWord));
    OnGainChange();
}

void cSignalGeneratorManager::ProcessMuteControl(bool mute)
{
    *mMute = BoolToUBYTE(mute);
    OnMute();
}

// A value is processed only after its read has succeeded. A known method returns true even when
// its payload was bad.
bool cSignalGeneratorManager::HandleParameter(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    switch (message.mMethod)
    {
    case P_SIGNAL_TYPE:
    {
        const UBYTE type = reader.Byte();
        if (reader.Complete(GetName()))
            ProcessSignalType(type);
        break;
    }
    case P_FREQUENCY:
    {
        const UWORD frequency = reader.Word();
        if (reader.Complete(GetName()))
            ProcessFrequencyControl(frequency);
        break;
    }
    case P_LEVEL:
    {
        const UWORD gainWord = reader.Word();
        if (reader.Complete(GetName()))
            ProcessGainControl(gainWord);
        break;
    }
    case P_MUTE:
    {
        const UBYTE mute = reader.Byte();
        if (reader.Complete(GetName()))
            ProcessMuteControl(UBYTEToBool(mute));
        break;
    }
    default:
        return false;
    }
    // Relayed after processing, and only if the payload could be read.
    if (!reader.Failed())
        InformOtherObjects(message);
    return true;
}

void cSignalGeneratorManager::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    const UBYTE type = reader.Byte();
    const UWORD frequency = reader.Word();
    const SWORD level = reader.SignedWord();
    const bool mute = UBYTEToBool(reader.Byte());
    // All fields are read into locals first, so a truncated status leaves the stored settings
    // untouched.
    if (!reader.Complete(GetName()))
        return;
    *mSignalType = type;
    *mFrequency = frequency;
    *mLevel = level;
    *mMute = BoolToUBYTE(mute);
    OnSignalTypeChange();
    // Needed when the status turns mute on: the gain step inside OnSignalTypeChange then writes
    // nothing, and the old level would keep sounding.
    OnMute();
    OnFrequencyChange();
    InformByte(P_SIGNAL_TYPE, type);
    InformWord(P_FREQUENCY, frequency);
    // The status carries the internal level, but clients expect the gain word, so it is converted
    // here and not on arrival.
    InformWord(P_LEVEL, ReportedLevel(level));
    InformByte(P_MUTE, *mMute);
}

void cSignalGeneratorManager::SetStatusIfNotSafed(const cKVNetMessage& message)
{
    // Traces the call but still applies the status, whatever the safe state.
    KV_ERR("Signal Generator should not be store in a patch (because it's not mix config aware)");
    SetStatus(message);
}

// The order and sizes must match SetStatus and cStatusLength: 1 + 1 + 2 + 2 + 1 = 7 bytes.
void cSignalGeneratorManager::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    writer.Byte(UBYTE(*mSignalType));
    writer.Word(*mFrequency);
    writer.SignedWord(*mLevel);
    writer.Byte(*mMute);
}

void cSignalGeneratorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_SIGNAL_TYPE:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(*mSignalType));
        break;
    case P_FREQUENCY:
        SendUWORD(connectionId, handle, destinationMethod, *mFrequency);
        break;
    case P_LEVEL:
        SendUWORD(connectionId, handle, destinationMethod, ReportedLevel(*mLevel));
        break;
    case P_MUTE:
        SendUBYTE(connectionId, handle, destinationMethod, *mMute);
        break;
    default:
        cPlainBlockObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
