/*
 * Turns biquad coefficients and analyser levels into three cached pixmaps, which paintEvent
 * stacks: scale, analyser bars, curves. Coefficients cross from the message-pump thread to the GUI
 * thread by signal, are stored per band and evaluated at each pixel column, and the change is
 * added to a running sum in dB. Analyser levels take a shorter way, through atomics and dirty
 * flags that the next paint reads. Init must run once before anything is drawn; Resize rebuilds
 * the arrays that depend on the size and evaluates the stored bands again.
 */
#include "ZEMQtGUIComponents/EQViews/GraphicEQFreqResponseGraph.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Graphs/GraphStyles.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <string>

namespace GEQResponse
{
// The engine's sample rate and the coefficients' fraction bits.
constexpr double cSampleRate = 96000.0;
// 268435456 is 2 to the power of 28, so a raw coefficient of 134217728 becomes 0.5.
constexpr double cCoefficientScale = 1.0 / 268435456.0;
// The vertical axis: +24 dB at the top, 54 dB over the height.
constexpr double cTopDb = 24.0;
constexpr float cDbSpan = 54.0f;
// The image manager's analyser LEDs.
constexpr int cLEDOffImage = 14;
constexpr int cLEDOnImage = 15;
// The bars stop above the band labels.
constexpr int cLabelStrip = 16;

const QColor cBackground(11, 11, 11);
const QColor cBandLine(14, 14, 14);
const QColor cZeroLine(90, 90, 90);
const QColor cTwelveLine(29, 29, 29);
const QColor cBar(0, 120, 0);
const QColor cPeakBar(180, 0, 0);
const QColor cBandFill(255, 255, 255, 80);
const QColor cBandOutline(255, 255, 255, 150);
const QColor cSummed(255, 255, 120, 180);
const QColor cSummedBypassed(82, 87, 92);
const QColor cBorder(167, 169, 172);
} // namespace GEQResponse

cGraphicEQFreqResponseGraph::cGraphicEQFreqResponseGraph(iUIChannels* channels, QWidget* parent)
    : QWidget(parent)
    , cGraphicEQWidgetBase(channels, nullptr)
    , mFontStyle(GraphStyles::LabelStyle9())
{
    // The full arrays are set, not just the bands in use, because the atomics have no initial
    // value in their declaration and a driver may write to them as soon as Init creates it.
    for (auto& level : mAnalyserLevels)
        level = cNoLevel;
    for (auto& dirty : mAnalyserBandDirty)
        dirty = false;
    const cImageManager* images = cImageManager::Instance();
    mLEDOff = QPixmap::fromImage(images->mImages[GEQResponse::cLEDOffImage]);
    mLEDOn = QPixmap::fromImage(images->mImages[GEQResponse::cLEDOnImage]);
}

cGraphicEQFreqResponseGraph::~cGraphicEQFreqResponseGraph()
{
    // The drivers go first, so that no message reaches freed arrays.
    DeleteGEQDriver();
    DeleteRTADriver();
}

void cGraphicEQFreqResponseGraph::Init(const QString& name, UBYTE bands)
{
    const QByteArray local = name.toLocal8Bit();
    if (mBands != 0)
    {
        KV_ERR("%s - the GEQ response graph is set up already", local.constData());
        return;
    }
    if (bands == 0 || bands > GEQBands::cCount)
    {
        KV_ERR("%s - %d bands refused, the GEQ has 1 to %d", local.constData(), bands, GEQBands::cCount);
        return;
    }
    // From here on the band count is not zero, which is what Resize and the range checks go by. A
    // refused call leaves it at 0, so Init can be tried again with a valid count.
    mBands = bands;
    mCoefficients.assign(bands, sCoefficients());
    for (int b = 0; b < bands; ++b)
    {
        mAnalyserLevels[b] = cNoLevel;
        mAnalyserBandDirty[b] = true;
    }
    // Must have its size before Resize, which fills one rectangle per band through RefreshRTAData.
    mAnalyserBandRects.assign(bands, QRectF());
    Resize();
    // Connected before the drivers exist, so that no early request is lost. The connection type is
    // automatic: a signal emitted on the message-pump thread is queued to the GUI thread, one
    // emitted on the GUI thread runs the slot at once.
    connect(this, &cGraphicEQFreqResponseGraph::RequestBiQuadCalculation, this,
            &cGraphicEQFreqResponseGraph::CalculateBiQuad);
    connect(this, &cGraphicEQFreqResponseGraph::RequestGraphRedraw, this,
            &cGraphicEQFreqResponseGraph::SetGraphIsDirty);
    const std::string driverName = local.toStdString() + " GEQ Freq Response Graph";
    cGraphicEQWidgetBase::CreateDriver(driverName.c_str(), bands);
    // The analyser is asked for two bands more than the GEQ has, since its band b belongs to GEQ
    // band b - 2: 28 GEQ bands need analyser bands 0 to 29.
    cRTAWidgetBase::CreateDriver(name, UBYTE(bands + cAnalyserBandOffset));
}

