#pragma once

// A scroll area scrolled with a finger: a drag moves the content, a flick
// keeps it moving and slows it down, and taps still reach the controls
// inside. A transparent overlay catches every mouse event and passes it on
// to the control under the finger until the finger has moved past a
// threshold in an enabled direction; then the area cancels the press it
// passed on and scrolls.

#include <QPoint>
#include <QPointer>
#include <QPointF>
#include <QScrollArea>

class QTimer;

class cFlickableScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit cFlickableScrollArea(QWidget* parent);

    // Hides QScrollArea's: the overlay stays above the content.
    void setWidget(QWidget* widget);
    void SetVerticalFlick(bool enabled, int threshold);
    void SetHorizontalFlick(bool enabled, int threshold);
    void SetScrolling(bool on);
    void StopScroll();
    bool IsScrolling() const { return mScrolling; }
    QWidget* Overlay() const { return mOverlay; }
    float VerticalVelocity() const { return mVerticalVelocity; }
    float HorizontalVelocity() const { return mHorizontalVelocity; }

signals:
    void ScrollingSignal(bool Scrolling);

public slots:
    void SetSurpressScrolling(bool SurpressScrolling);
    void ScrollTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Milliseconds since midnight, and where the cursor is: the momentum's
    // clock and samples.
    virtual int TimeOfDay() const;
    virtual QPoint CursorPosition() const;

private:
    bool OverlayEvent(QEvent* event);
    void ApplyDelta(QPointF screenPosition, QPointF delta);

    QWidget* mOverlay;
    bool mVerticalFlick = false;
    bool mHorizontalFlick = false;
    bool mScrolling = false;
    bool mStopped = false;
    int mVerticalThreshold = 0;
    int mHorizontalThreshold = 0;
    QPointF mLastPosition;
    float mVerticalVelocity = 0.0f;
    float mHorizontalVelocity = 0.0f;
    QTimer* mScrollTimer;
    bool mPressed = false;
    QPoint mCursorSample;
    int mTickTime = 0;
    QPointer<QObject> mPressedChild;
    bool mSuppressScrolling = false;
};
