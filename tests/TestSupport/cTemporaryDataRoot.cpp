/*
 * Redirects process-wide path settings on construction and puts defaults back on destruction, not
 * the earlier values, so with two instances alive the first to go undoes the redirection for both.
 */
#include "cTemporaryDataRoot.h"

#include "Common/Qt/cFileLocations.h"

#include <QSettings>
#include <QTemporaryDir>

cTemporaryDataRoot::cTemporaryDataRoot()
    : mFolder(new QTemporaryDir)
{
    cFileLocations::SetRootFolders(FilePath("home"), FilePath("data"));
    PointUserSettingsAt(FilePath("settings"));
}

cTemporaryDataRoot::~cTemporaryDataRoot()
{
    // The paths move away before mFolder, destroyed after this body, deletes the folder.
    cFileLocations::ResetRootFolders();
    UseSandboxedSettings();
}

bool cTemporaryDataRoot::IsValid() const
{
    return mFolder->isValid();
}

QString cTemporaryDataRoot::Path() const
{
    return mFolder->path();
}

QString cTemporaryDataRoot::FilePath(const QString& name) const
{
    return mFolder->filePath(name);
}

void cTemporaryDataRoot::UseSandboxedSettings()
{
    static QTemporaryDir folder;
    PointUserSettingsAt(folder.filePath("settings"));
}

void cTemporaryDataRoot::PointUserSettingsAt(const QString& folder)
{
    // QSettings keeps one path per format and scope; objects that already exist keep theirs.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
