// The names of FX parameters: on the generic parameter panels, on the
// soft-rotary pages, and whether those pages show the value.

#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include "KVNet/Core/cTrace.h"

namespace FXParameterNamesTables
{
constexpr char cUnhandled[] = "Unhandled SubParam";

// The position in the table is the sub-type's number, so an entry added or removed in the middle
// renames each one after it. For example, index 16 is "Flanger Depth" and index 87 is "Left". The
// array takes its length from cNumSubTypeNames: surplus entries do not compile, but missing ones
// would compile as null pointers at the end.
constexpr const char* cSubTypeNames[cFXGUIIdentity::cNumSubTypeNames] = {
    // 0 to 15.
    "Null SubParam",
    "Ref Level",
    "Echo 1 Level",
    "Echo 2 Level",
    "Decay Level",
    "Echo 1",
    "Echo 2",
    "Body Diffusion",
    "Tail Diffusion",
    "Predelay",
    "Size",
    "Predelay",
    "Size",
    "Predelay",
    "Predelay",
    "Size",
    // 16 to 38.
    "Flanger Depth",
    "Chorus Depth",
    "Doubler Depth",
    "Flanger Speed",
    "Chorus Speed",
    "Doubler Speed",
    "Flanger Predelay",
    "Chorus Predelay",
    "Doubler Predelay",
    "Flanger Width",
    "Chorus Width",
    "Doubler Width",
    "Symphonic Predly",
    "Symphonic Speed",
    "Symphonic Depth",
    "SubHarm InfraLev",
    "SubHarm SubLev",
    "Phaser Regen",
    "Phaser Filters A",
    "Phaser Filters B",
    "Positive",
    "Negative",
    "Phaser Speed",
    // 39 to 54.
    "SpkrMtrx Ch1 Dly",
    "SpkrMtrx Ch2 Dly",
    "SpkrMtrx Ch3 Dly",
    "SpkrMtrx Ch4 Dly",
    "SpkrMtrx Ch5 Dly",
    "SpkrMtrx Ch6 Dly",
    "SpkrMtrx Ch7 Dly",
    "SpkrMtrx Ch8 Dly",
    "SpkrMtrx Ch1 Mut",
    "SpkrMtrx Ch2 Mut",
    "SpkrMtrx Ch3 Mut",
    "SpkrMtrx Ch4 Mut",
    "SpkrMtrx Ch5 Mut",
    "SpkrMtrx Ch6 Mut",
    "SpkrMtrx Ch7 Mut",
    "SpkrMtrx Ch8 Mut",
    // 55 to 68.
    "PitchShiftLeft",
    "PitchShifRight",
    "Deesser Ch1",
    "Deesser Ch2",
    "DynEQ4 Band 0",
    "DynEQ4 Band 1",
    "DynEQ4 Band 2",
    "DynEQ4 Band 3",
    "MultiBC Band 0",
    "MultiBC Band 1",
    "MultiBC Band 2",
    "MultiBC Band 3",
    "Chan 1",
    "Chan 2",
    // 69 to 92.
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    cUnhandled,
    "Left",
    "Right",
    "Left",
    "Right",
    cUnhandled,
    "Invalid SubParam",
};

// The generic panels' names of the side, channel and band sub-types 55 to
// 90: a prefix before the type name, or a pattern around it.
struct sComposedName
{
    // Two sub-types may share one pattern; a row for a single sub-type repeats it, as {57, 57}
    // does.
    int mFirst;
    int mSecond;
    // Must contain %1, which the type's name replaces.
    const char* mPattern;
};

// Each sub-type from 55 to 90 stands in exactly one row, so the order of the rows does not matter.
// A sub-type given a second row would keep the name of the first. Bands count from 0 here, while
// the soft-rotary names count them from 1: sub-type 59 is "B 0" here and "Band 1" there.
constexpr sComposedName cComposedNames[] = {
    {55, 85, "Left %1"},   {87, 89, "Left %1"},    {56, 86, "Right %1"},   {88, 90, "Right %1"},
    {57, 57, "Ch1 %1"},    {58, 58, "Ch2 %1"},     {59, 63, "B 0 %1"},     {60, 64, "B 1 %1"},
    {61, 65, "B 2 %1"},    {62, 66, "B 3 %1"},     {67, 67, "Chan 1 %1"},  {68, 68, "Chan 2 %1"},
    {69, 77, "Left %1"},   {70, 78, "Right %1"},   {71, 79, "Left 1 %1"},  {72, 80, "Left 2 %1"},
    {73, 81, "Left 3 %1"}, {74, 82, "Right 1 %1"}, {75, 83, "Right 2 %1"}, {76, 84, "Right 3 %1"},
};

// The soft-rotary pages' names of types without a sub-type.
struct sTypeName
{
    // In cUITypeNames this is a parameter type, but cUISubTypeNames reuses the struct and keeps a
    // sub-type in it.
    int mType;
    const char* mName;
};

// A type without a row falls back to its generic type name, so only names that should differ need
// one. Several types may share a name, but each type appears once.
constexpr sTypeName cUITypeNames[] = {
    {26, "Feedback"},
    {187, "Feedback"},
    {217, "Feedback"},
    {27, "Width"},
    {189, "Width"},
    {218, "Width"},
    {28, "Input Lo Cut"},
    {191, "Input Lo Cut"},
    {206, "Input Lo Cut"},
    {219, "Input Lo Cut"},
    {29, "Input Hi Cut"},
    {192, "Input Hi Cut"},
    {207, "Input Hi Cut"},
    {220, "Input Hi Cut"},
    {30, "Feedback Frequency"},
    {221, "Feedback Frequency"},
    {31, "Slope"},
    {222, "Slope"},
    {36, "Autopan Speed"},
    {37, "Autopan Depth"},
    {42, "Regenerate"},
    {48, "LF Input"},
    {49, "Upper Freq Cut"},
    {52, "predelay"},
    {54, "attack"},
    {55, "hold"},
    {56, "release"},
    {59, "hi cut"},
    {60, "lo cut"},
    {63, "Depth"},
    {64, "Offset"},
    {106, "Mic Separation"},
    {108, "Tube Drive"},
    {119, "Master Trim"},
    {135, "Master Trim"},
    {126, "Frequency 1"},
    {127, "Frequency 2"},
    {203, "Level"},
    {204, "Delay Width"},
    {208, "Hi Damp"},
    {209, "Lo Damp"},
};

// The soft-rotary pages' names of sub-types named for what they are.
constexpr sTypeName cUISubTypeNames[] = {
    {16, "Depth"},
    {23, "Depth"},
    {30, "Depth"},
    {18, "Thickness"},
    {20, "Rate"},
    {38, "Rate"},
    {24, "Delay Separation"},
    {29, "Frequency"},
    {31, "Infra Level"},
    {32, "Sub Level"},
    {33, "Mix Resonance"},
    {34, "Resonant Stages"},
    {35, "Phasing Stages"},
};

// The soft-rotary pages' names of the side, channel and band sub-types: the
// types each expects.
struct sSideName
{
    // The sub-type and the type must both match for a row to apply.
    int mSubType;
    int mType;
    const char* mName;
};

// The sub-type gives the side, channel or band and the type gives the quantity: 55 with 80 reads
// "Left Pitch Cents", 56 with 80 "Right Pitch Cents". A pair without a row is traced and shown as
// "NYI", so a new type on one of these sub-types needs its row here.
constexpr sSideName cUISideNames[] = {
    {55, 80, "Left Pitch Cents"},  {55, 81, "Left Pitch Semitones"}, {55, 83, "Left Delay"},
    {55, 84, "Left Level"},        {56, 80, "Right Pitch Cents"},    {56, 81, "Right Pitch Semitones"},
    {56, 83, "Right Delay"},       {56, 84, "Right Level"},          {57, 93, "Left Reduction"},
    {57, 94, "Left Frequency"},    {57, 95, "Left Response"},        {58, 93, "Right Reduction"},
    {58, 94, "Right Frequency"},   {58, 95, "Right Response"},       {59, 111, "Band 1 Frequency"},
    {60, 111, "Band 2 Frequency"}, {61, 111, "Band 3 Frequency"},    {62, 111, "Band 4 Frequency"},
    {63, 121, "Band 1 Threshold"}, {64, 121, "Band 2 Threshold"},    {65, 121, "Band 3 Threshold"},
    {66, 121, "Band 4 Threshold"}, {67, 137, "Channel 1 Attack"},    {67, 138, "Channel 1 Sustain"},
    {68, 137, "Channel 2 Attack"}, {68, 138, "Channel 2 Sustain"},
};

// The enumerator names the traces of sub-types 55 to 68 give.
constexpr const char* cSideSubTypeEnumNames[] = {
    "IFX_PITCH_SHIFT_LEFT_SPARAM",
    "IFX_PITCH_SHIFT_RIGHT_SPARAM",
    "IFX_DEESSER_CH1_SPARAM",
    "IFX_DEESSER_CH2_SPARAM",
    "IFX_DYN_EQ4_BAND_0_SPARAM",
    "IFX_DYN_EQ4_BAND_1_SPARAM",
    "IFX_DYN_EQ4_BAND_2_SPARAM",
    "IFX_DYN_EQ4_BAND_3_SPARAM",
    "IFX_MULTI_B_COMP_BAND_0_SPARAM",
    "IFX_MULTI_B_COMP_BAND_1_SPARAM",
    "IFX_MULTI_B_COMP_BAND_2_SPARAM",
    "IFX_MULTI_B_COMP_BAND_3_SPARAM",
    "IFX_TRANSIENT_DESIGNER_CH1_SPARAM",
    "IFX_TRANSIENT_DESIGNER_CH2_SPARAM",
};

// Also the offset into cSideSubTypeEnumNames, which therefore has to list its names in the
// enumeration's order, without gaps.
constexpr int cFirstSideSubType = IFX_PITCH_SHIFT_LEFT_SPARAM;
// Sub-types above this one skip the soft-rotary tables and take their name from cSubTypeNames.
constexpr int cLastSideSubType = IFX_TRANSIENT_DESIGNER_CH2_SPARAM;

// Types whose value the soft-rotary pages hide when they have no sub-type.
constexpr int cHiddenValueTypes[] = {26,  27,  31,  37,  48,  63,  64,  98,  101, 103,
                                     106, 108, 187, 189, 203, 204, 217, 218, 222};

QString Local8Bit(const char* text)
{
    return QString::fromLocal8Bit(text);
}

// The sub-type must lie between cFirstSideSubType and cLastSideSubType, since the index is not
// checked. Sub-type 57 gives 57 - 55 = 2, the third name, "IFX_DEESSER_CH1_SPARAM".
void TraceUnhandledType(int subType, int type)
{
    KV_ERR("%s Unahndled Type: %d", cSideSubTypeEnumNames[subType - cFirstSideSubType], type);
}
} // namespace FXParameterNamesTables

