// The processing screen made the way the shell makes it, over the channel
// model's own channels of every kind: the tab row per kind, the tab each kind
// comes back to, pages built once on first use, and the block requests.

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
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
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using namespace ProcessingPages;
using eTab = cProcessingForm::eTab;
using eGroup = cProcessingForm::eGroup;

// The configuration the channel model reads.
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
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
};

class ProcessingForm : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UseScale(1.0);
        InstallProjectGraphics();
        RegisterProcessingForms(mForms);
        RegisterProcessingForms(mForms);
        mMixer = sMixerConfigurationSettings::Default();
        mMixer.mNumberOfMonoGroups = 8;
        mMixer.mNumberOfMonoFXSends = 2;
        mMixer.mNumberOfMonoAuxes = 8;
        mConfiguration.mMixer = mMixer;
        mConfiguration.mInput = mInput;
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mMixer, mInput);
        ClearStandInsMade();
    }
    void TearDown() override
    {
        delete mForm.data();
        for (int page = 0; page < ePageCount; ++page)
            SetMaker(ePage(page), nullptr);
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        UninstallProjectGraphics();
        cTouchScreenFontManager::Cleanup();
        cTabWidgetStyles::Reset();
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    static void UseScale(double scale)
    {
        cTouchScreenFontManager::Cleanup();
        cTabWidgetStyles::Reset();
        cScreenScaling::SetScalingFactor(scale);
        cProjectFontManager::Init(float(scale));
        cTouchScreenFontManager::Init(float(scale));
    }
    cProcessingForm* Make()
    {
        delete mForm.data();
        mForm = qobject_cast<cProcessingForm*>(
            mForms.Make(QString::fromLatin1(ShellForms::cProcessingForm), nullptr,
                        {{QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_UNIFIED)}}));
        return mForm.data();
    }
    // The labels of the tab row the bar shows.
    QStringList Row() const
    {
        QStringList labels;
        for (const cTab* tab : mForm->GetTabWidget()->GetShownTabGroup()->GetTabs())
            labels << tab->GetLabel();
        return labels;
    }
    eTab Active() const
    {
        const cTab* active = mForm->GetTabWidget()->GetActiveTab();
        for (int tab = 0; tab < cProcessingForm::eTabCount; ++tab)
            if (mForm->GetTab(eTab(tab)) == active)
                return eTab(tab);
        return cProcessingForm::eTabCount;
    }
    cChannel* Input(int index = 0) const { return mChannels->GetAllInputChannels().value(index); }
    cChannel* Mix() const
    {
        for (cChannel* channel : mChannels->GetAllMixOutputChannels())
            if (!channel->IsMain() && !channel->IsFXSend() && channel->HasGEQ())
                return channel;
        return nullptr;
    }
    cChannel* Main() const
    {
        for (cChannel* channel : mChannels->GetAllMixOutputChannels())
            if (channel->IsMain())
                return channel;
        return nullptr;
    }
    cChannel* FXSend() const { return mChannels->GetAllFXSendChannels().value(0); }
    cChannel* FXReturn() const { return mChannels->GetAllFXReturnChannels().value(0); }
    cChannel* DCA() const { return mChannels->GetDCAChannels().value(0); }
    cChannel* Monitor() const { return mChannels->GetMonitorChannels().value(0); }
    cChannel* MIDI() const { return mChannels->GetMIDIStripChannels().value(0); }
    cChannel* MuteGroup() const { return mChannels->GetMuteGroupChannels().value(0); }

    cTouchScreenServices mServices;
    cTouchScreenForms mForms{mServices};
    QPointer<cProcessingForm> mForm;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    cConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
};
} // namespace

