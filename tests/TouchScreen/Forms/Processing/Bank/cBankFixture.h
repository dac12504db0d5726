#pragma once

// The bank view's world: the world's kept UI manager holder (UIWorldHolder.h
// says what it checks as a case leaves), on its router with its system
// builder, with its channel model on a configuration with inputs 5/6 as a
// stereo pair, a link recorder on the builder, and the view's model made
// without its QML and with its throttle ticked by hand, on bank switcher
// reads the test sets.

#include "KVNet/Core/cSyscall.h"
#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QMap>
#include <QPair>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace BankWorld
{
class cConfiguration : public iProjectUIConfigurationSource
{
public:
    cConfiguration()
    {
        mInput.mPairIsStereo[2] = 1;
        mMixer.mNumberOfMonoGroups = 4;
        mMixer.mNumberOfStereoGroups = 2;
        mMixer.mNumberOfMonoAuxes = 4;
        mMixer.mNumberOfStereoAuxes = 2;
        mMixer.mNumberOfMonoFXSends = 2;
        mMixer.mNumberOfStereoFXSends = 2;
        mMixer.mNumberOfMonoMatrices = 2;
        mMixer.mNumberOfStereoMatrices = 2;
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

// What the bank switcher tells, set by the test: the keys of (bank, layer),
// the spill keys, the spilt banks and each bank's strip count.
struct sSurface
{
    QMap<QPair<int, int>, QList<sChannelStripKey>> mVisible;
    QMap<QPair<int, int>, QList<sChannelStripKey>> mSpill;
    bool mSpilt[3] = {false, false, false};
    bool mDeselected[3] = {false, false, false};
    int mStrips[3] = {12, 8, 8};
    int mVisibleReads = 0;
};
} // namespace BankWorld

class cBankFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        ASSERT_TRUE(mRoot.IsValid());
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = UIWorld::KeptHolder([] { Tick(); }, mConfiguration.mMixer, mConfiguration.mInput, Servers());
        mRecorder = std::make_unique<cLinkCommandRecorder>();
    }
    void TearDown() override
    {
        delete mWidget;
        mWidget = nullptr;
        mRecorder.reset();
        // A case that made a pair stereo gives the holder back the
        // configuration it was made on, and the DCAs their drivers again
        // (the change empties them, as the program's fill delay refills).
        const sInputConfigurationSettings made = BankWorld::cConfiguration().mInput;
        if (!std::equal(std::begin(made.mPairIsStereo), std::end(made.mPairIsStereo),
                        std::begin(mConfiguration.mInput.mPairIsStereo)))
        {
            mConfiguration.mInput = made;
            mHolder->NewInputConfiguration();
            if (cMultiChannelDCADriverHolder* drivers = mHolder->GetMultiChannelDCADriverHolder())
            {
                WaitUntil([drivers] {
                    Tick();
                    QCoreApplication::processEvents();
                    return !drivers->IsRebuilding();
                });
                drivers->CreateAllDrivers();
            }
        }
        for (const std::string& left : UIWorld::LeaveKeptHolder([] { Tick(); }))
            ADD_FAILURE() << "The case left in the world's UI manager holder: " << left;
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    // The holder a suite kept goes on to the next suite of the world's.
    static void SetUpTestSuite() { UIWorld::TakeOverKeptHolder(); }
    static void TearDownTestSuite() { UIWorld::HandOnKeptHolder(); }
    // The bank world's holder: made with what its Init makes (the routing
    // and external controller managers the strips reach), with every DCA's
    // membership drivers as the running program has them once its fill
    // delay is over, and no servers.
    static UIWorld::sServers Servers()
    {
        UIWorld::sServers servers;
        servers.mKind = "bank";
        servers.mHolderMade = [](cUIManagerHolder& holder) {
            holder.Init();
            holder.InitialEnquiryComplete("", "");
            if (cMultiChannelDCADriverHolder* drivers = holder.GetMultiChannelDCADriverHolder())
                drivers->CreateAllDrivers();
        };
        return servers;
    }

    // The strips' services on the holder: each narrow entry it implements,
    // and the router's builder.
    void UseHolder(sMultiChannelStripServices& services) const
    {
        services.mBuilder = gSystemBuilder;
        services.mChannels = mHolder;
        services.mBanks = mHolder;
        services.mMixModel = mHolder;
        services.mFXRack = mHolder;
        services.mCopyPaste = mHolder->GetCopyPasteResetManager();
        services.mListen = mHolder->GetUIListenManager();
    }
    // The view's services on the test's surface; navigation and selection recorded.
    sMultiChannelViewServices ViewServices()
    {
        sMultiChannelViewServices services;
        UseHolder(services.mStrips);
        services.mLoadQml = false;
        services.mThrottleMs = 0;
        services.mShowProcessingTab = [this](int tab) { mTabs.push_back(tab); };
        services.mSelect = [this](sChannelStripKey key) { mSelected.push_back(key); };
        services.mVisibleKeys = [this](eBank bank, UBYTE layer) {
            ++mSurface.mVisibleReads;
            return mSurface.mVisible.value({int(bank), int(layer)});
        };
        services.mSpillKeys = [this](eBank bank, UBYTE layer) {
            return mSurface.mSpill.value({int(bank), int(layer)});
        };
        services.mBankSpilt = [this](eBank bank) { return mSurface.mSpilt[bank]; };
        services.mLayerDeselected = [this](eBank bank) { return mSurface.mDeselected[bank]; };
        services.mStripCount = [this](eBank bank) { return mSurface.mStrips[bank]; };
        return services;
    }
    cMultiChannelWidget* MakeWidget()
    {
        delete mWidget;
        mWidget = new cMultiChannelWidget(ViewServices(), nullptr);
        return mWidget;
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    static QList<sChannelStripKey> Inputs(int first, int count)
    {
        QList<sChannelStripKey> keys;
        for (int i = 0; i < count; ++i)
            keys << sChannelStripKey(eChannelStripInput, UBYTE(first + i));
        return keys;
    }
    // The recorded links since the last Clear, as lines.
    std::vector<std::string> Lines() const { return mRecorder->Lines(); }

    cTemporaryDataRoot mRoot;
    BankWorld::cConfiguration mConfiguration;
    BankWorld::sSurface mSurface;
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cLinkCommandRecorder> mRecorder;
    cMultiChannelWidget* mWidget = nullptr;
    std::vector<int> mTabs;
    std::vector<sChannelStripKey> mSelected;
};
