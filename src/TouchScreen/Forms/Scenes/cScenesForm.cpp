/*
 * Runs the scene manager screen: a list showing either all scenes or the cue list, and controls
 * that act on the selected row. A button press reads the scene from the list, may pass through
 * AskOrRun for a yes or no, and ends as a call on the client. The client's signals come back to
 * refresh the rows, the name and description, and the lock state. What may be touched depends on
 * mButtonsEnabled together with the scene's lock, and edits of the name, description and recall
 * filter hold the scene until they close. Widgets, rows and child forms must exist before
 * ConnectSignals runs.
 */
#include "TouchScreen/Forms/Scenes/cScenesForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ScenesFormDetail
{
using namespace ScenesScreen;
using ePreference = PreferencesManagerProtocol::ePreference;
using sPreference = PreferencesManagerProtocol::sPreference;

constexpr char cContext[] = "cScenesForm";
constexpr char cCommon[] = "cUICommonTr";
constexpr int cLabelStyle = 1;
constexpr int cRecallActiveStyle = 12;
// White on the value boxes' black ground.
constexpr int cValueStyle = 25;
// The narrowest Go and Undo Go keys get where the recall row is short of
// room: their words and the Go icon still fit.
constexpr int cRecallKeyNarrowest = 100;
// The light blue of the edits' borders.
const QColor cEditBlue(185, 223, 249);

// The comment is part of the lookup key: "Lock" with "Button label" is a different entry from
// "Lock" alone, so a changed comment silently falls back to the source text.
QString Tr(const char* source, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, source, comment);
}

// Takes words shared with other screens from a common context. The default comment is part of the
// key there too.
QString Common(const char* source, const char* comment = "Button label")
{
    return QCoreApplication::translate(cCommon, source, comment);
}

// The padding text is pasted in as it is, so it must end with a semicolon or it would swallow the
// background rule after it. Lengths grow with the scale: at 1.5 the border is 1.5px and the radius
// 9px.
QString EditStyleSheet(const char* kind, const char* padding)
{
    const double scale = cScreenScaling::GetScalingFactor();
    // darker(300) divides the colour's brightness by three, which gives the field's fill. The
    // selection gets the same fill, so selected text does not stand out.
    const QColor fill = cEditBlue.darker(300);
    // The kind is used as a type selector, so the rule applies to the edit itself and not to the
    // icon placed inside it as a child.
    return QStringLiteral("%1 {").arg(QLatin1String(kind)) + QStringLiteral("border: %1px solid;").arg(scale, 0, 'g') +
           QStringLiteral("border-color: rgb(%2,%3,%4);")
               .arg(cEditBlue.red())
               .arg(cEditBlue.green())
               .arg(cEditBlue.blue()) +
           QStringLiteral("border-radius: %1px;").arg(6 * scale, 0, 'g') + QLatin1String(padding) +
           QStringLiteral("background-color: rgb(%1,%2,%3);").arg(fill.red()).arg(fill.green()).arg(fill.blue()) +
           QStringLiteral("selection-background-color: rgb(%1,%2,%3);")
               .arg(fill.red())
               .arg(fill.green())
               .arg(fill.blue()) +
           QStringLiteral("color: white;") + QStringLiteral("selection-color: white;") + QStringLiteral("}");
}

// A text as the scene header keeps it: encoded as the data objects send it
// and read back with the same codec, up to the first NUL.
QString AsStored(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // For "AB", a NUL and "CD", end is 2 and only "AB" is kept. Without a NUL indexOf returns -1
    // and the whole text goes through.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// One switch of the options menu with both directions of its wiring: mSetter carries the switch's
// state to the preferences client, mSignal and mSlot bring a changed preference back. mX and mY
// are unscaled positions in the menu panel.
struct sOptionRow
{
    const char* mLabel;
    const char* mName;
    ePreference mPreference;
    void (cPreferencesManagerClient::*mSetter)(UBYTE);
    void (cPreferencesManagerClient::*mSignal)(bool);
    void (cScenesForm::*mSlot)(bool);
    int mX;
    int mY;
};

// Row n becomes mOptions[n], while the change slots at the end address mOptions by the OPTION_
// constants. The rows must therefore keep the order of those constants, or a changed preference
// would move the wrong switch.
const sOptionRow cOptionRows[cScenesForm::OPTION_COUNT] = {
    {"Scene Overwrite\nConfirmation", "SceneOverwriteConfirmationSwitch", sPreference::SceneStoreConifmration,
     &cPreferencesManagerClient::SetSceneStoreConifmration, &cPreferencesManagerClient::SceneStoreConifmrationChange,
     &cScenesForm::SceneStoreConifmrationChange, 20, 55},
    {"Scene Recall\nConfirmation", "SceneRecallConfirmationSwitch", sPreference::SceneRecallConifmration,
     &cPreferencesManagerClient::SetSceneRecallConifmration, &cPreferencesManagerClient::SceneRecallConifmrationChange,
     &cScenesForm::SceneRecallConifmrationChange, 180, 55},
    {"Display\nLast Recalled", "DisplayLastRecalledSwitch", sPreference::SceneDisplayLastRecalled,
     &cPreferencesManagerClient::SetSceneDisplayLastRecalled,
     &cPreferencesManagerClient::SceneDisplayLastRecalledChange, &cScenesForm::SceneDisplayLastRecalledChange, 180,
     147},
    {"Auto Store", "AutoStoreSwitch", sPreference::SceneAutoUpdate, &cPreferencesManagerClient::SetSceneAutoUpdate,
     &cPreferencesManagerClient::SceneAutoUpdateChange, &cScenesForm::SceneAutoUpdateChange, 20, 165},
    {"Auto Increment", "AutoIncrementSwitch", sPreference::SceneAutoIncrement,
     &cPreferencesManagerClient::SetSceneAutoIncrement, &cPreferencesManagerClient::SceneAutoIncrementChange,
     &cScenesForm::SceneAutoIncrementChange, 180, 255},
    {"Track Embedded", "TrackEmbeddedSwitch", sPreference::SceneMoveCurrentWithEmbedded,
     &cPreferencesManagerClient::SetSceneMoveCurrentWithEmbedded,
     &cPreferencesManagerClient::SceneMoveCurrentWithEmbeddedChange, &cScenesForm::SceneMoveCurrentWithEmbedded, 20,
     255},
    {"Go On Touch", "GoOnTouchSwitch", sPreference::SceneGoOnTouch, &cPreferencesManagerClient::SetSceneGoOnTouch,
     &cPreferencesManagerClient::SceneGoOnTouchChange, &cScenesForm::SceneGoOnTouchChange, 180, 363},
    {"Disable Surface\nControls", "DisableSurfaceControlsSwitch", sPreference::SceneDisableSurfaceControls,
     &cPreferencesManagerClient::SetSceneDisableSurfaceControls,
     &cPreferencesManagerClient::SceneDisableSurfaceControlsChange, &cScenesForm::SceneDisableSurfaceControlsChange, 20,
     345},
};

cStyledPanel* Panel(QWidget* parent, const char* name, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(style), false);
    return panel;
}

