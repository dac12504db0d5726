#pragma once

// A file system of its own for a test that needs a full disk or a read-only
// folder. The test program runs one of its tests again in a child, in a
// mount namespace of its own (made by unshare, which needs no privilege)
// with a small tmpfs mounted on a fresh folder that is also the child's
// temporary folder, so that whatever the test makes, its data root first,
// lies on the small file system. Root is no exception: a full tmpfs and a
// read-only mount refuse it as they refuse anyone. The child's test skips
// itself when run any other way.

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace SmallFileSystem
{
// The small file system's folder in the child run; empty elsewhere.
QString Folder();
// In the child run, a folder of the parent's on the ordinary disk, with room
// (a USB drive, say, while the data disk is full); empty elsewhere.
QString RoomyFolder();
// Runs the test program's childTest ("Suite.Name") in the child on a tmpfs
// of sizeKiB, bounded, and expects that it ran and passed, its output shown
// when it did not. Returns why it did not run instead, for the caller to
// skip with: in the child run itself, or where no mount namespace can be
// made (some containers forbid it).
std::string RunChild(const char* childTest, int sizeKiB);
// In the child: fills the small file system until at most freeBytes are
// left, taking back what an earlier call filled; false when it cannot.
bool FillLeaving(long long freeBytes);
// In the child: makes folder read-only for the rest of the child's run (a
// read-only bind mount of it on itself); false when it cannot.
bool MakeReadOnly(const QString& folder);

// In the child: the two ways a save finds no room, in this order, for a
// table of cases: a full disk ("a full disk"), then, with room again, the
// folder made read-only ("a read-only folder"). Make sets each up and is
// false when it cannot.
struct sNoRoom
{
    const char* mWhy;
    std::function<bool()> mMake;
};
std::vector<sNoRoom> NoRoomCases(const QString& readOnlyFolder);
} // namespace SmallFileSystem
