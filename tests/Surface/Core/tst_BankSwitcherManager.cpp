/*
 * Drives the bank switcher manager by messages and direct calls and checks its settings,
 * selections, links and announcements. Build drops any earlier manager and makes a new one on the
 * same store, which is how a test plays a restart. SendManager delivers a parameter, the probe
 * collects what the manager announces, and Last and Status turn the answers into bytes. A recorder
 * of link commands, started after Build, shows which links a change removes and makes.
 */
#include "BankManagerTestSupport.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cBankSwitcher.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/Banks/cBankSwitcherManagerSettings.h"
#include "Surface/Core/Banks/cSpillManager.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace BankSwitcherManagerTest
{
using namespace ChannelStripFakes;

// Two mono and one stereo group, aux and FX send, the given main mode and
// four PAFL buses.
sMixerConfigurationSettings Mixer(eMainMixMode main)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = mixer.mNumberOfMonoAuxes = mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoGroups = mixer.mNumberOfStereoAuxes = mixer.mNumberOfStereoFXSends = 1;
    mixer.mMainMixMode = main;
    mixer.mNumberOfPAFLs = 4;
    return mixer;
}
using tBytes = std::vector<UBYTE>;

// The engine's mixer settings, the store and the probe outlive the manager, so a test may call
// Build more than once. A test that needs another mixer sets mEngine.mMixer before it calls Build.
class BankSwitcherManager : public cBankManagerFixture
{
protected:
    void SetUp() override
    {
        cBankManagerFixture::SetUp();
        mEngine.mMixer = Mixer(eMainMixLR);
        MakeStripBoards(3);
        // As many parameters as the manager has, so each announcement arrives under the manager's
        // own parameter number.
        mProbe = std::make_unique<cProbeObject>("probe", cBankSwitcherManager::cNumberOfParameters);
    }
    void TearDown() override
    {
        // The manager goes first, while the probe that subscribed to it still exists. The pump
        // then handles what is left in the queue before the base fixture is torn down.
        DropManager();
        mProbe.reset();
        Pump();
        cBankManagerFixture::TearDown();
    }
    // A manager on the store file, as after a (re)start of the program.
    cBankSwitcherManager& Build(bool enquire = true)
    {
        // Does nothing harmful when there is no manager yet, as in the first Build of a test.
        DropManager();
        // Three banks of four strips, placed one after the other at 0, 4 and 8.
        const cBankSwitcherManager::sBankLayout banks[3] = {{"Channel Left Bank Switcher", 4, 0},
                                                            {"Channel Middle Bank Switcher", 4, 4},
                                                            {"Channel Right Bank Switcher", 4, 8}};
        MakeManager(banks, 0x4000);
        if (enquire)
            mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
        Pump();
        // Last can see these parameters alone; a test that checks another announcement must add
        // its number here.
        for (int parameter : {5, 6, 12, 13, 18, 21, 23})
            Subscribe(*mManager, *mProbe, cBankSwitcherManager::Method(parameter),
                      cBankSwitcherManager::Method(parameter));
        // Drops what arrived during the start, so a test sees just the results of its own actions.
        mProbe->ClearReceived();
        return *mManager;
    }
    void SendManager(int parameter, tBytes payload)
    {
        Send(*mManager, cBankSwitcherManager::Method(parameter), payload);
    }
    // Returns the payload of the newest announcement of a parameter, or no bytes when none came
    // since the probe was last cleared.
    tBytes Last(int parameter) const
    {
        const auto received = mProbe->ReceivedWith(cBankSwitcherManager::Method(parameter));
        if (received.empty())
            return {};
        tBytes bytes;
        for (int i = 0; i < received.back().mLength; ++i)
            bytes.push_back(received.back().GetDataBufferUBYTE(i));
        return bytes;
    }
    // Asks for the whole store with the probe as the sender, so the answer comes back to the
    // probe. It clears the probe first, and so also wipes the announcements that Last would have
    // found. Without an answer the test fails, but the method still returns an empty list and does
    // not read a missing message.
    tBytes Status()
    {
        mProbe->ClearReceived();
        Post(mManager->GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mProbe->GetHandle());
        Pump();
        const auto& received = mProbe->Received();
        EXPECT_FALSE(received.empty());
        tBytes bytes;
        if (!received.empty())
            for (int i = 0; i < received.back().mLength; ++i)
                bytes.push_back(received.back().GetDataBufferUBYTE(i));
        return bytes;
    }
    sStripConfig Mix() const { return mManager->GetSelectedMix(); }

    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(BankSwitcherManager, FreshStoreDefaults_ChangesKeptAcrossARestart)
{
    Build();
    const cBankSwitcherManagerSettings& fresh = mManager->GetSettings();
    EXPECT_FALSE(fresh.GetPAFLLink(0) || fresh.GetPAFLLink(1) || fresh.GetPAFLLink(2));
    EXPECT_TRUE(fresh.GetShowPeakBand());
    EXPECT_TRUE(fresh.GetDisplayParameterValues());
    EXPECT_EQ(mManager->GetCustomRotaryMode(eCustomRotary2), eCustomRotaryModeOff);
    EXPECT_EQ(fresh.GetPAFLBus(), 0);
    EXPECT_TRUE(fresh.GetSpillBank(0) && fresh.GetSpillBank(1) && !fresh.GetSpillBank(2));
    // After the enquiry: the unused strip selected, the main as default mix.
    ASSERT_NE(mManager->GetSelectedChannel(), nullptr);
    EXPECT_EQ(mManager->GetSelectedChannel()->GetStripConfig().mStripType, eChannelStripNone);
    EXPECT_EQ(Mix().mStripType, eChannelStripMain);

    SendManager(1, {1});
    SendManager(12, {3});
    // The four bytes are mode, strip type, strip number and colour. Parameter 13 is custom rotary
    // 0 and 14 is custom rotary 1, so this gives rotary 1 the send level of mono aux 1.
    SendManager(14, {2, eChannelStripMonoAux, 1, 6});
    // One byte for each bank: the left and right banks are linked, the middle one is not.
    SendManager(18, {1, 0, 1});
    SendManager(21, {3});
    Build();
    // Read from the second manager, because the first one is gone, so the values below must have
    // come from the store.
    const cBankSwitcherManagerSettings& again = mManager->GetSettings();
    EXPECT_TRUE(again.GetPAFLLink(0));
    EXPECT_EQ(mManager->GetEncoderRotaryFunction(), eRotaryFunctionCustom1);
    EXPECT_TRUE(mManager->IsCustomRotarySelected(eCustomRotary1));
    EXPECT_EQ(mManager->GetCustomRotaryMode(eCustomRotary1), eCustomRotaryModeSendLevel);
    EXPECT_EQ(mManager->GetCustomRotaryChannelStripKey(eCustomRotary1).mNumber, 1);
    EXPECT_TRUE(again.GetLayerLink(0) && !again.GetLayerLink(1) && again.GetLayerLink(2));
    EXPECT_EQ(again.GetPAFLBus(), 3);
}

TEST_F(BankSwitcherManager, Status_RoundTripsBothVersions_WrongLengthsRefusedWhole)
{
    Build();
    tBytes status = Status();
    ASSERT_EQ(status.size(), 33u);
    EXPECT_EQ(status[0], 2);
    // Version 2: every field, spill included.
    status[1] = 1;
    // Custom rotaries take four bytes apiece from byte 6, the mode first and the colour last. For
    // index 3 the mode is byte 18 and the colour byte 21.
    status[6 + 4 * 3] = 4;
    status[9 + 4 * 3] = 5;
    // Byte 26 is the last one that version 1 also has; the two set after it exist in version 2
    // alone.
    status[26] = 1;
    status[28] = 1;
    status[32] = 1;
    Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Status(), status);
    // Version 1 (27 bytes) leaves the spill fields alone.
    tBytes version1(status.begin(), status.begin() + 27);
    version1[0] = 1;
    version1[1] = 0;
    cTraceCapture trace;
    Send(*mManager, M_ALL_SET_CURRENT_STORE, version1);
    EXPECT_FALSE(trace.Contains("Length is wrong"));
    // Reading back still gives version 2 with 33 bytes, with byte 1 changed and the spill bytes as
    // they were.
    tBytes expected = status;
    expected[1] = 0;
    EXPECT_EQ(Status(), expected);

