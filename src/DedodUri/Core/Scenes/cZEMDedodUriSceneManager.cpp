/*
 * Ties the general scene machinery of cSceneManager to this mixer: it names the objects a scene
 * stores or updates, carries the recall filters to and from clients, and holds a recall back until
 * the channel ganging is in place. The object lists are worked out from the present mixer
 * configuration on each call, through DedodUriSceneMixChannels::ForEach and the fixed system
 * table. Edits of filed scenes go through the shared mScratchScene as load, change, save; the
 * working scene mDedodUriScene follows after a successful save and where it holds that scene.
 * Filter transfers span several messages, so their progress lives in members that a new message, a
 * refusal or a lost connection moves on or resets.
 */
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"

#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Engine/iYKBoxAudioCore.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace DedodUriSceneManagerText
{
// Serves both as the key of the ganging record in the scene data and as the name of the object
// sought before a recall. It must stay equal to the "Channel Ganging" row of the system table and
// to the name in UpdateScenesOthers.
constexpr char cChannelGangingName[] = "Channel Ganging";
// The seven mix objects of a mix channel, "<prefix><type> Channel <nn> <side>",
// each with the flag of the mix record that selects it for a manual update.
struct sMixObject
{
    // Stands before the type name, so one row serves mono and stereo channels of every mix type.
    const char* mPrefix;
    // A pointer to member rather than a value: the table is constant, and the flag is read from
    // whichever mix record the caller hands to AddAllMix.
    bool sMixSceneSafeRecallFilter::*mFlag;
};
// The compressor and its side chain source share mComp, so one flag queues both. A new per-channel
// mix object needs a row here to be included in both a full store and a manual update.
constexpr sMixObject cMixObjects[] = {
    {DelayProtocol::cMixChannelNamePrefix, &sMixSceneSafeRecallFilter::mDelay},
    {DigitalAttenuatorProtocol::cMixChannelNamePrefix, &sMixSceneSafeRecallFilter::mExternalInputTrim},
    {EqualiserProtocol::cPEQNamePrefix, &sMixSceneSafeRecallFilter::mPEQ},
    {EqualiserProtocol::cGEQNamePrefix, &sMixSceneSafeRecallFilter::mGEQ},
    {CompressorProtocol::cNamePrefix, &sMixSceneSafeRecallFilter::mComp},
    {CompressorProtocol::cSideChainSourceNamePrefix, &sMixSceneSafeRecallFilter::mComp},
    {InsertProtocol::cMixChannelNamePrefix, &sMixSceneSafeRecallFilter::mInsert},
};
}

// The base class handles these methods under its own constants while the protocol header publishes
// them under others; a change to just one of the two sets stops the build here.
static_assert(SceneManagerProtocol::P_RECALL == cSceneManager::RECALL_PARAMETER &&
                  SceneManagerProtocol::P_RECALL_WITHOUT_CURRENT == cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER &&
                  SceneManagerProtocol::P_UPDATE_STATUS == cSceneManager::UPDATE_STATUS_PARAMETER &&
                  SceneManagerProtocol::P_PREVIEW_MODE == cSceneManager::PREVIEW_MODE_PARAMETER,
              "the scene managers answer the methods their header gives");

// clang-format off
const cZEMDedodUriSceneManager::sSystemObject
    cZEMDedodUriSceneManager::mSystemObjects[cZEMDedodUriSceneManager::cNumberOfSystemObjectRows] = {
    {1, FXSendMixerProtocol::cName, true, true},
    {1, FXReturnMixerProtocol::cName, true, true},
    {16, FXUnitProtocol::cManagerNamePattern, false, false},
    {16, EqualiserProtocol::cFXReturnPEQLeftNamePattern, false, false},
    {16, EqualiserProtocol::cFXReturnPEQRightNamePattern, false, false},
    {1, InputMixerProtocol::cName, true, true},
    {1, DirectOutputProtocol::cGlobalName, false, false},
    {1, NameColourProtocol::cInputManagerName, false, true},
    {1, NameColourProtocol::cMonoGroupManagerName, false, true},
    {1, NameColourProtocol::cStereoGroupManagerName, false, true},
    {1, NameColourProtocol::cMonoAuxManagerName, false, true},
    {1, NameColourProtocol::cStereoAuxManagerName, false, true},
    {1, NameColourProtocol::cMonoFXSendManagerName, false, true},
    {1, NameColourProtocol::cStereoFXSendManagerName, false, true},
    {1, NameColourProtocol::cMainManagerName, false, true},
    {1, NameColourProtocol::cMonoMatrixManagerName, false, true},
    {1, NameColourProtocol::cStereoMatrixManagerName, false, true},
    {1, NameColourProtocol::cFXReturnManagerName, false, true},
    {1, NameColourProtocol::cDCAManagerName, false, true},
    {1, NameColourProtocol::cMonitorManagerName, false, true},
    {1, ChannelMapperProtocol::cName, false, true},
    {1, "Output Socket Polarity", false, true},
    {1, "Channel Ganging", false, false},
    {128, DelayProtocol::cInputChannelNamePattern, false, false},
    {128, StereoImageProtocol::cInputChannelNamePattern, false, false},
    {128, PreampModelProtocol::cInputChannelNamePattern, false, false},
    {128, DigitalAttenuatorProtocol::cInputChannelNamePattern, false, false},
    {128, EqualiserProtocol::cHPFNamePattern, false, false},
    {128, EqualiserProtocol::cLPFNamePattern, false, false},
    {128, DirectOutputProtocol::cInputChannelNamePattern, false, false},
    {128, GateProtocol::cInputChannelNamePattern, false, false},
    {128, GateProtocol::cSideChainSourceNamePattern, false, false},
    {128, GateProtocol::cSideChainFilterNamePattern, false, false},
    {128, InsertProtocol::cInput1NamePattern, false, false},
    {128, InsertProtocol::cInput2NamePattern, false, false},
    {128, EqualiserProtocol::cInputPEQNamePattern, false, false},
    {128, CompressorProtocol::cInputChannelNamePattern, false, false},
    {128, CompressorProtocol::cSideChainSourceInputPattern, false, false},
    {1, MixMixerProtocol::cName, true, true},
    {1, DCALevelsAndMutesProtocol::cName, true, true},
    {64, AnalogueInputProtocol::cLocalNamePattern, true, false},
    {64, AnalogueInputProtocol::cDravexNamePattern, true, false},
    {32, "DedodUri Dravex Digital Input, Number %02d", false, false},
    {32, "DedodUri Dravex Digital Output, Number %02d", false, false},
    {1, "Dedoduri Dravex NetObject", false, false},
    {1, EqualiserProtocol::cTalkbackHPFName, false, false},
    {1, FXGlobalTapTempoProtocol::cName, false, false},
    {16, IPControllerProtocol::cLumbraManagerNamePattern, false, false},
    {16, IPControllerProtocol::cFennixManagerNamePattern, false, false},
    {64, DynamicsUnitProtocol::cUnitNamePattern, false, false},
};
// clang-format on

