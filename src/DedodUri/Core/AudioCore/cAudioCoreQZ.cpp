/*
 * Builds the audio core's objects in one fixed sequence, holds them, and deletes them in the
 * opposite order. The constructor settles the configurations first, then makes the objects through
 * factory hooks or directly, passing along pointers to those made earlier, so the sequence has to
 * satisfy both the storage layout and the dependencies between objects. Parts that can be rebuilt
 * are logged in creation order in two lists, which the delete functions walk backwards. When
 * stereo pairing changes, only the front ends of the affected pairs need replacing. Lookups return
 * null for an index out of range or an absent object.
 */
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/AudioCore/cAudioCoreName.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Core/Processors/cFPGADelayUnit.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <algorithm>

namespace
{
// Takes the pointer by reference so that the member itself becomes null. A repeated delete is then
// harmless, and a lookup made after a part is removed returns null, not a dangling pointer.
template<typename T>
void AudioCoreDelete(T*& object)
{
    delete object;
    object = nullptr;
}

constexpr char cAudioCoreZerodBName[] = "Zero dB Mic-Pre";
constexpr const char* cAudioCoreOptionCardsName = OptionCardProtocol::cTarvexDiscoveryName;
constexpr const char* cAudioCoreTalkToPAFLFormat = DigitalAttenuatorProtocol::cTalkToPAFLNamePattern;
// Both talk to PAFL attenuators use this one address, since each is created on a different monitor
// DSP.
constexpr ULONG cAudioCoreTalkToPAFLAddress = 2220;
constexpr const char* cAudioCoreTapTempoName = FXGlobalTapTempoProtocol::cName;
constexpr const char* cAudioCoreTalkbackHPFName = EqualiserProtocol::cTalkbackHPFName;
constexpr const char* cAudioCoreTalkbackHPFFrontEndName = EqualiserProtocol::cTalkbackHPFIntermediateName;
constexpr ULONG cAudioCoreTalkbackHPFAddress = 2234;
constexpr ULONG cAudioCoreDSPSecondAddress = 2816;
// The largest positive value of a signed 24-bit word, 8388607.
constexpr ULONG cAudioCoreDSPCoefficientMaximum = 0x7FFFFF;
constexpr char cAudioCoreExpanderName[] = "Dedoduri Dravex NetObject";
constexpr UBYTE cAudioCoreExpanderPort = 33;
constexpr const char* cAudioCoreMeteringSourcesName = MeteringSourcesProtocol::cName;
constexpr const char* cAudioCorePEQAttributesNames[] = {"Input Type PEQ Attributes", "Mix Type PEQ Attributes"};
constexpr const char* cAudioCoreSceneSafeName = SceneManagerProtocol::cSafesManagerName;
constexpr const char* cAudioCoreTalkbackAttenuatorName = DigitalAttenuatorProtocol::cTalkbackName;
constexpr ULONG cAudioCoreTalkbackAttenuatorAddress = 2239;
constexpr const char* cAudioCoreMeteringRepeaterName = MeteringRepeaterProtocol::cEngineRepeaterName;
constexpr UWORD cAudioCoreMeteringRepeaterParameters = 3523;
constexpr const char* cAudioCoreIPControllerName = IPControllerProtocol::cHolderName;
constexpr const char* cAudioCoreFXReturnLeftFormat = EqualiserProtocol::cFXReturnPEQLeftNamePattern;
constexpr const char* cAudioCoreFXReturnRightFormat = EqualiserProtocol::cFXReturnPEQRightNamePattern;
constexpr const char* cAudioCoreFXReturnFrontEndFormat = EqualiserProtocol::cFXReturnPEQIntermediatePattern;
}

