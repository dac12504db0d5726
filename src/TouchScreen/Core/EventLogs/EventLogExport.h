#pragma once

// Unpacking a unit's packed logs into the export base folder. Only archives
// whose every entry lies inside the export parent folder ("ExportedEventLogs")
// are unpacked, and then only through the archive manager's checks and within
// its size limits: a unit's archive can write nothing else in the data folder.

class QString;

namespace EventLogExport
{
// The folder below the export base folder that every entry must lie in.
extern const char* const cExportFolderName;

// False (traced) when an entry lies outside the export folder or the archive
// manager refuses the archive; nothing is unpacked then.
bool ExtractIntoExportFolder(const QString& archivePath, const QString& exportBaseFolder);
}
