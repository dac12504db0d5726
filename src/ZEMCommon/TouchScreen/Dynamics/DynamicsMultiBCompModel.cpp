/*
 * Turns parameter words into crossover coefficients, row limits and drag positions, and meter
 * messages into gain factors. A frequency change only marks its section dirty; UpdateSPlaneStruct
 * later looks up the section's kind in the slope table, rebuilds the coefficients and marks the
 * response stale. The gain, threshold and ratio setters likewise store a value and raise a dirty
 * flag under the matching lock, while the per-column arrays are just sized and zeroed here. Range
 * limits and the gain's drag row come from the owner's gain-to-row mapping, so they must be redone
 * when that mapping changes.
 */
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsMultiBCompModel.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace DynamicsMultiBCompModel
{
// clang-format off
constexpr eOctiveBiquadType cSlope6[sDynamicsMBCompSlopeMode::cNumberOfSections] = {
    OCTIVE_BIQUAD_LPRC, OCTIVE_BIQUAD_BELL, OCTIVE_BIQUAD_HPRC, OCTIVE_BIQUAD_BELL,
    OCTIVE_BIQUAD_LPRC, OCTIVE_BIQUAD_BELL, OCTIVE_BIQUAD_HPRC, OCTIVE_BIQUAD_BELL,
    OCTIVE_BIQUAD_LPRC, OCTIVE_BIQUAD_BELL, OCTIVE_BIQUAD_HPRC, OCTIVE_BIQUAD_BELL};
// A first-order section followed by a second-order one with a Q of 1 adds 6 and 12 dB per octave,
// which together is a third-order Butterworth slope.
constexpr eOctiveBiquadType cSlope18[sDynamicsMBCompSlopeMode::cNumberOfSections] = {
    OCTIVE_BIQUAD_LPRC, OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_HPRC, OCTIVE_BIQUAD_HPF,
    OCTIVE_BIQUAD_LPRC, OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_HPRC, OCTIVE_BIQUAD_HPF,
    OCTIVE_BIQUAD_LPRC, OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_HPRC, OCTIVE_BIQUAD_HPF};
// Two equal second-order sections in series give 12 + 12 dB per octave. Each is 3 dB down at the
// crossover frequency, so the pair is 6 dB down there.
constexpr eOctiveBiquadType cSlope24[sDynamicsMBCompSlopeMode::cNumberOfSections] = {
    OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_HPF, OCTIVE_BIQUAD_HPF,
    OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_HPF, OCTIVE_BIQUAD_HPF,
    OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_LPF, OCTIVE_BIQUAD_HPF, OCTIVE_BIQUAD_HPF};
// clang-format on
constexpr double cButterworthDamping = 1.41421356237219;
} // namespace DynamicsMultiBCompModel

sDynamicsMBCompSlopeMode::sDynamicsMBCompSlopeMode(eOctiveMBCompSlopeMode mode, const QString& label,
                                                   const eOctiveBiquadType* sectionTypes)
    : mMode(mode)
    , mLabel(label)
    , mSectionTypes(sectionTypes)
{
}

// The returned record lives in a function-local static table, so the pointer stays valid while the
// program runs and must not be deleted.
const sDynamicsMBCompSlopeMode* sDynamicsMBCompSlopeMode::GetStruct(eOctiveMBCompSlopeMode mode)
{
    using namespace DynamicsMultiBCompModel;
    // The rows must stay in the order of the enum values, because the mode itself is the index.
    static const sDynamicsMBCompSlopeMode modes[] = {
        {MBC_SLOPE_6, QStringLiteral("Slope 6"), cSlope6},
        {MBC_SLOPE_18, QStringLiteral("Slope 18"), cSlope18},
        {MBC_SLOPE_24, QStringLiteral("Slope 24"), cSlope24},
    };
    // This has to come before the lookup: a mode outside 0 to 2, negative ones included, would
    // index past the table.
    if (mode < MBC_SLOPE_6 || mode > MBC_SLOPE_24)
    {
        KV_ERR("Unhandled eOctiveMBCompSlopeMode: %d", int(mode));
        return &modes[MBC_SLOPE_6];
    }
    return &modes[mode];
}

