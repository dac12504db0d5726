/*
 * Keeps one input's strip in step between the mixing engine and the control surface. Links made by
 * CreateAssignments and its siblings bring engine values in through EntrypointMessage, whose
 * handlers store them and refresh the listeners; the Surface and Toggle methods go the other way,
 * storing a value and sending it to subscribers through the setters. What the shared fader, on
 * key, pre key and rotaries stand for depends on the selected mix channel, the encoder's rotary
 * function and the custom rotary modes, so the Show methods redraw them whenever one of these
 * changes. The per-bus tables are indexed by mix index, the same index that the links use. Links
 * whose source depends on a field must be removed before that field changes and made again
 * afterwards.
 */
#include "Surface/Core/Strips/cStripInputChannel.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/NameFormat.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/cStripPreAmpSource.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <string>

namespace StripInputChannelDetail
{
// The compressor threshold, which the strip's own kind parameter carries.
constexpr UWORD cMethodThreshold = cStripInputChannel::Method(cStripInputChannel::P_KIND_OWN);
// First method number of each per-bus family; the setters add the mix index to it, so the send on
// bus 5 reports its level as cFirstAuxLevel + 5.
constexpr UWORD cFirstGroup = cStripInputChannel::Method(cStripInputChannel::P_FIRST_GROUP_ASSIGN);
constexpr UWORD cFirstAuxOn = cStripInputChannel::Method(cStripInputChannel::P_FIRST_AUX_ON);
constexpr UWORD cFirstAuxPre = cStripInputChannel::Method(cStripInputChannel::P_FIRST_AUX_PRE);
constexpr UWORD cFirstAuxLevel = cStripInputChannel::Method(cStripInputChannel::P_FIRST_AUX_LEVEL);
constexpr UWORD cFirstAuxPan = cStripInputChannel::Method(cStripInputChannel::P_FIRST_AUX_PAN);
constexpr UWORD cMethodDirectOut = cStripInputChannel::Method(cStripInputChannel::P_DIRECT_OUT);
constexpr UWORD cMethodHPF = cStripInputChannel::Method(cStripInputChannel::P_HPF_FREQUENCY);

namespace IM = InputMixerProtocol;
namespace MRP = MeteringRepeaterProtocol;

using StripKindHelpers::EngineMethod;

// Upper end of the pan bar's scale when the strip is redrawn by Connect, SelectMixChannel or
// RotaryFunctionChange. A pan move in SurfacePanRotary uses cPanUpper instead.
constexpr UWORD cPanRebuildUpper = 75;

// True for the send types that have a pan of their own; CreateAssignments links a pan parameter
// for stereo sends only.
bool IsStereoAux(eChannelStripType type)
{
    return type == eChannelStripStereoAux || type == eChannelStripStereoFXSend;
}

// Passes true as the last argument, which marks a level scale; the HPF and threshold bars pass
// false.
UBYTE LevelSegments(UWORD value)
{
    return cChannelStripText::CCValueToSegmentCount(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper,
                                                    value, true);
}

UBYTE HPFSegments(UWORD value)
{
    return cChannelStripText::CCValueToSegmentCount(cStripInputChannel::cHPFLower, cStripInputChannel::cHPFUpper, value,
                                                    false);
}

UBYTE ThresholdSegments(UWORD value)
{
    return cChannelStripText::CCValueToSegmentCount(cChannelStripText::cThresholdLower,
                                                    cChannelStripText::cThresholdUpper, value, false);
}
} // namespace StripInputChannelDetail

// Takes the strip number, counted from 0, as both the engine and the processing channel. The two
// numbers and the stereo state are set before the socket text and the links are made, because
// those steps depend on them.
cStripInputChannel::cStripInputChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                       const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                                       const cDravexStatusManager* surfaceExpanders,
                                       const cDravexStatusManager* rackExpanders)
    : cChannelStripControl(name, cNumberOfInputParameters, false, config, manager, engine)
    , mMapper(mapper)
    , mSurfaceExpanders(surfaceExpanders)
    , mRackExpanders(rackExpanders)
{
    const UBYTE n = config.mStripNumber;
    if (n >= cNumberOfInputs)
        KV_ERR("%s: input %u out of range", GetName(), static_cast<unsigned>(n));
    SetEngineChannelNumber(n);
    SetProcessingChannelNumber(n);
    // Must come before SetSocketIDString and CreateAssignments: both read IsStereo(), the first
    // for the text's ending and the second to decide whether the right input gets links.
    SetStereo(GetInputConfiguration().IsInputStereo(n));
    SetDSPChannelString();
    SetSocketIDString();
    // An argument of 0 makes the links and 1 removes them, here and in the other Create methods.
    CreateAssignments(0);
}

cStripInputChannel::~cStripInputChannel()
{
    // Done here while this class's members still exist; once the base destructor runs they are
    // gone.
    Unregister();
}

// ---- links ------------------------------------------------------------------------

