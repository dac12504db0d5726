#include "ZEMCommon/cFXTapUtility.h"

#include "KVNet/Core/cTrace.h"

#include <cmath>

namespace FXTapUtilityTables
{
constexpr UBYTE cNumFXUnits = 16;
constexpr UWORD cProgramTypeParameter = 4096;
constexpr SWORD cMeterOnThreshold = -1536; // -6 dB in 1/256 dB

// The slots of a tap-delay program, by parameter type and sub-type; type 0
// where the program has no such slot.
struct sTapDelaySlots
{
    eIFXDSPProgType mProg;
    eIFXDSPParamType mLeftType;
    eIFXDSPParamSubType mLeftSubType;
    eIFXDSPParamType mRightType;
    eIFXDSPParamSubType mRightSubType;
    eIFXDSPParamType mLinkType;
    eIFXDSPParamType mLockType;
    eIFXDSPParamType mBPMModeType;
};

constexpr sTapDelaySlots cTapDelayPrograms[] = {
    {IFX_TWO_TAP_DELAY_PROG, IFX_DLY_LEFT_PARAM, IFX_NO_SPARAM, IFX_DLY_RIGHT_PARAM, IFX_NO_SPARAM, IFX_DLY_LINK_PARAM,
     IFX_NULL_PARAM, IFX_NULL_PARAM},
    {IFX_TWO_TAP_DELAY_SUB_TS_PROG, IFX_DLY_SUB_TS_LEFT_PARAM, IFX_NO_SPARAM, IFX_DLY_SUB_TS_RIGHT_PARAM, IFX_NO_SPARAM,
     IFX_DLY_LINK_PARAM, IFX_NULL_PARAM, IFX_NULL_PARAM},
    {IFX_STEREO_DELAY_PROG, IFX_STEREO_DLY_LEFT_PARAM, IFX_NO_SPARAM, IFX_STEREO_DLY_RIGHT_PARAM, IFX_NO_SPARAM,
     IFX_DLY_LINK_PARAM, IFX_NULL_PARAM, IFX_NULL_PARAM},
    {IFX_BUCKET_BRIGADE_PROG, IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, IFX_BBD_DELAY_PARAM,
     IFX_BB_DELAY_RIGHT_SPARAM, IFX_BBD_LINK_PARAM, IFX_LOCK_GLOBAL_PARAM, IFX_BBD_BPM_MODE_PARAM},
    {IFX_STEREO_BEAT_DELAY_PROG, IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_LEFT_SPARAM, IFX_BEAT_DLY_DELAY_PARAM,
     IFX_DELAY_RIGHT_SPARAM, IFX_BEAT_DLY_LINK_PARAM, IFX_LOCK_GLOBAL_PARAM, IFX_BEAT_DLY_BPM_MODE_PARAM},
};

// Length factor and modifier of each note; the triplet modifier is the
// decimal below, not two thirds, so that tempo-derived times match the
// programs' stored sample counts.
constexpr double cTriplet = 0.6666666666;

struct sNoteFactors
{
    double mLength;
    double mModifier;
};

constexpr sNoteFactors cNoteFactors[cFXTapUtility::NUM_NOTES] = {
    {0.25, cTriplet}, {0.25, 1.0},     {0.5, cTriplet}, {0.25, 1.5},     {0.5, 1.0},
    {1.0, cTriplet},  {0.5, 1.5},      {1.0, 1.0},      {2.0, cTriplet}, {1.0, 1.5},
    {2.0, 1.0},       {4.0, cTriplet}, {2.0, 1.5},      {4.0, 1.0},      {4.0, 1.5},
};

// Tempos from which each longer note fits within the global 2700 ms.
struct sNoteFromBPM
{
    UWORD mFromBPM;
    cFXTapUtility::eFXTapNote mNote;
};

constexpr sNoteFromBPM cMaximumNotes[] = {
    {134, cFXTapUtility::NOTE_DOTTED_WHOLE}, {89, cFXTapUtility::NOTE_WHOLE}, {67, cFXTapUtility::NOTE_DOTTED_HALF},
    {60, cFXTapUtility::NOTE_WHOLE_TRIPLET}, {45, cFXTapUtility::NOTE_HALF},  {34, cFXTapUtility::NOTE_DOTTED_QUARTER},
    {30, cFXTapUtility::NOTE_HALF_TRIPLET},
};

const sTapDelaySlots* FindTapDelay(eIFXDSPProgType prog)
{
    for (const sTapDelaySlots& tapSlots : cTapDelayPrograms)
    {
        if (tapSlots.mProg == prog)
            return &tapSlots;
    }
    return nullptr;
}

bool IsValidUnit(UBYTE unit)
{
    if (unit < cNumFXUnits)
        return true;
    KV_ERR("FXUnit %d is not valid", unit);
    return false;
}

// The network parameter of a unit's slot of that type, 0 for none.
UWORD SlotParameter(eIFXDSPProgType prog, UBYTE unit, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    if (!IsValidUnit(unit) || type == IFX_NULL_PARAM)
        return 0;
    return static_cast<UWORD>(cFXProgramDefine::cFirstValueParameter +
                              cFXProgramDefine::GetParameterIndex(prog, type, subType));
}

// A switch word is on when it differs from its type's minimum.
bool IsSwitchOn(eIFXDSPParamType type, UWORD value)
{
    return type != IFX_NULL_PARAM && value != cFXProgramDefine::GetParameterType(type).mMin;
}

eIFXDSPParamType TimeType(const sTapDelaySlots& tapSlots, bool left)
{
    return left ? tapSlots.mLeftType : tapSlots.mRightType;
}

bool HasGlobalTime(eIFXDSPProgType prog)
{
    return prog == IFX_BUCKET_BRIGADE_PROG || prog == IFX_STEREO_BEAT_DELAY_PROG;
}

UBYTE GlobalTimeIndex(eIFXDSPProgType prog, bool left)
{
    if (!HasGlobalTime(prog))
        return 0;
    const sTapDelaySlots& tapSlots = *FindTapDelay(prog);
    return left ? cFXProgramDefine::GetParameterIndex(prog, tapSlots.mLeftType, tapSlots.mLeftSubType)
                : cFXProgramDefine::GetParameterIndex(prog, tapSlots.mRightType, tapSlots.mRightSubType);
}

sNoteFactors NoteFactors(cFXTapUtility::eFXTapNote note)
{
    if (note < 0 || note >= cFXTapUtility::NUM_NOTES)
    {
        KV_ERR("Unhandled Note: %d", static_cast<int>(note));
        return {1.0, 1.0};
    }
    return cNoteFactors[note];
}

// Tempos below 1 would divide by zero; callers keep to 23..12000.
double QuarterNoteMs(UWORD bpm)
{
    if (bpm == 0)
    {
        KV_ERR("Tempo 0 BPM is not valid, 1 BPM used");
        bpm = 1;
    }
    return 60000.0 / bpm;
}
} // namespace FXTapUtilityTables

