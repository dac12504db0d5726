#pragma once

// A paint device that keeps what is painted on it as commands instead of
// pixels: each text at its baseline point, each path with its pen and brush
// (a gradient brush with its stops), each line with its pen, all in device
// coordinates. A widget rendered on it (QWidget::render) shows the exact
// colours and places its paint event asks for, before any blending.

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QSize>
#include <QTransform>
#include <QVector>

#include <string>
#include <vector>

namespace PaintRecorder
{
struct sText
{
    std::string mText;
    QPoint mAt;
    QColor mPen;
};

struct sPath
{
    QPolygon mPoints;
    QColor mPen;
    Qt::PenStyle mPenStyle;
    qreal mPenWidth;
    // Invalid for no brush; a gradient's stops otherwise empty.
    QColor mBrush;
    QGradientStops mGradient;
};

struct sLine
{
    QLine mLine;
    QColor mPen;
};

// Everything painted, in the order painted.
struct sDrawn
{
    std::vector<sText> mTexts;
    std::vector<sPath> mPaths;
    std::vector<sLine> mLines;
};

class cRecordingEngine : public QPaintEngine
{
public:
    cRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            mPen = state.pen();
        if (state.state() & DirtyBrush)
            mBrush = state.brush();
        if (state.state() & DirtyTransform)
            mTransform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        mDrawn.mTexts.push_back({item.text().toStdString(), mTransform.map(p).toPoint(), mPen.color()});
    }
    void drawPath(const QPainterPath& path) override
    {
        sPath shape{mTransform.map(path).toFillPolygon().toPolygon(),
                    mPen.color(),
                    mPen.style(),
                    mPen.widthF(),
                    QColor(),
                    QGradientStops()};
        if (mBrush.gradient() != nullptr)
            shape.mGradient = mBrush.gradient()->stops();
        else if (mBrush.style() != Qt::NoBrush)
            shape.mBrush = mBrush.color();
        mDrawn.mPaths.push_back(shape);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            mDrawn.mLines.push_back({mTransform.map(lines[i]).toLine(), mPen.color()});
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QVector<QPointF>(points, points + count)));
        drawPath(path);
    }

    sDrawn mDrawn;

private:
    QPen mPen;
    QBrush mBrush;
    QTransform mTransform;
};

class cRecordingDevice : public QPaintDevice
{
public:
    explicit cRecordingDevice(QSize size)
        : mSize(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &mEngine; }
    const sDrawn& Drawn() const { return mEngine.mDrawn; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
            return mSize.width();
        case PdmHeight:
            return mSize.height();
        case PdmWidthMM:
            return mSize.width() * 254 / 960;
        case PdmHeightMM:
            return mSize.height() * 254 / 960;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize mSize;
    mutable cRecordingEngine mEngine;
};
} // namespace PaintRecorder
