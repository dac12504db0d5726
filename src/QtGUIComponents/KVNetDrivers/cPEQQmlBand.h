#pragma once

// The bands of the parametric-EQ graph: each holds its parameters in the
// engine's words, computes its magnitude response at every pixel column of
// the graph from an analogue (s-plane) model, keeps it as decibels per
// column (for the combined curve) and as a simplified polyline (for
// drawing), and turns drags and pinches into new parameter values. The
// graph that owns the bands supplies the axes (iPEQGraphAxes) and decides
// when a band recomputes: a band never recalculates on its own.
//
// Threads: GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QObject>
#include <QPointF>

#include <vector>

// The axis conversions of an EQ graph: a logarithmic frequency axis over a
// range of frequency words and a linear gain axis.
class iPEQGraphAxes
{
public:
    virtual ~iPEQGraphAxes() = default;
    virtual float GetGraphPosFromFreq(UWORD word) const = 0;
    virtual UWORD GetFreqFromGraphPos(UWORD x) const = 0;
    virtual float GetGraphPosFromGain(double dB) const = 0;
    // A gain in 1/256 dB.
    virtual double GetGainFromGraphPos(UWORD y) const = 0;
};

// The axes of a graph of a given size and range, as plain arithmetic.
class cPEQGraphAxes : public iPEQGraphAxes
{
public:
    cPEQGraphAxes() = default;
    cPEQGraphAxes(int width, int height, double gainMinimum, double gainMaximum);

    void SetSize(int width, int height);
    void SetGainRange(double gainMinimum, double gainMaximum);
    void SetFrequencyRange(UWORD minimum, UWORD maximum);

    float GetGraphPosFromFreq(UWORD word) const override;
    UWORD GetFreqFromGraphPos(UWORD x) const override;
    float GetGraphPosFromGain(double dB) const override;
    double GetGainFromGraphPos(UWORD y) const override;

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    double GetPixelsPerDB() const { return mPixelsPerDB; }

private:
    void UpdatePixelsPerDB();

    int mWidth = 649;
    int mHeight = 325;
    double mGainMinimum = -20.0;
    double mGainMaximum = 20.0;
    double mPixelsPerDB = 8.125;
    UWORD mFrequencyMinimum = 10699;
    UWORD mFrequencyMaximum = 56622;
};

class cPEQQmlBandBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF graphDragPoint READ graphDragPoint NOTIFY graphDragPointChanged)
    Q_PROPERTY(bool bypassed READ IsBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(
        double frequencyRangeMin READ frequencyRangeMin WRITE setFrequencyRangeMin NOTIFY frequencyRangeMinChanged)
    Q_PROPERTY(
        double frequencyRangeMax READ frequencyRangeMax WRITE setFrequencyRangeMax NOTIFY frequencyRangeMaxChanged)
    Q_PROPERTY(double gainRangeMin READ gainRangeMin WRITE setGainRangeMin NOTIFY gainRangeMinChanged)
    Q_PROPERTY(double gainRangeMax READ gainRangeMax WRITE setGainRangeMax NOTIFY gainRangeMaxChanged)
    Q_PROPERTY(bool addToCombined READ IsAddedToCombined WRITE SetAddToCombined)
    Q_PROPERTY(QColor bandLineColor READ bandLineColor WRITE setBandLineColor NOTIFY bandLineColorChanged)
    Q_PROPERTY(QColor bandFillColor READ bandFillColor WRITE setBandFillColor NOTIFY bandFillColorChanged)
    Q_PROPERTY(double bandLineWidth READ bandLineWidth WRITE setBandLineWidth NOTIFY bandLineWidthChanged)
    Q_PROPERTY(bool bandSelected READ bandSelected WRITE setBandSelected NOTIFY bandSelectedChanged)

public:
    static constexpr int NUMBER_OF_WIDTH_VALUES = 25;
    static const double WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES];
    static constexpr double cTwoPi = 6.283185308;

    explicit cPEQQmlBandBase(QObject* parent = nullptr);

    // Drags and pinches (from the drag handle and the graph).
    Q_INVOKABLE virtual void setDragPos(int XPos, int YPos);
    Q_INVOKABLE virtual void setPinchDelta(double delta);
    virtual void UpdateSPlaneCalculation() = 0;
    virtual void SetType(UBYTE type) = 0;
    virtual UBYTE GetType() const = 0;

    void Init();
    void SetOwner(const iPEQGraphAxes* owner) { mOwner = owner; }
    const iPEQGraphAxes* GetOwner() const { return mOwner; }
    void SetPixelWidth(int width);
    void SetBypassed(bool bypassed);
    void UpdateQML() { emit graphDragPointChanged(); }
    bool NeedsRecalculation() const { return mNeedsRecalculation; }
    void ClearNeedsRecalculation() { mNeedsRecalculation = false; }
    void MarkNeedsRecalculation() { mNeedsRecalculation = true; }

    QPointF graphDragPoint() const;
    bool IsBypassed() const { return mBypassed; }
    double frequencyRangeMin() const;
    double frequencyRangeMax() const;
    void setFrequencyRangeMin(double hz);
    void setFrequencyRangeMax(double hz);
    double gainRangeMin() const { return mGainRangeMinimum / 256.0; }
    double gainRangeMax() const { return mGainRangeMaximum / 256.0; }
    void setGainRangeMin(double dB);
    void setGainRangeMax(double dB);
    bool IsAddedToCombined() const { return mAddToCombined; }
    void SetAddToCombined(bool add) { mAddToCombined = add; }
    QColor bandLineColor() const { return mBandLineColor; }
    QColor bandFillColor() const { return mBandFillColor; }
    void setBandLineColor(const QColor& colour) { mBandLineColor = colour; }
    void setBandFillColor(const QColor& colour) { mBandFillColor = colour; }
    double bandLineWidth() const { return mBandLineWidth; }
    void setBandLineWidth(double width);
    bool bandSelected() const { return mBandSelected; }
    void setBandSelected(bool selected);

    UWORD GetFrequency() const { return mFrequency; }
    UWORD GetWidth() const { return mWidth; }
    SWORD GetGain() const { return mGain; }
    UWORD GetFrequencyRangeMinimum() const { return mFrequencyRangeMinimum; }
    UWORD GetFrequencyRangeMaximum() const { return mFrequencyRangeMaximum; }
    int GetPixelWidth() const { return mPixelWidth; }
    const std::vector<double>& GetDecibels() const { return mDecibels; }
    const std::vector<double>& GetAngularFrequencies() const { return mAngularFrequency; }
    const std::vector<QPointF>& GetCurve() const { return mCurve; }

    // Removes middle points pairwise while they lie within 0.1 pixel of the
    // line through their neighbours; the first and last points stay.
    static std::vector<QPointF> SimplifyCurve(const std::vector<QPointF>& points);
    static double PerpendicularDistanceSquared(const QPointF& a, const QPointF& p, const QPointF& c);

