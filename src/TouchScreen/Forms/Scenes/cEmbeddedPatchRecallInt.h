#pragma once

// "Embedded Patch Recall Intermediate": reads the scene being edited from the
// engine's scene manager whenever the owner's store scene changes, hands a
// copy to the owner, and adds or removes embedded recalls of that scene.
//
// Threads: ticks and messages on the message pump; StoreEmbeddedRecall and
// DeleteEmbeddedPatchRecall from the GUI thread under the dispatch lock;
// made and deleted under the dispatch lock.

#include "KVNet/Core/cSeekObject.h"
#include "TouchScreen/Forms/Scenes/cDedodUriSceneReceiver.h"

#include <memory>
#include <string>

class cDedodUriScene;
class iEmbeddedPatchRecallOwner;

class cEmbeddedPatchRecallInt : public cSeekObject
{
public:
    static constexpr const char* cObjectName = "Embedded Patch Recall Intermediate";
    // A scene or add answer that has not come after this many ticks of 20 ms
    // counts as refused.
    static constexpr int cReplyTimeoutTicks = 250;

    // prefix: the engine's name prefix (empty in this process).
    cEmbeddedPatchRecallInt(iEmbeddedPatchRecallOwner& owner, std::string prefix);
    ~cEmbeddedPatchRecallInt() override;

    void FindEmbeddedPatchRecall();
    void FindPatchManager();
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;

    void GetScene(UWORD number);
    void PatchDoesNotExist();
    // False (traced where it is a fault) when nothing was sent: an object
    // not found, an answer still awaited, no scene or a unit name refused.
    bool StoreEmbeddedRecall();
    void DeleteEmbeddedPatchRecall(UWORD index);
    void ClearCurrentPatch();

    bool IsRecallObjectFound() const { return mRecallFound; }
    bool IsSceneManagerFound() const { return mSceneManagerFound; }
    bool IsWaitingForScene() const { return mWaitingForScene; }
    bool IsWaitingForAdd() const { return mWaitingForAddObjectToPatch; }

private:
    void SceneGotInfo(cKVNetMessage& message);
    void SceneComplete();

    iEmbeddedPatchRecallOwner& mOwner;
    std::string mPrefix;
    UWORD mRecallConnection = 0xFFFF;
    UWORD mRecallHandle = 0xFFFF;
    UWORD mSceneManagerConnection = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mRecallFound = false;
    bool mRecallAnswered = false;
    bool mSceneManagerFound = false;
    bool mWaitingForScene = false;
    bool mWaitingForAddObjectToPatch = false;
    UWORD mLastRequested = 0xFFFF;
    cDedodUriSceneReceiver mReceiver;
    int mWaitTicks = 0;
    std::unique_ptr<cDedodUriScene> mScene;
};