cImageWidget* EditIcon(QWidget* parent, const char* name)
{
    auto* icon = new cImageWidget(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->resize(24, 24);
    icon->SetIcon(QStringLiteral("EDIT"), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    return icon;
}
} // namespace ScenesFormDetail

// The order matters. CreateUI works in unscaled sizes and the two scaling calls follow it; the
// options menu is made after them and scales itself. Signals are connected after the list is
// filled, so filling it cannot run SelectedSceneChanged and send indexes to the client.
cScenesForm::cScenesForm(const cTouchScreenServices& services, eTouchScreenType type,
                         cSceneManagerIntermediateClient* client, QWidget* parent, sScenesScreenParts parts)
    : cFormBaseTouchScreenTypeAware(type, parent)
    , mServices(services)
    , mClient(client)
    , mParts(parts)
{
    using namespace ScenesFormDetail;
    setObjectName(QString::fromLatin1(cObjectName));
    mHelpKey = QStringLiteral("SceneManager");
    mHelpSubKey = QStringLiteral("SceneManagerOnly");
    mCueListPositions.fill(cNoScene);
    // The rows for all scenes are made once and reused at each switch between the lists. The list
    // box only borrows them; the destructor frees them.
    for (UWORD scene = 0; scene < cSceneCount; ++scene)
        mAllScenesItems[scene] = MakeSceneRow(scene, this, eSceneRows::eSceneManager);
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Taken after scaling, for the recall filter form that is made later on demand. At scale 1 the
    // 788 by 550 form gives a rectangle of 790 by 560.
    mRecallFilterRect = QRect(geometry().topLeft(), geometry().size() + QSize(2, 10));
    CreateSetupMenuPopup();
    // Has to exist before ConnectSignals, which connects to it without a null test.
    mEmbeddedRecallForm = new cEmbeddedPatchRecallForm(mServices, this);
    UpdateCueListWidgetsToPlaylist();
    AllScenesListSelected();
    CreatePermissionOverlays();
    // Signals sent before the connections exist are lost, so the client's present indexes are
    // fetched once and fed through the same slot that later handles changes. The client maps each
    // index to a scene number, since the two differ in a cue list.
    if (mClient)
        SceneIndexesChanged(mClient->GetCurrentSceneIndex(),
                            mClient->SceneIndexToNumber(mClient->GetCurrentSceneIndex()), mClient->GetGoSceneIndex(),
                            mClient->SceneIndexToNumber(mClient->GetGoSceneIndex()));
    ConnectSignals();
    mUnified = type == TOUCH_SCREEN_TYPE_UNIFIED;
}

cScenesForm::~cScenesForm()
{
    delete mOptionsPanel;
    mOptionsPanel = nullptr;
    // The list must let go of the rows before they are deleted, or it would be left holding freed
    // painters.
    mSceneList->RemoveAllItems();
    qDeleteAll(mAllScenesItems);
    qDeleteAll(mCueListItems);
    if (mEmbeddedRecallForm)
        mEmbeddedRecallForm->DeleteNetObjects();
    // Held to the end of the destructor's body, so both drivers are deleted under it. The box and
    // list they drive are child widgets, which the base class deletes afterwards, so the drivers
    // never outlive them.
    cSyscallPollLocker lock;
    delete mCrossFadeDriver;
    mCrossFadeDriver = nullptr;
    delete mListDriver;
    mListDriver = nullptr;
}

void cScenesForm::CreateUI()
{
    using namespace ScenesFormDetail;
    resize(788, 550);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 3, 0, 0);
    mBasePlatePanel = Panel(this, "mBasePlatePanel", "TRANSPARENT");
    outer->addWidget(mBasePlatePanel);
    auto* row = new QHBoxLayout(mBasePlatePanel);
    row->setContentsMargins(10, 10, 10, 10);

    // The list panel.
    mListPanel = Panel(mBasePlatePanel, "mListPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mListPanel->setMinimumWidth(340);
    mListPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(mListPanel);
    mSceneList = new cScenesListboxWidget(mListPanel);
    mSceneList->setObjectName(QStringLiteral("mSceneList"));
    mSceneList->setGeometry(10, 49, 320, 481);
    sFontStyle red = Font(cTouchScreenFontManager::STYLE_LIST_INACTIVE);
    // The font style stores a pointer to the colour. Being static, the colour stays valid after
    // CreateUI returns, however long the list keeps the style.
    static const QColor cRed(255, 0, 0);
    red.mColour = &cRed;
    SetListFonts(mSceneList, &red);
    // Builds the controls that choose between the lists. SelectedListChanged later compares the
    // pressed button with mCurrentPlaylistButton, so these two pointers must stay the ones the
    // radio container holds.
    const sSceneListChoice choice = MakeSceneListChoice(mListPanel, mSceneList, this, cContext);
    mAllScenesButton = choice.mAllScenes;
    mCurrentPlaylistButton = choice.mCueList;
    mListRadioContainer = choice.mRadio;
    mEmptySceneListInfo = choice.mEmptyHint;
    mEditCueListButton = choice.mEdit;

    // The controls panel.
    mControlsPanel = Panel(mBasePlatePanel, "mControlsPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    row->addWidget(mControlsPanel, 1);
    auto* controls = new QVBoxLayout(mControlsPanel);
    controls->setContentsMargins(10, 10, 10, 10);
    controls->setSpacing(8);

    auto* nameRow = new QHBoxLayout();
    auto* nameColumn = new QVBoxLayout();
    auto* nameLabel = new cTextDisplay(Tr("Name"), Font(cLabelStyle), mControlsPanel);
    nameLabel->setObjectName(QStringLiteral("mNameLabel"));
    nameLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setMinimumHeight(20);
    mNameEdit = new QLineEdit(mControlsPanel);
    mNameEdit->setObjectName(QStringLiteral("mNameEdit"));
    // The field only displays the name. It takes neither typing nor focus; a touch on it is caught
    // in eventFilter, which opens the on-screen keyboard.
    mNameEdit->setReadOnly(true);
    mNameEdit->setFocusPolicy(Qt::NoFocus);
    mNameEdit->setMinimumSize(230, 30);
    QFont nameFont = mNameEdit->font();
    nameFont.setPointSize(12);
    mNameEdit->setFont(nameFont);
    mNameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mNameEdit->setStyleSheet(EditStyleSheet("QLineEdit", "padding: 0 4px;"));
    mNameEditIcon = EditIcon(mNameEdit, "mNameEditIcon");
    nameColumn->addWidget(nameLabel);
    nameColumn->addWidget(mNameEdit);
    nameRow->addLayout(nameColumn, 1);
    mCrossFade = new cLabeledComponent(mControlsPanel);
    mCrossFade->setObjectName(QStringLiteral("mCrossFade"));
    // mCrossFade must already be set here: CreateCrossFade uses it as the box's parent through the
    // argument and also calls Init on the member.
    CreateCrossFade(mCrossFade);
    nameRow->addWidget(mCrossFade);
    controls->addLayout(nameRow);

    auto* descriptionLabel = new cTextDisplay(Tr("Description"), Font(cLabelStyle), mControlsPanel);
    descriptionLabel->setObjectName(QStringLiteral("mDescriptionLabel"));
    descriptionLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    descriptionLabel->setMinimumHeight(20);
    controls->addWidget(descriptionLabel);
    mDescriptionEdit = new QPlainTextEdit(mControlsPanel);
    mDescriptionEdit->setObjectName(QStringLiteral("mDescriptionEdit"));
    mDescriptionEdit->setFocusPolicy(Qt::NoFocus);
    mDescriptionEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mDescriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no text interaction the edit's viewport ignores mouse events and Qt passes them up to
    // the edit, where eventFilter can see the release. With interaction on, the viewport would
    // keep them and a touch would not open the keyboard.
    mDescriptionEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    mDescriptionEdit->setStyleSheet(
        EditStyleSheet("QPlainTextEdit", "padding-top: 0px;padding-left: 0px;padding-right: 0px;"));
    mDescriptionEdit->setMinimumHeight(90);
    mDescriptionEditIcon = EditIcon(mDescriptionEdit, "mDescriptionEditIcon");
    controls->addWidget(mDescriptionEdit);

    auto* recallPanel =
        Panel(mControlsPanel, "mRecallControlsPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    recallPanel->setMinimumSize(390, 70);
    recallPanel->SetFont(Font(cLabelStyle), false);
    recallPanel->SetTitle(Tr("Recall"), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Vertical, Qt::AlignHCenter);
    auto* recallRow = new QHBoxLayout(recallPanel);
    recallRow->setContentsMargins(38, 27, 5, 5);
    mRecallButton =
        MakeSwitch(recallPanel, "mRecallButton", "MOMENTARY_GREEN_ICON_RECALL_BUTTON", Common("Go"), 150, 30);
    mUndoRecallButton = MakeSwitch(recallPanel, "mUndoRecallButton", "MOMENTARY_GREEN", Common("Undo Go"), 150, 30);
    // A plain widget holds the room for the label in the row. The label can then be shown and
    // hidden without the Go keys changing their width.
    auto* recallActive = new QWidget(recallPanel);
    recallActive->setObjectName(QStringLiteral("mRecallActive"));
    recallActive->setMinimumSize(104, 25);
    recallActive->setMaximumHeight(25);
    mRecallActiveLabel = new cTextDisplay(Tr("Recall Active"), Font(cRecallActiveStyle), recallActive);
    mRecallActiveLabel->setObjectName(QStringLiteral("mRecallActiveLabel"));
    mRecallActiveLabel->setGeometry(0, 0, 104, 30);
    // Sets the first state, since SceneRecalActiveUpdated runs only when the client reports a
    // change.
    mRecallActiveLabel->setVisible(mClient && mClient->IsRecallActive());
    // The row leaves less than 150 + 150 + 104 beside its margins on this
    // screen: Go and Undo Go share what the "Recall Active" room leaves, up
    // to 150 each, instead of keeping 150 and lying over each other.
    for (cSwitchWidget* key : {mRecallButton, mUndoRecallButton})
    {
        key->setMinimumWidth(cRecallKeyNarrowest);
        recallRow->addWidget(key, 1);
    }
    recallRow->addWidget(recallActive);
    controls->addWidget(recallPanel);

    auto* modifyPanel =
        Panel(mControlsPanel, "mModifyControlPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    modifyPanel->SetFont(Font(cLabelStyle), false);
    modifyPanel->SetTitle(Tr("Modify"), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Vertical, Qt::AlignHCenter);
    auto* modify = new QVBoxLayout(modifyPanel);
    modify->setContentsMargins(38, 5, 5, 5);
    auto* grid = new QWidget(modifyPanel);
    grid->setObjectName(QStringLiteral("gridWidget"));
    grid->setMinimumSize(367, 75);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    mDeleteButton = MakeSwitch(grid, "mDeleteButton", "MOMENTARY_RED_ICON_DELETE_BUTTON", Common("Delete"), 150, 30);
    mRecallSafesButton =
        MakeSwitch(grid, "mRecallSafesButton", "MOMENTARY_BLUE_ICON_FILTER_BUTTON", Tr("Recall Filter"), 150, 30);
    mStoreButton = MakeSwitch(grid, "mStoreButton", "MOMENTARY_YELLOW_ICON_STORE_BUTTON", Common("Store"), 150, 30);
    mLockButton =
        MakeSwitch(grid, "mLockButton", "MOMENTARY_DEFAULT_ICON_LOCK_BUTTON", Tr("Lock", "Button label"), 150, 30);
    gridLayout->addWidget(mDeleteButton, 0, 0);
    gridLayout->addWidget(mRecallSafesButton, 0, 1);
    gridLayout->addWidget(mStoreButton, 1, 0);
    gridLayout->addWidget(mLockButton, 1, 1);
    modify->addWidget(grid);
    mEmbeddedPatchRecallButton =
        MakeSwitch(modifyPanel, "mEmbeddedPatchRecallButton", "MOMENTARY_GREEN_ICON_EMBEDDED_RECALL_BUTTON",
                   Tr("Embedded Recall", "Button label"));
    mEmbeddedPatchRecallButton->setMinimumWidth(200);
    mEmbeddedPatchRecallButton->setFixedHeight(30);
    modify->addWidget(mEmbeddedPatchRecallButton, 0, Qt::AlignLeft);
    controls->addWidget(modifyPanel);

    auto* copyPaste = new QWidget(mControlsPanel);
    copyPaste->setObjectName(QStringLiteral("mCopyPasteFrame"));
    copyPaste->setMinimumSize(296, 41);
    auto* copyRow = new QHBoxLayout(copyPaste);
    mCopyButton = MakeSwitch(copyPaste, "mCopyButton", "MOMENTARY_DEFAULT", Common("Copy"), 100, 30);
    mPasteButton = MakeSwitch(copyPaste, "mPasteButton", "MOMENTARY_DEFAULT", Common("Paste"), 100, 30);
    copyRow->addWidget(mCopyButton);
    copyRow->addWidget(mPasteButton);
    controls->addWidget(copyPaste, 0, Qt::AlignHCenter);

    // The filter moves the edit icons and shortens the name to fit beside its icon, so it goes in
    // once both fields and both icons exist.
    mNameEdit->installEventFilter(this);
    mDescriptionEdit->installEventFilter(this);

    // Comes after the list box it drives and is deleted by hand in the destructor, under the
    // dispatch lock.
    mListDriver = MakeListDriver(mServices, mSceneList, cListDriverName);
}

bool cScenesForm::MakeRecallFilterForm()
{
    // The form is built on first use and asked for once. After a failed attempt the asked flag
    // stays set, so later calls return false at once instead of trying again.
    if (mRecallFilterFormBase || mRecallFilterFormAsked)
        return mRecallFilterForm != nullptr;
    mRecallFilterFormAsked = true;
    // Make returns the filter interface and hands back the widget through mRecallFilterFormBase.
    // Both point to the same feature: calls about scenes go through the first, showing and hiding
    // through the second.
    mRecallFilterForm = SceneSafesForms::Make<iRecallFilterForm>(mParts.mForms, SceneSafesForms::cRecallFilterForm,
                                                                 this, mRecallFilterFormBase);
    if (!mRecallFilterFormBase)
        return false;
    AddChildForm(mRecallFilterFormBase);
    mRecallFilterFormBase->hide();
    // The filter form reports its own close request through this callback, so RecallSafesClosing
    // is the single way out, whether the form, a scene change or a lost right causes it.
    mRecallFilterForm->mRequestToClose = [this](bool apply) { RecallSafesClosing(apply); };
    cZEMScreenScaling::ScaleWidgetUIChildren(mRecallFilterFormBase);
    cZEMScreenScaling::ScaleWidget(mRecallFilterFormBase);
    // Set after scaling, because mRecallFilterRect is already in scaled units and would be scaled
    // a second time if this came first.
    mRecallFilterFormBase->setGeometry(mRecallFilterRect);
    return true;
}

void cScenesForm::CreateCrossFade(QWidget* parent)
{
    using namespace ScenesFormDetail;
    mCrossFadeBox = new cValueWidget(Font(cValueStyle), QSize(100, 40), cValueWidgetBase::PLAIN_BOX, parent);
    mCrossFade->Init(Tr("Crossfade Time"), Font(cLabelStyle), mCrossFadeBox, 2, LABEL_ABOVE);
    mCrossFadeFormat = new cKVCCFormat(cKVCCFormat::TIME_8_DOT_8_SECONDS, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    // Gives the format to the form, which deletes it with its other children. That happens after
    // the destructor's body has deleted the driver that uses the format.
    mCrossFadeFormat->setParent(this);
    cExternalControllerManager* controller = mServices.GetControllers();
    const std::string prefix = mServices.GetSurfacePrefix().toStdString();
    const std::string object = UnitObjectName::Join(prefix, SceneManagerIntermediateProtocol::cDedodUriDataName);
    // Covers both the creation and the linking of the driver, and is released when the method
    // returns.
    cSyscallPollLocker lock;
    mCrossFadeDriver = new cUserControlDriverWrapper(mCrossFadeFormat, mCrossFadeBox, cCrossFadeDriverName, 0,
                                                     cCrossFadeMaximum, false, controller, cUserControl::ABSOLUTE);
    if (cKVCCValueInterpreterQObject* interpreter = mCrossFadeDriver->GetValueInterpreter())
        mCrossFadeBox->ConnectToValueInterpreter(interpreter);
    // Without an object name there is nothing to link to. The box is still shown, but it has no
    // connection to the cross-fade time, and the trace names the prefix that led to this.
    if (object.empty())
        KV_ERR("Cross-fade time not linked: no object name under prefix \"%s\"", prefix.c_str());
    else
        mCrossFadeDriver->Link(
            ParameterLink::AtMethod(object.c_str(), SceneManagerIntermediateProtocol::cCrossFadeTimeMethod), 0, true);
}

void cScenesForm::CreateSetupMenuPopup()
{
    using namespace ScenesFormDetail;
    const double scale = cScreenScaling::GetScalingFactor();
    // Sizes are scaled by hand because the form's scaling pass is already over. At scale 1.5 the
    // menu is 510 by 675; lround rounds to the nearest pixel where a plain cast would cut off.
    mOptionsPanel = new cFormContextMenu(QSize(int(std::lround(340 * scale)), int(std::lround(450 * scale))), this,
                                         Tr("Scene Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mOptionsPanel->setObjectName(QStringLiteral("SceneOptionsMenu"));
    mOptionsPanel->SetMenuPanelTitle(Tr("Scene Options"));
    mOptionsPanel->SetPermission(eUserPermissionSceneEdit);
    mOptionsPanel->mHelpKey = QStringLiteral("ScenesSetup");
    SetContextMenu(mOptionsPanel);
    QWidget* panel = mOptionsPanel->GetMenuPanel();
    cPreferencesManagerClient* preferences = ScenesScreen::Preferences(mServices, mParts.mPreferences);
    for (int option = 0; option < OPTION_COUNT; ++option)
    {
        const sOptionRow& row = cOptionRows[option];
        cSwitchWidget* button = MakeSwitch(panel, row.mName, "LATCHING_GREY_GREEN", QString(),
                                           int(std::lround(55 * scale)), int(std::lround(30 * scale)));
        auto* label = new cLabeledComponent(panel);
        label->Init(Tr(row.mLabel), Font(cLabelStyle), button, 2, LABEL_ABOVE);
        label->setGeometry(cZEMScreenScaling::GetScaledGeometry(row.mX, row.mY, 140, 80));
        mOptions[size_t(option)] = button;
        // Without a preferences client the switches are still made and stored in mOptions, but
        // they keep their first state and nothing is connected.
        if (!preferences)
            continue;
        // The state is set before the connection below, so showing the stored value does not write
        // it back as a new one.
        button->SetState(preferences->GetPreference(row.mPreference) ? 1 : 0);
        connect(button, &cSwitchWidget::StateChangedSignal, preferences, row.mSetter);
        // Brings changes back from the client, wherever they were made, so the switch follows the
        // preference. Queued, so the switch is not set again in the middle of its own change.
        connect(preferences, row.mSignal, this, row.mSlot, Qt::QueuedConnection);
    }
}

void cScenesForm::CreatePermissionOverlays()
{
    // Places one overlay on each control that changes scene data and so needs the edit right. The
    // list type is spelled out because the widgets have different classes and would otherwise have
    // no common element type.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mNameEdit, mDescriptionEdit, mRecallSafesButton, mDeleteButton, mCopyButton,
                                         mPasteButton, mEmbeddedPatchRecallButton, mCrossFade, mLockButton})
        new cPermissionBlockingWidget(widget, this, eUserPermissionSceneEdit);
    // Storing has a right of its own, and Go and Undo Go share a third one, so a user may recall
    // scenes without being able to edit or store them.
    new cPermissionBlockingWidget(mStoreButton, this, eUserPermissionSceneStore);
    new cPermissionBlockingWidget(mRecallButton, this, eUserPermissionSceneRecall);
    new cPermissionBlockingWidget(mUndoRecallButton, this, eUserPermissionSceneRecall);
    // Without a permission service no change can be reported, and HasPermission treats the user as
    // having the right. The lambda passes on two arguments and leaves InitialChange at its
    // default.
    if (iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this))
        connect(permissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                [this](bool granted, eUserPermissions permission) { PermissionChanged(granted, permission); });
}

void cScenesForm::ConnectSignals()
{
    connect(mRecallButton, &cSwitchWidget::Released, this, &cScenesForm::RecallButtonPressed);
    connect(mUndoRecallButton, &cSwitchWidget::Released, this, &cScenesForm::UndoRecallButtonPressed);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cScenesForm::DeleteButtonPressed);
    connect(mStoreButton, &cSwitchWidget::Released, this, &cScenesForm::StoreButtonPressed);
    connect(mCopyButton, &cSwitchWidget::Released, this, &cScenesForm::CopyButtonPressed);
    connect(mPasteButton, &cSwitchWidget::Released, this, &cScenesForm::PasteButtonPressed);
    connect(mEmbeddedPatchRecallButton, &cSwitchWidget::Released, this, &cScenesForm::EmbeddedPatchRecallButtonPressed);
    connect(mLockButton, &cSwitchWidget::Released, this, &cScenesForm::LockButtonPressed);
    // Queued so that the button finishes handling its release before the slot may build the whole
    // recall filter form.
    connect(mRecallSafesButton, &cSwitchWidget::Released, this, &cScenesForm::RecallSafesPressed, Qt::QueuedConnection);
    connect(mEditCueListButton, &cSwitchWidget::Released, this, &cScenesForm::SwitchToCueListEditor);
    connect(mListRadioContainer, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cScenesForm::SelectedListChanged);
    // Direct, while the ItemClicked connection below is queued. A touch on a new row therefore
    // first sends the new index to the client, and Go On Touch then recalls the row just touched
    // instead of the previous one.
    connect(mSceneList, &cListboxWidget::SelectedItemChanged, this, &cScenesForm::SelectedSceneChanged);
    connect(mSceneList, &cListboxWidget::ItemClicked, this, &cScenesForm::SceneListItemClicked, Qt::QueuedConnection);
    connect(mEmbeddedRecallForm, &cEmbeddedPatchRecallForm::DisplayingState, this,
            &cScenesForm::EmbeddedPatchRecallFormState);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cScenesForm::InputOrMixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cScenesForm::InputOrMixerConfigurationChanged);
    }
    // A form without a client still shows its widgets and handles its own signals, which is why
    // the slots test mClient before using it.
    if (!mClient)
        return;
    using C = cSceneManagerIntermediateClient;
    const auto queued = Qt::QueuedConnection;
    // Queued signals are handled from the form's event loop and not inside the client's emit, so a
    // slot can rebuild rows or close forms without doing so in the middle of the client's work.
    connect(mClient, qOverload<UWORD>(&C::SceneHeaderChanged), this, &cScenesForm::SceneHeaderChanged, queued);
    connect(mClient, &C::CuelistChanged, this, &cScenesForm::CuelistChanged, queued);
    connect(mClient, &C::DedodUriSceneRecallFilterReceived, this, &cScenesForm::DedodUriSceneRecallFilterReceived,
            queued);
    connect(mClient, &C::SceneIndexesChanged, this, &cScenesForm::SceneIndexesChanged, queued);
    connect(mClient, &C::SceneRecalledSignal, this, &cScenesForm::SceneRecalled, queued);
    connect(mClient, qOverload<UWORD>(&C::LastRecalledSceneNumberChanged), this, &cScenesForm::LastSceneRecalledChanged,
            queued);
    connect(mClient, &C::DedodUriSceneRecalCrossFadeUpdated, this, &cScenesForm::DedodUriSceneRecalCrossFadeUpdated,
            queued);
    connect(mClient, &C::SceneRecalActiveUpdated, this, &cScenesForm::SceneRecalActiveUpdated, queued);
    connect(mClient, &C::AutoUpdateStatusChangedSignal, this, &cScenesForm::SceneUpdateAutoScopeActiveStatusChangedSlot,
            queued);
    // These last two use the automatic connection type: emitted on the form's thread, they run at
    // once, within the client's emit.
    connect(mClient, &C::SelectedSceneListChanged, this, &cScenesForm::SelectedSceneListChangedExternally);
    connect(mClient, &C::PreviewModeStatusChangedSignal, this, &cScenesForm::PreviewModeStatusChangedSlot);
}

// ---- the selected scene ----

UWORD cScenesForm::SelectedSceneNumber()
{
    // Turns the selected row into a scene number counted from 0. In the cue list the two differ:
    // row 2 can hold scene 40, so the number is taken from the row's painter and never from the
    // row index.
    const int row = mSceneList->GetSelectedIndex();
    auto* item = row >= 0 && mSceneList->IndexIsInBounds(row)
                     ? dynamic_cast<cSceneListWidgetPainter*>(mSceneList->GetItems().value(row))
                     : nullptr;
    if (!item)
    {
        // Having no selection is traced as an error. Methods for which that is a normal case, such
        // as UpdateForLock and SceneHeaderChanged, test GetSelectedIndex first.
        DebugErrTrace(__FILE__, __LINE__, "UWORD cScenesForm::GetSelectedScene()", "No Scene Selected");
        return ScenesScreen::cNoScene;
    }
    return item->GetSceneIndex();
}

UWORD cScenesForm::GetSelectedScene()
{
    const UWORD scene = SelectedSceneNumber();
    // Counts from 1, as on the screen: scene 0 becomes 1. cNoScene is passed through without
    // adding, so callers can still recognise it.
    return scene == ScenesScreen::cNoScene ? scene : UWORD(scene + 1);
}

bool cScenesForm::SceneLocked(UWORD scene) const
{
    // Without a client a scene counts as unlocked; the callers test the client themselves before
    // they change anything.
    return mClient && mClient->DedodUriData().GetSceneLocked(scene);
}

bool cScenesForm::SceneHoldsData(UWORD scene) const
{
    // A scene is kept in two parts, so data in either of them is enough to make storing or pasting
    // ask before it overwrites.
    return mClient && (mClient->DedodUriData().GetSceneExistsWithData(scene) ||
                       mClient->SurfaceData().GetSceneExistsWithData(scene));
}

bool cScenesForm::HasPermission(eUserPermissions permission) const
{
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    // With no permission service the answer is yes, so the screen stays usable where no user
    // rights are managed.
    return !permissions || permissions->GetCurrentUserPermission(permission);
}

bool cScenesForm::Preference(int preference) const
{
    const cPreferencesManagerClient* preferences = ScenesScreen::Preferences(mServices, mParts.mPreferences);
    // Without a preferences client each preference reads as off, so Go On Touch does nothing and
    // the optional confirmations are not asked.
    return preferences && preferences->GetPreference(ScenesFormDetail::ePreference(preference));
}

bool cScenesForm::EngineDataReady() const
{
    if (!mClient)
        return false;
    const cSceneManagerIntermediateData& data = mClient->DedodUriData();
    // Tells beforehand whether an edit will be sent: the data object must be idle and have found
    // its manager. PerformLock and KeyboardResult use this to decide between showing the new value
    // and the cached one.
    return data.GetState() == cSceneManagerIntermediateData::STATE_IDLE && data.IsManagerFound();
}

QString cScenesForm::SceneLabel(UWORD scene) const
{
    const QString name = mClient ? mClient->DedodUriData().GetSceneName(scene) : QString();
    // A named scene gives its name in quotes; an unnamed one gives its number counted from 1, so
    // scene 4 without a name reads 5.
    return name.isEmpty() ? QString::number(scene + 1) : QStringLiteral("\"%1\"").arg(name);
}

// ---- touching rows and the lists ----

void cScenesForm::SelectedSceneChanged(bool IndexChanged)
{
    const int row = mSceneList->GetSelectedIndex();
    if (!mClient || row < 0)
        return;
    // Two cases reach this slot. A new row becomes both the current and the Go position. A touch
    // on the row that is already selected only matters when Go stands elsewhere: with current at 4
    // and Go at 7, touching row 4 brings Go back to 4.
    if (IndexChanged)
    {
        const UWORD scene = SelectedSceneNumber();
        // Scene 499 passes, as 499 + 1 is not above 500; 500 is refused. Adding one to a UWORD
        // happens in int, so the sum cannot wrap.
        if (scene == ScenesScreen::cNoScene || scene + 1 > ScenesScreen::cSceneCount)
        {
            DebugErrTrace(__FILE__, __LINE__, "void cScenesForm::SelectedSceneChanged(bool)",
                          "SelectedSceneChanged Invalid Index: %d",
                          int(scene == ScenesScreen::cNoScene ? scene : scene + 1));
            return;
        }
        // Sends the row, which is a position in the shown list, and not the scene number checked
        // above. In a cue list the client has to map it itself.
        mClient->SetCurrentAndGoSceneIndex(UWORD(row), UWORD(row));
    }
    else if (row != mSceneList->GetGoIndex())
        mClient->SetCurrentAndGoSceneIndex(UWORD(row), UWORD(row));
}

void cScenesForm::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                                      UWORD /*GoSceneNumber*/)
{
    // The list uses -1 for no row while the client uses cNoScene, so the value is translated
    // before it reaches the list.
    const auto row = [](UWORD index) { return index == ScenesScreen::cNoScene ? -1 : int(index); };
    mSceneList->SetCurrentAndGoIndex(row(CurrentSceneIndex), row(GoSceneIndex));
    // With no current scene the list markers are still cleared above, but the name, the
    // description and the lock state are left as they are.
    if (CurrentSceneIndex == ScenesScreen::cNoScene)
        return;
    ShowNameAndDescription(CurrentSceneNumber);
    // An open recall filter belongs to the scene selected before. It is closed with its changes
    // applied, and they go to mRecallFilterScene, so the newly selected scene is not touched.
    if (mRecallFilterShown)
        RecallSafesClosing(true);
    // Must follow SetCurrentAndGoIndex, because it reads the scene from the list's selected row.
    UpdateForLock();
}

