/*
 * Converts between parameter words and graph pixels, and turns each band's words into s-plane
 * sections evaluated at every pixel column. Value setters and drags store a word and raise the
 * recalculation flag; UpdateSPlaneCalculation then picks the sections and hands them to
 * CalculateResponse, which replaces the decibels and the curve. Before that a band needs SetOwner
 * for its axes and then SetPixelWidth, which caches the columns' angular frequencies; without
 * columns the curve comes out empty. Drags run the axes backwards, clamp to the band's ranges and
 * emit the signals that the word setters leave out.
 */
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBand.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- axes

cPEQGraphAxes::cPEQGraphAxes(int width, int height, double gainMinimum, double gainMaximum)
    : mWidth(width)
    , mHeight(height)
    , mGainMinimum(gainMinimum)
    , mGainMaximum(gainMaximum)
{
    UpdatePixelsPerDB();
}

// A refused size leaves the old one in force, because the width and the pixels per dB derived from
// the height both serve as divisors.
void cPEQGraphAxes::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0)
    {
        KV_ERR("Graph size %d x %d refused", width, height);
        return;
    }
    mWidth = width;
    mHeight = height;
    UpdatePixelsPerDB();
}

void cPEQGraphAxes::SetGainRange(double gainMinimum, double gainMaximum)
{
    // Written as a negated comparison so that NaN limits are refused too.
    if (!(gainMaximum > gainMinimum))
    {
        KV_ERR("Gain range %g to %g dB refused: the maximum must be above the minimum", gainMinimum, gainMaximum);
        return;
    }
    mGainMinimum = gainMinimum;
    mGainMaximum = gainMaximum;
    UpdatePixelsPerDB();
}

void cPEQGraphAxes::SetFrequencyRange(UWORD minimum, UWORD maximum)
{
    if (maximum <= minimum)
    {
        KV_ERR("Frequency range %u to %u refused", minimum, maximum);
        return;
    }
    mFrequencyMinimum = minimum;
    mFrequencyMaximum = maximum;
}

// Must follow every change of height or gain range. For 325 pixels over -20 to 20 dB it gives 325
// / 40 = 8.125.
void cPEQGraphAxes::UpdatePixelsPerDB()
{
    mPixelsPerDB = mHeight / (mGainMaximum - mGainMinimum);
}

// Linear in the word, since the word itself is logarithmic in frequency. The subtraction is
// signed, so a word below the minimum gives a negative position instead of wrapping.
float cPEQGraphAxes::GetGraphPosFromFreq(UWORD word) const
{
    const int offset = (static_cast<int>(word) - mFrequencyMinimum) * mWidth;
    return static_cast<float>(offset) / static_cast<float>(mFrequencyMaximum - mFrequencyMinimum);
}

// Columns beyond the width count as the last one, so the result stays within the range. Integer
// division rounds down: with the default axes column 324 gives 10699 + 45923 * 324 / 649 = 33625,
// and one column spans about 70 words.
UWORD cPEQGraphAxes::GetFreqFromGraphPos(UWORD x) const
{
    const int column = std::min(static_cast<int>(x), mWidth);
    return static_cast<UWORD>(mFrequencyMinimum + ((mFrequencyMaximum - mFrequencyMinimum) * column) / mWidth);
}

// Gain grows upwards while y grows downwards, hence the distance from the maximum. Gains outside
// the range give positions outside the graph.
float cPEQGraphAxes::GetGraphPosFromGain(double dB) const
{
    return static_cast<float>((static_cast<float>(mGainMaximum) - dB) * mPixelsPerDB + 0.5);
}

// Row 65 at 8.125 pixels per dB lies 8 dB below a maximum of 20, so it returns 12 * 256 = 3072.
double cPEQGraphAxes::GetGainFromGraphPos(UWORD y) const
{
    const int row = std::min(static_cast<int>(y), mHeight);
    return (static_cast<float>(mGainMaximum) - row / mPixelsPerDB) * 256.0;
}

// ---------------------------------------------------------------- band base

const double cPEQQmlBandBase::WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041,  2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022,
};

cPEQQmlBandBase::cPEQQmlBandBase(QObject* parent)
    : QObject(parent)
{
}