void cStripInputChannel::CreateAssignments(UBYTE remove)
{
    // The main set of links. The PAFL and preamp links are not made here but by
    // CreatePAFLAssignments and CreatePreAmpAssignments.
    const std::string prefix = GetEnginePrefix();
    using namespace StripInputChannelDetail;
    const std::string mixer = prefix + IM::cName;
    const int n = InputNumber();
    // Shorthand for a link from an engine parameter to one of this strip's. In this method and the
    // meter links, sync is 1 except for meter levels, gain reductions and the right input's direct
    // output.
    const auto link = [&](const std::string& source, int method, int parameter, bool both, UBYTE sync) {
        CreateAssignmentsUtility(source.c_str(), UWORD(method), GetName(), Method(parameter), both, remove, sync);
    };
    // The metering point arrives as a parameter too; NewMeterSource then moves the meter links to
    // it.
    link(prefix + MeteringSourcesProtocol::cGlobalName, MeteringSourcesProtocol::Global::P_INPUT_SOURCE, P_METER_SOURCE,
         false, 1);
    link(mixer, EngineMethod(IM::eMainGain, n), P_MAIN_LEVEL, true, 1);
    link(mixer, EngineMethod(IM::eMainOn, n), P_MAIN_ASSIGN, true, 1);
    link(mixer, EngineMethod(IM::eMainMonoOn, n), P_MAIN_MONO_ASSIGN, true, 1);
    link(mixer, EngineMethod(IM::eMute, n), P_MUTE, true, 1);
    // Linked with both set to false, unlike the mute beside it: the DCA mute is a state the strip
    // shows, not one it sets through this link.
    link(mixer, EngineMethod(IM::eMutedByDCA, n), P_DCA_MUTED, false, 1);
    link(mixer, EngineMethod(IM::eImageControl1, n), P_IMAGE_CONTROL_1, true, 1);
    link(mixer, EngineMethod(IM::eImageControl2, n), P_IMAGE_CONTROL_2, true, 1);
    link(mixer, EngineMethod(IM::eLCRModeSetting, n), P_LCR_MODE, true, 1);
    link(mixer, EngineMethod(IM::eDivergence, n), P_DIVERGENCE, true, 1);
    link(mixer, EngineMethod(IM::eLFESend, n), P_LFE_SEND, true, 1);
    link(mixer, EngineMethod(IM::eNonLFELevel, n), P_NON_LFE_LEVEL, true, 1);

    // Groups, then sends, in the mix-bus order; a stereo bus at its left index.
    const sMixerConfigurationSettings c = GetMixerConfiguration();
    // Keeps a configuration with more buses than cNumberOfMixes from producing method numbers
    // beyond the mix range. Each surplus bus is reported and skipped, and the rest of the strip is
    // still linked.
    const auto inRange = [&](int m) {
        if (m < cNumberOfMixes)
            return true;
        KV_ERR("%s: mix index %d out of range; not linked", GetName(), m);
        return false;
    };
    const auto groupLink = [&](int m) {
        if (inRange(m))
            link(mixer, EngineMethod(IM::eGroupOn, n, m), P_FIRST_GROUP_ASSIGN + m, true, 1);
    };
    // Links level, on and pre for every send, but pan only for a stereo one, which agrees with
    // IsAuxPan.
    const auto sendLinks = [&](int m, bool stereo) {
        if (!inRange(m))
            return;
        link(mixer, EngineMethod(IM::eSendLevel, n, m), P_FIRST_AUX_LEVEL + m, true, 1);
        link(mixer, EngineMethod(IM::eAuxOn, n, m), P_FIRST_AUX_ON + m, true, 1);
        link(mixer, EngineMethod(IM::eAuxPre, n, m), P_FIRST_AUX_PRE + m, true, 1);
        if (stereo)
            link(mixer, EngineMethod(IM::eAuxPan, n, m), P_FIRST_AUX_PAN + m, true, 1);
    };
    // The index runs on through all four loops and is never reset, since groups and sends share
    // one numbering. With 2 mono groups, 1 stereo group, 3 mono sends and 1 stereo send, the mono
    // groups get 0 and 1, the stereo group 2 (3 is its right side), the mono sends 4 to 6 and the
    // stereo send 7.
    int m = 0;
    for (int i = 0; i < c.mNumberOfMonoGroups; ++i, ++m)
        groupLink(m);
    // Steps by two because a stereo bus takes two mix indices, of which only the left one is
    // linked.
    for (int i = 0; i < c.mNumberOfStereoGroups; ++i, m += 2)
        groupLink(m);
    // FX sends and auxes are counted together because their links are alike; only the width
    // matters here.
    for (int i = 0; i < c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes; ++i, ++m)
        sendLinks(m, false);
    for (int i = 0; i < c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes; ++i, m += 2)
        sendLinks(m, true);

    for (int d = 0; d < cNumberOfDCAs; ++d)
        link(mixer, EngineMethod(IM::eInDCAGroup, n, d), P_FIRST_DCA_ASSIGN + d, true, 1);
    link(mixer, EngineMethod(IM::eWedgeOn, n), P_WEDGE_ASSIGN, true, 1);
    link(mixer, EngineMethod(IM::eIEMOn, n), P_IEM_ASSIGN, true, 1);
    // The safes manager holds one such switch per input, so the method is picked by the input's
    // number.
    link(prefix + SceneManagerProtocol::cSafesManagerName,
         SceneManagerProtocol::Safes::Method(SceneManagerProtocol::Safes::P_INPUT_ALL_SAFE, n), P_MAIN_SCENE_SAFE, true,
         1);
    const StripKindHelpers::sNameColourSource names = StripKindHelpers::NameColourSource(prefix, eChannelStripInput, n);
    link(names.mManager, names.mNameMethod, P_NAME, false, 1);
    link(names.mManager, names.mColourMethod, P_COLOUR, false, 1);
    // Names of engine objects count inputs from 1 while method indices count from 0: input 0 uses
    // method index 0 but the name made for 1. The gate, HPF and direct-output names below follow
    // the same rule.
    const std::string compressor = prefix + CompressorProtocol::InputChannelIntermediateName(n + 1);
    link(compressor, CompressorProtocol::P_THRESHOLD, P_KIND_OWN, true, 1);
    link(compressor, CompressorProtocol::P_ENABLED, P_COMP_ENABLED, false, 1);
    link(compressor, CompressorProtocol::P_MODEL, P_COMP_TYPE, false, 1);
    link(prefix + KVNetName::Format(GateProtocol::cInputChannelIntermediatePattern, n + 1),
         ParameterFamily::Base(GateProtocol::eEnable), P_GATE_ENABLED, false, 1);
    link(prefix + KVNetName::Format(EqualiserProtocol::cHPFIntermediatePattern, n + 1),
         ParameterFamily::Base(EqualiserProtocol::HPFIntermediate::eFrequency), P_HPF_FREQUENCY, true, 1);
    const UWORD directOutTrim = ParameterFamily::Base(DirectOutputProtocol::eTrim);
    link(prefix + DirectOutputProtocol::InputChannelName(n + 1), directOutTrim, P_DIRECT_OUT, true, 1);
    if (IsStereo())
    {
        // The right input's direct output follows the strip.
        const std::string right = prefix + DirectOutputProtocol::InputChannelName(n + 2);
        // Source and target are the other way round from link: here the strip's own parameter
        // drives the right input's trim. For a stereo strip with n = 4, the left output is named
        // with 5 and the right with 6.
        CreateAssignmentsUtility(GetName(), Method(P_DIRECT_OUT), right.c_str(), directOutTrim, false, remove, 0);
    }
    CreateChannelMeterAssignments(remove);
    link(MRP::cName, EngineMethod(MRP::eInputGateReduction, n), P_GATE_GR, false, 0);
    link(MRP::cName, EngineMethod(MRP::eInputCompressorReduction, n), P_COMP_GR, false, 0);
    // A change of this switch reaches TrimOnSurface, which rebuilds the preamp links.
    link(prefix + PreampOptionProtocol::cName, ParameterFamily::Method(PreampOptionProtocol::eOnSurface, UBYTE(n)),
         P_TRIM_ON_SURFACE, false, 1);
}

void cStripInputChannel::CreateChannelMeterAssignments(UBYTE remove)
{
    using namespace StripInputChannelDetail;
    // Takes the meter methods from mMeterSource as it stands now, so a removal finds the existing
    // links only while that field still holds the value they were made with.
    const int n = InputNumber();
    const char* repeater = MRP::cName;
    // The metering point's base method plus the input number. With n = 4 on a stereo strip, the
    // left meter reads base + 4 and the right one base + 5.
    CreateAssignmentsUtility(repeater, UWORD(mMeterSource + n), GetName(), Method(P_METER_MONO_LEFT), false, remove, 0);
    CreateAssignmentsUtility(repeater, EngineMethod(MRP::eInputPeakIndicator, n), GetName(), Method(P_PEAK_MONO_LEFT),
                             false, remove, 1);
    // A mono strip has no right side, so its right meter and right peak parameters stay unlinked.
    if (!IsStereo())
        return;
    CreateAssignmentsUtility(repeater, UWORD(mMeterSource + n + 1), GetName(), Method(P_METER_RIGHT), false, remove, 0);
    CreateAssignmentsUtility(repeater, EngineMethod(MRP::eInputPeakIndicator, n + 1), GetName(), Method(P_PEAK_RIGHT),
                             false, remove, 1);
}

void cStripInputChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    using namespace StripInputChannelDetail;
    // The engine's PAFL switches are indexed by input and PAFL number, while the strip has one
    // PAFL parameter; the caller's paflNumber decides which of them it follows.
    const std::string mixer = GetEnginePrefix() + IM::cName;
    CreateAssignmentsUtility(mixer.c_str(), EngineMethod(IM::ePAFLOn, InputNumber(), paflNumber), GetName(),
                             Method(P_PAFL), true, remove, 1);
}

void cStripInputChannel::CreatePreAmpAssignments(UBYTE remove)
{
    // Without a mapper a default source is described, so the call still goes through.
    const sAudioSource source = mMapper ? mMapper->GetInputChannelSource(InputNumber()) : sAudioSource();
    const std::string prefix = GetEnginePrefix();
    // The description depends on both flags. Whoever changes one must first remove the links under
    // the old value, or the removal would describe other links than those that were made;
    // TrimOnSurface and VirtualSoundCheckActiveChanged keep this order.
    const bool free = !mTrimOnSurface && !mVirtualSoundCheckActive;
    LinkPreAmpSource(sStripPreAmpSource::Describe(source, prefix, IsStereo(), free, mSurfaceExpanders, mRackExpanders),
                     prefix + DigitalAttenuatorProtocol::InputChannelName(InputNumber() + 1), remove);
}

void cStripInputChannel::SetSocketIDString()
{
    // Turns the mapped source into the short socket text. Source numbers count from 0 and the text
    // from 1.
    const sAudioSource source = mMapper ? mMapper->GetInputChannelSource(InputNumber()) : sAudioSource();
    const int s = source.mSourceNumber;
    const bool stereo = IsStereo();
    // Ends the number of a stereo strip on some source types, so that source 4 of the first type
    // reads R-5/ in stereo and R-5 in mono.
    const char* slash = stereo ? "/" : "";
    const auto put = [&](const char* head, int number, const char* tail) {
        SetSocketText((head + std::to_string(number) + tail).c_str());
    };
    switch (source.mSourceType)
    {
    case eAudioSourceDedodUriInput:
        // A number above 63 leaves the earlier text standing.
        if (s <= 63)
            put("R-", s + 1, slash);
        return;
    case eAudioSourceGVOQInput:
        // One source type covers several connectors, told apart by number range, and each range
        // restarts at 1. So 11 gives S-12, 12 gives Ku5-1, 43 gives Ku5-32, 44 gives P4-1, 171
        // gives P4-128, 172 gives P5-1 and 299 gives P5-128; 300 and 301 are the USB pair. A
        // number above 301 leaves the text as it was.
        if (s <= 11)
            put("S-", s + 1, slash);
        else if (s <= 43)
            put("Ku5-", s - 11, "");
        else if (s <= 171)
            put("P4-", s - 43, "");
        else if (s <= 299)
            put("P5-", s - 171, "");
        else if (s == 300)
            SetSocketText(stereo ? "USB LR" : "USB L");
        else if (s == 301)
            SetSocketText("USB R");
        return;
    case eAudioSourceIOModule1Input:
    case eAudioSourceIOModule2Input:
    case eAudioSourceIOModule3Input:
    {
        // Indexed by the distance from the first module's type, which needs the three enumerators
        // to stay consecutive and in this order.
        static const char* const heads[] = {"P1-", "P2-", "P3-"};
        put(heads[source.mSourceType - eAudioSourceIOModule1Input], s + 1, "");
        return;
    }
    case eAudioSourceDravex1Input:
        put("Ku1-", s + 1, "");
        return;
    case eAudioSourceDravex2Input:
        put("Ku3-", s + 1, "");
        return;
    case eAudioSourceMonoGroupOutput:
        put("Gp", s + 1, "");
        return;
    case eAudioSourceMonoAuxOutput:
        put("Au", s + 1, "");
        return;
    case eAudioSourceMonoMatrixOutput:
        put("Mx", s + 1, "");
        return;
    case eAudioSourceStereoGroupOutput:
        // Stereo sources are numbered per side, so the two sides share one text: 0 and 1 give
        // sGp1, 2 and 3 give sGp2. The other halved numbers below work the same way.
        put("sGp", s / 2 + 1, "");
        return;
    case eAudioSourceStereoAuxOutput:
        put("sAu", s / 2 + 1, "");
        return;
    case eAudioSourceStereoMatrixOutput:
        put("sMx", s / 2 + 1, "");
        return;
    case eAudioSourcePAFLOutput:
        put("PFL", s / 2 + 1, "");
        return;
    case eAudioSourceMainOutput:
        // On a stereo strip either side of the main pair reads LR; a mono strip names the side it
        // takes.
        if (s == 0)
            SetSocketText(stereo ? "LR" : "L");
        else if (s == 1)
            SetSocketText(stereo ? "LR" : "R");
        else if (s == 2)
            SetSocketText("M/C");
        return;
    case eAudioSourceFXUnitOutput:
        put("FX-", s / 2 + 1, slash);
        return;
    case eAudioSourceMonitorDSPSend:
        // Only number 9 has a text; the others write blanks, which wipe what was shown before.
        SetSocketText(s == 9 ? "SigGen" : "      ");
        return;
    default:
        // Blanks rather than no call, so that a strip whose source has gone does not keep its old
        // socket.
        SetSocketText("      ");
        return;
    }
}

// ---- the registry's calls ---------------------------------------------------------

void cStripInputChannel::LinkInputPreAmp(UBYTE remove)
{
    CreatePreAmpAssignments(remove);
    ClearGainFunctionWithoutSource();
}

void cStripInputChannel::VirtualSoundCheckActiveChanged()
{
    // The links are removed while the old flag still holds and made again under the new one, since
    // the flag decides how the preamp source is described.
    CreatePreAmpAssignments(1);
    // Without a mapper this reads as inactive.
    mVirtualSoundCheckActive = mMapper && mMapper->VirtualInputActive(InputNumber());
    CreatePreAmpAssignments(0);
    ViewChanged();
}

// ---- mix assignments --------------------------------------------------------------

bool cStripInputChannel::MixIndexValid(UBYTE mixIndex, const char* what) const
{
    // The common range check of the per-bus getters and setters. It reports a bad index with the
    // operation's name and leaves it to the caller to return false or 0 or to do nothing.
    if (mixIndex < cNumberOfMixes)
        return true;
    KV_ERR("%s: %s of mix index %u out of range; ignored", GetName(), what, static_cast<unsigned>(mixIndex));
    return false;
}

bool cStripInputChannel::GetGroupAssign(UBYTE mixIndex) const
{
    // The check stands on the left so that a bad index gives false before the table is read.
    return MixIndexValid(mixIndex, "group assignment") && mGroupAssign[mixIndex];
}

void cStripInputChannel::SetGroupAssign(bool on, UBYTE mixIndex)
{
    // An unchanged value ends here and is not sent. The on and group switches work this way, while
    // the level and pan setters send every time.
    if (!MixIndexValid(mixIndex, "group assignment") || mGroupAssign[mixIndex] == on)
        return;
    mGroupAssign[mixIndex] = on;
    // Only stores and sends; the on icon is up to the caller, as in ToggleOn.
    InformSubscribersUBYTE(UWORD(StripInputChannelDetail::cFirstGroup + mixIndex), BoolToUBYTE(on));
}

