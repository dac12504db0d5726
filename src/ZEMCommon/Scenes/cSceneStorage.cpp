/*
 * Turns a scene into a byte stream and back, and keeps such streams as numbered files in a folder.
 * Each part has a writer and a reader that must agree on field order: scene version, header, the
 * scene kind's recall-filter block, then data. The readers fill a local object and hand it over at
 * the end, so a refused part leaves its target as it was. The storage manager maps a scene number
 * to a path in its folder and passes the opened file or a memory buffer to these functions.
 */
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cScene.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstring>
#include <memory>

namespace SceneFileIo
{
// A short write counts as failure and is not retried, unlike in ReadBytes. Size 0 succeeds without
// touching the device, which lets a scene without data through.
bool WriteBytes(QIODevice& device, const void* data, qint64 size)
{
    return size == 0 || device.write(static_cast<const char*>(data), size) == size;
}

// Reads exactly size bytes; the count read goes to got.
bool ReadBytes(QIODevice& device, void* data, qint64 size, qint64& got)
{
    got = 0;
    // One read may return fewer bytes than asked for, so the loop carries on from got. A count of
    // 0 or -1 ends it, and got then tells the caller how much arrived.
    while (got < size)
    {
        const qint64 count = device.read(static_cast<char*>(data) + got, size - got);
        if (count <= 0)
            break;
        got += count;
    }
    return got == size;
}

bool ReadByte(QIODevice& device, UBYTE& value)
{
    qint64 got = 0;
    return ReadBytes(device, &value, 1, got);
}
}

