// The inputs' and mixes' overview tabs on the real processing form: their
// panels by name and place at two scales, a press or double-click on a panel
// opening that block's tab (a release or a key press opening nothing), the
// makers registered with the processing pages, and the gate and compressor
// titles by type.

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "KVNet/Core/cNetObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/cChannelOverviewForms.h"
#include "TouchScreen/Forms/Processing/Overview/cDelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQTypeDriver.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "TouchScreen/Forms/Processing/Overview/InsertSummary.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertSummaryWidget.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertsInPopup.h"
#include "TouchScreen/Forms/Processing/Overview/cPreampOverviewForm.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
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
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>

namespace
{
using eTab = cProcessingForm::eTab;

// Hands the UI the same two settings structs that the fixture builds its channel manager from, so
// what the forms read and what the channels were made with agree. Both getters copy the struct out
// and report success, which means a test that changes a member affects later reads only.
class cOverviewConfiguration : public iProjectUIConfigurationSource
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

// Fixture for the overview tests: a router, the processing form registry, a configuration and the
// name, point and channel managers. A test puts its overview in mOverview, and TearDown then
// destroys it even when an ASSERT ends the test early. An overview kept only in a local pointer
// has to be deleted by the test itself.
class ChannelOverviewForms : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last in TearDown, so the net objects made
        // in between are created and destroyed while its router world exists.
        cRouterFixture::SetUp();
        UseScale(1.0);
        UIWorld::UseGraphics();
        RegisterProcessingForms(mForms);
        // The mixer settings are filled in before the source is published and before
        // cChannelManager is built from them further down. Moved below either step, that step
        // would work with a default-constructed struct instead.
        mConfiguration.mMixer = sMixerConfigurationSettings::Default();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        // The point manager is given the raw pointer of the name manager, and the channel manager
        // that of the point manager. TearDown therefore resets the three in the opposite order, so
        // that none outlives the one it was given.
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
    }
    void TearDown() override
    {
        // Both are QPointers, which turn null when their object dies, so deleting here does
        // nothing if the test has already deleted the overview or the form. The overview goes
        // first because it was constructed with the form as an argument.
        delete mOverview.data();
        delete mForm.data();
        Pump();
        for (int page = 0; page < ProcessingPages::ePageCount; ++page)
            ProcessingPages::SetMaker(mForms, ProcessingPages::ePage(page), nullptr);
        // The widgets are gone by now. Forms and overviews have been given channels owned by this
        // manager, so the managers may only be dropped after them.
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        Pump();
        // The source points at a member of this fixture. It is cleared before the fixture ends,
        // since the next test has its own fixture object and would otherwise meet a dangling
        // pointer.
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cTabWidgetStyles::Reset();
        // A test may end at a scale of 1.5, and the factor is global, so it is put back to 1.0 for
        // whatever runs next in the same process.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    // Changes the global scale in a fixed order: the fonts and tab styles set up for the old
    // factor are dropped, the factor is set, then the fonts are set up again. Widgets made earlier
    // are not rebuilt, so call this before making the widget to be measured.
    static void UseScale(double scale)
    {
        cTouchScreenFontManager::Cleanup();
        cTabWidgetStyles::Reset();
        cScreenScaling::SetScalingFactor(scale);
        UIWorld::UseFonts();
    }
    // Makes the form through the registry, by name and with the unified screen type, in the way
    // the shell asks for it, and deletes the previous one first. The result is null if the
    // registry gives back nothing or an object of another class, so callers assert on it before
    // using mForm.
    cProcessingForm* MakeForm()
    {
        delete mForm.data();
        mForm = qobject_cast<cProcessingForm*>(
            mForms.Make(QString::fromLatin1(ShellForms::cProcessingForm), nullptr,
                        {{QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_UNIFIED)}}));
        return mForm.data();
    }
    // Finds the open tab by comparing the tab widget's active tab with each of the form's tabs. If
    // none matches it returns eTabCount, which equals no real tab, so a comparison with an
    // expected tab fails rather than passing by accident. It needs a live mForm.
    eTab Active() const
    {
        const cTab* active = mForm->GetTabWidget()->GetActiveTab();
        for (int tab = 0; tab < cProcessingForm::eTabCount; ++tab)
            if (mForm->GetTab(eTab(tab)) == active)
                return eTab(tab);
        return cProcessingForm::eTabCount;
    }
    // QList::value gives a null pointer when there are no input channels, where indexing would run
    // off the list.
    cChannel* Input() const { return mChannels->GetAllInputChannels().value(0); }
    // The first mix output that is neither a main nor an FX send and that has a graphic EQ, as the
    // mix cases press the GEQ panel and expect its tab. Null if the configuration has no such
    // channel.
    cChannel* Mix() const
    {
        for (cChannel* channel : mChannels->GetAllMixOutputChannels())
            if (!channel->IsMain() && !channel->IsFXSend() && channel->HasGEQ())
                return channel;
        return nullptr;
    }
    // The panels of a form by object name with their design geometry, in
    // creation order.
    static std::vector<std::pair<QString, QRect>> Panels(const QWidget* form)
    {
        // Looks at direct children only, so widgets nested inside a panel are left out, as are
        // children whose object name does not end in "Overview". Since the result is a vector
        // compared element by element, the expected tables must keep the same order as the
        // children.
        std::vector<std::pair<QString, QRect>> panels;
        for (QObject* child : form->children())
            if (auto* widget = qobject_cast<QWidget*>(child);
                widget != nullptr && widget->objectName().endsWith("Overview"))
                panels.emplace_back(widget->objectName(), widget->geometry());
        return panels;
    }

    // Declared ahead of mForms, which is constructed from a reference to it. Members are built in
    // declaration order and destroyed in reverse, so the services outlive the registry.
    cTouchScreenServices mServices;
    cTouchScreenForms mForms{mServices};
    QPointer<cProcessingForm> mForm;
    QPointer<cFormBase> mOverview;
    cOverviewConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
};

// The selector lite's byte-valued type parameters.
class cTypeSource : public cNetObject
{
public:
    // The object name is the one the panels' links use as their source, as the link tables in
    // BlockPanelsLinkTheirTables show. That is why a value reported here arrives at the gate and
    // compressor watchers without the test touching them.
    cTypeSource()
        : cNetObject("Control Surface Channel Selector Lite", 200, false, false)
    {
    }
    // Unregisters in this class's own destructor, before the base part is torn down, so the object
    // is no longer on the net while it is being taken apart.
    ~cTypeSource() override { Unregister(); }
    void Report(UWORD method, UBYTE value)
    {
        // The poll locker is held for the length of the notification and released on return.
        // Callers pump afterwards, outside the lock.
        cSyscallPollLocker lock;
        InformSubscribersUBYTE(method, value);
    }
};

