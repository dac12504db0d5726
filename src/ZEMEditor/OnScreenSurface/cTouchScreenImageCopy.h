#pragma once

// A scaled picture of the touch-screen dialog, looked at once a second while
// it is visible, taken again only when the dialog or a widget on it painted
// since the last one, and drawn again only when it changed: the thumbnail
// of the main window's "Main" tab. A picture costs only what the dialog
// shows: hidden screens (those built ahead) are not sized or drawn for it.
// Its state ("small" or "large") is kept across runs.

#include "Common/Qt/cExitWrites.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QWidget>

#include <vector>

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

    static void RegisterQmlType();
    // Stores the state for the next run.
    void SaveState() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void UpdateImage();
    void VisibleChanged();

private:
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
    std::vector<sHeldBack> mHeldBack;
    // Last, so that it is withdrawn first.
    ExitWrites::cExitWrite mExitWrite;
};
