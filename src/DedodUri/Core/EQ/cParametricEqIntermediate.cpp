/*
 * Keeps a working copy of an equaliser's settings between the clients that change single settings
 * and the audio object that stores whole bands. A client change updates the copy, recomputes that
 * band's coefficient words and goes out as one band-set message; a message carrying whole bands
 * updates the copy and is split into single settings for subscribers, without recomputing
 * anything. Client changes are dropped until the bypass message has arrived and set mReady, so
 * start values cannot replace stored ones. The overall bypass is folded into the coefficients,
 * which is why changing it refreshes every band.
 */
#include "DedodUri/Core/EQ/cParametricEqIntermediate.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/EQ/BlockMessages.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <algorithm>

namespace
{
// Normal frequency ranges by band, for each band count that has them.
constexpr cParametricEqIntermediate::sRange cPEQRangesOneBand[] = {{10699, 41314}};
// The limits are frequency words, compared directly with a band's stored word and never converted
// to Hz here.
constexpr cParametricEqIntermediate::sRange cPEQRangesTwoBands[] = {{10699, 47406}, {22611, 56622}};
constexpr cParametricEqIntermediate::sRange cPEQRangesFourBands[] = {
    {10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
constexpr cParametricEqIntermediate::sRange cPEQRangesEightBands[] = {{10699, 30615}, {10699, 30615}, {19915, 39831},
                                                                      {19915, 39831}, {36707, 56622}, {36707, 56622},
                                                                      {36707, 56622}, {36707, 56622}};

// Q ranges in width words.
constexpr cParametricEqIntermediate::sRange cPEQQRangeFilter = {128, 1536};
// Width words are 256ths: the filter range 128 to 1536 means 0.5 to 6, and this one 0 to 3.5.
constexpr cParametricEqIntermediate::sRange cPEQQRangeNotch = {0, 896};
// With the width table only the whole part counts, so 3968 (15.5) reaches the formula as 15.
constexpr cParametricEqIntermediate::sRange cPEQQRangeTableBell = {0, 3968};

// Lower word, upper word and a closing zero byte: 2 + 2 + 1.
constexpr int cPEQRangeRecordLength = 5;
}

// The base class is given the number of methods: the fixed ones, then one per family and band. The
// band count is limited inside that expression because mSetup is only corrected later, in the
// body; both limits must stay equal or the method count and the band arithmetic would disagree.
cParametricEqIntermediate::cParametricEqIntermediate(const char* name, const sParametricEQSetup& setup,
                                                     const char* audioObject, const char* partner,
                                                     const char* attributes, bool widthTable)
    : cNetObject(name,
                 static_cast<UWORD>(cFirstBandFamily - PARAMETER_BASE +
                                    cNumberOfFamilies * std::min<int>(setup.mBands, cParametricEQ::cMaxBands)),
                 false, false)
    , mSetup(setup)
    , mWidthTable(widthTable)
{
    if (mSetup.mBands > cParametricEQ::cMaxBands)
    {
        KV_ERR("%s - %d bands, more than the %d an equaliser has: %d kept", name, mSetup.mBands,
               cParametricEQ::cMaxBands, cParametricEQ::cMaxBands);
        mSetup.mBands = cParametricEQ::cMaxBands;
    }
    // Each of the three names may be null, which simply leaves out that group of links.
    if (audioObject)
    {
        CreateAssignmentsUtility(audioObject, M_EQ_BAND_SET, name, M_EQ_BAND_SET, true, 0, 0);
        CreateAssignmentsUtility(audioObject, M_EQ_ALL_BANDS, name, M_EQ_ALL_BANDS, false, 0, 1);
        CreateAssignmentsUtility(audioObject, M_EQ_BYPASS, name, M_EQ_BYPASS, true, 0, 1);
    }
    if (partner)
        for (UWORD method : {M_EQ_BAND_SET, M_EQ_ALL_BANDS, M_EQ_BYPASS})
            CreateAssignmentsUtility(name, method, partner, method, false, 0, 0);
    if (attributes)
        CreateAssignmentsUtility(attributes, PARAMETER_BASE, name, M_EQ_FULL_RANGE, false, 0, 1);
}

cParametricEqIntermediate::~cParametricEqIntermediate()
{
    Unregister();
}

// ---------------------------------------------------------------------------
// Coefficients

void cParametricEqIntermediate::BandCoefficients(const sBand& band, bool flat, const sParametricEQSetup& setup,
                                                 bool widthTable, double (&c)[cParametricEQ::cWordsPerBand])
{
    // Gain is a signed word in 256ths, so 384 gives 1.5 and -384 gives -1.5. A flat band uses 0,
    // which is enough to neutralise the bell and the shelves.
    const double gain = flat ? 0.0 : band.mGain / 256.0;
    // A width or Q of 0 has no section (the formulas divide by it): the narrowest there is stands in.
    const double width = std::max<UWORD>(band.mWidth, 1) / 256.0;
    // At or above half the sample rate the sections are unstable; the word
    // is kept as sent, the filter stops at the top of the range.
    const double f = UWORDToFreq(std::min(band.mFrequency, cHighestFrequencyWord));
    const double& S = setup.mScale;
    const double& T = setup.mSamplePeriod;
    const double& fs = setup.mSampleRate;
    switch (band.mType)
    {
    // A flat constant-Q band drops through to the ordinary bell with zero gain. With the width
    // table the width is passed as a whole number taken from the raw word: 2688 becomes 10, where
    // the last branch passes 10.5.
    case cParametricEQ::eBell:
        if (band.mConstantQ && !flat)
            cBiquadFunctions::ConstantQBell(gain, f, width, S, T, c[0], c[1], c[2], c[3], c[4]);
        else if (widthTable)
            cBiquadFunctions::Bell(gain, f, static_cast<int>(band.mWidth / 256), S, T, c[0], c[1], c[2], c[3], c[4]);
        else
            cBiquadFunctions::Bell(gain, f, width, S, T, c[0], c[1], c[2], c[3], c[4]);
        return;
    // The shelves take no width, so a width change on such a band yields the same words.
    case cParametricEQ::eLowShelf:
        cBiquadFunctions::LFShelf(gain, f, S, T, c[0], c[1], c[2], c[3], c[4]);
        return;
    case cParametricEQ::eHighShelf:
        cBiquadFunctions::HFShelf(gain, f, S, T, c[0], c[1], c[2], c[3], c[4]);
        return;
    case cParametricEQ::eLowPass:
        // A pass filter has no gain that could be set to zero, so a flat one leaves the switch and
        // gets the neutral bell below. The lower frequency limit affects the calculation only; the
        // stored word keeps its value.
        if (!flat)
        {
            cBiquadFunctions::LPF(cParametricEQ::cButterworthQ, std::max(f, cLowestLowPassHz), S, T, fs, c[0], c[1],
                                  c[2], c[3], c[4]);
            return;
        }
        break;
    case cParametricEQ::eHighPass:
        if (!flat)
        {
            cBiquadFunctions::HPF(cParametricEQ::cButterworthQ, f, S, T, fs, c[0], c[1], c[2], c[3], c[4]);
            return;
        }
        break;
    case cParametricEQ::eNotch:
        if (!flat)
            KV_ERR("NYI - Notch... Freq = %f, Q = %d", f, band.mWidth);
        break;
    default:
        KV_ERR("Unknown filter type!!");
        break;
    }
    // Flat, and the types without a formula: a band that passes the signal
    // unchanged rather than words left unset.
    cBiquadFunctions::Bell(0.0, f, cParametricEQ::cFlatBellWidth, S, T, c[0], c[1], c[2], c[3], c[4]);
}

// Sends the complete band, words and settings together, so the receiver never holds coefficients
// that belong to other settings. The record carries the band's own bypass but not the overall one,
// which shows only in the words.
void cParametricEqIntermediate::RefreshBand(int band)
{
    const sBand& b = mBands[band];
    // Either bypass flattens the band. Where the processor has its own bypass word the real filter
    // is always computed, and bypassing is left to that word.
    const bool flat = (mBypass || b.mBypass) && !mSetup.mHasLPFBypass;
    double c[cParametricEQ::cWordsPerBand] = {};
    BandCoefficients(b, flat, mSetup, mWidthTable, c);

    EqualiserProtocol::sBandRecord record{};
    cParametricEQ::CoefficientWords(c, mSetup.mMultiplier, record.mCoefficients);
    record.mGain = b.mGain;
    record.mFrequency = b.mFrequency;
    record.mQuality = b.mWidth;
    record.mType = b.mType;
    record.mConstantQ = b.mConstantQ;
    record.mBypass = b.mBypass;
    UBYTE payload[EqualiserProtocol::cBandSetLength];
    cKVNetWriter writer(payload, sizeof payload);
    // Payload order is the band number, the record, then a zero byte that HandleBandSet does not
    // read.
    writer.Byte(static_cast<UBYTE>(band));
    record.Write(writer);
    writer.Byte(0);
    InformOwn(M_EQ_BAND_SET, payload, sizeof payload);
}

void cParametricEqIntermediate::RefreshAllBands()
{
    for (int band = 0; band < mSetup.mBands; ++band)
        RefreshBand(band);
}

// ---------------------------------------------------------------------------
// Ranges

cParametricEqIntermediate::sRange cParametricEqIntermediate::NormalRange(int bands, int band)
{
    // Three bands use the first three rows of the four-band table, and six the first six of the
    // eight-band table. The masks keep the index inside the table, for example band 5 & 3 = 1. A
    // count without a table is traced and gets an empty range.
    switch (bands)
    {
    case 1:
        return cPEQRangesOneBand[0];
    case 2:
        return cPEQRangesTwoBands[band & 1];
    case 3:
    case 4:
        return cPEQRangesFourBands[band & 3];
    case 6:
    case 8:
        return cPEQRangesEightBands[band & 7];
    default:
        KV_ERR("Unknown number of bands");
        return {0, 0};
    }
}

cParametricEqIntermediate::sRange cParametricEqIntermediate::FrequencyRange(int band) const
{
    if (mFullRange)
        return {cLowestFrequencyWord, cHighestFrequencyWord};
    return NormalRange(mSetup.mBands, band);
}

void cParametricEqIntermediate::SetAllowFullFreqRange(UBYTE allow)
{
    // Any count other than four is refused, eight included, and mFullRange then keeps its value.
    if (mSetup.mBands != 4)
    {
        KV_ERR("Setting Full Freq Range for < 4 band PEQ");
        return;
    }
    mFullRange = UBYTEToBool(allow);
    for (int band = 0; band < mSetup.mBands; ++band)
    {
        // Subscribers get the new limits for every band, even before mReady. FrequencyRange reads
        // mFullRange, so the flag must be set before this loop.
        const sRange range = FrequencyRange(band);
        InformRange(Method(eFrequencyRange, band), range);
        // Before the audio object has spoken the settings are only the empty
        // start values: moving and sending them would overwrite the stored band.
        if (mFullRange || !mReady)
            continue;
        // Back in the normal ranges, a frequency outside its band's limits moves to the nearest
        // one: 30000 in the first band becomes 26007. A band already inside is skipped, so no
        // needless coefficients are sent.
        sBand& b = mBands[band];
        const UWORD frequency = std::min(std::max(b.mFrequency, range.mLower), range.mUpper);
        if (frequency == b.mFrequency)
            continue;
        b.mFrequency = frequency;
        InformSubscribersUWORD(Method(eFrequency, band), frequency);
        RefreshBand(band);
    }
}

// ---------------------------------------------------------------------------
// Messages

void cParametricEqIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_EQ_BAND_SET:
        HandleBandSet(message);
        return;
    case M_EQ_ALL_BANDS:
        HandleAllBands(message);
        return;
    case M_EQ_BYPASS:
        HandleBypassFromAudioObject(message);
        return;
    case M_EQ_CLIENT_BYPASS:
        HandleClientBypass(message);
        return;
    case M_EQ_FULL_RANGE:
    {
        cKVNetReader reader(message);
        const UBYTE allow = reader.Byte();
        if (!reader.Complete(GetName()))
            return;
        SetAllowFullFreqRange(allow);
        InformOtherObjects(message);
        return;
    }
    default:
        break;
    }
    // Methods that belong to no band family go to the base class.
    if (!HandleBandFamily(message))
        cNetObject::EntrypointMessage(message);
}

