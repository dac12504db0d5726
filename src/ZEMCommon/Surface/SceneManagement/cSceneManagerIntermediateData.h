#pragma once

// The client side of one scene manager: a seek object that finds the manager
// by name, links to its published parameters, caches the headers of its 500
// scenes and turns its owner's requests into messages. One request that
// expects an answer is outstanding at a time; every such request gives up
// after a bounded wait and tells the owner as a refusal would. Everything
// that happens is reported to the owner through
// cSceneManagerIntermediateDataParent.

#include "KVNet/Core/cSeekObject.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cDedodUriScene;
class cDedodUriSceneSafesOrRecallFilter;
class cSurfaceScene;
class cSurfaceSceneSafesOrRecallFilter;

// Which manager a proxy talks to; handed to every listener call.
enum eSceneDataTarget : UBYTE
{
    SCENE_DATA_TARGET_DEDODURI = 0,
    SCENE_DATA_TARGET_SURFACE = 1,
};

// What a proxy tells its owner. Implemented by the scene controller and by
// the user interface's scene client.
class cSceneManagerIntermediateDataParent
{
public:
    virtual ~cSceneManagerIntermediateDataParent() = default;

    // A cached header was refreshed, or the manager reported a header change
    // while a scene is being written.
    virtual void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneRecalled(eSceneDataTarget target, UWORD scene) = 0;
    // The fetched recall filter is complete: read it with GetRecallFilter.
    virtual void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneStored(eSceneDataTarget target, UWORD scene) = 0;
    // The fetched scene is complete: read it with GetScene.
    virtual void SceneReceived(eSceneDataTarget target) = 0;
    // The manager refused a scene fetch, or it broke off or timed out.
    virtual void GetSceneFailed(eSceneDataTarget target) = 0;
    virtual void SceneSet(eSceneDataTarget target) = 0;
    // The manager refused a written scene, or did not answer in time.
    virtual void SetSceneFailed(eSceneDataTarget target) = 0;
    // A scene update finished: acknowledged, refused or timed out.
    virtual void ScenesUpdated(eSceneDataTarget target) = 0;
    virtual void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) = 0;
    virtual void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) = 0;
    // No header is needed any more.
    virtual void GotAllHeaders(eSceneDataTarget target) = 0;
    // The manager's count of objects still to be added to a scene.
    virtual void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) = 0;
    virtual void PreviewModeStatusChanged(eSceneDataTarget target, bool on) = 0;
    virtual void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) = 0;
    // Asked by the proxy: the owner's current scene number, NO_SCENE for none.
    virtual UWORD GetCurrentSceneNumber(eSceneDataTarget target) = 0;

    // A store the manager refused or never answered. The scene is the one
    // asked to be stored.
    virtual void SceneStoreFailed(eSceneDataTarget /*target*/, UWORD /*scene*/) {}
    // A recall-filter fetch the manager refused, broke off or never answered.
    virtual void SceneRecallFilterFailed(eSceneDataTarget /*target*/, UWORD /*scene*/) {}
};

class cSceneManagerIntermediateData : public cSeekObject
{
public:
    enum eState : UBYTE
    {
        STATE_IDLE = 0,
        STATE_GETTING_SCENE = 1,
        STATE_GETTING_SCENE_HEADER = 2,
        STATE_GETTING_SCENE_RECALL_FILTER = 3,
        STATE_STORING_SCENE = 4,
        STATE_SETTING_SCENE_AND_DATA = 5,
        STATE_UPDATING_SCENES = 6,
    };
    // The name of a state, or nullptr (traced "Unknown enum value") for another value.
    static const char* StateToString(eState state);

    // Own parameters, as methods.
    enum eParameter : UWORD
    {
        SCENE_HEADER_CHANGED_PARAMETER = 4096,
        SCENE_RECALLED_PARAMETER = 4097,
        CROSS_FADE_TIME_PARAMETER = 4098,
        LAST_RECALLED_SCENE_PARAMETER = 4099,
        LAST_RECALLED_EMBEDDED_SCENE_PARAMETER = 4100,
        ADDING_OBJECT_BUSY_PARAMETER = 4101,
        PREVIEW_MODE_PARAMETER = 4102,
        UPDATE_SCOPE_PARAMETER = 4103,
    };
    static constexpr UWORD cNumberOfParameters = 8;

    // Requests the manager takes beyond those of cSceneManager.
    static constexpr UWORD cGetRecallFilterCommand = 271;

    // Bounded waits, in 20 ms ticks. A fetch, a header request, a written
    // scene or an update gives up when the manager has sent nothing for
    // cReplyTimeoutTicks; a store, which asks every object of the manager's
    // list in turn, and a fetch of the current settings, which stores them
    // first, when nothing was heard for cStoreTimeoutTicks (the manager's
    // reports of its queue count as progress).
    static constexpr int cReplyTimeoutTicks = 500;
    static constexpr int cStoreTimeoutTicks = 3000;

