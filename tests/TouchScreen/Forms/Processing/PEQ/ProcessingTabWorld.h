#pragma once

// What the processing tabs' tests share: a stand-in for the surface's
// channel selector lite that keeps every parameter's payload as it came
// (a byte, a word or a five-byte range) and relays it to its subscribers,
// and user permissions a test can withdraw.

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/UIWorldStandIns.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "../../cFormsWorldFixture.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QCoreApplication>

#include <QObject>

#include <map>
#include <set>
#include <vector>

namespace ProcessingTabWorld
{

class cSelectorStandIn : public cNetObject
{
public:
    explicit cSelectorStandIn(const char* name, UWORD numberOfParameters = 131)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cSelectorStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            std::vector<UBYTE>& stored = mPayloads[message.mMethod];
            stored.assign(message.mLength, 0);
            for (int i = 0; i < message.mLength; ++i)
                stored[i] = message.GetDataBufferUBYTE(i);
            mWrites[message.mMethod].push_back(stored);
            InformOtherObjects(message);
            return;
        }
        if (message.mMethod >= NON_PARAMETER_BASE || message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            return;
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        auto found = mPayloads.find(sourceMethod);
        if (found == mPayloads.end())
            return;
        cKVNetMessage message(UWORD(found->second.size()));
        Fill(message, found->second);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mMethod = destinationMethod;
        SyscallSendMessage(message);
    }
    // As if the selected channel's value changed in the engine.
    void Set(UWORD method, std::vector<UBYTE> payload)
    {
        cSyscallPollLocker lock;
        mPayloads[method] = payload;
        cKVNetMessage message(UWORD(payload.size()));
        Fill(message, payload);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mMethod = method;
        InformOtherObjects(message);
    }
    void SetWord(UWORD method, UWORD word) { Set(method, {UBYTE(word >> 8), UBYTE(word)}); }
    void SetByte(UWORD method, UBYTE byte) { Set(method, {byte}); }
    // What the tab sent on a parameter, in order.
    std::vector<std::vector<UBYTE>> Writes(UWORD method) const
    {
        auto found = mWrites.find(method);
        return found == mWrites.end() ? std::vector<std::vector<UBYTE>>() : found->second;
    }
    void ClearWrites() { mWrites.clear(); }
    std::map<UWORD, std::vector<UBYTE>> mPayloads;

private:
    void Fill(cKVNetMessage& message, const std::vector<UBYTE>& payload)
    {
        message.mSource = GetHandle();
        for (std::size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(int(i), payload[i]);
    }
    std::map<UWORD, std::vector<std::vector<UBYTE>>> mWrites;
};

// The holder's picture caches as the program makes them, but for the
// preamp model's only.
class cPreampModelCaches : public iUIImageCaches
{
public:
    void InitImageManager() override {}
    cRotaryImages* CreateRotaryImages() override { return nullptr; }
    void DeleteRotaryImages(cRotaryImages*) override {}
    cPreampModelImages* CreatePreampModelImages() override { return new cPreampModelImages; }
    void DeletePreampModelImages(cPreampModelImages* images) override { delete images; }
};

// The forms' world with the rest of the holder's start (its external
// controller manager), the UI lists, and permissions a test can withdraw.
class cTabFixture : public cFormsWorldFixture
{
protected:
    void SetUp() override
    {
        cProjectUIUtility::Init();
        cUIManagerHolder::SetUIImageCaches(&mCaches);
        cFormsWorldFixture::SetUp();
        mHolder->Init();
        mServices.SetUserPermissions(&mPermissions);
        mFormHolder->AboutToShowForm();
    }
    // The derived fixture deletes its tab and its stand-ins first.
    void TearDown() override
    {
        Pump();
        mServices.SetUserPermissions(nullptr);
        cFormsWorldFixture::TearDown();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        cProjectUIUtility::CleanUp();
    }
    // Links made, values exchanged both ways, queued calls run.
    static void Exchange()
    {
        for (int i = 0; i < 4; ++i)
        {
            Pump();
            Tick();
            Pump();
            QCoreApplication::processEvents();
        }
    }
    void Select(cChannel* channel)
    {
        mHolder->SetCurrentlySelectedChannel(channel);
        Exchange();
    }

    UIWorld::cStandInPermissions mPermissions;
    cPreampModelCaches mCaches;
};
} // namespace ProcessingTabWorld
