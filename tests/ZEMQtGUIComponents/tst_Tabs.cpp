/*
 * Drives a tab widget through its public calls and checks that the widget, its bar, its pane and
 * the signals it sends agree after each step. A fixture builds a fresh, initialised widget per
 * test; a helper fills it with groups whose pages can refuse to be left, which is how a blocked
 * and later resumed change is provoked. Signals are gathered into one string, so order and absence
 * are tested together, while refused calls are recognised by their trace messages. A group has to
 * be added to a widget before it can be shown, and the widget initialised before that. The later
 * tests cover measured labels, vertical bars and a meta widget whose pages are themselves groups.
 */
#include "FormTestSupport.h"

#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QtTest/QTest>

#include <memory>

using namespace FormTest;

namespace TabTestDetail
{
// A page that may refuse to be left.
class cPage : public cTabLinkedWidget
{
public:
    explicit cPage(const char* name) { setObjectName(name); }
    // The controller's question before a tab is left; a test sets mCanClose to false to get a
    // blocked change and back to true to let it through.
    bool TabCanClose() const override { return mCanClose; }
    bool mCanClose = true;
};

// The values are given by position, so their order has to follow the members of sTabWidgetStyle.
// Orientation 1 lays the bar out horizontally, 2 vertically. The defaults of 130 and 6 are the
// numbers behind the bar lengths worked out in PositionWordsAndBarLengths.
sTabWidgetStyle MakeStyle(qint32 orientation, UWORD tabLength = 130, UWORD spacing = 6)
{
    cFontManager* fonts = cFontManager::Instance();
    return sTabWidgetStyle{QStringLiteral("MAIN"),
                           QStringLiteral("FIRST_TAB"),
                           QStringLiteral("LAST_TAB"),
                           fonts->mWhite12,
                           fonts->mBlack12,
                           fonts->mYellow12,
                           tabLength,
                           spacing,
                           4,
                           0,
                           orientation,
                           QStringLiteral("TRANSPARENT_PANE"),
                           2};
}

// Records the controller's signals in order.
struct sSignalLog
{
    // The lambdas capture this, so the log has to stay where it was built; the QObject member
    // already rules out copying it. mListening is the context object, which ties the connections
    // to the log's life as well as the widget's.
    explicit sSignalLog(cTabControllerAbstractQWidget* widget)
    {
        QObject::connect(widget, &cTabControllerAbstractQWidget::TabChangeRequestBlocked, &mListening,
                         [this]() { mLog += "blocked;"; });
        // std::to_string promotes the UBYTE to int, so a change from tab 0 to tab 2 is logged as
        // "about 0>2;" and not as raw characters.
        QObject::connect(
            widget, &cTabControllerAbstractQWidget::AboutToChangeTab, &mListening,
            [this](UBYTE from, UBYTE to) { mLog += "about " + std::to_string(from) + ">" + std::to_string(to) + ";"; });
        QObject::connect(widget, &cTabControllerAbstractQWidget::TabChanged, &mListening,
                         [this](UBYTE index) { mLog += "changed " + std::to_string(index) + ";"; });
    }
    // Hands over what has gathered and empties the log, so each expectation sees just the signals
    // since the previous Take(). An empty string therefore proves that nothing was sent.
    std::string Take()
    {
        std::string log = mLog;
        mLog.clear();
        return log;
    }
    // Declared before mListening because members are destroyed in reverse order: the string still
    // exists while the connections are being cut.
    std::string mLog;
    QObject mListening; // goes first, with the connections to the widget
};
} // namespace TabTestDetail

using namespace TabTestDetail;