cZEMDedodUriSceneManager::cZEMDedodUriSceneManager(const char* name, cYKBox* root, cSceneStorageManagerBase& storage,
                                                   const iMixerConfigurationSource* configuration)
    : cSceneManagerOfKind(name, storage, mDedodUriScene, mDedodUriUploadScene, mUndoScene, mUpdateBaseScene,
                          mPreviewScene, mScratchScene, cSeekCacheSize, cNumberOfRecallFilterMessages, "Tarvex")
    , mRoot(root)
    , mConfiguration(configuration)
{
}

// The scenes are members and go before the base.
cZEMDedodUriSceneManager::~cZEMDedodUriSceneManager() = default;

// The configuration is asked for afresh on each call and returned by value, so callers that need
// one consistent view across several steps keep a local copy, as NewMixerConfiguration does.
sMixerConfigurationSettings cZEMDedodUriSceneManager::PresentMixerConfiguration() const
{
    // A source given to the constructor takes precedence over the global identification, even when
    // both exist.
    if (mConfiguration)
        return mConfiguration->GetMixerConfiguration();
    if (gYKIdentification)
        return gYKIdentification->GetMixerConfiguration();
    // With neither source the defaults keep the object lists and filter fitting working.
    return sMixerConfigurationSettings::Default();
}

// Looks in the same order as PresentMixerConfiguration, so both halves of the configuration come
// from the same source. The last resort is a default-constructed settings object.
sInputConfigurationSettings cZEMDedodUriSceneManager::PresentInputConfiguration() const
{
    if (mConfiguration)
        return mConfiguration->GetInputStereoConfiguration();
    if (gYKIdentification)
        return gYKIdentification->GetInputStereoConfiguration();
    return sInputConfigurationSettings();
}

void cZEMDedodUriSceneManager::EntrypointMessage(cKVNetMessage& message)
{
    // Just the filter commands and the manager's message to itself are taken here. Any other
    // method must reach the base, which would otherwise lose its own commands.
    switch (message.mMethod)
    {
    case GET_RECALL_FILTERS_COMMAND:
        SceneGetRecallFilters(message);
        return;
    case SET_RECALL_FILTER_COMMAND:
        SceneSetRecallFilters(message);
        return;
    case PRE_RECALL_CONTINUE_COMMAND:
        PreRecallSelfMessage(message);
        return;
    default:
        cSceneManager::EntrypointMessage(message);
        return;
    }
}

// The store list.

// The mix channels of a configuration in store-list order.
namespace DedodUriSceneMixChannels
{
// One bus as the object lists see it: a stereo bus is a single entry, which AddMixChannel later
// splits into left and right names.
struct sMixChannel
{
    // Becomes part of the object names, so its spelling must match the names the objects carry.
    const char* mTypeName;
    // Used with mMember to find the bus's mix record; the names are built from mTypeName instead.
    eChannelStripType mType;
    // From 1 within its type.
    int mNumber;
    // The channel's (left) member number within its type.
    UBYTE mMember;
    // True when the bus has separate left and right objects, which then share the one record.
    bool mStereo;
    // False for the FX sends, which have no per-channel delay, EQ, compressor or insert in the
    // lists; UpdateScenesMixes uses it to pass over them.
    bool mMixObjects;
    // False for the matrices, for which no send source select is queued.
    bool mSourceSelect;
};

// Calls visit once per bus, in the order written below, which is also the order in which the
// callers queue the objects. Both the full store and the manual update go through here, so they
// agree on which buses exist.
template<typename tVisit>
void ForEach(const sMixerConfigurationSettings& config, tVisit&& visit)
{
    // Numbers count buses while members count channels: stereo bus 3 has member 2 * (3 - 1) = 4,
    // its left side, and mono bus 3 has member 2. A count of 0 visits nothing.
    auto run = [&](const char* name, eChannelStripType type, int count, bool stereo, bool mix, bool select) {
        for (int n = 1; n <= count; ++n)
            visit(sMixChannel{name, type, n, UBYTE(stereo ? 2 * (n - 1) : n - 1), stereo, mix, select});
    };
    run("Mono Group", eChannelStripMonoGroup, config.mNumberOfMonoGroups, false, true, true);
    run("Stereo Group", eChannelStripStereoGroup, config.mNumberOfStereoGroups, true, true, true);
    run("Mono FX", eChannelStripMonoFXSend, config.mNumberOfMonoFXSends, false, false, true);
    run("Mono Aux", eChannelStripMonoAux, config.mNumberOfMonoAuxes, false, true, true);
    run("Stereo FX", eChannelStripStereoFXSend, config.mNumberOfStereoFXSends, true, false, true);
    run("Stereo Aux", eChannelStripStereoAux, config.mNumberOfStereoAuxes, true, true, true);
    // With the main-stereo flag mains 1 and 5 are stereo pairs (2 and 6 their
    // right members), 3 and 4 mono; otherwise every main is mono.
    const int mains = config.GetNumberOfMainMixChannels();
    // Mains are walked by channel, not by bus, so their numbers keep gaps: with six channels and
    // the stereo flag the visits are Main 1 (pair), 3, 4 and 5 (pair); without the flag they are
    // Mains 1 to 6, all mono.
    for (int channel = 0; channel < mains; ++channel)
    {
        const bool pair = config.mMainLRStereo && (channel == 0 || channel == 4);
        // Drops the right members, whose objects are queued with their left member, and with the
        // flag set also any channel beyond the sixth.
        if (config.mMainLRStereo && !pair && channel != 2 && channel != 3)
            continue;
        // The member is the plain channel index, not doubled as for other stereo types, because
        // the loop already counts channels: main 5 has member 4.
        visit(sMixChannel{"Main", eChannelStripMain, channel + 1, UBYTE(channel), pair, true, true});
    }
    run("Mono Matrix", eChannelStripMonoMatrix, config.mNumberOfMonoMatrices, false, true, false);
    run("Stereo Matrix", eChannelStripStereoMatrix, config.mNumberOfStereoMatrices, true, true, false);
}
}

