/*
 * Turns metered levels into LED states, either as a lit bar of LEDs or as green, orange and red
 * signals. In both classes NewMeterValueLog stores the level in an atomic and UpdateMeter then
 * works the states out afresh from the stored values, so a repeated call gives the same result.
 * Disconnecting darkens the LEDs but keeps the stored level, and connecting again shows that level
 * at once.
 */
#include "TouchScreen/Forms/Processing/Compressor/cCompMeterWidgets.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"

cCompStripLEDWidgetDriver::cCompStripLEDWidgetDriver(cLEDWidget** leds, UBYTE count, const short* thresholds,
                                                     QWidget* parent)
    : cMeterWidgetBase(parent)
    , mLEDs(leds)
    , mCount(count)
    , mThresholds(thresholds)
{
    mLevel.store(0);
    if (mCount > 0)
    {
        // The driver announces its end (and its wrapper drops the meter link)
        // as soon as any of its LEDs is about to go.
        for (int i = 0; i < mCount; ++i)
            connect(mLEDs[i], &cLEDWidgetBase::AboutToBeDeleted, this, &cMeterWidgetBase::AboutToBeDeleted,
                    Qt::DirectConnection);
        UpdateMeter();
    }
    mSetupDone = true;
}

cCompStripLEDWidgetDriver::~cCompStripLEDWidgetDriver()
{
    SignalDeletion();
}

void cCompStripLEDWidgetDriver::SetConnected(bool connected)
{
    if (connected)
    {
        UpdateMeter();
        return;
    }
    for (int i = 0; i < mCount; ++i)
        mLEDs[i]->SetLED(false);
}

void cCompStripLEDWidgetDriver::NewMeterValueLog(GAIN level, GAIN)
{
    mLevel.store(level);
    UpdateMeter();
}

// Counts upwards from entry 1 and stops at the first threshold not reached, so the table has to
// ascend. With entries 1 to 3 at -300, -200 and -100, a level of -200 lights two LEDs, because a
// level equal to its threshold counts as reached.
UBYTE cCompStripLEDWidgetDriver::GetLEDIndex() const
{
    const GAIN level = mLevel.load();
    int lit = 0;
    for (int k = 1; k <= mCount; ++k)
    {
        if (level < mThresholds[k])
            break;
        lit = k;
    }
    return UBYTE(lit);
}

void cCompStripLEDWidgetDriver::UpdateMeter()
{
    const int lit = GetLEDIndex();
    for (int i = 0; i < mCount; ++i)
        mLEDs[i]->SetLED(i < lit);
}

cCompThresholdMeterWidget::cCompThresholdMeterWidget(QWidget* parent)
    : cMeterWidgetBase(parent)
{
    setFixedSize(1, 1);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateMeter();
    mSetupDone = true;
}

cCompThresholdMeterWidget::~cCompThresholdMeterWidget()
{
    SignalDeletion();
}

void cCompThresholdMeterWidget::SetThreshold(GAIN threshold)
{
    // Kept in 16 bits, as the meter levels are.
    const GAIN stored = GAIN(threshold - cThresholdOffset);
    if (stored == mThreshold.load())
        return;
    mThreshold.store(stored);
    UpdateMeter();
}

void cCompThresholdMeterWidget::SetKnee(UBYTE State)
{
    const bool knee = State != 0;
    if (knee == mKnee.load())
        return;
    mKnee.store(knee);
    UpdateMeter();
}

void cCompThresholdMeterWidget::SetConnected(bool connected)
{
    if (connected)
    {
        UpdateMeter();
        return;
    }
    emit GreenLEDState(false);
    emit OrangeLEDState(false);
    emit RedLEDState(false);
}

void cCompThresholdMeterWidget::NewMeterValueLog(GAIN level, GAIN)
{
    mLevel.store(level);
    UpdateMeter();
}

// Exactly one of the three colours is on after each call. With a stored threshold of 0 and the
// knee on, -1536 is green, -1535 to 1535 is orange and 1536 is red; with the knee off, 0 is still
// green and 1 is red.
void cCompThresholdMeterWidget::UpdateMeter()
{
    const int level = mLevel.load();
    const int threshold = mThreshold.load();
    bool green = false;
    bool orange = false;
    bool red = false;
    if (!mKnee.load())
    {
        green = level <= threshold;
        red = !green;
    }
    else if (level <= threshold - cKneeHalfWidth)
        green = true;
    else if (level < threshold + cKneeHalfWidth)
        orange = true;
    else
        red = true;
    emit GreenLEDState(green);
    emit OrangeLEDState(orange);
    emit RedLEDState(red);
}
