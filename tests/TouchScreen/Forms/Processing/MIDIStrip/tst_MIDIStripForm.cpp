// The MIDI strip page: its rows and their links to the selected strip (made
// with sync, the previous strip's removed first), what each row's object
// accepts and refuses from the network, and what it sends.

#include "../Delays/cDelaysFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "MIDIEditorEdits.h"
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripForm.h"
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripNetObject.h"

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Shared steps for both suites: build the page, select a strip, and post a payload to a row's
// object. The page is owned here while the services, holder and channels come from the base
// fixture, so the two lifetimes have to be tied together in SetUp.
class MIDIStripForm : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        // The page is a member of this class, while the holder belongs to the base. The callback
        // lets the base destroy the page at a moment of its own choosing, instead of waiting for
        // this class's members to be destroyed.
        mBeforeHolderGoes = [this] { mForm.reset(); };
    }
    cMIDIStripForm* Make()
    {
        // The null parent leaves mForm as the sole owner. The pointer returned below stays valid
        // until mForm is reset or Make is called again.
        mForm.reset(new cMIDIStripForm(mServices, nullptr));
        Settle();
        return mForm.get();
    }
    // Numbers count from zero, so 2 selects the strip whose object is named "Surface Strip, MIDI
    // 03". The function returns void because ASSERT_NE needs that; a failed assertion leaves
    // Select but not the test that called it.
    void Select(eChannelStripType type, UBYTE number)
    {
        cChannel* channel = Channel(type, number);
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        Settle();
    }
    // A payload for a row's object, as a strip would send it.
    void Send(cMIDIStripNetObject* object, UWORD method, const std::vector<UBYTE>& payload)
    {
        // An empty payload goes out as a null pointer with length 0, which is how the tests send a
        // message with no data at all.
        Post(object->GetHandle(), method, payload.empty() ? nullptr : payload.data(), int(payload.size()));
        Pump();
        Settle();
    }

    std::unique_ptr<cMIDIStripForm> mForm;
};

TEST_P(MIDIStripForm, LinksEveryRowToTheSelectedStripAndMovesThemWithIt)
{
    cMIDIStripForm* form = Make();
    EXPECT_EQ(form->objectName(), QStringLiteral("MIDIStripForm"));
    cLinkCommandRecorder links;
    Select(eChannelStripMIDI, 2);
    std::vector<std::string> expected;
    // Builds one line in the recorder's text format. Parameter 4151 and method 4096 with remove 0
    // give "Surface Strip, MIDI 03 0x1037 -> Fader Midi Strip UI Object 0x1000 sync 1 remove 0
    // bidirectional 1". Only the hex digits are upper-cased, not the "0x".
    const auto add = [&expected](const char* strip, const char* object, int parameter, int method, int remove) {
        expected.push_back(std::string(strip) + " 0x" + QString::number(parameter, 16).toUpper().toStdString() +
                           " -> " + object + " 0x" + QString::number(method, 16).toUpper().toStdString() +
                           " sync 1 remove " + std::to_string(remove) + " bidirectional 1");
    };
    // The 13 links of one strip, in the order they must be made, since the vectors are compared
    // element by element. Seven rows have a single link for their message; the three keys have a
    // second one, to method 4097, for the Local flag. Keys run mute, PAFL, mix here, unlike the
    // page's row order.
    const auto all = [&add](const char* strip, int remove) {
        add(strip, "Fader Midi Strip UI Object", 4151, 4096, remove);
        add(strip, "Rotary Gain Midi Strip UI Object", 4152, 4096, remove);
        add(strip, "Rotary Pan Midi Strip UI Object", 4153, 4096, remove);
        for (int n = 0; n < 4; ++n)
            add(strip, ("Rotary Custom " + std::to_string(n) + " Midi Strip UI Object").c_str(), 4154 + n, 4096,
                remove);
        add(strip, "Switch Mute Midi Strip UI Object", 4158, 4096, remove);
        add(strip, "Switch Mute Midi Strip UI Object", 4161, 4097, remove);
        add(strip, "Switch PAFL Midi Strip UI Object", 4159, 4096, remove);
        add(strip, "Switch PAFL Midi Strip UI Object", 4162, 4097, remove);
        add(strip, "Switch Mix Midi Strip UI Object", 4160, 4096, remove);
        add(strip, "Switch Mix Midi Strip UI Object", 4163, 4097, remove);
    };
    all("Surface Strip, MIDI 03", 0);
    EXPECT_EQ(links.Lines(), expected);

    links.Clear();
    expected.clear();
    Select(eChannelStripMIDI, 3);
    // Moving from one strip to the next must give 26 lines: 13 removals for the old strip, then 13
    // new links. A removal mixed in among the new links would fail the comparison.
    all("Surface Strip, MIDI 03", 1);
    all("Surface Strip, MIDI 04", 0);
    EXPECT_EQ(links.Lines(), expected);

    // Anything but a MIDI strip leaves the page and its links.
    links.Clear();
    Select(eChannelStripInput, 0);
    EXPECT_TRUE(links.Lines().empty());
    EXPECT_EQ(form->GetChannel(), Channel(eChannelStripMIDI, 3));

    form->show();
    Settle();
    EXPECT_TRUE(
        Gallery::Save(Render(form), QStringLiteral("TouchScreenGallery"), QStringLiteral("MIDIStripPage") + Suffix()));
}

