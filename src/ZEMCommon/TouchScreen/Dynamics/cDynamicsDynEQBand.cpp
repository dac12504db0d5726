/*
 * Keeps one band's values and pixel geometry, and asks the graph to recalculate or repaint when
 * they change. SetRange stores the limits and maps them to pixels; SetPixelWidth then sizes the
 * arrays, places the drag point and requests the first calculation. Range and width both depend on
 * the graph's mapping, so the graph must be able to answer position queries before either is
 * called.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQBand.h"

#include <QMutexLocker>

#include <algorithm>

cDynamicsDynEQBand::cDynamicsDynEQBand(iDynamicsDynEQBandGraph* graph, eOctiveDynEQBandSubType subType)
    : mGraph(graph)
    , mSubType(subType)
{
}

void cDynamicsDynEQBand::SetRange(UWORD minFreq, UWORD maxFreq, SWORD minGain, SWORD maxGain)
{
    mMinFreq = minFreq;
    mMaxFreq = maxFreq;
    mMinGain = minGain / 256.0;
    mMaxGain = maxGain / 256.0;
    SetRangeCoords();
}

void cDynamicsDynEQBand::SetRangeCoords()
{
    mMinX = int(mGraph->GetGraphPosFromFreq(mMinFreq));
    mMaxX = int(mGraph->GetGraphPosFromFreq(mMaxFreq));
    mTopY = int(mGraph->GetGraphPosFromGain(mMaxGain));
    mBottomY = int(mGraph->GetGraphPosFromGain(mMinGain));
}

void cDynamicsDynEQBand::SetPixelWidth(int width)
{
    mPixelWidth = std::max(width, 0);
    // The zero line is cut to a whole pixel row, and both curves start out flat on it.
    const double zero = int(mGraph->GetGraphPosFromGain(0.0));
    mSPlane.assign(size_t(mPixelWidth), std::complex<double>(0.0, 0.0));
    mDynamicCurve.assign(size_t(mPixelWidth), zero);
    mStaticCurve.assign(size_t(mPixelWidth), zero);
    SetRangeCoords();
    {
        QMutexLocker lock(&mDragPointMutex);
        mDragPointX = mGraph->GetGraphPosFromFreq(GetFreq());
        mDragPointY = mGraph->GetGraphPosFromGain(mStaticGain);
        SanitiseCoords();
    }
    // From here on the arrays have their size, so SetEQType may request calculations. A type set
    // earlier is just stored and picked up by the request below.
    mInitialised = true;
    mGraph->RequestSPlaneCalculation(this, true);
}

void cDynamicsDynEQBand::SetEQType(eOctiveDynEQBandType type)
{
    mEQType = type;
    if (mInitialised)
        mGraph->RequestSPlaneCalculation(this, true);
}

void cDynamicsDynEQBand::SetColours(QColor point, QColor curve, QColor fillPeak, QColor fillBase)
{
    mPointColour = point;
    mCurveColour = curve;
    mFillPeakColour = fillPeak;
    mFillBaseColour = fillBase;
    mGraph->RequestRepaint();
}

// Limits against the range in force now; a later SetRange does not limit the stored word again.
// The drag point is not moved and no calculation is requested.
void cDynamicsDynEQBand::SetFreq(UWORD freq)
{
    const UWORD limited = cDynamicsProgramDefines::RangeLimitValue(freq, mMinFreq, mMaxFreq);
    QMutexLocker lock(&mFreqMutex);
    mFreq = limited;
}

UWORD cDynamicsDynEQBand::GetFreq() const
{
    QMutexLocker lock(&mFreqMutex);
    return mFreq;
}

// With limit set, both coordinates are clamped, not just x.
void cDynamicsDynEQBand::SetDragPointX(double x, bool limit)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointX = x;
    if (limit)
        SanitiseCoords();
}

void cDynamicsDynEQBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointY = y;
}

double cDynamicsDynEQBand::GetDragPointX() const
{
    QMutexLocker lock(&mDragPointMutex);
    return mDragPointX;
}

double cDynamicsDynEQBand::GetDragPointY() const
{
    QMutexLocker lock(&mDragPointMutex);
    return mDragPointY;
}

void cDynamicsDynEQBand::SanitiseCoords()
{
    // The inner std::max matters because std::clamp is undefined when its upper bound is below the
    // lower: limits of 40 and 10 pin x to 40.
    mDragPointX = std::clamp(mDragPointX, double(mMinX), double(std::max(mMinX, mMaxX)));
    mDragPointY = SanitiseYCoord(mDragPointY);
}

double cDynamicsDynEQBand::SanitiseYCoord(double y) const
{
    return std::clamp(y, double(mTopY), double(std::max(mTopY, mBottomY)));
}

void cDynamicsDynEQBand::SetStaticGainCalculationDirty()
{
    QMutexLocker lock(&mStaticGainMutex);
    mStaticGainDirty = true;
}
