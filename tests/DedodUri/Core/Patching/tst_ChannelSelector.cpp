/*
 * Compares the parameter links that a channel selector sets up with lists written out by hand.
 * Build creates the selector from the sources, cards and expander status a test has prepared and
 * returns its link commands as text; Link and the helpers on top of it produce the same text for
 * the expected side. Filter keeps the lines that contain one of the given substrings. Since whole
 * vectors are compared, the order of the links counts as well as their content. Later tests record
 * with cLinkCommandRecorder what a change removes and links again.
 */
#include "TestSupport/cTraceCapture.h"
#include "cChannelSelectorFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <string>
#include <vector>

namespace ChannelSelectorLinkTest
{
constexpr char cSelector[] = "Control Surface Channel Selector 01";

// A front end's name: format with "%02d" standing for the number.
std::string Name(const std::string& format, int number)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    // The placeholder is replaced by hand, so the table's text is never used as a printf format.
    // Two digits are a minimum: 5 gives "05" and 128 gives "128". A format without the placeholder
    // comes back unchanged.
    std::string name = format;
    const size_t at = name.find("%02d");
    if (at != std::string::npos)
        name.replace(at, 4, digits);
    return name;
}

std::string Link(const std::string& source, int sourceMethod, const std::string& destination, int destinationMethod,
                 bool sync, bool bidirectional, int remove = 0)
{
    // snprintf cuts a longer line at 319 characters, and the comparison would then fail on the
    // missing end.
    char text[320];
    // The layout has to match the recorder's text character for character. Methods are in hex,
    // sync reads 255 or 0, and remove is printed as given: 0 for a new link, 255 for a removal.
    // Both("X", 4097, 5255) gives "X 0x1001 -> Control Surface Channel Selector 01 0x1487 sync 255
    // remove 0 bidirectional 1".
    std::snprintf(text, sizeof text, "%s 0x%X -> %s 0x%X sync %d remove %d bidirectional %d", source.c_str(),
                  sourceMethod, destination.c_str(), destinationMethod, sync ? 255 : 0, remove, bidirectional ? 1 : 0);
    return text;
}

// The usual row: the object informs the selector and takes its changes back.
std::string Both(const std::string& object, int objectMethod, int selectorMethod, int remove = 0)
{
    return Link(object, objectMethod, cSelector, selectorMethod, true, true, remove);
}
// A value the object reports and the surface never sets.
std::string FromObject(const std::string& object, int objectMethod, int selectorMethod)
{
    return Link(object, objectMethod, cSelector, selectorMethod, true, false);
}
// A follower: the selector drives the object one way.
std::string ToObject(int selectorMethod, const std::string& object, int objectMethod, int remove = 0)
{
    // The selector is the source here, so the two ends swap places compared with the other
    // helpers, and no sync is asked for.
    return Link(cSelector, selectorMethod, object, objectMethod, false, false, remove);
}

struct sRow
{
    const char* mObject; // name format, "%02d" the channel plus one
    int mObjectMethod;
    // Selector method of channel 0; channel n uses mBase + n. Input blocks are 128 methods long
    // and mix blocks 64, so the trim base 5507 is followed by 5635, and 21683 by 21747.
    int mBase;
};

// The compressor rows in link order: object method, input base, mix base.
struct sCompressorRow
{
    int mObjectMethod;
    int mInputBase;
    int mMixBase;
};
// Keep the rows in this order, which is neither that of the object methods nor that of the bases:
// 4123, for example, comes near the end with base 14643, although that block lies between those of
// 4100 and 4096.
const std::vector<sCompressorRow> cCompressorRows = {
    {4126, 14131, 17715}, {4127, 14259, 17779}, {4099, 14387, 17843}, {4100, 14515, 17907}, {4096, 14771, 18035},
    {4098, 15027, 18163}, {4101, 15155, 18227}, {4102, 15283, 18291}, {4105, 15667, 18483}, {4106, 15795, 18547},
    {4107, 15923, 18611}, {4108, 16051, 18675}, {4109, 16179, 18739}, {4110, 16307, 18803}, {4111, 16435, 18867},
    {4112, 16563, 18931}, {4113, 16691, 18995}, {4114, 16819, 19059}, {4115, 16947, 19123}, {4116, 17075, 19187},
    {4123, 14643, 17971}, {4103, 15411, 18355}, {4097, 14899, 18099}, {4104, 15539, 18419}, {4119, 17203, 19251},
    {4118, 17331, 19315}, {4117, 17459, 19379}};

