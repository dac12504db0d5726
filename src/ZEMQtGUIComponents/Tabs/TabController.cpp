/*
 * Decides which tab of which group is shown, and asks the page being left before a requested
 * change. A request ends in CompleteTabChange, which updates the bar, the group's active tab and
 * the contents, or is stored as paused for ResumeTabChange when the page refuses. Hiding a group's
 * active tab makes the group pick a replacement and report it to its controller. Controllers
 * delete their groups, and a tab deletes itself when its last group releases it.
 */
#include "ZEMQtGUIComponents/Tabs/TabController.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"

namespace
{
const char* const cTabControllerSource = "ZEMQtGUIComponents/TabController";
}

#define TAB_TRACE(...) DebugErrTrace(cTabControllerSource, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)

// Has no QObject parent at first, as the owning groups decide how long the tab lives.
cTab::cTab(QString label, cTabLinkedObject* page)
    : QObject(nullptr)
    , mLabel(label)
    , mPage(page)
{
    setObjectName(label + QLatin1String("Tab"));
}

void cTab::SetLabel(QString label)
{
    mLabel = label;
    emit LabelChanged(label);
}

void cTab::SetIcon(QPixmap icon)
{
    mIcon = icon;
    emit IconChanged(icon);
}

void cTab::SetVisibility(bool visible)
{
    if (visible == mVisible)
        return;
    // Set before the signal, because the bar's slots read IsVisible to recount and place the tabs.
    mVisible = visible;
    emit IsVisibleChanged(visible);
    // Walks a copy, so a change to the owner list during a callback does not disturb the loop.
    const QList<cTabGroup*> owners = mOwners;
    for (cTabGroup* owner : owners)
        owner->TabVisibilityChanged(this, visible);
}

void cTab::AddOwner(cTabGroup* group)
{
    mOwners.append(group);
}

// The tab may be gone on return, so the caller must not use it afterwards. A group that added the
// tab twice is listed twice and has to release it twice.
void cTab::ReleaseOwner(cTabGroup* group)
{
    mOwners.removeOne(group);
    if (mOwners.isEmpty())
        delete this;
}

// A tab without a page has nothing to object and may close.
bool cTab::TabCanClose() const
{
    return mPage ? mPage->TabCanClose() : true;
}

cTabGroup::~cTabGroup()
{
    // The group forgets its tabs before releasing them, so it does not hold pointers to tabs
    // deleted in the loop.
    const QList<cTab*> tabs = mTabs;
    mTabs.clear();
    mActiveTab = nullptr;
    for (cTab* tab : tabs)
        tab->ReleaseOwner(this);
}

// The first tab added becomes active, even if it is hidden.
void cTabGroup::AddTab(cTab* tab)
{
    if (!tab)
        return;
    mTabs.append(tab);
    tab->AddOwner(this);
    if (!mActiveTab)
        mActiveTab = tab;
}

cTab* cTabGroup::AddTab(QString label, cTabLinkedObject* page)
{
    cTab* tab = new cTab(label, page);
    AddTab(tab);
    return tab;
}

// Does nothing unless both tabs are in the group. The active tab is held by pointer, so it stays
// active while its index changes.
void cTabGroup::SwapTabIndexes(cTab* first, cTab* second)
{
    const int a = mTabs.indexOf(first);
    const int b = mTabs.indexOf(second);
    if (a >= 0 && b >= 0)
        mTabs.swapItemsAt(a, b);
}

// Gives 0 when no tab is active, but NO_TAB_INDEX when the active tab is not in the list or lies
// too far along it for a UBYTE index.
UBYTE cTabGroup::GetActiveTabIndex() const
{
    if (!mActiveTab)
        return 0;
    const int index = mTabs.indexOf(mActiveTab);
    return (index < 0 || index >= NO_TAB_INDEX) ? NO_TAB_INDEX : static_cast<UBYTE>(index);
}

cTab* cTabGroup::TabAt(UBYTE index) const
{
    return index < mTabs.size() ? mTabs.at(index) : nullptr;
}

// The first controller to ask keeps the group; later requests fail, even from the same controller.
bool cTabGroup::RequestOwnership(cTabControllerAbstract* controller)
{
    if (mOwner)
        return false;
    mOwner = controller;
    return true;
}

// Looks from start back to the beginning, then from start to the end, so a nearer earlier tab is
// preferred. With A, B, C, D and C excluded at 2, the order is B, A, D. An empty list gives null.
cTab* cTabGroup::FindReplacement(int start, const cTab* excluded) const
{
    auto acceptable = [excluded](const cTab* tab) { return tab != excluded && tab->IsVisible(); };
    for (int i = std::min(start, mTabs.size() - 1); i >= 0; --i)
        if (acceptable(mTabs.at(i)))
            return mTabs.at(i);
    for (int i = start; i < mTabs.size(); ++i)
        if (acceptable(mTabs.at(i)))
            return mTabs.at(i);
    return nullptr;
}

