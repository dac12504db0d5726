/*
 * Drives the user interface's channel model through configuration changes and checks what its
 * channels then are, own and tell. The fixture keeps the current settings in mConfiguration and
 * builds names, points and channels on it in that order, each layer given a raw pointer to the one
 * below. A test fills mConfiguration, calls Build, and passes later changes through NewMixer or
 * NewInput, which update the source first, then the points, then the channels. Two tests also
 * deliver a patch table from a second thread in the middle of a change, to pin down the locking.
 * Indices in the code count from 0, while the texts shown to the user count from 1.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using cChannelConfiguration = cTestConfigurationSource;

// Sixteen FX units whose short-send flags a test announces; a unit announces
// through its object name ("short" or "long").
class cStandInFXUnits : public iChannelFXUnits
{
public:
    // The array starts out with null pointers, so each unit needs its object before anything can
    // ask or connect to it.
    cStandInFXUnits()
    {
        for (auto& unit : mUnits)
            unit = std::make_unique<QObject>();
    }
    // A unit that has not announced anything has no object name yet and so reads as not short. The
    // index is used unchecked and must lie in 0..15.
    bool IsSendShort(UBYTE unit) const override { return mUnits[unit]->objectName() == "short"; }
    // One flag serves both directions: a unit announced short is short as a send and as a return.
    bool IsReturnShort(UBYTE unit) const override { return IsSendShort(unit); }
    QMetaObject::Connection ConnectSendShort(UBYTE unit, QObject* context,
                                             std::function<void(bool)> slot) const override
    {
        // The connection is tied to the context object, so Qt drops it when that object dies; the
        // returned handle lets the caller end it earlier. The slot is copied into the lambda
        // because the parameter is gone by the time a name changes.
        return QObject::connect(mUnits[unit].get(), &QObject::objectNameChanged, context,
                                [slot](const QString& name) { slot(name == "short"); });
    }
    QMetaObject::Connection ConnectReturnShort(UBYTE unit, QObject* context,
                                               std::function<void(bool)> slot) const override
    {
        return ConnectSendShort(unit, context, std::move(slot));
    }
    // Qt emits objectNameChanged only when the name really differs, so announcing the same state
    // twice notifies once. A test that needs a second notification has to announce the opposite
    // state in between.
    void Announce(int unit, bool shortSend) { mUnits[std::size_t(unit)]->setObjectName(shortSend ? "short" : "long"); }

private:
    // Held by pointer because a QObject can be neither copied nor moved. The units live as long as
    // this object, so it has to outlive the channels connected to them.
    std::array<std::unique_ptr<QObject>, 16> mUnits;
};

// Gives the flags in the log entries their fixed form, so "Visible 0" stands for
// IsVisibleChanged(false).
std::string Flag(bool value)
{
    return value ? "1" : "0";
}

// The channel's notifications in the order they come, with their values,
// for as long as the listening object lives (declared after the log).
void Record(cChannel* channel, std::vector<std::string>& log, QObject& listening)
{
    // Each connection below gets its own copy of this lambda, but all copies refer to the one log.
    // The log must therefore neither move nor die while the listening object is alive.
    auto add = [&log](std::string entry) { log.push_back(std::move(entry)); };
    QObject::connect(channel, &cChannel::ChannelStripKeyChanged, &listening, [add] { add("Key"); });
    QObject::connect(channel, &cChannel::IsValidChanged, &listening, [add](bool v) { add("Valid " + Flag(v)); });
    QObject::connect(channel, &cChannel::IsVisibleChanged, &listening, [add](bool v) { add("Visible " + Flag(v)); });
    QObject::connect(channel, &cChannel::ShortNameChanged, &listening,
                     [add](const QString& s) { add("Short " + s.toStdString()); });
    QObject::connect(channel, &cChannel::reallyShortNameChanged, &listening,
                     [add](const QString& s) { add("ReallyShort " + s.toStdString()); });
    QObject::connect(channel, &cChannel::StereoChanged, &listening, [add](bool v) { add("Stereo " + Flag(v)); });
    // NameChanged is overloaded, so the address of the signal has to be picked by its QString
    // signature.
    QObject::connect(channel, QOverload<QString>::of(&cChannel::NameChanged), &listening,
                     [add](const QString& s) { add("Name " + s.toStdString()); });
    QObject::connect(channel, &cChannel::LeftHandSideChanged, &listening, [add](bool v) { add("Left " + Flag(v)); });
    QObject::connect(channel, &cChannel::ChannelNameChanged, &listening,
                     [add](const QString& s, cChannel*) { add("ChannelName " + s.toStdString()); });
    // The colour goes into the log as the number of its enumerator; the QColor and the channel
    // pointer that come with it are not compared.
    QObject::connect(
        channel, &cChannel::ChannelColourChanged, &listening,
        [add](eLCDBacklightColours c, const QColor&, cChannel*) { add("ChannelColour " + std::to_string(int(c))); });
    QObject::connect(channel, &cChannel::ChannelNumberStringChanged, &listening,
                     [add](const QString& s) { add("Number " + s.toStdString()); });
    QObject::connect(channel, &cChannel::partChanged, &listening,
                     [add](const QString& s) { add("Part " + s.toStdString()); });
    QObject::connect(channel, &cChannel::IsShortFXSendChanged, &listening,
                     [add](bool v) { add("ShortSend " + Flag(v)); });
}

// Brings up everything below the channel manager and leaves mChannels null, so that a test can
// choose the configuration first and then call Build. A test that uses Input, Mix or SecondOf
// before Build would go through a null pointer.
class ChannelManagerTest : public cRouterFixture
{
protected:
    // The router must be up before the managers, which are objects on it. The configuration source
    // is registered before them too, so that it can already answer while they are being built.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
    }
    void TearDown() override
    {
        // Taken down against the order of building: the channels were given a raw pointer to the
        // point manager, and the point manager one to the name manager.
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        // Runs what the managers left queued while the router still exists, since the base class
        // takes the router down last.
        Pump();
        // The source is a member of this fixture and dies with it, so the static registration must
        // not keep its address for the next test.
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cRouterFixture::TearDown();
    }
    // Every strip takes its default name (its number) and colour, as a
    // fresh engine gives them.
    void DefaultNamesAndColours()
    {
        // The types are walked as plain integers, from inputs (1) to MIDI (16), with as many
        // strips for each as the name manager counts for it.
        for (int type = eChannelStripInput; type <= eChannelStripMIDI; ++type)
            for (int n = 0; n < cUINameColourManager::GetCount(eChannelStripType(type)); ++n)
            {
                const sChannelStripKey key{eChannelStripType(type), UBYTE(n)};
                // The default name is the strip number counted from 1: key number 4 of the inputs
                // is called "5", which is the name the signal test expects for it.
                mNames->PerformNameTask(cUINameColourManager::CreateDefaultNameTask(key));
                mNames->PerformColourTask(sUINCMColourTask(key));
            }
    }
    // Builds the channels on the settings mConfiguration holds at this moment. The FX units are
    // the one service supplied here, handed over by address; the other services keep their
    // defaults.
    void Build()
    {
        sChannelServices services;
        services.mFXUnits = &mFXUnits;
        mChannels =
            std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput, services);
    }
    // The engine's new configuration, passed on as the holder does.
    void NewMixer(const sMixerConfigurationSettings& mixer)
    {
        // The source changes first because the point manager's call carries no settings: whoever
        // asks the source during either call must already get the new ones. The points go before
        // the channels, which claim them.
        mConfiguration.mMixer = mixer;
        mPoints->NewMixerConfiguration();
        mChannels->NewMixerConfiguration(mixer, mConfiguration.mInput, false);
    }
    // Neither manager gets the settings as an argument here, so storing them in the source first
    // is what makes the change visible at all.
    void NewInput(const sInputConfigurationSettings& input)
    {
        mConfiguration.mInput = input;
        mPoints->NewInputConfiguration();
        mChannels->NewInputConfiguration();
    }
    // The model on a mixer configuration, with input pair 1 stereo.
    void BuildWithTheFirstPairStereo(const sMixerConfigurationSettings& mixer)
    {
        // Entry p of mPairIsStereo joins inputs 2p and 2p + 1, so entry 0 makes Input(0) the left
        // half and Input(1) the right half. Both settings are in place before Build, so the
        // channels are constructed on them rather than changed to them.
        mConfiguration.mMixer = mixer;
        sInputConfigurationSettings pair1;
        pair1.mPairIsStereo[0] = 1;
        mConfiguration.mInput = pair1;
        Build();
    }
    // The second strip of a type (its left half), so that its number is not
    // 0; the first when there is only one.
    cChannel* SecondOf(eChannelStripType type) const
    {
        // Mono channels count as left halves as well, so this works for both sorts: two mono
        // groups give the strip with number 1, and a single main pair gives its left half, number
        // 0.
        QList<cChannel*> left;
        for (cChannel* channel : mChannels->GetChannels(type))
            if (channel->IsLeftHandSide())
                left.append(channel);
        // QList::value answers an index beyond the list with a null pointer, so a type with no
        // strips yields null here. Callers check for that before they use the result.
        return left.size() > 1 ? left[1] : left.value(0);
    }
    // n counts from 0, so Input(4) is the one shown as input 5. The list is indexed unchecked,
    // with 0..127 as the valid range.
    cChannel* Input(int n) const { return mChannels->GetAllInputChannels()[n]; }
    // n is the place of the mix among the buses, not a strip number: which strip Mix(n) carries
    // depends on the configuration in force and can change with NewMixer.
    cChannel* Mix(int n) const { return mChannels->GetAllMixOutputChannels()[n]; }
    cAudioSendPoint* Send(eAudioSourceType type, int number) const
    {
        return mPoints->GetSendPoint(type, UWORD(number));
    }
    cAudioReceivePoint* Receive(eAudioTargetType type, int number) const
    {
        return mPoints->GetReceivePoint(type, UWORD(number));
    }
    // Builds settings from a row of numbers, so that a test can state its whole bus layout in one
    // line. All eleven values are needed, because the entries are read without a check on the
    // length. Note the matrices: stereo comes before mono there, unlike the groups, FX sends and
    // auxes.
    static sMixerConfigurationSettings Mixer(std::initializer_list<int> counts)
    {
        // Mono groups, stereo groups, mono FX, stereo FX, mono auxes, stereo
        // auxes, main mode, main stereo, stereo matrices, mono matrices, PAFLs.
        std::vector<int> c(counts);
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = UBYTE(c[0]);
        mixer.mNumberOfStereoGroups = UBYTE(c[1]);
        mixer.mNumberOfMonoFXSends = UBYTE(c[2]);
        mixer.mNumberOfStereoFXSends = UBYTE(c[3]);
        mixer.mNumberOfMonoAuxes = UBYTE(c[4]);
        mixer.mNumberOfStereoAuxes = UBYTE(c[5]);
        // The main mode decides how many mixes the mains take: two in mode 1, three in modes 2 to
        // 4 and six in mode 5, as the table of main parts below spells out.
        mixer.mMainMixMode = eMainMixMode(c[6]);
        mixer.mMainLRStereo = c[7] != 0;
        mixer.mNumberOfStereoMatrices = UBYTE(c[8]);
        mixer.mNumberOfMonoMatrices = UBYTE(c[9]);
        mixer.mNumberOfPAFLs = UBYTE(c[10]);
        return mixer;
    }

    // The configuration and the FX units are declared before the managers because members are
    // destroyed in reverse: even if TearDown did not run to its end, what the managers point to
    // would outlive them.
    cChannelConfiguration mConfiguration;
    cStandInFXUnits mFXUnits;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
};
} // namespace

// What a channel tells, in order, when a configuration changes under it.
TEST_F(ChannelManagerTest, SyncStateSignalsInOrderOverConfigurations)
{
    // All 64 buses: 16 mono groups, 8 stereo groups, 8 mono auxes, 4 stereo
    // auxes, stereo LR mains, one PAFL pair, 4 mono and 4 stereo matrices.
    const sMixerConfigurationSettings full = Mixer({16, 8, 0, 0, 8, 4, 1, 1, 4, 4, 1});
    // Stereo kinds count two mixes each: 16 + 2*8 + 8 + 2*4 + 2 mains + 2*4 + 4 + 2 PAFL = 64. The
    // last row below needs this total, since Mix(63) has a strip only when all buses are in use.
    ASSERT_EQ(full.GetNumberOfMixes(), 64);
    sInputConfigurationSettings pair3;
    pair3.mPairIsStereo[2] = 1;

    // mInput says which list mNumber indexes, the inputs or the mixes. mExpected is the complete
    // log, so a missing, extra or swapped notification fails the row.
    struct sRow
    {
        const char* mWhat;
        bool mInput;
        int mNumber;
        std::vector<std::string> mExpected;
    };
    // Only real changes are told. Mix 21 was a stereo left half before and stays one, so its row
    // has neither "Stereo" nor "Left". Mix 64 shows the order inside one change: it turns visible
    // with its new key, and invisible again once it learns that it is a right half. A mono strip
    // has an empty part text.
    const std::vector<sRow> rows = {
        {"input 5 becomes the left half of 5/6", true, 4, {"Stereo 1", "Name 5", "Left 1", "Number 5/6", "Part L"}},
        // The names read the engine's new pairing already: the right half's
        // name is its left's before it syncs.
        {"input 6 becomes the right half, named by its left",
         true,
         5,
         {"Visible 0", "Stereo 1", "Name 5", "Left 0", "Number 5/6", "Part R"}},
        {"mix 64 comes into being as the right half of stereo matrix 4",
         false,
         63,
         {"Key", "Visible 1", "Valid 1", "Short StMtx4", "ReallyShort SMtx4", "Visible 0", "Stereo 1", "Name 4",
          "Left 0", "ChannelName 4", "Name 4", "ChannelColour 5", "Number 4", "Part R"}},
        {"mix 21 moves from the left main to the left of stereo group 3",
         false,
         20,
         {"Key", "Short StGrp3", "ReallyShort StGp3", "ChannelName 3", "Name 3", "ChannelColour 4", "Number 3",
          "Part L"}},
        {"mix 16 moves from mono aux 6 to mono group 16",
         false,
         15,
         {"Key", "Short Grp16", "ReallyShort Grp16", "ChannelName 16", "Name 16", "ChannelColour 4", "Number 16",
          "Part "}},
    };
    // The names are set before the channels exist and the recording starts after Build, so the
    // logs hold the effects of the two changes and nothing from the construction.
    DefaultNamesAndColours();
    Build();
    // Sized in one go: Record keeps a reference to its element, and growing the vector later would
    // move the logs away from under the connections. It is declared before the listening object so
    // that it is destroyed after it.
    std::vector<std::vector<std::string>> logs(rows.size());
    QObject listening;
    for (std::size_t i = 0; i < rows.size(); ++i)
        Record(rows[i].mInput ? Input(rows[i].mNumber) : Mix(rows[i].mNumber), logs[i], listening);
    // Both changes run before any log is compared. This also proves that the mixer change adds
    // nothing to the logs of the inputs, and the input change nothing to those of the mixes.
    NewInput(pair3);
    NewMixer(full);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(logs[i], rows[i].mExpected) << rows[i].mWhat;

    // The hidden right half shares the pair's texts: the short name shows both numbers, while the
    // really short one shows only the left's, 5.
    EXPECT_EQ(Input(5)->ShortName(), "StIp5/6");
    EXPECT_EQ(Input(5)->reallyShortName(), "SIp5");
    EXPECT_FALSE(Input(5)->isVisible());
    EXPECT_EQ(Input(4)->GetPairedChannel(), Input(5));
    // Input 7 is the left place of the next pair, which is still mono, so it has no partner.
    EXPECT_EQ(Input(6)->GetPairedChannel(), nullptr);
}

// The main mix modes give the mains their parts; a mix the configuration
// does not hold has no strip and owns nothing.
TEST_F(ChannelManagerTest, MainsTakeTheirPartsFromTheMainMode)
{
    // mParts also gives the number of mains: the loop reads as many mixes as the row has parts.
    struct sRow
    {
        int mMode;
        bool mStereo;
        std::vector<std::string> mParts;
    };
    // Each mode appears with mono and with stereo mains, to show that the part texts follow the
    // mode alone and not the stereo flag.
    const std::vector<sRow> rows = {
        {1, false, {"L", "R"}},
        {1, true, {"L", "R"}},
        {2, false, {"L", "R", "M"}},
        {2, true, {"L", "R", "M"}},
        {3, false, {"L", "R", "M"}},
        {3, true, {"L", "R", "M"}},
        {4, false, {"L", "R", "C"}},
        {4, true, {"L", "R", "C"}},
        {5, false, {"L", "R", "C", "LFE", "sL", "sR"}},
        {5, true, {"L", "R", "C", "LFE", "sL", "sR"}},
    };
    Build();
    for (const sRow& row : rows)
    {
        // The two mono groups take mixes 0 and 1, so the mains start at mix 2 in every row and
        // main n is Mix(n + 2).
        sMixerConfigurationSettings mixer = Mixer({2, 0, 0, 0, 0, 0, row.mMode, row.mStereo, 0, 0, 0});
        NewMixer(mixer);
        std::vector<std::string> parts;
        for (int mix = 2; mix < 2 + int(row.mParts.size()); ++mix)
            parts.push_back(Mix(mix)->GetPart().toStdString());
        EXPECT_EQ(parts, row.mParts) << "mode " << row.mMode << " stereo " << row.mStereo;
    }
    // Mode 5 with stereo mains: pairs 0/1 and 4/5, the centre and LFE mono.
    EXPECT_TRUE(Mix(2)->IsStereo());
    // These checks read the layout of the last row, which is still in force. Mix(4) is main 2, the
    // centre, and stays mono although the stereo flag is set.
    EXPECT_FALSE(Mix(4)->IsStereo());
    // Mix 6 is main 6 - 2 = 4, and mix 7 is accordingly source number 5.
    EXPECT_EQ(Mix(6)->GetChannelStripKey(), sChannelStripKey(eChannelStripMain, 4));
    EXPECT_EQ(Mix(7)->GetMixSourceNumber(), 5);
    // Mix 3 is the right half of mains 0 and 1 and shows the number text of the pair, not one of
    // its own.
    EXPECT_EQ(Mix(3)->GetChannelNumberString(), "1/2");

    // Two groups and six mains use mixes 0 to 7, so mix 40 lies far beyond the configuration. The
    // channel object exists all the same: the list keeps its length and the channel merely becomes
    // invalid.
    cChannel* unused = Mix(40);
    EXPECT_FALSE(unused->IsValid());
    EXPECT_FALSE(unused->isVisible());
    EXPECT_TRUE(unused->GetReceivePoints().isEmpty());
    EXPECT_TRUE(unused->GetSendPoints().isEmpty());
    // HasPEQ goes by the kind of channel, here a mix, and not by whether the channel holds a strip
    // at the moment.
    EXPECT_TRUE(unused->HasPEQ());
}

// Monitors: the wedge, and the IEM whose monitor 1 is the left half; mute
// groups: DCA strips 24..31 with a fixed name and colour of their own.
TEST_F(ChannelManagerTest, MonitorsAndMuteGroupsKeepTheirOwnRules)
{
    Build();
    // The list has three entries: the wedge, then the left and the right half of the IEM. Both
    // halves carry the same strip key, so the side is what tells them apart.
    const QList<cChannel*> monitors = mChannels->GetMonitorChannels();
    EXPECT_EQ(monitors[0]->GetChannelStripKey(), sChannelStripKey(eChannelStripMonoWedge, 0));
    EXPECT_FALSE(monitors[0]->IsStereo());
    EXPECT_EQ(monitors[1]->GetChannelStripKey(), sChannelStripKey(eChannelStripStereoIEM, 0));
    EXPECT_TRUE(monitors[1]->IsLeftHandSide());
    EXPECT_TRUE(monitors[1]->isVisible());
    EXPECT_FALSE(monitors[2]->IsLeftHandSide());
    EXPECT_EQ(monitors[1]->GetPairedChannel(), monitors[2]);
    // A point's parent is the channel that claimed it. The IEM has one source type for both sides,
    // with number 0 for the left and 1 for the right.
    EXPECT_EQ(Send(eAudioSourceStereoIEMOutput, 0)->GetParent(), monitors[1]);
    EXPECT_EQ(Send(eAudioSourceStereoIEMOutput, 1)->GetParent(), monitors[2]);
    EXPECT_EQ(Send(eAudioSourceMonoWedgeOutput, 0)->GetParent(), monitors[0]);
    EXPECT_EQ(monitors[1]->ShortName(), "PAFL");
    EXPECT_EQ(QString(monitors[2]->GetMixerName()), "Monitor Mixer");

    // The 24 DCAs come first in the numbering of the DCA strips, so mute group i (from 0) is DCA
    // strip 24 + i.
    cChannel* group1 = mChannels->GetMuteGroupChannels()[0];
    EXPECT_EQ(group1->GetChannelNumber(), 24);
    EXPECT_EQ(group1->GetChannelStripKey(), sChannelStripKey(eChannelStripDCA, 24));
    EXPECT_EQ(group1->GetName(), "Mute Group 1");
    EXPECT_EQ(int(group1->GetColour()), 0);
    EXPECT_EQ(group1->GetQColour(), QColor(45, 45, 45));
    EXPECT_EQ(group1->GetQColour().alpha(), 255);
    // Neither call may have any effect: the same name and colour as before are expected right
    // after them.
    group1->SetName("Drums");
    group1->SetColour(eLCDBacklightColours(3));
    EXPECT_EQ(group1->GetName(), "Mute Group 1");
    EXPECT_EQ(int(group1->GetColour()), 0);
    EXPECT_EQ(QString(group1->GetMixerName()), "DCA Levels and Mutes");
}

// The points each kind claims, in the order of the claims, and what a
// channel owns after the configuration exchanges two mix channels' strips.
TEST_F(ChannelManagerTest, ChannelsClaimTheirStripsPoints)
{
    // The layout is two mono groups on mixes 0 and 1, one stereo group on 2 and 3, and the mains
    // on 4 and 5. It is set before Build, so the first claims come from construction and the later
    // ones from a change.
    mConfiguration.mMixer = Mixer({2, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0});
    Build();
    // QList compares element by element, so this fixes the order of the claims as well as their
    // number.
    EXPECT_EQ(Input(3)->GetReceivePoints(), (QList<cAudioReceivePoint*>{Receive(eAudioTargetInputChannelSource, 3),
                                                                        Receive(eAudioTargetInputVirtualSource, 3),
                                                                        Receive(eAudioTargetInputInsertReturnA, 3),
                                                                        Receive(eAudioTargetInputInsertReturnB, 3)}));
    EXPECT_EQ(Input(3)->GetSendPoints(),
              (QList<cAudioSendPoint*>{Send(eAudioSourceDirectOutput, 3), Send(eAudioSourceInsertSend1, 3),
                                       Send(eAudioSourceInsertSend2, 3)}));
    EXPECT_EQ(Input(3)->GetChannelStart(), Receive(eAudioTargetInputChannelSource, 3));
    // An input with nothing patched to it answers with the muted source point rather than null, so
    // a caller can use the result directly.
    EXPECT_EQ(Input(3)->GetInputSource(), mPoints->GetMutedSourcePoint());
    // Mixes 2 and 3: the stereo group pair.
    EXPECT_EQ(Mix(3)->GetReceivePoints(),
              (QList<cAudioReceivePoint*>{Receive(eAudioTargetStereoGroupExternalInputR, 0),
                                          Receive(eAudioTargetStereoGroupInsertReturnR, 0)}));
    // The two directions number a stereo strip differently. Receive points have separate types for
    // L and R and use the strip number, here 0; send points share one type and count the halves,
    // here 2*0 + 1 = 1.
    EXPECT_EQ(Mix(3)->GetSendPoints(), (QList<cAudioSendPoint*>{Send(eAudioSourceStereoGroupOutput, 1),
                                                                Send(eAudioSourceStereoGroupInsertSend, 1)}));
    EXPECT_EQ(mChannels->GetAllFXReturnChannels()[5]->GetReceivePoints(),
              QList<cAudioReceivePoint*>{Receive(eAudioTargetFXReturnSource, 5)});

    // The stereo group moves in front of the mono groups' place: mixes 0/1
    // and 2/3 swap strips and points.
    NewMixer(Mixer({0, 1, 0, 0, 2, 0, 1, 1, 0, 0, 0}));
    // The new layout is the stereo group on mixes 0 and 1 and two mono auxes on 2 and 3. The same
    // point objects now have other channels as parents, so each had to be released by one channel
    // and claimed by another.
    EXPECT_EQ(Mix(1)->GetChannelStripKey(), sChannelStripKey(eChannelStripStereoGroup, 0));
    EXPECT_EQ(Receive(eAudioTargetStereoGroupExternalInputR, 0)->GetParent(), Mix(1));
    EXPECT_EQ(Send(eAudioSourceMonoAuxOutput, 1)->GetParent(), Mix(3));
    // The configuration has no mono groups any more, so the point they used must end up without an
    // owner instead of keeping its old one.
    EXPECT_EQ(Receive(eAudioTargetMonoGroupExternalInput, 0)->GetParent(), nullptr);
}

TEST_F(ChannelManagerTest, LooksChannelsUpByKeyTypeAndVisibility)
{
    // The layout here: mono groups on mixes 0 and 1, mono FX sends on 2 and 3, mono auxes on 4 to
    // 11, and the stereo FX send on 12 and 13.
    BuildWithTheFirstPairStereo(Mixer({2, 0, 2, 1, 8, 0, 1, 1, 0, 0, 0}));
    // One key type covers two lists: numbers 0 to 23 lead to the DCAs and 24 to 31 to the mute
    // groups, so 26 is mute group 26 - 24 = 2.
    EXPECT_EQ(mChannels->GetChannel(eChannelStripDCA, 26), mChannels->GetMuteGroupChannels()[2]);
    // Two FX return channels share one strip, and the lookup gives the left one: strip 5 is
    // channel 2*5 = 10.
    EXPECT_EQ(mChannels->GetChannel(eChannelStripFXReturn, 5), mChannels->GetAllFXReturnChannels()[10]);
    // The number of a monitor key plays no part in the lookup; 7 finds the left half of the one
    // IEM there is.
    EXPECT_EQ(mChannels->GetChannel(eChannelStripStereoIEM, 7), mChannels->GetMonitorChannels()[1]);
    EXPECT_EQ(mChannels->GetChannel(eChannelStripMonoAux, 1), Mix(5));
    // The configuration holds eight auxes, numbered 0 to 7, so number 8 has no channel.
    EXPECT_EQ(mChannels->GetChannel(eChannelStripMonoAux, 8), nullptr);
    EXPECT_EQ(mChannels->GetChannels(eChannelStripDCA), mChannels->GetDCAChannels());
    // The list for the DCA type stops at the 24 DCAs, although a lookup by key also reaches the
    // mute groups.
    EXPECT_EQ(mChannels->GetChannels(eChannelStripDCA).size(), 24);

    const QList<cChannel*> auxes = mChannels->GetChannels(eChannelStripMonoAux);
    ASSERT_EQ(auxes.size(), 8);
    EXPECT_EQ(auxes[0], Mix(4));
    EXPECT_EQ(auxes[7], Mix(11));
    // The stereo FX send is represented by its left half, Mix(12); Mix(13) is its hidden right
    // half and does not appear.
    EXPECT_EQ(mChannels->GetVisibleFXSendChannels(), (QList<cChannel*>{Mix(2), Mix(3), Mix(12)}));
    // Of 128 inputs, the right half of the one stereo pair is hidden, which leaves 127.
    EXPECT_EQ(mChannels->GetVisibleInputChannels().size(), 127);
    EXPECT_FALSE(mChannels->GetVisibleInputChannels().contains(Input(1)));

    QList<cChannel*> list =
        mChannels->GetDCAChannels() + mChannels->GetMuteGroupChannels() + QList<cChannel*>{Input(0)};
    // The call takes the channels of the given type out of the list and keeps the rest. The mute
    // groups go too, because their strip keys are of the DCA type.
    mChannels->FilterChannelsByType(list, eChannelStripDCA);
    EXPECT_EQ(list, QList<cChannel*>{Input(0)});

    NewMixer(Mixer({2, 0, 2, 1, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(mChannels->GetChannels(eChannelStripMonoAux).isEmpty());
    // A key without a channel yields a null entry instead of being dropped, so the result stays
    // aligned with the keys that were asked for. Callers have to expect nulls in it.
    EXPECT_EQ(
        mChannels->GetChannels({sChannelStripKey(eChannelStripInput, 2), sChannelStripKey(eChannelStripMonoAux, 0)}),
        (QList<cChannel*>{Input(2), nullptr}));
}

// Keys come from the network: a number beyond its type's channels is no
// channel (traced), never a read beyond the arrays.
TEST_F(ChannelManagerTest, GetChannelBeyondItsArrayGivesNullAndATrace)
{
    Build();
    // mTraced separates two sorts of null answer: a bad key leaves an error in the trace, while
    // asking for no strip at all is legitimate and stays quiet.
    struct sRow
    {
        eChannelStripType mType;
        int mNumber;
        bool mTraced;
    };
    // 128 is the first number beyond the inputs, and 255 the largest a UBYTE can carry. Types 9
    // and 17 belong to no channel: 9 falls in the gap between the mains (8) and the mono matrices
    // (10), and 17 follows MIDI (16).
    const std::vector<sRow> rows = {
        {eChannelStripInput, 128, true}, {eChannelStripInput, 255, true},  {eChannelStripFXReturn, 16, true},
        {eChannelStripDCA, 32, true},    {eChannelStripMIDI, 32, true},    {eChannelStripNone, 0, false},
        {eChannelStripType(9), 0, true}, {eChannelStripType(17), 0, true},
    };
    for (const sRow& row : rows)
    {
        // A new capture for each row, so that an error traced by an earlier row cannot satisfy
        // this one.
        cTraceCapture trace;
        EXPECT_EQ(mChannels->GetChannel(row.mType, UBYTE(row.mNumber)), nullptr) << row.mType << ":" << row.mNumber;
        EXPECT_EQ(trace.Contains("ERROR"), row.mTraced) << row.mType << ":" << row.mNumber;
    }
    // The last valid numbers must still work, which catches a limit that is set one too low.
    EXPECT_EQ(mChannels->GetChannel(eChannelStripMIDI, 31), mChannels->GetMIDIStripChannels()[31]);
    EXPECT_EQ(mChannels->GetChannel(eChannelStripInput, 127), Input(127));
}

TEST_F(ChannelManagerTest, PreviousAndNextStepWithoutWrapping)
{
    sInputConfigurationSettings pair1;
    pair1.mPairIsStereo[0] = 1;
    mConfiguration.mInput = pair1;
    Build();
    const QList<cChannel*> monitors = mChannels->GetMonitorChannels();
    // Input(1) is a hidden right half and so not among the channels that are stepped through.
    // Going back from it stays put, and going on from it leads to the first visible input.
    EXPECT_EQ(mChannels->GetPreviousChannel(Input(1)), Input(1));
    EXPECT_EQ(mChannels->GetNextChannel(Input(1)), Input(0));
    EXPECT_EQ(mChannels->GetPreviousChannel(Input(0)), Input(0));
    // The hidden Input(1) is skipped, so the step goes from 0 to 2.
    EXPECT_EQ(mChannels->GetNextChannel(Input(0)), Input(2));
    EXPECT_EQ(mChannels->GetNextChannel(Input(127)), Input(127));
    // Monitors differ from inputs here: stepping goes through the IEM's hidden right half as well,
    // from entry 1 to entry 2.
    EXPECT_EQ(mChannels->GetNextChannel(monitors[0]), monitors[1]);
    EXPECT_EQ(mChannels->GetNextChannel(monitors[1]), monitors[2]);
    EXPECT_EQ(mChannels->GetNextChannel(monitors[2]), monitors[2]);
    EXPECT_EQ(mChannels->GetPreviousChannel(monitors[1]), monitors[0]);
    EXPECT_EQ(mChannels->GetPreviousChannel(monitors[0]), monitors[0]);
    // The last DCA has no successor: stepping stays inside its list and does not run on into the
    // mute groups, although these continue the strip numbers.
    cChannel* dca = mChannels->GetDCAChannels()[23];
    EXPECT_EQ(mChannels->GetNextChannel(dca), dca);
}

// An FX send follows its own unit only: after the configuration moves it to
// another unit, the unit it followed before no longer drives its flag.
TEST_F(ChannelManagerTest, AnFXSendLetsGoOfItsPreviousUnit)
{
    // Four mono FX sends take mixes 0 to 3, so Mix(2) is FX send 2 and follows unit 2.
    mConfiguration.mMixer = Mixer({0, 0, 4, 0, 0, 0, 1, 1, 0, 0, 0});
    Build();
    cChannel* send = Mix(2);
    ASSERT_EQ(send->GetFXUnitNumber(), 2);
    std::vector<std::string> log;
    QObject listening;
    Record(send, log, listening);
    // Two mono groups now come first and push the FX sends to mixes 2 to 5. The same channel
    // object becomes FX send 0 and has to move its connection from unit 2 to unit 0.
    NewMixer(Mixer({2, 0, 4, 0, 0, 0, 1, 1, 0, 0, 0}));
    ASSERT_EQ(send->GetChannelStripKey(), sChannelStripKey(eChannelStripMonoFXSend, 0));
    // Drops the notifications of the change itself, so that the checks below see just what the
    // announcements cause.
    log.clear();
    mFXUnits.Announce(2, true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(send->IsShortFXSend());
    // The entry must appear exactly once. A connection made twice for the same unit would show up
    // as a second "ShortSend 1".
    mFXUnits.Announce(0, true);
    EXPECT_EQ(log, std::vector<std::string>{"ShortSend 1"});
    EXPECT_TRUE(send->IsShortFXSend());
    EXPECT_FALSE(send->isHiddenFX());
    // A mix that is no FX send any more drops the flag and follows no unit.
    NewMixer(Mixer({4, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}));
    // Four mono groups now cover mixes 0 to 3, so this channel is a group. The flag was true until
    // here, so the change itself must have cleared it.
    EXPECT_FALSE(send->IsShortFXSend());
    // Unit 0 is short already, and announcing that again would emit nothing. Going through long
    // first makes both calls real notifications, so a connection left over would be noticed.
    mFXUnits.Announce(0, false);
    mFXUnits.Announce(0, true);
    EXPECT_FALSE(send->IsShortFXSend());
}

// The virtual-input switch of a right half moves to its left partner's
// intermediate, leaving its own first.
TEST_F(ChannelManagerTest, AVirtualInputSwitchLeavesItsOldIntermediateFirst)
{
    Build();
    // Created after Build, so it holds the link commands of the change and not those of the
    // construction.
    cLinkCommandRecorder links;
    sInputConfigurationSettings pair3;
    pair3.mPairIsStereo[2] = 1;
    NewInput(pair3);
    std::vector<std::string> channel6;
    // Other inputs and parameters send link commands too. Only those aimed at input 6's switch are
    // kept, in the order they were sent, as that order is what the test is about.
    for (const sParameterLinkingCommand& command : links.Commands())
        if (std::string(command.mDestinationPath) == "Channel 6 Virtual Input")
            channel6.push_back(std::string(command.mSourcePath) + (command.mRemove ? " remove" : " sync"));
    // If the new link came before the removal, the switch would for a moment be tied to two
    // intermediates at once.
    EXPECT_EQ(channel6, (std::vector<std::string>{"Virtual Sound Check Input Channel 06 - Intermediate remove",
                                                  "Virtual Sound Check Input Channel 05 - Intermediate sync"}));
}

// A table received on the pump while a configuration change runs waits for
// its end; the change takes no dispatch lock (the pump holds it here).
TEST_F(ChannelManagerTest, AReceivedTableWaitsForAConfigurationChange)
{
    Build();
    // Atomic because the pump thread writes it while the test thread polls it.
    std::atomic<bool> applied{false};
    bool appliedDuringChange = false;
    std::unique_ptr<std::thread> pump;
    // The slot runs directly inside NewMixer, on the test thread, at the moment Mix(20) changes
    // its strip. That puts the table's arrival in the middle of the change, without relying on
    // timing.
    QMetaObject::Connection during = QObject::connect(Mix(20), &cChannel::ChannelStripKeyChanged, [&] {
        // Starts one thread at most, even if the signal comes again during the change: assigning
        // over a thread that has not been joined would end the program.
        if (pump)
            return;
        pump = std::make_unique<std::thread>([this, &applied] {
            // The table has three bytes for each of the 128 inputs, 384 in all. The source type is
            // in the first byte of an entry, and the last one carries the number 7 for input 0.
            // The other inputs are set to no source.
            std::vector<UBYTE> table(384, 0);
            for (int input = 0; input < 128; ++input)
                table[std::size_t(3 * input)] = eAudioSourceNone;
            table[0] = eAudioSourceDedodUriInput;
            table[2] = 7;
            Post(mPoints->GetHandle(), 0x1000, table.data(), int(table.size()), 0xFFFF, 0);
            Pump();
            // Set only after Pump has returned, so true means the table has been dealt with and
            // not merely posted.
            applied = true;
        });
        // This wait is meant to run out: the change cannot go on before the slot returns, so the
        // table has to stay unapplied for the whole time. It is kept short because a passing run
        // spends all of it.
        appliedDuringChange = WaitUntil([&] { return applied.load(); }, 500);
    });
    // Sixteen mono groups and two mains fill mixes 0 to 17, so Mix(20), the left main until now,
    // loses its strip and its key changes.
    NewMixer(Mixer({16, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}));
    // The slot refers to local variables, so the connection must be gone before they are.
    QObject::disconnect(during);
    // Without this check the test would pass without testing anything if the signal never came and
    // no thread was started.
    ASSERT_TRUE(pump);
    // Once the change is over, the waiting table must get through; the long limit is there for
    // slow machines and is not used up otherwise.
    EXPECT_TRUE(WaitUntil([&] { return applied.load(); }, 30000));
    pump->join();
    EXPECT_FALSE(appliedDuringChange);
    // Waiting must not mean losing: the patch from the table is in force at the end.
    EXPECT_EQ(Input(0)->GetInputSource(), Send(eAudioSourceDedodUriInput, 7));
}

// An input configuration that pairs inputs while the pump delivers a patch
// table: the pump holds the dispatch lock and waits for the point manager,
// and the change, which holds the manager, asks for its virtual-input links
// only once it has let the manager go, so both finish. A deadlock cannot be
// undone: the watchdog ends the program as a failure instead of hanging.
TEST_F(ChannelManagerTest, AnInputChangeAndATableOnThePumpBothFinish)
{
    Build();
    cLinkCommandRecorder links;
    // Two separate stages: the pump thread has the dispatch lock, and the pump thread is through
    // with the table. The change is held up for the first one only.
    std::atomic<bool> pumpHoldsDispatch{false};
    std::atomic<bool> applied{false};
    std::unique_ptr<std::thread> pump;
    // Input(0) turns stereo in the middle of the input change, which is when the change holds the
    // point manager. The slot runs on the test thread inside that change.
    QMetaObject::Connection during = QObject::connect(Input(0), &cChannel::StereoChanged, [&] {
        if (pump)
            return;
        pump = std::make_unique<std::thread>([this, &pumpHoldsDispatch, &applied] {
            // Taken before the table is posted and held until the thread ends, so the thread
            // already owns the dispatch lock when it needs the point manager.
            cSyscallPollLocker dispatch;
            pumpHoldsDispatch = true;
            std::vector<UBYTE> table(384, 0);
            table[0] = eAudioSourceDedodUriInput;
            table[2] = 7;
            Post(mPoints->GetHandle(), 0x1000, table.data(), int(table.size()), 0xFFFF, 0);
            Pump();
            applied = true;
        });
        // Holds the change until the other thread owns its lock, so the two really meet. Waiting
        // for the table itself here would create the very deadlock under test. A failing
        // ASSERT_TRUE leaves just this lambda, not the test.
        ASSERT_TRUE(WaitUntil([&] { return pumpHoldsDispatch.load(); }, 30000));
    });
    std::mutex watch;
    std::condition_variable finished;
    bool done = false;
    // Started before the change, since a blocked change would never reach any code after it.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(watch);
        // The predicate covers both an early wake-up and the case that done was set before the
        // wait began; in the latter the wait returns at once.
        if (!finished.wait_for(lock, std::chrono::seconds(60), [&] { return done; }))
        {
            std::fprintf(stderr, "Deadlock: the input configuration change and the pump wait on each other\n");
            // _Exit ends the process without running destructors or exit handlers, which could
            // themselves hang on the locks the stuck threads hold.
            std::_Exit(1);
        }
    });
    sInputConfigurationSettings pair1;
    pair1.mPairIsStereo[0] = 1;
    NewInput(pair1);
    {
        std::lock_guard<std::mutex> lock(watch);
        // Written under the mutex, so the change cannot slip in between the watchdog's look at the
        // predicate and its going to sleep, where the wake-up would be missed.
        done = true;
    }
    finished.notify_all();
    // The watchdog refers to the mutex, the condition and the flag on this stack, so it has to
    // finish before the function returns.
    watchdog.join();
    QObject::disconnect(during);
    ASSERT_TRUE(pump);
    EXPECT_TRUE(WaitUntil([&] { return applied.load(); }, 30000));
    pump->join();
    EXPECT_EQ(Input(0)->GetInputSource(), Send(eAudioSourceDedodUriInput, 7));
    // Input 2 becomes the right half of the pair, so its virtual-input switch is the one that has
    // to be linked anew.
    int secondInputLinks = 0;
    for (const sParameterLinkingCommand& command : links.Commands())
        secondInputLinks += std::string(command.mDestinationPath) == "Channel 2 Virtual Input";
    // At least one such command proves that the change did ask for links. Without them the two
    // locks would not have been at odds, and finishing would show nothing.
    EXPECT_GT(secondInputLinks, 0);
}

// The mix channels pair (2i, 2i + 1): a configuration whose stereo buses
// start on odd mixes cannot pair them, and says so.
TEST_F(ChannelManagerTest, AConfigurationThatBreaksThePairsIsTraced)
{
    Build();
    {
        // The inner block ends this capture before the second one starts, so the message expected
        // here cannot spoil the check below.
        cTraceCapture trace;
        // Three mono groups put the stereo group on mixes 3 and 4, which belong to two different
        // pairs, (2, 3) and (4, 5).
        NewMixer(Mixer({3, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0}));
        EXPECT_TRUE(trace.Contains("must be even for the mix channels to pair"));
    }
    cTraceCapture trace;
    // Four groups put the stereo group on 4 and 5, and two auxes fill 6 and 7, so every stereo bus
    // starts on an even mix again.
    NewMixer(Mixer({4, 1, 0, 0, 2, 0, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(trace.Contains("must be even"));
}

// The three type texts of every strip type, read off a channel of each kind
// the manager builds; inputs give their stereo texts as a pair.
TEST_F(ChannelManagerTest, TypeTextsOfEveryStripType)
{
    Build();
    // Two of each kind of bus, so that each strip type a mix can carry occurs among the channels.
    NewMixer(Mixer({2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1}));
    sInputConfigurationSettings pair1;
    pair1.mPairIsStereo[0] = 1;
    NewInput(pair1);

    // Finds one sample channel for each strip type, mono and stereo kept apart. emplace keeps the
    // first one it meets, and which one that is does not matter, as the texts depend on the type
    // and the stereo state.
    std::map<std::pair<int, bool>, cChannel*> byKind;
    const QList<cChannel*> lists[] = {mChannels->GetAllInputChannels(),  mChannels->GetAllMixOutputChannels(),
                                      mChannels->GetAllFXSendChannels(), mChannels->GetAllFXReturnChannels(),
                                      mChannels->GetDCAChannels(),       mChannels->GetMonitorChannels(),
                                      mChannels->GetMIDIStripChannels()};
    for (const QList<cChannel*>& list : lists)
        for (cChannel* channel : list)
            if (channel->IsValid())
                byKind.emplace(std::make_pair(int(channel->GetChannelStripKey().mType), channel->IsStereo()), channel);

    // mType is the number of the strip type, written out so that a renumbering of the enumeration
    // shows up here as well.
    struct sRow
    {
        int mType;
        bool mStereo;
        const char* mName;
        const char* mShort;
        const char* mReallyShort;
    };
    // Within a row, only the inputs have both a mono and a stereo line; for the other types the
    // pair of type and stereo state is fixed by the type.
    const sRow rows[] = {
        {1, false, "Input", "Ip", "Ip"},
        {1, true, "St Input", "St Ip", "SIp"},
        {2, false, "Mono Group", "Grp", "Grp"},
        {3, true, "Stereo Group", "St Grp", "StGp"},
        {4, false, "Mono Aux", "Aux", "Aux"},
        {5, true, "Stereo Aux", "St Aux", "SAux"},
        {6, false, "Mono FX", "FX", "FX"},
        {7, true, "Stereo FX", "St FX", "StFX"},
        {8, true, "Main", "Main", "Main"},
        {10, false, "Mono Matrix", "Mtx", "Mtx"},
        {11, true, "Stereo Matrix", "St Mtx", "SMtx"},
        {12, false, "FX Return", "FXRet", "FXR"},
        {13, false, "DCA", "DCA", "DCA"},
        {14, false, "Mono Wedge", "PAFL", "PAFL"},
        {15, true, "Stereo IEM", "PAFL", "PAFL"},
        {16, false, "MIDI", "MIDI", "MIDI"},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mName);
        auto found = byKind.find({row.mType, row.mStereo});
        if (found == byKind.end()) // the FX returns: stereo or mono as their units run
            found = byKind.find({row.mType, !row.mStereo});
        // Stops the test at a type that no list supplied, because the iterator is dereferenced
        // right after.
        ASSERT_NE(found, byKind.end()) << row.mType;
        cChannel* channel = found->second;
        EXPECT_EQ(channel->GetChannelTypeName(), QString(row.mName));
        EXPECT_EQ(channel->GetChannelTypeShortName(), QString(row.mShort));
        EXPECT_EQ(channel->GetReallyShortChannelTypeName(), QString(row.mReallyShort));
    }
}

// What each kind of channel has, and the strip key each kind takes.
TEST_F(ChannelManagerTest, ProcessingByKindAndTheKindsStripKeys)
{
    // Gives one channel of every kind the table needs: Input(0) is stereo, Input(2) is mono, mixes
    // 0 and 1 are groups and 2 and 3 are FX sends.
    BuildWithTheFirstPairStereo(Mixer({2, 0, 2, 0, 0, 0, 1, 1, 0, 0, 0}));
    cChannel* fxSend = nullptr;
    for (cChannel* channel : mChannels->GetAllFXSendChannels())
        if (channel->IsValid() && fxSend == nullptr)
            fxSend = channel;
    ASSERT_NE(fxSend, nullptr);
    // One flag stands for several questions that must be answered alike; the comment on the flags
    // tells which ones share a flag.
    struct sKind
    {
        const char* mKind;
        cChannel* mChannel;
        // gate/HPF/LPF/preamp model, stereo image, PEQ/comp, GEQ, FX unit PEQ,
        // inserts/insert A/delays, insert B, isFX
        bool mGate, mStereoImage, mPEQ, mGEQ, mFXUnitPEQ, mInserts, mInsertB, mFX;
    };
    // The two input rows differ in the stereo image alone. A mix has inserts and delays but just
    // the one insert point, A.
    const sKind kinds[] = {
        {"mono input", Input(2), true, false, true, false, false, true, true, false},
        {"stereo input", Input(0), true, true, true, false, false, true, true, false},
        {"mix", Mix(0), false, false, true, true, false, true, false, false},
        {"FX send", fxSend, false, false, false, false, false, false, false, true},
        {"FX return", mChannels->GetAllFXReturnChannels()[0], false, false, false, false, true, false, false, true},
        {"DCA", mChannels->GetDCAChannels()[0], false, false, false, false, false, false, false, false},
        {"monitor", mChannels->GetMonitorChannels()[0], false, false, false, false, false, false, false, false},
        {"MIDI", mChannels->GetMIDIStripChannels()[0], false, false, false, false, false, false, false, false},
        {"mute group", mChannels->GetMuteGroupChannels()[0], false, false, false, false, false, false, false, false},
    };
    for (const sKind& k : kinds)
    {
        SCOPED_TRACE(k.mKind);
        const cChannel* c = k.mChannel;
        EXPECT_EQ(c->HasGate(), k.mGate);
        EXPECT_EQ(c->HasHPF(), k.mGate);
        EXPECT_EQ(c->HasLPF(), k.mGate);
        EXPECT_EQ(c->HasPreampModel(), k.mGate);
        EXPECT_EQ(c->HasStereoImage(), k.mStereoImage);
        EXPECT_EQ(c->HasPEQ(), k.mPEQ);
        EXPECT_EQ(c->HasComp(), k.mPEQ);
        EXPECT_EQ(c->HasGEQ(), k.mGEQ);
        EXPECT_EQ(c->HasFXUnitPEQ(), k.mFXUnitPEQ);
        EXPECT_EQ(c->HasInserts(), k.mInserts);
        EXPECT_EQ(c->HasInserts(cChannel::INSERT_POINT_A), k.mInserts);
        EXPECT_EQ(c->HasDelays(), k.mInserts);
        EXPECT_EQ(c->HasInserts(cChannel::INSERT_POINT_B), k.mInsertB);
        // This one goes with the inserts and not with the gate, so a mix answers true here
        // although HasPreampModel is false for it.
        EXPECT_EQ(c->HasChannelTypeGotPreamp(), k.mInserts);
        EXPECT_EQ(c->isFX(), k.mFX);
    }

    // The strip key of each kind of channel.
    struct sKey
    {
        cChannel* mChannel;
        sChannelStripKey mKey;
    };
    // The two halves of a pair share a key: FX return channel 5 gives strip 5 / 2 = 2, and the
    // right half of the IEM gives number 0. Mute group entry 7 gives 24 + 7 = 31.
    const sKey keys[] = {
        {Input(7), sChannelStripKey(eChannelStripInput, 7)},
        {mChannels->GetAllFXReturnChannels()[5], sChannelStripKey(eChannelStripFXReturn, 2)},
        {mChannels->GetDCAChannels()[23], sChannelStripKey(eChannelStripDCA, 23)},
        {mChannels->GetMIDIStripChannels()[31], sChannelStripKey(eChannelStripMIDI, 31)},
        {mChannels->GetMonitorChannels()[2], sChannelStripKey(eChannelStripStereoIEM, 0)},
        {mChannels->GetMuteGroupChannels()[7], sChannelStripKey(eChannelStripDCA, 31)},
    };
    for (const sKey& k : keys)
        EXPECT_EQ(k.mChannel->GetChannelStripKey(), k.mKey) << k.mChannel->GetChannelNumber();
}

// The properties the screens read, by name, with their notify signals.
TEST_F(ChannelManagerTest, PropertiesReadByTheScreens)
{
    Build();
    struct sProperty
    {
        const char* mName;
        const char* mNotify; // null: constant
    };
    // The properties are looked up by text at run time, so a renamed property or signal would
    // still compile. This table is what notices it.
    const sProperty properties[] = {
        {"name", "NameChanged"},
        {"ShortName", "ShortNameChanged"},
        {"reallyShortName", "reallyShortNameChanged"},
        {"Stereo", "StereoChanged"},
        {"LeftHandSide", "LeftHandSideChanged"},
        {"Colour", "ColourChanged"},
        {"IsValid", "IsValidChanged"},
        {"HasGate", nullptr},
        {"HasComp", nullptr},
        {"HasPEQ", nullptr},
        {"HasFXUnitPEQ", nullptr},
        {"HasLPF", nullptr},
        {"HasHPF", nullptr},
        {"HasPreamp", "HasPreampChanged"},
        {"isInput", nullptr},
        {"isMixOutput", nullptr},
        {"isDCA", nullptr},
        {"isFX", nullptr},
        {"isFXReturn", nullptr},
        {"isMonitor", nullptr},
        {"HasInputAssigned", "HasInputAssignedChanged"},
        {"HasVirtualInputAssigned", "HasVirtualInputAssignedChanged"},
        {"ChannelNumber", nullptr},
        {"isShortFXReturn", "IsShortFXReturnChanged"},
        {"isShortFXSend", "IsShortFXSendChanged"},
        {"isVisible", "IsVisibleChanged"},
        {"isHiddenFX", "isHiddenFXChanged"},
        {"part", "partChanged"},
        {"virtualInputActive", "virtualInputActiveChanged"},
    };
    const QMetaObject* meta = Input(4)->metaObject();
    for (const sProperty& p : properties)
    {
        // indexOfProperty answers an unknown name with -1, which would make the property below an
        // invalid one.
        const int index = meta->indexOfProperty(p.mName);
        ASSERT_GE(index, 0) << p.mName;
        const QMetaProperty property = meta->property(index);
        // virtualInputActive is the one property in the table that can be written; all the others
        // must be read-only.
        EXPECT_EQ(property.isWritable(), std::string(p.mName) == "virtualInputActive") << p.mName;
        if (p.mNotify)
            EXPECT_EQ(QByteArray(property.notifySignal().name()), QByteArray(p.mNotify)) << p.mName;
        else
            EXPECT_TRUE(property.isConstant()) << p.mName;
    }
    // The number reads as 4 for the input shown as 5: this property counts from 0, unlike the
    // number text.
    EXPECT_EQ(Input(4)->property("ChannelNumber").toInt(), 4);
    EXPECT_EQ(Input(4)->property("isInput").toBool(), true);
    EXPECT_EQ(Mix(0)->property("isMixOutput").toBool(), true);
    EXPECT_EQ(mChannels->GetDCAChannels()[0]->property("isDCA").toBool(), true);
    EXPECT_EQ(mChannels->GetMonitorChannels()[0]->property("isMonitor").toBool(), true);
    EXPECT_EQ(mChannels->GetAllFXReturnChannels()[0]->property("isFXReturn").toBool(), true);
}

// The points each strip type claims, for both halves of a pair, n being the
// strip's number.
TEST_F(ChannelManagerTest, EachStripTypeClaimsItsPoints)
{
    // With two of each kind, SecondOf finds a strip with number 1 for the groups, auxes, FX sends
    // and matrices; the mains have a single pair and give number 0.
    mConfiguration.mMixer = Mixer({2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1});
    Build();
    using tSends = std::vector<std::pair<eAudioSourceType, int>>;
    using tReceives = std::vector<std::pair<eAudioTargetType, int>>;
    // Turns the points into pairs of type and number in the order of the claims, so that the rows
    // can be written as plain values and a failure prints something readable.
    const auto sendsOf = [](const cChannel* channel) {
        tSends sends;
        for (const cAudioSendPoint* point : channel->GetSendPoints())
            sends.emplace_back(point->GetSource().mSourceType, point->GetSource().mSourceNumber);
        return sends;
    };
    const auto receivesOf = [](const cChannel* channel) {
        tReceives receives;
        for (const cAudioReceivePoint* point : channel->GetReceivePoints())
            receives.emplace_back(point->GetTarget().mTargetType, point->GetTarget().mTargetNumber);
        return receives;
    };
    const auto second = [this](eChannelStripType type) { return SecondOf(type); };
    struct sRow
    {
        const char* mStrip;
        const cChannel* mChannel;
        tSends mSends;
        tReceives mReceives;
    };
    const cChannel* stereoGroup = second(eChannelStripStereoGroup);
    const cChannel* stereoAux = second(eChannelStripStereoAux);
    const cChannel* stereoMatrix = second(eChannelStripStereoMatrix);
    const cChannel* main = second(eChannelStripMain);
    const QList<cChannel*> monitors = mChannels->GetMonitorChannels();
    const QList<cChannel*> returns = mChannels->GetAllFXReturnChannels();
    // The rows below call through these pointers while the table is being built, so a missing
    // strip has to stop the test here.
    ASSERT_TRUE(stereoGroup && stereoAux && stereoMatrix && main);
    ASSERT_TRUE(stereoGroup->GetPairedChannel() && stereoAux->GetPairedChannel() && stereoMatrix->GetPairedChannel() &&
                main->GetPairedChannel());
    const int group = stereoGroup->GetChannelStripKey().mNumber;
    const int aux = stereoAux->GetChannelStripKey().mNumber;
    const int matrix = stereoMatrix->GetChannelStripKey().mNumber;
    const int m = main->GetChannelStripKey().mNumber;
    // The number must not be 0: with 1, the strip number and the send number 2 * 1 = 2 differ, so
    // a mix-up between the two numberings fails.
    ASSERT_EQ(group, 1);
    // Stereo groups, auxes and matrices have send numbers 2n and 2n + 1 but receive types split
    // into L and R under number n. The mains differ: both halves use the same types in both
    // directions, with numbers m and m + 1. A stereo FX send claims one point, by its left half,
    // and the right half claims none.
    const sRow rows[] = {
        {"input",
         Input(9),
         {{eAudioSourceDirectOutput, 9}, {eAudioSourceInsertSend1, 9}, {eAudioSourceInsertSend2, 9}},
         {{eAudioTargetInputChannelSource, 9},
          {eAudioTargetInputVirtualSource, 9},
          {eAudioTargetInputInsertReturnA, 9},
          {eAudioTargetInputInsertReturnB, 9}}},
        {"mono group",
         second(eChannelStripMonoGroup),
         {{eAudioSourceMonoGroupOutput, 1}, {eAudioSourceMonoGroupInsertSend, 1}},
         {{eAudioTargetMonoGroupExternalInput, 1}, {eAudioTargetMonoGroupInsertReturn, 1}}},
        {"stereo group left",
         stereoGroup,
         {{eAudioSourceStereoGroupOutput, 2 * group}, {eAudioSourceStereoGroupInsertSend, 2 * group}},
         {{eAudioTargetStereoGroupExternalInputL, group}, {eAudioTargetStereoGroupInsertReturnL, group}}},
        {"stereo group right",
         stereoGroup->GetPairedChannel(),
         {{eAudioSourceStereoGroupOutput, 2 * group + 1}, {eAudioSourceStereoGroupInsertSend, 2 * group + 1}},
         {{eAudioTargetStereoGroupExternalInputR, group}, {eAudioTargetStereoGroupInsertReturnR, group}}},
        {"mono aux",
         second(eChannelStripMonoAux),
         {{eAudioSourceMonoAuxOutput, 1}, {eAudioSourceMonoAuxInsertSend, 1}},
         {{eAudioTargetMonoAuxExternalInput, 1}, {eAudioTargetMonoAuxInsertReturn, 1}}},
        {"stereo aux left",
         stereoAux,
         {{eAudioSourceStereoAuxOutput, 2 * aux}, {eAudioSourceStereoAuxInsertSend, 2 * aux}},
         {{eAudioTargetStereoAuxExternalInputL, aux}, {eAudioTargetStereoAuxInsertReturnL, aux}}},
        {"stereo aux right",
         stereoAux->GetPairedChannel(),
         {{eAudioSourceStereoAuxOutput, 2 * aux + 1}, {eAudioSourceStereoAuxInsertSend, 2 * aux + 1}},
         {{eAudioTargetStereoAuxExternalInputR, aux}, {eAudioTargetStereoAuxInsertReturnR, aux}}},
        {"mono FX send", second(eChannelStripMonoFXSend), {{eAudioSourceFXSend, 1}}, {}},
        // Stereo FX sends follow the two mono ones in the unit numbering.
        {"stereo FX send left", second(eChannelStripStereoFXSend), {{eAudioSourceFXSend, 2 + 1}}, {}},
        {"stereo FX send right", second(eChannelStripStereoFXSend)->GetPairedChannel(), {}, {}},
        {"main left",
         main,
         {{eAudioSourceMainOutput, m}, {eAudioSourceMainInsertSend, m}},
         {{eAudioTargetMainExternalInput, m}, {eAudioTargetMainInsertReturn, m}}},
        {"main right",
         main->GetPairedChannel(),
         {{eAudioSourceMainOutput, m + 1}, {eAudioSourceMainInsertSend, m + 1}},
         {{eAudioTargetMainExternalInput, m + 1}, {eAudioTargetMainInsertReturn, m + 1}}},
        {"mono matrix",
         second(eChannelStripMonoMatrix),
         {{eAudioSourceMonoMatrixOutput, 1}, {eAudioSourceMonoMatrixInsertSend, 1}},
         {{eAudioTargetMonoMatrixExternalInput, 1}, {eAudioTargetMonoMatrixInsertReturn, 1}}},
        {"stereo matrix left",
         stereoMatrix,
         {{eAudioSourceStereoMatrixOutput, 2 * matrix}, {eAudioSourceStereoMatrixInsertSend, 2 * matrix}},
         {{eAudioTargetStereoMatrixExternalInputL, matrix}, {eAudioTargetStereoMatrixInsertReturnL, matrix}}},
        {"stereo matrix right",
         stereoMatrix->GetPairedChannel(),
         {{eAudioSourceStereoMatrixOutput, 2 * matrix + 1}, {eAudioSourceStereoMatrixInsertSend, 2 * matrix + 1}},
         {{eAudioTargetStereoMatrixExternalInputR, matrix}, {eAudioTargetStereoMatrixInsertReturnR, matrix}}},
        {"FX return 6", returns[6], {}, {{eAudioTargetFXReturnSource, returns[6]->IsLeftHandSide() ? 6 : 7}}},
        {"mono wedge", monitors[0], {{eAudioSourceMonoWedgeOutput, 0}}, {}},
        {"stereo IEM left", monitors[1], {{eAudioSourceStereoIEMOutput, 0}}, {}},
        {"stereo IEM right", monitors[2], {{eAudioSourceStereoIEMOutput, 1}}, {}},
        {"DCA", mChannels->GetDCAChannels()[3], {}, {}},
        {"mute group", mChannels->GetMuteGroupChannels()[3], {}, {}},
        {"MIDI", mChannels->GetMIDIStripChannels()[3], {}, {}},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mStrip);
        ASSERT_NE(row.mChannel, nullptr);
        EXPECT_EQ(sendsOf(row.mChannel), row.mSends);
        EXPECT_EQ(receivesOf(row.mChannel), row.mReceives);
    }
}

// The channel of a key and the channels of a strip type, type by type.
TEST_F(ChannelManagerTest, ChannelsOfEachStripType)
{
    BuildWithTheFirstPairStereo(Mixer({2, 0, 2, 1, 8, 0, 1, 1, 0, 0, 0}));
    const QList<cChannel*> monitors = mChannels->GetMonitorChannels();
    struct sKey
    {
        eChannelStripType mType;
        int mNumber;
        cChannel* mChannel;
    };
    // The wedge is found under number 0 and under 9 alike, because there is one wedge and its
    // number is not looked at.
    const sKey keys[] = {
        {eChannelStripInput, 6, Input(6)},
        {eChannelStripFXReturn, 7, mChannels->GetAllFXReturnChannels()[14]},
        {eChannelStripDCA, 5, mChannels->GetDCAChannels()[5]},
        {eChannelStripDCA, 31, mChannels->GetMuteGroupChannels()[7]},
        {eChannelStripMonoWedge, 0, monitors[0]},
        {eChannelStripMonoWedge, 9, monitors[0]},
        {eChannelStripStereoIEM, 0, monitors[1]},
        {eChannelStripMIDI, 4, mChannels->GetMIDIStripChannels()[4]},
    };
    for (const sKey& k : keys)
        EXPECT_EQ(mChannels->GetChannel(k.mType, UBYTE(k.mNumber)), k.mChannel) << k.mType << ":" << k.mNumber;

    struct sList
    {
        eChannelStripType mType;
        QList<cChannel*> mChannels;
    };
    // For inputs and FX returns the answer holds visible channels only, so right halves are
    // missing; for the IEM it holds both halves.
    const sList lists[] = {
        {eChannelStripInput, mChannels->GetVisibleInputChannels()},
        {eChannelStripFXReturn, mChannels->GetVisibleFXReturnChannels()},
        {eChannelStripDCA, mChannels->GetDCAChannels()},
        {eChannelStripMonoWedge, {monitors[0]}},
        {eChannelStripStereoIEM, {monitors[1], monitors[2]}},
        {eChannelStripMIDI, mChannels->GetMIDIStripChannels()},
        {eChannelStripNone, {}},
    };
    for (const sList& l : lists)
        EXPECT_EQ(mChannels->GetChannels(l.mType), l.mChannels) << l.mType;
    EXPECT_EQ(mChannels->GetChannels(eChannelStripMIDI).size(), 32);
    // The visible list leaves out the IEM's right half, which the list by type includes.
    EXPECT_EQ(mChannels->GetVisibleMonitorChannels(), (QList<cChannel*>{monitors[0], monitors[1]}));

    // Unknown types: null or empty, each traced with its number.
    for (int type : {9, 17})
    {
        cTraceCapture trace;
        EXPECT_EQ(mChannels->GetChannel(eChannelStripType(type), 0), nullptr) << type;
        EXPECT_TRUE(mChannels->GetChannels(eChannelStripType(type)).isEmpty()) << type;
        // Two messages are expected because both calls above must trace: one from GetChannel and
        // one from GetChannels.
        EXPECT_EQ(trace.CountPrinted("Asking for unknown channel type - " + std::to_string(type)), 2) << type;
    }
}

// Which of its points a channel takes as its start and as the send and return
// of each insert, strip type by strip type; a channel without them is traced
// and answered with the fall-back points.
TEST_F(ChannelManagerTest, ChannelStartsAndInsertPointsByStripType)
{
    mConfiguration.mMixer = Mixer({2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1});
    Build();
    using tPoint = std::pair<int, int>;
    // The enumerators become plain integers, so the rows below fix their numeric values too, and
    // inserting an enumerator in the middle fails this test.
    const auto target = [](const cAudioReceivePoint* point) {
        return tPoint(point->GetTarget().mTargetType, point->GetTarget().mTargetNumber);
    };
    const auto source = [](const cAudioSendPoint* point) {
        return tPoint(point->GetSource().mSourceType, point->GetSource().mSourceNumber);
    };
    struct sRow
    {
        const char* mStrip;
        cChannel* mChannel;
        tPoint mStart, mSendA, mReturnA;
    };
    cChannel* stereoGroup = SecondOf(eChannelStripStereoGroup);
    cChannel* stereoAux = SecondOf(eChannelStripStereoAux);
    cChannel* stereoMatrix = SecondOf(eChannelStripStereoMatrix);
    cChannel* main = SecondOf(eChannelStripMain);
    ASSERT_TRUE(stereoGroup && stereoAux && stereoMatrix && main);
    const int g = stereoGroup->GetChannelStripKey().mNumber;
    const int a = stereoAux->GetChannelStripKey().mNumber;
    const int x = stereoMatrix->GetChannelStripKey().mNumber;
    const int m = main->GetChannelStripKey().mNumber;
    // The start and the return are targets, and the send is a source; the two enumerations are
    // separate, so the two {8, 9} of the input row are different points. For the right half of
    // stereo group g = 1 the row reads start {25, 1}, send {22, 3} and return {15, 1}.
    const sRow rows[] = {
        {"input", Input(9), {8, 9}, {8, 9}, {10, 9}},
        {"mono group", SecondOf(eChannelStripMonoGroup), {23, 1}, {21, 1}, {13, 1}},
        {"stereo group left", stereoGroup, {24, g}, {22, 2 * g}, {14, g}},
        {"stereo group right", stereoGroup->GetPairedChannel(), {25, g}, {22, 2 * g + 1}, {15, g}},
        {"mono aux", SecondOf(eChannelStripMonoAux), {26, 1}, {23, 1}, {16, 1}},
        {"stereo aux left", stereoAux, {27, a}, {24, 2 * a}, {17, a}},
        {"stereo aux right", stereoAux->GetPairedChannel(), {28, a}, {24, 2 * a + 1}, {18, a}},
        {"main left", main, {29, m}, {25, m}, {19, m}},
        {"main right", main->GetPairedChannel(), {29, m + 1}, {25, m + 1}, {19, m + 1}},
        {"mono matrix", SecondOf(eChannelStripMonoMatrix), {30, 1}, {26, 1}, {20, 1}},
        {"stereo matrix left", stereoMatrix, {31, x}, {27, 2 * x}, {21, x}},
        {"stereo matrix right", stereoMatrix->GetPairedChannel(), {32, x}, {27, 2 * x + 1}, {22, x}},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mStrip);
        ASSERT_NE(row.mChannel, nullptr);
        EXPECT_EQ(target(row.mChannel->GetChannelStart()), row.mStart);
        EXPECT_EQ(source(row.mChannel->GetInsertSendPoint(cChannel::INSERT_POINT_A)), row.mSendA);
        EXPECT_EQ(target(row.mChannel->GetInsertReturnPoint(cChannel::INSERT_POINT_A)), row.mReturnA);
    }
    // Inputs alone have an insert B, and a virtual start.
    EXPECT_EQ(source(Input(9)->GetInsertSendPoint(cChannel::INSERT_POINT_B)), tPoint(9, 9));
    EXPECT_EQ(target(Input(9)->GetInsertReturnPoint(cChannel::INSERT_POINT_B)), tPoint(11, 9));
    EXPECT_EQ(target(Input(9)->GetChannelVirtualStart()), tPoint(9, 9));
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels()[6];
    // An FX return has a start like an input, but no virtual one, and answers the question for it
    // with the invalid target point rather than null.
    EXPECT_EQ(target(fxReturn->GetChannelStart()), tPoint(12, 6));
    EXPECT_EQ(fxReturn->GetChannelVirtualStart(), mPoints->GetInvalidTargetPoint());

    // Without the point: the fall-back points and the traces.
    cChannel* dca = mChannels->GetDCAChannels()[0];
    cTraceCapture trace;
    // A DCA claims no points at all, which makes it the sample for each fall-back: the invalid
    // target for the start and the muted source for the input.
    EXPECT_EQ(dca->GetChannelStart(), mPoints->GetInvalidTargetPoint());
    EXPECT_TRUE(trace.Contains("no channel start found"));
    EXPECT_EQ(dca->GetInputSource(), mPoints->GetMutedSourcePoint());
    cAudioReceivePoint* talkback = Receive(eAudioTargetTalkback, 0);
    // A channel without an insert has nothing to patch, so the task comes back empty, and the
    // trace names the target that was asked for.
    EXPECT_TRUE(dca->CreateSetInsertSendTargetTask(talkback, cChannel::INSERT_POINT_A, true).isEmpty());
    EXPECT_TRUE(trace.Contains("Insert Send target not set. " + talkback->GetDescription().toStdString()));
}

// The number text and the two short names, kind by kind: a right half
// takes its partner's number; mains and monitors go by their type alone.
TEST_F(ChannelManagerTest, NumberTextsAndShortNamesByKind)
{
    BuildWithTheFirstPairStereo(Mixer({2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1}));
    cChannel* stereoGroup = SecondOf(eChannelStripStereoGroup);
    cChannel* main = SecondOf(eChannelStripMain);
    ASSERT_TRUE(stereoGroup && main && stereoGroup->GetPairedChannel() && main->GetPairedChannel());
    // The texts in the rows are written out for these strip numbers, so the numbers are pinned
    // first; otherwise a different layout would look like wrong texts.
    ASSERT_EQ(stereoGroup->GetChannelStripKey().mNumber, 1);
    ASSERT_EQ(main->GetChannelStripKey().mNumber, 0);
    const QList<cChannel*> monitors = mChannels->GetMonitorChannels();
    struct sRow
    {
        const char* mKind;
        cChannel* mChannel;
        const char* mNumber;
        const char* mShort;
        const char* mReallyShort;
    };
    // The number text is the strip number plus 1, so FX return channel 6, strip 3, shows "4".
    // Stereo inputs and mains show both numbers of the pair, "1/2", while a stereo group has one
    // number for both halves. The really short name of a stereo input keeps just the first number,
    // "SIp1".
    const sRow rows[] = {
        {"stereo input left", Input(0), "1/2", "StIp1/2", "SIp1"},
        {"stereo input right", Input(1), "1/2", "StIp1/2", "SIp1"},
        {"mono input", Input(4), "5", "Ip5", "Ip5"},
        {"mono group", SecondOf(eChannelStripMonoGroup), "2", "Grp2", "Grp2"},
        {"stereo group left", stereoGroup, "2", "StGrp2", "StGp2"},
        {"stereo group right", stereoGroup->GetPairedChannel(), "2", "StGrp2", "StGp2"},
        {"mono FX send", SecondOf(eChannelStripMonoFXSend), "2", "FX2", "FX2"},
        {"main left", main, "1/2", "Main", "Main"},
        {"main right", main->GetPairedChannel(), "1/2", "Main", "Main"},
        {"FX return", mChannels->GetAllFXReturnChannels()[6], "4", "FXRet4", "FXR4"},
        {"DCA", mChannels->GetDCAChannels()[3], "4", "DCA4", "DCA4"},
        {"wedge", monitors[0], "", "PAFL", "PAFL"},
        {"IEM", monitors[1], "", "PAFL", "PAFL"},
        {"MIDI", mChannels->GetMIDIStripChannels()[3], "4", "MIDI4", "MIDI4"},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mKind);
        EXPECT_EQ(row.mChannel->GetChannelNumberString(), QString::fromUtf8(row.mNumber));
        EXPECT_EQ(row.mChannel->ShortName(), QString::fromUtf8(row.mShort));
        EXPECT_EQ(row.mChannel->reallyShortName(), QString::fromUtf8(row.mReallyShort));
    }
    // Only FX sends and returns have an FX unit; asking any other is traced.
    cTraceCapture trace;
    // The answer for a channel without a unit is 0, which is also a valid unit number, so the
    // trace is the only sign of the mistake. It names the strip key as type and number, here 1:4.
    EXPECT_EQ(Input(4)->GetFXUnitNumber(), 0);
    EXPECT_TRUE(trace.Contains("GetFXUnitNumber called on Invalid Channel Type, 1:4"));
    // Two FX return channels share a unit, so channel 6 belongs to unit 6 / 2 = 3.
    EXPECT_EQ(mChannels->GetAllFXReturnChannels()[6]->GetFXUnitNumber(), 3);
}
