/*
 * Carries out the scene work that does not depend on the kind: loading, filing, copying, sending
 * and comparing whole scenes, and queuing the objects to ask for a store or a manual update.
 * Scenes travel from mStorage through LoadScene into a target, usually the shared scratch scene,
 * and from there to a connection or back through SaveScene. Each use of the scratch scene
 * overwrites the last, so nothing in it may be relied on once another load has run. Manual updates
 * go from the update queue through QueueManualSceneUpdate to the QueueUpdate helpers, which end in
 * QueueNamed and mActionQueue.
 */
#include "ZEMCommon/Scenes/cSceneManagerOfKind.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/NameFormat.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <cstdio>
#include <cstring>

// The scenes are members of the subclass, so they are constructed only after this constructor has
// finished. It may bind references to them but must not call into them. The logKind pointer is
// kept, not the text, so the string has to outlive the manager.
cSceneManagerOfKind::cSceneManagerOfKind(const char* name, cSceneStorageManagerBase& storage, cScene& scene,
                                         cScene& uploadScene, cScene& undoScene, cScene& updateBaseScene,
                                         cScene& previewScene, cScene& scratchScene, UWORD cacheSize,
                                         UBYTE recallFilterMessages, const char* logKind)
    : cSceneManager(name, storage, scene, uploadScene, cacheSize)
    , mUndoSceneOfKind(undoScene)
    , mUpdateBaseSceneOfKind(updateBaseScene)
    , mPreviewSceneOfKind(previewScene)
    , mScratchSceneOfKind(scratchScene)
    , mRecallFilterMessages(recallFilterMessages)
    , mLogKind(logKind)
{
}

cSceneManagerOfKind::~cSceneManagerOfKind() = default;

// Logging.

void cSceneManagerOfKind::LogRecallScene(UWORD scene)
{
    // The undo scene is tested first because it has a text of its own without a number. Scene
    // numbers count from 0 and are logged from 1, so scene 0 appears as 1.
    if (scene == UNDO_SCENE)
        KV_HISTORY("Undo Scene Recall");
    else if (scene < PREVIEW_SCENE && scene != LOOPBACK_TEST_SCENE)
        KV_HISTORY("%s Scene Recall: %d", mLogKind, int(scene) + 1);
    else
        KV_DIAG("%s Scene Recall: %d", mLogKind, int(scene) + 1);
}

void cSceneManagerOfKind::LogSceneDelete(UWORD scene)
{
    KV_HISTORY("%s Scene Deleted: %d", mLogKind, int(scene) + 1);
}

// The working and in-memory scenes.

bool cSceneManagerOfKind::UpdatemScene(UWORD scene)
{
    switch (scene)
    {
    case PREVIEW_SCENE:
        return LoadmScene(scene, &mPreviewSceneOfKind);
    case UPDATE_BASE_SCENE:
        return LoadmScene(scene, &mUpdateBaseSceneOfKind);
    case UNDO_SCENE:
        return LoadmScene(scene, &mUndoSceneOfKind);
    case CURRENT_SETTINGS_SCENE:
        // A repeated call while the current settings are already held must not clear what mScene
        // contains, so it returns before the reset.
        if (mSceneSceneNumber == scene)
            return true;
        // The result is not needed, because whatever was loaded is cleared on the next line and
        // the current settings start out empty.
        LoadmScene(scene, &mScene);
        mScene.Reset();
        return true;
    default:
        return LoadmScene(scene);
    }
}

bool cSceneManagerOfKind::SavemScene()
{
    return mStorage.SaveScene(mSceneSceneNumber, mScene);
}

void cSceneManagerOfKind::ResetmScene()
{
    mScene.Reset();
}

void cSceneManagerOfKind::CopymSceneToUndoScene()
{
    mUndoSceneOfKind.Copy(mScene);
}

void cSceneManagerOfKind::CopymSceneToUpdateScene()
{
    mUpdateBaseSceneOfKind.Copy(mScene);
}

void cSceneManagerOfKind::CopymSceneToPreviewScene()
{
    mPreviewSceneOfKind.Copy(mScene);
}

