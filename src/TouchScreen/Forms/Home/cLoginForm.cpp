/*
 * Lists the active user profiles beside the details of the selected one, and logs that user in.
 * Selecting a row copies its profile into mSelectedUserProfile. The Login button then goes through
 * up to two steps, the password keyboard and the scene recall question, before PerformLogin.
 * mEnteredPassword carries the converted entry between these steps and is blanked when an attempt
 * ends or the selection changes. The user manager and the scene client can be absent, so they are
 * looked up and checked at each use. mGlobalLayer decides where the keyboard opens and whether a
 * login result is reported back here.
 */
#include "TouchScreen/Forms/Home/cLoginForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Home/HomeForms.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace
{
// The touch screen's styles the form's texts use.
constexpr int cTitleStyle = 1;
constexpr int cLabelStyle = 31;
constexpr int cEntryStyle = 4;
// The fields give way to their labels: at the 700 x 500 the home screen and
// the lock screen give the form, the Users column leaves the details less
// than a label and a 250-wide field.
constexpr int cFieldMinimumWidth = 200;

const sFontStyle& Font(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

cStyledPanel* Panel(QWidget* parent, const char* name, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(style), false);
    return panel;
}

cTextDisplay* Text(QWidget* parent, const char* name, QSize minimum)
{
    // The sizes given here and in setupUi are design units; CreateUI runs the scaling over the
    // finished tree.
    auto* text = new cTextDisplay(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setMinimumSize(minimum);
    return text;
}

// A text in a "TEXT_ENTRY" panel, 4 units from its edges.
cTextDisplay* EntryText(cStyledPanel* panel, const char* name, int minimumHeight)
{
    // The layout belongs to the panel, so the text fills the panel and follows its size.
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);
    cTextDisplay* text = Text(panel, name, QSize(0, minimumHeight));
    layout->addWidget(text);
    return text;
}

cSwitchWidget* Button(QWidget* parent, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Keeps the button from stretching in its row; the minimum and maximum sizes set by the
    // callers still apply.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

UWORD ShownCurrentUser(cUIUserProfileManager* users)
{
    // Gives cNoUser when there is no user manager, so the caller can compare IDs without a check
    // of its own.
    return users ? users->GetCurrentUserID() : cUIUserProfileManager::cNoUser;
}
}

// Nests the form as background image, base plate, then the Users and details panels side by side.
// Since the plate lies in a layout on the image, contents margins set on the image let a border of
// the picture show around the plate.
void Ui_cLoginForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cLoginForm"));
    form->resize(780, 468);
    mMainLayout = new QHBoxLayout(form);
    mMainLayout->setObjectName(QStringLiteral("mMainLayout"));
    mMainLayout->setSpacing(5);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mBackgroundImage = new cImageWidget(form);
    mBackgroundImage->setObjectName(QStringLiteral("mBackgroundImage"));
    mMainLayout->addWidget(mBackgroundImage);
    auto* verticalLayout = new QVBoxLayout(mBackgroundImage);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mBasePlatePanel = Panel(mBackgroundImage, "mBasePlatePanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    verticalLayout->addWidget(mBasePlatePanel);
    auto* horizontalLayout = new QHBoxLayout(mBasePlatePanel);

    mUserProfilePanel =
        Panel(mBasePlatePanel, "mUserProfilePanel", "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    // The column does not grow with the form; extra width goes to the details. Its 340 units hold
    // the 300-wide list and leave 40 for the side margins.
    mUserProfilePanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mUserProfilePanel->setMinimumWidth(340);
    horizontalLayout->addWidget(mUserProfilePanel);
    auto* usersLayout = new QVBoxLayout(mUserProfilePanel);
    // Keeps the style's own side and bottom margins and replaces only the top one, to leave room
    // for the panel title.
    const QMargins margins = usersLayout->contentsMargins();
    usersLayout->setContentsMargins(margins.left(), 50, margins.right(), margins.bottom());
    mUserProfileSelect = new cZEMListboxWidget(mUserProfilePanel);
    mUserProfileSelect->setObjectName(QStringLiteral("mUserProfileSelect"));
    mUserProfileSelect->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    mUserProfileSelect->setMinimumWidth(300);
    usersLayout->addWidget(mUserProfileSelect);

    mDetailsPanel = Panel(mBasePlatePanel, "mDetailsPanel", "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    horizontalLayout->addWidget(mDetailsPanel);
    auto* detailsLayout = new QVBoxLayout(mDetailsPanel);
    detailsLayout->setSpacing(10);
    const QMargins detailMargins = detailsLayout->contentsMargins();
    detailsLayout->setContentsMargins(detailMargins.left(), 50, detailMargins.right(), detailMargins.bottom());
    auto* rows = new QFormLayout();
    detailsLayout->addLayout(rows);

    // In each row the label stands beside the entry panel, and the text display sits inside that
    // panel. It is the panel that goes into the row, so the field's minimum size belongs on it and
    // not on the text.
    mUserNameLabel = Text(mDetailsPanel, "mUserNameLabel", QSize(80, 40));
    cStyledPanel* namePanel = Panel(mDetailsPanel, "mUserNamePanel", "TEXT_ENTRY");
    namePanel->setMinimumSize(cFieldMinimumWidth, 40);
    mUserNameDisplay = EntryText(namePanel, "mUserNameDisplay", 0);
    rows->addRow(mUserNameLabel, namePanel);

    mCommentLabel = Text(mDetailsPanel, "mCommentLabel", QSize(80, 30));
    // Together with the minimum of 80 this pins the label's width at 80. The user name label has
    // no such limit.
    mCommentLabel->setMaximumWidth(80);
    cStyledPanel* commentPanel = Panel(mDetailsPanel, "mCommentPanel", "TEXT_ENTRY");
    commentPanel->setMinimumSize(cFieldMinimumWidth, 120);
    mCommentDisplay = EntryText(commentPanel, "mCommentDisplay", 60);
    rows->addRow(mCommentLabel, commentPanel);

    mSceneLabel = Text(mDetailsPanel, "mSceneLabel", QSize(80, 15));
    mSceneLabel->setMaximumWidth(80);
    cStyledPanel* scenePanel = Panel(mDetailsPanel, "mScenePanel", "TEXT_ENTRY");
    scenePanel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    scenePanel->setMinimumSize(cFieldMinimumWidth, 40);
    mSceneDisplay = EntryText(scenePanel, "mSceneDisplay", 0);
    rows->addRow(mSceneLabel, scenePanel);

    auto* buttonsColumn = new QVBoxLayout();
    // The stretch of 1 gives this column the height the rows leave over, and the expanding spacer
    // under the buttons keeps them at its top.
    detailsLayout->addLayout(buttonsColumn, 1);
    mButtonLayout = new QHBoxLayout();
    buttonsColumn->addLayout(mButtonLayout);
    buttonsColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // This spacer and its twin at the end of the row share the free width, which centres the
    // buttons.
    mButtonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mLoginButton = Button(mDetailsPanel, "mLoginButton");
    mLoginButton->setMinimumSize(100, 35);
    mLoginButton->setMaximumSize(100, 40);
    mButtonLayout->addWidget(mLoginButton);
    // Kept in a member because CreateUI takes it out again when there is no Cancel button.
    mButtonGap = new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    mButtonLayout->addItem(mButtonGap);
    mCancelButton = Button(mDetailsPanel, "mCancelButton");
    mCancelButton->setMinimumSize(100, 35);
    mButtonLayout->addWidget(mCancelButton);
    mButtonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// One row of the user list. It starts from the profile it is given and then follows the user
// manager's signals by itself; without a manager it keeps showing what it was given. The listbox
// pointer is kept so the row can find its own index.
cUserProfileDisplayListItem::cUserProfileDisplayListItem(const cTouchScreenServices& services,
                                                         const cUserProfile& profile, UWORD userID,
                                                         cListboxWidget* listbox)
    : cAbstractListItem(listbox)
    , mServices(services)
    , mUserID(userID)
    , mListbox(listbox)
{
    SetUserProfile(profile);
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
    {
        connect(users, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileDisplayListItem::UserProfileChanged);
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this,
                &cUserProfileDisplayListItem::CurrentUserChanged);
        // Read once here, because the signal reports only later changes and the first paint
        // already needs to know who is current.
        mCurrentUserID = users->GetCurrentUserID();
    }
}

void cUserProfileDisplayListItem::SetUserProfile(const cUserProfile& profile)
{
    // Keeps only what CustomPaint needs: the name, and whether there is a password and a login
    // scene. The password itself is not stored in the row.
    mName = QString::fromLatin1(profile.mName);
    mHasPassword = profile.mPassword != HomeForms::BlankPassword();
    mHasLoginScene = profile.mLoginScene != cUserProfile::cNoLoginScene;
}

void cUserProfileDisplayListItem::UserProfileChanged(UWORD UserID)
{
    // The signal reaches each row for any user, so a row ignores IDs other than its own.
    if (UserID != mUserID)
        return;
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
        SetUserProfile(users->GetUserProfile(UserID));
    emit NeedsRepaint();
}

void cUserProfileDisplayListItem::CurrentUserChanged(UWORD UserID)
{
    // Stored before the ID check: the row of the previous user must learn that it is no longer
    // current, or it would go on painting the user icon.
    mCurrentUserID = UserID;
    if (UserID != mUserID)
        return;
    // The index is -1 while the row is not in the list, and then the selection is left alone.
    const int index = mListbox->GetItems().indexOf(this);
    if (index >= 0)
        mListbox->SetIndex(index, true);
    emit NeedsRepaint();
}

// Lays the row out from the right edge inwards: scene icon, separator, lock icon, separator, then
// the name in what is left. An absent icon still takes its space, so the columns line up from row
// to row.
void cUserProfileDisplayListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const double s = cScreenScaling::GetScalingFactor();
    auto at = [s](int v) { return int(v * s); };
    // At factor 1 a 300 x 40 row at 0, 0 gives left 7, top 7, right 289 and bottom 25, so h is 19
    // and an icon is 25 x 19. The scene icon then starts at 264, the separators are at 258 and
    // 221, and the lock starts at 227.
    const int left = rect.left() + at(7);
    const int top = rect.top() + at(7);
    const int right = rect.right() - at(10);
    const int bottom = rect.bottom() - at(14);
    const int h = bottom - top + 1;
    cGraphicsFactory* graphics = mServices.GetStyles().Graphics();
    const QSize iconSize(h + at(6), h);
    auto icon = [&](const char* name) {
        // Without a graphics factory the pixmap is null, and painting a null pixmap draws nothing.
        return graphics ? graphics->GetIcon(iconSize, QString::fromLatin1(name)) : QPixmap();
    };
    const int sceneX = right - (h + at(6));
    if (mHasLoginScene)
        painter.drawPixmap(sceneX, top, icon("SCENE"));
    const int separatorX = sceneX - at(6);
    painter.fillRect(QRect(separatorX, top + at(2), at(1), at(20)), Qt::gray);
    const int lockX = separatorX - at(6) - (h + at(6));
    if (mHasPassword)
        painter.drawPixmap(lockX, top, icon("LOCK"));
    const int secondSeparatorX = lockX - at(6);
    painter.fillRect(QRect(secondSeparatorX, top + at(2), at(1), at(20)), Qt::gray);
    const bool current = mCurrentUserID == mUserID;
    if (current)
        painter.drawPixmap(left + at(6), top + at(2), icon("USER"));
    // The name moves right to clear the user icon. In the example above it starts at 51 for the
    // current user, whose icon covers 13 to 37, and at 13 for the others.
    const int nameLeft = current ? h + at(32) : left + at(6);
    // Built from two corner points, and QRect counts both as inside, hence the -1 on the right
    // edge.
    const QRect nameBox(QPoint(nameLeft, top), QPoint(secondSeparatorX + at(1) - 1, bottom));
    PaintedTexts::Draw(painter, nameBox, Qt::AlignLeft | Qt::AlignVCenter, mName);
}

cLoginForm::cLoginForm(const cTouchScreenServices& services, bool GlobalLayer, bool ShowCancel, QString ObjectName,
                       cFormBase* Owner)
    : cFormBase(Owner)
    , mServices(services)
    , mUI(new Ui_cLoginForm)
    , mEnteredPassword(HomeForms::BlankPassword())
    , mGlobalLayer(GlobalLayer)
    , mShowCancelButton(ShowCancel)
    , mOwnerForm(Owner)
{
    setObjectName(ObjectName);
    mHelpKey = QStringLiteral("Login");
    // Without this attribute Qt does not deliver touch events to the widget, and the touch cases
    // in event() would not be reached.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Comes before ConnectSignalSlots, which connects the widgets made here and then fills the
    // list.
    CreateUI();
    ConnectSignalSlots();
    // Only a form on the local layer lets the external controller drive its user list, and only
    // when there is a controller manager.
    if (!mGlobalLayer)
    {
        cExternalControllerManager* controller = mServices.GetControllers();
        if (controller)
        {
            // Held just while the driver is constructed; the end of the block releases it.
            cSyscallPollLocker lock;
            mListboxDriver = new cListboxControlDriverWrapper(mUI->mUserProfileSelect, cListDriverName, controller,
                                                              cListboxControlDriverWrapper::DELTA_DRIVER);
        }
    }
}

cLoginForm::~cLoginForm()
{
    // Comes first, while the members it uses are still intact, so the keyboard does not stay open
    // after its form.
    HideKeyboard();
    delete mUI;
}

void cLoginForm::CreateUI()
{
    mUI->setupUi(this);
    // Overrides the heights from setupUi (a minimum of 35, and for Login a maximum of 40), so both
    // buttons are 30 high before scaling.
    mUI->mLoginButton->setFixedHeight(30);
    mUI->mCancelButton->setFixedHeight(30);
    const double s = cScreenScaling::GetScalingFactor();
    for (cStyledPanel* panel : {mUI->mUserProfilePanel, mUI->mDetailsPanel})
        panel->SetFont(Font(mServices.GetStyles(), cTitleStyle), false);
    // The title size is passed as a number, so it is multiplied by the factor here: 1.5 gives 48.
    // It has to fit a UBYTE, which holds for factors below 8.
    mUI->mUserProfilePanel->SetTitle(tr("Users"), UBYTE(32 * s), Qt::Horizontal, Qt::AlignHCenter);
    mUI->mDetailsPanel->SetTitle(tr("Settings"), UBYTE(32 * s), Qt::Horizontal, Qt::AlignHCenter);
    const std::pair<cTextDisplay*, QString> labels[] = {
        {mUI->mUserNameLabel, tr("User Name")}, {mUI->mCommentLabel, tr("Comment")}, {mUI->mSceneLabel, tr("Scene")}};
    for (const auto& label : labels)
    {
        label.first->SetFontStyle(Font(mServices.GetStyles(), cLabelStyle));
        label.first->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.first->SetText(label.second);
    }
    for (cTextDisplay* display : {mUI->mUserNameDisplay, mUI->mCommentDisplay, mUI->mSceneDisplay})
    {
        display->SetFontStyle(Font(mServices.GetStyles(), cEntryStyle));
        display->SetAlignment(Qt::AlignCenter);
        display->SetText(QString());
    }
    // Static because the font style is given the colour's address: the colour has to live as long
    // as the style does.
    static const QColor inactiveRed(255, 0, 0);
    static const sFontStyle inactive(nullptr, &inactiveRed);
    const cTouchScreenFontManager* fonts = mServices.GetStyles().TouchScreenFonts();
    mUI->mUserProfileSelect->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                                           fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                                           fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED), inactive);
    SetSwitchWidgetStyleAndFonts(mUI->mLoginButton, QStringLiteral("MOMENTARY_GREEN"));
    mUI->mLoginButton->SetLabelText(tr("Login"));
    SetSwitchWidgetStyleAndFonts(mUI->mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mUI->mCancelButton->SetLabelText(tr("Cancel"));
    if (!mShowCancelButton)
    {
        mUI->mCancelButton->hide();
        // removeItem hands the spacer back without freeing it, hence the delete. If the gap
        // stayed, the Login button would sit off centre.
        mUI->mButtonLayout->removeItem(mUI->mButtonGap);
        delete mUI->mButtonGap;
        mUI->mButtonGap = nullptr;
    }
    // Runs after the sizes above are set in design units. The popups below and the password
    // keyboard do not exist yet, so this pass does not reach them.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    const bool local = !mGlobalLayer;
    // Both popups answer through ActionPopupResult, which tells them apart by pointer; that is why
    // they are kept in members.
    mIncorrectPasswordPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try Again?"), BUTTONS_YES_NO,
                                                WARNING_ICON, local, true, nullptr, false);
    mSceneRecallPopup = new cPopupMessage(this, tr("Login?"), tr("This will cause a scene recall.\nContinue?"),
                                          BUTTONS_YES_NO, QUESTION_ICON, local, true, nullptr, false);
}

