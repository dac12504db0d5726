/*
 * Keeps one compressor's settings in non-volatile memory, turns them into coefficients for the
 * driver and reports them to front ends. A parameter message goes through the parameter table to a
 * handler, which stores the value, sends the affected words to the driver and informs other
 * objects. A change of model or a recalled status record touches values that depend on each other,
 * so those paths resend whole groups in a fixed order. The current model decides which stored
 * values reach the driver and which are replaced by fixed ones. Storage must be allocated before
 * anything else runs, because the settings are reached through pointers into it.
 */
#include "DedodUri/Core/Dynamics/cCompressor.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Dynamics/cCompressorParameters.h"
#include "DedodUri/Core/Dynamics/sCompressorTables.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"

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
// Make-up gain counts 256 steps per dB: 4608 / 256 = 18. It is also the upper limit MakeupLimits
// falls back to for an unknown model.
constexpr SWORD cCompMakeupMaximum = 4608; // +18 dB

// Side-chain band defaults: a flat 0 dB bell at each end of the range.
constexpr UWORD cCompDefaultBandFrequency[2] = {16791, 56622};
constexpr UWORD cCompDefaultBandQuality[2] = {2688, 2688};
constexpr UBYTE cCompDefaultBandType[2] = {1, 0};
// The default coefficients are calculated from these Hz and width figures, while the frequency and
// quality words above are only stored and reported. Nothing converts one into the other, so a
// change to one set needs a matching change to the other.
constexpr double cCompDefaultBellHz[2] = {50.0, 20000.0};
constexpr double cCompDefaultBellWidth = 2.41;
constexpr double cCompSampleRate = 96000.0;
constexpr double cCompBiquadScale = 1.0;

// Defaults of the current model (method 12).
struct sCompModelDefaults
{
    SWORD mThreshold;
    double mAttackSeconds; // > 0: a fixed time turned into a word
    UWORD mAttack;
    double mReleaseSeconds;
    UWORD mRelease;
    UWORD mRatio;
    bool mKnee;
};
// Indexed directly by the model number, so the rows must stay in the order of the model
// enumeration. A row uses either its seconds or its word for each time: 0.0015 with word 0 becomes
// TimeToUWORD(0.0015), while 0.0 with word 17471 yields 17471 unchanged.
constexpr sCompModelDefaults cCompModelDefaults[cNumberOfCompressTypes] = {
    {-1536, 0.0, 17471, 0.0, 31374, 20, false}, {-2304, 0.0, 21823, 0.0, 31374, 20, false},
    {-3584, 0.0, 21823, 0.0, 33954, 30, false}, {-3456, 0.0015, 0, 0.13, 0, 20, true},
    {-4416, 0.0005, 0, 0.08, 0, 24, false},     {-1792, 0.0, 26674, 0.0, 29399, 0, false},
    {-1536, 0.0, 17471, 0.0, 31374, 20, false},
};

// Fixed time constants of the 16T and 16 VU models.
constexpr double cComp16TAttack = 0.0015;
constexpr double cComp16TRelease = 0.13;
constexpr double cComp16VUAttack = 0.0005;
constexpr double cComp16VURelease = 0.08;

// Peak Limiter 76 attack and release scaling in ratio state 0, by A/B state.
constexpr double cCompA76AttackScale[2] = {4.0, 2.5};
constexpr double cCompA76ReleaseScale[2] = {0.4, 0.2};

// A time as the word quantises it.
double CompQuantisedTime(double seconds)
{
    // The round trip through the 16-bit word gives a fixed or scaled time the same rounding as a
    // time that was stored as a word, so both kinds lead to coefficients from the same set of
    // steps.
    return UWORDToTime(TimeToUWORD(seconds));
}

// For these models SetAutoAttackReleaseHoldAndDelay overwrites the stored attack and release.
// HandleModel asks here whether it must report the two times after a change.
bool CompTypeFixesTimes(SLONG type)
{
    return type == eCompress16T || type == eCompress16VU;
}

// A side-chain band at its default: a flat 0 dB bell at its end of the range.
CompressorProtocol::sBandRecord SideChainDefaultBand(int band)
{
    // With a gain of 0 dB the bell leaves the signal unaltered, so the band has no effect until it
    // is edited. Frequency and width still matter as the starting point for that edit.
    double c[CompressorProtocol::cCoefficientsPerBand] = {};
    const double gain = 0.0;
    const double samplePeriod = 1.0 / cCompSampleRate;
    cBiquadFunctions::Bell(gain, cCompDefaultBellHz[band], cCompDefaultBellWidth, cCompBiquadScale, samplePeriod, c[0],
                           c[1], c[2], c[3], c[4]);
    CompressorProtocol::sBandRecord values{};
    for (int i = 0; i < CompressorProtocol::cCoefficientsPerBand; ++i)
        values.mCoefficients[i] = cCompressorCoefficients::ToFixed4d28(c[i]);
    values.mGain = 0;
    values.mFrequency = cCompDefaultBandFrequency[band];
    values.mQuality = cCompDefaultBandQuality[band];
    values.mType = cCompDefaultBandType[band];
    values.mConstantQ = 0;
    values.mBypass = 0;
    return values;
}
}