TEST_F(ProcessingForm, EveryKindOfChannelShowsItsRow_HelpSubTag_AndFirstTab)
{
    ASSERT_NE(Make(), nullptr);
    EXPECT_EQ(mForm->mHelpKey, QStringLiteral("Processing"));
    EXPECT_EQ(mForm->GetTouchScreenType(), TOUCH_SCREEN_TYPE_UNIFIED);
    struct sCase
    {
        const char* mKind;
        cChannel* mChannel;
        eGroup mGroup;
        const char* mHelp;
        QStringList mRow;
        eTab mFirst;
    } const cases[] = {
        {"input",
         Input(),
         cProcessingForm::eGroupInput,
         "InputChannelProcessing",
         {"Bank", "Overview", "Preamp", "Filter", "Gate", "Ins A", "PEQ", "Comp", "Ins B", "Delay"},
         cProcessingForm::eTabBank},
        {"mix",
         Mix(),
         cProcessingForm::eGroupMix,
         "MixChannelProcessing",
         {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "GEQ", "Comp", "Delay"},
         cProcessingForm::eTabBank},
        {"main",
         Main(),
         cProcessingForm::eGroupMix,
         "MainChannelProcessing",
         {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "GEQ", "Comp", "Delay"},
         cProcessingForm::eTabBank},
        {"DCA", DCA(), cProcessingForm::eGroupDCA, "DCAProcessing", {"Bank"}, cProcessingForm::eTabBank},
        {"monitor", Monitor(), cProcessingForm::eGroupDCA, "MonitorProcessing", {"Bank"}, cProcessingForm::eTabBank},
        {"FX send",
         FXSend(),
         cProcessingForm::eGroupFXSend,
         "FXSendProcessing",
         {"Bank", "FX Unit"},
         cProcessingForm::eTabFXUnit},
        {"FX return",
         FXReturn(),
         cProcessingForm::eGroupFXReturn,
         "FXReturnProcessing",
         {"Bank", "FX Unit", "PEQ"},
         cProcessingForm::eTabFXUnit},
        {"MIDI strip",
         MIDI(),
         cProcessingForm::eGroupMIDIStrip,
         "MIDIStripProcessing",
         {"Bank", "MIDI Strip"},
         cProcessingForm::eTabMIDIStrip},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mKind);
        ASSERT_NE(c.mChannel, nullptr) << c.mKind;
        mForm->ChangeChannel(c.mChannel);
        EXPECT_EQ(mForm->GetTabWidget()->GetShownTabGroup(), mForm->GetGroup(c.mGroup));
        EXPECT_EQ(mForm->mHelpSubKey, QString::fromLatin1(c.mHelp));
        EXPECT_EQ(Row(), c.mRow);
        EXPECT_EQ(Active(), c.mFirst);
    }

    // A mute group keeps the group shown and its sub-tag.
    ASSERT_NE(MuteGroup(), nullptr);
    mForm->ChangeChannel(MuteGroup());
    EXPECT_EQ(mForm->GetTabWidget()->GetShownTabGroup(), mForm->GetGroup(cProcessingForm::eGroupMIDIStrip));
    EXPECT_EQ(mForm->mHelpSubKey, QStringLiteral("MIDIStripProcessing"));
}

