/*
 * Holds the meter layouts in mLayouts and keeps each in step with a text file and with
 * subscribers. ReadFile fills a layout from disk and announces it; a message passes through
 * EntrypointMessage to GetCustomeMetersFromMessage, which replaces the layout and rewrites its
 * file before anyone is told. New data is parsed into a local layout and stored after its checks,
 * so refused input leaves the held one alone. mFileRefused links reading to writing: a mark set by
 * ReadFile makes WriteFile keep the old file first. mOutMessage is shared by the sending methods,
 * so each fills it anew before addressing it.
 */
#include "Surface/Core/UserFiles/cCustomMeteringManager.h"

#include "Common/Qt/SharedFileNames.h"
#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/DiskUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace CustomMeteringFile
{
constexpr QChar cDelimiter = QLatin1Char(';');
constexpr QChar cSubDelimiter = QLatin1Char(',');
// QTextStream hands back a longer line in pieces, and each piece would count as a row. A full row
// of 255 keys at eight characters each ("255,255;") takes 2040 characters, far below this.
constexpr int cMaxLineLength = 64 * 1024;

// Checks the limits a layout must keep to travel; traces what it breaks.
bool FitsLimits(const cCustomMeteringManager::tLayout& layout, const QString& where)
{
    if (layout.size() > cCustomMeteringManager::cMaxRows)
    {
        KV_ERR("Custom meter layout from %s has %d rows, more than %d: refused", qPrintable(where), layout.size(),
               cCustomMeteringManager::cMaxRows);
        return false;
    }
    for (const cCustomMeteringManager::tRow& row : layout)
    {
        if (row.size() > cCustomMeteringManager::cMaxKeysPerRow)
        {
            KV_ERR("Custom meter layout from %s has a row of %d meters, more than %d: refused", qPrintable(where),
                   row.size(), cCustomMeteringManager::cMaxKeysPerRow);
            return false;
        }
    }
    // The two counts alone do not ensure this: 255 rows of 255 keys need 1 + 255 + 2 x 65025 =
    // 130306 bytes, while a message length has 16 bits.
    if (cCustomMeteringManager::MessageLength(layout) > 0xFFFF)
    {
        KV_ERR("Custom meter layout from %s does not fit one message: refused", qPrintable(where));
        return false;
    }
    return true;
}
} // namespace CustomMeteringFile

cCustomMeteringManager::cCustomMeteringManager()
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
{
    const QString folder = cFileLocations::CustomMetersDirectory();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Unable to create custom metering folder %s", qPrintable(folder));
        return;
    }
    // Without the folder this loop is not reached and the layouts stay empty. On a first start
    // ReadFile finds no files and writes each from its empty layout.
    for (UBYTE index = 0; index < cLayouts; ++index)
        ReadFile(index, GetFilePath(index, folder));
}

cCustomMeteringManager::~cCustomMeteringManager()
{
    Unregister();
}

QString cCustomMeteringManager::GetFilePath(UBYTE index, const QString& folder)
{
    // Indexes count from 0 and file names from 1, so index 0 gives the file numbered 1. Nothing is
    // put between folder and name, hence the need for a trailing separator.
    return folder + QString::fromLatin1(gCustomMeterFileName).arg(index + 1);
}

int cCustomMeteringManager::MessageLength(const tLayout& layout)
{
    return CustomMeteringProtocol::LayoutLength(layout);
}

cCustomMeteringManager::tRow cCustomMeteringManager::ReadRowIn(const QString& line)
{
    tRow row;
    // Each key ends with the delimiter, so "1,5;2,7;" splits into two keys and an empty rest,
    // which is skipped. An empty line gives a row without keys, and ReadFile keeps that row.
    for (const QString& part : line.split(CustomMeteringFile::cDelimiter, Qt::SkipEmptyParts))
    {
        const QStringList fields = part.split(CustomMeteringFile::cSubDelimiter);
        const uint type = fields.size() == 2 ? fields[0].toUInt() : 0;
        // The message form carries the type as one byte.
        if (fields.size() != 2 || type > 0xFF)
        {
            KV_ERR("Invalid channel (%s) from file", qPrintable(part.left(32)));
            // Drops this key alone; the other keys of the line still make up the row.
            continue;
        }
        // Type 9 belongs to no strip of this model: its meters are the mains'.
        const eChannelStripType stripType = type == 9 ? eChannelStripMain : eChannelStripType(type);
        // The number keeps its low byte: 260 in the file becomes 4.
        row.append(sChannelStripKey(stripType, UBYTE(fields[1].toUInt() & 0xFF)));
    }
    return row;
}

