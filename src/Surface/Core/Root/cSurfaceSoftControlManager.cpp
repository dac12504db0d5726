/*
 * Turns the soft keys' stored settings into working controls: each key has a switch setting and an
 * LED setting, and a control object is built from each. Settings sit in one array of slots,
 * switches first and LEDs 26 places on, and the controls, the battery-backed copy and the
 * parameter numbers follow the same slot order. Recalls and new settings arriving as messages are
 * only queued; ActionTick applies them, storing the setting and rebuilding its control. Presses go
 * straight to the switch control, and LED controls answer through SetLEDState, which informs the
 * subscribers. A scene update runs through the same SetStatus as a recall, but on copies, with
 * mStoreMerge raised to hold off the live effects.
 */
#include "Surface/Core/Root/cSurfaceSoftControlManager.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Protocol/SoftKeysProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "Surface/SoftControls/cSurfaceSoftControls.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftKeyStatus.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

#include <algorithm>
#include <cstdio>
#include <string>

// The key count is capped at the 26 for which there are slots. Settings are kept for all 26
// whatever the panel has; only the first mNumberOfKeys are linked to switches and LEDs.
cSurfaceSoftControlManager::cSurfaceSoftControlManager(cNonVolatileStorageManager& storage,
                                                       const cSurfaceSceneSafesOrRecallFilter& updateScope,
                                                       UBYTE numberOfKeys, const iSurfaceEngineView* engine)
    : cNetObject(cName, cNumberOfParameters, true, false)
    , mUpdateScope(updateScope)
    , mEngine(engine)
    , mNumberOfKeys(std::min<UBYTE>(numberOfKeys, cNumberOfSoftKeys))
{
    std::string prefix;
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings input;
    // Without an engine the helpers start with an empty prefix and default-constructed
    // configurations.
    if (mEngine)
    {
        prefix = mEngine->GetEnginePrefix();
        mEngine->GetEngineMixerConfiguration(mixer);
        mEngine->GetEngineInputConfiguration(input);
    }
    mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
        cHelpersName, prefix.c_str(), MeteringRepeaterProtocol::cName, SurfaceMIDIProtocol::cManagerName,
        SurfaceScenesProtocol::cSceneManagerName, mixer, input);
    mControlFactory = std::make_unique<cSurfaceSoftControlFactory>();
    mSettingFactory = std::make_unique<cSurfaceSoftSettingFactory>();
    // Every slot gets an unused setting before storage is looked at, so that a failed guard check
    // finds something valid to write out.
    for (int slot = 0; slot < cNumberOfSettings; ++slot)
    {
        mSettings[slot] = std::make_unique<cUnusedSoftSetting>(eRGBLEDOff);
        RefreshSoftControl(slot);
    }
    // The LED links are made before the load, so a colour reported by a loaded control has a link
    // to go out on; the switch links follow once the controls are those of the stored settings.
    CreateOutboundAssignments();
    LoadFromNonVolatileStorage(storage);
    CreateInboundAssignments();
    mDirty.fill(0);
    mTracking = false;
    mStoreMerge = false;
}

cSurfaceSoftControlManager::~cSurfaceSoftControlManager()
{
    // The order matters: a control going away can still call SetLEDState, so mClosing must be up
    // before the first reset. The controls are deleted here rather than with the members, while
    // the manager they call back is still whole.
    Unregister();
    // The controls turn their LEDs off as they go; nobody listens any more.
    mClosing = true;
    for (auto& control : mControls)
        control.reset();
}

// Links each colour parameter to its LED object. Object names count from 1 and parameters from 0:
// P_LED_COLOUR + 0 drives LED 1.
void cSurfaceSoftControlManager::CreateOutboundAssignments()
{
    for (int key = 0; key < mNumberOfKeys; ++key)
    {
        const std::string led = SoftKeysProtocol::LEDName(key + 1);
        CreateAssignmentsUtility(GetName(), UWORD(P_LED_COLOUR + key), led.c_str(), SoftKeysProtocol::P_STATE, false, 0,
                                 1);
    }
}

