// The utility page's MIDI tab on the common MIDI manager and the engine's
// MMC mediator: the channel applied only on Apply, refused box values, the
// engine's channel replacing an edit, and the transport keys' commands.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/MIDI/cDedodUriMIDIManager.h"
#include "DedodUri/Core/MIDI/cMIDIMMCMediatorNetObj.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Setup/Control/cMIDIForm.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace MIDIFormTest
{
// Runs the MIDI form against a real MIDI manager and MMC mediator, with a probe subscribed to the
// mediator to collect the commands. Changes arrive with a delay, so the tests wait with Until(),
// which keeps the world ticking, before they check a result. The form has two channel values: the
// applied one, which follows the manager, and the pending one, which follows the box. SetUp()
// builds storage, manager, mediator, probe and form in that order, and TearDown() takes them down
// in reverse. Each case starts from applied channel 3.
class MIDIForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(790, 510); }
    // What a case makes on the router goes with it: the world's holder stays.
    bool KeepsHolder() const override { return true; }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath(QStringLiteral("Engine.sram")), 0x10000,
                                                                false, true);
        // Needs the storage object, so that is created first and released after the manager in
        // TearDown().
        mManager =
            std::make_unique<cDedodUriMIDIManager>(MIDIManagerProtocol::cName, sDedodUriMIDIManagerLinks{}, *mStorage);
        mMediator = std::make_unique<cMIDIMMCMediatorNetObj>();
        mCommands = std::make_unique<cProbeObject>("MMC Probe", 8);
        Pump();
        Subscribe(*mMediator, *mCommands, PARAMETER_BASE, cMIDIMMCMediatorNetObj::M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE);
        // Set before the form is built: the form has to pick up a channel that is already there,
        // and the wait at the end of SetUp() shows that it did.
        SetManagerChannel(3);
        cProjectUIUtility::Init();
        mMIDI = new cMIDIForm(mServices, nullptr);
        mMIDI->setParent(mForm);
        mForm->AddChildForm(mMIDI);
        mMIDI->show();
        ASSERT_TRUE(Until([&] { return mMIDI->GetAppliedChannel() == 3; }));
    }
    void TearDown() override
    {
        delete mMIDI.data();
        Pump();
        mCommands.reset();
        mMediator.reset();
        mManager.reset();
        mStorage.reset();
        cProjectUIUtility::CleanUp();
        cFormsWorldFixture::TearDown();
    }
    static bool Until(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            // Advances the world and Qt on each poll; without these two calls both would stand
            // still while the condition is waited for.
            Tick();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    void SetManagerChannel(UBYTE channel)
    {
        // Sent as one byte to the manager's own handle. The value counts from 0, so 3 is the
        // channel that the box shows as "4 to 8".
        Post(mManager->GetHandle(), cMIDIManager::cChannelMethod, &channel, 1, mManager->GetHandle());
        Pump();
    }
    // As the user stepping the box.
    void Choose(UBYTE channel)
    {
        {
            cSyscallPollLocker lock;
            mMIDI->GetChannelDriver()->SetSelectedData(channel);
        }
        ASSERT_TRUE(Until([&] { return mMIDI->GetPendingChannel() == channel; }));
    }
    // Copies the bytes of the latest message, so the result outlives ClearReceived(). With nothing
    // received it is empty, and at(4) in the tests then throws instead of reading past the end.
    std::vector<UBYTE> LastCommand() const
    {
        const std::vector<cKVNetMessage>& received = mCommands->Received();
        if (received.empty())
            return {};
        const cKVNetMessage& last = received.back();
        return std::vector<UBYTE>(last.Data(), last.Data() + last.mLength);
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDedodUriMIDIManager> mManager;
    std::unique_ptr<cMIDIMMCMediatorNetObj> mMediator;
    std::unique_ptr<cProbeObject> mCommands;
    QPointer<cMIDIForm> mMIDI;
};

// The cases of MIDIForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class MIDIFormBehaviour : public MIDIForm
{
};

TEST_P(MIDIForm, TheChannelIsAppliedOnlyOnApply_AndTheEnginesChannelReplacesAnEdit)
{
    EXPECT_EQ(QStringLiteral("4 to 8"), mMIDI->GetChannelDriver()->GetText());
    EXPECT_FALSE(mMIDI->GetApplyButton()->isEnabled());
    Choose(5);
    EXPECT_TRUE(mMIDI->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mMIDI->GetCancelButton()->isEnabled());
    // Back at the applied value there is nothing to apply: the button follows the difference
    // between the two values, not the fact that the box was moved.
    Choose(3);
    EXPECT_FALSE(mMIDI->GetApplyButton()->isEnabled());

    Choose(11);
    EXPECT_EQ(QStringLiteral("12 to 16"), mMIDI->GetChannelDriver()->GetText());
    EXPECT_EQ(3, mManager->GetMIDIChannelNumber());
    QTest::mouseClick(mMIDI->GetApplyButton(), Qt::LeftButton);
    EXPECT_TRUE(Until([&] { return mManager->GetMIDIChannelNumber() == 11; }));
    EXPECT_FALSE(mMIDI->GetApplyButton()->isEnabled());

    // Cancel puts the box back; nothing goes to the engine.
    Choose(0);
    // A disabled widget ignores the click, and Choose() waits only for the pending value, so the
    // button is enabled by hand first.
    mMIDI->GetCancelButton()->setEnabled(true);
    QTest::mouseClick(mMIDI->GetCancelButton(), Qt::LeftButton);
    EXPECT_TRUE(Until([&] { return mMIDI->GetChannelDriver()->GetSelectedData() == 11; }));
    EXPECT_EQ(11, mManager->GetMIDIChannelNumber());

    // The engine's channel arriving during an edit replaces it.
    Choose(2);
    SetManagerChannel(6);
    // Both values stand in one condition, because an applied channel of 6 alone could still leave
    // the edit, 2, pending.
    EXPECT_TRUE(Until([&] { return mMIDI->GetAppliedChannel() == 6 && mMIDI->GetPendingChannel() == 6; }));
    EXPECT_TRUE(Until([&] { return !mMIDI->GetApplyButton()->isEnabled(); }));
    EXPECT_TRUE(
        Gallery::Save(mMIDI->grab().toImage(), QStringLiteral("SetupGallery"), QStringLiteral("MIDI%1").arg(Suffix())));
}

// The panels, the transport row from left to right with each key's look,
// the channel field and its buttons, and the box's twelve channel blocks.
TEST_P(MIDIForm, ThePanelsKeysAndChannelBlocksAreAsDesigned)
{
    // A titled panel is named by its title: the two are told by place, the
    // controls above the channel.
    QList<cStyledPanel*> panels = mMIDI->findChildren<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(2, panels.size());
    // findChildren() does not order by place; after the sort, index 0 is the upper panel.
    std::sort(panels.begin(), panels.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    const cStyledPanel* controls = panels[0];
    EXPECT_EQ(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), controls->GetBaseStyle());
    EXPECT_EQ(QStringLiteral("MIDI Controls"), controls->GetTitleText());
    const cStyledPanel* channel = panels[1];
    EXPECT_EQ(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), channel->GetBaseStyle());

    const QList<cSwitchWidget*> found = controls->findChildren<cSwitchWidget*>();
    std::vector<cSwitchWidget*> row(found.begin(), found.end());
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    // Backward, forward, stop, play/pause, record.
    const char* const keys[] = {"TRANSPORT_SCRUB_BACKWARD_BUTTON", "TRANSPORT_SCRUB_FORWARD_BUTTON",
                                "TRANSPORT_STOP_BUTTON", "TRANSPORT_PLAY_BUTTON", "TRANSPORT_RECORD_BUTTON"};
    ASSERT_EQ(std::size(keys), row.size());
    for (size_t index = 0; index < row.size(); ++index)
    {
        EXPECT_TRUE(HasSwitchLook(row[index], QLatin1String(keys[index]))) << keys[index];
        EXPECT_GE(row[index]->width(), At(58)) << keys[index];
        EXPECT_GE(row[index]->height(), At(44)) << keys[index];
    }
    EXPECT_EQ(mMIDI->GetPlayPauseButton(), row[3]);
    const QWidget* field = mMIDI->GetChannelBox()->parentWidget();
    ASSERT_NE(nullptr, qobject_cast<const cLabeledComponent*>(field));
    const auto* label = field->findChild<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(QStringLiteral("MIDI Channel"), label->GetText());
    EXPECT_EQ(QStringLiteral("Apply"), mMIDI->GetApplyButton()->GetLabelText());
    EXPECT_TRUE(HasSwitchLook(mMIDI->GetApplyButton(), QStringLiteral("MOMENTARY_GREEN")));
    EXPECT_EQ(QStringLiteral("Cancel"), mMIDI->GetCancelButton()->GetLabelText());
    EXPECT_TRUE(HasSwitchLook(mMIDI->GetCancelButton(), QStringLiteral("MOMENTARY_RED")));

    const char* const blocks[] = {"1 to 5",  "2 to 6",  "3 to 7",  "4 to 8",   "5 to 9",   "6 to 10",
                                  "7 to 11", "8 to 12", "9 to 13", "10 to 14", "11 to 15", "12 to 16"};
    // A value v reads as v + 1 to v + 5: 0 gives "1 to 5" and 11 gives "12 to 16", the last block
    // of five that fits in MIDI's 16 channels.
    for (UBYTE value = 0; value < std::size(blocks); ++value)
    {
        Choose(value);
        EXPECT_EQ(QLatin1String(blocks[value]), mMIDI->GetChannelDriver()->GetText()) << int(value);
    }
}

