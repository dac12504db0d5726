#pragma once

// Which controls of the surface's processing section (preamp gain and trim,
// high-pass and low-pass filters, parametric EQ) are live for the selected
// channel: the channel must have the control and the logged-in user may use
// it. The manager decides; the actuator (cProcessingSurfaceVisibilityActuator)
// carries the decisions out on the boards.
//
// Threads: message pump only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

enum eAudioChannelType : UBYTE;

class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class iSurfaceUserPermissions;

// The type of a parametric EQ band.
enum eParametricEqType : UBYTE
{
    ePEQTypeBell = 0,
    ePEQTypeLowShelf = 1,
    ePEQTypeHighShelf = 2,
    ePEQTypeLowPass = 3,
    ePEQTypeHighPass = 4,
    ePEQTypeNotch = 5,
};

class cProcessingSurfaceVisibilityActuatorInterface
{
public:
    virtual ~cProcessingSurfaceVisibilityActuatorInterface() = default;

    virtual void EnableSwitchLEDPEQControls(bool enable) = 0;
    virtual void EnableRotaryPEQControls(bool enable) = 0;
    virtual void EnablePEQLFWidthControl(bool enable) = 0;
    virtual void EnablePEQLFGainControl(bool enable) = 0;
    virtual void EnablePEQHFWidthControl(bool enable) = 0;
    virtual void EnablePEQHFGainControl(bool enable) = 0;
    virtual void EnableSwitchLEDPreAmpControls(bool enable) = 0;
    virtual void EnableSwitchLEDPreAmpTrimControls(bool enable) = 0;
    virtual void EnableRotaryPreAmpGainControl(bool enable) = 0;
    virtual void EnableRotaryPreAmpTrimControl(bool enable) = 0;
    virtual void EnableSwitchLEDHPFControls(bool enable) = 0;
    virtual void EnableRotaryHPFControls(bool enable) = 0;
    virtual void EnableSwitchLEDLPFControls(bool enable) = 0;
    virtual void EnableRotaryLPFControls(bool enable) = 0;
};

// Whether a channel's source has a preamp gain or a trim: the channel mapper
// discovery answers through cMapperChannelSources.
class iProcessingChannelSources
{
public:
    virtual ~iProcessingChannelSources() = default;

    virtual bool HasChannelGotMicPre(eAudioChannelType type, UBYTE number) const = 0;
    virtual bool HasChannelGotTrim(eAudioChannelType type, UBYTE number) const = 0;
};

class cMapperChannelSources : public iProcessingChannelSources
{
public:
    explicit cMapperChannelSources(const cChannelMapperDiscovery* mapper)
        : mMapper(mapper)
    {
    }
    bool HasChannelGotMicPre(eAudioChannelType type, UBYTE number) const override;
    bool HasChannelGotTrim(eAudioChannelType type, UBYTE number) const override;
    const cChannelMapperDiscovery* GetMapper() const { return mMapper; }

private:
    const cChannelMapperDiscovery* mMapper;
};

class cProcessingSurfaceVisibilityManager
{
public:
    // permissions null: the surface's login (cSurfaceLoginPermissions).
    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuatorInterface* actuator,
                                        const iProcessingChannelSources* sources,
                                        const cPreAmpOptionDiscovery* preAmpOptions,
                                        const iSurfaceUserPermissions* permissions = nullptr);

    void UpdateSurfaceControls(eAudioChannelType type, eChannelStripType strip, UBYTE number,
                               eParametricEqType lowestBand, eParametricEqType highestBand);
    bool CurrentChannelHasEQPermission(eChannelStripType strip) const;

private:
    struct sFrontEnd
    {
        bool mGain = false;
        bool mTrim = false;
        bool mFilters = false;
    };

    void UpdateEQ(eChannelStripType strip, eParametricEqType lowestBand, eParametricEqType highestBand);
    sFrontEnd FrontEndOf(eAudioChannelType type, eChannelStripType strip, UBYTE number) const;
    bool Permitted(int permission) const;
    bool HasMicPre(eAudioChannelType type, UBYTE number) const;
    bool HasTrim(eAudioChannelType type, UBYTE number) const;

    cProcessingSurfaceVisibilityActuatorInterface* mActuator;
    const iProcessingChannelSources* mSources;
    const cPreAmpOptionDiscovery* mPreAmpOptions;
    const iSurfaceUserPermissions* mPermissions;
};
