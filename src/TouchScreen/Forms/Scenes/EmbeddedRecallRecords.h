#pragma once

// The embedded recall records of a scene's data: the records named
// "Embedded Scene Recall" whose status is of version 1 (version; target
// number and delay, big-endian words; the unit name of at most 16 characters
// ending in NUL).

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <string>
#include <vector>

class cSceneData;
struct sSceneRecord;

struct sEmbeddedRecallRecord
{
    static constexpr UBYTE cVersion = 1;
    static constexpr int cMaxUnitNameLength = 16;

    // 0-based scene or patch number on the target unit.
    UWORD mTarget = 0;
    // In 1/256 s.
    UWORD mDelay = 0;
    std::string mUnitName;
    // Its place among all the scene's "Embedded Scene Recall" records, of
    // any version: the index the scene manager removes a record by.
    UWORD mOrdinal = 0;
};

namespace EmbeddedRecallRecords
{
// One "Embedded Scene Recall" record: its version byte, with recall filled
// for version 1; -1 (traced) when the status is empty, or of version 1 but
// running past its end or naming no unit within 16 characters.
int ReadOne(const sSceneRecord& record, sEmbeddedRecallRecord& recall);
// The version-1 records in order; records of another version are skipped.
// False (traced) when the data holds a malformed record or an embedded recall
// record whose status runs past its end or names no unit within 16
// characters; records holds what was read before it.
bool Read(const cSceneData& data, std::vector<sEmbeddedRecallRecord>& records);
// The recall list's row: "<unit> - Scene <n + 1> - Delay [<m>m ]<s.s>s", the
// unit letters translated.
QString RowText(const sEmbeddedRecallRecord& record);
}
