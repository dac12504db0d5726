/*
 * Drives the mix-assignments copy, paste and reset manager through its messages and checks the
 * replies, the setter calls on a fake channel registry and the traces. A test usually fills source
 * strips with Put, fetches a status with Get, pastes it with Set or clears it with Reset, then
 * reads the destination strips back. Those helpers post to the manager's handle and pump the
 * router before returning, so results can be read at once. The manager works on the fakes it was
 * given by address, so strips have to be added before the request that needs them.
 */
#include "CopyPasteResetFakes.h"
#include "KVNet/Core/cEventLogger.h"
#include "Surface/Core/CopyPaste/cMixAssignmentsCopyPasteResetManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace CopyPasteResetFakes;

namespace MixAssignmentsTest
{
using tMixManager = cMixAssignmentsCopyPasteResetManager;
using tBytes = std::vector<UBYTE>;

} // namespace MixAssignmentsTest

using namespace MixAssignmentsTest;

// The manager is given the addresses of mSystem and mChannels, so both are declared before it and
// outlive it.
class MixAssignmentsCopyPasteReset : public cRouterFixture
{
protected:
    // The order matters: the router fixture comes up before the manager and the probes are made,
    // and the main mix mode is set before the manager is handed the system.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mSystem.mMixer.mMainMixMode = eMainMixLR;
        mManager.reset(new tMixManager(&mChannels, &mSystem, sInputConfigurationSettings()));
        // The two probes differ in name alone. That name decides whether a set or reset is
        // accepted, so mSender has to keep the manager's own cSenderName.
        mSender.reset(new cProbeObject(tMixManager::cSenderName, 1));
        mForeign.reset(new cProbeObject("Somebody Else", 1));
        Pump();
    }
    // Resets by hand, in reverse order of creation. Member destructors run after TearDown, so
    // without this the manager and probes would still exist while the router fixture is taken
    // down.
    void TearDown() override
    {
        mForeign.reset();
        mSender.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }
    // The answer to a get status from the local manager: the status, or
    // empty for M_REPLY_FAIL.
    tBytes Get(eChannelStripType type, UBYTE number)
    {
        const UBYTE request[] = {UBYTE(type), number};
        // Drops earlier replies, because the check below wants exactly one.
        mSender->ClearReceived();
        Post(mManager->GetHandle(), M_ALL_GET_CURRENT_STORE, request, 2, mSender->GetHandle());
        Pump();
        // A fatal ASSERT cannot be used in a function that returns a value, so this check does not
        // stop the helper. The test for an empty list below is what keeps back() valid when no
        // reply came.
        EXPECT_EQ(mSender->Received().size(), 1u);
        if (mSender->Received().empty() || mSender->Received().back().mMethod != M_REPLY_OK)
            return {};
        const cKVNetMessage& reply = mSender->Received().back();
        // Copies the bytes out, so the status survives the ClearReceived of the next Get.
        return tBytes(reply.Data(), reply.Data() + reply.mLength);
    }
    // A set status of a copied status onto a destination, as the manager frames it.
    void Set(const tBytes& status, eChannelStripType type, UBYTE number, cProbeObject* from = nullptr)
    {
        // The version byte stays in front, the destination goes in as bytes 1 and 2, and the rest
        // of the status follows, starting with its source type and number. A status {1, input, 0,
        // ...} set on FX return 1 is sent as {1, FX return, 1, input, 0, ...}, two bytes longer.
        // An empty status makes at(0) throw.
        tBytes payload{status.at(0), UBYTE(type), number};
        payload.insert(payload.end(), status.begin() + 1, status.end());
        Send(M_ALL_SET_CURRENT_STORE, payload, from);
    }
    void Reset(eChannelStripType type, UBYTE number, cProbeObject* from = nullptr)
    {
        Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {UBYTE(type), number}, from);
    }
    // A null from means mSender. The connection is separate from the handle, so a test can send
    // the accepted handle over a different connection.
    void Send(UWORD method, const tBytes& payload, cProbeObject* from, UWORD connection = 0)
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()),
             (from ? from : mSender.get())->GetHandle(), connection);
        Pump();
    }
    // Two mono and one stereo group, two mono auxes, one main.
    void AddMixes()
    {
        // The third argument is the processing number. The stereo group at 2 takes 3 as well,
        // which is why the first aux is at 4.
        mChannels.Add(eChannelStripMonoGroup, 0, 0);
        mChannels.Add(eChannelStripMonoGroup, 1, 1);
        mChannels.Add(eChannelStripStereoGroup, 0, 2, true);
        mChannels.Add(eChannelStripMonoAux, 0, 4);
        mChannels.Add(eChannelStripMonoAux, 1, 5);
        mChannels.Add(eChannelStripMain, 0, 6);
    }

    cFakeCPRSystem mSystem;
    cFakeCPRChannels mChannels;
    std::unique_ptr<tMixManager> mManager;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mForeign;
};