    // Short or long messages, and a bad custom rotary, change nothing.
    const tBytes before = Status();
    tBytes changed = before;
    // Every refused message carries this changed byte, so one that was applied in part before its
    // check failed would show up in the status.
    changed[4] = !changed[4];
    const std::vector<tBytes> refused = {
        tBytes(changed.begin(), changed.begin() + 27), // version 2, 27 bytes
        [&] {
            tBytes v = changed;
            v[0] = 1;
            return v;
        }(),                                           // version 1, 33 bytes
        tBytes(changed.begin(), changed.begin() + 10), // truncated
        [&] {
            tBytes v = changed;
            // Modes run from 0 to 5, so 6 is the first bad one. Byte 6 belongs to custom rotary 0.
            v[6] = 6;
            return v;
        }(), // mode 6
        [&] {
            tBytes v = changed;
            // Colours run from 0 to 7. Byte 13 is the colour of custom rotary 1, so the check must
            // go past the first rotary.
            v[9 + 4] = 8;
            return v;
        }(), // colour 8
        [&] {
            tBytes v = changed;
            v[0] = 3;
            return v;
        }(), // unknown version
    };
    for (const tBytes& message : refused)
    {
        Send(*mManager, M_ALL_SET_CURRENT_STORE, message);
        EXPECT_EQ(Status(), before) << message.size() << " " << int(message[0]);
    }
    // The trace names the length received and the length wanted: 33 bytes came with version 1,
    // which needs 27.
    EXPECT_TRUE(trace.Contains("Length is wrong 33 27"));
}

