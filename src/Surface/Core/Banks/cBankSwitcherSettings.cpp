/*
 * Holds one bank's strip assignment as a flat table in battery-backed storage, indexed by layer *
 * strips + strip, with a separate byte per strip for its frozen layer. The constructor only
 * detects and clears a lost region; WriteDefaultsIfLost must follow to fill in the defaults and
 * write the sentinels. GetShown combines both tables, and the encoders walk the assignment in
 * entry order, which the decoders rely on. Applying a status or a full set of configurations
 * leaves the frozen layers alone.
 */
#include "Surface/Core/Banks/cBankSwitcherSettings.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <cstring>

namespace BankSwitcherSettingsDetail
{
// The middle and right banks' default assignment, by entry: a run of
// consecutive numbers of one type; entries in no run hold no channel.
struct sDefaultRun
{
    // Index into the flat table, so a run's place depends on the bank's width: with 12 strips,
    // entry 15 is strip 3 of layer 1.
    int mFirstEntry;
    int mCount;
    eChannelStripType mType;
    UBYTE mFirstNumber;
};
// The run {12, 3, eChannelStripStereoAux, 0} puts stereo auxes 0 to 2 on entries 12 to 14. Entries
// 25 to 27 and 29 are in no run and stay empty.
constexpr sDefaultRun cMixBankDefaults[] = {
    {0, 6, eChannelStripMain, 0},         {6, 6, eChannelStripMonoAux, 0},       {12, 3, eChannelStripStereoAux, 0},
    {15, 1, eChannelStripStereoGroup, 0}, {16, 4, eChannelStripMonoFXSend, 0},   {20, 4, eChannelStripFXReturn, 0},
    {24, 1, eChannelStripInput, 46},      {28, 1, eChannelStripStereoMatrix, 0}, {30, 1, eChannelStripMonoWedge, 0},
    {31, 1, eChannelStripStereoIEM, 0},
};
// The retired type a stored status may still hold, and the type it stands for.
constexpr SLONG cRetiredMainType = 9;
} // namespace BankSwitcherSettingsDetail

cBankSwitcherSettings::cBankSwitcherSettings(cNonVolatileStorageManager& storage, eBank bank, UBYTE strips,
                                             UBYTE layers)
    : mBank(bank)
    , mStrips(strips)
    , mLayers(layers)
{
    // The requests carry only sizes, so their order and the bank's strip and layer counts decide
    // which stored bytes each pointer gets.
    mStartSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mConfigs = static_cast<sStoredConfig*>(storage.AllocateBBSRAM(sizeof(sStoredConfig) * layers * strips));
    mFrozenLayers = static_cast<UBYTE*>(storage.AllocateBBSRAM(strips));
    mEndSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, cStartSentinel, mEndSentinel, cEndSentinel, "Bank Switcher"))
    {
        // The sentinels are left wrong on purpose here: until WriteDefaultsIfLost has run, another
        // start still finds the region lost instead of taking the cleared table for a real
        // assignment.
        mLost = true;
        std::memset(mConfigs, 0, sizeof(sStoredConfig) * layers * strips);
        UnfreezeAll();
    }
}

cBankSwitcherSettings::sStoredConfig cBankSwitcherSettings::Stored(sStripConfig config)
{
    // Zeroes the padding too, so that no stray bytes reach the storage.
    sStoredConfig stored{};
    stored.mType = config.mStripType;
    stored.mNumber = config.mStripNumber;
    return stored;
}

sStripConfig cBankSwitcherSettings::FromStored(const sStoredConfig& stored)
{
    sStripConfig config;
    config.mStripType = static_cast<eChannelStripType>(stored.mType);
    config.mStripNumber = stored.mNumber;
    return config;
}

bool cBankSwitcherSettings::WriteDefaultsIfLost(const std::function<bool(UBYTE input)>& pairsWithNext)
{
    if (!mLost)
        return false;
    // The assignment is written before the sentinels that declare it valid. Clearing mLost then
    // makes a second call return false and keeps later edits.
    WriteDefaults(pairsWithNext);
    *mStartSentinel = cStartSentinel;
    *mEndSentinel = cEndSentinel;
    mLost = false;
    return true;
}

