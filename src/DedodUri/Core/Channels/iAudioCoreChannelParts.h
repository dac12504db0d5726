#pragma once

// What the channel processing blocks build for the audio core: the input
// and mix channels, the send-source selects, the front ends of every block,
// the equaliser, attenuator, delay and signal-generator drivers, the block
// globals and the dynamics manager. The defaults build the channel
// containers (with the blocks that exist so far) and the front ends of those
// blocks; every other hook builds nothing yet.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cFPGADelayUnit;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cNonVolatileStorageManager;
class iAudioCoreChannelMapper;
class iAudioCoreMixerDriver;
class iAudioCoreNameColourManager;
struct sDynamicsProcessorsSceneSafeRecallFilter;
struct sInputSceneSafeRecallFilter;
struct sMixSceneSafeRecallFilter;
struct sParametricEQSetup;

class iAudioCoreInputChannel : public iAudioCorePart
{
public:
    virtual void SetAudioObjectsAllowInformOtherObjects(bool allow) {}
    virtual void UpdateSidecChainSources(bool changed) {}
    // Every block back to its defaults.
    virtual void Reset() {}
    virtual void NewInputStereoConfiguration() {}
    virtual void NewMixerConfiguration() {}
    // Hands each block its safe flag from the input's entry of the recall filter.
    virtual void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter) {}
    virtual void AssignInsert1(bool assigned, bool isFX) {}
    virtual void AssignInsert2(bool assigned, bool isFX) {}
    virtual void SetOffline(bool offline) {}
};

class iAudioCoreMixChannel : public iAudioCorePart
{
public:
    virtual void NewInputStereoConfiguration() {}
    // Hands each block its safe flag, and the name flag to the name/colour manager.
    virtual void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter) {}
    virtual void AssignInsert(bool assigned, bool isFX) {}
    virtual void MuteExternalInput(SWORD level) {}
    virtual void TemporarilySetToZerodBExternalInput() {}
    virtual void UnMuteExternalInput() {}
    virtual void SetOffline(bool offline) {}
};

// A part that keeps one safe flag of the recall filter: an equaliser driver,
// "Global Direct Outputs", a send-source select.
class iAudioCoreRecallFiltered : public iAudioCorePart
{
public:
    virtual void SetRecallFilter(bool safe) {}
};

class iAudioCoreSendSourceSelect : public iAudioCoreRecallFiltered
{
public:
    virtual void Reset() {}
    // SetRecallFilter: the send-source safe of the bus's mix or FX-send record.
};

// "Dynamics Manager": follows configuration changes and takes its recall-filter record.
class iAudioCoreDynamicsManager : public iAudioCoreConfigurationFollower
{
public:
    virtual void SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter) {}
};

class iAudioCorePreampOptions : public iAudioCorePart
{
public:
    virtual void ResetStereoPair(UBYTE firstInput) {}
    // Whether the input's preamp is operated from the surface (false beyond the inputs).
    virtual bool GetInputPreAmpTrimOnSurface(UBYTE input) const { return false; }
};

// The kinds of front end that take a block's user parameters.
enum eAudioCoreFrontEndKind : int
{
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
    const char* mName = nullptr;
    const char* mLeft = nullptr;
    const char* mRight = nullptr;
    UBYTE mInput = 0;
    bool mStereo = false;
    UBYTE mBands = 0;
    double mScale = 1.0;
    bool mFlagA = false;
    bool mFlagB = true;
    const char* mAttributes = nullptr;
    double mSampleRate = 96000.0;
    double mSamplePeriod = 1.0 / 96000.0;
    ULONG mCoefficientMaximum = 0x10000000;
    bool mLastFlag = false;
};

struct sAudioCorePEQDriverArguments
{
    const char* mName = nullptr;
    UBYTE mBands = 0;
    double mScale = 1.0;
    double mSamplePeriod = 1.0 / 96000.0;
    double mSampleRate = 96000.0;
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
    UBYTE mMixNumber = 0;
    iAudioCoreNameColourManager* mNameColour = nullptr;
    UBYTE mTypeNumber = 0;
    const char* mTypeName = nullptr;
    cFPGAMixProc* mMixProcessor = nullptr;
    cFPGADelayUnit* mDelayUnit = nullptr;
    iAudioCoreChannelMapper* mChannelMapper = nullptr;
    UBYTE mFirstResetMix = 64;
    const char* mSide = "";
};

