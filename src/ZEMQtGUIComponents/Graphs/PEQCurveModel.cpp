/*
 * Computes the frequency response of equaliser and pass filter bands, one value per pixel column,
 * and converts between frequency or gain and graph position. The graph holds the scales and a
 * table of angular frequencies for its columns, and the bands read both. Setters that alter a
 * band's filter ask the owner for a calculation; UpdateSPlaneCalculation then evaluates the band's
 * analogue transfer function at each column and hands the magnitude to StoreColumn. Those requests
 * pass only after SetPixelWidth has sized the band's buffers, which has to be repeated when the
 * graph's width changes.
 */
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace PEQCurve
{
// Divisors for the bell's bandwidth term: a larger entry gives a smaller term and so a narrower
// bell.
const double cWidthTable[cWidthCount] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041,  2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022,
};

double MagnitudeToDb(double magnitude)
{
    // log10(0) would be minus infinity, so a zero magnitude becomes cSilence. A magnitude of 0.5
    // gives about -6 dB.
    return magnitude == 0.0 ? cSilence : 20.0 * std::log10(magnitude);
}

namespace
{
// |a s^2 + b s + c| at s = j omega: (c - a omega^2) + j b omega.
inline double QuadraticMagnitude(double a, double b, double c, double omega, double omegaSquared)
{
    return std::hypot(c - a * omegaSquared, b * omega);
}
// |a s + c| at s = j omega.
inline double LinearMagnitude(double a, double c, double omega)
{
    return std::hypot(c, a * omega);
}
// A second-order high-pass s^2 / (s^2 + (W / q) s + W^2).
inline double HighPass2(double w, double q, double omega, double omegaSquared)
{
    return QuadraticMagnitude(1.0, 0.0, 0.0, omega, omegaSquared) /
           QuadraticMagnitude(1.0, w / q, w * w, omega, omegaSquared);
}
} // namespace
} // namespace PEQCurve

const QColor HPFBandSmallColour(110, 189, 70);
const QColor LPFBandSmallColour(243, 235, 40);

// ---- cPEQGraph

cPEQGraph::cPEQGraph()
    : mMinimumWord(FreqToUWORD(20.0))
    , mMaximumWord(FreqToUWORD(20000.0))
{
}

cPEQGraph::~cPEQGraph() = default;

void cPEQGraph::Resize(const QSize& size)
{
    if (size.width() == mWidth)
        return;
    mWidth = static_cast<UWORD>(size.width());
    mHeight = static_cast<UWORD>(size.height());
    UpdateYAxis();
    UpdateXAxis();
}

void cPEQGraph::SetGainRange(signed char minimum, signed char maximum)
{
    // An empty or reversed range would give the pixel scale a zero or negative span to divide by,
    // so the old range stays.
    if (maximum <= minimum)
    {
        KV_ERR("Gain range %d to %d is empty - ignored", minimum, maximum);
        return;
    }
    mMinimumGain = minimum;
    mMaximumGain = maximum;
    UpdateYAxis();
}

void cPEQGraph::UpdateYAxis()
{
    // The range is empty only before the owner sets one: no scale yet.
    if (mMaximumGain > mMinimumGain)
        mPixelsPerDb = double(mHeight) / double(mMaximumGain - mMinimumGain);
}

void cPEQGraph::SetFreqRange(UWORD minimum, UWORD maximum)
{
    // The position conversions divide by the span between the two words, so it must stay above
    // zero.
    if (maximum <= minimum)
    {
        KV_ERR("Frequency range %u to %u is empty - ignored", minimum, maximum);
        return;
    }
    mMinimumWord = minimum;
    mMaximumWord = maximum;
    mMinimumFrequency = UWORDToFreq(minimum);
    mMaximumFrequency = UWORDToFreq(maximum);
    UpdateXAxis();
}

void cPEQGraph::UpdateXAxis()
{
    // The tables are built aside and swapped in, so the members are replaced only once all columns
    // are filled.
    std::vector<double> omega(mWidth);
    std::vector<double> omegaSquared(mWidth);
    const int span = int(mMaximumWord) - int(mMinimumWord);
    for (int i = 0; i < mWidth; ++i)
    {
        // Columns are spaced evenly in frequency words, not in hertz. Multiplying before dividing
        // keeps the fraction: with a span of 1000 and 400 columns, column 3 lies 7 words above the
        // minimum, where dividing first would give 6.
        const UWORD word = static_cast<UWORD>(int(mMinimumWord) + int(SLONG(span) * i / mWidth));
        omega[i] = UWORDToFreq(word) * 2 * PEQCurve::cPi;
        omegaSquared[i] = omega[i] * omega[i];
    }
    mOmega.swap(omega);
    mOmegaSquared.swap(omegaSquared);
}

