/*
 * Draws the EQ graph and turns a sideways drag into a new band frequency. Setters store a value in
 * the band and raise a dirty flag; paintEvent rebuilds what is dirty before drawing, so several
 * changes between two paints cost one recalculation. A band's all-pass response is held per pixel
 * column without a gain, and FillCurve makes both the static and the dynamic curve from it.
 * CreateScale must run before the bands are recalculated, because it fills the per-column
 * frequency tables they read. A drag moves the band's drag point, derives the frequency from it
 * and passes that to the driver.
 */
#include "ZEMCommon/TouchScreen/FXUnits/DynEQWidget.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/GainFreqGraphScale.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "ZEMCommon/Audio/cSPlaneFunctions.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace DynEQWidgetDetail
{
// The bands' range: 40 Hz to 18 kHz, -15 to +15 dB (1/256 dB).
constexpr UWORD cBandMinFreq = 15307;
constexpr UWORD cBandMaxFreq = 55921;
constexpr short cBandMinGain = -3840;
constexpr short cBandMaxGain = 3840;
// The limit of a band's gain, static or metered, in dB.
constexpr double cGainLimit = 15.0;
// The level a magnitude of 0 is drawn at.
constexpr double cFloorDb = -80.0;
// Where a below-threshold band's static gain is taken: at a -80 dBFS level.
constexpr double cBelowLevel = -80.0;
// Exactly 1/256, so scaling a word by it adds no rounding: a meter word of -1536 becomes -6.0 dB
// and a Q word of 256 becomes 1.0.
constexpr double cOneOver256 = 0.00390625;

// mColour draws the ring of the drag point, mCurveColour the static curve, and mFillColour, which
// is translucent, the area of the dynamic response.
struct sBandColours
{
    QColor mColour;
    QColor mCurveColour;
    QColor mFillColour;
};

const sBandColours& BandColours(int band)
{
    static const sBandColours colours[] = {
        {{255, 0, 255, 255}, {130, 0, 130, 255}, {255, 0, 255, 150}},
        {{16, 176, 177, 255}, {13, 100, 100, 255}, {16, 176, 177, 150}},
        {{0, 0, 255, 255}, {0, 0, 130, 255}, {0, 0, 255, 150}},
        {{255, 0, 0, 255}, {130, 0, 0, 255}, {255, 0, 0, 150}},
    };
    // The clamp keeps an index outside the table from reading past it; such a band takes the
    // nearest end's colours.
    return colours[std::clamp(band, 0, 3)];
}

const QColor cGreyedCurve(80, 80, 80, 255);
const QColor cGreyedFill(140, 140, 140, 120);
} // namespace DynEQWidgetDetail

