// The processing screen made the way the shell makes it, over the channel
// model's own channels of every kind: the tab row per kind, the tab each kind
// comes back to, pages built once on first use, and the block requests.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/PopupTexts.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/NetObjects/cProcessingOrderingNetObject.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/Processing/cProcessingChannelOptions.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPointer>
#include <QSpacerItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    // Copies the settings out and reports success whatever they hold, so they have to be filled in
    // before the channel model asks.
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
        UIWorld::UseGraphics();
        RegisterProcessingForms(mForms);
        RegisterProcessingForms(mForms);
        // The pages' own makers are tested with their areas: here every page is a stand-in.
        for (int page = 0; page < ePageCount; ++page)
            SetMaker(mForms, ePage(page), nullptr);
        mMixer = sMixerConfigurationSettings::Default();
        mMixer.mNumberOfMonoGroups = 8;
        mMixer.mNumberOfMonoFXSends = 2;
        mMixer.mNumberOfMonoAuxes = 8;
        mConfiguration.mMixer = mMixer;
        mConfiguration.mInput = mInput;
        // Set by address, ahead of the managers that follow, so that the channel model finds its
        // configuration while it is being built.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        // Names, points and channels are built in this order because each of the later two takes a
        // pointer to the one before it; TearDown releases them the other way round.
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mMixer, mInput);
        // Starts the record of made pages from nothing, so a test counts only what its own form
        // builds.
        ClearStandInsMade();
    }
    void TearDown() override
    {
        // The form goes before the channels it points at. The guarded pointer is null when no form
        // was made or another owner already deleted it, and deleting null does nothing.
        delete mForm.data();
        // Drops a maker a test installed: the filter test's lambda captures that test's local
        // variables by reference, and they are gone by now.
        for (int page = 0; page < ePageCount; ++page)
            SetMaker(mForms, ePage(page), nullptr);
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        Pump();
        // The source is a member of this fixture, so the global pointer is cleared before the
        // fixture dies.
        cProjectUIUtility::SetConfigurationSource(nullptr);
        // Styles and scale outlast the fixture; a test that ended at 1.5 would otherwise pass that
        // scale on to the next.
        cTabWidgetStyles::Reset();
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    // Changes the global scale. Fonts and tab styles made for the old factor are dropped first and
    // the fonts are loaded again afterwards, so that they are made for the new one. A form already
    // standing is not rebuilt here, so call Make() after it.
    static void UseScale(double scale)
    {
        cTouchScreenFontManager::Cleanup();
        cTabWidgetStyles::Reset();
        cScreenScaling::SetScalingFactor(scale);
        UIWorld::UseFonts();
    }
    // Replaces the test's form. The old one is deleted first, with its pages and options, so
    // pointers taken from it must be fetched again. The result is null if the maker gives
    // something other than a cProcessingForm, so callers assert on it.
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
    // Turns the active tab back into its enum value by comparing pointers with each tab of the
    // form; eTabCount comes back when none matches.
    eTab Active() const
    {
        const cTab* active = mForm->GetTabWidget()->GetActiveTab();
        for (int tab = 0; tab < cProcessingForm::eTabCount; ++tab)
            if (mForm->GetTab(eTab(tab)) == active)
                return eTab(tab);
        return cProcessingForm::eTabCount;
    }
    cChannel* Input(int index = 0) const { return mChannels->GetAllInputChannels().value(index); }
    // The first plain mix: main mixes and FX sends are passed over, as they have cases of their
    // own, and a GEQ is required because the tests expect the mix's row to hold that tab.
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
    // Declared after mServices, which it is built with; members are made in declaration order.
    cTouchScreenForms mForms{mServices};
    // Clears itself when the form is deleted elsewhere, so TearDown cannot delete it twice.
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
    // One form walks the table from top to bottom, so each row also covers the change from the
    // kind before it. Main follows mix and monitor follows DCA within the same group, where the
    // help tag is what tells them apart.
    struct sCase
    {
        const char* mKind;
        cChannel* mChannel;
        eGroup mGroup;
        const char* mHelp;
        QStringList mRow;
        eTab mFirst;
    } const cases[] = {
        // Until the input's select reports its order, the menu's first
        // choice (compressor first) orders the row.
        {"input",
         Input(),
         cProcessingForm::eGroupInput,
         "InputChannelProcessing",
         {"Bank", "Overview", "Preamp", "Filter", "Gate", "Ins A", "Comp", "PEQ", "Ins B", "Delay"},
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
        // Groups are compared by address: kinds that share a row must show the very same group,
        // not an equal copy.
        EXPECT_EQ(mForm->GetTabWidget()->GetShownTabGroup(), mForm->GetGroup(c.mGroup));
        EXPECT_EQ(mForm->mHelpSubKey, QString::fromLatin1(c.mHelp));
        EXPECT_EQ(Row(), c.mRow);
        EXPECT_EQ(Active(), c.mFirst);
    }

    // A mute group keeps the group shown and its sub-tag.
    ASSERT_NE(MuteGroup(), nullptr);
    // The MIDI strip was the last row of the table, so its group and tag are what the mute group
    // has to leave standing.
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

    // The argument is a block number, not an eTab: 2 is the gate here, and 0 is Ext In on a mix
    // but Preamp on an input.
    mForm->ChangeProccessingTab(2); // gate
    EXPECT_EQ(Active(), cProcessingForm::eTabGate);
    EXPECT_EQ(StandInsMade(), (std::vector<ePage>{ePageBank, ePageGate}));
    cFormBase* gate = mForm->GetPage(ePageGate);
    EXPECT_EQ(mForm->GetActiveChildForm(), gate);

    // A second input keeps the group and the tab; nothing is rebuilt.
    mForm->ChangeChannel(Input(5));
    mForm->ShowActiveTab();
    EXPECT_EQ(Active(), cProcessingForm::eTabGate);
    // Still Bank and Gate: pages belong to the form, not to a channel, so another input reuses
    // them.
    EXPECT_EQ(StandInsMade().size(), 2u);

    // The mix shows its own tab; back on an input the Gate tab returns.
    mForm->ChangeChannel(Mix());
    // The last tab is kept per group: the input's Gate is not carried over to the mix, whose group
    // has not been used yet and starts on Bank.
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
    // The page was built when the mix showed Ext In, so asking for Preamp on an input must not
    // build another.
    EXPECT_EQ(std::count(StandInsMade().begin(), StandInsMade().end(), ePagePreamp), 1);
    EXPECT_EQ(mForm->GetTabWidget()->GetPane()->GetCurrentTabContents(), mForm->GetPage(ePagePreamp));
    mForm->ShowActiveTab();
    // Bank, Gate and the shared Preamp page make three, even after a repeated show.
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
    // eTabCount matches no tab, so it is free to mark a block the channel lacks.
    const eTab none = cProcessingForm::eTabCount; // the tab stays as it was
    struct sCase
    {
        const char* mKind;
        cChannel* mChannel;
        // The index is the number passed to ChangeProccessingTab. State 3 is PEQ on an input and
        // on a mix, but the FX unit's own PEQ tab on an FX return; state 9 moves only the FX
        // kinds.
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
            // Every state starts from the row's first tab. Without this, a request that does
            // nothing would be judged from the tab the state before it chose: input state 4 would
            // start on PEQ, left by state 3.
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
// A page that is a form and a filter rotary target at once; it only notes each call's argument, so
// the test can see which requests the processing form passed on and in what order.
class cRecordingFilterPage : public cFormBase, public iFilterRotaryPage
{
public:
    explicit cRecordingFilterPage(std::vector<bool>& calls)
        : cFormBase(nullptr)
        , mCalls(calls)
    {
    }
    void TryToTFTConnectFilter(bool lowPass) override { mCalls.push_back(lowPass); }
    // The vector belongs to the test body and the page lives until TearDown, so calls may arrive
    // only while the test is running.
    std::vector<bool>& mCalls;
};
} // namespace

TEST_F(ProcessingForm, TheFilterRotaryGoesToAnInputsBuiltFilterPage_AndScreenStatesAreTraced)
{
    std::vector<bool> calls;
    std::vector<ePage> asked;
    SetMaker(mForms, ePageFilters, [&](const sRequest& request) {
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
    // The filter page still exists now, so what holds the next call back is the channel's kind,
    // not a missing page.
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
        // Cuts the fraction off instead of rounding: at 1.5 the strip's 785 units become 1177, not
        // 1178, and its left edge of 5 becomes 7.
        const auto s = [scale](int units) { return int(units * scale); };
        EXPECT_EQ(mForm->size(), QSize(s(790), s(600)));
        EXPECT_EQ(mForm->GetTabWidget()->geometry(), QRect(0, s(40), s(790), s(560)));
        EXPECT_EQ(mForm->GetContextMenuSetupGeometry(), QRect(0, 0, s(790), s(40)));
        QWidget* strip = mForm->GetTabBar()->parentWidget();
        EXPECT_EQ(strip->geometry(), QRect(s(5), 0, s(785), s(40)));
        EXPECT_EQ(strip->objectName(), QStringLiteral("layoutWidget"));
        // The strip's row: the bar at the bottom, stretched, then a spacer.
        auto* row = qobject_cast<QHBoxLayout*>(strip->layout());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->objectName(), QStringLiteral("horizontalLayout"));
        EXPECT_EQ(row->spacing(), int(std::lround(4 * scale)));
        EXPECT_EQ(row->contentsMargins(), QMargins(0, s(1), 0, 0));
        EXPECT_EQ(row->sizeConstraint(), QLayout::SetDefaultConstraint);
        ASSERT_EQ(row->count(), 2);
        EXPECT_EQ(row->itemAt(0)->widget(), mForm->GetTabBar());
        EXPECT_EQ(row->itemAt(0)->alignment(), Qt::AlignBottom);
        EXPECT_EQ(row->stretch(0), 1);
        QSpacerItem* spacer = row->itemAt(1)->spacerItem();
        ASSERT_NE(spacer, nullptr);
        EXPECT_EQ(spacer->sizeHint(), QSize(s(140), s(20)));
        EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        EXPECT_EQ(mForm->GetTabBar()->minimumSize(), QSize(0, s(36)));
        EXPECT_EQ(mForm->objectName(), QStringLiteral("ProcessingForm"));
        EXPECT_EQ(mForm->GetTabBar()->objectName(), QStringLiteral("TabBar"));
        EXPECT_EQ(mForm->GetTabWidget()->objectName(), QStringLiteral("TabWidget"));

        const char* const kinds[] = {"Input", "Mix", "FXReturn"};
        cChannel* const channels[] = {Input(), Mix(), FXReturn()};
        for (int kind = 0; kind < 3; ++kind)
        {
            mForm->ChangeChannel(channels[kind]);
            mForm->ShowActiveTab();
            mForm->show();
            // Runs the pending layout before any height is read; until then the bar could still
            // have its earlier size.
            QCoreApplication::processEvents();
            // The maximum (32) is set after the minimum (36); the layout keeps the minimum.
            EXPECT_EQ(mForm->GetTabBar()->maximumHeight(), s(32));
            // At 1.5 the maximum is 48 and the minimum 54; the bar has to come out 54 high.
            EXPECT_EQ(mForm->GetTabBar()->height(), s(36));
            // QRect::bottom() is y plus height minus 1, so this says the bar touches the strip's
            // lower edge.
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

namespace
{
// An input's order select as the engine keeps it: one byte, 1 while the EQ
// comes first, given to a new subscriber and passed on to the others.
class cOrderSelect : public cNetObject
{
public:
    cOrderSelect(const char* name, bool PEQFirst)
        : cNetObject(name, 1, false, false)
        , mValue(PEQFirst ? 1 : 0)
    {
    }
    // Taken off the router while the object is still whole: once this destructor is done, calls to
    // the overrides below would go to the base class.
    ~cOrderSelect() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        // Anything but the one parameter is left to the base class; without that, other requests
        // to the object would be lost.
        if (message.mMethod != PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mValue = message.GetDataBufferUBYTE(0);
        // Counts messages that set the value, not Report(), so a test can tell an echo from the
        // select's own change.
        ++mWrites;
        InformOtherObjects(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        SendUBYTE(connectionId, handle, destinationMethod, mValue);
    }
    // The engine's own change (a scene recall).
    void Report(bool PEQFirst)
    {
        mValue = PEQFirst ? 1 : 0;
        cSyscallPollLocker lock;
        InformSubscribersUBYTE(PARAMETER_BASE, mValue);
    }
    UBYTE mValue;
    int mWrites = 0;
};

// Adds the engine's side to the form: one order select for each input, and a holder on which the
// menu and popup can open. Input 0 starts compressor first and the other inputs PEQ first, so a
// move from Input(1) to Input(0) shows as a change of order.
class ProcessingChannelOptions : public ProcessingForm
{
protected:
    void SetUp() override
    {
        ProcessingForm::SetUp();
        // Every input's select, so that no link waits in the builder.
        for (cChannel* input : mChannels->GetAllInputChannels())
            mSelects.push_back(std::make_unique<cOrderSelect>(input->GetProcessingOrderingSelectNetObjectName(),
                                                              input->GetChannelNumber() != 0));
        ASSERT_NE(Make(), nullptr);
        mOptions = mForm->GetChannelOptions();
        ASSERT_NE(mOptions, nullptr);
        // Its menu and popup go on the holder's layers.
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600));
        mHolder->show();
        mHolder->AboutToShowForm();
    }
    void TearDown() override
    {
        Pump();
        // Holder, form, selects, channel model: each goes before what it depends on. The pump
        // between form and selects lets messages left by the closing form be handled while their
        // targets still exist.
        mHolder.reset();
        // Null by now if the holder took the form with it; the guarded pointer makes both cases
        // work.
        delete mForm.data();
        Pump();
        mSelects.clear();
        ProcessingForm::TearDown();
    }
    bool PEQFirstSelected() const
    {
        // The two switches must disagree: both on or both off would make the returned value
        // meaningless.
        EXPECT_NE(mOptions->GetChannelPEQCompSwitch()->GetIsOn(), mOptions->GetChannelCompPEQSwitch()->GetIsOn());
        return mOptions->GetChannelPEQCompSwitch()->GetIsOn();
    }
    bool Underlined() const
    {
        // PEQ and Comp are underlined together or not at all, so either one can give the answer.
        EXPECT_EQ(mForm->GetTab(cProcessingForm::eTabPEQ)->GetUnderline(),
                  mForm->GetTab(cProcessingForm::eTabComp)->GetUnderline());
        return mForm->GetTab(cProcessingForm::eTabComp)->GetUnderline();
    }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    void OpenMenu()
    {
        mOptions->GetMenu()->Open();
        // A failed assertion in this helper ends the helper only; the test that called it runs on.
        ASSERT_TRUE(mOptions->GetMenu()->IsOpen());
    }
    // The popup's button of that label.
    static cSwitchWidget* Button(cPopupMessage* popup, const char* label)
    {
        // Buttons are found by their LabelText property; null means no button carries that label,
        // which the callers assert before clicking.
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->property("LabelText").toString() == QLatin1String(label))
                return button;
        return nullptr;
    }
    std::unique_ptr<cFormHolder> mHolder;
    std::vector<std::unique_ptr<cOrderSelect>> mSelects;
    // Owned by the form: after a new Make() it has to be fetched again, as the test over both
    // scales does.
    cProcessingChannelOptions* mOptions = nullptr;
};
} // namespace

TEST_F(ProcessingChannelOptions, TheSelectedInputsOrder_MovesTheTabs_FollowsTheSelection_AndIsSentBackOnce)
{
    // Input 1 runs its compressor first; every other input its EQ.
    const QStringList PEQFirst = {"Bank",  "Overview", "Preamp", "Filter", "Gate",
                                  "Ins A", "PEQ",      "Comp",   "Ins B",  "Delay"};
    const QStringList compFirst = {"Bank",  "Overview", "Preamp", "Filter", "Gate",
                                   "Ins A", "Comp",     "PEQ",    "Ins B",  "Delay"};
    mForm->ChangeChannel(Input(1)); // input 2
    Pump();
    // A menu without a report starts compressor first, so PEQ first here shows that the input's
    // value came over the link.
    EXPECT_TRUE(PEQFirstSelected());
    EXPECT_EQ(Row(), PEQFirst);
    EXPECT_FALSE(Underlined());
    EXPECT_EQ(mOptions->GetChannelOrderTitle()->GetText(), QStringLiteral("Ip 2 Processing Ordering"));
    // Gate lies outside the pair that swaps, so it has to stay active through both swaps.
    mForm->ChangeProccessingTab(2);
    ASSERT_EQ(Active(), cProcessingForm::eTabGate);

    // Chosen in the menu: sent to the input, tabs swapped and underlined,
    // the active tab kept; and back.
    OpenMenu();
    Click(mOptions->GetChannelCompPEQSwitch());
    Pump();
    EXPECT_EQ(mSelects[1]->mValue, 0);
    EXPECT_EQ(Row(), compFirst);
    EXPECT_TRUE(Underlined());
    EXPECT_EQ(Active(), cProcessingForm::eTabGate);
    Click(mOptions->GetChannelPEQCompSwitch());
    Pump();
    EXPECT_EQ(mSelects[1]->mValue, 1);
    EXPECT_EQ(Row(), PEQFirst);
    EXPECT_FALSE(Underlined());
    EXPECT_EQ(Active(), cProcessingForm::eTabGate);

    // Input 1 reports its own order over the moved link, which goes back
    // to it once and no further.
    const int writes = mSelects[0]->mWrites;
    mForm->ChangeChannel(Input(0));
    Pump();
    EXPECT_FALSE(PEQFirstSelected());
    EXPECT_EQ(Row(), compFirst);
    EXPECT_TRUE(Underlined());
    // The link may hand the reported value back to its sender once; a second write would mean the
    // value is going round in circles.
    EXPECT_LE(mSelects[0]->mWrites - writes, 1);
    EXPECT_EQ(mSelects[0]->mValue, 0);

    // The link left input 2: its change no longer reaches the menu.
    const int input2Writes = mSelects[1]->mWrites;
    mSelects[1]->Report(false);
    Pump();
    EXPECT_FALSE(PEQFirstSelected());
    // The telling half: the menu already shows compressor first, so a leaked 0 would go unseen
    // above, while a leaked 1 would turn the menu over here.
    mSelects[1]->Report(true);
    Pump();
    EXPECT_FALSE(PEQFirstSelected());
    EXPECT_EQ(mSelects[1]->mWrites, input2Writes);
    // Input 1's own change (a recall) does.
    mSelects[0]->Report(true);
    Pump();
    EXPECT_TRUE(PEQFirstSelected());
    EXPECT_EQ(Row(), PEQFirst);
    // Puts input 1 back to compressor first, which the return from the mix relies on below.
    mSelects[0]->Report(false);
    Pump();

    // A mix shares the PEQ and Comp tabs: PEQ first, plain; back on an
    // input the menu's order shows at once.
    ASSERT_NE(Mix(), nullptr);
    mForm->ChangeChannel(Mix());
    EXPECT_FALSE(Underlined());
    QStringList mixRow = Row();
    EXPECT_LT(mixRow.indexOf("PEQ"), mixRow.indexOf("Comp"));
    EXPECT_FALSE(mOptions->GetMenu()->IsOpen());
    // An input's report arriving late, before its link is gone, leaves the
    // mix's row plain.
    mOptions->GetOrderingObject()->StoreChannelPEQComp(false);
    EXPECT_EQ(Row(), mixRow);
    EXPECT_FALSE(Underlined());
    Pump();
    mForm->ChangeChannel(Input(0));
    // Checked without a pump, so the order comes from what the menu still holds, not from a new
    // report.
    EXPECT_TRUE(Underlined());
    EXPECT_EQ(Row(), compFirst);
}

TEST_F(ProcessingChannelOptions, TheGlobalOrderAsksFirst_NoChangesNothing_YesOrdersEveryInputAndCloses)
{
    mOptions->CreateGlobalAssignments(mChannels->GetAllInputChannels());
    mOptions->CreateGlobalAssignments(mChannels->GetAllInputChannels()); // made once
    EXPECT_EQ(mOptions->GetGlobalLinkCount(), mChannels->GetAllInputChannels().size());
    mForm->ChangeChannel(Input(1));
    // Also gives the global links time to be made; confirming before that leads to the trace the
    // next test looks for.
    Pump();
    OpenMenu();
    cPopupMessage* popup = mOptions->GetGlobalOrderPopup();

    Click(mOptions->GetGlobalCompPEQSwitch());
    ASSERT_TRUE(popup->IsDisplaying());
    ASSERT_NE(Button(popup, "No"), nullptr);
    Click(Button(popup, "No"));
    // The popup's answer may wait in Qt's queue and the writes it causes in the router's, so both
    // are run, in that order.
    QCoreApplication::processEvents();
    Pump();
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_TRUE(mOptions->GetMenu()->IsOpen());
    for (const auto& select : mSelects)
        EXPECT_EQ(select->mValue, select.get() == mSelects[0].get() ? 0 : 1);

    Click(mOptions->GetGlobalCompPEQSwitch());
    ASSERT_TRUE(popup->IsDisplaying());
    ASSERT_NE(Button(popup, "Yes"), nullptr);
    Click(Button(popup, "Yes"));
    QCoreApplication::processEvents();
    Pump();
    for (const auto& select : mSelects)
        EXPECT_EQ(select->mValue, 0);
    // The selected input got the order like the others, and its report has turned the menu's
    // channel switches and tabs over.
    EXPECT_FALSE(PEQFirstSelected());
    EXPECT_TRUE(Underlined());
    EXPECT_FALSE(mOptions->GetMenu()->IsOpen());
}

TEST_F(ProcessingChannelOptions, AGlobalOrderBeforeItsLinksAreMadeIsTraced)
{
    mOptions->CreateGlobalAssignments(mChannels->GetAllInputChannels());
    cTraceCapture traces;
    // The answer is given straight to the options, with no pump since the links were asked for, so
    // they are still being made.
    mOptions->PopupResult(mOptions->GetGlobalOrderPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(traces.Contains("not every link is made yet"));
    // Lets the pending links finish before TearDown takes their ends away.
    Pump();
}

TEST_F(ProcessingChannelOptions, GatedByDynamics_ServesInputsOnly)
{
    cFormContextMenu* menu = mOptions->GetMenu();
    // The order moves the input's compressor: only the dynamics right opens it.
    menu->PermissionChanged(false, eUserPermissionInputDynamics);
    // isVisibleTo() asks whether the text would show if the setup widget did, so the check does
    // not need the menu to be on screen.
    EXPECT_TRUE(menu->GetNoPermissionText()->isVisibleTo(menu->GetSetupColouredWidget()));
    menu->PermissionChanged(true, eUserPermissionInputDynamics);
    EXPECT_FALSE(menu->GetNoPermissionText()->isVisibleTo(menu->GetSetupColouredWidget()));

    mForm->ChangeChannel(Input(0));
    menu->SetupSwitchState(true);
    EXPECT_TRUE(menu->GetSetupColouredWidget()->isVisible());
    OpenMenu();
    // A DCA hides "Setup", closes the menu and keeps it shut.
    mForm->ChangeChannel(DCA());
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->GetSetupColouredWidget()->isVisible());
    // Asking for "Setup" again must not bring it back while a DCA is selected.
    menu->SetupSwitchState(true);
    EXPECT_FALSE(menu->GetSetupColouredWidget()->isVisible());
    // A mute group closes it too, keeping the DCA's row.
    mForm->ChangeChannel(Input(0));
    menu->SetupSwitchState(true);
    // Opened afresh on an input, so it is the mute group that closes it.
    OpenMenu();
    mForm->ChangeChannel(MuteGroup());
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->GetSetupColouredWidget()->isVisible());
}

TEST_F(ProcessingChannelOptions, TheOpenMenuAtBothScales_ItsSizeColourAndRender)
{
    for (double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        mHolder.reset();
        UseScale(scale);
        ASSERT_NE(Make(), nullptr);
        mOptions = mForm->GetChannelOptions();
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600));
        mHolder->show();
        mHolder->AboutToShowForm();
        mForm->ChangeChannel(Input(0));
        Pump();
        cFormContextMenu* menu = mOptions->GetMenu();
        // darker(200) halves the brightness: the green comes out about half as strong, with its
        // alpha of 190 kept.
        EXPECT_EQ(menu->GetSetupColouredWidget()->GetColour(), QColor(0, 255, 0, 190).darker(200));
        EXPECT_EQ(menu->GetSetupColouredWidget()->geometry(), mForm->GetContextMenuSetupGeometry());
        OpenMenu();
        QCoreApplication::processEvents();
        const QSize panel(int(std::lround(300 * scale)), int(std::lround(350 * scale)));
        EXPECT_EQ(menu->GetMenuPanel()->size(), panel);
        EXPECT_EQ(mOptions->GetChannelOrderTitle()->GetText(), QStringLiteral("Ip 1 Processing Ordering"));
        // The holder is grabbed, not the form, because the menu lies on the holder's layers.
        const QImage picture = mHolder->grab().toImage();
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"),
                                  QStringLiteral("ProcessingChannelOptions_%1").arg(scale)));
        // Brings the panel's corner into the holder's coordinates, those of the picture, so that
        // the cut-out is the menu alone.
        const QRect area(menu->GetMenuPanel()->mapTo(mHolder.get(), QPoint(0, 0)), panel);
        EXPECT_TRUE(Gallery::HasContent(picture.copy(area)));
        // Closes the menu, so the next round does not take down a holder with an open one.
        mForm->ChangeChannel(DCA());
    }
}

