/*
 * Measures the formatted length first, then writes into a string of that size; an error gives an
 * empty string.
 */
#include "ObjectName.h"

#include <cstdarg>
#include <cstdio>

std::string FormatObjectName(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    // Measuring uses up args.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string name;
    if (length > 0)
    {
        name.resize(std::size_t(length));
        std::vsnprintf(&name[0], name.size() + 1, format, again);
    }
    va_end(again);
    return name;
}