// Both records are copied from their pointers, so neither pointer may be null. The driver may be
// null: UpdateGesture tests it before reporting a drag.
cDynEQWidget::cDynEQWidget(iDynEQFreqDriver* driver, const char* name, eDynEQModes mode,
                           const sGraphStyleData* styleData, const sGainFreqGraphLineDataWithLegend* lineData,
                           QWidget* parent)
    : cGraphGestureWidget(parent)
    , mFreqDriver(driver)
    , mMode(mode)
    , mStyleData(*styleData)
    , mLineData(*lineData)
{
    using namespace DynEQWidgetDetail;
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Tells Qt not to clear the widget before a paint, so paintEvent has to cover the whole area
    // itself; it does so by drawing the scale pixmap first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The bands must exist before the loop below configures them and before InitBasedOnSize hands
    // them the pixel width.
    InitBasedOnNumberOfBands();
    mMinFreqWord = FreqToUWORD(mMinFreqHz);
    mMaxFreqWord = FreqToUWORD(mMaxFreqHz);
    for (cDynEQBand* band : mBands)
    {
        band->SetRange(cBandMinFreq, cBandMaxFreq, cBandMinGain, cBandMaxGain);
        const sBandColours& colours = BandColours(band->mBandIndex);
        band->SetColours(colours.mColour, colours.mCurveColour, colours.mFillColour);
    }
    InitBasedOnSize();
    {
        cSyscallPollLocker lock;
        mMeterNetObject = new cDynEQMeterNetObject(name, mNumberOfBands, this);
    }
    // Without this attribute Qt does not deliver touch events to the widget, and touchEvent would
    // not see the fingers.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cDynEQWidget::~cDynEQWidget()
{
    {
        // No meter message is being delivered to the object, or from it to the widget, while it goes.
        cSyscallPollLocker lock;
        delete mMeterNetObject;
        mMeterNetObject = nullptr;
    }
    for (cDynEQBand* band : mBands)
        delete band;
}

// The widget owns these bands through raw pointers and its destructor deletes them. The vector
// index and the band's own index are the same number.
void cDynEQWidget::InitBasedOnNumberOfBands()
{
    mBands.clear();
    for (int i = 0; i < mNumberOfBands; ++i)
        mBands.push_back(new cDynEQBand(this, i));
}

void cDynEQWidget::InitBasedOnSize()
{
    mWidth = width();
    mHeight = height();
    // The 32 dB span is spread over the height. At 140 pixels this gives 4.375 pixels per dB and
    // puts the 0 dB line at 16 * 4.375 = 70, the middle. The divisor is a double, so the integer
    // height loses nothing.
    mPixelsPerDB = mHeight / (mMaxGain - mMinGain);
    mZeroDBY = mMaxGain * mPixelsPerDB;
    for (cDynEQBand* band : mBands)
        band->SetPixelWidth(mWidth);
}

void cDynEQWidget::resizeEvent(QResizeEvent*)
{
    InitBasedOnSize();
    // The pixmap, the fill coordinates and the frequency tables all depend on the width, so they
    // are rebuilt together by CreateScale at the next paint.
    mScaleDirty = true;
    RequestRepaint();
}

void cDynEQWidget::UpdateScale()
{
    mScaleDirty = true;
    RequestRepaint();
}

double cDynEQWidget::GetGraphPosFromFreq(UWORD freq) const
{
    return GainFreqGraphScale::XOfWord(freq, mMinFreqWord, mMaxFreqWord, mWidth);
}

UWORD cDynEQWidget::GetFreqFromGraphPos(double x) const
{
    return GainFreqGraphScale::WordOfX(x, mMinFreqWord, mMaxFreqWord, mWidth);
}

UWORD cDynEQWidget::GetFreqFromGraphPos(cDynEQBand* band) const
{
    // Works from the drag point and not from a finger position. At or beyond the band's pixel
    // limits it returns the exact limit word, so that rounding a pixel cannot miss the end of the
    // range. In between, the word runs linearly with x, and the fraction is cut off.
    const double x = band->GetDragPointX();
    if (x <= band->mMinX)
        return band->mMinFreq;
    if (x >= band->mMaxX)
        return band->mMaxFreq;
    return UWORD(std::trunc(mMinFreqWord + x * (mMaxFreqWord - mMinFreqWord) / mWidth));
}

double cDynEQWidget::GetGraphPosFromGain(double gain) const
{
    // Pixels grow downwards, so a higher gain gives a smaller y: at 4.375 pixels per dB, +6 dB
    // lands at 10 * 4.375 = 43.75. A NaN gain gives a NaN position, which paintEvent tests for.
    return (mMaxGain - gain) * mPixelsPerDB;
}

double cDynEQWidget::GetGainFromGraphPos(double y) const
{
    // Not a plain inverse of GetGraphPosFromGain, which takes dB: at 4.375 pixels per dB, y =
    // 43.75 is 6 dB and comes back as 1536.
    return (mMaxGain - y / mPixelsPerDB) * 256.0;
}

// The trace names the setter's own signature, so each setter checks its index itself.
#define DYN_EQ_BAND_OR_RETURN(variable, index, message)                                                                \
    if ((index) < 0 || (index) >= mNumberOfBands)                                                                      \
    {                                                                                                                  \
        KV_ERR(message, index);                                                                                        \
        return;                                                                                                        \
    }                                                                                                                  \
    cDynEQBand* variable = mBands[size_t(index)]

void cDynEQWidget::SetAboveBelow(int band, bool above)
{
    DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! AboveBelow Band: %d");
    {
        // The three inputs of the static gain and their dirty flag share this mutex, so the paint
        // sees a value and its flag change together. The lock is released before the repaint is
        // requested.
        QMutexLocker lock(&b->mStaticGainMutex);
        if (b->mAboveBelow == above)
            return;
        b->mAboveBelow = above;
        b->mStaticGainCalculationDirty = true;
    }
    RequestRepaint();
}

void cDynEQWidget::SetRatioG(int band, double ratioG)
{
    DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! RatioG Band: %d");
    {
        QMutexLocker lock(&b->mStaticGainMutex);
        if (b->mRatioG == ratioG)
            return;
        b->mRatioG = ratioG;
        b->mStaticGainCalculationDirty = true;
    }
    RequestRepaint();
}

void cDynEQWidget::SetThreshdBFS(int band, double threshdBFS)
{
    DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! ThreshdBFS Band: %d");
    {
        QMutexLocker lock(&b->mStaticGainMutex);
        if (b->mThreshdBFS == threshdBFS)
            return;
        b->mThreshdBFS = threshdBFS;
        b->mStaticGainCalculationDirty = true;
    }
    RequestRepaint();
}

void cDynEQWidget::SetFreq(int band, UWORD freq)
{
    DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! Band: %d");
    b->SetFreq(freq);
    b->SetDragPointX(GetGraphPosFromFreq(freq), false);
    // Raised after the frequency is stored. Raised earlier, a paint on the GUI thread could clear
    // it and calculate with the old frequency, and the new one would then stay undrawn.
    b->mSPlaneCalculationDirty = true;
    RequestRepaint();
}

void cDynEQWidget::SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q)
{
    DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! Band: %d");
    b->SetEQType(type);
    b->mQ = q;
    // Type and Q are stored one after the other, so a paint in between may combine the new type
    // with the old Q; raising the flag after both makes the next paint correct that.
    b->mSPlaneCalculationDirty = true;
    RequestRepaint();
}

