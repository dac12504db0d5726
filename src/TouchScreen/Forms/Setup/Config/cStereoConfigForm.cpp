#include "TouchScreen/Forms/Setup/Config/cStereoConfigForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace StereoConfigFormDetail
{
constexpr int cPanelLeft = 7;
constexpr int cPanelTop = 7;
constexpr int cPanelWidth = 756;
constexpr int cPanelHeight = 488;
constexpr QRect cScrollAreaRect(4, 4, 747, 411);
constexpr QRect cButtonRowRect(0, 430, 751, 51);
constexpr int cGridWidth = 700;
constexpr int cCellSpacer = 20;
constexpr int cSwitchWidth = 55;
constexpr int cSwitchHeight = 30;
constexpr int cFlickThreshold = 20;
} // namespace StereoConfigFormDetail

using namespace StereoConfigFormDetail;

cStereoConfigForm::cStereoConfigForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("StereoConfigForm"));
    mHelpKey = QStringLiteral("StereoConfig");
    setWindowTitle(QString());
    cSceneManagerIntermediateClient* scenes = ConfigFormParts::SceneClient(services);
    mAutoUpdate = ConfigFormParts::IsSceneAutoUpdateOn(scenes);
    mPreview = scenes && scenes->GetPreviewMode();
    resize(788, 520);
    CreateUI();
    if (iUIChannels* channels = services.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cStereoConfigForm::InputConfigurationChanged);
    if (scenes)
    {
        connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cStereoConfigForm::SceneAutoUpdateStatusChangedSlot);
        connect(scenes, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cStereoConfigForm::ScenePreviewModeStatusChangedSlot);
    }
    InitialiseComponents();
    ConnectUISwitches();
    if (cSystemBusyStatusClient* busy = services.GetBusyStatusClient())
        connect(busy, &cSystemBusyStatusClient::SystemBusyChanged, this, &cStereoConfigForm::SystemBusyNotification);
}

cStereoConfigForm::~cStereoConfigForm()
{
    ConfigFormParts::DeletePopups({mConfirmationPopup, mChangedPopup});
}

