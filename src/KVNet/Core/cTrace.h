#pragma once

// The five trace functions through which every part of the system reports.
// Text that comes from outside (names, peers, files) is always passed as a
// "%s" argument, never as the format.

#include <cstdio>

#if defined(__GNUC__)
#define KV_PRINTF_FORMAT(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define KV_PRINTF_FORMAT(fmtIndex, firstArg)
#endif

class QRecursiveMutex;

// Serialises printed trace lines.
QRecursiveMutex& TraceMutex();

void DebugTrace(const char* file, int line, const char* signature, const char* format, ...) KV_PRINTF_FORMAT(4, 5);
void DebugErrTrace(const char* file, int line, const char* signature, const char* format, ...) KV_PRINTF_FORMAT(4, 5);
void DebugNotifTrace(const char* file, int line, const char* signature, const char* format, ...) KV_PRINTF_FORMAT(4, 5);
void DebugHistoryTrace(const char* file, int line, const char* signature, const char* format, ...)
    KV_PRINTF_FORMAT(4, 5);
void DebugDiagnosticTrace(const char* file, int line, const char* signature, const char* format, ...)
    KV_PRINTF_FORMAT(4, 5);

// Where printed lines go; standard output unless a test redirects it.
// Returns the previous stream.
std::FILE* SetTracePrintStream(std::FILE* stream);

#define KV_TRACE(...) DebugTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define KV_ERR(...) DebugErrTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define KV_NOTIF(...) DebugNotifTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define KV_HISTORY(...) DebugHistoryTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define KV_DIAG(...) DebugDiagnosticTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)

// What another unit did wrong (no answer, a refusal, bytes that are not
// KVNet, a link it cannot take): printed, and logged as an event of the
// detailed log, never as an error, which would mark this program's own
// status as failed.
#define KV_UNIT_FAULT(...)                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        KV_TRACE(__VA_ARGS__);                                                                                         \
        KV_DIAG(__VA_ARGS__);                                                                                          \
    } while (false)
