#pragma once

// The two views of the multiband compressor graph. The crossover view (the
// bottom quarter) draws each band's crossover response as a filled outline in
// the band's colour, grey while the band is out or the unit bypassed. The
// overall gain curve view (the top three quarters) draws the compressor's
// overall response: the static curve (every band's crossover response times
// its make-up gain, summed), the potential curve (with each band's full-scale
// gain reduction applied) and, filled between the static curve and the
// dynamic one (each band's gain reduction as metered now), the gain
// reduction. The graph does the band maths; the views turn its per-pixel
// stashes into pictures, over a grid rendered once per size. No text.
//
// Threads: GUI thread, except SetBypass and the meter object's RepaintMeters,
// which may come from any thread (atomic flags; the repaint is queued).

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"

#include <QPixmap>
#include <QWidget>

#include <atomic>
#include <vector>

class cMultiBCompBand;
class cMultiBCompMeterNetObject;
class cMultiBCompWidget;
class QPainter;

// What both views share: the graph, their copies of the records, the bypass
// look and the grid pixmap, rendered once per size with the view's own gain
// conversion.
class cMultiBCompGraphView : public QWidget
{
public:
    // A child of the graph; both records are copied.
    cMultiBCompGraphView(cMultiBCompWidget* graph, const sGraphStyleData* style, const sGainFreqGraphLineData* grid);
    ~cMultiBCompGraphView() override = default;

    void SetScaleDirty();
    // Repaints only on a change.
    void SetBypass(bool bypass);
    bool IsBypassed() const { return mBypass.load(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The view's y of a gain in dB.
    virtual double GraphPosFromGain(double dB) const = 0;
    // Opens the paint: high quality, the grid rendered when dirty, then drawn.
    void PaintScale(QPainter& painter);
    void CreateScale();

    cMultiBCompWidget* mMultiBCompWidget;
    sGraphStyleData mGraphStyleData;
    sGainFreqGraphLineData mGraphLineData;
    std::atomic<bool> mBypass{false};
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
};

class cMultiBCompCrossOverWidget : public cMultiBCompGraphView
{
    Q_OBJECT

public:
    cMultiBCompCrossOverWidget(cMultiBCompWidget* graph, const sGraphStyleData* style,
                               const sGainFreqGraphLineData* grid);
    ~cMultiBCompCrossOverWidget() override = default;

protected:
    void paintEvent(QPaintEvent* event) override;
    double GraphPosFromGain(double dB) const override;

private:
    void PaintBandCurve(cMultiBCompBand* band, QPainter& painter);
};

class cMultiBCompOverallGainCurveWidget : public cMultiBCompGraphView
{
    Q_OBJECT

public:
    // How often each overall curve was recomputed; read by tests and benchmarks.
    struct sRecalculations
    {
        int mStatic = 0;
        int mPotential = 0;
        int mDynamic = 0;
    };

    // Creates the meter object, named meterName, of numberOfBands meters.
    cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* graph, const sGraphStyleData* style,
                                      const sGainFreqGraphLineData* grid, const char* meterName, UBYTE numberOfBands);
    ~cMultiBCompOverallGainCurveWidget() override;

    // The graph's number of pixel points: zero curves, the polygon's x list.
    void SetPixelWidth(UWORD pixelWidth);
    // From the meter object, on the message pump: the dynamic curve is due.
    void RepaintMeters();
    // From the graph's band stages.
    void SetStaticAndDynamicCurvesDirty();
    void SetPotentialCurveDirty();

    cMultiBCompMeterNetObject* GetMeterNetObject() const { return mMeterNetObject; }
    UWORD GetPixelWidth() const { return mPixelWidth; }
    const std::vector<double>& GetStaticGainCurvePixelY() const { return mStaticGainCurvePixelY; }
    const std::vector<double>& GetDynamicGainCurvePixelY() const { return mDynamicGainCurvePixelY; }
    const std::vector<double>& GetPotentialGainCurvePixelY() const { return mPotentialGainCurvePixelY; }
    const sRecalculations& GetRecalculations() const { return mRecalculations; }

protected:
    void paintEvent(QPaintEvent* event) override;
    double GraphPosFromGain(double dB) const override;

private:
    void UpdateMBCOverallStaticGainCurvePixelY();
    void UpdateMBCOverallPotentialGainCurvePixelY();
    void UpdateMBCOverallDynamicGainCurvePixelY();
    void PaintGRPolygon(QPainter& painter);

    cMultiBCompMeterNetObject* mMeterNetObject = nullptr;
    std::vector<double> mStaticGainCurvePixelY;
    std::vector<double> mDynamicGainCurvePixelY;
    std::vector<double> mPotentialGainCurvePixelY;
    UWORD mPixelWidth = 0;
    std::vector<UWORD> mGRPolygonX;
    std::atomic<bool> mStaticGainCurveDirty{true};
    std::atomic<bool> mDynamicGainCurveDirty{true};
    std::atomic<bool> mPotentialGainCurveDirty{true};
    sRecalculations mRecalculations;
};
