#include "TouchScreen/Forms/Setup/Config/cUserProfilesForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Config/cSetPermissionsForm.h"
#include "TouchScreen/Forms/Setup/Config/cUserProfileEditListItem.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>

namespace UserProfilesFormDetail
{
constexpr char cUserDriverName[] = "User Profile User Select";
constexpr char cSceneDriverName[] = "User Profile Scene Select";
constexpr QRect cKeyboardRect(28, 155, 734, 327);
constexpr QRect cPasswordKeyboardRect(28, 135, 734, 347);
constexpr QRect cPermissionsRect(15, 78, 770, 443);
constexpr int cNameLength = cUserProfile::cNameLength;
constexpr int cCommentLength = cUserProfile::cCommentLength;
constexpr int cCommentLines = 6;
constexpr UWORD cScenes = 500;
const QColor cCommentBorder(185, 223, 249);
const QColor cDisabledOverlay(50, 50, 50, 180);

QString SheetNumber(double value)
{
    return QString::number(value, 'g');
}

// Cut to the field's bytes in the local 8-bit encoding, stored with its NUL.
template<size_t N>
void StoreField(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit().left(int(N) - 1);
    std::fill(field, field + N, '\0');
    std::copy(bytes.begin(), bytes.end(), field);
}
} // namespace UserProfilesFormDetail

using namespace UserProfilesFormDetail;

// clang-format off
const cUserProfilesForm::sTransition cUserProfilesForm::mAdminPasswordFSM[cStates][cEvents] = {
    {{PASSWORD_CHECKING, ACTION_ASK_CURRENT}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_ENTERING, ACTION_ASK_NEW}, {PASSWORD_INCORRECT, ACTION_SHOW_INCORRECT}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_CHECKING, ACTION_ASK_CURRENT}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_CONFIRMING, ACTION_ASK_CONFIRMATION}, {PASSWORD_CONFIRMING, ACTION_ASK_CONFIRMATION}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_STORE}, {PASSWORD_MISMATCH, ACTION_SHOW_MISMATCH}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_ENTERING, ACTION_ASK_NEW}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}},
};
const cUserProfilesForm::sTransition cUserProfilesForm::mUserPasswordFSM[cStates][cEvents] = {
    {{PASSWORD_ENTERING, ACTION_ASK_NEW}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_ENTERING, ACTION_ASK_NEW}, {PASSWORD_INCORRECT, ACTION_SHOW_INCORRECT}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_CHECKING, ACTION_ASK_CURRENT}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_CONFIRMING, ACTION_ASK_CONFIRMATION}, {PASSWORD_CONFIRMING, ACTION_ASK_CONFIRMATION}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_STORE}, {PASSWORD_MISMATCH, ACTION_SHOW_MISMATCH}, {PASSWORD_IDLE, ACTION_NONE}},
    {{PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_ENTERING, ACTION_ASK_NEW}, {PASSWORD_IDLE, ACTION_NONE}, {PASSWORD_IDLE, ACTION_NONE}},
};
// clang-format on

ULONG cUserProfilesForm::BlankPasswordValue()
{
    static const ULONG blank = cProjectUIUtility::EncryptPassword(QString());
    return blank;
}

QColor cUserProfilesForm::BlendColors(QColor under, QColor over)
{
    const float a1 = float(under.alphaF());
    const float a2 = float(over.alphaF());
    const float t = (1.0f - a2) * a1;
    const float u = t + a2;
    const auto channel = [&](int c1, int c2) { return int((float(c1) * t + float(c2) * a2) / u); };
    return QColor(channel(under.red(), over.red()), channel(under.green(), over.green()),
                  channel(under.blue(), over.blue()), int(u * 255.0f));
}

cUserProfilesForm::cUserProfilesForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    if (const iUIUserProfiles* profiles = services.GetUserProfiles())
        mManager = profiles->GetUIUserProfileManager();
    resize(780, 510);
    cZEMScreenScaling::ScaleWidget(this);
    setObjectName(QStringLiteral("UserProfilesForm"));
    CreateUI();
    mUserProfileSelect->SetSelectedIndex(0);
    SelectedUserProfileChanged(true);
    LoggedInUserChanged(mManager ? mManager->GetCurrentUserID() : cNoUser);
    HideIfOffline();
}

