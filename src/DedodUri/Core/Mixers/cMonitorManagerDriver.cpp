#include "DedodUri/Core/Mixers/cMonitorManagerDriver.h"

#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "KVNet/Core/cTrace.h"

namespace MonitorListenPoints
{
// Listen-point constants by point (1..11): input processor and mix processor.
// Point 7, the insert return, has none.
constexpr ULONG cInputPoint[12] = {0, 384, 512, 48, 80, 688, 800, 0, 848, 0, 992, 1456};
constexpr ULONG cMixPoint[12] = {0, 0, 0, 16, 32, 0, 0, 0, 352, 1872, 2064, 2240};
// Dynamics processor by point 16..23: multiband bands 1 to 4, dynamic EQ bands 1 to 4.
constexpr ULONG cDynamicsPoint[8] = {1952, 1984, 2016, 2048, 2144, 2256, 2368, 2480};

// A mixer's PAFL bus mute, reached through the audio core's driver of that mixer.
class cDriverPAFLBussMute : public iPAFLBussMuting
{
public:
    explicit cDriverPAFLBussMute(iAudioCoreMixerDriver* driver)
        : mDriver(driver)
    {
    }
    void MutePAFLBuss(bool mute, UBYTE bus) override { mDriver->MutePAFLBuss(mute, bus); }

private:
    iAudioCoreMixerDriver* mDriver;
};

std::unique_ptr<iPAFLBussMuting> MuteOf(iAudioCoreMixerDriver* driver)
{
    return driver ? std::unique_ptr<iPAFLBussMuting>(new cDriverPAFLBussMute(driver)) : nullptr;
}
}

cMonitorManagerDriver::cMonitorManagerDriver(iAudioCoreMixerDriver* inputMixer, iAudioCoreMixerDriver* fxReturnMixer,
                                             iAudioCoreMixerDriver* mixMixer, iAudioCoreMixerDriver* fxSendMixer,
                                             cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor,
                                             cFPGADynProc* dynamicsProcessor, cFPGAMixer* mixer, cDSPManager* dsp)
    : cMonitorManagerDriver(inputProcessor, mixProcessor, dynamicsProcessor, mixer, dsp)
{
    using namespace MonitorListenPoints;
    mAdapters[0] = MuteOf(inputMixer);
    mAdapters[1] = MuteOf(fxReturnMixer);
    mAdapters[2] = MuteOf(fxSendMixer);
    mAdapters[3] = MuteOf(mixMixer);
    CreateManager(mAdapters[0].get(), mAdapters[1].get(), mAdapters[2].get(), mAdapters[3].get());
}

cMonitorManagerDriver::cMonitorManagerDriver(iPAFLBussMuting* inputMixer, iPAFLBussMuting* fxReturnMixer,
                                             iPAFLBussMuting* mixMixer, iPAFLBussMuting* fxSendMixer,
                                             cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor,
                                             cFPGADynProc* dynamicsProcessor, cFPGAMixer* mixer, cDSPManager* dsp)
    : cMonitorManagerDriver(inputProcessor, mixProcessor, dynamicsProcessor, mixer, dsp)
{
    CreateManager(inputMixer, fxReturnMixer, fxSendMixer, mixMixer);
}

cMonitorManagerDriver::cMonitorManagerDriver(cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor,
                                             cFPGADynProc* dynamicsProcessor, cFPGAMixer* mixer, cDSPManager* dsp)
    : mInputProcessor(inputProcessor)
    , mMixProcessor(mixProcessor)
    , mDynamicsProcessor(dynamicsProcessor)
    , mFPGAMixer(mixer)
    , mDSP(dsp)
{
}

cMonitorManagerDriver::~cMonitorManagerDriver()
{
    DestroyAudioObject();
    mManager = nullptr;
}

void cMonitorManagerDriver::CreateManager(iPAFLBussMuting* inputMixer, iPAFLBussMuting* fxReturnMixer,
                                          iPAFLBussMuting* fxSendMixer, iPAFLBussMuting* mixMixer)
{
    mManager = new cMonitorManager(this, inputMixer, fxReturnMixer, fxSendMixer, mixMixer);
    SetAudioObject(mManager);
}

ULONG cMonitorManagerDriver::EncodeListenUnit(UBYTE number)
{
    return ULONG(((number % 8) * 32 + number / 8) * 16);
}