// What the rows do whatever the scale (their messages, edits, switches and
// the permission): at the design scale only. Places and pictures are
// checked at each scale by MIDIStripForm's own cases.
class MIDIStripBehaviour : public MIDIStripForm
{
};

TEST_P(MIDIStripBehaviour, RowObjectsTakeCountedMessagesAndRefuseShortOnes)
{
    cMIDIStripForm* form = Make();
    const cMIDIStripForm::sRow& fader = form->Row(0);
    // The spy is attached before the first message so that an edit signal raised while the
    // network's bytes are being shown would be counted.
    QSignalSpy edits(fader.mEditor, &cCustomMIDIForm::FormControlsChanged);
    // The first byte is the count and the message follows it: 3, then B0 07 FF. The editor holds
    // just the three bytes and shows FF as <VAR>.
    Send(fader.mObject, 4096, {3, 0xB0, 0x07, 0xFF});
    EXPECT_EQ(MIDIEditorEdits::Bytes(fader.mEditor), QByteArray::fromHex("B007FF"));
    EXPECT_EQ(fader.mEditor->GetText(), QStringLiteral("B0,07,<VAR>"));
    EXPECT_EQ(edits.count(), 0) << "a message from the network is no edit";

    {
        cTraceCapture traces;
        // The count promises 5 bytes but only 2 follow. The earlier message must survive whole,
        // and a trace must be written.
        Send(fader.mObject, 4096, {5, 0x90, 0x40});
        EXPECT_EQ(MIDIEditorEdits::Bytes(fader.mEditor), QByteArray::fromHex("B007FF")) << "short: refused";
        EXPECT_TRUE(traces.Contains("MIDI strip message"));
    }
    // A count of zero is a valid message, and it empties the editor, unlike a short one, which
    // changes nothing.
    Send(fader.mObject, 4096, {0});
    EXPECT_TRUE(MIDIEditorEdits::Bytes(fader.mEditor).isEmpty());
    // Fills the editor again, so that finding it empty after the next message is the effect of
    // that message and not left over from the zero count.
    Send(fader.mObject, 4096, {3, 0xB0, 0x07, 0xFF});
    std::vector<UBYTE> tooLong(17, 0x11);
    // Count 16 with all 16 bytes present, so this is not a short message. It is one byte over the
    // 15 that an edit sends at most, and the expected result is an empty editor, not the old bytes
    // or a cut message.
    tooLong[0] = 16;
    Send(fader.mObject, 4096, tooLong);
    EXPECT_TRUE(MIDIEditorEdits::Bytes(fader.mEditor).isEmpty());

    const cMIDIStripForm::sRow& pafl = form->Row(9);
    ASSERT_NE(pafl.mLocalSwitch, nullptr);
    // The Local flag has no count in front: the single byte is the state itself.
    Send(pafl.mObject, 4097, {1});
    EXPECT_EQ(pafl.mLocalSwitch->GetStateProperty(), 1u);
    {
        cTraceCapture traces;
        // With no byte to read, the switch must keep its state. It was set to 1 just before, so a
        // missing byte taken as 0 would show.
        Send(pafl.mObject, 4097, {});
        EXPECT_EQ(pafl.mLocalSwitch->GetStateProperty(), 1u);
        EXPECT_TRUE(traces.Contains("MIDI strip Local flag"));
    }
}