bool cStripInputChannel::GetAuxAssign(UBYTE mixIndex) const
{
    return MixIndexValid(mixIndex, "send on") && mAuxAssign[mixIndex];
}

void cStripInputChannel::SetAuxAssign(bool on, UBYTE mixIndex)
{
    if (!MixIndexValid(mixIndex, "send on") || mAuxAssign[mixIndex] == on)
        return;
    mAuxAssign[mixIndex] = on;
    InformSubscribersUBYTE(UWORD(StripInputChannelDetail::cFirstAuxOn + mixIndex), BoolToUBYTE(on));
}

bool cStripInputChannel::GetAuxPre(UBYTE mixIndex) const
{
    return MixIndexValid(mixIndex, "send pre") && mAuxPre[mixIndex];
}

UWORD cStripInputChannel::GetAuxGain(UBYTE mixIndex) const
{
    // An index out of range reads as 0, the same number a stored level of 0 gives; only the trace
    // tells them apart.
    return MixIndexValid(mixIndex, "send level") ? mAuxLevel[mixIndex] : 0;
}

void cStripInputChannel::SetAuxGain(UWORD value, UBYTE mixIndex)
{
    if (!MixIndexValid(mixIndex, "send level"))
        return;
    // Sent even when the value is unchanged. Faders, rotaries and bars are not touched here, so
    // each caller refreshes those that show this send.
    mAuxLevel[mixIndex] = value;
    InformSubscribersUWORD(UWORD(StripInputChannelDetail::cFirstAuxLevel + mixIndex), value);
}

UWORD cStripInputChannel::GetAuxPan(UBYTE mixIndex) const
{
    return MixIndexValid(mixIndex, "send pan") ? mAuxPan[mixIndex] : 0;
}

void cStripInputChannel::SetAuxPan(UWORD value, UBYTE mixIndex)
{
    if (!MixIndexValid(mixIndex, "send pan"))
        return;
    mAuxPan[mixIndex] = value;
    InformSubscribersUWORD(UWORD(StripInputChannelDetail::cFirstAuxPan + mixIndex), value);
}

void cStripInputChannel::SetDirectOut(UWORD value)
{
    // Like the two setters below, it stores and sends only; SurfaceCustomRotaryValue draws the bar
    // and the text.
    mDirectOut = value;
    InformSubscribersUWORD(StripInputChannelDetail::cMethodDirectOut, value);
}

void cStripInputChannel::SetCompressorThreshold(UWORD value)
{
    mCompressorThreshold = value;
    InformSubscribersUWORD(StripInputChannelDetail::cMethodThreshold, value);
}

void cStripInputChannel::SetHPFFrequency(UWORD value)
{
    mHPFFrequency = value;
    InformSubscribersUWORD(StripInputChannelDetail::cMethodHPF, value);
}

// ---- selection queries ------------------------------------------------------------

bool cStripInputChannel::IsMainPan() const
{
    return StripKindHelpers::IsSourceMainPan(GetSelectedMixType());
}

bool cStripInputChannel::IsAuxPan() const
{
    return StripInputChannelDetail::IsStereoAux(GetSelectedMixType());
}

bool cStripInputChannel::IsAuxSelected() const
{
    return StripKindHelpers::IsSendType(GetSelectedMixType());
}

bool cStripInputChannel::GetPanValue(UWORD& value) const
{
    // The main pan is tried first, then the pan of the selected stereo send. When neither applies,
    // the result is false and value is left as the caller set it.
    if (IsMainPan())
    {
        value = GetImageControl1();
        return true;
    }
    // The index is tested directly rather than through MixIndexValid, so a selection without a
    // usable index is a plain false and not a traced error.
    if (IsAuxPan() && GetSelectedMixIndex() < cNumberOfMixes)
    {
        value = mAuxPan[GetSelectedMixIndex()];
        return true;
    }
    return false;
}

bool cStripInputChannel::IsGroupShown(UBYTE mixIndex) const
{
    // The index alone is not enough, because other selections use the same number range: with DCA
    // index 3 selected, the group on mix index 3 must not take over the on icon. The type has to
    // match as well.
    return GetSelectedMixIndex() == mixIndex && GetSelectedMixType() == GetMixType(mixIndex);
}

bool cStripInputChannel::IsAuxShown(UBYTE mixIndex) const
{
    return GetSelectedMixIndex() == mixIndex && GetSelectedMixType() == GetAuxType(mixIndex);
}

// ---- incoming parameters ----------------------------------------------------------

void cStripInputChannel::EntrypointMessage(cKVNetMessage& message)
{
    using F = ChannelStripProtocol::Input::eFamily;
    using S = cStripInputChannel;
    using A = const ChannelStripProtocol::Input::sAddress&;
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        {F::eGroupAssign,   [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewGroupSwitch(m, a.mBus); }},
        {F::eAuxOn,         [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewAuxOnSwitch(m, a.mBus); }},
        {F::eAuxPre,        [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewAuxPreSwitch(m, a.mBus); }},
        {F::eAuxLevel,      [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewAuxGain(m, a.mBus); }},
        {F::eAuxPan,        [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewAuxPan(m, a.mBus); }},
        {F::eDirectOut,     [](S& s, cKVNetMessage& m, A) { s.DedodUriNewDirectOutLevel(m); }},
        {F::eTrimOnSurface, [](S& s, cKVNetMessage& m, A) { s.TrimOnSurface(m); }},
        {F::eHPFFrequency,  [](S& s, cKVNetMessage& m, A) { s.DedodUriNewHPFFrequency(m); }},
        {F::eMeterSource,   [](S& s, cKVNetMessage& m, A) { s.NewMeterSource(m); }},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every input family");
    // The table handles the parameters that only input strips have; the rest falls through to the
    // common control. The static_assert above makes the build fail when a family is added without
    // a row. The per-bus handlers use the decoded bus number directly as a table index.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cChannelStripControl::EntrypointMessage(message);
}

void cStripInputChannel::NewPreAmpTrimLevel(cKVNetMessage& message)
{
    // A message that could not be stored changes nothing on the surface.
    if (!StorePreAmpGain(message))
        return;
    // The same stored value has two meanings. Without a preamp it is a trim and is scaled to the
    // trim range; with one it is the preamp's gain and uses the gain range.
    if (!HasPreAmp())
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_TRIM,
                                    CCValueToSegmentCount(cChannelStripText::cTrimLower, cChannelStripText::cTrimUpper,
                                                          GetPreAmpGain(), false));
        SetRotaryTypeNameColour(ROTARY_TYPE_TRIM, eCustomRotaryNone);
    }
    else if (GetManager()->HasUserPermission(eUserPermissionPreamp))
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GAIN,
                                    CCValueToSegmentCount(cChannelStripText::cPreampGainLower,
                                                          cChannelStripText::cPreampGainUpper, GetPreAmpGain(), false));
        SetRotaryTypeNameColour(ROTARY_TYPE_GAIN, eCustomRotaryNone);
    }
    else
    {
        // A user without the preamp permission gets an empty bar and no rotary name. The value has
        // been stored all the same, so it is current if the permission is granted later.
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripInputChannel::UpdateModeRotaries(eCustomRotaryMode mode, UWORD value, eLowerDisplayType type, UBYTE segments)
{
    // Goes through every custom rotary because several can have the same mode. Each match gets the
    // value, but the bar is redrawn only for the one the encoder currently controls.
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto id = static_cast<eCustomRotaryId>(i);
        if (GetManager()->GetCustomRotaryMode(id) != mode)
            continue;
        UpdateListenersCustomRotaryValue(nullptr, id, value);
        if (GetManager()->IsCustomRotarySelected(id))
            UpdateListenersLowerDisplay(type, segments);
    }
}