void cLoginForm::ConnectSignalSlots()
{
    connect(mUI->mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cLoginForm::UserProfileSelectionChanged);
    // Queued, so the button has finished handling its release before the handler opens a keyboard
    // or popup or closes the form.
    connect(mUI->mLoginButton, &cSwitchWidget::Released, this, &cLoginForm::LoginButtonPressed, Qt::QueuedConnection);
    connect(mUI->mCancelButton, &cSwitchWidget::Released, this, &cLoginForm::Close);
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
        connect(users, &cUIUserProfileManager::UserProfileChanged, this, &cLoginForm::UserProfileChanged);
    if (cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices))
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cLoginForm::SceneNameChanged, Qt::QueuedConnection);
    // Comes last, so that the selection made while filling the list already reaches
    // UserProfileSelectionChanged and fills the details.
    RefreshUsersList();
}

// Rebuilds the rows from the active profiles and selects the current user's row. The old rows are
// deleted, so no pointer to a row may be kept across this call. Without a user manager the list
// stays empty.
void cLoginForm::RefreshUsersList()
{
    cListboxWidget* list = mUI->mUserProfileSelect;
    list->RemoveAndDeleteAllItems();
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    if (users)
    {
        const UWORD current = users->GetCurrentUserID();
        int listed = 0;
        for (UWORD id = cFirstListedUser; id < cFirstListedUser + cListedUsers; ++id)
        {
            const cUserProfile profile = users->GetUserProfile(id);
            if (!profile.mActive)
                continue;
            list->AddItemLater(new cUserProfileDisplayListItem(mServices, profile, id, list));
            // The row number counts listed users, not IDs. If the second of three profiles is
            // inactive and the third is current, the third sits in row 1. When the current user is
            // not listed, mSelectedRow keeps its earlier value.
            if (id == current)
                mSelectedRow = listed;
            ++listed;
        }
    }
    // Called once for the whole batch, and before SetIndex, which needs the new rows in place.
    list->ListHasModified();
    list->SetIndex(mSelectedRow, true);
}

