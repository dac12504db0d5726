/*
 * Frames the scenes screen with a title and tab bar over a tab widget, and gives a tab its page
 * only once that tab becomes active. The constructor makes the tabs empty; the tab widget's change
 * signal leads to TabChanged, which has MakePage build the form, records it in mForms and hands it
 * to the tab. SetScreenState takes the same route, since it only requests a tab change. mTabs and
 * mForms share the ePage index, and on the external screen the Update and Global Safes entries of
 * mTabs stay null.
 */
#include "TouchScreen/Forms/Scenes/cScenesTabForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"
#include "TouchScreen/Forms/Scenes/cScenePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/cScenesForm.h"
#include "TouchScreen/Forms/Scenes/cScenesUpdateForm.h"
#include "TouchScreen/Forms/Scenes/cShowSelectForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ScenesTabFormDetail
{
constexpr char cContext[] = "cScenesTabForm";

// The lookup matches on the context, the source text and the "Tab label" remark together; changing
// one of them makes translate() return the source text.
QString Tab(const char* label)
{
    return QCoreApplication::translate(cContext, label, "Tab label");
}
} // namespace ScenesTabFormDetail

cScenesTabForm::cScenesTabForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent,
                               sScenesScreenParts parts)
    : cFormBaseTouchScreenTypeAware(type, parent)
    , mParts(parts)
    , mServices(services)
{
    using namespace ScenesTabFormDetail;
    // Attached before a tab can become active, so the services are in place when the first page
    // looks for them through its parents.
    cUIServices::Attach(this, &mServices);
    mHelpKey = QStringLiteral("Scenes");
    setObjectName(QString::fromLatin1(cObjectName));
    mExternalScreen = cUIManagerHolder::GetApplicationType() == APP_TYPE_EXTERNAL;
    resize(800, 598);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* title = new QHBoxLayout();
    title->setSpacing(6);
    auto* titleColumn = new QVBoxLayout();
    mTitleToolbar = new cTitleToolbar(this);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setMinimumWidth(115);
    mTitleToolbar->setFixedHeight(36);
    titleColumn->addWidget(mTitleToolbar);
    titleColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    title->addLayout(titleColumn);
    auto* barColumn = new QVBoxLayout();
    // -1 leaves a margin at the layout's default; only the top is set, to lower the bar by one
    // pixel.
    barColumn->setContentsMargins(-1, 1, -1, -1);
    mTabBar = new cTabBar(this);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setMinimumHeight(36);
    barColumn->addWidget(mTabBar);
    barColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    title->addLayout(barColumn, 1);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    outer->addLayout(title);
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    outer->addWidget(mTabWidget, 1);
    mTitleToolbar->SetTitle(QCoreApplication::translate(cContext, "Scenes", "Page title"));
    // This pass runs while no page exists yet, so a page built later has to see to its own
    // scaling, as cScenesUpdateForm does in its constructor.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    // A tab starts with a null page, which is how TabChanged recognises a tab that still needs its
    // form.
    mTabs[PAGE_SCENE_MANAGER] = new cTab(Tab("Scene Manager"), nullptr);
    mTabs[PAGE_CUE_LIST_EDITOR] = new cTab(Tab("Cue List Editor"), nullptr);
    if (!mExternalScreen)
        mTabs[PAGE_GLOBAL_SAFES] = new cTab(Tab("Global Safes"), nullptr);
    if (!mExternalScreen)
        mTabs[PAGE_UPDATE] = new cTab(Tab("Update"), nullptr);
    mTabs[PAGE_IMPORT] = new cTab(Tab("Import"), nullptr);
    mGroup = new cTabGroup();
    // The order on the bar follows ePage, not the order of creation above: Update comes second. On
    // the external screen the null entries are skipped, leaving Scene Manager, Cue List Editor and
    // Import.
    for (cTab* tab : mTabs)
        if (tab)
            mGroup->AddTab(tab);

    const sTabWidgetStyle* style = cTabWidgetStyles::GetTitleTabWidgetStyle();
    mTabBar->SetStyle(style);
    mTabWidget->Init(mTabBar, style);
    mTabWidget->AddTabGroup(mGroup);
    // Connected before the group is shown, so that a change raised by showing it already reaches
    // TabChanged and gets its page.
    connect(mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cScenesTabForm::TabChanged);
    mTabWidget->ShowTabGroup(mGroup);
}

