#pragma once

// The show sections that carry user files of the surface into a show by
// copying them, and on recall hand the copies to the surface object that owns
// them: the user library file, the four custom meter layouts and the external
// screen's application-type and VGA-offset files. Plain sections: they finish
// inside Archive and Restore.
//
// The owners are reached through the calls given at construction; a section
// without its owner records the recall as unfound. Live files are read only
// from the fixed places of the file locations, show files only under their
// fixed names, and every file put back is written aside and renamed into place.

#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <QString>

#include <functional>

class QFile;

class cLibraryArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "Libraries";
    static constexpr const char* cFileName = "Library.dat";
    // Takes the show's copy, open for reading; false when it refused it.
    using tLoadUserLibraries = std::function<bool(QFile& showCopy)>;

    // userLibraryPath: the live user library file (the file locations' one
    // when empty).
    explicit cLibraryArchiverRestorer(tLoadUserLibraries loadUserLibraries, const QString& userLibraryPath = QString());

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

private:
    tLoadUserLibraries mLoadUserLibraries;
    QString mUserLibraryPath;
};

class cCustomMeteringArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "CustomMetering";
    static constexpr int cLayouts = 4;
    // Loads the layouts of the show's "CustomMetering" folder.
    using tLoadLayouts = std::function<void(const QDir& layoutFolder)>;

    // metersFolder: the live custom meters folder, ending with a separator
    // (the file locations' one when empty).
    explicit cCustomMeteringArchiverRestorer(tLoadLayouts loadLayouts, const QString& metersFolder = QString());

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

private:
    tLoadLayouts mLoadLayouts;
    QString mMetersFolder;
};

class cExternalScreenArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "ExternalScreen";
    static constexpr const char* cAppTypeFileName = "ExternalScreenAppType.dat";
    static constexpr const char* cVGAOffsetFileName = "ExternalScreenVGAOffset.dat";
    // Makes the external screen object read its live files again.
    using tReload = std::function<void()>;

    // The live files (the file locations' ones when empty).
    explicit cExternalScreenArchiverRestorer(tReload reload, const QString& appTypePath = QString(),
                                             const QString& vgaOffsetPath = QString());

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

private:
    tReload mReload;
    QString mAppTypePath;
    QString mVGAOffsetPath;
};
