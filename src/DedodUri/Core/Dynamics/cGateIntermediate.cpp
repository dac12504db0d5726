/*
 * Gives the shared cBlockIntermediate a constant table with the wire form of each gate parameter
 * and leaves all behaviour to that base; gains and time words alike travel as Word.
 */
#include "DedodUri/Core/Dynamics/cGateIntermediate.h"

#include "DedodUri/Core/Dynamics/cGate.h"

namespace
{
// In link order.
constexpr sBlockIntermediateParameter cGateIntermediateParameters[] = {
    {cGate::P_TYPE, eBlockWire::Byte, 0},    {cGate::P_THRESHOLD, eBlockWire::Word, 0},
    {cGate::P_DEPTH, eBlockWire::Word, 0},   {cGate::P_ATTACK, eBlockWire::Word, 0},
    {cGate::P_RELEASE, eBlockWire::Word, 0}, {cGate::P_HOLD, eBlockWire::Word, 0},
    {cGate::P_ENABLE, eBlockWire::Bool, 0},
};
}

cGateIntermediate::cGateIntermediate(const char* name, const char* gate, const char* partnerGate)
    : cBlockIntermediate(name, cGate::cNumberOfParameters, cGateIntermediateParameters, gate, partnerGate)
{
}
