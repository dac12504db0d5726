#include "sTraceEvent.h"

#include "cUtf8.h"

#include <QString>
#include <QStringList>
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

QTextStream& operator>>(QTextStream& stream, sTraceEvent& event)
{
    const QString line = stream.readLine();
    const QStringList parts = line.split(cSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 2 || parts.size() > 4)
    {
        event.mText[0] = '\0';
        return stream;
    }
    event.mTime = QDateTime::fromString(parts[0], QLatin1String(cTraceEventTimeFormat));
    event.SetText(UnescapeEventlogCharacters(parts[1]).toUtf8().constData());
    event.mLevel = parts.size() >= 3 ? parts[2].toInt() : 0;
    event.mValue = parts.size() >= 4 ? parts[3].toInt() : -1;
    return stream;
}