const char* cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType subType)
{
    // As an unsigned number a negative value becomes very large, so the single comparison below
    // rejects both ends of the range.
    const unsigned index = static_cast<unsigned>(subType);
    if (index >= unsigned(cNumSubTypeNames))
        return FXParameterNamesTables::cUnhandled;
    return FXParameterNamesTables::cSubTypeNames[index];
}

// Sub-type 0 is named by its type alone, 55 to 90 by the sub-type's pattern around the type name,
// and the others by the sub-type alone.
QString cFXGUIIdentity::GetParameterNameAsQString(sIFXCCParameter parameter)
{
    using namespace FXParameterNamesTables;
    const unsigned subType = static_cast<unsigned>(parameter.mSubType);
    if (subType == 0)
        return GetParameterTypeNameAsQString(parameter.mType);
    // With sub-type 71 and a type named "X", the pattern "Left 1 %1" gives "Left 1 X".
    for (const sComposedName& row : cComposedNames)
        if (subType == unsigned(row.mFirst) || subType == unsigned(row.mSecond))
            return QString::fromLatin1(row.mPattern).arg(GetParameterTypeNameAsQString(parameter.mType));
    // The type plays no part here: two parameters of sub-type 2 both read "Echo 1 Level", whatever
    // their types.
    return Local8Bit(GetParameterSubTypeName(parameter.mSubType));
}

