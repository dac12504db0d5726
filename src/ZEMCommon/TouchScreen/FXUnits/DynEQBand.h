#pragma once

// One band of the dynamic-EQ graph: its filter (type, frequency, Q), its
// dynamics (threshold, above/below, gain slope) and the static gain that
// follows from them, the gain the metering reports now, its pixel limits and
// drag point, and per pixel column its all-pass function and the y of its
// static and dynamic curves. The graph owns the bands and runs their
// recalculations from its paint; a band stores, limits and invalidates.
//
// Threads: setters may run on another thread than the paint. The dynamics
// values with the static-gain flag, the frequency, and the drag point each
// have their own lock, never nested; the other flags and switches are atomics.

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QMutex>
#include <QRect>

#include <atomic>
#include <complex>
#include <vector>

class cDynEQWidget;

class cDynEQBand
{
public:
    enum eDynEQBandType : int
    {
        DYN_EQ_BAND_BELL = 0,
        DYN_EQ_BAND_LOW_SHELF = 1,
        DYN_EQ_BAND_HIGH_SHELF = 2,
    };
    // 1000.1 Hz.
    static constexpr UWORD cStartFreq = 36707;

    // How often each recalculation ran; read by tests and benchmarks.
    struct sRecalculations
    {
        int mStaticGain = 0;
        int mSPlane = 0;
        int mStaticCurve = 0;
        int mDynamicCurve = 0;
    };

    cDynEQBand(cDynEQWidget* widget, int bandIndex);
    virtual ~cDynEQBand() = default;
    cDynEQBand(const cDynEQBand&) = delete;
    cDynEQBand& operator=(const cDynEQBand&) = delete;

    // Gains in 1/256 dB.
    void SetRange(UWORD minFreq, UWORD maxFreq, short minGain, short maxGain);
    void SetRangeCoords();
    // Clamps the drag point into the pixel limits; the caller holds the drag-point lock.
    void SanitiseCoords();
    void SetPixelWidth(int pixelWidth);
    void SetEQType(eDynEQBandType type);
    void SetColours(QColor colour, QColor curveColour, QColor fillColour);
    QRect GetRect() const;
    // Clamped into the band's frequency range.
    void SetFreq(UWORD freq);
    void SetDragPointX(double x, bool sanitise);
    void SetDragPointY(double y);
    void SetStaticGainCalculationDirty();

    UWORD GetFreq() const;
    double GetDragPointX() const;
    double GetDragPointY() const;

    cDynEQWidget* const mWidget;
    const int mBandIndex;
    std::atomic<bool> mPixelArraysAllocated{false};
    mutable QMutex mStaticGainMutex;
    mutable QMutex mFreqMutex;
    mutable QMutex mDragPointMutex;
    UWORD mMinFreq = 0;
    UWORD mMaxFreq = 0;
    double mMinRangeGain = 0;
    double mMaxRangeGain = 0;
    int mMinX = 0;
    int mMaxX = 0;
    int mMinY = 0;
    int mMaxY = 0;
    // Under mStaticGainMutex.
    bool mAboveBelow = false;
    double mRatioG = 0;
    double mThreshdBFS = 0;
    // GUI thread.
    double mStaticGain = 0;
    short mMeterValue = 0;
    // Under mFreqMutex.
    UWORD mFreq = cStartFreq;
    std::atomic<int> mQ{1};
    std::atomic<eDynEQBandType> mEQType{DYN_EQ_BAND_BELL};
    int mPixelWidth = 0;
    std::vector<std::complex<double>> mResponse;
    std::vector<double> mDynamicCurve;
    std::vector<double> mStaticCurve;
    // Under mDragPointMutex.
    double mDragPointX = 0;
    double mDragPointY = 0;
    QColor mColour{255, 0, 0, 255};
    QColor mCurveColour{255, 0, 0, 255};
    QColor mFillColour{255, 0, 0, 255};
    // Under mStaticGainMutex.
    bool mStaticGainCalculationDirty = true;
    std::atomic<bool> mSPlaneCalculationDirty{true};
    std::atomic<bool> mBandCurveDirty{true};
    std::atomic<bool> mBandIn{false};
    sRecalculations mRecalculations;
};
