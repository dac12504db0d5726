/*
 * Reads the embedded recall records out of a scene's data and writes the text of their list rows.
 * Read walks the records by offset, picks those with the embedded recall name and hands them to
 * ReadOne, which decodes the status. It stops at the first failure and keeps what it has read. The
 * functions hold no state between calls.
 */
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cScene.h"

#include <QCoreApplication>

#include <cstring>

int EmbeddedRecallRecords::ReadOne(const sSceneRecord& record, sEmbeddedRecallRecord& recall)
{
    cKVNetReader in(record.mStatus, int(record.mStatusLength));
    const UBYTE version = in.Byte();
    if (in.Failed())
    {
        KV_ERR("Embedded recall record without status");
        return -1;
    }
    // The layout after the version byte is known for version 1 alone, so another version returns
    // with recall untouched.
    if (version != sEmbeddedRecallRecord::cVersion)
        return version;
    recall.mTarget = in.Word();
    recall.mDelay = in.Word();
    const char* name = in.String();
    // The order matters: the name is measured only after a successful read.
    if (in.Failed() || std::strlen(name) > size_t(sEmbeddedRecallRecord::cMaxUnitNameLength))
    {
        KV_ERR("Embedded recall record malformed");
        return -1;
    }
    recall.mUnitName = name;
    return version;
}

bool EmbeddedRecallRecords::Read(const cSceneData& data, std::vector<sEmbeddedRecallRecord>& records)
{
    ULONG offset = 0;
    UWORD ordinal = 0;
    while (offset < data.mLength)
    {
        sSceneRecord record;
        if (!data.GetRecord(offset, record))
        {
            KV_ERR("Scene data: malformed record at offset %lu", static_cast<unsigned long>(offset));
            return false;
        }
        offset += record.mSize;
        if (std::strcmp(record.mName, cEmbeddedSceneRecallObjectName) != 0)
            continue;
        sEmbeddedRecallRecord recall;
        const int version = ReadOne(record, recall);
        if (version < 0)
            return false;
        // Counted for other versions too: versions 1, 2, 1 give the kept records ordinals 0 and 2.
        recall.mOrdinal = ordinal++;
        if (version == sEmbeddedRecallRecord::cVersion)
            records.push_back(std::move(recall));
    }
    return true;
}

QString EmbeddedRecallRecords::RowText(const sEmbeddedRecallRecord& record)
{
    // 1/256 s per step, so one minute is 15360 steps.
    constexpr int cStepsPerMinute = 256 * 60;
    // Target 4 with delay 15744 gives "Scene 5" and "1m 1.5s": 15744 / 15360 is 1, and the 384
    // steps left are 1.5 s.
    QString row = QString::fromLocal8Bit(record.mUnitName.c_str()) + QStringLiteral(" - Scene ") +
                  QString::number(int(record.mTarget) + 1) + QStringLiteral(" - Delay ");
    if (record.mDelay >= cStepsPerMinute)
        row += QString::number(record.mDelay / cStepsPerMinute) +
               QCoreApplication::translate("QObject", "m", "Units: minutes") + QLatin1Char(' ');
    row += QString::number(double(record.mDelay % cStepsPerMinute) / 256.0, 'f', 1) +
           QCoreApplication::translate("QObject", "s", "Units: seconds");
    return row;
}
