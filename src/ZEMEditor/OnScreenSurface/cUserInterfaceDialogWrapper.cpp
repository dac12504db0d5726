/*
 * Keeps the touch-screen dialog, a plain widget, placed and stacked to match a QML item, and holds
 * the one host pointer through which the dialog is reached. The item's visibility decides whether
 * the dialog is raised or lowered, and its place in the scene gives the dialog's geometry. Changes
 * of position or parent, its own or an ancestor's, lead to windowGeometryChanged, and a notice
 * from the host's notifier applies both stacking and geometry again. While the touch screen is
 * windowed, the item leaves the dialog alone and can only bring its window to the front.
 */
#include "ZEMEditor/OnScreenSurface/cUserInterfaceDialogWrapper.h"

#include "ZEMEditor/OnScreenSurface/iTouchScreenHost.h"

#include <QWidget>
#include <QtQml/qqml.h>

namespace
{
// Not owned here: Install replaces the pointer without deleting the old host. Null means no host,
// which each user below checks for.
iTouchScreenHost* sHost = nullptr;
} // namespace

void iTouchScreenHost::Install(iTouchScreenHost* host)
{
    sHost = host;
}

iTouchScreenHost* iTouchScreenHost::Installed()
{
    return sHost;
}

cUserInterfaceDialogWrapper::cUserInterfaceDialogWrapper(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cUserInterfaceDialogWrapper::VisibilityChanged);
    connect(this, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::parentChanged, this, &cUserInterfaceDialogWrapper::FollowAncestors);
    if (const iTouchScreenHost* host = iTouchScreenHost::Installed())
        if (QObject* notifier = host->DialogNotifier())
        {
            // Connected by name, as the notifier is known only as a QObject. The second signal is
            // optional, so it is looked up first: connecting to a missing one would fail with a
            // runtime warning.
            connect(notifier, SIGNAL(UserInterfaceDialogChanged()), this, SLOT(DialogChanged()));
            if (notifier->metaObject()->indexOfSignal("windowedTouchScreenChanged()") >= 0)
                connect(notifier, SIGNAL(windowedTouchScreenChanged()), this, SIGNAL(windowedTouchScreenChanged()));
        }
    VisibilityChanged();
    // A parent given to the base constructor was set before parentChanged was connected, so its
    // chain is followed here.
    if (parentItem())
        FollowAncestors();
}

// Null also when the dialog is windowed, so callers need just one check before they restack or
// move it.
QWidget* cUserInterfaceDialogWrapper::GetUserInterfaceDialogIfNotWindowed()
{
    const iTouchScreenHost* host = iTouchScreenHost::Installed();
    if (!host || host->IsTouchScreenWindowed())
        return nullptr;
    return host->TouchScreenDialogWidget();
}

bool cUserInterfaceDialogWrapper::windowedTouchScreen() const
{
    const iTouchScreenHost* host = iTouchScreenHost::Installed();
    return host && host->IsTouchScreenWindowed();
}

void cUserInterfaceDialogWrapper::VisibilityChanged()
{
    QWidget* dialog = GetUserInterfaceDialogIfNotWindowed();
    if (!dialog)
        return;
    // Lowered, the dialog lies wholly under the view, whose scene is opaque:
    // its changes reach no pixel, yet each would have the whole window
    // composed again with the scene, through the graphics driver. Its repaints
    // are held while it lies there; the thumbnail's grab paints it as it is,
    // and raised again it is painted whole.
    if (isVisible())
    {
        dialog->setUpdatesEnabled(true);
        dialog->raise();
    }
    else
    {
        dialog->lower();
        dialog->setUpdatesEnabled(false);
    }
}

void cUserInterfaceDialogWrapper::DialogChanged()
{
    VisibilityChanged();
    windowGeometryChanged();
}

void cUserInterfaceDialogWrapper::FollowAncestors()
{
    // The old chain is dropped first; otherwise former ancestors would still move the dialog, and
    // kept ones would be connected twice.
    for (const QMetaObject::Connection& connection : mAncestorConnections)
        disconnect(connection);
    mAncestorConnections.clear();
    for (QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem())
    {
        mAncestorConnections.push_back(
            connect(ancestor, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged));
        mAncestorConnections.push_back(
            connect(ancestor, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged));
        mAncestorConnections.push_back(
            connect(ancestor, &QQuickItem::parentChanged, this, &cUserInterfaceDialogWrapper::FollowAncestors));
    }
    windowGeometryChanged();
}

void cUserInterfaceDialogWrapper::windowGeometryChanged()
{
    QWidget* dialog = GetUserInterfaceDialogIfNotWindowed();
    if (!dialog)
        return;
    const QPointF topLeft = mapToScene(QPointF(0, 0));
    const int left = int(topLeft.x());
    const int top = int(topLeft.y());
    // QRect's second corner is inclusive, hence the -1: left 10 and width 200 give right 209,
    // which is 200 pixels wide.
    dialog->setGeometry(QRect(QPoint(left, top), QPoint(left + int(width()) - 1, top + int(height()) - 1)));
}

void cUserInterfaceDialogWrapper::showWindowedTouchScreen()
{
    const iTouchScreenHost* host = iTouchScreenHost::Installed();
    if (!host || !host->IsTouchScreenWindowed())
        return;
    QWidget* window = host->TouchScreenWindow();
    QWidget* mainWindow = host->MainWindow();
    if (!window || !mainWindow)
        return;
    if (mainWindow->isFullScreen() && !window->isVisible())
        window->showFullScreen();
    else if (window->windowState() & Qt::WindowFullScreen)
        window->show();
    else
        window->showNormal();
    window->raise();
}

void cUserInterfaceDialogWrapper::RegisterQmlType()
{
    qmlRegisterType<cUserInterfaceDialogWrapper>("KVQml", 1, 0, "UserInterfaceDialogWrapper");
}
