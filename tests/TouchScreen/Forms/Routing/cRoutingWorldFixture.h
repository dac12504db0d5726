#pragma once

// The engine's own objects in this process with the user interface on top:
// the UI manager holder (channel model, routing manager, external
// controller) over the engine's mixer configuration, the touch screen's
// fonts and graphics at a scale, and a window whose global layer is a real
// layered layout, for the routing screen's forms and popups.

#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtilityLifeCycle.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/UIWorldAbsentServers.h"
#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cSharedAudioCoreFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QCoreApplication>
#include <QObject>
#include <QQuickItem>
#include <QVariant>

#include <QWidget>

#include <functional>
#include <memory>
#include <set>

// The window the screens are shown in, its global layer a real layered layout.
class cRoutingWindowLayer : public iFormGlobalLayer
{
public:
    explicit cRoutingWindowLayer(QSize size)
    {
        mWindow.resize(size);
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), &mWindow);
    }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mLayout->AddToLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    void HideHelp() override { ++mHelpHidden; }
    QWidget mWindow;
    int mHelpHidden = 0;
    cLayeredWidgetLayout* mLayout;
};

// The configurations the user interface reads (the engine's mixer
// configuration is put in by the fixture); inputs 5 and 6 (4 and 5 counted
// from 0) run as a stereo pair.
class cRoutingConfiguration : public iProjectUIConfigurationSource
{
public:
    cRoutingConfiguration() { mInput.mPairIsStereo[2] = 1; }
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

class cRoutingWorldFixture : public cSharedAudioCoreFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cSharedAudioCoreFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        // The suite's engine, on the world's mixes from its first test on.
        if (WorldIsNew())
        {
            UseEngineMixer(WorldMixer());
            RememberKnownState();
        }
        UIWorld::Enter(Scale());
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        // The holder builds and drops the UI lists, as the program's does.
        cUIManagerHolder::SetUIUtilityLifeCycle(&cProjectUIUtilityLifeCycle::Instance());
        {
            // This world builds the engine alone: the clients of the
            // surface's servers (and of the engine's scene manager) find none
            // and say so as the holder is made. Any other line still reaches
            // the log.
            const cExpectedTraces absentServers(UIWorldAbsentServers::Texts());
            MakeServersBeforeTheHolder();
            mHolder = UIWorld::MakeHolder();
            mHolder->Init();
            mHolder->InitialEnquiryComplete("", "");
            Pump();
        }
        mServices.SetUIManagerHolder(mHolder);
        mServices.SetGlobalLayer(&mWindowLayer);
        mServices.SetUserPermissions(&mPermissions);
        cUIServices::Attach(&mWindowLayer.mWindow, &mServices);
        mWindowLayer.mWindow.show();
    }
    void TearDown() override
    {
        mWindowLayer.mWindow.hide();
        // What hiding took down is done before the objects go.
        BuilderIdle();
        if (mBeforeHolderGoes)
            mBeforeHolderGoes();
        Settle();
        UIWorld::DropHolder();
        cUIManagerHolder::SetUIUtilityLifeCycle(nullptr);
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cScreenScaling::SetScalingFactor(1.0);
        cSharedAudioCoreFixture::TearDown();
    }

    // A case whose screens talk to one of the surface's servers makes it
    // here, before the holder's clients look for them; it goes in
    // mBeforeHolderGoes.
    virtual void MakeServersBeforeTheHolder() {}

    // The default mixes with FX sends, stereo auxes and matrices, so that
    // every kind of row and screen has channels.
    static sMixerConfigurationSettings WorldMixer()
    {
        sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
        mixer.mNumberOfMonoFXSends = 2;
        mixer.mNumberOfStereoAuxes = 2;
        mixer.mNumberOfMonoMatrices = 2;
        return mixer;
    }
    // The engine told of a new mixer configuration as the unit's
    // identification tells it; the engine rebuilds its mixers.
    void UseEngineMixer(const sMixerConfigurationSettings& mixer)
    {
        mIdentification->SetACQZ(mCore.get());
        cKVNetMessage message(sMixerConfigurationSettings::cWireLength);
        mixer.PackKVNetMessage(message, 0);
        Post(mIdentification->GetHandle(), YKIdentificationProtocol::P_MIXER_CONFIGURATION, message.Data(),
             sMixerConfigurationSettings::cWireLength);
        Pump();
        mIdentification->SetACQZ(nullptr);
        BuilderIdle();
    }

    double Scale() const { return GetParam(); }
    int At(double design) const { return int(design * Scale()); }
    QString Suffix() const { return Scale() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Bounded by the shared bound; a reached state returns at once.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Tick();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    static bool BuilderIdle()
    {
        return PumpUntil([] { return !cBuilderIdleWait::SystemBuilderBusy(); });
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    void Select(cChannel* channel)
    {
        mHolder->SetCurrentlySelectedChannel(channel);
        Settle();
    }
    // An engine parameter read back through a probe driver linked to it.
    struct sProbe
    {
        std::unique_ptr<cQtSignalSlotSwitchDriver> mDriver;
        bool Value() const { return mDriver->GetValue(); }
    };
    sProbe Probe(const char* object, UWORD method)
    {
        static int count = 0;
        const std::string name = "Routing World Probe " + std::to_string(++count);
        sProbe probe{std::make_unique<cQtSignalSlotSwitchDriver>(name.c_str(), 1, true)};
        cSyscallPollLocker lock;
        probe.mDriver->Link(ParameterLink::AtMethod(object, method), 0, 1);
        return probe;
    }
    // A send row's on or pre/post switch as the screen shows and works it:
    // the row's property, which the QML reads, and its slot, which the QML
    // calls.
    struct sRowSwitch
    {
        QObject* mRow = nullptr;
        bool mPrePost = false;
        explicit operator bool() const { return mRow != nullptr; }
        const char* Property() const { return mPrePost ? "prePost" : "sendOn"; }
    };
    static sRowSwitch RowSwitch(const QObject* row, bool prePost) { return {const_cast<QObject*>(row), prePost}; }
    static sRowSwitch SendOn(QQuickItem*, const QObject* row) { return RowSwitch(row, false); }
    // The switch's state, false without a row; set, it goes to the engine
    // as a touch on the screen sends it.
    static bool IsOn(const sRowSwitch& to) { return to.mRow && to.mRow->property(to.Property()).toBool(); }
    static void SetOn(const sRowSwitch& to, bool on)
    {
        ASSERT_TRUE(to.mRow);
        ASSERT_TRUE(QMetaObject::invokeMethod(to.mRow, to.mPrePost ? "setPrePost" : "setSendOn", Q_ARG(bool, on)));
    }

    cTemporaryDataRoot mRoot;
    cRoutingConfiguration mConfiguration;
    cUIManagerHolder* mHolder = nullptr;
    cRoutingWindowLayer mWindowLayer{QSize(int(1024 * GetParam()), int(768 * GetParam()))};
    cTouchScreenServices mServices;
    UIWorld::cStandInPermissions mPermissions;
    std::function<void()> mBeforeHolderGoes;
};
