// The West column in one process with the engine's audio core, the
// surface's real channel selector lite and the engine's channel mapper, at
// both scales: its links, which quarters each kind of channel and source
// shows, the pad's shift of the gain text, the trim meter's place, the
// releases that open the processing tabs and the rotary let go of with the
// gain quarter.

#include "../cEngineProcessingWorld.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/DriverNamed.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Forms/Processing/West/cWestProcessingForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The window as the West form reaches it: a global layer that opens the
// processing screen's tabs, recording what it is asked.
class cTabsWindow : public iFormGlobalLayer, public iProcessingTabsForm
{
public:
    // The layer calls do nothing, so a widget the form puts on the global layer is neither shown
    // nor recorded here.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail) override {}
    void PublicRemoveFromGlobalLayer(QWidget*) override {}
    // The tab number goes into the text as it is, so opening tab 10 is recorded as "tab 10". The
    // filter call appends to the same vector, which lets a case check the order between the two
    // kinds of call.
    void ChangeProccessingTab(int state) override { mCalls.push_back("tab " + std::to_string(state)); }
    void TryToTFTConnectFilter(bool lowPass) override { mCalls.push_back(lowPass ? "filter LPF" : "filter HPF"); }
    std::vector<std::string> mCalls;
};

// Fixture for the form over the engine's world, with the scale as test parameter. A case usually
// patches a channel, calls Make, selects the channel on mHolder and then reads the form through
// Quarters, HelpQuarters or its widgets.
class WestProcessingForm : public cEngineProcessingWorld
{
protected:
    // The form goes first, while the holder and services it was given still exist; the base then
    // takes the world down. mWest is null if a case stopped before Make, and deleting null does
    // nothing.
    void TearDown() override
    {
        delete mWest.data();
        cEngineProcessingWorld::TearDown();
    }
    // Builds and shows the form with no channel selected by itself, so a case can check the empty
    // state or select afterwards. The pointer returned stays owned by the fixture, and TearDown
    // deletes it.
    cWestProcessingForm* Make()
    {
        mWestServices.SetUIManagerHolder(mHolder);
        mWestServices.SetGlobalLayer(&mTabs);
        mWest = new cWestProcessingForm(mServices, nullptr);
        // The form is constructed with the world's mServices, then attached to mWestServices,
        // which carries the holder and the recording window. This has to come before Init, so that
        // Init already runs with those services in place.
        cUIServices::Attach(mWest, &mWestServices);
        mWest->Init();
        // Showing the form matters to cases that ask isVisible(), since Qt reports a child as
        // visible only when its ancestors are shown too.
        mWest->show();
        BuildLinks();
        return mWest;
    }
    // The form over the first input, fed by the first local socket (a preamp's).
    cChannel* MakeOnAPatchedInput()
    {
        // The order is patch, make, select: by the time the selection reaches the form, the input
        // already has its socket, so the gain quarter can show from the start.
        cChannel* input = Channel(eChannelStripInput, 0);
        Patch(input, Inputs(cSocket::LOC_TARVEX_LOCAL)[0]->GetSendPoint());
        Make();
        mHolder->SetCurrentlySelectedChannel(input);
        Settle();
        return input;
    }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }
    QList<cSocket*> Inputs(cSocket::eSocketLocation location) const
    {
        return mHolder->GetSocketModel()->GetSocketManager()->GetInputSockets(location);
    }
    void Patch(cChannel* channel, cAudioSendPoint* left)
    {
        // Only the left side gets the given point; the right side is put on the muted source.
        // Links are built straight after, so a caller can read the form or select the channel
        // without building them itself.
        channel->SetInputSource(left, Points()->GetMutedSourcePoint());
        BuildLinks();
    }
    // gain, trim, HPF, LPF as the form shows them.
    std::string Quarters() const
    {
        // Four characters in the fixed order gain, trim, HPF, LPF, with "-" for a quarter that is
        // missing. A channel with only gain and trim gives "GT--".
        const Ui_cWestProcessingForm* ui = mWest->GetUi();
        std::string shown;
        // A letter needs every part of its quarter visible, so a rotary without its value text
        // reads as "-". isVisibleTo(mWest) looks at the widgets up to the form only and does not
        // depend on whether the form itself is on screen.
        shown += ui->mGainRotary->isVisibleTo(mWest) && ui->mGainValue->isVisibleTo(mWest) ? "G" : "-";
        shown += ui->mTrimRotary->isVisibleTo(mWest) && ui->mTrimValue->isVisibleTo(mWest) &&
                         ui->mTrimMeter->isVisibleTo(mWest)
                     ? "T"
                     : "-";
        shown += ui->mHPFGraph->isVisibleTo(mWest) && ui->mHPFValue->isVisibleTo(mWest) ? "H" : "-";
        shown += ui->mLPFGraph->isVisibleTo(mWest) && ui->mLPFValue->isVisibleTo(mWest) ? "L" : "-";
        return shown;
    }
    // The quarters whose help tags the form gives, the same way.
    std::string HelpQuarters() const
    {
        // Returns the same four-character form as Quarters, so one expected string can check both
        // the widgets and the help.
        QStringList tags;
        mWest->AppendHelpKeys(tags);
        std::string given;
        const std::pair<const char*, const char*> quarters[] = {
            {"BankWestGain", "G"}, {"BankWestTrim", "T"}, {"BankWestHPF", "H"}, {"BankWestLPF", "L"}};
        for (const auto& quarter : quarters)
            given += tags.contains(QLatin1String(quarter.first)) ? quarter.second : "-";
        // Counts the letters found and compares that with the number of tags. A tag outside the
        // table, or one given twice, makes the sizes differ and adds a suffix that no expected
        // string matches. Gain and trim tags alone give "GT--" with two letters for two tags.
        const auto named = std::count_if(given.begin(), given.end(), [](char c) { return c != '-'; });
        return tags.size() == named ? given : given + " and other tags";
    }
    // Press and release are sent straight to the area at its own centre, so the point scales with
    // the widget.
    static void ReleaseIn(QWidget* area)
    {
        const QPoint centre = area->rect().center();
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, centre);
    }

    // The window and services are members, so they outlive the form, which TearDown deletes before
    // the fixture itself is destroyed.
    cTabsWindow mTabs;
    cTouchScreenServices mWestServices;
    // A QPointer becomes null when the form is deleted, whoever deletes it, so TearDown cannot
    // delete it a second time.
    QPointer<cWestProcessingForm> mWest;
};
} // namespace

