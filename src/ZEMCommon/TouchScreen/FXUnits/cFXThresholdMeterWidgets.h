#pragma once

// The band meters of the dynamic-EQ and multiband panels. The plain meter
// shows the level in three colours inside a grey, white and black border,
// with white arrowheads pointing at the threshold from both sides; the
// focused meter shows the level less the threshold over a small window, so
// the region around the threshold is magnified. Thresholds come from the
// panels 4608 (18 dB) above the meter levels they stand for: the plain
// meter takes that off, the focused meter's window is placed on that basis.
//
// Threads: levels arrive on the message-pump thread (NewMeterValueLog);
// thresholds, connection, resizing and painting on the GUI thread. Level,
// threshold, lit height and scale are atomics; a meter never repaints
// directly but emits UpdateThisRect, which its own connection hands to the
// GUI thread when emitted elsewhere, the waiting requests of all meters in
// one posted event. The rectangle names the changed rows; the repaint takes
// its columns whole, and copies them from pixmaps that already carry the
// border and the marker.

#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

class QPainter;
class cGraphicsFactory;

// What both meters share: range, level-to-rows rule, repaint rule,
// connection look and Qt interface.
class cFXThresholdMeterBase : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(int ThresholdLevel READ GetThresholdLevelProperty)

public:
    // The style strings carry the range this much higher, on the
    // threshold's scale.
    static constexpr int cThresholdOffset = 4608;

    ~cFXThresholdMeterBase() override;

    void NewMeterValueLog(GAIN value, GAIN peak) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    bool UseDisplayValueNoBallistics() override { return false; }

    virtual void SetThreshold(GAIN threshold) = 0;
    // Recomputes the lit height; asks for the rows whose lit state changed.
    void UpdateMeter();
    // Both pixmaps for the current size; asks for the whole widget.
    void GetPixmapsFromGraphicsFactory();
    // The scale (and the plain meter's marker) and the pixmaps, for the
    // current size; the lit height stays.
    void SetScale();
    // Emits UpdateThisRect when shown, updates are enabled and the
    // rectangle is not inverted.
    void CallUpdateRect(QRect rect);

    int GetMeterLevelProperty() const { return mMeterLevel.load(); }
    int GetThresholdLevelProperty() const { return mThresholdLevel.load(); }
    int GetMeterHeight() const { return mMeterHeight.load(); }
    float GetScale() const { return mScale.load(); }
    bool IsDisconnected() const { return mDisconnected.load(); }
    QString GetStyle() const;

signals:
    void UpdateThisRect(QRect DirtyRect);

public slots:
    void UpdateRect(QRect DirtyRect);

protected:
    // The graphics draw the meter's pictures; not null.
    cFXThresholdMeterBase(GAIN minLevel, GAIN maxLevel, QSize size, const char* styleName, cGraphicsFactory* graphics,
                          QWidget* parent);
    // The rest of the construction, once the subclass can answer its hooks.
    void FinishConstruction();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A paint only copies pixmaps, so the pen, background and font that a
    // painter would take from the widget are left as they are: fetching the
    // palette and the font is a large part of what beginning to paint costs.
    void initPainter(QPainter*) const override {}

    // The value the lit height shows.
    virtual int ShownValue() const = 0;
    // The columns a change of lit rows repaints.
    virtual QRect LitColumns() const = 0;
    // Hooks of the plain meter: geometry after a new scale, decoration of a
    // fetched pixmap, what is drawn over the meter.
    virtual void ScaleChanged() {}
    virtual void DecoratePixmap(QPixmap&) {}
    virtual void DrawOver(QPixmap&) {}
    // The pixmaps painted: the decorated ones with what is drawn over them,
    // made again when that moves, so a repaint only copies pixels.
    void ComposePixmaps();

    std::atomic<GAIN> mThresholdLevel{0};
    // No signal (minus infinity) until a level comes: a meter linked at
    // rest lights nothing.
    std::atomic<GAIN> mMeterLevel{-32767};
    std::atomic<int> mMeterHeight{0};
    std::atomic<float> mScale{0.0f};
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    QPixmap mInactiveShown;
    QPixmap mActiveShown;
    const GAIN mMaxLevel;
    const GAIN mMinLevel;
    std::atomic<bool> mDisconnected{true};

private:
    void ComputeScale();
    const char* mStyleName;
    cGraphicsFactory* const mGraphics;
};

class cFXThresholdMeterWidget : public cFXThresholdMeterBase
{
    Q_OBJECT

public:
    cFXThresholdMeterWidget(GAIN minLevel, GAIN maxLevel, cGraphicsFactory* graphics, QWidget* parent);
    ~cFXThresholdMeterWidget() override;

    // Stores the threshold less 4608 (clamped to the level range) and moves
    // the marker; the lit height stays.
    void SetThreshold(GAIN threshold) override;
    // Draws the three rings of the border into the pixmap.
    void AddBorder(QPixmap& pixmap) const;

    int GetThresholdY() const { return mThresholdY.load(); }
    int GetLeftMarkerX() const { return mLeftMarkerX; }
    int GetRightMarkerX() const { return mRightMarkerX; }

protected:
    int ShownValue() const override;
    QRect LitColumns() const override;
    void ScaleChanged() override;
    void DecoratePixmap(QPixmap& pixmap) override { AddBorder(pixmap); }
    void DrawOver(QPixmap& pixmap) override;

private:
    // Rows of the marker above and below the threshold row.
    static constexpr int cMarkerHalfHeight = 4;

    int ThresholdRow() const;
    // The marker for the present columns, drawn once per geometry.
    void DrawMarker();

    QPixmap mMarkerPixmap;
    int mLeftMarkerX = 0;
    int mRightMarkerX = 0;
    std::atomic<int> mThresholdY{0};
};

class cFXThresholdFocusedMeterWidget : public cFXThresholdMeterBase
{
    Q_OBJECT

public:
    cFXThresholdFocusedMeterWidget(GAIN minLevel, GAIN maxLevel, cGraphicsFactory* graphics, QWidget* parent);
    ~cFXThresholdFocusedMeterWidget() override;

    // Stores the threshold as given; the lit height follows it.
    void SetThreshold(GAIN threshold) override;

protected:
    int ShownValue() const override;
    QRect LitColumns() const override;
};
