#pragma once

// The control surface's scene manager, "Surface Scene Manager". A surface
// scene holds the surface's own settings (bank switchers, LED brightness, MIDI
// strips, soft keys and rotaries, the surface's preamps and expander sockets,
// its IP controllers and option cards) and one 176-byte recall filter, which
// travels as a single message. Scene names, descriptions, locks and
// cross-fades belong to the engine's scenes and are not set here; a recall
// has no pre-recall step.

#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "ZEMCommon/Scenes/cSceneManagerOfKind.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

class iSurfaceSceneRoot;

class cZEMSurfaceSceneManager : public cSceneManagerOfKind
{
public:
    static constexpr const char* cName = SurfaceScenesProtocol::cSceneManagerName;
    static constexpr UWORD cSeekCacheSize = 160;
    static constexpr int cNumberOfSystemObjectRows = 16;
    static constexpr int cNumberOfOptionCardSlots = 2;
    static constexpr int cNumberOfRecallFilterMessages = 1;

    enum eSurfaceSceneManagerCommand : UWORD
    {
        GET_RECALL_FILTERS_COMMAND = 271,
    };
    // Command 272: the scene number and the 176 flag bytes.
    static constexpr UWORD cSetRecallFilterLength = 178;

    static const sSystemObject mSystemObjects[cNumberOfSystemObjectRows];

    // root applies filters and the preview switch and names the option-card
    // objects (none in tests: nothing is called); storage keeps the surface
    // scenes and must outlive the manager.
    cZEMSurfaceSceneManager(iSurfaceSceneRoot* root, cSceneStorageManagerBase* storage);
    ~cZEMSurfaceSceneManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The subclass interface of cSceneManager.
    void SetPreviewModeStatus(cKVNetMessage* message) override;
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override;
    void SetRecallFilters() override;
    bool SceneSetName(UWORD scene, std::string& name) override;
    bool SceneSetDescription(UWORD scene, std::string& description) override;
    bool SceneSetLocked(UWORD scene, bool locked) override;
    bool SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void PasteScene(cKVNetMessage& message) override;
    void ExtractSceneRecallFilters(cKVNetMessage& message) override;
    void ApplyManualScopeSceneUpdate(cKVNetMessage& message, int& offset) override;

    // The filter message: the 176 flag bytes from payload offset 0.
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene) override;

    const cSurfaceScene& WorkingScene() const { return mSurfaceScene; }
    const cSurfaceScene& UndoScene() const { return mUndoScene; }
    const cSurfaceScene& PreviewScene() const { return mPreviewScene; }
    const cSurfaceScene& UpdateBaseScene() const { return mUpdateBaseScene; }
    const cSurfaceSceneSafesOrRecallFilter& UpdateFilter() const { return mUpdateFilter; }

protected:
    void SetHardwarePreviewMode(bool preview) override;
    void QueueManualSceneUpdate(UWORD scene) override;

private:
    // Store list steps.
    void AddAllOptionCardObject(const sSceneObjectInfo& entry);
    void AddAllSystemObjects(const sSceneObjectInfo& entry);
    std::string OptionCardStatusObjectName(int slot) const;

    // Manual-update steps, each for one scene.
    void UpdateScenesBankSwitchers(UWORD scene);
    void UpdateSoftRotaryControls(UWORD scene);
    void UpdateScenesSoftkeys(UWORD scene);
    void UpdateScenesOthers(UWORD scene);
    void UpdateScenesMicPres(UWORD scene);
    void UpdateScenesMIDIStrips(UWORD scene);
    void UpdateIPControllers(UWORD scene);
    void UpdateOptionCardObjects(UWORD scene);

    void SceneSetRecallFilters(cKVNetMessage& message);

    cSurfaceScene mSurfaceScene;
    cSurfaceScene mUndoScene;
    cSurfaceScene mSurfaceUploadScene;
    cSurfaceScene mUpdateBaseScene;
    cSurfaceScene mPreviewScene;
    // For loads and edits that end within one message.
    cSurfaceScene mScratchScene;
    iSurfaceSceneRoot* mRoot;
    cSurfaceSceneSafesOrRecallFilter mUpdateFilter;
};