TEST_F(MixAssignmentsCopyPasteReset, LogicalInputsCountAStereoPairOnce)
{
    // Pairs 0 and 2 are inputs 0/1 and 4/5. Each pair is counted by its first input, so 1 and 5
    // drop out and 128 inputs become 126. Beyond the last stereo pair the shift is two: logical
    // input 125 is input 127.
    sInputConfigurationSettings configuration;
    configuration.mPairIsStereo[0] = 1;
    configuration.mPairIsStereo[2] = 1;
    mManager->SetInputConfigurationSettings(configuration);
    EXPECT_EQ(mManager->GetNumberOfLogicalInputs(), 126);
    const std::vector<int> start = {0, 2, 3, 4, 6, 7, 8};
    for (std::size_t index = 0; index < start.size(); ++index)
        EXPECT_EQ(mManager->GetLogicalInput(int(index)), start[index]);
    EXPECT_EQ(mManager->GetLogicalInput(125), 127);
    // Going back to the default configuration must restore the full count, so the mapping cannot
    // build on the previous one.
    mManager->SetInputConfigurationSettings(sInputConfigurationSettings());
    EXPECT_EQ(mManager->GetNumberOfLogicalInputs(), 128);
}

TEST_F(MixAssignmentsCopyPasteReset, StatusLayoutsAndTheirLengths)
{
    // One stereo pair makes 127 logical inputs, so a layout sized by the 128 physical inputs would
    // fail the length checks.
    sInputConfigurationSettings configuration;
    configuration.mPairIsStereo[5] = 1;
    mManager->SetInputConfigurationSettings(configuration);
    const int n = 127;
    AddMixes();
    mChannels.Add(eChannelStripMonoMatrix, 0, 9);
    mChannels.Add(eChannelStripDCA, 3);
    for (int mix = 0; mix < 10; ++mix)
        mChannels.mAuxTypes[mix] = mix < 6 ? eChannelStripMonoAux : eChannelStripStereoFXSend;
    cFakeCPRStrip& input = mChannels.Add(eChannelStripInput, 0);
    // DCA 1 is set rather than DCA 0, and the pan has two different bytes, so a shifted offset or
    // a swapped byte order shows up.
    input.Put("dca", 1, 1);
    input.Put("pan", 0, 0x1234);

    const tBytes status = Get(eChannelStripInput, 0);
    ASSERT_EQ(status.size(), 424u) << "whatever the number of auxes";
    EXPECT_EQ(tBytes(status.begin(), status.begin() + 3), (tBytes{1, eChannelStripInput, 0}));
    // 3 + 64 group bytes + 10 sends of 5 bytes = 117: main fields, then the DCAs at 130.
    EXPECT_EQ(status[117 + 2], 0x12);
    // The pan is stored high byte first: 0x1234 leaves 0x12 at 119 and 0x34 at 120.
    EXPECT_EQ(status[117 + 3], 0x34);
    EXPECT_EQ(status[130], 0);
    EXPECT_EQ(status[131], 1);

    // With n = 127 a group's status takes 162 bytes, an aux's 163 + 5 * 130 = 813 and the mono
    // matrix's 3 + 5 * 6 = 33, from three groups, two auxes and one main.
    EXPECT_EQ(Get(eChannelStripMonoGroup, 1).size(), std::size_t(35 + n));
    const std::size_t groups = 3;
    EXPECT_EQ(Get(eChannelStripMonoAux, 0).size(), 163 + 5 * (n + groups));
    EXPECT_EQ(Get(eChannelStripMonoMatrix, 0).size(), 3 + 5 * (groups + 2 + 1));
    // Audio strips: the input, three groups, two auxes, the main, the matrix.
    EXPECT_EQ(Get(eChannelStripDCA, 3).size(), std::size_t(3 + 8));

    cTraceCapture traces;
    EXPECT_TRUE(Get(eChannelStripMain, 0).empty()) << "a main's assignments are not copied";
    EXPECT_TRUE(traces.Contains("Cannot Copy mix assignments for channel type 8"));
    EXPECT_TRUE(Get(eChannelStripDCA, 31).empty()) << "the registry holds no such DCA";
    EXPECT_TRUE(Get(eChannelStripMonoAux, 9).empty());
    // A request short of its two bytes is refused, not read past.
    mSender->ClearReceived();
    // Posted by hand, since Get sends both bytes every time.
    const UBYTE one = eChannelStripInput;
    Post(mManager->GetHandle(), M_ALL_GET_CURRENT_STORE, &one, 1, mSender->GetHandle());
    Pump();
    ASSERT_EQ(mSender->Received().size(), 1u);
    EXPECT_EQ(mSender->Received().back().mMethod, M_REPLY_FAIL);
}

