// The texts of a send point: what the user sees of a source.

#include "ZEMCommon/TouchScreen/UIManagers/AudioPointWords.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>

namespace SendPointWords
{
using namespace AudioPointWords;

// Qt looks a translation up by this context, the source text and its comment, so changing one of
// them can detach existing translations.
constexpr char cContext[] = "cAudioSendPoint";
constexpr char cInputNumber[] = "%1:Input number";
constexpr char cTypeNumber[] = "%1:Channel type, %2:Channel number";

// The ranges of the surface's inputs, tested in order; each shows its input
// number plus mShownFrom.
struct sSurfaceInputs
{
    // The highest zero-based number of the range, inclusive. A range starts just after the
    // previous entry's mLast, so the entries must stay in rising order.
    unsigned mLast;
    // Added to the zero-based number, and negative where the shown count starts again at 1: number
    // 12 gives 12 - 11 = 1 and number 43 gives 32.
    int mShownFrom;
    const char* mFull;
    const char* mShort;
};
constexpr sSurfaceInputs cSurfaceInputs[] = {
    {7, 1, "Surface Input, %1", "Surface %1"},
    {11, 1, "AES In %1", "AES In %1"},
    {43, -11, "Surface Exo 5/6, Input %1", "Exo 5/6 %1"},
    {171, -43, "Surface I/O Port 4, Input %1", "I/O Port 4 %1"},
    {299, -171, "Surface I/O Port 5, Input %1", "I/O Port 5 %1"},
};

// The rack's input sockets (types 0 and 2 to 6).
constexpr const char* cRackInputs[][2] = {
    {"Tarvex Input, %1", "Tarvex %1"},
    {nullptr, nullptr},
    {"Tarvex I/O Port 1 Input, %1", "I/O Port 1 %1"},
    {"Tarvex I/O Port 2 Input, %1", "I/O Port 2 %1"},
    {"Tarvex I/O Port 3 Input, %1", "I/O Port 3 %1"},
    {"Tarvex Exo 1/2 Input, %1", "Exo 1/2 %1"},
    {"Tarvex Exo 3/4 Input, %1", "Exo 3/4 %1"},
};

// The range test comes first because it guards the index into the table. The row without texts
// gives false, which leaves that type to the switch of the caller.
bool IsRackInput(int type)
{
    return type >= eAudioSourceDedodUriInput && type <= eAudioSourceDravex2Input && cRackInputs[type][0];
}

// A bus's output or insert send: the bus's strip type, and whether it is a
// stereo bus (two numbers per bus) or a main.
enum eBusForm
{
    // One number per bus, so number 4 is shown as 5.
    eMonoBus,
    // Numbers run left, right, left, right: number 5 is 5 / 2 + 1 = bus 3, and being odd it is the
    // right half.
    eStereoBus,
    eMainBus,
};
struct sBusOutput
{
    eAudioSourceType mType;
    // Words the type for the mono and stereo forms; a main takes its wording from MainAudio, by
    // number.
    eChannelStripType mStrip;
    eBusForm mForm;
    bool mInsertSend;
};
// A type listed here gets all three texts through the default branches of the Create functions,
// provided that it has no case of its own there. A type found in neither place ends up with the
// unhandled text.
constexpr sBusOutput cBusOutputs[] = {
    {eAudioSourceMonoGroupOutput, eChannelStripMonoGroup, eMonoBus, false},
    {eAudioSourceStereoGroupOutput, eChannelStripStereoGroup, eStereoBus, false},
    {eAudioSourceMonoAuxOutput, eChannelStripMonoAux, eMonoBus, false},
    {eAudioSourceStereoAuxOutput, eChannelStripStereoAux, eStereoBus, false},
    {eAudioSourceMainOutput, eChannelStripMain, eMainBus, false},
    {eAudioSourceMonoMatrixOutput, eChannelStripMonoMatrix, eMonoBus, false},
    {eAudioSourceStereoMatrixOutput, eChannelStripStereoMatrix, eStereoBus, false},
    {eAudioSourceMonoGroupInsertSend, eChannelStripMonoGroup, eMonoBus, true},
    {eAudioSourceStereoGroupInsertSend, eChannelStripStereoGroup, eStereoBus, true},
    {eAudioSourceMonoAuxInsertSend, eChannelStripMonoAux, eMonoBus, true},
    {eAudioSourceStereoAuxInsertSend, eChannelStripStereoAux, eStereoBus, true},
    {eAudioSourceMainInsertSend, eChannelStripMain, eMainBus, true},
    {eAudioSourceMonoMatrixInsertSend, eChannelStripMonoMatrix, eMonoBus, true},
    {eAudioSourceStereoMatrixInsertSend, eChannelStripStereoMatrix, eStereoBus, true},
};

// Null means that the type isn't a bus output, and callers use that to choose their fallback text.
const sBusOutput* BusOutput(int type)
{
    for (const sBusOutput& bus : cBusOutputs)
        if (int(bus.mType) == type)
            return &bus;
    return nullptr;
}

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, text, comment);
}
QString Unhandled(int type, unsigned n)
{
    // The qualification is needed: the function of the same name in this namespace hides the one
    // brought in by the using directive.
    return AudioPointWords::Unhandled("Unhandled Send Point. SourceType: %1  Num: %2", type, n);
}
// Only number 9 has a name. Any other gives the unhandled text, with the raw number rather than
// number plus one.
QString MonitorSend(unsigned n)
{
    if (n == 9)
        return Tr("SigGen");
    return AudioPointWords::Unhandled("Unhandled Monitor DSP Send Point. SourceType: %1  Num: %2",
                                      eAudioSourceMonitorDSPSend, n);
}

