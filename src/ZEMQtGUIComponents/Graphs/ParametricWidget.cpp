/*
 * Holds the model of a parametric EQ graph and its mouse handling: the bands and pass filters of
 * one mode, their drivers, the selection and the dirty flags that painting works from. Values come
 * in through the setters or through a drag in UpdateGesture; both ways store the value under its
 * lock, move the band's point and ask for the curve to be evaluated at the next paint. Init runs
 * once and builds bands, sizes and drivers in that order. The selection is a band index from 0 up,
 * or -1 for the high-pass, -3 for the low-pass and -2 for nothing.
 */
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "ZEMQtGUIComponents/Graphs/GraphStyles.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidgetDriver.h"

#include <QEvent>
#include <QMouseEvent>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace ParametricWidgetTables
{
// What Init gives a band. The limits are frequency words: 10699 is 4 x 2^(10699 / 4608) = 20 Hz
// and 56622 is 20 kHz.
struct sBandSetUp
{
    UBYTE mNumberOfTypes;
    const UBYTE* mTypes; // null: the band's own list {bell}
    UWORD mMinimum;
    UWORD mMaximum;
    QRgb mColour;
};

// A band keeps a pointer to its list and starts with the first type in it, so these arrays have
// static lifetime and their order matters.
const UBYTE cLowBandTypes[3] = {ePEQLowShelf, ePEQBell, ePEQHighPass};
const UBYTE cHighBandTypes[3] = {ePEQHighShelf, ePEQBell, ePEQLowPass};
const UBYTE cHighPassOnly[1] = {ePEQHighPass};
const UBYTE cLowPassOnly[1] = {ePEQLowPass};

const sBandSetUp cFourBands[4] = {
    {3, cLowBandTypes, 10699, 26007, qRgb(192, 70, 255)},
    {0, nullptr, 14420, 36707, qRgb(50, 190, 190)},
    {0, nullptr, 32098, 54709, qRgb(50, 100, 190)},
    {3, cHighBandTypes, 41314, 56622, qRgb(250, 60, 60)},
};
const sBandSetUp cSideChainBands[2] = {
    {1, cHighPassOnly, 10699, 47406, qRgb(60, 230, 60)},
    {1, cLowPassOnly, 22611, 56622, qRgb(250, 60, 60)},
};
const sBandSetUp cSingleBand = {1, cHighPassOnly, 10699, 41314, qRgb(192, 70, 255)};

// 3840 / 256 = 15 dB either way, inside the 20 dB that the four-band graph shows.
constexpr GAIN cBandGainLimit = 3840;

// Any mode value above ePEQModeWestLowPass counts as a full channel, here and in
// HasPassFiltersInGraph. A mode added after it in the enum therefore gets four bands and both
// filters.
bool HasFourBands(cParametricWidget::ePEQModes mode)
{
    return mode == cParametricWidget::ePEQModeChannel || mode == cParametricWidget::ePEQModeChannelOverview ||
           mode == cParametricWidget::ePEQModeFourBands || mode > cParametricWidget::ePEQModeWestLowPass;
}
bool HasPassFiltersInGraph(cParametricWidget::ePEQModes mode)
{
    return mode == cParametricWidget::ePEQModeChannel || mode == cParametricWidget::ePEQModeChannelOverview ||
           mode > cParametricWidget::ePEQModeWestLowPass;
}
bool HasHighPass(cParametricWidget::ePEQModes mode)
{
    return HasPassFiltersInGraph(mode) || mode == cParametricWidget::ePEQModeHighPass ||
           mode == cParametricWidget::ePEQModeFilters || mode == cParametricWidget::ePEQModeWestHighPass;
}
bool HasLowPass(cParametricWidget::ePEQModes mode)
{
    return HasPassFiltersInGraph(mode) || mode == cParametricWidget::ePEQModeFilters ||
           mode == cParametricWidget::ePEQModeLowPass || mode == cParametricWidget::ePEQModeWestLowPass;
}
} // namespace ParametricWidgetTables

// ---- cParametricWidgetBase

cParametricWidgetBase::cParametricWidgetBase(QWidget* parent)
    : cSingleTouchWidget(parent)
    , mGraph(new cPEQGraph)
{
}

cParametricWidgetBase::~cParametricWidgetBase() = default;

