#pragma once

// The input gate's seven parameters as a table for the block parameter engine.

#include "DedodUri/Core/Channels/cBlockParameterTable.h"
#include "DedodUri/Core/Dynamics/cGate.h"

struct sGateParameters
{
    static const sBlockParameter<cGate> cRows[cGate::cNumberOfParameters];
    static const cBlockParameterTable<cGate> cTable;
};
