#pragma once

// The scene methods every channel block answers in one way, whether it is an
// audio object or a plain network object: set (10), get (11) and set unless
// safed (14) always; defaults (12) and the tracked update and tracking switch
// (15, 18) for a block that takes part in them. It keeps the safe, tracking
// and changed flags behind them; a block supplies its status record through
// the hooks.

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cKVNetWriter;

class cBlockSceneMethods
{
public:
    // The scene methods a block answers beyond 10, 11 and 14.
    enum eSceneMethods : UBYTE
    {
        eSetAndGetOnly = 0,
        eDefaults = 1, // 12
        eTracking = 2, // 15 and 18
    };

    // The safe flag the recall filter hands the block.
    virtual void SetRecallFilter(bool safe) { mSafe = safe; }
    bool GetRecallFilter() const { return mSafe; }
    bool IsChanged() const { return HasChanged(); }
    bool IsTrackingChanges() const { return mTrackingChanges; }

    // Whether method is one of the six scene methods.
    static bool IsSceneMethod(UWORD method);

protected:
    explicit cBlockSceneMethods(UBYTE sceneMethods)
        : mSceneMethods(sceneMethods)
    {
    }
    virtual ~cBlockSceneMethods() = default;

    // Answers a scene method this block takes part in; false for any other
    // message, which the caller passes on. name: the block's, for traces.
    bool AnswerSceneMethod(const cKVNetMessage& message, const char* name);

    // A parameter message of the block; false when the method is not one of them.
    virtual bool HandleParameter(const cKVNetMessage& message) = 0;
    // Method 10: the record in the payload becomes the current state.
    virtual void SetStatus(const cKVNetMessage& message) = 0;
    // The status record the block answers with, and its length.
    virtual UWORD StatusLength() const = 0;
    virtual void WriteStatus(cKVNetWriter& writer) const = 0;
    // Method 14: as 10 unless the block is safe.
    virtual void SetStatusIfNotSafed(const cKVNetMessage& message);
    // M_REPLY_OK with the status record, and M_REPLY_FAIL, to the asker.
    virtual void ReplySceneStatus(const cKVNetMessage& request) = 0;
    virtual void ReplySceneFail(const cKVNetMessage& request) = 0;
    // Method 12, for a block that answers it.
    virtual void LoadSceneDefaults() {}
    // Method 15 when there is something to store: the status by default.
    virtual void ReplyUpdate(const cKVNetMessage& request) { ReplySceneStatus(request); }
    virtual bool HasChanged() const { return mChanged; }
    // Method 18 starts a fresh count of changes.
    virtual void ClearChanged() { mChanged = false; }

    bool mSafe = false;
    bool mTrackingChanges = false;
    bool mChanged = false;

private:
    UBYTE mSceneMethods;
};