void AddRows(std::vector<std::string>& out, const std::vector<sRow>& rows, int channel)
{
    for (const sRow& row : rows)
        out.push_back(Both(Name(row.mObject, channel + 1), row.mObjectMethod, row.mBase + channel));
}

// Four bands of Q, range, frequency, gain and bypass, then band-1 type,
// band-4 type and EQ bypass.
void AddPEQ(std::vector<std::string>& out, const char* format, int channel, int base, int lowType, int highType,
            int bypass)
{
    const std::string object = Name(format, channel + 1);
    for (int b = 0; b < 4; ++b)
    {
        // Each channel owns 20 selector methods, five per band. For input channel 4, band 2, that
        // is 9347 + 80 + 10 = 9437.
        const int first = base + 20 * channel + 5 * b;
        out.push_back(Both(object, 4110 + b, first));
        // Range is linked second but sits at offset 3 of the band, after frequency and gain. It is
        // also the band's only one-way row.
        out.push_back(FromObject(object, 4126 + b, first + 3));
        out.push_back(Both(object, 4106 + b, first + 1));
        out.push_back(Both(object, 4102 + b, first + 2));
        out.push_back(Both(object, 4122 + b, first + 4));
    }
    out.push_back(Both(object, 4114, lowType + channel));
    out.push_back(Both(object, 4117, highType + channel));
    out.push_back(Both(object, 4099, bypass + channel));
}

void AddCompressor(std::vector<std::string>& out, const char* format, const char* sideChain, int channel, bool mix)
{
    const std::string object = Name(format, channel + 1);
    for (const sCompressorRow& row : cCompressorRows)
    {
        const int method = (mix ? row.mMixBase : row.mInputBase) + channel;
        // Method 4101 is reported by the compressor and never set from the surface, so it is the
        // one row without a way back.
        out.push_back(row.mObjectMethod == 4101 ? FromObject(object, 4101, method)
                                                : Both(object, row.mObjectMethod, method));
    }
    // The side chain select is a separate object. Its bases continue the table: 17459 + 128 =
    // 17587 for inputs and 19379 + 64 = 19443 for mixes.
    out.push_back(Both(Name(sideChain, channel + 1), 4096, (mix ? 19443 : 17587) + channel));
}

std::vector<std::string> AnaloguePreamp(const std::string& preamp, int gain, int phantom, int pad)
{
    // The pad comes last although its base is well above the other two; the order follows the
    // preamp's own methods 4097 to 4099.
    return {Both(preamp, 4097, gain), Both(preamp, 4098, phantom), Both(preamp, 4099, pad)};
}

using cChannelSelectorLinkTest = cChannelSelectorFixture;

