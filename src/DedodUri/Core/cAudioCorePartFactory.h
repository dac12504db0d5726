/*
 * Defines the contract between the audio core and the subsystems that supply its objects. A
 * subclass of the factory overrides creation hooks, and the objects made by early hooks come back
 * as arguments of later ones: DCAs and ganging go into the mixers, the mixers into the monitor
 * manager, the channel mapper into the input drivers. After creation the core reaches the objects
 * through the small role interfaces. Since a hook may give null, a later hook must cope with null
 * for such an argument.
 */
#pragma once

// How the audio core gets the audio objects that other subsystems provide.
// The core calls one hook per kind of object at that object's place in its
// fixed creation order and owns what it gets back; a hook that gives null
// leaves the object absent and the core carries on without it. Because
// battery-backed blocks are handed out in creation order, a hook filled in
// later takes its blocks at its own place without moving anyone else's.
//
// The defaults build only what exists today: the input and mix channels with
// the one processing block they have so far (the compressor). Every other
// hook is where the subsystem that provides the object fills it in.
//
// The role interfaces below are what the core itself calls on each kind of
// object after construction; every call has an empty default, so a kind
// implements only what it reacts to.

#include "KVNet/Core/KVTypes.h"

// Forward declarations are enough here because the header uses these types just through pointers
// and references; an implementation that calls into them includes their headers itself.
class cAudioCoreQZ;
class cDSPM5637x;
class cDSPManager;
class cDedodUriSceneSafesOrRecallFilter;
class cFPGAAudioProc;
class cFPGADelayUnit;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cNonVolatileStorageManager;
class cUSBManager;
class iYKBoxExpanderStatus;
struct sMixerConfigurationSettings;

// Common root of the role interfaces. The virtual destructor lets the core delete an object
// through whichever interface pointer it holds.
class iAudioCorePart
{
public:
    virtual ~iAudioCorePart() = default;
};

// Follows configuration changes: mixer drivers, ganging, channel mapper,
// dynamics manager, scene safe manager.
class iAudioCoreConfigurationFollower : public iAudioCorePart
{
public:
    // Mixer layout and input stereo pairing are announced separately, so an object that depends on
    // both has to override both calls.
    virtual void NewMixerConfiguration() {}
    virtual void NewInputStereoConfiguration() {}
};

// Channel numbers count from 0 within one manager. The core checks a number against the manager's
// channel count before it calls the name and colour methods.
class iAudioCoreNameColourManager : public iAudioCorePart
{
public:
    virtual void SetChannelName(UBYTE channel, const char* name) {}
    // Null for no name.
    virtual const char* GetChannelName(UBYTE channel) { return nullptr; }
    virtual void SetChannelColour(UBYTE channel, UBYTE colour) {}
    virtual UBYTE GetChannelColour(UBYTE channel) { return 0; }
    // Called on each existing manager when the core is given a new update filter, so that
    // selections from the previous one do not carry over.
    virtual void ResetUpdateFilters() {}
};

// The input, FX return, FX send and mix mixer drivers.
class iAudioCoreMixerDriver : public iAudioCoreConfigurationFollower
{
public:
    // The core sends this to the FX return mixer and TurnOnShortSend to the FX send mixer. The
    // other drivers share the interface and can leave both empty.
    virtual void TurnOnShortReturn(UBYTE unit, bool on) {}
    virtual void TurnOnShortSend(UBYTE unit, bool on) {}
};

// The object is also handed to the creation hooks of the four mixers and the monitor mixer, so it
// has to be created before them.
class iAudioCoreDCAs : public iAudioCorePart
{
public:
    virtual void TellMixersOfSettings() {}
    virtual void SetPAFLActiveLEDS() {}
    virtual void SetOffline(bool offline) {}
};

// Goes into the input and mix mixers when they are created; the FX return and FX send mixers are
// built without it.
class iAudioCoreGanging : public iAudioCoreConfigurationFollower
{
public:
    virtual void LinkGangs() {}
};

class iAudioCoreFXManager : public iAudioCorePart
{
public:
    // The flag is the inverse of the insert state: a unit reported as inserted arrives here as
    // bypass false.
    virtual void BypassWetDry(bool bypass) {}
};

class iAudioCoreChannelMapper : public iAudioCoreConfigurationFollower
{
public:
    virtual void SetInsertAssignments() {}
    // When an expander device has changed, the channel selector manager hears of it first and the
    // mapper second.
    virtual void DravexDeviceStatusChanged(UBYTE device) {}
    virtual void SetHardwareOffline(bool offline) {}
};