void cDynEQWidget::SetEQBandIn(int band, bool in)
{
    DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! BandIn Band: %d");
    // exchange stores the new state and returns the previous one in a single step, so the
    // comparison cannot be upset by another thread.
    if (b->mBandIn.exchange(in) != in)
        RequestRepaint();
}

#undef DYN_EQ_BAND_OR_RETURN

void cDynEQWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    RequestRepaint();
}

// With update false the band is only marked, and the recalculation waits for a paint requested by
// something else.
void cDynEQWidget::RequestSPlaneCalculation(cDynEQBand* band, bool update)
{
    band->mSPlaneCalculationDirty = true;
    if (update)
        RequestRepaint();
}

void cDynEQWidget::RequestRepaint()
{
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SelectBand(cDynEQBand* band)
{
    // UpdateGesture moves the band stored here; with null it does nothing.
    mSelectedBand = band;
    RequestRepaint();
}

// Finds the gain the dynamics reach at the far end of their range: at 0 dBFS for an
// above-threshold band, at -80 dBFS for a below-threshold one. Above, a threshold of -20 and a
// slope of 0.5 give a change of -10 and so a boost of 10 dB. Below, the same figures give -60 *
// 0.5 = -30, which is limited to a boost of 15 dB.
void cDynEQWidget::UpdateStaticGainCalculation(cDynEQBand* band)
{
    using namespace DynEQWidgetDetail;
    double staticGain = 0;
    {
        QMutexLocker lock(&band->mStaticGainMutex);
        if (!band->mStaticGainCalculationDirty)
            return;
        // Cleared under the same lock that covers reading the inputs, so a setter that comes later
        // raises it again and its value is not lost.
        band->mStaticGainCalculationDirty = false;
        const double threshold = band->mAboveBelow ? band->mThreshdBFS : cBelowLevel - band->mThreshdBFS;
        const double change = threshold * band->mRatioG;
        staticGain = change < -cGainLimit ? cGainLimit : change > cGainLimit ? -cGainLimit : -change;
        band->mStaticGain = staticGain;
        band->mBandCurveDirty = true;
        ++band->mRecalculations.mStaticGain;
    }
    // Uses the local copy, since the mutex is no longer held here.
    band->SetDragPointY(GetGraphPosFromGain(staticGain));
}

void cDynEQWidget::UpdateSPlaneCalculation(cDynEQBand* band)
{
    using namespace DynEQWidgetDetail;
    // Cleared before the frequency, Q and type are read. A setter that interrupts the calculation
    // raises it again, and the next paint repeats the work.
    band->mSPlaneCalculationDirty = false;
    const double w0 = UWORDToFreq(band->GetFreq()) * cSPlaneFunctions::cTwoPi;
    // The bell alone uses Q; both shelves are shaped by the corner frequency w0, in radians per
    // second.
    const double q = band->mQ.load() * cOneOver256;
    sSPlaneSection section;
    switch (band->mEQType.load())
    {
    case cDynEQBand::DYN_EQ_BAND_LOW_SHELF:
        section = cSPlaneFunctions::LowShelfAllPass(w0);
        break;
    case cDynEQBand::DYN_EQ_BAND_HIGH_SHELF:
        section = cSPlaneFunctions::HighShelfAllPass(w0);
        break;
    default:
        section = cSPlaneFunctions::BellAllPass(w0, q);
        break;
    }
    // The response array belongs to the band and the frequency tables to the widget, so their
    // lengths may differ; the shorter one sets how far to go.
    const int columns = int(std::min(band->mResponse.size(), mOmega.size()));
    cSPlaneFunctions::EvaluateColumns(section, mOmega.data(), mOmegaSquared.data(), columns, band->mResponse.data());
    ++band->mRecalculations.mSPlane;
}

namespace DynEQWidgetDetail
{
// Turns the stored all-pass response and one gain into a y per column. As the gain comes in here
// and not in the response, a moving meter costs this loop but no new s-plane evaluation.
void FillCurve(const cDynEQWidget& widget, const std::vector<std::complex<double>>& response, double gain,
               std::vector<double>& curve)
{
    // From dB to an amplitude factor: 0 dB is 1.0, and +15 dB is about 5.62.
    const double linear = std::pow(10.0, gain / 20.0);
    const size_t columns = std::min(response.size(), curve.size());
    for (size_t i = 0; i < columns; ++i)
    {
        const double magnitude = cSPlaneFunctions::AllPassGainMagnitude(response[i], linear);
        curve[i] = widget.GetGraphPosFromGain(cSPlaneFunctions::LevelDb(magnitude, cFloorDb));
    }
}
} // namespace DynEQWidgetDetail

// Reads mResponse and mStaticGain as they stand, so RecalculateBand brings both up to date before
// calling it.
void cDynEQWidget::CalculateBand(cDynEQBand* band)
{
    band->mBandCurveDirty = false;
    DynEQWidgetDetail::FillCurve(*this, band->mResponse, band->mStaticGain, band->mStaticCurve);
    ++band->mRecalculations.mStaticCurve;
}

void cDynEQWidget::CalculateDynamics(cDynEQBand* band)
{
    using namespace DynEQWidgetDetail;
    // Keeps the metered gain within the static curve's limits: a word of 4000 is 15.625 dB and is
    // drawn as 15.
    const double gain = std::clamp(band->mMeterValue * cOneOver256, -cGainLimit, cGainLimit);
    FillCurve(*this, band->mResponse, gain, band->mDynamicCurve);
    ++band->mRecalculations.mDynamicCurve;
}

void cDynEQWidget::RecalculateBand(cDynEQBand* band)
{
    // Goes first because it may raise mBandCurveDirty, which decides below whether the static
    // curve is rebuilt.
    UpdateStaticGainCalculation(band);
    const bool sPlaneDirty = band->mSPlaneCalculationDirty.load();
    const short meter = mMeterNetObject ? mMeterNetObject->GetMeterValue(UBYTE(band->mBandIndex)) : 0;
    if (sPlaneDirty)
    {
        // A new response makes both curves stale, even with unchanged gains, so both are rebuilt.
        // CalculateBand clears mBandCurveDirty, and nothing remains to be done after it.
        UpdateSPlaneCalculation(band);
        band->mMeterValue = meter;
        CalculateDynamics(band);
        CalculateBand(band);
        return;
    }
    if (meter != band->mMeterValue)
    {
        band->mMeterValue = meter;
        CalculateDynamics(band);
    }
    if (band->mBandCurveDirty)
        CalculateBand(band);
}

// Rebuilds what depends on size or style: the scale pixmap, the legend places, the x coordinates
// of the fill and the per-column frequencies. It runs inside paintEvent, so repeated resizes
// between paints cost one rebuild.
void cDynEQWidget::CreateScale()
{
    mScaleDirty = false;
    mScale = QPixmap(width(), height());
    mScale.fill(mStyleData.mBackgroundColour);
    CalculateFontMetrics(mStyleData.mFont);
    const sFont& font = mStyleData.mFont;
    // A widget without width or height gives a null pixmap, which cannot be painted on. The tables
    // below are still resized to match.
    if (!mScale.isNull())
    {
        QPainter painter(&mScale);
        painter.setFont(font.mFont);
        const QFontMetrics metrics(font.mFont);
        const int widest = GainFreqGraphScale::WidestLegend(metrics, mLineData.mGainLegends, mLineData.mNumGainLegends);
        mLeftMargin = mStyleData.mLeftMargin + widest + mStyleData.mLegendGap;
        const int gridBottom = mHeight - font.mHeight - mStyleData.mBottomGap - mStyleData.mBottomMargin;
        // Grid and legends go through the same mappings as the curves, so they line up with them.
        const auto x = [this](unsigned short word) { return GetGraphPosFromFreq(word); };
        const auto y = [this](double gain) { return GetGraphPosFromGain(gain); };
        GainFreqGraphScale::PaintGridLines(painter, mLineData.mLineData, mStyleData, x, y, mLeftMargin, mWidth - 1,
                                           gridBottom);
        painter.setPen(mStyleData.mLegendColour);
        const int baseline = mHeight - font.mDescent - mStyleData.mBottomMargin;
        GainFreqGraphScale::PaintFreqLegends(painter, metrics, mLineData.mFreqLegends, mLineData.mNumFreqLegends, x,
                                             baseline);
        mFreqLegendPlaces = GainFreqGraphScale::FreqLegendPlaces(metrics, mLineData.mFreqLegends,
                                                                 mLineData.mNumFreqLegends, x, baseline);
        GainFreqGraphScale::PaintGainLegends(painter, metrics, mLineData.mGainLegends, mLineData.mNumGainLegends, y,
                                             mStyleData.mLeftMargin + widest, font.mAscent);
    }
    // Holds one x per column and two more for the way back along the 0 dB line. At a width of 515
    // there are 517 entries: 0 to 514, then 514 again, then 0.
    mFillXCoords.resize(size_t(std::max(mWidth, 0)) + 2);
    for (int i = 0; i < mWidth; ++i)
        mFillXCoords[size_t(i)] = i;
    mFillXCoords[size_t(std::max(mWidth, 0))] = mWidth - 1;
    mFillXCoords[size_t(std::max(mWidth, 0)) + 1] = 0;
    mOmega.assign(size_t(std::max(mWidth, 0)), 0.0);
    mOmegaSquared.assign(mOmega.size(), 0.0);
    cSPlaneFunctions::FillColumnOmegas(mMinFreqWord, mMaxFreqWord, mWidth, mWidth, mOmega.data(), mOmegaSquared.data());
}

bool cDynEQWidget::IsGreyed(const cDynEQBand* band) const
{
    return mBypass.load() || !band->mBandIn.load();
}

void cDynEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    // All bands are brought up to date before the first one is drawn; the drawing passes below
    // read the stored curves.
    for (cDynEQBand* band : mBands)
        RecalculateBand(band);
    // Greyed bands are drawn first, so active ones lie over them. Within a group the curves come
    // before the fills, which are translucent and let the curves show through.
    for (bool greyed : {true, false})
    {
        for (cDynEQBand* band : mBands)
            if (IsGreyed(band) == greyed)
                PaintBandCurve(band, painter);
        for (cDynEQBand* band : mBands)
            if (IsGreyed(band) == greyed)
                PaintBandDynamicCurve(band, painter);
    }
    painter.setPen(mStyleData.mMajorLineColour);
    painter.drawLine(QLineF(mLeftMargin, mZeroDBY, mWidth - 1, mZeroDBY));

    const double s = cScreenScaling::GetScalingFactor();
    painter.setBrush(QColor(0, 0, 0, 0));
    for (cDynEQBand* band : mBands)
    {
        const double x = band->GetDragPointX();
        const double y = band->GetDragPointY();
        // A gain that is not a number has no place on the graph.
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        painter.setPen(QPen(band->mColour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(QRectF(x - 8 * s, y - 8 * s, 16 * s, 16 * s));
    }
    // A band cut or boosted near its limit draws its point and fill down in
    // the legends' strip: the legends stay on top, read.
    for (const QRect& place : mFreqLegendPlaces)
        painter.drawPixmap(place, mScale, place);
}

void cDynEQWidget::PaintBandCurve(cDynEQBand* band, QPainter& painter)
{
    painter.setPen(IsGreyed(band) ? DynEQWidgetDetail::cGreyedCurve : band->mCurveColour);
    const std::vector<double>& curve = band->mStaticCurve;
    const int columns = std::min(mWidth, int(curve.size()));
    std::vector<QLineF> segments;
    // The max keeps an empty curve from turning -1 into a huge unsigned size; 515 columns need 514
    // segments.
    segments.reserve(size_t(std::max(columns - 1, 0)));
    for (int i = 0; i + 1 < columns; ++i)
        segments.emplace_back(i, curve[size_t(i)], i + 1, curve[size_t(i) + 1]);
    painter.drawLines(segments.data(), int(segments.size()));
}

void cDynEQWidget::PaintBandDynamicCurve(cDynEQBand* band, QPainter& painter)
{
    const std::vector<double>& curve = band->mDynamicCurve;
    const int columns = std::min(mWidth, int(curve.size()));
    // The outline needs at least one column and the two closing coordinates beyond the last one.
    if (columns <= 0 || int(mFillXCoords.size()) < columns + 2)
        return;
    QPainterPath path;
    path.moveTo(mFillXCoords[0], curve[0]);
    for (int i = 1; i < columns; ++i)
        path.lineTo(mFillXCoords[size_t(i)], curve[size_t(i)]);
    path.lineTo(mFillXCoords[size_t(columns)], mZeroDBY);
    path.lineTo(mFillXCoords[size_t(columns) + 1], mZeroDBY);
    path.closeSubpath();
    // The curve may run on both sides of the 0 dB line, giving loops of opposite direction; the
    // winding rule fills both.
    path.setFillRule(Qt::WindingFill);
    painter.fillPath(path, IsGreyed(band) ? DynEQWidgetDetail::cGreyedFill : band->mFillColour);
}

void cDynEQWidget::BeginGesture(QPoint position)
{
    if (mNumberOfBands == 1)
    {
        // Remembers how far the point lies from the finger so that it does not jump: a point at
        // 200 touched at 190 gives 10, and a move to 210 puts it at 220.
        mDragOffsetX = mBands[0]->GetDragPointX() - position.x();
        mSelectedBand = mBands[0];
        RequestRepaint();
        return;
    }
    long long limit = int(32 * cScreenScaling::GetScalingFactor());
    cDynEQBand* found = nullptr;
    // Searches from the last band back, the reverse of the drawing order, and replaces a find only
    // by a strictly nearer one. Of two equally near points, the one drawn on top wins.
    for (auto it = mBands.rbegin(); it != mBands.rend(); ++it)
    {
        const long long distance = cUIUtility::GetLocationDelta(position, (*it)->GetRect());
        if (distance < limit)
        {
            found = *it;
            limit = distance;
        }
    }
    if (!found)
    {
        if (mSelectedBand)
        {
            mSelectedBand = nullptr;
            RequestRepaint();
        }
        return;
    }
    mDragOffsetX = found->GetDragPointX() - position.x();
    if (found != mSelectedBand)
    {
        mSelectedBand = found;
        RequestRepaint();
    }
}

void cDynEQWidget::UpdateGesture(QPoint position)
{
    cDynEQBand* band = mSelectedBand;
    if (!band)
        return;
    // The drag point has to move first, because GetFreqFromGraphPos reads the frequency back from
    // it. The driver is then given the value the band holds, not the raw pixel position.
    band->SetDragPointX(position.x() + mDragOffsetX, true);
    band->SetFreq(GetFreqFromGraphPos(band));
    if (mFreqDriver)
        mFreqDriver->FrequencyDraged(band->mBandIndex, band->GetFreq());
    band->mSPlaneCalculationDirty = true;
    RequestRepaint();
}

void cDynEQWidget::EndMouseGesture()
{
    mSelectedBand = nullptr;
    RequestRepaint();
}

bool cDynEQWidget::touchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* taken = nullptr;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        // Follows one finger by its id. While none is followed every point matches, so of several
        // new ones the last in the list is taken; afterwards other fingers are ignored.
        if (!mTouchActive || point.id() == mTouchId)
        {
            taken = &point;
            mTouchId = point.id();
        }
    }
    mTouchActive = taken != nullptr;
    if (!taken)
    {
        event->accept();
        return true;
    }
    const QPoint position = Rounded(taken->pos());
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(position);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(position);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        // Frees the tracking for a new finger. The band stays selected, unlike after
        // EndMouseGesture.
        mTouchActive = false;
        return true;
    case QEvent::TouchCancel:
        return true;
    default:
        return QWidget::event(event);
    }
}
