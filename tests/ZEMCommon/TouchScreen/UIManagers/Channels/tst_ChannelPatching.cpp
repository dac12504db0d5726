// A channel's patching on the real patch model and sockets: a stereo pair
// patched in one operation and one table to the engine's channel mapper,
// the right half kept in step with the left, inserts with FX and dynamics
// units, the preamp socket and the virtual input.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelSocketView.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using S = cSocket;

// The engine's mapper reads the configurations the test set.
class cMapperConfiguration : public iMixerConfigurationSource
{
public:
    // Keeps a reference, not a copy, so settings changed later are seen the next time the mapper
    // asks. The source must outlive this object; the fixture ensures that by passing
    // mConfiguration, which belongs to its base class.
    explicit cMapperConfiguration(const cTestConfigurationSource& source)
        : mSource(source)
    {
    }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mSource.mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mSource.mInput; }

private:
    const cTestConfigurationSource& mSource;
};

// A settable range of virtual sound-check sockets with both ends included. Until Set is called it
// is empty, as no index is both >= 0 and <= -1.
class cStandInRange : public cVirtualSoundCheckRange
{
public:
    bool inRange(int socketIndex) const override { return socketIndex >= mFirst && socketIndex <= mLast; }
    // Both ends are stored before rangeChanged goes out, so a listener that calls inRange at once
    // sees the new range and not half of it.
    void Set(int first, int last)
    {
        mFirst = first;
        mLast = last;
        emit rangeChanged();
    }

private:
    int mFirst = 0;
    int mLast = -1;
};

// An FX unit u (inputs and outputs 2u, 2u + 1) or a dynamics unit k (input
// and output k) as it owns its points; its unassign tasks free its outputs.
class cStandInInsertUnit : public cAudioReceivePointParent, public cAudioSendPointParent, public iChannelInsertUnit
{
public:
    // Claims the unit's inputs as receive points and its outputs as send points. FX unit 1 claims
    // 2 * 1 + 0 = 2 and 2 * 1 + 1 = 3 of each kind, while dynamics unit 3 claims number 3 alone.
    // log is kept by reference and must outlive the unit's last use of it.
    cStandInInsertUnit(eAudioPointParent kind, int unit, cAudioSendReceivePointManager* points,
                       std::vector<std::string>& log)
        : cAudioReceivePointParent(kind)
        , cAudioSendPointParent(kind)
        , mLog(log)
    {
        if (kind == AUDIO_POINT_PARENT_FX_UNIT)
            for (int side = 0; side < 2; ++side)
            {
                ClaimChildTarget(eAudioTargetFXUnitInput, UWORD(2 * unit + side), points, false);
                ClaimChildSource(eAudioSourceFXUnitOutput, UWORD(2 * unit + side), points, false);
            }
        else
        {
            ClaimChildTarget(eAudioTargetDynamicsUnitInput, UWORD(unit), points, false);
            ClaimChildSource(eAudioSourceDynamicsUnitOutput, UWORD(unit), points, false);
        }
    }
    // Logs when the tasks are built, not when they run, so a test can tell the two moments apart.
    // Each output claimed in the constructor gets one task, and the outputs are released only when
    // the caller performs them.
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() override
    {
        mLog.push_back("unassign");
        QList<sASRPMTask> tasks;
        for (cAudioSendPoint* output : GetSendPoints())
            tasks.append({sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, output});
        return tasks;
    }
    // mAtReset is asked at the very moment of the reset and its answer goes into the log entry.
    // With no callback set the entry is "reset " with its closing blank.
    void ResetUnit() override { mLog.push_back("reset " + (mAtReset ? mAtReset() : std::string())); }
    void ReceivePointUpdated() override {}
    void SendPointUpdated() override {}

    std::function<std::string()> mAtReset;

private:
    std::vector<std::string>& mLog;
};

