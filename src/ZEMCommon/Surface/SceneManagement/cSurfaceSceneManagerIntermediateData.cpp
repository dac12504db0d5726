/*
 * Supplies the Surface scene and filter types to the shared request and fetch steps of the base
 * class. Outgoing scenes and updates start with BeginSetScene or BeginUpdateScenes, and the filter
 * is added here. Answers to a scene fetch pass through ReceiveScenePart and the Extract methods
 * into mScene, while a separately fetched filter ends up in mRecallFilter.
 */
#include "cSceneManagerIntermediateData.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

cSurfaceSceneManagerIntermediateData::cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* owner,
                                                                           const char* name, const char* prefix,
                                                                           const char* managerName)
    : cSceneManagerIntermediateData(owner, SCENE_DATA_TARGET_SURFACE, name, prefix, managerName)
    , mScene(std::make_unique<cSurfaceScene>())
    , mRecallFilter(std::make_unique<cSurfaceSceneSafesOrRecallFilter>())
{
}

// Unregisters while this class's overrides and both objects still exist; once this body is left,
// the base class has only pure virtual methods for the answers.
cSurfaceSceneManagerIntermediateData::~cSurfaceSceneManagerIntermediateData()
{
    Unregister();
}

cScene& cSurfaceSceneManagerIntermediateData::ScratchScene()
{
    return *mScene;
}

// ---- requests ----

void cSurfaceSceneManagerIntermediateData::SetSurfaceRecallFilter(UWORD scene,
                                                                  const cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!CheckSubclassState(STATE_IDLE) || scene >= MAX_SCENES || !IsManagerReachable())
        return;
    // The scene number takes offsets 0 and 1 and the filter the 176 bytes from offset 2, 178 in
    // all. The state stays idle.
    AddressToManager(cSceneManager::SET_RECALL_FILTER_COMMAND,
                     UWORD(2 + cSurfaceSceneSafesOrRecallFilter::cMessageLength));
    mOutMessage.SetDataBufferUWORD(0, scene);
    UWORD position = 2;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(mOutMessage, position);
    SendToManager();
}

bool cSurfaceSceneManagerIntermediateData::SetSurfaceScene(UWORD scene, const cSurfaceScene& sceneToSet)
{
    if (!BeginSetScene(scene, sceneToSet.mHeader))
        return false;
    // The parts go out in the order in which a fetch delivers them: header, filter, data length,
    // data. None waits for an answer to the one before.
    SendSceneHeader(sceneToSet.mHeader);
    AddressToManager(cSceneManager::UPLOAD_COMMAND, cSurfaceSceneSafesOrRecallFilter::cMessageLength);
    UWORD position = 0;
    sceneToSet.mRecallFilter.AddSceneSafesOrRecallFilterToKVNetMessage(mOutMessage, position);
    SendToManager();
    SendSceneData(sceneToSet.mData);
    return true;
}

void cSurfaceSceneManagerIntermediateData::UpdateScenes(const std::vector<UWORD>& scenes,
                                                        const cSurfaceSceneSafesOrRecallFilter* filter)
{
    UWORD position = 0;
    if (!BeginUpdateScenes(scenes, filter ? cSurfaceSceneSafesOrRecallFilter::cMessageLength : 0, position))
        return;
    // The filter starts where the scene numbers end: with two scenes at offset 6, for a total of
    // 182 bytes.
    if (filter)
        filter->AddSceneSafesOrRecallFilterToKVNetMessage(mOutMessage, position);
    SendToManager();
}

// ---- fetches ----

void cSurfaceSceneManagerIntermediateData::SceneGotInfo(cKVNetMessage& message)
{
    ReceiveScenePart(message, 1);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneHeader(cKVNetMessage& message)
{
    ReadFetchedHeader(message);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneFilter(cKVNetMessage& message)
{
    UWORD position = 0;
    // This reads straight into the scratch scene, so a bad filter may leave it half changed;
    // FailSceneFetch empties it.
    if (message.mLength != cSurfaceSceneSafesOrRecallFilter::cMessageLength ||
        !mScene->mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
        FailSceneFetch("the recall filter is malformed");
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneDataLength(cKVNetMessage& message)
{
    ReadFetchedDataLength(message);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneData(cKVNetMessage& message)
{
    ReadFetchedData(message);
}

void cSurfaceSceneManagerIntermediateData::GotSceneRecallFilter(cKVNetMessage& message)
{
    // Read into a local first, so a malformed answer leaves the last good filter in place.
    cSurfaceSceneSafesOrRecallFilter incoming;
    UWORD position = 0;
    if (message.mLength != cSurfaceSceneSafesOrRecallFilter::cMessageLength ||
        !incoming.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
    {
        KV_ERR("Recall filter of scene %d refused: %d bytes", int(mRecallFilterSceneNumber), int(message.mLength));
        FailRecallFilterFetch("the filter is malformed");
        return;
    }
    *mRecallFilter = incoming;
    // Called after the copy, because the owner reads GetRecallFilter when it is told.
    FinishRecallFilterFetch();
}
