/*
 * Coordinates the strip registry, the fader banks and the spill manager: it selects the channel
 * and the mix, keeps linked layers together, links the PAFL LED and meters and holds the shared
 * surface settings. Parameter messages enter at EntrypointMessage, are checked and stored, and
 * then go on to the registry, the banks or the spill manager and to subscribers. Banks call back
 * into the same object for selections, layer changes and permissions. The initial enquiry has to
 * complete before channel colours and a selected strip exist. A new input or mixer configuration
 * ends the spill and drops the selected strip before the registry is told.
 */
#include "Surface/Core/Banks/cBankSwitcherManager.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Banks/cBankSwitcher.h"
#include "Surface/Core/Banks/cBankSwitcherManagerSettings.h"
#include "Surface/Core/Banks/cSpillManager.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <cstdio>

namespace SPP = SurfacePanelProtocol;

namespace BankSwitcherManagerDetail
{
// The PAFL bus number is added to this base to reach that bus's active flag, so bus 2 uses base +
// 2.
constexpr UWORD cPAFLLEDBaseMethod = ParameterFamily::Base(DCALevelsAndMutesProtocol::ePAFLActive);
// No PAFL bus: the repeater's silent meter.
constexpr UWORD cPAFLMeterOutOfRange = MeteringRepeaterProtocol::P_SILENCE_METER;
// A PAFL meter is a left and right pair, the right one being the next method up.
constexpr UWORD cFirstPAFLMeter = MeteringRepeaterProtocol::PAFLMeter(0);
constexpr UWORD cSecondPAFLMeter = MeteringRepeaterProtocol::PAFLMeter(1);
constexpr UWORD cMixBusMeters = ParameterFamily::Base(MeteringRepeaterProtocol::eMixPostFader);
constexpr UWORD cMainMeterMethod = SPP::P_METER_LEVEL;
constexpr UBYTE cNumberOfInputs = 128;
constexpr UBYTE cNumberOfFXReturnChannels = 32;
constexpr UBYTE cNumberOfDCAs = 24;
constexpr UBYTE cNumberOfMixBuses = 64;
constexpr UBYTE cLastStripType = eChannelStripMIDI;
// A single excluded value that an upper bound cannot express, so both selection messages test for
// it before the byte is cast to eChannelStripType.
constexpr UBYTE cUnusedStripType = 9;

// How many engine channels the third byte of a mix selection can index for
// a strip type; 0 for types whose third byte indexes nothing.
int EngineChannelsOf(UBYTE type)
{
    switch (type)
    {
    case eChannelStripInput:
        return cNumberOfInputs;
    case eChannelStripFXReturn:
        return cNumberOfFXReturnChannels;
    case eChannelStripDCA:
        return cNumberOfDCAs;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return cNumberOfMixBuses;
    default:
        return 0;
    }
}
} // namespace BankSwitcherManagerDetail

// The build order follows the dependencies. The settings come first because the registry needs the
// stored PAFL bus. The registry precedes the banks, which get this object as their channel lookup.
// The spill manager comes last and gets raw pointers to the banks and the registry. Null
// permissions fall back to the shared login permissions, so mPermissions is used elsewhere without
// a check.
cBankSwitcherManager::cBankSwitcherManager(const iSurfaceEngineView* engine, iStripLEDDriver* leds,
                                           iStripDisplayDriver* const* displays, int displayCount,
                                           const sBankLayout (&banks)[cNumberOfBanks],
                                           const cDravexStatusManager* expander1, const cDravexStatusManager* expander2,
                                           cNonVolatileStorageManager& storage, iSurfaceUserPermissions* permissions)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mEngine(engine)
    , mExpander1(expander1)
    , mExpander2(expander2)
    , mPermissions(permissions ? permissions : &cSurfaceLoginPermissions::Shared())
    , mSettings(std::make_unique<cBankSwitcherManagerSettings>(storage))
{
    mRegistry =
        std::make_unique<cSurfaceChannels>(this, engine, storage, mSettings->GetPAFLBus(), expander1, expander2);
    std::vector<cBankSwitcherSpillInterface*> spillBanks;
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
    {
        // The array index is also the bank's eBank value, so a bank handed back in a callback
        // indexes mBanks and the per-bank settings directly.
        mBanks[bank] = std::make_unique<cBankSwitcher>(banks[bank].mName.c_str(), this, leds, static_cast<eBank>(bank),
                                                       displays, displayCount, storage, banks[bank].mStrips,
                                                       banks[bank].mOffset, cNumberOfLayers, this);
        spillBanks.push_back(mBanks[bank].get());
    }
    mSpill = std::make_unique<cSpillManager>(mSettings->SpillModeField(), mSettings->SpillOrderField(),
                                             mSettings->SpillLayoutField(), mSettings->SpillBanksField(), this,
                                             spillBanks, mRegistry.get());
    CopyPAFLLinksToBanks();
    // Has to run before LinkPAFLMeters, which works out its methods from the counts read here. If
    // the engine has no configuration yet, defaults are used and InitialEnquiryComplete corrects
    // the links.
    ReadMixerConfiguration();
    CreateAssignments();
    LinkPAFLLED(0);
    LinkPAFLMeters(0);
}

// Tears down against the build order. The spill manager goes first because it holds raw pointers
// to the banks and the registry, and the banks go before the registry whose strips they look up
// and show.
cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
    mSpill.reset();
    for (auto& bank : mBanks)
        bank.reset();
    mRegistry.reset();
    mColours.reset();
}

// Gives null for an index outside the banks. SelectMixChannel relies on this, because a selection
// that did not come from a strip carries cNoBank.
cBankSwitcher* cBankSwitcherManager::GetBank(int bank) const
{
    return bank >= 0 && bank < cNumberOfBanks ? mBanks[bank].get() : nullptr;
}

