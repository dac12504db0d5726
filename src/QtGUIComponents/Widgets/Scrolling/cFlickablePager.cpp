#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickablePager.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QTimer>
#include <QTransform>

#include <cmath>

cFlickablePagerTransition::cFlickablePagerTransition(QWidget* parent)
    : QWidget(parent)
    , mAnimationTimer(new QTimer(this))
    , mClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mLastTick = mClock();
    connect(mAnimationTimer, &QTimer::timeout, this, &cFlickablePagerTransition::UpdateAnimation);
}

void cFlickablePagerTransition::SetClock(std::function<qint64()> clock)
{
    mClock = std::move(clock);
    mLastTick = mClock();
}

void cFlickablePagerTransition::CreatePixmaps(QWidget* previous, QWidget* current, QWidget* next)
{
    mPreviousPage = previous != nullptr ? previous->grab() : QPixmap();
    mCurrentPage = current != nullptr ? current->grab() : QPixmap();
    mNextPage = next != nullptr ? next->grab() : QPixmap();
}

void cFlickablePagerTransition::Animate(float from, float to)
{
    mTransitionValue = from;
    mTargetValue = to;
    mLastTick = mClock();
    mAnimationTimer->start(20);
}

void cFlickablePagerTransition::StopAnimation()
{
    mAnimationTimer->stop();
}

bool cFlickablePagerTransition::IsAnimating() const
{
    return mAnimationTimer->isActive();
}

void cFlickablePagerTransition::SetValue(float value)
{
    mTransitionValue = value;
    cDrawingUtility::Update(this);
}

void cFlickablePagerTransition::UpdateAnimation()
{
    // One full page in 400 ms whatever the tick rate.
    const qint64 now = mClock();
    const float step = static_cast<float>(now - mLastTick) / 400.0f;
    mLastTick = now;
    const float distance = mTargetValue - mTransitionValue;
    if (step > std::abs(distance))
    {
        mAnimationTimer->stop();
        mTransitionValue = 0.0f;
        emit AnimationComplete();
        return;
    }
    mTransitionValue += distance > 0 ? step : -step;
    cDrawingUtility::Update(this);
}

QPointF cFlickablePagerTransition::RotateClockwise(const QPointF& point, float angle)
{
    return QPointF(point.x() * std::cos(angle) + point.y() * std::sin(angle),
                   point.y() * std::cos(angle) - point.x() * std::sin(angle));
}

QPair<int, int> cFlickablePagerTransition::RotationPositions(float value, int width)
{
    const double half = width / 2.0;
    if (value > 0)
    {
        const double angle = std::acos(1.0 - value);
        return {static_cast<int>(half - half * std::cos(angle) - half * std::sin(angle)),
                static_cast<int>(half - half * std::sin(angle) + half * std::cos(angle))};
    }
    const double angle = std::acos(value + 1.0);
    return {static_cast<int>(half - half * std::cos(angle) + half * std::sin(angle)),
            static_cast<int>(half - half * std::sin(angle) - half * std::cos(angle))};
}

void cFlickablePagerTransition::RotationTransition(QPainter& painter)
{
    const double w = mCurrentPage.width();
    const float v = mTransitionValue;
    const QPair<int, int> x = RotationPositions(v, mCurrentPage.width());
    const double degrees = 180.0 / cDrawingUtility::PI;
    if (v > 0)
    {
        const double angle = std::acos(1.0 - v);
        const QTransform current = QTransform().translate(w, 0).rotate(angle * degrees, Qt::YAxis).translate(-w, 0);
        const QTransform next = QTransform().rotate((angle - cDrawingUtility::PI / 2) * degrees, Qt::YAxis);
        if (!mCurrentPage.isNull())
            painter.drawPixmap(x.first, 0, cPictureWork::SmoothTransformed(mCurrentPage, current));
        if (!mNextPage.isNull())
            painter.drawPixmap(x.second, 0, cPictureWork::SmoothTransformed(mNextPage, next));
        return;
    }
    const double angle = std::acos(v + 1.0);
    const QTransform current = QTransform().rotate(-angle * degrees, Qt::YAxis);
    const double pw = mPreviousPage.width();
    const QTransform previous =
        QTransform().translate(pw, 0).rotate(-(angle - cDrawingUtility::PI / 2) * degrees, Qt::YAxis).translate(-pw, 0);
    if (!mCurrentPage.isNull())
        painter.drawPixmap(x.first, 0, cPictureWork::SmoothTransformed(mCurrentPage, current));
    if (!mPreviousPage.isNull())
        painter.drawPixmap(x.second, 0, cPictureWork::SmoothTransformed(mPreviousPage, previous));
}

