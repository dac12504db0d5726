#include "TouchScreen/Core/PullOuts/cPopupMenuBase.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QEasingCurve>
#include <QEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <algorithm>
#include <cstdlib>

cPopupMenuBase::cPopupMenuBase(QWidget* parent, PulloutSide side)
    : QWidget(parent)
    , mSide(side)
{
    if (!parent)
        KV_ERR("NULL parent");
    hide();
    mSlider = new QWidget(this);
    mSlider->setObjectName(QStringLiteral("PopupMenuSlider"));
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cPopupMenuBase::~cPopupMenuBase()
{
    // The groups are children and go after this part of the popup: their
    // going must not reach it.
    for (QParallelAnimationGroup* group : findChildren<QParallelAnimationGroup*>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(group, nullptr, this, nullptr);
}

void cPopupMenuBase::SetMenuContainer(QWidget* menu)
{
    if (!menu)
    {
        KV_ERR("No menu to hold");
        return;
    }
    mMenu = menu;
    menu->setParent(mSlider);
    menu->move(0, 0);
    menu->show();

    const QWidget* parent = parentWidget();
    const int pw = parent ? parent->width() : 0;
    const int ph = parent ? parent->height() : 0;
    const int w = menu->width();
    const int h = menu->height();
    QRect frame;
    QPoint closed;
    switch (mSide)
    {
    case NORTH:
        frame = QRect((pw - w) / 2, 0, w, h);
        closed = QPoint(0, -h);
        break;
    case SOUTH:
        frame = QRect((pw - w) / 2, ph - h, w, h);
        closed = QPoint(0, h);
        break;
    case EAST:
        frame = QRect(pw - w, (ph - h) / 2, w, h);
        closed = QPoint(w, 0);
        break;
    case WEST:
        frame = QRect(0, (ph - h) / 2, w, h);
        closed = QPoint(-w, 0);
        break;
    default:
        frame = QRect(0, 0, 0, 0);
        break;
    }
    setGeometry(frame);
    mClosedPosition = closed;
    mOpenPosition = QPoint(0, 0);
    mSlider->setGeometry(QRect(closed, frame.isEmpty() ? QSize(0, 0) : QSize(w, h)));
}

QAbstractAnimation* cPopupMenuBase::GetCurrentAnimation() const
{
    return mCurrentAnimation.data();
}

void cPopupMenuBase::ReleaseExternalController()
{
    cFormServices::ReleaseExternalController(this);
}

void cPopupMenuBase::DoAddLayer()
{
    ReleaseExternalController();
    AddToLayer();
    mClosed = false;
    emit IsClosedHasChanged(false);
}

void cPopupMenuBase::StopAnimation()
{
    QParallelAnimationGroup* group = mCurrentAnimation.data();
    mCurrentAnimation = nullptr;
    if (group)
        group->stop();
}

void cPopupMenuBase::StartAnimation(QPoint target, int alpha, void (cPopupMenuBase::*finished)())
{
    auto* group = new QParallelAnimationGroup(this);
    auto* slide = new QPropertyAnimation(mSlider, "pos", group);
    slide->setDuration(cAnimationMs);
    slide->setStartValue(mSlider->pos());
    slide->setEndValue(target);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    if (mBlocking && parentWidget())
    {
        auto* fade = new QPropertyAnimation(parentWidget(), "Alpha", group);
        fade->setDuration(cAnimationMs);
        fade->setStartValue(GetCurrentOpenFraction() * float(cDimmedAlpha));
        fade->setEndValue(alpha);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(fade);
    }
    mCurrentAnimation = group;
    connect(group, &QAbstractAnimation::finished, this, finished);
    connect(group, &QObject::destroyed, this, &cPopupMenuBase::AnimationDeleted);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cPopupMenuBase::Open()
{
    if (mClosed)
        DoAddLayer();
    if (mOpening)
        return;
    mOpening = true;
    ReleaseExternalController();
    if (mClosing)
    {
        mClosing = false;
        StopAnimation();
    }
    if (mClosed)
        KV_ERR("Shouldn't be possible! since click to open is disabled");
    StartAnimation(mOpenPosition, cDimmedAlpha, &cPopupMenuBase::FinishedOpening);
}

void cPopupMenuBase::Close()
{
    PrivateClose(true);
}

void cPopupMenuBase::ForceClose()
{
    PrivateClose(false);
}

void cPopupMenuBase::PrivateClose(bool animate)
{
    if (mClosed)
        return;
    if (mClosing)
    {
        if (animate)
            return;
        mClosing = false;
        StopAnimation();
    }
    mClosing = true;
    ReleaseExternalController();
    if (mOpening)
    {
        mOpening = false;
        StopAnimation();
    }
    for (const QPointer<cListSelectionWidget>& widget : mListSelectionWidgets)
        if (widget)
            widget->CloseListBox();
    if (mOpen)
    {
        mOpen = false;
        emit IsOpenHasChanged(false);
    }
    if (!animate)
    {
        mSlider->move(mClosedPosition);
        mClosing = false;
        mClosed = true;
        mCurrentAnimation = nullptr;
        emit StoppedClosing();
        emit IsClosedHasChanged(true);
        RemoveFromLayer();
        return;
    }
    StartAnimation(mClosedPosition, 0, &cPopupMenuBase::FinishedClosing);
}

void cPopupMenuBase::ToggleDisplayState()
{
    if (mOpen || mOpening)
        Close();
    else if (mClosed || mClosing)
        Open();
}

void cPopupMenuBase::ExternalCloseRequest(QPoint)
{
    if (mOpen || mOpening)
        Close();
}

float cPopupMenuBase::GetCurrentOpenFraction() const
{
    const QPoint way = mOpenPosition - mClosedPosition;
    const int whole = std::abs(way.x()) + std::abs(way.y());
    if (whole == 0)
        return 1.0f;
    const QPoint gone = mSlider->pos() - mClosedPosition;
    const int part = std::abs(gone.x()) + std::abs(gone.y());
    return std::min(1.0f, float(part) / float(whole));
}

void cPopupMenuBase::AbortOpening()
{
    mOpening = false;
    StopAnimation();
}

void cPopupMenuBase::AbortClosing()
{
    mClosing = false;
    StopAnimation();
}

void cPopupMenuBase::AbortAnimation()
{
    StopAnimation();
}

void cPopupMenuBase::AddListSelectionWidget(cListSelectionWidget* widget)
{
    if (widget && !mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cPopupMenuBase::RemoveListSelectionWidget(cListSelectionWidget* widget)
{
    mListSelectionWidgets.removeOne(widget);
}

bool cPopupMenuBase::event(QEvent* event)
{
    if (mOpen && !mClosed && !mClosing && !mOpening)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void cPopupMenuBase::FinishedOpening()
{
    mOpening = false;
    mOpen = true;
    mCurrentAnimation = nullptr;
    emit StoppedOpening();
    emit IsOpenHasChanged(true);
}

void cPopupMenuBase::FinishedClosing()
{
    mClosing = false;
    mClosed = true;
    mCurrentAnimation = nullptr;
    emit StoppedClosing();
    emit IsClosedHasChanged(true);
    RemoveFromLayer();
}

void cPopupMenuBase::AnimationDeleted()
{
    // A group stopped earlier goes later: only the current one is forgotten.
    if (sender() == mCurrentAnimation.data())
        mCurrentAnimation = nullptr;
}
