/*
 * Checks the effect program tables behind cFXProgramDefine: which parameter sits in each of a
 * program's 48 slots, what name, range and format a parameter type has, and the lookups and number
 * conversions built on them. A lookup goes from program and slot index to a slot record, and from
 * that record's type to a type row; GetParameterIndex goes the other way, from type and sub-type
 * back to a slot index. Some tests compare with literals written here, others walk whole tables
 * against FXProgramTable. The fixtures hold no state, so the tests may run in any order.
 */
#include "ZEMCommon/cFXProgramDefine.h"

#include "FXProgramTable.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace FXProgramDefineTest
{
// Casts without a range check, so that loops can count in plain ints and the out-of-range tests
// can pass values such as -1, 41 or 1000.
eIFXDSPProgType Prog(int p)
{
    return static_cast<eIFXDSPProgType>(p);
}
eIFXDSPParamType Type(int t)
{
    return static_cast<eIFXDSPParamType>(t);
}
eIFXDSPParamSubType Sub(int s)
{
    return static_cast<eIFXDSPParamSubType>(s);
}

// The type and sub-type are kept as plain ints so the rows below can be written as table numbers
// and compared with the slot's enums.
struct sSlotCase
{
    int mProg;
    UWORD mIndex;
    int mType;
    int mSubType;
    // 1 marks a fixed slot, whose word is then in mFixedValue. The other modes seen here, 0 and 2,
    // go with a fixed value of 0.
    ULONG mMode;
    ULONG mFixedValue;
};

// The body is empty because a case needs nothing but GetParam; the class name ties the TEST_P
// below to its list of values.
class FXProgramDefineSlots : public ::testing::TestWithParam<sSlotCase>
{
};

TEST_P(FXProgramDefineSlots, GetIFXParameter_AnswersTheTableSlot)
{
    const sSlotCase& c = GetParam();
    const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(Prog(c.mProg), c.mIndex);
    EXPECT_EQ(c.mType, slot.mType);
    EXPECT_EQ(c.mSubType, slot.mSubType);
    EXPECT_EQ(c.mMode, slot.mMode);
    EXPECT_EQ(c.mFixedValue, slot.mFixedValue);
}

// Slots 0 to 23 and the extended slots 24 to 47 are asked for through the same index, so the rows
// sit on both sides of that border and at gaps. A fixed value of 0 is legal: program 25 slot 8
// differs from an ordinary slot by its mode 1 alone.
INSTANTIATE_TEST_SUITE_P(Table, FXProgramDefineSlots,
                         ::testing::Values(sSlotCase{7, 6, 44, 0, 1, 32784}, // fixed "Mod Type"
                                           sSlotCase{7, 7, 0, 0, 0, 0},      // gap in the flanger's list
                                           sSlotCase{7, 3, 39, 16, 0, 0},    // flanger depth
                                           sSlotCase{28, 33, 119, 0, 0, 0},  // extended "Dyn EQ Trim"
                                           sSlotCase{28, 24, 116, 59, 0, 0}, // first extended slot
                                           sSlotCase{38, 24, 0, 0, 0, 0},    // tape delay's extended list starts at 25
                                           sSlotCase{38, 31, 201, 0, 0, 0},  // tape delay BPM mode
                                           sSlotCase{32, 35, 160, 76, 0, 0}, // last overdrive extended slot
                                           sSlotCase{18, 47, 90, 0, 0, 0},   // test rack fills all 48
                                           sSlotCase{2, 30, 0, 0, 0, 0},     // no extended list
                                           sSlotCase{2, 2, 1, 9, 0, 0},      // reverb slots 1..4 are mode 0
                                           sSlotCase{2, 0, 5, 0, 2, 0},      // other reverb slots carry mode 2
                                           sSlotCase{3, 8, 0, 0, 2, 0},      // empty ones included
                                           sSlotCase{25, 8, 83, 55, 1, 0},   // fixed at 0
                                           sSlotCase{16, 16, 67, 36, 1, 32000},
                                           sSlotCase{35, 10, 180, 0, 0, 0}, // lock to the global tempo
                                           sSlotCase{40, 0, 0, 0, 0, 0}));  // "Mute" has no slots

TEST(FXProgramDefine, GetIFXParameter_AboveSlot47_IsEmptyForEveryProgram)
{
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
    {
        // 48 is the first index past the slots and 65535 the largest a UWORD holds, so an index
        // that is not checked, or is offset by 24 before the check, shows up here.
        for (UWORD index : {48, 100, 65535})
        {
            const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(Prog(p), index);
            EXPECT_TRUE(slot.IsEmpty()) << p << " " << index;
            EXPECT_EQ(0u, slot.mMode);
            EXPECT_EQ(0u, slot.mFixedValue);
        }
    }
    // Asking for the type through a bad index goes by way of the empty slot, so it ends at the
    // null type's row and not at an error.
    const sIFXDSPParameterType row = cFXProgramDefine::GetParameterType(Prog(2), 48);
    EXPECT_EQ(IFX_NULL_PARAM, row.mType);
    EXPECT_STREQ("Null", row.mName);
    EXPECT_EQ(0, row.mMin);
    EXPECT_EQ(0, row.mMax);
    EXPECT_EQ(IFX_FORMAT_NULL, row.mFormat);
    // The tape delay has precision slots, so a false answer here comes from the index being past
    // the end and not from the program.
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(Prog(38), 48));
}

