/*
 * Edits the function of one key on one layer through a list of functions and a set of sub-forms,
 * of which only those the chosen function needs are shown. A touched key is loaded by copying its
 * stored setting into the list and the sub-forms; each later edit builds a fresh setting from them
 * and compares it with the stored one to decide whether Apply and Cancel are enabled. Apply hands
 * the built setting to the side's manager, while cancelling loads the stored one again. While
 * controls are filled by code, the sub-forms' change signals are disconnected, and dirty tracking
 * runs only between Display and closing.
 */
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrSoftKeyAdvancedSetupForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "TouchScreen/Forms/Pickers/cMuteGroupSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cCustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cFXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cInvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cPAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSceneControlForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/IPCtlrAdvancedFormParts.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cLayerSelectSubForm.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QPoint>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace IPCtlrSoftKeyFormDetail
{
using namespace IPCtlrAdvancedFormParts;

// The order here is the order of the list, and "Unused" must stay first because
// PopulateFunctionList selects row 0 as the neutral choice. Variants folded together by ListedAs,
// such as eSoftFunctionOn, have no entry of their own.
constexpr eSoftFunction cSurfaceFunctions[] = {
    eSoftFunctionUnused,       eSoftFunctionMute,           eSoftFunctionSel,           eSoftFunctionMix,
    eSoftFunctionPAFL,         eSoftFunctionPAFLClear,      eSoftFunctionSceneControl,  eSoftFunctionTapTempo,
    eSoftFunctionCustomMIDI,   eSoftFunctionTalkbackAssign, eSoftFunctionMuteGroup,     eSoftFunctionLevelUp,
    eSoftFunctionLevelDown,    eSoftFunctionSendLevelUp,    eSoftFunctionSendLevelDown, eSoftFunctionIPCtlrLayer,
    eSoftFunctionIPCtlrLCDView};

// Offered for mute, select, mix and the two level functions; the widest of the channel lists.
constexpr eChannelStripType cTypesA[] = {eChannelStripDCA,         eChannelStripInput,        eChannelStripMonoGroup,
                                         eChannelStripStereoGroup, eChannelStripMonoAux,      eChannelStripStereoAux,
                                         eChannelStripMain,        eChannelStripMonoMatrix,   eChannelStripStereoMatrix,
                                         eChannelStripMonoFXSend,  eChannelStripStereoFXSend, eChannelStripFXReturn,
                                         eChannelStripMonoWedge,   eChannelStripStereoIEM};
// Offered for PAFL: the list above without mono wedges and stereo IEMs.
constexpr eChannelStripType cTypesB[] = {eChannelStripDCA,         eChannelStripInput,        eChannelStripMonoGroup,
                                         eChannelStripStereoGroup, eChannelStripMonoAux,      eChannelStripStereoAux,
                                         eChannelStripMain,        eChannelStripMonoMatrix,   eChannelStripStereoMatrix,
                                         eChannelStripMonoFXSend,  eChannelStripStereoFXSend, eChannelStripFXReturn};
// Offered for talkback assign, which leaves out inputs, DCAs, FX channels and monitor outputs.
constexpr eChannelStripType cTypesC[] = {eChannelStripMonoGroup,   eChannelStripStereoGroup, eChannelStripMonoAux,
                                         eChannelStripStereoAux,   eChannelStripMain,        eChannelStripMonoMatrix,
                                         eChannelStripStereoMatrix};
// Each type added here must also be handled by ReceiveChannelTypeChanged, which knows aux, FX send
// and matrix types and logs an error for others.
constexpr eChannelStripType cReceiveTypes[] = {eChannelStripMonoAux,    eChannelStripStereoAux,
                                               eChannelStripMonoFXSend, eChannelStripStereoFXSend,
                                               eChannelStripMonoMatrix, eChannelStripStereoMatrix};
// Send sources when the receiving channel is an aux or an FX send.
constexpr eChannelStripType cBusSources[] = {eChannelStripInput, eChannelStripMonoGroup, eChannelStripStereoGroup,
                                             eChannelStripFXReturn};
// Send sources when the receiving channel is a matrix; inputs and FX returns are not offered
// there.
constexpr eChannelStripType cMatrixSources[] = {eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,
                                                eChannelStripStereoAux, eChannelStripMain};

// Takes the count from the array's type, so a list can grow without a second number to keep in
// step. The result refers to the array, which therefore has to outlive it; the arrays above are
// static.
template<std::size_t N>
constexpr sChannelTypes Types(const eChannelStripType (&types)[N])
{
    return sChannelTypes{types, UWORD(N)};
}

// Lower end of the range given to level and send-level settings; cLevelKeyMaximum is the upper
// end.
constexpr UWORD cLevelOff = 0;
// Strip keys in one row, indexed by controller type. The type must be checked before the lookup,
// as there are just two entries.
constexpr UWORD cStripKeys[] = {6, 8};
constexpr UWORD cLayerKeys = 6;

// A free function has no tr() of its own, so the class name is passed as the translation context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("cIPCtlrSoftKeyAdvancedSetupForm", text);
}

// The list entry a stored function is shown under.
eSoftFunction ListedAs(eSoftFunction function)
{
    // The "On" variants are the same list entry with the LED inverted, and the scene variants
    // differ by the mode in the scene sub-form. BuildNewSoftkeySettingFromUI makes the reverse
    // choice from those controls.
    switch (function)
    {
    case eSoftFunctionOn:
        return eSoftFunctionMute;
    case eSoftFunctionSceneRecall:
    case eSoftFunctionSceneGo:
        return eSoftFunctionSceneControl;
    case eSoftFunctionMuteGroupOn:
        return eSoftFunctionMuteGroup;
    default:
        return function;
    }
}

