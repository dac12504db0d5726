#pragma once

// The channel mapper under test: battery-backed storage in a temporary
// folder, a mixer configuration the test chooses, a recording audio core,
// the mapper's bus driver (which builds the mapper) and two probes: the
// sender of the tests' messages and another subscriber.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "cRecordingMapperAudioCore.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

// The configurations the mapper reads; tests change them before a build or a
// configuration change.
class cMapperConfigurationSource : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInput; }

    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

class cChannelMapperFixture : public cRouterFixture
{
protected:
    using tBytes = std::vector<UBYTE>;
    using tEntry = cChannelMapper::sChannelMap;

    void SetUp() override;
    void TearDown() override;

    // Builds the driver and its mapper on the storage file as it is (a fresh
    // file has no guard words: the default map), and clears the recording.
    void Build();
    // Drops the mapper, then builds it again on the same storage file.
    void Rebuild();
    // Drops the mapper and the storage file: the next Build starts from nothing.
    void RemoveStorage();

    cChannelMapper& Mapper() const { return *mDriver->GetChannelMapper(); }
    cChannelMapperUSBDriver& Driver() const { return *mDriver; }
    UWORD Index(cChannelMapper::eChannelMapperPorts port) const { return Mapper().GetChannelMapIndex(port); }
    const tEntry& Entry(int index) const { return Mapper().mChannelMap[index]; }
    // Hands the dirty entries and coefficients to the driver's record, clearing them.
    void Flush() { mDriver->USBSetup(); }
    // How many entries are dirty.
    int DirtyEntries() const;

    // Sends a method with a payload from the sender probe and delivers everything.
    void Send(UWORD method, const tBytes& payload = {}, UWORD connection = 0);
    // A patch table payload: 3 bytes (type, number big-endian) per source.
    static tBytes Table(const std::vector<sAudioSource>& sources);
    // count entries of the same source.
    static tBytes Table(int count, sAudioSource source = sAudioSource());
    // Subscribes a probe to the mapper's methods, method for method.
    void SubscribeProbe(cProbeObject& probe, std::initializer_list<UWORD> methods, bool sync = false);
    // The parameter messages a probe heard with that method, as payloads.
    static std::vector<tBytes> HeardOn(const cProbeObject& probe, UWORD method);

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cMapperConfigurationSource mConfiguration;
    cDedodUriSceneSafesOrRecallFilter mSceneFilter;
    cRecordingMapperAudioCore mAudioCore;
    // The expander status the next Build gives the mapper (none: no card is analogue).
    cDravexStatusManager* mExpanderStatus = nullptr;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mOther;
};
