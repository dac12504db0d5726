#pragma once

// The narrow vertical level meter beside a band's threshold control on the
// dynamics control form: the band's level, fed by a network meter driver,
// against a three-colour scale, and the band's threshold marked by two
// arrow-shaped pointers that point at each other across the bar. Levels are
// in 1/256 dB on the meter scale; thresholds arrive on the threshold
// parameter's scale, 18 dB above it.
//
// Threads: levels arrive on the message pump (NewMeterValueLog), which only
// stores them and asks, queued, for the changed rows to be repainted;
// painting, the threshold, the connection and resizing are the GUI thread's.

#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

class cGraphicsFactory;

class cDynamicsThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(int ThresholdLevel READ GetThresholdLevelProperty)

public:
    // The threshold parameter's scale lies this far above the meter's.
    static constexpr int cThresholdOffset = 4608;
    static constexpr int cDefaultWidth = 15;
    static constexpr int cDefaultHeight = 73;

    // The graphics draw the meter's pictures; not null.
    cDynamicsThresholdMeterWidget(short minimum, short maximum, cGraphicsFactory* graphics, QWidget* parent);
    ~cDynamicsThresholdMeterWidget() override;

    void SetScale();
    void SetThreshold(short threshold);
    void NewMeterValueLog(GAIN value, GAIN peak) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    bool UseDisplayValueNoBallistics() override { return mNoBallistics; }
    void SetDisplayStateToggle(bool) override {}

    int GetMeterLevelProperty() const { return mMeterLevel.load(); }
    int GetThresholdLevelProperty() const { return mThresholdLevel; }
    int GetFillHeight() const { return mFillHeight.load(); }
    int GetThresholdRow() const { return mThresholdRow; }
    bool IsDisconnected() const { return mDisconnected.load(); }
    // The style the graphics factory is asked for, before "ACTIVE" or "INACTIVE".
    QString Style() const;

    // Set before the meter is linked: the driver then feeds the display
    // value without ballistics.
    bool mNoBallistics = false;

signals:
    void UpdateThisRect(QRect DirtyRect);

public slots:
    void UpdateRect(QRect DirtyRect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CallUpdateRect(QRect rect);
    void GetPixmapsFromGraphicsFactory();
    static void AddBorder(QPixmap& pixmap);
    void UpdateMeter();

    cGraphicsFactory* const mGraphics;
    const short mMinimumLevel;
    const short mMaximumLevel;
    // No signal (minus infinity) until a level comes: a meter linked at
    // rest lights nothing.
    std::atomic<short> mMeterLevel{-32767};
    short mThresholdLevel = 0;
    std::atomic<float> mPixelsPerUnit{0.0F};
    std::atomic<int> mFillHeight{0};
    int mThresholdRow = 0;
    int mPointerLeftEdge = 0;
    int mPointerRightEdge = 0;
    std::atomic<bool> mDisconnected{true};
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
};
