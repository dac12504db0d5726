#pragma once

// A meter's recent history as a histogram: one column per value, the newest
// at the right edge, lit from the top down to the history line. The
// histogram driver keeps the history while no widget shows it, fills the
// widget from it when attached (SetHistory) and then hands each new value
// over on the GUI thread.

#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/circular_buffer.h"

// The drawing surface: a cache of the y coordinate down to which each column
// is lit.
class cInnerHistogramWidget : public cBasicMeterWidget
{
public:
    explicit cInnerHistogramWidget(QWidget* parent);
    ~cInnerHistogramWidget() override;

    // A capacity of 0 is refused with a trace: the cache keeps its size.
    void SetCacheSize(UWORD capacity);
    void SetXAdjuster();
    void Update();
    void Push(double y) { mCache->push_back(y); }
    void ClearCache() { mCache->clear(); }
    const circular_buffer<double>& Cache() const { return *mCache; }
    double ColumnStep() const { return mColumnStep; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    circular_buffer<double>* mCache;
    double mColumnStep = 0.25;
};

class cHistogramWidget : public cMeterWidgetBase
{
    Q_OBJECT

public:
    explicit cHistogramWidget(QWidget* parent);
    ~cHistogramWidget() override;

    void Init(GAIN minimum, GAIN maximum, UWORD cacheSize);
    void SetScale();
    // GUI thread: the driver delivers through a queued signal.
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetDisplayStateToggle(bool state) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool ignore) override;
    void SetHistory(const circular_buffer<GAIN>* history);

    cInnerHistogramWidget* GetInnerHistogram() const { return mInner; }
    double GetPixelsPerUnit() const { return mPixelsPerUnit; }

signals:
    void RequestPixmapUpdate();

public slots:
    void CacheUpdated(GAIN NewMeterValue);
    void EnabledChanged(bool Enabled);

private slots:
    void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutAndScale();
    void AppendColumn(GAIN value);

    cInnerHistogramWidget* mInner;
    double mPixelsPerUnit = 0.0;
    QPixmap mBackground;
    bool mDisplayState = true;
    GAIN mMaximum = 0;
    GAIN mMinimum = 0;
    double mMaxPixels;
    UBYTE mBorder = 2;
};