TEST_F(ProcessingForm, EachKindComesBackToItsLastTab_AndAPageIsBuiltOnceOnFirstUse)
{
    ASSERT_NE(Make(), nullptr);
    EXPECT_TRUE(StandInsMade().empty()); // nothing at start-up

    // A first show on Bank builds only the Bank page.
    mForm->ChangeChannel(Input(0));
    mForm->ShowActiveTab();
    EXPECT_EQ(StandInsMade(), std::vector<ePage>{ePageBank});
    cFormBase* bank = mForm->GetPage(ePageBank);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(mForm->GetActiveChildForm(), bank);
    EXPECT_EQ(mForm->GetTabWidget()->GetPane()->GetCurrentTabContents(), bank);

    mForm->ChangeProccessingTab(2); // gate
    EXPECT_EQ(Active(), cProcessingForm::eTabGate);
    EXPECT_EQ(StandInsMade(), (std::vector<ePage>{ePageBank, ePageGate}));
    cFormBase* gate = mForm->GetPage(ePageGate);
    EXPECT_EQ(mForm->GetActiveChildForm(), gate);

    // A second input keeps the group and the tab; nothing is rebuilt.
    mForm->ChangeChannel(Input(5));
    mForm->ShowActiveTab();
    EXPECT_EQ(Active(), cProcessingForm::eTabGate);
    EXPECT_EQ(StandInsMade().size(), 2u);

    // The mix shows its own tab; back on an input the Gate tab returns.
    mForm->ChangeChannel(Mix());
    EXPECT_EQ(Active(), cProcessingForm::eTabBank);
    mForm->ChangeProccessingTab(0); // ext in
    EXPECT_EQ(Active(), cProcessingForm::eTabExtIn);
    mForm->ChangeChannel(Input(1));
    EXPECT_EQ(Active(), cProcessingForm::eTabGate);
    EXPECT_EQ(mForm->GetTabWidget()->GetPane()->GetCurrentTabContents(), gate);
    mForm->ChangeChannel(Mix());
    EXPECT_EQ(Active(), cProcessingForm::eTabExtIn);

    // Preamp and Ext In show one page, built once.
    mForm->ChangeChannel(Input(2));
    mForm->ChangeProccessingTab(0);
    EXPECT_EQ(Active(), cProcessingForm::eTabPreamp);
    EXPECT_EQ(mForm->GetTab(cProcessingForm::eTabPreamp)->GetPage(),
              mForm->GetTab(cProcessingForm::eTabExtIn)->GetPage());
    EXPECT_EQ(std::count(StandInsMade().begin(), StandInsMade().end(), ePagePreamp), 1);
    EXPECT_EQ(mForm->GetTabWidget()->GetPane()->GetCurrentTabContents(), mForm->GetPage(ePagePreamp));
    mForm->ShowActiveTab();
    EXPECT_EQ(StandInsMade().size(), 3u);

    // A DCA, then a monitor: the same one-tab group, only the sub-tag changes.
    mForm->ChangeChannel(DCA());
    mForm->ChangeChannel(Monitor());
    EXPECT_EQ(mForm->GetTabWidget()->GetShownTabGroup(), mForm->GetGroup(cProcessingForm::eGroupDCA));
    EXPECT_EQ(mForm->mHelpSubKey, QStringLiteral("MonitorProcessing"));
    EXPECT_EQ(StandInsMade().size(), 3u);

    // The insert pages are the form's own children until the pane stacks them.
    mForm->ChangeChannel(Input(0));
    mForm->ChangeProccessingTab(1);
    EXPECT_TRUE(mForm->isAncestorOf(mForm->GetPage(ePageInsertA)));
}

TEST_F(ProcessingForm, ABlockIsRequestedOnlyWhenTheChannelHasIt)
{
    ASSERT_NE(Make(), nullptr);
    const eTab none = cProcessingForm::eTabCount; // the tab stays as it was
    struct sCase
    {
        const char* mKind;
        cChannel* mChannel;
        eTab mTabs[12]; // for states 0..11
    } const cases[] = {
        {"input",
         Input(),
         {cProcessingForm::eTabPreamp, cProcessingForm::eTabInsertA, cProcessingForm::eTabGate,
          cProcessingForm::eTabPEQ, none, cProcessingForm::eTabComp, cProcessingForm::eTabInsertB,
          cProcessingForm::eTabInputDelay, none, none, cProcessingForm::eTabFilter, none}},
        {"mix",
         Mix(),
         {cProcessingForm::eTabExtIn, cProcessingForm::eTabInsertA, none, cProcessingForm::eTabPEQ,
          cProcessingForm::eTabGEQ, cProcessingForm::eTabComp, none, cProcessingForm::eTabMixDelay, none, none, none,
          none}},
        {"FX send",
         FXSend(),
         {none, none, none, none, none, none, none, none, none, cProcessingForm::eTabFXUnit, none, none}},
        {"FX return",
         FXReturn(),
         {none, none, none, cProcessingForm::eTabFXUnitPEQ, none, none, none, none, none, cProcessingForm::eTabFXUnit,
          none, none}},
        {"DCA", DCA(), {none, none, none, none, none, none, none, none, none, none, none, none}},
        {"MIDI strip", MIDI(), {none, none, none, none, none, none, none, none, none, none, none, none}},
    };
    for (const sCase& c : cases)
    {
        ASSERT_NE(c.mChannel, nullptr) << c.mKind;
        for (int state = 0; state < 12; ++state)
        {
            SCOPED_TRACE(testing::Message() << c.mKind << " state " << state);
            mForm->ChangeChannel(c.mChannel);
            mForm->GetTabWidget()->RequestTabChange(mForm->GetTabWidget()->GetShownTabGroup()->GetTabs().first());
            const eTab before = Active();
            mForm->ChangeProccessingTab(state);
            EXPECT_EQ(Active(), c.mTabs[state] == none ? before : c.mTabs[state]);
        }
    }

    // Without a channel nothing happens.
    mForm->ChangeChannel(nullptr);
    const eTab before = Active();
    mForm->ChangeProccessingTab(2);
    EXPECT_EQ(Active(), before);
}