TEST_P(MIDIStripBehaviour, EditsAndLocalSwitchesGoOut)
{
    cMIDIStripForm* form = Make();
    const cMIDIStripForm::sRow& gain = form->Row(1);
    const cMIDIStripForm::sRow& pafl = form->Row(9);
    cProbeObject probe("MIDI Probe", 2);
    Pump();
    Subscribe(*gain.mObject, probe, 4096, 4096);
    Subscribe(*pafl.mObject, probe, 4097, 4097);
    // Drops anything that arrived while subscribing, so the single message expected below can only
    // come from the edit.
    probe.ClearReceived();

    MIDIEditorEdits::UserEdit(gain.mEditor, QByteArray(20, '\x22'));
    Pump();
    const std::vector<cKVNetMessage> sent = probe.ReceivedWith(4096);
    ASSERT_EQ(sent.size(), 1u);
    // 20 bytes were entered; 15 are sent behind one count byte, making 16 in all, and the count
    // says 15.
    EXPECT_EQ(sent[0].mLength, 16) << "cut to 15 bytes behind the count";
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(0), 15);

    pafl.mLocalSwitch->SetState(1);
    Pump();
    const std::vector<cKVNetMessage> local = probe.ReceivedWith(4097);
    // Only the last flag message matters here, so extra ones do not fail the test.
    ASSERT_FALSE(local.empty());
    EXPECT_EQ(local.back().GetDataBufferUBYTE(0), 1);
}

