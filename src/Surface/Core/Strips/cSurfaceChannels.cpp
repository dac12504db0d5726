/*
 * Builds, owns and finds the strip controls that stand for the mixer's channels, and passes
 * surface events on to them. The MIDI strips and the unused strip are made in the constructor; the
 * others come from CreateChannels, first run by InitialEnquiryComplete and again when a changed
 * configuration arrives. Fixed arrays of owning slots are indexed by strip number, with null for
 * an absent channel, while two lists of plain pointers serve the loops over strips and must be
 * emptied whenever the slots are. The selected mix and the PAFL bus are remembered here, so that
 * strips built later start with the current values. During a show recall the strips may be gone
 * until NewInputConfiguration rebuilds them.
 */
#include "Surface/Core/Strips/cSurfaceChannels.h"

#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Core/Strips/cStripAuxChannel.h"
#include "Surface/Core/Strips/cStripDCAChannel.h"
#include "Surface/Core/Strips/cStripFXReturnChannel.h"
#include "Surface/Core/Strips/cStripGroupChannel.h"
#include "Surface/Core/Strips/cStripInputChannel.h"
#include "Surface/Core/Strips/cStripMIDIController.h"
#include "Surface/Core/Strips/cStripMainChannel.h"
#include "Surface/Core/Strips/cStripMatrixChannel.h"
#include "Surface/Core/Strips/cStripMonitorChannel.h"
#include "Surface/Core/Strips/cStripUnusedChannel.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <string>

namespace SurfaceChannelsDetail
{
// Handed on as the remove argument of LinkInputPreAmp and LinkExternalInput to take links down; 0
// in the same place makes them.
constexpr UBYTE cRemoveLinks = 255;

// The strip object's name of number (0 on) of a type.
std::string StripName(eChannelStripType type, int number)
{
    namespace CSP = ChannelStripProtocol;
    // Numbers count from 0 inside the registry but from 1 in object names, so input slot 0 asks
    // for the name of input 1.
    switch (type)
    {
    case eChannelStripInput:
        return CSP::InputName(number + 1);
    case eChannelStripMonoFXSend:
        return CSP::FXSendName(false, number + 1);
    case eChannelStripStereoFXSend:
        return CSP::FXSendName(true, number + 1);
    case eChannelStripFXReturn:
        return CSP::FXReturnName(number + 1);
    case eChannelStripDCA:
        return CSP::DCAName(number + 1);
    case eChannelStripMIDI:
        return CSP::MIDIName(number + 1);
    default:
        break;
    }
    // Groups, auxes, mains, matrices and the monitors go by their type's name.
    const ChannelTypes::sChannelType* row = ChannelTypes::Find(type);
    // A type missing from the channel type table falls back to the unused strip's name rather than
    // reading through a null row.
    return row ? CSP::MixName(row->mName, number + 1) : std::string(CSP::cUnusedName);
}

sStripConfig Config(eChannelStripType type, UBYTE number)
{
    sStripConfig config;
    config.mStripType = type;
    config.mStripNumber = number;
    return config;
}

// Whether a source is an expander channel of the given link.
bool IsExpanderSource(const sAudioSource& source, bool surfaceLink)
{
    // Sources 12 to 43 are the 32 expander channels on the surface link: 12 and 43 match, 11 and
    // 44 do not. On the other link each of the two source types counts its own channels from 0 to
    // 31.
    if (surfaceLink)
        return source.mSourceType == eAudioSourceGVOQInput && source.mSourceNumber >= 12 && source.mSourceNumber <= 43;
    return (source.mSourceType == eAudioSourceDravex1Input || source.mSourceType == eAudioSourceDravex2Input) &&
           source.mSourceNumber < 32;
}
} // namespace SurfaceChannelsDetail

cSurfaceChannels::cSurfaceChannels(iChannelStripManager* manager, const iSurfaceEngineView* engine,
                                   cNonVolatileStorageManager& storage, UBYTE pflNumber,
                                   const cDravexStatusManager* surfaceExpanders,
                                   const cDravexStatusManager* rackExpanders)
    : mManager(manager)
    , mEngine(engine)
    , mStorage(storage)
    , mSurfaceExpanders(surfaceExpanders)
    , mRackExpanders(rackExpanders)
    , mPAFLNumber(pflNumber)
{
    using namespace SurfaceChannelsDetail;
    // These strips do not depend on the engine's configuration, so they can be made before it is
    // known and are left alone by every rebuild.
    mUnused = std::make_unique<cStripUnusedChannel>(ChannelStripProtocol::cUnusedName, Config(eChannelStripNone, 0),
                                                    mManager, mEngine);
    for (int i = 0; i < cNumberOfMIDIStrips; ++i)
        mMIDIStrips[i] = std::make_unique<cStripMIDIController>(
            StripName(eChannelStripMIDI, i).c_str(), Config(eChannelStripMIDI, UBYTE(i)), mManager, mEngine, mStorage);
}

