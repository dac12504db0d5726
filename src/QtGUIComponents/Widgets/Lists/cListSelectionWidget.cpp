/*
 * Shows the selected item of a list in a bar and opens that list as a centred popup when the bar
 * is released. Bar and popup share one list box: the bar creates it, and Init hands it to the
 * popup, which places it inside its panel. Selection signals from the list refresh the bar's text
 * and are passed on as CurrentIndexChanged, while an item click closes the popup. The parent
 * interface supplies the area and layer for the popup and keeps a register of bars so that it can
 * close their popups together. Init must run before the popup can open.
 */
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ListSelectionWidgetDetail
{
const char* const cPopupPanelStyle = "LIST_POPUP_PANEL";
// Popups go on this layer of the parent's area.
constexpr eUILayer cPopupLayer = UI_LAYER_13;

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

QString NameOf(const QObject* object)
{
    return object != nullptr ? object->objectName() : QStringLiteral("NULL");
}
} // namespace ListSelectionWidgetDetail

// ---- parent

void cListSelectionWidgetParent::AddListSelectionWidget(cListSelectionWidget* widget)
{
    // A widget is listed once, however often it is added; RemoveListSelectionWidget relies on this
    // when it stops at the first match.
    for (const QPointer<cListSelectionWidget>& listed : mListSelectionWidgets)
        if (listed == widget)
            return;
    mListSelectionWidgets.append(widget);
}

void cListSelectionWidgetParent::RemoveListSelectionWidget(cListSelectionWidget* widget)
{
    for (int i = 0; i < mListSelectionWidgets.size(); ++i)
    {
        if (mListSelectionWidgets.at(i) == widget)
        {
            mListSelectionWidgets.removeAt(i);
            return;
        }
    }
}

void cListSelectionWidgetParent::CloseListSelectionWidgets()
{
    // Works on a copy because closing emits signals, and a slot that adds or removes a widget
    // would disturb the loop. The null check skips widgets destroyed earlier or during the loop.
    const QList<QPointer<cListSelectionWidget>> widgets = mListSelectionWidgets;
    for (const QPointer<cListSelectionWidget>& widget : widgets)
        if (!widget.isNull())
            widget->CloseListBox();
}

// ---- popup

cListSelectionPopup::cListSelectionPopup(cListSelectionWidgetParent* parent, QWidget* widgetParent,
                                         cListboxWidget* listbox)
    : QWidget(widgetParent)
    , mParent(parent)
    , mListbox(listbox)
    , mListWidth(static_cast<int>(250 * ListSelectionWidgetDetail::Scale()))
    , mParentHeight(parent != nullptr ? parent->ListSelectionWidgetParentHeight() : 0)
    , mParentWidth(parent != nullptr ? parent->ListSelectionWidgetParentWidth() : 0)
    , mMaxHeight(mParentHeight * 5 / 6)
{
    mPanel = new cStyledPanel(this);
    mPopupRect = QRect(QPoint(0, 0), sizeHint());
    setObjectName(
        QStringLiteral("cListSelectionPopup - %1 - %2")
            .arg(ListSelectionWidgetDetail::NameOf(widgetParent), ListSelectionWidgetDetail::NameOf(listbox)));
    hide();
    connect(listbox, &cListboxWidget::ListModified, this, &cListSelectionPopup::ListModified);
    // Reparenting makes the panel the owner of the list box and hides it, so Display has to show
    // it explicitly.
    listbox->setParent(mPanel);
    connect(listbox, &cListboxWidget::ItemClicked, this, &cListSelectionPopup::SelectionMade);
}

QSize cListSelectionPopup::minimumSizeHint() const
{
    const double s = ListSelectionWidgetDetail::Scale();
    return QSize(static_cast<int>(mListWidth + 10 * s), static_cast<int>(50 * s));
}