namespace
{
class cRecordingFilterPage : public cFormBase, public iFilterRotaryPage
{
public:
    explicit cRecordingFilterPage(std::vector<bool>& calls)
        : cFormBase(nullptr)
        , mCalls(calls)
    {
    }
    void TryToTFTConnectFilter(bool lowPass) override { mCalls.push_back(lowPass); }
    std::vector<bool>& mCalls;
};
} // namespace

TEST_F(ProcessingForm, TheFilterRotaryGoesToAnInputsBuiltFilterPage_AndScreenStatesAreTraced)
{
    std::vector<bool> calls;
    std::vector<ePage> asked;
    SetMaker(ePageFilters, [&](const sRequest& request) {
        asked.push_back(request.mPage);
        EXPECT_EQ(request.mParent, nullptr);
        return new cRecordingFilterPage(calls);
    });
    ASSERT_NE(Make(), nullptr);
    mForm->ChangeChannel(Input());
    mForm->TryToTFTConnectFilter(true); // no page yet
    EXPECT_TRUE(calls.empty());
    mForm->ShowFiltersTab();
    EXPECT_EQ(asked, std::vector<ePage>{ePageFilters});
    EXPECT_EQ(StandInsMade(), std::vector<ePage>{ePageBank}); // the input's first tab
    mForm->TryToTFTConnectFilter(true);
    mForm->TryToTFTConnectFilter(false);
    mForm->ChangeChannel(Mix());
    mForm->TryToTFTConnectFilter(true); // not an input
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));

    cTraceCapture trace;
    mForm->SetScreenState(eScreenState(3));
    EXPECT_TRUE(trace.Contains("Unknown screen state 3"));
}

TEST_F(ProcessingForm, GeometryAtBothScales_TheBarKeepsItsMinimumHeight)
{
    for (double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        UseScale(scale);
        ASSERT_NE(Make(), nullptr);
        const auto s = [scale](int units) { return int(units * scale); };
        EXPECT_EQ(mForm->size(), QSize(s(790), s(600)));
        EXPECT_EQ(mForm->GetTabWidget()->geometry(), QRect(0, s(40), s(790), s(560)));
        EXPECT_EQ(mForm->GetContextMenuSetupGeometry(), QRect(0, 0, s(790), s(40)));
        QWidget* strip = mForm->GetTabBar()->parentWidget();
        EXPECT_EQ(strip->geometry(), QRect(s(5), 0, s(785), s(40)));
        EXPECT_EQ(mForm->GetTabBar()->objectName(), QStringLiteral("TabBar"));
        EXPECT_EQ(mForm->GetTabWidget()->objectName(), QStringLiteral("TabWidget"));

        const char* const kinds[] = {"Input", "Mix", "FXReturn"};
        cChannel* const channels[] = {Input(), Mix(), FXReturn()};
        for (int kind = 0; kind < 3; ++kind)
        {
            mForm->ChangeChannel(channels[kind]);
            mForm->ShowActiveTab();
            mForm->show();
            QCoreApplication::processEvents();
            // The maximum (32) is set after the minimum (36); the layout keeps the minimum.
            EXPECT_EQ(mForm->GetTabBar()->maximumHeight(), s(32));
            EXPECT_EQ(mForm->GetTabBar()->height(), s(36));
            EXPECT_EQ(mForm->GetTabBar()->geometry().bottom(), strip->height() - 1);
            const QImage picture = mForm->grab().toImage();
            EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"),
                                      QStringLiteral("ProcessingForm_%1_%2").arg(kinds[kind]).arg(scale)));
            // The bar's strip is drawn on.
            EXPECT_TRUE(Gallery::HasContent(picture.copy(mForm->GetTabBar()->mapTo(mForm, QPoint(0, 0)).x(),
                                                         mForm->GetTabBar()->mapTo(mForm, QPoint(0, 0)).y(),
                                                         mForm->GetTabBar()->width(), mForm->GetTabBar()->height())));
        }
    }
}
