#pragma once

// A soft knob: turns one knob setting into links. The manager's knob-value
// parameter is joined to the engine parameter the function names (a level,
// a send level, a pan, a preamp gain), the controller is told the knob's
// range, and the knob's strip screen is linked to the channel's name, colour
// and, for levels, meter.

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"

class cSoftControlAssignmentHelpers;
class iIPCtlrSoftKnobOwner;

class cIPCtlrSoftContinuousController
{
public:
    static constexpr int cNameSize = 128;
    // The 0 dB object's method a knob set to "Unused" follows.
    static constexpr UWORD cZerodBMethod = 4100;
    // The preamp gain of an analogue input.
    static constexpr UWORD cAnalogueGainMethod = ParameterFamily::Base(AnalogueInputProtocol::eGain);
    // Methods of the strip screen the knob's channel is shown on.
    static constexpr UWORD cScreenColourMethod = 4109;
    static constexpr UWORD cScreenNameMethod = 4111;
    static constexpr UWORD cScreenMeterMethod = 4112;

    // Makes the links of setting at once. managerName and valueMethod are the
    // link's far end (the manager's knob-value parameter); namePrefix names
    // the strip screens. owner and helpers are borrowed.
    cIPCtlrSoftContinuousController(const cIPCtlrContinuousControllerSetting& setting, const char* managerName,
                                    UWORD valueMethod, const char* namePrefix, iIPCtlrSoftKnobOwner* owner, UBYTE model,
                                    UBYTE slotIndex, UBYTE knobIndex, const cSoftControlAssignmentHelpers* helpers);
    virtual ~cIPCtlrSoftContinuousController();
    cIPCtlrSoftContinuousController(const cIPCtlrSoftContinuousController&) = delete;
    cIPCtlrSoftContinuousController& operator=(const cIPCtlrSoftContinuousController&) = delete;

    // Makes (remove 0) or removes (any other value) the knob's links.
    void ConfigureFromSetting(UBYTE remove);
    // Removes the old setting's links and makes the new one's.
    void NewSetting(const cIPCtlrContinuousControllerSetting& setting);
    // Whether the links change with the mixer (input) configuration.
    bool MixerConfigurationDependent() const;
    bool InputConfigurationDependent() const;
    void LinkToChannelNameColourManager(UBYTE remove);
    void LinkToMeteringPoint(UWORD meterParameter, UBYTE remove);

    const cIPCtlrContinuousControllerSetting& GetSetting() const { return mSetting; }
    const cSoftControlAssignmentHelpers* GetHelpers() const { return mHelpers; }
    UBYTE GetKnobIndex() const { return mKnobIndex; }
    UBYTE GetModel() const { return mModel; }
    UBYTE GetSlotIndex() const { return mSlotIndex; }
    bool IsDirty() const { return mDirty; }
    void SetDirty(bool dirty) { mDirty = dirty; }

    // The name of strip screen n (counted from 1) of a manager.
    static void GetLCDScreenManagerName(char* buffer, int size, const char* namePrefix, int screen);

private:
    // What the function links: the engine end, whether both ways, and which
    // of the screen links go with it. Found is false when nothing is linked.
    struct sKnobTarget
    {
        bool mFound = false;
        char mObject[cNameSize] = {};
        UWORD mMethod = 0;
        bool mBidirectional = false;
        bool mNameAndColour = false;
        bool mMeter = false;
    };
    sKnobTarget FindTarget(UWORD meterParameter) const;
    void OwnScreenName(char* buffer, int size) const;

    cIPCtlrContinuousControllerSetting mSetting;
    char mManagerName[cNameSize] = {};
    UWORD mValueMethod;
    char mNamePrefix[cNameSize] = {};
    iIPCtlrSoftKnobOwner* mOwner;
    UBYTE mModel;
    UBYTE mSlotIndex;
    UBYTE mKnobIndex;
    const cSoftControlAssignmentHelpers* mHelpers;
    bool mDirty = false;
};