void cLoginForm::UserProfileSelectionChanged(bool)
{
    // An entry belongs to the user it was typed for, so it must not survive a change of selection.
    mEnteredPassword = HomeForms::BlankPassword();
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    if (auto* row = qobject_cast<cUserProfileDisplayListItem*>(mUI->mUserProfileSelect->GetSelectedItem());
        row && users)
    {
        mSelectedUserID = row->GetUserID();
        // A copy: the later steps check the password and scene of this snapshot, not of the live
        // profile. With no row selected, the previous selection is kept.
        mSelectedUserProfile = users->GetUserProfile(mSelectedUserID);
        SetUIFromUserProfile(mSelectedUserProfile);
    }
    // On the local layer the user who is already logged in cannot log in again. On the global
    // layer the button is left alone, so the current user can log in there too.
    if (!mGlobalLayer)
        mUI->mLoginButton->setEnabled(mSelectedUserID != ShownCurrentUser(users));
}

void cLoginForm::SetUIFromUserProfile(const cUserProfile& profile)
{
    mUI->mUserNameDisplay->SetText(QString::fromLatin1(profile.mName));
    mUI->mCommentDisplay->SetText(QString::fromLatin1(profile.mComment));
    SetUISceneNameFromUserProfile(profile);
}

void cLoginForm::SetUISceneNameFromUserProfile(const cUserProfile& profile)
{
    if (profile.mLoginScene == cUserProfile::cNoLoginScene)
    {
        mUI->mSceneDisplay->SetText(tr("No Scene Recall"));
        return;
    }
    cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices);
    const QString name = scenes ? scenes->DedodUriData().GetSceneName(profile.mLoginScene) : QString();
    // Scenes are numbered from 0 in the profile and from 1 on screen: login scene 4 shows as "5)
    // " and its name. Without a scene client only the number appears.
    mUI->mSceneDisplay->SetText(QString::number(profile.mLoginScene + 1) + QStringLiteral(")  ") + name);
}

