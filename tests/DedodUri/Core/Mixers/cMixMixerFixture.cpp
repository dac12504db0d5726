#include "cMixMixerFixture.h"

#include <QFile>

std::vector<UBYTE> MixWordBytes(UWORD word)
{
    return {UBYTE(word >> 8), UBYTE(word)};
}

cMixRecordingDriver::cMixRecordingDriver()
{
    Clear();
}

void cMixRecordingDriver::SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain)
{
    mMatrixWrites.push_back({source, destination, gain});
}

void cMixRecordingDriver::SetMixGain(UBYTE bus, GAIN gain)
{
    mOutputWrites.emplace_back(bus, gain);
    // The list above takes any bus number, but mOutput has cNumberOfMixes entries, so a larger
    // number must not index it.
    if (bus < cNumberOfMixes)
        mOutput[bus] = gain;
}

void cMixRecordingDriver::Clear()
{
    mMatrixWrites.clear();
    mOutputWrites.clear();
}

void cMixArbiterStandIn::CancelPAFLs(bool stash, UBYTE bus)
{
    mCalls.push_back("CancelPAFLs " + std::to_string(stash) + " " + std::to_string(bus));
    // No mixer is attached while one is being built or destroyed; such calls are logged and go no
    // further.
    if (!mMixer)
        return;
    // The override flag lets one stash through per bus until it is restored or dropped. The stash
    // runs before the cancel below, which would otherwise clear the selections first.
    if (stash && !mOverride[bus])
    {
        mOverride[bus] = true;
        mMixer->StashAndClearMixPAFLS(bus);
    }
    if (mExclusive)
        mMixer->CancelPAFLs(bus, false);
}

void cMixArbiterStandIn::CancelPAFLOverride(UBYTE bus)
{
    mCalls.push_back("CancelPAFLOverride " + std::to_string(bus));
    mOverride[bus] = false;
}

void cMixArbiterStandIn::ControlMonitorChannels(bool wedge, bool iem)
{
    mCalls.push_back("ControlMonitorChannels " + std::to_string(wedge) + " " + std::to_string(iem));
}

void cMixArbiterStandIn::SetPAFLActiveLEDS(UBYTE bus)
{
    mCalls.push_back("SetPAFLActiveLEDS " + std::to_string(bus));
    // The stash comes back once no group is selected on the bus any more.
    if (mMixer && mOverride[bus] && !mMixer->GetGroupPAFLActive(bus))
    {
        mMixer->RestoreMixPAFLS(bus);
        mOverride[bus] = false;
    }
}

void cMixArbiterStandIn::SetPAFLActiveLEDS()
{
    mCalls.push_back("SetPAFLActiveLEDS");
}

bool cMixGangStandIn::IsMixInGang(UBYTE mix) const
{
    // Members are channel numbers within the strip type, so each is converted to its mix number
    // before the comparison.
    for (UBYTE member : mGang.mMembers)
        if (member != sChannelGang::cEmptyMember &&
            mConfiguration.GetNumberOfMixChannel(eChannelStripType(mGang.mStripType), member) == mix)
            return true;
    return false;
}

void cMixMIDIStandIn::SendMixMainGain(UBYTE mix, UWORD word)
{
    mCalls.push_back("MainGain " + std::to_string(mix) + " " + std::to_string(word));
}

void cMixMIDIStandIn::SendMixMute(UBYTE mix, bool mute)
{
    mCalls.push_back("Mute " + std::to_string(mix) + " " + std::to_string(mute));
}

void cMixMIDIStandIn::SendMixMainOn(UBYTE mix, bool on)
{
    mCalls.push_back("MainOn " + std::to_string(mix) + " " + std::to_string(on));
}

void cMixMIDIStandIn::SendMixSendGain(UBYTE source, UBYTE destination, UWORD word)
{
    mCalls.push_back("SendGain " + std::to_string(source) + " " + std::to_string(destination) + " " +
                     std::to_string(word));
}

void cMixMIDIStandIn::SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on)
{
    mCalls.push_back("DCA " + std::to_string(mix) + " " + std::to_string(dca) + " " + std::to_string(on));
}

sMixerConfigurationSettings cMixMixerFixture::FixtureConfiguration()
{
    // These counts fix the bus constants in the header and must change with them. A stereo item
    // takes two buses: 2 mono groups and 1 stereo group fill 0 to 3, so the mono FX sends start at
    // 4.
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 2;
    settings.mNumberOfStereoGroups = 1;
    settings.mNumberOfMonoFXSends = 2;
    settings.mNumberOfMonoAuxes = 2;
    settings.mNumberOfStereoFXSends = 1;
    settings.mNumberOfStereoAuxes = 1;
    settings.mMainMixMode = eMainMixLR;
    settings.mMainLRStereo = true;
    settings.mNumberOfPAFLs = 2;
    settings.mNumberOfMonoMatrices = 2;
    settings.mNumberOfStereoMatrices = 1;
    return settings;
}

void cMixMixerFixture::SetUp()
{
    cRouterFixture::SetUp();
    ASSERT_TRUE(mRoot.isValid());
    mProbe.reset(new cProbeObject("Mix probe", cMixMixer::cNumberOfParameters));
    Build();
}

void cMixMixerFixture::TearDown()
{
    Destroy();
    mProbe.reset();
    cRouterFixture::TearDown();
}

void cMixMixerFixture::Build()
{
    Destroy();
    mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x100000, false, true));
    mMixer.reset(new cMixMixer(*mStorage, &mDriver, mConfiguration, &mArbiter, mWithGanging ? &mGanging : nullptr,
                               mRecallFilter.get(), mUpdateFilter.get()));
    mArbiter.mMixer = mMixer.get();
    // Delivers what construction queued, so that the clears below leave a test with its own
    // traffic alone.
    Pump();
    mProbe->ClearReceived();
    mDriver.Clear();
    mArbiter.mCalls.clear();
}

void cMixMixerFixture::Destroy()
{
    mArbiter.mMixer = nullptr;
    // The mixer works on a reference to the storage, so it has to go first.
    mMixer.reset();
    mStorage.reset();
    Pump();
}

void cMixMixerFixture::ColdStart()
{
    Destroy();
    QFile::remove(StoragePath());
    Build();
}

void cMixMixerFixture::Steps(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        mMixer->ActionTick();
}