void cScenesForm::ShowNameAndDescription(UWORD scene)
{
    if (!mClient)
        return;
    SetSceneNameLabelText(mClient->DedodUriData().GetSceneName(scene));
    mDescriptionEdit->setPlainText(mClient->DedodUriData().GetSceneDescription(scene));
}

// Goes straight to the client without AskOrRun, so the recall confirmation is not asked here even
// when that preference is on.
void cScenesForm::SceneListItemClicked()
{
    // Go on a touch is a recall: it takes the recall right the Go buttons need.
    if (mClient && Preference(ScenesFormDetail::sPreference::SceneGoOnTouch) &&
        HasPermission(eUserPermissionSceneRecall))
        mClient->PerformGo();
}

void cScenesForm::AllScenesListSelected()
{
    mEmptySceneListInfo->hide();
    mSceneList->RemoveAllItems();
    // Rows are added without refreshing the list each time; the UpdateList after the loop brings
    // the whole set in at once.
    for (cSceneListWidgetPainter* item : mAllScenesItems)
        mSceneList->AddItemLater(item);
    mSceneList->UpdateList();
    // Switches the controls on without looking at the lock, so UpdateForLock must come after it to
    // take Store, Delete, Paste and the text fields away again for a locked scene.
    SetButtonsEnabled(true);
    UpdateForLock();
    if (mClient)
        mClient->SetCueListSelected(false);
}