namespace
{
// The cases of WestProcessingForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class WestProcessingFormBehaviour : public WestProcessingForm
{
};
} // namespace

// Each case written against WestProcessingForm runs twice, at 1.0 and at 1.5. googletest groups
// cases by the fixture name in TEST_P, so cases of the derived fixture are not picked up here.
INSTANTIATE_TEST_SUITE_P(Scales, WestProcessingForm, ::testing::Values(1.0, 1.5));
// The derived fixture needs its own instantiation and gets one run per case, at 1.0. Moving a case
// between the two fixture names is what changes the scales it runs at.
INSTANTIATE_TEST_SUITE_P(DesignScale, WestProcessingFormBehaviour, ::testing::Values(1.0));

TEST_P(WestProcessingFormBehaviour, LinksEveryControlToTheSelectorLiteAndTheMapper_InOrder_AndTheValuesArrive)
{
    // The recorder has to exist before Make, because the links are requested while the form is set
    // up and built.
    cLinkCommandRecorder recorder;
    Make();
    std::vector<std::string> lines;
    // Position 0 means the line must start with the source's name, so links from other sources are
    // dropped while the order of the rest is kept.
    for (const std::string& line : recorder.Lines())
        if (line.find("Control Surface Channel Selector Lite ") == 0 || line.find("Channel Mapper ") == 0)
            lines.push_back(line);
    // Gain, trim and filter frequency controls are linked in both directions, since they also send
    // values back; the graphs, the pad switcher and the model type only receive. The methods on
    // the graph side return in the filter drawing case: 0x1002 is 4098, the HPF graph's frequency,
    // and 0x1001 is 4097, its in/out state.
    const std::vector<std::string> expected = {
        "Control Surface Channel Selector Lite 0x1008 -> West Preamp Gain Rotary 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1008 -> West Preamp Gain Textfield 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x100B -> West Preamp Pad Exponent Switcher 0x1000 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1009 -> West Preamp Trim Rotary 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1009 -> West Preamp Trim Textfield 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1004 -> West Preamp HPF Graph 0x1001 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1003 -> West Preamp HPF Graph 0x1002 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1003 -> West Preamp HPF Freq Textfield 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1005 -> West Preamp HPF Graph 0x1003 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1007 -> West Preamp LPF Graph 0x1000 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1006 -> West Preamp LPF Graph 0x1001 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1006 -> West Preamp LPF Freq Textfield 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x100F -> West Preamp Model Type 0x1000 sync 1 remove 0 "
        "bidirectional 0",
        "Channel Mapper 0x1086 -> West Rozodid AvoviRuved Mode Name 0x1000 sync 1 remove 0 bidirectional 1",
    };
    // Comparing whole vectors checks order, content and number at once: an extra, missing or
    // swapped link fails.
    EXPECT_EQ(lines, expected);

    // The lite and the mapper exist: every link was found. A new channel
    // relinks nothing but its meters.
    recorder.Clear();
    Select(Channel(eChannelStripInput, 2));
    // Lines that don't mention "West" pass, as other parts may relink on a new selection. Of those
    // that do, only the trim meter's and the model meter's are accepted.
    for (const std::string& line : recorder.Lines())
        EXPECT_TRUE(line.find("West Preamp Trim Meter") != std::string::npos ||
                    line.find("West Preamp Model Meter") != std::string::npos || line.find("West") == std::string::npos)
            << line;
    EXPECT_FALSE(mWest->GetUi()->mHPFValue->GetText().isEmpty()) << "the selected input's filter arrived";
}