// Takes a new mixer configuration in two calls instead of one, so it does not derive from the
// configuration follower and cannot be notified through that interface.
class iAudioCoreChannelSelectorManager : public iAudioCorePart
{
public:
    virtual void NewMixerConfigurationPart1() {}
    virtual void NewMixerConfigurationPart2() {}
    virtual void NewInputStereoConfiguration() {}
    // Announces the change before it happens. The core forwards this early notice to the channel
    // selector manager alone; the other objects hear about the finished change.
    virtual void DravexDeviceStatusChanging(UBYTE device) {}
    virtual void DravexDeviceStatusChanged(UBYTE device) {}
};

// The Tarvex mic-preamp driver and the expander analogue input driver.
class iAudioCoreAnalogueInputDriver : public iAudioCorePart
{
public:
    virtual void SetHardwareOffline(bool offline) {}
    // Carries no device number, unlike the mapper's call of the same name, so the driver has to
    // work out for itself what changed.
    virtual void DravexDeviceStatusChanged() {}
};

class iAudioCoreExpanderDeviceManager : public iAudioCorePart
{
public:
    virtual void LoadOfflineDravexDevice(UBYTE position) {}
};

class iAudioCoreExpanderDriver : public iAudioCorePart
{
public:
    // Driver and device manager refer to each other. The manager's creation hook takes the driver,
    // so the driver is built first and receives its manager afterwards through this call.
    virtual void SetDeviceManager(iAudioCoreExpanderDeviceManager* manager) {}
    // Registers the driver with the bus once its companions exist.
    virtual void Initialised() {}
};

class iAudioCorePreampOptions : public iAudioCorePart
{
public:
    virtual void ResetStereoPair(UBYTE firstInput) {}
};

class iAudioCoreOptionCards : public iAudioCorePart
{
public:
    virtual UBYTE GetMaskByte() const { return 0; }
    // The hook that creates the option card manager gets no storage manager, so this later call is
    // where its objects can take battery-backed blocks. Its place in the order therefore affects
    // which blocks they get.
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage) {}
};

class iAudioCoreLinkStatus : public iAudioCorePart
{
public:
    virtual void SetMaskByte(UBYTE mask) {}
};

class iAudioCoreMeteringRepeater : public iAudioCorePart
{
public:
    virtual void CreateAssignments(const char* source, UBYTE index, bool flag) {}
};

class iAudioCoreIPControllers : public iAudioCorePart
{
public:
    virtual void MixerConfigurationChanged(bool flag) {}
    virtual void InputConfigurationChanged() {}
};

class iAudioCoreSendSourceSelect : public iAudioCorePart
{
public:
    virtual void Reset() {}
};

// An input channel has two separate insert points, where a mix channel has one. The core drops
// calls for a channel that is absent, so an implementation is not asked about channels that were
// never built.
class iAudioCoreInputChannel : public iAudioCorePart
{
public:
    virtual void SetAudioObjectsAllowInformOtherObjects(bool allow) {}
    virtual void UpdateSidecChainSources(bool changed) {}
    // Every block back to its defaults.
    virtual void Reset() {}
    virtual void NewInputStereoConfiguration() {}
    virtual void NewMixerConfiguration() {}
    virtual void AssignInsert1(bool assigned, bool isFX) {}
    virtual void AssignInsert2(bool assigned, bool isFX) {}
    // Reaches the channels after the mapper and the analogue input drivers have switched, and
    // before the DCAs do.
    virtual void SetOffline(bool offline) {}
};

class iAudioCoreMixChannel : public iAudioCorePart
{
public:
    virtual void NewInputStereoConfiguration() {}
    virtual void AssignInsert(bool assigned, bool isFX) {}
    // The level is signed and passed through by the core unchanged, without a range check.
    virtual void MuteExternalInput(SWORD level) {}
    virtual void UnMuteExternalInput() {}
    virtual void SetOffline(bool offline) {}
};

// The kinds of front end that take a block's user parameters.
enum eAudioCoreFrontEndKind : int
{
    // The values run from 0 here to 10 for eFrontEndGraphicEq. Inserting a kind in the middle
    // renumbers those after it, so code that relies on the numbers has to be rebuilt with it.
    eFrontEndVirtualSoundCheck,
    eFrontEndStereoImage,
    eFrontEndPreampModel,
    eFrontEndHighPassFilter,
    eFrontEndParametricEq,
    eFrontEndGate,
    eFrontEndSideChainSelect,
    eFrontEndCompressor,
    eFrontEndInsert,
    eFrontEndDelay,
    eFrontEndGraphicEq,
};

