// The date and time form on the UI manager holder's date-time client, with a
// stand-in "Date Time Manager" that records what it is sent, in the
// Europe/Berlin time zone.

#include "../../cFormsWorldFixture.h"
#include "../DesignedLayout.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Popups/cCalendarWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "UtilityTestParts.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Utility/cDateTimeForm.h"
#include "ZEMCommon/Services/cDateTimeNTPClient.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QDateTime>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace DateTimeFormTesting
{
// Fixture that opens the form under a fixed time zone, so the seconds expected in the tests hold
// on a machine set to another zone. SetUp returns only once the holder's client has found the
// recording manager. The tests set the date through the calendar widget and the time through
// controller values posted to the boxes' drivers, then read from Sent() what reached the manager.
class DateTimeForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(800, 518); }
    void MakeServers() override { mManager.reset(new cProbeObject(cDateTimeNTPClient::cDateTimeManagerName, 1)); }
    void SetUp() override
    {
        // A variable that is not set reads back as a null array, an empty one does not. TearDown
        // relies on the difference to put the environment back as it was.
        mZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // The C library keeps its own copy of the zone, so it has to read TZ again after each
        // change. This comes before the base SetUp and the form, so neither sees the machine's
        // zone.
        tzset();
        cFormsWorldFixture::SetUp();
        mDateTime = new cDateTimeForm(mServices, nullptr);
        mDateTime->setParent(mForm);
        mForm->AddChildForm(mDateTime);
        mDateTime->show();
        ASSERT_TRUE(Until([&] { return mHolder->GetDateTimeNTPClient()->IsDateTimeManagerFound(); }));
        Settle();
    }
    void TearDown() override
    {
        // The form goes before the manager and the base world it works with. The QPointer is null
        // if the form was never made or is already gone, and deleting null does nothing.
        delete mDateTime.data();
        Pump();
        mManager.reset();
        cFormsWorldFixture::TearDown();
        if (mZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", mZone);
        tzset();
    }
    static bool Until(const std::function<bool()>& condition) { return UtilityTestParts::PumpedUntil(condition); }
    template<typename T>
    T* Child(const char* name) const
    {
        return mDateTime->findChild<T*>(QLatin1String(name));
    }
    // Boxes are numbered in the order the form's children are found: 0 hour, 1 minute, 2 second.
    // The order is not sorted by place, so a change to how the form builds its boxes can shift
    // these numbers.
    cUserControlDriverWrapper* Driver(int box) const
    {
        return mDateTime->findChildren<cUserControlDriverWrapper*>().at(box);
    }
    UWORD Shown(int box) const { return Driver(box)->GetValueInterpreter()->GetValue(); }
    // Turns a box to value and waits until the form has taken it.
    void Turn(int box, UWORD value)
    {
        {
            // The lock covers the post only. The inner scope ends before the wait below, which
            // polls for messages itself.
            cSyscallPollLocker lock;
            Driver(box)->PostContinuousControllerValue(value);
        }
        // A box that already shows value meets this condition at the first check, so turning to
        // the same value does not hang.
        EXPECT_TRUE(Until([&] { return Shown(box) == value; }));
        Settle();
    }
    // Apply and Cancel must agree whenever this is asked, so each call also checks that the two
    // buttons are enabled or disabled together.
    bool Enabled() const
    {
        const bool apply = Child<cSwitchWidget>("ApplyButton")->isEnabled();
        EXPECT_EQ(apply, Child<cSwitchWidget>("ResetButton")->isEnabled());
        return apply;
    }
    cCalendarWidget* Calendar() const { return Child<cCalendarWidget>("DateEdit"); }
    void Choose(const QDate& date, int hour, int minute, int second)
    {
        Calendar()->SetSelectedDate(date);
        Turn(0, UWORD(hour));
        Turn(1, UWORD(minute));
        Turn(2, UWORD(second));
    }
    std::vector<cKVNetMessage> Sent() const { return mManager->ReceivedWith(cDateTimeNTPClient::cSetDateTimeMethod); }

    QByteArray mZone;
    std::unique_ptr<cProbeObject> mManager;
    QPointer<cDateTimeForm> mDateTime;
};

// The cases of DateTimeForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class DateTimeFormBehaviour : public DateTimeForm
{
};

TEST_P(DateTimeForm, EditsEnableApplyAndCancelUntilTheyMatchTheTimeReadAgain)
{
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(Calendar()->MinimumDate(), QDate(1970, 1, 1));
    const UWORD hour = Shown(0);
    // The remainder keeps the new hour in the box's range: 22 becomes 23, and 23 becomes 0 rather
    // than 24.
    Turn(0, UWORD((hour + 1) % 24));
    EXPECT_TRUE(Enabled());
    EXPECT_TRUE(mDateTime->IsDirty());
    Turn(0, hour);
    // Turning the box back to the hour first shown disables the buttons, so the form compares
    // values and does not merely remember that something was touched.
    EXPECT_FALSE(Enabled());

    const QDate today = Calendar()->SelectedDate();
    Calendar()->SetSelectedDate(today.addDays(-3));
    EXPECT_TRUE(Enabled());
    // A date before 1970 cannot be chosen.
    Calendar()->SetSelectedDate(QDate(1969, 12, 31));
    // Either outcome passes, the earlier choice kept or the date moved up to the minimum, as long
    // as nothing before 1970 is selected.
    EXPECT_GE(Calendar()->SelectedDate(), QDate(1970, 1, 1));

    // Cancel shows the current time again.
    emit Child<cSwitchWidget>("ResetButton")->Released();
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(Calendar()->SelectedDate(), QDate::currentDate());
    // Neither the edits nor Cancel may send anything; only Apply does.
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Gallery::Save(mDateTime->grab().toImage(), QStringLiteral("UtilityGallery"),
                              QStringLiteral("DateTime%1").arg(Suffix())));
}

