/*
 * Turns the owner's calls into messages for the manager, all built in the one shared mOutMessage,
 * so a message has to be sent before the next is begun. A request that waits for an answer checks
 * for STATE_IDLE, sets up its bookkeeping, enters its own state and sends last. Deletes and text
 * edits leave the state idle and are only counted through ExpectEditAnswer. Writing a scene is a
 * sequence: BeginSetScene opens it and enters the state that SendSceneHeader and SendSceneData
 * insist on.
 */
#include "cSceneManagerIntermediateData.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QByteArray>

#include <cstring>

// The requests a proxy sends to its scene manager.

// ---- sending ----

void cSceneManagerIntermediateData::AddressToManager(UWORD method, UWORD length)
{
    mOutMessage.mConnectionId = mManagerConnectionId;
    mOutMessage.mDestination = mManagerHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
}

void cSceneManagerIntermediateData::SendToManager()
{
    // The address is written again because SendSceneHeader and SendSceneData fill mOutMessage
    // without AddressToManager. The method is not set here, so those callers set it themselves.
    mOutMessage.mConnectionId = mManagerConnectionId;
    mOutMessage.mDestination = mManagerHandle;
    mOutMessage.mSource = GetHandle();
    SyscallSendMessage(mOutMessage);
}

void cSceneManagerIntermediateData::SendSceneNumberToManager(UWORD method, UWORD scene)
{
    AddressToManager(method, 2);
    mOutMessage.SetDataBufferUWORD(0, scene);
    SendToManager();
}

void cSceneManagerIntermediateData::SendSceneHeader(const cSceneHeader& header)
{
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    header.CreateKVNetMessage(mOutMessage);
    mOutMessage.mMethod = cSceneManager::UPLOAD_COMMAND;
    SendToManager();
}

void cSceneManagerIntermediateData::SendSceneData(const cSceneData& data)
{
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    // The length goes first, as its own message. A scene with no data sends that message alone,
    // since the loop below is then never entered.
    data.CreateLengthKVNetMessage(mOutMessage);
    mOutMessage.mMethod = cSceneManager::UPLOAD_COMMAND;
    SendToManager();
    ULONG position = 0;
    while (position < data.mLength)
    {
        // The loop relies on this call moving position past the slice it wrote. At 35,000 bytes a
        // slice, 80,000 bytes would go out as 35,000, 35,000 and 10,000.
        data.CreateKVNetMessage(mOutMessage, position);
        mOutMessage.mMethod = cSceneManager::UPLOAD_COMMAND;
        SendToManager();
    }
}

// ---- requests ----

void cSceneManagerIntermediateData::Recall(UWORD scene)
{
    // There is no state check, so a recall can go out while another request is outstanding, and it
    // leaves mState as it is.
    if (!IsManagerReachable())
        return;
    SendSceneNumberToManager(cSceneManager::RECALL_PARAMETER, scene);
}

void cSceneManagerIntermediateData::SceneStoreAll(UWORD scene)
{
    if (!CheckState(STATE_IDLE) || !IsManagerReachable())
        return;
    if (scene >= MAX_SCENES && scene != CURRENT_SETTINGS_SCENE)
    {
        KV_ERR("Store of scene %d refused: not a scene number", int(scene));
        return;
    }
    // The owner hears the new number here, before the request is sent and while the state is still
    // idle.
    if (scene != CURRENT_SETTINGS_SCENE)
        SetLastRecalled(scene);
    mSceneBeingStored = scene;
    SetState(STATE_STORING_SCENE);
    SendSceneNumberToManager(cSceneManager::STORE_COMMAND, scene);
}

void cSceneManagerIntermediateData::DeleteScene(UWORD scene)
{
    if (!CheckState(STATE_IDLE) || scene >= MAX_SCENES || !IsManagerReachable())
        return;
    if (scene == mLastRecalledSceneNumber)
    {
        // The manager forgets it too, before the scene goes.
        SetLastRecalled(NO_SCENE);
        InformSubscribersUWORD(LAST_RECALLED_SCENE_PARAMETER, NO_SCENE);
    }
    // Counted before the send and after every check, so a refused delete never leaves an answer
    // expected.
    ExpectEditAnswer();
    SendSceneNumberToManager(cSceneManager::DELETE_COMMAND, scene);
}

void cSceneManagerIntermediateData::GetSceneHeader(UWORD scene)
{
    if (!CheckState(STATE_IDLE))
        return;
    mHeaderBeingFetched = scene;
    // The mark is cleared when the header is asked for, not when it arrives. The test keeps
    // numbers from 500 up, CURRENT_SETTINGS_SCENE among them, from indexing past the array.
    if (scene < MAX_SCENES)
        mHeaderNeeded[scene] = false;
    SetState(STATE_GETTING_SCENE_HEADER);
    SendSceneNumberToManager(cSceneManager::HEADER_DOWNLOAD_COMMAND, scene);
}

