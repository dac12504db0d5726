/*
 * Adds to the general scene proxy what one kind of scene needs: the scratch scene a fetch is
 * unpacked into, a recall filter that travels in sections, and a delayed sending of edited
 * cross-fade times. One table pairs the pack, unpack and length functions of each section, so
 * sending and receiving share the same order. The base class sorts the manager's answers and calls
 * the Extract methods and GotSceneRecallFilter here; these report success or failure through the
 * base's Finish and Fail methods, which return the proxy to idle and tell the owner.
 */
#include "cSceneManagerIntermediateData.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

namespace DedodUriSceneProxySections
{
using tFilter = cDedodUriSceneSafesOrRecallFilter;

// The eight sections of the engine's recall filter, in the order they travel.
struct sSection
{
    void (tFilter::*mPack)(cKVNetMessage&) const;
    bool (tFilter::*mUnpack)(const cKVNetMessage&, int);
    UWORD (*mLength)();
};

// A section's index is its place on the wire, for sending and for fetching alike. An entry moved
// here would hand a section to another section's unpacker, and only a differing length would
// reveal it.
const sSection cSections[cDedodUriSceneManagerIntermediateData::cNumberOfFilterSections] = {
    {&tFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage, &tFilter::GetInputMessageLength},
    {&tFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage, &tFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage,
     &tFilter::GetMixMessageLength},
    {&tFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage, &tFilter::GetFXSceneSafesOrRecallFilterFromKVNetMessage,
     &tFilter::GetFXMessageLength},
    {&tFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage, &tFilter::GetFXSendMessageLength},
    {&tFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage, &tFilter::GetFXReturnMessageLength},
    {&tFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage, &tFilter::GetDCASceneSafesOrRecallFilterFromKVNetMessage,
     &tFilter::GetDCAMessageLength},
    {&tFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage, &tFilter::GetOtherMessageLength},
    {&tFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
     &tFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage,
     &tFilter::GetMixerConfigurationMessageLength},
};
}

// The base constructor already starts the search for the manager, before the scene and the filters
// exist, so nothing it runs may touch them. mIncomingFilter collects a fetch in progress;
// mRecallFilter holds the last one accepted.
cDedodUriSceneManagerIntermediateData::cDedodUriSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* owner,
                                                                             const char* name, const char* prefix,
                                                                             const char* managerName)
    : cSceneManagerIntermediateData(owner, SCENE_DATA_TARGET_DEDODURI, name, prefix, managerName)
    , mScene(std::make_unique<cDedodUriScene>())
    , mRecallFilter(std::make_unique<cDedodUriSceneSafesOrRecallFilter>())
    , mIncomingFilter(std::make_unique<cDedodUriSceneSafesOrRecallFilter>())
{
}

cDedodUriSceneManagerIntermediateData::~cDedodUriSceneManagerIntermediateData()
{
    // Done here as well as in the base destructor, because at this point the scene and both
    // filters still exist.
    Unregister();
}

// The next fetch resets and refills this same scene, so a caller that wants to keep a fetched one
// must copy it.
cScene& cDedodUriSceneManagerIntermediateData::ScratchScene()
{
    return *mScene;
}

// ---- requests ----

void cDedodUriSceneManagerIntermediateData::SendRecallFilterSections(UWORD method,
                                                                     const cDedodUriSceneSafesOrRecallFilter& filter)
{
    for (const auto& section : DedodUriSceneProxySections::cSections)
    {
        (filter.*section.mPack)(mOutMessage);
        // Set after packing, so that the command given here stands whatever the pack function did
        // to the message.
        mOutMessage.mMethod = method;
        SendToManager();
    }
}

void cDedodUriSceneManagerIntermediateData::SetDedodUriRecallFilter(UWORD scene,
                                                                    const cDedodUriSceneSafesOrRecallFilter& filter)
{
    // A busy proxy is traced by CheckSubclassState; a scene number out of range or an unreachable
    // manager ends the call silently.
    if (!CheckSubclassState(STATE_IDLE) || scene >= MAX_SCENES || !IsManagerReachable())
        return;
    // Nine messages go out under one command: the scene number first, then the eight sections.
    SendSceneNumberToManager(cSceneManager::SET_RECALL_FILTER_COMMAND, scene);
    SendRecallFilterSections(cSceneManager::SET_RECALL_FILTER_COMMAND, filter);
}

bool cDedodUriSceneManagerIntermediateData::SetDedodUriScene(UWORD scene, const cDedodUriScene& sceneToSet)
{
    // On false nothing has been sent here. True means only that the parts were sent; the outcome
    // reaches the owner later through SceneSet or SetSceneFailed.
    if (!BeginSetScene(scene, sceneToSet.mHeader))
        return false;
    SendSceneHeader(sceneToSet.mHeader);
    SendRecallFilterSections(cSceneManager::UPLOAD_COMMAND, sceneToSet.mRecallFilter);
    SendSceneData(sceneToSet.mData);
    return true;
}

void cDedodUriSceneManagerIntermediateData::UpdateScenes(const std::vector<UWORD>& scenes,
                                                         const cDedodUriSceneSafesOrRecallFilter* filter)
{
    UWORD position = 0;
    if (!BeginUpdateScenes(scenes, 0, position))
        return;
    // Sends the message that BeginUpdateScenes prepared. The filter sections follow it, or nothing
    // more when filter is null.
    SendToManager();
    if (filter)
        SendRecallFilterSections(cSceneManager::APPLY_UPDATE_COMMAND, *filter);
}

// ---- fetches ----