void cScenesForm::CueListSelected()
{
    mSceneList->RemoveAllItems();
    int filled = 0;
    // Positions behind the end of the cue list hold null and are skipped. The count of real rows
    // decides both whether the hint for an empty list is shown and whether the controls are
    // usable.
    for (cSceneListWidgetPainter* item : mCueListItems)
        if (item)
        {
            mSceneList->AddItemLater(item);
            ++filled;
        }
    mEmptySceneListInfo->setVisible(filled == 0);
    mSceneList->UpdateList();
    SetButtonsEnabled(filled > 0);
    if (mClient)
        mClient->SetCueListSelected(true);
}

void cScenesForm::SelectedListChanged(cSwitchWidget* Button)
{
    // Any button other than the cue list's, a null one included, leads to the list of all scenes.
    if (Button == mCurrentPlaylistButton)
        CueListSelected();
    else
        AllScenesListSelected();
}

void cScenesForm::UpdateCueListWidgetsToPlaylist()
{
    // Works on a copy, so the entries cannot change while the rows are being built from them.
    const ScenesScreen::tCueList entries = ScenesScreen::CopyCueList(mClient);
    // The rows end at the first empty entry, so row r stands for the scene
    // the client maps position r to.
    bool ended = false;
    UWORD next = 0;
    for (UWORD position = 0; position < ScenesScreen::cSceneCount; ++position)
    {
        // Frees the old row, so a caller that is showing the cue list must first take the rows out
        // of mSceneList, as CuelistChanged does.
        delete mCueListItems[position];
        mCueListItems[position] = nullptr;
        mCueListPositions[position] = ScenesScreen::cNoScene;
        // Once set, the flag stays set. Entries 5, 9, an empty one and then 12 give rows for
        // scenes 5 and 9, and the 12 is ignored.
        ended = ended || entries[position] >= ScenesScreen::cSceneCount;
        // Goes on instead of leaving the loop, because rows of an earlier, longer list may still
        // stand at the later positions and have to be freed.
        if (ended)
            continue;
        mCueListItems[position] =
            ScenesScreen::MakeSceneRow(entries[position], this, ScenesScreen::eSceneRows::eSceneManager);
        // next counts the rows made so far. As the rows stop at the first gap it equals the
        // position, and positions without a row keep cNoScene.
        mCueListPositions[position] = next++;
    }
}

