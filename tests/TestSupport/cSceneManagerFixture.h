#pragma once

// A scene manager of one kind on scene files in a fresh temporary folder,
// and a client subscribed to its scene-changed announcements (and, when
// asked, to its recall-complete ones). The test fixture builds the manager
// in MakeManager.

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

template<typename tManager, typename tScene>
class cSceneManagerFixture : public cRouterFixture
{
protected:
    // The client hears SCENE_CHANGED_PARAMETER on PARAMETER_BASE + 4 and,
    // with recallComplete, RECALL_COMPLETE_PARAMETER on PARAMETER_BASE + 3.
    cSceneManagerFixture(const char* clientName, bool recallComplete)
        : mClientName(clientName)
        , mRecallComplete(recallComplete)
    {
    }

    virtual tManager* MakeManager(cZEMSceneStorageManager& storage) = 0;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        mStorage.reset(new cZEMSceneStorageManager(mTemp.path()));
        mManager.reset(MakeManager(*mStorage));
        mClient.reset(new cProbeObject(mClientName, 8));
        Subscribe(*mManager, *mClient, PARAMETER_BASE + 4, cSceneManager::SCENE_CHANGED_PARAMETER);
        if (mRecallComplete)
            Subscribe(*mManager, *mClient, PARAMETER_BASE + 3, cSceneManager::RECALL_COMPLETE_PARAMETER);
        Pump();
        mClient->ClearReceived();
    }
    void TearDown() override
    {
        mClient.reset();
        mManager.reset();
        mStorage.reset();
        cRouterFixture::TearDown();
    }

    // A scene holding one record (status 7) per name, named sceneName.
    static tScene SceneHolding(const std::vector<std::string>& names, const char* sceneName)
    {
        tScene value;
        for (const std::string& name : names)
        {
            const UBYTE status[] = {7};
            EXPECT_TRUE(value.mData.AddRecord(name.c_str(), status, 1));
        }
        value.mHeader.mHasData = !names.empty();
        value.mHeader.SetName(sceneName);
        return value;
    }
    tScene Stored(UWORD scene)
    {
        tScene value;
        mStorage->LoadScene(scene, value);
        return value;
    }
    // From the client.
    void Send(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
        Pump();
    }
    // The scenes announced to the client on parameter.
    std::vector<UWORD> Announced(UWORD parameter = PARAMETER_BASE + 4)
    {
        std::vector<UWORD> scenes;
        for (const cKVNetMessage& message : mClient->ReceivedWith(parameter))
            scenes.push_back(message.GetDataBufferUWORD(0));
        return scenes;
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cZEMSceneStorageManager> mStorage;
    std::unique_ptr<tManager> mManager;
    std::unique_ptr<cProbeObject> mClient;

private:
    const char* mClientName;
    bool mRecallComplete;
};
