#pragma once

// One event-log entry and its one-line text form, which is both the line of
// the log files and the payload of the event log server's messages.

#include "cEventLogger.h"

#include <QDateTime>
#include <QMetaType>

class QString;
class QTextStream;

struct sTraceEvent
{
    static constexpr int cTextSize = 512;

    QDateTime mTime;
    char mText[cTextSize] = {};
    int mLevel = EventLogger::eHistory;
    int mValue = -1;

    // Copies at most 511 bytes, never cutting a UTF-8 character in two.
    void SetText(const char* text);
};

Q_DECLARE_METATYPE(sTraceEvent)

QString EscapeEventlogCharacters(QString text);
QString UnescapeEventlogCharacters(QString text);

QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event);
// Reads one line (without its line end); on a line that is not 2 to 4
// fields only the text is cleared.
QTextStream& operator>>(QTextStream& stream, sTraceEvent& event);
// The same reading of one line given as UTF-8 bytes (without its line end),
// without a stream: lists of entries received as text are read this way.
// False when the line has fewer than 2 or more than 4 fields.
bool ReadTraceEventLine(const char* line, int length, sTraceEvent& event);

// The time pattern of an entry's text form.
extern const char* const cTraceEventTimeFormat;
