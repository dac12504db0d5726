#pragma once

// What every parametric EQ graph draws: the coordinate system of one graph
// (its columns, frequency and gain axes, and the angular frequency of every
// column) and the curve of each band: its magnitude response, column by
// column, in dB and in pixels, with the band point the user drags.
//
// Frequencies are frequency words (4 x 2^(word / 4608) Hz), gains GAIN
// values in 1/256 dB. Values arrive on the message-pump thread and from
// drags on the GUI thread; curves are evaluated and drawn on the GUI thread,
// during the owner's next paint after a change. Every value is a single
// atomic word; each group of values has its lock around its write, so that
// a point and the values read from it change together.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cTickWatchedValue.h"

#include <QColor>
#include <QMutex>
#include <QSize>

#include <atomic>
#include <vector>

class cParametricWidgetBase;
class cCurveData;

// The slope of a high-pass filter, as the engine and the filters form carry it.
enum eHighPassType : SLONG
{
    eHighPass12dBButterworth = 0,
    eHighPass18dBButterworth = 1,
    eHighPass24dBButterworth = 2,
    eHighPass18dBBessel = 3,
};

// The EQ types of a PEQ band.
enum ePEQBandType : UBYTE
{
    ePEQBell = 0,
    ePEQLowShelf = 1,
    ePEQHighShelf = 2,
    ePEQLowPass = 3,
    ePEQHighPass = 4,
};

namespace PEQCurve
{
// 2 pi and pi as the curves write them.
constexpr double cTwoPi = 6.283185308;
constexpr double cPi = 3.141592654;
// The bell's widths, by the width word's high byte; a larger entry is narrower.
constexpr int cWidthCount = 25;
extern const double cWidthTable[cWidthCount];
// What a response of magnitude 0 is drawn as.
constexpr double cSilence = -80.0;

// The width table's index of a width word; an index beyond the table is
// taken as its last entry.
inline int WidthIndex(UWORD width)
{
    const int index = width >> 8;
    return index < cWidthCount ? index : cWidthCount - 1;
}
// 20 log10 of a magnitude; 0 gives cSilence.
double MagnitudeToDb(double magnitude);
} // namespace PEQCurve

class cPEQGraph
{
public:
    cPEQGraph();
    virtual ~cPEQGraph();

    // A new width sizes the graph and rebuilds the frequency axis; the same
    // width with another height changes nothing.
    void Resize(const QSize& size);
    // A range whose maximum is not above its minimum is refused with a trace.
    void SetGainRange(signed char minimum, signed char maximum);
    void UpdateYAxis();
    void SetFreqRange(UWORD minimum, UWORD maximum);
    void UpdateXAxis();

    float YOrigin() const;
    float GetGraphPosFromGain(double dB) const;
    float GetGraphPosFromFreq(UWORD word) const;
    UWORD GetFreqFromGraphPos(UWORD x) const;
    double GetGainFromGraphPos(UWORD y) const;
    // The value under a band's point, clamped to the band's range.
    UWORD GetFreqFromGraphPos(const cCurveData* band) const;
    double GetGainFromGraphPos(const cCurveData* band) const;

    UWORD Width() const { return mWidth; }
    UWORD Height() const { return mHeight; }
    double PixelsPerDb() const { return mPixelsPerDb; }
    double MinimumFrequency() const { return mMinimumFrequency; }
    double MaximumFrequency() const { return mMaximumFrequency; }
    UWORD MinimumWord() const { return mMinimumWord; }
    UWORD MaximumWord() const { return mMaximumWord; }
    signed char MinimumGain() const { return mMinimumGain; }
    signed char MaximumGain() const { return mMaximumGain; }
    // Angular frequency and its square of each column.
    const std::vector<double>& Omega() const { return mOmega; }
    const std::vector<double>& OmegaSquared() const { return mOmegaSquared; }

private:
    UWORD mWidth = 0;
    UWORD mHeight = 0;
    double mMinimumFrequency = 20.0;
    double mMaximumFrequency = 20000.0;
    double mPixelsPerDb = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    UWORD mMinimumWord;
    UWORD mMaximumWord;
    signed char mMinimumGain = 0;
    signed char mMaximumGain = 0;
};

