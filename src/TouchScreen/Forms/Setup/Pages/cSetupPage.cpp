/*
 * Runs a two-level tabbed page: meta tabs on top, each with its group of sub tabs, and one form
 * behind each sub tab. Build must run before the other methods, since it creates the widgets and
 * fills the tables they index by meta and sub position. A form is normally made when its tab is
 * first shown: TabChanged finds the position and EnsureTabForm makes the form, stores it and
 * reuses it from then on. The network form is built here and given new network objects whenever
 * the unit's change; the other kinds come from the maker.
 */
#include "TouchScreen/Forms/Setup/Pages/cSetupPage.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Pages/cTabbedFormLayout.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QLayout>

namespace
{
constexpr char cSetupPageTrace[] = "TouchScreen/Forms/Setup/Pages/SetupPage";

// The unit's current network objects; null while that unit is not reached.
struct sNetworkObjects
{
    cNetworkConnectionCounter* mCounter = nullptr;
    cUINetworkSettingsManager* mSettings = nullptr;
};

// Reads the objects afresh on each call, so callers should not keep the result. The cast gives
// null when the settings manager is absent or of another class.
sNetworkObjects NetworkObjects(const cTouchScreenServices& services, bool surface)
{
    const iUISystemStatus* status = services.GetSystemStatus();
    if (!status)
        return {};
    if (surface)
        return {status->GetSurfaceNetworkConnectionCounter(),
                qobject_cast<cUINetworkSettingsManager*>(status->GetSurfaceNetworkSettingsManager())};
    return {status->GetTarvexNetworkConnectionCounter(),
            qobject_cast<cUINetworkSettingsManager*>(status->GetTarvexNetworkSettingsManager())};
}
}

// An empty maker selects the real forms. The widgets are not made here but in Build.
cSetupPage::cSetupPage(cTouchScreenServices& services, eTouchScreenType type, tSetupFormMaker maker, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent)
    , mServices(services)
    , mMaker(maker ? std::move(maker) : SetupPageForms::RealForms(services, type))
{
}

cSetupPage::~cSetupPage()
{
    // Frees only the structure of pointers; the widgets set up on the page belong to it as Qt
    // children.
    delete mUi;
}

cTabWidget* cSetupPage::GetSubTabWidget() const
{
    return mUi->mTabWidget;
}

cMetaTabWidget* cSetupPage::GetMetaTabWidget() const
{
    return mUi->mMetaTabWidget;
}

