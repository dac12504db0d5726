/*
 * Lets the user edit a date and time and sends the choice to the date-time client as seconds since
 * 1970. Three control drivers hold hour, minute and second, and their signals copy the values into
 * members, while the calendar keeps the date itself. Loading the form also stores the loaded
 * values as a reference, and each edit is compared with that reference to switch Apply and Cancel
 * on or off. Apply converts the choice first and shows a popup instead of sending when it has no
 * valid instant. The boxes must exist before the drivers, and the drivers before the first load.
 */
#include "TouchScreen/Forms/Setup/Utility/cDateTimeForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cCalendarWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/Services/cDateTimeNTPClient.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace DateTimeFormDetail
{
const char* const cBoxStyleSheet = "background-color: rgb(158, 165, 255);";
// Touch-screen font styles: the calendar's header, day names and cells, the
// boxes' values and their labels.
constexpr int cHeaderFont = 14;
constexpr int cDayFont = 14;
constexpr int cCellFont = 14;
constexpr int cValueFont = 25;
constexpr int cLabelFont = 14;
// Project font styles of the calendar's buttons, up and pressed.
constexpr int cButtonFont = 0;
constexpr int cButtonOnFont = 1;

// The holder belongs to parent and the layout to the holder, so callers delete neither. The place
// is in unscaled pixels, because the constructor scales the finished children afterwards.
QHBoxLayout* Row(QWidget* parent, const char* name, const char* layoutName, QRect place, int spacing)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(QLatin1String(name));
    holder->setGeometry(place);
    auto* row = new QHBoxLayout(holder);
    row->setObjectName(QLatin1String(layoutName));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// One spacer at each end of a row centres what lies between them, as both claim the spare width
// equally.
void AddSpacer(QHBoxLayout* row)
{
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}
} // namespace DateTimeFormDetail

using namespace DateTimeFormDetail;

// The order of the steps counts: scaling needs the finished widgets, the drivers wrap the boxes
// made by CreateUI, the signals come from the drivers, and the first load posts to the drivers and
// switches the buttons.
cDateTimeForm::cDateTimeForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("DateTimeForm"));
    mHelpKey = QStringLiteral("DateAndTime");
    resize(800, 518);
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    ConnectSignalSlots();
    SetFormToCurrentDateTime();
    new cPermissionBlockingWidget(this, eUserPermissionUtility);
}

cDateTimeForm::~cDateTimeForm()
{
    ConfigFormParts::DeletePopups({mInvalidTimePopup});
}