class ChannelPatching : public cChannelModelFixture<cRouterFixture>
{
protected:
    // The pair flag is set before BuildModel, so that the first two inputs come up as one stereo
    // pair. mPoints is read after BuildModel, and mServices is filled before the socket manager is
    // given its address; as a member declared ahead of mSockets it also outlives the manager.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Inputs 1 and 2 are a stereo pair; the rest mono.
        mConfiguration.mInput.mPairIsStereo[0] = 1;
        BuildModel();
        mServices.mPoints = mPoints.get();
        mServices.mChannels = &mView;
        mServices.mRange = &mRange;
        mSockets = std::make_unique<cSocketManager>(&mServices, sSocketCounts());
        // Teardown hook for the base fixture. The units were built on mPoints, and the sockets
        // reach it through mServices, so they have to be dropped while the points still exist and
        // can't wait for normal member destruction.
        mBeforeModelGoes = [this] {
            mUnits.clear();
            mSockets.reset();
            mMapper.reset();
        };
    }
    // Numbers count from zero: Input(0) and Input(1) are the halves of the stereo pair, and
    // Input(4) is a mono input.
    cChannel* Input(int number) const { return mChannels->GetChannel(eChannelStripInput, UBYTE(number)); }
    // value() answers an index outside the list with a null pointer, so callers must pick an index
    // that the location has.
    cSocket* InputSocket(S::eSocketLocation location, int index) const
    {
        return mSockets->GetInputSockets(location).value(index);
    }
    cAudioSendPoint* Send(eAudioSourceType type, int number) const
    {
        return mPoints->GetSendPoint(type, UWORD(number));
    }
    cAudioReceivePoint* Receive(eAudioTargetType type, int number) const
    {
        return mPoints->GetReceivePoint(type, UWORD(number));
    }
    // Follows the patch backwards, from a target to the send point feeding it and on to that
    // point's source. An unpatched target reads as cMuted, so tests can compare without a special
    // case.
    sAudioSource SourceOf(eAudioTargetType type, int number) const
    {
        return Receive(type, number)->GetSendPoint()->GetSource();
    }
    // Goes straight to the point manager and past cChannel's setters, so whatever the other half
    // of a pair does next is the channels' own reaction to the changed point.
    void Patch(eAudioTargetType target, int targetNumber, sAudioSource source)
    {
        mPoints->PerformTaskSetTargetToHaveSource(target, UWORD(targetNumber), source.mSourceType,
                                                  source.mSourceNumber);
    }
    // mUnits owns the unit, and the returned pointer holds until the teardown hook clears the
    // list. Adding more units does not invalidate it, since a growing vector moves only the
    // unique_ptrs.
    cStandInInsertUnit* Unit(eAudioPointParent kind, int unit)
    {
        mUnits.push_back(std::make_unique<cStandInInsertUnit>(kind, unit, mPoints.get(), mLog));
        return mUnits.back().get();
    }
    // The storage comes first because the mapper is given a reference to it, and its member stands
    // before mMapper so that it is also destroyed later. CreateAssignments runs with the mapper
    // already there. A failed ASSERT leaves only this helper, not the test that called it.
    void BuildMapper()
    {
        ASSERT_TRUE(mRoot.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("mapper.ram"), 0x100000, true, true);
        mMapper = std::make_unique<cChannelMapperUSBDriver>(nullptr, *mStorage, nullptr, nullptr, mSceneFilter,
                                                            &mMapperConfiguration);
        mPoints->CreateAssignments();
        Pump();
    }

    cChannelSocketView mView;
    cStandInRange mRange;
    sSocketServices mServices;
    std::unique_ptr<cSocketManager> mSockets;
    std::vector<std::unique_ptr<cStandInInsertUnit>> mUnits;
    // One log shared by the units of a test, so it also keeps the order of calls across units.
    std::vector<std::string> mLog;
    cMapperConfiguration mMapperConfiguration{mConfiguration};
    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cDedodUriSceneSafesOrRecallFilter mSceneFilter;
    std::unique_ptr<cChannelMapperUSBDriver> mMapper;
};

// Decodes one three-byte entry: the source type, then the number with its high byte first. Entry 1
// starts at byte 3, and the bytes 0x01 0x02 after its type give 1 * 256 + 2 = 258. The entry must
// lie inside the table's data.
sAudioSource EntryOf(const cKVNetMessage& table, int entry)
{
    const UBYTE* data = table.Data() + 3 * entry;
    return sAudioSource(eAudioSourceType(data[0]), UWORD((data[1] << 8) | data[2]));
}