// A factory or update filter is created here only when the caller passes null; one passed in stays
// the caller's and must outlive the core. mParts and mUpdateFilter are taken from the owning
// members, so those must be declared ahead of them in the class, because members are initialised
// in declaration order.
cAudioCoreQZ::cAudioCoreQZ(cUSBManager* bus, cDSPManager* dsp, cNonVolatileStorageManager& storage,
                           cDedodUriSceneSafesOrRecallFilter* updateFilter, iYKBoxMacAddressManager* macAddresses,
                           iYKBoxExpanderStatus* expanderStatus, bool flag,
                           const iMixerConfigurationSource* configuration, cAudioCorePartFactory* parts)
    : mOwnParts(parts ? nullptr : new cAudioCorePartFactory)
    , mParts(parts ? *parts : *mOwnParts)
    , mConfigurationSource(configuration)
    , mStorage(storage)
    , mRecallFilter(new cDedodUriSceneSafesOrRecallFilter)
    , mOwnUpdateFilter(updateFilter ? nullptr : new cDedodUriSceneSafesOrRecallFilter)
    , mUpdateFilter(updateFilter ? updateFilter : mOwnUpdateFilter.get())
    , mBus(bus)
    , mExpanderStatus(expanderStatus)
{
    // Has to come first: the DCAs, ganging, mixers and input channels are all laid out from these
    // settings.
    ReadConfigurations();
    mMeterLevelLookup = mParts.Services().CreateMeterLevelLookup();
    mZerodBInput = mParts.Services().CreateZerodBInput(cAudioCoreZerodBName);
    CreateAudioCoreObjects(bus, dsp, expanderStatus, flag, macAddresses);
    // Made last because it needs three objects from distant points of the sequence: the option
    // card manager from the start, the channel mapper from the middle and the preamp option
    // manager from near the end. It is also the first to be deleted.
    mChannelSelectorManager = mParts.Patching().CreateChannelSelectorManager(mChannelMapper, mPreampOptionManager,
                                                                             expanderStatus, mOptionCardManager);
    // The pin goes high only when all the objects have been created, so nothing watching it sees a
    // half-built core.
    if (mBus)
        mBus->USBSetPortPin(AudioCore::cAudioRunningPin, true);
}

void cAudioCoreQZ::ReadConfigurations()
{
    // A record from storage or a peer is checked before it lays anything out.
    mMixerConfiguration =
        mConfigurationSource ? mConfigurationSource->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
    // An unusable record is replaced as a whole by the default; none of its fields are kept. The
    // same default is used when there is no configuration source.
    if (!mMixerConfiguration.IsUsable())
    {
        KV_ERR("Audio core given an unusable mixer configuration; using the default");
        mMixerConfiguration = sMixerConfigurationSettings::Default();
    }
    mInputConfiguration =
        mConfigurationSource ? mConfigurationSource->GetInputStereoConfiguration() : sInputConfigurationSettings();
}

