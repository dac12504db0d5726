/*
 * Keeps one compressor's parameters in non-volatile storage and turns them into driver settings. A
 * set message is checked, stored, sent to the driver by a step that reads the stored value back,
 * and then passed on to the objects linked to this one. The current model decides which values
 * count, how release is produced and which limits apply, so changing it resends much of the driver
 * state. Whole-state work (start-up, reset, model defaults, status recall) reuses the same driver
 * steps. Values must therefore be in the store before a step is called.
 */
#include "DedodUri/Core/cCompressor.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/cCompressorCoefficients.h"
#include "DedodUri/Core/cCompressorDriver.h"
#include "DedodUri/Core/sCompressorTables.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

#include <cstring>

namespace
{
// Defaults of the stored values.
constexpr SWORD cCompDefaultThreshold = 0;
constexpr UWORD cCompDefaultRelease = 33954;
constexpr UWORD cCompDefaultAttack = 21823;
constexpr UWORD cCompDefaultRatio = 20;
constexpr SWORD cCompDefaultDry = GAIN_OFF;
constexpr UWORD cCompDefaultDuckHold = 31374;
constexpr UWORD cCompDefaultA76Attack = 47661;
constexpr UWORD cCompDefaultA76Release = 33951;
// Stored gains count 256 steps to the dB: 18 * 256 = 4608.
constexpr SWORD cCompMakeupMaximum = 4608;   // +18 dB
constexpr SWORD cCompMakeupCutMinimum = -4608; // -18 dB for the models that may cut

// Side-chain band defaults: a flat 0 dB bell at each end of the range.
constexpr UWORD cCompDefaultBandFrequency[2] = {16791, 56622};
constexpr UWORD cCompDefaultBandQuality[2] = {2688, 2688};
constexpr UBYTE cCompDefaultBandType[2] = {1, 0};
constexpr double cCompDefaultBellHz[2] = {50.0, 20000.0};
constexpr double cCompDefaultBellWidth = 2.41;
constexpr double cCompSampleRate = 96000.0;
constexpr double cCompBiquadScale = 1.0;

// Defaults of the current model (method 12).
struct sCompModelDefaults
{
    // In the stored gain unit, so -1536 is -6 dB and -3456 is -13.5 dB.
    SWORD mThreshold;
    // When this is 0.0 the word in mAttack is used instead. The release pair below works the same
    // way: the fourth row takes 0.0015 s and 0.13 s and ignores its two zero words.
    double mAttackSeconds; // > 0: a fixed time turned into a word
    UWORD mAttack;
    double mReleaseSeconds;
    UWORD mRelease;
    UWORD mRatio;
    bool mKnee;
};
// Indexed directly by model number, so the rows must stay in the order of the model enumeration,
// as must the titles in CompressTypeTitle.
constexpr sCompModelDefaults cCompModelDefaults[cNumberOfCompressTypes] = {
    {-1536, 0.0, 17471, 0.0, 31374, 20, false},
    {-2304, 0.0, 21823, 0.0, 31374, 20, false},
    {-3584, 0.0, 21823, 0.0, 33954, 30, false},
    {-3456, 0.0015, 0, 0.13, 0, 20, true},
    {-4416, 0.0005, 0, 0.08, 0, 24, false},
    {-1792, 0.0, 26674, 0.0, 29399, 0, false},
    {-1536, 0.0, 17471, 0.0, 31374, 20, false},
};

// Fixed time constants of the 16T and 16 VU models.
constexpr double cComp16TAttack = 0.0015;
// SetAutoAttackReleaseHoldAndDelay writes these times into the stored attack and release. The
// matching rows of the defaults table repeat them and have to be changed together with them.
constexpr double cComp16TRelease = 0.13;
constexpr double cComp16VUAttack = 0.0005;
constexpr double cComp16VURelease = 0.08;

// Peak Limiter 76 attack and release scaling in ratio state 0, by A/B state.
constexpr double cCompA76AttackScale[2] = {4.0, 2.5};
// Index 0 serves A/B state 0 and index 1 any other value. With ratio state 0 and A/B state 0, the
// release time is multiplied by 0.4 and the attack time by 4.0.
constexpr double cCompA76ReleaseScale[2] = {0.4, 0.2};

// A time as the word quantises it.
double CompQuantisedTime(double seconds)
{
    // The round trip gives a time from a table or a product the same rounding as a time that
    // arrived as a parameter word, so equal settings lead to equal coefficients.
    return UWORDToTime(TimeToUWORD(seconds));
}

// For these models attack and release are constants: the parameter handler does not store received
// times, and a model change reports the fixed ones.
bool CompTypeFixesTimes(SLONG type)
{
    return type == eCompress16T || type == eCompress16VU;
}

// The 16T model is not among these although its times are fixed; its default even has the knee on.
bool CompTypeForcesKneeOff(SLONG type)
{
    return type == eCompress16VU || type == eCompressDucker || type == eCompressPeakLimiter76;
}

// Small bounded writer of a big-endian record.
class cCompRecordWriter
{
public:
    // The caller keeps ownership of data, which must stay valid while the writer is used.
    cCompRecordWriter(UBYTE* data, int size)
        : mData(data)
        , mSize(size)
    {
    }
    void Byte(UBYTE value)
    {
        // A byte past the end is dropped but still counted, so Offset tells how much was asked for
        // and may exceed the size.
        if (mOffset + 1 <= mSize)
            mData[mOffset] = value;
        mOffset += 1;
    }
    void Word(UWORD value)
    {
        Byte(static_cast<UBYTE>(value >> 8));
        Byte(static_cast<UBYTE>(value));
    }
    void Long(ULONG value)
    {
        Word(static_cast<UWORD>(value >> 16));
        Word(static_cast<UWORD>(value));
    }
    int Offset() const { return mOffset; }

private:
    UBYTE* mData;
    int mSize;
    int mOffset = 0;
};
}

const char* CompressTypeTitle(SLONG type)
{
    static constexpr const char* cTitles[cNumberOfCompressTypes] = {
        "Compressor Manual Peak", "Compressor Manual RMS", "Compressor Opto",
        "Compressor 16T", "Compressor 16 VU", "Compressor Ducker", "Compressor Peak Limiter 76",
    };
    // Returns null for a number outside the model range, so callers must test the result before
    // printing it.
    return type >= 0 && type < cNumberOfCompressTypes ? cTitles[type] : nullptr;
}

cCompressor::cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage,
                         bool forceDefaults)
    : cAudioObject(name, cNumberOfParameters, false)
    , mDriver(driver)
{
    // The value pointers are set here, so this has to come before any load, check or driver step.
    AllocateStorage(storage);
    // Correct sentinels show only that the block was written as a whole by this class. The range
    // checks that follow catch damage to the values in between.
    const bool sentinelsCorrect =
        storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    bool valid = sentinelsCorrect;
    if (sentinelsCorrect && !StoredStateIsValid())
    {
        KV_ERR("%s - stored state is corrupt, defaults loaded", GetName());
        valid = false;
    }
    if (forceDefaults || !valid)
    {
        // Defaults go into the store before the sentinels are written, so a first start that is
        // cut short leaves no valid sentinels around half-filled values.
        LoadGlobalDefaults();
        UpdateComp();
        UpdateFrontEnd();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    else
    {
        // The stored state is kept as it is and only the driver is brought into line with it;
        // unlike the defaults path, nothing is sent to linked objects.
        UpdateComp();
    }
    // Cleared last so that nothing done during construction counts as a change.
    mTrackingChanges = false;
    mChanged = false;
}

cCompressor::~cCompressor()
{
    Unregister();
}

// The two sentinel words are requested first and last, around the values they vouch for. Nothing
// is initialised here, because the memory may still hold the state of the last run, which the
// constructor checks next.
void cCompressor::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mEnabled = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mThreshold = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mRelease = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAttack = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRatio = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mMakeupGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mKnee = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mCompressType = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mWetGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mDryGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mParallel = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mAttackState = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mRecoveryState = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mOptoBurn = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mOptoTransient = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mDuckDepth = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mDuckHold = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mA76RatioState = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mA76Attack = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mA76Release = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mA76ABState = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mInputGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mOutputGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    // Both bands share one array: coefficient i of band b is at b * cCoefficientsPerBand + i, so
    // with five per band, band 1 starts at index 5.
    mSideChainCoefficients =
        static_cast<ULONG*>(storage.AllocateBBSRAM(cNumberOfBands * cCoefficientsPerBand * sizeof(ULONG)));
    mSideChainGains = static_cast<SWORD*>(storage.AllocateBBSRAM(cNumberOfBands * sizeof(SWORD)));
    mSideChainFrequencies = static_cast<UWORD*>(storage.AllocateBBSRAM(cNumberOfBands * sizeof(UWORD)));
    mSideChainQualities = static_cast<UWORD*>(storage.AllocateBBSRAM(cNumberOfBands * sizeof(UWORD)));
    mSideChainTypes = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfBands));
    mSideChainConstantQ = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfBands));
    mSideChainBandBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfBands));
    mSideChainBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

