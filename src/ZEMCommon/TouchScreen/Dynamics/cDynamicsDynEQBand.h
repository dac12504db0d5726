#pragma once

// One band of the dynamic-EQ graph: the band's parameters as the graph needs
// them (frequency, type and Q, threshold, above/below, the cut/boost ratio
// and the static gain that follows, the dynamic gain from the meter), its
// pixel limits on the graph, its drag point, its per-column response arrays
// and its colours. The graph owns the bands and computes and draws their
// curves; a band stores, limits and invalidates.
//
// Threads: setters may run on the message pump while the GUI thread paints;
// the frequency, the drag point and the static-gain flag each have their own
// lock, never nested.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"

#include <QColor>
#include <QMutex>

#include <complex>
#include <vector>

class cDynamicsDynEQBand;

// What a band asks of the graph that owns it.
class iDynamicsDynEQBandGraph
{
public:
    virtual ~iDynamicsDynEQBandGraph() = default;
    // The graph x of a frequency word and the graph y of a gain in dB.
    virtual double GetGraphPosFromFreq(UWORD freq) const = 0;
    virtual double GetGraphPosFromGain(double gain) const = 0;
    virtual void RequestSPlaneCalculation(cDynamicsDynEQBand* band, bool repaint) = 0;
    virtual void RequestRepaint() = 0;
};

class cDynamicsDynEQBand
{
public:
    enum eOctiveDynEQBandType : int
    {
        BELL = 0,
        LOW_SHELF = 1,
        HIGH_SHELF = 2,
    };
    // 1000 Hz.
    static constexpr UWORD cDefaultFreq = 36707;
    static constexpr UBYTE cNoDynamicGainIndex = 54;

    cDynamicsDynEQBand(iDynamicsDynEQBandGraph* graph, eOctiveDynEQBandSubType subType);
    virtual ~cDynamicsDynEQBand() = default;
    cDynamicsDynEQBand(const cDynamicsDynEQBand&) = delete;
    cDynamicsDynEQBand& operator=(const cDynamicsDynEQBand&) = delete;

    // Gains in 1/256 dB.
    void SetRange(UWORD minFreq, UWORD maxFreq, SWORD minGain, SWORD maxGain);
    void SetRangeCoords();
    void SetPixelWidth(int width);
    void SetEQType(eOctiveDynEQBandType type);
    void SetColours(QColor point, QColor curve, QColor fillPeak, QColor fillBase);
    void SetFreq(UWORD freq);
    void SetDragPointX(double x, bool limit);
    void SetDragPointY(double y);
    void SanitiseCoords();
    double SanitiseYCoord(double y) const;
    void SetStaticGainCalculationDirty();

    UWORD GetFreq() const;
    double GetDragPointX() const;
    double GetDragPointY() const;

    iDynamicsDynEQBandGraph* const mGraph;
    const eOctiveDynEQBandSubType mSubType;
    bool mInitialised = false;
    mutable QMutex mStaticGainMutex;
    mutable QMutex mFreqMutex;
    mutable QMutex mDragPointMutex;
    UWORD mMinFreq = 0;
    UWORD mMaxFreq = 0;
    double mMinGain = 0;
    double mMaxGain = 0;
    int mMinX = 0;
    int mMaxX = 0;
    int mTopY = 0;
    int mBottomY = 0;
    bool mAbove = false;
    UBYTE mCutBoostIndex = cNoDynamicGainIndex;
    double mRatioG = 0;
    double mThreshdBFS = 0;
    double mStaticGain = 0;
    SWORD mMeterGain = 0;
    UWORD mFreq = cDefaultFreq;
    int mQ = 1;
    eOctiveDynEQBandType mEQType = BELL;
    std::vector<std::complex<double>> mSPlane;
    int mPixelWidth = 0;
    std::vector<double> mDynamicCurve;
    std::vector<double> mStaticCurve;
    double mDragPointX = 0;
    double mDragPointY = 0;
    QColor mPointColour{255, 0, 0, 255};
    QColor mCurveColour{255, 0, 0, 255};
    QColor mFillPeakColour{255, 0, 0, 255};
    QColor mFillBaseColour{255, 0, 0, 255};
    bool mStaticGainDirty = true;
    bool mSPlaneDirty = true;
    bool mCurveDirty = true;
    bool mBandIn = false;
};
