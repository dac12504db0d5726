/*
 * Holds the settings of one dynamics unit in non-volatile storage and brings them to the
 * processor. Messages enter through HandleParameter or SetStatus; their words are limited, stored
 * in mPoints and flagged in mPending, and PushAllUnitSettings later hands the flagged points to
 * the driver. Side-chain keying takes a separate path: RefreshSideChainSource works out the key
 * source and writes it at once. In a stereo pair the left unit leads: its type, points and side
 * chain are copied to the right unit, which ignores points, status records and resets sent to it.
 */
#include "DedodUri/Core/Dynamics/cDynamicsUnit.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Dynamics/DynamicsUnitTables.h"
#include "DedodUri/Core/Dynamics/iDynamicsPatching.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <algorithm>

namespace DynamicsUnitDetail
{
// Least ratio between neighbouring crossovers: above 1000 Hz the next one sits at 2414 Hz or
// higher. The two factors are not exact inverses, as 0.414 * 2414 gives 999.4, so limiting up and
// then down can shift a frequency slightly.
constexpr double cCrossoverUp = 2.414;
// The inverse factor as the crossovers are limited with it, not 1/2.414.
constexpr double cCrossoverDown = 0.414;
constexpr int cNumberOfInputs = 128;

// Band 2 takes band 1's gain, threshold, ratio and band in on the way back to four bands.
constexpr int cBand2FromBand1[][2] = {
    {MBC_GAIN_3, MBC_GAIN_2},
    {MBC_THRESHOLD_3, MBC_THRESHOLD_2},
    {MBC_RATIO_3, MBC_RATIO_2},
    {MBC_BAND_IN_3, MBC_BAND_IN_2},
};

// The range depends on the point alone, not on the unit's type.
sOctiveParameterType PointType(int point)
{
    return cDynamicsProgramDefines::GetParameterTypeForParamPoint(static_cast<eOctiveParamPoint>(point));
}
}

// Stored settings are kept only when both sentinels match and the type is a known one; otherwise
// the unit starts from the four-band defaults.
cDynamicsUnit::cDynamicsUnit(UBYTE number, const char* name, cFPGADynProc* processor, iDynamicsPatching* patching,
                             const iMixerConfigurationSource* configuration, cNonVolatileStorageManager& storage)
    : cBlockAudioObject(name, cNumberOfParameters, true)
    , mNumber(number)
    , mLeftHand(number % 2 == 0)
    , mProcessor(processor)
    , mPatching(patching)
    , mConfiguration(configuration)
{
    if (mProcessor)
        mAddresses = mProcessor->GetOctiveParameterList(number);
    mSafe = false;
    AllocateStorage(storage);
    if (storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()) &&
        (*mType == DYN_TYPE_MBC_FOUR || *mType == DYN_TYPE_MBC_THREE))
    {
        // The processor is written by the next push.
        mTypeChanged = true;
        WakeTicks();
        MarkAllPending();
        RefreshSideChainSource();
    }
    else
    {
        *mType = DYN_TYPE_MBC_FOUR;
        // LoadDefaults reads *mType, so the type is set first. The sentinels follow last, so a
        // block that failed the sentinel check is not accepted until its settings are complete.
        LoadDefaults();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    ClearTickState();
    mTrackingChanges = false;
    // LoadDefaults raises this flag, so it is cleared last: a newly built unit counts as
    // unchanged.
    mChanged = false;
}

cDynamicsUnit::~cDynamicsUnit()
{
    Unregister();
}

