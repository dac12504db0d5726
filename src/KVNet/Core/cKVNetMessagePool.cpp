#include "cKVNetMessagePool.h"

#include "cKVNetMessage.h"
#include "cTrace.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
inline void PrefetchForWriting(const void* address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
}
}

cStaticKVNetMessPool::cStaticKVNetMessPool(ULONG messageSize, ULONG initialCount, ULONG maximumCount, UWORD growthSteps)
    : mMessageSize(messageSize)
    , mInitialCount(initialCount)
    , mMaximumCount(maximumCount)
    , mGrowthStep(maximumCount && growthSteps ? (maximumCount - initialCount) / growthSteps : initialCount)
{
    if (mGrowthStep == 0)
        mGrowthStep = 1;
    // Counted as made in advance, but made a chunk at a time as they are
    // first taken, as a growth step's are: a program that never has more
    // than a few hundred out at once holds no more than that many records,
    // not 25,000 of them.
    mCreated = initialCount;
    mUnmade = initialCount;
    mFree.reserve(initialCount);
}

cStaticKVNetMessPool::~cStaticKVNetMessPool()
{
    for (cKVNetMessage* message : mFree)
        delete message;
}

void cStaticKVNetMessPool::CreateNewMessages(ULONG count)
{
    MakeRecords(count);
    mCreated += count;
}

void cStaticKVNetMessPool::MakeRecords(ULONG count)
{
    if (mFree.capacity() < mFree.size() + count)
        mFree.reserve(mFree.size() + count);
    for (ULONG i = 0; i < count; ++i)
        mFree.push_back(new cKVNetMessage(static_cast<UWORD>(mMessageSize)));
}

cKVNetMessage* cStaticKVNetMessPool::GetKVNetMessage()
{
    if (mFree.empty())
    {
        if (mUnmade == 0)
        {
            if (mMaximumCount && mCreated >= mMaximumCount)
            {
                KV_ERR("Mess Pools Full");
                return nullptr;
            }
            ULONG count = mGrowthStep;
            if (mMaximumCount && mCreated + count > mMaximumCount)
                count = mMaximumCount - mCreated;
            mCreated += count;
            mUnmade = count;
            // Room for every record of the step to come back, claimed now
            // (untouched memory) rather than by a return that finds it full.
            mFree.reserve(mCreated);
        }
        const ULONG chunk = mUnmade < cMakeChunk ? mUnmade : cMakeChunk;
        MakeRecords(chunk);
        mUnmade -= chunk;
    }
    cKVNetMessage* message = mFree.back();
    mFree.pop_back();
    if (++mOut > mPeakOut)
        mPeakOut = mOut;
    // Records are mostly taken by one thread and given back by another, so the
    // next ones are likely in the other core's cache: start claiming them now,
    // the next record's payload and the one after's header (whose payload
    // address is known only once that header is here).
    const std::size_t left = mFree.size();
    if (left >= 1)
        PrefetchForWriting(mFree[left - 1]->Data());
    if (left >= 2)
        PrefetchForWriting(mFree[left - 2]);
    return message;
}

void cStaticKVNetMessPool::ReturnKVNetMessage(cKVNetMessage* message)
{
    mFree.push_back(message);
    if (mOut > 0)
        --mOut;
}

void cStaticKVNetMessPool::TakeSurplus(std::vector<cKVNetMessage*>& surplus)
{
    ULONG keep = mInitialCount;
    if (mPeakOut > keep)
        keep += (mPeakOut - keep + mGrowthStep - 1) / mGrowthStep * mGrowthStep;
    mPeakOut = mOut;
    if (mCreated <= keep)
        return;
    ULONG excess = mCreated - keep;
    const ULONG unmade = excess < mUnmade ? excess : mUnmade;
    mUnmade -= unmade;
    mCreated -= unmade;
    excess -= unmade;
    // Every record beyond keep is free: no more than keep were out at once.
    const ULONG taken = excess < mFree.size() ? excess : static_cast<ULONG>(mFree.size());
    if (taken == 0)
        return;
    // The records returned longest ago go: those on top are warm in a cache.
    surplus.insert(surplus.end(), mFree.begin(), mFree.begin() + taken);
    mFree.erase(mFree.begin(), mFree.begin() + taken);
    mCreated -= taken;
    mFree.shrink_to_fit();
}

