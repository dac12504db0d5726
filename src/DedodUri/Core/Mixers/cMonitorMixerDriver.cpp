#include "DedodUri/Core/Mixers/cMonitorMixerDriver.h"

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cMonitorMixer.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

cMonitorMixerDriver::cMonitorMixerDriver(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1,
                                         cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas)
    : cMonitorMixerDriver(monitorCore0, monitorCore1, storage, dcas ? dcas->GetDCALevelsAndMutes() : nullptr)
{
}

cMonitorMixerDriver::cMonitorMixerDriver(cDSPM5637x* monitorCore0, cDSPM5637x* monitorCore1,
                                         cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcas)
    : mCores{monitorCore0, monitorCore1}
{
    mMixer = new cMonitorMixer(storage, this, dcas);
    SetAudioObject(mMixer);
}

cMonitorMixerDriver::~cMonitorMixerDriver()
{
    DestroyAudioObject();
    mMixer = nullptr;
}

ULONG cMonitorMixerDriver::MonitorLevelWord(GAIN level)
{
    if (level < cLowestMonitorLevel)
        return 0;
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(level - cMonitorHeadroom), 0, 0));
}

void cMonitorMixerDriver::SetWedgeGain(GAIN level)
{
    if (mCores[0])
        mCores[0]->WriteULONGYMem(cWedgeAddress, MonitorLevelWord(level));
}

void cMonitorMixerDriver::SetIEMGain(GAIN level)
{
    if (mCores[0])
        mCores[0]->WriteULONGYMem(cIEMAddress, MonitorLevelWord(level));
}

void cMonitorMixerDriver::SetPFLTrimAtten(UBYTE bus, GAIN level)
{
    if (bus < 2 && mCores[bus])
        mCores[bus]->WriteULONGYMem(cPFLTrimAddress, ULONG(COEFF_LOOKUP.GetCoeffSd23(level, 0, 0)));
}
