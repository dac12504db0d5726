// The virtual sound check: the range object, the page's back end on the
// engine's real channel mapper (links, the sockets the card allows, the
// record-send marks, the override list, the reasons) and its grid.
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cQuickVirtualSoundCheckMatrix.h"
#include "TouchScreen/Forms/IO/cVirtualSoundCheckBackend.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cVirtualSoundCheckRangeNetObject.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "cIOGridFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace VirtualSoundCheckTest
{
class VirtualSoundCheck : public cIOGridFixture
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mBackend.reset();
            mRange.reset();
            mCards.reset();
        }
        cIOGridFixture::TearDown();
    }
    void BuildBackend()
    {
        cSyscallPollLocker lock;
        mCards = std::make_unique<cUIOptionCardManager>();
        sVirtualSoundCheckServices services;
        services.mSockets = mModel.mSockets;
        services.mCards = mCards.get();
        mBackend = std::make_unique<cVirtualSoundCheckBackend>(services);
    }
    void Fit(UBYTE slot, UBYTE cardId)
    {
        mCards->OptionCardIDReceived(slot, cardId);
        QCoreApplication::processEvents();
    }
    // Sets the range through the back end's controls, as the page does.
    void SetRange(int start, int end)
    {
        mBackend->EndSocket()->SetNetworkValue(end);
        mBackend->StartSocket()->SetNetworkValue(start);
        QCoreApplication::processEvents();
    }
    QList<cSocket*> Virtual() const { return mModel.mSockets->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK); }
    int Existing() const
    {
        int count = 0;
        for (const cSocket* socket : Virtual())
            count += socket->Exists() ? 1 : 0;
        return count;
    }
    void PostWord(UWORD handle, UWORD method, UWORD value)
    {
        const UBYTE bytes[] = {UBYTE(value >> 8), UBYTE(value)};
        Post(handle, method, bytes, 2);
        Pump();
    }
    std::unique_ptr<cUIOptionCardManager> mCards;
    std::unique_ptr<cVirtualSoundCheckBackend> mBackend;
    std::unique_ptr<cVirtualSoundCheckRangeNetObject> mRange;
};
} // namespace VirtualSoundCheckTest

using namespace VirtualSoundCheckTest;

// The range object: each end from its message, a repeated value passed on
// without a signal, other methods to the base.
TEST_F(VirtualSoundCheck, TheRangeObjectMirrorsTheMappersRange)
{
    {
        cSyscallPollLocker lock;
        mRange = std::make_unique<cVirtualSoundCheckRangeNetObject>("");
    }
    Pump();
    EXPECT_TRUE(mRange->inRange(0));
    EXPECT_TRUE(mRange->inRange(127));
    EXPECT_FALSE(mRange->inRange(128));
    cProbeObject watcher("Range watcher", 4);
    Subscribe(*mRange, watcher, 4096, 4096);
    QSignalSpy ranges(mRange.get(), &cVirtualSoundCheckRange::rangeChanged);
    QSignalSpy starts(mRange.get(), &cVirtualSoundCheckRangeNetObject::startChanged);
    PostWord(mRange->GetHandle(), 4096, 5);
    EXPECT_TRUE(mRange->inRange(4));
    EXPECT_FALSE(mRange->inRange(3));
    EXPECT_EQ(mRange->start(), 5);
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts[0][0].toInt(), 5);
    PostWord(mRange->GetHandle(), 4097, 8);
    EXPECT_TRUE(mRange->inRange(7));
    EXPECT_FALSE(mRange->inRange(8));
    EXPECT_EQ(ranges.count(), 2);
    const size_t told = watcher.ReceivedWith(4096).size();
    PostWord(mRange->GetHandle(), 4096, 5);
    EXPECT_EQ(ranges.count(), 2);
    EXPECT_EQ(watcher.ReceivedWith(4096).size(), told + 1);
    // Set locally: nothing sent, the signals follow.
    mRange->setEnd(10);
    EXPECT_TRUE(mRange->inRange(9));
    EXPECT_EQ(ranges.count(), 3);
}