// A setting whose class does not match its function number gives null and a log entry. Callers
// then leave the sub-form as it is instead of reading the wrong type.
template<typename T>
const T* As(const cSoftSetting& setting)
{
    const T* typed = dynamic_cast<const T*>(&setting);
    if (!typed)
        KV_ERR("Softkey setting of function %d has the wrong kind", int(setting.GetFunction()));
    return typed;
}
} // namespace IPCtlrSoftKeyFormDetail

// Creation order matters here: the list is filled before its signal is connected, the sub-forms
// exist before any signal can reach them, and the scaling runs once the whole layout stands.
// Without an owner the form is built with no popups, no permission blocker and an uninitialised
// list widget.
cIPCtlrSoftKeyAdvancedSetupForm::cIPCtlrSoftKeyAdvancedSetupForm(const cTouchScreenServices& services, cFormBase* owner,
                                                                 bool dedodUri, QWidget* parent)
    : cSquishableWidget(parent, false, false)
    , mServices(services)
    , mOwner(owner)
    , mManager(IPCtlrSoftKeyFormDetail::SideManager(services, dedodUri))
    , mDedodUri(dedodUri)
{
    using namespace IPCtlrSoftKeyFormDetail;
    setObjectName(QStringLiteral("IPCtlrSoftKeyAdvancedSetupForm"));
    resize(518, 500);

    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 518, 500);
    mMainPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    auto* functionComponent = new cLabeledComponent(mMainPanel);
    functionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    functionComponent->setGeometry(159, 50, 200, 57);
    mFunctionSelect = new cListSelectionWidget(functionComponent);
    mFunctionSelect->setObjectName(QStringLiteral("mFunctionSelect"));
    mFunctionSelect->setFixedSize(200, 35);
    functionComponent->Init(Tr("Function"), Font(services.GetStyles(), 14), mFunctionSelect, 2, LABEL_ABOVE);
    if (owner)
        mFunctionSelect->Init(owner, owner, Font(services.GetStyles(), 14),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    // Selecting row 0 here must not reach FunctionComboSelectionChanged, which uses sub-forms that
    // do not exist yet. Its connection is made further down for that reason.
    PopulateFunctionList();
    {
        // Each side has its own driver name, so the two forms' drivers can be told apart. Names
        // are limited to 63 bytes; the longer of these has 50 and is kept whole.
        const QByteArray driverName = QByteArray(dedodUri ? "IPCtlr DedodUri UI Switch Function Select Adv Form"
                                                          : "IPCtlr Surface UI Switch Function Select Adv Form")
                                          .left(63);
        // The lock covers the construction of the driver and is released at the end of this block.
        cSyscallPollLocker lock;
        mFunctionDriver =
            new cListboxControlDriverWrapper(mFunctionSelect->GetUserControl(), driverName, services.GetControllers(),
                                             cListboxControlDriverWrapper::INDEX_DRIVER);
    }

    mApplySwitch = MakeSwitch(mMainPanel, "mApplySwitch", Tr("Apply"), "MOMENTARY_GREEN", QRect(140, 452, 100, 30));
    // Only Apply is covered by the permission blocker; Cancel and Close stay usable for a user who
    // may not change the setup.
    if (owner)
        new cPermissionBlockingWidget(mApplySwitch, owner, eUserPermissionIPControllerSetup);
    mCancelSwitch = MakeSwitch(mMainPanel, "mCancelSwitch", Tr("Cancel"), "MOMENTARY_RED", QRect(280, 452, 100, 30));
    mCloseButton = MakeSwitch(mMainPanel, "mCloseButton", Tr("Close"), "MOMENTARY_RED", QRect(457, 1, 60, 30));

    const QString prefix = GetNamePrefix();
    // Many of the frames below share the same area of the panel, which works because
    // FunctionComboSelectionChanged shows only the ones that belong together.
    mChannelSelectFrame = MakeFrame(mMainPanel, "mChannelSelectFrame", QRect(34, 125, 478, 65));
    mChannelSelect =
        new cChannelSelectForm(services, owner, prefix + QStringLiteral("AdvForm Chan"), mChannelSelectFrame);
    mChannelSelectWithMutesFrame = MakeFrame(mMainPanel, "mChannelSelectWithMutesFrame", QRect(34, 125, 478, 65));
    mChannelWithMutesSelect = new cChannelSelectWithMuteGroupsForm(
        services, owner, prefix + QStringLiteral("AdvForm Chan w MGrp "), mChannelSelectWithMutesFrame);
    mInvertLEDFrame = MakeFrame(mMainPanel, "mInvertLEDFrame", QRect(209, 235, 101, 40));
    mInvertLED = new cInvertLEDForm(mInvertLEDFrame);
    mPAFLChannelSelectFrame = MakeFrame(mMainPanel, "mPAFLChannelSelectFrame", QRect(69, 210, 250, 70));
    mPAFLSelect =
        new cPAFLChannelSelectForm(services, prefix + QStringLiteral("AdvForm PAFL Chan"), mPAFLChannelSelectFrame);
    mSendChannelSelectFrame = MakeFrame(mMainPanel, "mSendChannelSelectFrame", QRect(34, 122, 478, 65));
    mSendSelect =
        new cChannelSelectForm(services, owner, prefix + QStringLiteral("AdvForm Send"), mSendChannelSelectFrame);
    mReceiveChannelSelectFrame = MakeFrame(mMainPanel, "mReceiveChannelSelectFrame", QRect(34, 205, 478, 65));
    mReceiveSelect =
        new cChannelSelectForm(services, owner, prefix + QStringLiteral("AdvForm Receive"), mReceiveChannelSelectFrame);
    // The receive types are the same for both send-level functions, so they are set once. The send
    // types depend on the receive type and are set in ReceiveChannelTypeChanged.
    mReceiveSelect->SetChannelTypes(Types(cReceiveTypes), Tr("Receive Channel Type"));
    mFXUnitSelectFrame = MakeFrame(mMainPanel, "mFXUnitSelectFrame", QRect(83, 140, 350, 165));
    mFXUnitSelect = new cFXUnitSelectForm(services, prefix + QStringLiteral("AdvForm FX Unit"), mFXUnitSelectFrame);
    mCustomMIDIFrame = MakeFrame(mMainPanel, "mCustomMIDIFrame", QRect(83, 136, 351, 147));
    mCustomMIDI = new cCustomMIDISoftkeyForm(services.GetStyles(), owner, mCustomMIDIFrame);
    mSceneControlFrame = MakeFrame(mMainPanel, "mSceneControlFrame", QRect(134, 137, 251, 125));
    // The scene modes on offer differ by side: recall modes only on one, the surface's modes on
    // the other.
    mSceneControl = new cSceneControlForm(services, owner, prefix + QStringLiteral("AdvForm NextGoPrev"),
                                          dedodUri ? cSceneControlForm::RECALL_ONLY_SCENE_CONTROL_MODES
                                                   : cSceneControlForm::SURFACE_SCENE_CONTROL_MODES,
                                          mSceneControlFrame);
    mMuteGroupSelectFrame = MakeFrame(mMainPanel, "mMuteGroupSelectFrame", QRect(199, 137, 121, 85));
    mMuteGroupSelect =
        new cMuteGroupSelectForm(services, prefix + QStringLiteral("AdvForm MuteGroup"), mMuteGroupSelectFrame);
    mLayerSelectFrame = MakeFrame(mMainPanel, "mLayerSelectFrame", QRect(189, 172, 140, 120));
    mLayerSelect = new cLayerSelectSubForm(services, owner, dedodUri, mLayerSelectFrame);
    // Built for the layout, never filled.
    MakeFrame(mMainPanel, "mSelMixPAFLComboFrame", QRect());
    MakeFrame(mMainPanel, "mMinMaxGainFrame", QRect());
    // ShowHideFrames touches nothing outside this list. A frame added to the layout but not here
    // would never be switched with the function.
    mAllFrames = {mChannelSelectFrame,     mChannelSelectWithMutesFrame, mInvertLEDFrame,    mPAFLChannelSelectFrame,
                  mSendChannelSelectFrame, mReceiveChannelSelectFrame,   mFXUnitSelectFrame, mCustomMIDIFrame,
                  mSceneControlFrame,      mMuteGroupSelectFrame,        mLayerSelectFrame};
    ShowHideFrames({});

    // The sizes and positions above are unscaled, so this has to follow the last widget of the
    // layout.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    if (owner)
    {
        // Two popups, because an invalid selection cannot be applied: the first offers Apply or
        // Discard, the second Discard only. The owner passes their results to ActionPopupResult.
        mUnsavedPopup =
            new cPopupMessage(owner, Tr("Unsaved Changes"), Tr("Apply/Discard alterations or press Cancel to return."),
                              UnsavedButtons(), eMessageIcon(-1), true, true, nullptr, false);
        mUnsavedPopup->setObjectName(QStringLiteral("Close"));
        mInvalidUnsavedPopup = new cPopupMessage(owner, Tr("Invalid Unsaved Changes"),
                                                 Tr("Discard alterations or press Cancel to return."),
                                                 InvalidUnsavedButtons(), eMessageIcon(-1), true, true, nullptr, false);
        mInvalidUnsavedPopup->setObjectName(QStringLiteral("Invalid"));
    }

    connect(mFunctionSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrSoftKeyAdvancedSetupForm::ApplySwitchPressed);
    connect(mCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrSoftKeyAdvancedSetupForm::CancelSwitchPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrSoftKeyAdvancedSetupForm::CloseButtonPressed);
    // Validity has its own signal and stays connected while the change signals are cut, so Apply
    // keeps following the pickers during a load.
    for (cChannelSelectForm* picker :
         {mChannelSelect, static_cast<cChannelSelectForm*>(mChannelWithMutesSelect), mSendSelect, mReceiveSelect})
        connect(picker, &cChannelSelectForm::SelectionValidityChanged, this,
                &cIPCtlrSoftKeyAdvancedSetupForm::ChannelSelectionValidityChanged);
    connect(mReceiveSelect, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged);
    ConnectAllFormStateChanges();
    // Gives the controls a first content from the first key of the first layer. The form is not
    // shown yet, so UpdateIsDirtyState returns early and this load cannot mark it as changed.
    if (mManager)
    {
        std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(0, 0));
        if (stored)
            SetUIFromSoftkeySetting(stored.get());
    }
    UpdateApplyCancelEnabled();
}

