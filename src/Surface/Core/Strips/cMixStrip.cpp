/*
 * Keeps the state of one mix strip in step between the mixing engine and the listeners that
 * display and operate it. Parameter links bring engine values in through EntrypointMessage, whose
 * handlers store them and redraw only what is currently on view. Surface events go the other way:
 * they check permissions or the selected mix, store the new value, and send it with
 * InformSubscribers. Matrix sends sit in arrays indexed by mix number, and the selected mix
 * decides which entry the icons, send rotary and fader show. The flag behind
 * GetFaderControlsOwnLevel decides whether the fader means the strip's main level or a send.
 */
#include "Surface/Core/Strips/cMixStrip.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"
#include "Surface/Core/Strips/cStripPreAmpSource.h"
#include "Surface/Core/Strips/cStripSocketText.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace MixStripDetail
{
// The compressor threshold, which the strip's own kind parameter carries.
constexpr UWORD cMethodThreshold = cMixStrip::Method(cMixStrip::P_KIND_OWN);
// The four matrix constants are the methods for matrix index 0. The setters add the matrix index,
// so the on switch of index 26 goes out as cFirstMatrixOn + 26, which needs each block of
// parameters to stay consecutive.
constexpr UWORD cFirstMatrixOn = cMixStrip::Method(cMixStrip::P_FIRST_MATRIX_ON);
constexpr UWORD cFirstMatrixPre = cMixStrip::Method(cMixStrip::P_FIRST_MATRIX_PRE);
constexpr UWORD cFirstMatrixLevel = cMixStrip::Method(cMixStrip::P_FIRST_MATRIX_LEVEL);
constexpr UWORD cFirstMatrixPan = cMixStrip::Method(cMixStrip::P_FIRST_MATRIX_PAN);
constexpr UWORD cMethodTalkback = cMixStrip::Method(cMixStrip::P_TALKBACK_ASSIGN);
constexpr UWORD cMethodBalance = cMixStrip::Method(cMixStrip::P_OUTPUT_BALANCE);

namespace MM = MixMixerProtocol;
namespace MRP = MeteringRepeaterProtocol;

using StripKindHelpers::EngineMethod;

constexpr UWORD cPanDisplayUpper = 75;

// Meter point types and the metering repeater's base for each.
struct sMeterPoint
{
    // Compared with the single payload byte that NewMeterSource receives.
    UBYTE mType;
    // Method for mix 0; CreateChannelMeterAssignments adds the mix number to it.
    UWORD mBase;
};
// NewMeterSource searches these rows in turn. A type without a row, such as 11, is logged there
// and leaves the current meter links in place.
constexpr sMeterPoint cMeterPoints[] = {
    {10, ParameterFamily::Base(MRP::eMixPostPreamp)}, {12, ParameterFamily::Base(MRP::eMixPostPEQ)},
    {13, ParameterFamily::Base(MRP::eMixPostGEQ)},    {14, ParameterFamily::Base(MRP::eMixPostCompressor)},
    {15, ParameterFamily::Base(MRP::eMixPostFader)},  {16, ParameterFamily::Base(MRP::eMixPostInsertReturn)}};

// Groups need different user permissions from the other mix strips, for the preamp gain and for
// the compressor threshold.
bool IsGroup(eChannelStripType type)
{
    return type == eChannelStripMonoGroup || type == eChannelStripStereoGroup;
}

bool IsMatrix(eChannelStripType type)
{
    return type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix;
}

} // namespace MixStripDetail

// The parameter count is raised to at least cNumberOfMixStripParameters, so a caller may ask for
// more parameters but cannot end up with fewer than the mix strip uses. The mapper may be null:
// CreatePreAmpAssignments then works with a default source.
cMixStrip::cMixStrip(const char* name, UWORD numberOfParameters, sStripConfig config, iChannelStripManager* manager,
                     const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                     const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders)
    : cChannelStripControl(name, std::max<UWORD>(numberOfParameters, cNumberOfMixStripParameters), false, config,
                           manager, engine)
    , mMapper(mapper)
    , mSurfaceExpanders(surfaceExpanders)
    , mRackExpanders(rackExpanders)
{
    const sMixerConfigurationSettings mixer = GetMixerConfiguration();
    // A type and number that the configuration doesn't know are only logged. Construction carries
    // on, and the channel numbers and stereo flag keep whatever the base class gave them.
    if (mixer.DoesMixChannelExist(config.mStripType, config.mStripNumber))
    {
        const UBYTE mix = mixer.GetNumberOfMixChannel(config.mStripType, config.mStripNumber);
        SetProcessingChannelNumber(mix);
        SetEngineChannelNumber(mix);
        SetStereo(mixer.IsMixChannelStereo(mix));
    }
    else
    {
        KV_ERR("%s: strip type %d number %u is no mix of the configuration", GetName(),
               static_cast<int>(config.mStripType), static_cast<unsigned>(config.mStripNumber));
    }
    // Must follow SetStereo, because the socket text is looked up with IsStereo().
    SetSocketIDString();
}

cMixStrip::~cMixStrip()
{
    // Runs while the cMixStrip members still exist. Once the base destructor is reached they are
    // gone, and virtual calls no longer arrive in this class.
    Unregister();
}

// ---- kinds and predicates --------------------------------------------------------

bool cMixStrip::IsMatrixStrip() const
{
    return MixStripDetail::IsMatrix(GetStripConfig().mStripType);
}

