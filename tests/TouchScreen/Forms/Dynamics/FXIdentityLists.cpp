// Kept out of the unity batches: the FX identity's slope names clash with
// the dynamics graph's.

#include "FXIdentityLists.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

namespace FXIdentityLists
{
void Make()
{
    cFXGUIIdentity::Init();
}

void Drop()
{
    cFXGUIIdentity::CleanUp();
}
} // namespace FXIdentityLists