void cLoginForm::SceneNameChanged(UWORD SceneNumber)
{
    // The signal can be about any scene; only the one shown for the selected user needs its text
    // renewed.
    if (SceneNumber == mSelectedUserProfile.mLoginScene)
        SetUISceneNameFromUserProfile(mSelectedUserProfile);
}

void cLoginForm::UserProfileChanged()
{
    // The whole list is rebuilt, because a profile that turns active or inactive moves the rows
    // after it.
    RefreshUsersList();
}

// Starts the login. A blank stored password means the user has none and skips the keyboard;
// otherwise the same recall check follows in KeyboardResult once the password matches.
void cLoginForm::LoginButtonPressed()
{
    if (mSelectedUserProfile.mPassword != HomeForms::BlankPassword())
    {
        DisplayPasswordKeyboard();
        return;
    }
    mEnteredPassword = HomeForms::BlankPassword();
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    if (users && users->LoginWillCauseSceneRecall(mSelectedUserID))
        mSceneRecallPopup->Display();
    else
        PerformLogin();
}

void cLoginForm::DisplayPasswordKeyboard()
{
    // Made on first use and kept for later attempts, so the signal is connected only once.
    if (!mKeyboard)
    {
        mKeyboard = new cKeyboardForm(QString(), HomeForms::PasswordKeyboardButtons(), eCharSetAlphaNumeric, 16, this);
        mKeyboard->SetPasswordEchoMode(true);
        mKeyboard->SetTitleText(tr("Enter Password"));
        // The keyboard was not there when CreateUI scaled the form, so it is scaled by itself.
        cZEMScreenScaling::ScaleWidget(mKeyboard);
        cZEMScreenScaling::ScaleWidgetUIChildren(mKeyboard);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLoginForm::KeyboardResult);
    }
    // The keyboard is reused, so the text of an earlier attempt has to be cleared before it opens.
    mKeyboard->SetText(QString());
    ShowKeyboard();
}

