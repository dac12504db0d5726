/*
 * Edits the numbers of mixes and the layout of the mains, checks them against the limits and
 * applies them to the Tarvex in steps. Every edit ends in ValidateConfiguration, which rebuilds
 * mEditedConfiguration from the widgets and compares it with the published one. An apply is a
 * chain driven by mTaskState: store the current settings, send the configuration, wait for the
 * Tarvex to report a change, recall the settings, finish. DoMixerConfigTask sends each request,
 * and a signal handler moves the state on and calls it again. Each wait has a timer, and
 * AbandonTask is the common way out when one fails.
 */
#include "TouchScreen/Forms/Setup/Config/cMixerConfigForm.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace MixerConfigFormDetail
{
// One value box of the form: its driver's name, its widget's name, its range and its place. With
// mDoubled set the range counts pairs, so Group Mono's 0 to 32 stands for 0 to 64 mono groups.
struct sFieldRow
{
    const char* mName;
    const char* mObjectName;
    UWORD mLower;
    UWORD mUpper;
    bool mDoubled;
    // Place on the left panel: column x, row y.
    int mX;
    int mY;
};
constexpr int cMonoX = 112;
constexpr int cStereoX = 192;
// Six rows: the first five belong to the value boxes, and the last, 355, to the list of main
// modes.
constexpr int cRowY[] = {80, 135, 190, 245, 300, 355};
// The rows must stand in the order of eField, because the table, the boxes, the wrappers and the
// posted values are all indexed by the same field number.
constexpr sFieldRow cFields[cMixerConfigForm::NUMBER_OF_FIELDS] = {
    {"Group Mono", "mGroupMonoValue", 0, 32, true, cMonoX, cRowY[0]},
    {"Group Stereo", "mGroupStereoValue", 0, 32, false, cStereoX, cRowY[0]},
    {"Fx Mono", "mFXMonoValue", 0, 8, true, cMonoX, cRowY[1]},
    {"Fx Stereo", "mFXStereoValue", 0, 16, false, cStereoX, cRowY[1]},
    {"Aux Mono", "mAuxMonoValue", 0, 32, true, cMonoX, cRowY[2]},
    {"Aux Stereo", "mAuxStereoValue", 0, 32, false, cStereoX, cRowY[2]},
    {"Matrix Mono", "mMatrixMonoValue", 0, 32, true, cMonoX, cRowY[3]},
    {"Matrix Stereo", "mMatrixStereoValue", 0, 32, false, cStereoX, cRowY[3]},
    {"PAFL", "mPAFLStereoValue", 1, 10, false, cStereoX, cRowY[4]},
};
constexpr int cValueWidth = 70;
constexpr int cValueHeight = 40;
constexpr char cFieldNamePattern[] = "Mixer Config Form %s Field";
constexpr char cMainsComboName[] = "MixerConfig Mains Combo";
constexpr int cMainModes = 6;
// The order must follow eMainMixMode, because a row number is converted straight to a mode and
// back.
const char* const cMainModeNames[cMainModes] = {
    QT_TRANSLATE_NOOP("cMixerConfigForm", "None"),    QT_TRANSLATE_NOOP("cMixerConfigForm", "LR"),
    QT_TRANSLATE_NOOP("cMixerConfigForm", "LR+Msum"), QT_TRANSLATE_NOOP("cMixerConfigForm", "LR+M"),
    QT_TRANSLATE_NOOP("cMixerConfigForm", "L C R"),   QT_TRANSLATE_NOOP("cMixerConfigForm", "5.1 Surround"),
};

// The names the main strips get after a change of the mains layout: strip
// number and name, for ganged and individual left and right, then for both.
struct sMainName
{
    UBYTE mStrip;
    const char* mName;
};
// Ganged left and right are named on strip 0 alone; strip 1 is not in the ganged lists and keeps
// whatever name it has.
constexpr sMainName cGangedLR[] = {{0, "LR"}};
constexpr sMainName cIndividualLR[] = {{0, "L"}, {1, "R"}};
constexpr sMainName cGangedSurround[] = {{0, "LR"}, {4, "sLR"}};
constexpr sMainName cIndividualSurround[] = {{0, "L"}, {1, "R"}, {4, "sL"}, {5, "sR"}};
constexpr sMainName cMsumNames[] = {{2, "M"}, {3, "Msum"}};
constexpr sMainName cMNames[] = {{2, "M"}};
constexpr sMainName cCNames[] = {{2, "C"}};
constexpr sMainName cSurroundNames[] = {{2, "C"}, {3, "LFE"}};

// The length is deduced from the array, so lists of one, two or four names need no count that
// could get out of step.
template<size_t N>
void Name(cUINameColourManager* names, const sMainName (&list)[N])
{
    for (const sMainName& entry : list)
        names->SetName(sChannelStripKey(eChannelStripMain, entry.mStrip), QString::fromLatin1(entry.mName));
}

// Takes an int so that a list's row, which is -1 without a list, can be tested before it is
// converted to the enum.
bool IsValidMode(int mode)
{
    return mode >= eMainMixNone && mode <= eMainMix51Surround;
}
} // namespace MixerConfigFormDetail

