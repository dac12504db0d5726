// The insert and MIDI strip pages in one process with the engine's audio
// core, the surface's channel selector lite and MIDI strips, and the holder,
// at the default scale: an applied insert is put in at the selector lite
// and so in the selected input's insert in the engine, an unassigned one
// taken out; the MIDI strip page shows and edits the selected surface MIDI
// strip's messages and key modes, and leaves one strip for the next.

#include "cEngineProcessingWorld.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cInsertIntermediate.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "Surface/Core/Strips/cStripMIDIController.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "TestSupport/SurfaceProcessingFakes.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "MIDIStrip/MIDIEditorEdits.h"
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripForm.h"
#include "ZEMCommon/Audio/eSourceSelection.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QByteArray>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace
{
class InsertAndMIDIOnEngine : public cEngineProcessingWorld
{
protected:
    using tStrip = cStripMIDIController;
    // MIDI strips 3 and 4 (numbered from 0: 2 and 3).
    static constexpr UBYTE cFirstStrip = 2;

    void SetUp() override
    {
        cEngineProcessingWorld::SetUp();
        // As the surface's strip registry builds them: named by number, on
        // the engine's view and the surface's battery-backed store.
        for (UBYTE i = 0; i < 2; ++i)
        {
            sStripConfig config;
            config.mStripType = eChannelStripMIDI;
            config.mStripNumber = UBYTE(cFirstStrip + i);
            cSyscallPollLocker lock;
            mStrips[i] = std::make_unique<tStrip>(ChannelStripProtocol::MIDIName(cFirstStrip + i + 1).c_str(), config,
                                                  &mStripManager, &mEngine, mStripStorage);
        }
        BuildLinks();
    }
    // The page goes first, then the strips, then the world.
    void TearDown() override
    {
        delete mPage.data();
        Settle();
        {
            cSyscallPollLocker lock;
            for (auto& strip : mStrips)
                strip.reset();
        }
        Pump();
        cEngineProcessingWorld::TearDown();
    }

    // What a late subscriber of the selector lite's parameter is told.
    int ReadFromSelectorLite(UWORD method)
    {
        cProbeObject probe("Selector Lite Reader", UWORD(method - PARAMETER_BASE + 1));
        Pump();
        Subscribe(*mSelector, probe, method, method, true);
        const std::vector<cKVNetMessage> told = probe.ReceivedWith(method);
        sSubscribeRecord record;
        record.mHandle = probe.GetHandle();
        record.mDestinationMethod = method;
        record.mSourceMethod = method;
        cKVNetMessage leave(sSubscribeRecord::cLength);
        leave.mConnectionId = 0;
        leave.mDestination = mSelector->GetHandle();
        leave.mSource = probe.GetHandle();
        SetSubscribe(leave, record);
        leave.mMethod = M_OBJECT_REMOVE_FROM_INFORM_LIST;
        gRegistryRouter->PostLocalMessage(leave);
        Pump();
        return told.empty() || told.back().mLength < 1 ? -1 : told.back().GetDataBufferUBYTE(0);
    }
    static void Choose(cListSelectionWidget* selector, int selection)
    {
        cInsertForm::SetSelection(selector, selection);
        Settle();
    }

    // A MIDI strip of the holder's model selected on the touch screen.
    void SelectMIDIStrip(UBYTE number)
    {
        cChannel* channel = Channel(eChannelStripMIDI, number);
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        BuildLinks();
    }
    // A value set on a strip as another client would set it.
    static void SetOnStrip(const tStrip& strip, UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(strip.GetHandle(), method, payload.data(), int(payload.size()));
        BuildLinks();
    }
    static QByteArray Bytes(const sCustomMIDIMessage& record)
    {
        return QByteArray(reinterpret_cast<const char*>(record.mBytes), record.mLength);
    }
    // Every row shows the strip's message, every Local switch its key's mode.
    static void ExpectRowsShow(const cMIDIStripForm& form, const tStrip& strip)
    {
        // The page's rows: fader, gain, pan, custom 1..4, mute, mix, PAFL.
        static constexpr int cRecords[cMIDIStripForm::cRows] = {
            tStrip::RECORD_FADER,        tStrip::RECORD_GAIN,         tStrip::RECORD_PAN,
            tStrip::RECORD_CUSTOM_0,     tStrip::RECORD_CUSTOM_0 + 1, tStrip::RECORD_CUSTOM_0 + 2,
            tStrip::RECORD_CUSTOM_0 + 3, tStrip::RECORD_MUTE,         tStrip::RECORD_MIX,
            tStrip::RECORD_PAFL};
        static constexpr tStrip::eKey cKeys[] = {tStrip::KEY_MUTE, tStrip::KEY_MIX, tStrip::KEY_PAFL};
        for (int r = 0; r < cMIDIStripForm::cRows; ++r)
        {
            SCOPED_TRACE(testing::Message() << strip.GetName() << ", row " << r);
            EXPECT_EQ(MIDIEditorEdits::Bytes(form.Row(r).mEditor).toHex(' ').toStdString(),
                      Bytes(strip.GetRecord(cRecords[r])).toHex(' ').toStdString());
            if (r >= tStrip::RECORD_MUTE)
            {
                ASSERT_NE(form.Row(r).mLocalSwitch, nullptr);
                EXPECT_EQ(form.Row(r).mLocalSwitch->GetStateProperty() != 0,
                          strip.GetToggleMode(cKeys[r - tStrip::RECORD_MUTE]));
            }
        }
    }

    SurfaceProcessingFakes::cRestingStripManager mStripManager;
    cNonVolatileStorageManager mStripStorage{QString(), 0x4000, true, true};
    std::unique_ptr<tStrip> mStrips[2];
    QPointer<QWidget> mPage;
};

// Both cases check what reaches the engine and the strips and comes back,
// which no scale changes: at the default scale only.
INSTANTIATE_TEST_SUITE_P(DesignScale, InsertAndMIDIOnEngine, ::testing::Values(1.0));

// The in switch works the selected input's insert A through the selector
// lite: Apply puts it in (0), a confirmed Unassign takes it out (1), "No"
// leaves it; a change in the engine comes back to the switch.
TEST_P(InsertAndMIDIOnEngine, Insert_ApplyPutsTheInsertInAtTheSelectorLite_AndAConfirmedUnassignTakesItOut)
{
    constexpr int cInput = 0;
    constexpr UWORD cInA = UWORD(ChannelSelectorProtocol::P_FIRST_INSERT + 1);
    constexpr UWORD cBypass = ParameterFamily::Base(InsertProtocol::eBypass);
    auto* insert = Block<cInsertIntermediate>(InsertProtocol::cInput1IntermediatePattern, cInput);
    auto* insertB = Block<cInsertIntermediate>(InsertProtocol::cInput2IntermediatePattern, cInput);
    auto* next = Block<cInsertIntermediate>(InsertProtocol::cInput1IntermediatePattern, cInput + 1);
    ASSERT_TRUE(insert && insertB && next);

    Select(Channel(eChannelStripInput, cInput));
    auto* form = new cInsertForm(mServices, mForm, cChannel::INSERT_POINT_A, nullptr);
    form->show();
    BuildLinks();
    ASSERT_EQ(form->GetChannel(), Channel(eChannelStripInput, cInput));

    // Taken out by hand first: the lite and the engine have it.
    form->mInSwitch->SetState(1);
    BuildLinks();
    ASSERT_EQ(ReadFromSelectorLite(cInA), 1);
    ASSERT_EQ(insert->GetCachedValue(cBypass), 1);
    const SLONG bypassB = insertB->GetCachedValue(cBypass);
    const SLONG bypassNext = next->GetCachedValue(cBypass);

    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    Choose(form->mReturnSourceSelect, eSourceTarvexSockets);
    BuildLinks();
    ASSERT_TRUE(form->mApplyButton->isEnabled());
    emit form->mApplyButton->Released();
    BuildLinks();
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 0u);
    EXPECT_EQ(ReadFromSelectorLite(cInA), 0) << "applied: in";
    EXPECT_EQ(insert->GetCachedValue(cBypass), 0);
    EXPECT_EQ(insertB->GetCachedValue(cBypass), bypassB) << "insert B and the next input untouched";
    EXPECT_EQ(next->GetCachedValue(cBypass), bypassNext);

    form->ActionPopupResult(form->mUnassignPopup, eMessageResult(0));
    BuildLinks();
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 1u);
    EXPECT_EQ(ReadFromSelectorLite(cInA), 1) << "unassigned: out";
    EXPECT_EQ(insert->GetCachedValue(cBypass), 1);

    // Put in from elsewhere: the switch follows; then "No" changes nothing.
    SetInEngine(*insert, cBypass, {0});
    EXPECT_EQ(ReadFromSelectorLite(cInA), 0);
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 0u);
    form->ActionPopupResult(form->mUnassignPopup, eMessageResult(1));
    BuildLinks();
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 0u);
    EXPECT_EQ(ReadFromSelectorLite(cInA), 0);
    EXPECT_EQ(insert->GetCachedValue(cBypass), 0);
}