void cScenesForm::CuelistChanged()
{
    // While all scenes are shown, the cue rows are not in the list box and can be replaced
    // quietly. They are then ready for the next switch to the cue list.
    if (mListRadioContainer->GetSelectedButton() != mCurrentPlaylistButton)
    {
        UpdateCueListWidgetsToPlaylist();
        return;
    }
    // The cue rows are on screen here: they are taken out before the rebuild deletes them, and
    // CueListSelected then adds the new ones.
    mSceneList->RemoveAllItems();
    UpdateCueListWidgetsToPlaylist();
    CueListSelected();
}

void cScenesForm::SelectedSceneListChangedExternally(bool CueList)
{
    // Only moves the radio choice. The container's change signal is connected to
    // SelectedListChanged, which is where the rows are exchanged.
    ScenesScreen::SelectListButton(mListRadioContainer, mCurrentPlaylistButton, mAllScenesButton, CueList);
}

void cScenesForm::SwitchToCueListEditor()
{
    ScenesScreen::RequestScreenState(ScenesScreen::cCueListEditorState);
}

// ---- the scene operations ----

void cScenesForm::AskOrRun(ePopup kind, bool ask, const QString& title, const QString& text,
                           void (cScenesForm::*action)())
{
    // Without a question the action runs at once, and neither the list's connection nor the screen
    // transitions are touched, so there is nothing to undo afterwards.
    if (!ask)
    {
        (this->*action)();
        return;
    }
    // At most one popup of each kind is kept. If the earlier one has already been destroyed, its
    // pointer is null and the delete does nothing.
    delete mPopups[size_t(kind)].data();
    auto* popup = new cPopupMessage(this, title, text, BUTTONS_YES_NO, QUESTION_ICON, true, true, nullptr, false);
    // The popup is remembered by its kind and the action is not stored. On Yes, RunAction picks
    // the action from the kind, so its switch must name the same method that the caller passes
    // here.
    mPopups[size_t(kind)] = popup;
    // The actions read the selected scene again when they run. The list is disconnected while the
    // question is open so that the selection stays on the scene named in the text;
    // ActionPopupResult connects it again.
    mSceneList->PublicRequestDisconnection();
    popup->Display();
    // This notice and the block on screen transitions below are both taken back in
    // ActionPopupResult. A new way to close the popup must go through there, or they would stay
    // on.
    if (mClient)
        mClient->InformWaitingForSceneEditConfirmation(true);
    ScenesScreen::DisableScreenTransition(true);
}