// ---- links ----------------------------------------------------------------------------

void cBankSwitcherManager::CreateAssignments()
{
    // These links depend on neither the PAFL bus nor the mixer configuration, so they are made
    // once at construction. The PAFL LED and meter links do change and have functions of their
    // own.
    const std::string engine = GetEnginePrefix();
    CreateAssignmentsUtility(SPP::cGEQFaderFlipSwitch, SPP::P_SWITCH_VALUE, cObjectName, Method(P_GEQ_FLIP), false, 0,
                             0);
    CreateAssignmentsUtility(SPP::cHomeSwitch, SPP::P_SWITCH_VALUE, cObjectName, Method(P_HOME), false, 0, 0);
    CreateAssignmentsUtility(cObjectName, Method(P_SURFACE_VIEW), SPP::cViewSwitchManager, SPP::P_RADIO_SELECTED, true,
                             0, 1);
    CreateAssignmentsUtility(cObjectName, Method(P_ROTARY_FUNCTION), SPP::cEncoderFunctionSwitchManager,
                             SPP::P_RADIO_SELECTED, true, 0, 1);
    // The engine's selector instance of this surface.
    const int instance = mEngine ? mEngine->GetChannelSelectorInstanceNumber() : 0;
    // The selector's name is built from instance + 1, so instance 0 uses SelectorName(1). Without
    // an engine the instance is 0 and the prefix is empty.
    const std::string selector = engine + ChannelSelectorProtocol::SelectorName(instance + 1);
    CreateAssignmentsUtility(cObjectName, Method(P_PAFL_BUS), selector.c_str(), ChannelSelectorProtocol::P_PAFL_NUMBER,
                             false, 0, 1);
    const std::string mapper = engine + ChannelMapperProtocol::cName;
    CreateAssignmentsUtility(cObjectName, Method(P_PAFL_BUS_OUT), mapper.c_str(),
                             ChannelMapperProtocol::P_SURFACE_HEADPHONE_PAFL, false, 0, 1);
}

// Adds the link from the chosen PAFL bus's active flag to the LED when remove is 0 and takes it
// away when it is 1. The source method comes from the stored bus, so a removal has to run before
// the bus is changed.
void cBankSwitcherManager::LinkPAFLLED(UBYTE remove)
{
    const std::string dca = GetEnginePrefix() + DCALevelsAndMutesProtocol::cName;
    CreateAssignmentsUtility(dca.c_str(),
                             UWORD(BankSwitcherManagerDetail::cPAFLLEDBaseMethod + mSettings->GetPAFLBus()),
                             SPP::cPAFLLED, SPP::P_LED_VALUE, false, remove, 1);
}

// Gives the left and right meter methods of a PAFL bus. Buses 0 and 1 have meters of their own;
// higher buses are found among the mix bus meters, behind mixesBefore mix channels. A bus at or
// above paflCount gets the silent meter on both sides, so a stored bus that the present mixer
// lacks reads as silence.
std::pair<UWORD, UWORD> cBankSwitcherManager::PAFLMeterMethods(UBYTE bus, UBYTE paflCount, int mixesBefore)
{
    using namespace BankSwitcherManagerDetail;
    if (bus >= paflCount)
        return {cPAFLMeterOutOfRange, cPAFLMeterOutOfRange};
    if (bus == 0)
        return {cFirstPAFLMeter, UWORD(cFirstPAFLMeter + 1)};
    if (bus == 1)
        return {cSecondPAFLMeter, UWORD(cSecondPAFLMeter + 1)};
    // Two meters per bus, with the places of buses 0 and 1 counted as well. With mixesBefore = 20,
    // bus 2 gives cMixBusMeters + 24 and + 25.
    const UWORD left = UWORD(cMixBusMeters + mixesBefore + 2 * bus);
    return {left, UWORD(left + 1)};
}

// Works from the stored bus and the counts last read. Removing old links must therefore happen
// before either changes; afterwards the methods would be the new ones and the old links would
// stay.
void cBankSwitcherManager::LinkPAFLMeters(UBYTE remove)
{
    LinkMeterMethods(PAFLMeterMethods(mSettings->GetPAFLBus(), mPAFLCount, mMixesBeforePAFL), remove);
}

// Takes the methods as an argument so that links made for earlier counts can still be removed once
// new counts are read, as InitialEnquiryComplete does.
void cBankSwitcherManager::LinkMeterMethods(std::pair<UWORD, UWORD> methods, UBYTE remove)
{
    const UWORD meter = BankSwitcherManagerDetail::cMainMeterMethod;
    CreateAssignmentsUtility(MeteringRepeaterProtocol::cName, methods.first, SPP::cMainMeterLeft, meter, false, remove,
                             0);
    CreateAssignmentsUtility(MeteringRepeaterProtocol::cName, methods.second, SPP::cMainMeterRight, meter, false,
                             remove, 0);
}

void cBankSwitcherManager::ReadMixerConfiguration()
{
    sMixerConfigurationSettings mixer;
    // Without an engine, or when the read fails, a default configuration is used. The assignment
    // also discards whatever a failed read may have left in the structure.
    if (!mEngine || !mEngine->GetEngineMixerConfiguration(mixer))
        mixer = sMixerConfigurationSettings();
    // Counts the meter places in front of the PAFL buses: one for a mono mix, two for a stereo
    // mix. With 4 mono groups, 2 main channels, 3 stereo auxes and nothing else the sum is 4 + 2 +
    // 2 * 3 = 12. Matrices are not part of it.
    mMixesBeforePAFL = mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
                       mixer.GetNumberOfMainMixChannels() +
                       2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes);
    mPAFLCount = mixer.mNumberOfPAFLs;
    mMonoFXSends = mixer.mNumberOfMonoFXSends;
    mDefaultMix = sStripConfig();
    // With no main channels the default mix is of type none. Being either main or none, the
    // default never enters the DCA branch of SelectMixChannel.
    mDefaultMix.mStripType = mixer.GetNumberOfMainMixChannels() ? eChannelStripMain : eChannelStripNone;
}