// Takes over one band computed elsewhere. The coefficient words in the record are ignored and
// RefreshBand is not called, so a received band-set does not trigger another in reply. Subscribers
// hear only about settings that differ from the copy, while the whole message is passed on
// regardless.
void cParametricEqIntermediate::HandleBandSet(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE band = reader.Byte();
    EqualiserProtocol::sBandRecord record{};
    record.Read(reader);
    if (!reader.Complete(GetName()))
        return;
    // The band number is a raw byte from the message and must be checked before it indexes mBands.
    if (band >= mSetup.mBands)
    {
        KV_ERR("%s - band-set for band %d of %d ignored", GetName(), band, mSetup.mBands);
        return;
    }
    sBand& b = mBands[band];
    if (record.mGain != b.mGain)
    {
        b.mGain = record.mGain;
        InformSubscribersUWORD(Method(eGain, band), GainToUWORD(b.mGain));
    }
    if (record.mFrequency != b.mFrequency)
    {
        b.mFrequency = record.mFrequency;
        InformSubscribersUWORD(Method(eFrequency, band), b.mFrequency);
    }
    if (record.mQuality != b.mWidth)
    {
        b.mWidth = record.mQuality;
        InformSubscribersUWORD(Method(eWidth, band), b.mWidth);
    }
    if (record.mType != b.mType)
    {
        b.mType = record.mType;
        InformSubscribersUBYTE(Method(eType, band), b.mType);
    }
    if (record.mConstantQ != b.mConstantQ)
    {
        b.mConstantQ = record.mConstantQ;
        InformSubscribersUBYTE(Method(eConstantQ, band), b.mConstantQ);
    }
    if (record.mBypass != b.mBypass)
    {
        b.mBypass = record.mBypass;
        InformSubscribersUBYTE(Method(eBandBypass, band), b.mBypass);
    }
    InformOtherObjects(message);
}