namespace tap = FXTapUtilityTables;

UWORD cFXTapUtility::GetFXProgramTypeParameter(UBYTE unit)
{
    return tap::IsValidUnit(unit) ? tap::cProgramTypeParameter : 0;
}

UWORD cFXTapUtility::GetTapDelayParameter(eIFXDSPProgType prog, UBYTE unit, bool left)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    if (tapSlots == nullptr)
        return tap::SlotParameter(prog, unit, IFX_NULL_PARAM, IFX_NO_SPARAM);
    return left ? tap::SlotParameter(prog, unit, tapSlots->mLeftType, tapSlots->mLeftSubType)
                : tap::SlotParameter(prog, unit, tapSlots->mRightType, tapSlots->mRightSubType);
}

UWORD cFXTapUtility::GetTapDelayLinkedParameter(eIFXDSPProgType prog, UBYTE unit)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tap::SlotParameter(prog, unit, tapSlots ? tapSlots->mLinkType : IFX_NULL_PARAM, IFX_NO_SPARAM);
}

UWORD cFXTapUtility::GetTapDelayLockedToGlobalParameter(eIFXDSPProgType prog, UBYTE unit)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tap::SlotParameter(prog, unit, tapSlots ? tapSlots->mLockType : IFX_NULL_PARAM, IFX_NO_SPARAM);
}

UWORD cFXTapUtility::GetTapDelayBPMModeParameter(eIFXDSPProgType prog, UBYTE unit)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tap::SlotParameter(prog, unit, tapSlots ? tapSlots->mBPMModeType : IFX_NULL_PARAM, IFX_NO_SPARAM);
}

bool cFXTapUtility::HasTapDelayParameter(eIFXDSPProgType prog)
{
    return tap::FindTapDelay(prog) != nullptr;
}

bool cFXTapUtility::HasTapDelayMeterParameter(eIFXDSPProgType prog)
{
    return HasTapDelayParameter(prog);
}

bool cFXTapUtility::HasGlobalLockParameter(eIFXDSPProgType prog)
{
    return tap::HasGlobalTime(prog);
}

bool cFXTapUtility::HasGlobalMsLeftParameter(eIFXDSPProgType prog)
{
    return tap::HasGlobalTime(prog);
}

