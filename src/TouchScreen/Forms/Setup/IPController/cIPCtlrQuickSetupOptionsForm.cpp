/*
 * Shows and edits the defaults of one side's IP controllers: the mix channel, the functions of the
 * upper and lower strip keys, the PAFL number and the rotary shift function. The UI manager picked
 * in the constructor holds the stored values, and the widgets are a view of them. A mix pick waits
 * for Apply or Cancel and can hold up closing, while the other controls store each change at once.
 * Every store first passes MayStore, and a refused list or number change puts the stored values
 * back on screen. While mRestoring is set, the change handlers store nothing, so values written by
 * the code are not taken for user edits.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrQuickSetupOptionsForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace
{
// This and the next constant are style numbers that Font() looks up in the font manager, not point
// sizes.
constexpr int cOptionsLabelFont = 14;
constexpr int cOptionsValueFont = 25;
// Counted in bytes, without the terminating zero. The longest name built here, "IPCtlr DedodUri UI
// Upper Key Function Select", has 44, so none is cut at present.
constexpr int cMaximumDriverName = 63;
constexpr int cLabelSpacing = 2;

// The order here is the order of the list rows. The manager is given the function itself and never
// its row, so rows may be moved without changing the meaning of stored settings. Unused must stay
// first, because ShowStoredDefaults falls back to row 0.
constexpr eSoftFunction cSurfaceFunctions[] = {
    eSoftFunctionUnused,      eSoftFunctionMute,           eSoftFunctionSel,     eSoftFunctionMix,
    eSoftFunctionPAFL,        eSoftFunctionTalkbackAssign, eSoftFunctionLevelUp, eSoftFunctionLevelDown,
    eSoftFunctionSendLevelUp, eSoftFunctionSendLevelDown};
// The same set without Sel and Mix, so rows differ between the sides: PAFL is row 4 in the list
// above and row 2 here. A row only has meaning together with the mSoftKeyFunctions of its own
// form.
constexpr eSoftFunction cTarvexFunctions[] = {
    eSoftFunctionUnused,  eSoftFunctionMute,      eSoftFunctionPAFL,        eSoftFunctionTalkbackAssign,
    eSoftFunctionLevelUp, eSoftFunctionLevelDown, eSoftFunctionSendLevelUp, eSoftFunctionSendLevelDown};
// Main is offered as a type although it is stored as an empty key; StoredMixShown and
// PickedMixStored convert between the two.
constexpr eChannelStripType cMixTypes[] = {eChannelStripMain,        eChannelStripMonoAux,      eChannelStripStereoAux,
                                           eChannelStripMonoFXSend,  eChannelStripStereoFXSend, eChannelStripMonoMatrix,
                                           eChannelStripStereoMatrix};

const sFontStyle& Font(const iUIStyles& styles, int style)
{
    return styles.TouchScreenFonts()->Style(style);
}

// The context is spelled out because a free function has no tr() of its own; it has to match the
// context used in the translation files.
QString Text(const char* text)
{
    return QCoreApplication::translate("cIPCtlrQuickSetupOptionsForm", text);
}

cSwitchWidget* MixButton(QWidget* parent, const char* name, QRect place, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(label);
    return button;
}

// Both parts must be unset: a key of type None with a number other than 0 does not count as empty.
bool IsEmptyKey(sChannelStripKey key)
{
    return key.mType == eChannelStripNone && key.mNumber == 0;
}
} // namespace

// The side is fixed for the life of the form: it selects the manager, the function list, the
// driver names and whether a PAFL number box is built.
cIPCtlrQuickSetupOptionsForm::cIPCtlrQuickSetupOptionsForm(const cTouchScreenServices& services, bool dedodUri,
                                                           QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mDedodUri(dedodUri)
{
    setObjectName(QStringLiteral("IPCtlrQuickSetupOptionsForm"));
    if (const iUIIPControllers* ipControllers = mServices.GetIPControllers())
        mUIManager =
            dedodUri ? ipControllers->GetIPCtlrDedodUriUIManager() : ipControllers->GetIPCtlrSurfaceUIManager();
    // Reached when the IP controller services are absent or have no manager for this side. qFatal
    // ends the program, which is why the rest of the class uses mUIManager without a null check.
    if (!mUIManager)
        qFatal("cIPCtlrQuickSetupOptionsForm: the side's IP-controller UI manager does not exist");
    if (dedodUri)
        mSoftKeyFunctions = QList<eSoftFunction>(std::begin(cTarvexFunctions), std::end(cTarvexFunctions));
    else
        mSoftKeyFunctions = QList<eSoftFunction>(std::begin(cSurfaceFunctions), std::end(cSurfaceFunctions));

    // The order matters. The later steps use the widgets made here, and the stored values are put
    // in before ConnectSignals, so filling the lists does not run the change handlers.
    CreateUI();
    InitialiseSoftControlsPanelWidgets();
    ConnectSignals();
    // Sizes and positions set in CreateUI are unscaled and are converted here once. A child widget
    // added after these two calls is not covered by them, as is the case for the popups.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
}

cIPCtlrQuickSetupOptionsForm::~cIPCtlrQuickSetupOptionsForm() = default;

cListSelectionWidget* cIPCtlrQuickSetupOptionsForm::MakeList(QWidget* component, const char* name)
{
    auto* list = new cListSelectionWidget(component);
    list->setObjectName(QLatin1String(name));
    // The fifth item style: no font, in red.
    static const sFontStyle unset;
    list->Init(this, this, Font(mServices.GetStyles(), cOptionsValueFont),
               Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
               Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
               Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED), unset);
    list->setFixedSize(180, 35);
    return list;
}

// Registers a list with the external controllers under a name. The result is null when there is no
// controller manager; the list can then still be used on screen.
cListboxControlDriverWrapper* cIPCtlrQuickSetupOptionsForm::MakeListDriver(cListSelectionWidget* list, const char* name)
{
    cExternalControllerManager* controllers = mServices.GetControllers();
    if (!controllers)
        return nullptr;
    const QByteArray cut = QByteArray(name).left(cMaximumDriverName);
    // Held while the driver is constructed and released on return.
    cSyscallPollLocker lock;
    return new cListboxControlDriverWrapper(list->GetUserControl(), cut.constData(), controllers,
                                            cListboxControlDriverWrapper::INDEX_DRIVER);
}

void cIPCtlrQuickSetupOptionsForm::CreateUI()
{
    resize(cWidth, cHeight);
    setWindowTitle(QStringLiteral("Form"));
    mMixPanel = new cStyledPanel(this);
    mMixPanel->setObjectName(QStringLiteral("mMixPanel"));
    mMixPanel->setGeometry(20, 50, 521, 151);
    mMixPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mChannelSelectFrame = new QWidget(mMixPanel);
    mChannelSelectFrame->setObjectName(QStringLiteral("mChannelSelectFrame"));
    mChannelSelectFrame->setGeometry(30, 20, 478, 65);
    mChannelSelectForm = new cChannelSelectForm(mServices, this,
                                                mDedodUri ? QStringLiteral("IPCtlr DedodUri UI Mix Chan Form")
                                                          : QStringLiteral("IPCtlr Surface UI Mix Chan Form"),
                                                mChannelSelectFrame);
    mChannelSelectForm->SetChannelTypes(sChannelTypes{cMixTypes, UWORD(std::size(cMixTypes))},
                                        Text("Mix Channel Type"));
    mMixApplySwitch = MixButton(mMixPanel, "mMixApplySwitch", QRect(140, 100, 100, 30), "MOMENTARY_GREEN",
                                IPCtlrSetupParts::ButtonLabel("Apply"));
    mMixCancelSwitch = MixButton(mMixPanel, "mMixCancelSwitch", QRect(280, 100, 100, 30), "MOMENTARY_RED",
                                 IPCtlrSetupParts::ButtonLabel("Cancel"));
    // The form's signals are not connected yet, so the switches and the number box are brought
    // into line by hand in the lines below.
    mChannelSelectForm->SetSelectedChannelStripKey(StoredMixShown());
    UpdateMixPanelSwitches();
    // Main has no channel number to choose. SelectedMixChannelTypeChanged applies the same rule
    // once signals are connected.
    mChannelSelectForm->DisableChannelNumberBox(StoredMixShown().mType == eChannelStripMain);
    UpdateMixPanelSwitches();

    mSoftControlsPanel = new cStyledPanel(this);
    mSoftControlsPanel->setObjectName(QStringLiteral("mSoftControlsPanel"));
    mSoftControlsPanel->setGeometry(20, 210, 521, 251);
    mSoftControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    const char* side = mDedodUri ? "IPCtlr DedodUri UI " : "IPCtlr Surface UI ";
    // Each labelled list follows the same steps: the component is created, the list is made as its
    // child, and Init then joins it with its label.
    mUpperKeysLabeledComponent = new cLabeledComponent(mSoftControlsPanel);
    mUpperKeysLabeledComponent->setGeometry(170, 20, 180, 60);
    mUpperKeySelect = MakeList(mUpperKeysLabeledComponent, "mUpperKeySelect");
    mUpperKeysLabeledComponent->Init(Text("Upper Strip Key Function"), Font(mServices.GetStyles(), cOptionsLabelFont),
                                     mUpperKeySelect, cLabelSpacing, LABEL_ABOVE);
    mLowerKeysLabeledComponent = new cLabeledComponent(mSoftControlsPanel);
    mLowerKeysLabeledComponent->setGeometry(170, 100, 180, 60);
    mLowerKeySelect = MakeList(mLowerKeysLabeledComponent, "mLowerKeySelect");
    mLowerKeysLabeledComponent->Init(Text("Lower Strip Key Function"), Font(mServices.GetStyles(), cOptionsLabelFont),
                                     mLowerKeySelect, cLabelSpacing, LABEL_ABOVE);
    // Both lists get the same rows in the order of mSoftKeyFunctions, so that row n is
    // mSoftKeyFunctions[n]. The change handlers, ShowStoredDefaults and CheckForPAFLSelection all
    // index by this rule; an extra or skipped row would store the wrong function.
    for (eSoftFunction function : mSoftKeyFunctions)
    {
        const QString name = cProjectUIUtility::GetSoftkeyFunctionName(function);
        mUpperKeySelect->AddItem(name, false);
        mLowerKeySelect->AddItem(name, false);
    }
    mUpperKeySelect->UpdateList();
    mLowerKeySelect->UpdateList();
    mUpperKeyDriver = MakeListDriver(mUpperKeySelect, (QByteArray(side) + "Upper Key Function Select").constData());
    mLowerKeyDriver = MakeListDriver(mLowerKeySelect, (QByteArray(side) + "Lower Key Function Select").constData());

    // Created on both sides, so CheckForPAFLSelection can show and hide it without asking which
    // side it is on. Only the number box and its driver depend on the side.
    mPAFLNumberComponent = new cLabeledComponent(mSoftControlsPanel);
    mPAFLNumberComponent->setObjectName(QStringLiteral("mPAFLNumberComponent"));
    mPAFLNumberComponent->setGeometry(380, 60, 100, 65);
    if (mDedodUri)
    {
        mPAFLNumberBox = new cValueWidget(this);
        mPAFLNumberBox->setObjectName(QStringLiteral("mPAFLNumberBox"));
        mPAFLNumberBox->Init(Font(mServices.GetStyles(), cOptionsValueFont), cValueWidgetBase::eDisplayStyle(0));
        mPAFLNumberBox->setFixedSize(80, 40);
        mPAFLNumberComponent->Init(QCoreApplication::translate("cUICommonTr", "PAFL Number"),
                                   Font(mServices.GetStyles(), cOptionsLabelFont), mPAFLNumberBox, cLabelSpacing,
                                   LABEL_ABOVE);
        mPAFLNumberComponent->hide();
        // Static because the driver is handed its address, which has to stay valid after this
        // function returns.
        static const cKVCCFormat plainNumber;
        // Covers the creation of the driver as well as the first value posted to it, up to the end
        // of this block.
        cSyscallPollLocker lock;
        mPAFLNumberDriver =
            new cUserControlDriverWrapper(&plainNumber, mPAFLNumberBox, "IPCtlr SoftKey Form PAFL Edit", 1, 10, false,
                                          mServices.GetControllers(), cUserControl::eContinuousControllerType(0));
        if (cKVCCValueInterpreterQObject* interpreter = mPAFLNumberDriver->GetValueInterpreter())
            mPAFLNumberBox->ConnectToValueInterpreter(interpreter);
        // The bottom of the shown range of 1 to 10. The stored number replaces it when
        // CheckForPAFLSelection finds a key set to PAFL.
        mPAFLNumberDriver->PostContinuousControllerValue(1);
    }

    mCCLabeledComponent = new cLabeledComponent(mSoftControlsPanel);
    mCCLabeledComponent->setGeometry(170, 180, 180, 60);
    mCCShiftSelect = MakeList(mCCLabeledComponent, "mCCShiftSelect");
    mCCLabeledComponent->Init(Text("Rotary Shift Function"), Font(mServices.GetStyles(), cOptionsLabelFont),
                              mCCShiftSelect, cLabelSpacing, LABEL_ABOVE);
    // Unlike the key functions, a row here is itself the stored value: CCShiftFunctionChanged
    // casts the row to the enum and ShowStoredDefaults casts back. The rows must therefore follow
    // the enum values from 0 without gaps.
    for (int shift : {eIPCtlrCCShiftUnused, eIPCtlrCCShiftPan})
        mCCShiftSelect->AddItem(QString::fromLatin1(cIPCtlrUIUtility::GetCCShiftFunctionName(shift)), false);
    mCCShiftSelect->UpdateList();
    mCCShiftDriver = MakeListDriver(mCCShiftSelect, (QByteArray(side) + "CC Shift Function Select").constData());
    if (mUIManager->GetCurrentType() == eIPControllerFennix)
        mCCShiftSelect->setEnabled(false);

    mCloseSwitch = new cSwitchWidget(this);
    mCloseSwitch->setObjectName(QStringLiteral("mCloseSwitch"));
    mCloseSwitch->setFixedSize(55, 30);
    // With a width of 55 this leaves one unscaled pixel free at the right edge.
    mCloseSwitch->move(cWidth - 56, 1);
    SetSwitchWidgetStyleAndFonts(mCloseSwitch, QStringLiteral("MOMENTARY_RED"));
    mCloseSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::RequestClose);

    // Over everything but Close; the page's own overlay does not reach the panel.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionIPControllerSetup);
    // The overlay was created later and would lie on top of the switch; raising the switch lets a
    // user without the permission still leave the page.
    mCloseSwitch->raise();
}

// Writes the manager's key functions, PAFL number and shift function into the widgets. It serves
// both the first fill and the undoing of a refused change. The mix pick is left alone.
void cIPCtlrQuickSetupOptionsForm::ShowStoredDefaults()
{
    // Setting a row can call the change handlers, which would store the half-restored state or,
    // when permission is missing, call this method again. The flag makes them return before that.
    mRestoring = true;
    // Row 0 (Unused) is the fallback for a stored function this side does not offer. With Sel
    // stored and the shorter list in use, the loop finds no match and the key shows Unused; the
    // stored value is not changed by this.
    mUpperKeySelect->SetCurrentIndex(0);
    mLowerKeySelect->SetCurrentIndex(0);
    for (int index = 0; index < mSoftKeyFunctions.size(); ++index)
    {
        if (mSoftKeyFunctions[index] == mUIManager->GetDefaultUpperSoftKeyFunction())
            mUpperKeySelect->SetCurrentIndex(index);
        if (mSoftKeyFunctions[index] == mUIManager->GetDefaultLowerSoftKeyFunction())
            mLowerKeySelect->SetCurrentIndex(index);
    }
    // Called directly because the number box must be right even if no row changed, for instance
    // after a refused PAFL number. It runs before the flag is cleared, so a change reported during
    // the post is ignored.
    CheckForPAFLSelection();
    mCCShiftSelect->SetCurrentIndex(int(mUIManager->GetDefaultCCShiftFunction()));
    mRestoring = false;
}

void cIPCtlrQuickSetupOptionsForm::InitialiseSoftControlsPanelWidgets()
{
    ShowStoredDefaults();
}

void cIPCtlrQuickSetupOptionsForm::ConnectSignals()
{
    connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
            &cIPCtlrQuickSetupOptionsForm::SelectedUnitChanged);
    connect(mUIManager, &cIPCtlrUIManager::MixChannelChanged, this,
            &cIPCtlrQuickSetupOptionsForm::DefaultMixChangedSlot);
    connect(mChannelSelectForm, &cChannelSelectForm::SelectionValidityChanged, this,
            &cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches);
    connect(mChannelSelectForm, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrQuickSetupOptionsForm::SelectedMixChannelTypeChanged);
    connect(mMixApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::MixApplySwitchPressed);
    connect(mMixCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::MixCancelSwitchPressed);
    connect(mUpperKeySelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::UpperKeyFunctionChanged);
    connect(mLowerKeySelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::LowerKeyFunctionChanged);
    // There is a driver only on the side that has the number box.
    if (mPAFLNumberDriver)
        if (cKVCCValueInterpreterQObject* interpreter = mPAFLNumberDriver->GetValueInterpreter())
            connect(interpreter, &cKVCCValueInterpreterQObject::ValueChanged, this,
                    &cIPCtlrQuickSetupOptionsForm::PAFLNumberChanged);
    connect(mCCShiftSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::CCShiftFunctionChanged);
}

// Builds the two questions CheckClose can ask. The button arrays are static, so they are filled
// when the first form is built and shared by later ones; their labels keep the language of that
// moment. Each has four entries, with BUTTON_NONE in the unused ones.
void cIPCtlrQuickSetupOptionsForm::CreatePopups()
{
    using IPCtlrSetupParts::MakePopup;
    static const sButtonDetail unsaved[] = {
        {IPCtlrSetupParts::ButtonLabel("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80, QStringLiteral("MOMENTARY_GREEN")},
        {IPCtlrSetupParts::ButtonLabel("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80, QStringLiteral("MOMENTARY_RED")},
        {IPCtlrSetupParts::ButtonLabel("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_DEFAULT")},
        BUTTON_NONE};
    // Has no Apply button, because an invalid selection must not be stored.
    static const sButtonDetail invalid[] = {
        {IPCtlrSetupParts::ButtonLabel("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80, QStringLiteral("MOMENTARY_RED")},
        {IPCtlrSetupParts::ButtonLabel("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_DEFAULT")},
        BUTTON_NONE,
        BUTTON_NONE};
    // No icon; the answers reach ActionPopupResult.
    mUnsavedChangesPopup =
        new cPopupMessage(this, Text("Unsaved Changes"), Text("Apply/Discard alterations or press Cancel to return."),
                          unsaved, eMessageIcon(-1), true, true, this, false);
    mInvalidUnsavedChangesPopup =
        new cPopupMessage(this, Text("Invalid Unsaved Changes"), Text("Discard alterations or press Cancel to return."),
                          invalid, eMessageIcon(-1), true, true, this, false);
}

// An empty stored key is shown as Main with number 0; any other key is shown as it is.
sChannelStripKey cIPCtlrQuickSetupOptionsForm::StoredMixShown() const
{
    const sChannelStripKey stored = mUIManager->GetMixChannelKey();
    return IsEmptyKey(stored) ? sChannelStripKey(eChannelStripMain, 0) : stored;
}

// The reverse of StoredMixShown: any pick of type Main becomes a default-constructed key, whatever
// its number. Other picks are passed on unchanged.
sChannelStripKey cIPCtlrQuickSetupOptionsForm::PickedMixStored() const
{
    const sChannelStripKey picked = mChannelSelectForm->mSelectedChannelStripKey;
    return picked.mType == eChannelStripMain ? sChannelStripKey() : picked;
}

// Compares the pick with the stored key, treating an empty stored key and a picked Main as the
// same. Stored empty and picked Main 0 gives false although the keys differ; stored mono aux 3 and
// picked mono aux 4 gives true.
bool cIPCtlrQuickSetupOptionsForm::IsUnsaved() const
{
    const sChannelStripKey stored = mUIManager->GetMixChannelKey();
    const sChannelStripKey picked = mChannelSelectForm->mSelectedChannelStripKey;
    if (IsEmptyKey(stored) && picked.mType == eChannelStripMain)
        return false;
    return !(stored == picked);
}

// Asks the overlay for its permission state, so blocking the screen and refusing a store follow
// the same answer. It is asked at each store as well, because an overlay only stops input on the
// screen, while driven controls can also change through their drivers. A refusal is traced with
// the name given in what.
bool cIPCtlrQuickSetupOptionsForm::MayStore(const char* what) const
{
    if (mPermissionOverlay->GetPermissionState())
        return true;
    KV_ERR("%s not stored: the user lacks the IP-controller setup permission", what);
    return false;
}

// Apply needs a pick that is both changed and valid. Cancel needs only a change, so the user can
// always get back from an invalid one.
void cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches()
{
    const bool unsaved = IsUnsaved();
    mMixApplySwitch->setEnabled(unsaved && mChannelSelectForm->IsSelectionValid());
    mMixCancelSwitch->setEnabled(unsaved);
}

void cIPCtlrQuickSetupOptionsForm::SelectedMixChannelTypeChanged(eChannelStripType Type)
{
    mChannelSelectForm->DisableChannelNumberBox(Type == eChannelStripMain);
}

// Shared by the Apply switch and the Apply answer of the popup. The switches are refreshed after a
// refusal too: the pick then still differs from the stored key, and Cancel remains available.
void cIPCtlrQuickSetupOptionsForm::ApplyMix()
{
    if (MayStore("Mix channel"))
        mUIManager->SetMixChannelKey(PickedMixStored());
    UpdateMixPanelSwitches();
}

void cIPCtlrQuickSetupOptionsForm::MixApplySwitchPressed()
{
    ApplyMix();
}

void cIPCtlrQuickSetupOptionsForm::MixCancelSwitchPressed()
{
    mChannelSelectForm->SetSelectedChannelStripKey(StoredMixShown());
    UpdateMixPanelSwitches();
}

// A change of the stored mix replaces the pick on screen, including one not yet applied. The key
// comes from the signal, so the mapping of empty to Main is repeated here instead of calling
// StoredMixShown.
void cIPCtlrQuickSetupOptionsForm::DefaultMixChangedSlot(sChannelStripKey Key)
{
    mChannelSelectForm->SetSelectedChannelStripKey(IsEmptyKey(Key) ? sChannelStripKey(eChannelStripMain, 0) : Key);
    UpdateMixPanelSwitches();
}

// Shows the PAFL number while at least one of the two keys is set to PAFL and hides it otherwise.
// When shown, it is loaded from the manager again.
void cIPCtlrQuickSetupOptionsForm::CheckForPAFLSelection()
{
    const auto isPAFL = [this](const cListSelectionWidget* list) {
        // A list may have no current row, so the row is checked before it is used as an index.
        const int index = list->CurrentIndex();
        return index >= 0 && index < mSoftKeyFunctions.size() && mSoftKeyFunctions[index] == eSoftFunctionPAFL;
    };
    if (!isPAFL(mUpperKeySelect) && !isPAFL(mLowerKeySelect))
    {
        mPAFLNumberComponent->hide();
        return;
    }
    mPAFLNumberComponent->show();
    if (mPAFLNumberDriver)
    {
        cSyscallPollLocker lock;
        // The manager counts from 0 and the box from 1: stored 3 is posted as 4. PAFLNumberChanged
        // turns the 4 back into 3, finds it equal to the stored number and stores nothing, so the
        // post does not loop.
        mPAFLNumberDriver->PostContinuousControllerValue(UWORD(mUIManager->GetPAFLNumber() + 1));
    }
}

void cIPCtlrQuickSetupOptionsForm::UpperKeyFunctionChanged()
{
    // Comes before the mRestoring check on purpose: the number's visibility has to follow the rows
    // during a restore as well, only storing is held back.
    CheckForPAFLSelection();
    if (mRestoring)
        return;
    const int index = mUpperKeySelect->CurrentIndex();
    if (index < 0 || index >= mSoftKeyFunctions.size())
        return;
    // Permission is asked for only after the row proved usable. On refusal the list would
    // otherwise go on showing a function that was not stored.
    if (!MayStore("Upper key function"))
        return ShowStoredDefaults();
    mUIManager->SetDefaultUpperSoftKeyFunction(mSoftKeyFunctions[index], mDedodUri);
}

void cIPCtlrQuickSetupOptionsForm::LowerKeyFunctionChanged()
{
    CheckForPAFLSelection();
    if (mRestoring)
        return;
    const int index = mLowerKeySelect->CurrentIndex();
    if (index < 0 || index >= mSoftKeyFunctions.size())
        return;
    if (!MayStore("Lower key function"))
        return ShowStoredDefaults();
    mUIManager->SetDefaultLowerSoftKeyFunction(mSoftKeyFunctions[index], mDedodUri);
}

// Stores an edited number, converting from the shown count from 1 to the stored count from 0: 10
// on screen is stored as 9.
void cIPCtlrQuickSetupOptionsForm::PAFLNumberChanged()
{
    const cKVCCValueInterpreterQObject* interpreter =
        mPAFLNumberDriver ? mPAFLNumberDriver->GetValueInterpreter() : nullptr;
    if (!interpreter || mRestoring)
        return;
    const UWORD shown = interpreter->GetValue();
    // A shown 0 has to be rejected before the subtraction, since 0 - 1 as a UBYTE would be 255. An
    // unchanged number returns here too, before the permission check, so merely displaying it
    // causes neither a store nor an error trace.
    if (shown < 1 || UBYTE(shown - 1) == mUIManager->GetPAFLNumber())
        return;
    // The restore posts the stored number to the box again, because the key that made the box
    // visible is still set to PAFL.
    if (!MayStore("PAFL number"))
        return ShowStoredDefaults();
    mUIManager->SetPAFLNumber(UBYTE(shown - 1));
}

void cIPCtlrQuickSetupOptionsForm::CCShiftFunctionChanged()
{
    if (mRestoring)
        return;
    const int index = mCCShiftSelect->CurrentIndex();
    // Only the lower bound is tested: the list holds just the two rows added in CreateUI, and each
    // is a valid enum value.
    if (index < 0)
        return;
    if (!MayStore("Rotary shift function"))
        return ShowStoredDefaults();
    mUIManager->SetDefaultCCShiftFunction(eIPControllerCCShiftFunction(index));
}

// Follows the type of the newly selected unit: the shift function is shown for a Lumbra and hidden
// for a Fennix. Both cases return, so the error trace is reached only for a type not handled here.
void cIPCtlrQuickSetupOptionsForm::SelectedUnitChanged()
{
    switch (mUIManager->GetCurrentType())
    {
    case eIPControllerLumbra:
        mCCLabeledComponent->show();
        // A Lumbra has rotaries to shift, whatever was selected at build time.
        mCCShiftSelect->setEnabled(true);
        return;
    case eIPControllerFennix:
        mCCLabeledComponent->hide();
        return;
    }
    KV_ERR("Invalid Manager type");
}

// An unchanged pick is not enough, the selection must also be valid.
bool cIPCtlrQuickSetupOptionsForm::TabCanClose() const
{
    return !IsUnsaved() && mChannelSelectForm->IsSelectionValid();
}

// Answers whether the form may close now. If not, it opens the matching popup and returns false
// without waiting; ActionPopupResult later carries the user's answer and asks for the close again.
bool cIPCtlrQuickSetupOptionsForm::CheckClose()
{
    if (mCloseConfirmed || TabCanClose())
    {
        // A confirmation is good for one close. Left set, it would let the next unsaved pick go
        // without a question.
        mCloseConfirmed = false;
        return true;
    }
    if (mChannelSelectForm->IsSelectionValid())
        mUnsavedChangesPopup->Display();
    else
        mInvalidUnsavedChangesPopup->Display();
    return false;
}

// Drops a confirmation that CheckClose did not use up, so it cannot carry over to the next time
// the form is open.
void cIPCtlrQuickSetupOptionsForm::HasBeenClosed()
{
    mCloseConfirmed = false;
}

// Apply is accepted only from the popup that offers it, Discard from both. The Cancel answer
// matches neither branch, so the form stays open with the pick untouched.
void cIPCtlrQuickSetupOptionsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == mUnsavedChangesPopup && result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        ApplyMix();
        // Set before the signal, because a directly connected receiver may call CheckClose while
        // emit is still running; with the flag unset it could put the same question again.
        mCloseConfirmed = true;
        emit RequestClose();
        return;
    }
    if ((popup == mUnsavedChangesPopup || popup == mInvalidUnsavedChangesPopup) &&
        result == MESSAGE_RESULT_NEGATIVE_ACTION)
    {
        // Discard does what the Cancel switch does, so a form that is kept and shown again starts
        // from the stored mix.
        mChannelSelectForm->SetSelectedChannelStripKey(StoredMixShown());
        UpdateMixPanelSwitches();
        mCloseConfirmed = true;
        emit RequestClose();
    }
}