// Restores the stored settings when both sentinels and the range checks pass, and otherwise loads
// defaults. Either way the driver gets the complete state, but front ends are informed only when
// defaults were loaded. The range check runs only after the sentinels have matched, so memory that
// was never initialised does not log a corruption error.
cCompressor::cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage,
                         bool forceDefaults)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
{
    AllocateStorage(storage);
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
        // The sentinels are written after the defaults. If they were not valid before and the load
        // is cut short, the next start finds them still wrong and loads the defaults again.
        LoadGlobalDefaults();
        UpdateComp();
        UpdateFrontEnd();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    else
    {
        UpdateComp();
    }
    // Cleared at the end so that loading the start-up values does not itself count as a change.
    mTrackingChanges = false;
    mChanged = false;
}

cCompressor::~cCompressor()
{
    Unregister();
}

// The requests carry no name, so their order and sizes are all that ties a value to its place.
// Moving, resizing or inserting one can make old contents read back as other settings while the
// sentinels still match. The sentinels are requested first and last so that they enclose the
// settings.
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
    mSideChainBands.Allocate(storage, cNumberOfBands);
    mSideChainBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

// The ratio limit is a last index and therefore compared with <=, while the other limits are
// counts and compared with <. The A/B state is not checked because its table lookups fold a
// non-zero value to 1. Gains and times are not checked either, as they do not select a table entry
// here.
bool cCompressor::StoredStateIsValid() const
{
    // Values that select a table entry or a model must be in range; a stored
    // state that holds anything else was damaged and is not used.
    return *mCompressType >= 0 && *mCompressType < cNumberOfCompressTypes &&
           *mRatio <= sCompressorTables::cLastRatioIndex && *mAttackState < sCompressorTables::cNumberOfOptoStates &&
           *mRecoveryState < sCompressorTables::cNumberOfOptoStates &&
           *mA76RatioState < sCompressorTables::cNumberOfLimiterRatioStates && *mEnabled <= 1 && *mKnee <= 1 &&
           *mParallel <= 1;
}

// Changes the stored bands only. The coefficientsChanged result is dropped because the callers
// follow up with UpdateComp, which sends both bands regardless.
void cCompressor::LoadSideChainDefaults()
{
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        bool coefficientsChanged = false;
        mSideChainBands.Store(band, SideChainDefaultBand(band), coefficientsChanged);
    }
    *mSideChainBypass = 1;
}

// Writes the stored values only and also puts the model back to Manual RMS. The driver and the
// front ends still hold the old values afterwards, so a caller must go on to UpdateComp and
// UpdateFrontEnd.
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

// Resets the model as well, unlike LoadDefaultsOfCurrentType, which keeps a known model and loads
// that model's own values. The driver is updated before the front ends because UpdateComp may
// still rewrite stored times.
void cCompressor::Reset()
{
    LoadGlobalDefaults();
    UpdateComp();
    UpdateFrontEnd();
}

// Builds the default record without touching the stored state. It first fills in neutral values
// common to the models, then the row of the requested model, then the extra values of Opto, Ducker
// or Peak Limiter 76. The caller decides what to do with the result.
CompressorProtocol::sStatusRecord cCompressor::ModelDefaults(SLONG type)
{
    CompressorProtocol::sStatusRecord d;
    d.mEnabled = 0;
    d.mMakeupGain = 0;
    d.mInputGain = 0;
    d.mOutputGain = 0;
    d.mWetGain = 0;
    d.mDryGain = GAIN_OFF;
    d.mParallel = 0;
    d.mOptoBurn = 0;
    d.mOptoAttackState = 0;
    d.mOptoRecoveryState = 0;
    d.mOptoTransient = 0;
    for (int band = 0; band < cNumberOfBands; ++band)
        d.mBands[band] = SideChainDefaultBand(band);
    d.mSideChainBypass = 1;
    d.mDuckDepth = 0;
    d.mDuckHold = cCompDefaultDuckHold;
    d.mA76RatioState = 0;
    d.mA76Attack = cCompDefaultA76Attack;
    d.mA76Release = cCompDefaultA76Release;
    d.mA76ABState = 0;
    if (type < 0 || type >= cNumberOfCompressTypes)
    {
        // A model number outside the table falls back to Manual RMS with the global defaults, so
        // the table below is never indexed with it.
        d.mModel = eCompressManualRMS;
        d.mThreshold = 0;
        d.mAttack = cCompDefaultAttack;
        d.mRelease = cCompDefaultRelease;
        d.mRatio = cCompDefaultRatio;
        d.mKnee = 0;
        return d;
    }
    const sCompModelDefaults& m = cCompModelDefaults[type];
    d.mModel = static_cast<UBYTE>(type);
    d.mThreshold = m.mThreshold;
    d.mAttack = m.mAttackSeconds > 0.0 ? TimeToUWORD(m.mAttackSeconds) : m.mAttack;
    d.mRelease = m.mReleaseSeconds > 0.0 ? TimeToUWORD(m.mReleaseSeconds) : m.mRelease;
    d.mRatio = m.mRatio;
    d.mKnee = m.mKnee ? 1 : 0;
    if (type == eCompressOpto)
    {
        d.mOptoRecoveryState = 1;
        d.mOptoTransient = 1;
    }
    else if (type == eCompressDucker)
    {
        d.mDuckDepth = 5120;
        d.mDuckHold = 31367;
    }
    else if (type == eCompressPeakLimiter76)
    {
        d.mA76RatioState = 1;
        d.mA76Attack = 48238;
        d.mA76Release = 33375;
        d.mA76ABState = 1;
    }
    return d;
}

