/*
 * Turns the compressor's parameters into pixel data for QML: one y coordinate per pixel column, a
 * drag point and the make-up line's offset. A setter stores its value and emits its signal. Those
 * for width and height also recompute the curve, whereas after a change of threshold, ratio, depth
 * or type updateLineCalculation has to be called. It chooses one of two calculations by type, and
 * both refill the same coordinate list before they signal.
 */
#include "ZEMQtGUIComponents/Graphs/ZEMCompQmlBackEnd.h"

#include "DedodUri/Protocol/eCompressType.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Graphs/CompressorCurve.h"

#include <QtQml/qqml.h>

#include <cmath>
#include <vector>

namespace
{
// The level span of the graph in dB.
constexpr float cCompCurveSpan = 92.0f;
} // namespace

cZEMCompQmlBackEnd::cZEMCompQmlBackEnd(QQuickItem* parent)
    : QQuickItem(parent)
    , mParentItem(parent)
{
}

cZEMCompQmlBackEnd::~cZEMCompQmlBackEnd() = default;

void cZEMCompQmlBackEnd::RegisterQmlTypes()
{
    // Needed when this code is linked as a static library, where a resource does not register
    // itself.
    Q_INIT_RESOURCE(CompressorCurveQml);
    qmlRegisterType<cZEMCompQmlBackEnd>("KVQml", 1, 0, "ZEMCompQmlBackEnd");
}

// Rounds up: a width of 100.2 gives 101 columns, 0 to 100. A zero or negative width gives none.
int cZEMCompQmlBackEnd::Columns() const
{
    // Every column i while i < width.
    return mWidth > 0.0 ? int(std::ceil(mWidth)) : 0;
}

void cZEMCompQmlBackEnd::updateLineCalculation()
{
    switch (mType)
    {
    case eCompressManualPeak:
    case eCompressManualRMS:
    case eCompressOpto:
    case eCompress16T:
    case eCompress16VU:
    case eCompressPeakLimiter76:
        CalculateCompressorLine();
        break;
    case eCompressDucker:
        CalculateDuckerLine();
        break;
    default:
        // An unlisted type leaves the previous coordinates in place and emits nothing.
        KV_ERR("Unhandled Comp Type: %d", mType);
        break;
    }
}

void cZEMCompQmlBackEnd::CalculateCompressorLine()
{
    // Negative because y grows downwards: at a height of 184 the factor is -2, so a level of -20
    // lands on y 40 and a level of 0 on the top edge.
    const float k = float(mHeight) / -cCompCurveSpan;
    mYPixelCoords.clear();
    const int columns = Columns();
    std::vector<float> levels(static_cast<std::size_t>(columns));
    CompressorCurve::sParameters parameters;
    parameters.mType = mType;
    parameters.mThreshold = mThreshold;
    // A negative ratio would wrap to a large index in the unsigned word, so it is raised to 0
    // first.
    parameters.mRatioIndex = UWORD(std::max(mRatio, 0));
    parameters.mSoftKnee = mSoftKnee;
    parameters.mA76Ratio = mA76Ratio;
    parameters.mA76ABState = mA76ABState;
    parameters.mA76InGain = mA76InGain;
    // Without columns there is no buffer to fill, and -1 then leaves the drag point as it was.
    const int first = columns > 0 ? CompressorCurve::Compute(parameters, columns, levels.data()) : -1;
    mYPixelCoords.reserve(columns);
    for (int i = 0; i < columns; ++i)
        mYPixelCoords.append(qreal(levels[std::size_t(i)] * k));
    if (first >= 0)
        mThresholdDragPoint = QPointF(first - 0.5, mYPixelCoords.at(first));
    emit yPixelCoordsChanged();
    emit thresholdDragPointChanged();
}

void cZEMCompQmlBackEnd::CalculateDuckerLine()
{
    // n is the column where ducking starts and p the drop in pixels. With a height of 184, a
    // threshold of -26 and a depth of 23, n is 46 / 92 * 184 = 92 and p is 92 - 46 = 46. Column 91
    // then gets y 93 on the unity line, and column 92 gets 184 + 46 - 92 = 138.
    const int n = int((mThreshold + 72) / cCompCurveSpan * mHeight);
    const int p = n - int((mThreshold - mDepth + 72) / cCompCurveSpan * mHeight);
    mYPixelCoords.clear();
    const int columns = Columns();
    mYPixelCoords.reserve(columns);
    for (int i = 0; i < columns; ++i)
        mYPixelCoords.append(i < n ? mHeight - i : mHeight + p - i);
    emit yPixelCoordsChanged();
    emit thresholdDragPointChanged();
}

void cZEMCompQmlBackEnd::SetMakeupGainOffset(float gain)
{
    // A positive gain moves the line up, so 6 dB at a height of 184 gives -12. The cast drops any
    // fraction towards zero.
    mMakeupGainOffset = int(float(mHeight) / -cCompCurveSpan * gain);
    emit yPixelMakeupGainChanged();
}

void cZEMCompQmlBackEnd::SetWidthInPixels(double width)
{
    mWidth = width;
    emit widthInPixelsChanged();
    updateLineCalculation();
}

void cZEMCompQmlBackEnd::SetHeightInPixels(double height)
{
    mHeight = height;
    emit heightInPixelsChanged();
    updateLineCalculation();
}

void cZEMCompQmlBackEnd::SetMakeUpGain(float gain)
{
    mMakeUpGain = gain;
    emit makeUpGainChanged();
    if (mType != eCompressPeakLimiter76)
        SetMakeupGainOffset(mMakeUpGain);
}

void cZEMCompQmlBackEnd::SetA76OutGain(float gain)
{
    mA76OutGain = gain;
    emit amplifier76OutGainChanged();
    if (mType == eCompressPeakLimiter76)
        SetMakeupGainOffset(mA76OutGain);
}

void cZEMCompQmlBackEnd::SetType(int type)
{
    const int old = mType;
    mType = type;
    emit typeChanged();
    // This type's make-up line follows the output gain and the other types' line the make-up gain,
    // so only a change into or out of it needs a new offset.
    if (type == eCompressPeakLimiter76)
        SetMakeupGainOffset(mA76OutGain);
    else if (old == eCompressPeakLimiter76)
        SetMakeupGainOffset(mMakeUpGain);
}

void cZEMCompQmlBackEnd::SetThreshold(float threshold)
{
    mThreshold = threshold;
    emit thresholdChanged();
}

void cZEMCompQmlBackEnd::SetRatio(int ratio)
{
    mRatio = ratio;
    emit ratioChanged();
}

void cZEMCompQmlBackEnd::SetSoftKnee(bool softKnee)
{
    mSoftKnee = softKnee;
    emit softKneeChanged();
}

void cZEMCompQmlBackEnd::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    emit bypassedChanged();
}

void cZEMCompQmlBackEnd::SetDepth(float depth)
{
    mDepth = depth;
    emit depthChanged();
}

void cZEMCompQmlBackEnd::SetA76Ratio(int ratio)
{
    mA76Ratio = ratio;
    emit amplifier76RatioChanged();
}

void cZEMCompQmlBackEnd::SetA76ABState(bool state)
{
    mA76ABState = state;
    emit amplifier76ABStateChanged();
}

void cZEMCompQmlBackEnd::SetA76InGain(float gain)
{
    mA76InGain = gain;
    emit amplifier76InGainChanged();
}