// What a target reads as with nothing patched to it, and what it falls back to when its source is
// unassigned.
const sAudioSource cMuted(eAudioSourceNone, 0);
// One particular monitor send, number 9. On channel and virtual inputs both halves of a pair take
// it unchanged, while another number of the same type steps on by one for the right half.
const sAudioSource cGenerator(eAudioSourceMonitorDSPSend, 9);
} // namespace

// Both halves in one operation: each half hears of it once, and the
// mapper gets one input table with both.
TEST_F(ChannelPatching, AStereoInputSourceIsOneOperationAndOneTableToTheMapper)
{
    BuildMapper();
    cProbeObject watcher("Patch watcher", ChannelMapperProtocol::cNumberOfPatchTables);
    Subscribe(*mPoints, watcher, ChannelMapperProtocol::P_INPUT_CHANNELS, ChannelMapperProtocol::P_INPUT_CHANNELS);
    // Building the mapper and subscribing can leave tables of their own with the watcher. They are
    // let through and cleared, so that the count below covers the patch alone.
    Tick();
    watcher.ClearReceived();
    int leftReports = 0;
    int rightReports = 0;
    // Context object for both connections. It is declared after the counters and so destroyed
    // before them, which cuts the connections while the integers they write to still exist.
    QObject listening;
    QObject::connect(Input(0), QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), &listening,
                     [&] { ++leftReports; });
    QObject::connect(Input(1), QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), &listening,
                     [&] { ++rightReports; });

    Input(0)->SetInputSource(InputSocket(S::LOC_TARVEX_LOCAL, 7)->GetSendPoint(),
                             InputSocket(S::LOC_TARVEX_LOCAL, 8)->GetSendPoint());
    // Read before Tick, so the reports must come during SetInputSource itself. A count of 2 would
    // mean that a half was touched more than once.
    EXPECT_EQ(leftReports, 1);
    EXPECT_EQ(rightReports, 1);
    Tick();
    const std::vector<cKVNetMessage> tables = watcher.ReceivedWith(ChannelMapperProtocol::P_INPUT_CHANNELS);
    // A second table would mean that the pair was sent in two steps. The ASSERT also guards the
    // use of tables[0] below.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(EntryOf(tables[0], 0), sAudioSource(eAudioSourceDedodUriInput, 7));
    EXPECT_EQ(EntryOf(tables[0], 1), sAudioSource(eAudioSourceDedodUriInput, 8));

    // Checks the far end, the mapper's own table and not the one sent to it. The reader subscribes
    // after the patch and must already hold the current table, with no Tick in between.
    cProbeObject reader("Mapper reader", ChannelMapperProtocol::cNumberOfParameters);
    Subscribe(*mMapper->GetChannelMapper(), reader, ChannelMapperProtocol::P_INPUT_CHANNELS,
              ChannelMapperProtocol::P_INPUT_CHANNELS, true);
    ASSERT_FALSE(reader.ReceivedWith(ChannelMapperProtocol::P_INPUT_CHANNELS).empty());
    EXPECT_EQ(EntryOf(reader.ReceivedWith(ChannelMapperProtocol::P_INPUT_CHANNELS).back(), 1),
              sAudioSource(eAudioSourceDedodUriInput, 8));
}