bool cMixStrip::IsFXSendStrip() const
{
    const eChannelStripType type = GetStripConfig().mStripType;
    return type == eChannelStripMonoFXSend || type == eChannelStripStereoFXSend;
}

bool cMixStrip::IsMatrixSelected() const
{
    return MixStripDetail::IsMatrix(GetSelectedMixType());
}

// Matrix and FX send strips have no sends to matrices. The code that puts a send on the fader, the
// send rotary or the lower display asks this first.
bool cMixStrip::HasMatrixSends() const
{
    return !IsMatrixStrip() && !IsFXSendStrip();
}

// Guards the matrix arrays, whose valid indexes run from 0 to cNumberOfMixes - 1. A bad index is
// logged, with the text in what naming the value concerned, and the caller then skips its work or
// returns false or 0.
bool cMixStrip::MatrixIndexValid(UBYTE matrix, const char* what) const
{
    if (matrix < cNumberOfMixes)
        return true;
    KV_ERR("%s: %s of matrix %u out of range; ignored", GetName(), what, static_cast<unsigned>(matrix));
    return false;
}

// Tells an incoming matrix handler whether its value is on view. The index alone is not enough:
// the selected type must also be a matrix and must match the configured type of that mix, so a
// selection of a mono matrix never matches a mix that is a stereo one.
bool cMixStrip::IsMatrixShown(UBYTE matrix) const
{
    return IsMatrixSelected() && GetSelectedMixIndex() == matrix && GetSelectedMixType() == GetMixType(matrix);
}

// False for FX sends, for which CreateAssignments makes no compressor links, and for the one
// compressor type that has no threshold. The stored threshold is kept either way, but it is not
// shown or edited while this is false.
bool cMixStrip::CompressorThresholdUsable() const
{
    return GetCompressorType() != cCompressorTypeWithoutThreshold && !IsFXSendStrip();
}

// Returning false means there is no pan to show, and the output is left untouched.
// ShowRotaryFunction then turns the lower display off, and Connect sends 0 to the pan rotary.
bool cMixStrip::GetPanValue(UWORD* /*value*/)
{
    return false;
}

// ---- links ------------------------------------------------------------------------

void cMixStrip::CreateAssignments()
{
    using namespace MixStripDetail;
    const std::string prefix = GetEnginePrefix();
    const std::string mixer = prefix + MM::cName;
    const UWORD m = GetMixNumber();
    // Every link made here ends at this strip, and the fixed 0 asks for creation rather than
    // removal. The argument both is true for values such as the threshold and talkback, which this
    // class also sends, and false for meters and gain reduction.
    const auto link = [this](const std::string& source, UWORD method, int parameter, bool both, UBYTE sync) {
        CreateAssignmentsUtility(source.c_str(), method, GetName(), Method(parameter), both, 0, sync);
    };
    // Carries the meter point that NewMeterSource uses to choose the base for the meter links.
    link(prefix + MeteringSourcesProtocol::cGlobalName, MeteringSourcesProtocol::Global::P_MIX_SOURCE, P_METER_POINT,
         false, 1);
    link(mixer, EngineMethod(MM::eFader, m), P_MAIN_LEVEL, true, 1);
    link(mixer, EngineMethod(MM::eMute, m), P_MUTE, true, 1);
    link(mixer, EngineMethod(MM::eMutedByDCA, m), P_DCA_MUTED, false, 1);
    // The DCA index selects both the engine method and the strip parameter, so the assign
    // parameters must be consecutive: DCA 3 lands on P_FIRST_DCA_ASSIGN + 3.
    for (int k = 0; k < cNumberOfDCAs; ++k)
        link(mixer, EngineMethod(MM::eDCAAssign, m, k), P_FIRST_DCA_ASSIGN + k, true, 1);
    link(mixer, EngineMethod(MM::eWedge, m), P_WEDGE_ASSIGN, true, 1);
    link(mixer, EngineMethod(MM::eIEM, m), P_IEM_ASSIGN, true, 1);
    // Links the meters at the current mMeterSourceBase. If another meter point is reported later,
    // NewMeterSource removes these links and makes new ones.
    CreateChannelMeterAssignments(0);
    link(MRP::cName, EngineMethod(MRP::eMixCompressorReduction, m), P_COMP_GR, false, 0);
    link(prefix + SceneManagerProtocol::cSafesManagerName,
         SceneManagerProtocol::Safes::Method(SceneManagerProtocol::Safes::P_MIX_ALL_SAFE, m), P_MAIN_SCENE_SAFE, true,
         1);
    link(prefix + ChannelMapperProtocol::cName,
         ParameterFamily::Method(ChannelMapperProtocol::eTalkbackAssign, UBYTE(m)), P_TALKBACK_ASSIGN, true, 1);
    CreatePreAmpAssignments(0);
    // FX sends stop here, without compressor links. A link that every kind of strip needs has to
    // be made above this line.
    if (IsFXSendStrip())
        return;
    // The intermediate's name counts from one while the processing channel counts from zero, so
    // channel 0 asks for name number 1.
    const std::string compressor =
        prefix + CompressorProtocol::MixChannelIntermediateName(GetProcessingChannelNumber() + 1);
    link(compressor, CompressorProtocol::P_THRESHOLD, P_KIND_OWN, true, 1);
    link(compressor, CompressorProtocol::P_ENABLED, P_COMP_ENABLED, false, 1);
    link(compressor, CompressorProtocol::P_MODEL, P_COMP_TYPE, false, 1);
}