bool cFXTapUtility::HasGlobalMsRightParameter(eIFXDSPProgType prog)
{
    return tap::HasGlobalTime(prog);
}

UBYTE cFXTapUtility::GetGlobalMsLeftParameterIndex(eIFXDSPProgType prog)
{
    return tap::GlobalTimeIndex(prog, true);
}

UBYTE cFXTapUtility::GetGlobalMsRightParameterIndex(eIFXDSPProgType prog)
{
    return tap::GlobalTimeIndex(prog, false);
}

UWORD cFXTapUtility::GetTapDelayParameterMin(eIFXDSPProgType prog, bool left)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots ? cFXProgramDefine::GetParameterType(tap::TimeType(*tapSlots, left)).mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMax(eIFXDSPProgType prog, bool left)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots ? cFXProgramDefine::GetParameterType(tap::TimeType(*tapSlots, left)).mMax : 0;
}

eIFXDSPParamFormat cFXTapUtility::GetTapDelayParameterFormat(eIFXDSPProgType prog, bool left)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots ? cFXProgramDefine::GetParameterType(tap::TimeType(*tapSlots, left)).mFormat : IFX_FORMAT_RAW;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMin(eIFXDSPProgType prog)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots ? cFXProgramDefine::GetParameterType(tapSlots->mLinkType).mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMax(eIFXDSPProgType prog)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots ? cFXProgramDefine::GetParameterType(tapSlots->mLinkType).mMax : 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMin(eIFXDSPProgType prog)
{
    return tap::HasGlobalTime(prog) ? GetTapDelayParameterMin(prog, true) : 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMax(eIFXDSPProgType prog)
{
    return tap::HasGlobalTime(prog) ? GetTapDelayParameterMax(prog, true) : 0;
}

SWORD cFXTapUtility::GetTapDelayMeterOnThreshold(eIFXDSPProgType)
{
    return tap::cMeterOnThreshold;
}

bool cFXTapUtility::IsTapDelayLinked(eIFXDSPProgType prog, UWORD value)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots != nullptr && tap::IsSwitchOn(tapSlots->mLinkType, value);
}

bool cFXTapUtility::IsTapDelayLockedToGlobal(eIFXDSPProgType prog, UWORD value)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots != nullptr && tap::IsSwitchOn(tapSlots->mLockType, value);
}

bool cFXTapUtility::IsTapDelayInBPMMode(eIFXDSPProgType prog, UWORD value)
{
    const tap::sTapDelaySlots* tapSlots = tap::FindTapDelay(prog);
    return tapSlots != nullptr && tap::IsSwitchOn(tapSlots->mBPMModeType, value);
}

ULONG cFXTapUtility::MsToSamples(double ms, double* unrounded)
{
    const double samples = ms * cSamplesPerMs;
    if (unrounded != nullptr)
        *unrounded = samples;
    // Converting a value outside ULONG would be undefined: keep to its range.
    if (!(samples > 0.0))
        return 0;
    if (samples >= 4294967295.0)
        return 0xFFFFFFFFu;
    return static_cast<ULONG>(samples);
}

double cFXTapUtility::SamplesToMs(ULONG samples)
{
    return samples / static_cast<double>(cSamplesPerMs);
}

double cFXTapUtility::BPMToMs(UWORD bpm, eFXTapNote note)
{
    const tap::sNoteFactors factors = tap::NoteFactors(note);
    return tap::QuarterNoteMs(bpm) * factors.mLength * factors.mModifier;
}

ULONG cFXTapUtility::BPMToSamples(UWORD bpm, eFXTapNote note)
{
    return MsToSamples(BPMToMs(bpm, note));
}

UWORD cFXTapUtility::MsToBPMQuaterNote(double ms)
{
    // Times at or near 0 give tempos far above the maximum; limit them before
    // converting to an integer.
    const double bpm = ms > 0.0 ? std::trunc(60000.0 / ms) : GetGlobalBPMMax() + 1.0;
    const int whole = bpm > GetGlobalBPMMax() ? GetGlobalBPMMax() + 1 : static_cast<int>(bpm);
    return cFXProgramDefine::RangeLimitValue(whole, GetGlobalBPMMin(), GetGlobalBPMMax());
}

UWORD cFXTapUtility::SamplesToBPMQuaterNote(ULONG samples)
{
    return MsToBPMQuaterNote(SamplesToMs(samples));
}

cFXTapUtility::eFXTapNote cFXTapUtility::GetMaximumNoteForBPM(UWORD bpm)
{
    for (const tap::sNoteFromBPM& step : tap::cMaximumNotes)
    {
        if (bpm >= step.mFromBPM)
            return step.mNote;
    }
    return NOTE_QUARTER;
}
