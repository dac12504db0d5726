/*
 * Pins the show file manager's name, its method numbers and the values of its result bytes in two
 * tables of actual against expected. Both ends must use the same numbers, so a value that changes
 * here changes what the other end understands.
 */
#include "Surface/Protocol/ShowFileManagerProtocol.h"

#include <gtest/gtest.h>

#include <iterator>

// "Show File Manager": its name, its commands and their replies, the
// parameters it informs of or receives, and the result bytes of each reply,
// as the manager and its clients (the show manager client, the remote
// connection) must agree on them.
TEST(ShowFileManagerProtocol, NameCommandsParametersAndResults)
{
    using SF = ShowFileManagerProtocol::sNumbers;
    EXPECT_STREQ(ShowFileManagerProtocol::cName, "Show File Manager");

    struct sMethod
    {
        UWORD mMethod;
        UWORD mExpected;
    };
    // Two ranges: commands and replies run from 256 to 269, parameters from 4096 to 4107. A
    // reply's number can't be computed from its command by one offset, since eArchiveDone sits
    // among the replies: store is 257 and 263, but recall is 258 and 265.
    const sMethod methods[] = {
        {SF::eSync, 256},         {SF::eStore, 257},          {SF::eRecall, 258},          {SF::eDelete, 259},
        {SF::eRename, 260},       {SF::eCopy, 261},           {SF::eFreeSpace, 262},       {SF::eStoreReply, 263},
        {SF::eArchiveDone, 264},  {SF::eRecallReply, 265},    {SF::eDeleteReply, 266},     {SF::eRenameReply, 267},
        {SF::eCopyReply, 268},    {SF::eFreeSpaceReply, 269}, {SF::eForgetLocation, 4096}, {SF::eShowAdded, 4097},
        {SF::eShowRemoved, 4098}, {SF::eStoreFinished, 4099}, {SF::eRecallFinished, 4100}, {SF::eCurrentShowName, 4101},
        {SF::eUSBChanged, 4102},  {SF::eStoreProgress, 4103}, {SF::eRecallProgress, 4104}, {SF::eActivation, 4105},
        {SF::eGoAhead, 4106},     {SF::eRecallDone, 4107},
    };
    // The loop variable has to be a reference. Its address then lies inside the array, and the
    // distance from the start is the row number.
    for (const sMethod& m : methods)
        EXPECT_EQ(m.mMethod, m.mExpected) << "row " << std::distance(methods, &m);

    struct sResult
    {
        int mValue;
        int mExpected;
    };
    // The values start again at 0 for each operation, so a result byte can be read only with its
    // operation known: 1 is an existing name for an archive but a failed unpack for a recall.
    const sResult results[] = {
        {eShowArchiveStarted, 0},
        {eShowArchiveNameExists, 1},
        {eShowArchiveVersionFileFailed, 2},
        {eShowArchiveLocationRefused, 3},
        {eShowRecallStarted, 0},
        {eShowRecallUnpackFailed, 1},
        {eShowRecallVersionFileFailed, 2},
        {eShowRecallVersionInvalid, 3},
        {eShowRecallNoSuchShow, 4},
        {eShowRecallOlderVersion, 5},
        {eShowRecallPending, 6},
        {eShowDeleted, 0},
        {eShowDeleteFailed, 1},
        {eShowDeleteNoSuchShow, 2},
        {eShowReNamed, 0},
        {eShowReNameExists, 1},
        {eShowReNameFailed, 2},
        {eShowReNameNoSuchShow, 3},
        {eShowCopied, 0},
        {eShowCopyExists, 1},
        {eShowCopyFailed, 2},
        {eShowCopyNoSuchShow, 3},
        {eShowArchiveComplete, 0},
        {eShowArchiveFailed, 1},
        {eShowRecallComplete, 0},
    };
    for (const sResult& r : results)
        EXPECT_EQ(r.mValue, r.mExpected) << "row " << std::distance(results, &r);
}