TEST_F(MixAssignmentsCopyPasteReset, InputStatusPastesOntoAnFXReturnOnly)
{
    // The divergence check at the end depends on this surround mode.
    mSystem.mMixer.mMainMixMode = eMainMix51Surround;
    mChannels.mAuxTypes[2] = eChannelStripMonoAux;
    mChannels.mAuxTypes[3] = eChannelStripMonoFXSend;
    AddMixes();
    cFakeCPRStrip& input = mChannels.Add(eChannelStripInput, 0);
    cFakeCPRStrip& fxReturn = mChannels.Add(eChannelStripFXReturn, 1);
    input.Put("group", 5, 1);
    input.Put("aux on", 2, 1);
    input.Put("aux gain", 2, 0x1234);
    input.Put("aux pan", 2, 10);
    input.Put("aux on", 3, 1);
    input.Put("main", 0, 1);
    input.Put("pan", 0, 20);
    input.Put("divergence", 0, 50);
    input.Put("dca", 3, 1);
    const tBytes status = Get(eChannelStripInput, 0);

    // Refused pastes are recognised by an unchanged setter count, which also catches a paste that
    // writes some fields before it gives up.
    const int callsBefore = mChannels.SetterCalls();
    Set(status, eChannelStripMonoAux, 0);
    Set(status, eChannelStripMonoGroup, 0);
    EXPECT_EQ(mChannels.SetterCalls(), callsBefore) << "an input's assignments do not fit an aux or a group";
    EXPECT_EQ(mChannels.mRefreshes, 0);

    // Only the version byte differs, so the refusal cannot come from the layout or the
    // destination.
    tBytes version2 = status;
    version2[0] = 2;
    Set(version2, eChannelStripFXReturn, 1);
    EXPECT_EQ(mChannels.SetterCalls(), callsBefore);

    // Short of the destination's layout by one byte: refused before any setter.
    Set(tBytes(status.begin(), status.end() - 1), eChannelStripFXReturn, 1);
    EXPECT_EQ(mChannels.SetterCalls(), callsBefore);

    Set(status, eChannelStripFXReturn, 1);
    EXPECT_EQ(fxReturn.Get("group", 5), 1);
    // The neighbouring group stays off, which shows that the index was carried over and not just
    // the value.
    EXPECT_EQ(fxReturn.Get("group", 4), 0);
    EXPECT_EQ(fxReturn.Get("aux on", 2), 1);
    EXPECT_EQ(fxReturn.Get("aux gain", 2), 0x1234);
    EXPECT_EQ(fxReturn.Get("aux pan", 2), 10);
    EXPECT_EQ(fxReturn.Get("aux on", 3), 1);
    EXPECT_EQ(fxReturn.Get("main"), 1);
    EXPECT_EQ(fxReturn.Get("pan"), 20);
    EXPECT_EQ(fxReturn.Get("divergence"), 50) << "the surround fields in mode 5";
    EXPECT_EQ(fxReturn.Get("dca", 3), 1);
    // One refresh for the whole paste, and none from the refused ones before it.
    EXPECT_EQ(mChannels.mRefreshes, 1);
}