// The opposite direction to the LED links: the switch object is the source, and this manager's
// P_SWITCH_STATE + key receives its state.
void cSurfaceSoftControlManager::CreateInboundAssignments()
{
    for (int key = 0; key < mNumberOfKeys; ++key)
    {
        const std::string button = SoftKeysProtocol::SwitchName(key + 1);
        CreateAssignmentsUtility(button.c_str(), SoftKeysProtocol::P_STATE, GetName(), UWORD(P_SWITCH_STATE + key),
                                 false, 0, 1);
    }
}

void cSurfaceSoftControlManager::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    // The order of these blocks is the stored layout.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredSettings = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfSettings * cSoftSetting::cBBSRAMSlotSize));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Guards that do not match mean the block holds no usable settings. They are rewritten and the
    // constructor's unused settings stored over the block; the controls already match those, so
    // none is rebuilt.
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
        for (int slot = 0; slot < cNumberOfSettings; ++slot)
            StoreSlot(slot);
        return;
    }
    for (int slot = 0; slot < cNumberOfSettings; ++slot)
    {
        mSettings[slot].reset(mSettingFactory->FromBBSRAM(mStoredSettings + slot * cSoftSetting::cBBSRAMSlotSize));
        RefreshSoftControl(slot);
    }
}

// Slots have a fixed size, so slot 3 starts at 3 * cBBSRAMSlotSize and one can be rewritten
// without moving the others. It writes from mSettings, never from a merge's copies.
void cSurfaceSoftControlManager::StoreSlot(int slot)
{
    UWORD position = 0;
    mSettings[slot]->WriteToBBSRAM(mStoredSettings + slot * cSoftSetting::cBBSRAMSlotSize, position,
                                   cSoftSetting::cBBSRAMSlotSize);
}

// Rebuilds a control from the setting now in mSettings, so the setting must be replaced first.
// Code that uses mControls allows for an empty entry.
void cSurfaceSoftControlManager::RefreshSoftControl(int slot)
{
    // The old control goes first: the new one may take the same name.
    mControls[slot].reset();
    mControls[slot].reset(mControlFactory->FromSoftSetting(mSettings[slot].get(), UWORD(GetTypeIndex(slot)),
                                                           IsLEDType(slot), this, cNameRoot, mHelpers.get()));
}

void cSurfaceSoftControlManager::SetLEDState(UWORD key, eRGBLEDColours colour)
{
    if (mClosing)
        return;
    if (key >= cNumberOfSoftKeys)
    {
        KV_ERR("LED %d out of range. Number of soft LEDs %d", key, mNumberOfKeys);
        return;
    }
    // Keys the panel lacks still have settings and controls, so their colours are dropped without
    // an error. On a 20-key panel key 22 ends here, while key 26 is reported above.
    if (key >= mNumberOfKeys)
        return;
    InformSubscribersUBYTE(UWORD(P_LED_COLOUR + key), UBYTE(colour));
}

// The array must hold 26 entries; null leaves the filter as it was. Recalls already queued keep
// the filter they were queued with.
void cSurfaceSoftControlManager::SetRecallFilter(const sSoftkeySceneSafeRecallFilters* softkeys)
{
    if (!softkeys)
        return;
    for (int key = 0; key < cNumberOfSoftKeys; ++key)
        mRecallFilter[key] = softkeys[key].mSafe ? 1 : 0;
}

bool cSurfaceSoftControlManager::GetDirty() const
{
    return std::any_of(mDirty.begin(), mDirty.end(), [](UBYTE dirty) { return dirty != 0; });
}

void cSurfaceSoftControlManager::ResetDirtyFlags()
{
    mDirty.fill(0);
}

// Takes a copy, so the caller keeps its own setting. StoreSlot and RefreshSoftControl work on
// mSettings whatever array is passed, so outside a merge the argument must be mSettings itself.
void cSurfaceSoftControlManager::NewSoftSetting(tSettings& settings, const cSoftSetting& setting, int slot)
{
    settings[slot].reset(setting.CreateNewCopy());
    if (mStoreMerge)
        return;
    StoreSlot(slot);
    RefreshSoftControl(slot);
}

void cSurfaceSoftControlManager::InformOtherObjectsOfNewSoftSetting(int slot)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    // Slots run on from the switch functions into the LED functions: slot 29 is sent as the LED
    // function of key 3.
    mOutMessage.mMethod = UWORD(P_SWITCH_FUNCTION + slot);
    mSettings[slot]->SetLengthAndPackMessage(mOutMessage);
    InformOtherObjects(mOutMessage);
}