// The mark is set before the paint is requested, so that paint finds it.
void cParametricWidgetBase::RequestSPlaneCalculation(cCurveData* curve)
{
    curve->MarkForCalculation();
    cDrawingUtility::Update(this);
}

// ---- cParametricWidget

cParametricWidget::cParametricWidget(QWidget* parent)
    : cParametricWidgetBase(parent)
    , mLabelStyle(GraphStyles::LabelStyle8())
    , mBorderWidth(std::max(1.0, cScreenScaling::GetScalingFactor()))
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt does not clear an opaque widget before a paint, so painting has to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cParametricWidget::~cParametricWidget()
{
    // Held until the last driver is gone: the bands are deleted first, and for that stretch the
    // drivers still exist.
    cSyscallPollLocker locker;
    CleanUpBasedOnSize();
    qDeleteAll(mBands);
    mBands.clear();
    delete mPEQDriver;
    delete mHPFDriver;
    delete mLPFDriver;
    delete mHPFBand;
    delete mLPFBand;
}

void cParametricWidget::Init(const char* name, ePEQModes mode, const char* hpfName, const char* lpfName)
{
    using namespace ParametricWidgetTables;
    if (mInitialised)
    {
        KV_ERR("Trying to setup %s on a previously set up %s!", name ? name : "", "cParametricWidget");
        return;
    }
    mMode = mode;
    // Types come first and only where the table has a list; a band without one keeps its own list,
    // which holds just the bell.
    auto setUp = [](cPEQBand* band, const sBandSetUp& s, GAIN minimum, GAIN maximum) {
        if (s.mTypes)
            band->SetAvailableEQTypes(s.mNumberOfTypes, s.mTypes);
        band->SetRange(s.mMinimum, s.mMaximum, minimum, maximum);
        band->SetColour(QColor(s.mColour));
    };
    if (HasFourBands(mode))
    {
        InitBasedOnNumberOfBands(4);
        for (int i = 0; i < 4; ++i)
            setUp(mBands[i], cFourBands[i], -cBandGainLimit, cBandGainLimit);
        mGraph->SetGainRange(-20, 20);
    }
    else
    {
        if (mode == ePEQModeSideChainFilters)
        {
            InitBasedOnNumberOfBands(2);
            for (int i = 0; i < 2; ++i)
                setUp(mBands[i], cSideChainBands[i], -cBandGainLimit, cBandGainLimit);
        }
        else if (mode == ePEQModeSingleBand)
        {
            InitBasedOnNumberOfBands(1);
            // A single band may go from -5120 / 256 = -20 dB to 1280 / 256 = 5 dB, which the graph
            // range of -25 to 6 dB below contains.
            setUp(mBands[0], cSingleBand, -5120, 1280);
        }
        mGraph->SetGainRange(-25, 6);
        mSmallGainRange = true;
    }
    const bool inGraph = HasPassFiltersInGraph(mode);
    if (HasHighPass(mode))
    {
        mHPFBand = new cHPFBand(this, inGraph);
        // Outside a PEQ graph the filter's gain range shrinks to 0 dB, so the rectangle its point
        // may move in has no height.
        if (!inGraph)
            mHPFBand->SetGainRange(0, 0);
    }
    if (HasLowPass(mode))
    {
        mLPFBand = new cLPFBand(this, inGraph);
        if (!inGraph)
            mLPFBand->SetGainRange(0, 0);
    }
    // Has to follow the gain range and the creation of the bands: it turns both into pixels. The
    // drivers come later still, so that the values they bring find bands with a size.
    InitBasedOnSize();
    MarkScaleDirty();
    // SetBypass may be called off the GUI thread; the queued connection brings the redraw request
    // back to it. The check at the top of Init keeps this to one connection.
    connect(this, &cParametricWidget::BypassSignal, this, &cParametricWidget::BypassEvent, Qt::QueuedConnection);

    cSyscallPollLocker locker;
    if (!mBands.isEmpty())
        mPEQDriver = new cParametricWidgetDriver(name, UBYTE(mBands.size()), this);
    if (mHPFBand)
        mHPFDriver = new cHPFWidgetDriver(hpfName, this);
    if (mLPFBand)
        mLPFDriver = new cLPFWidgetDriver(lpfName, this);
    // Set before the drivers are asked to ReSend; from here on mouse presses and moves are
    // accepted too.
    mInitialised = true;
    if (mPEQDriver)
        mPEQDriver->ReSend();
    if (mHPFDriver)
        mHPFDriver->ReSend();
    if (mLPFDriver)
        mLPFDriver->ReSend();
}