// ---- from the surface root ---------------------------------------------------------------

void cBankSwitcherManager::InitialEnquiryComplete(iSurfacePart* mapperDiscovery)
{
    // The dynamic_cast gives null for a null part or one of another kind, and the overload below
    // then receives a null mapper.
    InitialEnquiryComplete(
        static_cast<cChannelMapperDiscovery*>(dynamic_cast<cMorvashChannelMapperDiscovery*>(mapperDiscovery)));
}

void cBankSwitcherManager::InitialEnquiryComplete(cChannelMapperDiscovery* mapper)
{
    mColours = std::make_unique<cSurfaceChannelColours>(this, mEngine);
    // Set directly, without telling anyone, so that a strip is selected while the registry and the
    // banks finish starting up. ClearChannelSelect at the end announces it.
    mSelected = mRegistry->GetChannel(eChannelStripNone, 0);
    mRegistry->InitialEnquiryComplete(mapper);
    for (auto& bank : mBanks)
        bank->InitialEnquiryComplete();
    // Taken before ReadMixerConfiguration overwrites the counts, because the existing links were
    // made with these methods and can only be removed with them.
    const std::pair<UWORD, UWORD> meters = PAFLMeterMethods(mSettings->GetPAFLBus(), mPAFLCount, mMixesBeforePAFL);
    ReadMixerConfiguration();
    // The meters were linked for the configuration known at construction.
    if (meters != PAFLMeterMethods(mSettings->GetPAFLBus(), mPAFLCount, mMixesBeforePAFL))
    {
        LinkMeterMethods(meters, 1);
        LinkPAFLMeters(0);
    }
    SelectDefaultMixChannel();
    ClearChannelSelect();
}

// Ends the spill and clears mSelected before the registry takes the new inputs, so no pointer to a
// replaced strip is kept here. ClearChannelSelect comes last, when the banks have reloaded, and
// selects the none strip again for them and for subscribers.
void cBankSwitcherManager::NewInputConfiguration()
{
    mSpill->Unspill();
    mSelected = nullptr;
    mRegistry->NewInputConfiguration();
    SelectDefaultMixChannel();
    for (auto& bank : mBanks)
        bank->NewInputConfiguration();
    ClearChannelSelect();
}

void cBankSwitcherManager::NewMixerConfiguration(bool showRecall)
{
    mSpill->Unspill();
    // The old strips go with the registry's rebuild: nothing may point at them.
    mSelected = nullptr;
    mRegistry->NewMixerConfiguration(showRecall);
    for (auto& bank : mBanks)
        bank->ClearChannels();
    // Removes the meter links while the old counts are still in place. The new links are made at
    // the end, from the counts ReadMixerConfiguration stores next.
    LinkPAFLMeters(1);
    ReadMixerConfiguration();
    // Needs the mDefaultMix just read, and runs before the banks reload so that IsSelectedMix
    // already answers for the new default mix.
    SelectDefaultMixChannel();
    for (auto& bank : mBanks)
        bank->NewMixerConfiguration();
    ClearChannelSelect();
    LinkPAFLMeters(0);
}

void cBankSwitcherManager::ShowRecalling()
{
    mRegistry->ShowRecalling();
}

void cBankSwitcherManager::CancelFlipFaderGEQ()
{
    for (auto& bank : mBanks)
        bank->CancelFaderGEQ();
    UpdateLinkedLayers();
}

void cBankSwitcherManager::SetGEQUnitType(int unitType)
{
    for (auto& bank : mBanks)
        bank->SetGEQUnitType(unitType);
}

bool cBankSwitcherManager::ShowsGEQGains() const
{
    return GetSurfaceView() == eSurfaceView(1);
}

bool cBankSwitcherManager::ShowsGEQValues() const
{
    return GetDisplayParameterValues();
}

bool cBankSwitcherManager::ShowsGEQPeakBand() const
{
    return mSettings->GetShowPeakBand();
}

// The filter has one strip assignment flag per bank, indexed like mBanks. The registry gets the
// whole filter and takes its own part from it.
void cBankSwitcherManager::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        mBanks[bank]->SetRecallFilter(filter.mOther.mStripAssigns[bank]);
    mRegistry->SetRecallFilters(filter);
}

// ---- selection -------------------------------------------------------------------------

void cBankSwitcherManager::SelectChannel(cChannelStripControl* control)
{
    // A lookup that finds no strip can end here, for example after a selection message with an
    // unknown number. The present selection then stays as it is.
    if (!control)
    {
        KV_ERR("Attempt to select non-existant channel");
        return;
    }
    mSelected = control;
    for (auto& bank : mBanks)
        bank->OnSelectedChannel(control);
    const sStripConfig config = control->GetStripConfig();
    // Type, strip number and processing channel, in the layout CurrentValue gives a new
    // subscriber. The two places have to stay in step.
    InformBytes(P_SELECTED_CHANNEL,
                {UBYTE(config.mStripType), config.mStripNumber, control->GetProcessingChannelNumber()});
}

// Clearing selects the registry's none strip rather than null, because SelectChannel refuses null
// and the banks are handed a control they can use.
void cBankSwitcherManager::ClearChannelSelect()
{
    SelectChannel(mRegistry->GetChannel(eChannelStripNone, 0));
}