// Queues the per-channel objects of one side of a bus. A null record means no selection, so all
// rows are queued; otherwise just those whose flag is set in the record.
void cZEMDedodUriSceneManager::AddAllMix(const sSceneObjectInfo& entry, const char* type, int number, const char* side,
                                         const sMixSceneSafeRecallFilter* record)
{
    char name[64];
    for (const auto& object : DedodUriSceneManagerText::cMixObjects)
    {
        if (record && !(record->*object.mFlag))
            continue;
        // The number has at least two digits: the left side of stereo group 3 becomes the prefix
        // followed by "Stereo Group Channel 03 Left". A name that outgrew the buffer would be cut
        // short by snprintf and no longer match its object.
        std::snprintf(name, sizeof(name), "%s%s Channel %02d %s", object.mPrefix, type, number, side);
        QueueNamed(entry, name, entry.mRelativeUpdate, entry.mSendStoredStatus);
    }
}

// These names are built apart from cMixObjects because their form differs: there is no word
// "Channel", as in "Send Source Select, Stereo Aux 04 Left".
void cZEMDedodUriSceneManager::AddSourceSelect(const sSceneObjectInfo& entry, const char* type, int number,
                                               const char* side)
{
    char name[64];
    std::snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", type, number, side);
    QueueNamed(entry, name, entry.mRelativeUpdate, entry.mSendStoredStatus);
}

// Turns one bus into its object names. The same record serves both sides of a stereo bus, so left
// and right are selected together or not at all.
void cZEMDedodUriSceneManager::AddMixChannel(const sSceneObjectInfo& entry, const char* type, int number, bool stereo,
                                             bool mixObjects, bool sourceSelect,
                                             const sMixSceneSafeRecallFilter* record)
{
    // Two conditions meet here: the bus type must have a source select, and the record, when there
    // is one, must ask for it. A null record asks for everything.
    const bool select = sourceSelect && (!record || record->mSendSourceSelect);
    if (!stereo)
    {
        if (mixObjects)
            AddAllMix(entry, type, number, "", record);
        if (select)
            AddSourceSelect(entry, type, number, "");
        return;
    }
    // Order for a stereo bus: the left objects, the right objects, then both source selects.
    if (mixObjects)
    {
        AddAllMix(entry, type, number, "Left", record);
        AddAllMix(entry, type, number, "Right", record);
    }
    if (select)
    {
        AddSourceSelect(entry, type, number, "Left");
        AddSourceSelect(entry, type, number, "Right");
    }
}

// Queues the objects whose number depends on the configuration. The null record passed on makes
// this the unfiltered list, as a scene holds every bus whatever its filters say.
void cZEMDedodUriSceneManager::AddAllDynamicObjects(const sSceneObjectInfo& entry)
{
    DedodUriSceneMixChannels::ForEach(PresentMixerConfiguration(),
                                      [&](const DedodUriSceneMixChannels::sMixChannel& channel) {
                                          AddMixChannel(entry, channel.mTypeName, channel.mNumber, channel.mStereo,
                                                        channel.mMixObjects, channel.mSourceSelect, nullptr);
                                      });
}

// Gives null when there is no root, no audio core, or the core has no name for the slot. Callers
// take null as "nothing to queue for this slot" and go on with the next.
const char* cZEMDedodUriSceneManager::OptionCardStatusObjectName(int slot) const
{
    const iYKBoxAudioCore* core = mRoot ? mRoot->GetAudioCore() : nullptr;
    return core ? core->GetOptionCardStatusObjectName(slot) : nullptr;
}

void cZEMDedodUriSceneManager::AddAllOptionCardObject(const sSceneObjectInfo& entry)
{
    for (int slot = 0; slot < cNumberOfOptionCardSlots; ++slot)
        if (const char* name = OptionCardStatusObjectName(slot))
            QueueNamed(entry, name, entry.mRelativeUpdate, entry.mSendStoredStatus);
}

// The fixed part of the list: these rows do not change with the mixer configuration, unlike the
// buses of AddAllDynamicObjects.
void cZEMDedodUriSceneManager::AddAllSystemObjects(const sSceneObjectInfo& entry)
{
    QueueSystemObjects(entry, mSystemObjects, cNumberOfSystemObjectRows);
}

// The order here is the order in which the objects enter the queue: buses, option cards, then the
// system table.
void cZEMDedodUriSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& entry)
{
    AddAllDynamicObjects(entry);
    AddAllOptionCardObject(entry);
    AddAllSystemObjects(entry);
}

// Filters.

void cZEMDedodUriSceneManager::SetRecallFilters()
{
    // The filter is fitted inside the working scene itself, not in a copy, so whoever reads
    // mDedodUriScene afterwards sees the fitted filter. This happens even without a root to hand
    // it to.
    mDedodUriScene.mRecallFilter.FitFilterToMixerConfig(PresentMixerConfiguration());
    if (mRoot)
        mRoot->SetRecallFilters(mDedodUriScene.mRecallFilter);
}

void cZEMDedodUriSceneManager::ApplyCrossFadeTime(UWORD frames)
{
    // The time is a global outside this class, so a new value replaces the one before it for every
    // reader.
    gCrossFadeTimeInFrames = frames;
}

// Sends one message per area, in area order. The messages carry no area number set here; a
// receiver in the manner of SceneSetRecallFilters tells the areas apart by the order they come in.
void cZEMDedodUriSceneManager::SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene)
{
    // The cast is unchecked and relies on the constructor, which gives the base scenes of this
    // kind only. A scene of another kind here would be read as the wrong type.
    const cDedodUriSceneSafesOrRecallFilter& filter = static_cast<const cDedodUriScene&>(scene).mRecallFilter;
    for (int area = 0; area < cDedodUriSceneSafesOrRecallFilter::cNumberOfAreaMessages; ++area)
    {
        filter.AddAreaToKVNetMessage(area, mOutMessage);
        // The address is written again for every area, after the message has been filled, so
        // nothing depends on what filling or sending leaves in the shared mOutMessage.
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = method;
        SyscallSendMessage(mOutMessage);
    }
}

// The index is the message counter, from 1, while areas count from 0: index 3 fills area 2. The
// result is false only when the filter refuses the area's data.
bool cZEMDedodUriSceneManager::ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE index,
                                                         cDedodUriSceneSafesOrRecallFilter& filter)
{
    // An index outside the range changes nothing and still counts as accepted. Callers for whom a
    // surplus message is an error test the counter themselves first.
    if (index < 1 || index > cNumberOfRecallFilterMessages)
        return true;
    return filter.GetAreaFromKVNetMessage(index - 1, message);
}

