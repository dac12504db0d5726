#pragma once

// Who is subscribed to which parameter of one network object. The
// subscriptions of a page of 64 parameters lie in one array, by parameter
// and, within a parameter's run, oldest first; a page holds only what is
// subscribed and has no array while nobody listens to it. So an object with
// tens of thousands of parameters costs nothing for the ones nobody listens
// to, and a small one no list per parameter. Dispatch thread only.

#include "KVTypes.h"

#include <QVarLengthArray>

#include <cstddef>
#include <vector>

class cSubscriberLists
{
public:
    struct sSubscriber
    {
        // The parameter's place in its page.
        UBYTE mSlot;
        // Non-zero: informed messages go as datagrams.
        UBYTE mDatagram;
        UWORD mConnectionId;
        UWORD mHandle;
        // The method the subscriber wants on the informed messages.
        UWORD mMethod;
    };
    // A parameter's subscriptions, oldest first: walked backwards, newest
    // first. Valid until the lists next change.
    struct sRun
    {
        const sSubscriber* mBegin = nullptr;
        const sSubscriber* mEnd = nullptr;
        bool empty() const { return mBegin == mEnd; }
        std::size_t size() const { return std::size_t(mEnd - mBegin); }
    };

    explicit cSubscriberLists(UWORD numberOfParameters);

    sRun Find(UWORD index) const;
    // Adds the subscription as the parameter's newest; false when the same
    // subscriber already stands there with the same method. listed: whether
    // the subscriber stood on the parameter before.
    bool Add(UWORD index, UWORD connectionId, UWORD handle, UWORD method, UBYTE datagram, bool& listed);
    // Removes the subscriber's newest entry with the method; false when there
    // is none. stillListed: whether the subscriber stands on the parameter
    // after.
    bool Remove(UWORD index, UWORD connectionId, UWORD handle, UWORD method, bool& stillListed);
    // Removes every entry of the subscriber from the parameter.
    void RemoveAll(UWORD index, UWORD connectionId, UWORD handle);
    // Calls visit(index, run) for every parameter subscribed to, in parameter order.
    template<typename tVisit>
    void ForEachRun(tVisit&& visit) const
    {
        for (std::size_t page = 0; page < mPages.size(); ++page)
        {
            const tEntries& entries = mPages[page];
            const sSubscriber* const last = entries.constData() + entries.size();
            for (const sSubscriber* begin = entries.constData(); begin != last;)
            {
                const sSubscriber* end = begin + 1;
                while (end != last && end->mSlot == begin->mSlot)
                    ++end;
                sRun run;
                run.mBegin = begin;
                run.mEnd = end;
                visit(UWORD((page << cPageShift) + begin->mSlot), run);
                begin = end;
            }
        }
    }
    // The subscriptions held, over every parameter.
    std::size_t Count() const;
    // Bytes held, for measuring.
    std::size_t HeldBytes() const;

private:
    static constexpr int cPageShift = 6;
    static constexpr int cPageSize = 1 << cPageShift;
    // A page's subscriptions; the one of a page with a single subscriber,
    // the most common, lies in the page itself.
    using tEntries = QVarLengthArray<sSubscriber, 1>;

    // Up to this many entries a page's array is sized to what it holds.
    static constexpr std::size_t cExactGrowthUpTo = 16;

    // Puts entry at place at of the page's array.
    static void Insert(tEntries& entries, std::size_t at, const sSubscriber& entry);
    // The place of the parameter's run in its page's array, [first, second).
    std::pair<std::size_t, std::size_t> RunOf(const tEntries& entries, UWORD index) const;
    // Gives the array of a page left without subscriptions back.
    static void ReleaseIfEmpty(tEntries& entries);

    std::vector<tEntries> mPages;
};
