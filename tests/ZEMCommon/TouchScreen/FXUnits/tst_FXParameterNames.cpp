#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXSoftRotaryUtility.h"

#include <gtest/gtest.h>

namespace FXParameterNamesTest
{
sIFXCCParameter Slot(int type, int subType)
{
    return sIFXCCParameter{eIFXDSPParamType(type), eIFXDSPParamSubType(subType), 0, 0};
}

QString TypeName(int type)
{
    return cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType(type));
}

QString Generic(int type, int subType)
{
    return cFXGUIIdentity::GetParameterNameAsQString(Slot(type, subType));
}

QString Rotary(int prog, int type, int subType)
{
    return cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType(prog), Slot(type, subType));
}

TEST(FXParameterNames, GenericPanels_ComposeSideChannelAndBandNames)
{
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
    EXPECT_EQ(TypeName(23), Generic(23, 0));
    EXPECT_EQ(QString("Predelay"), Generic(5, 9));
    EXPECT_EQ(QString("Predelay"), Generic(200, 9));
    EXPECT_EQ(QString("Invalid SubParam"), Generic(26, 92));
    EXPECT_EQ(QString("Unhandled SubParam"), Generic(26, 91));
    EXPECT_EQ(QString("Unhandled SubParam"), Generic(26, 93));
    EXPECT_EQ(QString("Unhandled SubParam"), Generic(26, -1));
}

TEST(FXParameterNames, SubTypeNames_TableAndBeyond)
{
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

TEST(FXParameterNames, SoftRotaryPages_NameTypesSubTypesAndSides)
{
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
        cTraceCapture trace;
        EXPECT_EQ(QString("NYI"), Rotary(29, r.mType, r.mSubType)) << r.mTrace;
        EXPECT_EQ(1, trace.CountPrinted(r.mTrace)) << r.mTrace;
    }
}

// Every parameter a soft rotary controls has a name of its own there.
TEST(FXParameterNames, EverySoftRotaryParameter_IsNamed)
{
    cTraceCapture trace;
    for (int prog = 0; prog < IFX_NUM_PROG_TYPES; ++prog)
        for (UBYTE rotary = 0; rotary < cFXSoftRotaryUtility::cNumRotaries; ++rotary)
        {
            const auto p = eIFXDSPProgType(prog);
            const sIFXCCParameter slot = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(p, rotary);
            if (slot.IsEmpty())
                continue;
            const QString name = cFXGUIIdentity::GetUIParameterNameAsQString(p, slot);
            EXPECT_NE(QString("NYI"), name) << prog << "/" << int(rotary);
            EXPECT_FALSE(name.isEmpty()) << prog << "/" << int(rotary);
            cFXGUIIdentity::IsUIParameterValueVisible(slot);
        }
    EXPECT_FALSE(trace.Contains("Unahndled"));
}

TEST(FXParameterNames, ValueVisibility)
{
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
    cTraceCapture trace;
    EXPECT_TRUE(cFXGUIIdentity::IsUIParameterValueVisible(Slot(1, 57)));
    EXPECT_TRUE(trace.Contains("IFX_DEESSER_CH1_SPARAM Unahndled Type: 1"));
}
} // namespace FXParameterNamesTest