void cCustomMeteringManager::WriteRowOut(QTextStream& stream, const tRow& row)
{
    for (const sChannelStripKey& key : row)
        stream << int(key.mType) << CustomMeteringFile::cSubDelimiter << key.mNumber << CustomMeteringFile::cDelimiter;
    stream << '\n';
}

// Checks run from cheap to costly: existence, size, version, limits. mLayouts is touched after the
// last of them.
bool cCustomMeteringManager::ReadFile(UBYTE index, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
    {
        WriteFile(index);
        return false;
    }
    // The surface's own file, refused, is kept whole beside the next one
    // written (WriteFile).
    const bool ownFile = info == QFileInfo(GetFilePath(index, cFileLocations::CustomMetersDirectory()));
    QFile file(path);
    if (info.size() > cMaxFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        // The layout held stays: a file that cannot be read does not empty it.
        KV_ERR("Could not open file %s", qPrintable(path));
        // Or-ed with the old value, so reading a show's copy cannot clear a mark the surface's own
        // file has earned. WriteFile is what clears it.
        mFileRefused[index] = mFileRefused[index] || ownFile;
        return false;
    }
    // Every line of a whole file ends with a line end: one that does not is cut short.
    const bool cut = info.size() > 0 && file.seek(info.size() - 1) && file.read(1) != "\n";
    // The look at the last byte left the position at the end, where the stream would find nothing
    // to read.
    file.seek(0);
    QTextStream stream(&file);
    // Text that is not a number gives 0 and is refused like any other unknown version.
    const int version = stream.readLine(CustomMeteringFile::cMaxLineLength).trimmed().toInt() & 0xFF;
    if (version != cFileVersion)
    {
        KV_ERR("Custom meter file %s: version %d refused", qPrintable(path), version);
        // Closed before WriteFile, which may move this same file aside and rename a new one over
        // its path.
        file.close();
        mFileRefused[index] = mFileRefused[index] || ownFile;
        WriteFile(index);
        return false;
    }
    tLayout layout;
    while (!stream.atEnd())
    {
        // Lets one row too many in before stopping: with a limit of 255 the layout ends at 256
        // rows, so FitsLimits refuses the file rather than taking its first part. It also bounds
        // the memory used.
        if (layout.size() > cMaxRows)
            break;
        layout.append(ReadRowIn(stream.readLine(CustomMeteringFile::cMaxLineLength)));
    }
    if (!CustomMeteringFile::FitsLimits(layout, path))
    {
        mFileRefused[index] = mFileRefused[index] || ownFile;
        return false;
    }
    if (cut)
    {
        // The whole rows are taken; the file is kept whole beside the next one written.
        KV_ERR("Custom meter file %s is cut short: its last row, not whole, is left out", qPrintable(path));
        // "1", "1,5;" and an unended "1,6" leave one row, "1,5;". A file cut within its version
        // line has no row to remove.
        if (!layout.isEmpty())
            layout.removeLast();
        mFileRefused[index] = mFileRefused[index] || ownFile;
    }
    mLayouts[index] = layout;
    InformCustomMeter(index);
    return true;
}