// Works out the popup's size from the row count and centres it in the parent's area. An empty list
// still gets the height of one row, and a long one is capped at mMaxHeight. At scale 1 with a list
// width of 250, the popup is 260 wide and starts at x 270 in a parent 800 wide. The rect is only
// stored here; Display passes it to the parent's layer.
void cListSelectionPopup::ListModified()
{
    const int m = static_cast<int>(10 * ListSelectionWidgetDetail::Scale());
    const int rows = std::max(mListbox->GetNumberOfItems(), 1);
    int w = mListWidth + m;
    // Width and height are made even so that halving them for the centring does not lose a pixel:
    // 261 becomes 262.
    if (w % 2 != 0)
        ++w;
    int h = std::min(cListboxWidget::GetListItemMargin() + m + rows * mListbox->GetItemHeight(), mMaxHeight);
    if (h % 2 != 0)
        ++h;
    mPopupRect = QRect((mParentWidth - w) / 2, (mParentHeight - h) / 2, w, h);
    mListbox->setFixedSize(w - m, h - m);
    mListbox->move(m / 2, m / 2);
    CreateDisplayPanel();
}

void cListSelectionPopup::CreateDisplayPanel()
{
    const double s = ListSelectionWidgetDetail::Scale();
    const QSize size = mPopupRect.size();
    mPanel->setFixedSize(size);
    mPanel->SetStyle(QLatin1String(ListSelectionWidgetDetail::cPopupPanelStyle), true);
    // Leaves 10 scaled pixels in each direction, shared between the two sides by the move in
    // ListModified.
    mListbox->setFixedSize(static_cast<int>(size.width() - 10 * s), static_cast<int>(size.height() - 10 * s));
}

// Stores the limits without a new layout; they take effect at the next ListModified. The first
// Display replaces them with the parent's own sizes.
void cListSelectionPopup::SetListLimits(int parentWidth, int parentHeight, int maxHeight)
{
    mParentWidth = parentWidth;
    mParentHeight = parentHeight;
    mMaxHeight = maxHeight;
}

// The width is that of the list; the popup itself becomes wider by the panel's margin.
void cListSelectionPopup::SetWidth(int width)
{
    mListWidth = width;
    ListModified();
}

void cListSelectionPopup::Display()
{
    if (mParent == nullptr)
        return;
    // The parent's size is read again here because it may have changed since the constructor read
    // it. Later openings keep the layout and follow changes through ListModified.
    if (mFirstDisplay)
    {
        mParentWidth = mParent->ListSelectionWidgetParentWidth();
        mParentHeight = mParent->ListSelectionWidgetParentHeight();
        mMaxHeight = mParentHeight * 5 / 6;
        CreateDisplayPanel();
        ListModified();
        mFirstDisplay = false;
    }
    mListbox->show();
    mParent->AddToLocalLayer(this, mPopupRect, ListSelectionWidgetDetail::cPopupLayer, true);
    mListbox->PublicRequestConnection();
    // Set before the signal, so that a slot asking IsDisplayed gets the new state. Close keeps the
    // same order.
    mDisplayed = true;
    emit DisplayStateChanged(true);
}

void cListSelectionPopup::Close()
{
    if (mParent == nullptr)
        return;
    mListbox->hide();
    mListbox->PublicRequestDisconnection();
    mParent->RemoveFromLocalLayer(this);
    mDisplayed = false;
    emit DisplayStateChanged(false);
}

// Bound to ItemClicked rather than to a change of selection, so the popup does not depend on the
// selection changing to close.
void cListSelectionPopup::SelectionMade()
{
    Close();
}

// The point must be in the coordinates of mPopupRect, those of the parent's area. A point inside
// the popup leaves it open.
void cListSelectionPopup::ExternalCloseRequest(QPoint Point)
{
    if (!mPopupRect.contains(Point))
        Close();
}

// ---- bar

cListSelectionWidget::cListSelectionWidget(QWidget* parent)
    : cSingleTouchWidget(parent)
    , mListbox(new cListboxWidget(this))
    , mTextDisplay(new cTextDisplay(this))
{
    setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
    // A long item is shown smaller, never wrapped onto a line the bar cuts.
    mTextDisplay->SetTextWrapMode(Qt::TextSingleLine);
    // Until Init or SetSelectedItemFontStyle gives another style, the text display's own one is
    // the starting size for FitText.
    mTextStyle = mTextDisplay->FontStyle();
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this, &cListSelectionWidget::SelectedItemChanged);
    connect(mListbox, &cListboxWidget::SelectedItemDescriptionChanged, this,
            &cListSelectionWidget::SelectedItemDescriptionChanged);
    // Queued, so SetCurrentIndexSquish returns at once and the selection changes later, from the
    // event loop of this widget's thread.
    connect(this, &cListSelectionWidget::SetCurrentIndexSignal, this, &cListSelectionWidget::SetCurrentIndex,
            Qt::QueuedConnection);
}

