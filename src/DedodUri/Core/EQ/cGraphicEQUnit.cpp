/*
 * Keeps a 28-band graphic EQ's state in battery-backed storage, and the processor and linked
 * objects in step with it. Messages arrive through HandleParameter: those with ready-made words
 * store and write them at once, while a single fader or type change sets mRecomputePending and
 * wakes the ticks. ActionTick then corrects the gains in mCalculation, and CalculateNewCoeffs
 * stores, writes and tells the dirty bands. Whenever words arrive that were not computed here,
 * mCalculation must be told, or a later correction would take them for its own. A type change also
 * mutes the wet path for some ticks, unless the EQ is bypassed.
 */
#include "DedodUri/Core/EQ/cGraphicEQUnit.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/EQ/cGraphicEQDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

#include <cstring>

cGraphicEQUnit::cGraphicEQUnit(const char* name, cGraphicEQDriver* driver, cNonVolatileStorageManager& storage,
                               bool forceDefaults)
    : cBlockAudioObject(name, cNumberOfParameters, true)
    , mDriver(driver)
{
    AllocateStorage(storage);
    const bool stored = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    if (forceDefaults || !stored)
    {
        // If the sentinels were wrong, they become right only after the defaults are in place, so
        // a start cut short here loads the defaults again next time.
        mSafe = false;
        LoadDefaults(true);
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    else
    {
        // Words kept from before the restart: computed for gains this unit no longer knows.
        for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
            mCalculation.WordsFromElsewhere(b);
        WriteAllBands();
        mDriver->SetBypass(GetBypass());
    }
    TakeOfflineCopy();
    // LoadDefaults sets mChanged; building the unit does not count as a change, so the flag is
    // cleared after it.
    mChanged = false;
    mTrackingChanges = false;
    mSafe = false;
}

cGraphicEQUnit::~cGraphicEQUnit()
{
    Unregister();
}

void cGraphicEQUnit::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mWords = static_cast<ULONG*>(
        storage.AllocateBBSRAM(sizeof(ULONG) * GraphicEQ::cNumberOfBands * GraphicEQ::cWordsPerBand));
    mFaders = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * GraphicEQ::cNumberOfBands));
    mBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mType = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

// ---------------------------------------------------------------------------
// Defaults, reset and scene preview

void cGraphicEQUnit::LoadDefaults(bool resetType)
{
    mChanged = true;
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        mFaders[b] = GAIN_WORD_0DB;
        tBandWords flat;
        cGraphicEQCalculation::FlatWords(b, flat);
        StoreWords(b, flat);
        // Tells the calculation that these words stand for 0 dB, so the next correction need not
        // compute a band that is still flat.
        mCalculation.WordsAreFlat(b);
    }
    *mBypass = 0;
    // Sent directly: StoreBypass would skip the write when the stored value is already 0, and the
    // processor may not hold it yet.
    mDriver->SetBypass(false);
    if (resetType && *mType != eGEQConstantQ)
    {
        *mType = eGEQConstantQ;
        // Comes after SetBypass(false), which opens the wet path and would otherwise undo the
        // mute. The flat words below then land while the path is silent.
        StartTempBypass();
    }
    WriteAllBands();
    InformSettings();
}

void cGraphicEQUnit::LoadDefaultsOfCurrentType()
{
    LoadDefaults(false);
}

void cGraphicEQUnit::Reset()
{
    mSafe = false;
    LoadDefaults(true);
}

void cGraphicEQUnit::TakeOfflineCopy()
{
    std::memcpy(mOfflineCopy.mWords, mWords, sizeof mOfflineCopy.mWords);
    std::memcpy(mOfflineCopy.mFaders, mFaders, sizeof mOfflineCopy.mFaders);
    mOfflineCopy.mBypass = *mBypass;
    mOfflineCopy.mType = *mType;
}