// Returns the current model to its own defaults, which also switches the compressor off. An
// unknown model is logged but not refused: ModelDefaults then answers with Manual RMS, and this
// becomes the stored model.
void cCompressor::LoadDefaultsOfCurrentType()
{
    const SLONG type = *mCompressType;
    if (type < 0 || type >= cNumberOfCompressTypes)
        KV_ERR("Unhandled Comp Type: %d", static_cast<int>(type));
    const CompressorProtocol::sStatusRecord d = ModelDefaults(type);
    *mCompressType = d.mModel;
    *mEnabled = d.mEnabled;
    *mMakeupGain = d.mMakeupGain;
    *mInputGain = d.mInputGain;
    *mOutputGain = d.mOutputGain;
    *mWetGain = d.mWetGain;
    *mDryGain = d.mDryGain;
    *mParallel = d.mParallel;
    *mOptoBurn = d.mOptoBurn;
    *mAttackState = d.mOptoAttackState;
    *mRecoveryState = d.mOptoRecoveryState;
    *mOptoTransient = d.mOptoTransient;
    // These are the same values as in d.mBands, since both come from SideChainDefaultBand. Storing
    // them here also sets the bypass to 1.
    LoadSideChainDefaults();
    *mDuckDepth = d.mDuckDepth;
    *mDuckHold = d.mDuckHold;
    *mA76RatioState = d.mA76RatioState;
    *mA76Attack = d.mA76Attack;
    *mA76Release = d.mA76Release;
    *mA76ABState = d.mA76ABState;
    *mThreshold = d.mThreshold;
    *mAttack = d.mAttack;
    *mRelease = d.mRelease;
    *mRatio = d.mRatio;
    // An unknown model keeps the knee as it stands.
    if (type >= 0 && type < cNumberOfCompressTypes)
        *mKnee = d.mKnee;
    // Must come before UpdateFrontEnd, since for 16T and 16 VU it writes the stored attack and
    // release that are reported next.
    UpdateComp();
    UpdateFrontEnd();
}

// ---------------------------------------------------------------------------
// Driver steps

bool cCompressor::TypeInRange() const
{
    if (*mCompressType >= 0 && *mCompressType < cNumberOfCompressTypes)
        return true;
    KV_ERR("mCompressType out of range = %d", static_cast<int>(*mCompressType));
    return false;
}

// Takes the model as an argument rather than reading the stored one, so a recalled record can be
// checked against its own model before anything is stored. An unknown model gets 0 to 4608.
void cCompressor::MakeupLimits(SLONG type, SWORD& minimum, SWORD& maximum)
{
    const bool known = type >= 0 && type < cNumberOfCompressTypes;
    const sBlockRange range = known ? sCompressorParameters::cMakeupByModel[type] : sBlockRange{0, cCompMakeupMaximum};
    minimum = static_cast<SWORD>(range.mMinimum);
    maximum = static_cast<SWORD>(range.mMaximum);
}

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

// The driver takes the dry gain first and the wet gain second. When disabled, the dry path is at 0
// dB and the wet path off, so the signal passes uncompressed. When enabled without parallel, only
// the wet path is open, at 0 dB. The stored gains count only in parallel mode: a stored wet gain
// of -256 is sent as 0 while parallel is off, and stays stored for later.
void cCompressor::ApplyWetDry()
{
    if (!*mEnabled)
        mDriver->ChangeWetDry(0, GAIN_OFF);
    else if (!*mParallel)
        mDriver->ChangeWetDry(GAIN_OFF, 0);
    else
        mDriver->ChangeWetDry(*mDryGain, *mWetGain);
}

// Peak Limiter 76 has its own output gain, which uses the driver's make-up stage in place of the
// make-up gain. The two are stored separately, so a switch to or from that model has to call this
// again.
void cCompressor::SendMakeupGain()
{
    if (!TypeInRange())
        return;
    mDriver->ChangeMakeupGain(*mCompressType == eCompressPeakLimiter76 ? *mOutputGain : *mMakeupGain);
}

// Peak Limiter 76 gets its threshold together with its ratio settings, and sending the stored one
// would overwrite it. The stored threshold is therefore held back, and must be sent again once
// another model takes over.
void cCompressor::SendThreshold()
{
    if (!TypeInRange())
        return;
    if (*mCompressType != eCompressPeakLimiter76)
        mDriver->ChangeThreshold(*mThreshold);
}

// The driver is given the model along with the ratio index, so a change of model needs this call
// even when the ratio stays the same.
void cCompressor::SendRatio()
{
    mDriver->ChangeRatio(*mRatio, *mCompressType);
}

void cCompressor::SendKnee()
{
    mDriver->ChangeKnee(*mKnee != 0);
}

// The linear and the exponential release are separate driver values. The one not in use is set to
// 0 before the other gets its word, so that an earlier setting does not remain in force beside the
// new one.
void cCompressor::SendRelease()
{
    SetReleaseTimeCoeffByType();
    if (*mCompressType == eCompressManualPeak)
    {
        mDriver->ChangeExpRelease(0);
        mDriver->ChangeLinRelease(mReleaseCoefficient);
    }
    else
    {
        mDriver->ChangeLinRelease(0);
        mDriver->ChangeExpRelease(mReleaseCoefficient);
    }
}

