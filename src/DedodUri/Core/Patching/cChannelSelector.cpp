/*
 * Sets up the selector's value stores, reads them back, and renews links when the engine's
 * configuration changes. The stores are sized and zeroed first, then given their non-zero start
 * values, and then the links are queued. A configuration change removes the affected links,
 * replaces the selector's own copy of the configuration and queues links again. For the mixer
 * configuration these steps are split over two calls, Part1 before Part2.
 */
#include "DedodUri/Core/Patching/cChannelSelector.h"

#include "DedodUri/Core/Patching/ChannelSelectorTables.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>
#include <cstring>

namespace ChannelSelectorStores
{
// The PEQ bands' frequency limits at start (20 Hz-200 Hz, 35 Hz-1 kHz,
// 500 Hz-15 kHz, 2 kHz-20 kHz as frequency words).
constexpr UWORD cBandRanges[4][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
// The compressor's reported gain pair at start: -18 dB and +18 dB.
constexpr UWORD cCompressorGainPair[2] = {28160, 37376};
// The four bands' range parameters lie five methods apart: 4140, 4145, 4150 and 4155.
constexpr UWORD cFirstBandRange = 4140;
constexpr UWORD cCompressorGainPairMethod = 4168;
// A graph record at start: coefficient 1 is 0x10000000, the rest 0.
constexpr ULONG cGraphUnity = 0x10000000;

// Packs two words high byte first into a four-byte store. The pair 10699, 26007 becomes the bytes
// 41, 203, 101, 151.
void PutWords(UBYTE* store, UWORD first, UWORD second)
{
    store[0] = UBYTE(first >> 8);
    store[1] = UBYTE(first);
    store[2] = UBYTE(second >> 8);
    store[3] = UBYTE(second);
}
} // namespace ChannelSelectorStores

using namespace ChannelSelectorStores;

cChannelSelector::cChannelSelector(const char* name, const char* prefix,
                                   const sMixerConfigurationSettings& mixerConfiguration,
                                   const sIPStereoConfigurationData& inputConfiguration,
                                   const iChannelSelectorSources* sources, const iAudioCorePreampOptions* preampOptions,
                                   const cDravexStatusManager* expanderStatus,
                                   const iChannelSelectorOptionCards* optionCards)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mMixerConfiguration(mixerConfiguration)
    , mInputStereoConfiguration(inputConfiguration)
    , mSources(sources)
    , mPreAmpOptionManager(preampOptions)
    , mDravexStatusManager(expanderStatus)
    , mPortBPlusManager(optionCards)
    , mChannelValues(cLastChannelMethod - cFirstChannelMethod + 1)
    , mGraphRecords(cNumberOfMixes * cNumberOfGEQBands)
{
    std::snprintf(mSelectorName, sizeof mSelectorName, "%s", name ? name : "");
    // Sixteen characters fit beside the terminator. A longer prefix is reported but does not stop
    // construction; snprintf keeps its first 16 characters.
    if (prefix && std::strlen(prefix) >= sizeof mNamePrefix)
        KV_ERR("Name prefix \"%s\" is longer than %d characters; cut short", prefix, int(sizeof mNamePrefix) - 1);
    std::snprintf(mNamePrefix, sizeof mNamePrefix, "%s", prefix ? prefix : "");
    // Needs both stores at full size, which the initializer list ensures. Whatever it leaves
    // untouched stays zero.
    SetInitialValues();
    QueuePAFLClearLink(0);
    CreateDedodUriAssignments();
}

cChannelSelector::~cChannelSelector()
{
    Unregister();
}

void cChannelSelector::SetInitialValues()
{
    using namespace ChannelSelectorTables;
    for (int band = 0; band < 4; ++band)
    {
        // The lookup result is dereferenced directly, so the table must keep a row for these
        // methods, as for the compressor pair below.
        const sSelectedRow& row = *GetSelectedRow(UWORD(cFirstBandRange + 5 * band));
        for (int type = 0; type < 3; ++type)
        {
            // Type 0 is inputs, 1 FX returns and 2 mixes, the same order as the row's mBase. A
            // channel's method is base plus stride times channel plus offset.
            const int count = type == 0 ? cNumberOfInputs : type == 1 ? cNumberOfFXReturns : cNumberOfMixes;
            for (int channel = 0; channel < count; ++channel)
                PutWords(Store(UWORD(row.mBase[type] + row.mStride * channel + row.mOffset)), cBandRanges[band][0],
                         cBandRanges[band][1]);
        }
    }
    const sSelectedRow& pair = *GetSelectedRow(cCompressorGainPairMethod);
    for (int input = 0; input < cNumberOfInputs; ++input)
        PutWords(Store(UWORD(pair.mBase[0] + input)), cCompressorGainPair[0], cCompressorGainPair[1]);
    // Inputs and mixes get the pair, using bases 0 and 2; FX returns are given none. The channels'
    // methods are consecutive here, so no stride is applied.
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
        PutWords(Store(UWORD(pair.mBase[2] + mix)), cCompressorGainPair[0], cCompressorGainPair[1]);
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
        for (int band = 0; band < cNumberOfGEQBands; ++band)
        {
            UBYTE* record = GraphRecord(UBYTE(mix), UBYTE(band));
            // Byte 0 holds the band number and bytes 1 to 4 the first coefficient, high byte
            // first: 0x10, 0, 0, 0. Bytes 5 to 20 remain zero from construction.
            record[0] = UBYTE(band);
            for (int i = 0; i < 4; ++i)
                record[1 + i] = UBYTE(cGraphUnity >> (24 - 8 * i));
        }
}

std::vector<UBYTE> cChannelSelector::StoredValue(UWORD method) const
{
    using namespace ChannelSelectorTables;
    const sChannelMethod decoded = DecodeChannelMethod(method);
    // A decoded method of 0 means no per-channel parameter. Returning here keeps Store from
    // indexing outside its range.
    if (decoded.mSelectedMethod == 0)
        return {};
    const int width = StoredWidth(GetSelectedRow(decoded.mSelectedMethod)->mPayload);
    const UBYTE* store = Store(method);
    return std::vector<UBYTE>(store, store + width);
}

std::vector<UBYTE> cChannelSelector::StoredGraphRecord(UBYTE mix, UBYTE band) const
{
    // Both limits are checked separately because records lie in one flat array: mix 0 with band 28
    // would give index 28, which is mix 1, band 0.
    if (mix >= cNumberOfMixes || band >= cNumberOfGEQBands)
        return {};
    const UBYTE* record = GraphRecord(mix, band);
    return std::vector<UBYTE>(record, record + cGraphRecordLength);
}

void cChannelSelector::NewMixerConfigurationPart1()
{
    // The external inputs' links go while the old bus layout still names them.
    CreateExternalInAssignments(cRemoveLinks);
    if (mSources)
        mMixerConfiguration = mSources->CurrentMixerConfiguration();
}

// Call after Part1, so that the links are queued from the new bus layout.
void cChannelSelector::NewMixerConfigurationPart2()
{
    CreateExternalInAssignments(0);
    CreateMixAssignments();
}

void cChannelSelector::NewInputStereoConfiguration()
{
    // Removal runs while the old stereo configuration is still held, and linking runs after the
    // copy. Without sources the old configuration stays, and the same links are queued again.
    CreateInputAssignments(cRemoveLinks);
    if (mSources)
        mInputStereoConfiguration = mSources->CurrentInputStereoConfiguration();
    CreateInputAssignments(0);
}
