#pragma once

// Where a link begins and ends, and the links of a table. An address is one
// parameter of a named object: the object's name (made from its header's
// pattern where an object has many instances) and the parameter by family,
// bus and index, which the address turns into the method and the payload
// width once, from the family table of the object's protocol header:
//
//     ParameterLink::At(InputMixerProtocol::cName, InputMixerProtocol::eMute, 5)
//     ParameterLink::At(KVNetName::Format(GateProtocol::cInputChannelNamePattern, 3), GateProtocol::eDepth)
//
// A parameter outside every family table (a driver's own value, a
// selector's parameter) is named by its method alone (AtMethod), its width
// unknown. A row links two addresses ({from, to, both ways, sync}); Make
// queues a table of rows on the system builder, in order, as links or as
// their removal.

#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ParameterLink
{
// Make's remove argument: link, or remove the links.
constexpr UBYTE cLink = 0;
constexpr UBYTE cRemove = 255;
// A row's sync: the source's value is sent at once, or not.
constexpr UBYTE cSync = 1;
constexpr UBYTE cNoSync = 0;

struct sAddress
{
    std::string mObject;
    UWORD mMethod = 0;
    // Bytes of the parameter's value; 0 where no family table gives it.
    UBYTE mPayload = 0;
    // The family's number in its table, or -1 for an address by method alone.
    int mFamily = -1;
    UBYTE mBus = 0;
    UBYTE mIndex = 0;

    bool HasFamily() const { return mFamily >= 0; }
};

// A family's parameter. The caller keeps bus and index within the family
// (ParameterFamily::Contains); Valid says whether they are.
template<typename tFamily>
sAddress At(std::string object, tFamily family, UBYTE bus = 0, UBYTE index = 0)
{
    sAddress address;
    address.mObject = std::move(object);
    address.mMethod = ParameterFamily::Method(family, bus, index);
    address.mPayload = UBYTE(ParameterFamily::PayloadSize(family));
    address.mFamily = int(family);
    address.mBus = bus;
    address.mIndex = index;
    return address;
}

template<typename tFamily>
sAddress At(const char* object, tFamily family, UBYTE bus = 0, UBYTE index = 0)
{
    return At(std::string(object ? object : ""), family, bus, index);
}

template<typename tFamily>
bool Valid(tFamily family, int bus, int index = 0)
{
    return ParameterFamily::Contains(family, bus, index);
}

// A parameter no family table holds, by its method.
inline sAddress AtMethod(std::string object, UWORD method)
{
    sAddress address;
    address.mObject = std::move(object);
    address.mMethod = method;
    return address;
}
// A missing name (null) makes an address that names no object, which no
// link takes.
inline sAddress AtMethod(const char* object, UWORD method)
{
    return AtMethod(std::string(object ? object : ""), method);
}

// One family of any table, its table's type set aside, for a table whose
// rows name families of several objects' kinds (a routing record names the
// on, level, pre/post and pan blocks of whichever mixer sends). None: no
// family, base 0.
struct sFamily
{
    int mFamily = -1;
    UWORD mBase = 0;
    UBYTE mPayload = 0;
    // The address of a method of the family's table, by the family it lies in.
    sAddress (*mAt)(std::string object, UWORD method) = nullptr;

    constexpr bool Named() const { return mFamily >= 0; }
};

// The address of a method of tFamily's table: the family, bus and index it
// decodes to, or the method alone where it lies in no family.
template<typename tFamily>
sAddress AtMethodOf(std::string object, UWORD method)
{
    const ParameterFamily::sDecoded<tFamily> decoded = ParameterFamily::Decode<tFamily>(method);
    if (decoded)
    {
        sAddress address = At(object, decoded.mAddress.mFamily, decoded.mAddress.mBus, decoded.mAddress.mIndex);
        if (address.mMethod == method)
            return address;
    }
    return AtMethod(std::move(object), method);
}

template<typename tFamily>
constexpr sFamily FamilyOf(tFamily family)
{
    return {int(family), ParameterFamily::Base(family), UBYTE(ParameterFamily::PayloadSize(family)),
            &AtMethodOf<tFamily>};
}

// The parameter offset methods past the family's first. A block may run on
// into the families after it (an input's wedge switches, then its IEM
// switches): the address names the family the parameter lies in.
inline sAddress AtOffset(std::string object, const sFamily& family, int offset)
{
    const UWORD method = UWORD(family.mBase + offset);
    if (!family.mAt)
        return AtMethod(std::move(object), method);
    return family.mAt(std::move(object), method);
}

struct sRow
{
    sAddress mFrom;
    sAddress mTo;
    bool mBothWays = true;
    UBYTE mSync = cSync;
};

// Whether the row can be linked: both objects named, each name within a
// link record (a longer one would be cut to another object's name), and
// where both ends know their width, the same width (a byte linked to a word
// would be read short or long at the other end). A row that cannot is
// traced.
inline bool Linkable(const sRow& row)
{
    if (row.mFrom.mObject.empty() || row.mTo.mObject.empty())
    {
        KV_ERR("Parameter link: %s %u to %s %u names no object; not linked", row.mFrom.mObject.c_str(),
               unsigned(row.mFrom.mMethod), row.mTo.mObject.c_str(), unsigned(row.mTo.mMethod));
        return false;
    }
    constexpr std::size_t cLongest = sParameterLinkingCommand::cPathSize - 1;
    if (row.mFrom.mObject.size() > cLongest || row.mTo.mObject.size() > cLongest)
    {
        KV_ERR("Parameter link: Link name does not fit a link record: %.60s... to %.60s...; not linked",
               row.mFrom.mObject.c_str(), row.mTo.mObject.c_str());
        return false;
    }
    if (row.mFrom.mPayload != 0 && row.mTo.mPayload != 0 && row.mFrom.mPayload != row.mTo.mPayload)
    {
        KV_ERR("Parameter link: %s %u (%u bytes) and %s %u (%u bytes) differ in width; not linked",
               row.mFrom.mObject.c_str(), unsigned(row.mFrom.mMethod), unsigned(row.mFrom.mPayload),
               row.mTo.mObject.c_str(), unsigned(row.mTo.mMethod), unsigned(row.mTo.mPayload));
        return false;
    }
    return true;
}

// The link record of a row (or of its removal), as the system builder takes it.
inline sParameterLinkingCommand Command(const sRow& row, UBYTE remove)
{
    return CreateLinkingCommand(row.mFrom.mObject.c_str(), row.mFrom.mMethod, row.mTo.mObject.c_str(), row.mTo.mMethod,
                                row.mBothWays, remove, row.mSync);
}

// Queues the link of every row that can be linked (or its removal), in order.
template<typename tRows>
void Make(const tRows& rows, UBYTE remove)
{
    for (const sRow& row : rows)
        if (Linkable(row))
            CreateAssignmentsUtility(row.mFrom.mObject.c_str(), row.mFrom.mMethod, row.mTo.mObject.c_str(),
                                     row.mTo.mMethod, row.mBothWays, remove, row.mSync);
}
inline void Make(std::initializer_list<sRow> rows, UBYTE remove)
{
    Make<std::initializer_list<sRow>>(rows, remove);
}
} // namespace ParameterLink