void cGraphicEQUnit::SetOffline(bool offline)
{
    if (offline)
    {
        TakeOfflineCopy();
        return;
    }
    // The processor dropped every word while offline: it still holds these.
    std::memcpy(mWords, mOfflineCopy.mWords, sizeof mOfflineCopy.mWords);
    std::memcpy(mFaders, mOfflineCopy.mFaders, sizeof mOfflineCopy.mFaders);
    *mBypass = mOfflineCopy.mBypass;
    *mType = mOfflineCopy.mType;
    // The calculation may have followed other settings since the copy was taken, so its last gains
    // no longer describe these words.
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
        mCalculation.WordsFromElsewhere(b);
    InformSettings();
}

// ---------------------------------------------------------------------------
// Action tick: the recompute and the end of the temporary bypass

void cGraphicEQUnit::ActionTick()
{
    const bool woken = TakeWake();
    // Nothing to compute or count until a change or a bypass wakes the unit.
    if (!mRecomputePending && !mTempBypass)
    {
        if (!woken)
            RestFromTicks();
        return;
    }
    if (mRecomputePending)
    {
        mRecomputePending = false;
        // The correction must come first: it sets the gains and dirty marks that
        // CalculateNewCoeffs uses. It takes all the faders, since one moved band changes what its
        // neighbours must give up.
        mCalculation.ModifyGainsForCombinationalGainReduction(mFaders, *mType);
        CalculateNewCoeffs();
    }
    if (mTempBypass)
    {
        // With a limit of 9, nine ticks count from 0 up to 9 and the tenth opens the path. A
        // recompute asked for by the type change has run above on the first of them, so the new
        // words are in place before the sound returns.
        if (mTempBypassTicks < cTempBypassTicks)
        {
            ++mTempBypassTicks;
        }
        else
        {
            mTempBypass = false;
            mTempBypassTicks = 0;
            // Bypass may have been switched on meanwhile; opening the wet path then would add it
            // to the dry one.
            if (!GetBypass())
                mDriver->SetTempBypass(false);
        }
    }
}

// Turns each dirty band's corrected gain and shape into words. WriteBand and InformBand read the
// words back from storage, so StoreWords has to come before both.
void cGraphicEQUnit::CalculateNewCoeffs()
{
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        if (!mCalculation.IsDirty(b))
            continue;
        mCalculation.ClearDirty(b);
        mChanged = true;
        tBandWords words;
        cGraphicEQCalculation::CalculateBandWords(b, mCalculation.GetGain(b), mCalculation.GetShape(b), words);
        StoreWords(b, words);
        WriteBand(b);
        InformBand(b);
    }
}

void cGraphicEQUnit::StartTempBypass()
{
    if (GetBypass())
        return;
    mTempBypass = true;
    // A second type change during the mute starts the count again.
    mTempBypassTicks = 0;
    WakeTicks();
    mDriver->SetTempBypass(true);
}

// ---------------------------------------------------------------------------
// Stored state

void cGraphicEQUnit::StoreWords(int band, const tBandWords& words)
{
    std::memcpy(mWords + GraphicEQ::cWordsPerBand * band, words, sizeof words);
}

bool cGraphicEQUnit::WordsDiffer(int band, const tBandWords& words) const
{
    return std::memcmp(mWords + GraphicEQ::cWordsPerBand * band, words, sizeof words) != 0;
}

void cGraphicEQUnit::StoreBypass(UBYTE bypass)
{
    if (bypass == *mBypass)
        return;
    *mBypass = bypass;
    mDriver->SetBypass(bypass != 0);
}

// Stores a new type and starts the mute, but asks for no recompute: SetGraphic and SetStatus bring
// words along with the type, and SetType asks for the recompute itself.
void cGraphicEQUnit::StoreType(UBYTE type)
{
    if (type == *mType)
        return;
    *mType = type;
    StartTempBypass();
}

