#pragma once

// The on-screen fader: a vertical slot with a knob dragged up and down,
// position 0 at the bottom and 1 at the top. Its look (scale, background
// with the slot, knob) comes from image data that it owns; styles derive
// from the image data and set the knob height.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

#include <QPixmap>

#include <atomic>

class QTouchEvent;
class cFaderWidget;

class cFaderImageData
{
public:
    cFaderImageData() = default;
    virtual ~cFaderImageData() = default;

    // Each redraws one pixmap for the fader's current size and state.
    virtual void CreateScale() {}
    virtual void CreateFader();
    virtual void CreateBackground();

    cFaderWidget* mFader = nullptr;
    QPixmap mScale;
    QPixmap mBackground;
    QPixmap mKnob;
    bool mClipBackgroundUnderKnob = false;
};

class cFaderWidget : public cUserControl
{
    Q_OBJECT

public:
    explicit cFaderWidget(QWidget* parent);
    ~cFaderWidget() override;

    // Takes ownership; callers follow with RequestUpdate.
    void SetFaderImageData(cFaderImageData* data);
    cFaderImageData* GetFaderImageData() const { return mImageData; }
    void SetFaderKnobHeight(int height);
    int GetFaderKnobHeight() const { return mKnobHeight; }
    int GetTravel() const { return mTravel; }
    void ReScale();
    QRect GetFaderBounds() const;
    void SetShowFaderWhenDisabled(bool show) { mShowFaderWhenDisabled = show; }
    void RequestUpdate();

    void SetCurrentPos(float position) override;
    // Any thread: stores position and knob place and asks for a repaint.
    void UpdateToPos(float position) override;
    void SetBypassed(bool bypassed) override;
    float GetPosition() const { return mCurrentPos; }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    // Ends nothing: a mouse release or the end of a touch does.
    void EndGesture(QPoint) override {}

    bool event(QEvent* event) override;

signals:
    void RequestPixmapUpdate();

protected slots:
    void UpdatePixmaps();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual bool touchEvent(QTouchEvent* event);

private:
    // The end of a mouse or touch drag: cursor back on the knob, dragging
    // and highlight off.
    // The release's place, global.
    void ReleaseGesture(QPoint releasedAt);

    cFaderImageData* mImageData;
    QPoint mLastGesturePoint;
    QPoint mSavedCursorPos;
    int mGrabOffset = 0;
    quint8 mKnobHeight;
    int mTravel;
    bool mShowFaderWhenDisabled = false;
    std::atomic<int> mKnobPosition;
    bool mTouchTracking = false;
    int mTrackedTouchId = -2;
};