    ~cSceneManagerIntermediateData() override;

    // ---- network object ----
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ConnectionTerminated(UWORD connectionId) override;

    // ---- requests ----
    // CURRENT_SETTINGS_SCENE recalls the current settings.
    void Recall(UWORD scene);
    // CURRENT_SETTINGS_SCENE stores the current settings and leaves the last
    // recalled scene alone.
    void SceneStoreAll(UWORD scene);
    void DeleteScene(UWORD scene);
    void GetSceneHeader(UWORD scene);
    // Only 0..499 and CURRENT_SETTINGS_SCENE are asked for. False when
    // refused (nothing sent, no event follows).
    bool PostGetScene(UWORD scene);
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void SetSceneName(UWORD scene, const QString& name);
    void SetSceneDescription(UWORD scene, const QString& description);
    void ToggleLock(UWORD scene);
    void PostGetRecallFilter(UWORD scene);
    void UndoRecall();
    void SetSceneUpdateRelativeMode(bool on);
    void SetSceneUpdateAbsoluteMode(bool on);
    void SetSceneUpdateManualScope(bool on);
    void SetSceneUpdateAutoScope(bool on);
    void ResetUndoSceneNumber();
    // On sends one byte 1 to the manager; off sends 0 and the second flag.
    void SetPreviewMode(bool on, bool secondFlag);
    void ResetLastSceneRecalled();
    // Requests the first needed header, or reports GotAllHeaders.
    void GetSceneHeaders();
    // Parts of a scene being written (method 263), only while one is.
    void SendSceneHeader(const cSceneHeader& header);
    // The length, then slices of at most 35,000 bytes.
    void SendSceneData(const cSceneData& data);
    // Gives the subscribers of the cross-fade parameter the cached time of
    // scene when it is the owner's current scene (engine rack only).
    virtual void UpdateCrossfadeTime(UWORD /*scene*/) {}

    // ---- header cache; other scene numbers give the defaults ----
    QString GetSceneName(UWORD scene) const;
    QString GetSceneDescription(UWORD scene) const;
    bool GetSceneExistsWithData(UWORD scene) const;
    bool GetSceneLocked(UWORD scene) const;
    bool GetSceneHasFilters(UWORD scene) const;
    bool GetSceneHasEmbeddedRecalls(UWORD scene) const;
    UWORD GetCrossFadeTime(UWORD scene) const;
    bool IsSceneHeaderNeeded(UWORD scene) const;

    eSceneDataTarget GetTarget() const { return mTarget; }
    eState GetState() const { return mState; }
    bool IsManagerFound() const { return mFound; }
    UWORD GetManagerConnectionId() const { return mManagerConnectionId; }
    UWORD GetManagerHandle() const { return mManagerHandle; }
    UWORD GetLastRecalledSceneNumber() const { return mLastRecalledSceneNumber; }
    const std::string& GetManagerFullName() const { return mManagerFullName; }

protected:
    cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* owner, eSceneDataTarget target, const char* name,
                                  const char* prefix, const char* managerName);

    // ---- the kind's part of fetches ----
    // One answer of a recall-filter fetch.
    virtual void GotSceneRecallFilter(cKVNetMessage& message) = 0;
    // One answer of a scene fetch.
    virtual void SceneGotInfo(cKVNetMessage& message) = 0;
    virtual void ExtractSceneHeader(cKVNetMessage& message) = 0;
    virtual void ExtractSceneFilter(cKVNetMessage& message) = 0;
    virtual void ExtractSceneDataLength(cKVNetMessage& message) = 0;
    virtual void ExtractSceneData(cKVNetMessage& message) = 0;
    virtual void QueueCurrentSceneCrossfadeTime(cKVNetMessage& /*message*/) {}

    // ---- shared by the kinds ----
    // Trace "Expected state %s, actual state %s, - %s" and false when not in expected.
    bool CheckState(eState expected);
    // The subclass form of the trace, without the manager's name.
    bool CheckSubclassState(eState expected);
    void SetState(eState state);
    // Restarts the bounded wait of the outstanding request.
    void RestartWait();
    // Addresses mOutMessage to the manager with a payload of length bytes.
    void AddressToManager(UWORD method, UWORD length);
    void SendToManager();
    void SendSceneNumberToManager(UWORD method, UWORD scene);
    // Starts writing a scene: refuses (false) when not idle, not found or
    // when scene is above 499 but not CURRENT_SETTINGS_SCENE; takes its
    // header into the cache, enters STATE_SETTING_SCENE_AND_DATA and sends
    // the opening message.
    bool BeginSetScene(UWORD scene, const cSceneHeader& header);
    // Starts an update of scenes: refuses (false) when not idle or not found
    // or when the list is empty or longer than 500 numbers; otherwise enters
    // STATE_UPDATING_SCENES and leaves mOutMessage addressed (method 280)
    // with the count and the scene numbers written and extraLength bytes
    // reserved after them; the caller writes those and sends.
    bool BeginUpdateScenes(const std::vector<UWORD>& scenes, UWORD extraLength, UWORD& position);

    // One answer of a scene fetch, counted: the header, filterParts filter
    // messages, the data length, then the data slices.
    void ReceiveScenePart(cKVNetMessage& message, UBYTE filterParts);
    // The kind's part of the generic fetch steps.
    virtual cScene& ScratchScene() = 0;
    // A fetch's end: idle (when still fetching) and SceneReceived.
    void FinishSceneFetch();
    // A fetch that went wrong: the scratch scene is emptied (it is never
    // handed out half filled), idle and GetSceneFailed.
    void FailSceneFetch(const char* reason);
    // The end of a recall-filter fetch: idle and SceneRecallFilterReceived.
    void FinishRecallFilterFetch();
    // A filter fetch that went wrong: idle and SceneRecallFilterFailed.
    void FailRecallFilterFetch(const char* reason);
    // The generic parts of a scene fetch, into the scratch scene.
    void ReadFetchedHeader(const cKVNetMessage& message);
    void ReadFetchedDataLength(const cKVNetMessage& message);
    void ReadFetchedData(const cKVNetMessage& message);
    // True when the manager was found and has a handle.
    bool IsManagerReachable() const { return mFound && mManagerHandle != KVNet::cNoHandle; }

    cSceneManagerIntermediateDataParent* Owner() const { return mOwner; }
    UWORD CurrentSceneOfOwner() const;

    eSceneDataTarget mTarget;
    UBYTE mPartCounter = 0;
    ULONG mDataPosition = 0;
    std::array<cSceneHeader, MAX_SCENES> mHeaders;
    UWORD mRecallFilterSceneNumber = NO_SCENE;