// The sentinels are the first and the last allocation and so enclose the settings in allocation
// order. The unit keeps the pointers but does not free them.
void cDynamicsUnit::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mVersion = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mType = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    for (UBYTE*& flags : mFlags)
        flags = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfBands));
    mKeyStripType = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mKeyStripNumber = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mPoints = static_cast<UWORD*>(storage.AllocateBBSRAM(cNumberOfPoints * sizeof(UWORD)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

void cDynamicsUnit::ClearTickState()
{
    mCrossoverPending = false;
    mCrossoverCounter = 0;
    mTemporaryBypass = false;
    mTemporaryBypassCounter = 0;
    mTemporaryMute = false;
    mTemporaryMuteCounter = 0;
    mAllBandsOut = false;
    mFirstSlope = true;
}

void cDynamicsUnit::MarkAllPending()
{
    // With every flag set, the next push writes each point, even those whose word has not changed.
    mPending.fill(true);
    WakeTicks();
}

// ---------------------------------------------------------------------------
// Pairing

bool cDynamicsUnit::IsSettled() const
{
    // Settled means that no type change, crossover step, temporary bypass or mute, or point write
    // is outstanding. Code that raises a pending flag also calls WakeTicks.
    return !mTypeChanged && !mCrossoverPending && !mTemporaryBypass && !mTemporaryMute &&
           std::none_of(mPending.begin(), mPending.end(), [](bool pending) { return pending; });
}

void cDynamicsUnit::SetPairedUnit(cDynamicsUnit* partner)
{
    // The pairing is fixed for the unit's life: a second call is logged and the first partner
    // stays. The partner is not owned.
    if (mPartner)
    {
        KV_ERR("Paired Unit already set! %s", GetName());
        return;
    }
    mPartner = partner;
}

void cDynamicsUnit::SetStereoMode(bool stereo)
{
    // Pairing is validated on every patch or configuration change; without this return each of
    // those would copy and write the whole unit again.
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    mRightHandInStereo = stereo && !mLeftHand;
    mLeftHandInStereo = stereo && mLeftHand;
    WriteStereo();
    // Only the left half marks its points, because its push carries them to the right half. On the
    // way back to mono nothing is copied, so the right unit keeps the settings it took over.
    if (mLeftHandInStereo)
    {
        // The next tick copies the whole unit to its partner.
        mTypeChanged = true;
        WakeTicks();
        MarkAllPending();
    }
}

// ---------------------------------------------------------------------------
// Messages

void cDynamicsUnit::SetStatus(const cKVNetMessage& message)
{
    // False means that the record did not come as a parameter message, so ApplyStatus announces it
    // as the unit's own status instead of passing the message on.
    if (!mRightHandInStereo)
        ApplyStatus(message, false);
}

void cDynamicsUnit::SetStatusIfNotSafed(const cKVNetMessage& message)
{
    // A stereo pair is safe when either half is.
    if (mLeftHandInStereo && mPartner && mPartner->GetRecallFilter())
        return;
    cBlockAudioObject::SetStatusIfNotSafed(message);
}

// True means that the method number belongs to this unit, not that the value was accepted: refused
// and ignored messages return true as well. Only numbers outside the unit's parameters return
// false.
bool cDynamicsUnit::HandleParameter(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + cNumberOfParameters)
        return false;
    // Each point has a method of its own, numbered by its index: P_POINT + 5 sets point 5. The
    // range records begin at P_RANGE.
    if (method >= P_POINT && method < P_RANGE)
    {
        if (!mRightHandInStereo)
            HandlePoint(message, method - P_POINT);
        return true;
    }
    switch (method)
    {
    case P_STATUS:
        if (!mRightHandInStereo)
            ApplyStatus(message, true);
        return true;
    case P_TYPE:
    {
        cKVNetReader reader(message);
        const UBYTE type = reader.Byte();
        if (!reader.Complete(GetName()))
            return true;
        SetType(type);
        // An unknown type is refused, so there is nothing to tell.
        if (type == DYN_TYPE_MBC_FOUR || type == DYN_TYPE_MBC_THREE)
            InformOtherObjects(message);
        return true;
    }
    case P_SIDE_CHAIN:
        HandleSideChainRecord(message);
        return true;
    case P_RESET:
        // The warning goes out before LoadDefaults, which sends every setting again. The type is
        // set in between because it selects the defaults.
        if (!mRightHandInStereo)
        {
            SendStatusComingWarning();
            *mType = DYN_TYPE_MBC_FOUR;
            LoadDefaults();
        }
        return true;
    default:
        // The unused parameter, the warning and the range records carry nothing to act on.
        if (mRightHandInStereo)
            return true;
        KV_TRACE("Dynamics Unit %d control parameters setting - NYI", mNumber + 1);
        KV_TRACE("Method: %d, Length: %d", method, message.mLength);
        InformOtherObjects(message);
        return true;
    }
}

void cDynamicsUnit::HandlePoint(const cKVNetMessage& message, int point)
{
    cKVNetReader reader(message);
    const UWORD word = reader.Word();
    if (!reader.Complete(GetName()))
        return;
    // The raw word is stored first because the range and crossover checks work on mPoints, not on
    // an argument.
    StorePoint(point, word);
    const bool forced = ForcePointIntoRange(point);
    mChanged = true;
    if (forced)
        InformPoint(point); // the corrected value, to the sender as well
    else
        InformOtherObjects(message);
}

void cDynamicsUnit::HandleSideChainRecord(const cKVNetMessage& message)
{
    // The length is checked up front, since the loops below read every byte without asking whether
    // the record was complete.
    if (message.mLength != cSideChainLength)
    {
        KV_ERR("%s: side-chain record of %d bytes refused, %d expected", GetName(), message.mLength, cSideChainLength);
        return;
    }
    if (!mRightHandInStereo)
    {
        cKVNetReader reader(message);
        // The bytes come flag array by flag array, one per band, followed by the key strip's type
        // and number. WriteSideChain writes the same order, so the two must change together.
        for (UBYTE* flags : mFlags)
            for (int band = 0; band < cNumberOfBands; ++band)
                flags[band] = UBYTEToBool(reader.Byte()) ? 1 : 0;
        *mKeyStripType = reader.Byte();
        *mKeyStripNumber = reader.Byte();
        mChanged = true;
        RefreshSideChainSource();
    }
    InformOtherObjects(message);
}

void cDynamicsUnit::SetType(int type)
{
    if (type == *mType)
        return;
    if (type != DYN_TYPE_MBC_FOUR && type != DYN_TYPE_MBC_THREE)
    {
        // The unit keeps the type it has.
        KV_ERR("Unhandled DynamicsType: %d", type);
    }
    else
    {
        mChanged = true;
        mTypeChanged = true;
        WakeTicks();
        *mType = type;
        if (type == DYN_TYPE_MBC_FOUR)
        {
            // With three bands the middle crossover is not limited, so it may be out of place now.
            // The outer two are checked first and move it if needed; its own check then sees their
            // final positions.
            for (int point : {MBC_FREQ_1, MBC_FREQ_3, MBC_FREQ_2})
                if (ForcePointIntoRange(point))
                    InformPoint(point);
            for (const auto& copy : DynamicsUnitDetail::cBand2FromBand1)
            {
                // Equal words are skipped, so only settings that really change are announced.
                if (mPoints[copy[0]] == mPoints[copy[1]])
                    continue;
                mPoints[copy[0]] = mPoints[copy[1]];
                mPending[copy[0]] = true;
                WakeTicks();
                InformRange(copy[0]);
                InformPoint(copy[0]);
            }
        }
        else if (ForcePointIntoRange(MBC_BAND_IN_3))
        {
            InformPoint(MBC_BAND_IN_3);
        }
    }
    // These two points are marked even if their words stayed the same, so that the push writes
    // them again for the type now held.
    mPending[MBC_BAND_IN_3] = true;
    WakeTicks();
    mPending[MBC_FREQ_2] = true;
    WakeTicks();
    // Pushing here uses up mTypeChanged at once; a left half in stereo gives its partner the type
    // together with the marked points.
    PushAllUnitSettings();
}

void cDynamicsUnit::ApplyStatus(const cKVNetMessage& message, bool asParameter)
{
    // Length, version and type are all checked before anything is stored, so a refused record
    // leaves the unit as it was.
    if (message.mLength != cStatusLength)
    {
        KV_ERR("%s: status record of %d bytes refused, %d expected", GetName(), message.mLength, cStatusLength);
        return;
    }
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (version != cStatusVersion)
    {
        KV_ERR("SetStatus unhandled version number: %d", version);
        return;
    }
    const UBYTE type = reader.Byte();
    if (type != DYN_TYPE_MBC_FOUR && type != DYN_TYPE_MBC_THREE)
    {
        KV_ERR("SetStatus unhandled DynamicsType: %d", type);
        return;
    }
    SendStatusComingWarning();
    *mVersion = cStatusVersion;

    // Taken before the type is overwritten. A new type marks all points below, including those
    // whose words are equal.
    const bool typeChanged = type != *mType;
    if (typeChanged)
    {
        *mType = type;
        mTypeChanged = true;
        WakeTicks();
    }

    bool sideChainChanged = false;
    for (UBYTE* flags : mFlags)
        for (int band = 0; band < cNumberOfBands; ++band)
        {
            // Flags are reduced to 0 or 1 so that the comparison with the stored flag sees only a
            // real change.
            const UBYTE flag = UBYTEToBool(reader.Byte()) ? 1 : 0;
            sideChainChanged |= flag != flags[band];
            flags[band] = flag;
        }
    const SLONG keyType = reader.Byte();
    const UBYTE keyNumber = reader.Byte();
    sideChainChanged |= keyType != *mKeyStripType || keyNumber != *mKeyStripNumber;
    *mKeyStripType = keyType;
    *mKeyStripNumber = keyNumber;

    // Must be read before the loop, which overwrites the bypass word.
    const bool wasBypassed = IsOn(mPoints[OCTIVE_BYPASS]);
    for (int point = 0; point < cNumberOfPoints; ++point)
    {
        // A recalled word outside its range is held at the nearest limit.
        const sOctiveParameterType range = DynamicsUnitDetail::PointType(point);
        const UWORD word = cDynamicsProgramDefines::RangeLimitValue(reader.Word(), range.mMin, range.mMax);
        if (typeChanged || word != mPoints[point])
        {
            mPoints[point] = word;
            mPending[point] = true;
            WakeTicks();
        }
    }

    if (wasBypassed && !IsOn(mPoints[OCTIVE_BYPASS]))
    {
        // The processor stays bypassed while the new settings are written underneath.
        StartTemporaryBypass();
        if (mLeftHandInStereo && mPartner)
            mPartner->StartTemporaryBypass();
    }
    // Skipped when nothing differs, which saves rewriting the keys and the key patch on a recall
    // with the same side chain.
    if (sideChainChanged)
        RefreshSideChainSource();

    // A parameter message is passed on as it came, while other records are announced as the unit's
    // own status. Either may still hold words outside their range, so InformAllSettings follows
    // with the words actually kept.
    if (asParameter)
        InformOtherObjects(message);
    else
        InformOwn(P_STATUS, message.Data(), cStatusLength);
    InformAllSettings();
    mChanged = true;
}

// Both counters restart from zero, so a second call during a running bypass begins the wait anew.
void cDynamicsUnit::StartTemporaryBypass()
{
    mTemporaryBypass = true;
    WakeTicks();
    mTemporaryBypassCounter = 0;
    mCrossoverPending = true;
    mCrossoverCounter = 0;
}

void cDynamicsUnit::SendStatusComingWarning()
{
    // The partner is warned too, because it takes over the left unit's changes and announces them
    // itself.
    if (mLeftHandInStereo && mPartner)
        mPartner->InformOwn(P_STATUS_COMING, nullptr, 0);
    InformOwn(P_STATUS_COMING, nullptr, 0);
}

void cDynamicsUnit::LoadDefaultsOfCurrentType()
{
    SendStatusComingWarning();
    LoadDefaults();
}

// Loads the defaults of the type in *mType, which the caller must have set. It sends no warning of
// its own; callers that need one send it first.
void cDynamicsUnit::LoadDefaults()
{
    mChanged = true;
    *mVersion = cStatusVersion;
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        // With every band keyed from itself and strip type 0, RefreshSideChainSource leaves all
        // keys at unity and selects no key source.
        mFlags[eCompressorSelfKey][band] = 1;
        mFlags[eDynamicEQSelfKey][band] = 1;
        mFlags[eCompressorFilterOff][band] = 0;
        mFlags[eDynamicEQFilterOff][band] = 0;
    }
    *mKeyStripType = 0;
    *mKeyStripNumber = 0;
    const eDynamicsType type = static_cast<eDynamicsType>(*mType);
    for (int point = 0; point < cNumberOfPoints; ++point)
        mPoints[point] =
            cDynamicsProgramDefines::GetDefaultValueForParamPoint(type, static_cast<eOctiveParamPoint>(point));
    // A second pass is needed because the crossover check compares neighbours. Run inside the
    // first loop, it would measure a new frequency against old ones and move them.
    for (int point = 0; point < cNumberOfPoints; ++point)
        ForcePointIntoRange(point);
    mTypeChanged = true;
    WakeTicks();
    // StorePoint marks only changed words and the first loop above marks none, so all points are
    // flagged here.
    MarkAllPending();
    RefreshSideChainSource();
    InformAllSettings();
}

