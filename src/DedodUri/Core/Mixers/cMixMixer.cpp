/*
 * Holds the settings of 64 mix buses as records in battery-backed storage, gives each bus its type
 * from the mixer configuration and reports the settings to subscribers. Storage is taken first;
 * then SetUpMixAttributes walks the buses in a fixed order, and the queries for groups, mains and
 * matrix partners rely on the types and first-bus numbers it leaves behind. At start, valid stored
 * settings are kept and mainly the layout is written again, whereas a new configuration resets
 * every record first. Changes are marked per bus in a separate set of records shaped like a scene
 * filter.
 */
#include "DedodUri/Core/Mixers/cMixMixer.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"
#include "DedodUri/Core/Mixers/cMixMixerSeams.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeFlags.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The records are used in place in storage, so these offsets are the stored format. A field moved
// inside the same total size would still pass the sentinel check at the next start and be read as
// another setting.
static_assert(sizeof(cMixMixer::sMixAttributes) == 2408, "a bus record is stored as its 2408 bytes");
static_assert(offsetof(cMixMixer::sMixAttributes, mAuxGain) == 136, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMatrixOn) == 1160, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMainGain) == 2316, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mLCRMode) == 2344, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mDCAGroupAssign) == 2370, "stored layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mOutputBalance) == 2406, "stored layout");
static_assert(std::is_trivially_copyable<cMixMixer::sMixAttributes>::value, "records are copied bytewise");
// Flag writes by byte offset, so each of these constants must equal the offset of its field;
// otherwise a change would be marked under another setting.
static_assert(offsetof(sMixSceneSafeRecallFilter, mGain) == cMixMixer::cFlagLevels &&
                  offsetof(sMixSceneSafeRecallFilter, mSendOn) == cMixMixer::cFlagAuxOn &&
                  offsetof(sMixSceneSafeRecallFilter, mMatrixSendPan) == cMixMixer::cFlagMatrixPan &&
                  offsetof(sMixSceneSafeRecallFilter, mIEMWedge) == cMixMixer::cFlagMonitor &&
                  offsetof(sMixSceneSafeRecallFilter, mDCA) == cMixMixer::cFlagDCA,
              "the change record flags the bytes the scene filters use");

namespace
{
constexpr UBYTE cMixMixerCentre = 37;
// About -4 dB, on the scale where the input driver's -26603 is about -103.9 dB (256 steps to a
// dB).
constexpr GAIN cMixMixerCentrePanGain = -1024;
// The main buses of each main mix mode: type, type number, stereo with the
// mains, left flag.
struct sMixMixerMainBus
{
    eMixType mType;
    UBYTE mNumber;
    bool mStereoWithMains;
    bool mLeft;
};
constexpr sMixMixerMainBus cMixMixerMainLeft{eMixMainFirst, 0, true, true};
constexpr sMixMixerMainBus cMixMixerMainRight{eMixMainSecond, 1, true, false};
constexpr sMixMixerMainBus cMixMixerSpare{eMixEmptySlot, 3, false, false};
// Indexed by main mix mode, then by position after the first main bus. Modes 2 to 4 place a spare
// fourth bus, which takes up a slot though its type is empty. The counts below must match the
// entries filled in each row.
constexpr sMixMixerMainBus cMixMixerMainBuses[6][6] = {
    {},
    {cMixMixerMainLeft, cMixMixerMainRight},
    {cMixMixerMainLeft, cMixMixerMainRight, {eMixMainMode2, 2, false, false}, cMixMixerSpare},
    {cMixMixerMainLeft, cMixMixerMainRight, {eMixMainMode3, 2, false, false}, cMixMixerSpare},
    {cMixMixerMainLeft, cMixMixerMainRight, {eMixMainMode4OrThird, 2, false, false}, cMixMixerSpare},
    {cMixMixerMainLeft,
     cMixMixerMainRight,
     {eMixMainMode4OrThird, 2, false, false},
     {eMixMainFourth, 3, false, true},
     {eMixMainFifth, 4, true, true},
     {eMixMainSixth, 5, true, false}},
};
constexpr int cMixMixerMainBusCounts[6] = {0, 2, 4, 4, 4, 6};
}

