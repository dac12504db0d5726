/*
 * Draws a row or column of tab buttons and turns presses on them into tab positions. A pressed
 * button signals the bar, which looks up its position and emits that for the controller; the
 * button is not marked active until SetActiveTabIndex is called in return. The bar keeps the
 * buttons it has made and reuses them when their tabs are shown again. A change in a tab's
 * visibility renews the first and last marks and the bar's length. SetStyle has to come before
 * tabs are shown or added, because it makes the layout they go into.
 */
#include "ZEMQtGUIComponents/Tabs/TabBar.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace TabBarDetail
{
const char* const cTabBarSource = "ZEMQtGUIComponents/TabBar";

// The cast drops the fraction: 10 design units at a scaling factor of 1.25 give 12.
int Scaled(double designUnits)
{
    return static_cast<int>(designUnits * cScreenScaling::GetScalingFactor());
}
} // namespace TabBarDetail

// A macro, so that __LINE__ and __PRETTY_FUNCTION__ name the place that traces and not a shared
// helper.
#define TAB_BAR_TRACE(...) DebugErrTrace(TabBarDetail::cTabBarSource, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)

// Keeps the style by pointer and reads it again for later sizes and paints, so the style has to
// outlive the tab. Neither tab nor style may be null.
cStyledTab::cStyledTab(cTab* tab, const sTabWidgetStyle* style, cTabBar* bar)
    : cSingleTouchWidget(bar)
    , mTab(tab)
    , mStyle(style)
{
    setObjectName(tab->objectName() + QLatin1String(" Styled"));
    // With neither length nor spacing set, tabs stretch to share out the bar. Otherwise Maximum
    // stops a tab growing past its hint along the bar, while across the bar it may expand.
    if (style->mTabLength == 0 && style->mTabSpacing == 0)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    else if (style->mOrientation == 1)
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    else
        setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // Naming this as the context ends the connection with the widget, so the lambda cannot run on
    // a destroyed one.
    connect(tab, &cTab::LabelChanged, this, [this]() { update(); });
    connect(tab, &cTab::IconChanged, this, [this]() { update(); });
    connect(tab, &cTab::IsVisibleChanged, this, &QWidget::setVisible);
}

// Leaves the rebuilding to the next paintEvent, so several changes before a paint cost one
// rebuild.
void cStyledTab::MarkDirty()
{
    mPixmapsDirty = true;
    cDrawingUtility::Update(this);
}

// Needs no new pixmaps, as the active and inactive backgrounds are both held and paintEvent picks
// between them.
void cStyledTab::SetActive(bool active)
{
    mActive = active;
    cDrawingUtility::Update(this);
}

void cStyledTab::Highlight(bool highlighted)
{
    mHighlighted = highlighted;
    cDrawingUtility::Update(this);
}

// The end position is part of the style text given to the graphics factory, so the held
// backgrounds are stale once it changes.
void cStyledTab::SetIsFirst(bool first)
{
    mFirst = first;
    MarkDirty();
}

void cStyledTab::SetIsLast(bool last)
{
    mLast = last;
    MarkDirty();
}

QSize cStyledTab::minimumSizeHint() const
{
    const QPixmap icon = mTab->GetIcon();
    if (!icon.isNull())
        return icon.size();
    // At scaling 1, a name 40 wide in a font 16 high gives 66 by 26 in a row. A stacked tab gives
    // 66 by 48, since 40 + 8 exceeds 26.
    const double s = cScreenScaling::GetScalingFactor();
    const QFont font = mStyle->mNormalTextStyle.mFont ? mStyle->mNormalTextStyle.mFont->mFont : QFont();
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(mTab->GetLabel());
    const int across = static_cast<int>(metrics.height() + 2 * 5 * s);
    // A stacked tab (a bar down the side) draws its name along its length,
    // which the bar's width does not set: it is at least the name with the
    // narrowest margin, so "DCA" or "MIDI" are not cut where the font's
    // height alone would leave too little.
    if (mStyle->mOrientation == 2)
        return QSize(static_cast<int>(advance + 2 * 13 * s), std::max(across, static_cast<int>(advance + 2 * 4 * s)));
    return QSize(static_cast<int>(advance + 2 * 13 * s), across);
}