// Makes a mix the selected one, tells the registry and informs subscribers. A DCA is treated
// differently: it is noted as the latest possible spill source in either mode, and while spill
// mode is on it toggles the spill and leaves the selected mix unchanged. With spill mode off it is
// selected like any other mix.
void cBankSwitcherManager::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE engineChannel, eBank bank,
                                            UBYTE layer, UBYTE strip)
{
    if (type == eChannelStripDCA)
    {
        mSpill->SetPreviousSpillEligibleMixSource(bank, layer, strip, type, number);
        if (mSettings->GetSpillMode())
        {
            mSpill->ToggleSpill(bank, layer, strip, type, number);
            // The press changed the spill and not the selected mix, so the strip's mix switch goes
            // back to off. There is no bank to correct when the selection came from a message.
            if (cBankSwitcher* from = GetBank(bank))
                from->UpdateMixSwitch(strip, false);
            return;
        }
    }
    // Stored before the registry is told, so IsSelectedMix already answers for the new mix during
    // that call.
    mSelectedMix.mStripType = type;
    mSelectedMix.mStripNumber = number;
    mSelectedMixEngineChannel = engineChannel;
    mRegistry->SelectMixChannel(type, number, engineChannel);
    InformBytes(P_SELECTED_MIX, {UBYTE(type), number, engineChannel});
}

void cBankSwitcherManager::SelectDefaultMixChannel()
{
    // No strip was pressed, hence cNoBank. The zeros for layer and strip are not read, since the
    // default mix is never a DCA.
    SelectMixChannel(mDefaultMix.mStripType, mDefaultMix.mStripNumber, 0, static_cast<eBank>(cNoBank), 0, 0);
}

// Compares type and number only. The engine channel of the selection plays no part, so two
// selections that differ just in that byte match the same strip.
bool cBankSwitcherManager::IsSelectedMix(const cChannelStripControl* control) const
{
    if (!control)
        return false;
    const sStripConfig config = control->GetStripConfig();
    return config.mStripType == mSelectedMix.mStripType && config.mStripNumber == mSelectedMix.mStripNumber;
}

void cBankSwitcherManager::StripSelected(UBYTE strip, eBank bank, UBYTE layer)
{
    // Strip and bank are kept in the settings but the layer in a member, so CurrentValue has to
    // join both sources for P_LAST_STRIP.
    mSettings->SetLastSelectedStrip(strip, bank);
    mLastSelectedLayer = layer;
    InformBytes(P_LAST_STRIP, {strip, UBYTE(bank), layer});
}

cChannelStripControl* cBankSwitcherManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    return mRegistry->GetChannel(type, number);
}

// ---- layers ----------------------------------------------------------------------------

bool cBankSwitcherManager::IsCurrentSpillBank(int bank) const
{
    return mSpill->BankIsCurrentSpillBank(UBYTE(bank));
}

bool cBankSwitcherManager::LayerLinked(int bank, bool spill) const
{
    // The kind of layer change decides which banks move together: the current spill banks for a
    // spill layer, otherwise those with their layer link set.
    return spill ? IsCurrentSpillBank(bank) : mSettings->GetLayerLink(bank);
}

void cBankSwitcherManager::BankSwitcherLayerChanged(eBank bank, UBYTE)
{
    BankLayerChanged(bank);
}

// Copies this bank's layer to the banks that move with it. With banks 0 and 2 linked and no spill,
// bank 0 going to layer 3 takes bank 2 to layer 3 and leaves bank 1 alone. A current spill bank
// leads the other spill banks even if its layer link is off.
void cBankSwitcherManager::BankLayerChanged(int bank)
{
    if (!GetBank(bank))
        return;
    const bool spill = IsCurrentSpillBank(bank);
    if (!spill && !mSettings->GetLayerLink(bank))
        return;
    const UBYTE layer = mBanks[bank]->GetCurrentLayer();
    for (int other = 0; other < cNumberOfBanks; ++other)
        if (other != bank && LayerLinked(other, spill))
            mBanks[other]->SetCurrentLayer(layer, spill);
}

// Brings linked banks back to a common layer after links or modes change. The lowest numbered bank
// of a group leads: with banks 1 and 2 linked on layers 2 and 4, both end on layer 2. The second
// pass does the same for the spill banks, which the first pass does not let lead.
void cBankSwitcherManager::UpdateLinkedLayers()
{
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        if (mSettings->GetLayerLink(bank) && !IsCurrentSpillBank(bank))
        {
            BankLayerChanged(bank);
            break;
        }
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        if (IsCurrentSpillBank(bank))
        {
            BankLayerChanged(bank);
            break;
        }
}

void cBankSwitcherManager::RefreshSurface()
{
    for (auto& bank : mBanks)
        bank->UpdateSurfaceToNewLayer();
}

// Returns the surface to its starting state. The spill ends first, so that layer 0 is then set as
// a normal layer, and it is set on the banks directly whether or not they are linked.
void cBankSwitcherManager::HomeKeyPressed()
{
    mSpill->Unspill();
    SelectDefaultMixChannel();
    ClearChannelSelect();
    for (auto& bank : mBanks)
        bank->SetCurrentLayer(0, false);
}

// ---- what the banks and strips report and read --------------------------------------------

void cBankSwitcherManager::VisibleChannelStripSettingsUpdated()
{
    mSpill->VisibleChannelStripSettingsUpdated();
}

void cBankSwitcherManager::TalkbackAssignChanged(bool on)
{
    // The flag is set before the registry is told, so a reader of it during that call sees the new
    // state. SceneSafeAssignChanged keeps the same order.
    mTalkbackAssign = on;
    mRegistry->TalkbackAssignChanged();
}

