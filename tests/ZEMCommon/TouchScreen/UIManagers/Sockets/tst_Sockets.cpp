// The sockets of the whole system: the table of locations, existence from
// the units' counts and the I/O port cards, the record sends, the list-picker
// sets, the assignment texts, the scene-safe parameters, unpatching with and
// without the right to patch outputs, and the virtual sound check's check.

#include "SocketsFixture.h"

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelSocketView.h"

#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using S = cSocket;

namespace
{
class Sockets : public cSocketsFixture
{
};

// Handles the waiting events and compares the text again on each try, because a socket rewrites
// its text when events are handled and not at the moment of the patch. The result is false if the
// text never comes to match, so callers wrap it in EXPECT_TRUE.
bool IsAssignmentText(cSocket* socket, const QString& text)
{
    return WaitUntil([&] {
        QCoreApplication::processEvents();
        return socket->GetAssignmentsDescription() == text;
    });
}
} // namespace

TEST_F(Sockets, EveryRowOfTheTableMakesItsSocketsEachOwningItsPoint)
{
    Build();
    int inputs = 0;
    int outputs = 0;
    for (cSocket* socket : mSockets->GetAllSockets())
    {
        if (socket->IsInput())
        {
            ++inputs;
            // A socket is a send point parent and a receive point parent at once. The cast picks
            // the base that GetParent returns for a send point, so that two pointers of one type
            // are compared; the output branch does the same with the other base.
            ASSERT_EQ(socket->GetSendPoint()->GetParent(), static_cast<cAudioSendPointParent*>(socket))
                << socket->GetName().toStdString();
        }
        else
        {
            ++outputs;
            ASSERT_EQ(socket->GetReceivePoint()->GetParent(), static_cast<cAudioReceivePointParent*>(socket))
                << socket->GetName().toStdString();
        }
    }
    EXPECT_EQ(inputs, cSocketManager::cNumberOfInputSockets);
    EXPECT_EQ(outputs, cSocketManager::cNumberOfOutputSockets);

    struct sRow
    {
        S::eSocketLocation mLocation;
        int mInputs;
        int mOutputs;
    };
    // A location may be made of several runs of sockets. The surface's own 12 inputs are 8 XLR and
    // 4 AES, its 14 outputs 8 XLR and 6 AES. A count of 0 stands for a direction the location
    // lacks, and the list is then empty.
    const sRow rows[] = {
        {S::LOC_SURFACE_LOCAL, 12, 14}, {S::LOC_SURFACE_DRAVEX, 32, 32},     {S::LOC_SURFACE_IO_PORT_A, 128, 128},
        {S::LOC_SURFACE_USB, 2, 2},     {S::LOC_TARVEX_LOCAL, 64, 32},       {S::LOC_TARVEX_DRAVEX_34, 32, 32},
        {S::LOC_TARVEX_QO, 0, 40},      {S::LOC_TARVEX_IO_PORT_C, 128, 128}, {S::LOC_VIRTUAL_SOUND_CHECK, 128, 0}};
    for (const sRow& row : rows)
    {
        EXPECT_EQ(mSockets->GetInputSockets(row.mLocation).size(), row.mInputs) << row.mLocation;
        EXPECT_EQ(mSockets->GetOutputSockets(row.mLocation).size(), row.mOutputs) << row.mLocation;
    }
    // 13 is NUMBER_OF_SOCKET_LOCATIONS, one past the last real location, and has to give an empty
    // list.
    EXPECT_TRUE(mSockets->GetInputSockets(S::eSocketLocation(13)).isEmpty());
    // Port 5 maps to the virtual sound check's location in IOPortToLocation, yet the lists by port
    // stop at 4. Those sockets are reached by location instead.
    EXPECT_TRUE(mSockets->GetIOPortInputSockets(5).isEmpty());
    EXPECT_EQ(mSockets->GetIOPortOutputSockets(3), mSockets->GetOutputSockets(S::LOC_SURFACE_IO_PORT_A));

    // Names, points and what the surface's outputs 14 and 15 lack.
    EXPECT_EQ(Input(S::LOC_TARVEX_LOCAL, 4)->GetName(), "Tarvex Input 5");
    // Socket numbers count from 0 and names from 1, so the QO output at 39 is called 40.
    EXPECT_EQ(Output(S::LOC_TARVEX_QO, 39)->GetName(), "Tarvex QO Output 40");
    EXPECT_EQ(Input(S::LOC_SURFACE_USB, 1)->GetName(), "USB Play 2");
    EXPECT_EQ(Output(S::LOC_SURFACE_USB, 0)->GetName(), "USB Rec 1");
    EXPECT_EQ(Input(S::LOC_VIRTUAL_SOUND_CHECK, 0)->GetName(), "Rozodid AvoviRuved 1");
    // The surface's 14 local outputs take targets 0 to 13, and 14 and 15 belong to no socket, so
    // the Exo outputs begin at 16 and not at 14.
    EXPECT_EQ(Output(S::LOC_SURFACE_DRAVEX, 0)->GetReceivePoint()->GetTarget().mTargetNumber, 16);
    // The surface's inputs share one run of source numbers: 12 local, 32 Exo and 128 of port A
    // come first, and 12 + 32 + 128 = 172.
    EXPECT_EQ(Input(S::LOC_SURFACE_IO_PORT_B, 0)->GetSendPoint()->GetSource().mSourceNumber, 172);
    // The outputs run on from 16 in the same way: 16 + 32 + 128 + 128 = 304 is the first USB
    // output and 305 the second.
    EXPECT_EQ(Output(S::LOC_SURFACE_USB, 1)->GetReceivePoint()->GetTarget().mTargetNumber, 305);
    EXPECT_EQ(mPoints->GetReceivePoint(eAudioTargetGVOQOutput, 14)->GetParent(), nullptr);
    EXPECT_EQ(mPoints->GetReceivePoint(eAudioTargetGVOQOutput, 15)->GetParent(), nullptr);
}