private:
    // While the manager is not found, it is sought again this often.
    static constexpr int cReseekTicks = 250;

    void HandleAnswer(cKVNetMessage& message);
    // Ends the outstanding request: refused by the manager, or given up
    // (no answer in time, connection closed).
    void FailOutstandingRequest(const char* why, bool refused);
    bool IsFromManager(const cKVNetMessage& message) const;
    // Requests the first needed header when idle; reports nothing when none is needed.
    void FetchPendingHeaders();
    void ForgetManager();
    // A request sent whose answer nothing waits for.
    void ExpectEditAnswer();
    // True (and the answer taken) when message answers such a request.
    bool TakeEditAnswer(const cKVNetMessage& message);
    void HeaderAnswered(const cKVNetMessage& message);
    void SceneHeaderDoesNotExist();
    void HeaderChangeReported(const cKVNetMessage& message);
    void LastRecalledReported(const cKVNetMessage& message, bool embedded);
    // Requests the first needed header, or reports GotAllHeaders.
    void SearchForNeededHeader();
    bool ReadUWORDParameter(const cKVNetMessage& message, UWORD& value, const char* what) const;
    void SetLastRecalled(UWORD scene);
    void SendSceneText(UWORD method, UWORD scene, const QString& text);
    void SendSceneFlagRequest(UWORD method, UWORD scene);
    void LinkToManager();

    cSceneManagerIntermediateDataParent* mOwner;
    eState mState = STATE_IDLE;
    UWORD mManagerConnectionId = KVNet::cNoConnection;
    UWORD mManagerHandle = KVNet::cNoHandle;
    bool mFound = false;
    // The last find answered not found (and said so).
    bool mReportedMissing = false;
    std::array<bool, MAX_SCENES> mHeaderNeeded;
    UWORD mHeaderBeingFetched = NO_SCENE;
    UWORD mSceneBeingStored = NO_SCENE;
    UWORD mLastRecalledSceneNumber = NO_SCENE;
    std::string mPrefix;
    std::string mManagerName;
    std::string mManagerFullName;
    int mWaitTicks = 0;
    int mReseekTicks = 0;
    ULONG mExpectedDataLength = 0;
    bool mFetchingCurrentSettings = false;
    // A delete, a rename or a new description is answered by the manager at
    // once, though nothing waits for it; those answers come before the
    // answer of any later request and are taken off here, so that they are
    // never read as that request's answer.
    int mEditAnswersExpected = 0;
    int mEditAnswerTicks = 0;
};