// The order of the calls is part of the stored data's layout. Moving, adding or dropping one that
// takes storage can shift the blocks of those after it, and many calls also need pointers filled
// in by earlier ones.
void cAudioCoreQZ::CreateAudioCoreObjects(cUSBManager* bus, cDSPManager* dsp, iYKBoxExpanderStatus* expanderStatus,
                                          bool flag, iYKBoxMacAddressManager* macAddresses)
{
    using namespace AudioCore;
    // Without a DSP manager both monitor DSPs are null. The hooks below are still called with the
    // null pointer, so the objects that take storage keep their places.
    cDSPM5637x* monitor0 = dsp ? dsp->GetMonitorDSP(0) : nullptr;
    cDSPM5637x* monitor1 = dsp ? dsp->GetMonitorDSP(1) : nullptr;
    iAudioCoreServiceParts& services = mParts.Services();
    iAudioCoreMixerParts& mixers = mParts.Mixers();
    iAudioCoreChannelParts& channels = mParts.Channels();
    iAudioCorePatchingParts& patching = mParts.Patching();
    iAudioCoreFXParts& fx = mParts.FX();
    iAudioCoreSceneParts& scenes = mParts.Scenes();
    iAudioCoreHardwareParts& hardware = mParts.Hardware();

    // 1-2: high-speed link status and option cards.
    mLinkStatusDriver = hardware.CreateLinkStatusDriver(bus);
    mOptionCardManager = hardware.CreateOptionCardManager(bus, cOptionCardArguments, int(sizeof cOptionCardArguments),
                                                          cAudioCoreOptionCardsName);
    if (mLinkStatusDriver)
        mLinkStatusDriver->SetMaskByte(mOptionCardManager ? mOptionCardManager->GetMaskByte() : 0);

    // 3: name/colour managers, then the monitor channels' names.
    for (int i = 0; i < cNumberOfNameColourManagers; ++i)
    {
        const sNameColourManagerEntry& entry = cNameColourManagers[i];
        mNameColourManagers[i] =
            services.CreateNameColourManager(entry.Name(), entry.Channels(), entry.mDefaultColour, "", mStorage, 1);
    }
    // The managers come from hooks and may be null, so the slot is tested before the two monitor
    // names are set.
    if (iAudioCoreNameColourManager* monitors = mNameColourManagers[eNameColourMonitor])
        for (UBYTE i = 0; i < 2; ++i)
            monitors->SetChannelName(i, cMonitorChannelNames[i]);

    // 4-13: FPGA command driver, mixer, DCAs, ganging and the mixers.
    mFDSPDriver = new cUSBDriverFDSP(bus);
    mFPGAMixer = new cFPGAMixer(mFDSPDriver, mConfigurationSource);
    mMainPAFLGains = mixers.CreateMainPAFLGains(mStorage);
    const cDedodUriSceneSafesOrRecallFilter& recallFilter = *mRecallFilter;
    const cDedodUriSceneSafesOrRecallFilter& updateFilter = *mUpdateFilter;
    // The DCA object precedes the mixers because each of them is given a pointer to it. The
    // settings are sent out further down, when there are mixers to receive them.
    mDCAs = mixers.CreateDCAs(mStorage, recallFilter, updateFilter, mMixerConfiguration);
    // The hook is handed this core while it is still under construction, so it must not count on
    // objects that are created further down.
    mGanging = patching.CreateGanging(this, mStorage, mMixerConfiguration);
    mInputMixer = mixers.CreateInputMixer(mStorage, mDCAs, mGanging, recallFilter, updateFilter, mFPGAMixer,
                                          mMixerConfiguration, mInputConfiguration);
    mFXReturnMixer =
        mixers.CreateFXReturnMixer(mStorage, mDCAs, recallFilter, updateFilter, mFPGAMixer, mMixerConfiguration);
    mFXSendMixer = mixers.CreateFXSendMixer(mStorage, mDCAs, recallFilter, updateFilter, dsp, mMixerConfiguration);
    mFPGAMixProc = new cFPGAMixProc(mFDSPDriver);
    mMixMixer = mixers.CreateMixMixer(mStorage, mDCAs, mGanging, recallFilter, updateFilter, mFPGAMixer, mFPGAMixProc,
                                      mMixerConfiguration);
    // Every mixer has attached itself to the DCA object by now.
    if (mDCAs)
        mDCAs->TellMixersOfSettings();
    for (UBYTE output = 0; output < cFPGAMixer::cNumberOfListenOutputs; ++output)
        mFPGAMixer->AttachFXPAFLChannel(output);

    // 14-17: monitor mixes, talk to PAFL, signal generator, tap tempo.
    mMonitorMixer = mixers.CreateMonitorMixer(monitor0, monitor1, mStorage, mDCAs);
    // Names count from 1 and monitor DSPs from 0: attenuator 1 sits on DSP 0 and attenuator 2 on
    // DSP 1.
    mTalkToPAFL[0] = channels.CreateDigitalAttenuator(cAudioCoreName(cAudioCoreTalkToPAFLFormat, 1), monitor0,
                                                      cAudioCoreTalkToPAFLAddress, mStorage, nullptr, 0, false);
    mTalkToPAFL[1] = channels.CreateDigitalAttenuator(cAudioCoreName(cAudioCoreTalkToPAFLFormat, 2), monitor1,
                                                      cAudioCoreTalkToPAFLAddress, mStorage, nullptr, 0, false);
    mSignalGenerator = channels.CreateSignalGenerator(monitor1, mStorage);
    mTapTempo = fx.CreateFXGlobalTapTempo(monitor1, cAudioCoreTapTempoName, mStorage);

    // 18-21: the other FPGA processors, the monitor manager, talkback filter and FX units.
    mFPGAInputProc = new cFPGAInputProc(mFDSPDriver);
    mFPGADynProc = new cFPGADynProc(mFDSPDriver);
    mFPGADelayUnit = new cFPGADelayUnit(mFDSPDriver);
    // Takes the four mixers and the FPGA processors, so it cannot move above them. It must also
    // stay ahead of the FX units, which are given a pointer to it.
    mMonitorManager = mixers.CreateMonitorManager(mInputMixer, mFXReturnMixer, mMixMixer, mFXSendMixer, mFPGAInputProc,
                                                  mFPGAMixProc, mFPGADynProc, mFPGAMixer, dsp);
    CreateTalkbackHPF(dsp);
    CreateFXUnits(dsp);

    // 22-25: patching, dynamics, preamps and expanders.
    mChannelMapper = patching.CreateChannelMapper(bus, mStorage, this, expanderStatus, *mUpdateFilter);
    mDynamicsManager = channels.CreateDynamicsManager(mFPGADynProc, mChannelMapper, mStorage);
    mMicPreDriver = hardware.CreateMicPreDriver(bus, mStorage, mChannelMapper);
    CreateExpanders(bus, macAddresses, flag);

    // 26-29: metering, delays, PFL delays, PEQ attributes.
    mMeteringDriver = services.CreateMeteringDriver(cAudioCoreMeteringSourcesName, bus);
    mDelaySettings = channels.CreateDelaySettings(mStorage);
    CreatePFLDelays(dsp);
    for (int i = 0; i < 2; ++i)
        mPEQAttributes[i] = channels.CreatePEQAttributes(cAudioCorePEQAttributesNames[i], mStorage, false);

    // 30-35: channels. The mix side starts here in storage; a new mixer
    // configuration lays it out again from this point.
    CreateInputChannels();
    CreateInputIntermediates();
    CreateFXReturnPEQ(dsp);
    // Must be read after the last input-side object and before the first mix channel. Read
    // earlier, it would put input data inside the range that is laid out again; read later, it
    // would leave some mix channels out.
    mMixChannelsCursor = mStorage.GetAllocationCursor();
    CreateMixChannels(cNumberOfMixes);
    CreateMixIntermediates();
    // Runs after both the input and the mix channels have been created, so gangs on either side
    // have their members to link.
    if (mGanging)
        mGanging->LinkGangs();

    // 37: globals, safes, talkback, metering repeater, IP controllers.
    mDirectOutputGlobal = channels.CreateDirectOutputGlobal(mStorage);
    mMeteringSourcesGlobal = services.CreateMeteringSourcesGlobal(mStorage);
    mPreampOptionManager = channels.CreatePreampOptionManager(mStorage);
    mSceneSafeManager = scenes.CreateSceneSafeManager(cAudioCoreSceneSafeName, mStorage, mConfigurationSource);
    mTalkbackAttenuator = channels.CreateDigitalAttenuator(
        cAudioCoreTalkbackAttenuatorName, monitor1, cAudioCoreTalkbackAttenuatorAddress, mStorage, nullptr, 0, false);
    // The mapper was made back in step 22, but its insert assignments wait until the channels and
    // front ends on both sides exist.
    if (mChannelMapper)
        mChannelMapper->SetInsertAssignments();
    mMeteringRepeater =
        services.CreateMeteringRepeater(cAudioCoreMeteringRepeaterName, true, cAudioCoreMeteringRepeaterParameters);
    // Uses the same name that the metering driver was created with, so the repeater is assigned to
    // that driver's sources.
    if (mMeteringRepeater)
        mMeteringRepeater->CreateAssignments(cAudioCoreMeteringSourcesName, 0, false);
    mIPControllerHolder = services.CreateIPControllerHolder(cAudioCoreIPControllerName, mStorage, mConfigurationSource);
}

