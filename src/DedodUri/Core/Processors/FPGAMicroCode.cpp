#include "DedodUri/Core/Processors/FPGAMicroCode.h"

// The images of the FPGA design are not carried by the desktop build, which
// opens no device and transmits no program: these stand in for them with the
// same length, so the loaders walk a full image.
const unsigned long long INPUT_FDSP_CODE[FPGAMicroCode::cImageWords] = {};
const unsigned long long MIX_FDSP_CODE[FPGAMicroCode::cImageWords] = {};
const unsigned long long DYN_FDSP_CODE[FPGAMicroCode::cImageWords] = {};
const unsigned char DELAY_UNIT_INIT_SEQUENCE[FPGAMicroCode::cDelayUnitInitSequenceBytes] = {};
const unsigned char DELAY_UNIT_SEQUENCE[FPGAMicroCode::cDelayUnitSequenceBytes] = {};
