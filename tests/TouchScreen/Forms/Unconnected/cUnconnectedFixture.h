/*
 * Gives each test a set of services whose shell and global layer only record, and discovery
 * singletons that talk to probe or scripted objects instead of real units. SetUp puts the
 * recorders into the services object and then registers the form makers, so a form made afterwards
 * finds them there. ConnectSurface and ConnectTarvex first create the identification object, then
 * connect the singleton and pump until the links settle. TearDown clears what is shared between
 * tests: the singletons and the static scaling factor.
 */
#pragma once

// The world of the forms shown while the touch screen is not connected: a
// router, the touch-screen fonts and project graphics at a scale, the
// area's form makers on a services object with a recording shell and global
// layer, and the units' discovery objects against scripted identifications.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"
#include "ZEMCommon/Discovery/DiscoveryTestSupport.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cScriptedIdentification.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <memory>
#include <vector>

class cRecordingShell : public iTouchScreenShell
{
public:
    void ShutDown() override { ++mShutDowns; }
    void RestartApplication() override { ++mRestarts; }
    void RestartSBC() override { ++mComputerRestarts; }
    QByteArray GetTargetSurfaceHostName() const override { return mTargetSurface; }
    // Setting a name does not change what GetTargetSurfaceHostName returns. A test plays the
    // stored name through mTargetSurface and reads the names a form stored from mTargetSurfaces.
    void SetTargetSurfaceHostName(const QByteArray& name) override { mTargetSurfaces.push_back(name); }
    QByteArray mTargetSurface;
    std::vector<QByteArray> mTargetSurfaces;
    int mShutDowns = 0;
    int mRestarts = 0;
    int mComputerRestarts = 0;
};

// Holds plain pointers without owning the widgets, so after a form has gone they are fit for
// comparing only.
class cRecordingGlobalLayer : public iFormGlobalLayer
{
public:
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mShown.push_back(detail.mWidget); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved.push_back(widget); }
    std::vector<QWidget*> mShown;
    std::vector<QWidget*> mRemoved;
};

// A derived fixture has to destroy its forms before calling this TearDown, because the discovery
// singletons they work with are deleted there.
class cUnconnectedFixture : public cDiscoveryFixture
{
protected:
    void SetUp() override
    {
        cDiscoveryFixture::SetUp();
        SetScale(1.0);
        UIWorld::UseGraphics();
        mServices.SetGlobalLayer(&mGlobalLayer);
        mServices.SetShell(&mShell);
        RegisterUnconnectedForms(mForms);
    }
    void TearDown() override
    {
        // The singletons go before the identification objects they were connected to, so neither
        // is left connected to a destroyed object.
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        mSurfaceIdentification.reset();
        mTarvexIdentification.reset();
        mBankSwitcherManager.reset();
        cScreenScaling::SetScalingFactor(1.0);
        cDiscoveryFixture::TearDown();
    }
    // As the program does when the screen changes size.
    static void SetScale(double s)
    {
        // The factor comes first, because the fonts are rescaled to it and the deleted factories
        // are built again under it. Call this before making a form.
        cScreenScaling::SetScalingFactor(s);
        ProgramFonts::Rescale();
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
    }
    // The surface's discovery: answered in full (its version accepted), or
    // against an identification that only receives.
    cSurfaceDiscoveryObject* ConnectSurface(bool answered = true)
    {
        // The bank switcher manager exists only in the answered case; otherwise
        // mBankSwitcherManager stays null.
        if (answered)
        {
            auto* identification = new cScriptedIdentification("Surface Identification");
            identification->ScriptSurface();
            mSurfaceIdentification.reset(identification);
            mBankSwitcherManager = std::make_unique<cProbeObject>("Bank Switcher Manager", 4117 - PARAMETER_BASE + 1);
        }
        else
            mSurfaceIdentification = std::make_unique<cProbeObject>("Surface Identification", 32);
        cSurfaceDiscovery::Instance()->Connect("", &mSurfaceApplication);
        Pump();
        SettleLinks();
        return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    }
    cDedodUriDiscoveryObject* ConnectTarvex(UBYTE bootStatus = 0)
    {
        auto* identification = new cScriptedIdentification("YK Box Identification");
        identification->ScriptEngineRack("ZEMKorrabDedoduri V1.52 - Rev. 35214", bootStatus);
        mTarvexIdentification.reset(identification);
        cDiscovery::Instance()->Connect("", &mTarvexApplication, false);
        Pump();
        SettleLinks();
        return cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    }

    cRecordingGlobalLayer mGlobalLayer;
    cRecordingShell mShell;
    // Declared after the recorders it points to and before mForms, which is built from it. Members
    // are destroyed in reverse, so the services never outlive the recorders.
    cTouchScreenServices mServices;
    cTouchScreenForms mForms{mServices};
    std::unique_ptr<cNetObject> mSurfaceIdentification;
    std::unique_ptr<cNetObject> mTarvexIdentification;
    std::unique_ptr<cProbeObject> mBankSwitcherManager;
    cRecordingSurfaceApplication mSurfaceApplication;
    cRecordingDedoduriApplication mTarvexApplication;
};