TEST_P(WestProcessingFormBehaviour, EachKindOfChannelAndSourceShowsItsQuarters)
{
    const QList<cSocket*> local = Inputs(cSocket::LOC_TARVEX_LOCAL);
    // Sockets 0, 2 and 3 are used below, so four are needed. Each has its own role: 0 feeds the
    // input, 2 the mix, and 3 is the input's later source.
    ASSERT_GE(local.size(), 4);
    cSocket* preamp = local[0];
    ASSERT_TRUE(preamp->HasPreamp());
    cChannel* input = Channel(eChannelStripInput, 0);
    cChannel* muted = Channel(eChannelStripInput, 1);
    cChannel* aux = nullptr;
    // Takes the first stereo mix's left half that is not an FX send and has a partner; the partner
    // serves as the right-half case further down.
    for (cChannel* mix : mHolder->GetChannelManager()->GetAllMixOutputChannels())
        if (!aux && mix->IsStereo() && mix->IsLeftHandSide() && !mix->IsFXSend() && mix->GetPairedChannel())
            aux = mix;
    ASSERT_TRUE(input && muted && aux);
    Patch(input, preamp->GetSendPoint());
    Patch(muted, Points()->GetMutedSourcePoint());
    Patch(aux, local[2]->GetSendPoint());
    Make();
    // Everything is patched but nothing is selected yet, so all four quarters must be empty.
    EXPECT_EQ(Quarters(), "----") << "no channel";

    struct sCase
    {
        const char* mWhat;
        cChannel* mChannel;
        const char* mShown;
    };
    // The filters depend on the kind of channel and the gain on the socket: an input keeps "HL"
    // even on the muted source, while a mix on a preamp shows gain and trim but no filters.
    const sCase cases[] = {
        {"input on a preamp", input, "GTHL"},
        {"input on the muted source", muted, "--HL"},
        {"mix's left half on a preamp", aux, "GT--"},
        {"mix's right half on its preamp socket", aux->GetPairedChannel(), "GT--"},
        {"FX return", Channel(eChannelStripFXReturn, 0), "----"},
        {"DCA", Channel(eChannelStripDCA, 0), "----"},
    };
    for (const sCase& c : cases)
    {
        ASSERT_NE(c.mChannel, nullptr) << c.mWhat;
        mHolder->SetCurrentlySelectedChannel(c.mChannel);
        EXPECT_EQ(Quarters(), c.mShown) << c.mWhat;
        // Help has a bubble for each quarter shown, none for an empty one.
        EXPECT_EQ(HelpQuarters(), c.mShown) << c.mWhat;
    }

    // A socket that could carry a preamp but has none: trim alone on the
    // right half.
    local[2]->SetSocketType(cSocket::SOCKET_AES);
    // The socket's type was changed before this selection, so the right half is judged with the
    // preamp already gone. That its gain disappears shows that it follows socket 2, the one
    // patched to the left half.
    mHolder->SetCurrentlySelectedChannel(aux->GetPairedChannel());
    EXPECT_EQ(Quarters(), "-T--");
    local[2]->SetSocketType(cSocket::SOCKET_XLR);

    // The socket losing its preamp takes the gain quarter at once; the
    // previous socket no longer counts once the channel moves on.
    mHolder->SetCurrentlySelectedChannel(input);
    // The channel stays selected and is not selected again, so the change must reach the form
    // through the socket itself.
    preamp->SetSocketType(cSocket::SOCKET_AES);
    EXPECT_EQ(Quarters(), "-THL");
    preamp->SetSocketType(cSocket::SOCKET_XLR);
    EXPECT_EQ(Quarters(), "GTHL");
    // The source changes under the selected channel. From here the form has to follow socket 3 and
    // drop socket 0.
    Patch(input, local[3]->GetSendPoint());
    EXPECT_EQ(mWest->GetInputSocket(), local[3]) << "the new source's socket";
    local[3]->SetSocketType(cSocket::SOCKET_AES);
    EXPECT_EQ(Quarters(), "-THL");
    // Socket 0 loses and regains its preamp. A form still taking its state from that socket would
    // bring the gain back and show "GTHL", but socket 3 is AES now, so "-THL" must stay.
    preamp->SetSocketType(cSocket::SOCKET_AES);
    preamp->SetSocketType(cSocket::SOCKET_XLR);
    EXPECT_EQ(Quarters(), "-THL") << "the old socket is not followed";
    local[3]->SetSocketType(cSocket::SOCKET_XLR);
}