void cGraphicEQFreqResponseGraph::SetName(const char* name)
{
    setObjectName(QString::fromLocal8Bit(name));
}

void cGraphicEQFreqResponseGraph::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    // The bypass colour is part of the curve pixmap, so the flag shows only once that pixmap is
    // drawn again.
    emit RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2)
{
    if (band < 0 || band >= mBands)
    {
        KV_ERR("%s - coefficients of band %d ignored, the graph has %d bands", qPrintable(objectName()), band, mBands);
        return;
    }
    using GEQResponse::cCoefficientScale;
    // Only the scaled numbers leave this thread; the response arrays are touched by the slot, on
    // the GUI thread. Nothing is redrawn yet: that takes a RequestInvalidateGraph, so several
    // bands can be sent for one redraw.
    emit RequestBiQuadCalculation(band, a0 * cCoefficientScale, a1 * cCoefficientScale, a2 * cCoefficientScale,
                                  b1 * cCoefficientScale, b2 * cCoefficientScale);
}

void cGraphicEQFreqResponseGraph::RequestInvalidateGraph()
{
    emit RequestGraphRedraw();
}

// Gives -1 for an analyser band without a bar. With 28 GEQ bands, analyser bands 0 and 1 give -1,
// 2 gives bar 0, 29 gives bar 27 and 30 gives -1 again.
int cGraphicEQFreqResponseGraph::AnalyserBar(UBYTE analyserBand) const
{
    const int bar = int(analyserBand) - cAnalyserBandOffset;
    return bar >= 0 && bar < mBands ? bar : -1;
}

