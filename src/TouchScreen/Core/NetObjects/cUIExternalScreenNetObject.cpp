#include "TouchScreen/Core/NetObjects/cUIExternalScreenNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Protocol/TouchScreenCounterpartsProtocol.h"
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"

#include <QMutexLocker>

#include <vector>

namespace TSC = TouchScreenCounterpartsProtocol;

static_assert(cUIExternalScreenNetObject::VIEWPORT_OFFSET_APPLICATION == TSC::cLastViewportOffset, "three offsets");
static_assert(cUIExternalScreenNetObject::EXTERNAL_APP_ROUTING == TSC::cLastExternalAppType, "nine applications");

cUIExternalScreenNetObject::cUIExternalScreenNetObject(const char* name, const std::string& surfacePrefix,
                                                       QObject* parent)
    : QObject(parent)
    , cNetObject(name, cNumberOfParameters, false, false)
    , mSurfacePrefix(surfacePrefix)
{
    CreateStaticAssignments();
}

cUIExternalScreenNetObject::~cUIExternalScreenNetObject()
{
    Unregister();
}

void cUIExternalScreenNetObject::CreateStaticAssignments()
{
    TouchScreenNetObjectLinks::Link(mSurfacePrefix, TSC::cExternalScreenSettingsName, TSC::P_STATE, GetName(),
                                    P_SETTINGS, true, true);
}

cUIExternalScreenNetObject::eViewPortOffset cUIExternalScreenNetObject::GetViewportOffset() const
{
    QMutexLocker lock(&mMutex);
    return mViewportOffset;
}

cUIExternalScreenNetObject::eExternalAppType cUIExternalScreenNetObject::GetExternalAppType() const
{
    QMutexLocker lock(&mMutex);
    return mExternalAppType;
}

void cUIExternalScreenNetObject::SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType appType)
{
    {
        QMutexLocker lock(&mMutex);
        if (offset == mViewportOffset && appType == mExternalAppType)
            return;
        mViewportOffset = offset;
        mExternalAppType = appType;
    }
    cSyscallPollLocker lock;
    InformSubscribersBytes(P_SETTINGS, {UBYTE(offset), UBYTE(appType)});
}

void cUIExternalScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_SETTINGS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, TSC::cTwoByteStateLength, "External screen settings"))
        return;
    UBYTE offset = message.GetDataBufferUBYTE(0);
    if (offset > TSC::cLastViewportOffset)
    {
        KV_ERR("Unknown offset type");
        offset = VIEWPORT_OFFSET_LEFT;
    }
    bool offsetChanged = false;
    {
        QMutexLocker lock(&mMutex);
        offsetChanged = offset != mViewportOffset;
        mViewportOffset = eViewPortOffset(offset);
    }
    if (offsetChanged)
        emit ViewportOffsetChanged();
    UBYTE appType = message.GetDataBufferUBYTE(1);
    if (appType > TSC::cLastExternalAppType)
    {
        KV_ERR("Unknown app type");
        appType = EXTERNAL_APP_METERING;
    }
    bool appTypeChanged = false;
    {
        QMutexLocker lock(&mMutex);
        appTypeChanged = appType != mExternalAppType;
        mExternalAppType = eExternalAppType(appType);
    }
    if (appTypeChanged)
        emit ExternalAppTypeChanged();
}