TEST_P(WestProcessingFormBehaviour, ThePadShiftsTheGainTextByTwentyDecibels_NotTheRotary)
{
    cChannel* input = Channel(eChannelStripInput, 0);
    Patch(input, Inputs(cSocket::LOC_TARVEX_LOCAL)[0]->GetSendPoint());
    Make();
    mHolder->SetCurrentlySelectedChannel(input);
    // +30 dB as the selector lite reports it to both gain drivers.
    const UWORD plus30 = UWORD(0x8000 + 30 * 256);
    // Sends the same raw gain word to both drivers, as the rotary and the text field each have
    // their own. It is called again after each pad change, so text and position are read after a
    // fresh report.
    const auto report = [&] {
        // High byte first: 0x8000 + 30 * 256 is 0x9E00, sent as 0x9E, 0x00. One decibel is 256
        // steps and 0x8000 is 0 dB.
        const UBYTE word[] = {UBYTE(plus30 >> 8), UBYTE(plus30)};
        for (const char* name : {"West Preamp Gain Rotary", "West Preamp Gain Textfield"})
        {
            const UWORD handle = gRegistryRouter->LookupHandle(name);
            ASSERT_NE(handle, KVNet::cNoHandle) << name;
            // 4096 is 0x1000, the method on which the selector's links reach both of these
            // drivers.
            Post(handle, 4096, word, 2);
        }
        Pump();
        Settle();
    };
    const auto text = [this] { return mWest->GetUi()->mGainValue->GetText().simplified().toStdString(); };
    report();
    // Only the first two characters are compared, which leaves the decimals and the unit out of
    // the check.
    EXPECT_EQ(text().substr(0, 2), "30") << text();
    const float position = mWest->GetGainRotary()->GetPosition();
    // The range 0x8500 to 0xBC00 is +5 to +60 dB on this scale, so +30 dB sits at 25 / 55, about
    // 0.4545 of the travel.
    EXPECT_NEAR(position, (plus30 - 0x8500) / double(0xBC00 - 0x8500), 1e-3);

    const UWORD switcher = gRegistryRouter->LookupHandle("West Preamp Pad Exponent Switcher");
    ASSERT_NE(switcher, KVNet::cNoHandle);
    const UBYTE on[] = {1};
    // The switcher gets a single byte, 1 for the pad in and 0 for out. The gain word stays at
    // 0x9E00 throughout, so the change from "30" to "10" comes from the text's shift alone.
    Post(switcher, 4096, on, 1);
    report();
    EXPECT_EQ(text().substr(0, 2), "10") << text();
    EXPECT_FLOAT_EQ(mWest->GetGainRotary()->GetPosition(), position) << "the rotary is not shifted";
    const UBYTE off[] = {0};
    Post(switcher, 4096, off, 1);
    report();
    EXPECT_EQ(text().substr(0, 2), "30") << text();
}

