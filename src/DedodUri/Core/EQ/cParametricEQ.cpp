/*
 * Stores the words and settings of an equaliser's bands and writes the words to the processor
 * through the driver. Band records arrive with finished words; coefficients are designed here only
 * for the defaults. A received record goes through mBands into storage, then to the driver, and
 * the message is passed on to the other objects. A recalled status does the same but writes only
 * bands whose words changed and announces the result itself. Storage must be allocated, with the
 * band count already limited, before any of this runs.
 */
#include "DedodUri/Core/EQ/cParametricEQ.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/EQ/cParametricEQDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <cmath>

namespace
{
// The defaults of one band: type, frequency word, and the frequency of the
// flat bell its words come from.
struct sPEQBandDefaults
{
    UBYTE mType;
    UWORD mFrequency;
    // In Hz. For a setup with mHasLPFBypass, LoadDefaults uses it as the corner of a real low-pass
    // instead of a flat bell.
    double mFlatAt;
};
// Used for a single band when the setup has mHasLPFBypass; other one-band setups take the next
// table.
constexpr sPEQBandDefaults cPEQLowPassDefaults[] = {{cParametricEQ::eLowPass, 41314, 1998.0}};
constexpr sPEQBandDefaults cPEQOneBandDefaults[] = {{cParametricEQ::eHighPass, 21398, 100.0}};
constexpr sPEQBandDefaults cPEQTwoBandDefaults[] = {
    {cParametricEQ::eHighPass, 16791, 50.0},
    {cParametricEQ::eLowPass, 56622, 20000.0},
};
constexpr sPEQBandDefaults cPEQFourBandDefaults[] = {
    {cParametricEQ::eBell, 18327, 63.0},
    {cParametricEQ::eBell, 26007, 200.0},
    {cParametricEQ::eBell, 42798, 2500.0},
    {cParametricEQ::eBell, 52014, 7000.0},
};
constexpr sPEQBandDefaults cPEQEightBandDefaults[] = {
    {cParametricEQ::eLowShelf, 18327, 63.0}, {cParametricEQ::eBell, 26007, 200.0},
    {cParametricEQ::eBell, 42798, 2500.0},   {cParametricEQ::eBell, 42798, 2500.0},
    {cParametricEQ::eBell, 42798, 2500.0},   {cParametricEQ::eBell, 42798, 2500.0},
    {cParametricEQ::eBell, 42798, 2500.0},   {cParametricEQ::eHighShelf, 49643, 7000.0},
};
}

cParametricEQ::cParametricEQ(const char* name, const sParametricEQSetup& setup, cParametricEQDriver* driver,
                             cNonVolatileStorageManager& storage)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mSetup(setup)
    , mDriver(driver)
{
    // Must come before the allocation and any loop over bands, since the message buffers below are
    // sized for cMaxBands.
    if (mSetup.mBands > cMaxBands)
    {
        KV_ERR("%s - %d bands, more than the %d an equaliser has: %d kept", GetName(), mSetup.mBands, cMaxBands,
               cMaxBands);
        mSetup.mBands = cMaxBands;
    }
    AllocateStorage(storage);
    const bool stored = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    // mForceDefaults overrules good sentinels, so such an equaliser begins with its defaults at
    // every start.
    StartFromStorage(
        stored && !mSetup.mForceDefaults, mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel,
        [this] { SendAll(); }, [this] { LoadDefaults(); });
}

cParametricEQ::~cParametricEQ()
{
    Unregister();
}

void cParametricEQ::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // The space taken depends on the band count, which therefore has to be final here.
    mBands.Allocate(storage, mSetup.mBands);
    mBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

// ---------------------------------------------------------------------------
// Words

ULONG cParametricEQ::CoefficientWord(double coefficient, ULONG multiplier, bool rounding)
{
    // Truncates toward zero, then adds 8 if asked. With a multiplier of 2^28, 1.0 becomes
    // 268435456 + 8 = 0x10000008.
    double scaled = std::trunc(coefficient * static_cast<double>(multiplier));
    if (rounding)
        scaled += 8.0;
    // An unstable or absurd section must not reach an undefined conversion.
    if (!(scaled == scaled))
        return 0;
    // Limits instead of wrapping: with 2^28, a coefficient of 8.0 reaches 2^31, which as a signed
    // word would turn negative.
    if (scaled >= 2147483647.0)
        return 0x7FFFFFFFu;
    if (scaled <= -2147483648.0)
        return 0x80000000u;
    // Goes through the signed type because converting a negative double straight to an unsigned
    // one is undefined. With 2^28 and rounding, -0.5 gives -134217728 + 8 = -134217720, which is
    // 0xF8000008.
    return static_cast<ULONG>(static_cast<SLONG>(scaled));
}

void cParametricEQ::CoefficientWords(const double (&coefficients)[cWordsPerBand], ULONG multiplier,
                                     ULONG (&words)[cWordsPerBand])
{
    // Words for the DSP multiplier are only truncated; those for other multipliers get the added
    // 8.
    for (int i = 0; i < cWordsPerBand; ++i)
        words[i] = CoefficientWord(coefficients[i], multiplier, multiplier != cDSPMultiplier);
}

