/*
 * Draws the graph's two views from cached results. A change raises a dirty flag, and the work
 * waits for the next paint: the paint event renders the grid if needed, has the graph refresh its
 * band stashes, and then builds paths or curves from them. The overall view first sums the bands
 * into three curves, each with its own atomic flag, and scales the static stashes by the metered
 * gains for the dynamic one. Stashes must be refreshed before they are summed or drawn.
 */
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompViews.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Drawing/GainFreqGraphScale.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMCommon/Audio/cSPlaneFunctions.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace MultiBCompViewsDetail
{
const QColor cGreyLine(140, 140, 140, 255);
const QColor cGreyFill(140, 140, 140, 120);
const QColor cStaticCurve(200, 200, 0, 255);
const QColor cStaticCurveBypassed(173, 173, 173, 255);
const QColor cPotentialCurve(150, 150, 150, 255);
const QColor cPotentialCurveBypassed(80, 80, 80, 255);
const QColor cReductionLine(255, 0, 0, 255);
const QColor cReductionFill(255, 0, 0, 180);
const QColor cReductionLineBypassed(173, 173, 173, 255);
const QColor cReductionFillBypassed(173, 173, 173, 120);
// The level a summed response of magnitude 0 is drawn at, below the view.
constexpr double cOverallFloorDb = -140.0;

// One line from each point to the next.
void DrawCurve(QPainter& painter, const std::vector<double>& curve, int count, const QColor& colour)
{
    painter.setPen(colour);
    std::vector<QLineF> segments;
    // count points make count - 1 lines: y values 5, 7, 6 give (0,5)-(1,7) and (1,7)-(2,6). The
    // max stops a count of 0 from turning -1 into a huge size_t.
    segments.reserve(size_t(std::max(count - 1, 0)));
    for (int i = 0; i + 1 < count; ++i)
        segments.emplace_back(i, curve[size_t(i)], i + 1, curve[size_t(i) + 1]);
    painter.drawLines(segments.data(), int(segments.size()));
}

void FillAndStroke(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line)
{
    // The outline goes on after the fill, so the translucent fill does not tint its inner half.
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(line, 1.0));
}
} // namespace MultiBCompViewsDetail

cMultiBCompGraphView::cMultiBCompGraphView(cMultiBCompWidget* graph, const sGraphStyleData* style,
                                           const sGainFreqGraphLineData* grid)
    : QWidget(graph)
    , mMultiBCompWidget(graph)
    , mGraphStyleData(*style)
    , mGraphLineData(*grid)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt no longer clears the view before a paint, so the paint must cover all of it; the grid
    // pixmap, filled with the background colour and drawn first, does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cMultiBCompGraphView::SetScaleDirty()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cMultiBCompGraphView::resizeEvent(QResizeEvent*)
{
    SetScaleDirty();
}

void cMultiBCompGraphView::SetBypass(bool bypass)
{
    // exchange returns the former state, so a repeated call with the same value queues nothing.
    if (mBypass.exchange(bypass) != bypass)
        cDrawingUtility::Update(this);
}

void cMultiBCompGraphView::PaintScale(QPainter& painter)
{
    cDrawingUtility::SetHighQuality(painter);
    // Rendering waits for the paint, so several resizes in between cost one grid.
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
}

// The frequency lines span the view, the gain lines the graph's pixel points.
void cMultiBCompGraphView::CreateScale()
{
    mScaleDirty = false;
    mScalePixmap = QPixmap(size());
    // A view without area gives a null pixmap, which cannot be painted on. The flag is already
    // down, and the next resize raises it again.
    if (mScalePixmap.isNull())
        return;
    mScalePixmap.fill(mGraphStyleData.mBackgroundColour);
    QPainter painter(&mScalePixmap);
    // The pixel width is fixed into the pixmap here; a later change of it shows only once the
    // scale is marked dirty again.
    const int pixelWidth = mMultiBCompWidget->GetPixelWidth();
    GainFreqGraphScale::PaintGridLines(
        painter, &mGraphLineData, mGraphStyleData,
        [pixelWidth](unsigned short word) { return cMultiBCompWidget::GetGraphPosFromFreq(word, pixelWidth); },
        [this](double gain) { return GraphPosFromGain(gain); }, 0, pixelWidth - 1, height() - 1);
}

cMultiBCompCrossOverWidget::cMultiBCompCrossOverWidget(cMultiBCompWidget* graph, const sGraphStyleData* style,
                                                       const sGainFreqGraphLineData* grid)
    : cMultiBCompGraphView(graph, style, grid)
{
}

double cMultiBCompCrossOverWidget::GraphPosFromGain(double dB) const
{
    return mMultiBCompWidget->GetCrossOverGraphPosFromGain(dB);
}

void cMultiBCompCrossOverWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintScale(painter);
    // Both updates come before the loop, because PaintBandCurve just reads the finished y values.
    mMultiBCompWidget->UpdatePEQBBands();
    mMultiBCompWidget->UpdateMBCBandsForCrossOver();
    // Bands are painted in index order, so where two overlap the higher one lies on top and the
    // lower shows through its translucent fill.
    for (int b = 0; b < mMultiBCompWidget->GetNumMBCBands(); ++b)
        PaintBandCurve(mMultiBCompWidget->GetMBCBand(b), painter);
}

