/*
 * Edits the function and channels of one continuous controller on one layer.
 * ContinuousControllerWidgetPressed picks the control, fills the function list for it and loads
 * the stored setting; Display then shows the form and starts the comparison with what is stored.
 * The chosen function decides which channel pickers are visible, and each change in them rebuilds
 * a setting from the form and compares it with the manager's copy. The outcome, together with the
 * validity of the pickers, enables Apply and Cancel and decides whether closing asks first.
 * Nothing reaches the manager before Apply; reverting reads the stored setting again.
 */
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrContinuousControllerAdvancedSetupForm.h"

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
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/IPCtlrAdvancedFormParts.h"
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QPoint>

namespace IPCtlrCCFormDetail
{
using namespace IPCtlrAdvancedFormParts;
using F = eIPCtlrContinuousControllerFunction;

// The three lists hold what each kind of control offers, in the order shown. A shifted rotary
// offers pan functions, a plain one levels, and a fader both. Gain is in none of them, though it
// has a shape below; SetUIFromSetting adds it to the list when a stored setting uses it.
constexpr F cRotaryFunctions[] = {eIPCtlrCCUnused,         eIPCtlrCCInputLevel,   eIPCtlrCCMixLevel,
                                  eIPCtlrCCDCALevel,       eIPCtlrCCAuxSendLevel, eIPCtlrCCFXSendLevel,
                                  eIPCtlrCCMatrixSendLevel};
constexpr F cShiftedFunctions[] = {eIPCtlrCCUnused, eIPCtlrCCPan, eIPCtlrCCAuxSendPan, eIPCtlrCCFXSendPan,
                                   eIPCtlrCCMatrixSendPan};
constexpr F cFaderFunctions[] = {eIPCtlrCCUnused,          eIPCtlrCCInputLevel,   eIPCtlrCCMixLevel,
                                 eIPCtlrCCDCALevel,        eIPCtlrCCAuxSendLevel, eIPCtlrCCFXSendLevel,
                                 eIPCtlrCCMatrixSendLevel, eIPCtlrCCPan,          eIPCtlrCCAuxSendPan,
                                 eIPCtlrCCFXSendPan,       eIPCtlrCCMatrixSendPan};
// Lumbra indices 0 to 5 are the plain rotaries, and those from 6 on are the same rotaries with
// shift.
constexpr UWORD cFirstShiftedRotary = 6;

constexpr eChannelStripType cInputTypes[] = {eChannelStripInput, eChannelStripFXReturn};
constexpr eChannelStripType cMixTypes[] = {
    eChannelStripMonoGroup,  eChannelStripStereoGroup,  eChannelStripMonoAux,    eChannelStripStereoAux,
    eChannelStripMonoFXSend, eChannelStripStereoFXSend, eChannelStripMonoMatrix, eChannelStripStereoMatrix,
    eChannelStripMain,       eChannelStripMonoWedge,    eChannelStripStereoIEM};
constexpr eChannelStripType cDCATypes[] = {eChannelStripDCA};
constexpr eChannelStripType cGainTypes[] = {eChannelStripInput};
constexpr eChannelStripType cPanTypes[] = {eChannelStripInput, eChannelStripMonoGroup, eChannelStripStereoGroup,
                                           eChannelStripFXReturn};
constexpr eChannelStripType cSendTypes[] = {eChannelStripInput, eChannelStripMonoGroup, eChannelStripStereoGroup,
                                            eChannelStripFXReturn};
constexpr eChannelStripType cMatrixSendTypes[] = {eChannelStripMain, eChannelStripMonoGroup, eChannelStripStereoGroup,
                                                  eChannelStripMonoAux, eChannelStripStereoAux};
constexpr eChannelStripType cAuxReceive[] = {eChannelStripMonoAux, eChannelStripStereoAux};
constexpr eChannelStripType cFXReceive[] = {eChannelStripMonoFXSend, eChannelStripStereoFXSend};
constexpr eChannelStripType cMatrixReceive[] = {eChannelStripMonoMatrix, eChannelStripStereoMatrix};
// The pan variants list stereo receivers only, since a mono destination has no left and right to
// pan between.
constexpr eChannelStripType cAuxPanReceive[] = {eChannelStripStereoAux};
constexpr eChannelStripType cFXPanReceive[] = {eChannelStripStereoFXSend};
constexpr eChannelStripType cMatrixPanReceive[] = {eChannelStripStereoMatrix};
// Start value for the receive picker, set in the constructor; choosing a send function narrows it
// to the receivers of that function.
constexpr eChannelStripType cAnyReceive[] = {eChannelStripMonoAux,    eChannelStripStereoAux,
                                             eChannelStripMonoFXSend, eChannelStripStereoFXSend,
                                             eChannelStripMonoMatrix, eChannelStripStereoMatrix};

// Takes the count from the array itself, so a list can grow without a number to update. The result
// points at the array and copies nothing, so the array must outlive it, as the namespace constants
// do.
template<std::size_t N>
constexpr sChannelTypes Types(const eChannelStripType (&types)[N])
{
    return sChannelTypes{types, UWORD(N)};
}

// What a function shows and builds: one picker (channel) or two (send and
// receive), the range words and the level flag.
struct sFunctionShape
{
    sChannelTypes mFirst;
    sChannelTypes mReceive; // mCount 0: the channel picker alone
    UWORD mMinimum;
    UWORD mMaximum;
    bool mLevel;
};

constexpr UWORD cLevelMinimum = 0x5800;
constexpr UWORD cLevelMaximum = 0x8A00;
constexpr UWORD cPanMaximum = 74;
constexpr UWORD cGainMinimum = 0x8500;
constexpr UWORD cGainMaximum = 0xBC00;
// A count of zero is what IsSend tests, so this value in the receive column makes a function use a
// single picker.
constexpr sChannelTypes cNone{nullptr, 0};

// Indexed by the function's numeric value, so the rows must keep the order of the enumeration. A
// row out of place would give a function another one's pickers and range. A function added to the
// enumeration without a row here would get a zeroed shape, because the array size comes from the
// enumeration.
const sFunctionShape cShapes[cNumberOfIPCtlrCCFunctions] = {
    {cNone, cNone, 0, 0xFFFF, false},
    {Types(cInputTypes), cNone, cLevelMinimum, cLevelMaximum, true},
    {Types(cMixTypes), cNone, cLevelMinimum, cLevelMaximum, true},
    {Types(cDCATypes), cNone, cLevelMinimum, cLevelMaximum, true},
    {Types(cSendTypes), Types(cAuxReceive), cLevelMinimum, cLevelMaximum, true},
    {Types(cSendTypes), Types(cFXReceive), cLevelMinimum, cLevelMaximum, true},
    {Types(cMatrixSendTypes), Types(cMatrixReceive), cLevelMinimum, cLevelMaximum, true},
    {Types(cPanTypes), cNone, 0, cPanMaximum, false},
    {Types(cSendTypes), Types(cAuxPanReceive), 0, cPanMaximum, false},
    {Types(cSendTypes), Types(cFXPanReceive), 0, cPanMaximum, false},
    {Types(cMatrixSendTypes), Types(cMatrixPanReceive), 0, cPanMaximum, false},
    {Types(cGainTypes), cNone, cGainMinimum, cGainMaximum, false},
};

// Every lookup in cShapes has to pass this test first, as stored values are used as array indices.
bool IsKnown(int function)
{
    return function >= 0 && function < cNumberOfIPCtlrCCFunctions;
}
// A send is recognised by its receive list and not by a list of functions, so a new send needs
// only its row in the table.
bool IsSend(int function)
{
    return IsKnown(function) && cShapes[function].mReceive.mCount > 0;
}
// Each known function is exactly one of three: unused, a send with two pickers, or this, with one.
bool UsesChannel(int function)
{
    return IsKnown(function) && function != eIPCtlrCCUnused && !IsSend(function);
}

// Gives the free functions and the constructor one translation context, the name of the form's
// class.
QString Tr(const char* text)
{
    return QCoreApplication::translate("cIPCtlrContinuousControllerAdvancedSetupForm", text);
}

} // namespace IPCtlrCCFormDetail

