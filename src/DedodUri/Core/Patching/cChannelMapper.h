#pragma once

// The channel mapper: the engine's patch bay. For every destination of the
// engine (input channels, insert returns, mix external inputs, FX and
// dynamics-unit inputs, monitor DSP inputs and every output socket) it keeps
// the patched source in battery-backed tables and turns each patch into an
// entry of the router's 3633-entry channel map and its gain coefficients.
//
// One class over several files, by subject:
//   cChannelMapper.cpp            model, construction, ConfigurePatchBay
//   cChannelMapperConfigure.cpp   default map, block routines, fixed routing
//   cChannelMapperInterface.cpp   method table, sync answers, tick
//   cChannelMapperPatch.cpp       patch messages
//   cChannelMapperTalkback.cpp    talkback and signal generator
//   cChannelMapperStereo.cpp      stereo rules and configuration changes
//   cChannelMapperStatus.cpp      status record and scene update
//   cChannelMapperGains.cpp       input gain coefficients
//   cChannelMapperSideChains.cpp  polarity, side chains, headphone PAFL
//
// Threads: everything runs on the message-pump thread (or while the engine is
// built), except cChannelMapperUSBDriver::USBSetup on the bus poll, which
// takes mCoeffRAMMutex and then mChannelMapMutex, never both at once. Entries
// are compared unlocked and written under the lock, one at a time.

#include "DedodUri/Core/Channels/iOutputPolarityPatching.h"
#include "DedodUri/Core/Dynamics/iDynamicsPatching.h"
#include "DedodUri/Core/Dynamics/iSideChainMapper.h"
#include "ZEMCommon/iDravexIODriver.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "ZEMCommon/Audio/cChannelMapperBase.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"

#include <memory>

class QRecursiveMutex;
class cDedodUriSceneSafesOrRecallFilter;
class cDravexStatusManager;
class cKVNetMessage;
class cNonVolatileStorageManager;
class cOutputPolarity;
class iChannelMapperAudioCore;
class iChannelMapperSelectorLinks;
class iMixerConfigurationSource;
enum eAudioChannelType : UBYTE;