void cBankSwitcherSettings::WriteDefaults(const std::function<bool(UBYTE input)>& pairsWithNext)
{
    using namespace BankSwitcherSettingsDetail;
    const int entries = mLayers * mStrips;
    std::memset(mConfigs, 0, sizeof(sStoredConfig) * entries);
    if (mBank == eBankLeft)
    {
        // Inputs are laid out in order, a pair using one strip. If inputs 0 and 1 are a pair,
        // entry 0 gets input 0 and entry 1 gets input 2. Without a pairsWithNext function each
        // input takes its own strip. Filling stops at the last entry or after input 127, and
        // entries left over stay empty.
        int input = 0;
        for (int entry = 0; entry < entries && input < cNumberOfInputs; ++entry)
        {
            mConfigs[entry].mType = eChannelStripInput;
            mConfigs[entry].mNumber = UBYTE(input);
            input += pairsWithNext && pairsWithNext(UBYTE(input)) ? 2 : 1;
        }
    }
    else
    {
        // A bank with fewer entries than the table covers gets the part that fits: with 24
        // entries, the runs from entry 24 on are left out.
        for (const sDefaultRun& run : cMixBankDefaults)
            for (int i = 0; i < run.mCount && run.mFirstEntry + i < entries; ++i)
            {
                mConfigs[run.mFirstEntry + i].mType = run.mType;
                mConfigs[run.mFirstEntry + i].mNumber = UBYTE(run.mFirstNumber + i);
            }
    }
    UnfreezeAll();
}

sStripConfig cBankSwitcherSettings::Get(UBYTE layer, UBYTE strip) const
{
    // Entry does not check its arguments, and a strip beyond the width would land on the next
    // layer: with 12 strips, layer 0 strip 12 is entry 12, which is layer 1 strip 0.
    if (layer >= mLayers || strip >= mStrips)
        return sStripConfig();
    return FromStored(Entry(layer, strip));
}

void cBankSwitcherSettings::Set(UBYTE layer, UBYTE strip, sStripConfig config)
{
    // A position outside the bank is ignored without a trace.
    if (layer < mLayers && strip < mStrips)
        Entry(layer, strip) = Stored(config);
}

std::vector<sStripConfig> cBankSwitcherSettings::GetAll() const
{
    std::vector<sStripConfig> all;
    all.reserve(size_t(mLayers) * mStrips);
    // Layer by layer is also the order of the table and of the encoded pairs; DecodeAll depends on
    // it.
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE strip = 0; strip < mStrips; ++strip)
            all.push_back(Get(layer, strip));
    return all;
}

UBYTE cBankSwitcherSettings::GetFrozenLayer(UBYTE strip) const
{
    // A strip outside the bank counts as not frozen, so IsFrozen is false for it.
    return strip < mStrips ? mFrozenLayers[strip] : cNotFrozen;
}

void cBankSwitcherSettings::SetFrozenLayer(UBYTE strip, UBYTE layer)
{
    // A layer the bank does not have unfreezes the strip. Passing cNotFrozen works this way, since
    // 255 is never below a UBYTE layer count.
    if (strip < mStrips)
        mFrozenLayers[strip] = layer < mLayers ? layer : cNotFrozen;
}

void cBankSwitcherSettings::UnfreezeAll()
{
    std::memset(mFrozenLayers, cNotFrozen, mStrips);
}

sStripConfig cBankSwitcherSettings::GetShown(UBYTE layer, UBYTE strip) const
{
    // A frozen strip ignores the layer asked for: frozen on layer 2, it gives its layer 2
    // configuration for layers 0 and 1 as well.
    return Get(IsFrozen(strip) ? GetFrozenLayer(strip) : layer, strip);
}

