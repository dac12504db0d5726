#include "StoredFileNames.h"

#include <QDir>
#include <QFileInfo>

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
} // namespace StoredFileNames
