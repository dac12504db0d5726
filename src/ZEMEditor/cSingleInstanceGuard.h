#pragma once

// Makes sure that only one copy of the program runs for a user: a one-byte
// shared-memory segment marks a running copy. Its key file lies in a folder
// of the user's own (the session's runtime folder, else the home folder), so
// another account's copy neither blocks nor shares it, and only a segment of
// the user's own account counts. A segment left behind by a crashed copy is
// taken over, not obeyed.

#include <QSharedMemory>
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
    // Lets go of the segment.
    void Release();

    // $XDG_RUNTIME_DIR when the session gives one, else the home folder.
    static QString OwnFolder();
    // True for a folder of this account that no other account may write to.
    static bool IsPrivateFolder(const QString& folder);
    QString KeyFile() const { return mSegment.nativeKey(); }

private:
    // True when the segment under the key file belongs to this account.
    bool SegmentIsOurs() const;

    QSharedMemory mSegment;
    bool mPrivate = false;
    bool mOwner = false;
};