cUserProfilesForm::~cUserProfilesForm()
{
    ConfigFormParts::DeletePopups({mMismatchPopup, mIncorrectPopup});
}

QString cUserProfilesForm::CommentSheet(QColor border, QColor background) const
{
    const double s = cScreenScaling::GetScalingFactor();
    return QStringLiteral("QPlainTextEdit {") + QStringLiteral("border: %1px solid;").arg(SheetNumber(s)) +
           QStringLiteral("border-color: rgb(%2,%3,%4);")
               .arg(SheetNumber(border.red()), SheetNumber(border.green()), SheetNumber(border.blue())) +
           QStringLiteral("border-radius: %1px;").arg(SheetNumber(6 * s)) +
           QStringLiteral("padding-top: 0px;padding-left: 0px;padding-right: 0px;") +
           QStringLiteral("background-color: rgb(%1,%2,%3);")
               .arg(SheetNumber(background.red()), SheetNumber(background.green()), SheetNumber(background.blue())) +
           QStringLiteral("selection-background-color: rgb(%1,%2,%3);")
               .arg(SheetNumber(background.red()), SheetNumber(background.green()), SheetNumber(background.blue())) +
           QStringLiteral("color: white;") + QStringLiteral("selection-color: white;") + QStringLiteral("}");
}

