/*
 * Leads the user through calibrating the motor faders at five positions and shows a panel for the
 * touch screen. The run is a small state machine: mFaderCalibrationState is 0 when idle and 1 to 5
 * while the matching prompt is shown. Pressing Next only asks the client to record the current
 * point; the client's Calibrated signal, coming back through NextFaderPosition, moves the run on.
 * ExitCalibration ends both finished and abandoned runs and brings back the idle buttons, and
 * hiding the form during a run goes through it too.
 */
#include "TouchScreen/Forms/Setup/Utility/cCalibrateForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Utility/cFaderCalibrationClient.h"
#include "TouchScreen/Forms/Setup/Utility/cTouchScreenCalibration.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace CalibrateFormDetail
{
const char* const cPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// The prompt of states 1 to 5.
const char* const cPrompts[FaderCalibrationProtocol::cNumberOfPoints] = {
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to +10dB and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to 0dB and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to GEQ line and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -30dB and press Next"),
    QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -Inf and press Finish to exit"),
};

// A plain widget at place holding widget centred between two expanding spacers.
void Centre(QWidget* parent, const char* name, const char* layoutName, QRect place, QWidget* widget)
{
    // The holder is placed by fixed geometry in the panel, and its own layout centres the widget.
    // Reparenting gives an owner to widgets that were created without a parent.
    auto* holder = new QWidget(parent);
    holder->setObjectName(QLatin1String(name));
    holder->setGeometry(place);
    auto* row = new QHBoxLayout(holder);
    row->setObjectName(QLatin1String(layoutName));
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    widget->setParent(holder);
    row->addWidget(widget);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// The button comes back without a parent, so the caller has to pass it on to Centre, which gives
// it one.
cSwitchWidget* Button(const char* name)
{
    auto* button = new cSwitchWidget(nullptr);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(110, 30);
    return button;
}

void StylePanel(const iUIStyles& styles, cStyledPanel* panel, const QString& title)
{
    panel->SetStyle(QLatin1String(cPanelStyle), true);
    panel->SetFont(ConfigFormParts::LabelFont(styles), false);
    panel->SetTitle(title, ConfigFormParts::PanelTitleHeight(), Qt::Vertical, Qt::AlignHCenter);
}
} // namespace CalibrateFormDetail

using namespace CalibrateFormDetail;

cCalibrateForm::cCalibrateForm(const iUIStyles& styles, cSystemBuilder* builder, QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("CalibrateForm"));
    mHelpKey = QStringLiteral("ScreenCalibration");
    // CreateUI comes first because the scaling calls and the rest of the constructor work on the
    // widgets it creates, with sizes given in design pixels.
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    StylePanel(styles, mTouchscreenPanel, tr("TouchScreen"));
    mTouchscreenLabel->SetFontStyle(ConfigFormParts::LabelFont(styles));
    mTouchscreenStartButton->hide();
    mTouchscreenLabel->SetText(QStringLiteral("Calibration not available on this OS"));

    mFaderCalibrationState = 0;
    {
        // The client is both created and deleted under this lock. The inner scope releases it
        // before CreateAssignments is called.
        cSyscallPollLocker lock;
        mFaderCalibrationClient = new cFaderCalibrationClient(styles, builder);
    }
    mFaderCalibrationClient->CreateAssignments();
    // Queued, so the slot runs later from the event loop and not inside the client's emit. A
    // confirmation can therefore arrive after the run has been cancelled or restarted, which is
    // why NextFaderPosition compares it with the state.
    connect(mFaderCalibrationClient, &cFaderCalibrationClient::Calibrated, this, &cCalibrateForm::NextFaderPosition,
            Qt::QueuedConnection);

    StylePanel(styles, mFaderPanel, tr("Motor Faders"));
    SetSwitchWidgetStyleAndFonts(mFaderStartButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mFaderStartButton->SetLabelText(tr("Calibrate"));
    connect(mFaderStartButton, &cSwitchWidget::Released, this, &cCalibrateForm::FaderCalibrationPressed);
    SetSwitchWidgetStyleAndFonts(mFaderNextButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mFaderNextButton->SetLabelText(tr("Next"));
    // Next and the prompt stay hidden until a run starts; FaderCalibrationPressed shows them and
    // ExitCalibration hides them again.
    mFaderNextButton->hide();
    connect(mFaderNextButton, &cSwitchWidget::Released, this, &cCalibrateForm::CalibrateFaderPosition);
    mFaderLabel->SetFontStyle(ConfigFormParts::LabelFont(styles));
    mFaderLabel->hide();

    // Calibrating the surface belongs to "Utility".
    new cPermissionBlockingWidget(this, eUserPermissionUtility);
}

cCalibrateForm::~cCalibrateForm()
{
    // The client was created without a Qt parent, so the form deletes it itself, under the same
    // lock as at creation.
    cSyscallPollLocker lock;
    delete mFaderCalibrationClient;
    mFaderCalibrationClient = nullptr;
}

void cCalibrateForm::CreateUI()
{
    resize(790, 614);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    mFaderPanel = new cStyledPanel(this);
    mFaderPanel->setObjectName(QStringLiteral("mFaderPanel"));
    mTouchscreenPanel = new cStyledPanel(this);
    mTouchscreenPanel->setObjectName(QStringLiteral("mTouchscreenPanel"));
    // Spare height is shared 3 to 2 between the fader panel and the touch screen panel.
    column->addWidget(mFaderPanel, 3);
    column->addWidget(mTouchscreenPanel, 2);

    mFaderLabel = new cTextDisplay(nullptr);
    mFaderLabel->setObjectName(QStringLiteral("mFaderLabel"));
    mFaderLabel->setMinimumSize(600, 20);
    Centre(mFaderPanel, "layoutWidget1", "horizontalLayout", QRect(3, 60, 751, 31), mFaderLabel);
    mFaderNextButton = Button("mFaderNextButton");
    Centre(mFaderPanel, "layoutWidget2", "horizontalLayout_2", QRect(0, 130, 751, 41), mFaderNextButton);
    mFaderStartButton = Button("mFaderStartButton");
    Centre(mFaderPanel, "layoutWidget3", "horizontalLayout_4", QRect(0, 180, 751, 41), mFaderStartButton);

    mTouchscreenStartButton = new cSwitchWidget(mTouchscreenPanel);
    mTouchscreenStartButton->setObjectName(QStringLiteral("mTouchscreenStartButton"));
    mTouchscreenStartButton->setGeometry(321, 110, 110, 30);
    mTouchscreenLabel = new cTextDisplay(mTouchscreenPanel);
    mTouchscreenLabel->setObjectName(QStringLiteral("mTouchscreenLabel"));
    mTouchscreenLabel->setGeometry(76, 60, 600, 30);
    mTouchscreenLabel->setMinimumSize(600, 20);
}

// The state must be 1 to 5, as it indexes the prompts directly: state 1 gives the +10dB text at
// index 0, state 5 the -Inf text at index 4. The idle state 0 has no prompt.
void cCalibrateForm::SetPrompt(int state)
{
    mFaderLabel->SetText(tr(cPrompts[state - 1]));
}

void cCalibrateForm::FaderCalibrationPressed()
{
    mFaderLabel->show();
    mFaderNextButton->show();
    mFaderStartButton->hide();
    // Touch screen calibration cannot be started during a fader run; ExitCalibration enables its
    // button again.
    mTouchscreenStartButton->setEnabled(false);
    // An earlier run that reached its last point left the button reading "Finish".
    mFaderNextButton->SetLabelText(tr("Next"));
    mFaderCalibrationState = 1;
    // With no point outstanding, the first press for point 0 cannot be taken for a repeat.
    mPendingPoint = -1;
    mFaderCalibrationClient->EnterFaderCalibration();
    SetPrompt(1);
}

void cCalibrateForm::CalibrateFaderPosition()
{
    // A press outside a run is dropped, so no point beyond the five is asked for.
    if (mFaderCalibrationState < 1 || mFaderCalibrationState > FaderCalibrationProtocol::cNumberOfPoints)
        return;
    // States count from 1 and points from 0: state 3, the GEQ line prompt, asks for point 2.
    const int point = mFaderCalibrationState - 1;
    // A second press while the surface records the point would record it
    // twice; only a point left unconfirmed for a while is asked for again.
    if (mPendingPoint == point && mPendingSince.elapsed() < mPendingRepressMs)
        return;
    // The point and the time are noted for the repeat check above. The state stays as it is until
    // the confirmation arrives, so the prompt still matches the point being recorded.
    mPendingPoint = point;
    mPendingSince.start();
    mFaderCalibrationClient->Calibrate(eFaderCalibrationPoint(point));
}

// Moves the run one step per matching confirmation. In state 2 a confirmation of point 1 leads to
// state 3 and the GEQ line prompt; a second confirmation of point 1 then fails the test, as state
// 3 expects point 2, and is only traced.
void cCalibrateForm::NextFaderPosition(eFaderCalibrationPoint FaderCalibrationPoint)
{
    const int point = int(FaderCalibrationPoint);
    // Only the confirmation of the point this state asked for moves the run on.
    if (mFaderCalibrationState == 0 || point != mFaderCalibrationState - 1)
    {
        KV_TRACE("Fader calibration: confirmation of point %d ignored in state %d", point, mFaderCalibrationState);
        return;
    }
    // The point is confirmed, so the next press is not held back by the repeat check.
    mPendingPoint = -1;
    if (point == eFaderCalibrationMinusInf)
    {
        // Clearing the state before the call marks the run as complete; otherwise ExitCalibration
        // would cancel it.
        mFaderCalibrationState = 0;
        ExitCalibration();
        return;
    }
    // Point n belongs to state n + 1, so the state after it is n + 2: point 0 leads to state 2,
    // the 0dB prompt.
    mFaderCalibrationState = point + 2;
    SetPrompt(mFaderCalibrationState);
    // The last prompt tells the user to press Finish, so the button is renamed as soon as the
    // -30dB point is confirmed.
    if (point == eFaderCalibrationMinus30dB)
        mFaderNextButton->SetLabelText(tr("Finish"));
}

// Serves both endings of a run. A state other than 0 means it was abandoned, so the client is told
// to cancel before it leaves calibration; with state 0, set after the last point, it only leaves.
void cCalibrateForm::ExitCalibration()
{
    if (mFaderCalibrationState != 0)
    {
        mFaderCalibrationClient->CancelFaderCalibration();
        mFaderCalibrationState = 0;
    }
    // Forgets any unconfirmed point, so that it cannot hold back a press in a later run.
    mPendingPoint = -1;
    mFaderCalibrationClient->ExitFaderCalibration();
    mFaderLabel->hide();
    mFaderNextButton->hide();
    mFaderStartButton->show();
    mTouchscreenStartButton->setEnabled(true);
}

void cCalibrateForm::AboutToHideForm()
{
    // Hiding the form in mid-run abandons the run, so the client does not stay in calibration
    // behind a hidden page. With no run in progress the client is not called.
    if (mFaderCalibrationState != 0)
        ExitCalibration();
    cFormBase::AboutToHideForm();
}

void cCalibrateForm::TouchscreenCalibrationPressed()
{
    mTouchscreenLabel->SetText(tr("TouchScreen calibration in progress. DO NOT touch the screen!"));
    mTouchscreenLabel->show();
    // Both start buttons are disabled so that neither calibration can begin while this one runs;
    // TouchscreenCalibrationFinished enables them again.
    mTouchscreenStartButton->setEnabled(false);
    mFaderStartButton->setEnabled(false);
    auto* runner = new cTouchScreenCalibration(this);
    // Connected before the run starts, so that even an immediate finish is seen.
    connect(runner, &cTouchScreenCalibration::TouchscreenCalibrationFinished, this,
            &cCalibrateForm::TouchscreenCalibrationFinished);
    runner->RunTouchScreenCalibration(cTouchScreenCalibration::eCalibrateTouchScreen);
}

// Zero means success and any other exit code failure. Both start buttons come back either way, so
// a failed attempt does not lock out the fader calibration.
void cCalibrateForm::TouchscreenCalibrationFinished(int ExitCode)
{
    KV_TRACE("void cCalibrateForm::TouchscreenCalibrationFinished(int)");
    mTouchscreenLabel->SetText(ExitCode != 0 ? tr("TouchScreen calibration failed")
                                             : tr("TouchScreen calibration complete"));
    mTouchscreenStartButton->setEnabled(true);
    mFaderStartButton->setEnabled(true);
}