// The proxy of the engine rack's "DedodUri Scene Manager". Its recall filter
// travels as eight section messages; it also holds the cross-fade times of the
// current scene that are still to be sent.
class cDedodUriSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    static constexpr UBYTE cNumberOfFilterSections = 8;
    // A queued cross-fade time is sent when it has not been edited for this long.
    static constexpr ULONG cCrossfadeSettleMilliseconds = 204;
    static constexpr ULONG cTickMilliseconds = 20;
    static constexpr ULONG cCrossfadeCheckTicks = 10;

    cDedodUriSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* owner, const char* name,
                                          const char* prefix, const char* managerName);
    ~cDedodUriSceneManagerIntermediateData() override;

    void ActionTick() override;
    void UpdateCrossfadeTime(UWORD scene) override;

    // Method 272: the scene, then the eight sections. No answer is awaited.
    void SetDedodUriRecallFilter(UWORD scene, const cDedodUriSceneSafesOrRecallFilter& filter);
    // Method 262: writes a whole scene (0..499 or CURRENT_SETTINGS_SCENE).
    // False when refused (nothing sent, no event follows).
    bool SetDedodUriScene(UWORD scene, const cDedodUriScene& sceneToSet);
    // Method 280: updates the scenes, with the filter's sections when one is given.
    void UpdateScenes(const std::vector<UWORD>& scenes, const cDedodUriSceneSafesOrRecallFilter* filter = nullptr);

    // The last fetched scene and recall filter.
    const cDedodUriScene& GetScene() const { return *mScene; }
    const cDedodUriSceneSafesOrRecallFilter& GetRecallFilter() const { return *mRecallFilter; }

    size_t PendingCrossfadeTimeCount() const { return mPendingCrossfadeTimes.size(); }

protected:
    void GotSceneRecallFilter(cKVNetMessage& message) override;
    void SceneGotInfo(cKVNetMessage& message) override;
    void ExtractSceneHeader(cKVNetMessage& message) override;
    void ExtractSceneFilter(cKVNetMessage& message) override;
    void ExtractSceneDataLength(cKVNetMessage& message) override;
    void ExtractSceneData(cKVNetMessage& message) override;
    cScene& ScratchScene() override;
    void QueueCurrentSceneCrossfadeTime(cKVNetMessage& message) override;
    virtual void SendPendingCrossfadeTimesToSceneManager();

private:
    struct sPendingCrossfadeTime
    {
        UWORD mTime;
        ULONG mQueuedAt;
    };

    // Sends the eight sections, each as its own message of method.
    void SendRecallFilterSections(UWORD method, const cDedodUriSceneSafesOrRecallFilter& filter);
    // Reads section index (0..7) of an answer into filter; false (traced)
    // when the answer is not exactly the section's length or is refused.
    static bool ReadFilterSection(UBYTE index, const cKVNetMessage& message, cDedodUriSceneSafesOrRecallFilter& filter);

    std::unique_ptr<cDedodUriScene> mScene;
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mRecallFilter;
    // A fetched filter is read here and taken only when all eight sections are sound.
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mIncomingFilter;
    bool mIncomingFilterSound = true;
    ULONG mTickCounter = 0;
    std::map<UWORD, sPendingCrossfadeTime> mPendingCrossfadeTimes;
};

// The proxy of the "Surface Scene Manager". Its recall filter travels as one
// 176-byte message.
class cSurfaceSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* owner, const char* name,
                                         const char* prefix, const char* managerName);
    ~cSurfaceSceneManagerIntermediateData() override;

    // Method 272: the scene and the 176 filter bytes. No answer is awaited.
    void SetSurfaceRecallFilter(UWORD scene, const cSurfaceSceneSafesOrRecallFilter& filter);
    // Method 262: writes a whole scene (0..499 or CURRENT_SETTINGS_SCENE).
    // False when refused (nothing sent, no event follows).
    bool SetSurfaceScene(UWORD scene, const cSurfaceScene& sceneToSet);
    // Method 280: updates the scenes, with the filter when one is given.
    void UpdateScenes(const std::vector<UWORD>& scenes, const cSurfaceSceneSafesOrRecallFilter* filter = nullptr);

    // The last fetched scene and recall filter.
    const cSurfaceScene& GetScene() const { return *mScene; }
    const cSurfaceSceneSafesOrRecallFilter& GetRecallFilter() const { return *mRecallFilter; }

protected:
    void GotSceneRecallFilter(cKVNetMessage& message) override;
    void SceneGotInfo(cKVNetMessage& message) override;
    void ExtractSceneHeader(cKVNetMessage& message) override;
    void ExtractSceneFilter(cKVNetMessage& message) override;
    void ExtractSceneDataLength(cKVNetMessage& message) override;
    void ExtractSceneData(cKVNetMessage& message) override;
    cScene& ScratchScene() override;

private:
    std::unique_ptr<cSurfaceScene> mScene;
    std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mRecallFilter;
};