void cUserProfilesForm::CreateUI()
{
    using ConfigFormParts::Common;
    const sFontStyle& label = ConfigFormParts::LabelFont(mServices.GetStyles());
    const UBYTE titleHeight = ConfigFormParts::PanelTitleHeight();
    const QString titled = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");

    mOfflinePanel = new cStyledPanel(this);
    mOfflinePanel->setObjectName(QStringLiteral("mOfflinePanel"));
    mOfflinePanel->setGeometry(7, 7, 756, 488);
    mOfflinePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mOfflinePanel->hide();
    mUnavailableLabel = new cTextDisplay(tr("User profiles unavailable when offline"),
                                         ConfigFormParts::LargeMessageFont(mServices.GetStyles()), mOfflinePanel);
    mUnavailableLabel->setObjectName(QStringLiteral("mUnavailableLabel"));
    mUnavailableLabel->setGeometry(128, 180, 500, 128);
    mUnavailableLabel->SetAlignment(Qt::AlignCenter);

    mUserProfilePanel = new cStyledPanel(this);
    mUserProfilePanel->setObjectName(QStringLiteral("mUserProfilePanel"));
    mUserProfilePanel->setGeometry(7, 7, 344, 488);
    mUserProfilePanel->SetStyle(titled, false);
    mUserProfilePanel->SetFont(label, false);
    mUserProfilePanel->SetTitle(tr("Users"), titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    mUserProfileSelect = new cZEMListboxWidget(mUserProfilePanel);
    mUserProfileSelect->setObjectName(QStringLiteral("mUserProfileSelect"));
    mUserProfileSelect->setGeometry(10, 40, 324, 402);
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    static const sFontStyle unset;
    mUserProfileSelect->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                                      fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                                      fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED), unset);
    for (UWORD user = 0; user < cNumberOfUsers; ++user)
        mUserProfileSelect->AddItem(new cUserProfileEditListItem(
            mManager ? mManager->GetUserProfile(user) : cUserProfile(), user, mManager, mUserProfileSelect));
    mActiveButton = new cSwitchWidget(mUserProfilePanel);
    mActiveButton->setObjectName(QStringLiteral("mActiveButton"));
    mActiveButton->setGeometry(102, 450, 140, 30);
    SetSwitchWidgetStyleAndFonts(mActiveButton, QStringLiteral("LATCHING_GREY_GREEN"));
    mActiveButton->SetLabelText(tr("Inactive"), tr("Active"));

    mSettingsPanel = new cStyledPanel(this);
    mSettingsPanel->setObjectName(QStringLiteral("mSettingsPanel"));
    mSettingsPanel->setGeometry(357, 7, 406, 488);
    mSettingsPanel->SetStyle(titled, false);
    mSettingsPanel->SetFont(label, false);
    mSettingsPanel->SetTitle(tr("Settings"), titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    const struct
    {
        const char* mName;
        const char* mText;
        int mY;
    } labels[] = {{"mUserNameLabel", QT_TR_NOOP("User Name"), 47},
                  {"mPasswordLabel", QT_TR_NOOP("Password"), 87},
                  {"mCommentLabel", QT_TR_NOOP("Comment"), 127},
                  {"mSceneLabel", QT_TR_NOOP("User Scene"), 270}};
    for (const auto& row : labels)
    {
        auto* text = new cTextDisplay(tr(row.mText), label, mSettingsPanel);
        text->setObjectName(QLatin1String(row.mName));
        text->setGeometry(10, row.mY, 100, 30);
        text->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const auto textButton = [&](const char* name, int y) {
        auto* button = new cSwitchWidget(mSettingsPanel);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(120, y, 250, 30);
        button->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
        button->SetNumberOfStates(1);
        button->SetFonts(label, label, label);
        button->SetLabelText(QString());
        return button;
    };
    mUserNameEdit = textButton("mUserNameEdit", 47);
    mPasswordEdit = textButton("mPasswordEdit", 87);

    mEnabledCommentSheet = CommentSheet(cCommentBorder, cCommentBorder.darker(300));
    mDisabledCommentSheet = CommentSheet(BlendColors(cCommentBorder, cDisabledOverlay),
                                         BlendColors(cCommentBorder.darker(300), cDisabledOverlay));
    mCommentEdit = new QPlainTextEdit(mSettingsPanel);
    mCommentEdit->setObjectName(QStringLiteral("mCommentEdit"));
    mCommentEdit->setGeometry(120, 127, 250, 121);
    mCommentEdit->setFocusPolicy(Qt::NoFocus);
    mCommentEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mCommentEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mCommentEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    mCommentEdit->setStyleSheet(mEnabledCommentSheet);
    if (label.mFont)
        mCommentEdit->setFont(label.mFont->mFont);
    mCommentEdit->viewport()->installEventFilter(this);
    mCommentEdit->installEventFilter(this);
    mCommentEditIcon = new cImageWidget(mCommentEdit);
    mCommentEditIcon->setObjectName(QStringLiteral("mCommentEditIcon"));
    mCommentEditIcon->setGeometry(223, 2, 25, 25);
    QImage faint(mCommentEditIcon->size(), QImage::Format_ARGB32_Premultiplied);
    faint.fill(Qt::transparent);
    {
        QPainter painter(&faint);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0,
                           cTouchScreenServices::StylesFor(this).Graphics()->GetIcon(mCommentEditIcon->size(),
                                                                                     QStringLiteral("EDIT")));
    }
    mCommentEditIcon->SetImage(faint, cImageWidget::SCALE_MODE_NONE);

    mSceneSelect = new cListSelectionWidget(mSettingsPanel);
    mSceneSelect->setObjectName(QStringLiteral("mSceneSelect"));
    mSceneSelect->setGeometry(120, 270, 250, 35);
    SoftkeySubFormParts::InitList(mServices.GetStyles(), mSceneSelect, this);
    mSceneSelect->setFixedHeight(35);
    mSceneSelect->AddItemLater(tr("No Scene"), false);
    SoftkeySubFormParts::FillSceneList(mSceneSelect);

    mSetPermissionsButton = new cSwitchWidget(mSettingsPanel);
    mSetPermissionsButton->setObjectName(QStringLiteral("mSetPermissionsButton"));
    mSetPermissionsButton->setGeometry(170, 340, 140, 30);
    SetSwitchWidgetStyleAndFonts(mSetPermissionsButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mSetPermissionsButton->SetLabelText(tr("Set Permissions"));
    mSetPermissionsButton->setFixedHeight(30);
    mOfflinePanel->lower();

    static const sButtonDetail okCancel[BUTTON_SET_SIZE] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_NONE, BUTTON_NONE};
    mMismatchPopup = new cPopupMessage(this, tr("Passwords Do Not Match"), tr("Try again?"), okCancel, WARNING_ICON,
                                       true, true, this, false);
    mIncorrectPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try again?"), okCancel, WARNING_ICON, true,
                                        true, this, false);

    {
        cExternalControllerManager* controllers = mServices.GetControllers();
        cSyscallPollLocker lock;
        mUserDriver = new cListboxControlDriverWrapper(mUserProfileSelect, cUserDriverName, controllers,
                                                       cListboxControlDriverWrapper::DELTA_DRIVER);
        mSceneDriver = new cListboxControlDriverWrapper(mSceneSelect->GetUserControl(), cSceneDriverName, controllers,
                                                        cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    connect(mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cUserProfilesForm::SelectedUserProfileChanged);
    connect(mUserNameEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::UserNameButtonPressed);
    connect(mPasswordEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::PasswordButtonPressed);
    connect(mSetPermissionsButton, &cSwitchWidget::Released, this, &cUserProfilesForm::SetPermissionsButtonPressed);
    connect(mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cUserProfilesForm::SelectedSceneChanged);
    connect(mActiveButton, &cSwitchWidget::StateChangedSignal, this, &cUserProfilesForm::ActiveButtonStateChanged);
    if (mManager)
    {
        connect(mManager, &cUIUserProfileManager::UserProfileChanged, this, &cUserProfilesForm::UserProfileChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIUserProfileManager::CurrentUserChanged, this, &cUserProfilesForm::LoggedInUserChanged,
                Qt::QueuedConnection);
    }
    if (iRemoteUnits* units = cUIManagerHolder::GetRemoteUnits())
        if (cRemoteUnitSignals* notifier = units->GetConnectionNotifier())
        {
            connect(notifier, &cRemoteUnitSignals::DedodUriConnectionCompleteSignal, this,
                    &cUserProfilesForm::HideIfOffline);
            connect(notifier, &cRemoteUnitSignals::DedodUriDisconnected, this, &cUserProfilesForm::HideIfOffline);
        }
}

cKeyboardForm* cUserProfilesForm::MakeKeyboard(int charSet, int maxLength, const QString& title)
{
    auto* keyboard = new cKeyboardForm(QString(), BUTTONS_APPLY_CANCEL, eCharSet(charSet), maxLength, this);
    keyboard->SetTitleText(title);
    keyboard->hide();
    cZEMScreenScaling::ScaleWidget(keyboard);
    cZEMScreenScaling::ScaleWidgetUIChildren(keyboard);
    connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cUserProfilesForm::KeyboardResult);
    return keyboard;
}