// The record names in type order, as the program table's users know them.
TEST(FXProgramDefine, ProgramRows_HaveTheirNamesCodesAndConfigurations)
{
    const char* names[] = {"Empty Rack",
                           "Bypass",
                           "Classic",
                           "Hall",
                           "EMT",
                           "Room",
                           "TwoTapDelay",
                           "Flanger",
                           "Chorus",
                           "Doubler",
                           "TwoTapDelaySubTs",
                           "Tremolo",
                           "Chorus",
                           "Sub Harmonic Synth",
                           "GatedVerb",
                           "GatedRes",
                           "Phaser",
                           "SpkrMatrix",
                           "FX V3 Rack",
                           "SDRAM Test",
                           "StereoDelay",
                           "Deesser",
                           "SDRAM Test V2",
                           "SDRAM Test V3",
                           "SDRAM Test V4",
                           "VocalShift",
                           "PitchDoubler",
                           "Rotator",
                           "Dynamic EQ 4",
                           "MultiBC Four",
                           "MultiBCThree",
                           "Transient",
                           "Overdrive",
                           "Distortion",
                           "Bucket Brigade",
                           "Delay",
                           "Echo",
                           "Channel Model",
                           "Tape Delay",
                           "Dimension Chorus",
                           "Mute"};
    // Programs may share a code: 41 programs use 33 different ones. The set drops the repeats.
    std::set<ULONG> codes;
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
    {
        const sIFXDSPProgramType row = cFXProgramDefine::GetFXProgramType(Prog(p));
        // The array is indexed by program number, so its order matters. Names are no key: "Chorus"
        // stands at both 8 and 12.
        EXPECT_STREQ(names[p], row.mName) << p;
        // The Mute row is the exception: it stores program type 0, not its own number 40, so a
        // row's mProgType cannot be used to find the way back to Mute.
        EXPECT_EQ(p == IFX_MUTE_PROG ? 0 : p, row.mProgType);
        EXPECT_EQ(row.mDSPCode, cFXProgramDefine::GetDSPCode(Prog(p)));
        EXPECT_EQ(row.mDSPConfig, cFXProgramDefine::GetDSPConfig(Prog(p)));
        EXPECT_LT(row.mDSPCode, 33u);
        EXPECT_LT(row.mDSPConfig, 33u);
        codes.insert(row.mDSPCode);
    }
    // With each code below 33 and 33 distinct codes found, the numbers 0 to 32 must all occur,
    // without a gap.
    EXPECT_EQ(33u, codes.size()); // every image is used by some program

    EXPECT_EQ(7u, cFXProgramDefine::GetDSPCode(IFX_SYMPH_CHORUS_PROG));
    EXPECT_EQ(4u, cFXProgramDefine::GetDSPConfig(IFX_SYMPH_CHORUS_PROG));
    EXPECT_EQ(29u, cFXProgramDefine::GetDSPCode(IFX_BUCKET_BRIGADE_PROG));
    EXPECT_EQ(8u, cFXProgramDefine::GetDSPCode(IFX_SUB_HARMONIC_SYNTH_PROG));
    EXPECT_EQ(7u, cFXProgramDefine::GetDSPConfig(IFX_SUB_HARMONIC_SYNTH_PROG));
    EXPECT_EQ(0u, cFXProgramDefine::GetDSPCode(IFX_MUTE_PROG));
    EXPECT_EQ(0u, cFXProgramDefine::GetDSPConfig(IFX_MUTE_PROG));
}