// The state of a fresh bus: every send is switched on but its gain is off, so it carries nothing
// until a level is raised. The bus type is emptied too, so SetUpMixAttributes has to follow.
void cMixMixer::sMixAttributes::Reset()
{
    mMixType = eMixEmptySlot;
    mTypeNumber = 0;
    mStereo = false;
    mStereoLHS = false;
    mReserved1 = mReserved2 = mReserved3 = 0;
    for (int d = 0; d < cNumberOfMixes; ++d)
    {
        mAuxOn[d] = true;
        mAuxPre[d] = false;
        mAuxGain[d].Set(GAIN_OFF);
        mAuxPanGainL[d] = cMixMixerCentrePanGain;
        mAuxPanGainR[d] = cMixMixerCentrePanGain;
        mAuxPan[d].Set(sPanXFade::cCentre);
        mMatrixOn[d] = true;
        mMatrixPre[d] = false;
        mMatrixGain[d].Set(GAIN_OFF);
        mMatrixPanGainL[d] = cMixMixerCentrePanGain;
        mMatrixPanGainR[d] = cMixMixerCentrePanGain;
        mMatrixPan[d].Set(sPanXFade::cCentre);
    }
    mMainOn = false;
    mMainMonoOn = false;
    mMute = false;
    mMainGain.Set(GAIN_OFF);
    mMainGainL = cMixMixerCentrePanGain;
    mMainGainR = cMixMixerCentrePanGain;
    mMainGainC = GAIN_OFF;
    mMainGainLs = GAIN_OFF;
    mMainGainRs = GAIN_OFF;
    mImageControl1.Set(sPanXFade::cCentre);
    mImageControl2.Set(0);
    mLCRMode = eLCRModeLCR;
    mDivergence = 0x4AFF;
    mLFESend = GAIN_OFF;
    mNonLFELevel = 0;
    for (bool& pafl : mPAFL)
        pafl = false;
    mWedgeMember = false;
    mIEMMember = false;
    mPAFLGainL = 0;
    mPAFLGainR = 0;
    for (bool& assigned : mDCAGroupAssign)
        assigned = false;
    mOutputBalanceGainL = 0;
    mOutputBalanceGainR = 0;
    mOutputBalance = cMixMixerCentre;
}

// The records must exist before SetUpMixAttributes writes types into them, and the change records
// are made in the initialiser list because that method also flags changes. The per-bus gain calls
// come last, once types, levels and raw gains all have a defined value.
cMixMixer::cMixMixer(cNonVolatileStorageManager& storage, cMixMixerDriver* driver,
                     const sMixerConfigurationSettings& configuration, iPAFLArbiter* dcas, iMixGanging* ganging,
                     const cDedodUriSceneSafesOrRecallFilter* recallFilter,
                     const cDedodUriSceneSafesOrRecallFilter* updateFilter)
    : cNetObject(cName, cNumberOfParameters, true, false)
    , mDriver(driver)
    , mConfiguration(configuration)
    , mDCAs(dcas)
    , mGanging(ganging)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mChangeRecord(new sMixSceneSafeRecallFilter[cNumberOfMixes])
{
    if (mGanging)
        mGanging->SetMixMixer(this);
    for (int p = 0; p < cNumberOfPAFLBuses; ++p)
        mOutputAFLMode[p] = true;

    TakeStorage(storage);

    // These levels and the DCA gains are not part of the stored records, so they start at off; the
    // main PAFL levels are linked to their source further down.
    for (int m = 0; m < cNumberOfMains; ++m)
        for (int p = 0; p < cNumberOfPAFLBuses; ++p)
            mMainPAFLLeftGain[m][p] = mMainPAFLRightGain[m][p] = GAIN_OFF;
    for (GAIN& gain : mDCAGroupGain)
        gain = GAIN_OFF;

    SetUpMixAttributes();
    if (mDriver)
        mDriver->SetMixSourcePoint(mConfiguration);
    for (auto& row : mRawGain)
        for (GAIN& gain : row)
            gain = GAIN_OFF;
    QueueMainPAFLLinks();

    for (UBYTE b = 0; b < cNumberOfMixes; ++b)
    {
        SetThisMixsGains(b);
        SetMixGain(b);
    }
}

