/*
 * Exposes the graph to QML as properties and routes parameter changes both ways between a driver
 * and the band objects. Conversions between frequency words, decibels and pixels go through one
 * axes member, which must receive the size and gain range before the scale is rebuilt from it.
 * Changes mostly set flags or rebuild text, and the timer tick turns these into new curves,
 * signals and repaints. That timer exists only after setQMLPEQObjectAndStart, so until then
 * nothing pending is processed unless the tick slot is called directly.
 */
#pragma once

// The Qt Quick item of the parametric-EQ graph: a logarithmic frequency
// axis from 20 Hz to 20 kHz, a linear gain axis, one curve per band, the
// combined curve, and the scale (grid lines as SVG path text, labels as
// small objects) that the QML around it draws. It keeps no parameters of
// its own: it reads and writes them through a driver, keeps one band
// object per band, and coalesces every recalculation into its 20 ms tick.
//
// Threads: GUI thread; the driver's signals arrive queued.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBand.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QSGGeometry>
#include <QString>

#include <vector>

class QTimer;

// One axis label. Text and position are fixed at construction: a changed scale replaces the whole
// set of labels instead of editing them.
class cPEQScaleText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString scaleText READ scaleText NOTIFY scaleTextChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)

public:
    // The back end passes no parent and deletes the labels itself when it rebuilds the scale or is
    // destroyed.
    cPEQScaleText(const QString& text, QPointF position, QObject* parent = nullptr)
        : QObject(parent)
        , mText(text)
        , mPosition(position)
    {
    }
    QString scaleText() const { return mText; }
    QPointF position() const { return mPosition; }

signals:
    // The properties have no setters, but QML warns about bindings to properties without a notify
    // signal, so both name one.
    void scaleTextChanged();
    void positionChanged();

private:
    QString mText;
    QPointF mPosition;
};

// QQuickItem has to stay the first base, because the Qt meta-object compiler expects the QObject
// branch first. The second base lets this item be used wherever graph conversions are needed.
class cPEQQmlBackEnd : public QQuickItem, public iPEQGraphAxes
{
    Q_OBJECT
    Q_PROPERTY(cPEQDriverInterface* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString svgPathDataScaleMinor READ svgPathDataScaleMinor NOTIFY svgPathDataScaleMinorChanged)
    Q_PROPERTY(QString svgPathDataScaleMajor READ svgPathDataScaleMajor NOTIFY svgPathDataScaleMajorChanged)
    Q_PROPERTY(QString svgPathDataScaleZero READ svgPathDataScaleZero NOTIFY svgPathDataScaleZeroChanged)
    Q_PROPERTY(QQmlListProperty<cPEQScaleText> scaleTextList READ scaleTextList NOTIFY scaleTextListChanged)
    Q_PROPERTY(QQmlListProperty<cPEQQmlBandBase> bandList READ bandList NOTIFY bandListChanged)
    Q_PROPERTY(double zeroYPos READ zeroYPos NOTIFY zeroYPosChanged)
    Q_PROPERTY(int gainRangeMin READ gainRangeMin WRITE setGainRangeMin)
    Q_PROPERTY(int gainRangeMax READ gainRangeMax WRITE setGainRangeMax)
    Q_PROPERTY(QColor combinedColor READ combinedColor WRITE setCombinedColor NOTIFY combinedColorChanged)
    Q_PROPERTY(
        QColor combinedFillColor READ combinedFillColor WRITE setCombinedFillColor NOTIFY combinedFillColorChanged)
    Q_PROPERTY(bool fillCurves READ fillCurves WRITE setFillCurves NOTIFY fillCurvesChanged)
    Q_PROPERTY(bool overviewMode MEMBER mOverviewMode NOTIFY overviewModeChanged)
    Q_PROPERTY(float thickLineWidth MEMBER mThickLineWidth NOTIFY thickLineWidthChanged)
    Q_PROPERTY(int dragPointRadius MEMBER mDragPointRadius NOTIFY dragPointRadiusChanged)
    Q_PROPERTY(QColor grayFillColor MEMBER mGrayFillColor NOTIFY grayFillColorChanged)
    Q_PROPERTY(QColor grayLineColor MEMBER mGrayLineColor NOTIFY grayLineColorChanged)
    Q_PROPERTY(bool fillFromMin MEMBER mFillFromMin NOTIFY fillFromMinChanged)
    Q_PROPERTY(bool allowSizeChanges READ allowSizeChanges WRITE setAllowSizeChanges NOTIFY allowSizeChangesChanged)
    Q_PROPERTY(float yScaleMargin READ yScaleMargin WRITE setYScaleMargin NOTIFY yScaleMarginChanged)
    Q_PROPERTY(float xScaleMargin READ xScaleMargin WRITE setXScaleMargin NOTIFY xScaleMarginChanged)
    Q_PROPERTY(bool showDragHandles READ showDragHandles WRITE setShowDragHandles NOTIFY showDragHandlesChanged)
    Q_PROPERTY(bool drawCombinedCurve READ drawCombinedCurve WRITE setDrawCombinedCurve NOTIFY drawCombinedCurveChanged)

public:
    explicit cPEQQmlBackEnd(QQuickItem* parent = nullptr);
    ~cPEQQmlBackEnd() override;