TEST_F(Sockets, LocationsTheirNamesAndPorts)
{
    EXPECT_EQ(S::IOPortToLocation(6), S::NUMBER_OF_SOCKET_LOCATIONS);
    EXPECT_EQ(S::IOPortToLocation(3), S::LOC_SURFACE_IO_PORT_A);
    EXPECT_EQ(S::IOPortToLocation(5), S::LOC_VIRTUAL_SOUND_CHECK);
    EXPECT_EQ(S::GetLocationName(S::NUMBER_OF_SOCKET_LOCATIONS), "Unknown Socket Location");
    EXPECT_EQ(S::GetShortLocationName(S::LOC_TARVEX_DRAVEX_12), "Exo 1/2");
    EXPECT_EQ(S::LocationToIOPort(S::LOC_TARVEX_IO_PORT_C), 2);
    // A location without a port answers 0, which is also the number of Tarvex port A. The answer
    // alone therefore can't tell whether a location is an I/O port.
    EXPECT_EQ(S::LocationToIOPort(S::LOC_TARVEX_QO), 0);
    // The round trip holds when it starts from a port. Started from a location it may not:
    // LOC_TARVEX_QO gives port 0, and port 0 gives LOC_TARVEX_IO_PORT_A.
    for (int port = 0; port <= 5; ++port)
        EXPECT_EQ(S::LocationToIOPort(S::IOPortToLocation(port)), port);
}

TEST_F(Sockets, ExistenceFollowsTheUnitsCounts)
{
    // The surface's analogue output count is left at its default, which is why output 7 still
    // exists below while output 8, the first digital one, goes with the digital count of 0.
    sSocketCounts counts;
    counts.mSurfaceAnalogueInputs = 6;
    counts.mSurfaceDigitalInputs = 2;
    counts.mSurfaceDigitalOutputs = 0;
    counts.mTarvexInputs = 48;
    counts.mTarvexOutputs = 16;
    Build(counts);
    const QList<cSocket*> local = mSockets->GetInputSockets(S::LOC_SURFACE_LOCAL);
    // The analogue and digital counts apply to separate runs, each from its own start. 6 of the 8
    // analogue inputs are 0 to 5, and 2 of the 4 digital ones are 8 and 9, which leaves a gap at 6
    // and 7. Adding the counts up to 8 sockets from 0 would be wrong.
    const std::vector<bool> expected = {true, true, true, true, true, true, false, false, true, true, false, false};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(local[i]->Exists(), expected[std::size_t(i)]) << i;
    EXPECT_TRUE(Input(S::LOC_TARVEX_LOCAL, 47)->Exists());
    EXPECT_FALSE(Input(S::LOC_TARVEX_LOCAL, 48)->Exists());
    EXPECT_FALSE(Output(S::LOC_TARVEX_LOCAL, 16)->Exists());
    EXPECT_FALSE(Output(S::LOC_SURFACE_LOCAL, 8)->Exists());
    EXPECT_TRUE(Output(S::LOC_SURFACE_LOCAL, 7)->Exists());
    // Until a card or an expander says otherwise.
    EXPECT_FALSE(Input(S::LOC_TARVEX_IO_PORT_A, 0)->Exists());
    EXPECT_FALSE(Output(S::LOC_TARVEX_DRAVEX_12, 0)->Exists());
    // The USB and QO sockets exist here although none of the counts set above concerns them.
    EXPECT_TRUE(Input(S::LOC_SURFACE_USB, 0)->Exists());
    EXPECT_TRUE(Output(S::LOC_TARVEX_QO, 0)->Exists());
}

TEST_F(Sockets, AnIOPortCardSizesItsSockets_AndACardWithoutAESGivesThemTheirAnalogueTypeBack)
{
    Build();
    // The arguments are the port, its inputs, its outputs, the first socket the card covers and
    // whether the card is AES. The two directions are sized separately, so at 32 to 63 the inputs
    // exist and the outputs don't.
    mSockets->SetIOPortSizeAndAES(0, 64, 32, 0, true);
    const QList<cSocket*> inputs = mSockets->GetIOPortInputSockets(0);
    const QList<cSocket*> outputs = mSockets->GetIOPortOutputSockets(0);
    for (int i = 0; i < 128; ++i)
    {
        EXPECT_EQ(inputs[i]->Exists(), i < 64) << i;
        EXPECT_EQ(inputs[i]->SocketOutOfRange(), i >= 64) << i;
        // The AES type goes to the sockets the card covers, and those beyond it stay XLR.
        EXPECT_EQ(inputs[i]->GetSocketType(), i < 64 ? S::SOCKET_AES : S::SOCKET_XLR) << i;
        EXPECT_EQ(outputs[i]->Exists(), i < 32) << i;
        EXPECT_EQ(outputs[i]->SocketOutOfRange(), i >= 32) << i;
    }
    EXPECT_TRUE(inputs[0]->HasSRCBypass());
    EXPECT_TRUE(outputs[0]->HasSRC());

    // An analogue card in its place: the sockets it has are analogue again.
    mSockets->SetIOPortSizeAndAES(0, 16, 16, 8, false);
    // 16 sockets from 8 on are 8 to 23. Socket 0 existed with the card before and has to stop
    // existing, so a new size replaces the old range and doesn't add to it.
    EXPECT_FALSE(inputs[0]->Exists());
    EXPECT_TRUE(inputs[8]->Exists());
    EXPECT_EQ(inputs[8]->GetSocketType(), S::SOCKET_XLR);
    // 23 is the last output the new card covers. It also lay within the 32 outputs of the AES
    // card, so its type has to be set back explicitly.
    EXPECT_EQ(outputs[23]->GetSocketType(), S::SOCKET_XLR);
    EXPECT_FALSE(inputs[8]->HasSRCBypass());

    // A port without a card: nothing exists, nothing is out of range.
    mSockets->SetIOPortSizeAndAES(3, 0, 0, 0, false);
    // Not existing and being out of range are two different answers. Beyond a fitted card a socket
    // gives both, as 64 to 127 did above; on a port of size 0 a socket merely doesn't exist.
    for (cSocket* socket : mSockets->GetIOPortInputSockets(3) + mSockets->GetIOPortOutputSockets(3))
    {
        EXPECT_FALSE(socket->Exists());
        EXPECT_FALSE(socket->SocketOutOfRange());
    }
    // The virtual sound check's port has inputs alone; an unknown port nothing.
    mSockets->SetIOPortSizeAndAES(5, 8, 8, 0, false);
    // The call asks for 8 outputs as well, but this location has none, so the sizing has to cope
    // with an empty output list.
    EXPECT_TRUE(Input(S::LOC_VIRTUAL_SOUND_CHECK, 7)->Exists());
    EXPECT_FALSE(Input(S::LOC_VIRTUAL_SOUND_CHECK, 8)->Exists());
    // Port 9 has no location. Nothing is expected after the call: coming through it without a
    // failure is the check.
    mSockets->SetIOPortSizeAndAES(9, 8, 8, 0, true);
}

