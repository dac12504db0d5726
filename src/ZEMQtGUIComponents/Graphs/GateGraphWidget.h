#pragma once

// The gate graph: the static curve of a channel's gate (or, in ducker mode,
// its ducker) as the 1:1 diagonal that drops by the depth below (gate) or
// above (ducker) the threshold, with threshold and depth handles to drag.
// cGateGraph fills its whole rectangle; cGateGraphWidget frames it with the
// silver border. The graph's Init makes its driver.
//
// The driver's setters run on the message-pump thread, painting and
// gestures on the GUI thread: the values they share are atomic words.

#include "DedodUri/Protocol/eGateType.h"
#include "ZEMQtGUIComponents/Graphs/DynamicsGraphBase.h"

#include <QPainterPath>
#include <QPixmap>

#include <atomic>

class cGateGraphDriver;
class QPainter;

class cGateGraph : public cDynamicsGraphBase
{
    Q_OBJECT

public:
    enum eGateDragPoint
    {
        eDepthPoint = 0,
        eThresholdPoint = 1,
        eUnusedPoint = 2,
        eThresholdAndDepthPoint = 3,
        eNoPoint = 4,
    };
    Q_ENUM(eGateDragPoint)

    explicit cGateGraph(QWidget* parent);
    ~cGateGraph() override;

    void Init(const char* name);
    // Clamp (depth 0..60, threshold -72..12), store and repaint.
    void ChangeValue(float depth, float threshold);
    void SetDepth(float dB);
    void SetThreshold(float dB);
    void SetBypass(bool bypass);
    void SetType(eGateType type);
    void SetOpaqueCornerColour(QColor colour);
    float MouseDeltaToThreshold(SWORD delta) const;
    float MouseDeltaToDepth(SWORD delta) const;

    float GetDepth() const { return mDepth; }
    float GetThreshold() const { return mThreshold; }
    bool IsDepthUnchanged() const { return mDepthUnchanged; }
    bool IsThresholdUnchanged() const { return mThresholdUnchanged; }
    eGateDragPoint CurrentDragPoint() const { return mCurrentDragPoint; }
    QPoint HandlePosition(eGateDragPoint point) const;
    cGateGraphDriver* GetDriver() const { return mDriver; }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;

signals:
    void DragPointSelected(cGateGraph::eGateDragPoint DragPoint);

public slots:
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitBasedOnSize();
    void UpdateGraphicsProperties();
    void CreateScalePixmap();
    void DrawLines(QPainter& painter);
    void DrawControlPoints(QPainter& painter);
    eGateDragPoint FindNearestDragPoint(QPoint point) const;
    float Kx() const { return float(width()) / 92.0f; }
    float Ky() const { return float(height()) / 92.0f; }

    cGateGraphDriver* mDriver = nullptr;
    float mAspect = 1.0f;
    std::atomic<SLONG> mType{eGateTypeGate};
    std::atomic<float> mDepth{0.0f};
    std::atomic<float> mThreshold{0.0f};
    float mDepthAtGestureStart = 0.0f;
    std::atomic<bool> mBypassed{false};
    std::atomic<bool> mDepthUnchanged{true};
    std::atomic<bool> mThresholdUnchanged{true};
    eGateDragPoint mCurrentDragPoint = eNoPoint;
    int mGestureOffsetX = 0;
    int mGestureOffsetY = 0;
    QPoint mLastGesturePoint;
    QPoint mHandles[2];
    QPixmap mScalePixmap;
    QColor mHandleColours[2];
    QPainterPath mOuterPath;
    QColor mCornerColour{167, 169, 172};
};

class cGateGraphWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cGateGraphWidget(QWidget* parent);
    ~cGateGraphWidget() override;

    cGateGraph* Graph() const { return mGraph; }
    void SetBorderColour(QColor colour);

signals:
    void DragPointSelected(cGateGraph::eGateDragPoint DragPoint);

public slots:
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint);

private slots:
    void GateGraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor mBorderColour{167, 169, 172};
    QPixmap mBorderPixmap;
    double mT;
    cGateGraph* mGraph;
    bool mBorderDirty = true;
};
