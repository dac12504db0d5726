/*
 * Builds the channel-related parts of the audio core and returns them mostly as interface
 * pointers, so callers need not know the concrete classes. Each creating function passes its
 * arguments to one constructor; the front-end and parametric EQ functions first choose which one.
 * Objects come from plain new and no pointer is kept here, so their lifetime is the caller's
 * responsibility. Some constructors reach the hardware at once, so the processors and drivers
 * passed in must be ready for use before the call.
 */
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"

#include "DedodUri/Core/Dynamics/cCompressorIntermediate.h"
#include "DedodUri/Core/Channels/cDelayIntermediate.h"
#include "DedodUri/Core/Channels/cDelaySettings.h"
#include "DedodUri/Core/Channels/cDigitalAttenuatorDriver.h"
#include "DedodUri/Core/Channels/cDirectOutputGlobal.h"
#include "DedodUri/Core/Dynamics/cDynamicsManager.h"
#include "DedodUri/Core/Dynamics/cGateIntermediate.h"
#include "DedodUri/Core/EQ/cHighPassFilterIntermediate.h"
#include "DedodUri/Core/EQ/cGraphicEqIntermediate.h"
#include "DedodUri/Core/Channels/cInsertIntermediate.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "DedodUri/Core/EQ/cPEQAttributesNetObject.h"
#include "DedodUri/Core/EQ/cParametricEQDriver.h"
#include "DedodUri/Core/Channels/cPFLDelayDriver.h"
#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "DedodUri/Core/Channels/cPreampModelIntermediate.h"
#include "DedodUri/Core/EQ/cParametricEqIntermediate.h"
#include "DedodUri/Core/Channels/cSendSourceSelectDriver.h"
#include "DedodUri/Core/Dynamics/cSideChainSelectIntermediate.h"
#include "DedodUri/Core/Channels/cSignalGeneratorDriver.h"
#include "DedodUri/Core/EQ/cStereoImageIntermediate.h"
#include "DedodUri/Core/Channels/cVirtualSoundCheckIntermediate.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Core/Dynamics/iDynamicsPatching.h"

// Gathers the values shared by the EQ front end and the EQ driver, so that both are set up the
// same way from equal arguments. The coefficient maximum becomes the multiplier, and mHasLPFBypass
// is not set here.
sParametricEQSetup iAudioCoreChannelParts::ParametricEQSetup(UBYTE bands, double scale, double samplePeriod,
                                                             double sampleRate, ULONG coefficientMaximum)
{
    sParametricEQSetup setup;
    setup.mBands = bands;
    setup.mScale = scale;
    setup.mSamplePeriod = samplePeriod;
    setup.mSampleRate = sampleRate;
    setup.mMultiplier = coefficientMaximum;
    return setup;
}

// The kind decides which argument fields are read; the others are ignored. Most kinds take a name
// with the left and right entries, so a caller must fill the fields that its kind uses.
iAudioCorePart* iAudioCoreChannelParts::CreateFrontEnd(eAudioCoreFrontEndKind kind,
                                                       const sAudioCoreFrontEndArguments& arguments)
{
    switch (kind)
    {
    case eFrontEndGate:
        return new cGateIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    case eFrontEndPreampModel:
        return new cPreampModelIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    case eFrontEndInsert:
        return new cInsertIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    // Takes the input number and the stereo flag in place of left and right, because the partner
    // is always the next input up.
    case eFrontEndVirtualSoundCheck:
        return new cVirtualSoundCheckIntermediate(arguments.mName, arguments.mInput, arguments.mStereo);
    case eFrontEndCompressor:
        return new cCompressorIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    case eFrontEndSideChainSelect:
        return new cSideChainSelectIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    case eFrontEndDelay:
        return new cDelayIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    case eFrontEndStereoImage:
        // Identified by its input number alone; left and right are not read.
        return new cStereoImageIntermediate(arguments.mName, arguments.mInput);
    case eFrontEndGraphicEq:
        return new cGraphicEqIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    case eFrontEndHighPassFilter:
        return new cHighPassFilterIntermediate(arguments.mName, arguments.mLeft, arguments.mRight);
    // The one front end that needs numeric setup. These figures have to agree with those given to
    // CreateParametricEQDriver for the same EQ, since each side gets its own copy.
    case eFrontEndParametricEq:
    {
        sParametricEQSetup setup = ParametricEQSetup(arguments.mBands, arguments.mScale, arguments.mSamplePeriod,
                                                     arguments.mSampleRate, arguments.mCoefficientMaximum);
        // Set after the shared helper because only this path takes the flag from the arguments;
        // the driver path leaves the member as the helper returned it.
        setup.mHasLPFBypass = arguments.mLastFlag;
        return new cParametricEqIntermediate(arguments.mName, setup, arguments.mLeft, arguments.mRight,
                                             arguments.mAttributes);
    }
    // An unknown kind gives null, so the caller has to check the result before using it.
    default:
        return nullptr;
    }
}

