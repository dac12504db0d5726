/*
 * Two widgets work together here: a cell that stores a number, a state and border flags and
 * announces a choice by signal, and a calendar that keeps a grid of pointers to such cells along
 * with the selected date and its permitted range. Fonts and styles reach the calendar through Init
 * rather than its constructor. The cell's CellSelected signal and the calendar's SetSelectedCell
 * slot both carry a plain cell number, not a date. Page and selection changes are announced by two
 * separate signals.
 */
#pragma once

// The touch-friendly date picker: the selected date as a header, the day
// names, six weeks by seven days of cells and two buttons that page by a
// month. Days outside a permitted range are shown but cannot be chosen; the
// month shown always follows the selected date.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include <QDate>
#include <QPixmap>

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class cSwitchWidget;
class cTextDisplay;
struct sFontStyle;

class cCalendarCellWidget : public QWidget
{
    Q_OBJECT

public:
    // The values run from 0 to 3 and mPixmaps has four entries, so look at that array too when
    // adding a state.
    enum eCalendarCellState
    {
        CELL_NO_DAY = 0,
        CELL_OUT_OF_RANGE = 1,
        CELL_AVAILABLE = 2,
        CELL_SELECTED = 3
    };
    enum eCellStyle
    {
        CELL_STYLE_WHITE_BLACK_RED = 0,
        CELL_STYLE_GREY_BLUE = 1
    };
    // Each value is a separate bit, so sides combine by OR: top and left together are 1 + 8 = 9.
    // That sum is no enumerator, which is why the flags are passed and stored as int.
    enum eBorder
    {
        BORDER_TOP = 1,
        BORDER_RIGHT = 2,
        BORDER_BOTTOM = 4,
        BORDER_LEFT = 8
    };

    // The style has no setter, so it has to be right at construction.
    cCalendarCellWidget(const sFontStyle& font, QWidget* parent, eCellStyle style);

    void SetState(eCalendarCellState state);
    eCalendarCellState GetState() const { return mState; }
    void SetNumber(int number);
    int GetNumber() const { return mNumber; }
    void SetBorderFlags(int flags);
    int GetBorderFlags() const { return mBorderFlags; }
    void CreatePixmaps();
    bool PixmapsAreValid() const;
    cTextDisplay* NumberLabel() const { return mNumberLabel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void CellSelected(int CellNumber);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cTextDisplay* mNumberLabel;
    int mNumber = 0;
    eCalendarCellState mState = CELL_NO_DAY;
    // Default-constructed pixmaps are null and hold no image until they are filled.
    QPixmap mPixmaps[4];
    int mBorderFlags = 0;
    eCellStyle mCellStyle;
};

class cCalendarWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    // Six rows cover the worst case: a 31-day month starting in the last column puts 1 day in the
    // first row and 28 in the next four, which leaves 2 for a sixth.
    static constexpr int ROWS = 6;
    static constexpr int COLUMNS = 7;

    explicit cCalendarWidget(QWidget* parent);

    void Init(const sFontStyle& headerFont, const sFontStyle& dayFont, const sFontStyle& cellFont, QString buttonStyle,
              const sFontStyle& buttonFont, const sFontStyle& buttonOnFont, cCalendarCellWidget::eCellStyle cellStyle);
    void UpdateDayLabels();
    void UpdateGrid();
    void UpdateHeader();
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    QDate MinimumDate() const { return mMinimumDate; }
    QDate MaximumDate() const { return mMaximumDate; }
    QDate SelectedDate() const { return mSelectedDate; }
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek FirstDayOfWeek() const { return mFirstDayOfWeek; }
    // Stores the flag and nothing more: no repaint and no signal follow from the call.
    void SetDateEditEnabled(bool enabled) { mDateEditEnabled = enabled; }
    bool IsDateEditEnabled() const { return mDateEditEnabled; }
    cCalendarCellWidget* GetCellAtIndex(int index) const;
    int GetBorderFlagsAtIndex(int index) const;
    // The column is not checked and must lie in 0 to 6. The entries start as null, so the result
    // is null until a label has been created.
    cTextDisplay* GetDayLabel(int column) const { return mDayLabels[column]; }
    cTextDisplay* GetHeader() const { return mHeader; }
    int FirstCell() const { return mFirstCell; }
    int LastCell() const { return mLastCell; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void CurrentPageChanged(int Year, int Month);
    void SelectedDateChanged();

public slots:
    void SetSelectedDate(QDate Date);
    void SetCurrentPage(int Year, int Month);
    void SetDateRange(QDate Minimum, QDate Maximum);
    void ShowNextMonth();
    void ShowNextYear();
    void ShowPreviousMonth();
    void ShowPreviousYear();
    void ShowToday();
    void SetSelectedCell(int CellNumber);

private:
    void CreateUI(const sFontStyle& headerFont, const sFontStyle& dayFont, const sFontStyle& cellFont,
                  QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& buttonOnFont,
                  cCalendarCellWidget::eCellStyle cellStyle);
    void ShowCellState(int index, cCalendarCellWidget::eCalendarCellState state);
    QDate Bounded(QDate date) const;

    QVBoxLayout* mMainLayout = nullptr;
    cTextDisplay* mHeader = nullptr;
    QSpacerItem* mHeaderSpacer = nullptr;
    cTextDisplay* mDayLabels[COLUMNS] = {};
    cCalendarCellWidget* mCells[ROWS][COLUMNS] = {};
    cSwitchWidget* mNextButton = nullptr;
    cSwitchWidget* mPreviousButton = nullptr;
    QSpacerItem* mGridSpacer = nullptr;
    QSpacerItem* mButtonSpacer = nullptr;
    bool mDateEditEnabled = true;
    // A default QDate is invalid, so a getter called before its date is set returns a date whose
    // isValid() is false.
    QDate mMinimumDate;
    QDate mMaximumDate;
    QDate mSelectedDate;
    // Qt numbers the days from Monday = 1 to Sunday = 7, so a day value is not a column index by
    // itself.
    Qt::DayOfWeek mFirstDayOfWeek = Qt::Monday;
    int mFirstCell = 0;
    int mLastCell = 0;
    int mLastRow = 0;
};
