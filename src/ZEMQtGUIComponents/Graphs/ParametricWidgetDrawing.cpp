// How the parametric EQ graph paints: a cached scale (border, dark plotting
// area, grid and labels), the pass filters' areas, the bands' fills, their
// sum and the band points.

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "ZEMQtGUIComponents/Graphs/GraphStyles.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ParametricDrawing
{
const QColor cPlottingArea(11, 11, 11);
const QColor cGridLine(90, 90, 90);
const QColor cSumOutline(255, 255, 120, 180);
// The fills carry an alpha well below 255, so the grid and the areas painted earlier still show
// through them.
const QColor cSumFill(255, 255, 120, 100);
const QColor cBypassedFill(82, 87, 92, 150);
const QColor cBypassedOutline(82, 87, 92);
const QColor cBypassedSumFill(200, 200, 200, 80);

// The colour is taken by value, so a band's own colour and the shared constants keep their alpha.
QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Square caps lengthen a line by half the pen width at each end. DrawGrid allows for this by
// pulling the ends of its vertical lines in by the same amount.
QPen GridPen(QColor colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The closed area between the 0 dB line and a curve, one column wider on
// each side.
QPainterPath BandArea(const std::vector<float>& pixels, int columns, float y0)
{
    // Columns must not exceed pixels.size(), because entries 0 to columns - 1 are read unchecked;
    // callers take the smaller of the two. Zero columns gives an empty path, which paints nothing.
    QPainterPath path;
    if (columns <= 0)
        return path;
    const double zero = y0 + 0.5;
    // The upright edges lie outside the curve's own columns, so a stroked outline does not draw
    // them over its ends: with 200 columns they are at x = -1 and x = 201.
    path.moveTo(-1, zero);
    path.lineTo(-1, pixels[0]);
    for (int i = 0; i < columns; ++i)
        path.lineTo(i, pixels[i]);
    path.lineTo(columns + 1, pixels[columns - 1]);
    path.lineTo(columns + 1, zero);
    // This moveTo adds no segment along 0 dB. Filling joins the open ends by itself, while a
    // stroke follows the curve without underlining it.
    path.moveTo(-1, zero);
    return path;
}
} // namespace ParametricDrawing

// Paints from back to front: scale, filter areas, band fills, sum, then handles. Curves marked for
// calculation are evaluated before any of them is drawn, so the layers show the same state.
void cParametricWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // Comes before the initialised check, so a widget that has not been set up still shows its
    // scale.
    PaintScale(painter);
    if (!mInitialised)
        return;

    // A hidden filter is not evaluated; its pending calculation waits until a paint finds it
    // visible.
    if (mHPFBand && mHPFBand->IsVisible() && mHPFBand->NeedsCalculation())
        mHPFBand->UpdateSPlaneCalculation(mGraph.get());
    if (mLPFBand && mLPFBand->IsVisible() && mLPFBand->NeedsCalculation())
        mLPFBand->UpdateSPlaneCalculation(mGraph.get());
    CalculateBands();

    // Bypassed filters first, so that active ones lie on top.
    for (int pass = 0; pass < 2; ++pass)
    {
        const bool bypassed = pass == 0;
        if (mHPFBand && mHPFBand->IsBypassed() == bypassed)
            PaintPFBandCurve(mHPFBand, painter);
        if (mLPFBand && mLPFBand->IsBypassed() == bypassed)
            PaintPFBandCurve(mLPFBand, painter);
    }
    if (mFillSeparateCurves)
        for (cPEQBand* band : mBands)
            PaintPEQBandCurve(band, painter);
    // A single band needs no sum. When the bands have filled their own areas, the sum is only
    // outlined so that it does not cover their colours.
    if (mBands.size() >= 2)
        PaintOverview(!mFillSeparateCurves, painter);

    if (!isEnabled())
        return;
    // Filters share mSelectedBand with the bands through negative values: -1 is the high-pass, -3
    // the low-pass, and 0 upwards a band index. The initial -2 matches no handle.
    if (mHPFBand && mHPFBand->IsVisible())
        DrawBandPoint(painter, mHPFBand, mSelectedBand == -1);
    if (mLPFBand && mLPFBand->IsVisible())
        DrawBandPoint(painter, mLPFBand, mSelectedBand == -3);
    for (int i = 0; i < mBands.size(); ++i)
        DrawBandPoint(painter, mBands[i], mSelectedBand == i);
}

