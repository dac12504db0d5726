#include "QtGUIComponents/Widgets/Popups/cCalendarWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using WidgetTest::Near;

// Members are built in the order they are declared: mStyle takes the addresses of mFont and
// mWhite, so both stand before it, and the calendar comes after all three.
class CalendarTest : public WidgetTest::cStandInGraphicsTest
{
protected:
    void SetUp() override
    {
        // The base sets up the fonts that the next line reads, so it has to run first.
        cStandInGraphicsTest::SetUp();
        mFont.mFont = cFontManager::Instance()->mFont10;
        mCalendar.Init(mStyle, mStyle, mStyle, QStringLiteral("DEFAULT"), mStyle, mStyle,
                       cCalendarCellWidget::CELL_STYLE_GREY_BLUE);
        // Page and date signals share one log, in the order they arrive. Connecting after Init
        // keeps anything emitted during Init out of it.
        QObject::connect(&mCalendar, &cCalendarWidget::CurrentPageChanged, [this](int y, int m) {
            mLog.push_back(QStringLiteral("page %1-%2").arg(y).arg(m).toStdString());
        });
        QObject::connect(&mCalendar, &cCalendarWidget::SelectedDateChanged, [this] { mLog.push_back("date"); });
    }
    // The press is delivered before sendEvent returns, so a test can read the date at once. The
    // index must be from 0 to 41, as there is no cell beyond that.
    void Touch(int index)
    {
        cCalendarCellWidget* cell = mCalendar.GetCellAtIndex(index);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &press);
    }

    sFont mFont;
    QColor mWhite{255, 255, 255};
    sFontStyle mStyle{&mFont, &mWhite};
    cCalendarWidget mCalendar{nullptr};
    std::vector<std::string> mLog;
};

TEST_F(CalendarTest, GridCellsAndBorders)
{
    EXPECT_EQ(mCalendar.objectName(), QStringLiteral("CalendarWidget"));
    EXPECT_EQ(mCalendar.SelectedDate(), QDate::currentDate());
    mCalendar.SetSelectedDate(QDate(2014, 10, 15)); // 1 October 2014 is a Wednesday
    // Wednesday is the third column when weeks start on Monday, hence index 2; 31 days then end at
    // 2 + 31 - 1 = 32, and the 15th is at index 16.
    EXPECT_EQ(mCalendar.FirstCell(), 2);
    EXPECT_EQ(mCalendar.LastCell(), 32);
    EXPECT_EQ(mCalendar.GetCellAtIndex(1)->GetState(), cCalendarCellWidget::CELL_NO_DAY);
    EXPECT_EQ(mCalendar.GetCellAtIndex(2)->GetNumber(), 1);
    EXPECT_EQ(mCalendar.GetCellAtIndex(16)->GetState(), cCalendarCellWidget::CELL_SELECTED);
    EXPECT_EQ(mCalendar.GetCellAtIndex(32)->GetNumber(), 31);
    EXPECT_EQ(mCalendar.GetCellAtIndex(33)->GetState(), cCalendarCellWidget::CELL_NO_DAY);
    EXPECT_EQ(mCalendar.GetCellAtIndex(42), nullptr);
    // The flags add up by side: 1 for no day above, 2 right, 4 below, 8 left. Index 2 is the 1st,
    // with nothing above or to its left: 1 + 8 = 9. Index 32 is the 31st, with nothing below or to
    // its right: 4 + 2 = 6. Index 13 ends its row, so it has 2. Indexes outside the grid give 0.
    const std::pair<int, int> borders[] = {{2, 9}, {8, 1}, {9, 0}, {26, 4}, {32, 6}, {13, 2}, {-1, 0}, {42, 0}};
    for (const auto& b : borders)
        EXPECT_EQ(mCalendar.GetBorderFlagsAtIndex(b.first), b.second) << b.first;
    EXPECT_EQ(mCalendar.GetCellAtIndex(32)->GetBorderFlags(), 6);
    EXPECT_EQ(mCalendar.GetDayLabel(0)->GetText(), QStringLiteral("Mon"));

    mCalendar.SetFirstDayOfWeek(Qt::Sunday);
    QStringList labels;
    for (int i = 0; i < 7; ++i)
        labels << mCalendar.GetDayLabel(i)->GetText();
    EXPECT_EQ(labels.join(' '), QStringLiteral("Sun Mon Tue Wed Thu Fri Sat"));
    // Starting the week on Sunday moves Wednesday one column on, from 2 to 3.
    EXPECT_EQ(mCalendar.FirstCell(), 3);

    // Cells drawn in the grey and blue scheme.
    mCalendar.SetFirstDayOfWeek(Qt::Monday);
    mCalendar.resize(700, 700);
    mCalendar.show();
    QCoreApplication::processEvents();
    const QImage image = WidgetTest::Render(&mCalendar);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("CalendarWidget")));
    // Gives a point four pixels in from the cell's top left corner, not its middle. The cell's
    // geometry is used directly as a position in the calendar's picture.
    const auto centreOf = [this](int index) {
        const QRect r = mCalendar.GetCellAtIndex(index)->geometry();
        return QPoint(r.left() + 4, r.top() + 4);
    };
    EXPECT_EQ(WidgetTest::Describe(image.pixelColor(centreOf(16))), WidgetTest::Describe(QColor(0, 174, 239)));
    EXPECT_EQ(WidgetTest::Describe(image.pixelColor(centreOf(17))), WidgetTest::Describe(QColor(82, 84, 83)));
    // Index 0 comes before the 1st, and a cell without a day leaves the transparent image
    // untouched.
    EXPECT_EQ(image.pixelColor(centreOf(0)).alpha(), 0);
}