TEST_P(WestProcessingForm, TheTrimMeterMovesWithThePreampModel_AndIsWiderWithoutAnInput)
{
    Make();
    // A lambda, so that each check reads the geometry anew; the meter moves several times in this
    // case.
    const auto meter = [this] { return mWest->GetUi()->mTrimMeter->geometry(); };
    const Ui_cWestProcessingForm* ui = mWest->GetUi();
    // Places are given in design units and scaled to the current scale, so the same numbers hold
    // at 1.0 and 1.5. Without an input the meter is 12 wide, with one 11.
    EXPECT_EQ(meter(), cZEMScreenScaling::GetScaledGeometry(84, 21, 12, 93)) << "no channel";
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripMonoAux, 0));
    EXPECT_EQ(meter(), cZEMScreenScaling::GetScaledGeometry(84, 21, 12, 93)) << "a mix";
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 0));
    EXPECT_EQ(meter(), cZEMScreenScaling::GetScaledGeometry(84, 21, 11, 93)) << "an input, no model";
    EXPECT_FALSE(ui->mPreampModelMeter->isVisibleTo(mWest));

    const UWORD watcher = gRegistryRouter->LookupHandle("West Preamp Model Type");
    ASSERT_NE(watcher, KVNet::cNoHandle);
    const UBYTE loaded[] = {1};
    // One byte to the watcher's driver stands for a loaded model; no real model is needed.
    Post(watcher, 4096, loaded, 1);
    BuildLinks();
    // The place is waited for, not read at once, because the move need not be finished when the
    // links are built. With a model the meter goes 9 units left and 10 up, and keeps its size of
    // 11 by 93.
    ASSERT_TRUE(WaitUntil([&] { return meter() == cZEMScreenScaling::GetScaledGeometry(75, 11, 11, 93); }));
    EXPECT_TRUE(ui->mPreampModelMeter->isVisibleTo(mWest));
    EXPECT_TRUE(ui->mPreampModelLogo->isVisibleTo(mWest));
    const UBYTE unloaded[] = {0};
    Post(watcher, 4096, unloaded, 1);
    BuildLinks();
    // Unloading must bring back the narrow input place, 11 wide, and not the 12 of the state
    // without an input.
    ASSERT_TRUE(WaitUntil([&] { return meter() == cZEMScreenScaling::GetScaledGeometry(84, 21, 11, 93); }));
    EXPECT_FALSE(ui->mPreampModelLogo->isVisibleTo(mWest));
}

