#pragma once

// "Surface Soft Controls": the user-assignable soft keys of the control
// surface. Every key position has a switch function (what a press does) and an
// LED function (what lights the key); the manager keeps both settings in
// battery-backed storage, turns each into a live soft control, routes presses
// from the panel's switch objects to the switch controls and LED colours from
// the controls to the panel's LED objects, publishes the settings as
// parameters and takes part in scene store, recall and update.
//
// Setting messages and recalls are queued and worked off on ticks (one recall
// and one setting of each kind a tick), never while the system builder is
// making links.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Panel/iSurfaceKeyParts.h"
#include "Surface/Protocol/SoftKeysProtocol.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"

#include <array>
#include <deque>
#include <memory>

class cNonVolatileStorageManager;
class cSoftControlAssignmentHelpers;
class cSoftSettingFactoryBase;
class cSoftControlFactoryBase;
class cSurfaceSceneSafesOrRecallFilter;
class iSurfaceEngineView;

class cSurfaceSoftControlManager : public cNetObject, public iSurfaceSoftKeyPart, public cSoftLEDCallback
{
public:
    static constexpr const char* cName = SoftKeysProtocol::cManagerName;
    static constexpr const char* cHelpersName = "Surface Soft Control Assignement Helper";
    static constexpr const char* cNameRoot = "Surface";

    static constexpr int cNumberOfSoftKeys = SoftKeysProtocol::cNumberOfSoftKeys;
    static constexpr int cNumberOfCompactSoftKeys = SoftKeysProtocol::cNumberOfCompactSoftKeys;
    // Slots 0..25 the switch functions, 26..51 the LED functions.
    static constexpr int cNumberOfSettings = 2 * cNumberOfSoftKeys;

    static constexpr UWORD P_SWITCH_STATE = SoftKeysProtocol::P_SWITCH_STATE;
    static constexpr UWORD P_LED_COLOUR = SoftKeysProtocol::P_LED_COLOUR;
    static constexpr UWORD P_SWITCH_FUNCTION = SoftKeysProtocol::P_SWITCH_SETTING;
    static constexpr UWORD P_LED_FUNCTION = SoftKeysProtocol::P_LED_SETTING;
    static constexpr UWORD cNumberOfParameters = SoftKeysProtocol::cNumberOfManagerParameters;

    static constexpr UWORD cFirstSentinel = 18065;
    static constexpr UWORD cSecondSentinel = 29575;

    // Recalls waiting for ticks; a further one drops the oldest (traced).
    static constexpr std::size_t cMaxQueuedRecalls = 16;

    using tKeyFlags = std::array<UBYTE, cNumberOfSoftKeys>;
    using tSettings = std::array<std::unique_ptr<cSoftSetting>, cNumberOfSettings>;

    // updateScope: the surface scene manager's update filter (its soft-key
    // flags say which keys a scene update takes from the current state); it
    // must outlive the manager. numberOfKeys: 26, or 19 on a compact surface;
    // positions from there on are kept but never linked to the panel.
    // engine: where the helpers read the engine's prefix and configurations
    // (null: empty prefix and configurations).
    cSurfaceSoftControlManager(cNonVolatileStorageManager& storage, const cSurfaceSceneSafesOrRecallFilter& updateScope,
                               UBYTE numberOfKeys, const iSurfaceEngineView* engine);
    ~cSurfaceSoftControlManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // cSoftLEDCallback
    void SetLEDState(UWORD key, eRGBLEDColours colour) override;

    // iSurfaceSoftKeyPart
    void MixerConfigurationChanged(bool showRecall) override;
    void InputConfigurationChanged() override;
    // The recall filter of the 26 keys (one flag per key for its switch and
    // LED functions), written before each recall.
    void SetRecallFilter(const sSoftkeySceneSafeRecallFilters* softkeys) override;

    static int GetTypeIndex(int slot) { return slot < cNumberOfSoftKeys ? slot : slot - cNumberOfSoftKeys; }
    static bool IsLEDType(int slot) { return slot >= cNumberOfSoftKeys; }