bool cSceneManagerOfKind::LoadScene(UWORD scene, cScene& target, bool fromWorking)
{
    // Taking the copy from mScene spares a file read. When that scene is marked unreadable the
    // call returns false with target untouched, whereas a failed file read below empties it, so
    // callers must test the result before using target.
    if (fromWorking && HoldsFiledScene(scene))
    {
        if (mSceneUnreadable)
        {
            KV_ERR("Scene %d could not be read", int(scene) + 1);
            return false;
        }
        target.Copy(mScene);
        return true;
    }
    // A missing file gives an empty scene (the store resets it); an
    // unreadable one leaves target as it was, which a header no reset gives
    // tells apart. A file read replaces the whole scene, so the filter is
    // reset only when nothing was read: a sync loads hundreds of scenes.
    target.mHeader.Reset();
    // Has data, but with a length of 0, is the mark that shows after the load whether the store
    // touched target.
    target.mHeader.mHasData = true;
    target.mData.Reset();
    if (mStorage.LoadScene(scene, target))
        return true;
    // The mark is still there, so the store neither read nor reset the scene. Target is emptied so
    // that the false header flag does not linger in it.
    if (target.mHeader.mHasData && target.mData.mLength == 0)
    {
        target.Reset();
        KV_ERR("Scene %d could not be read", int(scene) + 1);
        return false;
    }
    // The store reset target because there is no file. That counts as success, and the caller gets
    // an empty scene.
    return true;
}

bool cSceneManagerOfKind::SaveScene(UWORD scene, cScene& value)
{
    if (mStorage.SaveScene(scene, value))
        return true;
    KV_ERR("Scene %d could not be filed", int(scene) + 1);
    return false;
}

// On a short payload scene keeps the caller's value, but a number out of range has already been
// written to it when false is returned. Only a true result makes scene usable: 499 passes and 500
// is refused.
bool cSceneManagerOfKind::ReadUserSceneArgument(const cKVNetMessage& message, const char* what, UWORD& scene)
{
    if (!RequirePayload(message, 2, what))
        return false;
    scene = message.GetDataBufferUWORD(0);
    if (scene < MAX_SCENES)
        return true;
    KV_ERR("%s: scene number %d refused", what, int(scene));
    return false;
}

// Recall filters.

void cSceneManagerOfKind::SceneGetRecallFilters(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadUserSceneArgument(message, "Scene get recall filters", scene) || !LoadScene(scene, mScratchSceneOfKind))
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // The fitting works on the scratch copy, and nothing here saves it back.
    FitRecallFiltersToSend(mScratchSceneOfKind);
    if (message.mConnectionId == KVNet::cNoConnection || message.mSource == KVNet::cNoHandle)
        return;
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, mScratchSceneOfKind);
}

// Copy.

void cSceneManagerOfKind::CopyScene(cKVNetMessage& message)
{
    UWORD scene = 0;
    if (!ReadUserSceneArgument(message, "Scene copy", scene) || !LoadScene(scene, mScratchSceneOfKind))
        return;
    SaveScene(COPY_BUFFER_SCENE, mScratchSceneOfKind);
}

// Paste.

bool cSceneManagerOfKind::LoadCopyBuffer(cScene& copy)
{
    copy.Reset();
    copy.mHeader.mHasData = true;
    // Unlike in LoadScene, a missing file is a failure here, since an empty scene must not be
    // pasted when nothing was copied.
    if (mStorage.LoadScene(COPY_BUFFER_SCENE, copy))
        return true;
    KV_ERR("Scene paste: no copied scene to paste");
    return false;
}

bool cSceneManagerOfKind::FilePastedScene(UWORD target, cScene& copy)
{
    // Filing comes first, so that a failed save leaves the working scene alone and announces
    // nothing to the others.
    if (!SaveScene(target, copy))
        return false;
    WorkingSceneFileReplaced(target);
    InformOthersSceneHeaderChanged(target);
    CheckSyncQ();
    return true;
}

// Transfer.

void cSceneManagerOfKind::SendWholeScene(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene)
{
    SendSceneHeader(connectionId, handle, method, scene.mHeader);
    SendRecallFilters(connectionId, handle, method, scene);
    SendSceneData(connectionId, handle, method, scene.mData);
}

void cSceneManagerOfKind::SceneUpload(cKVNetMessage& message)
{
    ReceiveSceneUploadMessage(message, mRecallFilterMessages);
}

bool cSceneManagerOfKind::SavemUploadScene(UWORD scene)
{
    return SaveScene(scene, mUploadScene);
}