    // The axes (iPEQGraphAxes).
    float GetGraphPosFromFreq(UWORD word) const override { return mAxes.GetGraphPosFromFreq(word); }
    // The conversions are passed straight on to mAxes, so callers of this interface work with the
    // same size and ranges as the scale drawn here.
    UWORD GetFreqFromGraphPos(UWORD x) const override { return mAxes.GetFreqFromGraphPos(x); }
    float GetGraphPosFromGain(double dB) const override { return mAxes.GetGraphPosFromGain(dB); }
    double GetGainFromGraphPos(UWORD y) const override { return mAxes.GetGainFromGraphPos(y); }

    cPEQDriverInterface* driver() const { return mDriver; }
    // Swaps the driver and loads its current values into the bands already appended. Null detaches
    // the present driver.
    void setDriver(cPEQDriverInterface* driver);
    QString svgPathDataScaleMinor() const { return mScaleMinor; }
    QString svgPathDataScaleMajor() const { return mScaleMajor; }
    QString svgPathDataScaleZero() const { return mScaleZero; }
    QQmlListProperty<cPEQScaleText> scaleTextList();
    QQmlListProperty<cPEQQmlBandBase> bandList();
    double zeroYPos() const;
    int gainRangeMin() const { return mGainRangeMinimum; }
    int gainRangeMax() const { return mGainRangeMaximum; }
    // Values outside a signed byte are refused with a trace.
    void setGainRangeMin(int dB);
    // Takes effect on the drawn scale at the next InitBasedOnSize, not at once.
    void setGainRangeMax(int dB);
    QColor combinedColor() const { return mCombinedColor; }
    void setCombinedColor(const QColor& colour);
    QColor combinedFillColor() const { return mCombinedFillColor; }
    void setCombinedFillColor(const QColor& colour);
    bool fillCurves() const { return mFillCurves; }
    void setFillCurves(bool fill);
    bool allowSizeChanges() const { return mAllowSizeChanges; }
    // Switching this on also adopts the present item size immediately.
    void setAllowSizeChanges(bool allow);
    float yScaleMargin() const { return mYScaleMargin; }
    void setYScaleMargin(float margin);
    float xScaleMargin() const { return mXScaleMargin; }
    void setXScaleMargin(float margin);
    bool showDragHandles() const { return mShowDragHandles; }
    void setShowDragHandles(bool show);
    bool drawCombinedCurve() const { return mDrawCombinedCurve; }
    void setDrawCombinedCurve(bool draw);

    // Call this after the bands have been appended: it connects those it finds and then starts the
    // tick. A null component is accepted.
    Q_INVOKABLE void setQMLPEQObjectAndStart(QQuickItem* component);
    Q_INVOKABLE void setPinchDelta(double delta);