bool cSceneManagerIntermediateData::PostGetScene(UWORD scene)
{
    if (!CheckState(STATE_IDLE))
        return false;
    if (scene >= MAX_SCENES && scene != CURRENT_SETTINGS_SCENE)
    {
        KV_ERR("Fetch of scene %d refused: not a scene number", int(scene));
        return false;
    }
    // The answers carry on from these counters, so they are zeroed before the request goes out;
    // leftovers of an earlier fetch would make the first answer count as a later part.
    mPartCounter = 0;
    mDataPosition = 0;
    mExpectedDataLength = 0;
    // Storing the settings comes first in such a fetch, so it is given cStoreTimeoutTicks: 3000
    // ticks of 20 ms, or 60 seconds, against 10 seconds for an ordinary scene.
    mFetchingCurrentSettings = scene == CURRENT_SETTINGS_SCENE;
    SetState(STATE_GETTING_SCENE);
    SendSceneNumberToManager(cSceneManager::DOWNLOAD_COMMAND, scene);
    return true;
}

void cSceneManagerIntermediateData::SendSceneFlagRequest(UWORD method, UWORD scene)
{
    if (!CheckState(STATE_IDLE) || scene >= MAX_SCENES || !IsManagerReachable())
        return;
    AddressToManager(method, 3);
    mOutMessage.SetDataBufferUWORD(0, scene);
    // The byte is the opposite of the cached lock: 0 for a locked scene, 1 for an unlocked one.
    // The cache is not changed here, so two calls before the cached header changes send the same
    // byte. Copy and Paste carry it too.
    mOutMessage.SetDataBufferUBYTE(2, mHeaders[scene].mLocked ? 0 : 1);
    SendToManager();
}

void cSceneManagerIntermediateData::Copy(UWORD scene)
{
    SendSceneFlagRequest(cSceneManager::COPY_COMMAND, scene);
}

void cSceneManagerIntermediateData::Paste(UWORD scene)
{
    SendSceneFlagRequest(cSceneManager::PASTE_COMMAND, scene);
}

void cSceneManagerIntermediateData::ToggleLock(UWORD scene)
{
    SendSceneFlagRequest(cSceneManager::SET_LOCKED_COMMAND, scene);
}

// Scene texts travel in UTF-8, the encoding the scene header keeps.
void cSceneManagerIntermediateData::SendSceneText(UWORD method, UWORD scene, const QString& text)
{
    if (!CheckState(STATE_IDLE) || scene >= MAX_SCENES || !IsManagerReachable())
        return;
    const QByteArray bytes = text.toUtf8();
    // The text ends at its first zero byte, as the payload is zero-terminated. The length counts
    // UTF-8 bytes, not characters: "Für" has 3 characters but 4 bytes.
    const int length = static_cast<int>(::strnlen(bytes.constData(), size_t(bytes.size())));
    if (length > cSceneHeader::cMaxDescriptionLength)
    {
        KV_ERR("Scene %d text of %d bytes refused", int(scene), length);
        return;
    }
    // Two bytes of scene number, the text and a closing zero. For 4 text bytes the length is 7 and
    // the zero lands at offset 6.
    AddressToManager(method, UWORD(length + 3));
    mOutMessage.SetDataBufferUWORD(0, scene);
    std::memcpy(mOutMessage.Data() + 2, bytes.constData(), size_t(length));
    mOutMessage.SetDataBufferUBYTE(2 + length, 0);
    ExpectEditAnswer();
    SendToManager();
}

void cSceneManagerIntermediateData::SetSceneName(UWORD scene, const QString& name)
{
    SendSceneText(cSceneManager::SET_NAME_COMMAND, scene, name);
}

void cSceneManagerIntermediateData::SetSceneDescription(UWORD scene, const QString& description)
{
    SendSceneText(cSceneManager::SET_DESCRIPTION_COMMAND, scene, description);
}

void cSceneManagerIntermediateData::PostGetRecallFilter(UWORD scene)
{
    if (!CheckState(STATE_IDLE) || scene >= MAX_SCENES || !IsManagerReachable())
        return;
    // Kept because a Surface answer is read as filter bytes from offset 0, with no scene number in
    // it.
    mRecallFilterSceneNumber = scene;
    mPartCounter = 0;
    SetState(STATE_GETTING_SCENE_RECALL_FILTER);
    SendSceneNumberToManager(cGetRecallFilterCommand, scene);
}

void cSceneManagerIntermediateData::UndoRecall()
{
    if (!CheckState(STATE_IDLE) || !IsManagerReachable())
        return;
    AddressToManager(cSceneManager::UNDO_COMMAND, 0);
    SendToManager();
}

