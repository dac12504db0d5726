#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sTraceEvent.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"

#include <QByteArray>
#include <QDateTime>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

TEST(Trace, ErrorPrintsPrefixAndLocation_AndReportsWholeLine)
{
    cTraceCapture capture;
    DebugErrTrace("f.cpp", 12, "void f()", "x=%d", 3);
    EXPECT_EQ(capture.Printed(), "ERROR: x=3\t(f.cpp:12)\n");
    const auto reports = capture.Logger().Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, EventLogger::eError);
    EXPECT_EQ(reports[0].second, "ERROR: x=3\t(f.cpp:12)");
}

TEST(Trace, EachFunctionPrintsAndReportsAtItsLevel)
{
    struct sCase
    {
        void (*mFunction)(const char*, int, const char*, const char*, ...);
        const char* mPrinted;
        int mLevel; // -1: not reported
    };
    const sCase cases[] = {
        {DebugTrace, "x=3\t(f.cpp:12)\n", -1},
        {DebugNotifTrace, "Notification: x=3\t(f.cpp:12)\n", EventLogger::eNotification},
        {DebugHistoryTrace, "Notification: x=3\t(f.cpp:12)\n", EventLogger::eHistory},
        {DebugDiagnosticTrace, "", EventLogger::eEvent},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture capture;
        c.mFunction("f.cpp", 12, "sig", "x=%d", 3);
        EXPECT_EQ(capture.Printed(), c.mPrinted);
        const auto reports = capture.Logger().Reports();
        if (c.mLevel < 0)
        {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.mLevel);
        EXPECT_EQ(reports[0].second, "x=3");
    }
}

namespace
{
// How many printed lines match the pattern whole, and the sum of their first
// group when it has one.
std::pair<int, int> Matching(const std::string& printed, const std::string& pattern)
{
    const std::regex expression(pattern);
    std::istringstream lines(printed);
    std::string line;
    std::pair<int, int> found{0, 0};
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_match(line, match, expression))
        {
            ++found.first;
            if (match.size() > 1)
                found.second += std::stoi(match[1].str());
        }
    return found;
}
}