cIPCtlrSoftKeyAdvancedSetupForm::~cIPCtlrSoftKeyAdvancedSetupForm() = default;

// Keeps mFunctions and the rows of the list widget in the same order, since a row number is used
// directly as an index into mFunctions. Rebuilding also drops a row that SetUIFromSoftkeySetting
// appended for an earlier key.
void cIPCtlrSoftKeyAdvancedSetupForm::PopulateFunctionList()
{
    using namespace IPCtlrSoftKeyFormDetail;
    mFunctions.clear();
    for (eSoftFunction f : cSurfaceFunctions)
    {
        // The Tarvex's controllers have no select or mix keys.
        if (mDedodUri && (f == eSoftFunctionSel || f == eSoftFunctionMix))
            continue;
        mFunctions.append(f);
    }
    mFunctionSelect->RemoveAllItems();
    for (eSoftFunction f : mFunctions)
        mFunctionSelect->AddItem(QString::fromLatin1(GetSoftFunctionName(f)), true);
    mFunctionSelect->SetCurrentIndex(0);
}

// Starts the names given to the sub-forms, so that the two sides' forms do not share them. The
// trailing space is part of the result, as callers append directly.
QString cIPCtlrSoftKeyAdvancedSetupForm::GetNamePrefix() const
{
    return mDedodUri ? QStringLiteral("IP Ctlr DedodUri ") : QStringLiteral("IP Ctlr Surface ");
}