// Starts each test with an initialised widget of 790 x 600 without groups. A test that needs
// another style or an uninitialised widget makes its own beside it.
class Tabs : public cFormTest
{
protected:
    void SetUp() override
    {
        cFormTest::SetUp();
        mStyle = MakeStyle(1);
        mWidget.reset(new cTabWidget(nullptr));
        mWidget->resize(790, 600);
        mWidget->Init(40, 0, &mStyle);
    }
    // A group of n tabs with their own pages, added to the widget.
    cTabGroup* MakeGroup(int n, const char* prefix = "Page")
    {
        // The page is named "Page0" and its tab labelled "Page 0"; the space tells the two apart
        // in a failure or a text check. The group is added to the widget but not shown, so tests
        // can still alter it first.
        auto* group = new cTabGroup;
        for (int i = 0; i < n; ++i)
        {
            // The temporary byte array lasts until the end of this statement, by which time the
            // constructor has made its own QString from the characters.
            auto* page = new cPage(QString("%1%2").arg(prefix).arg(i).toLatin1().constData());
            mPages.append(page);
            group->AddTab(QString("%1 %2").arg(prefix).arg(i), page);
        }
        mWidget->AddTabGroup(group);
        return group;
    }
    // The cast is unchecked: use it for groups from MakeGroup(), not for a meta group, whose pages
    // are tab groups.
    cPage* PageOf(cTabGroup* group, int index) { return static_cast<cPage*>(group->TabAt(index)->GetPage()); }

    // Init() was given its address, so it stands before mWidget and outlives it when the fixture
    // is destroyed.
    sTabWidgetStyle mStyle;
    std::unique_ptr<cTabWidget> mWidget;
    QList<cPage*> mPages;
};

// With tab 3 active, the search goes back to the nearest visible tab and turns forward only when
// none is left before it. Hiding 2 gives 1; hiding 0, 1 and 2 gives 4; hiding 4 as well gives 5.
TEST_F(Tabs, ReplacementSearch_PrefersTheNearestVisibleTabBefore)
{
    struct sCase
    {
        const char* mName;
        std::vector<int> mHidden;
        int mExpected; // -1: the group becomes invalid
    };
    const sCase cases[] = {
        {"2 hidden, 1 visible", {2}, 1},
        {"0 to 2 hidden", {0, 1, 2}, 4},
        {"0 to 2 and 4 hidden", {0, 1, 2, 4}, 5},
        {"all others hidden", {0, 1, 2, 4, 5}, -1},
    };
    for (const sCase& c : cases)
    {
        // A new widget and group for each case, so tabs hidden by one case don't narrow the choice
        // in the next.
        mWidget.reset(new cTabWidget(nullptr));
        mWidget->Init(40, 0, &mStyle);
        cTabGroup* group = MakeGroup(6);
        mWidget->ShowTabGroup(group);
        // The cast selects the overload taking an index; RequestTabChange() also accepts a tab.
        mWidget->RequestTabChange(UBYTE(3));
        for (int hidden : c.mHidden)
            group->TabAt(hidden)->SetVisibility(false);
        // The search is asked while tab 3 is still visible and active. Hiding it below then shows
        // that the widget really moves to the tab the search named.
        EXPECT_EQ(group->GetReplacementTab(group->TabAt(3)),
                  c.mExpected < 0 ? nullptr : group->TabAt(static_cast<UBYTE>(c.mExpected)))
            << c.mName;
        cTraceCapture trace;
        group->TabAt(3)->SetVisibility(false);
        if (c.mExpected < 0)
        {
            EXPECT_TRUE(trace.Contains("No replacement tabs to show within active group!")) << c.mName;
            // With nothing to fall back on, the widget has no active tab, the bar lists none and
            // the page that was showing is hidden, instead of staying up without a tab.
            EXPECT_EQ(mWidget->GetActiveTab(), nullptr);
            EXPECT_EQ(mWidget->GetTabBar()->GetShownTabs().size(), 0);
            EXPECT_TRUE(PageOf(group, 3)->isHidden());
        }
        else
        {
            // Widget, bar and pane are asked separately, since a change that reached only one of
            // them would leave a highlighted tab above the wrong page.
            EXPECT_EQ(mWidget->GetActiveTab(), group->TabAt(static_cast<UBYTE>(c.mExpected))) << c.mName;
            EXPECT_EQ(mWidget->GetTabBar()->GetActiveTab(), group->TabAt(static_cast<UBYTE>(c.mExpected)));
            EXPECT_EQ(mWidget->GetPane()->GetCurrentTabContents(), PageOf(group, c.mExpected));
        }
        mPages.clear();
    }
}