cSurfaceChannels::~cSurfaceChannels()
{
    // The explicit order matters: left to the members' own destruction, which runs in reverse
    // order of declaration, the unused strip would go before all the others.
    DeleteChannels();
    for (auto& strip : mMIDIStrips)
        strip.reset();
    mUnused.reset();
}

void cSurfaceChannels::InitialEnquiryComplete(cChannelMapperDiscovery* mapper)
{
    // The mapper must be stored before the strips are built, because the input, mix and monitor
    // strips receive this pointer in their constructors.
    mMapper = mapper;
    CreateChannels();
}

// Makes one mix strip in its slot and lists it in mMixStrips. The extra arguments land between the
// mapper and the two expander managers; cStripAuxChannel uses that place for a flag, true for an
// FX send and false for an aux, while groups, mains and matrices pass nothing. The slot has to be
// empty beforehand, since replacing a strip here would leave its old pointer in the list.
template<typename tStrip, typename... tArgs>
tStrip* cSurfaceChannels::MakeMix(std::unique_ptr<tStrip>& slot, const char* name, eChannelStripType type, UBYTE number,
                                  tArgs... args)
{
    slot = std::make_unique<tStrip>(name, SurfaceChannelsDetail::Config(type, number), mManager, mEngine, mMapper,
                                    args..., mSurfaceExpanders, mRackExpanders);
    mMixStrips.push_back(slot.get());
    return slot.get();
}