TEST_F(cChannelSelectorLinkTest, MonoInputFromLocalSocket_LinksEveryRowOfTheTableInOrder)
{
    const int n = 4;
    // Sources count from zero and object names from one, so local input 10 is "Number 11" and
    // input channel 4 is "Input Channel 05".
    mSources.mInputs[n] = sAudioSource(eAudioSourceDedodUriInput, 10);
    const std::vector<std::string> lines = Build();

    const std::string preamp = "DedodUri Analogue Input, Number 11";
    std::vector<std::string> expected = AnaloguePreamp(preamp, 5251 + n, 5379 + n, 5763 + n);
    // The preamp gain also goes straight to the input's direct output, past the selector and one
    // way only.
    expected.push_back(Link(preamp, 4097, "Direct Output, Input Channel 05", 258, true, false));
    AddRows(expected,
            {{"Digital Attenuator Input Channel %02d", 4096, 5507},
             {"Digital Attenuator Input Channel %02d", 4097, 5635},
             {"Virtual Sound Check Input Channel %02d - Intermediate", 4096, 4227},
             {"Preamp Model Input Channel %02d - Intermediate", 4096, 6019},
             {"Preamp Model Input Channel %02d - Intermediate", 4097, 6147},
             {"Preamp Model Input Channel %02d - Intermediate", 4099, 6915},
             {"Preamp Model Input Channel %02d - Intermediate", 4098, 6275},
             {"Preamp Model Input Channel %02d - Intermediate", 4100, 6531},
             {"Preamp Model Input Channel %02d - Intermediate", 4101, 6659},
             {"Preamp Model Input Channel %02d - Intermediate", 4102, 6787},
             {"Preamp Model Input Channel %02d - Intermediate", 4103, 6403},
             {"Preamp Model Input Channel %02d - Intermediate", 4104, 7043},
             {"Highpass Filter Input Channel %02d - Intermediate", 4098, 4611},
             {"Highpass Filter Input Channel %02d - Intermediate", 4097, 4739},
             {"Highpass Filter Input Channel %02d - Intermediate", 4099, 4867},
             {"Lowpass Filter Input Channel %02d - Intermediate", 4103, 4995},
             {"Lowpass Filter Input Channel %02d - Intermediate", 4099, 5123},
             {"SCF Gate, Input Channel %02d - Intermediate", 4104, 7171},
             {"SCF Gate, Input Channel %02d - Intermediate", 4105, 7299},
             {"Gate, Input Channel %02d - Intermediate", 4096, 7427},
             {"Gate, Input Channel %02d - Intermediate", 4098, 7555},
             {"Gate, Input Channel %02d - Intermediate", 4101, 7683},
             {"Gate, Input Channel %02d - Intermediate", 4097, 7811},
             {"Gate, Input Channel %02d - Intermediate", 4100, 7939},
             {"Gate, Input Channel %02d - Intermediate", 4099, 8067},
             {"SCF Gate, Input Channel %02d - Intermediate", 4099, 8195},
             {"Gate, Input Channel %02d - Intermediate", 4102, 8323},
             {"SC Select Gate, Input Channel %02d - Intermediate", 4096, 8451},
             {"Insert 1, Input Channel %02d - Intermediate", 4096, 8579},
             {"Insert 1, Input Channel %02d - Intermediate", 4097, 8707},
             {"Insert 1, Input Channel %02d - Intermediate", 4098, 8835},
             {"Insert 2, Input Channel %02d - Intermediate", 4096, 8963},
             {"Insert 2, Input Channel %02d - Intermediate", 4097, 9091},
             {"Insert 2, Input Channel %02d - Intermediate", 4098, 9219}},
            n);
    AddPEQ(expected, "Parametric EQ, Input Channel %02d - Intermediate", n, 9347, 13715, 13843, 11907);
    AddCompressor(expected, "Compressor, Input Channel %02d - Intermediate",
                  "SC Select Compressor, Input Channel %02d - Intermediate", n, false);

    // Counts the list built above, not the selector's: 3 preamp rows, 1 direct output, 34 table
    // rows, 23 for the EQ and 28 for the compressor. A row lost from the helpers shows up here
    // first.
    EXPECT_EQ(expected.size(), 89u);
    EXPECT_EQ(Filter(lines, {"Input Channel 05", "Analogue Input, Number 11"}), expected);
}

TEST_F(cChannelSelectorLinkTest, FXReturnAndMix_LinkTheirTables)
{
    const std::vector<std::string> lines = Build();

    std::vector<std::string> fxReturn;
    // Channel 2 is "FX Return 03", and its EQ starts at 12035 + 20 * 2 = 12075. The bypass base
    // 12355 lies 16 * 20 methods after the first.
    AddPEQ(fxReturn, "Parametric EQ, FX Return %02d - Intermediate", 2, 12035, 13971, 13987, 12355);
    EXPECT_EQ(fxReturn.size(), 23u);
    EXPECT_EQ(Filter(lines, {"FX Return 03"}), fxReturn);

    // Mix 3 is the default configuration's fourth mono group.
    const int m = 3;
    // The space at the end belongs to the object's name and must stay, here and in the filter
    // below.
    std::vector<std::string> mix = {Both("Digital Attenuator, Mono Group Channel 04 ", 4096, 21683 + m),
                                    Both("Digital Attenuator, Mono Group Channel 04 ", 4097, 21747 + m)};
    AddPEQ(mix, "Parametric EQ, Mix Channel %02d - Intermediate", m, 12371, 14003, 14067, 13651);
    AddCompressor(mix, "Compressor, Mix Channel %02d - Intermediate",
                  "SC Select Compressor, Mix Channel %02d - Intermediate", m, true);
    const std::string geq = "Graphic EQ, Mix Channel 04 - Intermediate";
    for (int band = 0; band < 28; ++band)
        mix.push_back(Both(geq, 4129 + band, 19507 + 28 * m + band));
    mix.push_back(Both(geq, 4096, 21299 + m));
    mix.push_back(Both(geq, 4098, 21363 + m));
    mix.push_back(Both(geq, 4099, 21427 + m));
    // This row works both ways but asks for no sync, a combination that none of the short helpers
    // gives.
    mix.push_back(Link(geq, 4100, cSelector, 21491 + m, false, true));
    AddRows(mix,
            {{"Insert, Mix Channel %02d - Intermediate", 4096, 21939},
             {"Insert, Mix Channel %02d - Intermediate", 4097, 22003},
             {"Insert, Mix Channel %02d - Intermediate", 4098, 22067}},
            m);
    // 2 trims, 23 EQ rows, 28 compressor rows, 28 bands plus 4 more graphic EQ rows, and 3 insert
    // rows.
    EXPECT_EQ(mix.size(), 88u);
    EXPECT_EQ(Filter(lines, {"Mix Channel 04 -", "Mono Group Channel 04 "}), mix);

    // The PAFL clear reaches PAFL bus 0 of the DCA object, one way.
    EXPECT_EQ(Filter(lines, {"DCA Levels and Mutes"}),
              std::vector<std::string>{ToObject(22131, "DCA Levels and Mutes", 4500)});
}

