// The texts of a receive point: what the user sees of a destination.

#include "ZEMCommon/TouchScreen/UIManagers/AudioPointWords.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>

#include <iterator>

namespace ReceivePointWords
{
using namespace AudioPointWords;

// The context under which these texts are translated; GetSendPointsParentBasedName uses the same
// one.
constexpr char cContext[] = "cAudioReceivePoint";
// Passed as the disambiguation, which is part of the lookup: rewording it parts the text from
// translations filed under the old wording.
constexpr char cOutputNumber[] = "%1:Output number";

// The ranges of the surface's outputs, tested in order; each shows its
// output number plus mShownFrom, the AES outputs' short form also the side
// of their pair.
struct sSurfaceOutputs
{
    // The last socket number of the range, inclusive; the range starts just after the previous
    // row's.
    unsigned mLast;
    // Added to the socket number, which counts from 0 through all ranges, so that each kind shows
    // its own numbering; hence the negative values.
    int mShownFrom;
    const char* mFull;
    const char* mShort;
    bool mShortSide;
};
// Must stay sorted by mLast, since the first row that reaches the number wins. Socket 14 passes 7
// and 13, stops at 15 and shows 14 - 13 = 1, the first headphone output; 47 shows 32 and 48 starts
// the next kind at 1. The AES outputs carry on from the row before: 8 shows 9.
constexpr sSurfaceOutputs cSurfaceOutputs[] = {
    {7, 1, "Surface Output, %1", "Surface %1", false},
    {13, 1, "AES Out %1", "AES Out %1/%2", true},
    {15, -13, "Surface Headphone Output %1", "Headphone %1", false},
    {47, -15, "Surface Exo, Output %1", "Exo 5/6 %1", false},
    {175, -47, "Surface I/O Port 4, Output %1", "I/O Port 1 %1", false},
    {303, -175, "Surface I/O Port 5, Output %1", "I/O Port 2 %1", false},
};

// The rack's output sockets without translation (types 3 to 7).
constexpr const char* cRackOutputs[][2] = {
    {"Tarvex I/O Port 1 Output, %1", "I/O Port 1 %1"}, {"Tarvex I/O Port 2 Output, %1", "I/O Port 2 %1"},
    {"Tarvex I/O Port 3 Output, %1", "I/O Port 3 %1"}, {"Tarvex Exo 1/2 Output, %1", "Exo 1/2 %1"},
    {"Tarvex Exo 3/4 Output, %1", "Exo 3/4 %1"},
};

// The caller indexes cRackOutputs with the type less the first of these, so the enumerators must
// be consecutive and in the table's order.
bool IsRackOutput(int type)
{
    return type >= eAudioTargetIOModule1Output && type <= eAudioTargetDravex2Output;
}

// A bus's insert return (types 13 to 22) or external input (23 to 32), by
// type - 13 and type - 23: the bus's strip type and the half it feeds.
enum eHalf
{
    // eMain stands apart from eMono because the main takes its wording from MainAudio and not from
    // its strip type.
    eMono,
    eLeft,
    eRight,
    eMain,
};
struct sBusInput
{
    eChannelStripType mStrip;
    eHalf mHalf;
};
// One table serves both kinds of input, as they list the buses in the same order; rows may be
// moved only if both runs of types move alike.
constexpr sBusInput cBusInputs[] = {
    {eChannelStripMonoGroup, eMono},     {eChannelStripStereoGroup, eLeft}, {eChannelStripStereoGroup, eRight},
    {eChannelStripMonoAux, eMono},       {eChannelStripStereoAux, eLeft},   {eChannelStripStereoAux, eRight},
    {eChannelStripMain, eMain},          {eChannelStripMonoMatrix, eMono},  {eChannelStripStereoMatrix, eLeft},
    {eChannelStripStereoMatrix, eRight},
};
constexpr int cFirstBusInput = 13;
constexpr int cFirstExternalInput = 23;
constexpr int cLastBusInput = 32;

bool IsBusInput(int type)
{
    return type >= cFirstBusInput && type <= cLastBusInput;
}
// Valid only after IsBusInput; another type would still give some row instead of an error. Type 27
// gives (27 - 13) % 10 = 4, the left half of a stereo aux, and so does type 17; the caller tells
// them apart by cFirstExternalInput.
sBusInput BusInput(int type)
{
    return cBusInputs[(type - cFirstBusInput) % std::size(cBusInputs)];
}

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, text, comment);
}
QString Unhandled(int type, unsigned n)
{
    // Qualified because this function hides the one of the same name in AudioPointWords. The raw
    // type and number stay visible in the text.
    return AudioPointWords::Unhandled("Unhandled Receive Point. TargetType: %1  Num: %2", type, n);
}