// Restores the defaults without emitting signals or raising the flag. It also drops the owner and
// the cached columns, so SetOwner and SetPixelWidth have to be called again before the next
// response.
void cPEQQmlBandBase::Init()
{
    mFrequency = 10699;
    mWidth = 0;
    mGain = 0;
    mNeedsRecalculation = false;
    mFrequencyRangeMinimum = 10699;
    mFrequencyRangeMaximum = 56622;
    mGainRangeMinimum = -3840;
    mGainRangeMaximum = 3840;
    mWidthMinimum = 0;
    mWidthMaximum = 6272;
    mBandLineWidth = -1.0;
    mBypassed = false;
    mDecibels.clear();
    mOwner = nullptr;
    mPixelWidth = 0;
    mAngularFrequency.clear();
    mAngularFrequencySquared.clear();
    mAddToCombined = true;
    mBandLineColor = QColor(0, 255, 0, 255);
    mBandFillColor = QColor(0, 255, 0, 127);
    mCurve.clear();
    mBandSelected = false;
}

// Stores the word without clamping it to the frequency range and emits nothing, so a value set
// from code is not reported back as a user's move. An unchanged word does not trigger a
// recalculation.
void cPEQQmlBandBase::SetFrequency(UWORD frequency)
{
    if (frequency == mFrequency)
        return;
    mFrequency = frequency;
    mNeedsRecalculation = true;
}

void cPEQQmlBandBase::SetWidth(UWORD width)
{
    if (width == mWidth)
        return;
    mWidth = width;
    mNeedsRecalculation = true;
}

void cPEQQmlBandBase::SetGain(UWORD gain)
{
    // The word carries a signed gain in 1/256 dB: 65280 becomes -256, which is -1 dB.
    const SWORD value = static_cast<SWORD>(gain);
    if (value == mGain)
        return;
    mGain = value;
    mNeedsRecalculation = true;
}

void cPEQQmlBandBase::SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum)
{
    mFrequencyRangeMinimum = minimum;
    mFrequencyRangeMaximum = maximum;
    mNeedsRecalculation = true;
}

void cPEQQmlBandBase::SetBypassed(bool bypassed)
{
    if (bypassed == mBypassed)
        return;
    mBypassed = bypassed;
    mNeedsRecalculation = true;
    emit bypassedChanged();
}

double cPEQQmlBandBase::frequencyRangeMin() const
{
    return UWORDToFreq(mFrequencyRangeMinimum);
}

double cPEQQmlBandBase::frequencyRangeMax() const
{
    return UWORDToFreq(mFrequencyRangeMaximum);
}

void cPEQQmlBandBase::setFrequencyRangeMin(double hz)
{
    // Compared as words, so two frequencies that convert to the same word count as no change.
    const UWORD word = FreqToUWORD(hz);
    if (word == mFrequencyRangeMinimum)
        return;
    mFrequencyRangeMinimum = word;
    emit frequencyRangeMinChanged();
}

void cPEQQmlBandBase::setFrequencyRangeMax(double hz)
{
    const UWORD word = FreqToUWORD(hz);
    if (word == mFrequencyRangeMaximum)
        return;
    mFrequencyRangeMaximum = word;
    emit frequencyRangeMaxChanged();
}

void cPEQQmlBandBase::setGainRangeMin(double dB)
{
    if (mGainRangeMinimum == dB * 256.0)
        return;
    // Truncates towards zero: -10.3 dB is -2636.8 and is stored as -2636. The caller must keep dB
    // within the signed 16-bit range, roughly -128 to 128.
    mGainRangeMinimum = static_cast<SWORD>(static_cast<int>(dB * 256.0));
    emit gainRangeMinChanged();
}

void cPEQQmlBandBase::setGainRangeMax(double dB)
{
    if (mGainRangeMaximum == dB * 256.0)
        return;
    mGainRangeMaximum = static_cast<SWORD>(static_cast<int>(dB * 256.0));
    emit gainRangeMaxChanged();
}

void cPEQQmlBandBase::setBandLineWidth(double width)
{
    if (width == mBandLineWidth)
        return;
    mBandLineWidth = width;
    emit bandLineWidthChanged();
}

void cPEQQmlBandBase::setBandSelected(bool selected)
{
    if (selected == mBandSelected)
        return;
    mBandSelected = selected;
    emit bandSelectedChanged();
}

