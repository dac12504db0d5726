/*
 * Puts a title and a tab bar above a pane and fills the pane's pages on demand. The constructor
 * makes eight tabs without pages, groups them and then listens to the pane; a tab change runs
 * TabChanged, which looks at the active tab's page. A form found there is brought forward, and
 * where there is none BuildFormFor makes the view, which then becomes both a child form and the
 * tab's page. A view is thus remembered twice, by its tab and by a member pointer, and the two
 * have to agree.
 */
#include "TouchScreen/Forms/Metering/cParentMeteringForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Metering/cChannelMeteringForms.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/cFXMeteringForm.h"
#include "TouchScreen/Forms/Metering/cRTAForm.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ParentMeteringDetail
{
constexpr char cParentName[] = "Metering Screen";

// The text, the context and the "Tab label" note together select the translation; Qt hands back
// the source text when nothing matches, so a changed literal shows up untranslated.
QString TabLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}
} // namespace ParentMeteringDetail

cParentMeteringForm::cParentMeteringForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    using namespace ParentMeteringDetail;
    mHelpKey = QStringLiteral("Meters");
    setObjectName(QStringLiteral("ParentMeteringForm"));
    resize(800, 598);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout();
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(6);
    auto* titleColumn = new QVBoxLayout();
    titleColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    titleColumn->setSpacing(0);
    mTitleToolbar = new cTitleToolbar(this);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mTitleToolbar->setMinimumSize(115, 36);
    mTitleToolbar->setMaximumSize(16777215, 36);
    mTitleToolbar->setStyleSheet(QStringLiteral("background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, "
                                                "stop:0 rgb(0, 0, 0), stop:0.6 rgb(74, 74, 74));"));
    titleColumn->addWidget(mTitleToolbar);
    titleColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* tabColumn = new QVBoxLayout();
    tabColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    tabColumn->setSpacing(0);
    const QMargins defaults = tabColumn->contentsMargins();
    tabColumn->setContentsMargins(defaults.left(), 1, defaults.right(), defaults.bottom());
    mTabBar = new cTabBar(this);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mTabBar->setMinimumHeight(36);
    mTabBar->setStyleSheet(QStringLiteral("background-color:darkred;"));
    tabColumn->addWidget(mTabBar);
    tabColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    header->addLayout(titleColumn);
    header->addLayout(tabColumn, 1);
    header->addItem(new QSpacerItem(40, 40, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(header);
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    layout->addWidget(mTabWidget, 1);

    mTitleToolbar->SetTitle(QCoreApplication::translate("cParentMeteringForm", "Meters", "Page title"));

    // A null page marks a view as not built yet: TabChanged tests for it.
    mInputsTab = new cTab(TabLabel("Inputs"), nullptr);
    mFXTab = new cTab(TabLabel("FX"), nullptr);
    mMixTab = new cTab(TabLabel("Mix"), nullptr);
    // One index ties a custom view together: its name, its slot in mCustomTabs, its slot in
    // mCustomMeteringForms and the number its form is given. Index 2, for example, is the sixth
    // tab, after Inputs, FX, Mix and custom views 0 and 1.
    for (int i = 0; i < cCustomViews; ++i)
        mCustomTabs[std::size_t(i)] = new cTab(cCustomMeteringForm::GetName(i), nullptr);
    mRTATab = new cTab(TabLabel("RTA"), nullptr);

    mTabGroup = new cTabGroup();
    mTabGroup->AddTab(mInputsTab);
    mTabGroup->AddTab(mFXTab);
    mTabGroup->AddTab(mMixTab);
    for (cTab* tab : mCustomTabs)
        mTabGroup->AddTab(tab);
    mTabGroup->AddTab(mRTATab);
    // Inputs becomes active while TabChanged is not connected yet, so this choice alone builds no
    // view.
    mTabGroup->SetActiveTab(mInputsTab);

    mTabBar->SetStyle(cTabWidgetStyles::GetTitleTabWidgetStyle());
    mTabWidget->Init(mTabBar, cTabWidgetStyles::GetTitleTabWidgetStyle());
    mTabWidget->AddTabGroup(mTabGroup);

    // Scaling runs while the tabs have no pages, so it does not reach the views; cRTAForm, for
    // one, scales itself in its constructor, and a pass after a view was built would meet it a
    // second time.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    // A direct connection runs TabChanged inside the emitting call, so a view made by ShowTabGroup
    // is there when the null check after it runs.
    connect(mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cParentMeteringForm::TabChanged,
            Qt::DirectConnection);
    mTabWidget->ShowTabGroup(mTabGroup);
    // The first tab's view exists before the screen is shown, whether or
    // not showing the group reported the change.
    if (mInputMeteringForm == nullptr)
        TabChanged();
}

cParentMeteringForm::~cParentMeteringForm() = default;

// Each view is made where the tab pane keeps its pages, inside the screen,
// so that it finds the screen's services (the user's permissions for its
// setup panel, the surface's prefix) while it is built, and is not moved
// afterwards: under the screen's style sheet, a move styles every widget of
// the view again (the input meters' strips take some 100 ms to restyle).
cFormBase* cParentMeteringForm::BuildFormFor(cTab* tab)
{
    using namespace ParentMeteringDetail;
    QWidget* const pages = mTabWidget->GetPageStack() ? mTabWidget->GetPageStack() : this;
    // The member pointer decides between making and reusing, so a second call for the same tab
    // gives back the same form instead of a second one.
    if (tab == mInputsTab)
        return mInputMeteringForm = mInputMeteringForm ? mInputMeteringForm : new cInputMeteringForm(mServices, pages);
    if (tab == mFXTab)
        return mFXMeteringForm = mFXMeteringForm ? mFXMeteringForm : new cFXMeteringForm(mServices, pages);
    if (tab == mMixTab)
        return mMixMeteringForm = mMixMeteringForm ? mMixMeteringForm : new cMixMeteringForm(mServices, pages);
    if (tab == mRTATab)
        return mRTAForm = mRTAForm ? mRTAForm : new cRTAForm(mServices, pages);
    for (int i = 0; i < cCustomViews; ++i)
        if (tab == mCustomTabs[std::size_t(i)])
        {
            cCustomMeteringForm*& form = mCustomMeteringForms[std::size_t(i)];
            if (form == nullptr)
                form =
                    new cCustomMeteringForm(mServices, QString::fromLatin1(cParentName), UBYTE(i), false, false, pages);
            return form;
        }
    return nullptr;
}

void cParentMeteringForm::TabChanged()
{
    cTab* active = mTabWidget->GetActiveTab();
    if (active == nullptr)
    {
        KV_ERR("No active tab during call to change tab");
        return;
    }
    // The cast also yields null for a tab without a page, which sends a first visit on to the
    // building steps below.
    if (auto* page = dynamic_cast<cFormBase*>(active->GetPage()))
    {
        UpdateActiveChildAndInform(page);
        return;
    }
    cFormBase* form = BuildFormFor(active);
    if (form == nullptr)
        return;
    // LazyLoadTab gets only the tab, so the page has to be set before it. Later visits find that
    // page above and skip these steps.
    AddChildForm(form);
    active->SetPage(form);
    mTabWidget->LazyLoadTab(active);
    UpdateActiveChildAndInform(form);
}
