#include "sTraceEvent.h"

#include "cUtf8.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>

#include <cstring>

const char* const cTraceEventTimeFormat = "ddd MMM d yyyy hh:mm:ss.zzz";

namespace
{
const QString cSeparator = QStringLiteral(" :: ");
}

void sTraceEvent::SetText(const char* text)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    std::size_t kept = length;
    if (kept > cTextSize - 1)
        kept = Utf8::CutLength(text, cTextSize - 1);
    if (kept)
        std::memcpy(mText, text, kept);
    mText[kept] = '\0';
}

// A line end inside a text would start a second entry in a log file, so line
// ends are escaped along with the separator and the escape character itself.
QString EscapeEventlogCharacters(QString text)
{
    text.replace(QLatin1String("&"), QLatin1String("&amp;"));
    text.replace(cSeparator, QLatin1String("&delim;"));
    text.replace(QLatin1String("\n"), QLatin1String("&#10;"));
    text.replace(QLatin1String("\r"), QLatin1String("&#13;"));
    return text;
}

QString UnescapeEventlogCharacters(QString text)
{
    text.replace(QLatin1String("&delim;"), cSeparator);
    text.replace(QLatin1String("&#10;"), QLatin1String("\n"));
    text.replace(QLatin1String("&#13;"), QLatin1String("\r"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event)
{
    stream << event.mTime.toString(QLatin1String(cTraceEventTimeFormat)) << cSeparator
           << EscapeEventlogCharacters(QString::fromUtf8(event.mText)) << cSeparator << event.mLevel << cSeparator
           << event.mValue << '\n';
    return stream;
}

namespace
{
constexpr int cTraceEventSeparatorLength = 4;

int TraceEventDigits(const char* text, int length, int& at, int minimum, int maximum)
{
    int value = 0;
    int digits = 0;
    while (at < length && digits < maximum && text[at] >= '0' && text[at] <= '9')
    {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits >= minimum ? value : -1;
}

bool TraceEventExpect(const char* text, int length, int& at, char wanted)
{
    if (at >= length || text[at] != wanted)
        return false;
    ++at;
    return true;
}

// Index 1 to 7 or 1 to 12 of a three-letter English name, 0 when none.
int TraceEventName(const char* text, int length, int at, const char* const names[], int count)
{
    if (at + 3 > length)
        return 0;
    for (int i = 0; i < count; ++i)
    {
        if (std::memcmp(text + at, names[i], 3) == 0)
            return i + 1;
    }
    return 0;
}

// The local time of a wall-clock date and time. A local-time QDateTime costs
// microseconds to make (the zone is asked each time), so the zone's offset is
// asked once per hour of a day and the time made with it; an hour in which
// the offset changes is made as local time, as ever.
QDateTime TraceEventLocalTime(const QDate& date, const QTime& clock)
{
    struct sHourOffset
    {
        QDate mDate;
        int mHour = -1;
        int mOffset = 0;
        bool mSteady = false;
    };
    thread_local sHourOffset hour;
    if (hour.mDate != date || hour.mHour != clock.hour())
    {
        const QTime start(clock.hour(), 0);
        const QDateTime first(date, start);
        const QDateTime last(date, QTime(clock.hour(), 59, 59, 999));
        hour.mDate = date;
        hour.mHour = clock.hour();
        hour.mOffset = first.offsetFromUtc();
        hour.mSteady =
            first.isValid() && last.isValid() && first.time() == start && last.offsetFromUtc() == hour.mOffset;
    }
    if (!hour.mSteady)
        return QDateTime(date, clock);
    return QDateTime(date, clock, Qt::OffsetFromUTC, hour.mOffset);
}

// The entry time pattern read directly; false leaves it to QDateTime's
// general reading (which gives the same result for what this accepts).
bool TraceEventFastTime(const char* text, int length, QDateTime& time)
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int day = TraceEventName(text, length, 0, days, 7);
    const int month = TraceEventName(text, length, 4, months, 12);
    int at = 3;
    if (!day || !TraceEventExpect(text, length, at, ' ') || !month)
        return false;
    at = 7;
    if (!TraceEventExpect(text, length, at, ' '))
        return false;
    const int dayOfMonth = TraceEventDigits(text, length, at, 1, 2);
    if (dayOfMonth < 0 || !TraceEventExpect(text, length, at, ' '))
        return false;
    const int year = TraceEventDigits(text, length, at, 4, 4);
    if (year < 0 || !TraceEventExpect(text, length, at, ' '))
        return false;
    const int hour = TraceEventDigits(text, length, at, 2, 2);
    if (hour < 0 || !TraceEventExpect(text, length, at, ':'))
        return false;
    const int minute = TraceEventDigits(text, length, at, 2, 2);
    if (minute < 0 || !TraceEventExpect(text, length, at, ':'))
        return false;
    const int second = TraceEventDigits(text, length, at, 2, 2);
    if (second < 0 || !TraceEventExpect(text, length, at, '.'))
        return false;
    const int millisecond = TraceEventDigits(text, length, at, 3, 3);
    if (millisecond < 0 || at != length)
        return false;
    const QDate date(year, month, dayOfMonth);
    const QTime clock(hour, minute, second, millisecond);
    if (!date.isValid() || !clock.isValid() || date.dayOfWeek() != day)
        return false;
    time = TraceEventLocalTime(date, clock);
    return true;
}

// Where the next separator starts at or after from, -1 when none follows.
int TraceEventSeparator(const char* line, int length, int from)
{
    for (int i = from; i + cTraceEventSeparatorLength <= length; ++i)
    {
        if (line[i] == ' ' && line[i + 1] == ':' && line[i + 2] == ':' && line[i + 3] == ' ')
            return i;
    }
    return -1;
}

// A field's number as QString::toInt reads it: 0 when it is not one. Plain
// numbers, as entries are written, are read here; anything else by Qt.
int TraceEventNumber(const char* text, int length)
{
    const bool negative = length > 0 && text[0] == '-';
    const int digits = length - (negative ? 1 : 0);
    if (digits < 1 || digits > 9)
        return QByteArray(text, length).toInt();
    int value = 0;
    for (int i = negative ? 1 : 0; i < length; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return QByteArray(text, length).toInt();
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}
}

bool ReadTraceEventLine(const char* line, int length, sTraceEvent& event)
{
    // Up to four fields; a fourth separator makes the line unreadable.
    int starts[4] = {0};
    int ends[4] = {0};
    int fields = 0;
    int at = 0;
    for (;;)
    {
        const int found = TraceEventSeparator(line, length, at);
        starts[fields] = at;
        ends[fields++] = found < 0 ? length : found;
        if (found < 0)
            break;
        at = found + cTraceEventSeparatorLength;
        if (fields == 4)
        {
            // The separator just passed opens a fifth field.
            fields = 5;
            break;
        }
    }
    if (fields < 2 || fields > 4)
    {
        event.mText[0] = '\0';
        return false;
    }
    if (!TraceEventFastTime(line, ends[0], event.mTime))
        event.mTime = QDateTime::fromString(QString::fromUtf8(line, ends[0]), QLatin1String(cTraceEventTimeFormat));
    const char* text = line + starts[1];
    const int textLength = ends[1] - starts[1];
    if (std::memchr(text, '&', static_cast<size_t>(textLength)))
    {
        event.SetText(UnescapeEventlogCharacters(QString::fromUtf8(text, textLength)).toUtf8().constData());
    }
    else if (textLength < sTraceEvent::cTextSize && !std::memchr(text, '\0', static_cast<size_t>(textLength)))
    {
        // What SetText keeps of a text this short: all of it.
        std::memcpy(event.mText, text, static_cast<size_t>(textLength));
        event.mText[textLength] = '\0';
    }
    else
    {
        // SetText cuts a longer text at a whole character.
        event.SetText(QByteArray(text, textLength).constData());
    }
    event.mLevel = fields >= 3 ? TraceEventNumber(line + starts[2], ends[2] - starts[2]) : 0;
    event.mValue = fields >= 4 ? TraceEventNumber(line + starts[3], ends[3] - starts[3]) : -1;
    return true;
}

QTextStream& operator>>(QTextStream& stream, sTraceEvent& event)
{
    const QByteArray line = stream.readLine().toUtf8();
    ReadTraceEventLine(line.constData(), line.size(), event);
    return stream;
}
