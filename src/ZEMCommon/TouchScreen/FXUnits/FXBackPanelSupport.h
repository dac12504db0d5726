#pragma once

// What the FX back panel's sources share: the engine's configurations as the
// touch screen sees them, the source-type groups the panel speaks of, and
// its trace.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sAudioSource.h"

struct sMixerConfigurationSettings;

namespace FXBackPanel
{
constexpr char cTraceFile[] = "ZEMCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase";

sMixerConfigurationSettings Mixer();
// Whether input pair number / 2 is linked as stereo.
bool IsInputPairLinked(UWORD inputNumber);
// Insert sends: 8, 9 and 21 to 27.
bool IsInsertType(int type);
// Mix outputs, ports and other units' outputs that "Mix->Return" covers.
bool IsMixReturnType(int type);
bool SameSource(sAudioSource a, sAudioSource b);
// The panel's error trace, with its source path.
void Trace(int line, const char* function, const char* format, int value);
} // namespace FXBackPanel
