#include "Common/Qt/cExitWrites.h"

#include "KVNet/Core/cTrace.h"

#include <QElapsedTimer>

#include <algorithm>
#include <mutex>
#include <vector>

namespace ExitWrites
{
namespace
{
constexpr qint64 cSlowWriteMs = 100;

struct sRegistry
{
    std::mutex mMutex;
    std::vector<const cExitWrite*> mWrites;
};

sRegistry& Registry()
{
    static sRegistry registry;
    return registry;
}
} // namespace

cExitWrite::cExitWrite(eOrder order, std::function<void()> write)
    : mOrder(order)
    , mWrite(std::move(write))
{
    sRegistry& registry = Registry();
    const std::lock_guard<std::mutex> lock(registry.mMutex);
    registry.mWrites.push_back(this);
}

cExitWrite::~cExitWrite()
{
    sRegistry& registry = Registry();
    const std::lock_guard<std::mutex> lock(registry.mMutex);
    registry.mWrites.erase(std::remove(registry.mWrites.begin(), registry.mWrites.end(), this), registry.mWrites.end());
}

int WriteAll()
{
    sRegistry& registry = Registry();
    const std::lock_guard<std::mutex> lock(registry.mMutex);
    std::vector<const cExitWrite*> writes = registry.mWrites;
    std::stable_sort(writes.begin(), writes.end(),
                     [](const cExitWrite* a, const cExitWrite* b) { return a->Order() < b->Order(); });
    QElapsedTimer time;
    for (const cExitWrite* write : writes)
    {
        time.start();
        write->Write();
        // A slow write says which it was, so that a slow quit can be told apart.
        if (time.elapsed() >= cSlowWriteMs)
            KV_TRACE("Exit write %d took %lld ms", static_cast<int>(write->Order()),
                     static_cast<long long>(time.elapsed()));
    }
    return static_cast<int>(writes.size());
}
} // namespace ExitWrites
