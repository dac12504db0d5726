#include "StoredFileNames.h"

#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace StoredFileNames
{
namespace
{
bool IsNameCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '_' ||
           u == '-';
}
} // namespace

bool IsValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > cMaxNameLength)
        return false;
    for (QChar c : name)
        if (!IsNameCharacter(c))
            return false;
    return true;
}

QString ResolveInFolder(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
        fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName.contains(QChar(0)))
        return QString();
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QFileInfo info(base + QLatin1Char('/') + fileName);
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    if (QFileInfo(path).absolutePath() != base)
        return QString();
    // An existing file (or link) must end up inside the folder as well.
    if (info.exists() || info.isSymLink())
    {
        const QString realFolder = QFileInfo(base).canonicalFilePath();
        const QString realFile = info.canonicalFilePath();
        if (realFolder.isEmpty() || realFile.isEmpty() || QFileInfo(realFile).absolutePath() != realFolder)
            return QString();
    }
    return path;
}

namespace
{
// The first free name of the refused copies of path that keep succeeds for
// (keep never replaces a file); empty when none did.
QString KeepUnderFreeName(const QString& path, bool (*keep)(const QString& from, const QString& to))
{
    for (int copy = 0; copy < cMaxRefusedCopies; ++copy)
    {
        QString kept = path + QLatin1String(cRefusedSuffix);
        if (copy > 0)
            kept += QLatin1Char('.') + QString::number(copy);
        if (!QFileInfo(kept).exists() && !QFileInfo(kept).isSymLink() && keep(path, kept))
            return kept;
    }
    return QString();
}
} // namespace

bool KeepRefusedFile(const QString& path, const char* what)
{
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return true;
    const QString kept =
        KeepUnderFreeName(path, [](const QString& from, const QString& to) { return QFile::rename(from, to); });
    if (kept.isEmpty())
    {
        KV_ERR("%s %s could not be read nor moved aside: it is not written over", what, qPrintable(path));
        return false;
    }
    KV_ERR("%s %s could not be read: kept whole as %s, a new file is written in its place", what, qPrintable(path),
           qPrintable(kept));
    return true;
}

bool KeepCopyOfRefusedFile(const QString& path, const char* what)
{
    const QString kept =
        KeepUnderFreeName(path, [](const QString& from, const QString& to) { return QFile::copy(from, to); });
    if (kept.isEmpty())
    {
        KV_ERR("%s %s is damaged and no copy of it could be kept", what, qPrintable(path));
        return false;
    }
    KV_ERR("%s %s is damaged: a copy of it as it was is kept as %s", what, qPrintable(path), qPrintable(kept));
    return true;
}

bool OpenToSave(QSaveFile& file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool SaveWhole(const QString& path, const QByteArray& bytes)
{
    QElapsedTimer took;
    took.start();
    QSaveFile file(path);
    if (!OpenToSave(file))
        return false;
    qint64 written = 0;
    while (written < bytes.size())
    {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    const bool saved = file.commit();
    // The commit waits for the disk: a slow one holds up the thread storing
    // (the message pump, the GUI thread), which is said here, so that such a
    // hold can be told from other work.
    if (took.elapsed() >= cSlowSaveMs)
        KV_TRACE("Storing %s took %lld ms: the disk is slow", qPrintable(path), static_cast<long long>(took.elapsed()));
    return saved;
}
} // namespace StoredFileNames
