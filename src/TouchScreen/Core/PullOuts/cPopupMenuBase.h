#pragma once

// The base of the pull-out popup menus: a panel that slides in from one
// edge of its parent form and slides back out when closed, fading the
// dimming layer behind it while it moves when the popup is blocking. A
// derived class builds its panel, hands it to SetMenuContainer and says
// where the popup is layered (AddToLayer, RemoveFromLayer).
//
// The popup is a clipping frame the size of the panel at the middle of the
// chosen edge; the slider inside it carries the panel and moves between its
// closed and open positions. One animation group runs at a time; it is the
// popup's child and deletes itself when it stops.
//
// GUI thread only.

#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QAbstractAnimation;
class QParallelAnimationGroup;

class cPopupMenuBase : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    enum PulloutSide : int
    {
        NORTH = 0,
        SOUTH = 1,
        EAST = 2,
        WEST = 3
    };

    static constexpr int cAnimationMs = 400;
    // The dimming layer's "Alpha" when fully dimmed.
    static constexpr int cDimmedAlpha = 170;

    // A null parent is traced; the popup is still built.
    cPopupMenuBase(QWidget* parent, PulloutSide side);
    ~cPopupMenuBase() override;

    // Takes the menu into the slider and places the frame and the slider from
    // the menu's and the parent's sizes as they are now.
    void SetMenuContainer(QWidget* menu);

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
    PulloutSide GetSide() const { return mSide; }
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
    virtual void AddToLayer() = 0;
    virtual void RemoveFromLayer() = 0;
    bool event(QEvent* event) override;
    // A derived class that adds itself to a blocking layer sets this; the
    // layer's "Alpha" then fades with the slider.
    void SetBlocking(bool blocking) { mBlocking = blocking; }

private slots:
    void FinishedOpening();
    void FinishedClosing();
    void AnimationDeleted();

private:
    void ReleaseExternalController();
    // Stops the current group, if any, and forgets it.
    void StopAnimation();
    // Starts a group moving the slider to target (and the parent's "Alpha"
    // to alpha when blocking); finished goes to the slot given.
    void StartAnimation(QPoint target, int alpha, void (cPopupMenuBase::*finished)());

    QWidget* mMenu = nullptr;
    bool mOpening = false;
    bool mClosing = false;
    bool mOpen = false;
    bool mClosed = true;
    // Guarded: a registered widget may go before the popup.
    QList<QPointer<cListSelectionWidget>> mListSelectionWidgets;
    // Guarded: a stopped group is deleted later, and its destroyed() must
    // not clear a newer group made current meanwhile.
    QPointer<QParallelAnimationGroup> mCurrentAnimation;
    PulloutSide mSide;
    QPoint mClosedPosition;
    QPoint mOpenPosition;
    QWidget* mSlider = nullptr;
    bool mBlocking = false;
};