void cStereoConfigForm::CreateUI()
{
    using ConfigFormParts::Common;
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mPanel->setGeometry(cPanelLeft, cPanelTop, cPanelWidth, cPanelHeight);

    // The grid of pair switches: eight to a row, each under its inputs.
    auto* grid = new QWidget();
    grid->setObjectName(QStringLiteral("mChannelsGrid"));
    auto* gridLayout = new QGridLayout(grid);
    const sFontStyle& label = ConfigFormParts::LabelFont(mServices.GetStyles());
    for (int pair = 0; pair < cNumberOfPairs; ++pair)
    {
        auto* cell = new QVBoxLayout();
        cell->addItem(new QSpacerItem(cCellSpacer, cCellSpacer, QSizePolicy::Minimum, QSizePolicy::Fixed));
        auto* text = new cTextDisplay(tr("%1 / %2").arg(2 * pair + 1).arg(2 * pair + 2), label, grid);
        text->setObjectName(QStringLiteral("StereoLabel%1").arg(pair + 1));
        text->SetAlignment(Qt::AlignCenter);
        text->setMinimumHeight(cSwitchHeight);
        auto* switchWidget = new cSwitchWidget(grid);
        switchWidget->setObjectName(QStringLiteral("StereoSwitch%1").arg(pair + 1));
        SetSwitchWidgetStyleAndFonts(switchWidget, QStringLiteral("LATCHING_GREY_GREEN"));
        switchWidget->setFixedSize(cSwitchWidth, cSwitchHeight);
        switchWidget->SetLabelText(Common("Mono", "Button label"), Common("Stereo", "Button label"));
        switchWidget->SetPressActivated(true);
        switchWidget->SetMousePressRedirect(false);
        switchWidget->SetMouseReleaseRedirect(false);
        for (QWidget* widget : {static_cast<QWidget*>(text), static_cast<QWidget*>(switchWidget)})
        {
            auto* row = new QHBoxLayout();
            row->addStretch();
            row->addWidget(widget);
            row->addStretch();
            cell->addLayout(row);
        }
        cell->addItem(new QSpacerItem(cCellSpacer, cCellSpacer, QSizePolicy::Minimum, QSizePolicy::Fixed));
        gridLayout->addLayout(cell, pair / cColumns, pair % cColumns);
        mLabels << text;
        mSwitches << switchWidget;
    }

    mChannelsScrollArea = new cFlickableScrollArea(mPanel);
    mChannelsScrollArea->setObjectName(QStringLiteral("mChannelsScrollArea"));

    auto* buttonRow = new QWidget(mPanel);
    buttonRow->setObjectName(QStringLiteral("layoutWidget"));
    buttonRow->setGeometry(cButtonRowRect);
    auto* buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    mApplyButton = ConfigFormParts::MakeApplyButton(buttonRow);
    mResetButton = ConfigFormParts::MakeCancelButton(buttonRow);
    buttons->addStretch();
    buttons->addWidget(mApplyButton);
    buttons->addStretch();
    buttons->addWidget(mResetButton);
    buttons->addStretch();
    connect(mApplyButton, &cSwitchWidget::Released, this, &cStereoConfigForm::ApplyButtonClicked);
    connect(mResetButton, &cSwitchWidget::Released, this, &cStereoConfigForm::CancelButtonClicked);

    // The general scaling leaves flickable scroll areas alone: the grid is
    // scaled with the form's children, the area on its own below.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(grid);
    cZEMScreenScaling::ScaleLayout(gridLayout);
    grid->setFixedWidth(cZEMScreenScaling::ScalePlain(cGridWidth));
    grid->setFixedHeight(gridLayout->sizeHint().height());
    mChannelsScrollArea->setGeometry(cZEMScreenScaling::GetScaledGeometry(cScrollAreaRect));
    mChannelsScrollArea->setWidget(grid);
    mChannelsScrollArea->SetVerticalFlick(true, cZEMScreenScaling::ScalePlain(cFlickThreshold));

    mConfirmationPopup = ConfigFormParts::MakeQuestion(this, tr("Input Reconfiguration"),
                                                       tr("Apply selected input configuration.\nContinue?"));
    mChangedPopup = ConfigFormParts::MakeQuestion(
        this, tr("Configuration Changed"), tr("The stereo input configuration has changed.\nKeep pending changes?"));
    new cPermissionBlockingWidget(this, eUserPermissionConfiguration);
}

void cStereoConfigForm::ConnectUISwitches()
{
    for (cSwitchWidget* switchWidget : mSwitches)
        connect(switchWidget, &cSwitchWidget::StateChangedSignal, this, &cStereoConfigForm::StateChanged);
}

void cStereoConfigForm::InitialiseComponents()
{
    if (!ConfigFormParts::TarvexInputConfiguration(mServices.GetStyles(), mPendingConfiguration))
        return;
    for (int pair = 0; pair < cNumberOfPairs; ++pair)
        mSwitches[pair]->SetState(mPendingConfiguration.mPairIsStereo[pair]);
    mChanged = false;
    UpdateButtons();
}

bool cStereoConfigForm::IsSystemBusy() const
{
    const cSystemBusyStatusClient* busy = mServices.GetBusyStatusClient();
    return busy && busy->IsSystemBusy();
}

void cStereoConfigForm::UpdateButtons()
{
    // Without the Tarvex there is nothing to compare with or send to.
    sInputConfigurationSettings current;
    mChanged =
        ConfigFormParts::TarvexInputConfiguration(mServices.GetStyles(), current) && mPendingConfiguration != current;
    UpdateApplyButton(IsSystemBusy());
    mResetButton->setEnabled(mChanged);
}

