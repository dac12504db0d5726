#pragma once

// What the utility forms' tests share: a motor-fader board that records its
// calibration calls, and a bounded wait that delivers messages and events.

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>

#include <functional>
#include <string>
#include <vector>

namespace UtilityTestParts
{
using tLog = std::vector<std::string>;

class cRecordingFaderBoard : public iFaderCalibrationDriver
{
public:
    void EnterFaderCalibration() override { mLog.push_back("Enter"); }
    void CancelFaderCalibration() override { mLog.push_back("Cancel"); }
    void ExitFaderCalibration() override { mLog.push_back("Exit"); }
    void Calibrate(eFaderCalibrationPoint point) override { mLog.push_back("Calibrate " + std::to_string(point)); }
    tLog mLog;
};

// Waits, bounded, for condition, delivering queued messages and events meanwhile.
inline bool PumpedUntil(const std::function<bool()>& condition)
{
    return WaitUntil([&] {
        gRegistryRouter->SyscallPoll();
        QCoreApplication::processEvents();
        return condition();
    });
}
} // namespace UtilityTestParts