void cStripInputChannel::DedodUriNewCompressorThreshold(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "compressor threshold"))
        return;
    // Stored even when the compressor type has no threshold, so that the value is right once a
    // type with a threshold is chosen. Only the display is held back.
    mCompressorThreshold = message.GetDataBufferUWORD(0);
    if (GetCompressorType() != cCompressorTypeWithoutThreshold)
        UpdateModeRotaries(eCustomRotaryModeCompressorThreshold, mCompressorThreshold, LOWER_DISPLAY_GENERIC,
                           StripInputChannelDetail::ThresholdSegments(mCompressorThreshold));
}

void cStripInputChannel::DedodUriNewGroupSwitch(cKVNetMessage& message, UBYTE m)
{
    if (!CheckPayload(message, 1, "group assignment"))
        return;
    // Written straight into the table and not through SetGroupAssign, which would send the value
    // out again. The other handlers for incoming values do the same.
    mGroupAssign[m] = SwitchByte(message, "group assignment");
    // The on key shows one assignment at a time, so a change on another bus is stored and appears
    // when that bus is selected.
    if (IsGroupShown(m))
        UpdateListenersOnIcon(mGroupAssign[m]);
}

void cStripInputChannel::DedodUriNewAuxOnSwitch(cKVNetMessage& message, UBYTE m)
{
    if (!CheckPayload(message, 1, "send on"))
        return;
    mAuxAssign[m] = SwitchByte(message, "send on");
    if (IsAuxShown(m))
        UpdateListenersOnIcon(mAuxAssign[m]);
}

void cStripInputChannel::DedodUriNewAuxPreSwitch(cKVNetMessage& message, UBYTE m)
{
    if (!CheckPayload(message, 1, "send pre"))
        return;
    mAuxPre[m] = SwitchByte(message, "send pre");
    if (IsAuxShown(m))
        UpdateListenersPreIcon(mAuxPre[m]);
}

void cStripInputChannel::DedodUriNewAuxGain(cKVNetMessage& message, UBYTE m)
{
    if (!CheckPayload(message, 2, "send level"))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    mAuxLevel[m] = value;
    // The fader, send rotary and bar show only the selected send; the level of any other send is
    // just stored.
    if (IsAuxShown(m))
    {
        const bool sendRotary = GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel;
        // The fader follows the send only while it really controls it: sends on faders are
        // allowed, the encoder has not taken over the send level, and ShowKeysAndFader has not
        // left the fader on the channel's own level.
        if (!GetManager()->GetNoSendsOnFaders() && !sendRotary && !GetFaderControlsOwnLevel())
            UpdateListenersFader(nullptr, value);
        UpdateListenersSORRotary(nullptr, value);
        if (sendRotary)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripInputChannelDetail::LevelSegments(value));
    }
    // Outside the test above, because a custom rotary can be set to a send that is not the
    // selected one.
    StripKindHelpers::UpdateSendCustomRotaries(*this, *GetManager(), m, value, eCustomRotaryNone);
}

void cStripInputChannel::DedodUriNewAuxPan(cKVNetMessage& message, UBYTE m)
{
    if (!CheckPayload(message, 2, "send pan"))
        return;
    mAuxPan[m] = message.GetDataBufferUWORD(0);
    if (!IsAuxShown(m))
        return;
    UpdateListenersPan(mAuxPan[m]);
}

void cStripInputChannel::DedodUriNewDirectOutLevel(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "direct-output level"))
        return;
    mDirectOut = message.GetDataBufferUWORD(0);
    UpdateModeRotaries(eCustomRotaryModeDirectOut, mDirectOut, LOWER_DISPLAY_LEVEL,
                       StripInputChannelDetail::LevelSegments(mDirectOut));
}

void cStripInputChannel::TrimOnSurface(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "trim on surface"))
        return;
    // The old preamp links go before the switch changes, since they were made under its old value;
    // the new ones are then described with the new value.
    CreatePreAmpAssignments(1);
    mTrimOnSurface = SwitchByte(message, "trim on surface");
    CreatePreAmpAssignments(0);
    ViewChanged();
}

void cStripInputChannel::DedodUriNewHPFFrequency(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "HPF frequency"))
        return;
    mHPFFrequency = message.GetDataBufferUWORD(0);
    UpdateModeRotaries(eCustomRotaryModeHPFFrequency, mHPFFrequency, LOWER_DISPLAY_GENERIC,
                       StripInputChannelDetail::HPFSegments(mHPFFrequency));
}

void cStripInputChannel::NewMeterSource(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "meter source"))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    // Rejects every type without a metering point here. Type 2 maps to the family one after
    // eInputPostPreamp and type 5 to the one four after it.
    if (type < 2 || type > 5)
    {
        KV_ERR("Invalid meter type %d", type);
        return;
    }
    // Types 2 to 5 are the input meter points after the preamp, in order.
    const UWORD source =
        ParameterFamily::Base(MeteringRepeaterProtocol::eFamily(MeteringRepeaterProtocol::eInputPostPreamp + type - 1));
    // The same point again needs no relinking, so the running meters are left alone.
    if (source == mMeterSource)
        return;
    // Removal works out its links from mMeterSource, so it must run before the new base is stored;
    // otherwise the old links would stay in place beside the new ones.
    CreateChannelMeterAssignments(1);
    mMeterSource = source;
    CreateChannelMeterAssignments(0);
}

// ---- what the strip shows ---------------------------------------------------------

void cStripInputChannel::ShowSendRotary(cChannelListener* only)
{
    // Shows the selected send's level, or an empty bar and no name when no send is selected. As in
    // the other Show methods, only names one listener to draw on, and null means all of them.
    if (IsAuxSelected() && GetSelectedMixIndex() < cNumberOfMixes)
    {
        ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL,
                         StripInputChannelDetail::LevelSegments(mAuxLevel[GetSelectedMixIndex()]));
        // Name and colour come from the send's own bus, so they are given by its key and not by a
        // fixed rotary type.
        SetRotarySendTypeNameColour(sChannelStripKey(GetSelectedMixType(), GetSelectedMixNumber()));
        return;
    }
    ShowLowerDisplay(only, LOWER_DISPLAY_OFF, 0);
    SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
}

