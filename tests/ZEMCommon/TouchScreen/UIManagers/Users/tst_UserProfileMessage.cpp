/*
 * Pins the byte form of a user profile's message: packed profiles are compared with hand-written
 * bytes, then read back into equal profiles. Two helpers turn a message into a byte vector and
 * back, so a mismatch shows in the bytes themselves and a message can be made without the packer.
 * Further tests cover the default profile, the fallback for another version byte, comparison, and
 * permission numbers out of range. The last two tests leave the message aside and check the
 * permission groups against a fixed table.
 */
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/TouchScreen/UIManagers/Users/cUserPermissionGroups.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::vector<UBYTE> UserProfileBytes(const cKVNetMessage& message)
{
    // Takes mLength bytes, so comparing two vectors also checks the message's length.
    return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
}

cKVNetMessage UserProfileMessageOf(const std::vector<UBYTE>& bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    // An empty vector may give a null data(), which memcpy must not get even for a length of zero.
    if (!bytes.empty())
        std::memcpy(message.Data(), bytes.data(), bytes.size());
    return message;
}

class UserProfileMessageTest : public ::testing::Test
{
protected:
    void SetUp() override { cTemporaryDataRoot::UseSandboxedSettings(); }
};
} // namespace

// The bytes in order: version 1, the empty name's zero, the password high byte first, active 1,
// the empty comment's zero, the login scene 01 02, then one flag for each permission. That makes
// 10 + 44 = 54. The two cleared permissions are the first and the last flag, so a shift among the
// flags shows.
TEST_F(UserProfileMessageTest, AnEmptyNameAndCommentPackIntoTheseFiftyFourBytes)
{
    cUserProfile profile;
    profile.mPassword = 0x0A0B0C0D;
    profile.mActive = true;
    profile.mLoginScene = 0x0102;
    profile.SetPermission(false, eUserPermissionAudioSettings);
    profile.SetPermission(false, eUserPermissionIPControllerSimulator);
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(profile, message);

    std::vector<UBYTE> golden = {1, 0, 0x0A, 0x0B, 0x0C, 0x0D, 1, 0, 0x01, 0x02};
    golden.push_back(0);
    golden.insert(golden.end(), 42, 1);
    golden.push_back(0);
    ASSERT_EQ(golden.size(), 54u);
    EXPECT_EQ(UserProfileBytes(message), golden);
    EXPECT_EQ(cUserProfile::UnpackKVNetMessage(message), profile);
}

TEST_F(UserProfileMessageTest, AFullNameAndCommentPackInto224BytesAndReadBackEqual)
{
    cUserProfile profile;
    std::strcpy(profile.mName, "ABCDEFGHIJKLMNOP");
    // memset writes no terminating zero; the golden bytes expect one right after the 154 letters.
    std::memset(profile.mComment, 'c', cUserProfile::cCommentLength);
    profile.mPassword = 0xFEDCBA98;
    profile.SetPermission(false, eUserPermissionLanguage);
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(profile, message);

    std::vector<UBYTE> golden = {1};
    for (char c = 'A'; c <= 'P'; ++c)
        golden.push_back(UBYTE(c));
    golden.insert(golden.end(), {0, 0xFE, 0xDC, 0xBA, 0x98, 0});
    golden.insert(golden.end(), 154, UBYTE('c'));
    golden.insert(golden.end(), {0, 0xFF, 0xFF});
    for (int permission = 0; permission < cNumberOfUserPermissions; ++permission)
        golden.push_back(permission == eUserPermissionLanguage ? 0 : 1);
    // 1 version + 16 name + 6 (zero, password, inactive) + 154 comment + 3 (zero, login scene) +
    // 44 flags = 224. The login scene is not set above, so 0xFF 0xFF is its default.
    ASSERT_EQ(golden.size(), 224u);
    EXPECT_EQ(UserProfileBytes(message), golden);
    EXPECT_EQ(cUserProfile::UnpackKVNetMessage(message), profile);

    // A name and comment read from hand-made bytes land where the writer put them.
    const std::vector<UBYTE> handMade = {1, 'B', 'o', 0, 0, 0, 0, 7, 1, 'x', 0, 0, 3, 0 /* flag 0 */};
    std::vector<UBYTE> whole = handMade;
    // handMade ends with flag 0, so 43 more make up the 44.
    whole.insert(whole.end(), 43, 1);
    const cUserProfile read = cUserProfile::UnpackKVNetMessage(UserProfileMessageOf(whole));
    EXPECT_STREQ(read.mName, "Bo");
    EXPECT_EQ(read.mPassword, 7u);
    EXPECT_TRUE(read.mActive);
    EXPECT_STREQ(read.mComment, "x");
    EXPECT_EQ(read.mLoginScene, 3);
    EXPECT_FALSE(read.HasPermission(eUserPermissionAudioSettings));
    EXPECT_TRUE(read.HasPermission(eUserPermissionControlSetup));
}