sDynamicsMBCompSPlaneStruct::sDynamicsMBCompSPlaneStruct(eOctiveBiquadType kind, double hz, eOctiveMBCompSlopeMode mode)
{
    // The prototypes work in radians per second: 1000 Hz gives a w0 of about 6283, and in the 24
    // dB mode a damping of about 8886.
    const double w0 = hz * cSPlaneFunctions::cTwoPi;
    // The 24 dB slopes pair Butterworth sections; the others have a Q of 1.
    const double damping = mode == MBC_SLOPE_24 ? DynamicsMultiBCompModel::cButterworthDamping * w0 : w0;
    switch (kind)
    {
    case OCTIVE_BIQUAD_HPF:
        mSection = cSPlaneFunctions::SecondOrderHighPass(w0, damping);
        break;
    // The bell has no gain of its own here. It fills the second place of each pair in the 6 dB
    // table, so that all modes keep twelve sections and the same indices.
    case OCTIVE_BIQUAD_BELL:
        mSection = cSPlaneFunctions::FlatSection(w0);
        break;
    case OCTIVE_BIQUAD_HPRC:
        mSection = cSPlaneFunctions::FirstOrderHighPass(w0);
        break;
    case OCTIVE_BIQUAD_LPRC:
        mSection = cSPlaneFunctions::FirstOrderLowPass(w0);
        break;
    case OCTIVE_BIQUAD_LPF:
        mSection = cSPlaneFunctions::SecondOrderLowPass(w0, damping);
        break;
    // A kind without a case, such as the 0 passed for a section index of 12 or more, keeps the
    // default flat section.
    default:
        break;
    }
}

// The index is checked before the table is read, since the section types are a bare pointer
// without a length.
sDynamicsMBCompSPlaneStruct::sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand& section,
                                                         const sDynamicsMBCompSlopeMode& mode)
    : sDynamicsMBCompSPlaneStruct(section.mSectionIndex < sDynamicsMBCompSlopeMode::cNumberOfSections
                                      ? mode.mSectionTypes[section.mSectionIndex]
                                      : eOctiveBiquadType(0),
                                  section.GetFrequencyHz(), mode.mMode)
{
}

std::complex<double> sDynamicsMBCompSPlaneStruct::SPlaneFunction(double w, double w2) const
{
    return cSPlaneFunctions::Evaluate(mSection, w, w2);
}

cDynamicsMultiBCompSPlanePEQBand::cDynamicsMultiBCompSPlanePEQBand(UBYTE sectionIndex, UBYTE band)
    : mSectionIndex(sectionIndex)
    , mBand(band)
{
}

void cDynamicsMultiBCompSPlanePEQBand::SetPixelWidth(UWORD count)
{
    mPixelCount = count;
    mResponse.assign(count, std::complex<double>(0, 0));
}

// An unchanged word costs no recalculation. The dirty flag starts out true, so the first update
// builds the coefficients even if the word never leaves 0.
void cDynamicsMultiBCompSPlanePEQBand::SetFreq(UWORD word)
{
    if (word == mFrequency)
        return;
    mFrequency = word;
    mCoefficientsDirty = true;
}

// For example, word 4608 is one octave above 4 Hz, so 8 Hz.
double cDynamicsMultiBCompSPlanePEQBand::GetFrequencyHz() const
{
    return UWORDToFreq(mFrequency);
}

// The mode is not compared with the one used last. After a slope change SetSPlaneStructDirty must
// be called first, or the old coefficients stay.
void cDynamicsMultiBCompSPlanePEQBand::UpdateSPlaneStruct(eOctiveMBCompSlopeMode mode)
{
    if (!mCoefficientsDirty)
        return;
    mCoefficientsDirty = false;
    mCoefficients = sDynamicsMBCompSPlaneStruct(*this, *sDynamicsMBCompSlopeMode::GetStruct(mode));
    mResponseDirty = true;
}

// The section lists are kept as pointers, not copied, so they and the owner must outlive the band.
// The owner is used without a null check.
cDynamicsMultiBCompBand::cDynamicsMultiBCompBand(iDynamicsMultiBCompBandOwner* owner, const UBYTE* fourBandSections,
                                                 UBYTE fourBandCount, const UBYTE* threeBandSections,
                                                 UBYTE threeBandCount, eOctiveMBCBandSubType subType)
    : mOwner(owner)
    , mFourBandSections(fourBandSections)
    , mFourBandCount(fourBandCount)
    , mThreeBandSections(threeBandSections)
    , mThreeBandCount(threeBandCount)
    , mSubType(subType)
{
}

void cDynamicsMultiBCompBand::SetPixelWidth(UWORD count)
{
    mPixelCount = count;
    mResponse.assign(count, std::complex<double>(0, 0));
    mCrossoverRows.assign(count, 0.0);
    mStaticFunction.assign(count, std::complex<double>(0, 0));
    mPotentialFunction.assign(count, std::complex<double>(0, 0));
    // The limits come first, because CalculateDragPointY clamps against the rows set here.
    SetRangeCoords();
    CalculateDragPointY();
}

void cDynamicsMultiBCompBand::SetRange(SWORD minimum, SWORD maximum)
{
    // Dividing by 256.0 keeps the fraction: -5120 becomes -20 dB and 128 becomes 0.5 dB.
    mRangeMinimum = minimum / 256.0;
    mRangeMaximum = maximum / 256.0;
    SetRangeCoords();
}

void cDynamicsMultiBCompBand::SetRangeCoords()
{
    // Rows count downwards, so the largest gain gives the top row and the smallest the bottom row.
    mTopRow = int(mOwner->GetGainCurveRowFromGain(mRangeMaximum));
    mBottomRow = int(mOwner->GetGainCurveRowFromGain(mRangeMinimum));
    SanitiseCoords();
}