// This setter and the three after it each send one flag byte under a method of their own. None
// looks at mState, so they can go out while a request is outstanding, and setting one mode sends
// nothing about the other.
void cSceneManagerIntermediateData::SetSceneUpdateRelativeMode(bool on)
{
    AddressToManager(cSceneManager::SET_RELATIVE_UPDATE_MODE_COMMAND, 1);
    mOutMessage.SetDataBufferUBYTE(0, on ? 1 : 0);
    SendToManager();
}

void cSceneManagerIntermediateData::SetSceneUpdateAbsoluteMode(bool on)
{
    AddressToManager(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, 1);
    mOutMessage.SetDataBufferUBYTE(0, on ? 1 : 0);
    SendToManager();
}

void cSceneManagerIntermediateData::SetSceneUpdateManualScope(bool on)
{
    AddressToManager(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, 1);
    mOutMessage.SetDataBufferUBYTE(0, on ? 1 : 0);
    SendToManager();
}

void cSceneManagerIntermediateData::SetSceneUpdateAutoScope(bool on)
{
    AddressToManager(cSceneManager::SET_AUTO_UPDATE_SCOPE_COMMAND, 1);
    mOutMessage.SetDataBufferUBYTE(0, on ? 1 : 0);
    SendToManager();
}

void cSceneManagerIntermediateData::ResetUndoSceneNumber()
{
    AddressToManager(cSceneManager::FORGET_PREVIOUS_SCENE_COMMAND, 0);
    SendToManager();
}

void cSceneManagerIntermediateData::SetPreviewMode(bool on, bool secondFlag)
{
    // This message is not addressed to the manager; it goes to InformOtherObjects under the
    // proxy's own parameter. On is the single byte 1; off with the second flag set is the two
    // bytes 0 and 1.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = PREVIEW_MODE_PARAMETER;
    mOutMessage.SetLength(on ? 1 : 2);
    mOutMessage.SetDataBufferUBYTE(0, on ? 1 : 0);
    if (!on)
        mOutMessage.SetDataBufferUBYTE(1, secondFlag ? 1 : 0);
    InformOtherObjects(mOutMessage);
}

void cSceneManagerIntermediateData::ResetLastSceneRecalled()
{
    SetLastRecalled(NO_SCENE);
    InformSubscribersUWORD(LAST_RECALLED_SCENE_PARAMETER, NO_SCENE);
}

// Tells the owner even when the number is unchanged, but not the subscribers; a caller that wants
// them told calls InformSubscribersUWORD as well.
void cSceneManagerIntermediateData::SetLastRecalled(UWORD scene)
{
    mLastRecalledSceneNumber = scene;
    if (mOwner)
        mOwner->LastRecalledSceneNumberChanged(mTarget, scene);
}

bool cSceneManagerIntermediateData::BeginSetScene(UWORD scene, const cSceneHeader& header)
{
    if (!CheckSubclassState(STATE_IDLE) || !IsManagerReachable())
        return false;
    if (scene >= MAX_SCENES && scene != CURRENT_SETTINGS_SCENE)
        return false;
    if (scene < MAX_SCENES)
    {
        // The cache takes the new header before the manager has accepted the scene, and the
        // cleared mark keeps it from being fetched again. The current settings have no cache
        // entry.
        mHeaders[scene] = header;
        mHeaderNeeded[scene] = false;
    }
    SetState(STATE_SETTING_SCENE_AND_DATA);
    SendSceneNumberToManager(cSceneManager::UPLOAD_START_COMMAND, scene);
    return true;
}

bool cSceneManagerIntermediateData::BeginUpdateScenes(const std::vector<UWORD>& scenes, UWORD extraLength,
                                                      UWORD& position)
{
    if (!CheckSubclassState(STATE_IDLE) || !IsManagerReachable())
        return false;
    // The upper bound also keeps the 16-bit length from overflowing: 500 scenes and a 176-byte
    // filter need 2 + 1000 + 176 = 1178 bytes.
    if (scenes.empty() || scenes.size() > MAX_SCENES)
    {
        KV_ERR("Update of %d scenes refused", int(scenes.size()));
        return false;
    }
    // From here the proxy counts as busy, so a caller that gets true has to send the message. With
    // 3 scenes and 176 extra bytes the length is 184, and position ends at 8, where the extra
    // bytes start.
    SetState(STATE_UPDATING_SCENES);
    AddressToManager(cSceneManager::APPLY_UPDATE_COMMAND, UWORD(2 + 2 * scenes.size() + extraLength));
    mOutMessage.SetDataBufferUWORD(0, UWORD(scenes.size()));
    position = 2;
    for (const UWORD scene : scenes)
    {
        mOutMessage.SetDataBufferUWORD(position, scene);
        position = UWORD(position + 2);
    }
    return true;
}