// The style sets the length along the bar; the thickness across it comes from the label or icon.
QSize cStyledTab::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    if (mStyle->mOrientation == 1)
        return QSize(mStyle->mTabLength, minimum.height());
    return QSize(minimum.width(), mStyle->mTabLength);
}

// A press on the active tab is dropped, so its page is not asked to close for a change to itself.
void cStyledTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !mActive)
        emit TabSelected(this);
}

void cStyledTab::BeginGesture(QPoint)
{
    if (!mActive)
        emit TabSelected(this);
}

void cStyledTab::resizeEvent(QResizeEvent*)
{
    MarkDirty();
}

// An icon tab's size does not depend on the font. For a label, updateGeometry makes the layout ask
// for the size hints again.
void cStyledTab::FontSizeAdjusterChanged()
{
    if (!mTab->GetIcon().isNull())
        return;
    updateGeometry();
    cDrawingUtility::Update(this);
}

// A lone visible tab is both first and last, so that case is tested before the other two. With the
// kind "MAIN" it gives "MAIN SINGLE_TAB ACTIVE" when active.
QString cStyledTab::BackgroundStyle(bool active) const
{
    QString word = QStringLiteral("NORMAL_TAB");
    if (mFirst && mLast)
        word = QStringLiteral("SINGLE_TAB");
    else if (mFirst)
        word = mStyle->mFirstTabWord;
    else if (mLast)
        word = mStyle->mLastTabWord;
    return mStyle->mTabKind + QLatin1Char(' ') + word +
           (active ? QLatin1String(" ACTIVE") : QLatin1String(" INACTIVE"));
}

void cStyledTab::UpdatePixmaps()
{
    mPixmapsDirty = false;
    QSize size(width(), height());
    // Stacked tabs are painted turned, so the background is made lying down: a widget 48 by 100
    // asks for one of 100 by 48.
    if (mStyle->mOrientation == 2)
        size.transpose();
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetTabBackground(size, BackgroundStyle(false));
    mActivePixmap = factory->GetTabBackground(size, BackgroundStyle(true));
}

void cStyledTab::paintEvent(QPaintEvent*)
{
    if (mPixmapsDirty)
        UpdatePixmaps();
    QPainter painter(this);
    QRect work(0, 0, width(), height());
    if (mStyle->mOrientation == 2)
    {
        // Moves the origin to the bottom left and turns a quarter anticlockwise, so x runs up the
        // tab and y to the right. The work area swaps width and height to match.
        painter.translate(0, height());
        painter.rotate(-90);
        work = QRect(0, 0, height(), width());
    }
    painter.drawPixmap(work, mActive ? mActivePixmap : mInactivePixmap);
    const QPixmap icon = mTab->GetIcon();
    if (!icon.isNull())
    {
        painter.drawPixmap(QPointF(work.width() / 2.0 - icon.width() / 2.0, work.height() / 2.0 - icon.height() / 2.0),
                           icon);
        return;
    }
    const sFontStyle& style = TextStyle();
    painter.setFont(LabelFont());
    if (style.mColour)
        painter.setPen(*style.mColour);
    painter.drawText(work, cLabelFlags, mTab->GetLabel());
}

// Highlighting wins over the active state.
const sFontStyle& cStyledTab::TextStyle() const
{
    return mHighlighted ? mStyle->mHighlightedTextStyle : mActive ? mStyle->mActiveTextStyle : mStyle->mNormalTextStyle;
}

// The underline belongs to the tab, so it is set on a copy and not on the font the style shares.
QFont cStyledTab::LabelFont() const
{
    const sFontStyle& style = TextStyle();
    QFont font = style.mFont ? style.mFont->mFont : QFont();
    font.setUnderline(mTab->GetUnderline());
    return font;
}