QString cIPCtlrSoftKeyAdvancedSetupForm::GetSelectedSwitchLabelString() const
{
    using namespace IPCtlrSoftKeyFormDetail;
    QString title = QStringLiteral("Layer %1 - ").arg(int(mLayer) + 1);
    // Without a manager the type becomes -1 and fails the test below, which protects the
    // cStripKeys lookup. The title is then the layer part alone, such as "Layer 1 - ".
    const int type = mManager ? int(mManager->GetCurrentType()) : -1;
    if (type != eIPControllerLumbra && type != eIPControllerFennix)
    {
        KV_ERR("Invalid manager type");
        return title;
    }
    // Key indexes run through the upper row, the lower row, the layer keys and then the view key.
    // With six strips, index 7 is "Lower Strip Key 2" (7 - 6 + 1), 12 is "Layer Key 1" and 18 is
    // "View Key"; with eight strips the layer keys start at 16 and the view key is 22.
    const int strips = cStripKeys[type];
    const int index = mIndex;
    if (index < strips)
        title += QStringLiteral("Upper Strip Key %1").arg(index + 1);
    else if (index < 2 * strips)
        title += QStringLiteral("Lower Strip Key %1").arg(index - strips + 1);
    else if (index < 2 * strips + int(cLayerKeys))
        title += QStringLiteral("Layer Key %1").arg(index - 2 * strips + 1);
    else
        title += QStringLiteral("View Key");
    return title;
}

// Loads a key into the form, to be called before Display. The layer and index are stored first
// because the title and all later reads and writes of the setting use them.
void cIPCtlrSoftKeyAdvancedSetupForm::SwitchWidgetPressed(UBYTE layer, UWORD index)
{
    mLayer = layer;
    mIndex = index;
    mMainPanel->SetTitle(GetSelectedSwitchLabelString(), UBYTE(int(32 * cScreenScaling::GetScalingFactor())),
                         Qt::Horizontal, Qt::AlignHCenter);
    // Sub-forms are cleared before the load, since loading fills only those the stored function
    // uses; the others would keep the previous key's values.
    ResetAllForms();
    // A key without a stored setting shows "Unused", never the previous
    // key's function; an entry added for the previous key goes.
    DisconnectAllFormStateChanges();
    PopulateFunctionList();
    ConnectAllFormStateChanges();
    if (mManager)
    {
        std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(layer, index));
        if (stored)
            SetUIFromSoftkeySetting(stored.get());
    }
    // A key just loaded is unchanged, also where a sub-form could not show
    // all of its stored setting.
    mDirty = false;
    UpdateApplyCancelEnabled();
}

// The rectangle is kept for ExternalCloseRequest. From here on, edits are compared with the stored
// setting, as mShown switches UpdateIsDirtyState on.
void cIPCtlrSoftKeyAdvancedSetupForm::Display()
{
    mFormRect = IPCtlrSoftKeyFormDetail::ShowCentred(mOwner, this);
    mShown = true;
}

eSoftFunction cIPCtlrSoftKeyAdvancedSetupForm::GetSelectedFunction() const
{
    // No selection, or a row beyond the function table, counts as "Unused", so callers need no
    // separate error case.
    const int index = mFunctionSelect->CurrentIndex();
    if (index < 0 || index >= mFunctions.size())
        return eSoftFunctionUnused;
    return mFunctions[index];
}

// Uses isHidden rather than isVisible: in Qt a child of a hidden window is not visible even if it
// was never hidden itself, so this answer also holds before the form is displayed.
QList<QWidget*> cIPCtlrSoftKeyAdvancedSetupForm::GetShownFrames() const
{
    QList<QWidget*> shown;
    for (QWidget* frame : mAllFrames)
        if (!frame->isHidden())
            shown.append(frame);
    return shown;
}

// Sets up the form for a list row: which frames show, which channel types the picker offers and
// which pickers count towards validity. SelectFunctionInList also calls it directly when the row
// does not change.
void cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    using namespace IPCtlrSoftKeyFormDetail;
    if (Index < 0 || Index >= mFunctions.size())
        return;
    // Holds just the pickers whose selection must be valid for Apply. It stays empty for functions
    // without a channel picker, which ChannelSelectionValidityChanged then takes as valid.
    mVisible.clear();
    QList<QWidget*> frames;
    const QString caption = Tr("Channel Type");
    switch (mFunctions[Index])
    {
    case eSoftFunctionMute:
        frames = {mChannelSelectFrame, mInvertLEDFrame};
        mChannelSelect->SetChannelTypes(Types(cTypesA), caption);
        mVisible = {mChannelSelect};
        break;
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        frames = {mChannelSelectFrame};
        mChannelSelect->SetChannelTypes(Types(cTypesA), caption);
        mVisible = {mChannelSelect};
        break;
    case eSoftFunctionTalkbackAssign:
        frames = {mChannelSelectFrame};
        mChannelSelect->SetChannelTypes(Types(cTypesC), caption);
        mVisible = {mChannelSelect};
        break;
    case eSoftFunctionPAFL:
        frames = {mChannelSelectWithMutesFrame, mPAFLChannelSelectFrame};
        mChannelWithMutesSelect->SetChannelTypes(Types(cTypesB), caption);
        mVisible = {mChannelWithMutesSelect};
        break;
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        // Both pickers must hold a valid channel. No types are set here, because the send types
        // follow the receive picker.
        frames = {mSendChannelSelectFrame, mReceiveChannelSelectFrame};
        mVisible = {mSendSelect, mReceiveSelect};
        break;
    case eSoftFunctionTapTempo:
        frames = {mFXUnitSelectFrame};
        break;
    case eSoftFunctionSceneRecall:
    case eSoftFunctionSceneGo:
    case eSoftFunctionSceneControl:
        frames = {mSceneControlFrame};
        break;
    case eSoftFunctionCustomMIDI:
        frames = {mCustomMIDIFrame};
        break;
    case eSoftFunctionPAFLClear:
        frames = {mPAFLChannelSelectFrame};
        break;
    case eSoftFunctionIPCtlrLayer:
        frames = {mLayerSelectFrame};
        break;
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        // The mute group picker is not added to mVisible, so it never blocks Apply.
        frames = {mMuteGroupSelectFrame, mInvertLEDFrame};
        break;
    case eSoftFunctionUnused:
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
    case eSoftFunctionIPCtlrLCDView:
        break;
    default:
        KV_ERR("Unknown function type");
        break;
    }
    // Validity is worked out after mVisible is filled, and the comparison with the stored setting
    // comes last, when the chosen function's controls are in place.
    ShowHideFrames(frames);
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ShowHideFrames(const QList<QWidget*>& frames)
{
    for (QWidget* frame : mAllFrames)
        frame->setVisible(frames.contains(frame));
}

