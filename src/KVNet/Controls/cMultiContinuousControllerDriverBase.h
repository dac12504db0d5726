#pragma once

// One encoder driving whichever of several controllers is selected: the
// selector object's value (linked to this object's 4096) picks the child that
// consumes the encoder's movement; the others keep their values. The concrete
// class creates the children with CreateChild and enables them. A selection,
// a range or an enable wakes the child it concerns.

#include "KVNet/Core/cNetObject.h"

#include <memory>
#include <vector>

class cMultiCCDriverChild;

class cMultiContinuousControllerDriverBase : public cNetObject
{
public:
    cMultiContinuousControllerDriverBase(const char* name, UBYTE count, const char* selectorName);
    ~cMultiContinuousControllerDriverBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The encoder movement since the last call.
    virtual SBYTE GetRotaryDelta() = 0;

    void SetRange(UBYTE index, UWORD lower, UWORD upper, bool levelType);
    void SetEnabled(UBYTE index, bool enabled);
    // The child's value (as it travels); the selected child first takes the
    // encoder's movement.
    UWORD ReadControllerValue(UBYTE index);
    void CreateAssignments(const char* selectorName);

    UBYTE GetCount() const { return mCount; }
    UBYTE GetSelectedIndex() const { return mSelectedIndex; }
    cMultiCCDriverChild* GetChild(UBYTE index) const;

protected:
    // Creates (or replaces) the child at index; ignored for an index at or beyond the count.
    cMultiCCDriverChild* CreateChild(UBYTE index, const char* name);

private:
    // Makes the child's object read its value on the next tick, for one that
    // rests between changes.
    void WakeChild(UBYTE index);

    UBYTE mCount;
    std::vector<std::unique_ptr<cMultiCCDriverChild>> mChildren;
    std::vector<bool> mEnabled;
    UBYTE mSelectedIndex = 0;
};
