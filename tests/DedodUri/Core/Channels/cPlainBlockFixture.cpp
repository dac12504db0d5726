/*
 * Sets up and takes down the objects that the block tests share, and gives them helpers to send
 * messages and collect the answers. Messages go out under the sender probe's handle and are pumped
 * at once, so a helper's caller can read the results straight away. Storage can be closed and
 * reopened on the same file within a test, which is how a restart is played through.
 */
#include "cPlainBlockFixture.h"

#include <QFile>

void cPlainBlockFixture::SetUp()
{
    cRouterFixture::SetUp();
    ASSERT_TRUE(mRoot.isValid());
    mInputProcessor.reset(new cFPGAInputProc(&mDriver));
    mMixProcessor.reset(new cFPGAMixProc(&mDriver));
    // Discards what construction queued, so a test's first drain holds only later writes.
    Drain(eFPGAInputProcessor);
    Drain(eFPGAMixProcessor);
    // Enough parameters for the 96 output sockets.
    mSender.reset(new cProbeObject("Block sender", 96));
    mOther.reset(new cProbeObject("Block other subscriber", 96));
    OpenStorage();
}

void cPlainBlockFixture::TearDown()
{
    // Probes and storage go before the processors, and the last pump runs while the router fixture
    // is still up.
    mSender.reset();
    mOther.reset();
    CloseStorage();
    mMixProcessor.reset();
    mInputProcessor.reset();
    Pump();
    cRouterFixture::TearDown();
}

void cPlainBlockFixture::OpenStorage()
{
    // The file is written back when the old manager goes.
    mStorage.reset();
    // Kept apart from the reset above: a single reset would construct the new manager before
    // destroying the old one, and so before the write-back.
    mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x100000, false, true));
}

void cPlainBlockFixture::CloseStorage()
{
    mStorage.reset();
}

void cPlainBlockFixture::RemoveStorage()
{
    // Closing comes first, as a manager still open would write the file again after its removal.
    CloseStorage();
    QFile::remove(mRoot.filePath("AudioCore.sram"));
}

void cPlainBlockFixture::Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
{
    Post(to.GetHandle(), method, payload.data(), static_cast<int>(payload.size()), mSender->GetHandle());
    Pump();
}

cPlainBlockFixture::sHeard cPlainBlockFixture::Ask(const cNetObject& to, UWORD method,
                                                   const std::vector<UBYTE>& payload)
{
    // Without this an earlier reply could be taken for the answer to this request.
    mSender->ClearReceived();
    Send(to, method, payload);
    for (const cKVNetMessage& message : mSender->Received())
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            return {message.mMethod, std::vector<UBYTE>(message.Data(), message.Data() + message.mLength)};
    return {0, {}};
}

std::vector<cPlainBlockFixture::sHeard> cPlainBlockFixture::Heard(const cProbeObject& probe)
{
    std::vector<sHeard> heard;
    for (const cKVNetMessage& message : probe.Received())
        if (message.mMethod >= PARAMETER_BASE)
            heard.push_back({message.mMethod, std::vector<UBYTE>(message.Data(), message.Data() + message.mLength)});
    return heard;
}

void cPlainBlockFixture::ClearProbes()
{
    mSender->ClearReceived();
    mOther->ClearReceived();
}

void cPlainBlockFixture::SubscribeAll(const cNetObject& object, cProbeObject& probe, UWORD count, bool sync)
{
    // A count of 3 subscribes PARAMETER_BASE to PARAMETER_BASE + 2, one call each; 0 subscribes
    // nothing.
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + count; ++method)
        Subscribe(object, probe, method, method, sync);
}
