/*
 * Shares one encoder among several child controllers. Each child reads its value through
 * ReadControllerValue, which adds the encoder's movement only for the selected index. The
 * selection arrives as a message, normally through the link made to the selector. Changes that
 * affect a child's reading also wake it, as it may be resting.
 */
#include "KVNet/Controls/cMultiContinuousControllerDriverBase.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cMultiCCDriverChild.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

cMultiContinuousControllerDriverBase::cMultiContinuousControllerDriverBase(const char* name, UBYTE count,
                                                                           const char* selectorName)
    : cNetObject(name, 1, false, false)
    , mCount(count)
    , mChildren(count)
    , mEnabled(count, false)
{
    CreateAssignments(selectorName);
}

cMultiContinuousControllerDriverBase::~cMultiContinuousControllerDriverBase()
{
    // The children are ended here because members are destroyed in reverse order: mEnabled, which
    // ReadControllerValue uses, would otherwise go before them.
    Unregister();
    mChildren.clear();
}

void cMultiContinuousControllerDriverBase::CreateAssignments(const char* selectorName)
{
    // Without a selector name no link is made, and index 0 stays selected until a message changes
    // it.
    if (selectorName)
        CreateAssignmentsUtility(selectorName, M_CONTINUOUS_CONTROLLER_VALUE, GetName(), M_MULTI_CC_SELECTED_INDEX,
                                 false, 0, 1);
}

void cMultiContinuousControllerDriverBase::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != M_MULTI_CC_SELECTED_INDEX)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "Multi-controller selected index"))
        return;
    // An index at or beyond the count is stored too; it matches no child, so none takes the
    // movement.
    mSelectedIndex = message.GetDataBufferUBYTE(0);
    // The child selected now takes the movement still pending.
    WakeChild(mSelectedIndex);
}

cMultiCCDriverChild* cMultiContinuousControllerDriverBase::CreateChild(UBYTE index, const char* name)
{
    if (index >= mCount)
        return nullptr;
    // The old child goes before the new one is built; assignment alone would have both alive at
    // once, possibly under the same name.
    mChildren[index].reset();
    mChildren[index] = std::make_unique<cMultiCCDriverChild>(this, index, name);
    return mChildren[index].get();
}

cMultiCCDriverChild* cMultiContinuousControllerDriverBase::GetChild(UBYTE index) const
{
    return index < mCount ? mChildren[index].get() : nullptr;
}

void cMultiContinuousControllerDriverBase::SetRange(UBYTE index, UWORD lower, UWORD upper, bool levelType)
{
    if (cMultiCCDriverChild* child = GetChild(index))
        child->SetRange(lower, upper, levelType);
    WakeChild(index);
}

void cMultiContinuousControllerDriverBase::SetEnabled(UBYTE index, bool enabled)
{
    if (index < mCount)
        mEnabled[index] = enabled;
    WakeChild(index);
}

void cMultiContinuousControllerDriverBase::WakeChild(UBYTE index)
{
    if (cMultiCCDriverChild* child = GetChild(index))
        child->WakeAudioObject();
}

UWORD cMultiContinuousControllerDriverBase::ReadControllerValue(UBYTE index)
{
    cMultiCCDriverChild* child = GetChild(index);
    if (!child)
        return 0;
    if (index == mSelectedIndex)
    {
        // The movement is fetched even if the child is disabled, so turns made meanwhile are
        // dropped instead of jumping in once it is enabled.
        const int delta = GetRotaryDelta();
        // With a scale factor of 3, a delta of -2 takes 100 to 94, within the child's range.
        if (delta != 0 && mEnabled[index])
            child->StoreValue(child->ClampValue(delta * child->GetRotaryScaleFactor() + child->GetValue()));
    }
    // Only the returned copy is encoded; the stored value stays plain for the next movement to add
    // to.
    return child->EncodeLevelTypeValue(child->GetValue());
}
