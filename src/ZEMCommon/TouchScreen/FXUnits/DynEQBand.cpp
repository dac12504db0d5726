/*
 * Keeps a band's frequency, pixel limits and drag point, and converts ranges to pixels through the
 * graph's own scales. Changes of width or filter type end in a recalculation request to the graph,
 * while changes of frequency, drag point or static-gain flag are only stored.
 */
#include "ZEMCommon/TouchScreen/FXUnits/DynEQBand.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QMutexLocker>

#include <algorithm>

cDynEQBand::cDynEQBand(cDynEQWidget* widget, int bandIndex)
    : mWidget(widget)
    , mBandIndex(bandIndex)
{
}

void cDynEQBand::SetRange(UWORD minFreq, UWORD maxFreq, short minGain, short maxGain)
{
    mMinFreq = minFreq;
    mMaxFreq = maxFreq;
    // The division is done in double, so fractions of a dB survive: -4736 becomes -18.5.
    mMinRangeGain = minGain / 256.0;
    mMaxRangeGain = maxGain / 256.0;
    SetRangeCoords();
}

void cDynEQBand::SetRangeCoords()
{
    mMinX = int(mWidget->GetGraphPosFromFreq(mMinFreq));
    mMaxX = int(mWidget->GetGraphPosFromFreq(mMaxFreq));
    // Pixel rows count downwards, so the highest gain gives the smallest y.
    mMinY = int(mWidget->GetGraphPosFromGain(mMaxRangeGain));
    mMaxY = int(mWidget->GetGraphPosFromGain(mMinRangeGain));
}

void cDynEQBand::SanitiseCoords()
{
    if (mDragPointX > mMaxX)
        mDragPointX = mMaxX;
    else if (mDragPointX < mMinX)
        mDragPointX = mMinX;
    if (mDragPointY > mMaxY)
        mDragPointY = mMaxY;
    else if (mDragPointY < mMinY)
        mDragPointY = mMinY;
}

void cDynEQBand::SetPixelWidth(int pixelWidth)
{
    // A negative width would turn into a huge size in the size_t conversions below.
    mPixelWidth = std::max(pixelWidth, 0);
    const double zeroY = int(mWidget->GetGraphPosFromGain(0.0));
    mResponse.assign(size_t(mPixelWidth), std::complex<double>(0.0, 0.0));
    mDynamicCurve.assign(size_t(mPixelWidth), zeroY);
    mStaticCurve.assign(size_t(mPixelWidth), zeroY);
    // The clamp of the drag point below needs limits that match the graph's present scale.
    SetRangeCoords();
    {
        QMutexLocker lock(&mDragPointMutex);
        mDragPointX = mWidget->GetGraphPosFromFreq(GetFreq());
        mDragPointY = mWidget->GetGraphPosFromGain(mStaticGain);
        SanitiseCoords();
    }
    // Until now SetEQType() only stored the type; the request below covers any such earlier
    // change.
    mPixelArraysAllocated = true;
    mWidget->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetEQType(eDynEQBandType type)
{
    mEQType = type;
    if (mPixelArraysAllocated)
        mWidget->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetColours(QColor colour, QColor curveColour, QColor fillColour)
{
    mColour = colour;
    mCurveColour = curveColour;
    mFillColour = fillColour;
    mWidget->RequestRepaint();
}

QRect cDynEQBand::GetRect() const
{
    const double s = cScreenScaling::GetScalingFactor();
    QMutexLocker lock(&mDragPointMutex);
    // Centred on the drag point: at scale 1 a point at (100, 50) gives a 12 by 12 square from (94,
    // 44).
    const int side = int(12 * s);
    return QRect(int(mDragPointX - 6 * s), int(mDragPointY - 6 * s), side, side);
}

void cDynEQBand::SetFreq(UWORD freq)
{
    // SetRange() has to come first, as both limits start at 0.
    const UWORD limited = cFXProgramDefine::RangeLimitValue(freq, mMinFreq, mMaxFreq);
    QMutexLocker lock(&mFreqMutex);
    mFreq = limited;
}

UWORD cDynEQBand::GetFreq() const
{
    QMutexLocker lock(&mFreqMutex);
    return mFreq;
}

void cDynEQBand::SetDragPointX(double x, bool sanitise)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointX = x;
    if (sanitise)
        SanitiseCoords();
}

// Stores y as given; unlike SetDragPointX(), it offers no clamp.
void cDynEQBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointY = y;
}

double cDynEQBand::GetDragPointX() const
{
    QMutexLocker lock(&mDragPointMutex);
    return mDragPointX;
}

double cDynEQBand::GetDragPointY() const
{
    QMutexLocker lock(&mDragPointMutex);
    return mDragPointY;
}

void cDynEQBand::SetStaticGainCalculationDirty()
{
    QMutexLocker lock(&mStaticGainMutex);
    mStaticGainCalculationDirty = true;
}