// ---------------------------------------------------------------------------
// Defaults

void cParametricEQ::LoadDefaults()
{
    const sPEQBandDefaults* defaults = nullptr;
    switch (mSetup.mBands)
    {
    case 1:
        defaults = mSetup.mHasLPFBypass ? cPEQLowPassDefaults : cPEQOneBandDefaults;
        break;
    case 2:
        defaults = cPEQTwoBandDefaults;
        break;
    case 4:
        defaults = cPEQFourBandDefaults;
        break;
    case 8:
        defaults = cPEQEightBandDefaults;
        break;
    // The loop below still runs, with defaults null: types and frequencies keep what storage held,
    // and the zero coefficients become words of 0 + 8 = 8.
    default:
        KV_ERR("Unknown number of bands");
        break;
    }
    for (int band = 0; band < mSetup.mBands; ++band)
    {
        double c[cWordsPerBand] = {};
        if (defaults)
        {
            // Type and words are independent here. The first of two bands is stored as a high-pass
            // at word 16791, yet its words are a flat bell at 50 Hz, so the type shapes the sound
            // only once a record brings matching words.
            const sPEQBandDefaults& d = defaults[band];
            mBands.mTypes[band] = d.mType;
            mBands.mFrequencies[band] = d.mFrequency;
            if (mSetup.mHasLPFBypass)
                cBiquadFunctions::LPF(cButterworthQ, d.mFlatAt, mSetup.mScale, mSetup.mSamplePeriod, mSetup.mSampleRate,
                                      c[0], c[1], c[2], c[3], c[4]);
            else
                cBiquadFunctions::Bell(0.0, d.mFlatAt, cFlatBellWidth, mSetup.mScale, mSetup.mSamplePeriod, c[0], c[1],
                                       c[2], c[3], c[4]);
        }
        // The defaults are rounded for every target, DSP cores too.
        for (int i = 0; i < cWordsPerBand; ++i)
            mBands.mWords[band * cWordsPerBand + i] = CoefficientWord(c[i], mSetup.mMultiplier, true);
        mBands.mGains[band] = 0;
        mBands.mWidths[band] = cDefaultWidth;
        mBands.mConstantQ[band] = 0;
        mBands.mBypass[band] = 0;
    }
    *mBypass = mSetup.mBands <= 2 ? 1 : 0;
    // Comes after the bypass is set, because SendAll reads it for the low-pass bypass. One- and
    // two-band equalisers start bypassed, larger ones active.
    SendAll();
    mChanged = true;
    InformBypassAndAllBands();
}

// Differs from LoadDefaults in clearing mSafe first.
void cParametricEQ::Reset()
{
    mSafe = false;
    LoadDefaults();
}

// ---------------------------------------------------------------------------
// Processor

void cParametricEQ::SendBand(int band)
{
    const ULONG* w = mBands.Words(band);
    mDriver->UpdateCoefficients(static_cast<UBYTE>(band), w[0], w[1], w[2], w[3], w[4]);
}

void cParametricEQ::SendAll()
{
    SendLPFBypass();
    for (int band = 0; band < mSetup.mBands; ++band)
        SendBand(band);
}

void cParametricEQ::SendLPFBypass()
{
    // The low-pass filter's band keeps its real words while bypassed: the
    // processor's own bypass word silences it, for the whole filter and for
    // its one band alike.
    if (mSetup.mHasLPFBypass)
        mDriver->SetLPFBypassState(*mBypass != 0 || mBands.mBypass[0] != 0);
}

// ---------------------------------------------------------------------------
// Records

EqualiserProtocol::sBandRecord cParametricEQ::GetBand(int band) const
{
    return mBands.Get(band);
}

// Writes the processor whether or not the words changed, so wordsChanged is ignored. SetStatus is
// the path that skips equal words.
void cParametricEQ::TakeBand(int band, const EqualiserProtocol::sBandRecord& values)
{
    bool wordsChanged = false;
    mBands.Store(band, values, wordsChanged);
    SendBand(band);
}

// The bypass byte follows the last band. HandleAllBands and SetStatus read in this order, so all
// three must change together.
void cParametricEQ::WriteAllBands(cKVNetWriter& writer) const
{
    for (int band = 0; band < mSetup.mBands; ++band)
        GetBand(band).Write(writer);
    writer.Byte(*mBypass);
}

UWORD cParametricEQ::StatusLength() const
{
    return static_cast<UWORD>(EqualiserProtocol::EQStatusLength(mSetup.mBands));
}

void cParametricEQ::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(EqualiserProtocol::cEQStatusVersion);
    WriteAllBands(writer);
}