// Makes the meter and peak links when remove is 0 and takes the same links away when it is 1. The
// level methods are built from mMeterSourceBase as it stands at the call, so a removal must come
// before that field changes.
void cMixStrip::CreateChannelMeterAssignments(UBYTE remove)
{
    using namespace MixStripDetail;
    const UWORD m = GetMixNumber();
    const char* repeater = MRP::cName;
    CreateAssignmentsUtility(repeater, UWORD(mMeterSourceBase + m), GetName(), Method(P_METER_MONO_LEFT), false, remove,
                             0);
    CreateAssignmentsUtility(repeater, EngineMethod(MRP::eMixPeakIndicator, m), GetName(), Method(P_PEAK_MONO_LEFT),
                             false, remove, 1);
    // A stereo mix occupies two neighbouring mix numbers, left at m and right at m + 1. A mono
    // strip must stop here, because m + 1 belongs to another mix.
    if (!IsStereo())
        return;
    CreateAssignmentsUtility(repeater, UWORD(mMeterSourceBase + m + 1), GetName(), Method(P_METER_RIGHT), false, remove,
                             0);
    CreateAssignmentsUtility(repeater, EngineMethod(MRP::eMixPeakIndicator, m + 1), GetName(), Method(P_PEAK_RIGHT),
                             false, remove, 1);
}

// Whatever paflNumber is, the link ends at the single P_PAFL parameter. Moving to another PAFL
// therefore takes a call with remove set for the old number as well as one that links the new
// number, or both stay linked to it.
void cMixStrip::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    using namespace MixStripDetail;
    const std::string mixer = GetEnginePrefix() + MM::cName;
    CreateAssignmentsUtility(mixer.c_str(), EngineMethod(MM::ePAFL, GetMixNumber(), paflNumber), GetName(),
                             Method(P_PAFL), true, remove, 1);
}

// Links this strip's send to each configured matrix. The matrices follow all other mixes in the
// numbering, so their first number is worked out by counting what comes before them.
void cMixStrip::CreateMatrixAssignments()
{
    const sMixerConfigurationSettings c = GetMixerConfiguration();
    using namespace MixStripDetail;
    const std::string mixer = GetEnginePrefix() + MM::cName;
    const int m = GetMixNumber();
    // Mono mixes take one number and stereo mixes and PAFLs take two, while the main mix channels
    // are already counted singly. With 4 mono groups, 2 mono FX sends, 6 mono auxes, 2 main
    // channels, 4 stereo mixes and 1 PAFL, the first matrix is 4 + 2 + 6 + 2 + 2 * 5 = 24.
    const int first =
        c.mNumberOfMonoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes + c.GetNumberOfMainMixChannels() +
        2 * (c.mNumberOfStereoGroups + c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes + c.mNumberOfPAFLs);
    const auto links = [&](int e, bool stereo) {
        // The mix number is also the offset into the strip's matrix parameters and arrays. One
        // that doesn't fit is logged and left out, and the loops go on to the next matrix.
        if (e >= cNumberOfMixes)
        {
            KV_ERR("%s: matrix at mix number %d out of range; not linked", GetName(), e);
            return;
        }
        // Here m is the sending mix and e the receiving matrix. The engine method needs both, but
        // the strip parameter needs only e because the strip itself stands for m.
        const auto link = [&](MM::eFamily family, int parameter) {
            CreateAssignmentsUtility(mixer.c_str(), EngineMethod(family, m, e), GetName(), Method(parameter + e), true,
                                     0, 1);
        };
        link(MM::eMatrixGain, P_FIRST_MATRIX_LEVEL);
        link(MM::eMatrixOn, P_FIRST_MATRIX_ON);
        link(MM::eMatrixPre, P_FIRST_MATRIX_PRE);
        // Only a stereo matrix has two sides to pan between, so mono sends get no pan link.
        if (stereo)
            link(MM::eMatrixPan, P_FIRST_MATRIX_PAN);
    };
    // The counter runs on from the mono loop into the stereo loop, so their order matters. If
    // first is 24 and there are 4 mono matrices, they take 24 to 27 and the stereo ones start at
    // 28, 30 and so on.
    int e = first;
    for (int i = 0; i < c.mNumberOfMonoMatrices; ++i, ++e)
        links(e, false);
    // A stereo matrix is linked once, at its left number, and the step of 2 passes over the right
    // one.
    for (int i = 0; i < c.mNumberOfStereoMatrices; ++i, e += 2)
        links(e, true);
}

// Describes the external source that feeds this mix and hands it on together with the name of the
// mix's digital trim. The source is looked up afresh on every call, removals included, so a
// removal made after the mapper has changed describes the new source and not the old one.
void cMixStrip::CreatePreAmpAssignments(UBYTE remove)
{
    const sAudioSource source = mMapper ? mMapper->GetExternalAudioSourceFromMixNumber(GetMixNumber()) : sAudioSource();
    const std::string prefix = GetEnginePrefix();
    const sMixerConfigurationSettings mixer = GetMixerConfiguration();
    const char* typeName = mixer.GetChannelStripTypeNameFromMixNumber(GetMixNumber());
    // The strip number in the name counts from one, and a stereo mix uses the attenuator of its
    // left side. A null type name is replaced by an empty string before the name is built.
    const std::string trim =
        prefix + DigitalAttenuatorProtocol::MixChannelName(
                     typeName ? typeName : "", mixer.GetChannelStripTypeNumberFromMixNumber(GetMixNumber()) + 1,
                     IsStereo() ? "Left" : "");
    LinkPreAmpSource(sStripPreAmpSource::Describe(source, prefix, IsStereo(), true, mSurfaceExpanders, mRackExpanders),
                     trim, remove);
}