// Type and sub-type name a parameter within a program; only the test rack
// repeats a pair. A repeated pair would hide the second slot from every lookup.
TEST(FXProgramDefine, ProgramSlots_NameEachParameterOnce)
{
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
    {
        // The test rack repeats type 90 with sub-type 0, so a search by that pair finds its first
        // slot and the round trip below could not hold for the later ones.
        if (p == IFX_FX_V3_RACK_PROG)
            continue;
        // Made anew for each program, because a pair has to be unique within one program but may
        // well occur in several.
        std::set<std::pair<int, int>> seen;
        for (UWORD i = 0; i < cFXProgramDefine::cNumParameters; ++i)
        {
            const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(Prog(p), i);
            // These bounds are asserted, not just expected: later steps use the type to find a
            // row, and a bad one would only cause follow-on failures.
            ASSERT_GE(slot.mType, 0);
            ASSERT_LT(slot.mType, IFX_NUM_PARAM_TYPES);
            ASSERT_LT(slot.mSubType, IFX_SUBTYPE_NOT_FOUND_SPARAM);
            // Empty slots all carry the same null pair, so they would count as repeats, and a
            // search for that pair stops at the first of them.
            if (slot.IsEmpty())
                continue;
            // insert answers false in its second member when the pair is already there, which is
            // how a repeat is caught.
            EXPECT_TRUE(seen.insert({slot.mType, slot.mSubType}).second) << "program " << p << " slot " << i;
            // The round trip: the search takes the first match, so getting i back proves that no
            // earlier slot has this pair.
            EXPECT_EQ(i, cFXProgramDefine::GetParameterIndex(Prog(p), slot.mType, slot.mSubType));
        }
    }
}

// A fixed slot's word is what the engine uses: it lies within its type's
// range, but for two slots the engine has always been given as they stand.
TEST(FXProgramDefine, FixedSlots_LieWithinTheirTypesRange)
{
    // Pairs of program and slot: program 11 slot 11 and program 15 slot 9. The final comparison is
    // of whole sets, so it fails both when another slot leaves its range and when one of these two
    // comes to lie inside it.
    const std::set<std::pair<int, int>> outside = {{11, 11}, {15, 9}};
    std::set<std::pair<int, int>> found;
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
        for (UWORD i = 0; i < cFXProgramDefine::cNumParameters; ++i)
        {
            const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(Prog(p), i);
            // An ordinary slot has no word of its own to compare, and an empty one has no real
            // type.
            if (slot.IsEmpty() || !slot.IsFixed())
                continue;
            const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(slot);
            if (slot.FixedWord() < type.mMin || slot.FixedWord() > type.mMax)
                found.insert({p, i});
        }
    EXPECT_EQ(outside, found);
}