// Scenes from MAX_SCENES up give false without a read. An unreadable filed scene also gives false,
// so it is never taken for a match. The scratch scene is overwritten.
bool cSceneManagerOfKind::IsUploadSceneFiledAlready(UWORD scene)
{
    // Compared as the file would hold them: a missing file loads as the
    // empty scene, so the empty scenes of an empty show are never written.
    // Neither scene is written out for it: a sync compares hundreds.
    return scene < MAX_SCENES && LoadScene(scene, mScratchSceneOfKind, true) &&
           SceneFile::SameFile(mUploadScene, mScratchSceneOfKind);
}

// Bytes that do not parse as a scene are not filed, since SaveScene runs only after ReadScene has
// succeeded.
bool cSceneManagerOfKind::FileHeldScene(UWORD scene, const QByteArray& bytes)
{
    // The upload scene may be receiving the next answer meanwhile.
    return SceneFile::ReadScene(bytes, mScratchSceneOfKind) && SaveScene(scene, mScratchSceneOfKind);
}

// Command 261.
void cSceneManagerOfKind::SceneDownload(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Scene download"))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene == CURRENT_SETTINGS_SCENE)
    {
        // Checked before the requester is stored, so a refused request cannot replace the one
        // whose settings are still being gathered.
        if (mState != IDLE && mState != LINK_CLEARED)
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        // SendCurrentSettings has no message to answer, so it takes the address of its reply from
        // these two members.
        mStoreRequesterConnection = message.mConnectionId;
        mStoreRequesterHandle = message.mSource;
        AddAllObjectsToScene(CURRENT_SETTINGS_SCENE);
        return;
    }
    if (scene >= MAX_SCENES)
    {
        KV_TRACE("Scene download of scene %d not answered", int(scene));
        return;
    }
    // Without an address there is nobody to answer, so the file is not read at all.
    if (message.mConnectionId == KVNet::cNoConnection || message.mSource == KVNet::cNoHandle)
        return;
    if (!LoadScene(scene, mScratchSceneOfKind))
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    SendWholeScene(message.mConnectionId, message.mSource, M_REPLY_OK, mScratchSceneOfKind);
}

void cSceneManagerOfKind::SendCurrentSettings()
{
    if (mStoreRequesterConnection == KVNet::cNoConnection || mStoreRequesterHandle == KVNet::cNoHandle)
        return;
    SendWholeScene(mStoreRequesterConnection, mStoreRequesterHandle, M_REPLY_OK, mScene);
}

// Uses UPLOAD_COMMAND as the method where a download uses M_REPLY_OK, so the receiver gets the
// same messages as an upload. A scene that cannot be read is not sent.
void cSceneManagerOfKind::SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle)
{
    if (!LoadScene(scene, mScratchSceneOfKind))
        return;
    SendWholeScene(connectionId, handle, UPLOAD_COMMAND, mScratchSceneOfKind);
}

// Scene update.

void cSceneManagerOfKind::StoreUpdateSceneBase()
{
    // Emptied first, so that no base from an earlier update survives when there is no current user
    // scene or the scope is neither of the two below.
    mUpdateBaseSceneOfKind.Reset();
    if (mUpdateScope == SCENE_UPDATE_MANUAL_SCOPE)
    {
        if (mCurrentSceneNumber != NO_SCENE && mCurrentSceneNumber < MAX_SCENES &&
            !LoadScene(mCurrentSceneNumber, mUpdateBaseSceneOfKind))
            mUpdateBaseSceneOfKind.Reset();
    }
    else if (mUpdateScope == SCENE_UPDATE_AUTO_SCOPE)
    {
        AddAllObjectsToScene(UPDATE_BASE_SCENE);
    }
}

// Object lists.

void cSceneManagerOfKind::QueueNamed(const sSceneObjectInfo& entry, const char* name, bool relative,
                                     bool sendStoredStatus)
{
    // The entry is copied so that one template can serve many names. Its scene number, action and
    // other fields carry over unchanged.
    sSceneObjectInfo object = entry;
    object.SetObjectName(name);
    object.mRelativeUpdate = relative;
    object.mSendStoredStatus = sendStoredStatus;
    mActionQueue.push_back(object);
}