TEST_P(WestProcessingForm, AReleaseInAQuarterOpensItsProcessingTab_TheFiltersTakeTheRotary)
{
    Make();
    const Ui_cWestProcessingForm* ui = mWest->GetUi();
    // Each area is paired with the full list of calls expected. For the filters the tab must open
    // first and the filter take the rotary second; gain and trim share tab 0 and make no filter
    // call.
    const std::pair<QWidget*, std::vector<std::string>> cases[] = {
        {ui->mGainSelInvisible, {"tab 0"}},
        {ui->mTrimSelInvisible, {"tab 0"}},
        {ui->mHPFSelInvisible, {"tab 10", "filter HPF"}},
        {ui->mLPFSelInvisible, {"tab 10", "filter LPF"}},
    };
    for (const auto& c : cases)
    {
        // Calls pile up in the vector, so it is emptied before each release to keep the cases
        // apart.
        mTabs.mCalls.clear();
        ReleaseIn(c.first);
        EXPECT_EQ(mTabs.mCalls, c.second) << c.first->objectName().toStdString();
    }
    // A press alone opens nothing.
    mTabs.mCalls.clear();
    QTest::mousePress(ui->mGainSelInvisible, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(mTabs.mCalls.empty());
    // Ends the press, so that no mouse button is left down when the form is deleted.
    QTest::mouseRelease(ui->mGainSelInvisible, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

TEST_P(WestProcessingFormBehaviour, LosingTheGainQuarterLetsGoOfTheTouchScreenRotary)
{
    cChannel* input = Channel(eChannelStripInput, 0);
    Patch(input, Inputs(cSocket::LOC_TARVEX_LOCAL)[0]->GetSendPoint());
    Make();
    mHolder->SetCurrentlySelectedChannel(input);
    cExternalControllerManager* controllers = mHolder->GetExternalControllerManager();
    ASSERT_NE(controllers, nullptr);
    mWest->GetGainRotary()->PublicRequestConnection();
    Settle();
    // An ASSERT because the last check only asks that the rotary is not attached; without this it
    // would also pass if the rotary had never been connected.
    ASSERT_EQ(controllers->GetAttachedWidget(), mWest->GetGainRotary());
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 1));
    // Input 1 goes on the muted source and is then selected again, so the result is read in a
    // state without a gain quarter. The check leaves open whether another widget has taken the
    // controller.
    Patch(Channel(eChannelStripInput, 1), Points()->GetMutedSourcePoint());
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 1));
    EXPECT_NE(controllers->GetAttachedWidget(), mWest->GetGainRotary());
}

// The surface's reset key leaves a reset pending: over the selected input,
// fed from a socket with a preamp, the gain, trim, HPF and LPF quarters each
// offer their target from the holder's manager; when the task ends they go.
TEST_P(WestProcessingFormBehaviour, AResetPendingOffersEachQuarterOfTheSelectedInput_TheEndHidesThem)
{
    cChannel* input = Channel(eChannelStripInput, 0);
    Patch(input, Inputs(cSocket::LOC_TARVEX_LOCAL)[0]->GetSendPoint());
    Make();
    mHolder->SetCurrentlySelectedChannel(input);
    cUICopyPasteResetManager* manager = mHolder->GetCopyPasteResetManager();
    ASSERT_NE(manager, nullptr);
    // Posts the task as one byte to the manager's own handle, the way a message from the network
    // would arrive, then lets it be handled before the highlights are read.
    const auto pending = [&](eCopyPasteResetTask task) {
        const UBYTE value = UBYTE(task);
        Post(manager->GetHandle(), cUICopyPasteResetManager::cPendingTaskMethod, &value, 1);
        Pump();
        Settle();
    };
    const auto shown = [&] {
        std::string quarters;
        // One character per quarter, in the order of eQuarter: gain, trim, HPF, LPF. isVisible()
        // also needs the form itself to be shown, which Make sees to.
        for (int k = 0; k < 4; ++k)
            quarters += mWest->GetCPRHighlight(cWestProcessingForm::eQuarter(k))->isVisible() ? "x" : "-";
        return quarters;
    };

    pending(RESET_TASK);
    EXPECT_EQ(shown(), "xxxx") << "gain, trim, HPF, LPF";
    pending(NO_TASK);
    EXPECT_EQ(shown(), "----");
}

