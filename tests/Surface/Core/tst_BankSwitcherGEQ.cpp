/*
 * Runs the graphic EQ mode of the bank switchers, in which 28 bands, 0 to 27, take over the strips
 * of a surface page by page. Build makes a manager with three banks laid out as on one surface
 * model and gives every bank its own probe. Tests select a channel, send the flip message and then
 * read the banks directly or look at what the probes received. Messages are handled when the queue
 * is pumped, so the helpers pump before a test looks at the result.
 */
#include "BankManagerTestSupport.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cBankSwitcher.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BankSwitcherGEQTest
{
using namespace ChannelStripFakes;

// The banks of a surface model: strips of banks 0, 1 and 2.
struct sModel
{
    int mUnitType;
    // Strip counts of the left, middle and right bank; 0 means that the bank has no strips and can
    // show no bands.
    UBYTE mStrips[3];
};
constexpr sModel cZEM216 = {10, {12, 12, 12}};
constexpr sModel cUlmix = {11, {12, 0, 0}};
constexpr sModel cZEM120 = {8, {12, 0, 8}};

// Keeps one probe per bank next to the manager of the base fixture. Call Build once in a test: it
// appends to the probes without clearing them, so after a second call Probe(0) would still be the
// first one.
class BankSwitcherGEQ : public cBankManagerFixture
{
protected:
    void SetUp() override
    {
        cBankManagerFixture::SetUp();
        sMixerConfigurationSettings& mixer = mEngine.mMixer;
        mixer = sMixerConfigurationSettings();
        // Two of each make numbers 0 and 1 valid, which are the ones the tests select.
        mixer.mNumberOfMonoGroups = mixer.mNumberOfMonoAuxes = 2;
        mixer.mMainMixMode = eMainMixLR;
        mixer.mNumberOfPAFLs = 2;
        MakeStripBoards(9);
    }
    void TearDown() override
    {
        mProbes.clear();
        DropManager();
        cBankManagerFixture::TearDown();
    }
    cBankSwitcherManager& Build(const sModel& model)
    {
        cBankSwitcherManager::sBankLayout banks[3] = {{"Channel Left Bank Switcher", model.mStrips[0], 0},
                                                      {"Channel Middle Bank Switcher", model.mStrips[1], 0},
                                                      {"Channel Right Bank Switcher", model.mStrips[2], 0}};
        // A bank starts where the strips before it end: 12/12/12 gives offsets 0, 12 and 24, while
        // 12/0/8 gives 0, 12 and 12, as the empty middle bank takes no room.
        banks[1].mOffset = model.mStrips[0];
        banks[2].mOffset = UBYTE(model.mStrips[0] + model.mStrips[1]);
        MakeManager(banks, 0x8000);
        mManager->SetGEQUnitType(model.mUnitType);
        mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
        Pump();
        for (int bank = 0; bank < 3; ++bank)
        {
            const std::string name = "probe " + std::to_string(bank);
            // The probe has as many parameters as a bank, so a bank parameter can be subscribed to
            // the same method number on the probe.
            mProbes.push_back(std::make_unique<cProbeObject>(name.c_str(), cBankSwitcher::cNumberOfParameters));
            Pump();
        }
        return *mManager;
    }
    cBankSwitcher& Bank(int bank) const { return *mManager->GetBank(bank); }
    cProbeObject& Probe(int bank) const { return *mProbes[size_t(bank)]; }
    // Watches a bank parameter on the bank's probe.
    void Watch(int bank, int parameter)
    {
        Subscribe(Bank(bank), Probe(bank), cBankSwitcher::Method(parameter), cBankSwitcher::Method(parameter));
    }
    void SelectChannel(eChannelStripType type, UBYTE number)
    {
        mManager->SelectChannel(mManager->GetRegistry()->GetChannel(type, number));
        Pump();
    }
    // One message with payload 1 stands for one key press. It starts the mode, goes to the next
    // page or, after the last page, ends the mode.
    void Flip() { Send(*mManager, cBankSwitcherManager::Method(cBankSwitcherManager::P_GEQ_FLIP), {1}); }
    // The bands the strips of a bank show (-1 none, -2 the selected channel).
    std::vector<int> Bands(int bank) const
    {
        std::vector<int> bands;
        for (UBYTE strip = 0; strip < Bank(bank).GetNumberOfStrips(); ++strip)
        {
            // A strip without a band has a negative number here. It becomes -2 when the strip
            // shows the selected channel, so a page can be compared as one list of numbers.
            const int band = Bank(bank).GEQBandOfStrip(strip);
            bands.push_back(band < 0 && Bank(bank).GetShownControl(strip) == mManager->GetSelectedChannel() ? -2
                                                                                                            : band);
        }
        return bands;
    }
    // Both ends are included: Range(24, 27, {-1}) gives 24, 25, 26, 27, -1. The tail stands for
    // the strips after the last band.
    static std::vector<int> Range(int first, int last, std::vector<int> tail = {})
    {
        std::vector<int> bands;
        for (int band = first; band <= last; ++band)
            bands.push_back(band);
        bands.insert(bands.end(), tail.begin(), tail.end());
        return bands;
    }
    // Gives the first 16-bit word of each message received for the parameter, oldest first, since
    // the probe was last cleared. Comparing the whole list also catches a message sent twice.
    std::vector<UWORD> Words(int bank, int parameter) const
    {
        std::vector<UWORD> words;
        for (const cKVNetMessage& m : Probe(bank).ReceivedWith(cBankSwitcher::Method(parameter)))
            words.push_back(m.GetDataBufferUWORD(0));
        return words;
    }
    std::vector<int> Bytes(int bank, int parameter) const
    {
        std::vector<int> bytes;
        for (const cKVNetMessage& m : Probe(bank).ReceivedWith(cBankSwitcher::Method(parameter)))
            bytes.push_back(m.GetDataBufferUBYTE(0));
        return bytes;
    }

    std::vector<std::unique_ptr<cProbeObject>> mProbes;
};

// The 36 strips hold all 28 bands at once, so there is a single page. The bands fill two banks and
// four strips of the third, whose strip 7 shows the selected channel.
TEST_F(BankSwitcherGEQ, OneFlipShowsAllBandsOnTheLargestSurface_TheSecondEndsIt)
{
    Build(cZEM216);
    SelectChannel(eChannelStripMonoAux, 1);
    Watch(0, cBankSwitcher::P_GEQ_ON);
    Flip();
    EXPECT_EQ(Bank(0).GetGEQPage(), 1);
    EXPECT_EQ(Bands(0), Range(0, 11));
    EXPECT_EQ(Bands(1), Range(12, 23));
    EXPECT_EQ(Bands(2), Range(24, 27, {-1, -1, -1, -2, -1, -1, -1, -1}));
    EXPECT_EQ(Bytes(0, cBankSwitcher::P_GEQ_ON), (std::vector<int>{1}));
    EXPECT_EQ(mDisplays[0]->Strip(0).mLines[iStripDisplayDriver::eLCDRectMainText], " 31  ");
    // The backlights are numbered across the whole surface: 24 is strip 0 of the right bank with
    // band 24, and 28 is its strip 4, the first one after the bands.
    EXPECT_EQ(mLEDs->GetBacklight(24), eLCDBacklightColours(1)) << "a band strip's colour";
    EXPECT_EQ(mLEDs->GetBacklight(28), eLCDBacklightColours(0)) << "a strip without a band";

    Flip();
    EXPECT_EQ(Bank(0).GetGEQPage(), 0);
    // The list holds both flips, so the mode was announced once when it began and once when it
    // ended.
    EXPECT_EQ(Bytes(0, cBankSwitcher::P_GEQ_ON), (std::vector<int>{1, 0}));
    EXPECT_EQ(Bank(0).GetShownControl(0), mManager->GetRegistry()->GetChannel(eChannelStripInput, 0))
        << "the layer is shown again";
}

TEST_F(BankSwitcherGEQ, TheSmallestSurfacePagesTenOverlappingBandsOnItsOneBank)
{
    Build(cUlmix);
    SelectChannel(eChannelStripMain, 0);
    // Pages start at bands 0, 6, 12 and 18, so neighbours share four bands and the fourth page
    // ends exactly at band 27. Strip 10 stays empty and strip 11 shows the selected channel. The
    // fifth flip ends the mode.
    const std::vector<std::vector<int>> pages = {Range(0, 9, {-1, -2}), Range(6, 15, {-1, -2}), Range(12, 21, {-1, -2}),
                                                 Range(18, 27, {-1, -2})};
    for (const std::vector<int>& page : pages)
    {
        Flip();
        EXPECT_EQ(Bands(0), page);
    }
    Flip();
    EXPECT_EQ(Bank(0).GetGEQPage(), 0);
}

// Position to gain and back, the flat band lit on the select key.
TEST_F(BankSwitcherGEQ, FaderMovesSendBandGainsAndLightFlatBands)
{
    Build(cZEM216);
    SelectChannel(eChannelStripMonoGroup, 0);
    Flip();
    Watch(0, cBankSwitcher::P_GEQ_BAND + 3);
    Watch(0, cBankSwitcher::P_SELECT + 3);
    struct sCase
    {
        UWORD mPosition;
        UWORD mGain;
        bool mFlat;
    };
    // The expected gains follow 0x7400 + position * 0x1800 / 255, rounded down. Position 127 gives
    // 0x7400 + 3059 = 0x7FF3 and 128 gives 0x800C, so no position hits 0x8000 exactly. Both of
    // these count as flat and light the key, while 126 and 129, some 36 steps away from the
    // centre, do not.
    const sCase cases[] = {{255, 0x8C00, false}, {0, 0x7400, false},   {127, 0x7FF3, true},
                           {128, 0x800C, true},  {126, 0x7FDB, false}, {129, 0x8024, false}};
    for (const sCase& c : cases)
    {
        Probe(0).ClearReceived();
        // The position travels as two bytes, high byte first.
        Send(Bank(0), cBankSwitcher::Method(cBankSwitcher::P_FADER + 3), {UBYTE(c.mPosition >> 8), UBYTE(c.mPosition)});
        EXPECT_EQ(Words(0, cBankSwitcher::P_GEQ_BAND + 3), (std::vector<UWORD>{c.mGain})) << c.mPosition;
        EXPECT_EQ(Bytes(0, cBankSwitcher::P_SELECT + 3), (std::vector<int>{c.mFlat ? 1 : 0})) << c.mPosition;
    }

    // The select key resets the band to flat and the fader to 127.
    Probe(0).ClearReceived();
    // In this mode the key acts on the band: the gain becomes exactly 0x8000, a value that the
    // fader itself cannot send.
    Send(Bank(0), cBankSwitcher::Method(cBankSwitcher::P_SELECT + 3), {1});
    EXPECT_EQ(Words(0, cBankSwitcher::P_GEQ_BAND + 3), (std::vector<UWORD>{0x8000}));
    EXPECT_EQ(Bank(0).GetFaderPosition(3), 127);
    EXPECT_EQ(Bytes(0, cBankSwitcher::P_SELECT + 3), (std::vector<int>{1}));
}

TEST_F(BankSwitcherGEQ, BandGainsFromTheSelectorMoveTheFaders)
{
    Build(cZEM216);
    SelectChannel(eChannelStripMonoGroup, 0);
    Flip();
    struct sCase
    {
        UWORD mGain;
        UWORD mPosition;
    };
    // The way back also rounds down: 0x7FF3 is 3059 above 0x7400, and 3059 * 255 / 0x1800 is
    // 126.96, so the fader goes to 126 although position 127 sends that gain. 0x8000 gives 127.5
    // and so 127. Gains outside the range stop at the ends, 0 and 255.
    for (const sCase& c : {sCase{0x7FF3, 126}, sCase{0x8000, 127}, sCase{0x0000, 0}, sCase{0xFFFF, 255}})
    {
        // Band parameters are numbered by band and faders by strip of the bank: band 14 is strip
        // 14 - 12 = 2 of the middle bank.
        Send(Bank(1), cBankSwitcher::Method(cBankSwitcher::P_GEQ_BAND + 14), {UBYTE(c.mGain >> 8), UBYTE(c.mGain)});
        EXPECT_EQ(Bank(1).GetFaderPosition(2), c.mPosition) << c.mGain;
    }
    // Kept while the mode is off, and shown when it starts again.
    Flip();
    // The fader was last at 255, so 127 after the restart can only come from this message.
    Send(Bank(1), cBankSwitcher::Method(cBankSwitcher::P_GEQ_BAND + 14), {0x80, 0x00});
    Flip();
    EXPECT_EQ(Bank(1).GetFaderPosition(2), 127);
}

TEST_F(BankSwitcherGEQ, OnlyChannelsWithAGraphicEQFlip_SelectingAnInputEndsIt)
{
    Build(cZEM216);
    // An input has no graphic EQ, so the flip is ignored and the page stays 0.
    SelectChannel(eChannelStripInput, 0);
    Flip();
    EXPECT_EQ(Bank(0).GetGEQPage(), 0);
    SelectChannel(eChannelStripMonoAux, 0);
    Flip();
    ASSERT_EQ(Bank(0).GetGEQPage(), 1);
    SelectChannel(eChannelStripMonoGroup, 1);
    EXPECT_EQ(Bank(2).GetGEQPage(), 1) << "another GEQ channel keeps the mode";
    // Strip 7 of the right bank follows the selection, from the aux to the group, without leaving
    // the mode.
    EXPECT_EQ(Bank(2).GetShownControl(7), mManager->GetSelectedChannel());
    SelectChannel(eChannelStripInput, 3);
    EXPECT_EQ(Bank(0).GetGEQPage(), 0);
    EXPECT_EQ(Bank(2).GetGEQPage(), 0);
}

// The registry makes every strip anew on a configuration change: the mode
// ends and the banks show the new strips.
TEST_F(BankSwitcherGEQ, ConfigurationChangesEndTheMode)
{
    Build(cZEM216);
    // Both kinds of change run on the same manager, so the second round also proves that the mode
    // can start again after the first.
    for (bool mixer : {false, true})
    {
        SelectChannel(eChannelStripMonoGroup, 0);
        Flip();
        ASSERT_EQ(Bank(2).GetGEQPage(), 1);
        if (mixer)
            mManager->NewMixerConfiguration(false);
        else
            mManager->NewInputConfiguration();
        Pump();
        EXPECT_EQ(Bank(2).GetGEQPage(), 0) << mixer;
        // The strip is fetched from the registry after the change, since a pointer taken earlier
        // would belong to the old strips.
        EXPECT_EQ(Bank(0).GetShownControl(0), mManager->GetRegistry()->GetChannel(eChannelStripInput, 0)) << mixer;
    }
}

TEST_F(BankSwitcherGEQ, RTAShowsOnTheMetersWithThePeakBandLit)
{
    Build(cZEM216);
    SelectChannel(eChannelStripMonoGroup, 0);
    Flip();
    Watch(1, cBankSwitcher::P_METER + 5);
    // Band n has its value, high byte first, at byte 4 + 2 * n, so band 17 uses bytes 38 and 39.
    // The last byte names the peak band with the same shift of two: 17 + 2 = 19.
    std::vector<UBYTE> rta(63, 0);
    rta[4 + 2 * 17] = 0x12;
    rta[5 + 2 * 17] = 0x34;
    rta[62] = 17 + 2;
    Send(Bank(1), cBankSwitcher::Method(cBankSwitcher::P_RTA), rta);
    ASSERT_EQ(Probe(1).ReceivedWith(cBankSwitcher::Method(cBankSwitcher::P_METER + 5)).size(), 1u);
    const cKVNetMessage meter = Probe(1).ReceivedWith(cBankSwitcher::Method(cBankSwitcher::P_METER + 5)).front();
    EXPECT_EQ(meter.GetDataBufferUWORD(0), 0x1234);
    EXPECT_EQ(SWORD(meter.GetDataBufferUWORD(2)), -32767);
    // Peak LEDs are numbered across the surface, while the meter above is strip 5 of the middle
    // bank: 12 + 5 is band 17. Its neighbour must stay dark.
    EXPECT_TRUE(mLEDs->GetPeakLED(12 + 5));
    EXPECT_FALSE(mLEDs->GetPeakLED(12 + 4));

    // Without the show-peak-band option the LED goes off; a short message changes nothing.
    Send(*mManager, cBankSwitcherManager::Method(cBankSwitcherManager::P_SHOW_PEAK_BAND), {0});
    Send(Bank(1), cBankSwitcher::Method(cBankSwitcher::P_RTA), rta);
    EXPECT_FALSE(mLEDs->GetPeakLED(12 + 5));
    Send(*mManager, cBankSwitcherManager::Method(cBankSwitcherManager::P_SHOW_PEAK_BAND), {1});
    Probe(1).ClearReceived();
    cTraceCapture traces;
    // One byte short, the message lacks the peak band. The option is on again and the LED is dark,
    // so a lit LED or a new meter value would show that part of the message had been used.
    Send(Bank(1), cBankSwitcher::Method(cBankSwitcher::P_RTA), std::vector<UBYTE>(rta.begin(), rta.end() - 1));
    EXPECT_TRUE(Probe(1).ReceivedWith(cBankSwitcher::Method(cBankSwitcher::P_METER + 5)).empty());
    EXPECT_FALSE(mLEDs->GetPeakLED(12 + 5));
}

TEST_F(BankSwitcherGEQ, ABankWithoutBandsLinksNoneAndIgnoresBandGains)
{
    // Must exist before Build, as the links are made while the manager starts.
    cLinkCommandRecorder links;
    Build(cZEM120);
    int middle = 0;
    int right = 0;
    for (const std::string& line : links.Lines())
    {
        // Searching backwards from position 0 finds the text just at the start of the line, so
        // this keeps the links whose source is the selector.
        if (line.rfind("Control Surface Channel Selector Lite", 0) != 0)
            continue;
        middle += line.find("Channel Middle Bank Switcher") != std::string::npos;
        right += line.find("Channel Right Bank Switcher") != std::string::npos;
    }
    EXPECT_EQ(middle, 0);
    EXPECT_EQ(right, 8) << "bands 12 to 15 and 24 to 27";
    Send(Bank(1), cBankSwitcher::Method(cBankSwitcher::P_GEQ_BAND + 5), {0x7A, 0x00});
    // The bank has no strips, so the band keeps its flat value.
    EXPECT_EQ(Bank(1).GetGEQBandGain(5), 0x8000);
    Send(Bank(2), cBankSwitcher::Method(cBankSwitcher::P_GEQ_BAND + 5), {0x7A, 0x00});
    // Band 5 is not among the eight bands linked to this bank, yet the bank stores its gain.
    EXPECT_EQ(Bank(2).GetGEQBandGain(5), 0x7A00) << "kept: another page of the surface may show it";
}
} // namespace BankSwitcherGEQTest
