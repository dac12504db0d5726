#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"

#include "ZEMEditor/OnScreenSurface/iTouchScreenHost.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QQuickRenderControl>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtQml/qqml.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
const char* const cTouchScreenStateKey = "TouchScreenState";
const int cRefreshIntervalMs = 1000;
// Nearer than this to a whole pixel, a place is drawn at that pixel.
const qreal cWholePixel = 1.0 / 256.0;

// The picture over the view, in the item's place: its paints reach the
// screen without a frame of the view's scene. Touches and clicks go through
// to the view.
class cThumbnailPane : public QWidget
{
public:
    cThumbnailPane(QWidget* view, const QImage& picture)
        : QWidget(view)
        , mPicture(picture)
    {
        setObjectName(QStringLiteral("thumbnailPane"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), mPicture, mPicture.rect());
    }

private:
    const QImage& mPicture;
};

// The widget whose scene the window is, or null when it is not a widget's.
QQuickWidget* ViewShowing(QQuickWindow* window)
{
    // Widgets live only in a widget application.
    if (!window || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    QWindow* shownIn = QQuickRenderControl::renderWindowFor(window);
    if (!shownIn)
        return nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
    {
        if (topLevel->windowHandle() != shownIn)
            continue;
        auto* view = qobject_cast<QQuickWidget*>(topLevel);
        if (view && view->quickWindow() == window)
            return view;
        for (QQuickWidget* child : topLevel->findChildren<QQuickWidget*>())
            if (child->quickWindow() == window)
                return child;
    }
    return nullptr;
}

// Whether item or an item in it draws something visible within rect (scene
// coordinates).
bool ContentWithin(const QQuickItem* item, const QRectF& rect)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return false;
    if ((item->flags() & QQuickItem::ItemHasContents) && item->mapRectToScene(item->boundingRect()).intersects(rect))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&rect](const QQuickItem* child) { return ContentWithin(child, rect); });
}

// Whether a visible widget stacked above widget, or above one of its
// ancestors in the same window, covers it: covers(above, below) tells for
// each such widget above and the widget or ancestor below it.
template<typename tCovers>
bool StackedOver(const QWidget* widget, tCovers covers)
{
    for (const QWidget* below = widget; below->parentWidget() && !below->isWindow(); below = below->parentWidget())
    {
        const QObjectList& siblings = below->parentWidget()->children();
        for (int i = siblings.indexOf(const_cast<QWidget*>(below)) + 1; i < siblings.size(); ++i)
        {
            if (!siblings.at(i)->isWidgetType())
                continue;
            const auto* above = static_cast<const QWidget*>(siblings.at(i));
            if (!above->isWindow() && above->isVisible() && covers(above, below))
                return true;
        }
    }
    return false;
}
} // namespace

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , mExitWrite(ExitWrites::eOrder::eTouchScreenState, [this] { SaveState(); })
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    mRefreshTimer = new QTimer(this);
    connect(mRefreshTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    mRefreshTimer->start(cRefreshIntervalMs);
    // Every paint of the dialog or of a widget on it marks the dialog changed.
    QCoreApplication::instance()->installEventFilter(this);

    const iTouchScreenHost* host = iTouchScreenHost::Installed();
    if (host && host->IsTouchScreenWindowed())
        setState(QStringLiteral("small"));
    else
        setState(QSettings().value(QLatin1String(cTouchScreenStateKey), QStringLiteral("small")).toString());

    connect(this, &QQuickItem::windowChanged, this, &cTouchScreenImageCopy::FollowWindow);
    FollowWindow(window());

    // Painted into a picture, as a painted item is by default: on OpenGL a
    // frame-buffer target would paint with the driver's painting engine,
    // which compiles and keeps a set of shaders for the view's context,
    // several megabytes for a picture redrawn at most once a second.
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    // The item's own end leaves its window: nothing follows it any more.
    disconnect(this, &QQuickItem::windowChanged, this, &cTouchScreenImageCopy::FollowWindow);
    disconnect(mFrameConnection);
    delete mPane.data();
    SaveState();
}

const QWidget* cTouchScreenImageCopy::Pane() const
{
    return mPane && mPane->isVisible() ? mPane.data() : nullptr;
}

void cTouchScreenImageCopy::FollowWindow(QQuickWindow* window)
{
    disconnect(mFrameConnection);
    delete mPane.data();
    mView = ViewShowing(window);
    // Each frame of the scene may have moved the item or put something
    // over it: the pane follows before the frame reaches the screen.
    if (window && mView)
        mFrameConnection = connect(window, &QQuickWindow::afterAnimating, this, &cTouchScreenImageCopy::PlacePane);
}

