/*
 * Builds the channel mapper on a storage file, sends it messages and collects what the probes
 * received. The driver is built on the storage object, so it is created after the storage and
 * dropped before it. Pump delivers what is queued, so it runs after a send and after objects are
 * dropped or built.
 */
#include "cChannelMapperFixture.h"

#include <QFile>

namespace ChannelMapperFixture
{
constexpr char cStorageName[] = "ChannelMapper.sram";
}

void cChannelMapperFixture::SetUp()
{
    cRouterFixture::SetUp();
    // A failure here leaves SetUp at once; gtest then skips the test body but still runs TearDown,
    // where resetting the empty pointers does nothing.
    ASSERT_TRUE(mRoot.isValid());
    mSender.reset(new cProbeObject("Mapper sender", cChannelMapper::cNumberOfParameters));
    mOther.reset(new cProbeObject("Mapper other subscriber", cChannelMapper::cNumberOfParameters));
    Build();
}

void cChannelMapperFixture::TearDown()
{
    mDriver.reset();
    mSender.reset();
    mOther.reset();
    mStorage.reset();
    Pump();
    cRouterFixture::TearDown();
}

void cChannelMapperFixture::Build()
{
    mDriver.reset();
    // The file is written back when the old manager goes.
    mStorage.reset();
    // A reset with a new object constructs it before deleting the old one, so without the separate
    // reset above the new manager would exist before the old one had written the file.
    mStorage.reset(
        new cNonVolatileStorageManager(mRoot.filePath(ChannelMapperFixture::cStorageName), 0x100000, false, true));
    mDriver.reset(
        new cChannelMapperUSBDriver(nullptr, *mStorage, &mAudioCore, mExpanderStatus, mSceneFilter, &mConfiguration));
    Mapper().SetChannelSelectorManager(&mAudioCore);
    Pump();
    // Comes after the pump, so that calls caused by the build itself do not count in a test.
    mAudioCore.Clear();
}

void cChannelMapperFixture::Rebuild()
{
    mDriver.reset();
    Pump();
    Build();
}

void cChannelMapperFixture::RemoveStorage()
{
    mDriver.reset();
    mStorage.reset();
    Pump();
    // Must follow the reset of the storage, whose write-back would otherwise bring the file back.
    // Mapper() and Driver() have no object to return until the next Build.
    QFile::remove(mRoot.filePath(ChannelMapperFixture::cStorageName));
}

int cChannelMapperFixture::DirtyEntries() const
{
    int dirty = 0;
    for (const tEntry& entry : Mapper().mChannelMap)
        dirty += entry.mDirty ? 1 : 0;
    return dirty;
}

void cChannelMapperFixture::Send(UWORD method, const tBytes& payload, UWORD connection)
{
    Post(Mapper().GetHandle(), method, payload.data(), static_cast<int>(payload.size()), mSender->GetHandle(),
         connection);
    Pump();
}

cChannelMapperFixture::tBytes cChannelMapperFixture::Table(const std::vector<sAudioSource>& sources)
{
    tBytes bytes;
    for (const sAudioSource& source : sources)
    {
        bytes.push_back(UBYTE(source.mSourceType));
        // High byte first: number 300 (0x012C) goes out as 0x01, 0x2C.
        bytes.push_back(UBYTE(source.mSourceNumber >> 8));
        bytes.push_back(UBYTE(source.mSourceNumber));
    }
    return bytes;
}

cChannelMapperFixture::tBytes cChannelMapperFixture::Table(int count, sAudioSource source)
{
    return Table(std::vector<sAudioSource>(count, source));
}

void cChannelMapperFixture::SubscribeProbe(cProbeObject& probe, std::initializer_list<UWORD> methods, bool sync)
{
    for (UWORD method : methods)
        Subscribe(Mapper(), probe, method, method, sync);
}

// Copies the payloads in the order received; a message without data gives an empty entry, so the
// size still counts messages.
std::vector<cChannelMapperFixture::tBytes> cChannelMapperFixture::HeardOn(const cProbeObject& probe, UWORD method)
{
    std::vector<tBytes> heard;
    for (const cKVNetMessage& message : probe.Received())
        if (message.mMethod == method)
            heard.emplace_back(message.Data(), message.Data() + message.mLength);
    return heard;
}
