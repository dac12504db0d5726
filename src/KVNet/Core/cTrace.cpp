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

// The format is checked where the trace functions are called.
__attribute__((format(printf, 2, 0))) void FormatText(char (&text)[cTraceTextSize], const char* format, va_list args)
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
    // Under the print lock: no line is still being printed to the stream handed back.
    QMutexLocker lock(&TraceMutex());
    return gTracePrintStream.exchange(stream, std::memory_order_acq_rel);
}

namespace
{
enum class eTraceReport
{
    eNone,
    eWholeLineAsError,
    eNotification,
    eHistory,
    eEvent,
};

// Formats the text, prints it with its prefix (when printing), then reports
// it outside the print lock.
__attribute__((format(printf, 5, 0))) void Trace(const char* prefix, eTraceReport report, const char* file, int line,
                                                 const char* format, va_list args)
{
    char text[cTraceTextSize];
    FormatText(text, format, args);
    char wholeLine[cTraceTextSize + 600];
    if (prefix)
        PrintLine(prefix, text, file, line, report == eTraceReport::eWholeLineAsError ? wholeLine : nullptr,
                  sizeof wholeLine);
    switch (report)
    {
    case eTraceReport::eNone:
        break;
    case eTraceReport::eWholeLineAsError:
        cEventLogger::Report(EventLogger::eError, wholeLine);
        break;
    case eTraceReport::eNotification:
        cEventLogger::Report(EventLogger::eNotification, text);
        break;
    case eTraceReport::eHistory:
        cEventLogger::Report(EventLogger::eHistory, text);
        break;
    case eTraceReport::eEvent:
        cEventLogger::Report(EventLogger::eEvent, text);
        break;
    }
}
}

#define KV_TRACE_FORWARD(prefix, report)                                                                               \
    va_list args;                                                                                                      \
    va_start(args, format);                                                                                            \
    Trace(prefix, report, file, line, format, args);                                                                   \
    va_end(args)

void DebugTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD("", eTraceReport::eNone);
}

void DebugErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD("ERROR: ", eTraceReport::eWholeLineAsError);
}

void DebugNotifTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD("Notification: ", eTraceReport::eNotification);
}

void DebugHistoryTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD("Notification: ", eTraceReport::eHistory);
}

void DebugDiagnosticTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD(nullptr, eTraceReport::eEvent);
}

#undef KV_TRACE_FORWARD