std::vector<UBYTE> cBankSwitcherSettings::EncodeAll() const
{
    std::vector<UBYTE> bytes;
    bytes.reserve(size_t(2) * mLayers * mStrips);
    for (const sStripConfig& config : GetAll())
    {
        bytes.push_back(UBYTE(config.mStripType));
        bytes.push_back(config.mStripNumber);
    }
    return bytes;
}

std::vector<UBYTE> cBankSwitcherSettings::EncodeVisible(const std::function<bool(const sStripConfig&)>& hidden) const
{
    std::vector<UBYTE> bytes;
    bytes.reserve(size_t(2) * mLayers * mStrips);
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE strip = 0; strip < mStrips; ++strip)
        {
            const sStripConfig config = GetShown(layer, strip);
            // A hidden configuration still takes its two bytes, so later pairs keep their
            // positions. Without a hidden function nothing is blanked.
            const bool blank = hidden && hidden(config);
            bytes.push_back(blank ? 0 : UBYTE(config.mStripType));
            bytes.push_back(blank ? 0 : config.mStripNumber);
        }
    return bytes;
}

bool cBankSwitcherSettings::DecodeAll(const UBYTE* data, int length)
{
    const int expected = 2 * mLayers * mStrips;
    if (length != expected)
    {
        KV_ERR("Channel strip settings length is wrong %d %d", length, expected);
        return false;
    }
    // Pairs are stored as sent, without the type mapping that ApplyStatus makes and without
    // telling whether anything differed.
    for (int entry = 0; entry < mLayers * mStrips; ++entry)
    {
        mConfigs[entry].mType = data[2 * entry];
        mConfigs[entry].mNumber = data[2 * entry + 1];
    }
    return true;
}

std::vector<UBYTE> cBankSwitcherSettings::EncodeStatus() const
{
    // The braces make a two-element list, version and strip count. With 12 strips and 2 layers the
    // whole status is 2 + 48 = 50 bytes.
    std::vector<UBYTE> bytes{cStatusVersion, mStrips};
    const std::vector<UBYTE> all = EncodeAll();
    bytes.insert(bytes.end(), all.begin(), all.end());
    return bytes;
}

cBankSwitcherSettings::eStatusResult cBankSwitcherSettings::ApplyStatus(const UBYTE* data, int length)
{
    using namespace BankSwitcherSettingsDetail;
    // Both header bytes must be there before the version and the strip count are read.
    if (length < 2)
    {
        KV_ERR("Bank switcher status length is wrong %d %d", length, 2);
        return eStatusRefused;
    }
    if (data[0] != cStatusVersion)
    {
        KV_ERR("Bank switcher versions mismatch");
        return eStatusRefused;
    }
    const UBYTE strips = data[1];
    // The status carries its strip count but no layer count, so the length is checked against this
    // bank's own layers.
    const int expected = 2 + 2 * mLayers * strips;
    if (length != expected)
    {
        KV_ERR("Bank switcher status length is wrong %d %d", length, expected);
        return eStatusRefused;
    }
    // A bank of fewer strips leaves the strips beyond its own empty.
    bool changed = strips < mStrips;
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE strip = 0; strip < mStrips; ++strip)
        {
            sStoredConfig stored{};
            if (strip < strips)
            {
                // The source index uses the sender's width, the target this bank's. From 8 strips
                // to 12, layer 1 strip 2 is read from pair 10, at byte 22, and stored in entry 14.
                const UBYTE* pair = data + 2 + 2 * (layer * strips + strip);
                stored.mType = pair[0] == cRetiredMainType ? SLONG(eChannelStripMain) : SLONG(pair[0]);
                stored.mNumber = pair[1];
            }
            sStoredConfig& entry = Entry(layer, strip);
            // Compares type and number and leaves out the padding, so old padding bytes cannot
            // report a change.
            if (entry.mType != stored.mType || entry.mNumber != stored.mNumber)
            {
                entry = stored;
                changed = true;
            }
        }
    return changed ? eStatusChanged : eStatusUnchanged;
}
