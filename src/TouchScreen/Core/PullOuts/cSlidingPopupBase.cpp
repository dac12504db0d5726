/*
 * Runs the open and close state machine of a sliding popup. Open enters the layer if the popup was
 * closed and starts a slide; PrivateClose undoes an opening or open state and either slides back
 * or jumps. Both end in a slot or in EnterClosed, where the flags settle and the signals go out.
 * The end slots compare sender() with the current group, so a replaced animation cannot change the
 * state. Whoever stops a group must reset mOpening or mClosing itself, because StopAnimation
 * leaves the flags alone.
 */
#include "TouchScreen/Core/PullOuts/cSlidingPopupBase.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <algorithm>
#include <cstdlib>

cSlidingPopupBase::cSlidingPopupBase(QWidget* parent)
    : QWidget(parent)
{
    if (!parent)
        KV_ERR("NULL parent");
    hide();
    mSlider = new QWidget(this);
    mSlider->setObjectName(QStringLiteral("PopupMenuSlider"));
}

cSlidingPopupBase::~cSlidingPopupBase()
{
    // The groups are children and go after this part of the popup: their
    // going must not reach it.
    for (QParallelAnimationGroup* group : findChildren<QParallelAnimationGroup*>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(group, nullptr, this, nullptr);
}

QAbstractAnimation* cSlidingPopupBase::GetCurrentAnimation() const
{
    return mCurrentAnimation.data();
}

void cSlidingPopupBase::ReleaseExternalController()
{
    cFormServices::ReleaseExternalController(this);
}

// Leaves the closed state without starting a slide. mClosed is already false when the signal goes
// out, so a slot that asks IsClosed sees the new state.
void cSlidingPopupBase::DoAddLayer()
{
    ReleaseExternalController();
    AddToLayer();
    mClosed = false;
    emit IsClosedHasChanged(false);
    ShowClosedState(false);
}

void cSlidingPopupBase::StopAnimation()
{
    QParallelAnimationGroup* group = mCurrentAnimation.data();
    // Forgotten before it is stopped: a finished signal sent from within stop() then fails the
    // sender test in the end slots.
    mCurrentAnimation = nullptr;
    if (group)
        group->stop();
}

void cSlidingPopupBase::StartAnimation(QPoint target, int alpha, void (cSlidingPopupBase::*finished)())
{
    auto* group = new QParallelAnimationGroup(this);
    auto* slide = new QPropertyAnimation(mSlider, "pos", group);
    slide->setDuration(cAnimationMs);
    // Starting from where the slider stands lets a slide be reversed halfway without a jump.
    slide->setStartValue(mSlider->pos());
    slide->setEndValue(target);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    if (mBlocking && parentWidget())
    {
        auto* fade = new QPropertyAnimation(parentWidget(), "Alpha", group);
        fade->setDuration(cAnimationMs);
        // The fade starts at the dimming that matches the slider's place. Closed at (0, -200),
        // open at (0, 0) and now at (0, -50), the fraction is 150 / 200 = 0.75 and the alpha
        // starts at 127.5.
        fade->setStartValue(GetCurrentOpenFraction() * float(cDimmedAlpha));
        fade->setEndValue(alpha);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(fade);
    }
    mCurrentAnimation = group;
    connect(group, &QAbstractAnimation::finished, this, finished);
    connect(group, &QObject::destroyed, this, &cSlidingPopupBase::AnimationDeleted);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cSlidingPopupBase::Open()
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
    ShowClosedState(false);
    if (mClosed)
        KV_ERR("Shouldn't be possible! since click to open is disabled");
    StartAnimation(mOpenPosition, cDimmedAlpha, &cSlidingPopupBase::FinishedOpening);
}

void cSlidingPopupBase::Close()
{
    PrivateClose(true);
}

void cSlidingPopupBase::ForceClose()
{
    PrivateClose(false);
}

void cSlidingPopupBase::PrivateClose(bool animate)
{
    if (mClosed)
        return;
    if (mClosing)
    {
        // An animated close already under way is left to finish, while a forced one stops it and
        // goes on to the jump below.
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
    // A popup closed while still opening never reported itself open, so no IsOpenHasChanged(false)
    // is sent for it.
    if (mOpen)
    {
        mOpen = false;
        emit IsOpenHasChanged(false);
    }
    if (!animate)
    {
        mSlider->move(mClosedPosition);
        EnterClosed();
        return;
    }
    StartAnimation(mClosedPosition, 0, &cSlidingPopupBase::FinishedClosing);
}

// After AbortOpening or AbortClosing all four flags can be false; neither branch applies then, and
// an explicit Open or Close is needed to move on.
void cSlidingPopupBase::ToggleDisplayState()
{
    if (mOpen || mOpening)
        Close();
    else if (mClosed || mClosing)
        Open();
}

void cSlidingPopupBase::ExternalCloseRequest(QPoint)
{
    if (mOpen || mOpening)
        Close();
}

float cSlidingPopupBase::GetCurrentOpenFraction() const
{
    const QPoint way = mOpenPosition - mClosedPosition;
    const int whole = std::abs(way.x()) + std::abs(way.y());
    // Coinciding positions would otherwise divide by zero below.
    if (whole == 0)
        return 1.0f;
    const QPoint gone = mSlider->pos() - mClosedPosition;
    const int part = std::abs(gone.x()) + std::abs(gone.y());
    // A slider pulled beyond the open position still counts as fully open.
    return std::min(1.0f, float(part) / float(whole));
}

// The slider stays where it was stopped and no signal is sent.
void cSlidingPopupBase::AbortOpening()
{
    mOpening = false;
    StopAnimation();
}

void cSlidingPopupBase::AbortClosing()
{
    mClosing = false;
    StopAnimation();
}

void cSlidingPopupBase::AbortAnimation()
{
    StopAnimation();
}

void cSlidingPopupBase::AddListSelectionWidget(cListSelectionWidget* widget)
{
    if (widget && !mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cSlidingPopupBase::RemoveListSelectionWidget(cListSelectionWidget* widget)
{
    mListSelectionWidgets.removeOne(widget);
}

void cSlidingPopupBase::FinishedOpening()
{
    // Only the running group's end counts.
    if (sender() != mCurrentAnimation.data())
        return;
    mOpening = false;
    mOpen = true;
    mCurrentAnimation = nullptr;
    emit StoppedOpening();
    emit IsOpenHasChanged(true);
}

void cSlidingPopupBase::FinishedClosing()
{
    if (sender() != mCurrentAnimation.data())
        return;
    EnterClosed();
}

void cSlidingPopupBase::EnterClosed()
{
    // The flags are final before the signals go out, and the layer is left after both of them, so
    // slots still find the popup on its layer.
    mClosing = false;
    mClosed = true;
    mCurrentAnimation = nullptr;
    emit StoppedClosing();
    emit IsClosedHasChanged(true);
    RemoveFromLayer();
    ShowClosedState(true);
}

void cSlidingPopupBase::AnimationDeleted()
{
    // A group stopped earlier goes later: only the current one is forgotten.
    if (sender() == mCurrentAnimation.data())
        mCurrentAnimation = nullptr;
}