using namespace MixerConfigFormDetail;

cMixerConfigForm::cMixerConfigForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("MixerConfigForm"));
    mHelpKey = QStringLiteral("MixerConfig");
    cSceneManagerIntermediateClient* scenes = ConfigFormParts::SceneClient(services);
    // Both states are read once here because the signals connected below only tell of later
    // changes. Without a scene client both stay false and do not hold Apply back.
    mAutoUpdate = ConfigFormParts::IsSceneAutoUpdateOn(scenes);
    mPreview = scenes && scenes->GetPreviewMode();
    resize(788, 510);
    setStyleSheet(QStringLiteral("QWidget { color: white; font: 13pt \"Swis721 BlkCn BT\"; }"));
    mWaitTimer = new QTimer(this);
    // Single shot, so each wait ends in one WaitTimedOut, which decides whether to start the timer
    // again.
    mWaitTimer->setSingleShot(true);
    mWaitTimer->setInterval(cDefaultWaitMs);
    connect(mWaitTimer, &QTimer::timeout, this, &cMixerConfigForm::WaitTimedOut);
    mBuilderProgress = &cBuilderIdleWait::SystemBuilderProgress;
    // The widgets come before the connections below, since the handlers use them without checking
    // for null.
    CreateUI();
    if (iUIChannels* channels = services.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cMixerConfigForm::MixerConfigurationChanged);
    if (iUISystemStatus* status = services.GetSystemStatus())
        connect(status->UnitSignals(), &cUIUnitSignals::TarvexNetworkConnectionCounterChanged, this, [this] {
            // A lost or renewed connection means the awaited answer may never come, so a running
            // apply is given up at once and does not wait for its timer. While idle there is
            // nothing to undo.
            if (mTaskState != TASK_IDLE)
                AbandonTask("the Tarvex's connection changed");
        });
    if (cSystemBusyStatusClient* busy = services.GetBusyStatusClient())
        connect(busy, &cSystemBusyStatusClient::SystemBusyChanged, this, &cMixerConfigForm::SystemBusyNotification);
    if (scenes)
    {
        connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cMixerConfigForm::SceneAutoUpdateStatusChangedSlot);
        connect(scenes, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cMixerConfigForm::ScenePreviewModeStatusChangedSlot);
    }
    // Last, when the widgets, the wrappers and the scene states that the check reads are all in
    // place.
    InitialiseComponents();
}

cMixerConfigForm::~cMixerConfigForm()
{
    ConfigFormParts::DeletePopups({mConfirmationPopup, mApplyingPopup, mFailurePopup});
    // The value boxes and the list delete their wrappers as they go.
}

