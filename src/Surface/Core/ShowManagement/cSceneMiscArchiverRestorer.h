#pragma once

// The cue-list files of a show: the saved cue lists ("*.cue"), the current
// cue list "Cuelist.dat", the record of the last loaded cue list
// "LastLoadedCuelist.dat" and the scene-update filters
// "SceneUpdateFilters.dat", all in the surface's scenes folder and in the
// show's "Scenes" folder. A store copies them into the show; a recall copies
// the show's ones aside first and replaces the live ones only once all are
// copied, then tells the scene controller. A plain section: it finishes
// inside Archive and Restore.

#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <vector>

class cSceneMiscArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "Scenes";
    static constexpr const char* cCueListExtension = ".cue";
    static constexpr const char* cLiveCueListFileName = "Cuelist.dat";
    static constexpr const char* cLastLoadedFileName = "LastLoadedCuelist.dat";
    static constexpr const char* cUpdateFiltersFileName = "SceneUpdateFilters.dat";
    // The cue-list name field of the controller.
    static constexpr int cMaxNameBytes = 20;
    // Where a recall gathers the show's files before they replace the live ones.
    static constexpr const char* cStagingFolderName = "CueListsOfShowBeingRecalled";

    // The controller's loaded cue list and its flag; false without a controller.
    using tGetLoadedCueList = std::function<bool(QString& name, bool& flag)>;
    // Tells the controller its files were replaced; false without a controller.
    using tCuelistFilesRestored = std::function<bool(const QString& name, bool flag)>;

    cSceneMiscArchiverRestorer(tGetLoadedCueList getLoadedCueList, tCuelistFilesRestored cuelistFilesRestored);

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

    // The show's "Scenes" folder, ending with the separator.
    static QString GetArchiveDirectory(const QDir& showFolder);
    bool IsCueListFile(const QString& fileName) const;

private:
    // Copies the matching plain files of source into target (made when
    // missing); false (traced) when any could not be copied.
    bool CopyFiles(const QString& source, const QString& target) const;
    void WriteLastLoadedCuelistNameToFile();
    void ReadLastLoadedCuelistNameFromFile();

    tGetLoadedCueList mGetLoadedCueList;
    tCuelistFilesRestored mCuelistFilesRestored;
    std::vector<QRegularExpression> mPatterns;
};