TEST_F(BankSwitcherManager, MixSelection_ChecksTypeNumberAndEngineChannel)
{
    Build();
    const struct
    {
        // Strip type, strip number and engine channel, in this order. Numbers count from 0.
        tBytes mMessage;
        bool mAccepted;
    } cases[] = {
        {{eChannelStripMonoAux, 1, 5}, true},
        {{eChannelStripInput, 127, 127}, true},
        {{eChannelStripDCA, 23, 23}, true},
        {{9, 0, 0}, false},                       // no such type
        {{17, 0, 0}, false},                      // beyond the types
        {{eChannelStripMonoAux, 5, 0}, false},    // only two mono auxes
        {{eChannelStripInput, 128, 0}, false},    // beyond the inputs
        {{eChannelStripInput, 0, 128}, false},    // engine channel beyond the inputs
        {{eChannelStripDCA, 0, 24}, false},       // engine channel beyond the DCAs
        {{eChannelStripFXReturn, 0, 32}, false},  // beyond the FX return channels
        {{eChannelStripMonoGroup, 0, 64}, false}, // beyond the mix buses
        {{eChannelStripMonoAux, 0}, false},       // short
    };
    for (const auto& c : cases)
    {
        // Goes back to the main mix before each message. No case asks for the main, so a refused
        // message cannot pass as accepted because of an earlier case.
        mManager->SelectDefaultMixChannel();
        SendManager(6, c.mMessage);
        // A refused message leaves the main selected and the type differs. The rows stand on both
        // sides of the limits: DCA 23 is taken while engine channel 24 is not, and input 127 is
        // taken while 128 is not.
        const bool selected = Mix().mStripType == eChannelStripType(c.mMessage[0]) && c.mMessage.size() == 3 &&
                              Mix().mStripNumber == c.mMessage[1];
        EXPECT_EQ(selected, c.mAccepted) << int(c.mMessage[0]) << " " << int(c.mMessage[1]);
        if (selected)
            EXPECT_EQ(Last(6), c.mMessage);
    }
}

