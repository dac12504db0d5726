/*
 * Links one matrix's on and pre routing from every source mix to this strip and keeps a copy of it
 * in two arrays indexed by source. The constructor works out the mix number and the source count,
 * then creates the links; both arrays and all loops depend on that count. Engine messages enter
 * through EntrypointMessage and end in ReceiveRouting, while the strip's keys go through ToggleOn
 * and TogglePre to the two SetGlobal methods, which change the copy and inform subscribers. The
 * fader and key display is refreshed on connection and on each mix selection.
 */
#include "Surface/Core/Strips/cStripMatrixChannel.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/StripParameterHandlers.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <algorithm>
#include <string>

int cStripMatrixChannel::SourceCountOf(const sMixerConfigurationSettings& settings)
{
    // A stereo mix counts twice, once for each leg. With 8 mono groups, 4 mono FX sends, 8 mono
    // auxes, 3 main channels and 7 stereo mixes in all, the count is 8 + 4 + 8 + 3 + 2 * 7 = 37.
    // PAFLs and matrices are left out because they do not feed a matrix.
    return settings.mNumberOfMonoGroups + settings.mNumberOfMonoFXSends + settings.mNumberOfMonoAuxes +
           settings.GetNumberOfMainMixChannels() +
           2 * (settings.mNumberOfStereoGroups + settings.mNumberOfStereoFXSends + settings.mNumberOfStereoAuxes);
}

UBYTE cStripMatrixChannel::MixNumberOf(const sMixerConfigurationSettings& settings, eChannelStripType type,
                                       UBYTE number)
{
    // Matrices are numbered after the sources and the PAFL legs, mono ones first. With 37 sources
    // and 2 PAFLs the first matrix is mix 41, so mono matrix 3 is 44; with 8 mono matrices, stereo
    // matrix 3 starts at 41 + 8 + 6 = 55.
    const int before = SourceCountOf(settings) + 2 * settings.mNumberOfPAFLs;
    if (type == eChannelStripMonoMatrix)
        return UBYTE(before + number);
    if (type == eChannelStripStereoMatrix)
        return UBYTE(before + settings.mNumberOfMonoMatrices + 2 * number);
    return sMixerConfigurationSettings::cNoMix;
}

cStripMatrixChannel::cStripMatrixChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                         const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                                         const cDravexStatusManager* surfaceExpanders,
                                         const cDravexStatusManager* rackExpanders)
    : cMixStrip(name, cNumberOfMixStripParameters, config, manager, engine, mapper, surfaceExpanders, rackExpanders)
{
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    const UBYTE mix = MixNumberOf(settings, config.mStripType, config.mStripNumber);
    // The cap keeps every loop over the sources inside mSourceOn and mSourcePre, which hold
    // cNumberOfMixes entries. It must be set before the matrix links are created, since it bounds
    // their loop.
    mSourceCount = std::min(SourceCountOf(settings), static_cast<int>(cNumberOfMixes));
    SetEngineChannelNumber(mix);
    SetProcessingChannelNumber(mix);
    // CreateMatrixChannelAssignments reads IsStereo() to choose the name and colour manager, so
    // this has to come before it.
    SetStereo(config.mStripType == eChannelStripStereoMatrix);
    SetDSPChannelString();
    cMixStrip::CreateAssignments();
    CreateMatrixChannelAssignments();
}

void cStripMatrixChannel::CreateMatrixChannelAssignments()
{
    const std::string prefix = GetEnginePrefix();
    const std::string mixes = prefix + MixMixerProtocol::cName;
    const char* self = GetName();
    const UBYTE matrix = GetMixNumber();
    // The engine method is addressed by source and matrix, but the strip's own method by source
    // alone: source 5 arrives at P_FIRST_MATRIX_ON + 5 whichever matrix this is.
    for (int s = 0; s < mSourceCount; ++s)
    {
        CreateAssignmentsUtility(mixes.c_str(), StripKindHelpers::EngineMethod(MixMixerProtocol::eMatrixOn, s, matrix),
                                 self, Method(P_FIRST_MATRIX_ON + s), true, 0, 1);
        CreateAssignmentsUtility(mixes.c_str(), StripKindHelpers::EngineMethod(MixMixerProtocol::eMatrixPre, s, matrix),
                                 self, Method(P_FIRST_MATRIX_PRE + s), true, 0, 1);
    }
    const bool stereo = IsStereo();
    const StripKindHelpers::sNameColourSource names = StripKindHelpers::NameColourSource(
        prefix, stereo ? eChannelStripStereoMatrix : eChannelStripMonoMatrix, GetStripConfig().mStripNumber);
    CreateAssignmentsUtility(names.mManager.c_str(), names.mNameMethod, self, Method(P_NAME), false, 0, 1);
    CreateAssignmentsUtility(names.mManager.c_str(), names.mColourMethod, self, Method(P_COLOUR), false, 0, 1);
}

