#pragma once

// The factory FX library: one preset per effect program a user can choose,
// and the empty rack. A preset names its program and the words it sets away
// from the neutral reading of the program's slots (FXFactoryPresets.cpp); the
// build writes the library file from this one table.

#include "ZEMCommon/cFXProgramDefine.h"

#include <vector>

namespace FXFactoryPresets
{
// One word a preset sets: the slot of that parameter type and sub-type.
struct sWord
{
    eIFXDSPParamType mType;
    eIFXDSPParamSubType mSubType;
    UWORD mWord;
};

struct sPreset
{
    eIFXDSPProgType mProgram;
    const char* mName; // at most 18 characters, unique in the library
    std::vector<sWord> mWords;
};

// The text of the factory libraries' version file.
constexpr char cVersion[] = "1.1";
// The wet/dry position every preset stores: the FX manager's own default.
constexpr UWORD cWetDryPosition = 22;

// In library order.
const std::vector<sPreset>& Presets();

// Parameter types whose neutral word is the top of their range (filters and
// damping left open) rather than the zero step or the minimum.
bool IsOpenAtTop(eIFXDSPParamType type);
} // namespace FXFactoryPresets
