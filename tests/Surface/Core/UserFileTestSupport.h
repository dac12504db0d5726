#pragma once

// What the tests of the surface's user-file managers share: reading and
// writing whole files, and a fixture that builds a manager on a temporary
// data root with two clients subscribed to its parameters, one of which
// sends the requests.

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace UserFileTesting
{
using tBytes = std::vector<UBYTE>;

inline QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteBytes(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

template<class tManager>
class cUserFileFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        cRouterFixture::SetUp();
        mClient.reset(new cProbeObject("User file client", tManager::cNumberOfParameters));
        mOther.reset(new cProbeObject("User file other client", tManager::cNumberOfParameters));
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        mClient.reset();
        mOther.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // The parameters both clients follow; all of them unless a test says otherwise.
    virtual std::vector<UWORD> SubscribedMethods() const
    {
        std::vector<UWORD> methods;
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tManager::cNumberOfParameters; ++method)
            methods.push_back(method);
        return methods;
    }
    // Builds the manager afresh (the one held goes first) and subscribes both clients.
    void Build(const std::function<tManager*()>& make = [] { return new tManager(); })
    {
        mManager.reset();
        Pump();
        mManager.reset(make());
        Pump();
        for (UWORD method : SubscribedMethods())
        {
            Subscribe(*mManager, *mClient, method, method);
            Subscribe(*mManager, *mOther, method, method);
        }
        Clear();
    }
    void Clear()
    {
        mClient->ClearReceived();
        mOther->ClearReceived();
    }
    // A request from the client, delivered with everything it causes.
    void Send(UWORD method, const tBytes& payload)
    {
        Clear();
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
        Pump();
    }

    cTemporaryDataRoot mRoot;
    std::unique_ptr<cProbeObject> mClient;
    std::unique_ptr<cProbeObject> mOther;
    std::unique_ptr<tManager> mManager;
};
} // namespace UserFileTesting
