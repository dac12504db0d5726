/*
 * Stands between the touch-screen pages and three sources of scene state: the surface's scene
 * controller, the engine and the surface scene data. User actions go out as commands to the
 * controller or as direct calls on the two data objects; reports come back as linked messages or
 * as callbacks tagged with a target. Several callbacks are held until both sides have reported, so
 * that the pages see one signal per event. Work that touches the GUI is moved to slots through
 * queued connections from the client's own signals. ActionTick has to be called periodically,
 * since it alone counts cross-fades down and ends them.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/StoredFileNames.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>

#include <vector>

namespace SMI = SceneManagerIntermediateProtocol;

constexpr char cSceneManagerIntermediateClient::cObjectName[];
constexpr char cSceneManagerIntermediateClient::cDedodUriDataName[];
constexpr char cSceneManagerIntermediateClient::cSurfaceDataName[];

namespace SceneClientLinks
{
// Turns a parameter into its method number; the controller's end and this client's end of a link
// use the same one.
constexpr UWORD Own(SMI::eParameter parameter)
{
    return SMI::Method(parameter);
}
} // namespace SceneClientLinks

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(const sSceneClientServices& services)
    : QObject(nullptr)
    , cServerClient(cObjectName, cNumberOfParameters, UnitObjectName::Join(services.mSurfacePrefix, SMI::cName), true)
    , mServices(services)
{
    qRegisterMetaType<UWORD>("UWORD");
    // NO_SCENE marks an empty position, so lookups made before the first CUE_LIST_PARAMETER
    // message find no scene.
    for (auto& entry : mCueList)
        entry = NO_SCENE;
    for (auto& updating : mScenesUpdating)
        updating = false;
    // A length of 0 means no fade, so StartFade starts nothing for a scene until its length has
    // been computed from the headers.
    for (UWORD scene = 0; scene < MAX_SCENES; ++scene)
    {
        mCrossFadeLength[scene] = 0;
        mCrossFadeTotal[scene] = 0;
        mCrossFadeCountdown[scene] = 0;
    }
    // Each data object is given this client as the receiver of its reports, and those reports
    // carry a target that tells the two apart.
    mDedodUriData = std::make_unique<cDedodUriSceneManagerIntermediateData>(
        this, cDedodUriDataName, mServices.mEnginePrefix.c_str(), SceneManagerProtocol::cName);
    mSurfaceData = std::make_unique<cSurfaceSceneManagerIntermediateData>(
        this, cSurfaceDataName, mServices.mSurfacePrefix.c_str(), SurfaceScenesProtocol::cSceneManagerName);
    // Slots are connected before the links are made, so a report that arrives as soon as its link
    // exists already finds its slot.
    ConnectOwnSlots();
    CreateAssignments();
}

cSceneManagerIntermediateClient::~cSceneManagerIntermediateClient()
{
    // Nothing reaches this object once it has left the router; the data
    // objects go next, engine first.
    Unregister();
    mDedodUriData.reset();
    mSurfaceData.reset();
}

// Pairs the client's own signals with its own slots. The signals are emitted while a message is
// being handled; the queued connection runs the slot later from this object's event loop, where
// popups and the file-name list may be touched. Calling the slots directly from the message
// handler would bypass that.
void cSceneManagerIntermediateClient::ConnectOwnSlots()
{
    using tClient = cSceneManagerIntermediateClient;
    connect(this, &tClient::SceneCopying, this, &tClient::SceneCopied, Qt::QueuedConnection);
    connect(this, &tClient::ScenePasteing, this, &tClient::ScenePasted, Qt::QueuedConnection);
    connect(this, &tClient::SceneStoring, this, &tClient::SceneWasStored, Qt::QueuedConnection);
    connect(this, &tClient::SceneListFull, this, &tClient::SceneListWasFull, Qt::QueuedConnection);
    connect(this, &tClient::SurfaceUpdateSwitchIsPressed, this, &tClient::SurfaceUpdateSwitch, Qt::QueuedConnection);
    connect(this, &tClient::ClearCueFileList, this, &tClient::ClearingCueFileList, Qt::QueuedConnection);
    connect(this, &tClient::AddCueFileName, this, &tClient::AddingCueFileName, Qt::QueuedConnection);
    connect(this, &tClient::DeleteCueFileName, this, &tClient::DeleteingCueFileName, Qt::QueuedConnection);
    connect(this, &tClient::CueFileNameLoading, this, &tClient::CueFileNameLoaded, Qt::QueuedConnection);
    connect(this, &tClient::CueFileNowDirty, this, &tClient::CueFileNowDirtyChanged, Qt::QueuedConnection);
    // The show manager is optional; without it ShowRecalled is not called and the list of scenes
    // to update is not cleared by a show change.
    if (mServices.mShowManager)
        connect(mServices.mShowManager, &cShowManagerClient::ShowRecalled, this, &tClient::ShowRecalled);
}

void cSceneManagerIntermediateClient::CreateAssignments()
{
    using namespace SceneClientLinks;
    using ParameterLink::AtMethod;
    using ParameterLink::cNoSync;
    using ParameterLink::cSync;
    const std::string& controller = GetServerPath();
    // Two different engine objects are linked: the embedded recall object reports whether a recall
    // is running, the engine's scene manager reports recall starts and the update scope.
    const std::string embeddedRecall = UnitObjectName::Join(mServices.mEnginePrefix, cEmbeddedSceneRecallObjectName);
    const std::string engineSceneManager = UnitObjectName::Join(mServices.mEnginePrefix, SceneManagerProtocol::cName);
    const std::string self = GetName();
    // A controller's report to the same parameter here, one way.
    const auto heard = [&](SMI::eParameter parameter, UBYTE sync) -> ParameterLink::sRow {
        return {AtMethod(controller, Own(parameter)), AtMethod(self, Own(parameter)), false, sync};
    };
    using N = SMI::sNumbers;
    // The cNoSync rows from the controller carry events such as a store or a key press, the cSync
    // rows standing state such as the positions or the cue list. CUE_LIST_SELECTED is the one row
    // with the two-way flag set, since SetCueListSelected changes it here too. CONFIRMATION_OPEN
    // runs the other way, from this client to the controller. The last three rows come from the
    // engine and land on this client's own M_ methods.
    const ParameterLink::sRow rows[] = {
        heard(N::SCENE_RECALLED_PARAMETER, cNoSync),
        heard(N::GO_PERFORMED_PARAMETER, cNoSync),
        heard(N::SCENE_STORED_PARAMETER, cNoSync),
        heard(N::SCENE_COPIED_PARAMETER, cNoSync),
        heard(N::SCENE_PASTED_PARAMETER, cNoSync),
        heard(N::NO_FREE_SCENE_PARAMETER, cNoSync),
        heard(N::CUE_FILE_LIST_CLEARED_PARAMETER, cNoSync),
        heard(N::CUE_FILE_NAME_ADDED_PARAMETER, cNoSync),
        heard(N::CUE_FILE_DELETED_PARAMETER, cNoSync),
        heard(N::LOADED_CUE_LIST_NAME_PARAMETER, cSync),
        heard(N::CUE_LIST_DIRTY_PARAMETER, cSync),
        heard(N::POSITIONS_PARAMETER, cSync),
        {AtMethod(controller, Own(N::CUE_LIST_SELECTED_PARAMETER)), AtMethod(self, Own(N::CUE_LIST_SELECTED_PARAMETER)),
         true, cSync},
        heard(N::CUE_LIST_PARAMETER, cSync),
        heard(N::RECALL_CONFIRMATION_REQUEST_PARAMETER, cNoSync),
        heard(N::UNDO_CONFIRMATION_REQUEST_PARAMETER, cNoSync),
        heard(N::STORE_CONFIRMATION_REQUEST_PARAMETER, cNoSync),
        heard(N::UPDATE_KEY_PARAMETER, cNoSync),
        {AtMethod(self, Own(N::CONFIRMATION_OPEN_PARAMETER)), AtMethod(controller, Own(N::CONFIRMATION_OPEN_PARAMETER)),
         false, cNoSync},
        {AtMethod(embeddedRecall, SceneManagerProtocol::P_EMBEDDED_RECALL_RUNNING),
         AtMethod(self, M_REMOTE_RECALL_ACTIVE), false, cSync},
        {AtMethod(engineSceneManager, cSceneManager::USER_RECALL_STARTS_PARAMETER), AtMethod(self, M_CROSS_FADE_START),
         false, cNoSync},
        {AtMethod(engineSceneManager, cSceneManager::OVERALL_UPDATE_STATUS_PARAMETER),
         AtMethod(self, M_REMOTE_UPDATE_SCOPE), false, cSync},
    };
    // A refused prefix gives no name: that link is not made.
    std::vector<ParameterLink::sRow> named;
    // Rows are dropped one by one, so an engine prefix that gives no name costs the three engine
    // rows while the controller's rows are still linked.
    for (const ParameterLink::sRow& row : rows)
        if (!row.mFrom.mObject.empty() && !row.mTo.mObject.empty())
            named.push_back(row);
    ParameterLink::Make(named, ParameterLink::cLink);
}

// The list is asked for here and not in the constructor because a command sent before the
// controller is found is dropped. The answers arrive as CUE_FILE_NAME_ADDED messages and end up in
// mCueFileNames.
void cSceneManagerIntermediateClient::ServerFound()
{
    // The controller answers with one added-name report per cue-list file.
    SendCommand(SMI::sNumbers::SEND_CUE_FILE_LIST_COMMAND);
}

// Callbacks run this test before they turn the target into an array index with SideOf. The
// caller's name goes into the trace, since the same test serves many callbacks.
bool cSceneManagerIntermediateClient::IsKnownTarget(eSceneDataTarget target, const char* caller)
{
    if (target == SCENE_DATA_TARGET_DEDODURI || target == SCENE_DATA_TARGET_SURFACE)
        return true;
    KV_ERR("%s - %s: Unhandled eSceneDataTarget: %d", __FILE__, caller, int(target));
    return false;
}

// ---- commands ----

void cSceneManagerIntermediateClient::SendCommand(UWORD method, const std::vector<UBYTE>& payload)
{
    // The text is built before it is known whether it will be needed. snprintf cuts it at 95
    // characters plus the terminator, so a long object name shortens the trace and does not
    // overrun the buffer.
    char refusal[96];
    std::snprintf(refusal, sizeof refusal, "%s - Command %u before the scene controller is found: dropped", GetName(),
                  unsigned(method));
    SendToServer(method, payload, refusal);
}

// The word goes high byte first: scene 300 is sent as 01 2C.
void cSceneManagerIntermediateClient::SendWord(UWORD method, UWORD word)
{
    SendCommand(method, {UBYTE(word >> 8), UBYTE(word)});
}

void cSceneManagerIntermediateClient::SendConfirmation(UWORD method, bool confirmed)
{
    SendCommand(method, {BoolToUBYTE(confirmed)});
}

void cSceneManagerIntermediateClient::UndoRecall()
{
    SendCommand(SMI::sNumbers::UNDO_RECALL_COMMAND);
}
void cSceneManagerIntermediateClient::Copy(UWORD SceneNumber)
{
    SendWord(SMI::sNumbers::COPY_COMMAND, SceneNumber);
}
void cSceneManagerIntermediateClient::Paste(UWORD SceneNumber)
{
    SendWord(SMI::sNumbers::PASTE_COMMAND, SceneNumber);
}
void cSceneManagerIntermediateClient::DeleteScene(UWORD SceneNumber)
{
    SendWord(SMI::sNumbers::DELETE_SCENE_COMMAND, SceneNumber);
}
void cSceneManagerIntermediateClient::PerformGo()
{
    SendCommand(SMI::sNumbers::GO_COMMAND);
}
void cSceneManagerIntermediateClient::SceneStoreAll(UWORD SceneNumber)
{
    SendWord(SMI::sNumbers::SCENE_STORE_ALL_COMMAND, SceneNumber);
}
void cSceneManagerIntermediateClient::StoreCurrentSettings()
{
    // Current settings are stored with the ordinary store command and a reserved scene number.
    // When the controller reports the store, SceneWasStored recognises that number and emits
    // CurrentSettingsStored instead of showing a popup.
    SendWord(SMI::sNumbers::SCENE_STORE_ALL_COMMAND, CURRENT_SETTINGS_SCENE);
}
void cSceneManagerIntermediateClient::RecallCurrentSettings()
{
    SendCommand(SMI::sNumbers::RECALL_CURRENT_SETTINGS_COMMAND);
}
void cSceneManagerIntermediateClient::SetCurrentSceneIndex(UWORD Index)
{
    SendWord(SMI::sNumbers::SET_CURRENT_SCENE_INDEX_COMMAND, Index);
}
void cSceneManagerIntermediateClient::SetGoSceneIndex(UWORD Index)
{
    SendWord(SMI::sNumbers::SET_GO_SCENE_INDEX_COMMAND, Index);
}
void cSceneManagerIntermediateClient::SetCurrentAndGoSceneIndex(UWORD Current, UWORD Go)
{
    // Both indexes share one payload, so the controller receives them as a pair and not as two
    // separate changes.
    SendCommand(SMI::sNumbers::SET_CURRENT_AND_GO_SCENE_INDEX_COMMAND,
                {UBYTE(Current >> 8), UBYTE(Current), UBYTE(Go >> 8), UBYTE(Go)});
}

// CueList must point to MAX_SCENES entries, as that many are read; null sends nothing. The local
// mCueList is not touched here: it changes when the controller's CUE_LIST_PARAMETER message comes
// in.
void cSceneManagerIntermediateClient::SetCuelist(const UWORD* CueList)
{
    if (!CueList)
        return;
    // The payload has a fixed size with two bytes per position, high byte first, so position 3
    // occupies bytes 6 and 7.
    std::vector<UBYTE> payload(2 * MAX_SCENES);
    for (int i = 0; i < MAX_SCENES; ++i)
    {
        payload[size_t(2 * i)] = UBYTE(CueList[i] >> 8);
        payload[size_t(2 * i + 1)] = UBYTE(CueList[i]);
    }
    SendCommand(SMI::sNumbers::SET_CUE_LIST_COMMAND, payload);
}

// Shared by open, save and delete, which differ only in the method number, so the three apply the
// same name rule and the same field layout.
void cSceneManagerIntermediateClient::SendCueListName(UWORD method, const QString& name)
{
    // The controller files a cue list under its name: only names the stored
    // files take go out.
    if (!StoredFileNames::IsValidName(name))
    {
        KV_ERR("%s - Cue list name \"%s\" refused", GetName(), qPrintable(name));
        return;
    }
    // The name is cut to one byte less than the field, and the field starts out as zeros, so a
    // terminating zero remains even after the longest name. The limit counts bytes after
    // conversion, not characters.
    const QByteArray bytes = name.toLocal8Bit().left(SMI::cCueListNameSize - 1);
    std::vector<UBYTE> field(SMI::cCueListNameSize, 0);
    std::copy(bytes.begin(), bytes.end(), field.begin());
    SendCommand(method, field);
}

void cSceneManagerIntermediateClient::OpenCuelist(const QString& Name)
{
    SendCueListName(SMI::sNumbers::LOAD_CUE_FILE_COMMAND, Name);
}
void cSceneManagerIntermediateClient::SaveCuelist(const QString& Name)
{
    SendCueListName(SMI::sNumbers::SAVE_CUE_FILE_COMMAND, Name);
}
void cSceneManagerIntermediateClient::DeleteCuelist(const QString& Name)
{
    SendCueListName(SMI::sNumbers::DELETE_CUE_FILE_COMMAND, Name);
}

void cSceneManagerIntermediateClient::SurfaceSceneRecallConfirmationReply(bool Confirmed)
{
    // The answers are protocol parameters, not commands, so their numbers pass through SMI::Method
    // before they are sent.
    SendConfirmation(SMI::Method(SMI::sNumbers::RECALL_CONFIRMATION_ANSWER_PARAMETER), Confirmed);
}
void cSceneManagerIntermediateClient::SurfaceUndoSceneRecallConfirmationReply(bool Confirmed)
{
    SendConfirmation(SMI::Method(SMI::sNumbers::UNDO_CONFIRMATION_ANSWER_PARAMETER), Confirmed);
}
void cSceneManagerIntermediateClient::SurfaceSceneStoreConfirmationReply(bool Confirmed, UWORD SceneNumber)
{
    // The flag byte comes first, then the scene number high byte first: scene 300 adds 01 2C after
    // the flag.
    SendCommand(SMI::Method(SMI::sNumbers::STORE_CONFIRMATION_ANSWER_PARAMETER),
                {BoolToUBYTE(Confirmed), UBYTE(SceneNumber >> 8), UBYTE(SceneNumber)});
}

// ---- informs ----

void cSceneManagerIntermediateClient::InformFlag(UWORD method, bool flag)
{
    // The subscriber lists change on the message pump.
    cSyscallPollLocker dispatch;
    InformSubscribersUBYTE(method, BoolToUBYTE(flag));
}

void cSceneManagerIntermediateClient::SetCueListSelected(bool UseCueList)
{
    // An unchanged value stops here, so setting the same list twice neither informs the
    // subscribers nor emits the signal again. The opposite direction, in HandleControllerMessage,
    // stores and emits without informing, so a value that came from the controller is not sent
    // back from there.
    if (mCueListSelected == UseCueList)
        return;
    mCueListSelected = UseCueList;
    InformFlag(SMI::Method(SMI::sNumbers::CUE_LIST_SELECTED_PARAMETER), UseCueList);
    Q_EMIT SelectedSceneListChanged(UseCueList);
}

void cSceneManagerIntermediateClient::InformWaitingForSceneEditConfirmation(bool Waiting)
{
    InformFlag(SMI::Method(SMI::sNumbers::CONFIRMATION_OPEN_PARAMETER), Waiting);
}

// ---- local operations ----

void cSceneManagerIntermediateClient::SetSceneUpdateRelativeMode(UBYTE State)
{
    const bool on = UBYTEToBool(State);
    // One lock covers both calls, so that message handling does not run between them and find the
    // engine switched but the surface not yet.
    cSyscallPollLocker dispatch;
    mDedodUriData->SetSceneUpdateRelativeMode(on);
    mSurfaceData->SetSceneUpdateRelativeMode(on);
}

void cSceneManagerIntermediateClient::SetSceneUpdateAbsoluteMode(UBYTE State)
{
    const bool on = UBYTEToBool(State);
    cSyscallPollLocker dispatch;
    mDedodUriData->SetSceneUpdateAbsoluteMode(on);
    mSurfaceData->SetSceneUpdateAbsoluteMode(on);
}

void cSceneManagerIntermediateClient::SetSceneUpdateManualScope(UBYTE State)
{
    const bool on = UBYTEToBool(State);
    cSyscallPollLocker dispatch;
    mDedodUriData->SetSceneUpdateManualScope(on);
    mSurfaceData->SetSceneUpdateManualScope(on);
}

void cSceneManagerIntermediateClient::SetSceneUpdateAutoScope(UBYTE State)
{
    const bool on = UBYTEToBool(State);
    {
        // The inner block releases the lock before the signal is emitted, so slots connected
        // directly do not run while message dispatch is held.
        cSyscallPollLocker dispatch;
        mDedodUriData->SetSceneUpdateAutoScope(on);
        mSurfaceData->SetSceneUpdateAutoScope(on);
    }
    mLocalAutoScope = on;
    // Auto scope counts as on if either source says so: switching it off here still emits true
    // while the engine's last reported scope is SCENE_UPDATE_AUTO_SCOPE.
    Q_EMIT AutoUpdateStatusChangedSignal(on || mRemoteUpdateScope == cSceneManager::SCENE_UPDATE_AUTO_SCOPE);
}

void cSceneManagerIntermediateClient::SetPreviewMode(bool On, bool KeepChanges)
{
    {
        cSyscallPollLocker dispatch;
        mDedodUriData->SetPreviewMode(On, KeepChanges);
        mSurfaceData->SetPreviewMode(On, KeepChanges);
    }
    // The local value is set at once so the pages follow without waiting; a later report from the
    // engine overwrites it in PreviewModeStatusChanged.
    mPreviewMode = On;
    Q_EMIT PreviewModeStatusChangedSignal(On);
}

// Sends the scenes picked in mScenesToUpdate to both data objects, each with its own filter.
// Completion is not known on return: each side reports through ScenesUpdated, which emits
// ScenesUpdateCompleteSignal once neither side is still busy.
void cSceneManagerIntermediateClient::ApplySceneUpdate(const cDedodUriSceneSafesOrRecallFilter* dedodUriFilter,
                                                       const cSurfaceSceneSafesOrRecallFilter* surfaceFilter)
{
    std::vector<UWORD> scenes;
    scenes.reserve(size_t(mScenesToUpdate.size()));
    for (int scene : mScenesToUpdate)
    {
        // The range is tested while the value is still an int. After the cast to a 16-bit word, -1
        // would be 65535 and its origin would be lost to the trace.
        if (scene >= 0 && scene < MAX_SCENES)
            scenes.push_back(UWORD(scene));
        else
            KV_ERR("%s - Scene %d is no scene to update: left out", GetName(), scene);
    }
    // Both flags go up before either side is asked. If they were raised afterwards, a side that
    // finished at once would have its cleared flag set again and the completion signal would not
    // come.
    for (auto& updating : mScenesUpdating)
        updating = true;
    {
        cSyscallPollLocker dispatch;
        mDedodUriData->UpdateScenes(scenes, dedodUriFilter);
        mSurfaceData->UpdateScenes(scenes, surfaceFilter);
    }
    // The exchange reads and clears the flag in one step, so the off signal is emitted just when
    // auto scope had been switched on here.
    if (mLocalAutoScope.exchange(false))
        Q_EMIT AutoUpdateStatusChangedSignal(false);
}

// The filters are not returned here. Each side answers later through SceneRecallFilterReceived,
// which emits a separate signal for the engine and for the surface.
void cSceneManagerIntermediateClient::PostGetSceneRecallFilters(UWORD SceneNumber)
{
    cSyscallPollLocker dispatch;
    mDedodUriData->PostGetRecallFilter(SceneNumber);
    mSurfaceData->PostGetRecallFilter(SceneNumber);
}

UWORD cSceneManagerIntermediateClient::SceneIndexToNumber(UWORD Index) const
{
    if (Index >= MAX_SCENES)
        return NO_SCENE;
    // With the cue list selected an index is a position in that list, otherwise it is the scene
    // number itself. For a cue list starting 7, 2 the index 1 gives scene 2 with the list selected
    // and scene 1 without it. An empty position gives NO_SCENE, as an index out of range does.
    return mCueListSelected ? UWORD(mCueList[Index]) : Index;
}

UWORD cSceneManagerIntermediateClient::GetCueListEntry(UWORD position) const
{
    // Reads the cue list whether or not it is the selected list, unlike SceneIndexToNumber.
    return position < MAX_SCENES ? UWORD(mCueList[position]) : NO_SCENE;
}

bool cSceneManagerIntermediateClient::IsSceneUpdating(eSceneDataTarget target) const
{
    return mScenesUpdating[size_t(SideOf(target))];
}

ULONG cSceneManagerIntermediateClient::GetAddingObjects(eSceneDataTarget target) const
{
    return mAddingObjects[size_t(SideOf(target))];
}

// ---- the data objects' reports ----

void cSceneManagerIntermediateClient::SceneHeaderChanged(eSceneDataTarget target, UWORD scene)
{
    // A surface report passes the target test but is dropped, so a header that changes on both
    // sides gives the pages one signal.
    if (IsKnownTarget(target, Q_FUNC_INFO) && target == SCENE_DATA_TARGET_DEDODURI)
        Q_EMIT SceneHeaderChanged(scene);
}

void cSceneManagerIntermediateClient::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    // Recalls of scenes reach the forms from the controller, with the name.
    if (!IsKnownTarget(target, Q_FUNC_INFO) || scene != CURRENT_SETTINGS_SCENE)
        return;
    // The order of the two sides does not matter. If the engine reports first, its flag is set and
    // the surface's is still false, so the method returns; the surface's report then completes the
    // pair. A second report from the same side changes nothing.
    mCurrentSettingsRecalled[size_t(SideOf(target))] = true;
    if (!mCurrentSettingsRecalled[ENGINE_SIDE] || !mCurrentSettingsRecalled[SURFACE_SIDE])
        return;
    // Clearing both flags makes the next recall of the current settings wait for both sides again.
    mCurrentSettingsRecalled = {};
    Q_EMIT SceneCurrentSettingsRecalled();
}

void cSceneManagerIntermediateClient::SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene)
{
    if (!IsKnownTarget(target, Q_FUNC_INFO))
        return;
    if (target == SCENE_DATA_TARGET_DEDODURI)
        Q_EMIT DedodUriSceneRecallFilterReceived(scene);
    else
        Q_EMIT SurfaceSceneRecallFilterReceived(scene);
}

// The pages hear of a store from the controller's SCENE_STORED message, so the data objects' own
// reports of it end here. The callbacks below likewise lead to no action in this client.
void cSceneManagerIntermediateClient::SceneStored(eSceneDataTarget, UWORD) {}
void cSceneManagerIntermediateClient::SceneReceived(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::GetSceneFailed(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::SceneSet(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::SetSceneFailed(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) {}

void cSceneManagerIntermediateClient::ScenesUpdated(eSceneDataTarget target)
{
    if (!IsKnownTarget(target, Q_FUNC_INFO))
        return;
    const int side = SideOf(target);
    // Clears the reporting side, then looks at the other one, which 1 - side selects. If the
    // engine finishes first, the surface flag is still true and nothing is emitted; the surface's
    // report then emits the signal.
    mScenesUpdating[size_t(side)] = false;
    if (!mScenesUpdating[size_t(1 - side)])
        Q_EMIT ScenesUpdateCompleteSignal();
}

void cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    if (!IsKnownTarget(target, Q_FUNC_INFO))
        return;
    if (target == SCENE_DATA_TARGET_DEDODURI)
        mEngineLastSceneRecalled = scene;
    else
        mLastSceneRecalled = scene;
    // The signal waits until both sides name the same scene. With both at 4 and a recall of scene
    // 9, the engine's 9 is stored silently against the surface's 4, and the surface's 9 then emits
    // the signal. mLastSceneRecalled holds the surface's number.
    if (mEngineLastSceneRecalled == mLastSceneRecalled)
        Q_EMIT LastRecalledSceneNumberChanged(scene);
}

void cSceneManagerIntermediateClient::GotAllHeaders(eSceneDataTarget target)
{
    if (!IsKnownTarget(target, Q_FUNC_INFO))
        return;
    // Lengths are recomputed when either side has its headers. A fade already running keeps its
    // count, because StartFade took its own copy of the length.
    for (UWORD scene = 0; scene < MAX_SCENES; ++scene)
        ComputeCrossFadeLength(scene);
}

void cSceneManagerIntermediateClient::AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count)
{
    if (!IsKnownTarget(target, Q_FUNC_INFO))
        return;
    // The busy display follows the sum of both sides, not one side's count. If the engine goes
    // from 0 to 3, the display is shown; if the surface then adds 2, the sum of 5 changes only the
    // number; it is removed when the sum returns to 0.
    const ULONG before = mAddingObjects[ENGINE_SIDE] + mAddingObjects[SURFACE_SIDE];
    mAddingObjects[size_t(SideOf(target))] = count;
    const ULONG after = mAddingObjects[ENGINE_SIDE] + mAddingObjects[SURFACE_SIDE];
    const bool wasIdle = (before & 0xFFFF) == 0;
    if (wasIdle && after != 0)
        Q_EMIT DisplaySceneAddingObjectsBusyStatus();
    else if (!wasIdle && after == 0)
        Q_EMIT RemoveSceneAddingObjectsBusyStatus();
    Q_EMIT SceneAddingObjectsBusyStatusChanged(int(after));
}

void cSceneManagerIntermediateClient::PreviewModeStatusChanged(eSceneDataTarget target, bool on)
{
    // An unknown target is traced by the first test, while a surface report is ignored silently:
    // the engine decides the preview state.
    if (!IsKnownTarget(target, Q_FUNC_INFO) || target != SCENE_DATA_TARGET_DEDODURI)
        return;
    mPreviewMode = on;
    Q_EMIT PreviewModeStatusChangedSignal(on);
}

void cSceneManagerIntermediateClient::SceneUpdateStatusChanged(eSceneDataTarget target,
                                                               cSceneManager::eSceneUpdateScope scope)
{
    if (!IsKnownTarget(target, Q_FUNC_INFO) || target != SCENE_DATA_TARGET_DEDODURI)
        return;
    const bool automatic = scope == cSceneManager::SCENE_UPDATE_AUTO_SCOPE;
    mEngineAutoUpdate = automatic;
    Q_EMIT AutoUpdateStatusChangedSignal(automatic);
}

// The target is ignored because both sides work on the same current scene, found from the
// controller's current index through the selected list.
UWORD cSceneManagerIntermediateClient::GetCurrentSceneNumber(eSceneDataTarget)
{
    return SceneIndexToNumber(mCurrentSceneIndex);
}

// ---- messages ----

void cSceneManagerIntermediateClient::EntrypointMessage(cKVNetMessage& message)
{
    // The controller's parameters are tried first, then the client's own M_ methods. The first
    // handler that returns true ends the search, and what neither takes goes to the base class.
    if (HandleControllerMessage(message) || HandleOwnParameter(message))
        return;
    cServerClient::EntrypointMessage(message);
}

bool cSceneManagerIntermediateClient::ReadName(const cKVNetMessage& message, QString& name)
{
    cKVNetReader reader(message);
    const char* text = reader.String();
    // The text is used only after the reader accepts the whole message. On failure name keeps its
    // old value; on success the QString holds its own copy, so it outlives the message.
    if (!reader.Complete("Scene client name"))
        return false;
    name = QString::fromLatin1(text);
    return true;
}

bool cSceneManagerIntermediateClient::ReadFlag(const cKVNetMessage& message, bool& flag)
{
    cKVNetReader reader(message);
    const UBYTE byte = reader.Byte();
    if (!reader.Complete("Scene client flag"))
        return false;
    flag = UBYTEToBool(byte);
    return true;
}

bool cSceneManagerIntermediateClient::ReadWord(const cKVNetMessage& message, UWORD& word)
{
    cKVNetReader reader(message);
    // Unlike ReadFlag, this writes its output before the check, so word means something only when
    // true is returned.
    word = reader.Word();
    return reader.Complete("Scene client word");
}

// Returns true for a message that belongs here even if its payload was refused, so a malformed
// report is not offered to the other handlers. False means that no case took the method.
bool cSceneManagerIntermediateClient::HandleControllerMessage(cKVNetMessage& message)
{
    using tNumbers = SMI::sNumbers;
    // The range is tested before the subtraction and the cast, so the switch sees only values that
    // lie within the protocol's parameter numbers.
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + SMI::cNumberOfParameters)
        return false;
    UWORD word = 0;
    bool flag = false;
    QString name;
    switch (SMI::eParameter(message.mMethod - PARAMETER_BASE))
    {
    case tNumbers::SCENE_RECALLED_PARAMETER:
        SceneRecalledMessage(message);
        return true;
    case tNumbers::POSITIONS_PARAMETER:
        CurrentAndGoSceneSet(message);
        return true;
    case tNumbers::CUE_LIST_SELECTED_PARAMETER:
        // State changes and signals depend on a successful read; a refused flag leaves the earlier
        // selection in force.
        if (ReadFlag(message, flag))
        {
            mCueListSelected = flag;
            Q_EMIT SelectedSceneListChanged(flag);
        }
        return true;
    case tNumbers::CUE_LIST_PARAMETER:
        CueListMessage(message);
        return true;
    case tNumbers::GO_PERFORMED_PARAMETER:
        Q_EMIT GoPerformedSignal();
        return true;
    case tNumbers::SCENE_STORED_PARAMETER:
        // This signal and its neighbours for copy, paste and file names lead to the queued slots,
        // so the popup or list change happens after this handler has returned.
        if (ReadWord(message, word))
            Q_EMIT SceneStoring(word);
        return true;
    case tNumbers::SCENE_COPIED_PARAMETER:
        if (ReadWord(message, word))
            Q_EMIT SceneCopying(word);
        return true;
    case tNumbers::SCENE_PASTED_PARAMETER:
        if (ReadWord(message, word))
            Q_EMIT ScenePasteing(word);
        return true;
    case tNumbers::NO_FREE_SCENE_PARAMETER:
        Q_EMIT SceneListFull();
        return true;
    case tNumbers::CUE_FILE_LIST_CLEARED_PARAMETER:
        Q_EMIT ClearCueFileList();
        return true;
    case tNumbers::CUE_FILE_NAME_ADDED_PARAMETER:
        if (ReadName(message, name))
            Q_EMIT AddCueFileName(name);
        return true;
    case tNumbers::CUE_FILE_DELETED_PARAMETER:
        if (ReadName(message, name))
            Q_EMIT DeleteCueFileName(name);
        return true;
    case tNumbers::LOADED_CUE_LIST_NAME_PARAMETER:
        if (ReadName(message, name))
            Q_EMIT CueFileNameLoading(name);
        return true;
    case tNumbers::CUE_LIST_DIRTY_PARAMETER:
        if (ReadFlag(message, flag))
            Q_EMIT CueFileNowDirty(flag);
        return true;
    case tNumbers::UPDATE_KEY_PARAMETER:
        // Only a flag of true, the press, is passed on; the message with false is consumed without
        // effect.
        if (ReadFlag(message, flag) && flag)
            Q_EMIT SurfaceUpdateSwitchIsPressed();
        return true;
    case tNumbers::RECALL_CONFIRMATION_REQUEST_PARAMETER:
        if (ReadWord(message, word))
            Q_EMIT SurfaceSceneRecallConfirmationRequest(word);
        return true;
    case tNumbers::UNDO_CONFIRMATION_REQUEST_PARAMETER:
        Q_EMIT SurfaceUndoSceneRecallConfirmationRequest();
        return true;
    case tNumbers::STORE_CONFIRMATION_REQUEST_PARAMETER:
        if (ReadWord(message, word))
            Q_EMIT SurfaceSceneStoreAllConfirmationRequest(word);
        return true;
    default:
        // Parameters inside the range but without a case, such as the confirmation answers this
        // client sends, are left to the handlers that follow.
        return false;
    }
}

// Takes the methods that the engine's rows in CreateAssignments are linked to. As with the
// controller's messages, a refused payload still counts as handled.
bool cSceneManagerIntermediateClient::HandleOwnParameter(cKVNetMessage& message)
{
    bool flag = false;
    UWORD scene = 0;
    switch (message.mMethod)
    {
    case M_REMOTE_RECALL_ACTIVE:
        if (ReadFlag(message, flag))
            RemoteRecallActiveChanged(flag);
        return true;
    case M_CROSS_FADE_START:
        if (ReadWord(message, scene))
            StartFade(scene);
        return true;
    case M_REMOTE_UPDATE_SCOPE:
    {
        cKVNetReader reader(message);
        const UBYTE scope = reader.Byte();
        if (reader.Complete("Scene client update scope"))
            RemoteUpdateScopeChanged(scope);
        return true;
    }
    default:
        return false;
    }
}

void cSceneManagerIntermediateClient::SceneRecalledMessage(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UWORD scene = reader.Word();
    const char* text = reader.String();
    // The scene number comes before the name in the payload, and neither is used until the reader
    // has accepted both.
    if (!reader.Complete("Scene recalled"))
        return;
    Q_EMIT SceneRecalledSignal(QString::fromLatin1(text), scene);
}

void cSceneManagerIntermediateClient::CurrentAndGoSceneSet(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UWORD currentIndex = reader.Word();
    const UWORD currentNumber = reader.Word();
    const UWORD goIndex = reader.Word();
    const UWORD goNumber = reader.Word();
    // The four words are checked together before anything is stored, so a short message cannot
    // change the current index and leave the go index behind. Only the indexes are kept; the scene
    // numbers go out with the signal.
    if (!reader.Complete("Scene positions"))
        return;
    mCurrentSceneIndex = currentIndex;
    mGoSceneIndex = goIndex;
    Q_EMIT SceneIndexesChanged(currentIndex, currentNumber, goIndex, goNumber);
}

void cSceneManagerIntermediateClient::CueListMessage(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // The length is checked before the first entry is overwritten, so a short message leaves the
    // previous cue list whole.
    if (!reader.Require(2 * MAX_SCENES) || !reader.Complete("Cue list"))
        return;
    for (auto& entry : mCueList)
        entry = reader.Word();
    Q_EMIT CuelistChanged();
}

void cSceneManagerIntermediateClient::RemoteRecallActiveChanged(bool active)
{
    if (mRemoteRecallActive == active)
        return;
    mRemoteRecallActive = active;
    // Only the start of a remote recall is acted on here. When it ends, the recall flag stays up
    // until ActionTick finds no fade running and clears it, so a fade that outlasts the recall
    // keeps the display active.
    if (active && !mRecallActive)
        SetRecallActive(true);
}

void cSceneManagerIntermediateClient::RemoteUpdateScopeChanged(UBYTE scope)
{
    mRemoteUpdateScope = scope;
    // Combined with the local switch as in SetSceneUpdateAutoScope: a scope other than auto from
    // the engine still emits true while auto scope is on here.
    Q_EMIT AutoUpdateStatusChangedSignal(mLocalAutoScope || scope == cSceneManager::SCENE_UPDATE_AUTO_SCOPE);
    Q_EMIT RemoteAutoUpdateStatusChangedSignal();
}

// ---- cross-fades ----

UWORD cSceneManagerIntermediateClient::CrossFadeTicks(UWORD time)
{
    if (time == 0)
        return 0;
    // The product is formed in ULONG because it can exceed 16 bits. The division rounds down, so a
    // product below cCrossFadeTimeUnits would give 0, which means no fade; it is raised to 1 so
    // that a short non-zero time still runs.
    const ULONG ticks = ULONG(time) * cTicksPerSecond / cCrossFadeTimeUnits;
    return ticks == 0 ? 1 : UWORD(ticks);
}

void cSceneManagerIntermediateClient::ComputeCrossFadeLength(UWORD scene)
{
    // The fade time is taken from the engine data alone. A scene number out of range changes
    // nothing.
    if (scene < MAX_SCENES)
        mCrossFadeLength[scene] = CrossFadeTicks(mDedodUriData->GetCrossFadeTime(scene));
}

void cSceneManagerIntermediateClient::SetSceneCrossFadeMax(UWORD SceneNumber)
{
    cSyscallPollLocker dispatch;
    ComputeCrossFadeLength(SceneNumber);
}

void cSceneManagerIntermediateClient::StartSceneCrossFade(UWORD SceneNumber)
{
    // Calls from outside the message handler need the lock; HandleOwnParameter calls StartFade
    // without it.
    cSyscallPollLocker dispatch;
    StartFade(SceneNumber);
}

UWORD cSceneManagerIntermediateClient::GetCrossFadeLength(UWORD scene) const
{
    return scene < MAX_SCENES ? UWORD(mCrossFadeLength[scene]) : 0;
}

UWORD cSceneManagerIntermediateClient::GetCrossFadeTotal(UWORD scene) const
{
    return scene < MAX_SCENES ? UWORD(mCrossFadeTotal[scene]) : 0;
}

SLONG cSceneManagerIntermediateClient::GetCrossFadeCountdown(UWORD scene) const
{
    // The value may be negative: above 0 the fade is counting, below 0 it is in the hold after its
    // end, and 0 is idle.
    return scene < MAX_SCENES ? SLONG(mCrossFadeCountdown[scene]) : 0;
}

// The signal is emitted even if the value stays the same, so StartFade and
// RemoteRecallActiveChanged test the flag first.
void cSceneManagerIntermediateClient::SetRecallActive(bool active)
{
    mRecallActive = active;
    Q_EMIT SceneRecalActiveUpdated();
}

void cSceneManagerIntermediateClient::StartFade(UWORD scene)
{
    if (scene >= MAX_SCENES)
        return;
    // Total and countdown are written even for a length of 0, which also stops a count still
    // running for that scene. Starting the same scene again restarts its count from the full
    // length.
    const UWORD length = mCrossFadeLength[scene];
    mCrossFadeTotal[scene] = length;
    mCrossFadeCountdown[scene] = length;
    // A fade already running carries this one on its next pass.
    if (length == 0 || mCrossFadeRunning)
        return;
    // The countdown is written before this flag is raised. The other way round, a tick in between
    // could find nothing counting and clear the flag again, and the fade would stand still.
    mCrossFadeRunning = true;
    Q_EMIT DedodUriSceneRecalCrossFadeUpdated();
    if (!mRecallActive)
        SetRecallActive(true);
}

// Each call moves every running fade one step. A count of 3 goes 2, 1, then -1, on down to
// cFadeHoldEnd, and the following pass sets it to 0. The call rate must match cTicksPerSecond,
// because CrossFadeTicks turned the fade time into calls with it.
void cSceneManagerIntermediateClient::ActionTick()
{
    if (!mCrossFadeRunning)
    {
        // Reached after a remote recall without a fade, or one that outlasted its fade: the recall
        // flag is dropped on the first idle tick after the engine reports the end.
        if (mRecallActive && !mRemoteRecallActive)
            SetRecallActive(false);
        return;
    }
    bool counting = false;
    bool unfinished = false;
    for (auto& countdown : mCrossFadeCountdown)
    {
        const SLONG value = countdown;
        if (value == 0)
            continue;
        // The step goes from 1 straight to -1 because 0 means idle; a stop at 0 would skip the
        // hold.
        if (value == 1)
        {
            countdown = -1;
            counting = true;
        }
        else if (value == cFadeHoldEnd)
            countdown = 0;
        else
        {
            countdown = value - 1;
            counting = true;
            unfinished = true;
        }
    }
    // A pass that sets the last hold to 0 counts nothing, so the flag falls in that same pass and
    // later ticks take the idle branch.
    if (!counting)
        mCrossFadeRunning = false;
    // For a single fade of length 3 this happens in the pass that takes 1 to -1, before the hold
    // is over. While the engine's own recall is still active the flag is left for the idle branch
    // to clear.
    if (!unfinished && !mRemoteRecallActive)
        SetRecallActive(false);
    Q_EMIT DedodUriSceneRecalCrossFadeUpdated();
}

// ---- slots (GUI thread) ----

void cSceneManagerIntermediateClient::ShowPopup(const QString& text)
{
    // The popup manager is optional; without one the text goes to the trace, so the event is still
    // recorded.
    if (!mServices.mPopup)
    {
        KV_ERR("%s - No popup for \"%s\"", GetName(), qPrintable(text));
        return;
    }
    mServices.mPopup->NewTimedPopup(text, cPopupMilliseconds, 0);
}

// Scene numbers count from 0 inside the program and from 1 on the screen: scene 0 is shown as
// "Copied scene 1". The paste and store texts add 1 in the same way.
void cSceneManagerIntermediateClient::SceneCopied(UWORD SceneNumber)
{
    //: %1:Scene Number
    ShowPopup(tr("Copied scene %1").arg(int(SceneNumber) + 1));
}

void cSceneManagerIntermediateClient::ScenePasted(UWORD SceneNumber)
{
    //: %1:Scene Number
    ShowPopup(tr("Pasted to scene %1").arg(int(SceneNumber) + 1));
}

void cSceneManagerIntermediateClient::SceneWasStored(UWORD SceneNumber)
{
    // The reserved number is no scene in the list, so the "+ 1" text would name a scene that does
    // not exist; the pages get a signal instead.
    if (SceneNumber == CURRENT_SETTINGS_SCENE)
    {
        Q_EMIT CurrentSettingsStored();
        return;
    }
    //: %1:Scene Number
    ShowPopup(tr("Scene %1 stored").arg(int(SceneNumber) + 1));
}

void cSceneManagerIntermediateClient::SceneListWasFull()
{
    ShowPopup(tr("Scene list full"));
}

// Opens the scene update page when the surface's update key is pressed. The preference that
// disables surface controls is tested first, then the user's store permission; each refusal shows
// its own notice and ends the slot, so at most one notice appears. Either service may be null, and
// its test is then skipped.
void cSceneManagerIntermediateClient::SurfaceUpdateSwitch()
{
    if (mServices.mPreferences &&
        mServices.mPreferences->GetPreference(PreferencesManagerProtocol::ePreference::SceneDisableSurfaceControls))
    {
        mServices.mPreferences->ControlBlocked();
        return;
    }
    if (mServices.mUserProfiles && !mServices.mUserProfiles->GetCurrentUserPermission(eUserPermissionSceneStore))
    {
        mServices.mUserProfiles->SurfacePermissionBlocked();
        return;
    }
    iTouchScreenStates* dialog = cTouchScreenStates::Get();
    if (!dialog)
    {
        KV_ERR("%s - No touch-screen dialog for the scene update page", GetName());
        return;
    }
    // The scenes state is set only if it is not already showing, and before the update page within
    // it is chosen.
    if (dialog->GetTFTState() != cNotificationPopupManager::cScenesTFTState)
        dialog->SetTFTState(cNotificationPopupManager::cScenesTFTState);
    dialog->SetScreenState(cNotificationPopupManager::cSceneUpdateScreenState);
}

void cSceneManagerIntermediateClient::ClearingCueFileList()
{
    // The clear and the names that follow it arrive through queued connections, which keep the
    // order of emission, so a clear followed by new names rebuilds the list correctly.
    mCueFileNames.clear();
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::AddingCueFileName(QString FileName)
{
    mCueFileNames.append(FileName);
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::DeleteingCueFileName(QString FileName)
{
    // Removes every copy of the name, since AddingCueFileName appends without looking for
    // duplicates. A name that is not in the list leaves it unchanged, but the signal is still
    // emitted.
    mCueFileNames.removeAll(FileName);
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::CueFileNameLoaded(QString FileName)
{
    // The name is only held here for later reading; this slot emits no signal of its own.
    mLoadedCueFileName = FileName;
}

void cSceneManagerIntermediateClient::CueFileNowDirtyChanged(bool NowDirty)
{
    mLoadedCueFileDirty = NowDirty;
    Q_EMIT LoadedCuelistDirtyChanged(NowDirty);
}

void cSceneManagerIntermediateClient::ShowRecalled(QString)
{
    // The selected numbers refer to scenes of the previous show. Kept, they would make the next
    // ApplySceneUpdate change scenes with the same numbers in the new one.
    mScenesToUpdate.clear();
}