void cStripInputChannel::ShowPanRotary(cChannelListener* only, UWORD panUpper)
{
    UWORD pan = 0;
    if (GetPanValue(pan))
    {
        ShowLowerDisplay(only, LOWER_DISPLAY_PAN,
                         CCValueToSegmentCount(cChannelStripText::cPanLower, panUpper, pan, false));
        // A stereo strip's pan is named balance; the value and the bar are the same.
        SetRotaryTypeNameColour(IsStereo() ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN, eCustomRotaryNone);
        return;
    }
    ShowLowerDisplay(only, LOWER_DISPLAY_OFF, 0);
    SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
}

void cStripInputChannel::ShowRotaryFunction(cChannelListener* only, UWORD panUpper)
{
    using namespace StripInputChannelDetail;
    // Draws the bar and sets the rotary's name for the encoder's current function. It does not
    // send the name or colour to the listeners; Connect and RotaryFunctionChange do that
    // afterwards.
    const eChannelRotaryFunction function = GetManager()->GetEncoderRotaryFunction();
    const auto off = [&] {
        ShowLowerDisplay(only, LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    };
    switch (function)
    {
    case eRotaryFunctionGain:
        ShowGainFunction(only);
        return;
    case eRotaryFunctionPan:
        ShowPanRotary(only, panUpper);
        return;
    case eRotaryFunctionSendLevel:
        ShowSendRotary(only);
        return;
    case eRotaryFunctionCustom0:
    case eRotaryFunctionCustom1:
    case eRotaryFunctionCustom2:
    case eRotaryFunctionCustom3:
        break;
    // A function not listed leaves the display as it is, whereas an unknown custom mode further
    // down clears it.
    default:
        return;
    }
    // Custom functions and custom rotary ids run in parallel, so eRotaryFunctionCustom2 gives id
    // 2. This holds only while the four enumerators stay consecutive.
    const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
    switch (GetManager()->GetCustomRotaryMode(id))
    {
    case eCustomRotaryModeDirectOut:
        ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL, LevelSegments(mDirectOut));
        SetRotaryTypeNameColour(ROTARY_TYPE_DIRECT_OUT, id);
        return;
    case eCustomRotaryModeSendLevel:
    {
        UBYTE m = 0;
        // The rotary is set to a send level but has no mix index to go with it, so nothing is read
        // from the table and the display is cleared.
        if (!GetCustomRotaryMixIndex(id, m))
        {
            off();
            return;
        }
        ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL, LevelSegments(mAuxLevel[m]));
        SetRotarySendTypeNameColour(GetManager()->GetCustomRotaryChannelStripKey(id));
        return;
    }
    case eCustomRotaryModeHPFFrequency:
        ShowLowerDisplay(only, LOWER_DISPLAY_GENERIC, HPFSegments(mHPFFrequency));
        SetRotaryTypeNameColour(ROTARY_TYPE_FREQUENCY, id);
        return;
    case eCustomRotaryModeCompressorThreshold:
        // With such a compressor type the stored threshold has no effect, so no bar is shown for
        // it.
        if (GetCompressorType() == cCompressorTypeWithoutThreshold)
        {
            off();
            return;
        }
        ShowLowerDisplay(only, LOWER_DISPLAY_GENERIC, ThresholdSegments(mCompressorThreshold));
        SetRotaryTypeNameColour(ROTARY_TYPE_THRESHOLD, id);
        return;
    case eCustomRotaryModeChannelLevel:
        ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL, LevelSegments(GetMainLevel()));
        SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
        return;
    default:
        off();
        return;
    }
}

bool cStripInputChannel::ShowKeysAndFader(cChannelListener* only, bool connecting)
{
    // Sets the keys, icons and fader to what the selected mix channel means for this input. It
    // first gathers the state in locals and then sends it, to one listener or to all.
    const eChannelStripType type = GetSelectedMixType();
    const UBYTE index = GetSelectedMixIndex();
    // Only a connecting listener is refused here. For a later selection the same types go through
    // the switch, where the default branch shows the main assignment.
    if (connecting && (type == 9 || type > eChannelStripStereoIEM))
    {
        KV_ERR("Unknown mCurrentMixChannelType");
        return false;
    }
    // The starting values fit an assignable bus without a pre key: its own icon, an on key that
    // can be used and the fader on the channel level. Each case changes only what differs.
    eChannelStripType icon = type;
    bool on = false;
    eChannelStripShiftMode assignMode = SHIFT_MODE_ASSIGNABLE;
    bool pre = false;
    eChannelStripShiftMode preMode = SHIFT_MODE_NONE;
    bool ownLevel = true;
    switch (type)
    {
    case eChannelStripNone:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        // An input cannot be assigned to these, so the main icon is shown with the on light off
        // and no assign mode.
        icon = eChannelStripMain;
        assignMode = SHIFT_MODE_NONE;
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        on = GetGroupAssign(index);
        break;
    case eChannelStripMain:
        // The main's number decides whether the key shows the mono or the stereo assignment.
        on = UsingMainMonoAssign(GetSelectedMixNumber()) ? GetMainMonoAssign() : GetMainAssign();
        break;
    case eChannelStripDCA:
        on = GetDCAAssign(index);
        break;
    case eChannelStripMonoWedge:
        on = GetWedgeAssign();
        break;
    case eChannelStripStereoIEM:
        on = GetIEMAssign();
        break;
    default:
        if (StripKindHelpers::IsSendType(type))
        {
            on = GetAuxAssign(index);
            pre = GetAuxPre(index);
            preMode = SHIFT_MODE_ASSIGNABLE;
            // The fader takes the send's level only if sends on faders are allowed and the encoder
            // does not already control it. The index test also guards the table read below: an
            // index past the mixes keeps the fader on the channel level.
            ownLevel = GetManager()->GetNoSendsOnFaders() ||
                       GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel || index >= cNumberOfMixes;
        }
        else
        {
            icon = eChannelStripMain;
            on = GetMainAssign();
        }
        break;
    }
    // Recorded for later: SurfaceFader reads it to decide whether a move belongs to the channel or
    // to the selected send.
    SetFaderControlsOwnLevel(ownLevel);
    const UWORD fader = ownLevel ? GetMainLevel() : mAuxLevel[index];
    ForListeners(only, [&](cChannelListener* listener) {
        listener->SetMixChannelIcon(icon);
        listener->SetOnIcon(on);
        listener->SetMixAssignMode(assignMode);
    });
    if (only)
        only->SetFader(fader);
    else
        UpdateListenersFader(nullptr, fader);
    ForListeners(only, [&](cChannelListener* listener) {
        listener->SetPreIcon(pre);
        listener->SetPrePostMode(preMode);
        // Needed only for a new listener; on a change of selection SelectMixChannel has already
        // updated this rotary.
        if (connecting && StripKindHelpers::IsSendType(type))
            listener->SetSORRotary(GetAuxGain(index));
    });
    return true;
}

