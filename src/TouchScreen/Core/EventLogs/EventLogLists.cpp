#include "TouchScreen/Core/EventLogs/EventLogLists.h"

#include <cstring>

int EventLogLists::ReadEvents(const char* text, int length, int count, QList<sTraceEvent>& events)
{
    int read = 0;
    int at = 0;
    events.reserve(events.size() + count);
    // Each entry is read in its place in the list, from a blank copied in
    // (the list keeps an entry on the heap; a blank copies faster than a new
    // entry clears its text).
    static const sTraceEvent blank;
    while (read < count && at < length)
    {
        const void* found = std::memchr(text + at, '\n', static_cast<size_t>(length - at));
        const int end = found ? static_cast<int>(static_cast<const char*>(found) - text) : length;
        // A line read from a stream loses "\r\n" as well as "\n".
        const int lineEnd = end > at && text[end - 1] == '\r' ? end - 1 : end;
        events.append(blank);
        ReadTraceEventLine(text + at, lineEnd - at, events.last());
        ++read;
        at = end + 1;
    }
    return read;
}