// Builds the one-band equaliser driver and then its front end. The front end gets no pointer to
// the driver but its name, in mLeft, so the two must agree on it, as they must on band count,
// scale and coefficient maximum.
void cAudioCoreQZ::CreateTalkbackHPF(cDSPManager* dsp)
{
    sAudioCorePEQDriverArguments driver;
    driver.mName = cAudioCoreTalkbackHPFName;
    driver.mBands = 1;
    driver.mScale = 2.0;
    // The period is the reciprocal of the rate on the next line, about 10.4 microseconds; change
    // both together.
    driver.mSamplePeriod = 1.0 / 96000.0;
    driver.mSampleRate = 96000.0;
    driver.mCoefficientMaximum = cAudioCoreDSPCoefficientMaximum;
    driver.mDSPAddress = cAudioCoreTalkbackHPFAddress;
    driver.mCore = dsp ? dsp->GetMonitorDSP(1) : nullptr;
    driver.mSecondAddress = cAudioCoreDSPSecondAddress;
    mTalkbackHPF = mParts.Channels().CreateParametricEQDriver(driver, mStorage);

    sAudioCoreFrontEndArguments frontEnd;
    frontEnd.mName = cAudioCoreTalkbackHPFFrontEndName;
    frontEnd.mBands = 1;
    frontEnd.mLeft = cAudioCoreTalkbackHPFName;
    frontEnd.mScale = 2.0;
    frontEnd.mCoefficientMaximum = cAudioCoreDSPCoefficientMaximum;
    mTalkbackHPFFrontEnd = mParts.Channels().CreateFrontEnd(eFrontEndParametricEq, frontEnd);
}

// Creates one manager per FX unit and then prepares the memory of the DSP it runs on. Tap tempo
// and the monitor manager must already have been created, as both are passed in.
void cAudioCoreQZ::CreateFXUnits(cDSPManager* dsp)
{
    using namespace AudioCore;
    for (UBYTE unit = 0; unit < cNumberOfFXUnits; ++unit)
    {
        // Two units share a DSP: units 0 and 1 use DSP 0, units 2 and 3 use DSP 1.
        cDSPM5637x* core = dsp ? dsp->GetFxDSP(unit / 2) : nullptr;
        mFXManagers[unit] = mParts.FX().CreateFXManager(core, unit, mTapTempo, mStorage, mMonitorManager);
        // Only the memory writes need a DSP. The manager above is requested either way, so its
        // place in storage does not depend on the hardware.
        if (!core)
            continue;
        // Clearing comes before setting, so an address listed in both tables ends up holding the
        // set word.
        for (ULONG address : cFXCoreClearedAddresses)
            core->WriteULONGXMem(address, 0);
        for (ULONG address : cFXCoreSetAddresses)
            core->WriteULONGXMem(address, cFXCoreSetWord);
    }
}