// The highlights of one kind in a panel: what each marks (by key) and
// where, each hidden until its manager shows it.
template<typename tHighlight, typename tKey>
std::vector<std::pair<int, QRect>> Marks(const QWidget* panel, tKey key)
{
    // The key is a pointer to a member function, so one template serves both GetTarget and
    // GetMonitorSourcePoint. The search goes through all levels below the panel, and each
    // rectangle is relative to the highlight's own parent. isVisibleTo asks whether the highlight
    // would show if the panel did, so the check has meaning even for a panel that was never shown.
    std::vector<std::pair<int, QRect>> marks;
    for (const tHighlight* highlight : panel->findChildren<tHighlight*>())
    {
        EXPECT_FALSE(highlight->isVisibleTo(panel));
        marks.emplace_back(int((highlight->*key)()), highlight->geometry());
    }
    return marks;
}

// A fixed-size panel keeps its scaled size, each length rounded.
QRect Scaled(int x, int y, int w, int h)
{
    // Positions and sizes go through different scaling functions, as the panels' do. At 1.5 a
    // width of 120 is exactly 180, but a height of 267 comes to 400.5, so there the choice of
    // rounding decides the last pixel.
    return QRect(cZEMScreenScaling::ScaleEdge(x), cZEMScreenScaling::ScaleEdge(y), cZEMScreenScaling::ScaleRounded(w),
                 cZEMScreenScaling::ScaleRounded(h));
}
} // namespace

TEST_F(ChannelOverviewForms, PanelsByNameAndPlace_AtEachScale)
{
    ASSERT_NE(MakeForm(), nullptr);
    for (const double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        // The scale is set before the overview is constructed; the form made above keeps the scale
        // it was made at and only serves as the constructor's argument here.
        UseScale(scale);
        auto* input = new cInputOverviewForm(mServices, mForm, nullptr);
        mOverview = input;
        EXPECT_EQ(input->objectName(), QStringLiteral("InputOverviewForm"));
        EXPECT_EQ(input->mHelpKey, QStringLiteral("Overview"));
        EXPECT_EQ(input->size(), scale == 1.0 ? QSize(790, 560) : QSize(1185, 840));
        // Design coordinates, listed in creation order. Across: 10 + 120 = 130, then 135 + 195 =
        // 330, 335 + 320 = 655 and 660 + 120 = 780, with gaps of 5 and a margin of 10 to reach
        // 790. Down: 10 + 267 = 277, then 283 + 267 = 550, with 10 more to reach 560. The two
        // short panels split the lower row: 283 + 131 = 414, then 419 + 131 = 550.
        const std::vector<std::pair<QString, QRect>> inputPanels = {
            {"PreampOverview", Scaled(10, 10, 120, 267)},       {"FiltersOverview", Scaled(135, 10, 195, 267)},
            {"GateOverview", Scaled(335, 10, 320, 267)},        {"PEQOverview", Scaled(10, 283, 320, 267)},
            {"CompressorOverview", Scaled(335, 283, 320, 267)}, {"InsertAOverview", Scaled(660, 10, 120, 267)},
            {"InsertBOverview", Scaled(660, 283, 120, 131)},    {"DelayOverview", Scaled(660, 419, 120, 131)},
        };
        EXPECT_EQ(Panels(input), inputPanels);
        // The source text must sit inside the preamp's inner panel and not directly on the preamp
        // form.
        EXPECT_EQ(input->GetPreampPanel()->GetSourceDescription()->parentWidget(), input->GetPreampPanel()->GetPanel());
        input->resize(input->size());
        EXPECT_TRUE(
            Gallery::Save(input->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                          scale == 1.0 ? QStringLiteral("InputOverview_s1") : QStringLiteral("InputOverview_s1.5")));
        delete input;

        auto* mix = new cMixOverviewForm(mServices, mForm, nullptr);
        mOverview = mix;
        EXPECT_EQ(mix->objectName(), QStringLiteral("MixOverviewForm"));
        EXPECT_EQ(mix->size(), scale == 1.0 ? QSize(790, 560) : QSize(1185, 840));
        // The mix uses the same grid with three columns, 10 to 330, 335 to 655 and 660 to 780. It
        // has one insert, so the delay panel takes the full 267 of the lower row where the input's
        // takes 131.
        const std::vector<std::pair<QString, QRect>> mixPanels = {
            {"ExtInOverview", Scaled(10, 10, 320, 267)},   {"PEQOverview", Scaled(335, 10, 320, 267)},
            {"GEQOverview", Scaled(10, 283, 320, 267)},    {"CompressorOverview", Scaled(335, 283, 320, 267)},
            {"InsertOverview", Scaled(660, 10, 120, 267)}, {"DelayOverview", Scaled(660, 283, 120, 267)},
        };
        EXPECT_EQ(Panels(mix), mixPanels);
        EXPECT_TRUE(
            Gallery::Save(mix->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                          scale == 1.0 ? QStringLiteral("MixOverview_s1") : QStringLiteral("MixOverview_s1.5")));
        delete mix;
        Pump();
    }
}

// The preamp's filters have a panel of their own, and a mix has none: the
// PEQ panels' graphs show the bands alone. With the bands flat, the graph
// below its 0 dB line is the bare plotting area, not a filter's fill.
TEST_F(ChannelOverviewForms, ThePEQPanelsShowTheBandsWithoutTheFilters)
{
    ASSERT_NE(MakeForm(), nullptr);
    for (const bool input : {true, false})
    {
        SCOPED_TRACE(input ? "input" : "mix");
        // The cast gives both branches of the conditional one common type; the two overview
        // classes are unrelated pointers to the compiler otherwise.
        mOverview = input ? static_cast<cFormBase*>(new cInputOverviewForm(mServices, mForm, nullptr))
                          : new cMixOverviewForm(mServices, mForm, nullptr);
        auto* peq = mOverview->findChild<cPEQOverviewForm*>();
        ASSERT_NE(peq, nullptr);
        cParametricWidget* graph = peq->GetGraph();
        EXPECT_FALSE(graph->GetPreampHPFBand()->IsVisible());
        EXPECT_FALSE(graph->GetPreampLPFBand()->IsVisible());
        Pump();
        const QImage picture = graph->grab().toImage();
        // Columns between the grid's lines, halfway down the lower half.
        const int y = picture.height() * 3 / 4;
        // Counts the columns of the middle three quarters whose pixel is exactly the plotting
        // area's colour, and asks for a third of them. For a picture 240 wide the columns are 30
        // to 209, 180 in all, and at least 60 must be bare. The slack leaves room for grid lines
        // and other drawing, while a fill under the curve would cover nearly all of them.
        int bare = 0;
        for (int x = picture.width() / 8; x < picture.width() * 7 / 8; ++x)
            bare += picture.pixelColor(x, y) == QColor(11, 11, 11) ? 1 : 0;
        EXPECT_GE(bare, picture.width() / 4) << "of " << picture.width() * 3 / 4 << " columns";
        // Deleted through the QPointer, which is then null, so the next round starts with no
        // overview and TearDown has nothing left to delete.
        delete mOverview.data();
        Pump();
    }
}

