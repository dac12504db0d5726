#include "DedodUri/Core/Channels/cDelayIntermediate.h"

#include "DedodUri/Core/Channels/cDelay.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

namespace
{
constexpr sBlockIntermediateParameter cDelayIntermediateParameters[] = {
    {cDelay::P_DELAY, eBlockWire::Word, 0},
    {cDelay::P_BYPASS, eBlockWire::Bool, 0},
};
}

// Unlike the other blocks, the partner's links carry an initial send: the
// right-hand delay starts from the front end's values at once.
cDelayIntermediate::cDelayIntermediate(const char* name, const char* delay, const char* partnerDelay)
    : cBlockIntermediate(name, cDelay::cNumberOfParameters, cDelayIntermediateParameters, delay, nullptr)
{
    if (partnerDelay)
        for (const sBlockIntermediateParameter& parameter : cDelayIntermediateParameters)
            CreateAssignmentsUtility(name, parameter.mMethod, partnerDelay, parameter.mMethod, false, 0, 1);
}