void cFlickablePagerTransition::TranslateAndShrinkTransition(QPainter& painter)
{
    const float v = std::abs(mTransitionValue);
    const double s = v < 0.25f ? 1.0 - 0.4000001 * v : v <= 0.75f ? 0.8999999 : 0.5999999 + 0.4000001 * v;
    const int w = width();
    const QPixmap* pages[] = {&mPreviousPage, &mCurrentPage, &mNextPage};
    for (int i = 0; i < 3; ++i)
    {
        const double x = (i - 1) * w - mTransitionValue * w;
        if (x <= -w || x >= w || pages[i]->isNull())
            continue;
        painter.drawPixmap(QRect(static_cast<int>(x), 0, qRound(pages[i]->width() * s), qRound(pages[i]->height() * s)),
                           *pages[i]);
    }
}

void cFlickablePagerTransition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    RotationTransition(painter);
}

cFlickablePager::cFlickablePager(QWidget* parent)
    : QWidget(parent)
    , mStateMachine(new QStateMachine(this))
    , mDragArea(nullptr)
    , mTransition(new cFlickablePagerTransition(this))
{
    mTransition->hide();
    connect(mTransition, &cFlickablePagerTransition::AnimationComplete, this, &cFlickablePager::PageTransitionComplete);
    mDragArea = new QWidget(this);
    mDragArea->installEventFilter(this);

    const QColor current(209, 211, 212);
    const std::pair<QPixmap*, QColor> dots[] = {{&mDotPixmap, current.darker(200)}, {&mCurrentDotPixmap, current}};
    for (const auto& dot : dots)
    {
        *dot.first = QPixmap(10, 10);
        dot.first->fill(QColor(0, 0, 0, 0));
        QPainter painter(dot.first);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot.second);
        painter.drawEllipse(QRect(0, 0, 10, 10));
    }

    auto* showing = new QState(mStateMachine);
    auto* turning = new QState(mStateMachine);
    auto* dragging = new QState(mStateMachine);
    showing->addTransition(this, &cFlickablePager::PageButtonPressed, turning);
    showing->addTransition(this, &cFlickablePager::HorizontalMouseDrag, dragging);
    turning->addTransition(this, &cFlickablePager::PageTransitionComplete, showing);
    turning->addTransition(this, &cFlickablePager::DragAreaMouseDown, dragging);
    dragging->addTransition(this, &cFlickablePager::DragAreaMouseUp, turning);
    // No target state: the drag follows the finger and stays.
    auto* follow = new QSignalTransition(this, &cFlickablePager::DragAreaMouseMove, dragging);
    connect(follow, &QSignalTransition::triggered, this, &cFlickablePager::PartialTransitionMouseMove);
    connect(showing, &QState::entered, this, &cFlickablePager::OnAPageEntered);
    connect(showing, &QState::exited, this, &cFlickablePager::OnAPageExited);
    connect(turning, &QState::entered, this, &cFlickablePager::FinishTransitionToPageEntered);
    connect(turning, &QState::exited, this, &cFlickablePager::FinishTransitionToPageExited);
    mStateMachine->setInitialState(showing);
    mStateMachine->start();
}

int cFlickablePager::Wrapped(int index) const
{
    const int n = mPages.size();
    return n == 0 ? 0 : ((index % n) + n) % n;
}

QWidget* cFlickablePager::AddPage()
{
    auto* page = new QWidget(this);
    page->setGeometry(0, 0, width(), height() - mDotStripHeight);
    mPages.append(page);
    if (mPages.size() == 1)
    {
        page->show();
        if (mCurrentPage < 0)
            mCurrentPage = 0;
    }
    else
        page->hide();
    mDragArea->raise();
    emit PageAdded();
    return page;
}

QRect cFlickablePager::GetPageButtonRect(int index) const
{
    const int n = mPages.size();
    const int x = width() / 2 - (10 * n + 30 * n - 30) / 2 + 40 * index;
    const int y = height() - (mDotStripHeight + 10) / 2;
    return QRect(x, y, 10, 10);
}

void cFlickablePager::OnAPageEntered()
{
    mSettled = true;
    mCurrentPage = Wrapped(mTargetPage);
    mTargetPage = mCurrentPage;
    mTransitionValue = 0.0f;
    if (QWidget* page = mPages.value(mCurrentPage))
        page->show();
    mTransition->hide();
    // The snapshots serve one turn only: at rest the pager holds no picture
    // of its pages, and the hidden ones are drawn again only when the next
    // turn starts.
    mTransition->CreatePixmaps(nullptr, nullptr, nullptr);
    cDrawingUtility::Update(this);
}