// ---------------------------------------------------------------------------
// Points and their range

void cDynamicsUnit::StorePoint(int point, UWORD word)
{
    // An unchanged word is not flagged, so repeated messages cause no write to the processor.
    if (mPoints[point] == word)
        return;
    mPoints[point] = word;
    mPending[point] = true;
    WakeTicks();
}

// Returns whether this point's own word was corrected; announcing it is left to the caller.
// Neighbouring crossovers that had to move are not part of the result, as ForceCrossovers
// announces those itself.
bool cDynamicsUnit::ForcePointIntoRange(int point)
{
    const sOctiveParameterType range = DynamicsUnitDetail::PointType(point);
    const UWORD clamped = cDynamicsProgramDefines::RangeLimitValue(mPoints[point], range.mMin, range.mMax);
    bool changed = clamped != mPoints[point];
    StorePoint(point, clamped);
    // With three bands this band cannot be switched in: an on word is replaced by 0x8000 and
    // reported as a correction.
    if (point == MBC_BAND_IN_3 && IsThreeBand() && IsOn(mPoints[point]))
    {
        StorePoint(point, 0x8000);
        changed = true;
    }
    // The test relies on the three frequency points having consecutive numbers.
    if (point >= MBC_FREQ_1 && point <= MBC_FREQ_3)
        changed |= ForceCrossovers(point);
    return changed;
}

