/*
 * Shows one page at a time in a stacked pane and lets a tab bar choose it, either over widgets or,
 * one level up, over whole tab groups. An Init builds or adopts the bar, makes this object its
 * controller and creates the pane; a second Init is traced and refused. Stored tabs put their page
 * widgets in the stack, and displaying a tab raises its page after releasing the external rotary.
 * The meta widget has no pane: its tabs' pages are groups, which it passes to an inner controller.
 * Both keep their bar in the inherited mTabBar.
 */
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStackedWidget>

namespace
{
const char* const cTabWidgetSource = "ZEMQtGUIComponents/TabWidget";

// A pane with no background, or one whose picture would have neither body
// nor border (every pixel clear): either paints nothing, so no picture is
// drawn for it, the size of the whole pane, nor kept by the graphics cache.
bool PaintsNothing(const QString& paneStyle)
{
    // The whole name must match: TAB_PANE_TRANSPARENT_BLUE_BORDER is not caught here and still
    // gets its picture.
    return paneStyle == QLatin1String("TRANSPARENT_PANE") || paneStyle == QLatin1String("TRANSPARENT");
}
} // namespace

#define TAB_WIDGET_TRACE(...) DebugErrTrace(cTabWidgetSource, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)

// The style is kept by pointer and read again at each paint, so it must outlive the pane.
cTabPane::cTabPane(const sTabWidgetStyle* style, cTabWidget* parent)
    : QWidget(parent)
    , mStack(new QStackedWidget(this))
    , mStyle(style)
{
    setObjectName("TabPane");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mStack);
    const int margin = style->mPaneMargin;
    // Insets the pages only; the background is still painted over the full pane, so its border
    // shows around them.
    mStack->setContentsMargins(margin, margin, margin, margin);
    new cHiddenGiveBack(this, [this] { mBackground = QPixmap(); });
}

void cTabPane::AddToStack(cTab* tab)
{
    // A page already in the stack is not added twice, so storing the same tab again is harmless.
    // Adding a page reparents it to the stack, which then deletes it along with the pane.
    QWidget* page = tab ? tab->GetPageWidget() : nullptr;
    if (page && mStack->indexOf(page) < 0)
        mStack->addWidget(page);
}

void cTabPane::ShowTabContents(QWidget* page)
{
    // The page must have gone through AddToStack first; QStackedWidget does not switch to a widget
    // it does not hold.
    mStack->setCurrentWidget(page);
}

QWidget* cTabPane::GetCurrentTabContents() const
{
    return mStack->currentWidget();
}

void cTabPane::SetMargins(int left, int top, int right, int bottom)
{
    mStack->setContentsMargins(left, top, right, bottom);
}

void cTabPane::resizeEvent(QResizeEvent*)
{
    // The picture was drawn for the old size, so it is dropped here and the next paint asks for a
    // new one.
    mStack->setGeometry(0, 0, width(), height());
    mBackground = QPixmap();
}

void cTabPane::paintEvent(QPaintEvent*)
{
    if (PaintsNothing(mStyle->mPaneStyle))
        return;
    // Asked for at the size painted: given back while the pane is hidden.
    if (mBackground.isNull())
    {
        // The factory's key is the pane style plus a direction, such as
        // "TAB_PANE_TRANSPARENT_BLUE_BORDER Horizontal" for orientation 1. Any other orientation
        // counts as vertical.
        const QString style = mStyle->mPaneStyle +
                              (mStyle->mOrientation == 1 ? QLatin1String(" Horizontal") : QLatin1String(" Vertical"));
        mBackground = cGraphicsFactory::Instance()->GetTabPane(size(), style);
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackground);
}

cTabWidget::cTabWidget(QWidget* parent)
    : cTabControllerAbstractQWidget(parent)
{
}

cTabWidget::~cTabWidget()
{
    // A bar passed in by the caller is left alone. mExternalBar starts true, so a widget that was
    // never set up deletes no bar either.
    if (!mExternalBar)
        delete mTabBar;
    mTabBar = nullptr;
    delete mPane;
    mPane = nullptr;
}

QWidget* cTabWidget::GetPageStack() const
{
    return mPane ? mPane->GetStack() : nullptr;
}

bool cTabWidget::RefuseSecondSetUp()
{
    if (!mSetUp)
        return false;
    TAB_WIDGET_TRACE("Setup() called on TabWidget more than once.");
    return true;
}

cTabBar* cTabWidget::MakeOwnBar(const sTabWidgetStyle* style)
{
    // The bar is a child of this widget, yet the destructor may delete it directly, because a
    // deleted QObject takes itself off its parent's list.
    auto* bar = new cTabBar(this);
    bar->SetStyle(style);
    bar->SetTabController(this);
    mTabBar = bar;
    mExternalBar = false;
    return bar;
}

void cTabWidget::Init(QRect barRect, QRect paneRect, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetUp())
        return;
    // No layout is made here, so bar and pane keep these rectangles when the widget is resized.
    MakeOwnBar(style)->setGeometry(barRect);
    mPane = new cTabPane(style, this);
    mPane->setGeometry(paneRect);
    mSetUp = true;
}