void cMixStrip::LinkExternalInput(UBYTE mixNumber, UBYTE remove)
{
    // A call about any other mix is ignored, so a caller can tell every mix strip about a change
    // without first finding the right one.
    if (mixNumber != GetMixNumber())
        return;
    CreatePreAmpAssignments(remove);
    ClearGainFunctionWithoutSource();
}

// ---- socket text and meter point ----------------------------------------------------

void cMixStrip::SetSocketIDString()
{
    const sStripConfig config = GetStripConfig();
    SetSocketText(StripSocketText::Find(mMapper, config.mStripType, config.mStripNumber, IsStereo()).c_str());
}

// Moves the meters to another point in the signal path by relinking them. A type without a table
// row changes nothing except the log.
void cMixStrip::NewMeterSource(const cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "meter point"))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    for (const MixStripDetail::sMeterPoint& point : MixStripDetail::cMeterPoints)
    {
        if (point.mType != type)
            continue;
        // The point is already in use, so the links stay up instead of being torn down and
        // rebuilt.
        if (point.mBase == mMeterSourceBase)
            return;
        // The removal has to come before the new base is stored. Done afterwards, it would name
        // links that were never made and leave the old ones feeding the meters.
        CreateChannelMeterAssignments(1);
        mMeterSourceBase = point.mBase;
        CreateChannelMeterAssignments(0);
        return;
    }
    KV_ERR("Invalid meter type %d", type);
}

// ---- incoming parameters ----------------------------------------------------------

void cMixStrip::EntrypointMessage(cKVNetMessage& message)
{
    using F = ChannelStripProtocol::Mix::eFamily;
    using S = cMixStrip;
    using A = const ChannelStripProtocol::Mix::sAddress&;
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        {F::eMatrixOn,       [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewMatrixOnSwitch(m, a.mBus); }},
        {F::eMatrixPre,      [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewMatrixPreSwitch(m, a.mBus); }},
        {F::eMatrixLevel,    [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewMatrixGain(m, a.mBus); }},
        {F::eMatrixPan,      [](S& s, cKVNetMessage& m, A a) { s.DedodUriNewMatrixPan(m, a.mBus); }},
        {F::eTalkbackAssign, [](S& s, cKVNetMessage& m, A) { s.DedodUriTalkbackAssign(m); }},
        {F::eOutputBalance,  [](S& s, cKVNetMessage& m, A) { s.DedodUriNewOutputBalance(m); }},
        {F::eMeterPoint,     [](S& s, cKVNetMessage& m, A) { s.NewMeterSource(m); }},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every mix family");
    // The table holds only the families that belong to mix strips. When Dispatch finds no row for
    // the message, the base class gets it, and with it the parameters that all strips share.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cChannelStripControl::EntrypointMessage(message);
}

void cMixStrip::NewPreAmpTrimLevel(cKVNetMessage& message)
{
    // A message that could not be stored ends here, leaving the gain bar and the rotary name as
    // they were.
    if (!StorePreAmpGain(message))
        return;
    ShowGainBar(nullptr);
    // The same value is labelled as gain when the strip has a preamp and as trim when it has none.
    // Set this before the two calls below, which pass the colour and name on to the listeners.
    SetRotaryTypeNameColour(HasPreAmp() ? ROTARY_TYPE_GAIN : ROTARY_TYPE_TRIM, eCustomRotaryNone);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cMixStrip::DedodUriNewCompressorThreshold(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "compressor threshold"))
        return;
    // Stored before the usability check, so the value is up to date if the compressor later
    // changes to a type that has a threshold.
    mCompressorThreshold = message.GetDataBufferUWORD(0);
    if (!CompressorThresholdUsable())
        return;
    // More than one custom rotary can be set to the threshold, so all of them are visited. The
    // lower display follows only a rotary that is selected.
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto id = static_cast<eCustomRotaryId>(i);
        if (GetManager()->GetCustomRotaryMode(id) != eCustomRotaryModeCompressorThreshold)
            continue;
        UpdateListenersCustomRotaryValue(nullptr, id, mCompressorThreshold);
        if (GetManager()->IsCustomRotarySelected(id))
            UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(cChannelStripText::cThresholdLower,
                                                                                     cChannelStripText::cThresholdUpper,
                                                                                     mCompressorThreshold, false));
    }
}

// The four matrix handlers store the value for any matrix and redraw only if that matrix is shown;
// ShowSelectedMix reads the stored values when another one is selected. The index comes from the
// parameter address and must be below cNumberOfMixes, since it is used on the array directly.
void cMixStrip::DedodUriNewMatrixOnSwitch(cKVNetMessage& message, UBYTE e)
{
    if (!CheckPayload(message, 1, "matrix on"))
        return;
    mMatrixOn[e] = SwitchByte(message, "matrix on");
    if (IsMatrixShown(e))
        UpdateListenersOnIcon(mMatrixOn[e]);
}

void cMixStrip::DedodUriNewMatrixPreSwitch(cKVNetMessage& message, UBYTE e)
{
    if (!CheckPayload(message, 1, "matrix pre"))
        return;
    mMatrixPre[e] = SwitchByte(message, "matrix pre");
    if (IsMatrixShown(e))
        UpdateListenersPreIcon(mMatrixPre[e]);
}