// Null for numbers above 303, which SurfaceOutput words itself.
const sSurfaceOutputs* SurfaceOutputs(unsigned n)
{
    for (const sSurfaceOutputs& outputs : cSurfaceOutputs)
        if (n <= outputs.mLast)
            return &outputs;
    return nullptr;
}

QString SurfaceOutput(unsigned n, bool full)
{
    if (const sSurfaceOutputs* outputs = SurfaceOutputs(n))
    {
        // Added as int because the offset may be negative; the number is at most 303 here, so the
        // cast loses nothing and the sum is at least 1.
        const QString number = Number(unsigned(int(n) + outputs->mShownFrom));
        if (full)
            return Tr(outputs->mFull, cOutputNumber).arg(number);
        const QString format = Tr(outputs->mShort, cOutputNumber);
        // Only a format with a %2 may be given the side, so mShortSide must agree with mShort.
        // Even sockets are left: 8 is 9 with the left side, 9 is 10 with the right.
        return outputs->mShortSide ? format.arg(number, ShortSide(n % 2 == 0)) : format.arg(number);
    }
    // 304 is the left and 305 the right record output.
    if (n <= 305)
        return Tr("USB Record, %1").arg(Side(n == 304));
    // Counts on from the two before it: 306 shows 3. This fallback is not translated.
    return QStringLiteral("Output, Number: %1").arg(Number(n - 303));
}

