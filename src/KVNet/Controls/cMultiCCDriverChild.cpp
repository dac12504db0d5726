#include "KVNet/Controls/cMultiCCDriverChild.h"

#include "KVNet/Controls/cMultiContinuousControllerDriverBase.h"

cMultiCCDriverChild::cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index, const char* name)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false, true)
    , mParent(parent)
    , mIndex(index)
{
    CalculateRotaryScaleFactor();
    // What the network writes is stored in this child and read back through
    // the parent (its selection, enables and the encoder's pending movement),
    // all of it read and written under the dispatch lock only.
    WritesOnAnyThread();
}

cMultiCCDriverChild::~cMultiCCDriverChild()
{
    DestroyAudioObject();
}

UWORD cMultiCCDriverChild::ReadControllerValue()
{
    return mParent->ReadControllerValue(mIndex);
}

void cMultiCCDriverChild::WriteControllerValue(UWORD value)
{
    mValue = ClampValue(value);
}

void cMultiCCDriverChild::WriteControllerRange(UWORD lower, UWORD upper, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(lower, upper, levelType);
    CalculateRotaryScaleFactor();
}

void cMultiCCDriverChild::SetRange(UWORD lower, UWORD upper, bool levelType)
{
    WriteControllerRange(lower, upper, levelType);
}

void cMultiCCDriverChild::CalculateRotaryScaleFactor()
{
    const int factor = static_cast<int>(GetRange() * 0.00390625 * 3 + 0.5);
    mRotaryScaleFactor = static_cast<UWORD>(factor == 0 ? 1 : (factor > 256 ? 256 : factor));
}