TEST(FXProgramDefine, ParameterTypeRows_AreNumberedNamedAndOrdered)
{
    for (int t = 0; t < IFX_NUM_PARAM_TYPES; ++t)
    {
        const sIFXDSPParameterType row = cFXProgramDefine::GetParameterType(Type(t));
        EXPECT_EQ(t, row.mType);
        // The name is held in an array of fixed size. A zero in its last byte bounds the strlen on
        // the next line and the string comparisons elsewhere.
        EXPECT_EQ('\0', row.mName[sIFXDSPParameterType::cNameSize - 1]) << t;
        EXPECT_GT(std::strlen(row.mName), 0u) << t;
        // Equal limits are allowed, since the null type has the range 0 to 0.
        EXPECT_LE(row.mMin, row.mMax) << t;
        EXPECT_GE(row.mFormat, 0);
        EXPECT_LT(row.mFormat, IFX_NUM_FORMATS);
    }
    // A sample of rows that are easy to get wrong. Type 97 is named "Null" without being type 0,
    // and types 202 and 215 share the range 5 to 2700 but differ in format, 3 against 2.
    struct sRow
    {
        int mType;
        const char* mName;
        UWORD mMin;
        UWORD mMax;
        int mFormat;
    };
    // Names are shown as stored, trailing and double spaces included.
    for (const sRow& r :
         {sRow{48, "IP Bell  G", 32672, 32960, 4}, sRow{91, "Delay Left ", 22038, 38317, 13},
          sRow{93, "Reduction ", 32768, 33408, 4}, sRow{97, "Null", 0, 0, 0}, sRow{202, "Delay V1", 5, 2700, 3},
          sRow{215, "Delay", 5, 2700, 2}, sRow{235, "Ins/SdRtn", 32768, 32784, 4}, sRow{74, "SpkMatDly", 0, 4095, 25}})
    {
        const sIFXDSPParameterType row = cFXProgramDefine::GetParameterType(Type(r.mType));
        EXPECT_STREQ(r.mName, row.mName);
        EXPECT_EQ(r.mMin, row.mMin);
        EXPECT_EQ(r.mMax, row.mMax);
        EXPECT_EQ(r.mFormat, row.mFormat);
    }
    // The slot's sub-type, mode and value play no part.
    const sIFXCCParameter slot{IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, 1, 77};
    EXPECT_STREQ("Delay V1", cFXProgramDefine::GetParameterType(slot).mName);
    // The same row reached by program and slot index: slot 1 of this program holds type 202, so
    // the answer matches the one for the slot record above.
    EXPECT_STREQ("Delay V1", cFXProgramDefine::GetParameterType(IFX_BUCKET_BRIGADE_PROG, 1).mName);
}

// Every program's row and all 48 of its slots, against the table written out
// above: a slot not written there is empty, and the four reverbs carry mode 2
// in their first 24 slots but 1 to 4.
TEST(FXProgramDefine, EveryProgramRowAndSlot_IsTheTables)
{
    // cPrograms is indexed by program number in the loop, so a size that differs has to end the
    // test before an element past the end is read.
    ASSERT_EQ(int(std::size(FXProgramTable::cPrograms)), IFX_NUM_PROG_TYPES);
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
    {
        SCOPED_TRACE(p);
        const FXProgramTable::sProgram& expected = FXProgramTable::cPrograms[p];
        const sIFXDSPProgramType row = cFXProgramDefine::GetFXProgramType(Prog(p));
        EXPECT_STREQ(expected.mName, row.mName);
        EXPECT_EQ(expected.mDSPCode, row.mDSPCode);
        EXPECT_EQ(expected.mDSPConfig, row.mDSPConfig);
        EXPECT_EQ(expected.mDSPCode, cFXProgramDefine::GetDSPCode(Prog(p)));
        EXPECT_EQ(expected.mDSPConfig, cFXProgramDefine::GetDSPConfig(Prog(p)));
        // Programs 2 to 5 are the four reverbs; the flag is needed only to work out the expected
        // mode further down.
        const bool reverb = p >= 2 && p <= 5;
        // Holds slots 24 to 47 under its own numbering from 0, hence the i - 24 below: slot 33 is
        // its entry 9.
        const sIFXV3Params extended = GetFXV3Params(Prog(p));
        // Walks the written slots in step with i, so they must be listed by rising index. One that
        // is out of order or listed twice is never matched, holds up those behind it, and fails
        // the check after the loop.
        auto next = expected.mSlots.begin();
        for (int i = 0; i < cFXProgramDefine::cNumParameters; ++i)
        {
            SCOPED_TRACE(i);
            const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(Prog(p), UWORD(i));
            // What a slot not written in the table must look like. The fixed value starts at -1 to
            // mean "not fixed", because 0 is a real fixed value.
            FXProgramTable::sSlot written{i, 0, 0, "Null", -1};
            if (next != expected.mSlots.end() && next->mIndex == i)
                written = *next++;
            EXPECT_EQ(written.mType, slot.mType);
            EXPECT_EQ(written.mSubType, slot.mSubType);
            // A fixed word decides first, then the reverb rule. For a reverb without fixed words,
            // slot 0 gives 2, slots 1 to 4 give 0, slots 5 to 23 give 2, and slot 24 onwards gives
            // 0.
            const ULONG mode = written.mFixed >= 0 ? 1u : reverb && i < 24 && (i < 1 || i > 4) ? 2u : 0u;
            EXPECT_EQ(mode, slot.mMode);
            EXPECT_EQ(ULONG(written.mFixed >= 0 ? written.mFixed : 0), slot.mFixedValue);
            EXPECT_STREQ(written.mName, cFXProgramDefine::GetParameterType(Prog(p), UWORD(i)).mName);
            if (i >= 24)
            {
                // The same slot must be found through both doors: the plain index and the extended
                // list.
                EXPECT_EQ(slot.mType, extended.mParameters[i - 24].mType);
                EXPECT_EQ(slot.mSubType, extended.mParameters[i - 24].mSubType);
            }
            else
            {
                // The program row carries the first 24 slots itself, so its copy is compared with
                // what the index lookup gives.
                EXPECT_EQ(slot.mType, row.mParameters[i].mType);
            }
        }
        // An entry still waiting here was never compared with a slot, so the loop alone would have
        // passed over it in silence.
        EXPECT_TRUE(next == expected.mSlots.end()) << "slots left over";
    }
}