// Rebuilds every channel strip from what the engine reports now. Calling it again is allowed, as
// it begins by deleting the previous set, but every strip pointer obtained earlier, apart from
// those to the MIDI and unused strips, is then dangling.
void cSurfaceChannels::CreateChannels()
{
    using namespace SurfaceChannelsDetail;
    DeleteChannels();
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings inputs;
    ReadEngineConfigurations(mixer, inputs);
    // The configurations are kept as read, before an invalid mixer is replaced by defaults below.
    // NewInputConfiguration compares them with a fresh reading, so the copy has to match what the
    // engine reports and not what was substituted.
    mBuiltMixer = mixer;
    mBuiltInputs = inputs;
    if (!mixer.IsValid())
    {
        KV_ERR("Surface channels: the mixer configuration is not valid; no channel strips");
        mixer = sMixerConfigurationSettings();
    }

    for (int n = 0; n < cNumberOfInputs;)
    {
        // The name is a temporary that lives only to the end of this statement, so the pointer
        // given to the constructor is good only while it runs. The same holds for the other strips
        // made below.
        mInputs[n] = std::make_unique<cStripInputChannel>(StripName(eChannelStripInput, n).c_str(),
                                                          Config(eChannelStripInput, UBYTE(n)), mManager, mEngine,
                                                          mMapper, mSurfaceExpanders, mRackExpanders);
        // A stereo pair gets one strip, in its even slot, and the odd slot stays null. With pair 2
        // stereo, n goes from 4 to 6 and slot 5 is empty; with pair 2 mono, 4 and 5 both get a
        // strip. This is why loops over mInputs test for null.
        n += inputs.mPairIsStereo[n / 2] ? 2 : 1;
    }
    // The engine's count is capped at the size of the slot array, here and for the other mixes, so
    // a larger count cannot write past the end.
    for (int i = 0; i < std::min<int>(mixer.mNumberOfMonoFXSends, cNumberOfFXSends); ++i)
        MakeMix(mMonoFXSends[i], StripName(eChannelStripMonoFXSend, i).c_str(), eChannelStripMonoFXSend, UBYTE(i),
                true);
    for (int i = 0; i < std::min<int>(mixer.mNumberOfStereoFXSends, cNumberOfFXSends); ++i)
        MakeMix(mStereoFXSends[i], StripName(eChannelStripStereoFXSend, i).c_str(), eChannelStripStereoFXSend, UBYTE(i),
                true);
    for (int i = 0; i < cNumberOfFXReturns; ++i)
        mFXReturns[i] = std::make_unique<cStripFXReturnChannel>(
            StripName(eChannelStripFXReturn, i).c_str(), Config(eChannelStripFXReturn, UBYTE(i)), mManager, mEngine);
    for (int i = 0; i < std::min<int>(mixer.mNumberOfMonoGroups, cNumberOfMonoMixes); ++i)
        MakeMix(mMonoGroups[i], StripName(eChannelStripMonoGroup, i).c_str(), eChannelStripMonoGroup, UBYTE(i));
    for (int i = 0; i < std::min<int>(mixer.mNumberOfStereoGroups, cNumberOfStereoMixes); ++i)
        MakeMix(mStereoGroups[i], StripName(eChannelStripStereoGroup, i).c_str(), eChannelStripStereoGroup, UBYTE(i));
    for (int i = 0; i < std::min<int>(mixer.mNumberOfMonoAuxes, cNumberOfMonoMixes); ++i)
        MakeMix(mMonoAuxes[i], StripName(eChannelStripMonoAux, i).c_str(), eChannelStripMonoAux, UBYTE(i), false);
    for (int i = 0; i < std::min<int>(mixer.mNumberOfStereoAuxes, cNumberOfStereoMixes); ++i)
        MakeMix(mStereoAuxes[i], StripName(eChannelStripStereoAux, i).c_str(), eChannelStripStereoAux, UBYTE(i), false);

    // Collects the main slots in use. Slot 0 serves left and right together when they are stereo,
    // otherwise slot 1 is added. LCR with separate left and right gives 0, 1, 2; 5.1 surround with
    // stereo left and right gives 0, 2, 3, 4, and slot 5 joins only when they are separate. Slot
    // numbers therefore keep their meaning and may have gaps.
    std::vector<UBYTE> mains;
    if (mixer.mMainMixMode != eMainMixNone)
    {
        mains.push_back(0);
        if (!mixer.mMainLRStereo)
            mains.push_back(1);
        if (mixer.mMainMixMode == eMainMixLRMsum || mixer.mMainMixMode == eMainMixLRM ||
            mixer.mMainMixMode == eMainMixLCR)
            mains.push_back(2);
        if (mixer.mMainMixMode == eMainMix51Surround)
        {
            mains.insert(mains.end(), {2, 3, 4});
            if (!mixer.mMainLRStereo)
                mains.push_back(5);
        }
    }
    for (UBYTE n : mains)
        MakeMix(mMains[n], StripName(eChannelStripMain, n).c_str(), eChannelStripMain, n);
    for (int i = 0; i < std::min<int>(mixer.mNumberOfMonoMatrices, cNumberOfMonoMixes); ++i)
        MakeMix(mMonoMatrices[i], StripName(eChannelStripMonoMatrix, i).c_str(), eChannelStripMonoMatrix, UBYTE(i));
    for (int i = 0; i < std::min<int>(mixer.mNumberOfStereoMatrices, cNumberOfStereoMixes); ++i)
        MakeMix(mStereoMatrices[i], StripName(eChannelStripStereoMatrix, i).c_str(), eChannelStripStereoMatrix,
                UBYTE(i));
    for (int i = 0; i < cNumberOfDCAs; ++i)
        mDCAs[i] = std::make_unique<cStripDCAChannel>(StripName(eChannelStripDCA, i).c_str(),
                                                      Config(eChannelStripDCA, UBYTE(i)), mManager, mEngine);
    mWedge = std::make_unique<cStripMonitorChannel>(StripName(eChannelStripMonoWedge, 0).c_str(),
                                                    Config(eChannelStripMonoWedge, 0), mManager, mEngine, mMapper);
    mIEM = std::make_unique<cStripMonitorChannel>(StripName(eChannelStripStereoIEM, 0).c_str(),
                                                  Config(eChannelStripStereoIEM, 0), mManager, mEngine, mMapper);

    // The order of this list is the order in which broadcasts and GetAllChannelStrips deliver the
    // strips. Only inputs need the null test: all FX returns and DCAs are made above, and
    // mMixStrips holds only strips that exist.
    for (const auto& strip : mInputs)
        if (strip)
            mAllStrips.push_back(strip.get());
    for (const auto& strip : mFXReturns)
        mAllStrips.push_back(strip.get());
    for (const auto& strip : mDCAs)
        mAllStrips.push_back(strip.get());
    mAllStrips.insert(mAllStrips.end(), mMixStrips.begin(), mMixStrips.end());
    mAllStrips.push_back(mWedge.get());
    mAllStrips.push_back(mIEM.get());

    // New strips know nothing of earlier events, so they are given the selection last stored by
    // SelectMixChannel, which may have arrived while no strips existed.
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(mSelectedType, mSelectedNumber, mSelectedThird);
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
    // Records the bus the links were really made for; RelinkPAFL needs it later to take down the
    // right ones.
    mBuiltPAFLNumber = mPAFLNumber;
}

