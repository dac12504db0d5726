/*
 * Runs the strip of an aux or FX send bus, holding in three tables what each input, FX return and
 * group sends to that bus: on, pre, level and pan. Engine messages pass through EntrypointMessage
 * to ReceiveSend, which stores the value and refreshes the surface if that source is selected.
 * Surface actions go the other way: SelectedSource turns the selection into a table and index, and
 * the SetSend methods store the value and inform the subscribers. Selections without a table entry
 * fall back to the mix strip or to the bus's own level. FX sends take their own parameters from
 * the FX send mixer and have no matrix sends.
 */
#include "Surface/Core/Strips/cStripAuxChannel.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"

namespace StripAuxChannelDetail
{
// The three arrays below are indexed by eSource and must keep its order. A count is also the
// distance between the method blocks of its table, not just the table's size.
constexpr int cSourceCounts[cStripAuxChannel::cNumberOfSources] = {ChannelStripProtocol::cNumberOfInputs,
                                                                   ChannelStripProtocol::cNumberOfFXReturns,
                                                                   ChannelStripProtocol::cNumberOfMixes};
// The first method of each table. From here the setters find the pre, level and pan blocks by
// adding one, two or three times the count, so the four blocks must follow each other without
// gaps.
constexpr UWORD cFirstMethods[cStripAuxChannel::cNumberOfSources] = {
    cStripAuxChannel::M_FIRST_INPUT_ON, cStripAuxChannel::M_FIRST_FX_RETURN_ON, cStripAuxChannel::M_FIRST_GROUP_ON};
const char* const cSourceNames[cStripAuxChannel::cNumberOfSources] = {"input", "FX return", "group"};
// Blocks of a table, in method order.
enum eBlock : int
{
    // The order carries meaning: ReceiveSend reads blocks from BLOCK_LEVEL upwards as two-byte
    // values and the ones before it as one-byte switches.
    BLOCK_ON = 0,
    BLOCK_PRE = 1,
    BLOCK_LEVEL = 2,
    BLOCK_PAN = 3,
};

UBYTE LevelSegments(UWORD level)
{
    return StripKindHelpers::LevelSegments(level, true);
}
using StripKindHelpers::PanSegments;
} // namespace StripAuxChannelDetail

UBYTE cStripAuxChannel::MixNumberOf(const sMixerConfigurationSettings& settings, eChannelStripType type, UBYTE number)
{
    // Buses are numbered groups first, then mono FX sends, mono auxes, stereo FX sends and stereo
    // auxes, with two buses for each stereo one. With 4 mono and 2 stereo groups, 2 mono FX sends,
    // 6 mono auxes and 1 stereo FX send, the groups take 8 buses, mono aux 0 is bus 10, stereo FX
    // send 0 is bus 16 and stereo aux 1 is bus 8 + 2 + 6 + 2 + 2 = 20.
    const int groups = settings.mNumberOfMonoGroups + 2 * settings.mNumberOfStereoGroups;
    switch (type)
    {
    case eChannelStripMonoAux:
        return UBYTE(groups + settings.mNumberOfMonoFXSends + number);
    case eChannelStripStereoAux:
        return UBYTE(groups + settings.mNumberOfMonoFXSends + settings.mNumberOfMonoAuxes +
                     2 * settings.mNumberOfStereoFXSends + 2 * number);
    case eChannelStripMonoFXSend:
        return UBYTE(groups + number);
    case eChannelStripStereoFXSend:
        return UBYTE(groups + settings.mNumberOfMonoFXSends + settings.mNumberOfMonoAuxes + 2 * number);
    default:
        // Other strip types have no bus of this kind, so the caller gets the no-mix value instead
        // of a number that could belong to another bus.
        return sMixerConfigurationSettings::cNoMix;
    }
}

