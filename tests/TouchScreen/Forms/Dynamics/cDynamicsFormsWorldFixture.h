#pragma once

// The forms' shared world with what the Skarn forms need of a program: the
// dynamics pictures in the holder's image cache, the FX fonts and lists, the
// holder's external controller, and a real dynamics rack whose unit clients
// live on the holder's point manager. A touch hands a control to the
// surface's rotary, as on the touch screen.

#include "TestSupport/ProgramFXFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "../cFormsWorldFixture.h"
#include "FXIdentityLists.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <memory>
#include <set>

// At file scope, as the resource macros ask.
inline void LoadDynamicsImages()
{
    Q_INIT_RESOURCE(DynamicsImages);
}

namespace DynamicsFormsWorld
{
// The holder's dynamics pictures, from the program's resources.
class cDynamicsImageCaches : public iUIImageCaches
{
public:
    void InitImageManager() override { cImageManager::Instance(); }
    cRotaryImages* CreateRotaryImages() override { return nullptr; }
    void DeleteRotaryImages(cRotaryImages*) override {}
    cDynamicsImages* CreateDynamicsImages() override { return new cDynamicsImages; }
    void DeleteDynamicsImages(cDynamicsImages* images) override { delete images; }
};

} // namespace DynamicsFormsWorld

class cDynamicsFormsWorldFixture : public cFormsWorldFixture
{
protected:
    void MakeServers() override
    {
        LoadDynamicsImages();
        cUIManagerHolder::SetUIImageCaches(&mCaches);
    }
    void SetUp() override
    {
        gExternalControlSuspendMouseControl = true;
        cFormsWorldFixture::SetUp();
        mServices.SetUserPermissions(&mPermissions);
        ProgramFonts::StartWithFX();
        FXIdentityLists::Make();
        mHolder->Init();
        mFormHolder->AboutToShowForm();
        {
            cSyscallPollLocker dispatch;
            mRack = std::make_unique<cDynamicsRack>(mHolder->GetAudioSendReceivePointManager());
        }
        Pump();
    }
    // The test's forms go first.
    void TearDown() override
    {
        Pump();
        {
            cSyscallPollLocker dispatch;
            mRack.reset();
        }
        Pump();
        mServices.SetUserPermissions(nullptr);
        cFormsWorldFixture::TearDown();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        ProgramFonts::StopWithFX();
        FXIdentityLists::Drop();
        gExternalControlSuspendMouseControl = false;
    }
    cDynamicsUnitClient* Client(int unit) const { return mRack->GetDynamicsUnitClient(UBYTE(unit)); }
    // Posts reach their drivers through the router, and what the forms
    // post in answer goes the same way.
    static void Deliver()
    {
        for (int i = 0; i < 2; ++i)
        {
            Pump();
            Settle();
        }
    }

    DynamicsFormsWorld::cDynamicsImageCaches mCaches;
    UIWorld::cStandInPermissions mPermissions;
    std::unique_ptr<cDynamicsRack> mRack;
};
