#include "ZEMCommon/Services/cUserProfile.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "Common/Qt/cSettingsDefaults.h"

#include <cstring>

namespace
{
bool UserProfileUBYTEToBool(UBYTE value)
{
    if (value > 1)
        KV_ERR("Boolean byte out of range: %d", value);
    return value != 0;
}

// Copies the text at offset, at most limit characters and never past the
// payload, and gives the number stored: the fields behind a text follow from
// that stored length, as the writer places them.
int UserProfileReadText(const cKVNetMessage& message, int offset, char* target, int limit)
{
    int stored = 0;
    while (stored < limit && message.Covers(offset + stored, 1) && message.GetDataBufferUBYTE(offset + stored) != 0)
    {
        target[stored] = static_cast<char>(message.GetDataBufferUBYTE(offset + stored));
        ++stored;
    }
    target[stored] = '\0';
    return stored;
}
}

cUserProfile::cUserProfile()
    : mPassword(cSettingsDefaults::BlankPasswordValue())
{
    for (bool& permitted : mPermissions)
        permitted = true;
}

cUserProfile cUserProfile::CreateAdminProfile()
{
    cUserProfile profile;
    std::strcpy(profile.mName, "Admin");
    profile.mActive = true;
    profile.mPassword = cSettingsDefaults::InitialAdminPasswordValue();
    return profile;
}

bool cUserProfile::HasPermission(eUserPermissions permission) const
{
    if (permission < 0 || permission >= cNumberOfUserPermissions)
    {
        KV_ERR("Unknown permission %d", static_cast<int>(permission));
        return false;
    }
    return mPermissions[permission];
}

void cUserProfile::SetPermission(bool permitted, eUserPermissions permission)
{
    if (permission < 0 || permission >= cNumberOfUserPermissions)
    {
        KV_ERR("Unknown permission %d", static_cast<int>(permission));
        return;
    }
    mPermissions[permission] = permitted;
}

bool cUserProfile::operator==(const cUserProfile& other) const
{
    for (int i = 0; i < cNumberOfUserPermissions; ++i)
        if (mPermissions[i] != other.mPermissions[i])
            return false;
    return std::strcmp(mName, other.mName) == 0 && mPassword == other.mPassword && mActive == other.mActive &&
           std::strcmp(mComment, other.mComment) == 0 && mLoginScene == other.mLoginScene;
}

void cUserProfile::PackKVNetMessage(const cUserProfile& profile, cKVNetMessage& message)
{
    const int nameLength = static_cast<int>(::strnlen(profile.mName, cNameLength));
    const int commentLength = static_cast<int>(::strnlen(profile.mComment, cCommentLength));
    message.SetLength(static_cast<UWORD>(nameLength + commentLength + 54));
    int offset = 0;
    message.SetDataBufferUBYTE(offset++, cMessageVersion);
    std::memcpy(message.Data() + offset, profile.mName, static_cast<size_t>(nameLength));
    offset += nameLength;
    message.SetDataBufferUBYTE(offset++, 0);
    message.SetDataBufferULONG(offset, profile.mPassword);
    offset += 4;
    message.SetDataBufferUBYTE(offset++, profile.mActive ? 1 : 0);
    std::memcpy(message.Data() + offset, profile.mComment, static_cast<size_t>(commentLength));
    offset += commentLength;
    message.SetDataBufferUBYTE(offset++, 0);
    message.SetDataBufferUWORD(offset, profile.mLoginScene);
    offset += 2;
    for (int i = 0; i < cNumberOfUserPermissions; ++i)
        message.SetDataBufferUBYTE(offset++, profile.mPermissions[i] ? 1 : 0);
}

cUserProfile cUserProfile::UnpackKVNetMessage(const cKVNetMessage& message)
{
    cUserProfile profile;
    ReadKVNetMessage(message, profile);
    return profile;
}

bool cUserProfile::ReadKVNetMessage(const cKVNetMessage& message, cUserProfile& profile)
{
    if (!message.Covers(0, 1) || message.GetDataBufferUBYTE(0) != cMessageVersion)
    {
        KV_ERR("Version mismatch");
        return false;
    }
    cUserProfile read;
    const int nameStored = UserProfileReadText(message, 1, read.mName, cNameLength);
    int offset = nameStored + 2;
    if (!message.Covers(offset, 5))
    {
        KV_ERR("User profile message too short");
        return false;
    }
    read.mPassword = message.GetDataBufferULONG(offset);
    read.mActive = UserProfileUBYTEToBool(message.GetDataBufferUBYTE(offset + 4));
    offset += 5;
    const int commentStored = UserProfileReadText(message, offset, read.mComment, cCommentLength);
    offset += commentStored + 1;
    if (!message.Covers(offset, 2 + cNumberOfUserPermissions))
    {
        KV_ERR("User profile message too short");
        return false;
    }
    read.mLoginScene = message.GetDataBufferUWORD(offset);
    offset += 2;
    for (int i = 0; i < cNumberOfUserPermissions; ++i)
        read.mPermissions[i] = UserProfileUBYTEToBool(message.GetDataBufferUBYTE(offset + i));
    profile = read;
    return true;
}