cStripAuxChannel::cStripAuxChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                   const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper, bool isFXSend,
                                   const cDravexStatusManager* surfaceExpanders,
                                   const cDravexStatusManager* rackExpanders)
    : cMixStrip(name, cNumberOfParameters, config, manager, engine, mapper, surfaceExpanders, rackExpanders)
    , mEngineView(engine)
    , mIsFXSend(isFXSend)
{
    using namespace StripAuxChannelDetail;
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    const UBYTE mix = MixNumberOf(settings, config.mStripType, config.mStripNumber);
    // Both numbers must be set before the links are made, because CreateAssignments reads the bus
    // back through GetMixNumber.
    SetEngineChannelNumber(mix);
    SetProcessingChannelNumber(mix);
    SetStereo(config.mStripType == eChannelStripStereoAux || config.mStripType == eChannelStripStereoFXSend);
    if (isFXSend)
    {
        // The FX send mixer counts sends, not buses: mono ones first, then each stereo one as a
        // single step. With 2 mono FX sends, stereo FX send 1 has FX number 3, although its bus
        // number moves on by two per stereo send.
        mFXNumber = config.mStripType == eChannelStripStereoFXSend
                        ? UBYTE(settings.mNumberOfMonoFXSends + config.mStripNumber)
                        : config.mStripNumber;
        SetSocketText("      ");
    }
    // The tables get their full size before any link is made, because ReceiveSend writes into them
    // by index and does not grow them.
    for (int s = 0; s < cNumberOfSources; ++s)
    {
        sSendTable& table = mSends[s];
        table.mFirstMethod = cFirstMethods[s];
        table.mCount = cSourceCounts[s];
        table.mOn.assign(table.mCount, false);
        table.mPre.assign(table.mCount, false);
        // Stands until a value arrives from the engine or the surface; the switches start off and
        // the pans at 0.
        table.mLevel.assign(table.mCount, cInitialSendLevel);
        table.mPan.assign(table.mCount, 0);
    }
    SetDSPChannelString();
    CreateAssignments(GetEnginePrefix());
}

cStripAuxChannel::~cStripAuxChannel() = default;

// ---- links ------------------------------------------------------------------------

