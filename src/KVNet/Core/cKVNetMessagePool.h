#pragma once

// The pools from which the registry router takes the copies that wait in its
// queue (of all but the shortest payloads, which its queue holds itself): a
// static pool of reused 256-byte records and a dynamic pool for longer
// payloads.

#include "KVTypes.h"

#include <chrono>
#include <vector>

class cKVNetMessage;

class cStaticKVNetMessPool
{
public:
    cStaticKVNetMessPool(ULONG messageSize, ULONG initialCount, ULONG maximumCount, UWORD growthSteps);
    ~cStaticKVNetMessPool();
    cStaticKVNetMessPool(const cStaticKVNetMessPool&) = delete;
    cStaticKVNetMessPool& operator=(const cStaticKVNetMessPool&) = delete;

    // Records made at a time when a growth step is drawn on.
    static constexpr ULONG cMakeChunk = 512;

    cKVNetMessage* GetKVNetMessage();
    void ReturnKVNetMessage(cKVNetMessage* message);
    void CreateNewMessages(ULONG count);

    ULONG GrowthStep() const { return mGrowthStep; }
    // Records the pool has grown to, counting a growth step's records still to be made.
    ULONG CreatedCount() const { return mCreated; }
    // Records ready to be taken, those still to be made included.
    ULONG FreeCount() const { return static_cast<ULONG>(mFree.size()) + mUnmade; }
    // Records that exist in memory.
    ULONG MadeCount() const { return mCreated - mUnmade; }
    // Records handed out and not yet returned.
    ULONG OutCount() const { return mOut; }

    // Gives back what a burst made the pool grow to: the records beyond those
    // the most taken at once since the last call needed, counted as the
    // initial count and whole growth steps, are taken off the free list into
    // surplus (for the caller to delete outside its lock).
    void TakeSurplus(std::vector<cKVNetMessage*>& surplus);

private:
    void MakeRecords(ULONG count);

    ULONG mMessageSize;
    ULONG mInitialCount;
    ULONG mMaximumCount;
    ULONG mGrowthStep;
    ULONG mOut = 0;
    ULONG mPeakOut = 0;
    ULONG mCreated = 0;
    // Records counted but not made yet (the initial count's and the last
    // growth step's): a step of the queue's pool is 25000 records, made a
    // chunk at a time as they are needed, so the poster that finds the pool
    // empty makes a chunk, never the whole step.
    ULONG mUnmade = 0;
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
    // The most bytes in use since the last call, which starts the next period.
    ULONG TakePeakBytes();

private:
    ULONG mByteCap;
    ULONG mBytesInUse = 0;
    ULONG mPeakBytes = 0;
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

    // Once a period (called often, by the owner, under its lock): the static
    // records beyond what the period needed go into surplus; true when the
    // pools gave back memory (those records, or long payloads the period
    // held), so that the owner hands the freed memory back to the system
    // (GiveBackMemory) once it has deleted the surplus outside its lock.
    static constexpr std::chrono::seconds cTrimPeriod{15};
    bool TrimAfterBurst(std::chrono::steady_clock::time_point now, std::vector<cKVNetMessage*>& surplus);
    static void GiveBackMemory(std::vector<cKVNetMessage*>& surplus);

private:
    cStaticKVNetMessPool mStatic;
    cDynamicKVNetMessPool mDynamic;
    std::chrono::steady_clock::time_point mLastTrim = std::chrono::steady_clock::now();
};
