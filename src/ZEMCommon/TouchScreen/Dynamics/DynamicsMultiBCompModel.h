#pragma once

// The records behind the multiband compressor graph: the crossover slope
// modes and the analogue prototype section kinds each uses, one s-plane
// section of a crossover evaluated per pixel column, one compressor band with
// its gain, threshold, ratio, drag point, colours and per-column arrays, and
// the meter object of the four bands' gain reductions. A display model only:
// it recomputes what the unit's filters and compressors would produce from
// the same parameter words.
//
// Threads: gains, thresholds and ratios may be set on the message pump while
// the GUI thread paints; each band guards its dirty flags and drag point with
// its own three locks, never nested. Meter messages arrive on the pump.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsMeterDecimator.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/Audio/cSPlaneFunctions.h"

#include <QColor>
#include <QMutex>
#include <QString>

#include <atomic>
#include <complex>
#include <vector>

enum eOctiveMBCompSlopeMode : int
{
    MBC_SLOPE_6 = 0,
    MBC_SLOPE_18 = 1,
    MBC_SLOPE_24 = 2,
};

enum eOctiveBiquadType : int
{
    OCTIVE_BIQUAD_HPF = 1,
    OCTIVE_BIQUAD_BELL = 2,
    OCTIVE_BIQUAD_HPRC = 3,
    OCTIVE_BIQUAD_LPRC = 4,
    OCTIVE_BIQUAD_LPF = 5,
};

struct sDynamicsMBCompSlopeMode
{
    static constexpr int cNumberOfSections = 12;

    sDynamicsMBCompSlopeMode(eOctiveMBCompSlopeMode mode, const QString& label, const eOctiveBiquadType* sectionTypes);
    sDynamicsMBCompSlopeMode(const sDynamicsMBCompSlopeMode& other) = default;

    // The record of a mode; a mode above 2 is traced and gives "Slope 6".
    static const sDynamicsMBCompSlopeMode* GetStruct(eOctiveMBCompSlopeMode mode);

    eOctiveMBCompSlopeMode mMode;
    QString mLabel;
    const eOctiveBiquadType* mSectionTypes;
};

class cDynamicsMultiBCompSPlanePEQBand;

// One crossover section's transfer function; flat by default.
struct sDynamicsMBCompSPlaneStruct
{
    sDynamicsMBCompSPlaneStruct() = default;
    sDynamicsMBCompSPlaneStruct(const sDynamicsMBCompSPlaneStruct& other) = default;
    sDynamicsMBCompSPlaneStruct& operator=(const sDynamicsMBCompSPlaneStruct& other) = default;
    // The coefficients of the section's kind at its frequency.
    sDynamicsMBCompSPlaneStruct(const cDynamicsMultiBCompSPlanePEQBand& section, const sDynamicsMBCompSlopeMode& mode);
    sDynamicsMBCompSPlaneStruct(eOctiveBiquadType kind, double hz, eOctiveMBCompSlopeMode mode);

    // H(j w), with w and its square given.
    std::complex<double> SPlaneFunction(double w, double w2) const;

    sSPlaneSection mSection;
};

// One first- or second-order section of a crossover.
class cDynamicsMultiBCompSPlanePEQBand
{
public:
    cDynamicsMultiBCompSPlanePEQBand(UBYTE sectionIndex, UBYTE band);
    virtual ~cDynamicsMultiBCompSPlanePEQBand() = default;

    void SetPixelWidth(UWORD count);
    void SetFreq(UWORD word);
    void SetSPlaneStructDirty() { mCoefficientsDirty = true; }
    void UpdateSPlaneStruct(eOctiveMBCompSlopeMode mode);
    // Hz of the frequency word: 4 x 2^(word / 4608).
    double GetFrequencyHz() const;

    const UBYTE mSectionIndex;
    const UBYTE mBand;
    UWORD mFrequency = 0;
    UWORD mPixelCount = 0;
    sDynamicsMBCompSPlaneStruct mCoefficients;
    std::vector<std::complex<double>> mResponse;
    bool mCoefficientsDirty = true;
    bool mResponseDirty = true;
};