bool cCompressor::StoredStateIsValid() const
{
    // Values that select a table entry or a model must be in range; a stored
    // state that holds anything else was damaged and is not used.
    return *mCompressType >= 0 && *mCompressType < cNumberOfCompressTypes &&
           *mRatio <= sCompressorTables::cLastRatioIndex &&
           *mAttackState < sCompressorTables::cNumberOfOptoStates &&
           *mRecoveryState < sCompressorTables::cNumberOfOptoStates &&
           *mA76RatioState < sCompressorTables::cNumberOfLimiterRatioStates && *mEnabled <= 1 && *mKnee <= 1 &&
           *mParallel <= 1;
}

// Changes the store only. The callers follow it with UpdateComp, which sends the coefficients of
// both bands to the driver.
void cCompressor::LoadSideChainDefaults()
{
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        double c[cCoefficientsPerBand] = {};
        const double gain = 0.0;
        const double samplePeriod = 1.0 / cCompSampleRate;
        // With a gain of 0 dB a bell passes the signal unchanged whatever its frequency and width,
        // so the default bands have no audible effect. The coefficients are stored already in
        // fixed point, the form in which messages carry them and the driver takes them.
        cBiquadFunctions::Bell(gain, cCompDefaultBellHz[band], cCompDefaultBellWidth, cCompBiquadScale, samplePeriod,
                               c[0], c[1], c[2], c[3], c[4]);
        for (int i = 0; i < cCoefficientsPerBand; ++i)
            mSideChainCoefficients[band * cCoefficientsPerBand + i] =
                cCompressorCoefficients::ToFixed4d28(c[i]);
        mSideChainGains[band] = 0;
        mSideChainFrequencies[band] = cCompDefaultBandFrequency[band];
        mSideChainQualities[band] = cCompDefaultBandQuality[band];
        mSideChainTypes[band] = cCompDefaultBandType[band];
        mSideChainConstantQ[band] = 0;
        mSideChainBandBypass[band] = 0;
    }
    *mSideChainBypass = 1;
}

// Fills the whole store, model included, without touching the driver or linked objects. Callers
// must follow with UpdateComp and UpdateFrontEnd, in that order, because UpdateComp may itself
// rewrite stored times.
void cCompressor::LoadGlobalDefaults()
{
    *mEnabled = 0;
    *mThreshold = cCompDefaultThreshold;
    *mRelease = cCompDefaultRelease;
    *mAttack = cCompDefaultAttack;
    *mRatio = cCompDefaultRatio;
    *mMakeupGain = 0;
    *mKnee = 0;
    *mCompressType = eCompressManualRMS;
    *mWetGain = 0;
    *mDryGain = cCompDefaultDry;
    *mParallel = 0;
    *mAttackState = 0;
    *mRecoveryState = 0;
    *mOptoBurn = 0;
    *mOptoTransient = 0;
    *mDuckDepth = 0;
    *mDuckHold = cCompDefaultDuckHold;
    *mA76RatioState = 0;
    *mA76Attack = cCompDefaultA76Attack;
    *mA76Release = cCompDefaultA76Release;
    *mA76ABState = 0;
    *mInputGain = 0;
    *mOutputGain = 0;
    LoadSideChainDefaults();
}

// Returns to the global defaults and therefore to the Manual RMS model; LoadDefaultsByCurrentType
// is the one that keeps the model.
void cCompressor::Reset()
{
    LoadGlobalDefaults();
    UpdateComp();
    UpdateFrontEnd();
}

// Resets everything except the model, in three layers: values common to all models, then the row
// of the defaults table, then the few extra values of Opto, Ducker and Peak Limiter 76. The later
// layers overwrite the first, so their order matters. Driver and linked objects are updated at the
// end.
void cCompressor::LoadDefaultsByCurrentType()
{
    SLONG type = *mCompressType;
    *mEnabled = 0;
    *mMakeupGain = 0;
    *mInputGain = 0;
    *mOutputGain = 0;
    *mWetGain = 0;
    *mDryGain = GAIN_OFF;
    *mParallel = 0;
    *mOptoBurn = 0;
    *mAttackState = 0;
    *mRecoveryState = 0;
    *mOptoTransient = 0;
    LoadSideChainDefaults();
    *mDuckDepth = 0;
    *mDuckHold = cCompDefaultDuckHold;
    *mA76RatioState = 0;
    *mA76Attack = cCompDefaultA76Attack;
    *mA76Release = cCompDefaultA76Release;
    *mA76ABState = 0;

    // The type indexes the defaults table below, so an unknown one is replaced by Manual RMS
    // before any lookup.
    if (type < 0 || type >= cNumberOfCompressTypes)
    {
        KV_ERR("Unhandled Comp Type: %d", static_cast<int>(type));
        *mThreshold = 0;
        *mAttack = cCompDefaultAttack;
        *mRelease = cCompDefaultRelease;
        *mRatio = cCompDefaultRatio;
        *mCompressType = eCompressManualRMS;
        type = eCompressManualRMS;
    }
    else
    {
        // For the 16 VU model the attack is 0.0005 s turned into a word, while for Manual RMS the
        // word 21823 is copied as it stands.
        const sCompModelDefaults& d = cCompModelDefaults[type];
        *mThreshold = d.mThreshold;
        *mAttack = d.mAttackSeconds > 0.0 ? TimeToUWORD(d.mAttackSeconds) : d.mAttack;
        *mRelease = d.mReleaseSeconds > 0.0 ? TimeToUWORD(d.mReleaseSeconds) : d.mRelease;
        *mRatio = d.mRatio;
        *mKnee = d.mKnee ? 1 : 0;
    }
    if (type == eCompressOpto)
    {
        *mRecoveryState = 1;
        *mOptoTransient = 1;
    }
    else if (type == eCompressDucker)
    {
        *mDuckDepth = 5120;
        *mDuckHold = 31367;
    }
    else if (type == eCompressPeakLimiter76)
    {
        *mA76RatioState = 1;
        *mA76Attack = 48238;
        *mA76Release = 33375;
        *mA76ABState = 1;
    }
    // Must precede UpdateFrontEnd, so that linked objects are told the values the driver steps
    // leave in the store.
    UpdateComp();
    UpdateFrontEnd();
}

// ---------------------------------------------------------------------------
// Driver steps

bool cCompressor::TypeInRange() const
{
    // The stored type is signed and 32 bits wide, so both ends are tested. Some callers use the
    // method only for its log entry and ignore the result.
    if (*mCompressType >= 0 && *mCompressType < cNumberOfCompressTypes)
        return true;
    KV_ERR("mCompressType out of range = %d", static_cast<int>(*mCompressType));
    return false;
}

// Gives the makeup range of a model: -18 to +18 dB for Opto, 16T and 16 VU, exactly 0 for Ducker,
// and 0 to +18 dB for the others.
void cCompressor::MakeupLimits(SLONG type, SWORD& minimum, SWORD& maximum)
{
    maximum = cCompMakeupMaximum;
    switch (type)
    {
    case eCompressOpto:
    case eCompress16T:
    case eCompress16VU:
        minimum = cCompMakeupCutMinimum;
        break;
    case eCompressDucker:
        minimum = 0;
        maximum = 0;
        break;
    default:
        minimum = 0;
        break;
    }
}