void cStripAuxChannel::CreateAssignments(const std::string& prefix)
{
    // Links the bus's sends and its own parameters to the engine. Here b is the bus number in the
    // mixers' send matrices, while k counts only strips of the same kind and is used to find the
    // name and colour.
    const char* self = GetName();
    const UBYTE b = GetMixNumber();
    const UBYTE k = GetStripConfig().mStripNumber;
    auto both = [self](const std::string& source, int sourceMethod, int own) {
        StripKindHelpers::LinkBothWays(source, sourceMethod, self, own);
    };
    // Used for what the strip only displays: name, colour, meters, peak and the mute by DCA. The
    // sync flag is 0 for the level meters and 1 for the others.
    auto fromEngine = [self](const std::string& source, int sourceMethod, int own, UBYTE sync) {
        StripKindHelpers::LinkFromEngine(source, sourceMethod, self, own, sync != 0);
    };
    // An FX send skips the mix strip's links, since its level, mute and DCA membership are linked
    // to the FX send mixer further down and it has no matrix sends.
    if (!mIsFXSend)
    {
        cMixStrip::CreateAssignments();
        CreateMatrixAssignments();
    }
    namespace MM = MixMixerProtocol;
    namespace IM = InputMixerProtocol;
    using StripKindHelpers::EngineMethod;
    const std::string inputs = prefix + IM::cName;
    for (int i = 0; i < 128; ++i)
    {
        both(inputs, EngineMethod(IM::eAuxOn, i, b), M_FIRST_INPUT_ON + i);
        both(inputs, EngineMethod(IM::eAuxPre, i, b), M_FIRST_INPUT_PRE + i);
        both(inputs, EngineMethod(IM::eSendLevel, i, b), M_FIRST_INPUT_LEVEL + i);
        both(inputs, EngineMethod(IM::eAuxPan, i, b), M_FIRST_INPUT_PAN + i);
    }
    namespace FXR = FXReturnMixerProtocol;
    const std::string returns = prefix + FXR::cName;
    // FX returns are linked by the first channel of each pair, so the method offsets are 0, 2, 4
    // and so on, and the same offset is the index in the table.
    for (int r = 0; r < FXR::cNumberOfChannels; r += 2)
    {
        both(returns, EngineMethod(FXR::eAuxOn, r, b), M_FIRST_FX_RETURN_ON + r);
        both(returns, EngineMethod(FXR::eAuxPre, r, b), M_FIRST_FX_RETURN_PRE + r);
        both(returns, EngineMethod(FXR::eSendLevel, r, b), M_FIRST_FX_RETURN_LEVEL + r);
        both(returns, EngineMethod(FXR::eAuxPan, r, b), M_FIRST_FX_RETURN_PAN + r);
    }
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    const std::string mixes = prefix + MM::cName;
    const int monoGroups = settings.mNumberOfMonoGroups;
    const int groupBuses = monoGroups + 2 * settings.mNumberOfStereoGroups;
    // A mono group is one bus and a stereo group two, of which the first carries the link. With 4
    // mono and 2 stereo groups, g takes the values 0, 1, 2, 3, 4 and 6. ForEachSourceSend walks
    // the groups in the same steps, so the two loops must change together.
    for (int g = 0; g < groupBuses && g < cNumberOfMixes; g += (g < monoGroups ? 1 : 2))
    {
        both(mixes, EngineMethod(MM::eAuxOn, g, b), M_FIRST_GROUP_ON + g);
        both(mixes, EngineMethod(MM::eAuxPre, g, b), M_FIRST_GROUP_PRE + g);
        both(mixes, EngineMethod(MM::eAuxGain, g, b), M_FIRST_GROUP_LEVEL + g);
        both(mixes, EngineMethod(MM::eAuxPan, g, b), M_FIRST_GROUP_PAN + g);
    }
    const bool stereo = IsStereo();
    if (mIsFXSend)
    {
        // From here the FX number is the index, not the bus number b that addresses the sends
        // above.
        const UBYTE f = mFXNumber;
        namespace FXS = FXSendMixerProtocol;
        const std::string sends = prefix + FXS::cName;
        both(sends, EngineMethod(FXS::eGain, f), Method(P_MAIN_LEVEL));
        both(sends, EngineMethod(FXS::eMute, f), Method(P_MUTE));
        fromEngine(sends, EngineMethod(FXS::eMutedByDCA, f), Method(P_DCA_MUTED), 1);
        for (int d = 0; d < cNumberOfDCAs; ++d)
            both(sends, EngineMethod(FXS::eDCAAssign, f, d), Method(P_FIRST_DCA_ASSIGN + d));
        both(sends, EngineMethod(FXS::eWedge, f), Method(P_WEDGE_ASSIGN));
        both(sends, EngineMethod(FXS::eIEM, f), Method(P_IEM_ASSIGN));
        both(prefix + SceneManagerProtocol::cSafesManagerName,
             SceneManagerProtocol::Safes::Method(SceneManagerProtocol::Safes::P_FX_SEND_ALL_SAFE, f),
             Method(P_MAIN_SCENE_SAFE));
        const StripKindHelpers::sNameColourSource names =
            StripKindHelpers::NameColourSource(prefix, stereo ? eChannelStripStereoFXSend : eChannelStripMonoFXSend, k);
        fromEngine(names.mManager, names.mNameMethod, Method(P_NAME), 1);
        fromEngine(names.mManager, names.mColourMethod, Method(P_COLOUR), 1);
        const int meter = MeteringRepeaterProtocol::FXSendMeter(UBYTE(f));
        fromEngine(MeteringRepeaterProtocol::cName, meter, Method(P_METER_MONO_LEFT), 0);
        fromEngine(MeteringRepeaterProtocol::cName, EngineMethod(MeteringRepeaterProtocol::eFXPeakIndicator1, f),
                   Method(P_PEAK_MONO_LEFT), 1);
        // The right meter directly follows the left one in the repeater's numbering.
        if (stereo)
            fromEngine(MeteringRepeaterProtocol::cName, meter + 1, Method(P_METER_RIGHT), 0);
        // Ends here because the name and colour links below look the strip up among the auxes.
        return;
    }
    const StripKindHelpers::sNameColourSource names =
        StripKindHelpers::NameColourSource(prefix, stereo ? eChannelStripStereoAux : eChannelStripMonoAux, k);
    fromEngine(names.mManager, names.mNameMethod, Method(P_NAME), 1);
    fromEngine(names.mManager, names.mColourMethod, Method(P_COLOUR), 1);
}

void cStripAuxChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    // An aux is soloed through the mix mixer like other mixes, an FX send through the FX send
    // mixer under its FX number. The same call makes or takes away the link, depending on remove.
    if (!mIsFXSend)
    {
        cMixStrip::CreatePAFLAssignments(remove, paflNumber);
        return;
    }
    const std::string sends = GetEnginePrefix() + FXSendMixerProtocol::cName;
    CreateAssignmentsUtility(sends.c_str(),
                             StripKindHelpers::EngineMethod(FXSendMixerProtocol::ePAFL, mFXNumber, paflNumber),
                             GetName(), Method(P_PAFL), true, remove, 1);
}

UBYTE cStripAuxChannel::GetFXChannelNumber() const
{
    // Ask this of FX send strips only: the 0 returned for an aux is also the number of the first
    // FX send, so the trace is the only sign of a wrong call.
    if (!mIsFXSend)
    {
        KV_ERR("Aux channels do not have an FX number");
        return 0;
    }
    return mFXNumber;
}

// ---- the send tables --------------------------------------------------------------