double cDynamicsUnit::Frequency(int point) const
{
    return UWORDToFreq(mPoints[point]);
}

// The crossover just set has priority: its neighbours give way, and it is pulled back itself only
// as far as they cannot. All new frequencies are worked out from the old ones before any is
// stored. Returns true if the point's own word changed.
bool cDynamicsUnit::ForceCrossovers(int point)
{
    using DynamicsUnitDetail::cCrossoverDown;
    using DynamicsUnitDetail::cCrossoverUp;
    // The limits of the first crossover serve for all three.
    const double lowest = UWORDToFreq(DynamicsUnitDetail::PointType(MBC_FREQ_1).mMin);
    const double highest = UWORDToFreq(DynamicsUnitDetail::PointType(MBC_FREQ_1).mMax);
    const double f1 = Frequency(MBC_FREQ_1);
    const double f2 = Frequency(MBC_FREQ_2);
    const double f3 = Frequency(MBC_FREQ_3);
    const double own = Frequency(point);
    double limited = own;

    if (!IsThreeBand())
    {
        if (point == MBC_FREQ_1 && cCrossoverUp * f1 > f2)
        {
            // Pushes upwards. With f1 set to 1000, f2 at 2000 and f3 at 4000, newF2 becomes 2414
            // and newF3 5827.4, if the highest limit allows it. Going back down with 0.414 then
            // gives 2412.5 for newF2 and 998.8 for f1. If newF3 stops at the highest limit, the
            // same two steps pull the lower crossovers down with it.
            double newF2 = std::min(highest, cCrossoverUp * f1);
            double newF3 = f3;
            if (f3 < cCrossoverUp * newF2)
            {
                newF3 = std::min(highest, cCrossoverUp * newF2);
                newF2 = std::min(newF2, cCrossoverDown * newF3);
            }
            limited = std::min(f1, cCrossoverDown * newF2);
            StoreNeighbourCrossover(MBC_FREQ_3, f3, newF3);
            StoreNeighbourCrossover(MBC_FREQ_2, f2, newF2);
        }
        else if (point == MBC_FREQ_2)
        {
            // Both neighbours can be too close only while f3 is below about 5.83 times f1, less
            // than two full spacings, so one branch is enough. With f2 set to 1000 and f1 at 500,
            // f1 drops to 414 and f2 stays; with f3 at 2000 instead, f3 rises to 2414 and f2 is
            // limited to 999.4.
            if (f1 > cCrossoverDown * f2)
            {
                const double newF1 = std::max(lowest, cCrossoverDown * f2);
                limited = std::max(f2, cCrossoverUp * newF1);
                StoreNeighbourCrossover(MBC_FREQ_1, f1, newF1);
            }
            else if (f3 < cCrossoverUp * f2)
            {
                const double newF3 = std::min(highest, cCrossoverUp * f2);
                limited = std::min(f2, cCrossoverDown * newF3);
                StoreNeighbourCrossover(MBC_FREQ_3, f3, newF3);
            }
        }
        else if (point == MBC_FREQ_3 && f2 > cCrossoverDown * f3)
        {
            // The mirror image, pushing downwards. With f3 set to 1000, f2 at 500 and f1 at 200,
            // newF2 becomes 414 and newF1 171.4, while f3 keeps its value. If newF1 stops at the
            // lowest limit, f2 and f3 are held above it by one factor of 2.414 each.
            double newF2 = std::max(lowest, cCrossoverDown * f3);
            double newF1 = f1;
            if (f1 > cCrossoverDown * newF2)
            {
                newF1 = std::max(lowest, cCrossoverDown * newF2);
                newF2 = std::max(newF2, cCrossoverUp * newF1);
            }
            limited = std::max(f3, cCrossoverUp * newF2);
            StoreNeighbourCrossover(MBC_FREQ_1, f1, newF1);
            StoreNeighbourCrossover(MBC_FREQ_2, f2, newF2);
        }
    }
    else if (point == MBC_FREQ_1 && cCrossoverUp * f1 > f3)
    {
        // With three bands the second crossover is left out, so the first and third need only one
        // spacing between them.
        const double newF3 = std::min(highest, cCrossoverUp * f1);
        limited = std::min(f1, cCrossoverDown * newF3);
        StoreNeighbourCrossover(MBC_FREQ_3, f3, newF3);
    }
    else if (point == MBC_FREQ_3 && f1 > cCrossoverDown * f3)
    {
        const double newF1 = std::max(lowest, cCrossoverDown * f3);
        limited = std::max(f3, cCrossoverUp * newF1);
        StoreNeighbourCrossover(MBC_FREQ_1, f1, newF1);
    }

    // Comparing doubles for equality is sound here, since limited is either an untouched copy of
    // own or a newly computed value.
    if (limited == own)
        return false;
    const UWORD word = FreqToUWORD(limited);
    // A correction smaller than one step of the word is no change and must not be reported as one.
    if (word == mPoints[point])
        return false;
    StorePoint(point, word);
    return true;
}