// The back end's controls as their table gives them: network names, the
// port list's texts and values, the socket range and its start.
TEST_F(VirtualSoundCheck, TheBackEndsControlsFollowTheirTable)
{
    BuildBackend();
    EXPECT_EQ(mBackend->PortSelect()->GetDriver()->netObjectName(), QString("Rozodid AvoviRuved Port Select"));
    EXPECT_EQ(mBackend->modeDriver()->netObjectName(), QString("Rozodid AvoviRuved Mode Switch"));
    EXPECT_EQ(mBackend->StartSocket()->GetDriver()->netObjectName(), QString("Start Socket"));
    EXPECT_EQ(mBackend->EndSocket()->GetDriver()->netObjectName(), QString("End Socket"));
    EXPECT_EQ(mBackend->Mode(), 0);
    const QStringList ports = {"Tarvex I/O Port 1", "Tarvex I/O Port 2", "Tarvex I/O Port 3", "Surface I/O Port 4",
                               "Surface I/O Port 5"};
    EXPECT_EQ(mBackend->PortSelect()->descriptions(), ports);
    for (int index = 0; index < ports.size(); ++index)
    {
        mBackend->PortSelect()->setCurrentIndex(index);
        EXPECT_EQ(mBackend->PortSelect()->value(), index) << index;
    }
    for (const cQMLContinuousControllerBackend* socket : {mBackend->StartSocket(), mBackend->EndSocket()})
    {
        EXPECT_EQ(socket->GetDriver()->GetLower(), 1);
        EXPECT_EQ(socket->GetDriver()->GetUpper(), 128);
        EXPECT_EQ(socket->NetworkValue(), 1);
    }
}

// On the real channel mapper: each control follows its mapper parameter
// both ways (range start and end, their limits, mode, port).
TEST_F(VirtualSoundCheck, TheControlsFollowTheChannelMapper)
{
    namespace CMP = ChannelMapperProtocol;
    BuildMapper();
    BuildBackend();
    Pump();
    QCoreApplication::processEvents();
    const UWORD mapper = gRegistryRouter->LookupHandle(CMP::cName);
    ASSERT_NE(mapper, 0xFFFF);
    // From the mapper: the range, the limits it reports with it, the port and the mode.
    PostWord(mapper, CMP::P_RANGE_END, 40);
    PostWord(mapper, CMP::P_RANGE_START, 3);
    const UBYTE port = 2;
    Post(mapper, CMP::P_VIRTUAL_SOUND_CHECK_PORT, &port, 1);
    const UBYTE record = 1;
    Post(mapper, CMP::P_VIRTUAL_SOUND_CHECK_MODE, &record, 1);
    Pump();
    Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(mBackend->End(), 40);
    EXPECT_EQ(mBackend->Start(), 3);
    EXPECT_EQ(mBackend->Port(), 2);
    EXPECT_EQ(mBackend->Mode(), 1);
    const cQtSignalSlotContinuousControllerDriver* start = mBackend->StartSocket()->GetDriver();
    const cQtSignalSlotContinuousControllerDriver* end = mBackend->EndSocket()->GetDriver();
    EXPECT_EQ(start->GetLower(), 1);
    EXPECT_EQ(start->GetUpper(), 40);
    EXPECT_EQ(end->GetLower(), 3);
    EXPECT_EQ(end->GetUpper(), 128);

    // From the back end: each value reaches the mapper on the next poll.
    cProbeObject reader("Mapper reader", 4);
    Subscribe(*mMapper->GetChannelMapper(), reader, 4096, CMP::P_VIRTUAL_SOUND_CHECK_MODE, false);
    Subscribe(*mMapper->GetChannelMapper(), reader, 4097, CMP::P_VIRTUAL_SOUND_CHECK_PORT, false);
    Subscribe(*mMapper->GetChannelMapper(), reader, 4098, CMP::P_RANGE_START, false);
    Subscribe(*mMapper->GetChannelMapper(), reader, 4099, CMP::P_RANGE_END, false);
    mBackend->modeDriver()->SetValue(0);
    mBackend->PortSelect()->setCurrentIndex(4);
    mBackend->StartSocket()->SetNetworkValue(7);
    mBackend->EndSocket()->SetNetworkValue(20);
    Tick();
    Pump();
    Tick();
    Pump();
    const auto last = [&reader](UWORD method) {
        const std::vector<cKVNetMessage> received = reader.ReceivedWith(method);
        return received.empty() ? -1
               : method < 4098  ? int(received.back().Data()[0])
                                : int(received.back().GetDataBufferUWORD(0));
    };
    EXPECT_EQ(last(4096), 0);
    EXPECT_EQ(last(4097), 4);
    EXPECT_EQ(last(4098), 7);
    EXPECT_EQ(last(4099), 20);
}

