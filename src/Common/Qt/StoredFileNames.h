#pragma once

// The one check for the names under which the user stores files (cue lists,
// libraries, shows), and the one place where such a name becomes a path.
//
// A stored name is 1 to 20 characters, each an ASCII letter, a digit, a blank,
// '_' or '-'. That keeps it a single path component on every file system,
// fits the 21-byte name fields of the messages in any 8-bit encoding, and
// leaves the program's own fixed file names (which all carry a '.') out of
// reach.

#include <QString>

QT_BEGIN_NAMESPACE
class QByteArray;
class QSaveFile;
QT_END_NAMESPACE

namespace StoredFileNames
{
constexpr int cMaxNameLength = 20;

bool IsValidName(const QString& name);

// The absolute path of fileName in folder, or an empty text when fileName is
// not a single plain component ("", ".", "..", anything with a separator) or
// when the resulting path, following links that already exist, would lie
// outside the folder. The folder itself need not exist yet.
QString ResolveInFolder(const QString& folder, const QString& fileName);

// A file the program could not read is moved aside whole, to its path with
// ".refused" added (".refused.1" … when that name is taken), before a new
// file is written in its place, and one error trace names both; what names
// the kind of file in it ("Library file"). True when nothing is left at path
// (moved, or nothing was there); false, traced, when it could not be moved:
// then it must not be written over.
constexpr const char* cRefusedSuffix = ".refused";
constexpr int cMaxRefusedCopies = 100;
bool KeepRefusedFile(const QString& path, const char* what);
// The same for a damaged file the program goes on using in its place (a
// store mapped into memory, whose damaged parts it resets): a copy of it as
// it stands is kept under the first free one of those names, traced as an
// error naming both. False, traced, when no copy could be made.
bool KeepCopyOfRefusedFile(const QString& path, const char* what);

// A stored file is written beside its path and renamed over it once whole
// (QSaveFile), unbuffered: a buffered save file takes a write that fails
// only as it is flushed (a full disk) for a whole one and renames an empty or
// cut file over the old one. OpenToSave opens one so for a writer that
// streams into it; SaveWhole writes bytes so and is false, the old file as
// it was, when any step fails.
bool OpenToSave(QSaveFile& file);
// A save that takes this long or longer is traced.
constexpr qint64 cSlowSaveMs = 100;
bool SaveWhole(const QString& path, const QByteArray& bytes);
} // namespace StoredFileNames