TEST_F(Sockets, RecordSendsAreMarkedOnOnePortAtATime)
{
    Build();
    // The arguments are the port, the first output, the end and the mark. The end is not included,
    // so 0 and 128 mark the whole port.
    mSockets->SetVirtualRecordSends(0, 0, 128, true);
    // The last port's last output is marked too; the next call clears it.
    mSockets->SetVirtualRecordSends(4, 120, 128, true);
    // With 120 and 128 the marks run from 120 to 127, and 119 stays clear. The marks made on port
    // 0 by the call before have to be gone, as marking one port clears the others.
    EXPECT_TRUE(mSockets->GetIOPortOutputSockets(4)[127]->virtualRecordSendActive());
    EXPECT_FALSE(mSockets->GetIOPortOutputSockets(4)[119]->virtualRecordSendActive());
    EXPECT_FALSE(mSockets->GetIOPortOutputSockets(0)[0]->virtualRecordSendActive());
    mSockets->SetVirtualRecordSends(2, 8, 16, true);
    for (int port = 0; port <= 4; ++port)
    {
        // Going through the outputs of all five ports also finds marks left behind, such as those
        // of port 4 from 120 to 127, and not just the eight new ones on port 2.
        const QList<cSocket*> outputs = mSockets->GetIOPortOutputSockets(UBYTE(port));
        for (int k = 0; k < 128; ++k)
            EXPECT_EQ(outputs[k]->virtualRecordSendActive(), port == 2 && k >= 8 && k < 16) << port << " " << k;
    }
    mSockets->SetVirtualRecordSends(2, 8, 16, false);
    EXPECT_FALSE(mSockets->GetIOPortOutputSockets(2)[8]->virtualRecordSendActive());
}

TEST_F(Sockets, PickerSetsGiveTheListPositionAsData_AndTheDefaultSetIsOneConstant)
{
    Build();
    // True asks for stereo pairs. The 12 surface inputs make 6 entries; the value is the list
    // position of the pair's first socket and the text numbers both from 1, so the last entry has
    // the value 10 and the text "11/12".
    const sRepresentedData* stereo = mSockets->GetSurfaceInputSocketsRepresentedData(true);
    ASSERT_EQ(stereo->mCount, 6);
    for (int j = 0; j < 6; ++j)
    {
        EXPECT_EQ(stereo->mValues[j], 2 * j);
        EXPECT_EQ(stereo->mTexts[j], QStringLiteral("%1/%2").arg(2 * j + 1).arg(2 * j + 2));
    }
    const sRepresentedData* mono = mSockets->GetTarvexInputSocketsRepresentedData(false);
    ASSERT_EQ(mono->mCount, 64);
    EXPECT_EQ(mono->mValues[63], 63);
    EXPECT_EQ(mono->mTexts[63], "64");
    const sRepresentedData* usb = mSockets->GetSurfaceUSBInputSocketsRepresentedData(true);
    ASSERT_EQ(usb->mCount, 1);
    EXPECT_EQ(usb->mTexts[0], "1/2");
    EXPECT_EQ(mSockets->GetTarvexDravex34InputSocketsRepresentedData(true)->mCount, 16);

    // A second manager neither replaces the default set nor takes it along when it goes.
    const sRepresentedData* fallback = cSocketManager::GetDefaultRepresentedData(true);
    {
        // The block ends the second manager before the first goes, so the default set is checked
        // against the making of a manager and the end of one.
        cSocketManager second(&mServices, sSocketCounts());
        // The pointer was fetched with true and is compared with the one for false: stereo or
        // mono, it is the same object.
        EXPECT_EQ(cSocketManager::GetDefaultRepresentedData(false), fallback);
    }
    // With the fixture's manager gone too, the set is read through the old pointer. It must belong
    // to no manager, or the lines below would read freed memory.
    mSockets.reset();
    ASSERT_EQ(fallback->mCount, 1);
    EXPECT_EQ(fallback->mValues[0], 0);
    EXPECT_EQ(fallback->mTexts[0], "Invalid");
}

