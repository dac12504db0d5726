#pragma once

// Where an event-log entry comes from, as the touch screen's event-log
// clients tag it. The program follows sources 3 to 8; 0 to 2 are those of
// the touch screens that run on the units themselves.

#include <QMetaType>

enum eEventLogSources : qint32
{
    EVENT_LOG_SOURCE_TARVEX_LOCAL = 0,
    EVENT_LOG_SOURCE_SURFACE_LOCAL = 1,
    EVENT_LOG_SOURCE_OTHER_TOUCH_SCREEN = 2,
    EVENT_LOG_SOURCE_PROGRAM = 3,
    EVENT_LOG_SOURCE_TARVEX = 4,
    EVENT_LOG_SOURCE_SURFACE = 5,
    EVENT_LOG_SOURCE_PROCESSING_TOUCH_SCREEN = 6,
    EVENT_LOG_SOURCE_SETTINGS_TOUCH_SCREEN = 7,
    EVENT_LOG_SOURCE_EXTERNAL_SCREEN = 8
};

Q_DECLARE_METATYPE(eEventLogSources)