class cCurveData
{
public:
    explicit cCurveData(cParametricWidgetBase* owner);
    virtual ~cCurveData();
    cCurveData(const cCurveData&) = delete;
    cCurveData& operator=(const cCurveData&) = delete;

    // Evaluates the curve at every column of the graph (GUI thread).
    virtual void UpdateSPlaneCalculation(const cPEQGraph* graph) = 0;

    void SetPixelWidth(const cPEQGraph* graph);
    void SetRange(UWORD minimumFrequency, UWORD maximumFrequency, GAIN minimumGain, GAIN maximumGain);
    void SetFreqRange(UWORD minimum, UWORD maximum);
    void SetGainRange(GAIN minimum, GAIN maximum);
    void SetRangeCoords();
    void SetFreqRangeCoords();
    void SetGainRangeCoords();
    // Clamps the point into the range rectangle; the caller holds the point lock.
    void SanitiseCoords();
    void SetColour(QColor colour);
    void Cleanup();

    QColor Colour() const;
    GAIN Gain() const { return mGain; }
    UWORD Frequency() const { return mFrequency; }
    UWORD Width() const { return mWidth; }
    UWORD MinimumFrequency() const { return mMinimumFrequency; }
    UWORD MaximumFrequency() const { return mMaximumFrequency; }
    double MinimumGain() const { return mMinimumGain; }
    double MaximumGain() const { return mMaximumGain; }
    SWORD Left() const { return mLeft; }
    SWORD Right() const { return mRight; }
    SWORD Top() const { return mTop; }
    SWORD Bottom() const { return mBottom; }
    int PointX() const { return mPointX; }
    int PointY() const { return mPointY; }
    bool NeedsCalculation() const { return mNeedsCalculation; }
    bool PixelWidthSet() const { return mPixelWidthSet; }
    // The last evaluation, one entry per column (GUI thread).
    const std::vector<double>& ResponseDb() const { return mResponseDb; }
    const std::vector<float>& ResponsePixels() const { return mResponsePixels; }

    // Written by the owner (point, gain, frequency and width from its
    // setters and drags), each under its lock.
    void StoreGain(GAIN gain) { mGain = gain; }
    void StoreFrequency(UWORD frequency) { mFrequency = frequency; }
    void StoreWidth(UWORD width) { mWidth = width; }
    void StorePointX(int x) { mPointX = x; }
    void StorePointY(int y) { mPointY = y; }
    void MarkForCalculation() { mNeedsCalculation = true; }

    // Makes watcher the network object woken by every change of what a
    // graph driver reads of the band (gain, frequency, width and type);
    // false, and nothing watched, when another object watches it already.
    virtual bool TakeWatch(cNetObject* watcher);
    virtual void DropWatch(cNetObject* watcher);

    QMutex mGainLock;
    QMutex mFrequencyLock;
    QMutex mWidthLock;
    QMutex mTypeLock;
    QMutex mFrequencyRangeLock;
    QMutex mPointLock;
    QMutex mBypassLock;

protected:
    // The band's own watch and that of one more value it holds.
    template<typename tValue>
    bool TakeWatchWith(cNetObject* watcher, cTickWatchedValue<tValue>& more)
    {
        if (!cCurveData::TakeWatch(watcher))
            return false;
        if (more.TakeWatch(watcher))
            return true;
        cCurveData::DropWatch(watcher);
        return false;
    }
    // Asks the owner for an evaluation, once the curve has its width.
    void RequestCalculation();
    // Clears the flag and readies the arrays; the columns to evaluate.
    int BeginCalculation(const cPEQGraph* graph);
    void StoreColumn(const cPEQGraph* graph, int column, double magnitude)
    {
        const double dB = PEQCurve::MagnitudeToDb(magnitude);
        mResponseDb[column] = dB;
        mResponsePixels[column] = graph->GetGraphPosFromGain(dB);
    }
    double Omega(const cPEQGraph* graph) const;

