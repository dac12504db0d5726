/*
 * Hands the cBlockIntermediate base a one-row parameter table and the names of the two selects,
 * and adds no behaviour of its own.
 */
#include "DedodUri/Core/Dynamics/cSideChainSelectIntermediate.h"

#include "DedodUri/Core/Dynamics/cSideChainSelect.h"

namespace
{
// The constructor passes cNumberOfParameters separately; it is not derived from this array's
// length.
constexpr sBlockIntermediateParameter cSideChainSelectIntermediateParameters[] = {
    {cSideChainSelect::P_SOURCE, eBlockWire::Record, 2},
};
}

cSideChainSelectIntermediate::cSideChainSelectIntermediate(const char* name, const char* select,
                                                           const char* partnerSelect)
    : cBlockIntermediate(name, cSideChainSelect::cNumberOfParameters, cSideChainSelectIntermediateParameters, select,
                         partnerSelect)
{
}
