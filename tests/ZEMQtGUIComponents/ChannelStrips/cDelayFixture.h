/*
 * Builds a working channel model without the whole program and takes it down again for each test.
 * The base router comes first, then fonts, graphics and the configuration source, and last the
 * holder, which is created on top of them; TearDown goes back in the reverse order. Tests call
 * SetScale to change the size, BuildLinks to let the engine's links come up, and Render to get a
 * widget's picture.
 */
#pragma once

// What the delay editor and list tests share: a fresh router, the project's
// graphics and fonts at a chosen scale, the UI manager holder with its
// channel model on a configuration with inputs 5/6 stereo, and the engine's
// delay front ends as probe objects.

#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <functional>

#include <memory>

namespace DelayTest
{
class cStereoFiveSix : public iProjectUIConfigurationSource
{
public:
    // Pairs count from zero, two inputs each: index 2 covers inputs 2 * 2 + 1 = 5 and 6.
    cStereoFiveSix() { mInput.mPairIsStereo[2] = 1; }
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
    // Settings are handed out as copies, so a change made here reaches a reader the next time it
    // asks.
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};
} // namespace DelayTest

class cDelayFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        ProgramFonts::Start();
        UIWorld::InstallGraphics();
        // The source is a member of this fixture, passed by address; TearDown clears it before the
        // fixture is destroyed.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        Pump();
    }
    void TearDown() override
    {
        // Set by a test whose widgets or probes use the channels, to let them go while the model
        // still exists. The check is needed because calling an empty std::function throws.
        if (mBeforeHolderGoes)
            mBeforeHolderGoes();
        Settle();
        cUIManagerHolder::DeleteInstance();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        UIWorld::UninstallGraphics();
        ProgramFonts::Stop();
        // The scale is shared by the whole process; without this the next test would start at the
        // size this one chose.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    static void SetScale(double scale)
    {
        // The factor changes first, then what was made at the old one is renewed: the fonts are
        // rescaled and both image caches emptied, so later drawing does not pick up pictures of
        // the old size.
        cScreenScaling::SetScalingFactor(scale);
        ProgramFonts::Rescale();
        cGraphicsFactory::Instance()->ClearCache();
        cSwitchImageFactory::Instance()->ClearCache();
    }
    static void Settle()
    {
        // Several passes, as handling one event may post another.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Runs the system builder's links, then the queued Qt calls.
    static void BuildLinks()
    {
        Pump();
        // Stops as soon as the builder is idle, or at once if there is none; the limit of 400
        // ticks keeps a builder that stays busy from hanging the test.
        for (int tick = 0; tick < 400 && gSystemBuilder && gSystemBuilder->IsBusy(); ++tick)
            Tick();
        Tick();
        Settle();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    // What the program's tiles are lent to: the holder's surface controls.
    cExternalControllerManagerBase* Controllers() const { return mHolder->GetExternalControllerManager(); }
    static QImage Render(QWidget* widget)
    {
        QImage image(widget->size(), QImage::Format_ARGB32);
        // The flags below leave out the window background, so this black shows wherever nothing is
        // painted.
        image.fill(Qt::black);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    cTemporaryDataRoot mRoot;
    DelayTest::cStereoFiveSix mConfiguration;
    // Not owned: the holder is created and deleted through its class's static calls, so this is
    // usable between SetUp and TearDown.
    cUIManagerHolder* mHolder = nullptr;
    std::function<void()> mBeforeHolderGoes;
};
