// The 12 return-EQ bands of an FX unit: filters inside the effect (input
// filters, damping, crossovers, colour) whose coefficients the engine computes
// and hands to the unit's program through the core's staging block.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <algorithm>
#include <cmath>

namespace FXReturnEQTables
{
// Gain word for 0 dB. Band() uses it as its default, so a preset entry that names no gain starts
// out without boost or cut.
constexpr UWORD cFlatGain = 0x8000;
constexpr UWORD cFlatFrequency = 0x8F63;
// Q words count in 1/256, because RefreshFXPEQBand divides them by 256.0. 0x100 is therefore Q 1,
// 0x0B5 is 181/256 or about 0.707, and 0x080 is 0.5.
constexpr UWORD cFlatQ = 0x100;
// A preset band that is not listed: 0 dB at 1 kHz, Q 1, bell.
constexpr sPEQValues cFlat = {cFlatGain, cFlatFrequency, cFlatQ, eFXBiquadBell};

// The argument order differs from the member order of sPEQValues, where gain comes first. Gain is
// last here so that it can default to flat. Frequency and Q are both UWORD, so swapping them would
// compile without a message.
constexpr sPEQValues Band(UWORD frequency, UWORD q, eFXBiquadType type, UWORD gain = cFlatGain)
{
    return {gain, frequency, q, type};
}

// Frequency words used by the presets.
constexpr UWORD c20Hz = 0x29CB;
// Together with c20Hz this marks the outer corners of the presets whose high-pass and low-pass
// pair leaves the audible range nearly untouched.
constexpr UWORD c22kHz = 0xDFA7;
constexpr UWORD c12kHz = 0xCFEA;
constexpr UWORD c5kHz = 0xB92E;
constexpr UWORD c8kHz = 0xC562;

// Bands 0 and 1 hold only starting gains: cFXManagerDriver::Decay later sets band 0 from the LF
// decay parameter and band 1 from the colour parameter, so these two positions must keep their
// roles. The cFlat entries at the end have to be written out, since elements left out of the
// braces would be zero, and a zero gain word computes at -15 dB with a Q of 0.
constexpr sPEQValues cReverb[8] = {Band(0x8F63, 0x100, eFXBiquadLFShelf),
                                   Band(0x8F63, 0x200, eFXBiquadBell),
                                   Band(0x8F63, 0x100, eFXBiquadHFShelf),
                                   Band(0x8F63, 0x100, eFXBiquadLPRC),
                                   Band(0x8F63, 0x100, eFXBiquadButterworthHPF),
                                   cFlat,
                                   cFlat,
                                   cFlat};
constexpr sPEQValues cTwoTapDelay[8] = {Band(c22kHz, 0x100, eFXBiquadButterworthLPF),
                                        Band(c20Hz, 0x100, eFXBiquadButterworthHPF),
                                        Band(c22kHz, 0x100, eFXBiquadButterworthLPF),
                                        Band(c12kHz, 0x100, eFXBiquadHFShelf),
                                        cFlat,
                                        cFlat,
                                        cFlat,
                                        cFlat};
// An explicit flat preset is not the same as no preset. Configuration 4 uses this table to reset
// bands 0 to 7, whereas a configuration missing from cPresets leaves the former filters in place.
constexpr sPEQValues cAllFlat[8] = {cFlat, cFlat, cFlat, cFlat, cFlat, cFlat, cFlat, cFlat};
// The two eFXBiquadLPF bands use their Q word, 0x0D4 or about 0.83. The Butterworth bands beside
// them carry 0x100, but CalculateFXPEQCoeffs replaces it with 0.7071, so editing that word changes
// nothing.
constexpr sPEQValues cSubRateDelay[8] = {Band(c20Hz, 0x100, eFXBiquadButterworthHPF),
                                         Band(c22kHz, 0x100, eFXBiquadButterworthLPF),
                                         Band(0xCDA7, 0x0D4, eFXBiquadLPF),
                                         Band(c12kHz, 0x100, eFXBiquadHFShelf),
                                         Band(0xD1FE, 0x0D4, eFXBiquadLPF),
                                         cFlat,
                                         cFlat,
                                         cFlat};
constexpr sPEQValues cSubHarmonicSynth[8] = {
    Band(0x4DCB, 0x300, eFXBiquadBell, 0x8300),   Band(0x3D10, 0x100, eFXBiquadButterworthHPF),
    Band(0x5853, 0x100, eFXBiquadButterworthLPF), Band(c20Hz, 0x100, eFXBiquadButterworthHPF),
    Band(0x3BCB, 0x100, eFXBiquadButterworthLPF), Band(0x3A76, 0x100, eFXBiquadButterworthHPF),
    Band(0x4797, 0x100, eFXBiquadButterworthLPF), cFlat};
// The Headroom2 types take Q from the table, so 0x0B5 has to be given here to get the 0.707 that
// the Butterworth types supply by themselves.
constexpr sPEQValues cPhaser[8] = {Band(c8kHz, 0x0B5, eFXBiquadLPFHeadroom2),
                                   Band(c20Hz, 0x0B5, eFXBiquadHPFHeadroom2),
                                   Band(0xA162, 0x080, eFXBiquadLPFHeadroom2),
                                   cFlat,
                                   cFlat,
                                   cFlat,
                                   cFlat,
                                   cFlat};
// Four equal low-pass bands, shared by configurations 12 and 13. An edit here changes both.
constexpr sPEQValues cPitchShift[8] = {Band(0x821E, 0x0B5, eFXBiquadLPFHeadroom2),
                                       Band(0x821E, 0x0B5, eFXBiquadLPFHeadroom2),
                                       Band(0x821E, 0x0B5, eFXBiquadLPFHeadroom2),
                                       Band(0x821E, 0x0B5, eFXBiquadLPFHeadroom2),
                                       cFlat,
                                       cFlat,
                                       cFlat,
                                       cFlat};
constexpr sPEQValues cStereoDelay[8] = {Band(c20Hz, 0x100, eFXBiquadButterworthHPF),
                                        Band(c22kHz, 0x100, eFXBiquadButterworthLPF),
                                        Band(c12kHz, 0x100, eFXBiquadHFShelf),
                                        cFlat,
                                        cFlat,
                                        cFlat,
                                        cFlat,
                                        cFlat};
constexpr sPEQValues cDeesser[8] = {Band(0x8F63, 0x0B5, eFXBiquadLPFHeadroom2),
                                    Band(c12kHz, 0x0B5, eFXBiquadLPFHeadroom2),
                                    Band(0x8F63, 0x0B5, eFXBiquadLPFHeadroom2),
                                    Band(c12kHz, 0x0B5, eFXBiquadLPFHeadroom2),
                                    cFlat,
                                    cFlat,
                                    cFlat,
                                    cFlat};
// The one preset that fills all eight bands. It also mixes types computed with 8.0 and with 2.0 as
// the headroom argument, so a band's type can't be swapped for its namesake without changing the
// coefficient words sent.
constexpr sPEQValues cRotarySpeaker[8] = {
    Band(c5kHz, 0x100, eFXBiquadHFShelf, 0x7100), Band(c5kHz, 0x154, eFXBiquadBell, 0x8300),
    Band(c8kHz, 0x154, eFXBiquadBell, 0x8600),    Band(0xC1EB, 0x919, eFXBiquadBell, 0x7100),
    Band(0x5853, 0x919, eFXBiquadBell, 0x8600),   Band(c5kHz, 0x100, eFXBiquadLPFHeadroom2),
    Band(0x8997, 0x080, eFXBiquadHPFHeadroom2),   Band(0x8997, 0x080, eFXBiquadLPFHeadroom2)};
constexpr sPEQValues cTapeDelay[8] = {Band(c20Hz, 0x100, eFXBiquadButterworthHPF),
                                      Band(c22kHz, 0x100, eFXBiquadButterworthLPF),
                                      Band(c12kHz, 0x100, eFXBiquadHFShelf),
                                      Band(c20Hz, 0x100, eFXBiquadLFShelf),
                                      cFlat,
                                      cFlat,
                                      cFlat,
                                      cFlat};
// Band 3 asks for a 20 Hz LPRC, but that type takes the raised corner, so it is computed at 40 Hz.
constexpr sPEQValues cEcho[8] = {Band(c5kHz, 0x100, eFXBiquadHFShelf),       Band(0x7D62, 0x100, eFXBiquadLFShelf),
                                 Band(0x701E, 0x100, eFXBiquadHPRC),         Band(c20Hz, 0x100, eFXBiquadLPRC),
                                 Band(0x4DCB, 0x061, eFXBiquadBell, 0x8400), Band(0xA162, 0x100, eFXBiquadBell, 0x7D00),
                                 Band(0x6597, 0x028, eFXBiquadBell, 0x8400), cFlat};
// Bands 0/1, 2/3 and 4/5 are equal pairs. Editing one band of a pair makes the two differ.
constexpr sPEQValues cDimensionChorus[8] = {Band(0x5396, 0x0C0, eFXBiquadBell),
                                            Band(0x5396, 0x0C0, eFXBiquadBell),
                                            Band(0x4A54, 0x100, eFXBiquadButterworthHPF),
                                            Band(0x4A54, 0x100, eFXBiquadButterworthHPF),
                                            Band(0xD3EB, 0x100, eFXBiquadButterworthLPF),
                                            Band(0xD3EB, 0x100, eFXBiquadButterworthLPF),
                                            cFlat,
                                            cFlat};

// The gated reverb and resonator set bands 0 and 1 themselves.
constexpr sPEQValues cGated[2] = {Band(c20Hz, 0x100, eFXBiquadButterworthHPF),
                                  Band(c22kHz, 0x100, eFXBiquadButterworthLPF)};
constexpr UBYTE cGatedVerbConfiguration = 8;
// Configurations 8 and 9 are caught before the preset search and have no row in cPresets. A row
// added for them there would not be reached from ConfigurePEQsForDSPConfig.
constexpr UBYTE cGatedResonatorConfiguration = 9;

// Ties a configuration number to its band table. The pointer carries no length, and
// ConfigureEightPEQs reads entries 0 to 7 through it, so a table listed here needs at least eight.
struct sPreset
{
    UBYTE mConfiguration;
    const sPEQValues* mBands;
};
// Searched from the front, so the first row with a matching number wins. The numbers have gaps,
// and a few tables serve two configurations: cPitchShift 12 and 13, cStereoDelay 18 and 30,
// cTapeDelay 28 and 29.
constexpr sPreset cPresets[] = {
    {2, cReverb},           {3, cTwoTapDelay},  {4, cAllFlat},        {5, cSubRateDelay},
    {7, cSubHarmonicSynth}, {10, cPhaser},      {12, cPitchShift},    {13, cPitchShift},
    {18, cStereoDelay},     {19, cDeesser},     {20, cRotarySpeaker}, {28, cTapeDelay},
    {29, cTapeDelay},       {30, cStereoDelay}, {31, cEcho},          {32, cDimensionChorus},
};

// 1/sqrt(2). The two Butterworth types use it in place of the band's own Q.
constexpr double cButterworthQ = 0.707106781187;
// Corner below which the raised low-pass types are computed.
constexpr double cLowestRaisedFrequency = 40.0;
constexpr double cWordScale = 8388608.0; // 2^23
// The positive end is one step short of 2^23, so the range is not symmetrical: -1.0 fits exactly
// as 0x800000, while +1.0 is out of range and becomes 0x7FFFFF with a trace.
constexpr double cLargestWord = 8388607.0;
constexpr double cSmallestWord = -8388608.0;
constexpr ULONG cWordMask = 0xFFFFFF;

// c x 2^23 truncated toward zero, as a 24-bit two's-complement word. A value
// outside the fraction range saturates (a Q word of 0 gives no number at all)
// rather than wrapping into a word of the opposite sign.
ULONG CoefficientWord(double c)
{
    // Truncation moves both signs toward zero: 0.5 becomes 4194304 or 0x400000, and -0.5 becomes
    // -4194304.
    double scaled = std::trunc(c * cWordScale);
    // The finiteness test is needed for NaN, because both comparisons are false for it and it
    // would otherwise reach the integer conversion.
    if (!std::isfinite(scaled) || scaled > cLargestWord || scaled < cSmallestWord)
    {
        KV_ERR("Return EQ coefficient %g out of range", c);
        // NaN has no nearest limit, so it becomes 0. Infinities go through the clamp and end at
        // the limit of their sign.
        scaled = std::isnan(scaled) ? 0.0 : std::min(std::max(scaled, cSmallestWord), cLargestWord);
    }
    // The signed step comes first because converting a negative double directly to an unsigned
    // type is undefined. The mask then drops the sign extension, so -4194304 leaves as 0xC00000.
    return ULONG(SLONG(scaled)) & cWordMask;
}
}