void cParametricEqIntermediate::HandleAllBands(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // The length is checked for all records plus the bypass byte before anything is read, so a
    // short message leaves the copy untouched.
    reader.Require(EqualiserProtocol::AllBandsLength(mSetup.mBands));
    if (!reader.Complete(GetName()))
        return;
    InformOtherObjects(message);
    for (int band = 0; band < mSetup.mBands; ++band)
    {
        EqualiserProtocol::sBandRecord record{};
        record.Read(reader);
        sBand& b = mBands[band];
        b.mGain = record.mGain;
        b.mFrequency = record.mFrequency;
        b.mWidth = record.mQuality;
        b.mType = record.mType;
        b.mConstantQ = record.mConstantQ;
        b.mBypass = record.mBypass;
    }
    // Everything is stored, the overall bypass included, before the second loop informs anyone; a
    // subscriber that reads back in response then finds the complete new state. The bypass is not
    // announced here and mReady is not set: both happen in HandleBypassFromAudioObject.
    mBypass = reader.Byte();
    for (int band = 0; band < mSetup.mBands; ++band)
        InformBandSettings(band);
}

void cParametricEqIntermediate::HandleBypassFromAudioObject(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE bypass = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    mBypass = bypass;
    InformSubscribersUBYTE(M_EQ_CLIENT_BYPASS, mBypass);
    InformOtherObjects(message);
    // From here on client changes are accepted.
    mReady = true;
}

