#pragma once

// The entries of a command ring, zeroed by the system when the ring is made:
// a ring is made whole at start so that appending never allocates, and a
// page of its entries costs no memory until a command first reaches it. For
// entries whose zero bytes are their empty value.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace ZeroedEntries
{
struct sFree
{
    void operator()(void* entries) const { std::free(entries); }
};

template<typename tEntry>
using tEntries = std::unique_ptr<tEntry[], sFree>;

template<typename tEntry>
tEntries<tEntry> Make(std::size_t count)
{
    static_assert(std::is_trivially_copyable<tEntry>::value && std::is_trivially_destructible<tEntry>::value,
                  "an entry of zero bytes must be an empty entry");
    auto* entries = static_cast<tEntry*>(std::calloc(count, sizeof(tEntry)));
    if (!entries && count > 0)
        throw std::bad_alloc();
    return tEntries<tEntry>(entries);
}
} // namespace ZeroedEntries
