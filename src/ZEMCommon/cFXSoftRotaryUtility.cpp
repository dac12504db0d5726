/*
 * Maps the six soft rotaries of an FX program to the parameter slots they control. One table holds
 * a row of slot indices per program, and every public method ends in the same lookup, which turns
 * a row entry into a parameter through cFXProgramDefine. The methods differ in how the program is
 * chosen: passed in freely, passed in but limited to a group, or fixed by the method. When nothing
 * is assigned, the caller's own fallback parameter comes back. The table is constant, so calls
 * share no changing state and need no order.
 */
#include "ZEMCommon/cFXSoftRotaryUtility.h"

#include <initializer_list>

namespace FXSoftRotaryTables
{
// Negative because 0 is a real slot index and cannot mark an unassigned rotary.
constexpr SBYTE cNone = -1;

// The slot index each rotary controls; cNone for no parameter.
struct sRotaryRow
{
    eIFXDSPProgType mProg;
    SBYTE mSlots[cFXSoftRotaryUtility::cNumRotaries];
};

// The position in a row is the rotary number and the value is a slot from 0 to 47, so 24 and above
// reach the extended list. Write out cNone for unused positions: an omitted trailing entry would
// become 0 and select slot 0. Keep one row per program, since the search stops at the first match.
constexpr sRotaryRow cRows[] = {
    {IFX_CLASSIC_REVERB_PROG, {0, 1, 2, 3, 4, 5}},
    {IFX_HALL_REVERB_PROG, {0, 1, 2, 3, 4, 5}},
    {IFX_EMT_REVERB_PROG, {0, 1, 2, 3, 4, 5}},
    {IFX_ROOM_REVERB_PROG, {0, 1, 2, 3, 4, 5}},
    {IFX_TWO_TAP_DELAY_PROG, {0, 1, 2, 3, 8, 9}},
    {IFX_TWO_TAP_DELAY_SUB_TS_PROG, {0, 1, 2, 3, 8, 9}},
    {IFX_STEREO_DELAY_PROG, {0, 1, 2, 3, 8, 9}},
    {IFX_FLANGER_PROG, {cNone, 3, 5, cNone, cNone, cNone}},
    {IFX_CHORUS_PROG, {2, 3, cNone, 8, 9, cNone}},
    {IFX_DOUBLER_PROG, {5, 3, cNone, 7, 8, cNone}},
    {IFX_SYMPH_CHORUS_PROG, {2, 3, cNone, cNone, cNone, cNone}},
    {IFX_SUB_HARMONIC_SYNTH_PROG, {0, 1, 2, 3, cNone, cNone}},
    {IFX_GATED_VERB_PROG, {7, 8, 0, 2, 3, 4}},
    {IFX_PHASER_PROG, {13, 7, 12, 2, 14, 15}},
    {IFX_DEESSER_PROG, {1, 0, 2, 4, 3, 5}},
    {IFX_VOCAL_SHIFT_PROG, {1, 0, cNone, 4, 3, cNone}},
    {IFX_PITCH_DOUBLER_PROG, {0, 12, 2, 1, 13, 3}},
    {IFX_ROTATOR_PROG, {0, 10, cNone, 5, 3, 8}},
    {IFX_DYN_EQ4_PROG, {4, 5, 6, 7, cNone, 33}},
    {IFX_MULTI_B_COMP_FOUR_PROG, {0, 1, 2, 3, cNone, 24}},
    {IFX_MULTI_B_COMP_THREE_PROG, {0, 1, 2, 20, 21, 24}},
    {IFX_TRANSIENT_DESIGNER_PROG, {1, 2, cNone, 7, 8, cNone}},
    {IFX_BUCKET_BRIGADE_PROG, {5, 6, 3, 8, 7, 2}},
    {IFX_STEREO_BEAT_DELAY_PROG, {5, 6, 7, 8, 3, 4}},
    {IFX_ECHO_PROG, {0, 4, 5, 1, 3, 6}},
};

// Returns a copy of either the slot's parameter or none, so none only has to live for the duration
// of the call.
sIFXCCParameter Lookup(eIFXDSPProgType prog, UBYTE rotary, const sIFXCCParameter& none)
{
    // Must come before the table access, because rotary indexes mSlots directly.
    if (rotary >= cFXSoftRotaryUtility::cNumRotaries)
        return none;
    // For example, IFX_DYN_EQ4_PROG with rotary 5 gives slot 33, while rotary 4 gives none. cNone
    // is tested before the cast because as an unsigned index it would lie far above 47 and yield
    // an empty slot instead of the caller's none.
    for (const sRotaryRow& row : cRows)
        if (row.mProg == prog)
            return row.mSlots[rotary] == cNone ? none
                                               : cFXProgramDefine::GetIFXParameter(prog, UWORD(row.mSlots[rotary]));
    // Programs without a row, such as IFX_TREMOLO_PROG, end here.
    return none;
}

// A row operation answers only for its own programs.
sIFXCCParameter LookupFor(eIFXDSPProgType prog, std::initializer_list<eIFXDSPProgType> own, UBYTE rotary,
                          const sIFXCCParameter& none)
{
    // The group is checked first, so a program that has a row but belongs to another group still
    // gets none.
    for (eIFXDSPProgType p : own)
        if (p == prog)
            return Lookup(prog, rotary, none);
    return none;
}
} // namespace FXSoftRotaryTables