// A makeup of -1000 stays -1000 with Opto but becomes 0 with Manual Peak; with Ducker every value
// becomes 0.
SWORD cCompressor::ClampMakeup(SLONG type, SWORD gain) const
{
    SWORD minimum = 0;
    SWORD maximum = 0;
    MakeupLimits(type, minimum, maximum);
    if (gain < minimum)
        return minimum;
    if (gain > maximum)
        return maximum;
    return gain;
}

// Chooses the two path gains; the driver call takes dry first, then wet. Disabled means dry at 0
// dB with wet off, enabled without parallel means wet only, and just the enabled parallel case
// uses the stored gains. Those gains survive in the store while unused, so switching parallel on
// brings them back.
void cCompressor::ApplyWetDry()
{
    if (!*mEnabled)
        mDriver->ChangeWetDry(0, GAIN_OFF);
    else if (!*mParallel)
        mDriver->ChangeWetDry(GAIN_OFF, 0);
    else
        mDriver->ChangeWetDry(*mDryGain, *mWetGain);
}

void cCompressor::SendMakeupGain()
{
    if (!TypeInRange())
        return;
    // The driver has a single makeup stage. Peak Limiter 76 uses it for its output gain, so this
    // step must be repeated whenever that model is entered or left.
    mDriver->ChangeMakeupGain(*mCompressType == eCompressPeakLimiter76 ? *mOutputGain : *mMakeupGain);
}

// Sends nothing for Peak Limiter 76, whose threshold comes from the limiter table along with its
// ratio. The stored threshold therefore has to be sent again when that model is left.
void cCompressor::SendThreshold()
{
    if (!TypeInRange())
        return;
    if (*mCompressType != eCompressPeakLimiter76)
        mDriver->ChangeThreshold(*mThreshold);
}

void cCompressor::SendRatio()
{
    mDriver->ChangeRatio(*mRatio, *mCompressType);
}

// Only computes mReleaseCoefficient; the caller sends it on the matching path. Manual Peak, 16T
// and 16 VU need the linear release call, the exponential models the other one. Peak Limiter 76
// has its own release step and falls into the default branch, which keeps the old coefficient.
void cCompressor::SetReleaseTimeCoeffByType()
{
    const double seconds = UWORDToTime(*mRelease);
    switch (*mCompressType)
    {
    case eCompressManualPeak:
    case eCompress16T:
    case eCompress16VU:
        mReleaseCoefficient = cCompressorCoefficients::LinearReleaseWord(seconds);
        break;
    case eCompressManualRMS:
    case eCompressOpto:
    case eCompressDucker:
        mReleaseCoefficient = cCompressorCoefficients::ExponentialTimeWord(seconds);
        break;
    default:
        KV_ERR("mCompressType out of range = %d", static_cast<int>(*mCompressType));
        break;
    }
}

// Uses the stored attack word, so a model with a fixed attack must write that word first.
void cCompressor::SendExpAttack()
{
    mAttackCoefficient = cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(*mAttack));
    mDriver->ChangeExpAttack(mAttackCoefficient);
}

// The hold is stored as a time word but the driver counts samples.
void cCompressor::SendDuckHold()
{
    mDuckHoldSamples = cCompressorCoefficients::SampleCount(UWORDToTime(*mDuckHold));
    mDriver->ChangeDuckHold(mDuckHoldSamples);
}

void cCompressor::SendAttackState()
{
    // Used if the stored state has no table entry, so that an attack is still set; the detector
    // values are then left as they were.
    double seconds = sCompressorTables::cOptoAttackFallbackSeconds;
    if (*mAttackState < sCompressorTables::cNumberOfOptoStates)
    {
        const sCompressorOptoAttack& state = sCompressorTables::cOptoAttack[*mAttackState];
        seconds = state.mSeconds;
        mDriver->ChangeRMSPk(state.mDetectorA, state.mDetectorB);
    }
    else
    {
        KV_ERR("mAttackState out of range = %d", *mAttackState);
    }
    // The Opto attack comes from the table, and the stored attack word is neither used nor
    // altered.
    mAttackCoefficient = cCompressorCoefficients::ExponentialTimeWord(CompQuantisedTime(seconds));
    mDriver->ChangeExpAttack(mAttackCoefficient);
}

// Sends the complete Opto release. Burn and transient are on/off gates for amounts that depend on
// the recovery state, which is why a change to either flag also comes through here.
void cCompressor::SendRecoveryState()
{
    double seconds = sCompressorTables::cOptoRecoveryFallbackSeconds;
    if (*mRecoveryState < sCompressorTables::cNumberOfOptoStates)
    {
        const sCompressorOptoRecovery& state = sCompressorTables::cOptoRecovery[*mRecoveryState];
        seconds = state.mSeconds;
        mDriver->ChangeTransientRelease(*mOptoTransient ? state.mTransientRelease : 0);
        mDriver->ChangeReleaseBurn(*mOptoBurn ? state.mReleaseBurn : 0);
    }
    else
    {
        KV_ERR("mRecoveryState out of range = %d", *mRecoveryState);
    }
    // Opto releases on the exponential path, so the linear path left by a previous model has to be
    // zeroed.
    mDriver->ChangeLinRelease(0);
    mDriver->ChangeExpRelease(cCompressorCoefficients::ExponentialTimeWord(CompQuantisedTime(seconds)));
}

void cCompressor::SendAmplifier76Attack()
{
    // The knob words of this model run the opposite way to ordinary time words, so all bits are
    // inverted: the default 47661 becomes 65535 - 47661 = 17874 before it is converted to a time.
    const UWORD word = static_cast<UWORD>(~*mA76Attack);
    double seconds = UWORDToTime(word);
    // Only ratio state 0 scales the time. With A/B state 0, the default word gives the time of
    // word 17874 multiplied by 4, rounded to a time a word can express.
    if (*mA76RatioState == 0)
        seconds = CompQuantisedTime(seconds * cCompA76AttackScale[*mA76ABState ? 1 : 0]);
    mAttackCoefficient = cCompressorCoefficients::ExponentialTimeWord(seconds);
    mDriver->ChangeExpAttack(mAttackCoefficient);
}

void cCompressor::SendAmplifier76Release()
{
    // The exponential path carries this model's release, so the linear one is cleared first, as
    // for Opto.
    mDriver->ChangeLinRelease(0);
    const UWORD word = static_cast<UWORD>(~*mA76Release);
    double seconds = UWORDToTime(word);
    if (*mA76RatioState == 0)
        seconds = CompQuantisedTime(seconds * cCompA76ReleaseScale[*mA76ABState ? 1 : 0]);
    mDriver->ChangeExpRelease(cCompressorCoefficients::ExponentialTimeWord(seconds));
}

// Attack and release are sent along with the table settings because their scaling depends on the
// ratio state and the A/B state, the same two values that select the table row. The early return
// lets callers use this without checking the model.
void cCompressor::SendAmplifier76RatioSettingsAndAttackRelease()
{
    if (*mCompressType != eCompressPeakLimiter76)
        return;
    if (*mA76RatioState < sCompressorTables::cNumberOfLimiterRatioStates)
    {
        // Any non-zero A/B state selects the second half of the table, so the stored byte need not
        // be exactly 1.
        const sCompressorLimiterSetting& s = sCompressorTables::cLimiterSettings[*mA76ABState ? 1 : 0][*mA76RatioState];
        mDriver->ChangeFeedbackFactorRatioAndThreshold(s.mFactor, sCompressorTables::cLimiterSecondCoefficient,
                                                       s.mLevel, s.mRatio, s.mThreshold);
        // The general model step skips detector and peak hold for this model, so they are set
        // here.
        mDriver->ChangeRMSPk(0, 0);
        mDriver->ChangePKHoldDecay(sCompressorTables::cPeakHoldDecay);
        mDriver->ChangeHold(sCompressorTables::cHold);
    }
    else
    {
        KV_ERR("Unhandled A76 Ratio: %d", *mA76RatioState);
    }
    SendAmplifier76Attack();
    SendAmplifier76Release();
}