void cScenesForm::RecallButtonPressed()
{
    using namespace ScenesFormDetail;
    // Tests the row first because a recall may start with nothing selected, and
    // SelectedSceneNumber would trace that as an error.
    const UWORD scene = mSceneList->GetSelectedIndex() >= 0 ? SelectedSceneNumber() : ScenesScreen::cNoScene;
    AskOrRun(POPUP_RECALL, Preference(sPreference::SceneRecallConifmration), Tr("Recall Scene?"),
             Tr("Recall scene %1.\nContinue?").arg(SceneLabel(scene)), &cScenesForm::PerformRecall);
}

void cScenesForm::PerformRecall()
{
    if (mClient)
        mClient->PerformGo();
}

void cScenesForm::UndoRecallButtonPressed()
{
    using namespace ScenesFormDetail;
    // Undo follows the same preference as a recall, since it replaces the current settings just as
    // a recall does.
    AskOrRun(POPUP_UNDO_RECALL, Preference(sPreference::SceneRecallConifmration), Tr("Undo Recall Scene?"),
             Tr("Continue?"), &cScenesForm::RunUndo);
}

void cScenesForm::DeleteButtonPressed()
{
    using namespace ScenesFormDetail;
    const UWORD scene = SelectedSceneNumber();
    if (scene == ScenesScreen::cNoScene || SceneLocked(scene))
        return;
    // Deleting asks in each case; no preference turns this question off.
    AskOrRun(POPUP_DELETE, true, Tr("Delete Scene?"), Tr("Delete scene %1.\nContinue?").arg(SceneLabel(scene)),
             &cScenesForm::RunDelete);
}

void cScenesForm::StoreButtonPressed()
{
    using namespace ScenesFormDetail;
    const UWORD scene = SelectedSceneNumber();
    if (scene == ScenesScreen::cNoScene || SceneLocked(scene))
        return;
    // Asks only if the preference is on and the scene already holds data. Storing into an empty
    // scene overwrites nothing and runs at once.
    AskOrRun(POPUP_OVERWRITE, Preference(sPreference::SceneStoreConifmration) && SceneHoldsData(scene),
             Tr("Overwrite Scene?"), Tr("Overwrite scene %1.\nContinue?").arg(SceneLabel(scene)),
             &cScenesForm::PerformStore);
}

void cScenesForm::PerformStore()
{
    const UWORD scene = SelectedSceneNumber();
    // Tested again although the button's handler did so, because the scene can be locked from
    // elsewhere while the question is open.
    if (mClient && scene != ScenesScreen::cNoScene && !SceneLocked(scene))
        mClient->SceneStoreAll(scene);
}

void cScenesForm::CopyButtonPressed()
{
    const UWORD scene = SelectedSceneNumber();
    // A locked scene can be copied, as copying only reads it; UpdateForLock leaves the Copy button
    // enabled for the same reason.
    if (mClient && scene != ScenesScreen::cNoScene)
        mClient->Copy(scene);
}

void cScenesForm::PasteButtonPressed()
{
    using namespace ScenesFormDetail;
    const UWORD scene = SelectedSceneNumber();
    if (scene == ScenesScreen::cNoScene)
        return;
    // The question follows the same rule as for storing: the preference must be on and the target
    // must hold data.
    AskOrRun(POPUP_PASTE, Preference(sPreference::SceneStoreConifmration) && SceneHoldsData(scene), Tr("Paste Scene?"),
             Tr("Paste over scene %1.\nContinue?").arg(SceneLabel(scene)), &cScenesForm::PerformPaste);
}

void cScenesForm::PerformPaste()
{
    const UWORD scene = SelectedSceneNumber();
    if (mClient && scene != ScenesScreen::cNoScene)
        mClient->Paste(scene);
}

void cScenesForm::LockButtonPressed()
{
    using namespace ScenesFormDetail;
    // The overlay already blocks the button without the edit right; this test also covers calls to
    // the slot that do not come from a touch.
    if (!HasPermission(eUserPermissionSceneEdit))
        return;
    const UWORD scene = SelectedSceneNumber();
    if (scene == ScenesScreen::cNoScene)
        return;
    // Only unlocking asks, and only with the store preference on. Locking an unlocked scene takes
    // no protection away, so it runs at once.
    AskOrRun(POPUP_UNLOCK, Preference(sPreference::SceneStoreConifmration) && SceneLocked(scene), Tr("Unlock Scene?"),
             Tr("Unlock scene %1.\nContinue?").arg(SceneLabel(scene)), &cScenesForm::PerformLock);
}

void cScenesForm::PerformLock()
{
    const UWORD scene = SelectedSceneNumber();
    if (!mClient || scene == ScenesScreen::cNoScene)
        return;
    // A busy data object sends nothing: the lock then keeps showing the
    // cached state.
    const bool sent = EngineDataReady();
    // Both values are read before ToggleLock, which may change what they report. An unlocked scene
    // with a ready data object is shown as locked straight away; with a busy one it stays shown as
    // unlocked.
    const bool locked = SceneLocked(scene);
    mClient->DedodUriData().ToggleLock(scene);
    UpdateForLock(0, sent ? !locked : locked);
}

void cScenesForm::RunUndo()
{
    if (mClient)
        mClient->UndoRecall();
}

void cScenesForm::RunDelete()
{
    const UWORD scene = SelectedSceneNumber();
    // The lock is tested again here for the same reason as in PerformStore: time passes between
    // the question and the answer.
    if (mClient && scene != ScenesScreen::cNoScene && !SceneLocked(scene))
        mClient->DeleteScene(scene);
}

void cScenesForm::RunAction(ePopup kind)
{
    // Must match the actions given to AskOrRun kind by kind. There is no default branch, so a
    // compiler that checks enum switches can point out a new kind that was not added.
    switch (kind)
    {
    case POPUP_DELETE:
        RunDelete();
        break;
    case POPUP_RECALL:
        PerformRecall();
        break;
    case POPUP_UNDO_RECALL:
        RunUndo();
        break;
    case POPUP_OVERWRITE:
        PerformStore();
        break;
    case POPUP_PASTE:
        PerformPaste();
        break;
    case POPUP_UNLOCK:
        PerformLock();
        break;
    case POPUP_COUNT:
        break;
    }
}

void cScenesForm::ActionPopupResult(cPopupMessage* Source, eMessageResult Result)
{
    // Finds the kind by comparing the popup with the remembered ones. A popup that is not among
    // them runs no action and leaves the list's connection alone.
    for (int kind = 0; kind < POPUP_COUNT; ++kind)
        if (Source && mPopups[size_t(kind)] == Source)
        {
            // Any answer but Yes skips the action. The list is connected again only afterwards, so
            // the action still sees the selection the question was about.
            if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
                RunAction(ePopup(kind));
            mSceneList->PublicRequestConnection();
            break;
        }
    // Done for each answer, Yes or No, to take back what AskOrRun switched on.
    if (mClient)
        mClient->InformWaitingForSceneEditConfirmation(false);
    ScenesScreen::DisableScreenTransition(false);
}

// ---- lock and buttons ----

void cScenesForm::UpdateForLock()
{
    const int row = mSceneList->GetSelectedIndex();
    // Leaves before SelectedSceneNumber is called, so an empty selection is not traced as an
    // error.
    if (row < 0)
        return;
    const UWORD scene = SelectedSceneNumber();
    if (scene == ScenesScreen::cNoScene || scene == ScenesScreen::cCurrentSettings)
        return;
    UpdateForLock(0, SceneLocked(scene));
}

void cScenesForm::UpdateForLock(UWORD /*unused*/, bool locked)
{
    // A locked scene must not get a new cross-fade time: touches on the box are suspended, and the
    // rotary is released in case it is holding the box already.
    mCrossFadeBox->SetMouseControlSuspended(locked);
    if (locked)
        ReleaseCrossFade();
    // Both conditions count: an unlocked scene does not bring the controls back while an empty cue
    // list has switched them off. Go, Copy, the recall filter and the embedded recall are not in
    // this list and stay usable on a locked scene.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mStoreButton, mDeleteButton, mPasteButton, mNameEdit, mDescriptionEdit})
        widget->setEnabled(!locked && mButtonsEnabled);
    // The text names what the next press will do, so a locked scene shows "Unlock".
    mLockButton->SetLabelText(locked ? ScenesFormDetail::Tr("Unlock", "Button label")
                                     : ScenesFormDetail::Tr("Lock", "Button label"));
}

void cScenesForm::ReleaseCrossFade()
{
    // The rotary would go on writing the cross-fade of a scene it may not edit.
    cFormServices::ReleaseExternalControllerWithin(mCrossFade);
    mCrossFadeBox->PublicRequestDisconnection();
}