TEST_F(CalendarTest, PagingAndYearEnds)
{
    mCalendar.SetSelectedDate(QDate(2015, 1, 31));
    mLog.clear();
    mCalendar.ShowNextMonth();
    // February has no 31st, so the day drops to the last one of the month: 28 here, and 29 in the
    // leap year 2016 below.
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2015, 2, 28));
    // The page signal comes before the date signal, and each comes once.
    EXPECT_EQ(mLog, (std::vector<std::string>{"page 2015-2", "date"}));
    mCalendar.SetSelectedDate(QDate(2016, 1, 31));
    mCalendar.ShowNextMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2016, 2, 29));

    mCalendar.SetSelectedDate(QDate(2015, 12, 10));
    mCalendar.ShowNextMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2016, 1, 10));
    // Two steps back from January 2016 cross the year's end again and reach November 2015.
    mCalendar.ShowPreviousMonth();
    mCalendar.ShowPreviousMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2015, 11, 10));
    mCalendar.ShowNextYear();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2016, 11, 10));

    mLog.clear();
    // Months outside 1 to 12 are ignored: no signal, and the date stays.
    mCalendar.SetCurrentPage(2015, 13);
    mCalendar.SetCurrentPage(2015, 0);
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2016, 11, 10));

    // The same month: only the selected cell moves, and the date signal comes
    // even for the same date.
    mCalendar.SetSelectedDate(QDate(2016, 11, 10));
    EXPECT_EQ(mLog, std::vector<std::string>{"date"});
}