    void AppendBand(cPEQQmlBandBase* band);
    // Empties both band containers and deletes nothing.
    void ClearBands();
    const std::vector<cPEQQmlBandBase*>& GetBands() const { return mBandVector; }
    const QList<cPEQScaleText*>& GetScaleTexts() const { return mScaleTexts; }
    // Points in item pixels, as of the last combined calculation; empty before the first one.
    const std::vector<QPointF>& GetCombinedCurve() const { return mCombinedCurve; }
    int GetGraphWidth() const { return mGraphWidth; }
    int GetGraphHeight() const { return mGraphHeight; }
    double GetPixelsPerDB() const { return mAxes.GetPixelsPerDB(); }
    bool IsFullyBypassed() const { return mFullyBypassed; }
    // The timer is created once at start and is not removed before destruction, so its presence
    // serves as the started state.
    bool IsStarted() const { return mTimer != nullptr; }

    // These getters return 0 and leave a trace when there is no band at the index, negative values
    // included.
    UWORD GetBandFreq(int index) const;
    GAIN GetBandGain(int index) const;
    UWORD GetBandWidth(int index) const;
    UWORD GetBandFreqRangeMin(int index) const;
    UWORD GetBandFreqRangeMax(int index) const;
    UBYTE GetBandType(int index) const;

    // Hands the stored size and gain range to the axes and the width to the bands, then rebuilds
    // the scale. It does not mark the bands for recalculation; qmlSizeChanged does that itself.
    void InitBasedOnSize();
    void UpdateScale();
    void UpdateCombinedCalculation();

    // Drawing: everything is one triangle strip of premultiplied vertex colours.
    using tVertex = QSGGeometry::ColoredPoint2D;
    using tStrip = std::vector<tVertex>;
    using tPoints = std::vector<QPointF>;
    // The whole graph, clipped to the item: what a paint hands to the scene graph.
    tStrip BuildStrip() const;
    void DrawBand(const cPEQQmlBandBase* band, double baseY, bool drawLineAndFill, tStrip& strip) const;
    void DrawDragHandle(const cPEQQmlBandBase* band, tStrip& strip) const;
    static void DrawLine(const tPoints& points, const QColor& colour, float width, tStrip& strip);
    static void DrawLineHalf(const tPoints& points, const QColor& colour, float width, bool side, tStrip& strip);
    static void DrawFill(double baseY, const tPoints& points, const QColor& colour, tStrip& strip);
    static tStrip ClipTriangleStrip(const tStrip& strip, QSGGeometry::Point2D p, QSGGeometry::Point2D d);
    static int GetClipCode(QSGGeometry::Point2D p, QSGGeometry::Point2D d, const tVertex& a, const tVertex& b,
                           const tVertex& c);
    static bool GetLineLineSegmentIntersection(QSGGeometry::Point2D p, QSGGeometry::Point2D d, const tVertex& a,
                                               const tVertex& b, tVertex& out);

signals:
    void driverChanged();
    void svgPathDataScaleMinorChanged();
    void svgPathDataScaleMajorChanged();
    void svgPathDataScaleZeroChanged();
    void scaleTextListChanged();
    void zeroYPosChanged();
    void combinedColorChanged();
    void combinedFillColorChanged();
    void fillCurvesChanged();
    void bandListChanged();
    void overviewModeChanged();
    void thickLineWidthChanged();
    void dragPointRadiusChanged();
    void grayFillColorChanged();
    void grayLineColorChanged();
    void fillFromMinChanged();
    void allowSizeChangesChanged();
    void xScaleMarginChanged();
    void yScaleMarginChanged();
    void showDragHandlesChanged();
    void drawCombinedCurveChanged();

public slots:
    // Does all pending work in one pass and is cheap when nothing is marked.
    void InternalActionTick();
    // The SetBand slots carry values from the driver into the bands. Their arguments match the
    // driver's signals, so they can be connected directly.
    void SetBandGain(uint index, GAIN gain);
    void SetBandFreq(uint index, UWORD freq);
    void SetBandWidth(uint index, UWORD width);
    void SetBandFreqRange(uint index, UWORD minimum, UWORD maximum);
    void SetBandType(uint index, UBYTE type);
    void SetBypass(uint index, bool bypass);
    void SetFullyBypassed(bool bypass);
    // These slots run the other way: they read the band at the index and write its value to the
    // driver, or do nothing without one.
    void BandFreqChanged(int index);
    void BandGainChanged(int index);
    void BandWidthChanged(int index);
    void BandFreqRangeChanged(int index);
    void BandTypeChanged(int index);
    // Does nothing until allowSizeChanges is on.
    void qmlSizeChanged();

protected:
    // With the threaded render loop Qt calls this on the render thread while the GUI thread is
    // blocked, so members can be read here without a lock, but only during the call.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    // The band at index, or null with the trace (the index in it when withIndex).
    cPEQQmlBandBase* BandAt(uint index, bool withIndex) const;
    void ClearScaleTextList();
    void AddScaleText(const QString& text, QPointF position);