QPointF cPEQQmlBandBase::graphDragPoint() const
{
    if (!mOwner)
        return QPointF(0.0, 0.0);
    // x is rounded to a whole column exactly as DragFrequency rounds it; if the two differed, a
    // purely vertical drag could change the frequency.
    return QPointF(std::round(mOwner->GetGraphPosFromFreq(mFrequency)), mOwner->GetGraphPosFromGain(mGain / 256.0));
}

// Caches w and its square for width + 1 columns, both edges included. The values come from the
// owner's axes, so call it again when their width or frequency range changes; it does not raise
// the recalculation flag itself.
void cPEQQmlBandBase::SetPixelWidth(int width)
{
    if (!mOwner || width < 0)
        return;
    mPixelWidth = width;
    mDecibels.reserve(static_cast<size_t>(width) + 1);
    mAngularFrequency.resize(static_cast<size_t>(width) + 1);
    mAngularFrequencySquared.resize(static_cast<size_t>(width) + 1);
    for (int i = 0; i <= width; ++i)
    {
        // The axes take a 16-bit column, so the index is capped at 65535 rather than wrapping back
        // to the left edge.
        const double w =
            UWORDToFreq(mOwner->GetFreqFromGraphPos(static_cast<UWORD>(std::min(i, 65535)))) * 2.0 * 3.141592654;
        mAngularFrequency[i] = w;
        mAngularFrequencySquared[i] = w * w;
    }
}

double cPEQQmlBandBase::AngularFrequency() const
{
    return UWORDToFreq(mFrequency) * cTwoPi;
}

// Amplitude ratio: a gain word of 1536 is 6 dB, which gives 10^0.3, about 1.995.
double cPEQQmlBandBase::LinearGain() const
{
    return std::pow(10.0, (mGain / 256.0) / 20.0);
}

// Needs mOwner set; both callers return early without it.
void cPEQQmlBandBase::CalculateResponse(const sSection* sections, int count)
{
    mDecibels.clear();
    std::vector<QPointF> points;
    points.reserve(mAngularFrequency.size());
    for (size_t i = 0; i < mAngularFrequency.size(); ++i)
    {
        const double w = mAngularFrequency[i];
        const double w2 = mAngularFrequencySquared[i];
        // The product of the sections' quotients, as real and imaginary parts.
        double re = 1.0;
        double im = 0.0;
        for (int s = 0; s < count; ++s)
        {
            const sSection& c = sections[s];
            // With s = jw, s^2 is -w^2: the b0 and b2 terms form the real part and the b1 term the
            // imaginary one. The denominator splits the same way.
            const double nr = c.b0 - c.b2 * w2;
            const double ni = c.b1 * w;
            const double dr = c.a0 - c.a2 * w2;
            const double di = c.a1 * w;
            const double d = dr * dr + di * di;
            // Complex division, done by multiplying numerator and denominator with the
            // denominator's conjugate.
            const double qr = (nr * dr + ni * di) / d;
            const double qi = (ni * dr - nr * di) / d;
            // Kept in a temporary because the next line still needs the old real part.
            const double pr = re * qr - im * qi;
            im = re * qi + im * qr;
            re = pr;
        }
        const double magnitude = std::hypot(re, im);
        // log10(0) would be minus infinity, so an exact zero is drawn at -80 dB instead.
        const double decibels = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
        mDecibels.push_back(decibels);
        points.emplace_back(static_cast<double>(i), mOwner->GetGraphPosFromGain(decibels));
    }
    mCurve = SimplifyCurve(points);
}

// Takes away from a - p its component along a to c and squares what is left, avoiding a square
// root. The points a and c must differ. For (0, 0), (1, 0.05) and (2, 0) the result is 0.0025,
// below the tolerance.
double cPEQQmlBandBase::PerpendicularDistanceSquared(const QPointF& a, const QPointF& p, const QPointF& c)
{
    const QPointF u = a - p;
    const QPointF v = c - a;
    const double t = (u.x() * v.x() + u.y() * v.y()) / (v.x() * v.x() + v.y() * v.y());
    const QPointF r = u - t * v;
    return r.x() * r.x() + r.y() * r.y();
}