    UBYTE GetNumberOfSoftKeys() const { return mNumberOfKeys; }
    const cSoftSetting& GetSetting(int slot) const { return *mSettings[slot]; }
    cSoftControl* GetControl(int slot) const { return mControls[slot].get(); }
    const tKeyFlags& GetRecallFilter() const { return mRecallFilter; }
    bool GetDirty() const;
    void ResetDirtyFlags();
    bool IsDirty(int key) const { return mDirty[key] != 0; }
    bool IsTrackingChanges() const { return mTracking; }
    std::size_t GetQueuedRecalls() const { return mRecallQueue.size(); }
    std::size_t GetQueuedSwitchSettings() const { return mSwitchSettingQueue.size(); }
    std::size_t GetQueuedLEDSettings() const { return mLEDSettingQueue.size(); }

    // Rebuilds a slot's control from its current setting.
    void RefreshSoftControl(int slot);

private:
    struct sQueuedRecall
    {
        cKVNetMessage mMessage;
        bool mIgnoreFilter;
        // The filter in force when the recall arrived: a later recall's
        // filter never decides this one.
        tKeyFlags mFilter;
    };
    struct sQueuedSetting
    {
        int mKey;
        std::unique_ptr<cSoftSetting> mSetting;
    };
    using tSettingQueue = std::deque<sQueuedSetting>;

    void CreateOutboundAssignments();
    void CreateInboundAssignments();
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);
    void StoreSlot(int slot);

    // Replaces settings[slot] by a copy of setting; outside a store merge the
    // slot is stored and its control rebuilt.
    void NewSoftSetting(tSettings& settings, const cSoftSetting& setting, int slot);
    void InformOtherObjectsOfNewSoftSetting(int slot);
    void QueueSetting(tSettingQueue& queue, int key, const cKVNetMessage& message);
    void QueueRecall(const cKVNetMessage& message, bool ignoreFilter);

    void GetStatus(const tSettings& settings, const cKVNetMessage& request);
    // Applies a whole status under filter (a set byte keeps its key unless
    // ignoreFilter); false, nothing changed, when the status does not read
    // whole. Outside a store merge each applied key is announced, stored,
    // rebuilt and marked dirty; in a merge only the copies change.
    bool SetStatus(tSettings& settings, const cKVNetMessage& message, bool ignoreFilter, const tKeyFlags& filter);
    // The filter a status is applied under now: the recall filter, or in a
    // store merge the dirty flags (tracking) or the update scope.
    tKeyFlags GetSceneSafeRecallFilter() const;
    void SetTrackingChanges(const cKVNetMessage& message);
    void UpdateCurrentStore(const cKVNetMessage& request);

    void SwitchStateMessage(int key, const cKVNetMessage& message);
    // Rebuilds the dependent controls, notifies the others.
    void ApplyConfigurationChange(bool mixer);
    void GiveHelpersMixerConfiguration();
    void GiveHelpersInputConfiguration();

    const cSurfaceSceneSafesOrRecallFilter& mUpdateScope;
    const iSurfaceEngineView* mEngine;
    UBYTE mNumberOfKeys;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cSoftControlFactoryBase> mControlFactory;
    std::unique_ptr<cSoftSettingFactoryBase> mSettingFactory;
    tSettings mSettings;
    std::array<std::unique_ptr<cSoftControl>, cNumberOfSettings> mControls;

    UWORD* mFirstGuard = nullptr;
    UBYTE* mStoredSettings = nullptr;
    UWORD* mSecondGuard = nullptr;

    tKeyFlags mRecallFilter{};
    tKeyFlags mDirty{};
    bool mTracking = false;
    bool mStoreMerge = false;
    bool mDeferredMixerChange = false;
    bool mMixerChanged = false;
    bool mInputChanged = false;
    bool mClosing = false;

    std::deque<sQueuedRecall> mRecallQueue;
    tSettingQueue mSwitchSettingQueue;
    tSettingQueue mLEDSettingQueue;
};
