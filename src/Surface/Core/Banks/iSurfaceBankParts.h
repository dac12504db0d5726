#pragma once

// What the fader banks build for the surface root in its second build phase:
// the bank switcher manager with its banks and surface channels, the channel
// mapper discovery, the preamp option discovery and the channel selector.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cDravexStatusManager;
class cNonVolatileStorageManager;
class cSurface;
class cSurfaceSceneSafesOrRecallFilter;
class iSurfaceDisplayPart;
class iSurfaceEngineView;
class iSurfaceOptionCardSlotPart;

// The bank switcher's surface channels.
class iSurfaceChannelsPart
{
public:
    virtual ~iSurfaceChannelsPart() = default;
    virtual void RotaryFunctionChange() {}
    virtual void DravexDeviceStatusChanging(bool ownLink) {}
    virtual void DravexDeviceStatusChanged(bool ownLink) {}
};

// "Bank Switcher Manager".
class iSurfaceBankSwitcherPart : public iSurfacePart
{
public:
    virtual void InitialEnquiryComplete(iSurfacePart* channelMapperDiscovery) {}
    virtual void NewMixerConfiguration(bool showRecall) {}
    virtual void ShowRecalling() {}
    virtual void NewInputConfiguration() {}
    virtual void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) {}
    virtual void CancelFlipFaderGEQ() {}
    // Owned by the bank switcher manager; null without them.
    virtual iSurfaceChannelsPart* GetSurfaceChannels() { return nullptr; }
};

// "Channel Mapper Discovery".
class iSurfaceChannelMapperDiscoveryPart : public iSurfacePart
{
public:
    virtual void SetChannelSelector(iSurfacePart* channelSelector) {}
    virtual void NewMixerConfiguration() {}
    virtual void NewInputStereoConfiguration() {}
};

// The channel selector lite (ChannelSelectorLiteProtocol::cName).
class iSurfaceChannelSelectorPart : public iSurfacePart
{
public:
    virtual void NewMixerConfiguration() {}
    virtual void NewInputStereoConfiguration() {}
    virtual void NewInputPreAmpOption(UBYTE input) {}
    virtual void NewUserPermissions() {}
    virtual void DravexDeviceStatusChanging(bool ownLink) {}
    virtual void DravexDeviceStatusChanged(bool ownLink) {}
};

// engine: the engine the root works with (null without one).
class iSurfaceBankParts
{
public:
    virtual ~iSurfaceBankParts() = default;

    // Builds "Bank Switcher Manager" with its banks laid out by the
    // discovery's model.
    virtual iSurfaceBankSwitcherPart* CreateBankSwitcherManager(
        iSurfaceHardwareDiscoveryPart* discovery, iSurfaceLockablePart* switchLEDDriver,
        iSurfaceDisplayPart* const* displays, int displayCount, cDravexStatusManager* surfaceStatus,
        cDravexStatusManager* dedoduriStatus, cNonVolatileStorageManager& storage, const iSurfaceEngineView* engine);
    // Builds "Channel Mapper Discovery", telling the bank switcher manager
    // of its patch changes.
    virtual iSurfaceChannelMapperDiscoveryPart* CreateChannelMapperDiscovery(cDravexStatusManager* surfaceStatus,
                                                                             cDravexStatusManager* dedoduriStatus,
                                                                             iSurfaceBankSwitcherPart* bankSwitcher,
                                                                             const iSurfaceEngineView* engine);
    // Builds "PreAmp Option Discovery".
    virtual iSurfacePart* CreatePreAmpOptionDiscovery(const char* enginePrefix, cSurface* root);
    // Builds the channel selector lite.
    virtual iSurfaceChannelSelectorPart* CreateChannelSelectorLite(iSurfaceLockablePart* switchLEDDriver,
                                                                   iSurfaceLockablePart* rotaryDriver,
                                                                   iSurfaceChannelMapperDiscoveryPart* mapperDiscovery,
                                                                   iSurfacePart* preAmpOptionDiscovery,
                                                                   cDravexStatusManager* surfaceStatus,
                                                                   iSurfaceOptionCardSlotPart* optionCardSlots,
                                                                   const iSurfaceEngineView* engine);
};