namespace SceneFile
{
using SceneFileIo::ReadByte;
using SceneFileIo::ReadBytes;
using SceneFileIo::WriteBytes;

bool WriteHeader(QIODevice& device, const cSceneHeader& header)
{
    // The texts are held NUL-terminated within their fields, so the block is
    // always 326 bytes and its sentinel is always written.
    UBYTE block[1 + cHeaderBlockLength] = {};
    cKVNetWriter writer(block, int(sizeof(block)));
    writer.Byte(cHeaderVersion);
    // strnlen stops at the field width, so a name that fills its field leaves no padding to add.
    // Whatever follows a terminator is replaced by zeros, so remains of an earlier, longer name
    // stay out of the file. A 5-character name is followed by 15 zeros.
    const std::size_t nameLength = ::strnlen(header.mName, cSceneHeader::cMaxNameLength);
    const std::size_t descriptionLength = ::strnlen(header.mDescription, cSceneHeader::cMaxDescriptionLength);
    static const UBYTE sZeros[cSceneHeader::cMaxDescriptionLength] = {};
    writer.Bytes(reinterpret_cast<const UBYTE*>(header.mName), int(nameLength));
    writer.Bytes(sZeros, cSceneHeader::cMaxNameLength - int(nameLength));
    writer.Bytes(reinterpret_cast<const UBYTE*>(header.mDescription), int(descriptionLength));
    writer.Bytes(sZeros, cSceneHeader::cMaxDescriptionLength - int(descriptionLength));
    writer.Word(header.mCrossFadeTime);
    writer.Byte(BoolToUBYTE(header.mLocked));
    writer.Byte(BoolToUBYTE(header.mHasData));
    writer.Byte(BoolToUBYTE(header.mHasRecallFilters));
    writer.Byte(BoolToUBYTE(header.mHasEmbeddedRecalls));
    writer.Byte(cHeaderSentinel);
    return !writer.Failed() && WriteBytes(device, block, writer.Offset());
}

bool WriteData(QIODevice& device, const cSceneData& data)
{
    // Checked before the first byte goes out, because ReadData refuses a length above the same
    // limit and the file could not be loaded again.
    if (data.mLength > cSceneData::cMaxLength)
    {
        KV_ERR("Scene data of %lu bytes not written: a scene holds at most %lu",
               static_cast<unsigned long>(data.mLength), static_cast<unsigned long>(cSceneData::cMaxLength));
        return false;
    }
    UBYTE head[5];
    cKVNetWriter writer(head, int(sizeof(head)));
    writer.Byte(cDataVersion);
    writer.Long(data.mLength);
    return WriteBytes(device, head, sizeof(head)) && WriteBytes(device, data.mData.get(), data.mLength) &&
           WriteBytes(device, &cDataSentinel, 1);
}

bool WriteScene(QIODevice& device, const cScene& scene)
{
    // The chain stops at the first part that fails, but bytes already sent stay on the device.
    // SaveScene keeps a partial scene off the disk by using the QByteArray overload.
    return WriteBytes(device, &cSceneVersion, 1) && WriteHeader(device, scene.mHeader) &&
           scene.StoreRecallFilters(device) && WriteData(device, scene.mData);
}

bool WriteScene(const cScene& scene, QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    // Truncate drops what the array held before, so it ends up with this scene alone.
    buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return WriteScene(buffer, scene);
}

bool SameFile(const cScene& scene, const cScene& other)
{
    // The header block holds each text up to its terminator and every other
    // field; the data block the length and the bytes used.
    return scene.mData.mLength <= cSceneData::cMaxLength && scene.mHeader == other.mHeader &&
           scene.mData == other.mData && scene.HasSameRecallFilters(other);
}

bool ReadScene(const QByteArray& bytes, cScene& scene)
{
    QBuffer buffer;
    // The data must be set before open, since QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadScene(buffer, scene);
}

bool ReadHeader(QIODevice& device, cSceneHeader& header)
{
    UBYTE version = 0;
    if (!ReadByte(device, version))
    {
        KV_ERR("Truncated Scene: no header");
        return false;
    }
    if (version != cHeaderVersion)
    {
        KV_ERR("Invalid Scene Header Version: %d", version);
        return false;
    }
    UBYTE block[cHeaderBlockLength];
    qint64 got = 0;
    if (!ReadBytes(device, block, cHeaderBlockLength, got))
    {
        KV_ERR("Truncated Scene Header Required %d Actual %d", cHeaderBlockLength, int(got));
        return false;
    }
    // The sentinel is the last byte of the block. A mismatch shows that the fields before it are
    // not laid out as expected, so none of them is parsed.
    if (block[cHeaderBlockLength - 1] != cHeaderSentinel)
    {
        KV_ERR("Unexpected SceneHeader Data sentinel: %d", block[cHeaderBlockLength - 1]);
        return false;
    }
    // The fields below use up the block exactly: 20 + 300 bytes of text, 2 for the time, 4 flags
    // and the sentinel make 327. Their order must match WriteHeader.
    cKVNetReader reader(block, cHeaderBlockLength);
    cSceneHeader read;
    // A 20-character name fills its field without a terminator.
    reader.Bytes(reinterpret_cast<UBYTE*>(read.mName), cSceneHeader::cMaxNameLength);
    reader.Bytes(reinterpret_cast<UBYTE*>(read.mDescription), cSceneHeader::cMaxDescriptionLength);
    read.mCrossFadeTime = reader.Word();
    read.mLocked = UBYTEToBool(reader.Byte());
    read.mHasData = UBYTEToBool(reader.Byte());
    read.mHasRecallFilters = UBYTEToBool(reader.Byte());
    read.mHasEmbeddedRecalls = UBYTEToBool(reader.Byte());
    header = read;
    return true;
}

bool ReadData(QIODevice& device, cSceneData& data)
{
    UBYTE version = 0;
    if (!ReadByte(device, version))
    {
        KV_ERR("Truncated Scene: no data block");
        return false;
    }
    if (version != cDataVersion)
    {
        KV_ERR("Invalid Scene Data Version: %d", version);
        return false;
    }
    UBYTE lengthBytes[4];
    qint64 got = 0;
    if (!ReadBytes(device, lengthBytes, 4, got))
    {
        KV_ERR("Truncated Scene: no data length");
        return false;
    }
    cKVNetReader lengthReader(lengthBytes, 4);
    const ULONG length = lengthReader.Long();
    // The length comes from the file and sets how much is stored in read.mData, so it must be
    // bounded before that read. 299,999 passes and 300,000 is refused.
    if (length > cSceneData::cMaxLength)
    {
        KV_ERR("Scene data length %lu refused: a scene holds at most %lu bytes", static_cast<unsigned long>(length),
               static_cast<unsigned long>(cSceneData::cMaxLength));
        return false;
    }
    cSceneData read;
    if (!ReadBytes(device, read.mData.get(), length, got))
    {
        KV_ERR("Truncated Scene Required %d Actual %d", int(length), int(got));
        return false;
    }
    UBYTE sentinel = 0;
    // A missing byte leaves sentinel at 0, so the trace then shows 0.
    if (!ReadByte(device, sentinel) || sentinel != cDataSentinel)
    {
        KV_ERR("Invalid Scene SentinelData: %d, Bytes: %d", sentinel, int(length));
        return false;
    }
    read.mLength = length;
    // Length and bytes change hands together, after the sentinel has confirmed where the data
    // ends.
    data.Swap(read);
    return true;
}

bool ReadScene(QIODevice& device, cScene& scene)
{
    UBYTE version = 0;
    if (!ReadByte(device, version))
    {
        KV_ERR("Truncated Scene: empty");
        return false;
    }
    if (version != cSceneVersion)
    {
        KV_ERR("Invalid Scene Version: %d", version);
        return false;
    }
    // The scratch scene is of the same kind as scene, so RestoreRecallFilters parses the right
    // block. The stream has no overall length or part offsets: each reader must consume exactly
    // its own bytes, or the next one starts in the wrong place.
    const std::unique_ptr<cScene> scratch = scene.CreateEmptyScene();
    if (!scratch || !ReadHeader(device, scratch->mHeader))
        return false;
    if (!scratch->RestoreRecallFilters(device))
    {
        KV_ERR("Scene refused: its recall filter block is not valid");
        return false;
    }
    if (!ReadData(device, scratch->mData))
        return false;
    // Reading stops after the data sentinel; anything further on the device is left unread.
    scene.Take(*scratch);
    return true;
}

QString FileName(UWORD scene)
{
    // File names count from 1 and scene numbers from 0, so scene 0 is "Scene 1.dat".
    // SceneNumberFromFileName takes the 1 off again.
    return QStringLiteral("Scene %1.dat").arg(unsigned(scene) + 1);
}

bool SceneNumberFromFileName(const QString& fileName, UWORD& scene)
{
    // The anchors cover the whole name, so a path prefix or a trailing newline fails to match.
    // With three digits at most, toUInt cannot overflow, and the range check below turns away 501
    // to 999. "Scene 12.dat" and "Scene12.dat" both give 11, while "Scene 012.dat" does not match.
    static const QRegularExpression sForm(QStringLiteral("\\AScene ?([1-9][0-9]{0,2})\\.dat\\z"));
    const QRegularExpressionMatch match = sForm.match(fileName);
    if (!match.hasMatch())
        return false;
    const unsigned number = match.captured(1).toUInt();
    if (number < 1 || number > MAX_SCENES)
        return false;
    scene = UWORD(number - 1);
    return true;
}

// When the result is false, path keeps its old value.
bool ScenePathInFolder(const QString& folder, const QString& fileName, QString& path)
{
    UWORD scene = 0;
    if (folder.isEmpty() || !SceneNumberFromFileName(fileName, scene))
        return false;
    // Made absolute and cleaned first, so that the comparison below sees two paths of the same
    // form. Folder "/shows/a/../b" with "Scene 3.dat" gives "/shows/b/Scene 3.dat", whose parent
    // is "/shows/b".
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const QString candidate = QDir::cleanPath(cleanFolder + QLatin1Char('/') + fileName);
    if (QFileInfo(candidate).absolutePath() != cleanFolder)
        return false;
    path = candidate;
    return true;
}
}