void cParametricEqIntermediate::HandleClientBypass(const cKVNetMessage& message)
{
    // A change that arrives too early is dropped entirely: neither stored nor passed on.
    if (!mReady)
        return;
    cKVNetReader reader(message);
    const UBYTE bypass = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    mBypass = bypass;
    InformSubscribersUBYTE(M_EQ_BYPASS, mBypass);
    // The words of every band depend on the overall bypass, so all are recomputed and sent again.
    RefreshAllBands();
    InformOtherObjects(message);
}

// Finds the setting and band from the method number, which counts through all bands of one family
// before the next: with four bands, index 6 is family 1, band 2. True means the method belongs
// here, even if the message was dropped or malformed, and keeps it from the base class.
bool cParametricEqIntermediate::HandleBandFamily(cKVNetMessage& message)
{
    const int index = message.mMethod - cFirstBandFamily;
    if (index < 0 || index >= eQRange * mSetup.mBands)
        return false; // the Q ranges are only answered on sync
    const eFamily family = static_cast<eFamily>(index / mSetup.mBands);
    const int band = index % mSetup.mBands;
    if (!mReady)
        return true;
    const bool isWord = family == eGain || family == eFrequency || family == eWidth || family == eFrequencyRange;
    cKVNetReader reader(message);
    // The expected length follows the family: 5 bytes for a range, 2 for a word, 1 for a flag or
    // type.
    reader.Require(family == eFrequencyRange ? cPEQRangeRecordLength : isWord ? 2 : 1);
    if (!reader.Complete(GetName()))
        return true;
    InformOtherObjects(message);
    sBand& b = mBands[band];
    switch (family)
    {
    case eGain:
    {
        // The limit is applied in int, before the value is narrowed to the signed 16-bit gain.
        const int gain = UWORDToGain(reader.Word());
        b.mGain = static_cast<SWORD>(std::min<int>(std::max<int>(gain, -cLargestGain), cLargestGain));
        break;
    }
    case eFrequency:
        // Frequency and width are stored exactly as sent. Their limits apply only in
        // BandCoefficients, so a client that reads the value back gets its own word.
        b.mFrequency = reader.Word();
        break;
    case eWidth:
        b.mWidth = reader.Word();
        break;
    case eType:
        b.mType = reader.Byte();
        break;
    case eConstantQ:
        b.mConstantQ = reader.Byte();
        break;
    case eBandBypass:
        b.mBypass = reader.Byte();
        break;
    default:
        // A frequency range from elsewhere is only passed on.
        return true;
    }
    // One changed setting sends the whole band again, because its words depend on the settings
    // together.
    RefreshBand(band);
    return true;
}