void cMultiBCompCrossOverWidget::PaintBandCurve(cMultiBCompBand* band, QPainter& painter)
{
    using namespace MultiBCompViewsDetail;
    const std::vector<double>& y = band->mCrossOverPixelY;
    // The smaller of the two sizes keeps the loop inside the array, and the check below protects
    // y[0] when it is empty.
    const int n = std::min(int(band->mPixelWidth), int(y.size()));
    if (n <= 0)
        return;
    // Below the last row, so the outline's bottom edge stays out of sight: a height of 100 has
    // rows 0 to 99 and the edge is at 101.
    const double bottom = height() + 1;
    QPainterPath path;
    path.moveTo(0, y[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(i, y[size_t(i)]);
    path.lineTo(n - 1, bottom);
    path.lineTo(0, bottom);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    if (mBypass.load() || !band->mBandIn.load())
        FillAndStroke(painter, path, cGreyFill, cGreyLine);
    else
        FillAndStroke(painter, path, band->mFillColour, band->mLineColour);
}

cMultiBCompOverallGainCurveWidget::cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* graph,
                                                                     const sGraphStyleData* style,
                                                                     const sGainFreqGraphLineData* grid,
                                                                     const char* meterName, UBYTE numberOfBands)
    : cMultiBCompGraphView(graph, style, grid)
{
    // The meter object gets a pointer to this view and can call RepaintMeters from the message
    // pump, so delivery is held off while it is made.
    cSyscallPollLocker lock;
    mMeterNetObject = new cMultiBCompMeterNetObject(meterName, numberOfBands, this);
}

cMultiBCompOverallGainCurveWidget::~cMultiBCompOverallGainCurveWidget()
{
    // No meter message is being delivered to the object, or from it to the view, while it goes.
    cSyscallPollLocker lock;
    // The view owns the object, whose destructor unregisters it. It must go before the curves and
    // flags do, as it points back to this view.
    delete mMeterNetObject;
    mMeterNetObject = nullptr;
}

// Raises no curve flag: the zero curves stand until their flags are raised and a paint computes
// them.
void cMultiBCompOverallGainCurveWidget::SetPixelWidth(UWORD pixelWidth)
{
    mPixelWidth = pixelWidth;
    mStaticGainCurvePixelY.assign(pixelWidth, 0.0);
    mDynamicGainCurvePixelY.assign(pixelWidth, 0.0);
    mPotentialGainCurvePixelY.assign(pixelWidth, 0.0);
    // 0 ... n - 1, n - 1 ... 0, 0: forwards along the static curve, back along the dynamic one.
    mGRPolygonX.assign(size_t(2 * pixelWidth + 1), 0);
    // A width of 3 gives 0, 1, 2, 2, 1, 0, 0; the last 0 is left from the fill above and closes
    // the polygon.
    for (int i = 0; i < pixelWidth; ++i)
    {
        mGRPolygonX[size_t(i)] = UWORD(i);
        mGRPolygonX[size_t(pixelWidth + i)] = UWORD(pixelWidth - 1 - i);
    }
}

void cMultiBCompOverallGainCurveWidget::RepaintMeters()
{
    // The flag goes up before the repaint is queued, so the paint that follows finds it.
    mDynamicGainCurveDirty = true;
    cDrawingUtility::Update(this);
}

// Both curves are sums of the static stashes, so a change there outdates the two together. No
// repaint is queued here; that is left to the caller.
void cMultiBCompOverallGainCurveWidget::SetStaticAndDynamicCurvesDirty()
{
    mStaticGainCurveDirty = true;
    mDynamicGainCurveDirty = true;
}

void cMultiBCompOverallGainCurveWidget::SetPotentialCurveDirty()
{
    mPotentialGainCurveDirty = true;
}

// The base class places the grid's gain lines through this, and SumCurve uses the same conversion,
// so curves and grid agree.
double cMultiBCompOverallGainCurveWidget::GraphPosFromGain(double dB) const
{
    return mMultiBCompWidget->GetOverallGainCurveGraphPosFromGain(dB);
}

namespace MultiBCompViewsDetail
{
// The y of the sum over the bands of stash(band)[i] x gain(band), per pixel point.
template<typename Stash, typename Gain>
void SumCurve(const cMultiBCompWidget& graph, std::vector<double>& curve, Stash stash, Gain gain)
{
    const int bands = graph.GetNumMBCBands();
    for (size_t i = 0; i < curve.size(); ++i)
    {
        // Bands are added as complex numbers, phase included, before the magnitude is taken. Two
        // bands of 0.5 in phase give 1, or 0 dB; in opposite phase they give 0 and land on the
        // floor of -140 dB.
        std::complex<double> z(0.0, 0.0);
        for (int b = 0; b < bands; ++b)
        {
            const std::vector<std::complex<double>>& values = stash(graph.GetMBCBand(b));
            // A stash shorter than the curve adds nothing past its end.
            if (i < values.size())
                z += values[i] * gain(b);
        }
        const double level =
            cSPlaneFunctions::LevelDb(cMultiBCompWidget::ComplexAbs(z.real(), z.imag()), cOverallFloorDb);
        curve[i] = graph.GetOverallGainCurveGraphPosFromGain(level);
    }
}

// Returned by reference, because SumCurve asks for it again at each pixel point and a copy of the
// vector each time would be costly.
const std::vector<std::complex<double>>& StaticStash(const cMultiBCompBand* band)
{
    return band->mStaticGainFunctionStash;
}

const std::vector<std::complex<double>>& PotentialStash(const cMultiBCompBand* band)
{
    return band->mPotentialGainFunctionStash;
}

// For the static and potential curves, whose stashes already contain their gains.
double Unity(int)
{
    return 1.0;
}
} // namespace MultiBCompViewsDetail

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallStaticGainCurvePixelY()
{
    using namespace MultiBCompViewsDetail;
    // The flag is taken down before the sum, so one raised from another thread meanwhile survives
    // and brings a new pass at the next paint. Clearing it afterwards would lose that change.
    if (!mStaticGainCurveDirty.exchange(false))
        return;
    SumCurve(*mMultiBCompWidget, mStaticGainCurvePixelY, StaticStash, Unity);
    ++mRecalculations.mStatic;
}

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallPotentialGainCurvePixelY()
{
    using namespace MultiBCompViewsDetail;
    if (!mPotentialGainCurveDirty.exchange(false))
        return;
    SumCurve(*mMultiBCompWidget, mPotentialGainCurvePixelY, PotentialStash, Unity);
    ++mRecalculations.mPotential;
}

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallDynamicGainCurvePixelY()
{
    using namespace MultiBCompViewsDetail;
    if (!mDynamicGainCurveDirty.exchange(false))
        return;
    // One reading of each band's meter for the whole curve.
    double gains[cMultiBCompMeterNetObject::cMaxNumberOfBands] = {1.0, 1.0, 1.0, 1.0};
    for (int b = 0; b < cMultiBCompMeterNetObject::cMaxNumberOfBands; ++b)
        gains[b] = mMeterNetObject->GetMeterGain(UBYTE(b));
    // The metered gains scale the static stashes. With every gain at 1, as while the meters
    // settle, the dynamic curve lies on the static one and no reduction shows. The array has four
    // entries, so the graph may have at most four bands.
    SumCurve(*mMultiBCompWidget, mDynamicGainCurvePixelY, StaticStash, [&gains](int b) { return gains[b]; });
    ++mRecalculations.mDynamic;
}

void cMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent*)
{
    using namespace MultiBCompViewsDetail;
    QPainter painter(this);
    PaintScale(painter);
    // This has to precede the three curve updates, which sum the band stashes and look at flags
    // the graph's band stages can raise.
    mMultiBCompWidget->UpdateMBCBandsForOverallGainCurve();
    UpdateMBCOverallStaticGainCurvePixelY();
    UpdateMBCOverallPotentialGainCurvePixelY();
    UpdateMBCOverallDynamicGainCurvePixelY();
    const bool bypassed = mBypass.load();
    // The order of drawing is the order of stacking: the potential curve lowest, then the
    // reduction area, and the static curve over that area's outline.
    DrawCurve(painter, mPotentialGainCurvePixelY, mPixelWidth, bypassed ? cPotentialCurveBypassed : cPotentialCurve);
    PaintGRPolygon(painter);
    DrawCurve(painter, mStaticGainCurvePixelY, mPixelWidth, bypassed ? cStaticCurveBypassed : cStaticCurve);
}

