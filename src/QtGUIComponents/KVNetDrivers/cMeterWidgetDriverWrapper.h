#pragma once

// What a form creates beside one meter widget: owns its display driver
// (instant rise, 1.5 dB fall per reading, no peak hold), links it to one
// remote meter parameter at a time, and shows the meter disconnected while
// unlinked. GUI thread.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"

#include <QObject>

class cMeterWidgetBase;

class cMeterWidgetDriverWrapper : public QObject
{
    Q_OBJECT

public:
    static constexpr GAIN cDefaultAttack = 32767;
    static constexpr GAIN cDefaultDecay = -384;

    cMeterWidgetDriverWrapper(cMeterWidgetBase* meter, const char* name);
    ~cMeterWidgetDriverWrapper() override;

    // remove 0 links (removing the previous link first), 255 unlinks.
    void Link(const ParameterLink::sAddress& remote, UBYTE remove);
    void Unlink();
    const char* GetObjectName() const;
    bool IsLinked() const { return mLink.mLinked; }
    cMeterWidgetDisplayDriver* GetDisplayDriver() const { return mLink.mDriver; }

    void SetAttackAndDecayStep(GAIN attack, GAIN decay);
    void SetAttackStep(GAIN attack);
    void SetDecayStep(GAIN decay);
    void ResetMeterBallistics();

private slots:
    void MeterWidgetAboutToBeDeleted();

private:
    sMeterLink mLink;
};