// Takes no lock itself: CalculateDragPointY and SetDragPointY call it with mDragLock held, and
// locking a QMutex again in the same thread would deadlock.
void cDynamicsMultiBCompBand::SanitiseCoords()
{
    if (mDragY > mBottomRow)
        mDragY = mBottomRow;
    else if (mDragY < mTopRow)
        mDragY = mTopRow;
}

void cDynamicsMultiBCompBand::CalculateDragPointY()
{
    QMutexLocker lock(&mDragLock);
    // The owner is called with mDragLock held, so its row mapping must not call back into this
    // band's drag point methods.
    mDragY = mOwner->GetGainCurveRowFromGain(mGain);
    SanitiseCoords();
}

// Only the row has limits; the column is stored as given.
void cDynamicsMultiBCompBand::SetDragPointX(double x)
{
    QMutexLocker lock(&mDragLock);
    mDragX = x;
}

void cDynamicsMultiBCompBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mDragLock);
    mDragY = y;
    SanitiseCoords();
}

double cDynamicsMultiBCompBand::GetDragPointY() const
{
    QMutexLocker lock(&mDragLock);
    return mDragY;
}

bool cDynamicsMultiBCompBand::IsBandIn() const
{
    QMutexLocker lock(&mStaticLock);
    return mBandIn;
}

bool cDynamicsMultiBCompBand::SetGain(UWORD word)
{
    if (word == mGainWord)
        return false;
    mGainWord = word;
    // The word counts tenths of a dB around 32768: 32768 is 0 dB, and 32828 is +6 dB, a linear
    // gain of about 1.995.
    mGain = (int(word) - 32768) / 10.0;
    mLinearGain = std::pow(10.0, mGain / 20.0);
    {
        // The inner scope releases this lock before CalculateDragPointY takes mDragLock, which
        // keeps the locks from nesting.
        QMutexLocker lock(&mStaticLock);
        mStaticFunctionDirty = true;
    }
    CalculateDragPointY();
    return true;
}

// Threshold and ratio share one dirty flag, since both feed the same potential factor. The exact
// comparison skips only a truly repeated value.
bool cDynamicsMultiBCompBand::SetThreshold(double term)
{
    if (term == mThresholdTerm)
        return false;
    mThresholdTerm = term;
    QMutexLocker lock(&mPotentialLock);
    mPotentialFactorDirty = true;
    return true;
}

bool cDynamicsMultiBCompBand::SetRatioMultiplier(double multiplier)
{
    if (multiplier == mRatioMultiplier)
        return false;
    mRatioMultiplier = multiplier;
    QMutexLocker lock(&mPotentialLock);
    mPotentialFactorDirty = true;
    return true;
}

void cDynamicsMultiBCompBand::SetColours(QColor main, QColor outline, QColor fillTop, QColor fillBottom)
{
    mMainColour = main;
    mOutlineColour = outline;
    mFillTopColour = fillTop;
    mFillBottomColour = fillBottom;
}

cDynamicsMultiBCompMeterNetObject::cDynamicsMultiBCompMeterNetObject(const char* name,
                                                                     iDynamicsMultiBCompMeterView* view)
    : cNetObject(name, 0, false, false)
    , mView(view)
{
}

cDynamicsMultiBCompMeterNetObject::~cDynamicsMultiBCompMeterNetObject()
{
    // Done in this destructor's body, while the meter values and the decimator still exist.
    Unregister();
}

void cDynamicsMultiBCompMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // Methods 256 to 259 map to bands 0 to 3; all others go to the base class.
    if (message.mMethod >= cFirstMeterMethod && message.mMethod < cFirstMeterMethod + cNumberOfBands)
    {
        MeterValue(message, UBYTE(message.mMethod - cFirstMeterMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynamicsMultiBCompMeterNetObject::MeterValue(const cKVNetMessage& message, UBYTE band)
{
    // The band is checked again because this method is public and can be called without the range
    // test in EntrypointMessage.
    if (band >= cNumberOfBands || !RequirePayload(message, 2, GetName()))
        return;
    // The word carries a signed value, so 65280 is read as -256.
    const SWORD value = SWORD(message.GetDataBufferUWORD(0));
    // The exchange stores the new value and returns the old one in a single step. Note comes first
    // in the condition so that each accepted message is counted, even without a view.
    if (mDecimator.Note(mMeterValues[band].exchange(value) != value) && mView)
        mView->RepaintMeters();
}

double cDynamicsMultiBCompMeterNetObject::GetMeterGain(UBYTE band, bool bandIn) const
{
    // Dividing by 5120 is 256 steps per dB times the 20 of an amplitude ratio: -1536 is -6 dB, a
    // factor of about 0.5.
    return bandIn ? std::pow(10.0, GetMeterValue(band) / 5120.0) : 1.0;
}
