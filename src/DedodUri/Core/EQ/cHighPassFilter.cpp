/*
 * Keeps one filter's ten coefficient words, frequency, type and bypass in battery-backed storage
 * and passes them to the hardware through the driver. Records arrive with their words already
 * computed, so HandleParameter and SetStatus store and send those words as they are; the design
 * code here serves the defaults and callers of the static Words. State is reached through pointers
 * into storage, so allocation must come before everything else. Whatever changes the state writes
 * the hardware, sets mChanged and tells the subscribers with a whole record.
 */
#include "DedodUri/Core/EQ/cHighPassFilter.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/EQ/cHighPassFilterDriver.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <algorithm>
#include <cstring>

namespace
{
// Q of 1/sqrt(2), the single section of a second-order Butterworth.
constexpr double cHPFButterworthQ = 0.707106781187;
constexpr double cHPFFlatWidth = 0.7071;
// Third-order Butterworth: a first-order section and Q 1 at the corner.
constexpr double cHPFThirdOrderQ = 1.0;
// Fourth-order Butterworth.
constexpr double cHPFFourthOrderQ1 = 0.541196100146;
// At its corner a second-order high-pass has a gain equal to its Q, so the pair gives 0.5412 x
// 1.3066 = 0.7071, the -3 dB of a Butterworth. Changing one Q alone moves that point.
constexpr double cHPFFourthOrderQ2 = 1.306562964876;
// Third-order Bessel with -3 dB at the corner: the sections' own corners and Q.
constexpr double cHPFBesselFirstOrderDivisor = 1.32267579991;
// The corners are divided, not multiplied, because a high-pass mirrors the low-pass prototype. A
// 100 Hz filter gets its first-order section at 100 / 1.3227 = 75.6 Hz and its second-order one at
// 100 / 1.4476 = 69.1 Hz.
constexpr double cHPFBesselSecondOrderDivisor = 1.44761713315;
constexpr double cHPFBesselQ = 0.691046625825;
}

cHighPassFilter::cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& storage)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
{
    // The state pointers are null until this has run, and both branches below go through them.
    AllocateStorage(storage);
    if (storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        // The stored words go out unchanged; they are not computed again from the stored frequency
        // and type.
        SendWords();
        SendBypass();
    }
    else
    {
        mSafe = false;
        // The sentinels are written only after the defaults are in place, so a start that is cut
        // short in between does not mark half-written values as good.
        LoadDefaults();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    mTrackingChanges = false;
    mChanged = true;
    mSafe = false;
}

cHighPassFilter::~cHighPassFilter()
{
    Unregister();
}

// The sentinels are allocated first and last, around the values they vouch for.
void cHighPassFilter::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mWords = static_cast<ULONG*>(storage.AllocateBBSRAM(cNumberOfWords * sizeof(ULONG)));
    mFrequency = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mType = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

// ---------------------------------------------------------------------------
// Design

void cHighPassFilter::Design(UWORD frequency, UBYTE type, double scale, double (&s)[2][5])
{
    // Only the design is limited, not the stored setting: a frequency word of 60000 is designed as
    // 56622 but stays 60000 in the record.
    const double f = UWORDToFreq(std::min(frequency, cHighestFrequencyWord));
    const double period = 1.0 / cSampleRate;
    const double rate = cSampleRate;
    switch (type)
    {
    case eButterworth12:
        cBiquadFunctions::HPF(cHPFButterworthQ, f, scale, period, rate, s[0][0], s[0][1], s[0][2], s[0][3], s[0][4]);
        // A second-order slope needs one section only. The other is a bell with gain 0.0, so that
        // both biquads in the hardware always get defined words.
        cBiquadFunctions::Bell(0.0, f, cHPFFlatWidth, scale, period, s[1][0], s[1][1], s[1][2], s[1][3], s[1][4]);
        return;
    case eButterworth18:
        cBiquadFunctions::HPRC(f, scale, period, rate, s[0][0], s[0][1], s[0][2], s[0][3], s[0][4]);
        cBiquadFunctions::HPF(cHPFThirdOrderQ, f, scale, period, rate, s[1][0], s[1][1], s[1][2], s[1][3], s[1][4]);
        return;
    case eButterworth24:
        cBiquadFunctions::HPF(cHPFFourthOrderQ1, f, scale, period, rate, s[0][0], s[0][1], s[0][2], s[0][3], s[0][4]);
        cBiquadFunctions::HPF(cHPFFourthOrderQ2, f, scale, period, rate, s[1][0], s[1][1], s[1][2], s[1][3], s[1][4]);
        return;
    case eBessel18:
        cBiquadFunctions::HPRC(f / cHPFBesselFirstOrderDivisor, scale, period, rate, s[0][0], s[0][1], s[0][2], s[0][3],
                               s[0][4]);
        cBiquadFunctions::HPF(cHPFBesselQ, f / cHPFBesselSecondOrderDivisor, scale, period, rate, s[1][0], s[1][1],
                              s[1][2], s[1][3], s[1][4]);
        return;
    default:
        // No design: a filter that passes the signal rather than words left unset.
        KV_ERR("Unknown filter type!!");
        for (auto& section : s)
            cBiquadFunctions::Bell(0.0, f, cHPFFlatWidth, scale, period, section[0], section[1], section[2], section[3],
                                   section[4]);
        return;
    }
}

// Reorders each section from b0, b1, b2, c1, c2 to the processor's order. For the second section
// (k = 1), words[5] takes s[1][2], which is b2, and words[8] takes s[1][4], which is c2.
void cHighPassFilter::Words(UWORD frequency, UBYTE type, double scale, ULONG (&words)[cNumberOfWords])
{
    double s[2][5];
    Design(frequency, type, scale, s);
    // The processor's order: b2, b1, b0, c2, c1.
    static constexpr int cOrder[5] = {2, 1, 0, 4, 3};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 5; ++i)
            words[5 * k + i] = cParametricEQ::CoefficientWord(s[k][cOrder[i]], cParametricEQ::cFPGAMultiplier, true);
}