// Takes the DSP pointer and the ramp block address as the driver holds them now, so the driver
// needs both before it creates this object. A null DSP is allowed: the bands are then stored and
// computed but not sent.
cFXManagerNetObjectBase::cFXManagerNetObjectBase(const char* name, UWORD numberOfParameters, cFXManagerDriver& driver)
    : cNetObject(name, numberOfParameters, true, false)
    , mPEQDSP(driver.GetDSP())
{
    for (int n = 0; n < cNumberOfPEQBands; ++n)
    {
        // Each band owns five consecutive words of ramp block 2, one per coefficient: band 0
        // starts at offset 0, band 1 at 5 and band 11 at 55. The setters leave this target address
        // alone.
        mPEQBands[n] = {cPEQStartGain, cPEQStartFrequency, cPEQStartQ, eFXBiquadBell,
                        driver.GetRampBlock2() + 5 * ULONG(n)};
        // Sent at once, so that the unit starts with coefficients matching the stored values. The
        // whole band must be filled first, because the refresh reads every field.
        RefreshFXPEQBand(UBYTE(n));
    }
}

// Common path of the four setters. The member pointer selects the field, which gives one range
// check and one refresh for all of them. Setting a value the band already has still recomputes and
// sends it.
template<typename tField>
void cFXManagerNetObjectBase::SetPEQField(UBYTE band, const char* field, tField sFXPEQBand::*member, tField value)
{
    // Checked before the array is touched, so a bad index changes no band.
    if (band >= cNumberOfPEQBands)
    {
        KV_ERR("PEQ (%s) Band %d out of range", field, band);
        return;
    }
    // Stored before the refresh, which reads the band and takes no value of its own. The value
    // stays stored even if the refresh sends nothing.
    mPEQBands[band].*member = value;
    RefreshFXPEQBand(band);
}

