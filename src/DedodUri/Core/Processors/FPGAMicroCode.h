#pragma once

// Microcode images of the three FPGA audio processors, 512 program words each.
// They are data of the FPGA design and are loaded unchanged.

namespace FPGAMicroCode
{
constexpr int cImageWords = 512;
}

extern const unsigned long long INPUT_FDSP_CODE[FPGAMicroCode::cImageWords];
extern const unsigned long long MIX_FDSP_CODE[FPGAMicroCode::cImageWords];
extern const unsigned long long DYN_FDSP_CODE[FPGAMicroCode::cImageWords];

// Delay-memory set-up sequences of the FPGA delay unit; nothing in this system sends them.
namespace FPGAMicroCode
{
constexpr int cDelayUnitInitSequenceBytes = 512;
constexpr int cDelayUnitSequenceBytes = 11776;
}

extern const unsigned char DELAY_UNIT_INIT_SEQUENCE[FPGAMicroCode::cDelayUnitInitSequenceBytes];
extern const unsigned char DELAY_UNIT_SEQUENCE[FPGAMicroCode::cDelayUnitSequenceBytes];
