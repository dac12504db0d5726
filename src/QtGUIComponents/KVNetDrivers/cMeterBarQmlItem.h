#pragma once

// The picture of the shared QML meter in one item: its background, what
// the peak holds above the value, the lit part of the bar's picture up to
// the level (down from the top when inverted) and a line of the bar at the
// peak. One item is one node of the scene and one picture to repaint, so a
// screen of meters changing every tick stays cheap. A background of one
// opaque colour, neither rounded nor bordered, fills the whole picture,
// which is then drawn as opaque (on a window of one pixel a point): what
// lies under a moving meter is not drawn again with it, and its picture is
// copied rather than blended. It follows its meter driver itself (value
// and peak as positions, bottomOfMeter and topOfMeter), so that a tick runs
// no script for a meter: the level is the value kept within 0..1 (a value
// that is not a number is 0), the peak the peak kept so and never below the
// level; a range whose top is not above its bottom, or no driver, leaves
// both at 0. The heights lit are the positions times the height, rounded.
//
// Threads: GUI thread.

#include <QColor>
#include <QMetaProperty>
#include <QPixmap>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QUrl>

class cQtSignalSlotMeterDriver;

class cMeterBarQmlItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QObject* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(bool ranged READ ranged NOTIFY rangedChanged)
    Q_PROPERTY(double level READ level NOTIFY positionsChanged)
    Q_PROPERTY(double peakLevel READ peakLevel NOTIFY positionsChanged)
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
    QObject* driver() const { return mDriver; }
    void setDriver(QObject* driver);
    // The driver's top is above its bottom.
    bool ranged() const { return mRanged; }
    double level() const { return mLevel; }
    double peakLevel() const { return mPeakLevel; }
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
    void driverChanged();
    // ranged changed; apart from the levels, so that what hangs on the
    // range (the picture's name) is not worked out again each tick.
    void rangedChanged();
    // level or peakLevel changed.
    void positionsChanged();
    // litHeight or peakHeight changed.
    void levelsChanged();
    void appearanceChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    void ReadDriver();

private:
    void ForgetDriver();
    void UpdateOpaque();
    void UpdateHeights();
    void UpdatePicture();

    QUrl mSource;
    QPixmap mPicture;
    QSize mPictureSize;
    QPointer<QObject> mDriver;
    // The driver read directly when it is the network's meter driver; any
    // other object through its properties.
    cQtSignalSlotMeterDriver* mMeterDriver = nullptr;
    QMetaProperty mValueProperty;
    QMetaProperty mPeakProperty;
    QMetaProperty mBottomProperty;
    QMetaProperty mTopProperty;
    bool mRanged = false;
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