QString SurfaceInput(unsigned n, bool full)
{
    // The first range that reaches n wins: 172 passes over 7, 11, 43 and 171, stops at 299 and
    // shows 172 - 171 = 1. The sum is made in signed arithmetic because the offset can be
    // negative, and within each range it is at least 1.
    for (const sSurfaceInputs& inputs : cSurfaceInputs)
        if (n <= inputs.mLast)
            return Tr(full ? inputs.mFull : inputs.mShort, cInputNumber)
                .arg(Number(unsigned(int(n) + inputs.mShownFrom)));
    // The table has taken everything up to 299, so only 300 (left) and 301 (right) get here.
    if (n <= 301)
        return Tr("USB Play, %1").arg(Side(n == 300));
    // Numbers from 302 on have no range of their own and show the plain number plus one.
    return QStringLiteral("Input, Number: %1").arg(Number(n + 1));
}

QString BusOutputDescription(const sBusOutput& bus, const QString& name, unsigned n)
{
    switch (bus.mForm)
    {
    case eMonoBus:
    case eMainBus:
        // Both values go into one arg call, which fills the places in a single pass. With chained
        // calls, a strip name containing something like %2 would be taken for a place to fill.
        return (bus.mInsertSend ? Tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name")
                                : Tr("%1 Out, %2", "%1:Channel type, %2:Channel name"))
            .arg(bus.mForm == eMainBus ? MainAudio(n) : Full(bus.mStrip), name);
    // The stereo form. It needs the side as well, because both halves of a bus share one strip
    // name.
    default:
        return (bus.mInsertSend
                    ? Tr("%1 %2 Insert Send, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
                    : Tr("%1 %2 Out, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right"))
            .arg(St(), Full(bus.mStrip), name, Side(n % 2 == 0));
    }
}

// Uses the bus number where the full description uses the strip's name, so renaming a strip leaves
// this text as it is.
QString BusOutputShortDescription(const sBusOutput& bus, unsigned n)
{
    switch (bus.mForm)
    {
    case eMonoBus:
        return (bus.mInsertSend ? Tr("%1 Ins %2", cTypeNumber) : Tr("%1 %2", cTypeNumber))
            .arg(Short(bus.mStrip), Number(n + 1));
    case eMainBus:
        return bus.mInsertSend ? Tr("%1 Ins").arg(MainAudio(n)) : MainAudio(n);
    default:
        // A stereo bus's insert sends are numbered as its outputs: the bus
        // and the half.
        return (bus.mInsertSend ? Tr("%1 %2 Ins %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'")
                                : Tr("%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'"))
            .arg(St(), Short(bus.mStrip), Number(n / 2 + 1), ShortSide(n % 2 == 0));
    }
}
} // namespace SendPointWords