TEST_F(ChannelOverviewForms, PressOrDoubleClickOpensTheBlocksTab_ReleaseAndKeysDoNot)
{
    ASSERT_NE(MakeForm(), nullptr);
    auto* input = new cInputOverviewForm(mServices, mForm, nullptr);
    mOverview = input;
    struct sCase
    {
        QWidget* mPanel;
        eTab mTab;
    };
    const sCase inputCases[] = {
        {input->GetPreampPanel(), cProcessingForm::eTabPreamp},
        {input->GetFiltersPanel(), cProcessingForm::eTabFilter},
        {input->GetGatePanel(), cProcessingForm::eTabGate},
        {input->GetInsertAPanel(), cProcessingForm::eTabInsertA},
        {input->GetPEQPanel(), cProcessingForm::eTabPEQ},
        {input->GetCompressorPanel(), cProcessingForm::eTabComp},
        {input->GetInsertBPanel(), cProcessingForm::eTabInsertB},
        {input->GetDelayPanel(), cProcessingForm::eTabInputDelay},
    };
    // The channel is set first because it is an input's tabs that the input cases expect to open;
    // the mix cases below switch the form to a mix for the same reason.
    mForm->ChangeChannel(Input());
    mForm->ShowActiveTab();
    for (const sCase& c : inputCases)
    {
        SCOPED_TRACE(c.mPanel->objectName().toStdString());
        // Each case starts from a tab other than its target, as a press that did nothing would
        // pass if the target were already open. That is why the preamp case moves on to 2 here,
        // and why the gate case below uses 3 where the others use 2.
        mForm->ChangeProccessingTab(0);
        if (c.mTab == cProcessingForm::eTabPreamp)
            mForm->ChangeProccessingTab(2);
        const eTab before = Active();
        // A release and a key press leave the tab as it is.
        QTest::mouseRelease(c.mPanel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QTest::keyClick(c.mPanel, Qt::Key_A);
        EXPECT_EQ(Active(), before);
        // The point (60, 60) lies inside even the smallest panel, 120 by 131. QTest delivers the
        // event straight to the widget it is given, so this shows what the panel does with a
        // press, not whether a child widget on top would have taken it.
        QTest::mousePress(c.mPanel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        EXPECT_EQ(Active(), c.mTab);
        // A double-click navigates as a press does.
        mForm->ChangeProccessingTab(c.mTab == cProcessingForm::eTabGate ? 3 : 2);
        QTest::mouseDClick(c.mPanel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        EXPECT_EQ(Active(), c.mTab);
    }
    // A touch on a value box or indicator reaches the panel underneath.
    cPreampOverviewForm* preamp = input->GetPreampPanel();
    // The presses above bypass the child widgets, so pass-through is checked on its own: with this
    // attribute Qt skips the control when it looks for the widget under the pointer, and the event
    // goes to the panel below. The casts bring the different widget classes into one list.
    for (QWidget* control :
         {static_cast<QWidget*>(preamp->GetGain()), static_cast<QWidget*>(preamp->GetGainValue()),
          static_cast<QWidget*>(preamp->GetTrimValue()), static_cast<QWidget*>(preamp->Get48VSwitch()),
          static_cast<QWidget*>(preamp->GetPolaritySwitch())})
        EXPECT_TRUE(control->testAttribute(Qt::WA_TransparentForMouseEvents)) << control->objectName().toStdString();
    delete input;

    auto* mix = new cMixOverviewForm(mServices, mForm, nullptr);
    mOverview = mix;
    const sCase mixCases[] = {
        {mix->GetExtInPanel(), cProcessingForm::eTabExtIn},     {mix->GetInsertPanel(), cProcessingForm::eTabInsertA},
        {mix->GetPEQPanel(), cProcessingForm::eTabPEQ},         {mix->GetGEQPanel(), cProcessingForm::eTabGEQ},
        {mix->GetCompressorPanel(), cProcessingForm::eTabComp}, {mix->GetDelayPanel(), cProcessingForm::eTabMixDelay},
    };
    mForm->ChangeChannel(Mix());
    for (const sCase& c : mixCases)
    {
        SCOPED_TRACE(c.mPanel->objectName().toStdString());
        // The same rule as for the inputs: the PEQ case starts from 4 and the others from 3, so
        // the press has to change the tab to pass.
        mForm->ChangeProccessingTab(c.mTab == cProcessingForm::eTabPEQ ? 4 : 3);
        QTest::mousePress(c.mPanel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        EXPECT_EQ(Active(), c.mTab);
    }
}

TEST_F(ChannelOverviewForms, TheProcessingPagesMakeBothOverviews_TheFormItsInsertsInPopupHidden)
{
    ASSERT_NE(MakeForm(), nullptr);
    const QList<cInsertsInPopup*> popups = mForm->findChildren<cInsertsInPopup*>();
    // The form has exactly one inserts popup, built with the form and not on first use, and it
    // must start both closed and hidden.
    ASSERT_EQ(popups.size(), 1);
    EXPECT_FALSE(popups[0]->IsOpen());
    EXPECT_TRUE(popups[0]->isHidden());
    mForm->ChangeChannel(Input());
    mForm->ShowActiveTab();
    // Showing the form's active tab above may already have made pages. Emptying the record here
    // means the check below speaks only for the two overviews requested in this test.
    ProcessingPages::ClearStandInsMade();
    // One request is used twice with only mPage changed, so both overviews are made with the same
    // form and tab widget. The caller owns what Make returns, hence the unique_ptrs, which are
    // reset while the form still exists.
    ProcessingPages::sRequest request{ProcessingPages::ePageInputOverview, *mForm, *mForm->GetTabWidget(), nullptr};
    std::unique_ptr<cFormBase> input(ProcessingPages::Make(request));
    EXPECT_NE(qobject_cast<cInputOverviewForm*>(input.get()), nullptr);
    request.mPage = ProcessingPages::ePageMixOverview;
    std::unique_ptr<cFormBase> mix(ProcessingPages::Make(request));
    EXPECT_NE(qobject_cast<cMixOverviewForm*>(mix.get()), nullptr);
    EXPECT_TRUE(ProcessingPages::StandInsMade().empty());
    input.reset();
    mix.reset();
    Pump();
}

// A copy, paste or reset waiting on the surface shows the overview's
// targets only through the managers: each highlight of the overviews the
// processing form opens is handed to its manager.
TEST_F(ChannelOverviewForms, TheOverviewTabsOfTheProcessingForm_HandEveryHighlightToItsManager)
{
    UIWorld::cStandInCopyPasteReset copyPaste;
    UIWorld::cStandInListen listen;
    // The managers are put in place before the form is made, so they are available whenever the
    // form or its overview tabs ask the services for them.
    mServices.SetCopyPasteResetManager(&copyPaste);
    mServices.SetListenManager(&listen);
    ASSERT_NE(MakeForm(), nullptr);
    const std::pair<cChannel*, eTab> cases[] = {{Input(), cProcessingForm::eTabInputOverview},
                                                {Mix(), cProcessingForm::eTabMixOverview}};
    for (const auto& [channel, tab] : cases)
    {
        ASSERT_NE(channel, nullptr);
        mForm->ChangeChannel(channel);
        // The overview is looked up only after its tab has been requested and shown, as the search
        // has to find the page that the form itself made for the tab.
        mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(tab));
        mForm->ShowActiveTab();
        cFormBase* overview = tab == cProcessingForm::eTabInputOverview
                                  ? static_cast<cFormBase*>(mForm->findChild<cInputOverviewForm*>())
                                  : mForm->findChild<cMixOverviewForm*>();
        ASSERT_NE(overview, nullptr) << tab;
        const QList<cCPRHighlightWidget*> targets = overview->findChildren<cCPRHighlightWidget*>();
        const QList<cListenHighlightWidget*> points = overview->findChildren<cListenHighlightWidget*>();
        // The loops below would pass without checking anything if an overview had no highlights,
        // so both lists must hold at least one.
        EXPECT_FALSE(targets.isEmpty());
        EXPECT_FALSE(points.isEmpty());
        for (const cCPRHighlightWidget* highlight : targets)
            EXPECT_EQ(copyPaste.mTargets.count(highlight), 1u) << tab << " target " << int(highlight->GetTarget());
        for (const cListenHighlightWidget* highlight : points)
            EXPECT_EQ(listen.mPoints.count(highlight), 1u)
                << tab << " point " << int(highlight->GetMonitorSourcePoint());
    }
    delete mForm.data();
    Pump();
    mServices.SetCopyPasteResetManager(nullptr);
    mServices.SetListenManager(nullptr);
}

TEST_F(ChannelOverviewForms, GateAndCompressorTitlesFollowTheirType)
{
    ASSERT_NE(MakeForm(), nullptr);
    auto* input = new cInputOverviewForm(mServices, mForm, nullptr);
    mOverview = input;
    // A selector lite that reports the types.
    cTypeSource selector;
    Pump();
    cGateOverviewForm* gate = input->GetGatePanel();
    cCompressorOverviewForm* comp = input->GetCompressorPanel();
    EXPECT_EQ(gate->GetTitle(), QStringLiteral("Gate"));
    // Until the channel's model arrives the watcher holds the RMS model.
    EXPECT_EQ(comp->GetTitle(), QStringLiteral("Compressor Manual RMS"));
    // Sends one type and lets it travel all the way: the pump delivers it to the watcher, and
    // processEvents runs anything that was queued for the GUI thread. Without the second step a
    // title could still be the old one when it is compared.
    const auto report = [&](UWORD parameter, UWORD value) {
        selector.Report(parameter, UBYTE(value));
        Pump();
        QCoreApplication::processEvents();
    };
    // 4122 is 0x101A, the parameter linked to the gate's type watcher, and 4171 further down is
    // 0x104B, the one linked to the compressor's.
    report(4122, 1);
    EXPECT_EQ(gate->GetTitle(), QStringLiteral("Ducker"));
    {
        // An unknown type is traced and the title stays as it was. The test does this while the
        // title reads "Ducker", since a fallback to the default "Gate" would go unseen if it began
        // there.
        cTraceCapture traces;
        report(4122, 2);
        EXPECT_TRUE(traces.Contains("Unhandled Gate Type: 2"));
        EXPECT_EQ(gate->GetTitle(), QStringLiteral("Ducker"));
    }
    report(4122, 0);
    EXPECT_EQ(gate->GetTitle(), QStringLiteral("Gate"));
    // Indexed by the type value: type 1 is the RMS model the watcher starts with, and type 6 the
    // peak limiter. The loop begins at 0, so the title has to change at every step, and type 7
    // gives the bare word.
    const char* const titles[] = {
        "Compressor Manual Peak", "Compressor Manual RMS",      "Compressor Opto", "Compressor 16T", "Compressor 16 VU",
        "Compressor Ducker",      "Compressor Peak Limiter 76", "Compressor"};
    for (int type = 0; type < 8; ++type)
    {
        report(4171, UWORD(type));
        EXPECT_EQ(comp->GetTitle(), QString::fromLatin1(titles[type])) << type;
    }
}

TEST(PreampOverviewSource, ShortDescriptionsAndPairs)
{
    struct sCase
    {
        const char* mOwn;
        bool mStereoAssigned;
        const char* mPaired;
        const char* mShown;
    } const cases[] = {
        {"Stage, 5", false, "", "Stage 5"},              // mono: every comma removed
        {"Stage, 1", true, "Stage, 2", "Stage 1/2"},     // a pair
        {"Unassigned", false, "Stage, 2", "Unassigned"}, // stereo fed by the unassigned point
        {"Ch,an, 3", true, "Other 4", "Chan 3"},         // partner without a comma
        {"Rack, 7", true, "Rack,", "Rack 7/"},           // partner's comma at its end
    };
    // The flag decides whether the partner is read at all: the third case passes "Stage, 2" with
    // false and nothing of it appears. With true, the part after the partner's comma follows a
    // slash, so "Stage, 1" and "Stage, 2" give "Stage 1/2", while a partner with no comma adds no
    // slash.
    for (const sCase& c : cases)
        EXPECT_EQ(cPreampOverviewForm::SourceText(QString::fromLatin1(c.mOwn), c.mStereoAssigned,
                                                  QString::fromLatin1(c.mPaired)),
                  QString::fromLatin1(c.mShown))
            << c.mOwn;
}

TEST_F(ChannelOverviewForms, PreampGainReadsTwentyDecibelsLowerWithThePad)
{
    ASSERT_NE(MakeForm(), nullptr);
    auto* input = new cInputOverviewForm(mServices, mForm, nullptr);
    mOverview = input;
    Pump();
    cPreampOverviewForm* preamp = input->GetPreampPanel();
    // Sets the pad, then the gain, and returns the text the value box ends up with. The pad goes
    // to its switcher as a one-byte parameter, and the gain through the wrapper as a controller
    // value.
    const auto gainText = [&](UWORD gain, UBYTE pad) {
        const UBYTE state[] = {pad};
        Post(preamp->GetPadSwitcher()->GetHandle(), PARAMETER_BASE, state, 1);
        Pump();
        {
            // The lock covers just the post and its scope closes before the pump runs, the same
            // pattern as in cTypeSource::Report.
            cSyscallPollLocker lock;
            preamp->GetGainWrapper()->PostContinuousControllerValue(gain);
        }
        Pump();
        // Handling one queued event can queue another, so the Qt queue is run several times before
        // the text is read.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return preamp->GetGainValue()->GetText();
    };
    // The three readings fit 256 steps to a decibel with 0 dB at 0x8000. 0x9400 is 0x1400, or
    // 5120, above that and 5120 / 256 = 20; 0xBC00 is 15360 above and gives 60. The second call
    // repeats the gain and changes only the pad, so the drop from 20 to 0 is the pad's doing.
    EXPECT_EQ(gainText(0x9400, 0), QStringLiteral("20  dB"));
    EXPECT_EQ(gainText(0x9400, 1), QStringLiteral("0  dB"));
    EXPECT_EQ(gainText(0xBC00, 0), QStringLiteral("60  dB"));
}

TEST(InsertSummaryRules, SocketLocationsAsData)
{
    // One row per location. A null picture name means that no pixmap is expected, and an empty
    // port that the socket has no number. The XLR sockets show an "Out" picture for the send and
    // an "In" one for the return; the others use one picture both ways. The rows with 200 and -1
    // lie outside the run of locations and must behave like the empty ones.
    struct sRow
    {
        int mLocation;
        const char* mWord;
        const char* mSend;
        const char* mReturn;
        const char* mPort;
    } const rows[] = {
        {0, "Surface", ":/Out xlr.png", ":/In xlr.png", ""},
        {1, "Surface", ":/RJ.png", ":/RJ.png", ""},
        {2, "Surface", ":/I-O Port.png", ":/I-O Port.png", "4"},
        {3, "Surface", ":/I-O Port.png", ":/I-O Port.png", "5"},
        {4, "Tarvex", ":/Out xlr.png", ":/In xlr.png", ""},
        {5, "Tarvex", ":/RJ.png", ":/RJ.png", ""},
        {6, "Tarvex", ":/RJ.png", ":/RJ.png", ""},
        {7, "", nullptr, nullptr, ""},
        {8, "Tarvex", ":/I-O Port.png", ":/I-O Port.png", "1"},
        {9, "Tarvex", ":/I-O Port.png", ":/I-O Port.png", "2"},
        {10, "Tarvex", ":/I-O Port.png", ":/I-O Port.png", "3"},
        {11, "", nullptr, nullptr, ""},
        {12, "", nullptr, nullptr, ""},
        {13, "", nullptr, nullptr, ""},
        {200, "", nullptr, nullptr, ""},
        {-1, "", nullptr, nullptr, ""},
    };
    // Each picture, drawn while the resources lack it, is known by its probe pixel.
    const auto probe = [](const QPixmap& picture) { return picture.toImage().pixelColor(2, 2); };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mLocation);
        EXPECT_EQ(InsertSummary::ShortLocationDescription(row.mLocation), QString::fromLatin1(row.mWord));
        EXPECT_EQ(InsertSummary::IOPortNumber(row.mLocation), QString::fromLatin1(row.mPort));
        const QPixmap send = InsertSummary::PixmapForLocation(row.mLocation, true);
        const QPixmap back = InsertSummary::PixmapForLocation(row.mLocation, false);
        EXPECT_EQ(send.isNull(), row.mSend == nullptr);
        EXPECT_EQ(back.isNull(), row.mReturn == nullptr);
        // A null pixmap has no pixel to probe and its name would be a null pointer, so size and
        // colour are compared only where a picture is expected.
        if (row.mSend != nullptr)
        {
            EXPECT_EQ(send.size(), QSize(56, 45));
            EXPECT_EQ(probe(send), InsertSummary::ProbeColour(row.mSend));
            EXPECT_EQ(probe(back), InsertSummary::ProbeColour(row.mReturn));
        }
    }
    // The four probes tell the pictures apart.
    const QColor probes[] = {InsertSummary::ProbeColour(":/RJ.png"), InsertSummary::ProbeColour(":/I-O Port.png"),
                             InsertSummary::ProbeColour(":/In xlr.png"), InsertSummary::ProbeColour(":/Out xlr.png")};
    // Compares each pair once. If two pictures shared a probe colour, the table above could not
    // notice one being shown in place of the other.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(probes[i], probes[j]);
}

TEST(InsertSummaryRules, TheSummariesOfEachState)
{
    using namespace InsertSummary;
    // Builds a patching that is assigned in full, so that the result depends on the return's
    // parent, the unit and the socket locations. The partner's send location matters for a stereo
    // insert.
    const auto patched = [](eReturnParent parent, int unit, bool stereo, int send, int back, int partner) {
        sPatching patching;
        patching.mFullyAssigned = true;
        patching.mAssignedFlag = true;
        patching.mReturnParent = parent;
        patching.mUnitIndex = unit;
        patching.mStereo = stereo;
        patching.mSendLocation = send;
        patching.mReturnLocation = back;
        patching.mPartnerSendLocation = partner;
        return patching;
    };
    // Only the assigned flag is raised here, not the full assignment, and that difference alone
    // separates "Partially Assigned!" from "Unassigned".
    sPatching partial;
    partial.mAssignedFlag = true;
    sPatching unassigned;
    // Units count from 0, so FX unit 4 reads "FX Unit 5" and a stereo Skarn on 2 reads "3/4". For
    // sockets, words that differ are joined and marked: send 9 is Tarvex and return 0 is Surface,
    // hence "Tarvex/Surface!". In stereo a partner's send elsewhere does the same, as 4 with
    // partner 0 shows, while 4 with partner 5 stays "Tarvex". The mono rows carry 13 as partner, a
    // location with no word.
    struct sCase
    {
        const char* mName;
        sPatching mPatching;
        eView mView;
        const char* mText;
        bool mSendImage;
    } const cases[] = {
        {"partial", partial, ePartial, "Partially\nAssigned!", false},
        {"unassigned", unassigned, eUnassigned, "Unassigned", false},
        {"surface out and in", patched(eSocketParent, 0, false, 0, 0, 13), eSocket, "Surface", false},
        {"Tarvex port 2 to surface", patched(eSocketParent, 0, false, 9, 0, 13), eSocket, "Tarvex/Surface!", true},
        {"stereo sends apart", patched(eSocketParent, 0, true, 4, 4, 0), eSocket, "Tarvex/Surface!", false},
        {"stereo sends together", patched(eSocketParent, 0, true, 4, 4, 5), eSocket, "Tarvex", false},
        {"FX unit 5", patched(eFXUnitParent, 4, false, 13, 13, 13), eFXUnit, "FX Unit 5", false},
        {"Skarn pair", patched(eSkarnParent, 2, true, 13, 13, 13), eSkarn, "Skarn: 3/4", false},
        {"Skarn mono", patched(eSkarnParent, 0, false, 13, 13, 13), eSkarn, "Skarn: 1", false},
        {"channel return", patched(eOtherParent, 0, false, 13, 13, 13), eHidden, "", false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const sSummary summary = Summarise(c.mPatching);
        EXPECT_EQ(summary.mView, c.mView);
        EXPECT_EQ(summary.mDescription, QString::fromLatin1(c.mText));
        EXPECT_EQ(summary.mShowSendImage, c.mSendImage);
    }
}

TEST_F(ChannelOverviewForms, InsertSummaryTitlesHidingAndTheInSwitch)
{
    cInsertSummaryWidget a(mServices, nullptr);
    // Init tells the widget which insert point it stands for, and the title follows from that
    // together with the channel: the same widget reads "Insert A" here and "Insert" once a mix is
    // set.
    a.Init(cChannel::INSERT_POINT_A);
    cInsertSummaryWidget b(mServices, nullptr);
    b.Init(cChannel::INSERT_POINT_B);
    a.resize(160, 220);
    a.show();
    // No channel: only the panel and its title.
    EXPECT_EQ(a.GetView(), InsertSummary::eHidden);
    EXPECT_EQ(a.GetTitle(), QStringLiteral("Insert A"));
    EXPECT_EQ(b.GetTitle(), QStringLiteral("Insert B"));
    for (QWidget* shown : {static_cast<QWidget*>(a.GetLogo()), static_cast<QWidget*>(a.GetDescription()),
                           static_cast<QWidget*>(a.GetInSwitch()), static_cast<QWidget*>(a.GetSendLogo())})
        EXPECT_FALSE(shown->isVisibleTo(&a));

    // A mix: "Insert", unassigned without the switch.
    a.ChannelChanged(Mix());
    EXPECT_EQ(a.GetTitle(), QStringLiteral("Insert"));
    EXPECT_EQ(a.GetView(), InsertSummary::eUnassigned);
    EXPECT_EQ(a.GetDescription()->GetText(), QStringLiteral("Unassigned"));
    EXPECT_FALSE(a.GetInSwitch()->isVisibleTo(&a));
    EXPECT_TRUE(Gallery::Save(a.grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertSummary_Unassigned")));

    // The selector's assigned flag: partially assigned, with the switch.
    a.GetAssignedDriver()->SetValue(1);
    QCoreApplication::processEvents();
    a.ChannelChanged(Input());
    EXPECT_EQ(a.GetTitle(), QStringLiteral("Insert A"));
    EXPECT_EQ(a.GetView(), InsertSummary::ePartial);
    EXPECT_TRUE(a.GetInSwitch()->isVisibleTo(&a));
    EXPECT_TRUE(a.GetAssigned());
    EXPECT_TRUE(Gallery::Save(a.grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertSummary_Partial")));

    // Bypass 1 shows "Out" and the insert is not in, though assigned.
    a.GetInSwitch()->SetState(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(a.GetIn());
    a.GetInSwitch()->SetState(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(a.GetIn());

    // A DCA has no inserts: back to the panel alone.
    a.ChannelChanged(mChannels->GetDCAChannels().value(0));
    EXPECT_EQ(a.GetView(), InsertSummary::eHidden);
    b.ChannelChanged(Mix());
    EXPECT_EQ(b.GetView(), InsertSummary::eUnassigned);
    Pump();
}

TEST_F(ChannelOverviewForms, InsertBlocksShowAssignedAndBypassed_DriversNamedApart)
{
    ASSERT_NE(MakeForm(), nullptr);
    // The second argument selects the short layout: the block made with true is 131 high and has
    // its icon at y 97, where the full one has it at 165. None of the three is given a parent, so
    // the test deletes them at the end.
    auto* input = new cInsertOverviewForm(mServices, false, nullptr);
    input->Init(QStringLiteral("Input A"), 0, QStringLiteral("Insert A"));
    auto* inputB = new cInsertOverviewForm(mServices, true, nullptr);
    inputB->Init(QStringLiteral("Input B"), 1, QStringLiteral("Insert B"));
    auto* mix = new cInsertOverviewForm(mServices, false, nullptr);
    mix->Init(QStringLiteral("Mix"), 0, QStringLiteral("Insert"));
    // The first text given to Init leads the driver's object name. Three blocks of one class exist
    // at the same time and links address objects by name, so the names have to differ for each
    // block to receive its own flags.
    EXPECT_STREQ(input->GetDriver()->GetName(), "Input A Insert Overview Form");
    EXPECT_STREQ(inputB->GetDriver()->GetName(), "Input B Insert Overview Form");
    EXPECT_STREQ(mix->GetDriver()->GetName(), "Mix Insert Overview Form");
    EXPECT_EQ(inputB->size(), QSize(120, 131));
    EXPECT_EQ(input->GetDynamicsIcon()->pos(), QPoint(36, 165));
    EXPECT_EQ(inputB->GetDynamicsIcon()->pos(), QPoint(36, 97));

    // Posts raw bytes to one block's driver, pumps them through and runs the Qt queue. The payload
    // is a vector so that an empty one can be sent too, as is done below.
    const auto send = [&](cInsertOverviewForm* block, UWORD method, std::vector<UBYTE> payload) {
        Post(block->GetDriver()->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
        QCoreApplication::processEvents();
    };
    // The bypass text follows its own flag, while the visibility of that line follows the assigned
    // flag. The last row shows it: the text is already "Bypassed", but the line is hidden because
    // nothing is assigned.
    struct sCase
    {
        UBYTE mAssigned;
        UBYTE mBypassed;
        const char* mAssignedText;
        bool mBypassLine;
        const char* mBypassText;
    } const cases[] = {
        {1, 0, "Assigned", true, ""},
        {1, 1, "Assigned", true, "Bypassed"},
        {0, 1, "Unassigned", false, "Bypassed"},
    };
    input->show();
    for (const sCase& c : cases)
    {
        send(input, cInsertOverviewFormDriver::P_BYPASSED, {c.mBypassed});
        send(input, cInsertOverviewFormDriver::P_ASSIGNED, {c.mAssigned});
        EXPECT_EQ(input->GetAssignedLabel()->GetText(), QString::fromLatin1(c.mAssignedText));
        EXPECT_EQ(input->GetBypassedLabel()->isVisibleTo(input), c.mBypassLine) << c.mAssignedText;
        EXPECT_EQ(input->GetBypassedLabel()->GetText(), QString::fromLatin1(c.mBypassText));
    }
    send(input, cInsertOverviewFormDriver::P_ASSIGNED, {1});
    send(input, cInsertOverviewFormDriver::P_BYPASSED, {1});
    EXPECT_TRUE(Gallery::Save(input->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertOverview_AssignedBypassed")));
    // The amber of an assigned insert.
    const auto hasColour = [](const QImage& image, QColor colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(input->GetAssignedLabel()->grab().toImage(), QColor(225, 200, 0)));
    EXPECT_TRUE(hasColour(input->GetBypassedLabel()->grab().toImage(), QColor(255, 0, 0)));

    // A short payload is refused and changes nothing.
    {
        // The assigned flag is 1 from the sends above, so a driver that read an empty payload as 0
        // would be caught by IsAssignedShown.
        cTraceCapture traces;
        send(input, cInsertOverviewFormDriver::P_ASSIGNED, {});
        EXPECT_TRUE(traces.Contains("Insert overview flag: payload of 0 bytes is shorter than 1"));
        EXPECT_TRUE(input->IsAssignedShown());
    }

    // Insert B keeps a mix channel without listening to it.
    inputB->metaObject()->invokeMethod(inputB, "ChangeChannel", Q_ARG(cChannel*, Mix()));
    EXPECT_EQ(inputB->GetChannel(), Mix());
    // A DCA leaves every block with its channel.
    inputB->metaObject()->invokeMethod(inputB, "ChangeChannel", Q_ARG(cChannel*, mChannels->GetDCAChannels().value(0)));
    EXPECT_EQ(inputB->GetChannel(), Mix());
    EXPECT_FALSE(inputB->GetDynamicsIcon()->isVisibleTo(inputB));
    delete input;
    delete inputB;
    delete mix;
    Pump();
}

TEST_F(ChannelOverviewForms, BlockPanelsLinkTheirTables)
{
    // Created ahead of the panels, so the link commands they send while being set up are recorded
    // in order.
    cLinkCommandRecorder links;
    // The preamp: five controls and the model type from the selector, the
    // virtual sound-check mode from the channel mapper.
    auto* preamp = new cPreampOverviewForm(mServices, true, nullptr);
    preamp->Init(QStringLiteral("Input"), QStringLiteral("Preamp"));
    std::vector<std::string> preampLinks = links.Lines();
    // The count is asserted before any indexing. rfind with position 0 only matches at the start
    // of the text, so those checks are "starts with" tests and leave the rest of the command open,
    // whereas the pad's command is compared in full.
    ASSERT_EQ(preampLinks.size(), 7u);
    EXPECT_EQ(preampLinks[0].rfind("Control Surface Channel Selector Lite 0x1009 -> Input Preamp Trim Textfield", 0),
              0u);
    EXPECT_EQ(preampLinks[2], "Control Surface Channel Selector Lite 0x100B -> Input Preamp Pad Exponent Switcher "
                              "0x1000 sync 1 remove 0 bidirectional 0");
    EXPECT_EQ(preampLinks[6].rfind("Channel Mapper 0x1086 -> Input Preamp Rozodid AvoviRuved Mode", 0), 0u);
    delete preamp;
    // Cleared after the preamp is deleted, so anything recorded up to then is dropped and the next
    // list holds the commands of one panel only. Each block below starts the same way.
    links.Clear();
    auto* filters = new cFiltersOverviewForm(mServices, nullptr);
    filters->Init(QStringLiteral("Input"), QStringLiteral("Filter"));
    // The two frequencies, 0x1003 and 0x1006, are linked twice: one way to the graph, which only
    // displays them, and both ways to their text fields.
    const std::vector<std::string> filterLinks = {
        "Control Surface Channel Selector Lite 0x1004 -> Input Preamp HPF Graph 0x1001 sync 1 remove 0 bidirectional 0",
        "Control Surface Channel Selector Lite 0x1003 -> Input Preamp HPF Graph 0x1002 sync 1 remove 0 bidirectional 0",
        "Control Surface Channel Selector Lite 0x1005 -> Input Preamp HPF Graph 0x1003 sync 1 remove 0 bidirectional 0",
        "Control Surface Channel Selector Lite 0x1007 -> Input Preamp LPF Graph 0x1000 sync 1 remove 0 bidirectional 0",
        "Control Surface Channel Selector Lite 0x1006 -> Input Preamp LPF Graph 0x1001 sync 1 remove 0 bidirectional 0",
        "Control Surface Channel Selector Lite 0x1003 -> Input Preamp HPF Freq Textfield 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1006 -> Input Preamp LPF Freq Textfield 0x1000 sync 1 remove 0 "
        "bidirectional 1",
    };
    EXPECT_EQ(links.Lines(), filterLinks);
    EXPECT_FALSE(filters->GetGraph()->isEnabled());
    EXPECT_TRUE(filters->GetHPFValue()->testAttribute(Qt::WA_TransparentForMouseEvents));

    links.Clear();
    auto* peq = new cPEQOverviewForm(mServices, nullptr);
    peq->Init(QStringLiteral("Mix"));
    // The channel here is mono: the output meter's right bar, and its link
    // (0x1CCE), come when the channel shown is a pair.
    const std::vector<std::string> lines = links.Lines();
    // The checks below pick links by their place in the list, so a link added or moved in the
    // panel's table shifts these indexes as well as the count.
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[28].rfind("Metering Repeater 0x1CCD", 0), 0u) << lines[28];
    // Band 4's bypass goes one way; the band types one way; the EQ's bypass both.
    EXPECT_EQ(lines[25], "Control Surface Channel Selector Lite 0x103C -> Mix PEQ Graph Widget 0x101D sync 1 remove 0 "
                         "bidirectional 0");
    EXPECT_EQ(lines[26], "Control Surface Channel Selector Lite 0x103F -> Mix PEQ Graph Widget 0x1015 sync 1 remove 0 "
                         "bidirectional 0");
    EXPECT_EQ(lines[27], "Control Surface Channel Selector Lite 0x103D -> Mix PEQ Graph Widget 0x1003 sync 1 remove 0 "
                         "bidirectional 1");
    EXPECT_EQ(lines[5], "Control Surface Channel Selector Lite 0x102C -> Mix PEQ Graph Widget 0x101E sync 1 remove 0 "
                        "bidirectional 0");
    // The gate: the type watcher, the side-chain filter, the graph and the
    // meter's display state (9), and the meter from the repeater.
    links.Clear();
    // The gate panel makes its links in the constructor, as the GEQ panel does, while the preamp,
    // filter, PEQ and compressor panels make theirs with Init.
    auto* gate = new cGateOverviewForm(mServices, nullptr);
    const std::vector<std::string> gateLinks = {
        "Control Surface Channel Selector Lite 0x101A -> Input Overview Gate Type Watcher 0x1000 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1020 -> Input Overview Gate SCF Graph 0x1003 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1018 -> Input Overview Gate SCF Graph 0x1008 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1019 -> Input Overview Gate SCF Graph 0x1009 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x101A -> Input Overview Gate Graph Widget 0x1003 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1021 -> Input Overview Gate Graph Widget 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x101E -> Input Overview Gate Graph Widget 0x1001 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x101D -> Input Overview Gate Graph Widget 0x1002 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1021 -> Input Overview Gate GR Meter 0x1006 sync 1 remove 0 "
        "bidirectional 0",
    };
    std::vector<std::string> made = links.Lines();
    ASSERT_EQ(made.size(), 10u);
    // The first nine commands are compared whole and in order. The type, 0x101A, appears twice,
    // one way to the watcher that sets the title and both ways to the graph; 0x1021 likewise goes
    // to the graph and to the meter.
    EXPECT_EQ(std::vector<std::string>(made.begin(), made.begin() + 9), gateLinks);
    EXPECT_NE(made[9].find("Metering Repeater 0x1CC7"), std::string::npos) << made[9];
    // The compressor: 16 selector links and its meters, the gain reduction
    // and the output's left bar (its right bar is linked once the channel is
    // a pair); the PEQ's two meters.
    links.Clear();
    auto* comp = new cCompressorOverviewForm(mServices, nullptr);
    comp->Init(QStringLiteral("Input"));
    made = links.Lines();
    ASSERT_EQ(made.size(), 18u);
    // The type parameter 0x104B is linked to the graph both ways and, further down the list, to
    // the type watcher one way.
    EXPECT_EQ(made[3], "Control Surface Channel Selector Lite 0x104B -> Input Comp Graph Widget 0x1001 sync 1 remove 0 "
                       "bidirectional 1");
    EXPECT_EQ(made[14],
              "Control Surface Channel Selector Lite 0x104B -> Input Comp Type Watcher 0x1000 sync 1 remove 0 "
              "bidirectional 0");
    for (int i = 16; i < 18; ++i)
        EXPECT_EQ(made[size_t(i)].rfind("Metering Repeater", 0), 0u) << made[size_t(i)];
    // The peak limiter hides the side-chain filter graph.
    comp->show();
    // Made after the panels, so their links are already waiting when the selector appears and the
    // pump brings the two together.
    cTypeSource selector;
    Pump();
    selector.Report(4171, 6);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_FALSE(comp->GetSideChainGraph()->isVisibleTo(comp));
    // Type 2 must bring the graph back, which shows that the peak limiter hides it and does not
    // remove it.
    selector.Report(4171, 2);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_TRUE(comp->GetSideChainGraph()->isVisibleTo(comp));
    // The GEQ: 28 faders both ways, the bypass one way, the type both ways,
    // and its output meter's left bar (mono here: the right one is linked
    // once the channel is a pair).
    links.Clear();
    auto* geq = new cGEQOverviewForm(mServices, nullptr);
    made = links.Lines();
    // 28 faders, one bypass, one type and one meter bar make 31. The first fader is 0x105C, and 28
    // parameters from there end at 0x1077, right before the bypass at 0x1078.
    ASSERT_EQ(made.size(), 31u);
    EXPECT_EQ(made[0], "Control Surface Channel Selector Lite 0x105C -> Mix Overview GEQ Widget Fader 01 0x1000 sync 1 "
                       "remove 0 bidirectional 1");
    EXPECT_EQ(made[28],
              "Control Surface Channel Selector Lite 0x1078 -> Mix Overview GEQ Widget 0x1000 sync 1 remove 0 "
              "bidirectional 0");
    EXPECT_EQ(made[29],
              "Control Surface Channel Selector Lite 0x1079 -> GEQ Overview Type Driver 0x1000 sync 1 remove 0 "
              "bidirectional 1");
    delete filters;
    delete peq;
    delete gate;
    delete comp;
    delete geq;
    Pump();
}

// Each panel's copy/paste/reset targets and listen points over their
// blocks, hidden until their managers show them; the peak limiter has no
// side-chain filter to listen to.
TEST_F(ChannelOverviewForms, HighlightsMarkEachBlocksTargetsAndListenPoints)
{
    ASSERT_NE(MakeForm(), nullptr);
    auto* input = new cInputOverviewForm(mServices, mForm, nullptr);
    mOverview = input;
    // mOverview holds just one overview, so this second one is deleted by hand at the end of the
    // test.
    auto* mix = new cMixOverviewForm(mServices, mForm, nullptr);
    using tMarks = std::vector<std::pair<int, QRect>>;
    const auto targets = [](const QWidget* panel) {
        return Marks<cCPRHighlightWidget>(panel, &cCPRHighlightWidget::GetTarget);
    };
    const auto points = [](const QWidget* panel) {
        return Marks<cListenHighlightWidget>(panel, &cListenHighlightWidget::GetMonitorSourcePoint);
    };
    // Positions at a scale of 1.0, relative to each highlight's parent. The gate and the
    // compressor share the side-chain and dynamics rectangles for listening, but the compressor
    // has a single copy target over both, from 13 to 278, and 278 is also the right edge of
    // dynamics, 148 + 130.
    const QRect gain(20, 105, 79, 52), trim(20, 197, 79, 52);
    const QRect scf(14, 99, 120, 100), dynamics(148, 84, 130, 130), wide(14, 84, 278, 130);
    // The expected list is wrapped in parentheses because the preprocessor does not treat braces
    // as grouping: without them the commas would split it into several macro arguments.
    EXPECT_EQ(targets(input->GetPreampPanel()), (tMarks{{CPR_TARGET_PREAMP, gain}, {CPR_TARGET_TRIM, trim}}));
    EXPECT_EQ(points(input->GetPreampPanel()), (tMarks{{eMonitorSourcePreamp, gain}, {eMonitorSourceTrim, trim}}));
    EXPECT_EQ(targets(input->GetFiltersPanel()),
              (tMarks{{CPR_TARGET_HPF, QRect(14, 83, 84, 132)}, {CPR_TARGET_LPF, QRect(97, 83, 84, 132)}}));
    EXPECT_EQ(points(input->GetFiltersPanel()),
              (tMarks{{eMonitorSourceHPF, QRect(14, 83, 84, 132)}, {eMonitorSourceLPF, QRect(97, 83, 84, 132)}}));
    EXPECT_EQ(targets(input->GetGatePanel()), (tMarks{{CPR_TARGET_GATE_SCF, scf}, {CPR_TARGET_GATE, dynamics}}));
    EXPECT_EQ(points(input->GetGatePanel()),
              (tMarks{{eMonitorSourceGateSideChainFilter, scf}, {eMonitorSourceGate, dynamics}}));
    EXPECT_EQ(targets(input->GetPEQPanel()), (tMarks{{CPR_TARGET_PEQ, wide}}));
    EXPECT_EQ(points(input->GetPEQPanel()), (tMarks{{eMonitorSourcePEQ, wide}}));
    EXPECT_EQ(targets(input->GetCompressorPanel()), (tMarks{{CPR_TARGET_COMPRESSOR, QRect(13, 82, 265, 133)}}));
    EXPECT_EQ(points(input->GetCompressorPanel()),
              (tMarks{{eMonitorSourceCompressorSideChainFilter, scf}, {eMonitorSourceCompressor, dynamics}}));
    EXPECT_EQ(targets(mix->GetGEQPanel()), (tMarks{{CPR_TARGET_GEQ, wide}}));
    EXPECT_EQ(points(mix->GetGEQPanel()), (tMarks{{eMonitorSourceGEQ, wide}}));
    // The insert and delay panels have none.
    EXPECT_TRUE(targets(input->GetInsertAPanel()).empty());
    EXPECT_TRUE(points(input->GetDelayPanel()).empty());
    // Goes through the common base class, so targets and listen points are both covered. The
    // preamp's highlights are found by their grandparent, as they sit in its inner panel, and
    // their areas are only 79 wide, so their icons are half the size of the others.
    for (const cHighlightWidget* highlight : input->findChildren<cHighlightWidget*>())
        EXPECT_EQ(highlight->GetIconSize(), highlight->parentWidget()->parentWidget() == input->GetPreampPanel()
                                                ? QSize(120, 20)
                                                : QSize(240, 40));

    // The compressor's side-chain filter point, shown while the listen key
    // is held, goes with the peak limiter's type.
    cTypeSource selector;
    Pump();
    cCompressorOverviewForm* comp = input->GetCompressorPanel();
    comp->show();
    cListenHighlightWidget* sideChain = comp->GetSideChainListenHighlight();
    // A type with a side-chain filter is set first, so that the change to the peak limiter is a
    // real change.
    selector.Report(4171, 2);
    Pump();
    QCoreApplication::processEvents();
    // The highlight is hidden to begin with, so it is shown explicitly here. Otherwise the final
    // check would hold even if the type change did nothing to it.
    sideChain->show();
    selector.Report(4171, 6);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sideChain->isVisibleTo(comp));
    delete mix;
    Pump();
}

TEST_F(ChannelOverviewForms, GEQRestylesOnTheGUIThreadWhenTheTypeArrivesOnThePump)
{
    cGEQOverviewForm geq(mServices, nullptr);
    const QString first = geq.GetFaderStyle();
    // Calls the handler from another thread, as a message arriving on the pump would. Joining it
    // first makes the next check certain: the handler has finished, and the style is still the old
    // one because the Qt queue has not run yet.
    std::thread pump([&] { geq.NewGEQType(2); });
    pump.join();
    EXPECT_EQ(geq.GetFaderStyle(), first); // not yet: queued to the GUI thread
    QCoreApplication::processEvents();
    EXPECT_EQ(geq.GetFaderStyle(), cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQDigitalQ));
    // The type reaches the panel through its driver object as well.
    const UBYTE type[] = {1};
    // Type 2 above was the digital Q and type 1 is the non-constant Q, so the style has to change
    // again and cannot be left over from the first part.
    Post(geq.GetTypeDriver()->GetHandle(), PARAMETER_BASE, type, 1);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(geq.GetFaderStyle(), cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQNonConstantQ));
    Pump();
}