// The engine's prefix is data: one the unit-name builder refuses links
// nothing (the controls and the range stay as they are), with a trace.
TEST_F(VirtualSoundCheck, ARefusedEnginePrefixLinksNothing)
{
    BuildMapper();
    cTraceCapture traces;
    {
        cSyscallPollLocker lock;
        mCards = std::make_unique<cUIOptionCardManager>();
        sVirtualSoundCheckServices services;
        services.mSockets = mModel.mSockets;
        services.mCards = mCards.get();
        services.mEnginePrefix = "no slash at the end";
        mBackend = std::make_unique<cVirtualSoundCheckBackend>(services);
        mRange = std::make_unique<cVirtualSoundCheckRangeNetObject>("desk/engine/");
    }
    Pump();
    EXPECT_TRUE(traces.Contains("Unit name prefix refused")) << traces.Printed();
    EXPECT_TRUE(traces.Contains("cVirtualSoundCheckBackend: no channel mapper name")) << traces.Printed();
    EXPECT_TRUE(traces.Contains("Rozodid AvoviRuved Range: no channel mapper name")) << traces.Printed();
    const UWORD mapper = gRegistryRouter->LookupHandle(ChannelMapperProtocol::cName);
    PostWord(mapper, ChannelMapperProtocol::P_RANGE_END, 40);
    Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(mBackend->End(), 1);
    EXPECT_EQ(mRange->end(), 128);
}

// Which virtual sockets exist: none without a card or with an AES/XLR
// card (the cross shows), the card's channels with a 64-channel card; a
// card fitted later is followed; a start past the card's channels gives
// none (never a negative count).
TEST_F(VirtualSoundCheck, TheSocketsFollowTheCardAndTheRange)
{
    BuildBackend();
    QSignalSpy valid(mBackend.get(), &cVirtualSoundCheckBackend::currentPortValidChanged);
    SetRange(1, 128);
    EXPECT_EQ(Existing(), 0);
    EXPECT_FALSE(mBackend->currentPortValid());
    EXPECT_EQ(mBackend->socketUnavailableReason(3),
              "there is no card fitted in the I/O Port selected for Rozodid AvoviRuved.");
    SetRange(5, 128);
    EXPECT_EQ(mBackend->socketUnavailableReason(3), "it is outside the range selected for Rozodid AvoviRuved.");
    SetRange(1, 128);
    // A card fitted now is followed at once.
    Fit(0, OptionCardProtocol::cIdDante);
    EXPECT_TRUE(mBackend->currentPortValid());
    EXPECT_EQ(valid.count(), 1);
    EXPECT_EQ(Existing(), 64);
    EXPECT_TRUE(Virtual()[63]->Exists());
    EXPECT_FALSE(Virtual()[64]->Exists());
    EXPECT_EQ(mBackend->socketUnavailableReason(64),
              "the card fitted in the I/O Port selected for Rozodid AvoviRuved does not support this many channels.");
    EXPECT_EQ(mBackend->socketUnavailableReason(10), QString());
    SetRange(11, 20);
    EXPECT_EQ(Existing(), 10);
    EXPECT_TRUE(Virtual()[10]->Exists());
    EXPECT_FALSE(Virtual()[9]->Exists());
    // Past the card's channels: no socket.
    SetRange(100, 128);
    EXPECT_EQ(Existing(), 0);
    // Sized as no socket at all (a negative count read every socket as out of range).
    EXPECT_FALSE(Virtual()[0]->SocketOutOfRange());
    EXPECT_FALSE(Virtual()[120]->SocketOutOfRange());
    EXPECT_TRUE(mBackend->currentPortValid());
    // The AES/XLR combination cards: no socket, the cross, no reason of their own.
    for (UBYTE id = OptionCardProtocol::cIdAesXlr0In5Out; id <= OptionCardProtocol::cIdAesXlr3In2Out; ++id)
    {
        SetRange(1, 128);
        Fit(0, OptionCardProtocol::cIdDante);
        Fit(0, id);
        EXPECT_EQ(Existing(), 0) << int(id);
        EXPECT_FALSE(mBackend->currentPortValid()) << int(id);
        if (id != OptionCardProtocol::cIdAesXlr0In5Out) // no input at all: no socket below its count
            EXPECT_EQ(mBackend->socketUnavailableReason(0), QString()) << int(id);
    }
}

