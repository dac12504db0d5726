#pragma once

// What the channel processing blocks build for the audio core: the input
// and mix channels, the send-source selects, the front ends of every block,
// the equaliser, attenuator, delay and signal-generator drivers, the block
// globals and the dynamics manager. The defaults build the channels with the
// blocks that exist so far; every other hook builds nothing yet.

#include "DedodUri/Core/iAudioCorePart.h"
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
    virtual void SetOffline(bool offline) {}
};

class iAudioCoreMixChannel : public iAudioCorePart
{
public:
    virtual void NewInputStereoConfiguration() {}
    virtual void AssignInsert(bool assigned, bool isFX) {}
    virtual void MuteExternalInput(SWORD level) {}
    virtual void UnMuteExternalInput() {}
    virtual void SetOffline(bool offline) {}
};

class iAudioCoreSendSourceSelect : public iAudioCorePart
{
public:
    virtual void Reset() {}
};

class iAudioCorePreampOptions : public iAudioCorePart
{
public:
    virtual void ResetStereoPair(UBYTE firstInput) {}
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
    virtual iAudioCoreConfigurationFollower* CreateDynamicsManager(cFPGADynProc* dynamicsProcessor,
                                                                   iAudioCoreChannelMapper* mapper,
                                                                   cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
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
    virtual iAudioCoreSendSourceSelect* CreateSendSourceSelect(const char* name, UBYTE slot,
                                                               cNonVolatileStorageManager& storage,
                                                               iAudioCoreMixerDriver* inputMixer, bool spare)
    {
        return nullptr;
    }
    virtual iAudioCorePart* CreateDirectOutputGlobal(cNonVolatileStorageManager& storage) { return nullptr; }
    virtual iAudioCorePreampOptions* CreatePreampOptionManager(cNonVolatileStorageManager& storage) { return nullptr; }
};
