#pragma once

// A process-wide stopwatch for printing elapsed times while developing.

#include <QtGlobal>

class cTimingDiagnostics
{
public:
    static void ResetStartTime();
    // Milliseconds since the start time (the program's first use of the stopwatch, or the last reset).
    static qint64 GetTimeFromStartTime();
    static void LogElapsedTime(const char* file, int line);
};