// The panel and its three rows where they were designed, the time boxes'
// labels from left to right with their ranges, and the two buttons.
TEST_P(DateTimeForm, ThePanelRowsBoxesAndButtonsAreAsDesigned)
{
    const auto* panel = mDateTime->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ExpectPlacedAsDesigned(
        {
            {panel, {"mDateEditPanel", 7, 7, 756, 488, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {Child<QWidget>("layoutWidget1"), {"layoutWidget1", 10, 10, 741, 71, nullptr, nullptr}},
            {Child<QWidget>("widget"), {"widget", 10, 91, 741, 326, nullptr, nullptr}},
            {Child<QWidget>("layoutWidget2"), {"layoutWidget2", 10, 430, 741, 51, nullptr, nullptr}},
        },
        Scale());
    // Children are found in tree order, which says nothing about where they stand, so they are
    // sorted by their left edge. The count is checked first because the loop below indexes three
    // entries.
    QList<cLabeledComponent*> times = Child<QWidget>("layoutWidget1")->findChildren<cLabeledComponent*>();
    ASSERT_EQ(3, times.size());
    std::sort(times.begin(), times.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    const struct
    {
        const char* mLabel;
        UWORD mUpper;
    } boxes[] = {{"Hour", 23}, {"Minute", 59}, {"Second", 59}};
    // This ties the two orders together: the label at place box from the left must belong with
    // driver number box. The ranges alone tell the hour from the other two, since minute and
    // second both end at 59.
    for (int box = 0; box < 3; ++box)
    {
        const auto* label = times[box]->findChild<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(nullptr, label) << box;
        EXPECT_EQ(QLatin1String(boxes[box].mLabel), label->GetText());
        EXPECT_EQ(0, Driver(box)->GetControllerRangeLower()) << boxes[box].mLabel;
        EXPECT_EQ(boxes[box].mUpper, Driver(box)->GetControllerRangeUpper()) << boxes[box].mLabel;
    }
    const struct
    {
        const char* mName;
        const char* mStyle;
        const char* mLabel;
    } buttons[] = {{"ApplyButton", "MOMENTARY_GREEN", "Apply"}, {"ResetButton", "MOMENTARY_RED", "Cancel"}};
    for (const auto& designed : buttons)
    {
        const auto* button = Child<cSwitchWidget>(designed.mName);
        ASSERT_NE(nullptr, button) << designed.mName;
        EXPECT_EQ(QLatin1String(designed.mLabel), button->GetLabelText());
        EXPECT_TRUE(HasSwitchLook(button, QLatin1String(designed.mStyle))) << designed.mName;
    }
}

TEST_P(DateTimeFormBehaviour, ApplySendsTheLocalTimeInSecondsSince1970)
{
    // Berlin is one hour ahead of UTC in December, so 14:19:05 there is 13:19:05 UTC, which is
    // 1639574345 seconds since 1970.
    Choose(QDate(2021, 12, 15), 14, 19, 5);
    EXPECT_TRUE(Enabled());
    cTraceCapture trace;
    emit Child<cSwitchWidget>("ApplyButton")->Released();
    EXPECT_TRUE(trace.Contains("User set date/time to Wed Dec 15 14:19:05 2021"));
    ASSERT_TRUE(Until([&] { return Sent().size() == 1; }));
    const cKVNetMessage sent = Sent().front();
    ASSERT_EQ(sent.mLength, 4);
    // The four bytes travel with the highest first: 1639574345 is 0x61B9EB49. The length is
    // asserted before they are read.
    EXPECT_EQ(std::vector<UBYTE>(sent.Data(), sent.Data() + 4), (std::vector<UBYTE>{0x61, 0xB9, 0xEB, 0x49}));
    EXPECT_EQ(sent.GetDataBufferULONG(0), 1639574345u);
    // The buttons wait for the Tarvex's new time; another edit enables them again.
    EXPECT_FALSE(Enabled());
    Turn(2, 6);
    EXPECT_TRUE(Enabled());
}

TEST_P(DateTimeFormBehaviour, ATimeTheClockChangeSkipsIsRefusedAndNothingIsSent)
{
    unsigned int seconds = 0;
    // On this day Berlin's clocks go from 2:00 straight to 3:00, so 2:30 never occurs and has no
    // seconds value. 3:30 is summer time, two hours ahead of UTC, hence 1:30 UTC and 1616895000.
    EXPECT_FALSE(cDateTimeForm::ToTarvexSeconds(QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::LocalTime), seconds));
    EXPECT_TRUE(cDateTimeForm::ToTarvexSeconds(QDateTime(QDate(2021, 3, 28), QTime(3, 30), Qt::LocalTime), seconds));
    EXPECT_EQ(seconds, 1616895000u);

    Choose(QDate(2021, 3, 28), 2, 30, 0);
    emit Child<cSwitchWidget>("ApplyButton")->Released();
    auto* popup = mDateTime->findChild<cPopupMessage*>(QStringLiteral("InvalidTimePopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    // Gives a message sent by mistake the time to arrive before the list is checked for being
    // empty.
    Pump();
    Settle();
    EXPECT_TRUE(Sent().empty());
    // The refused time still counts as an edit, so the user can correct it and press Apply again.
    EXPECT_TRUE(Enabled());
    popup->Close();
}

// Tests belong to the suite they are named for, so the behaviour suite does not run its base
// class's tests again: the two layout tests run at both scales, the two behaviour tests once.
INSTANTIATE_TEST_SUITE_P(Scales, DateTimeForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, DateTimeFormBehaviour, ::testing::Values(1.0));
} // namespace DateTimeFormTesting
