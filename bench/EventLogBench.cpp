// A historic event list of 10,000 entries as the event log server sends it
// (parts of at most 39,996 bytes of text, cut at whole lines), read into
// entries by the touch screen's event log client, beside QTextStream reading
// the lines of the same text (and, for reference, reading entries through
// the stream as a log file is read); the goal is within 1.5x of the stream's
// lines. The fullest part alone shows the most one list message costs the
// message pump: the goal is under a quarter of a 20 ms tick.

#include "BenchSupport.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sTraceEvent.h"
#include "KVNet/Protocol/EventLogServerProtocol.h"
#include "TouchScreen/Core/EventLogs/EventLogLists.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace EventLogBenchDetail
{
constexpr int cEvents = 10000;

struct sPart
{
    QByteArray mText;
    int mCount = 0;
};

// The server's chunking of an entry list: whole lines, at most the bound.
std::vector<sPart> MakeParts()
{
    const char* const texts[] = {"Input channel %1 gain changed to %2 dB", "Scene %1 recalled by user %2",
                                 "Surface connection lost & regained after %1 ms",
                                 "Option card in port %1 reported id %2", "Unable to open file /data/Shows/show%1.dat"};
    const QDateTime start(QDate(2026, 12, 18), QTime(9, 0, 0, 0));
    std::vector<sPart> parts(1);
    for (int i = 0; i < cEvents; ++i)
    {
        sTraceEvent event;
        event.mTime = start.addMSecs(qint64(i) * 137);
        event.SetText(QString::fromLatin1(texts[i % 5]).arg(i % 96 + 1).arg(i % 13).toUtf8().constData());
        event.mLevel = i % 5;
        event.mValue = (i % 7 == 0) ? i % 17 : -1;
        QString line;
        QTextStream stream(&line);
        stream << event;
        stream.flush();
        const QByteArray bytes = line.toUtf8();
        if (parts.back().mText.size() + bytes.size() > EventLogServerProtocol::cListChunkTextBytes)
            parts.emplace_back();
        parts.back().mText += bytes;
        ++parts.back().mCount;
    }
    return parts;
}

const std::vector<sPart>& Parts()
{
    static const std::vector<sPart> parts = MakeParts();
    return parts;
}

const sPart& FullestPart()
{
    const sPart* fullest = &Parts().front();
    for (const sPart& part : Parts())
    {
        if (part.mText.size() > fullest->mText.size())
            fullest = &part;
    }
    return *fullest;
}
}

namespace EventLogBenchDetail
{
// Every part read into entries; the number read.
int ReadAllIntoEvents()
{
    int read = 0;
    for (const sPart& part : Parts())
    {
        QList<sTraceEvent> events;
        read += EventLogLists::ReadEvents(part.mText.constData(), part.mText.size(), part.mCount, events);
        benchmark::DoNotOptimize(events.size());
    }
    return read;
}

// Every part's lines read by QTextStream; the number read.
int ReadAllLines()
{
    int read = 0;
    for (const sPart& part : Parts())
    {
        QTextStream stream(part.mText);
        stream.setCodec("UTF-8");
        QString line;
        while (stream.readLineInto(&line))
        {
            benchmark::DoNotOptimize(line.constData());
            ++read;
        }
    }
    return read;
}
}

static void BM_EventListParts_ReadIntoEvents(benchmark::State& state)
{
    using namespace EventLogBenchDetail;
    for (auto _ : state)
    {
        if (ReadAllIntoEvents() != cEvents)
            state.SkipWithError("not every entry was read");
    }
    state.counters["parts"] = double(Parts().size());
    state.SetItemsProcessed(state.iterations() * cEvents);
}
BENCHMARK(BM_EventListParts_ReadIntoEvents)->Unit(benchmark::kMillisecond);

static void BM_EventListParts_QTextStreamLines(benchmark::State& state)
{
    using namespace EventLogBenchDetail;
    for (auto _ : state)
    {
        if (ReadAllLines() != cEvents)
            state.SkipWithError("not every line was read");
    }
    state.SetItemsProcessed(state.iterations() * cEvents);
}
BENCHMARK(BM_EventListParts_QTextStreamLines)->Unit(benchmark::kMillisecond);

// The two above in turn within each iteration, in processor time, so that a
// busy machine slows neither more than the other: "ratio" is the entries'
// time over the lines' time; the goal is within 1.5x ("goal_met" 1).
static void BM_EventListParts_EntriesOverLines(benchmark::State& state)
{
    using namespace EventLogBenchDetail;
    double entrySeconds = 0;
    double lineSeconds = 0;
    for (auto _ : state)
    {
        const double start = ThreadCpuSeconds();
        const int entries = ReadAllIntoEvents();
        const double middle = ThreadCpuSeconds();
        const int lines = ReadAllLines();
        const double end = ThreadCpuSeconds();
        entrySeconds += middle - start;
        lineSeconds += end - middle;
        if (entries != cEvents || lines != cEvents)
            state.SkipWithError("not every entry or line was read");
    }
    const double iterations = state.iterations() > 0 ? double(state.iterations()) : 1;
    const double ratio = lineSeconds > 0 ? entrySeconds / lineSeconds : 0;
    state.counters["entries_ms"] = 1000 * entrySeconds / iterations;
    state.counters["lines_ms"] = 1000 * lineSeconds / iterations;
    state.counters["ratio"] = ratio;
    state.counters["goal_met"] = ratio > 0 && ratio <= 1.5 ? 1 : 0;
}
BENCHMARK(BM_EventListParts_EntriesOverLines)->Unit(benchmark::kMillisecond);

// For reference: entries read through the stream, line by line.
static void BM_EventListParts_QTextStreamEvents(benchmark::State& state)
{
    using namespace EventLogBenchDetail;
    for (auto _ : state)
    {
        for (const sPart& part : Parts())
        {
            QTextStream stream(part.mText);
            stream.setCodec("UTF-8");
            QList<sTraceEvent> events;
            for (int i = 0; i < part.mCount; ++i)
            {
                events.append(sTraceEvent());
                stream >> events.last();
            }
            benchmark::DoNotOptimize(events.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * cEvents);
}
BENCHMARK(BM_EventListParts_QTextStreamEvents)->Unit(benchmark::kMillisecond);

static void BM_FullestPart_ReadIntoEvents(benchmark::State& state)
{
    using namespace EventLogBenchDetail;
    const sPart& part = FullestPart();
    for (auto _ : state)
    {
        QList<sTraceEvent> events;
        EventLogLists::ReadEvents(part.mText.constData(), part.mText.size(), part.mCount, events);
        benchmark::DoNotOptimize(events.size());
    }
    state.counters["bytes"] = double(part.mText.size());
    state.counters["entries"] = double(part.mCount);
}
BENCHMARK(BM_FullestPart_ReadIntoEvents)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::FILE* devNull = std::fopen("/dev/null", "w");
    SetTracePrintStream(devNull);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetTracePrintStream(nullptr);
    if (devNull)
        std::fclose(devNull);
    return 0;
}
