/*
 * Gives the tests a scene manager that works on real storage, and scene objects with canned
 * answers. The manager queues or updates objects by the names in mObjects; the resulting messages
 * reach the objects, which answer out of byte vectors set by the test. Objects and manager append
 * to one log that the test owns, so the order of lines there shows the order of events across
 * them. Scenes go through the storage by number, except the four special numbers, which live in a
 * map in memory.
 */
#pragma once

// A scene manager over real scene files for the update, preview, transfer
// and sync tests, and scene objects that answer updates. Its recall filter
// is the two flag bytes of cTestScene, sent as one filter message.

#include "SceneTestScene.h"

#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include "KVNet/Core/cSyscall.h"

#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SceneTransferTesting
{
// A scene object: answers 11 with its status, 15 and 19 with its update
// (or a refusal when it has none), and logs what it is sent.
class cUpdatableObject : public cProbeObject
{
public:
    // Keeps a reference to the log, not a copy, so the log must outlive the object.
    cUpdatableObject(const char* name, std::vector<std::string>& log, std::vector<UBYTE> status)
        : cProbeObject(name)
        , mLog(log)
        , mStatus(std::move(status))
    {
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        // Name and payload are copied first; the stored status and the kept payloads must outlive
        // the message.
        const std::string name = GetName();
        std::vector<UBYTE> payload(message.Data(), message.Data() + message.mLength);
        switch (message.mMethod)
        {
        case M_ALL_GET_CURRENT_STORE:
            mLog.push_back(name + " 11");
            Answer(message, mStatus);
            return;
        // Sets replace the status without a reply, so a later 11 returns the bytes that were set
        // last.
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            mLog.push_back(name + " " + std::to_string(message.mMethod));
            mStatus = payload;
            return;
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
            // Logging and keeping the payload come before the choice of answer, so a refused
            // update leaves the same traces as an accepted one. A three byte payload ends its log
            // line with " 3".
            mLog.push_back(name + " " + std::to_string(message.mMethod) + " " + std::to_string(payload.size()));
            mUpdatePayloads.push_back(payload);
            if (mUpdate.empty())
                ReplyFail(message);
            else
                Answer(message, mUpdate);
            return;
        case M_CURRENT_STORE_TRACKING_CHANGES:
            // An empty payload is logged as -1, which keeps it apart from a first byte of 0.
            mLog.push_back(name + " 18 " + std::to_string(payload.empty() ? -1 : int(payload[0])));
            return;
        default:
            cProbeObject::EntrypointMessage(message);
            return;
        }
    }

    // The length is narrowed to a UWORD, so the bytes must number at most 65535. An empty status
    // still gets a reply, one without payload.
    void Answer(const cKVNetMessage& request, const std::vector<UBYTE>& bytes)
    {
        PrepareReply(request, UWORD(bytes.size()));
        if (!bytes.empty())
            std::memcpy(mOutMessage.Data(), bytes.data(), bytes.size());
        SyscallSendMessage(mOutMessage);
    }

    std::vector<std::string>& mLog;
    std::vector<UBYTE> mStatus;
    // The status it offers to an update; empty: it refuses.
    std::vector<UBYTE> mUpdate;
    // In order of arrival, refused updates included.
    std::vector<std::vector<UBYTE>> mUpdatePayloads;
};

// An object that never answers.
class cMuteObject : public cProbeObject
{
public:
    explicit cMuteObject(const char* name)
        : cProbeObject(name)
    {
    }
    // Not even a failure reply goes out, unlike cUpdatableObject without an update, so a sender
    // gets nothing to act on.
    void EntrypointMessage(cKVNetMessage&) override {}
};

// Tests steer it through mObjects, mRelativeObjects and mFailFiling, and read what happened from
// mLog and mFiled.
class cTransferTestManager : public cSceneManager
{
public:
    // mWorking and mUpload are constructed after the base class, so the base constructor may bind
    // references to them but must not use their contents yet.
    cTransferTestManager(const char* name, cSceneStorageManagerBase& storage, std::vector<std::string>& log)
        : cSceneManager(name, storage, mWorking, mUpload, 16)
        , mLog(log)
    {
    }

    void SceneUpload(cKVNetMessage& message) override { ReceiveSceneUploadMessage(message, 1); }
    void ExtractSceneRecallFilters(cKVNetMessage& message) override
    {
        // A payload shorter than two bytes leaves the flags of mUpload as they were.
        if (message.mLength >= 2)
        {
            mUpload.mFlags[0] = message.GetDataBufferUBYTE(0);
            mUpload.mFlags[1] = message.GetDataBufferUBYTE(1);
        }
    }
    // The engine's way out of preview: a second byte not 0 captures first.
    void SetPreviewModeStatus(cKVNetMessage* message) override
    {
        // A null or short message means no capture. The tests must stay in this order, since the
        // later ones read through the pointer and then the second byte.
        ChangePreviewMode(message, message && message->mLength >= 2 && message->GetDataBufferUBYTE(1) != 0);
    }
    void SetHardwarePreviewMode(bool on) override { mLog.push_back(on ? "preview on" : "preview off"); }
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override
    {
        for (const std::string& name : mObjects)
        {
            // Each object gets its own copy, so the caller's scene number and action carry over
            // and the entry passed in stays unchanged.
            sSceneObjectInfo copy = entry;
            copy.SetObjectName(name.c_str());
            copy.mRelativeUpdate = mRelativeObjects.count(name) > 0;
            copy.mSendStoredStatus = true;
            mActionQueue.push_back(copy);
        }
    }
    void SetRecallFilters() override {}
    bool UpdatemScene(UWORD scene) override
    {
        // A scene held in memory is passed along with its number; other scenes go by number alone.
        if (cTestScene* held = Held(scene))
            return LoadmScene(scene, held);
        return LoadmScene(scene);
    }
    bool SavemScene() override { return mStorage.SaveScene(mSceneSceneNumber, mScene); }
    void ResetmScene() override { mScene.Reset(); }
    void CopymSceneToUndoScene() override { mHeld[UNDO_SCENE].Copy(mScene); }
    void CopymSceneToUpdateScene() override { mHeld[UPDATE_BASE_SCENE].Copy(mScene); }
    void CopymSceneToPreviewScene() override { mHeld[PREVIEW_SCENE].Copy(mScene); }
    bool SavemUploadScene(UWORD scene) override
    {
        // The number is noted before the attempt, so a failed filing shows up in mFiled too. With
        // mFailFiling set the storage is not touched.
        mFiled.push_back(scene);
        return !mFailFiling && mStorage.SaveScene(scene, mUpload);
    }
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override
    {
        SendStoredScene(scene, connectionId, handle, UPLOAD_COMMAND);
    }
    void SceneDownload(cKVNetMessage& message) override
    {
        // A request without a whole scene number, or with one from MAX_SCENES up, gets no answer.
        // Otherwise the scene goes back to the sender as a reply, in the same three steps as an
        // upload.
        if (message.mLength >= 2 && message.GetDataBufferUWORD(0) < MAX_SCENES)
            SendStoredScene(message.GetDataBufferUWORD(0), message.mConnectionId, message.mSource, M_REPLY_OK);
    }
    void SendCurrentSettings() override {}
    bool SceneSetName(UWORD scene, std::string& name) override
    {
        if (!UpdatemScene(scene))
            return false;
        mScene.mHeader.SetName(name.c_str());
        // Marked dirty until the save succeeds: a failed save returns false and leaves mDirty set.
        mDirty = true;
        mDirty = !SavemScene();
        return !mDirty;
    }
    // This and the next two setters report success without changing the scene.
    bool SceneSetDescription(UWORD, std::string&) override { return true; }
    bool SceneSetLocked(UWORD, bool) override { return true; }
    bool SceneSetCrossFadeTime(UWORD, UWORD) override { return true; }
    void CopyScene(cKVNetMessage&) override {}
    void PasteScene(cKVNetMessage&) override {}
    // The update filter: one byte per selected object, its index in mObjects.
    void ApplyManualScopeSceneUpdate(cKVNetMessage& message, int& offset) override
    {
        for (UWORD scene : mUpdateSceneNumberQueue)
        {
            // The selection is read again for each queued scene, and offset itself is not
            // advanced. With selection bytes 0 and 2, three objects and two queued scenes, objects
            // 0 and 2 are updated in the first scene, then in the second.
            for (int at = offset; at < message.mLength; ++at)
            {
                const size_t index = message.GetDataBufferUBYTE(at);
                // An index beyond mObjects is skipped and the rest of the selection still applies.
                if (index >= mObjects.size())
                    continue;
                sSceneObjectInfo entry;
                entry.mSceneNumber = scene;
                entry.mAction = MANUAL_SCENE_UPDATE_ACTION;
                entry.SetObjectName(mObjects[index].c_str());
                UpdateObjectInScene(
                    entry, mUpdateMode == SCENE_UPDATE_RELATIVE && mRelativeObjects.count(mObjects[index]), true);
            }
        }
    }
    void StoreUpdateSceneBase() override
    {
        // The working scene may stand for the base that is about to be rebuilt, so it is dropped
        // before the base changes under it.
        if (mSceneSceneNumber == UPDATE_BASE_SCENE)
            DiscardmScene();
        cTestScene& base = mHeld[UPDATE_BASE_SCENE];
        base.Reset();
        // Manual scope starts from the stored current scene, auto scope from the objects
        // themselves. Manual scope without a current scene leaves the base empty after the reset.
        if (mUpdateScope == SCENE_UPDATE_MANUAL_SCOPE && mCurrentSceneNumber != NO_SCENE)
            mStorage.LoadScene(mCurrentSceneNumber, base);
        else if (mUpdateScope == SCENE_UPDATE_AUTO_SCOPE)
            AddAllObjectsToScene(UPDATE_BASE_SCENE);
    }

    void SendStoredScene(UWORD scene, UWORD connectionId, UWORD handle, UWORD method)
    {
        cTestScene stored;
        mStorage.LoadScene(scene, stored);
        SendSceneHeader(connectionId, handle, method, stored.mHeader);
        // The filter message goes between header and data. Address, method and length are set in
        // full because mOutMessage is shared with other sends.
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = method;
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUBYTE(0, stored.mFlags[0]);
        mOutMessage.SetDataBufferUBYTE(1, stored.mFlags[1]);
        SyscallSendMessage(mOutMessage);
        SendSceneData(connectionId, handle, method, stored.mData);
    }
    // The scenes kept in memory (preview, update base, undo, current settings).
    cTestScene* Held(UWORD scene)
    {
        // Indexing the map creates an empty scene on first use, so these four numbers never give
        // null. Map entries do not move, so the pointer stays valid while others are added.
        const bool held = scene == PREVIEW_SCENE || scene == UPDATE_BASE_SCENE || scene == UNDO_SCENE ||
                          scene == CURRENT_SETTINGS_SCENE;
        return held ? &mHeld[scene] : nullptr;
    }
    const cScene& Working() const { return mScene; }

    std::vector<std::string>& mLog;
    std::vector<std::string> mObjects;
    // A name has an effect here only if it is in mObjects too.
    std::set<std::string> mRelativeObjects;
    std::vector<UWORD> mFiled;
    // Filing a received scene fails, as on a full disk.
    bool mFailFiling = false;
    cTestScene mWorking;
    cTestScene mUpload;
    std::map<UWORD, cTestScene> mHeld;
};

// A scene of records (name, status) with a name and filter flags.
inline cTestScene MakeScene(const char* name, std::vector<std::pair<const char*, std::vector<UBYTE>>> records,
                            UBYTE flag = 0)
{
    cTestScene scene;
    scene.mHeader.SetName(name);
    for (auto& record : records)
        AddTestRecord(scene.mData, record.first, record.second);
    // Taken after the records are added; earlier it would read as no data.
    scene.mHeader.mHasData = scene.mData.mLength != 0;
    scene.mFlags[0] = flag;
    return scene;
}

// The stored status of an object in a scene; empty when there is none.
inline std::vector<UBYTE> StoredStatus(cSceneStorageManagerBase& storage, UWORD sceneNumber, const char* name)
{
    cTestScene scene;
    // A failed load, a missing record and a record with an empty status all give an empty result,
    // so a test cannot tell them apart by it.
    if (!storage.LoadScene(sceneNumber, scene))
        return {};
    const long offset = scene.mData.FindRecord(name);
    sSceneRecord record;
    if (offset < 0 || !scene.mData.GetRecord(ULONG(offset), record))
        return {};
    return std::vector<UBYTE>(record.mStatus, record.mStatus + record.mStatusLength);
}

// High byte first: 0x1234 becomes 0x12, 0x34.
inline std::vector<UBYTE> Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}
}