// Every row of the parameter-type table: name as stored, range and format.
TEST(FXProgramDefine, EveryParameterTypeRow_IsTheTables)
{
    // As with the programs, equal sizes are a precondition for indexing the written table by type.
    ASSERT_EQ(int(std::size(FXProgramTable::cParameterTypes)), IFX_NUM_PARAM_TYPES);
    for (int t = 0; t < IFX_NUM_PARAM_TYPES; ++t)
    {
        SCOPED_TRACE(t);
        const FXProgramTable::sParameterType& expected = FXProgramTable::cParameterTypes[t];
        const sIFXDSPParameterType row = cFXProgramDefine::GetParameterType(Type(t));
        EXPECT_EQ(t, row.mType);
        EXPECT_STREQ(expected.mName, row.mName);
        EXPECT_EQ(expected.mMin, row.mMin);
        EXPECT_EQ(expected.mMax, row.mMax);
        EXPECT_EQ(expected.mFormat, row.mFormat);
    }
}

// Index 0 is both a real slot and the answer for "not found", so mFound is needed to tell the two
// apart.
struct sIndexCase
{
    int mProg;
    int mType;
    int mSubType;
    bool mFound;
    UBYTE mIndex;
};

class FXProgramDefineIndex : public ::testing::TestWithParam<sIndexCase>
{
};

TEST_P(FXProgramDefineIndex, GetParameterIndex_FindsTheFirstMatchOrTraces)
{
    const sIndexCase& c = GetParam();
    cTraceCapture trace;
    EXPECT_EQ(c.mFound, cFXProgramDefine::HasParameterIndex(Prog(c.mProg), Type(c.mType), Sub(c.mSubType)));
    // Has to stand before the GetParameterIndex call, whose trace for an unmatched pair would
    // otherwise be in the capture already.
    EXPECT_FALSE(trace.Contains("not matched")); // the question alone never traces
    EXPECT_EQ(c.mIndex, cFXProgramDefine::GetParameterIndex(Prog(c.mProg), Type(c.mType), Sub(c.mSubType)));
    EXPECT_EQ(!c.mFound, trace.Contains("not matched"));
}

// Mode plays no part in the match: slot 8 of program 3 is found as empty although it carries mode
// 2. Searching for the null pair succeeds wherever a program has an empty slot, so program 40,
// which has no parameters at all, answers slot 0.
INSTANTIATE_TEST_SUITE_P(Table, FXProgramDefineIndex,
                         ::testing::Values(sIndexCase{34, 202, 88, true, 1}, sIndexCase{35, 215, 89, true, 0},
                                           sIndexCase{6, 215, 89, false, 0}, sIndexCase{18, 90, 0, true, 0},
                                           sIndexCase{3, 0, 0, true, 8},      // first empty slot
                                           sIndexCase{29, 123, 66, true, 35}, // extended slot
                                           sIndexCase{30, 121, 65, false, 0}, // three-band lacks band 2
                                           sIndexCase{40, 0, 0, true, 0}));

TEST(FXProgramDefine, GetParameterIndex_TraceNamesTypeAndSubType)
{
    cTraceCapture trace;
    EXPECT_EQ(0, cFXProgramDefine::GetParameterIndex(IFX_TWO_TAP_DELAY_PROG, IFX_BEAT_DLY_DELAY_PARAM,
                                                     IFX_DELAY_LEFT_SPARAM));
    // The type is printed in decimal with its name, the sub-type in hex: 0x59 is 89, the number
    // used for it in the case table above.
    EXPECT_TRUE(trace.Contains("IFX GetParameterIndex(...) ParameterType 215: Delay, SubType 0x59 not matched"))
        << trace.Printed();
}