// Accepts any program, and a new table row is picked up here without further change.
sIFXCCParameter cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(eIFXDSPProgType prog, UBYTE rotary)
{
    return FXSoftRotaryTables::Lookup(prog, rotary, NoParameter());
}

// IFX_FLANGER_PROG with rotary 1 yields none here, although GetSoftRotaryIFXParameter finds slot 3
// for it.
sIFXCCParameter cFXSoftRotaryUtility::GetTQR1SoftRotaryIFXParameter(eIFXDSPProgType prog, UBYTE rotary,
                                                                    const sIFXCCParameter& none)
{
    return FXSoftRotaryTables::LookupFor(
        prog, {IFX_CLASSIC_REVERB_PROG, IFX_HALL_REVERB_PROG, IFX_EMT_REVERB_PROG, IFX_ROOM_REVERB_PROG}, rotary, none);
}

// The three delay programs have identical rows: rotaries 0 to 3 use slots 0 to 3, and rotaries 4
// and 5 jump to slots 8 and 9.
sIFXCCParameter cFXSoftRotaryUtility::GetTwoTapDelaySoftRotaryIFXParameter(eIFXDSPProgType prog, UBYTE rotary,
                                                                           const sIFXCCParameter& none)
{
    return FXSoftRotaryTables::LookupFor(
        prog, {IFX_TWO_TAP_DELAY_PROG, IFX_TWO_TAP_DELAY_SUB_TS_PROG, IFX_STEREO_DELAY_PROG}, rotary, none);
}

// Defines a method tied to one program, so the caller passes no program and no group check is
// needed. A program given here without a table row would compile and answer none for every rotary.
#define VANTOR_FX_SOFT_ROTARY_ROW(Operation, Prog)                                                                     \
    sIFXCCParameter cFXSoftRotaryUtility::Operation(UBYTE rotary, const sIFXCCParameter& none)                         \
    {                                                                                                                  \
        return FXSoftRotaryTables::Lookup(Prog, rotary, none);                                                         \
    }

VANTOR_FX_SOFT_ROTARY_ROW(GetFlangerSoftRotaryIFXParameter, IFX_FLANGER_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetChorusSoftRotaryIFXParameter, IFX_CHORUS_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetDoublerSoftRotaryIFXParameter, IFX_DOUBLER_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetSymphSoftRotaryIFXParameter, IFX_SYMPH_CHORUS_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetSubHarmonicSynthSoftRotaryIFXParameter, IFX_SUB_HARMONIC_SYNTH_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetGatedVerbSoftRotaryIFXParameter, IFX_GATED_VERB_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetPhaserSoftRotaryIFXParameter, IFX_PHASER_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetDeEsserSoftRotaryIFXParameter, IFX_DEESSER_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetVocalShifterSoftRotaryIFXParameter, IFX_VOCAL_SHIFT_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetPitchDoublerSoftRotaryIFXParameter, IFX_PITCH_DOUBLER_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetRotarySpeakerSoftRotaryIFXParameter, IFX_ROTATOR_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetDynEq4SoftRotaryIFXParameter, IFX_DYN_EQ4_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetMultiBandComp4SoftRotaryIFXParameter, IFX_MULTI_B_COMP_FOUR_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetMultiBandComp3SoftRotaryIFXParameter, IFX_MULTI_B_COMP_THREE_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetTransientDesignerSoftRotaryIFXParameter, IFX_TRANSIENT_DESIGNER_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetStereoBeatDelaySoftRotaryIFXParameter, IFX_STEREO_BEAT_DELAY_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetBucketBrigadeSoftRotaryIFXParameter, IFX_BUCKET_BRIGADE_PROG)
VANTOR_FX_SOFT_ROTARY_ROW(GetSpaceEchoSoftRotaryIFXParameter, IFX_ECHO_PROG)

#undef VANTOR_FX_SOFT_ROTARY_ROW