bool cCustomMeteringManager::WriteFile(UBYTE index)
{
    const QString folder = cFileLocations::CustomMetersDirectory();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Unable to create custom metering folder %s", qPrintable(folder));
        return false;
    }
    // The text is complete in memory before the disk is touched. The inner block ends the stream,
    // which flushes what it still buffers into text.
    QByteArray text;
    {
        QTextStream stream(&text, QIODevice::WriteOnly);
        stream << cFileVersion << '\n';
        for (const tRow& row : mLayouts[index])
            WriteRowOut(stream, row);
    }
    const QString path = GetFilePath(index, folder);
    // If the refused file cannot be kept, nothing is written and the mark stays, so the next write
    // tries again.
    if (mFileRefused[index] && !StoredFileNames::KeepRefusedFile(path, "Custom meter file"))
        return false;
    mFileRefused[index] = false;
    // Written beside the file and renamed over it: a failure leaves the old file whole.
    const bool written = StoredFileNames::SaveWhole(path, text);
    if (!written)
        KV_ERR("Could not write to file %s", qPrintable(path));
    SyncFS();
    return written;
}

void cCustomMeteringManager::LoadFromShowFile(const QDir& showFolder)
{
    // absolutePath gives no trailing separator, and GetFilePath expects one.
    const QString folder = showFolder.absolutePath() + QLatin1Char('/');
    for (UBYTE index = 0; index < cLayouts; ++index)
    {
        // A layout missing from the show stays as it is; the user's file is
        // then written from it.
        if (QFileInfo::exists(GetFilePath(index, folder)))
            ReadFile(index, GetFilePath(index, folder));
        WriteFile(index);
    }
}

bool cCustomMeteringManager::AddCustomeMetersToMessage(cKVNetMessage& message, UBYTE index) const
{
    const tLayout& layout = mLayouts.at(index);
    const int length = MessageLength(layout);
    // Tested before the message is touched and before the cast, where 65536 would turn into 0.
    if (length > 0xFFFF)
        return false;
    message.SetLength(UWORD(length));
    cKVNetWriter out(message);
    CustomMeteringProtocol::WriteLayout(out, layout);
    return true;
}

bool cCustomMeteringManager::GetCustomeMetersFromMessage(const cKVNetMessage& message, UBYTE index)
{
    cKVNetReader in(message);
    tLayout layout;
    if (!CustomMeteringProtocol::ReadLayout(in, layout))
    {
        KV_ERR("Custom meter layout %d: a message of %d bytes is not a whole layout - refused", int(index),
               int(message.mLength));
        return false;
    }
    mLayouts[index] = layout;
    // The result is not passed on: once the message reads whole, the layout is in force and true
    // is returned, even if the file could not be written.
    WriteFile(index);
    return true;
}

void cCustomMeteringManager::InformCustomMeter(UBYTE index)
{
    // Fills length and payload first; the address fields and the method, which tells subscribers
    // the layout index, are set afterwards.
    if (!AddCustomeMetersToMessage(mOutMessage, index))
        return;
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = UWORD(PARAMETER_BASE + index);
    InformOtherObjects(mOutMessage);
}

void cCustomMeteringManager::EntrypointMessage(cKVNetMessage& message)
{
    // PARAMETER_BASE + 2 sets layout 2 and passes the received message on as it came. A refused
    // message is passed to nobody.
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cLayouts)
    {
        if (GetCustomeMetersFromMessage(message, UBYTE(message.mMethod - PARAMETER_BASE)))
            InformOtherObjects(message);
        return;
    }
    // Sets a layout the same way, but subscribers get a new message in this object's name under
    // the parameter's method: 258 sets layout 2 and announces PARAMETER_BASE + 2.
    if (message.mMethod >= cSetLayoutCommand && message.mMethod < cSetLayoutCommand + cLayouts)
    {
        const UBYTE index = UBYTE(message.mMethod - cSetLayoutCommand);
        if (GetCustomeMetersFromMessage(message, index))
            InformCustomMeter(index);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cCustomMeteringManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    // The range is tested first, as the subtraction and the narrowing to a byte make sense for
    // layout parameters alone. Other methods, and a layout too long for a message, go to the base
    // class.
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + cLayouts ||
        !AddCustomeMetersToMessage(mOutMessage, UBYTE(sourceMethod - PARAMETER_BASE)))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    // The receiver chose the method under which it wants this value, so the reply carries that one
    // and not the parameter's own.
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}