// Whatever reaches the left half of a stereo pair, the right half follows
// (the muted source and, except on the inserts, the signal generator as
// they are); a right half patched apart is brought back from the left.
TEST_F(ChannelPatching, TheRightHalfFollowsTheLeft_AskedOfEitherHalf)
{
    // mLeft is patched to the left half; mRight is what the right half must then show without
    // being patched itself.
    struct sRow
    {
        eAudioTargetType mTarget;
        sAudioSource mLeft;
        sAudioSource mRight;
    };
    // The right half takes the same source type with the next number, so 7 gives 8. The generator
    // stays 9 on the channel and virtual inputs but goes on to 10 on insert return A. Number 3 of
    // the same type gives 4, so the exception hangs on the number and not on the type.
    const sRow rows[] = {
        {eAudioTargetInputChannelSource, {eAudioSourceDedodUriInput, 7}, {eAudioSourceDedodUriInput, 8}},
        {eAudioTargetInputChannelSource, cGenerator, cGenerator},
        {eAudioTargetInputChannelSource, {eAudioSourceMonitorDSPSend, 3}, {eAudioSourceMonitorDSPSend, 4}},
        {eAudioTargetInputChannelSource, cMuted, cMuted},
        {eAudioTargetInputInsertReturnA, cGenerator, {eAudioSourceMonitorDSPSend, 10}},
        {eAudioTargetInputInsertReturnB, {eAudioSourceFXUnitOutput, 4}, {eAudioSourceFXUnitOutput, 5}},
        {eAudioTargetInputInsertReturnB, cMuted, cMuted},
        {eAudioTargetInputVirtualSource, {eAudioSourceVirtualSoundCheck, 4}, {eAudioSourceVirtualSoundCheck, 5}},
        {eAudioTargetInputVirtualSource, cGenerator, cGenerator},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(::testing::Message()
                     << int(row.mTarget) << " " << int(row.mLeft.mSourceType) << "." << row.mLeft.mSourceNumber);
        // Gives the target another source first, so that the next patch is a real change and the
        // muted rows can't pass just because nothing was patched yet.
        Patch(row.mTarget, 0, {eAudioSourceDedodUriInput, 40});
        Patch(row.mTarget, 0, row.mLeft);
        EXPECT_EQ(SourceOf(row.mTarget, 1), row.mRight);
        // The correction has one direction: the right half goes back to the source derived from
        // the left, and the left keeps its own.
        Patch(row.mTarget, 1, {eAudioSourceDedodUriInput, 30});
        EXPECT_EQ(SourceOf(row.mTarget, 1), row.mRight);
        EXPECT_EQ(SourceOf(row.mTarget, 0), row.mLeft);
    }
    // A mono input's neighbour is left alone.
    Patch(eAudioTargetInputChannelSource, 4, {eAudioSourceDedodUriInput, 7});
    EXPECT_EQ(SourceOf(eAudioTargetInputChannelSource, 5), cMuted);
    // Validation has nothing to put right on a mono channel, nor on a pair whose halves already
    // agree.
    EXPECT_TRUE(Input(4)->StereoInputAndMixValidation().isEmpty());
    EXPECT_TRUE(Input(0)->StereoInputAndMixValidation().isEmpty());
}

// The unit's own unassign tasks come first (else they would free the new
// insert too); it is reset once the tasks are built, before they run.
TEST_F(ChannelPatching, InsertingADynamicsUnitFreesItsOldInsertFirstAndResetsIt)
{
    cStandInInsertUnit* unit = Unit(AUDIO_POINT_PARENT_DYNAMICS_UNIT, 3);
    // Samples input 4's insert return while the unit is being reset. eAudioSourceNone there shows
    // that the new patch has not been made yet; once the tasks have run it would read as the
    // dynamics output.
    unit->mAtReset = [this] { return std::to_string(int(SourceOf(eAudioTargetInputInsertReturnA, 4).mSourceType)); };
    // Puts the unit in use on input 6 first, wired both ways: insert send 6 into the unit, and the
    // unit's output into return A of input 6. Without a former user there would be nothing to
    // free.
    mPoints->PerformTasks(
        {mPoints->CreateTaskSetTargetToHaveSource(eAudioTargetDynamicsUnitInput, 3, eAudioSourceInsertSend1, 6),
         mPoints->CreateTaskSetTargetToHaveSource(eAudioTargetInputInsertReturnA, 6, eAudioSourceDynamicsUnitOutput,
                                                  3)});
    EXPECT_TRUE(Input(6)->HasValidDynamicsInsertA());

    // The list holds left target, right target, left source, right source. A mono channel with a
    // one-input unit fills the left places and passes the invalid target and the muted source for
    // the right.
    Input(4)->SetInserts({Receive(eAudioTargetDynamicsUnitInput, 3), mPoints->GetInvalidTargetPoint(),
                          Send(eAudioSourceDynamicsUnitOutput, 3), mPoints->GetMutedSourcePoint()},
                         cChannel::INSERT_POINT_A);
    EXPECT_EQ(mLog, (std::vector<std::string>{"unassign", "reset " + std::to_string(int(eAudioSourceNone))}));
    EXPECT_EQ(SourceOf(eAudioTargetInputInsertReturnA, 4), sAudioSource(eAudioSourceDynamicsUnitOutput, 3));
    EXPECT_EQ(SourceOf(eAudioTargetDynamicsUnitInput, 3), sAudioSource(eAudioSourceInsertSend1, 4));
    // The SetInserts call does not name input 6; its return is muted by the unit's own unassign
    // task on output 3.
    EXPECT_EQ(SourceOf(eAudioTargetInputInsertReturnA, 6), cMuted);
    EXPECT_TRUE(Input(4)->HasValidDynamicsInsertA());
    EXPECT_FALSE(Input(4)->HasValidDynamicsInsertB());
    EXPECT_FALSE(Input(6)->HasValidDynamicsInsertA());
}

