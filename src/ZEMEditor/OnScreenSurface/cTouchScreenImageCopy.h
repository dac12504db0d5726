#pragma once

// A scaled picture of the touch-screen dialog, looked at once a second while
// it is visible, taken again only when the dialog or a widget on it painted
// since the last one, and drawn again only when it changed: the thumbnail
// of the main window's "Main" tab. A picture costs only what the dialog
// shows: hidden screens (those built ahead) are not sized or drawn for it.
// A new picture reaches the screen through a pane over the QML view in the
// item's place, so that the view's scene is not drawn again for it; whenever
// something of the scene or another widget lies over the item, or the scene
// does not draw it one to one at whole pixels, the scene draws the picture
// instead.
// Its state ("small" or "large") is kept across runs.

#include "Common/Qt/cExitWrites.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QQuickPaintedItem>
#include <QWidget>

#include <vector>

class QQuickWidget;
class QQuickWindow;
class QTimer;

class cTouchScreenImageCopy : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit cTouchScreenImageCopy(QQuickItem* parent = nullptr);
    ~cTouchScreenImageCopy() override;

    void paint(QPainter* painter) override;
    // Takes a new picture of the dialog; true when it differs from the last.
    bool GrabTouchScreen();
    const QImage& Picture() const { return mPicture; }
    // The widget that shows the picture over the view, while it does.
    const QWidget* Pane() const;

    static void RegisterQmlType();
    // Stores the state for the next run.
    void SaveState() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void UpdateImage();
    void VisibleChanged();

private:
    // A new picture, from what the dialog's window shows where that is the
    // dialog's picture (the refresh's) or else painted anew; true when it
    // differs from the last.
    bool TakePicture(bool fromItsWindow);
    // Shows or hides the pane and places it over the item.
    void PlacePane();
    // Whether some visible content of the scene is drawn over the item.
    bool SceneLiesOver() const;
    // The pixels of the view the scene draws the picture on, one to one and
    // whole; empty where it draws it otherwise (scaled, turned, clipped,
    // faded or between pixels).
    QRect PaneGeometry() const;
    // Whether a widget on the view, or one stacked over it, lies over place.
    bool WidgetLiesOver(const QRect& place) const;
    void FollowWindow(QQuickWindow* window);

    // The last grab at the size it is drawn.
    QImage mPicture;
    QTimer* mRefreshTimer = nullptr;
    bool mDialogPainted = true;
    bool mGrabbing = false;
    // The hidden widgets' moves and resizes the grab held back, still
    // pending for them once it is done.
    struct sHeldBack
    {
        QPointer<QWidget> mWidget;
        bool mResize;
    };
    // Kept from grab to grab, for as long as each widget stays hidden with
    // its event pending.
    std::vector<sHeldBack> mHeldBack;
    static Qt::WidgetAttribute Pending(const sHeldBack& held)
    {
        return held.mResize ? Qt::WA_PendingResizeEvent : Qt::WA_PendingMoveEvent;
    }
    // The view that shows the item's scene, and the pane on it.
    QPointer<QQuickWidget> mView;
    QPointer<QWidget> mPane;
    // The scene's copy of the picture is older than the pane's.
    bool mSceneStale = false;
    QMetaObject::Connection mFrameConnection;
    // Last, so that it is withdrawn first.
    ExitWrites::cExitWrite mExitWrite;
};