// Measures with the flags and font paintEvent uses, so the result matches the drawn label. For a
// stacked tab the areas are in the turned coordinates, and false is returned.
bool cStyledTab::ShownText(QString* text, QRect* area, QRect* needed) const
{
    *text = mTab->GetIcon().isNull() ? mTab->GetLabel() : QString();
    *area = mStyle->mOrientation == 2 ? QRect(0, 0, height(), width()) : rect();
    *needed = QFontMetrics(LabelFont(), const_cast<cStyledTab*>(this)).boundingRect(*area, cLabelFlags, *text);
    return mStyle->mOrientation != 2;
}

// A stacked tab 40 by 100 with its words at (30, 12), 40 long and 16 high in turned coordinates,
// gives x 12, y 100 - 30 - 40 = 30, width 16 and height 40.
QRect cStyledTab::NamePlace() const
{
    QString text;
    QRect area;
    QRect needed;
    ShownText(&text, &area, &needed);
    if (text.trimmed().isEmpty())
        return QRect();
    // A label too long for the tab is cut to the part inside it.
    needed &= area;
    if (mStyle->mOrientation != 2)
        return needed;
    // Painted turned a quarter anticlockwise from the tab's foot: along its
    // lines runs up the tab, across them to its right.
    return QRect(needed.y(), height() - needed.x() - needed.width(), needed.height(), needed.width());
}

int cStyledTab::ShownLineHeight() const
{
    return QFontMetrics(LabelFont(), const_cast<cStyledTab*>(this)).height();
}

QFont cStyledTab::ShownFont() const
{
    return LabelFont();
}

QColor cStyledTab::ShownColour() const
{
    const sFontStyle& style = TextStyle();
    return style.mColour ? *style.mColour : QColor(Qt::black);
}

cTabBar::cTabBar(QWidget* parent)
    : cSquishableWidget(parent, true, false)
{
    setObjectName("TabBar");
}

cTabBar::~cTabBar()
{
    // Made tabs are children of the bar; the list only forgets them.
    mShownTabs.clear();
    mMadeTabs.clear();
}

void cTabBar::SetStyle(const sTabWidgetStyle* style)
{
    mStyle = style;
    // A widget takes one layout at a time, so the old one has to go before a new one is made on
    // the bar. Deleting a layout does not delete the widgets in it.
    delete mLayout;
    const int ten = TabBarDetail::Scaled(10);
    if (style->mOrientation == 1)
    {
        mLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        mLayout->setContentsMargins(ten, style->mBarMargin, ten, style->mBarMargin);
    }
    else
    {
        mLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
        mLayout->setContentsMargins(style->mBarMargin, ten, style->mBarMargin, TabBarDetail::Scaled(3));
    }
    mLayout->setSpacing(style->mTabSpacing);
}

// The emitted position is used by the controller as an index into its shown group, so bar and
// group have to hold the same tabs in the same order.
void cTabBar::SetTabController(cTabControllerAbstractQWidget* controller)
{
    mController = controller;
    if (controller)
        connect(this, &cTabBar::TabSelected, controller,
                qOverload<UBYTE>(&cTabControllerAbstractQWidget::RequestTabChangeSlot));
}

// A null group leaves the bar empty.
void cTabBar::ShowTabGroup(cTabGroup* group)
{
    if (!mLayout)
    {
        TAB_BAR_TRACE("Cannot ShowTabGroup() before SetStyle()");
        return;
    }
    ClearTabs();
    if (group)
        ShowTabs(group->GetTabs());
}

void cTabBar::ShowTabList(QList<cTab*> tabs)
{
    if (!mLayout)
    {
        TAB_BAR_TRACE("Cannot ShowTabList() before SetStyle()");
        return;
    }
    // Positions from a free list would be taken as indexes into the controller's group and could
    // select a different tab.
    if (mController)
    {
        TAB_BAR_TRACE("Cannot ShowTabList() where a TabController has been defined - use ShowTabGroup() instead.");
        return;
    }
    ClearTabs();
    ShowTabs(tabs);
}