void cDateTimeForm::CreateUI()
{
    mDateEditPanel = new cStyledPanel(this);
    mDateEditPanel->setObjectName(QStringLiteral("mDateEditPanel"));
    mDateEditPanel->setGeometry(7, 7, 756, 488);
    mDateEditPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    const cTouchScreenFontManager* fonts = mServices.GetStyles().TouchScreenFonts();
    QHBoxLayout* times = Row(mDateEditPanel, "layoutWidget1", "horizontalLayout_2", QRect(10, 10, 741, 71), 40);
    AddSpacer(times);
    // The box parameter is a reference to the member pointer, so one call fills the value box and
    // returns the labelled component around it. The component starts without a parent and gets one
    // from addWidget, since the row's layout already sits on its holder.
    auto makeTime = [&](const char* name, const QString& label, cPaddedValueWidget*& box) {
        auto* component = new cLabeledComponent(nullptr);
        component->setObjectName(QLatin1String(name));
        component->setMinimumSize(86, 65);
        component->setStyleSheet(QLatin1String(cBoxStyleSheet));
        box = new cPaddedValueWidget(fonts->Style(cValueFont), QSize(80, 40), cValueWidgetBase::PLAIN_BOX, nullptr);
        component->Init(label, fonts->Style(cLabelFont), box, 2, LABEL_ABOVE);
        times->addWidget(component);
        return component;
    };
    mHourEdit = makeTime("mHourEdit", tr("Hour"), mHourBox);
    mMinuteEdit = makeTime("mMinuteEdit", tr("Minute"), mMinuteBox);
    mSecondEdit = makeTime("mSecondEdit", tr("Second"), mSecondBox);
    AddSpacer(times);

    QHBoxLayout* dates = Row(mDateEditPanel, "widget", "horizontalLayout", QRect(10, 91, 741, 326), 6);
    AddSpacer(dates);
    mDateEdit = new cCalendarWidget(nullptr);
    mDateEdit->setObjectName(QStringLiteral("mDateEdit"));
    mDateEdit->setMinimumSize(550, 325);
    mDateEdit->setStyleSheet(QLatin1String(cBoxStyleSheet));
    const cProjectFontManager* project = mServices.GetStyles().ProjectFonts();
    mDateEdit->Init(fonts->Style(cHeaderFont), fonts->Style(cDayFont), fonts->Style(cCellFont),
                    QStringLiteral("MOMENTARY_DEFAULT"), project->mStyles[cButtonFont], project->mStyles[cButtonOnFont],
                    cCalendarCellWidget::CELL_STYLE_GREY_BLUE);
    dates->addWidget(mDateEdit);
    AddSpacer(dates);

    QHBoxLayout* buttons = Row(mDateEditPanel, "layoutWidget2", "horizontalLayout_3", QRect(10, 430, 741, 51), 6);
    AddSpacer(buttons);
    // This layout has no parent while the buttons are added; they get their parent widget when
    // addLayout puts it into the row below.
    auto* applyLayout = new QHBoxLayout();
    applyLayout->setObjectName(QStringLiteral("mApplyLayout"));
    applyLayout->setContentsMargins(0, 0, 5, 0);
    auto makeButton = [&](const char* name, const char* style, const QString& label) {
        auto* button = new cSwitchWidget(nullptr);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(100, 30);
        SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
        button->SetLabelText(label);
        applyLayout->addWidget(button);
        return button;
    };
    mApplyButton = makeButton("mApplyButton", "MOMENTARY_GREEN",
                              QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mResetButton = makeButton("mResetButton", "MOMENTARY_RED",
                              QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    buttons->addLayout(applyLayout);
    AddSpacer(buttons);

    mInvalidTimePopup = new cPopupMessage(
        this, tr("Date and Time"), tr("This time does not exist in the local time zone.\nPlease choose another."),
        PM_OK_ONLY, ERROR_ICON, true, true, this, false);
    mInvalidTimePopup->setObjectName(QStringLiteral("InvalidTimePopup"));
}

void cDateTimeForm::CreateDrivers()
{
    cExternalControllerManager* controllers = mServices.GetControllers();
    // The upper limits are last valid values, not counts: 23 and 59 keep hour 24 or second 60 out
    // of the QTime built on Apply.
    auto make = [&](cPaddedValueWidget* box, const char* name, UWORD upper) {
        return new cUserControlDriverWrapper(&gFormatNoUnits, box, name, 0, upper, false, controllers,
                                             cUserControl::DELTA);
    };
    mHourDriver = make(mHourBox, "DateTime Edit Hour", 23);
    mMinuteDriver = make(mMinuteBox, "DateTime Edit Minute", 59);
    mSecondDriver = make(mSecondBox, "DateTime Edit Second", 59);
    // The form becomes the drivers' parent here, so they are deleted with it.
    for (cUserControlDriverWrapper* driver : {mHourDriver, mMinuteDriver, mSecondDriver})
        driver->setParent(this);
    ConnectDrivers();
}

void cDateTimeForm::ConnectDrivers()
{
    mHourBox->ConnectToValueInterpreter(mHourDriver->GetValueInterpreter());
    mMinuteBox->ConnectToValueInterpreter(mMinuteDriver->GetValueInterpreter());
    mSecondBox->ConnectToValueInterpreter(mSecondDriver->GetValueInterpreter());
}

void cDateTimeForm::ConnectSignalSlots()
{
    connect(mHourDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::HourChanged);
    connect(mMinuteDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::MinuteChanged);
    connect(mSecondDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::SecondChanged);
    connect(mDateEdit, &cCalendarWidget::SelectedDateChanged, this, &cDateTimeForm::SelectedDateChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cDateTimeForm::ApplyButtonPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cDateTimeForm::ResetButtonPressed);
    // The queued connection runs the reload from the form's own event loop, not inside the
    // client's emit. Without a client there is no such signal, and the form loads this computer's
    // clock instead.
    if (cDateTimeNTPClient* client = Client())
        connect(client, &cDateTimeNTPClient::TimeUpdated, this, &cDateTimeForm::DateTimeChanged, Qt::QueuedConnection);
}

// Looked up at each use rather than stored; the result may be null, so callers test it.
cDateTimeNTPClient* cDateTimeForm::Client() const
{
    const iUIPreferences* preferences = mServices.GetPreferences();
    return preferences ? preferences->GetDateTimeNTPClient() : nullptr;
}

// Gives 0 when the driver has no value interpreter.
int cDateTimeForm::DriverValue(const cUserControlDriverWrapper* driver) const
{
    const cKVCCValueInterpreterQObject* interpreter = driver->GetValueInterpreter();
    return interpreter ? int(interpreter->GetValue()) : 0;
}

void cDateTimeForm::AboutToShowForm()
{
    SetFormToCurrentDateTime();
    cFormBase::AboutToShowForm();
}

// The slot reads the value back from the driver, so the member holds what the control has now. The
// minute and second slots work the same way.
void cDateTimeForm::HourChanged()
{
    mHour = DriverValue(mHourDriver);
    UpdateIsDirtyState();
}

void cDateTimeForm::MinuteChanged()
{
    mMinute = DriverValue(mMinuteDriver);
    UpdateIsDirtyState();
}

void cDateTimeForm::SecondChanged()
{
    mSecond = DriverValue(mSecondDriver);
    UpdateIsDirtyState();
}

void cDateTimeForm::SelectedDateChanged()
{
    UpdateIsDirtyState();
}

// Loads the form and makes the loaded values the new reference, so the form is clean afterwards
// and an edit not yet applied is replaced. It serves the first load, each showing, Cancel and the
// client's time updates alike.
void cDateTimeForm::SetFormToCurrentDateTime()
{
    cDateTimeNTPClient* client = Client();
    const QDateTime now = client ? client->GetDateTime() : QDateTime::currentDateTime();
    // Hour, minute, second and date all come from the one reading above; reading the clock again
    // for a part could mix two moments, such as 10:59 and 11:00 into 10:00.
    const QTime time = now.time();
    {
        // The lock is held for the three posts only and is released before the calendar and the
        // buttons are touched.
        cSyscallPollLocker lock;
        mHourDriver->PostContinuousControllerValue(UWORD(time.hour()));
        mMinuteDriver->PostContinuousControllerValue(UWORD(time.minute()));
        mSecondDriver->PostContinuousControllerValue(UWORD(time.second()));
    }
    // Earlier dates would give negative seconds, which ToTarvexSeconds turns down.
    mDateEdit->SetMinimumDate(QDate(1970, 1, 1));
    mDateEdit->SetSelectedDate(now.date());
    // Current and reference values are set together, without waiting for the drivers' signals, so
    // the comparison at the end finds no difference.
    mHour = mReferenceHour = time.hour();
    mMinute = mReferenceMinute = time.minute();
    mSecond = mReferenceSecond = time.second();
    mReferenceDate = now.date();
    UpdateIsDirtyState();
}

// On false, seconds is left untouched. The calendar's first day can still fail: in a zone one hour
// ahead of UTC, 00:30 on 1 January 1970 is -1800 seconds and is refused.
bool cDateTimeForm::ToTarvexSeconds(const QDateTime& local, unsigned int& seconds)
{
    // A local time inside a clock change's gap has no instant of its own.
    if (!local.isValid() || local.toLocalTime().time() != local.time() || local.toSecsSinceEpoch() < 0)
        return false;
    // toTime_t gives uint(-1) for a time that does not fit 32 unsigned bits, so that value is
    // taken as a failure and not as a time.
    const uint value = local.toTime_t();
    if (value == uint(-1))
        return false;
    seconds = value;
    return true;
}

void cDateTimeForm::ApplyButtonPressed()
{
    // Taken straight from the drivers and the calendar, not from the cached members; the
    // milliseconds are always 0.
    const QTime time(DriverValue(mHourDriver), DriverValue(mMinuteDriver), DriverValue(mSecondDriver), 0);
    const QDateTime chosen(mDateEdit->SelectedDate(), time, Qt::LocalTime);
    unsigned int seconds = 0;
    if (!ToTarvexSeconds(chosen, seconds))
    {
        // A refused choice stays in the form with its buttons as they were, so the user can
        // correct it after closing the popup.
        KV_ERR("User set date/time to %s: no such local time - not sent", qPrintable(chosen.toString(Qt::TextDate)));
        mInvalidTimePopup->Display();
        return;
    }
    KV_HISTORY("User set date/time to %s", qPrintable(chosen.toString(Qt::TextDate)));
    if (cDateTimeNTPClient* client = Client())
        client->SetDateTime(seconds);
    // This turns the buttons off without changing mDirty or the reference. The next edit or reload
    // works both out again.
    mApplyButton->setEnabled(false);
    mResetButton->setEnabled(false);
}

void cDateTimeForm::ResetButtonPressed()
{
    SetFormToCurrentDateTime();
}

void cDateTimeForm::DateTimeChanged()
{
    SetFormToCurrentDateTime();
}

// Compares values, not whether something was touched. With a reference of 14:30:00, turning the
// hour to 15 makes the form dirty, and turning it back to 14 makes it clean again.
bool cDateTimeForm::IsFormDirty() const
{
    return mDateEdit->SelectedDate() != mReferenceDate || mHour != mReferenceHour || mMinute != mReferenceMinute ||
           mSecond != mReferenceSecond;
}

void cDateTimeForm::UpdateIsDirtyState()
{
    mDirty = IsFormDirty();
    UpdateApplyCancelEnabled();
}

// Both buttons follow the one flag: with no difference from the reference there is nothing to send
// and nothing to take back.
void cDateTimeForm::UpdateApplyCancelEnabled()
{
    mApplyButton->setEnabled(mDirty);
    mResetButton->setEnabled(mDirty);
}
