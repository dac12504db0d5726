#pragma once

// The lite channel selector (its name `cLiteName` in
// DedodUri/Protocol/ChannelSelectorProtocol.h): the surface end of every
// processing edit of the selected channel. Its 131 parameters (4096..4226)
// are each linked both ways to the same parameter of the engine's channel
// selector assigned to this surface, which relays them to the selected
// channel's blocks. It keeps the last message of each parameter for late
// subscribers, follows the selection and the PEQ band types to enable the
// processing section's controls (through the visibility manager and
// actuator), and links the surface's own preamps to the engine selector's
// per-channel preamp parameters of every channel patched to them.
//
// Threads: message pump only; no lock of its own.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Banks/iSurfaceBankParts.h"
#include "Surface/Core/Hardware/iSurfaceCardParts.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <memory>
#include <string>
#include <vector>

class cDravexStatusManager;
class cPreAmpOptionDiscovery;
class cProcessingSurfaceVisibilityActuator;
class cProcessingSurfaceVisibilityManager;
class iProcessingChannelSources;
class iProcessingRotaryBoard;
class iProcessingSwitchLEDBoard;
class iSurfaceEngineView;
class iSurfaceUserPermissions;

class cChannelSelectorLite : public cNetObject, public iSurfaceChannelSelectorPart, public iChannelMapperSelector
{
public:
    static constexpr const char* cObjectName = ChannelSelectorLiteProtocol::cName;
    static constexpr UWORD cFirstMethod = ChannelSelectorLiteProtocol::cFirstMethod;
    static constexpr UWORD cLastMethod = ChannelSelectorLiteProtocol::cLastMethod;
    static constexpr UWORD cNumberOfParameters = ChannelSelectorLiteProtocol::cNumberOfParameters;
    static constexpr UWORD cLowestBandTypeMethod = ChannelSelectorLiteProtocol::P_LOWEST_BAND_TYPE;
    static constexpr UWORD cHighestBandTypeMethod = ChannelSelectorLiteProtocol::P_HIGHEST_BAND_TYPE;
    static constexpr UWORD cSelectMethod = ChannelSelectorLiteProtocol::P_CHANNEL_SELECT;
    // The engine selector's per-channel preamp parameters: gain, phantom
    // power, pad and sample-rate-converter bypass of input n or mix m.
    using sPreAmpParameters = ChannelSelectorLiteProtocol::sPreAmpRuns;
    static constexpr sPreAmpParameters cInputPreAmp = ChannelSelectorLiteProtocol::cInputPreAmp;
    static constexpr sPreAmpParameters cMixPreAmp = ChannelSelectorLiteProtocol::cMixPreAmp;

    // The boards, the mapper and the preamp options must outlive the
    // selector; the expander status, the I/O port cards, the engine and the
    // permissions may be null (no expander, no cards, an empty prefix and
    // configurations, the surface's login).
    cChannelSelectorLite(const char* name, iProcessingSwitchLEDBoard* switchLEDs, iProcessingRotaryBoard* rotaries,
                         cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* preAmpOptions,
                         const cDravexStatusManager* surfaceExpanders, const iSurfaceOptionCardSlotPart* ioPorts,
                         const iSurfaceEngineView* engine, const iSurfaceUserPermissions* permissions = nullptr);
    ~cChannelSelectorLite() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateChannelSelectorAssignments();
    // The engine selector's name, with the engine prefix.
    const std::string& GetRackSelectorName() const { return mRackSelector; }

    // From the surface root.
    void NewMixerConfiguration() override;
    void NewInputStereoConfiguration() override;
    void NewInputPreAmpOption(UBYTE input) override;
    void NewUserPermissions() override { UpdateMorvashControlSurfaceControls(); }
    void DravexDeviceStatusChanging(bool surfaceLink) override;
    void DravexDeviceStatusChanged(bool surfaceLink) override;

    // iChannelMapperSelector: the mapper's patch changes.
    void UpdateInputPreAmp() override { UpdateMorvashControlSurfaceControls(); }
    void UpdateInputPreAmp(UBYTE input) override;
    void LinkInputPreAmp(UBYTE input, UBYTE remove) override;
    void LinkMixPreAmp(UBYTE mix, UBYTE remove) override;

    void UpdateMorvashControlSurfaceControls();
    void UpdateMixPreAmp(UBYTE mix);
    // type: 0 input, 2 mix; anything else is traced and links nothing.
    void CreateDedodUriPreAmpAssignments(UBYTE type, UBYTE number, bool stereo, bool rightSide, UBYTE remove);
    void CreateInputAssignments(UBYTE remove);
    void CreateExternalInAssignments(UBYTE remove);
    void CreateDravexAssignments(UBYTE remove);

    // The selection as the processing section sees it.
    eChannelStripType GetSelectedStripType() const { return mSelectedStrip; }
    eAudioChannelType GetSelectedChannelType() const { return mSelectedType; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }
    // The channel kind of a selected strip type and number.
    static eAudioChannelType ChannelTypeOf(UBYTE stripType, UBYTE number);

private:
    void MorvashChannelSelectSwitchPressed(const cKVNetMessage& message);
    bool IsInputSelected(UBYTE input) const;
    bool IsMixSelected() const;
    bool IsInputStereo(UBYTE input) const;
    void LinkAnalogueMicPre(UBYTE remove, const std::string& name, bool stereo, bool rightSide,
                            const sPreAmpParameters& parameters, UBYTE channel);
    void LinkDigitalInput(UBYTE remove, const std::string& name, UWORD selectorParameter, UWORD inputParameter);
    void LinkIOPortDigitalInput(UBYTE port, UBYTE pair, UBYTE remove, UWORD selectorParameter);
    void CopyConfigurations(bool mixer, bool input);

    cChannelMapperDiscovery* mMapper;
    [[maybe_unused]] const cPreAmpOptionDiscovery* mPreAmpOptions;
    const cDravexStatusManager* mSurfaceExpanders;
    const iSurfaceOptionCardSlotPart* mIOPorts;
    const iSurfaceEngineView* mEngine;
    std::unique_ptr<iProcessingChannelSources> mSources;
    std::unique_ptr<cProcessingSurfaceVisibilityActuator> mActuator;
    std::unique_ptr<cProcessingSurfaceVisibilityManager> mVisibility;
    std::string mRackSelector;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;

    // The last payload of each parameter; empty until one arrived.
    std::vector<std::vector<UBYTE>> mCache;
    std::vector<bool> mCached;

    eChannelStripType mSelectedStrip = eChannelStripType(0);
    eAudioChannelType mSelectedType;
    UBYTE mSelectedNumber = 0;
    UBYTE mLowestBand = 0;
    UBYTE mHighestBand = 0;
};