TEST_F(Sockets, AssignmentTextsNameWhatIsPatched_AndWhatHasNoOwnerIsUnavailable)
{
    Build();
    cSocket* input = Input(S::LOC_TARVEX_LOCAL, 0);
    cSocket* output = Output(S::LOC_TARVEX_LOCAL, 0);
    EXPECT_FALSE(input->Assigned());
    EXPECT_FALSE(input->GetAssignedInvalid());
    // An input can feed many targets, so its text is a list whose lines each end with a line
    // break, even when it is unassigned. An output has a single source and its text has no line
    // break.
    EXPECT_EQ(input->GetAssignmentsDescription(), "Unassigned\n");
    EXPECT_FALSE(output->Assigned());
    EXPECT_EQ(output->GetAssignmentsDescription(), "Muted");

    // A surface output that no socket owns, the talkback input (no owner,
    // never unavailable) and an owned output, each on its own line.
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetGVOQOutput, 14, eAudioSourceDedodUriInput, 0);
    // The text gives the point's type and then its number: 2 is the type of the surface outputs
    // and 14 the output. The input's only target is unavailable, so the whole assignment counts as
    // invalid.
    EXPECT_TRUE(IsAssignmentText(input, "target 2.14 (Unavailable)\n"));
    EXPECT_TRUE(input->Assigned());
    EXPECT_TRUE(input->GetAssignedInvalid());
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetTalkback, 0, eAudioSourceDedodUriInput, 0);
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetDedodUriOutput, 0, eAudioSourceDedodUriInput, 0);
    // The lines don't follow the order of patching, which was 2.14, 34.0 and then 1.0. They stand
    // in the order of the target's type, so the expected text must too.
    EXPECT_TRUE(IsAssignmentText(input, "target 1.0\ntarget 2.14 (Unavailable)\ntarget 34.0\n"));
    // One target is still unavailable and its line still says so, but the assignment as a whole is
    // no longer invalid once the input also feeds a target that is available.
    EXPECT_FALSE(input->GetAssignedInvalid());
    EXPECT_TRUE(input->HasMultiple());
    EXPECT_TRUE(input->TieLineAssigned());
    // A tie line joins two sockets directly. The input finds the output among its targets, and the
    // output finds the input as its source, so each names the other.
    EXPECT_EQ(input->GetTieLineSocket(), output);

    EXPECT_TRUE(IsAssignmentText(output, "source 0.0"));
    EXPECT_TRUE(output->Assigned());
    EXPECT_EQ(output->GetTieLineSocket(), input);
    // The type is that of the owner at the far end of the patch, here the input socket, and not
    // that of the socket asked. An input that feeds a channel's insert return answers with the
    // channel type instead.
    EXPECT_EQ(output->GetAudioPointParentType(), AUDIO_POINT_PARENT_SOCKET);

    // An output fed by a source no owner has.
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetDedodUriOutput, 1, eAudioSourceMixOutput, 3);
    EXPECT_TRUE(IsAssignmentText(Output(S::LOC_TARVEX_LOCAL, 1), "source 10.3 (Unavailable)"));
    EXPECT_TRUE(Output(S::LOC_TARVEX_LOCAL, 1)->GetAssignedInvalid());
}

TEST_F(Sockets, SceneSafeParametersOfTheInputsThatHaveThem)
{
    Build();
    struct sRow
    {
        cSocket* mSocket;
        UWORD mParameter;
    };
    // The parameter is a base for the location plus the socket's index. The surface's 8 analogue
    // inputs start at 0x1020 and its Exo inputs at 0x1028, so Exo input 5 is 0x102D. The Tarvex
    // Exo 1/2 inputs start at 0x1158 and Exo 3/4 follows 32 later at 0x1178, which puts its last
    // input at 0x1197.
    const sRow rows[] = {
        {Input(S::LOC_SURFACE_LOCAL, 0), 0x1020},    {Input(S::LOC_SURFACE_LOCAL, 3), 0x1023},
        {Input(S::LOC_SURFACE_LOCAL, 7), 0x1027},    {Input(S::LOC_SURFACE_DRAVEX, 5), 0x102D},
        {Input(S::LOC_SURFACE_DRAVEX, 31), 0x1047},  {Input(S::LOC_TARVEX_LOCAL, 63), 0x1157},
        {Input(S::LOC_TARVEX_DRAVEX_12, 0), 0x1158}, {Input(S::LOC_TARVEX_DRAVEX_34, 31), 0x1197},
    };
    for (const sRow& row : rows)
        EXPECT_EQ(row.mSocket->GetSceneSafeParam(), row.mParameter) << row.mSocket->GetName().toStdString();

    // The capture has to exist before the calls it listens to. A socket without a parameter gives
    // 0 and leaves a trace, and the two reasons have different texts.
    cTraceCapture trace;
    // Input 8 is the surface's first AES input, just past the 8 that have a parameter, though it
    // is in the same location as they are.
    EXPECT_EQ(Input(S::LOC_SURFACE_LOCAL, 8)->GetSceneSafeParam(), 0);
    EXPECT_TRUE(trace.Contains("Can't GetSceneSafeParam for unhandled socket location"));
    EXPECT_EQ(Output(S::LOC_TARVEX_LOCAL, 0)->GetSceneSafeParam(), 0);
    EXPECT_TRUE(trace.Contains("Can't GetSceneSafeParam for output socket"));
}