void cParametricWidget::PaintPEQBandsOnly(QPainter& painter)
{
    if (!mInitialised)
        return;
    // Evaluates marked bands itself, so this can be called without a paintEvent having run first.
    CalculateBands();
    for (cPEQBand* band : mBands)
        PaintPEQBandCurve(band, painter);
    if (mBands.size() > 1)
        PaintOverview(false, painter);
}

void cParametricWidget::DrawBandPoint(QPainter& painter, const cCurveData* band, bool selected)
{
    GraphStyles::DrawHandle(painter, QPoint(band->PointX(), band->PointY()), band->Colour(), selected, 255);
}

void cParametricWidget::PaintScale(QPainter& painter)
{
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
}

void cParametricWidget::CalculateBands()
{
    for (cPEQBand* band : mBands)
        if (band->NeedsCalculation())
        {
            band->UpdateSPlaneCalculation(mGraph.get());
            // One changed band makes the whole sum stale, since UpdateOverview adds up every
            // column again rather than adjusting the old total.
            mSummedDirty = true;
        }
    if (!mBands.isEmpty())
        UpdateOverview();
}

// Filters in series multiply their gains, so their decibels add: bands at +6 and -2 dB in a column
// give +4 dB, which is then turned into a pixel row. A bypassed band adds nothing, nor does one
// whose response is too short to reach the column. The pass filters are not included.
void cParametricWidget::UpdateOverview()
{
    if (!mSummedDirty)
        return;
    const int columns = int(std::min(mSummedDb.size(), mSummedPixels.size()));
    for (int i = 0; i < columns; ++i)
    {
        double sum = 0.0;
        for (const cPEQBand* band : mBands)
            if (band->BandBypass() == 0 && i < int(band->ResponseDb().size()))
                sum += band->ResponseDb()[i];
        mSummedDb[i] = sum;
        mSummedPixels[i] = GetGraphPosFromGain(sum);
    }
    mSummedDirty = false;
}

void cParametricWidget::PaintPEQBandCurve(cPEQBand* band, QPainter& painter)
{
    using namespace ParametricDrawing;
    // The response may differ in length from the graph's width; the smaller count keeps BandArea
    // inside the vector.
    const int columns = int(std::min(band->ResponsePixels().size(), size_t(mGraph->Width())));
    const QPainterPath path = BandArea(band->ResponsePixels(), columns, mGraph->YOrigin());
    // Bypassing the whole graph greys every band, whatever the band's own bypass says.
    const bool bypassed = mBypass || band->BandBypass() != 0;
    painter.setClipPath(mInnerPath);
    painter.fillPath(path, bypassed ? cBypassedFill : WithAlpha(band->Colour(), 100));
}

void cParametricWidget::PaintOverview(bool fill, QPainter& painter)
{
    using namespace ParametricDrawing;
    const int columns = int(std::min(mSummedPixels.size(), size_t(mGraph->Width())));
    const QPainterPath path = BandArea(mSummedPixels, columns, mGraph->YOrigin());
    const QPen pen = GridPen(mBypass ? cBypassedOutline : cSumOutline, 2);
    painter.setClipPath(mInnerPath);
    painter.setPen(pen);
    // Whole-graph bypass changes only the colours here; the curve keeps the shape the bands would
    // give.
    painter.setBrush(fill ? QBrush(mBypass ? cBypassedSumFill : cSumFill) : QBrush(Qt::NoBrush));
    painter.drawPath(path);
}

