// A large table made whole at start costs only the pages written to it, even
// after the heap has recycled large blocks; every entry reads as empty.

#include "KVNet/Core/ZeroedEntries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace
{
struct sEntry
{
    std::uint16_t mAddress;
    std::uint32_t mData[6];
    std::uint8_t mCount;
};

// Resident whole pages of the bytes [start, start + bytes).
std::size_t ResidentPages(const void* start, std::size_t bytes)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
    if (to <= from)
        return 0;
    std::vector<unsigned char> resident((to - from) / page);
    if (::mincore(reinterpret_cast<void*>(from), to - from, resident.data()) != 0)
        return SIZE_MAX;
    std::size_t count = 0;
    for (unsigned char flags : resident)
        count += flags & 1u;
    return count;
}

// Where the blocks go, so that the compiler keeps them.
void* volatile gSeen = nullptr;

void* WrittenBlock(std::size_t bytes)
{
    void* block = std::malloc(bytes);
    std::memset(block, 0x5a, bytes);
    gSeen = block;
    return block;
}

// What a running program's heap has been through before its tables are made:
// a large block freed (glibc then takes blocks below its size from the heap)
// and heap pages written and given back.
void RecycleLargeHeapBlocks()
{
    std::free(WrittenBlock(8 * 1024 * 1024));
    std::vector<void*> blocks;
    for (int i = 0; i < 16; ++i)
        blocks.push_back(WrittenBlock(512 * 1024));
    for (void* block : blocks)
        std::free(block);
}
} // namespace

TEST(ZeroedEntries, LargeTable_CostsOnlyThePagesWritten_AfterTheHeapRecycledLargeBlocks)
{
    RecycleLargeHeapBlocks();
    constexpr std::size_t cCount = 32768;
    const ZeroedEntries::tEntries<sEntry> entries = ZeroedEntries::Make<sEntry>(cCount);
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(ResidentPages(entries.get(), cCount * sizeof(sEntry)), 0u);

    entries[cCount / 2].mAddress = 7;
    EXPECT_LE(ResidentPages(entries.get(), cCount * sizeof(sEntry)), 2u);

    // Both ends and the middle read as empty entries.
    for (std::size_t index : {std::size_t(0), cCount / 2 + 1, cCount - 1})
    {
        EXPECT_EQ(entries[index].mAddress, 0u) << index;
        EXPECT_EQ(entries[index].mData[5], 0u) << index;
        EXPECT_EQ(entries[index].mCount, 0u) << index;
    }
}

TEST(ZeroedEntries, TablesOfEverySize_AreEmptyAndWritableToTheirLastEntry)
{
    RecycleLargeHeapBlocks();
    // Below, at and above the size from which a table has pages of its own,
    // and an array entry as the router's name table has.
    for (std::size_t bytes :
         {std::size_t(1), ZeroedEntries::cMappedFromBytes - 1, ZeroedEntries::cMappedFromBytes, std::size_t(300000)})
    {
        ZeroedEntries::tEntries<unsigned char> table = ZeroedEntries::Make<unsigned char>(bytes);
        ASSERT_NE(table, nullptr) << bytes;
        EXPECT_EQ(table[0], 0u) << bytes;
        EXPECT_EQ(table[bytes - 1], 0u) << bytes;
        table[bytes - 1] = 0xff;
        EXPECT_EQ(table[bytes - 1], 0xffu) << bytes;
        // Moved, as a ring's entries are when the ring is made.
        ZeroedEntries::tEntries<unsigned char> moved;
        moved = std::move(table);
        EXPECT_EQ(moved[bytes - 1], 0xffu) << bytes;
    }
    ZeroedEntries::tEntries<char[64]> names = ZeroedEntries::Make<char[64]>(60000);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names[59999][63], 0);
    std::strcpy(names[59999], "Last Handle");
    EXPECT_STREQ(names[59999], "Last Handle");
    EXPECT_EQ(names[0][0], 0);
}