TEST_F(Sockets, UnpatchingAnInputWithoutTheRightToPatchOutputsLeavesOutputsFXAndInsertReturns)
{
    bool permitted = true;
    std::vector<eUserPermissions> asked;
    // The answer is looked up through a reference at each call, so changing permitted later in the
    // test takes effect without building the sockets again. The list records how often, and for
    // which permission, the sockets ask.
    mServices.mPermitted = [&](eUserPermissions permission) {
        asked.push_back(permission);
        return permitted;
    };
    Build();
    cSocket* input = Input(S::LOC_TARVEX_LOCAL, 2);
    // Source 2 feeds six targets of different types, so that one unpatching has to decide for each
    // of them whether it needs the right. The numbers differ from the source's to show up a mix-up
    // of the two.
    const sAudioTarget fed[] = {{eAudioTargetDedodUriOutput, 4},        {eAudioTargetInputChannelSource, 3},
                                {eAudioTargetInputInsertReturnA, 1},    {eAudioTargetFXUnitInput, 0},
                                {eAudioTargetMonoGroupInsertReturn, 2}, {eAudioTargetPAFLExternalInput, 1}};
    for (const sAudioTarget& target : fed)
        mPoints->PerformTaskSetTargetToHaveSource(target.mTargetType, target.mTargetNumber, eAudioSourceDedodUriInput,
                                                  2);

    // Patching to a point needs no right.
    const QList<sASRPMTask> patch =
        input->CreateSetInputTargetTask(mPoints->GetReceivePoint(eAudioTargetInputChannelSource, 9));
    ASSERT_EQ(patch.size(), 1);
    EXPECT_EQ(patch[0].mKind, sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE);
    EXPECT_EQ(patch[0].mSendPoint, input->GetSendPoint());
    EXPECT_TRUE(asked.empty());

    // With the right: everything the input feeds goes.
    const QList<sASRPMTask> all = input->CreateSetInputTargetTask(mPoints->GetInvalidTargetPoint());
    // Unpatching is asked for by passing the invalid target point. A single task on the send point
    // frees all six targets at once.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].mKind, sASRPMTask::TASK_UNASSIGN_SEND_POINT);
    EXPECT_EQ(all[0].mSendPoint, input->GetSendPoint());
    // The right is asked for once for the whole unpatching and not once per target.
    EXPECT_EQ(asked, std::vector<eUserPermissions>{eUserPermissionOutputAndFXPatchbay});

    // Without it: the channel source and the PAFL input go, the rest stays.
    permitted = false;
    // Unassigning the send point would also free the protected targets, so the request now becomes
    // one task for each receive point that may go.
    const QList<sASRPMTask> some = input->CreateSetInputTargetTask(mPoints->GetInvalidTargetPoint());
    std::vector<eAudioTargetType> removed;
    for (const sASRPMTask& task : some)
    {
        EXPECT_EQ(task.mKind, sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT);
        removed.push_back(task.mReceivePoint->GetTarget().mTargetType);
    }
    // The vectors are compared in order, so the tasks have to come with the channel source before
    // the PAFL input.
    EXPECT_EQ(removed, (std::vector<eAudioTargetType>{eAudioTargetInputChannelSource, eAudioTargetPAFLExternalInput}));
    mPoints->PerformTasks(some);
    // Two of the six targets are freed. The output, the input channel's insert return, the FX
    // input and the mono group's insert return are still fed.
    EXPECT_EQ(input->GetSendPoint()->GetReceivePoints().size(), 4);
}

TEST_F(Sockets, TheVirtualSoundCheckWantsAPairedSocket)
{
    Build();
    cSocket* input = Input(S::LOC_VIRTUAL_SOUND_CHECK, 0);
    cSocket* output = Output(S::LOC_TARVEX_IO_PORT_A, 0);
    {
        // The capture lives in its own block and so counts just these two calls. Each of them, on
        // an unpaired socket, gives no tasks and leaves one trace.
        cTraceCapture trace;
        EXPECT_TRUE(input->VirtualSoundCheckValidation().isEmpty());
        EXPECT_TRUE(output->VirtualSoundCheckValidation().isEmpty());
        EXPECT_EQ(trace.CountPrinted("no paired socket"), 2);
    }
    // Paired, with no channel behind it: the paired output gets the muted source.
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetIOModule1Output, 0, eAudioSourceDedodUriInput, 1);
    // The pair is set on both sides by hand, as the validation is called on either socket below
    // and looks for its own partner.
    input->SetPairedSocket(output);
    output->SetPairedSocket(input);
    // The validation changes nothing itself: it returns the tasks that would put the pair right.
    // The output is fed by Tarvex input 1, but no channel stands behind the virtual input, so the
    // one task moves the output to the muted source.
    const QList<sASRPMTask> tasks = output->VirtualSoundCheckValidation();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mReceivePoint, output->GetReceivePoint());
    EXPECT_EQ(tasks[0].mSendPoint, mPoints->GetMutedSourcePoint());
    mPoints->PerformTasks(tasks);
    // With the tasks performed the output already has the source it should have, so a second
    // validation finds nothing to do.
    EXPECT_TRUE(input->VirtualSoundCheckValidation().isEmpty());
    EXPECT_FALSE(input->virtualInputActive());
    EXPECT_EQ(input->VirtualAssignmentDescription(), QString());
}

namespace
{
// The virtual sound check's range: the sockets below end.
class cRangeStandIn : public cVirtualSoundCheckRange
{
public:
    // The end is not included: with mEnd at 1 socket 0 alone is in range, and at 0 none is.
    bool inRange(int socketIndex) const override { return socketIndex < mEnd; }
    int mEnd = 0;
};
} // namespace