bool cStripAuxChannel::IndexValid(eSource source, UBYTE index) const
{
    // A source outside the tables is refused silently, as it just means nothing is selected; an
    // index outside a table is traced. The accessors below call this before they touch a table.
    if (source < 0 || source >= cNumberOfSources)
        return false;
    if (index < mSends[source].mCount)
        return true;
    KV_ERR("%s: %s %u out of range; ignored", GetName(), StripAuxChannelDetail::cSourceNames[source],
           static_cast<unsigned>(index));
    return false;
}

bool cStripAuxChannel::GetSendAssign(eSource source, UBYTE index) const
{
    // The order of the operands matters: the table is read only after the check has passed.
    return IndexValid(source, index) && mSends[source].mOn[index];
}

bool cStripAuxChannel::GetSendPre(eSource source, UBYTE index) const
{
    return IndexValid(source, index) && mSends[source].mPre[index];
}

UWORD cStripAuxChannel::GetSendGain(eSource source, UBYTE index) const
{
    return IndexValid(source, index) ? mSends[source].mLevel[index] : UWORD(0);
}

UWORD cStripAuxChannel::GetSendPan(eSource source, UBYTE index) const
{
    return IndexValid(source, index) ? mSends[source].mPan[index] : UWORD(0);
}

void cStripAuxChannel::SetSendAssign(eSource source, bool on, UBYTE index)
{
    // A switch that already has the value sends nothing, so setting a whole table informs the
    // subscribers just of the real changes.
    if (!IndexValid(source, index) || mSends[source].mOn[index] == on)
        return;
    mSends[source].mOn[index] = on;
    InformSubscribersUBYTE(UWORD(mSends[source].mFirstMethod + index), BoolToUBYTE(on));
}

void cStripAuxChannel::SetSendPre(eSource source, bool pre, UBYTE index)
{
    if (!IndexValid(source, index) || mSends[source].mPre[index] == pre)
        return;
    mSends[source].mPre[index] = pre;
    // The pre block starts one table length after the on block. In a table of 64 entries, index 5
    // has its on switch at the first method + 5, pre at + 69, level at + 133 and pan at + 197.
    InformSubscribersUBYTE(UWORD(mSends[source].mFirstMethod + mSends[source].mCount + index), BoolToUBYTE(pre));
}

void cStripAuxChannel::SetSendGain(eSource source, UWORD value, UBYTE index)
{
    if (!IndexValid(source, index))
        return;
    // Levels and pans are sent on even when the value is unchanged, unlike the two switches above.
    mSends[source].mLevel[index] = value;
    InformSubscribersUWORD(UWORD(mSends[source].mFirstMethod + 2 * mSends[source].mCount + index), value);
}

void cStripAuxChannel::SetSendPan(eSource source, UWORD value, UBYTE index)
{
    if (!IndexValid(source, index))
        return;
    mSends[source].mPan[index] = value;
    InformSubscribersUWORD(UWORD(mSends[source].mFirstMethod + 3 * mSends[source].mCount + index), value);
}

void cStripAuxChannel::ForEachSourceSend(void (cStripAuxChannel::*set)(eSource, bool, UBYTE), bool value)
{
    // Applies one of the two switch setters to the sources that feed this bus. The setter is
    // passed as a member pointer so that on and pre share the same walk over the three tables.
    for (int i = 0; i < mSends[SOURCE_INPUT].mCount; ++i)
        (this->*set)(SOURCE_INPUT, value, UBYTE(i));
    for (int r = 0; r < mSends[SOURCE_FX_RETURN].mCount; ++r)
        (this->*set)(SOURCE_FX_RETURN, value, UBYTE(r));
    // The group layout is read from the configuration at each call, since the table has room for
    // every mix but only the first buses are groups.
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    const int monoGroups = settings.mNumberOfMonoGroups;
    const int groupBuses = monoGroups + 2 * settings.mNumberOfStereoGroups;
    for (int g = 0; g < groupBuses && g < cNumberOfMixes; g += (g < monoGroups ? 1 : 2))
        (this->*set)(SOURCE_GROUP, value, UBYTE(g));
}

void cStripAuxChannel::SetGlobalAssign(bool on)
{
    ForEachSourceSend(&cStripAuxChannel::SetSendAssign, on);
}

void cStripAuxChannel::SetGlobalPre(bool pre)
{
    ForEachSourceSend(&cStripAuxChannel::SetSendPre, pre);
}

// ---- the selection ----------------------------------------------------------------