TEST_F(BankSwitcherManager, CustomRotaryAndPAFLBus_OutOfRangeRefused)
{
    Build();
    // Mode 5 and colour 7 are the highest values allowed. The two messages after it go one beyond,
    // one in the mode and one in the colour.
    SendManager(13, {5, 0, 0, 7});
    EXPECT_EQ(Last(13), (tBytes{5, 0, 0, 7}));
    // Cleared so that an empty Last(13) below proves that the refused messages were not announced.
    mProbe->ClearReceived();
    SendManager(13, {6, 0, 0, 1});
    SendManager(13, {1, 0, 0, 8});
    EXPECT_EQ(mManager->GetCustomRotaryMode(eCustomRotary0), eCustomRotaryModeChannelLevel);
    EXPECT_EQ(mManager->GetCustomRotaryColour(eCustomRotary0), static_cast<eRGBLEDColours>(7));
    EXPECT_TRUE(Last(13).empty());

    // Started after Build, so the first links of the manager are not in the list.
    cLinkCommandRecorder links;
    // Buses run from 0 to 9. A refused bus makes no link command and no announcement, and the
    // setting stays at 0.
    SendManager(21, {10});
    EXPECT_EQ(mManager->GetSettings().GetPAFLBus(), 0);
    EXPECT_TRUE(links.Commands().empty());
    EXPECT_TRUE(Last(23).empty());
    SendManager(21, {9});
    EXPECT_EQ(mManager->GetSettings().GetPAFLBus(), 9);
    EXPECT_EQ(mManager->GetRegistry()->GetPAFLNumber(), 9);
    EXPECT_EQ(Last(23), (tBytes{0, 9}));
    // The old bus's links removed, the new one's made; bus 9 of 4 meters 0x1DBC.
    std::vector<std::string> lines;
    for (const std::string& line : links.Lines())
        if (line.find("PAFL LED") != std::string::npos || line.find("Main Meter") != std::string::npos)
            lines.push_back(line);
    // Three links for each bus, one to the PAFL LED and two to the main meters. The three of the
    // old bus are removed first. The LED's source is 0x118A plus the bus, so bus 9 uses 0x1193.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0],
              "DCA Levels and Mutes 0x118A -> Control Surface PAFL LED 0x1000 sync 1 remove 1 bidirectional 0");
    EXPECT_EQ(lines[3],
              "DCA Levels and Mutes 0x1193 -> Control Surface PAFL LED 0x1000 sync 1 remove 0 bidirectional 0");
    EXPECT_EQ(lines[4],
              "Metering Repeater 0x1DBC -> Control Surface Main Meter Left 0x1001 sync 0 remove 0 bidirectional 0");
}

TEST_F(BankSwitcherManager, NewMixerConfiguration_RelinksThePAFLMeters)
{
    Build();
    // Bus 2 is below the mixer's four PAFLs and has meters whose place depends on how many buses
    // come before them. Bus 0 would not show a move.
    SendManager(21, {2});
    const auto meterLines = [](const cLinkCommandRecorder& links) {
        std::vector<std::string> lines;
        for (const std::string& line : links.Lines())
            if (line.find("Main Meter Left") != std::string::npos)
                lines.push_back(line);
        return lines;
    };
    // Works out the left meter's method for bus 2: the base 0x15C6, plus the mono buses and main
    // channels, plus two for each stereo bus, plus two for each PAFL bus before this one.
    const auto left = [](const sMixerConfigurationSettings& mixer) {
        const int before =
            mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
            mixer.GetNumberOfMainMixChannels() +
            2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes);
        char text[16];
        std::snprintf(text, sizeof(text), "0x%X", 0x15C6 + before + 2 * 2);
        return std::string(text);
    };
    // Taken before the group count changes, as the lambda reads the mixer at the moment of the
    // call. Two more mono groups move the method up by 2.
    const std::string oldMethod = left(mEngine.mMixer);
    mEngine.mMixer.mNumberOfMonoGroups = 4;
    const std::string newMethod = left(mEngine.mMixer);
    cLinkCommandRecorder links;
    // The engine's settings have already changed, but the manager relinks on this call. It has to
    // remove the link under the old method, so it must still know the old place.
    mManager->NewMixerConfiguration(false);
    const std::vector<std::string> lines = meterLines(links);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Metering Repeater " + oldMethod +
                            " -> Control Surface Main Meter Left 0x1001 sync 0 remove 1 bidirectional 0");
    EXPECT_EQ(lines[1], "Metering Repeater " + newMethod +
                            " -> Control Surface Main Meter Left 0x1001 sync 0 remove 0 bidirectional 0");
}

