#pragma once

// The delay display units as every delay screen shows them: the table the
// delay editors use (index = the units value of the engine's "Delay
// Settings"), the units' list texts, whether a unit needs the air
// temperature, and the temperature word of "Delay Settings" (offset binary,
// 32768 = 0 degrees C, 1/256 degree a step).

#include "DedodUri/Protocol/DelayProtocol.h"
#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidget.h"

#include <QString>

// Milliseconds, metres, feet, samples: one table for the editors, the
// lists and the overview.
inline constexpr const sDelayUnitFormat (&gDelayUnitsTable)[cDelayUnitCount] = gDelayUnitFormats;

namespace DelayUnits
{
// The translation context of the list texts.
constexpr char cContext[] = "Delay Units";
// The temperature field's range: -20 to +40 degrees C.
constexpr UWORD cLowestTemperatureWord = 27648;
constexpr UWORD cHighestTemperatureWord = 43008;
// +20 degrees C.
constexpr UWORD cDefaultTemperatureWord = 0x9400;

// The engine's delay settings object (behind the engine's prefix) and the
// parameters the options bind; the tests hold them to the engine's own.
constexpr const char* cSettingsObject = DelaySettingsProtocol::cName;
constexpr UWORD cInputUnitsParameter = DelaySettingsProtocol::P_INPUT_UNITS;
constexpr UWORD cMixUnitsParameter = DelaySettingsProtocol::P_MIX_UNITS;
constexpr UWORD cTemperatureParameter = DelaySettingsProtocol::P_TEMPERATURE;

// The list text of a unit, translated; empty outside the table.
QString Text(int index);
// True for the distances (metres, feet), decided by the unit's format;
// false outside the table.
bool NeedsTemperature(int index);
// Degrees C of a temperature word, computed in double and handed on in
// single precision.
float TemperatureOfWord(UWORD word);
} // namespace DelayUnits