// The driver and the device manager each need the other. The driver is therefore created first,
// passed to the device manager, and only then told about it through SetDeviceManager.
void cAudioCoreQZ::CreateExpanders(cUSBManager* bus, iYKBoxMacAddressManager*, bool flag)
{
    // The MAC address manager offers no expander address yet; the driver is
    // given none until it does.
    const unsigned long long expanderMac = 0;
    iAudioCoreHardwareParts& hardware = mParts.Hardware();
    mExpanderDriver = hardware.CreateExpanderDriver(bus, cAudioCoreExpanderName, mStorage, expanderMac,
                                                    cAudioCoreExpanderPort, false, flag);
    mExpanderDeviceManager = hardware.CreateExpanderDeviceManager(mExpanderDriver, this, mMixerConfiguration);
    if (mExpanderDriver)
        mExpanderDriver->SetDeviceManager(mExpanderDeviceManager);
    mExpanderAnalogueInput = hardware.CreateExpanderAnalogueInputDriver(mExpanderDriver, mStorage, mChannelMapper);
    mExpanderDigitalInput = hardware.CreateExpanderDigitalInputDriver(mExpanderDriver, mStorage);
    mExpanderDigitalOutput = hardware.CreateExpanderDigitalOutputDriver(mExpanderDriver, mStorage);
    // Comes last, when the device manager and the three input and output drivers have been
    // attached to the expander driver.
    if (mExpanderDriver)
        mExpanderDriver->Initialised();
}

// Fills the array in left and right pairs: PFL 0 takes slots 0 and 1, PFL 1 takes slots 2 and 3.
// Both sides of a pair run on the same monitor DSP, and their names are numbered from 1.
void cAudioCoreQZ::CreatePFLDelays(cDSPManager* dsp)
{
    using namespace AudioCore;
    for (int pfl = 0; pfl < 2; ++pfl)
    {
        cDSPM5637x* core = dsp ? dsp->GetMonitorDSP(UBYTE(pfl)) : nullptr;
        const cAudioCoreName left(cPFLDelayLeft, pfl + 1);
        const cAudioCoreName right(cPFLDelayRight, pfl + 1);
        mPFLDelays[2 * pfl] = mParts.Channels().CreatePFLDelay(left, 0, 0, core, mStorage);
        mPFLDelays[2 * pfl + 1] = mParts.Channels().CreatePFLDelay(right, 0, 1, core, mStorage);
        // Both delays of the pair must exist by now, since a link with an unregistered end is
        // dropped without being queued.
        for (UWORD parameter : {cLinkFirstParameter, cLinkSecondParameter})
            QueueStereoLink(left, right, parameter, 0);
    }
}

// Ties one parameter of the left object to the same parameter of the right one. The objects are
// found by registered name, and the call quietly does nothing if there is no router or either name
// is unknown. A remove value of 0 makes the link.
void cAudioCoreQZ::QueueStereoLink(const char* left, const char* right, UWORD parameter, UBYTE remove)
{
    // Both ends are local objects built before their link. One that was never
    // built would only be sought in vain, holding up every link queued behind it.
    if (!gRegistryRouter || gRegistryRouter->LookupHandle(left) == KVNet::cNoHandle ||
        gRegistryRouter->LookupHandle(right) == KVNet::cNoHandle)
        return;
    CreateAssignmentsUtility(left, parameter, right, parameter, false, remove, 1);
}

// Creates a channel object for each input whether it is mono or stereo, so the storage layout does
// not depend on the pairing. Inputs pair as 0 and 1, 2 and 3, and so on, with the odd one on the
// right.
void cAudioCoreQZ::CreateInputChannels()
{
    using namespace AudioCore;
    for (int n = 0; n < cNumberOfInputs; ++n)
    {
        const UBYTE input = UBYTE(n);
        mInputChannels[n] =
            mParts.Channels().CreateInputChannel(input, mStorage, mFPGAInputProc, mFPGADelayUnit, mChannelMapper);
        // The right-hand channel of a stereo pair is spoken for by its left partner.
        if (mInputChannels[n] && (n % 2) == 1 && mInputConfiguration.IsInputStereo(input))
            mInputChannels[n]->SetAudioObjectsAllowInformOtherObjects(false);
    }
}

