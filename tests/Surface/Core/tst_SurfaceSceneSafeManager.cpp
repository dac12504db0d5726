/*
 * Drives a surface scene safe manager by messages and checks the filter it holds, what its
 * subscribers hear and what outlasts a rebuild. mSender sends single flags, whole filters or
 * versioned statuses, and mWatcher records the publications that follow. Packed, Unpacked and
 * Status convert between filters and message bytes, so most expectations can be written as
 * filters. Tests that count the effect of a change subscribe and clear mWatcher first, so that
 * earlier messages don't count. Destroy followed by Build restarts the manager on the same storage
 * file.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Scenes/cSurfaceSceneSafeManager.h"
#include "SurfaceSafesTestBytes.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cStoredObjectFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SurfaceSceneSafeManagerTesting
{
using namespace SurfaceSafesTestBytes;
using tFilter = cSurfaceSceneSafesOrRecallFilter;
using tManager = cSurfaceSceneSafeManager;

// The filter is read from byte position of the payload, 0 in a P_ALL_SAFES message. A failed
// unpack is recorded but doesn't stop the test.
tFilter Unpacked(const cKVNetMessage& message, UWORD position = 0)
{
    tFilter filter;
    EXPECT_TRUE(filter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position));
    return filter;
}

// A status: the version byte, then the filter.
tBytes Status(const tFilter& filter, UBYTE version = tManager::cStatusVersion)
{
    tBytes status = Packed(filter);
    status.insert(status.begin(), version);
    return status;
}

// A manager on a storage file that survives rebuilds, a watcher subscribed to
// what a test asks for and a sender that talks to the manager.
class SurfaceSceneSafeManager : public cStoredObjectFixture<tManager>
{
protected:
    // The damage test opens the same file itself with this name and size, so change them together.
    SurfaceSceneSafeManager()
        : cStoredObjectFixture("Surface.sram", 0x4000)
    {
    }
    void SetUp() override
    {
        cStoredObjectFixture::SetUp();
        mWatcher.reset(new cProbeObject("Surface safes watcher", 4));
        mSender.reset(new cProbeObject("Surface safes sender", 4));
        Build();
    }
    void Build()
    {
        // After a Destroy this brings back what the previous manager stored, because OpenStorage
        // works on the same file.
        mManager.reset(new tManager("Surface Scene Safe Manager", OpenStorage()));
        Pump();
    }
};

TEST_F(SurfaceSceneSafeManager, FirstStart_NothingIsSafeAndEveryParameterReadsClear)
{
    EXPECT_FALSE(mManager->GetSurfaceSafes().AreAnyFiltersSet());
    // The last argument asks for the current values at once, so one message a parameter arrives
    // though nothing has changed.
    Watch(tManager::P_MIDI_STRIP_ALL_SAFE, tManager::P_ALL_SAFES, true);
    const auto heard = HeardMessages();
    ASSERT_EQ(int(heard.size()), int(tManager::cNumberOfParameters));
    for (const cKVNetMessage& message : heard)
    {
        if (message.mMethod == tManager::P_ALL_SAFES)
            EXPECT_EQ(Payload(message), Packed(tFilter()));
        else
            EXPECT_EQ(Payload(message), tBytes{0}) << message.mMethod;
    }

    // The status: version 1 and the filter, 177 bytes.
    Send(M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mSender->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Payload(replies[0]), Status(tFilter()));
}

TEST_F(SurfaceSceneSafeManager, MIDIStripParameter_SetsBothFlagsButNewSubscribersGetTheCachedStateUntilAWholeChange)
{
    Watch(tManager::P_MIDI_STRIP_ALL_SAFE, tManager::P_MIDI_STRIP_ALL_SAFE);
    Watch(tManager::P_ALL_SAFES, tManager::P_ALL_SAFES);
    mWatcher->ClearReceived();

    Send(tManager::P_MIDI_STRIP_ALL_SAFE, {1});
    EXPECT_TRUE(mManager->GetSurfaceSafes().mMIDIStrips[0].mMIDI);
    EXPECT_TRUE(mManager->GetSurfaceSafes().mMIDIStrips[0].mNameColour);
    // The whole filter first, then the echo of the request.
    const auto heard = HeardMessages();
    ASSERT_EQ(HeardMethods(), std::vector<UWORD>({tManager::P_ALL_SAFES, tManager::P_MIDI_STRIP_ALL_SAFE}));
    EXPECT_EQ(heard[0].mLength, tFilter::cMessageLength);
    EXPECT_EQ(Unpacked(heard[0]), mManager->GetSurfaceSafes());
    EXPECT_EQ(Payload(heard[1]), tBytes{1});

    // A later subscriber still hears the published 0.
    cProbeObject late("Late subscriber", 4);
    Subscribe(*mManager, late, tManager::P_MIDI_STRIP_ALL_SAFE, tManager::P_MIDI_STRIP_ALL_SAFE, true);
    ASSERT_EQ(late.ReceivedWith(tManager::P_MIDI_STRIP_ALL_SAFE).size(), 1u);
    EXPECT_EQ(Payload(late.ReceivedWith(tManager::P_MIDI_STRIP_ALL_SAFE)[0]), tBytes{0});

    // A whole change publishes it, to subscribers old and new.
    late.ClearReceived();
    // The filter sent equals the one already held, yet the strip parameter goes out. The change is
    // measured against the published value, still 0, and not against the held flags, which the
    // single-flag message had already set.
    Send(tManager::P_ALL_SAFES, Packed(mManager->GetSurfaceSafes()));
    ASSERT_EQ(late.ReceivedWith(tManager::P_MIDI_STRIP_ALL_SAFE).size(), 1u);
    EXPECT_EQ(Payload(late.ReceivedWith(tManager::P_MIDI_STRIP_ALL_SAFE)[0]), tBytes{1});
    cProbeObject later("Later subscriber", 4);
    Subscribe(*mManager, later, tManager::P_MIDI_STRIP_ALL_SAFE, tManager::P_MIDI_STRIP_ALL_SAFE, true);
    ASSERT_EQ(later.ReceivedWith(tManager::P_MIDI_STRIP_ALL_SAFE).size(), 1u);
    EXPECT_EQ(Payload(later.ReceivedWith(tManager::P_MIDI_STRIP_ALL_SAFE)[0]), tBytes{1});
}

TEST_F(SurfaceSceneSafeManager, SocketParameters_SetTheirOwnFlagAndInformTheWholeFilter)
{
    Watch(tManager::P_ALL_SAFES, tManager::P_ALL_SAFES);
    mWatcher->ClearReceived();
    // The offset from the first parameter is the socket index: + 7 reaches mOwnSockets[7] and + 31
    // reaches mExpanderSockets[31]. The watcher is subscribed to the whole filter alone, so two
    // sends give two messages and no echoes.
    Send(tManager::P_PREAMP_SAFE + 7, {1});
    Send(tManager::P_DRAVEX_PREAMP_SAFE + 31, {1});
    EXPECT_TRUE(mManager->GetSurfaceSafes().mOwnSockets[7].mSafe);
    EXPECT_TRUE(mManager->GetSurfaceSafes().mExpanderSockets[31].mSafe);
    EXPECT_EQ(HeardMethods(), std::vector<UWORD>({tManager::P_ALL_SAFES, tManager::P_ALL_SAFES}));

    // A flag parameter without its byte changes nothing.
    cTraceCapture trace;
    mWatcher->ClearReceived();
    Send(tManager::P_PREAMP_SAFE, {});
    EXPECT_FALSE(mManager->GetSurfaceSafes().mOwnSockets[0].mSafe);
    EXPECT_TRUE(HeardMessages().empty());
    EXPECT_TRUE(trace.Contains("without its flag byte"));
}

TEST_F(SurfaceSceneSafeManager, SetAllSettings_InformsOnlyTheSocketsThatChanged)
{
    Watch(tManager::P_PREAMP_SAFE, tManager::P_ALL_SAFES);
    mWatcher->ClearReceived();

    tFilter filter;
    filter.mOwnSockets[3].mSafe = true;
    filter.mSoftkeys[2].mSafe = true;
    Send(tManager::P_ALL_SAFES, Packed(filter));
    // Socket 3 went from 0 to 1 and is published on its own, ahead of the filter. The softkey
    // change is heard only inside the filter.
    EXPECT_EQ(HeardMethods(), std::vector<UWORD>({tManager::P_PREAMP_SAFE + 3, tManager::P_ALL_SAFES}));
    EXPECT_EQ(Payload(HeardMessages()[0]), tBytes{1});
    EXPECT_EQ(mManager->GetSurfaceSafes(), filter);
}

TEST_F(SurfaceSceneSafeManager, Status_WithVersion1InformsTheChangedStripIndicatorsThenTheFilterButNoSocket)
{
    Watch(tManager::P_MIDI_STRIP_ALL_SAFE, tManager::P_ALL_SAFES);
    mWatcher->ClearReceived();

    tFilter filter;
    filter.mMIDIStrips[2].mMIDI = true;
    filter.mMIDIStrips[2].mNameColour = true;
    filter.mMIDIStrips[5].mMIDI = true; // one flag only: not entirely safe
    filter.mMIDIStrips[31] = filter.mMIDIStrips[2];
    filter.mExpanderSockets[4].mSafe = true;
    Send(M_ALL_SET_CURRENT_STORE, Status(filter));
    EXPECT_EQ(mManager->GetSurfaceSafes(), filter);
    // An indicator is 1 only with both flags set, so strips 2 and 31 change while strip 5 stays at
    // 0. Expander socket 4 lies in the watched range but gets no message of its own from a status.
    EXPECT_EQ(HeardMethods(), std::vector<UWORD>({tManager::P_MIDI_STRIP_ALL_SAFE + 2,
                                                  tManager::P_MIDI_STRIP_ALL_SAFE + 31, tManager::P_ALL_SAFES}));
    EXPECT_EQ(Unpacked(HeardMessages().back()), filter);

    // The same status again changes no indicator.
    mWatcher->ClearReceived();
    Send(M_ALL_SET_CURRENT_STORE, Status(filter));
    EXPECT_EQ(HeardMethods(), std::vector<UWORD>({tManager::P_ALL_SAFES}));
}

TEST_F(SurfaceSceneSafeManager, BadStatusesAndFilterMessages_AreRefusedWithATraceAndChangeNothing)
{
    // Not an empty filter, so a refusal that reset the manager to nothing safe would be noticed
    // too.
    tFilter kept;
    kept.mOther.mSurfaceIllumination = true;
    Send(M_ALL_SET_CURRENT_STORE, Status(kept));
    Watch(tManager::P_MIDI_STRIP_ALL_SAFE, tManager::P_ALL_SAFES);
    mWatcher->ClearReceived();

    tFilter other;
    other.mMIDIStrips[0].mMIDI = true;
    other.mMIDIStrips[0].mNameColour = true;
    other.mOwnSockets[0].mSafe = true;
    const tBytes status = Status(other);
    struct sCase
    {
        UWORD mMethod;
        tBytes mPayload;
        const char* mTrace;
    };
    // The lengths are one byte off on either side. A status is 1 + 176 = 177 bytes, so 176 and 178
    // are refused; a P_ALL_SAFES message is the bare 176, so 175 and 177 are refused. An empty
    // status counts as a version mismatch, not as a wrong length.
    const std::vector<sCase> cases = {
        {M_ALL_SET_CURRENT_STORE, Status(other, 2), "Version mismatch"},
        {M_ALL_SET_CURRENT_STORE, Status(other, 0), "Version mismatch"},
        {M_ALL_SET_CURRENT_STORE, {}, "Version mismatch"},
        {M_ALL_SET_CURRENT_STORE, tBytes(status.begin(), status.end() - 1), "status of 176 bytes refused"},
        {M_ALL_SET_CURRENT_STORE,
         [&] {
             tBytes b = status;
             b.push_back(0);
             return b;
         }(),
         "status of 178 bytes"},
        {tManager::P_ALL_SAFES, tBytes(status.begin() + 1, status.end() - 1), "safes message of 175 bytes"},
        {tManager::P_ALL_SAFES, status, "safes message of 177 bytes"},
    };
    for (const sCase& refused : cases)
    {
        // A fresh capture for each case, so that the text of an earlier refusal can't satisfy a
        // later check.
        cTraceCapture trace;
        Send(refused.mMethod, refused.mPayload);
        EXPECT_TRUE(trace.Contains(refused.mTrace)) << refused.mTrace;
        EXPECT_EQ(mManager->GetSurfaceSafes(), kept) << refused.mTrace;
        EXPECT_TRUE(HeardMessages().empty()) << refused.mTrace;
    }
}

TEST_F(SurfaceSceneSafeManager, Restart_KeepsTheSafesAndTheirIndicators)
{
    tFilter filter;
    filter.mMIDIStrips[9].mMIDI = true;
    filter.mMIDIStrips[9].mNameColour = true;
    filter.mIPControllers.mController[20] = true;
    filter.mSoftRotaries.mSettingsPage[1] = true;
    Send(M_ALL_SET_CURRENT_STORE, Status(filter));
    Destroy();
    Build();
    EXPECT_EQ(mManager->GetSurfaceSafes(), filter);
    // No message has been sent since the rebuild, so the indicator came back with the stored
    // filter: 1 for strip 9 with both flags, 0 for strip 8 with none.
    EXPECT_EQ(mManager->GetMIDIStripSafeState(9), 1);
    EXPECT_EQ(mManager->GetMIDIStripSafeState(8), 0);
}

TEST_F(SurfaceSceneSafeManager, DamagedStorage_StartsWithNothingSafe)
{
    tFilter filter;
    filter.mOther.mOutputPolarity = true;
    Send(M_ALL_SET_CURRENT_STORE, Status(filter));
    // The manager lets go of the file before the test opens it, and the inner scope closes the
    // test's own storage before Build opens the file again.
    Destroy();
    {
        // A flag byte that is neither 0 nor 1 (after the first guard word).
        cNonVolatileStorageManager storage(mRoot.filePath("Surface.sram"), 0x4000, false, true);
        // Storage is handed out in call order, so these calls must follow the manager's own
        // sequence: this one skips the guard word and the next starts at the filter's first byte,
        // which becomes 7.
        storage.AllocateBBSRAM(sizeof(UWORD));
        static_cast<UBYTE*>(storage.AllocateBBSRAM(tFilter::cMessageLength))[0] = 7;
    }
    cTraceCapture trace;
    Build();
    // One bad byte is enough to discard the whole stored filter; the manager starts empty and
    // still runs.
    EXPECT_FALSE(mManager->GetSurfaceSafes().AreAnyFiltersSet());
    EXPECT_TRUE(trace.Contains("stored safes unreadable"));
}
}
