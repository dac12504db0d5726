/*
 * Mirrors the owner's store scene from the scene manager and changes its embedded recalls through
 * messages. Construction starts a chain of two searches, the recall object and then the scene
 * manager. After that each tick compares the owner's scene number with the last one requested and
 * downloads the scene when they differ. Replies are told apart by two wait flags, which also keep
 * a download and an add from overlapping. Add and remove do not edit the local copy: they reset
 * the last requested number, so the next free tick reads the scene again.
 */
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallInt.h"

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Scenes/iEmbeddedPatchRecallOwner.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace EmbeddedPatchRecallInt
{
// The recall's settings: target scene, delay, the unit name with its NUL.
constexpr int cSettingsNameOffset = 4;
// With 16 characters the settings come to 4 + 16 + 1 = 21 bytes.
constexpr std::size_t cLongestUnitName = 16;
// The add request: scene, the object name with its NUL, two zero bytes.
constexpr int cAddNameOffset = 2;
constexpr int cAddNameField = 22;
// 2 + 22 + 2 = 26 bytes, whatever the name's length; the unused part of the field stays zero and
// so ends the name, which therefore has to stay below 22 characters.
constexpr int cAddLength = cAddNameOffset + cAddNameField + 2;
}

cEmbeddedPatchRecallInt::cEmbeddedPatchRecallInt(iEmbeddedPatchRecallOwner& owner, std::string prefix)
    : cSeekObject(cObjectName, 0, true, 0)
    , mOwner(owner)
    , mPrefix(std::move(prefix))
    , mScene(std::make_unique<cDedodUriScene>())
{
    FindEmbeddedPatchRecall();
}

cEmbeddedPatchRecallInt::~cEmbeddedPatchRecallInt()
{
    // Called in this body, while mScene and mReceiver, which the message handlers use, still
    // exist.
    Unregister();
}

void cEmbeddedPatchRecallInt::FindEmbeddedPatchRecall()
{
    // An empty joined name starts no search, and as the search for the scene manager is started by
    // this one's answer, that one does not follow either.
    const std::string name = UnitObjectName::Join(mPrefix, cEmbeddedSceneRecallObjectName);
    if (!name.empty())
        SeekObject(name.c_str());
}

void cEmbeddedPatchRecallInt::FindPatchManager()
{
    const std::string name = UnitObjectName::Join(mPrefix, SceneManagerProtocol::cName);
    if (!name.empty())
        SeekObject(name.c_str());
}

void cEmbeddedPatchRecallInt::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // Both searches answer here, and the order alone tells them apart: the first answer belongs to
    // the recall object, later ones to the scene manager.
    if (!mRecallAnswered)
    {
        mRecallAnswered = true;
        mRecallConnection = connectionId;
        mRecallHandle = handle;
        mRecallFound = handle != 0xFFFF;
        if (!mRecallFound)
            KV_ERR("Failed To Find %s", name);
        // Goes on even when the recall object was not found: scenes can then still be shown and
        // recalls removed, while StoreEmbeddedRecall refuses because of the 0xFFFF handle.
        FindPatchManager();
        return;
    }
    mSceneManagerConnection = connectionId;
    mSceneManagerHandle = handle;
    mSceneManagerFound = handle != 0xFFFF;
    if (!mSceneManagerFound)
        KV_ERR("Failed To Find %s", name);
}

void cEmbeddedPatchRecallInt::ActionTick()
{
    // Nothing new is requested while an answer is due. A scene chosen meanwhile is noticed on a
    // tick after the wait has ended, because the number is read afresh below.
    if (mWaitingForScene || mWaitingForAddObjectToPatch)
    {
        if (++mWaitTicks < cReplyTimeoutTicks)
            return;
        KV_ERR("Embedded recall: no answer from the scene manager, given up");
        // The owner is told in either case: an unanswered download shows an empty scene, an
        // unanswered add is reported as refused.
        if (mWaitingForScene)
            PatchDoesNotExist();
        if (mWaitingForAddObjectToPatch)
        {
            mWaitingForAddObjectToPatch = false;
            mOwner.AddRefused();
        }
        return;
    }
    if (!mSceneManagerFound)
        return;
    const UWORD number = mOwner.GetStoreSceneNumber();
    if (number >= MAX_SCENES || number == mLastRequested)
        return;
    GetScene(number);
    // Marked as requested whatever the outcome, so a scene that failed or timed out is not asked
    // for on every tick. It is asked for again once the number changes or the mark goes back to
    // 0xFFFF.
    mLastRequested = number;
}

void cEmbeddedPatchRecallInt::GetScene(UWORD number)
{
    // The receiver and the tick count start afresh and the flag is set before the request leaves,
    // so the first reply already meets the right state.
    mReceiver.Start();
    mWaitTicks = 0;
    mWaitingForScene = true;
    SendUWORD(mSceneManagerConnection, mSceneManagerHandle, cSceneManager::DOWNLOAD_COMMAND, number);
}