// With null it builds the front ends of every pair; with earlier settings, only those of pairs
// whose stereo state differs from mInputConfiguration. That member must already hold the new
// settings. The same pairs must first go through DeleteInputFrontEnds with the same argument, or
// their old pointers are overwritten and lost.
void cAudioCoreQZ::CreateInputIntermediates(const sInputConfigurationSettings* changedFrom)
{
    using namespace AudioCore;
    for (int n = 0; n < cNumberOfInputs;)
    {
        const bool stereo = mInputConfiguration.IsInputStereo(UBYTE(n));
        if (PairChanged(UBYTE(n), changedFrom))
        {
            // Queued ahead of this pair's front ends, so the links can only join objects that
            // already exist.
            if (stereo)
                QueueInputStereoLinks(UBYTE(n), 0);
            // A stereo pair gets a single set of front ends, stored under the left input, and the
            // right input's slots are not filled. A mono pair gets one set for each input.
            CreateInputIntermediatesFor(UBYTE(n), stereo);
            if (!stereo)
                CreateInputIntermediatesFor(UBYTE(n + 1), false);
        }
        n += 2;
    }
}

// Clearing the lowest bit finds the left input of the pair, so 4 and 5 both test input 4 and
// always give the same answer. Null means there is nothing to compare with and counts every pair
// as changed.
bool cAudioCoreQZ::PairChanged(UBYTE input, const sInputConfigurationSettings* changedFrom) const
{
    const UBYTE left = UBYTE(input & ~1);
    return !changedFrom || changedFrom->IsInputStereo(left) != mInputConfiguration.IsInputStereo(left);
}

// The index counts from 0 and the names from 1, so left input 4 links the objects numbered 5 and
// 6. The first kind of object is linked on two parameters, the second on one.
void cAudioCoreQZ::QueueInputStereoLinks(UBYTE leftInput, UBYTE remove)
{
    using namespace AudioCore;
    const cAudioCoreName dattenLeft(cInputDattenLink, leftInput + 1);
    const cAudioCoreName dattenRight(cInputDattenLink, leftInput + 2);
    const cAudioCoreName orderingLeft(cInputOrderingLink, leftInput + 1);
    const cAudioCoreName orderingRight(cInputOrderingLink, leftInput + 2);
    QueueStereoLink(dattenLeft, dattenRight, cLinkFirstParameter, remove);
    QueueStereoLink(dattenLeft, dattenRight, cLinkSecondParameter, remove);
    QueueStereoLink(orderingLeft, orderingRight, cLinkFirstParameter, remove);
}

void cAudioCoreQZ::CreateInputIntermediatesFor(UBYTE input, bool stereo)
{
    using namespace AudioCore;
    // Mono and stereo inputs have their own lists, which may differ in content and order. The
    // counts are worked out from the arrays themselves, because sizeof on the order pointer would
    // give the pointer's size.
    const eInputFrontEnd* order = stereo ? cStereoInputFrontEndOrder : cMonoInputFrontEndOrder;
    const int count = stereo ? int(sizeof cStereoInputFrontEndOrder / sizeof *cStereoInputFrontEndOrder)
                             : int(sizeof cMonoInputFrontEndOrder / sizeof *cMonoInputFrontEndOrder);
    for (int i = 0; i < count; ++i)
    {
        const eInputFrontEnd which = order[i];
        const sFrontEndEntry& entry = cInputFrontEnds[which];
        const cAudioCoreName name(entry.mName, input + 1);
        // Declared outside the block that fills them, so that their text is still alive when
        // CreateFrontEnd is called with the arguments.
        cAudioCoreName left;
        cAudioCoreName right;
        sAudioCoreFrontEndArguments arguments;
        arguments.mName = name;
        arguments.mInput = input;
        arguments.mStereo = stereo;
        arguments.mBands = entry.mBands;
        arguments.mAttributes = entry.mAttributes;
        arguments.mLastFlag = entry.mLastFlag;
        // An entry without an object name leaves both ends unset. With one, the right end is
        // filled in only for stereo, using the next input's number.
        if (entry.mObject)
        {
            left = cAudioCoreName(entry.mObject, input + 1);
            arguments.mLeft = left;
            if (stereo)
            {
                right = cAudioCoreName(entry.mObject, input + 2);
                arguments.mRight = right;
            }
        }
        // Stored by the kind of front end, not by its position in the order list, so a given kind
        // has the same slot in mono and stereo.
        mInputFrontEnds[input][which] = mParts.Channels().CreateFrontEnd(entry.mKind, arguments);
        // The array does not show creation order, so it is logged here for DeleteInputFrontEnds. A
        // null result is logged too, and deleting it later does nothing.
        mInputFrontEndOrder.push_back({input, SBYTE(which)});
    }
}

