#pragma once

// The surface's motor-fader calibration object "Fader Calibration Manager":
// its name, its five parameters and the points of a calibration run. The
// touch screen's client carries the same parameters.

#include "KVNet/Core/KVTypes.h"

// A point of the calibration run, in the order in which it is asked for; one
// unsigned byte on the wire.
enum eFaderCalibrationPoint : UBYTE
{
    eFaderCalibrationPlus10dB = 0,
    eFaderCalibration0dB = 1,
    eFaderCalibrationGEQLine = 2,
    eFaderCalibrationMinus30dB = 3,
    eFaderCalibrationMinusInf = 4,
};

namespace FaderCalibrationProtocol
{
inline constexpr char cName[] = "Fader Calibration Manager";

constexpr UWORD P_ENTER = 4096;
constexpr UWORD P_CANCEL = 4097;
constexpr UWORD P_EXIT = 4098;
// Payload: one byte, the point.
constexpr UWORD P_CALIBRATE = 4099;
// Sent by the manager once a point is recorded; payload: one byte, the point.
constexpr UWORD P_POINT_CALIBRATED = 4100;
constexpr UWORD cNumberOfParameters = 5;
constexpr int cNumberOfPoints = 5;
} // namespace FaderCalibrationProtocol
