/*
 * Turns a received brightness message into one SetBrightnessValue call on the driver that made the
 * receiving object. The object is given its driver's pointer and stores no brightness itself, so
 * each value passes straight through.
 */
#include "IPController/Common/cIPCtlrBrightnessDriverBase.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

cIPCtlrBrightnessNetObject::cIPCtlrBrightnessNetObject(const char* name, UWORD numberOfParameters,
                                                       cIPCtlrBrightnessDriverBase* driver)
    : cNetObject(name, numberOfParameters, false, false)
    , mDriver(driver)
{
}

cIPCtlrBrightnessNetObject::~cIPCtlrBrightnessNetObject()
{
    // Done here, while mDriver and this class's EntrypointMessage still exist; by the time the
    // base destructor runs they are gone.
    Unregister();
}

void cIPCtlrBrightnessNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != IPCtlrBrightnessProtocol::M_BRIGHTNESS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const UWORD pwm = reader.Word();
    // A one-byte payload fails here and the driver isn't called.
    if (reader.Complete("IP controller brightness"))
        mDriver->SetBrightnessValue(pwm);
}

cIPCtlrBrightnessDriverBase::cIPCtlrBrightnessDriverBase(const char* name, bool create)
{
    if (create)
        CreateNetObject(name);
}

cIPCtlrBrightnessDriverBase::~cIPCtlrBrightnessDriverBase() = default;

bool cIPCtlrBrightnessDriverBase::CreateNetObject(const char* name)
{
    if (!name || !*name)
        return false;
    if (GetAudioObject())
    {
        KV_ERR("Driver already has a net object");
        return false;
    }
    SetAudioObject(new cIPCtlrBrightnessNetObject(name, IPCtlrBrightnessProtocol::cNumberOfParameters, this));
    return true;
}