// Each FX return gets a left and a right equaliser driver plus one front end that names both. Two
// returns share an FX DSP: return 3 runs on DSP 1, uses the second entry of each address table and
// is numbered 4 in its names.
void cAudioCoreQZ::CreateFXReturnPEQ(cDSPManager* dsp)
{
    using namespace AudioCore;
    for (int a = 0; a < cNumberOfFXReturns; ++a)
    {
        const cAudioCoreName leftName(cAudioCoreFXReturnLeftFormat, a + 1);
        const cAudioCoreName rightName(cAudioCoreFXReturnRightFormat, a + 1);
        sAudioCorePEQDriverArguments driver;
        driver.mBands = 4;
        driver.mScale = 8.0;
        driver.mSamplePeriod = 1.0 / 48000.0;
        driver.mSampleRate = 48000.0;
        driver.mCoefficientMaximum = cAudioCoreDSPCoefficientMaximum;
        driver.mCore = dsp ? dsp->GetFxDSP(UBYTE(a / 2)) : nullptr;
        driver.mSecondAddress = cAudioCoreDSPSecondAddress;
        driver.mName = leftName;
        driver.mDSPAddress = cFXReturnLeftAddress[a % 2];
        mFXReturnPEQLeft[a] = mParts.Channels().CreateParametricEQDriver(driver, mStorage);
        // The argument block is reused, so the right driver differs from the left only in name and
        // address.
        driver.mName = rightName;
        driver.mDSPAddress = cFXReturnRightAddress[a % 2];
        mFXReturnPEQRight[a] = mParts.Channels().CreateParametricEQDriver(driver, mStorage);

        const cAudioCoreName name(cAudioCoreFXReturnFrontEndFormat, a + 1);
        sAudioCoreFrontEndArguments frontEnd;
        frontEnd.mName = name;
        frontEnd.mBands = 4;
        frontEnd.mLeft = leftName;
        frontEnd.mRight = rightName;
        frontEnd.mScale = 8.0;
        // FX returns follow the input type attributes, not the mix type ones.
        frontEnd.mAttributes = cAudioCorePEQAttributesNames[0];
        frontEnd.mSampleRate = 48000.0;
        frontEnd.mSamplePeriod = 1.0 / 48000.0;
        frontEnd.mCoefficientMaximum = cAudioCoreDSPCoefficientMaximum;
        mFXReturnFrontEnds[a] = mParts.Channels().CreateFrontEnd(eFrontEndParametricEq, frontEnd);
    }
}

// Hooks may have left objects absent, which is harmless here because deleting null does nothing.
// An update filter owned by the core is released only after this body has run, so it outlives the
// objects that were given a reference to it.
cAudioCoreQZ::~cAudioCoreQZ()
{
    using namespace AudioCore;
    // The reverse of creation: nothing goes while something built with it remains.
    AudioCoreDelete(mChannelSelectorManager);

    AudioCoreDelete(mIPControllerHolder);
    AudioCoreDelete(mMeteringRepeater);
    AudioCoreDelete(mTalkbackAttenuator);
    AudioCoreDelete(mSceneSafeManager);
    AudioCoreDelete(mPreampOptionManager);
    AudioCoreDelete(mMeteringSourcesGlobal);
    AudioCoreDelete(mDirectOutputGlobal);

    // The mix side was created after the FX returns and the inputs, so it goes before them.
    DeleteMixSide();
    for (int a = cNumberOfFXReturns - 1; a >= 0; --a)
    {
        AudioCoreDelete(mFXReturnFrontEnds[a]);
        AudioCoreDelete(mFXReturnPEQRight[a]);
        AudioCoreDelete(mFXReturnPEQLeft[a]);
    }
    DeleteInputFrontEnds();
    for (int n = cNumberOfInputs - 1; n >= 0; --n)
        AudioCoreDelete(mInputChannels[n]);

    for (int i = 1; i >= 0; --i)
        AudioCoreDelete(mPEQAttributes[i]);
    for (int i = 3; i >= 0; --i)
        AudioCoreDelete(mPFLDelays[i]);
    AudioCoreDelete(mDelaySettings);
    AudioCoreDelete(mMeteringDriver);

    // The three input and output drivers and the device manager were built with a pointer to the
    // expander driver, so they go before it.
    AudioCoreDelete(mExpanderDigitalOutput);
    AudioCoreDelete(mExpanderDigitalInput);
    AudioCoreDelete(mExpanderAnalogueInput);
    AudioCoreDelete(mExpanderDeviceManager);
    AudioCoreDelete(mExpanderDriver);
    AudioCoreDelete(mMicPreDriver);
    AudioCoreDelete(mDynamicsManager);
    AudioCoreDelete(mChannelMapper);

    // The FX managers hold on to tap tempo and the monitor manager, so both are deleted only after
    // them.
    for (int unit = cNumberOfFXUnits - 1; unit >= 0; --unit)
        AudioCoreDelete(mFXManagers[unit]);
    AudioCoreDelete(mTalkbackHPFFrontEnd);
    AudioCoreDelete(mTalkbackHPF);
    AudioCoreDelete(mMonitorManager);
    AudioCoreDelete(mFPGADelayUnit);
    AudioCoreDelete(mFPGADynProc);
    AudioCoreDelete(mFPGAInputProc);

    AudioCoreDelete(mTapTempo);
    AudioCoreDelete(mSignalGenerator);
    AudioCoreDelete(mTalkToPAFL[1]);
    AudioCoreDelete(mTalkToPAFL[0]);
    AudioCoreDelete(mMonitorMixer);

    AudioCoreDelete(mMixMixer);
    AudioCoreDelete(mFPGAMixProc);
    AudioCoreDelete(mFXSendMixer);
    AudioCoreDelete(mFXReturnMixer);
    AudioCoreDelete(mInputMixer);
    AudioCoreDelete(mGanging);
    AudioCoreDelete(mDCAs);
    AudioCoreDelete(mMainPAFLGains);
    AudioCoreDelete(mFPGAMixer);
    // Can go only now that the last of the five FPGA objects using it has been deleted.
    AudioCoreDelete(mFDSPDriver);

    for (int i = cNumberOfNameColourManagers - 1; i >= 0; --i)
        AudioCoreDelete(mNameColourManagers[i]);
    AudioCoreDelete(mOptionCardManager);
    AudioCoreDelete(mLinkStatusDriver);
    AudioCoreDelete(mZerodBInput);
    AudioCoreDelete(mMeterLevelLookup);
    // Null when the caller supplied the factory, which is then left alone. Otherwise mParts refers
    // to this one, so it goes after everything it built.
    delete mOwnParts;
}

