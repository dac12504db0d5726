#pragma once

// What the FX back panel's sources share: the source-type groups the panel
// speaks of, and its trace.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sAudioSource.h"

namespace FXBackPanel
{
constexpr char cTraceFile[] = "ZEMCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase";

// Insert sends: 8, 9 and 21 to 27.
bool IsInsertType(int type);
// Mix outputs, ports and other units' outputs that "Mix->Return" covers.
bool IsMixReturnType(int type);
bool SameSource(sAudioSource a, sAudioSource b);
// An input insert send (type 8 or 9) of a linked input pair.
bool IsLinkedInputInsert(sAudioSource source);
} // namespace FXBackPanel

// The panel's error trace, with its source path, for the function it names.
#define FX_BACK_PANEL_TRACE(line, function, ...) DebugErrTrace(FXBackPanel::cTraceFile, line, function, __VA_ARGS__)
