#pragma once

// The user interface's test world (UIWorld.h): the UI manager holder, made
// on the clients' servers a fixture set up before, and taken down before them.

#include "TestSupport/UIWorld.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

namespace UIWorld
{
inline cUIManagerHolder* MakeHolder()
{
    return cUIManagerHolder::CreateInstance();
}

inline void DropHolder()
{
    cUIManagerHolder::DeleteInstance();
}
} // namespace UIWorld
