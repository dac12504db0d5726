/*
 * Exercises the stored layouts of the three fader banks and of their manager, covering default
 * values, byte encodings and the refusal of bad input. Each test gets a temporary directory.
 * Opening storage twice on the same path inside one test stands in for a restart, so the first set
 * of objects has to be destroyed before the second is opened. Bank contents are compared as (type,
 * number) pairs taken from the encoded bytes, while a trace capture shows why input was refused.
 * The manager tests reuse that fixture and add one reference status whose byte offsets the later
 * edits depend on.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Banks/cBankSwitcherManagerSettings.h"
#include "Surface/Core/Banks/cBankSwitcherSettings.h"
#include "Surface/Core/Banks/cSpillManager.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace BankSwitcherSettingsTest
{
using tPairs = std::vector<std::pair<int, int>>;

// Turns encoded bytes into (type, number) pairs starting at byte first. Testing i + 1 against the
// size keeps the second read in range, so a lone trailing byte is dropped and an empty vector
// gives no pairs.
tPairs Pairs(const std::vector<UBYTE>& bytes, size_t first = 0)
{
    tPairs pairs;
    for (size_t i = first; i + 1 < bytes.size(); i += 2)
        pairs.emplace_back(bytes[i], bytes[i + 1]);
    return pairs;
}

sStripConfig Config(eChannelStripType type, UBYTE number)
{
    sStripConfig config;
    config.mStripType = type;
    config.mStripNumber = number;
    return config;
}
} // namespace BankSwitcherSettingsTest

// A fresh fixture object, and so a fresh directory, exists for each test; nothing stored by one
// test reaches the next.
class BankSwitcherSettings : public ::testing::Test
{
protected:
    // Every call uses the same path in mDir, so a second manager in the same test finds what the
    // first one left there. The first must be gone by then, which is why the restart tests put it
    // in an inner scope.
    std::unique_ptr<cNonVolatileStorageManager> Storage()
    {
        return std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface.sram"), 0x2000, false, true);
    }
    // The three banks in their storage order.
    struct sBanks
    {
        // Declared before the banks because members are destroyed in reverse order: the banks,
        // which are built on this storage, go first.
        std::unique_ptr<cNonVolatileStorageManager> mStorage;
        std::unique_ptr<cBankSwitcherSettings> mBanks[3];
    };
    // Builds all three banks with 6 layers of the given number of strips. Returning the struct
    // moves only the pointers, so the storage object that the banks were given stays at the same
    // address.
    sBanks Open(UBYTE strips)
    {
        sBanks banks;
        banks.mStorage = Storage();
        for (int bank = 0; bank < 3; ++bank)
            banks.mBanks[bank] =
                std::make_unique<cBankSwitcherSettings>(*banks.mStorage, static_cast<eBank>(bank), strips, 6);
        return banks;
    }

    cTraceCapture mCapture;
    QTemporaryDir mDir;
};

// The mix banks' fresh-store table, entry by entry (k = layer x strips +
// strip): mains 0-5, mono auxes 0-5, stereo auxes 0-2, stereo group 0, mono FX
// sends 0-3, FX returns 0-3, input 46, then stereo matrix 0 at 28, mono wedge 0
// at 30 and stereo IEM 0 at 31; every other entry none.
TEST_F(BankSwitcherSettings, FreshStoreMixBanksHoldTheDefaultTableEntryByEntry)
{
    using BankSwitcherSettingsTest::tPairs;
    // 48 entries are 6 layers of 8 strips, matching Open(8) below. Entry 24 is therefore layer 3
    // strip 0, and entry 31 is layer 3 strip 7.
    tPairs expected(48, {0, 0});
    for (int k = 0; k < 6; ++k)
        expected[k] = {8, k};
    for (int k = 6; k < 12; ++k)
        expected[k] = {4, k - 6};
    for (int k = 12; k < 15; ++k)
        expected[k] = {5, k - 12};
    expected[15] = {3, 0};
    for (int k = 16; k < 20; ++k)
        expected[k] = {6, k - 16};
    for (int k = 20; k < 24; ++k)
        expected[k] = {12, k - 20};
    expected[24] = {1, 46};
    expected[28] = {11, 0};
    expected[30] = {14, 0};
    expected[31] = {15, 0};

    sBanks banks = Open(8);
    // Starts at 1 because bank 0 is the left bank, whose defaults are inputs and not this table.
    for (int bank = 1; bank < 3; ++bank)
    {
        ASSERT_TRUE(banks.mBanks[bank]->WriteDefaultsIfLost([](UBYTE) { return false; }));
        const tPairs pairs = BankSwitcherSettingsTest::Pairs(banks.mBanks[bank]->EncodeAll());
        // Has to be fatal, since the loop below indexes pairs by the size of expected.
        ASSERT_EQ(pairs.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(pairs[k], expected[k]) << "bank " << bank << " entry " << k;
    }
}

// Writes defaults and two edits in an inner scope, then opens the same storage again. The second
// half shows that the data is no longer regarded as lost, so the edits are not overwritten by
// defaults.
TEST_F(BankSwitcherSettings, FreshStoreDefaultsAreKeptAcrossARestart)
{
    using BankSwitcherSettingsTest::tPairs;
    {
        sBanks banks = Open(8);
        EXPECT_TRUE(banks.mBanks[0]->IsLost());
        EXPECT_EQ(banks.mBanks[0]->Get(0, 0).mStripType, eChannelStripNone); // nothing until the enquiry
        // Inputs 2 and 3 form a stereo pair: it takes one strip.
        for (auto& bank : banks.mBanks)
            EXPECT_TRUE(bank->WriteDefaultsIfLost([](UBYTE input) { return input == 2; }));
        const tPairs left = BankSwitcherSettingsTest::Pairs(banks.mBanks[0]->EncodeAll());
        // Input 3 is skipped because the predicate reports a pair starting at input 2: the numbers
        // run 0, 1, 2, 4, 5.
        EXPECT_EQ(tPairs(left.begin(), left.begin() + 5), (tPairs{{1, 0}, {1, 1}, {1, 2}, {1, 4}, {1, 5}}));
        const tPairs middle = BankSwitcherSettingsTest::Pairs(banks.mBanks[1]->EncodeAll());
        EXPECT_EQ(tPairs(middle.begin(), middle.begin() + 8),
                  (tPairs{{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {4, 0}, {4, 1}}));
        EXPECT_EQ(middle[24], (std::pair<int, int>{1, 46}));
        EXPECT_EQ(middle[31], (std::pair<int, int>{15, 0}));
        EXPECT_EQ(middle[47], (std::pair<int, int>{0, 0}));
        EXPECT_EQ(BankSwitcherSettingsTest::Pairs(banks.mBanks[2]->EncodeAll()), middle);
        EXPECT_FALSE(banks.mBanks[1]->IsFrozen(3));
        // Set takes layer before strip, while SetFrozenLayer takes strip before layer. Both lines
        // concern strip 3 on layer 2, which is entry 2 x 8 + 3 = 19.
        banks.mBanks[1]->Set(2, 3, BankSwitcherSettingsTest::Config(eChannelStripDCA, 7));
        banks.mBanks[1]->SetFrozenLayer(3, 2);
    }
    sBanks again = Open(8);
    EXPECT_FALSE(again.mBanks[1]->IsLost());
    // Returns false because nothing was lost. The checks that follow would find the default entry,
    // and not DCA 7, if this call had written anything.
    EXPECT_FALSE(again.mBanks[1]->WriteDefaultsIfLost({}));
    EXPECT_EQ(again.mBanks[1]->Get(2, 3).mStripType, eChannelStripDCA);
    EXPECT_EQ(again.mBanks[1]->Get(2, 3).mStripNumber, 7);
    EXPECT_EQ(again.mBanks[1]->GetFrozenLayer(3), 2);
    // Layer 0 is asked for, but strip 3 is frozen to layer 2, so the DCA stored there is what
    // shows.
    EXPECT_EQ(again.mBanks[1]->GetShown(0, 3).mStripType, eChannelStripDCA);
}

// Uses 36 strips so that 6 x 36 = 216 entries outnumber the inputs. Layer 3 strip 19 is entry 3 x
// 36 + 19 = 127 and holds the last input; entry 128 and those after it stay empty.
TEST_F(BankSwitcherSettings, LeftBankRunsOutOfInputs)
{
    auto storage = Storage();
    cBankSwitcherSettings bank(*storage, eBankLeft, 36, 6);
    bank.WriteDefaultsIfLost([](UBYTE) { return false; });
    EXPECT_EQ(bank.Get(3, 19).mStripNumber, 127);
    EXPECT_EQ(bank.Get(3, 20).mStripType, eChannelStripNone);
    EXPECT_EQ(bank.Get(5, 35).mStripType, eChannelStripNone);
}

// Sends statuses between a 12-strip and an 8-strip bank. The strip count in the header tells the
// receiver how long a layer is, so entries are placed by layer and strip and not by their flat
// position.
TEST_F(BankSwitcherSettings, StatusRoundTripsAndKeepsStripsOnTheirLayers)
{
    using BankSwitcherSettingsTest::tPairs;
    auto storage = Storage();
    cBankSwitcherSettings twelve(*storage, eBankMiddle, 12, 6);
    cBankSwitcherSettings eight(*storage, eBankRight, 8, 6);
    twelve.WriteDefaultsIfLost({});
    eight.WriteDefaultsIfLost({});

    // Same size: a round trip changes nothing; a stored type 9 reads as 8.
    std::vector<UBYTE> status = twelve.EncodeStatus();
    // Two header bytes, version and strip count, then two bytes for each of the 72 entries: 146 in
    // all.
    ASSERT_EQ(status.size(), 2u + 2 * 6 * 12);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(status[1], 12);
    EXPECT_EQ(twelve.ApplyStatus(status.data(), int(status.size())), cBankSwitcherSettings::eStatusUnchanged);
    // The type byte of entry 13, which is layer 1 strip 1 with 12 strips to a layer.
    status[2 + 2 * 13] = 9;
    EXPECT_EQ(twelve.ApplyStatus(status.data(), int(status.size())), cBankSwitcherSettings::eStatusChanged);
    EXPECT_EQ(twelve.Get(1, 1).mStripType, eChannelStripMain);

    // 8 strips to a 12-strip bank: layer l strip s stays at layer l strip s;
    // the last four strips of each layer are cleared.
    for (UBYTE layer = 0; layer < 6; ++layer)
        for (UBYTE strip = 0; strip < 8; ++strip)
            eight.Set(layer, strip, BankSwitcherSettingsTest::Config(eChannelStripInput, UBYTE(10 * layer + strip)));
    std::vector<UBYTE> small = eight.EncodeStatus();
    EXPECT_EQ(twelve.ApplyStatus(small.data(), int(small.size())), cBankSwitcherSettings::eStatusChanged);
    EXPECT_EQ(twelve.Get(2, 7).mStripNumber, 27);
    EXPECT_EQ(twelve.Get(2, 8).mStripType, eChannelStripNone);
    EXPECT_EQ(twelve.Get(5, 0).mStripNumber, 50);

    // 12 strips to an 8-strip bank: the strips beyond 8 are dropped.
    twelve.Set(1, 9, BankSwitcherSettingsTest::Config(eChannelStripDCA, 1));
    std::vector<UBYTE> large = twelve.EncodeStatus();
    // Unchanged, because strips 0 to 7 of the large bank were just copied from this one and the
    // new DCA sits on strip 9, outside the 8 strips kept.
    EXPECT_EQ(eight.ApplyStatus(large.data(), int(large.size())), cBankSwitcherSettings::eStatusUnchanged);
    EXPECT_EQ(eight.Get(1, 7).mStripNumber, 17);
}

// Feeds one defect at a time and compares the whole bank with its earlier contents after the
// refusals. The trace texts give the received length first and the expected one second.
TEST_F(BankSwitcherSettings, MalformedStatusAndSettingsChangeNothing)
{
    auto storage = Storage();
    cBankSwitcherSettings bank(*storage, eBankMiddle, 8, 6);
    bank.WriteDefaultsIfLost({});
    const std::vector<UBYTE> before = bank.EncodeAll();

    std::vector<UBYTE> status = bank.EncodeStatus();
    // Clearing the entries makes this status differ from the defaults, so accepting any of the
    // variants would show up in the comparison with before.
    std::fill(status.begin() + 2, status.end(), 0); // every strip empty
    std::vector<UBYTE> truncated(status.begin(), status.end() - 1);
    EXPECT_EQ(bank.ApplyStatus(truncated.data(), int(truncated.size())), cBankSwitcherSettings::eStatusRefused);
    EXPECT_TRUE(mCapture.Contains("Bank switcher status length is wrong 97 98"));
    // 20 strips would need 2 + 2 x 6 x 20 = 242 bytes, but 98 are passed.
    status[1] = 20; // claims more strips than it carries
    EXPECT_EQ(bank.ApplyStatus(status.data(), int(status.size())), cBankSwitcherSettings::eStatusRefused);
    // Restores the correct count so that the version alone is wrong in the next call.
    status[1] = 8;
    status[0] = 2;
    EXPECT_EQ(bank.ApplyStatus(status.data(), int(status.size())), cBankSwitcherSettings::eStatusRefused);
    EXPECT_TRUE(mCapture.Contains("Bank switcher versions mismatch"));
    // One byte is shorter than the two-byte header.
    EXPECT_EQ(bank.ApplyStatus(status.data(), 1), cBankSwitcherSettings::eStatusRefused);

    // Settings carry no header, so 48 entries take exactly 96 bytes and 95 is one short.
    const std::vector<UBYTE> shortSettings(95, 0);
    EXPECT_FALSE(bank.DecodeAll(shortSettings.data(), int(shortSettings.size())));
    EXPECT_TRUE(mCapture.Contains("Channel strip settings length is wrong 95 96"));
    EXPECT_EQ(bank.EncodeAll(), before);

    std::vector<UBYTE> settings(96, 0);
    // Bytes 2 and 3 are entry 1, that is layer 0 strip 1.
    settings[2] = eChannelStripDCA;
    settings[3] = 4;
    EXPECT_TRUE(bank.DecodeAll(settings.data(), int(settings.size())));
    EXPECT_EQ(bank.Get(0, 1).mStripType, eChannelStripDCA);
}

// Two strips on 6 layers give 12 pairs, with layer l strip s at 2 x l + s. One strip is frozen and
// another holds a type that the predicate hides.
TEST_F(BankSwitcherSettings, VisibleConfigurationsShowFrozenStripsAndHideFX)
{
    using BankSwitcherSettingsTest::tPairs;
    auto storage = Storage();
    cBankSwitcherSettings bank(*storage, eBankMiddle, 2, 6);
    bank.WriteDefaultsIfLost({});
    bank.Set(0, 0, BankSwitcherSettingsTest::Config(eChannelStripFXReturn, 3));
    bank.Set(4, 1, BankSwitcherSettingsTest::Config(eChannelStripDCA, 2));
    bank.SetFrozenLayer(1, 4);
    const auto hidden = [](const sStripConfig& config) { return config.mStripType == eChannelStripFXReturn; };
    const tPairs visible = BankSwitcherSettingsTest::Pairs(bank.EncodeVisible(hidden));
    ASSERT_EQ(visible.size(), 12u);
    // The hidden FX return is encoded as an empty strip, so the positions of the pairs after it do
    // not shift.
    EXPECT_EQ(visible[0], (std::pair<int, int>{0, 0}));
    // Strip 1 is frozen to layer 4, so each layer reports the DCA 2 stored there in place of its
    // own entry.
    for (size_t layer = 0; layer < 6; ++layer)
        EXPECT_EQ(visible[2 * layer + 1], (std::pair<int, int>{13, 2})) << layer;
    bank.UnfreezeAll();
    EXPECT_FALSE(bank.IsFrozen(1));
}

// Adds the reference status to the storage fixture; the tests below open the manager's settings on
// the same kind of temporary store.
class BankSwitcherManagerSettings : public BankSwitcherSettings
{
protected:
    // A version-2 status with every field set apart from the defaults.
    static std::vector<UBYTE> Status()
    {
        // Offsets used by the tests: rotaries start at byte 6 with four bytes each (mode, key
        // type, number, colour), the rotary function is byte 22, no sends on faders is byte 26,
        // and the spill order is byte 28. The total is 33 bytes, of which the first 27 make up the
        // version 1 form.
        std::vector<UBYTE> status = {2, 1, 0, 1, 0, 0, // version, PAFL links, peak band, LCD values
                                     2, 4, 3, 5,       // custom rotary 0: send level to mono aux 3, colour 5
                                     1, 0, 0, 6,       // 1: direct out, colour 6
                                     0, 0, 0, 0,       // 2: unused
                                     5, 0, 0, 7,       // 3: channel level
                                     3,                // rotary function: custom 1
                                     1, 0, 1,          // layer links
                                     1,                // no sends on faders
                                     1, 1, 1,          // spill mode, order, layout
                                     0, 1, 1};         // spill banks
        return status;
    }
};

// Applies the reference status over the defaults, reopens the storage and expects the same bytes
// back, then applies the shorter version 1 form.
TEST_F(BankSwitcherManagerSettings, DefaultsAndRoundTripsSurviveARestart)
{
    {
        auto storage = Storage();
        cBankSwitcherManagerSettings settings(*storage);
        EXPECT_TRUE(settings.GetShowPeakBand());
        EXPECT_TRUE(settings.GetDisplayParameterValues());
        EXPECT_TRUE(settings.GetSpillBank(0));
        EXPECT_TRUE(settings.GetSpillBank(1));
        EXPECT_FALSE(settings.GetSpillBank(2));
        EXPECT_EQ(settings.GetRotaryFunction(), eRotaryFunctionGain);
        const std::vector<UBYTE> fresh = settings.EncodeStatus();
        ASSERT_EQ(fresh.size(), 33u);
        EXPECT_EQ(fresh[0], 2);

        cBankSwitcherManagerSettings::sStatusChanges changes;
        const std::vector<UBYTE> status = Status();
        ASSERT_TRUE(settings.ApplyStatus(status.data(), int(status.size()), changes));
        // The change flags compare with the previous values and do not just mirror the status:
        // spill bank 1 is set in it, but was already set by default, so its flag stays false.
        EXPECT_TRUE(changes.mPAFLLinks[0]);
        EXPECT_FALSE(changes.mPAFLLinks[1]);
        EXPECT_TRUE(changes.mCustomRotaries[0]);
        EXPECT_FALSE(changes.mCustomRotaries[2]);
        EXPECT_TRUE(changes.mSpillOrder);
        EXPECT_TRUE(changes.mSpillBanks[0]);
        EXPECT_FALSE(changes.mSpillBanks[1]);
        EXPECT_EQ(settings.EncodeStatus(), status);
        // The function byte is 3, and custom functions start at 2, so custom rotary 1 is selected.
        EXPECT_TRUE(settings.IsCustomRotarySelected(1));
    }
    auto storage = Storage();
    cBankSwitcherManagerSettings again(*storage);
    EXPECT_EQ(again.EncodeStatus(), Status());
    EXPECT_EQ(again.GetCustomRotary(eCustomRotary0).mKeyType, eChannelStripMonoAux);

    // A version-1 status (27 bytes) leaves the spill settings alone.
    const std::vector<UBYTE> full = Status();
    std::vector<UBYTE> version1(full.begin(), full.begin() + 27);
    version1[0] = 1;
    // Byte 26 is the last one in version 1. Clearing it gives this status one certain change,
    // while the spill mode stored earlier must stay on.
    version1[26] = 0;
    cBankSwitcherManagerSettings::sStatusChanges changes;
    ASSERT_TRUE(again.ApplyStatus(version1.data(), int(version1.size()), changes));
    EXPECT_TRUE(changes.mNoSendsOnFaders);
    EXPECT_FALSE(changes.mSpillMode);
    EXPECT_TRUE(again.GetSpillMode());
}

// Each case spoils one property of the status. Refusal must leave the encoded settings exactly as
// they were, including fields that come before the bad byte.
TEST_F(BankSwitcherManagerSettings, StatusIsCheckedWholeBeforeAnythingIsApplied)
{
    auto storage = Storage();
    cBankSwitcherManagerSettings settings(*storage);
    const std::vector<UBYTE> before = settings.EncodeStatus();
    cBankSwitcherManagerSettings::sStatusChanges changes;
    const std::vector<UBYTE> status = Status();

    struct sCase
    {
        const char* mName;
        std::vector<UBYTE> mBytes;
        const char* mTrace;
    };
    std::vector<sCase> cases = {
        {"version 2 of 27 bytes", std::vector<UBYTE>(status.begin(), status.begin() + 27), "Length is wrong 33 27"},
        {"version 1 of 33 bytes", status, "Length is wrong 27 33"},
        {"version 3", status, "Bank Switcher Manager - Mismatch version numbers"},
        {"empty", {}, "Bank Switcher Manager - Mismatch version numbers"},
        {"custom rotary mode 6", status, "Custom rotary out of range: mode 6, colour 0"},
        {"custom rotary colour 8", status, "Custom rotary out of range: mode 0, colour 8"},
    };
    cases[1].mBytes[0] = 1;
    cases[2].mBytes[0] = 3;
    // Byte 14 is the mode of rotary 2 (6 + 2 x 4), and byte 17 below is its colour. Rotaries 0 and
    // 1 come earlier and are valid, so applying bytes while checking them would already have
    // altered the settings.
    cases[4].mBytes[14] = 6;
    cases[5].mBytes[17] = 8;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        EXPECT_FALSE(settings.ApplyStatus(c.mBytes.data(), int(c.mBytes.size()), changes));
        EXPECT_TRUE(mCapture.Contains(c.mTrace));
        EXPECT_EQ(settings.EncodeStatus(), before);
    }
}

// Applies the reference status once as a baseline, then changes fields that matter for one rotary
// mode and not for another.
TEST_F(BankSwitcherManagerSettings, CustomRotariesCompareOnlyWhatTheirModeUses)
{
    auto storage = Storage();
    cBankSwitcherManagerSettings settings(*storage);
    cBankSwitcherManagerSettings::sStatusChanges changes;
    std::vector<UBYTE> status = Status();
    ASSERT_TRUE(settings.ApplyStatus(status.data(), int(status.size()), changes));

    // Byte 21 is the colour of rotary 3. Its mode, channel level, does not use the colour, so no
    // change is reported and the stored colour stays 7.
    status[6 + 12 + 3] = 2; // channel level with a new colour
    status[6 + 1] = 5;      // send level to another aux type
    // An unknown order is traced but does not make the whole status fail, unlike a rotary mode or
    // colour out of range.
    status[28] = 2;         // an unknown spill order
    ASSERT_TRUE(settings.ApplyStatus(status.data(), int(status.size()), changes));
    EXPECT_FALSE(changes.mCustomRotaries[3]);
    EXPECT_EQ(settings.GetCustomRotary(eCustomRotary3).mColour, 7);
    EXPECT_TRUE(changes.mCustomRotaries[0]);
    EXPECT_EQ(settings.GetCustomRotary(eCustomRotary0).mKeyType, eChannelStripStereoAux);
    EXPECT_TRUE(mCapture.Contains("Unknown spill order"));
    EXPECT_EQ(settings.GetSpillOrder(), eSpillOrderStrip);

    // A custom ID and its rotary function differ by 2, so ID 3 pairs with function 5. Values
    // outside the range are traced and fall back to the first custom rotary.
    EXPECT_EQ(cBankSwitcherManagerSettings::GetRotaryFunctionFromCustomID(3), eRotaryFunctionCustom3);
    EXPECT_EQ(cBankSwitcherManagerSettings::GetRotaryFunctionFromCustomID(4), eRotaryFunctionCustom0);
    EXPECT_TRUE(mCapture.Contains("Unknown Custom Rotary ID: 4"));
    EXPECT_EQ(cBankSwitcherManagerSettings::GetCustomIDFromRotaryFunction(5), eCustomRotary3);
    EXPECT_EQ(cBankSwitcherManagerSettings::GetCustomIDFromRotaryFunction(6), eCustomRotary0);
    EXPECT_TRUE(mCapture.Contains("Not a Custom Rotary Function: 6"));
}