// Hidden tabs are inserted too, which keeps bar positions equal to the indexes in the group. The
// limit leaves NO_TAB_INDEX unused as a position.
void cTabBar::ShowTabs(const QList<cTab*>& tabs)
{
    for (int i = 0; i < tabs.size() && i < NO_TAB_INDEX; ++i)
        PrivateInsertTab(static_cast<UBYTE>(i), tabs.at(i), tabs.at(i)->IsVisible());
    UpdateTabPositions();
    UpdateFixedDimension();
}

// Takes the buttons off the bar without deleting them; they stay in mMadeTabs for GetStyledTab to
// find.
void cTabBar::ClearTabs()
{
    for (cStyledTab* tab : mShownTabs)
    {
        tab->hide();
        if (mLayout)
            mLayout->removeWidget(tab);
    }
    mShownTabs.clear();
    // Without this a reused button would come back still drawn as active.
    if (mActiveTab)
        mActiveTab->SetActive(false);
    mActiveTab = nullptr;
    mFirstVisibleTab = nullptr;
    mLastVisibleTab = nullptr;
}

void cTabBar::AddTab(cTab* tab)
{
    InsertVisibleTab(static_cast<UBYTE>(std::min<int>(mShownTabs.size(), NO_TAB_INDEX - 1)), tab);
}

void cTabBar::InsertTab(UBYTE index, cTab* tab)
{
    InsertVisibleTab(index, tab);
}

// An index past the end appends.
void cTabBar::InsertVisibleTab(UBYTE index, cTab* tab)
{
    if (!tab)
        return;
    if (!mLayout)
    {
        TAB_BAR_TRACE("Cannot add tab \"%s\" before SetStyle()", tab->GetLabel().toLocal8Bit().constData());
        return;
    }
    PrivateInsertTab(std::min<UBYTE>(index, static_cast<UBYTE>(mShownTabs.size())), tab, tab->IsVisible());
    // Makes the tab a QObject child of the bar, so it is deleted with the bar; tabs shown through
    // ShowTabs are not reparented.
    tab->setParent(this);
    // A hidden tab changes neither the ends nor the length. When it appears, the connections made
    // in PrivateInsertTab run both updates.
    if (tab->IsVisible())
    {
        UpdateTabPositions();
        UpdateFixedDimension();
    }
}

void cTabBar::PrivateInsertTab(UBYTE index, cTab* tab, bool visible)
{
    cStyledTab* styled = GetStyledTab(tab);
    if (!styled)
    {
        styled = new cStyledTab(tab, mStyle, this);
        mMadeTabs.append(styled);
    }
    mLayout->insertWidget(index, styled);
    styled->setVisible(visible);
    styled->SetMousePressRedirect(mMousePressRedirect);
    mShownTabs.insert(index, styled);
    // A reused button passes here again, and UniqueConnection keeps the slots from running twice
    // for one signal.
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateFixedDimension, Qt::UniqueConnection);
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateTabPositions, Qt::UniqueConnection);
    connect(styled, &cStyledTab::TabSelected, this, &cTabBar::PrivateTabSelected,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
}

void cTabBar::SetActiveTabIndex(UBYTE index)
{
    if (mActiveTab)
        mActiveTab->SetActive(false);
    if (index < mShownTabs.size())
    {
        mActiveTab = mShownTabs.at(index);
        mActiveTab->SetActive(true);
    }
}

void cTabBar::SetActiveTab(const cTab* tab)
{
    for (int i = 0; i < mShownTabs.size(); ++i)
        if (mShownTabs.at(i)->GetTab() == tab)
        {
            SetActiveTabIndex(static_cast<UBYTE>(i));
            return;
        }
    if (mActiveTab)
        mActiveTab->SetActive(false);
}

cTab* cTabBar::GetActiveTab() const
{
    return mActiveTab ? mActiveTab->GetTab() : nullptr;
}

// Searches the made buttons, not just those shown, so a tab gets its earlier button back.
cStyledTab* cTabBar::GetStyledTab(cTab* tab) const
{
    for (cStyledTab* styled : mMadeTabs)
        if (styled->GetTab() == tab)
            return styled;
    return nullptr;
}

