#pragma once

// A scene kind for the scene model and file tests: its recall-filter block is
// a version byte 1, two flag bytes and the closing byte 0xC3 (f = 4), and it
// can be told to refuse its block on store, as a full disk would.

#include "ZEMCommon/Scenes/cScene.h"

#include <QIODevice>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class cTestScene : public cScene
{
public:
    static constexpr int cBlockLength = 4;
    static constexpr char cClosingByte = char(0xC3);

    void Reset() override
    {
        cScene::Reset();
        mFlags[0] = mFlags[1] = 0;
    }
    bool StoreRecallFilters(QIODevice& device) const override
    {
        if (mFailStore)
            return false;
        const char block[cBlockLength] = {1, char(mFlags[0]), char(mFlags[1]), cClosingByte};
        return device.write(block, cBlockLength) == cBlockLength;
    }
    bool RestoreRecallFilters(QIODevice& device) override
    {
        char block[cBlockLength] = {};
        if (device.read(block, cBlockLength) != cBlockLength || block[0] != 1 || block[3] != cClosingByte)
            return false;
        mFlags[0] = UBYTE(block[1]);
        mFlags[1] = UBYTE(block[2]);
        return true;
    }
    std::unique_ptr<cScene> CreateEmptyScene() const override { return std::make_unique<cTestScene>(); }
    void CopyRecallFilters(const cScene& other) override
    {
        const auto& test = static_cast<const cTestScene&>(other);
        mFlags[0] = test.mFlags[0];
        mFlags[1] = test.mFlags[1];
    }

    bool operator==(const cTestScene& other) const
    {
        return mHeader == other.mHeader && mData == other.mData && mFlags[0] == other.mFlags[0] &&
               mFlags[1] == other.mFlags[1];
    }

    UBYTE mFlags[2] = {};
    bool mFailStore = false;
};

// Appends one record of the name and status bytes.
inline void AddTestRecord(cSceneData& data, const char* name, std::vector<UBYTE> status)
{
    data.AddRecord(name, status.data(), ULONG(status.size()));
}

// The names of the records in order.
inline std::vector<std::string> RecordNames(const cSceneData& data)
{
    std::vector<std::string> names;
    sSceneRecord record;
    for (ULONG offset = 0; data.GetRecord(offset, record); offset += record.mSize)
        names.emplace_back(record.mName);
    return names;
}
