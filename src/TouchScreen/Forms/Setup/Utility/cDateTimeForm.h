#pragma once

// Sets the Tarvex's date and time: a calendar for the date, three boxes for
// hour, minute and second, "Apply" and "Cancel". The time shown is the
// Tarvex's, as the UI manager holder's date-time client knows it; Apply sends
// the new time to the Tarvex and never sets this computer's clock.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QDate>

class cCalendarWidget;
class cDateTimeNTPClient;
class cLabeledComponent;
class cPaddedValueWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class QDateTime;

class cDateTimeForm : public cFormBase
{
    Q_OBJECT

public:
    // services outlive the form.
    cDateTimeForm(const cTouchScreenServices& services, QWidget* parent);
    ~cDateTimeForm() override;

    void AboutToShowForm() override;

    bool IsDirty() const { return mDirty; }
    // The seconds since 1970-01-01 00:00 UTC of a local date and time; false
    // for one the local time zone does not have (a clock change skips it).
    static bool ToTarvexSeconds(const QDateTime& local, unsigned int& seconds);

public slots:
    void HourChanged();
    void MinuteChanged();
    void SecondChanged();
    void SelectedDateChanged();
    void SetFormToCurrentDateTime();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void DateTimeChanged();

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    void CreateDrivers();
    void ConnectSignalSlots();
    void ConnectDrivers();
    bool IsFormDirty() const;
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    int DriverValue(const cUserControlDriverWrapper* driver) const;
    cDateTimeNTPClient* Client() const;

    cStyledPanel* mDateEditPanel = nullptr;
    cLabeledComponent* mHourEdit = nullptr;
    cLabeledComponent* mMinuteEdit = nullptr;
    cLabeledComponent* mSecondEdit = nullptr;
    cPaddedValueWidget* mHourBox = nullptr;
    cPaddedValueWidget* mMinuteBox = nullptr;
    cPaddedValueWidget* mSecondBox = nullptr;
    cCalendarWidget* mDateEdit = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cPopupMessage* mInvalidTimePopup = nullptr;
    cUserControlDriverWrapper* mHourDriver = nullptr;
    cUserControlDriverWrapper* mMinuteDriver = nullptr;
    cUserControlDriverWrapper* mSecondDriver = nullptr;
    int mHour = 0;
    int mMinute = 0;
    int mSecond = 0;
    QDate mReferenceDate;
    int mReferenceHour = 0;
    int mReferenceMinute = 0;
    int mReferenceSecond = 0;
    bool mDirty = false;
};
