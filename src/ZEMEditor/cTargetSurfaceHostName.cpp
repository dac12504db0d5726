/*
 * Keeps a host name in a fixed, zero-filled buffer and moves it to and from the file chosen by the
 * application type. Load picks the direction: an existing file is read into the buffer, a missing
 * one is written from the emptied buffer.
 */
#include "ZEMEditor/cTargetSurfaceHostName.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstring>

void cTargetSurfaceHostName::Clear()
{
    std::memset(mName, 0, sizeof mName);
}

void cTargetSurfaceHostName::Set(const char* hostName)
{
    Clear();
    // strncpy writes no terminator when the name has cLength characters or more; the zero Clear
    // left in the extra last byte ends it, so 20 characters are kept as the first 16.
    if (hostName)
        std::strncpy(mName, hostName, cLength);
}

QString cTargetSurfaceHostName::Text() const
{
    return QString::fromLocal8Bit(mName);
}

void cTargetSurfaceHostName::Load()
{
    Clear();
    if (QFileInfo::exists(cFileLocations::SurfaceHostNameFilePath(mAppType)))
        ReadFromFile();
    else
        WriteToFile();
}

void cTargetSurfaceHostName::ReadFromFile()
{
    QFile file(cFileLocations::SurfaceHostNameFilePath(mAppType));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QByteArray line = file.readLine();
    // An empty file gives an empty line, and so an empty name.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    Set(line.constData());
}

void cTargetSurfaceHostName::WriteToFile() const
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(mAppType);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A new file takes the old one's place only once it is whole: a failed
    // write leaves the stored name as it was.
    if (!StoredFileNames::SaveWhole(path, QByteArray(mName, static_cast<int>(std::strlen(mName)))))
        KV_ERR("Could not write file %s", qPrintable(path));
}
