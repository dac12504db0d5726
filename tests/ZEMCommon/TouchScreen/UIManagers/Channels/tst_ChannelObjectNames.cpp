/*
 * Checks what channel strips say about themselves, their audio object names, mute methods and
 * meter points, against an engine core running in the same process. The fixture takes the core's
 * mixer configuration and builds the channel model from it, so strip numbering and registered
 * objects agree. Tests fetch channels through mChannels, call one getter per table row, and
 * compare the answer with a literal, with the router's registry or with captured trace text.
 * Refusals are checked as strictly as answers: a strip that lacks something must return an empty
 * value and say so in the trace.
 */
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The channels beside the engine's own audio core in this process, both
// under the engine's configuration.
class ChannelObjectNamesTest : public cChannelModelFixture<cDefaultAudioCoreFixture>
{
protected:
    // The order matters: mCore is ready only after the base SetUp, and BuildModel lays out the
    // strips from mConfiguration, so the core's mixer settings must be copied in before it. A
    // model built from other settings could name strips the engine has not registered.
    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        BuildModel();
    }
    // Asks the router for a handle under the exact text. cNoHandle means that no object carries
    // that name, so a wrong comma or a lost closing blank shows up here as false.
    static bool Registered(const std::string& name)
    {
        return gRegistryRouter->LookupHandle(name.c_str()) != KVNet::cNoHandle;
    }
    // number counts from zero within the main strips, so Main(0) is the left half of main 01 when
    // the main mix is stereo.
    cChannel* Main(int number) const { return mChannels->GetChannel(eChannelStripMain, UBYTE(number)); }
};

// The two overloads bring QString and const char* getters to one type, so a single row table can
// hold both kinds.
std::string Text(const QString& name)
{
    return name.toStdString();
}

// Constructing a std::string from a null pointer is undefined, so null becomes a visible "(null)".
// A getter that refuses then fails its row with a readable mismatch, and the rest of the table
// still runs.
std::string Text(const char* name)
{
    return name ? std::string(name) : std::string("(null)");
}
} // namespace

