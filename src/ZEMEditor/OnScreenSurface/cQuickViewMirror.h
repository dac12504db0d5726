#pragma once

// Shows a part of a Qt Quick view somewhere else in the view's window, and
// hands the pointer's presses, moves and releases on it to the view at that
// part: two side panels drawn by one view (one scene graph and one graphics
// context, where two views would each need their own), the view itself
// showing the one and this widget the other. Its picture follows every frame
// the view draws. GUI thread only.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QQuickWidget;

class cQuickViewMirror : public QWidget
{
    Q_OBJECT

public:
    // source is the part of the view shown, in the view's coordinates.
    cQuickViewMirror(QQuickWidget* view, const QRect& source, QWidget* parent);

    // The last frame's part, as shown.
    const QImage& Picture() const { return mPicture; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Right after the view drew a frame, its graphics context current.
    void TakeFrame();
    // The software backend draws no frame buffer: its frame is grabbed.
    void GrabFrame();

    QPointer<QQuickWidget> mView;
    QRect mSource;
    QImage mPicture;
    bool mGrabPending = false;
    // While a picture is taken: the frame it draws is that picture.
    bool mGrabbing = false;
};
