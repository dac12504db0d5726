/*
 * Diverts the process-wide trace stream to a temporary file and, unless asked for printed text
 * only, swaps the event logger for a recording one. The query methods read that file or the
 * recorded reports back while capturing goes on. Both diversions are global, so nested captures
 * must end in reverse order of their making.
 */
#include "cTraceCapture.h"

#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

#include <sstream>

void cRecordingLogger::EventLoggerReportEvent(const char* text)
{
    Record(EventLogger::eEvent, text);
}
void cRecordingLogger::EventLoggerReportNotification(const char* text)
{
    Record(EventLogger::eNotification, text);
}
void cRecordingLogger::EventLoggerReportErrorEvent(const char* text)
{
    Record(EventLogger::eError, text);
}
void cRecordingLogger::EventLoggerReportExplicitErrorEvent(const char* text)
{
    Record(EventLogger::eExplicitError, text);
}
void cRecordingLogger::EventLoggerReportHistory(const char* text)
{
    Record(EventLogger::eHistory, text);
}
bool cRecordingLogger::HasErrorBeenReported() const
{
    // Stays false even after errors were recorded; look in Reports() for them.
    return false;
}
void cRecordingLogger::PermanentlyRemoveAllLogs() {}
void cRecordingLogger::CopyEventLogs() {}
void cRecordingLogger::ArchiveEventLogs(const char*) {}

std::vector<std::pair<int, std::string>> cRecordingLogger::Reports() const
{
    // The copy is made under the lock, so callers can walk it while other threads go on reporting.
    QMutexLocker lock(&mMutex);
    return mReports;
}

void cRecordingLogger::Record(int level, const char* text)
{
    QMutexLocker lock(&mMutex);
    mReports.emplace_back(level, text);
}

namespace
{
// A capture starts with no run of repeated lines held from before it: their
// counts are told where the lines went.
std::FILE* FreshCaptureFile()
{
    // This must come before the stream is switched, or counts of earlier lines would land in the
    // new file.
    FlushRepeatedTraces();
    return std::tmpfile();
}
}

cTraceCapture::cTraceCapture(bool withLogger)
    : mFile(FreshCaptureFile())
    , mPrevious(SetTracePrintStream(mFile))
    , mPreviousLogger(cEventLogger::InstanceQuiet())
{
    // Without the logger, null is installed and mLogger stays empty, so Logged() finds nothing.
    cEventLogger::SetInstance(withLogger ? &mLogger : nullptr);
}

cTraceCapture::cTraceCapture(sPrintedOnly)
    : mFile(FreshCaptureFile())
    , mPrevious(SetTracePrintStream(mFile))
    , mPreviousLogger(cEventLogger::InstanceQuiet())
    , mSetsLogger(false)
{
}

cTraceCapture::~cTraceCapture()
{
    // The count of a run of repeated lines captured here is told here too,
    // not where the next capture or the plain stream begins.
    FlushRepeatedTraces();
    // The stream goes back before the file is closed, so no trace is written to a closed file.
    SetTracePrintStream(mPrevious);
    if (mSetsLogger)
        cEventLogger::SetInstance(mPreviousLogger);
    std::fclose(mFile);
}

std::string cTraceCapture::Printed() const
{
    // Buffered output is flushed, then the file is read from its start.
    std::fflush(mFile);
    std::rewind(mFile);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, mFile)) > 0)
        text.append(buffer, n);
    // Back to the end, so that later traces append; C also requires a reposition when a stream
    // turns from reading to writing.
    std::fseek(mFile, 0, SEEK_END);
    return text;
}

int cTraceCapture::CountPrinted(const std::string& text) const
{
    // Counts lines, not occurrences: a line holding the text twice adds one, and a text that spans
    // a line break is not found.
    std::istringstream lines(Printed());
    std::string line;
    int count = 0;
    while (std::getline(lines, line))
        if (line.find(text) != std::string::npos)
            ++count;
    return count;
}

bool cTraceCapture::Contains(const std::string& text) const
{
    return CountPrinted(text) > 0;
}

bool cTraceCapture::Logged(const std::string& text, int level) const
{
    for (const auto& report : mLogger.Reports())
        if ((level == cAnyLevel || report.first == level) && report.second.find(text) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string> cTraceCapture::LoggedAt(int level) const
{
    std::vector<std::string> texts;
    for (const auto& report : mLogger.Reports())
        if (report.first == level)
            texts.push_back(report.second);
    return texts;
}
