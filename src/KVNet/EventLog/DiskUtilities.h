#pragma once

// Folder and volume helpers for the stores.

#include <QString>

// Removes the folder and everything below it. Symbolic links are removed as
// links, never followed, and nothing above the folder is touched. Failures are
// traced and the walk goes on; a missing folder is silently nothing to do.
void RecursivelyRemoveDirectory(const QString& path);

// Bytes available to the current user on the volume holding the path, or -1
// when the path names no valid volume.
qint64 DetermineFreeDiskSpace(const QString& path);

// Asks the file system to write its buffers out; nothing to do on this platform.
void SyncFS();