// A stereo pair needs an even unit on the left and the next on the right;
// either half answers for the pair.
TEST_F(ChannelPatching, AStereoDynamicsInsertIsValidOnlyOnAnEvenUnitAndTheNext)
{
    struct sRow
    {
        int mLeft;
        int mRight;
        bool mValid;
    };
    // 4,5 starts on an even unit; 5,6 are neighbours but start on an odd one; 4,4 puts both halves
    // on one unit.
    for (const sRow& row : {sRow{4, 5, true}, sRow{5, 6, false}, sRow{4, 4, false}})
    {
        SCOPED_TRACE(::testing::Message() << row.mLeft << "," << row.mRight);
        // A send point can feed several targets, so the two unassign tasks must clear the row
        // before. Without them, after 4,5 the row 5,6 would still have insert send 0 feeding unit
        // 4 as well as unit 5.
        mPoints->PerformTasks(
            {mPoints->CreateTaskUnassignSendPoint(eAudioSourceInsertSend2, 0),
             mPoints->CreateTaskUnassignSendPoint(eAudioSourceInsertSend2, 1),
             mPoints->CreateTaskSetTargetToHaveSource(eAudioTargetDynamicsUnitInput, UWORD(row.mLeft),
                                                      eAudioSourceInsertSend2, 0),
             mPoints->CreateTaskSetTargetToHaveSource(eAudioTargetDynamicsUnitInput, UWORD(row.mRight),
                                                      eAudioSourceInsertSend2, 1),
             mPoints->CreateTaskSetTargetToHaveSource(eAudioTargetInputInsertReturnB, 0, eAudioSourceDynamicsUnitOutput,
                                                      UWORD(row.mLeft)),
             mPoints->CreateTaskSetTargetToHaveSource(eAudioTargetInputInsertReturnB, 1, eAudioSourceDynamicsUnitOutput,
                                                      UWORD(row.mRight))});
        EXPECT_EQ(Input(0)->HasValidDynamicsInsertB(), row.mValid);
        EXPECT_EQ(Input(1)->HasValidDynamicsInsertB(), row.mValid);
        // The patches are on insert B, so insert A must not answer for them.
        EXPECT_FALSE(Input(0)->HasValidDynamicsInsertA());
    }
    EXPECT_FALSE(mChannels->GetChannel(eChannelStripDCA, 0)->HasValidDynamicsInsertA());
}