// Everything a front end of any kind is built with; a kind reads its own fields.
struct sAudioCoreFrontEndArguments
{
    // The text pointers are borrowed, not copied, by this struct. The strings must live at least
    // until the hook returns, and longer if the front end keeps the pointer.
    const char* mName = nullptr;
    const char* mLeft = nullptr;
    const char* mRight = nullptr;
    UBYTE mInput = 0;
    bool mStereo = false;
    UBYTE mBands = 0;
    double mScale = 1.0;
    // The two flags start out different, false here and true for mFlagB, whereas both are false in
    // the parametric EQ driver's arguments.
    bool mFlagA = false;
    bool mFlagB = true;
    const char* mAttributes = nullptr;
    // Rate and period are independent fields that must agree. Changing the rate to 48000 while
    // leaving the period at 1/96000 s, about 10.4 µs, would give a front end two contradicting
    // time bases; the period has to become about 20.8 µs.
    double mSampleRate = 96000.0;
    double mSamplePeriod = 1.0 / 96000.0;
    ULONG mCoefficientMaximum = 0x10000000;
    bool mLastFlag = false;
};

// Describes a driver that can have a DSP side (mCore with two addresses) and an FPGA side
// (mFPGAProcessor with one). Both pointers default to null, and address 0 is no sign of absence,
// so an implementation should test the pointers.
struct sAudioCorePEQDriverArguments
{
    const char* mName = nullptr;
    UBYTE mBands = 0;
    double mScale = 1.0;
    double mSamplePeriod = 1.0 / 96000.0;
    double mSampleRate = 96000.0;
    // Starts at 0, not at the front end's 0x10000000 (2^28), so the caller has to set it for the
    // two to work with the same maximum.
    ULONG mCoefficientMaximum = 0;
    ULONG mDSPAddress = 0;
    cDSPM5637x* mCore = nullptr;
    ULONG mSecondAddress = 0;
    cFPGAAudioProc* mFPGAProcessor = nullptr;
    bool mFlagA = false;
    bool mFlagB = false;
    ULONG mFPGAAddress = 0;
};

struct sAudioCoreMixChannelArguments
{
    // Number of the mix across all types. It selects the compressor's parameter list and
    // side-chain address and is compared with mFirstResetMix.
    UBYTE mMixNumber = 0;
    iAudioCoreNameColourManager* mNameColour = nullptr;
    // Position within the type, counted from 0 and used for the name. It differs from mMixNumber
    // wherever earlier types take up mix numbers.
    UBYTE mTypeNumber = 0;
    const char* mTypeName = nullptr;
    cFPGAMixProc* mMixProcessor = nullptr;
    cFPGADelayUnit* mDelayUnit = nullptr;
    iAudioCoreChannelMapper* mChannelMapper = nullptr;
    // Mixes at or above this number start from their defaults. With the value 64, mix 63 keeps its
    // stored settings and mix 64 is reset.
    UBYTE mFirstResetMix = 64;
    const char* mSide = "";
};

// The own recall filter and the update filter the mixers and the channel
// mapper keep; null until the scene filter block is built.
using tAudioCoreFilter = const cDedodUriSceneSafesOrRecallFilter*;

// Used through a base pointer, hence the virtual destructor. A subclass overrides just the hooks
// it can fill and inherits null or the default channels for the rest.
class cAudioCorePartFactory
{
public:
    cAudioCorePartFactory() = default;
    virtual ~cAudioCorePartFactory();
    cAudioCorePartFactory(const cAudioCorePartFactory&) = delete;
    cAudioCorePartFactory& operator=(const cAudioCorePartFactory&) = delete;