// Keeps the send picker's types in line with the receiving channel. An unknown type is logged and
// leaves the send picker as it was.
void cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged(eChannelStripType type)
{
    using namespace IPCtlrSoftKeyFormDetail;
    // Read before SetChannelTypes, which may replace the selection. On a change from aux to
    // matrix, a mono group is on both lists and is selected again, while an input is not offered
    // to a matrix and is not restored.
    const sChannelStripKey remembered = mSendSelect->mSelectedChannelStripKey;
    if (ChannelTypes::IsAuxOrFXSend(type))
    {
        mSendSelect->SetChannelTypes(Types(cBusSources), Tr("Send Channel Type"));
    }
    else if (ChannelTypes::KindOf(type) == ChannelTypes::eMatrixKind)
    {
        mSendSelect->SetChannelTypes(Types(cMatrixSources), Tr("Send Channel Type"));
    }
    else
    {
        KV_ERR("Invalid receive channel type %d", int(type));
        return;
    }
    if (remembered.mType != eChannelStripNone && mSendSelect->HasChannelStripType(remembered.mType))
        mSendSelect->SetSelectedChannelStripKey(remembered);
}

// Press and release messages are checked separately, each against the full limit.
bool cIPCtlrSoftKeyAdvancedSetupForm::CustomMIDIFits() const
{
    // Asked for more than fits, so that a longer message shows.
    std::vector<UBYTE> press;
    std::vector<UBYTE> release;
    mCustomMIDI->GetPressMIDIString(press, UBYTE(255));
    mCustomMIDI->GetReleaseMIDIString(release, UBYTE(255));
    return press.size() <= cMaximumMIDILength && release.size() <= cMaximumMIDILength;
}

// Works the result out afresh from each picker in use, so it does not matter which one sent the
// signal.
void cIPCtlrSoftKeyAdvancedSetupForm::ChannelSelectionValidityChanged()
{
    bool valid = true;
    for (cChannelSelectForm* picker : mVisible)
        valid = valid && picker->IsSelectionValid();
    // A longer message is refused rather than cut into a malformed one.
    if (GetSelectedFunction() == eSoftFunctionCustomMIDI)
        valid = valid && CustomMIDIFits();
    mSelectionValid = valid;
    UpdateApplyCancelEnabled();
}