TEST_F(UserProfileMessageTest, DefaultAndAdministratorDifferOnlyInNameAndActiveFlag)
{
    const cUserProfile plain;
    cUserProfile admin = cUserProfile::CreateAdminProfile();
    EXPECT_FALSE(plain.mActive);
    for (int permission = 0; permission < cNumberOfUserPermissions; ++permission)
        EXPECT_TRUE(plain.HasPermission(eUserPermissions(permission))) << permission;
    EXPECT_STREQ(admin.mName, "Admin");
    EXPECT_TRUE(admin.mActive);
    // Zeroes just the first byte and leaves "dmin" behind it, so the equality below holds only if
    // names are compared up to their terminator.
    std::strcpy(admin.mName, "");
    admin.mActive = false;
    EXPECT_EQ(admin, plain);
}

TEST_F(UserProfileMessageTest, AnotherVersionReadsAsTheDefaultProfile)
{
    cUserProfile profile = cUserProfile::CreateAdminProfile();
    // The name, the active flag and this missing permission set the packed profile apart from a
    // default one, so the equality below cannot come from reading the bytes.
    profile.SetPermission(false, eUserPermissionMIDI);
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(profile, message);
    message.SetDataBufferUBYTE(0, 2);
    cTraceCapture capture(false);
    EXPECT_EQ(cUserProfile::UnpackKVNetMessage(message), cUserProfile());
    EXPECT_TRUE(capture.Contains("Version mismatch"));
}

TEST_F(UserProfileMessageTest, CommentsDifferingAfterTheSixteenthCharacterAreUnequal)
{
    cUserProfile a;
    cUserProfile b;
    // 17 characters each, differing only at index 16.
    std::strcpy(a.mComment, "0123456789abcdefX");
    std::strcpy(b.mComment, "0123456789abcdefY");
    EXPECT_NE(a, b);
}

TEST_F(UserProfileMessageTest, PermissionsOutsideTheFortyFourAreRefused)
{
    cUserProfile profile;
    const cUserProfile before = profile;
    cTraceCapture capture(false);
    // A default profile holds every permission, so false comes from the range check and not from a
    // flag. 44 is traced twice: by this call and by the SetPermission after it.
    EXPECT_FALSE(profile.HasPermission(eUserPermissions(44)));
    profile.SetPermission(false, eUserPermissions(44));
    profile.SetPermission(false, eUserPermissions(-1));
    EXPECT_EQ(profile, before);
    EXPECT_EQ(capture.CountPrinted("Unknown permission 44"), 2);
    EXPECT_TRUE(capture.Contains("Unknown permission -1"));
}

TEST(UserPermissionGroups, EachGroupListsItsPermissionsInTheEditorsOrder)
{
    // A row's position is its group's number, so a new group needs its row at that place. The rows
    // hold 41 permissions; 11, 29 and 38 are in none.
    const std::vector<std::pair<QString, std::vector<int>>> table = {
        {"Setup", {5, 4, 1, 6, 7, 8, 0, 40}},
        {"Memories", {2, 3, 32, 33, 34, 35}},
        {"Routing", {30, 31, 27, 41}},
        {"Input/Grp", {9, 10, 12, 13, 14, 15}},
        {"Mix", {16, 17, 18, 19, 20, 21, 22}},
        {"FX", {25, 26}},
        {"DCA", {23, 28, 24}},
        {"MIDI Strip", {36, 37}},
        {"Mute Group", {39}},
        {"IP Controller", {42, 43}},
    };
    std::vector<int> timesListed(cNumberOfUserPermissions, 0);
    for (int group = 0; group < cNumberOfUserPermissionGroups; ++group)
    {
        std::vector<int> listed;
        for (eUserPermissions permission :
             cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(group)))
        {
            listed.push_back(permission);
            ++timesListed[permission];
        }
        EXPECT_EQ(listed, table[group].second) << group;
        EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(group)), table[group].first);
    }
    for (int permission = 0; permission < cNumberOfUserPermissions; ++permission)
    {
        const bool unlisted = permission == eUserPermissionTrim || permission == eUserPermissionChannelPan ||
                              permission == eUserPermissionLanguage;
        EXPECT_EQ(timesListed[permission], unlisted ? 0 : 1) << permission;
    }
}

TEST(UserPermissionGroups, AGroupOutsideTheTenGivesNothingWithATrace)
{
    cTraceCapture capture(false);
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(10)).isEmpty());
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(-1)).isEmpty());
    EXPECT_TRUE(capture.Contains("Invalid pemission 10"));
    EXPECT_TRUE(capture.Contains("Invalid pemission -1"));
}
