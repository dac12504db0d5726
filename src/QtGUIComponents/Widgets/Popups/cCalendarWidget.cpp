/*
 * Shows one month as a grid of day cells, with a header for the selected date and buttons to
 * change the month. The selected date is the central state: the month on show is the month it lies
 * in, so paging moves the selection too. Cell presses, buttons and page calls end in
 * SetSelectedDate, which bounds the date, refreshes the header and either restyles two cells or
 * refills the grid. UpdateGrid works out which cells the month occupies, and other methods rely on
 * those bounds to find a day's cell. Init must have built the widgets before anything is visible.
 */
#include "QtGUIComponents/Widgets/Popups/cCalendarWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace CalendarWidgetDetail
{
int ScaledSize(int pixels)
{
    // Rounds to the nearest pixel: 100 at a scaling factor of 1.5 gives 150.
    return static_cast<int>(std::lround(pixels * cScreenScaling::GetScalingFactor()));
}

// Outline and fill of a cell in one state; a fill with alpha 0 leaves just the outline.
struct sCellColours
{
    QColor mPen;
    QColor mBrush;
};

// Per state 1 to 3: grey and blue scheme, then white, black and red.
const sCellColours kGreyBlue[] = {{QColor(188, 190, 192), QColor(0, 0, 0, 0)},
                                  {QColor(188, 190, 192), QColor(82, 84, 83)},
                                  {QColor(185, 223, 249), QColor(0, 174, 239)}};
const sCellColours kWhiteBlackRed[] = {{QColor(255, 255, 255), QColor(0, 0, 0, 0)},
                                       {QColor(255, 255, 255), QColor(0, 0, 0)},
                                       {QColor(255, 255, 255), QColor(255, 0, 0)}};

// Starts with Monday because Qt numbers the weekdays from Monday = 1, so a weekday's name is at
// its number minus 1.
const char* const kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
} // namespace CalendarWidgetDetail