void cFXManagerNetObjectBase::SetPEQGain(UBYTE band, UWORD word)
{
    SetPEQField(band, "Gain", &sFXPEQBand::mGain, word);
}

void cFXManagerNetObjectBase::SetPEQFreq(UBYTE band, UWORD word)
{
    SetPEQField(band, "Freq", &sFXPEQBand::mFrequency, word);
}

void cFXManagerNetObjectBase::SetPEQQ(UBYTE band, UWORD word)
{
    SetPEQField(band, "Q", &sFXPEQBand::mQ, word);
}

void cFXManagerNetObjectBase::SetPEQType(UBYTE band, eFXBiquadType type)
{
    SetPEQField(band, "Type", &sFXPEQBand::mType, type);
}

// Copies one table entry into the band of the same number. The table must reach that index: cGated
// has two entries and may be used for bands 0 and 1 only. A null table leaves the band alone.
void cFXManagerNetObjectBase::ConfigureOnePEQ(const sPEQValues* table, UBYTE band)
{
    if (!table)
        return;
    // Must come before the table is indexed, as the entry would lie outside it. The zeros passed
    // below are not stored, since the setters reject the band.
    if (band >= cNumberOfPEQBands)
    {
        // Each setter traces its own message.
        SetPEQGain(band, 0);
        SetPEQFreq(band, 0);
        SetPEQQ(band, 0);
        SetPEQType(band, eFXBiquadBell);
        return;
    }
    // Each setter recomputes and sends the band, so it passes through three mixed states before
    // the last call settles it. A bell turning into a low-pass, for example, is first computed as
    // a bell at the new frequency.
    SetPEQGain(band, table[band].mGain);
    SetPEQFreq(band, table[band].mFrequency);
    SetPEQQ(band, table[band].mQ);
    SetPEQType(band, table[band].mType);
}