// A change of the virtual sound check's range tells each of its sockets once
// and no other socket; a change of a socket's audio rewrites its assignment
// text once, when the events waiting are handled.
TEST_F(Sockets, ARangeChangeTellsEachVirtualSocketOnce_AndAnAudioChangeRewritesTheTextWhenEventsAreHandled)
{
    cRangeStandIn range;
    mServices.mRange = &range;
    Build();
    cSocket* first = Input(S::LOC_VIRTUAL_SOUND_CHECK, 0);
    cSocket* second = Input(S::LOC_VIRTUAL_SOUND_CHECK, 1);
    cSocket* local = Input(S::LOC_TARVEX_LOCAL, 0);
    QSignalSpy firstTold(first, &cSocket::virtualInputActiveChanged);
    QSignalSpy secondTold(second, &cSocket::virtualInputActiveChanged);
    QSignalSpy localTold(local, &cSocket::virtualInputActiveChanged);
    // Setting the end tells nobody; the sockets hear of it through the signal emitted next.
    range.mEnd = 1;
    emit range.rangeChanged();
    EXPECT_EQ(firstTold.count(), 1);
    // The second socket is told although its own answer stays false, because the signal means that
    // the range has changed and not that this socket's state has.
    EXPECT_EQ(secondTold.count(), 1);
    EXPECT_EQ(localTold.count(), 0);
    EXPECT_TRUE(first->virtualInputActive());
    EXPECT_FALSE(second->virtualInputActive());
    // This socket's index is 0 as well, which lies in the range. It stays inactive because the
    // range concerns the virtual sound check's sockets alone.
    EXPECT_FALSE(local->virtualInputActive());

    cSocket* output = Output(S::LOC_TARVEX_LOCAL, 0);
    EXPECT_EQ(output->GetAssignmentsDescription(), "Muted");
    // Clears the events left from building, so that the text which changes below can only come
    // from the patch that follows.
    QCoreApplication::processEvents();
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetDedodUriOutput, 0, eAudioSourceMixOutput, 3);
    // The patch is already made, but the text is still the old one until the waiting events are
    // handled. Code that reads the text straight after a patch gets the former value.
    EXPECT_EQ(output->GetAssignmentsDescription(), "Muted");
    QCoreApplication::processEvents();
    EXPECT_EQ(output->GetAssignmentsDescription(), "source 10.3 (Unavailable)");
    // The range is local to the test and the services belong to the fixture, so the pointer is
    // taken back before the range goes.
    mServices.mRange = nullptr;
}

namespace
{
// A stereo input channel as the sockets see it through their seam: it owns
// its source, its two virtual sources and its insert return, and stands for
// itself as the channel.
class cStandInChannel : public cAudioReceivePointParent, public iSocketChannels
{
public:
    // The channel source has to be claimed first, because InputSourceOf takes the first receive
    // point as the channel's input. Number 2 is the third channel, counted from 0; its virtual
    // sources 2 and 3 are the left and right side.
    explicit cStandInChannel(cAudioSendReceivePointManager* points)
        : cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL)
    {
        ClaimChildTarget(eAudioTargetInputChannelSource, 2, points, false);
        ClaimChildTarget(eAudioTargetInputVirtualSource, 2, points, false);
        ClaimChildTarget(eAudioTargetInputVirtualSource, 3, points, false);
        ClaimChildTarget(eAudioTargetInputInsertReturnA, 2, points, false);
    }
    void ReceivePointUpdated() override {}

    // The pointer is an identity and nothing more: there is no cChannel at that address. The
    // methods below compare it or ignore it, and none reads through it. The const_cast is there
    // because the overrides that return it are const.
    cChannel* Token() const { return reinterpret_cast<cChannel*>(const_cast<cStandInChannel*>(this)); }
    cChannel* ChannelOf(cAudioReceivePointParent* owner) const override { return owner == this ? Token() : nullptr; }
    cChannel* ChannelOf(cAudioSendPointParent*) const override { return nullptr; }
    cFXUnit* FXUnitOf(cAudioReceivePointParent*) const override { return nullptr; }
    cFXUnit* FXUnitOf(cAudioSendPointParent*) const override { return nullptr; }
    // Gives what feeds the channel's ordinary input, whatever its virtual sources are patched to.
    // The validation and VirtualOutputSource depend on this difference.
    cAudioSendPoint* InputSourceOf(cChannel* channel) const override
    {
        return channel == Token() ? GetReceivePoints().first()->GetSendPoint() : nullptr;
    }
    // A stereo channel is what makes the sockets add L or R to the virtual sound check's
    // description.
    bool IsStereo(cChannel*) const override { return true; }
    QString ChannelTypeName(cChannel*) const override { return QStringLiteral("Input"); }
    QString ChannelNumberString(cChannel*) const override { return QStringLiteral("3"); }
};
} // namespace

TEST_F(Sockets, TheChannelBehindASocketComesThroughTheSeam)
{
    cStandInChannel channel(mPoints.get());
    mServices.mChannels = &channel;
    Build();
    cSocket* source = Input(S::LOC_TARVEX_LOCAL, 7);
    cSocket* insert = Input(S::LOC_TARVEX_LOCAL, 8);
    cSocket* left = Input(S::LOC_VIRTUAL_SOUND_CHECK, 4);
    cSocket* right = Input(S::LOC_VIRTUAL_SOUND_CHECK, 5);
    cSocket* output = Output(S::LOC_TARVEX_IO_PORT_A, 0);
    // Tarvex input 7 feeds the channel's input and input 8 its insert return, while virtual inputs
    // 4 and 5 feed the left and right virtual source. Each way of reaching the channel thus has a
    // socket of its own.
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetInputChannelSource, 2, eAudioSourceDedodUriInput, 7);
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetInputInsertReturnA, 2, eAudioSourceDedodUriInput, 8);
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetInputVirtualSource, 2, eAudioSourceVirtualSoundCheck, 4);
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetInputVirtualSource, 3, eAudioSourceVirtualSoundCheck, 5);

    EXPECT_EQ(source->GetChannel(), channel.Token());
    EXPECT_EQ(insert->GetChannel(), nullptr); // an insert return is not the channel's input
    EXPECT_EQ(insert->GetAudioPointParentType(), AUDIO_POINT_PARENT_CHANNEL);
    // The text is put together from the seam's type name and number string, and the side comes
    // from which of the two virtual sources the socket feeds: 2 is L and 3 is R.
    EXPECT_EQ(left->VirtualAssignmentDescription(), "Input 3 L");
    EXPECT_EQ(right->VirtualAssignmentDescription(), "Input 3 R");
    // This is the source of the channel behind the virtual input, not the virtual input itself:
    // type 0, the Tarvex inputs, number 7.
    EXPECT_EQ(left->VirtualOutputSource(), "source 0.7");
    // A virtual source is no assignment text.
    EXPECT_TRUE(IsAssignmentText(left, ""));

    // The paired output carries what the channel really hears.
    left->SetPairedSocket(output);
    const QList<sASRPMTask> tasks = left->VirtualSoundCheckValidation();
    // With a channel behind the pair the task carries the channel's own source, Tarvex input 7, to
    // the paired output, where a pair without a channel gets the muted source.
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mReceivePoint, output->GetReceivePoint());
    EXPECT_EQ(tasks[0].mSendPoint, source->GetSendPoint());
    // The sockets reach the channel through the services, so they have to go while the local
    // channel is still alive.
    mSockets.reset();
}