// Each control's driver by its network name and range in words, and each
// quarter's copy/paste/reset target, highlight name and listen point.
TEST_P(WestProcessingFormBehaviour, EachDriverTakesItsRange_EachQuarterItsTargetAndListenPoint)
{
    Make();
    struct sDriver
    {
        const char* mName;
        UWORD mLower, mUpper;
    };
    // The rotary and the text field of one value must share a range, or they would limit it
    // differently. The two filters start at the same lowest word, and the LPF reaches higher.
    const sDriver drivers[] = {
        {"West Preamp Gain Rotary", 0x8500, 0xBC00},      {"West Preamp Gain Textfield", 0x8500, 0xBC00},
        {"West Preamp Trim Rotary", 0x6800, 0x9800},      {"West Preamp Trim Textfield", 0x6800, 0x9800},
        {"West Preamp HPF Freq Textfield", 10699, 41314}, {"West Preamp LPF Freq Textfield", 10699, 56622}};
    for (const sDriver& expected : drivers)
        ExpectDriverRange(mWest, expected.mName, expected.mLower, expected.mUpper);
    struct sQuarter
    {
        cWestProcessingForm::eQuarter mQuarter;
        int mTarget;
        const char* mName;
        int mListen;
    };
    // Targets and listen points are compared as plain numbers, so reordering either enum shows up
    // here. The listen points don't follow the quarters' order: the filters have 1 and 2, gain and
    // trim 3 and 4.
    const sQuarter quarters[] = {{cWestProcessingForm::eQuarter(0), 5, "PreampCPRHighlight", 3},
                                 {cWestProcessingForm::eQuarter(1), 6, "TrimCPRHighlight", 4},
                                 {cWestProcessingForm::eQuarter(2), 10, "HPFCPRHighlight", 1},
                                 {cWestProcessingForm::eQuarter(3), 11, "LPFCPRHighlight", 2}};
    for (const sQuarter& expected : quarters)
    {
        SCOPED_TRACE(expected.mName);
        EXPECT_EQ(int(mWest->GetCPRHighlight(expected.mQuarter)->GetTarget()), expected.mTarget);
        EXPECT_EQ(mWest->GetCPRHighlight(expected.mQuarter)->objectName(), QString::fromLatin1(expected.mName));
        EXPECT_EQ(int(mWest->GetListenHighlight(expected.mQuarter)->GetMonitorSourcePoint()), expected.mListen);
    }
}

TEST_P(WestProcessingForm, Gallery_DividersAndHighlightsWhereTheLayoutPutsThem)
{
    MakeOnAPatchedInput();
    const double s = Scale();
    const QImage picture = mWest->grab().toImage();
    // Design rows are scaled and cut to whole pixels: 135 at 1.5 is 202.5 and is probed at row
    // 202. The colour must match exactly, so a divider one pixel off fails.
    for (int y : {135, 271, 407})
        EXPECT_EQ(QColor(picture.pixel(At(50), int(y * s))), QColor(128, 130, 133)) << "divider at " << y;
    const int heights[] = {0, 136, 271, 406};
    for (int k = 0; k < cWestProcessingForm::NUMBER_OF_QUARTERS; ++k)
    {
        // Where each product is cut to an int matters to the pixel. At 1.0 the tops are 0, 136,
        // 271 and 406 and the size 114 by 136. At 1.5 quarter 1 starts at int(202.875 + 1) = 203
        // and is int(811 / 4.0 + 1) = 203 high.
        const QRect expected(-int(3 * s), k == 0 ? 0 : int(541 * s * k / 4 + 1), int(3 * s + int(111 * s)),
                             int(int(541 * s) / 4.0 + 1));
        const QRect cpr = mWest->GetCPRHighlight(cWestProcessingForm::eQuarter(k))->geometry();
        EXPECT_EQ(cpr, expected) << k;
        EXPECT_EQ(mWest->GetListenHighlight(cWestProcessingForm::eQuarter(k))->geometry(), cpr) << k;
        // At the design scale the result is also held against plain numbers, so a mistake in the
        // formula above cannot hide itself.
        if (s == 1.0)
            EXPECT_EQ(cpr, QRect(-3, heights[k], 114, 136)) << k;
    }
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("WestProcessingForm") + Suffix()));
}