bool cTouchScreenImageCopy::SceneLiesOver() const
{
    const QRectF place = mapRectToScene(QRectF(0, 0, width(), height()));
    // Drawn over the item: its own children, and what its ancestors' later
    // children, or those stacked higher, draw.
    const QList<QQuickItem*> children = childItems();
    if (std::any_of(children.begin(), children.end(),
                    [&place](const QQuickItem* child) { return ContentWithin(child, place); }))
        return true;
    for (const QQuickItem* item = this; item->parentItem(); item = item->parentItem())
    {
        const QList<QQuickItem*> siblings = item->parentItem()->childItems();
        bool later = false;
        for (const QQuickItem* sibling : siblings)
        {
            if (sibling == item)
            {
                later = true;
                continue;
            }
            const bool above = sibling->z() > item->z() || (later && sibling->z() == item->z());
            if (above && ContentWithin(sibling, place))
                return true;
        }
    }
    return false;
}

QRect cTouchScreenImageCopy::PaneGeometry() const
{
    // The scene draws the picture one to one at whole pixels only where the
    // item stands unscaled and unturned at a whole pixel, and its picture
    // fills the pixels the scene gives it.
    const QPointF topLeft = mapToScene(QPointF(0, 0));
    const QPointF topRight = mapToScene(QPointF(width(), 0));
    const QPointF bottomLeft = mapToScene(QPointF(0, height()));
    const auto whole = [](qreal value) { return qAbs(value - qRound(value)) < cWholePixel; };
    const auto same = [](qreal a, qreal b) { return qAbs(a - b) < cWholePixel; };
    if (!whole(topLeft.x()) || !whole(topLeft.y()) || !same(topRight.x() - topLeft.x(), width()) ||
        !same(topRight.y(), topLeft.y()) || !same(bottomLeft.x(), topLeft.x()) ||
        !same(bottomLeft.y() - topLeft.y(), height()) || qRound(width()) != int(width()) ||
        qRound(height()) != int(height()))
        return QRect();
    const QRect place(qRound(topLeft.x()), qRound(topLeft.y()), int(width()), int(height()));
    // Clipped by an ancestor: only part of it is drawn.
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (item->clip() && !item->mapRectToScene(item->clipRect()).contains(QRectF(place)))
            return QRect();
    // Faded by itself or an ancestor: the scene blends it with what lies
    // under it.
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (item->opacity() < 1.0)
            return QRect();
    return place;
}

bool cTouchScreenImageCopy::WidgetLiesOver(const QRect& place) const
{
    // The view's own children, and the widgets stacked above the view or
    // above one of its ancestors in the same window.
    for (const QObject* child : mView->children())
    {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget != mPane && !widget->isWindow() && widget->isVisible() &&
            widget->geometry().intersects(place))
            return true;
    }
    const QRect inWindow(mView->mapTo(mView->window(), place.topLeft()), place.size());
    return StackedOver(mView, [&inWindow](const QWidget* above, const QWidget*) {
        return QRect(above->mapTo(above->window(), QPoint(0, 0)), above->size()).intersects(inWindow);
    });
}

void cTouchScreenImageCopy::PlacePane()
{
    // On a screen of more device pixels than logical ones the scene draws
    // the picture scaled: the scene shows it there.
    const QRect place = mView && mView->isVisible() && mView->devicePixelRatioF() == 1.0 && isVisible() &&
                                !mPicture.isNull() && width() >= 1 && height() >= 1
                            ? PaneGeometry()
                            : QRect();
    const bool paneShows = !place.isEmpty() && !SceneLiesOver() && !WidgetLiesOver(place);
    if (!paneShows)
    {
        if (mPane)
            mPane->hide();
        // The scene shows the picture again: its copy is brought up to date.
        if (mSceneStale)
        {
            mSceneStale = false;
            update();
        }
        return;
    }
    if (!mPane)
        mPane = new cThumbnailPane(mView, mPicture);
    if (mPane->geometry() != place)
        mPane->setGeometry(place);
    if (mPane->isHidden())
    {
        mPane->show();
        mPane->raise();
    }
}

void cTouchScreenImageCopy::SaveState() const
{
    const QString shown = state();
    ExitWrites::WriteSettings(
        [shown](QSettings& settings) { settings.setValue(QLatin1String(cTouchScreenStateKey), shown); });
}