// On the surface's own MIDI strips: the rows are linked, synced and both
// ways, to strip 3; moving to strip 4 removes all of strip 3's links before
// making strip 4's, strip 3 keeping what it holds and reaching the page no
// more; the PAFL Local switch sets strip 4's PAFL key mode.
TEST_P(InsertAndMIDIOnEngine, MIDIStrip_RowsEditTheSelectedSurfaceStripBothWays_AndMoveWholeToTheNext)
{
    tStrip& three = *mStrips[0];
    tStrip& four = *mStrips[1];
    const std::string threeName = ChannelStripProtocol::MIDIName(3);
    const std::string fourName = ChannelStripProtocol::MIDIName(4);
    // Strip 3's mute key toggles; strip 4's gain rotary has a message of its own.
    SetOnStrip(three, tStrip::M_FIRST_KEY_MODE + tStrip::KEY_MUTE, {1});
    SetOnStrip(four, tStrip::M_FIRST_SETTING + tStrip::RECORD_GAIN, {2, 0xC5, 0xFF});
    ASSERT_TRUE(three.GetToggleMode(tStrip::KEY_MUTE));

    auto* form = new cMIDIStripForm(mServices, nullptr);
    mPage = form;
    form->show();
    BuildLinks();
    cLinkCommandRecorder links;
    SelectMIDIStrip(cFirstStrip);
    ASSERT_EQ(links.Commands().size(), 13u) << "ten messages and three key modes";
    for (const sParameterLinkingCommand& link : links.Commands())
    {
        SCOPED_TRACE(cLinkCommandRecorder::Line(link));
        EXPECT_EQ(std::string(link.mSourcePath), threeName);
        EXPECT_EQ(link.mSync, 1);
        EXPECT_EQ(link.mRemove, 0);
        EXPECT_EQ(link.mBidirectional, 1);
    }
    ExpectRowsShow(*form, three);
    ASSERT_EQ(form->Row(7).mLocalSwitch->GetStateProperty(), 1u) << "strip 3's toggling mute";

    // The strip changed elsewhere: its row follows.
    SetOnStrip(three, tStrip::M_FIRST_SETTING + tStrip::RECORD_FADER, {3, 0xB0, 0x07, 0xFF});
    SetOnStrip(three, tStrip::M_FIRST_KEY_MODE + tStrip::KEY_MIX, {1});
    EXPECT_EQ(MIDIEditorEdits::Bytes(form->Row(0).mEditor), QByteArray::fromHex("B007FF"));
    ExpectRowsShow(*form, three);
    // An edit on the page: the strip has it.
    MIDIEditorEdits::UserEdit(form->Row(1).mEditor, QByteArray::fromHex("9040FF"));
    BuildLinks();
    EXPECT_EQ(Bytes(three.GetRecord(tStrip::RECORD_GAIN)), QByteArray::fromHex("9040FF"));
    EXPECT_EQ(Bytes(four.GetRecord(tStrip::RECORD_GAIN)), QByteArray::fromHex("C5FF"));

    // Strip 4: strip 3's thirteen links removed, then strip 4's made.
    links.Clear();
    SelectMIDIStrip(cFirstStrip + 1);
    ASSERT_EQ(links.Commands().size(), 26u);
    for (size_t i = 0; i < links.Commands().size(); ++i)
    {
        const sParameterLinkingCommand& link = links.Commands()[i];
        SCOPED_TRACE(cLinkCommandRecorder::Line(link));
        const bool removal = i < 13;
        EXPECT_EQ(std::string(link.mSourcePath), removal ? threeName : fourName);
        EXPECT_EQ(link.mRemove, removal ? 1 : 0);
        EXPECT_EQ(link.mSync, 1);
    }
    ExpectRowsShow(*form, four);
    // The switches took strip 4's modes without handing them to strip 3.
    EXPECT_TRUE(three.GetToggleMode(tStrip::KEY_MUTE));
    EXPECT_TRUE(three.GetToggleMode(tStrip::KEY_MIX));

    // Strip 3 and the page reach each other no more.
    const QByteArray fourFader = Bytes(four.GetRecord(tStrip::RECORD_FADER));
    SetOnStrip(three, tStrip::M_FIRST_SETTING + tStrip::RECORD_FADER, {3, 0xB0, 0x08, 0xFF});
    EXPECT_EQ(MIDIEditorEdits::Bytes(form->Row(0).mEditor), fourFader);
    MIDIEditorEdits::UserEdit(form->Row(0).mEditor, QByteArray::fromHex("B301FF"));
    BuildLinks();
    EXPECT_EQ(Bytes(four.GetRecord(tStrip::RECORD_FADER)), QByteArray::fromHex("B301FF"));
    EXPECT_EQ(Bytes(three.GetRecord(tStrip::RECORD_FADER)), QByteArray::fromHex("B008FF"));

    // PAFL Local: strip 4's PAFL key mode, and only that.
    form->Row(9).mLocalSwitch->SetState(1);
    BuildLinks();
    EXPECT_TRUE(four.GetToggleMode(tStrip::KEY_PAFL));
    EXPECT_FALSE(four.GetToggleMode(tStrip::KEY_MUTE));
    EXPECT_FALSE(four.GetToggleMode(tStrip::KEY_MIX));
    EXPECT_FALSE(three.GetToggleMode(tStrip::KEY_PAFL));
    form->Row(9).mLocalSwitch->SetState(0);
    BuildLinks();
    EXPECT_FALSE(four.GetToggleMode(tStrip::KEY_PAFL));
}
} // namespace
