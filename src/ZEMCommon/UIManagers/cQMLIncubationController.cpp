#include "ZEMCommon/UIManagers/cQMLIncubationController.h"

#include <QTimerEvent>

void cQMLIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && mTimerId == 0)
    {
        // Interval 0: fires on every pass of the event loop.
        mTimerId = startTimer(0, Qt::CoarseTimer);
    }
    else if (count <= 0 && mTimerId != 0)
    {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

void cQMLIncubationController::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId)
    {
        QObject::timerEvent(event);
        return;
    }
    incubateFor(cIncubationSliceMs);
}
