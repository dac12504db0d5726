#pragma once

// The world of the delay tabs: the engine's audio core with its real "Delay
// Settings" and channel delay front ends, fonts and the project's graphics
// at a scale, and the UI manager holder with its channel model on a
// configuration the test may change; user permissions the test grants and
// takes away, and a stand-in of the surface's selector lite.

#include "../cProcessingPageFixture.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "DedodUri/Core/Channels/cDelaySettings.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldAbsentServers.h"
#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cSharedAudioCoreFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>

namespace DelaysWorld
{
// Mono and stereo groups, auxes and matrices, FX sends and two mains.
class cConfiguration : public iProjectUIConfigurationSource
{
public:
    cConfiguration()
    {
        mMixer.mNumberOfStereoGroups = 2;
        mMixer.mNumberOfStereoAuxes = 4;
        mMixer.mNumberOfMonoMatrices = 2;
        mMixer.mNumberOfStereoMatrices = 2;
        mMixer.mNumberOfMonoFXSends = 2;
        // Inputs 3/4 a stereo pair.
        mInput.mPairIsStereo[1] = 1;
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

// Whether any pixel has the colour exactly (design-time colours must not show).
inline bool HasColour(const QImage& picture, QColor colour)
{
    const QImage image = cPictureWork::Converted(picture, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor::fromRgba(image.pixel(x, y)).rgb() == colour.rgb())
                return true;
    return false;
}
// The current user's permissions, granted and taken away by the test.
using cPermissions = UIWorld::cStandInPermissions;

// A stand-in of an object pages link to by name: it records what it is sent
// and answers a link to one of its byte parameters with a byte.
class cByteProbe : public cProbeObject
{
public:
    cByteProbe(const char* name, UWORD parameters, std::set<UWORD> byteMethods)
        : cProbeObject(name, parameters)
        , mByteMethods(std::move(byteMethods))
    {
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (mByteMethods.count(sourceMethod) != 0)
            SendUBYTE(connectionId, handle, destinationMethod, mBytes[sourceMethod]);
        else
            cProbeObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }

private:
    std::set<UWORD> mByteMethods;
    std::map<UWORD, UBYTE> mBytes;
};
} // namespace DelaysWorld

class cDelaysFixture : public cSharedAudioCoreFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cSharedAudioCoreFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        UIWorld::Enter(GetParam());
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        // The value lists of the socket, FX and Skarn choices.
        cProjectUIUtility::Init();
        const UWORD handle = gRegistryRouter->LookupHandle(cDelaySettings::cName);
        mSettings =
            handle == KVNet::cNoHandle ? nullptr : dynamic_cast<cDelaySettings*>(gRegistryRouter->GetObject(handle));
        ASSERT_NE(mSettings, nullptr);
        {
            // The engine's world builds no surface: the holder's clients of
            // the surface's servers find none and say so as it is made.
            const cExpectedTraces absentServers(UIWorldAbsentServers::Texts());
            MakeServers();
            mHolder = UIWorld::MakeHolder();
            mHolder->InitialEnquiryComplete("", "");
            mServices.SetUIManagerHolder(mHolder);
            Pump();
        }
    }
    void TearDown() override
    {
        if (mBeforeHolderGoes)
            mBeforeHolderGoes();
        Settle();
        mServices.SetUIManagerHolder(nullptr);
        UIWorld::DropHolder();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cScreenScaling::SetScalingFactor(1.0);
        cSharedAudioCoreFixture::TearDown();
    }
    // The surface's objects the holder's clients find, made before the holder.
    virtual void MakeServers() {}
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
    // The processing screen as the shell makes it, at the page's size and
    // shown: the pages of the kinds given are the real ones, the others
    // stand in. The list of makers outlives the screen.
    std::unique_ptr<cProcessingForm> ProcessingScreen(cTouchScreenForms& forms,
                                                      std::initializer_list<ProcessingPages::ePage> real) const
    {
        using namespace ProcessingPages;
        RegisterProcessingForms(forms);
        for (int page = 0; page < ePageCount; ++page)
            if (std::find(real.begin(), real.end(), ePage(page)) == real.end())
                SetMaker(forms, ePage(page), nullptr);
        std::unique_ptr<cProcessingForm> screen(qobject_cast<cProcessingForm*>(
            forms.Make(QString::fromLatin1(ShellForms::cProcessingForm), nullptr,
                       {{QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_UNIFIED)}})));
        if (screen)
        {
            screen->resize(At(790), At(600));
            screen->show();
        }
        return screen;
    }
    // Runs the network and the queued Qt calls until the condition holds,
    // within the bound.
    static bool Until(const std::function<bool()>& holds)
    {
        return WaitUntil(
            [&] {
                Pump();
                QCoreApplication::processEvents();
                return holds();
            },
            cWaitBoundMs);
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
    DelaysWorld::cConfiguration mConfiguration;
    cDelaySettings* mSettings = nullptr;
    cUIManagerHolder* mHolder = nullptr;
    // What the forms under test are made with: the holder above.
    cTouchScreenServices mServices;
    std::function<void()> mBeforeHolderGoes;
};
