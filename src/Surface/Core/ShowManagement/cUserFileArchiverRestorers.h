#pragma once

// The show sections that carry a user file of the surface into the show
// unchanged and hand the show's copy back to the file's owner on a recall:
// the preferences file and the channel quick-name file. Plain sections: they
// finish inside Archive and Restore. A section without its owner records the
// recall as unfound.

#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <QString>

#include <functional>

class QFile;

class cPreferencesArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "Preferences";
    static constexpr const char* cFileName = "Preferences.dat";
    static constexpr qint64 cMaxFileBytes = 1024 * 1024;
    // Reads the preferences from the show's copy, open for reading as text;
    // false when there is no preferences manager.
    using tLoadFromShowFile = std::function<bool(QFile& showCopy)>;

    // livePath: the live preferences file (the file locations' one when empty).
    explicit cPreferencesArchiverRestorer(tLoadFromShowFile loadFromShowFile, const QString& livePath = QString());

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

private:
    tLoadFromShowFile mLoadFromShowFile;
    QString mLivePath;
};

class cQuickNameArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "QuickName";
    static constexpr const char* cFileName = "ChannelQuickName.dat";
    static constexpr qint64 cMaxFileBytes = 1024 * 1024;
    // Reads the quick names from the show's "QuickName" folder; false when
    // there is no quick-name manager.
    using tLoadFromShowFolder = std::function<bool(const QDir& quickNameFolder)>;

    // livePath: the live quick-name file (the file locations' one when empty).
    explicit cQuickNameArchiverRestorer(tLoadFromShowFolder loadFromShowFolder, const QString& livePath = QString());

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

private:
    tLoadFromShowFolder mLoadFromShowFolder;
    QString mLivePath;
};