cStripAuxChannel::eSource cStripAuxChannel::SelectedSource(UBYTE& index) const
{
    // Turns the selected mix into a table and an index. The index is left untouched when the
    // selected type has no table, so callers start it at 0 and use it only if the result is not
    // SOURCE_NONE.
    eSource source;
    switch (GetSelectedMixType())
    {
    case eChannelStripInput:
        source = SOURCE_INPUT;
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        source = SOURCE_GROUP;
        break;
    case eChannelStripFXReturn:
        source = SOURCE_FX_RETURN;
        break;
    default:
        return SOURCE_NONE;
    }
    // All three tables are indexed by the mix index, not by the strip number; for groups it is the
    // bus number, so mono and stereo groups can share one table.
    index = GetSelectedMixIndex();
    return IndexValid(source, index) ? source : SOURCE_NONE;
}

bool cStripAuxChannel::IsSelfSelected() const
{
    // Numbers start again for each kind of strip, so mono aux 1 and stereo aux 1 differ only in
    // type and both parts must match.
    return GetSelectedMixType() == GetStripConfig().mStripType &&
           GetSelectedMixNumber() == GetStripConfig().mStripNumber;
}

bool cStripAuxChannel::SendsOnFaders() const
{
    // The send is on the fader only if that mode is not switched off and the rotary does not
    // already carry the send level; in both other cases the fader keeps the bus's own level.
    return !GetManager()->GetNoSendsOnFaders() && GetManager()->GetEncoderRotaryFunction() != eRotaryFunctionSendLevel;
}

bool cStripAuxChannel::IsInputPan() const
{
    return IsStereo() && GetSelectedMixType() == eChannelStripInput;
}

bool cStripAuxChannel::IsFXReturnPan() const
{
    return IsStereo() && GetSelectedMixType() == eChannelStripFXReturn;
}

bool cStripAuxChannel::IsGroupPan() const
{
    return IsStereo() &&
           (GetSelectedMixType() == eChannelStripMonoGroup || GetSelectedMixType() == eChannelStripStereoGroup);
}

bool cStripAuxChannel::GetPanValue(UWORD* value)
{
    // Looks for a source's pan into a stereo bus first, then for this aux's pan into a selected
    // stereo matrix, which a mono aux has too. The pointer may be null to ask only whether there
    // is a pan, and nothing is written when the answer is false.
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    if (IsStereo() && source != SOURCE_NONE)
    {
        if (value)
            *value = mSends[source].mPan[index];
        return true;
    }
    if (!mIsFXSend && IsMatrixPan() && GetSelectedMixIndex() < cNumberOfMixes)
    {
        if (value)
            *value = GetMatrixPan(GetSelectedMixIndex());
        return true;
    }
    return false;
}

bool cStripAuxChannel::IsBalance()
{
    // A mono bus can still have a pan towards a stereo matrix, but with one signal to place it is
    // a pan and not a balance.
    if (!IsStereo())
        return false;
    switch (GetSelectedMixType())
    {
    case eChannelStripStereoGroup:
    case eChannelStripStereoMatrix:
    case eChannelStripFXReturn:
        return true;
    case eChannelStripInput:
    {
        sInputConfigurationSettings inputs;
        // Inputs are configured in pairs: input index 5 belongs to pair 2, and both inputs of a
        // stereo pair show a balance. Without an engine view or a configuration the input counts
        // as mono.
        const UBYTE pair = UBYTE(GetSelectedMixIndex() / 2);
        return mEngineView && mEngineView->GetEngineInputConfiguration(inputs) && pair < cNumberOfInputPairs &&
               inputs.mPairIsStereo[pair] != 0;
    }
    default:
        return false;
    }
}

// ---- engine replies ---------------------------------------------------------------