// Every name a channel gives is an object the engine in this process has
// registered, character for character; a mono mix's names end in a blank, a
// stereo mix's in its side; mix front ends count mix buses.
TEST_F(ChannelObjectNamesTest, NamesAreTheEnginesOwnObjects)
{
    // The Left and Right rows below need main 01 to be a pair; a mono main would have no right
    // half to ask.
    ASSERT_TRUE(mConfiguration.mMixer.mMainLRStereo);
    cChannel* input = mChannels->GetAllInputChannels()[0];
    cChannel* group = mChannels->GetChannel(eChannelStripMonoGroup, 0);
    cChannel* aux = mChannels->GetChannel(eChannelStripMonoAux, 0);
    cChannel* left = Main(0);
    // Stops before a getter runs on a null channel. IsStereo stands last because the && chain
    // reaches it only with a valid left, and GetPairedChannel below relies on it.
    ASSERT_TRUE(input && group && aux && left && left->IsStereo());
    cChannel* right = left->GetPairedChannel();
    // FX return halves lie side by side in the list, left then right, so index i belongs to return
    // i / 2 + 1: indices 2 and 3 are both return 02.
    cChannel* fxReturnLeft = mChannels->GetAllFXReturnChannels()[2];
    cChannel* fxReturnRight = mChannels->GetAllFXReturnChannels()[3];
    // For a mix, GetChannelNumber is the zero-based bus and not the place within the strip type,
    // while names count from one. A group on bus 0 gives "1", which front() below turns into "01".
    const std::string groupMix = std::to_string(group->GetChannelNumber() + 1);
    const std::string auxMix = std::to_string(aux->GetChannelNumber() + 1);

    struct sRow
    {
        cChannel* mChannel;
        std::function<std::string(cChannel*)> mGet;
        std::string mName;
    };
    // Pads to the two digits used in the names: "7" becomes "07", and "12" stays as it is.
    auto front = [](std::string n) { return n.size() < 2 ? "0" + n : n; };
    // Punctuation is part of a name and differs between kinds: an input has "Digital Attenuator
    // Input Channel 01" with no comma, a mono group has the comma and a closing blank, and the
    // delay is "Delay" on inputs but "Mix Delay" on mixes. The intermediate name of an FX return
    // carries no side, so the right half answers "FX Return 02 - Intermediate". Tidying a literal
    // would break its match with the registry.
    const std::vector<sRow> rows = {
        {input, [](cChannel* c) { return Text(c->GetGateAudioObjectName()); }, "Gate, Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetGateIntermediateName()); },
         "Gate, Input Channel 01 - Intermediate"},
        {input, [](cChannel* c) { return Text(c->GetGateSCFAudioObjectName()); }, "SCF Gate, Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetDigitalAttenuatorName()); }, "Digital Attenuator Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetHPFAudioObjectName()); }, "Highpass Filter Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetHPFIntermediateName()); },
         "Highpass Filter Input Channel 01 - Intermediate"},
        {input, [](cChannel* c) { return Text(c->GetLPFAudioObjectName()); }, "Lowpass Filter Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetLPFIntermediateName()); },
         "Lowpass Filter Input Channel 01 - Intermediate"},
        {input, [](cChannel* c) { return Text(c->GetStereoImageAudioObjectName()); }, "Stereo Image Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetPreampModelAudioObjectName()); }, "Preamp Model Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetCompAudioObjectName()); }, "Compressor, Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetCompIntermediateName()); },
         "Compressor, Input Channel 01 - Intermediate"},
        {input, [](cChannel* c) { return Text(c->GetPEQAudioObjectName()); }, "Parametric EQ, Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetPEQIntermediateName()); },
         "Parametric EQ, Input Channel 01 - Intermediate"},
        {input, [](cChannel* c) { return Text(c->GetDelayAudioObjectName()); }, "Delay, Input Channel 01"},
        {input, [](cChannel* c) { return Text(c->GetProcessingOrderingSelectNetObjectName()); },
         "Processing Ordering Select, Input Channel 01"},
        {group, [](cChannel* c) { return Text(c->GetDigitalAttenuatorName()); },
         "Digital Attenuator, Mono Group Channel 01 "},
        {group, [](cChannel* c) { return Text(c->GetCompAudioObjectName()); }, "Compressor, Mono Group Channel 01 "},
        {group, [](cChannel* c) { return Text(c->GetPEQAudioObjectName()); }, "Parametric EQ, Mono Group Channel 01 "},
        {group, [](cChannel* c) { return Text(c->GetGEQAudioObjectName()); }, "Graphic EQ, Mono Group Channel 01 "},
        {group, [](cChannel* c) { return Text(c->GetDelayAudioObjectName()); }, "Mix Delay, Mono Group Channel 01 "},
        {group, [](cChannel* c) { return Text(c->GetCompIntermediateName()); },
         "Compressor, Mix Channel " + front(groupMix) + " - Intermediate"},
        {aux, [](cChannel* c) { return Text(c->GetDigitalAttenuatorName()); },
         "Digital Attenuator, Mono Aux Channel 01 "},
        {aux, [](cChannel* c) { return Text(c->GetPEQIntermediateName()); },
         "Parametric EQ, Mix Channel " + front(auxMix) + " - Intermediate"},
        {left, [](cChannel* c) { return Text(c->GetCompAudioObjectName()); }, "Compressor, Main Channel 01 Left"},
        {right, [](cChannel* c) { return Text(c->GetCompAudioObjectName()); }, "Compressor, Main Channel 01 Right"},
        {right, [](cChannel* c) { return Text(c->GetGEQAudioObjectName()); }, "Graphic EQ, Main Channel 01 Right"},
        {right, [](cChannel* c) { return Text(c->GetDelayAudioObjectName()); }, "Mix Delay, Main Channel 01 Right"},
        {left, [](cChannel* c) { return Text(c->GetDigitalAttenuatorName()); },
         "Digital Attenuator, Main Channel 01 Left"},
        {fxReturnLeft, [](cChannel* c) { return Text(c->GetFXUnitPEQAudioObjectName()); },
         "Parametric EQ, FX Return Left 02"},
        {fxReturnRight, [](cChannel* c) { return Text(c->GetFXUnitPEQAudioObjectName()); },
         "Parametric EQ, FX Return Right 02"},
        {fxReturnRight, [](cChannel* c) { return Text(c->GetFXUnitPEQIntermediateName()); },
         "Parametric EQ, FX Return 02 - Intermediate"},
    };
    for (const sRow& row : rows)
    {
        const std::string name = row.mGet(row.mChannel);
        EXPECT_EQ(name, row.mName);
        // This check ties the literal to the engine: if the channel code and the table shared the
        // same mistake, the comparison above would still pass.
        EXPECT_TRUE(Registered(name)) << "the engine has no \"" << name << "\"";
    }
}

