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
// The running animation and the widget that receives passed-through
// events are held by guarded pointers: a stopped animation deleted later
// never clears a newer one, and events are never posted to a deleted
// widget. GUI thread only.

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"

#include <QList>
#include <QParallelAnimationGroup>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

class cOldPopupMenuBase : public QWidget, public cHelpLinkedObject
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

    static constexpr int cAnimationMs = 400;
    static constexpr int cFullyDimmed = 170;
    // Moves shorter than this along the popup's axis are taken and ignored.
    static constexpr int cDragThreshold = 4;

    cOldPopupMenuBase(QWidget* parent, PulloutSide side);
    ~cOldPopupMenuBase() override;

    void SetMenuContainer(QWidget* menu, bool withButton);
    // The touch-screen dialog, on which border swipes are watched (the
    // popup filters its events); null watches nothing.
    void SetWatchedObject(QObject* watched);

    void PrivateClose(bool animate);
    void DoAddLayer();
    float GetCurrentOpenFraction() const;
    void AbortOpening();
    void AbortClosing();
    void AbortAnimation();
    void AddListSelectionWidget(cListSelectionWidget* widget);
    void RemoveListSelectionWidget(cListSelectionWidget* widget);
    bool PassClicksThrough(QWidget* widget, QMouseEvent* event);
    void HandleBorderSwipe(QMouseEvent* event);
    void Move(int delta);

    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return mClosed; }
    bool IsOpening() const { return mOpening; }
    bool IsClosing() const { return mClosing; }
    bool IsBlocking() const { return mBlocking; }
    QWidget* GetSlider() const { return mSlider; }
    QWidget* GetMenu() const { return mMenu; }
    cSwitchWidget* GetTab() const { return static_cast<cSwitchWidget*>(mTab.data()); }
    cSwitchWidget* GetHandle() const { return static_cast<cSwitchWidget*>(mHandle.data()); }
    QPoint GetOpenPosition() const { return mOpenPosition; }
    QPoint GetClosedPosition() const { return mClosedPosition; }
    QObject* GetClickTarget() const { return mClickTarget; }
    QAbstractAnimation* GetAnimation() const { return mAnimation; }

    bool eventFilter(QObject* object, QEvent* event) override;

Q_SIGNALS:
    void StoppedOpening();
    void StoppedClosing();
    void IsOpenHasChanged(bool IsOpen);
    void IsClosedHasChanged(bool IsClosed);

public Q_SLOTS:
    virtual void Open();
    virtual void Close();
    void ForceClose();
    void ToggleDisplayState();
    void ExternalCloseRequest(QPoint Point);
    void ClickTargetDestroyed(QObject* Target);

protected:
    virtual void AddToLayer() = 0;
    virtual void RemoveFromLayer() = 0;
    bool event(QEvent* event) override;
    void SetBlocking(bool blocking) { mBlocking = blocking; }

private Q_SLOTS:
    void FinishedOpening();
    void FinishedClosing();

private:
    void ReleaseExternalController();
    // The group moving the slider to end (and fading the parent's "Alpha"
    // to alpha when blocking), made current and started.
    QParallelAnimationGroup* StartAnimation(QPoint end, int alpha);
    void StopAnimation();
    void SetHandleVisible(bool visible);
    bool InMenuBand(QPoint local) const;
    // The open or close a release decides for a partly pulled menu.
    void SettleAfterDrag();

    QWidget* mMenu = nullptr;
    bool mOpening = false;
    bool mClosing = false;
    bool mOpen = false;
    bool mClosed = true;
    QList<QPointer<cListSelectionWidget>> mListSelectionWidgets;
    QPointer<QParallelAnimationGroup> mAnimation;
    PulloutSide mSide;
    QPoint mClosedPosition;
    QPoint mOpenPosition;
    QWidget* mSlider = nullptr;
    bool mBlocking = false;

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