TEST_F(cChannelSelectorLinkTest, StereoPair_RightInputOnlyFollowsTheLeftPreamp)
{
    // Pair 0 is inputs 0 and 1.
    mSources.mStereo.mPairIsStereo[0] = 1;
    mSources.mInputs[0] = sAudioSource(eAudioSourceDedodUriInput, 0);
    mSources.mInputs[1] = sAudioSource(eAudioSourceDedodUriInput, 1);
    const std::vector<std::string> lines = Build();

    const std::string right = "DedodUri Analogue Input, Number 02";
    // The right preamp listens to the left input's methods, 5251 and not 5252, and reports nothing
    // back. Its direct output link stays its own, and no processing row of input 1 may appear.
    EXPECT_EQ(
        Filter(lines, {right, "Input Channel 02"}),
        (std::vector<std::string>{ToObject(5251, right, 4097), ToObject(5379, right, 4098), ToObject(5763, right, 4099),
                                  Link(right, 4097, "Direct Output, Input Channel 02", 258, true, false)}));
    EXPECT_EQ(Filter(lines, {"Stereo Image Input Channel 01"}),
              (std::vector<std::string>{Both("Stereo Image Input Channel 01 - Intermediate", 4097, 4355),
                                        Both("Stereo Image Input Channel 01 - Intermediate", 4098, 4483)}));
    // Input 0 keeps all 86 of its own links (the 89 less its preamp's three) and adds the stereo image.
    EXPECT_EQ(Filter(lines, {"Input Channel 01 "}).size(), 88u);
}

struct sExpanderCase
{
    eAudioSourceType mType;
    UBYTE mCardType;
    bool mConnected;
    std::vector<std::string> mExpected;
};

