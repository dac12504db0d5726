/*
 * Stands between the controls and one or two compressors, keeping a copy of what passes so that it
 * can answer questions itself. Messages enter through EntrypointMessage: plain parameters are
 * cached and passed on unchanged, while side-chain messages are translated between the
 * compressor's numbers and the controls' numbers. A side-chain change from a control updates a
 * band, recomputes its biquad and goes out as a band record; one from the compressor is unpacked
 * and reported field by field. New subscribers are served by UpdateNewObject from the same cached
 * state.
 */
#include "DedodUri/Core/Dynamics/cCompressorIntermediate.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Channels/cBlockParameterTable.h"
#include "DedodUri/Core/EQ/BlockMessages.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <algorithm>
#include <cstring>

namespace
{
// How each relayed compressor parameter 4096..4119 travels; the gain range
// (None) is only informed on.
constexpr eBlockWire cCompressorFrontEndWires[cCompressorIntermediate::cNumberOfRelayed] = {
    eBlockWire::Word, eBlockWire::Bool, eBlockWire::Word, eBlockWire::Word, // threshold, knee, ratio, attack
    eBlockWire::Word, eBlockWire::None, eBlockWire::Word, eBlockWire::Bool, // release, gain range, makeup, enable
    eBlockWire::Byte, eBlockWire::Byte, eBlockWire::Byte, eBlockWire::Byte, // type, attack, recovery, burn states
    eBlockWire::Byte, eBlockWire::Word, eBlockWire::Word, eBlockWire::Byte, // transient, depth, hold, 76 ratio
    eBlockWire::Word, eBlockWire::Word, eBlockWire::Byte, eBlockWire::Word, // 76 attack, release, A/B, in gain
    eBlockWire::Word, eBlockWire::Word, eBlockWire::Word, eBlockWire::Bool, // out, wet, dry gain, parallel
};

// One link, with the same method number at both ends. mSync becomes the last argument of
// CreateAssignmentsUtility, and mBidirectional says whether changes also travel back to the
// compressor.
struct sCompressorFrontEndLink
{
    UWORD mMethod;
    bool mSync;
    bool mBidirectional;
};
// Links from the compressor, in order: the type first, so that the values
// after it are read under the right model; the side-chain bypass last, which
// makes the front end synchronised.
constexpr sCompressorFrontEndLink cCompressorFrontEndLinks[] = {
    {PARAMETER_BASE + 8, true, true},   {PARAMETER_BASE + 0, true, true},   {PARAMETER_BASE + 1, true, true},
    {PARAMETER_BASE + 2, true, true},   {PARAMETER_BASE + 3, true, true},   {PARAMETER_BASE + 4, true, true},
    {PARAMETER_BASE + 5, true, false},  {PARAMETER_BASE + 6, true, true},   {PARAMETER_BASE + 7, true, true},
    {PARAMETER_BASE + 9, true, true},   {PARAMETER_BASE + 10, true, true},  {PARAMETER_BASE + 11, true, true},
    {PARAMETER_BASE + 12, true, true},  {PARAMETER_BASE + 13, true, true},  {PARAMETER_BASE + 14, true, true},
    {PARAMETER_BASE + 15, true, true},  {PARAMETER_BASE + 16, true, true},  {PARAMETER_BASE + 17, true, true},
    {PARAMETER_BASE + 18, true, true},  {PARAMETER_BASE + 19, true, true},  {PARAMETER_BASE + 20, true, true},
    {PARAMETER_BASE + 21, true, true},  {PARAMETER_BASE + 22, true, true},  {PARAMETER_BASE + 23, true, true},
    {PARAMETER_BASE + 26, false, true}, {PARAMETER_BASE + 25, true, false}, {PARAMETER_BASE + 24, true, true},
};

constexpr double cCompressorSideChainRate = 96000.0;
constexpr double cCompressorSideChainPeriod = 1.0 / cCompressorSideChainRate;
// 1/sqrt(2), the Q at which a second-order section has a Butterworth response.
constexpr double cCompressorSideChainButterworthQ = 0.707106781187;
constexpr double cCompressorSideChainFlatWidth = 0.7071;
constexpr ULONG cCompressorSideChainMultiplier = 0x10000000; // 2^28

// Range records of the band frequencies (20 Hz to 5 kHz, 120 Hz to 20 kHz) and Qs.
constexpr UWORD cCompressorBandFrequencyRanges[cCompressorIntermediate::cNumberOfBands][2] = {{10699, 47406},
                                                                                              {22611, 56622}};
constexpr UWORD cCompressorBandQRange[2] = {128, 1536};

// Two words and a zero byte make up the five bytes of cRangeRecordLength.
void WriteCompressorRange(cKVNetWriter& writer, UWORD minimum, UWORD maximum)
{
    writer.Word(minimum);
    writer.Word(maximum);
    writer.Byte(0);
}
}

