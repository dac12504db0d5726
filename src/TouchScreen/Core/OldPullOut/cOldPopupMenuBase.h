#pragma once

// The earlier base of the pull-out popup menus: a panel (the menu) in a
// slider that moves along a strip across the whole parent, opened and
// closed by Open and Close with a 400 ms animation (fading the blocking
// layer behind it), and besides pulled by hand: an optional pull tab on
// the slider and a handle on the parent where the tab shows while closed,
// dragged by finger (following at a quarter of the finger's speed beyond
// the open position), opened by a swipe that crosses the handle's outer
// edge, and presses beside the open menu passed through to the widget
// under it.
//
// A derived class builds its menu, hands it to SetMenuContainer and decides
// where the popup is layered (AddToLayer, RemoveFromLayer).
//
// The state machine, the animation, the signals and the list boxes are
// those of every pull-out popup (cSlidingPopupBase). The widget that
// receives passed-through events is held by a guarded pointer: events are
// never posted to a deleted widget. GUI thread only.

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/PullOuts/cSlidingPopupBase.h"

#include <QPoint>
#include <QPointer>
#include <QSize>

class QMouseEvent;
class cTouchScreenServices;

class cOldPopupMenuBase : public cSlidingPopupBase
{
    Q_OBJECT
public:
    enum PulloutSide : int
    {
        North = 0,
        South = 1,
        East = 2,
        West = 3,
    };

    static constexpr int cFullyDimmed = cDimmedAlpha;
    // Moves shorter than this along the popup's axis are taken and ignored.
    static constexpr int cDragThreshold = 4;

    // services are borrowed: opening and closing lets go of their external
    // controller.
    cOldPopupMenuBase(const cTouchScreenServices& services, QWidget* parent, PulloutSide side);
    ~cOldPopupMenuBase() override;

    void SetMenuContainer(QWidget* menu, bool withButton);
    // The touch-screen dialog, on which border swipes are watched (the
    // popup filters its events); null watches nothing.
    void SetWatchedObject(QObject* watched);

    bool PassClicksThrough(QWidget* widget, QMouseEvent* event);
    void HandleBorderSwipe(QMouseEvent* event);
    void Move(int delta);

    cSwitchWidget* GetTab() const { return static_cast<cSwitchWidget*>(mTab.data()); }
    cSwitchWidget* GetHandle() const { return static_cast<cSwitchWidget*>(mHandle.data()); }
    QObject* GetClickTarget() const { return mClickTarget; }
    QAbstractAnimation* GetAnimation() const { return GetCurrentAnimation(); }

    bool eventFilter(QObject* object, QEvent* event) override;

public Q_SLOTS:
    void ClickTargetDestroyed(QObject* Target);

protected:
    bool event(QEvent* event) override;
    void ReleaseExternalController() override;
    // The handle shows while the popup is closed.
    void ShowClosedState(bool closed) override;

private:
    bool InMenuBand(QPoint local) const;
    // The open or close a release decides for a partly pulled menu.
    void SettleAfterDrag();

    const cTouchScreenServices& mServices;
    PulloutSide mSide;

    QPoint mLastPressPoint;
    int mLastDeltaX = 0;
    int mLastDeltaY = 0;
    QPointer<QObject> mClickTarget;
    QPointer<QObject> mWatched;
    bool mSwipeDrag = false;
    QPoint mSwipeTrackingPoint;
    bool mSwipeTracking = false;
    // Compared with the objects the filter sees, also while they are being
    // destroyed: held as plain widgets.
    QPointer<QWidget> mTab;
    QPointer<QWidget> mHandle;
    QSize mTabSize;
};