cDynamicKVNetMessPool::cDynamicKVNetMessPool(ULONG byteCap)
    : mByteCap(byteCap)
{
}

cKVNetMessage* cDynamicKVNetMessPool::GetKVNetMessage(UWORD length)
{
    if (mByteCap && mBytesInUse >= mByteCap)
    {
        KV_ERR("Heap Memory Cap Reached");
        return nullptr;
    }
    mBytesInUse += length;
    if (mBytesInUse > mPeakBytes)
        mPeakBytes = mBytesInUse;
    return new cKVNetMessage(length);
}

ULONG cDynamicKVNetMessPool::TakePeakBytes()
{
    const ULONG peak = mPeakBytes;
    mPeakBytes = mBytesInUse;
    return peak;
}

void cDynamicKVNetMessPool::ReturnKVNetMessage(cKVNetMessage* message, UWORD takenLength)
{
    mBytesInUse -= takenLength <= mBytesInUse ? takenLength : mBytesInUse;
    delete message;
}

void cDynamicKVNetMessPool::ReturnKVNetMessage(cKVNetMessage* message)
{
    ReturnKVNetMessage(message, message->mLength);
}

cKVNetMessagePool::cKVNetMessagePool()
    : mStatic(cStaticMessageSize, 25000, 0, 10)
{
}

cKVNetMessage* cKVNetMessagePool::GetKVNetMessage(UWORD length)
{
    return length > cStaticMessageSize ? mDynamic.GetKVNetMessage(length) : mStatic.GetKVNetMessage();
}

void cKVNetMessagePool::ReturnKVNetMessage(cKVNetMessage* message)
{
    if (message->mLength > cStaticMessageSize)
        mDynamic.ReturnKVNetMessage(message);
    else
        mStatic.ReturnKVNetMessage(message);
}

sPooledMessage cKVNetMessagePool::Take(UWORD length)
{
    sPooledMessage pooled;
    pooled.mDynamic = length > cStaticMessageSize;
    pooled.mTakenLength = length;
    pooled.mMessage = pooled.mDynamic ? mDynamic.GetKVNetMessage(length) : mStatic.GetKVNetMessage();
    return pooled;
}

void cKVNetMessagePool::Return(const sPooledMessage& pooled)
{
    if (pooled.mDynamic)
        mDynamic.ReturnKVNetMessage(pooled.mMessage, pooled.mTakenLength);
    else
        mStatic.ReturnKVNetMessage(pooled.mMessage);
}

bool cKVNetMessagePool::TrimAfterBurst(std::chrono::steady_clock::time_point now, std::vector<cKVNetMessage*>& surplus)
{
    if (now - mLastTrim < cTrimPeriod)
        return false;
    mLastTrim = now;
    const std::size_t before = surplus.size();
    mStatic.TakeSurplus(surplus);
    // Long payloads are freed as they come back; what a burst of them held
    // is worth handing back once they are gone.
    constexpr ULONG cWorthGivingBack = 4u * 1024 * 1024;
    const bool heldLongPayloads = mDynamic.TakePeakBytes() >= mDynamic.BytesInUse() + cWorthGivingBack;
    return surplus.size() > before || heldLongPayloads;
}

void cKVNetMessagePool::GiveBackMemory(std::vector<cKVNetMessage*>& surplus)
{
    for (cKVNetMessage* message : surplus)
        delete message;
    surplus.clear();
    surplus.shrink_to_fit();
#if defined(__GLIBC__)
    // Freed blocks stay with the allocator until it is asked to hand back
    // the pages they free.
    malloc_trim(0);
#endif
}