    // In the core's creation order.
    virtual iAudioCorePart* CreateMeterLevelLookup() { return nullptr; }
    virtual iAudioCorePart* CreateZerodBInput(const char* name) { return nullptr; }
    virtual iAudioCoreLinkStatus* CreateLinkStatusDriver(cUSBManager* bus) { return nullptr; }
    virtual iAudioCoreOptionCards* CreateOptionCardManager(cUSBManager* bus, const UBYTE* arguments, int count,
                                                           const char* name)
    {
        return nullptr;
    }
    virtual iAudioCoreNameColourManager* CreateNameColourManager(const char* name, UBYTE channels, UBYTE defaultColour,
                                                                 const char* prefix,
                                                                 cNonVolatileStorageManager& storage, UBYTE flag)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateMainPAFLGains(cNonVolatileStorageManager& storage) { return nullptr; }
    // The filters come as pointers that may be null, while the configuration is a reference and is
    // there on each call.
    virtual iAudioCoreDCAs* CreateDCAs(cNonVolatileStorageManager& storage, tAudioCoreFilter recallFilter,
                                       tAudioCoreFilter updateFilter, const sMixerConfigurationSettings& configuration)
    {
        return nullptr;
    }
    // The core passes itself while objects further down the creation order do not exist yet. An
    // implementation can keep the pointer but must not count on those objects here.
    virtual iAudioCoreGanging* CreateGanging(cAudioCoreQZ* core, cNonVolatileStorageManager& storage,
                                             const sMixerConfigurationSettings& configuration)
    {
        return nullptr;
    }
    virtual iAudioCoreMixerDriver* CreateInputMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                    iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                    tAudioCoreFilter updateFilter, cFPGAMixer* mixer)
    {
        return nullptr;
    }
    virtual iAudioCoreMixerDriver* CreateFXReturnMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                       tAudioCoreFilter recallFilter, tAudioCoreFilter updateFilter,
                                                       cFPGAMixer* mixer)
    {
        return nullptr;
    }
    // Gets the DSP manager where the other three mixer hooks get the FPGA mixer.
    virtual iAudioCoreMixerDriver* CreateFXSendMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                     tAudioCoreFilter recallFilter, tAudioCoreFilter updateFilter,
                                                     cDSPManager* dsp)
    {
        return nullptr;
    }
    virtual iAudioCoreMixerDriver* CreateMixMixer(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                                  iAudioCoreGanging* ganging, tAudioCoreFilter recallFilter,
                                                  tAudioCoreFilter updateFilter, cFPGAMixer* mixer,
                                                  cFPGAMixProc* mixProcessor)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateMonitorMixer(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1,
                                               cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas)
    {
        return nullptr;
    }
    // Takes both a DSP and an FPGA destination, each as a processor with its address; keep the
    // pairs together when calling, since both addresses are plain ULONG values.
    virtual iAudioCorePart* CreateDigitalAttenuator(const char* name, cDSPM5637x* core, ULONG dspAddress,
                                                    cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                                    ULONG fpgaAddress, bool flag)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateSignalGenerator(cDSPM5637x* core, cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateFXGlobalTapTempo(cDSPM5637x* core, const char* name,
                                                   cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    // The mixers are listed as input, FX return, mix, FX send, which is not their creation order.
    // All four share one type, so the compiler does not notice two of them being swapped.
    virtual iAudioCorePart* CreateMonitorManager(iAudioCoreMixerDriver* inputMixer,
                                                 iAudioCoreMixerDriver* fxReturnMixer,
                                                 iAudioCoreMixerDriver* mixMixer,
                                                 iAudioCoreMixerDriver* fxSendMixer, cFPGAInputProc* inputProcessor,
                                                 cFPGAMixProc* mixProcessor, cFPGADynProc* dynamicsProcessor,
                                                 cFPGAMixer* mixer, cDSPManager* dsp)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateParametricEQDriver(const sAudioCorePEQDriverArguments& arguments,
                                                     cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    // One hook for every front end; the kind says which class it builds.
    virtual iAudioCorePart* CreateFrontEnd(eAudioCoreFrontEndKind kind, const sAudioCoreFrontEndArguments& arguments)
    {
        return nullptr;
    }
    // Tap tempo and monitor manager arrive as plain parts of the same type. Their order matters,
    // and an implementation has to cast them to reach more than the destructor.
    virtual iAudioCoreFXManager* CreateFXManager(cDSPM5637x* core, UBYTE unit, iAudioCorePart* tapTempo,
                                                 cNonVolatileStorageManager& storage, iAudioCorePart* monitorManager)
    {
        return nullptr;
    }
    virtual iAudioCoreChannelMapper* CreateChannelMapper(cUSBManager* bus, cNonVolatileStorageManager& storage,
                                                         cAudioCoreQZ* core, iYKBoxExpanderStatus* expanderStatus,
                                                         tAudioCoreFilter updateFilter)
    {
        return nullptr;
    }
    // Returned as a configuration follower, so after creation the core can tell it about new
    // configurations and nothing else.
    virtual iAudioCoreConfigurationFollower* CreateDynamicsManager(cFPGADynProc* dynamicsProcessor,
                                                                   iAudioCoreChannelMapper* mapper,
                                                                   cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iAudioCoreAnalogueInputDriver* CreateMicPreDriver(cUSBManager* bus, cNonVolatileStorageManager& storage,
                                                              iAudioCoreChannelMapper* mapper)
    {
        return nullptr;
    }
    // The 48-bit MAC address travels in the low bits of a 64-bit integer, so its byte order is a
    // matter between caller and driver.
    virtual iAudioCoreExpanderDriver* CreateExpanderDriver(cUSBManager* bus, const char* name,
                                                           cNonVolatileStorageManager& storage,
                                                           unsigned long long macAddress, UBYTE port, bool flagA,
                                                           bool flagB)
    {
        return nullptr;
    }
    // Comes after CreateExpanderDriver because it needs that driver. If the driver hook gave null,
    // this one receives null too.
    virtual iAudioCoreExpanderDeviceManager* CreateExpanderDeviceManager(
        iAudioCoreExpanderDriver* driver, cAudioCoreQZ* core, const sMixerConfigurationSettings& configuration)
    {
        return nullptr;
    }
    // Shares its result type with CreateMicPreDriver, but works through the expander driver
    // instead of directly on the USB bus.
    virtual iAudioCoreAnalogueInputDriver* CreateExpanderAnalogueInputDriver(iAudioCoreExpanderDriver* driver,
                                                                             cNonVolatileStorageManager& storage,
                                                                             iAudioCoreChannelMapper* mapper)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateExpanderDigitalInputDriver(iAudioCoreExpanderDriver* driver,
                                                             cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateExpanderDigitalOutputDriver(iAudioCoreExpanderDriver* driver,
                                                              cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateMeteringDriver(const char* name, cUSBManager* bus) { return nullptr; }
    virtual iAudioCorePart* CreateDelaySettings(cNonVolatileStorageManager& storage) { return nullptr; }
    virtual iAudioCorePart* CreatePFLDelay(const char* name, ULONG address, UBYTE side, cDSPM5637x* core,
                                           cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreatePEQAttributes(const char* name, cNonVolatileStorageManager& storage, bool flag)
    {
        return nullptr;
    }
    // Default: the input channel with the blocks that exist (its compressor).
    virtual iAudioCoreInputChannel* CreateInputChannel(UBYTE input, cNonVolatileStorageManager& storage,
                                                       cFPGAInputProc* inputProcessor, cFPGADelayUnit* delayUnit,
                                                       iAudioCoreChannelMapper* mapper);
    // Default: the mix channel with the blocks that exist (its compressor).
    virtual iAudioCoreMixChannel* CreateMixChannel(const sAudioCoreMixChannelArguments& arguments,
                                                   cNonVolatileStorageManager& storage);
    // Uses the input mixer built much earlier in the order, which may be null if that hook was not
    // filled in.
    virtual iAudioCoreSendSourceSelect* CreateSendSourceSelect(const char* name, UBYTE slot,
                                                               cNonVolatileStorageManager& storage,
                                                               iAudioCoreMixerDriver* inputMixer, bool spare)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateDirectOutputGlobal(cNonVolatileStorageManager& storage) { return nullptr; }
    virtual iAudioCorePart* CreateMeteringSourcesGlobal(cNonVolatileStorageManager& storage) { return nullptr; }
    virtual iAudioCorePreampOptions* CreatePreampOptionManager(cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iAudioCoreConfigurationFollower* CreateSceneSafeManager(const char* name,
                                                                    cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iAudioCoreMeteringRepeater* CreateMeteringRepeater(const char* name, bool ownStorage, UWORD parameters)
    {
        return nullptr;
    }
    virtual iAudioCoreIPControllers* CreateIPControllerHolder(const char* name, cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    // Stands at the end of the order because it depends on the mapper, the preamp options and the
    // option cards, each made by an earlier hook and possibly null.
    virtual iAudioCoreChannelSelectorManager* CreateChannelSelectorManager(iAudioCoreChannelMapper* mapper,
                                                                           iAudioCorePreampOptions* preampOptions,
                                                                           iYKBoxExpanderStatus* expanderStatus,
                                                                           iAudioCoreOptionCards* optionCards)
    {
        return nullptr;
    }
};