// Status requests are answered at once, recalls and settings wait for a tick. A status asked for
// right after a recall can therefore still show the earlier settings.
void cSurfaceSoftControlManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        QueueRecall(message, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        QueueRecall(message, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mSettings, message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    // The parameter ranges are tested in ascending order, each ending where the next begins.
    // Colour parameters are output only, so a message to one is dropped without reaching the base
    // class.
    const int method = message.mMethod;
    if (method >= P_SWITCH_STATE && method < P_LED_COLOUR)
        SwitchStateMessage(method - P_SWITCH_STATE, message);
    else if (method >= P_LED_COLOUR && method < P_SWITCH_FUNCTION)
        return;
    else if (method >= P_SWITCH_FUNCTION && method < P_LED_FUNCTION)
        QueueSetting(mSwitchSettingQueue, method - P_SWITCH_FUNCTION, message);
    else if (method >= P_LED_FUNCTION && method < P_LED_FUNCTION + cNumberOfSoftKeys)
        QueueSetting(mLEDSettingQueue, method - P_LED_FUNCTION, message);
    else
        cNetObject::EntrypointMessage(message);
}

void cSurfaceSoftControlManager::SwitchStateMessage(int key, const cKVNetMessage& message)
{
    if (key >= mNumberOfKeys)
    {
        KV_ERR("Received message from invalid Softkey");
        return;
    }
    if (!RequirePayload(message, 1, "Soft key switch state"))
        return;
    // Switch settings fill the first slots, so the key number is also the slot number. Any
    // non-zero byte counts as pressed.
    if (cSoftControl* control = mControls[key].get())
        control->SwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
}

// A setting from the user interface: checked now, passed on at once to the
// parameter's other subscribers, applied on a tick. A newer setting for a key
// takes the place of one still queued for it.
void cSurfaceSoftControlManager::QueueSetting(tSettingQueue& queue, int key, const cKVNetMessage& message)
{
    std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromKVNetMessage(message));
    if (!setting)
    {
        KV_ERR("Surface Soft Controls - setting for key %d refused", key);
        return;
    }
    const auto queued =
        std::find_if(queue.begin(), queue.end(), [key](const sQueuedSetting& entry) { return entry.mKey == key; });
    // The replacement keeps the old entry's place in the queue: with keys 3 and 7 waiting, a new
    // setting for 3 is still applied first. A queue thus holds at most one entry per key.
    if (queued != queue.end())
        queued->mSetting = std::move(setting);
    else
        queue.push_back({key, std::move(setting)});
    InformOtherObjects(message);
}

// The filter is copied in with the message, so a recall is judged by the safes in force when it
// arrived, not those at the tick that applies it.
void cSurfaceSoftControlManager::QueueRecall(const cKVNetMessage& message, bool ignoreFilter)
{
    if (mRecallQueue.size() >= cMaxQueuedRecalls)
    {
        KV_ERR("Surface Soft Controls - %d recalls waiting, the oldest dropped", int(mRecallQueue.size()));
        mRecallQueue.pop_front();
    }
    mRecallQueue.push_back({message, ignoreFilter, mRecallFilter});
}

void cSurfaceSoftControlManager::ActionTick()
{
    // While the system builder is busy nothing is lost: the queues and the change flags wait for a
    // later tick.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        return;
    // One recall per tick, and at most one setting from each queue after it. Three waiting recalls
    // take three ticks, and a setting applied in the same tick as a recall has the last word on
    // its slot.
    if (!mRecallQueue.empty())
    {
        const sQueuedRecall recall = std::move(mRecallQueue.front());
        mRecallQueue.pop_front();
        SetStatus(mSettings, recall.mMessage, recall.mIgnoreFilter, recall.mFilter);
    }
    for (tSettingQueue* queue : {&mSwitchSettingQueue, &mLEDSettingQueue})
    {
        if (queue->empty())
            continue;
        const sQueuedSetting entry = std::move(queue->front());
        queue->pop_front();
        // An LED setting for key 3 goes to slot 26 + 3 = 29. The dirty flag is per key, so it goes
        // by the key number and is shared with the switch setting.
        const int base = queue == &mLEDSettingQueue ? cNumberOfSoftKeys : 0;
        NewSoftSetting(mSettings, *entry.mSetting, base + entry.mKey);
        mDirty[entry.mKey] = 1;
    }
    if (mMixerChanged)
    {
        mMixerChanged = false;
        ApplyConfigurationChange(true);
    }
    if (mInputChanged)
    {
        mInputChanged = false;
        ApplyConfigurationChange(false);
    }
}