TEST(FXProgramDefine, IsPrecisionControl_OnlyTheRelativeStepTypes)
{
    // Each type outside this set must answer false, so a new precision type has to be entered here
    // as well.
    const std::set<int> precise = {71, 72, 73, 74, 90, 182, 183, 184, 202, 215};
    for (int t = 0; t < IFX_NUM_PARAM_TYPES; ++t)
        EXPECT_EQ(precise.count(t) == 1, cFXProgramDefine::IsPrecisionControl(Type(t))) << t;
    // The overload taking program and index answers for the type found in that slot, so two slots
    // of one program may differ.
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(IFX_TAPE_DELAY_PROG, 1));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(IFX_TAPE_DELAY_PROG, 0));
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(sIFXCCParameter{IFX_BEAT_DLY_DELAY_PARAM, IFX_NO_SPARAM, 0, 0}));
}

TEST(FXProgramDefine, RangeLimitValue_TestsTheMaximumFirst)
{
    struct sCase
    {
        // An int, wider than the limits: -5 and 70000 must arrive as they are. Cut to 16 bits
        // first, 70000 would become 4464 and pass as a value inside 0 to 65535.
        int mValue;
        UWORD mMin;
        UWORD mMax;
        UWORD mResult;
    };
    // The last three cases have a minimum above the maximum, which shows the order of the tests.
    // With limits 10 and 0, the value 5 is over the maximum and gives 0, while 0 is not over it,
    // falls below the minimum and gives 10.
    for (const sCase& c :
         {sCase{40000, 32768, 35488, 35488}, sCase{100, 32768, 35488, 32768}, sCase{-5, 0, 10, 0},
          sCase{35488, 32768, 35488, 35488}, sCase{32769, 32768, 35488, 32769}, sCase{70000, 0, 65535, 65535},
          sCase{5, 10, 0, 0}, sCase{0, 10, 0, 10}, sCase{-1, 10, 0, 10}})
        EXPECT_EQ(c.mResult, cFXProgramDefine::RangeLimitValue(c.mValue, c.mMin, c.mMax)) << c.mValue;
}

TEST(FXProgramDefine, GetFromOffsetHalved_TruncatesWholeStepsTowardZero)
{
    // The offset from 32768 is divided by 16 in whole steps, then halved. For 32737 that is -31,
    // one step down, so -0.5; rounding downwards would give two steps and -1.0. Likewise 32760 is
    // only -8 away and stays at 0.
    const std::pair<UWORD, double> cases[] = {{32768, 0.0},  {32784, 0.5}, {32800, 1.0},   {32752, -0.5},
                                              {32760, 0.0},  {32775, 0.0}, {32737, -0.5},  {32736, -1.0},
                                              {32720, -1.5}, {0, -1024.0}, {65535, 1023.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.second, cFXProgramDefine::GetFromOffsetHalved(c.first)) << c.first;
}

// Program and parameter types come from stored and received records; one out
// of range must not read past the tables.
TEST(FXProgramDefine, OutOfRangeTypes_AnswerMuteAndNullRowsWithATrace)
{
    cTraceCapture trace;
    // 41 is the first number past the last program, so this catches a limit that is off by one.
    EXPECT_STREQ("Mute", cFXProgramDefine::GetFXProgramType(Prog(41)).mName);
    // Negative numbers need their own check; an upper limit alone would let a signed -1 through.
    // The 0 is Mute's code.
    EXPECT_EQ(0u, cFXProgramDefine::GetDSPCode(Prog(-1)));
    // Mute has no slots, so a bad program gives an empty slot for a valid index too.
    EXPECT_TRUE(cFXProgramDefine::GetIFXParameter(Prog(1000), 3).IsEmpty());
    EXPECT_TRUE(trace.Contains("FX program type 41 is not valid"));
    // Type 235 is still a valid row, which makes 236 the first one past the end.
    EXPECT_EQ(IFX_NULL_PARAM, cFXProgramDefine::GetParameterType(Type(236)).mType);
    EXPECT_TRUE(trace.Contains("FX parameter type 236 is not valid"));
}
} // namespace FXProgramDefineTest
