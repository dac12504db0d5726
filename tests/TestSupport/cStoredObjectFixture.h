#pragma once

// A fixture for an object that keeps its state in battery-backed storage: the
// storage is a file in a temporary folder, so an object rebuilt on it finds
// what the last one stored (Destroy, then build again: a restart); a sender
// talks to the object and a watcher listens to it. The test fixture makes the
// watcher and the sender and builds the object on OpenStorage().

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

template<typename tObject, typename tWatcher = cProbeObject>
class cStoredObjectFixture : public cRouterFixture
{
protected:
    // fileName and size: the storage file in the temporary folder.
    cStoredObjectFixture(const char* fileName, std::size_t size)
        : mFileName(fileName)
        , mSize(size)
    {
    }

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
    }
    void TearDown() override
    {
        Destroy();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // The storage file, opened when no storage is open.
    cNonVolatileStorageManager& OpenStorage()
    {
        if (!mStorage)
            mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath(mFileName), mSize, false, true);
        return *mStorage;
    }
    // The object goes, then the storage (the file stays).
    void Destroy()
    {
        mManager.reset();
        mStorage.reset();
        Pump();
    }
    // The watcher subscribed to each method, or to first..last; with sync the
    // current values come at once.
    void Watch(std::initializer_list<UWORD> methods, bool sync = false)
    {
        for (UWORD method : methods)
            Subscribe(*mManager, *mWatcher, method, method, sync);
        Pump();
    }
    void Watch(UWORD first, UWORD last, bool sync = false)
    {
        for (UWORD method = first; method <= last; ++method)
            Subscribe(*mManager, *mWatcher, method, method, sync);
        Pump();
    }
    // The payload to the object from the sender, over connection.
    void Send(UWORD method, const std::vector<UBYTE>& payload, UWORD connection = 0)
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle(), connection);
        Pump();
    }
    // The parameter messages the watcher heard, in order (its subscriptions'
    // system messages left out).
    std::vector<cKVNetMessage> HeardMessages() const
    {
        std::vector<cKVNetMessage> messages;
        for (const cKVNetMessage& message : mWatcher->Received())
            if (message.mMethod >= PARAMETER_BASE)
                messages.push_back(message);
        return messages;
    }
    // Their methods.
    std::vector<UWORD> HeardMethods() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : HeardMessages())
            methods.push_back(message.mMethod);
        return methods;
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<tObject> mManager;
    std::unique_ptr<tWatcher> mWatcher;
    std::unique_ptr<cProbeObject> mSender;

private:
    const char* mFileName;
    std::size_t mSize;
};