cUserProfile cUserProfilesForm::SelectedProfile() const
{
    return mManager ? mManager->GetUserProfile(mSelectedUser) : cUserProfile();
}

// Only the logged-in administrator's edits are written.
void cUserProfilesForm::Write(const cUserProfile& profile)
{
    if (!mManager || !mModificationsEnabled)
        return;
    mManager->SetUserProfile(mSelectedUser, profile);
}

void cUserProfilesForm::SetUserName(const QString& name)
{
    if (!mModificationsEnabled)
        return;
    cUserProfile profile = SelectedProfile();
    StoreField(profile.mName, name);
    Write(profile);
    mUserNameEdit->SetLabelText(name);
}

void cUserProfilesForm::SetPassword(ULONG value)
{
    if (!mModificationsEnabled)
        return;
    cUserProfile profile = SelectedProfile();
    profile.mPassword = value;
    Write(profile);
    mPasswordEdit->SetLabelText(value == BlankPasswordValue() ? tr("Set Password") : tr("Change Password"));
}

void cUserProfilesForm::SetComment(const QString& comment)
{
    if (!mModificationsEnabled)
        return;
    cUserProfile profile = SelectedProfile();
    StoreField(profile.mComment, comment);
    Write(profile);
    mCommentEdit->setPlainText(comment);
}

void cUserProfilesForm::SetUIFromUserProfile(const cUserProfile& profile)
{
    mUserNameEdit->SetLabelText(QString::fromLocal8Bit(profile.mName));
    mPasswordEdit->SetLabelText(profile.mPassword == BlankPasswordValue() ? tr("Set Password") : tr("Change Password"));
    mCommentEdit->setPlainText(QString::fromLocal8Bit(profile.mComment));
    {
        // Showing a profile is no edit of its scene.
        const QSignalBlocker quiet(mSceneSelect);
        mSceneSelect->SetCurrentIndex(profile.mLoginScene >= cScenes ? 0 : profile.mLoginScene + 1);
    }
    {
        const QSignalBlocker quiet(mActiveButton);
        mActiveButton->SetState(profile.mActive ? 1 : 0);
    }
    mSetPermissionsButton->setEnabled(mSelectedUser != 0);
    UpdateControlsEnabled();
}