void cStripInputChannel::ShowCustomRotaries(cChannelListener* listener)
{
    // Sets up all custom rotaries of a new listener, not just the one the encoder controls. For
    // each one the range goes out before the value, as in NewRotaryMode.
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto id = static_cast<eCustomRotaryId>(i);
        UBYTE m = 0;
        switch (GetManager()->GetCustomRotaryMode(id))
        {
        case eCustomRotaryModeDirectOut:
            listener->SetCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
            listener->SetCustomRotaryValue(id, mDirectOut);
            break;
        case eCustomRotaryModeSendLevel:
            // A send rotary without a usable mix index is left untouched.
            if (!GetCustomRotaryMixIndex(id, m))
                break;
            listener->SetCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
            listener->SetCustomRotaryValue(id, mAuxLevel[m]);
            break;
        case eCustomRotaryModeHPFFrequency:
            listener->SetCustomRotaryRange(id, cHPFLower, cHPFUpper, false);
            listener->SetCustomRotaryValue(id, mHPFFrequency);
            break;
        case eCustomRotaryModeCompressorThreshold:
            listener->SetCustomRotaryRange(id, cChannelStripText::cThresholdLower, cChannelStripText::cThresholdUpper,
                                           false);
            listener->SetCustomRotaryValue(id, mCompressorThreshold);
            break;
        default:
            break;
        }
    }
}

void cStripInputChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The common state goes first, so that what this class sets afterwards is what the listener
    // ends up showing.
    cChannelStripControl::Connect(listener);
    ShowRotaryFunction(listener, StripInputChannelDetail::cPanRebuildUpper);
    listener->SetRotaryColour(GetRotaryColour());
    listener->SetRotaryFunctionName(GetRotaryName());
    listener->SetGainRotary(GetPreAmpGain());
    UWORD pan = 0;
    // With no pan for the current selection, the pan rotary gets no value from here.
    if (GetPanValue(pan))
        listener->SetPanRotary(pan);
    ShowCustomRotaries(listener);
    ShowKeysAndFader(listener, true);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripInputChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // The base call comes first because everything below reads the selection back through the
    // getters and has to see the new one.
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    if (mixIndex < cNumberOfMixes)
        UpdateListenersSORRotary(nullptr, mAuxLevel[mixIndex]);
    // The bar is redrawn only for the functions that depend on the selected mix; gain and the
    // custom modes keep theirs.
    const eChannelRotaryFunction function = GetManager()->GetEncoderRotaryFunction();
    if (function == eRotaryFunctionSendLevel)
        ShowSendRotary(nullptr);
    else if (function == eRotaryFunctionPan)
        ShowPanRotary(nullptr, StripInputChannelDetail::cPanRebuildUpper);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    // Also decides anew what the fader controls, which may move it from the channel level to a
    // send or back.
    ShowKeysAndFader(nullptr, false);
}

void cStripInputChannel::RotaryFunctionChange()
{
    ShowRotaryFunction(nullptr, StripInputChannelDetail::cPanRebuildUpper);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    // The send level is never on both controls. While the encoder has it, the fader goes back to
    // the channel level; when the encoder turns to another function, such as pan, the fader takes
    // the selected send again if sends on faders are allowed.
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
    {
        PutFaderOnOwnLevel();
        return;
    }
    if (!GetManager()->GetNoSendsOnFaders() && IsAuxSelected() && GetSelectedMixIndex() < cNumberOfMixes)
    {
        PutFaderOnSend(mAuxLevel[GetSelectedMixIndex()]);
    }
}

void cStripInputChannel::NewRotaryMode(eCustomRotaryId id)
{
    using namespace StripInputChannelDetail;
    // The id is compared as an int so that a negative "none" value is caught as well as one past
    // the last rotary.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return;
    }
    const bool selected = GetManager()->IsCustomRotarySelected(id);
    // Every rotary in the new mode gets its range and value, whether the encoder controls it or
    // not. The bar, name and colour follow only for the selected one.
    const auto show = [&](UWORD lower, UWORD upper, bool levelType, UWORD value) {
        UpdateListenersCustomRotaryRange(id, lower, upper, levelType);
        UpdateListenersCustomRotaryValue(nullptr, id, value);
    };
    switch (GetManager()->GetCustomRotaryMode(id))
    {
    case eCustomRotaryModeDirectOut:
        show(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true, mDirectOut);
        if (!selected)
            return;
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mDirectOut));
        SetRotaryTypeNameColour(ROTARY_TYPE_DIRECT_OUT, id);
        break;
    case eCustomRotaryModeSendLevel:
    {
        UBYTE m = 0;
        // Nothing is shown until the rotary's send resolves to a mix index.
        if (!GetCustomRotaryMixIndex(id, m))
            return;
        show(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true, mAuxLevel[m]);
        if (!selected)
            return;
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(mAuxLevel[m]));
        SetRotarySendTypeNameColour(GetManager()->GetCustomRotaryChannelStripKey(id));
        break;
    }
    case eCustomRotaryModeHPFFrequency:
        show(cHPFLower, cHPFUpper, false, mHPFFrequency);
        if (!selected)
            return;
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, HPFSegments(mHPFFrequency));
        SetRotaryTypeNameColour(ROTARY_TYPE_FREQUENCY, id);
        break;
    case eCustomRotaryModeCompressorThreshold:
        show(cChannelStripText::cThresholdLower, cChannelStripText::cThresholdUpper, false, mCompressorThreshold);
        if (!selected)
            return;
        // Only the bar and the name are blanked; the rotary itself has already received its range
        // and the stored threshold.
        if (GetCompressorType() == cCompressorTypeWithoutThreshold)
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
        }
        else
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, ThresholdSegments(mCompressorThreshold));
            SetRotaryTypeNameColour(ROTARY_TYPE_THRESHOLD, id);
        }
        break;
    case eCustomRotaryModeChannelLevel:
        show(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true, GetMainLevel());
        if (!selected)
            return;
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(GetMainLevel()));
        SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
        break;
    default:
        if (!selected)
            return;
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
        break;
    }
    // Reached only for the selected rotary, as each case returns earlier for the others.
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripInputChannel::NoSendsOnFadersChanged()
{
    // Gives the fader to the selected send if that is now permitted; for any other selection, or
    // an index past the tables, this method leaves the fader where it is.
    if (!MayPutSendOnFader() || !IsAuxSelected() || GetSelectedMixIndex() >= cNumberOfMixes)
        return;
    PutFaderOnSend(mAuxLevel[GetSelectedMixIndex()]);
}

void cStripInputChannel::ChannelColoursChanged()
{
    // Only rotaries that show a send take their colour from a bus, either through a custom
    // rotary's key or through the selected send. In the other cases nothing needs sending.
    const eChannelRotaryFunction function = GetManager()->GetEncoderRotaryFunction();
    if (function >= eRotaryFunctionCustom0 && function <= eRotaryFunctionCustom3)
    {
        const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
        if (GetManager()->GetCustomRotaryMode(id) != eCustomRotaryModeSendLevel)
            return;
        SetRotarySendTypeNameColour(GetManager()->GetCustomRotaryChannelStripKey(id));
    }
    else if (function == eRotaryFunctionSendLevel && IsAuxSelected())
    {
        SetRotarySendTypeNameColour(sChannelStripKey(GetSelectedMixType(), GetSelectedMixNumber()));
    }
    else
    {
        return;
    }
    UpdateListenersRotaryColour();
}

void cStripInputChannel::UpdateMainOn()
{
    StripKindHelpers::ShowSourceMainOn(*this);
}

// ---- strip events -----------------------------------------------------------------

