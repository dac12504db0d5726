#pragma once

// One button of a message popup or on-screen keyboard: its label, what
// pressing it reports, its width hint in design units and its switch style.

#include <QString>

#include <cstdint>

enum eMessageResult : std::int32_t
{
    MESSAGE_RESULT_POSITIVE_ACTION = 0,
    MESSAGE_RESULT_NEGATIVE_ACTION = 1,
    MESSAGE_RESULT_NO_ACTION = 2,
    MESSAGE_RESULT_CUSTOM_ACTION = 3
};

struct sButtonDetail
{
    QString mText;
    eMessageResult mResult;
    std::int32_t mWidth;
    QString mStyle;
};

inline bool operator==(const sButtonDetail& a, const sButtonDetail& b)
{
    return a.mText == b.mText && a.mResult == b.mResult && a.mWidth == b.mWidth && a.mStyle == b.mStyle;
}

inline bool operator!=(const sButtonDetail& a, const sButtonDetail& b)
{
    return !(a == b);
}

// The number of buttons a set of at most four gives: the entries before the
// first that equals the empty end mark.
int CountButtons(const sButtonDetail* buttons, const sButtonDetail& endMark);
