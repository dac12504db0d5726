#pragma once

// The connected units as the remote connection holds them, set by the test.

#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"

class cRemoteUnitsStandIn : public cRemoteUnitSignals, public iRemoteUnits
{
public:
    const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const override { return mTarvex; }
    const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const override { return mSurface; }
    cRemoteUnitSignals* GetConnectionNotifier() override { return this; }

    const cDiscoveryObjectBase* mTarvex = nullptr;
    const cDiscoveryObjectBase* mSurface = nullptr;
};