TEST_F(CalendarTest, RangeAndTouches)
{
    mCalendar.SetSelectedDate(QDate(2014, 10, 15));
    mCalendar.SetDateRange(QDate(2014, 10, 10), QDate(2014, 10, 20));
    // A date outside the range is moved to the nearer end, not refused: the 1st becomes the 10th,
    // and March 2015 becomes 20 October.
    mCalendar.SetSelectedDate(QDate(2014, 10, 1));
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2014, 10, 10));
    mCalendar.SetSelectedDate(QDate(2015, 3, 1));
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2014, 10, 20));
    mCalendar.UpdateGrid();
    EXPECT_EQ(mCalendar.GetCellAtIndex(2 + 4)->GetState(), cCalendarCellWidget::CELL_OUT_OF_RANGE); // the 5th

    Touch(2 + 4); // out of range
    Touch(0);     // no day
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2014, 10, 20));
    Touch(2 + 11); // the 12th
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2014, 10, 12));
    // Index 21 is the 20th, selected until the touch; it has to fall back to available when the
    // 12th takes over.
    EXPECT_EQ(mCalendar.GetCellAtIndex(2 + 19)->GetState(), cCalendarCellWidget::CELL_AVAILABLE);
    EXPECT_EQ(mCalendar.GetCellAtIndex(2 + 11)->GetState(), cCalendarCellWidget::CELL_SELECTED);
    mCalendar.SetDateEditEnabled(false);
    // This is the 15th, within the range, so only the disabled editing can keep the date from
    // changing.
    Touch(2 + 14);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2014, 10, 12));

    // A minimum after the maximum pulls the maximum along.
    mCalendar.SetMinimumDate(QDate(2015, 1, 1));
    EXPECT_EQ(mCalendar.MaximumDate(), QDate(2015, 1, 1));
    // Both ends of the range are now 1 January 2015, so asking for June 2014 cannot move the date
    // away from it.
    mCalendar.SetCurrentPage(2014, 6);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2015, 1, 1));
}
} // namespace

// The pen and brush of each drawn cell state, in both cell styles.
TEST_F(CalendarTest, CellStatesAreDrawnInTheListedColours)
{
    // Full transparency stands for a state whose inside is not filled.
    const QColor clear(0, 0, 0, 0);
    const struct
    {
        cCalendarCellWidget::eCellStyle style;
        cCalendarCellWidget::eCalendarCellState state;
        QColor pen;
        QColor brush;
    } cases[] = {
        {cCalendarCellWidget::CELL_STYLE_GREY_BLUE, cCalendarCellWidget::CELL_OUT_OF_RANGE, {188, 190, 192}, clear},
        {cCalendarCellWidget::CELL_STYLE_GREY_BLUE, cCalendarCellWidget::CELL_AVAILABLE, {188, 190, 192}, {82, 84, 83}},
        {cCalendarCellWidget::CELL_STYLE_GREY_BLUE, cCalendarCellWidget::CELL_SELECTED, {185, 223, 249}, {0, 174, 239}},
        {cCalendarCellWidget::CELL_STYLE_WHITE_BLACK_RED,
         cCalendarCellWidget::CELL_OUT_OF_RANGE,
         {255, 255, 255},
         clear},
        {cCalendarCellWidget::CELL_STYLE_WHITE_BLACK_RED,
         cCalendarCellWidget::CELL_AVAILABLE,
         {255, 255, 255},
         {0, 0, 0}},
        {cCalendarCellWidget::CELL_STYLE_WHITE_BLACK_RED,
         cCalendarCellWidget::CELL_SELECTED,
         {255, 255, 255},
         {255, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // The cell stands alone, without a calendar, so its state comes from SetState and not from
        // a date.
        cCalendarCellWidget cell(mStyle, nullptr, c.style);
        cell.resize(40, 40);
        cell.SetState(c.state);
        const QImage image = WidgetTest::Render(&cell);
        SCOPED_TRACE(testing::Message() << "style " << c.style << " state " << c.state);
        // The pen is read halfway down the left edge of the 40 pixel cell, the brush well inside
        // it.
        const QColor pen = image.pixelColor(0, 20);
        const QColor brush = image.pixelColor(12, 12);
        EXPECT_TRUE(Near(pen, c.pen)) << WidgetTest::Describe(pen);
        // For an unfilled cell only the alpha is compared, as the colour of a fully transparent
        // pixel says nothing.
        if (c.brush.alpha() == 0)
            EXPECT_EQ(brush.alpha(), 0) << WidgetTest::Describe(brush);
        else
            EXPECT_TRUE(Near(brush, c.brush)) << WidgetTest::Describe(brush);
    }
}