void cParametricWidget::InitBasedOnNumberOfBands(UBYTE count)
{
    qDeleteAll(mBands);
    mBands.clear();
    for (int i = 0; i < count; ++i)
        mBands.append(new cPEQBand(this));
    // Replacing the bands destroys the ones the driver was watching, so it has to watch the new
    // ones. During Init there is no driver yet.
    if (mPEQDriver)
        mPEQDriver->WatchBands();
}

void cParametricWidget::InitBasedOnSize()
{
    // The graph goes first, because the array lengths and the bands' pixel positions below are
    // taken from it.
    mGraph->Resize(size());
    const float y0 = mGraph->GetGraphPosFromGain(0.0);
    // Until the sum is next worked out it is a flat line on the 0 dB row, cut to a whole pixel.
    mSummedPixels.assign(mGraph->Width(), float(int(y0)));
    mSummedDb.assign(mGraph->Width(), 0.0);
    if (mHPFBand)
        mHPFBand->SetPixelWidth(mGraph.get());
    if (mLPFBand)
        mLPFBand->SetPixelWidth(mGraph.get());
    for (cPEQBand* band : mBands)
        band->SetPixelWidth(mGraph.get());
    mSummedDirty = true;
    mInnerPath = QPainterPath();
    // With both radii 0 this is a plain rectangle inside the border: 300 x 200 with a border of 1
    // gives 298 x 198.
    mInnerPath.addRoundedRect(
        QRectF(mBorderWidth, mBorderWidth, width() - 2 * mBorderWidth, height() - 2 * mBorderWidth), 0, 0);
}

void cParametricWidget::CleanUpBasedOnSize()
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<double>().swap(mSummedDb);
    std::vector<float>().swap(mSummedPixels);
}

bool cParametricWidget::BandInRange(UBYTE band) const
{
    if (band < mBands.size())
        return true;
    KV_ERR("Band out of range!");
    return false;
}

// Stores the gain as it came, with no clamp to the band's range, then moves the point to the
// matching row. The two locks are taken one after the other, never together. A gain of 1536 is
// 1536 / 256 = 6 dB; the row is cut to a whole pixel while the gain keeps its full precision.
void cParametricWidget::SetGain(UBYTE band, GAIN gain)
{
    if (!BandInRange(band))
        return;
    cPEQBand* b = mBands[band];
    {
        QMutexLocker locker(&b->mGainLock);
        b->StoreGain(gain);
    }
    {
        QMutexLocker locker(&b->mPointLock);
        b->StorePointY(int(GetGraphPosFromGain(gain / 256.0)));
    }
    emit GainChanged(band, gain);
    RequestSPlaneCalculation(b);
}

// Works like SetGain along the other axis: the word is stored unclamped and the point moves to its
// column.
void cParametricWidget::SetFreq(UBYTE band, UWORD frequency)
{
    if (!BandInRange(band))
        return;
    cPEQBand* b = mBands[band];
    {
        QMutexLocker locker(&b->mFrequencyLock);
        b->StoreFrequency(frequency);
    }
    {
        QMutexLocker locker(&b->mPointLock);
        b->StorePointX(int(GetGraphPosFromFreq(frequency)));
    }
    emit FrequencyChanged(band, frequency);
    RequestSPlaneCalculation(b);
}

void cParametricWidget::SetQ(UBYTE band, UWORD width)
{
    if (!BandInRange(band))
        return;
    // The high byte is the table index: 6400 >> 8 = 25 is one past the last entry and is drawn as
    // 24. The word itself is stored unchanged, so GetGraphQ returns what was set.
    if ((width >> 8) >= PEQCurve::cWidthCount)
        KV_ERR("Width index %d of band %d beyond the table - drawn as %d", width >> 8, band, PEQCurve::cWidthCount - 1);
    cPEQBand* b = mBands[band];
    {
        QMutexLocker locker(&b->mWidthLock);
        b->StoreWidth(width);
    }
    RequestSPlaneCalculation(b);
}

void cParametricWidget::SetEQType(UBYTE band, UBYTE type)
{
    if (!BandInRange(band))
        return;
    mBands[band]->SetEQType(type);
    emit EQTypeChanged(band);
}

