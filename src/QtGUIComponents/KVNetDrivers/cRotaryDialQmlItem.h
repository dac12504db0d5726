#pragma once

// The picture of the shared QML knob in one item: the zero tick, the body,
// the pointer turned from -135 to +135 degrees and the indicator arc, drawn
// as the widget knob draws them (the arc and the tick from the same
// geometry). The body is a square of the item's smaller side, centred; the
// knob proper is that square less the glow's inset on every side, and the
// pointer is the middle strip of the dial's picture at the knob's size,
// turned about the centre. One item is one node of the scene and one
// picture to repaint, so a screen of knobs turning every tick stays cheap.
//
// Threads: GUI thread.

#include "QtGUIComponents/Widgets/Faders/RotaryDialGeometry.h"

#include <QColor>
#include <QPixmap>
#include <QQuickPaintedItem>
#include <QUrl>

class cRotaryDialQmlItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl bodySource READ bodySource WRITE setBodySource NOTIFY picturesChanged)
    Q_PROPERTY(QUrl dialSource READ dialSource WRITE setDialSource NOTIFY picturesChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY picturesChanged)
    Q_PROPERTY(double angle MEMBER mAngle NOTIFY appearanceChanged)
    Q_PROPERTY(double glowInset MEMBER mGlowInset NOTIFY geometryValuesChanged)
    Q_PROPERTY(double scaleFactor MEMBER mScaleFactor NOTIFY geometryValuesChanged)
    Q_PROPERTY(bool zeroShown MEMBER mZeroShown NOTIFY appearanceChanged)
    Q_PROPERTY(double zeroPosition MEMBER mZeroPosition NOTIFY appearanceChanged)
    Q_PROPERTY(int indicatorStyle READ indicatorStyle WRITE setIndicatorStyle NOTIFY appearanceChanged)
    Q_PROPERTY(QColor indicatorColour MEMBER mIndicatorColour NOTIFY appearanceChanged)
    Q_PROPERTY(QColor zeroPointColour MEMBER mZeroPointColour NOTIFY appearanceChanged)
    Q_PROPERTY(double radialInset MEMBER mRadialInset NOTIFY appearanceChanged)
    // Where the zero tick runs and the arc's rectangle and span, for the
    // tests that look at them.
    Q_PROPERTY(QLineF zeroTick READ zeroTick NOTIFY appearanceChanged)
    Q_PROPERTY(QRectF arcRect READ arcRect NOTIFY appearanceChanged)
    Q_PROPERTY(double arcSpan READ arcSpan NOTIFY appearanceChanged)

public:
    // The travel of the pointer, degrees.
    static constexpr int cSweep = 270;

    explicit cRotaryDialQmlItem(QQuickItem* parent = nullptr);

    QUrl bodySource() const { return mBodySource; }
    void setBodySource(const QUrl& source);
    QUrl dialSource() const { return mDialSource; }
    void setDialSource(const QUrl& source);
    bool ready() const { return !mBody.isNull() && !mDial.isNull(); }
    int indicatorStyle() const { return mIndicatorStyle; }
    void setIndicatorStyle(int style);

    QLineF zeroTick() const;
    QRectF arcRect() const;
    double arcSpan() const;

    void paint(QPainter* painter) override;

signals:
    void picturesChanged();
    void appearanceChanged();
    void geometryValuesChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    double Side() const;
    double KnobSide() const;
    void UpdatePictures();

    QUrl mBodySource;
    QUrl mDialSource;
    QPixmap mBody;
    QPixmap mDial;
    QSize mBodySize;
    QSize mDialSize;
    double mAngle = -135;
    double mGlowInset = 10;
    double mScaleFactor = 1;
    bool mZeroShown = false;
    double mZeroPosition = 0;
    int mIndicatorStyle = RotaryDialGeometry::POINTER_ONLY;
    RotaryDialGeometry::sArc mArc;
    QColor mIndicatorColour = RotaryDialGeometry::DefaultIndicatorColour();
    QColor mZeroPointColour = RotaryDialGeometry::DefaultZeroPointColour();
    double mRadialInset = RotaryDialGeometry::cImageRadialInset;
};
