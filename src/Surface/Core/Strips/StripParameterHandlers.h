#pragma once

// How a strip kind takes the parameters of its family table: the method is
// decoded into (family, bus, index) and the kind's handler of that family is
// called. A kind holds one handler row per family of its table, in family
// order; a row without a handler leaves the message to the kind's base. Every
// kind states its table complete at compile time:
//
//     static constexpr StripParameterHandlers::sRow<cStripX, Fam::eFamily> cHandlers[] = {
//         {Fam::eOn, [](cStripX& s, cKVNetMessage& m, const Fam::sAddress& a) { s.NewOn(m, a.mBus); }},
//         {Fam::eLevel, StripParameterHandlers::cToBase},
//         ...
//     };
//     static_assert(StripParameterHandlers::EveryFamily(cHandlers), "...");
//     if (!StripParameterHandlers::Dispatch(*this, cHandlers, message))
//         cBase::EntrypointMessage(message);

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <cstddef>

namespace StripParameterHandlers
{
template<typename tStrip, typename tFamily>
using tHandler = void (*)(tStrip& strip, cKVNetMessage& message, const ParameterFamily::sAddress<tFamily>& address);

// A family the kind leaves to its base.
constexpr std::nullptr_t cToBase = nullptr;

template<typename tStrip, typename tFamily>
struct sRow
{
    tFamily mFamily;
    tHandler<tStrip, tFamily> mHandle;
};

// A handler for a family the kind takes and drops on purpose.
template<typename tStrip, typename tFamily>
void Ignore(tStrip&, cKVNetMessage&, const ParameterFamily::sAddress<tFamily>&)
{
}

// One row per family, in family order.
template<typename tStrip, typename tFamily, std::size_t N>
constexpr bool EveryFamily(const sRow<tStrip, tFamily> (&handlers)[N])
{
    if (std::size_t(tFamily::cNumberOfFamilies) != N)
        return false;
    for (std::size_t f = 0; f < N; ++f)
        if (std::size_t(handlers[f].mFamily) != f)
            return false;
    return true;
}

// Calls the handler of the message's family: false (nothing called) when the
// method is none of the table's or its family is left to the base.
template<typename tStrip, typename tFamily, std::size_t N>
bool Dispatch(tStrip& strip, const sRow<tStrip, tFamily> (&handlers)[N], cKVNetMessage& message)
{
    const ParameterFamily::sDecoded<tFamily> decoded = ParameterFamily::Decode<tFamily>(message.mMethod);
    if (!decoded)
        return false;
    const sRow<tStrip, tFamily>& row = handlers[std::size_t(decoded.mAddress.mFamily)];
    if (!row.mHandle)
        return false;
    row.mHandle(strip, message, decoded.mAddress);
    return true;
}
}
