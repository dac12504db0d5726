/*
 * Sits on the registry router as its delivery observer and keeps the addressing of each message
 * the filter lets through. Reaching the limit switches the router's poll off, and Clear switches
 * it on again. The global router is used without a check, so it must exist from construction to
 * destruction.
 */
#include "TestSupport/cMessageTally.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"

#include <algorithm>
#include <utility>

cMessageTally::cMessageTally(std::size_t limit, tCounted counted)
    : mLimit(limit)
    , mCounted(std::move(counted))
{
    gRegistryRouter->SetDeliveryObserver(this);
}

cMessageTally::~cMessageTally()
{
    // A run-away exchange stays stopped: the test's teardown must not let it loose.
    gRegistryRouter->SetDeliveryObserver(nullptr);
}

void cMessageTally::MessageDelivering(const cKVNetMessage& message)
{
    // Without a filter every message counts; a refused one does not move the tally towards the
    // limit.
    if (mCounted && !mCounted(message))
        return;
    mDeliveries.push_back({message.mConnectionId, message.mDestination, message.mSource, message.mMethod});
    // The delivery that reaches the limit is itself kept: with a limit of 3, the third stops the
    // poll. The flag makes that happen once until Clear.
    if (mDeliveries.size() >= mLimit && !mLimitReached)
    {
        mLimitReached = true;
        gRegistryRouter->SetSyscallPollCanRun(false);
    }
}

void cMessageTally::Clear()
{
    mDeliveries.clear();
    mLimitReached = false;
    gRegistryRouter->SetSyscallPollCanRun(true);
}

std::size_t cMessageTally::Count(const std::function<bool(const sDelivery&)>& match) const
{
    return std::size_t(std::count_if(mDeliveries.begin(), mDeliveries.end(), match));
}

std::size_t cMessageTally::CountTo(UWORD destination, UWORD method) const
{
    return Count(
        [&](const sDelivery& delivery) { return delivery.mDestination == destination && delivery.mMethod == method; });
}
