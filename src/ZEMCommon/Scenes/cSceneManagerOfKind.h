#pragma once

// What the engine's and the surface's scene managers share: a working scene
// and four more scenes of one kind (upload, undo, update base, preview) plus a
// scratch scene for loads and edits that end within one message, the
// in-memory scenes, whole-scene transfer (header, the kind's recall-filter
// messages, data), copying, and the table of fixed system objects a store
// asks. The kinds supply their recall-filter messages and object lists.

#include "ZEMCommon/Scenes/cSceneManager.h"

struct sIOSceneSafeRecallFilter;
struct sIPControllersSceneSafeRecallFilter;

class cSceneManagerOfKind : public cSceneManager
{
public:
    // One row of a system-object table: count instances named by name (a
    // name ending in "%02d", numbered 1..count, when count is above 1), a
    // constant of the object's protocol or a literal.
    struct sSystemObject
    {
        UWORD mCount;
        const char* mName;
        bool mRelativeUpdate;
        bool mSendStoredStatus;
    };

    // The scenes are the subclass's members and are only referred to here.
    // logKind starts the recall and delete log texts ("<kind> Scene Recall: %d").
    cSceneManagerOfKind(const char* name, cSceneStorageManagerBase& storage, cScene& scene, cScene& uploadScene,
                        cScene& undoScene, cScene& updateBaseScene, cScene& previewScene, cScene& scratchScene,
                        UWORD cacheSize, UBYTE recallFilterMessages, const char* logKind);
    ~cSceneManagerOfKind() override;

    void SceneUpload(cKVNetMessage& message) override;
    // User scenes go to the history, the others to the diagnostics.
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;
    bool UpdatemScene(UWORD scene) override;
    bool SavemScene() override;
    void ResetmScene() override;
    void CopymSceneToUndoScene() override;
    void CopymSceneToUpdateScene() override;
    void CopymSceneToPreviewScene() override;
    bool SavemUploadScene(UWORD scene) override;
    bool IsUploadSceneFiledAlready(UWORD scene) override;
    bool FileHeldScene(UWORD scene, const QByteArray& bytes) override;
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override;
    void SceneDownload(cKVNetMessage& message) override;
    void SendCurrentSettings() override;
    void CopyScene(cKVNetMessage& message) override;
    void StoreUpdateSceneBase() override;

    // Queues the manual-update entries the update filter selects for every
    // scene of the update queue; false when a queued scene was locked or empty.
    bool ManualScopeSceneUpdate();

    // The kind's recall-filter messages of scene, each with method.
    virtual void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene) = 0;

protected:
    // The manual-update entries of one scene, in the kind's order.
    virtual void QueueManualSceneUpdate(UWORD scene) = 0;

    // The stored scene (an empty scene when there is no file), or with
    // fromWorking a copy of mScene when it holds the scene. False, traced,
    // when unreadable.
    bool LoadScene(UWORD scene, cScene& target, bool fromWorking = false);
    // Files a scene edited outside mScene; false (traced) when it failed.
    bool SaveScene(UWORD scene, cScene& value);
    bool IsHeldInmScene(UWORD scene) const { return mSceneSceneNumber == scene && !mSceneUnreadable; }
    // A user scene number (0..499) at payload offset 0; refused (traced) otherwise.
    static bool ReadUserSceneArgument(const cKVNetMessage& message, const char* what, UWORD& scene);

    // Command 271: the kind's recall-filter messages of the user scene at
    // payload offset 0, each with M_REPLY_OK; M_REPLY_FAIL when the scene is
    // refused or cannot be read.
    void SceneGetRecallFilters(cKVNetMessage& message);
    // Fits the filters of a scene just read before they are sent; nothing by
    // default.
    virtual void FitRecallFiltersToSend(cScene&) {}

    // The copy buffer into copy; false (traced) when there is none.
    bool LoadCopyBuffer(cScene& copy);
    // Files a pasted scene under target, reloads mScene when it holds target
    // (once a recall walking it has ended) and announces the change; false
    // when it could not be filed.
    bool FilePastedScene(UWORD target, cScene& copy);

    // Header, the recall-filter messages and the data, all with method.
    void SendWholeScene(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene);

    // A copy of entry named name queued on the action queue.
    void QueueNamed(const sSceneObjectInfo& entry, const char* name, bool relative, bool sendStoredStatus);
    // Every instance of every row, in order, each with its row's flags.
    void QueueSystemObjects(const sSceneObjectInfo& entry, const sSystemObject* rows, int count);
    // A manual-update entry (no requester) of scene.
    void QueueUpdate(UWORD scene, const char* name, bool relative = false, bool sendStoredStatus = false);
    // The same for stem followed by number as two digits.
    void QueueUpdateNumbered(UWORD scene, const char* stem, int number, bool relative = false);
    // For each safe socket n (1..count) the analogue input stem n (relative)
    // and, with a digital stem, for odd n the digital input (n + 1) / 2.
    void QueuePreampUpdates(UWORD scene, const sIOSceneSafeRecallFilter* sockets, int count, const char* analogueStem,
                            const char* digitalStem = nullptr);
    // "<prefix>Dravex Digital Output, Number nn", every one of the expander's 16.
    void QueueDravexDigitalOutputUpdates(UWORD scene, const char* prefix);
    // The IP-controller managers of the set flags, named by their side's
    // patterns (one number, from 1).
    void QueueIPControllerUpdates(UWORD scene, const sIPControllersSceneSafeRecallFilter& controllers,
                                  const char* lumbraPattern, const char* fennixPattern);

    cScene& mUndoSceneOfKind;
    cScene& mUpdateBaseSceneOfKind;
    cScene& mPreviewSceneOfKind;
    cScene& mScratchSceneOfKind;

private:
    UBYTE mRecallFilterMessages;
    const char* mLogKind;
};