float cPEQGraph::YOrigin() const
{
    return float(mMaximumGain * mPixelsPerDb);
}

float cPEQGraph::GetGraphPosFromGain(double dB) const
{
    // Positions grow downwards from the maximum gain. The added half turns a later cut to int into
    // rounding: with a maximum of 18 dB and 2.2 pixels per dB, 0 dB lies at 39.6, becomes 40.1 and
    // lands on row 40.
    return float((mMaximumGain - dB) * mPixelsPerDb + 0.5);
}

float cPEQGraph::GetGraphPosFromFreq(UWORD word) const
{
    // Signed arithmetic lets a word below the minimum give a negative position instead of wrapping
    // to a huge one.
    const SLONG product = (SLONG(word) - SLONG(mMinimumWord)) * SLONG(mWidth);
    return float(product) / float(int(mMaximumWord) - int(mMinimumWord));
}

UWORD cPEQGraph::GetFreqFromGraphPos(UWORD x) const
{
    // A graph that has not been sized has no columns, and the division by its width below would
    // fail.
    if (mWidth == 0)
    {
        KV_ERR("Graph has no columns - no frequency at %u", x);
        return mMinimumWord;
    }
    return static_cast<UWORD>(int(mMinimumWord) + (int(mMaximumWord) - int(mMinimumWord)) * int(x) / int(mWidth));
}

double cPEQGraph::GetGainFromGraphPos(UWORD y) const
{
    // The result is in 1/256 dB: with a maximum of 18 dB and 2 pixels per dB, y = 6 is 15 dB and
    // returns 3840.
    return (mMaximumGain - y / mPixelsPerDb) * 256;
}

UWORD cPEQGraph::GetFreqFromGraphPos(const cCurveData* band) const
{
    const int x = band->PointX();
    // A point at or past an edge yields the band's exact limit. One pixel can span many words, so
    // converting the position alone could miss the limit.
    if (x <= band->Left())
        return band->MinimumFrequency();
    if (x >= band->Right())
        return band->MaximumFrequency();
    return GetFreqFromGraphPos(static_cast<UWORD>(x));
}

double cPEQGraph::GetGainFromGraphPos(const cCurveData* band) const
{
    const int y = band->PointY();
    double dB;
    if (y <= band->Top())
        dB = band->MaximumGain();
    else if (y >= band->Bottom())
        dB = band->MinimumGain();
    else
        dB = mMaximumGain - y / mPixelsPerDb;
    return dB * 256;
}

// ---- cCurveData

cCurveData::cCurveData(cParametricWidgetBase* owner)
    : mOwner(owner)
{
}

cCurveData::~cCurveData() = default;

void cCurveData::SetPixelWidth(const cPEQGraph* graph)
{
    Cleanup();
    const float y0 = graph->GetGraphPosFromGain(0.0);
    // Until a calculation fills them, the columns hold a flat line at 0 dB, cut to a whole pixel.
    mResponsePixels.assign(graph->Width(), float(static_cast<UWORD>(y0)));
    mResponseDb.assign(graph->Width(), 0.0);
    // The limits in pixels come first, because SanitiseCoords clamps the point against them.
    SetRangeCoords();
    {
        QMutexLocker locker(&mPointLock);
        mPointX = int(graph->GetGraphPosFromFreq(mFrequency));
        mPointY = int(graph->GetGraphPosFromGain(mGain / 256.0));
        SanitiseCoords();
    }
    // From here on RequestCalculation passes requests to the owner; the first one is made
    // directly.
    mPixelWidthSet = true;
    mOwner->RequestSPlaneCalculation(this);
}

void cCurveData::SetRange(UWORD minimumFrequency, UWORD maximumFrequency, GAIN minimumGain, GAIN maximumGain)
{
    {
        QMutexLocker locker(&mFrequencyRangeLock);
        mMinimumFrequency = minimumFrequency;
        mMaximumFrequency = maximumFrequency;
    }
    SetGainRange(minimumGain, maximumGain);
}

void cCurveData::SetFreqRange(UWORD minimum, UWORD maximum)
{
    // Both words change under one lock, so a reader that takes it sees a matching pair. The pixel
    // limits stay as they are until SetFreqRangeCoords recomputes them.
    QMutexLocker locker(&mFrequencyRangeLock);
    mMinimumFrequency = minimum;
    mMaximumFrequency = maximum;
}

