#pragma once

// "Show File Manager"'s wire contract as its clients address it: the
// commands a client sends (a show key with each that names a show) and the
// replies they bring, one result byte each; the lists of shows and the
// progress of a store or recall come on the parameters. The result bytes
// are the enumerations below.

#include "KVNet/Core/cKVNetMessage.h"

enum eShowArchiveRequestResult : UBYTE
{
    eShowArchiveStarted = 0,
    eShowArchiveNameExists = 1,
    eShowArchiveVersionFileFailed = 2,
    eShowArchiveLocationRefused = 3,
    // A store or recall is already running.
    eShowArchiveBusy = 4,
    // The name is not one a new show may take.
    eShowArchiveNameRefused = 5,
};

enum eShowRecallRequestResult : UBYTE
{
    eShowRecallStarted = 0,
    eShowRecallUnpackFailed = 1,
    eShowRecallVersionFileFailed = 2,
    eShowRecallVersionInvalid = 3,
    eShowRecallNoSuchShow = 4,
    eShowRecallOlderVersion = 5,
    eShowRecallPending = 6,
};

enum eShowDeleteResult : UBYTE
{
    eShowDeleted = 0,
    eShowDeleteFailed = 1,
    eShowDeleteNoSuchShow = 2,
};

enum eShowReNameResult : UBYTE
{
    eShowReNamed = 0,
    eShowReNameExists = 1,
    eShowReNameFailed = 2,
    eShowReNameNoSuchShow = 3,
};

enum eShowCopyResult : UBYTE
{
    eShowCopied = 0,
    eShowCopyExists = 1,
    eShowCopyFailed = 2,
    eShowCopyNoSuchShow = 3,
};

enum eShowArchiveCompleteResult : UBYTE
{
    eShowArchiveComplete = 0,
    eShowArchiveFailed = 1,
};

enum eShowRecallCompleteResult : UBYTE
{
    eShowRecallComplete = 0,
    eShowRecallFailed = 1,
};

namespace ShowFileManagerProtocol
{
inline constexpr char cName[] = "Show File Manager";

// In a struct so that the manager takes the names as its own.
struct sNumbers
{
    enum eCommand : UWORD
    {
        eSync = 256,
        eStore = 257,
        eRecall = 258,
        eDelete = 259,
        eRename = 260,
        eCopy = 261,
        eFreeSpace = 262,
        eStoreReply = 263,
        eArchiveDone = 264,
        eRecallReply = 265,
        eDeleteReply = 266,
        eRenameReply = 267,
        eCopyReply = 268,
        eFreeSpaceReply = 269,
        // The manager's own, from its worker: a recall's show is unpacked
        // (one byte, 1 when it was).
        eRecallUnpacked = 270,
    };

    enum eParameter : UWORD
    {
        eForgetLocation = PARAMETER_BASE,
        eShowAdded = PARAMETER_BASE + 1,
        eShowRemoved = PARAMETER_BASE + 2,
        eStoreFinished = PARAMETER_BASE + 3,
        eRecallFinished = PARAMETER_BASE + 4,
        eCurrentShowName = PARAMETER_BASE + 5,
        eUSBChanged = PARAMETER_BASE + 6,
        eStoreProgress = PARAMETER_BASE + 7,
        eRecallProgress = PARAMETER_BASE + 8,
        eActivation = PARAMETER_BASE + 9,
        eGoAhead = PARAMETER_BASE + 10,
        eRecallDone = PARAMETER_BASE + 11,
    };
};
using eCommand = sNumbers::eCommand;
using eParameter = sNumbers::eParameter;
} // namespace ShowFileManagerProtocol
