/*
 * Puts the lock picture, and a login form made on the first press that needs one, on the global
 * layer while this form is shown, and takes both off when it is hidden. A press of the button
 * clears the lock at once or sets mLoginPending and waits for the manager's UserLogin or the login
 * form's Closed, whichever comes first. Either way out ends the wait, drops the UserLogin
 * connection and removes the login form from the layer. Two flags record what is on the layer, so
 * that adding and removing stay paired.
 */
#include "TouchScreen/Forms/Home/cSurfaceLockForm.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Home/HomeForms.h"
#include "TouchScreen/Forms/Home/cLoginForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QPixmap>

cSurfaceLockForm::cSurfaceLockForm(const cTouchScreenServices& services, eTouchScreenType Type, QWidget* Parent)
    : cFormBaseTouchScreenTypeAware(Type, Parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("SurfaceLockForm"));
    CreateUI();
    ConnectSignalSlots();
}

cSurfaceLockForm::~cSurfaceLockForm()
{
    // Whatever is still on the global layer comes off before it is deleted, or the layer would be
    // left with a dead widget. The unlock button is a child of the picture and goes with it.
    if (mBackgroundOnGlobalLayer)
        RemoveFromGlobalLayer(mBackgroundImage);
    RemoveLoginFromGlobalLayer();
    delete mBackgroundImage;
    delete mLoginForm;
}

void cSurfaceLockForm::CreateUI()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cSurfaceLockForm"));
    resize(1024, 768);
    setWindowTitle(QString());
    // Made without a parent because it is shown on the global layer and not inside this form,
    // which is why the destructor deletes it.
    mBackgroundImage = new cImageWidget(nullptr);
    mBackgroundImage->setObjectName(QStringLiteral("mBackgroundImage"));
    mBackgroundImage->setGeometry(0, 0, 1024, 768);
    mUnlockButton = new cSwitchWidget(mBackgroundImage);
    mUnlockButton->setObjectName(QStringLiteral("mUnlockButton"));
    mUnlockButton->setGeometry(422, 490, 180, 30);
    mUnlockButton->setMinimumSize(180, 30);
    mUnlockButton->setMaximumSize(180, 30);
    mBackgroundImage->SetPixmap(QPixmap(QStringLiteral("://Backgrounds/Lock screen.png")),
                                cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    // Set again after the picture, whose scale mode fits the widget to the image.
    mBackgroundImage->setGeometry(0, 0, 1024, 768);
    SetSwitchWidgetStyleAndFonts(mUnlockButton, QStringLiteral("MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON"));
    cFontManager& fonts = *mServices.GetStyles().TouchScreenFonts()->mFontManager;
    static const QColor light(209, 211, 212);
    static const QColor disabled(68, 68, 68);
    // Not static: the font belongs to the font manager of the moment, which is
    // made again when the screen scaling changes.
    const sFontStyle lightStyle(&fonts.mScaledFont12, &light);
    const sFontStyle disabledStyle(&fonts.mScaledFont12, &disabled);
    mUnlockButton->SetFonts(lightStyle, lightStyle, disabledStyle);
    mUnlockButton->SetLabelText(tr("Unlock Surface"));
    const eTouchScreenType type = GetTouchScreenType();
    if (type != TOUCH_SCREEN_TYPE_SETTINGS && type != TOUCH_SCREEN_TYPE_UNIFIED)
        mUnlockButton->hide();
}

void cSurfaceLockForm::ConnectSignalSlots()
{
    connect(mUnlockButton, &cSwitchWidget::Released, this, &cSurfaceLockForm::UnlockSurfaceButtonPressed,
            Qt::UniqueConnection);
}

void cSurfaceLockForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (!mBackgroundOnGlobalLayer)
    {
        AddToGlobalLayer(mBackgroundImage, mBackgroundImage->geometry(), UI_LAYER_11, false);
        mBackgroundOnGlobalLayer = true;
    }
    // A wait outlives a hide: AboutToHideForm takes the login form off the layer but leaves
    // mLoginPending set, so the next show brings the form back.
    if (mLoginPending)
        AddLoginToGlobalLayer();
}

void cSurfaceLockForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mBackgroundOnGlobalLayer)
    {
        RemoveFromGlobalLayer(mBackgroundImage);
        mBackgroundOnGlobalLayer = false;
    }
    RemoveLoginFromGlobalLayer();
}

void cSurfaceLockForm::AddLoginToGlobalLayer()
{
    if (mLoginOnGlobalLayer || !mLoginForm)
        return;
    AddToGlobalLayer(mLoginForm, mLoginForm->geometry(), UI_LAYER_11, false);
    mLoginOnGlobalLayer = true;
}

void cSurfaceLockForm::RemoveLoginFromGlobalLayer()
{
    if (!mLoginOnGlobalLayer)
        return;
    RemoveFromGlobalLayer(mLoginForm);
    mLoginOnGlobalLayer = false;
}

void cSurfaceLockForm::UnlockSurfaceButtonPressed()
{
    if (HomeForms::CurrentUserHasNoPassword(mServices))
    {
        HomeForms::SetSurfaceLock(mServices.GetStyles(), false);
        return;
    }
    // Set before the form opens, since LoginFormClosed ignores a close that finds no wait on.
    mLoginPending = true;
    if (!mLoginForm)
    {
        mLoginForm = new cLoginForm(mServices, true, true, QStringLiteral("SurfaceLockLogin"), this);
        mLoginForm->setFixedSize(HomeForms::Truncated(700), HomeForms::Truncated(500));
        const double factor = cScreenScaling::GetScalingFactor();
        // Centred on the scaled screen: at a factor of 1, a form of 700 by 500 gets its corner at
        // (162, 134).
        mLoginForm->move(int((1024 * factor - mLoginForm->width()) / 2),
                         int((768 * factor - mLoginForm->height()) / 2));
        mLoginForm->SetFormHolder(GetFormHolder());
        connect(mLoginForm, &cLoginForm::Closed, this, &cSurfaceLockForm::LoginFormClosed);
    }
    // Connected only for the length of a wait. The unique connection keeps a second press during
    // the wait from running UserLogin twice for one login.
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
        connect(users, &cUIUserProfileManager::UserLogin, this, &cSurfaceLockForm::UserLogin, Qt::UniqueConnection);
    mLoginForm->Open();
    // If this form is not shown yet, AboutToShowForm adds the login form later, on the strength of
    // mLoginPending.
    if (IsFormShown())
        AddLoginToGlobalLayer();
}

void cSurfaceLockForm::UserLogin()
{
    // Cleared first, so that the Closed signal that follows a login finds no wait and returns at
    // once.
    mLoginPending = false;
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
        disconnect(users, &cUIUserProfileManager::UserLogin, this, &cSurfaceLockForm::UserLogin);
    RemoveLoginFromGlobalLayer();
    HomeForms::SetSurfaceLock(mServices.GetStyles(), false);
}

void cSurfaceLockForm::LoginFormClosed()
{
    // A login closes the form after UserLogin has run: only a close without
    // one finds the wait still on.
    if (!mLoginPending)
        return;
    mLoginPending = false;
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
        disconnect(users, &cUIUserProfileManager::UserLogin, this, &cSurfaceLockForm::UserLogin);
    RemoveLoginFromGlobalLayer();
}