void cSurfaceChannels::ReadEngineConfigurations(sMixerConfigurationSettings& mixer,
                                                sInputConfigurationSettings& inputs) const
{
    if (!mEngine)
        return;
    mEngine->GetEngineMixerConfiguration(mixer);
    mEngine->GetEngineInputConfiguration(inputs);
}

// The pointer lists are emptied before the strips they point to are destroyed, so neither list
// ever holds a dangling pointer. The built configurations are not reset, which is why
// NewInputConfiguration also tests for an empty list.
void cSurfaceChannels::DeleteChannels()
{
    mAllStrips.clear();
    mMixStrips.clear();
    auto clear = [](auto& entries) {
        for (auto& slot : entries)
            slot.reset();
    };
    clear(mInputs);
    clear(mFXReturns);
    clear(mMonoFXSends);
    clear(mStereoFXSends);
    clear(mDCAs);
    clear(mMonoGroups);
    clear(mStereoGroups);
    clear(mMonoAuxes);
    clear(mStereoAuxes);
    clear(mMains);
    clear(mMonoMatrices);
    clear(mStereoMatrices);
    mWedge.reset();
    mIEM.reset();
}

// ---- finding strips -----------------------------------------------------------------

cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number) const
{
    // Two cases give null: a number beyond the array, and a slot whose channel is absent, such as
    // the second input of a stereo pair. The unused strip and the two monitor strips are single
    // objects, so number is ignored for them.
    auto from = [number](const auto& entries, int count) -> cChannelStripControl* {
        return number < count ? entries[number].get() : nullptr;
    };
    switch (type)
    {
    case eChannelStripNone:
        return mUnused.get();
    case eChannelStripInput:
        return from(mInputs, cNumberOfInputs);
    case eChannelStripMonoGroup:
        return from(mMonoGroups, cNumberOfMonoMixes);
    case eChannelStripStereoGroup:
        return from(mStereoGroups, cNumberOfStereoMixes);
    case eChannelStripMonoAux:
        return from(mMonoAuxes, cNumberOfMonoMixes);
    case eChannelStripStereoAux:
        return from(mStereoAuxes, cNumberOfStereoMixes);
    case eChannelStripMonoFXSend:
        return from(mMonoFXSends, cNumberOfFXSends);
    case eChannelStripStereoFXSend:
        return from(mStereoFXSends, cNumberOfFXSends);
    case eChannelStripMain:
        return from(mMains, cNumberOfMains);
    case eChannelStripMonoMatrix:
        return from(mMonoMatrices, cNumberOfMonoMixes);
    case eChannelStripStereoMatrix:
        return from(mStereoMatrices, cNumberOfStereoMixes);
    case eChannelStripFXReturn:
        return from(mFXReturns, cNumberOfFXReturns);
    case eChannelStripDCA:
        return from(mDCAs, cNumberOfDCAs);
    case eChannelStripMonoWedge:
        return mWedge.get();
    case eChannelStripStereoIEM:
        return mIEM.get();
    case eChannelStripMIDI:
        return from(mMIDIStrips, cNumberOfMIDIStrips);
    default:
        KV_ERR("Unknown eChannelStripType 0x%X", static_cast<unsigned>(type));
        return nullptr;
    }
}

cStripMIDIController* cSurfaceChannels::GetMIDIStrip(UBYTE number) const
{
    return number < cNumberOfMIDIStrips ? mMIDIStrips[number].get() : nullptr;
}