// Names a strip has none of are refused with a trace: the empty name or null.
TEST_F(ChannelObjectNamesTest, AStripWithoutTheObjectGetsNoName)
{
    cChannel* group = mChannels->GetChannel(eChannelStripMonoGroup, 0);
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels()[0];
    cChannel* dca = mChannels->GetDCAChannels()[0];
    struct sRow
    {
        cChannel* mChannel;
        // Hides the two forms of refusal: QString getters answer with an empty string, const char*
        // getters with nullptr.
        std::function<bool(cChannel*)> mEmpty;
        const char* mTrace;
    };
    // The number in a trace is the strip type: mono group 2, FX return 12, DCA 13. An FX return
    // refuses GetPEQAudioObjectName although it has an EQ, because that EQ is named through
    // GetFXUnitPEQAudioObjectName.
    const std::vector<sRow> rows = {
        {group, [](cChannel* c) { return c->GetGateAudioObjectName().isEmpty(); },
         "No GetGateAudioObjectName for ChannelStripType: 2"},
        {fxReturn, [](cChannel* c) { return c->GetPEQAudioObjectName().isEmpty(); },
         "This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: 12"},
        {dca, [](cChannel* c) { return c->GetDelayAudioObjectName().isEmpty(); }, "No Delay for channel type 13"},
        {group, [](cChannel* c) { return c->GetGateIntermediateName() == nullptr; },
         "Asking to GetGateIntermediateName() on an invalid channel!"},
        {fxReturn, [](cChannel* c) { return c->GetCompIntermediateName() == nullptr; },
         "Asking to GetCompIntermediateName() on an invalid channel!"},
        {dca, [](cChannel* c) { return c->GetFXUnitPEQIntermediateName() == nullptr; },
         "Asking to GetFXUnitPEQIntermediateName() on an invalid channel!"},
    };
    for (const sRow& row : rows)
    {
        // A fresh capture per row keeps a message from an earlier row from satisfying this one. It
        // has to be in place before the getter is called, since that call writes the trace.
        cTraceCapture trace;
        EXPECT_TRUE(row.mEmpty(row.mChannel)) << row.mTrace;
        EXPECT_TRUE(trace.Contains(row.mTrace)) << trace.Printed();
    }
}

// A front-end name is built once per strip key; the text handed out stays
// readable after the key changes (the buffer is the channel's for life).
TEST_F(ChannelObjectNamesTest, FrontEndCachesDropOnAKeyChangeOnly)
{
    cChannel* mix = mChannels->GetAllMixOutputChannels()[0];
    const sChannelStripKey before = mix->GetChannelStripKey();
    // Kept as a raw pointer, because the later checks use it to see both whether the cached buffer
    // is reused and what it holds after a key change.
    const char* name = mix->GetCompIntermediateName();
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Compressor, Mix Channel 01 - Intermediate");

    // The same configuration again: the same key, the cached name as it was.
    mChannels->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
    EXPECT_EQ(mix->GetChannelStripKey(), before);
    // EXPECT_EQ on two character pointers compares addresses, not text, so this passes only if the
    // same buffer is handed out again.
    EXPECT_EQ(mix->GetCompIntermediateName(), name);

    // Two more mono groups move mix 0's strip: the name is built again, by bus.
    sMixerConfigurationSettings mixer = mConfiguration.mMixer;
    // Without mono groups the first mix bus goes to the first mono aux, so this channel keeps its
    // bus but changes its strip type, and with it its key.
    mixer.mNumberOfMonoGroups = 0;
    mixer.mNumberOfMonoAuxes = UBYTE(mixer.mNumberOfMonoAuxes + 10);
    NewMixer(mixer);
    // With an unchanged key the checks that follow would say nothing about dropping the cache, so
    // the test stops here.
    ASSERT_NE(mix->GetChannelStripKey(), before);
    // The key change has already emptied the buffer in place, and the old pointer still reads it.
    // This must be checked before the next getter call, which builds the text again.
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(mix->GetCompIntermediateName(), "Compressor, Mix Channel 01 - Intermediate");
    // The two naming schemes part here: the front end goes by mix bus and has its old text again,
    // while the audio object goes by strip type and is now a mono aux.
    EXPECT_EQ(Text(mix->GetCompAudioObjectName()), "Compressor, Mono Aux Channel 01 ");
}

