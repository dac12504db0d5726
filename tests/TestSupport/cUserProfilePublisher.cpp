/*
 * Serves user profiles as parameters of a net object. Publish stores a profile and sends it to the
 * current subscribers, while UpdateNewObject replays the stored copy to a single one that syncs
 * later, so both get the same packed form. SendUserID stands apart: it goes straight to one handle
 * and stores nothing.
 */
#include "cUserProfilePublisher.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Services/cUserIdentification.h"

static_assert(cUserProfilePublisher::cNumberOfUsers == cUserIdentification::cNumberOfUsers,
              "one parameter for each user the identification waits for");

cUserProfilePublisher::cUserProfilePublisher()
    : cNetObject("User Profile Manager", cNumberOfUsers, false, false)
{
}

cUserProfilePublisher::~cUserProfilePublisher()
{
    Unregister();
}

void cUserProfilePublisher::Publish(int user, const cUserProfile& profile)
{
    // A user outside 0 to 9 throws here, before anything is marked or sent.
    mProfiles.at(user) = profile;
    mPublished.at(user) = true;
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(profile, message);
    message.mConnectionId = KVNet::cNoConnection;
    message.mSource = GetHandle();
    message.mMethod = static_cast<UWORD>(PARAMETER_BASE + user);
    InformOtherObjects(message);
}

void cUserProfilePublisher::SendUserID(UWORD handle, UWORD userId)
{
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cUserIdentification::cCurrentUserMethod;
    // Two bytes, the size of the one UWORD written at offset 0.
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(0, userId);
    SyscallSendMessage(mOutMessage);
}

void cUserProfilePublisher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    // The method gives the index: PARAMETER_BASE + 3 is user 3, while PARAMETER_BASE + 10 is past
    // the last and gets no answer.
    const int user = sourceMethod - PARAMETER_BASE;
    if (user < 0 || user >= cNumberOfUsers || !mPublished[user])
        return;
    cUserProfile::PackKVNetMessage(mProfiles[user], mOutMessage);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    // The reply carries the method the subscriber chose, which may differ from sourceMethod.
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}