// The channel model's own view: a socket finds the real input channel it
// feeds and names it for the virtual sound check.
TEST_F(Sockets, TheChannelModelsViewFindsTheRealChannelBehindASocket)
{
    auto channels = std::make_unique<cChannelManager>(mPoints.get(), sMixerConfigurationSettings::Default(),
                                                      sInputConfigurationSettings(), sChannelServices());
    const cChannelSocketView view;
    mServices.mChannels = &view;
    Build();
    cSocket* source = Input(S::LOC_TARVEX_LOCAL, 7);
    cSocket* virtualInput = Input(S::LOC_VIRTUAL_SOUND_CHECK, 4);
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetInputChannelSource, 2, eAudioSourceDedodUriInput, 7);
    mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetInputVirtualSource, 2, eAudioSourceVirtualSoundCheck, 4);

    // Channels are numbered from 0 here and from 1 in their names, so number 2 is "Input 3".
    cChannel* input3 = channels->GetChannel(eChannelStripInput, 2);
    ASSERT_NE(input3, nullptr);
    EXPECT_EQ(source->GetChannel(), input3);
    EXPECT_EQ(virtualInput->VirtualAssignmentDescription(), QStringLiteral("Input 3"));
    EXPECT_EQ(virtualInput->VirtualOutputSource(), QStringLiteral("source 0.7"));
    // A socket is no channel.
    EXPECT_EQ(view.ChannelOf(static_cast<cAudioSendPointParent*>(source)), nullptr);
    // The sockets go before the channels they look up through the view. The other order would
    // leave them looking at channels that are gone.
    mSockets.reset();
    channels.reset();
}

// The sockets in creation order, row by row: location, direction, count,
// point type, first point number, first socket index and socket type.
TEST_F(Sockets, TheSocketTableRowByRow)
{
    Build();
    // The point type is a source type for an input row and a target type for an output row. The
    // two are numbered separately: the Tarvex local sockets are 0 as sources and 1 as targets.
    struct sRow
    {
        S::eSocketLocation mLocation;
        bool mInput;
        int mCount;
        int mPointType;
        int mFirstPoint;
        int mFirstIndex;
        S::eSocketType mType;
    };
    // clang-format off
    const sRow rows[] = {
        {S::LOC_SURFACE_LOCAL, true, 8, 1, 0, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_LOCAL, true, 4, 1, 8, 8, S::SOCKET_AES},
        {S::LOC_SURFACE_DRAVEX, true, 32, 1, 12, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_IO_PORT_A, true, 128, 1, 44, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_IO_PORT_B, true, 128, 1, 172, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_USB, true, 2, 1, 300, 0, S::SOCKET_USB},
        {S::LOC_TARVEX_LOCAL, true, 64, 0, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_DRAVEX_12, true, 32, 5, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_DRAVEX_34, true, 32, 6, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_IO_PORT_A, true, 128, 2, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_IO_PORT_B, true, 128, 3, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_IO_PORT_C, true, 128, 4, 0, 0, S::SOCKET_XLR},
        {S::LOC_VIRTUAL_SOUND_CHECK, true, 128, 38, 0, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_LOCAL, false, 8, 2, 0, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_LOCAL, false, 6, 2, 8, 8, S::SOCKET_AES},
        {S::LOC_SURFACE_DRAVEX, false, 32, 2, 16, 0, S::SOCKET_AES},
        {S::LOC_SURFACE_IO_PORT_A, false, 128, 2, 48, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_IO_PORT_B, false, 128, 2, 176, 0, S::SOCKET_XLR},
        {S::LOC_SURFACE_USB, false, 2, 2, 304, 0, S::SOCKET_USB},
        {S::LOC_TARVEX_LOCAL, false, 32, 1, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_DRAVEX_12, false, 32, 6, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_DRAVEX_34, false, 32, 7, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_QO, false, 40, 36, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_IO_PORT_A, false, 128, 3, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_IO_PORT_B, false, 128, 4, 0, 0, S::SOCKET_XLR},
        {S::LOC_TARVEX_IO_PORT_C, false, 128, 5, 0, 0, S::SOCKET_XLR},
    };
    // clang-format on
    const QList<cSocket*>& all = mSockets->GetAllSockets();
    // Runs on through the whole list and isn't set back between rows, so a row with a socket too
    // many or too few shifts all that follow and shows up at the next change of location or
    // direction.
    int next = 0;
    for (int r = 0; r < int(std::size(rows)); ++r)
    {
        const sRow& row = rows[r];
        for (int k = 0; k < row.mCount; ++k, ++next)
        {
            // Keeps the index inside the list: if the list is too short the test stops here
            // instead of reading past its end.
            ASSERT_LT(next, all.size()) << "row " << r + 1;
            const cSocket* socket = all[next];
            const std::string at = "row " + std::to_string(r + 1) + " socket " + std::to_string(k);
            ASSERT_EQ(socket->GetLocation(), row.mLocation) << at;
            // This has to stop the test on a mismatch, because the row's direction decides below
            // whether the socket's send point or its receive point is read.
            ASSERT_EQ(socket->IsInput(), row.mInput) << at;
            const int pointType = row.mInput ? int(socket->GetSendPoint()->GetSource().mSourceType)
                                             : int(socket->GetReceivePoint()->GetTarget().mTargetType);
            const int pointNumber = row.mInput ? int(socket->GetSendPoint()->GetSource().mSourceNumber)
                                               : int(socket->GetReceivePoint()->GetTarget().mTargetNumber);
            EXPECT_EQ(pointType, row.mPointType) << at;
            EXPECT_EQ(pointNumber, row.mFirstPoint + k) << at;
            EXPECT_EQ(socket->GetSocketIndex(), row.mFirstIndex + k) << at;
            EXPECT_EQ(socket->GetSocketType(), row.mType) << at;
        }
    }
    // Nothing may be left over after the last row. The sum that follows is 942 inputs and 824
    // outputs, 1766 sockets in all.
    EXPECT_EQ(next, all.size());
    EXPECT_EQ(next, 942 + 824);
}

