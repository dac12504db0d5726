#pragma once

// The home screen's digital clock: hours and minutes in one dark panel,
// seconds in another, inside a silver-bordered frame. It follows the
// connected system's clock through the date-time client once there is one,
// and the desktop's clock before.

#include <QWidget>

#include <memory>

class QHBoxLayout;
class QSpacerItem;
class QTimer;
class cDateTimeInterface;
class cStyledPanel;
class cTextDisplay;

// The clock's fixed layout, in design pixels.
struct Ui_cClockWidget
{
    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mFrame = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    cStyledPanel* mHoursMinutesPanel = nullptr;
    cTextDisplay* mHoursField = nullptr;
    cTextDisplay* mSeparator = nullptr;
    cTextDisplay* mMinutesField = nullptr;
    cStyledPanel* mSecondsPanel = nullptr;
    cTextDisplay* mSecondsField = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;

    void setupUi(QWidget* clock);
};

class cClockWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cClockWidget(QWidget* parent);
    ~cClockWidget() override;

    // The system's date-time client, which the UI manager holder registers
    // once it has made it (borrowed; null: the desktop's clock).
    static void SetDateTimeClient(cDateTimeInterface* client);
    static cDateTimeInterface* GetDateTimeClient();

    const Ui_cClockWidget& GetUi() const { return *mUi; }
    QTimer* GetUpdateTimer() const { return mUpdateTimer; }

public slots:
    void UpdateTime();

private:
    void ApplyStyles();

    std::unique_ptr<Ui_cClockWidget> mUi;
    QTimer* mUpdateTimer = nullptr;
    // No time has these: the first update writes every field.
    int mLastHour = 25;
    int mLastMinute = 60;
    int mLastSecond = 60;
};