void cZEMDedodUriSceneManager::ExtractSceneRecallFilters(cKVNetMessage& message, UBYTE index)
{
    ExtractSceneRecallFilters(message, index, mDedodUriUploadScene.mRecallFilter);
}

// Changes the scene passed in, so the caller must hand over one whose filter may be cut to the
// present configuration.
void cZEMDedodUriSceneManager::FitRecallFiltersToSend(cScene& scene)
{
    static_cast<cDedodUriScene&>(scene).mRecallFilter.FitFilterToMixerConfig(PresentMixerConfiguration());
}

// Command 272: the scene, then the eight areas, all from one sender. A
// message that breaks the sequence abandons it; nothing is filed. The scene is
// read again when the last area has come, so that nothing filed meanwhile is lost.
void cZEMDedodUriSceneManager::SceneSetRecallFilters(cKVNetMessage& message)
{
    // The counter is the whole state of the sequence: 0 means idle, and 1 to
    // cNumberOfRecallFilterMessages is the area expected next.
    if (mRecallFilterCounter == 0)
    {
        UWORD scene = 0;
        // The scene is loaded before anything is recorded, so a bad number or an unreadable scene
        // leaves the counter at 0 and the next message starts afresh.
        if (!ReadUserSceneArgument(message, "Scene set recall filters", scene) || !LoadScene(scene, mScratchScene))
            return;
        // The filters are gathered in a member of their own because mScratchScene is also used by
        // header edits, pastes and other work that may run between two messages of the sequence.
        mRecallFilterEdit = mScratchScene.mRecallFilter;
        mRecallFilterScene = scene;
        // A sender is a connection together with a source handle; both are kept because two
        // objects on one connection are different senders.
        mRecallFilterConnection = message.mConnectionId;
        mRecallFilterHandle = message.mSource;
        mRecallFilterCounter = 1;
        return;
    }
    // The stranger's message is dropped but the sequence stands, so the original sender can go on
    // with its next area.
    if (message.mConnectionId != mRecallFilterConnection || message.mSource != mRecallFilterHandle)
    {
        KV_ERR("Recall filter message from another sender refused while scene %d is being set",
               int(mRecallFilterScene));
        return;
    }
    if (mRecallFilterCounter > cNumberOfRecallFilterMessages)
    {
        KV_TRACE("Unhandled Recall Filter Index %d", int(mRecallFilterCounter));
        mRecallFilterCounter = 0;
        return;
    }
    // A refused area may have left mRecallFilterEdit partly changed; the edit is given up whole,
    // and the stored scene has not been touched yet.
    if (!ExtractSceneRecallFilters(message, mRecallFilterCounter, mRecallFilterEdit))
    {
        KV_ERR("Recall filters of scene %d not set: area %d refused", int(mRecallFilterScene),
               int(mRecallFilterCounter));
        mRecallFilterCounter = 0;
        return;
    }
    // The test uses the value before the increment, that is the area just taken: after areas 1 to
    // 7 of eight the method returns to wait, after area 8 it falls through to the filing.
    if (mRecallFilterCounter++ < cNumberOfRecallFilterMessages)
        return;
    // Closed before the load and save, so that a failure in either cannot leave a finished
    // sequence blocking the next sender.
    mRecallFilterCounter = 0;

    const UWORD scene = mRecallFilterScene;
    if (!LoadScene(scene, mScratchScene))
        return;
    cDedodUriSceneSafesOrRecallFilter& filter = mScratchScene.mRecallFilter;
    filter = mRecallFilterEdit;
    // The configuration is stored with the filter, replacing whatever the edited copy carried, so
    // the records are tied to the buses present at the time of filing.
    filter.mMixerConfiguration = PresentMixerConfiguration();
    const bool anySet = filter.AreAnyFiltersSet(filter.mMixerConfiguration, PresentInputConfiguration());
    // The header carries a summary flag, so that it can be known whether a scene has filters
    // without reading the filters themselves. It must be set anew whenever they change.
    mScratchScene.mHeader.mHasRecallFilters = anySet;
    if (!SaveScene(scene, mScratchScene))
        return;
    // Follows the save, so a failed save leaves the working scene as it was. Only the filters and
    // their flag are copied; the rest of the working scene may differ from the file and stays.
    if (IsHeldInmScene(scene))
    {
        mDedodUriScene.CopyRecallFilters(mScratchScene);
        mDedodUriScene.mHeader.mHasRecallFilters = anySet;
    }
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

// A recall-filter sequence whose sender has gone is abandoned, so that it
// blocks nobody.
void cZEMDedodUriSceneManager::ConnectionTerminated(UWORD connectionId)
{
    // The connection alone is compared: when it goes, every handle on it goes too. The counter is
    // tested first because mRecallFilterConnection keeps its old value after a sequence has ended.
    if (mRecallFilterCounter != 0 && connectionId == mRecallFilterConnection)
    {
        KV_TRACE("Recall filters of scene %d not set: the sender has gone", int(mRecallFilterScene));
        mRecallFilterCounter = 0;
    }
    // The base is told in every case, as it may have business of its own with the same connection.
    cSceneManager::ConnectionTerminated(connectionId);
}

// Pre-recall: the channel ganging goes first, and the recall proper waits
// until the system builder has made the links the new ganging needs.

bool cZEMDedodUriSceneManager::DoPreRecallWork()
{
    // A negative offset means the scene holds no ganging record. The false result then tells the
    // caller that there is nothing to wait for.
    const long offset = mDedodUriScene.mData.FindRecord(DedodUriSceneManagerText::cChannelGangingName);
    if (offset < 0)
        return false;
    // Points the record position at the ganging record out of turn; FinishPreRecallWork sets it
    // back to the start for the recall proper.
    mRecordPosition = ULONG(offset);
    // strncpy fills the rest of the range with zeros, so no tail of a longer name from an earlier
    // record is left behind. The very last byte is not written.
    std::strncpy(mRecordObjectName, DedodUriSceneManagerText::cChannelGangingName, sizeof(mRecordObjectName) - 1);
    // Set before the seek, whose answer may come at once.
    mPreRecall = true;
    // The outcome arrives in FoundObject, which ends the pre-recall itself when no such object
    // exists.
    FindObjectHandle(mRecordObjectName);
    return true;
}

// The recall does not go on from here directly: control comes back through PreRecallSelfMessage,
// which looks at the system builder first.
void cZEMDedodUriSceneManager::ContinuePreRecallWork()
{
    SendPreRecallSelfMessage();
}

void cZEMDedodUriSceneManager::SendPreRecallSelfMessage()
{
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = GetHandle();
    // The message has no payload; the method number says it all, and PreRecallSelfMessage reads
    // nothing but the sender.
    mOutMessage.mMethod = PRE_RECALL_CONTINUE_COMMAND;
    mOutMessage.SetLength(0);
    SyscallSendMessage(mOutMessage);
}

void cZEMDedodUriSceneManager::PreRecallSelfMessage(cKVNetMessage& message)
{
    // The command comes in through the same entry point as the commands of clients. Accepting it
    // from elsewhere would let the recall proper start before the ganging had been dealt with.
    if (message.mConnectionId != KVNet::cLocalConnection || message.mSource != GetHandle())
    {
        KV_ERR("Pre-recall message not from this manager refused");
        return;
    }
    // Both the state and the flag must still hold, as the recall may have moved on between sending
    // and receipt. Going on regardless would raise EVENT_CONTINUE for a recall that is not waiting
    // for it.
    if (mState != PRE_RECALL || !mPreRecall)
    {
        KV_TRACE("Stale pre-recall message ignored");
        return;
    }
    // While the builder makes the links the ganging needs, the recall waits
    // tick by tick (bounded) rather than spinning on messages.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
    {
        // Any value from 0 up arms the wait in ActionTick; -1 is the idle value. Nothing else
        // continues the recall after this return, so the tick has to.
        mBuilderWaitTicks = 0;
        mBuilderWaitAllTicks = 0;
        // The starting count, against which ActionTick sees whether the builder makes progress.
        mBuilderWaitMade = gSystemBuilder->GetLinkedCount();
        return;
    }
    FinishPreRecallWork();
}

// The common end of the pre-recall, reached from the self message, the tick and a failed object
// search.
void cZEMDedodUriSceneManager::FinishPreRecallWork()
{
    mBuilderWaitTicks = -1;
    // Back to the first record, so that the recall proper runs through the whole scene instead of
    // starting at the ganging record.
    mRecordPosition = 0;
    mPreRecall = false;
    // Comes last because the event may start the recall proper within this call, which must find
    // the wait disarmed, the position reset and the flag cleared.
    ProcessEvent(EVENT_CONTINUE, nullptr);
}

void cZEMDedodUriSceneManager::ActionTick()
{
    // The base goes first and may change mState, which is why the state is tested after it and not
    // before.
    cSceneManager::ActionTick();
    if (mBuilderWaitTicks < 0)
        return;
    // The recall was ended by some other way while waiting. The wait is disarmed without raising
    // the event, so it cannot disturb a later recall.
    if (mState != PRE_RECALL || !mPreRecall)
    {
        mBuilderWaitTicks = -1;
        return;
    }
    if (gSystemBuilder && gSystemBuilder->IsBusy())
    {
        // A builder that is making links is not stuck: the bound counts from
        // its last one.
        const ULONG made = gSystemBuilder->GetLinkedCount();
        // Any change counts as progress, not just an increase. It restarts the short bound, while
        // the overall count runs on.
        if (made != mBuilderWaitMade)
        {
            mBuilderWaitMade = made;
            mBuilderWaitTicks = 0;
        }
        // Two bounds apply: ticks since the last link made, and ticks of the wait as a whole, so
        // that a builder that keeps making links cannot hold the recall for ever. With a bound of
        // 3, ticks 1 and 2 return and the third goes on with the recall.
        if (++mBuilderWaitTicks < cPreRecallBuilderWaitTicks && ++mBuilderWaitAllTicks < cPreRecallBuilderOverallTicks)
            return;
        KV_ERR("%s - the system builder stayed busy after the channel ganging; recall goes on", GetName());
    }
    // Reached both when the builder has become idle and when a bound has run out; the recall goes
    // on either way.
    FinishPreRecallWork();
}

void cZEMDedodUriSceneManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // Without a ganging object the recall proper goes on at once (the table
    // would otherwise keep the machine in PRE_RECALL).
    if (mState == PRE_RECALL && mPreRecall && handle == KVNet::cNoHandle)
    {
        KV_TRACE("Object could not be found - %s", name);
        FinishPreRecallWork();
        return;
    }
    // Every other answer, including a ganging object that was found, is handled by the base.
    cSceneManager::FoundObject(name, connectionId, handle);
}