void cBankSwitcherManager::SceneSafeAssignChanged(bool on)
{
    mSceneSafeAssign = on;
    mRegistry->SceneSafeAssignChanged();
}

void cBankSwitcherManager::FreezeAssignOff()
{
    mRegistry->FreezeAssignOff();
}

void cBankSwitcherManager::InhibitDCAMixFlash(bool inhibit)
{
    mSpill->InhibitDCAMixFlash(inhibit);
}

// Meant for an action the user has just tried, because a refusal is reported to the user
// permissions object. HasUserPermission asks the same question silently.
bool cBankSwitcherManager::CheckUserPermission(eUserPermissions permission)
{
    if (mPermissions->GetCurrentUserPermission(permission))
        return true;
    mPermissions->PermissionBlocked();
    return false;
}

bool cBankSwitcherManager::HasUserPermission(eUserPermissions permission) const
{
    return mPermissions->GetCurrentUserPermission(permission);
}

UBYTE cBankSwitcherManager::GetNumberOfMonoFXSends() const
{
    return mMonoFXSends;
}

bool cBankSwitcherManager::IsStereoInputPair(UBYTE input) const
{
    sInputConfigurationSettings inputs;
    // A pair starts on an even input, counted from 0: inputs 4 and 5 may be a pair, but asking for
    // 5 gives false. Without an engine or an input configuration no input counts as paired.
    if (!mEngine || !mEngine->GetEngineInputConfiguration(inputs) || input % 2 != 0)
        return false;
    return inputs.IsInputStereo(input);
}

bool cBankSwitcherManager::GetPAFLLink(int link) const
{
    return mSettings->GetPAFLLink(link);
}

std::string cBankSwitcherManager::GetEnginePrefix() const
{
    return mEngine ? mEngine->GetEnginePrefix() : std::string();
}

eCustomRotaryMode cBankSwitcherManager::GetCustomRotaryMode(eCustomRotaryId id) const
{
    // An id out of range is reported and answered with off. The key and colour getters likewise
    // return a default key and colour 0 instead of asking the settings.
    if (id < 0 || id >= cNumberOfCustomRotaries)
    {
        KV_ERR("Unknown Custom Rotary ID %d", int(id));
        return eCustomRotaryModeOff;
    }
    return static_cast<eCustomRotaryMode>(mSettings->GetCustomRotary(id).mMode);
}

bool cBankSwitcherManager::IsCustomRotarySelected(eCustomRotaryId id) const
{
    return mSettings->IsCustomRotarySelected(id);
}

sChannelStripKey cBankSwitcherManager::GetCustomRotaryChannelStripKey(eCustomRotaryId id) const
{
    sChannelStripKey key;
    if (id < 0 || id >= cNumberOfCustomRotaries)
    {
        KV_ERR("Unknown Custom Rotary ID %d", int(id));
        return key;
    }
    const cBankSwitcherManagerSettings::sCustomRotary& rotary = mSettings->GetCustomRotary(id);
    key.mType = static_cast<eChannelStripType>(rotary.mKeyType);
    key.mNumber = rotary.mKeyNumber;
    return key;
}

eRGBLEDColours cBankSwitcherManager::GetCustomRotaryColour(eCustomRotaryId id) const
{
    if (id < 0 || id >= cNumberOfCustomRotaries)
    {
        KV_ERR("Unknown Custom Rotary ID %d", int(id));
        return static_cast<eRGBLEDColours>(0);
    }
    return static_cast<eRGBLEDColours>(mSettings->GetCustomRotary(id).mColour);
}

eRGBLEDColours cBankSwitcherManager::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    // mColours is created in InitialEnquiryComplete, so a request before that gets colour 0.
    return static_cast<eRGBLEDColours>(mColours ? mColours->GetChannelColour(type, number) : 0);
}

void cBankSwitcherManager::UpdateChannelColours()
{
    mRegistry->ChannelColoursChanged();
}

void cBankSwitcherManager::InformDCAAssign(UBYTE dca)
{
    mSpill->InformDCAAssign(dca);
}

eChannelRotaryFunction cBankSwitcherManager::GetEncoderRotaryFunction() const
{
    return mSettings->GetRotaryFunction();
}

eSurfaceView cBankSwitcherManager::GetSurfaceView() const
{
    return mSettings->GetSurfaceView();
}

bool cBankSwitcherManager::GetDisplayParameterValues() const
{
    return mSettings->GetDisplayParameterValues();
}

bool cBankSwitcherManager::GetNoSendsOnFaders() const
{
    return mSettings->GetNoSendsOnFaders();
}

void cBankSwitcherManager::SendSpillChannelMessage()
{
    const sStripConfig source = mSpill->GetSpillSource();
    InformBytes(P_SPILL_CHANNEL, {UBYTE(source.mStripType), source.mStripNumber});
}

// ---- messages --------------------------------------------------------------------------

void cBankSwitcherManager::InformBytes(int parameter, const std::vector<UBYTE>& bytes)
{
    InformSubscribersBytes(Method(parameter), bytes);
}

