#pragma once

// The panel's settings and status objects: the brightness of its lights
// ("LED Brightness"), the motor-fader calibration ("Fader Calibration
// Manager"), the power-good state of its two supplies ("Surface PSU Status")
// and which one of its mode switches is active ("Surface Switch Manager").
//
// Each is built at its driver's place in the surface root's build order. The
// drivers reach these objects through the narrow interfaces below; an object
// built without its driver runs on its own: the brightness levels go nowhere,
// the supplies read as good.
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Panel/iSurfaceKeyParts.h"
#include "Surface/Protocol/FaderCalibrationProtocol.h"
#include "Surface/Protocol/LEDBrightnessProtocol.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"

#include <functional>
#include <vector>

class cNonVolatileStorageManager;

// What "LED Brightness" needs of the LED brightness driver.
class iLEDBrightnessDriver
{
public:
    virtual ~iLEDBrightnessDriver() = default;
    // One of the ten PWM groups of the panel; the driver limits the level.
    virtual void SetGenBrightness(UBYTE group, SWORD level) = 0;
};

// Six brightness settings of the panel, kept in battery-backed storage and
// turned into the ten PWM levels of its lights. A scene object.
class cLEDBrightnessNetObject : public cNetObject, public iSurfaceLEDBrightnessPart
{
public:
    enum eMethod : UWORD
    {
        P_LEDS = LEDBrightnessProtocol::P_LEDS,
        P_SWITCH_BACKLIGHTS = LEDBrightnessProtocol::P_SWITCH_BACKLIGHTS,
        P_STRIP_LCDS = LEDBrightnessProtocol::P_STRIP_LCDS,
        P_TOUCH_SCREEN = LEDBrightnessProtocol::P_TOUCH_SCREEN,
        P_LED_STRIP = LEDBrightnessProtocol::P_LED_STRIP,
        P_LED_STRIP_BALANCE = LEDBrightnessProtocol::P_LED_STRIP_BALANCE,
    };
    static constexpr int cNumberOfSettings = LEDBrightnessProtocol::cNumberOfSettings;
    static constexpr int cNumberOfLevels = 10;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 1 + 2 * cNumberOfSettings;
    static constexpr UWORD cFirstGuard = 0xFACE;
    static constexpr UWORD cSecondGuard = 0xAC31;

    explicit cLEDBrightnessNetObject(cNonVolatileStorageManager& storage, iLEDBrightnessDriver* driver = nullptr,
                                     const char* name = LEDBrightnessProtocol::cObjectName);
    ~cLEDBrightnessNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The illumination safe: scene recalls (method 14) leave the settings alone.
    void SetRecallFilter(bool safe) override { mRecallFilter = safe; }
    bool GetRecallFilter() const { return mRecallFilter; }

    // index 0..5 in parameter order.
    UWORD GetSetting(int index) const { return *mSettings[index]; }
    // The level last given to the driver for group 0..9.
    SWORD GetLevel(int group) const { return mLevels[group]; }

    // The ten levels of six settings, in signed 16-bit arithmetic as the
    // driver has always been given them.
    static void ComputeLevels(const UWORD* settings, SWORD* levels);

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void GetStatus(const cKVNetMessage& request);
    void SetStatus(const cKVNetMessage& message);
    void SetTrackingChanges(const cKVNetMessage& message);
    void UpdateCurrentStore(const cKVNetMessage& request);
    void SetSetting(const cKVNetMessage& message);
    // Recomputes the ten levels and gives every one to the driver.
    void SetBrightnessArray();

    iLEDBrightnessDriver* mDriver;
    UWORD* mFirstGuardWord = nullptr;
    UWORD* mSettings[cNumberOfSettings] = {};
    UWORD* mSecondGuardWord = nullptr;
    SWORD mLevels[cNumberOfLevels] = {};
    bool mRecallFilter = false;
    bool mTracking = false;
    bool mChanged = false;
};