void cCompressor::SendInputGain()
{
    mDriver->ChangeInGain(*mInputGain);
}

void cCompressor::SendDuckDepth()
{
    mDriver->ChangeDuckDepth(*mDuckDepth);
}

// Only calculates mReleaseCoefficient; the caller sends it as a linear or an exponential release.
// Peak Limiter 76 has no case here because SendAmplifier76Release works out its release. A model
// without a case is logged and leaves the previous coefficient in place.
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

void cCompressor::SendExpAttack()
{
    mAttackCoefficient = cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(*mAttack));
    mDriver->ChangeExpAttack(mAttackCoefficient);
}

// The hold is sent as a count of samples and not as a time constant, hence the different
// conversion from the one for attack and release.
void cCompressor::SendDuckHold()
{
    mDuckHoldSamples = cCompressorCoefficients::SampleCount(UWORDToTime(*mDuckHold));
    mDriver->ChangeDuckHold(mDuckHoldSamples);
}

// Opto takes its attack from a table entry chosen by the attack state, not from the stored attack
// word. The entry also carries the detector pair, which is why SetAutoAttackReleaseHoldAndDelay
// sends none for this model. A state out of range leaves the detector as it was and uses the
// fallback time.
void cCompressor::SendAttackState()
{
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
    mAttackCoefficient = cCompressorCoefficients::ExponentialTimeWord(CompQuantisedTime(seconds));
    mDriver->ChangeExpAttack(mAttackCoefficient);
}

// The burn and transient values come from the entry of the recovery state, and a cleared flag
// sends 0 in their place. Changing either flag or the state therefore needs this whole step. With
// a state out of range neither value is sent, but the release still gets the fallback time.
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
    mDriver->ChangeLinRelease(0);
    mDriver->ChangeExpRelease(cCompressorCoefficients::ExponentialTimeWord(CompQuantisedTime(seconds)));
}

void cCompressor::SendAmplifier76Attack()
{
    // The stored word runs the opposite way to a time word, so it is inverted: 47661 becomes 65535
    // - 47661 = 17874. The cast is needed because ~ works on an int and would otherwise give
    // -47662.
    const UWORD word = static_cast<UWORD>(~*mA76Attack);
    double seconds = UWORDToTime(word);
    // Only ratio state 0 stretches the attack, by 4.0 or 2.5 depending on the A/B state. For
    // example, 1 ms becomes 2.5 ms with the A/B state set. The result is then rounded to a time
    // the word can express.
    if (*mA76RatioState == 0)
        seconds = CompQuantisedTime(seconds * cCompA76AttackScale[*mA76ABState ? 1 : 0]);
    mAttackCoefficient = cCompressorCoefficients::ExponentialTimeWord(seconds);
    mDriver->ChangeExpAttack(mAttackCoefficient);
}

// Inverts the stored word as the attack does, but in ratio state 0 the scale shortens the time:
// 100 ms becomes 40 ms, or 20 ms with the A/B state set. This model releases exponentially, so the
// linear release is cleared first.
void cCompressor::SendAmplifier76Release()
{
    mDriver->ChangeLinRelease(0);
    const UWORD word = static_cast<UWORD>(~*mA76Release);
    double seconds = UWORDToTime(word);
    if (*mA76RatioState == 0)
        seconds = CompQuantisedTime(seconds * cCompA76ReleaseScale[*mA76ABState ? 1 : 0]);
    mDriver->ChangeExpRelease(cCompressorCoefficients::ExponentialTimeWord(seconds));
}

// Does nothing for other models, so limiter values can be stored at any time without disturbing
// the driver. Feedback factor, ratio and threshold come as one set from the table, by A/B state
// and ratio state.
void cCompressor::SendAmplifier76RatioSettingsAndAttackRelease()
{
    if (*mCompressType != eCompressPeakLimiter76)
        return;
    if (*mA76RatioState < sCompressorTables::cNumberOfLimiterRatioStates)
    {
        const sCompressorLimiterSetting& s = sCompressorTables::cLimiterSettings[*mA76ABState ? 1 : 0][*mA76RatioState];
        mDriver->ChangeFeedbackFactorRatioAndThreshold(s.mFactor, sCompressorTables::cLimiterSecondCoefficient,
                                                       s.mLevel, s.mRatio, s.mThreshold);
        mDriver->ChangeRMSPk(0, 0);
        mDriver->ChangePKHoldDecay(sCompressorTables::cPeakHoldDecay);
        mDriver->ChangeHold(sCompressorTables::cHold);
    }
    else
    {
        KV_ERR("Unhandled A76 Ratio: %d", *mA76RatioState);
    }
    // Sent on each call because the ratio state and the A/B state also scale both times. This
    // happens even after an unknown ratio state, when the other limiter settings are left as they
    // were.
    SendAmplifier76Attack();
    SendAmplifier76Release();
}