void cStripAuxChannel::EntrypointMessage(cKVNetMessage& message)
{
    using namespace StripAuxChannelDetail;
    using F = ChannelStripProtocol::Aux::eFamily;
    using S = cStripAuxChannel;
    using A = const ChannelStripProtocol::Aux::sAddress&;
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        {F::eInputOn,       [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_INPUT, BLOCK_ON, a.mBus); }},
        {F::eInputPre,      [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_INPUT, BLOCK_PRE, a.mBus); }},
        {F::eInputLevel,    [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_INPUT, BLOCK_LEVEL, a.mBus); }},
        {F::eInputPan,      [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_INPUT, BLOCK_PAN, a.mBus); }},
        {F::eFXReturnOn,    [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_FX_RETURN, BLOCK_ON, a.mBus); }},
        {F::eFXReturnPre,   [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_FX_RETURN, BLOCK_PRE, a.mBus); }},
        {F::eFXReturnLevel, [](S& s, cKVNetMessage& m, A a) {
             s.ReceiveSend(m, SOURCE_FX_RETURN, BLOCK_LEVEL, a.mBus);
         }},
        {F::eFXReturnPan,   [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_FX_RETURN, BLOCK_PAN, a.mBus); }},
        {F::eGroupOn,       [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_GROUP, BLOCK_ON, a.mBus); }},
        {F::eGroupPre,      [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_GROUP, BLOCK_PRE, a.mBus); }},
        {F::eGroupLevel,    [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_GROUP, BLOCK_LEVEL, a.mBus); }},
        {F::eGroupPan,      [](S& s, cKVNetMessage& m, A a) { s.ReceiveSend(m, SOURCE_GROUP, BLOCK_PAN, a.mBus); }},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every send family");
    // A row picks the table and the block, and the decoded address gives the index in the table.
    // Messages that no row takes belong to the parameters shared by all mixes, so they go on to
    // the mix strip.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cMixStrip::EntrypointMessage(message);
}

void cStripAuxChannel::ReceiveSend(cKVNetMessage& message, eSource source, int block, UBYTE index)
{
    using namespace StripAuxChannelDetail;
    const bool word = block >= BLOCK_LEVEL;
    // The size is checked before the payload is read: two bytes for level and pan, one for on and
    // pre. A message that fails leaves the table as it was.
    if (!CheckPayload(message, word ? 2 : 1, "send"))
        return;
    sSendTable& table = mSends[source];
    const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    // The index alone does not identify the source, because input 4, FX return 4 and group bus 4
    // share it; the selected type has to match too. For a group, the bus's own type tells whether
    // a mono or a stereo group must be selected.
    bool shown = GetSelectedMixIndex() == index;
    if (source == SOURCE_GROUP)
        shown = shown && GetSelectedMixType() == GetMixType(index);
    else
        shown = shown && GetSelectedMixType() == (source == SOURCE_INPUT ? eChannelStripInput : eChannelStripFXReturn);
    switch (block)
    {
    case BLOCK_ON:
        // The engine's values go straight into the table and not through the SetSend methods,
        // which would inform the subscribers and send the value back.
        table.mOn[index] = UBYTEToBool(UBYTE(value), GetName(), "send on");
        if (shown)
            UpdateListenersOnIcon(table.mOn[index]);
        break;
    case BLOCK_PRE:
        table.mPre[index] = UBYTEToBool(UBYTE(value), GetName(), "send pre");
        if (shown)
            UpdateListenersPreIcon(table.mPre[index]);
        break;
    case BLOCK_LEVEL:
        table.mLevel[index] = value;
        if (shown)
            UpdateFrontEndAuxGain(value);
        break;
    default:
        // Stored even when the source is not selected, so that the right pan is there once it is.
        table.mPan[index] = value;
        if (!shown)
            break;
        UpdateListenersPanRotary(nullptr, value);
        // The rotary position follows in any mode, but the bar under the text belongs to the
        // current rotary function and must not be overwritten by another one.
        if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionPan)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value, cChannelStripText::cPanUpper));
        break;
    }
}

void cStripAuxChannel::UpdateFrontEndAuxGain(UWORD value)
{
    // A level from the engine moves the fader only while it carries the send; otherwise the fader
    // would jump away from the bus's own level.
    if (SendsOnFaders())
        UpdateListenersFader(nullptr, value);
    UpdateListenersSORRotary(nullptr, value);
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripAuxChannelDetail::LevelSegments(value));
}

// ---- display ----------------------------------------------------------------------

