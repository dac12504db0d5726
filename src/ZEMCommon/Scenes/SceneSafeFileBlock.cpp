/*
 * Moves scene safes blocks between a device and memory in steps that must run in order.
 * ReadVersion takes the version byte and asks the caller's function for the data length, ReadData
 * fetches that many bytes, and CheckEnd is called once the records have been read from them. A
 * step that fails traces the reason and returns false.
 */
#include "ZEMCommon/Scenes/SceneSafeFileBlock.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

#include <QByteArray>
#include <QIODevice>

bool SceneSafeFileBlock::ReadVersion(QIODevice& device, const char* kind, int (*dataLength)(int), int& version,
                                     int& length)
{
    char versionByte = 0;
    if (device.read(&versionByte, 1) != 1)
    {
        KV_ERR("Truncated SceneSafesOrRecallFilter: no version byte - %s scene safes block refused", kind);
        return false;
    }
    // The cast keeps byte 0x80 at version 128 where char is signed; without it the version would
    // be -128.
    version = static_cast<UBYTE>(versionByte);
    length = dataLength(version);
    // A length of 0 or less is how dataLength reports a version it does not know.
    if (length <= 0)
    {
        KV_ERR("Invalid %s Scene Safes Or Recall Filter Version: %d", kind, version);
        return false;
    }
    return true;
}

bool SceneSafeFileBlock::ReadData(QIODevice& device, const char* kind, int version, int length, QByteArray& data)
{
    data = device.read(length);
    if (data.size() < length)
    {
        KV_ERR("Truncated SceneSafesOrRecallFilter: %d of %d bytes of version %d - %s scene safes block refused",
               static_cast<int>(data.size()), length, version, kind);
        return false;
    }
    return true;
}

bool SceneSafeFileBlock::CheckEnd(const cKVNetReader& reader, const QByteArray& data, UBYTE closing, const char* kind)
{
    // The 0 for empty data only serves the trace; the test below refuses an empty block even if
    // closing is 0.
    const UBYTE last = data.isEmpty() ? 0 : static_cast<UBYTE>(data.at(data.size() - 1));
    if (!reader.Failed() && reader.Remaining() == 0 && !data.isEmpty() && last == closing)
        return true;
    // The records did not end where the closing byte belongs, or it is another byte.
    KV_ERR("Unexpected %s Scene Safes Data length: %d (closing byte 0x%02X) - %s scene safes block refused", kind,
           reader.Offset() + 1 - static_cast<int>(data.size()), last, kind);
    return false;
}

bool SceneSafeFileBlock::Write(QIODevice& device, const char* kind, const char* data, int length)
{
    if (device.write(data, length) == length)
        return true;
    KV_ERR("%s Scene Safes Or Recall Filter not written: %s", kind, qPrintable(device.errorString()));
    return false;
}