TEST_F(Tabs, HidingAnInactiveTabOrShowingOneKeepsTheActiveTab)
{
    cTabGroup* group = MakeGroup(3);
    // A group has its first tab active as soon as it is filled, before any widget shows it.
    EXPECT_EQ(group->GetActiveTab(), group->TabAt(0));
    mWidget->ShowTabGroup(group);
    group->TabAt(2)->SetVisibility(false);
    group->TabAt(2)->SetVisibility(true);
    EXPECT_EQ(mWidget->GetActiveTab(), group->TabAt(0));
    cTabGroup empty;
    // Index 0 is also the answer of a group without tabs, so the index alone doesn't tell whether
    // there is an active tab.
    EXPECT_EQ(empty.GetActiveTabIndex(), 0);
}

TEST_F(Tabs, BlockedChangeIsResumedOnceThePageAgrees)
{
    cTabGroup* group = MakeGroup(3);
    mWidget->ShowTabGroup(group);
    sSignalLog log(mWidget.get());
    PageOf(group, 0)->mCanClose = false;
    mWidget->RequestTabChange(UBYTE(2));
    EXPECT_EQ(log.Take(), "blocked;");
    EXPECT_EQ(mWidget->GetActiveTab(), group->TabAt(0));
    // The refused target is kept as the paused index, while the active tab stays 0 until the
    // resume succeeds.
    EXPECT_EQ(mWidget->GetPausedIndex(), 2);

    // Still refusing: paused and blocked again.
    mWidget->ResumeTabChangeSlot();
    // Resuming asks the page again instead of forcing the change. The second refusal keeps the
    // pause, or the resume that follows would have nothing to carry out.
    EXPECT_EQ(log.Take(), "blocked;");
    PageOf(group, 0)->mCanClose = true;
    mWidget->ResumeTabChangeSlot();
    EXPECT_EQ(log.Take(), "about 0>2;changed 2;");
    EXPECT_EQ(mWidget->GetPane()->GetCurrentTabContents(), PageOf(group, 2));

    cTraceCapture trace;
    // The successful resume used up the paused state, so one more call only leaves a trace and
    // sends no signal.
    mWidget->ResumeTabChange();
    EXPECT_TRUE(trace.Contains("Can't ResumeTabChange() with no paused state."));
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Tabs, BlockedGroupIsResumedWithItsOldTab)
{
    cTabGroup* first = MakeGroup(2, "First");
    cTabGroup* second = MakeGroup(3, "Second");
    // Tab 2 is made active before the group is shown, so it is the tab the blocked change was
    // heading for.
    second->SetActiveTab(second->TabAt(2));
    mWidget->ShowTabGroup(first);
    sSignalLog log(mWidget.get());
    PageOf(first, 0)->mCanClose = false;
    mWidget->ShowTabGroup(second);
    EXPECT_EQ(log.Take(), "blocked;");
    second->SetActiveTab(second->TabAt(0)); // changed meanwhile
    PageOf(first, 0)->mCanClose = true;
    mWidget->ResumeTabChange();
    // The pause remembers the tab as well as the group, so 2 wins over the later choice of 0.
    // Changing groups sends no "about" entry, unlike a change within one group.
    EXPECT_EQ(log.Take(), "changed 2;");
    EXPECT_EQ(mWidget->GetShownTabGroup(), second);
    EXPECT_EQ(mWidget->GetActiveTab(), second->TabAt(2));

    // The shown group again: only the paused state goes.
    mWidget->PauseTabChange(first, 1);
    // Second is already on show, so no page is left and no signal is sent, yet the pause set by
    // hand for first is dropped.
    mWidget->ShowTabGroup(second);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(mWidget->GetPausedTabGroup(), nullptr);
}

