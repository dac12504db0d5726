#include "cTrace.h"

#include "cEventLogger.h"
#include "cUtf8.h"

#include <QRecursiveMutex>
#include <QtGlobal>

#include <atomic>
#include <cstdarg>
#include <cstring>

namespace
{
constexpr int cTraceTextSize = 512;

std::atomic<std::FILE*> gTracePrintStream{nullptr};

std::FILE* PrintStream()
{
    std::FILE* stream = gTracePrintStream.load(std::memory_order_acquire);
    return stream ? stream : stdout;
}

void FormatText(char (&text)[cTraceTextSize], const char* format, va_list args)
{
    const int written = std::vsnprintf(text, sizeof text, format, args);
    if (written < 0)
        text[0] = '\0';
    else if (written >= cTraceTextSize)
        text[Utf8::CutLength(text, cTraceTextSize - 1)] = '\0';
}

// Prints "<prefix><text>\t(<file>:<line>)" and, when asked, keeps that line
// (without the newline) for the logger.
void PrintLine(const char* prefix, const char* text, const char* file, int line, char* keptLine, size_t keptSize)
{
    QMutexLocker lock(&TraceMutex());
    std::FILE* stream = PrintStream();
    std::fprintf(stream, "%s%s\t(%s:%d)\n", prefix, text, file ? file : "", line);
    std::fflush(stream);
    if (keptLine)
        std::snprintf(keptLine, keptSize, "%s%s\t(%s:%d)", prefix, text, file ? file : "", line);
}
}

QRecursiveMutex& TraceMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

std::FILE* SetTracePrintStream(std::FILE* stream)
{
    return gTracePrintStream.exchange(stream, std::memory_order_acq_rel);
}

void DebugTrace(const char* file, int line, const char*, const char* format, ...)
{
    char text[cTraceTextSize];
    va_list args;
    va_start(args, format);
    FormatText(text, format, args);
    va_end(args);
    PrintLine("", text, file, line, nullptr, 0);
}

void DebugErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    char text[cTraceTextSize];
    va_list args;
    va_start(args, format);
    FormatText(text, format, args);
    va_end(args);
    char wholeLine[cTraceTextSize + 600];
    PrintLine("ERROR: ", text, file, line, wholeLine, sizeof wholeLine);
    if (cEventLogger* logger = cEventLogger::InstanceQuiet())
        logger->EventLoggerReportErrorEvent(wholeLine);
}

void DebugNotifTrace(const char* file, int line, const char*, const char* format, ...)
{
    char text[cTraceTextSize];
    va_list args;
    va_start(args, format);
    FormatText(text, format, args);
    va_end(args);
    PrintLine("Notification: ", text, file, line, nullptr, 0);
    if (cEventLogger* logger = cEventLogger::InstanceQuiet())
        logger->EventLoggerReportNotification(text);
}

void DebugHistoryTrace(const char* file, int line, const char*, const char* format, ...)
{
    char text[cTraceTextSize];
    va_list args;
    va_start(args, format);
    FormatText(text, format, args);
    va_end(args);
    PrintLine("Notification: ", text, file, line, nullptr, 0);
    if (cEventLogger* logger = cEventLogger::InstanceQuiet())
        logger->EventLoggerReportHistory(text);
}

void DebugDiagnosticTrace(const char*, int, const char*, const char* format, ...)
{
    char text[cTraceTextSize];
    va_list args;
    va_start(args, format);
    FormatText(text, format, args);
    va_end(args);
    if (cEventLogger* logger = cEventLogger::InstanceQuiet())
        logger->EventLoggerReportEvent(text);
}