class iAudioCoreChannelParts
{
public:
    virtual ~iAudioCoreChannelParts() = default;

    // Default: the digital attenuator's driver (cDigitalAttenuatorDriver); flag forces the defaults.
    virtual iAudioCorePart* CreateDigitalAttenuator(const char* name, cDSPM5637x* core, ULONG dspAddress,
                                                    cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                                    ULONG fpgaAddress, bool flag);
    // Default: the signal generator driver with "Signal Generator Manager".
    virtual iAudioCorePart* CreateSignalGenerator(cDSPM5637x* core, cNonVolatileStorageManager& storage);
    // Default: the equaliser's driver, on the DSP core when one is given, else on the FPGA processor.
    virtual iAudioCoreRecallFiltered* CreateParametricEQDriver(const sAudioCorePEQDriverArguments& arguments,
                                                               cNonVolatileStorageManager& storage);
    // One hook for every front end; the kind says which class it builds.
    // Default: the front ends of the blocks that exist (the gate's); null for the others.
    virtual iAudioCorePart* CreateFrontEnd(eAudioCoreFrontEndKind kind, const sAudioCoreFrontEndArguments& arguments);
    // Default: "Dynamics Manager" and its 64 units; the mapper patches the
    // units when it offers iDynamicsPatching, otherwise every pair runs mono.
    virtual iAudioCoreDynamicsManager* CreateDynamicsManager(cFPGADynProc* dynamicsProcessor,
                                                             iAudioCoreChannelMapper* mapper,
                                                             cNonVolatileStorageManager& storage);
    // Default: "Delay Settings".
    virtual iAudioCorePart* CreateDelaySettings(cNonVolatileStorageManager& storage);
    // Default: the delay of one side (0 left, 1 right) of a PFL bus on its monitor core.
    virtual iAudioCorePart* CreatePFLDelay(const char* name, ULONG address, UBYTE side, cDSPM5637x* core,
                                           cNonVolatileStorageManager& storage);
    // Default: the attributes object; flag: whether full range is allowed by default.
    virtual iAudioCorePart* CreatePEQAttributes(const char* name, cNonVolatileStorageManager& storage, bool flag);
    // Default: the input channel container.
    virtual iAudioCoreInputChannel* CreateInputChannel(UBYTE input, cNonVolatileStorageManager& storage,
                                                       cFPGAInputProc* inputProcessor, cFPGADelayUnit* delayUnit,
                                                       iAudioCoreChannelMapper* mapper);
    // Default: the mix channel container.
    virtual iAudioCoreMixChannel* CreateMixChannel(const sAudioCoreMixChannelArguments& arguments,
                                                   cNonVolatileStorageManager& storage);
    // Default: the send-source select driver, handing its tap point to the
    // input mixer driver (a spare slot's only stores).
    virtual iAudioCoreSendSourceSelect* CreateSendSourceSelect(const char* name, UBYTE slot,
                                                               cNonVolatileStorageManager& storage,
                                                               iAudioCoreMixerDriver* inputMixer, bool spare);
    // Default: "Global Direct Outputs" (cDirectOutputGlobal).
    virtual iAudioCoreRecallFiltered* CreateDirectOutputGlobal(cNonVolatileStorageManager& storage);
    // Default: "PreAmp Option Manager" (cPreAmpOptionManager), without a channel selector.
    virtual iAudioCorePreampOptions* CreatePreampOptionManager(cNonVolatileStorageManager& storage);

private:
    // The equaliser setup both the driver and the front end are built with.
    static sParametricEQSetup ParametricEQSetup(UBYTE bands, double scale, double samplePeriod, double sampleRate,
                                                ULONG coefficientMaximum);
};