// Gives a parameter's present value in the byte layout subscribers are informed in. An empty
// result means there is no value to give here, and UpdateNewObject then leaves the answer to the
// base class.
std::vector<UBYTE> cBankSwitcherManager::CurrentValue(int parameter) const
{
    const cBankSwitcherManagerSettings& s = *mSettings;
    const auto flag = [](bool on) { return std::vector<UBYTE>{UBYTE(on ? 1 : 0)}; };
    switch (parameter)
    {
    case P_RESERVED:
        return {0};
    case P_PAFL_TO_SELECT:
    case P_INPUT_PAFL_TO_MIX:
    case P_MIX_PAFL_TO_MIX:
        // Relies on the three PAFL parameters being numbered in a row in link order: the second
        // one gives link 1. Custom rotaries and spill banks are indexed the same way.
        return flag(s.GetPAFLLink(parameter - P_PAFL_TO_SELECT));
    case P_SELECTED_CHANNEL:
        // mSelected is null before the initial enquiry and while a new configuration is being
        // loaded.
        if (!mSelected)
            return {};
        return {UBYTE(mSelected->GetStripConfig().mStripType), mSelected->GetStripConfig().mStripNumber,
                mSelected->GetProcessingChannelNumber()};
    case P_SELECTED_MIX:
        return {UBYTE(mSelectedMix.mStripType), mSelectedMix.mStripNumber, mSelectedMixEngineChannel};
    case P_SHOW_PEAK_BAND:
        return flag(s.GetShowPeakBand());
    case P_SURFACE_VIEW:
        return {UBYTE(s.GetSurfaceView())};
    case P_ROTARY_FUNCTION:
        return {UBYTE(s.GetRotaryFunction())};
    case P_CUSTOM_ROTARY:
    case P_CUSTOM_ROTARY + 1:
    case P_CUSTOM_ROTARY + 2:
    case P_CUSTOM_ROTARY + 3:
    {
        const auto& rotary = s.GetCustomRotary(static_cast<eCustomRotaryId>(parameter - P_CUSTOM_ROTARY));
        return {UBYTE(rotary.mMode), UBYTE(rotary.mKeyType), rotary.mKeyNumber, UBYTE(rotary.mColour)};
    }
    case P_DISPLAY_VALUES:
        return flag(s.GetDisplayParameterValues());
    case P_LAYER_LINKS:
        return {UBYTE(s.GetLayerLink(0)), UBYTE(s.GetLayerLink(1)), UBYTE(s.GetLayerLink(2))};
    case P_NO_SENDS:
        return flag(s.GetNoSendsOnFaders());
    case P_LAST_STRIP:
        // As informed: strip, bank and layer.
        return {s.GetLastSelectedStrip(), UBYTE(s.GetLastSelectedBank()), mLastSelectedLayer};
    case P_PAFL_BUS:
        return {s.GetPAFLBus()};
    case P_PAFL_BUS_OUT:
        // The bus is the second byte behind a zero, as SetPAFLBus informs it, unlike P_PAFL_BUS,
        // which is the bus alone.
        return {0, s.GetPAFLBus()};
    case P_SPILL_MODE:
        return flag(s.GetSpillMode());
    case P_SPILL_ORDER:
        return {UBYTE(s.GetSpillOrder())};
    case P_SPILL_LAYOUT:
        return {UBYTE(s.GetSpillLayout())};
    case P_SPILL_BANK:
    case P_SPILL_BANK + 1:
    case P_SPILL_BANK + 2:
        return flag(s.GetSpillBank(parameter - P_SPILL_BANK));
    case P_SPILL_CHANNEL:
    {
        const sStripConfig source = mSpill->GetSpillSource();
        return {UBYTE(source.mStripType), source.mStripNumber};
    }
    default:
        return {};
    }
}

void cBankSwitcherManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    // A method below PARAMETER_BASE gives a negative number, which no case matches, so it ends in
    // the base class like an unknown parameter.
    const std::vector<UBYTE> value = CurrentValue(sourceMethod - PARAMETER_BASE);
    if (value.empty())
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendBytes(connectionId, handle, destinationMethod, value);
}

void cBankSwitcherManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
        return;
    default:
        break;
    }
    // The status methods are dealt with above. Of the rest, only methods from PARAMETER_BASE up
    // to, but not including, cNumberOfParameters are parameters of this object.
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < Method(cNumberOfParameters))
        ParameterMessage(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cBankSwitcherManager::SetPAFLLinkFlag(int link, bool on)
{
    mSettings->SetPAFLLink(link, on);
    CopyPAFLLinksToBanks();
}

// The banks keep copies of the three links instead of asking for them, so every change in the
// settings has to be followed by this call, as in SetPAFLLinkFlag and SetStatus.
void cBankSwitcherManager::CopyPAFLLinksToBanks()
{
    for (auto& bank : mBanks)
        bank->SetPAFLLinks(mSettings->GetPAFLLink(0), mSettings->GetPAFLLink(1), mSettings->GetPAFLLink(2));
}

void cBankSwitcherManager::ParameterMessage(cKVNetMessage& message)
{
    const int parameter = message.mMethod - PARAMETER_BASE;
    const bool hasByte = message.mLength >= 1;
    // An empty message reads as 0. Cases where 0 is a real value call needs(1) first, so a missing
    // byte is not mistaken for off.
    const UBYTE first = hasByte ? message.GetDataBufferUBYTE(0) : 0;
    const auto needs = [&](int length) {
        if (message.mLength >= length)
            return true;
        KV_ERR("Bank Switcher Manager: parameter %d needs %d bytes, has %d", parameter, length, int(message.mLength));
        return false;
    };
    switch (parameter)
    {
    case P_RESERVED:
        InformOtherObjects(message);
        return;
    case P_PAFL_TO_SELECT:
    case P_INPUT_PAFL_TO_MIX:
    case P_MIX_PAFL_TO_MIX:
        if (!needs(1))
            return;
        SetPAFLLinkFlag(parameter - P_PAFL_TO_SELECT, first != 0);
        InformOtherObjects(message);
        return;
    case P_GEQ_FLIP:
        // Only the press acts. The release, with value 0, would otherwise flip a second page.
        if (!hasByte || first == 0)
            return;
        if (CheckUserPermission(eUserPermissionMixGEQ))
        {
            for (auto& bank : mBanks)
                bank->FlipFaderGEQ();
            UpdateLinkedLayers();
        }
        InformOtherObjects(message);
        return;
    case P_SELECTED_CHANNEL:
        SelectChannelMessage(message);
        return;
    case P_SELECTED_MIX:
        SelectMixMessage(message);
        return;
    case P_RESET_FREEZE:
        for (auto& bank : mBanks)
            bank->ResetFreezeInLayers();
        return;
    case P_SHOW_PEAK_BAND:
        if (!needs(1))
            return;
        mSettings->SetShowPeakBand(first != 0);
        InformOtherObjects(message);
        return;
    case P_SURFACE_VIEW:
        if (!needs(1))
            return;
        // Stored before the registry and the banks redraw, because ShowsGEQGains reads the view
        // back from the settings.
        mSettings->SetSurfaceView(first);
        mRegistry->ViewChanged();
        for (auto& bank : mBanks)
            bank->ViewChanged();
        return;
    case P_SELECTOR_UNLOCK:
        // Accepted without effect; the case keeps it from reaching the base class.
        return;
    case P_ROTARY_FUNCTION:
        if (!needs(1))
            return;
        mSettings->SetRotaryFunction(first);
        mRegistry->RotaryFunctionChange();
        return;
    case P_CUSTOM_ROTARY:
    case P_CUSTOM_ROTARY + 1:
    case P_CUSTOM_ROTARY + 2:
    case P_CUSTOM_ROTARY + 3:
        CustomRotaryMessage(message, static_cast<eCustomRotaryId>(parameter - P_CUSTOM_ROTARY));
        return;
    case P_DISPLAY_VALUES:
        if (!needs(1))
            return;
        mSettings->SetDisplayParameterValues(first != 0);
        InformOtherObjects(message);
        return;
    case P_LAYER_LINKS:
    {
        if (!needs(cNumberOfBanks))
            return;
        cKVNetReader in(message);
        for (int bank = 0; bank < cNumberOfBanks; ++bank)
            mSettings->SetLayerLink(bank, in.Byte() != 0);
        // Runs once all the flags are stored. Doing it inside the loop would move banks by a mix
        // of old and new links.
        UpdateLinkedLayers();
        InformOtherObjects(message);
        return;
    }
    case P_NO_SENDS:
        if (!needs(1))
            return;
        mSettings->SetNoSendsOnFaders(first != 0);
        mRegistry->NoSendsOnFadersChanged();
        InformOtherObjects(message);
        return;
    case P_PAFL_BUS:
        if (!needs(1))
            return;
        // Checked before anything is stored, because the bus is added to method bases when the LED
        // and meters are linked.
        if (first >= cNumberOfPAFLBuses)
        {
            KV_ERR("Bank Switcher Manager: PAFL bus %d out of range", first);
            return;
        }
        SetPAFLBus(first);
        InformOtherObjects(message);
        return;
    case P_HOME:
        // Acts on the press only; a release or an empty message is ignored.
        if (hasByte && first != 0)
            HomeKeyPressed();
        return;
    case P_SPILL_MODE:
        // The spill manager reads the message itself, here and in the next three spill cases, and
        // works on the settings fields it was given at construction.
        mSpill->SetSpillModeActive(message);
        InformOtherObjects(message);
        return;
    case P_SPILL_ORDER:
        mSpill->SetSpillOrder(message);
        InformOtherObjects(message);
        return;
    case P_SPILL_LAYOUT:
        mSpill->SetSpillLayout(message);
        InformOtherObjects(message);
        return;
    case P_SPILL_BANK:
    case P_SPILL_BANK + 1:
    case P_SPILL_BANK + 2:
        mSpill->SetSpillBank(message);
        InformOtherObjects(message);
        return;
    case P_SPILL_CHANNEL:
        // Subscribers can read the spill source, but it is changed by spilling and published
        // through SendSpillChannelMessage.
        KV_ERR("Spill channel should not be set from outside BSM");
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// The order matters. Both link functions read the bus from the settings, so the old links are
// removed before the new bus is stored and the new ones are made after it. The registry and the
// engine's headphone PAFL link are then told of the bus.
void cBankSwitcherManager::SetPAFLBus(UBYTE bus)
{
    LinkPAFLLED(1);
    LinkPAFLMeters(1);
    mSettings->SetPAFLBus(bus);
    LinkPAFLLED(0);
    LinkPAFLMeters(0);
    mRegistry->PAFLNumberChanged(bus);
    InformBytes(P_PAFL_BUS_OUT, {0, bus});
}

void cBankSwitcherManager::SelectChannelMessage(const cKVNetMessage& message)
{
    if (message.mLength < 2)
    {
        KV_ERR("Bank Switcher Manager: channel selection needs 2 bytes, has %d", int(message.mLength));
        return;
    }
    cKVNetReader in(message);
    const UBYTE type = in.Byte();
    const UBYTE number = in.Byte();
    // The type is checked here because it is about to be cast to an enum. The number is left to
    // the registry's lookup, and SelectChannel reports a null result.
    if (type > BankSwitcherManagerDetail::cLastStripType || type == BankSwitcherManagerDetail::cUnusedStripType)
    {
        KV_ERR("Bank Switcher Manager: unknown strip type %d", type);
        return;
    }
    SelectChannel(mRegistry->GetChannel(static_cast<eChannelStripType>(type), number));
}

bool cBankSwitcherManager::IsValidMixSelection(UBYTE type, UBYTE number, UBYTE engineChannel) const
{
    using namespace BankSwitcherManagerDetail;
    if (type > cLastStripType || type == cUnusedStripType)
    {
        KV_ERR("Bank Switcher Manager: unknown mix type %d", type);
        return false;
    }
    // Type none is let through without a lookup, since it stands for no mix being selected.
    if (type != eChannelStripNone && !mRegistry->GetChannel(static_cast<eChannelStripType>(type), number))
    {
        KV_ERR("Bank Switcher Manager: no mix %d of type %d", number, type);
        return false;
    }
    // The limit depends on the type. For a DCA, engine channel 23 passes and 24 is refused; for a
    // type with a limit of 0 the byte is not checked.
    const int channels = EngineChannelsOf(type);
    if (channels > 0 && engineChannel >= channels)
    {
        KV_ERR("Bank Switcher Manager: engine channel %d out of range for type %d", engineChannel, type);
        return false;
    }
    return true;
}

void cBankSwitcherManager::SelectMixMessage(const cKVNetMessage& message)
{
    if (message.mLength < 3)
    {
        KV_ERR("Bank Switcher Manager: mix selection needs 3 bytes, has %d", int(message.mLength));
        return;
    }
    cKVNetReader in(message);
    const UBYTE type = in.Byte();
    const UBYTE number = in.Byte();
    const UBYTE engineChannel = in.Byte();
    if (!IsValidMixSelection(type, number, engineChannel))
        return;
    // A message names no strip, so cNoBank is passed. A DCA sent this way while spill mode is on
    // still toggles the spill, but no mix switch is turned off.
    SelectMixChannel(static_cast<eChannelStripType>(type), number, engineChannel, static_cast<eBank>(cNoBank), 0, 0);
}

void cBankSwitcherManager::CustomRotaryMessage(const cKVNetMessage& message, eCustomRotaryId id)
{
    if (message.mLength < 4)
    {
        KV_ERR("Bank Switcher Manager: custom rotary needs 4 bytes, has %d", int(message.mLength));
        return;
    }
    cKVNetReader in(message);
    const UBYTE mode = in.Byte();
    const UBYTE first = in.Byte();
    const UBYTE second = in.Byte();
    const UBYTE colour = in.Byte();
    // Only mode and colour are checked, because the meaning of the two middle bytes is not decided
    // here. An invalid message changes nothing and is not passed on to subscribers.
    if (!cBankSwitcherManagerSettings::IsValidCustomRotary(mode, colour))
        return;
    // Stored before the registry is told, so strips that ask for this rotary's mode, key or colour
    // get the new values.
    mSettings->SetCustomRotary(id, mode, first, second, colour);
    mRegistry->NewRotaryMode(id);
    InformOtherObjects(message);
}

// ---- status ----------------------------------------------------------------------------

void cBankSwitcherManager::ReplyStatus(const cKVNetMessage& request)
{
    // The reply goes to the object that sent the request, as one block encoded by the settings,
    // which ApplyStatus decodes again in SetStatus.
    SendBytes(request.mConnectionId, request.mSource, M_REPLY_OK, mSettings->EncodeStatus());
}

// Restores the settings from a status block. ApplyStatus stores the values and marks what changed,
// and the marks decide which parameters subscribers are informed of. If it refuses the block,
// nothing is informed.
void cBankSwitcherManager::SetStatus(const cKVNetMessage& message)
{
    cBankSwitcherManagerSettings::sStatusChanges changes;
    if (!mSettings->ApplyStatus(message.Data(), message.mLength, changes))
        return;
    const cBankSwitcherManagerSettings& s = *mSettings;
    bool linksChanged = false;
    for (int link = 0; link < 3; ++link)
        if (changes.mPAFLLinks[link])
        {
            linksChanged = true;
            InformByte(P_PAFL_TO_SELECT + link, s.GetPAFLLink(link) ? 1 : 0);
        }
    // One copy after the loop is enough, because it takes all three links to the banks together.
    if (linksChanged)
        CopyPAFLLinksToBanks();
    if (changes.mShowPeakBand)
        InformByte(P_SHOW_PEAK_BAND, s.GetShowPeakBand() ? 1 : 0);
    if (changes.mDisplayValues)
        InformByte(P_DISPLAY_VALUES, s.GetDisplayParameterValues() ? 1 : 0);
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
        if (changes.mCustomRotaries[i])
        {
            // Follows the order of CustomRotaryMessage: the value is already stored, the registry
            // takes up the new mode, and then subscribers get the four bytes.
            mRegistry->NewRotaryMode(static_cast<eCustomRotaryId>(i));
            InformBytes(P_CUSTOM_ROTARY + i, CurrentValue(P_CUSTOM_ROTARY + i));
        }
    if (changes.mRotaryFunction)
        InformByte(P_ROTARY_FUNCTION, UBYTE(s.GetRotaryFunction()));
    // Layer links have no change mark here, so the banks are aligned and the links informed after
    // each accepted block, even when they are the same as before.
    UpdateLinkedLayers();
    InformBytes(P_LAYER_LINKS, CurrentValue(P_LAYER_LINKS));
    if (changes.mNoSendsOnFaders)
        InformByte(P_NO_SENDS, s.GetNoSendsOnFaders() ? 1 : 0);
    if (changes.mSpillMode)
        InformBytes(P_SPILL_MODE, CurrentValue(P_SPILL_MODE));
    if (changes.mSpillOrder)
        InformBytes(P_SPILL_ORDER, CurrentValue(P_SPILL_ORDER));
    if (changes.mSpillLayout)
        InformBytes(P_SPILL_LAYOUT, CurrentValue(P_SPILL_LAYOUT));
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        if (changes.mSpillBanks[bank])
            InformBytes(P_SPILL_BANK + bank, CurrentValue(P_SPILL_BANK + bank));
}