// Sets up everything in the driver that depends on the model apart from ratio, knee, gains and the
// user threshold: feedback, detector, peak hold, attack, release and ducking. It must run after
// the new model has been stored. A model out of range is logged and nothing is sent.
void cCompressor::SetAutoAttackReleaseHoldAndDelay()
{
    const SLONG type = *mCompressType;
    if (type < 0 || type >= cNumberOfCompressTypes)
    {
        KV_ERR("mCompressType out of range = %d", static_cast<int>(type));
        return;
    }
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
    // Peak Limiter 76 gets these two values together with its ratio settings further down.
    if (type != eCompressPeakLimiter76)
    {
        mDriver->ChangePKHoldDecay(sCompressorTables::cPeakHoldDecay);
        mDriver->ChangeHold(sCompressorTables::cHold);
    }

    // Each case sets the release stages its model does not use to 0, since values sent for the
    // previous model would otherwise stay active. A new model has to deal with attack, burn,
    // transient, linear and exponential release in the same way.
    switch (type)
    {
    case eCompressManualPeak:
        SendExpAttack();
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeExpRelease(0);
        mDriver->ChangeTransientRelease(0);
        SetReleaseTimeCoeffByType();
        mDriver->ChangeLinRelease(mReleaseCoefficient);
        break;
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
        // The zeroes come before SendRecoveryState, which then sends the burn and transient values
        // that are switched on. In the other order they would be wiped out again. If the recovery
        // state is out of range, both remain 0.
        SendAttackState();
        mDriver->ChangeLinRelease(0);
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeTransientRelease(0);
        SendRecoveryState();
        break;
    case eCompress16T:
    case eCompress16VU:
        *mAttack = TimeToUWORD(type == eCompress16T ? cComp16TAttack : cComp16VUAttack);
        // These models have fixed times, which replace the stored ones, because SendExpAttack and
        // SetReleaseTimeCoeffByType read the stored words. The user's earlier times are lost:
        // going from Manual RMS to 16T and back leaves 1.5 ms and 130 ms.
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
        // Only the Ducker uses the stored hold and depth. For other models the driver gets the
        // default hold and a depth of 0, while the stored depth is kept for a return to the
        // Ducker.
        SendDuckHold();
        mDriver->ChangeDuckDepth(*mDuckDepth);
    }
    else
    {
        mDuckHoldSamples = sCompressorTables::cDefaultDuckHoldSamples;
        mDriver->ChangeDuckHold(mDuckHoldSamples);
        mDriver->ChangeDuckDepth(0);
    }
}

// The band must be below cNumberOfBands; HandleOneBand checks this for numbers that arrive in
// messages.
void cCompressor::SendBandCoefficients(int band)
{
    const ULONG* c = mSideChainBands.Words(band);
    mDriver->UpdateSideChainCoefficients(static_cast<UBYTE>(band), cCoefficientsPerBand, c[0], c[1], c[2], c[3], c[4]);
}

// Sends the complete stored state without comparing it with what was sent before, for use after a
// start or after loading defaults. The model must be in range by then, as several of these steps
// send nothing otherwise.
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

void cCompressor::Inform(UWORD method)
{
    sCompressorParameters::cTable.Inform(*this, method);
}

void cCompressor::WriteMakeupRange(cKVNetWriter& writer) const
{
    SWORD minimum = 0;
    SWORD maximum = 0;
    MakeupLimits(*mCompressType, minimum, maximum);
    sRangeRecord{GainToUWORD(minimum), GainToUWORD(cCompMakeupMaximum), 0}.Write(writer);
}

// The order is a message layout: band 0, band 1, then the bypass byte. HandleAllBands reads the
// same order, so the two must be changed together.
void cCompressor::WriteAllBands(cKVNetWriter& writer) const
{
    Band(0).Write(writer);
    Band(1).Write(writer);
    writer.Byte(*mSideChainBypass);
}

void cCompressor::UpdateFrontEnd()
{
    // The model goes first, and the make-up range goes before the make-up gain so that a receiver
    // already has the range when the value arrives.
    static constexpr UWORD cOrder[] = {
        P_MODEL,
        P_THRESHOLD,
        P_KNEE,
        P_RATIO,
        P_ATTACK,
        P_RELEASE,
        P_OPTO_ATTACK_STATE,
        P_OPTO_RECOVERY_STATE,
        P_OPTO_BURN,
        P_OPTO_TRANSIENT,
        P_DUCK_DEPTH,
        P_DUCK_HOLD,
        P_MAKEUP_RANGE,
        P_MAKEUP,
        P_A76_RATIO_STATE,
        P_A76_ATTACK,
        P_A76_RELEASE,
        P_A76_AB_STATE,
        P_INPUT_GAIN,
        P_OUTPUT_GAIN,
        P_ENABLED,
        P_WET_GAIN,
        P_DRY_GAIN,
        P_PARALLEL,
        P_SIDE_CHAIN_BYPASS,
        P_SIDE_CHAIN_BANDS,
    };
    sCompressorParameters::cTable.Inform(*this, cOrder);
}

// Answers one newly connected object with the current value of the parameter it asks for. An
// unknown method is logged relative to PARAMETER_BASE, and no answer goes out when the table has
// nothing to report.
void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const cBlockParameterTable<cCompressor>& table = sCompressorParameters::cTable;
    if (!table.Find(sourceMethod))
    {
        KV_ERR("UpdateNewObject method undefined (%d)", sourceMethod - PARAMETER_BASE);
        return;
    }
    // The buffer holds exactly the all-bands report. A parameter with a longer report would need a
    // larger buffer.
    UBYTE payload[cAllBandsLength];
    cKVNetWriter writer(payload, cAllBandsLength);
    if (table.Report(*this, sourceMethod, writer))
        AnswerNewObject(connectionId, handle, destinationMethod, payload, static_cast<UWORD>(writer.Offset()));
}