// The stream operators drop the success flag. A caller that must know whether the transfer worked
// calls the SceneFile function instead.
QIODevice& operator<<(QIODevice& device, const cScene& scene)
{
    SceneFile::WriteScene(device, scene);
    return device;
}

QIODevice& operator>>(QIODevice& device, cScene& scene)
{
    SceneFile::ReadScene(device, scene);
    return device;
}

QIODevice& operator<<(QIODevice& device, const cSceneHeader& header)
{
    SceneFile::WriteHeader(device, header);
    return device;
}

QIODevice& operator>>(QIODevice& device, cSceneHeader& header)
{
    SceneFile::ReadHeader(device, header);
    return device;
}

QIODevice& operator<<(QIODevice& device, const cSceneData& data)
{
    SceneFile::WriteData(device, data);
    return device;
}

QIODevice& operator>>(QIODevice& device, cSceneData& data)
{
    SceneFile::ReadData(device, data);
    return device;
}

// ---------------------------------------------------------------------------

cSceneStorageManagerBase::~cSceneStorageManagerBase() = default;

namespace SceneStorage
{
// An unknown value falls past the switch and gives an empty folder, for which ScenePath has no
// path and MakeFolder refuses.
QString LocationFolder(cZEMSceneStorageManager::eStorageLocation location)
{
    switch (location)
    {
    case cZEMSceneStorageManager::eSurfaceSceneStorage:
        return cFileLocations::SurfaceScenesDirectory();
    case cZEMSceneStorageManager::eDedodUriSceneStorage:
        return cFileLocations::DedodUriScenesDirectory();
    case cZEMSceneStorageManager::eImportSceneStorage:
        return cFileLocations::SceneImportScenesDirectory();
    }
    KV_ERR("Unknown scene storage location");
    return QString();
}

QString WithSeparator(const QString& folder)
{
    // An empty folder must stay empty: with a slash added it would name the root of the file
    // system.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QLatin1Char('/');
}

bool MakeFolder(const QString& folder)
{
    if (folder.isEmpty())
    {
        KV_ERR("Scene store has no folder");
        return false;
    }
    if (QDir().mkpath(folder))
        return true;
    KV_ERR("Unable to create path %s", qPrintable(QDir(folder).absolutePath()));
    return false;
}
}

