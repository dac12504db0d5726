#include "Common/Qt/cExitWrites.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <vector>

namespace ExitWrites
{
namespace
{
constexpr qint64 cSlowWriteMs = 100;

// How often unfinished work is looked at while the quit waits for it.
constexpr unsigned long cUnfinishedWorkLookMs = 2;

struct sRegistry
{
    std::mutex mMutex;
    std::vector<const cExitWrite*> mWrites;
    std::vector<const cUnfinishedWork*> mUnfinished;
};

sRegistry& Registry()
{
    static sRegistry registry;
    return registry;
}

// The settings the writes of the WriteAll running on this thread share.
thread_local QSettings* tSharedSettings = nullptr;

// An owner comes into one of the registry's lists, or goes from it.
template<typename tOwner>
void Enlist(std::vector<const tOwner*> sRegistry::*list, const tOwner* owner)
{
    sRegistry& registry = Registry();
    const std::lock_guard<std::mutex> lock(registry.mMutex);
    (registry.*list).push_back(owner);
}

template<typename tOwner>
void Withdraw(std::vector<const tOwner*> sRegistry::*list, const tOwner* owner)
{
    sRegistry& registry = Registry();
    const std::lock_guard<std::mutex> lock(registry.mMutex);
    std::vector<const tOwner*>& owners = registry.*list;
    owners.erase(std::remove(owners.begin(), owners.end(), owner), owners.end());
}
} // namespace

cExitWrite::cExitWrite(eOrder order, std::function<void()> write)
    : mOrder(order)
    , mWrite(std::move(write))
{
    Enlist(&sRegistry::mWrites, this);
}

cExitWrite::~cExitWrite()
{
    Withdraw(&sRegistry::mWrites, this);
}

int WriteAll()
{
    sRegistry& registry = Registry();
    const std::lock_guard<std::mutex> lock(registry.mMutex);
    std::vector<const cExitWrite*> writes = registry.mWrites;
    std::stable_sort(writes.begin(), writes.end(),
                     [](const cExitWrite* a, const cExitWrite* b) { return a->Order() < b->Order(); });
    QSettings settings;
    tSharedSettings = &settings;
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
    tSharedSettings = nullptr;
    settings.sync();
    if (settings.status() != QSettings::NoError)
        KV_ERR("The settings could not be written to %s", qPrintable(settings.fileName()));
    return static_cast<int>(writes.size());
}

void WriteSettings(const std::function<void(QSettings& settings)>& write)
{
    if (tSharedSettings)
    {
        write(*tSharedSettings);
        return;
    }
    QSettings settings;
    write(settings);
}

cUnfinishedWork::cUnfinishedWork(std::function<std::string()> underWay)
    : mUnderWay(std::move(underWay))
{
    Enlist(&sRegistry::mUnfinished, this);
}

cUnfinishedWork::~cUnfinishedWork()
{
    Withdraw(&sRegistry::mUnfinished, this);
}

namespace
{
// What registered work tells is still under way, each non-empty text.
std::vector<std::string> WorkUnderWay()
{
    sRegistry& registry = Registry();
    const std::lock_guard<std::mutex> lock(registry.mMutex);
    std::vector<std::string> underWay;
    for (const cUnfinishedWork* work : registry.mUnfinished)
    {
        std::string what = work->UnderWay();
        if (!what.empty())
            underWay.push_back(std::move(what));
    }
    return underWay;
}
} // namespace

bool FinishUnfinishedWork(int timeoutMs)
{
    QElapsedTimer time;
    time.start();
    // The registry is not held while waiting: the work may come and go.
    std::vector<std::string> underWay = WorkUnderWay();
    // Once the work is done, what it posted is delivered when the pump's
    // count, which holds a message until its delivery has ended, is zero.
    while (!underWay.empty() || SyscallGetNumberOfMessagesInBuffer() != 0)
    {
        if (time.elapsed() >= timeoutMs)
        {
            for (const std::string& what : underWay)
                KV_ERR("%s not finished when the program was asked to quit: given up after %lld ms", what.c_str(),
                       static_cast<long long>(time.elapsed()));
            return underWay.empty();
        }
        QThread::msleep(cUnfinishedWorkLookMs);
        underWay = WorkUnderWay();
    }
    if (time.elapsed() >= cSlowWriteMs)
        KV_TRACE("Unfinished work finished at the quit in %lld ms", static_cast<long long>(time.elapsed()));
    return true;
}
} // namespace ExitWrites