TEST_F(cChannelSelectorLinkTest, ExpanderSocket12_LinksTheCardsPreampOrDigitalInput)
{
    // Analogue sockets count on across the expanders, 32 each: socket 12 is number 13 on the first
    // and 32 + 13 = 45 on the second. Digital inputs go by pairs, 16 per expander: 12 / 2 + 1 = 7,
    // and 16 + 7 = 23.
    const std::string analogue1 = "DedodUri Dravex Analogue Input, Number 13";
    const std::string analogue2 = "DedodUri Dravex Analogue Input, Number 45";
    const std::vector<sExpanderCase> cases = {
        {eAudioSourceDravex1Input, cDravexStatusManager::cCardMicIn, true, AnaloguePreamp(analogue1, 5251, 5379, 5763)},
        {eAudioSourceDravex2Input, cDravexStatusManager::cCardMicInVyx, true,
         AnaloguePreamp(analogue2, 5251, 5379, 5763)},
        {eAudioSourceDravex1Input,
         cDravexStatusManager::cCardDigitalIn,
         true,
         {Both("DedodUri Dravex Digital Input, Number 07", 4096, 5891)}},
        {eAudioSourceDravex2Input,
         cDravexStatusManager::cCardDigitalIn,
         true,
         {Both("DedodUri Dravex Digital Input, Number 23", 4096, 5891)}},
        {eAudioSourceDravex1Input, cDravexStatusManager::cCardMicIn, false, {}},
        {eAudioSourceDravex1Input, cDravexStatusManager::cCardNotFitted, true, {}},
    };
    for (const sExpanderCase& c : cases)
    {
        // Turns the source type into expander 0 or 1, which relies on the two enum values being
        // neighbours.
        const UBYTE port = UBYTE(c.mType - eAudioSourceDravex1Input);
        // The selector goes before the expander status it was built on. The status is dropped
        // explicitly because make_unique builds the new object before the assignment frees the old
        // one, and two objects would then share a name for a moment.
        mSelector.reset();
        mExpander.reset();
        mExpander = std::make_unique<cDravexStatusManager>(nullptr, "Selector Test Expander Status");
        mExpander->UpdateDevicePresent(port, c.mConnected);
        // Card position 1 is the one that holds socket 12.
        mExpander->UpdateIOCard(port, 1, c.mCardType);
        mSources.mInputs[0] = sAudioSource(c.mType, 12);
        EXPECT_EQ(Filter(Build(), {"Dravex"}), c.mExpected)
            << "source type " << c.mType << " card " << int(c.mCardType);
    }
}

TEST_F(cChannelSelectorLinkTest, AESCard30_LinksSocketsZeroToThreeByPair)
{
    mCards.mCards[0] = 30;
    // Five inputs for four usable sockets: sockets 0 and 1 share method 4097, 2 and 3 share 4098,
    // and socket 4 must yield no link.
    for (int n = 0; n < 5; ++n)
        mSources.mInputs[n] = sAudioSource(eAudioSourceIOModule1Input, UWORD(n));
    const std::string card = "Port B Plus AES Option Card, 01";
    EXPECT_EQ(Filter(Build(), {"AES Option Card"}),
              (std::vector<std::string>{Both(card, 4097, 5891), Both(card, 4097, 5892), Both(card, 4098, 5893),
                                        Both(card, 4098, 5894)}));

    // No card known: no link.
    mCards.mCards[0] = 0;
    mSelector.reset();
    EXPECT_TRUE(Filter(Build(), {"AES Option Card"}).empty());
}

TEST_F(cChannelSelectorLinkTest, MainMode2WithStereoMains_LinksFirstAndThirdMainOnly)
{
    mSources.mMixer = sMixerConfigurationSettings();
    mSources.mMixer.mMainMixMode = eMainMixLRMsum;
    mSources.mMixer.mMainLRStereo = true;
    mSources.mMixer.mNumberOfPAFLs = 1;
    mSources.mMixer.mNumberOfMonoMatrices = 2;
    const std::vector<std::string> lines = Build();
    // Mains are mixes 0 to 3, the PAFL bus 4 and 5, the matrices 6 and 7.
    for (int mix : {1, 3, 7, 8})
        EXPECT_EQ(Filter(lines, {Name("Insert, Mix Channel %02d -", mix)}).size(), 3u) << "mix " << mix - 1;
    // The second and fourth main, both PAFL sides and mix 8, which is past the end of the layout,
    // must have no link at all.
    for (int mix : {2, 4, 5, 6, 9})
        EXPECT_TRUE(Filter(lines, {Name("Mix Channel %02d -", mix)}).empty()) << "mix " << mix - 1;
}

TEST_F(cChannelSelectorLinkTest, StereoMixExternalInput_RightSideFollowsTheNextSocket)
{
    mSources.mMixer = sMixerConfigurationSettings();
    mSources.mMixer.mNumberOfStereoGroups = 1;
    mSources.mMixes[0] = sAudioSource(eAudioSourceDedodUriInput, 4);
    // Both sides name socket 4, yet the right one is expected on "Number 06", socket 5: the next
    // socket is worked out and not read from this entry.
    mSources.mMixes[1] = sAudioSource(eAudioSourceDedodUriInput, 4);
    const std::vector<std::string> lines = Build();
    const std::string left = "DedodUri Analogue Input, Number 05";
    const std::string right = "DedodUri Analogue Input, Number 06";
    EXPECT_EQ(Filter(lines, {left}), AnaloguePreamp(left, 21555, 21619, 21811)) << "no direct output for a mix";
    EXPECT_EQ(Filter(lines, {right}),
              (std::vector<std::string>{ToObject(21555, right, 4097), ToObject(21619, right, 4098),
                                        ToObject(21811, right, 4099)}));
}