// Builds the editing panel on the left and the panel with the remaining counts on the right, then
// the popups. All edits, whether in a value box, the mains list or the strip buttons, are
// connected to FieldChanged. ValidateConfiguration reads widgets from every section, so it must
// not run before all of them exist.
void cMixerConfigForm::CreateUI()
{
    using ConfigFormParts::Common;
    const sFontStyle& label = ConfigFormParts::LabelFont(mServices.GetStyles());
    const sFontStyle& value = ConfigFormParts::ValueFont(mServices.GetStyles());
    const QString panelStyle = QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER");

    mSetConfigPanel = new cStyledPanel(this);
    mSetConfigPanel->setObjectName(QStringLiteral("mSetConfigPanel"));
    mSetConfigPanel->SetStyle(panelStyle, true);
    mSetConfigPanel->setGeometry(7, 7, 561, 488);

    const auto text = [&](const char* name, const QString& words, QRect place, Qt::Alignment alignment) {
        auto* display = new cTextDisplay(words, label, mSetConfigPanel);
        display->setObjectName(QLatin1String(name));
        display->setGeometry(place);
        display->SetAlignment(alignment);
        return display;
    };
    text("mMonoLabel", cProjectUIUtility::GetChannelTypeFullMonoPrefix(), QRect(cMonoX, 40, 70, 30), Qt::AlignCenter);
    text("mStereoLabel", cProjectUIUtility::GetChannelTypeFullStereoPrefix(), QRect(cStereoX, 40, 70, 30),
         Qt::AlignCenter);
    const struct
    {
        const char* mName;
        QString mText;
    } rows[] = {
        {"mGroupLabel", cProjectUIUtility::GetChannelTypeFullName(eChannelStripMonoGroup, false)},
        {"mFXLabel", Common("FX")},
        {"mAuxLabel", cProjectUIUtility::GetChannelTypeFullName(eChannelStripMonoAux, false)},
        {"mMatrixLabel", cProjectUIUtility::GetChannelTypeFullName(eChannelStripMonoMatrix, false)},
        {"mPAFLLabel", tr("PAFL")},
        {"mMainLabel", cProjectUIUtility::GetChannelTypeFullName(eChannelStripMain, true)},
    };
    for (size_t row = 0; row < sizeof rows / sizeof rows[0]; ++row)
        text(rows[row].mName, rows[row].mText, QRect(-8, cRowY[row], 100, 40), Qt::AlignRight | Qt::AlignVCenter);

    cExternalControllerManagerBase* controllers = mServices.GetControllers();
    {
        // Held across the whole loop, since each pass creates a driver wrapper with the external
        // controllers.
        cSyscallPollLocker lock;
        for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
        {
            const sFieldRow& row = cFields[field];
            auto* box = new cValueWidget(mSetConfigPanel);
            box->setObjectName(QLatin1String(row.mObjectName));
            box->setGeometry(row.mX, row.mY, cValueWidth, cValueHeight);
            box->Init(value, cValueWidgetBase::PLAIN_BOX);
            box->setMaximumWidth(cValueWidth);
            char name[64];
            // The longest name, "Mixer Config Form Matrix Stereo Field", has 37 characters and
            // fits the buffer with room to spare. External references to a field depend on these
            // names, so changing the pattern renames every driver.
            std::snprintf(name, sizeof name, cFieldNamePattern, row.mName);
            // A doubled field works in pairs and only its display is doubled: a driver value of 4
            // appears as 8. ValidateConfiguration has to double it in the same way when it reads
            // the value.
            auto* wrapper =
                new cUserControlDriverWrapper(row.mDoubled ? &gFormatDoubledValue : &gFormatNoUnits, box, name,
                                              row.mLower, row.mUpper, false, controllers, cUserControl::DELTA);
            // Both arrays are indexed by field number; the rest of the form reaches a field's
            // value only through its wrapper.
            mValueBoxes[field] = box;
            mWrappers[field] = wrapper;
            if (cKVCCValueInterpreterQObject* interpreter = wrapper->GetValueInterpreter())
            {
                box->ConnectToValueInterpreter(interpreter);
                connect(interpreter, &cValueInterpreterQObject::ValueChanged, this, &cMixerConfigForm::FieldChanged);
            }
        }
    }

    mMainsSelect = new cListSelectionWidget(mSetConfigPanel);
    mMainsSelect->setObjectName(QStringLiteral("mMainsSelect"));
    mMainsSelect->setGeometry(cMonoX, cRowY[5], 150, 35);
    mMainsSelect->setFixedHeight(35);
    const auto font = [this](int entry) -> const sFontStyle& {
        return cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(entry);
    };
    mMainsSelect->Init(this, this, label, font(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                       font(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                       font(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                       font(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    for (const char* mode : cMainModeNames)
        mMainsSelect->AddItem(tr(mode), false);
    {
        cSyscallPollLocker lock;
        mMainsDriver = new cListboxControlDriverWrapper(mMainsSelect->GetUserControl(), cMainsComboName, controllers,
                                                        cListboxControlDriverWrapper::INDEX_DRIVER);
    }
    // Connected after the rows are added, so filling the list does not start a check while the
    // strip buttons and Apply are still null.
    connect(mMainsSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cMixerConfigForm::FieldChanged);

    auto* stripsColumn = new QWidget(mSetConfigPanel);
    stripsColumn->setObjectName(QStringLiteral("widget"));
    stripsColumn->setGeometry(280, 40, 262, 392);
    auto* column = new QVBoxLayout(stripsColumn);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);
    mMainChannelStripsLabel = new cTextDisplay(Common("Main Channel Strips"), label, stripsColumn);
    mMainChannelStripsLabel->setObjectName(QStringLiteral("mMainChannelStripsLabel"));
    mMainChannelStripsLabel->setMinimumSize(120, 30);
    mMainChannelStripsLabel->SetAlignment(Qt::AlignCenter);
    column->addWidget(mMainChannelStripsLabel);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(30);
    const auto stripButton = [&](const char* name, const char* style) {
        auto* button = new cSwitchWidget(stripsColumn);
        button->setObjectName(QLatin1String(name));
        button->SetStyle(QLatin1String(style), false);
        button->setMinimumSize(98, 202);
        return button;
    };
    mLRChannelsGanged = stripButton("mLRChannelsGanged", "MAIN_LR_GANGED_BUTTON");
    mLRChannelsIndividual = stripButton("mLRChannelsIndividual", "MAIN_LR_INDIVIDUAL_BUTTON");
    buttons->addStretch();
    buttons->addWidget(mLRChannelsGanged);
    buttons->addWidget(mLRChannelsIndividual);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    mMainStripButtons = new cRadioButtonContainer(this);
    // The order gives the indices that InitialiseComponents selects by: 0 is ganged, 1 is
    // individual.
    mMainStripButtons->AddButton(mLRChannelsGanged);
    mMainStripButtons->AddButton(mLRChannelsIndividual);
    connect(mMainStripButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cMixerConfigForm::FieldChanged);

    mApplyButton = ConfigFormParts::MakeApplyButton(mSetConfigPanel);
    mApplyButton->setGeometry(172, 426, 100, 30);
    mResetButton = ConfigFormParts::MakeCancelButton(mSetConfigPanel);
    mResetButton->setGeometry(288, 426, 100, 30);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cMixerConfigForm::ApplyButtonClicked);
    connect(mResetButton, &cSwitchWidget::Released, this, &cMixerConfigForm::CancelButtonClicked);

    mDisplayConfigPanel = new cStyledPanel(this);
    mDisplayConfigPanel->setObjectName(QStringLiteral("mDisplayConfigPanel"));
    mDisplayConfigPanel->SetStyle(panelStyle, true);
    mDisplayConfigPanel->setGeometry(574, 7, 189, 488);
    auto* remaining = new QVBoxLayout(mDisplayConfigPanel);
    remaining->setSpacing(10);
    remaining->setContentsMargins(10, 20, 10, 20);
    // Adds one heading with its count and cross to the right panel. The two reference parameters
    // hand the count and the cross back, as SetNumberOfRemainingMixes updates them later.
    const auto group = [&](const char* labelName, const QString& title, const char* fieldName, const char* imageName,
                           cTextDisplay*& field, cImageWidget*& image) {
        auto* heading = new cTextDisplay(title, label, mDisplayConfigPanel);
        heading->setObjectName(QLatin1String(labelName));
        heading->SetAlignment(Qt::AlignCenter);
        field = new cTextDisplay(QStringLiteral("0"), label, mDisplayConfigPanel);
        field->setObjectName(QLatin1String(fieldName));
        field->setMinimumHeight(30);
        image = new cImageWidget(mDisplayConfigPanel);
        image->setObjectName(QLatin1String(imageName));
        image->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_STRETCH);
        image->setMinimumSize(30, 30);
        // Hidden until a count goes below zero.
        image->hide();
        auto* row = new QHBoxLayout();
        row->setSpacing(15);
        row->addWidget(field, 1);
        row->addWidget(image);
        remaining->addWidget(heading);
        remaining->addLayout(row);
    };
    remaining->addStretch();
    group("mMixesRemainingLabel", tr("Mixes Remaining"), "mMixesRemainingField", "mMixesRemainingImage",
          mMixesRemainingField, mMixesRemainingImage);
    remaining->addStretch();
    group("mFXRemainingLabel", tr("FX Remaining"), "mFXRemainingField", "mFXRemainingImage", mFXRemainingField,
          mFXRemainingImage);
    remaining->addStretch();

    // The popups are made after this scaling, so this pass does not touch them.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    mConfirmationPopup = ConfigFormParts::MakeQuestion(this, tr("Mixer Reconfiguration"),
                                                       tr("Apply selected mix configuration.\nContinue?"));
    // Has no buttons, so the user cannot dismiss it: it stays until the apply finishes or is
    // abandoned, and both paths must close it.
    mApplyingPopup = new cPopupMessage(this, tr("Applying Config"),
                                       QCoreApplication::translate("Common Popup Messages", "Please wait..."),
                                       PM_NO_BUTTONS, INFORMATION_ICON, true, true, this, false);
    mFailurePopup = new cPopupMessage(this, tr("Mixer Reconfiguration"),
                                      tr("The Tarvex did not confirm the mix configuration.\nThe previous "
                                         "configuration stays in force.\nPlease try again."),
                                      PM_OK_ONLY, ERROR_ICON, true, true, this, false);
    new cPermissionBlockingWidget(this, eUserPermissionConfiguration);
}

void cMixerConfigForm::SetWaitTime(int milliseconds)
{
    // If a wait is running, QTimer starts its countdown afresh with the new interval.
    mWaitTimer->setInterval(milliseconds);
}

void cMixerConfigForm::SetBuilderProgressSource(std::function<unsigned long()> progress)
{
    // The function is called at the start of each wait and each time the timer runs out. It must
    // not be empty, as calling an empty std::function throws.
    mBuilderProgress = std::move(progress);
}

void cMixerConfigForm::InitialiseComponents()
{
    sMixerConfigurationSettings current;
    // Without a published configuration the widgets keep what they show, and the buttons are not
    // reconsidered.
    if (!ConfigFormParts::TarvexMixerConfiguration(mServices.GetStyles(), current))
        return;
    // Listed in eField order. Mono counts are halved because their fields work in pairs: 8 mono
    // groups are posted as 4, shown as 8, and doubled back to 8 when the form is read.
    const UBYTE values[NUMBER_OF_FIELDS] = {
        UBYTE(current.mNumberOfMonoGroups / 2),
        current.mNumberOfStereoGroups,
        UBYTE(current.mNumberOfMonoFXSends / 2),
        current.mNumberOfStereoFXSends,
        UBYTE(current.mNumberOfMonoAuxes / 2),
        current.mNumberOfStereoAuxes,
        UBYTE(current.mNumberOfMonoMatrices / 2),
        current.mNumberOfStereoMatrices,
        current.mNumberOfPAFLs,
    };
    {
        // The lock is limited to the posting; the list and the buttons below are plain widgets and
        // do not need it.
        cSyscallPollLocker lock;
        for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
            mWrappers[field]->PostContinuousControllerValue(values[field]);
    }
    SetMainsSelectSelectedItem(current.mMainMixMode);
    mMainStripButtons->SetSelectedButtonIndex(current.mMainLRStereo ? 0 : 1);
    // A field that already had the posted value need not signal a change, so the check is run here
    // in any case. It also brings the buttons in line after Cancel.
    ValidateConfiguration();
}

void cMixerConfigForm::SetMainsSelectSelectedItem(eMainMixMode mode)
{
    if (!mMainsSelect)
        return;
    // An invalid mode is logged and the list keeps its row.
    if (!IsValidMode(mode))
    {
        KV_ERR("MainsCombo attempt to set item out of range");
        return;
    }
    mMainsSelect->SetCurrentIndex(mode);
}

eMainMixMode cMixerConfigForm::GetMainsSelectSelectedItem() const
{
    // A missing list counts as row -1, so both failures end in the same check and yield
    // eMainMixNone.
    const int row = mMainsSelect ? mMainsSelect->CurrentIndex() : -1;
    if (!IsValidMode(row))
    {
        KV_ERR("MainsCombo does not exist or selected item is not a valid mix mode");
        return eMainMixNone;
    }
    return eMainMixMode(row);
}

void cMixerConfigForm::SetNumberOfRemainingMixes(cTextDisplay* field, short remaining, QWidget* cross)
{
    field->SetText(QString::number(remaining));
    // An overdrawn count is shown as it is, for example -3, with the cross beside it and the
    // number moved to the right, next to the cross.
    const bool negative = remaining < 0;
    cross->setVisible(negative);
    field->SetAlignment((negative ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
}

bool cMixerConfigForm::IsSystemBusy() const
{
    const cSystemBusyStatusClient* busy = mServices.GetBusyStatusClient();
    // Without a status client the system counts as not busy, so an apply does not wait for a
    // signal that could never come.
    return busy && busy->IsSystemBusy();
}

void cMixerConfigForm::ValidateConfiguration()
{
    // Turns a field back into the number the configuration holds. The largest doubled value is 2 *
    // 32 = 64, which fits the byte; a wrapper without an interpreter counts as 0.
    const auto count = [this](eField field) {
        const cKVCCValueInterpreterQObject* interpreter = mWrappers[field]->GetValueInterpreter();
        const UWORD value = interpreter ? interpreter->GetValue() : 0;
        return UBYTE(cFields[field].mDoubled ? 2 * value : value);
    };
    sMixerConfigurationSettings& edited = mEditedConfiguration;
    edited.mNumberOfMonoGroups = count(FIELD_GROUP_MONO);
    edited.mNumberOfStereoGroups = count(FIELD_GROUP_STEREO);
    edited.mNumberOfMonoFXSends = count(FIELD_FX_MONO);
    edited.mNumberOfStereoFXSends = count(FIELD_FX_STEREO);
    edited.mNumberOfMonoAuxes = count(FIELD_AUX_MONO);
    edited.mNumberOfStereoAuxes = count(FIELD_AUX_STEREO);
    edited.mNumberOfMonoMatrices = count(FIELD_MATRIX_MONO);
    edited.mNumberOfStereoMatrices = count(FIELD_MATRIX_STEREO);
    edited.mNumberOfPAFLs = count(FIELD_PAFL);
    edited.mMainMixMode = GetMainsSelectSelectedItem();
    // Ganged is the stereo case, matching index 0 in InitialiseComponents.
    edited.mMainLRStereo = mLRChannelsGanged->mCurrentState != 0;

    // Worked out as int, so that using more mixes than there are gives a negative number and does
    // not wrap.
    const int mixesRemaining = cNumberOfMixes - int(edited.GetNumberOfMixes());
    // The difference passes through an unsigned byte and is then read as signed: one send too many
    // becomes 255 and then -1, which brings up the cross.
    const auto fxRemaining =
        static_cast<signed char>(UBYTE(cNumberOfFXSends - edited.mNumberOfMonoFXSends - edited.mNumberOfStereoFXSends));
    SetNumberOfRemainingMixes(mMixesRemainingField, short(mixesRemaining), mMixesRemainingImage);
    SetNumberOfRemainingMixes(mFXRemainingField, fxRemaining, mFXRemainingImage);

    // The FX limit is tested on the plain sum and not on the byte shown, so the decision does not
    // depend on that conversion.
    const bool invalid =
        mixesRemaining < 0 || edited.mNumberOfMonoFXSends + edited.mNumberOfStereoFXSends > cNumberOfFXSends;
    // Without the Tarvex there is nothing to change: both buttons stay off.
    sMixerConfigurationSettings current;
    const bool found = ConfigFormParts::TarvexMixerConfiguration(mServices.GetStyles(), current);
    const bool changed = found && edited != current;
    // An edit beyond the limits can be cancelled but not applied, and one equal to the published
    // configuration offers neither. Going back to the published values by hand therefore switches
    // both buttons off again.
    mApplyAllowed = !invalid && changed;
    mChangedOrInvalid = found && (invalid || changed);
    UpdateApplyButton(IsSystemBusy());
    mResetButton->setEnabled(mChangedOrInvalid);

    // Without mains there is no left and right to gang. The buttons are only hidden, so the choice
    // between them survives a change to "None" and back.
    const bool mainsShown = edited.mMainMixMode != eMainMixNone;
    mLRChannelsGanged->setVisible(mainsShown);
    mLRChannelsIndividual->setVisible(mainsShown);
    mMainChannelStripsLabel->setVisible(mainsShown);
}

// Apply is offered only while no apply runs: a busy state ending in the
// middle of one must not offer a second.
void cMixerConfigForm::UpdateApplyButton(bool busy)
{
    // The busy state comes as an argument because SystemBusyNotification already has the new one;
    // the other callers ask for it. The remaining conditions are members, so each handler changes
    // its own and calls this.
    mApplyButton->setEnabled(mTaskState == TASK_IDLE && !busy && mApplyAllowed && mChangedOrInvalid && !mAutoUpdate &&
                             !mPreview);
}

void cMixerConfigForm::FieldChanged()
{
    ValidateConfiguration();
}

void cMixerConfigForm::ApplyButtonClicked()
{
    // The external controllers let go of the current field before the question appears. No copy of
    // the edit is taken here: what is sent is mEditedConfiguration as it stands when the sending
    // step runs.
    if (cExternalControllerManagerBase* controllers = mServices.GetControllers())
        controllers->DisconnectCurrentWidget();
    mConfirmationPopup->Display();
}

void cMixerConfigForm::CancelButtonClicked()
{
    // Takes over the published configuration again, which drops every edit at once.
    InitialiseComponents();
}

void cMixerConfigForm::SystemBusyNotification(bool SystemBusy)
{
    UpdateApplyButton(SystemBusy);
    // Starts an apply that was confirmed while the system was busy. mPendingApply is set only
    // while idle and cleared as an apply begins, so the step run here is the first one.
    if (!SystemBusy && mPendingApply)
        DoMixerConfigTask();
}

void cMixerConfigForm::SceneAutoUpdateStatusChangedSlot(bool AutoUpdate)
{
    mAutoUpdate = AutoUpdate;
    UpdateApplyButton(IsSystemBusy());
}

void cMixerConfigForm::ScenePreviewModeStatusChangedSlot(bool Preview)
{
    mPreview = Preview;
    UpdateApplyButton(IsSystemBusy());
}

void cMixerConfigForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Only a Yes to the question matters; results from the other popups and a No end here.
    if (popup != mConfirmationPopup || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (mTaskState != TASK_IDLE)
    {
        KV_ERR("Cannot apply mix config - form is busy");
        return;
    }
    // The question may be answered after the system has become busy. The apply is then kept for
    // SystemBusyNotification and not refused, unless a configuration change from elsewhere clears
    // it first.
    if (IsSystemBusy())
        mPendingApply = true;
    else
        DoMixerConfigTask();
}

void cMixerConfigForm::StartWait(eTaskState state)
{
    // Every step calls this before it sends its request, so an answer that arrives during the
    // sending already finds the state it belongs to. Progress and clock are taken anew for each
    // wait, so a slow step does not use up the time of the next.
    mTaskState = state;
    mProgressAtWait = mBuilderProgress();
    mWaitClock.start();
    mWaitTimer->start();
}

void cMixerConfigForm::WaitTimedOut()
{
    const unsigned long progress = mBuilderProgress();
    // The interval limits standstill, not the whole wait: while the builder has moved since the
    // last look, the timer starts again, up to the overall limit. With an interval of 1000 ms and
    // progress of 5, 7 and 7, the first expiry continues the wait and the second abandons it after
    // about 2000 ms. The limit is looked at only when the timer runs out, so a wait can pass it by
    // up to one interval.
    if (progress != mProgressAtWait && mWaitClock.elapsed() < cBuilderIdleWait::cOverallLimitMs)
    {
        mProgressAtWait = progress;
        mWaitTimer->start();
        return;
    }
    AbandonTask("no answer in time");
}

// Every step sends from the GUI thread: under the dispatch lock, as the
// objects it sends through share their message buffers with the pump.
void cMixerConfigForm::DoMixerConfigTask()
{
    // Runs the one step that mTaskState names and returns; it never blocks for the answer. The
    // client and the discovery object are fetched anew for each step, as either may have gone
    // since the last.
    cSyscallPollLocker lock;
    cSceneManagerIntermediateClient* scenes = ConfigFormParts::SceneClient(mServices);
    cDedodUriDiscoveryObject* discovery = ConfigFormParts::TarvexDiscoveryObject(mServices.GetStyles());
    switch (mTaskState)
    {
    case TASK_IDLE:
        // A new apply replaces both a postponed one and a restore still waiting for its report, so
        // a late report can no longer trigger the recall that belonged to the earlier attempt.
        mPendingApply = false;
        mRestoringConfiguration = false;
        // Checked before the busy state and the popup are set, so returning here leaves nothing to
        // take back.
        if (!scenes || !discovery)
        {
            KV_ERR("Mix config not applied: %s", scenes ? "no Tarvex" : "no scene client");
            return;
        }
        if (cSystemBusyStatusClient* busy = mServices.GetBusyStatusClient())
            busy->SetSystemBusy(true);
        mApplyingPopup->Display();
        // Connected before the request, so that a quick answer is not missed. The unique
        // connection prevents the handler from running twice for one answer.
        connect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                &cMixerConfigForm::CurrentSettingsStored, Qt::UniqueConnection);
        StartWait(TASK_STORING_SETTINGS);
        // Comes after StartWait, because the button is switched off by the state no longer being
        // idle.
        UpdateApplyButton(IsSystemBusy());
        scenes->StoreCurrentSettings();
        break;
    case TASK_SEND_CONFIGURATION:
        if (!discovery)
        {
            AbandonTask("the Tarvex is gone");
            return;
        }
        StartWait(TASK_WAITING_FOR_TARVEX);
        // Taken just before the new configuration goes out, since it has two later uses: restoring
        // after a failure and telling whether the mains layout has changed.
        mConfigurationBeforeApply = discovery->GetMixerConfiguration();
        discovery->SendMixerConfigurationSetMessage(mEditedConfiguration, false);
        break;
    case TASK_RECALL_SETTINGS:
        if (!scenes)
        {
            AbandonTask("no scene client");
            return;
        }
        connect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                &cMixerConfigForm::SceneCurrentSettingsRecalled, Qt::UniqueConnection);
        // The state moves from RECALL, the request to be made, to RECALLING, the wait for its
        // answer. Only the second is accepted by SceneCurrentSettingsRecalled.
        StartWait(TASK_RECALLING_SETTINGS);
        scenes->RecallCurrentSettings();
        break;
    case TASK_DONE:
        // The timer must stop first, or it would run out later for a wait that is over. The state
        // is idle before the check, as Apply is judged by it, and the names come last, when
        // mEditedConfiguration has been read afresh.
        mWaitTimer->stop();
        mApplyingPopup->Close();
        mTaskState = TASK_IDLE;
        ValidateConfiguration();
        ResetMainMixNamesIfNecessary();
        break;
    default:
        KV_ERR("Unhandled mix config task state");
        break;
    }
}

void cMixerConfigForm::AbandonTask(const char* why)
{
    // The timer, the connection signal and a failed step can all lead here; once one has ended the
    // apply, a further call does nothing.
    if (mTaskState == TASK_IDLE)
        return;
    KV_ERR("Mix config apply abandoned in state %d: %s", mTaskState, why);
    // Worked out before the state goes back to idle below, because it depends on how far the apply
    // had come.
    const bool sent = mTaskState == TASK_WAITING_FOR_TARVEX || mTaskState == TASK_RECALLING_SETTINGS;
    mWaitTimer->stop();
    // A late answer to the abandoned request must not reach the handlers, which would log it as
    // unexpected or take it for the answer to a later apply.
    if (cSceneManagerIntermediateClient* scenes = ConfigFormParts::SceneClient(mServices))
    {
        disconnect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                   &cMixerConfigForm::CurrentSettingsStored);
        disconnect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                   &cMixerConfigForm::SceneCurrentSettingsRecalled);
    }
    mApplyingPopup->Close();
    // Idle before the restore is sent, because the report that follows is recognised only in the
    // idle branch of MixerConfigurationChanged.
    mTaskState = TASK_IDLE;
    if (sent)
        RestoreConfigurationBeforeApply();
    mFailurePopup->Display();
    // The edit is still in the widgets, so this offers Apply again if the conditions allow it and
    // the user can retry without entering it anew.
    ValidateConfiguration();
}

