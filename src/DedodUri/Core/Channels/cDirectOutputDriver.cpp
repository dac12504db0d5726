/*
 * Turns a direct output's level into a coefficient of the input FPGA processor and passes the
 * channel's calls on to the audio object it builds. Without a processor nothing is written.
 */
#include "DedodUri/Core/Channels/cDirectOutputDriver.h"

#include "DedodUri/Core/Channels/cDirectOutput.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cDirectOutputDriver::cDirectOutputDriver(const char* name, UBYTE input, cNonVolatileStorageManager& storage,
                                         cFPGAInputProc* processor, UWORD trimAddress,
                                         const iMixerConfigurationSource* configuration)
    : mProcessor(processor)
    , mTrimAddress(trimAddress)
{
    // The direct output writes through this driver while it is built.
    mDirectOutput = new cDirectOutput(name, this, input, storage, configuration);
    SetAudioObject(mDirectOutput);
}

cDirectOutputDriver::~cDirectOutputDriver()
{
    // This is a second pointer to the object held by the base class, so it is cleared before that
    // object is destroyed.
    mDirectOutput = nullptr;
    DestroyAudioObject();
}

void cDirectOutputDriver::SetTrim(SWORD level)
{
    // Both ends are included: 51 and -51 become 0, while 52 is looked up as it stands.
    if (level >= -cUnityWindow && level <= cUnityWindow)
        level = 0;
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(mTrimAddress, ULONG(COEFF_LOOKUP.GetCoeff(level, 0, 0)));
}

void cDirectOutputDriver::SetSource(eInputChannelSourcePoint point)
{
    if (mProcessor)
        mProcessor->SetDirectOutSourcePoint(point);
}

void cDirectOutputDriver::Reset()
{
    mDirectOutput->Reset();
}

void cDirectOutputDriver::SetRecallFilter(bool safe)
{
    mDirectOutput->SetRecallFilter(safe);
}

void cDirectOutputDriver::NewInputStereoConfiguration()
{
    mDirectOutput->NewInputStereoConfiguration();
}