cCompressorIntermediate::cCompressorIntermediate(const char* name, const char* compressor, const char* partner)
    : cNetObject(name, cNumberOfParameters, false, false)
{
    // Starting values that Report can hand out before the compressor has been heard. They are set
    // before the links are made, so a value arriving over a link is not overwritten by them. Band
    // 0 starts as a high-pass, and band 1 keeps type 0, a low-pass.
    mRelayed[P_RATIO - PARAMETER_BASE] = 256;
    mRelayed[P_TYPE - PARAMETER_BASE] = 1;
    mBands[0].mType = 1;
    if (compressor)
        for (const sCompressorFrontEndLink& link : cCompressorFrontEndLinks)
            CreateAssignmentsUtility(compressor, link.mMethod, name, link.mMethod, link.mBidirectional, 0,
                                     link.mSync ? 1 : 0);
    // These links run one way and without sync, so the partner follows this object but does not
    // feed its own values back through them. The gain range is left out because it is a question
    // to be answered, not a setting to copy.
    if (partner)
        for (const sCompressorFrontEndLink& link : cCompressorFrontEndLinks)
            if (link.mMethod != P_GAIN_RANGE)
                CreateAssignmentsUtility(name, link.mMethod, partner, link.mMethod, false, 0, 0);
}

cCompressorIntermediate::~cCompressorIntermediate()
{
    // Done while the caches still exist and virtual calls still reach this class, neither of which
    // holds once the base destructor runs.
    Unregister();
}

UWORD cCompressorIntermediate::GetCached(UWORD method) const
{
    // The unsigned cast lets one comparison reject both ends: 4095 gives -1, which turns into a
    // huge index, and 4120 gives 24. Both return 0, which can also be a genuine cached value.
    const unsigned index = static_cast<unsigned>(method - PARAMETER_BASE);
    return index < static_cast<unsigned>(cNumberOfRelayed) ? mRelayed[index] : 0;
}

// ---------------------------------------------------------------------------
// Messages

void cCompressorIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    // The tested ranges do not overlap. The range questions from P_BAND_FREQUENCY_RANGE upwards
    // cannot be set, so a message for one of them goes to the base class.
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + cNumberOfRelayed)
        Relay(message);
    else if (method == P_COMPRESSOR_SIDE_CHAIN_BYPASS)
        CompressorBypass(message);
    else if (method == M_COMPRESSOR_SIDE_CHAIN_ALL_SET)
        CompressorAllBands(message);
    else if (method == M_COMPRESSOR_SIDE_CHAIN_BAND_SET)
        CompressorOneBand(message);
    else if (method == P_SIDE_CHAIN_BYPASS)
        ControlBypass(message);
    else if (method >= P_BAND_GAIN && method < P_BAND_FREQUENCY_RANGE)
        ControlBand(message);
    else
        cNetObject::EntrypointMessage(message);
}

// Serves both directions, since compressor and controls use the same numbers for these parameters.
// The value is cached before it is passed on, so a question asked as a result already gets the new
// one.
void cCompressorIntermediate::Relay(const cKVNetMessage& message)
{
    const int index = message.mMethod - PARAMETER_BASE;
    const eBlockWire wire = cCompressorFrontEndWires[index];
    // The length is checked before the data is touched, because the bytes below are read directly
    // and not through a reader.
    if (!message.Covers(0, BlockWireSize(wire)))
    {
        KV_ERR("%s - parameter %d needs %d bytes, got %d: refused", GetName(), index, BlockWireSize(wire),
               message.mLength);
        return;
    }
    const UBYTE* data = message.Data();
    // Words travel high byte first: 0x01 0x00 is 256. Signed gains are cached as their raw bit
    // pattern. A Bool is normalised in the cache, but the message passed on keeps its original
    // byte.
    if (wire == eBlockWire::Word)
        mRelayed[index] = static_cast<UWORD>((data[0] << 8) | data[1]);
    else if (wire == eBlockWire::Byte)
        mRelayed[index] = data[0];
    else if (wire == eBlockWire::Bool)
        mRelayed[index] = BoolToUBYTE(UBYTEToBool(data[0]));
    InformOtherObjects(message);
}