void cDynamicsUnit::StoreNeighbourCrossover(int point, double oldFrequency, double newFrequency)
{
    if (newFrequency == oldFrequency)
        return;
    const UWORD word = FreqToUWORD(newFrequency);
    if (word == mPoints[point])
        return;
    StorePoint(point, word);
    // The range goes out before the value, as in InformAllSettings.
    InformRange(point);
    InformPoint(point);
}

// ---------------------------------------------------------------------------
// Informs and sync-up

void cDynamicsUnit::WriteSideChain(cKVNetWriter& writer) const
{
    for (const UBYTE* flags : mFlags)
        for (int band = 0; band < cNumberOfBands; ++band)
            writer.Byte(BoolToUBYTE(flags[band] != 0));
    writer.Byte(static_cast<UBYTE>(*mKeyStripType));
    writer.Byte(*mKeyStripNumber);
}

// The layout has to match what ApplyStatus reads, and its size cStatusLength, as ApplyStatus
// refuses any other length.
void cDynamicsUnit::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    writer.Byte(static_cast<UBYTE>(*mType));
    WriteSideChain(writer);
    for (int point = 0; point < cNumberOfPoints; ++point)
        writer.Word(mPoints[point]);
}

void cDynamicsUnit::WriteRange(int point, UBYTE (&record)[cRangeLength]) const
{
    const sOctiveParameterType range = DynamicsUnitDetail::PointType(point);
    cKVNetWriter writer(record, cRangeLength);
    sRangeRecord{range.mMin, range.mMax, 0}.Write(writer);
}

