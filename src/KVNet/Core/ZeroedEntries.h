#pragma once

// Large tables made whole at start (command rings, the router's handle
// tables, scene buffers), zeroed by the system: a table is made whole so that
// appending never allocates, and a page of it costs no memory until an entry
// on it is first written. The pages are mapped for the table itself, not
// taken from the heap: glibc raises its mapping threshold each time a large
// block is freed, after which a table of a few hundred kilobytes would come
// from heap pages used before, every one of them resident (and written over
// with zeros). Small tables come from the heap. For entries whose zero bytes
// are their empty value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace ZeroedEntries
{
// From this size a table has pages of its own.
constexpr std::size_t cMappedFromBytes = 64 * 1024;

struct sFree
{
    std::size_t mBytes = 0;
    void operator()(void* entries) const
    {
        if (mBytes >= cMappedFromBytes)
            ::munmap(entries, mBytes);
        else
            std::free(entries);
    }
};

template<typename tEntry>
using tEntries = std::unique_ptr<tEntry[], sFree>;

template<typename tEntry>
tEntries<tEntry> Make(std::size_t count)
{
    static_assert(std::is_trivially_copyable<tEntry>::value && std::is_trivially_destructible<tEntry>::value,
                  "an entry of zero bytes must be an empty entry");
    if (count > SIZE_MAX / sizeof(tEntry))
        throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(tEntry);
    void* entries = nullptr;
    if (bytes >= cMappedFromBytes)
    {
        entries = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (entries == MAP_FAILED)
            throw std::bad_alloc();
    }
    else
    {
        entries = std::calloc(count, sizeof(tEntry));
        if (!entries && count > 0)
            throw std::bad_alloc();
    }
    return tEntries<tEntry>(static_cast<tEntry*>(entries), sFree{bytes});
}
} // namespace ZeroedEntries
