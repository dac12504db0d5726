/*
 * Builds user profiles, checks and sets their permission flags, compares them, and converts them
 * to and from the profile message. PackKVNetMessage and ReadKVNetMessage are mirror images: a
 * field added, removed or moved in one must change in the other, together with the length sum and
 * the two Require checks. Both name and comment have variable length, so each later field can only
 * be located by reading the earlier ones in order. UnpackKVNetMessage is a thin wrapper that
 * returns the default profile when reading fails.
 */
#include "ZEMCommon/Services/cUserProfile.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "Common/Qt/cSettingsDefaults.h"

#include <cstring>

namespace
{
bool UserProfileUBYTEToBool(UBYTE value)
{
    // An odd byte is only traced, not rejected: 2 still reads as true and the message goes on
    // being unpacked.
    if (value > 1)
        KV_ERR("Boolean byte out of range: %d", value);
    return value != 0;
}

// Copies the text at the reader, at most limit characters and never past the
// payload, and passes the byte behind what was stored: the fields behind a
// text follow from that stored length, as the writer places them. A payload
// that ends first fails the reader.
void UserProfileReadText(cKVNetReader& in, char* target, int limit)
{
    int stored = 0;
    while (stored < limit && in.Remaining() > 0)
    {
        const char c = static_cast<char>(in.Byte());
        if (c == '\0')
        {
            target[stored] = '\0';
            return;
        }
        target[stored++] = c;
    }
    target[stored] = '\0';
    in.Skip(1);
}
}

cUserProfile::cUserProfile()
    : mPassword(cSettingsDefaults::BlankPasswordValue())
{
    // Everything is granted by default, so a profile is kept harmless by mActive being false, not
    // by its permissions.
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
    // An unknown permission counts as denied. The enumeration is int based, so negative values
    // have to be excluded too before indexing.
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
    // The texts are compared up to their terminators, so leftover bytes behind a shorter name do
    // not make two profiles differ.
    return std::strcmp(mName, other.mName) == 0 && mPassword == other.mPassword && mActive == other.mActive &&
           std::strcmp(mComment, other.mComment) == 0 && mLoginScene == other.mLoginScene;
}

void cUserProfile::PackKVNetMessage(const cUserProfile& profile, cKVNetMessage& message)
{
    const int nameLength = static_cast<int>(::strnlen(profile.mName, cNameLength));
    const int commentLength = static_cast<int>(::strnlen(profile.mComment, cCommentLength));
    // The 54 fixed bytes are version 1, two text terminators 2, password 4, active flag 1, login
    // scene 2 and permissions 44. "Admin" with an empty comment gives 5 + 0 + 54 = 59.
    message.SetLength(static_cast<UWORD>(nameLength + commentLength + 54));
    cKVNetWriter out(message);
    out.Byte(cMessageVersion);
    out.Bytes(reinterpret_cast<const UBYTE*>(profile.mName), nameLength);
    out.Byte(0);
    out.Long(profile.mPassword);
    out.Byte(profile.mActive ? 1 : 0);
    out.Bytes(reinterpret_cast<const UBYTE*>(profile.mComment), commentLength);
    out.Byte(0);
    out.Word(profile.mLoginScene);
    for (int i = 0; i < cNumberOfUserPermissions; ++i)
        out.Byte(profile.mPermissions[i] ? 1 : 0);
}

cUserProfile cUserProfile::UnpackKVNetMessage(const cKVNetMessage& message)
{
    cUserProfile profile;
    ReadKVNetMessage(message, profile);
    return profile;
}

bool cUserProfile::ReadKVNetMessage(const cKVNetMessage& message, cUserProfile& profile)
{
    cKVNetReader in(message);
    if (in.Remaining() < 1 || in.Byte() != cMessageVersion)
    {
        KV_ERR("Version mismatch");
        return false;
    }
    // Fields are gathered in a local profile and copied out only after the last check, so a
    // payload that breaks off halfway cannot leave the caller with a mixture.
    cUserProfile read;
    UserProfileReadText(in, read.mName, cNameLength);
    // Four password bytes and the active flag.
    if (!in.Require(5))
    {
        KV_ERR("User profile message too short");
        return false;
    }
    read.mPassword = in.Long();
    read.mActive = UserProfileUBYTEToBool(in.Byte());
    UserProfileReadText(in, read.mComment, cCommentLength);
    if (!in.Require(2 + cNumberOfUserPermissions))
    {
        KV_ERR("User profile message too short");
        return false;
    }
    read.mLoginScene = in.Word();
    for (int i = 0; i < cNumberOfUserPermissions; ++i)
        read.mPermissions[i] = UserProfileUBYTEToBool(in.Byte());
    profile = read;
    return true;
}
