#pragma once

// Two meter sinks of the compressor tab's skinned panels that draw nothing
// themselves but switch LEDs. A strip driver lights a row of LEDs as a bar
// graph, one threshold per LED; a threshold meter compares the metered level
// with the compressor's threshold (with an optional soft-knee band of 6 dB
// either side) and reports green, orange and red by signals.
//
// Threads: levels arrive on the message-pump thread (NewMeterValueLog);
// construction, thresholds, knee and connection on the GUI thread. The
// level, threshold and knee are atomics, so each thread reads the other's
// last value without a lock. LEDs repaint through their own queued update;
// the threshold meter's signals reach the LEDs through automatic (queued)
// connections.

#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"

#include <atomic>

class cLEDWidget;

class cCompStripLEDWidgetDriver : public cMeterWidgetBase
{
    Q_OBJECT

public:
    // The LEDs and the table (count + 1 levels; entry k + 1 is LED k's
    // threshold, entry 0 never read) belong to the caller and outlive this.
    cCompStripLEDWidgetDriver(cLEDWidget** leds, UBYTE count, const short* thresholds, QWidget* parent);
    ~cCompStripLEDWidgetDriver() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    void UpdateMeter();
    // How many LEDs the stored level lights.
    UBYTE GetLEDIndex() const;
    GAIN GetLevel() const { return mLevel.load(); }

private:
    cLEDWidget** mLEDs;
    UBYTE mCount;
    const short* mThresholds;
    std::atomic<GAIN> mLevel{0};
};

class cCompThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT

public:
    // The stored threshold is the compressor threshold less this (18 dB).
    static constexpr int cThresholdOffset = 4608;
    // Half the soft-knee band (6 dB).
    static constexpr int cKneeHalfWidth = 1536;

    explicit cCompThresholdMeterWidget(QWidget* parent);
    ~cCompThresholdMeterWidget() override;

    void SetThreshold(GAIN threshold);
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void UpdateMeter();

    GAIN GetStoredThreshold() const { return mThreshold.load(); }
    GAIN GetLevel() const { return mLevel.load(); }
    bool GetKnee() const { return mKnee.load(); }

signals:
    void GreenLEDState(bool State);
    void OrangeLEDState(bool State);
    void RedLEDState(bool State);

public slots:
    void SetKnee(UBYTE State);

private:
    std::atomic<GAIN> mThreshold{0};
    std::atomic<GAIN> mLevel{0};
    std::atomic<bool> mKnee{false};
};
