#pragma once

// What the tests of the touch screen's users share: a login listener and a
// timed-popup recorder, and the value a typed password is stored as.

#include "Common/Qt/cEncryption.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

class cRecordingLoginListener : public cUserLoginListener
{
public:
    void LoginResult(UWORD userID, bool success) override { mResults.emplace_back(userID, success); }
    std::vector<std::pair<UWORD, bool>> mResults;
};

// The last popup asked for, and how many were.
class cRecordingUserPopup : public iTimedNotificationPopup
{
public:
    void NewTimedPopup(const QString& text, int milliseconds, int popupId) override
    {
        mText = text;
        mMilliseconds = milliseconds;
        mPopupId = popupId;
        ++mCount;
    }
    QString mText;
    int mMilliseconds = 0;
    int mPopupId = 0;
    int mCount = 0;
};

inline ULONG UIUserTestValue(const char* password)
{
    ULONG value = 0;
    EXPECT_TRUE(cEncryption::EncryptPaddedPassword(password, std::strlen(password), value));
    return value;
}
