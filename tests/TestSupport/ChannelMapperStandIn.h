#pragma once

// The engine's channel mapper ("Channel Mapper") as a probe that records what
// the patch-keeping clients send it: a new link to one of its patch tables, a
// record, gets nothing at once; its other parameters answer with their word.

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "TestSupport/cProbeObject.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace ChannelMapperStandIn
{
inline std::unique_ptr<cRecordServerStandIn> Make(UWORD parameters)
{
    namespace CMP = ChannelMapperProtocol;
    return std::make_unique<cRecordServerStandIn>(CMP::cName, parameters, [](UWORD method) {
        return std::any_of(std::begin(CMP::cPatchTables), std::end(CMP::cPatchTables),
                           [method](const CMP::sPatchTable& table) { return table.mMapperMethod == method; });
    });
}
} // namespace ChannelMapperStandIn
