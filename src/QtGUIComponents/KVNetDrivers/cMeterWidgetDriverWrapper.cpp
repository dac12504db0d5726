/*
 * Ties a display driver's lifetime to its meter widget's and passes link and ballistics calls on
 * to it. The constructor makes the driver, which is then held in mLink until the meter announces
 * its deletion or the wrapper is destroyed, whichever comes first. The ballistics setters and
 * GetObjectName test for a missing driver, so they may still be called after that.
 */
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"

cMeterWidgetDriverWrapper::cMeterWidgetDriverWrapper(cMeterWidgetBase* meter, const char* name)
    : QObject(meter)
{
    const QString text = QString::fromUtf8(name != nullptr ? name : "");
    mLink.mMeter = meter;
    meter->setObjectName(QStringLiteral("MeterWidgetBase:") + text);
    setObjectName(QStringLiteral("cMeterWidgetDriverWrapper:") + text);
    {
        cSyscallPollLocker lock;
        mLink.mDriver = new cMeterWidgetDisplayDriver(meter, name, cDefaultAttack, cDefaultDecay, false, 0);
    }
    // A direct connection runs the slot inside the meter's own signal, so the driver is deleted
    // before the meter continues with its destruction. A queued call would come too late.
    connect(meter, &cMeterWidgetBase::AboutToBeDeleted, this, &cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted,
            Qt::DirectConnection);
}

cMeterWidgetDriverWrapper::~cMeterWidgetDriverWrapper()
{
    MeterWidgetAboutToBeDeleted();
}

void cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    mLink.DeleteDriver();
}

void cMeterWidgetDriverWrapper::Link(const ParameterLink::sAddress& remote, UBYTE remove)
{
    // An address without an object name is ignored before anything else, so an existing link stays
    // as it is.
    if (remote.mObject.empty())
        return;
    if (mLink.mMeter != nullptr && !mLink.mMeter->IsSetupDone())
    {
        KV_ERR("Don't attempt to Link() before Setup()");
        return;
    }
    // A new source replaces the old one.
    if (remove == 0)
        mLink.Unlink();
    mLink.Link(remote, remove);
}

void cMeterWidgetDriverWrapper::Unlink()
{
    mLink.Unlink();
}

const char* cMeterWidgetDriverWrapper::GetObjectName() const
{
    return mLink.mDriver != nullptr ? mLink.mDriver->GetObjectName() : "";
}

void cMeterWidgetDriverWrapper::SetAttackAndDecayStep(GAIN attack, GAIN decay)
{
    if (mLink.mDriver != nullptr)
        mLink.mDriver->SetAttackAndDecayStep(attack, decay);
}

void cMeterWidgetDriverWrapper::SetAttackStep(GAIN attack)
{
    if (mLink.mDriver != nullptr)
        mLink.mDriver->SetAttackStep(attack);
}

void cMeterWidgetDriverWrapper::SetDecayStep(GAIN decay)
{
    if (mLink.mDriver != nullptr)
        mLink.mDriver->SetDecayStep(decay);
}

void cMeterWidgetDriverWrapper::ResetMeterBallistics()
{
    if (mLink.mDriver != nullptr)
        mLink.mDriver->ResetMeterBallistics();
}
