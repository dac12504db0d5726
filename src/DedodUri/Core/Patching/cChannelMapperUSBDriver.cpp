/*
 * Owns the channel mapper and, at a bus poll, copies its pending changes into two write lists.
 * USBSetup collects the entries marked dirty in the mapper's coefficient and channel-map tables,
 * under the mapper's own mutexes, and clears the marks. The lists then stay readable until the
 * next poll empties them. The configuration calls are forwarded to the mapper, and the two
 * interface getters hand out the mapper itself.
 */
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"

#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"

#include <QMutexLocker>
#include <QRecursiveMutex>

cChannelMapperUSBDriver::cChannelMapperUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                                                 iChannelMapperAudioCore* audioCore,
                                                 cDravexStatusManager* expanderStatus,
                                                 const cDedodUriSceneSafesOrRecallFilter& sceneUpdateFilter,
                                                 const iMixerConfigurationSource* configuration)
    : cUSBDriverBase(manager)
    , mChannelMapper(new cChannelMapper(storage, audioCore, expanderStatus, sceneUpdateFilter, configuration))
{
    // The initializer list has already built the mapper, so USBSetup has an object to dereference
    // once the driver is registered.
    AddDriver(cBusPort, cBusPin);
    mFirstSetup = true;
    USBStart();
}

cChannelMapperUSBDriver::~cChannelMapperUSBDriver()
{
    mChannelMapper.reset();
    RemoveDriver();
}

bool cChannelMapperUSBDriver::USBSetup()
{
    mFirstSetup = false;
    // Emptied ahead of the dirty checks, so a poll that finds nothing changed does not repeat the
    // previous writes.
    mCoeffWrites.clear();
    mChannelMapWrites.clear();
    cChannelMapper& mapper = *mChannelMapper;
    {
        // Copying and unmarking share one lock, so a change made under this mutex lands whole in
        // this poll or the next. The scope ends before the channel-map mutex is taken, so the two
        // are not held together here.
        QMutexLocker lock(mapper.mCoeffRAMMutex.get());
        // The table-wide flag gates the scan: an entry marked without it waits until the flag is
        // set. With entries 3 and 7 marked, the list receives 3, then 7.
        if (mapper.mCoeffRAMDirty)
        {
            for (int i = 0; i < cChannelMapper::cCoeffRAMSize; ++i)
            {
                if (!mapper.mCoeffRAM[i].mDirty)
                    continue;
                WriteCoeffRAM(UWORD(i));
                mapper.mCoeffRAM[i].mDirty = false;
            }
            mapper.mCoeffRAMDirty = false;
        }
    }
    {
        QMutexLocker lock(mapper.mChannelMapMutex.get());
        if (mapper.mChannelMapDirty)
        {
            for (int i = 0; i < cChannelMapper::cChannelMapSize; ++i)
            {
                if (!mapper.mChannelMap[i].mDirty)
                    continue;
                WriteChannelMap(UWORD(i));
                mapper.mChannelMap[i].mDirty = 0;
            }
            UpdateSequenceRAM();
            mapper.mChannelMapDirty = false;
        }
    }
    return false;
}

// Call with mChannelMapMutex held, as USBSetup does. The record is filled by position, so the
// values must keep the field order of sChannelMapWrite.
void cChannelMapperUSBDriver::WriteChannelMap(UWORD index)
{
    const cChannelMapper::sChannelMap& entry = mChannelMapper->mChannelMap[index];
    mChannelMapWrites.push_back({mChannelMapper->mChannelMapAddress[index], index, entry.mCoefficientIndex,
                                 entry.mMuted, entry.mInvert, entry.mPortNumber, entry.mElement});
}

void cChannelMapperUSBDriver::WriteCoeffRAM(UWORD index)
{
    mCoeffWrites.push_back({index, mChannelMapper->mCoeffRAM[index].mCoefficient});
}

void cChannelMapperUSBDriver::NewMixerConfiguration()
{
    mChannelMapper->NewMixerConfiguration();
}

void cChannelMapperUSBDriver::NewInputStereoConfiguration()
{
    mChannelMapper->NewInputStereoConfiguration();
}

void cChannelMapperUSBDriver::SetInsertAssignments()
{
    mChannelMapper->SetInsertAssignments();
}

void cChannelMapperUSBDriver::DravexDeviceStatusChanged(UBYTE device)
{
    mChannelMapper->DravexDeviceStatusChanged(device);
}

void cChannelMapperUSBDriver::SetHardwareOffline(bool offline)
{
    mChannelMapper->SetHardwareOffline(offline);
}

// The driver keeps ownership; the pointer is valid no longer than the driver's mapper.
iSideChainMapper* cChannelMapperUSBDriver::GetSideChainMapper()
{
    return mChannelMapper.get();
}

iDynamicsPatching* cChannelMapperUSBDriver::GetDynamicsPatching()
{
    return mChannelMapper.get();
}

void cChannelMapperUSBDriver::SetRecallFilter(const sChannelMapperSceneSafeRecallFilter& filter,
                                              bool outputPolaritySafe)
{
    mChannelMapper->SetRecallFilter(filter);
    // The polarity object may be absent; the mapper's own filter is set either way.
    if (cOutputPolarity* polarity = mChannelMapper->GetOutputPolarity())
        polarity->SetRecallFilter(outputPolaritySafe);
}