// ---------------------------------------------------------------------------
// State

void cHighPassFilter::LoadDefaults()
{
    *mFrequency = cDefaultFrequency;
    *mType = eButterworth12;
    *mBypass = 1;
    // Words needs a reference to an array of ten, which the mWords pointer cannot give, hence the
    // local array and the copy.
    ULONG words[cNumberOfWords];
    Words(*mFrequency, *mType, 1.0, words);
    std::memcpy(mWords, words, sizeof words);
    SendWords();
    SendBypass();
    mChanged = true;
    InformRecord();
}

// Clears mSafe as well, which LoadDefaults alone leaves as it is when it is reached through
// LoadDefaultsOfCurrentType.
void cHighPassFilter::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cHighPassFilter::SendWords()
{
    // The driver also takes an array of ten by reference, so the stored words are copied out
    // first.
    ULONG words[cNumberOfWords];
    std::memcpy(words, mWords, sizeof words);
    mDriver->UpdateCoefficients(words);
}

void cHighPassFilter::SendBypass()
{
    mDriver->SetBypassState(*mBypass != 0);
}

EqualiserProtocol::sHPFRecord cHighPassFilter::GetRecord() const
{
    EqualiserProtocol::sHPFRecord record{};
    std::memcpy(record.mWords, mWords, sizeof record.mWords);
    record.mFrequency = *mFrequency;
    record.mType = *mType;
    record.mBypass = *mBypass;
    return record;
}

// For changes that start in this object, the defaults and a recalled status. A change received as
// M_HPF_SET is passed on as the message itself.
void cHighPassFilter::InformRecord()
{
    UBYTE payload[EqualiserProtocol::sHPFRecord::cLength];
    cKVNetWriter writer(payload, sizeof payload);
    GetRecord().Write(writer);
    InformOwn(M_HPF_SET, payload, sizeof payload);
}

// SetStatus reads this same layout, the version byte and then the record, so the two must change
// together.
void cHighPassFilter::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(EqualiserProtocol::cHPFStatusVersion);
    GetRecord().Write(writer);
}

void cHighPassFilter::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    // The version is judged before the record is read, so a status of another version is refused
    // for its version and not for its length.
    if (!reader.Complete(GetName()))
        return;
    if (version != EqualiserProtocol::cHPFStatusVersion)
    {
        KV_ERR("Unknown version");
        return;
    }
    EqualiserProtocol::sHPFRecord record{};
    record.Read(reader);
    // The record was read into a local, so a message that is too short leaves state and hardware
    // untouched.
    if (!reader.Complete(GetName()))
        return;
    // Must be worked out before the copies below, which make both sides equal.
    const bool settingsChanged = std::memcmp(mWords, record.mWords, sizeof record.mWords) != 0 ||
                                 *mFrequency != record.mFrequency || *mType != record.mType;
    std::memcpy(mWords, record.mWords, sizeof record.mWords);
    *mFrequency = record.mFrequency;
    *mType = record.mType;
    const bool bypassChanged = *mBypass != record.mBypass;
    if (bypassChanged)
    {
        *mBypass = record.mBypass;
        SendBypass();
    }
    // Set even when the status equals the present state and the method returns just below without
    // telling anybody.
    mChanged = true;
    if (!settingsChanged && !bypassChanged)
        return;
    SendWords();
    InformRecord();
}

// ---------------------------------------------------------------------------
// Messages

bool cHighPassFilter::HandleParameter(const cKVNetMessage& message)
{
    // False means the method is not this object's. A malformed M_HPF_SET still gives true further
    // down, because it has been dealt with by dropping it.
    if (message.mMethod != M_HPF_SET)
        return false;
    cKVNetReader reader(message);
    EqualiserProtocol::sHPFRecord record{};
    record.Read(reader);
    if (!reader.Complete(GetName()))
        return true;
    // Type and frequency are not checked against the words, so a sender must supply words that
    // belong to its settings.
    std::memcpy(mWords, record.mWords, sizeof record.mWords);
    SendWords();
    *mFrequency = record.mFrequency;
    *mType = record.mType;
    // The bypass word is written only on a change, while the coefficients are written for every
    // record.
    if (record.mBypass != *mBypass)
    {
        *mBypass = record.mBypass;
        SendBypass();
    }
    mChanged = true;
    InformOtherObjects(message);
    return true;
}

void cHighPassFilter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A new subscriber to M_HPF_SET gets the complete record at once, laid out as in InformRecord.
    if (sourceMethod != M_HPF_SET)
    {
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    UBYTE payload[EqualiserProtocol::sHPFRecord::cLength];
    cKVNetWriter writer(payload, sizeof payload);
    GetRecord().Write(writer);
    AnswerNewObject(connectionId, handle, destinationMethod, payload, sizeof payload);
}