cMixMixer::~cMixMixer()
{
    Unregister();
    if (mGanging)
        mGanging->SetMixMixer(nullptr);
}

void cMixMixer::TakeStorage(cNonVolatileStorageManager& storage)
{
    // All three blocks are requested before anything is tested, so the same storage is claimed
    // whichever path is taken below.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    void* records = storage.AllocateBBSRAM(sizeof(sMixAttributes) * cNumberOfMixes);
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (reinterpret_cast<std::uintptr_t>(records) % alignof(sMixAttributes) != 0)
    {
        // Storage laid out without alignment cannot hold the records in place.
        KV_ERR("%s - records not aligned in storage, kept in memory only", cName);
        // mRecords points to either home of the records, so code using it need not know which. The
        // guards are neither checked nor written on this path, and the new array still needs a
        // reset to get its defaults.
        mOwnRecords.reset(new sMixAttributes[cNumberOfMixes]);
        mRecords = mOwnRecords.get();
        ResetRecords();
        return;
    }
    mRecords = static_cast<sMixAttributes*>(records);
    // Matching guards mean the stored settings are kept. Otherwise the records are reset first and
    // the guards written last, so an interrupted reset is not accepted later.
    if (storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, cName))
        return;
    ResetRecords();
    *mFirstGuard = cFirstSentinel;
    *mSecondGuard = cSecondSentinel;
}

void cMixMixer::ResetRecords()
{
    for (int b = 0; b < cNumberOfMixes; ++b)
    {
        sMixAttributes& record = mRecords[b];
        record.Reset();
        // Reset knows nothing of the main mix mode, so the configuration must be current before
        // the records are reset.
        if (mConfiguration.mMainMixMode == eMainMixLCR)
        {
            // In L C R a bus feeds the centre until it is panned.
            record.mMainGainL = GAIN_OFF;
            record.mMainGainR = GAIN_OFF;
            record.mMainGainC = 0;
        }
    }
}

