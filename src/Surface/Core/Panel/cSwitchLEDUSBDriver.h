#pragma once

// The driver of the surface's key-and-LED board. It holds the panel image
// (253 LED bytes and 52 switch bytes, every bit active-low) and builds every
// key, LED and meter object of the surface model over it: the strip keys,
// LEDs and meters, the named keys and LEDs of the processing, settings,
// navigation, scene, layer and copy/paste sections, and the user soft keys.
// No board device is open in this system, so the image is the model that the
// objects read and write; nothing is exchanged on the bus.
//
// Threads: message pump only (key ticks, LED and meter messages, strip
// logic); the bus calls touch only the kick flag. No lock of its own.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "Surface/Core/Hardware/cTalkbackSettings.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "Surface/Core/Panel/cKeyWatchers.h"
#include "Surface/Core/Panel/iPanelLEDBoard.h"

#include <memory>
#include <vector>

class cAudioDriver;
class cNetObject;
class cSurfaceHardwareDiscoveryBase;
class cSwitchDriver;
class cSurfaceLEDDriver;
namespace SwitchLEDPanelTables
{
struct sStripRecord;
}

class cSwitchLEDUSBDriver : public cUSBDriverBase,
                            public iSurfaceLockablePart,
                            public iPanelLEDBoard,
                            public iStripLEDDriver,
                            public iProcessingSwitchLEDBoard,
                            public iTalkbackSwitchDriver
{
public:
    static constexpr int cLEDBytes = 253;
    static constexpr int cSwitchBytes = 52;
    static constexpr int cImageBytes = cLEDBytes + cSwitchBytes;
    static constexpr UBYTE cBusPort = 32;

    // compact: the Ulmix, Zandrel and Brevix panels.
    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager* manager, bool compact);
    ~cSwitchLEDUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    bool GetSwitchValue(UBYTE switchByte, UBYTE switchMask) const override;
    void SetLedValue(UWORD ledByte, UBYTE ledMask, bool lit) override;
    bool WatchKey(UBYTE switchByte, UBYTE switchMask, cNetObject* watcher) override;
    void DropKeyWatch(cNetObject* watcher) override;
    void SetRGBLEDValue(UWORD ledByte, bool upper, eRGBLEDColours colour) override;
    void SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak) override;

    // The meter's first LED byte, or -1 (traced) for an unknown meter.
    SLONG GetMeterIndex(UBYTE meter) const;

    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour) override;
    void SetChannelPeakLED(UBYTE strip, bool on) override;
    void SetGRMeterLEDs(UBYTE strip, UBYTE level) override;
    bool GetIsTenvi() const override { return mCompact; }

    void EnablePreAmpControls(bool enable) override;
    void EnablePreAmpTrimControls(bool enable) override;
    void EnableHPFControls(bool enable) override;
    void EnableLPFControls(bool enable) override;
    void EnablePEQControls(bool enable) override;

    void SetSurfaceLock(bool locked) override { mSurfaceLocked = locked; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    // The Talk key always latches.
    void SetTalkbackSwitchDriverLatching(bool /*latching*/) override {}

    UBYTE GetStripCount() const { return mStripCount; }
    // User soft key 0.. (null beyond the panel's keys), for the soft-key
    // logic that enables the keys it uses.
    cSwitchDriver* GetSoftKey(int index) const;
    int GetNumberOfSoftKeys() const { return int(mSoftKeys.size()); }
    // The raw panel image, for the on-screen surface and tests.
    UBYTE GetImageByte(int index) const { return index >= 0 && index < cImageBytes ? mImage[index] : 0xFF; }
    // Sets a key's level in the switch image, as the board would.
    void SetKeyLevel(UBYTE switchByte, UBYTE switchMask, bool pressed);

private:
    struct sStripObjects;

    void InitDriversForChannels(const cSurfaceHardwareDiscoveryBase& discovery);
    void CreateStripObjects(UBYTE strip);
    void CreateMainMeters();
    void InitDriversForSwitches();
    void InitDriversForLayerSwitches();
    void InitDriversForLEDs();
    void InitDriversForLayerPeakLEDs();
    void InitDriversForSoftkeys();
    void ResetGRMeters();
    const SwitchLEDPanelTables::sStripRecord* StripRecord(UBYTE strip, const char* operation) const;
    void WriteNibble(UWORD ledByte, bool upper, UBYTE bits);
    cSwitchDriver* AddKey(std::unique_ptr<cSwitchDriver> key);

    UBYTE mImage[cImageBytes];
    // Before the keys that watch it, so that it outlives them.
    cKeyWatchers mKeyWatchers;
    int mUnitType;
    bool mSurfaceLocked = false;
    bool mCompact;
    UBYTE mStripCount = 0;
    const SwitchLEDPanelTables::sStripRecord* mStripTable = nullptr;
    std::vector<sStripObjects> mStrips;
    std::vector<std::unique_ptr<cAudioDriver>> mMainMeters;
    // Named keys, LEDs and layer keys in creation order, and the one-of-N
    // groups over them.
    std::vector<std::unique_ptr<cAudioDriver>> mNamedDrivers;
    std::vector<std::unique_ptr<cNetObject>> mManagers;
    std::vector<std::unique_ptr<cSwitchDriver>> mSoftKeys;
    std::vector<std::unique_ptr<cAudioDriver>> mSoftKeyLEDs;
    // The keys and LED that the key-group calls reach.
    cSwitchDriver* m48V = nullptr;
    cSwitchDriver* mPad = nullptr;
    cSwitchDriver* mPolarity = nullptr;
    cSwitchDriver* mHPFIn = nullptr;
    cSwitchDriver* mLPFIn = nullptr;
    cSwitchDriver* mPEQIn = nullptr;
    cSwitchDriver* mWidthShift = nullptr;
    cSurfaceLEDDriver* mPreampPeak = nullptr;
};
