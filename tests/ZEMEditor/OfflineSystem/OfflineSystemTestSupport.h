#pragma once

// Sandboxed settings, a recording stand-in for the launcher, and the running
// system's identification objects, which take the expander loads.

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cApplicationSurfaceInterface.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObjectBase.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObjectBase.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/OfflineSystem/iOfflineSystemHost.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

// Points every QSettings of this test program at one temporary folder that
// lives as long as the program, and empties it.
inline void UseEmptySandboxedSettings()
{
    static QTemporaryDir folder;
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Offline System Tests"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("settings"));
    QSettings().clear();
}

class cRecordingOfflineSystemHost : public iOfflineSystemHost
{
public:
    void RequestApplicationRestart() override { ++mRestarts; }

    int mRestarts = 0;
};

// The application's side of both discovery objects; nothing here waits for them.
class cIdleDiscoveryApplication : public cApplicationDedoduriInterface, public cApplicationSurfaceInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void DedodUriConnectionTimeout() override {}
    void DedodUriInitialEnquiryComplete() override {}
    void DedodUriVersionMissmatch() override {}
    void DedodUriUnitTypeInvalid() override {}
    void SurfaceConnectionTimeout() override {}
    void SurfaceUnitTypeInvalid() override {}
    void SurfaceVersionMissmatch() override {}
    void SurfaceInitialEnquiryComplete() override {}
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
};

// The engine's and the surface's discovery objects, connected to probes that
// stand for the two identification objects; records the expander loads.
class cOfflineSystemFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UseEmptySandboxedSettings();
        cOfflineSystemManager::SetHost(&mHost);
    }
    void TearDown() override
    {
        cOfflineSystemManager::SetHost(nullptr);
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        mEngineIdentification.reset();
        mSurfaceIdentification.reset();
        cRouterFixture::TearDown();
    }

    void StartDiscovery()
    {
        mEngineIdentification = std::make_unique<cProbeObject>("YK Box Identification");
        mSurfaceIdentification = std::make_unique<cProbeObject>("Surface Identification");
        cDiscovery::Instance()->Connect("", &mApplication, false);
        cSurfaceDiscovery::Instance()->Connect("", &mApplication);
        Pump();
        mEngineIdentification->ClearReceived();
        mSurfaceIdentification->ClearReceived();
    }

    // (on the surface, device) per one-byte message that reached an identification object.
    std::vector<std::pair<bool, int>> Loads()
    {
        Pump();
        std::vector<std::pair<bool, int>> loads;
        if (mEngineIdentification)
        {
            for (const cKVNetMessage& message : mEngineIdentification->Received())
            {
                if (message.mMethod == cDedodUriDiscoveryObjectBase::M_LOAD_VIRTUAL_DRAVEX_DEVICE &&
                    message.mLength == 1)
                    loads.emplace_back(false, message.GetDataBufferUBYTE(0));
            }
        }
        if (mSurfaceIdentification)
        {
            for (const cKVNetMessage& message : mSurfaceIdentification->Received())
            {
                if (message.mMethod == cSurfaceDiscoveryObjectBase::M_LOAD_VIRTUAL_DRAVEX_DEVICE &&
                    message.mLength == 1)
                    loads.emplace_back(true, message.GetDataBufferUBYTE(0));
            }
        }
        return loads;
    }

    cRecordingOfflineSystemHost mHost;
    cIdleDiscoveryApplication mApplication;
    std::unique_ptr<cProbeObject> mEngineIdentification;
    std::unique_ptr<cProbeObject> mSurfaceIdentification;
};
