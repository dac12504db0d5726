#pragma once

#include "KVNet/EventLog/iEventTimeSource.h"

// How the user interface and the event logger read the current date and time
// of the engine rack, and set its clock.

#include <QDateTime>

class cDateTimeInterface : public iEventTimeSource
{
public:
    ~cDateTimeInterface() override = default;
    // Sets the rack's clock to seconds since 1970-01-01 UTC.
    virtual void SetDateTime(unsigned int seconds) = 0;
    QDateTime GetDateTime() override = 0;
};