iAudioCoreInputChannel* iAudioCoreChannelParts::CreateInputChannel(UBYTE input, cNonVolatileStorageManager& storage,
                                                                   cFPGAInputProc* inputProcessor,
                                                                   cFPGADelayUnit* delayUnit,
                                                                   iAudioCoreChannelMapper* mapper)
{
    return new cInputChannel(input, storage, inputProcessor, delayUnit, mapper);
}

// The arguments are passed on as one structure, so a new field in it reaches cMixChannel without a
// change here.
iAudioCoreMixChannel* iAudioCoreChannelParts::CreateMixChannel(const sAudioCoreMixChannelArguments& arguments,
                                                               cNonVolatileStorageManager& storage)
{
    return new cMixChannel(arguments, storage);
}

iAudioCorePart* iAudioCoreChannelParts::CreateDigitalAttenuator(const char* name, cDSPM5637x* core, ULONG dspAddress,
                                                                cNonVolatileStorageManager& storage,
                                                                cFPGAAudioProc* processor, ULONG fpgaAddress, bool flag)
{
    return new cDigitalAttenuatorDriver(name, core, dspAddress, storage, processor, fpgaAddress, flag);
}

// Chooses the processor that runs the EQ. A DSP core wins when both are given, the FPGA is used
// only when it is given without a core, and with neither the DSP form is built with a null core.
iAudioCoreRecallFiltered* iAudioCoreChannelParts::CreateParametricEQDriver(
    const sAudioCorePEQDriverArguments& arguments, cNonVolatileStorageManager& storage)
{
    const sParametricEQSetup setup = ParametricEQSetup(arguments.mBands, arguments.mScale, arguments.mSamplePeriod,
                                                       arguments.mSampleRate, arguments.mCoefficientMaximum);
    if (arguments.mCore || !arguments.mFPGAProcessor)
        return new cParametricEQDriver(arguments.mName, setup, storage, arguments.mCore, arguments.mDSPAddress,
                                       arguments.mSecondAddress);
    // This form takes a 16-bit address, so the FPGA address in the arguments must not exceed
    // 65535.
    return new cParametricEQDriver(arguments.mName, setup, storage, arguments.mFPGAProcessor,
                                   static_cast<UWORD>(arguments.mFPGAAddress));
}

iAudioCorePart* iAudioCoreChannelParts::CreatePEQAttributes(const char* name, cNonVolatileStorageManager& storage,
                                                            bool flag)
{
    return new cPEQAttributesNetObject(name, storage, flag);
}

iAudioCorePart* iAudioCoreChannelParts::CreateDelaySettings(cNonVolatileStorageManager& storage)
{
    return new cDelaySettings(storage);
}

// Only the name, side, core and storage reach the driver; the unnamed number has no effect on the
// result.
iAudioCorePart* iAudioCoreChannelParts::CreatePFLDelay(const char* name, ULONG, UBYTE side, cDSPM5637x* core,
                                                       cNonVolatileStorageManager& storage)
{
    return new cPFLDelayDriver(name, side, core, storage);
}

iAudioCoreRecallFiltered* iAudioCoreChannelParts::CreateDirectOutputGlobal(cNonVolatileStorageManager& storage)
{
    return new cDirectOutputGlobal(storage);
}

// The stored test signal is written to the core before this returns, so the core has to accept
// memory writes by then. A null core is allowed and leaves just the settings and their messages.
iAudioCorePart* iAudioCoreChannelParts::CreateSignalGenerator(cDSPM5637x* core, cNonVolatileStorageManager& storage)
{
    return new cSignalGeneratorDriver(core, storage);
}

// The slot becomes the bus number and spare becomes the store-only flag. A spare select still
// takes its words from storage and restores its tap point, but it leaves the mixer alone. For the
// others the mixer receives the restored tap during this call, unless inputMixer is null.
iAudioCoreSendSourceSelect* iAudioCoreChannelParts::CreateSendSourceSelect(const char* name, UBYTE slot,
                                                                           cNonVolatileStorageManager& storage,
                                                                           iAudioCoreMixerDriver* inputMixer,
                                                                           bool spare)
{
    return new cSendSourceSelectDriver(name, slot, storage, inputMixer, spare);
}

iAudioCorePreampOptions* iAudioCoreChannelParts::CreatePreampOptionManager(cNonVolatileStorageManager& storage)
{
    return new cPreAmpOptionManager(storage);
}

// The dynamics manager gets the mapper's patching interface, not the mapper itself. Without a
// mapper that pointer is null, and the test keeps the call from going through a null mapper. The
// identification comes from a global, not from the caller.
iAudioCoreDynamicsManager* iAudioCoreChannelParts::CreateDynamicsManager(cFPGADynProc* dynamicsProcessor,
                                                                         iAudioCoreChannelMapper* mapper,
                                                                         cNonVolatileStorageManager& storage)
{
    return new cDynamicsManager(dynamicsProcessor, mapper ? mapper->GetDynamicsPatching() : nullptr, gYKIdentification,
                                storage);
}
