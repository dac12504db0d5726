#pragma once

// A page container for the touch screen: pages fill the widget above a strip
// with one dot per page; a page is changed by pressing its dot or by
// flicking sideways. While a page turns, snapshots of the pages turn like
// the faces of a cube in place of the pages; the hidden pages are drawn for
// them only when a turn starts, and no snapshot is kept at rest.

#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QStateMachine;
class QState;
class QTimer;

class cFlickablePagerTransition : public QWidget
{
    Q_OBJECT

public:
    explicit cFlickablePagerTransition(QWidget* parent);

    // Null widgets give null snapshots: the pictures are let go.
    void CreatePixmaps(QWidget* previous, QWidget* current, QWidget* next);
    bool HoldsSnapshots() const { return !mPreviousPage.isNull() || !mCurrentPage.isNull() || !mNextPage.isNull(); }
    void Animate(float from, float to);
    void StopAnimation();
    void SetValue(float value);
    float Value() const { return mTransitionValue; }
    bool IsAnimating() const;
    void RotationTransition(QPainter& painter);
    void TranslateAndShrinkTransition(QPainter& painter);
    static QPointF RotateClockwise(const QPointF& point, float angle);
    // Where the two faces of the cube stand for a value and a width: the
    // current face's x first.
    static QPair<int, int> RotationPositions(float value, int width);
    // Milliseconds of a steady clock; the animation's time base.
    void SetClock(std::function<qint64()> clock);

signals:
    void AnimationComplete();

public slots:
    void UpdateAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float mTransitionValue = 0.0f;
    float mTargetValue = 0.0f;
    QPixmap mPreviousPage;
    QPixmap mCurrentPage;
    QPixmap mNextPage;
    QTimer* mAnimationTimer;
    std::function<qint64()> mClock;
    qint64 mLastTick = 0;
};

class cFlickablePager : public QWidget
{
    Q_OBJECT

public:
    explicit cFlickablePager(QWidget* parent);

    QWidget* AddPage();
    QRect GetPageButtonRect(int index) const;
    int CurrentPage() const { return mCurrentPage; }
    int TargetPage() const { return mTargetPage; }
    float TargetValue() const { return mTargetValue; }
    bool IsSettled() const { return mSettled; }
    int PageCount() const { return mPages.size(); }
    QWidget* Page(int index) const { return mPages.value(index); }
    QWidget* DragArea() const { return mDragArea; }
    cFlickablePagerTransition* Transition() const { return mTransition; }

signals:
    void PageAdded();
    void PageButtonPressed();
    void HorizontalMouseDrag();
    void PageTransitionComplete();
    void DragAreaMouseDown();
    void DragAreaMouseUp();
    void DragAreaMouseMove();

private slots:
    void OnAPageEntered();
    void OnAPageExited();
    void FinishTransitionToPageEntered();
    void FinishTransitionToPageExited();
    void PartialTransitionMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Wrapped(int index) const;
    void PassOn(QMouseEvent* event);

    QStateMachine* mStateMachine;
    QWidget* mDragArea;
    QList<QWidget*> mPages;
    int mDotStripHeight = 20;
    bool mPressed = false;
    double mPressX = 0.0;
    double mPressY = 0.0;
    int mDragOffset = 0;
    int mDragThreshold = 5;
    int mCurrentPage = -1;
    int mTargetPage = 0;
    float mTransitionValue = 0.0f;
    float mTargetValue = 1.0f;
    float mDragStartValue = 0.0f;
    bool mSettled = true;
    cFlickablePagerTransition* mTransition;
    QPixmap mDotPixmap;
    QPixmap mCurrentDotPixmap;
};
