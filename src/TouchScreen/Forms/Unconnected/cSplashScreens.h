#pragma once

// The waiting screens the touch screen shows while it connects. The
// cancel-connection screen adds a button that asks the surface, once per
// screen, to give up waiting for its Tarvex.
//
// GUI thread only.

#include "TouchScreen/Forms/cSplashScreenBase.h"

class cSwitchWidget;

class cCancelConnectionForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cCancelConnectionForm(QWidget* parent);

    cSwitchWidget* GetCancelButton() const { return mCancelButton; }

public slots:
    // Asks the surface once to cancel; later presses on this screen do nothing.
    void CancelPressed();

private:
    cSwitchWidget* mCancelButton = nullptr;
    bool mCancelRequested = false;
};

class cConnectingToTarvexForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToTarvexForm(QWidget* parent);
};

class cConnectingToSurfaceForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToSurfaceForm(QWidget* parent);
};