void cCompressorIntermediate::CompressorBypass(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE bypass = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    mSideChainBypass = bypass;
    // The controls know the bypass under their own number, so it is sent again as that one. The
    // original message goes on as well, which is how it reaches a partner compressor. No band is
    // recomputed, as the compressor is the source here.
    InformSubscribersUBYTE(P_SIDE_CHAIN_BYPASS, bypass);
    InformOtherObjects(message);
    // Set last, after a complete message has been stored. Nothing clears it again, so
    // ControlBypass and ControlBand stay open from here on.
    mSynchronised = true;
}

void cCompressorIntermediate::CompressorAllBands(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // Two bands of 20 + 6 + 3 = 29 bytes and one bypass byte make 59. Requiring them all up front
    // means a short message changes no band.
    reader.Require(cAllBandsLength);
    if (!reader.Complete(GetName()))
        return;
    InformOtherObjects(message);
    for (sBand& band : mBands)
    {
        // The five coefficient words are passed over. Recompute derives them again from the
        // settings whenever they are needed.
        reader.Skip(5 * 4);
        band.mGain = reader.SignedWord();
        band.mFrequency = reader.Word();
        band.mQ = reader.Word();
        band.mType = reader.Byte();
        band.mConstantQ = reader.Byte();
        band.mBypass = reader.Byte();
    }
    // Storing the bypass here does not open the side-chain controls; CompressorBypass does that.
    mSideChainBypass = reader.Byte();
    for (int band = 0; band < cNumberOfBands; ++band)
        InformBand(band, mBands[band], true);
}

void cCompressorIntermediate::CompressorOneBand(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // One band number, 20 bytes of coefficients, three words and three bytes come to 30, so the
    // last byte of the 31-byte record is not required.
    reader.Require(cBandRecordLength - 1);
    const UBYTE band = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    // The compressor sends bands 0 and 1 only; anything else is not relayed.
    if (band >= cNumberOfBands)
    {
        KV_ERR("%s - side-chain band %d out of range, refused", GetName(), band);
        return;
    }
    reader.Skip(5 * 4);
    // Kept so that InformBand can compare and report just the fields that changed.
    const sBand previous = mBands[band];
    sBand& b = mBands[band];
    b.mGain = reader.SignedWord();
    b.mFrequency = reader.Word();
    b.mQ = reader.Word();
    b.mType = reader.Byte();
    b.mConstantQ = reader.Byte();
    b.mBypass = reader.Byte();
    InformBand(band, previous, false);
    InformOtherObjects(message);
}

void cCompressorIntermediate::ControlBypass(const cKVNetMessage& message)
{
    if (!mSynchronised)
        return;
    cKVNetReader reader(message);
    const UBYTE bypass = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    // Has to be stored before the loop below, because Recompute reads it.
    mSideChainBypass = bypass;
    InformSubscribersUBYTE(P_COMPRESSOR_SIDE_CHAIN_BYPASS, bypass);
    // Bypass is carried out by making the bands flat, so both need new words whether it goes on or
    // off.
    for (int band = 0; band < cNumberOfBands; ++band)
        Recompute(band);
    InformOtherObjects(message);
}

void cCompressorIntermediate::ControlBand(const cKVNetMessage& message)
{
    if (!mSynchronised)
        return;
    // Relies on the band parameters being numbered in pairs in the order of the fields.
    // P_BAND_FREQUENCY + 1 has offset 3, giving field 1 and band 1. Inserting a parameter between
    // them would shift the fields after it.
    const int offset = message.mMethod - P_BAND_GAIN;
    const int field = offset / cNumberOfBands; // gain, frequency, Q, type, constant Q, bypass
    const int band = offset % cNumberOfBands;
    const bool isWord = field < 3;
    cKVNetReader reader(message);
    const UWORD value = isWord ? reader.Word() : reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    InformOtherObjects(message);
    sBand& b = mBands[band];
    switch (field)
    {
    case 0:
        // Clamped to 15 dB either way: 5120, which is 20 dB, is stored as 3840.
        b.mGain =
            static_cast<GAIN>(std::max<int>(-cLargestBandGain, std::min<int>(cLargestBandGain, UWORDToGain(value))));
        break;
    case 1:
        b.mFrequency = value;
        break;
    case 2:
        b.mQ = value;
        break;
    case 3:
        b.mType = static_cast<UBYTE>(value);
        break;
    case 4:
        b.mConstantQ = static_cast<UBYTE>(value);
        break;
    default:
        b.mBypass = static_cast<UBYTE>(value);
        break;
    }
    // Also needed for gain, Q and constant Q, which do not alter the coefficients, because the
    // record carries the settings as well as the words.
    Recompute(band);
}

