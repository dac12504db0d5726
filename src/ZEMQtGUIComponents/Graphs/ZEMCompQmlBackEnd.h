/*
 * Exposes the calculation as a QML item whose properties sit on plain members. QML writes a
 * parameter, the setter stores it and signals, and the results come back through read-only
 * properties with signals of their own. The read accessors return stored results and calculate
 * nothing, so a parameter that shapes the curve, other than width or height, shows only after
 * updateLineCalculation. The ranges and level limits are constant properties, which bindings never
 * need to read again.
 */
#pragma once

// The compressor curve for QML ("ZEMCompQmlBackEnd" in "KVQml" 1.0): for
// every x pixel the y pixel of the static transfer curve (the same curve
// the widget graph draws), and the make-up gain line's pixel offset, from
// the compressor's parameters. QML draws both on a Canvas from the list
// ("qrc:/qml/ZEMCompGraph.qml", bound to eleven drivers by
// "qrc:/qml/KVNetZEMCompGraph.qml", with "qrc:/qml/ZEMCompDragHandle.qml").
// 0 dB output lies on the top edge, 0 dB input at x = width, 92 dB across.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Graphs/PeakLimiter76Lookup.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>

// QML binds to the property names, and several differ from the accessors behind them, such as
// amplifier76InGain and SetA76InGain. Renaming a property breaks its bindings at run time, not
// when this is compiled.
class cZEMCompQmlBackEnd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int numberOfRatios READ GetNumberOfRatios CONSTANT)
    // Gain words (0x8000 is 0 dB, 256 a dB) for the drivers' ranges.
    Q_PROPERTY(int minThresholdOffsetDB READ GetMinThresholdWord CONSTANT)
    Q_PROPERTY(int maxThresholdOffsetDB READ GetMaxThresholdWord CONSTANT)
    Q_PROPERTY(int minMakeupGainOffsetDB READ GetMinMakeupGainWord CONSTANT)
    Q_PROPERTY(int maxMakeupGainOffsetDB READ GetMaxMakeupGainWord CONSTANT)
    Q_PROPERTY(int minDepthOffsetDB READ GetMinDepthWord CONSTANT)
    Q_PROPERTY(int maxDepthOffsetDB READ GetMaxDepthWord CONSTANT)
    Q_PROPERTY(int minA76InputOffsetDB READ GetMinA76Word CONSTANT)
    Q_PROPERTY(int maxA76InputOffsetDB READ GetMaxA76Word CONSTANT)
    Q_PROPERTY(int minA76OutputOffsetDB READ GetMinA76Word CONSTANT)
    Q_PROPERTY(int maxA76OutputOffsetDB READ GetMaxA76Word CONSTANT)
    // The levels the graph spans, for its optional scale and drag handle.
    Q_PROPERTY(double minDB READ GetMinDB CONSTANT)
    Q_PROPERTY(double maxDB READ GetMaxDB CONSTANT)
    Q_PROPERTY(double widthInPixels READ GetWidthInPixels WRITE SetWidthInPixels NOTIFY widthInPixelsChanged)
    Q_PROPERTY(double heightInPixels READ GetHeightInPixels WRITE SetHeightInPixels NOTIFY heightInPixelsChanged)
    Q_PROPERTY(float makeUpGain READ GetMakeUpGain WRITE SetMakeUpGain NOTIFY makeUpGainChanged)
    Q_PROPERTY(float threshold READ GetThreshold WRITE SetThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(int ratio READ GetRatio WRITE SetRatio NOTIFY ratioChanged)
    Q_PROPERTY(bool softKnee READ GetSoftKnee WRITE SetSoftKnee NOTIFY softKneeChanged)
    Q_PROPERTY(bool bypassed READ GetBypassed WRITE SetBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(int type READ GetType WRITE SetType NOTIFY typeChanged)
    Q_PROPERTY(float depth READ GetDepth WRITE SetDepth NOTIFY depthChanged)
    Q_PROPERTY(int amplifier76Ratio READ GetA76Ratio WRITE SetA76Ratio NOTIFY amplifier76RatioChanged)
    Q_PROPERTY(bool amplifier76ABState READ GetA76ABState WRITE SetA76ABState NOTIFY amplifier76ABStateChanged)
    Q_PROPERTY(float amplifier76InGain READ GetA76InGain WRITE SetA76InGain NOTIFY amplifier76InGainChanged)
    Q_PROPERTY(float amplifier76OutGain READ GetA76OutGain WRITE SetA76OutGain NOTIFY amplifier76OutGainChanged)
    Q_PROPERTY(QList<qreal> yPixelCoords READ getYPixelCoords NOTIFY yPixelCoordsChanged)
    Q_PROPERTY(int yPixelMakeupGain READ GetYPixelMakeupGain NOTIFY yPixelMakeupGainChanged)
    Q_PROPERTY(QPointF thresholdDragPoint READ GetThresholdDragPoint NOTIFY thresholdDragPointChanged)

public:
    // Reported to QML as numberOfRatios; SetRatio does not check its argument against it.
    static constexpr int cNumberOfRatios = 40;
    // With cMaximumLevel this spans 20 - (-72) = 92 dB, the same span by which the calculations
    // divide the height. A change to one limit has to be matched there, and in the 72 that the
    // ducker line adds to its levels.
    static constexpr double cMinimumLevel = -72.0;
    static constexpr double cMaximumLevel = 20.0;

    explicit cZEMCompQmlBackEnd(QQuickItem* parent = nullptr);
    ~cZEMCompQmlBackEnd() override;

    // Registers the type and the three QML files; once, before any QML is loaded.
    static void RegisterQmlTypes();

    // Callable from QML, so several parameters can be set first and the curve computed once
    // afterwards.
    Q_INVOKABLE void updateLineCalculation();
    // Returned by value; Qt shares the list's data until one side changes it, so the copy is
    // cheap.
    Q_INVOKABLE QList<qreal> getYPixelCoords() const { return mYPixelCoords; }

    int GetNumberOfRatios() const { return mNumberOfRatios; }
    // 0x5200 lies 0x2E00 = 11776 below 0x8000, and 11776 / 256 = 46, so the lowest threshold is
    // -46 dB.
    static int GetMinThresholdWord() { return 0x5200; }
    // 0x9200 lies 0x1200 = 4608 above 0x8000, and 4608 / 256 = 18, so the highest threshold is +18
    // dB.
    static int GetMaxThresholdWord() { return 0x9200; }
    // The make-up range is symmetrical, 0x1200 to either side of 0x8000, thus -18 to +18 dB.
    static int GetMinMakeupGainWord() { return 0x6E00; }
    static int GetMaxMakeupGainWord() { return 0x9200; }
    static int GetMinDepthWord() { return 0x8000; }
    // 0x3C00 = 15360 above 0x8000 makes 60 dB. The depth starts at 0 dB and is a positive amount,
    // which the ducker line subtracts from the threshold.
    static int GetMaxDepthWord() { return 0xBC00; }
    // Reads the lookup member, so it cannot be static like the other range accessors. The input
    // and output gain properties share this pair, which relies on the lookup's first entry being
    // the lowest and its last the highest.
    int GetMinA76Word() const { return mA76Lookup.GetValue(0); }
    int GetMaxA76Word() const { return mA76Lookup.GetValue(mA76Lookup.GetLastIndex()); }
    static double GetMinDB() { return cMinimumLevel; }
    static double GetMaxDB() { return cMaximumLevel; }

    double GetWidthInPixels() const { return mWidth; }
    double GetHeightInPixels() const { return mHeight; }
    float GetMakeUpGain() const { return mMakeUpGain; }
    float GetThreshold() const { return mThreshold; }
    int GetRatio() const { return mRatio; }
    bool GetSoftKnee() const { return mSoftKnee; }
    bool GetBypassed() const { return mBypassed; }
    int GetType() const { return mType; }
    float GetDepth() const { return mDepth; }
    int GetA76Ratio() const { return mA76Ratio; }
    bool GetA76ABState() const { return mA76ABState; }
    float GetA76InGain() const { return mA76InGain; }
    float GetA76OutGain() const { return mA76OutGain; }
    int GetYPixelMakeupGain() const { return mMakeupGainOffset; }
    QPointF GetThresholdDragPoint() const { return mThresholdDragPoint; }

    void SetWidthInPixels(double width);
    void SetHeightInPixels(double height);
    void SetMakeUpGain(float gain);
    void SetThreshold(float threshold);
    void SetRatio(int ratio);
    void SetSoftKnee(bool softKnee);
    void SetBypassed(bool bypassed);
    void SetType(int type);
    void SetDepth(float depth);
    void SetA76Ratio(int ratio);
    void SetA76ABState(bool state);
    void SetA76InGain(float gain);
    void SetA76OutGain(float gain);

signals:
    void widthInPixelsChanged();
    void heightInPixelsChanged();
    void makeUpGainChanged();
    void thresholdChanged();
    void ratioChanged();
    void softKneeChanged();
    void bypassedChanged();
    void typeChanged();
    void depthChanged();
    void amplifier76RatioChanged();
    void amplifier76ABStateChanged();
    void amplifier76InGainChanged();
    void amplifier76OutGainChanged();
    void yPixelCoordsChanged();
    void yPixelMakeupGainChanged();
    void thresholdDragPointChanged();

private:
    void CalculateCompressorLine();
    void CalculateDuckerLine();
    // The make-up line's offset for a gain in dB.
    void SetMakeupGainOffset(float gain);
    int Columns() const;

    QQuickItem* mParentItem;
    // Indexed by x pixel, one entry per column; empty until a calculation has run with a width
    // above zero.
    QList<qreal> mYPixelCoords;
    // In pixels; negative, thus upwards, for a gain above 0 dB.
    int mMakeupGainOffset = 0;
    double mWidth = 0.0;
    double mHeight = 0.0;
    float mMakeUpGain = 0.0f;
    float mThreshold = 0.0f;
    // An index, not the ratio itself; the compressor calculation raises a negative one to 0.
    int mRatio = 0;
    bool mSoftKnee = false;
    // Held for QML: neither line calculation reads it.
    bool mBypassed = false;
    int mType = 0;
    // In dB; used by the ducker line and not by the compressor curve.
    float mDepth = 0.0f;
    int mA76Ratio = 1;
    bool mA76ABState = false;
    float mA76InGain = 0.0f;
    float mA76OutGain = 0.0f;
    int mNumberOfRatios = cNumberOfRatios;
    // Its x lies half a pixel left of the column that Compute returns. It stays at (0, 0) until a
    // compressor curve supplies one.
    QPointF mThresholdDragPoint;
    cPeakLimiter76Lookup mA76Lookup;
};