// Lays out the bus types in one pass, from mono groups through to matrices, with empty slots at
// the end. With 8 mono and 4 stereo groups, the stereo groups take buses 8 to 15 and the mono FX
// sends start at 16. Send levels and switches in the records are left alone; only the stereo group
// positions with their gains and the PAFL faders are touched.
void cMixMixer::SetUpMixAttributes()
{
    int bus = 0;
    // Each call takes the next bus, so the order of the calls below is the order of the buses.
    // Once all 64 are used, further requests are dropped silently and first() stays at 64.
    const auto assign = [this, &bus](eMixType type, int number, bool stereo, bool left, bool writeNumber) {
        if (bus >= cNumberOfMixes)
            return;
        sMixAttributes& record = mRecords[bus++];
        record.mMixType = type;
        // FX sends pass false and keep the type number the record already holds, which is 0 after
        // a reset.
        if (writeNumber)
            record.mTypeNumber = UBYTE(number);
        record.mStereo = stereo;
        record.mStereoLHS = left;
    };
    const auto first = [&bus]() { return UBYTE(bus < cNumberOfMixes ? bus : cNumberOfMixes); };
    const auto monoBlock = [&assign](eMixType type, int count, bool writeNumber = true) {
        for (int k = 0; k < count; ++k)
            assign(type, k, false, false, writeNumber);
    };
    const auto stereoBlock = [&assign](eMixType left, eMixType right, int count, bool writeNumber = true) {
        for (int k = 0; k < count; ++k)
        {
            assign(left, k, true, true, writeNumber);
            assign(right, k, true, false, writeNumber);
        }
    };

    monoBlock(eMixMonoGroup, mConfiguration.mNumberOfMonoGroups);
    const UBYTE firstStereoGroup = first();
    stereoBlock(eMixStereoGroupLeft, eMixStereoGroupRight, mConfiguration.mNumberOfStereoGroups);
    // Testing b + 1 leaves out a left bus whose right one no longer fitted.
    for (int b = firstStereoGroup; b + 1 < first(); b += 2)
    {
        // Both buses of a stereo group balance around the left bus's position.
        const UWORD position = mRecords[b].mImageControl1.mCurrent;
        mRecords[b].mImageControl1.mTarget = position;
        mRecords[b + 1].mImageControl1.mTarget = position;
        mRecords[b + 1].mImageControl1.mCurrent = position;
        Flag(UBYTE(b), cFlagImage);
        Flag(UBYTE(b + 1), cFlagImage);
        SetImageControlGains(mRecords, UBYTE(b), true);
    }
    mFirstMonoFXSend = first();
    monoBlock(eMixMonoFXSend, mConfiguration.mNumberOfMonoFXSends, false);
    mFirstMonoAux = first();
    monoBlock(eMixMonoAux, mConfiguration.mNumberOfMonoAuxes);
    mFirstStereoFXSend = first();
    stereoBlock(eMixStereoFXSendLeft, eMixStereoFXSendRight, mConfiguration.mNumberOfStereoFXSends, false);
    mFirstStereoAux = first();
    stereoBlock(eMixStereoAuxLeft, eMixStereoAuxRight, mConfiguration.mNumberOfStereoAuxes);
    mFirstMain = first();
    if (mConfiguration.mMainMixMode <= eMainMix51Surround)
    {
        for (int m = 0; m < cMixMixerMainBusCounts[mConfiguration.mMainMixMode]; ++m)
        {
            const sMixMixerMainBus& main = cMixMixerMainBuses[mConfiguration.mMainMixMode][m];
            // The pairing needs both the table and the configuration to say so; the left flag is
            // written either way.
            const bool stereo = main.mStereoWithMains && mConfiguration.mMainLRStereo;
            assign(main.mType, main.mNumber, stereo, main.mLeft, true);
        }
    }
    else
    {
        KV_ERR("Unknown Main Mix Mode");
    }
    mFirstPAFL = first();
    for (int p = 0; p < mConfiguration.mNumberOfPAFLs; ++p)
    {
        const int left = bus;
        assign(eMixPAFLLeft, p, true, true, true);
        assign(eMixPAFLRight, p, true, false, true);
        // A PAFL bus gets fader gain 0 at each layout instead of the reset value, off. Counting up
        // to first() covers just the buses really assigned if the 64 ran out midway.
        for (int b = left; b < first(); ++b)
            mRecords[b].mMainGain.Set(0);
    }
    mFirstMatrix = first();
    monoBlock(eMixMonoMatrix, mConfiguration.mNumberOfMonoMatrices);
    stereoBlock(eMixStereoMatrixLeft, eMixStereoMatrixRight, mConfiguration.mNumberOfStereoMatrices);
    // The remaining slots are emptied explicitly, because at start the stored records may still
    // hold types from an earlier layout.
    while (bus < cNumberOfMixes)
        assign(eMixEmptySlot, 0, false, false, true);
}

// Takes a changed configuration and discards the bus settings. The records are reset before the
// layout is written, and the layout comes before the pan levels that depend on it. The raw gains
// go to off at all 64 x 64 points before SetMixGain runs for each bus.
void cMixMixer::NewMixerConfiguration()
{
    if (mDriver)
        mDriver->SetMixSourcePoint(mConfiguration);
    ResetRecords();
    for (auto& bus : mStashedMixPAFL)
        for (bool& stashed : bus)
            stashed = false;
    SetUpMixAttributes();
    SetUpPanBalanceLevels();
    for (UBYTE s = 0; s < cNumberOfMixes; ++s)
        for (UBYTE d = 0; d < cNumberOfMixes; ++d)
            SetRawGain(s, d, GAIN_OFF);
    InformObjectsOfNewSettings();
    for (UBYTE b = 0; b < cNumberOfMixes; ++b)
        SetMixGain(b);
}