void cDynamicsUnit::InformPoint(int point)
{
    // The high byte goes first: 0x1234 is sent as 0x12, 0x34.
    const UBYTE word[2] = {static_cast<UBYTE>(mPoints[point] >> 8), static_cast<UBYTE>(mPoints[point])};
    InformOwn(static_cast<UWORD>(P_POINT + point), word, 2);
}

void cDynamicsUnit::InformRange(int point)
{
    UBYTE record[cRangeLength];
    WriteRange(point, record);
    InformOwn(static_cast<UWORD>(P_RANGE + point), record, cRangeLength);
}

void cDynamicsUnit::InformType()
{
    const UBYTE type = static_cast<UBYTE>(*mType);
    InformOwn(P_TYPE, &type, 1);
}

void cDynamicsUnit::InformSideChain()
{
    UBYTE record[cSideChainLength];
    cKVNetWriter writer(record, cSideChainLength);
    WriteSideChain(writer);
    InformOwn(P_SIDE_CHAIN, record, cSideChainLength);
}

void cDynamicsUnit::InformAllSettings()
{
    InformType();
    InformSideChain();
    for (int point = 0; point < cNumberOfPoints; ++point)
    {
        InformRange(point);
        InformPoint(point);
    }
}

// Answers one new listener with the current value, in the same layout as the matching inform. The
// range records are the last parameters, so their upper bound is the end of the unit's numbers.
void cDynamicsUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_STATUS)
    {
        UBYTE record[cStatusLength];
        cKVNetWriter writer(record, cStatusLength);
        WriteStatus(writer);
        AnswerNewObject(connectionId, handle, destinationMethod, record, cStatusLength);
    }
    else if (sourceMethod == P_TYPE)
    {
        const UBYTE type = static_cast<UBYTE>(*mType);
        AnswerNewObject(connectionId, handle, destinationMethod, &type, 1);
    }
    else if (sourceMethod == P_SIDE_CHAIN)
    {
        UBYTE record[cSideChainLength];
        cKVNetWriter writer(record, cSideChainLength);
        WriteSideChain(writer);
        AnswerNewObject(connectionId, handle, destinationMethod, record, cSideChainLength);
    }
    else if (sourceMethod >= P_POINT && sourceMethod < P_RANGE)
    {
        const UWORD value = mPoints[sourceMethod - P_POINT];
        const UBYTE word[2] = {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)};
        AnswerNewObject(connectionId, handle, destinationMethod, word, 2);
    }
    else if (sourceMethod >= P_RANGE && sourceMethod < PARAMETER_BASE + cNumberOfParameters)
    {
        UBYTE record[cRangeLength];
        WriteRange(sourceMethod - P_RANGE, record);
        AnswerNewObject(connectionId, handle, destinationMethod, record, cRangeLength);
    }
    else
    {
        KV_ERR("Dyn Method %X undefined at this level", sourceMethod);
    }
}