QRect cLoginForm::KeyboardPosition() const
{
    // At factor 1 the form is 780 x 468 as set up, so the keyboard leaves 46 units of width and
    // 141 of height to share between its sides.
    QRect rect = cZEMScreenScaling::GetScaledGeometry(0, 0, 734, 327);
    cDrawingUtility::CentreRectInRect(rect, geometry());
    return rect;
}

void cLoginForm::ShowKeyboard()
{
    // A form that has no holder shows no keyboard, and mKeyboardShown stays false.
    if (!GetFormHolder() || !mKeyboard)
        return;
    // A keyboard that is still up is closed first, so each Open is matched by a Close.
    if (mKeyboardShown)
        mKeyboard->Close();
    mKeyboard->Open(KeyboardPosition(), this, mGlobalLayer);
    mKeyboardShown = true;
}

void cLoginForm::HideKeyboard()
{
    // The flag makes this harmless to call at any time, which the destructor, Close and
    // AboutToShowForm rely on.
    if (!mKeyboardShown)
        return;
    if (mKeyboard)
        mKeyboard->Close();
    mKeyboardShown = false;
}

void cLoginForm::PasswordRefused()
{
    if (cUIUserProfileManager* users = HomeForms::UserProfiles(mServices))
        users->LoginBackOff().ReportFailure();
    mIncorrectPasswordPopup->Display();
    mEnteredPassword = HomeForms::BlankPassword();
}

