#pragma once

// One meter of the South bank, drawn as the shared QML meter draws it (the
// graphics factory's bar of "style" for the driver's range raised by 18 dB,
// lit up to the value, down from the top when inverted, a line of the bar
// at the peak, over a black background with an optional rounded border),
// but lighter: it follows its driver from C++, with no bindings to
// evaluate, and keeps its pictures as scene-graph textures, so a new level
// only moves two pictures' edges instead of painting the meter again. A
// bank shows a hundred of these changing on every tick.
//
// Threads: GUI thread; the driver's level signals may come from any thread
// (they are queued to this one).

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class cQtSignalSlotMeterDriver;

class cSouthMeterItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotMeterDriver* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY appearanceChanged)
    Q_PROPERTY(double border READ border WRITE setBorder NOTIFY appearanceChanged)
    Q_PROPERTY(QColor borderColour READ borderColour WRITE setBorderColour NOTIFY appearanceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(double litHeight READ litHeight NOTIFY levelsChanged)
    Q_PROPERTY(double peakHeight READ peakHeight NOTIFY levelsChanged)

public:
    explicit cSouthMeterItem(QQuickItem* parent = nullptr);

    cQtSignalSlotMeterDriver* driver() const;
    void setDriver(cQtSignalSlotMeterDriver* driver);
    QString style() const { return mStyle; }
    void setStyle(const QString& style);
    bool inverted() const { return mInverted; }
    void setInverted(bool inverted);
    double border() const { return mBorder; }
    void setBorder(double border);
    QColor borderColour() const { return mBorderColour; }
    void setBorderColour(const QColor& colour);
    double radius() const { return mRadius; }
    void setRadius(double radius);
    // The pixels lit from the bottom (the top when inverted), and up to the peak.
    double litHeight() const { return mLitHeight; }
    double peakHeight() const { return mPeakHeight; }

signals:
    void driverChanged();
    void styleChanged();
    void appearanceChanged();
    void levelsChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    void FollowRange();
    void FollowLevels();
    void UpdatePicture();
    void AppearanceChanged();

    QPointer<cQtSignalSlotMeterDriver> mDriver;
    QString mStyle = QStringLiteral("METER_STYLE_DEFAULT");
    bool mInverted = false;
    double mBorder = 0;
    QColor mBorderColour{167, 169, 172};
    double mRadius = 0;
    bool mRanged = false;
    QString mSource;
    QPixmap mPicture;
    QSize mPictureSize;
    double mLitHeight = 0;
    double mPeakHeight = 0;
    // What the scene graph must take again at the next update.
    bool mPictureDirty = true;
    bool mBackgroundDirty = true;
};
