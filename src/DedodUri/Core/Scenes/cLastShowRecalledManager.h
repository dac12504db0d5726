#pragma once

// "Last Show Recalled Manager": the engine's memory of the name of the show
// last recalled into it, kept across restarts in a one-line text file, so that
// every show manager and user interface linked to it can show which show is
// loaded.
//
// Parameter 4096 carries a new name from a show manager (a byte, then the
// name) and is passed on to the other subscribers; parameter 4097 carries a
// new name at offset 0 and is not passed on; its sync answer is the name cut
// to 16 characters. A name is taken from the local system and the unit this
// program is connected to only.
//
// Threads: built in the engine root's constructor; everything else runs on
// the message pump under the dispatch lock, but for the file's writes, made
// on a file worker of its own.

#include "Common/Qt/cFileStoreBehind.h"
#include "KVNet/Core/cNetObject.h"

#include <QString>

class cLastShowRecalledManager : public cNetObject
{
public:
    static constexpr const char* cObjectName = "Last Show Recalled Manager";
    static constexpr UWORD cShowManagerNameMethod = PARAMETER_BASE;
    static constexpr UWORD cNameMethod = PARAMETER_BASE + 1;
    static constexpr int cSyncNameLength = 16;
    // No message can carry a longer name; a longer first line in the file is damage.
    static constexpr int cMaxNameLength = 0xFFFF;

    // Reads the file.
    cLastShowRecalledManager();
    ~cLastShowRecalledManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const QString& GetLastShowRecalled() const { return mLastShowRecalled; }
    void ReadLastShowRecalled();
    // Written off the calling thread as a temporary file renamed over the
    // old one; not at all when the file holds the name already.
    void WriteLastShowRecalled(const QString& name);

private:
    // The name of message at offset, or false (traced) when the sender may
    // not set it, no NUL ends it within the message or it holds a control character.
    bool TakeName(const cKVNetMessage& message, int offset, QString& name) const;

    QString mLastShowRecalled;
    // Each connection hands the name over, on the message pump: the store
    // knows what the file holds (read at the start or written) and writes
    // only a changed name, off the pump.
    cFileStoreBehind mFileStore;
};
