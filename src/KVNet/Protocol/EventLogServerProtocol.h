#pragma once

// The event log server's wire contract: what its clients subscribe to and
// ask for, and the bounds of its list and archive chunks. Every unit runs a
// server under cServerName; the surface also echoes the logs of its touch
// screens under the echo names.

#include "KVNet/Core/cKVNetMessage.h"

namespace EventLogServerProtocol
{
inline constexpr char cServerName[] = "Event Log Server";
inline constexpr char cProcessingEchoName[] = "Surface Processing Event Log Echo";
inline constexpr char cSettingsEchoName[] = "Surface Settings Event Log Echo";
inline constexpr char cExternalEchoName[] = "Surface External App Event Log Echo";

constexpr UWORD cNumberOfParameters = 11;
// One new entry: its text line, NUL-terminated.
constexpr UWORD M_NEW_EVENT = PARAMETER_BASE + 0;
// A chunk of a list: UBYTE last chunk, UWORD count, the count entries' lines.
constexpr UWORD M_RECENT_LIST = PARAMETER_BASE + 1;
constexpr UWORD M_HISTORIC_LIST = PARAMETER_BASE + 2;
constexpr UWORD M_LOGS_CLEARED = PARAMETER_BASE + 3;
constexpr UWORD M_REQUEST_LISTS = PARAMETER_BASE + 4;
constexpr UWORD M_REMOVE_LOGS = PARAMETER_BASE + 5;
constexpr UWORD M_COPY_LOGS = PARAMETER_BASE + 6;
constexpr UWORD M_LOGS_COPIED = PARAMETER_BASE + 7;
constexpr UWORD M_REQUEST_ARCHIVE = PARAMETER_BASE + 8;
// A chunk of the packed logs: ULONG bytes still to come, then the chunk's bytes.
constexpr UWORD M_ARCHIVE_CHUNK = PARAMETER_BASE + 9;
constexpr UWORD M_NO_ARCHIVE = PARAMETER_BASE + 10;

// The header of a list chunk, and the most text one carries.
constexpr int cListHeaderBytes = 3;
constexpr int cListChunkTextBytes = 39996;
// The header of an archive chunk, and the most archive bytes one carries.
constexpr int cArchiveHeaderBytes = 4;
constexpr int cArchiveChunkBytes = 39996;
}