void cTabWidget::Init(UWORD barSize, UWORD spacing, const sTabWidgetStyle* style)
{
    // Guarded like the other set-ups: a second call would leave a second bar
    // and pane with the first one's pages.
    if (RefuseSecondSetUp())
        return;
    cTabBar* bar = MakeOwnBar(style);
    QBoxLayout* layout = nullptr;
    // Orientation 1 puts the bar above the pane and makes barSize its height; any other value puts
    // it to the left and makes barSize its width.
    if (style->mOrientation == 1)
    {
        layout = new QVBoxLayout(this);
        bar->setFixedHeight(barSize);
    }
    else
    {
        layout = new QHBoxLayout(this);
        bar->setFixedWidth(barSize);
    }
    mPane = new cTabPane(style, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(bar);
    layout->addWidget(mPane);
    mSetUp = true;
}

void cTabWidget::Init(cTabBar* bar, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetUp())
        return;
    // A null bar is accepted: the widget then has a pane but no bar to drive it.
    mTabBar = bar;
    if (bar)
        bar->SetTabController(this);
    mExternalBar = true;
    mPane = new cTabPane(style, this);
    // Only the pane is laid out, since the caller places the bar, possibly outside this widget.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPane);
    mSetUp = true;
}

void cTabWidget::SetMousePressRedirect(bool redirect)
{
    if (mTabBar)
        mTabBar->SetMousePressRedirect(redirect);
}

void cTabWidget::SetPaneMargins(int left, int top, int right, int bottom)
{
    if (mPane)
        mPane->SetMargins(left, top, right, bottom);
}

void cTabWidget::HandleTabStorage(cTab* tab)
{
    // Before Init there is no pane, and the tab's page is not stored.
    if (mPane)
        mPane->AddToStack(tab);
}

void cTabWidget::DisplayTabContents(cTab* tab)
{
    if (!tab || !mPane || !tab->GetPage())
        return;
    QWidget* page = tab->GetPageWidget();
    if (!page)
    {
        TAB_WIDGET_TRACE("The page of tab \"%s\" is not a widget", tab->GetLabel().toLocal8Bit().constData());
        return;
    }
    // Choosing the page already shown stops here, so a rotary driving one of its widgets stays
    // connected.
    if (page == mPane->GetCurrentTabContents())
        return;
    // Released before the switch, so the rotary does not go on driving a widget on a page that is
    // no longer visible.
    DisconnectTFTRotary();
    mPane->ShowTabContents(page);
}

void cTabWidget::HideTabContents(cTab* tab)
{
    // The page is hidden but stays in the stack, ready to be displayed again.
    DisconnectTFTRotary();
    if (QWidget* page = tab ? tab->GetPageWidget() : nullptr)
        page->hide();
}

void cTabWidget::DisconnectTFTRotary()
{
    cFormServices::ReleaseExternalControllerWithin(this);
}

cMetaTabWidget::cMetaTabWidget(QWidget* parent)
    : cTabControllerAbstractQWidget(parent)
{
}

cMetaTabWidget::~cMetaTabWidget()
{
    delete mTabBar;
    mTabBar = nullptr;
}

void cMetaTabWidget::Init(cTabGroup* group, cTabControllerAbstractQWidget* inner, const sTabWidgetStyle* style)
{
    if (mSetUp)
    {
        TAB_WIDGET_TRACE("Setup() called on SuperTabWidget more than once.");
        return;
    }
    // Set before the group is shown, because DisplayTabContents ignores tabs while there is no
    // inner controller.
    mInner = inner;
    auto* bar = new cTabBar(this);
    // Takes the height at this moment and does not follow later resizes, so the widget must have
    // its final height before Init.
    bar->setFixedHeight(height());
    bar->SetStyle(style);
    bar->SetTabController(this);
    mTabBar = bar;
    mSetUp = true;
    AddTabGroup(group);
    ShowTabGroup(group);
    // Signal to signal: a change blocked at this level is also emitted by inner, so whoever
    // listens to inner hears of both.
    if (inner)
        connect(this, &cTabControllerAbstractQWidget::TabChangeRequestBlocked, inner,
                &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
}

void cMetaTabWidget::DisplayTabContents(cTab* tab)
{
    if (!tab || !mInner)
        return;
    // A tab without a page also fails this cast and is traced; the inner widget then keeps its
    // current group.
    cTabGroup* group = dynamic_cast<cTabGroup*>(tab->GetPage());
    if (!group)
    {
        TAB_WIDGET_TRACE("The page of tab \"%s\" is not a tab group", tab->GetLabel().toLocal8Bit().constData());
        return;
    }
    mInner->ShowTabGroup(group);
}

bool cMetaTabWidget::CurrentTabCanClose() const
{
    // Changing the group replaces the page shown by inner, so that page decides whether it may be
    // left. Without inner nothing can object.
    return mInner ? mInner->CurrentTabCanClose() : true;
}

void cMetaTabWidget::ResumeTabChange()
{
    // A change paused at this level is resumed here; otherwise the pause may belong to inner, and
    // the call is handed down.
    if (mPausedTabGroup && mPausedIndex != NO_TAB_INDEX)
        cTabControllerAbstract::ResumeTabChange();
    else if (mInner)
        mInner->ResumeTabChange();
}
