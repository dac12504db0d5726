#pragma once

// The compressor graph: the static transfer curve of one channel compressor
// on a square (input level across, output level up), shaded under the
// curve, with a scale, and handles the user drags to change the threshold,
// the ratio, the make-up gain and (for the ducker) the depth. Init makes
// its driver, the network object through which values arrive and dragged
// values go back on the next tick.
//
// The driver's setters run on the message-pump thread, painting and
// gestures on the GUI thread: every value they share is an atomic word,
// and repaints are queued to the GUI thread.

#include "ZEMQtGUIComponents/Graphs/CompressorCurve.h"
#include "ZEMQtGUIComponents/Graphs/DynamicsGraphBase.h"

#include <QBrush>
#include <QPainterPath>
#include <QPixmap>

#include <atomic>
#include <vector>

class cCompressorGraphDriver;
class QPainter;

class cCompressorGraphWidget : public cDynamicsGraphBase
{
    Q_OBJECT

public:
    enum eCompDragPoint
    {
        eDepthPoint = 0,
        eThresholdPoint = 1,
        eRatioPoint = 2,
        eGainPoint = 3,
        eUnusedPoint = 4,
        eThresholdAndDepthPoint = 5,
        eNoPoint = 6,
    };
    Q_ENUM(eCompDragPoint)

    explicit cCompressorGraphWidget(QWidget* parent);
    ~cCompressorGraphWidget() override;

    void Init(const char* name);
    void ForceSquare(QSize size);

    // Values, from any thread: each repaints and (but the bypass) redraws the curve.
    void SetGain(float dB);
    void SetThreshold(float dB);
    void SetRatio(UWORD index);
    void SetCompressType(eCompressType type);
    void SetDepth(float dB);
    void SetSoftKnee(bool on);
    void SetAmplifier76Ratio(eAmplifier76Ratio ratio);
    void SetAmplifier76ABState(bool on);
    void SetAmplifier76InGain(float dB);
    void SetAmplifier76OutGain(float dB);
    void SetBypass(bool bypass);
    void RequestLineCalculation();
    void SetPoint(UWORD column, float dB);

    float GetGain() const { return mGain; }
    float GetThreshold() const { return mThreshold; }
    UWORD GetRatio() const { return mRatio; }
    float GetDepth() const { return mDepth; }
    eCompressType GetCompressType() const { return eCompressType(mCompressType.load()); }
    bool GetAmplifier76ABState() const { return mA76ABState; }
    // False once the user has dragged that value.
    bool IsGainUnchanged() const { return mGainUnchanged; }
    bool IsThresholdUnchanged() const { return mThresholdUnchanged; }
    bool IsRatioUnchanged() const { return mRatioUnchanged; }
    bool IsDepthUnchanged() const { return mDepthUnchanged; }
    eCompDragPoint CurrentDragPoint() const { return mCurrentDragPoint; }
    QPoint HandlePosition(eCompDragPoint point) const;
    int Side() const { return mSide; }
    SBYTE CurveOffset() const { return mOffset; }
    // The curve as last computed: -k x output level of each column.
    const std::vector<float>& Curve() const { return mCurve; }
    cCompressorGraphDriver* GetDriver() const { return mDriver; }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;

signals:
    void DragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint);

public slots:
    void ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint DragPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum eStyle
    {
        eCompressorStyle,
        eDuckerStyle,
        eUnknownStyle,
    };
    eStyle Style() const;
    void InitBasedOnSize();
    void UpdateGraphicsProperties();
    void CreateScalePixmap();
    void UpdateLineCalculation();
    void DrawLines(QPainter& painter);
    void DrawCompressorStyleLines(QPainter& painter);
    void DrawDuckerStyleLines(QPainter& painter);
    void DrawControlPoints(QPainter& painter);
    void DrawCompressorStyleControlPoints(QPainter& painter);
    void DrawDuckerStyleControlPoints(QPainter& painter);
    eCompDragPoint FindNearestDragPoint(QPoint point) const;
    UWORD GetRatioIndex(QPoint point) const;
    void ValueChanged();
    float PixelsPerDb() const { return float(mSide) / 92.0f; }
    // The curve's column under the ratio handle, within the curve.
    int RatioColumn() const;

    cCompressorGraphDriver* mDriver = nullptr;
    SBYTE mOffset = 0;
    float mAspect = 1.0f;
    std::vector<float> mCurve;
    std::atomic<bool> mCurveDirty{true};
    int mSide = 0;

    std::atomic<float> mGain{0.0f};
    std::atomic<float> mThreshold{0.0f};
    std::atomic<UWORD> mRatio{0};
    std::atomic<float> mDepth{0.0f};
    std::atomic<bool> mSoftKnee{false};
    std::atomic<bool> mBypassed{false};
    std::atomic<SLONG> mA76Ratio{eAmplifier76Ratio4};
    std::atomic<bool> mA76ABState{false};
    std::atomic<float> mA76InGain{0.0f};
    std::atomic<float> mA76OutGain{0.0f};
    std::atomic<SLONG> mCompressType{eCompressManualPeak};
    float mDepthAtGestureStart = 0.0f;
    std::atomic<bool> mGainUnchanged{true};
    std::atomic<bool> mThresholdUnchanged{true};
    std::atomic<bool> mRatioUnchanged{true};
    std::atomic<bool> mDepthUnchanged{true};
    eCompDragPoint mCurrentDragPoint = eNoPoint;
    QPoint mHandles[4];
    int mGestureOffsetX = 0;
    int mGestureOffsetY = 0;
    QPoint mLastGesturePoint;
    QPixmap mScalePixmap;
    QColor mHandleColours[4];
    double mT;
    QPainterPath mOuterPath;
    QPainterPath mInnerPath;
    QBrush mBackgroundBrush;
};