// The strip's name identifies the bus; n matters only for the main, whose wording comes from
// MainAudio.
QString BusInputDescription(int type, const QString& name, unsigned n)
{
    const sBusInput bus = BusInput(type);
    const bool external = type >= cFirstExternalInput;
    switch (bus.mHalf)
    {
    case eMono:
    case eMain:
        return (external ? Tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name")
                         : Tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name"))
            .arg(bus.mHalf == eMain ? MainAudio(n) : Full(bus.mStrip), name);
    default:
        // All four values go into one arg call, which replaces the markers in a single pass: a
        // strip name that itself contains "%1" is not taken for a marker, as it could be with
        // chained calls.
        return (external ? Tr("%1 %2 Ext In, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
                         : Tr("%1 %2 Insert Return, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right"))
            .arg(St(), Full(bus.mStrip), name, Side(bus.mHalf == eLeft));
    }
}

// Shows the bus number, counted from 1, in place of the strip's name, so a renamed strip leaves
// this text alone.
QString BusInputShortDescription(int type, unsigned n)
{
    const sBusInput bus = BusInput(type);
    const bool external = type >= cFirstExternalInput;
    const QString number = Number(n + 1);
    switch (bus.mHalf)
    {
    case eMono:
        return (external ? Tr("%1 %2", "%1:Channel type, %2:Channel number")
                         : Tr("%1 Ins %2", "%1:Channel type, %2:Channel number"))
            .arg(Short(bus.mStrip), number);
    case eMain:
        return external ? MainAudio(n) : Tr("%1 Ins").arg(MainAudio(n));
    default:
        return (external ? Tr("%1 %2 %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
                         : Tr("%1 %2 Ins %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R"))
            .arg(St(), Short(bus.mStrip), number, ShortSide(bus.mHalf == eLeft));
    }
}
} // namespace ReceivePointWords

// Builds the full text anew from the target, the strip key and the current strip name; it neither
// reads nor writes the cached texts.
QString cAudioReceivePoint::CreateDescription() const
{
    using namespace ReceivePointWords;
    const int type = int(mTarget.mTargetType);
    const unsigned n = mTarget.mTargetNumber;
    // Sockets and channels come in pairs with the even number on the left: 0 is left, 1 is right.
    const bool left = n % 2 == 0;
    const char* const inputComment = "%1:Channel type, %2:Channel name, %3:Left/Right";
    // Tested before the switch, which has no cases for these five types; without it they would end
    // as unhandled.
    if (IsRackOutput(type))
        return QString::fromLatin1(cRackOutputs[type - eAudioTargetIOModule1Output][0]).arg(Number(n + 1));
    switch (type)
    {
    case eAudioTargetInvalid:
        return Unassigned();
    case eAudioTargetDedodUriOutput:
        return Tr("Tarvex Output, %1", cOutputNumber).arg(Number(n + 1));
    case eAudioTargetGVOQOutput:
        return SurfaceOutput(n, true);
    case eAudioTargetInputChannelSource:
        // The side is worked out from the strip's number as well as the half, unlike the FX
        // return's, which depends on the half alone.
        return Tr("%1 Channel Source, %2 %3", inputComment)
            .arg(Full(eChannelStripInput), Name(Names(), mKey), InputSide(mKey.mNumber, left));
    case eAudioTargetInputVirtualSource:
        return Tr("%1 Channel Virtual Source, %2 %3")
            .arg(Full(eChannelStripInput), Name(Names(), mKey), InputSide(mKey.mNumber, left));
    case eAudioTargetInputInsertReturnA:
        return Tr("%1 Insert Return A, %2 %3", inputComment)
            .arg(Full(eChannelStripInput), Name(Names(), mKey), InputSide(mKey.mNumber, left));
    case eAudioTargetInputInsertReturnB:
        return Tr("%1 Insert Return B, %2 %3", inputComment)
            .arg(Full(eChannelStripInput), Name(Names(), mKey), InputSide(mKey.mNumber, left));
    case eAudioTargetFXReturnSource:
        return Tr("%1, %2 %3", "%1:St %2:Channel name, %3:Left/Right")
            .arg(Full(eChannelStripFXReturn), Name(Names(), mKey), Side(left));
    case eAudioTargetFXUnitInput:
        // Each unit has two inputs in a row: n = 5 gives unit 5 / 2 + 1 = 3, input 5 % 2 + 1 = 2.
        return Tr("FX Unit %1, Input %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case eAudioTargetTalkback:
        return Tr("Talkback");
    case eAudioTargetPAFLExternalInput:
        if (n <= 1)
            return Tr("PAFL, %1", "%1:'Left'/'Right'").arg(Side(left));
        // Past the stereo pair there is no side to name, so the raw number is shown, without the
        // usual 1 added.
        return QStringLiteral("PAFL, %1").arg(Number(n));
    case eAudioTargetQOOutput:
        return Tr("Tarvex QO Output, %1").arg(Number(n + 1));
    case eAudioTargetDynamicsUnitInput:
        return Tr("Skarn %1").arg(Number(n + 1));
    default:
        // The twenty bus types are caught by range here and need no cases of their own.
        if (IsBusInput(type))
            return BusInputDescription(type, Name(Names(), mKey), n);
        return Unhandled(type, n);
    }
}

// Uses numbers and short type words, no strip names; for the input channel and virtual sources it
// also depends on whether the pair is stereo now.
QString cAudioReceivePoint::CreateShortDescription() const
{
    using namespace ReceivePointWords;
    const int type = int(mTarget.mTargetType);
    const unsigned n = mTarget.mTargetNumber;
    const bool left = n % 2 == 0;
    const QString number = Number(n + 1);
    if (IsRackOutput(type))
        return QString::fromLatin1(cRackOutputs[type - eAudioTargetIOModule1Output][1]).arg(number);
    switch (type)
    {
    case eAudioTargetInvalid:
        return Unassigned();
    case eAudioTargetDedodUriOutput:
        return Tr("Tarvex Output %1", cOutputNumber).arg(number);
    case eAudioTargetGVOQOutput:
        return SurfaceOutput(n, false);
    case eAudioTargetInputChannelSource:
        // Both halves of a stereo pair keep their own channel number: n = 4 shows 5 with the left
        // side, n = 5 shows 6 with the right.
        if (IsInputPairStereo(n))
            return Tr("%1 %2 %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
                .arg(St(), Short(eChannelStripInput), number, ShortSide(left));
        return Tr("%1 %2", "%1:Channel type, %2:Channel number").arg(Short(eChannelStripInput), number);
    case eAudioTargetInputVirtualSource:
        if (IsInputPairStereo(n))
            return Tr("%1 %2 Virtual %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
                .arg(St(), Short(eChannelStripInput), number, ShortSide(left));
        return Tr("%1 %2 Virtual", "%1:Channel type, %2:Channel number").arg(Short(eChannelStripInput), number);
    case eAudioTargetInputInsertReturnA:
        return Tr("%1 InsA %2", "%1:Channel type, %2:Channel number").arg(Short(eChannelStripInput), number);
    case eAudioTargetInputInsertReturnB:
        return Tr("%1 InsB %2", "%1:Channel type, %2:Channel number").arg(Short(eChannelStripInput), number);
    case eAudioTargetFXReturnSource:
        // Two sockets make one return, so the number is halved: n = 3 is return 2, right side.
        return Tr("%1 %2%3", "%1:Channel type, %2:Channel number, %3:L/R")
            .arg(Short(eChannelStripFXReturn), Number(n / 2 + 1), ShortSide(left));
    case eAudioTargetFXUnitInput:
        return Tr("FX %1 Ip %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case eAudioTargetTalkback:
        return Tr("Talkback");
    case eAudioTargetPAFLExternalInput:
        if (n <= 1)
            return Tr("PAFL %1", "%1:'L'/'R'").arg(ShortSide(left));
        return Tr("PAFL");
    case eAudioTargetQOOutput:
        return QStringLiteral("QO %1").arg(number);
    case eAudioTargetDynamicsUnitInput:
        return Tr("Skarn %1").arg(number);
    default:
        if (IsBusInput(type))
            return BusInputShortDescription(type, n);
        return Unhandled(type, n);
    }
}

// Names what the point belongs to: the owning socket, the strip, or the FX or dynamics unit. A
// type without a case or bus row, such as the virtual source or the talkback, falls back to the
// full description.
QString cAudioReceivePoint::CreateParentBasedName() const
{
    using namespace ReceivePointWords;
    const int type = int(mTarget.mTargetType);
    const unsigned n = mTarget.mTargetNumber;
    // Only the pattern; the cases below fill in the name and type.
    const QString pair = Tr("%1 - %2", "%1:Channel name, %2:Channel type");
    switch (type)
    {
    case eAudioTargetDedodUriOutput:
    case eAudioTargetGVOQOutput:
    case eAudioTargetIOModule1Output:
    case eAudioTargetIOModule2Output:
    case eAudioTargetIOModule3Output:
    case eAudioTargetDravex1Output:
    case eAudioTargetDravex2Output:
    {
        // A socket's name; an owner that has none leaves the description.
        const QString socket = GetParentType() == AUDIO_POINT_PARENT_SOCKET ? mParent->GetPointParentName() : QString();
        // The description is made afresh and not taken from mTexts, which is still being filled
        // when the constructor asks for this name.
        return socket.isEmpty() ? CreateDescription() : socket;
    }
    case eAudioTargetInputChannelSource:
    case eAudioTargetInputInsertReturnA:
    case eAudioTargetInputInsertReturnB:
    case eAudioTargetFXReturnSource:
        return pair.arg(Name(Names(), mKey), KeyShort(mKey));
    // The main has a row in the bus table too, but these cases come first and give it its own pair
    // text instead of StripPair.
    case eAudioTargetMainInsertReturn:
    case eAudioTargetMainExternalInput:
        return MainPair(cContext, Names(), mKey);
    case eAudioTargetFXUnitInput:
        // The input is left out, so both inputs of a unit share the name: n = 4 and n = 5 give
        // number 3.
        return Tr("FX - %1", "%1:FX number").arg(Number(n / 2 + 1));
    case eAudioTargetDynamicsUnitInput:
        return Tr("Dyn - %1").arg(Number(n + 1));
    default:
        if (IsBusInput(type))
            return StripPair(cContext, pair, Names(), mKey);
        return CreateDescription();
    }
}
