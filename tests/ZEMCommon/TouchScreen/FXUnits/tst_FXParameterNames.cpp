/*
 * Checks the texts that cFXGUIIdentity gives for effect parameters, and whether a soft rotary
 * shows its value, by comparing each lookup with tables of expected results. Parameters are built
 * from plain integers, so values outside the named range can be tried as well. The same type and
 * sub-type pass through two naming routes: the generic one, which needs no program, and the
 * soft-rotary one, which also takes the program. Where a lookup meets a type it does not expect,
 * the evidence is a printed trace, so a cTraceCapture must exist before the call it is to observe.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXSoftRotaryUtility.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace FXParameterNamesTest
{
// Builds a parameter from bare numbers. The explicit casts let the tests pass values such as -1 or
// 93, and the last two fields stay zero, so the rows differ by type and sub-type alone.
sIFXCCParameter Slot(int type, int subType)
{
    return sIFXCCParameter{eIFXDSPParamType(type), eIFXDSPParamSubType(subType), 0, 0};
}

// Asks the code under test for the type's text. Expectations built on it check how a name is put
// together, not the wording of the type itself, so rewording a type leaves them passing.
QString TypeName(int type)
{
    return cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType(type));
}

QString Generic(int type, int subType)
{
    return cFXGUIIdentity::GetParameterNameAsQString(Slot(type, subType));
}

// Unlike Generic, this needs the program, because it can change the answer: type 121 with sub-type
// 66 is band 4 under program 29 but band 3 under program 30.
QString Rotary(int prog, int type, int subType)
{
    return cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType(prog), Slot(type, subType));
}

TEST(FXParameterNames, GenericPanels_ComposeSideChannelAndBandNames)
{
    // Each prefix ends in a space because the type's name follows it directly. Bands count from 0
    // here, so sub-type 59 gives "B 0 ", while the soft-rotary name for the same sub-type says
    // "Band 1".
    const struct
    {
        int mSubType;
        const char* mPrefix;
    } prefixes[] = {
        {55, "Left "},    {85, "Left "},    {87, "Left "},    {89, "Left "},    {56, "Right "},   {86, "Right "},
        {88, "Right "},   {90, "Right "},   {57, "Ch1 "},     {58, "Ch2 "},     {59, "B 0 "},     {63, "B 0 "},
        {60, "B 1 "},     {64, "B 1 "},     {61, "B 2 "},     {65, "B 2 "},     {62, "B 3 "},     {66, "B 3 "},
        {67, "Chan 1 "},  {68, "Chan 2 "},  {69, "Left "},    {77, "Left "},    {70, "Right "},   {78, "Right "},
        {71, "Left 1 "},  {79, "Left 1 "},  {72, "Left 2 "},  {80, "Left 2 "},  {73, "Left 3 "},  {81, "Left 3 "},
        {74, "Right 1 "}, {82, "Right 1 "}, {75, "Right 2 "}, {83, "Right 2 "}, {76, "Right 3 "}, {84, "Right 3 "}};
    for (const auto& p : prefixes)
        EXPECT_EQ(QString(p.mPrefix) + TypeName(111), Generic(111, p.mSubType)) << p.mSubType;
    // Sub-type 0 adds nothing, so the type's name stands alone.
    EXPECT_EQ(TypeName(23), Generic(23, 0));
    // A sub-type with a name of its own replaces the type's name instead of preceding it: types 5
    // and 200 both read "Predelay" with sub-type 9.
    EXPECT_EQ(QString("Predelay"), Generic(5, 9));
    EXPECT_EQ(QString("Predelay"), Generic(200, 9));
    // 92 has its own text, while its neighbours 91 and 93 and the negative value get the fallback.
    // A plain upper or lower limit check would not reproduce this.
    EXPECT_EQ(QString("Invalid SubParam"), Generic(26, 92));
    EXPECT_EQ(QString("Unhandled SubParam"), Generic(26, 91));
    EXPECT_EQ(QString("Unhandled SubParam"), Generic(26, 93));
    EXPECT_EQ(QString("Unhandled SubParam"), Generic(26, -1));
}

TEST(FXParameterNames, SubTypeNames_TableAndBeyond)
{
    // Sub-types 69 to 86 have no text of their own here, although the generic panels turn them
    // into prefixes: 69 alone reads "Unhandled SubParam", yet with type 111 it gives "Left " and
    // the type's name. The two lookups have to be kept apart when either is changed.
    const struct
    {
        int mSubType;
        const char* mName;
    } rows[] = {{0, "Null SubParam"},
                {9, "Predelay"},
                {15, "Size"},
                {28, "Symphonic Predly"},
                {38, "Phaser Speed"},
                {46, "SpkrMtrx Ch8 Dly"},
                {54, "SpkrMtrx Ch8 Mut"},
                {56, "PitchShifRight"},
                {68, "Chan 2"},
                {69, "Unhandled SubParam"},
                {85, "Unhandled SubParam"},
                {86, "Unhandled SubParam"},
                {87, "Left"},
                {90, "Right"},
                {91, "Unhandled SubParam"},
                {92, "Invalid SubParam"},
                {93, "Unhandled SubParam"},
                {-5, "Unhandled SubParam"}};
    for (const auto& r : rows)
        EXPECT_STREQ(r.mName, cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType(r.mSubType))) << r.mSubType;
}

// Every sub-type's own text, 0 to 92.
TEST(FXParameterNames, EverySubTypeName_IsTheTables)
{
    // The position in the array is the sub-type, so an entry added or dropped in the middle shifts
    // the expectation of every later one. The fixed size of 93 covers 0 to 92.
    const char* const names[93] = {
        "Null SubParam", "Ref Level", "Echo 1 Level", "Echo 2 Level", "Decay Level", "Echo 1", "Echo 2",
        "Body Diffusion", "Tail Diffusion", "Predelay", "Size", "Predelay", "Size", "Predelay", "Predelay", "Size",
        // 16 to 38
        "Flanger Depth", "Chorus Depth", "Doubler Depth", "Flanger Speed", "Chorus Speed", "Doubler Speed",
        "Flanger Predelay", "Chorus Predelay", "Doubler Predelay", "Flanger Width", "Chorus Width", "Doubler Width",
        "Symphonic Predly", "Symphonic Speed", "Symphonic Depth", "SubHarm InfraLev", "SubHarm SubLev", "Phaser Regen",
        "Phaser Filters A", "Phaser Filters B", "Positive", "Negative", "Phaser Speed",
        // 39 to 54
        "SpkrMtrx Ch1 Dly", "SpkrMtrx Ch2 Dly", "SpkrMtrx Ch3 Dly", "SpkrMtrx Ch4 Dly", "SpkrMtrx Ch5 Dly",
        "SpkrMtrx Ch6 Dly", "SpkrMtrx Ch7 Dly", "SpkrMtrx Ch8 Dly", "SpkrMtrx Ch1 Mut", "SpkrMtrx Ch2 Mut",
        "SpkrMtrx Ch3 Mut", "SpkrMtrx Ch4 Mut", "SpkrMtrx Ch5 Mut", "SpkrMtrx Ch6 Mut", "SpkrMtrx Ch7 Mut",
        "SpkrMtrx Ch8 Mut",
        // 55 to 68
        "PitchShiftLeft", "PitchShifRight", "Deesser Ch1", "Deesser Ch2", "DynEQ4 Band 0", "DynEQ4 Band 1",
        "DynEQ4 Band 2", "DynEQ4 Band 3", "MultiBC Band 0", "MultiBC Band 1", "MultiBC Band 2", "MultiBC Band 3",
        "Chan 1", "Chan 2",
        // 69 to 86
        "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam",
        "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam",
        "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam",
        "Unhandled SubParam", "Unhandled SubParam", "Unhandled SubParam",
        // 87 to 92
        "Left", "Right", "Left", "Right", "Unhandled SubParam", "Invalid SubParam"};
    for (int subType = 0; subType < 93; ++subType)
        EXPECT_STREQ(names[subType], cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType(subType))) << subType;
}

// The soft-rotary pages' names: by type with no sub-type, by sub-type whatever
// the type, and the sub-types 1 to 54 that keep their own text.
TEST(FXParameterNames, SoftRotaryPages_EveryRenamedTypeAndSubType)
{
    // Types in one row share a name. The comparison is case-sensitive, so type 52 must read
    // "predelay" in lower case, unlike the "Predelay" of sub-type 9.
    const struct
    {
        std::initializer_list<int> mTypes;
        const char* mName;
    } types[] = {{{26, 187, 217}, "Feedback"},
                 {{27, 189, 218}, "Width"},
                 {{28, 191, 206, 219}, "Input Lo Cut"},
                 {{29, 192, 207, 220}, "Input Hi Cut"},
                 {{30, 221}, "Feedback Frequency"},
                 {{31, 222}, "Slope"},
                 {{36}, "Autopan Speed"},
                 {{37}, "Autopan Depth"},
                 {{42}, "Regenerate"},
                 {{48}, "LF Input"},
                 {{49}, "Upper Freq Cut"},
                 {{52}, "predelay"},
                 {{54}, "attack"},
                 {{55}, "hold"},
                 {{56}, "release"},
                 {{59}, "hi cut"},
                 {{60}, "lo cut"},
                 {{63}, "Depth"},
                 {{64}, "Offset"},
                 {{106}, "Mic Separation"},
                 {{108}, "Tube Drive"},
                 {{119, 135}, "Master Trim"},
                 {{126}, "Frequency 1"},
                 {{127}, "Frequency 2"},
                 {{203}, "Level"},
                 {{204}, "Delay Width"},
                 {{208}, "Hi Damp"},
                 {{209}, "Lo Damp"}};
    // Collects the types the table covers, so that the loop after it can check the rest.
    std::set<int> renamed;
    for (const auto& row : types)
        for (int type : row.mTypes)
        {
            EXPECT_EQ(QString(row.mName), Rotary(2, type, 0)) << type;
            renamed.insert(type);
        }
    // A type missing from the table must keep its ordinary name. Type 23, for example, is not
    // listed and is expected to read TypeName(23), so giving a further type a rotary name fails
    // here until a row is added.
    for (int type = 0; type < IFX_NUM_PARAM_TYPES; ++type)
        if (renamed.count(type) == 0)
            EXPECT_EQ(TypeName(type), Rotary(2, type, 0)) << type;

    const struct
    {
        std::initializer_list<int> mSubTypes;
        const char* mName;
    } subTypes[] = {{{16, 23, 30}, "Depth"},   {{18}, "Thickness"},     {{20, 38}, "Rate"},  {{24}, "Delay Separation"},
                    {{29}, "Frequency"},       {{31}, "Infra Level"},   {{32}, "Sub Level"}, {{33}, "Mix Resonance"},
                    {{34}, "Resonant Stages"}, {{35}, "Phasing Stages"}};
    std::set<int> fixed;
    for (const auto& row : subTypes)
        for (int subType : row.mSubTypes)
        {
            // Type 26 reads "Feedback" with sub-type 0, but with sub-type 16 it must read "Depth":
            // the sub-type's name wins over the type's.
            for (int type : {1, 26, 111})
                EXPECT_EQ(QString(row.mName), Rotary(2, type, subType)) << type << "/" << subType;
            fixed.insert(subType);
        }
    // Stops at 54 because from 55 on the side, channel and band sub-types start, whose names also
    // depend on the type. Sub-type 17, absent from the table, keeps "Chorus Depth".
    for (int subType = 1; subType <= 54; ++subType)
        if (fixed.count(subType) == 0)
            EXPECT_EQ(QString(cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType(subType))),
                      Rotary(2, 26, subType))
                << subType;
}

// The sides, channels and bands: each type a sub-type expects, and its name.
TEST(FXParameterNames, SoftRotaryPages_EverySideChannelAndBandName)
{
    // The program decides only between the rows for type 121 and sub-type 66. Sub-types 57 and 58
    // read "Left" and "Right" here, where the generic panels write "Ch1 " and "Ch2 ".
    const struct
    {
        int mProg, mType, mSubType;
        const char* mName;
    } rows[] = {
        {25, 80, 55, "Left Pitch Cents"},   {25, 81, 55, "Left Pitch Semitones"}, {25, 83, 55, "Left Delay"},
        {25, 84, 55, "Left Level"},         {25, 80, 56, "Right Pitch Cents"},    {25, 81, 56, "Right Pitch Semitones"},
        {25, 83, 56, "Right Delay"},        {25, 84, 56, "Right Level"},          {21, 93, 57, "Left Reduction"},
        {21, 94, 57, "Left Frequency"},     {21, 95, 57, "Left Response"},        {21, 93, 58, "Right Reduction"},
        {21, 94, 58, "Right Frequency"},    {21, 95, 58, "Right Response"},       {28, 111, 59, "Band 1 Frequency"},
        {28, 111, 60, "Band 2 Frequency"},  {28, 111, 61, "Band 3 Frequency"},    {28, 111, 62, "Band 4 Frequency"},
        {29, 121, 63, "Band 1 Threshold"},  {29, 121, 64, "Band 2 Threshold"},    {29, 121, 65, "Band 3 Threshold"},
        {29, 121, 66, "Band 4 Threshold"},  {30, 121, 66, "Band 3 Threshold"},    {31, 137, 67, "Channel 1 Attack"},
        {31, 138, 67, "Channel 1 Sustain"}, {31, 137, 68, "Channel 2 Attack"},    {31, 138, 68, "Channel 2 Sustain"}};
    // Created before the loop so that it sees what every lookup prints.
    cTraceCapture trace;
    for (const auto& r : rows)
        EXPECT_EQ(QString(r.mName), Rotary(r.mProg, r.mType, r.mSubType)) << r.mType << "/" << r.mSubType;
    // The searched text must match the printed trace letter for letter. With any other spelling
    // this check for absence would pass whatever was printed.
    EXPECT_FALSE(trace.Contains("Unahndled"));
}

TEST(FXParameterNames, SoftRotaryPages_NameTypesSubTypesAndSides)
{
    // The last rows show where the two routes part: sub-type 85 is a "Left " prefix on the generic
    // panels but unhandled here, and 87 gives "Left" alone, without the type's name.
    const struct
    {
        int mProg;
        int mType;
        int mSubType;
        const char* mName;
    } rows[] = {
        {2, 26, 0, "Feedback"},
        {2, 222, 0, "Slope"},
        {2, 52, 0, "predelay"},
        {2, 135, 0, "Master Trim"},
        {2, 209, 0, "Lo Damp"},
        {7, 39, 16, "Depth"},
        {8, 39, 23, "Depth"},
        {9, 39, 18, "Thickness"},
        {16, 1, 38, "Rate"},
        {9, 1, 24, "Delay Separation"},
        {12, 1, 29, "Frequency"},
        {13, 1, 31, "Infra Level"},
        {16, 1, 35, "Phasing Stages"},
        {2, 1, 9, "Predelay"},
        {25, 80, 55, "Left Pitch Cents"},
        {26, 84, 56, "Right Level"},
        {21, 95, 58, "Right Response"},
        {28, 111, 59, "Band 1 Frequency"},
        {28, 111, 62, "Band 4 Frequency"},
        {29, 121, 65, "Band 3 Threshold"},
        {29, 121, 66, "Band 4 Threshold"},
        {30, 121, 66, "Band 3 Threshold"},
        {31, 138, 68, "Channel 2 Sustain"},
        {2, 26, 85, "Unhandled SubParam"},
        {2, 26, 92, "Invalid SubParam"},
        {2, 26, 93, "Unhandled SubParam"},
        {2, 26, 87, "Left"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(QString(r.mName), Rotary(r.mProg, r.mType, r.mSubType)) << r.mType << "/" << r.mSubType;
    EXPECT_EQ(TypeName(23), Rotary(2, 23, 0));
}

TEST(FXParameterNames, SoftRotaryPages_UnexpectedSideTypesAreNYIWithATrace)
{
    // Each row pairs a sub-type with a type outside the set it accepts. 82 lies between the
    // accepted 81 and 83, and types 121 and 111 are swapped between the two band families, so a
    // range check or a shared band case would be noticed.
    const struct
    {
        int mType;
        int mSubType;
        const char* mTrace;
    } rows[] = {{82, 55, "IFX_PITCH_SHIFT_LEFT_SPARAM Unahndled Type: 82"},
                {1, 58, "IFX_DEESSER_CH2_SPARAM Unahndled Type: 1"},
                {121, 62, "IFX_DYN_EQ4_BAND_3_SPARAM Unahndled Type: 121"},
                {111, 65, "IFX_MULTI_B_COMP_BAND_2_SPARAM Unahndled Type: 111"},
                {111, 66, "IFX_MULTI_B_COMP_BAND_3_SPARAM Unahndled Type: 111"},
                {139, 67, "IFX_TRANSIENT_DESIGNER_CH1_SPARAM Unahndled Type: 139"}};
    for (const auto& r : rows)
    {
        // A new capture for each row keeps the count of 1 to this row's lookup, proving that the
        // trace is printed exactly once.
        cTraceCapture trace;
        EXPECT_EQ(QString("NYI"), Rotary(29, r.mType, r.mSubType)) << r.mTrace;
        EXPECT_EQ(1, trace.CountPrinted(r.mTrace)) << r.mTrace;
    }
}

// Every parameter a soft rotary controls has a name of its own there.
TEST(FXParameterNames, EverySoftRotaryParameter_IsNamed)
{
    cTraceCapture trace;
    // Walks every program and rotary, so a parameter newly assigned to a rotary is checked without
    // any table being edited.
    for (int prog = 0; prog < IFX_NUM_PROG_TYPES; ++prog)
        for (UBYTE rotary = 0; rotary < cFXSoftRotaryUtility::cNumRotaries; ++rotary)
        {
            const auto p = eIFXDSPProgType(prog);
            const sIFXCCParameter slot = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(p, rotary);
            // A rotary that controls nothing in this program has no name to check.
            if (slot.IsEmpty())
                continue;
            const QString name = cFXGUIIdentity::GetUIParameterNameAsQString(p, slot);
            EXPECT_NE(QString("NYI"), name) << prog << "/" << int(rotary);
            EXPECT_FALSE(name.isEmpty()) << prog << "/" << int(rotary);
            // The result is not needed. The call is made for its trace, which the check after the
            // loops would find if the visibility lookup did not expect this type.
            cFXGUIIdentity::IsUIParameterValueVisible(slot);
        }
    EXPECT_FALSE(trace.Contains("Unahndled"));
}

TEST(FXParameterNames, ValueVisibility)
{
    // Visibility can depend on both numbers. With sub-type 57, type 93 is hidden and type 94 is
    // shown; type 26 is hidden with sub-type 0 but shown with 9 or 87, so the rule for a bare type
    // does not carry over to its sub-types.
    const struct
    {
        int mType;
        int mSubType;
        bool mVisible;
    } rows[] = {{1, 29, false}, {1, 30, false},  {1, 33, false}, {1, 38, false},  {93, 57, false},
                {94, 57, true}, {95, 58, false}, {26, 0, false}, {222, 0, false}, {108, 0, false},
                {23, 0, true},  {26, 9, true},   {26, 87, true}};
    for (const auto& r : rows)
        EXPECT_EQ(r.mVisible, cFXGUIIdentity::IsUIParameterValueVisible(Slot(r.mType, r.mSubType)))
            << r.mType << "/" << r.mSubType;
    // An unexpected type still answers visible, but leaves a trace. The capture starts after the
    // table's lookups, so the trace found can come only from this call.
    cTraceCapture trace;
    EXPECT_TRUE(cFXGUIIdentity::IsUIParameterValueVisible(Slot(1, 57)));
    EXPECT_TRUE(trace.Contains("IFX_DEESSER_CH1_SPARAM Unahndled Type: 1"));
}
} // namespace FXParameterNamesTest
