#pragma once

// Parameter methods of the controller, switch, LED and meter objects.

#include "KVNet/Core/cKVNetMessage.h"

// Continuous controllers.
constexpr UWORD M_CONTINUOUS_CONTROLLER_VALUE = PARAMETER_BASE + 0;
constexpr UWORD M_CONTINUOUS_CONTROLLER_TOUCHED = PARAMETER_BASE + 1;
constexpr UWORD M_CONTINUOUS_CONTROLLER_RANGE = PARAMETER_BASE + 2;
constexpr UWORD M_CONTINUOUS_CONTROLLER_FADER_NULL = PARAMETER_BASE + 3;
constexpr UWORD M_CONTINUOUS_CONTROLLER_DELTA = PARAMETER_BASE + 4;
constexpr UWORD cContinuousControllerParameters = 4;
constexpr UWORD cContinuousControllerWithDeltaParameters = 5;
// Range payload: lower, upper, level type, and optionally the value.
constexpr int cRangeLength = 5;
constexpr int cRangeWithValueLength = 7;
constexpr UBYTE cLevelTypeOn = 0xFF;

// Multi-controller: the selected child.
constexpr UWORD M_MULTI_CC_SELECTED_INDEX = PARAMETER_BASE + 0;

// Switches.
constexpr UWORD M_SWITCH_VALUE = PARAMETER_BASE + 0;
constexpr UWORD M_SWITCH_DELTA = PARAMETER_BASE + 1;
constexpr UWORD cSwitchParameters = 2;

// LEDs.
constexpr UWORD M_LED_VALUE = PARAMETER_BASE + 0;
constexpr UWORD cLEDParameters = 1;

// Meters.
constexpr UWORD M_METER_VALUE = PARAMETER_BASE + 0;
constexpr UWORD M_METER_VALUE_NO_BALLISTICS = PARAMETER_BASE + 1;
constexpr UWORD M_METER_ATTACK_STEP = PARAMETER_BASE + 2;
constexpr UWORD M_METER_DECAY_STEP = PARAMETER_BASE + 3;
constexpr UWORD M_METER_HOLD_TIME = PARAMETER_BASE + 4;
constexpr UWORD M_METER_PEAK_HOLD = PARAMETER_BASE + 5;
constexpr UWORD M_METER_DISPLAY_STATE_TOGGLE = PARAMETER_BASE + 6;
constexpr UWORD cMeterParameters = 7;
// Steps that mean no ballistics in their direction.
constexpr SWORD cMeterNoAttack = 32767;
constexpr SWORD cMeterNoDecay = -32767;
constexpr SWORD cMeterOff = -32767;
