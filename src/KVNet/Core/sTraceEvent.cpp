#include "sTraceEvent.h"

#include "cUtf8.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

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

// Exactly count digits, -1 otherwise.
int TraceEventFixedDigits(const char* text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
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

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar.
qint64 TraceEventDaysFromEpoch(int year, int month, int day)
{
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468;
}

int TraceEventMonthLength(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// The local time of a wall-clock date and time (days from the epoch and
// milliseconds of the day). A local-time QDateTime costs microseconds to make
// (the zone is asked each time), so the zone's offset is asked once per hour
// of a day and the time made from the instant with it; an hour in which the
// offset changes is made as local time, as ever.
QDateTime TraceEventLocalTime(qint64 days, int millisecondOfDay)
{
    constexpr qint64 cMillisecondsPerDay = 24 * 3600 * 1000;
    struct sHourOffset
    {
        qint64 mDays = 0;
        int mHour = -1;
        int mOffset = 0;
        bool mSteady = false;
    };
    thread_local sHourOffset hour;
    const int clockHour = millisecondOfDay / (3600 * 1000);
    const auto date = [days] { return QDate::fromJulianDay(days + 2440588); };
    if (hour.mDays != days || hour.mHour != clockHour)
    {
        const QTime start(clockHour, 0);
        const QDateTime first(date(), start);
        const QDateTime last(date(), QTime(clockHour, 59, 59, 999));
        hour.mDays = days;
        hour.mHour = clockHour;
        hour.mOffset = first.offsetFromUtc();
        hour.mSteady =
            first.isValid() && last.isValid() && first.time() == start && last.offsetFromUtc() == hour.mOffset;
    }
    if (!hour.mSteady)
        return QDateTime(date(), QTime::fromMSecsSinceStartOfDay(millisecondOfDay));
    // What QDateTime(date, clock, Qt::OffsetFromUTC, offset) makes.
    const qint64 local = days * cMillisecondsPerDay + millisecondOfDay;
    return QDateTime::fromMSecsSinceEpoch(local - qint64(hour.mOffset) * 1000, Qt::OffsetFromUTC, hour.mOffset);
}

// A short copy, eight bytes at a time (a plain memcpy of a short text into
// the entry's array became a slow string instruction).
void TraceEventCopy(char* to, const char* from, int length)
{
    int i = 0;
    for (; i + 8 <= length; i += 8)
    {
        quint64 word;
        std::memcpy(&word, from + i, sizeof word);
        std::memcpy(to + i, &word, sizeof word);
    }
    for (; i < length; ++i)
        to[i] = from[i];
}

// Whether a text starts with a date and hour of length bytes (18 or more:
// "Mon Jan 1 2026 00:").
bool TraceEventSameDateAndHour(const char* text, const char* dateAndHour, int length)
{
    constexpr int cFixed = 16;
    if (std::memcmp(text, dateAndHour, cFixed) != 0)
        return false;
    for (int i = cFixed; i < length; ++i)
    {
        if (text[i] != dateAndHour[i])
            return false;
    }
    return true;
}

// The entry time pattern read directly from the start of a text: where it
// ends, or -1 when the text does not start with it (then QDateTime's general
// reading decides, which gives the same result for what this accepts). The
// entries of a list mostly share their date and hour, so the text up to the
// minutes is compared with the last one read on this thread before it is
// read again.
int TraceEventTimeEnd(const char* text, int length, QDateTime& time)
{
    constexpr int cMaxDateAndHour = 20;
    struct sDateAndHour
    {
        char mText[cMaxDateAndHour] = {};
        int mLength = 0;
        qint64 mDays = 0;
        int mHour = 0;
    };
    thread_local sDateAndHour last;
    int at = 0;
    if (last.mLength == 0 || length < last.mLength || !TraceEventSameDateAndHour(text, last.mText, last.mLength))
    {
        static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const int day = TraceEventName(text, length, 0, days, 7);
        const int month = TraceEventName(text, length, 4, months, 12);
        at = 3;
        if (!day || !TraceEventExpect(text, length, at, ' ') || !month)
            return -1;
        at = 7;
        if (!TraceEventExpect(text, length, at, ' '))
            return -1;
        const int dayOfMonth = TraceEventDigits(text, length, at, 1, 2);
        if (dayOfMonth < 0 || !TraceEventExpect(text, length, at, ' '))
            return -1;
        const int year = TraceEventDigits(text, length, at, 4, 4);
        if (year < 0 || !TraceEventExpect(text, length, at, ' '))
            return -1;
        const int hour = TraceEventDigits(text, length, at, 2, 2);
        if (hour < 0 || !TraceEventExpect(text, length, at, ':'))
            return -1;
        // The checks QDate and QTime make (year 0 is no year of theirs).
        if (year < 1 || dayOfMonth < 1 || dayOfMonth > TraceEventMonthLength(year, month) || hour > 23)
            return -1;
        const qint64 daysFromEpoch = TraceEventDaysFromEpoch(year, month, dayOfMonth);
        // 1 January 1970 was a Thursday (4, counting Monday as 1).
        if (int(((daysFromEpoch % 7) + 7 + 3) % 7) + 1 != day)
            return -1;
        static_assert(sizeof("Mon Jan 31 2026 23:") - 1 <= cMaxDateAndHour, "a date and hour fit");
        static_assert(sizeof("Mon Jan 1 2026 00:") - 1 >= 16, "a date and hour is compared 16 bytes at once");
        std::memcpy(last.mText, text, static_cast<size_t>(at));
        last.mLength = at;
        last.mDays = daysFromEpoch;
        last.mHour = hour;
    }
    // Then "mm:ss.zzz".
    constexpr int cMinutesLength = 9;
    at = last.mLength;
    if (length - at < cMinutesLength)
        return -1;
    const char* const minutes = text + at;
    const int minute = TraceEventFixedDigits(minutes, 2);
    const int second = TraceEventFixedDigits(minutes + 3, 2);
    const int millisecond = TraceEventFixedDigits(minutes + 6, 3);
    if (minutes[2] != ':' || minutes[5] != '.' || minute < 0 || second < 0 || millisecond < 0 || minute > 59 ||
        second > 59)
        return -1;
    time = TraceEventLocalTime(last.mDays, ((last.mHour * 60 + minute) * 60 + second) * 1000 + millisecond);
    return at + cMinutesLength;
}

// Where the next separator starts at or after from, -1 when none follows.
int TraceEventSeparator(const char* line, int length, int from)
{
    // Separators in order of their first colon.
    int at = from + 1;
    while (at + cTraceEventSeparatorLength - 1 <= length)
    {
        const void* colon = std::memchr(line + at, ':', static_cast<size_t>(length - at));
        if (!colon)
            return -1;
        const int i = static_cast<int>(static_cast<const char*>(colon) - line);
        if (i + 2 >= length)
            return -1;
        if (line[i - 1] == ' ' && line[i + 1] == ':' && line[i + 2] == ' ')
            return i - 1;
        at = i + 1;
    }
    return -1;
}

// UnescapeEventlogCharacters on an ASCII text, in one pass: every escape
// starts with its only '&', and no replacement holds a character of an
// escape, so replacing them where they stand, left to right, gives what the
// four replacements in turn give. The result (never longer) is written to
// out with its NUL.
void TraceEventUnescapeAscii(const char* text, int length, char* out)
{
    struct sEscape
    {
        const char* mEscape;
        int mLength;
        const char* mText;
        int mTextLength;
    };
    static const sEscape escapes[] = {
        {"&delim;", 7, " :: ", 4}, {"&#10;", 5, "\n", 1}, {"&#13;", 5, "\r", 1}, {"&amp;", 5, "&", 1}};
    int written = 0;
    int at = 0;
    while (at < length)
    {
        const void* found = std::memchr(text + at, '&', static_cast<size_t>(length - at));
        const int amp = found ? static_cast<int>(static_cast<const char*>(found) - text) : length;
        std::memcpy(out + written, text + at, static_cast<size_t>(amp - at));
        written += amp - at;
        at = amp;
        if (at == length)
            break;
        const sEscape* escape = std::find_if(std::begin(escapes), std::end(escapes), [&](const sEscape& e) {
            return at + e.mLength <= length && std::memcmp(text + at, e.mEscape, static_cast<size_t>(e.mLength)) == 0;
        });
        if (escape == std::end(escapes))
        {
            out[written++] = text[at++];
            continue;
        }
        std::memcpy(out + written, escape->mText, static_cast<size_t>(escape->mTextLength));
        written += escape->mTextLength;
        at += escape->mLength;
    }
    out[written] = '\0';
}

// What decides how a text field is read: escapes, a NUL, bytes above ASCII.
struct sTraceEventTextKinds
{
    bool mEscapes = false;
    bool mNul = false;
    bool mAboveAscii = false;
};

sTraceEventTextKinds TraceEventTextKinds(const char* text, int length)
{
    // Eight bytes at a time (a word has a zero byte when this is not 0:
    // (word - 0x01..01) & ~word & 0x80..80), then the rest.
    constexpr quint64 cOnes = 0x0101010101010101ULL;
    constexpr quint64 cHighBits = 0x8080808080808080ULL;
    constexpr quint64 cAmpersands = cOnes * quint64('&');
    const auto hasZero = [](quint64 word) { return ((word - cOnes) & ~word & cHighBits) != 0; };
    sTraceEventTextKinds kinds;
    int i = 0;
    for (; i + 8 <= length; i += 8)
    {
        quint64 word;
        std::memcpy(&word, text + i, sizeof word);
        kinds.mAboveAscii = kinds.mAboveAscii || (word & cHighBits) != 0;
        kinds.mNul = kinds.mNul || hasZero(word);
        kinds.mEscapes = kinds.mEscapes || hasZero(word ^ cAmpersands);
    }
    for (; i < length; ++i)
    {
        kinds.mAboveAscii = kinds.mAboveAscii || static_cast<unsigned char>(text[i]) >= 0x80;
        kinds.mNul = kinds.mNul || text[i] == '\0';
        kinds.mEscapes = kinds.mEscapes || text[i] == '&';
    }
    return kinds;
}

// TraceEventSeparator for a field that holds a number: where a plain number
// from at ends is where the separator starts (or none follows, at the end of
// the line), as no separator can start within it.
int TraceEventNumberFieldEnd(const char* line, int length, int at)
{
    int end = at < length && line[at] == '-' ? at + 1 : at;
    while (end < length && line[end] >= '0' && line[end] <= '9')
        ++end;
    if (end == length)
        return -1;
    if (end + cTraceEventSeparatorLength <= length && std::memcmp(line + end, " :: ", cTraceEventSeparatorLength) == 0)
        return end;
    return TraceEventSeparator(line, length, at);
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
    // A line that starts with a time and a separator has its first field
    // there: the time pattern holds no separator.
    QDateTime time;
    const int timeEnd = TraceEventTimeEnd(line, length, time);
    const bool timeRead = timeEnd >= 0 && timeEnd + cTraceEventSeparatorLength <= length &&
                          std::memcmp(line + timeEnd, " :: ", cTraceEventSeparatorLength) == 0;
    if (timeRead)
    {
        ends[fields++] = timeEnd;
        at = timeEnd + cTraceEventSeparatorLength;
    }
    for (;;)
    {
        const int found =
            fields >= 2 ? TraceEventNumberFieldEnd(line, length, at) : TraceEventSeparator(line, length, at);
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
    if (timeRead)
        event.mTime = std::move(time);
    else if (TraceEventTimeEnd(line, ends[0], time) == ends[0])
        event.mTime = std::move(time);
    else
        event.mTime = QDateTime::fromString(QString::fromUtf8(line, ends[0]), QLatin1String(cTraceEventTimeFormat));
    const char* text = line + starts[1];
    const int textLength = ends[1] - starts[1];
    const sTraceEventTextKinds kinds = TraceEventTextKinds(text, textLength);
    if (kinds.mEscapes)
    {
        if (!kinds.mAboveAscii)
        {
            QVarLengthArray<char, sTraceEvent::cTextSize> unescaped(textLength + 1);
            TraceEventUnescapeAscii(text, textLength, unescaped.data());
            event.SetText(unescaped.constData());
        }
        else
        {
            // Qt reads the UTF-8 (a malformed sequence becomes a replacement character).
            event.SetText(UnescapeEventlogCharacters(QString::fromUtf8(text, textLength)).toUtf8().constData());
        }
    }
    else if (textLength < sTraceEvent::cTextSize && !kinds.mNul)
    {
        // What SetText keeps of a text this short: all of it.
        TraceEventCopy(event.mText, text, textLength);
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
