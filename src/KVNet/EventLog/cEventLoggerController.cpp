/*
 * Puts a logger on a thread of its own, registering it as the process-wide instance before that
 * thread starts.
 */
#include "cEventLoggerController.h"

#include "KVNet/EventLog/cBaseEventLogger.h"

cEventLoggerController::cEventLoggerController()
    : cEventLoggerController(cBaseEventLogger::CreateEventLogger())
{
}

cEventLoggerController::cEventLoggerController(cBaseEventLogger* logger)
    : cThreadController(QThread::NormalPriority)
    , mLogger(logger)
{
    cEventLogger::SetInstance(mLogger);
    SetThreadWorkerAndStartThread(mLogger);
}

cEventLoggerController::~cEventLoggerController() = default;

cEventLoggerController* cEventLoggerController::InitEventLogger()
{
    auto* controller = new cEventLoggerController();
    // Returns once SetInitComplete has run, which the file logger calls last in InitOnThread.
    controller->mLogger->WaitForInitComplete();
    return controller;
}
