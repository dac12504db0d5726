#pragma once

// The world of the FX panels that act on the patch and the libraries: the
// engine's audio core (its FX managers) when a test asks for it, the UI
// manager holder with the program's FX rack, its patching model, channels,
// library client and FX picture catalogue, the touch-screen and FX fonts and
// the project graphics at a scale, a configuration the test may change, and
// user permissions the test grants and takes away, reached through a form's
// services.

#include "TestSupport/ProgramFXFonts.h"
#include "TestSupport/UIWorldAbsentServers.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cTemporaryDataRoot.h"

#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace FXPanelWorld
{
// Four mono and four stereo groups, auxes and matrices, eight mono and four
// stereo FX sends, two mains; inputs 7/8 (numbers 6 and 7) a linked pair.
class cConfiguration : public iProjectUIConfigurationSource
{
public:
    cConfiguration()
    {
        mMixer.mNumberOfMonoFXSends = 8;
        mMixer.mNumberOfStereoFXSends = 4;
        mInput.mPairIsStereo[3] = 1;
    }
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// The FX picture catalogue for the holder; nothing else.
class cFXImageCaches : public iUIImageCaches
{
public:
    void InitImageManager() override {}
    cRotaryImages* CreateRotaryImages() override { return nullptr; }
    void DeleteRotaryImages(cRotaryImages*) override {}
    cFXImages* CreateFXImages() override { return new cFXImages; }
    void DeleteFXImages(cFXImages* images) override { delete images; }
};
} // namespace FXPanelWorld

class cFXPanelWorldFixture : public cDefaultAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        // The engine only for tests that change programs through it.
        if (mWithEngine)
            cDefaultAudioCoreFixture::SetUp();
        else
            cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        cScreenScaling::SetScalingFactor(Scale());
        ProgramFonts::StartWithFX();
        UIWorld::InstallGraphics();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        cUIServices::RegisterMetaTypes();
        cUIManagerHolder::SetUIFXModel(&cFXModel::Instance());
        cUIManagerHolder::SetUIImageCaches(&mCaches);
        {
            // The world builds neither the surface nor (most often) the
            // engine: the holder's clients of their servers find none and
            // say so as it is made. Any other line still reaches the log.
            const cExpectedTraces absentServers(UIWorldAbsentServers::Texts());
            MakeServers();
            mHolder = cUIManagerHolder::CreateInstance();
            mHolder->Init();
            mHolder->InitialEnquiryComplete("", "");
            Pump();
        }
        mServices.SetUserPermissions(&mPermissions);
        mForm = std::make_unique<cFormBase>(nullptr);
        cUIServices::Attach(mForm.get(), &mServices);
    }
    void TearDown() override
    {
        mForm.reset();
        Settle();
        cUIManagerHolder::DeleteInstance();
        Pump();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        cUIManagerHolder::SetUIFXModel(nullptr);
        cProjectUIUtility::SetConfigurationSource(nullptr);
        UIWorld::UninstallGraphics();
        ProgramFonts::StopWithFX();
        cScreenScaling::SetScalingFactor(1.0);
        cDefaultAudioCoreFixture::TearDown();
    }
    virtual double Scale() const { return 1.0; }
    // The surface's objects the holder's clients find, made before the holder.
    virtual void MakeServers() {}
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    cFXUnit* Unit(int index) const { return static_cast<cFXRack*>(mHolder->GetFXRack())->GetFXUnit(UBYTE(index)); }
    // What the panels, back panels and buttons are built with: the world's holder's.
    sFXUnitContext Context() const { return FXUnitContext::Of(mHolder); }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    cAudioSendPoint* Send(eAudioSourceType type, UWORD number) const { return Points()->GetSendPoint(type, number); }
    // Both inputs of the unit from these sources (null: unpatched), as
    // the patching model does it.
    void PatchInputs(cFXUnit* unit, cAudioSendPoint* first, cAudioSendPoint* second)
    {
        QList<sASRPMTask> tasks;
        for (UBYTE i = 0; i < 2; ++i)
        {
            cAudioSendPoint* source = i == 0 ? first : second;
            if (source != nullptr)
                tasks.append({sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, unit->GetAudioReceivePoint(i), source});
            else
                tasks.append({sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, unit->GetAudioReceivePoint(i), nullptr});
        }
        Points()->PerformTasks(tasks);
        for (int i = 0; i < 2; ++i)
        {
            Pump();
            Settle();
        }
    }
    static sAudioSource SourceOf(const cAudioReceivePoint* point)
    {
        const cAudioSendPoint* source = point != nullptr ? point->GetSendPoint() : nullptr;
        return source != nullptr ? source->GetSource() : sAudioSource(eAudioSourceNone, 0);
    }
    // A status record with that program and name recalled into the engine's
    // FX manager of the unit (0 on); the unit follows on the pump.
    void RecallEngine(int unit, eIFXDSPProgType program, const char* name)
    {
        ASSERT_TRUE(mWithEngine) << "the fixture runs without the engine";
        std::vector<UBYTE> record(cFXManagerNetObject::cStatusLength, 0);
        record[0] = cFXManagerNetObject::cLatestStatusVersion;
        record[cFXManagerNetObject::cStatusProgramOffset] = UBYTE(program >> 8);
        record[cFXManagerNetObject::cStatusProgramOffset + 1] = UBYTE(program);
        for (size_t i = 0; name[i] && i < 18; ++i)
            record[cFXManagerNetObject::cStatusNameOffset + i] = UBYTE(name[i]);
        record[cFXManagerNetObject::cStatusPositionOffset + 1] = UBYTE(cFXManagerNetObject::cDefaultWetDryPosition);
        char manager[32];
        std::snprintf(manager, sizeof manager, "FX Manager %02d", unit + 1);
        Post(gRegistryRouter->LookupHandle(manager), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
        Pump();
        Settle();
    }

    // Set before SetUp by fixtures whose tests need the engine's FX managers.
    bool mWithEngine = false;
    cTemporaryDataRoot mRoot;
    FXPanelWorld::cConfiguration mConfiguration;
    FXPanelWorld::cFXImageCaches mCaches;
    UIWorld::cStandInPermissions mPermissions;
    cUIServices mServices;
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cFormBase> mForm;
};