    cParametricWidgetBase* mOwner;

private:
    std::atomic<bool> mNeedsCalculation{true};
    std::atomic<bool> mPixelWidthSet{false};
    std::atomic<UWORD> mMinimumFrequency{0};
    std::atomic<UWORD> mMaximumFrequency{0};
    std::atomic<double> mMinimumGain{0.0};
    std::atomic<double> mMaximumGain{0.0};
    std::atomic<SWORD> mLeft{0};
    std::atomic<SWORD> mRight{0};
    std::atomic<SWORD> mTop{0};
    std::atomic<SWORD> mBottom{0};
    cTickWatchedValue<GAIN> mGain{0};
    cTickWatchedValue<UWORD> mFrequency{0};
    cTickWatchedValue<UWORD> mWidth{0};
    std::vector<double> mResponseDb;
    std::vector<float> mResponsePixels;
    std::atomic<int> mPointX{0};
    std::atomic<int> mPointY{0};
    mutable QMutex mColourLock;
    QColor mColour;
};

class cPEQBand : public cCurveData
{
public:
    explicit cPEQBand(cParametricWidgetBase* owner);

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;

    // The list must outlive the band; its first type is selected.
    void SetAvailableEQTypes(UBYTE count, const UBYTE* types);
    void SetEQType(UBYTE type);
    void IncrementEQType();
    void UpdateDoesEQTypeUseGain();
    void SetBandBypass(UBYTE bypass);
    bool TakeWatch(cNetObject* watcher) override;
    void DropWatch(cNetObject* watcher) override;

    UBYTE EQType() const { return mType; }
    bool UsesGain() const { return mUsesGain; }
    UBYTE BandBypass() const { return mBandBypass; }
    UBYTE TypePosition() const { return mPosition; }

private:
    // The last position of the list holding the type, or the old position.
    void FindPosition(UBYTE type);

    cTickWatchedValue<UBYTE> mType{ePEQBell};
    std::atomic<bool> mUsesGain{true};
    UBYTE mPosition = 0;
    UBYTE mNumberOfTypes = 1;
    const UBYTE* mTypes;
    std::atomic<UBYTE> mBandBypass{0};
};

class cPFBand : public cCurveData
{
public:
    cPFBand(cParametricWidgetBase* owner, bool partOfPEQGraph);

    void SetVisible(bool visible);
    void SetBypassed(bool bypassed);
    void SetSmallColour(QColor colour);
    UWORD GetGraphFreq() const { return Frequency(); }
    void SetPFFreq(UWORD frequency);

    bool IsVisible() const { return mVisible; }
    bool IsBypassed() const { return mBypassed; }
    bool IsPartOfPEQGraph() const { return mPartOfPEQGraph; }
    QColor SmallColour() const;

private:
    mutable QMutex mSmallColourLock;
    QColor mSmallColour;
    std::atomic<bool> mVisible{true};
    std::atomic<bool> mBypassed{false};
    const bool mPartOfPEQGraph;
};

class cHPFBand : public cPFBand
{
public:
    cHPFBand(cParametricWidgetBase* owner, bool partOfPEQGraph);

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;
    eHighPassType GetHPFType() const { return eHighPassType(mType.load()); }
    void SetHPFType(eHighPassType type);
    bool TakeWatch(cNetObject* watcher) override;
    void DropWatch(cNetObject* watcher) override;

private:
    cTickWatchedValue<SLONG> mType{eHighPass12dBButterworth};
};

class cLPFBand : public cPFBand
{
public:
    cLPFBand(cParametricWidgetBase* owner, bool partOfPEQGraph);

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;
};

// The colours of the pass filters in the small single-filter graphs.
extern const QColor HPFBandSmallColour;
extern const QColor LPFBandSmallColour;
