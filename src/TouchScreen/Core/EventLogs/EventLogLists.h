#pragma once

// The entries of an event log server's list chunk, read from their text: one
// entry per line in the entry's text form, as many as the chunk counts.

#include "KVNet/Core/sTraceEvent.h"

#include <QList>

namespace EventLogLists
{
// Appends at most count entries read from the lines of text (length bytes of
// UTF-8; the last line needs no line end). Returns the number read, which is
// less than count when the text has fewer lines.
int ReadEvents(const char* text, int length, int count, QList<sTraceEvent>& events);
}
