#pragma once

// "User Profile Manager": the engine's store of the system's ten user
// profiles (user 0 the administrator, users 1 to 9). Each profile lives in a
// text file of its own in the user-profiles folder and is served on a
// parameter of its own (4096 + user ID); a profile message received on that
// parameter replaces the stored profile, is written to its file and passed
// on to the other subscribers.
//
// Every start rebuilds the administrator from the default administrator
// profile; of the administrator only the password value, the comment and the
// login scene can ever be replaced.
//
// Who may write: the local system and the unit this program is connected to
// (the identification's settings-sender check); any other sender is traced
// and refused, and nothing of it is stored or passed on. Password values are
// never traced.
//
// Threads: built in the engine root's constructor; everything else runs on
// the message pump under the dispatch lock, but for the writes of the
// profiles received, made on a file worker of the manager's own.

#include "Common/Qt/cFileStoreBehind.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Services/cUserProfile.h"

#include <QString>

QT_BEGIN_NAMESPACE
class QTextStream;
QT_END_NAMESPACE

// The 50-line text form of a profile file.
QTextStream& operator<<(QTextStream& stream, const cUserProfile& profile);

class cUserProfileManager : public cNetObject
{
public:
    static constexpr const char* cObjectName = "User Profile Manager";
    static constexpr int cNumberOfUsers = 10;
    static constexpr UWORD cFirstProfileMethod = PARAMETER_BASE;
    static constexpr UBYTE cFileVersion = 1;
    static constexpr int cFileLines = 6 + cNumberOfUserPermissions;

    // The argument is not used: every start rebuilds the administrator anyway.
    explicit cUserProfileManager(bool resetProfiles = false);
    ~cUserProfileManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A cleared profile for an invalid ID.
    cUserProfile GetUserProfile(UWORD id) const;
    void SetUserProfile(const cUserProfile& profile, UWORD id);
    void SetDefaultUserProfile(UWORD id);
    static cUserProfile GetDefaultUserProfile(UWORD id);
    // Empty for an invalid ID.
    static QString GetUserProfileFilePath(UWORD id);

    // A missing file counts as read and leaves profile unchanged; a file that
    // cannot be opened or has a version other than 1 fails (traced) and
    // leaves profile unchanged. A file short of its 50 lines fails (traced)
    // too, but when it holds the name, password, active, comment and login
    // scene lines those are taken with the permissions it holds, and the
    // permissions it lost are refused.
    static bool ReadUserProfile(const QString& path, cUserProfile& profile);
    // Written as a temporary file and renamed over the old one.
    static bool WriteUserProfile(const QString& path, const cUserProfile& profile);
    // The same, off the calling thread, and not at all when the file holds
    // the stored profile already.
    void WriteUserProfile(UWORD id);
    void WriteDefaultUserProfile(UWORD id);

    // The start-up steps.
    void ReadAndStoreUserProfile(UWORD id);
    void ReadAndStoreAllUserProfiles();
    void CreateMissingUserProfiles();
    void RemoveAdminUserProfileFile();
    // Deletes the whole profiles folder with everything in it.
    void RemoveAllUserProfilesFiles();

    void NewUserProfileMessage(cKVNetMessage& message, UWORD id);
    // Sends the stored profile of id from mOutMessage to the address it holds.
    void SendUserProfileMessage(UWORD id);

private:
    static bool IsValidID(UWORD id);

    cUserProfile mProfiles[cNumberOfUsers];
    // A connection hands every profile over, on the message pump: the store
    // knows what each file holds (read whole or written) and writes only a
    // changed profile, off the pump.
    cFileStoreBehind mFileStore;
};