// What the calibration manager needs of a motor-fader driver.
class iFaderCalibrationDriver
{
public:
    virtual ~iFaderCalibrationDriver() = default;
    virtual void EnterFaderCalibration() = 0;
    virtual void CancelFaderCalibration() = 0;
    virtual void ExitFaderCalibration() = 0;
    virtual void Calibrate(eFaderCalibrationPoint point) = 0;
};

// Runs the calibration of the motor faders on every motor-fader board.
class cFaderCalibrationManager : public cNetObject, public iSurfacePart
{
public:
    enum eMethod : UWORD
    {
        P_ENTER = FaderCalibrationProtocol::P_ENTER,
        P_CANCEL = FaderCalibrationProtocol::P_CANCEL,
        P_EXIT = FaderCalibrationProtocol::P_EXIT,
        P_CALIBRATE = FaderCalibrationProtocol::P_CALIBRATE,
        P_POINT_CALIBRATED = FaderCalibrationProtocol::P_POINT_CALIBRATED,
    };
    static constexpr UWORD cNumberOfParameters = FaderCalibrationProtocol::cNumberOfParameters;

    // The drivers of the surface's motor-fader boards, asked afresh for each
    // message, in board order (left, middle, right).
    using tDriverList = std::function<std::vector<iFaderCalibrationDriver*>()>;

    explicit cFaderCalibrationManager(tDriverList drivers, const char* name = FaderCalibrationProtocol::cName);
    ~cFaderCalibrationManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    tDriverList mDrivers;
};

// What the PSU status object reads of the PSU monitor.
class iSurfacePSUMonitor
{
public:
    virtual ~iSurfacePSUMonitor() = default;
    virtual bool GetPSU1PowerGood() const = 0;
    virtual bool GetPSU2PowerGood() const = 0;
};

// The power-good state of the surface's two supplies.
class cSurfacePSUStatusMonitorNetObject : public cNetObject, public iSurfacePart
{
public:
    enum eMethod : UWORD
    {
        P_PSU1_POWER_GOOD = 4096,
        P_PSU2_POWER_GOOD = 4097,
    };
    static constexpr UWORD cNumberOfParameters = 2;

    // Without a monitor both supplies read as good.
    explicit cSurfacePSUStatusMonitorNetObject(const iSurfacePSUMonitor* monitor = nullptr,
                                               const char* name = "Surface PSU Status");
    ~cSurfacePSUStatusMonitorNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    bool GetPowerGood(int supply) const { return mPowerGood[supply]; }

private:
    bool mPowerGood[cNumberOfParameters] = {true, true};
};

// The panel's mode switches, of which at most one is active at a time.
enum eSurfaceSwitchType : UBYTE
{
    eSetupSwitch = 1,
    eListenSwitch = 2,
    eCopySwitch = 3,
    ePasteSwitch = 4,
    eResetSwitch = 5,
    eSafesSwitch = 6,
    eFreezeInLayersSwitch = 7,
};

// Keeps which of the seven mode switches is active. Every message releases
// the active switch first, so a second press replaces the first and any
// message, a release too, leaves the earlier switch released.
class cSurfaceSwitchManager : public cNetObject, public iSurfacePart
{
public:
    static constexpr UWORD cNumberOfParameters = 7;
    // Parameter 4096 + n is switch type n + 1.
    static constexpr UWORD cFirstParameter = 4096;

    explicit cSurfaceSwitchManager(const char* name = SurfaceSwitchManagerProtocol::cName);
    ~cSurfaceSwitchManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsPressed(eSurfaceSwitchType type) const;
    // True with no switch active; otherwise only Safes and Freeze In Layers
    // while Reset alone is active.
    bool SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const;

private:
    // Links each panel switch object to its parameter, without sync.
    void CreateStaticAssignments();
    void ReleaseCurrentSwitches();

    std::vector<UBYTE> mActiveSwitches;
};