void cParametricWidget::SetBandBypass(UBYTE band, UBYTE bypass)
{
    if (BandInRange(band))
        mBands[band]->SetBandBypass(bypass);
    // Bypass changes what goes into the sum, so the sum is marked stale; no evaluation of the
    // band's curve is requested here.
    mSummedDirty = true;
    cDrawingUtility::Update(this);
}

void cParametricWidget::SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum)
{
    if (!BandInRange(band))
        return;
    mBands[band]->SetFreqRange(minimum, maximum);
    // The rectangle that limits a drag is derived from the range and has to be refreshed after it.
    mBands[band]->SetFreqRangeCoords();
}

// Like the getters below, returns 0 for a band that does not exist. Since 0 is also a valid value,
// only the trace tells the two apart.
GAIN cParametricWidget::GetGraphGain(UBYTE band) const
{
    return BandInRange(band) ? mBands[band]->Gain() : 0;
}
UWORD cParametricWidget::GetGraphFreq(UBYTE band) const
{
    return BandInRange(band) ? mBands[band]->Frequency() : 0;
}
UWORD cParametricWidget::GetGraphQ(UBYTE band) const
{
    return BandInRange(band) ? mBands[band]->Width() : 0;
}
UBYTE cParametricWidget::GetEQType(UBYTE band) const
{
    return BandInRange(band) ? mBands[band]->EQType() : 0;
}
UBYTE cParametricWidget::GetBandBypass(UBYTE band) const
{
    return BandInRange(band) ? mBands[band]->BandBypass() : 0;
}
UWORD cParametricWidget::GetFreqRangeMin(UBYTE band) const
{
    return BandInRange(band) ? mBands[band]->MinimumFrequency() : 0;
}
UWORD cParametricWidget::GetFreqRangeMax(UBYTE band) const
{
    return BandInRange(band) ? mBands[band]->MaximumFrequency() : 0;
}

// Traces and returns null when the mode has no high-pass. The HPF getters then fall back to a
// default and the HPF setters do nothing.
cHPFBand* cParametricWidget::GetPreampHPFBand() const
{
    if (!mHPFBand)
        KV_ERR("HPF not available - will return null!");
    return mHPFBand;
}

cLPFBand* cParametricWidget::GetPreampLPFBand() const
{
    if (!mLPFBand)
        KV_ERR("LPF not available - will return null!");
    return mLPFBand;
}

UWORD cParametricWidget::GetHPFGraphFreq() const
{
    const cHPFBand* band = GetPreampHPFBand();
    return band ? band->GetGraphFreq() : 0;
}

eHighPassType cParametricWidget::GetHPFType() const
{
    const cHPFBand* band = GetPreampHPFBand();
    return band ? band->GetHPFType() : eHighPass12dBButterworth;
}

void cParametricWidget::SetHPFFreq(UWORD frequency)
{
    if (cHPFBand* band = GetPreampHPFBand())
        band->SetPFFreq(frequency);
}

void cParametricWidget::SetHPFType(eHighPassType type)
{
    if (cHPFBand* band = GetPreampHPFBand())
        band->SetHPFType(type);
}

void cParametricWidget::SetHPFBypass(UBYTE bypass)
{
    if (cHPFBand* band = GetPreampHPFBand())
        band->SetBypassed(bypass != 0);
}

UWORD cParametricWidget::GetLPFGraphFreq() const
{
    const cLPFBand* band = GetPreampLPFBand();
    return band ? band->GetGraphFreq() : 0;
}

void cParametricWidget::SetLPFFreq(UWORD frequency)
{
    if (cLPFBand* band = GetPreampLPFBand())
        band->SetPFFreq(frequency);
}

void cParametricWidget::SetLPFBypass(UBYTE bypass)
{
    if (cLPFBand* band = GetPreampLPFBand())
        band->SetBypassed(bypass != 0);
}

void cParametricWidget::SetBypass(bool bypass)
{
    // Stored before the signal goes out, so the redraw that follows sees the new state.
    mBypass = bypass;
    emit BypassSignal();
}

void cParametricWidget::BypassEvent()
{
    MarkScaleDirty();
}

// The display options go through here, because they change the drawn scale and not the curves; no
// band is evaluated again.
void cParametricWidget::MarkScaleDirty()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cParametricWidget::SetFillSeparateCurves(bool FillCurves)
{
    mFillSeparateCurves = FillCurves;
    cDrawingUtility::Update(this);
}