// Walks the log backwards. The part value is either one of two markers, for a mix channel or a
// send source select, or the front end's own index within its mix, so the markers must never equal
// a front end index.
void cAudioCoreQZ::DeleteMixSide()
{
    for (auto part = mMixSideOrder.rbegin(); part != mMixSideOrder.rend(); ++part)
    {
        if (part->mPart == cMixChannelPart)
            AudioCoreDelete(mMixChannels[part->mIndex]);
        else if (part->mPart == cSendSelectPart)
            AudioCoreDelete(mSendSourceSelects[part->mIndex]);
        else
            AudioCoreDelete(mMixFrontEnds[part->mIndex][part->mPart]);
    }
    // Emptied so that a rebuild starts a fresh log and a second call finds nothing to delete.
    mMixSideOrder.clear();
}

// Deletes, newest first, the front ends of pairs whose stereo state differs from changedFrom, or
// all of them when it is null. mInputConfiguration must already hold the new settings, as for
// CreateInputIntermediates.
void cAudioCoreQZ::DeleteInputFrontEnds(const sInputConfigurationSettings* changedFrom)
{
    for (auto part = mInputFrontEndOrder.rbegin(); part != mInputFrontEndOrder.rend(); ++part)
        if (PairChanged(part->mIndex, changedFrom))
            AudioCoreDelete(mInputFrontEnds[part->mIndex][part->mPart]);
    // Drops the records of exactly the parts just deleted. The remaining ones keep their relative
    // order and rebuilt parts are appended after them, so a later backwards walk is still the
    // reverse of creation.
    mInputFrontEndOrder.erase(
        std::remove_if(mInputFrontEndOrder.begin(), mInputFrontEndOrder.end(),
                       [&](const sRebuiltPart& part) { return PairChanged(part.mIndex, changedFrom); }),
        mInputFrontEndOrder.end());
}

// Does nothing when the core has no option card manager. The storage passed on is the caller's
// argument, not mStorage.
void cAudioCoreQZ::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    if (mOptionCardManager)
        mOptionCardManager->CreateNetObjects(storage);
}

// The index counts from 0. Null can mean an index out of range or a channel its hook did not
// provide, so callers have to test the result.
iAudioCoreInputChannel* cAudioCoreQZ::GetInputChannel(UBYTE input) const
{
    return input < AudioCore::cNumberOfInputs ? mInputChannels[input] : nullptr;
}

// DeleteMixSide deletes these channels and nulls their slots, so callers should look a channel up
// again after a rebuild and not keep the pointer.
iAudioCoreMixChannel* cAudioCoreQZ::GetMixChannel(UBYTE mix) const
{
    return mix < AudioCore::cNumberOfMixes ? mMixChannels[mix] : nullptr;
}

// The same applies to the send source selects, which are deleted along with the mix channels.
iAudioCoreSendSourceSelect* cAudioCoreQZ::GetSendSourceSelect(UBYTE slot) const
{
    return slot < AudioCore::cNumberOfSendSlots ? mSendSourceSelects[slot] : nullptr;
}