// Rack inputs are settled first from their table, then the types with wording of their own, and
// the default branch tries the bus table last. Texts that contain a strip name go stale when the
// strip is renamed, and NameChanged has them built again.
QString cAudioSendPoint::CreateDescription() const
{
    using namespace SendPointWords;
    const int type = int(mSource.mSourceType);
    const unsigned n = mSource.mSourceNumber;
    const bool left = n % 2 == 0;
    const char* const inputComment = "%1:Channel type, %2:Channel name, %3:Left/Right";
    if (IsRackInput(type))
        return Tr(cRackInputs[type][0], cInputNumber).arg(Number(n + 1));
    switch (type)
    {
    case eAudioSourceGVOQInput:
        return SurfaceInput(n, true);
    case eAudioSourceDirectOutput:
        return Tr("%1 Direct Output, %2 %3", inputComment)
            .arg(Short(eChannelStripInput), Name(Names(), mKey), InputSide(mKey.mNumber, left));
    case eAudioSourceInsertSend1:
        return Tr("%1 Insert A Send, %2 %3", inputComment)
            .arg(Full(eChannelStripInput), Name(Names(), mKey), InputSide(mKey.mNumber, left));
    case eAudioSourceInsertSend2:
        return Tr("%1 Insert B Send, %2 %3", inputComment)
            .arg(Full(eChannelStripInput), Name(Names(), mKey), InputSide(mKey.mNumber, left));
    case eAudioSourceMixOutput:
        return Tr("Mix Outs, %1", "%1:Mix number").arg(Number(n + 1));
    // Two numbers per bus: number 3 gives PAFL 2 and the right side.
    case eAudioSourcePAFLOutput:
        return Tr("PAFL %1 - %2", "%1:Input number, %2:'L'/'R'").arg(Number(n / 2 + 1), Side(left));
    case eAudioSourceNone:
        return Unassigned();
    // Two outputs per unit: number 5 gives 5 / 2 + 1 = unit 3 and 5 % 2 + 1 = output 2.
    case eAudioSourceFXUnitOutput:
        return Tr("FX Unit %1, Output %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case eAudioSourceFXSend:
        return Tr("%1 %2", cTypeNumber).arg(Full(eChannelStripMonoFXSend), Number(n + 1));
    case eAudioSourceMonoWedgeOutput:
        return Tr("%1", "%1:Channel type").arg(Full(eChannelStripMonoWedge));
    // Only number 0 is the left side here; the test is on the number itself, not on whether it is
    // even.
    case eAudioSourceStereoIEMOutput:
        return Tr("%1 %2", "%1:Channel type, %2:Left/Right").arg(Full(eChannelStripStereoIEM), Side(n == 0));
    case eAudioSourceMonitorDSPSend:
        return MonitorSend(n);
    case eAudioSourceVirtualSoundCheck:
        return Tr("Rozodid AvoviRuved Input %1").arg(Number(n + 1));
    case eAudioSourceDynamicsUnitOutput:
        return QStringLiteral("Skarn Output: %1").arg(Number(n + 1));
    default:
        if (const sBusOutput* bus = BusOutput(type))
            return BusOutputDescription(*bus, Name(Names(), mKey), n);
        return Unhandled(type, n);
    }
}

// Reads nothing but the source's type and number, and that includes the types that borrow the full
// description below. The text made at construction therefore stays right when the strip, its name
// or the owner changes, and no update function rebuilds it.
QString cAudioSendPoint::CreateShortDescription() const
{
    using namespace SendPointWords;
    const int type = int(mSource.mSourceType);
    const unsigned n = mSource.mSourceNumber;
    const QString number = Number(n + 1);
    if (IsRackInput(type))
        return Tr(cRackInputs[type][1], cInputNumber).arg(number);
    switch (type)
    {
    case eAudioSourceGVOQInput:
        return SurfaceInput(n, false);
    case eAudioSourceDirectOutput:
        return Tr("Dir Out %1", "%1:Ip number").arg(number);
    case eAudioSourceInsertSend1:
        return Tr("%1 Ins A %2", cTypeNumber).arg(Short(eChannelStripInput), number);
    case eAudioSourceInsertSend2:
        return Tr("%1 Ins B %2", cTypeNumber).arg(Short(eChannelStripInput), number);
    case eAudioSourceMixOutput:
        return Tr("Mix Outs %1", "%1:Mix number").arg(number);
    case eAudioSourceFXUnitOutput:
        return Tr("FX %1 Out %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case eAudioSourceFXSend:
        return Tr("%1 %2", cTypeNumber).arg(Short(eChannelStripMonoFXSend), number);
    case eAudioSourceMonoWedgeOutput:
        return Full(eChannelStripMonoWedge);
    case eAudioSourceStereoIEMOutput:
        return Tr("%1 %2 %3", "%1:'St', %2:Channel type, %3:'L'/'R'")
            .arg(St(), Full(eChannelStripStereoIEM), ShortSide(n == 0));
    case eAudioSourceDynamicsUnitOutput:
        return QStringLiteral("Dyn Out: %1").arg(number);
    // These have no shorter wording, and their full descriptions contain no strip name.
    case eAudioSourcePAFLOutput:
    case eAudioSourceNone:
    case eAudioSourceMonitorDSPSend:
    case eAudioSourceVirtualSoundCheck:
        return CreateDescription();
    default:
        if (const sBusOutput* bus = BusOutput(type))
            return BusOutputShortDescription(*bus, n);
        return Unhandled(type, n);
    }
}

// Names the thing the source belongs to rather than the source itself, so the sources of one owner
// or strip can share a text.
QString cAudioSendPoint::CreateParentBasedName() const
{
    using namespace SendPointWords;
    const int type = int(mSource.mSourceType);
    const unsigned n = mSource.mSourceNumber;
    switch (type)
    {
    // GetParentType gives the socket kind only when mParent is set, so the test also guards the
    // call through it. A point not yet claimed shows its description until SetParent refreshes the
    // text.
    case eAudioSourceDedodUriInput:
    case eAudioSourceIOModule1Input:
    case eAudioSourceIOModule2Input:
    case eAudioSourceIOModule3Input:
    case eAudioSourceVirtualSoundCheck:
    {
        // A socket's name; an owner that has none leaves the description.
        const QString socket = GetParentType() == AUDIO_POINT_PARENT_SOCKET ? mParent->GetPointParentName() : QString();
        return socket.isEmpty() ? CreateDescription() : socket;
    }
    case eAudioSourceDirectOutput:
        return Tr("Direct Out - %1", "%1:Ip number").arg(Name(Names(), mKey));
    case eAudioSourceInsertSend1:
        return Tr("%1 - %2 A", "%1:Channel name, %2:Channel type").arg(Name(Names(), mKey), KeyShort(mKey));
    case eAudioSourceInsertSend2:
        return Tr("%1 - %2 B", "%1:Channel name, %2:Channel type").arg(Name(Names(), mKey), KeyShort(mKey));
    case eAudioSourceNone:
        return Unassigned();
    // Both outputs of a unit get the same name: numbers 4 and 5 each give FX - 3.
    case eAudioSourceFXUnitOutput:
        return Tr("FX - %1", "%1:FX number").arg(Number(n / 2 + 1));
    case eAudioSourceFXSend:
        return StripPair(cContext, Tr("%1 - %2", "%1:Channel name, %2:Channel type"), Names(), mKey);
    case eAudioSourceMonoWedgeOutput:
    case eAudioSourceStereoIEMOutput:
        return Name(Names(), mKey);
    case eAudioSourceDynamicsUnitOutput:
        return QStringLiteral("Skarn %1").arg(Number(n + 1));
    default:
        if (const sBusOutput* bus = BusOutput(type))
            return bus->mForm == eMainBus
                       ? MainPair(cContext, Names(), mKey)
                       : StripPair(cContext, Tr("%1 - %2", "%1:Channel name, %2:Channel type"), Names(), mKey);
        // Reached by sources with neither a case above nor a bus entry, such as the surface
        // inputs, mix outputs and PAFL outputs. The full description stands in, so the name isn't
        // left blank.
        return CreateDescription();
    }
}
