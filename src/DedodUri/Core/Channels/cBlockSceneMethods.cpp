/*
 * Sorts the scene messages of a block to the hooks the block supplies, and keeps the tracking
 * switch itself. The bits in mSceneMethods decide whether the defaults, tracked update and
 * tracking switch are answered; without its bit a method returns false, so the caller can pass it
 * on.
 */
#include "DedodUri/Core/Channels/cBlockSceneMethods.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"

bool cBlockSceneMethods::IsSceneMethod(UWORD method)
{
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
    case M_ALL_GET_CURRENT_STORE:
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
    case M_CURRENT_STORE_TRACKING_CHANGES:
        return true;
    default:
        return false;
    }
}

bool cBlockSceneMethods::AnswerSceneMethod(const cKVNetMessage& message, const char* name)
{
    const bool defaults = (mSceneMethods & eDefaults) != 0;
    const bool tracking = (mSceneMethods & eTracking) != 0;
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatusIfNotSafed(message);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        ReplySceneStatus(message);
        return true;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        if (!defaults)
            return false;
        LoadSceneDefaults();
        return true;
    // Only tracking that is switched on can lead to the fail reply. With tracking off the block
    // answers through ReplyUpdate whether or not anything changed.
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (!tracking)
            return false;
        // Nothing changed since tracking began: the scene keeps what it has.
        if (mTrackingChanges && !HasChanged())
            ReplySceneFail(message);
        else
            ReplyUpdate(message);
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
    {
        if (!tracking)
            return false;
        cKVNetReader reader(message);
        const UBYTE on = reader.Byte();
        // A payload too short leaves both flags as they were, yet counts as answered.
        if (!reader.Complete(name))
            return true;
        mTrackingChanges = on != 0;
        // Switching tracking off clears the changes as well as switching it on.
        ClearChanged();
        return true;
    }
    default:
        return false;
    }
}

void cBlockSceneMethods::SetStatusIfNotSafed(const cKVNetMessage& message)
{
    if (!mSafe)
        SetStatus(message);
}