cIPCtlrContinuousControllerAdvancedSetupForm::cIPCtlrContinuousControllerAdvancedSetupForm(
    const cTouchScreenServices& services, cFormBase* owner, bool dedodUri, QWidget* parent)
    : cSquishableWidget(parent, false, false)
    , mServices(services)
    , mOwner(owner)
    , mDedodUri(dedodUri)
    , mManager(IPCtlrCCFormDetail::SideManager(services, dedodUri))
    , mBlank(new cIPCtlrContinuousControllerSetting())
{
    using namespace IPCtlrCCFormDetail;
    setObjectName(QStringLiteral("IPCtlrContinuousControllerAdvancedSetupForm"));
    // The type decides which function list is offered, so it is read before any control can be
    // pressed.
    if (mManager)
        mType = mManager->GetCurrentType();
    resize(518, 380);

    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 518, 380);
    mMainPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    auto* functionComponent = new cLabeledComponent(mMainPanel);
    functionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    functionComponent->setGeometry(159, 70, 200, 55);
    mFunctionSelect = new cListSelectionWidget(functionComponent);
    mFunctionSelect->setObjectName(QStringLiteral("mFunctionSelect"));
    mFunctionSelect->setFixedSize(200, 35);
    functionComponent->Init(Tr("Function"), Font(services.GetStyles(), 14), mFunctionSelect, 2, LABEL_ABOVE);
    // Without an owner the form is still built, but the list is not initialised and there is no
    // permission block and no popups. Code that uses those popups must allow for that.
    if (owner)
        mFunctionSelect->Init(owner, owner, Font(services.GetStyles(), 14),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                              Font(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    {
        // The surface form and the DedodUri form name their drivers differently, so the two can be
        // told apart. The name is cut to 63 bytes.
        const QByteArray driverName = QByteArray(dedodUri ? "IPCtlr DedodUri UI CC Function Select Adv Form"
                                                          : "IPCtlr Surface UI CC Function Select Adv Form")
                                          .left(63);
        // Held just while the driver is created; the enclosing block ends the lock before the rest
        // of the form is built.
        cSyscallPollLocker lock;
        mFunctionDriver =
            new cListboxControlDriverWrapper(mFunctionSelect->GetUserControl(), driverName, services.GetControllers(),
                                             cListboxControlDriverWrapper::INDEX_DRIVER);
    }

    mApplySwitch = MakeSwitch(mMainPanel, "mApplySwitch", Tr("Apply"), "MOMENTARY_GREEN", QRect(140, 340, 100, 30));
    if (owner)
        new cPermissionBlockingWidget(mApplySwitch, owner, eUserPermissionIPControllerSetup);
    mCancelSwitch = MakeSwitch(mMainPanel, "mCancelSwitch", Tr("Cancel"), "MOMENTARY_RED", QRect(280, 340, 100, 30));
    mCloseButton = MakeSwitch(mMainPanel, "mCloseButton", Tr("Close"), "MOMENTARY_RED", QRect(457, 1, 60, 30));

    // The channel frame and the send frame share one rectangle, with the receive frame below. They
    // must not be visible together, which ShowHideFrames sees to.
    mChannelSelectFrame = MakeFrame(mMainPanel, "mChannelSelectFrame", QRect(34, 150, 478, 65));
    mReceiveChannelSelectFrame = MakeFrame(mMainPanel, "mReceiveChannelSelectFrame", QRect(34, 230, 478, 65));
    mSendChannelSelectFrame = MakeFrame(mMainPanel, "mSendChannelSelectFrame", QRect(34, 150, 478, 65));
    const QString prefix = GetNamePrefix();
    mChannelSelect =
        new cChannelSelectForm(services, owner, prefix + QStringLiteral("CCAdvForm Chan"), mChannelSelectFrame);
    mSendSelect =
        new cChannelSelectForm(services, owner, prefix + QStringLiteral("CCAdvForm Send"), mSendChannelSelectFrame);
    mReceiveSelect = new cChannelSelectForm(services, owner, prefix + QStringLiteral("CCAdvForm Receive"),
                                            mReceiveChannelSelectFrame);
    // Every frame that depends on the function has to be in this list, or ShowHideFrames would
    // never hide it.
    mAllFrames = {mChannelSelectFrame, mSendChannelSelectFrame, mReceiveChannelSelectFrame};
    mReceiveSelect->SetChannelTypes(Types(cAnyReceive), Tr("Receive Channel Type"));
    ShowHideFrames({});

    // Positions and sizes above are in unscaled units. Scaling comes after all children exist,
    // because a child added later would keep its unscaled geometry.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    if (owner)
    {
        mUnsavedPopup =
            new cPopupMessage(owner, Tr("Unsaved Changes"), Tr("Apply/Discard alterations or press Cancel to return."),
                              UnsavedButtons(), WARNING_ICON, true, true, nullptr, false);
        mInvalidUnsavedPopup = new cPopupMessage(owner, Tr("Invalid Unsaved Changes"),
                                                 Tr("Discard alterations or press Cancel to return."),
                                                 InvalidUnsavedButtons(), WARNING_ICON, true, true, nullptr, false);
    }

    // Connected after the pickers exist, since the slot sets channel types on them.
    connect(mFunctionSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrContinuousControllerAdvancedSetupForm::FunctionComboSelectionChanged);
    connect(mApplySwitch, &cSwitchWidget::Released, this,
            &cIPCtlrContinuousControllerAdvancedSetupForm::ApplySwitchPressed);
    connect(mCancelSwitch, &cSwitchWidget::Released, this,
            &cIPCtlrContinuousControllerAdvancedSetupForm::CancelSwitchPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this,
            &cIPCtlrContinuousControllerAdvancedSetupForm::CloseButtonPressed);
    // This connection stays in place for the life of the form. The one for FormControlsChanged is
    // separate, because it is cut while a setting is loaded.
    for (cChannelSelectForm* picker : {mChannelSelect, mSendSelect, mReceiveSelect})
        connect(picker, &cChannelSelectForm::SelectionValidityChanged, this,
                &cIPCtlrContinuousControllerAdvancedSetupForm::ChannelSelectionValidityChanged);
    ConnectAllFormStateChanges();
    if (mManager)
    {
        connect(mManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrContinuousControllerAdvancedSetupForm::SelectedUnitChangedSlot);
        mType = mManager->GetCurrentType();
    }
    UpdateApplyCancelEnabled();
}

cIPCtlrContinuousControllerAdvancedSetupForm::~cIPCtlrContinuousControllerAdvancedSetupForm() = default;

// Keeps the names of the pickers on the two sides apart, as both forms create the same three.
QString cIPCtlrContinuousControllerAdvancedSetupForm::GetNamePrefix() const
{
    return mDedodUri ? QStringLiteral("IP Ctlr DedodUri ") : QStringLiteral("IP Ctlr Surface ");
}

// Layer and index count from zero and are shown from one. On Lumbra, layer 0 and index 7 give
// "Layer 1 - Rotary (Shift) 2", as 7 - 5 = 2; on Fennix the same index is "Fader 8".
QString cIPCtlrContinuousControllerAdvancedSetupForm::GetSelectedCCLabelString() const
{
    using namespace IPCtlrCCFormDetail;
    QString title = QStringLiteral("Layer %1 - ").arg(int(mLayer) + 1);
    const int type = mManager ? int(mManager->GetCurrentType()) : -1;
    if (type == eIPControllerFennix)
        title += QStringLiteral("Fader %1").arg(int(mIndex) + 1);
    else if (type == eIPControllerLumbra && mIndex < cFirstShiftedRotary)
        title += QStringLiteral("Rotary %1").arg(int(mIndex) + 1);
    else if (type == eIPControllerLumbra)
        title += QStringLiteral("Rotary (Shift) %1").arg(int(mIndex) - 5);
    else
        KV_ERR("Invalid manager type");
    return title;
}

// Prepares the form for one control but does not show it. The layer and index are stored first
// because the title and every later comparison or write use them.
void cIPCtlrContinuousControllerAdvancedSetupForm::ContinuousControllerWidgetPressed(UBYTE layer, UWORD index)
{
    using namespace IPCtlrCCFormDetail;
    mLayer = layer;
    mIndex = index;
    mMainPanel->SetTitle(GetSelectedCCLabelString(), UBYTE(int(32 * cScreenScaling::GetScalingFactor())),
                         Qt::Horizontal, Qt::AlignHCenter);

    mFunctionSelect->RemoveAllItems();
    // mFunctions runs parallel to the rows of the list: row i stands for mFunctions[i]. Both are
    // emptied and filled together, or a selection would be read as the wrong function.
    mFunctions.clear();
    const F* begin = nullptr;
    const F* end = nullptr;
    if (mType == eIPControllerFennix)
        begin = std::begin(cFaderFunctions), end = std::end(cFaderFunctions);
    else if (mType == eIPControllerLumbra && index < cFirstShiftedRotary)
        begin = std::begin(cRotaryFunctions), end = std::end(cRotaryFunctions);
    else if (mType == eIPControllerLumbra)
        begin = std::begin(cShiftedFunctions), end = std::end(cShiftedFunctions);
    else
    {
        KV_ERR("Invalid Manager type");
        return;
    }
    for (const F* f = begin; f != end; ++f)
    {
        // The function is added before its row, so the slot finds a matching entry should the list
        // report a selection while it is being filled.
        mFunctions.append(*f);
        mFunctionSelect->AddItem(QString::fromLatin1(cIPCtlrUIUtility::GetContinuousControllerFunctionName(*f)), true);
    }
    if (!mManager)
        return;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        mManager->GetSoftContinuousControllerSettingCopy(layer, index));
    if (stored)
        SetUIFromSetting(stored.get());
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Display()
{
    // The rectangle is kept for ExternalCloseRequest, which tells touches inside the form from
    // those outside.
    mFormRect = IPCtlrCCFormDetail::ShowCentred(mOwner, this);
    // Must be set before the next call, which returns at once while the form is not shown. Loading
    // a setting before Display therefore doesn't compare anything yet.
    mShown = true;
    UpdateIsDirtyState();
}

// No selection, as with an empty list and index -1, counts as the unused function.
eIPCtlrContinuousControllerFunction cIPCtlrContinuousControllerAdvancedSetupForm::SelectedFunction() const
{
    const int index = mFunctionSelect->CurrentIndex();
    if (index < 0 || index >= mFunctions.size())
        return eIPCtlrCCUnused;
    return mFunctions[index];
}

// Sets up the pickers for the chosen function. mVisible lists the pickers whose selection counts,
// and the frames are the panels shown for them. Both must change together, or a hidden picker
// could block Apply.
void cIPCtlrContinuousControllerAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    using namespace IPCtlrCCFormDetail;
    if (Index < 0 || Index >= mFunctions.size())
        return;
    // Stays empty for the unused function, so no picker has to be valid and the control can be
    // cleared with Apply.
    mVisible.clear();
    const int function = mFunctions[Index];
    QList<QWidget*> frames;
    if (!IsKnown(function))
        KV_ERR("Unknown Function type");
    else if (IsSend(function))
    {
        // Both pickers get the types of this function, such as aux receivers for an aux send level
        // and only the stereo ones for an aux send pan.
        mSendSelect->SetChannelTypes(cShapes[function].mFirst, Tr("Channel Type"));
        mReceiveSelect->SetChannelTypes(cShapes[function].mReceive, Tr("Channel Type"));
        mVisible = {mSendSelect, mReceiveSelect};
        frames = {mSendChannelSelectFrame, mReceiveChannelSelectFrame};
    }
    else if (function != eIPCtlrCCUnused)
    {
        const sChannelTypes& types = cShapes[function].mFirst;
        // A list with one type, such as DCA or gain, is set as a single type, so there is no
        // choice of type to offer.
        if (types.mCount == 1)
            mChannelSelect->SetChannelType(types.mTypes[0], Tr("Channel Type"), true);
        else
            mChannelSelect->SetChannelTypes(types, Tr("Channel Type"));
        mVisible = {mChannelSelect};
        frames = {mChannelSelectFrame};
    }
    ShowHideFrames(frames);
    // Validity is worked out after mVisible is final, because it looks at just those pickers.
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ShowHideFrames(const QList<QWidget*>& frames)
{
    for (QWidget* frame : mAllFrames)
        frame->setVisible(frames.contains(frame));
}

// Valid when every visible picker has a valid selection; a send needs both. With no visible picker
// the result is true.
void cIPCtlrContinuousControllerAdvancedSetupForm::ChannelSelectionValidityChanged()
{
    bool valid = true;
    for (cChannelSelectForm* picker : mVisible)
        valid = valid && picker->IsSelectionValid();
    mSelectionValid = valid;
    UpdateApplyCancelEnabled();
}

// Any edit in a picker can change both whether the setting can be built and whether it differs
// from the stored one, so both are renewed.
void cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged()
{
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

// If the row is already selected, the slot is called directly. The pickers are then set up again
// even though the selection does not change, which is needed when another control with the same
// function is loaded. A function not in the list leaves the selection alone.
void cIPCtlrContinuousControllerAdvancedSetupForm::SelectFunctionInList(eIPCtlrContinuousControllerFunction function)
{
    const int index = mFunctions.indexOf(function);
    if (index < 0)
        return;
    if (mFunctionSelect->CurrentIndex() == index)
        FunctionComboSelectionChanged(index);
    else
        mFunctionSelect->SetCurrentIndex(index);
}

// Loads a setting into the form. The function goes first because selecting it gives the pickers
// their channel types; the channel keys can be set only after that.
void cIPCtlrContinuousControllerAdvancedSetupForm::SetUIFromSetting(const cIPCtlrContinuousControllerSetting* setting)
{
    using namespace IPCtlrCCFormDetail;
    if (!setting)
        return;
    // While the pickers are filled one by one, the form holds a mixture of old and new values.
    // Cutting their change signals avoids a comparison after each step; validity and the dirty
    // state are worked out once at the end instead.
    DisconnectAllFormStateChanges();
    const eIPCtlrContinuousControllerFunction function = setting->GetFunction();
    // A setting whose channels are not visible is shown as unused, so the form then differs from
    // what is stored. UpdateApplyCancelEnabled treats this case separately.
    if (!cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(*setting))
        SelectFunctionInList(eIPCtlrCCUnused);
    else
    {
        // A stored function this control's list does not offer is shown by
        // its own name, so that the form opens unchanged.
        if (IsKnown(function) && !mFunctions.contains(function))
        {
            mFunctions.append(function);
            mFunctionSelect->AddItem(
                QString::fromLatin1(cIPCtlrUIUtility::GetContinuousControllerFunctionName(function)), true);
        }
        SelectFunctionInList(function);
        if (IsSend(function))
        {
            mSendSelect->SetSelectedChannelStripKey(setting->GetFirstChannel());
            mReceiveSelect->SetSelectedChannelStripKey(setting->GetSecondChannel());
        }
        else if (UsesChannel(function))
            mChannelSelect->SetSelectedChannelStripKey(setting->GetFirstChannel());
        else if (!IsKnown(function))
            KV_ERR("Unknown CC function: %d", int(function));
        ChannelSelectionValidityChanged();
    }
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
}

// Returns a new object that the caller owns; the callers here wrap it in a unique_ptr. Range and
// level flag come from the function's shape and not from the form, so an input level always gets
// cLevelMinimum, cLevelMaximum and true.
cIPCtlrContinuousControllerSetting* cIPCtlrContinuousControllerAdvancedSetupForm::BuildNewSettingFromUI() const
{
    using namespace IPCtlrCCFormDetail;
    const int function = SelectedFunction();
    if (!IsKnown(function))
    {
        KV_ERR("Unknown CC function: %d", function);
        return new cIPCtlrContinuousControllerSetting();
    }
    const sFunctionShape& shape = cShapes[function];
    // Keys not used by the function stay at their default, so a channel left in a hidden picker
    // doesn't get into the setting. The unused function keeps both at default.
    sChannelStripKey first;
    sChannelStripKey second;
    if (IsSend(function))
    {
        first = mSendSelect->mSelectedChannelStripKey;
        second = mReceiveSelect->mSelectedChannelStripKey;
    }
    else if (UsesChannel(function))
        first = mChannelSelect->mSelectedChannelStripKey;
    return new cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction(function), first, second,
                                                  shape.mMinimum, shape.mMaximum, shape.mLevel);
}

// Compares what the form would apply with what the manager holds now, instead of tracking edits.
// Changing a channel and changing it back therefore makes the form clean again. Nothing is
// compared while the form is closed or the manager is not linked.
void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateIsDirtyState()
{
    if (!mShown || !mManager || !mManager->IsLinked())
        return;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> built(BuildNewSettingFromUI());
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        mManager->GetSoftContinuousControllerSettingCopy(mLayer, mIndex));
    if (stored)
        mDirty = *built != *stored;
    UpdateApplyCancelEnabled();
}