void cCurveData::SetGainRange(GAIN minimum, GAIN maximum)
{
    // Gains arrive in 1/256 dB and the limits are kept in dB: 4608 is stored as 18.0.
    mMinimumGain = minimum / 256.0;
    mMaximumGain = maximum / 256.0;
    SetGainRangeCoords();
}

void cCurveData::SetRangeCoords()
{
    SetFreqRangeCoords();
    SetGainRangeCoords();
}

void cCurveData::SetFreqRangeCoords()
{
    mLeft = SWORD(mOwner->GetGraphPosFromFreq(mMinimumFrequency));
    mRight = SWORD(mOwner->GetGraphPosFromFreq(mMaximumFrequency));
}

void cCurveData::SetGainRangeCoords()
{
    mTop = SWORD(mOwner->GetGraphPosFromGain(mMaximumGain));
    mBottom = SWORD(mOwner->GetGraphPosFromGain(mMinimumGain));
}

void cCurveData::SanitiseCoords()
{
    // Y grows downwards, so mBottom is the largest allowed y and mTop the smallest. SetPixelWidth
    // calls this with mPointLock held, so no lock is taken here.
    if (mPointX > mRight)
        mPointX = mRight.load();
    else if (mPointX < mLeft)
        mPointX = mLeft.load();
    if (mPointY > mBottom)
        mPointY = mBottom.load();
    else if (mPointY < mTop)
        mPointY = mTop.load();
}

void cCurveData::SetColour(QColor colour)
{
    {
        QMutexLocker locker(&mColourLock);
        mColour = colour;
    }
    // The repaint is requested after the lock is released, so painting that reads Colour cannot
    // find it still held by this call.
    mOwner->update();
}

QColor cCurveData::Colour() const
{
    QMutexLocker locker(&mColourLock);
    return mColour;
}

void cCurveData::Cleanup()
{
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<double>().swap(mResponseDb);
    std::vector<float>().swap(mResponsePixels);
}

bool cCurveData::TakeWatch(cNetObject* watcher)
{
    // Takes all three watches or none: if the width refuses, frequency and gain are dropped again;
    // if the frequency refuses, only the gain has to be.
    if (!mGain.TakeWatch(watcher))
        return false;
    if (mFrequency.TakeWatch(watcher))
    {
        if (mWidth.TakeWatch(watcher))
            return true;
        mFrequency.DropWatch(watcher);
    }
    mGain.DropWatch(watcher);
    return false;
}

void cCurveData::DropWatch(cNetObject* watcher)
{
    mGain.DropWatch(watcher);
    mFrequency.DropWatch(watcher);
    mWidth.DropWatch(watcher);
}

void cCurveData::RequestCalculation()
{
    // Before SetPixelWidth there are no buffers to fill, so the request is dropped; SetPixelWidth
    // makes one itself.
    if (mPixelWidthSet)
        mOwner->RequestSPlaneCalculation(this);
}

int cCurveData::BeginCalculation(const cPEQGraph* graph)
{
    // The flag falls before the work starts, so setting it again during the calculation is not
    // wiped out at the end.
    mNeedsCalculation = false;
    // The smallest size bounds the callers' loops: with 400 graph columns but 300 band entries,
    // 300 are computed and no index runs past a table.
    const size_t columns = std::min({size_t(graph->Width()), mResponseDb.size(), graph->Omega().size()});
    return int(columns);
}

double cCurveData::Omega(const cPEQGraph*) const
{
    return PEQCurve::cTwoPi * UWORDToFreq(mFrequency);
}

// ---- cPEQBand

namespace
{
const UBYTE cDefaultPEQTypes[1] = {ePEQBell};
}

cPEQBand::cPEQBand(cParametricWidgetBase* owner)
    : cCurveData(owner)
    , mTypes(cDefaultPEQTypes)
{
    QMutexLocker locker(&mTypeLock);
    mType = mTypes[0];
    UpdateDoesEQTypeUseGain();
}

void cPEQBand::FindPosition(UBYTE type)
{
    // A type missing from the list leaves mPosition alone, and for a duplicate the last match
    // wins. Callers hold mTypeLock.
    for (int i = 0; i < mNumberOfTypes; ++i)
        if (mTypes[i] == type)
            mPosition = UBYTE(i);
}

void cPEQBand::SetAvailableEQTypes(UBYTE count, const UBYTE* types)
{
    if (count == 0 || !types)
    {
        KV_ERR("No EQ types given - the list is kept");
        return;
    }
    {
        QMutexLocker locker(&mTypeLock);
        mNumberOfTypes = count;
        // The array is used in place, not copied, so it must stay alive as long as the band refers
        // to it.
        mTypes = types;
        mType = types[0];
        FindPosition(types[0]);
        UpdateDoesEQTypeUseGain();
    }
    RequestCalculation();
}