// Sets up all timing for the current model: feedback mode, detector, attack, the release path and
// the ducking values. It must run after every model change, since each branch clears the release
// parts its model does not use and the previous model may have left them set. For 16T and 16 VU it
// also writes the fixed times into the store, replacing earlier ones.
void cCompressor::SetAutoAttackReleaseHoldAndDelay()
{
    const SLONG type = *mCompressType;
    if (type < 0 || type >= cNumberOfCompressTypes)
    {
        KV_ERR("mCompressType out of range = %d", static_cast<int>(type));
        return;
    }
    // Called for every model, so leaving Peak Limiter 76 switches feedback off again.
    mDriver->ChangeCompUsesFeedback(type == eCompressPeakLimiter76);
    switch (type)
    {
    case eCompressManualPeak:
        mDriver->ChangeRMSPk(0, 0);
        break;
    case eCompressManualRMS:
        mDriver->ChangeRMSPk(0xA0000, 0x90000);
        break;
    case eCompress16T:
        mDriver->ChangeRMSPk(0x28000, 0x20000);
        break;
    case eCompress16VU:
        mDriver->ChangeRMSPk(0x48000, 0x38000);
        break;
    case eCompressDucker:
        mDriver->ChangeRMSPk(0, 0);
        break;
    default:
        break; // Opto: by its attack state; Peak Limiter 76: with its settings
    }
    if (type != eCompressPeakLimiter76)
    {
        mDriver->ChangePKHoldDecay(sCompressorTables::cPeakHoldDecay);
        mDriver->ChangeHold(sCompressorTables::cHold);
    }

    switch (type)
    {
    // Manual Peak releases on the linear path; burn, transient and the exponential path are zeroed
    // so that just one release is active.
    case eCompressManualPeak:
        SendExpAttack();
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeExpRelease(0);
        mDriver->ChangeTransientRelease(0);
        SetReleaseTimeCoeffByType();
        mDriver->ChangeLinRelease(mReleaseCoefficient);
        break;
    // The mirror image of Manual Peak: the linear path is zeroed and the coefficient goes out as
    // an exponential release.
    case eCompressManualRMS:
    case eCompressDucker:
        SendExpAttack();
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeLinRelease(0);
        mDriver->ChangeTransientRelease(0);
        SetReleaseTimeCoeffByType();
        mDriver->ChangeExpRelease(mReleaseCoefficient);
        break;
    case eCompressOpto:
        SendAttackState();
        mDriver->ChangeLinRelease(0);
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeTransientRelease(0);
        // Comes after the zeroing above, because it sets burn and transient again from the stored
        // flags; the other way round both would be lost.
        SendRecoveryState();
        break;
    // The times are written to the store before each send, as SendExpAttack and
    // SetReleaseTimeCoeffByType read them from there.
    case eCompress16T:
    case eCompress16VU:
        *mAttack = TimeToUWORD(type == eCompress16T ? cComp16TAttack : cComp16VUAttack);
        SendExpAttack();
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeExpRelease(0);
        mDriver->ChangeTransientRelease(0);
        *mRelease = TimeToUWORD(type == eCompress16T ? cComp16TRelease : cComp16VURelease);
        SetReleaseTimeCoeffByType();
        mDriver->ChangeLinRelease(mReleaseCoefficient);
        break;
    case eCompressPeakLimiter76:
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeTransientRelease(0);
        SendAmplifier76RatioSettingsAndAttackRelease();
        break;
    default:
        break;
    }

    if (type == eCompressDucker)
    {
        SendDuckHold();
        mDriver->ChangeDuckDepth(*mDuckDepth);
    }
    else
    {
        // Models other than Ducker get a neutral hold and a depth of 0. The stored ducking values
        // are not touched, so they are still there when Ducker is selected again.
        mDuckHoldSamples = sCompressorTables::cDefaultDuckHoldSamples;
        mDriver->ChangeDuckHold(mDuckHoldSamples);
        mDriver->ChangeDuckDepth(0);
    }
}

// The driver receives only the coefficients. Gain, frequency, quality and type of a band are kept
// for the user interface and for status records, and changing them alone does not alter the sound.
void cCompressor::SendBandCoefficients(int band)
{
    const ULONG* c = &mSideChainCoefficients[band * cCoefficientsPerBand];
    mDriver->UpdateSideChainCoefficients(static_cast<UBYTE>(band), cCoefficientsPerBand, c[0], c[1], c[2], c[3], c[4]);
}

// Sends the whole stored state to the driver but informs nobody. The ratio goes out before the
// timing step, because for Peak Limiter 76 that step sends a ratio and threshold of its own, which
// must come last.
void cCompressor::UpdateComp()
{
    ApplyWetDry();
    SendMakeupGain();
    SendRatio();
    mDriver->ChangeKnee(*mKnee != 0);
    SendThreshold();
    SetAutoAttackReleaseHoldAndDelay();
    mDriver->ChangeInGain(*mInputGain);
    SendBandCoefficients(0);
    SendBandCoefficients(1);
}

// ---------------------------------------------------------------------------
// Informs

void cCompressor::InformOwn(UWORD method, const UBYTE* payload, UWORD length)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
    if (length)
        std::memcpy(mOutMessage.Data(), payload, length);
    InformOtherObjects(mOutMessage);
}

void cCompressor::InformOwnByte(UWORD method, UBYTE value)
{
    InformOwn(method, &value, 1);
}

void cCompressor::InformOwnWord(UWORD method, UWORD value)
{
    const UBYTE payload[2] = {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)};
    InformOwn(method, payload, 2);
}

// Parameter messages carry gains in the converted word form, whereas band and status records carry
// the raw signed value. The two must not be mixed.
void cCompressor::InformOwnGain(UWORD method, SWORD gain)
{
    InformOwnWord(method, GainToUWORD(gain));
}

void cCompressor::InformMakeupRange()
{
    UBYTE payload[5];
    const UWORD length = BuildParameterPayload(P_MAKEUP_RANGE, payload);
    InformOwn(P_MAKEUP_RANGE, payload, length);
}

void cCompressor::InformAllBands()
{
    UBYTE payload[cAllBandsLength];
    const UWORD length = BuildParameterPayload(P_SIDE_CHAIN_BANDS, payload);
    InformOwn(P_SIDE_CHAIN_BANDS, payload, length);
}

// Builds the wire form of one parameter from the store and returns its length, or 0 if the method
// cannot be read. The single-parameter informs, the full update and the answer to a new subscriber
// share it, so they agree on the format. The buffer needs cAllBandsLength bytes if the band
// parameter may be asked for.
UWORD cCompressor::BuildParameterPayload(UWORD method, UBYTE* payload) const
{
    auto word = [payload](UWORD value) {
        payload[0] = static_cast<UBYTE>(value >> 8);
        payload[1] = static_cast<UBYTE>(value);
        return UWORD(2);
    };
    auto byte = [payload](UBYTE value) {
        payload[0] = value;
        return UWORD(1);
    };
    switch (method)
    {
    case P_THRESHOLD:
        return word(GainToUWORD(*mThreshold));
    case P_MAKEUP:
        return word(GainToUWORD(*mMakeupGain));
    case P_DUCK_DEPTH:
        return word(GainToUWORD(*mDuckDepth));
    case P_INPUT_GAIN:
        return word(GainToUWORD(*mInputGain));
    case P_OUTPUT_GAIN:
        return word(GainToUWORD(*mOutputGain));
    case P_WET_GAIN:
        return word(GainToUWORD(*mWetGain));
    case P_DRY_GAIN:
        return word(GainToUWORD(*mDryGain));
    case P_RATIO:
        return word(*mRatio);
    case P_ATTACK:
        return word(*mAttack);
    case P_RELEASE:
        return word(*mRelease);
    case P_DUCK_HOLD:
        return word(*mDuckHold);
    case P_A76_ATTACK:
        return word(*mA76Attack);
    case P_A76_RELEASE:
        return word(*mA76Release);
    case P_KNEE:
        return byte(BoolToUBYTE(*mKnee != 0));
    case P_ENABLED:
        return byte(BoolToUBYTE(*mEnabled != 0));
    case P_PARALLEL:
        return byte(BoolToUBYTE(*mParallel != 0));
    case P_MODEL:
        return byte(static_cast<UBYTE>(*mCompressType));
    case P_OPTO_ATTACK_STATE:
        return byte(*mAttackState);
    case P_OPTO_RECOVERY_STATE:
        return byte(*mRecoveryState);
    case P_OPTO_BURN:
        return byte(*mOptoBurn);
    case P_OPTO_TRANSIENT:
        return byte(*mOptoTransient);
    case P_A76_RATIO_STATE:
        return byte(*mA76RatioState);
    case P_A76_AB_STATE:
        return byte(*mA76ABState);
    case P_SIDE_CHAIN_BYPASS:
        return byte(*mSideChainBypass);
    case P_MAKEUP_RANGE:
    {
        SWORD minimum = 0;
        SWORD maximum = 0;
        MakeupLimits(*mCompressType, minimum, maximum);
        cCompRecordWriter writer(payload, 5);
        writer.Word(GainToUWORD(minimum));
        writer.Word(GainToUWORD(cCompMakeupMaximum));
        writer.Byte(0);
        return 5;
    }
    // Two band records back to back, then the bypass byte. This is the layout HandleAllBands
    // reads, so both must change together.
    case P_SIDE_CHAIN_BANDS:
        WriteBand(0, payload);
        WriteBand(1, payload + cBandRecordLength);
        payload[2 * cBandRecordLength] = *mSideChainBypass;
        return cAllBandsLength;
    default:
        return 0;
    }
}