// The search starts at the active tab's position, not at that of the tab passed in, which is
// merely excluded.
cTab* cTabGroup::GetReplacementTab(cTab* tab) const
{
    const int active = mActiveTab ? mTabs.indexOf(mActiveTab) : 0;
    return FindReplacement(std::max(active, 0), tab);
}

void cTabGroup::TabVisibilityChanged(cTab* tab, bool visible)
{
    if (visible || tab != mActiveTab)
        return;
    cTab* replacement = FindReplacement(std::max(mTabs.indexOf(mActiveTab), 0), tab);
    if (replacement)
    {
        // Reported before mActiveTab changes, so the controller asks the page being left, not the
        // replacement's, whether it can close.
        if (mOwner)
            mOwner->ReportActiveTabChanged(this, replacement);
        mActiveTab = replacement;
    }
    else
    {
        // The controller still needs the old active tab to hide its contents, so it is cleared
        // afterwards.
        if (mOwner)
            mOwner->ReportTabGroupIsInvalid(this);
        mActiveTab = nullptr;
    }
}

// Takes a group off the list before deleting it, so the list does not hold a destroyed group.
cTabControllerAbstract::~cTabControllerAbstract()
{
    while (!mTabGroups.isEmpty())
        delete mTabGroups.takeFirst();
}

bool cTabControllerAbstract::CurrentTabCanClose() const
{
    if (!mShownTabGroup || !mShownTabGroup->GetActiveTab())
        return true;
    return mShownTabGroup->GetActiveTab()->TabCanClose();
}

cTab* cTabControllerAbstract::GetActiveTab() const
{
    return mShownTabGroup ? mShownTabGroup->GetActiveTab() : nullptr;
}

// On success the controller owns the group and will delete it; a refused group stays with the
// caller. Storage is handled for the tabs present now.
void cTabControllerAbstract::AddTabGroup(cTabGroup* group)
{
    if (!group || !group->RequestOwnership(this))
    {
        TAB_TRACE("Can't add a cTabGroup which already has an owner! (did you add this TabGroup to more than one "
                  "TabWidget?)");
        return;
    }
    mTabGroups.append(group);
    const QList<cTab*> tabs = group->GetTabs();
    for (cTab* tab : tabs)
        HandleTabStorage(tab);
}

// Asks no permission and needs a shown group, which its callers check.
bool cTabControllerAbstract::CompleteTabChange(UBYTE index)
{
    cTab* tab = mShownTabGroup->TabAt(index);
    if (!tab)
    {
        TAB_TRACE("Tab index %u names no tab of the shown group", index);
        return false;
    }
    if (mTabBar)
        mTabBar->SetActiveTabIndex(index);
    // Set before the display and the report, so code run from them already finds the new tab
    // through GetActiveTab.
    mShownTabGroup->SetActiveTab(tab);
    DisplayTabContents(tab);
    TabChanged(index);
    // This base is not a QObject, so the cast looks for one in the complete object and gives null
    // if there is none.
    cFormServices::HideHelp(dynamic_cast<const QObject*>(this));
    return true;
}

void cTabControllerAbstract::RequestTabChange(UBYTE newIndex)
{
    // A new request replaces a paused one, even if the new one then fails.
    ResetPausedTabChange();
    if (!mShownTabGroup)
    {
        TAB_TRACE("No tab group is shown: tab %u not changed to", newIndex);
        return;
    }
    if (!mShownTabGroup->TabAt(newIndex))
    {
        TAB_TRACE("Tab index %u names no tab of the shown group", newIndex);
        return;
    }
    if (CurrentTabCanClose())
    {
        // Comes before the change, while the group still holds the old index.
        AboutToChangeTab(mShownTabGroup->GetActiveTabIndex(), newIndex);
        CompleteTabChange(newIndex);
    }
    else
    {
        // Stored before the notification, so a handler can already read or resume the paused
        // change.
        mPausedTabGroup = mShownTabGroup;
        mPausedIndex = newIndex;
        TabChangeRequestBlocked();
    }
}

void cTabControllerAbstract::RequestTabChange(cTab* tab)
{
    const int position = (mShownTabGroup && tab) ? mShownTabGroup->GetTabs().indexOf(tab) : -1;
    if (position < 0 || position >= NO_TAB_INDEX)
    {
        TAB_TRACE("Active TabGroup does not contain Tab \"%s\"", tab ? tab->GetLabel().toLocal8Bit().constData() : "");
        return;
    }
    RequestTabChange(static_cast<UBYTE>(position));
}

// Unlike RequestTabChange, neither asks the current page nor calls AboutToChangeTab, and leaves a
// paused change in place.
void cTabControllerAbstract::ChangeTab(UBYTE index)
{
    if (!mShownTabGroup)
    {
        TAB_TRACE("No tab group is shown: tab %u not changed to", index);
        return;
    }
    CompleteTabChange(index);
}