// ---------------------------------------------------------------------------
// Partner keeping and the push

void cDynamicsUnit::TakeTypeFrom(int type)
{
    *mType = type;
    // mTypeChanged stays untouched: the left unit's push that calls this also delivers the points.
    mChanged = true;
    InformType();
}

void cDynamicsUnit::TakePointFrom(int point, UWORD word)
{
    // Marked before the comparison, because the left unit flushes this point for both halves even
    // when the word is the same. Only a different word is announced.
    mPending[point] = true;
    WakeTicks();
    if (mPoints[point] == word)
        return;
    mPoints[point] = word;
    mChanged = true;
    InformRange(point);
    InformPoint(point);
}

void cDynamicsUnit::TakeSideChainFrom(const cDynamicsUnit& left)
{
    for (int array = 0; array < eNumberOfFlagArrays; ++array)
        std::copy(left.mFlags[array], left.mFlags[array] + cNumberOfBands, mFlags[array]);
    *mKeyStripType = *left.mKeyStripType;
    *mKeyStripNumber = *left.mKeyStripNumber;
    mChanged = true;
    // This unit is the right half, so the call does not copy any further and the recursion ends
    // after one level.
    RefreshSideChainSource();
    InformSideChain();
}

void cDynamicsUnit::PushAllUnitSettings()
{
    // Null unless this is the left half of a stereo pair, so a mono unit and a right half write
    // only themselves.
    cDynamicsUnit* partner = mLeftHandInStereo ? mPartner : nullptr;
    if (mTypeChanged)
    {
        if (partner && partner->GetType() != *mType)
            partner->TakeTypeFrom(*mType);
        mTypeChanged = false;
    }
    // All marked points are copied before the first one is flushed, so the partner's flushes find
    // its complete new settings rather than a mix of old and new.
    if (partner)
        for (int point = 0; point < cNumberOfPoints; ++point)
            if (mPending[point])
                partner->TakePointFrom(point, mPoints[point]);
    for (int point = 0; point < cNumberOfPoints; ++point)
    {
        if (!mPending[point])
            continue;
        if (partner)
            partner->FlushParamToDriver(point);
        FlushParamToDriver(point);
    }
}