void cPEQBand::SetEQType(UBYTE type)
{
    {
        QMutexLocker locker(&mTypeLock);
        // A type that is not in the list is still stored; IncrementEQType then steps on from the
        // previous position.
        mType = type;
        FindPosition(type);
        UpdateDoesEQTypeUseGain();
    }
    RequestCalculation();
}

void cPEQBand::IncrementEQType()
{
    {
        QMutexLocker locker(&mTypeLock);
        if (mNumberOfTypes < 2)
            return;
        // Wraps at the end of the list: with three types, position 2 is followed by 0.
        mPosition = UBYTE((mPosition + 1) % mNumberOfTypes);
        mType = mTypes[mPosition];
        UpdateDoesEQTypeUseGain();
    }
    RequestCalculation();
}

void cPEQBand::UpdateDoesEQTypeUseGain()
{
    const UBYTE type = mType;
    // The low-pass and high-pass formulas in UpdateSPlaneCalculation leave the gain out.
    mUsesGain = type != ePEQLowPass && type != ePEQHighPass;
}

bool cPEQBand::TakeWatch(cNetObject* watcher)
{
    return TakeWatchWith(watcher, mType);
}

void cPEQBand::DropWatch(cNetObject* watcher)
{
    cCurveData::DropWatch(watcher);
    mType.DropWatch(watcher);
}

void cPEQBand::SetBandBypass(UBYTE bypass)
{
    // The calculated response does not depend on this value, so no calculation is requested.
    QMutexLocker locker(&mBypassLock);
    mBandBypass = bypass;
}

void cPEQBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    using namespace PEQCurve;
    const int columns = BeginCalculation(graph);
    const double w = Omega(graph);
    // The gain in 1/256 dB becomes a linear factor: 1536 is 6 dB, so a is about 2 and d about 3.
    const double a = std::pow(10.0, (Gain() / 256.0) / 20.0);
    const double d = 1 + a;
    const double* omega = graph->Omega().data();
    const double* omegaSquared = graph->OmegaSquared().data();
    switch (EQType())
    {
    case ePEQLowShelf:
    {
        // Far below the corner the ratio tends to (k * a / d) / (k / d) = a, far above it to 1. At
        // 0 dB a is 1, both terms are equal and the curve is flat.
        const double k = cTwoPi * w;
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i, LinearMagnitude(1.0, k * a / d, omega[i]) / LinearMagnitude(1.0, k / d, omega[i]));
        break;
    }
    case ePEQHighShelf:
        // The reverse of the low shelf: the ratio is near 1 at low frequencies, where w dominates,
        // and tends to a at high ones.
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i,
                        LinearMagnitude(cTwoPi * (a / d), w, omega[i]) /
                            LinearMagnitude(cTwoPi * (1 / d), w, omega[i]));
        break;
    case ePEQLowPass:
        // At omega = w the denominator's real part cancels and the ratio is 0.707, about 3 dB
        // down.
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i,
                        QuadraticMagnitude(0.0, 0.0, w * w, omega[i], omegaSquared[i]) /
                            QuadraticMagnitude(1.0, w / 0.707106781187, w * w, omega[i], omegaSquared[i]));
        break;
    case ePEQHighPass:
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i, HighPass2(w, 0.707106781187, omega[i], omegaSquared[i]));
        break;
    default:
    {
        // Types without a case of their own are drawn as a bell too. At omega = w only the middle
        // terms remain, so the ratio is (m + c) / (m - c) = a. For a = 2, d is 3 and c is m / 3,
        // and 4/3 over 2/3 gives 2. A cut makes c negative, so a boost and a cut of equal size
        // mirror each other.
        const double m = cPi / cWidthTable[WidthIndex(Width())];
        const double c = m * (a - 1) / d;
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i,
                        QuadraticMagnitude(1.0, (m + c) * w, w * w, omega[i], omegaSquared[i]) /
                            QuadraticMagnitude(1.0, (m - c) * w, w * w, omega[i], omegaSquared[i]));
        break;
    }
    }
}

// ---- cPFBand

cPFBand::cPFBand(cParametricWidgetBase* owner, bool partOfPEQGraph)
    : cCurveData(owner)
    , mPartOfPEQGraph(partOfPEQGraph)
{
}

void cPFBand::SetVisible(bool visible)
{
    // exchange returns the former value, so setting the same state again costs no calculation.
    if (mVisible.exchange(visible) != visible)
        RequestCalculation();
}

void cPFBand::SetBypassed(bool bypassed)
{
    if (mBypassed.exchange(bypassed) != bypassed)
        RequestCalculation();
}