TEST_P(MIDIFormBehaviour, RefusedBoxValues_LeaveTheFormAsItWas)
{
    cTraceCapture trace(false);
    // Two bytes, high byte first: 0x00, 0x0C is 12, one more than the highest block value, 11.
    const UBYTE twelve[] = {0x00, 0x0C};
    Post(mMIDI->GetHandle(), cMIDIForm::P_PENDING_CHANNEL, twelve, 2, mMIDI->GetHandle());
    Pump();
    EXPECT_TRUE(trace.Contains("MIDI channel 12 out of range"));
    // One byte where two are needed. Taken as a value it would be 2, so a pending channel that is
    // still 3 shows that it was not used.
    const UBYTE shortPayload[] = {0x02};
    Post(mMIDI->GetHandle(), cMIDIForm::P_PENDING_CHANNEL, shortPayload, 1, mMIDI->GetHandle());
    Pump();
    EXPECT_EQ(3, mMIDI->GetPendingChannel());
    EXPECT_FALSE(mMIDI->GetApplyButton()->isEnabled());
}

TEST_P(MIDIForm, PlayPauseAlternates_TheTransportKeysSendTheirCommands)
{
    mCommands->ClearReceived();
    mMIDI->PlayPauseButtonPressed();
    ASSERT_TRUE(Until([&] { return !mCommands->Received().empty(); }));
    // One more tick gives a second, unwanted command time to arrive before the messages are
    // counted.
    Tick();
    ASSERT_EQ(1u, mCommands->Received().size()) << "only play";
    // An MMC message runs F0, 7F, device, 06, command, F7, so the command is the byte at index 4.
    EXPECT_EQ(0x02, LastCommand().at(4));
    mCommands->ClearReceived();
    mMIDI->PlayPauseButtonPressed();
    ASSERT_TRUE(Until([&] { return !mCommands->Received().empty(); }));
    EXPECT_EQ(0x09, LastCommand().at(4)) << "pause";
    // In MMC these codes are rewind, stop, fast forward and record strobe. The button numbers
    // therefore do not follow the row on screen, where forward stands before stop.
    const struct
    {
        int mButton;
        UBYTE mCommand;
    } keys[] = {{0, 0x05}, {1, 0x01}, {2, 0x04}, {3, 0x06}};
    for (const auto& key : keys)
    {
        mCommands->ClearReceived();
        cSwitchWidget* button = mMIDI->GetTransportButton(key.mButton);
        // Only the press has happened when the command is awaited, so these keys must act on the
        // press, not on the release.
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ASSERT_TRUE(Until([&] { return !mCommands->Received().empty(); })) << key.mButton;
        EXPECT_EQ(key.mCommand, LastCommand().at(4)) << key.mButton;
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MIDIForm, ::testing::Values(1.0, 1.5));
// A TEST_P suite runs no case until it is instantiated, so a further suite would need a line of
// its own here.
INSTANTIATE_TEST_SUITE_P(DesignScale, MIDIFormBehaviour, ::testing::Values(1.0));
} // namespace MIDIFormTest