bool cDedodUriSceneManagerIntermediateData::ReadFilterSection(UBYTE index, const cKVNetMessage& message,
                                                              cDedodUriSceneSafesOrRecallFilter& filter)
{
    // The index is unsigned, so a part counter that is too low is caught here too: 1 - 2 becomes
    // 255.
    if (index >= cNumberOfFilterSections)
        return false;
    const auto& section = DedodUriSceneProxySections::cSections[index];
    // The length must match exactly, since the unpacker is told only where to start, at offset 0,
    // and not how much to expect.
    if (message.mLength != section.mLength())
    {
        KV_ERR("Recall filter section %d refused: %d bytes, %d expected", int(index), int(message.mLength),
               int(section.mLength()));
        return false;
    }
    return (filter.*section.mUnpack)(message, 0);
}

void cDedodUriSceneManagerIntermediateData::SceneGotInfo(cKVNetMessage& message)
{
    // With eight sections, part 0 is the header, parts 1 to 8 the filter, part 9 the data length
    // and parts from 10 on the data.
    ReceiveScenePart(message, cNumberOfFilterSections);
}

void cDedodUriSceneManagerIntermediateData::ExtractSceneHeader(cKVNetMessage& message)
{
    ReadFetchedHeader(message);
}

// The first section arrives with the counter at 2 and gets index 0, the eighth with 9 and index 7.
// A bad section ends the whole fetch and clears the scratch scene.
void cDedodUriSceneManagerIntermediateData::ExtractSceneFilter(cKVNetMessage& message)
{
    // The part counter has moved past this section already.
    if (!ReadFilterSection(UBYTE(mPartCounter - 2), message, mScene->mRecallFilter))
        FailSceneFetch("a recall filter section is malformed");
}

void cDedodUriSceneManagerIntermediateData::ExtractSceneDataLength(cKVNetMessage& message)
{
    ReadFetchedDataLength(message);
}

void cDedodUriSceneManagerIntermediateData::ExtractSceneData(cKVNetMessage& message)
{
    ReadFetchedData(message);
}

// A fetched filter is taken only when all eight sections were sound.
void cDedodUriSceneManagerIntermediateData::GotSceneRecallFilter(cKVNetMessage& message)
{
    // A zero counter marks the first section of a fetch, which is why both endings of a filter
    // fetch set it back to zero.
    if (mPartCounter == 0)
    {
        *mIncomingFilter = *mRecallFilter;
        mIncomingFilterSound = true;
    }
    // A bad section doesn't end the fetch at once: the remaining ones are still counted, so they
    // aren't left to arrive when the proxy is idle.
    if (!ReadFilterSection(mPartCounter, message, *mIncomingFilter))
        mIncomingFilterSound = false;
    if (++mPartCounter < cNumberOfFilterSections)
        return;
    if (!mIncomingFilterSound)
    {
        FailRecallFilterFetch("a section is malformed");
        return;
    }
    *mRecallFilter = *mIncomingFilter;
    // Called after the copy, because the owner is told in here and may read the filter straight
    // away.
    FinishRecallFilterFetch();
}

// ---- cross-fade time of the current scene ----

void cDedodUriSceneManagerIntermediateData::QueueCurrentSceneCrossfadeTime(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Current scene cross-fade time"))
        return;
    const UWORD scene = CurrentSceneOfOwner();
    if (scene >= MAX_SCENES)
        return;
    // Kept under the scene that is current now, so a later scene change doesn't redirect it. A
    // newer value for the same scene replaces the entry and starts its settling time again.
    mPendingCrossfadeTimes[scene] = sPendingCrossfadeTime{message.GetDataBufferUWORD(0), mTickCounter};
}

void cDedodUriSceneManagerIntermediateData::ActionTick()
{
    // The base goes first: a request that times out in it leaves the proxy idle, and waiting times
    // can then go out in this same tick.
    cSceneManagerIntermediateData::ActionTick();
    if (mTickCounter % cCrossfadeCheckTicks == 0)
        SendPendingCrossfadeTimesToSceneManager();
    ++mTickCounter;
}

void cDedodUriSceneManagerIntermediateData::SendPendingCrossfadeTimesToSceneManager()
{
    // Entries stay in the map while a request runs or the manager is away, and are looked at again
    // at a later check.
    if (GetState() != STATE_IDLE || !IsManagerReachable())
        return;
    for (auto entry = mPendingCrossfadeTimes.begin(); entry != mPendingCrossfadeTimes.end();)
    {
        if ((mTickCounter - entry->second.mQueuedAt) * cTickMilliseconds < cCrossfadeSettleMilliseconds)
        {
            ++entry;
            continue;
        }
        if (entry->first < MAX_SCENES)
        {
            // Four bytes: the scene number at offset 0 and the time at offset 2.
            AddressToManager(cSceneManager::SET_CROSS_FADE_TIME_COMMAND, 4);
            mOutMessage.SetDataBufferUWORD(0, entry->first);
            mOutMessage.SetDataBufferUWORD(2, entry->second.mTime);
            SendToManager();
        }
        // erase returns the following entry, so the loop header has no increment. The entry goes
        // as soon as it is sent, without waiting for an answer.
        entry = mPendingCrossfadeTimes.erase(entry);
    }
}

void cDedodUriSceneManagerIntermediateData::UpdateCrossfadeTime(UWORD scene)
{
    // A time the user is editing wins over the manager's.
    if (mPendingCrossfadeTimes.count(scene))
        return;
    // Subscribers follow the current scene only; a changed header of another scene stays in the
    // cache.
    if (scene >= MAX_SCENES || scene != CurrentSceneOfOwner())
        return;
    InformSubscribersUWORD(CROSS_FADE_TIME_PARAMETER, GetCrossFadeTime(scene));
}