void cPFBand::SetSmallColour(QColor colour)
{
    {
        QMutexLocker locker(&mSmallColourLock);
        mSmallColour = colour;
    }
    mOwner->update();
}

QColor cPFBand::SmallColour() const
{
    QMutexLocker locker(&mSmallColourLock);
    return mSmallColour;
}

void cPFBand::SetPFFreq(UWORD frequency)
{
    if (frequency == Frequency())
        return;
    {
        QMutexLocker locker(&mFrequencyLock);
        StoreFrequency(frequency);
    }
    {
        // The handle follows the frequency under its own lock, taken after the other is released.
        // The request comes last so that the calculation finds the new frequency.
        QMutexLocker locker(&mPointLock);
        StorePointX(int(mOwner->GetGraphPosFromFreq(frequency)));
    }
    RequestCalculation();
}

// ---- cHPFBand

cHPFBand::cHPFBand(cParametricWidgetBase* owner, bool partOfPEQGraph)
    : cPFBand(owner, partOfPEQGraph)
{
    // The limits are frequency words, not hertz. SetColour calls the owner's update(), so the
    // owner must be ready for that call when the band is constructed.
    SetFreqRange(10699, 41314);
    SetColour(QColor(60, 230, 60));
    SetSmallColour(HPFBandSmallColour);
}

void cHPFBand::SetHPFType(eHighPassType type)
{
    if (mType.exchange(type) != type)
        RequestCalculation();
}

bool cHPFBand::TakeWatch(cNetObject* watcher)
{
    return TakeWatchWith(watcher, mType);
}

void cHPFBand::DropWatch(cNetObject* watcher)
{
    // The base releases gain, frequency and width; the type is added by this class.
    cCurveData::DropWatch(watcher);
    mType.DropWatch(watcher);
}

void cHPFBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    using namespace PEQCurve;
    const int columns = BeginCalculation(graph);
    const double w = Omega(graph);
    const double* omega = graph->Omega().data();
    const double* omegaSquared = graph->OmegaSquared().data();
    switch (GetHPFType())
    {
    case eHighPass18dBButterworth:
        // A first-order section times a second-order one with q = 1: at omega = w that is 0.707 *
        // 1, about 3 dB down.
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i,
                        LinearMagnitude(1.0, 0.0, omega[i]) / LinearMagnitude(1.0, w, omega[i]) *
                            HighPass2(w, 1.0, omega[i], omegaSquared[i]));
        break;
    case eHighPass24dBButterworth:
        // The q values of the two second-order sections multiply to 0.707, so this curve is also 3
        // dB down at w.
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i,
                        HighPass2(w, 0.541196100146, omega[i], omegaSquared[i]) *
                            HighPass2(w, 1.306562964876, omega[i], omegaSquared[i]));
        break;
    case eHighPass18dBBessel:
    {
        // Both sections are tuned below w so that their product is 3 dB down at w itself: 0.798 *
        // 0.886 = 0.707.
        const double w0 = w / 1.44761713315;
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i,
                        LinearMagnitude(1.0, 0.0, omega[i]) / LinearMagnitude(1.0, w / 1.32267579991, omega[i]) *
                            HighPass2(w0, 0.691046625825, omega[i], omegaSquared[i]));
        break;
    }
    default:
        // Other types get a single second-order section, which falls by 12 dB per octave far below
        // w.
        for (int i = 0; i < columns; ++i)
            StoreColumn(graph, i, HighPass2(w, 0.707106781187, omega[i], omegaSquared[i]));
        break;
    }
}

// ---- cLPFBand

cLPFBand::cLPFBand(cParametricWidgetBase* owner, bool partOfPEQGraph)
    : cPFBand(owner, partOfPEQGraph)
{
    SetFreqRange(10699, 56622);
    SetColour(QColor(230, 230, 25));
    SetSmallColour(LPFBandSmallColour);
}

void cLPFBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    using namespace PEQCurve;
    const int columns = BeginCalculation(graph);
    const double w = Omega(graph);
    const double* omega = graph->Omega().data();
    const double* omegaSquared = graph->OmegaSquared().data();
    // There is no type to choose: the same second-order section as the equaliser band's low-pass.
    // At twice w the ratio is 1 / sqrt(9 + 8) = 0.243, about -12 dB.
    for (int i = 0; i < columns; ++i)
        StoreColumn(graph, i,
                    QuadraticMagnitude(0.0, 0.0, w * w, omega[i], omegaSquared[i]) /
                        QuadraticMagnitude(1.0, w / 0.707106781187, w * w, omega[i], omegaSquared[i]));
}