void cParametricWidget::PaintPFBandCurve(cPFBand* band, QPainter& painter)
{
    using namespace ParametricDrawing;
    // paintEvent sorts the filters by bypass alone, so hidden ones are turned away here.
    if (!band->IsVisible())
        return;
    const std::vector<float>& pixels = band->ResponsePixels();
    const int columns = int(std::min(pixels.size(), size_t(mGraph->Width())));
    if (columns <= 0)
        return;
    const float y0 = mGraph->YOrigin();
    const int h = mGraph->Height();
    QPainterPath path;
    if (IsSmallMode())
    {
        // In small mode the area hangs from the curve down to the widget's bottom instead of to
        // the 0 dB line. Subtracting y0 moves 0 dB near the top: with y0 = 40, a pixel at 40 lands
        // at 2.5 and one at 60 at 22.5.
        path.moveTo(0, h);
        double last = h;
        for (int i = 0; i < columns; ++i)
        {
            last = pixels[i] - y0 + 2.5;
            path.lineTo(i, last);
        }
        // A curve that ends above the bottom needs a right-hand edge down to it; without one the
        // fill would close diagonally back to the start. One already at or below the bottom needs
        // none.
        if (last < h)
            path.lineTo(columns, h);
        path.moveTo(0, h);
    }
    else
    {
        path.moveTo(0, y0 + 0.5);
        for (int i = 0; i < columns; ++i)
            path.lineTo(i, pixels[i]);
        path.lineTo(columns, y0 + 0.5);
        path.moveTo(0, y0 + 0.5);
    }
    QColor fill;
    // Order matters: bypass grey overrides everything, then small mode uses its own colour.
    // Otherwise the filter matches the sum's fill, unless curves are filled separately.
    if (band->IsBypassed())
        fill = cBypassedFill;
    else if (IsSmallMode())
        fill = WithAlpha(band->SmallColour(), 100);
    else if (!mFillSeparateCurves)
        fill = cSumFill;
    else
        fill = WithAlpha(band->Colour(), 100);
    painter.setClipPath(mInnerPath);
    // A filter sharing the graph with PEQ bands is filled only; one standing alone also gets an
    // outline.
    if (band->IsPartOfPEQGraph())
    {
        painter.fillPath(path, fill);
        return;
    }
    painter.setBrush(fill);
    painter.setPen(GridPen(band->IsBypassed() ? cBypassedOutline : cSumOutline, 2.0));
    painter.drawPath(path);
}

void cParametricWidget::CreateScale()
{
    using namespace ParametricDrawing;
    // Cleared before drawing, so a mark set from elsewhere meanwhile survives and causes another
    // rebuild at the next paint.
    mScaleDirty = false;
    const int w = width();
    const int h = height();
    // A pixmap with a zero side is null and cannot be painted on, hence at least one pixel each
    // way.
    mScalePixmap = QPixmap(std::max(w, 1), std::max(h, 1));
    mScalePixmap.fill(mOpaqueCornerColour);
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    if (!mHideBorder)
    {
        QPainterPath border;
        border.addRoundedRect(QRectF(0, 0, w, h), 0, 0);
        painter.fillPath(border, GraphStyles::SilverBrush(QSizeF(w, h)));
    }
    // Covers the middle of the silver fill, leaving only the rim outside mInnerPath as the border.
    painter.fillPath(mInnerPath, cPlottingArea);
    // Leaves out the axis labels too, as DrawGrid draws both.
    if (mHideAllGridLines)
        return;
    painter.setClipPath(mInnerPath);
    DrawGrid(painter, w, h);
}