cScenesTabForm::~cScenesTabForm()
{
    // The bar's styled tabs go before the tabs the tab widget's group owns.
    delete mTabBar;
    mTabBar = nullptr;
    delete mTabWidget;
    mTabWidget = nullptr;
    // The pages are parented to the tab widget's page stack where there is one, so the pointers
    // are not kept past its deletion.
    mForms.fill(nullptr);
}

// Each page is made where the tab pane keeps its pages, inside the screen,
// and is not moved afterwards: under the screen's style sheet, a move styles
// every widget of the page again.
cFormBase* cScenesTabForm::MakePage(ePage page)
{
    // Memory may be null; the import page is then given null clients.
    const iUIMemory* memory = mServices.GetMemory();
    cSceneManagerIntermediateClient* client = ScenesScreen::SceneClient(mServices);
    QWidget* const pages = mTabWidget->GetPageStack() ? mTabWidget->GetPageStack() : this;
    switch (page)
    {
    case PAGE_SCENE_MANAGER:
        return new cScenesForm(mServices, GetTouchScreenType(), client, pages, mParts);
    case PAGE_UPDATE:
        return new cScenesUpdateForm(mServices, GetTouchScreenType(), client, pages, mParts);
    case PAGE_CUE_LIST_EDITOR:
        return new cScenePlaylistForm(mServices, client, pages);
    case PAGE_IMPORT:
        return cShowSelectForm::MakeSceneImportForm(mServices, memory ? memory->GetSceneImportManagerClient() : nullptr,
                                                    pages, memory ? memory->GetShowManagerClient() : nullptr,
                                                    mServices.GetUSBHotPlugFileManager());
    case PAGE_GLOBAL_SAFES:
        // May yield no form, depending on what mParts.mForms supplies; TabChanged copes with a
        // null result.
        return SceneSafesForms::MakeForm(mParts.mForms, SceneSafesForms::cGlobalSafesForm, pages);
    case PAGE_COUNT:
        break;
    }
    return nullptr;
}

void cScenesTabForm::TabChanged()
{
    cTab* tab = mTabWidget->GetActiveTab();
    if (!tab)
    {
        KV_ERR("No active tab during call to change tab");
        return;
    }
    // A tab visited before already carries its page, so it only has to become the active child
    // again.
    if (auto* form = dynamic_cast<cFormBase*>(tab->GetPage()))
    {
        UpdateActiveChildAndInform(form);
        return;
    }
    // The position in mTabs is the ePage value. The active tab is not null here, so the null
    // entries of the external screen cannot match it.
    const auto found = std::find(mTabs.begin(), mTabs.end(), tab);
    if (found == mTabs.end())
        return;
    const auto page = ePage(found - mTabs.begin());
    cFormBase*& form = mForms[size_t(page)];
    if (!form)
    {
        form = MakePage(page);
        // mForms keeps null for this page, so the next visit to the tab tries to build it again.
        if (!form)
            return;
        AddChildForm(form);
        // Lets a page that held back a tab change have the tab widget carry it out later. Made
        // once per page, because this branch runs only when the form is new.
        connect(form, &cFormBase::ResumeTabChange, mTabWidget, &cTabControllerAbstractQWidget::ResumeTabChangeSlot);
    }
    tab->SetPage(form);
    mTabWidget->LazyLoadTab(tab);
    UpdateActiveChildAndInform(form);
}

void cScenesTabForm::SetScreenState(eScreenState state)
{
    switch (state)
    {
    case SCREEN_STATE_SCENES_MANAGER:
        mTabWidget->RequestTabChange(mTabs[PAGE_SCENE_MANAGER]);
        break;
    case SCREEN_STATE_SCENES_CUE_LIST_EDITOR:
        mTabWidget->RequestTabChange(mTabs[PAGE_CUE_LIST_EDITOR]);
        break;
    case SCREEN_STATE_SCENES_UPDATE:
        // The external screen has no Update tab and its entry is null, so the request is dropped
        // without a trace.
        if (!mExternalScreen)
            mTabWidget->RequestTabChange(mTabs[PAGE_UPDATE]);
        break;
    default:
        DebugErrTrace("TouchScreen/Forms/Scenes/ScenesTabForm", __LINE__, __PRETTY_FUNCTION__,
                      "Unknown Screen State %d", int(state));
        break;
    }
}