TEST_F(MixAssignmentsCopyPasteReset, SetAndResetOnlyFromTheLocalManager)
{
    AddMixes();
    cFakeCPRStrip& input = mChannels.Add(eChannelStripInput, 0);
    input.Put("group", 1, 1);
    const tBytes status = Get(eChannelStripInput, 0);
    mChannels.Add(eChannelStripInput, 1);
    cTraceCapture traces;
    Set(status, eChannelStripInput, 1, mForeign.get());
    Reset(eChannelStripInput, 0, mForeign.get());
    // Put is not counted as a setter call, so the total is still 0 although input 0 was filled
    // above.
    EXPECT_EQ(mChannels.SetterCalls(), 0);
    EXPECT_TRUE(traces.Contains("from connection 0 refused"));
    // The manager's handle on another connection is another unit's, at fault
    // itself: refused, with no error of this program.
    const int errors = traces.CountPrinted("ERROR");
    // A null from picks mSender's handle, so the connection is the one thing wrong with this
    // message.
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {UBYTE(eChannelStripInput), 0}, nullptr, cOtherConnection);
    EXPECT_EQ(mChannels.SetterCalls(), 0);
    EXPECT_TRUE(traces.Logged("method " + std::to_string(int(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)) +
                                  " from connection 7 refused",
                              EventLogger::eEvent))
        << traces.Printed();
    EXPECT_EQ(traces.CountPrinted("ERROR"), errors) << traces.Printed();
    // The same status now comes from mSender on the default connection and is applied, so the
    // earlier refusals were about the sender and not the payload.
    Set(status, eChannelStripInput, 1);
    EXPECT_EQ(mChannels.At(eChannelStripInput, 1).Get("group", 1), 1);
}

TEST_F(MixAssignmentsCopyPasteReset, MonoMatrixCarriesCentrePans)
{
    AddMixes();
    mChannels.Add(eChannelStripMonoMatrix, 0, 40);
    mChannels.Add(eChannelStripStereoMatrix, 0, 41);
    // One group, one aux and the main send to the matrix. Group 1 is left unassigned and serves as
    // the control at the end.
    for (auto key : {std::make_pair(eChannelStripMonoGroup, 0), std::make_pair(eChannelStripMonoAux, 1),
                     std::make_pair(eChannelStripMain, 0)})
    {
        cFakeCPRStrip& sender = mChannels.At(key.first, UBYTE(key.second));
        sender.Put("matrix on", 40, 1);
        sender.Put("matrix gain", 40, 0x7000);
        sender.Put("matrix pan", 40, 5);
        // A pan already stored for the stereo matrix at 41, so that the paste has something to
        // overwrite.
        sender.Put("matrix pan", 41, 60);
    }
    const tBytes status = Get(eChannelStripMonoMatrix, 0);
    Set(status, eChannelStripStereoMatrix, 0);
    const cFakeCPRStrip& group = mChannels.At(eChannelStripMonoGroup, 0);
    EXPECT_EQ(group.Get("matrix on", 41), 1);
    EXPECT_EQ(group.Get("matrix gain", 41), 0x7000);
    // Neither the copied 5 nor the 60 already there remains: a mono matrix's status gives the
    // centre, 37.
    EXPECT_EQ(group.Get("matrix pan", 41), 37);
    EXPECT_EQ(mChannels.At(eChannelStripMain, 0).Get("matrix pan", 41), 37);
    EXPECT_EQ(mChannels.At(eChannelStripMonoGroup, 1).Get("matrix on", 41), 0);
}