void cParametricWidget::SetUseAltFreqValues(bool on)
{
    mUseAltFreqValues = on;
    MarkScaleDirty();
}

void cParametricWidget::DimMinorGridLines(bool on)
{
    mDimMinorGridLines = on;
    MarkScaleDirty();
}

void cParametricWidget::HideAllGridLines(bool on)
{
    mHideAllGridLines = on;
    MarkScaleDirty();
}

void cParametricWidget::SetAlwaysLabelAxes(bool on)
{
    mAlwaysLabelAxes = on;
    MarkScaleDirty();
}

void cParametricWidget::HideBorder(bool on)
{
    mHideBorder = on;
    MarkScaleDirty();
}

void cParametricWidget::SetOpaqueCornerColour(QColor colour)
{
    // Forces full opacity: (10, 20, 30) with alpha 80 is kept with alpha 255.
    colour.setAlpha(255);
    mOpaqueCornerColour = colour;
    MarkScaleDirty();
}

void cParametricWidget::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    MarkScaleDirty();
}

void cParametricWidget::SetFontStyle(sFontStyle style)
{
    mLabelStyle = style;
    UpdateScale();
}

void cParametricWidget::UpdateScale()
{
    // With the grid hidden or the widget disabled nothing is redrawn now. The new style still
    // shows up later, because HideAllGridLines and an enabled change both mark the scale dirty.
    if (!mHideAllGridLines && isEnabled())
        MarkScaleDirty();
}

void cParametricWidget::SetGraphFreqRange(UWORD minimum, UWORD maximum)
{
    mGraph->SetFreqRange(minimum, maximum);
}

// The three ExternalSelect methods set the selection without emitting a band-selected signal, so
// whoever selects from outside does not get its own choice back.
void cParametricWidget::ExternalSelectPEQBand(UBYTE Band)
{
    if (Band >= mBands.size())
    {
        KV_ERR("Unhandled band:%d", Band);
        return;
    }
    mSelectedBand = Band;
    cDrawingUtility::Update(this);
}

void cParametricWidget::ExternalSelectHPFBand()
{
    mSelectedBand = -1;
    cDrawingUtility::Update(this);
}

void cParametricWidget::ExternalSelectLPFBand()
{
    mSelectedBand = -3;
    cDrawingUtility::Update(this);
}

// The low-pass and high-pass codes have signals of their own, and clearing the selection (-2)
// emits none.
void cParametricWidget::SelectBand(short band, bool emitSignal)
{
    mSelectedBand = band;
    if (emitSignal)
    {
        if (band == -3)
            emit LPFBandSelected();
        else if (band == -1)
            emit HPFBandSelected();
        else if (band != -2)
            emit PEQBandSelected(SBYTE(band));
    }
    cDrawingUtility::Update(this);
}

// The square around a point that counts as touching it: at scale 1, (100, 50) gives a 16 x 16
// square from (92, 42).
QRect cParametricWidget::GetRect(QPoint point) const
{
    const double s = cScreenScaling::GetScalingFactor();
    return QRect(int(point.x() - 8 * s), int(point.y() - 8 * s), int(8 * s + 8 * s), int(8 * s + 8 * s));
}

void cParametricWidget::BeginGesture(QPoint point)
{
    // True when there are no bands and exactly one of the two filters. That filter is then grabbed
    // from anywhere in the graph, however far the press is from its point.
    const bool oneFilterOnly = mBands.isEmpty() && (mHPFBand != nullptr) != (mLPFBand != nullptr);
    if (oneFilterOnly)
    {
        cPFBand* band = mHPFBand ? static_cast<cPFBand*>(mHPFBand) : mLPFBand;
        // The offset keeps the point from jumping to the cursor: with the point at column 120 and
        // a press at 100 it is 20, so a move to 110 puts the point at 130.
        mDragOffsetX = band->PointX() - point.x();
        mDragOffsetY = band->PointY() - point.y();
        SelectBand(mHPFBand ? -1 : -3, true);
        return;
    }
    // A press further away than this, 32 at scale 1, grabs nothing.
    UWORD best = UWORD(int(32 * cScreenScaling::GetScalingFactor()));
    const cCurveData* candidate = nullptr;
    short candidateIndex = -2;
    auto visit = [&](const cCurveData* band, short index) {
        const unsigned distance = cUIUtility::GetLocationDelta(point, GetRect(QPoint(band->PointX(), band->PointY())));
        // The strict comparison lets the first one visited win a tie: high-pass, then low-pass,
        // then the bands in ascending order. Hidden filters are not visited.
        if (distance < best)
        {
            best = UWORD(distance);
            candidate = band;
            candidateIndex = index;
        }
    };
    if (mHPFBand && mHPFBand->IsVisible())
        visit(mHPFBand, -1);
    if (mLPFBand && mLPFBand->IsVisible())
        visit(mLPFBand, -3);
    for (int i = 0; i < mBands.size(); ++i)
        visit(mBands[i], short(i));
    if (!candidate)
    {
        // A press on empty space clears the selection without a signal, and UpdateGesture then
        // ignores the moves.
        mSelectedBand = -2;
        cDrawingUtility::Update(this);
        return;
    }
    mDragOffsetX = candidate->PointX() - point.x();
    mDragOffsetY = candidate->PointY() - point.y();
    SelectBand(candidateIndex, true);
}