// The shared slot for a change in any sub-form. Validity is refreshed here as well, because a
// custom MIDI edit can change it without any channel picker reporting it.
void cIPCtlrSoftKeyAdvancedSetupForm::FormControlsChanged()
{
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

// A function without a row leaves the selection alone.
void cIPCtlrSoftKeyAdvancedSetupForm::SelectFunctionInList(eSoftFunction function)
{
    const int index = mFunctions.indexOf(IPCtlrSoftKeyFormDetail::ListedAs(function));
    if (index < 0)
        return;
    // Setting the row that is already current cannot be relied on to signal a change, so the
    // handler is called directly. Frames, channel types and validity are then set up in both
    // cases.
    if (mFunctionSelect->CurrentIndex() == index)
        FunctionComboSelectionChanged(index);
    else
        mFunctionSelect->SetCurrentIndex(index);
}

// Shows a stored setting in the controls without changing it. The change signals are cut so that
// half-filled controls are not compared with the stored setting after every setter; one comparison
// follows at the end. A null setting returns before the disconnect, so the connections are left
// intact.
void cIPCtlrSoftKeyAdvancedSetupForm::SetUIFromSoftkeySetting(const cSoftSetting* setting)
{
    using namespace IPCtlrSoftKeyFormDetail;
    if (!setting)
        return;
    DisconnectAllFormStateChanges();
    const eSoftFunction function = setting->GetFunction();
    // A setting that refers to channels not visible to the user appears as "Unused", and its
    // channel is not filled in.
    if (!cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(*setting))
        SelectFunctionInList(eSoftFunctionUnused);
    else
    {
        // The rows left out by PopulateFunctionList are Sel and Mix on the DedodUri side, so those
        // are the ones that can be appended. A function missing from cSurfaceFunctions as well
        // gets no row.
        const eSoftFunction listed = ListedAs(function);
        // A stored function this side's list does not offer is shown by its
        // own name, so that the form opens unchanged.
        if (!mFunctions.contains(listed) && std::find(std::begin(cSurfaceFunctions), std::end(cSurfaceFunctions),
                                                      listed) != std::end(cSurfaceFunctions))
        {
            mFunctions.append(listed);
            mFunctionSelect->AddItem(QString::fromLatin1(GetSoftFunctionName(listed)), true);
        }
        // Has to come before the sub-forms are filled: the handler gives the picker the channel
        // types of this function, and the stored channel must be selected from that list.
        SelectFunctionInList(function);
        switch (function)
        {
        case eSoftFunctionOn:
        case eSoftFunctionMute:
        case eSoftFunctionSel:
        case eSoftFunctionMix:
        case eSoftFunctionTalkbackAssign:
            if (const auto* s = As<cChannelBasedSoftSetting>(*setting))
                mChannelSelect->SetSelectedChannelStripKey(s->GetChannelStripKey());
            // Of the functions in this group only Mute and On show this control; for the rest it
            // is cleared.
            mInvertLED->SetLEDInvertState(function == eSoftFunctionOn);
            break;
        case eSoftFunctionPAFL:
            if (const auto* s = As<cPAFLSoftSetting>(*setting))
            {
                mChannelWithMutesSelect->SetSelectedChannelStripKey(s->GetChannelStripKey());
                mInvertLED->SetLEDInvertState(false);
                mPAFLSelect->SetSelectedPAFLNumber(s->GetPAFLNumber());
                mPAFLSelect->SetFollowSurfacePAFL(s->GetFollowSurface());
            }
            break;
        case eSoftFunctionLevelUp:
        case eSoftFunctionLevelDown:
            if (const auto* s = As<cChannelBasedSoftSetting>(*setting))
                mChannelSelect->SetSelectedChannelStripKey(s->GetChannelStripKey());
            break;
        case eSoftFunctionSendLevelUp:
        case eSoftFunctionSendLevelDown:
            if (const auto* s = As<cSendLevelSoftSetting>(*setting))
            {
                // The receive channel goes first, because its type decides which send types are
                // offered. Set the other way round, the send channel could be chosen from the
                // wrong list.
                mReceiveSelect->SetSelectedChannelStripKey(s->GetDestinationChannelStripKey());
                mSendSelect->SetSelectedChannelStripKey(s->GetChannelStripKey());
            }
            break;
        case eSoftFunctionTapTempo:
            if (const auto* s = As<cTapTempoSoftSetting>(*setting))
            {
                mFXUnitSelect->SetGlobalMode(s->GetGlobalMode());
                mFXUnitSelect->SetSelectedFXUnit(s->GetFXUnit());
                mFXUnitSelect->SetLeftSide(s->GetLeftSide());
            }
            break;
        case eSoftFunctionSceneRecall:
            if (const auto* s = As<cSceneRecallSoftSetting>(*setting))
            {
                // Stored scene numbers count from zero and the sub-form's patches from one, so
                // stored scene 0 is shown as patch 1. BuildNewSoftkeySettingFromUI subtracts the
                // one again.
                mSceneControl->SetSelectedPatch(UWORD(s->GetSceneNumber() + 1));
                mSceneControl->SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
            }
            break;
        case eSoftFunctionCustomMIDI:
            if (const auto* s = As<cCustomMIDISoftSetting>(*setting))
            {
                mCustomMIDI->SetPressMIDIString(s->GetPressString());
                mCustomMIDI->SetReleaseMIDIString(s->GetReleaseString());
            }
            break;
        case eSoftFunctionPAFLClear:
            if (const auto* s = As<cPAFLClearSoftSetting>(*setting))
            {
                mPAFLSelect->SetSelectedPAFLNumber(s->GetPAFLNumber());
                mPAFLSelect->SetFollowSurfacePAFL(s->GetFollowSurface());
            }
            break;
        case eSoftFunctionSceneGo:
            if (const auto* s = As<cSceneGoSoftSetting>(*setting))
            {
                mSceneControl->SetMode(SCENE_CONTROL_GO);
                mSceneControl->SetAndNext(s->GetAutoIncrement());
            }
            break;
        case eSoftFunctionSceneControl:
            if (const auto* s = As<cSceneControlSoftSetting>(*setting))
            {
                // The form's modes for store up to previous lie two above the stored modes, as two
                // values before them are used for other scene functions. A stored mode outside the
                // range leaves the sub-form untouched.
                const int mode = int(s->GetMode());
                if (mode >= eSceneControlStore && mode <= eSceneControlPrevious)
                    mSceneControl->SetMode(eSceneControlFormControlMode(mode + 2));
            }
            break;
        case eSoftFunctionIPCtlrLayer:
            if (const auto* s = As<cIPCtlrLayerSoftSetting>(*setting))
                mLayerSelect->SetSelectedLayerIndex(s->GetLayer());
            break;
        case eSoftFunctionMuteGroup:
        case eSoftFunctionMuteGroupOn:
            if (const auto* s = As<cChannelBasedSoftSetting>(*setting))
                mMuteGroupSelect->SetSetSelectedChannelStripKey(s->GetChannelStripKey());
            // The inverted state is how the two mute group functions are told apart in the form,
            // in the same way as Mute and On.
            mInvertLED->SetLEDInvertState(function == eSoftFunctionMuteGroupOn);
            break;
        case eSoftFunctionUnused:
        case eSoftFunctionSelMixPAFL:
        case eSoftFunctionSelMixPAFLScene:
        case eSoftFunctionIPCtlrLCDView:
            break;
        default:
            KV_ERR("Unknown Softkey function: %d", int(function));
            break;
        }
        // Repeated after the sub-forms are filled, because a custom MIDI message set above is not
        // yet part of the result from the row selection.
        ChannelSelectionValidityChanged();
    }
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
}

// The reverse of SetUIFromSoftkeySetting: turns the controls into a new setting, including the LED
// colour, which the caller must delete. It does not check validity; UpdateIsDirtyState builds from
// invalid selections too, and Apply does its own check.
cSoftSetting* cIPCtlrSoftKeyAdvancedSetupForm::BuildNewSoftkeySettingFromUI() const
{
    using namespace IPCtlrSoftKeyFormDetail;
    const eSoftFunction function = GetSelectedFunction();
    const bool inverted = mInvertLED->GetLEDInvertState();
    switch (function)
    {
    case eSoftFunctionUnused:
        return new cUnusedSoftSetting(eRGBLEDOff);
    // One list entry gives two functions: with the LED inverted it becomes On with a green LED,
    // otherwise Mute with a red one.
    case eSoftFunctionMute:
        return new cChannelBasedSoftSetting(inverted ? eSoftFunctionOn : eSoftFunctionMute,
                                            mChannelSelect->mSelectedChannelStripKey,
                                            inverted ? eRGBLEDGreen : eRGBLEDRed);
    case eSoftFunctionSel:
        return new cChannelBasedSoftSetting(function, mChannelSelect->mSelectedChannelStripKey, eRGBLEDGreen);
    case eSoftFunctionMix:
        return new cChannelBasedSoftSetting(function, mChannelSelect->mSelectedChannelStripKey, eRGBLEDBlue);
    case eSoftFunctionPAFL:
        return new cPAFLSoftSetting(mChannelWithMutesSelect->mSelectedChannelStripKey, eRGBLEDYellow,
                                    mPAFLSelect->GetSelectedPAFLNumber(), mPAFLSelect->GetFollowSurfacePAFL());
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        // The form has no controls for the level range, so each level setting it builds gets the
        // same limits.
        return new cLevelSoftSetting(function, mChannelSelect->mSelectedChannelStripKey, cLevelOff,
                                     cIPCtlrUIUtility::cLevelKeyMaximum, eRGBLEDGreen);
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        return new cSendLevelSoftSetting(function, mSendSelect->mSelectedChannelStripKey,
                                         mReceiveSelect->mSelectedChannelStripKey, cLevelOff,
                                         cIPCtlrUIUtility::cLevelKeyMaximum, eRGBLEDGreen);
    case eSoftFunctionTalkbackAssign:
        return new cChannelBasedSoftSetting(function, mChannelSelect->mSelectedChannelStripKey, eRGBLEDBlue);
    case eSoftFunctionTapTempo:
        return new cTapTempoSoftSetting(mFXUnitSelect->GetGlobalMode(), UBYTE(mFXUnitSelect->GetSelectedFXUnit()),
                                        mFXUnitSelect->GetLeftSide(), eRGBLEDYellow);
    case eSoftFunctionSceneControl:
    {
        // The scene entry is split by mode into three kinds of setting. Patch 1 is stored as scene
        // 0, and the modes from store to previous lose the offset of two that was added when
        // loading.
        const int mode = int(mSceneControl->GetMode());
        if (mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL)
            return new cSceneRecallSoftSetting(UWORD(mSceneControl->mSelectedPatch - 1), eRGBLEDGreen);
        if (mode == SCENE_CONTROL_GO)
            return new cSceneGoSoftSetting(mSceneControl->GetAndNext(), eRGBLEDGreen);
        if (mode >= SCENE_CONTROL_STORE && mode <= SCENE_CONTROL_PREVIOUS)
            return new cSceneControlSoftSetting(eSceneControlMode(mode - 2), eRGBLEDGreen);
        KV_ERR("Unknown Scene function: %d", int(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
    case eSoftFunctionCustomMIDI:
    {
        std::vector<UBYTE> press;
        std::vector<UBYTE> release;
        // Limited to the permitted length here. A longer message makes the selection invalid
        // through CustomMIDIFits, so a shortened one is compared but not applied.
        mCustomMIDI->GetPressMIDIString(press, cMaximumMIDILength);
        mCustomMIDI->GetReleaseMIDIString(release, cMaximumMIDILength);
        return new cCustomMIDISoftSetting(press, release, eRGBLEDWhite);
    }
    case eSoftFunctionPAFLClear:
        return new cPAFLClearSoftSetting(mPAFLSelect->GetSelectedPAFLNumber(), mPAFLSelect->GetFollowSurfacePAFL(),
                                         eRGBLEDYellow);
    case eSoftFunctionIPCtlrLayer:
        return new cIPCtlrLayerSoftSetting(function, mLayerSelect->GetSelectedLayerIndex(), eRGBLEDGreen);
    case eSoftFunctionIPCtlrLCDView:
        return new cIPCtlrLCDViewSoftSetting(function, eRGBLEDWhite);
    case eSoftFunctionMuteGroup:
        return new cChannelBasedSoftSetting(inverted ? eSoftFunctionMuteGroupOn : eSoftFunctionMuteGroup,
                                            mMuteGroupSelect->mSelectedChannelStripKey,
                                            inverted ? eRGBLEDGreen : eRGBLEDRed);
    default:
        KV_ERR("Unknown Softkey function: %d", int(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
}

// Compares by value, so an edit that is taken back makes the form unchanged again. While the form
// is not shown or the manager is not linked, the flag keeps its last value; the same holds if
// there is no stored setting to compare with.
void cIPCtlrSoftKeyAdvancedSetupForm::UpdateIsDirtyState()
{
    if (!mShown || !mManager || !mManager->IsLinked())
        return;
    std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(mLayer, mIndex));
    if (built && stored)
        mDirty = *built != *stored;
    UpdateApplyCancelEnabled();
}

// Apply needs a change and a valid selection. Cancel needs only a change, so the user can always
// back out of an invalid one.
void cIPCtlrSoftKeyAdvancedSetupForm::UpdateApplyCancelEnabled()
{
    mApplySwitch->setEnabled(mDirty && mSelectionValid);
    mCancelSwitch->setEnabled(mDirty);
}

void cIPCtlrSoftKeyAdvancedSetupForm::Apply()
{
    // Checked again because Apply is public and is also called from the popup, where the state of
    // the Apply button does not protect it. On refusal the form stays open with the edit intact.
    if (!mSelectionValid)
    {
        KV_ERR("Softkey setting not applied: the selection is invalid");
        return;
    }
    std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    if (mManager)
    {
        // The key's function and its LED are set by separate calls from the same object. The form
        // keeps ownership and frees the setting on return.
        mManager->SetSoftSwitchSetting(mLayer, mIndex, built.get());
        mManager->SetSoftLEDSetting(mLayer, mIndex, built.get());
    }
    // Cleared by hand rather than by comparing with the stored setting again, so the close does
    // not depend on when the manager shows the new value.
    mDirty = false;
    UpdateApplyCancelEnabled();
    CloseForm();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ApplySwitchPressed()
{
    Apply();
}

// Loads the stored setting over the edits. Without a manager or a stored setting the controls keep
// what they show.
void cIPCtlrSoftKeyAdvancedSetupForm::RevertToStored()
{
    if (!mManager)
        return;
    std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(mLayer, mIndex));
    if (stored)
        SetUIFromSoftkeySetting(stored.get());
}

// Undoes the edits but leaves the form open; closing is a separate step.
void cIPCtlrSoftKeyAdvancedSetupForm::Cancel()
{
    RevertToStored();
}

void cIPCtlrSoftKeyAdvancedSetupForm::CancelSwitchPressed()
{
    Cancel();
}

// Takes the form off the owner's layer without deleting it, so it can be displayed again. Clearing
// mShown stops the dirty tracking until then.
void cIPCtlrSoftKeyAdvancedSetupForm::CloseForm()
{
    if (mOwner)
        mOwner->RemoveFromLocalLayer(this);
    mShown = false;
}

// Edits are not reverted here. They do not carry over to the next touched key, because
// SwitchWidgetPressed resets and reloads the controls.
void cIPCtlrSoftKeyAdvancedSetupForm::Close()
{
    CloseForm();
}

void cIPCtlrSoftKeyAdvancedSetupForm::CloseButtonPressed()
{
    using namespace IPCtlrSoftKeyFormDetail;
    // A true result ends the attempt here and the form stays open. If a popup was shown, its
    // answer arrives in ActionPopupResult, which finishes the close.
    if (AskBeforeClosing(mServices, mDirty, mSelectionValid, mUnsavedPopup, mInvalidUnsavedPopup))
        return;
    // Reached with changes only when no question held up the close, and the edits are then
    // dropped.
    if (mDirty)
        RevertToStored();
    CloseForm();
}

// A point inside the rectangle recorded by Display is ignored. A point outside acts like the Close
// button, including the question about unsaved changes.
void cIPCtlrSoftKeyAdvancedSetupForm::ExternalCloseRequest(QPoint point)
{
    if (mFormRect.contains(point))
        return;
    CloseButtonPressed();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test is needed because both popup members are null when the form has no owner, and
    // a null popup would otherwise match them.
    if (popup == nullptr || (popup != mUnsavedPopup && popup != mInvalidUnsavedPopup))
        return;
    // The positive answer counts only for the popup that offers Apply. The negative answer
    // discards and closes for both, and any other result, such as Cancel, returns to the open form
    // with the edits kept.
    if (popup == mUnsavedPopup && result == MESSAGE_RESULT_POSITIVE_ACTION)
        Apply();
    else if (result == MESSAGE_RESULT_NEGATIVE_ACTION)
    {
        RevertToStored();
        CloseForm();
    }
}

// The signals are cut so that resetting eleven sub-forms does not run FormControlsChanged each
// time. They are connected again on return, so a caller that needs them off must disconnect once
// more.
void cIPCtlrSoftKeyAdvancedSetupForm::ResetAllForms()
{
    DisconnectAllFormStateChanges();
    mChannelSelect->Reset();
    mChannelWithMutesSelect->Reset();
    mInvertLED->Reset();
    mSendSelect->Reset();
    mReceiveSelect->Reset();
    mPAFLSelect->Reset();
    mFXUnitSelect->Reset();
    mCustomMIDI->Reset();
    mSceneControl->Reset();
    mMuteGroupSelect->Reset();
    mLayerSelect->Reset();
    ConnectAllFormStateChanges();
}

// Called many times over the form's life, so the connections are unique; otherwise a repeated call
// would run the slot more than once for each change. Calls do not nest: one connect undoes any
// number of disconnects.
void cIPCtlrSoftKeyAdvancedSetupForm::ConnectAllFormStateChanges()
{
    const auto slot = &cIPCtlrSoftKeyAdvancedSetupForm::FormControlsChanged;
    for (cChannelSelectForm* picker :
         {mChannelSelect, static_cast<cChannelSelectForm*>(mChannelWithMutesSelect), mSendSelect, mReceiveSelect})
        connect(picker, &cChannelSelectForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
    connect(mInvertLED, &cInvertLEDForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
    connect(mPAFLSelect, &cPAFLChannelSelectForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
    connect(mFXUnitSelect, &cFXUnitSelectForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
    connect(mCustomMIDI, &cCustomMIDISoftkeyForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
    connect(mSceneControl, &cSceneControlForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
    connect(mMuteGroupSelect, &cMuteGroupSelectForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
    connect(mLayerSelect, &cLayerSelectSubForm::FormControlsChanged, this, slot, Qt::UniqueConnection);
}

// Must name the same sub-forms as ConnectAllFormStateChanges. One missing here would still trigger
// comparisons while the form is being loaded.
void cIPCtlrSoftKeyAdvancedSetupForm::DisconnectAllFormStateChanges()
{
    const auto slot = &cIPCtlrSoftKeyAdvancedSetupForm::FormControlsChanged;
    for (cChannelSelectForm* picker :
         {mChannelSelect, static_cast<cChannelSelectForm*>(mChannelWithMutesSelect), mSendSelect, mReceiveSelect})
        disconnect(picker, &cChannelSelectForm::FormControlsChanged, this, slot);
    disconnect(mInvertLED, &cInvertLEDForm::FormControlsChanged, this, slot);
    disconnect(mPAFLSelect, &cPAFLChannelSelectForm::FormControlsChanged, this, slot);
    disconnect(mFXUnitSelect, &cFXUnitSelectForm::FormControlsChanged, this, slot);
    disconnect(mCustomMIDI, &cCustomMIDISoftkeyForm::FormControlsChanged, this, slot);
    disconnect(mSceneControl, &cSceneControlForm::FormControlsChanged, this, slot);
    disconnect(mMuteGroupSelect, &cMuteGroupSelectForm::FormControlsChanged, this, slot);
    disconnect(mLayerSelect, &cLayerSelectSubForm::FormControlsChanged, this, slot);
}
