#pragma once

// The UI manager holder with its real external-controller manager behind a
// form's services while this lives: the lists' rotary drivers are made only
// with one. Nothing else of the holder is started.

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

class cHolderControllers
{
public:
    explicit cHolderControllers(cTouchScreenServices& services)
        : mServices(services)
        , mPrevious(services.GetUIManagerHolder())
    {
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->Init();
        mServices.SetUIManagerHolder(holder);
    }
    ~cHolderControllers()
    {
        mServices.SetUIManagerHolder(mPrevious);
        cUIManagerHolder::DeleteInstance();
    }
    cHolderControllers(const cHolderControllers&) = delete;
    cHolderControllers& operator=(const cHolderControllers&) = delete;

private:
    cTouchScreenServices& mServices;
    cUIManagerHolder* mPrevious;
};