// Names of a linked unit begin with its prefix; a refused prefix names nothing.
TEST_F(ChannelObjectNamesTest, NamesBeginWithTheEnginesPrefix)
{
    // The prefix goes in front of a name as it is, closing slash included. The channel is built
    // directly instead of being taken from the model, so that it can carry its own services;
    // number 4 counts from zero and reads as 05.
    sChannelServices far;
    far.mEngine.mPrefix = "Tarvex-7/";
    cChannel input(cChannel::CHANNEL_TYPE_INPUT, 4, nullptr, mConfiguration.mMixer, mConfiguration.mInput, far);
    EXPECT_EQ(Text(input.GetCompAudioObjectName()), "Tarvex-7/Compressor, Input Channel 05");
    EXPECT_STREQ(input.GetGateIntermediateName(), "Tarvex-7/Gate, Input Channel 05 - Intermediate");

    sChannelServices bad;
    // A prefix with a slash inside it as well as at its end is refused. The channel can still be
    // built, but its names come back empty or null, the same two forms as for a strip without the
    // object.
    bad.mEngine.mPrefix = "no/slash/";
    // Starts before the constructor, so the error counts whether it is traced while the channel is
    // built or when a name is asked for.
    cTraceCapture trace;
    cChannel other(cChannel::CHANNEL_TYPE_INPUT, 4, nullptr, mConfiguration.mMixer, mConfiguration.mInput, bad);
    EXPECT_TRUE(other.GetCompAudioObjectName().isEmpty());
    EXPECT_EQ(other.GetGateIntermediateName(), nullptr);
    EXPECT_TRUE(trace.Contains("ERROR"));
}

// The mute methods are the mute parameters of each kind's mixer object.
TEST_F(ChannelObjectNamesTest, MuteParametersByKind)
{
    struct sRow
    {
        cChannel* mChannel;
        int mMethod;
        // Null means that the strip has a mute method and must answer without an error; otherwise
        // this text is expected along with method 0.
        const char* mTrace;
    };
    const auto monitors = mChannels->GetMonitorChannels();
    // Inputs run on from one base: index 0 gives 12672 and index 9 gives 12672 + 9 = 12681. The
    // first two monitors are two apart, 4097 and 4099, so adding the index would be wrong for
    // them. The number in a refusal is the channel's own and not its place in the list: the first
    // mute group reports 24.
    const std::vector<sRow> rows = {
        {mChannels->GetAllInputChannels()[0], 12672, nullptr},
        {mChannels->GetAllInputChannels()[9], 12681, nullptr},
        {mChannels->GetAllMixOutputChannels()[3], 8259, nullptr},
        {mChannels->GetAllFXReturnChannels()[5], 6245, nullptr},
        {mChannels->GetDCAChannels()[2], 4130, nullptr},
        {monitors[0], 4097, nullptr},
        {monitors[1], 4099, nullptr},
        {monitors[2], 0, "Unhandled Monitor Number 2"},
        {mChannels->GetMIDIStripChannels()[1], 0, "Unhandled Type 5, Number 1"},
        {mChannels->GetMuteGroupChannels()[0], 0, "Unhandled Type 7, Number 24"},
    };
    for (const sRow& row : rows)
    {
        cTraceCapture trace;
        EXPECT_EQ(row.mChannel->GetMuteParam(), row.mMethod) << row.mMethod;
        // One equality covers both directions: an error trace on a supported strip fails the row
        // just as a missing one on an unsupported strip does.
        EXPECT_EQ(trace.Contains("ERROR"), row.mTrace != nullptr) << trace.Printed();
        if (row.mTrace)
            EXPECT_TRUE(trace.Contains(row.mTrace)) << trace.Printed();
    }
    EXPECT_EQ(mChannels->GetAllFXReturnChannels()[0]->GetNumberOfParamEQBands(), 4);
    // Opened after the FX return was asked, so the message must come from the DCA, which has no EQ
    // and answers with 0 bands.
    cTraceCapture trace;
    EXPECT_EQ(mChannels->GetDCAChannels()[0]->GetNumberOfParamEQBands(), 0);
    EXPECT_TRUE(trace.Contains("Unsupported PEQ Channel Type"));
}