void cUserProfilesForm::UpdateControlsEnabled()
{
    const bool m = mModificationsEnabled;
    const bool other = mSelectedUser != 0;
    mUserNameEdit->setEnabled(m && other);
    mActiveButton->setEnabled(m && other);
    mPasswordEdit->setEnabled(m);
    mCommentEdit->setEnabled(m);
    mCommentEdit->setStyleSheet(m ? mEnabledCommentSheet : mDisabledCommentSheet);
    mCommentEditIcon->setVisible(m);
    mSceneSelect->setAttribute(Qt::WA_TransparentForMouseEvents, !m);
}

void cUserProfilesForm::AbandonEdits()
{
    for (cKeyboardForm* keyboard : {mUserNameKeyboard, mCommentKeyboard, mPasswordKeyboard})
        if (keyboard && keyboard->IsOpen())
            keyboard->Close();
    mPasswordKeyboardOpen = false;
    mPasswordState = PASSWORD_IDLE;
    mVerifyEntry = false;
    mEnteredPassword = 0;
    mExpectedPassword = 0;
}

void cUserProfilesForm::LoggedInUserChanged(UWORD UserID)
{
    // A logout or a change of user ends what the previous one was typing.
    if (UserID != mLoggedInUser)
        AbandonEdits();
    mLoggedInUser = UserID;
    SetUIFromUserProfile(SelectedProfile());
    mModificationsEnabled = UserID == 0;
    UpdateControlsEnabled();
    mSetPermissionsButton->SetLabelText(mModificationsEnabled ? tr("Set Permissions") : tr("View Permissions"));
    if (mSetPermissionsForm)
        mSetPermissionsForm->SetModificationsEnabled(mModificationsEnabled);
    // Shown over the page, the permissions' tag follows their mode.
    if (mSetPermissionsForm && mHelpKey.isEmpty())
        mHelpSubKey = PermissionsHelpTag();
}

void cUserProfilesForm::SelectedUserProfileChanged(bool Changed)
{
    if (!Changed)
        return;
    const int index = mUserProfileSelect->GetSelectedIndex();
    if (index < 0 || index >= cNumberOfUsers)
        return;
    // Nothing typed for one user lands on another.
    if (UWORD(index) != mSelectedUser)
        AbandonEdits();
    mSelectedUser = UWORD(index);
    SetUIFromUserProfile(SelectedProfile());
}

void cUserProfilesForm::UserProfileChanged(UWORD UserID)
{
    if (UserID == mSelectedUser)
        SetUIFromUserProfile(SelectedProfile());
}

void cUserProfilesForm::UserNameButtonPressed()
{
    if (!mModificationsEnabled)
        return;
    if (!mUserNameKeyboard)
        mUserNameKeyboard = MakeKeyboard(eCharSetAlphaNumeric, cNameLength, tr("User Name"));
    mUserNameKeyboard->SetText(mUserNameEdit->GetLabelText());
    if (!mUserNameKeyboard->IsOpen())
        mUserNameKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(cKeyboardRect), this, false);
}

void cUserProfilesForm::CommentButtonPressed()
{
    if (!mModificationsEnabled)
        return;
    if (!mCommentKeyboard)
    {
        mCommentKeyboard = MakeKeyboard(eCharSetFullKeyboard, cCommentLength, tr("Comment"));
        mCommentKeyboard->SetMultiLine(true);
        mCommentKeyboard->SetMaxLength(cCommentLength);
        mCommentKeyboard->SetMaxLines(cCommentLines);
    }
    mCommentKeyboard->SetText(mCommentEdit->toPlainText());
    if (!mCommentKeyboard->IsOpen())
        mCommentKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(cKeyboardRect), this, false);
}