// The flag picks the configuration: true for mixer, false for input. Controls that depend on it
// are rebuilt, as are empty slots, where a control may now be possible; the rest are only told.
void cSurfaceSoftControlManager::ApplyConfigurationChange(bool mixer)
{
    for (int slot = 0; slot < cNumberOfSettings; ++slot)
    {
        cSoftControl* control = mControls[slot].get();
        if (!control || (mixer ? control->MixerConfigurationDependent() : control->InputConfigurationDependent()))
            RefreshSoftControl(slot);
        else if (mixer)
            control->MixerConfigurationChanged();
        else
            control->InputConfigurationChanged();
    }
}

void cSurfaceSoftControlManager::GiveHelpersMixerConfiguration()
{
    sMixerConfigurationSettings configuration;
    // If the engine gives no configuration the helpers keep the one they have.
    if (mEngine && mEngine->GetEngineMixerConfiguration(configuration))
        mHelpers->MixerConfigurationChanged(configuration);
}

void cSurfaceSoftControlManager::GiveHelpersInputConfiguration()
{
    sInputConfigurationSettings configuration;
    if (mEngine && mEngine->GetEngineInputConfiguration(configuration))
        mHelpers->InputConfigurationChanged(configuration);
}

// A show recall brings its input configuration after its mixer
// configuration: the controls are rebuilt once, after both.
void cSurfaceSoftControlManager::MixerConfigurationChanged(bool showRecall)
{
    // Assigned, not accumulated: an ordinary mixer change cancels a deferred one, since it fetches
    // the engine's current configuration itself.
    mDeferredMixerChange = showRecall;
    if (showRecall)
        return;
    // The helpers are updated at once and the controls on the next working tick, so a control
    // rebuilt in between already sees the new configuration.
    GiveHelpersMixerConfiguration();
    mMixerChanged = true;
}

void cSurfaceSoftControlManager::InputConfigurationChanged()
{
    GiveHelpersInputConfiguration();
    // The mixer configuration held back by a show recall is fetched now, and both flags are raised
    // together so that one tick handles the two.
    if (mDeferredMixerChange)
    {
        mDeferredMixerChange = false;
        GiveHelpersMixerConfiguration();
        mMixerChanged = true;
    }
    mInputChanged = true;
}