void cEmbeddedPatchRecallInt::EntrypointMessage(cKVNetMessage& message)
{
    const bool fromSceneManager =
        message.mConnectionId == mSceneManagerConnection && message.mSource == mSceneManagerHandle;
    if (mWaitingForScene && fromSceneManager && (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL))
    {
        if (message.mMethod == M_REPLY_OK)
            SceneGotInfo(message);
        else
            PatchDoesNotExist();
        return;
    }
    // While an add is awaited, whatever the scene manager sends ends here. A method other than OK
    // or FAIL is traced and leaves the wait running, to be ended by a later reply or the timeout.
    if (mWaitingForAddObjectToPatch && fromSceneManager)
    {
        if (message.mMethod == M_REPLY_OK)
        {
            mWaitingForAddObjectToPatch = false;
            // The copy held here lacks the new recall; dropping it makes the next tick download
            // the scene again.
            ClearCurrentPatch();
        }
        else if (message.mMethod == M_REPLY_FAIL)
        {
            mWaitingForAddObjectToPatch = false;
            KV_ERR("Failed to add object to scene");
            mOwner.AddRefused();
        }
        else
        {
            KV_ERR("Unexpected reply in mWaitingForAddObjectToPatch: %d", int(message.mMethod));
        }
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cEmbeddedPatchRecallInt::SceneGotInfo(cKVNetMessage& message)
{
    // Read before Receive handles the message, so the trace below gives the counter as it stood on
    // arrival.
    const UBYTE counter = mReceiver.Counter();
    switch (mReceiver.Receive(message, *mScene))
    {
    // mWaitingForScene stays set, so the next part is routed here too.
    case cDedodUriSceneReceiver::eResult::eMore:
        return;
    case cDedodUriSceneReceiver::eResult::eComplete:
        SceneComplete();
        return;
    case cDedodUriSceneReceiver::eResult::eMalformed:
        // What was received of a broken transfer is not shown as the scene.
        KV_ERR("Embedded recall: scene transfer answer %d malformed, scene shown empty", int(counter));
        PatchDoesNotExist();
        return;
    }
}

void cEmbeddedPatchRecallInt::SceneComplete()
{
    mWaitingForScene = false;
    mOwner.GotNewPatch(*mScene);
}

void cEmbeddedPatchRecallInt::PatchDoesNotExist()
{
    // A length of zero makes the scene empty for the owner. Refusal, timeout and a malformed
    // transfer share this ending, so each of them clears the wait and replaces what was displayed
    // before.
    mScene->mData.mLength = 0;
    mWaitingForScene = false;
    mOwner.GotNewPatch(*mScene);
}

bool cEmbeddedPatchRecallInt::StoreEmbeddedRecall()
{
    using namespace EmbeddedPatchRecallInt;
    if (mRecallConnection == 0xFFFF || mSceneManagerConnection == 0xFFFF || mRecallHandle == 0xFFFF ||
        mSceneManagerHandle == 0xFFFF)
        return false;
    // The scene manager's answers are told apart by what is awaited: an add
    // while a scene or another add is on its way would take their answers.
    if (mWaitingForScene || mWaitingForAddObjectToPatch)
    {
        KV_ERR("Embedded recall: add refused while the scene manager's answer is awaited");
        return false;
    }
    const UWORD scene = mOwner.GetStoreSceneNumber();
    if (scene >= MAX_SCENES)
        return false;
    const std::string unit = mOwner.GetUnitName();
    if (unit.empty() || unit.size() > cLongestUnitName)
    {
        KV_ERR("Embedded recall: unit name \"%s\" refused", unit.c_str());
        return false;
    }
    const double seconds = mOwner.GetDelayTime();
    // The delay travels in 1/256 s, rounded down and held within a word: 1.5 s gives 384, sent as
    // 0x01 0x80, and anything from 256 s up is sent as 0xFFFF.
    const double delay = std::floor(seconds * 256.0);
    const UWORD delayWord = UWORD(delay < 0 ? 0 : delay > 0xFFFF ? 0xFFFF : delay);

    const UWORD target = mOwner.GetAddSceneNumber();
    // Made at its full length, the name's NUL included, and the name copied
    // into it: the settings never grow past what was checked above.
    std::vector<UBYTE> settings(cSettingsNameOffset + unit.size() + 1, 0);
    // Words go high byte first: target 300 is 0x012C, so 0x01 and then 0x2C.
    settings[0] = UBYTE(target >> 8);
    settings[1] = UBYTE(target);
    settings[2] = UBYTE(delayWord >> 8);
    settings[3] = UBYTE(delayWord);
    std::memcpy(settings.data() + cSettingsNameOffset, unit.data(), unit.size());
    // Sent ahead of the add request, which carries only the scene and the object's name: target,
    // delay and unit reach the recall object through this message alone.
    SendBytes(mRecallConnection, mRecallHandle, NON_PARAMETER_BASE, settings);

    std::vector<UBYTE> add(cAddLength, 0);
    add[0] = UBYTE(scene >> 8);
    add[1] = UBYTE(scene);
    std::memcpy(add.data() + cAddNameOffset, cEmbeddedSceneRecallObjectName,
                std::strlen(cEmbeddedSceneRecallObjectName));
    SendBytes(mSceneManagerConnection, mSceneManagerHandle, cSceneManager::ADD_OBJECT_COMMAND, add);
    mWaitTicks = 0;
    mWaitingForAddObjectToPatch = true;
    return true;
}

void cEmbeddedPatchRecallInt::DeleteEmbeddedPatchRecall(UWORD index)
{
    const UWORD scene = mOwner.GetStoreSceneNumber();
    if (!mSceneManagerFound || scene >= MAX_SCENES)
        return;
    // Scene and index as two words, high byte first; index 2 of scene 300 goes out as 01 2C 00 02.
    SendBytes(mSceneManagerConnection, mSceneManagerHandle, cSceneManager::REMOVE_EMBEDDED_RECALL_COMMAND,
              {UBYTE(scene >> 8), UBYTE(scene), UBYTE(index >> 8), UBYTE(index)});
    // Makes the next free tick fetch the scene, so the owner's list follows what the scene manager
    // then holds.
    mLastRequested = 0xFFFF;
}

void cEmbeddedPatchRecallInt::ClearCurrentPatch()
{
    mScene->Reset();
    mLastRequested = 0xFFFF;
}
