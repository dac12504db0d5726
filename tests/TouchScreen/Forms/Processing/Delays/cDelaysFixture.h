#pragma once

// The world of the delay tabs: a fresh router, fonts and the project's
// graphics at a scale, the UI manager holder with its channel model on a
// configuration the test may change, and the engine's real "Delay Settings"
// on battery-backed storage in a temporary folder.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cDelaySettings.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace DelaysWorld
{
class cConfiguration : public iProjectUIConfigurationSource
{
public:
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
} // namespace DelaysWorld

class cDelaysFixture : public cRouterFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        ASSERT_TRUE(mTemp.isValid());
        cScreenScaling::SetScalingFactor(GetParam());
        cTouchScreenFontManager::Init(1.0f);
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        InstallProjectGraphics();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("AudioCore.sram"), 0x10000, false, true));
        iAudioCoreChannelParts defaults;
        mSettings.reset(dynamic_cast<cDelaySettings*>(defaults.CreateDelaySettings(*mStorage)));
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        Pump();
    }
    void TearDown() override
    {
        if (mBeforeHolderGoes)
            mBeforeHolderGoes();
        Settle();
        cUIManagerHolder::DeleteInstance();
        Pump();
        mSettings.reset();
        mStorage.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        UninstallProjectGraphics();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    double Scale() const { return GetParam(); }
    int At(double design) const { return int(design * Scale()); }
    QString Suffix() const { return Scale() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Runs the system builder's links and the values they carry, then the
    // queued Qt calls.
    static void BuildLinks()
    {
        Pump();
        WaitUntil([] {
            Tick();
            QCoreApplication::processEvents();
            return !gSystemBuilder || !gSystemBuilder->IsBusy();
        });
        for (int i = 0; i < 3; ++i)
        {
            Tick();
            Settle();
        }
    }
    // A value set on "Delay Settings" as another screen would set it.
    void SetOnSettings(const std::function<void(cDelaySettings&)>& change)
    {
        {
            cSyscallPollLocker lock;
            change(*mSettings);
        }
        BuildLinks();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    static QImage Render(QWidget* widget)
    {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    cTemporaryDataRoot mRoot;
    QTemporaryDir mTemp;
    DelaysWorld::cConfiguration mConfiguration;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDelaySettings> mSettings;
    cUIManagerHolder* mHolder = nullptr;
    std::function<void()> mBeforeHolderGoes;
};