TEST_F(Tabs, RefusedRequestsAreTraced)
{
    cTabGroup* group = MakeGroup(2);
    cTabWidget notSetUp(nullptr);
    // Stays without an owner throughout, which is what lets the test delete it itself.
    auto* foreign = new cTabGroup;
    struct sCase
    {
        const char* mName;
        std::function<void()> mAction;
        const char* mMessage;
    };
    cTraceCapture trace;
    // The cases run in this order and build on each other: the first ones need a widget that shows
    // no group, and "tab index past the tabs" shows the group on which the later ones rely.
    const sCase cases[] = {
        {"tab change without shown group", [&]() { mWidget->RequestTabChange(UBYTE(0)); }, "No tab group is shown"},
        {"unconditional change without shown group", [&]() { mWidget->ChangeTab(0); }, "No tab group is shown"},
        {"group never added", [&]() { mWidget->ShowTabGroup(foreign); }, "TabGroup does not exist on this TabWidget"},
        {"group index past the groups", [&]() { mWidget->ShowTabGroup(UBYTE(7)); }, "names no tab group"},
        {"group before set-up", [&]() { notSetUp.ShowTabGroup(UBYTE(0)); }, "Can't ShowTabSet() before"},
        {"show before set-up", [&]() { notSetUp.ShowTabGroup(group); }, "Can't ShowTabGroup() before"},
        {"tab index past the tabs",
         [&]() {
             mWidget->ShowTabGroup(group);
             mWidget->RequestTabChange(UBYTE(9));
         },
         "names no tab of the shown group"},
        {"unconditional change past the tabs", [&]() { mWidget->ChangeTab(9); }, "names no tab of the shown group"},
        {"tab of another group", [&]() { mWidget->RequestTabChange(foreign->AddTab("Stray", nullptr)); },
         "Active TabGroup does not contain Tab \"Stray\""},
        {"highlight past the shown tabs", [&]() { mWidget->HighlightTab(5, true); }, "beyond the 2 shown tabs"},
        {"second size-based Init", [&]() { mWidget->Init(40, 0, &mStyle); },
         "Setup() called on TabWidget more than once."},
        {"second rectangle Init", [&]() { mWidget->Init(QRect(), QRect(), &mStyle); },
         "Setup() called on TabWidget more than once."},
        {"added twice", [&]() { mWidget->AddTabGroup(group); }, "which already has an owner!"},
    };
    for (const sCase& c : cases)
    {
        // Several cases expect the same message, so the count is compared before and after. A
        // plain search would be satisfied by an earlier case; this demands exactly one new
        // message.
        const int before = trace.CountPrinted(c.mMessage);
        c.mAction();
        EXPECT_EQ(trace.CountPrinted(c.mMessage), before + 1) << c.mName;
    }
    // After all the refusals the shown group still has its first tab active, and the widget still
    // holds one group: none of the calls took partial effect.
    EXPECT_EQ(mWidget->GetActiveTab(), group->TabAt(0));
    EXPECT_EQ(mWidget->GetTabGroups().size(), 1);
    delete foreign;

    // A second controller cannot take a group that has an owner.
    cTabWidget other(nullptr);
    other.Init(40, 0, &mStyle);
    other.AddTabGroup(group);
    EXPECT_TRUE(other.GetTabGroups().isEmpty());
    EXPECT_EQ(group->GetOwner(), mWidget.get());
}

TEST_F(Tabs, SharedTabOutlivesOneGroup)
{
    auto* shared = new cTab("Shared", nullptr);
    // A QPointer turns null when its object is destroyed, so it can be asked about the tab after
    // the deletes, where the plain pointer could not.
    QPointer<cTab> alive(shared);
    auto* one = new cTabGroup;
    auto* two = new cTabGroup;
    one->AddTab(shared);
    two->AddTab(shared);
    EXPECT_EQ(shared->GetOwners().size(), 2);
    // A tab may belong to several groups. Deleting one of two owners leaves the tab to the other;
    // it goes with the last.
    delete one;
    EXPECT_FALSE(alive.isNull());
    delete two;
    EXPECT_TRUE(alive.isNull());
}