// A peer's 2,000 bad messages, the same text each time or each naming its own
// method: the error from one place is printed and reported ten times (forty
// when each says its own value), then counted, and the count told while the burst goes on and once it ends; a line
// of another place between them, or of the same place in other words, is
// printed as ever. Lines that are not errors are held back only when their
// text repeats.
TEST(Trace, ABurstOfErrorsFromOnePlaceGivesTenLinesAndTheCountHeldBack)
{
    struct sCase
    {
        const char* mName;
        bool mOwnValues;
        const char* mLine;
        const char* mCount;
    };
    const sCase cases[] = {
        {"same text", false, R"(ERROR: bad message from desk refused\t\(peer\.cpp:40\))",
         R"(ERROR: bad message from desk refused \.\.\. repeated (\d+) times\t\(peer\.cpp:40\))"},
        {"own values", true, R"(ERROR: bad message \(method \d+\) from desk refused\t\(peer\.cpp:40\))",
         R"(ERROR: bad message \(method \d+\) from desk refused \.\.\. (\d+) lines? like it held back\t\(peer\.cpp:40\))"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCapture capture;
        for (int message = 0; message < 2000; ++message)
        {
            if (c.mOwnValues)
                DebugErrTrace("peer.cpp", 40, "sig", "bad message (method %d) from %s refused", message, "desk");
            else
                DebugErrTrace("peer.cpp", 40, "sig", "bad message from %s refused", "desk");
            if (message == 500)
            {
                DebugErrTrace("other.cpp", 7, "sig", "between");
                DebugTrace("other.cpp", 8, "sig", "between %d", message);
                // The same place saying other words: another message.
                DebugErrTrace("peer.cpp", 40, "sig", "bad message from %s refused", "stage");
            }
        }
        FlushRepeatedTraces();
        const std::string printed = capture.Printed();
        const int lines = Matching(printed, c.mLine).first;
        EXPECT_EQ(lines, c.mOwnValues ? 40 : 10) << printed.substr(0, 2000);
        // A loaded machine may take longer than a window for the loop: the
        // counts are then told meanwhile too.
        const std::pair<int, int> told = Matching(printed, c.mCount);
        EXPECT_GE(told.first, 1);
        EXPECT_EQ(lines + told.second, 2000) << printed.substr(0, 3000);
        // The last count names the last message held.
        if (c.mOwnValues)
            EXPECT_TRUE(capture.Contains("ERROR: bad message (method 1999) from desk refused ... ")) << printed;
        EXPECT_EQ(capture.CountPrinted("ERROR: between\t(other.cpp:7)"), 1);
        EXPECT_EQ(capture.CountPrinted("between 500\t(other.cpp:8)"), 1);
        EXPECT_EQ(capture.CountPrinted("ERROR: bad message from stage refused\t(peer.cpp:40)"), 1);
        EXPECT_EQ(capture.Logger().Reports().size(), static_cast<std::size_t>(lines + told.first + 2));
    }
    // Lines that are not errors, each saying something else from one place,
    // all pass.
    cTraceCapture capture;
    for (int object = 0; object < 100; ++object)
        DebugTrace("builder.cpp", 9, "sig", "\"Object %d\" registered", object);
    EXPECT_EQ(capture.CountPrinted("registered\t(builder.cpp:9)"), 100);
}

// A unit's fault said again and again, as a peer's flood of broken frames
// makes it: printed ten times, then counted, as any line that repeats, though
// each is also reported as an event from the same place.
TEST(Trace, AUnitsFaultRepeatedIsHeldBackLikeAnyRepeatedLine)
{
    cTraceCapture capture;
    for (int frame = 0; frame < 2000; ++frame)
        KV_UNIT_FAULT("broken frame from connection %d", 3);
    FlushRepeatedTraces();
    const std::string printed = capture.Printed();
    const int lines = Matching(printed, R"(broken frame from connection 3\t\(.*tst_Trace\.cpp:\d+\))").first;
    EXPECT_EQ(lines, 10) << printed.substr(0, 2000);
    const std::pair<int, int> told =
        Matching(printed, R"(broken frame from connection 3 \.\.\. repeated (\d+) times\t\(.*tst_Trace\.cpp:\d+\))");
    EXPECT_GE(told.first, 1);
    EXPECT_EQ(lines + told.second, 2000) << printed.substr(0, 3000);
    EXPECT_EQ(capture.CountPrinted("ERROR"), 0);
}

// The count of a burst a capture took in is told to that capture as it ends:
// the capture around it, and its logger, hear neither the burst nor the count.
TEST(Trace, TheCountOfABurstInAnInnerCaptureStaysInIt)
{
    cTraceCapture outer;
    {
        cTraceCapture inner;
        for (int message = 0; message < 50; ++message)
            DebugErrTrace("peer.cpp", 42, "sig", "bad frame");
    }
    FlushRepeatedTraces();
    EXPECT_EQ("", outer.Printed());
    EXPECT_TRUE(outer.Logger().Reports().empty());
}

// A burst's count is told once the window has passed, though nothing is
// traced after it (the action tick asks for what is due).
TEST(Trace, TheCountOfABurstThatEndedIsToldWhenDue)
{
    cTraceCapture capture;
    for (int message = 0; message < 50; ++message)
        DebugErrTrace("peer.cpp", 41, "sig", "bad frame %d", message);
    TellDueRepeatedTraces();
    EXPECT_EQ(capture.CountPrinted("held back"), 0);
    EXPECT_TRUE(WaitUntil(
        [&capture] {
            TellDueRepeatedTraces();
            return capture.Contains("ERROR: bad frame 49 ... 10 lines like it held back\t(peer.cpp:41)");
        },
        cWaitBoundMs))
        << capture.Printed();
    EXPECT_TRUE(capture.Logged("bad frame 49 ... 10 lines like it held back", EventLogger::eError));
}

TEST(Trace, LongTextIsCutTo511Characters)
{
    cTraceCapture capture;
    const std::string text(600, 'a');
    DebugNotifTrace("f.cpp", 1, "sig", "%s", text.c_str());
    EXPECT_EQ(capture.Printed(), "Notification: " + std::string(511, 'a') + "\t(f.cpp:1)\n");
    EXPECT_EQ(capture.Logger().Reports().at(0).second, std::string(511, 'a'));
}

TEST(Trace, LongTextIsNeverCutInsideACharacter)
{
    cTraceCapture capture;
    // 510 ASCII bytes then a two-byte character straddling the limit.
    const std::string text = std::string(510, 'a') + "\xC3\xA9" + "tail";
    DebugDiagnosticTrace("f.cpp", 1, "sig", "%s", text.c_str());
    EXPECT_EQ(capture.Logger().Reports().at(0).second, std::string(510, 'a'));
}

TEST(Trace, WithoutLoggerTheLineIsStillPrinted)
{
    cTraceCapture capture(false);
    DebugErrTrace("f.cpp", 2, "sig", "no logger");
    EXPECT_EQ(capture.Printed(), "ERROR: no logger\t(f.cpp:2)\n");
}

TEST(Trace, OutsideTextPassedAsArgumentIsNotInterpreted)
{
    cTraceCapture capture;
    const char* peerText = "%s%s%n%x";
    KV_ERR("Name: \"%s\"", peerText);
    EXPECT_TRUE(capture.Contains("Name: \"%s%s%n%x\""));
}

namespace
{
// A logger whose reports of events stop until they are let go, and note
// whether the logger had already been replaced when they ended.
class cHeldLogger : public cRecordingLogger
{
public:
    void EventLoggerReportEvent(const char* text) override
    {
        mEntered.release();
        mLetGo.tryAcquire(1, 10000);
        mEndedAfterReplacement = mReplaced.load();
        cRecordingLogger::EventLoggerReportEvent(text);
    }
    QSemaphore mEntered;
    QSemaphore mLetGo;
    std::atomic<bool> mReplaced{false};
    bool mEndedAfterReplacement = false; // read once the reporting thread has ended
};
}

// A connection's thread may be reporting as its owner lets the logger go: once
// the logger is replaced, the old one is done with and may go at once. So for
// a trace and for an event reported to the logger directly.
TEST(Trace, ReplacingTheLoggerWaitsForAReportInFlightOnAnotherThread)
{
    const std::vector<std::pair<const char*, void (*)()>> reporters = {
        {"trace", [] { KV_DIAG("late report"); }},
        {"direct report", [] { cEventLogger::Report(EventLogger::eEvent, "late report"); }},
    };
    for (const auto& [what, report] : reporters)
    {
        SCOPED_TRACE(what);
        cTraceCapture capture; // puts the logger back at the end
        auto held = std::make_unique<cHeldLogger>();
        cEventLogger::SetInstance(held.get());
        std::thread reporter(report);
        ASSERT_TRUE(held->mEntered.tryAcquire(1, cWaitBoundMs));
        std::thread replacer([&] {
            cEventLogger::SetInstance(nullptr);
            held->mReplaced = true;
        });
        // A replacement that does not wait returns while the report is held; one that waits cannot.
        WaitUntil([&] { return held->mReplaced.load(); }, 1000);
        held->mLetGo.release();
        reporter.join();
        replacer.join();
        EXPECT_TRUE(held->mReplaced.load());
        EXPECT_FALSE(held->mEndedAfterReplacement);
        ASSERT_EQ(1u, held->Reports().size());
        EXPECT_EQ("late report", held->Reports()[0].second);
    }
}

namespace
{
sTraceEvent MakeEvent(const char* text, int level = 2, int value = -1)
{
    sTraceEvent event;
    event.mTime = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 42));
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;
    return event;
}