cStripAuxChannel* cSurfaceChannels::GetFXSendChannelForFXReturn(UBYTE n) const
{
    sMixerConfigurationSettings mixer;
    if (mEngine)
        mEngine->GetEngineMixerConfiguration(mixer);
    // Mono sends come first and stereo sends follow. With 4 mono and 2 stereo sends, n = 3 is mono
    // slot 3, n = 5 is stereo slot 1 and n = 6 gives null. The counts are read from the engine at
    // each call, so while the strips are deleted a valid n also gives null.
    const int mono = mixer.mNumberOfMonoFXSends;
    if (n < mono)
        return n < cNumberOfFXSends ? mMonoFXSends[n].get() : nullptr;
    if (n < mono + mixer.mNumberOfStereoFXSends && n - mono < cNumberOfFXSends)
        return mStereoFXSends[n - mono].get();
    return nullptr;
}

// ---- configuration changes ------------------------------------------------------------

void cSurfaceChannels::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE third)
{
    // Stored even when there are no strips, so that the next CreateChannels can apply it.
    mSelectedType = type;
    mSelectedNumber = number;
    mSelectedThird = third;
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(type, number, third);
}

void cSurfaceChannels::NewMixerConfiguration(bool showRecall)
{
    // In a show recall the strips are deleted but not rebuilt, because the input configuration is
    // still to come; the empty list then makes NewInputConfiguration build them once, from both
    // new configurations. Outside a recall they are rebuilt at once.
    DeleteChannels();
    if (showRecall)
        mRecallPending = true;
    else
        CreateChannels();
}

void cSurfaceChannels::ShowRecalling()
{
    // Unlike NewMixerConfiguration this keeps the strips; it only makes PAFLNumberChanged hold
    // back its relinking until the input configuration arrives.
    mRecallPending = true;
}

void cSurfaceChannels::NewInputConfiguration()
{
    // Cleared on every path, so a later PAFL change is again followed at once.
    mRecallPending = false;
    // The same configuration arriving again (as on every connection to a
    // unit, and at the end of a show recall that kept it) would make the
    // same strips with the same links: the strips made stay, only a PAFL bus
    // changed meanwhile is followed.
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings inputs;
    ReadEngineConfigurations(mixer, inputs);
    if (mAllStrips.empty() || mixer != mBuiltMixer || inputs != mBuiltInputs)
    {
        CreateChannels();
        return;
    }
    // Catches a bus change that was only noted during the recall. If the links were made for bus 1
    // and the number became 2 meanwhile, they move now; a rebuild needs no such step, as it
    // already links to the current number.
    if (mPAFLNumber != mBuiltPAFLNumber)
        RelinkPAFL();
}

void cSurfaceChannels::PAFLNumberChanged(UBYTE number)
{
    // With a recall pending or no strips, the number is only noted. Either the next build links to
    // it or NewInputConfiguration sees that it differs from the built one.
    if (mRecallPending || mAllStrips.empty())
    {
        mPAFLNumber = number;
        return;
    }
    mPAFLNumber = number;
    RelinkPAFL();
}

void cSurfaceChannels::RelinkPAFL()
{
    // All old links are removed, using the number they were made with, before any new one is made.
    // The built number may change only after this loop, or the removal would name the wrong bus.
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(1, mBuiltPAFLNumber);
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
    mBuiltPAFLNumber = mPAFLNumber;
}

// ---- patch changes ------------------------------------------------------------------

void cSurfaceChannels::NewIPChannelPatch()
{
    for (const auto& strip : mInputs)
        if (strip)
            strip->NewIPChannelPatch();
}

void cSurfaceChannels::NewOutputPatch()
{
    // FX sends are passed over here and in LinkExternalInput; only the other mix strips take part.
    for (cMixStrip* strip : mMixStrips)
        if (!strip->IsFXSendStrip())
            strip->NewOutputPatch();
    if (mWedge)
        mWedge->NewOutputPatch();
    if (mIEM)
        mIEM->NewOutputPatch();
}

void cSurfaceChannels::LinkInputPreAmp(UBYTE input, UBYTE remove)
{
    if (input < cNumberOfInputs && mInputs[input])
        mInputs[input]->LinkInputPreAmp(remove);
}

void cSurfaceChannels::LinkExternalInput(UBYTE mixNumber, UBYTE remove)
{
    for (cMixStrip* strip : mMixStrips)
        if (!strip->IsFXSendStrip())
            strip->LinkExternalInput(mixNumber, remove);
}

void cSurfaceChannels::UpdateInputPreAmps()
{
    for (const auto& strip : mInputs)
        if (strip)
            strip->VirtualSoundCheckActiveChanged();
}

