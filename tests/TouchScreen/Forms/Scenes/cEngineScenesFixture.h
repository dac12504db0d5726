#pragma once

// The engine's real scene manager on scene files in a fresh temporary folder,
// engine scenes holding embedded recall records, and the engine's
// identification object as the loop search asks it, for the embedded recall
// editor's tests.

#include "TestSupport/cRouterFixture.h"

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchLoopSearcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// This engine's identification object as the search asks it: its version
// text, a refusal, or nothing at all.
class cIdentificationStandIn : public cNetObject
{
public:
    enum class eAnswer
    {
        eVersion,
        eRefuse,
        eSilent,
    };
    cIdentificationStandIn()
        : cNetObject(YKIdentificationProtocol::cObjectName, 1, false, false)
    {
    }
    ~cIdentificationStandIn() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != cEmbeddedPatchLoopSearcher::cVersionMethod)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (mAnswer == eAnswer::eVersion)
            SendBytes(message.mConnectionId, message.mSource, M_REPLY_OK,
                      std::vector<UBYTE>(mVersion.begin(), mVersion.end()));
        else if (mAnswer == eAnswer::eRefuse)
            SendEmptyMessage(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    }
    std::atomic<eAnswer> mAnswer{eAnswer::eVersion};
    std::string mVersion = "V1.6X - Rev. 12";
};

// The message pump on a thread of its own while it lives, as in the program,
// for what blocks the test's thread (the loop search) while the pump answers.
class cPumpThread
{
public:
    explicit cPumpThread(std::function<void()> pump)
        : mThread([this, pump = std::move(pump)] {
            while (!mStop)
            {
                pump();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        })
    {
    }
    ~cPumpThread()
    {
        mStop = true;
        mThread.join();
    }

private:
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

class cEngineScenesFixture : public cRouterFixture
{
public:
    using tBytes = std::vector<UBYTE>;

    // An embedded recall record's status.
    static tBytes RecallStatus(UBYTE version, UWORD target, UWORD delay, const std::string& unit)
    {
        // At its full length first, the name's NUL included, then the name
        // copied in: gcc then sees the bound the copy keeps.
        tBytes status(5 + unit.size() + 1, 0);
        status[0] = version;
        status[1] = UBYTE(target >> 8);
        status[2] = UBYTE(target);
        status[3] = UBYTE(delay >> 8);
        status[4] = UBYTE(delay);
        std::copy(unit.begin(), unit.end(), status.begin() + 5);
        return status;
    }

protected:
    class cConfiguration : public iMixerConfigurationSource
    {
    public:
        sMixerConfigurationSettings GetMixerConfiguration() const override
        {
            return sMixerConfigurationSettings::Default();
        }
        sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
    };

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mFolders.isValid());
        cFileLocations::SetRootFolders(mFolders.filePath("home"), mFolders.filePath("data"));
        mStorage = std::make_unique<cZEMSceneStorageManager>(mFolders.filePath("scenes"));
        mManager = std::make_unique<cZEMDedodUriSceneManager>(SceneManagerProtocol::cName, nullptr, *mStorage,
                                                              &mConfiguration);
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        Pump();
        mStorage.reset();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    // A scene with one record of another object, then the recall records.
    void PutScene(UWORD number, const std::vector<tBytes>& recalls, const char* name = "")
    {
        cDedodUriScene scene;
        const UBYTE other[] = {7};
        ASSERT_TRUE(scene.mData.AddRecord("Input Mixer", other, 1));
        for (const tBytes& status : recalls)
            ASSERT_TRUE(scene.mData.AddRecord(cEmbeddedSceneRecallObjectName, status.data(), ULONG(status.size())));
        scene.mHeader.SetName(name);
        scene.mHeader.mHasData = true;
        scene.mHeader.mHasEmbeddedRecalls = !recalls.empty();
        scene.mRecallFilter.mMixerConfiguration = mConfiguration.GetMixerConfiguration();
        ASSERT_TRUE(mStorage->SaveScene(number, scene));
    }

    QTemporaryDir mFolders;
    cConfiguration mConfiguration;
    std::unique_ptr<cZEMSceneStorageManager> mStorage;
    std::unique_ptr<cZEMDedodUriSceneManager> mManager;
};