void cStereoConfigForm::UpdateApplyButton(bool busy)
{
    mApplyButton->setEnabled(!busy && mChanged && !mAutoUpdate && !mPreview);
}

void cStereoConfigForm::StateChanged(UBYTE NewState)
{
    const int pair = mSwitches.indexOf(qobject_cast<cSwitchWidget*>(sender()));
    if (pair < 0)
        return;
    mPendingConfiguration.mPairIsStereo[pair] = NewState;
    UpdateButtons();
}

void cStereoConfigForm::InputConfigurationChanged()
{
    // An apply waiting for the busy state to end was meant for the
    // configuration before this one.
    mPendingApply = false;
    if (!mChanged)
    {
        InitialiseComponents();
        return;
    }
    if (!mChangedPopup->IsDisplaying())
        mChangedPopup->Display();
}

void cStereoConfigForm::ApplyButtonClicked()
{
    mConfirmationPopup->Display();
}

void cStereoConfigForm::CancelButtonClicked()
{
    InitialiseComponents();
}

void cStereoConfigForm::SystemBusyNotification(bool SystemBusy)
{
    UpdateApplyButton(SystemBusy);
    if (!SystemBusy && mPendingApply)
        ActionConfigChange();
}

void cStereoConfigForm::SceneAutoUpdateStatusChangedSlot(bool AutoUpdate)
{
    mAutoUpdate = AutoUpdate;
    UpdateApplyButton(IsSystemBusy());
}

void cStereoConfigForm::ScenePreviewModeStatusChangedSlot(bool Preview)
{
    mPreview = Preview;
    UpdateApplyButton(IsSystemBusy());
}

void cStereoConfigForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == mConfirmationPopup)
    {
        if (result != MESSAGE_RESULT_POSITIVE_ACTION)
            return;
        if (IsSystemBusy())
            mPendingApply = true;
        else
            ActionConfigChange();
    }
    else if (popup == mChangedPopup)
    {
        // No: the edits give way to the new configuration. Yes keeps them,
        // measured against the new configuration.
        if (result == MESSAGE_RESULT_NEGATIVE_ACTION)
            InitialiseComponents();
        else if (result == MESSAGE_RESULT_POSITIVE_ACTION)
            UpdateButtons();
    }
}

void cStereoConfigForm::ActionConfigChange()
{
    mPendingApply = false;
    cDedodUriDiscoveryObject* discovery = ConfigFormParts::TarvexDiscoveryObject(mServices.GetStyles());
    if (!discovery)
    {
        KV_ERR("Input configuration not applied: no Tarvex");
        return;
    }
    mChanged = false;
    {
        // The discovery object shares its message buffer with the pump.
        cSyscallPollLocker lock;
        if (cSystemBusyStatusClient* busy = mServices.GetBusyStatusClient())
            busy->SetSystemBusy(true);
        discovery->SendInputConfigurationSetMessage(mPendingConfiguration);
    }
    mApplyButton->setEnabled(false);
    mResetButton->setEnabled(false);
}

int cStereoConfigForm::GetGlobalX()
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cStereoConfigForm::GetGlobalY()
{
    return mapToGlobal(QPoint(0, 0)).y();
}

QPoint cStereoConfigForm::SwitchGlobalPosition(int pair, const char* signature) const
{
    if (pair < 0 || pair >= mSwitches.size())
    {
        KV_ERR("%s: switch %d out of range", signature, pair);
        return QPoint(-1, -1);
    }
    return mSwitches[pair]->mapToGlobal(QPoint(0, 0));
}

int cStereoConfigForm::GetSwitchGlobalX(int Switch)
{
    return SwitchGlobalPosition(Switch, Q_FUNC_INFO).x();
}

int cStereoConfigForm::GetSwitchGlobalY(int Switch)
{
    return SwitchGlobalPosition(Switch, Q_FUNC_INFO).y();
}