QString Write(const sTraceEvent& event)
{
    QString line;
    QTextStream stream(&line);
    stream << event;
    stream.flush();
    return line;
}

sTraceEvent Read(const QString& line, sTraceEvent event = sTraceEvent())
{
    QString copy = line;
    QTextStream stream(&copy);
    stream >> event;
    return event;
}
}

TEST(TraceEvent, WritesFourFieldsWithEscapes)
{
    const QString line = Write(MakeEvent("a :: b & c", 3, -1));
    EXPECT_EQ(line, QStringLiteral("Thu Mar 5 2026 14:07:09.042 :: a&delim;b &amp; c :: 3 :: -1\n"));
}

TEST(TraceEvent, TextsSurviveWritingAndReading)
{
    const char* texts[] = {"plain", "a :: b & c", "already &delim; escaped", "&amp;", "two\nlines\r", "caf\xC3\xA9"};
    for (const char* text : texts)
    {
        const sTraceEvent read = Read(Write(MakeEvent(text, 4, 17)));
        EXPECT_STREQ(read.mText, text);
        EXPECT_EQ(read.mLevel, 4);
        EXPECT_EQ(read.mValue, 17);
        EXPECT_EQ(read.mTime, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 42)));
    }
}

TEST(TraceEvent, ALineEndInATextCannotForgeASecondEntry)
{
    const QString line = Write(MakeEvent("x\nThu Mar 5 2026 14:07:09.042 :: forged :: 2 :: -1"));
    EXPECT_EQ(line.count(QLatin1Char('\n')), 1);
}