void cGraphicEQUnit::WriteBand(int band)
{
    const ULONG* w = GetWords(band);
    mDriver->UpdateCoeff(band, w[0], w[1], w[2], w[3], w[4]);
}

void cGraphicEQUnit::WriteAllBands()
{
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
        WriteBand(b);
}

// ---------------------------------------------------------------------------
// Records

void cGraphicEQUnit::ReadWords(cKVNetReader& reader, tBandWords& words)
{
    for (ULONG& word : words)
        word = reader.Long();
}

// Bypass and type lead here but close the status record below. The field order must match
// SetGraphic and the intermediate's GraphicSet, which read this record.
void cGraphicEQUnit::WriteSettings(cKVNetWriter& writer) const
{
    writer.Byte(*mBypass);
    writer.Byte(*mType);
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        writer.Word(mFaders[b]);
        for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
            writer.Long(GetWords(b)[w]);
    }
}

void cGraphicEQUnit::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        writer.Word(mFaders[b]);
        for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
            writer.Long(GetWords(b)[w]);
    }
    writer.Byte(*mBypass);
    writer.Byte(*mType);
}

void cGraphicEQUnit::InformSettings()
{
    UBYTE payload[cSettingsLength];
    cKVNetWriter writer(payload, sizeof payload);
    WriteSettings(writer);
    InformOwn(P_SETTINGS, payload, cSettingsLength);
}

// Tells one band twice: as fader and words under the band's own method, and as words led by the
// band number under one method that the bands share. The fader sent is the position as set, not
// the corrected gain.
void cGraphicEQUnit::InformBand(int band)
{
    UBYTE record[cBandLength];
    cKVNetWriter writer(record, sizeof record);
    writer.Word(mFaders[band]);
    for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
        writer.Long(GetWords(band)[w]);
    InformOwn(static_cast<UWORD>(P_FIRST_BAND_RECORD + band), record, cBandLength);

    UBYTE coefficients[cBandCoefficientsLength];
    cKVNetWriter coefficientWriter(coefficients, sizeof coefficients);
    coefficientWriter.Byte(static_cast<UBYTE>(band));
    for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
        coefficientWriter.Long(GetWords(band)[w]);
    InformOwn(P_BAND_COEFFICIENTS, coefficients, cBandCoefficientsLength);
}

// ---------------------------------------------------------------------------
// Messages

bool cGraphicEQUnit::HandleParameter(const cKVNetMessage& message)
{
    // The band record range ends where the faders begin. True means the method was recognised,
    // even if its handler refused the payload.
    const UWORD method = message.mMethod;
    if (method == P_BYPASS)
        SetBypass(message);
    else if (method == P_SETTINGS)
        SetGraphic(message);
    else if (method == P_TYPE)
        SetType(message);
    else if (method >= P_FIRST_BAND_RECORD && method < P_FIRST_FADER)
        SetBandFaderAndCoeffAndInform(message, method - P_FIRST_BAND_RECORD);
    else if (method >= P_FIRST_FADER && method < P_FIRST_FADER + GraphicEQ::cNumberOfBands)
        SetFader(message, method - P_FIRST_FADER);
    else
        return false;
    return true;
}

