#pragma once

// The pools from which the registry router takes the copies that wait in its
// queue: a static pool of reused 256-byte records and a dynamic pool for
// longer payloads.

#include "KVTypes.h"

#include <vector>

class cKVNetMessage;

class cStaticKVNetMessPool
{
public:
    cStaticKVNetMessPool(ULONG messageSize, ULONG initialCount, ULONG maximumCount, UWORD growthSteps);
    ~cStaticKVNetMessPool();
    cStaticKVNetMessPool(const cStaticKVNetMessPool&) = delete;
    cStaticKVNetMessPool& operator=(const cStaticKVNetMessPool&) = delete;

    cKVNetMessage* GetKVNetMessage();
    void ReturnKVNetMessage(cKVNetMessage* message);
    void CreateNewMessages(ULONG count);

    ULONG GrowthStep() const { return mGrowthStep; }
    ULONG CreatedCount() const { return mCreated; }
    ULONG FreeCount() const { return static_cast<ULONG>(mFree.size()); }

private:
    ULONG mMessageSize;
    ULONG mMaximumCount;
    ULONG mGrowthStep;
    ULONG mCreated = 0;
    std::vector<cKVNetMessage*> mFree; // a stack: last returned, first out
};

class cDynamicKVNetMessPool
{
public:
    explicit cDynamicKVNetMessPool(ULONG byteCap = 0);

    cKVNetMessage* GetKVNetMessage(UWORD length);
    // Gives back `takenLength` bytes, the length the record was taken with.
    void ReturnKVNetMessage(cKVNetMessage* message, UWORD takenLength);
    void ReturnKVNetMessage(cKVNetMessage* message);

    ULONG BytesInUse() const { return mBytesInUse; }

private:
    ULONG mByteCap;
    ULONG mBytesInUse = 0;
};

// A record taken from the combined pool, with the pool it came from: a handler
// may change a record's length, so the length cannot tell where it goes back.
struct sPooledMessage
{
    cKVNetMessage* mMessage = nullptr;
    bool mDynamic = false;
    UWORD mTakenLength = 0;
};

class cKVNetMessagePool
{
public:
    static constexpr UWORD cStaticMessageSize = 256;

    cKVNetMessagePool();

    cKVNetMessage* GetKVNetMessage(UWORD length);
    void ReturnKVNetMessage(cKVNetMessage* message);

    sPooledMessage Take(UWORD length);
    void Return(const sPooledMessage& pooled);

    const cStaticKVNetMessPool& StaticPool() const { return mStatic; }
    const cDynamicKVNetMessPool& DynamicPool() const { return mDynamic; }

private:
    cStaticKVNetMessPool mStatic;
    cDynamicKVNetMessPool mDynamic;
};