// Answers a single new subscriber with the current value of what it asked for. Nothing here waits
// for mReady, so an early subscriber gets the start values and is informed later, when the stored
// settings arrive.
void cParametricEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_EQ_CLIENT_BYPASS:
        Answer(connectionId, handle, destinationMethod, &mBypass, 1);
        return;
    case M_EQ_FULL_RANGE:
        KV_ERR("Don't sync to individual channel Full Range PEQ Settings.  Sync to the PEQAttr object");
        return;
    case M_EQ_BAND_SET:
        KV_ERR("M_EQ_BAND_SET - Do not sysnc to this (illogical)");
        return;
    default:
        break;
    }
    const int index = sourceMethod - cFirstBandFamily;
    // The limit covers all families, unlike the one in HandleBandFamily, so ranges can be read
    // here that cannot be set there.
    if (index < 0 || index >= cNumberOfFamilies * mSetup.mBands)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const int band = index % mSetup.mBands;
    const sBand& b = mBands[band];
    // Sized for a range record, the longest answer.
    UBYTE payload[cPEQRangeRecordLength];
    cKVNetWriter writer(payload, sizeof payload);
    sRange range = {0, 0};
    switch (static_cast<eFamily>(index / mSetup.mBands))
    {
    case eGain:
        writer.Word(GainToUWORD(b.mGain));
        break;
    case eFrequency:
        writer.Word(b.mFrequency);
        break;
    case eWidth:
        writer.Word(b.mWidth);
        break;
    case eType:
        writer.Byte(b.mType);
        break;
    case eConstantQ:
        writer.Byte(b.mConstantQ);
        break;
    case eBandBypass:
        writer.Byte(b.mBypass);
        break;
    case eFrequencyRange:
        range = FrequencyRange(band);
        break;
    default:
        // The comparison relies on the order of eBandType: low shelf to high pass are the
        // consecutive values 1 to 4. The Q range depends on the band's current type, so the same
        // request can give different limits after a type change.
        if (b.mType >= cParametricEQ::eLowShelf && b.mType <= cParametricEQ::eHighPass)
            range = cPEQQRangeFilter;
        else if (b.mType == cParametricEQ::eNotch)
            range = cPEQQRangeNotch;
        else if (b.mType == cParametricEQ::eBell)
            range = mWidthTable ? cPEQQRangeTableBell : cPEQQRangeFilter;
        else
        {
            KV_ERR("Unknown filter type!!");
            return;
        }
        break;
    }
    // Each setting case has written at least one byte, so an offset of 0 means that a range was
    // chosen and still has to be written.
    if (writer.Offset() == 0)
    {
        writer.Word(range.mLower);
        writer.Word(range.mUpper);
        writer.Byte(0);
    }
    Answer(connectionId, handle, destinationMethod, payload, static_cast<UWORD>(writer.Offset()));
}

// ---------------------------------------------------------------------------
// Informs

void cParametricEqIntermediate::InformOwn(UWORD method, const UBYTE* payload, UWORD length)
{
    BlockMessages::InformOwn(*this, mOutMessage, method, payload, length);
}

void cParametricEqIntermediate::InformRange(UWORD method, const sRange& range)
{
    // High byte first: a lower limit of 10699 (0x29CB) goes out as 0x29, 0xCB.
    const UBYTE payload[cPEQRangeRecordLength] = {
        static_cast<UBYTE>(range.mLower >> 8), static_cast<UBYTE>(range.mLower), static_cast<UBYTE>(range.mUpper >> 8),
        static_cast<UBYTE>(range.mUpper), 0};
    InformOwn(method, payload, cPEQRangeRecordLength);
}

// Sends all six settings whether or not they changed, since HandleAllBands has already overwritten
// the old values and cannot compare.
void cParametricEqIntermediate::InformBandSettings(int band)
{
    const sBand& b = mBands[band];
    InformSubscribersUBYTE(Method(eType, band), b.mType);
    InformSubscribersUWORD(Method(eGain, band), GainToUWORD(b.mGain));
    InformSubscribersUWORD(Method(eFrequency, band), b.mFrequency);
    InformSubscribersUWORD(Method(eWidth, band), b.mWidth);
    InformSubscribersUBYTE(Method(eConstantQ, band), b.mConstantQ);
    InformSubscribersUBYTE(Method(eBandBypass, band), b.mBypass);
}

// Replies to the one connection and handle given, where InformOwn takes no recipient. Both use
// mOutMessage, so its contents do not last beyond the next send.
void cParametricEqIntermediate::Answer(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload,
                                       UWORD length)
{
    BlockMessages::Answer(*this, mOutMessage, connectionId, handle, method, payload, length);
}
