#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"

#include "ZEMEditor/OnScreenSurface/iTouchScreenHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QtQml>

#include <utility>
#include <vector>

namespace
{
const char* const cTouchScreenStateKey = "TouchScreenState";
const int cRefreshIntervalMs = 1000;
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

    // Painted into a picture, as a painted item is by default: on OpenGL a
    // frame-buffer target would paint with the driver's painting engine,
    // which compiles and keeps a set of shaders for the view's context,
    // several megabytes for a picture redrawn at most once a second.
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    SaveState();
}

void cTouchScreenImageCopy::SaveState() const
{
    QSettings().setValue(QLatin1String(cTouchScreenStateKey), state());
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
    for (const QWidget* widget = dialog; widget->parentWidget() && !widget->isWindow(); widget = widget->parentWidget())
    {
        const QObjectList& siblings = widget->parentWidget()->children();
        for (int i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size(); ++i)
        {
            if (!siblings.at(i)->isWidgetType())
                continue;
            const auto* above = static_cast<const QWidget*>(siblings.at(i));
            const bool opaque = above->testAttribute(Qt::WA_OpaquePaintEvent) || above->autoFillBackground();
            if (opaque && !above->isWindow() && above->isVisible() && above->geometry().intersects(widget->geometry()))
                return true;
        }
    }
    return false;
}
} // namespace

bool cTouchScreenImageCopy::eventFilter(QObject* watched, QEvent* event)
{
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

bool cTouchScreenImageCopy::GrabTouchScreen()
{
    QWidget* dialog = TouchScreenDialog();
    if (!dialog || !dialog->isVisible())
        return false;
    const QSize size{int(width()), int(height())};
    // A dialog that has not painted since the last picture shows what that
    // picture holds: it is not grabbed again, unless it lies covered, where
    // it is not painted and each refresh grabs it.
    if (!mDialogPainted && !mPicture.isNull() && size == mPicture.size() && !CoveredByAnOpaqueWidget(dialog))
        return false;
    mDialogPainted = false;
    // The grab paints the dialog itself: those paints are no change.
    mGrabbing = true;
    const QImage grabbed = dialog->grab().toImage();
    mGrabbing = false;
    for (const sHeldBack& held : mHeldBack)
        if (held.mWidget)
            held.mWidget->setAttribute(held.mResize ? Qt::WA_PendingResizeEvent : Qt::WA_PendingMoveEvent);
    mHeldBack.clear();
    // Only the picture at the size it is drawn is kept, once, the full-size
    // grab not: an unchanged dialog at an unchanged size gives the picture
    // already shown, and the scene is not drawn again.
    QImage scaled = grabbed.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (size == mPicture.size() && scaled == mPicture)
        return false;
    mPicture = std::move(scaled);
    return true;
}

void cTouchScreenImageCopy::UpdateImage()
{
    if (GrabTouchScreen())
        update();
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible())
    {
        mRefreshTimer->stop();
        return;
    }
    // What the dialog showed while this was hidden is not known.
    mDialogPainted = true;
    GrabTouchScreen();
    update();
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