ULONG cMonitorManagerDriver::FXListenAddress(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output)
{
    return cFXListenBase[fxUnit % 2] + ULONG(point - eMonitorSourceFXPoint1) + 4u * output;
}

bool cMonitorManagerDriver::CheckOutput(UBYTE output)
{
    if (output < cMonitorManager::cNumberOfOutputs)
        return true;
    KV_ERR("PAFLNumber Out of Range: %d", output);
    return false;
}

void cMonitorManagerDriver::NewMonitorSettings(eAudioChannelType type, UBYTE a, UBYTE b, UBYTE fxUnit,
                                               eMonitorSourcePoint point, UBYTE output)
{
    using namespace MonitorListenPoints;
    if (output >= cMonitorManager::cNumberOfOutputs)
    {
        KV_ERR("PAFL Number out of range for listen: %d", output);
        return;
    }
    const UBYTE left = UBYTE(2 * output);
    const UBYTE right = UBYTE(left + 1);
    // Units, then points, then the two paths switched on from the processor.
    auto listen = [&](cFPGAAudioProc* processor, UWORD (*unitPtr)(UBYTE), UWORD (*pointPtr)(UBYTE), ULONG constant,
                      eListenSourceType source) {
        if (!processor || !mFPGAMixer)
            return;
        processor->WriteConstantsMemoryAsULONG(unitPtr(left), EncodeListenUnit(a));
        processor->WriteConstantsMemoryAsULONG(unitPtr(right), EncodeListenUnit(b));
        processor->WriteConstantsMemoryAsULONG(pointPtr(left), constant);
        processor->WriteConstantsMemoryAsULONG(pointPtr(right), constant);
        mFPGAMixer->SetListenOn(left, source);
        mFPGAMixer->SetListenOn(right, source);
    };

    if (point == eMonitorSourceNone || point == eMonitorSourceInsertReturn || point > eMonitorSourceDynamicEQBand4)
    {
        if (point != eMonitorSourceNone)
            KV_ERR("Unknown Monitor Select Type: %d; output %d listens to nothing", point, output);
        // An unknown point is not listened to at some default place: its paths stay off.
        ClearFPGAProcessorListenPoints(output);
    }
    else if (point <= eMonitorSourceCompressor)
    {
        if (type == eAudioChannelInput)
            listen(mInputProcessor, &cFPGAInputProc::GetListenUnitPtr, &cFPGAInputProc::GetListenPointPtr,
                   cInputPoint[point], eListenSourceInputProc);
        else if (type == eAudioChannelMix)
            listen(mMixProcessor, &cFPGAMixProc::GetListenUnitPtr, &cFPGAMixProc::GetListenPointPtr, cMixPoint[point],
                   eListenSourceMixProc);
    }
    else if (point <= eMonitorSourceFXPoint4)
    {
        WriteFXListenWord(fxUnit, point, output, cFXListenOn);
    }
    else
    {
        listen(mDynamicsProcessor, &cFPGADynProc::GetListenUnitPtr, &cFPGADynProc::GetListenPointPtr,
               cDynamicsPoint[point - eMonitorSourceMultibandBand1], eListenSourceDynProc);
    }
}

void cMonitorManagerDriver::ClearFPGAProcessorListenPoints(UBYTE output)
{
    if (!CheckOutput(output) || !mFPGAMixer)
        return;
    mFPGAMixer->SetListenOff(UBYTE(2 * output));
    mFPGAMixer->SetListenOff(UBYTE(2 * output + 1));
}

void cMonitorManagerDriver::ClearFXMonitorSettings(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output)
{
    if (point < eMonitorSourceFXPoint1 || point > eMonitorSourceFXPoint4)
    {
        KV_ERR("ClearFXMonitorSettings: Bad switch value: %d", point);
        return;
    }
    if (CheckOutput(output))
        WriteFXListenWord(fxUnit, point, output, 0);
}

void cMonitorManagerDriver::WriteFXListenWord(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output, ULONG word)
{
    // Without a core for the unit there is nothing to write to.
    cDSPM5637x* core = mDSP && fxUnit < cNumberOfFXUnits ? mDSP->GetFxDSP(UBYTE(fxUnit / 2)) : nullptr;
    if (core)
        core->WriteULONGYMem(FXListenAddress(fxUnit, point, output), word);
}