void cParametricWidget::UpdateGesture(QPoint point)
{
    if (mSelectedBand == -2)
        return;
    if (mSelectedBand == -1 || mSelectedBand == -3)
    {
        // Pass filters have no gain to drag, so only the column follows the mouse.
        cPFBand* band = mSelectedBand == -1 ? static_cast<cPFBand*>(mHPFBand) : mLPFBand;
        if (!band)
            return;
        bool columnChanged = false;
        {
            QMutexLocker locker(&band->mPointLock);
            const int columnBefore = band->PointX();
            band->StorePointX(point.x() + mDragOffsetX);
            band->SanitiseCoords();
            // Compared after the clamp: pushing on against the edge of the range leaves the
            // frequency as it was.
            columnChanged = band->PointX() != columnBefore;
        }
        if (columnChanged)
        {
            QMutexLocker locker(&band->mFrequencyLock);
            band->StoreFrequency(mGraph->GetFreqFromGraphPos(band));
        }
        RequestSPlaneCalculation(band);
        return;
    }
    cPEQBand* band = Band(mSelectedBand);
    if (!band)
        return;
    bool rowChanged = false;
    bool columnChanged = false;
    {
        QMutexLocker locker(&band->mPointLock);
        const int rowBefore = band->PointY();
        const int columnBefore = band->PointX();
        band->StorePointX(point.x() + mDragOffsetX);
        // A type without gain keeps its row, so rowChanged stays false unless the clamp itself
        // moves the point.
        if (band->UsesGain())
            band->StorePointY(point.y() + mDragOffsetY);
        band->SanitiseCoords();
        rowChanged = band->PointY() != rowBefore;
        columnChanged = band->PointX() != columnBefore;
    }
    // Each value follows the point only along the axis it moved on: a drag
    // along the row keeps the gain the band had and a drag up or down keeps
    // its frequency, rather than snapping either to the pixel it sits on.
    if (rowChanged)
    {
        // Taken only after the point lock has been released, as in the setters. The gain stored
        // here is a watched value, and that is how a driver watching the band is woken by a drag;
        // this method emits no GainChanged or FrequencyChanged.
        QMutexLocker locker(&band->mGainLock);
        band->StoreGain(GAIN(mGraph->GetGainFromGraphPos(band)));
    }
    if (columnChanged)
    {
        QMutexLocker locker(&band->mFrequencyLock);
        band->StoreFrequency(mGraph->GetFreqFromGraphPos(band));
    }
    RequestSPlaneCalculation(band);
}

void cParametricWidget::mousePressEvent(QMouseEvent* event)
{
    // Before Init has finished there are no complete bands to grab, so the press is left
    // unaccepted.
    if (event->button() != Qt::LeftButton || !mInitialised || !isEnabled())
        return;
    event->accept();
    BeginGesture(event->localPos().toPoint());
}

void cParametricWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mInitialised || !isEnabled())
        return;
    UpdateGesture(event->localPos().toPoint());
}

void cParametricWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidgetBase::resizeEvent(event);
    // The curve arrays hold one entry per column, so a new size means new arrays and new point
    // positions before the next paint.
    InitBasedOnSize();
    MarkScaleDirty();
}

void cParametricWidget::changeEvent(QEvent* event)
{
    cParametricWidgetBase::changeEvent(event);
    // The scale is marked directly and not through UpdateScale, which does nothing while the
    // widget is disabled.
    if (event->type() == QEvent::EnabledChange)
        MarkScaleDirty();
}