void cMixStrip::DedodUriNewMatrixGain(cKVNetMessage& message, UBYTE e)
{
    if (!CheckPayload(message, 2, "matrix level"))
        return;
    mMatrixLevels[e] = message.GetDataBufferUWORD(0);
    if (!IsMatrixShown(e))
        return;
    const bool sendLevelRotary = GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel;
    // The fader follows the send only while it stands for that send. It stays put when sends on
    // faders are turned off, when the encoder rotary has taken over the send level, or when the
    // fader controls the strip's own level.
    if (!GetManager()->GetNoSendsOnFaders() && !sendLevelRotary && !GetFaderControlsOwnLevel())
        UpdateListenersFader(nullptr, mMatrixLevels[e]);
    // The send rotary shows this level whatever the fader is doing.
    UpdateListenersSORRotary(nullptr, mMatrixLevels[e]);
    if (sendLevelRotary)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL,
                                    CCValueToSegmentCount(cChannelStripText::cLevelLower,
                                                          cChannelStripText::cLevelUpper, mMatrixLevels[e], true));
}

void cMixStrip::DedodUriNewMatrixPan(cKVNetMessage& message, UBYTE e)
{
    if (!CheckPayload(message, 2, "matrix pan"))
        return;
    mMatrixPans[e] = message.GetDataBufferUWORD(0);
    if (!IsMatrixShown(e))
        return;
    UpdateListenersPan(mMatrixPans[e]);
}

void cMixStrip::DedodUriTalkbackAssign(cKVNetMessage& message)
{
    if (!CheckPayload(message, 1, "talkback assign"))
        return;
    SetTalkbackAssign(SwitchByte(message, "talkback assign"));
    // The mix indicator shows talkback only while talkback assign mode is on. Outside that mode
    // the new state is stored and nothing is redrawn.
    if (GetManager()->IsTalkbackAssignModeOn())
        UpdateListenersMix(nullptr, GetTalkbackAssign());
}

void cMixStrip::DedodUriNewOutputBalance(cKVNetMessage& message)
{
    if (!CheckPayload(message, 2, "output balance"))
        return;
    mOutputBalance = message.GetDataBufferUWORD(0);
    // The pan rotary is shared with the matrix pan. While it serves that purpose, a new output
    // balance must not move it.
    if (!IsMatrixPan())
        UpdateListenersPanRotary(nullptr, mOutputBalance);
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionPan)
        UpdateListenersLowerDisplay(
            LOWER_DISPLAY_PAN,
            CCValueToSegmentCount(cChannelStripText::cPanLower, cChannelStripText::cPanUpper, mOutputBalance, false));
}

// ---- matrix sends -----------------------------------------------------------------

bool cMixStrip::GetMatrixAssign(UBYTE matrix) const
{
    // The range check comes first and && stops there if it fails, so a bad index returns false
    // without touching the array.
    return MatrixIndexValid(matrix, "send on") && mMatrixOn[matrix];
}

bool cMixStrip::GetMatrixPre(UBYTE matrix) const
{
    return MatrixIndexValid(matrix, "send pre") && mMatrixPre[matrix];
}

UWORD cMixStrip::GetMatrixGain(UBYTE matrix) const
{
    // An index out of range reads as level 0.
    return MatrixIndexValid(matrix, "send level") ? mMatrixLevels[matrix] : 0;
}

UWORD cMixStrip::GetMatrixPan(UBYTE matrix) const
{
    return MatrixIndexValid(matrix, "send pan") ? mMatrixPans[matrix] : 0;
}

// Sends nothing if the switch already has the requested state. The level and pan setters differ in
// this: they store and send on every call.
void cMixStrip::SetMatrixAssign(bool on, UBYTE matrix)
{
    if (!MatrixIndexValid(matrix, "send on") || mMatrixOn[matrix] == on)
        return;
    mMatrixOn[matrix] = on;
    InformSubscribersUBYTE(UWORD(MixStripDetail::cFirstMatrixOn + matrix), BoolToUBYTE(on));
}

// Stores and sends but redraws nothing. A caller that needs the displays to follow must update
// them itself, as SurfaceSORRotary does.
void cMixStrip::SetMatrixGain(UWORD value, UBYTE matrix)
{
    if (!MatrixIndexValid(matrix, "send level"))
        return;
    mMatrixLevels[matrix] = value;
    InformSubscribersUWORD(UWORD(MixStripDetail::cFirstMatrixLevel + matrix), value);
}

void cMixStrip::SetMatrixPan(UWORD value, UBYTE matrix)
{
    if (!MatrixIndexValid(matrix, "send pan"))
        return;
    mMatrixPans[matrix] = value;
    InformSubscribersUWORD(UWORD(MixStripDetail::cFirstMatrixPan + matrix), value);
}

// Acts on the selected mix and checks only the range of its index, not its type. Call it only
// while a matrix is selected: with a DCA selected the index counts DCAs, and the switch of an
// unrelated matrix would flip.
void cMixStrip::ToggleMatrixOn()
{
    const UBYTE matrix = GetSelectedMixIndex();
    if (!MatrixIndexValid(matrix, "send on"))
        return;
    mMatrixOn[matrix] = !mMatrixOn[matrix];
    InformSubscribersUBYTE(UWORD(MixStripDetail::cFirstMatrixOn + matrix), BoolToUBYTE(mMatrixOn[matrix]));
    UpdateListenersOnIcon(mMatrixOn[matrix]);
}

