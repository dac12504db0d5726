#include "DedodUri/Core/Processors/DSPConstTables.h"

// The DSP programs' data is not carried by the desktop build, which drives no
// DSP: these stand in for it with the same sizes, so every load queues the
// same number of words at the same addresses.
const ULONG MONITOR_DSP_CORE0_XMEM_CONST_TABLE[DSPConstTables::cConstTableWords] = {};
const ULONG MONITOR_DSP_CORE0_YMEM_CONST_TABLE[DSPConstTables::cConstTableWords] = {};
const ULONG MONITOR_DSP_CORE1_XMEM_CONST_TABLE[DSPConstTables::cConstTableWords] = {};
const ULONG MONITOR_DSP_CORE1_YMEM_CONST_TABLE[DSPConstTables::cConstTableWords] = {};
const ULONG FX_DSP_XMEM_CONST_TABLE[DSPConstTables::cConstTableWords] = {};
const ULONG FX_DSP_YMEM_CONST_TABLE[DSPConstTables::cConstTableWords] = {};
const ULONG MONITOR_DSP_CORE0_CODE[DSPConstTables::cCodeWords] = {};
const ULONG MONITOR_DSP_CORE1_CODE[DSPConstTables::cCodeWords] = {};
const ULONG FX_DSP_CODE[DSPConstTables::cCodeWords] = {};