// Record sends: port 0, range 1 to 32 marks output sockets 0 to 31 of the
// first I/O port and no other; the marks follow a range change while on;
// Inactive clears them.
TEST_F(VirtualSoundCheck, RecordSendMarksFollowModePortAndRange)
{
    BuildBackend();
    Fit(0, OptionCardProtocol::cIdDante);
    Fit(1, OptionCardProtocol::cIdDante);
    SetRange(1, 32);
    const auto marked = [this](int port) {
        QList<int> indices;
        const QList<cSocket*> sockets = mModel.mSockets->GetIOPortOutputSockets(UBYTE(port));
        for (int i = 0; i < sockets.size(); ++i)
            if (sockets[i]->virtualRecordSendActive())
                indices.append(i);
        return indices;
    };
    QList<int> first32;
    for (int i = 0; i < 32; ++i)
        first32.append(i);
    mBackend->modeDriver()->SetValue(1);
    EXPECT_EQ(marked(0), first32);
    EXPECT_TRUE(marked(1).isEmpty());
    SetRange(1, 8);
    EXPECT_EQ(marked(0).size(), 8);
    mBackend->PortSelect()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(marked(0).isEmpty());
    EXPECT_EQ(marked(1).size(), 8);
    mBackend->modeDriver()->SetValue(0);
    for (int port = 0; port < 5; ++port)
        EXPECT_TRUE(marked(port).isEmpty()) << port;
}

// The patches a mode would override: none when nothing is patched or the
// start lies past the end; one line per socket patched at both ends.
TEST_F(VirtualSoundCheck, WillOverrideActiveListsPatchesAtBothEnds)
{
    BuildBackend();
    Fit(0, OptionCardProtocol::cIdDante);
    SetRange(1, 8);
    using eMode = cVirtualSoundCheckBackend::eVirtualSoundCheckMode;
    EXPECT_EQ(mBackend->willOverrideActive(cVirtualSoundCheckBackend::VirtualSoundCheckOn), QString());
    EXPECT_EQ(mBackend->willOverrideActive(cVirtualSoundCheckBackend::VirtualSoundCheckRecord), QString());
    EXPECT_EQ(mBackend->willOverrideActive(eMode(0)), QString());
    // The port's input 2 feeds input channel 2, virtual socket 2 feeds channel 3.
    cSocket* portInput = mModel.mSockets->GetIOPortInputSockets(0).value(2);
    ASSERT_NE(portInput, nullptr);
    Input(2)->SetInputSource(portInput->GetSendPoint(), mPoints->GetMutedSourcePoint());
    Input(3)->SetVirtualInputSource(Virtual()[2]->GetSendPoint(), mPoints->GetMutedSourcePoint());
    EXPECT_EQ(mBackend->willOverrideActive(cVirtualSoundCheckBackend::VirtualSoundCheckOn),
              portInput->GetName() + QStringLiteral(" \u2192 ") + portInput->GetAssignmentsDescription());
    SetRange(9, 8);
    EXPECT_EQ(mBackend->willOverrideActive(cVirtualSoundCheckBackend::VirtualSoundCheckOn), QString());
}

