#pragma once

// Counts the messages the router delivers while it lives, so that a test sees
// the traffic between real objects (who sent what to whom) without standing
// in for any of them. A run-away exchange cannot hang the test: after the
// limit the router's poll is stopped, so Pump() returns, and LimitReached()
// tells it; the poll runs again when the tally is cleared (it stays stopped
// when the tally goes, so that a teardown does not let the exchange loose).

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cRegistryRouter.h"

#include <cstddef>
#include <functional>
#include <vector>

class cMessageTally : public iDeliveryObserver
{
public:
    struct sDelivery
    {
        UWORD mConnectionId;
        UWORD mDestination;
        UWORD mSource;
        UWORD mMethod;
    };

    // Whether a delivery is counted; one it refuses passes uncounted.
    using tCounted = std::function<bool(const cKVNetMessage&)>;
    static constexpr std::size_t cDefaultLimit = 200000;
    explicit cMessageTally(std::size_t limit = cDefaultLimit, tCounted counted = nullptr);
    ~cMessageTally() override;
    cMessageTally(const cMessageTally&) = delete;
    cMessageTally& operator=(const cMessageTally&) = delete;

    void MessageDelivering(const cKVNetMessage& message) override;

    // Forgets what was counted and lets the poll run again.
    void Clear();
    bool LimitReached() const { return mLimitReached; }
    const std::vector<sDelivery>& Deliveries() const { return mDeliveries; }
    std::size_t Count(const std::function<bool(const sDelivery&)>& match) const;
    // Messages of method delivered to destination.
    std::size_t CountTo(UWORD destination, UWORD method) const;

private:
    std::size_t mLimit;
    tCounted mCounted;
    bool mLimitReached = false;
    std::vector<sDelivery> mDeliveries;
};