// Takes the keyboard's answer. Anything but a confirmation drops the entry and closes the
// keyboard; a confirmed entry is converted, compared with the stored password and passed on to the
// recall question or the login.
void cLoginForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
    {
        mEnteredPassword = HomeForms::BlankPassword();
        HideKeyboard();
        return;
    }
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    // While the back-off holds nothing is compared: a guess then tells nothing.
    if (users && users->LoginBackOff().RemainingMs() > 0)
    {
        // Looks the same to the user as a wrong password, but is not reported as a failure, since
        // nothing was compared.
        HideKeyboard();
        mEnteredPassword = HomeForms::BlankPassword();
        mIncorrectPasswordPopup->Display();
        return;
    }
    // The stored password is in converted form, so the typed text goes through the same conversion
    // before the comparison. Only the converted value is kept in the member.
    mEnteredPassword = cProjectUIUtility::EncryptPassword(mKeyboard->GetText());
    // Empties the field at once, because the keyboard object lives on after it is hidden.
    mKeyboard->SetText(QString());
    HideKeyboard();
    if (mEnteredPassword != mSelectedUserProfile.mPassword)
    {
        PasswordRefused();
        return;
    }
    if (users && users->LoginWillCauseSceneRecall(mSelectedUserID))
        mSceneRecallPopup->Display();
    else
        PerformLogin();
}

void cLoginForm::ActionPopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
    {
        // Refusing the recall ends the attempt, so the accepted password is dropped. It had to be
        // kept until now because PerformLogin sends it.
        if (Popup == mSceneRecallPopup)
            mEnteredPassword = HomeForms::BlankPassword();
        return;
    }
    // Yes to the recall question goes on with the login; Yes to "Try Again?" goes back to an empty
    // keyboard.
    if (Popup == mSceneRecallPopup)
        PerformLogin();
    else if (Popup == mIncorrectPasswordPopup)
        DisplayPasswordKeyboard();
}

