#pragma once

// Where the event logger takes the time of new entries from while a unit's
// clock is in use; the date-time client of the user interface provides it.

#include <QDateTime>

class iEventTimeSource
{
public:
    virtual ~iEventTimeSource() = default;
    virtual QDateTime GetDateTime() = 0;
};