// Bands 8 to 11 are not touched and keep whatever was set before.
void cFXManagerNetObjectBase::ConfigureEightPEQs(const sPEQValues* table)
{
    for (UBYTE band = 0; band < 8; ++band)
        ConfigureOnePEQ(table, band);
}

// Reads one entry for every band, so the eight-entry presets are too short for this method.
void cFXManagerNetObjectBase::ConfigurePEQs(const sPEQValues* table)
{
    for (UBYTE band = 0; band < cNumberOfPEQBands; ++band)
        ConfigureOnePEQ(table, band);
}

void cFXManagerNetObjectBase::ConfigurePEQsForDSPConfig(UBYTE configuration)
{
    using namespace FXReturnEQTables;
    // The gated configurations change two bands and return. Bands 2 and up keep their earlier
    // settings.
    if (configuration == cGatedVerbConfiguration || configuration == cGatedResonatorConfiguration)
    {
        ConfigureOnePEQ(cGated, 0);
        ConfigureOnePEQ(cGated, 1);
        return;
    }
    // An unlisted configuration gives null, and then no band changes.
    if (const sPEQValues* preset = GetEightBandPreset(configuration))
        ConfigureEightPEQs(preset);
}

// The returned pointer refers to a constant table, so the caller neither frees it nor has to copy
// it.
const sPEQValues* cFXManagerNetObjectBase::GetEightBandPreset(UBYTE configuration)
{
    for (const FXReturnEQTables::sPreset& preset : FXReturnEQTables::cPresets)
        if (preset.mConfiguration == configuration)
            return preset.mBands;
    return nullptr;
}

