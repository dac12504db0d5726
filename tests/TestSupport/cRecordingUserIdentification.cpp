/*
 * Turns the callbacks of a user identification into short texts in mCalls, so that a test can
 * compare both the calls and their order. Saving only adds a text: the saved user handed back on
 * loading stays the constructor's.
 */
#include "cRecordingUserIdentification.h"

cRecordingUserIdentification::cRecordingUserIdentification(UWORD savedUser)
    : cUserIdentification("Surface User Identification", "User Profile Manager", 14)
    , mSavedUser(savedUser)
{
}

cRecordingUserIdentification::~cRecordingUserIdentification()
{
    Unregister();
}

void cRecordingUserIdentification::SaveUserID(UWORD userId)
{
    mCalls.push_back("save " + std::to_string(userId));
}

void cRecordingUserIdentification::UserIDChanged(UWORD userId, bool unchanged)
{
    mCalls.push_back("changed " + std::to_string(userId) + (unchanged ? " unchanged" : ""));
}

void cRecordingUserIdentification::UserValidityChanged(bool valid)
{
    mCalls.push_back(valid ? "valid" : "invalid");
}