// Apply needs a difference and valid pickers; Cancel needs a difference that reverting can remove.
void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateApplyCancelEnabled()
{
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        mManager ? mManager->GetSoftContinuousControllerSettingCopy(mLayer, mIndex) : nullptr);
    // A stored setting with invisible channels is shown as unused, so reverting would end in the
    // same difference again. For example, with such a setting loaded the form is dirty at once:
    // Apply is enabled, which would store the unused function, and Cancel is disabled. A stored
    // blank setting is the exception, as the form can show it exactly.
    if (stored && mDirty)
        mRevertable = cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(*stored) || *stored == *mBlank;
    else
        mRevertable = !mDirty;
    mApplySwitch->setEnabled(mDirty && mSelectionValid);
    mCancelSwitch->setEnabled(mDirty && mRevertable);
}

// Writes the form to the manager and closes. It runs from the Apply button and from the popup's
// positive answer, so it does not ask again.
void cIPCtlrContinuousControllerAdvancedSetupForm::Apply()
{
    std::unique_ptr<cIPCtlrContinuousControllerSetting> built(BuildNewSettingFromUI());
    // The pointer is lent for the call; the unique_ptr still owns the object and frees it when
    // this method ends.
    if (mManager)
        mManager->SetContinuousControllerSetting(mLayer, mIndex, built.get());
    // Cleared by hand, so the buttons are right before SettingChanged goes out and the form
    // closes.
    mDirty = false;
    UpdateApplyCancelEnabled();
    emit SettingChanged(mLayer, mIndex);
    CloseForm();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ApplySwitchPressed()
{
    Apply();
}

// Reads the setting from the manager again and not from a copy taken on opening, so a change made
// elsewhere in the meantime is what comes back.
void cIPCtlrContinuousControllerAdvancedSetupForm::RevertToStored()
{
    if (!mManager)
        return;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        mManager->GetSoftContinuousControllerSettingCopy(mLayer, mIndex));
    if (stored)
        SetUIFromSetting(stored.get());
}