// Needs the stereo flags and types from SetUpMixAttributes. A stereo bus loses the -1024 centre
// gains of Reset and gets 0 on both sides, and its main feed goes to left and right instead of the
// centre that ResetRecords chooses in L C R mode.
void cMixMixer::SetUpPanBalanceLevels()
{
    for (int b = 0; b < cNumberOfMixes; ++b)
    {
        sMixAttributes& record = mRecords[b];
        if (record.mStereo)
        {
            for (int d = 0; d < cNumberOfMixes; ++d)
            {
                record.mAuxPanGainL[d] = record.mAuxPanGainR[d] = 0;
                record.mMatrixPanGainL[d] = record.mMatrixPanGainR[d] = 0;
            }
            record.mLCRMode = eLCRModeLR;
            record.mMainGainL = 0;
            record.mMainGainR = 0;
            record.mMainGainC = GAIN_OFF;
        }
        if (record.mMixType == eMixMonoGroup)
            record.mPAFLGainL = record.mPAFLGainR = cMixMixerCentrePanGain;
    }
}

void cMixMixer::InformObjectsOfNewSettings()
{
    for (int b = 0; b < cNumberOfMixes; ++b)
    {
        const sMixAttributes& record = mRecords[b];
        InformGain(UWORD(cFaderBase + b), record.mMainGain.mCurrent);
        InformSubscribersUBYTE(UWORD(cMainOnBase + b), BoolToUBYTE(record.mMainOn));
        InformSubscribersUBYTE(UWORD(cMuteBase + b), BoolToUBYTE(record.mMute));
        InformPosition(UWORD(cImageControl1Base + b), record.mImageControl1.mCurrent);
        InformPosition(UWORD(cImageControl2Base + b), record.mImageControl2.mCurrent);
        InformSubscribersUBYTE(UWORD(cLCRModeBase + b), UBYTE(record.mLCRMode));
        InformPosition(UWORD(cDivergenceBase + b), record.mDivergence);
        InformGain(UWORD(cLFESendBase + b), record.mLFESend);
        InformGain(UWORD(cNonLFELevelBase + b), record.mNonLFELevel);
        for (int p = 0; p < cNumberOfPAFLBuses; ++p)
            InformSubscribersUBYTE(UWORD(cPAFLBase + 10 * b + p), BoolToUBYTE(record.mPAFL[p]));
        // Numbered by DCA first, unlike the sends, which go by source bus first: DCA 2 on bus 5 is
        // 2 x 64 + 5 = 133, while bus 3 into mix 7 is 3 x 64 + 7 = 199.
        for (int k = 0; k < cNumberOfDCAs; ++k)
            InformSubscribersUBYTE(UWORD(cDCAAssignBase + 64 * k + b), BoolToUBYTE(record.mDCAGroupAssign[k]));
        InformMutedByDCA(UBYTE(b));
        for (int d = 0; d < cNumberOfMixes; ++d)
        {
            const int send = 64 * b + d;
            InformSubscribersUBYTE(UWORD(cMatrixOnBase + send), BoolToUBYTE(record.mMatrixOn[d]));
            InformSubscribersUBYTE(UWORD(cMatrixPreBase + send), BoolToUBYTE(record.mMatrixPre[d]));
            InformGain(UWORD(cMatrixGainBase + send), record.mMatrixGain[d].mCurrent);
            InformPosition(UWORD(cMatrixPanBase + send), record.mMatrixPan[d].mCurrent);
        }
        for (int d = 0; d < cNumberOfMixes; ++d)
        {
            const int send = 64 * b + d;
            InformSubscribersUBYTE(UWORD(cAuxOnBase + send), BoolToUBYTE(record.mAuxOn[d]));
            InformSubscribersUBYTE(UWORD(cAuxPreBase + send), BoolToUBYTE(record.mAuxPre[d]));
            InformGain(UWORD(cAuxGainBase + send), record.mAuxGain[d].mCurrent);
            InformPosition(UWORD(cAuxPanBase + send), record.mAuxPan[d].mCurrent);
        }
        // Together with the loop's own step this passes over the right bus of a pair: after left
        // bus 8 comes bus 10.
        if (record.IsStereoLeft())
            ++b;
    }
}