// Turns band values in dB, Hz and Q into five coefficients through cBiquadFunctions. Which inputs
// count depends on the type: the shelves ignore Q, and the low-pass and high-pass types ignore
// gain. On false the five outputs are left unwritten.
bool cFXManagerNetObjectBase::CalculateFXPEQCoeffs(const eFXBiquadType& type, const double& gain,
                                                   const double& frequency, const double& q, double& c1, double& c2,
                                                   double& c3, double& c4, double& c5)
{
    using FXReturnEQTables::cButterworthQ;
    const double rate = cPEQSampleRate;
    const double period = 1.0 / cPEQSampleRate;
    // Used by the 8.0 low-pass types, by eFXBiquadLPFHeadroom2 and also by eFXBiquadHPRC. The
    // other types get the frequency as set, so a 20 Hz corner is computed at 40 Hz in one group
    // and at 20 Hz in the other.
    const double raised = std::max(frequency, FXReturnEQTables::cLowestRaisedFrequency);
    const double flat = 0.0;
    switch (type)
    {
    case eFXBiquadBell:
        cBiquadFunctions::Bell(gain, frequency, q, 8.0, period, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadLFShelf:
        cBiquadFunctions::LFShelf(gain, frequency, 8.0, period, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadHFShelf:
        cBiquadFunctions::HFShelf(gain, frequency, 8.0, period, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadButterworthLPF:
        cBiquadFunctions::LPF(cButterworthQ, raised, 8.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadButterworthHPF:
        cBiquadFunctions::HPF(cButterworthQ, frequency, 8.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadLPRC:
        cBiquadFunctions::LPRC(raised, 8.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadLPF:
        cBiquadFunctions::LPF(q, raised, 8.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadLPFHeadroom2:
        cBiquadFunctions::LPF(q, raised, 2.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadHPFHeadroom2:
        cBiquadFunctions::HPF(q, frequency, 2.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadFlatHeadroom2:
        // A bell with a fixed gain of 0 dB. The band's own gain is ignored here, while its
        // frequency and Q are still passed on.
        cBiquadFunctions::Bell(flat, frequency, q, 2.0, period, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadHPRCHeadroom2:
        cBiquadFunctions::HPRC(frequency, 2.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadLPRCHeadroom2:
        // Unlike eFXBiquadLPRC, this type takes the frequency without the 40 Hz floor.
        cBiquadFunctions::LPRC(frequency, 2.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadLPFUnraisedHeadroom2:
        cBiquadFunctions::LPF(q, frequency, 2.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadAllpassBPFHeadroom2:
        cBiquadFunctions::AllpassBPF(q, frequency, 2.0, period, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadAllpassLPFHeadroom2:
        cBiquadFunctions::AllpassLPF(frequency, 2.0, period, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadAllpassHPFHeadroom2:
        cBiquadFunctions::AllpassHPF(frequency, 2.0, period, c1, c2, c3, c4, c5);
        return true;
    case eFXBiquadHPRC:
        // The raised corner applies here although this is not a low-pass type. Its Headroom2 form
        // uses the plain frequency.
        cBiquadFunctions::HPRC(raised, 8.0, period, rate, c1, c2, c3, c4, c5);
        return true;
    default:
        KV_ERR("Unknown filter type!!");
        return false;
    }
}

// Computes one band from its stored words and hands it over through the staging block. That block
// is shared by all bands of the object, so the target address has to travel with the coefficients.
void cFXManagerNetObjectBase::RefreshFXPEQBand(UBYTE band)
{
    if (band >= cNumberOfPEQBands)
        return;
    const sFXPEQBand& b = mPEQBands[band];
    // Off (word 0) computes at the lowest gain, -15 dB.
    const GAIN limited = std::min<GAIN>(std::max<GAIN>(UWORDToGain(b.mGain), -cPEQGainLimit), cPEQGainLimit);
    // Gains count in 1/256 dB, so the lower limit of -3840 becomes -15.0.
    const double gain = limited / 256.0;
    const double q = b.mQ / 256.0;
    const double frequency = UWORDToFreq(b.mFrequency);
    // Comes back as b0, b1, b2, -a1, -a2 and is sent in reverse: c[4] goes to staging word 1 and
    // c[0] to word 5.
    double c[5];
    // The array holds nothing usable after a failure, so nothing is sent and the unit keeps the
    // band's former coefficients.
    if (!CalculateFXPEQCoeffs(b.mType, gain, frequency, q, c[0], c[1], c[2], c[3], c[4]))
        return;
    if (!mPEQDSP)
        return;
    // -a2, -a1, b2, b1, b0 to the staging words, then the band's address,
    // which the program takes as the signal to copy them.
    for (int i = 0; i < 5; ++i)
        mPEQDSP->WriteULONGXMem(mBiquadStagingAddress + 1 + ULONG(i), FXReturnEQTables::CoefficientWord(c[4 - i]));
    // Has to be the last write. Sent earlier, it would let the program copy a mixture of this
    // band's words and those of the band before.
    mPEQDSP->WriteULONGXMem(mBiquadStagingAddress, b.mTargetAddress);
}