void cSceneManagerOfKind::QueueSystemObjects(const sSceneObjectInfo& entry, const sSystemObject* rows, int count)
{
    // Every name of a row counted above 1 ends with "%02d", the instance number.
    constexpr int cInstanceFormatLength = 4;
    char name[64];
    for (int index = 0; index < count; ++index)
    {
        const sSystemObject& row = rows[index];
        if (row.mCount == 1)
        {
            QueueNamed(entry, row.mName, row.mRelativeUpdate, row.mSendStoredStatus);
            continue;
        }
        // Only the text before the "%02d" is kept, and the row's name is never itself used as a
        // format. For example "Fader %02d" has 10 characters, so the stem is the first 6, and n =
        // 3 gives "Fader 03".
        const int stem = int(std::strlen(row.mName)) - cInstanceFormatLength;
        for (int n = 1; n <= row.mCount; ++n)
        {
            std::snprintf(name, sizeof(name), "%.*s%02d", stem, row.mName, n);
            QueueNamed(entry, name, row.mRelativeUpdate, row.mSendStoredStatus);
        }
    }
}

bool cSceneManagerOfKind::ManualScopeSceneUpdate()
{
    bool allQueued = true;
    for (const UWORD scene : mUpdateSceneNumberQueue)
    {
        cSceneHeader header;
        if (!ReadSceneHeader(scene, header) || header.mLocked || !header.mHasData)
        {
            // One skipped scene does not stop the rest. With 4, 7 and 9 queued and 7 locked, 4 and
            // 9 are still updated and the result is false.
            allQueued = false;
            continue;
        }
        QueueManualSceneUpdate(scene);
    }
    return allQueued;
}

void cSceneManagerOfKind::QueueUpdate(UWORD scene, const char* name, bool relative, bool sendStoredStatus)
{
    sSceneObjectInfo entry;
    entry.mSceneNumber = scene;
    entry.mAction = MANUAL_SCENE_UPDATE_ACTION;
    QueueNamed(entry, name, relative, sendStoredStatus);
}

void cSceneManagerOfKind::QueueUpdateNumbered(UWORD scene, const char* stem, int number, bool relative)
{
    // A local buffer that ends with this call, so the queued entry has to hold its own copy of the
    // text.
    char name[64];
    std::snprintf(name, sizeof(name), "%s%02d", stem, number);
    QueueUpdate(scene, name, relative);
}

void cSceneManagerOfKind::QueuePreampUpdates(UWORD scene, const sIOSceneSafeRecallFilter* sockets, int count,
                                             const char* analogueStem, const char* digitalStem)
{
    for (int n = 1; n <= count; ++n)
    {
        if (!sockets[n - 1].mSafe)
            continue;
        QueueUpdateNumbered(scene, analogueStem, n, true);
        // Two analogue sockets share one digital input, which follows the flag of the odd one.
        // With sockets 1, 2 and 3 safe the queue gets analogue 1, digital 1, analogue 2, analogue
        // 3, digital 2.
        if (digitalStem && n % 2 == 1)
            QueueUpdateNumbered(scene, digitalStem, (n + 1) / 2);
    }
}

// No filter is tested here, so the caller decides whether the outputs belong to the update. The
// names run from 01 to 16.
void cSceneManagerOfKind::QueueDravexDigitalOutputUpdates(UWORD scene, const char* prefix)
{
    constexpr int cNumberOfDravexDigitalOutputs = 16;
    char stem[64];
    std::snprintf(stem, sizeof(stem), "%sDravex Digital Output, Number ", prefix);
    for (int n = 1; n <= cNumberOfDravexDigitalOutputs; ++n)
        QueueUpdateNumbered(scene, stem, n);
}

void cSceneManagerOfKind::QueueIPControllerUpdates(UWORD scene, const sIPControllersSceneSafeRecallFilter& controllers,
                                                   const char* lumbraPattern, const char* fennixPattern)
{
    // The first half of the flags belongs to one pattern and the second half to the other, each
    // numbered from 1. If there were 8 flags, cPerModel would be 4 and index 5 would be number 2
    // of the second pattern.
    constexpr int cPerModel = sIPControllersSceneSafeRecallFilter::cNumberOfControllers / 2;
    for (int n = 1; n <= cPerModel; ++n)
        if (controllers.mController[n - 1])
            QueueUpdate(scene, KVNetName::Format(lumbraPattern, n).c_str());
    for (int n = 1; n <= cPerModel; ++n)
        if (controllers.mController[cPerModel + n - 1])
            QueueUpdate(scene, KVNetName::Format(fennixPattern, n).c_str());
}