void cParametricWidget::DrawGrid(QPainter& painter, int w, int h)
{
    using namespace ParametricDrawing;
    const double s = cScreenScaling::GetScalingFactor();
    const double pw = std::max(1.0, s);
    const double b = mBorderWidth;
    const QPen gridPen = GridPen(cGridLine, pw);
    const QPen dimPen = GridPen(QColor(29, 29, 29).darker(200), pw);
    const UWORD bottom = UWORD(int(h - b));
    // The half-pen offset puts the line's left edge on x: with pw = 2 and x = 100 it covers 100 to
    // 102.
    auto vertical = [&](int x) {
        painter.drawLine(QPointF(x + pw / 2, b + pw / 2), QPointF(x + pw / 2, bottom - pw / 2));
    };
    auto horizontal = [&](int y) { painter.drawLine(QPointF(b, y + pw / 2), QPointF(w - b, y + pw / 2)); };

    // The frequency walk: 20, 30, ... 90, 100, 200, ... with a decade counter
    // carried from one walk to the next.
    int decade = 1;
    auto walk = [&](bool dimWalk) {
        const float maximum = float(mGraph->MaximumFrequency());
        // The step is the power of ten at or below f: 10 at 90, 100 at 100. The minimum must be
        // above zero, or the step becomes zero and the loop never ends.
        for (float f = float(mGraph->MinimumFrequency()); f < maximum; f += std::pow(10.0f, std::floor(std::log10(f))))
        {
            // From 20 the counter reads 2, then 9 at 90 and 10 at 100, where it returns to 1; 200
            // gives 2 again. Thus 10 marks a decade line.
            ++decade;
            const int x = int(GetGraphPosFromFreq(FreqToUWORD(f)));
            if (x < b)
                continue;
            if (dimWalk)
            {
                if (decade == 10)
                    decade = 1;
                else
                    vertical(x);
            }
            else if (decade == 10)
            {
                vertical(x);
                decade = 1;
            }
            else if (!mDimMinorGridLines)
                vertical(x);
        }
    };
    static const int cFourBandGains[] = {12, 6, 0, -6, -12};
    static const int cSmallRangeGains[] = {0, -6, -12, -20};
    const int* gains = mSmallGainRange ? cSmallRangeGains : cFourBandGains;
    // Must match the length of the table chosen above.
    const int gainCount = mSmallGainRange ? 4 : 5;
    auto gainY = [&](int gain) { return int(GetGraphPosFromGain(gain)); };

    // With dimming on, this pass draws the minor lines and leaves out decades and 0 dB, which the
    // later passes draw in the brighter pen.
    if (mDimMinorGridLines)
    {
        painter.setPen(dimPen);
        walk(true);
        for (int g = 0; g < gainCount; ++g)
            if (gains[g] != 0)
                horizontal(gainY(gains[g]));
    }
    painter.setPen(gridPen);
    walk(false);

    const sFontStyle& style = mLabelStyle;
    if (style.mFont)
        painter.setFont(style.mFont->mFont);
    if (style.mColour)
        painter.setPen(*style.mColour);
    if (isEnabled() || mAlwaysLabelAxes)
    {
        static const double cLabels[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
        static const double cAltLabels[] = {100, 1000, 10000};
        const double* labels = mUseAltFreqValues ? cAltLabels : cLabels;
        const int labelCount = mUseAltFreqValues ? 3 : 8;
        for (int i = 0; i < labelCount; ++i)
        {
            const double x = GetGraphPosFromFreq(FreqToUWORD(labels[i]));
            // QRect includes both corners, so the box is 23 pixels wide and centred: x = 100 gives
            // 89 to 111.
            const int left = int(x - 11);
            PaintedTexts::Draw(painter, QRect(QPoint(left, h - 13), QPoint(left + 22, h - 4)), Qt::AlignCenter,
                               KVCCValueInterpreter::GetFrequencyString(labels[i], true));
        }
    }
    for (int g = 0; g < gainCount; ++g)
    {
        const int gain = gains[g];
        if (gain == 0 || !mDimMinorGridLines)
        {
            painter.setPen(gridPen);
            horizontal(gainY(gain));
        }
        if (isEnabled())
        {
            const int y = UWORD(gainY(gain));
            // The grid line above changed the pen, so the label colour is set again before the
            // text.
            if (style.mColour)
                painter.setPen(*style.mColour);
            // Gains are labelled without a sign, so +12 and -12 both read 12.
            PaintedTexts::Draw(painter, QRect(QPoint(3, y - 5), QPoint(17, y + 4)), Qt::AlignRight | Qt::AlignVCenter,
                               QString::number(std::abs(gain)));
        }
    }
}
