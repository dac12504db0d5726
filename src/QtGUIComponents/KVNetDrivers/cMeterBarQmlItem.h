#pragma once

// The picture of the shared QML meter in one item: its background, what
// the peak holds above the value, the lit part of the bar's picture up to
// the level (down from the top when inverted) and a line of the bar at the
// peak. One item is one node of the scene and one picture to repaint, so a
// screen of meters changing every tick stays cheap. Level and peak come in
// as positions 0..1 already kept in range; the heights lit are the
// positions times the height, rounded.
//
// Threads: GUI thread.

#include <QColor>
#include <QPixmap>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QUrl>

class cMeterBarQmlItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelsChanged)
    Q_PROPERTY(double peakLevel READ peakLevel WRITE setPeakLevel NOTIFY levelsChanged)
    Q_PROPERTY(double litHeight READ litHeight NOTIFY levelsChanged)
    Q_PROPERTY(double peakHeight READ peakHeight NOTIFY levelsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY sourceChanged)
    Q_PROPERTY(bool inverted MEMBER mInverted NOTIFY appearanceChanged)
    Q_PROPERTY(double border MEMBER mBorder NOTIFY appearanceChanged)
    Q_PROPERTY(QColor borderColour MEMBER mBorderColour NOTIFY appearanceChanged)
    Q_PROPERTY(double radius MEMBER mRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QColor backgroundColour MEMBER mBackgroundColour NOTIFY appearanceChanged)
    Q_PROPERTY(QColor backgroundPeakColour MEMBER mBackgroundPeakColour NOTIFY appearanceChanged)
    Q_PROPERTY(double peakThickness MEMBER mPeakThickness NOTIFY appearanceChanged)

public:
    explicit cMeterBarQmlItem(QQuickItem* parent = nullptr);

    QUrl source() const { return mSource; }
    void setSource(const QUrl& source);
    double level() const { return mLevel; }
    void setLevel(double level);
    double peakLevel() const { return mPeakLevel; }
    void setPeakLevel(double peakLevel);
    double litHeight() const { return mLitHeight; }
    double peakHeight() const { return mPeakHeight; }
    // No picture asked for, or the picture is there.
    bool ready() const { return mSource.isEmpty() || !mPicture.isNull(); }

    void paint(QPainter* painter) override;

    // Where the bar's picture is shown, and from where in it: the lit part
    // (the picture unscaled, centred across, cut to the lit height from the
    // bottom, the top when inverted) and the line at the peak (the
    // picture's rows there, stretched across, thickness high). An empty
    // target is not drawn.
    struct sBarParts
    {
        QRectF mLitTarget;
        QRectF mLitSource;
        QRectF mPeakTarget;
        QRectF mPeakSource;
    };
    static sBarParts BarParts(QSizeF size, QSizeF pictureSize, double litHeight, double peakHeight, bool inverted,
                              double peakThickness);
    // The meter's background over whole: filled, or a rounded rectangle with
    // its border drawn inside the edge. Shared with meters drawn another way.
    static void PaintBackground(QPainter& painter, const QRectF& whole, const QColor& colour, double border,
                                const QColor& borderColour, double radius);

signals:
    void sourceChanged();
    void levelsChanged();
    void appearanceChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    void UpdateHeights();
    void UpdatePicture();

    QUrl mSource;
    QPixmap mPicture;
    QSize mPictureSize;
    double mLevel = 0;
    double mPeakLevel = 0;
    double mLitHeight = 0;
    double mPeakHeight = 0;
    bool mInverted = false;
    double mBorder = 0;
    QColor mBorderColour;
    double mRadius = 0;
    QColor mBackgroundColour{Qt::black};
    QColor mBackgroundPeakColour{Qt::transparent};
    double mPeakThickness = 2;
};
