#pragma once

// The bank view's world: a fresh router with its system builder, the UI
// manager holder with its channel model on a configuration with inputs 5/6 as
// a stereo pair, a link recorder on the builder, and the view's model made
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
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QMap>
#include <QPair>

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
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = UIWorld::MakeHolder();
        mHolder->Init();
        mHolder->InitialEnquiryComplete("", "");
        Pump();
        mRecorder = std::make_unique<cLinkCommandRecorder>();
    }
    void TearDown() override
    {
        delete mWidget;
        mWidget = nullptr;
        mRecorder.reset();
        UIWorld::DropHolder();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cRouterFixture::TearDown();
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