namespace VirtualSoundCheckTest
{
const char* cThreeArgumentConfirmation = R"(
        function showConfirmationMessage(text, channel, socket) {
            lastRow = channel; lastSocket = socket
            singles = singles.concat([text])
        })";
} // namespace VirtualSoundCheckTest

// The grid: a socket feeds one channel (patching moves it), a stereo pair
// takes the even socket and its partner (freeing both first), a mono patch
// on an odd socket frees a pair fed from it, the reassignment prompt.
TEST_F(VirtualSoundCheck, TheGridPatchesVirtualInputsExclusively)
{
    SetStereoPair(4, true); // inputs 8 and 9
    mConfig->SetWarnReassign(false);
    auto* matrix = ShowGrid<cQuickVirtualSoundCheckMatrix>("VirtualSoundCheckMatrix", cThreeArgumentConfirmation);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), "cQuickVirtualSoundCheckMatrix");
    cAudioSendPoint* muted = mPoints->GetMutedSourcePoint();
    for (int input = 0; input < 12; ++input)
        Input(input)->SetVirtualInputSource(muted, muted);
    const auto row = [this](int input) { return cChannelIORow(Input(input), ePatchingMatrixVirtualSoundCheck); };

    cChannelIORow one = row(1);
    matrix->assign(&one, Virtual()[5], true);
    EXPECT_EQ(Input(1)->GetVirtualInputSource(), Virtual()[5]->GetSendPoint());
    cChannelIORow three = row(3);
    matrix->assign(&three, Virtual()[5], true);
    EXPECT_EQ(Input(3)->GetVirtualInputSource(), Virtual()[5]->GetSendPoint());
    EXPECT_FALSE(Input(1)->HasVirtualInputAssigned());
    QCoreApplication::processEvents();
    cIOCell* cell = matrix->CellOf(Input(3));
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->x(), 250);

    // A stereo pair from socket 3 takes 2 and 3.
    cChannelIORow pair = row(8);
    matrix->assign(&pair, Virtual()[3], true);
    EXPECT_EQ(Input(8)->GetVirtualInputSource(), Virtual()[2]->GetSendPoint());
    EXPECT_EQ(Input(9)->GetVirtualInputSource(), Virtual()[3]->GetSendPoint());
    EXPECT_EQ(matrix->lookupAssignmentString(Input(8)),
              QStringLiteral("Left: %1\nRight: %2")
                  .arg(Virtual()[2]->GetSendPoint()->GetDescription(), Virtual()[3]->GetSendPoint()->GetDescription()));
    // A mono channel from socket 3 frees the pair.
    cChannelIORow zero = row(0);
    matrix->assign(&zero, Virtual()[3], true);
    EXPECT_EQ(Input(0)->GetVirtualInputSource(), Virtual()[3]->GetSendPoint());
    EXPECT_FALSE(Input(8)->HasVirtualInputAssigned());
    EXPECT_FALSE(Input(9)->HasVirtualInputAssigned());

    // With the warning on, a patch that breaks another asks first.
    mConfig->SetWarnReassign(true);
    matrix->requestAssign(&one, Virtual()[3], true);
    EXPECT_FALSE(Input(1)->HasVirtualInputAssigned());
    const QStringList texts = Popup()->property("singles").toStringList();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("This assignment will break the following existing assignments:\n"));
    EXPECT_TRUE(texts[0].contains(QStringLiteral(" \u2194 ") + Virtual()[3]->GetName()));
    EXPECT_TRUE(texts[0].endsWith("\n\nDo you want to reassign?"));

    // Drags run on diagonals only.
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(0, 0, 5, 0), cQuickMatrix::eDownLeft);
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(0, 0, 0, 5), cQuickMatrix::eDownRight);
    // Straight left measures just above -4 units (the base's 3.141592654 is a
    // shade over pi): a diagonal all the same.
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(0, 5, 0, 0), cQuickMatrix::eDownLeft);
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(5, 5, 0, 0), cQuickMatrix::eUpLeft);
}