// Header edits.

template<typename tEdit>
bool cZEMDedodUriSceneManager::EditSceneHeader(UWORD scene, tEdit edit)
{
    // Scene numbers count from 0 here but from 1 in the traces: scene 0 is reported as scene 1.
    if (scene >= MAX_SCENES)
    {
        KV_ERR("Header edit of scene %d refused", int(scene) + 1);
        return false;
    }
    // The stored scene is edited, never a working scene still being filled.
    if (!LoadScene(scene, mScratchScene))
        return false;
    // The edit may be applied twice, to the stored header and to the working one, so it must give
    // the same result on a second call and must not use up what it captures.
    edit(mScratchScene.mHeader);
    if (!SaveScene(scene, mScratchScene))
        return false;
    // Reached only after a successful save, so file and memory do not part. The working scene gets
    // just this one edit, not the whole stored header.
    if (IsHeldInmScene(scene))
        edit(mDedodUriScene.mHeader);
    return true;
}

bool cZEMDedodUriSceneManager::SceneSetName(UWORD scene, std::string& name)
{
    return EditSceneHeader(scene, [&](cSceneHeader& header) { header.SetName(name.c_str()); });
}

bool cZEMDedodUriSceneManager::SceneSetDescription(UWORD scene, std::string& description)
{
    return EditSceneHeader(scene, [&](cSceneHeader& header) { header.SetDescription(description.c_str()); });
}

// EditSceneHeader does not look at the lock, and must not: a locked scene has to accept the edit
// that unlocks it.
bool cZEMDedodUriSceneManager::SceneSetLocked(UWORD scene, bool locked)
{
    return EditSceneHeader(scene, [&](cSceneHeader& header) { header.mLocked = locked; });
}

// Changes the time filed with the scene, and nothing else; the time in use,
// gCrossFadeTimeInFrames, is set by ApplyCrossFadeTime.
bool cZEMDedodUriSceneManager::SceneSetCrossFadeTime(UWORD scene, UWORD time)
{
    return EditSceneHeader(scene, [&](cSceneHeader& header) { header.mCrossFadeTime = time; });
}

// Copy and paste.