void cMixStrip::ToggleMatrixPre()
{
    const UBYTE matrix = GetSelectedMixIndex();
    if (!MatrixIndexValid(matrix, "send pre"))
        return;
    mMatrixPre[matrix] = !mMatrixPre[matrix];
    InformSubscribersUBYTE(UWORD(MixStripDetail::cFirstMatrixPre + matrix), BoolToUBYTE(mMatrixPre[matrix]));
    UpdateListenersPreIcon(mMatrixPre[matrix]);
}

// Checks neither permission nor compressor type; PerformCustomRotaryFunction does both before
// calling.
void cMixStrip::SetCompressorThreshold(UWORD value)
{
    mCompressorThreshold = value;
    InformSubscribersUWORD(MixStripDetail::cMethodThreshold, value);
}

void cMixStrip::SetOutputBalance(UWORD value)
{
    mOutputBalance = value;
    InformSubscribersUWORD(MixStripDetail::cMethodBalance, value);
}

// ---- display ----------------------------------------------------------------------

void cMixStrip::ShowRotaryFunction(cChannelListener* only, bool withPan)
{
    // The argument only limits the lower display to one listener, and null means all of them. The
    // rotary type, name and colour are kept on the strip instead, so callers pass them on to the
    // listeners afterwards.
    const eChannelRotaryFunction function = GetManager()->GetEncoderRotaryFunction();
    // Blanks the display and clears the type together, so that no name or colour from the previous
    // function stays behind.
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
    {
        UWORD pan = 0;
        // Pan is shown only if the caller asked for it and GetPanValue supplies one; otherwise the
        // display goes off.
        if (!withPan || !GetPanValue(&pan))
        {
            off();
            return;
        }
        ShowLowerDisplay(
            only, LOWER_DISPLAY_PAN,
            CCValueToSegmentCount(cChannelStripText::cPanLower, MixStripDetail::cPanDisplayUpper, pan, false));
        SetRotaryTypeNameColour(IsBalance() ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN, eCustomRotaryNone);
        return;
    }
    case eRotaryFunctionCustom0:
    case eRotaryFunctionCustom1:
    case eRotaryFunctionCustom2:
    case eRotaryFunctionCustom3:
    {
        // The offset from the first custom function is the rotary id, so eRotaryFunctionCustom2
        // gives id 2. The custom function values must stay consecutive for this to hold.
        const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
        const eCustomRotaryMode mode = GetManager()->GetCustomRotaryMode(id);
        if (mode == eCustomRotaryModeChannelLevel)
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL,
                             CCValueToSegmentCount(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper,
                                                   GetMainLevel(), true));
            SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
        }
        else if (mode == eCustomRotaryModeCompressorThreshold && CompressorThresholdUsable())
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_GENERIC,
                             CCValueToSegmentCount(cChannelStripText::cThresholdLower,
                                                   cChannelStripText::cThresholdUpper, mCompressorThreshold, false));
            SetRotaryTypeNameColour(ROTARY_TYPE_THRESHOLD, id);
        }
        else
        {
            off();
        }
        return;
    }
    case eRotaryFunctionSendLevel:
        // The index is tested directly rather than through MatrixIndexValid, so having no usable
        // send simply turns the display off without logging an error.
        if (HasMatrixSends() && IsMatrixSelected() && GetSelectedMixIndex() < cNumberOfMixes)
        {
            ShowLowerDisplay(only, LOWER_DISPLAY_LEVEL,
                             CCValueToSegmentCount(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper,
                                                   mMatrixLevels[GetSelectedMixIndex()], true));
            // The name and colour come from the selected mix, so they change with the selection.
            // SelectMixChannel shows this function again for that reason.
            SetRotarySendTypeNameColour(sChannelStripKey(GetSelectedMixType(), GetSelectedMixNumber()));
        }
        else
        {
            off();
        }
        return;
    default:
        off();
        return;
    }
}

// Gives the fader back to the strip's main level, unless the selected mix type is not a known one,
// in which case nothing changes. With a null listener the level goes out to all faders; with a
// given listener this method doesn't move its fader.
void cMixStrip::ShowOwnLevelFader(cChannelListener* listener, eChannelStripShiftMode mode)
{
    if (!StripKindHelpers::IsKnownSelectedType(GetSelectedMixType()))
        return;
    SetFaderControlsOwnLevel(true);
    if (!listener)
        UpdateListenersFader(nullptr, GetMainLevel());
    StripKindHelpers::ShowOwnLevelKeys(*this, listener, mode, false);
}

