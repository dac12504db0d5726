#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"

#include "ZEMEditor/OnScreenSurface/iTouchScreenHost.h"

#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QtQml>

namespace
{
const char* const cTouchScreenStateKey = "TouchScreenState";
const int cRefreshIntervalMs = 1000;
} // namespace

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    mRefreshTimer = new QTimer(this);
    connect(mRefreshTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    mRefreshTimer->start(cRefreshIntervalMs);

    const iTouchScreenHost* host = iTouchScreenHost::Installed();
    if (host && host->IsTouchScreenWindowed())
        setState(QStringLiteral("small"));
    else
        setState(QSettings().value(QLatin1String(cTouchScreenStateKey), QStringLiteral("small")).toString());

    setRenderTarget(QQuickPaintedItem::FramebufferObject);
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing);
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    QSettings().setValue(QLatin1String(cTouchScreenStateKey), state());
}

bool cTouchScreenImageCopy::GrabTouchScreen()
{
    const iTouchScreenHost* host = iTouchScreenHost::Installed();
    QWidget* dialog = host ? host->TouchScreenDialogWidget() : nullptr;
    if (!dialog || !dialog->isVisible())
        return false;
    const QImage grabbed = dialog->grab().toImage();
    const QSize size{int(width()), int(height())};
    // An unchanged dialog at an unchanged size gives the picture already
    // shown: nothing is scaled and the scene is not drawn again.
    if (grabbed == mGrabbed && size == mPicture.size())
        return false;
    mGrabbed = grabbed;
    mPicture = QPixmap::fromImage(grabbed.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
    painter->drawPixmap(QRect(0, 0, int(width()), int(height())), mPicture, mPicture.rect());
}

void cTouchScreenImageCopy::RegisterQmlType()
{
    qmlRegisterType<cTouchScreenImageCopy>("KVQml", 1, 0, "TouchScreenImageCopy");
}