// ---------------------------------------------------------------------------
// Side-chain bands

void cCompressorIntermediate::BandWords(const sBand& band, bool sideChainBypass, SLONG (&words)[5])
{
    // Frequency words are logarithmic with 4608 steps to the octave: 120 Hz is log2(6) = 2.585
    // octaves above 20 Hz, and 22611 - 10699 = 11912 = 2.585 x 4608. A word of 61230, one octave
    // above the cap, is therefore computed as 20 kHz.
    const UWORD word = std::min(band.mFrequency, cHighestCoefficientFrequencyWord);
    const double frequency = UWORDToFreq(word);
    const double scale = 1.0;
    const double period = cCompressorSideChainPeriod;
    const double rate = cCompressorSideChainRate;
    double c[5] = {};
    const bool known = band.mType == 0 || band.mType == 1;
    if (!known)
        KV_ERR("Unknown filter type: %d", band.mType);
    // A bypassed band is not taken out of the chain. It becomes a bell of 0 dB, so the section
    // keeps running but leaves the signal's level alone.
    if (sideChainBypass || band.mBypass || !known)
    {
        // A band of no known type is made flat too rather than left with words never set.
        const double gain = 0.0;
        const double width = cCompressorSideChainFlatWidth;
        cBiquadFunctions::Bell(gain, frequency, width, scale, period, c[0], c[1], c[2], c[3], c[4]);
    }
    else if (band.mType == 1)
    {
        // The Q is fixed, so the band's own Q, gain and constant-Q switch have no influence on the
        // words.
        cBiquadFunctions::HPF(cCompressorSideChainButterworthQ, frequency, scale, period, rate, c[0], c[1], c[2], c[3],
                              c[4]);
    }
    else
    {
        // A low-pass set to 20 Hz is computed at 40 Hz, since a lower corner would leave the
        // detector hardly any signal. The high-pass above has no such floor.
        const double lowPass = std::max(cLowestLowPassFrequency, frequency);
        cBiquadFunctions::LPF(cCompressorSideChainButterworthQ, lowPass, scale, period, rate, c[0], c[1], c[2], c[3],
                              c[4]);
    }
    // The FPGA's words, as the parametric EQ forms them: trunc(c x 2^28) + 8.
    for (int i = 0; i < 5; ++i)
        words[i] = static_cast<SLONG>(cParametricEQ::CoefficientWord(c[i], cCompressorSideChainMultiplier, true));
}

void cCompressorIntermediate::Recompute(int band)
{
    const sBand& b = mBands[band];
    SLONG words[5];
    BandWords(b, mSideChainBypass != 0, words);
    // The fields fill 30 of the 31 bytes; zeroing the array gives the last one a defined value.
    UBYTE record[cBandRecordLength] = {};
    cKVNetWriter writer(record, cBandRecordLength);
    // The order of writing must match the order in which CompressorOneBand reads a record.
    writer.Byte(static_cast<UBYTE>(band));
    for (SLONG word : words)
        writer.SignedLong(word);
    writer.SignedWord(b.mGain);
    writer.Word(b.mFrequency);
    writer.Word(b.mQ);
    writer.Byte(b.mType);
    writer.Byte(b.mConstantQ);
    writer.Byte(b.mBypass);
    // One message serves both compressors, because this method is linked to the compressor and to
    // the partner.
    BlockMessages::InformOwn(*this, mOutMessage, M_COMPRESSOR_SIDE_CHAIN_BAND_SET, record, cBandRecordLength);
}

// With all set, previous is ignored and six values go out. Otherwise a change of frequency alone
// produces a single message.
void cCompressorIntermediate::InformBand(int band, const sBand& previous, bool all)
{
    const sBand& b = mBands[band];
    if (all || b.mType != previous.mType)
        InformSubscribersUBYTE(static_cast<UWORD>(P_BAND_TYPE + band), b.mType);
    if (all || b.mGain != previous.mGain)
        InformSubscribersUWORD(static_cast<UWORD>(P_BAND_GAIN + band), GainToUWORD(b.mGain));
    if (all || b.mFrequency != previous.mFrequency)
        InformSubscribersUWORD(static_cast<UWORD>(P_BAND_FREQUENCY + band), b.mFrequency);
    if (all || b.mQ != previous.mQ)
        InformSubscribersUWORD(static_cast<UWORD>(P_BAND_Q + band), b.mQ);
    if (all || b.mConstantQ != previous.mConstantQ)
        InformSubscribersUBYTE(static_cast<UWORD>(P_BAND_CONSTANT_Q + band), b.mConstantQ);
    if (all || b.mBypass != previous.mBypass)
        InformSubscribersUBYTE(static_cast<UWORD>(P_BAND_BYPASS + band), b.mBypass);
}