void cGraphicEQUnit::SetBypass(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(reader.Byte()));
    if (!reader.Complete(GetName()))
        return;
    if (bypass != *mBypass)
    {
        StoreBypass(bypass);
        mChanged = true;
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetType(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE type = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (type != *mType)
    {
        StoreType(type);
        mChanged = true;
        // The same gain can need other words under a new bell, which a comparison of gains would
        // miss. A band that stays at 6 dB is therefore marked here, while one at 0 dB is left to
        // the correction.
        for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
            if (mCalculation.GetGain(b) != 0)
                mCalculation.MarkDirty(b);
        mRecomputePending = true;
        WakeTicks();
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetGraphic(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // The whole length is checked first because the loop writes straight into the stored state; a
    // short record must not leave half of it replaced.
    reader.Require(cSettingsLength);
    if (!reader.Complete(GetName()))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(reader.Byte()));
    const UBYTE type = reader.Byte();
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        mFaders[b] = reader.Word();
        tBandWords words;
        ReadWords(reader, words);
        StoreWords(b, words);
        // No recompute is asked for, so these words stay in use until the next fader or type
        // change, which computes every band again.
        mCalculation.WordsFromElsewhere(b);
    }
    StoreBypass(bypass);
    StoreType(type);
    WriteAllBands();
    mChanged = true;
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetBandFaderAndCoeffAndInform(const cKVNetMessage& message, int band)
{
    if (band < 0 || band >= GraphicEQ::cNumberOfBands)
    {
        KV_ERR("Band out of range: %d", band);
        return;
    }
    cKVNetReader reader(message);
    const UWORD fader = reader.Word();
    tBandWords words;
    ReadWords(reader, words);
    if (!reader.Complete(GetName()))
        return;
    mFaders[band] = fader;
    StoreWords(band, words);
    mCalculation.WordsFromElsewhere(band);
    WriteBand(band);

    UBYTE faderPayload[2] = {UBYTE(fader >> 8), UBYTE(fader)};
    // Links to the fader or the coefficients do not get the band record itself, so each is told
    // its part. The fader goes high byte first: 0x1234 becomes 0x12, 0x34.
    InformOwn(static_cast<UWORD>(P_FIRST_FADER + band), faderPayload, 2);
    UBYTE coefficients[cBandCoefficientsLength];
    cKVNetWriter writer(coefficients, sizeof coefficients);
    writer.Byte(static_cast<UBYTE>(band));
    for (ULONG word : words)
        writer.Long(word);
    InformOwn(P_BAND_COEFFICIENTS, coefficients, cBandCoefficientsLength);
    mChanged = true;
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetFader(const cKVNetMessage& message, int band)
{
    cKVNetReader reader(message);
    const UWORD fader = reader.Word();
    if (!reader.Complete(GetName()))
        return;
    // Only marks the band: a burst of moves within a tick costs one pass.
    mFaders[band] = fader;
    // Marked even if the corrected gain comes out unchanged, so that the band record with the new
    // fader position is still sent.
    mCalculation.MarkDirty(band);
    mRecomputePending = true;
    WakeTicks();
    mChanged = true;
}

void cGraphicEQUnit::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // The version is judged before the rest is read, since the layout depends on it. Its byte is
    // then used up, hence cStatusLength - 1 below.
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("Version number mismatch");
        return;
    }
    reader.Require(cStatusLength - 1);
    if (!reader.Complete(GetName()))
        return;
    UWORD faders[GraphicEQ::cNumberOfBands];
    tBandWords words[GraphicEQ::cNumberOfBands];
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        faders[b] = reader.Word();
        ReadWords(reader, words[b]);
    }
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(reader.Byte()));
    const UBYTE type = reader.Byte();

    bool differed = bypass != *mBypass || type != *mType;
    StoreBypass(bypass);
    StoreType(type);
    // The recalled words are used as they are.
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        if (faders[b] != mFaders[b])
        {
            mFaders[b] = faders[b];
            differed = true;
        }
        if (WordsDiffer(b, words[b]))
        {
            StoreWords(b, words[b]);
            WriteBand(b);
            differed = true;
        }
    }
    if (differed)
    {
        // One difference is enough to drop every band's last gain, since a corrected gain depends
        // on the neighbours and the type as well.
        for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
            mCalculation.WordsFromElsewhere(b);
        InformSettings();
    }
    mChanged = true;
}

void cGraphicEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_SETTINGS)
    {
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    UBYTE payload[cSettingsLength];
    cKVNetWriter writer(payload, sizeof payload);
    WriteSettings(writer);
    AnswerNewObject(connectionId, handle, destinationMethod, payload, cSettingsLength);
}