// The I/O ports by number, and each location's list-picker sets: one text
// per socket of the location (mono) and one per pair (stereo).
TEST_F(Sockets, IOPortsAndEachLocationsPickerSets)
{
    Build();
    // The place in this array is the port number. The three Tarvex ports come first and the
    // surface's two after them, although the locations themselves are numbered with the surface
    // first.
    const S::eSocketLocation ports[] = {S::LOC_TARVEX_IO_PORT_A, S::LOC_TARVEX_IO_PORT_B, S::LOC_TARVEX_IO_PORT_C,
                                        S::LOC_SURFACE_IO_PORT_A, S::LOC_SURFACE_IO_PORT_B};
    for (int port = 0; port < 5; ++port)
    {
        EXPECT_EQ(mSockets->GetIOPortInputSockets(UBYTE(port)), mSockets->GetInputSockets(ports[port])) << port;
        EXPECT_EQ(mSockets->GetIOPortOutputSockets(UBYTE(port)), mSockets->GetOutputSockets(ports[port])) << port;
    }
    EXPECT_TRUE(mSockets->GetIOPortOutputSockets(5).isEmpty());
    EXPECT_TRUE(mSockets->GetOutputSockets(S::LOC_VIRTUAL_SOUND_CHECK).isEmpty());

    using tSet = const sRepresentedData* (cSocketManager::*)(bool) const;
    // A pointer to a member function lets one loop call the separately named getters; its bool
    // chooses between stereo and mono.
    struct sSet
    {
        const char* mName;
        tSet mSet;
        S::eSocketLocation mLocation;
    };
    const sSet sets[] = {
        {"Tarvex", &cSocketManager::GetTarvexInputSocketsRepresentedData, S::LOC_TARVEX_LOCAL},
        {"surface", &cSocketManager::GetSurfaceInputSocketsRepresentedData, S::LOC_SURFACE_LOCAL},
        {"surface Exo", &cSocketManager::GetSurfaceDravexInputSocketsRepresentedData, S::LOC_SURFACE_DRAVEX},
        {"surface port A", &cSocketManager::GetSurfaceIOPortAInputSocketsRepresentedData, S::LOC_SURFACE_IO_PORT_A},
        {"surface port B", &cSocketManager::GetSurfaceIOPortBInputSocketsRepresentedData, S::LOC_SURFACE_IO_PORT_B},
        {"Tarvex Exo 1/2", &cSocketManager::GetTarvexDravex12InputSocketsRepresentedData, S::LOC_TARVEX_DRAVEX_12},
        {"Tarvex Exo 3/4", &cSocketManager::GetTarvexDravex34InputSocketsRepresentedData, S::LOC_TARVEX_DRAVEX_34},
        {"Tarvex port A", &cSocketManager::GetTarvexIOPortAInputSocketsRepresentedData, S::LOC_TARVEX_IO_PORT_A},
        {"Tarvex port B", &cSocketManager::GetTarvexIOPortBInputSocketsRepresentedData, S::LOC_TARVEX_IO_PORT_B},
        {"Tarvex port C", &cSocketManager::GetTarvexIOPortCInputSocketsRepresentedData, S::LOC_TARVEX_IO_PORT_C},
        {"surface USB", &cSocketManager::GetSurfaceUSBInputSocketsRepresentedData, S::LOC_SURFACE_USB},
    };
    for (const sSet& set : sets)
    {
        SCOPED_TRACE(set.mName);
        const QList<cSocket*> sockets = mSockets->GetInputSockets(set.mLocation);
        const sRepresentedData* mono = (mSockets.get()->*set.mSet)(false);
        const sRepresentedData* stereo = (mSockets.get()->*set.mSet)(true);
        // These compare pointers and not contents: the named getter and the general one have to
        // hand out the very same set.
        EXPECT_EQ(mono, mSockets->GetInputSocketsRepresentedData(set.mLocation, false));
        EXPECT_EQ(stereo, mSockets->GetInputSocketsRepresentedData(set.mLocation, true));
        ASSERT_EQ(mono->mCount, sockets.size());
        ASSERT_EQ(stereo->mCount, sockets.size() / 2);
        // The last entry stands for the rest, as a wrong count or offset shows there. For the 64
        // Tarvex inputs the last mono entry has the value 63 and the text "64", and the last pair
        // is entry 31 with the value 62 and the text "63/64".
        const int last = sockets.size() - 1;
        EXPECT_EQ(mono->mValues[last], last);
        EXPECT_EQ(mono->mTexts[last], QString::number(sockets[last]->GetSocketIndex() + 1));
        const int pair = stereo->mCount - 1;
        EXPECT_EQ(stereo->mValues[pair], 2 * pair);
        EXPECT_EQ(stereo->mTexts[pair], QStringLiteral("%1/%2")
                                            .arg(sockets[2 * pair]->GetSocketIndex() + 1)
                                            .arg(sockets[2 * pair + 1]->GetSocketIndex() + 1));
    }
}