void cScenesForm::SetButtonsEnabled(bool enabled)
{
    // Returning when nothing changes also protects the lock state: a repeated true would otherwise
    // enable Store and Delete again for a locked scene.
    if (enabled == mButtonsEnabled)
        return;
    mButtonsEnabled = enabled;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mCrossFade, mRecallButton, mUndoRecallButton, mStoreButton, mRecallSafesButton, mDeleteButton, mCopyButton,
             mPasteButton, mEmbeddedPatchRecallButton, mLockButton, mNameEdit, mDescriptionEdit})
        widget->setEnabled(enabled);
    // Nothing is selectable now, so the rotary is let go and the texts of the last scene are
    // removed.
    if (!enabled)
    {
        ReleaseCrossFade();
        mNameEdit->clear();
        mDescriptionEdit->clear();
    }
}

void cScenesForm::SceneHeaderChanged(UWORD SceneNumber)
{
    // News about other scenes is dropped here, since the fields show only the selected scene.
    if (mSceneList->GetSelectedIndex() < 0)
        return;
    const UWORD scene = SelectedSceneNumber();
    if (scene == ScenesScreen::cNoScene || scene == ScenesScreen::cCurrentSettings || scene != SceneNumber)
        return;
    ShowNameAndDescription(scene);
    // A lock changed elsewhere arrives by this way, so the buttons follow it without a new
    // selection.
    UpdateForLock(0, SceneLocked(scene));
}

void cScenesForm::SceneNameChanged(UWORD SceneNumber)
{
    if (mSceneList->GetSelectedIndex() >= 0 && SelectedSceneNumber() == SceneNumber && mClient)
    {
        SetSceneNameLabelText(mClient->DedodUriData().GetSceneName(SceneNumber));
        mSceneList->UpdateList();
    }
}

void cScenesForm::SceneDescriptionChanged(UWORD SceneNumber)
{
    if (mSceneList->GetSelectedIndex() >= 0 && SelectedSceneNumber() == SceneNumber && mClient)
        mDescriptionEdit->setPlainText(mClient->DedodUriData().GetSceneDescription(SceneNumber));
}

// ---- recall state ----

void cScenesForm::SceneRecalled(QString, UWORD)
{
    mSceneList->UpdateList();
}

void cScenesForm::LastSceneRecalledChanged(UWORD)
{
    mSceneList->UpdateList();
}

void cScenesForm::DedodUriSceneRecalCrossFadeUpdated()
{
    mSceneList->UpdateList();
}

void cScenesForm::SceneRecalActiveUpdated()
{
    mRecallActiveLabel->setVisible(mClient && mClient->IsRecallActive());
}

void cScenesForm::SceneUpdateAutoScopeActiveStatusChangedSlot(bool Active)
{
    // While Active is true, recall stays possible only if the client reports an update scope of 1;
    // without a client it is switched off. When Active is false the scope does not matter.
    const bool enabled = !Active || (mClient && mClient->GetRemoteUpdateScope() == 1);
    // The empty cue list still has the last word: with mButtonsEnabled false, both keys stay off
    // whatever the scope.
    mRecallButton->setEnabled(enabled && mButtonsEnabled);
    mUndoRecallButton->setEnabled(enabled && mButtonsEnabled);
}

// ---- name and description ----

bool cScenesForm::eventFilter(QObject* watched, QEvent* event)
{
    // The edit icons sit inside the right end of their fields.
    if (event->type() == QEvent::Resize && (watched == mNameEdit || watched == mDescriptionEdit))
    {
        auto* field = static_cast<QWidget*>(watched);
        cImageWidget* icon = watched == mNameEdit ? mNameEditIcon : mDescriptionEditIcon;
        // A 230 by 30 field with its 24 by 24 icon gives x = 230 - 24 - 4 = 202 and y = (30 - 24)
        // / 2 = 3. This must come before the name is fitted again, because the room for it is
        // measured up to the icon.
        icon->move(field->width() - icon->width() - 4, (field->height() - icon->height()) / 2);
        // The room for the name changed with the field.
        if (watched == mNameEdit)
            SetSceneNameLabelText(mSceneName);
    }
    if (event->type() == QEvent::MouseButtonRelease && mButtonsEnabled)
    {
        // An event filter also sees mouse events sent to a disabled widget, so the enabled state
        // has to be tested here; otherwise a locked scene's name could be edited.
        if (watched == mNameEdit && mNameEdit->isEnabled())
        {
            NameButtonPressed();
            // Returning true ends the event here, so the field itself does not handle the release.
            // Resize events fall through to the base class, as the field still needs them.
            return true;
        }
        if (watched == mDescriptionEdit && mDescriptionEdit->isEnabled())
        {
            DescriptionButtonPressed();
            return true;
        }
    }
    return cFormBaseTouchScreenTypeAware::eventFilter(watched, event);
}

void cScenesForm::OpenKeyboard(eKeyboardField field)
{
    const UWORD scene = SelectedSceneNumber();
    if (!mClient || scene == ScenesScreen::cNoScene)
        return;
    // KeyboardResult reads the selected scene again when the keyboard closes. Disconnecting the
    // list keeps the selection from moving in between, which would give the text to another scene.
    mSceneList->PublicRequestDisconnection();
    // Name and description share one keyboard, so this records which of the two the answer belongs
    // to.
    mKeyboardField = field;
    const bool name = field == FIELD_NAME;
    MakeKeyboard();
    // The shared keyboard still has the limits of its last use, so line mode and length are set
    // anew each time. The number of lines matters only for the description.
    mKeyboard->SetMultiLine(!name);
    if (!name)
        mKeyboard->SetMaxLines(cDescriptionLines);
    mKeyboard->SetMaxLength(name ? cNameLength : cDescriptionLength);
    // Takes the full text from the client and not from the field, where a long name may be
    // shortened with dots.
    mKeyboard->SetText(name ? mClient->DedodUriData().GetSceneName(scene)
                            : mClient->DedodUriData().GetSceneDescription(scene));
    // A QRect built from two corner points includes both, so this is 734 by 327 before scaling:
    // 761 - 28 + 1 and 481 - 155 + 1.
    mKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(QRect(QPoint(28, 155), QPoint(761, 481))), this, false);
}

void cScenesForm::MakeKeyboard()
{
    // Made on first use and kept. Scaling and connecting happen only this once, so later openings
    // neither scale the keyboard again nor deliver its result twice.
    if (mKeyboard)
        return;
    mKeyboard = new cKeyboardForm(QString(), ScenesScreen::ApplyCancelButtons(), eCharSetFullKeyboard, 0, this);
    mKeyboard->setObjectName(QStringLiteral("ScenesFormKeyboard"));
    mKeyboard->hide();
    cZEMScreenScaling::ScaleWidgetUIChildren(mKeyboard);
    cZEMScreenScaling::ScaleWidget(mKeyboard);
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenesForm::KeyboardResult);
}

void cScenesForm::NameButtonPressed()
{
    OpenKeyboard(FIELD_NAME);
}

void cScenesForm::DescriptionButtonPressed()
{
    OpenKeyboard(FIELD_DESCRIPTION);
}

void cScenesForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (!Source || Source != mKeyboard)
        return;
    const UWORD scene = SelectedSceneNumber();
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION && mClient && scene != ScenesScreen::cNoScene)
    {
        // Cut to what the scene header will keep, so the field shows at once the same text that
        // will later come back from the data object.
        const QString text = ScenesFormDetail::AsStored(mKeyboard->GetText());
        // A busy data object sends nothing: the field keeps the cached text.
        const bool sent = EngineDataReady();
        cSceneManagerIntermediateData& data = mClient->DedodUriData();
        if (mKeyboardField == FIELD_NAME)
        {
            data.SetSceneName(scene, text);
            // If the text was sent it is shown without waiting for the client's report. Otherwise
            // the cached name is shown again, so the field does not claim a change that did not
            // happen.
            SetSceneNameLabelText(sent ? text : data.GetSceneName(scene));
        }
        else if (mKeyboardField == FIELD_DESCRIPTION)
        {
            data.SetSceneDescription(scene, text);
            mDescriptionEdit->setPlainText(sent ? text : data.GetSceneDescription(scene));
        }
    }
    // Runs for Apply and Cancel alike. Closing, forgetting the field and connecting the list again
    // undo what OpenKeyboard did.
    mKeyboard->Close();
    mKeyboardField = FIELD_NONE;
    mSceneList->PublicRequestConnection();
}

void cScenesForm::SetSceneNameLabelText(QString text)
{
    // The full name is kept because the field may show a shortened one; after a resize,
    // eventFilter fits it again from here.
    mSceneName = text;
    // The room ends at the icon, less a gap of 4 and the field's scaled padding. With the icon at
    // x = 202 and scale 1 this leaves 194 pixels.
    const int available = int(mNameEditIcon->x() - 4 - 4 * cScreenScaling::GetScalingFactor());
    const QFontMetrics metrics(mNameEdit->font());
    QString shown = text;
    if (metrics.horizontalAdvance(text) > available)
    {
        shown = text + QStringLiteral("...");
        // Each round drops the three dots and one letter, then adds the dots again: "Opening..."
        // becomes "Openin...". The size test stops at one letter and the dots, so the loop ends
        // even in a field too narrow for that.
        while (metrics.horizontalAdvance(shown) > available && shown.size() >= 5)
            shown = shown.left(shown.size() - 4) + QStringLiteral("...");
    }
    mNameEdit->setText(shown);
}