// Builds the popup around the list box. Until this has run mPopup is null, and opening, closing
// and setting the list width do nothing. A null parent is accepted, but Display then returns
// without showing anything.
void cListSelectionWidget::Init(cListSelectionWidgetParent* parent, QWidget* popupParent, const sFontStyle& text,
                                const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched,
                                const sFontStyle& inactive)
{
    mPopup = new cListSelectionPopup(parent, popupParent, mListbox);
    connect(mPopup, &cListSelectionPopup::DisplayStateChanged, this, &cListSelectionWidget::DisplayStateChanged);
    mTextStyle = text;
    FitText();
    mListbox->SetFontStyles(selected, normal, touched, inactive);
    if (parent != nullptr)
        parent->AddListSelectionWidget(this);
}

void cListSelectionWidget::AddItem(QString text, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(text))
        mListbox->AddItem(text);
}

void cListSelectionWidget::AddItemLater(QString text, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(text))
        mListbox->AddItemLater(text);
}

// A refused duplicate is not passed to the list box, so the item stays with the caller.
void cListSelectionWidget::AddItem(cAbstractListItem* item, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(item))
        mListbox->AddItem(item);
}

void cListSelectionWidget::AddItemLater(cAbstractListItem* item, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(item))
        mListbox->AddItemLater(item);
}

void cListSelectionWidget::RemoveItem(QString text)
{
    if (!mListbox->ContainsItem(text))
        return;
    mListbox->RemoveItem(text);
    // The bar may still show the text of the removed item, so it is read again from the selection.
    Update();
}

void cListSelectionWidget::RemoveAllItems()
{
    mListbox->RemoveAllItems();
    Update();
}

void cListSelectionWidget::RemoveAndDeleteAllItems()
{
    mListbox->RemoveAndDeleteAllItems();
    Update();
}

void cListSelectionWidget::UpdateList()
{
    mListbox->UpdateList();
}

// Refreshes the text rather than asking for a repaint. The fit is repeated because it depends on
// the length of the new text.
void cListSelectionWidget::Update()
{
    mTextDisplay->SetText(mListbox->GetSelectedItemDescription());
    FitText();
}

// Starts from mTextStyle, the size wanted without shrinking, so a short text after a long one gets
// its full size back.
void cListSelectionWidget::FitText()
{
    // Before the bar has its size there is no rect to fit in.
    if (mTextRect.isEmpty())
        mTextDisplay->SetFontStyle(mTextStyle);
    else
        mTextFit.Apply(mTextStyle, {mTextDisplay});
}

int cListSelectionWidget::Count() const
{
    return mListbox->GetNumberOfItems();
}

int cListSelectionWidget::CurrentIndex() const
{
    return mListbox->GetSelectedIndex();
}

cAbstractListItem* cListSelectionWidget::CurrentItem() const
{
    return mListbox->GetSelectedItem();
}

QString cListSelectionWidget::GetSelectedItemText() const
{
    cAbstractListItem* item = mListbox->GetSelectedItem();
    return item != nullptr ? item->GetDescription() : QString();
}

void cListSelectionWidget::SetSelectedItemFontStyle(const sFontStyle& style)
{
    mTextStyle = style;
    FitText();
}

void cListSelectionWidget::SetListItemWidth(int width)
{
    if (mPopup != nullptr)
        mPopup->SetWidth(width);
}

void cListSelectionWidget::OpenListBox()
{
    if (mPopup != nullptr)
        mPopup->Display();
}

void cListSelectionWidget::CloseListBox()
{
    // The check keeps a closed popup from being taken off the layer again and from emitting a
    // second DisplayStateChanged.
    if (mPopup != nullptr && mPopup->IsDisplayed())
        mPopup->Close();
}

void cListSelectionWidget::SetCurrentIndex(int Index)
{
    mListbox->SetSelectedIndex(Index);
    Update();
}

void cListSelectionWidget::SetCurrentIndexSquish(int Index)
{
    emit SetCurrentIndexSignal(Index);
}