void cStripAuxChannel::ShowSendRotary(cChannelListener* listener)
{
    // Shows the send on one listener, or on all of them when listener is null. With no source
    // selected the bar is left alone, but the rotary's colour and name are still refreshed.
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    if (source != SOURCE_NONE)
    {
        const UBYTE segments = StripAuxChannelDetail::LevelSegments(mSends[source].mLevel[index]);
        if (listener)
            listener->SetLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
        else
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
        // Set before the rotary's colour and name are handed to the listeners below, so that these
        // match the selected source.
        SetRotarySendTypeNameColour(sChannelStripKey(GetSelectedMixType(), GetSelectedMixNumber()));
    }
    if (listener)
    {
        listener->SetRotaryColour(GetRotaryColour());
        listener->SetRotaryFunctionName(GetRotaryName());
        return;
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripAuxChannel::ShowPanRotary()
{
    // Starts at 0 because GetPanValue leaves it untouched when there is no pan.
    UWORD pan = 0;
    const bool hasPan = GetPanValue(&pan);
    StripKindHelpers::ShowPanFunction(*this, hasPan, pan, IsBalance());
}

void cStripAuxChannel::ShowKeysAndFader(cChannelListener* listener)
{
    // Chooses what the keys and the fader stand for: the selected source's send, or the bus's own
    // level. A null listener means all of them.
    const eChannelStripType type = GetSelectedMixType();
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    if (source != SOURCE_NONE)
    {
        const sSendTable& table = mSends[source];
        const bool onFaders = SendsOnFaders();
        // SurfaceFader reads this flag later to decide whether a move changes the send, so it has
        // to agree with the level put on the fader below.
        SetFaderControlsOwnLevel(!onFaders);
        StripKindHelpers::sMixKeys keys;
        // Groups keep their selected type so that mono and stereo ones can show different icons.
        keys.mIcon = source == SOURCE_GROUP   ? type
                     : source == SOURCE_INPUT ? eChannelStripInput
                                              : eChannelStripFXReturn;
        keys.mOn = table.mOn[index];
        keys.mAssignMode = keys.mPrePostMode = SHIFT_MODE_ASSIGNABLE;
        keys.mFader = onFaders ? table.mLevel[index] : GetMainLevel();
        keys.mPre = table.mPre[index];
        StripKindHelpers::ShowMixKeys(*this, listener, keys);
        // The send rotary gets the send level in either mode, even while the fader shows the bus's
        // own level.
        if (listener)
            listener->SetSORRotary(table.mLevel[index]);
        else
            UpdateListenersSORRotary(nullptr, table.mLevel[index]);
        return;
    }
    // Only selections without a source get here. With nothing or any mix from the auxes to the
    // mains selected, the keys are live just for this strip itself; an FX send shows no keys for a
    // matrix. The range tests rely on the order of the strip types in their enum. Types that the
    // mix strip shows leave without touching the fader.
    eChannelStripShiftMode mode;
    if (type == eChannelStripNone || (type >= eChannelStripMonoAux && type <= eChannelStripMain))
        mode = IsSelfSelected() ? SHIFT_MODE_SELECTED_MIX : SHIFT_MODE_NONE;
    else if ((type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix) && mIsFXSend)
        mode = SHIFT_MODE_NONE;
    else if (type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix ||
             (type >= eChannelStripDCA && type <= eChannelStripStereoIEM) || type == eChannelStripInput ||
             type == eChannelStripMonoGroup || type == eChannelStripStereoGroup || type == eChannelStripFXReturn)
        return; // the mix strip's, or a source index already traced
    else
    {
        KV_ERR("Unknown mCurrentMixChannelType");
        return;
    }
    // With no source selected a fader move must not reach a send table, so the fader goes back to
    // the bus's own level.
    SetFaderControlsOwnLevel(true);
    StripKindHelpers::ShowOwnLevelKeys(*this, listener, mode, false);
}

void cStripAuxChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The mix strip shows its part first, so the keys, fader and text for this strip's sends come
    // last and stand.
    cMixStrip::Connect(listener);
    if (GetManager()->GetEncoderRotaryFunction() == eRotaryFunctionSendLevel)
        ShowSendRotary(listener);
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripAuxChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // Comes first because everything below reads the new selection back.
    cMixStrip::SelectMixChannel(type, number, mixIndex);
    UWORD pan = 0;
    if (GetPanValue(&pan))
        UpdateListenersPanRotary(nullptr, pan);
    const eChannelRotaryFunction function = GetManager()->GetEncoderRotaryFunction();
    if (function == eRotaryFunctionSendLevel)
        ShowSendRotary(nullptr);
    else if (function == eRotaryFunctionPan)
        ShowPanRotary();
    ShowKeysAndFader(nullptr);
}

void cStripAuxChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    const eChannelRotaryFunction function = GetManager()->GetEncoderRotaryFunction();
    if (function == eRotaryFunctionSendLevel)
    {
        UBYTE index = 0;
        if (SelectedSource(index) != SOURCE_NONE)
            ShowSendRotary(nullptr);
        // The rotary now carries the send level, so the fader gives it up and shows the bus's own
        // level, in line with SendsOnFaders.
        PutFaderOnOwnLevel();
        return;
    }
    if (function == eRotaryFunctionPan)
        ShowPanRotary();
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    // The send-level function has already returned, so this test amounts to SendsOnFaders: once
    // the rotary leaves the send level, the fader may take the send again.
    if (!GetManager()->GetNoSendsOnFaders() && source != SOURCE_NONE)
    {
        PutFaderOnSend(mSends[source].mLevel[index]);
    }
}

