/*
 * Edits what a soft key does. Selecting a key loads its stored setting into the function list and
 * the matching sub-forms; each edit then builds a fresh setting from the controls and compares it
 * with the stored one, which decides whether Apply and Reset are enabled. Apply writes the built
 * setting under mEditedKey, which can differ from the list's row while the unsaved-changes
 * question is open. Loading must not look like editing, so the sub-forms' change signals are
 * disconnected and mLoading is set meanwhile. Changes to stored settings arrive by a queued signal
 * and reload the form, or wait until an open question is answered.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSoftkeySetupForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "TouchScreen/Forms/Pickers/cMuteGroupSelectForm.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cCustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cFXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cInvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cMinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cPAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSelMixPAFLComboForm.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/SoftControls/cUISoftControlManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace SoftkeySetupFormDetail
{
// The index is the row in the function list. CreateUI fills the list from this table, and
// ePosition names the same rows for the switches, so an entry added or moved here must be added or
// moved there too.
const eSoftFunction cFunctions[cSoftkeySetupForm::cNumberOfFunctions] = {
    eSoftFunctionUnused,        eSoftFunctionMute,      eSoftFunctionSel,        eSoftFunctionMix,
    eSoftFunctionPAFL,          eSoftFunctionPAFLClear, eSoftFunctionSelMixPAFL, eSoftFunctionDCASpillActive,
    eSoftFunctionSceneControl,  eSoftFunctionTapTempo,  eSoftFunctionCustomMIDI, eSoftFunctionTalkbackAssign,
    eSoftFunctionMuteGroup,     eSoftFunctionLevelUp,   eSoftFunctionLevelDown,  eSoftFunctionSendLevelUp,
    eSoftFunctionSendLevelDown,
};
// Rows of cFunctions, not values of eSoftFunction. Several stored functions can share one row: On
// is shown at eMuteAt, and both scene recall and scene go at eSceneAt.
enum ePosition : int
{
    eUnusedAt = 0,
    eMuteAt = 1,
    eSelAt = 2,
    eMixAt = 3,
    ePAFLAt = 4,
    ePAFLClearAt = 5,
    eComboAt = 6,
    eSpillAt = 7,
    eSceneAt = 8,
    eTapTempoAt = 9,
    eCustomMIDIAt = 10,
    eTalkbackAt = 11,
    eMuteGroupAt = 12,
    eLevelUpAt = 13,
    eLevelDownAt = 14,
    eSendUpAt = 15,
    eSendDownAt = 16,
};

const eChannelStripType cChannelTypes[] = {
    eChannelStripDCA,          eChannelStripInput,      eChannelStripMonoGroup,    eChannelStripStereoGroup,
    eChannelStripMonoAux,      eChannelStripStereoAux,  eChannelStripMain,         eChannelStripMonoMatrix,
    eChannelStripStereoMatrix, eChannelStripMonoFXSend, eChannelStripStereoFXSend, eChannelStripFXReturn};
// Compared with cChannelTypes this leaves out DCAs, inputs, FX sends and FX returns.
const eChannelStripType cTalkbackTypes[] = {eChannelStripMonoGroup,   eChannelStripStereoGroup, eChannelStripMonoAux,
                                            eChannelStripStereoAux,   eChannelStripMain,        eChannelStripMonoMatrix,
                                            eChannelStripStereoMatrix};
// Each type here must be one that ReceiveChannelTypeChanged recognises as an aux, an FX send or a
// matrix; otherwise the send picker is not given a matching set of sources.
const eChannelStripType cReceiveTypes[] = {eChannelStripMonoAux,    eChannelStripStereoAux,
                                           eChannelStripMonoFXSend, eChannelStripStereoFXSend,
                                           eChannelStripMonoMatrix, eChannelStripStereoMatrix};
// Sources offered when the receive channel is an aux or an FX send. The next table serves a
// matrix, which takes auxes and mains but neither inputs nor FX returns.
const eChannelStripType cSendToAuxTypes[] = {eChannelStripInput, eChannelStripMonoGroup, eChannelStripStereoGroup,
                                             eChannelStripFXReturn};
const eChannelStripType cSendToMatrixTypes[] = {eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,
                                                eChannelStripStereoAux, eChannelStripMain};
// Takes the array by reference so that the count comes from its type. The result points at the
// array itself, which is fine for these tables because they live as long as the program; a local
// array would leave a dangling pointer.
template<std::size_t N>
sChannelTypes Types(const eChannelStripType (&types)[N])
{
    return sChannelTypes{types, UWORD(N)};
}

QString Tr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("cSoftkeySetupForm", text, disambiguation);
}

// Walks from the discovery to the hardware under the poll lock, and any link on the way may be
// null. If one is, the full key count is returned, so that no key is marked as unavailable for
// want of information.
int CurrentSurfaceSoftKeys(const iUIStyles& styles)
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* unit = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cSurfaceHardwareDiscoveryBase* hardware = unit ? unit->GetSurfaceHardwareDiscovery() : nullptr;
    return hardware ? hardware->GetNumberOfSoftKeys() : cSoftkeySetupForm::cNumberOfKeys;
}
} // namespace SoftkeySetupFormDetail

// Gives -1 cast to the enum for a row outside the table, such as an empty selection.
// FunctionSelectionChanged and the builder pass rows in unchecked and rely on this.
eSoftFunction cSoftkeySetupForm::FunctionAt(int position)
{
    if (position < 0 || position >= cNumberOfFunctions)
        return eSoftFunction(-1);
    return SoftkeySetupFormDetail::cFunctions[position];
}

// The order matters. The services are attached before CreateUI looks up styles through this form,
// and mSoftControls is set before ConnectSignalSlots tests it. The widgets exist before they are
// connected, and InitialiseUI loads the first key before the scaling pass. A negative softKeys
// asks the connected surface for its count; zero or more is taken as given.
cSoftkeySetupForm::cSoftkeySetupForm(cTouchScreenServices& services, QWidget* parent, int softKeys)
    : cFormBase(parent)
    , mServices(services)
    , mSoftKeys(softKeys >= 0 ? softKeys : SoftkeySetupFormDetail::CurrentSurfaceSoftKeys(services.GetStyles()))
{
    cUIServices::Attach(this, &services);
    if (const iUISurfaceControls* controls = services.GetSurfaceControls())
        mSoftControls = controls->GetUISoftControlManager();
    setObjectName(QStringLiteral("SoftkeySetupForm"));
    mHelpKey = QStringLiteral("Softkeys");
    CreateUI();
    ConnectSignalSlots();
    InitialiseUI();
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
}

// The function driver works on mFunctionList's control, so it goes here, while that list still
// exists; the base class deletes the child widgets later. The poll lock is held for this as it is
// when the driver is made.
cSoftkeySetupForm::~cSoftkeySetupForm()
{
    cSyscallPollLocker lock;
    delete mFunctionDriver;
}

cSquishableWidget* cSoftkeySetupForm::MakeFrame(const char* name, int x, int y, int width, int height)
{
    auto* frame = new cSquishableWidget(mSetupPanel, false, false);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(x, y, width, height);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // ShowHideFrames walks this list, so a frame made without this method would keep its
    // visibility whatever function is chosen.
    mFrames.append(frame);
    return frame;
}

void cSoftkeySetupForm::CreateUI()
{
    using namespace SoftkeySetupFormDetail;
    // Tall enough for the panels (488 high at 7), which the setup pane shows whole.
    resize(788, 502);
    cZEMScreenScaling::ScaleWidget(this);
    mSetupPanel = new cStyledPanel(this);
    mSetupPanel->setObjectName(QStringLiteral("mSetupPanel"));
    mSetupPanel->setGeometry(7, 7, 640, 488);
    mSetupPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    new cPermissionBlockingWidget(mSetupPanel, this, eUserPermissionControlSetup);

    mFunctionList = new cListSelectionWidget(this);
    SoftkeySubFormParts::InitList(mServices.GetStyles(), mFunctionList, this);
    mFunctionList->setFixedSize(200, 35);
    mFunctionComponent = new cLabeledComponent(mSetupPanel);
    mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    mFunctionComponent->setGeometry(220, 18, 200, 57);
    mFunctionComponent->Init(Tr("Function"), SoftkeySubFormParts::LabelFont(mServices.GetStyles()), mFunctionList, 2,
                             eLabelAlignment(0));
    // Added in table order, so that the selected row can be passed to FunctionAt unchanged.
    for (eSoftFunction function : cFunctions)
        mFunctionList->AddItem(cProjectUIUtility::GetSoftkeyFunctionName(function), false);
    // Selected before ConnectSignalSlots links the list: FunctionSelectionChanged uses the pickers
    // and frames made further down.
    mFunctionList->SetCurrentIndex(0);
    {
        cExternalControllerManager* controllers = mServices.GetControllers();
        cSyscallPollLocker lock;
        mFunctionDriver =
            new cListboxControlDriverWrapper(mFunctionList->GetUserControl(), "SoftkeySetupForm Function Select Driver",
                                             controllers, cListboxControlDriverWrapper::INDEX_DRIVER);
    }

    mSoftKeyPanel = new cStyledPanel(this);
    mSoftKeyPanel->setObjectName(QStringLiteral("mSoftKeyPanel"));
    mSoftKeyPanel->setGeometry(653, 7, 110, 486);
    mSoftKeyPanel->setMinimumWidth(110);
    mSoftKeyPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    auto* keys = new QVBoxLayout(mSoftKeyPanel);
    keys->setObjectName(QStringLiteral("mSoftKeyLayout"));
    keys->setSpacing(5);
    keys->setContentsMargins(5, 5, 5, 5);
    mSoftkeyListbox = new cZEMListboxWidget(mSoftKeyPanel);
    mSoftkeyListbox->setObjectName(QStringLiteral("mSoftkeyListbox"));
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    mSoftkeyListbox->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                                   fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                                   fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                                   fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    keys->addWidget(mSoftkeyListbox);
    for (int key = 0; key < cNumberOfKeys; ++key)
        mSoftkeyListbox->AddItem(Tr("Soft %1", "%1:Softkey number").arg(key + 1));
    // Keys beyond the surface's count stay in the list and are only drawn as inactive. With 8 soft
    // keys, rows 0 to 7 look active, and choosing row 8 ("Soft 9") brings up the label made below.
    for (int key = 0; key < cNumberOfKeys; ++key)
        mSoftkeyListbox->SetItemAppearsActive(key, key < mSoftKeys);
    mSoftkeyListbox->SetSelectedIndex(0);

    mSoftkeyInactiveLabel = new cTextDisplay(mSetupPanel);
    mSoftkeyInactiveLabel->setObjectName(QStringLiteral("mSoftkeyInactiveLabel"));
    mSoftkeyInactiveLabel->setGeometry(430, 18, 200, 57);
    mSoftkeyInactiveLabel->SetFontStyle(SoftkeySubFormParts::LabelFont(mServices.GetStyles()));
    mSoftkeyInactiveLabel->SetTextWrapMode(Qt::TextWordWrap);
    mSoftkeyInactiveLabel->SetText(Tr("Softkey unavailable for current surface."));
    mSoftkeyInactiveLabel->hide();
    mApplyButton = ConfigFormParts::MakeApplyButton(mSetupPanel);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    mApplyButton->setGeometry(212, 433, 100, 30);
    mResetButton = ConfigFormParts::MakeCancelButton(mSetupPanel);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    mResetButton->setGeometry(328, 433, 100, 30);

    mChannelSelectFrame = MakeFrame("mChannelSelectFrame", 95, 100, 478, 65);
    mChannelSelect =
        new cChannelSelectForm(mServices, this, QStringLiteral("SoftkeySetupForm Channel"), mChannelSelectFrame);
    // Has the same place as the plain channel picker's frame. The two are never shown together:
    // the PAFL function uses this one, the other single-channel functions the plain one.
    mChannelSelectWithMutesFrame = MakeFrame("mChannelSelectWithMutesFrame", 95, 100, 478, 65);
    mChannelSelectWithMutes = new cChannelSelectWithMuteGroupsForm(
        mServices, this, QStringLiteral("SoftKeySetupForm Channel w Mute Grp "), mChannelSelectWithMutesFrame);
    mInvertLEDFrame = MakeFrame("mInvertLEDFrame", 270, 210, 101, 40);
    mInvertLED = new cInvertLEDForm(mInvertLEDFrame);
    mPAFLChannelSelectFrame = MakeFrame("mPAFLChannelSelectFrame", 130, 185, 250, 70);
    mPAFLSelect =
        new cPAFLChannelSelectForm(mServices, QStringLiteral("SoftkeySetupForm PAFL Channel"), mPAFLChannelSelectFrame);
    mSelMixPAFLComboFrame = MakeFrame("mSelMixPAFLComboFrame", 195, 270, 250, 135);
    mSelMixPAFLCombo =
        new cSelMixPAFLComboForm(mServices, this, QStringLiteral("SoftkeySetupForm SelMixPAFL"), mSelMixPAFLComboFrame);
    mMinMaxGainFrame = MakeFrame("mMinMaxGainFrame", 280, 263, 80, 291);
    mGain = new cMinMaxGainForm(mServices, QStringLiteral("SoftkeySetupForm Gain"), mMinMaxGainFrame);
    mSendChannelSelectFrame = MakeFrame("mSendChannelSelectFrame", 95, 97, 478, 65);
    mSendSelect =
        new cChannelSelectForm(mServices, this, QStringLiteral("SoftkeySetupForm Send"), mSendChannelSelectFrame);
    mReceiveChannelSelectFrame = MakeFrame("mReceiveChannelSelectFrame", 95, 180, 478, 65);
    mReceiveSelect =
        new cChannelSelectForm(mServices, this, QStringLiteral("SoftkeySetupForm Receive"), mReceiveChannelSelectFrame);
    // Set once here, since FunctionSelectionChanged does not touch the receive types. The send
    // picker's types are not fixed; they follow the chosen receive type.
    mReceiveSelect->SetChannelTypes(Types(cReceiveTypes), Tr("Receive Channel Type"));
    mFXUnitSelectFrame = MakeFrame("mFXUnitSelectFrame", 145, 115, 350, 165);
    mFXUnit = new cFXUnitSelectForm(mServices, QStringLiteral("SoftkeySetupForm FX Unit"), mFXUnitSelectFrame);
    mCustomMIDIFrame = MakeFrame("mCustomMIDIFrame", 145, 111, 351, 147);
    mCustomMIDI = new cCustomMIDISoftkeyForm(mServices.GetStyles(), this, mCustomMIDIFrame);
    mSceneControlFrame = MakeFrame("mSceneControlFrame", 195, 112, 251, 125);
    mSceneControl = new cSceneControlForm(mServices, this, QStringLiteral("SoftkeySetupForm NextGoPrev"),
                                          cSceneControlForm::SURFACE_SCENE_CONTROL_MODES, mSceneControlFrame);
    mMuteGroupSelectFrame = MakeFrame("mMuteGroupSelectFrame", 260, 112, 121, 85);
    mMuteGroup =
        new cMuteGroupSelectForm(mServices, QStringLiteral("SoftkeySetupForm MuteGroup"), mMuteGroupSelectFrame);
    const QList<QWidget*> forms = {
        mChannelSelect, mChannelSelectWithMutes, mInvertLED, mPAFLSelect, mSelMixPAFLCombo, mGain,
        mSendSelect,    mReceiveSelect,          mFXUnit,    mCustomMIDI, mSceneControl,    mMuteGroup};
    // Relies on each form's parent being a frame from MakeFrame, which always has a layout. A form
    // created with another parent could make layout() null here.
    for (QWidget* form : forms)
        form->parentWidget()->layout()->addWidget(form);
}

void cSoftkeySetupForm::CreatePopups()
{
    using SoftkeySetupFormDetail::Tr;
    mUnsavedPopup = new cPopupMessage(this, Tr("Unsaved Changes"),
                                      Tr("Settings for this softkey have not been applied.\nApply now?"),
                                      PM_APPLY_DISCARD_CANCEL, WARNING_ICON, true, true, nullptr, false);
    mUnsavedPopup->setObjectName(QStringLiteral("Unsaved Changes"));
    // Shown in place of the first popup while a picker's selection is invalid. It has no Apply
    // choice, just as the Apply button is disabled in that state.
    mInvalidUnsavedPopup =
        new cPopupMessage(this, Tr("Invalid Unsaved Changes"), Tr("Discard changes or Return and continue editing."),
                          PM_DISCARD_RETURN, WARNING_ICON, true, true, nullptr, false);
    mInvalidUnsavedPopup->setObjectName(QStringLiteral("Invalid Unsaved Changes"));
}

void cSoftkeySetupForm::ConnectSignalSlots()
{
    connect(mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSoftkeySetupForm::FunctionSelectionChanged);
    connect(mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this, &cSoftkeySetupForm::SoftKeySelectionChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ApplyButtonPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ResetButtonPressed);
    // The casts give the braced list a single element type, which the loop needs. Hidden pickers
    // are connected too; that does no harm, because the slot weighs only the pickers listed in
    // mValidity.
    for (cChannelSelectForm* picker :
         {static_cast<cChannelSelectForm*>(mChannelSelect), static_cast<cChannelSelectForm*>(mChannelSelectWithMutes),
          mSendSelect, mReceiveSelect})
        connect(picker, &cChannelSelectForm::SelectionValidityChanged, this,
                &cSoftkeySetupForm::ChannelSelectionValidityChanged);
    connect(mReceiveSelect, &cChannelSelectForm::SelectedTypeChanged, this,
            &cSoftkeySetupForm::ReceiveChannelTypeChanged);
    ConnectAllFormStateChanges();
    // Queued, so the slot runs from the event loop and never inside the call that changed the
    // setting. A write made by ApplyUISoftkeySetting therefore cannot reload the controls while
    // that method is still at work.
    if (mSoftControls)
        connect(mSoftControls, &cUISoftControlManager::SwitchSettingChanged, this,
                &cSoftkeySetupForm::SwitchSettingChanged, Qt::QueuedConnection);
}

void cSoftkeySetupForm::ConnectAllFormStateChanges()
{
    FollowAllFormStateChanges(true);
}

void cSoftkeySetupForm::DisconnectAllFormStateChanges()
{
    FollowAllFormStateChanges(false);
}

void cSoftkeySetupForm::FollowAllFormStateChanges(bool follow)
{
    // A generic lambda, because the sub-forms share no base class that declares
    // FormControlsChanged; the signal is looked up in the type passed in.
    const auto hook = [this, follow](auto* form) {
        using tForm = std::remove_pointer_t<decltype(form)>;
        // The unique connection makes a repeated connect harmless. With a second link, one edit
        // would run the slot twice.
        if (follow)
            connect(form, &tForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged,
                    Qt::UniqueConnection);
        else
            disconnect(form, &tForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    };
    hook(mChannelSelect);
    hook(static_cast<cChannelSelectForm*>(mChannelSelectWithMutes));
    hook(mInvertLED);
    hook(mPAFLSelect);
    hook(mSelMixPAFLCombo);
    hook(mGain);
    hook(mSendSelect);
    hook(mReceiveSelect);
    hook(mFXUnit);
    hook(mCustomMIDI);
    hook(mSceneControl);
    hook(mMuteGroup);
}

// Puts the sub-forms back to their defaults without counting that as an edit. This is needed
// before a load because SetUIFromSoftkeySetting fills just the forms its function uses; the others
// would still hold the previous key's values and offer them when the user switches function. Links
// other than FormControlsChanged, such as the one from the receive type to the send picker, stay
// active.
void cSoftkeySetupForm::ResetAllForms()
{
    DisconnectAllFormStateChanges();
    mChannelSelect->Reset();
    mChannelSelectWithMutes->Reset();
    mInvertLED->Reset();
    mPAFLSelect->Reset();
    mSelMixPAFLCombo->Reset();
    mGain->Reset();
    mSendSelect->Reset();
    mReceiveSelect->Reset();
    mFXUnit->Reset();
    mCustomMIDI->Reset();
    mSceneControl->Reset();
    mMuteGroup->Reset();
    ConnectAllFormStateChanges();
}

void cSoftkeySetupForm::InitialiseUI()
{
    FunctionSelectionChanged(mFunctionList->CurrentIndex());
    // The call above may have set the flag by comparing default controls with the stored key. It
    // has to be cleared before the key is loaded, or CanChangeRadioButton would try to show a
    // popup, and the popups are created only after this method.
    mUnsavedChanges = false;
    SoftKeySelectionChanged();
}

// Rebuilds the page for a row of the function list: which frames show, which channel types the
// picker offers and which pickers must hold a valid selection. It runs for the user's choice and,
// through SelectFunctionInList, while a setting is loaded.
void cSoftkeySetupForm::FunctionSelectionChanged(int Index)
{
    using namespace SoftkeySetupFormDetail;
    // While a key is being loaded the function changes without the user's doing, and that must not
    // mark the key as edited.
    if (!mLoading)
        mEditedSinceLoad = true;
    // Emptied first, so that pickers of the previous function no longer hold back Apply. Unused
    // and DCA spill add none, which leaves the selection valid.
    mValidity.clear();
    const eSoftFunction function = FunctionAt(Index);
    QList<cSquishableWidget*> shown;
    // The three steps belong together: a picker that is shown but not in mValidity could have an
    // invalid selection applied, and one listed but hidden could block Apply with nothing on
    // screen to explain it.
    const auto channel = [&](const sChannelTypes& types) {
        mChannelSelect->SetChannelTypes(types, Tr("Channel Type"));
        mValidity.append(mChannelSelect);
        shown.append(mChannelSelectFrame);
    };
    switch (Index)
    {
    case eUnusedAt:
    case eSpillAt:
        break;
    case eMuteAt:
        channel(Types(cChannelTypes));
        shown.append(mInvertLEDFrame);
        break;
    case eSelAt:
    case eMixAt:
        channel(Types(cChannelTypes));
        break;
    // This function has its own picker, and the builder reads the channel from that same one. Both
    // places must name the same picker, or the user would edit one and store the other.
    case ePAFLAt:
        mChannelSelectWithMutes->SetChannelTypes(Types(cChannelTypes), Tr("Channel Type"));
        mValidity.append(mChannelSelectWithMutes);
        shown << mChannelSelectWithMutesFrame << mPAFLChannelSelectFrame;
        break;
    case ePAFLClearAt:
        shown.append(mPAFLChannelSelectFrame);
        break;
    case eComboAt:
        channel(Types(cChannelTypes));
        shown << mPAFLChannelSelectFrame << mSelMixPAFLComboFrame;
        break;
    case eSceneAt:
        shown.append(mSceneControlFrame);
        break;
    case eTapTempoAt:
        shown.append(mFXUnitSelectFrame);
        break;
    case eCustomMIDIAt:
        shown.append(mCustomMIDIFrame);
        break;
    case eTalkbackAt:
        channel(Types(cTalkbackTypes));
        break;
    case eMuteGroupAt:
        shown << mMuteGroupSelectFrame << mInvertLEDFrame;
        break;
    case eLevelUpAt:
    case eLevelDownAt:
        channel(Types(cChannelTypes));
        shown.append(mMinMaxGainFrame);
        break;
    case eSendUpAt:
    case eSendDownAt:
        // Both ends of the send have to be valid. No channel types are set here: the receive
        // picker got its types in CreateUI, and the send picker gets them from
        // ReceiveChannelTypeChanged.
        mValidity << mSendSelect << mReceiveSelect;
        shown << mSendChannelSelectFrame << mReceiveChannelSelectFrame << mMinMaxGainFrame;
        break;
    // Reached for a row such as -1. No frame is shown, and the builder then produces an Unused
    // setting.
    default:
        KV_ERR("Unknown function type");
        break;
    }
    ShowHideFrames(shown);
    // Comes after the switch because it reads the new mValidity. UpdateIsDirtyState then refreshes
    // the buttons once more, this time with both the validity and the dirty flag up to date.
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
    UpdateHelpTags(function);
}

void cSoftkeySetupForm::ShowHideFrames(const QList<cSquishableWidget*>& shown)
{
    for (cSquishableWidget* frame : mFrames)
        frame->setVisible(shown.contains(frame));
}

// Every picker in mValidity must be valid; with an empty list the result stays true, so a function
// without a channel can be applied.
void cSoftkeySetupForm::ChannelSelectionValidityChanged()
{
    mSelectionValid = true;
    for (const cChannelSelectForm* picker : mValidity)
        mSelectionValid = mSelectionValid && picker->IsSelectionValid();
    UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::FormControlsChanged()
{
    if (!mLoading)
        mEditedSinceLoad = true;
    // The comparison is made afresh for each edit, so changing a value and then changing it back
    // clears the dirty flag again.
    UpdateIsDirtyState();
}

// Returns a setting that the caller owns, or null when there is no soft control manager. Callers
// pass a row they have checked for -1, since the cast to UWORD would turn it into 65535.
std::unique_ptr<cSoftSetting> cSoftkeySetupForm::StoredSetting(UWORD key) const
{
    if (!mSoftControls)
        return nullptr;
    return mSoftControls->GetSoftSwitchSetting(key);
}

// Works out two things by comparing with the stored setting: whether there are unsaved changes,
// and whether the stored setting could be put back. If no stored setting can be read, both flags
// keep their earlier values and only the buttons are refreshed.
void cSoftkeySetupForm::UpdateIsDirtyState()
{
    std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    const int selected = mSoftkeyListbox->GetSelectedIndex();
    const std::unique_ptr<cSoftSetting> stored = selected >= 0 ? StoredSetting(UWORD(selected)) : nullptr;
    if (stored)
    {
        const int function = stored->GetFunction();
        // The form offers no Layer Change or LCD View: such a key is dirty
        // only once the user changes something.
        const bool foreign = function == eSoftFunctionIPCtlrLayer || function == eSoftFunctionIPCtlrLCDView;
        mUnsavedChanges = foreign ? mEditedSinceLoad && *built != *stored : *built != *stored;
        // The functions listed first do not depend on a channel strip, so they can be restored
        // whatever the configuration.
        switch (function)
        {
        case eSoftFunctionUnused:
        case eSoftFunctionTapTempo:
        case eSoftFunctionSceneRecall:
        case eSoftFunctionCustomMIDI:
        case eSoftFunctionPAFLClear:
        case eSoftFunctionSceneGo:
        case eSoftFunctionSceneControl:
        case eSoftFunctionIPCtlrLayer:
        case eSoftFunctionIPCtlrLCDView:
        case eSoftFunctionDCASpillActive:
            mStoredSettingApplicable = true;
            break;
        default:
            // What remains are the channel functions. Their stored strip may be absent from the
            // current configuration, and then Reset stays disabled, since the picker would be sent
            // back to a channel that is not there. A setting without a channel strip counts as not
            // restorable as well.
            if (function > eSoftFunctionDCASpillActive || function < 0)
            {
                KV_ERR("Unknown Softkey function: %d", function);
                mStoredSettingApplicable = false;
            }
            else if (const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(stored.get()))
                mStoredSettingApplicable =
                    cProjectUIUtility::IsChannelStripKeyInCurrentConfig(channel->GetChannelStripKey());
            else
                mStoredSettingApplicable = false;
            break;
        }
    }
    UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::UpdateApplyCancelEnabled()
{
    // Reset does not ask for a valid selection, so a half-finished choice can still be abandoned;
    // Apply needs one because it would store that choice.
    mApplyButton->setEnabled(mUnsavedChanges && mSelectionValid);
    mResetButton->setEnabled(mUnsavedChanges && mStoredSettingApplicable);
}

void cSoftkeySetupForm::UpdateHelpTags(eSoftFunction function)
{
    cFormServices::HideHelp(this);
    // The function comes from the list row, so a key stored as On, which is shown as Mute, gets
    // the Mute help page too.
    mHelpSubKey = function == eSoftFunctionMute ? QStringLiteral("Softkeys-Mute") : QString();
}

// One label serves two messages, so the text is set on both paths; otherwise the function name of
// an earlier key would remain. The last test uses mEditedKey, which is why CompleteKeyChange sets
// that before calling here. With 8 soft keys, index 7 hides the label and index 8 shows it.
void cSoftkeySetupForm::UpdateInactiveLabel()
{
    const int selected = mSoftkeyListbox->GetSelectedIndex();
    const std::unique_ptr<cSoftSetting> stored = selected >= 0 ? StoredSetting(UWORD(selected)) : nullptr;
    const int function = stored ? int(stored->GetFunction()) : -1;
    if (function == eSoftFunctionIPCtlrLayer || function == eSoftFunctionIPCtlrLCDView)
    {
        // Name what the key does, which this form cannot show.
        mSoftkeyInactiveLabel->SetText(cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction(function)));
        mSoftkeyInactiveLabel->show();
        return;
    }
    mSoftkeyInactiveLabel->SetText(SoftkeySetupFormDetail::Tr("Softkey unavailable for current surface."));
    mSoftkeyInactiveLabel->setVisible(mEditedKey >= mSoftKeys);
}

// Turns a stored function into a list row. Variants without a row of their own are mapped by hand,
// and the sub-form then shows the difference: On is Mute with the LED inverted, and a combination
// with a scene is the combination row with a scene selected. A function found nowhere leaves the
// list as it is.
void cSoftkeySetupForm::SelectFunctionInList(eSoftFunction function)
{
    using namespace SoftkeySetupFormDetail;
    int position = -1;
    switch (function)
    {
    case eSoftFunctionOn:
        position = eMuteAt;
        break;
    case eSoftFunctionSelMixPAFLScene:
        position = eComboAt;
        break;
    case eSoftFunctionSceneRecall:
    case eSoftFunctionSceneGo:
        position = eSceneAt;
        break;
    case eSoftFunctionMuteGroupOn:
        position = eMuteGroupAt;
        break;
    default:
        for (int i = 0; i < cNumberOfFunctions; ++i)
            if (cFunctions[i] == function)
                position = i;
        break;
    }
    if (position < 0)
        return;
    // The list may already stand on this row, and then setting it again cannot be relied on to
    // signal a change. The direct call makes sure the frames, channel types and validity are set
    // up for the key in either case.
    if (mFunctionList->CurrentIndex() == position)
        FunctionSelectionChanged(position);
    else
        mFunctionList->SetCurrentIndex(position);
}

// Loads a setting into the controls; null changes nothing. It does not reset the sub-forms a
// function leaves alone, so key changes and reloads call ResetAllForms first. The early return
// comes before the signals are disconnected and mLoading is set, so neither is left in the loading
// state.
void cSoftkeySetupForm::SetUIFromSoftkeySetting(const cSoftSetting* setting)
{
    if (!setting)
        return;
    DisconnectAllFormStateChanges();
    mLoading = true;
    mEditedSinceLoad = false;
    const int function = setting->GetFunction();
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
    // The function is selected before any value is set, because doing so gives the pickers their
    // channel types; a channel key set earlier would meet the types of the previous function.
    // Functions without a row are traced and the list stays where it is.
    if (function == eSoftFunctionIPCtlrLayer || function == eSoftFunctionIPCtlrLCDView || function < 0 ||
        function > eSoftFunctionDCASpillActive)
        KV_ERR("Unknown Softkey function: %d", function);
    else
        SelectFunctionInList(setting->GetFunction());
    switch (function)
    {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionTalkbackAssign:
        if (channel)
            mChannelSelect->SetSelectedChannelStripKey(channel->GetChannelStripKey());
        // The inversion is not stored as a flag but as a different function: On stands for an
        // inverted Mute. For Sel, Mix and talkback the result is false.
        mInvertLED->SetLEDInvertState(function == eSoftFunctionOn);
        break;
    case eSoftFunctionPAFL:
        if (const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(setting))
        {
            mChannelSelectWithMutes->SetSelectedChannelStripKey(pafl->GetChannelStripKey());
            mPAFLSelect->SetSelectedPAFLNumber(pafl->GetPAFLNumber());
            mPAFLSelect->SetFollowSurfacePAFL(pafl->GetFollowSurface());
        }
        mInvertLED->SetLEDInvertState(false);
        break;
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
        if (const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(setting))
        {
            mChannelSelect->SetSelectedChannelStripKey(combo->GetChannelStripKey());
            mPAFLSelect->SetSelectedPAFLNumber(combo->GetPAFLNumber());
            mPAFLSelect->SetFollowSurfacePAFL(combo->GetFollowSurface());
            mSelMixPAFLCombo->SetSelectedComboType(combo->GetComboType());
            // Stored scenes count from 0, the form from 1: stored 11 selects scene 12, and 499
            // selects 500. Anything from 500 up, including the stored mark for no scene, becomes 0
            // and selects "No Scene".
            const UWORD scene = combo->GetSceneNumber();
            mSelMixPAFLCombo->SetSelectedScene(scene < cSceneControlForm::cNumberOfScenes ? UWORD(scene + 1) : 0);
        }
        break;
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        if (const auto* level = dynamic_cast<const cLevelSoftSetting*>(setting))
        {
            mChannelSelect->SetSelectedChannelStripKey(level->GetChannelStripKey());
            mGain->SetMinGain(level->GetMinimumLevel());
            mGain->SetMaxGain(level->GetMaximumLevel());
        }
        break;
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        if (const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting))
        {
            // The receive type decides which sends the send picker offers.
            mReceiveSelect->SetSelectedChannelStripKey(send->GetDestinationChannelStripKey());
            mSendSelect->SetSelectedChannelStripKey(send->GetChannelStripKey());
            mGain->SetMinGain(send->GetMinimumLevel());
            mGain->SetMaxGain(send->GetMaximumLevel());
        }
        break;
    case eSoftFunctionTapTempo:
        if (const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(setting))
        {
            mFXUnit->SetGlobalMode(tap->GetGlobalMode());
            mFXUnit->SetSelectedFXUnit(tap->GetFXUnit());
            mFXUnit->SetLeftSide(tap->GetLeftSide());
        }
        break;
    case eSoftFunctionSceneRecall:
        if (const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(setting))
        {
            mSceneControl->SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
            // Stored 0 is scene 1. A stored 500 gives 501, which SetSelectedPatch traces and
            // ignores, so after a reset the form stays at scene 1.
            mSceneControl->SetSelectedPatch(UWORD(recall->GetSceneNumber() + 1));
        }
        break;
    case eSoftFunctionCustomMIDI:
        if (const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(setting))
        {
            mCustomMIDI->SetPressMIDIString(midi->GetPressString());
            mCustomMIDI->SetReleaseMIDIString(midi->GetReleaseString());
        }
        break;
    case eSoftFunctionPAFLClear:
        if (const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(setting))
        {
            mPAFLSelect->SetSelectedPAFLNumber(clear->GetPAFLNumber());
            mPAFLSelect->SetFollowSurfacePAFL(clear->GetFollowSurface());
        }
        break;
    case eSoftFunctionSceneGo:
        if (const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(setting))
        {
            mSceneControl->SetMode(SCENE_CONTROL_GO);
            mSceneControl->SetAndNext(go->GetAutoIncrement());
        }
        break;
    case eSoftFunctionSceneControl:
        // The setting's own modes begin at Store, while the form has recall and go in front of it.
        // Adding SCENE_CONTROL_STORE, which is 2, bridges that: a stored 1 becomes 3, New. The
        // range check keeps the sum within the form's enum.
        if (const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(setting))
            if (control->GetMode() >= eSceneControlStore && control->GetMode() <= eSceneControlPrevious)
                mSceneControl->SetMode(eSceneControlFormControlMode(control->GetMode() + SCENE_CONTROL_STORE));
        break;
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        if (channel)
            mMuteGroup->SetSetSelectedChannelStripKey(channel->GetChannelStripKey());
        mInvertLED->SetLEDInvertState(function == eSoftFunctionMuteGroupOn);
        break;
    default:
        break;
    }
    // FunctionSelectionChanged has already run this comparison, but with the values not yet
    // loaded. It is repeated now that the controls are filled, and before the signals are
    // connected again, since no signal has announced those values.
    UpdateIsDirtyState();
    mLoading = false;
    ConnectAllFormStateChanges();
}

// Returns a new setting that the caller owns; both callers put it in a unique_ptr at once. The
// result is never null, which matters because UpdateIsDirtyState dereferences it without a check.
// The LED colour is part of the setting, so the same object can be used for the key's switch and
// its LED.
cSoftSetting* cSoftkeySetupForm::BuildNewSoftkeySettingFromUI()
{
    using namespace SoftkeySetupFormDetail;
    const int position = mFunctionList->CurrentIndex();
    const sChannelStripKey key = mChannelSelect->mSelectedChannelStripKey;
    const bool invert = mInvertLED->GetLEDInvertState();
    const UBYTE pafl = mPAFLSelect->GetSelectedPAFLNumber();
    const bool follow = mPAFLSelect->GetFollowSurfacePAFL();
    switch (position)
    {
    case eUnusedAt:
        return new cUnusedSoftSetting(eRGBLEDOff);
    case eMuteAt:
        // Reverses the loading step: the inverted LED is stored by choosing On instead of Mute.
        return new cChannelBasedSoftSetting(invert ? eSoftFunctionOn : eSoftFunctionMute, key, eRGBLEDRed);
    case eSelAt:
        return new cChannelBasedSoftSetting(eSoftFunctionSel, key, eRGBLEDGreen);
    case eMixAt:
        return new cChannelBasedSoftSetting(eSoftFunctionMix, key, eRGBLEDBlue);
    case ePAFLAt:
        return new cPAFLSoftSetting(mChannelSelectWithMutes->mSelectedChannelStripKey, eRGBLEDYellow, pafl, follow);
    case ePAFLClearAt:
        return new cPAFLClearSoftSetting(pafl, follow, eRGBLEDYellow);
    case eComboAt:
    {
        const UWORD chosen = mSelMixPAFLCombo->GetSelectedScene();
        // Back to counting from 0: scene 12 is stored as 11. GetSelectedScene returns 65535 for no
        // scene, which lies above 500 and so is passed on as cNoScene.
        const UWORD scene = chosen >= 1 && chosen <= cSceneControlForm::cNumberOfScenes
                                ? UWORD(chosen - 1)
                                : cSelMixPAFLComboForm::cNoScene;
        return new cPAFLComboSoftSetting(key, mSelMixPAFLCombo->GetSelectedComboType(), scene, eRGBLEDYellow, pafl,
                                         follow);
    }
    case eSpillAt:
        return new cSpillsSoftSetting(eRGBLEDMagenta);
    case eSceneAt:
    {
        // One list row covers three kinds of setting, and the scene form's mode decides between
        // them. SetUIFromSoftkeySetting has a separate case for each of the three, so a change to
        // one side needs its counterpart on the other.
        const int mode = mSceneControl->GetMode();
        if (mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL)
            return new cSceneRecallSoftSetting(UWORD(mSceneControl->mSelectedPatch - 1), eRGBLEDGreen);
        if (mode == SCENE_CONTROL_GO)
            return new cSceneGoSoftSetting(mSceneControl->GetAndNext(), eRGBLEDGreen);
        // The two leading form modes are taken off again: Store, 2, is stored as 0 and Previous,
        // 6, as 4.
        if (mode >= SCENE_CONTROL_STORE && mode <= SCENE_CONTROL_PREVIOUS)
            return new cSceneControlSoftSetting(eSceneControlMode(mode - SCENE_CONTROL_STORE), eRGBLEDGreen);
        KV_ERR("Unknown Scene function: %d", int(eSoftFunctionSceneControl));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
    case eTapTempoAt:
        return new cTapTempoSoftSetting(mFXUnit->GetGlobalMode(), UBYTE(mFXUnit->GetSelectedFXUnit()),
                                        mFXUnit->GetLeftSide(), eRGBLEDYellow);
    case eCustomMIDIAt:
    {
        std::vector<UBYTE> press;
        std::vector<UBYTE> release;
        mCustomMIDI->GetPressMIDIString(press, 15);
        mCustomMIDI->GetReleaseMIDIString(release, 15);
        return new cCustomMIDISoftSetting(press, release, eRGBLEDWhite);
    }
    case eTalkbackAt:
        return new cChannelBasedSoftSetting(eSoftFunctionTalkbackAssign, key, eRGBLEDGreen);
    case eMuteGroupAt:
        return new cChannelBasedSoftSetting(invert ? eSoftFunctionMuteGroupOn : eSoftFunctionMuteGroup,
                                            mMuteGroup->mSelectedChannelStripKey, eRGBLEDRed);
    case eLevelUpAt:
    case eLevelDownAt:
        // Up and down differ only in the function, which is taken from the row: 13 gives level up
        // and 14 level down. The send-level case below works the same way with rows 15 and 16.
        return new cLevelSoftSetting(FunctionAt(position), key, mGain->GetMinGain(), mGain->GetMaxGain(), eRGBLEDGreen);
    case eSendUpAt:
    case eSendDownAt:
        return new cSendLevelSoftSetting(FunctionAt(position), mSendSelect->mSelectedChannelStripKey,
                                         mReceiveSelect->mSelectedChannelStripKey, mGain->GetMinGain(),
                                         mGain->GetMaxGain(), eRGBLEDBlue);
    // An unexpected row is traced and replaced by an Unused setting, so that callers still have an
    // object to compare or apply.
    default:
        KV_ERR("Unknown Softkey function: %d", int(FunctionAt(position)));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
}

// Keeps the send picker in step with the receive channel, since the possible sources depend on
// what is being fed. It also runs while a key is loaded, which is why the receive strip is set
// before the send strip there.
void cSoftkeySetupForm::ReceiveChannelTypeChanged(eChannelStripType Type)
{
    using namespace SoftkeySetupFormDetail;
    // Read before SetChannelTypes, which may change the picker's selection.
    const sChannelStripKey remembered = mSendSelect->mSelectedChannelStripKey;
    if (ChannelTypes::IsAuxOrFXSend(Type))
    {
        mSendSelect->SetChannelTypes(Types(cSendToAuxTypes), Tr("Send Channel Type"));
    }
    else if (ChannelTypes::KindOf(Type) == ChannelTypes::eMatrixKind)
    {
        mSendSelect->SetChannelTypes(Types(cSendToMatrixTypes), Tr("Send Channel Type"));
    }
    else
    {
        // Returns without touching the send picker, so its previous types and selection remain.
        KV_ERR("Invalid receive channel type %d", int(Type));
        return;
    }
    // The earlier source is kept if the new types still include it. Going from an aux to a matrix,
    // a mono group is in both tables and is selected again, while an input is not offered for a
    // matrix and is left out.
    if (mSendSelect->HasChannelStripType(remembered.mType))
        mSendSelect->SetSelectedChannelStripKey(remembered);
}

// Returns true when the edited key can be left at once. Otherwise it opens the question that suits
// the current selection and returns false; the key change is then completed or undone in
// ActionPopupResult. While mQuestionOpen is set, reloads are put off.
bool cSoftkeySetupForm::CanChangeRadioButton()
{
    if (!mUnsavedChanges)
        return true;
    (mSelectionValid ? mUnsavedPopup : mInvalidUnsavedPopup)->Display();
    mQuestionOpen = true;
    return false;
}

void cSoftkeySetupForm::SoftKeySelectionChanged()
{
    // When this is refused, the list already shows the newly chosen row while mEditedKey and the
    // controls still belong to the old key. That lasts until the question is answered.
    if (!CanChangeRadioButton())
    {
        if (cExternalControllerManager* controllers = mServices.GetControllers())
            controllers->DisconnectThisWidget(mSoftkeyListbox);
        return;
    }
    CompleteKeyChange();
}

// Makes the list's row the edited key and loads it; with no row selected, key 0 is taken. The
// caller must have settled any unsaved changes, since they are dropped here.
void cSoftkeySetupForm::CompleteKeyChange()
{
    const int selected = mSoftkeyListbox->GetSelectedIndex();
    mEditedKey = UWORD(selected < 0 ? 0 : selected);
    // Cleared by hand because a key without a stored setting ends the load early, and the flag
    // left from the previous key would then raise the question again at the next selection.
    mUnsavedChanges = false;
    ResetAllForms();
    ResetForm();
    UpdateInactiveLabel();
}

void cSoftkeySetupForm::ResetForm()
{
    const int selected = mSoftkeyListbox->GetSelectedIndex();
    const std::unique_ptr<cSoftSetting> stored = selected >= 0 ? StoredSetting(UWORD(selected)) : nullptr;
    SetUIFromSoftkeySetting(stored.get());
}

void cSoftkeySetupForm::ReturnToEditedKey()
{
    // The edits are still unsaved at this point. If the slot ran for this move back,
    // CanChangeRadioButton would open the same question again.
    disconnect(mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
               &cSoftkeySetupForm::SoftKeySelectionChanged);
    mSoftkeyListbox->SetSelectedIndex(mEditedKey);
    connect(mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this, &cSoftkeySetupForm::SoftKeySelectionChanged);
}

// Finishes a key change that was held up by a question; results from other popups are ignored.
// Apply and discard both go on to the newly selected key, and any other answer returns the list to
// the key being edited.
void cSoftkeySetupForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mUnsavedPopup && popup != mInvalidUnsavedPopup)
        return;
    mQuestionOpen = false;
    if (result == MESSAGE_RESULT_POSITIVE_ACTION && popup == mUnsavedPopup)
    {
        // Must come before CompleteKeyChange. mEditedKey still names the old key here; after the
        // change the setting would be built from the new key's controls and written to the new
        // key.
        ApplyButtonPressed();
        CompleteKeyChange();
    }
    else if (result == MESSAGE_RESULT_NEGATIVE_ACTION)
        CompleteKeyChange();
    else
        ReturnToEditedKey();
    // A stored setting that arrived under the popup is taken now, for the
    // key the form edits by then.
    if (mPendingReload >= 0)
    {
        const UWORD pending = UWORD(mPendingReload);
        // Here -1 means that nothing is waiting. It is cleared before the reload, so the same
        // notice is not handled again after the next question.
        mPendingReload = -1;
        ReloadIfSelected(pending);
    }
}

// Writes under mEditedKey and not under the list's row: when Apply is chosen in the popup, the
// list already shows the next key. The same built setting goes to both the switch and the LED, so
// the key's function and its light change together.
void cSoftkeySetupForm::ApplyUISoftkeySetting()
{
    if (!mSoftControls)
        return;
    const std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    mSoftControls->SetSoftSwitchSetting(mEditedKey, built.get());
    mSoftControls->SetSoftLEDSetting(mEditedKey, built.get());
}

void cSoftkeySetupForm::ApplyButtonPressed()
{
    ApplyUISoftkeySetting();
    // The flags are cleared directly, without comparing against the stored setting again. A change
    // notice from the manager arrives later through the queued connection and reloads the key if
    // it is still selected.
    mUnsavedChanges = false;
    mEditedSinceLoad = false;
    UpdateApplyCancelEnabled();
}

// Loads the stored setting over the edits and brings back its function. Only the sub-forms of that
// function are written; the others keep their contents until the next key change or reload resets
// them.
void cSoftkeySetupForm::ResetButtonPressed()
{
    ResetForm();
}

// Reloads only if the changed key is both the one shown in the list and the one being edited, so a
// change to another key leaves the controls alone. The index is compared as an int, so an empty
// selection of -1 matches no key.
void cSoftkeySetupForm::ReloadIfSelected(UWORD index)
{
    if (int(index) != mSoftkeyListbox->GetSelectedIndex() || index != mEditedKey)
        return;
    // Resetting first returns controls to their defaults if the new setting has a different
    // function and does not write them.
    ResetAllForms();
    ResetForm();
    UpdateInactiveLabel();
}

void cSoftkeySetupForm::SwitchSettingChanged(UWORD SwitchIndex)
{
    // Under an open question the list may show another key than the one
    // edited; the reload waits for the answer.
    if (mQuestionOpen)
    {
        mPendingReload = SwitchIndex;
        return;
    }
    ReloadIfSelected(SwitchIndex);
}

// An LED change takes the same path as a switch change with that index, including the wait while a
// question is open.
void cSoftkeySetupForm::LEDSettingChanged(UWORD LEDIndex)
{
    SwitchSettingChanged(LEDIndex);
}