void cSetupPage::Build(const char* helpTag, const char* objectName, const QString& title, const QVector<sMetaTab>& tabs,
                       const char* noActiveTabText, unsigned options)
{
    // metaObject() is virtual, so this names the concrete page class once that class's constructor
    // is running. The name is the translation context for the tab labels.
    const char* context = metaObject()->className();
    mUi = new Ui_cTabbedForm;
    mHelpKey = QString::fromLatin1(helpTag);
    mUi->setupUi(this);
    setObjectName(QString::fromLatin1(objectName));
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Applies the layout now and not on a later event, so that sizes read further down can rely on
    // it.
    mUi->layoutWidget->layout()->activate();
    mUi->mTitleToolbar->SetTitle(title);
    mTable = tabs;
    mNoActiveTabText = noActiveTabText;

    // The sub tab groups, then the meta group whose tabs show them.
    mMetaGroup = new cTabGroup;
    QList<cTabGroup*> groups;
    for (const sMetaTab& meta : tabs)
    {
        auto* group = new cTabGroup;
        QVector<cTab*> row;
        for (const sSubTab& sub : meta.mSubTabs)
        {
            const QString label = sub.mTranslated ? QCoreApplication::translate(context, sub.mLabel, "Tab label")
                                                  : QString::fromUtf8(sub.mLabel);
            auto* tab = new cTab(label, nullptr);
            if (sub.mObjectName)
                tab->setObjectName(QString::fromLatin1(sub.mObjectName));
            group->AddTab(tab);
            row.append(tab);
        }
        mSubTabs.append(row);
        // Null slots mark forms not made yet. A meta tab with eight sub tabs gets eight of them,
        // at the same positions as its row in mSubTabs.
        mForms.append(QVector<cFormBase*>(row.size(), nullptr));
        groups.append(group);
        mMetaGroup->AddTab(new cTab(QCoreApplication::translate(context, meta.mLabel, "Tab label"), group));
    }
    // Forms the page already holds (the utility page's event log).
    for (int meta = 0; meta < tabs.size(); ++meta)
        for (int sub = 0; sub < tabs[meta].mSubTabs.size(); ++sub)
            if (tabs[meta].mSubTabs[sub].mForm == eSetupForm::EventLog)
                SetTabForm(meta, sub, HeldForm(eSetupForm::EventLog));

    // Connected before the tab widgets are initialised, because the first tab becomes active
    // during that step and TabChanged has to hear of it.
    connect(mUi->mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cSetupPage::TabChanged);
    connect(mUi->mMetaTabWidget, &cTabControllerAbstractQWidget::AboutToChangeTab, this,
            &cSetupPage::AboutToChangeMetaTab);
    if (iUISystemStatus* status = mServices.GetSystemStatus())
    {
        cUIUnitSignals* units = status->UnitSignals();
        // A page follows one unit only. Both of that unit's signals lead to the same slot, which
        // reads both objects again.
        if (NetworkOfSurface())
        {
            connect(units, &cUIUnitSignals::SurfaceNetworkConnectionCounterChanged, this,
                    &cSetupPage::AssignNetworkTabContents);
            connect(units, &cUIUnitSignals::SurfaceNetworkSettingsManagerChanged, this,
                    &cSetupPage::AssignNetworkTabContents);
        }
        else
        {
            connect(units, &cUIUnitSignals::TarvexNetworkConnectionCounterChanged, this,
                    &cSetupPage::AssignNetworkTabContents);
            connect(units, &cUIUnitSignals::TarvexNetworkSettingsManagerChanged, this,
                    &cSetupPage::AssignNetworkTabContents);
        }
    }

    // The base height of 40 is scaled and the fraction dropped: a factor of 1.5 gives 60.
    mUi->mTabWidget->Init(UWORD(40 * cScreenScaling::GetScalingFactor()), 0,
                          cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    // Groups with more tabs than fit (the eight mute groups) share the width.
    if (options & SHARE_SUB_TAB_WIDTH)
        mUi->mTabWidget->GetTabBar()->SetMaximumLength(UWORD(mUi->mTabWidget->width()));
    for (cTabGroup* group : groups)
        mUi->mTabWidget->AddTabGroup(group);
    mUi->mTabWidget->SetObjectName(QStringLiteral("Sub"));

    // Showing the first meta tab makes the form of its first sub tab.
    mUi->mMetaTabWidget->Init(mMetaGroup, mUi->mTabWidget, cTabWidgetStyles::GetTitleTabWidgetStyle());
    if (options & PLAIN_META_NAME)
        mUi->mMetaTabWidget->setObjectName(QStringLiteral("Main"));
    else
        mUi->mMetaTabWidget->SetObjectName(QStringLiteral("Main"));
    // Sets the help key for the first meta tab directly; AboutToChangeMetaTab handles later
    // changes.
    if (!tabs.isEmpty() && tabs.first().mHelpTag)
        mHelpSubKey = QString::fromLatin1(tabs.first().mHelpTag);
}

void cSetupPage::TabChanged()
{
    cTab* tab = mUi->mTabWidget->GetActiveTab();
    if (!tab)
    {
        DebugErrTrace(cSetupPageTrace, __LINE__, __PRETTY_FUNCTION__, "%s", mNoActiveTabText);
        return;
    }
    const int meta = ActiveMetaIndex();
    if (ShowOwnTab(meta))
        return;
    // With no active meta tab the index is -1; value() then returns an empty row, indexOf gives -1
    // and the method stops before mForms is indexed.
    const int sub = mSubTabs.value(meta).indexOf(tab);
    if (sub < 0)
        return;
    if (cFormBase* form = mForms[meta][sub])
    {
        UpdateActiveChildAndInform(form);
        return;
    }
    EnsureTabForm(meta, sub, true);
}

void cSetupPage::AboutToChangeMetaTab(UBYTE, UBYTE NewIndex)
{
    // A meta tab without a help tag leaves the previous sub key in place.
    if (NewIndex < mTable.size() && mTable[NewIndex].mHelpTag)
        mHelpSubKey = QString::fromLatin1(mTable[NewIndex].mHelpTag);
}

void cSetupPage::ShowTabs(int meta, int sub)
{
    // The meta tab goes first, because the requested sub tab belongs to its group and can be
    // activated only once that group is showing.
    mUi->mMetaTabWidget->RequestTabChange(mMetaGroup->TabAt(UBYTE(meta)));
    mUi->mTabWidget->RequestTabChange(GetSubTab(meta, sub));
}

cFormBase* cSetupPage::EnsureTabForm(int meta, int sub, bool show)
{
    cTab* tab = GetSubTab(meta, sub);
    if (!tab)
        return nullptr;
    // A reference into the table, so the assignment below stores the new form for later calls.
    cFormBase*& form = mForms[meta][sub];
    if (!form)
    {
        const eSetupForm kind = mTable[meta].mSubTabs[sub].mForm;
        // Made where the sub tabs keep their pages: moving a built form
        // there would restyle every one of its widgets.
        form = MakeForm(kind, mUi->mTabWidget->GetPageStack());
        AddChildForm(form);
        // Runs once per form made here, before the form becomes the tab's page.
        FormMade(kind, form);
    }
    tab->SetPage(form);
    if (show)
    {
        mUi->mTabWidget->LazyLoadTab(tab);
        UpdateActiveChildAndInform(form);
    }
    else
    {
        // Without show, the page is stored with its tab but the active child form stays as it is.
        mUi->mTabWidget->HandleTabStorage(tab);
    }
    return form;
}

// Neither deletes the form it replaces nor adds the new one as a child form. A null form leaves
// the slot open for EnsureTabForm.
void cSetupPage::SetTabForm(int meta, int sub, cFormBase* form)
{
    if (cTab* tab = GetSubTab(meta, sub))
    {
        mForms[meta][sub] = form;
        tab->SetPage(form);
    }
}

int cSetupPage::ActiveMetaIndex() const
{
    cTab* meta = mUi->mMetaTabWidget->GetActiveTab();
    return meta ? mMetaGroup->GetTabs().indexOf(meta) : -1;
}

// Gives -1 when the active sub tab belongs to another meta tab or the meta index is out of range.
int cSetupPage::ActiveSubIndex(int meta) const
{
    return mSubTabs.value(meta).indexOf(mUi->mTabWidget->GetActiveTab());
}

// The result is never null, so EnsureTabForm can add and show it without a check.
cFormBase* cSetupPage::MakeForm(eSetupForm kind, QWidget* parent)
{
    cFormBase* form = nullptr;
    if (kind == eSetupForm::Network)
    {
        // Either object may still be null; AssignNetworkTabContents supplies it once the unit is
        // reached.
        const sNetworkObjects objects = NetworkObjects(mServices, NetworkOfSurface());
        mNetwork = new cNetworkFormParent(mServices.GetStyles(), objects.mCounter, objects.mSettings, true,
                                          parent ? parent : this);
        form = mNetwork;
    }
    else
    {
        form = mMaker(kind, parent);
    }
    // A tab whose form this program does not have (yet) stays empty.
    if (!form)
        form = new cFormBase(parent);
    return form;
}

void cSetupPage::AssignNetworkTabContents()
{
    // Before the network tab is first opened there is nothing to update, and MakeForm will read
    // the current objects itself.
    if (!mNetwork)
        return;
    const sNetworkObjects objects = NetworkObjects(mServices, NetworkOfSurface());
    mNetwork->SetNetworkObjects(objects.mCounter, objects.mSettings, true);
}
