#pragma once

// Makes sure that only one copy of the program runs for a user. The running
// copy holds a lock on a key file in the user's home folder for as long as it
// runs, and marks itself with a one-byte shared-memory segment under that key
// file. The lock decides: the system drops it when its holder ends in any way,
// so neither a segment a killed copy left behind nor a stranger's segment
// under the same key number can refuse a start, and two copies can never both
// hold it. A segment a killed copy left is taken over by the next start in
// the same folder (the key file names the segment it made); no other segment
// is touched.

#include <QString>

class cSingleInstanceGuard
{
public:
    static constexpr const char* cProgramKey = "QirvoVantorRunning";

    // The key file is key in folder; an empty folder is the user's own (OwnFolder).
    explicit cSingleInstanceGuard(const QString& key = QLatin1String(cProgramKey), const QString& folder = QString());
    ~cSingleInstanceGuard();
    cSingleInstanceGuard(const cSingleInstanceGuard&) = delete;
    cSingleInstanceGuard& operator=(const cSingleInstanceGuard&) = delete;

    // True when another copy holds the key; otherwise this copy now holds it
    // (or, with no private folder for the key, runs unguarded).
    bool IsAnotherInstanceRunning();
    // Lets go of the key and the segment.
    void Release();

    // The home folder: one for the user, whatever else the session sets.
    static QString OwnFolder();
    // True for a folder of this account that no other account may write to.
    static bool IsPrivateFolder(const QString& folder);
    QString KeyFile() const { return mKeyFile; }
    // The segment that marks this copy, -1 when it made none.
    int SegmentId() const { return mSegmentId; }

private:
    // Opens and locks the key file; false when another copy holds it.
    bool LockKeyFile();
    // Removes the segment the key file names when it is the one a copy that
    // ended without letting go left under this key.
    void TakeOverLeftSegment();
    void MarkRunning();

    QString mKeyFile;
    bool mPrivate = false;
    int mLock = -1;
    int mSegmentId = -1;
    void* mSegment = nullptr;
};
