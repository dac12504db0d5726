#pragma once

// The switch, LED and knob settings of one layer of one IP controller, with
// their battery-backed copy, and whether each is usable for the channels the
// mixer shows now. Every change is written to storage at once.

#include "KVNet/Core/KVTypes.h"

#include <vector>

class cIPCtlrContinuousControllerSetting;
class cNonVolatileStorageManager;
class cSoftControlAssignmentHelpers;
class cSoftSetting;
class cSoftSettingFactoryBase;

class cIPCtlrLayerData
{
public:
    static constexpr UWORD cStartSentinel = 23343;
    static constexpr UWORD cEndSentinel = 41626;

    // helpers and factory are borrowed; without helpers every channel counts as shown.
    cIPCtlrLayerData(UWORD switches, UWORD leds, UWORD knobs, cNonVolatileStorageManager& storage,
                     const cSoftControlAssignmentHelpers* helpers, const cSoftSettingFactoryBase& factory,
                     UWORD lcdViewSwitchIndex);
    virtual ~cIPCtlrLayerData();
    cIPCtlrLayerData(const cIPCtlrLayerData&) = delete;
    cIPCtlrLayerData& operator=(const cIPCtlrLayerData&) = delete;

    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);

    UWORD GetNumberOfSoftSwitches() const { return mNumberOfSwitches; }
    UWORD GetNumberOfSoftLEDs() const { return mNumberOfLEDs; }
    UWORD GetNumberOfContinuousControllers() const { return mNumberOfKnobs; }

    // The setting at an index; an index out of range is traced and answered
    // with the invalid setting.
    const cSoftSetting* GetSoftSwitchSetting(UWORD index) const;
    const cSoftSetting* GetSoftLEDSetting(UWORD index) const;
    const cIPCtlrContinuousControllerSetting* GetContinuousControllerSetting(UBYTE index) const;
    const cSoftSetting* GetInvalidSoftSwitchSetting() const { return mInvalidSoftSetting; }
    const cSoftSetting* GetInvalidSoftLEDSetting() const { return mInvalidSoftSetting; }
    const cIPCtlrContinuousControllerSetting* GetInvalidContinuousControllerSetting() const
    {
        return mInvalidKnobSetting;
    }

    // Whether the stored setting is usable: every channel its function acts
    // on is shown. An index out of range is traced and answers false.
    bool IsSoftSwitchSettingValid(UWORD index) const;
    bool IsSoftLEDSettingValid(UWORD index) const;
    bool IsContinuousControllerSettingValid(UBYTE index) const;
    bool SoftSettingChannelsAreValid(const cSoftSetting* setting) const;
    bool SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting* setting) const;

    // Store a copy of the setting at the index and write its record. An index
    // out of range is traced and nothing changes (false).
    bool NewSoftSwitchSetting(const cSoftSetting* setting, UWORD index);
    bool NewSoftLEDSetting(const cSoftSetting* setting, UWORD index);
    bool NewSoftContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UWORD index);

    // Writes every current setting to its record (the manager's reset).
    void WriteAllToNonVolatileStorage();

private:
    bool ChannelShown(int type, UBYTE number) const;
    void WriteSwitch(UWORD index);
    void WriteLED(UWORD index);
    void WriteKnob(UWORD index);

    UWORD mNumberOfSwitches;
    UWORD mNumberOfLEDs;
    UWORD mNumberOfKnobs;
    const cSoftControlAssignmentHelpers* mHelpers;
    const cSoftSettingFactoryBase& mFactory;
    std::vector<cSoftSetting*> mSwitchSettings;
    std::vector<cSoftSetting*> mLEDSettings;
    std::vector<cIPCtlrContinuousControllerSetting*> mKnobSettings;
    cSoftSetting* mInvalidSoftSetting = nullptr;
    cIPCtlrContinuousControllerSetting* mInvalidKnobSetting = nullptr;

    UWORD* mBBStartSentinel = nullptr;
    UBYTE* mBBSwitches = nullptr;
    UBYTE* mBBLEDs = nullptr;
    UBYTE* mBBKnobs = nullptr;
    UWORD* mBBEndSentinel = nullptr;
};
