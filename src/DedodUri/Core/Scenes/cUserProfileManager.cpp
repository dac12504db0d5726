#include "DedodUri/Core/Scenes/cUserProfileManager.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstring>

QTextStream& operator<<(QTextStream& stream, const cUserProfile& profile)
{
    stream << static_cast<int>(cUserProfileManager::cFileVersion) << '\n';
    stream << QString::fromLatin1(profile.mName, static_cast<int>(::strnlen(profile.mName, cUserProfile::cNameLength)))
           << '\n';
    stream << profile.mPassword << '\n';
    stream << (profile.mActive ? 1 : 0) << '\n';
    stream << QString::fromLatin1(profile.mComment,
                                  static_cast<int>(::strnlen(profile.mComment, cUserProfile::cCommentLength)))
           << '\n';
    stream << profile.mLoginScene << '\n';
    for (bool permitted : profile.mPermissions)
        stream << (permitted ? 1 : 0) << '\n';
    return stream;
}

namespace
{
// The file's text of a profile, or null when it cannot be made.
QByteArray UserProfileFileText(const cUserProfile& profile)
{
    QByteArray text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream << profile;
    stream.flush();
    return stream.status() == QTextStream::Ok ? text : QByteArray();
}
}

cUserProfileManager::cUserProfileManager(bool)
    : cNetObject(cObjectName, cNumberOfUsers, false, false)
{
    mProfiles[0] = cUserProfile::CreateAdminProfile();
    RemoveAdminUserProfileFile();
    CreateMissingUserProfiles();
    ReadAndStoreAllUserProfiles();
}

cUserProfileManager::~cUserProfileManager()
{
    Unregister();
}

bool cUserProfileManager::IsValidID(UWORD id)
{
    if (id < cNumberOfUsers)
        return true;
    KV_ERR("Invalid User ID %d", id);
    return false;
}

cUserProfile cUserProfileManager::GetUserProfile(UWORD id) const
{
    return IsValidID(id) ? mProfiles[id] : cUserProfile();
}

void cUserProfileManager::SetUserProfile(const cUserProfile& profile, UWORD id)
{
    if (!IsValidID(id))
        return;
    if (id != 0)
    {
        mProfiles[id] = profile;
        return;
    }
    // The administrator keeps its name, active flag and permissions.
    cUserProfile& admin = mProfiles[0];
    admin.mPassword = profile.mPassword;
    admin.mLoginScene = profile.mLoginScene;
    std::strncpy(admin.mComment, profile.mComment, cUserProfile::cCommentLength);
    admin.mComment[cUserProfile::cCommentLength] = '\0';
}

void cUserProfileManager::SetDefaultUserProfile(UWORD id)
{
    if (IsValidID(id))
        SetUserProfile(GetDefaultUserProfile(id), id);
}

cUserProfile cUserProfileManager::GetDefaultUserProfile(UWORD id)
{
    if (!IsValidID(id))
        return cUserProfile();
    if (id == 0)
        return cUserProfile::CreateAdminProfile();
    cUserProfile profile;
    const QByteArray name = QStringLiteral("User %1").arg(id + 1).toLatin1();
    std::strncpy(profile.mName, name.constData(), cUserProfile::cNameLength);
    profile.mName[cUserProfile::cNameLength] = '\0';
    return profile;
}

QString cUserProfileManager::GetUserProfileFilePath(UWORD id)
{
    if (!IsValidID(id))
        return QString();
    const QString name = id == 0 ? QStringLiteral("Admin") : QStringLiteral("User %1").arg(id + 1, 3, 10, QChar('0'));
    QString path = cFileLocations::UserProfilesDirectory() + name + QStringLiteral(".prof");
    path.replace(QChar('\\'), QChar('/'));
    return path;
}

bool cUserProfileManager::ReadUserProfile(const QString& path, cUserProfile& profile)
{
    QFile file(path);
    if (!file.exists())
        return true;
    const QByteArray fileName = path.toLocal8Bit();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", fileName.constData());
        return false;
    }
    QTextStream stream(&file);
    QStringList lines;
    while (lines.size() < cFileLines && !stream.atEnd())
        lines.append(stream.readLine());

    const uint version = lines.isEmpty() ? 0 : lines.at(0).trimmed().toUInt();
    if ((version & 0xFF) != cFileVersion)
    {
        KV_ERR("Bad version number %d. User profile file is corrupt", static_cast<int>(version & 0xFF));
        return false;
    }
    // A file cut short (a write interrupted, a damaged disk) is corrupt: it
    // must not quietly grant the permissions it lost, nor lose the user's
    // name, password, comment and login scene it still holds. Those are
    // taken and the lost permissions refused.
    const bool whole = lines.size() >= cFileLines;
    if (!whole)
    {
        KV_ERR("User profile file %s has %d of its %d lines. User profile file is corrupt", fileName.constData(),
               static_cast<int>(lines.size()), cFileLines);
        if (lines.size() < cFileLines - cNumberOfUserPermissions)
            return false;
    }

    cUserProfile read;
    const QByteArray name = lines.at(1).left(cUserProfile::cNameLength).toLatin1();
    std::strncpy(read.mName, name.constData(), cUserProfile::cNameLength);
    read.mName[cUserProfile::cNameLength] = '\0';
    read.mPassword = static_cast<ULONG>(lines.at(2).trimmed().toULongLong() & 0xFFFFFFFFull);
    read.mActive = lines.at(3).trimmed().toInt() != 0;
    const QByteArray comment = lines.at(4).left(cUserProfile::cCommentLength).toLatin1();
    std::strncpy(read.mComment, comment.constData(), cUserProfile::cCommentLength);
    read.mComment[cUserProfile::cCommentLength] = '\0';
    read.mLoginScene = lines.at(5).trimmed().toUShort();
    for (int i = 0; i < cNumberOfUserPermissions; ++i)
    {
        const QString line = 6 + i < lines.size() ? lines.at(6 + i).trimmed() : QStringLiteral("0");
        read.mPermissions[i] = line.isEmpty() || line.toInt() != 0;
    }
    profile = read;
    return whole;
}