// Every row: its label, editor and network object names, where its parts
// stand in the main panel, and the keys' Local switches.
TEST_P(MIDIStripForm, EveryRowStandsWhereTabledWithItsNamesAndLocalSwitch)
{
    cMIDIStripForm* form = Make();
    struct sRowDesign
    {
        const char* mLabel;
        const char* mEditor;
        const char* mObject;
        // Top edge in unscaled design units. Rows within a group are 47 apart, with 62 between
        // groups, as from Fader (28) to Gain (90) and from Custom 4 (325) to Mute (387).
        int mY;
        const char* mLocalSwitch; // null: none
    };
    // In page order; the keys' rows are mute, mix, PAFL.
    const sRowDesign rows[cMIDIStripForm::cRows] = {
        {"Fader", "FaderMIDIEditForm", "Fader Midi Strip UI Object", 28, nullptr},
        {"Gain Rotary", "RotaryGainMIDIEditForm", "Rotary Gain Midi Strip UI Object", 90, nullptr},
        {"Pan Rotary", "RotaryPanMIDIEditForm", "Rotary Pan Midi Strip UI Object", 137, nullptr},
        {"Custom 1 Rotary", "RotaryCustomMIDIEditForm0", "Rotary Custom 0 Midi Strip UI Object", 184, nullptr},
        {"Custom 2 Rotary", "RotaryCustomMIDIEditForm1", "Rotary Custom 1 Midi Strip UI Object", 231, nullptr},
        {"Custom 3 Rotary", "RotaryCustomMIDIEditForm2", "Rotary Custom 2 Midi Strip UI Object", 278, nullptr},
        {"Custom 4 Rotary", "RotaryCustomMIDIEditForm3", "Rotary Custom 3 Midi Strip UI Object", 325, nullptr},
        {"Mute Switch", "SwitchMuteMIDIEditForm", "Switch Mute Midi Strip UI Object", 387, "MuteIsLocalSwitch"},
        {"Mix Switch", "SwitchMixMIDIEditForm", "Switch Mix Midi Strip UI Object", 434, "MixIsLocalSwitch"},
        {"PAFL Switch", "SwitchPAFLMIDIEditForm", "Switch PAFL Midi Strip UI Object", 481, "PAFLIsLocalSwitch"},
    };
    ExpectPlacedAsDesigned({{form->GetMainPanel(), {"main panel", 10, 10, 770, 540, nullptr, nullptr}}}, Scale());
    for (int r = 0; r < cMIDIStripForm::cRows; ++r)
    {
        const sRowDesign& design = rows[r];
        const cMIDIStripForm::sRow& row = form->Row(r);
        // Puts the row's label into each failure message from this pass of the loop, as the checks
        // are the same for every row.
        SCOPED_TRACE(design.mLabel);
        ASSERT_NE(row.mEditor, nullptr);
        EXPECT_EQ(row.mEditor->objectName(), QString::fromLatin1(design.mEditor));
        EXPECT_EQ(row.mEditor->parentWidget(), form->GetMainPanel());
        ASSERT_NE(row.mObject, nullptr);
        EXPECT_EQ(std::string(row.mObject->GetName()), design.mObject);
        ExpectPlacedAsDesigned({{row.mLabel, {"label", 20, design.mY, 140, 30, nullptr, design.mLabel}},
                                {row.mEditor, {"editor", 170, design.mY, 450, 30, nullptr, nullptr}}},
                               Scale());
        EXPECT_EQ(row.mLabel->Alignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        // Switch and label must both exist or both be missing, as the table says. These are
        // assertions because the code below dereferences both pointers.
        ASSERT_EQ(row.mLocalSwitch != nullptr, design.mLocalSwitch != nullptr);
        ASSERT_EQ(row.mLocalLabel != nullptr, design.mLocalSwitch != nullptr);
        if (!design.mLocalSwitch)
            continue;
        EXPECT_EQ(row.mLocalSwitch->objectName(), QString::fromLatin1(design.mLocalSwitch));
        ExpectPlacedAsDesigned(
            {{row.mLocalLabel, {"Local label", 637, design.mY, 40, 30, nullptr, "Local"}},
             {row.mLocalSwitch, {"Local switch", 694, design.mY, 45, 30, "LATCHING_GREY_GREEN", "OFF"}}},
            Scale());
        row.mLocalSwitch->SetState(1);
        Settle();
        EXPECT_EQ(row.mLocalSwitch->GetLabelText(), QStringLiteral("ON"));
        // Puts the switch back to the OFF state it was found in.
        row.mLocalSwitch->SetState(0);
        Settle();
    }
    EXPECT_EQ(form->mHelpKey, QStringLiteral("MIDIStrip"));
    // The "MIDI" permission (36) covers the panel once a MIDI strip is selected.
    ASSERT_NE(form->GetPermissionBlock(), nullptr);
    EXPECT_EQ(int(form->GetPermissionBlock()->GetPermission()), 36);
    Select(eChannelStripMIDI, 0);
    EXPECT_TRUE(form->GetPermissionBlock()->IsEnabled());
}

// On the processing screen, as the shell makes it, the MIDI Strip tab's page
// covers its rows while the user lacks the "MIDI" permission, and follows
// the permission as it is given and taken away.
TEST_P(MIDIStripBehaviour, OnTheProcessingScreenThePanelFollowsTheMIDIPermission)
{
    using namespace ProcessingPages;
    // Declared before the forms and the screen, so it is destroyed after them; mServices only
    // holds a pointer to it.
    DelaysWorld::cPermissions permissions;
    // Taken away before the screen is built, so the first check covers a page that starts out
    // blocked.
    permissions.Set(eUserPermissions(36), false);
    mServices.SetUserPermissions(&permissions);
    cTouchScreenForms forms(mServices);
    std::unique_ptr<cProcessingForm> screen = ProcessingScreen(forms, {ePageMIDIStrip});
    ASSERT_NE(screen, nullptr);
    Select(eChannelStripMIDI, 2);
    screen->ChangeChannel(Channel(eChannelStripMIDI, 2));
    screen->GetTabWidget()->RequestTabChange(screen->GetTab(cProcessingForm::eTabMIDIStrip));
    BuildLinks();
    Settle();
    auto* page = qobject_cast<cMIDIStripForm*>(screen->GetPage(ePageMIDIStrip));
    ASSERT_NE(page, nullptr);
    cPermissionBlockingWidget* block = page->GetPermissionBlock();
    ASSERT_NE(block, nullptr);
    // The block is polled through Until, here and after each change, so the test does not depend
    // on it following the permission at once.
    EXPECT_TRUE(Until([&] { return block->GetBlockingEnabled(); })) << "without the permission";
    permissions.Set(eUserPermissions(36), true);
    EXPECT_TRUE(Until([&] { return !block->GetBlockingEnabled(); })) << "given";
    permissions.Set(eUserPermissions(36), false);
    EXPECT_TRUE(Until([&] { return block->GetBlockingEnabled(); })) << "taken away";
    // The screen goes first, then the pointer to the local permissions is withdrawn from
    // mServices, before that object leaves scope.
    screen.reset();
    Settle();
    mServices.SetUserPermissions(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, MIDIStripForm, ::testing::Values(1.0, 1.5));
// A derived fixture does not inherit its base's test cases, so the three behaviour cases run once
// each, while the two MIDIStripForm cases run at both scales: seven runs in total.
INSTANTIATE_TEST_SUITE_P(DesignScale, MIDIStripBehaviour, ::testing::Values(1.0));
} // namespace