cCalendarCellWidget::cCalendarCellWidget(const sFontStyle& font, QWidget* parent, eCellStyle style)
    : QWidget(parent)
    , mNumberLabel(new cTextDisplay(QString(), font, this))
    , mCellStyle(style)
{
    mNumberLabel->SetAlignment(Qt::AlignCenter);
    mNumberLabel->setGeometry(rect());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

void cCalendarCellWidget::SetState(eCalendarCellState state)
{
    // Stored even when it is beyond the known states; paintEvent then draws nothing for the cell.
    mState = state;
    if (state > CELL_SELECTED)
        return;
    mNumberLabel->setVisible(state != CELL_NO_DAY);
    cDrawingUtility::Update(this);
}

void cCalendarCellWidget::SetNumber(int number)
{
    // This number, the day of the month, is what a press on the cell sends out.
    mNumber = number;
    mNumberLabel->SetText(QStringLiteral("%1").arg(number));
}

void cCalendarCellWidget::SetBorderFlags(int flags)
{
    mBorderFlags = flags;
    CreatePixmaps();
}

void cCalendarCellWidget::CreatePixmaps()
{
    const QSize size = this->size();
    if (size.isEmpty())
    {
        // Null pixmaps make PixmapsAreValid fail, so a cell without an area paints nothing until a
        // resize gives it one.
        for (QPixmap& pixmap : mPixmaps)
            pixmap = QPixmap();
        return;
    }
    const CalendarWidgetDetail::sCellColours* colours =
        mCellStyle == CELL_STYLE_GREY_BLUE ? CalendarWidgetDetail::kGreyBlue : CalendarWidgetDetail::kWhiteBlackRed;
    // One picture per state is drawn ahead, so a change of state needs just a repaint. State 0
    // stays fully transparent, which is why the colour tables are read at state - 1.
    for (int state = 0; state < 4; ++state)
    {
        QPixmap pixmap(size);
        // A new QPixmap has undefined contents, so it must be filled before use.
        pixmap.fill(QColor(0, 0, 0, 0));
        if (state > 0)
        {
            QPainter painter(&pixmap);
            cDrawingUtility::SetHighQuality(painter);
            painter.setPen(QPen(colours[state - 1].mPen, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(colours[state - 1].mBrush);
            // QRect takes both corners as inclusive: for a cell 100 pixels wide they are 0 and 99,
            // which spans the whole pixmap.
            painter.drawRect(QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)));
        }
        mPixmaps[state] = pixmap;
    }
}

bool cCalendarCellWidget::PixmapsAreValid() const
{
    for (const QPixmap& pixmap : mPixmaps)
        if (pixmap.isNull())
            return false;
    return true;
}

void cCalendarCellWidget::mousePressEvent(QMouseEvent*)
{
    // Presses on empty cells and on days outside the date range are ignored.
    if (mState == CELL_AVAILABLE || mState == CELL_SELECTED)
        emit CellSelected(mNumber);
}

void cCalendarCellWidget::paintEvent(QPaintEvent*)
{
    // The state is the index into mPixmaps, so one beyond the last picture must not get past this
    // test.
    if (!PixmapsAreValid() || mState > CELL_SELECTED)
        return;
    QPainter painter(this);
    const QPixmap& pixmap = mPixmaps[mState];
    painter.drawPixmap(QRectF(rect()), pixmap, QRectF(pixmap.rect()));
}

void cCalendarCellWidget::resizeEvent(QResizeEvent*)
{
    // The label is in no layout and has to follow the cell's size by hand.
    mNumberLabel->setGeometry(rect());
    CreatePixmaps();
}

QSize cCalendarCellWidget::sizeHint() const
{
    const int n = CalendarWidgetDetail::ScaledSize(100);
    return QSize(n, n);
}

cCalendarWidget::cCalendarWidget(QWidget* parent)
    : cSquishableWidget(parent, true, true)
    , mMinimumDate(-4713, 1, 2)
    , mMaximumDate(7999, 12, 31)
    , mSelectedDate(QDate::currentDate())
{
    setObjectName(QStringLiteral("CalendarWidget"));
}

void cCalendarWidget::Init(const sFontStyle& headerFont, const sFontStyle& dayFont, const sFontStyle& cellFont,
                           QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& buttonOnFont,
                           cCalendarCellWidget::eCellStyle cellStyle)
{
    // The widgets come first, since UpdateGrid fills cells only if they exist. Call Init once:
    // each call creates a new set of child widgets.
    CreateUI(headerFont, dayFont, cellFont, buttonStyle, buttonFont, buttonOnFont, cellStyle);
    UpdateDayLabels();
    UpdateGrid();
}

void cCalendarWidget::CreateUI(const sFontStyle& headerFont, const sFontStyle& dayFont, const sFontStyle& cellFont,
                               QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& buttonOnFont,
                               cCalendarCellWidget::eCellStyle cellStyle)
{
    mMainLayout = new QVBoxLayout(this);
    auto* headerLayout = new QHBoxLayout;
    mHeader = new cTextDisplay(QLocale::system().toString(mSelectedDate, QLocale::LongFormat), headerFont, this);
    mHeader->SetAlignment(Qt::AlignCenter);
    headerLayout->addWidget(mHeader);
    mMainLayout->addLayout(headerLayout);
    mHeaderSpacer = new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMainLayout->addItem(mHeaderSpacer);

    auto* grid = new QGridLayout;
    mMainLayout->setSpacing(4);
    for (int column = 0; column < COLUMNS; ++column)
    {
        mDayLabels[column] = new cTextDisplay(QString(), dayFont, this);
        grid->addWidget(mDayLabels[column], 0, column);
    }
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
        {
            auto* cell = new cCalendarCellWidget(cellFont, this, cellStyle);
            cell->SetState(cCalendarCellWidget::CELL_NO_DAY);
            // The cell sends its day number, not its place in the grid, so the connection stays
            // right whatever month is shown.
            connect(cell, &cCalendarCellWidget::CellSelected, this, &cCalendarWidget::SetSelectedCell);
            mCells[row][column] = cell;
            // Row 0 of the layout holds the day names, so the cells start one row lower.
            grid->addWidget(cell, row + 1, column);
        }
    mMainLayout->addLayout(grid);
    mGridSpacer = new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMainLayout->addItem(mGridSpacer);

    auto* buttons = new QHBoxLayout;
    const auto makeButton = [&](const char* label, const char* name) {
        auto* button = new cSwitchWidget(this);
        button->SetStyle(buttonStyle, false);
        button->SetFonts(buttonFont, buttonOnFont, buttonFont);
        button->SetLabelText(QString::fromLatin1(label));
        button->setFixedSize(100, 40);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    mPreviousButton = makeButton("<<", "PrevSwitch");
    mNextButton = makeButton(">>", "NextSwitch");
    mButtonSpacer = new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    buttons->addWidget(mPreviousButton);
    buttons->addItem(mButtonSpacer);
    buttons->addWidget(mNextButton);
    mMainLayout->addLayout(buttons);
    connect(mPreviousButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowPreviousMonth);
    connect(mNextButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowNextMonth);
}

void cCalendarWidget::UpdateDayLabels()
{
    // With Sunday (7) as the first day, column 0 takes name (7 - 1 + 0) % 7 = 6, "Sun", and column
    // 1 wraps round to 0, "Mon". Labels not yet made are skipped, so the first day can be set
    // before Init.
    for (int i = 0; i < COLUMNS; ++i)
        if (mDayLabels[i] != nullptr)
            mDayLabels[i]->SetText(
                QString::fromLatin1(CalendarWidgetDetail::kDayNames[(mFirstDayOfWeek - 1 + i) % COLUMNS]));
}

void cCalendarWidget::ShowCellState(int index, cCalendarCellWidget::eCalendarCellState state)
{
    // An index outside the grid, or a cell not yet made, is passed over.
    if (cCalendarCellWidget* cell = GetCellAtIndex(index))
        cell->SetState(state);
}

void cCalendarWidget::UpdateGrid()
{
    const QDate first(mSelectedDate.year(), mSelectedDate.month(), 1);
    const int days = first.daysInMonth();
    // The column of the 1st. For a month starting on Wednesday (3) in a week starting on Sunday
    // (7), (3 + 7 - 7) % 7 = 3; with 31 days the last cell is 33, in row 4. Adding 7 keeps the
    // remainder from going negative when the month starts on an earlier weekday number than the
    // week.
    mFirstCell = (first.dayOfWeek() + 7 - mFirstDayOfWeek) % 7;
    mLastCell = mFirstCell + days - 1;
    mLastRow = mLastCell / COLUMNS;
    // The bounds above are set even without cells; only the filling needs them.
    if (mCells[0][0] == nullptr)
        return;
    for (int i = 0; i < ROWS * COLUMNS; ++i)
    {
        cCalendarCellWidget* cell = GetCellAtIndex(i);
        if (i < mFirstCell || i > mLastCell)
        {
            cell->SetState(cCalendarCellWidget::CELL_NO_DAY);
            // Leaves no day number from the month shown before; the label itself is hidden in this
            // state.
            cell->SetNumber(0);
            cell->SetBorderFlags(0);
            continue;
        }
        const int day = i - mFirstCell + 1;
        const QDate date(first.year(), first.month(), day);
        cell->SetNumber(day);
        cell->SetBorderFlags(GetBorderFlagsAtIndex(i));
        cell->SetState(date < mMinimumDate || date > mMaximumDate ? cCalendarCellWidget::CELL_OUT_OF_RANGE
                                                                  : cCalendarCellWidget::CELL_AVAILABLE);
    }
    // Done after the loop, which would otherwise overwrite the selection with the plain state.
    ShowCellState(mFirstCell + mSelectedDate.day() - 1, cCalendarCellWidget::CELL_SELECTED);
}

void cCalendarWidget::UpdateHeader()
{
    if (mHeader != nullptr)
        mHeader->SetText(QLocale::system().toString(mSelectedDate, QLocale::LongFormat));
}

int cCalendarWidget::GetBorderFlagsAtIndex(int index) const
{
    if (index < 0 || index >= ROWS * COLUMNS)
        return 0;
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    int flags = 0;
    // A cell is at the top when no day of the month lies above it. With the first cell at 3, cells
    // 3 to 6 qualify, and so do 7 to 9, which have empty cells over them.
    if (index < COLUMNS || index < mFirstCell + COLUMNS)
        flags |= cCalendarCellWidget::BORDER_TOP;
    else if (row == mLastRow || index > mLastCell - COLUMNS)
        flags |= cCalendarCellWidget::BORDER_BOTTOM;
    if (column == 0 || index == mFirstCell)
        flags |= cCalendarCellWidget::BORDER_LEFT;
    if (column == COLUMNS - 1 || index == mLastCell)
        flags |= cCalendarCellWidget::BORDER_RIGHT;
    return flags;
}

cCalendarCellWidget* cCalendarWidget::GetCellAtIndex(int index) const
{
    if (index < 0 || index >= ROWS * COLUMNS)
        return nullptr;
    // Cells are counted row by row: index 10 is row 1, column 3.
    return mCells[index / COLUMNS][index % COLUMNS];
}

QDate cCalendarWidget::Bounded(QDate date) const
{
    // Relies on the minimum not being above the maximum, which the two range setters maintain.
    if (date < mMinimumDate)
        return mMinimumDate;
    if (date > mMaximumDate)
        return mMaximumDate;
    return date;
}

void cCalendarWidget::SetSelectedDate(QDate Date)
{
    const QDate previous = mSelectedDate;
    mSelectedDate = Bounded(Date);
    if (mSelectedDate.year() == previous.year() && mSelectedDate.month() == previous.month())
    {
        UpdateHeader();
        // Within a month two cells change. The old one is reset first, so that choosing the same
        // day again still ends with it selected.
        ShowCellState(mFirstCell + previous.day() - 1, cCalendarCellWidget::CELL_AVAILABLE);
        ShowCellState(mFirstCell + mSelectedDate.day() - 1, cCalendarCellWidget::CELL_SELECTED);
        emit SelectedDateChanged();
        return;
    }
    UpdateHeader();
    UpdateGrid();
    // Sent only when the month or year changed, and before SelectedDateChanged, which is sent on
    // both paths even if the date is the same.
    emit CurrentPageChanged(mSelectedDate.year(), mSelectedDate.month());
    emit SelectedDateChanged();
}

void cCalendarWidget::SetCurrentPage(int Year, int Month)
{
    if (Month < 1 || Month > 12)
        return;
    const QDate first(Year, Month, 1);
    // Refuses years QDate does not have, such as year 0, so going back from January of year 1 does
    // nothing.
    if (!first.isValid())
        return;
    // Keeps the day where the month allows it: from 31 January to a February of 28 days selects
    // the 28th. The 31st is not remembered, so March then shows the 28th.
    const int day = std::min(mSelectedDate.day(), first.daysInMonth());
    SetSelectedDate(Bounded(QDate(Year, Month, day)));
}

void cCalendarWidget::SetDateRange(QDate Minimum, QDate Maximum)
{
    // If the range is given the wrong way round, the second call wins: a minimum of the 20th and a
    // maximum of the 10th leave both at the 10th.
    SetMinimumDate(Minimum);
    SetMaximumDate(Maximum);
}

void cCalendarWidget::SetMinimumDate(const QDate& date)
{
    mMinimumDate = date;
    // A minimum beyond the maximum pulls the maximum along, so the range shrinks to one day
    // instead of turning over.
    if (mMinimumDate > mMaximumDate)
        mMaximumDate = date;
}

void cCalendarWidget::SetMaximumDate(const QDate& date)
{
    mMaximumDate = date;
    if (mMaximumDate < mMinimumDate)
        mMinimumDate = date;
}

void cCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == mFirstDayOfWeek)
        return;
    mFirstDayOfWeek = day;
    // Names and cells must change together, or the days would stand under the wrong weekday.
    UpdateDayLabels();
    UpdateGrid();
}

