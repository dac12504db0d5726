#pragma once

// The program as the touch-screen thumbnail and placeholder see it: a main
// window holding a touch-screen dialog, or a separate touch-screen window.

#include "ZEMEditor/OnScreenSurface/iTouchScreenHost.h"

#include <QObject>
#include <QWidget>

class cTouchScreenHostStandIn : public QObject, public iTouchScreenHost
{
    Q_OBJECT

public:
    bool IsTouchScreenWindowed() const override { return mWindowed; }
    QWidget* TouchScreenDialogWidget() const override { return mDialog; }
    QWidget* TouchScreenWindow() const override { return mWindow; }
    QWidget* MainWindow() const override { return mMainWindow; }
    QObject* DialogNotifier() const override { return const_cast<cTouchScreenHostStandIn*>(this); }

    bool mWindowed = false;
    QWidget* mDialog = nullptr;
    QWidget* mWindow = nullptr;
    QWidget* mMainWindow = nullptr;

signals:
    void UserInterfaceDialogChanged();
    void windowedTouchScreenChanged();
};
