#pragma once

// Stands in for a unit's user-profile manager ("User Profile Manager"):
// publishes profile i on its parameter i, and answers a sync only for a
// profile already published.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Services/cUserProfile.h"

#include <array>

class cUserProfilePublisher : public cNetObject
{
public:
    static constexpr int cNumberOfUsers = 10;

    cUserProfilePublisher();
    ~cUserProfilePublisher() override;

    // Keeps profile as the user's and informs every subscriber of it.
    void Publish(int user, const cUserProfile& profile);
    // Tells the object with that handle who is logged in, as the owner does.
    void SendUserID(UWORD handle, UWORD userId);
    const cUserProfile& Profile(int user) const { return mProfiles.at(user); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    std::array<cUserProfile, cNumberOfUsers> mProfiles;
    std::array<bool, cNumberOfUsers> mPublished{};
};