void cStripMatrixChannel::EntrypointMessage(cKVNetMessage& message)
{
    using F = ChannelStripProtocol::Mix::eFamily;
    using S = cStripMatrixChannel;
    using A = const ChannelStripProtocol::Mix::sAddress&;
    using StripParameterHandlers::cToBase;
    // On a matrix the sends to the matrices carry the routing of each source
    // mix into it; their levels and pans mean nothing here.
    // clang-format off
    static constexpr StripParameterHandlers::sRow<S, F> cHandlers[] = {
        {F::eMatrixOn,       [](S& s, cKVNetMessage& m, A a) { s.ReceiveRouting(m, s.mSourceOn, a.mBus); }},
        {F::eMatrixPre,      [](S& s, cKVNetMessage& m, A a) { s.ReceiveRouting(m, s.mSourcePre, a.mBus); }},
        {F::eMatrixLevel,    StripParameterHandlers::Ignore<S, F>},
        {F::eMatrixPan,      StripParameterHandlers::Ignore<S, F>},
        {F::eTalkbackAssign, cToBase},
        {F::eOutputBalance,  cToBase},
        {F::eMeterPoint,     cToBase},
    };
    // clang-format on
    static_assert(StripParameterHandlers::EveryFamily(cHandlers), "a handler row for every mix family");
    // A message that no row of the table takes goes on to the mix strip.
    if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
        cMixStrip::EntrypointMessage(message);
}

void cStripMatrixChannel::ReceiveRouting(const cKVNetMessage& message, bool* routing, UBYTE source)
{
    // A message that fails the payload check leaves the stored routing as it was.
    if (CheckPayload(message, 1, "matrix routing"))
        routing[source] = SwitchByte(message, "matrix routing");
}

void cStripMatrixChannel::SetGlobalAssign(bool on)
{
    // Only sources whose state differs are stored and reported. With on, off, on and a request for
    // on, one message goes out, for source 1.
    for (int s = 0; s < mSourceCount; ++s)
    {
        if (mSourceOn[s] == on)
            continue;
        mSourceOn[s] = on;
        InformSubscribersUBYTE(Method(P_FIRST_MATRIX_ON + s), BoolToUBYTE(on));
    }
}

void cStripMatrixChannel::SetGlobalPre(bool pre)
{
    for (int s = 0; s < mSourceCount; ++s)
    {
        if (mSourcePre[s] == pre)
            continue;
        mSourcePre[s] = pre;
        InformSubscribersUBYTE(Method(P_FIRST_MATRIX_PRE + s), BoolToUBYTE(pre));
    }
}

bool cStripMatrixChannel::IsSelfSelected() const
{
    // Both parts are needed, because mono matrix 2 and stereo matrix 2 share the number 2.
    return GetSelectedMixType() == GetStripConfig().mStripType &&
           GetSelectedMixNumber() == GetStripConfig().mStripNumber;
}

void cStripMatrixChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    // The turn is only passed on to the listeners' pan display; nothing is stored here.
    UpdateListenersPanRotary(listener, value);
}

void cStripMatrixChannel::ToggleOn(cChannelListener* /*listener*/)
{
    iChannelStripManager* manager = GetManager();
    switch (GetSelectedMixType())
    {
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        // A refused press returns before the flip below, so the next accepted press still does
        // what this one would have done.
        if (!manager->CheckUserPermission(eUserPermissionChannelRouting) || !IsSelfSelected())
            return;
        // The direction alternates with each accepted press and is not worked out from the current
        // routing. It starts at false, so the first press switches every source off and the second
        // switches them on.
        SetGlobalAssign(mNextGlobalAssign);
        mNextGlobalAssign = !mNextGlobalAssign;
        return;
    default:
        StripKindHelpers::ToggleDCAOrMonitor(*this, *manager);
        return;
    }
}

void cStripMatrixChannel::TogglePre()
{
    if (!IsMatrixSelected() || !GetManager()->CheckUserPermission(eUserPermissionChannelRouting) || !IsSelfSelected())
        return;
    // Alternates like the on key, with a flag of its own that starts at true: the first accepted
    // press sets every source to pre.
    SetGlobalPre(mNextGlobalPre);
    mNextGlobalPre = !mNextGlobalPre;
}

void cStripMatrixChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const int type = GetSelectedMixType();
    // The range test relies on the order of the strip type enum: every type from DCA to stereo IEM
    // is left to the base.
    if (type >= eChannelStripDCA && type <= eChannelStripStereoIEM)
        return; // the mix strip's
    ShowOwnLevelFader(listener, IsSelfSelected() ? SHIFT_MODE_SELECTED_MIX : SHIFT_MODE_NONE);
}

void cStripMatrixChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // The base takes the new selection first, as ShowKeysAndFader reads the selected mix back.
    cMixStrip::SelectMixChannel(type, number, mixIndex);
    ShowKeysAndFader(nullptr);
}

void cStripMatrixChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cMixStrip::Connect(listener);
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMatrixChannel::ViewChanged()
{
    cMixStrip::ViewChanged();
    // Comes after the base call so that off is the state left on the lower displays.
    UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
}
