#pragma once

// The gate graph of the QML strips: the gate's static curve with its
// threshold and depth handles, fed by four drivers the QML around it owns
// (threshold and depth as gain words on continuous controllers, the gate's
// "in" and its type as switches). It draws only once the threshold and
// depth drivers have their network objects; before that it shows the bare
// scale and takes no touches. A drag writes the driver, and the picture
// follows the driver, so what is shown is always what the network has.
//
// Threads: GUI thread; the drivers' signals from the message-pump thread
// arrive queued.

#include <QPoint>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>

class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotSwitchDriver;

class cGateGraphQmlItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QObject* thresholdDriver READ thresholdDriver WRITE setThresholdDriver NOTIFY driversChanged)
    Q_PROPERTY(QObject* depthDriver READ depthDriver WRITE setDepthDriver NOTIFY driversChanged)
    Q_PROPERTY(QObject* bypassDriver READ bypassDriver WRITE setBypassDriver NOTIFY driversChanged)
    Q_PROPERTY(QObject* typeDriver READ typeDriver WRITE setTypeDriver NOTIFY driversChanged)
    Q_PROPERTY(bool active READ active NOTIFY valuesChanged)
    Q_PROPERTY(double threshold READ threshold NOTIFY valuesChanged)
    Q_PROPERTY(double depth READ depth NOTIFY valuesChanged)
    Q_PROPERTY(bool bypassed READ bypassed NOTIFY valuesChanged)
    Q_PROPERTY(int type READ type NOTIFY valuesChanged)
    Q_PROPERTY(int currentDragPoint READ currentDragPoint NOTIFY valuesChanged)
    Q_PROPERTY(QPoint thresholdHandle READ thresholdHandle NOTIFY valuesChanged)
    Q_PROPERTY(QPoint depthHandle READ depthHandle NOTIFY valuesChanged)
    Q_PROPERTY(bool drawScale MEMBER mDrawScale NOTIFY appearanceChanged)
    Q_PROPERTY(QString style MEMBER mStyle NOTIFY appearanceChanged)
    Q_PROPERTY(double scaleFactor MEMBER mScaleFactor NOTIFY appearanceChanged)

public:
    explicit cGateGraphQmlItem(QQuickItem* parent = nullptr);

    QObject* thresholdDriver() const;
    QObject* depthDriver() const;
    QObject* bypassDriver() const;
    QObject* typeDriver() const;
    void setThresholdDriver(QObject* driver);
    void setDepthDriver(QObject* driver);
    void setBypassDriver(QObject* driver);
    void setTypeDriver(QObject* driver);

    bool active() const;
    double threshold() const;
    double depth() const;
    bool bypassed() const;
    int type() const;
    int currentDragPoint() const { return mDragPoint; }
    QPoint thresholdHandle() const;
    QPoint depthHandle() const;

    void paint(QPainter* painter) override;

signals:
    void driversChanged();
    void valuesChanged();
    void appearanceChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Watch(QObject* driver);
    void DriverChanged();
    void WriteThreshold(float threshold);
    void WriteDepth(float depth);

    QPointer<cQtSignalSlotContinuousControllerDriver> mThreshold;
    QPointer<cQtSignalSlotContinuousControllerDriver> mDepth;
    QPointer<cQtSignalSlotSwitchDriver> mBypass;
    QPointer<cQtSignalSlotSwitchDriver> mType;
    bool mDrawScale = true;
    QString mStyle;
    double mScaleFactor = 1.0;
    int mDragPoint = 4;
    QPoint mOffset;
    QPoint mLast;
    // The values a drag moves, held between moves as the driver's words
    // would lose a fraction at every step.
    float mDepthAtStart = 0.0f;
    float mDragDepth = 0.0f;
    float mDragThreshold = 0.0f;
};