void cZEMDedodUriSceneManager::PasteScene(cKVNetMessage& message)
{
    UWORD target = 0;
    if (!ReadUserSceneArgument(message, "Scene paste", target))
        return;
    // A target that cannot be read is replaced whole, as a store would.
    cSceneHeader targetHeader;
    ReadSceneHeader(target, targetHeader);
    // Tested before the copy buffer is loaded, so a refused paste leaves mScratchScene alone as
    // well as the file.
    if (targetHeader.mLocked)
    {
        KV_ERR("Scene paste: scene %d is locked", int(target) + 1);
        return;
    }
    // Another name for the shared scratch scene, not a copy of it: the buffer is loaded straight
    // into it and changed there.
    cDedodUriScene& copy = mScratchScene;
    if (!LoadCopyBuffer(copy))
        return;
    // The target keeps its own name and description and takes just the content of the copied
    // scene. A nameless target is named after its number from 1, so target 4 becomes "Scene 5".
    if (targetHeader.mName[0] == '\0')
    {
        char name[cSceneHeader::cMaxNameLength + 1];
        std::snprintf(name, sizeof(name), "Scene %d", int(target) + 1);
        copy.mHeader.SetName(name);
    }
    else
    {
        copy.mHeader.SetName(targetHeader.mName);
    }
    copy.mHeader.SetDescription(targetHeader.mDescription);
    // The embedded recalls come with the copied records and are taken out before filing, so the
    // pasted scene does not recall the scenes its source did.
    SceneRecords::RemoveEmbeddedSceneRecalls(copy);
    FilePastedScene(target, copy);
}

// Command 266.
void cZEMDedodUriSceneManager::RemoveEmbeddedSceneRecall(cKVNetMessage& message)
{
    // Four bytes are needed for the two words read below: the scene, then the index of the
    // embedded recall within it.
    if (!RequirePayload(message, 4, "Remove embedded scene recall"))
        return;
    cKVNetReader in(message);
    const UWORD scene = in.Word();
    const UWORD index = in.Word();
    if (scene >= MAX_SCENES)
        return;
    if (!LoadScene(scene, mScratchScene, true))
        return;
    cDedodUriScene& edited = mScratchScene;
    const bool left = SceneRecords::RemoveEmbeddedSceneRecall(index, edited.mData);
    // The flag is counted afresh from the records instead of simply being cleared, so it agrees
    // with the data even when other embedded recalls remain.
    if (!left)
        edited.mHeader.mHasEmbeddedRecalls = SceneRecords::CountEmbeddedSceneRecalls(edited.mData) > 0;
    const bool filed = SaveScene(scene, edited);
    // Only a file really replaced is reported to the working scene's bookkeeping; after a failed
    // save the old file still stands.
    if (filed)
        WorkingSceneFileReplaced(scene);
    // Other clients hear of it just when the header was worked out anew and filed; otherwise the
    // header they know is still right.
    if (!left && filed)
        InformOthersSceneHeaderChanged(scene);
}

// Mixer configuration changes.

void cZEMDedodUriSceneManager::NewMixerConfiguration(bool fromShowRecall)
{
    // Done before the early return, as objects come and go with the configuration whatever caused
    // the change, and remembered handles may no longer fit.
    ClearObjectCache();
    // When the change comes from a show recall the filter flags of the stored scenes are left as
    // they are.
    if (fromShowRecall)
        return;
    // Both configurations are fetched once, so every scene in the loop is judged by the same
    // settings.
    const sMixerConfigurationSettings mixer = PresentMixerConfiguration();
    const sInputConfigurationSettings inputs = PresentInputConfiguration();
    cDedodUriScene& scene = mScratchScene;
    // One filter object on the heap is reused for all scenes, which keeps a copy of this type off
    // the stack.
    auto fitted = std::make_unique<cDedodUriSceneSafesOrRecallFilter>();
    for (UWORD n = 0; n < MAX_SCENES; ++n)
    {
        cSceneHeader header;
        // Reading the header first passes over slots that hold no readable scene without trying to
        // load a whole one. The header is not used beyond that.
        if (!mStorage.LoadSceneHeader(n, header))
            continue;
        if (!LoadScene(n, scene))
            continue;
        // The records are tested where they stand under the present
        // configuration, so a bus that is gone no longer counts.
        *fitted = scene.mRecallFilter;
        fitted->FitFilterToMixerConfig(mixer);
        const bool anySet = fitted->AreAnyFiltersSet(mixer, inputs);
        // Scenes whose flag is right already are neither rewritten nor announced, so a change that
        // affects few scenes costs few saves.
        if (anySet == scene.mHeader.mHasRecallFilters)
            continue;
        // Only the flag is changed. The fitted filter is dropped and the scene keeps its records
        // as they were set, so they can count again if the bus comes back.
        scene.mHeader.mHasRecallFilters = anySet;
        if (!SaveScene(n, scene))
            continue;
        if (IsHeldInmScene(n))
            mDedodUriScene.mHeader.mHasRecallFilters = anySet;
        InformOthersSceneHeaderChanged(n);
    }
}

// Transfer.

void cZEMDedodUriSceneManager::ExtractSceneRecallFilters(cKVNetMessage& message)
{
    // The area number is the upload counter. A refusal is traced, and the upload is not ended
    // here.
    if (!ExtractSceneRecallFilters(message, mUploadCounter, mDedodUriUploadScene.mRecallFilter))
        KV_ERR("Scene upload to %d: recall filter message %d refused", int(mUploadTarget), int(mUploadCounter));
}

// Preview.

void cZEMDedodUriSceneManager::SetPreviewModeStatus(cKVNetMessage* message)
{
    // The engine captures the state reached during preview only when asked to.
    bool capture = false;
    // Capture is given by the second byte. A null message or one of a single byte therefore means
    // no capture, and nothing is read beyond the payload.
    if (message && message->mLength >= 2)
    {
        cKVNetReader in(*message);
        in.Skip(1);
        capture = in.Byte() != 0;
    }
    // The message goes on whole; the first byte, skipped above, is left for ChangePreviewMode.
    ChangePreviewMode(message, capture);
}

void cZEMDedodUriSceneManager::SetHardwarePreviewMode(bool preview)
{
    // Without a root there is no hardware to switch and the call does nothing.
    if (mRoot)
        mRoot->SetScenePreviewMode(preview);
}

// Scene update.