void cStripInputChannel::SendAuxLevel(UBYTE mixIndex, UWORD value)
{
    // Stores and sends the level, then moves the custom rotaries set to the same send so that they
    // agree with the fader.
    SetAuxGain(value, mixIndex);
    StripKindHelpers::UpdateSendCustomRotaries(*this, *GetManager(), mixIndex, value, eCustomRotaryNone);
}

void cStripInputChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceFader(value, listener);
    // On its own level the fader has been dealt with by the base call. Past this point the move
    // belongs to the selected send.
    if (GetFaderControlsOwnLevel())
        return;
    const UBYTE m = GetSelectedMixIndex();
    if (!MixIndexValid(m, "send level"))
        return;
    SendAuxLevel(m, value);
    // The send's rotary shows the same value as the fader, so it is moved along on all listeners.
    UpdateListenersSORRotary(nullptr, value);
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripInputChannelDetail::LevelSegments(value));
}

void cStripInputChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    // Passed on to the listeners before the selection is checked, so their rotaries stay together
    // even when no send is selected and nothing is stored.
    UpdateListenersSORRotary(listener, value);
    if (!IsAuxSelected())
        return;
    const UBYTE m = GetSelectedMixIndex();
    if (!MixIndexValid(m, "send level"))
        return;
    SetAuxGain(value, m);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripInputChannelDetail::LevelSegments(value));
    DisplayGainValueText(listener, value);
    StripKindHelpers::UpdateSendCustomRotaries(*this, *GetManager(), m, value, eCustomRotaryNone);
}

void cStripInputChannel::SurfaceGainRotary(UWORD value, cChannelListener* listener)
{
    // Tested before anything is passed on, so a refused move reaches neither the other listeners
    // nor the preamp.
    if (!GetManager()->CheckUserPermission(eUserPermissionPreamp))
        return;
    UpdateListenersGainRotary(listener, value);
    SetPreAmp(value);
    ShowGainBar(nullptr);
}

void cStripInputChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    // One rotary serves two pans: image control 1 for the main mix, or the selected stereo send's
    // own pan.
    if (IsMainPan())
    {
        SetImageControl1(value);
    }
    else if (IsAuxPan())
    {
        const UBYTE m = GetSelectedMixIndex();
        if (!MixIndexValid(m, "send pan"))
            return;
        SetAuxPan(value, m);
    }
    else
    {
        // The selection has no pan, so no value is sent and the bar and text stay as they were.
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(cChannelStripText::cPanLower,
                                                                         cChannelStripText::cPanUpper, value, false));
    DisplayPanValueText(listener, value);
}

void cStripInputChannel::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    using namespace StripInputChannelDetail;
    // Checked first because the id is used to look up the rotary's mode.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return;
    }
    const eCustomRotaryMode mode = GetManager()->GetCustomRotaryMode(id);
    // A refused action changes nothing, not even the other strips' rotaries.
    if (mode == eCustomRotaryModeHPFFrequency && !GetManager()->CheckUserPermission(eUserPermissionInputEQ))
        return;
    if (mode == eCustomRotaryModeCompressorThreshold &&
        !GetManager()->CheckUserPermission(eUserPermissionInputDynamics))
        return;
    // Comes after the permission checks because the base call already passes the move on.
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, listener);
    switch (mode)
    {
    case eCustomRotaryModeDirectOut:
        SetDirectOut(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        DisplayGainValueText(listener, value);
        // Other custom rotaries in the same mode show the same value and have to follow this one.
        UpdateListenersOtherCustomRotaryValue(id, mode, value);
        break;
    case eCustomRotaryModeSendLevel:
    {
        UBYTE m = 0;
        if (!GetCustomRotaryMixIndex(id, m))
            return;
        SetAuxGain(value, m);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value));
        DisplayGainValueText(listener, value);
        UpdateListenersOtherCustomRotaryValue(id, mode, value);
        const sChannelStripKey key = GetManager()->GetCustomRotaryChannelStripKey(id);
        // The rotary's send may also be the selected one. Then the send rotary must follow, and
        // the fader too if it currently controls that send; type and index both have to match.
        if (GetSelectedMixType() == key.mType && GetSelectedMixIndex() == m)
        {
            UpdateListenersSORRotary(nullptr, value);
            if (!GetManager()->GetNoSendsOnFaders() && !GetFaderControlsOwnLevel())
                UpdateListenersFader(nullptr, value);
        }
        break;
    }
    case eCustomRotaryModeHPFFrequency:
        SetHPFFrequency(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, HPFSegments(value));
        DisplayFrquencyValueText(listener, value);
        UpdateListenersOtherCustomRotaryValue(id, mode, value);
        break;
    case eCustomRotaryModeCompressorThreshold:
        // There is no threshold to set for this type, so the value is neither stored nor sent and
        // the bar stays as it was.
        if (GetCompressorType() == cCompressorTypeWithoutThreshold)
            return;
        SetCompressorThreshold(value);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, ThresholdSegments(value));
        DisplayGainValueText(listener, value);
        UpdateListenersOtherCustomRotaryValue(id, mode, value);
        break;
    default:
        break;
    }
}

void cStripInputChannel::ToggleOn(cChannelListener* listener)
{
    const eChannelStripType type = GetSelectedMixType();
    const UBYTE m = GetSelectedMixIndex();
    // The selected mix channel decides which assignment the key toggles. Each branch asks for
    // permission before changing anything; DCA assignments have a permission of their own, the
    // others use channel routing.
    switch (type)
    {
    case eChannelStripInput:
    case eChannelStripMain:
    case eChannelStripFXReturn:
        if (GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleMainOn(listener);
        return;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        if (!MixIndexValid(m, "group assignment") || !GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
            return;
        // The setter drops unchanged values, but an inverted one always differs, so a press is
        // always sent. The icon is then set from the table, which already holds the new state.
        SetGroupAssign(!mGroupAssign[m], m);
        UpdateListenersOnIcon(mGroupAssign[m]);
        return;
    case eChannelStripDCA:
        if (GetManager()->CheckUserPermission(eUserPermissionDCAAssignments))
            ToggleDCAOn();
        return;
    case eChannelStripMonoWedge:
        if (GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleWedgeOn();
        return;
    case eChannelStripStereoIEM:
        if (GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleIEMOn();
        return;
    default:
        // What is left must be a send with a valid mix index; the key does nothing for any other
        // type, such as a matrix.
        if (!StripKindHelpers::IsSendType(type) || !MixIndexValid(m, "send on") ||
            !GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
            return;
        SetAuxAssign(!mAuxAssign[m], m);
        UpdateListenersOnIcon(mAuxAssign[m]);
        return;
    }
}

void cStripInputChannel::TogglePre()
{
    const UBYTE m = GetSelectedMixIndex();
    if (!IsAuxSelected() || !MixIndexValid(m, "send pre") ||
        !GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
        return;
    // Stores the inverted switch and sends it directly, then shows it. Only a selected send has a
    // pre key, which matches the assign mode set in ShowKeysAndFader.
    mAuxPre[m] = !mAuxPre[m];
    InformSubscribersUBYTE(UWORD(StripInputChannelDetail::cFirstAuxPre + m), BoolToUBYTE(mAuxPre[m]));
    UpdateListenersPreIcon(mAuxPre[m]);
}
