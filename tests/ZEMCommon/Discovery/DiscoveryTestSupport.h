#pragma once

// Recording stand-ins for the two application interfaces, and the router
// fixture with the tick helpers the discovery tests share.

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cApplicationSurfaceInterface.h"

#include <string>
#include <vector>

using tCalls = std::vector<std::string>;

// Records every report of an engine-rack discovery object.
class cRecordingDedoduriApplication : public cApplicationDedoduriInterface
{
public:
    void NewMixerConfiguration(bool flag, bool changed) override
    {
        mCalls.push_back(std::string("NewMixerConfiguration(") + (flag ? "1," : "0,") + (changed ? "1)" : "0)"));
    }
    void NewInputConfiguration() override { mCalls.push_back("NewInputConfiguration"); }
    void DedodUriConnectionTimeout() override { mCalls.push_back("DedodUriConnectionTimeout"); }
    void DedodUriInitialEnquiryComplete() override { mCalls.push_back("DedodUriInitialEnquiryComplete"); }
    void DedodUriVersionMissmatch() override { mCalls.push_back("DedodUriVersionMissmatch"); }
    void DedodUriUnitTypeInvalid() override { mCalls.push_back("DedodUriUnitTypeInvalid"); }

    tCalls mCalls;
};

// Records every report of a surface discovery object.
class cRecordingSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override { mCalls.push_back("SurfaceConnectionTimeout"); }
    void SurfaceUnitTypeInvalid() override { mCalls.push_back("SurfaceUnitTypeInvalid"); }
    void SurfaceVersionMissmatch() override { mCalls.push_back("SurfaceVersionMissmatch"); }
    void SurfaceInitialEnquiryComplete() override { mCalls.push_back("SurfaceInitialEnquiryComplete"); }
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override
    {
        mCalls.push_back("SurfacesConnectionState(" + std::to_string(state) + "," + std::to_string(subType) + ")");
    }

    tCalls mCalls;
};

class cDiscoveryFixture : public cRouterFixture
{
protected:
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    // Ticks until the system builder has made every queued link.
    static void SettleLinks()
    {
        for (int i = 0; i < 20 && gSystemBuilder->IsBusy(); ++i)
            Tick();
    }
};