TEST_F(cChannelSelectorLinkTest, ConfigurationChanges_RemoveOnlyPreampAndTrimLinks)
{
    mSources.mInputs[2] = sAudioSource(eAudioSourceDedodUriInput, 7);
    mSources.mMixes[3] = sAudioSource(eAudioSourceDedodUriInput, 8);
    Build();

    // New links read "remove 0" and removals "remove 255", so a line without the first text is a
    // removal.
    auto removals = [](const std::vector<std::string>& lines) {
        std::vector<std::string> removed;
        for (const std::string& line : lines)
            if (line.find("remove 0") == std::string::npos)
                removed.push_back(line);
        return removed;
    };
    {
        cLinkCommandRecorder recorder;
        mSources.mStereo.mPairIsStereo[1] = 1;
        mSelector->NewInputStereoConfiguration();
        const std::vector<std::string> removed = removals(recorder.Lines());
        // The 4 are the three preamp rows and the direct output. All of them contain the preamp's
        // name, which is why the two substrings checked below cover the whole list.
        EXPECT_EQ(removed.size(), 128u * 2 + 4) << "two trims per input, preamp and direct output of input 2";
        for (const std::string& line : removed)
            EXPECT_TRUE(line.find("Digital Attenuator") != std::string::npos ||
                        line.find("Analogue Input, Number 08") != std::string::npos)
                << line;
        // Under the new pairing input 3 follows input 2's preamp.
        EXPECT_EQ(Filter(recorder.Lines(), {"Stereo Image Input Channel 03"}).size(), 2u);
    }
    {
        cLinkCommandRecorder recorder;
        mSelector->NewMixerConfigurationPart1();
        // Only the external inputs of the old layout go before the layout changes.
        const std::string preamp = "DedodUri Analogue Input, Number 09";
        // The full record is compared, so this also proves that the first part links nothing new.
        // Mix 3 gives 21555 + 3 = 21558 and so on.
        EXPECT_EQ(recorder.Lines(),
                  (std::vector<std::string>{Both(preamp, 4097, 21558, 255), Both(preamp, 4098, 21622, 255),
                                            Both(preamp, 4099, 21814, 255)}));
    }
}

TEST_F(cChannelSelectorLinkTest, PatchAndExpanderEvents_RelinkThePreampOnly)
{
    Build();
    cLinkCommandRecorder recorder;
    // The call names only the input and whether to remove, so the removal has to run while the old
    // source is still stored. Changing mInputs first would take away the links of the wrong
    // preamp.
    mSelector->LinkInputMicPre(6, 1);
    mSources.mInputs[6] = sAudioSource(eAudioSourceDedodUriInput, 20);
    mSelector->LinkInputMicPre(6, 0);
    const std::string preamp = "DedodUri Analogue Input, Number 21";
    std::vector<std::string> expected = AnaloguePreamp(preamp, 5257, 5385, 5769);
    expected.push_back(Link(preamp, 4097, "Direct Output, Input Channel 07", 258, true, false));
    EXPECT_EQ(recorder.Lines(), expected) << "the old source was none: nothing to remove";

    // An expander's change takes the links of its inputs away and back.
    recorder.Clear();
    mExpander->UpdateDevicePresent(0, true);
    mExpander->UpdateIOCard(0, 0, cDravexStatusManager::cCardMicIn);
    mSources.mInputs[9] = sAudioSource(eAudioSourceDravex1Input, 2);
    mSelector->DravexDeviceStatusChanging(0);
    mSelector->DravexDeviceStatusChanged(0);
    const std::string dravex = "DedodUri Dravex Analogue Input, Number 03";
    std::vector<std::string> relinked;
    // All three rows are removed before the first is linked again. Input 9 uses 5260, 5388 and
    // 5772, and an expander source brings no direct output row.
    for (int remove : {255, 0})
        for (const auto& [method, base] : std::vector<std::pair<int, int>>{{4097, 5251}, {4098, 5379}, {4099, 5763}})
            relinked.push_back(Both(dravex, method, base + 9, remove));
    EXPECT_EQ(recorder.Lines(), relinked);
}
} // namespace ChannelSelectorLinkTest