// A mono channel feeds both inputs of an FX unit from its one insert send;
// a stereo pair sent to one target twice is reported and still patched;
// taking an insert out is no such case.
TEST_F(ChannelPatching, InsertsIntoFXUnits_MonoFeedsBothInputs_StereoLeftEqualsRightIsTraced)
{
    Unit(AUDIO_POINT_PARENT_FX_UNIT, 0);
    Unit(AUDIO_POINT_PARENT_FX_UNIT, 1);
    cTraceCapture trace;
    // Both unit inputs are named as targets but only one output comes back, as a mono channel has
    // a single return at this insert point.
    Input(4)->SetInserts({Receive(eAudioTargetFXUnitInput, 0), Receive(eAudioTargetFXUnitInput, 1),
                          Send(eAudioSourceFXUnitOutput, 0), mPoints->GetMutedSourcePoint()},
                         cChannel::INSERT_POINT_A);
    EXPECT_EQ(SourceOf(eAudioTargetFXUnitInput, 0), sAudioSource(eAudioSourceInsertSend1, 4));
    EXPECT_EQ(SourceOf(eAudioTargetFXUnitInput, 1), sAudioSource(eAudioSourceInsertSend1, 4));
    EXPECT_EQ(SourceOf(eAudioTargetInputInsertReturnA, 4), sAudioSource(eAudioSourceFXUnitOutput, 0));
    // The unit is asked once although two of its inputs are targets, and unlike a dynamics unit it
    // is not reset.
    EXPECT_EQ(mLog, std::vector<std::string>{"unassign"});

    // Both halves aim at input 2, which can have only one source, and the right half's patch is
    // the one that stays: the input ends on insert send number 1. The returns are not affected and
    // still come from outputs 2 and 3.
    Input(0)->SetInserts({Receive(eAudioTargetFXUnitInput, 2), Receive(eAudioTargetFXUnitInput, 2),
                          Send(eAudioSourceFXUnitOutput, 2), Send(eAudioSourceFXUnitOutput, 3)},
                         cChannel::INSERT_POINT_A);
    EXPECT_TRUE(trace.Contains("Attempt to setup insert for"));
    EXPECT_TRUE(trace.Contains(" :  1,  with LHS == RHS"));
    EXPECT_EQ(SourceOf(eAudioTargetFXUnitInput, 2), sAudioSource(eAudioSourceInsertSend1, 1));
    EXPECT_EQ(SourceOf(eAudioTargetInputInsertReturnA, 1), sAudioSource(eAudioSourceFXUnitOutput, 3));

    // A second capture, so that the warning just provoked in trace does not count against the
    // removal.
    cTraceCapture removal;
    // Left and right are equal here too, both being the invalid target, yet this is an ordinary
    // removal and must pass without a report. Unit input 2 is not named, but it is muted all the
    // same because the insert send is taken off it.
    Input(0)->SetInserts({mPoints->GetInvalidTargetPoint(), mPoints->GetInvalidTargetPoint(),
                          mPoints->GetMutedSourcePoint(), mPoints->GetMutedSourcePoint()},
                         cChannel::INSERT_POINT_A);
    EXPECT_FALSE(removal.Contains("LHS == RHS"));
    EXPECT_FALSE(removal.Contains("INVALID_TARGET"));
    EXPECT_EQ(SourceOf(eAudioTargetFXUnitInput, 2), cMuted);
    EXPECT_EQ(SourceOf(eAudioTargetInputInsertReturnA, 0), cMuted);
    EXPECT_EQ(SourceOf(eAudioTargetInputInsertReturnA, 1), cMuted);
}

// The socket feeding the channel start is the channel's preamp while it
// feeds it; its changes reach the channel's users.
TEST_F(ChannelPatching, ThePreampFollowsTheSocketFeedingTheChannel)
{
    cChannel* input = Input(4);
    int changes = 0;
    QObject listening;
    QObject::connect(input, &cChannel::HasPreampChanged, &listening, [&] { ++changes; });
    cSocket* local = InputSocket(S::LOC_TARVEX_LOCAL, 3);
    input->SetInputSource(local->GetSendPoint(), nullptr);
    EXPECT_TRUE(input->HasPreamp());
    EXPECT_EQ(input->GetPreampSocket(), local);
    ASSERT_NE(input->GetPreampName(), nullptr);
    // Building a std::string makes this a comparison of text and not of addresses.
    EXPECT_EQ(std::string(input->GetPreampName()), local->GetPreampName());
    EXPECT_EQ(changes, 1);

    // A socket of an expander not there yet: no preamp until it comes.
    cSocket* expander = InputSocket(S::LOC_TARVEX_DRAVEX_34, 0);
    ASSERT_FALSE(expander->Exists());
    input->SetInputSource(expander->GetSendPoint(), nullptr);
    EXPECT_FALSE(input->HasPreamp());
    EXPECT_EQ(input->GetPreampName(), nullptr);
    EXPECT_EQ(changes, 2);
    // The channel is not patched again: the socket's own change of existence has to reach it and
    // raise the count to 3.
    expander->setExists(true);
    EXPECT_TRUE(input->HasPreamp());
    EXPECT_EQ(changes, 3);

    // A mono aux output is a send point with no input socket behind it, so the channel loses its
    // preamp and GetPreampSocket turns null.
    input->SetInputSource(Send(eAudioSourceMonoAuxOutput, 0), nullptr);
    EXPECT_FALSE(input->HasPreamp());
    EXPECT_EQ(input->GetPreampSocket(), nullptr);
    EXPECT_EQ(changes, 4);
    // Both sockets fed this channel earlier. The count staying at 4 shows that it stopped
    // following them when its source changed.
    expander->setExists(false);
    local->setExists(false);
    EXPECT_EQ(changes, 4);
}