    // QQmlListProperty takes plain function pointers, hence static functions that recover the item
    // from the object pointer of the list.
    static void AppendBandTo(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band);
    static int BandCountOf(QQmlListProperty<cPEQQmlBandBase>* list);
    static cPEQQmlBandBase* BandAtOf(QQmlListProperty<cPEQQmlBandBase>* list, int index);
    static void ClearBandsOf(QQmlListProperty<cPEQQmlBandBase>* list);
    static int ScaleTextCountOf(QQmlListProperty<cPEQScaleText>* list);
    static cPEQScaleText* ScaleTextAtOf(QQmlListProperty<cPEQScaleText>* list, int index);

    // Not owned. It must stay alive while it is set; pass null to setDriver before destroying it.
    cPEQDriverInterface* mDriver = nullptr;
    QTimer* mTimer = nullptr;
    QQuickItem* mQMLGraphObject = nullptr;
    // While false, the graph keeps its stored size whatever the item does.
    bool mAllowSizeChanges = false;
    std::vector<QPointF> mCombinedCurve;
    QColor mCombinedColor;
    QColor mCombinedFillColor;
    bool mFillCurves = true;
    bool mFillFromMin = false;
    bool mOverviewMode = false;
    float mThickLineWidth = 2.0f;
    int mDragPointRadius = 5;
    QColor mGrayFillColor;
    QColor mGrayLineColor;
    // SVG path text filled by UpdateScale; QML is told about it on the next tick.
    QString mScaleMinor;
    QString mScaleMajor;
    QString mScaleZero;
    // Size in whole pixels used for all calculations. These defaults hold until a resize is
    // accepted.
    int mGraphWidth = 649;
    int mGraphHeight = 325;
    // The X margin is a strip at the bottom for the frequency labels, the Y margin a strip at the
    // left for the gain labels. Grid lines stop at or start from them, and the labels sit in their
    // middle.
    float mXScaleMargin = 0.0f;
    float mYScaleMargin = 0.0f;
    // The limits in Hz drive the grid loop, while the word forms below drive the mapping to
    // pixels. The constructor converts the same two numbers again, so a new range has to be
    // entered in both places.
    double mMinimumFrequency = 20.0;
    double mMaximumFrequency = 20000.0;
    UWORD mMinimumFrequencyWord;
    UWORD mMaximumFrequencyWord;
    // Limits in dB, held as signed bytes, which is why the setters refuse values outside -128 to
    // 127.
    SBYTE mGainRangeMinimum = -20;
    SBYTE mGainRangeMaximum = 20;
    // Set whenever the sum or the picture is out of date; the tick clears it after recalculating.
    bool mCombinedNeedsRecalculation = false;
    // Set at the end of UpdateScale and cleared once the tick has sent the scale signals.
    bool mScaleChanged = false;
    // Owns its labels, unlike the two band containers below.
    QList<cPEQScaleText*> mScaleTexts;
    // Mirrors mBandVector for QML; both must be changed together.
    QList<cPEQQmlBandBase*> mBands;
    std::vector<cPEQQmlBandBase*> mBandVector;
    bool mFullyBypassed = false;
    bool mShowDragHandles = true;
    bool mDrawCombinedCurve = true;
    // Keeps its own size and ranges, so after a change to the members above it must be updated
    // before its results are used.
    cPEQGraphAxes mAxes;
};