TEST(TraceEvent, ReadingLinesOfOtherShapes)
{
    sTraceEvent before = MakeEvent("old", 4, 9);
    const sTraceEvent two = Read(QStringLiteral("Thu Mar 5 2026 14:07:09.042 :: hello"), before);
    EXPECT_STREQ(two.mText, "hello");
    EXPECT_EQ(two.mLevel, 0);
    EXPECT_EQ(two.mValue, -1);

    const sTraceEvent none = Read(QStringLiteral("no separators here"), before);
    EXPECT_STREQ(none.mText, "");
    EXPECT_EQ(none.mLevel, 4);
    EXPECT_EQ(none.mValue, 9);

    const sTraceEvent five = Read(QStringLiteral("t :: a :: 1 :: 2 :: 3"), before);
    EXPECT_STREQ(five.mText, "");
    EXPECT_EQ(five.mLevel, 4);

    const sTraceEvent bad = Read(QStringLiteral("not a time :: text :: x :: y"), before);
    EXPECT_FALSE(bad.mTime.isValid());
    EXPECT_EQ(bad.mLevel, 0);
    EXPECT_EQ(bad.mValue, 0);
}

TEST(TraceEvent, ReadTextIsCutAtACharacterBoundary)
{
    std::string text = std::string(510, 'b') + "\xC3\xA9";
    const sTraceEvent read = Read(QStringLiteral("t :: ") + QString::fromUtf8(text.c_str()));
    EXPECT_EQ(std::string(read.mText), std::string(510, 'b'));
}

// The direct reading of the time gives what QDateTime's general reading
// gives, for the pattern and for texts the pattern does not fit.
TEST(TraceEvent, TimesReadAsTheGeneralReadingReadsThem)
{
    const char* times[] = {"Thu Mar 5 2026 14:07:09.042",
                           "Fri Dec 18 2026 09:16:40.999",
                           "Mon Feb 29 2016 00:00:00.000",
                           "Tue Feb 29 2026 00:00:00.000",
                           "Fri Mar 5 2026 14:07:09.042",
                           "Thu Mar 05 2026 14:07:09.042",
                           "Thu Mar 5 2026 24:07:09.042",
                           "Thu Mar 5 2026 14:07:09.42",
                           "Thu Mar 5 2026 14:07:09.0421",
                           "thu mar 5 2026 14:07:09.042",
                           ""};
    for (const char* time : times)
    {
        const QByteArray line = QByteArray(time) + " :: x :: 1 :: 2";
        sTraceEvent event;
        ASSERT_TRUE(ReadTraceEventLine(line.constData(), line.size(), event));
        const QDateTime expected =
            QDateTime::fromString(QString::fromLatin1(time), QLatin1String(cTraceEventTimeFormat));
        EXPECT_EQ(event.mTime.isValid(), expected.isValid()) << time;
        EXPECT_EQ(event.mTime, expected) << time;
        EXPECT_STREQ(event.mText, "x");
    }
}