// The two filter quarters draw their filter under the label, the curve
// hanging from 0 dB near the top and filled down to the bottom edge: green
// for the high-pass and yellow for the low-pass while in, grey while out; the
// stop band shows the dark plotting area.
TEST_P(WestProcessingForm, TheFilterQuartersDrawTheirCurves_FilledWhileInAndGreyWhileOut)
{
    MakeOnAPatchedInput();
    // The payload's length is whatever the vector holds: two bytes for a frequency, one for in or
    // out. ASSERT_NE leaves by a plain return, so the lambda must return nothing, and a failed
    // lookup ends this call but not the test.
    const auto post = [&](const char* name, UWORD method, std::vector<UBYTE> payload) {
        const UWORD handle = gRegistryRouter->LookupHandle(name);
        ASSERT_NE(handle, KVNet::cNoHandle) << name;
        Post(handle, method, payload.data(), int(payload.size()));
        Pump();
    };
    const auto word = [](double hz) {
        const UWORD w = FreqToUWORD(hz);
        return std::vector<UBYTE>{UBYTE(w >> 8), UBYTE(w)};
    };
    // The high-pass at 100 Hz, the low-pass at 5 kHz.
    post("West Preamp HPF Graph", 4098, word(100.0));
    // The method numbers differ between the graphs: 4097 is the frequency here, but the in/out
    // state on the HPF graph, whose frequency is 4098.
    post("West Preamp LPF Graph", 4097, word(5000.0));

    const QColor plotting(11, 11, 11);
    struct sFilter
    {
        const char* mWhat;
        cParametricWidget* mGraph;
        const char* mDriver;
        UWORD mBypassMethod;
        QColor mColour;
        double mPassHz;
        double mStopHz;
    };
    // The probes sit well clear of the corners. 1000 Hz is above the HPF's 100 Hz and below the
    // LPF's 5 kHz, so it passes both; 30 Hz and 15 kHz lie in the stop band of one each.
    const sFilter filters[] = {
        {"HPF", mWest->GetHPFGraph(), "West Preamp HPF Graph", 4097, QColor(110, 189, 70), 1000.0, 30.0},
        {"LPF", mWest->GetLPFGraph(), "West Preamp LPF Graph", 4096, QColor(243, 235, 40), 1000.0, 15000.0},
    };
    // Both filters are checked in, then both out. A payload of 1 means out, and the in state is
    // sent too, so neither relies on how the graph starts.
    for (bool out : {false, true})
        for (const sFilter& filter : filters)
        {
            SCOPED_TRACE(std::string(filter.mWhat) + (out ? " out" : " in"));
            ASSERT_NE(filter.mGraph, nullptr);
            post(filter.mDriver, filter.mBypassMethod, {UBYTE(out ? 1 : 0)});
            Settle();
            // The room below the label, not a graph of no size.
            const QWidget* holder = filter.mGraph->parentWidget();
            EXPECT_EQ(filter.mGraph->width(), holder->width());
            EXPECT_GT(filter.mGraph->height(), holder->height() / 2);
            EXPECT_TRUE(filter.mGraph->isVisibleTo(mWest));

            const QImage picture = mWest->grab().toImage();
            const int middle = filter.mGraph->height() / 2;
            // Turns a frequency into a point on the form: the graph gives the x for the word, the
            // y is half its height, and the result is mapped to the form because the picture is of
            // the whole form.
            const auto at = [&](double hz) {
                return filter.mGraph->mapTo(mWest,
                                            QPoint(int(filter.mGraph->GetGraphPosFromFreq(FreqToUWORD(hz))), middle));
            };
            // The fill is translucent, so the pixel is compared with its blend over the plotting
            // colour. With ordinary alpha blending, the HPF's green at 100 of 255 over 11, 11, 11
            // comes to about 50, 81, 34.
            const QColor fill = out ? QColor(82, 87, 92, 150)
                                    : QColor(filter.mColour.red(), filter.mColour.green(), filter.mColour.blue(), 100);
            const QPoint pass = at(filter.mPassHz);
            const QPoint stop = at(filter.mStopHz);
            EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(pass), ColourProbe::Over(fill, plotting), 4))
                << ColourProbe::Describe(picture.pixelColor(pass)) << " in the pass band";
            EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(stop), plotting, 4))
                << ColourProbe::Describe(picture.pixelColor(stop)) << " in the stop band";
            // Near the top the pass band is filled too: 0 dB hangs 2.5 pixels down.
            const QPoint top = filter.mGraph->mapTo(
                mWest, QPoint(pass.x() - filter.mGraph->mapTo(mWest, QPoint()).x(), filter.mGraph->height() / 6));
            // The probe is a sixth of the way down the graph. Its x was taken back from form to
            // graph coordinates by subtracting the graph's own offset before mapping, otherwise
            // the offset would count twice.
            EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(top), ColourProbe::Over(fill, plotting), 4))
                << ColourProbe::Describe(picture.pixelColor(top)) << " near the top";
            // The LPF comes second in each round, so by now both filters are in the same state,
            // and one picture shows both in or both out.
            if (filter.mGraph == mWest->GetLPFGraph())
                EXPECT_TRUE(
                    Gallery::Save(picture, QStringLiteral("TouchScreenGallery"),
                                  QStringLiteral("WestProcessingFormFilters") + (out ? "Out" : "In") + Suffix()));
        }
}
