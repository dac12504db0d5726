/*
 * Ties one main mix to the surface: the constructor works out the mix number and stereo state,
 * then links the strip's parameters to the engine. After that, the selected mix type decides where
 * input goes. The pan rotary drives a stereo matrix's pan or the main's own output balance, and
 * the on and pre keys are routed by the same selection. Selecting a mix runs the base class first,
 * then refreshes pan and fader from the new selection.
 */
#include "Surface/Core/Strips/cStripMainChannel.h"

#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <string>

// Mains are numbered after all groups, FX sends and auxes, a stereo one taking two numbers. With 4
// mono groups, 2 mono auxes, 3 stereo auxes and nothing else, main 1 gets 4 + 2 + 2 * 3 + 1 = 13.
UBYTE cStripMainChannel::MixNumberOf(const sMixerConfigurationSettings& settings, UBYTE number)
{
    return UBYTE(
        settings.mNumberOfMonoGroups + settings.mNumberOfMonoFXSends + settings.mNumberOfMonoAuxes +
        2 * (settings.mNumberOfStereoGroups + settings.mNumberOfStereoFXSends + settings.mNumberOfStereoAuxes) +
        number);
}

bool cStripMainChannel::IsStereoMain(const sMixerConfigurationSettings& settings, UBYTE number)
{
    return settings.mMainLRStereo && (number == 0 || number == 1 || number == 4 || number == 5);
}

cStripMainChannel::cStripMainChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                     const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                                     const cDravexStatusManager* surfaceExpanders,
                                     const cDravexStatusManager* rackExpanders)
    : cMixStrip(name, cNumberOfMixStripParameters, config, manager, engine, mapper, surfaceExpanders, rackExpanders)
{
    const sMixerConfigurationSettings settings = GetMixerConfiguration();
    const UBYTE mix = MixNumberOf(settings, config.mStripNumber);
    SetEngineChannelNumber(mix);
    SetProcessingChannelNumber(mix);
    // Must precede CreateMainAssignments, which reads the stereo state to decide whether to link
    // the output balance.
    SetStereo(IsStereoMain(settings, config.mStripNumber));
    SetDSPChannelString();
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    CreateMainAssignments();
}

void cStripMainChannel::CreateMainAssignments()
{
    const std::string prefix = GetEnginePrefix();
    const StripKindHelpers::sNameColourSource names =
        StripKindHelpers::NameColourSource(prefix, eChannelStripMain, GetStripConfig().mStripNumber);
    CreateAssignmentsUtility(names.mManager.c_str(), names.mNameMethod, GetName(), Method(P_NAME), false, 0, 1);
    CreateAssignmentsUtility(names.mManager.c_str(), names.mColourMethod, GetName(), Method(P_COLOUR), false, 0, 1);
    // A mono main gets only the name and colour links, as it has no balance to follow.
    if (!IsStereo())
        return;
    const std::string mixes = prefix + MixMixerProtocol::cName;
    CreateAssignmentsUtility(mixes.c_str(),
                             StripKindHelpers::EngineMethod(MixMixerProtocol::eOutputBalance, GetMixNumber()),
                             GetName(), Method(P_OUTPUT_BALANCE), true, 0, 1);
}

// Matrix pan wins over the main's own balance. Returns false, leaving value untouched, when the
// selection has no pan: a mono matrix, or a mono main without a matrix pan. A null value just asks
// whether there is one.
bool cStripMainChannel::GetPanValue(UWORD* value)
{
    UWORD pan = 0;
    if (IsMatrixPan() && GetSelectedMixIndex() < cNumberOfMixes)
        pan = GetMatrixPan(GetSelectedMixIndex());
    else if (IsStereo() && GetSelectedMixType() != eChannelStripMonoMatrix)
        pan = GetOutputBalance();
    else
        return false;
    if (value)
        *value = pan;
    return true;
}

void cStripMainChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    const eChannelStripType type = GetSelectedMixType();
    // A mono matrix has no pan, so even a stereo main's balance must stay as it is while one is
    // selected.
    if (type == eChannelStripMonoMatrix)
        return;
    if (type == eChannelStripStereoMatrix)
        SetMatrixPan(value, GetSelectedMixIndex());
    else if (IsStereo())
        SetOutputBalance(value);
    else
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, StripKindHelpers::PanSegments(value, cChannelStripText::cPanUpper));
    DisplayPanValueText(listener, value);
}

void cStripMainChannel::ToggleOn(cChannelListener* /*listener*/)
{
    iChannelStripManager* manager = GetManager();
    switch (GetSelectedMixType())
    {
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        if (manager->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleMatrixOn();
        // Returns even when permission is refused, so the key never falls through to the DCA or
        // monitor toggle.
        return;
    default:
        StripKindHelpers::ToggleDCAOrMonitor(*this, *manager);
        return;
    }
}

void cStripMainChannel::TogglePre()
{
    const int type = GetSelectedMixType();
    if (type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix)
    {
        if (GetManager()->CheckUserPermission(eUserPermissionChannelRouting))
            ToggleMatrixPre();
        return;
    }
    // Reached only with no matrix selected. Nothing is toggled from here on; types outside the
    // accepted range are just traced.
    if (type == eChannelStripNone || type == 9 || type > eChannelStripStereoIEM)
        KV_ERR("Invalid Current Mix Type");
}

void cStripMainChannel::ShowPanRotary()
{
    if (GetManager()->GetEncoderRotaryFunction() != eRotaryFunctionPan)
        return;
    UWORD pan = 0;
    const bool hasPan = GetPanValue(&pan);
    StripKindHelpers::ShowPanFunction(*this, hasPan, pan, IsStereo());
}

void cStripMainChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    ShowPanRotary();
}

// Shows the main's own level only when the selection leaves the fader to it; for matrices and the
// DCA to stereo IEM range it changes nothing.
void cStripMainChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const int type = GetSelectedMixType();
    if (type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix ||
        (type >= eChannelStripDCA && type <= eChannelStripStereoIEM))
        return; // the mix strip's
    ShowOwnLevelFader(listener, SHIFT_MODE_NONE);
}

void cStripMainChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // Has to come first: the pan and fader steps below read the current selection.
    cMixStrip::SelectMixChannel(type, number, mixIndex);
    UWORD pan = 0;
    if (GetPanValue(&pan))
        UpdateListenersPanRotary(nullptr, pan);
    ShowPanRotary();
    ShowKeysAndFader(nullptr);
}

void cStripMainChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cMixStrip::Connect(listener);
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}