void cMixMixer::QueueMainPAFLLinks()
{
    constexpr int cLinks = cNumberOfMains * cNumberOfPAFLBuses;
    for (int n = 0; n < cLinks; ++n)
    {
        // Both objects must number the levels alike, since n is linked to n: on the source side 23
        // is main 2 on bus 3.
        CreateAssignmentsUtility(MainPAFLGainsProtocol::cName,
                                 UWORD(ParameterFamily::Base(MainPAFLGainsProtocol::eLeft) + n), cName,
                                 UWORD(cMainPAFLLeftBase + n), false, 0, 1);
        CreateAssignmentsUtility(MainPAFLGainsProtocol::cName,
                                 UWORD(ParameterFamily::Base(MainPAFLGainsProtocol::eRight) + n), cName,
                                 UWORD(cMainPAFLRightBase + n), false, 0, 1);
    }
}

const sMixSceneSafeRecallFilter& cMixMixer::GetChangeRecord(UBYTE bus) const
{
    // An out-of-range bus gets the record of bus 0, so a caller that must tell them apart has to
    // check the range first.
    return mChangeRecord[bus < cNumberOfMixes ? bus : 0];
}

bool cMixMixer::IsGroup(UBYTE bus) const
{
    const eMixType type = mRecords[bus].mMixType;
    return type == eMixMonoGroup || type == eMixStereoGroupLeft || type == eMixStereoGroupRight;
}

bool cMixMixer::IsStereoGroupLeft(UBYTE bus) const
{
    return mRecords[bus].mMixType == eMixStereoGroupLeft && mRecords[bus].IsStereoLeft();
}

// Counts bus slots, so the spare bus of modes 2 to 4 is included. An unknown mode gives 0,
// matching SetUpMixAttributes, which places no mains then.
UBYTE cMixMixer::GetNumberOfMainBuses() const
{
    return mConfiguration.mMainMixMode <= eMainMix51Surround
               ? UBYTE(cMixMixerMainBusCounts[mConfiguration.mMainMixMode])
               : UBYTE(0);
}

bool cMixMixer::IsMain(UBYTE bus) const
{
    // The lower bound is tested first because the difference is negative, and so below the count,
    // for every earlier bus. With the mains starting at bus 40 in mode 5, buses 40 to 45 pass.
    return bus >= mFirstMain && bus - mFirstMain < GetNumberOfMainBuses();
}

// True for certain left buses that have their right bus directly after them. Stereo FX sends, PAFL
// and matrix buses get false even when paired, and the mains depend on the configuration as well.
// The bus must be below 64.
bool cMixMixer::HasMatrixPartner(const sMixAttributes* records, UBYTE bus) const
{
    const sMixAttributes& record = records[bus];
    if (!record.IsStereoLeft() || bus + 1 >= cNumberOfMixes)
        return false;
    switch (record.mMixType)
    {
    case eMixStereoGroupLeft:
    case eMixStereoAuxLeft:
        return true;
    case eMixMainFirst:
    case eMixMainFifth:
        return mConfiguration.mMainLRStereo;
    default:
        return false;
    }
}

// Marks one setting of a bus as changed by setting its byte to 1. Numbers outside the array or the
// record are ignored, and mTrackingChanges is not consulted here.
void cMixMixer::Flag(UBYTE bus, int byte)
{
    if (bus < cNumberOfMixes && byte >= 0 && byte < int(sizeof(sMixSceneSafeRecallFilter)))
        SceneSafeFlags::Bytes(mChangeRecord[bus])[byte] = 1;
}

void cMixMixer::InformMutedByDCA(UBYTE bus)
{
    InformSubscribersUBYTE(UWORD(cMutedByDCABase + bus), BoolToUBYTE(IsChannelMutedByDCA(bus)));
}

void cMixMixer::SetTrackingChanges(bool on)
{
    mTrackingChanges = on;
    // The records are reset on switching off as well as on, so changes have to be read before
    // tracking stops.
    for (int b = 0; b < cNumberOfMixes; ++b)
        mChangeRecord[b].Reset();
}
