/*
 * Draws a four-band gain-over-frequency graph and turns mouse and touch drags on its band points
 * into frequency or cut/boost changes. The setters mostly store a value, mark what it invalidates
 * and ask for a repaint; paintEvent then brings each band up to date before drawing anything. The
 * work runs in stages: CreateScale builds the per-column frequency tables, UpdateSPlaneCalculation
 * turns them into a response without gain, and CalculateCurve mixes a gain into that response to
 * get pixel rows. Static and metered curves share that response, so a new gain costs only the last
 * stage. Threshold, ratio and static gain are shared under each band's mStaticGainMutex.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQWidget.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/GainFreqGraphScale.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "ZEMCommon/Audio/cSPlaneFunctions.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsGraphSupport.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQMeterNetObject.h"

#include <QFontMetrics>
#include <QLineF>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace DynamicsDynEQWidgetDetail
{
// Every band's range: 40 Hz to 18 kHz, -15 to +15 dB (1/256 dB).
constexpr UWORD cBandMinFreq = 15307;
constexpr UWORD cBandMaxFreq = 55921;
constexpr SWORD cBandMinGain = -3840;
constexpr SWORD cBandMaxGain = 3840;
// The limit of a band's gain, static or metered, in dB.
constexpr double cGainLimit = 15.0;
// Where a magnitude of 0 is drawn, and the level a below-threshold band's gain is taken at.
constexpr double cFloorDb = -80.0;
// Below-threshold bands measure from this level up to the threshold: with a threshold of -30 dBFS
// the distance used is -80 - (-30) = -50 dB.
constexpr double cBelowLevel = -80.0;
// How far a readout sits above or below its point, in design pixels.
constexpr double cHoverOffset = 13.0;

// The fill colours have alpha 120 of 255, so the grid and the bands painted earlier show through.
// In the gradient the base colour lies on the 0 dB line and the peak colour at the curve's
// furthest point from it.
struct sBandColours
{
    QColor mRing;
    QColor mFillPeak;
    QColor mFillBase;
};

// An index outside the table is clamped, so it gets the colours of the nearest end band instead of
// reading past the array.
const sBandColours& BandColours(int band)
{
    static const sBandColours colours[cDynamicsDynEQWidget::cNumberOfBands] = {
        {{194, 0, 149, 255}, {255, 82, 189, 120}, {195, 0, 149, 120}},
        {{0, 206, 189, 255}, {159, 221, 189, 120}, {0, 206, 189, 120}},
        {{0, 60, 255, 255}, {54, 101, 255, 120}, {0, 60, 255, 120}},
        {{255, 57, 0, 255}, {255, 131, 52, 120}, {255, 57, 0, 120}},
    };
    return colours[std::clamp(band, 0, cDynamicsDynEQWidget::cNumberOfBands - 1)];
}

const QColor cGreyedCurve(80, 80, 80, 255);
const QColor cGreyedFill(140, 140, 140, 120);

// True only for two equal numbers. A NaN on either side gives false, so a setter that is handed a
// NaN stores it and marks the static gain dirty again.
bool SameOrNaN(double a, double b)
{
    return a == b && !std::isnan(a);
}
} // namespace DynamicsDynEQWidgetDetail

// The style and line data structs are copied, but the legend and line tables that the line data
// refers to are not duplicated here. The bands, the readouts and the graph's frequency limits must
// exist before InitBasedOnSize, which places each readout with them. The meter object comes last,
// so the widget it is given already has its bands.
cDynamicsDynEQWidget::cDynamicsDynEQWidget(iDynamicsDynEQGraphDriver* driver, cDynamicsImages* images,
                                           const cFontManager& fonts, const char* meterName,
                                           const sGraphStyleData* style,
                                           const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent)
    : cGraphGestureWidget(parent)
    , mDriver(driver)
    , mImages(images)
    , mStyle(*style)
    , mLineData(*lineData)
{
    using namespace DynamicsDynEQWidgetDetail;
    // Not opaque: the style's background is see-through, and the form's own
    // background must be drawn under the graph.
    for (int i = 0; i < cNumberOfBands; ++i)
    {
        mBands[i] = new cDynamicsDynEQBand(this, eOctiveDynEQBandSubType(i));
        mTextHovers[i] = DynamicsGraph::CreateTextHover(fonts, DynamicsGraph::FrequencyFormat(), this);
    }
    mGraphMinFreq = FreqToUWORD(mGraphMinFreqHz);
    mGraphMaxFreq = FreqToUWORD(mGraphMaxFreqHz);
    for (cDynamicsDynEQBand* band : mBands)
    {
        band->SetRange(cBandMinFreq, cBandMaxFreq, cBandMinGain, cBandMaxGain);
        const sBandColours& colours = BandColours(band->mSubType);
        band->SetColours(colours.mRing, colours.mRing, colours.mFillPeak, colours.mFillBase);
    }
    InitBasedOnSize();
    {
        cSyscallPollLocker lock;
        mMeterNetObject = new cDynamicsDynEQMeterNetObject(meterName, this);
    }
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cDynamicsDynEQWidget::~cDynamicsDynEQWidget()
{
    {
        // No meter message is being delivered while the object goes.
        cSyscallPollLocker lock;
        delete mMeterNetObject;
        mMeterNetObject = nullptr;
    }
    for (cDynamicsDynEQBand*& band : mBands)
    {
        delete band;
        band = nullptr;
    }
}

// Derives the vertical scale from the widget's height. At 320 pixels the 32 dB span gives 10
// pixels per dB and puts the 0 dB line at y = 160. Readouts are placed last because their
// positions depend on these values.
void cDynamicsDynEQWidget::InitBasedOnSize()
{
    mWidth = width();
    mHeight = height();
    mPixelsPerdB = mHeight / (mGraphMaxGain - mGraphMinGain);
    mZerodBY = mGraphMaxGain * mPixelsPerdB;
    for (int i = 0; i < cNumberOfBands; ++i)
    {
        mBands[i]->SetPixelWidth(mWidth);
        mTextHovers[i]->StopAnimation(true);
        PlaceHover(mBands[i]);
    }
}

// Puts the readout on the side of the point that faces away from the 0 dB line, clear of the fill.
// With 10 pixels per dB and a scaling factor of 1, a +10 dB point at y = 60 gets its text at 47,
// and a -6 dB point at y = 220 gets it at 233. A gain of exactly 0 counts as above.
void cDynamicsDynEQWidget::PlaceHover(cDynamicsDynEQBand* band)
{
    const double offset = DynamicsDynEQWidgetDetail::cHoverOffset * cScreenScaling::GetScalingFactor();
    const double y = GetGraphPosFromGain(band->mStaticGain);
    const bool above = y <= mZerodBY;
    mTextHovers[band->mSubType]->SetCCValue(band->GetFreq(), int(GetGraphPosFromFreq(band->GetFreq())),
                                            int(above ? y - offset : y + offset), above, false);
}

void cDynamicsDynEQWidget::resizeEvent(QResizeEvent*)
{
    InitBasedOnSize();
    mScaleDirty = true;
    RequestRepaint();
}

void cDynamicsDynEQWidget::UpdateScale()
{
    mScaleDirty = true;
    RequestRepaint();
}

double cDynamicsDynEQWidget::GetGraphPosFromFreq(UWORD word) const
{
    return GainFreqGraphScale::XOfWord(word, mGraphMinFreq, mGraphMaxFreq, mWidth);
}

UWORD cDynamicsDynEQWidget::GetFreqFromGraphPos(double x) const
{
    return GainFreqGraphScale::WordOfX(x, mGraphMinFreq, mGraphMaxFreq, mWidth);
}

// A point at or past an end of its range returns the exact limit word. Converting the pixel back
// could land a little off the limit through rounding.
UWORD cDynamicsDynEQWidget::GetFreqFromGraphPos(cDynamicsDynEQBand* band) const
{
    const double x = band->GetDragPointX();
    if (x <= band->mMinX)
        return band->mMinFreq;
    if (x >= band->mMaxX)
        return band->mMaxFreq;
    return GetFreqFromGraphPos(x);
}

double cDynamicsDynEQWidget::GetGraphPosFromGain(double dB) const
{
    return (mGraphMaxGain - dB) * mPixelsPerdB;
}

// The inverse of GetGraphPosFromGain, apart from the unit. With 10 pixels per dB, y = 60 is 16 - 6
// = 10 dB and returns 2560. It needs a height above 0, since it divides by the pixels per dB.
double cDynamicsDynEQWidget::GetGainFromGraphPos(double y) const
{
    return (mGraphMaxGain - y / mPixelsPerdB) * 256.0;
}

// The trace names the setter, so each setter checks its band itself.
#define DYNAMICS_DYN_EQ_BAND_OR_RETURN(variable, index, message)                                                       \
    if (int(index) < 0 || int(index) >= cNumberOfBands)                                                                \
    {                                                                                                                  \
        KV_ERR(message, int(index));                                                                                   \
        return;                                                                                                        \
    }                                                                                                                  \
    cDynamicsDynEQBand* variable = mBands[int(index)]

// Like the other static gain setters, this changes the inputs and the dirty flag under one lock,
// so the recalculation cannot see one without the other. The repaint is requested after the lock
// is released.
void cDynamicsDynEQWidget::SetAboveBelow(eOctiveDynEQBandSubType band, bool above)
{
    DYNAMICS_DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! AboveBelow Band: %d");
    {
        QMutexLocker lock(&b->mStaticGainMutex);
        if (b->mAbove == above)
            return;
        b->mAbove = above;
        b->mStaticGainDirty = true;
    }
    RequestRepaint();
}

// The factor decides whether anything changes: the index is stored only together with a new
// factor. DragCutBoost starts its walk from the stored index.
void cDynamicsDynEQWidget::SetRatioG(eOctiveDynEQBandSubType band, double ratioG, UBYTE index)
{
    DYNAMICS_DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! RatioG Band: %d");
    {
        QMutexLocker lock(&b->mStaticGainMutex);
        if (DynamicsDynEQWidgetDetail::SameOrNaN(b->mRatioG, ratioG))
            return;
        b->mRatioG = ratioG;
        b->mCutBoostIndex = index;
        b->mStaticGainDirty = true;
    }
    RequestRepaint();
}

void cDynamicsDynEQWidget::SetThreshdBFS(eOctiveDynEQBandSubType band, double dBFS)
{
    DYNAMICS_DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! ThreshdBFS Band: %d");
    {
        QMutexLocker lock(&b->mStaticGainMutex);
        if (DynamicsDynEQWidgetDetail::SameOrNaN(b->mThreshdBFS, dBFS))
            return;
        b->mThreshdBFS = dBFS;
        b->mStaticGainDirty = true;
    }
    RequestRepaint();
}

// Moves the point and its readout at once, while the response waits for the paint. The readout's
// height uses the last calculated static gain; if a threshold or ratio change is still pending,
// the paint places the readout again through PlaceHover.
void cDynamicsDynEQWidget::SetFreq(eOctiveDynEQBandSubType band, UWORD word)
{
    DYNAMICS_DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! Band: %d");
    b->SetFreq(word);
    const double x = GetGraphPosFromFreq(word);
    b->SetDragPointX(x, false);
    const double offset = DynamicsDynEQWidgetDetail::cHoverOffset * cScreenScaling::GetScalingFactor();
    const double y = GetGraphPosFromGain(b->mStaticGain);
    const bool above = y <= mZerodBY;
    mTextHovers[band]->SetCCValue(b->GetFreq(), int(x), int(above ? y - offset : y + offset), above, true);
    b->mSPlaneDirty = true;
    RequestRepaint();
}

void cDynamicsDynEQWidget::SetEQTypeAndQ(eOctiveDynEQBandSubType band, cDynamicsDynEQBand::eOctiveDynEQBandType type,
                                         int q)
{
    DYNAMICS_DYN_EQ_BAND_OR_RETURN(b, band, "Band out of range! Band: %d");
    b->SetEQType(type);
    b->mQ = q;
    b->mSPlaneDirty = true;
    RequestRepaint();
}

#undef DYNAMICS_DYN_EQ_BAND_OR_RETURN

// Being in or out affects only the colours and the painting order, so no curve is marked dirty.
void cDynamicsDynEQWidget::SetEQBandIn(eOctiveDynEQBandSubType band, bool in)
{
    cDynamicsDynEQBand* b = mBands[band];
    if (b->mBandIn == in)
        return;
    b->mBandIn = in;
    RequestRepaint();
}

void cDynamicsDynEQWidget::RequestSPlaneCalculation(cDynamicsDynEQBand* band, bool repaint)
{
    band->mSPlaneDirty = true;
    if (repaint)
        RequestRepaint();
}

void cDynamicsDynEQWidget::RequestRepaint()
{
    cDrawingUtility::Update(this);
}

// Bypass only greys the bands. Their curves are still recalculated, so they are current when
// bypass ends.
void cDynamicsDynEQWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    RequestRepaint();
}

void cDynamicsDynEQWidget::SetDrawDragPoints(bool shown)
{
    mDrawDragPoints = shown;
    if (!shown)
    {
        // Letting go of the held band makes a drag in progress harmless: UpdateGesture does
        // nothing without one.
        mDraggedBand = nullptr;
        RequestRepaint();
    }
    for (cKVCCTextHover* hover : mTextHovers)
        hover->EnableVisuals(shown);
    RequestRepaint();
}

// The band is remembered even when there is no driver, because HoverLastSelectedBand picks its
// readout by it.
void cDynamicsDynEQWidget::TellDriverActive(cDynamicsDynEQBand* band)
{
    mLastSelectedBand = band->mSubType;
    if (!mDriver)
        return;
    if (mDragModeIsGain)
        mDriver->DynEQCutBoostDragpointActive(band->mSubType);
    else
        mDriver->DynEQFrequencyDragpointActive(band->mSubType);
}

void cDynamicsDynEQWidget::SelectBand(cDynamicsDynEQBand* band)
{
    mDraggedBand = band;
    if (band)
        TellDriverActive(band);
    RequestRepaint();
}

void cDynamicsDynEQWidget::SetTFTBand(cDynamicsDynEQBand* band)
{
    if (band == mTFTBand)
        return;
    mTFTBand = band;
    RequestRepaint();
}

void cDynamicsDynEQWidget::SelectTFTBand(eOctiveDynEQBandSubType band)
{
    SetTFTBand(mBands[band]);
}

void cDynamicsDynEQWidget::DeSelectTFTBand()
{
    SetTFTBand(nullptr);
}

// The readouts show frequencies, so there is nothing to bring up while the points are dragged for
// gain.
void cDynamicsDynEQWidget::HoverLastSelectedBand()
{
    if (!mDragModeIsGain)
        mTextHovers[mLastSelectedBand]->AnimateValueText();
}

// Does nothing unless a setter marked the gain dirty. Otherwise it stores the new gain, marks the
// static curve for CalculateBand, and moves the drag point and readout to match.
void cDynamicsDynEQWidget::UpdateStaticGainCalculation(cDynamicsDynEQBand* band)
{
    using namespace DynamicsDynEQWidgetDetail;
    double staticGain = 0;
    {
        QMutexLocker lock(&band->mStaticGainMutex);
        if (!band->mStaticGainDirty)
            return;
        // Cleared under the lock, together with reading the inputs. A setter that runs afterwards
        // sets the flag again, so its change is picked up by the next paint.
        band->mStaticGainDirty = false;
        // Worked example with a threshold of -30 dBFS and a factor of 0.2: above the threshold the
        // level is -30 and the gain +6 dB; below it the level is -50 and the gain +10 dB. A factor
        // of 0.4 below the threshold would give +20 dB, which is clamped to +15.
        const double level = band->mAbove ? band->mThreshdBFS : cBelowLevel - band->mThreshdBFS;
        staticGain = std::clamp(-(level * band->mRatioG), -cGainLimit, cGainLimit);
        band->mStaticGain = staticGain;
        band->mCurveDirty = true;
    }
    band->SetDragPointY(GetGraphPosFromGain(staticGain));
    PlaceHover(band);
}

// Evaluates the band's all-pass section once per pixel column. No gain enters here, which is why a
// meter or threshold change can reuse the result. The tables it reads are sized by CreateScale, so
// that must have run for the current width.
void cDynamicsDynEQWidget::UpdateSPlaneCalculation(cDynamicsDynEQBand* band)
{
    band->mSPlaneDirty = false;
    const double w0 = cSPlaneFunctions::cTwoPi * UWORDToFreq(band->GetFreq());
    sSPlaneSection section;
    switch (band->mEQType)
    {
    case cDynamicsDynEQBand::HIGH_SHELF:
        section = cSPlaneFunctions::HighShelfAllPass(w0);
        break;
    case cDynamicsDynEQBand::LOW_SHELF:
        section = cSPlaneFunctions::LowShelfAllPass(w0);
        break;
    default:
        section = cSPlaneFunctions::BellAllPass(w0, band->mQ / 256.0);
        break;
    }
    // The band's array and the frequency table are separate vectors; taking the shorter length
    // keeps the evaluation within both.
    const int columns = int(std::min(band->mSPlane.size(), mOmega.size()));
    cSPlaneFunctions::EvaluateColumns(section, mOmega.data(), mOmegaSquared.data(), columns, band->mSPlane.data());
}

// Mixes a gain into the stored response and writes one pixel row per column. The gain is first
// turned into a linear factor: +6 dB becomes about 1.995, and 0 dB becomes 1.
void cDynamicsDynEQWidget::CalculateCurve(cDynamicsDynEQBand* band, double gain, std::vector<double>& curve) const
{
    const double linear = std::pow(10.0, gain / 20.0);
    const size_t columns = std::min(band->mSPlane.size(), curve.size());
    for (size_t i = 0; i < columns; ++i)
    {
        const double magnitude = cSPlaneFunctions::AllPassGainMagnitude(band->mSPlane[i], linear);
        curve[i] = GetGraphPosFromGain(cSPlaneFunctions::LevelDb(magnitude, DynamicsDynEQWidgetDetail::cFloorDb));
    }
}

void cDynamicsDynEQWidget::CalculateBand(cDynamicsDynEQBand* band)
{
    band->mCurveDirty = false;
    CalculateCurve(band, band->mStaticGain, band->mStaticCurve);
}

// The meter value is in 1/256 dB, so 1536 is drawn as +6 dB. Values beyond 15 dB either way are
// held at the limit, as the static gain is.
void cDynamicsDynEQWidget::CalculateDynamics(cDynamicsDynEQBand* band)
{
    using namespace DynamicsDynEQWidgetDetail;
    CalculateCurve(band, std::clamp(band->mMeterGain / 256.0, -cGainLimit, cGainLimit), band->mDynamicCurve);
}

// Rebuilds everything that depends on the widget's size but not on a band: the background picture
// with grid and legends, and the per-column tables. Keeping the grid in a pixmap lets a meter
// repaint copy it instead of drawing lines and text again.
void cDynamicsDynEQWidget::CreateScale()
{
    mScaleDirty = false;
    // At least 1 by 1, because a painter cannot open on an empty pixmap when the widget has no
    // size yet.
    mScalePixmap = QPixmap(std::max(mWidth, 1), std::max(mHeight, 1));
    mScalePixmap.fill(mStyle.mBackgroundColour);
    CalculateFontMetrics(mStyle.mFont);
    const sFont& font = mStyle.mFont;
    {
        QPainter painter(&mScalePixmap);
        const QFontMetrics metrics(font.mFont);
        const int widest = GainFreqGraphScale::WidestLegend(metrics, mLineData.mGainLegends, mLineData.mNumGainLegends);
        // The grid starts to the right of the widest gain legend, so the lines do not run through
        // the text. The 0 dB line in paintEvent starts at the same place.
        mGridLeft = mStyle.mLeftMargin + widest + mStyle.mLegendGap;
        const int gridBottom = mHeight - font.mHeight - mStyle.mBottomGap - mStyle.mBottomMargin;
        const auto x = [this](unsigned short word) { return GetGraphPosFromFreq(word); };
        const auto y = [this](double gain) { return GetGraphPosFromGain(gain); };
        GainFreqGraphScale::PaintGridLines(painter, mLineData.mLineData, mStyle, x, y, mGridLeft, mWidth - 1,
                                           gridBottom);
        painter.setFont(font.mFont);
        painter.setPen(mStyle.mLegendColour);
        GainFreqGraphScale::PaintFreqLegends(painter, metrics, mLineData.mFreqLegends, mLineData.mNumFreqLegends, x,
                                             mHeight - font.mDescent - mStyle.mBottomMargin);
        GainFreqGraphScale::PaintGainLegends(painter, metrics, mLineData.mGainLegends, mLineData.mNumGainLegends, y,
                                             mStyle.mLeftMargin + widest, font.mAscent);
    }
    const size_t columns = size_t(std::max(mWidth, 0));
    // One x per column plus the two corners that close the fill along the 0 dB line. A width of 3
    // gives 0, 1, 2, 2, 0.
    mPolygonX.resize(columns + 2);
    for (size_t i = 0; i < columns; ++i)
        mPolygonX[i] = int(i);
    mPolygonX[columns] = mWidth - 1;
    mPolygonX[columns + 1] = 0;
    mPolygonXCount = UWORD(columns + 2);
    mOmega.assign(columns, 0.0);
    mOmegaSquared.assign(columns, 0.0);
    cSPlaneFunctions::FillColumnOmegas(mGraphMinFreq, mGraphMaxFreq, mWidth, mWidth, mOmega.data(),
                                       mOmegaSquared.data());
}

bool cDynamicsDynEQWidget::IsGreyed(const cDynamicsDynEQBand* band) const
{
    return mBypass || !band->mBandIn;
}

// The order matters throughout: the scale first, since it builds the frequency tables, then the
// calculations, then the painting from back to front.
void cDynamicsDynEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
    for (int i = 0; i < cNumberOfBands; ++i)
    {
        cDynamicsDynEQBand* band = mBands[i];
        // Runs before the curve checks because it may set mCurveDirty, and before painting because
        // it moves the drag point.
        UpdateStaticGainCalculation(band);
        // Kept in a local because UpdateSPlaneCalculation clears the flag, and both curves still
        // have to be recalculated from the new response afterwards.
        const bool sPlaneDirty = band->mSPlaneDirty;
        const SWORD meter = mMeterNetObject ? SWORD(mMeterNetObject->GetMeterValue(UBYTE(i))) : SWORD(0);
        if (sPlaneDirty)
            UpdateSPlaneCalculation(band);
        // An unchanged meter value with an unchanged response leaves the dynamic curve as it was,
        // so repaints for other reasons skip this work.
        if (sPlaneDirty || meter != band->mMeterGain)
        {
            band->mMeterGain = meter;
            CalculateDynamics(band);
        }
        if (sPlaneDirty || band->mCurveDirty)
            CalculateBand(band);
    }
    // Bands that are out first, so that the bands that are in lie over them.
    for (bool greyed : {true, false})
    {
        // In bypass every band is greyed and was painted in the first pass, so nothing is left for
        // the second.
        if (!greyed && mBypass)
            break;
        for (cDynamicsDynEQBand* band : mBands)
            if (IsGreyed(band) == greyed)
                PaintBandCurve(band, painter);
        // The fills get their own loop so that, within a pass, they lie over all the curve lines
        // rather than being mixed with them band by band.
        for (cDynamicsDynEQBand* band : mBands)
            if (IsGreyed(band) == greyed)
                PaintBandDynamicCurve(band, painter);
    }
    painter.setPen(mStyle.mMajorLineColour);
    painter.drawLine(QLineF(mGridLeft, mZerodBY, mWidth - 1, mZerodBY));
    // Painted after the curves and the 0 dB line, so the points stay visible on top. The last
    // band's point is uppermost, which matches the picking order in BeginGesture.
    if (mDrawDragPoints)
        for (cDynamicsDynEQBand* band : mBands)
            DynamicsGraph::PaintDragPoint(painter, band->GetDragPointX(), band->GetDragPointY(), band->mPointColour,
                                          band == mTFTBand, mImages);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(mStyle.mMajorLineColour);
    const int w = mWidth;
    const int h = mHeight;
    const QLine frame[] = {{0, 0, w - 1, 0}, {0, 1, w - 1, 1},         {w, 0, w, h - 1}, {w - 1, 0, w - 1, h - 1},
                           {w - 1, h, 0, h}, {w - 1, h - 1, 0, h - 1}, {0, h - 1, 0, 0}, {1, h - 1, 1, 0}};
    painter.drawLines(frame, 8);
}

// Joins neighbouring columns with one segment each, so 300 columns give 299 segments, and a width
// of 0 or 1 gives none.
void cDynamicsDynEQWidget::PaintBandCurve(cDynamicsDynEQBand* band, QPainter& painter)
{
    painter.setPen(IsGreyed(band) ? DynamicsDynEQWidgetDetail::cGreyedCurve : band->mCurveColour);
    const std::vector<double>& curve = band->mStaticCurve;
    const int columns = std::min(mWidth, int(curve.size()));
    std::vector<QLineF> segments;
    segments.reserve(size_t(std::max(columns - 1, 0)));
    for (int i = 0; i + 1 < columns; ++i)
        segments.emplace_back(i, curve[size_t(i)], i + 1, curve[size_t(i) + 1]);
    painter.drawLines(segments.data(), int(segments.size()));
}

// Fills the area between the metered curve and the 0 dB line. The path follows the curve from left
// to right and returns along the line.
void cDynamicsDynEQWidget::PaintBandDynamicCurve(cDynamicsDynEQBand* band, QPainter& painter)
{
    const std::vector<double>& curve = band->mDynamicCurve;
    const int columns = std::min(mWidth, int(curve.size()));
    // Reading column 0 needs at least one column, and the x table must cover all of them;
    // otherwise there is nothing to fill.
    if (columns <= 0 || int(mPolygonX.size()) < columns + 2)
        return;
    QPainterPath path;
    path.moveTo(mPolygonX[0], curve[0]);
    double top = std::min(curve[0], double(mHeight));
    double bottom = std::max(curve[0], 0.0);
    for (int i = 1; i < columns; ++i)
    {
        path.lineTo(mPolygonX[size_t(i)], curve[size_t(i)]);
        top = std::min(top, curve[size_t(i)]);
        bottom = std::max(bottom, curve[size_t(i)]);
    }
    path.lineTo(mWidth - 1, mZerodBY);
    path.lineTo(0, mZerodBY);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    if (IsGreyed(band))
    {
        painter.fillPath(path, DynamicsDynEQWidgetDetail::cGreyedFill);
        return;
    }
    QLinearGradient gradient;
    // A curve that rises more than 0.1 pixel above the 0 dB line is treated as a boost. With the
    // line at y = 160, a +6 dB boost fades from the peak colour at 100 to the base colour at 160;
    // a -6 dB cut fades from the base colour at 160 to the peak colour at 220. The margin keeps
    // rounding noise in a cut from selecting the boost gradient.
    if (mZerodBY - 0.1 > top)
    {
        gradient = QLinearGradient(0, top, 0, mZerodBY);
        gradient.setColorAt(0, band->mFillPeakColour);
        gradient.setColorAt(1, band->mFillBaseColour);
    }
    else
    {
        gradient = QLinearGradient(0, mZerodBY, 0, bottom);
        gradient.setColorAt(0, band->mFillBaseColour);
        gradient.setColorAt(1, band->mFillPeakColour);
    }
    painter.fillPath(path, gradient);
}

// Picks the band whose point is nearest to p and holds it for UpdateGesture. A press that reaches
// no point releases the band held before.
void cDynamicsDynEQWidget::BeginGesture(QPoint p)
{
    unsigned int best = unsigned(DynamicsGraph::PickLimit());
    cDynamicsDynEQBand* candidate = nullptr;
    for (int i = cNumberOfBands - 1; i >= 0; --i)
    {
        cDynamicsDynEQBand* band = mBands[i];
        const unsigned int d =
            cUIUtility::GetLocationDelta(p, DynamicsGraph::HitBox(band->GetDragPointX(), band->GetDragPointY()));
        // The comparison is strict, so a distance equal to the pick limit misses. As the loop runs
        // from the last band down, a tie goes to the higher band, whose point is painted on top.
        if (d < best)
            candidate = band;
        best = std::min(best, d);
    }
    if (!candidate)
    {
        if (mDraggedBand)
        {
            mDraggedBand = nullptr;
            RequestRepaint();
        }
        return;
    }
    // Remembers where on the point it was grabbed, so it does not jump to the finger. A point at x
    // = 200 pressed at 205 gives -5, and moving the finger to 225 puts the point at 220.
    mGrabOffsetX = candidate->GetDragPointX() - p.x();
    mGrabOffsetY = candidate->GetDragPointY() - p.y();
    mDraggedBand = candidate;
    TellDriverActive(candidate);
    RequestRepaint();
    if (!mDragModeIsGain)
        for (cKVCCTextHover* hover : mTextHovers)
            hover->AnimateValueText();
}

void cDynamicsDynEQWidget::UpdateGesture(QPoint p)
{
    cDynamicsDynEQBand* band = mDraggedBand;
    if (!band)
        return;
    if (mDragModeIsGain)
        DragCutBoost(band, p);
    else
        DragFrequency(band, p);
    band->mSPlaneDirty = true;
    RequestRepaint();
}

// The point is moved first because the frequency is read back from the band's drag position. The
// limited frequency is stored in the band before the driver is told, so the graph follows the
// finger without waiting for an answer.
void cDynamicsDynEQWidget::DragFrequency(cDynamicsDynEQBand* band, QPoint p)
{
    band->SetDragPointX(p.x() + mGrabOffsetX, true);
    const sOctiveParameterType type = cDynamicsProgramDefines::GetParameterType(DYNEQ_FREQUENCY_PARAM_TYPE);
    band->SetFreq(cDynamicsProgramDefines::RangeLimitValue(GetFreqFromGraphPos(band), type.mMin, type.mMax));
    if (mDriver)
        mDriver->DynEQFrequencyDragged(band->mSubType, band->GetFreq());
}

// Finds the cut/boost index whose row is nearest to the dragged position and reports it; nothing
// is changed here. The point moves once the driver hands the new factor to SetRatioG and the next
// paint recalculates the gain. It walks the factors one by one, because the row comes from the
// factor and the threshold together.
void cDynamicsDynEQWidget::DragCutBoost(cDynamicsDynEQBand* band, QPoint p)
{
    using namespace DynamicsDynEQWidgetDetail;
    if (!mDriver)
        return;
    const double t = band->SanitiseYCoord(p.y() + mGrabOffsetY);
    double level = 0;
    double staticGain = 0;
    int c = 0;
    {
        // Only the copying is locked. The driver is called later without the lock, since a setter
        // it calls in reply takes the same mutex.
        QMutexLocker lock(&band->mStaticGainMutex);
        level = band->mAbove ? band->mThreshdBFS : cBelowLevel - band->mThreshdBFS;
        staticGain = band->mStaticGain;
        c = band->mCutBoostIndex;
    }
    // The index is signed because the walk can ask for one below 0. The test for the table's end
    // relies on the driver repeating the end factor there.
    const auto ratio = [this](int i) { return mDriver->DynEQGetRatioForCutBoost((signed char)i); };
    const auto raw = [&](int i) { return -(level * ratio(i)); };
    const auto gain = [&](int i) { return std::clamp(raw(i), -cGainLimit, cGainLimit); };
    const auto row = [&](int i) { return GetGraphPosFromGain(gain(i)); };
    // The walk goes one index at a time; the table ends where the next index's factor is the same.
    const int step = t > GetGraphPosFromGain(staticGain) ? -1 : 1;
    const auto atEnd = [&](int i) { return ratio(i + step) == ratio(i); };
    // True while an index is still past the limit the walk is leaving. If the unclamped gain is 22
    // dB, the walk down skips 19 and 17 dB, which are all drawn at +15, and starts comparing at
    // the first one within the limit.
    const auto beyondLimit = [&](int i) { return step < 0 ? raw(i) > cGainLimit : raw(i) < -cGainLimit; };
    // True until the limit ahead is reached. Indexes beyond it would all be drawn on the same row,
    // so walking on could not bring the point closer.
    const auto insideLimit = [&](int i) { return step < 0 ? gain(i) > -cGainLimit : gain(i) < cGainLimit; };
    const auto towardsTarget = [&](double y) { return step < 0 ? t > y : y > t; };
    int result = 0;
    [&] {
        int i = c + step;
        while (beyondLimit(i))
        {
            if (atEnd(i))
            {
                result = i;
                return;
            }
            i += step;
        }
        // prev is the last index passed and i the one after it; when the loop ends without
        // reaching the table's end, the target lies between their rows or i has reached the limit.
        int prev = c;
        double yprev = GetGraphPosFromGain(staticGain);
        while (insideLimit(i) && towardsTarget(row(i)))
        {
            if (atEnd(i))
            {
                result = i;
                return;
            }
            prev = i;
            yprev = row(i);
            i += step;
        }
        // If i gives the gain that is already shown, it is no step forward and prev is kept.
        // Otherwise the midpoint decides: with rows 150 and 140, a target of 144 is past 145 and
        // takes i, while 146 stays with prev.
        if (gain(i) == staticGain)
            result = prev;
        else
            result = towardsTarget((yprev + row(i)) / 2) ? i : prev;
    }();
    // Small movements that stay nearest to the current index are not reported, so the driver hears
    // only of changes.
    if (result == c)
        return;
    const sOctiveParameterType type = cDynamicsProgramDefines::GetParameterType(DYNEQ_CUT_BOOST_PARAM_TYPE);
    mDriver->DynEQCutBoostDragged(band->mSubType,
                                  cDynamicsProgramDefines::RangeLimitValue(result, type.mMin, type.mMax));
}

void cDynamicsDynEQWidget::EndMouseGesture()
{
    mDraggedBand = nullptr;
    RequestRepaint();
}

// Follows one finger at a time. Without a tracked finger, the last point in the event's list is
// taken; after that only the point with the same id counts, so further fingers do not disturb the
// drag.
bool cDynamicsDynEQWidget::touchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* taken = nullptr;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
        if (!mTouchTracking || point.id() == mTrackedTouchId)
            taken = &point;
    if (taken)
        mTrackedTouchId = taken->id();
    mTouchTracking = taken != nullptr;
    // The tracked finger is not in this event. Tracking has just been dropped, so the next event
    // may take up another finger.
    if (!taken)
    {
        event->accept();
        return true;
    }
    const QPoint position = Rounded(taken->pos());
    switch (event->type())
    {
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
        // The next touch may use any id. The held band is not released here, unlike at the end of
        // a mouse gesture.
        mTouchTracking = false;
        return true;
    case QEvent::TouchCancel:
        return true;
    default:
        return QWidget::event(event);
    }
}