// ---- recall filter and embedded recall ----

void cScenesForm::RecallSafesPressed()
{
    cFormServices::ReleaseExternalController(this);
    const UWORD scene = SelectedSceneNumber();
    // The form is made here on the first press. If it cannot be made, the button does nothing.
    if (scene == ScenesScreen::cNoScene || !MakeRecallFilterForm())
        return;
    // Only the request is made here. The form appears when the client reports the filter, in
    // DedodUriSceneRecallFilterReceived, which uses this number to tell that a request is open.
    mRecallFilterScene = scene;
    // The filter form counts scenes from 1, so scene 0 is passed as 1, while mRecallFilterScene
    // keeps the count from 0 for writing back.
    mRecallFilterForm->SetScene(UWORD(scene + 1));
    mRecallFilterForm->SetLocked(SceneLocked(scene));
}

void cScenesForm::DedodUriSceneRecallFilterReceived()
{
    // A filter report with no request open is ignored, for instance one that arrives after the
    // filter was closed.
    if (!mRecallFilterFormBase || mRecallFilterScene == ScenesScreen::cNoScene)
        return;
    mListPanel->hide();
    mControlsPanel->hide();
    mRecallFilterFormBase->show();
    mRecallFilterFormBase->raise();
    // Help that is open belongs to the old key, so it is hidden before the key changes to the
    // filter's page.
    cFormServices::HideHelp(this);
    mHelpSubKey = QStringLiteral("RecallFilter");
    mRecallFilterShown = true;
}

void cScenesForm::RecallSafesClosing(bool ApplyChanges)
{
    cFormServices::ReleaseExternalController(this);
    // Changes are written to the scene the filter was opened for, whatever is selected by now. The
    // range test keeps a close without an open scene from writing anything.
    if (ApplyChanges && mClient && mRecallFilterForm && mRecallFilterScene < ScenesScreen::cSceneCount)
    {
        // The filter has two halves, one for each data object, and both must be written or the
        // scene would keep half of its old filter.
        mClient->DedodUriData().SetDedodUriRecallFilter(mRecallFilterScene,
                                                        mRecallFilterForm->GetDedodUriSceneSafesOrRecallFilter());
        mClient->SurfaceData().SetSurfaceRecallFilter(mRecallFilterScene,
                                                      mRecallFilterForm->GetSurfaceSceneSafesOrRecallFilter());
    }
    // Both marks are cleared together: the flag gives the list and tab handling back, and cNoScene
    // makes a late filter report harmless, so it cannot open the form again.
    mRecallFilterShown = false;
    mRecallFilterScene = ScenesScreen::cNoScene;
    if (mRecallFilterFormBase)
        mRecallFilterFormBase->hide();
    cFormServices::HideHelp(this);
    mHelpSubKey = QStringLiteral("SceneManagerOnly");
    mListPanel->show();
    mControlsPanel->show();
}

void cScenesForm::EmbeddedPatchRecallButtonPressed()
{
    const UWORD scene = SelectedSceneNumber();
    if (scene == ScenesScreen::cNoScene)
        return;
    // The scene must be set before Display, since the form is made once and still holds the scene
    // of its last use.
    mEmbeddedRecallForm->SetStoreSceneNumber(scene);
    mEmbeddedRecallForm->Display();
}

void cScenesForm::EmbeddedPatchRecallFormState(bool Displaying)
{
    // Remembered for AboutToShowForm, which must not connect the list while the embedded recall
    // form lies over it.
    mEmbeddedRecallDisplayed = Displaying;
    cFormServices::HideHelp(this);
    mHelpSubKey = Displaying ? QStringLiteral("EmbeddedPatchRecall") : QStringLiteral("SceneManagerOnly");
}

// ---- rights, configuration, preferences ----

void cScenesForm::PermissionChanged(bool Granted, eUserPermissions Permission, bool InitialChange)
{
    // Only the loss of the edit right needs action here; the overlays take care of blocking the
    // controls.
    if (Permission != eUserPermissionSceneEdit || Granted)
        return;
    // Without the edit right the rotary lets go of the cross-fade.
    ReleaseCrossFade();
    // Changes made while the user still had the right are kept, so the filter closes with apply.
    // The first report after a start leaves the filter alone.
    if (!InitialChange && mRecallFilterShown)
        RecallSafesClosing(true);
}

void cScenesForm::InputOrMixerConfigurationChanged()
{
    if (mRecallFilterShown)
        RecallSafesClosing(false);
}

void cScenesForm::SceneStoreConifmrationChange(bool Value)
{
    // This slot and the seven after it only move a switch to match its preference. Their switches
    // cannot be null, because CreateSetupMenuPopup stores each one before it connects the signal.
    mOptions[OPTION_OVERWRITE_CONFIRMATION]->SetState(Value ? 1 : 0);
}

void cScenesForm::SceneRecallConifmrationChange(bool Value)
{
    mOptions[OPTION_RECALL_CONFIRMATION]->SetState(Value ? 1 : 0);
}

void cScenesForm::SceneDisplayLastRecalledChange(bool Value)
{
    mOptions[OPTION_DISPLAY_LAST_RECALLED]->SetState(Value ? 1 : 0);
}

void cScenesForm::SceneAutoUpdateChange(bool Value)
{
    mOptions[OPTION_AUTO_STORE]->SetState(Value ? 1 : 0);
}

void cScenesForm::SceneAutoIncrementChange(bool Value)
{
    mOptions[OPTION_AUTO_INCREMENT]->SetState(Value ? 1 : 0);
}

void cScenesForm::SceneMoveCurrentWithEmbedded(bool Value)
{
    mOptions[OPTION_TRACK_EMBEDDED]->SetState(Value ? 1 : 0);
}

void cScenesForm::SceneGoOnTouchChange(bool Value)
{
    mOptions[OPTION_GO_ON_TOUCH]->SetState(Value ? 1 : 0);
}

void cScenesForm::SceneDisableSurfaceControlsChange(bool Value)
{
    mOptions[OPTION_DISABLE_SURFACE_CONTROLS]->SetState(Value ? 1 : 0);
}

// ---- show and hide ----

void cScenesForm::AboutToShowForm()
{
    // On the unified screen type the corner form's scene animation is suppressed while this screen
    // is shown. The cast gives null if the corner holds another kind of form, and then nothing is
    // done.
    const iUIShellForms* forms = mServices.GetShellForms();
    if (mUnified && forms)
        if (auto* corner = dynamic_cast<iSceneIndicationCorner*>(forms->GetNorthWestCornerForm()))
            corner->SetSceneAnimationSuppressed(true);
    // The list takes its connection back only when it is really in view, not while the recall
    // filter or the embedded recall form covers it.
    if (!mRecallFilterShown && !mEmbeddedRecallDisplayed)
        mSceneList->PublicRequestConnection();
    cFormBaseTouchScreenTypeAware::AboutToShowForm();
}

void cScenesForm::AboutToHideForm()
{
    // The counterpart of AboutToShowForm: without it the animation would stay suppressed after the
    // screen is left.
    const iUIShellForms* forms = mServices.GetShellForms();
    if (mUnified && forms)
        if (auto* corner = dynamic_cast<iSceneIndicationCorner*>(forms->GetNorthWestCornerForm()))
            corner->SetSceneAnimationSuppressed(false);
    cFormBaseTouchScreenTypeAware::AboutToHideForm();
}

bool cScenesForm::TabCanClose() const
{
    if (!mRecallFilterShown || !mRecallFilterFormBase)
        return true;
    // While the filter is open, the decision is left to it, as it is the one that may hold
    // unfinished edits.
    return mRecallFilterFormBase->TabCanClose();
}

cSwitchWidget* cScenesForm::GetButton(const char* objectName) const
{
    // Widgets keep their names without the member prefix.
    QString name = QString::fromLatin1(objectName);
    // "mStoreButton" is looked up as "StoreButton", and names such as "GoOnTouchSwitch" pass
    // unchanged. The search covers nested children and gives null when nothing matches.
    if (name.startsWith(QLatin1Char('m')))
        name.remove(0, 1);
    return findChild<cSwitchWidget*>(name);
}

cPopupMessage* cScenesForm::GetPopup(ePopup popup) const
{
    // Gives null if no such question was asked yet or its popup has been destroyed since.
    // POPUP_COUNT is not a popup and must not be passed.
    return mPopups[size_t(popup)];
}