// Sends a new subscriber the current value of the parameter it linked to. Switch states are input
// only and have nothing to send.
void cSurfaceSoftControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                 UWORD sourceMethod)
{
    const int method = sourceMethod;
    if (method >= P_SWITCH_STATE && method < P_LED_COLOUR)
        return;
    if (method >= P_LED_COLOUR && method < P_SWITCH_FUNCTION)
    {
        const int key = method - P_LED_COLOUR;
        if (key >= mNumberOfKeys)
        {
            KV_ERR("Received update new object from invalid Soft LED - Index %d No.Softkeys %d", key, mNumberOfKeys);
            return;
        }
        // The colour is read from the LED control, not from a stored value; a missing control or
        // an unlit LED is sent as off.
        const cSoftControl* led = mControls[cNumberOfSoftKeys + key].get();
        SendUBYTE(connectionId, handle, destinationMethod,
                  led && led->GetLEDState() ? UBYTE(led->GetLEDColour()) : UBYTE(eRGBLEDOff));
        return;
    }
    // Both function ranges are handled as one, the offset from P_SWITCH_FUNCTION being the slot
    // number.
    if (method >= P_SWITCH_FUNCTION && method < P_LED_FUNCTION + cNumberOfSoftKeys)
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = GetHandle();
        mOutMessage.mMethod = destinationMethod;
        mSettings[method - P_SWITCH_FUNCTION]->SetLengthAndPackMessage(mOutMessage);
        SyscallSendMessage(mOutMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// The settings are a parameter so that a scene update can answer with its merged copies through
// the same code as a plain request.
void cSurfaceSoftControlManager::GetStatus(const tSettings& settings, const cKVNetMessage& request)
{
    std::array<const cSoftSetting*, cNumberOfSettings> pointers;
    std::transform(settings.begin(), settings.end(), pointers.begin(),
                   [](const std::unique_ptr<cSoftSetting>& setting) { return setting.get(); });
    PrepareReply(request, 0);
    if (!cSoftKeyStatus::Pack(mOutMessage, pointers.data(), cNumberOfSoftKeys, pointers.data() + cNumberOfSoftKeys,
                              cNumberOfSoftKeys))
    {
        ReplyFail(request);
        return;
    }
    SyscallSendMessage(mOutMessage);
}

bool cSurfaceSoftControlManager::SetStatus(tSettings& settings, const cKVNetMessage& message, bool ignoreFilter,
                                           const tKeyFlags& filter)
{
    // Parsed whole first: a status that does not read to its end changes nothing.
    cSoftKeyStatus status;
    if (!status.Read(message, *mSettingFactory))
        return false;
    // Stands in for keys the status does not cover: with 20 settings received, keys 20 to 25
    // become unused unless the filter holds them.
    const cUnusedSoftSetting unused(eRGBLEDOff);
    const std::vector<std::unique_ptr<cSoftSetting>>* parts[] = {&status.mSwitchSettings, &status.mLEDSettings};
    for (int part = 0; part < 2; ++part)
    {
        const auto& received = *parts[part];
        const int base = part * cNumberOfSoftKeys;
        // Settings past the 26th were read and are dropped; missing ones are unused.
        for (int key = 0; key < cNumberOfSoftKeys; ++key)
        {
            // The filter goes by key and applies in both passes, so a held key keeps its switch
            // and its LED setting together.
            if (!ignoreFilter && filter[key])
                continue;
            const cSoftSetting& setting =
                key < int(received.size()) ? *received[key] : static_cast<const cSoftSetting&>(unused);
            NewSoftSetting(settings, setting, base + key);
            // A merge fills a scene's copy: the live keys and what changed
            // among them stay as they are.
            if (mStoreMerge)
                continue;
            mDirty[key] = 1;
            InformOtherObjectsOfNewSoftSetting(base + key);
        }
    }
    return true;
}

// A set flag means the key keeps what the target array already holds. For a recall that protects
// the live key; in a merge, where the array starts as a copy of the live keys, it marks the keys
// the scene takes over. Those are the changed keys while tracking, otherwise the keys marked in
// the update scope.
cSurfaceSoftControlManager::tKeyFlags cSurfaceSoftControlManager::GetSceneSafeRecallFilter() const
{
    if (!mStoreMerge)
        return mRecallFilter;
    if (mTracking)
        return mDirty;
    tKeyFlags scope{};
    for (int key = 0; key < cNumberOfSoftKeys; ++key)
        scope[key] = mUpdateScope.mSoftkeys[key].mSafe ? 1 : 0;
    return scope;
}

void cSurfaceSoftControlManager::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Soft key tracking request"))
        return;
    // Starting and stopping both clear the flags, so only changes applied after the request count.
    mTracking = message.GetDataBufferUBYTE(0) != 0;
    ResetDirtyFlags();
}

// A scene update: the message carries the status stored in the scene being
// updated; the answer is that status with the keys the update takes from the
// current state. Worked out on copies: nothing live is stored, rebuilt,
// announced or marked.
void cSurfaceSoftControlManager::UpdateCurrentStore(const cKVNetMessage& request)
{
    // With tracking on and no key changed there is nothing to put into the scene, so the request
    // fails. Without tracking the update scope decides and the flags are not consulted.
    if (mTracking && !GetDirty())
    {
        ReplyFail(request);
        return;
    }
    // The copies start as the live settings, and SetStatus then lays the scene's own over the keys
    // not flagged. With tracking on and only key 4 changed, the answer is the scene's status with
    // key 4 as it is now.
    tSettings copies;
    for (int slot = 0; slot < cNumberOfSettings; ++slot)
        copies[slot].reset(mSettings[slot]->CreateNewCopy());
    // Must be raised before the next line, as GetSceneSafeRecallFilter also reads it to choose its
    // flags, and lowered before either way out; left up, later recalls and settings would be
    // neither stored nor given new controls.
    mStoreMerge = true;
    const bool merged = SetStatus(copies, request, false, GetSceneSafeRecallFilter());
    mStoreMerge = false;
    if (!merged)
    {
        ReplyFail(request);
        return;
    }
    GetStatus(copies, request);
}
