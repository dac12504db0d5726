/*
 * Stores, recalls, previews and updates the surface's scenes by filling in the steps that the base
 * scene manager leaves open. Messages enter through EntrypointMessage, which handles the two
 * filter commands here and leaves the others to the base. The objects that make up a scene come
 * from the option card slots and the fixed table below, whose rows begin with the number of
 * objects they stand for. A manual update reads its filter into mUpdateFilter first, and the
 * queueing steps then use it to choose objects for a scene. The root applies filters and preview
 * mode to the surface; without a root those steps do nothing.
 */
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Root/iSurfaceSceneRoot.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "Surface/Protocol/SoftKeysProtocol.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

// clang-format off
const cZEMSurfaceSceneManager::sSystemObject
    cZEMSurfaceSceneManager::mSystemObjects[cZEMSurfaceSceneManager::cNumberOfSystemObjectRows] = {
    {1, "Channel Left Bank Switcher", false, false},
    {1, "Channel Middle Bank Switcher", false, false},
    {1, "Channel Right Bank Switcher", false, false},
    {1, "LED Brightness", false, false},
    {1, SurfaceMIDIProtocol::cStripNameColourManagerName, false, false},
    {32, ChannelStripProtocol::cMIDINamePattern, false, false},
    {1, SoftKeysProtocol::cManagerName, false, true},
    {1, SoftRotariesProtocol::cName, false, true},
    {8, SurfaceInputsProtocol::cAnalogueInputNamePattern, true, false},
    {2, SurfaceInputsProtocol::cDigitalInputNamePattern, false, false},
    {32, SurfaceInputsProtocol::cDravexAnalogueInputNamePattern, true, false},
    {16, SurfaceInputsProtocol::cDravexDigitalInputNamePattern, false, false},
    {16, SurfaceInputsProtocol::cDravexDigitalOutputNamePattern, false, false},
    {1, SurfaceInputsProtocol::OutputPolarity::cName, false, true},
    {16, SurfaceIPControllerProtocol::cLumbraManagerNamePattern, false, false},
    {16, SurfaceIPControllerProtocol::cFennixManagerNamePattern, false, false},
};
// clang-format on

cZEMSurfaceSceneManager::cZEMSurfaceSceneManager(iSurfaceSceneRoot* root, cSceneStorageManagerBase* storage)
    : cSceneManagerOfKind(cName, *storage, mSurfaceScene, mSurfaceUploadScene, mUndoScene, mUpdateBaseScene,
                          mPreviewScene, mScratchScene, cSeekCacheSize, cNumberOfRecallFilterMessages, "Surface")
    , mRoot(root)
{
}

// The scenes are members and go before the base.
cZEMSurfaceSceneManager::~cZEMSurfaceSceneManager() = default;

// The filter commands are caught before the base sees them because the surface filter has its own
// message layout, one block for the whole filter.
void cZEMSurfaceSceneManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case GET_RECALL_FILTERS_COMMAND:
        SceneGetRecallFilters(message);
        return;
    case SET_RECALL_FILTER_COMMAND:
        SceneSetRecallFilters(message);
        return;
    default:
        cSceneManager::EntrypointMessage(message);
        return;
    }
}

// The store list: the option cards' status objects, then the fixed table.

std::string cZEMSurfaceSceneManager::OptionCardStatusObjectName(int slot) const
{
    // An empty name means that there is nothing to store or update for the slot. A missing root
    // gives the same answer, so both callers need just one test.
    return mRoot ? mRoot->GetOptionCardStatusObjectName(slot) : std::string();
}

void cZEMSurfaceSceneManager::AddAllOptionCardObject(const sSceneObjectInfo& entry)
{
    for (int slot = 0; slot < cNumberOfOptionCardSlots; ++slot)
    {
        const std::string name = OptionCardStatusObjectName(slot);
        // The option cards take both flags from the entry, whereas the rows of the fixed table
        // carry flags of their own.
        if (!name.empty())
            QueueNamed(entry, name.c_str(), entry.mRelativeUpdate, entry.mSendStoredStatus);
    }
}

void cZEMSurfaceSceneManager::AddAllSystemObjects(const sSceneObjectInfo& entry)
{
    QueueSystemObjects(entry, mSystemObjects, cNumberOfSystemObjectRows);
}

void cZEMSurfaceSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& entry)
{
    AddAllOptionCardObject(entry);
    AddAllSystemObjects(entry);
}

// Filters. The surface filter fits every surface, so it goes to the root as
// it is.

void cZEMSurfaceSceneManager::SetRecallFilters()
{
    // Sends the filter of the working scene, so that scene must already hold what is being
    // recalled.
    if (mRoot)
        mRoot->SetRecallFilters(mSurfaceScene.mRecallFilter);
}

void cZEMSurfaceSceneManager::SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cScene& scene)
{
    // The cast is not checked at run time, so the caller must pass a surface scene. The scenes
    // this manager gives to its base are all of that type.
    const cSurfaceSceneSafesOrRecallFilter& filter = static_cast<const cSurfaceScene&>(scene).mRecallFilter;
    // The length is set before packing, and position starts at 0 because the filter has no scene
    // number in front of it. mOutMessage is reused between sends, so connection, destination and
    // method are filled in again below.
    mOutMessage.SetLength(cSurfaceSceneSafesOrRecallFilter::cMessageLength);
    UWORD position = 0;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(mOutMessage, position);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    SyscallSendMessage(mOutMessage);
}

// The filter message of an upload, exactly 176 bytes. Any other gives up the
// upload, so that the stored scene never loses its filter to a bad message.
void cZEMSurfaceSceneManager::ExtractSceneRecallFilters(cKVNetMessage& message)
{
    // The length is tested first, so a message of 175 or 177 bytes is refused before anything is
    // read into the upload scene.
    UWORD position = 0;
    if (message.mLength == cSurfaceSceneSafesOrRecallFilter::cMessageLength &&
        mSurfaceUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
        return;
    KV_ERR("Scene upload to %d: recall filter message of %d bytes refused", int(mUploadTarget), int(message.mLength));
    RefuseUpload(message, "its recall filter message is malformed");
}

// Command 272: the scene and its whole filter in one message of exactly 178 bytes.
void cZEMSurfaceSceneManager::SceneSetRecallFilters(cKVNetMessage& message)
{
    // The expected 178 bytes are 2 for the scene number and 176 for the filter. A message of any
    // other length changes nothing.
    if (message.mLength != cSetRecallFilterLength)
    {
        KV_ERR("Scene set recall filters: message of %d bytes refused (%d expected)", int(message.mLength),
               int(cSetRecallFilterLength));
        return;
    }
    UWORD scene = 0;
    // The scene is loaded only if its number was accepted. The whole scene is needed because the
    // save below writes all of it back, not just the filter.
    if (!ReadUserSceneArgument(message, "Scene set recall filters", scene) || !LoadScene(scene, mScratchScene))
        return;
    // A reference into the scratch scene, so reading the message edits the loaded scene in place.
    cSurfaceSceneSafesOrRecallFilter& filter = mScratchScene.mRecallFilter;
    // Skips the scene number in bytes 0 and 1; the flags are bytes 2 to 177.
    UWORD position = 2;
    // A failed read may leave the scratch scene half changed, but the return comes before the
    // save, so the stored scene keeps its old filter.
    if (!filter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
        return;
    // The header flag is derived from the filter and must be saved with it. A filter with no flag
    // set clears it, so a scene can also lose its mark here.
    const bool anySet = filter.AreAnyFiltersSet();
    mScratchScene.mHeader.mHasRecallFilters = anySet;
    // Saving comes first, so a failed save leaves the working scene unchanged and nothing is
    // announced.
    if (!SaveScene(scene, mScratchScene))
        return;
    // If the working scene is a copy of the edited one, it must follow, or it would keep the old
    // filter. Just the filter and its header flag are copied, so the rest of the working scene
    // stays as it is.
    if (IsHeldInmScene(scene))
    {
        mSurfaceScene.mRecallFilter = filter;
        mSurfaceScene.mHeader.mHasRecallFilters = anySet;
    }
    // Announcing queues the scene for a linked remote manager.
    InformOthersSceneHeaderChanged(scene);
    // Comes after the announcement, so that the entry just queued is seen by this check.
    CheckSyncQ();
}

// Header edits: the surface scene takes its name, description, lock and
// cross-fade from the engine scene of the same number, so nothing is filed;
// the request is still answered and announced.

bool cZEMSurfaceSceneManager::SceneSetName(UWORD, std::string&)
{
    // True lets the request count as handled although nothing was stored. The three methods below
    // do the same.
    KV_TRACE("Scene names are not set on surface");
    return true;
}

bool cZEMSurfaceSceneManager::SceneSetDescription(UWORD, std::string&)
{
    KV_TRACE("Scene descriptions are not set on surface");
    return true;
}

bool cZEMSurfaceSceneManager::SceneSetLocked(UWORD, bool)
{
    KV_TRACE("Scene locks are not set on surface");
    return true;
}

bool cZEMSurfaceSceneManager::SceneSetCrossFadeTime(UWORD, UWORD)
{
    KV_TRACE("Scene crossfades are not set on surface");
    return true;
}

// Paste: the copy is filed unchanged, so the target takes its name,
// description and embedded recalls too.
void cZEMSurfaceSceneManager::PasteScene(cKVNetMessage& message)
{
    UWORD target = 0;
    // The copy buffer is read only after the target number is accepted. If either step fails, the
    // target scene is not touched.
    if (!ReadUserSceneArgument(message, "Scene paste", target) || !LoadCopyBuffer(mScratchScene))
        return;
    FilePastedScene(target, mScratchScene);
}

// Preview.

void cZEMSurfaceSceneManager::SetPreviewModeStatus(cKVNetMessage* message)
{
    // The surface keeps the state reached during preview unless told not to.
    bool capture = true;
    // Byte 0 is skipped and byte 1 decides, so at least two bytes are needed. Byte 1 equal to 0
    // keeps capture true and any other value makes it false. With no message, or one of a single
    // byte, capture stays true.
    if (message && message->mLength >= 2)
    {
        cKVNetReader in(*message);
        in.Skip(1);
        capture = in.Byte() == 0;
    }
    ChangePreviewMode(message, capture);
}

void cZEMSurfaceSceneManager::SetHardwarePreviewMode(bool preview)
{
    if (mRoot)
        mRoot->SetScenePreviewMode(preview);
}

// Manual update: the filter follows the scene list in the first apply message.

void cZEMSurfaceSceneManager::ApplyManualScopeSceneUpdate(cKVNetMessage& message, int& offset)
{
    // A negative offset would wrap, -1 becoming 65535, but the test below rejects it before
    // position is used.
    UWORD position = UWORD(offset);
    // Read into a local first, so a refused message leaves mUpdateFilter as it was.
    cSurfaceSceneSafesOrRecallFilter filter;
    if (offset < 0 || !filter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
    {
        KV_ERR("Manual scene update: no whole surface filter after the scene list; the update is abandoned");
        RefuseSceneUpdate();
        return;
    }
    // Has to be set before the update starts, because the queueing steps below take their choices
    // from this member.
    mUpdateFilter = filter;
    // False is traced and not treated as a failure: the filter still goes to the root.
    if (!ManualScopeSceneUpdate())
        KV_TRACE("Manual scene update: a chosen scene is locked or empty and is left out");
    if (mRoot)
        mRoot->SetUpdateFilters(mUpdateFilter);
}

// Runs for one scene, with the same mUpdateFilter for each scene of the update. Most steps queue
// an object only if its flag is set; the soft keys and the strip name and colour manager are
// queued whatever the filter holds.
void cZEMSurfaceSceneManager::QueueManualSceneUpdate(UWORD scene)
{
    UpdateScenesBankSwitchers(scene);
    UpdateSoftRotaryControls(scene);
    UpdateScenesSoftkeys(scene);
    UpdateScenesOthers(scene);
    UpdateScenesMicPres(scene);
    UpdateScenesMIDIStrips(scene);
    UpdateIPControllers(scene);
    UpdateOptionCardObjects(scene);
}

void cZEMSurfaceSceneManager::UpdateScenesBankSwitchers(UWORD scene)
{
    // The order must match the index of mStripAssigns: with just mStripAssigns[1] set, the middle
    // switcher alone is queued. The names must equal those in mSystemObjects, under which the
    // objects are stored.
    static constexpr const char* cSwitchers[sSurfaceOtherSceneSafeRecallFilters::cNumberOfBanks] = {
        "Channel Left Bank Switcher",
        "Channel Middle Bank Switcher",
        "Channel Right Bank Switcher",
    };
    for (int bank = 0; bank < sSurfaceOtherSceneSafeRecallFilters::cNumberOfBanks; ++bank)
        if (mUpdateFilter.mOther.mStripAssigns[bank])
            QueueUpdate(scene, cSwitchers[bank]);
}

void cZEMSurfaceSceneManager::UpdateSoftRotaryControls(UWORD scene)
{
    // The soft rotaries are one object, so a single set flag queues all of them.
    if (mUpdateFilter.mSoftRotaries.AreAnyFiltersSet())
        QueueUpdate(scene, SoftRotariesProtocol::cName, false, true);
}

void cZEMSurfaceSceneManager::UpdateScenesSoftkeys(UWORD scene)
{
    // No filter test here, so the soft keys go into the update of each chosen scene.
    QueueUpdate(scene, SoftKeysProtocol::cManagerName, false, true);
}

void cZEMSurfaceSceneManager::UpdateScenesOthers(UWORD scene)
{
    const sSurfaceOtherSceneSafeRecallFilters& other = mUpdateFilter.mOther;
    // These three flags are independent, and each one adds its own objects to the update.
    if (other.mSurfaceIllumination)
        QueueUpdate(scene, "LED Brightness");
    if (other.mExoOutputSampleRate)
        QueueDravexDigitalOutputUpdates(scene, "Surface ");
    if (other.mOutputPolarity)
        QueueUpdate(scene, SurfaceInputsProtocol::OutputPolarity::cName);
}

void cZEMSurfaceSceneManager::UpdateScenesMicPres(UWORD scene)
{
    // The surface's own sockets are matched to analogue inputs alone. The expander call also
    // passes a digital input prefix, so its flags can reach both kinds of input.
    QueuePreampUpdates(scene, mUpdateFilter.mOwnSockets, cSurfaceSceneSafesOrRecallFilter::cNumberOfOwnSockets,
                       SurfaceInputsProtocol::cAnalogueInputNamePrefix);
    QueuePreampUpdates(
        scene, mUpdateFilter.mExpanderSockets, cSurfaceSceneSafesOrRecallFilter::cNumberOfExpanderSockets,
        SurfaceInputsProtocol::cDravexAnalogueInputNamePrefix, SurfaceInputsProtocol::cDravexDigitalInputNamePrefix);
}

void cZEMSurfaceSceneManager::UpdateScenesMIDIStrips(UWORD scene)
{
    // The flags count from 0 and the object names from 1, so flag 0 queues strip 1. mMIDI alone
    // decides; a strip with just its other flag set queues nothing here.
    for (int strip = 0; strip < cSurfaceSceneSafesOrRecallFilter::cNumberOfMIDIStrips; ++strip)
        if (mUpdateFilter.mMIDIStrips[strip].mMIDI)
            QueueUpdateNumbered(scene, ChannelStripProtocol::cMIDINameStem, strip + 1);
    // One object serves all the strips, so it is queued once after the loop, even when no strip
    // was chosen.
    QueueUpdate(scene, SurfaceMIDIProtocol::cStripNameColourManagerName, false, true);
}

void cZEMSurfaceSceneManager::UpdateIPControllers(UWORD scene)
{
    // One set of flags covers both kinds of controller, so both name patterns are passed with it.
    QueueIPControllerUpdates(scene, mUpdateFilter.mIPControllers,
                             SurfaceIPControllerProtocol::cLumbraManagerNamePattern,
                             SurfaceIPControllerProtocol::cFennixManagerNamePattern);
}

void cZEMSurfaceSceneManager::UpdateOptionCardObjects(UWORD scene)
{
    for (int slot = 0; slot < cNumberOfOptionCardSlots; ++slot)
    {
        // The flag is tested first, so the root is not asked for the name of a slot that was not
        // chosen.
        if (!mUpdateFilter.mOther.mIOPort[slot])
            continue;
        const std::string name = OptionCardStatusObjectName(slot);
        // Uses the same names as the store list, so an update reaches the objects that a store
        // would. A set flag for a slot without a status object has no effect.
        if (!name.empty())
            QueueUpdate(scene, name.c_str());
    }
}