bool cUserProfilesForm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == mCommentEdit || watched == mCommentEdit->viewport()) &&
        event->type() == QEvent::MouseButtonRelease && mCommentEdit->isEnabled())
    {
        CommentButtonPressed();
        return true;
    }
    return cFormBase::eventFilter(watched, event);
}

void cUserProfilesForm::SelectedSceneChanged()
{
    if (!mModificationsEnabled)
        return;
    cUserProfile profile = SelectedProfile();
    const int entry = mSceneSelect->CurrentIndex();
    profile.mLoginScene = entry <= 0 ? cUserProfile::cNoLoginScene : UWORD(entry - 1);
    Write(profile);
}

void cUserProfilesForm::ActiveButtonStateChanged()
{
    if (!mModificationsEnabled || mSelectedUser == 0)
        return;
    cUserProfile profile = SelectedProfile();
    profile.mActive = mActiveButton->mCurrentState != 0;
    Write(profile);
}

void cUserProfilesForm::PasswordButtonPressed()
{
    if (!mModificationsEnabled)
        return;
    if (!mPasswordKeyboard)
    {
        mPasswordKeyboard = MakeKeyboard(eCharSetAlphaNumeric, cNameLength, QString());
        mPasswordKeyboard->SetPasswordEchoMode(true);
    }
    ProcessEvent(EVENT_PASSWORD_PRESSED);
}

void cUserProfilesForm::ProcessEvent(eEvent event)
{
    if (mPasswordState < 0 || mPasswordState >= cStates || int(event) < 0 || int(event) >= cEvents)
        return;
    const auto& table = mSelectedUser == 0 ? mAdminPasswordFSM : mUserPasswordFSM;
    const sTransition transition = table[mPasswordState][event];
    mPasswordState = transition.mNext;
    PerformAction(transition.mAction);
}

void cUserProfilesForm::OpenPasswordKeyboard(const QString& title)
{
    mPasswordKeyboard->SetText(QString());
    mPasswordKeyboard->SetTitleText(title);
    if (mPasswordKeyboardOpen)
        return;
    mPasswordKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(cPasswordKeyboardRect), this, false);
    mPasswordKeyboardOpen = true;
}

void cUserProfilesForm::ClosePasswordKeyboard()
{
    if (mPasswordKeyboard && mPasswordKeyboard->IsOpen())
        mPasswordKeyboard->Close();
    mPasswordKeyboardOpen = false;
}

void cUserProfilesForm::PerformAction(eAction action)
{
    switch (action)
    {
    case ACTION_NONE:
        ClosePasswordKeyboard();
        break;
    case ACTION_ASK_CURRENT:
        mEnteredPassword = 0;
        mExpectedPassword = SelectedProfile().mPassword;
        mVerifyEntry = true;
        if (mExpectedPassword == BlankPasswordValue())
        {
            ProcessEvent(EVENT_ACCEPTED);
            return;
        }
        OpenPasswordKeyboard(tr("Enter Current Password"));
        break;
    case ACTION_SHOW_INCORRECT:
        ClosePasswordKeyboard();
        mIncorrectPopup->Display();
        break;
    case ACTION_ASK_NEW:
        mExpectedPassword = 0;
        mVerifyEntry = false;
        OpenPasswordKeyboard(tr("Enter New Password"));
        break;
    case ACTION_ASK_CONFIRMATION:
        mExpectedPassword = mEnteredPassword;
        mVerifyEntry = true;
        OpenPasswordKeyboard(tr("Confirm New Password"));
        break;
    case ACTION_SHOW_MISMATCH:
        ClosePasswordKeyboard();
        mMismatchPopup->Display();
        break;
    case ACTION_STORE:
        SetPassword(cProjectUIUtility::EncryptPassword(mPasswordKeyboard->GetText()));
        ClosePasswordKeyboard();
        break;
    default:
        KV_ERR("Unknown action: %d", int(action));
        break;
    }
}

void cUserProfilesForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    const bool apply = Result == MESSAGE_RESULT_POSITIVE_ACTION;
    if (Source == mPasswordKeyboard && mPasswordKeyboard)
    {
        if (!apply)
        {
            ProcessEvent(EVENT_CANCELLED);
            return;
        }
        mEnteredPassword = cProjectUIUtility::EncryptPassword(mPasswordKeyboard->GetText());
        ProcessEvent(mVerifyEntry && mEnteredPassword != mExpectedPassword ? EVENT_REJECTED : EVENT_ACCEPTED);
        return;
    }
    if (Source == mUserNameKeyboard && mUserNameKeyboard)
    {
        if (apply)
            SetUserName(mUserNameKeyboard->GetText());
        mUserNameKeyboard->Close();
    }
    else if (Source == mCommentKeyboard && mCommentKeyboard)
    {
        if (apply)
            SetComment(mCommentKeyboard->GetText());
        mCommentKeyboard->Close();
    }
}

void cUserProfilesForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mMismatchPopup && popup != mIncorrectPopup)
        return;
    ProcessEvent(result == MESSAGE_RESULT_POSITIVE_ACTION ? EVENT_ACCEPTED : EVENT_REJECTED);
}

void cUserProfilesForm::SetPermissionsButtonPressed()
{
    cUserProfile copy = SelectedProfile();
    // The page's own help name goes while the permissions are shown over it:
    // they give their own tag.
    mHelpKey.clear();
    mHelpSubKey = PermissionsHelpTag();
    if (!mSetPermissionsForm)
    {
        mSetPermissionsForm = new cSetPermissionsForm(mServices, copy, this);
        mSetPermissionsForm->hide();
        mSetPermissionsForm->SetParentForm(this);
        mSetPermissionsForm->SetModificationsEnabled(mModificationsEnabled);
        connect(mSetPermissionsForm, &cSetPermissionsForm::Applied, this, &cUserProfilesForm::PermissionsSet);
        connect(mSetPermissionsForm, &cSetPermissionsForm::Cancelled, this,
                &cUserProfilesForm::PermissionsFormCancelled);
    }
    if (cExternalControllerManager* controllers = mServices.GetControllers())
        controllers->DisconnectThisWidget(mUserProfileSelect);
    mSetPermissionsForm->SetUserProfile(copy);
    AddToLocalLayer(mSetPermissionsForm, cZEMScreenScaling::GetScaledGeometry(cPermissionsRect), UI_LAYER_5, true);
}

void cUserProfilesForm::PermissionsSet()
{
    if (mModificationsEnabled && mSetPermissionsForm)
    {
        cUserProfile profile = SelectedProfile();
        const cUserProfile& edited = mSetPermissionsForm->GetUserProfile();
        for (int p = 0; p < cNumberOfUserPermissions; ++p)
            profile.SetPermission(edited.HasPermission(eUserPermissions(p)), eUserPermissions(p));
        Write(profile);
    }
    SetHelpTags();
}

void cUserProfilesForm::PermissionsFormCancelled()
{
    SetHelpTags();
}

void cUserProfilesForm::AboutToHideForm()
{
    if (mSetPermissionsForm)
        RemoveFromLocalLayer(mSetPermissionsForm);
    SetHelpTags();
    cFormBase::AboutToHideForm();
}

void cUserProfilesForm::ShowConnectedLayout(bool connected)
{
    mShowConnected = connected;
    HideIfOffline();
}

void cUserProfilesForm::SetHelpTags()
{
    mHelpKey = QStringLiteral("UserProfiles");
    mHelpSubKey =
        mOfflinePanel->isHidden() ? QStringLiteral("UserProfileSettings") : QStringLiteral("UserProfilesUnavailable");
}

QString cUserProfilesForm::PermissionsHelpTag() const
{
    return mModificationsEnabled ? QStringLiteral("SetPermissions") : QStringLiteral("ViewPermissions");
}

void cUserProfilesForm::HideIfOffline()
{
    iRemoteUnits* units = cUIManagerHolder::GetRemoteUnits();
    if (units || mShowConnected)
    {
        const bool online = mShowConnected || units->GetRemoteDedodUriDiscoveryObject() != nullptr;
        mUserProfilePanel->setVisible(online);
        mSettingsPanel->setVisible(online);
        mOfflinePanel->setVisible(!online);
    }
    // Not while the permissions are shown: their tag stays.
    if (!mSetPermissionsForm || !mHelpKey.isEmpty())
        SetHelpTags();
}