// The bypass goes out twice, alone and as the last byte of the all-bands record, because a client
// may subscribe to just one of the two.
void cParametricEQ::InformBypassAndAllBands()
{
    InformOwn(M_EQ_BYPASS, mBypass, 1);
    // Sized for the largest equaliser; only the bytes actually written, writer.Offset(), are sent.
    UBYTE payload[EqualiserProtocol::AllBandsLength(cMaxBands)];
    cKVNetWriter writer(payload, sizeof payload);
    WriteAllBands(writer);
    if (!writer.Failed())
        InformOwn(M_EQ_ALL_BANDS, payload, static_cast<UWORD>(writer.Offset()));
}

void cParametricEQ::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != EqualiserProtocol::cEQStatusVersion)
    {
        KV_ERR("PEQ - Mismatch version numbers");
        return;
    }
    // The loop stores each band as soon as it is read, so the whole length is demanded beforehand.
    // Otherwise a short message would leave some bands new and the rest old.
    reader.Require(EqualiserProtocol::AllBandsLength(mSetup.mBands));
    if (!reader.Complete(GetName()))
        return;
    bool changed = false;
    bool lpfBypassChanged = false;
    for (int band = 0; band < mSetup.mBands; ++band)
    {
        EqualiserProtocol::sBandRecord values{};
        values.Read(reader);
        // Remembered before Store overwrites it, for the comparison below.
        const UBYTE bandBypass = mBands.mBypass[band];
        bool wordsChanged = false;
        // Store must stay on the left of the ||. On the right it would be skipped for every band
        // after the first that changed.
        changed = mBands.Store(band, values, wordsChanged) || changed;
        if (wordsChanged)
            SendBand(band);
        // Only band 0 counts, as it is the only band whose bypass SendLPFBypass looks at.
        lpfBypassChanged = lpfBypassChanged || (band == 0 && bandBypass != mBands.mBypass[0]);
    }
    const UBYTE bypass = reader.Byte();
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        changed = true;
        lpfBypassChanged = true;
    }
    // Done once after the loop, when both the band's bypass and the overall one have their final
    // values.
    if (lpfBypassChanged)
        SendLPFBypass();
    if (changed)
        InformBypassAndAllBands();
    // Set even if the status brought nothing new, as in the high-pass filter.
    mChanged = true;
}

// ---------------------------------------------------------------------------
// Messages

bool cParametricEQ::HandleParameter(const cKVNetMessage& message)
{
    // True means the method belongs here, even if its handler then refuses the message.
    switch (message.mMethod)
    {
    case M_EQ_BAND_SET:
        HandleBandSet(message);
        return true;
    case M_EQ_ALL_BANDS:
        HandleAllBands(message);
        return true;
    case M_EQ_BYPASS:
        HandleBypass(message);
        return true;
    default:
        return false;
    }
}

void cParametricEQ::HandleBandSet(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE band = reader.Byte();
    EqualiserProtocol::sBandRecord values{};
    values.Read(reader);
    if (!reader.Complete(GetName()))
        return;
    // Bands count from 0, so a four-band equaliser takes 0 to 3. The check must precede TakeBand,
    // which uses the number as an index into storage.
    if (band >= mSetup.mBands)
    {
        KV_ERR("Parametric EQ Band number out-of-range = %d", band);
        return;
    }
    TakeBand(band, values);
    // The record may have changed the band's own bypass, which is part of the low-pass bypass.
    // Without mHasLPFBypass this does nothing.
    SendLPFBypass();
    mChanged = true;
    InformOtherObjects(message);
}

void cParametricEQ::HandleAllBands(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // As in SetStatus, the length is settled first because bands are stored while reading.
    reader.Require(EqualiserProtocol::AllBandsLength(mSetup.mBands));
    if (!reader.Complete(GetName()))
        return;
    for (int band = 0; band < mSetup.mBands; ++band)
    {
        EqualiserProtocol::sBandRecord values{};
        values.Read(reader);
        TakeBand(band, values);
    }
    *mBypass = reader.Byte();
    // Follows the read of the overall bypass, the last byte of the message, since it combines that
    // with band 0's own.
    SendLPFBypass();
    mChanged = true;
    InformOtherObjects(message);
}

void cParametricEQ::HandleBypass(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE bypass = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    // The words follow from the front end; the processor is written with them.
    *mBypass = bypass;
    mChanged = true;
    InformOtherObjects(message);
}

void cParametricEQ::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_EQ_BYPASS:
        AnswerNewObject(connectionId, handle, destinationMethod, mBypass, 1);
        return;
    // Gives a new subscriber the same layout that InformBypassAndAllBands sends on a change.
    case M_EQ_ALL_BANDS:
    {
        UBYTE payload[EqualiserProtocol::AllBandsLength(cMaxBands)];
        cKVNetWriter writer(payload, sizeof payload);
        WriteAllBands(writer);
        if (!writer.Failed())
            AnswerNewObject(connectionId, handle, destinationMethod, payload, static_cast<UWORD>(writer.Offset()));
        return;
    }
    // A band-set message starts with its band number, and a subscription names none, so there is
    // no single value to answer with.
    case M_EQ_BAND_SET:
        KV_ERR("M_EQ_BAND_SET - Cannot by read");
        return;
    default:
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