namespace
{
QWidget* TouchScreenDialog()
{
    const iTouchScreenHost* host = iTouchScreenHost::Installed();
    return host ? host->TouchScreenDialogWidget() : nullptr;
}

// Whether a widget stacked above the dialog, one that paints all of its
// area (as the main window's view does while the thumbnail stands in for
// the dialog), lies over any of it. Qt does not paint what such a widget
// covers, so the dialog's paints then tell nothing of its changes.
bool CoveredByAnOpaqueWidget(const QWidget* dialog)
{
    return StackedOver(dialog, [](const QWidget* above, const QWidget* below) {
        const bool opaque = above->testAttribute(Qt::WA_OpaquePaintEvent) || above->autoFillBackground();
        return opaque && above->geometry().intersects(below->geometry());
    });
}
} // namespace

bool cTouchScreenImageCopy::eventFilter(QObject* watched, QEvent* event)
{
    // A widget shown, hidden, moved or restacked beside the view, or on it,
    // may cover the pane's place: the pane follows at once.
    switch (event->type())
    {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        if (mView && watched != mPane && watched->isWidgetType() && !mGrabbing)
        {
            const QWidget* parent = static_cast<QWidget*>(watched)->parentWidget();
            if (parent && (parent == mView || parent->isAncestorOf(mView)))
                PlacePane();
        }
        break;
    default:
        break;
    }
    // A grab first delivers the moves and resizes still pending anywhere in
    // its window, hidden widgets' too: a screen built ahead would be sized,
    // and its QML views would make their frame buffers and draw. A hidden
    // widget's are held back for when it shows.
    if (mGrabbing && (event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->isVisible())
    {
        mHeldBack.push_back({static_cast<QWidget*>(watched), event->type() == QEvent::Resize});
        return true;
    }
    if (event->type() == QEvent::Paint && !mGrabbing && !mDialogPainted && watched->isWidgetType())
    {
        QWidget* dialog = TouchScreenDialog();
        auto* widget = static_cast<QWidget*>(watched);
        if (dialog && (widget == dialog || dialog->isAncestorOf(widget)))
            mDialogPainted = true;
    }
    return QQuickPaintedItem::eventFilter(watched, event);
}

namespace
{
// What the dialog's window last put on screen over the dialog, at its
// device pixels; null where that is not known to be what the dialog shows.
// Qt keeps the pixels it painted in the window's backing store; reading them
// costs no paint, where a grab paints the dialog again and first walks every
// widget of its window (the screens built ahead among them) for pending
// moves and resizes. Only for a dialog straight in its window with nothing
// of the window over it (the touch screen in a window of its own; in the
// main window the view covers it), not while the window is not exposed (Qt
// then paints nothing), and not where the scene graph draws the dialog's
// QML views with the graphics driver: those join the window's pixels only
// on the way to the screen.
bool ReadableInItsWindow(const QWidget* dialog)
{
    const QWidget* window = dialog->window();
    if (window == dialog || dialog->parentWidget() != window)
        return false;
    const QString backend = QQuickWindow::sceneGraphBackend();
    if (backend != QLatin1String("software") && backend != QLatin1String("softwarecontext"))
        return false;
    const QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    if (!handle || !handle->isExposed() || !store || !store->paintDevice() ||
        store->paintDevice()->devType() != QInternal::Image)
        return false;
    return !StackedOver(dialog, [](const QWidget* above, const QWidget* below) {
        return above->geometry().intersects(below->geometry());
    });
}

// A dialog lowered under the view holds its repaints: its updates are off
// down its tree. Qt's grab leaves out every child whose updates are off, so
// for the picture those the dialog's hold switched off are let through, for
// the grab alone, without asking for any repaint; a widget that holds its
// own repaints keeps them held.
// Only the widgets the grab paints are looked at: a hidden one's tree (the
// screens built ahead, some thousands of widgets) paints nothing.
void CollectHeldShown(const QWidget* widget, std::vector<QWidget*>& held)
{
    for (QObject* child : widget->children())
    {
        if (!child->isWidgetType())
            continue;
        auto* inside = static_cast<QWidget*>(child);
        if (inside->isWindow() || inside->isHidden())
            continue;
        if (inside->testAttribute(Qt::WA_UpdatesDisabled) && !inside->testAttribute(Qt::WA_ForceUpdatesDisabled))
            held.push_back(inside);
        CollectHeldShown(inside, held);
    }
}

QImage GrabHeldDialog(QWidget* dialog)
{
    std::vector<QWidget*> held;
    if (!dialog->updatesEnabled())
    {
        held.push_back(dialog);
        CollectHeldShown(dialog, held);
    }
    for (QWidget* widget : held)
        widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    QImage grabbed = dialog->grab().toImage();
    for (QWidget* widget : held)
        widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    return grabbed;
}

QImage ShownInItsWindow(const QWidget* dialog)
{
    if (!ReadableInItsWindow(dialog))
        return QImage();
    const QWidget* window = dialog->window();
    QBackingStore* store = window->backingStore();
    const auto* shown = static_cast<const QImage*>(store->paintDevice());
    const qreal ratio = window->devicePixelRatioF();
    if (shown->size() != window->size() * ratio)
        return QImage();
    return shown->copy(QRect(dialog->geometry().topLeft() * ratio, dialog->size() * ratio));
}
} // namespace

bool cTouchScreenImageCopy::GrabTouchScreen()
{
    return TakePicture(false);
}

bool cTouchScreenImageCopy::TakePicture(bool fromItsWindow)
{
    QWidget* dialog = TouchScreenDialog();
    if (!dialog || !dialog->isVisible())
        return false;
    // The window's pixels are read as they are once the repaint it has
    // waiting is done (its paints of the dialog mark it changed).
    fromItsWindow = fromItsWindow && ReadableInItsWindow(dialog);
    if (fromItsWindow)
        QCoreApplication::sendPostedEvents(dialog->window(), QEvent::UpdateRequest);
    const QSize size{int(width()), int(height())};
    // A dialog that has not painted since the last picture shows what that
    // picture holds: it is not grabbed again, unless it lies covered, where
    // it is not painted and each refresh grabs it.
    if (!mDialogPainted && !mPicture.isNull() && size == mPicture.size() && !CoveredByAnOpaqueWidget(dialog))
        return false;
    mDialogPainted = false;
    QImage grabbed = fromItsWindow ? ShownInItsWindow(dialog) : QImage();
    if (grabbed.isNull())
    {
        // The hidden widgets whose moves and resizes an earlier grab held
        // back are not sent them again: for the grab their pending events
        // are put aside, and given back after it with those held back now.
        std::vector<sHeldBack> aside;
        for (const sHeldBack& held : mHeldBack)
            if (held.mWidget && !held.mWidget->isVisible() && held.mWidget->testAttribute(Pending(held)))
            {
                held.mWidget->setAttribute(Pending(held), false);
                aside.push_back(held);
            }
        mHeldBack.clear();
        // The grab paints the dialog itself: those paints are no change.
        mGrabbing = true;
        grabbed = GrabHeldDialog(dialog);
        mGrabbing = false;
        aside.insert(aside.end(), mHeldBack.begin(), mHeldBack.end());
        for (const sHeldBack& held : aside)
            if (held.mWidget)
                held.mWidget->setAttribute(Pending(held));
        mHeldBack = std::move(aside);
    }
    // Only the picture at the size it is drawn is kept, once, the full-size
    // grab not: an unchanged dialog at an unchanged size gives the picture
    // already shown, and the scene is not drawn again.
    QImage scaled = cPictureWork::SmoothScaled(grabbed, size);
    if (size == mPicture.size() && scaled == mPicture)
        return false;
    mPicture = std::move(scaled);
    return true;
}

void cTouchScreenImageCopy::UpdateImage()
{
    // A view not yet shown when the item came to its scene has no window
    // of its own yet: it is looked for again.
    if (!mView && window())
        FollowWindow(window());
    const bool changed = TakePicture(true);
    PlacePane();
    if (!changed)
        return;
    if (mPane && mPane->isVisible())
    {
        mSceneStale = true;
        mPane->update();
        return;
    }
    update();
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible())
    {
        mRefreshTimer->stop();
        PlacePane();
        return;
    }
    // What the dialog showed while this was hidden is not known.
    mDialogPainted = true;
    GrabTouchScreen();
    mSceneStale = false;
    update();
    PlacePane();
    mRefreshTimer->start(cRefreshIntervalMs);
}

void cTouchScreenImageCopy::paint(QPainter* painter)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    // The item paints opaquely: before the first grab it is black.
    if (mPicture.isNull())
    {
        painter->fillRect(QRect(0, 0, int(width()), int(height())), Qt::black);
        return;
    }
    painter->drawImage(QRect(0, 0, int(width()), int(height())), mPicture, mPicture.rect());
}

void cTouchScreenImageCopy::RegisterQmlType()
{
    qmlRegisterType<cTouchScreenImageCopy>("KVQml", 1, 0, "TouchScreenImageCopy");
}