signals:
    void graphDragPointChanged();
    void bypassedChanged();
    void frequencyRangeMinChanged();
    void frequencyRangeMaxChanged();
    void gainRangeMinChanged();
    void gainRangeMaxChanged();
    void bandLineColorChanged();
    void bandFillColorChanged();
    void bandLineWidthChanged();
    void bandSelectedChanged();
    // The user moved the band; never for a value from the driver.
    void FreqChanged();
    void GainChanged();
    void WidthChanged();

public slots:
    void SetFrequency(UWORD frequency);
    void SetWidth(UWORD width);
    void SetGain(UWORD gain);
    void SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum);

protected:
    // One second-order section of an s-plane model: (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0).
    struct sSection
    {
        double b2, b1, b0, a2, a1, a0;
    };
    // Evaluates the product of the sections at every column and replaces
    // the decibels and the curve.
    void CalculateResponse(const sSection* sections, int count);
    // Frequency from a drag's x, clamped to the frequency range.
    void DragFrequency(int x);
    SWORD ClampGain(int gain) const;
    double AngularFrequency() const;
    double LinearGain() const;

    UWORD mFrequency = 10699;
    UWORD mWidth = 0;
    SWORD mGain = 0;
    bool mNeedsRecalculation = false;
    UWORD mFrequencyRangeMinimum = 10699;
    UWORD mFrequencyRangeMaximum = 56622;
    SWORD mGainRangeMinimum = -3840;
    SWORD mGainRangeMaximum = 3840;
    UWORD mWidthMinimum = 0;
    UWORD mWidthMaximum = 6272;
    double mBandLineWidth = -1.0;
    bool mBypassed = false;
    std::vector<double> mDecibels;
    const iPEQGraphAxes* mOwner = nullptr;
    int mPixelWidth = 0;
    std::vector<double> mAngularFrequency;
    std::vector<double> mAngularFrequencySquared;
    bool mAddToCombined = true;
    QColor mBandLineColor{0, 255, 0, 255};
    QColor mBandFillColor{0, 255, 0, 127};
    std::vector<QPointF> mCurve;
    bool mBandSelected = false;
};

class cPEQQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT
    Q_PROPERTY(eType type READ type WRITE setTypeProperty)

public:
    enum eType
    {
        BELL = 0,
        LFSHELF = 1,
        HFSHELF = 2,
        LPASS = 3,
        HPASS = 4
    };
    Q_ENUM(eType)

    explicit cPEQQmlBand(QObject* parent = nullptr);

    void setDragPos(int XPos, int YPos) override;
    void setPinchDelta(double delta) override;
    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return static_cast<UBYTE>(mType); }

    eType type() const { return static_cast<eType>(mType); }
    // Stores the type without marking the band for recalculation.
    void setTypeProperty(eType type) { mType = type; }

private:
    int mType = BELL;
};

class cHPFQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT

public:
    explicit cHPFQmlBand(QObject* parent = nullptr);

    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return static_cast<UBYTE>(mSlope); }

private:
    int mSlope = 0;
};