// Meter points by strip: type and number, or the null point with a trace.
TEST_F(ChannelObjectNamesTest, MeterPointsByStrip)
{
    // The lookups at index 1 below need two FX sends of each kind. The channels are fetched after
    // NewMixer, since the new layout decides which strip each one is.
    sMixerConfigurationSettings mixer = mConfiguration.mMixer;
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoFXSends = 2;
    NewMixer(mixer);

    cChannel* input = mChannels->GetAllInputChannels()[6];
    cChannel* group = mChannels->GetChannel(eChannelStripMonoGroup, 0);
    cChannel* monoFX = mChannels->GetChannel(eChannelStripMonoFXSend, 1);
    // FX send meters number the mono sends first and the stereo sends after them: mono send 1 is
    // meter 1, and stereo send 1, with two mono sends before it, is 2 + 1 = 3. Both halves of a
    // stereo send share that number and differ by type, 26 left and 27 right.
    cChannel* stereoFX = mChannels->GetChannel(eChannelStripStereoFXSend, 1);
    ASSERT_TRUE(group && monoFX && stereoFX);
    cChannel* stereoFXRight = stereoFX->GetPairedChannel();
    cChannel* fxReturnRight = mChannels->GetAllFXReturnChannels()[5];
    const auto monitors = mChannels->GetMonitorChannels();
    // Group rows expect the channel's own bus number, so the table does not depend on where the
    // configuration places the first mono group.
    const int g = group->GetChannelNumber();

    using tGet = sMeterPoint (cChannel::*)() const;
    struct sRow
    {
        cChannel* mChannel;
        tGet mGet;
        int mType;
        int mNumber;
    };
    // The main meter repeats a stage meter: type 5 after the delay on an input, 15 after fader and
    // mute on a group, 34 after the EQ on a right FX return. FX returns at indices 4 and 5 are
    // halves of one return, so both give number 2. Type 0 with number 0 is the null point.
    const std::vector<sRow> rows = {
        {input, &cChannel::GetMainMeterPoint, 5, 6},
        {input, &cChannel::GetPostDigitalAttenMeterPoint, 1, 6},
        {input, &cChannel::GetPostPreampModelMeterPoint, 2, 6},
        {input, &cChannel::GetPostPEQMeterPoint, 3, 6},
        {input, &cChannel::GetPostCompMeterPoint, 4, 6},
        {input, &cChannel::GetPostDelayMeterPoint, 5, 6},
        {input, &cChannel::GetPostGateSCMeterPoint, 6, 6},
        {input, &cChannel::GetPostCompSCMeterPoint, 7, 6},
        {input, &cChannel::GetGateGRMeterPoint, 8, 6},
        {input, &cChannel::GetCompGRMeterPoint, 9, 6},
        {input, &cChannel::GetPostGEQMeterPoint, 0, 0},
        {group, &cChannel::GetMainMeterPoint, 15, g},
        {group, &cChannel::GetPostDigitalAttenMeterPoint, 10, g},
        {group, &cChannel::GetPostMixMatrixMeterPoint, 11, g},
        {group, &cChannel::GetPostPEQMeterPoint, 12, g},
        {group, &cChannel::GetPostGEQMeterPoint, 13, g},
        {group, &cChannel::GetPostCompMeterPoint, 14, g},
        {group, &cChannel::GetMixPostFaderMuteMeterPoint, 15, g},
        {group, &cChannel::GetMixPostInsertMeterPoint, 16, g},
        {group, &cChannel::GetPostCompSCMeterPoint, 17, g},
        {group, &cChannel::GetCompGRMeterPoint, 18, g},
        {group, &cChannel::GetGateGRMeterPoint, 0, 0},
        {monoFX, &cChannel::GetMainMeterPoint, 28, 1},
        {stereoFX, &cChannel::GetFXSendMeterPoint, 26, 3},
        {stereoFXRight, &cChannel::GetMainMeterPoint, 27, 3},
        {monoFX, &cChannel::GetPostCompMeterPoint, 0, 0},
        {fxReturnRight, &cChannel::GetMainMeterPoint, 34, 2},
        {fxReturnRight, &cChannel::GetFXUnitPreEQMeterPoint, 30, 2},
        {fxReturnRight, &cChannel::GetPostPEQMeterPoint, 34, 2},
        {mChannels->GetAllFXReturnChannels()[4], &cChannel::GetFXUnitPreEQMeterPoint, 29, 2},
        {monitors[0], &cChannel::GetMainMeterPoint, 21, 0},
        {monitors[1], &cChannel::GetPAFLChannelMeterPoint, 19, 0},
        {monitors[2], &cChannel::GetMainMeterPoint, 20, 0},
        {mChannels->GetDCAChannels()[0], &cChannel::GetMainMeterPoint, 0, 0},
        {mChannels->GetMIDIStripChannels()[0], &cChannel::GetMainMeterPoint, 0, 0},
        {mChannels->GetAllMixOutputChannels()[63], &cChannel::GetMainMeterPoint, 0, 0},
    };
    // Indexed, because a member pointer prints nothing useful; the row number is what leads to a
    // failing entry.
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const sRow& row = rows[i];
        cTraceCapture trace;
        const sMeterPoint point = (row.mChannel->*row.mGet)();
        EXPECT_EQ(int(point.mType), row.mType) << "row " << i;
        EXPECT_EQ(int(point.mNumber), row.mNumber) << "row " << i;
        // The trace is demanded exactly for the null point, so a getter that returns a real meter
        // must stay quiet.
        EXPECT_EQ(trace.Contains("Meter for ChannelStripType"), row.mType == 0) << "row " << i << trace.Printed();
    }
}
