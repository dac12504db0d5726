/*
 * Goes through the whole entry list first and calls Extract only when each name has passed, so one
 * refused name leaves the export base folder untouched.
 */
#include "TouchScreen/Core/EventLogs/EventLogExport.h"

#include "Common/Archive/cArchiveExtractor.h"
#include "Common/Archive/cArchiveManager.h"
#include "KVNet/Core/cTrace.h"

#include <QString>
#include <QStringList>

const char* const EventLogExport::cExportFolderName = "ExportedEventLogs";

bool EventLogExport::ExtractIntoExportFolder(const QString& archivePath, const QString& exportBaseFolder)
{
    const QString folder = QString::fromLatin1(cExportFolderName);
    const QStringList entries = cArchiveManager::GetFileList(archivePath);
    for (const QString& entry : entries)
    {
        const QString relative = cArchiveExtractor::SafeRelativeName(entry);
        // The slash in the prefix keeps out folders that merely begin alike:
        // ExportedEventLogs/a.txt passes, ExportedEventLogs2/a.txt is refused. The folder's own
        // entry has no slash after its name, hence the separate comparison.
        if (relative != folder && !relative.startsWith(folder + QLatin1Char('/')))
        {
            KV_ERR("Event log archive entry outside %s refused: %s", cExportFolderName, qPrintable(entry));
            return false;
        }
    }
    // Logs are small; these bounds only stop an archive that unpacks to far
    // more than it carried.
    cArchiveManager::sExtractLimits limits;
    limits.mMaxEntryBytes = 256LL * 1024 * 1024;
    limits.mMaxTotalBytes = 512LL * 1024 * 1024;
    if (!cArchiveManager::Extract(archivePath, exportBaseFolder, limits))
    {
        KV_ERR("Unable to extract event log archive");
        return false;
    }
    return true;
}
