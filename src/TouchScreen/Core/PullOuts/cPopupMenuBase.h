#pragma once

// The base of the pull-out popup menus: a panel that slides in from one
// edge of its parent form and slides back out when closed, fading the
// dimming layer behind it while it moves when the popup is blocking. A
// derived class builds its panel, hands it to SetMenuContainer and says
// where the popup is layered (AddToLayer, RemoveFromLayer).
//
// The popup is a clipping frame the size of the panel at the middle of the
// chosen edge; the slider inside it carries the panel and moves between its
// closed and open positions.
//
// GUI thread only.

#include "TouchScreen/Core/PullOuts/cSlidingPopupBase.h"

#include <QPoint>

class cPopupMenuBase : public cSlidingPopupBase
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

    // A null parent is traced; the popup is still built.
    cPopupMenuBase(QWidget* parent, PulloutSide side);

    // Takes the menu into the slider and places the frame and the slider from
    // the menu's and the parent's sizes as they are now.
    void SetMenuContainer(QWidget* menu);

    PulloutSide GetSide() const { return mSide; }

protected:
    bool event(QEvent* event) override;

private:
    PulloutSide mSide;
};