void cMultiBCompOverallGainCurveWidget::PaintGRPolygon(QPainter& painter)
{
    using namespace MultiBCompViewsDetail;
    const int n = mPixelWidth;
    // Before a pixel width is set the curves are empty, and s[0] below would not exist.
    if (n <= 0 || mGRPolygonX.size() < size_t(2 * n + 1))
        return;
    const std::vector<double>& s = mStaticGainCurvePixelY;
    const std::vector<double>& d = mDynamicGainCurvePixelY;
    QPainterPath path;
    path.moveTo(mGRPolygonX[0], s[0]);
    for (int k = 1; k < n; ++k)
        path.lineTo(mGRPolygonX[size_t(k)], s[size_t(k)]);
    // Back along the dynamic curve: at j = 0 both the x and the curve index are n - 1, and at j =
    // n - 1 both are 0.
    for (int j = 0; j < n; ++j)
        path.lineTo(mGRPolygonX[size_t(n + j)], d[size_t(n - 1 - j)]);
    path.lineTo(mGRPolygonX[size_t(2 * n)], s[0]);
    path.closeSubpath();
    // The curves can cross, since turning down a band that partly cancels another raises the sum;
    // the winding rule fills the areas on both sides of a crossing.
    path.setFillRule(Qt::WindingFill);
    if (mBypass.load())
        FillAndStroke(painter, path, cReductionFillBypassed, cReductionLineBypassed);
    else
        FillAndStroke(painter, path, cReductionFill, cReductionLine);
}