// Puts the stored values back but leaves the form open, unlike discarding through the popup, which
// also closes it.
void cIPCtlrContinuousControllerAdvancedSetupForm::Cancel()
{
    RevertToStored();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CancelSwitchPressed()
{
    Cancel();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CloseForm()
{
    if (mOwner)
        mOwner->RemoveFromLocalLayer(this);
    // Stops further comparisons until the next Display.
    mShown = false;
}

// Closes without a question and without reverting; the question belongs to CloseButtonPressed.
void cIPCtlrContinuousControllerAdvancedSetupForm::Close()
{
    CloseForm();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CloseButtonPressed()
{
    using namespace IPCtlrCCFormDetail;
    // True means that the form has to stay open for now; ActionPopupResult then finishes the
    // closing according to the answer.
    if (AskBeforeClosing(mServices, mDirty, mSelectionValid, mUnsavedPopup, mInvalidUnsavedPopup))
        return;
    // Closing without a question while there are changes drops them, so that the pickers do not
    // keep values that were never applied.
    if (mDirty)
        RevertToStored();
    CloseForm();
}

// A touch inside the rectangle stored by Display is ignored; one outside acts like the Close
// button, including the question about unsaved changes.
void cIPCtlrContinuousControllerAdvancedSetupForm::ExternalCloseRequest(QPoint point)
{
    if (mFormRect.contains(point))
        return;
    CloseButtonPressed();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The popups are created only with an owner, so a null argument must be turned away before it
    // is compared with them.
    if (popup == nullptr)
        return;
    if (popup == mUnsavedPopup)
    {
        // A positive answer applies, which also closes; a negative one discards and closes. Any
        // other result leaves the form open with its changes intact.
        if (result == MESSAGE_RESULT_POSITIVE_ACTION)
            Apply();
        else if (result == MESSAGE_RESULT_NEGATIVE_ACTION)
        {
            RevertToStored();
            CloseForm();
        }
    }
    else if (popup == mInvalidUnsavedPopup && result == MESSAGE_RESULT_NEGATIVE_ACTION)
    {
        RevertToStored();
        CloseForm();
    }
}

// Takes over the model of the newly selected unit. The function list is not rebuilt here; the new
// type takes effect when the next control is pressed.
void cIPCtlrContinuousControllerAdvancedSetupForm::SelectedUnitChangedSlot()
{
    if (mManager)
        mType = mManager->GetCurrentType();
}

// Resets the three pickers but not the function list or the chosen layer and index.
void cIPCtlrContinuousControllerAdvancedSetupForm::ResetAllForms()
{
    for (cChannelSelectForm* picker : {mChannelSelect, mSendSelect, mReceiveSelect})
        picker->Reset();
}

// The unique connection type lets this run in the constructor and after every load without a
// picker ending up connected twice, which would run the slot twice per change.
void cIPCtlrContinuousControllerAdvancedSetupForm::ConnectAllFormStateChanges()
{
    for (cChannelSelectForm* picker : {mChannelSelect, mSendSelect, mReceiveSelect})
        connect(picker, &cChannelSelectForm::FormControlsChanged, this,
                &cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged, Qt::UniqueConnection);
}

// Counterpart used around loading. It removes just the FormControlsChanged connections;
// SelectionValidityChanged keeps reporting.
void cIPCtlrContinuousControllerAdvancedSetupForm::DisconnectAllFormStateChanges()
{
    for (cChannelSelectForm* picker : {mChannelSelect, mSendSelect, mReceiveSelect})
        disconnect(picker, &cChannelSelectForm::FormControlsChanged, this,
                   &cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged);
}