// Sends every readable parameter once, taken from the store. The model goes first and the makeup
// range before the makeup gain, so a receiver knows the limits before the value arrives.
void cCompressor::UpdateFrontEnd()
{
    static constexpr UWORD cOrder[] = {
        P_MODEL, P_THRESHOLD, P_KNEE, P_RATIO, P_ATTACK, P_RELEASE, P_OPTO_ATTACK_STATE, P_OPTO_RECOVERY_STATE,
        P_OPTO_BURN, P_OPTO_TRANSIENT, P_DUCK_DEPTH, P_DUCK_HOLD, P_MAKEUP_RANGE, P_MAKEUP, P_A76_RATIO_STATE,
        P_A76_ATTACK, P_A76_RELEASE, P_A76_AB_STATE, P_INPUT_GAIN, P_OUTPUT_GAIN, P_ENABLED, P_WET_GAIN,
        P_DRY_GAIN, P_PARALLEL, P_SIDE_CHAIN_BYPASS, P_SIDE_CHAIN_BANDS,
    };
    // Sized for the longest payload, the two bands with the bypass byte, and reused for each
    // parameter.
    UBYTE payload[cAllBandsLength];
    for (UWORD method : cOrder)
    {
        const UWORD length = BuildParameterPayload(method, payload);
        InformOwn(method, payload, length);
    }
}

// Answers one new subscriber with the current value of the parameter it linked to. The value goes
// straight to that connection and handle, under the method number the subscriber chose, not to all
// linked objects.
void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // The single-band method can only be written: its payload starts with a band number, and a
    // subscriber has no way to name one.
    if (sourceMethod == M_COMPRESSOR_SIDE_CHAIN_BAND_SET)
    {
        KV_ERR("M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Cannot by read (%d)", sourceMethod - PARAMETER_BASE);
        return;
    }
    UBYTE payload[cAllBandsLength];
    const UWORD length = BuildParameterPayload(sourceMethod, payload);
    if (length == 0)
    {
        KV_ERR("UpdateNewObject method undefined (%d)", sourceMethod - PARAMETER_BASE);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(length);
    std::memcpy(mOutMessage.Data(), payload, length);
    SyscallSendMessage(mOutMessage);
}

// ---------------------------------------------------------------------------
// Side-chain bands

void cCompressor::ReadBand(const cKVNetMessage& message, int offset, sBandValues& band) const
{
    for (int i = 0; i < cCoefficientsPerBand; ++i)
        band.mCoefficients[i] = message.GetDataBufferULONG(offset + 4 * i);
    band.mGain = message.GetDataBufferSWORD(offset + 20);
    band.mFrequency = message.GetDataBufferUWORD(offset + 22);
    band.mQuality = message.GetDataBufferUWORD(offset + 24);
    band.mType = message.GetDataBufferUBYTE(offset + 26);
    band.mConstantQ = message.GetDataBufferUBYTE(offset + 27);
    band.mBypass = message.GetDataBufferUBYTE(offset + 28);
}

// Exact counterpart of ReadBand; field order and widths must match it, since other objects and
// stored status records use the same layout.
void cCompressor::WriteBand(int band, UBYTE* payload) const
{
    cCompRecordWriter writer(payload, cBandRecordLength);
    for (int i = 0; i < cCoefficientsPerBand; ++i)
        writer.Long(mSideChainCoefficients[band * cCoefficientsPerBand + i]);
    writer.Word(static_cast<UWORD>(mSideChainGains[band]));
    writer.Word(mSideChainFrequencies[band]);
    writer.Word(mSideChainQualities[band]);
    writer.Byte(mSideChainTypes[band]);
    writer.Byte(mSideChainConstantQ[band]);
    writer.Byte(mSideChainBandBypass[band]);
}

// Stores a band and reports two things: the return value says whether anything differed,
// coefficientsChanged whether the driver needs an update. A new band type with the same
// coefficients gives true and false. The driver itself is left to the caller.
bool cCompressor::StoreBand(int band, const sBandValues& values, bool& coefficientsChanged)
{
    coefficientsChanged = false;
    ULONG* c = &mSideChainCoefficients[band * cCoefficientsPerBand];
    for (int i = 0; i < cCoefficientsPerBand; ++i)
        coefficientsChanged = coefficientsChanged || c[i] != values.mCoefficients[i];
    if (coefficientsChanged)
        std::memcpy(c, values.mCoefficients, sizeof values.mCoefficients);
    const bool othersChanged = mSideChainGains[band] != values.mGain ||
                               mSideChainFrequencies[band] != values.mFrequency ||
                               mSideChainQualities[band] != values.mQuality || mSideChainTypes[band] != values.mType ||
                               mSideChainConstantQ[band] != values.mConstantQ ||
                               mSideChainBandBypass[band] != values.mBypass;
    mSideChainGains[band] = values.mGain;
    mSideChainFrequencies[band] = values.mFrequency;
    mSideChainQualities[band] = values.mQuality;
    mSideChainTypes[band] = values.mType;
    mSideChainConstantQ[band] = values.mConstantQ;
    mSideChainBandBypass[band] = values.mBypass;
    return coefficientsChanged || othersChanged;
}

void cCompressor::HandleAllBands(cKVNetMessage& message)
{
    // The length is checked once for both bands and the bypass byte, so a short message is refused
    // before the first band is stored.
    if (!RequirePayload(message, cAllBandsLength, "Compressor side-chain bands"))
        return;
    mChanged = true;
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        sBandValues values{};
        ReadBand(message, band * cBandRecordLength, values);
        bool coefficientsChanged = false;
        StoreBand(band, values, coefficientsChanged);
        // Sent even when the coefficients are the same; only the status recall uses the change
        // flags.
        SendBandCoefficients(band);
    }
    UBYTE bypass = message.GetDataBufferUBYTE(2 * cBandRecordLength);
    // Peak Limiter 76 does not take an active side chain, so a received 0 is stored as 1.
    if (bypass == 0 && *mCompressType == eCompressPeakLimiter76)
        bypass = 1;
    *mSideChainBypass = bypass;
    InformOtherObjects(message);
}

void cCompressor::HandleOneBand(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1 + cBandRecordLength, "Compressor side-chain band"))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    // The number comes from the message and indexes the band arrays, so it is checked before use.
    if (band >= cNumberOfBands)
    {
        KV_ERR("Compressor SC Band number out-of-range = %d", band);
        return;
    }
    mChanged = true;
    sBandValues values{};
    // The record starts at offset 1, behind the band number.
    ReadBand(message, 1, values);
    bool coefficientsChanged = false;
    StoreBand(band, values, coefficientsChanged);
    SendBandCoefficients(band);
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// Messages