TEST_F(Tabs, PressesOnActiveAndInactiveTabs)
{
    cTabGroup* group = MakeGroup(3);
    mWidget->ShowTabGroup(group);
    mWidget->show();
    Settle();
    sSignalLog log(mWidget.get());
    cTabBar* bar = mWidget->GetTabBar();
    QTest::mouseClick(bar->GetShownTabs().at(0), Qt::LeftButton);
    // Pressing the tab that is already active is no change: its page isn't left, and neither
    // "about" nor "changed" is sent.
    EXPECT_EQ(log.Take(), "");
    QTest::mouseClick(bar->GetShownTabs().at(1), Qt::LeftButton);
    EXPECT_EQ(log.Take(), "about 0>1;changed 1;");
    EXPECT_TRUE(bar->GetShownTabs().at(1)->IsActive());
    EXPECT_FALSE(bar->GetShownTabs().at(0)->IsActive());
    // A refusing page turns the press into a blocked change.
    PageOf(group, 1)->mCanClose = false;
    QTest::mouseClick(bar->GetShownTabs().at(2), Qt::LeftButton);
    // Tab 1 is active by now, so its page is the one asked. The refusal ends the request before
    // any "about" entry.
    EXPECT_EQ(log.Take(), "blocked;");
}

TEST_F(Tabs, PositionWordsAndBarLengths)
{
    cTabGroup* group = MakeGroup(5);
    // Set before the group is shown, so the first layout already has to respect it.
    mWidget->GetTabBar()->SetMaximumLength(600);
    mWidget->ShowTabGroup(group);
    cTabBar* bar = mWidget->GetTabBar();
    // Hidden tabs keep their place in this list, which is why index 0 still names the first tab
    // after it has been hidden below.
    const QList<cStyledTab*>& tabs = bar->GetShownTabs();
    // The background name is put together from the style's kind, the word for the tab's position
    // and its state. The middle tabs get NORMAL_TAB, a word that MakeStyle() doesn't supply.
    EXPECT_EQ(tabs.at(0)->BackgroundStyle(false), "MAIN FIRST_TAB INACTIVE");
    EXPECT_EQ(tabs.at(0)->BackgroundStyle(true), "MAIN FIRST_TAB ACTIVE");
    EXPECT_EQ(tabs.at(2)->BackgroundStyle(true), "MAIN NORMAL_TAB ACTIVE");
    EXPECT_EQ(tabs.at(4)->BackgroundStyle(false), "MAIN LAST_TAB INACTIVE");
    // (600 - 4 x 6) / 5 = 115 each, the bar at the maximum.
    EXPECT_EQ(bar->maximumWidth(), 600);
    // At their full length the five tabs would take 5 x 130 + 4 x 6 = 674, past the maximum of
    // 600, so they are shortened evenly.
    EXPECT_EQ(tabs.at(0)->maximumWidth(), 115);

    // Four visible: 13 + 520 + 18 = 551; the first mark moves on.
    group->TabAt(0)->SetVisibility(false);
    // Here 520 is 4 x 130 and 18 is 3 x 6. That fits below 600, so the tabs return to full length
    // and the bar shrinks to what they need.
    EXPECT_EQ(bar->maximumWidth(), 551);
    EXPECT_TRUE(tabs.at(0)->isHidden());
    EXPECT_TRUE(tabs.at(1)->IsFirst());
    EXPECT_FALSE(tabs.at(0)->IsFirst());

    // One visible tab is both first and last.
    for (int i = 1; i < 4; ++i)
        group->TabAt(static_cast<UBYTE>(i))->SetVisibility(false);
    EXPECT_EQ(tabs.at(4)->BackgroundStyle(true), "MAIN SINGLE_TAB ACTIVE");

    // No visible tab with a maximum set: left alone, no division.
    cTraceCapture trace;
    group->TabAt(4)->SetVisibility(false);
    // Asks for the layout once more with a count of zero visible tabs, the case in which sharing
    // out the length would divide by zero.
    bar->UpdateFixedDimension();
    EXPECT_TRUE(trace.Contains("No visible tabs to show!"));
}