// Once the new configuration has been sent, a failed apply puts the one
// before it back: the Tarvex takes it after the new one should that still be
// on its way, and when it reports it the settings stored before the apply are
// recalled, so that nothing of the attempt remains.
void cMixerConfigForm::RestoreConfigurationBeforeApply()
{
    cDedodUriDiscoveryObject* discovery = ConfigFormParts::TarvexDiscoveryObject(mServices.GetStyles());
    if (!discovery)
        return;
    KV_NOTIF("Mix config: the configuration before the apply is sent back");
    // Set before the message goes out, so that the report cannot arrive ahead of the flag.
    mRestoringConfiguration = true;
    cSyscallPollLocker lock;
    discovery->SendMixerConfigurationSetMessage(mConfigurationBeforeApply, false);
}

void cMixerConfigForm::CurrentSettingsStored()
{
    // An answer outside its own wait is logged and changes nothing, so it cannot push the chain
    // forward by a step.
    if (mTaskState != TASK_STORING_SETTINGS)
    {
        KV_ERR("Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    // The connection serves one answer per apply. Settings stored for another reason later on do
    // not come here.
    if (cSceneManagerIntermediateClient* scenes = ConfigFormParts::SceneClient(mServices))
        disconnect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                   &cMixerConfigForm::CurrentSettingsStored);
    mTaskState = TASK_SEND_CONFIGURATION;
    DoMixerConfigTask();
}

void cMixerConfigForm::showEvent(QShowEvent* event)
{
    cFormBase::showEvent(event);
    // Reads the flag and clears it in one go, so a change noted while the form was hidden is taken
    // over once, however often the form is shown afterwards.
    if (std::exchange(mInitialiseWhenShown, false))
        InitialiseComponents();
}

void cMixerConfigForm::MixerConfigurationChanged()
{
    if (mTaskState == TASK_IDLE)
    {
        // A change from elsewhere (another surface, a show recall) replaces
        // the edit, and an apply still waiting for the busy state was meant
        // for the configuration before it.
        mPendingApply = false;
        sMixerConfigurationSettings current;
        // The report must equal the configuration sent back. If the abandoned one is reported
        // first, it does not match, the flag stays set, and the recall waits for the next report.
        if (mRestoringConfiguration && ConfigFormParts::TarvexMixerConfiguration(mServices.GetStyles(), current) &&
            current == mConfigurationBeforeApply)
        {
            mRestoringConfiguration = false;
            if (cSceneManagerIntermediateClient* scenes = ConfigFormParts::SceneClient(mServices))
            {
                cSyscallPollLocker lock;
                scenes->RecallCurrentSettings();
            }
        }
        // Posting the fields' values takes the dispatch lock, which the
        // message-pump thread holds while it delivers the configuration to
        // the engine and the surface: a hidden form waits for nothing and
        // takes the configuration as it is shown.
        if (isVisible())
            InitialiseComponents();
        else
            mInitialiseWhenShown = true;
        return;
    }
    if (mTaskState != TASK_WAITING_FOR_TARVEX)
    {
        KV_ERR("Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    // The report ends the wait for the Tarvex. The settings stored at the start are recalled next,
    // now that the new configuration is in place.
    mTaskState = TASK_RECALL_SETTINGS;
    DoMixerConfigTask();
}

void cMixerConfigForm::SceneCurrentSettingsRecalled()
{
    if (mTaskState != TASK_RECALLING_SETTINGS)
    {
        KV_ERR("Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    // As with the stored settings, the connection ends with its answer, so recalls made outside an
    // apply are not taken for a step of one.
    if (cSceneManagerIntermediateClient* scenes = ConfigFormParts::SceneClient(mServices))
        disconnect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                   &cMixerConfigForm::SceneCurrentSettingsRecalled);
    mTaskState = TASK_DONE;
    DoMixerConfigTask();
}

void cMixerConfigForm::ResetMainMixNamesIfNecessary()
{
    const sMixerConfigurationSettings& edited = mEditedConfiguration;
    const sMixerConfigurationSettings& before = mConfigurationBeforeApply;
    // Names are written only when the mode or the ganging differs from before the apply, so
    // changing just the number of groups leaves names the user has given alone. A layout without
    // mains has no strips to name.
    if ((edited.mMainMixMode == before.mMainMixMode && edited.mMainLRStereo == before.mMainLRStereo) ||
        edited.mMainMixMode == eMainMixNone)
        return;
    const iUINamesAndColours* colours = mServices.GetNamesAndColours();
    cUINameColourManager* names = colours ? colours->GetUINameColourManager() : nullptr;
    if (!names)
        return;
    // Names are put together from a left and right part and a part for the other strips. Going to
    // ganged LR+Msum, for example, names strip 0 "LR", strip 2 "M" and strip 3 "Msum"; strips
    // outside the chosen lists keep their names.
    const bool ganged = edited.mMainLRStereo;
    // Surround is handled apart because its left and right lists also cover the surround strips 4
    // and 5, or 4 alone when ganged.
    if (edited.mMainMixMode == eMainMix51Surround)
    {
        if (ganged)
            Name(names, cGangedSurround);
        else
            Name(names, cIndividualSurround);
        Name(names, cSurroundNames);
        return;
    }
    if (ganged)
        Name(names, cGangedLR);
    else
        Name(names, cIndividualLR);
    switch (edited.mMainMixMode)
    {
    case eMainMixLRMsum:
        Name(names, cMsumNames);
        break;
    case eMainMixLRM:
        Name(names, cMNames);
        break;
    case eMainMixLCR:
        Name(names, cCNames);
        break;
    // Plain left and right has no further strip to name.
    default:
        break;
    }
}
