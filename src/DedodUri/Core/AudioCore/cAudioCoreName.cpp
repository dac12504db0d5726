/*
 * Expands a short name pattern into a fixed character buffer in one left-to-right pass that both
 * constructors share. Null patterns and null texts count as empty, and a percent sequence other
 * than the two known ones is copied as it stands. The terminator goes in last, at whatever length
 * was reached.
 */
#include "DedodUri/Core/AudioCore/cAudioCoreName.h"

#include <cstring>

cAudioCoreName::cAudioCoreName(const char* format, int number)
{
    Expand(format, nullptr, nullptr, number);
}

cAudioCoreName::cAudioCoreName(const char* format, const char* typeName, int number, const char* side)
{
    Expand(format, typeName, side, number);
}

void cAudioCoreName::Expand(const char* format, const char* first, const char* second, int number)
{
    int length = 0;
    auto put = [&](char c) {
        if (length < cMaxLength)
            mText[length++] = c;
    };
    const char* texts[2] = {first, second};
    int nextText = 0;
    for (const char* p = format ? format : ""; *p; ++p)
    {
        if (std::strncmp(p, "%s", 2) == 0)
        {
            const char* text = nextText < 2 ? texts[nextText++] : nullptr;
            for (const char* t = text ? text : ""; *t; ++t)
                put(*t);
            ++p;
        }
        else if (std::strncmp(p, "%02d", 4) == 0)
        {
            char digits[12];
            int count = 0;
            unsigned value = number < 0 ? 0u : unsigned(number);
            // Digits come out lowest first and are read back in reverse: 7 is stored as 7 then 0
            // and gives 07, while 120 stays 120.
            do
            {
                digits[count++] = char('0' + value % 10);
                value /= 10;
            } while (value != 0);
            if (count < 2)
                digits[count++] = '0';
            while (count > 0)
                put(digits[--count]);
            p += 3;
        }
        else
            put(*p);
    }
    mText[length] = '\0';
}