// ---------------------------------------------------------------------------
// Keying

void cDynamicsUnit::RefreshSideChainSource()
{
    // The copy comes first, so the partner holds the same flags and key strip when it works out
    // its own keys.
    if (mLeftHandInStereo && mPartner)
        mPartner->TakeSideChainFrom(*this);

    // One key per band, first for the compressor and then for the dynamic EQ. Unity stands for the
    // unit's own signal and is kept wherever no usable key source is found.
    ULONG keys[2 * cNumberOfBands];
    std::fill(std::begin(keys), std::end(keys), cUnity);
    bool patch = false;
    bool stereo = false;
    eAudioChannelType channelType = eAudioChannelInput;
    UBYTE number = 0;

    const bool allSelfKeyed = std::all_of(mFlags[eCompressorSelfKey], mFlags[eCompressorSelfKey] + cNumberOfBands,
                                          [](UBYTE flag) { return flag != 0; }) &&
                              std::all_of(mFlags[eDynamicEQSelfKey], mFlags[eDynamicEQSelfKey] + cNumberOfBands,
                                          [](UBYTE flag) { return flag != 0; });
    // A key source is looked up only if at least one band wants it and a strip is chosen.
    if (!allSelfKeyed && *mKeyStripType != eChannelStripNone)
    {
        const sMixerConfigurationSettings mixes =
            mConfiguration ? mConfiguration->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
        const auto stripType = static_cast<eChannelStripType>(*mKeyStripType);
        const UBYTE key = *mKeyStripNumber;
        switch (stripType)
        {
        case eChannelStripMonoGroup:
        case eChannelStripStereoGroup:
        case eChannelStripMonoAux:
        case eChannelStripStereoAux:
        case eChannelStripMain:
        case eChannelStripMonoMatrix:
        case eChannelStripStereoMatrix:
        {
            const UBYTE mix = mixes.GetNumberOfMixChannel(stripType, key);
            // The range check on the mix number comes before the stereo lookup below, which runs
            // only when patch is true.
            patch = mixes.DoesMixChannelExist(stripType, key) && mix < sMixerConfigurationSettings::cMaxMixes;
            stereo = patch && mixes.IsMixChannelStereo(mix);
            channelType = eAudioChannelMix;
            number = mix;
            break;
        }
        case eChannelStripInput:
            // Leaving here keeps patch false, so the bands fall back to their own signal despite
            // their flags.
            if (key >= DynamicsUnitDetail::cNumberOfInputs)
            {
                KV_ERR("%s: key input %d out of range", GetName(), key);
                break;
            }
            stereo = mConfiguration && mConfiguration->GetInputStereoConfiguration().IsInputStereo(key);
            // A stereo input is named by its even half: key 7 becomes 6, while a mono input 7
            // stays 7.
            number = stereo ? static_cast<UBYTE>(key & ~1) : key;
            channelType = eAudioChannelInput;
            patch = true;
            break;
        default:
            KV_ERR("Unhandled eChannelStripType: %d", static_cast<int>(*mKeyStripType));
            break;
        }
        if (patch)
            for (int band = 0; band < cNumberOfBands; ++band)
            {
                // If only the compressor's self-key flag of band 2 is 0, keys[2] becomes 0 and all
                // others stay at unity; the same flag of the dynamic EQ would clear
                // keys[cNumberOfBands + 2].
                keys[band] = mFlags[eCompressorSelfKey][band] ? cUnity : 0;
                keys[cNumberOfBands + band] = mFlags[eDynamicEQSelfKey][band] ? cUnity : 0;
            }
    }

    // Written on every path, so going back to self-keying also replaces zeros left from an earlier
    // key.
    for (int i = 0; i < 2 * cNumberOfBands; ++i)
        WriteWord(DynamicsUnitTables::eSlotCompressorKey + i, keys[i]);
    WriteCompressorSideChainFilters();
    for (int band = 0; band < cNumberOfBands; ++band)
        WriteDynamicEQSideChainFilter(band);
    // Without a usable key the last selection stays in place, but all keys are then at unity.
    if (patch && mPatching)
        mPatching->SetDynamicsSideChainSelect(mNumber, stereo, channelType, number);
}
