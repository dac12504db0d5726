/*
 * Passes a network meter's values on to a sink and keeps that meter's link to a remote parameter.
 * The driver has a network object only when built with a name; without one its setters just store
 * the steps. sMeterLink remembers the source it linked, so that Unlink can send the same address
 * again with the removal code.
 */
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cMeterNet.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"

#include <algorithm>

cMeterWidgetDisplayDriver::cMeterWidgetDisplayDriver(cMeterDriverBase* sink, const char* name, GAIN attackStep,
                                                     GAIN decayStep, bool peakHold, UBYTE peakHoldTime)
    : cMeterDisplayDriverBase(nullptr, attackStep, decayStep, peakHold, peakHoldTime)
    , mSink(sink)
{
    if (name != nullptr)
    {
        // The network object needs this driver as an argument, so the base starts with a null
        // object and is given the real one here.
        mMeterObject = new cMeterNet(name, this, attackStep, decayStep, peakHold, peakHoldTime);
        SetAudioObject(mMeterObject);
    }
    if (mSink != nullptr)
        mSink->SetName(name != nullptr ? name : "");
}

cMeterWidgetDisplayDriver::~cMeterWidgetDisplayDriver()
{
    // Cleared first, so that GetObjectName answers "" rather than reading an object being
    // destroyed.
    mMeterObject = nullptr;
    DestroyAudioObject();
}

const char* cMeterWidgetDisplayDriver::GetObjectName() const
{
    return mMeterObject != nullptr ? mMeterObject->GetName() : "";
}

void cMeterWidgetDisplayDriver::NewMeterValueLog(GAIN value, GAIN peak)
{
    // The sink never gets a peak below the value: value -10 with peak -20 is passed on as -10 and
    // -10.
    if (mSink != nullptr)
        mSink->NewMeterValueLog(value, std::max(value, peak));
}

void cMeterWidgetDisplayDriver::SetDisplayStateToggle(bool state)
{
    if (mSink != nullptr)
        mSink->SetDisplayStateToggle(state);
}

void cMeterWidgetDisplayDriver::SetAttackAndDecayStep(GAIN attack, GAIN decay)
{
    // Setting the same steps again leaves the running ballistics alone.
    if (attack == GetAttackStep() && decay == GetDecayStep())
        return;
    AttackStepSet(attack);
    DecayStepSet(decay);
    if (mMeterObject == nullptr)
        return;
    // One lock spans all three calls, so the pump cannot handle a value with the new attack and
    // the old decay.
    cSyscallPollLocker lock;
    mMeterObject->SetAttackStep(attack);
    mMeterObject->SetDecayStep(decay);
    mMeterObject->ResetBallistics();
}

void cMeterWidgetDisplayDriver::SetAttackStep(GAIN attack)
{
    SetAttackAndDecayStep(attack, GetDecayStep());
}

void cMeterWidgetDisplayDriver::SetDecayStep(GAIN decay)
{
    SetAttackAndDecayStep(GetAttackStep(), decay);
}

void cMeterWidgetDisplayDriver::ResetMeterBallistics()
{
    if (mMeterObject == nullptr)
        return;
    cSyscallPollLocker lock;
    mMeterObject->ResetBallistics();
}

bool sMeterLink::Link(const ParameterLink::sAddress& source, UBYTE remove)
{
    // After the meter's deletion there is nothing left to link.
    if (mDriver == nullptr || mMeter == nullptr)
        return true;
    if (!mMeter->IsSetupDone())
        return false;
    const UWORD destination = mMeter->UseDisplayValueNoBallistics() ? M_METER_VALUE_NO_BALLISTICS : M_METER_VALUE;
    CreateAssignmentsUtility(source.mObject.c_str(), source.mMethod, mDriver->GetObjectName(), destination, false,
                             remove, 0);
    if (remove != 0)
    {
        // mLinked alone tells whether a link is recorded; the old source name stays in
        // mSourceName.
        mLinked = false;
        mSourceMethod = 0;
        mDriver->ResetMeterBallistics();
    }
    else
    {
        mSourceName.assign(source.mObject, 0, cMaxSourceName);
        mSourceMethod = source.mMethod;
        mLinked = true;
    }
    mMeter->SetConnected(remove == 0);
    return true;
}

void sMeterLink::Unlink()
{
    if (!mLinked)
        return;
    // Link clears mLinked, so a second Unlink does nothing. If the meter is not set up, Link
    // returns early and the record stays.
    Link(ParameterLink::AtMethod(mSourceName, mSourceMethod), cUnlink);
}

void sMeterLink::DeleteDriver()
{
    if (mDriver == nullptr)
        return;
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
    // The meter is only let go, not deleted; with both pointers null a later Link returns true
    // without queuing anything.
    mMeter = nullptr;
    mLinked = false;
}