// A tab's label is measured where the tab draws it: one that fits its face
// passes the check, one whose face is too narrow for it is found cut.
TEST_F(Tabs, ALabelWiderThanItsTabIsFoundCut)
{
    cTabGroup* group = MakeGroup(3);
    mWidget->ShowTabGroup(group);
    mWidget->show();
    const QList<cStyledTab*>& tabs = mWidget->GetTabBar()->GetShownTabs();
    // The same check finds nothing at the normal width, so the misfit below comes from the
    // narrowing alone.
    EXPECT_TRUE(cTextFitCheck::Check({mWidget.get()}, {}).isEmpty());

    tabs.at(1)->setFixedWidth(12);
    const QList<sTextMisfit> misfits = cTextFitCheck::Check({mWidget.get()}, {});
    // An assertion, because the lines after it read element 0.
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_EQ(misfits[0].mText, QStringLiteral("Page 1"));
    EXPECT_TRUE(misfits[0].mHow.startsWith(QLatin1String("cut: needs"))) << misfits[0].mHow.toStdString();
}

// A bar down the side, as narrow as the strip assignments' source bar: each
// tab is long enough for its name drawn along it, however low the font.
TEST_F(Tabs, AStackedTabIsAsLongAsItsName)
{
    // Tab length 0 sets no fixed length, so the length has to come from the name drawn along the
    // tab.
    sTabWidgetStyle vertical = MakeStyle(2, 0, 6);
    cTabWidget widget(nullptr);
    widget.resize(550, 275);
    widget.Init(32, 0, &vertical);
    auto* group = new cTabGroup;
    QList<cPage*> pages;
    for (const char* name : {"Ip", "FX", "Mix", "Mon", "DCA", "MIDI"})
    {
        pages.append(new cPage(name));
        group->AddTab(name, pages.last());
    }
    widget.AddTabGroup(group);
    widget.ShowTabGroup(group);
    widget.show();
    Settle();
    const QList<sTextMisfit> misfits = cTextFitCheck::Check({&widget}, {});
    // Names each label that doesn't fit before the count is compared, so a failure says which tab
    // is too short and by how much.
    for (const sTextMisfit& misfit : misfits)
        ADD_FAILURE() << misfit.mText.toStdString() << ": " << misfit.mHow.toStdString();
    EXPECT_EQ(misfits.size(), 0);
    // These pages are not in mPages; they are deleted here while the widget, a local, still
    // exists.
    qDeleteAll(pages);
}

TEST_F(Tabs, BarWithoutStyleAndPageThatIsNoWidget)
{
    cTabBar bar(nullptr);
    cTab tab("Early", nullptr);
    cTraceCapture trace;
    bar.AddTab(&tab);
    bar.ShowTabList({&tab});
    EXPECT_TRUE(trace.Contains("Cannot add tab \"Early\" before SetStyle()"));
    EXPECT_TRUE(trace.Contains("Cannot ShowTabList() before SetStyle()"));
    EXPECT_TRUE(bar.GetShownTabs().isEmpty());
    // The refused bar has not adopted the tab, which matters as the tab is a local variable and
    // must not get a parent that would delete it.
    EXPECT_EQ(tab.parent(), nullptr);

    // A group as the page of a tab of an ordinary tab widget.
    auto* group = new cTabGroup;
    auto* inner = new cTabGroup;
    group->AddTab("Group page", inner);
    mWidget->AddTabGroup(group);
    mWidget->ShowTabGroup(group);
    EXPECT_TRUE(trace.Contains("is not a widget"));
    // The page is set but is a group, so asking for it as a widget gives null and callers have to
    // allow for that.
    EXPECT_EQ(group->TabAt(0)->GetPageWidget(), nullptr);
    delete inner;

    mWidget->SetObjectName("Mix");
    // The given name is a stem to which the widget and its bar each add their own ending.
    EXPECT_EQ(mWidget->objectName(), "MixTabWidget");
    EXPECT_EQ(mWidget->GetTabBar()->objectName(), "MixTabBar");
    cTabWidget bare(nullptr);
    // Without Init(), naming must work all the same.
    bare.SetObjectName("Bare");
    EXPECT_EQ(bare.objectName(), "BareTabWidget");
}

