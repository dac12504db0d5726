/*
 * Draws two graphs of a multiband compressor and lets the user drag on them: the crossover graph
 * with its frequency points, and the overall gain curve with one point per active band. A shared
 * base turns touches into BeginGesture and UpdateGesture calls and keeps the grid in a pixmap that
 * is rebuilt after the scale is marked dirty. Setters mostly store state and request a repaint;
 * paintEvent then has the composite update its bands, refreshes rows whose dirty flag is set, and
 * paints. Drags leave through a driver interface as parameter words.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompViews.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/GainFreqGraphScale.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "ZEMCommon/Audio/cSPlaneFunctions.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsGraphSupport.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"

#include <QFontMetrics>
#include <QLineF>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace DynamicsMultiBCompViewsDetail
{
const QColor cCrossoverRing(230, 230, 25, 255);
const QColor cGreyOutline(140, 140, 140, 255);
// The fourth number is alpha: at 120 of 255 the grid stays visible through the fill.
const QColor cGreyFill(140, 140, 140, 120);

// One colour set for the gain curve graph; paintEvent chooses between the normal and the bypassed
// set. The initialisers below rely on the field order static, potential, outline.
struct sGainCurveColours
{
    QColor mStatic;
    QColor mPotential;
    QColor mOutline;
};
const sGainCurveColours cNormal = {{200, 200, 0, 255}, {0, 89, 89, 255}, {255, 131, 52, 255}};
const sGainCurveColours cBypassed = {{173, 173, 173, 255}, {77, 77, 77, 255}, {173, 173, 173, 255}};
const QColor cReductionTop(255, 57, 0, 150);
const QColor cReductionBottom(255, 131, 52, 150);
const QColor cBypassedReductionFill(173, 173, 173, 120);
const QColor cNoBandInPotential(77, 77, 77, 255);
const QColor cNoBandInLine(173, 173, 173, 255);

// Where a magnitude of 0 is drawn on the gain curve graph: below its range.
constexpr double cGainFloordB = -140.0;
// How far a gain readout sits above its point, in design pixels.
constexpr double cHoverOffset = 13.0;
} // namespace DynamicsMultiBCompViewsDetail

// Both style and lineData are dereferenced here, so neither may be null.
cDynamicsMultiBCompGraphView::cDynamicsMultiBCompGraphView(cDynamicsMultiBCompWidget* composite,
                                                           const sGraphStyleData* style,
                                                           const sGainFreqGraphLineDataWithLegend* lineData)
    : cGraphGestureWidget(composite)
    , mComposite(composite)
    , mStyle(*style)
    , mLineData(*lineData)
{
    // Not opaque: the style's background is see-through, and the form's own
    // background must be drawn under the graph.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// Nothing is redrawn at once. The flag makes the next PaintScale call CreateScale, so several
// calls before one paint cost a single rebuild.
void cDynamicsMultiBCompGraphView::SetScaleDirty()
{
    mScaleDirty = true;
    RequestRepaint();
}

void cDynamicsMultiBCompGraphView::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    RequestRepaint();
}

void cDynamicsMultiBCompGraphView::RequestRepaint()
{
    cDrawingUtility::Update(this);
}

// The scale pixmap is made at the widget's size, so a new size makes it stale.
void cDynamicsMultiBCompGraphView::resizeEvent(QResizeEvent*)
{
    SetScaleDirty();
}

void cDynamicsMultiBCompGraphView::PaintScale(QPainter& painter)
{
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
}

bool cDynamicsMultiBCompGraphView::touchEvent(QTouchEvent* event)
{
    // Only the first point of each event counts, and only the tracked finger once one is.
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    // While a finger is tracked, an event whose first point has another id is accepted but moves
    // nothing. It also drops the tracking, so the first point of the next event is taken up
    // whatever its id.
    const bool used = !points.isEmpty() && (!mTouchTracking || points.first().id() == mTrackedTouchId);
    if (!used)
    {
        mTouchTracking = false;
        event->accept();
        return true;
    }
    mTouchTracking = true;
    mTrackedTouchId = points.first().id();
    const QPoint position = Rounded(points.first().pos());
    switch (event->type())
    {
    // Gestures start and move only while the drag points are shown; with them hidden the touch is
    // still accepted, so it does not pass on to the parent widget.
    case QEvent::TouchBegin:
        if (mDrawDragPoints)
            BeginGesture(position);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        if (mDrawDragPoints)
            UpdateGesture(position);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        mTouchTracking = false;
        return true;
    case QEvent::TouchCancel:
        return true;
    default:
        // The qualified call goes straight to QWidget's handler, past any override of event() in
        // the classes between.
        return QWidget::event(event);
    }
}

void cDynamicsMultiBCompGraphView::EndMouseGesture()
{
    ClearSelection();
    RequestRepaint();
}

void cDynamicsMultiBCompGraphView::SetDrawDragPoints(bool shown)
{
    if (shown == mDrawDragPoints)
        return;
    mDrawDragPoints = shown;
    // Clearing the selection stops a drag in progress: both UpdateGesture versions return early
    // when nothing is selected.
    if (!shown)
    {
        ClearSelection();
        RequestRepaint();
    }
    for (cKVCCTextHover* hover : mTextHovers)
        hover->EnableVisuals(shown);
    RequestRepaint();
}

void cDynamicsMultiBCompGraphView::HideTextHover(int index, bool hide)
{
    cKVCCTextHover* hover = mTextHovers[size_t(index)];
    if (hide)
    {
        // The animation is stopped before the label is hidden, so that none is left running on a
        // hidden label.
        hover->StopAnimation(true);
        hover->hide();
    }
    else
        hover->show();
}

// The crossover graph.

cDynamicsMultiBCompCrossOverWidget::cDynamicsMultiBCompCrossOverWidget(iDynamicsMultiBCompFreqDriver* driver,
                                                                       cDynamicsMultiBCompWidget* composite,
                                                                       const sGraphStyleData* style,
                                                                       const sGainFreqGraphLineDataWithLegend* lineData)
    : cDynamicsMultiBCompGraphView(composite, style, lineData)
    , mDriver(driver)
{
    CreateLabels();
}

// The labels are indexed by crossover number, the same index that mDragX, mTFTActive and
// eDynMBCFreqParam use, so their order matters.
void cDynamicsMultiBCompCrossOverWidget::CreateLabels()
{
    for (int i = 0; i < 3; ++i)
        mTextHovers.push_back(
            DynamicsGraph::CreateTextHover(mComposite->GetFonts(), DynamicsGraph::FrequencyFormat(), this));
}

// With three bands the point DYN_MBC_FREQ_2 is left out. Painting and picking both ask here, so a
// point that is not drawn cannot be grabbed.
bool cDynamicsMultiBCompCrossOverWidget::IsShown(int index) const
{
    return index != DYN_MBC_FREQ_2 || !mComposite->IsThreeBand();
}

// An index outside 0 to 2 is stored without telling the driver; a negative one, such as -1, means
// that nothing is selected.
void cDynamicsMultiBCompCrossOverWidget::SelectFreq(int index)
{
    mSelectedFreq = index;
    if (index >= 0 && index < 3 && mDriver)
        mDriver->MultiBCompFrequencyDragpointActive(eDynMBCFreqParam(index));
    RequestRepaint();
}

void cDynamicsMultiBCompCrossOverWidget::SetFreqsTFTActive(bool crossover1, bool crossover2, bool crossover3)
{
    if (mTFTActive[0] == crossover1 && mTFTActive[1] == crossover2 && mTFTActive[2] == crossover3)
        return;
    mTFTActive[0] = crossover1;
    mTFTActive[1] = crossover2;
    mTFTActive[2] = crossover3;
    RequestRepaint();
}

// Stores the columns without asking for a repaint. Call it before SetFreqValues, which places the
// labels at the columns held here.
void cDynamicsMultiBCompCrossOverWidget::SetFreqDragPoints(int x1, int x2, int x3)
{
    mDragX[0] = x1;
    mDragX[1] = x2;
    mDragX[2] = x3;
}

void cDynamicsMultiBCompCrossOverWidget::SetFreqValues(UWORD crossover1, UWORD crossover2, UWORD crossover3,
                                                       bool showValue)
{
    const UWORD words[3] = {crossover1, crossover2, crossover3};
    for (int i = 0; i < 3; ++i)
        mTextHovers[i]->SetCCValue(words[i], int(mDragX[i]), 0, false, showValue);
}

void cDynamicsMultiBCompCrossOverWidget::HideFreq2TextHover(bool hide)
{
    HideTextHover(DYN_MBC_FREQ_2, hide);
}

void cDynamicsMultiBCompCrossOverWidget::CreateScale()
{
    mScaleDirty = false;
    const int w = width();
    const int h = height();
    const int n = mComposite->GetPixelCount();
    // The points sit on the middle row. The division is between integers, so a height of 301 gives
    // row 150.
    for (double& y : mDragY)
        y = h / 2;
    // A pixmap with a zero side is null and cannot be painted on, hence at least 1 by 1. The fill
    // is needed because a new pixmap holds undefined pixels.
    mScalePixmap = QPixmap(std::max(w, 1), std::max(h, 1));
    mScalePixmap.fill(mStyle.mBackgroundColour);
    CalculateFontMetrics(mStyle.mFont);
    const sFont& font = mStyle.mFont;
    QPainter painter(&mScalePixmap);
    painter.setFont(font.mFont);
    // Leaves a strip under the grid for the frequency legends. With a height of 200, a font height
    // of 12, a gap of 4 and a margin of 6, the grid ends at row 178; with a descent of 3 the text
    // baseline lies at row 191.
    const int gridBottom = h - font.mHeight - mStyle.mBottomGap - mStyle.mBottomMargin;
    const auto x = [n](unsigned short word) { return cDynamicsMultiBCompWidget::GetGraphPosFromFreq(word, n); };
    GainFreqGraphScale::PaintGridLines(
        painter, mLineData.mLineData, mStyle, x,
        [this](double dB) { return mComposite->GetCrossOverGraphPosFromGain(dB); }, 0, n - 1, gridBottom);
    painter.setPen(mStyle.mLegendColour);
    GainFreqGraphScale::PaintFreqLegends(painter, QFontMetrics(font.mFont), mLineData.mFreqLegends,
                                         mLineData.mNumFreqLegends, x, h - font.mDescent - mStyle.mBottomMargin);
}

void cDynamicsMultiBCompCrossOverWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintScale(painter);
    // The composite's updates come before the loop, since PaintBandCurve reads each band's
    // mCrossoverRows as they stand.
    mComposite->UpdatePEQBBands();
    mComposite->UpdateMBCBandsForCrossOver();
    for (cDynamicsMultiBCompBand* band : mComposite->ActiveBands())
        PaintBandCurve(band, painter);
    if (mDrawDragPoints)
        for (int i = 0; i < 3; ++i)
            if (IsShown(i))
                DynamicsGraph::PaintDragPoint(painter, mDragX[i], mDragY[i],
                                              DynamicsMultiBCompViewsDetail::cCrossoverRing, mTFTActive[i],
                                              mComposite->GetImages());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(mStyle.mMajorLineColour);
    const int w = width();
    const int h = height();
    // Right, bottom and left edges, each as a pair of lines. The top has none, whereas the gain
    // graph's frame leaves out the bottom.
    const QLine frame[] = {{w, 0, w, h - 1},         {w - 1, 0, w - 1, h - 1}, {w - 1, h, 0, h},
                           {w - 1, h - 1, 0, h - 1}, {0, h - 1, 0, 0},         {1, h - 1, 1, 0}};
    painter.drawLines(frame, 6);
}

void cDynamicsMultiBCompCrossOverWidget::PaintBandCurve(cDynamicsMultiBCompBand* band, QPainter& painter)
{
    using namespace DynamicsMultiBCompViewsDetail;
    const std::vector<double>& rows = band->mCrossoverRows;
    // Takes the shorter of the two lengths, so a band whose rows do not yet match the pixel count
    // is neither read past its end nor drawn beyond the graph.
    const int n = int(std::min<size_t>(rows.size(), mComposite->GetPixelCount()));
    if (n <= 0)
        return;
    const int h = height();
    QPainterPath path;
    path.moveTo(0, rows[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(i, rows[size_t(i)]);
    // Closes the curve into an area one row below the widget, which keeps the bottom line of the
    // outline out of sight. With n = 4 and h = 100 the path ends through (3, 101) and (0, 101).
    path.lineTo(n - 1, h + 1);
    path.lineTo(0, h + 1);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    QPen outline;
    // A cosmetic pen keeps its width whatever transform the painter has.
    outline.setCosmetic(true);
    if (mBypass || !band->IsBandIn())
    {
        painter.fillPath(path, cGreyFill);
        outline.setColor(cGreyOutline);
    }
    else
    {
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0, band->mFillTopColour);
        gradient.setColorAt(1, band->mFillBottomColour);
        painter.fillPath(path, gradient);
        outline.setColor(band->mOutlineColour);
    }
    painter.strokePath(path, outline);
}

// Picks the nearest shown point closer than PickLimit. The search runs from the highest index down
// and replaces the pick only for a smaller distance, so of two points at the same place the higher
// index wins; that is also the one painted on top. A touch that hits none clears the selection.
void cDynamicsMultiBCompCrossOverWidget::BeginGesture(QPoint p)
{
    unsigned int best = unsigned(DynamicsGraph::PickLimit());
    int pick = -1;
    for (int i = 2; i >= 0; --i)
    {
        if (!IsShown(i))
            continue;
        const unsigned int d = cUIUtility::GetLocationDelta(p, DynamicsGraph::HitBox(mDragX[i], mDragY[i]));
        if (d < best)
        {
            pick = i;
            best = d;
        }
    }
    if (pick < 0)
    {
        if (mSelectedFreq >= 0)
        {
            mSelectedFreq = -1;
            RequestRepaint();
        }
        return;
    }
    // Keeps the distance between finger and point so the point does not jump to the finger. A
    // point at column 200 touched at 205 gives -5, and moving the finger to 250 then asks for
    // column 245.
    mGrabOffsetX = mDragX[pick] - p.x();
    mGrabOffsetY = mDragY[pick] - p.y();
    mSelectedFreq = pick;
    if (mDriver)
        mDriver->MultiBCompFrequencyDragpointActive(eDynMBCFreqParam(pick));
    RequestRepaint();
    for (cKVCCTextHover* hover : mTextHovers)
        hover->AnimateValueText();
}

// Turns the finger's column into a frequency word, limits it to the parameter's range and reports
// it. mDragX is not changed here; the point moves when SetFreqDragPoints brings the new column.
void cDynamicsMultiBCompCrossOverWidget::UpdateGesture(QPoint p)
{
    const int x = std::clamp(p.x(), 0, width());
    if (mSelectedFreq < 0)
        return;
    const int column = int(x + mGrabOffsetX);
    // Adding the index relies on the three crossover parameter types being consecutive and in the
    // same order as the points.
    const sOctiveParameterType type =
        cDynamicsProgramDefines::GetParameterType(eOctiveParamType(MBC_FREQ_1_PARAM_TYPE + mSelectedFreq));
    const UWORD word = cDynamicsProgramDefines::RangeLimitValue(
        cDynamicsMultiBCompWidget::GetFreqFromGraphPos(column, mComposite->GetPixelCount()), type.mMin, type.mMax);
    if (mDriver)
        mDriver->MultiBCompFrequencyDragged(eDynMBCFreqParam(mSelectedFreq), word);
}

void cDynamicsMultiBCompCrossOverWidget::ClearSelection()
{
    mSelectedFreq = -1;
}

// The overall gain curve graph.

cDynamicsMultiBCompOverallGainCurveWidget::cDynamicsMultiBCompOverallGainCurveWidget(
    iDynamicsMultiBCompGainDriver* driver, cDynamicsMultiBCompWidget* composite, const sGraphStyleData* style,
    const sGainFreqGraphLineDataWithLegend* lineData, const char* meterName)
    : cDynamicsMultiBCompGraphView(composite, style, lineData)
    , mDriver(driver)
{
    {
        // The poll lock is held just while the meter object is made, the counterpart of the locked
        // delete in the destructor.
        cSyscallPollLocker lock;
        mMeterNetObject = new cDynamicsMultiBCompMeterNetObject(meterName, this);
    }
    const sOctiveParameterType gain = cDynamicsProgramDefines::GetParameterType(MBC_GAIN_PARAM_TYPE);
    const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(gain.mFormat));
    for (int i = 0; i < 4; ++i)
        mTextHovers.push_back(DynamicsGraph::CreateTextHover(mComposite->GetFonts(), format, this));
    // Must come after the labels are made, because SetPixelWidth writes to all four. It also reads
    // the composite's bands, so the composite must have them before it creates this graph.
    SetPixelWidth(0);
}

cDynamicsMultiBCompOverallGainCurveWidget::~cDynamicsMultiBCompOverallGainCurveWidget()
{
    // No meter message is being delivered while the object goes.
    cSyscallPollLocker lock;
    delete mMeterNetObject;
    mMeterNetObject = nullptr;
}

// Resizes the row vectors and builds the index order for the gain reduction area: up the columns,
// back down, then column 0 again. A count of 3 gives 0, 1, 2, 2, 1, 0, 0, which is the 2 * 3 + 1
// reserved. The fresh rows hold zeros, so all three dirty flags are raised to have them computed
// before they are drawn.
void cDynamicsMultiBCompOverallGainCurveWidget::SetPixelWidth(UWORD count)
{
    mPixelCount = count;
    mStaticRows.assign(count, 0.0);
    mDynamicRows.assign(count, 0.0);
    mPotentialRows.assign(count, 0.0);
    mPolygonOrder.clear();
    mPolygonOrder.reserve(2 * size_t(count) + 1);
    for (UWORD i = 0; i < count; ++i)
        mPolygonOrder.push_back(i);
    for (int i = int(count) - 1; i >= 0; --i)
        mPolygonOrder.push_back(UWORD(i));
    mPolygonOrder.push_back(0);
    mStaticDirty = true;
    mDynamicDirty = true;
    mPotentialDirty = true;
    const double offset = DynamicsMultiBCompViewsDetail::cHoverOffset * cScreenScaling::GetScalingFactor();
    for (int i = 0; i < 4; ++i)
    {
        cDynamicsMultiBCompBand* band = mComposite->GetBand(i);
        mTextHovers[i]->StopAnimation(true);
        mTextHovers[i]->SetCCValue(band->mGainWord, int(band->mDragX), int(band->GetDragPointY() - offset), true, true);
    }
}

// Rows count downwards, so subtracting the offset puts the label above its point: at a scaling
// factor of 1, a point on row 100 has its label at row 87. With moveOnly the label is just
// relocated, without a new value or an animation.
void cDynamicsMultiBCompOverallGainCurveWidget::UpdateTextHover(eOctiveMBCBandSubType band, bool moveOnly)
{
    const double offset = DynamicsMultiBCompViewsDetail::cHoverOffset * cScreenScaling::GetScalingFactor();
    cDynamicsMultiBCompBand* b = mComposite->GetBand(band);
    double dragX = 0;
    {
        // Only the read of mDragX is under the lock; it is released before GetDragPointY is
        // called.
        QMutexLocker lock(&b->mDragLock);
        dragX = b->mDragX;
    }
    const int x = int(dragX);
    const int y = int(b->GetDragPointY() - offset);
    if (moveOnly)
        mTextHovers[band]->SetLocationWithoutAnimation(x, y, true);
    else
        mTextHovers[band]->SetCCValue(b->mGainWord, x, y, true, true);
}

// Null clears the selection, and the driver is then not told.
void cDynamicsMultiBCompOverallGainCurveWidget::SelectBand(cDynamicsMultiBCompBand* band)
{
    mSelectedBand = band;
    if (band && mDriver)
        mDriver->MultiBandCompGainDragpointActive(band->mSubType);
    RequestRepaint();
}

void cDynamicsMultiBCompOverallGainCurveWidget::SetTFTBand(cDynamicsMultiBCompBand* band, bool all)
{
    if (band == mTFTBand && all == mAllTFTBands)
        return;
    mTFTBand = band;
    mAllTFTBands = all;
    RequestRepaint();
}

void cDynamicsMultiBCompOverallGainCurveWidget::HideBand3TextHover(bool hide)
{
    HideTextHover(MBC_BAND_3, hide);
}

// New meter gains affect the dynamic curve alone, so the static and potential rows are kept.
void cDynamicsMultiBCompOverallGainCurveWidget::RepaintMeters()
{
    mDynamicDirty = true;
    RequestRepaint();
}

// The dynamic curve is the static function times the meter gains, so a change to the first makes
// both stale. No repaint is requested here.
void cDynamicsMultiBCompOverallGainCurveWidget::SetStaticAndDynamicCurvesDirty()
{
    mStaticDirty = true;
    mDynamicDirty = true;
}

void cDynamicsMultiBCompOverallGainCurveWidget::SetPotentialCurveDirty()
{
    mPotentialDirty = true;
}

void cDynamicsMultiBCompOverallGainCurveWidget::CreateScale()
{
    mScaleDirty = false;
    // Stored with the scale, so SetScaleDirty is also what refreshes this row when the gain
    // mapping changes.
    mZerodBRow = mComposite->GetOverallGainCurveGraphPosFromGain(0);
    const int w = width();
    const int h = height();
    const int n = mPixelCount;
    mScalePixmap = QPixmap(std::max(w, 1), std::max(h, 1));
    mScalePixmap.fill(mStyle.mBackgroundColour);
    CalculateFontMetrics(mStyle.mFont);
    const sFont& font = mStyle.mFont;
    QPainter painter(&mScalePixmap);
    painter.setFont(font.mFont);
    const QFontMetrics metrics(font.mFont);
    // Reserves the width of the widest gain legend, so the grid starts clear of the text. A margin
    // of 4, a widest legend of 20 and a gap of 3 start it at column 27.
    const int left = mStyle.mLeftMargin +
                     GainFreqGraphScale::WidestLegend(metrics, mLineData.mGainLegends, mLineData.mNumGainLegends);
    const auto y = [this](double dB) { return mComposite->GetOverallGainCurveGraphPosFromGain(dB); };
    GainFreqGraphScale::PaintGridLines(
        painter, mLineData.mLineData, mStyle,
        [n](unsigned short word) { return cDynamicsMultiBCompWidget::GetGraphPosFromFreq(word, n); }, y,
        left + mStyle.mLegendGap, n - 1, h - 1);
    painter.setPen(mStyle.mLegendColour);
    GainFreqGraphScale::PaintGainLegends(painter, metrics, mLineData.mGainLegends, mLineData.mNumGainLegends, y, left,
                                         font.mAscent);
}

// Adds the bands' complex responses per column and takes the magnitude afterwards, so phase
// counts: 0.5+0.5i and 0.5-0.5i add up to a magnitude of 1, while their separate magnitudes would
// give about 1.41. The bound is the length of mStaticFunction whatever term reads, so
// mPotentialFunction must be at least as long. With no active band the sum is 0 and the row is
// that of the floor level.
void cDynamicsMultiBCompOverallGainCurveWidget::FillRows(
    std::vector<double>& rows, const std::function<std::complex<double>(cDynamicsMultiBCompBand*, size_t)>& term)
{
    const std::vector<cDynamicsMultiBCompBand*> bands = mComposite->ActiveBands();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        std::complex<double> sum(0, 0);
        for (cDynamicsMultiBCompBand* band : bands)
            if (i < band->mStaticFunction.size())
                sum += term(band, i);
        const double m = cSPlaneFunctions::ComplexAbs(sum.real(), sum.imag());
        rows[i] = mComposite->GetOverallGainCurveGraphPosFromGain(
            cSPlaneFunctions::LevelDb(m, DynamicsMultiBCompViewsDetail::cGainFloordB));
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallStaticGainCurvePixelY()
{
    // The flag is cleared before the work starts. If it is raised again while the rows are being
    // filled, it stays set and the next paint computes them once more.
    if (!mStaticDirty.exchange(false))
        return;
    FillRows(mStaticRows, [](cDynamicsMultiBCompBand* band, size_t i) {
        QMutexLocker lock(&band->mStaticLock);
        return band->mStaticFunction[i];
    });
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallPotentialGainCurvePixelY()
{
    if (!mPotentialDirty.exchange(false))
        return;
    FillRows(mPotentialRows, [](cDynamicsMultiBCompBand* band, size_t i) {
        QMutexLocker lock(&band->mPotentialLock);
        return band->mPotentialFunction[i];
    });
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallDynamicGainCurvePixelY()
{
    if (!mDynamicDirty.exchange(false))
        return;
    // The gains are read once, ahead of the columns, so the whole curve shows the same set of
    // values. They are indexed by mSubType, which must therefore lie in 0 to 3.
    double gains[4];
    for (int b = 0; b < 4; ++b)
        gains[b] = mMeterNetObject->GetMeterGain(UBYTE(b), mComposite->GetBand(b)->IsBandIn());
    FillRows(mDynamicRows, [&gains](cDynamicsMultiBCompBand* band, size_t i) {
        QMutexLocker lock(&band->mStaticLock);
        // A real factor scales the magnitude and keeps the phase: 0.8+0.6i at a gain of 0.5
        // becomes 0.4+0.3i, magnitude 0.5 instead of 1.
        return band->mStaticFunction[i] * gains[band->mSubType];
    });
}

void cDynamicsMultiBCompOverallGainCurveWidget::PaintCurve(QPainter& painter, const std::vector<double>& rows,
                                                           const QColor& colour)
{
    painter.setPen(colour);
    std::vector<QLineF> segments;
    segments.reserve(rows.size());
    // n rows make n - 1 segments. Writing the test as i + 1 < size keeps it right for an empty
    // vector, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        segments.emplace_back(double(i), rows[i], double(i + 1), rows[i + 1]);
    painter.drawLines(segments.data(), int(segments.size()));
}

void cDynamicsMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent*)
{
    using namespace DynamicsMultiBCompViewsDetail;
    QPainter painter(this);
    PaintScale(painter);
    mComposite->UpdateMBCBandsForOverallGainCurve();
    UpdateMBCOverallStaticGainCurvePixelY();
    UpdateMBCOverallPotentialGainCurvePixelY();
    bool anyIn = false;
    for (int b = 0; b < 4; ++b)
        anyIn = anyIn || mComposite->GetBand(b)->IsBandIn();
    const sGainCurveColours& colours = mBypass ? cBypassed : cNormal;
    // The potential curve lies underneath, then the reduction area, then the static curve so that
    // the area does not cover it. The dynamic rows are brought up to date only in this branch;
    // with no band in, their flag stays raised until one is.
    if (anyIn)
    {
        PaintCurve(painter, mPotentialRows, colours.mPotential);
        UpdateMBCOverallDynamicGainCurvePixelY();
        PaintGRPolygon(painter);
        PaintCurve(painter, mStaticRows, colours.mStatic);
    }
    else
    {
        PaintCurve(painter, mPotentialRows, cNoBandInPotential);
        painter.setPen(cNoBandInLine);
        // With no band in, a flat line at 0 dB stands in for the static curve.
        painter.drawLine(QLineF(0, mZerodBRow, mPixelCount - 1, mZerodBRow));
    }
    if (mDrawDragPoints)
        for (cDynamicsMultiBCompBand* band : mComposite->ActiveBands())
        {
            double x = 0;
            {
                QMutexLocker lock(&band->mDragLock);
                x = band->mDragX;
            }
            DynamicsGraph::PaintDragPoint(painter, x, band->GetDragPointY(), band->mMainColour,
                                          mAllTFTBands || band == mTFTBand, mComposite->GetImages());
        }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(mStyle.mMajorLineColour);
    const int w = width();
    const int h = height();
    const QLine frame[] = {{0, 0, w - 1, 0},         {0, 1, w - 1, 1}, {w, 0, w, h - 1},
                           {w - 1, 0, w - 1, h - 1}, {0, h - 1, 0, 0}, {1, h - 1, 1, 0}};
    painter.drawLines(frame, 6);
}

void cDynamicsMultiBCompOverallGainCurveWidget::PaintGRPolygon(QPainter& painter)
{
    using namespace DynamicsMultiBCompViewsDetail;
    const int n = int(mPixelCount);
    if (n <= 0)
        return;
    QPainterPath path;
    path.moveTo(0, mStaticRows[0]);
    // The order runs up the static rows and back down the dynamic ones.
    for (size_t k = 1; k + 1 < mPolygonOrder.size(); ++k)
    {
        const UWORD i = mPolygonOrder[k];
        path.lineTo(i, k < size_t(n) ? mStaticRows[i] : mDynamicRows[i]);
    }
    path.lineTo(0, mStaticRows[0]);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    // Row numbers grow downwards, so the smallest static row is the highest point. The gradient
    // thus spans the area itself instead of the full height of the widget.
    double top = height();
    for (int i = 1; i < n; ++i)
        top = std::min(top, mStaticRows[size_t(i)]);
    double bottom = 0;
    for (int i = 0; i < n; ++i)
        bottom = std::max(bottom, mDynamicRows[size_t(i)]);
    if (mBypass)
    {
        painter.fillPath(path, cBypassedReductionFill);
        painter.strokePath(path, QPen(cBypassed.mOutline));
        return;
    }
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, cReductionTop);
    gradient.setColorAt(1, cReductionBottom);
    painter.fillPath(path, gradient);
    painter.strokePath(path, QPen(cNormal.mOutline));
}

void cDynamicsMultiBCompOverallGainCurveWidget::BeginGesture(QPoint p)
{
    unsigned int best = unsigned(DynamicsGraph::PickLimit());
    cDynamicsMultiBCompBand* pick = nullptr;
    const std::vector<cDynamicsMultiBCompBand*> bands = mComposite->ActiveBands();
    // Runs against the painting order, so where points overlap at equal distance the band drawn
    // last, on top, is the one picked.
    for (auto it = bands.rbegin(); it != bands.rend(); ++it)
    {
        double x = 0;
        {
            QMutexLocker lock(&(*it)->mDragLock);
            x = (*it)->mDragX;
        }
        const unsigned int d = cUIUtility::GetLocationDelta(p, DynamicsGraph::HitBox(x, (*it)->GetDragPointY()));
        if (d < best)
        {
            pick = *it;
            best = d;
        }
    }
    if (!pick)
    {
        if (mSelectedBand)
        {
            mSelectedBand = nullptr;
            RequestRepaint();
        }
        return;
    }
    {
        // Both coordinates are read under one lock, so the two offsets belong to the same position
        // of the point.
        QMutexLocker lock(&pick->mDragLock);
        mGrabOffsetX = pick->mDragX - p.x();
        mGrabOffsetY = pick->mDragY - p.y();
    }
    mSelectedBand = pick;
    if (mDriver)
        mDriver->MultiBandCompGainDragpointActive(pick->mSubType);
    RequestRepaint();
    for (cKVCCTextHover* hover : mTextHovers)
        hover->AnimateValueText();
}

// Moves the band's point vertically; the finger's column is ignored. The level is worked out from
// the row read back from the band, and the gain word, label and driver call follow from it.
void cDynamicsMultiBCompOverallGainCurveWidget::UpdateGesture(QPoint p)
{
    cDynamicsMultiBCompBand* band = mSelectedBand;
    if (!band)
        return;
    band->SetDragPointY(p.y() + mGrabOffsetY);
    const double dB = mComposite->GetGainFromOverallGainCurveGraphPos(band->GetDragPointY());
    const sOctiveParameterType type = cDynamicsProgramDefines::GetParameterType(MBC_GAIN_PARAM_TYPE);
    // The word counts tenths of a decibel around 32768: -6.5 dB gives 32703 and 12 dB gives 32888,
    // before limiting to the parameter's range.
    const UWORD word = cDynamicsProgramDefines::RangeLimitValue(int(dB * 10 + 32768), type.mMin, type.mMax);
    // When SetGain returns false, the label, the driver and the repaint are all skipped.
    if (!band->SetGain(word))
        return;
    UpdateTextHover(band->mSubType, false);
    if (mDriver)
        mDriver->MultiBandCompGainDragged(band->mSubType, word);
    RequestRepaint();
}

// Requests no repaint itself; EndMouseGesture and SetDrawDragPoints do so after calling it.
void cDynamicsMultiBCompOverallGainCurveWidget::ClearSelection()
{
    mSelectedBand = nullptr;
}