// ---------------------------------------------------------------------------
// Informs and sync-up

bool cCompressorIntermediate::Report(UWORD method, cKVNetWriter& writer) const
{
    const int index = method - PARAMETER_BASE;
    // Must come before the relayed branch: its index, 5, lies inside that range, but its wire kind
    // is None and the cache holds no value for it.
    if (method == P_GAIN_RANGE)
    {
        const SLONG type = mRelayed[P_TYPE - PARAMETER_BASE];
        // Follows the cached model: type 3 gives -18 to +18 dB, type 1 gives 0 to +18 dB.
        const GAIN lowest = (type >= 2 && type <= 4) ? GAIN(-4608) : GAIN(0);
        WriteCompressorRange(writer, GainToUWORD(lowest), GainToUWORD(4608));
        return true;
    }
    if (index >= 0 && index < cNumberOfRelayed)
    {
        BlockParameters::Encode(cCompressorFrontEndWires[index], mRelayed[index], writer);
        return true;
    }
    // The paired methods start at an even distance from P_BAND_GAIN, so the remainder is the band:
    // P_BAND_Q_RANGE + 1 is 15 away and gives 1. For smaller methods the result can be negative,
    // but the cases that use it are not reached.
    const int band = (method - P_BAND_GAIN) % cNumberOfBands;
    switch (method)
    {
    case P_SIDE_CHAIN_BYPASS:
        writer.Byte(mSideChainBypass);
        return true;
    case P_BAND_GAIN:
    case P_BAND_GAIN + 1:
        writer.Word(GainToUWORD(mBands[band].mGain));
        return true;
    case P_BAND_FREQUENCY:
    case P_BAND_FREQUENCY + 1:
        writer.Word(mBands[band].mFrequency);
        return true;
    case P_BAND_Q:
    case P_BAND_Q + 1:
        writer.Word(mBands[band].mQ);
        return true;
    case P_BAND_TYPE:
    case P_BAND_TYPE + 1:
        writer.Byte(mBands[band].mType);
        return true;
    case P_BAND_CONSTANT_Q:
    case P_BAND_CONSTANT_Q + 1:
        writer.Byte(mBands[band].mConstantQ);
        return true;
    case P_BAND_BYPASS:
    case P_BAND_BYPASS + 1:
        writer.Byte(mBands[band].mBypass);
        return true;
    case P_BAND_FREQUENCY_RANGE:
    case P_BAND_FREQUENCY_RANGE + 1:
        WriteCompressorRange(writer, cCompressorBandFrequencyRanges[band][0], cCompressorBandFrequencyRanges[band][1]);
        return true;
    case P_BAND_Q_RANGE:
    case P_BAND_Q_RANGE + 1:
        WriteCompressorRange(writer, cCompressorBandQRange[0], cCompressorBandQRange[1]);
        return true;
    default:
        return false;
    }
}

void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    // These three belong to the compressor's side of the exchange. A subscriber asking for one
    // gets a log entry and no answer; the same state is available under the controls' numbers.
    switch (sourceMethod)
    {
    case P_COMPRESSOR_SIDE_CHAIN_BYPASS:
        KV_ERR("M_COMPRESSOR_SIDE_CHAIN_BYPASS - Do not sysnc to this (illogical)");
        return;
    case M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        KV_ERR("M_COMPRESSOR_SIDE_CHAIN_ALL_SET - Do not sysnc to this (illogical)");
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        KV_ERR("M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Do not sysnc to this (illogical)");
        return;
    default:
        break;
    }
    // The range record is the longest answer Report writes. Shorter ones are sent at their real
    // length, taken from the writer's offset.
    UBYTE payload[cRangeRecordLength];
    cKVNetWriter writer(payload, cRangeRecordLength);
    if (!Report(sourceMethod, writer))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    BlockMessages::Answer(*this, mOutMessage, connectionId, handle, destinationMethod, payload,
                          static_cast<UWORD>(writer.Offset()));
}