TEST_F(Tabs, VerticalBarAsksForSwappedSizes)
{
    sTabWidgetStyle vertical = MakeStyle(2, 80, 4);
    cTabWidget widget(nullptr);
    widget.resize(400, 400);
    // The rectangle form of Init(): the bar takes the left 60 pixels and the pane the remaining
    // 340 of 400.
    widget.Init(QRect(0, 0, 60, 400), QRect(60, 0, 340, 400), &vertical);
    auto* group = new cTabGroup;
    // A local declared after the widget, so it is destroyed first.
    cPage page("Only");
    group->AddTab("Only", &page);
    widget.AddTabGroup(group);
    widget.ShowTabGroup(group);
    widget.show();
    Settle();
    cStyledTab* styled = widget.GetTabBar()->GetShownTabs().at(0);
    // Both the cached pictures and the recorded requests are dropped, so the requests counted
    // below come from the changes made after this point.
    cGraphicsFactory::Instance()->ClearCache();
    mGraphics.mRequests.clear();
    styled->resize(styled->size()); // same size: nothing to remake
    styled->SetIsFirst(true);
    Render(styled);
    int found = 0;
    for (const auto& request : mGraphics.mRequests)
        if (request.mOperation == "GetTabBackground")
        {
            ++found;
            // Height and width are exchanged, since the picture is made lying down and turned for
            // the bar: a tab 60 wide and 80 high would ask for 80 x 60.
            EXPECT_EQ(request.mSize, QSize(styled->height(), styled->width()));
        }
    EXPECT_EQ(found, 2); // inactive and active
    // On a square tab the swapped and unswapped sizes would be equal and the check above would
    // prove nothing.
    EXPECT_NE(styled->width(), styled->height());
}

TEST_F(Tabs, MetaTabWidgetDrivesTheInnerGroupsAndRelaysABlock)
{
    // MakeGroup() adds both groups to the inner widget; without that, the meta widget's change
    // would be refused there as a group that does not exist on it.
    cTabGroup* inputs = MakeGroup(2, "Input");
    cTabGroup* outputs = MakeGroup(3, "Output");
    auto* metaGroup = new cTabGroup;
    metaGroup->AddTab("Inputs", inputs);
    metaGroup->AddTab("Outputs", outputs);
    cMetaTabWidget meta(nullptr);
    meta.resize(400, 40);
    meta.Init(metaGroup, mWidget.get(), &mStyle);
    // Init() shows the first inner group at once, without a request.
    EXPECT_EQ(mWidget->GetShownTabGroup(), inputs);
    EXPECT_EQ(meta.GetTabBar()->height(), 40);

    meta.RequestTabChange(UBYTE(1));
    EXPECT_EQ(mWidget->GetShownTabGroup(), outputs);

    // The inner page refuses: both widgets announce the block.
    sSignalLog innerLog(mWidget.get());
    sSignalLog metaLog(&meta);
    PageOf(outputs, 0)->mCanClose = false;
    meta.RequestTabChange(UBYTE(0));
    // The meta widget has no page of its own to ask. The refusal comes from the inner page, and
    // the outer tab must not move ahead of the group shown below it.
    EXPECT_EQ(metaLog.Take(), "blocked;");
    EXPECT_EQ(innerLog.Take(), "blocked;");
    EXPECT_EQ(mWidget->GetShownTabGroup(), outputs);
    PageOf(outputs, 0)->mCanClose = true;
    // One resume on the meta widget finishes both halves: the inner group changes and the outer
    // tab follows.
    meta.ResumeTabChange();
    EXPECT_EQ(mWidget->GetShownTabGroup(), inputs);
    EXPECT_EQ(meta.GetActiveTab(), metaGroup->TabAt(0));

    // Nothing paused here: the inner widget resumes its own change.
    PageOf(inputs, 0)->mCanClose = false;
    mWidget->RequestTabChange(UBYTE(1));
    PageOf(inputs, 0)->mCanClose = true;
    // The pause belongs to a change inside the inputs group, which the meta widget knows nothing
    // of; its resume is passed on to the inner widget.
    meta.ResumeTabChange();
    EXPECT_EQ(mWidget->GetActiveTab(), inputs->TabAt(1));

    cTraceCapture trace;
    meta.Init(metaGroup, mWidget.get(), &mStyle);
    EXPECT_TRUE(trace.Contains("Setup() called on SuperTabWidget more than once."));
}
