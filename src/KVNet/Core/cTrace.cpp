#include "cTrace.h"

#include "cEventLogger.h"
#include "cRepeatedLineLimiter.h"
#include "cUtf8.h"

#include <QRecursiveMutex>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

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

// Prints "<prefix><text>\t(<where>)" and, when asked, keeps that line
// (without the newline) for the logger.
void PrintLine(const char* prefix, const char* text, const char* where, char* keptLine, size_t keptSize)
{
    QMutexLocker lock(&TraceMutex());
    std::FILE* stream = PrintStream();
    std::fprintf(stream, "%s%s\t(%s)\n", prefix, text, where);
    std::fflush(stream);
    if (keptLine)
        std::snprintf(keptLine, keptSize, "%s%s\t(%s)", prefix, text, where);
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

// Prints the text with its prefix (when printing), then reports it outside
// the print lock.
void TellLine(const char* prefix, eTraceReport report, const char* text, const char* where)
{
    char wholeLine[cTraceTextSize + 600];
    if (prefix)
        PrintLine(prefix, text, where, report == eTraceReport::eWholeLineAsError ? wholeLine : nullptr,
                  sizeof wholeLine);
    switch (report)
    {
    case eTraceReport::eNone:
        break;
    case eTraceReport::eWholeLineAsError:
        cEventLogger::Report(EventLogger::eError, prefix ? wholeLine : text);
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

// The kinds of line the limiter keeps apart: each trace function's.
struct sTraceKind
{
    const char* mPrefix;
    eTraceReport mReport;
};
constexpr sTraceKind cTraceKinds[] = {
    {"", eTraceReport::eNone},
    {"ERROR: ", eTraceReport::eWholeLineAsError},
    {"Notification: ", eTraceReport::eNotification},
    {"Notification: ", eTraceReport::eHistory},
    {nullptr, eTraceReport::eEvent},
};
// DebugErrTrace's kind.
constexpr int cErrorKind = 1;

// The same line traced again and again from one place is printed and
// reported a few times, then counted, and the count told every window while
// the run goes on and once more when it ends. Errors of one place that differ
// in their numbers alone (a peer's bad messages, each naming its own method,
// handle or value) are one run; an error that says other words is another
// message, printed at once. The other kinds are one run only while the text
// repeats.
constexpr int cRepeatsPassed = 10;
// Lines of a run that say something of their own (another value) pass for
// longer: a check that reads each of a few dozen still finds it.
constexpr int cVariedRepeatsPassed = 40;
constexpr auto cRepeatWindow = std::chrono::seconds(2);
constexpr std::size_t cRepeatSources = 64;

// Never destroyed: a line traced while the program's statics go still finds it.
cRepeatedLineLimiter& RepeatLimiter()
{
    static cRepeatedLineLimiter* const limiter =
        new cRepeatedLineLimiter(cRepeatsPassed, cRepeatWindow, cRepeatSources, cVariedRepeatsPassed);
    return *limiter;
}

// Between an error's place and its shape in the limiter's source.
constexpr char cShapeMark = '\x1f';

void TellHeldRuns(const std::vector<cRepeatedLineLimiter::sHeldRun>& runs)
{
    for (const cRepeatedLineLimiter::sHeldRun& run : runs)
    {
        const sTraceKind& kind = cTraceKinds[run.mKind];
        const std::string where = run.mSource.substr(0, run.mSource.find(cShapeMark));
        TellLine(kind.mPrefix, kind.mReport, cRepeatedLineLimiter::RepeatedText(run).c_str(), where.c_str());
    }
}

// Formats the text and tells it, unless it repeats a run from its place.
__attribute__((format(printf, 4, 0))) void Trace(int kind, const char* file, int line, const char* format, va_list args)
{
    char text[cTraceTextSize];
    FormatText(text, format, args);
    char where[600];
    std::snprintf(where, sizeof where, "%s:%d", file ? file : "", line);
    std::vector<cRepeatedLineLimiter::sHeldRun> ended;
    bool tell = true;
    {
        QMutexLocker lock(&TraceMutex());
        // Each kind's lines from a place are a source of their own: a unit's
        // fault, traced and reported as an event from one place, would
        // otherwise end its own run at every line and never be held back.
        const bool error = kind == cErrorKind;
        tell = RepeatLimiter().Offer(
            where + std::string(1, cShapeMark) + char('0' + kind) +
                (error ? cRepeatedLineLimiter::NumbersMasked(text) : std::string()),
            kind, text, cRepeatedLineLimiter::tClock::now(),
            [&ended](const cRepeatedLineLimiter::sHeldRun& run) { ended.push_back(run); },
            error ? cRepeatedLineLimiter::eMatch::eSamePlace : cRepeatedLineLimiter::eMatch::eSameLine);
    }
    TellHeldRuns(ended);
    if (tell)
        TellLine(cTraceKinds[kind].mPrefix, cTraceKinds[kind].mReport, text, where);
}
}

void FlushRepeatedTraces()
{
    std::vector<cRepeatedLineLimiter::sHeldRun> ended;
    {
        QMutexLocker lock(&TraceMutex());
        RepeatLimiter().Flush([&ended](const cRepeatedLineLimiter::sHeldRun& run) { ended.push_back(run); });
    }
    TellHeldRuns(ended);
}

void TellDueRepeatedTraces()
{
    std::vector<cRepeatedLineLimiter::sHeldRun> due;
    {
        QMutexLocker lock(&TraceMutex());
        RepeatLimiter().TellDue(cRepeatedLineLimiter::tClock::now(),
                                [&due](const cRepeatedLineLimiter::sHeldRun& run) { due.push_back(run); });
    }
    TellHeldRuns(due);
}

#define KV_TRACE_FORWARD(kind)                                                                                         \
    va_list args;                                                                                                      \
    va_start(args, format);                                                                                            \
    Trace(kind, file, line, format, args);                                                                             \
    va_end(args)

void DebugTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD(0);
}

void DebugErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD(cErrorKind);
}

void DebugNotifTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD(2);
}

void DebugHistoryTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD(3);
}

void DebugDiagnosticTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_TRACE_FORWARD(4);
}

#undef KV_TRACE_FORWARD