// The sub-type's range picks the table to search, and each table has its own fallback. The program
// matters for a single case, the top band of the three-band compressor.
QString cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType prog, sIFXCCParameter parameter)
{
    using namespace FXParameterNamesTables;
    const unsigned subType = static_cast<unsigned>(parameter.mSubType);
    const int type = static_cast<int>(parameter.mType);
    // Has to come first: it keeps large and negative values away from the side tables and from the
    // unchecked index in TraceUnhandledType. Sub-type 87, for instance, simply reads "Left".
    if (subType > unsigned(cLastSideSubType))
        return Local8Bit(GetParameterSubTypeName(parameter.mSubType));
    if (subType == 0)
    {
        for (const sTypeName& row : cUITypeNames)
            if (row.mType == type)
                return QString::fromLatin1(row.mName);
        return GetParameterTypeNameAsQString(parameter.mType);
    }
    // Sub-types 1 to 54. Those with a row get a shorter name than on the generic panels: 16 reads
    // "Depth" here and "Flanger Depth" there, while 17 has no row and stays "Chorus Depth".
    if (subType < unsigned(cFirstSideSubType))
    {
        for (const sTypeName& row : cUISubTypeNames)
            if (unsigned(row.mType) == subType)
                return QString::fromLatin1(row.mName);
        return Local8Bit(GetParameterSubTypeName(parameter.mSubType));
    }
    // The three-band compressor gives its top band the fourth band's sub-type.
    if (subType == IFX_MULTI_B_COMP_BAND_3_SPARAM && type == 121 && prog == IFX_MULTI_B_COMP_THREE_PROG)
        return QStringLiteral("Band 3 Threshold");
    // The compressor's case above must precede this search, because the row {66, 121} would name
    // the same parameter "Band 4 Threshold".
    for (const sSideName& row : cUISideNames)
        if (unsigned(row.mSubType) == subType && row.mType == type)
            return QString::fromLatin1(row.mName);
    // Only sub-types 55 to 68 get this far, which is the range the trace can name.
    TraceUnhandledType(int(subType), type);
    return QStringLiteral("NYI");
}