// What a band asks of the composite graph: the gain curve graph's row of a gain in dB.
class iDynamicsMultiBCompBandOwner
{
public:
    virtual ~iDynamicsMultiBCompBandOwner() = default;
    virtual double GetGainCurveRowFromGain(double gain) const = 0;
};

class cDynamicsMultiBCompBand
{
public:
    cDynamicsMultiBCompBand(iDynamicsMultiBCompBandOwner* owner, const UBYTE* fourBandSections, UBYTE fourBandCount,
                            const UBYTE* threeBandSections, UBYTE threeBandCount, eOctiveMBCBandSubType subType);
    virtual ~cDynamicsMultiBCompBand() = default;
    cDynamicsMultiBCompBand(const cDynamicsMultiBCompBand&) = delete;
    cDynamicsMultiBCompBand& operator=(const cDynamicsMultiBCompBand&) = delete;

    void SetPixelWidth(UWORD count);
    // In 1/256 dB.
    void SetRange(SWORD minimum, SWORD maximum);
    void SetRangeCoords();
    void SanitiseCoords();
    void CalculateDragPointY();
    void SetDragPointX(double x);
    void SetDragPointY(double y);
    // False when nothing changed.
    bool SetGain(UWORD word);
    bool SetThreshold(double term);
    bool SetRatioMultiplier(double multiplier);
    void SetColours(QColor main, QColor outline, QColor fillTop, QColor fillBottom);

    double GetDragPointY() const;
    // Under the static lock: SetMBCBandIn may run on the message pump.
    bool IsBandIn() const;

    iDynamicsMultiBCompBandOwner* const mOwner;
    mutable QMutex mStaticLock;
    mutable QMutex mPotentialLock;
    mutable QMutex mDragLock;
    const UBYTE* const mFourBandSections;
    const UBYTE mFourBandCount;
    const UBYTE* const mThreeBandSections;
    const UBYTE mThreeBandCount;
    const eOctiveMBCBandSubType mSubType;
    UWORD mGainWord = 0;
    double mGain = 0;
    double mLinearGain = 1.0;
    double mThresholdTerm = 0;
    double mRatioMultiplier = 0;
    std::complex<double> mPotentialFactor{0, 0};
    UWORD mPixelCount = 0;
    std::vector<std::complex<double>> mResponse;
    std::vector<double> mCrossoverRows;
    std::vector<std::complex<double>> mStaticFunction;
    std::vector<std::complex<double>> mPotentialFunction;
    bool mBandIn = false;
    double mRangeMinimum = 0;
    double mRangeMaximum = 0;
    int mTopRow = 0;
    int mBottomRow = 0;
    double mDragX = 0;
    double mDragY = 0;
    QColor mMainColour;
    QColor mOutlineColour;
    QColor mFillTopColour;
    QColor mFillBottomColour;
    bool mResponseDirty = true;
    bool mCrossoverRowsDirty = true;
    bool mStaticFunctionDirty = true;
    bool mPotentialFactorDirty = true;
    bool mPotentialFunctionDirty = true;
};

// What the meter object asks of the gain curve graph.
class iDynamicsMultiBCompMeterView
{
public:
    virtual ~iDynamicsMultiBCompMeterView() = default;
    virtual void RepaintMeters() = 0;
};

class cDynamicsMultiBCompMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD cFirstMeterMethod = 256;
    static constexpr int cNumberOfBands = 4;

    cDynamicsMultiBCompMeterNetObject(const char* name, iDynamicsMultiBCompMeterView* view);
    ~cDynamicsMultiBCompMeterNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void MeterValue(const cKVNetMessage& message, UBYTE band);
    // 10^(meter / 5120) for a band that is in, else 1.
    double GetMeterGain(UBYTE band, bool bandIn) const;
    SWORD GetMeterValue(UBYTE band) const { return band < cNumberOfBands ? mMeterValues[band].load() : SWORD(0); }

private:
    iDynamicsMultiBCompMeterView* mView;
    std::atomic<SWORD> mMeterValues[cNumberOfBands] = {};
    cDynamicsMeterDecimator mDecimator;
};
