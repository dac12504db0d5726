/*
 * Builds the back panel of an FX unit, lays it out and keeps its controls in step with the unit's
 * patch. SyncState reads the source of the first input and sets lists, numbers and the dual mono
 * switch from it; the two GetSelected functions turn the same controls back into a source for
 * Apply. Both directions rely on the same order of list entries and on the same halving and
 * doubling of stereo numbers, so they have to be changed together. The list and switch handlers
 * work inside Guarded, which marks nested changes with mSyncing and ends with a dirty check.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBackPanelBase.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cCustomScrollBar.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Scrolling/cScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBackPanelSupport.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitRouting.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace FXBackPanel
{
// These are values of eAudioSourceType. UpdateInsertFXControls gives 8 and 9 the list entries 0
// and 1, and 21 to 27 the entries 2 to 8, so a number added here needs an entry there too.
bool IsInsertType(int type)
{
    return type == 8 || type == 9 || (type >= 21 && type <= 27);
}

// Decides only that "Mix->Return" is selected. The entry below it comes from
// UpdateSystemFXControls, which knows eAudioSourceFXSend and the types 7 and 12 to 18; a type
// without a row there ends in its trace.
bool IsMixReturnType(int type)
{
    return type == 0 || type == 2 || type == 3 || type == 4 || type == 7 || (type >= 12 && type <= 18) || type == 28 ||
           type == 29;
}

// The type has to match as well as the number, since numbers repeat between types: group 2 and aux
// 2 are different sources.
bool SameSource(sAudioSource a, sAudioSource b)
{
    return a.mSourceType == b.mSourceType && a.mSourceNumber == b.mSourceNumber;
}

// The type is tested first because the source number is an input number only for these two types;
// for a mix insert it would ask about an unrelated input.
bool IsLinkedInputInsert(sAudioSource source)
{
    return (source.mSourceType == eAudioSourceInsertSend1 || source.mSourceType == eAudioSourceInsertSend2) &&
           FXUnitRouting::IsInputStereo(source.mSourceNumber);
}

// Texts of the panel, in their translation contexts.
QString SourceTr(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Audio source/destination");
}

QString ButtonTr(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

QString PanelTr(const char* text)
{
    return QCoreApplication::translate("cFXControlUnitBackPanelBase", text);
}

// The channel types of the system and insert lists after their first
// entries, in list order.
constexpr eChannelStripType cMixTypes[] = {eChannelStripMonoGroup,   eChannelStripStereoGroup, eChannelStripMonoAux,
                                           eChannelStripStereoAux,   eChannelStripMain,        eChannelStripMonoMatrix,
                                           eChannelStripStereoMatrix};

// Colours of the panel's own styles; they live for the whole run.
const QColor& White()
{
    static const QColor colour(255, 255, 255);
    return colour;
}
const QColor& OutputGrey()
{
    static const QColor colour(225, 225, 225);
    return colour;
}
const QColor& ListDark()
{
    static const QColor colour(29, 29, 29);
    return colour;
}
const QColor& ListLight()
{
    static const QColor colour(209, 211, 212);
    return colour;
}

// Hands sFontStyle the address of the colour, not a copy. Pass one of the static colours above; a
// temporary would be gone after the statement that made the style.
sFontStyle Arial(cFontManager* fonts, int size, const QColor& colour)
{
    return sFontStyle(cProjectFontManager::ArialFont(fonts, size, false), &colour);
}

QRect Resized(int x, int y, int w, int h)
{
    return cFXGUIIdentity::GetResizedRect(x, y, w, h);
}

} // namespace FXBackPanel

// Runs a change of several controls as one step. A handler called from within the body finds
// mSyncing already true, leaves it set and lets the outer call clear it. Each level ends with
// CheckDirtyStatus, but only the outermost one runs it with the flag down, when all the controls
// have their final values.
template<class tBody>
void cFXControlUnitBackPanelBase::Guarded(tBody body)
{
    const bool outermost = !mSyncing;
    mSyncing = true;
    body();
    if (outermost)
        mSyncing = false;
    CheckDirtyStatus();
}

// The order counts: the controls must exist before they are laid out and before a signal can reach
// SyncState, and the system list needs its entries before the first sync selects one of them. The
// pointers taken from the context are kept as they are, and some may be null.
cFXControlUnitBackPanelBase::cFXControlUnitBackPanelBase(cFormBase* parent, cFXUnit* fxUnit,
                                                         const sFXUnitContext& context)
    : cFormBase(parent)
    , mFXUnit(fxUnit)
    , mContext(context)
    , mAudioSendReceivePointManager(context.mPoints)
    , mNameColourManager(context.mNameColours)
{
    // Units count from 0 inside the program and from 1 in names and texts, so unit 0 appears as 1.
    setObjectName(QStringLiteral("FXControlUnitBackPanelBase: %1").arg(int(fxUnit->GetFXUnitNumber()) + 1));
    mHelpKey = QStringLiteral("FXBackPanel");
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    // The size is set before the layout, because LayoutControls gives the permission overlay the
    // panel's rect().
    setFixedSize(cFXGUIIdentity::GetFXSize());
    LayoutControls();
    // A context without configuration signals is accepted; the panel then follows only the unit's
    // own signals.
    if (cMixerConfigurationSignals* configuration = mContext.mConfiguration)
    {
        connect(configuration, &cMixerConfigurationSignals::MixerConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::MixerConfigurationChanged);
        connect(configuration, &cMixerConfigurationSignals::InputConfigurationChanged, this,
                &cFXControlUnitBackPanelBase::InputConfigurationChanged);
    }
    // Both signals are overloaded, so qOverload names the form that is meant. SyncState takes no
    // argument and rereads the patch in full, whichever point has changed.
    connect(mFXUnit, qOverload<cFXUnit*>(&cFXUnit::ReceivePointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
    connect(mFXUnit, qOverload<cFXUnit*>(&cFXUnit::SendPointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
    connect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cFXControlUnitBackPanelBase::EFXUnitTypeChanged);
    connect(mFXUnit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXControlUnitBackPanelBase::SyncState);
    // The same pair of calls as in MixerConfigurationChanged: filling only appends, so the list is
    // emptied first.
    mSystemFXChannelTypeList->RemoveAndDeleteAllItems();
    PopulateSystemFXChannelTypeList();
    // The first sync brings the controls from their initial state to the unit's present patch.
    SyncState();
}

// Ends the name listening that is still open for this panel, so that the manager does not keep an
// entry for a destroyed listener. Without a manager there is nothing to end.
cFXControlUnitBackPanelBase::~cFXControlUnitBackPanelBase()
{
    if (mNameColourManager == nullptr)
        return;
    // Only the keys of channels were listened to: an unpatched side has none.
    QList<sChannelStripKey> keys;
    // Two of the three members can hold the same channel, for example when both insert sides use
    // one input. The key is then listed once, and listening is stopped once for it.
    for (const sChannelStripKey& key : {mSystemFXChannelKey, mInsertFXLeftChannelKey, mInsertFXRightChannelKey})
        if (key.mType != eChannelStripNone && !keys.contains(key))
            keys.append(key);
    for (const sChannelStripKey& key : keys)
        mNameColourManager->StopListeningToNameChanges(this, key);
}

// Creates the controls in stacking order, since Qt puts later siblings on top of earlier ones. The
// lambdas capture locals by reference and are used only during this call. Positions are left to
// LayoutControls and the selections to SyncState.
void cFXControlUnitBackPanelBase::CreateControls()
{
    using namespace FXBackPanel;
    const int unit = int(mFXUnit->GetFXUnitNumber()) + 1;
    // A control's name: its pattern with the unit's number for its "%d".
    const auto name = [unit](const char* pattern) {
        // For unit 0 the pattern "FX Unit %d Patching Type List" becomes "FX Unit 1 Patching Type
        // List", which keeps the control names of several back panels apart.
        return QByteArray(pattern).replace("%d", QByteArray::number(unit));
    };
    cFontManager* fonts = mContext.Styles().Fonts();
    const sFontStyle touchStyle = Arial(fonts, 12, White());
    const sFontStyle systemListStyle = Arial(fonts, 11, White());
    const sFontStyle outputStyle = Arial(fonts, 12, OutputGrey());
    const sFontStyle listDark = Arial(fonts, 12, ListDark());
    const sFontStyle listLight = Arial(fonts, 12, ListLight());
    const sFontStyle listInactive;
    cExternalControllerManager* controller = mContext.mControllers;

    // Each list gets the same styles except for its selected text, and is registered with the form
    // as well as created.
    const auto list = [&](const sFontStyle& selected) {
        auto* widget = new cListSelectionWidget(this);
        widget->Init(this, this, selected, listDark, listLight, listDark, listInactive);
        AddListSelectionWidget(widget);
        return widget;
    };
    // A null parent stands for the panel itself; the outputs view passes its own widgets instead.
    const auto text = [this](const QString& content, const sFontStyle& style, QFlags<Qt::AlignmentFlag> alignment,
                             QWidget* parent) {
        auto* display = new cTextDisplay(content, style, parent != nullptr ? parent : this);
        display->SetAlignment(alignment);
        return display;
    };
    const auto button = [this](const char* style, const QString& label) {
        auto* widget = new cSwitchWidget(this);
        SetSwitchWidgetStyleAndFonts(widget, QString::fromLatin1(style));
        widget->SetLabelText(label);
        return widget;
    };
    // Returns the box and hands its representer out through the reference. The widget shows the
    // number, while the representer holds the data set and the selected value that the rest of the
    // panel reads and writes.
    const auto number = [&](const char* representerName, const sRepresentedData* set,
                            cUserControlDataRepresenter*& representer) {
        auto* widget = new cValueWidget(this);
        widget->Init(touchStyle, cValueWidgetBase::PLAIN_BOX);
        // The lock lasts until the lambda returns, so it covers the whole construction of the
        // representer.
        cSyscallPollLocker lock;
        representer = new cUserControlDataRepresenter(widget, name(representerName).constData(), set, controller,
                                                      cUserControl::DELTA, false, nullptr);
        return widget;
    };
    const auto listDriver = [&](cListSelectionWidget* widget, const char* driverName) {
        // Released only after the driver in the return statement has been built.
        cSyscallPollLocker lock;
        return new cListboxControlDriverWrapper(widget->GetUserControl(), name(driverName).constData(), controller,
                                                cListboxControlDriverWrapper::INDEX_DRIVER);
    };

    // 1. The patching type.
    mPatchingTypeList = list(touchStyle);
    // The entries must stay in the order of the PATCHING_ values, because the list's index is
    // compared with them directly.
    for (const char* entry : {"Unassigned", "Insert", "Mix->Return"})
        mPatchingTypeList->AddItem(SourceTr(entry), false);
    mPatchingTypeListDriver = listDriver(mPatchingTypeList, "FX Unit %d Patching Type List");
    // Connected after the entries are in, so filling the list cannot call PatchingTypeChanged
    // while the controls it shows and hides do not exist yet.
    connect(mPatchingTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::PatchingTypeChanged);
    // 2. What feeds input 1 now.
    mReceivePointName = text(mFXUnit->GetFirstReceivePointName(), fonts->mWhite12, Qt::AlignCenter, nullptr);
    // Connected straight to the text, so the name follows the unit without a sync of the panel.
    connect(mFXUnit, &cFXUnit::FirstReceivePointNameChanged, mReceivePointName, &cTextDisplay::TextChanged);
    // 3.-5. Apply and Cancel with their crosses.
    mApplyButton = button("MOMENTARY_GREEN", ButtonTr("Apply"));
    mApplyButton->setEnabled(false);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::ApplyPressed);
    mCancelButton = button("MOMENTARY_RED", ButtonTr("Cancel"));
    mCancelButton->setEnabled(false);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::CancelPressed);
    // The icon is requested at its scaled size: a factor of 1.5 gives 30 pixels instead of 20. One
    // pixmap serves both crosses.
    const int crossSize = int(std::lround(20 * cScreenScaling::GetScalingFactor()));
    const QPixmap cross = mContext.Styles().Graphics()->GetIcon(QSize(crossSize, crossSize), QStringLiteral("CROSS"));
    for (cImageWidget** widget : {&mApplyCross, &mCancelCross})
    {
        *widget = new cImageWidget(this);
        (*widget)->SetPixmap(cross, cImageWidget::SCALE_MODE_STRETCH);
        (*widget)->hide();
    }
    // 6.-9. The "Mix->Return" source.
    mPatchFromLabel = text(PanelTr("Patch From"), fonts->mWhite12, Qt::AlignLeft | Qt::AlignVCenter, nullptr);
    // Left empty here, because its first entry depends on the mixer configuration; the constructor
    // fills it with PopulateSystemFXChannelTypeList.
    mSystemFXChannelTypeList = list(systemListStyle);
    mSystemFXChannelTypeListDriver = listDriver(mSystemFXChannelTypeList, "FX Unit %d System FX Channel Type List");
    connect(mSystemFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged);
    mSystemFXChannelNumberLabel = text(QString(), touchStyle, Qt::AlignCenter, nullptr);
    // The mono groups are only the starting set. SystemFXChannelTypeChanged puts in the set of the
    // chosen type, and the number stays hidden for the FX bus.
    mSystemFXChannelNumber =
        number("FXUnit %d System FX Channel Number", cProjectUIUtility::GetRepresentedData(eChannelStripMonoGroup),
               mSystemFXChannelNumberRepresenter);
    connect(mSystemFXChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged);
    mSystemFXInputDescription = text(QString(), touchStyle, Qt::AlignCenter, nullptr);
    // 10. "Unassign" and its confirmation.
    mUnassignOutputsButton = button("MOMENTARY_DEFAULT", PanelTr("Unassign"));
    connect(mUnassignOutputsButton, &cSwitchWidget::Released, this,
            &cFXControlUnitBackPanelBase::UnassignOutputsPressed);
    // The answer comes back through ActionPopupResult, which recognises this popup by its pointer.
    mUnassignOutputsPopup = new cPopupMessage(this, PanelTr("Unassign Outputs?"),
                                              PanelTr("Unassign all outputs from FX Unit %1.\nContinue?").arg(unit),
                                              PM_YES_NO, QUESTION_ICON, true, true, nullptr, false);
    // 11.
    mConfigurationChangedText =
        text(PanelTr("Configuration changed, please press Apply"), fonts->mWhite13, Qt::AlignCenter, nullptr);
    // 12.-17. The insert source.
    mInsertFXChannelTypeList = list(touchStyle);
    const QString input = cProjectUIUtility::GetChannelTypeFullName(eChannelStripInput, false);
    // The two input inserts take entries 0 and 1, which moves the mix types to 2 to 8. The type
    // table in GetSelectedInsertFXAudioSource and the index cases in InsertFXChannelTypeChanged
    // count on this order.
    mInsertFXChannelTypeList->AddItem(input + QStringLiteral(" Ins A"), false);
    mInsertFXChannelTypeList->AddItem(input + QStringLiteral(" Ins B"), false);
    for (eChannelStripType type : cMixTypes)
        mInsertFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mInsertFXChannelTypeListDriver = listDriver(mInsertFXChannelTypeList, "FX Unit %d Insert FX Channel Type List");
    connect(mInsertFXChannelTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged);
    mInsertFXChannelNumberLabel = text(PanelTr("Channel Number"), touchStyle, Qt::AlignCenter, nullptr);
    // Starts with the inputs because entry 0 of the type list is an input insert.
    mInsertFXChannelNumber =
        number("FXUnit %d Insert FX Channel Number", cProjectUIUtility::GetRepresentedData(eChannelStripInput),
               mInsertFXChannelNumberRepresenter);
    connect(mInsertFXChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged);
    mInsertFXInputLeftDescription = text(QString(), touchStyle, Qt::AlignCenter, nullptr);
    mDualMonoSwitch = button("LATCHING_GREY_GREEN", PanelTr("Dual Mono"));
    connect(mDualMonoSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::DualMonoStateChangedSignal);
    // Each side of a dual mono insert picks one channel for itself, so both start with the mono
    // input set instead of the set of the single number.
    mInsertFXDualMonoLeftChannelNumber =
        number("FXUnit %d Insert FX Dual Mono Left Channel Number", cProjectUIUtility::GetMonoInputRepresentedData(),
               mInsertFXDualMonoLeftChannelNumberRepresenter);
    mInsertFXDualMonoRightChannelNumber =
        number("FXUnit %d Insert FX Dual Mono Right Channel Number", cProjectUIUtility::GetMonoInputRepresentedData(),
               mInsertFXDualMonoRightChannelNumberRepresenter);
    connect(mInsertFXDualMonoLeftChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged);
    connect(mInsertFXDualMonoRightChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged);
    mInsertFXInputRightDescription = text(QString(), touchStyle, Qt::AlignCenter, nullptr);
    // 18. Users without the patchbay right cannot press anything here.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionOutputAndFXPatchbay);
    // 19. The outputs view's switch.
    mViewOutputsSwitch = button("LATCHING_GREY_GREEN", QString());
    // Made after the permission overlay, and so stacked above it, as is the outputs view that it
    // opens.
    mViewOutputsSwitch->SetLabelText(PanelTr("View Outputs"), PanelTr("Hide Outputs"));
    connect(mViewOutputsSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal);
    // 20. The outputs view.
    mOutputsOverlay = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mOutputsOverlay->hide();
    // The panel, the scroll area and the texts all hang below the overlay widget, so showing or
    // hiding that one widget switches the whole view.
    mOutputsPanel = new cStyledPanel(mOutputsOverlay);
    mOutputsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mOutputsScrollArea = new cScrollArea(mOutputsPanel);
    mOutputsScrollArea->setFrameShape(QFrame::NoFrame);
    mOutputsScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOutputsScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const double s = cScreenScaling::GetScalingFactor();
    // The sizes are scaled and then cut to unsigned char: a factor of 1.5 gives 42 and 12, and 28
    // times the factor has to stay below 256. The scroll area takes ownership of the bar.
    mOutputsScrollArea->setHorizontalScrollBar(
        new cCustomScrollBar(this, true, static_cast<unsigned char>(28 * s), static_cast<unsigned char>(8 * s), 4));
    // Has no parent at first; setWidget at the end of this function gives it to the scroll area,
    // which then owns it.
    mOutputsContents = new QWidget;
    mOutputsScrollArea->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    mOutputsContents->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    mOutputTargetsTitle =
        text(PanelTr("Output Targets"), fonts->mWhite13, Qt::AlignLeft | Qt::AlignVCenter, mOutputsPanel);
    // The "OP" labels belong to the fixed panel and the target texts to the scrolled contents, so
    // the labels stay in place while long target lists move sideways.
    for (int i = 0; i < 2; ++i)
    {
        mOutputLabels[i] = text(PanelTr("OP %1 :").arg(i + 1), outputStyle, Qt::AlignLeft, mOutputsPanel);
        // A unit may lack this output: its text is then empty and no signal is connected.
        cAudioSendPoint* output = mFXUnit->GetAudioSendPoint(UBYTE(i));
        mOutputTargets[i] = text(output != nullptr ? output->GetConcatenatedReceivePointDescriptions() : QString(),
                                 outputStyle, Qt::AlignLeft, mOutputsContents);
        if (output != nullptr)
            connect(output, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged, mOutputTargets[i],
                    &cTextDisplay::TextChanged);
    }
    mOutputsScrollArea->setWidget(mOutputsContents);
}

// Places every control from one table of unscaled coordinates, which Resized converts to the
// present size. It can be called again after a change of size.
void cFXControlUnitBackPanelBase::LayoutControls()
{
    using FXBackPanel::Resized;
    struct sPlace
    {
        QWidget* mWidget;
        int mX, mY, mWidth, mHeight;
    };
    // Each position is relative to the widget's own parent, so the outputs entries count from the
    // overlay, the panel or the contents. Some places are shared on purpose: the two type lists,
    // and the single number with the left dual mono number, as only one of each pair is shown at a
    // time.
    const sPlace places[] = {
        {mPatchingTypeList, 26, 23, 160, 31},
        {mReceivePointName, 18, 82, 176, 30},
        {mApplyButton, 633, 23, 100, 40},
        {mCancelButton, 633, 70, 100, 40},
        {mApplyCross, 605, 34, 20, 20},
        {mCancelCross, 605, 81, 20, 20},
        {mPatchFromLabel, 221, 55, 120, 30},
        {mSystemFXChannelTypeList, 221, 80, 164, 31},
        {mSystemFXChannelNumberLabel, 221, 121, 164, 22},
        {mSystemFXChannelNumber, 265, 145, 76, 45},
        {mSystemFXInputDescription, 221, 196, 164, 22},
        {mUnassignOutputsButton, 441, 153, 110, 30},
        {mConfigurationChangedText, 229, 234, 340, 33},
        {mInsertFXChannelTypeList, 221, 80, 164, 31},
        {mInsertFXChannelNumberLabel, 415, 40, 160, 22},
        {mInsertFXChannelNumber, 457, 64, 76, 45},
        {mDualMonoSwitch, 248, 150, 110, 30},
        {mInsertFXDualMonoLeftChannelNumber, 457, 64, 76, 45},
        {mInsertFXDualMonoRightChannelNumber, 457, 150, 76, 45},
        {mInsertFXInputLeftDescription, 415, 115, 160, 22},
        {mInsertFXInputRightDescription, 415, 201, 160, 22},
        {mViewOutputsSwitch, 441, 80, 110, 30},
        {mOutputsOverlay, 100, 0, 300, 272},
        {mOutputsPanel, 5, 5, 290, 262},
        {mOutputsScrollArea, 60, 5, 220, 242},
        {mOutputsContents, 0, 0, 2000, 222},
        {mOutputTargetsTitle, 5, 5, 200, 20},
        {mOutputLabels[0], 10, 33, 50, 80},
        {mOutputTargets[0], 0, 28, 1940, 80},
        {mOutputLabels[1], 10, 118, 50, 80},
        {mOutputTargets[1], 0, 113, 1940, 80},
    };
    for (const sPlace& place : places)
        place.mWidget->setGeometry(Resized(place.mX, place.mY, place.mWidth, place.mHeight));
    mOutputsContents->setFixedSize(mOutputsContents->size());
    // The overlay covers the whole panel and therefore takes rect() instead of a row in the table.
    if (mPermissionOverlay != nullptr)
        mPermissionOverlay->setGeometry(rect());
}

// Size before layout, as in the constructor, because the overlay is fitted to the new rect(). The
// background pictures need no work here: paintEvent stretches them to the panel.
void cFXControlUnitBackPanelBase::Resize()
{
    setFixedSize(cFXGUIIdentity::GetFXSize());
    LayoutControls();
}

// The style is set before the repaint is asked for, so the next paintEvent draws with what the new
// type has brought.
void cFXControlUnitBackPanelBase::EFXUnitTypeChanged()
{
    SetFxUnitBackPaneStyle();
    cDrawingUtility::Update(this);
}

void cFXControlUnitBackPanelBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Opaque: the whole area is filled before any picture.
    painter.fillRect(rect(), QColor(50, 250, 50));
    cDrawingUtility::SetHighQuality(painter);
    // An expanded IO type outranks the patching type. Otherwise only Insert has a picture of its
    // own, and Unassigned shares the one of "Mix->Return".
    const QImage& background = mFXUnit->GetExpandedIOType() != 0                      ? mExpandedIOBackground
                               : mPatchingTypeList->CurrentIndex() == PATCHING_INSERT ? mInsertFXBackground
                                                                                      : mSystemFXBackground;
    // A missing picture leaves the plain fill visible; one that is present is stretched over the
    // whole panel.
    if (!background.isNull())
        painter.drawImage(QRectF(rect()), background, QRectF(background.rect()));
}

// Appends nine entries and expects an empty list. Entry 0 is the unit's own FX bus, 1 to 7 are the
// mix types and 8 is the direct output.
void cFXControlUnitBackPanelBase::PopulateSystemFXChannelTypeList()
{
    using namespace FXBackPanel;
    const sMixerConfigurationSettings mixer = FXUnitRouting::Mixer();
    const int mono = mixer.mNumberOfMonoFXSends;
    const int stereo = mixer.mNumberOfStereoFXSends;
    const int u = mFXUnit->GetFXUnitNumber();
    const char* busFormat = QT_TRANSLATE_NOOP("cFXControlUnitBackPanelBase", "%1 FX%2 Bus");
    const char* busComment = "%1:'Mono'/'Stereo', %2:FX number";
    // The mono buses belong to the first units and the stereo buses to the next. With 4 mono and 2
    // stereo sends, units 0 to 3 get a mono bus, 4 and 5 a stereo one, and unit 6 has none. It
    // still gets an entry, so the indices that follow do not move.
    if (u < mono + stereo)
    {
        const QString prefix = u < mono ? cProjectUIUtility::GetChannelTypeFullMonoPrefix()
                                        : cProjectUIUtility::GetChannelTypeFullStereoPrefix();
        mSystemFXChannelTypeList->AddItem(
            QCoreApplication::translate("cFXControlUnitBackPanelBase", busFormat, busComment).arg(prefix).arg(u + 1),
            false);
    }
    else
        mSystemFXChannelTypeList->AddItem(PanelTr("Bus Unavailable"), false);
    // The loop follows cMixTypes, from which SystemFXChannelTypeChanged takes the type again as
    // index minus one.
    for (eChannelStripType type : cMixTypes)
        mSystemFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mSystemFXChannelTypeList->AddItem(SourceTr("Direct Output"), false);
}

// Uses the same limit as the first entry of the system list: with 4 mono and 2 stereo sends, unit
// 5 has a bus and unit 6 has not.
bool cFXControlUnitBackPanelBase::IsFXSendBusAvailable() const
{
    const sMixerConfigurationSettings mixer = FXUnitRouting::Mixer();
    return mFXUnit->GetFXUnitNumber() < mixer.mNumberOfMonoFXSends + mixer.mNumberOfStereoFXSends;
}

// Hides both the single and the dual mono controls, so the caller need not know which of them were
// showing.
void cFXControlUnitBackPanelBase::HideInsertFXControls()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mInsertFXChannelTypeList, mInsertFXChannelNumberLabel, mInsertFXChannelNumber,
             mInsertFXInputLeftDescription, mDualMonoSwitch, mInsertFXDualMonoLeftChannelNumber,
             mInsertFXDualMonoRightChannelNumber, mInsertFXInputRightDescription})
        widget->hide();
}

// Also takes away the configuration notice, which ShowSystemFXControls does not bring back.
void cFXControlUnitBackPanelBase::HideSystemFXControls()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mPatchFromLabel, mSystemFXChannelNumberLabel, mSystemFXInputDescription, mSystemFXChannelTypeList,
             mSystemFXChannelNumber, mViewOutputsSwitch, mUnassignOutputsButton, mConfigurationChangedText})
        widget->hide();
}

// Chooses between one number and a left and right pair from the type and the switch. With no entry
// selected it leaves everything as it stands.
void cFXControlUnitBackPanelBase::ApplyInsertVisibilityRule()
{
    const int i = mInsertFXChannelTypeList->CurrentIndex();
    if (i < 0 || i > 8)
        return;
    // Entries 3, 5 and 8 are the stereo group, aux and matrix, where one number already names both
    // channels. The switch is hidden but keeps its state, so later code has to look at the type as
    // well. Main, entry 6, keeps the switch.
    if (i == 3 || i == 5 || i == 8)
    {
        mDualMonoSwitch->hide();
        mInsertFXDualMonoLeftChannelNumber->hide();
        mInsertFXDualMonoRightChannelNumber->hide();
        mInsertFXInputRightDescription->hide();
        mInsertFXChannelNumber->show();
        return;
    }
    mDualMonoSwitch->show();
    const bool dualMono = mDualMonoSwitch->GetStateProperty() == 1;
    mInsertFXChannelNumber->setVisible(!dualMono);
    mInsertFXDualMonoLeftChannelNumber->setVisible(dualMono);
    mInsertFXDualMonoRightChannelNumber->setVisible(dualMono);
    mInsertFXInputRightDescription->setVisible(dualMono);
}

// Shows what every insert type has in common and leaves the switch and the numbers to the rule,
// which needs the current entry.
void cFXControlUnitBackPanelBase::ShowInsertFXControls()
{
    mInsertFXChannelTypeList->show();
    mInsertFXChannelNumberLabel->show();
    mInsertFXInputLeftDescription->show();
    ApplyInsertVisibilityRule();
}

void cFXControlUnitBackPanelBase::ShowSystemFXControls()
{
    mPatchFromLabel->show();
    mSystemFXChannelTypeList->show();
    mViewOutputsSwitch->show();
    mUnassignOutputsButton->show();
    // The list keeps its entry while it is hidden, so the number controls are set from that entry.
    ShowSystemFXChannelNumber(mSystemFXChannelTypeList->CurrentIndex());
}

void cFXControlUnitBackPanelBase::ShowSystemFXChannelNumber(int index)
{
    // A channel type has a number; the FX send bus has none.
    if (index < 0 || index > 8)
        return;
    // Entry 0 takes its number from the unit itself, so the label, the number and its description
    // are hidden together.
    const bool numbered = index >= 1;
    mSystemFXChannelNumberLabel->setVisible(numbered);
    mSystemFXInputDescription->setVisible(numbered);
    mSystemFXChannelNumber->setVisible(numbered);
}

// Ignores the index passed in and reads the list. One group is hidden before the other is shown,
// as they share space on the panel, and Unassigned hides both.
void cFXControlUnitBackPanelBase::PatchingTypeChanged(int)
{
    Guarded([this] {
        switch (mPatchingTypeList->CurrentIndex())
        {
        case PATCHING_MIX_RETURN:
            HideInsertFXControls();
            ShowSystemFXControls();
            // Each change of patching type starts again at the first entry. SyncState therefore
            // selects the patching type first and the real entry after it.
            mSystemFXChannelTypeList->SetCurrentIndex(0);
            break;
        case PATCHING_INSERT:
            HideSystemFXControls();
            ShowInsertFXControls();
            mInsertFXChannelTypeList->SetCurrentIndex(0);
            break;
        case PATCHING_UNASSIGNED:
            HideInsertFXControls();
            HideSystemFXControls();
            break;
        default:
            break;
        }
    });
}

// Gives the number control the data set of the chosen type. Entry 5, for example, reads
// cMixTypes[4], the main channels, while entry 8, the direct output, counts inputs.
void cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged(int)
{
    Guarded([this] {
        const int i = mSystemFXChannelTypeList->CurrentIndex();
        if (i >= 1 && i <= 8)
        {
            const eChannelStripType type = i <= 7 ? FXBackPanel::cMixTypes[i - 1] : eChannelStripInput;
            mSystemFXChannelNumberRepresenter->SetDataSet(cProjectUIUtility::GetRepresentedData(type));
            mSystemFXChannelNumberLabel->TextChanged(FXBackPanel::PanelTr("Channel Number"));
        }
        // Called for entry 0 too, where no data set is needed but the number has to disappear.
        ShowSystemFXChannelNumber(i);
    });
}

// Swaps the data sets before the visibility, so a number control that appears already lists the
// channels of the new type. Code that also sets a number has to select the entry first.
void cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged(int)
{
    Guarded([this] {
        const int i = mInsertFXChannelTypeList->CurrentIndex();
        if (i >= 0 && i <= 8)
        {
            // The single number's list, and the dual-mono lists (null: kept).
            const eChannelStripType single[] = {
                eChannelStripInput,       eChannelStripInput,      eChannelStripMonoGroup,
                eChannelStripStereoGroup, eChannelStripMonoAux,    eChannelStripStereoAux,
                eChannelStripMain,        eChannelStripMonoMatrix, eChannelStripStereoMatrix};
            const sRepresentedData* singleSet = cProjectUIUtility::GetRepresentedData(single[i]);
            const sRepresentedData* dualSet = nullptr;
            // The input inserts and the main use their mono sets for the two sides, and the mono
            // mix types reuse the single set. Stereo types leave dualSet null, and the dual mono
            // controls they hide keep their old set.
            if (i <= 1)
                dualSet = cProjectUIUtility::GetMonoInputRepresentedData();
            else if (i == 6)
                dualSet = cProjectUIUtility::GetMonoMainRepresentedData();
            else if (i == 2 || i == 4 || i == 7)
                dualSet = singleSet;
            mInsertFXChannelNumberRepresenter->SetDataSet(singleSet);
            if (dualSet != nullptr)
            {
                mInsertFXDualMonoLeftChannelNumberRepresenter->SetDataSet(dualSet);
                mInsertFXDualMonoRightChannelNumberRepresenter->SetDataSet(dualSet);
            }
        }
        ApplyInsertVisibilityRule();
    });
}

// Carries the selection across when the layout changes. A single value of 5 becomes 5 on both
// sides; if the right is then set to 6 and the switch turned off, the single number takes the left
// value 5 and the 6 is dropped.
void cFXControlUnitBackPanelBase::DualMonoStateChangedSignal(UBYTE)
{
    Guarded([this] {
        if (mDualMonoSwitch->GetStateProperty() == 1)
        {
            // The outgoing control is asked to disconnect before it is hidden. Its value can still
            // be read afterwards, because the representer holds it.
            mInsertFXChannelNumber->PublicRequestDisconnection();
            mInsertFXChannelNumber->hide();
            const UWORD value = mInsertFXChannelNumberRepresenter->GetSelectedData();
            mInsertFXDualMonoLeftChannelNumberRepresenter->SetSelectedData(value);
            mInsertFXDualMonoRightChannelNumberRepresenter->SetSelectedData(value);
            mInsertFXDualMonoLeftChannelNumber->show();
            mInsertFXDualMonoRightChannelNumber->show();
            mInsertFXInputRightDescription->show();
        }
        else
        {
            mInsertFXDualMonoLeftChannelNumber->PublicRequestDisconnection();
            mInsertFXDualMonoRightChannelNumber->PublicRequestDisconnection();
            mInsertFXDualMonoLeftChannelNumber->hide();
            mInsertFXDualMonoRightChannelNumber->hide();
            mInsertFXInputRightDescription->hide();
            mInsertFXChannelNumberRepresenter->SetSelectedData(
                mInsertFXDualMonoLeftChannelNumberRepresenter->GetSelectedData());
            mInsertFXChannelNumber->show();
        }
    });
}

// A new number changes neither visibility nor data sets, so the four number handlers go straight
// to the check without Guarded. When a sync sets the number, mSyncing is already true.
void cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

// The number of FX sends decides the text of the list's first entry, so the list is built anew.
// The sync then restores the selection from the patch, which replaces a choice not yet applied.
void cFXControlUnitBackPanelBase::MixerConfigurationChanged(bool)
{
    mSystemFXChannelTypeList->RemoveAndDeleteAllItems();
    PopulateSystemFXChannelTypeList();
    SyncState();
}

// Input linking affects how a source is shown but none of the list texts, so a sync is enough.
void cFXControlUnitBackPanelBase::InputConfigurationChanged()
{
    SyncState();
}

// Turns the list entry and number into a source. Stereo types are selected by pair, while sources
// count single channels: value 3 gives source number 6, the left channel of the pair.
// UpdateSystemFXControls halves it again.
sAudioSource cFXControlUnitBackPanelBase::GetSelectedSystemFXAudioSource() const
{
    const UWORD v = mSystemFXChannelNumberRepresenter->GetSelectedData();
    const int index = mSystemFXChannelTypeList->CurrentIndex();
    switch (index)
    {
    case -1:
        return sAudioSource(eAudioSourceNone, 0);
    case 0:
        // The bus always belongs to this unit, so its number is used and the hidden number control
        // is ignored.
        return sAudioSource(eAudioSourceFXSend, mFXUnit->GetFXUnitNumber());
    case 1:
        return sAudioSource(eAudioSourceMonoGroupOutput, v);
    case 2:
        return sAudioSource(eAudioSourceStereoGroupOutput, UWORD(2 * v));
    case 3:
        return sAudioSource(eAudioSourceMonoAuxOutput, v);
    case 4:
        return sAudioSource(eAudioSourceStereoAuxOutput, UWORD(2 * v));
    case 5:
        // The main number is passed on undoubled, whether that main is mono or stereo;
        // ApplyNewSystemFX works out the second channel.
        return sAudioSource(eAudioSourceMainOutput, v);
    case 6:
        return sAudioSource(eAudioSourceMonoMatrixOutput, v);
    case 7:
        return sAudioSource(eAudioSourceStereoMatrixOutput, UWORD(2 * v));
    case 8:
        return sAudioSource(eAudioSourceDirectOutput, v);
    default:
        FX_BACK_PANEL_TRACE(__LINE__, "sAudioSource cFXControlUnitBackPanelBase::GetSelectedSystemFXAudioSource()",
                            "Unahndled mSystemFXChannelTypeList->CurrentIndex() %d", index);
        return sAudioSource(eAudioSourceNone, v);
    }
}

// Returns the source for one side of an insert; left matters only with dualMono. With entry 0 and
// a left number of 7 this gives insert send 1 of input 7. An unknown entry is traced and returned
// as eAudioSourceNone.
sAudioSource cFXControlUnitBackPanelBase::GetSelectedInsertFXAudioSource(bool dualMono, bool left) const
{
    // One type for each list entry, in the order in which CreateControls adds them.
    constexpr eAudioSourceType cTypes[] = {
        eAudioSourceInsertSend1,           eAudioSourceInsertSend2,          eAudioSourceMonoGroupInsertSend,
        eAudioSourceStereoGroupInsertSend, eAudioSourceMonoAuxInsertSend,    eAudioSourceStereoAuxInsertSend,
        eAudioSourceMainInsertSend,        eAudioSourceMonoMatrixInsertSend, eAudioSourceStereoMatrixInsertSend};
    const int index = mInsertFXChannelTypeList->CurrentIndex();
    if (index == -1)
        return sAudioSource(eAudioSourceNone, 0);
    eAudioSourceType type = eAudioSourceNone;
    if (index >= 0 && index <= 8)
        type = cTypes[index];
    else
        FX_BACK_PANEL_TRACE(__LINE__,
                            "sAudioSource cFXControlUnitBackPanelBase::GetSelectedInsertFXAudioSource(bool, bool)",
                            "Unahndled mInsertFXChannelTypeList->CurrentIndex() %d", index);
    const UWORD single = mInsertFXChannelNumberRepresenter->GetSelectedData();
    const UWORD chosen = !dualMono ? single
                         : left    ? mInsertFXDualMonoLeftChannelNumberRepresenter->GetSelectedData()
                                   : mInsertFXDualMonoRightChannelNumberRepresenter->GetSelectedData();
    // A stereo mix type ignores the dual mono numbers, whose controls are hidden for it, and
    // doubles the single one: 2 becomes 4. The main, entry 6, is left out because its number is
    // used as it is.
    if (index != 6 && cFXUnit::IsAudioSourceStereoMixSend(sAudioSource(type, single)))
        return sAudioSource(type, UWORD(2 * single));
    return sAudioSource(type, chosen);
}

// Sets the controls from the patch in force, overwriting choices that were not applied. The first
// input decides the patching type; the second is looked at only for inserts, to recognise dual
// mono. An unknown type is traced and the patching list keeps its entry.
void cFXControlUnitBackPanelBase::SyncState()
{
    Guarded([this] {
        // Every sync switches the outputs view off.
        mViewOutputsSwitch->SetState(0);
        const sAudioSource s = mFXUnit->GetAudioSourceForFirstAudioReceivePoint();
        const int type = s.mSourceType;
        if (type == eAudioSourceNone)
            mPatchingTypeList->SetCurrentIndex(PATCHING_UNASSIGNED);
        else if (FXBackPanel::IsInsertType(type))
        {
            // Must come before the update below: a change of patching type puts the insert list
            // back to entry 0, which would undo the entry set from the source.
            mPatchingTypeList->SetCurrentIndex(PATCHING_INSERT);
            UpdateInsertFXControls(s);
        }
        else if (FXBackPanel::IsMixReturnType(type))
        {
            // The same order as for inserts, since this change resets the system list to entry 0.
            mPatchingTypeList->SetCurrentIndex(PATCHING_MIX_RETURN);
            UpdateSystemFXControls(s);
        }
        else
            FX_BACK_PANEL_TRACE(__LINE__, "void cFXControlUnitBackPanelBase::SyncState()",
                                "UnKnown FX Source Patching Type. %d", type);
    });
}

void cFXControlUnitBackPanelBase::UpdateInsertFXControls(sAudioSource s)
{
    const int type = s.mSourceType;
    // The reverse of the type table in GetSelectedInsertFXAudioSource: 8 and 9 give entries 0 and
    // 1, and 21 to 27 give 2 to 8, so type 22 selects entry 3.
    const int index = type == 8 ? 0 : type == 9 ? 1 : (type >= 21 && type <= 27) ? type - 19 : -1;
    if (index >= 0)
        mInsertFXChannelTypeList->SetCurrentIndex(index);
    else
        FX_BACK_PANEL_TRACE(__LINE__, "void cFXControlUnitBackPanelBase::UpdateInsertFXControls(sAudioSource)",
                            "Unhandled eAudioSourceType %d", type);
    const sAudioSource r = PresentSource(1);
    if (FXBackPanel::IsInsertType(r.mSourceType))
    {
        const bool linkedInput = FXBackPanel::IsLinkedInputInsert(s);
        // One insert serves both inputs in three cases: a linked input, a stereo mix source, or
        // the same source on both. Two different insert sources otherwise mean dual mono, for
        // example input 4 on the left and 9 on the right.
        if (linkedInput || cFXUnit::IsAudioSourceStereoMixSend(s) || FXBackPanel::SameSource(r, s))
            mDualMonoSwitch->SetState(0);
        else
        {
            // The switch goes first, because turning it on copies the single number to both sides;
            // the two real numbers then replace the copies.
            mDualMonoSwitch->SetState(1);
            mInsertFXDualMonoLeftChannelNumberRepresenter->SetSelectedData(s.mSourceNumber);
            mInsertFXDualMonoRightChannelNumberRepresenter->SetSelectedData(r.mSourceNumber);
        }
    }
    const bool half = type == 13 || type == 15 || type == 18 || type == 22 || type == 24 || type == 27;
    // Set last, as turning dual mono off copies the left number into this control. The stereo
    // types 22, 24 and 27 are halved to a pair number, so source number 6 shows the value 3 and
    // GetSelectedInsertFXAudioSource doubles it back to 6.
    mInsertFXChannelNumberRepresenter->SetSelectedData(half ? UWORD(s.mSourceNumber / 2) : s.mSourceNumber);
}

void cFXControlUnitBackPanelBase::UpdateSystemFXControls(sAudioSource s)
{
    // Ties a source type to its entry in the system list; mHalf marks the types whose source
    // number has to be halved to get the pair number.
    struct sRow
    {
        int mType;
        int mIndex;
        bool mHalf;
    };
    // Has to agree with the cases of GetSelectedSystemFXAudioSource. Type 13 with source number 6
    // selects entry 2 and the value 3, which that function turns back into 6.
    constexpr sRow cRows[] = {{12, 1, false}, {13, 2, true},  {14, 3, false}, {15, 4, true},
                              {16, 5, false}, {17, 6, false}, {18, 7, true},  {7, 8, false}};
    const int type = s.mSourceType;
    // The bus entry has no number to set, so the list entry is all that is needed.
    if (type == eAudioSourceFXSend)
    {
        mSystemFXChannelTypeList->SetCurrentIndex(0);
        return;
    }
    for (const sRow& row : cRows)
        if (row.mType == type)
        {
            // The entry comes before the number, because selecting it changes the data set in
            // which the number is looked up.
            mSystemFXChannelTypeList->SetCurrentIndex(row.mIndex);
            mSystemFXChannelNumberRepresenter->SetSelectedData(row.mHalf ? UWORD(s.mSourceNumber / 2)
                                                                         : s.mSourceNumber);
            return;
        }
    FX_BACK_PANEL_TRACE(__LINE__, "void cFXControlUnitBackPanelBase::UpdateSystemFXControls(sAudioSource)",
                        "Unhandled eAudioSourceType %d", type);
}

// Follows the input's receive point to the send point that feeds it. Inputs count from 0, so 1 is
// the second. A missing receive point and an unpatched input both give eAudioSourceNone, so
// callers need no null check.
sAudioSource cFXControlUnitBackPanelBase::PresentSource(UBYTE input) const
{
    const cAudioReceivePoint* point = mFXUnit->GetAudioReceivePoint(input);
    const cAudioSendPoint* source = point != nullptr ? point->GetSendPoint() : nullptr;
    return source != nullptr ? source->GetSource() : sAudioSource(eAudioSourceNone, 0);
}