bool cUserProfileManager::WriteUserProfile(const QString& path, const cUserProfile& profile)
{
    const QByteArray text = UserProfileFileText(profile);
    // Whole or not at all: a full disk leaves the stored profile as it was.
    if (text.isNull() || !StoredFileNames::SaveWhole(path, text))
    {
        KV_ERR("Could not write file %s", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

void cUserProfileManager::WriteUserProfile(UWORD id)
{
    if (!IsValidID(id))
        return;
    const QByteArray text = UserProfileFileText(mProfiles[id]);
    if (text.isNull())
    {
        KV_ERR("Could not write file %s", GetUserProfileFilePath(id).toLocal8Bit().constData());
        return;
    }
    mFileStore.Store(GetUserProfileFilePath(id), text);
}

void cUserProfileManager::WriteDefaultUserProfile(UWORD id)
{
    if (IsValidID(id))
        WriteUserProfile(GetUserProfileFilePath(id), GetDefaultUserProfile(id));
}

void cUserProfileManager::ReadAndStoreUserProfile(UWORD id)
{
    if (!IsValidID(id))
        return;
    cUserProfile profile = GetDefaultUserProfile(id);
    const QString path = GetUserProfileFilePath(id);
    // The file as the last profile received left it.
    mFileStore.Flush();
    // A refused file is kept whole beside the one written in its place, which
    // holds what could be read of it (or the default).
    const bool exists = QFile::exists(path);
    if (ReadUserProfile(path, profile))
    {
        if (exists)
            mFileStore.Holds(path, UserProfileFileText(profile));
    }
    else if (StoredFileNames::KeepRefusedFile(path, "User profile file") && WriteUserProfile(path, profile))
        mFileStore.Holds(path, UserProfileFileText(profile));
    SetUserProfile(profile, id);
}

void cUserProfileManager::ReadAndStoreAllUserProfiles()
{
    for (UWORD id = 0; id < cNumberOfUsers; ++id)
        ReadAndStoreUserProfile(id);
}

void cUserProfileManager::CreateMissingUserProfiles()
{
    const QString folder = cFileLocations::UserProfilesDirectory();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Could not create the user profiles folder %s", folder.toLocal8Bit().constData());
        return;
    }
    for (UWORD id = 0; id < cNumberOfUsers; ++id)
    {
        if (QFile::exists(GetUserProfileFilePath(id)))
            continue;
        WriteDefaultUserProfile(id);
        SetDefaultUserProfile(id);
    }
}

void cUserProfileManager::RemoveAdminUserProfileFile()
{
    const QString path = GetUserProfileFilePath(0);
    mFileStore.Flush();
    mFileStore.Forget(path);
    if (QFile::exists(path) && !QFile::remove(path))
        KV_ERR("Failed to delete file %s", path.toLocal8Bit().constData());
    KV_HISTORY("Admin User Profile reset");
}

void cUserProfileManager::RemoveAllUserProfilesFiles()
{
    mFileStore.Flush();
    for (UWORD id = 0; id < cNumberOfUsers; ++id)
        mFileStore.Forget(GetUserProfileFilePath(id));
    QDir folder(cFileLocations::UserProfilesDirectory());
    if (folder.exists() && !folder.removeRecursively())
        KV_ERR("Failed to delete folder %s", folder.path().toLocal8Bit().constData());
}

void cUserProfileManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= cFirstProfileMethod && message.mMethod < cFirstProfileMethod + cNumberOfUsers)
    {
        NewUserProfileMessage(message, static_cast<UWORD>(message.mMethod - cFirstProfileMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUserProfileManager::NewUserProfileMessage(cKVNetMessage& message, UWORD id)
{
    if (!IsValidID(id))
        return;
    if (!cYKBoxIdentificationBase::MayChangeSettings(message, GetName(), "profile of user " + std::to_string(id)))
    {
        ReplyFail(message);
        return;
    }
    cUserProfile received;
    if (!cUserProfile::ReadKVNetMessage(message, received))
    {
        KV_ERR("%s: profile of user %d not taken", GetName(), id);
        return;
    }
    SetUserProfile(received, id);
    WriteUserProfile(id);
    if (id != 0)
    {
        InformOtherObjects(message);
        return;
    }
    // What the administrator did not take must not reach the other holders
    // of the profiles: every subscriber, the sender too, hears the stored one.
    cUserProfile::PackKVNetMessage(mProfiles[0], mOutMessage);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cFirstProfileMethod;
    InformOtherObjects(mOutMessage);
}

void cUserProfileManager::SendUserProfileMessage(UWORD id)
{
    if (!IsValidID(id))
        return;
    cUserProfile::PackKVNetMessage(mProfiles[id], mOutMessage);
    SyscallSendMessage(mOutMessage);
}

void cUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < cFirstProfileMethod || sourceMethod >= cFirstProfileMethod + cNumberOfUsers)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    SendUserProfileMessage(static_cast<UWORD>(sourceMethod - cFirstProfileMethod));
}
