#pragma once

// A user identification as a surface holds one ("Surface User
// Identification", its profiles from "User Profile Manager"): it starts from
// a saved user of the test's choosing and records the calls the surface
// would act on.

#include "ZEMCommon/Services/cUserIdentification.h"

#include <string>
#include <vector>

class cRecordingUserIdentification : public cUserIdentification
{
public:
    explicit cRecordingUserIdentification(UWORD savedUser);
    ~cRecordingUserIdentification() override;

    // In order: "save 2", "changed 2" or "changed 2 unchanged", "valid" or "invalid".
    std::vector<std::string> mCalls;

protected:
    UWORD LoadSavedUserID() override { return mSavedUser; }
    void SaveUserID(UWORD userId) override;
    void UserIDChanged(UWORD userId, bool unchanged) override;
    void UserValidityChanged(bool valid) override;

private:
    UWORD mSavedUser;
};