void cLoginForm::PerformLogin()
{
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    // A missing user manager counts as a refusal. On the global layer no receiver is passed, so
    // the outcome is not reported back to this form.
    const bool accepted = users && users->LoginUser(mSelectedUserID, mEnteredPassword, mGlobalLayer ? nullptr : this);
    if (!accepted)
        mIncorrectPasswordPopup->Display();
    // Blanked only after LoginUser has had it. The form then closes whether or not the login was
    // accepted.
    mEnteredPassword = HomeForms::BlankPassword();
    Close();
}

void cLoginForm::LoginResult(UWORD UserID, bool Success)
{
    mEnteredPassword = HomeForms::BlankPassword();
    // A failure shows nothing here; only a success gets a popup.
    if (Success)
        ShowLoginSuccessPopup(UserID);
}

QString cLoginForm::GetLoginString(UWORD UserID)
{
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    const QString name = users ? QString::fromLatin1(users->GetUserProfile(UserID).mName) : QString();
    // The second argument of tr is a note that tells translators what %1 stands for.
    return tr("The user %1 has logged in", "%1:User name").arg(name);
}

void cLoginForm::ShowLoginSuccessPopup(UWORD UserID)
{
    // The message contains the user's name, so the popup is made anew for each login and the
    // previous one is deleted first.
    delete mLoginSuccessPopup;
    mLoginSuccessPopup = new cPopupMessage(this, tr("Login Successful"), GetLoginString(UserID), BUTTONS_OK,
                                           INFORMATION_ICON, !mGlobalLayer, true, nullptr, false);
    mLoginSuccessPopup->Display();
    cUIUserProfileManager* users = HomeForms::UserProfiles(mServices);
    // QByteArray copies the characters before the temporary profile goes at the end of the
    // statement, so name stays valid for the trace below.
    const QByteArray name = users ? QByteArray(users->GetUserProfile(UserID).mName) : QByteArray();
    KV_HISTORY("Login from user %s", name.constData());
}

void cLoginForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    // Each showing starts afresh: no keyboard left open, no entry kept, and a list that matches
    // the profiles as they are now.
    HideKeyboard();
    mEnteredPassword = HomeForms::BlankPassword();
    RefreshUsersList();
}

bool cLoginForm::HasEnteredPassword() const
{
    // True, for example, while the recall question waits for a user who has a password: the entry
    // has been accepted but not yet sent.
    return mEnteredPassword != HomeForms::BlankPassword();
}

void cLoginForm::AddToLayer()
{
    // Uses the geometry the form has at this moment, so it must be placed before Open. Without an
    // owner the form is only marked as open.
    if (mOwnerForm)
        mOwnerForm->AddToLocalLayer(this, geometry(), UI_LAYER_2, true);
    mOpen = true;
}

void cLoginForm::RemoveFromLayer()
{
    // Close can be called when the form is not open; this check keeps Closed to one signal for
    // each opening.
    if (!mOpen)
        return;
    if (mOwnerForm)
        mOwnerForm->RemoveFromLocalLayer(this);
    // Cleared before the signal, so a receiver that calls Close again returns at the check above.
    mOpen = false;
    emit Closed();
}

void cLoginForm::Open()
{
    AddToLayer();
}

void cLoginForm::Close()
{
    // The list's disconnection and the keyboard are dealt with even when the form is not on a
    // layer. Closed comes last, when the keyboard is already down.
    mUI->mUserProfileSelect->PublicRequestDisconnection();
    // The keyboard outlives the form on its layer otherwise, password typed.
    HideKeyboard();
    RemoveFromLayer();
}

void cLoginForm::ExternalCloseRequest(QPoint)
{
    // Has the same effect as Cancel, wherever the point lies.
    Close();
}

void cLoginForm::SetBackgroundImage(const QImage& image)
{
    mUI->mBackgroundImage->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
}

void cLoginForm::SetBackgroundMargin(int margin)
{
    // Insets the base plate equally on all four sides, so a border of the stretched picture shows
    // around it.
    mUI->mBackgroundImage->setContentsMargins(margin, margin, margin, margin);
}

bool cLoginForm::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Reported as handled, so presses and touches that the child widgets leave alone stop here
        // and do not pass to the widget beneath. Returning true for TouchBegin also keeps the rest
        // of that touch coming to this form.
        return true;
    default:
        return cFormBase::event(event);
    }
}