// Redraws everything that depends on the selected mix, for one listener or, with null, for all.
// Types other than the five handled here leave the listeners and the fader flag as they are.
void cMixStrip::ShowSelectedMix(cChannelListener* only)
{
    const eChannelStripType type = GetSelectedMixType();
    const UBYTE index = GetSelectedMixIndex();
    const auto fader = [&](UWORD value) {
        if (only)
            only->SetFader(value);
        else
            UpdateListenersFader(nullptr, value);
    };
    switch (type)
    {
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
    {
        if (!MatrixIndexValid(index, "selected send"))
            return;
        const sStripConfig own = GetStripConfig();
        // A matrix strip that is itself the selected mix is marked as selected instead of
        // assignable. Both type and number must match: stereo matrix 1 is marked when stereo
        // matrix 1 is selected, but not when mono matrix 1 is.
        const eChannelStripShiftMode mode = own.mStripType == type && own.mStripNumber == GetSelectedMixNumber()
                                                ? SHIFT_MODE_SELECTED_MIX
                                                : SHIFT_MODE_ASSIGNABLE;
        // The fader keeps the main level when sends on faders are off, when the encoder rotary
        // already sets the send level, or when this strip has no matrix sends.
        const bool ownLevel = GetManager()->GetNoSendsOnFaders() ||
                              GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel || !HasMatrixSends();
        ForListeners(only, [&](cChannelListener* listener) {
            listener->SetMixChannelIcon(type);
            listener->SetOnIcon(mMatrixOn[index]);
        });
        // SurfaceFader reads this flag to decide whether a fader move changes the send, so it has
        // to agree with the level put on the fader in the next line.
        SetFaderControlsOwnLevel(ownLevel);
        fader(ownLevel ? GetMainLevel() : mMatrixLevels[index]);
        ForListeners(only, [&](cChannelListener* listener) {
            listener->SetSORRotary(mMatrixLevels[index]);
            listener->SetPreIcon(mMatrixPre[index]);
            listener->SetMixAssignMode(mode);
            listener->SetPrePostMode(mode);
        });
        return;
    }
    case eChannelStripDCA:
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
    {
        // Only the DCA assignment needs the index, as there are several DCAs. Wedge and IEM are
        // one switch each.
        const bool on = type == eChannelStripDCA         ? GetDCAAssign(index)
                        : type == eChannelStripMonoWedge ? GetWedgeAssign()
                                                         : GetIEMAssign();
        ForListeners(only, [&](cChannelListener* listener) {
            listener->SetMixChannelIcon(type);
            listener->SetOnIcon(on);
            listener->SetMixAssignMode(SHIFT_MODE_ASSIGNABLE);
        });
        // These mixes are only assigned on or off and have no send level, so the fader stays on
        // the main level, and the pre icon and pre/post key are turned off below.
        SetFaderControlsOwnLevel(true);
        fader(GetMainLevel());
        ForListeners(only, [&](cChannelListener* listener) {
            listener->SetPreIcon(false);
            listener->SetPrePostMode(SHIFT_MODE_NONE);
        });
        return;
    }
    default:
        return;
    }
}

void cMixStrip::PutSendOnFaders()
{
    // Leaves the fader alone unless sending on it is allowed, the strip has matrix sends, and the
    // selection is a matrix within range. The index check also protects the array read that
    // follows.
    if (!MayPutSendOnFader() || !HasMatrixSends() || !IsMatrixSelected() || GetSelectedMixIndex() >= cNumberOfMixes)
        return;
    PutFaderOnSend(mMatrixLevels[GetSelectedMixIndex()]);
}

// ---- surface-wide changes ----------------------------------------------------------

void cMixStrip::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cChannelStripControl::Connect(listener);
    // Goes before the next two calls because it sets the rotary type from which their colour and
    // name follow.
    ShowRotaryFunction(listener, true);
    listener->SetRotaryColour(GetRotaryColour());
    listener->SetRotaryFunctionName(GetRotaryName());
    listener->SetGainRotary(GetPreAmpGain());
    UWORD pan = 0;
    // A strip without a pan reports 0.
    if (!GetPanValue(&pan))
        pan = 0;
    listener->SetPanRotary(pan);
    if (CompressorThresholdUsable())
    {
        for (int i = 0; i < cNumberOfCustomRotaries; ++i)
        {
            const auto id = static_cast<eCustomRotaryId>(i);
            if (GetManager()->GetCustomRotaryMode(id) != eCustomRotaryModeCompressorThreshold)
                continue;
            // The range is sent before the value, so the listener has the right scale when the
            // value arrives.
            listener->SetCustomRotaryRange(id, cChannelStripText::cThresholdLower, cChannelStripText::cThresholdUpper,
                                           false);
            listener->SetCustomRotaryValue(id, mCompressorThreshold);
        }
    }
    ShowSelectedMix(listener);
}

void cMixStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // The base class has to take the new selection first, as everything below reads it back
    // through the GetSelectedMix calls.
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    // In send level mode the encoder shows the send to the selected mix, so its value, name and
    // colour are out of date once the selection changes. The other functions don't depend on the
    // selection.
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel && HasMatrixSends())
    {
        ShowRotaryFunction(nullptr, false);
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
    }
    ShowSelectedMix(nullptr);
}

void cMixStrip::RotaryFunctionChange()
{
    ShowRotaryFunction(nullptr, false);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    // The encoder now sets the send level, so the fader goes back to the main level. With any
    // other function the send can return to the fader, provided sends on faders are not turned
    // off.
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
    {
        PutFaderOnOwnLevel();
        return;
    }
    if (!GetManager()->GetNoSendsOnFaders())
        PutSendOnFaders();
}

void cMixStrip::NoSendsOnFadersChanged()
{
    PutSendOnFaders();
}

