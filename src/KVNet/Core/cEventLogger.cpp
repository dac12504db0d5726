#include "cEventLogger.h"

#include <QtGlobal>

#include <atomic>

namespace
{
std::atomic<cEventLogger*> gEventLogger{nullptr};
}

cEventLogger* cEventLogger::Instance()
{
    cEventLogger* logger = gEventLogger.load(std::memory_order_acquire);
    if (!logger)
        qDebug("Event Logger has not been created yet!");
    return logger;
}

cEventLogger* cEventLogger::InstanceQuiet()
{
    return gEventLogger.load(std::memory_order_acquire);
}

void cEventLogger::SetInstance(cEventLogger* logger)
{
    gEventLogger.store(logger, std::memory_order_release);
}
