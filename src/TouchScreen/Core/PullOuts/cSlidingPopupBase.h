#pragma once

// What every pull-out popup menu shares: the slider inside the popup that
// carries the menu between its closed and open positions, the open and
// close state machine with its 400 ms animation (fading the "Alpha" of the
// blocking layer behind the popup with the slider), the signals and slots,
// and the list boxes closed when the popup closes. A derived class builds
// its menu, places the popup, the slider and the two positions, and says
// where the popup is layered (AddToLayer, RemoveFromLayer).
//
// One animation group runs at a time; it is the popup's child, deletes
// itself when it stops and is held by a guarded pointer, so a stopped group
// deleted later never clears a newer one. GUI thread only.

#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QAbstractAnimation;
class QParallelAnimationGroup;

class cSlidingPopupBase : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    static constexpr int cAnimationMs = 400;
    // The dimming layer's "Alpha" when fully dimmed.
    static constexpr int cDimmedAlpha = 170;

    ~cSlidingPopupBase() override;

    void PrivateClose(bool animate);
    void DoAddLayer();
    // 0 at the closed position, 1 at the open one (and when they coincide).
    float GetCurrentOpenFraction() const;
    void AbortOpening();
    void AbortClosing();
    void AbortAnimation();
    void AddListSelectionWidget(cListSelectionWidget* widget);
    void RemoveListSelectionWidget(cListSelectionWidget* widget);

    bool IsOpening() const { return mOpening; }
    bool IsClosing() const { return mClosing; }
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return mClosed; }
    bool IsBlocking() const { return mBlocking; }
    QWidget* GetSlider() const { return mSlider; }
    QWidget* GetMenu() const { return mMenu; }
    QPoint GetOpenPosition() const { return mOpenPosition; }
    QPoint GetClosedPosition() const { return mClosedPosition; }
    // The group now moving the slider, or null.
    QAbstractAnimation* GetCurrentAnimation() const;

signals:
    void StoppedOpening();
    void StoppedClosing();
    void IsOpenHasChanged(bool IsOpen);
    void IsClosedHasChanged(bool IsClosed);

public slots:
    virtual void Open();
    virtual void Close();
    void ForceClose();
    void ToggleDisplayState();
    void ExternalCloseRequest(QPoint Point);

protected:
    // A null parent is traced; the popup is still built.
    explicit cSlidingPopupBase(QWidget* parent);

    virtual void AddToLayer() = 0;
    virtual void RemoveFromLayer() = 0;
    // Detaches the external controller from what it drives.
    virtual void ReleaseExternalController();
    // Called with false as the popup leaves its closed state or starts
    // opening, with true once it is closed again.
    virtual void ShowClosedState(bool) {}
    // A derived class that adds itself to a blocking layer sets this; the
    // layer's "Alpha" then fades with the slider.
    void SetBlocking(bool blocking) { mBlocking = blocking; }
    // Stops the current group, if any, and forgets it.
    void StopAnimation();

    QWidget* mMenu = nullptr;
    QWidget* mSlider = nullptr;
    QPoint mClosedPosition;
    QPoint mOpenPosition;
    bool mOpening = false;
    bool mClosing = false;
    bool mOpen = false;
    bool mClosed = true;
    bool mBlocking = false;

private slots:
    void FinishedOpening();
    void FinishedClosing();
    void AnimationDeleted();

private:
    // Starts a group moving the slider to target (and the parent's "Alpha"
    // to alpha when blocking); finished goes to the slot given.
    void StartAnimation(QPoint target, int alpha, void (cSlidingPopupBase::*finished)());
    // Closed, forgetting the animation, telling so and leaving the layer.
    void EnterClosed();

    // Guarded: a registered widget may go before the popup.
    QList<QPointer<cListSelectionWidget>> mListSelectionWidgets;
    // Guarded: a stopped group is deleted later, and its destroyed() must
    // not clear a newer group made current meanwhile.
    QPointer<QParallelAnimationGroup> mCurrentAnimation;
};