// Each pass keeps the even-indexed points and tests the odd ones between them, repeating until a
// pass drops nothing. Five points on a straight line shrink to 0, 2, 4, then to 0, 4. Every
// repeated pass has removed at least one point, so the loop ends.
std::vector<QPointF> cPEQQmlBandBase::SimplifyCurve(const std::vector<QPointF>& points)
{
    constexpr double cToleranceSquared = 0.010000000000000002;
    std::vector<QPointF> input = points;
    std::vector<QPointF> kept;
    for (;;)
    {
        const size_t m = input.size();
        if (m < 3)
            return input;
        kept.clear();
        kept.reserve(m);
        size_t i = 2;
        for (;; i += 2)
        {
            kept.push_back(input[i - 2]);
            if (PerpendicularDistanceSquared(input[i - 2], input[i - 1], input[i]) >= cToleranceSquared)
                kept.push_back(input[i - 1]);
            if (i >= m - 2)
                break;
        }
        // One or two points remain, depending on whether m is odd or even: for m = 5 the loop
        // stops at i = 4 and copies point 4, for m = 6 it copies points 4 and 5.
        kept.insert(kept.end(), input.begin() + static_cast<std::ptrdiff_t>(i), input.end());
        if (kept.size() == m)
            return kept;
        input.swap(kept);
    }
}

// Changes the word alone; the callers check mOwner first, then emit the signal and raise the flag.
void cPEQQmlBandBase::DragFrequency(int x)
{
    const int column = std::clamp(x, 0, 65535);
    // The band's own column stands for many frequency words, the band's among
    // them: a drag straight up or down keeps the frequency it has.
    if (column == static_cast<int>(std::round(mOwner->GetGraphPosFromFreq(mFrequency))))
        return;
    UWORD frequency = mOwner->GetFreqFromGraphPos(static_cast<UWORD>(column));
    if (frequency > mFrequencyRangeMaximum)
        frequency = mFrequencyRangeMaximum;
    if (frequency < mFrequencyRangeMinimum)
        frequency = mFrequencyRangeMinimum;
    mFrequency = frequency;
}

// Takes an int so that the limits are applied before narrowing to 16 bits.
SWORD cPEQQmlBandBase::ClampGain(int gain) const
{
    if (gain > mGainRangeMaximum)
        return mGainRangeMaximum;
    if (gain < mGainRangeMinimum)
        return mGainRangeMinimum;
    return static_cast<SWORD>(gain);
}

// Ignores the vertical position; bands that do not override it, such as cHPFQmlBand, move in
// frequency alone.
void cPEQQmlBandBase::setDragPos(int XPos, int /*YPos*/)
{
    if (!mOwner)
        return;
    DragFrequency(XPos);
    emit FreqChanged();
    mNeedsRecalculation = true;
}

void cPEQQmlBandBase::setPinchDelta(double /*delta*/) {}

// ---------------------------------------------------------------- parametric band

cPEQQmlBand::cPEQQmlBand(QObject* parent)
    : cPEQQmlBandBase(parent)
{
}

void cPEQQmlBand::SetType(UBYTE type)
{
    mType = type;
    mNeedsRecalculation = true;
}

void cPEQQmlBand::setDragPos(int XPos, int YPos)
{
    if (!mOwner)
        return;
    DragFrequency(XPos);
    int gain = mGain;
    // The pass types have no gain to drag, so theirs is kept. For the others, row 0 of a graph
    // topping out at 20 dB gives 5120, which ClampGain cuts to the default limit of 3840.
    if (mType == BELL || mType == LFSHELF || mType == HFSHELF)
        gain = static_cast<int>(mOwner->GetGainFromGraphPos(static_cast<UWORD>(std::clamp(YPos, 0, 65535))));
    mGain = ClampGain(gain);
    emit FreqChanged();
    emit GainChanged();
    // Raised after the signals, so a directly connected slot that clears the flag still leaves the
    // band marked.
    mNeedsRecalculation = true;
}

void cPEQQmlBand::setPinchDelta(double delta)
{
    // Each unit of delta moves the word by a fiftieth of the range, downwards for a positive
    // delta: with limits 0 and 6272, a delta of 10 turns 3000 into 1745.6, stored as 1745. The
    // limits are tested in double because converting a negative value to UWORD would be undefined.
    const double width = mWidth + (static_cast<double>(mWidthMinimum) - mWidthMaximum) / 50.0 * delta;
    if (width > mWidthMaximum)
        mWidth = mWidthMaximum;
    else if (width < mWidthMinimum)
        mWidth = mWidthMinimum;
    else
        mWidth = static_cast<UWORD>(width);
    emit WidthChanged();
    mNeedsRecalculation = true;
}