namespace
{
// A line read the plain way: split at the separators, the time by QDateTime's
// general reading, the text unescaped by Qt, the numbers by QString::toInt.
struct sPlainRead
{
    bool mRead = false;
    QDateTime mTime;
    std::string mText;
    int mLevel = EventLogger::eHistory;
    int mValue = -1;
};

sPlainRead ReadPlainly(const QByteArray& line)
{
    sPlainRead read;
    const QStringList fields = QString::fromUtf8(line).split(QStringLiteral(" :: "));
    if (fields.size() < 2 || fields.size() > 4)
        return read;
    read.mRead = true;
    read.mTime = QDateTime::fromString(fields[0], QLatin1String(cTraceEventTimeFormat));
    sTraceEvent text;
    text.SetText(UnescapeEventlogCharacters(fields[1]).toUtf8().constData());
    read.mText = text.mText;
    read.mLevel = fields.size() >= 3 ? fields[2].toInt() : 0;
    read.mValue = fields.size() >= 4 ? fields[3].toInt() : -1;
    return read;
}
}

// Lines read one after the other as a list is read (consecutive entries
// mostly share their date and hour), each as the plain reading reads it: the
// same instant, wall clock and offset from UTC, text and numbers.
TEST(TraceEvent, LinesReadAsThePlainReadingReadsThem)
{
    const char* lines[] = {
        "Fri Dec 18 2026 09:16:40.999 :: plain :: 2 :: -1",
        "Fri Dec 18 2026 09:17:00.000 :: same hour :: 4 :: 17",
        "Fri Dec 18 2026 09:17:61.000 :: second out of range :: 1 :: 1",
        "Fri Dec 18 2026 09:1x:00.000 :: minute not a number :: 1 :: 1",
        "Fri Dec 18 2026 09:17:00.0001 :: one digit too many :: 1",
        "Fri Dec 18 2026 09:17:00.000x :: after the time :: 1",
        "Fri Dec 18 2026 09:17:00.000",
        "Fri Dec 18 2026 10:00:00.000 :: next hour",
        "Sat Dec 19 2026 00:00:00.000 :: next day :: 3",
        "Fri Dec 19 2026 00:00:00.000 :: wrong day name :: 3",
        "Fri Dec 18 2026 10:00:00.000 :: back to the day before :: 3",
        "Sun Mar 29 2026 02:30:00.000 :: a spring hour :: 1",
        "Sun Oct 25 2026 02:30:00.000 :: an autumn hour :: 1",
        "Sun Oct 25 2026 02:30:00.000 :: text: with : colons ::: and::more :: 1 :: 2",
        "Fri Dec 18 2026 09:16:40.999 :: a &delim; b &amp; c&#10;d&#13;e :: 2 :: -1",
        "Fri Dec 18 2026 09:16:40.999 :: &amp;delim; &amp;amp; &#1; & &delim :: 2",
        "Fri Dec 18 2026 09:16:40.999 :: caf\xC3\xA9 &amp; th\xC3\xA9 :: 2",
        "Fri Dec 18 2026 09:16:40.999 :: bad \xC3 byte &amp; :: 2",
        "Fri Dec 18 2026 09:16:40.999 :: numbers :: 2x :: 3",
        "Fri Dec 18 2026 09:16:40.999 :: numbers ::  3 :: -",
        "Fri Dec 18 2026 09:16:40.999 :: numbers :: -12 :: 12345678901",
        "Fri Dec 18 2026 09:16:40.999 :: numbers :: :: ",
        "Fri Dec 18 2026 09:16:40.999 :: five :: 1 :: 2 :: 3",
        "Fri Dec 18 2026 09:16:40.999 :: numbers :: 1 :: 2 ::",
        "Fri Dec 18 2026 09:16:40.999 ::  :: 1",
        // Each month's last day and the day after it (named as the next
        // month's first day), and 29 February in a leap year, a century
        // leap year and a century that is not one.
        "Sat Jan 31 2026 12:00:00.000 :: last day of the month :: 1",
        "Sun Jan 32 2026 12:00:00.000 :: one past the month :: 1",
        "Sat Feb 28 2026 12:00:00.000 :: last day of the month :: 1",
        "Sun Feb 29 2026 12:00:00.000 :: one past the month :: 1",
        "Tue Mar 31 2026 12:00:00.000 :: last day of the month :: 1",
        "Wed Mar 32 2026 12:00:00.000 :: one past the month :: 1",
        "Thu Apr 30 2026 12:00:00.000 :: last day of the month :: 1",
        "Fri Apr 31 2026 12:00:00.000 :: one past the month :: 1",
        "Sun May 31 2026 12:00:00.000 :: last day of the month :: 1",
        "Mon May 32 2026 12:00:00.000 :: one past the month :: 1",
        "Tue Jun 30 2026 12:00:00.000 :: last day of the month :: 1",
        "Wed Jun 31 2026 12:00:00.000 :: one past the month :: 1",
        "Fri Jul 31 2026 12:00:00.000 :: last day of the month :: 1",
        "Sat Jul 32 2026 12:00:00.000 :: one past the month :: 1",
        "Mon Aug 31 2026 12:00:00.000 :: last day of the month :: 1",
        "Tue Aug 32 2026 12:00:00.000 :: one past the month :: 1",
        "Wed Sep 30 2026 12:00:00.000 :: last day of the month :: 1",
        "Thu Sep 31 2026 12:00:00.000 :: one past the month :: 1",
        "Sat Oct 31 2026 12:00:00.000 :: last day of the month :: 1",
        "Sun Oct 32 2026 12:00:00.000 :: one past the month :: 1",
        "Mon Nov 30 2026 12:00:00.000 :: last day of the month :: 1",
        "Tue Nov 31 2026 12:00:00.000 :: one past the month :: 1",
        "Thu Dec 31 2026 12:00:00.000 :: last day of the month :: 1",
        "Fri Dec 32 2026 12:00:00.000 :: one past the month :: 1",
        "Thu Feb 29 2024 12:00:00.000 :: a leap day :: 1",
        "Tue Feb 29 2000 12:00:00.000 :: a leap day :: 1",
        "Thu Feb 29 1900 12:00:00.000 :: no leap day :: 1",
        "no separators here",
    };
    for (const char* text : lines)
    {
        const QByteArray line(text);
        const sPlainRead expected = ReadPlainly(line);
        sTraceEvent event;
        EXPECT_EQ(ReadTraceEventLine(line.constData(), line.size(), event), expected.mRead) << text;
        if (!expected.mRead)
            continue;
        EXPECT_EQ(event.mTime.isValid(), expected.mTime.isValid()) << text;
        EXPECT_EQ(event.mTime, expected.mTime) << text;
        if (expected.mTime.isValid())
        {
            EXPECT_EQ(event.mTime.toString(QLatin1String(cTraceEventTimeFormat)),
                      expected.mTime.toString(QLatin1String(cTraceEventTimeFormat)))
                << text;
            EXPECT_EQ(event.mTime.offsetFromUtc(), expected.mTime.offsetFromUtc()) << text;
        }
        EXPECT_EQ(std::string(event.mText), expected.mText) << text;
        EXPECT_EQ(event.mLevel, expected.mLevel) << text;
        EXPECT_EQ(event.mValue, expected.mValue) << text;
    }
}