// ---------------------------------------------------------------------------
// Side-chain bands

cCompressor::sBandValues cCompressor::Band(int band) const
{
    return mSideChainBands.Get(band);
}

// The return value tells whether the stored band changed, and coefficientsChanged whether the
// driver needs new words. SetStatus relies on the difference to inform front ends without a
// needless send.
bool cCompressor::StoreBand(int band, const sBandValues& values, bool& coefficientsChanged)
{
    return mSideChainBands.Store(band, values, coefficientsChanged);
}

// The table has checked the record's length and marked the compressor changed.
void cCompressor::HandleAllBands(const cKVNetMessage& message, SLONG)
{
    cKVNetReader reader(message);
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        sBandValues values{};
        values.Read(reader);
        bool coefficientsChanged = false;
        StoreBand(band, values, coefficientsChanged);
        // Sent whether or not the coefficients changed; only SetStatus skips unchanged ones.
        SendBandCoefficients(band);
    }
    *mSideChainBypass =
        static_cast<UBYTE>(sCompressorParameters::cTable.Force(P_SIDE_CHAIN_BYPASS, *mCompressType, reader.Byte()));
    InformOtherObjects(message);
}

void cCompressor::HandleOneBand(const cKVNetMessage& message, SLONG)
{
    cKVNetReader reader(message);
    const UBYTE band = reader.Byte();
    if (band >= cNumberOfBands)
    {
        KV_ERR("Compressor SC Band number out-of-range = %d", band);
        return;
    }
    // Set here only after the band number has been accepted, so a refused message does not mark
    // the compressor changed.
    mChanged = true;
    sBandValues values{};
    values.Read(reader);
    bool coefficientsChanged = false;
    StoreBand(band, values, coefficientsChanged);
    SendBandCoefficients(band);
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// Messages

bool cCompressor::HandleParameter(const cKVNetMessage& message)
{
    return sCompressorParameters::cTable.Handle(*this, message);
}

// The table has refused models out of range and marked the compressor changed.
void cCompressor::HandleModel(const cKVNetMessage& message, SLONG newType)
{
    // Only a one-byte message makes the dependent range, make-up and knee go out as reports. A
    // longer one applies the same changes without those reports. The model report SetStatus sends
    // is of the longer kind.
    const bool oneByte = message.mLength == 1;
    // Must be read before the new model is stored, since the steps below depend on which model is
    // being left.
    const SLONG oldType = *mCompressType;
    *mCompressType = newType;

    // The new model may allow less make-up than the old one. With limits of 0 to 4608, a stored
    // 5000 becomes 4608 and is sent and reported; a gain already within the limits is left alone.
    const SWORD clamped = ClampMakeup(newType, *mMakeupGain);
    if (oneByte)
        Inform(P_MAKEUP_RANGE);
    if (clamped != *mMakeupGain)
    {
        *mMakeupGain = clamped;
        SendMakeupGain();
        if (oneByte)
            Inform(P_MAKEUP);
    }
    // Asking the table to force a knee of 1 shows whether the new model permits one. A result of 0
    // means it does not, and the stored knee is cleared for good: it does not return with the old
    // model.
    if (*mKnee && sCompressorParameters::cTable.Force(P_KNEE, newType, 1) == 0)
    {
        *mKnee = 0;
        if (oneByte)
            Inform(P_KNEE);
        mDriver->ChangeKnee(false);
    }
    SendRatio();
    SetAutoAttackReleaseHoldAndDelay();
    // While the limiter was active the driver held the limiter's own threshold, so the stored one
    // has to be sent again.
    if (oldType == eCompressPeakLimiter76)
        SendThreshold();
    // The input gain belongs to Peak Limiter 76 alone, so the driver gets the stored gain on entry
    // and 0 on leaving. The make-up stage changes between output gain and make-up gain at the same
    // moments.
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
    // Reported for a message of any length, because SetAutoAttackReleaseHoldAndDelay has just
    // replaced both stored times with values the sender did not supply.
    if (CompTypeFixesTimes(newType))
    {
        Inform(P_ATTACK);
        Inform(P_RELEASE);
    }
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// Status record

void cCompressor::GetStatus(UBYTE (&buffer)[cStatusLength]) const
{
    cKVNetWriter writer(buffer, cStatusLength);
    WriteStatus(writer);
}

// Copies the stored state into a record, with the enable, parallel and knee flags reduced to 0 or
// 1. Values the current model does not use are included as stored; SetStatus sorts them out when
// the record is recalled.
void cCompressor::WriteStatus(cKVNetWriter& writer) const
{
    CompressorProtocol::sStatusRecord record;
    record.mModel = static_cast<UBYTE>(*mCompressType);
    record.mEnabled = BoolToUBYTE(*mEnabled != 0);
    record.mWetGain = *mWetGain;
    record.mDryGain = *mDryGain;
    record.mParallel = BoolToUBYTE(*mParallel != 0);
    record.mThreshold = *mThreshold;
    record.mAttack = *mAttack;
    record.mRelease = *mRelease;
    record.mRatio = *mRatio;
    record.mMakeupGain = *mMakeupGain;
    record.mKnee = BoolToUBYTE(*mKnee != 0);
    record.mOptoAttackState = *mAttackState;
    record.mOptoRecoveryState = *mRecoveryState;
    record.mOptoBurn = *mOptoBurn;
    record.mOptoTransient = *mOptoTransient;
    record.mDuckDepth = *mDuckDepth;
    record.mDuckHold = *mDuckHold;
    record.mA76RatioState = *mA76RatioState;
    record.mA76Attack = *mA76Attack;
    record.mA76Release = *mA76Release;
    record.mA76ABState = *mA76ABState;
    record.mInputGain = *mInputGain;
    record.mOutputGain = *mOutputGain;
    for (int band = 0; band < cNumberOfBands; ++band)
        record.mBands[band] = Band(band);
    record.mSideChainBypass = *mSideChainBypass;
    record.Write(writer);
}

// Recalls a complete status record. The record is read, adjusted to its model and checked in a
// local copy first, so a refused one leaves the stored settings and the driver untouched. After
// that each group is compared with the stored values, and only groups that differ are stored, sent
// and reported.
void cCompressor::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete("Compressor status"))
        return;
    if (version != 1 && version != 2)
    {
        KV_ERR("Mismatched version numbers: %d", version);
        return;
    }
    // The version byte has already been read, so one byte less than the full record must remain.
    // The length depends on the version, which is why the version is checked first.
    reader.Require(CompressorProtocol::sStatusRecord::LengthOf(version) - 1);
    if (!reader.Complete("Compressor status"))
        return;

    // A version 1 record leaves the Ducker and Peak Limiter 76 values at their defaults.
    CompressorProtocol::sStatusRecord record;
    record.mDuckHold = cCompDefaultDuckHold;
    record.mA76Attack = cCompDefaultA76Attack;
    record.mA76Release = cCompDefaultA76Release;
    record.ReadAfterVersion(reader, version);
    const SLONG type = record.mModel;
    if (type >= cNumberOfCompressTypes)
    {
        KV_ERR("Unhandled Type: %d", static_cast<int>(type));
        return;
    }
    // The flags count as set whatever their non-zero value.
    record.mEnabled = record.mEnabled != 0;
    // Stored flags are 0 or 1, so a record flag of 5 would otherwise differ from a stored 1 and
    // cause a needless update. It would also fail the range check at the next start.
    record.mParallel = record.mParallel != 0;
    record.mKnee = record.mKnee != 0;
    // Judged by the record's model, since the stored model may still be a different one at this
    // point.
    const UBYTE bypass =
        static_cast<UBYTE>(sCompressorParameters::cTable.Force(P_SIDE_CHAIN_BYPASS, type, record.mSideChainBypass));

    // What the record's model does not use takes its reset value.
    const bool keepOpto = type == eCompressOpto;
    const bool keepDucker = type == eCompressDucker;
    const bool keepLimiter = type == eCompressPeakLimiter76;
    if (!keepOpto)
        record.mOptoAttackState = record.mOptoRecoveryState = record.mOptoBurn = record.mOptoTransient = 0;
    if (!keepDucker)
    {
        record.mDuckDepth = 0;
        record.mDuckHold = cCompDefaultDuckHold;
    }
    if (!keepLimiter)
    {
        record.mA76RatioState = 0;
        record.mA76Attack = cCompDefaultA76Attack;
        record.mA76Release = cCompDefaultA76Release;
        record.mA76ABState = 0;
        record.mInputGain = 0;
        record.mOutputGain = 0;
    }
    switch (type)
    {
    case eCompressOpto:
        record.mAttack = cCompDefaultAttack;
        record.mRelease = cCompDefaultRelease;
        break;
    case eCompress16T:
        // These must be the same words that SetAutoAttackReleaseHoldAndDelay stores. If they
        // differed, recalling an identical record would look like a change each time.
        record.mAttack = TimeToUWORD(cComp16TAttack);
        record.mRelease = TimeToUWORD(cComp16TRelease);
        break;
    case eCompress16VU:
        record.mAttack = TimeToUWORD(cComp16VUAttack);
        record.mRelease = TimeToUWORD(cComp16VURelease);
        record.mKnee = 0;
        break;
    case eCompressDucker:
        record.mMakeupGain = 0;
        record.mKnee = 0;
        break;
    case eCompressPeakLimiter76:
        // The limiter does not use these values, so they get fixed ones. They still matter later:
        // switching from here to another model by message sends the stored threshold, which is
        // then -1536.
        record.mRatio = cCompDefaultRatio;
        record.mAttack = 17471;
        record.mRelease = 31374;
        record.mThreshold = -1536;
        record.mMakeupGain = 0;
        record.mKnee = 0;
        break;
    default:
        break;
    }
    // Checked only after unused values have been reset, so a Manual RMS record is not refused for
    // a bad limiter state it does not use. A bad state that is in use refuses the whole record,
    // whereas make-up and ratio below are merely corrected.
    if (record.mOptoAttackState >= sCompressorTables::cNumberOfOptoStates ||
        record.mOptoRecoveryState >= sCompressorTables::cNumberOfOptoStates ||
        record.mA76RatioState >= sCompressorTables::cNumberOfLimiterRatioStates)
    {
        KV_ERR("%s - status record with a state out of range refused", GetName());
        return;
    }
    record.mMakeupGain = ClampMakeup(type, record.mMakeupGain);
    if (record.mRatio > sCompressorTables::cLastRatioIndex)
        record.mRatio = cCompDefaultRatio;

    // Wet/dry paths.
    if (record.mEnabled != *mEnabled || record.mWetGain != *mWetGain || record.mDryGain != *mDryGain ||
        record.mParallel != *mParallel)
    {
        *mEnabled = record.mEnabled;
        *mWetGain = record.mWetGain;
        *mDryGain = record.mDryGain;
        *mParallel = record.mParallel;
        ApplyWetDry();
        Inform(P_ENABLED);
        Inform(P_WET_GAIN);
        Inform(P_DRY_GAIN);
        Inform(P_PARALLEL);
    }

    // Kept for the threshold step, because the stored model may be replaced just below.
    const SLONG oldType = *mCompressType;
    // One difference is enough to store and resend the whole group, since ratio, times and gains
    // are interpreted by model and cannot be updated singly when the model changes.
    if (type != *mCompressType || record.mRatio != *mRatio || record.mAttack != *mAttack ||
        record.mRelease != *mRelease || record.mOptoAttackState != *mAttackState ||
        record.mOptoRecoveryState != *mRecoveryState || record.mOptoBurn != *mOptoBurn ||
        record.mOptoTransient != *mOptoTransient || record.mMakeupGain != *mMakeupGain ||
        record.mDuckDepth != *mDuckDepth || record.mDuckHold != *mDuckHold ||
        record.mA76RatioState != *mA76RatioState || record.mA76Attack != *mA76Attack ||
        record.mA76Release != *mA76Release || record.mA76ABState != *mA76ABState || record.mInputGain != *mInputGain ||
        record.mOutputGain != *mOutputGain)
    {
        *mCompressType = type;
        *mRatio = record.mRatio;
        *mAttack = record.mAttack;
        *mRelease = record.mRelease;
        *mAttackState = record.mOptoAttackState;
        *mRecoveryState = record.mOptoRecoveryState;
        *mOptoBurn = record.mOptoBurn;
        *mOptoTransient = record.mOptoTransient;
        *mMakeupGain = record.mMakeupGain;
        *mDuckDepth = record.mDuckDepth;
        *mDuckHold = record.mDuckHold;
        *mA76RatioState = record.mA76RatioState;
        *mA76Attack = record.mA76Attack;
        *mA76Release = record.mA76Release;
        *mA76ABState = record.mA76ABState;
        *mInputGain = record.mInputGain;
        *mOutputGain = record.mOutputGain;
        SendRatio();
        SetAutoAttackReleaseHoldAndDelay();
        mDriver->ChangeInGain(*mInputGain);
        SendMakeupGain();

        // The two-byte form of the model report; the values that go with the model follow in
        // cRecallOrder.
        const UBYTE model[2] = {static_cast<UBYTE>(type), 1};
        InformOwn(P_MODEL, model, 2);
        static constexpr UWORD cRecallOrder[] = {
            P_RATIO,      P_RELEASE,         P_ATTACK,     P_OPTO_ATTACK_STATE, P_OPTO_RECOVERY_STATE,
            P_OPTO_BURN,  P_OPTO_TRANSIENT,  P_DUCK_DEPTH, P_DUCK_HOLD,         P_MAKEUP_RANGE,
            P_MAKEUP,     P_A76_RATIO_STATE, P_A76_ATTACK, P_A76_RELEASE,       P_A76_AB_STATE,
            P_INPUT_GAIN, P_OUTPUT_GAIN,
        };
        sCompressorParameters::cTable.Inform(*this, cRecallOrder);
    }
    else
    {
        Inform(P_MAKEUP_RANGE);
    }

    // Leaving the limiter needs the threshold sent even when the value is equal. With -1536 stored
    // and -1536 in the record, the driver would otherwise keep the limiter's threshold.
    if (record.mThreshold != *mThreshold || (oldType == eCompressPeakLimiter76 && type != eCompressPeakLimiter76))
    {
        *mThreshold = record.mThreshold;
        SendThreshold();
        Inform(P_THRESHOLD);
    }
    if (record.mKnee != *mKnee)
    {
        *mKnee = record.mKnee;
        mDriver->ChangeKnee(record.mKnee != 0);
        Inform(P_KNEE);
    }
    bool bandsChanged = false;
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        bool coefficientsChanged = false;
        // StoreBand stands to the left of || so that it runs for both bands. The other way round,
        // a change in band 0 would stop band 1 from being stored.
        bandsChanged = StoreBand(band, record.mBands[band], coefficientsChanged) || bandsChanged;
        if (coefficientsChanged)
            SendBandCoefficients(band);
    }
    // Bypass and bands are reported together if either differs, even when the coefficients stayed
    // the same and nothing was sent to the driver.
    if (bypass != *mSideChainBypass || bandsChanged)
    {
        *mSideChainBypass = bypass;
        Inform(P_SIDE_CHAIN_BYPASS);
        Inform(P_SIDE_CHAIN_BANDS);
    }
    // An accepted record counts as a change even if its values were already stored; a refused one
    // has returned before this point.
    mChanged = true;
}
