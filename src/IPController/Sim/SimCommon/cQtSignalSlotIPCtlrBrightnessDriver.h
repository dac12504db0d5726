#pragma once

// The simulated controller's brightness: the brightness object's PWM value
// as the factor that lightens or darkens every coloured element (0.7 at the
// dimmest, 1.3 at the brightest). Every value is announced, an unknown one
// as 1.0. Threads as for the screen driver (cQtSignalSlotLCDScreenDriver.h).

#include "IPController/Common/cIPCtlrBrightnessDriverBase.h"

#include <QObject>
#include <QString>

class cQtSignalSlotIPCtlrBrightnessDriver : public QObject, public cIPCtlrBrightnessDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ NetObjectName WRITE SetNetObjectName)
    Q_PROPERTY(double brightnessValue READ brightnessValue NOTIFY BrightnessValueChanged)

public:
    explicit cQtSignalSlotIPCtlrBrightnessDriver(const char* name = nullptr);
    ~cQtSignalSlotIPCtlrBrightnessDriver() override;

    // An empty name does nothing; a second name is refused with a trace.
    void SetNetObjectName(const QString& name);
    QString NetObjectName() const;

    double brightnessValue() const { return mBrightness; }
    void SetBrightnessValue(UWORD pwm) override;

signals:
    void BrightnessValueChanged();

private:
    double mBrightness = 1.0;
};
