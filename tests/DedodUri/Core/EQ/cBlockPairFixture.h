#pragma once

// Two drivers of one block (a stereo pair's left and right members) on
// battery-backed storage in a temporary folder and FPGA rings the tests read
// back, with a client probe that sends and asks for status records. A test
// class says how a driver is built.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cNetObject.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

template<class tDriver>
class cBlockPairFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mRings.reset(new cFPGARingRecorder);
        mClient.reset(new cProbeObject("Block client", 64));
    }
    void TearDown() override
    {
        mFrontEnd.reset();
        Destroy();
        mClient.reset();
        mRings.reset();
        cRouterFixture::TearDown();
    }

    // Builds (or rebuilds, on the same storage file) both members.
    void Build()
    {
        mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x10000, false, true));
        for (int member = 0; member < 2; ++member)
            mDrivers[member].reset(Make(member, *mStorage));
        Pump();
    }
    void Destroy()
    {
        for (auto& driver : mDrivers)
            driver.reset();
        mStorage.reset();
        Pump();
    }
    virtual tDriver* Make(int member, cNonVolatileStorageManager& storage) = 0;
    QString StoragePath() const { return mRoot.filePath("AudioCore.sram"); }

    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload, const cNetObject* from = nullptr)
    {
        Post(to.GetHandle(), method, payload.data(), int(payload.size()), from ? from->GetHandle() : 0xFFFF);
        Pump();
    }
    // The status record an object answers the client with.
    std::vector<UBYTE> StatusOf(const cNetObject& object)
    {
        mClient->ClearReceived();
        Post(object.GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mClient->GetHandle());
        Pump();
        const auto replies = mClient->ReceivedWith(M_REPLY_OK);
        if (replies.empty())
            return {};
        return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
    }
    // How an object answers an absolute update: the reply's method and length.
    std::pair<UWORD, int> AbsoluteUpdateOf(const cNetObject& object)
    {
        mClient->ClearReceived();
        Post(object.GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, mClient->GetHandle());
        Pump();
        if (mClient->Received().size() != 1)
            return {0, -1};
        return {mClient->Received()[0].mMethod, mClient->Received()[0].mLength};
    }

    // A front end built by the default hook, with its links made.
    void BuildFrontEnd(eAudioCoreFrontEndKind kind, const sAudioCoreFrontEndArguments& arguments)
    {
        iAudioCoreChannelParts defaults;
        mFrontEnd.reset(defaults.CreateFrontEnd(kind, arguments));
        Pump();
        ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<tDriver> mDrivers[2];
    std::unique_ptr<iAudioCorePart> mFrontEnd;
    std::unique_ptr<cProbeObject> mClient;
};