void cListSelectionWidget::setVisible(bool visible)
{
    // The popup hangs under another parent widget, so hiding the bar would not hide it.
    if (!visible)
        CloseListBox();
    cSingleTouchWidget::setVisible(visible);
}

// The argument is ignored and the redirect stays off, as the bar turns its own presses into
// gestures. SetMouseReleaseRedirect does the same for releases.
void cListSelectionWidget::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cListSelectionWidget::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

void cListSelectionWidget::setObjectName(const QString& name)
{
    cSquishableWidget::setObjectName(name);
    // A bar named Mode gets a list box named ModeListBox. The popup builds its own name from this
    // in its constructor, so the name has to be set before Init to appear there.
    mListbox->setObjectName(QStringLiteral("%1ListBox").arg(name));
}

void cListSelectionWidget::SelectedItemChanged()
{
    // The text is refreshed before the signal, so listeners find the bar already showing the new
    // item.
    Update();
    emit CurrentIndexChanged(mListbox->GetSelectedIndex());
}

void cListSelectionWidget::SelectedItemDescriptionChanged(QString)
{
    Update();
}

void cListSelectionWidget::SetPopupShown(bool shown)
{
    // A press sets this state before the popup is open, so the DisplayStateChanged that follows
    // the opening finds it unchanged and causes no second repaint.
    if (shown == mPopupShown)
        return;
    mPopupShown = shown;
    cDrawingUtility::Update(this);
}

void cListSelectionWidget::DisplayStateChanged(bool Visible)
{
    SetPopupShown(Visible);
}

void cListSelectionWidget::BeginGesture(QPoint)
{
    SetPopupShown(true);
}

void cListSelectionWidget::UpdateGesture(QPoint) {}

// The popup opens on release, wherever the pointer is by then; the point is not examined.
void cListSelectionWidget::EndGesture(QPoint)
{
    OpenListBox();
}

void cListSelectionWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->pos());
}

void cListSelectionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->pos());
}

void cListSelectionWidget::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    // Text to the left, a square handle to the right: a bar of 200 by 40 gives text from x 10 with
    // a width of 150 and a handle from x 160. A bar narrower than 1.25 times its height has an
    // empty text rect, and FitText then applies the style unfitted.
    mTextRect = QRect(static_cast<int>(0.25 * h), 0, static_cast<int>(w - 1.25 * h), h);
    mTextDisplay->setGeometry(mTextRect);
    mTextDisplay->SetMargin(4);
    FitText();
    mHandleRect = QRect(w - h, 0, h, h);
    // Only marks the pictures as outdated; they are rebuilt at the next paint, so several resizes
    // before it cost one rebuild.
    mPixmapsDirty = true;
}

void cListSelectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        mPixmapsDirty = true;
        cDrawingUtility::Update(this);
    }
    cSingleTouchWidget::changeEvent(event);
}

void cListSelectionWidget::CreatePixmaps()
{
    // Cleared before the size check, so an empty bar does not try again at each paint; the next
    // resize sets it again.
    mPixmapsDirty = false;
    if (size().isEmpty())
        return;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    auto compose = [this, factory](const QString& style) {
        const QPixmap base = factory->GetListSelectionWidgetBase(size(), style);
        const QPixmap handle = factory->GetListSelectionWidgetHandle(mHandleRect.size(), style);
        QPixmap picture(size());
        // A new pixmap has undefined content, so it is made transparent before the base and handle
        // are blended onto it.
        picture.fill(QColor(0, 0, 0, 0));
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, base);
        painter.drawPixmap(mHandleRect.topLeft(), handle);
        return picture;
    };
    mEnabledPixmap = compose(QString());
    mDisabledPixmap = compose(QStringLiteral("DISABLED"));
}

void cListSelectionWidget::paintEvent(QPaintEvent*)
{
    if (mPixmapsDirty)
        CreatePixmaps();
    // Qt sets this attribute for a disabled ancestor too, so the bar then also shows its disabled
    // picture.
    const QPixmap& picture = testAttribute(Qt::WA_Disabled) ? mDisabledPixmap : mEnabledPixmap;
    // No picture has been made while the bar has had no size, and nothing is drawn then.
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