namespace
{
// The menu's texts, switches and confirmation, each as the menu builds it.
TEST_F(ProcessingChannelOptions, TheMenusTitlesSwitchesAndConfirmation)
{
    struct sOrderSwitch
    {
        cSwitchWidget* mSwitch;
        const char* mName;
        const char* mCaption;
        const char* mStyle;
    };
    // The channel's pair latches, as it shows which order is in force; the global pair is
    // momentary, as it only asks for an order and has no state to show.
    const sOrderSwitch switches[] = {
        {mOptions->GetChannelPEQCompSwitch(), "ChannelPEQ/Comp", "PEQ/Comp", "LATCHING_GREY_GREEN"},
        {mOptions->GetChannelCompPEQSwitch(), "ChannelComp/PEQ", "Comp/PEQ", "LATCHING_GREY_GREEN"},
        {mOptions->GetGlobalPEQCompSwitch(), "GlobalPEQ/Comp", "PEQ/Comp", "MOMENTARY_GREEN"},
        {mOptions->GetGlobalCompPEQSwitch(), "GlobalComp/PEQ", "Comp/PEQ", "MOMENTARY_GREEN"},
    };
    for (const sOrderSwitch& row : switches)
    {
        SCOPED_TRACE(row.mName);
        ASSERT_NE(row.mSwitch, nullptr);
        EXPECT_EQ(row.mSwitch->objectName(), QLatin1String(row.mName));
        EXPECT_EQ(row.mSwitch->size(), QSize(55, 30));
        EXPECT_TRUE(HasSwitchLook(row.mSwitch, QLatin1String(row.mStyle)));
        auto* holder = qobject_cast<cLabeledComponent*>(row.mSwitch->parentWidget());
        ASSERT_NE(holder, nullptr);
        const auto* caption = holder->findChild<cTextDisplay*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetText(), QLatin1String(row.mCaption));
    }
    // No channel has been selected yet, so this is the menu's own starting choice.
    EXPECT_TRUE(mOptions->GetChannelCompPEQSwitch()->GetIsOn()) << "compressor first until the engine says";

    QStringList titles;
    // Switch captions are text displays too; those sitting in a labelled component are left out,
    // which leaves the menu's titles.
    for (const cTextDisplay* text : mOptions->findChildren<cTextDisplay*>())
        if (qobject_cast<cLabeledComponent*>(text->parentWidget()) == nullptr)
            titles << text->GetText();
    EXPECT_TRUE(titles.contains(QStringLiteral("Channel Processing Ordering")))
        << titles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Global Ip Processing Ordering")))
        << titles.join(QLatin1Char('|')).toStdString();

    const cPopupMessage* popup = mOptions->GetGlobalOrderPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupTexts::Title(popup), QStringLiteral("Channel Options"));
    EXPECT_EQ(PopupTexts::Lines(popup),
              QStringList({QStringLiteral("All Ip Channels will be affected."), QStringLiteral("Continue?")}));
    EXPECT_EQ(PopupTexts::ButtonLabels(popup), QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
}
} // namespace