void cSurfaceChannels::UpdateInputPreAmp(UBYTE input)
{
    if (input < cNumberOfInputs && mInputs[input])
        mInputs[input]->VirtualSoundCheckActiveChanged();
}

// First half of a pair: links of channels fed by the expanders are taken down before the status
// changes, and DravexDeviceStatusChanged makes them again afterwards. Each half looks up the
// current patch for itself, so the set of channels is not carried from one to the other.
void cSurfaceChannels::DravexDeviceStatusChanging(bool surfaceLink)
{
    CreateDravexAssignments(surfaceLink, SurfaceChannelsDetail::cRemoveLinks);
}

void cSurfaceChannels::DravexDeviceStatusChanged(bool surfaceLink)
{
    CreateDravexAssignments(surfaceLink, 0);
}

void cSurfaceChannels::CreateDravexAssignments(bool surfaceLink, UBYTE remove)
{
    // Without the mapper, before InitialEnquiryComplete, there is no patch to look sources up in.
    if (!mMapper)
        return;
    // Runs over all input numbers, including those without a strip, because LinkInputPreAmp
    // ignores empty slots.
    for (int n = 0; n < cNumberOfInputs; ++n)
        if (SurfaceChannelsDetail::IsExpanderSource(mMapper->GetInputChannelSource(UBYTE(n)), surfaceLink))
            LinkInputPreAmp(UBYTE(n), remove);
    for (int mix = 0; mix < cNumberOfMonoMixes; ++mix)
        if (SurfaceChannelsDetail::IsExpanderSource(mMapper->GetExternalAudioSourceFromMixNumber(UBYTE(mix)),
                                                    surfaceLink))
            LinkExternalInput(UBYTE(mix), remove);
}

void cSurfaceChannels::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    for (int i = 0; i < cNumberOfMIDIStrips; ++i)
        if (mMIDIStrips[i])
            mMIDIStrips[i]->SetSceneSafe(filter.mMIDIStrips[i].mMIDI);
}

// ---- broadcasts ---------------------------------------------------------------------

template<typename tCall>
void cSurfaceChannels::Broadcast(bool withMIDI, bool withUnused, tCall&& call)
{
    // The call must not rebuild or delete the channel strips, since that would change the list
    // being walked. Between a deletion and the next build the list is empty, so only the MIDI and
    // unused strips, where asked for, get the event.
    for (cChannelStripControl* strip : mAllStrips)
        call(*strip);
    if (withMIDI)
        for (const auto& strip : mMIDIStrips)
            if (strip)
                call(*strip);
    if (withUnused && mUnused)
        call(*mUnused);
}

void cSurfaceChannels::RotaryFunctionChange()
{
    Broadcast(true, false, [](cChannelStripControl& strip) { strip.RotaryFunctionChange(); });
}

void cSurfaceChannels::ViewChanged()
{
    Broadcast(true, false, [](cChannelStripControl& strip) {
        const eChannelStripType type = strip.GetStripConfig().mStripType;
        // The downcast holds because CreateChannels gives both matrix types only
        // cStripMatrixChannel objects; a different class for either type would break it.
        if (type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix)
            static_cast<cStripMatrixChannel&>(strip).ViewChanged();
        else
            strip.ViewChanged();
    });
}

void cSurfaceChannels::SceneSafeAssignChanged()
{
    Broadcast(true, false, [](cChannelStripControl& strip) { strip.SceneSafeAssignChanged(); });
}

void cSurfaceChannels::TalkbackAssignChanged()
{
    Broadcast(true, true, [](cChannelStripControl& strip) { strip.TalkbackAssignChanged(); });
}

void cSurfaceChannels::FreezeAssignOff()
{
    Broadcast(true, true, [](cChannelStripControl& strip) { strip.FreezeAssignOff(); });
}

void cSurfaceChannels::NewRotaryMode(eCustomRotaryId id)
{
    Broadcast(false, false, [id](cChannelStripControl& strip) { strip.NewRotaryMode(id); });
}

void cSurfaceChannels::NoSendsOnFadersChanged()
{
    Broadcast(false, false, [](cChannelStripControl& strip) { strip.NoSendsOnFadersChanged(); });
}

void cSurfaceChannels::ChannelColoursChanged()
{
    Broadcast(false, false, [](cChannelStripControl& strip) { strip.ChannelColoursChanged(); });
}