void cStripAuxChannel::NoSendsOnFadersChanged()
{
    if (!MayPutSendOnFader())
        return;
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    // A selected matrix has no entry in the send tables, so the mix strip deals with it.
    if (source == SOURCE_NONE)
    {
        cMixStrip::NoSendsOnFadersChanged();
        return;
    }
    PutFaderOnSend(mSends[source].mLevel[index]);
}

// ---- surface actions --------------------------------------------------------------

void cStripAuxChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    // Takes the same order as GetPanValue, so the knob changes the pan that is shown. Without a
    // pan the method returns before the bar and the value text are touched.
    if (IsStereo() && source != SOURCE_NONE)
        SetSendPan(source, value, index);
    else if (!mIsFXSend && GetSelectedMixType() == eChannelStripStereoMatrix)
        SetMatrixPan(value, GetSelectedMixIndex());
    else
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN,
                                StripAuxChannelDetail::PanSegments(value, cChannelStripText::cPanUpper));
    DisplayPanValueText(listener, value);
}

void cStripAuxChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    cMixStrip::SurfaceFader(value, listener);
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    // The flag comes from the last display update, not from the current mode, so a move changes
    // what the fader was last set to show.
    if (!GetFaderControlsOwnLevel() && source != SOURCE_NONE)
        SetSendGain(source, value, index);
}

void cStripAuxChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    // Without a source the rotary may be on a matrix send, which the mix strip holds.
    if (source == SOURCE_NONE)
    {
        cMixStrip::SurfaceSORRotary(value, listener);
        return;
    }
    UpdateListenersSORRotary(listener, value);
    SetSendGain(source, value, index);
    // Shown without asking for the rotary function, unlike in UpdateFrontEndAuxGain, because the
    // user is turning this very control.
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripAuxChannelDetail::LevelSegments(value));
    DisplayGainValueText(listener, value);
}

void cStripAuxChannel::ToggleOn(cChannelListener* /*listener*/)
{
    // A DCA or monitor is tried only if ToggleKey did not claim the press. A press refused for
    // lack of permission counts as claimed, so it cannot switch something else instead.
    if (!ToggleKey(false))
        StripKindHelpers::ToggleDCAOrMonitor(*this, *GetManager());
}

void cStripAuxChannel::TogglePre()
{
    // The result is not needed, since the pre key has no DCA or monitor function to fall back to.
    ToggleKey(true);
}

bool cStripAuxChannel::ToggleKey(bool pre)
{
    iChannelStripManager* manager = GetManager();
    UBYTE index = 0;
    const eSource source = SelectedSource(index);
    if (source != SOURCE_NONE)
    {
        // Returns true although nothing changed: the key belonged to this send and was only
        // denied.
        if (!manager->CheckUserPermission(eUserPermissionChannelRouting))
            return true;
        if (pre)
        {
            SetSendPre(source, !mSends[source].mPre[index], index);
            // Read back from the table, which the setter has already changed, so the icon follows
            // at once without waiting for the engine.
            UpdateListenersPreIcon(mSends[source].mPre[index]);
        }
        else
        {
            SetSendAssign(source, !mSends[source].mOn[index], index);
            UpdateListenersOnIcon(mSends[source].mOn[index]);
        }
        return true;
    }
    switch (GetSelectedMixType())
    {
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        // Only the bus itself selected switches every source's send.
        if (!IsSelfSelected() || !manager->CheckUserPermission(eUserPermissionChannelRouting))
            return true;
        if (pre)
        {
            // The direction comes from a flag that flips with each press, not from the sends,
            // which may be mixed: if one press sets all to pre, the next sets all to post whatever
            // was changed in between.
            SetGlobalPre(mNextGlobalPre);
            mNextGlobalPre = !mNextGlobalPre;
        }
        else
        {
            // Has its own flag, so presses of the on and pre keys alternate independently.
            SetGlobalAssign(mNextGlobalOn);
            mNextGlobalOn = !mNextGlobalOn;
        }
        return true;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        // On an FX send a matrix selection does nothing, but the press still counts as handled.
        if (!mIsFXSend && manager->CheckUserPermission(eUserPermissionChannelRouting))
        {
            if (pre)
                ToggleMatrixPre();
            else
                ToggleMatrixOn();
        }
        return true;
    default:
        // Tells ToggleOn that the selection is not a send of this strip, so it may try a DCA or
        // monitor.
        return false;
    }
}