cZEMSceneStorageManager::cZEMSceneStorageManager(eStorageLocation location)
    : cZEMSceneStorageManager(SceneStorage::LocationFolder(location))
{
}

cZEMSceneStorageManager::cZEMSceneStorageManager(const QString& folder)
    : mFolder(SceneStorage::WithSeparator(folder))
{
    // The result is not used: a store whose folder could not be made is still constructed, and
    // SaveScene tries again.
    if (!mFolder.isEmpty())
        SceneStorage::MakeFolder(mFolder);
}

cZEMSceneStorageManager::~cZEMSceneStorageManager() = default;

bool cZEMSceneStorageManager::IsFiledScene(UWORD scene)
{
    // The two named numbers get a file through the same FileName rule, but SceneNumberFromFileName
    // never returns a number of MAX_SCENES or above.
    return scene < MAX_SCENES || scene == LOOPBACK_TEST_SCENE || scene == COPY_BUFFER_SCENE;
}

QString cZEMSceneStorageManager::ScenePath(UWORD scene) const
{
    // The empty result covers both a store without a folder and a number without a file, so
    // callers need a single test.
    if (mFolder.isEmpty() || !IsFiledScene(scene))
        return QString();
    return mFolder + SceneFile::FileName(scene);
}

bool cZEMSceneStorageManager::SaveScene(UWORD scene, cScene& value)
{
    // The scenes listed here give false without a trace, while an unknown number is traced further
    // down. False alone therefore does not mean a disk error.
    switch (scene)
    {
    case PREVIEW_SCENE:
    case UPDATE_BASE_SCENE:
    case UNDO_SCENE:
    case CURRENT_SETTINGS_SCENE:
        // Kept in memory only.
        return false;
    default:
        break;
    }
    if (!IsFiledScene(scene))
    {
        KV_ERR("SaveScene called with unhandled scene number: %d", scene);
        return false;
    }
    // Repeated on each save because the folder may have gone since construction. It also refuses
    // an empty folder, so ScenePath below has a path to give.
    if (!SceneStorage::MakeFolder(mFolder))
        return false;
    // The whole file is built in memory first: a scene that cannot be
    // written never touches the disk.
    QByteArray bytes;
    if (!SceneFile::WriteScene(value, bytes))
    {
        KV_ERR("Scene %d not saved: it could not be written", scene + 1);
        return false;
    }
    const QString path = ScenePath(scene);
    // Written beside the old file and renamed over it only when complete.
    // Unbuffered, so that a short write (a full disk) shows in the count
    // instead of being lost in a buffered flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    qint64 written = 0;
    while (written < bytes.size())
    {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    // The short circuit keeps commit from running after an incomplete write, which could otherwise
    // replace the old scene with a cut-off one.
    if (written != bytes.size() || !file.commit())
    {
        KV_ERR("Could not write file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        file.cancelWriting();
        return false;
    }
    return true;
}

bool cZEMSceneStorageManager::LoadScene(UWORD scene, cScene& value)
{
    const QString path = ScenePath(scene);
    if (path.isEmpty())
    {
        KV_ERR("LoadScene called with unhandled scene number: %d", scene);
        return false;
    }
    QFile file(path);
    // A missing file is treated as an empty slot: value is reset and nothing is traced. The
    // failures after this point leave value as it was.
    if (!file.exists())
    {
        value.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    if (!SceneFile::ReadScene(file, value))
    {
        KV_ERR("Scene %d refused: file %s is damaged", scene + 1, qPrintable(path));
        return false;
    }
    return true;
}

bool cZEMSceneStorageManager::LoadScene(QIODevice& device, cScene& value)
{
    return SceneFile::ReadScene(device, value);
}

bool cZEMSceneStorageManager::LoadSceneHeader(UWORD scene, cSceneHeader& header)
{
    const QString path = ScenePath(scene);
    if (path.isEmpty())
    {
        KV_ERR("LoadSceneHeader called with unhandled scene number: %d", scene);
        return false;
    }
    QFile file(path);
    if (!file.exists())
    {
        header.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    return LoadSceneHeader(scene, file, header);
}

// Reads just the start of a scene file, without its filters and data. The scene number serves the
// trace alone. SceneFile::ReadHeader leaves its target unchanged on failure; here the header is
// reset, so values from an earlier read do not linger.
bool cZEMSceneStorageManager::LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header)
{
    UBYTE version = 0;
    if (device.read(reinterpret_cast<char*>(&version), 1) != 1 || version != SceneFile::cSceneVersion)
    {
        KV_ERR("Invalid Scene Version: %d, Num: %d", version, scene);
        header.Reset();
        return false;
    }
    if (!SceneFile::ReadHeader(device, header))
    {
        header.Reset();
        return false;
    }
    return true;
}

void cZEMSceneStorageManager::DeleteScene(UWORD scene)
{
    const QString path = ScenePath(scene);
    if (path.isEmpty())
    {
        KV_ERR("DeleteScene called with unhandled scene number: %d", scene);
        return;
    }
    QFile file(path);
    // A file that is already missing counts as deleted and is not traced.
    if (file.exists() && !file.remove())
        KV_ERR("Failed to delete file %s", qPrintable(path));
}