// Counts by the tab's own flag, because QWidget::isVisible is also false while a parent is hidden.
UBYTE cTabBar::GetNumberOfVisibleTabs() const
{
    UBYTE count = 0;
    for (cStyledTab* styled : mShownTabs)
        if (styled->GetTab()->IsVisible())
            ++count;
    return count;
}

void cTabBar::HighlightTab(UBYTE index, bool on)
{
    if (index >= mShownTabs.size())
    {
        TAB_BAR_TRACE("Tab index %u is beyond the %d shown tabs", index, static_cast<int>(mShownTabs.size()));
        return;
    }
    mShownTabs.at(index)->Highlight(on);
}

// Reaches the shown buttons now; PrivateInsertTab passes the stored value to those inserted later.
void cTabBar::SetMousePressRedirect(bool redirect)
{
    mMousePressRedirect = redirect;
    for (cStyledTab* styled : mShownTabs)
        styled->SetMousePressRedirect(redirect);
}

// A button that is not on the bar has position -1 and emits nothing.
void cTabBar::PrivateTabSelected(cStyledTab* Tab)
{
    const int position = mShownTabs.indexOf(Tab);
    if (position >= 0)
        emit TabSelected(static_cast<UBYTE>(position));
}

void cTabBar::UpdateTabPositions()
{
    cStyledTab* first = nullptr;
    cStyledTab* last = nullptr;
    for (cStyledTab* styled : mShownTabs)
    {
        if (!styled->GetTab()->IsVisible())
            continue;
        if (!first)
            first = styled;
        last = styled;
    }
    if (!first)
    {
        TAB_BAR_TRACE("No visible tabs to show!");
        return;
    }
    // Marks move only when an end really changes, since setting one makes that tab rebuild its
    // backgrounds. If A of A, B, C is hidden, A loses the first mark, B gains it and C is left
    // alone.
    if (first != mFirstVisibleTab)
    {
        if (mFirstVisibleTab)
            mFirstVisibleTab->SetIsFirst(false);
        mFirstVisibleTab = first;
        first->SetIsFirst(true);
    }
    if (last != mLastVisibleTab)
    {
        if (mLastVisibleTab)
            mLastVisibleTab->SetIsLast(false);
        mLastVisibleTab = last;
        last->SetIsLast(true);
    }
}

// Applies when the style sets a tab length and no free length. Five visible tabs of 100 with
// spacing 4 at scaling 1 need 500 + 16 + 13 = 529.
void cTabBar::UpdateFixedDimension()
{
    if (!mStyle || mStyle->mFreeLength != 0 || mStyle->mTabLength == 0)
        return;
    const UBYTE c = GetNumberOfVisibleTabs();
    // No visible tab: no length to give, nothing to share it between.
    if (c == 0)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const UWORD spacings = static_cast<UWORD>(mStyle->mTabSpacing * (c - 1));
    const UWORD u = static_cast<UWORD>(mStyle->mTabLength * c + spacings);
    const UWORD needed = static_cast<UWORD>(static_cast<int>(3 * s + 10 * s + u));
    const bool horizontal = mStyle->mOrientation == 1;
    if (mMaximumLength != 0 && needed > mMaximumLength)
    {
        // With a maximum of 400, those five tabs get (400 - 16) / 5 = 76 each, the remainder being
        // dropped, and the bar is fixed at 400.
        const UWORD share = static_cast<UWORD>(static_cast<UWORD>(mMaximumLength - spacings) / c);
        for (cStyledTab* styled : mShownTabs)
        {
            if (horizontal)
                styled->setFixedWidth(share);
            else
                styled->setFixedHeight(share);
        }
        if (horizontal)
            setFixedWidth(mMaximumLength);
        else
            setFixedHeight(mMaximumLength);
        return;
    }
    if (horizontal)
        setFixedWidth(needed);
    else
        setFixedHeight(needed);
}

// The background is made for one exact size, so it is fetched again on a resize; until the first
// one paintEvent draws nothing.
void cTabBar::resizeEvent(QResizeEvent*)
{
    mBackground = cGraphicsFactory::Instance()->GetTabBar(size(), "TOP_RIGHT");
}

void cTabBar::paintEvent(QPaintEvent*)
{
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackground);
}