// The scene list came with counter 0; the eight filter areas follow, from
// the sender of the apply only.
void cZEMDedodUriSceneManager::ApplyManualScopeSceneUpdate(cKVNetMessage& message, int&)
{
    // The message that finds the counter at 0 holds no area. It only opens the sequence, so the
    // next message is taken as area 1.
    if (mUploadCounter == 0)
    {
        mUploadCounter = 1;
        return;
    }
    // A stranger's message is refused without touching the counter, so the requester's sequence
    // goes on undisturbed.
    if (!IsStoreRequester(message.mConnectionId, message.mSource))
    {
        KV_ERR("Manual scene update area from another sender refused");
        return;
    }
    // The counter is tested first because ExtractSceneRecallFilters accepts an index out of range
    // without storing anything.
    if (mUploadCounter > cNumberOfRecallFilterMessages ||
        !ExtractSceneRecallFilters(message, mUploadCounter, mManualUpdateFilter))
    {
        KV_ERR("Manual scene update: area %d refused; the update is abandoned", int(mUploadCounter));
        // Abandoned for good: the counter is cleared for a later update and the waiting one is
        // refused, so no scene is updated with half a filter.
        mUploadCounter = 0;
        RefuseSceneUpdate();
        return;
    }
    // The value before the increment is the area just taken, so the method waits on until the last
    // area has come.
    if (mUploadCounter++ < cNumberOfRecallFilterMessages)
        return;
    mUploadCounter = 0;
    // The received filter stays as sent in mManualUpdateFilter; the fitted copy is the one the
    // Update methods read. It must be in place before ManualScopeSceneUpdate starts.
    mUpdateFilter = mManualUpdateFilter;
    mUpdateFilter.FitFilterToMixerConfig(PresentMixerConfiguration());
    if (mRoot)
        mRoot->SetUpdateFilters(mUpdateFilter);
    if (!ManualScopeSceneUpdate())
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
}

// Queues the selected objects of one scene. Each step tests mUpdateFilter where it has a flag to
// go by, so that filter has to be complete and fitted beforehand.
void cZEMDedodUriSceneManager::QueueManualSceneUpdate(UWORD scene)
{
    UpdateScenesInputs(scene);
    UpdateScenesFXs(scene);
    UpdateScenesMixes(scene);
    UpdateScenesFXSends(scene);
    UpdateDCALevelsAndMutes(scene);
    UpdateScenesOthers(scene);
    UpdateScenesMicPres(scene);
    UpdateIPControllers(scene);
    UpdateDynamicsProcessors(scene);
    UpdateOptionCardObjects(scene);
}

void cZEMDedodUriSceneManager::UpdateScenesInputs(UWORD scene)
{
    // Links one flag of the input record to the name stems it stands for; the channel number is
    // added when queueing.
    struct sInputObjects
    {
        bool sInputSceneSafeRecallFilter::*mFlag;
        // Unused places are null, which the loop below skips. A flag with more than three objects
        // would need a larger array.
        const char* mStems[3];
    };
    // Several flags cover more than one object: mHPF also takes the lowpass filter, and mGate the
    // gate, its side chain source and its side chain filter.
    static constexpr sInputObjects cObjects[] = {
        {&sInputSceneSafeRecallFilter::mDelay, {"Delay, Input Channel "}},
        {&sInputSceneSafeRecallFilter::mTrim, {DigitalAttenuatorProtocol::cInputChannelNamePrefix}},
        {&sInputSceneSafeRecallFilter::mStereoImage, {StereoImageProtocol::cInputChannelNamePrefix}},
        {&sInputSceneSafeRecallFilter::mPreampModel, {PreampModelProtocol::cInputChannelNamePrefix}},
        {&sInputSceneSafeRecallFilter::mHPF, {"Highpass Filter Input Channel ", "Lowpass Filter Input Channel "}},
        {&sInputSceneSafeRecallFilter::mDirectOut, {DirectOutputProtocol::cInputChannelNamePrefix}},
        {&sInputSceneSafeRecallFilter::mInsert, {InsertProtocol::cInput1NamePrefix, InsertProtocol::cInput2NamePrefix}},
        {&sInputSceneSafeRecallFilter::mPEQ, {"Parametric EQ, Input Channel "}},
        {&sInputSceneSafeRecallFilter::mGate,
         {"Gate, Input Channel ", "Gate side chain source, Input Channel ", "SCF Gate, Input Channel "}},
        {&sInputSceneSafeRecallFilter::mComp,
         {CompressorProtocol::cInputChannelNameStem, CompressorProtocol::cSideChainSourceInputStem}},
    };
    const sInputConfigurationSettings inputs = PresentInputConfiguration();
    for (int input = 0; input < cDedodUriSceneSafesOrRecallFilter::cNumberOfInputs; ++input)
    {
        // The right member of a stereo pair follows the left member's record.
        const bool right = (input % 2) == 1 && inputs.IsInputStereo(UBYTE(input));
        // Inputs count from 0, so odd ones are right members: with inputs 6 and 7 a stereo pair,
        // input 7 uses record 6 but still queues its own objects, numbered 8. On a mono input each
        // uses its own record.
        const sInputSceneSafeRecallFilter& record = mUpdateFilter.mInputs[right ? input - 1 : input];
        for (const sInputObjects& objects : cObjects)
        {
            if (!(record.*objects.mFlag))
                continue;
            for (const char* stem : objects.mStems)
                if (stem)
                    QueueUpdateNumbered(scene, stem, input + 1);
        }
    }
    // Queued once and whatever the records say, since each of these two is a single object and no
    // one input's flag could decide for it.
    QueueUpdate(scene, NameColourProtocol::cInputManagerName, false, true);
    QueueUpdate(scene, InputMixerProtocol::cName, true, true);
}

void cZEMDedodUriSceneManager::UpdateScenesFXs(UWORD scene)
{
    for (int unit = 0; unit < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXUnits; ++unit)
    {
        if (mUpdateFilter.mFX[unit].mUnit)
            QueueUpdateNumbered(scene, FXUnitProtocol::cManagerNamePrefix, unit + 1);
        // One flag covers both sides of the return, so the left and right EQ are updated together.
        if (mUpdateFilter.mFX[unit].mFXPEQ)
        {
            QueueUpdateNumbered(scene, "Parametric EQ, FX Return Left ", unit + 1);
            QueueUpdateNumbered(scene, "Parametric EQ, FX Return Right ", unit + 1);
        }
    }
    QueueUpdate(scene, NameColourProtocol::cFXReturnManagerName, false, true);
    QueueUpdate(scene, FXReturnMixerProtocol::cName, true, true);
}