void cPEQQmlBand::UpdateSPlaneCalculation()
{
    if (!mOwner)
        return;
    const double w0 = AngularFrequency();
    const double a = LinearGain();
    constexpr double cButterworthQ = 0.707106781187;
    sSection section{};
    switch (mType)
    {
    case LFSHELF:
        // Initialisers run b2, b1, b0, a2, a1, a0. The ratio b0 / a0 is the linear gain a at low
        // frequencies, and the response tends to 1 at high ones.
        section = {0, 1, cTwoPi * w0 * a / (1 + a), 0, 1, cTwoPi * w0 / (1 + a)};
        break;
    case HFSHELF:
        // The mirror case: b0 / a0 is 1 at low frequencies and b1 / a1 is a at high ones.
        section = {0, cTwoPi * a / (1 + a), w0, 0, cTwoPi / (1 + a), w0};
        break;
    case LPASS:
        // At w0 the magnitude equals the Q of 0.7071, which is -3 dB. Gain and width play no part
        // in the pass types.
        section = {0, 0, w0 * w0, 1, w0 / cButterworthQ, w0 * w0};
        break;
    case HPASS:
        section = {1, 0, 0, 1, w0 / cButterworthQ, w0 * w0};
        break;
    default: // BELL and anything unknown
    {
        // The high byte selects the table entry; the default maximum of 6272 gives 24, the last
        // one. SetWidth does not clamp, so larger words are caught here.
        int index = mWidth >> 8;
        if (index >= NUMBER_OF_WIDTH_VALUES)
        {
            KV_ERR("Width index out of range %d", index);
            index = NUMBER_OF_WIDTH_VALUES - 1;
        }
        const double k = (a - 1) / (a + 1);
        const double f = 3.141592654 / WIDTH_TO_Q_LOOKUP[index];
        // At w0 the s^2 and constant terms cancel, leaving (1 + k) / (1 - k), which equals a: for
        // a = 2, k is 1/3 and the ratio 2. At 0 dB k is 0 and the response is flat. A larger table
        // entry narrows the bell.
        section = {1, (1 + k) * f * w0, w0 * w0, 1, (1 - k) * f * w0, w0 * w0};
        break;
    }
    }
    CalculateResponse(&section, 1);
}

// ---------------------------------------------------------------- high-pass filter band

cHPFQmlBand::cHPFQmlBand(QObject* parent)
    : cPEQQmlBandBase(parent)
{
}

// Selects the slope case used below; values other than 1 to 3 fall back to 12 dB per octave.
void cHPFQmlBand::SetType(UBYTE type)
{
    mSlope = type;
    mNeedsRecalculation = true;
}

void cHPFQmlBand::UpdateSPlaneCalculation()
{
    if (!mOwner)
        return;
    const double w0 = AngularFrequency();
    sSection sections[2]{};
    int count = 2;
    switch (mSlope)
    {
    case 1: // 18 dB/octave Butterworth
        // First order, s / (s + w0), followed by a second-order section with a Q of 1; together
        // they give -3 dB at w0.
        sections[0] = {0, 1, 0, 0, 1, w0};
        sections[1] = {1, 0, 0, 1, w0, w0 * w0};
        break;
    case 2: // 24 dB/octave Butterworth
        // The product of the two Q values is 0.7071, so the cascade is also -3 dB at w0.
        sections[0] = {1, 0, 0, 1, w0 / 0.541196100146, w0 * w0};
        sections[1] = {1, 0, 0, 1, w0 / 1.306562964876, w0 * w0};
        break;
    case 3: // 18 dB/octave Bessel
    {
        // Each Bessel section has its own corner below w0; the divisors are chosen so that the
        // product still reaches -3 dB at w0.
        const double w1 = w0 / 1.44761713315;
        sections[0] = {0, 1, 0, 0, 1, w0 / 1.32267579991};
        sections[1] = {1, 0, 0, 1, w1 / 0.691046625825, w1 * w1};
        break;
    }
    default: // 12 dB/octave Butterworth
        sections[0] = {1, 0, 0, 1, w0 / 0.707106781187, w0 * w0};
        // The second section is still all zeros, and evaluating it would divide zero by zero and
        // turn the curve into NaN.
        count = 1;
        break;
    }
    CalculateResponse(sections, count);
}
