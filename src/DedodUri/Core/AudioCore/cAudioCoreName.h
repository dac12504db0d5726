#pragma once

// An audio object's name, filled in from one of the audio core's constant
// name formats: "%s" takes the next text given (type name, then side) and
// "%02d" the channel number, at least two digits. Names longer than the
// buffer are cut short.

class cAudioCoreName
{
public:
    static constexpr int cMaxLength = 95;

    cAudioCoreName() { mText[0] = '\0'; }
    cAudioCoreName(const char* format, int number);
    cAudioCoreName(const char* format, const char* typeName, int number, const char* side);

    const char* Text() const { return mText; }
    operator const char*() const { return mText; }

private:
    void Expand(const char* format, const char* first, const char* second, int number);

    char mText[cMaxLength + 1];
};
