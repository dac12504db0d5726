/*
 * Describes the preamp model's nine settings to cBlockIntermediate as a table of parameter, wire
 * width and a third value of 0, and gives the owner one setter for each. Every setter hands its
 * value to SetCachedValue under the same parameter identifier that the table uses.
 */
#include "DedodUri/Core/Channels/cPreampModelIntermediate.h"

#include "DedodUri/Core/Channels/cPreampModel.h"

namespace
{
// In link order.
constexpr sBlockIntermediateParameter cPreampModelIntermediateParameters[] = {
    {cPreampModel::P_MODE, eBlockWire::Byte, 0},
    {cPreampModel::P_IN, eBlockWire::Byte, 0},
    {cPreampModel::P_STAGE1_VALVE_TYPE, eBlockWire::Byte, 0},
    {cPreampModel::P_HARMONIC_GAIN, eBlockWire::Word, 0},
    {cPreampModel::P_STAGE2_VALVE_TYPE, eBlockWire::Byte, 0},
    {cPreampModel::P_HI_DRIVE, eBlockWire::Byte, 0},
    {cPreampModel::P_STAGE2_BIAS, eBlockWire::Word, 0},
    {cPreampModel::P_HF, eBlockWire::Word, 0},
    {cPreampModel::P_OUT_TRIM, eBlockWire::Word, 0},
};
}

// The row count is passed separately from the table, so cPreampModel::cNumberOfParameters and the
// rows must change together.
cPreampModelIntermediate::cPreampModelIntermediate(const char* name, const char* model, const char* partner)
    : cBlockIntermediate(name, cPreampModel::cNumberOfParameters, cPreampModelIntermediateParameters, model, partner)
{
}

void cPreampModelIntermediate::NewMode(UBYTE mode)
{
    SetCachedValue(cPreampModel::P_MODE, mode);
}

void cPreampModelIntermediate::NewIn(UBYTE in)
{
    SetCachedValue(cPreampModel::P_IN, in);
}

void cPreampModelIntermediate::NewStage1ValveType(UBYTE type)
{
    SetCachedValue(cPreampModel::P_STAGE1_VALVE_TYPE, type);
}

// Handed to the cache as given, without the model's limit of 0x7700 to 0x8900: a gain of 0x8A00 is
// passed on as 0x8A00.
void cPreampModelIntermediate::NewHarmonicGain(UWORD gain)
{
    SetCachedValue(cPreampModel::P_HARMONIC_GAIN, gain);
}

void cPreampModelIntermediate::NewStage2ValveType(UBYTE type)
{
    SetCachedValue(cPreampModel::P_STAGE2_VALVE_TYPE, type);
}

void cPreampModelIntermediate::NewHiDrive(UBYTE hiDrive)
{
    SetCachedValue(cPreampModel::P_HI_DRIVE, hiDrive);
}

// No range check here either: 23 is passed on, although the model's highest bias is 22.
void cPreampModelIntermediate::NewStage2Bias(UWORD bias)
{
    SetCachedValue(cPreampModel::P_STAGE2_BIAS, bias);
}

void cPreampModelIntermediate::NewHF(UWORD gain)
{
    SetCachedValue(cPreampModel::P_HF, gain);
}

void cPreampModelIntermediate::NewOutTrim(UWORD gain)
{
    SetCachedValue(cPreampModel::P_OUT_TRIM, gain);
}