class cChannelMapper : public cChannelMapperBase,
                       public iSideChainMapper,
                       public iDynamicsPatching,
                       public iOutputPolarityPatching,
                       public iPreampGainMapper,
                       public iPersonalMixerSources
{
public:
    // The router's ports: where channel-map entries go and where they read.
    enum eChannelMapperPorts : UBYTE
    {
        eMixDSPPort = 0,
        eInputProcessorPort = 1,
        eMixProcessorPort = 2,
        eDelayUnitPort = 3,
        eSerialIOPort = 4,
        eDedodUriIOPort = 5,
        eIOModule1Port = 6,
        eIOModule2Port = 7,
        eIOModule3Port = 8,
        eGVOQPort = 9,
        eFPGASigGenPort = 10,
        eUnusedPort = 11,
        eDynamicsProcessorPort = 12,
        eFXPort = 13,
        eDravexPort = 14,
        eMonitorDSPPort = 15,
        eMutedPort = 16,
    };

    // One row of the router's sequence RAM: a port's run of destinations.
    struct sChannelMapPort
    {
        UBYTE mPort;
        UWORD mBaseAddress;
        UWORD mNumberOfElements;
        UBYTE mStride;
    };

    // One destination of the router.
    struct sChannelMap
    {
        UWORD mCoefficientIndex = 0;
        UBYTE mMuted = 1;
        UBYTE mInvert = 0;
        UBYTE mPortNumber = 0;
        UWORD mElement = 0;
        UBYTE mDirty = 0;

        // Equal in the five fields that reach the router (not the dirty flag).
        bool SameRoute(const sChannelMap& other) const
        {
            return mCoefficientIndex == other.mCoefficientIndex && mMuted == other.mMuted && mInvert == other.mInvert &&
                   mPortNumber == other.mPortNumber && mElement == other.mElement;
        }
    };

    // One gain of the router, in 4.27 fixed point.
    struct sCoeffRAMEntry
    {
        bool mDirty = false;
        SLONG mCoefficient = 0;
    };

    // Where a kind of source lies in the router.
    struct sInputSource
    {
        UBYTE mPortNumber;
        UWORD mOffset;
        UWORD mNumberOfElements;
    };

    static constexpr UWORD cNumberOfParameters = ChannelMapperProtocol::cNumberOfParameters;
    static constexpr UWORD cNumberOfChannelMapPorts = 20;
    static constexpr int cChannelMapSize = 3800;
    static constexpr UWORD cChannelMapEntries = 3633; // what the port table lays out
    static constexpr int cCoeffRAMSize = 1024;
    static constexpr SLONG cUnityGain = 0x08000000;
    static constexpr SLONG cInvertedUnityGain = SLONG(0xF8000000);
    // Gained inputs: local input n has coefficients 2 + 2n (its negation
    // next), expander input n 130 + 2n; expander d holds inputs 32d to
    // 32d + 31, 8 to a card slot.
    static constexpr int cNumberOfDedodUriInputs = 64;
    static constexpr int cFirstDedodUriCoefficient = 2;
    static constexpr int cNumberOfDravexInputs = 256;
    static constexpr int cFirstDravexCoefficient = cFirstDedodUriCoefficient + 2 * cNumberOfDedodUriInputs;
    static constexpr int cInputsPerDravex = 32;
    static constexpr int cInputsPerCard = 8;
    static constexpr int cEndOfGainedCoefficients = cFirstDravexCoefficient + 2 * cNumberOfDravexInputs;
    static constexpr UWORD cFirstAddress = 0x8000;
    static constexpr UWORD cPortAddressSpacing = 2048;
    static constexpr UWORD cStartSentinel = 14888;
    static constexpr UWORD cEndSentinel = 46932;
    static constexpr SWORD cExternalInputMuteLevel = -16384;
    static constexpr UBYTE cExternalInputChangeTicks = 4;

    static constexpr int cNumberOfMixes = 64;
    static constexpr int cNumberOfLocalOutputs = 32;
    static constexpr int cNumberOfIOModuleOutputs = 128;
    static constexpr int cNumberOfGVOQOutputs = 512;
    static constexpr int cNumberOfRoutedGVOQOutputs = 306;
    static constexpr int cNumberOfDravexOutputs = 32;
    static constexpr int cNumberOfQOOutputs = 40;
    static constexpr int cNumberOfRackInputs = 32;
    static constexpr int cNumberOfFXUnits = 16;
    static constexpr int cNumberOfExternalTalkToPAFL = 10;
    static constexpr int cNumberOfDynamicsUnits = 64;
    static constexpr int cNumberOfSceneUpdateFlags = 2497;
    // The first change flag of each stored table in mSceneUpdateDirty.
    enum eSceneUpdateFlag : int
    {
        eInputFlags = 0,
        eVirtualInputFlags = 128,
        eVirtualOutputFlags = 256,
        eVirtualActiveFlags = 384,
        eVirtualRangeFlag = 512,
        eVirtualPortFlag = 513,
        eInsertReturn1Flags = 514,
        eInsertReturn2Flags = 642,
        eMixExternalInputFlags = 770,
        eMixInsertReturnFlags = 1064,
        eLocalOutputFlags = 1358,
        eTalkbackFlag = 1390,
        eRackInputFlags = 1391,
        eExternalTalkToPAFLFlags = 1423,
        eIOModule1Flags = 1433,
        eIOModule2Flags = 1561,
        eIOModule3Flags = 1689,
        eGVOQFlags = 1817,
        eDravex1Flags = 2329,
        eDravex2Flags = 2361,
        eQOFlags = 2393,
        eDynamicsUnitFlags = 2433,
    };
    // One table entry in a message: the type byte, then the number as a UWORD.
    static constexpr int cPatchEntryBytes = 3;
    // The GVOQ outputs: 14 and 15 feed the surface's headphones; the virtual
    // sound-check ports 3 and 4 put their outputs on the blocks of 128 from 48
    // and from 176.
    static constexpr int cGVOQHeadphoneOutput = 14;
    static constexpr UBYTE cVirtualPortGVOQA = 3;
    static constexpr UBYTE cVirtualPortGVOQB = 4;
    static constexpr int cGVOQVirtualBlockA = 48;
    static constexpr int cGVOQVirtualBlockB = 176;
    static constexpr int cGVOQVirtualBlockSize = 128;

    // The methods of the parameters (ChannelMapperProtocol).
    enum eMethod : UWORD
    {
        eInputChannelsMethod = ChannelMapperProtocol::P_INPUT_CHANNELS,
        eVirtualSoundCheckMethod =
            ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK, // the virtual inputs, then the virtual outputs
        eRangeStartMethod = ChannelMapperProtocol::P_RANGE_START,
        eRangeEndMethod = ChannelMapperProtocol::P_RANGE_END,
        eRangeStartLimitsMethod = ChannelMapperProtocol::P_RANGE_START_LIMITS,
        eRangeEndLimitsMethod = ChannelMapperProtocol::P_RANGE_END_LIMITS,
        eFirstVirtualInputActiveMethod = ParameterFamily::Base(ChannelMapperProtocol::eVirtualInputActive),
        eLastVirtualInputActiveMethod = ParameterFamily::Base(ChannelMapperProtocol::eVirtualInputActive) + 127,
        eVirtualSoundCheckModeMethod = ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE,
        eVirtualSoundCheckPortMethod = ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_PORT,
        eLocalOutputsMethod = ChannelMapperProtocol::P_LOCAL_OUTPUTS,
        eInsertReturns1Method = ChannelMapperProtocol::P_INSERT_RETURNS_1,
        eInsertReturns2Method = ChannelMapperProtocol::P_INSERT_RETURNS_2,
        eIOModule1OutputsMethod = ChannelMapperProtocol::P_IO_MODULE_1_OUTPUTS,
        eIOModule2OutputsMethod = ChannelMapperProtocol::P_IO_MODULE_2_OUTPUTS,
        eIOModule3OutputsMethod = ChannelMapperProtocol::P_IO_MODULE_3_OUTPUTS,
        eGVOQOutputsMethod = ChannelMapperProtocol::P_GVOQ_OUTPUTS,
        eDravex1OutputsMethod = ChannelMapperProtocol::P_DRAVEX_1_OUTPUTS,
        eDravex2OutputsMethod = ChannelMapperProtocol::P_DRAVEX_2_OUTPUTS,
        eQOOutputsMethod = ChannelMapperProtocol::P_QO_OUTPUTS,
        eFirstMixExternalInputsMethod =
            ChannelMapperProtocol::P_FIRST_MIX_EXTERNAL_INPUTS, // the seven mix tables in eMixTable order
        eMainExternalInputsMethod = ChannelMapperProtocol::P_MAIN_EXTERNAL_INPUTS,
        eFirstMixInsertReturnsMethod = ChannelMapperProtocol::P_FIRST_MIX_INSERT_RETURNS, // likewise
        eMainInsertReturnsMethod = ChannelMapperProtocol::P_MAIN_INSERT_RETURNS,
        eRackInputsMethod = ChannelMapperProtocol::P_RACK_INPUTS,
        eTalkbackSourceMethod = ChannelMapperProtocol::P_TALKBACK_SOURCE,
        eFirstTalkbackAssignMethod = ParameterFamily::Base(ChannelMapperProtocol::eTalkbackAssign),
        eLastTalkbackAssignMethod = ParameterFamily::Base(ChannelMapperProtocol::eTalkbackAssign) + 63,
        eTalkbackAssignClearMethod = ChannelMapperProtocol::P_TALKBACK_ASSIGN_CLEAR,
        eTalkSwitch1Method = ChannelMapperProtocol::P_TALK_SWITCH_1,
        eTalkSwitch2Method = ChannelMapperProtocol::P_TALK_SWITCH_2,
        eTalkbackActiveMethod = ChannelMapperProtocol::P_TALKBACK_ACTIVE,
        eTalkbackResetMethod = ChannelMapperProtocol::P_TALKBACK_RESET,
        eFirstSignalGeneratorAssignMethod = ParameterFamily::Base(ChannelMapperProtocol::eSignalGeneratorAssign),
        eLastSignalGeneratorAssignMethod = ParameterFamily::Base(ChannelMapperProtocol::eSignalGeneratorAssign) + 63,
        eFirstShortReturnMethod = ParameterFamily::Base(ChannelMapperProtocol::eShortReturn),
        eFirstShortSendMethod = ParameterFamily::Base(ChannelMapperProtocol::eShortSend),
        eLastShortSendMethod = ParameterFamily::Base(ChannelMapperProtocol::eShortSend) + 15,
        eExternalTalkToPAFLMethod = ChannelMapperProtocol::P_EXTERNAL_TALK_TO_PAFL,
        eSurfaceHeadphonePAFLMethod = ChannelMapperProtocol::P_SURFACE_HEADPHONE_PAFL,
        eDynamicsUnitInputsMethod = ChannelMapperProtocol::P_DYNAMICS_UNIT_INPUTS,
    };

    // External-input change machine states.
    enum eExternalInputChange : int
    {
        eExternalInputIdle = 0,
        eExternalInputMuting = 1,
        eExternalInputSwitching = 2,
    };

    static constexpr sChannelMapPort mSequenceRAMDefinition[cNumberOfChannelMapPorts] = {
        {eDedodUriIOPort, 0x000, 34, 1},
        {eSerialIOPort, 0x000, 4, 1},
        {eInputProcessorPort, 0x000, 1024, 1},
        {eMixDSPPort, 0x000, 512, 1},
        {eMixDSPPort, 0x200, 4, 4},
        {eMixDSPPort, 0x210, 32, 4},
        {eMixDSPPort, 0x290, 4, 4},
        {eMixDSPPort, 0x2A0, 256, 1},
        {eMixDSPPort, 0x3A0, 4, 4},
        {eMixDSPPort, 0x3B0, 4, 4},
        {eMixProcessorPort, 0x000, 384, 1},
        {eDelayUnitPort, 0x000, 256, 1},
        {eIOModule1Port, 0x000, 128, 1},
        {eIOModule2Port, 0x000, 128, 1},
        {eIOModule3Port, 0x000, 128, 1},
        {eGVOQPort, 0x000, 306, 1},
        {eDynamicsProcessorPort, 0x000, 192, 1},
        {eFXPort, 0x000, 32, 1},
        {eDravexPort, 0x000, 192, 1},
        {eMonitorDSPPort, 0x000, 9, 1},
    };

    // The router sources, by kind.
    static constexpr sInputSource DEFAULT_SOURCE = {eMutedPort, 0, 1};
    static constexpr sInputSource DEDODURI_INPUTS = {eDedodUriIOPort, 0, 64};
    static constexpr sInputSource GVOQ_INPUTS = {eGVOQPort, 0, 512};
    static constexpr sInputSource IO_MODULE_1_INPUTS = {eIOModule1Port, 0, 128};
    static constexpr sInputSource IO_MODULE_2_INPUTS = {eIOModule2Port, 0, 128};
    static constexpr sInputSource IO_MODULE_3_INPUTS = {eIOModule3Port, 0, 128};
    static constexpr sInputSource DRAVEX1_INPUTS = {eDravexPort, 0, 32};
    static constexpr sInputSource DRAVEX2_INPUTS = {eDravexPort, 64, 32};
    static constexpr sInputSource INPUT_PROCESSOR_DIRECT_OUTS = {eInputProcessorPort, 1792, 128};
    static constexpr sInputSource INPUT_PROCESSOR_INSERT_SEND1 = {eInputProcessorPort, 256, 128};
    static constexpr sInputSource INPUT_PROCESSOR_INSERT_SEND2 = {eInputProcessorPort, 512, 128};
    static constexpr sInputSource INPUT_PROCESSOR_DELAY_SEND = {eInputProcessorPort, 0, 128};
    static constexpr sInputSource INPUT_PROCESSOR_LISTEN_POINTS = {eInputProcessorPort, 128, 4};
    static constexpr sInputSource INPUT_PROCESSOR_MIX_SOURCE_POINTS[4] = {{eInputProcessorPort, 768, 128},
                                                                          {eInputProcessorPort, 1024, 128},
                                                                          {eInputProcessorPort, 1280, 128},
                                                                          {eInputProcessorPort, 1536, 128}};
    static constexpr sInputSource MIXER_OUTPUTS = {eMixDSPPort, 0, 64};
    static constexpr sInputSource MIX_PROCESSOR_OUTPUTS = {eMixProcessorPort, 768, 64};
    static constexpr sInputSource MIX_PROCESSOR_INSERT_SEND = {eMixProcessorPort, 128, 64};
    static constexpr sInputSource MIX_PROCESSOR_DELAY_SEND = {eMixProcessorPort, 0, 64};
    static constexpr sInputSource MIX_PROCESSOR_LISTEN_POINTS = {eMixProcessorPort, 64, 4};
    static constexpr sInputSource MIX_PROCESSOR_MIX_SOURCE_POINTS[4] = {{eMixProcessorPort, 256, 64},
                                                                        {eMixProcessorPort, 384, 64},
                                                                        {eMixProcessorPort, 512, 64},
                                                                        {eMixProcessorPort, 640, 64}};
    static constexpr sInputSource DELAY_UNIT = {eDelayUnitPort, 0, 256};
    static constexpr sInputSource DYNAMICS_PROCESSOR_OUTPUTS = {eDynamicsProcessorPort, 0, 64};
    static constexpr sInputSource DYNAMICS_PROCESSOR_LISTEN_POINTS = {eDynamicsProcessorPort, 64, 4};
    static constexpr sInputSource FX_OUTPUTS = {eFXPort, 0, 132};
    static constexpr sInputSource MONITOR_AUDIO_SOURCES = {eMonitorDSPPort, 0, 16};
    static constexpr sInputSource FPGA_SIG_GEN = {eFPGASigGenPort, 0, 1};
    static constexpr sInputSource SERIAL_IO_OUTPUTS = {eSerialIOPort, 0, 4};

    // Only cChannelMapperUSBDriver builds the engine's mapper; audioCore may be
    // null (nothing is told), expanderStatus too (no card is analogue).
    // configuration is where the mixer and input stereo configurations are
    // read, now and at every change; null reads the engine identification.
    cChannelMapper(cNonVolatileStorageManager& storage, iChannelMapperAudioCore* audioCore,
                   cDravexStatusManager* expanderStatus, const cDedodUriSceneSafesOrRecallFilter& sceneUpdateFilter,
                   const iMixerConfigurationSource* configuration = nullptr);
    ~cChannelMapper() override;

    // Model and patch bay.
    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;
    // The output and insert-return tables, each patched in the channel map
    // from its first place on, whether a message patches it or the start.
    enum eOutputTable : int
    {
        eInsertReturnATable,
        eInsertReturnBTable,
        eLocalOutputTable,
        eIOModule1OutputTable,
        eIOModule2OutputTable,
        eIOModule3OutputTable,
        eGVOQOutputTable,
        eDravex1OutputTable,
        eDravex2OutputTable,
        eQOOutputTable,
        eDynamicsInputTable,
    };
    UWORD OutputTablePlace(eOutputTable table) const;
    // Writes destination index from source (its number plus offset); every patch goes through it.
    void ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert);
    // count destinations from first from count sources; invert may be null.
    void ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD first, const bool* invert);
    void SetChannelMap(UWORD index, const sChannelMap& entry);
    sInputSource DetermineInputSourceFromMixAudioSource(sAudioSource& source) const;
    sInputSource DetermineInputSourceFromFXSendSource(sAudioSource& source, int offset) const;
    // What output n of the virtual sound-check port carries while it runs virtually.
    const sAudioSource* VirtualOutputSource(UBYTE output) const;
    // The stored virtual sound-check settings; each also updates the copies the
    // base answers VirtualInputActive/VirtualOutputActive from. Always write
    // these three through here.
    void StoreVirtualSoundCheckMode(eVirtualSoundCheckMode mode);
    void StoreVirtualSoundCheckRange(UBYTE start, UBYTE end);

    // Default map, block routines and fixed routing.
    void ConfigureDefaultMap();
    void ConfigureInputPatchBay();
    void ConfigureInputInsertReturn1PatchBay();
    void ConfigureInputInsertReturn2PatchBay();
    void ConfigureDedodUriOutputPatchBay();
    void ConfigureIOModule1OutputPatchBay();
    void ConfigureIOModule2OutputPatchBay();
    void ConfigureIOModule3OutputPatchBay();
    void ConfigureGVOQOutputPatchBay();
    void ConfigureDravex1OutputPatchBay();
    void ConfigureDravex2OutputPatchBay();
    void ConfigureQOOutputPatchBay();
    void ConfigureMixExternalInputPatchBay();
    void ConfigureMixInsertReturnPatchBay();
    void ConfigureRackInputPatchBay();
    void ConfigureExternalTalkToPAFLPatchBay();
    void ConfigureDynamicsInputs();
    void ConfigureTalkbackInput();
    void ConfigureMixerInputs();
    void ConfigureMixChannelInputs();
    void ConfigureHeadphoneOutput();
    void ConfigureDelays();
    void ConfigureMonitorDSPPAFLInputs();
    void ConfigureFixedRouting();
    void CheckForLongReturnsSendsAndInsertedFX();

    // Message interface and tick.
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Puts mix m's external input into the change machine (mute, switch, unmute).
    void RequestExternalInputChange(UBYTE mix);
    // From the audio core (through the driver).
    void SetHardwareOffline(bool offline) { mHardwareOffline = offline; }
    void SetChannelSelectorManager(iChannelMapperSelectorLinks* manager) { mChannelSelectorManager = manager; }
    cOutputPolarity* GetOutputPolarity() const { return mOutputPolarity; }
    // The engine's current configurations (what a configuration change adopts);
    // the mapper's own copies are mMixerConfiguration and mInputConfiguration.
    sMixerConfigurationSettings CurrentMixerConfiguration() const;
    sIPStereoConfigurationData CurrentInputStereoConfiguration() const;

    // iDynamicsPatching (the input half; the key half is with the side chains below).
    sAudioSource GetDynamicsInputSource(UBYTE unit) const override;
    // iPersonalMixerSources.
    sAudioSource GetPersonalMixerChannelSource(UBYTE channel) const override;

    // Patch messages.
    // Each handler reads its table from message at cursor and returns whether
    // anything changed. CheckForLongReturnsSendsAndInsertedFX runs in the
    // dispatcher, not in the handlers.
    bool InputChannelPatch(cKVNetMessage& message, int& cursor);
    bool VirtualInputChannelPatch(cKVNetMessage& message, int& cursor);
    bool VirtualSoundCheckOutputPatch(cKVNetMessage& message, int& cursor);
    bool VirtualSoundCheckPatch(cKVNetMessage& message, int& cursor);
    bool LocalOutputPatch(cKVNetMessage& message, int& cursor);
    bool IPChannelInsertReturn1Patch(cKVNetMessage& message, int& cursor);
    bool IPChannelInsertReturn2Patch(cKVNetMessage& message, int& cursor);
    bool IOModule1OutputPatch(cKVNetMessage& message, int& cursor);
    bool IOModule2OutputPatch(cKVNetMessage& message, int& cursor);
    bool IOModule3OutputPatch(cKVNetMessage& message, int& cursor);
    bool GVOQOutputPatch(cKVNetMessage& message, int& cursor);
    bool Dravex1OutputPatch(cKVNetMessage& message, int& cursor);
    bool Dravex2OutputPatch(cKVNetMessage& message, int& cursor);
    bool QOOutputPatch(cKVNetMessage& message, int& cursor);
    bool DynamicsUnitPatch(cKVNetMessage& message, int& cursor);
    bool MonoGroupExternalInputPatch(cKVNetMessage& message, int& cursor);
    bool StereoGroupExternalInputPatch(cKVNetMessage& message, int& cursor);
    bool MonoAuxExternalInputPatch(cKVNetMessage& message, int& cursor);
    bool StereoAuxExternalInputPatch(cKVNetMessage& message, int& cursor);
    bool MainExternalInputPatch(cKVNetMessage& message, int& cursor);
    bool MonoMatrixExternalInputPatch(cKVNetMessage& message, int& cursor);
    bool StereoMatrixExternalInputPatch(cKVNetMessage& message, int& cursor);
    bool MonoGroupInsertReturnPatch(cKVNetMessage& message, int& cursor);
    bool StereoGroupInsertReturnPatch(cKVNetMessage& message, int& cursor);
    bool MonoAuxInsertReturnPatch(cKVNetMessage& message, int& cursor);
    bool StereoAuxInsertReturnPatch(cKVNetMessage& message, int& cursor);
    bool MainInsertReturnPatch(cKVNetMessage& message, int& cursor);
    bool MonoMatrixInsertReturnPatch(cKVNetMessage& message, int& cursor);
    bool StereoMatrixInsertReturnPatch(cKVNetMessage& message, int& cursor);
    bool RackPatch(cKVNetMessage& message, int& cursor);
    bool TalkbackPatch(cKVNetMessage& message, int& cursor);
    bool ExternalTalkToPAFLPatch(cKVNetMessage& message, int& cursor);
    // The overloads that take a message return whether they accepted it
    // (changed or not); the dispatcher forwards only what was accepted. The
    // others return whether anything changed.
    bool SetVirtualSoundCheckRangeStart(cKVNetMessage& message);
    bool SetVirtualSoundCheckRangeEnd(cKVNetMessage& message);
    bool SetVirtualInputActiveState(UBYTE input, bool active);
    bool SetVirtualInputActiveState(cKVNetMessage& message);
    bool SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode);
    bool SetVirtualSoundCheckMode(cKVNetMessage& message);
    bool SetVirtualSoundCheckPort(cKVNetMessage& message);
    void SetInsertAssignments();
    static void LinkMicPreToZerodB(sAudioSource source, UBYTE remove);
    // False while a filtered recall with the insert patch bay safe must keep
    // an output whose old or new source is an insert send.
    bool CanUpdateEvenIfInsertSend(sAudioSource oldSource, sAudioSource newSource) const;
    // The common bodies; dirty points at the flag of the table's first entry.
    bool RouterOutputPatch(cKVNetMessage& message, int& cursor, sAudioSource* table, bool* dirty, UWORD count,
                           UWORD first, const bool* invert);
    bool IOPortOutputPatch(cKVNetMessage& message, int& cursor, sAudioSource* table, bool* dirty, UWORD first,
                           UBYTE portValue);
    bool MixExternalInputPatch(cKVNetMessage& message, int& cursor, eChannelStripType type, UBYTE tableSize,
                               UBYTE configured, sAudioSource* table, bool* dirty, bool stereo);
    bool MixInsertReturnPatch(cKVNetMessage& message, int& cursor, eChannelStripType type, UBYTE tableSize,
                              UBYTE configured, sAudioSource* table, bool* dirty, bool stereo);
    // Whether the payload holds entries table entries from cursor on (traced when not).
    bool PatchPayloadCovers(const cKVNetMessage& message, int cursor, int entries) const;
    // One 3-byte table entry at cursor, which moves past it.
    static sAudioSource ReadAudioSource(const cKVNetMessage& message, int& cursor);
    static bool IsInsertSend(const sAudioSource& source);
    // An FX unit or dynamics-unit output: an insert that needs no preamp.
    static bool IsFXInsert(const sAudioSource& source);

    // Talkback and signal generator (message overloads as above).
    bool SetTalkbackAssignState(UBYTE mix, bool on);
    bool SetTalkbackAssignState(cKVNetMessage& message);
    bool SetSignalGeneratorAssignState(UBYTE mix, bool on);
    bool SetSignalGeneratorAssignState(cKVNetMessage& message);
    void TalkbackAssignClear();
    void TalkbackTalkChanged();
    void TalkbackReset();
    bool GetTalkbackActive() const;
    void SendTalkbackActive();
    void ChangeExternalInputSource(UBYTE mix);
    void SlateTalkback(UBYTE mix);
    void ResetExternalInput(UBYTE mix);
    void SlateSignalGenerator(UBYTE mix);
    void ClearSignalGenerator(UBYTE mix);
    void ClearTalkback(UBYTE mix);
    void FillInMessageData(const sAudioSource* sources, UWORD count, int& position);

    // Stereo rules and configuration changes.
    // CheckForLongReturnsAndOutputsSourcedFromFX is called by
    // CheckForLongReturnsSendsAndInsertedFX after the short-return flags are set.
    bool AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD index) const;
    void ValidateInputsForStereoRules(UBYTE firstChannel, bool& inputs, bool& virtualInputs, bool& insertReturns1,
                                      bool& insertReturns2, bool& rackInputs, bool& dynamicsInputs);
    bool RemoveInsertAndRevertToNonDualFX(sAudioSource* table, eAudioSourceType insertSendType, UBYTE index);
    bool RemoveInsertAndRevertToNonDynamics(sAudioSource* table, eAudioSourceType insertSendType, UBYTE index);
    void TakeActionAfterInputStereoValidation(bool inputs, bool virtualInputs, bool insertReturns1, bool insertReturns2,
                                              bool rackInputs, bool dynamicsInputs);
    void ValidateMainsForStereoRules(UBYTE firstMain, UBYTE mixNumber, bool& mainExternalInputs,
                                     bool& mainInsertReturns, bool& rackInputs, bool& dynamicsInputs);
    void TakeActionAfterMainsStereoValidation(bool mainExternalInputs, bool mainInsertReturns, bool rackInputs,
                                              bool dynamicsInputs);
    void InformObjectsOfChannelPatch(UWORD method, UWORD count, const sAudioSource* table);
    void InformObjectsOfVirtualSoundCheckPatch();
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    void CheckForLongReturnsAndOutputsSourcedFromFX();

    // Status and scene update.
    void GetStatus(cKVNetMessage& message);
    void SetStatus(cKVNetMessage& message, bool ignoreRecallFilter);
    void UpdateCurrentStore(cKVNetMessage& message);
    void SetTrackingChanges(cKVNetMessage& message);
    void ResetSceneUpdateDirty();
    static bool IsArrayDirty(const bool* flags, int count);
    bool GetDirty() const;
    void SetRecallFilter(sChannelMapperSceneSafeRecallFilter filter);
    // The merge rules of a scene update for one run of count entries of a
    // record at position: each reads the run into table, taking the entries
    // its rule gives and keeping the others, and moves position past the
    // run. False (traced), nothing read or moved, when the payload is short.
    // Every entry whose change flag is clear.
    bool UnpackAudioSourcesByDirtyArray(sAudioSource* table, const bool* flags, UWORD count,
                                        const cKVNetMessage& message, int& position) const;
    // Every entry when read, none otherwise.
    bool UnpackAllAudioSourcesIfFlaged(sAudioSource* table, bool read, UWORD count, const cKVNetMessage& message,
                                       int& position) const;
    // As UnpackAllAudioSourcesIfFlaged, except that with insertsToo an entry
    // whose current or read source is an insert send is kept.
    bool UnpackAudioSourcesInsertAware(sAudioSource* table, bool read, bool insertsToo, UWORD count,
                                       const cKVNetMessage& message, int& position) const;

    // Input gains and expander status.
    // Gain in 1/256 dB, -32767 for off. Ignored while the hardware is offline.
    void SetDedodUriInputGain(UBYTE input, SWORD gain) override;
    // Written only for an input on an analogue input card.
    void SetDravexInputGain(UBYTE input, SWORD gain) override;
    // Every input of the expander not on an analogue card back to 0 dB.
    void DravexDeviceStatusChanged(UBYTE expander);

    // Polarity, side chains, headphone PAFL.
    void NewLocalOutputPolarity(UBYTE socket) override;
    void NewDravex1Polarity(UBYTE socket) override;
    void NewDravex2Polarity(UBYTE socket) override;
    void SetSideChainSelect(bool compressor, eAudioChannelType ownType, UBYTE ownNumber, bool sourceStereo,
                            eAudioChannelType sourceType, UBYTE sourceNumber) override;
    void SetDynamicsSideChainSelect(UBYTE unit, bool sourceStereo, eAudioChannelType sourceType,
                                    UBYTE sourceNumber) override;
    void SetSurfaceHeadphonePAFLNumber(cKVNetMessage& message);

    // The state below is read by the status record, the driver and the tests.

    // Stored tables (battery-backed, in this order after mStartSentinel).
    UWORD* mStartSentinel = nullptr;
    sAudioSource* mInputChannelSources = nullptr;
    sAudioSource* mVirtualInputSources = nullptr;
    sAudioSource* mInputInsertReturn1Sources = nullptr;
    sAudioSource* mInputInsertReturn2Sources = nullptr;
    sAudioSource* mMonoGroupExternalInputSources = nullptr;
    sAudioSource* mStereoGroupExternalInputSources = nullptr;
    sAudioSource* mMonoAuxExternalInputSources = nullptr;
    sAudioSource* mStereoAuxExternalInputSources = nullptr;
    sAudioSource* mMainExternalInputSources = nullptr;
    sAudioSource* mMonoMatrixExternalInputSources = nullptr;
    sAudioSource* mStereoMatrixExternalInputSources = nullptr;
    sAudioSource* mMonoGroupInsertReturnSources = nullptr;
    sAudioSource* mStereoGroupInsertReturnSources = nullptr;
    sAudioSource* mMonoAuxInsertReturnSources = nullptr;
    sAudioSource* mStereoAuxInsertReturnSources = nullptr;
    sAudioSource* mMainInsertReturnSources = nullptr;
    sAudioSource* mMonoMatrixInsertReturnSources = nullptr;
    sAudioSource* mStereoMatrixInsertReturnSources = nullptr;
    sAudioSource* mLocalOutputSources = nullptr;
    sAudioSource* mTalkbackSource = nullptr;
    sAudioSource* mRackInputSources = nullptr;
    sAudioSource* mExternalTalkToPAFLSources = nullptr;
    sAudioSource* mIOModule1OutputSources = nullptr;
    sAudioSource* mIOModule2OutputSources = nullptr;
    sAudioSource* mIOModule3OutputSources = nullptr;
    sAudioSource* mGVOQOutputSources = nullptr;
    sAudioSource* mDravex1OutputSources = nullptr;
    sAudioSource* mDravex2OutputSources = nullptr;
    sAudioSource* mQOOutputSources = nullptr;
    bool* mTalkbackAssign = nullptr;
    bool* mSignalGeneratorAssign = nullptr;
    sAudioSource* mVirtualOutputSources = nullptr;
    UBYTE* mVirtualSoundCheckPort = nullptr;
    bool* mVirtualInputActive = nullptr;
    bool* mVirtualOutputActive = nullptr;
    // Write the next three through StoreVirtualSoundCheckRange/Mode.
    UBYTE* mVirtualSoundCheckRangeStart = nullptr;
    UBYTE* mVirtualSoundCheckRangeEnd = nullptr;
    eVirtualSoundCheckMode* mVirtualSoundCheckModeStored = nullptr;
    sAudioSource* mDynamicsUnitInputSources = nullptr;
    UWORD* mEndSentinel = nullptr;

    // The external-input table (or insert-return table) of a mix table
    // (cChannelMapperBase::eMixTable order).
    sAudioSource* MixExternalInputTable(eMixTable table) const;
    sAudioSource* MixInsertReturnTable(eMixTable table) const;
    // Configured mixes of a mix table in mMixerConfiguration.
    UBYTE ConfiguredMixCount(eMixTable table) const;
    static bool IsStereoMixTable(eMixTable table);
    static eChannelStripType MixTableStripType(eMixTable table);

    // In memory. The mixer configuration and the input stereo configuration
    // are the base's (mMixerConfiguration, mInputConfiguration).
    using cChannelMapperBase::mInputConfiguration;
    using cChannelMapperBase::mMixerConfiguration;
    UWORD mNumberOfChannelMapPorts = cNumberOfChannelMapPorts;
    UWORD mChannelMapAddress[cChannelMapSize] = {};
    sChannelMap mChannelMap[cChannelMapSize];
    bool mChannelMapDirty = false;
    std::unique_ptr<QRecursiveMutex> mChannelMapMutex;
    sCoeffRAMEntry mCoeffRAM[cCoeffRAMSize];
    bool mCoeffRAMDirty = false;
    std::unique_ptr<QRecursiveMutex> mCoeffRAMMutex;
    cOutputPolarity* mOutputPolarity = nullptr;
    iChannelMapperAudioCore* mAudioCore = nullptr;
    cDravexStatusManager* mDravexStatusManager = nullptr;
    sChannelMapperSceneSafeRecallFilter mRecallFilter;
    const cDedodUriSceneSafesOrRecallFilter& mSceneSafesFilter;
    iChannelMapperSelectorLinks* mChannelSelectorManager = nullptr;
    const iMixerConfigurationSource* mConfigurationSource = nullptr;
    bool mTalkbackTalk[2] = {};
    bool mTalkbackActive = false;
    bool mExternalInputChangePending = false;
    int mExternalInputChangeState[cNumberOfMixes] = {};
    UBYTE mExternalInputChangeCounter[cNumberOfMixes] = {};
    bool mFXHasShortReturn[cNumberOfFXUnits] = {};
    bool mFXHasShortSend[cNumberOfFXUnits] = {};
    bool mFXIsInserted[cNumberOfFXUnits] = {};
    bool mTrackingChanges = false;
    bool mSceneUpdateDirty[cNumberOfSceneUpdateFlags] = {};
    bool mHardwareOffline = false;
    bool mSettingStatus = false;
    bool mStatusIgnoresRecallFilter = false;

    // Helpers of the patch messages.
    // Input channel n from its virtual source while it runs virtually, else from its own.
    void PatchInputChannel(UBYTE input);
    // The outputs that can carry virtual sound-check sources: I/O ports 1 to 3 and the GVOQ link.
    void ConfigureVirtualOutputPatchBays();
    // The patch bays a range change affects in the current mode.
    void ConfigureAfterVirtualRangeChange();
    void InformRangeLimits(UWORD method, UWORD low, UWORD high);
    void AssignMixInsertFrom(UBYTE mix, const sAudioSource& source);
    // The mix of entry of a mix table, or cNoMix when it is not configured.
    UBYTE MixOfTableEntry(eChannelStripType type, UBYTE entry, UBYTE configured, bool stereo) const;
    void LinkExternalInputs(UBYTE mix, bool stereo, UBYTE remove);
    // A destination and, for a stereo pair, the next one from the source's right leg.
    void PatchStereoDestination(const sAudioSource& source, UWORD index, bool stereo);
    bool InputInsertReturnPatch(cKVNetMessage& message, int& cursor, bool insertB);
    // An analogue input patched to an insert return is set to its zero-dB state.
    static void ZeroPreampOfInsertReturn(const sAudioSource& source);
    // A mix table's external inputs (or insert returns) from a message.
    bool PatchMixTable(cKVNetMessage& message, int& cursor, eMixTable table, bool externalInputs);
    // The offset of the right leg of a stereo destination pair from its
    // source; none has no legs and keeps number 0.
    static UBYTE RightLegOffset(const sAudioSource& source) { return source.mSourceType == eAudioSourceNone ? 0 : 1; }

    // Helpers of talkback and the signal generator.
    // Stores an assignment flag of mix (and of the right member of a stereo
    // bus, whose parameter firstMethod + mix + 1 is told); false for a right
    // member, which is left to its left member, and for a mix out of range.
    bool StoreMixAssignment(bool* flags, UWORD firstMethod, UBYTE mix, bool on);
    bool TalkbackHolds(UBYTE mix) const { return mTalkbackActive && mTalkbackAssign[mix]; }
    // The mix of an assignment message on firstMethod + mix, or -1 (traced) when it has none.
    static int AssignmentMix(const cKVNetMessage& message, UWORD firstMethod);
    // The right leg of a stereo bus whose left member is mix.
    bool HasRightMember(UBYTE mix) const;

    // Helpers of the stereo rules.
    // Main pairs 0/1 and 4/5, their mixes numbered by numbering.
    void ValidateMainPairsForStereoRules(const sMixerConfigurationSettings& numbering, bool& mainExternalInputs,
                                         bool& mainInsertReturns, bool& rackInputs, bool& dynamicsInputs);
    // Addresses mOutMessage to every subscriber of method, length bytes long.
    void PrepareAnnouncement(UWORD method, UWORD length);

    // Helpers of the status record.
    // The version-2 record of the current patch into mOutMessage, already sized.
    void WriteStatusRecord();
    // A record of a version this mapper reads and as long as that version is;
    // anything else is traced (the recall's or the update's wording) and refused.
    bool IsUsableStatusRecord(const cKVNetMessage& message, bool forRecall, int& version);
    // Each stores and announces a recalled setting; true when it changed.
    bool RecallVirtualSoundCheckPort(UBYTE port);
    bool RecallVirtualSoundCheckRange(UBYTE start, UBYTE end);
    void ClearDynamicsUnitInputs();
    // Unpatches every stereo pair a recall broke; results as the status record's deferred announcements need them.
    void ValidateStereoPairsAfterRecall(bool* results);

    // Helpers of the input gains.
    // Whether the expander's card slot holds an analogue input card (none without a status manager).
    bool IsDravexAnalogueSlot(UBYTE expander, UBYTE slot) const;
    // Coefficient index and its negation at index + 1, dirty; unless always,
    // nothing when index already holds coefficient. Under mCoeffRAMMutex.
    void WriteCoefficientPair(UWORD index, SLONG coefficient, bool always);

    // Helpers of the polarity and the side chains.
    // The socket numbers the polarity object gives (0..31); any other is traced.
    static bool PolaritySocketInRange(UBYTE socket);
    // Where the key signal of an input (channel type 0) or a mix (2) lies:
    // the last of its processor's mix source points; null, traced, for
    // another type.
    static const sInputSource* SideChainSource(eAudioChannelType sourceType);
    // Writes a key pair straight into the map: first from the source's
    // element number, second from the same one or, stereo, the next; refused
    // whole, with a trace, when a number is out of range.
    void PatchSideChainPair(const sInputSource& source, UBYTE number, bool stereo, UWORD first, UWORD second);

private:
    // Takes the 41 stored blocks in their storage order.
    void AllocateStoredTables(cNonVolatileStorageManager& storage);
    void FillChannelMapAddresses();
    // Patches every destination from the stored tables, as at start.
    void PatchEverything();
    // Patches index from the source, or leaves it to the virtual sound check.
    void PatchIOModuleOutputs(const sAudioSource* table, UWORD first, UBYTE virtualPort);
    void PatchMixTables(bool externalInputs);
    // Sends the current value of the source method; false when it has none.
    bool SendCurrentValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);
    void TalkSwitch(cKVNetMessage& message, int which);
    // Forwards a parameter message to its other subscribers after its handler.
    bool DispatchPatchMethod(cKVNetMessage& message);
};