void cGraphicEQFreqResponseGraph::MarkBarDirty(int bar)
{
    // The bar's own flag goes first. Set the other way round, a paint in between could clear
    // mRTADirty, find no bar to draw and leave this one stale.
    mAnalyserBandDirty[bar] = true;
    mRTADirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::NewMeterValue(UBYTE band, GAIN level)
{
    const int bar = AnalyserBar(band);
    if (bar < 0)
        return;
    // Clamps to the range drawn, -48 to 0 dB in 1/256 dB: -20000 becomes -12288 and 300 becomes 0.
    // Levels that wander below the floor therefore compare equal and cause no repaint, while the
    // first level always differs from cNoLevel.
    const SWORD clamped = SWORD(qBound<int>(cLevelFloor, level, 0));
    if (mAnalyserLevels[bar].exchange(clamped) != clamped)
        MarkBarDirty(bar);
}

void cGraphicEQFreqResponseGraph::ShowPeakBand(UBYTE band)
{
    // The peak itself is not stored here; UpdateRTAPixmap asks CurrentPeakBand when it draws.
    // Marking the bar is enough for both showing and hiding, so HidePeakBand comes here too.
    const int bar = AnalyserBar(band);
    if (bar >= 0)
        MarkBarDirty(bar);
}

void cGraphicEQFreqResponseGraph::HidePeakBand(UBYTE band)
{
    ShowPeakBand(band);
}

SWORD cGraphicEQFreqResponseGraph::AnalyserLevel(int band) const
{
    return band >= 0 && band < mBands ? mAnalyserLevels[band].load() : cNoLevel;
}

QRectF cGraphicEQFreqResponseGraph::AnalyserBandRect(int band) const
{
    return band >= 0 && band < int(mAnalyserBandRects.size()) ? mAnalyserBandRects[band] : QRectF();
}

QRectF cGraphicEQFreqResponseGraph::BandLabelRect(int band) const
{
    if (band < 0 || band >= mBands)
        return QRectF();
    // 24 x 9 at scale 1 below the band's line, growing with the scaled
    // font; never past halfway to a neighbour's line, so that neighbours
    // as close as the third-octave bands on a narrow graph do not share
    // their room.
    const double s = cScreenScaling::GetScalingFactor();
    const int x = FrequencyColumn(GEQBands::Frequency(band));
    const int h = qMax<int>(mHeight, 1);
    double left = x - 12 * s;
    double right = x + 12 * s;
    // The first and last band have a neighbour on one side only. At scale 1, a line at column 100
    // between lines at 90 and 130 gets 95 to 112: the left edge is held at the midpoint, the right
    // edge keeps its full 12.
    if (band > 0)
        left = std::max(left, (FrequencyColumn(GEQBands::Frequency(band - 1)) + x) / 2.0);
    if (band + 1 < mBands)
        right = std::min(right, (x + FrequencyColumn(GEQBands::Frequency(band + 1))) / 2.0);
    return QRectF(QPointF(left, h - 13 * s), QPointF(right, h - 4 * s));
}

QFont cGraphicEQFreqResponseGraph::BandLabelFont(int band) const
{
    const QRectF box = BandLabelRect(band);
    if (box.isEmpty())
        return mFontStyle.mFont->mFont;
    // A label wider than its box (the longest, "12k5", on a graph narrower
    // than at scale 1) is drawn smaller; up to a pixel over is rounding,
    // which the letters' own side bearings take. A label that, centred in
    // its box as drawn in the graph's font, stands less than the gap two
    // words keep apart from a neighbour (the small screen's third-octave
    // labels) is drawn that much narrower on each side, or smaller: its
    // neighbour, likewise, keeps clear of it.
    const QFont& font = mFontStyle.mFont->mFont;
    const QFontMetricsF metrics(font);
    // Neighbours are measured in the graph's own font, not in the font they are finally given, so
    // the result for one band does not depend on another band's result.
    const auto drawn = [&](int b) {
        return metrics.boundingRect(BandLabelRect(b), Qt::AlignCenter, QString::fromLatin1(GEQBands::Label(b)));
    };
    const QRectF own = drawn(band);
    double lacking = 0;
    if (band > 0)
        lacking = std::max(lacking, TextLegibility::cLeastGap - (own.left() - drawn(band - 1).right()));
    if (band + 1 < mBands)
        lacking = std::max(lacking, TextLegibility::cLeastGap - (drawn(band + 1).left() - own.right()));
    // A label is centred, so narrowing it by 2 pixels gains 1 on each side; hence twice the
    // lacking gap comes off its width. A label that lacks nothing may use its box plus the pixel
    // for rounding.
    const double room =
        lacking > 0 ? std::min(box.width() + 1,
                               metrics.horizontalAdvance(QString::fromLatin1(GEQBands::Label(band))) - 2 * lacking)
                    : box.width() + 1;
    return GEQBands::FittingLabelFont(font, room, band, band);
}

int cGraphicEQFreqResponseGraph::FirstCurveColumn()
{
    return int(std::lround(cFirstCurveColumn * cScreenScaling::GetScalingFactor()));
}

void cGraphicEQFreqResponseGraph::SetGraphMinFreq(float hz)
{
    mLowestFrequency = hz;
    // Another range changes the frequency of the columns, so the delays and the known bands have
    // to be computed afresh. Before Init this only stores the limit.
    Resize();
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SetGraphMaxFreq(float hz)
{
    mHighestFrequency = hz;
    Resize();
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SetFontStyle(sFontStyle style)
{
    mFontStyle = style;
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

// Works in frequency words rather than hertz, so equal steps of the word are equal steps in
// pixels. A frequency below the lowest gives a negative position, and an empty or reversed range
// gives 0 instead of a division by zero.
float cGraphicEQFreqResponseGraph::GetGraphPosFromFreq(float hz) const
{
    const int lowest = FreqToUWORD(mLowestFrequency);
    const int span = int(FreqToUWORD(mHighestFrequency)) - lowest;
    if (span <= 0)
        return 0.0f;
    return float((int(FreqToUWORD(hz)) - lowest) * int(mWidth)) / float(span);
}

int cGraphicEQFreqResponseGraph::FrequencyColumn(double hz) const
{
    return int(std::floor(GetGraphPosFromFreq(float(hz)) + 0.5f));
}

float cGraphicEQFreqResponseGraph::GetGraphPosFromGain(double dB) const
{
    // A graph 540 pixels high has 10 pixels per dB, so +24 dB lies at 0.5, 0 dB at 240.5 and -30
    // dB at 540.5. Values beyond the axis are not clamped and fall outside the pixmap.
    return float(mDbScale * (GEQResponse::cTopDb - dB) + 0.5);
}

double cGraphicEQFreqResponseGraph::ColumnFrequency(int column) const
{
    if (mWidth < 2)
        return mLowestFrequency;
    const float ratio = mHighestFrequency / mLowestFrequency;
    // Column 0 is the lowest frequency and the last column the highest. From 22.5 to 22500 Hz on
    // 301 columns, 100 columns are a factor of ten, so column 100 stands for 225 Hz.
    return mLowestFrequency * std::pow(10.0, column * std::log10(double(ratio)) / (mWidth - 1));
}

void cGraphicEQFreqResponseGraph::Resize()
{
    if (mBands == 0)
        return;
    // paintEvent draws nothing while this is false, as it is until the first successful Init.
    mArraysAllocated = false;
    mWidth = UWORD(width());
    mHeight = UWORD(height());
    mDbScale = float(mHeight) / GEQResponse::cDbSpan;
    mLevelScale = float(mHeight) / 12288.0f;
    mBandCurves.assign(mBands, std::vector<float>(mWidth, 0.0f));
    // The band responses and their sum go to zero together. Evaluate adds only differences, so
    // clearing one without the other would leave the sum wrong from then on.
    mBandResponses.assign(mBands, std::vector<double>(mWidth, 0.0));
    mSummedCurve.assign(mWidth, float(mDbScale * GEQResponse::cTopDb + 0.5));
    mSummedResponse.assign(mWidth, 0.0);
    mColumnDelays.resize(mWidth);
    for (int i = 0; i < mWidth; ++i)
    {
        const double omega = ColumnFrequency(i) * PEQCurve::cTwoPi * (1.0 / GEQResponse::cSampleRate);
        // The unit delay at this column's frequency, the same for each band and so computed once
        // per size. At 24000 Hz omega is a quarter turn and the delay is -i.
        mColumnDelays[i] = 1.0 / std::complex<double>(std::cos(omega), std::sin(omega));
    }
    mScaleDirty = true;
    RefreshRTAData();
    mCurvesDirty = true;
    mArraysAllocated = true;
    // The bands whose coefficients came keep their curves at the new size.
    for (int b = 0; b < mBands; ++b)
        if (mCoefficients[b].mKnown)
            Evaluate(b);
}

void cGraphicEQFreqResponseGraph::CalculateBiQuad(int band, double a0, double a1, double a2, double b1, double b2)
{
    if (band < 0 || band >= mBands)
    {
        KV_ERR("%s - band %d beyond the graph's %d", qPrintable(objectName()), band, mBands);
        return;
    }
    sCoefficients& c = mCoefficients[band];
    // Kept so that Resize can evaluate the band again; a band that never had coefficients stays
    // flat at 0 dB.
    c.mKnown = true;
    c.mA0 = a0;
    c.mA1 = a1;
    c.mA2 = a2;
    c.mB1 = b1;
    c.mB2 = b2;
    Evaluate(band);
}

void cGraphicEQFreqResponseGraph::Evaluate(int band)
{
    const sCoefficients& c = mCoefficients[band];
    std::vector<double>& response = mBandResponses[band];
    std::vector<float>& curve = mBandCurves[band];
    for (int i = 0; i < mWidth; ++i)
    {
        const std::complex<double> d = mColumnDelays[i];
        const std::complex<double> numerator = c.mA0 + c.mA1 * d + (c.mA2 * d) * d;
        // The feedback terms are subtracted, so b1 and b2 must come with the sign they have when
        // added in the filter's recursion. With a0 at 1 and the rest at 0 the quotient is 1, which
        // is 0 dB.
        const std::complex<double> denominator = 1.0 - c.mB1 * d - (c.mB2 * d) * d;
        const double dB = PEQCurve::MagnitudeToDb(std::abs(numerator / denominator));
        // Bands in series multiply, so their dB add up. Only the change is added: a band going
        // from 3 to 5 dB raises the sum by 2, with no pass over the other bands. This must precede
        // the next line, which overwrites the old value.
        mSummedResponse[i] += dB - response[i];
        response[i] = dB;
        curve[i] = GetGraphPosFromGain(dB);
        mSummedCurve[i] = GetGraphPosFromGain(mSummedResponse[i]);
    }
    ++mEvaluations;
}

void cGraphicEQFreqResponseGraph::RefreshRTAData()
{
    // The new pixmap is empty, so the bars drawn before are lost and each one is marked below to
    // be drawn again.
    mRTAPixmap = QPixmap(qMax<int>(mWidth, 1), qMax<int>(mHeight, 1));
    mRTAPixmap.fill(Qt::transparent);
    for (int b = 0; b < mBands; ++b)
    {
        mAnalyserBandRects[b] =
            QRectF(FrequencyColumn(GEQBands::Frequency(b)) - 1, 0, 3, mHeight - GEQResponse::cLabelStrip);
        mAnalyserBandDirty[b] = true;
    }
    mRTADirty = true;
}

void cGraphicEQFreqResponseGraph::SetFillSeparateCurves(bool fill)
{
    mFillSeparateCurves = fill;
    emit RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetGraphIsDirty()
{
    mCurvesDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::UpdateScale()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Resize();
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::UpdateScalePixmap()
{
    using namespace GEQResponse;
    mScaleDirty = false;
    const int w = qMax<int>(mWidth, 1);
    const int h = qMax<int>(mHeight, 1);
    mScalePixmap = QPixmap(w, h);
    mScalePixmap.fill(cBackground);
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setFont(mFontStyle.mFont->mFont);
    const QColor text = *mFontStyle.mColour;
    for (int b = 0; b < mBands; ++b)
    {
        const int x = FrequencyColumn(GEQBands::Frequency(b));
        painter.setPen(QPen(cBandLine, 1));
        // The half pixel puts a line one pixel wide on the middle of its column rather than across
        // two.
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h - cLabelStrip));
        painter.setPen(text);
        painter.setFont(BandLabelFont(b));
        PaintedTexts::Draw(painter, BandLabelRect(b), Qt::AlignCenter, QString::fromLatin1(GEQBands::Label(b)));
    }
    painter.setFont(mFontStyle.mFont->mFont);
    // The numbers' boxes and the room left of the lines grow with the
    // scaled font, as the band labels' do.
    const double s = cScreenScaling::GetScalingFactor();
    for (int dB : {18, 12, 6, 0, -6, -12, -18})
    {
        const int y = int(GetGraphPosFromGain(dB));
        const QColor line = dB == 0 ? cZeroLine : (std::abs(dB) == 12 ? cTwelveLine : cBandLine);
        painter.setPen(QPen(line, 1));
        painter.drawLine(QPointF(FirstCurveColumn(), y + 0.5), QPointF(w, y + 0.5));
        if (dB == 0 || std::abs(dB) == 12)
        {
            painter.setPen(text);
            PaintedTexts::Draw(painter, QRectF(QPointF(3 * s, y - 5 * s), QPointF(14 * s, y + 4 * s)),
                               Qt::AlignRight | Qt::AlignVCenter, QString::number(std::abs(dB)));
        }
    }
    painter.setPen(text);
    PaintedTexts::Draw(painter, QRectF(QPointF(w - 70 * s, 10 * s), QPointF(w - 11 * s, 19 * s)),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PAFL RTA"));
}

void cGraphicEQFreqResponseGraph::UpdateRTAPixmap()
{
    using namespace GEQResponse;
    // Cleared before the work, so that a bar marked while this runs sets it again and gets its own
    // paint.
    mRTADirty = false;
    QPainter painter(&mRTAPixmap);
    cDrawingUtility::SetHighQuality(painter);
    // Source mode replaces pixels, alpha included. In the default mode a transparent fill would
    // change nothing and old bars would show through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const UBYTE peak = CurrentPeakBand();
    for (int b = 0; b < mBands; ++b)
    {
        // Reads and clears in one step, so a level arriving after this marks the bar anew.
        if (!mAnalyserBandDirty[b].exchange(false))
            continue;
        const QRect r = mAnalyserBandRects[b].toRect();
        painter.fillRect(r, Qt::transparent);
        const bool isPeak = peak != RTABands::cNone && int(peak) - cAnalyserBandOffset == b;
        // On a widget 400 high the rectangle is 384 high: level -6144 gives top 184 and a bar of
        // 200. Level 0 gives -16, held at 0, and cNoLevel lands far below the bottom, held at 384,
        // so no bar is drawn.
        const int top = qBound(0, int(r.height() - (mAnalyserLevels[b] + 12288) * mLevelScale), r.height());
        painter.fillRect(QRect(r.left(), r.top() + top, r.width(), r.height() - top), isPeak ? cPeakBar : cBar);
        // One pixel wider than the 3-pixel bar on each side, and so centred on the band's line.
        const QRect led(int(std::floor(r.left() - 0.5)), int(std::floor(r.top() + 2.0)), 5, 5);
        painter.fillRect(led, Qt::transparent);
        painter.fillRect(led, Qt::white);
        painter.drawPixmap(led, isPeak ? mLEDOn : mLEDOff);
    }
}

void cGraphicEQFreqResponseGraph::UpdateGraphPixmap()
{
    using namespace GEQResponse;
    mCurvesDirty = false;
    mCurvePixmap = QPixmap(qMax<int>(mWidth, 1), qMax<int>(mHeight, 1));
    mCurvePixmap.fill(Qt::transparent);
    const int first = FirstCurveColumn();
    // A graph no wider than the number column has no curve to draw; going on would read past the
    // end of the rows.
    if (mWidth <= first)
        return;
    QPainter painter(&mCurvePixmap);
    cDrawingUtility::SetHighQuality(painter);
    const auto path = [this, first](const std::vector<float>& row) {
        QPainterPath p(QPointF(first, row[first]));
        for (int i = first + 1; i < mWidth; ++i)
            p.lineTo(i, row[i]);
        return p;
    };
    if (mFillSeparateCurves)
        for (int b = 0; b < mBands; ++b)
        {
            const QPainterPath band = path(mBandCurves[b]);
            // Filling closes the open path with a straight line from its last point to its first,
            // so the area lies between the curve and that line. The outline is stroked without it.
            painter.fillPath(band, cBandFill);
            painter.strokePath(band, QPen(cBandOutline, 1));
        }
    painter.strokePath(path(mSummedCurve), QPen(mBypassed ? cSummedBypassed : cSummed, 2));
}

void cGraphicEQFreqResponseGraph::paintEvent(QPaintEvent*)
{
    if (!mArraysAllocated)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    QPainter painter(this);
    painter.setPen(QPen(GEQResponse::cBorder, s));
    painter.drawRect(QRectF(s / 2, s / 2, mWidth - s, mHeight - s));
    // The border is drawn before the clip is set, and the clip then keeps the opaque scale pixmap
    // from covering it.
    painter.setClipRect(QRectF(s, s, mWidth - 2 * s, mHeight - 2 * s));
    if (mScaleDirty)
        UpdateScalePixmap();
    if (mRTADirty)
        UpdateRTAPixmap();
    if (mCurvesDirty)
        UpdateGraphPixmap();
    // The scale pixmap is the only one filled with a background, so it has to go first.
    painter.drawPixmap(0, 0, mScalePixmap);
    painter.drawPixmap(0, 0, mRTAPixmap);
    painter.drawPixmap(0, 0, mCurvePixmap);
}
