#pragma once

// The UI manager holder with its real external-controller manager behind a
// form's services (which have none of their own) while this lives: the
// lists' rotary drivers are made only
// with one. Nothing else of the holder is started, unless asked for its
// managers (the setup switch manager among them), which then address units
// under prefixes that no test world's own objects use; those of its clients
// that share a name with a world's own client are refused by the router
// (traced), and the world's serve. What the managers trace of the units
// they never find, and the router of the names it refuses, is expected and
// taken out of the log.

#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/cExpectedTraces.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <memory>
#include <string>
#include <vector>

class cHolderControllers
{
public:
    explicit cHolderControllers(cTouchScreenServices& services, bool withManagers = false)
        : mServices(services)
        , mUnitsAbsent(withManagers
                           ? std::make_unique<cExpectedTraces>(std::vector<std::string>{
                                 "rack/", "desk/", "Net object name is not unique",
                                 // The links of a client the router refused
                                 // name no object of its own, and what it
                                 // sends, from no handle, reaches the router.
                                 "names no object; not linked", "Message->mSource = 0x0, Message->mConnectionId = 0x0"})
                           : nullptr)
        , mHolder(UIWorld::MakeHolder())
    {
        mHolder->Init();
        if (withManagers)
            mHolder->InitialEnquiryComplete("rack/", "desk/");
        mServices.SetUIManagerHolder(mHolder);
    }
    ~cHolderControllers()
    {
        mServices.SetUIManagerHolder(nullptr);
        UIWorld::DropHolder();
    }
    cHolderControllers(const cHolderControllers&) = delete;
    cHolderControllers& operator=(const cHolderControllers&) = delete;

    cUIManagerHolder* Holder() const { return mHolder; }

private:
    cTouchScreenServices& mServices;
    // Goes after the holder, with all that its managers traced.
    const std::unique_ptr<cExpectedTraces> mUnitsAbsent;
    cUIManagerHolder* const mHolder;
};