void cFlickablePager::OnAPageExited()
{
    mSettled = false;
    if (mPages.isEmpty())
        return;
    QWidget* previous = mPages.at(Wrapped(mTargetPage < mCurrentPage ? mTargetPage : mCurrentPage - 1));
    QWidget* next = mPages.at(Wrapped(mTargetPage > mCurrentPage ? mTargetPage : mCurrentPage + 1));
    QWidget* current = mPages.at(Wrapped(mCurrentPage));
    mTransition->CreatePixmaps(previous, current, next);
    mTransition->show();
    mTransition->raise();
    mDragArea->raise();
    current->hide();
}

void cFlickablePager::FinishTransitionToPageEntered()
{
    mTransition->Animate(mTransitionValue, mTargetValue);
}

void cFlickablePager::FinishTransitionToPageExited()
{
    mTransition->StopAnimation();
    mDragStartValue = mTransition->Value();
}

void cFlickablePager::PartialTransitionMouseMove()
{
    if (width() == 0)
        return;
    mTransitionValue = mDragStartValue - static_cast<float>(mDragOffset) / width();
    if (mTransitionValue > 0.25f)
    {
        mTargetValue = mDragOffset < 0 ? 1.0f : 0.0f;
        mTargetPage = mDragOffset < 0 ? mCurrentPage + 1 : mCurrentPage;
    }
    else if (mTransitionValue < -0.25f)
    {
        mTargetValue = mDragOffset < 0 ? 0.0f : -1.0f;
        mTargetPage = mDragOffset < 0 ? mCurrentPage : mCurrentPage - 1;
    }
    else
    {
        mTargetValue = 0.0f;
        mTargetPage = mCurrentPage;
    }
    mTransition->SetValue(mTransitionValue);
}

void cFlickablePager::PassOn(QMouseEvent* event)
{
    const QPoint point = event->pos() + mDragArea->pos();
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* child = childAt(point);
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (child == nullptr)
        return;
    QCoreApplication::postEvent(child, new QMouseEvent(event->type(), child->mapFromGlobal(event->globalPos()),
                                                       event->screenPos(), event->button(), event->buttons(),
                                                       event->modifiers()));
}

bool cFlickablePager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mDragArea)
        return false;
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (!mouse)
        return false;
    // Nothing to turn to or pass on.
    if (mPages.isEmpty())
        return true;
    auto* mouseEvent = static_cast<QMouseEvent*>(event);
    const QPoint rounded = mouseEvent->localPos().toPoint();
    if (type == QEvent::MouseButtonPress)
    {
        if (!mPressed)
        {
            mPressX = rounded.x();
            mPressY = rounded.y();
        }
        mPressed = true;
        emit DragAreaMouseDown();
    }
    else if (type == QEvent::MouseButtonRelease)
    {
        mPressed = false;
        emit DragAreaMouseUp();
    }
    else if (type == QEvent::MouseMove)
    {
        mDragOffset = static_cast<int>(rounded.x() - mPressX);
        if (rounded.x() < 0 || rounded.x() > width())
            emit DragAreaMouseUp();
        else if (std::abs(mDragOffset) > mDragThreshold)
            emit HorizontalMouseDrag();
        emit DragAreaMouseMove();
    }
    if (!mSettled)
        return false;
    PassOn(mouseEvent);
    return true;
}

void cFlickablePager::mousePressEvent(QMouseEvent* event)
{
    if (mPages.isEmpty() || event->pos().y() <= height() - mDotStripHeight)
        return;
    const int x = event->pos().x();
    for (int i = 0; i < mPages.size(); ++i)
    {
        const QRect dot = GetPageButtonRect(i);
        if (dot.left() - 15 < x && x < dot.right() + 16)
        {
            mTargetPage = i;
            mTargetValue = i > mCurrentPage ? 1.0f : i < mCurrentPage ? -1.0f : 0.0f;
            emit PageButtonPressed();
            return;
        }
    }
}

void cFlickablePager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    for (int i = 0; i < mPages.size(); ++i)
        painter.drawPixmap(GetPageButtonRect(i).topLeft(), i == mCurrentPage ? mCurrentDotPixmap : mDotPixmap);
}

void cFlickablePager::resizeEvent(QResizeEvent*)
{
    const QRect area(0, 0, width(), height() - mDotStripHeight);
    mDragArea->setGeometry(area);
    for (QWidget* page : qAsConst(mPages))
        page->setGeometry(area);
    mTransition->setGeometry(area);
}