void cCalendarWidget::ShowNextMonth()
{
    // Crosses the year here because SetCurrentPage ignores a month of 13.
    if (mSelectedDate.month() == 12)
        SetCurrentPage(mSelectedDate.year() + 1, 1);
    else
        SetCurrentPage(mSelectedDate.year(), mSelectedDate.month() + 1);
}

void cCalendarWidget::ShowPreviousMonth()
{
    if (mSelectedDate.month() == 1)
        SetCurrentPage(mSelectedDate.year() - 1, 12);
    else
        SetCurrentPage(mSelectedDate.year(), mSelectedDate.month() - 1);
}

void cCalendarWidget::ShowNextYear()
{
    // 29 February becomes the 28th in a year without a leap day, through the day limit in
    // SetCurrentPage.
    SetCurrentPage(mSelectedDate.year() + 1, mSelectedDate.month());
}

void cCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(mSelectedDate.year() - 1, mSelectedDate.month());
}

void cCalendarWidget::ShowToday()
{
    SetSelectedDate(QDate::currentDate());
}

void cCalendarWidget::SetSelectedCell(int CellNumber)
{
    const QDate date(mSelectedDate.year(), mSelectedDate.month(), CellNumber);
    // Disabled editing blocks only presses on cells; the month buttons and direct calls still move
    // the selected date.
    if (!mDateEditEnabled || !date.isValid())
        return;
    SetSelectedDate(date);
}

QSize cCalendarWidget::sizeHint() const
{
    const int n = CalendarWidgetDetail::ScaledSize(150);
    return QSize(n, n);
}
