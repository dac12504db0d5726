#pragma once

// Owns the event logger's thread. Deleting the controller stops the thread,
// and the thread's end deletes the logger.

#include "KVNet/Core/cThreadController.h"

class cBaseEventLogger;

class cEventLoggerController : public cThreadController
{
    Q_OBJECT
public:
    // Creates the program's logger, makes it the process-wide logger and
    // starts its thread.
    cEventLoggerController();
    // The same with a given logger (taken over).
    explicit cEventLoggerController(cBaseEventLogger* logger);
    ~cEventLoggerController() override;

    // Creates a controller and waits until its logger has started up.
    static cEventLoggerController* InitEventLogger();

    cBaseEventLogger* Logger() const { return mLogger; }

private:
    cBaseEventLogger* mLogger;
};