void cZEMDedodUriSceneManager::UpdateScenesMixes(UWORD scene)
{
    const sMixerConfigurationSettings config = PresentMixerConfiguration();
    sSceneObjectInfo entry;
    entry.mSceneNumber = scene;
    // Marks the entries as part of a manual update; the other fields keep their defaults, and
    // AddAllMix and AddSourceSelect pass them on.
    entry.mAction = MANUAL_SCENE_UPDATE_ACTION;
    DedodUriSceneMixChannels::ForEach(config, [&](const DedodUriSceneMixChannels::sMixChannel& channel) {
        // FX sends are updated by their own records.
        if (!channel.mMixObjects)
            return;
        // Finds the record through the bus's left member, so a stereo bus is ruled by the record
        // of its left side.
        const UBYTE mix = config.GetNumberOfMixChannel(channel.mType, channel.mMember);
        // Protects the record array from a bus for which the configuration gives no index in
        // range; such a bus is left out of the update.
        if (mix >= cDedodUriSceneSafesOrRecallFilter::cNumberOfMixes)
            return;
        AddMixChannel(entry, channel.mTypeName, channel.mNumber, channel.mStereo, true, channel.mSourceSelect,
                      &mUpdateFilter.mMixes[mix]);
    });
    // The name managers of FX sends, FX returns and DCAs are missing from this list because the
    // steps for those objects queue them.
    static constexpr const char* cManagers[] = {
        NameColourProtocol::cMonoGroupManagerName,    NameColourProtocol::cStereoGroupManagerName,
        NameColourProtocol::cMonoAuxManagerName,      NameColourProtocol::cStereoAuxManagerName,
        NameColourProtocol::cMainManagerName,         NameColourProtocol::cMonoMatrixManagerName,
        NameColourProtocol::cStereoMatrixManagerName,
    };
    for (const char* manager : cManagers)
        QueueUpdate(scene, manager, false, true);
    QueueUpdate(scene, MixMixerProtocol::cName, true, true);
}

void cZEMDedodUriSceneManager::UpdateScenesFXSends(UWORD scene)
{
    const sMixerConfigurationSettings config = PresentMixerConfiguration();
    sSceneObjectInfo entry;
    entry.mSceneNumber = scene;
    entry.mAction = MANUAL_SCENE_UPDATE_ACTION;
    for (int n = 1; n <= config.mNumberOfMonoFXSends; ++n)
        if (mUpdateFilter.mFXSends[n - 1].mSendSourceSelect)
            AddSourceSelect(entry, "Mono FX", n, "");
    for (int n = 1; n <= config.mNumberOfStereoFXSends; ++n)
    {
        // FX send records run through the mono sends first, then the stereo ones: with 4 mono
        // sends, stereo send 2 has record 4 + 2 - 1 = 5.
        const int fx = config.mNumberOfMonoFXSends + n - 1;
        // The range is tested before the record is read, so the order of the two conditions
        // matters.
        if (fx >= cDedodUriSceneSafesOrRecallFilter::cNumberOfFXSends || !mUpdateFilter.mFXSends[fx].mSendSourceSelect)
            continue;
        AddSourceSelect(entry, "Stereo FX", n, "Left");
        AddSourceSelect(entry, "Stereo FX", n, "Right");
    }
    QueueUpdate(scene, FXSendMixerProtocol::cName, true, true);
    QueueUpdate(scene, NameColourProtocol::cMonoFXSendManagerName, false, true);
    QueueUpdate(scene, NameColourProtocol::cStereoFXSendManagerName, false, true);
}

void cZEMDedodUriSceneManager::UpdateDCALevelsAndMutes(UWORD scene)
{
    // Does not depend on the update filter: both DCA objects are queued on every manual update.
    QueueUpdate(scene, DCALevelsAndMutesProtocol::cName, true, true);
    QueueUpdate(scene, NameColourProtocol::cDCAManagerName, false, true);
}

void cZEMDedodUriSceneManager::UpdateScenesOthers(UWORD scene)
{
    const sDedodUriOtherSceneSafeRecallFilter& other = mUpdateFilter.mOther;
    // The four patching flags share one object, so any of them queues it, and it is queued once
    // even when several are set.
    if (other.mInputPatchbay || other.mInsertPatchbay || other.mOutputPatchbay || other.mVirtualSoundcheck)
        QueueUpdate(scene, ChannelMapperProtocol::cName, false, true);
    if (other.mOutputPolarity)
        QueueUpdate(scene, "Output Socket Polarity");
    if (other.mGanging)
        QueueUpdate(scene, "Channel Ganging");
    if (other.mTalkbackHPF)
        QueueUpdate(scene, EqualiserProtocol::cTalkbackHPFName);
    if (other.mFXGlobalTap)
        QueueUpdate(scene, FXGlobalTapTempoProtocol::cName);
    if (other.mGlobalDirectOutputSource)
        QueueUpdate(scene, DirectOutputProtocol::cGlobalName);
    if (other.mExoOutputSampleRate)
        QueueDravexDigitalOutputUpdates(scene, "DedodUri ");
    if (other.mQOStereo)
        QueueUpdate(scene, "Dedoduri Dravex NetObject");
}

void cZEMDedodUriSceneManager::UpdateScenesMicPres(UWORD scene)
{
    // The socket records hold the local sockets in the first half and the Dravex sockets in the
    // second. Each half is passed as an array of its own, so both start again at their first
    // socket.
    constexpr int cOwnSockets = cDedodUriSceneSafesOrRecallFilter::cNumberOfSockets / 2;
    QueuePreampUpdates(scene, mUpdateFilter.mSockets, cOwnSockets, AnalogueInputProtocol::cLocalNamePrefix);
    QueuePreampUpdates(scene, mUpdateFilter.mSockets + cOwnSockets, cOwnSockets,
                       AnalogueInputProtocol::cDravexNamePrefix, "DedodUri Dravex Digital Input, Number ");
}

void cZEMDedodUriSceneManager::UpdateIPControllers(UWORD scene)
{
    // One set of controller records serves both families of controller, each with its own name
    // pattern.
    QueueIPControllerUpdates(scene, mUpdateFilter.mIPControllers, IPControllerProtocol::cLumbraManagerNamePattern,
                             IPControllerProtocol::cFennixManagerNamePattern);
}

void cZEMDedodUriSceneManager::UpdateDynamicsProcessors(UWORD scene)
{
    for (int n = 1; n <= sDynamicsProcessorsSceneSafeRecallFilter::cNumberOfProcessors; ++n)
        if (mUpdateFilter.mDynamicsProcessors.mProcessor[n - 1])
            QueueUpdateNumbered(scene, DynamicsUnitProtocol::cUnitNamePrefix, n);
}

void cZEMDedodUriSceneManager::UpdateOptionCardObjects(UWORD scene)
{
    for (int slot = 0; slot < cNumberOfOptionCardSlots; ++slot)
    {
        const char* name = OptionCardStatusObjectName(slot);
        // A slot needs both an object name and its flag; the name is tested because a slot without
        // one gives null.
        if (name && mUpdateFilter.mOther.mIOPort[slot])
            QueueUpdate(scene, name);
    }
}
