#pragma once

// Constant tables and program images of the DSP cores: buffer addresses and
// fixed coefficients of the DSP programs, loaded unchanged.

#include "KVNet/Core/KVTypes.h"

namespace DSPConstTables
{
constexpr int cConstTableWords = 128;
constexpr int cCodeWords = 4096;
}

extern const ULONG MONITOR_DSP_CORE0_XMEM_CONST_TABLE[DSPConstTables::cConstTableWords];
extern const ULONG MONITOR_DSP_CORE0_YMEM_CONST_TABLE[DSPConstTables::cConstTableWords];
extern const ULONG MONITOR_DSP_CORE1_XMEM_CONST_TABLE[DSPConstTables::cConstTableWords];
extern const ULONG MONITOR_DSP_CORE1_YMEM_CONST_TABLE[DSPConstTables::cConstTableWords];
extern const ULONG FX_DSP_XMEM_CONST_TABLE[DSPConstTables::cConstTableWords];
extern const ULONG FX_DSP_YMEM_CONST_TABLE[DSPConstTables::cConstTableWords];
// Program images; nothing in this system loads them.
extern const ULONG MONITOR_DSP_CORE0_CODE[DSPConstTables::cCodeWords];
extern const ULONG MONITOR_DSP_CORE1_CODE[DSPConstTables::cCodeWords];
extern const ULONG FX_DSP_CODE[DSPConstTables::cCodeWords];