void cMixStrip::NewRotaryMode(eCustomRotaryId id)
{
    // Compared as integers so that ids on either side of the valid range, such as a marker for no
    // rotary, are rejected before the manager is asked about them.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return;
    }
    const eCustomRotaryMode mode = GetManager()->GetCustomRotaryMode(id);
    const bool selected = GetManager()->IsCustomRotarySelected(id);
    if (mode == eCustomRotaryModeChannelLevel)
    {
        // The rotary gets its range and value even when it is not selected. Only a selected one
        // may also change the lower display and the strip's rotary type.
        UpdateListenersCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
        UpdateListenersCustomRotaryValue(nullptr, id, GetMainLevel());
        if (selected)
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL,
                                        CCValueToSegmentCount(cChannelStripText::cLevelLower,
                                                              cChannelStripText::cLevelUpper, GetMainLevel(), true));
            SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
        }
    }
    else if (mode == eCustomRotaryModeCompressorThreshold && CompressorThresholdUsable())
    {
        UpdateListenersCustomRotaryRange(id, cChannelStripText::cThresholdLower, cChannelStripText::cThresholdUpper,
                                         false);
        UpdateListenersCustomRotaryValue(nullptr, id, mCompressorThreshold);
        if (selected)
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(cChannelStripText::cThresholdLower,
                                                                                     cChannelStripText::cThresholdUpper,
                                                                                     mCompressorThreshold, false));
            SetRotaryTypeNameColour(ROTARY_TYPE_THRESHOLD, id);
        }
    }
    else if (selected)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    }
    // Comes last, after one of the branches above has set the type that decides the colour and
    // name.
    if (selected)
    {
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
    }
}

// ---- strip events -----------------------------------------------------------------

void cMixStrip::SurfaceGainRotary(UWORD value, cChannelListener* listener)
{
    // Only a real preamp needs a permission; without one the value is a trim and goes straight
    // through. A refusal returns before anything is stored, sent or redrawn.
    if (HasPreAmp())
    {
        const bool group = MixStripDetail::IsGroup(GetStripConfig().mStripType);
        if (!GetManager()->CheckUserPermission(group ? eUserPermissionPreamp : eUserPermissionMixExtIp))
            return;
    }
    UpdateListenersGainRotary(listener, value);
    SetPreAmp(value);
    ShowGainBar(nullptr);
}

void cMixStrip::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, listener);
    // The base class sees every id, but only one that names a real custom rotary goes on to the
    // mode lookup.
    if (static_cast<int>(id) >= 0 && static_cast<int>(id) < cNumberOfCustomRotaries)
        PerformCustomRotaryFunction(id, listener, value);
}

void cMixStrip::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value)
{
    // The threshold is the only mode handled here. A turn in any other mode ends without effect in
    // this method.
    if (GetManager()->GetCustomRotaryMode(id) != eCustomRotaryModeCompressorThreshold || !CompressorThresholdUsable())
        return;
    const bool group = MixStripDetail::IsGroup(GetStripConfig().mStripType);
    // Checked before the value is stored, so a refused turn doesn't reach the engine.
    if (!GetManager()->CheckUserPermission(group ? eUserPermissionInputDynamics : eUserPermissionMixCompressor))
        return;
    SetCompressorThreshold(value);
    UpdateListenersLowerDisplay(
        LOWER_DISPLAY_GENERIC,
        CCValueToSegmentCount(cChannelStripText::cThresholdLower, cChannelStripText::cThresholdUpper, value, false));
    DisplayGainValueText(listener, value);
    // Other custom rotaries that are also set to the threshold must show the same value as the one
    // just turned.
    UpdateListenersOtherCustomRotaryValue(id, eCustomRotaryModeCompressorThreshold, value);
}

void cMixStrip::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    // Done ahead of the checks, so the send rotaries are updated even when there is no matrix send
    // to change.
    UpdateListenersSORRotary(listener, value);
    if (!HasMatrixSends() || !IsMatrixSelected())
        return;
    const UBYTE matrix = GetSelectedMixIndex();
    if (!MatrixIndexValid(matrix, "send level"))
        return;
    SetMatrixGain(value, matrix);
    UpdateListenersLowerDisplay(
        LOWER_DISPLAY_LEVEL,
        CCValueToSegmentCount(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, value, true));
    DisplayGainValueText(listener, value);
}

void cMixStrip::SurfaceFader(UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceFader(value, listener);
    // The base class has already handled the move. It becomes a send level only if the fader
    // currently stands for a matrix send. FX send strips are stopped by the flag, which
    // ShowSelectedMix sets for strips without matrix sends when a matrix is selected.
    if (GetFaderControlsOwnLevel() || IsMatrixStrip() || !IsMatrixSelected())
        return;
    const UBYTE matrix = GetSelectedMixIndex();
    if (MatrixIndexValid(matrix, "send level"))
        SetMatrixGain(value, matrix);
}

// Works as a toggle: the state passed in is ignored and the stored assignment is inverted.
void cMixStrip::SurfaceTalkback(bool /*on*/, cChannelListener* listener)
{
    if (!GetManager()->CheckUserPermission(eUserPermissionAudioSettings))
    {
        // Puts the stored state back on the listener that was pressed, so its indicator doesn't
        // show a change that was refused.
        if (listener)
            listener->SetMix(GetTalkbackAssign());
        return;
    }
    // FX sends can't be assigned to talkback from the surface. The pressed listener is reset to
    // off, and nothing is stored or sent.
    if (IsFXSendStrip())
    {
        if (listener)
            listener->SetMix(false);
        return;
    }
    // The stored value is flipped first because both the message and the listener update read it
    // back.
    SetTalkbackAssign(!GetTalkbackAssign());
    InformSubscribersUBYTE(MixStripDetail::cMethodTalkback, BoolToUBYTE(GetTalkbackAssign()));
    UpdateListenersMix(nullptr, GetTalkbackAssign());
}