void cTabControllerAbstract::ShowTabGroup(cTabGroup* group)
{
    ResetPausedTabChange();
    if (!mSetUp)
    {
        TAB_TRACE("Can't ShowTabGroup() before the TabWidget is Setup()");
        return;
    }
    if (!group || !mTabGroups.contains(group))
    {
        TAB_TRACE("TabGroup does not exist on this TabWidget: AddTabGroup first!");
        return;
    }
    if (group == mShownTabGroup)
        return;
    if (!CurrentTabCanClose())
    {
        mPausedTabGroup = group;
        mPausedIndex = group->GetActiveTabIndex();
        TabChangeRequestBlocked();
        return;
    }
    mShownTabGroup = group;
    if (group->GetTabs().isEmpty())
    {
        TAB_TRACE("No tabs to display!");
        return;
    }
    // The bar has to hold the new group's buttons before CompleteTabChange marks one of them
    // active.
    if (mTabBar)
        mTabBar->ShowTabGroup(group);
    UBYTE index = group->GetActiveTabIndex();
    // If the active tab is not in the group, its index names nothing and the first tab is shown.
    if (!group->TabAt(index))
        index = 0;
    CompleteTabChange(index);
}

void cTabControllerAbstract::ShowTabGroup(UBYTE groupIndex)
{
    if (!mSetUp)
    {
        TAB_TRACE("Can't ShowTabSet() before the TabWidget is Setup()");
        return;
    }
    if (groupIndex >= mTabGroups.size())
    {
        TAB_TRACE("Tab group index %u names no tab group", groupIndex);
        return;
    }
    ShowTabGroup(mTabGroups.at(groupIndex));
}

void cTabControllerAbstract::ResumeTabChange()
{
    if (!mPausedTabGroup || mPausedIndex == NO_TAB_INDEX)
    {
        TAB_TRACE("Can't ResumeTabChange() with no paused state.");
        return;
    }
    // Within the shown group the request is simply made again, so the page is asked once more and
    // may refuse again.
    if (mPausedTabGroup == mShownTabGroup)
    {
        RequestTabChange(mPausedIndex);
        return;
    }
    cTabGroup* group = mPausedTabGroup;
    // ShowTabGroup opens a group at its active tab, so the paused tab is made active first.
    if (cTab* tab = group->TabAt(mPausedIndex))
        group->SetActiveTab(tab);
    ShowTabGroup(group);
}

// An index of -1 becomes 255, which is NO_TAB_INDEX, and ResumeTabChange then refuses it.
void cTabControllerAbstract::PauseTabChange(cTabGroup* group, signed char index)
{
    mPausedTabGroup = group;
    mPausedIndex = static_cast<UBYTE>(index);
}

void cTabControllerAbstract::ResetPausedTabChange()
{
    mPausedTabGroup = nullptr;
    mPausedIndex = NO_TAB_INDEX;
}

void cTabControllerAbstract::LazyLoadTab(cTab* tab)
{
    HandleTabStorage(tab);
    DisplayTabContents(tab);
}

// A group that is not shown needs no change here; it records the replacement itself and opens
// there when next shown.
void cTabControllerAbstract::ReportActiveTabChanged(cTabGroup* group, cTab* tab)
{
    if (group == mShownTabGroup)
        RequestTabChange(tab);
}

void cTabControllerAbstract::ReportTabGroupIsInvalid(cTabGroup* group)
{
    if (group != mShownTabGroup)
        return;
    TAB_TRACE("No replacement tabs to show within active group! Handle this with an explicit ShowTabGroup.");
    if (mTabBar)
        mTabBar->ClearTabs();
    if (group->GetActiveTab())
        HideTabContents(group->GetActiveTab());
    // With no shown group, tab requests are traced and dropped until ShowTabGroup succeeds.
    mShownTabGroup = nullptr;
}

void cTabControllerAbstract::HighlightTab(UBYTE index, bool on)
{
    if (mTabBar)
        mTabBar->HighlightTab(index, on);
}

// The class declares TabChangeRequestBlocked, AboutToChangeTab and TabChanged as signals
// overriding the base's pure virtuals, so the base's plain calls emit them.
cTabControllerAbstractQWidget::cTabControllerAbstractQWidget(QWidget* parent)
    : QWidget(parent)
{
}

// The name "Main" gives "MainTabWidget" and "MainTabBar"; a bar made later is not named here.
void cTabControllerAbstractQWidget::SetObjectName(const QString& name)
{
    setObjectName(name + QLatin1String("TabWidget"));
    if (mTabBar)
        mTabBar->setObjectName(name + QLatin1String("TabBar"));
}

// The base's methods are not slots; these wrappers let signals such as the bar's TabSelected reach
// them.
void cTabControllerAbstractQWidget::RequestTabChangeSlot(UBYTE NewIndex)
{
    RequestTabChange(NewIndex);
}

void cTabControllerAbstractQWidget::RequestTabChangeSlot(cTab* Tab)
{
    RequestTabChange(Tab);
}

void cTabControllerAbstractQWidget::ResumeTabChangeSlot()
{
    ResumeTabChange();
}