// Values are shown unless a rule here hides them, so a new sub-type or type is visible until it is
// listed.
bool cFXGUIIdentity::IsUIParameterValueVisible(sIFXCCParameter parameter)
{
    using namespace FXParameterNamesTables;
    const unsigned subType = static_cast<unsigned>(parameter.mSubType);
    const int type = static_cast<int>(parameter.mType);
    switch (subType)
    {
    // These four hide the value whatever the type is.
    case IFX_SYMPH_LFO_SPEED_SPARAM:
    case IFX_SYMPH_DEPTH_SPARAM:
    case IFX_PHASER_REGEN_SPARAM:
    case IFX_PHASER_LFO_SPEED_SPARAM:
        return false;
    case IFX_DEESSER_CH1_SPARAM:
    case IFX_DEESSER_CH2_SPARAM:
        // By the soft-rotary names, 94 is the frequency, which keeps its value, while 93 and 95
        // are the reduction and the response, which do not.
        if (type == 94)
            return true;
        if (type == 93 || type == 95)
            return false;
        TraceUnhandledType(int(subType), type);
        // An unexpected type is traced but still shows its value.
        return true;
    // The hidden types count only without a sub-type: type 26 is hidden here, yet type 26 with
    // sub-type 1 falls to the default and is shown.
    case IFX_NO_SPARAM:
        for (int hidden : cHiddenValueTypes)
            if (hidden == type)
                return false;
        return true;
    default:
        return true;
    }
}