// The arguments are the bus, the number of PAFL buses and the count of mix channels before them;
// the result is the left and right method. A bus at or beyond the number of buses gets 0x1DBC for
// both sides, also when there are none. Buses 0 and 1 have places of their own, 0x10 apart. Bus 3
// after 9 channels gives 0x15C6 + 9 + 6 = 0x15D5 and the next one.
TEST_F(BankSwitcherManager, PAFLMeterMethods)
{
    using tMethods = std::pair<UWORD, UWORD>;
    EXPECT_EQ(cBankSwitcherManager::PAFLMeterMethods(5, 4, 9), tMethods(0x1DBC, 0x1DBC));
    EXPECT_EQ(cBankSwitcherManager::PAFLMeterMethods(4, 4, 9), tMethods(0x1DBC, 0x1DBC));
    EXPECT_EQ(cBankSwitcherManager::PAFLMeterMethods(0, 4, 9), tMethods(0x16C6, 0x16C7));
    EXPECT_EQ(cBankSwitcherManager::PAFLMeterMethods(1, 4, 9), tMethods(0x16D6, 0x16D7));
    EXPECT_EQ(cBankSwitcherManager::PAFLMeterMethods(3, 4, 9), tMethods(0x15C6 + 9 + 6, 0x15C6 + 9 + 7));
    EXPECT_EQ(cBankSwitcherManager::PAFLMeterMethods(0, 0, 0), tMethods(0x1DBC, 0x1DBC));
}

TEST_F(BankSwitcherManager, HomeKey_ReleaseIgnored_PressUnspillsAndGoesToLayerZero)
{
    Build();
    SendManager(6, {eChannelStripMonoAux, 0, 2});
    for (int bank = 0; bank < 3; ++bank)
        mManager->GetBank(bank)->SetCurrentLayer(UBYTE(2 + bank), false);
    // Payload 0 is the release. Both the layers and the aux mix must survive it.
    SendManager(22, {0});
    EXPECT_EQ(mManager->GetBank(1)->GetCurrentLayer(), 3);
    EXPECT_EQ(Mix().mStripType, eChannelStripMonoAux);
    SendManager(22, {1});
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ(mManager->GetBank(bank)->GetCurrentLayer(), 0) << bank;
    EXPECT_EQ(Mix().mStripType, eChannelStripMain);
    EXPECT_FALSE(mManager->GetSpillManager()->CurrentlySpilling());
    EXPECT_EQ(mManager->GetSelectedChannel()->GetStripConfig().mStripType, eChannelStripNone);
}

TEST_F(BankSwitcherManager, DCAMix_SpillOnTogglesTheSpill_SpillOffSelectsIt)
{
    Build();
    // Spill mode is still off here, so the DCA becomes the selected mix like any other strip.
    mManager->SelectMixChannel(eChannelStripDCA, 2, 2, eBankLeft, 0, 1);
    EXPECT_EQ(Mix().mStripType, eChannelStripDCA);
    EXPECT_EQ(Mix().mStripNumber, 2);

    mManager->SelectDefaultMixChannel();
    SendManager(24, {1});
    ASSERT_TRUE(mManager->GetSettings().GetSpillMode());
    // With spill mode on, the same call starts a spill and the mix stays on the main.
    mManager->SelectMixChannel(eChannelStripDCA, 3, 3, eBankLeft, 0, 1);
    EXPECT_EQ(Mix().mStripType, eChannelStripMain);
    EXPECT_TRUE(mManager->GetSpillManager()->CurrentlySpilling());
    // The home key press also ends a running spill.
    SendManager(22, {1});
    EXPECT_FALSE(mManager->GetSpillManager()->CurrentlySpilling());
}