// Active only for an input fed by a virtual sound-check socket in range,
// with its switch on.
TEST_F(ChannelPatching, TheVirtualInputIsActiveOnlyWithItsSwitchOnASocketInRange)
{
    cChannel* input = Input(4);
    Patch(eAudioTargetInputVirtualSource, 4, {eAudioSourceVirtualSoundCheck, 2});
    // Socket 2 lies within 0 to 7, so at first only the switch is missing.
    mRange.Set(0, 7);
    EXPECT_FALSE(input->virtualInputActive());
    input->setVirtualInputActive(true);
    EXPECT_TRUE(input->virtualInputActive());
    // Moves the range off the socket, as 2 < 3, while the switch stays on.
    mRange.Set(3, 7);
    EXPECT_FALSE(input->virtualInputActive());
    mRange.Set(0, 7);
    // Same number, other source type: 2 is back in range, but it is no virtual sound-check source,
    // so the number alone must not count.
    Patch(eAudioTargetInputVirtualSource, 4, {eAudioSourceDedodUriInput, 2});
    EXPECT_FALSE(input->virtualInputActive());
    Patch(eAudioTargetInputVirtualSource, 4, {eAudioSourceVirtualSoundCheck, 2});
    input->setVirtualInputActive(false);
    EXPECT_FALSE(input->virtualInputActive());

    cChannel* mix = mChannels->GetChannel(eChannelStripMonoAux, 0);
    ASSERT_NE(mix, nullptr);
    EXPECT_FALSE(mix->HasVirtualInputAssigned());
    EXPECT_FALSE(mix->virtualInputActive());
    // Being assigned and being active are separate: the source is still patched although the
    // switch is off.
    EXPECT_TRUE(input->HasVirtualInputAssigned());
}

// A channel without the point asked for: a trace, a usable point, no task.
TEST_F(ChannelPatching, AChannelWithoutThePointTracesAndPatchesNothing)
{
    cChannel* dca = mChannels->GetChannel(eChannelStripDCA, 0);
    cTraceCapture trace;
    // The fallback answers are the manager's own muted and invalid points and not null, so a
    // caller can go on using them.
    EXPECT_EQ(dca->GetInsertSendPoint(cChannel::INSERT_POINT_A), mPoints->GetMutedSourcePoint());
    EXPECT_EQ(dca->GetInsertReturnPoint(cChannel::INSERT_POINT_A), mPoints->GetInvalidTargetPoint());
    EXPECT_TRUE(trace.Contains("no insert send point found, mChannelType: 3,  mChannelNumber: 0"));
    EXPECT_TRUE(trace.Contains("no insert return point found, mChannelType: 3,  mChannelNumber: 0"));
    EXPECT_TRUE(dca->CreateSetInputTask(Send(eAudioSourceDedodUriInput, 7)).isEmpty());
    EXPECT_TRUE(trace.Contains("Input source not set."));
    // A control case among the refusals: an input does build tasks, two here and one for the
    // virtual source below, so an empty list is not simply what these methods return.
    EXPECT_TRUE(Input(4)
                    ->CreateSetInsertSendTargetTask(Receive(eAudioTargetFXUnitInput, 0), cChannel::INSERT_POINT_A, true)
                    .size() == 2);
    // A refusal depends on the point asked for and is not special to DCAs: a mono aux builds no
    // task for insert return B.
    EXPECT_TRUE(mChannels->GetChannel(eChannelStripMonoAux, 0)
                    ->CreateSetInsertReturnSourceTask(Send(eAudioSourceFXUnitOutput, 0), cChannel::INSERT_POINT_B)
                    .isEmpty());
    EXPECT_TRUE(trace.Contains("Insert Return source not set."));
    EXPECT_TRUE(Input(4)->CreateSetVirtualInputTask(Send(eAudioSourceVirtualSoundCheck, 1)).size() == 1);
    EXPECT_TRUE(dca->CreateSetVirtualInputTask(Send(eAudioSourceVirtualSoundCheck, 1)).isEmpty());
    EXPECT_TRUE(trace.Contains("Virtual input source not set."));
}
