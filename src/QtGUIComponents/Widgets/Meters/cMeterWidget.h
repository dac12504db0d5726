/*
 * Declares a meter whose values arrive on the message-pump thread while layout and pixmaps belong
 * to the GUI thread; the level, the peak and the display switches are atomics for that reason.
 * Init() comes before SetScale(), which refuses to work without it. Stepping, alignment and
 * overlay can be chosen before or after Init(), as they are stored and read whenever the meter is
 * scaled or drawn.
 */
#pragma once

// The bar meter: turns the level and peak it is given into pixels, linearly
// over a range or in steps through a table of thresholds, and shows them on
// its inner bar with pixmaps from the graphics factory (or from images the
// caller supplies).

#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"

#include <QImage>

#include <atomic>

// The same bar fully unlit and fully lit. Each image is stretched to the widget, so their pixel
// sizes need not match it.
struct sMeterWidgetImages
{
    QImage mUnlitImage;
    QImage mLitImage;
};

class cMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)

public:
    enum eStereoChannel
    {
        LEFT_CHANNEL = 0,
        RIGHT_CHANNEL = 1,
        MONO_CHANNEL = 2
    };
    // The values are row numbers of the style table in the source file, so they must stay in step
    // with its order.
    enum eMeterStyle
    {
        METER_STYLE_DEFAULT_NO_BALLISTICS = 0,
        METER_STYLE_DEFAULT = 1,
        METER_STYLE_GR = 2,
        METER_STYLE_GR_OFFSET = 3,
        METER_STYLE_THREE_COLOUR_NO_BALLISTICS = 4,
        METER_STYLE_THREE_COLOUR = 5,
        METER_STYLE_GREEN = 6,
        METER_STYLE_GREEN_INVERTED = 7,
        METER_STYLE_RED = 8,
        METER_STYLE_RED_INVERTED = 9,
        METER_STYLE_TINY = 10,
        METER_STYLE_TINY_GR = 11
    };

    explicit cMeterWidget(QWidget* parent);
    ~cMeterWidget() override;

    virtual void Init(GAIN minimum, GAIN maximum, eMeterStyle style, sMeterWidgetImages* images, GAIN scaleOffset);
    // Message-pump thread.
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    void SetDisplayStateToggle(bool state) override;
    bool UseDisplayValueNoBallistics() override;
    void SetName(const char* name) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool ignore) override;

    void SetScale();
    void UpdateMeter();
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);
    void SetStereoChannel(eStereoChannel channel);
    void SetStepped(UBYTE stepCount, const GAIN* thresholds, cBasicMeterWidget::eAlignment alignment);
    void SetAlignment(cBasicMeterWidget::eAlignment alignment);
    // The level as it was delivered, not in pixels.
    int GetMeterLevelProperty() const { return mLevel; }
    cBasicMeterWidget* GetInnerMeter() const { return mMeter; }
    int GetBorder() const { return mBorder; }
    int GetMaxPixels() const { return mMaxPixels; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

signals:
    void RequestPixmapUpdate();

protected slots:
    virtual void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void GetPixmapsFromGraphicsFactory();
    void CreatePixmapsFromImages();
    int ToPixels(GAIN value) const;

    cBasicMeterWidget* mMeter;
    int mBorder = 0;
    bool mStepped = false;
    UBYTE mStepCount = 12;
    // Not owned: the table must hold mStepCount ascending values and outlive its use here, since
    // each update reads it again.
    const GAIN* mStepThresholds = nullptr;
    float mPixelsPerStep = 0.0f;
    eStereoChannel mStereoChannel = MONO_CHANNEL;
    // The start value lies at or below the minimum of usual ranges, so the bar is empty until a
    // value comes; Init() replaces it for an inverted bar.
    std::atomic<GAIN> mLevel{-32767};
    std::atomic<GAIN> mPeak{-32767};
    std::atomic<bool> mValueReceived{false};
    GAIN mScaleOffset = 0;
    float mPixelsPerUnit = 0.0f;
    // Not owned, and read again at each pixmap rebuild, so the images must live as long as the
    // meter uses them. Null selects the graphics factory.
    sMeterWidgetImages* mImages = nullptr;
    int mStyle = METER_STYLE_DEFAULT_NO_BALLISTICS;
    std::atomic<bool> mOverlay{true};
    std::atomic<bool> mLineScale{true};
    std::atomic<bool> mDisplayState{true};
    QPixmap mBackground;
    // Must stay declared after mMeter, because the constructor initialises it by a call on that
    // widget.
    int mMaxPixels;
    GAIN mMaximum = 0;
    GAIN mMinimum = 0;
};
