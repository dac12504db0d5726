#pragma once

// A parametric EQ graph with the real-time analyser behind its curves: one
// thin red bar per analyser band, standing on a line 16 pixels above the
// graph's bottom at the band's centre frequency, its height following the
// band's level. The bars are painted into a transparent pixmap that is
// redrawn only when a level changed. Like the labelled graph it draws no
// pass filters and no band points, so only modes without pass filters are
// accepted.

#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidgetBase.h"

#include <QList>
#include <QPixmap>
#include <QRectF>

#include <atomic>

class QPainter;

// One analyser bar. The level and the dirty flag are written on the
// message-pump thread; the rectangle belongs to the GUI thread.
class cRTAMeter
{
public:
    // The bar colour, its width and how far its foot stands above the
    // graph's bottom.
    static const QColor cColour;
    static constexpr double cWidth = 4.0;
    static constexpr int cFootOffset = 16;
    // The level at the graph's bottom (-38 dB) and the span over the whole
    // height (40 dB), in 1/256 dB.
    static constexpr int cBottomLevel = -9728;
    static constexpr int cLevelSpan = 10240;

    void Paint(QPainter& painter, const float& pixelsPerUnit, const UWORD& graphHeight);
    // Stands the bar on the foot line with its centre at column x.
    void SetHOffset(double x, const UWORD& graphHeight);

    // Stores a level; false when it is the one already held.
    bool SetLevel(GAIN level);
    GAIN Level() const { return mLevel; }
    void MarkDirty() { mDirty = true; }
    bool IsDirty() const { return mDirty; }
    const QRectF& Rect() const { return mRect; }

private:
    QRectF mRect{0, 0, cWidth, 0};
    std::atomic<GAIN> mLevel{GAIN(cBottomLevel)};
    std::atomic<bool> mDirty{true};
};

namespace RTABands
{
// Band n's centre frequency in Hz.
double CentreFrequency(int band);
} // namespace RTABands

class cPEQWithRTAWidget : public cParametricWidget, public cRTAWidgetBase
{
    Q_OBJECT

public:
    explicit cPEQWithRTAWidget(QWidget* parent);
    ~cPEQWithRTAWidget() override;

    // The byte is not used. A mode with pass filters is refused with a trace
    // (this graph has no pass-filter drivers).
    void InitWithRTA(const char* name, UBYTE unused, ePEQModes mode);
    // One bar per analyser band, in band order (at most the analyser's 31),
    // made before the analyser's driver; a second call is traced and ignored.
    void CreateBars(UBYTE count);
    // Names the analyser's driver "<name> RTA Widget Driver" for the bars
    // made.
    void CreateRTADriver(const QString& name);

    // Message-pump thread.
    void NewMeterValue(UBYTE band, GAIN value) override;
    void ShowPeakBand(UBYTE) override {}
    void HidePeakBand(UBYTE) override {}

    int BarCount() const { return mBars.size(); }
    const cRTAMeter* Bar(int band) const { return band >= 0 && band < mBars.size() ? mBars[band] : nullptr; }
    bool IsRTADirty() const { return mRTADirty; }

signals:
    void RequestRTARedraw();

private slots:
    void SetRTADirty();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void NewPixmap();
    void PlaceBars();
    void PaintRTA(QPainter& painter);

    QList<cRTAMeter*> mBars;
    float mPixelsPerUnit = 0.0f;
    std::atomic<bool> mRTADirty{true};
    QPixmap mRTAPixmap;
};
