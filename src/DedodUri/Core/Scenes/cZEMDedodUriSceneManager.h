#pragma once

// The mix engine's scene manager, "DedodUri Scene Manager". It knows which
// engine objects a scene holds (the mix channels of the present mixer
// configuration, the option cards and a fixed table of system objects), keeps
// the engine scenes with their recall filters, hands a scene's filter to the
// engine root before each recall, recalls the channel ganging before anything
// else, and re-checks the stored scenes after a mixer-configuration change.

#include "DedodUri/Core/Engine/iYKBoxSceneManager.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneManagerOfKind.h"

class cYKBox;
struct sMixSceneSafeRecallFilter;
class iMixerConfigurationSource;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cZEMDedodUriSceneManager : public cSceneManagerOfKind, public iYKBoxSceneManager
{
public:
    static constexpr UWORD cSeekCacheSize = 2850;
    static constexpr int cNumberOfSystemObjectRows = 50;
    static constexpr int cNumberOfOptionCardSlots = 3;
    static constexpr int cNumberOfRecallFilterMessages = 8;
    // How long a recall waits after the ganging for a system builder that
    // makes no link, in 20 ms ticks; and how long in all while it makes them.
    static constexpr int cPreRecallBuilderWaitTicks = 250;
    static constexpr int cPreRecallBuilderOverallTicks = 6000;

    enum eDedodUriSceneManagerCommand : UWORD
    {
        GET_RECALL_FILTERS_COMMAND = 271,
        PRE_RECALL_CONTINUE_COMMAND = 275,
    };

    static const sSystemObject mSystemObjects[cNumberOfSystemObjectRows];

    // root: the engine root that applies filters and the preview switch (none
    // in tests); configuration: where the present mixer and input
    // configurations are read (the engine identification when null).
    cZEMDedodUriSceneManager(const char* name, cYKBox* root, cSceneStorageManagerBase& storage,
                             const iMixerConfigurationSource* configuration = nullptr);
    ~cZEMDedodUriSceneManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // iYKBoxSceneManager.
    cDedodUriSceneSafesOrRecallFilter* GetUpdateFilter() override { return &mUpdateFilter; }
    void NewMixerConfiguration(bool fromShowRecall) override;

    // The subclass interface of cSceneManager.
    void SetPreviewModeStatus(cKVNetMessage* message) override;
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override;
    void SetRecallFilters() override;
    bool DoPreRecallWork() override;
    void ContinuePreRecallWork() override;
    void RemoveEmbeddedSceneRecall(cKVNetMessage& message) override;
    bool SceneSetName(UWORD scene, std::string& name) override;
    bool SceneSetDescription(UWORD scene, std::string& description) override;
    bool SceneSetLocked(UWORD scene, bool locked) override;
    bool SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void PasteScene(cKVNetMessage& message) override;
    void ExtractSceneRecallFilters(cKVNetMessage& message) override;
    void ApplyManualScopeSceneUpdate(cKVNetMessage& message, int& count) override;
    void ApplyCrossFadeTime(UWORD frames) override;

    // Unpacks filter message index 1..8 (the order of SendRecallFilters) into
    // filter; any other index does nothing. False when the payload is refused.
    static bool ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE index,
                                          cDedodUriSceneSafesOrRecallFilter& filter);
    void ExtractSceneRecallFilters(cKVNetMessage& message, UBYTE index);
    // The eight filter messages: input, mix, FX unit, FX send, FX return,
    // DCA, other, mixer configuration.
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene) override;

    // The status network object of an option-card slot (0..2) holding a
    // card; null when the slot is empty or its card has none.
    virtual const char* OptionCardStatusObjectName(int slot) const;

    const cDedodUriScene& WorkingScene() const { return mDedodUriScene; }
    const cDedodUriScene& UndoScene() const { return mUndoScene; }
    const cDedodUriScene& PreviewScene() const { return mPreviewScene; }
    const cDedodUriScene& UpdateBaseScene() const { return mUpdateBaseScene; }

protected:
    void SetHardwarePreviewMode(bool preview) override;
    void QueueManualSceneUpdate(UWORD scene) override;
    // A filter is sent fitted to the present mixer configuration.
    void FitRecallFiltersToSend(cScene& scene) override;
    sMixerConfigurationSettings PresentMixerConfiguration() const;
    sInputConfigurationSettings PresentInputConfiguration() const;

private:
    // Store list steps.
    void AddAllDynamicObjects(const sSceneObjectInfo& entry);
    void AddAllOptionCardObject(const sSceneObjectInfo& entry);
    void AddAllSystemObjects(const sSceneObjectInfo& entry);
    // With a record only the objects its flags select (a manual update).
    void AddAllMix(const sSceneObjectInfo& entry, const char* type, int number, const char* side,
                   const sMixSceneSafeRecallFilter* record = nullptr);
    void AddSourceSelect(const sSceneObjectInfo& entry, const char* type, int number, const char* side);
    void AddMixChannel(const sSceneObjectInfo& entry, const char* type, int number, bool stereo, bool mixObjects,
                       bool sourceSelect, const sMixSceneSafeRecallFilter* record);

    // Applies edit to the header of a stored scene and files it.
    template<typename tEdit>
    bool EditSceneHeader(UWORD scene, tEdit edit);

    // Manual-update steps, each for one scene.
    void UpdateScenesInputs(UWORD scene);
    void UpdateScenesFXs(UWORD scene);
    void UpdateScenesMixes(UWORD scene);
    void UpdateScenesFXSends(UWORD scene);
    void UpdateDCALevelsAndMutes(UWORD scene);
    void UpdateScenesOthers(UWORD scene);
    void UpdateScenesMicPres(UWORD scene);
    void UpdateIPControllers(UWORD scene);
    void UpdateDynamicsProcessors(UWORD scene);
    void UpdateOptionCardObjects(UWORD scene);

    void SceneSetRecallFilters(cKVNetMessage& message);
    void PreRecallSelfMessage(cKVNetMessage& message);
    void SendPreRecallSelfMessage();
    // The ganging is in place: the recall proper starts from the first record.
    void FinishPreRecallWork();

    cDedodUriScene mDedodUriScene;
    cDedodUriScene mUndoScene;
    cDedodUriScene mDedodUriUploadScene;
    cDedodUriScene mUpdateBaseScene;
    cDedodUriScene mPreviewScene;
    // For loads and edits that end within one message.
    cDedodUriScene mScratchScene;
    // Command 272 and a manual update collect their areas here, never in the upload scene.
    cDedodUriSceneSafesOrRecallFilter mRecallFilterEdit;
    cDedodUriSceneSafesOrRecallFilter mManualUpdateFilter;
    cYKBox* mRoot;
    const iMixerConfigurationSource* mConfiguration;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;

    // Command 272: the next message's index, the scene and the sender it belongs to.
    UBYTE mRecallFilterCounter = 0;
    UWORD mRecallFilterScene = 0xFFFF;
    UWORD mRecallFilterConnection = 0xFFFF;
    UWORD mRecallFilterHandle = 0xFFFF;
    // Ticks waited for the system builder since its last link made, and in
    // all; -1 when not waiting. The builder's count of links made when last
    // looked at.
    int mBuilderWaitTicks = -1;
    int mBuilderWaitAllTicks = 0;
    ULONG mBuilderWaitMade = 0;
};