void cCompressor::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // With the recall filter set the message is dropped without an answer and the current
        // state stays.
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        // Set here because LoadDefaultsByCurrentType does not mark a change itself.
        mChanged = true;
        LoadDefaultsByCurrentType();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // Fails only when tracking is on and nothing was marked as changed since it was switched;
        // with tracking off the full status is sent each time. Answering does not clear the flag,
        // so a second request gets the status again.
        if (mTrackingChanges && !mChanged)
            ReplyFail(message);
        else
            ReplyStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!RequirePayload(message, 1, "Compressor tracking changes"))
            return;
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        // Every tracking message, on or off, starts a new period with no changes.
        mChanged = false;
        return;
    default:
        break;
    }
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cNumberOfParameters)
        HandleParameter(message);
    else
        cAudioObject::EntrypointMessage(message);
}

// Works in two passes: the first finds how many payload bytes the method needs, so the second can
// read its value without further length checks. Parameters of one model are ignored while another
// is current: they are neither stored nor passed on. Values that index a table are refused when
// out of range.
void cCompressor::HandleParameter(cKVNetMessage& message)
{
    // The payload each parameter needs.
    int needed = 1;
    switch (message.mMethod)
    {
    case P_THRESHOLD:
    case P_RATIO:
    case P_ATTACK:
    case P_RELEASE:
    case P_MAKEUP:
    case P_DUCK_DEPTH:
    case P_DUCK_HOLD:
    case P_A76_ATTACK:
    case P_A76_RELEASE:
    case P_INPUT_GAIN:
    case P_OUTPUT_GAIN:
    case P_WET_GAIN:
    case P_DRY_GAIN:
        needed = 2;
        break;
    case P_MAKEUP_RANGE:
        needed = 0;
        break;
    case P_SIDE_CHAIN_BANDS:
        HandleAllBands(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        HandleOneBand(message);
        return;
    default:
        break;
    }
    if (!RequirePayload(message, needed, GetName()))
        return;

    const SLONG type = *mCompressType;
    // The guards keep a message from being read beyond the length just checked: the makeup range
    // has no payload at all, and a one-byte parameter has no word.
    const UBYTE byte = needed >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    const UWORD word = needed == 2 ? message.GetDataBufferUWORD(0) : 0;

    switch (message.mMethod)
    {
    // With Peak Limiter 76 current the value is stored but not sent, and takes effect once another
    // model is selected.
    case P_THRESHOLD:
        mChanged = true;
        *mThreshold = UWORDToGain(word);
        SendThreshold();
        InformOtherObjects(message);
        break;
    case P_KNEE:
        mChanged = true;
        *mKnee = (UBYTEToBool(byte) && !CompTypeForcesKneeOff(type)) ? 1 : 0;
        mDriver->ChangeKnee(*mKnee != 0);
        InformOtherObjects(message);
        break;
    case P_RATIO:
        // The ratio is a table index, not a ratio. Refusing it here also keeps the stored state
        // acceptable to StoredStateIsValid at the next start.
        if (word > sCompressorTables::cLastRatioIndex)
        {
            KV_ERR("%s - ratio index out of range = %d, refused", GetName(), word);
            break;
        }
        mChanged = true;
        *mRatio = word;
        SendRatio();
        InformOtherObjects(message);
        break;
    case P_ATTACK:
        mChanged = true;
        // Only these three models have an adjustable attack. The others have fixed or state-driven
        // times, so the word is dropped and TypeInRange merely logs a damaged type.
        if (type == eCompressManualPeak || type == eCompressManualRMS || type == eCompressDucker)
        {
            *mAttack = word;
            SendExpAttack();
            InformOtherObjects(message);
        }
        else
        {
            TypeInRange();
        }
        break;
    case P_RELEASE:
        mChanged = true;
        if (type == eCompressManualPeak || type == eCompressManualRMS || type == eCompressDucker)
        {
            *mRelease = word;
            SetReleaseTimeCoeffByType();
            // Manual Peak uses the linear release and the other two the exponential one. The
            // opposite path is zeroed first, so two releases never run together.
            if (type == eCompressManualPeak)
            {
                mDriver->ChangeExpRelease(0);
                mDriver->ChangeLinRelease(mReleaseCoefficient);
            }
            else
            {
                mDriver->ChangeLinRelease(0);
                mDriver->ChangeExpRelease(mReleaseCoefficient);
            }
            InformOtherObjects(message);
        }
        else
        {
            TypeInRange();
        }
        break;
    // The range follows from the model, so there is nothing to store and the message is only
    // passed on.
    case P_MAKEUP_RANGE:
        mChanged = true;
        InformOtherObjects(message);
        break;
    case P_MAKEUP:
        HandleMakeupGain(message);
        break;
    case P_ENABLED:
        mChanged = true;
        *mEnabled = BoolToUBYTE(UBYTEToBool(byte));
        ApplyWetDry();
        InformOtherObjects(message);
        break;
    case P_MODEL:
        HandleModel(message);
        break;
    case P_OPTO_ATTACK_STATE:
    case P_OPTO_RECOVERY_STATE:
        // Checked before the model, so a state outside the table is refused whatever model is
        // current.
        if (byte >= sCompressorTables::cNumberOfOptoStates)
        {
            KV_ERR("%s - Opto state out of range = %d, refused", GetName(), byte);
            break;
        }
        mChanged = true;
        if (type != eCompressOpto)
            break;
        if (message.mMethod == P_OPTO_ATTACK_STATE)
        {
            *mAttackState = byte;
            SendAttackState();
        }
        else
        {
            *mRecoveryState = byte;
            SendRecoveryState();
        }
        InformOtherObjects(message);
        break;
    case P_OPTO_BURN:
    case P_OPTO_TRANSIENT:
        mChanged = true;
        if (type != eCompressOpto)
            break;
        (message.mMethod == P_OPTO_BURN ? *mOptoBurn : *mOptoTransient) = byte;
        // Both flags act through the amounts sent with the recovery state, so that step is
        // repeated as a whole.
        SendRecoveryState();
        InformOtherObjects(message);
        break;
    case P_DUCK_DEPTH:
        mChanged = true;
        if (type != eCompressDucker)
            break;
        *mDuckDepth = UWORDToGain(word);
        mDriver->ChangeDuckDepth(*mDuckDepth);
        InformOtherObjects(message);
        break;
    case P_DUCK_HOLD:
        mChanged = true;
        if (type != eCompressDucker)
            break;
        *mDuckHold = word;
        SendDuckHold();
        InformOtherObjects(message);
        break;
    case P_A76_RATIO_STATE:
        if (byte >= sCompressorTables::cNumberOfLimiterRatioStates)
        {
            KV_ERR("%s - Peak Limiter 76 ratio state out of range = %d, refused", GetName(), byte);
            break;
        }
        if (type != eCompressPeakLimiter76)
            break;
        *mA76RatioState = byte;
        // Sends attack and release again too: going from ratio state 0 to 1 ends their scaling,
        // although the knob words stay the same.
        SendAmplifier76RatioSettingsAndAttackRelease();
        InformOtherObjects(message);
        break;
    case P_A76_ATTACK:
        if (type != eCompressPeakLimiter76)
            break;
        *mA76Attack = word;
        SendAmplifier76Attack();
        InformOtherObjects(message);
        break;
    case P_A76_RELEASE:
        if (type != eCompressPeakLimiter76)
            break;
        *mA76Release = word;
        SendAmplifier76Release();
        InformOtherObjects(message);
        break;
    case P_A76_AB_STATE:
        if (type != eCompressPeakLimiter76)
            break;
        *mA76ABState = byte;
        // The A/B state selects the settings row and, in ratio state 0, also the time scales, so
        // everything for this model is resent.
        SendAmplifier76RatioSettingsAndAttackRelease();
        InformOtherObjects(message);
        break;
    case P_INPUT_GAIN:
        if (type != eCompressPeakLimiter76)
            break;
        *mInputGain = UWORDToGain(word);
        mDriver->ChangeInGain(*mInputGain);
        InformOtherObjects(message);
        break;
    case P_OUTPUT_GAIN:
        if (type != eCompressPeakLimiter76)
            break;
        *mOutputGain = UWORDToGain(word);
        // The output gain reaches the driver through the makeup stage.
        SendMakeupGain();
        InformOtherObjects(message);
        break;
    case P_WET_GAIN:
    case P_DRY_GAIN:
        mChanged = true;
        (message.mMethod == P_WET_GAIN ? *mWetGain : *mDryGain) = UWORDToGain(word);
        // The new gain is heard only while the compressor is enabled and parallel is on; otherwise
        // the same fixed path gains go out again.
        ApplyWetDry();
        InformOtherObjects(message);
        break;
    case P_PARALLEL:
        mChanged = true;
        *mParallel = BoolToUBYTE(UBYTEToBool(byte));
        ApplyWetDry();
        InformOtherObjects(message);
        break;
    case P_SIDE_CHAIN_BYPASS:
        mChanged = true;
        *mSideChainBypass = (byte == 0 && type == eCompressPeakLimiter76) ? 1 : byte;
        InformOtherObjects(message);
        break;
    default:
        break;
    }
}

// A value inside the model's range is passed on as received. One outside is replaced by the
// nearest limit and sent as this object's own message, so linked objects show what is really
// stored: with Manual RMS, -512 (-2 dB) is stored and reported as 0.
void cCompressor::HandleMakeupGain(cKVNetMessage& message)
{
    mChanged = true;
    const SWORD received = UWORDToGain(message.GetDataBufferUWORD(0));
    *mMakeupGain = received;
    const SWORD clamped = ClampMakeup(*mCompressType, received);
    if (clamped == received)
    {
        InformOtherObjects(message);
    }
    else
    {
        *mMakeupGain = clamped;
        InformOwnGain(P_MAKEUP, clamped);
    }
    // With Peak Limiter 76 this repeats the output gain, and the new makeup waits in the store for
    // another model.
    SendMakeupGain();
}

// Switches the model and adjusts whatever the new one restricts. The new type is stored first
// because the driver steps read it from there, while the old type is kept to tell whether Peak
// Limiter 76 was left.
void cCompressor::HandleModel(cKVNetMessage& message)
{
    const UBYTE newType = message.GetDataBufferUBYTE(0);
    if (newType >= cNumberOfCompressTypes)
    {
        KV_ERR("%s - mCompressType out of range = %d, refused", GetName(), newType);
        return;
    }
    // SetStatus announces a model with two bytes and then sends the dependent values itself. A
    // compressor receiving that longer form adjusts its own state but leaves out the range, makeup
    // and knee messages.
    const bool oneByte = message.mLength == 1;
    const SLONG oldType = *mCompressType;
    mChanged = true;
    *mCompressType = newType;

    const SWORD clamped = ClampMakeup(newType, *mMakeupGain);
    if (oneByte)
        InformMakeupRange();
    // Going from Opto with a makeup of -1000 to Manual Peak brings it to 0, since that model
    // cannot cut.
    if (clamped != *mMakeupGain)
    {
        *mMakeupGain = clamped;
        SendMakeupGain();
        if (oneByte)
            InformOwnGain(P_MAKEUP, clamped);
    }
    // The knee is cleared in the store as well, so it does not come back when a later model would
    // allow it.
    if (CompTypeForcesKneeOff(newType) && *mKnee)
    {
        *mKnee = 0;
        if (oneByte)
            InformOwnByte(P_KNEE, 0);
        mDriver->ChangeKnee(false);
    }
    SendRatio();
    SetAutoAttackReleaseHoldAndDelay();
    // Peak Limiter 76 had put its own table threshold into the driver, so the stored one must be
    // restored.
    if (oldType == eCompressPeakLimiter76)
        SendThreshold();
    // The limiter's input and output gains apply only while it is selected. On entering, both are
    // loaded from the store; on leaving, the input gain returns to 0 dB and the makeup stage to
    // the ordinary makeup gain.
    if (newType == eCompressPeakLimiter76)
    {
        mDriver->ChangeInGain(*mInputGain);
        SendMakeupGain();
    }
    else if (oldType == eCompressPeakLimiter76)
    {
        mDriver->ChangeInGain(0);
        SendMakeupGain();
    }
    // The timing step above has just written the fixed times into the store, so linked objects
    // have to hear of them.
    if (CompTypeFixesTimes(newType))
    {
        InformOwnWord(P_ATTACK, *mAttack);
        InformOwnWord(P_RELEASE, *mRelease);
    }
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// Status record

void cCompressor::GetStatus(UBYTE (&buffer)[cStatusLength]) const
{
    cCompRecordWriter writer(buffer, cStatusLength);
    writer.Byte(cStatusVersion);
    writer.Byte(static_cast<UBYTE>(*mCompressType));
    writer.Byte(BoolToUBYTE(*mEnabled != 0));
    writer.Word(static_cast<UWORD>(*mWetGain));
    writer.Word(static_cast<UWORD>(*mDryGain));
    writer.Byte(BoolToUBYTE(*mParallel != 0));
    writer.Word(static_cast<UWORD>(*mThreshold));
    writer.Word(*mAttack);
    writer.Word(*mRelease);
    writer.Word(*mRatio);
    writer.Word(static_cast<UWORD>(*mMakeupGain));
    writer.Byte(BoolToUBYTE(*mKnee != 0));
    writer.Byte(*mAttackState);
    writer.Byte(*mRecoveryState);
    writer.Byte(*mOptoBurn);
    writer.Byte(*mOptoTransient);
    writer.Word(static_cast<UWORD>(*mDuckDepth));
    writer.Word(*mDuckHold);
    writer.Byte(*mA76RatioState);
    writer.Word(*mA76Attack);
    writer.Word(*mA76Release);
    writer.Byte(*mA76ABState);
    writer.Word(static_cast<UWORD>(*mInputGain));
    writer.Word(static_cast<UWORD>(*mOutputGain));
    // 37 bytes have been written by now, so the bands start at 37 and 66 and the bypass is the
    // last byte, at 95.
    WriteBand(0, buffer + writer.Offset());
    WriteBand(1, buffer + writer.Offset() + cBandRecordLength);
    buffer[cStatusLength - 1] = *mSideChainBypass;
}

void cCompressor::ReplyStatus(const cKVNetMessage& request)
{
    UBYTE status[cStatusLength];
    GetStatus(status);
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mMethod = M_REPLY_OK;
    mOutMessage.SetLength(cStatusLength);
    std::memcpy(mOutMessage.Data(), status, cStatusLength);
    SyscallSendMessage(mOutMessage);
}

// Recalls a whole status record. It first reads and corrects everything in local variables, and
// any refusal happens before the store is touched, so a bad record changes nothing. Then it
// compares group by group and sends only the groups that differ, which avoids disturbing the audio
// when much of the state is the same.
void cCompressor::SetStatus(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Compressor status"))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != 2)
    {
        KV_ERR("Mismatched version numbers: %d", version);
        return;
    }
    // The version byte decides the length, so it has to be read first, after a check for at least
    // one byte.
    if (!RequirePayload(message, version == 2 ? cStatusLength : cStatusLengthVersion1, "Compressor status"))
        return;

    const SLONG type = message.GetDataBufferUBYTE(1);
    if (type >= cNumberOfCompressTypes)
    {
        KV_ERR("Unhandled Type: %d", static_cast<int>(type));
        return;
    }
    // Any non-zero flag becomes 1, so that comparing it with the stored 0 or 1 does not report a
    // false change.
    UBYTE enabled = message.GetDataBufferUBYTE(2) != 0;
    SWORD wet = message.GetDataBufferSWORD(3);
    SWORD dry = message.GetDataBufferSWORD(5);
    UBYTE parallel = message.GetDataBufferUBYTE(7) != 0;
    SWORD threshold = message.GetDataBufferSWORD(8);
    UWORD attack = message.GetDataBufferUWORD(10);
    UWORD release = message.GetDataBufferUWORD(12);
    UWORD ratio = message.GetDataBufferUWORD(14);
    SWORD makeup = message.GetDataBufferSWORD(16);
    UBYTE knee = message.GetDataBufferUBYTE(18) != 0;
    UBYTE attackState = message.GetDataBufferUBYTE(19);
    UBYTE recoveryState = message.GetDataBufferUBYTE(20);
    UBYTE burn = message.GetDataBufferUBYTE(21);
    UBYTE transient = message.GetDataBufferUBYTE(22);
    // A version 1 record has no ducking or limiter values, so these defaults stand and the bands
    // follow directly at offset 23. In version 2 the 14 extra bytes move them to 37.
    SWORD depth = 0;
    UWORD hold = cCompDefaultDuckHold;
    UBYTE a76Ratio = 0;
    UWORD a76Attack = cCompDefaultA76Attack;
    UWORD a76Release = cCompDefaultA76Release;
    UBYTE a76AB = 0;
    SWORD inputGain = 0;
    SWORD outputGain = 0;
    int bandOffset = 23;
    if (version == 2)
    {
        depth = message.GetDataBufferSWORD(23);
        hold = message.GetDataBufferUWORD(25);
        a76Ratio = message.GetDataBufferUBYTE(27);
        a76Attack = message.GetDataBufferUWORD(28);
        a76Release = message.GetDataBufferUWORD(30);
        a76AB = message.GetDataBufferUBYTE(32);
        inputGain = message.GetDataBufferSWORD(33);
        outputGain = message.GetDataBufferSWORD(35);
        bandOffset = 37;
    }
    sBandValues bands[cNumberOfBands] = {};
    ReadBand(message, bandOffset, bands[0]);
    ReadBand(message, bandOffset + cBandRecordLength, bands[1]);
    UBYTE bypass = message.GetDataBufferUBYTE(bandOffset + 2 * cBandRecordLength);
    if (bypass == 0 && type == eCompressPeakLimiter76)
        bypass = 1;

    // What the record's model does not use takes its reset value.
    const bool keepOpto = type == eCompressOpto;
    const bool keepDucker = type == eCompressDucker;
    const bool keepLimiter = type == eCompressPeakLimiter76;
    // Resetting the values of other models makes the result independent of leftovers in the
    // record, and happens before the range check below so that unused states cannot cause a
    // refusal.
    if (!keepOpto)
        attackState = recoveryState = burn = transient = 0;
    if (!keepDucker)
    {
        depth = 0;
        hold = cCompDefaultDuckHold;
    }
    if (!keepLimiter)
    {
        a76Ratio = 0;
        a76Attack = cCompDefaultA76Attack;
        a76Release = cCompDefaultA76Release;
        a76AB = 0;
        inputGain = 0;
        outputGain = 0;
    }
    // Gives each model the values it really runs with. The 16T and 16 VU times are the very words
    // the timing step stores, so recalling the same record twice finds no difference the second
    // time.
    switch (type)
    {
    case eCompressOpto:
        attack = cCompDefaultAttack;
        release = cCompDefaultRelease;
        break;
    case eCompress16T:
        attack = TimeToUWORD(cComp16TAttack);
        release = TimeToUWORD(cComp16TRelease);
        break;
    case eCompress16VU:
        attack = TimeToUWORD(cComp16VUAttack);
        release = TimeToUWORD(cComp16VURelease);
        knee = 0;
        break;
    case eCompressDucker:
        makeup = 0;
        knee = 0;
        break;
    case eCompressPeakLimiter76:
        ratio = cCompDefaultRatio;
        attack = 17471;
        release = 31374;
        threshold = -1536;
        makeup = 0;
        knee = 0;
        break;
    default:
        break;
    }
    // These select table rows, so the record is refused as a whole. An out-of-range ratio is
    // milder and is replaced by the default below.
    if (attackState >= sCompressorTables::cNumberOfOptoStates ||
        recoveryState >= sCompressorTables::cNumberOfOptoStates ||
        a76Ratio >= sCompressorTables::cNumberOfLimiterRatioStates)
    {
        KV_ERR("%s - status record with a state out of range refused", GetName());
        return;
    }
    makeup = ClampMakeup(type, makeup);
    if (ratio > sCompressorTables::cLastRatioIndex)
        ratio = cCompDefaultRatio;

    // Wet/dry paths.
    if (enabled != *mEnabled || wet != *mWetGain || dry != *mDryGain || parallel != *mParallel)
    {
        *mEnabled = enabled;
        *mWetGain = wet;
        *mDryGain = dry;
        *mParallel = parallel;
        // A change in any one of the four sends all four, because they determine the path gains
        // together.
        ApplyWetDry();
        InformOwnByte(P_ENABLED, enabled);
        InformOwnGain(P_WET_GAIN, wet);
        InformOwnGain(P_DRY_GAIN, dry);
        InformOwnByte(P_PARALLEL, parallel);
    }

    // Saved before the type is overwritten, since the threshold step further down must know
    // whether Peak Limiter 76 was left.
    const SLONG oldType = *mCompressType;
    if (type != *mCompressType || ratio != *mRatio || attack != *mAttack || release != *mRelease ||
        attackState != *mAttackState || recoveryState != *mRecoveryState || burn != *mOptoBurn ||
        transient != *mOptoTransient || makeup != *mMakeupGain || depth != *mDuckDepth || hold != *mDuckHold ||
        a76Ratio != *mA76RatioState || a76Attack != *mA76Attack || a76Release != *mA76Release ||
        a76AB != *mA76ABState || inputGain != *mInputGain || outputGain != *mOutputGain)
    {
        *mCompressType = type;
        *mRatio = ratio;
        *mAttack = attack;
        *mRelease = release;
        *mAttackState = attackState;
        *mRecoveryState = recoveryState;
        *mOptoBurn = burn;
        *mOptoTransient = transient;
        *mMakeupGain = makeup;
        *mDuckDepth = depth;
        *mDuckHold = hold;
        *mA76RatioState = a76Ratio;
        *mA76Attack = a76Attack;
        *mA76Release = a76Release;
        *mA76ABState = a76AB;
        *mInputGain = inputGain;
        *mOutputGain = outputGain;
        // All values are in the store by now, which the driver steps rely on. The timing step
        // covers attack, release, Opto, ducking and limiter settings in one go.
        SendRatio();
        SetAutoAttackReleaseHoldAndDelay();
        mDriver->ChangeInGain(*mInputGain);
        SendMakeupGain();

        // The second byte makes the message longer than an ordinary model change, so a receiving
        // HandleModel sends no range, makeup or knee messages; the values follow in the list
        // below.
        const UBYTE model[2] = {static_cast<UBYTE>(type), 1};
        InformOwn(P_MODEL, model, 2);
        static constexpr UWORD cRecallOrder[] = {
            P_RATIO, P_RELEASE, P_ATTACK, P_OPTO_ATTACK_STATE, P_OPTO_RECOVERY_STATE, P_OPTO_BURN,
            P_OPTO_TRANSIENT, P_DUCK_DEPTH, P_DUCK_HOLD, P_MAKEUP_RANGE, P_MAKEUP, P_A76_RATIO_STATE,
            P_A76_ATTACK, P_A76_RELEASE, P_A76_AB_STATE, P_INPUT_GAIN, P_OUTPUT_GAIN,
        };
        UBYTE payload[cAllBandsLength];
        for (UWORD method : cRecallOrder)
        {
            const UWORD length = BuildParameterPayload(method, payload);
            InformOwn(method, payload, length);
        }
    }
    else
    {
        // The range is announced even when nothing in this group changed.
        InformMakeupRange();
    }

    // After Peak Limiter 76 the driver holds a table threshold, so the stored one is sent even if
    // its value is the same.
    if (threshold != *mThreshold || (oldType == eCompressPeakLimiter76 && type != eCompressPeakLimiter76))
    {
        *mThreshold = threshold;
        SendThreshold();
        InformOwnGain(P_THRESHOLD, threshold);
    }
    if (knee != *mKnee)
    {
        *mKnee = knee;
        mDriver->ChangeKnee(knee != 0);
        InformOwnByte(P_KNEE, knee);
    }
    bool bandsChanged = false;
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        bool coefficientsChanged = false;
        // StoreBand must stand left of the operator. The other way round, a change in band 0 would
        // short-circuit the expression and band 1 would never be stored.
        bandsChanged = StoreBand(band, bands[band], coefficientsChanged) || bandsChanged;
        if (coefficientsChanged)
            SendBandCoefficients(band);
    }
    if (bypass != *mSideChainBypass || bandsChanged)
    {
        *mSideChainBypass = bypass;
        InformOwnByte(P_SIDE_CHAIN_BYPASS, bypass);
        InformAllBands();
    }
    // An accepted record counts as a change even if every value was equal.
    mChanged = true;
}
