#pragma once

// The full-screen lock screen: a picture and, on the Settings and Unified
// screens, an "Unlock Surface" button. It never locks; it clears the lock,
// at once for a current user without password, else after a login on its
// own login form (any user's). A login form closed without a login ends the
// wait, so that a later login elsewhere does not unlock. GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cImageWidget;
class cLoginForm;
class cSwitchWidget;
class cTouchScreenServices;

class cSurfaceLockForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    // services outlive the form.
    cSurfaceLockForm(const cTouchScreenServices& services, eTouchScreenType Type, QWidget* Parent);
    ~cSurfaceLockForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void CreateUI();
    void ConnectSignalSlots();

    // For the tests.
    cImageWidget* GetBackgroundImage() const { return mBackgroundImage; }
    cSwitchWidget* GetUnlockButton() const { return mUnlockButton; }
    cLoginForm* GetLoginForm() const { return mLoginForm; }
    bool IsLoginPending() const { return mLoginPending; }
    bool IsBackgroundOnGlobalLayer() const { return mBackgroundOnGlobalLayer; }
    bool IsLoginOnGlobalLayer() const { return mLoginOnGlobalLayer; }

public slots:
    void ExternalCloseRequest(QPoint) {}
    void UnlockSurfaceButtonPressed();

private slots:
    void UserLogin();
    void LoginFormClosed();

private:
    const cTouchScreenServices& mServices;

    void AddLoginToGlobalLayer();
    void RemoveLoginFromGlobalLayer();

    cImageWidget* mBackgroundImage = nullptr;
    cSwitchWidget* mUnlockButton = nullptr;
    cLoginForm* mLoginForm = nullptr;
    bool mBackgroundOnGlobalLayer = false;
    bool mLoginOnGlobalLayer = false;
    bool mLoginPending = false;
};