TEST_F(BankSwitcherManager, NoMainMix_DefaultMixIsNone_AndLinkedBanksFollow)
{
    // Set before Build, so the manager starts without a main and has no strip to use as its
    // default mix.
    mEngine.mMixer = Mixer(eMainMixNone);
    Build();
    EXPECT_EQ(Mix().mStripType, eChannelStripNone);

    SendManager(18, {1, 0, 1});
    mManager->GetBank(0)->SetCurrentLayer(4, false);
    // The test reports the layer change itself, after setting the layer on the bank. The manager
    // then passes layer 4 on to the linked right bank, and the unlinked middle bank stays on 0.
    mManager->BankSwitcherLayerChanged(eBankLeft, 4);
    EXPECT_EQ(mManager->GetBank(2)->GetCurrentLayer(), 4);
    EXPECT_EQ(mManager->GetBank(1)->GetCurrentLayer(), 0);

    // A new configuration with a main mix: default mix main, nothing selected.
    mEngine.mMixer = Mixer(eMainMixLR);
    // An input is selected first, so the empty selection afterwards is an effect of the new
    // configuration.
    SendManager(5, {eChannelStripInput, 2});
    mManager->NewMixerConfiguration(false);
    EXPECT_EQ(Mix().mStripType, eChannelStripMain);
    EXPECT_EQ(mManager->GetSelectedChannel()->GetStripConfig().mStripType, eChannelStripNone);

    // New stereo pairs: the strips are rebuilt and shown again, nothing selected.
    SendManager(5, {eChannelStripInput, 2});
    // Index 1 is the pair of inputs 2 and 3, which is why the check below asks about input 2.
    mEngine.mInput.mPairIsStereo[1] = 1;
    mManager->NewInputConfiguration();
    mManager->RefreshSurface();
    EXPECT_TRUE(mManager->IsStereoInputPair(2));
    EXPECT_EQ(mManager->GetSelectedChannel()->GetStripConfig().mStripType, eChannelStripNone);
    // Every shown strip is one of the rebuilt registry's.
    std::vector<cChannelStripControl*> current = mManager->GetRegistry()->GetAllChannelStrips();
    // The unused strip and the MIDI strips are added to the list by hand, as a bank may show these
    // too.
    current.push_back(mManager->GetChannel(eChannelStripNone, 0));
    for (UBYTE n = 0; n < cSurfaceChannels::cNumberOfMIDIStrips; ++n)
        current.push_back(mManager->GetChannel(eChannelStripMIDI, n));
    for (int bank = 0; bank < 3; ++bank)
        for (UBYTE strip = 0; strip < 4; ++strip)
        {
            cChannelStripControl* shown = mManager->GetBank(bank)->GetShownControl(strip);
            // A strip may show nothing. Otherwise its pointer must be in the new list; it is just
            // compared and not followed, so a pointer left over from the old strips fails the
            // check without being read.
            EXPECT_TRUE(!shown || std::find(current.begin(), current.end(), shown) != current.end())
                << bank << " " << int(strip);
        }
}

TEST_F(BankSwitcherManager, SelectionAndGEQFlipPermission)
{
    Build();
    SendManager(5, {eChannelStripInput, 4});
    // The request names type and number; the announcement adds the processing channel as a third
    // byte.
    EXPECT_EQ(Last(5), (tBytes{eChannelStripInput, 4, mManager->GetSelectedChannel()->GetProcessingChannelNumber()}));
    cTraceCapture trace;
    // A null channel leaves a trace and keeps the selection, input 4, as it was.
    mManager->SelectChannel(nullptr);
    EXPECT_TRUE(trace.Contains("Attempt to select non-existant channel"));
    EXPECT_EQ(mManager->GetSelectedChannel()->GetStripConfig().mStripNumber, 4);

    mPermissions.mDenied.insert(eUserPermissionMixGEQ);
    // The press is checked against the permission and counted as blocked once. The release that
    // follows adds nothing to the count.
    SendManager(4, {1});
    EXPECT_EQ(mPermissions.mBlocked, 1);
    SendManager(4, {0});
    EXPECT_EQ(mPermissions.mBlocked, 1);
}
} // namespace BankSwitcherManagerTest
