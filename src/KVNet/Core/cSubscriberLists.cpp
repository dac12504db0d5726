/*
 * Finds and edits subscriptions by splitting a parameter index into a page number and a slot, then
 * binary-searching the page's array for the slot's run. Adding puts an entry at the end of its
 * run, and both removals keep the order of what remains; the search depends on this ordering. An
 * index beyond the last page counts as having no subscriptions and changes nothing.
 */
#include "cSubscriberLists.h"

#include <algorithm>
#include <utility>

// Rounds up to whole pages: 65 parameters give (65 + 63) >> 6 = 2 pages, 0 give none.
cSubscriberLists::cSubscriberLists(UWORD numberOfParameters)
    : mPages((std::size_t(numberOfParameters) + cPageSize - 1) >> cPageShift)
{
}

// Index 130 lies in page 2 with slot 130 & 63 = 2. With no entry for the slot, both places are
// equal and mark where its first entry belongs, so Add can insert there directly.
std::pair<std::size_t, std::size_t> cSubscriberLists::RunOf(const tEntries& entries, UWORD index) const
{
    const UBYTE slot = UBYTE(index & (cPageSize - 1));
    const auto begin = std::lower_bound(entries.begin(), entries.end(), slot,
                                        [](const sSubscriber& s, UBYTE value) { return s.mSlot < value; });
    const auto end =
        std::upper_bound(begin, entries.end(), slot, [](UBYTE value, const sSubscriber& s) { return value < s.mSlot; });
    return {std::size_t(begin - entries.begin()), std::size_t(end - entries.begin())};
}

// Erasing leaves the heap array allocated; squeeze gives it back and returns to the inline place.
void cSubscriberLists::ReleaseIfEmpty(tEntries& entries)
{
    if (entries.isEmpty())
        entries.squeeze();
}

cSubscriberLists::sRun cSubscriberLists::Find(UWORD index) const
{
    const std::size_t page = index >> cPageShift;
    sRun run;
    if (page >= mPages.size())
        return run;
    const tEntries& entries = mPages[page];
    const auto place = RunOf(entries, index);
    // These point into the page's own array, so an insert or erase in that page can leave them
    // dangling.
    run.mBegin = entries.constData() + place.first;
    run.mEnd = entries.constData() + place.second;
    return run;
}

// Looks through the whole run, because one subscriber may stand there once per method. The
// datagram flag is not compared: adding the same method again with another flag returns false and
// keeps the old flag.
bool cSubscriberLists::Add(UWORD index, UWORD connectionId, UWORD handle, UWORD method, UBYTE datagram, bool& listed)
{
    listed = false;
    const std::size_t page = index >> cPageShift;
    if (page >= mPages.size())
        return false;
    tEntries& entries = mPages[page];
    const auto place = RunOf(entries, index);
    for (std::size_t at = place.first; at < place.second; ++at)
    {
        const sSubscriber& entry = entries[int(at)];
        if (entry.mConnectionId != connectionId || entry.mHandle != handle)
            continue;
        if (entry.mMethod == method)
            return false;
        listed = true;
    }
    const sSubscriber entry{UBYTE(index & (cPageSize - 1)), datagram, connectionId, handle, method};
    Insert(entries, place.second, entry);
    return true;
}

void cSubscriberLists::Insert(tEntries& entries, std::size_t at, const sSubscriber& entry)
{
    // Most pages hold a few subscriptions for the whole run: a full array
    // grows by one place while it is small, where doubling would leave up
    // to half of it unused, and by half of itself once it is large.
    const int size = entries.size();
    // Reserving first keeps insert from choosing its own growth: a full array of 15 goes to 16,
    // one of 16 to 24. The iterator is taken afterwards, since reserve may move the entries.
    if (size == entries.capacity())
        entries.reserve(std::size_t(size) < cExactGrowthUpTo ? size + 1 : size + size / 2);
    entries.insert(entries.cbegin() + std::ptrdiff_t(at), entry);
}

bool cSubscriberLists::Remove(UWORD index, UWORD connectionId, UWORD handle, UWORD method, bool& stillListed)
{
    stillListed = false;
    const std::size_t page = index >> cPageShift;
    if (page >= mPages.size())
        return false;
    tEntries& entries = mPages[page];
    const auto place = RunOf(entries, index);
    const auto same = [&](const sSubscriber& s) { return s.mConnectionId == connectionId && s.mHandle == handle; };
    for (std::size_t at = place.second; at > place.first; --at)
    {
        const auto it = entries.begin() + std::ptrdiff_t(at - 1);
        if (!same(*it) || it->mMethod != method)
            continue;
        entries.erase(it);
        // The erase shortened the run by one: [4, 7) is now [4, 6), hence second - 1.
        stillListed = std::any_of(entries.begin() + std::ptrdiff_t(place.first),
                                  entries.begin() + std::ptrdiff_t(place.second - 1), same);
        ReleaseIfEmpty(entries);
        return true;
    }
    return false;
}

void cSubscriberLists::RemoveAll(UWORD index, UWORD connectionId, UWORD handle)
{
    const std::size_t page = index >> cPageShift;
    if (page >= mPages.size())
        return;
    tEntries& entries = mPages[page];
    const auto place = RunOf(entries, index);
    const auto begin = entries.begin() + std::ptrdiff_t(place.first);
    const auto end = entries.begin() + std::ptrdiff_t(place.second);
    // Only the run is compacted, so the subscriber's entries on other parameters of the page stay,
    // and the survivors keep their order.
    entries.erase(
        std::remove_if(begin, end,
                       [&](const sSubscriber& s) { return s.mConnectionId == connectionId && s.mHandle == handle; }),
        end);
    ReleaseIfEmpty(entries);
}

std::size_t cSubscriberLists::Count() const
{
    std::size_t count = 0;
    for (const tEntries& entries : mPages)
        count += std::size_t(entries.size());
    return count;
}

std::size_t cSubscriberLists::HeldBytes() const
{
    // Counts capacity rather than size, so reserved but unused places are included.
    std::size_t bytes = sizeof(*this) + mPages.capacity() * sizeof(tEntries);
    // A page's one inline place is part of the page.
    for (const tEntries& entries : mPages)
        if (entries.capacity() > 1)
            bytes += std::size_t(entries.capacity()) * sizeof(sSubscriber);
    return bytes;
}