TEST_F(MixAssignmentsCopyPasteReset, ResetsByChannelType)
{
    // Mix indices: two mono FX sends (units 0, 1), two stereo pairs (units 2, 3), an aux.
    const UBYTE types[] = {6, 6, 7, 7, 7, 7, 4};
    for (int mix = 0; mix < 7; ++mix)
        mChannels.mAuxTypes[mix] = types[mix];
    AddMixes();
    cFakeCPRStrip& fxReturn = mChannels.Add(eChannelStripFXReturn, 2);
    fxReturn.Put("group", 0, 1);
    fxReturn.Put("dca", 5, 1);
    Reset(eChannelStripFXReturn, 2);
    for (int mix = 0; mix < 7; ++mix)
    {
        // FX return 2 belongs to unit 2, whose stereo send is at mix indices 2 and 3. Those two
        // stay off so that the return does not feed its own unit, and the other five go on.
        EXPECT_EQ(fxReturn.Get("aux on", mix), (mix == 2 || mix == 3) ? 0 : 1) << "mix index " << mix;
        EXPECT_EQ(fxReturn.Get("aux pan", mix), 37);
    }
    EXPECT_EQ(fxReturn.Get("group", 0), 0);
    EXPECT_EQ(fxReturn.Get("dca", 5), 0);
    EXPECT_EQ(fxReturn.Get("main"), 1);
    EXPECT_EQ(fxReturn.Get("main mono"), 1);

    cFakeCPRStrip& monoInput = mChannels.Add(eChannelStripInput, 0);
    // Marks this input as one that reaches main 0 through the mono assignment, so the reset must
    // set "main mono" and leave "main" off.
    monoInput.mMonoMains.insert(0);
    cFakeCPRStrip& stereoInput = mChannels.Add(eChannelStripInput, 2, 0, true);
    mChannels.At(eChannelStripMonoGroup, 0).Put("main", 0, 1);
    mChannels.At(eChannelStripMonoGroup, 1).mMonoMains.insert(0);
    mChannels.At(eChannelStripMonoGroup, 1).Put("main mono", 0, 1);
    Reset(eChannelStripMain, 0);
    EXPECT_EQ(monoInput.Get("main mono"), 1);
    EXPECT_EQ(monoInput.Get("main"), 0);
    EXPECT_EQ(stereoInput.Get("main"), 1);
    EXPECT_EQ(stereoInput.Get("pan"), 37);
    // Resetting the main puts the inputs on it but takes the groups off, whichever of the two
    // assignments they used.
    EXPECT_EQ(mChannels.At(eChannelStripMonoGroup, 0).Get("main"), 0);
    EXPECT_EQ(mChannels.At(eChannelStripMonoGroup, 1).Get("main mono"), 0);

    cFakeCPRStrip& fxSend = mChannels.Add(eChannelStripMonoFXSend, 1);
    // The FX channel, not the strip number 1, decides which returns are left out: r / 2 == 3 holds
    // for returns 6 and 7.
    fxSend.mFXChannel = 3;
    Reset(eChannelStripMonoFXSend, 1);
    for (int r = 0; r < 32; ++r)
        EXPECT_EQ(fxSend.Get("fx send on", r), r / 2 == 3 ? 0 : 1) << "FX return " << r;
    EXPECT_EQ(fxSend.Get("input send on", 127), 1);
    EXPECT_EQ(fxSend.Get("group send on", 2), 1) << "at the stereo group's processing number";

    stereoInput.Put("wedge", 0, 1);
    mChannels.Add(eChannelStripMonoWedge, 0);
    Reset(eChannelStripMonoWedge, 0);
    EXPECT_EQ(stereoInput.Get("wedge"), 0);

    cTraceCapture traces;
    const int calls = mChannels.SetterCalls();
    // Type 9, MIDI and a wedge that was not added must all leave the strips alone.
    Reset(eChannelStripType(9), 0);
    Reset(eChannelStripMIDI, 0);
    Reset(eChannelStripMonoWedge, 1);
    EXPECT_EQ(mChannels.SetterCalls(), calls);
    EXPECT_TRUE(traces.Contains("Cannot Reset mix assignments for channel type 16"));
}
