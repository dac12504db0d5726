// The channel selector's message handling: the selected-channel table, the
// relay between the surface's fixed parameters and the per-channel ones in
// both directions, sync answers, the preamp controls that copy across shared
// sockets, the GEQ graph relay, and the channel select with its refresh.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Patching/ChannelSelectorTables.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <cstring>

namespace ChannelSelectorTables
{
namespace
{
// Row index is the method minus this number, so 4104 is row 8. ChannelMethods adds it back to get
// the method from a row.
constexpr UWORD cFirstSelectedRowMethod = 4096;

// The three bases stand in channel type order, input, FX return, mix, because mBase is indexed by
// type. Stride 1 and offset 0 suit a value with one method per channel; the PEQ and GEQ rows set
// their own. cNoBase marks a type that lacks the value.
constexpr sSelectedRow SelectedRow(ePayload payload, eSurfaceRule rule, UWORD input = cNoBase, UWORD fx = cNoBase,
                                   UWORD mix = cNoBase, bool zeroWhenAbsent = false)
{
    return {payload, rule, {input, fx, mix}, 1, 0, zeroWhenAbsent};
}

// The compressor's selected-channel parameters 4160..4187 follow its ranges in
// order (inputs 128 apart from 14131, mixes 64 apart from 17715); the last is
// the side-chain source.
constexpr ePayload cCompressorPayloads[28] = {eWord, eWord, eWord, eWord, eByte, eWord, eByte, eWord, eRange, eWord,
                                              eByte, eByte, eByte, eByte, eByte, eByte, eWord, eWord, eByte,  eWord,
                                              eWord, eByte, eWord, eWord, eByte, eWord, eWord, eKey};

constexpr std::array<sSelectedRow, cNumberOfSelectedRows> BuildSelectedRows()
{
    std::array<sSelectedRow, cNumberOfSelectedRows> r{};
    // Each row starts without payload or bases, so a method not filled in below, such as 4221 or
    // 4222, is handed to the base class when it comes from the surface. The table is built in a
    // constant expression, so an index outside it fails to compile.
    for (sSelectedRow& row : r)
        row = SelectedRow(eNoPayload, eNotFromSurface);
    auto at = [](UWORD method) { return method - cFirstSelectedRowMethod; };
    // Virtual soundcheck, stereo image and filters: inputs only.
    r[at(4096)] = SelectedRow(eByte, eInputOnly, 4227);
    // The final true affects sync answers alone: with no input selected, a new subscriber gets
    // zero bytes instead of silence. Refreshes through InformSelected pass false and send nothing.
    r[at(4097)] = SelectedRow(eWord, eInputOnly, 4355, cNoBase, cNoBase, true);
    r[at(4098)] = SelectedRow(eByte, eInputOnly, 4483, cNoBase, cNoBase, true);
    r[at(4099)] = SelectedRow(eWord, eInputOnly, 4611);
    r[at(4100)] = SelectedRow(eByte, eInputOnly, 4739);
    r[at(4101)] = SelectedRow(eByte, eInputOnly, 4867);
    r[at(4102)] = SelectedRow(eWord, eInputOnly, 4995);
    r[at(4103)] = SelectedRow(eByte, eInputOnly, 5123);
    // Preamp and trim.
    r[at(4104)] = SelectedRow(eWord, ePreampRule, 5251, cNoBase, 21555);
    // Trim has its own rule instead of ePreampRule, so a change goes to the selected channel and
    // isn't copied to other channels on the same socket.
    r[at(4105)] = SelectedRow(eWord, eInputOrMixElseBroadcast, 5507, cNoBase, 21683);
    r[at(4106)] = SelectedRow(eByte, ePreampRule, 5379, cNoBase, 21619);
    r[at(4107)] = SelectedRow(eByte, ePreampRule, 5763, cNoBase, 21811);
    r[at(4108)] = SelectedRow(eByte, ePreampRule, 5635, cNoBase, 21747);
    r[at(4109)] = SelectedRow(eByte, eIgnoredRule);
    r[at(4110)] = SelectedRow(eByte, ePreampRule, 5891, cNoBase, 21875);
    // Preamp model: a sync answer of 0 without an input.
    constexpr ePayload cModelPayloads[9] = {eByte, eByte, eByte, eWord, eByte, eByte, eWord, eWord, eWord};
    constexpr UWORD cModelBases[9] = {6019, 6147, 6275, 6403, 6531, 6659, 6787, 6915, 7043};
    for (int i = 0; i < 9; ++i)
        r[at(4111) + i] = SelectedRow(cModelPayloads[i], eInputOnly, cModelBases[i], cNoBase, cNoBase, true);
    // Gate, its side-chain filter and source.
    constexpr ePayload cGatePayloads[11] = {eWord, eWord, eByte, eWord, eWord, eWord, eWord, eWord, eByte, eByte, eKey};
    // Consecutive gate values are 128 methods apart, so 4120 starts at 7171 and 4130, the last, at
    // 8451. Input 5 of the last one is 8456.
    for (int i = 0; i < 11; ++i)
        r[at(4120) + i] = SelectedRow(cGatePayloads[i], eInputOnly, UWORD(7171 + 128 * i));
    // Inserts: for a mix, both inserts' bypass and level mode reach the mix insert.
    r[at(4131)] = SelectedRow(eByte, eNotFromSurface, 8579, cNoBase, 21939);
    r[at(4132)] = SelectedRow(eByte, eInputOrMixElseBroadcast, 8707, cNoBase, 22003);
    r[at(4133)] = SelectedRow(eByte, eInputOrMixElseBroadcast, 8835, cNoBase, 22067);
    // This row shares mix base 21939 with 4131, as 4135 and 4136 share theirs with 4132 and 4133.
    // Going out, both methods write the same mix value; coming back, the lookup knows one row per
    // method, so the change reaches the surface under the earlier row's number.
    r[at(4134)] = SelectedRow(eByte, eNotFromSurface, 8963, cNoBase, 21939);
    r[at(4135)] = SelectedRow(eByte, eInputOrMixElseBroadcast, 9091, cNoBase, 22003);
    r[at(4136)] = SelectedRow(eByte, eInputOrMixElseBroadcast, 9219, cNoBase, 22067);
    // PEQ bands: Q, frequency, gain, frequency range, bypass.
    constexpr ePayload cSlotPayloads[5] = {eWord, eWord, eWord, eRange, eByte};
    for (int band = 0; band < 4; ++band)
        for (int slot = 0; slot < 5; ++slot)
        {
            // All values of a channel's four bands lie together, 20 per channel. Counting bands
            // from 0, the gain of band 2 has offset 5 * 2 + 2 = 12, so it is method 4149 at the
            // surface and 9347 + 20 * 3 + 12 = 9419 for input 3. The frequency range is accepted
            // from the engine side but isn't relayed from the surface.
            sSelectedRow row =
                SelectedRow(cSlotPayloads[slot], slot == 3 ? eNotFromSurface : eAnyElseBroadcast, 9347, 12035, 12371);
            row.mStride = 20;
            row.mOffset = UBYTE(5 * band + slot);
            r[at(4137) + 5 * band + slot] = row;
        }
    r[at(4157)] = SelectedRow(eByte, eAnyElseBroadcast, 11907, 12355, 13651);
    r[at(4158)] = SelectedRow(eByte, eAnyElseDrop, 13715, 13971, 14003);
    r[at(4159)] = SelectedRow(eByte, eAnyElseDrop, 13843, 13987, 14067);
    // Example: i = 2 gives surface method 4162 with input base 14387 and mix base 17843. The one
    // range in the list, at i = 8, is sent to the surface but not taken from it.
    for (int i = 0; i < 28; ++i)
        r[at(4160) + i] = SelectedRow(cCompressorPayloads[i],
                                      cCompressorPayloads[i] == eRange ? eNotFromSurface : eInputOrMixElseDrop,
                                      UWORD(14131 + 128 * i), cNoBase, UWORD(17715 + 64 * i));
    // GEQ: mixes only.
    for (int band = 0; band < 28; ++band)
    {
        // A mix's 28 bands lie together, so band 5 of mix 2 is 19507 + 28 * 2 + 5 = 19568 and
        // appears at the surface as 4193.
        sSelectedRow row = SelectedRow(eWord, eMixOnly, cNoBase, cNoBase, 19507);
        row.mStride = 28;
        row.mOffset = UBYTE(band);
        r[at(4188) + band] = row;
    }
    r[at(4216)] = SelectedRow(eByte, eMixOnly, cNoBase, cNoBase, 21299);
    r[at(4217)] = SelectedRow(eByte, eMixOnly, cNoBase, cNoBase, 21363);
    r[at(4218)] = SelectedRow(eGraph, eNotFromSurface, cNoBase, cNoBase, 21427);
    r[at(4219)] = SelectedRow(eRedraw, eNotFromSurface, cNoBase, cNoBase, 21491);
    r[at(4220)] = SelectedRow(eNoPayload, eSelectRule);
    r[at(4223)] = SelectedRow(eNoPayload, eIgnoredRule);
    r[at(4224)] = SelectedRow(eNoPayload, eIgnoredRule);
    r[at(4225)] = SelectedRow(eByte, ePAFLNumberRule);
    r[at(4226)] = SelectedRow(eByte, ePAFLClearRule);
    return r;
}
constexpr std::array<sSelectedRow, cNumberOfSelectedRows> cSelectedRows = BuildSelectedRows();

// Same order as a row's bases, since both are indexed by channel type. Each count bounds how many
// methods a base covers in the reverse lookup.
constexpr int cChannelCounts[3] = {cChannelSelector::cNumberOfInputs, cChannelSelector::cNumberOfFXReturns,
                                   cChannelSelector::cNumberOfMixes};
constexpr int cNumberOfChannelMethods =
    cChannelSelector::cLastChannelMethod - cChannelSelector::cFirstChannelMethod + 1;

// Every per-channel method back to its row and channel, derived once from the
// table; a base shared by two rows belongs to the first.
const std::vector<sChannelMethod>& ChannelMethods()
{
    // Built on the first call and kept. Entries start with mSelectedMethod 0, which means no row
    // claims the method; the same zero lets the first of two rows sharing a base keep it. Method
    // 9419 from the PEQ example becomes row 4149, type input, channel 3.
    static const std::vector<sChannelMethod> cMethods = [] {
        std::vector<sChannelMethod> methods(cNumberOfChannelMethods, sChannelMethod{0, 0, 0});
        for (int p = 0; p < cNumberOfSelectedRows; ++p)
        {
            const sSelectedRow& row = cSelectedRows[p];
            for (int type = 0; type < 3; ++type)
            {
                if (row.mBase[type] == cNoBase)
                    continue;
                for (int channel = 0; channel < cChannelCounts[type]; ++channel)
                {
                    // The forward formula of ChannelMethodOf, shifted to start at the first
                    // per-channel method. The two must stay alike, or a value would go out under
                    // one method and come back as another.
                    const int index =
                        row.mBase[type] + row.mStride * channel + row.mOffset - cChannelSelector::cFirstChannelMethod;
                    if (index >= 0 && index < cNumberOfChannelMethods && methods[index].mSelectedMethod == 0)
                        methods[index] = {UWORD(cFirstSelectedRowMethod + p), UBYTE(type), UBYTE(channel)};
                }
            }
        }
        return methods;
    }();
    return cMethods;
}
} // namespace

// Null outside the table. SurfaceMessage and the packing code dereference the result without a
// test, so the range of selected methods routed to them must lie inside the table.
const sSelectedRow* GetSelectedRow(UWORD method)
{
    if (method < cFirstSelectedRowMethod || method >= cFirstSelectedRowMethod + cNumberOfSelectedRows)
        return nullptr;
    return &cSelectedRows[method - cFirstSelectedRowMethod];
}

// An mSelectedMethod of 0 means the method belongs to no row, either because it is out of range or
// because it falls in a gap between rows. Callers must test it before using the type or channel.
sChannelMethod DecodeChannelMethod(UWORD method)
{
    if (method < cChannelSelector::cFirstChannelMethod || method > cChannelSelector::cLastChannelMethod)
        return {0, 0, 0};
    return ChannelMethods()[method - cChannelSelector::cFirstChannelMethod];
}
} // namespace ChannelSelectorTables

using namespace ChannelSelectorTables;

namespace ChannelSelectorRelay
{
constexpr char cTraceSource[] = "DedodUri/Core/ChannelSelector";
constexpr int cRangeWireLength = 5;
// Strip type, strip number and channel number, one byte each, in the order the select message is
// read and its sync answer written.
constexpr int cSelectLength = 3;

// Bytes a payload takes on the wire (a range's trailing zero byte included).
int WireWidth(ePayload payload)
{
    // A range is stored as two words, 4 bytes, but travels to and from the surface as 5. Lengths
    // of surface messages are checked against this width, while copies into the stores use
    // StoredWidth.
    return payload == eRange ? cRangeWireLength : StoredWidth(payload);
}

// The per-channel method of a row for a channel of a type; 0 when the type has none.
UWORD ChannelMethodOf(const sSelectedRow& row, UBYTE channel, UBYTE type)
{
    // The type test comes first because mBase has just three entries and no selection is a type
    // beyond them. The channel isn't checked: it must already be below the count for its type, or
    // the result lands in another channel's or value's methods.
    if (type > eAudioChannelMix || row.mBase[type] == cNoBase)
        return 0;
    return UWORD(row.mBase[type] + row.mStride * channel + row.mOffset);
}

// Refresh sets, in the order the surface is sent them.
namespace CSP = ChannelSelectorProtocol;
constexpr UWORD PreampModel(PreampModelProtocol::eFamily family)
{
    return CSP::PreampModel(family);
}
// A PEQ band's value, band 0 to 3, from its first band's.
constexpr UWORD Band(UWORD firstBand, int band)
{
    return UWORD(firstBand + band * CSP::cValuesPerBand);
}
// Sent through InformSelected by InformMorvashControlSurfacePreAmpControls, both on a channel
// select and when a newly linked source reports its first gain.
constexpr UWORD cPreampInputSet[] = {CSP::P_PREAMP_GAIN,
                                     CSP::P_PHANTOM,
                                     CSP::P_PAD,
                                     CSP::P_TRIM,
                                     CSP::P_POLARITY,
                                     CSP::P_HPF_FREQUENCY,
                                     CSP::P_HPF_IN,
                                     CSP::P_HPF_TYPE,
                                     CSP::P_LPF_FREQUENCY,
                                     CSP::P_LPF_IN,
                                     CSP::P_SRC_BYPASS,
                                     PreampModel(PreampModelProtocol::eMode),
                                     PreampModel(PreampModelProtocol::eIn),
                                     PreampModel(PreampModelProtocol::eStage1ValveType),
                                     PreampModel(PreampModelProtocol::eHF),
                                     PreampModel(PreampModelProtocol::eStage2ValveType),
                                     PreampModel(PreampModelProtocol::eHiDrive),
                                     PreampModel(PreampModelProtocol::eStage2Bias),
                                     PreampModel(PreampModelProtocol::eHarmonicGain),
                                     PreampModel(PreampModelProtocol::eOutTrim)};
// Filters and the preamp model are left out because their rows have no mix base.
constexpr UWORD cPreampMixSet[] = {CSP::P_PREAMP_GAIN, CSP::P_PHANTOM,  CSP::P_PAD,
                                   CSP::P_TRIM,        CSP::P_POLARITY, CSP::P_SRC_BYPASS};
// Each value of the four bands in turn, then the band types and the EQ's in.
constexpr UWORD cPEQSet[] = {Band(CSP::P_BAND1_Q, 0),
                             Band(CSP::P_BAND1_Q, 1),
                             Band(CSP::P_BAND1_Q, 2),
                             Band(CSP::P_BAND1_Q, 3),
                             Band(CSP::P_BAND1_FREQUENCY_RANGE, 0),
                             Band(CSP::P_BAND1_FREQUENCY_RANGE, 1),
                             Band(CSP::P_BAND1_FREQUENCY_RANGE, 2),
                             Band(CSP::P_BAND1_FREQUENCY_RANGE, 3),
                             Band(CSP::P_BAND1_FREQUENCY, 0),
                             Band(CSP::P_BAND1_FREQUENCY, 1),
                             Band(CSP::P_BAND1_FREQUENCY, 2),
                             Band(CSP::P_BAND1_FREQUENCY, 3),
                             Band(CSP::P_BAND1_GAIN, 0),
                             Band(CSP::P_BAND1_GAIN, 1),
                             Band(CSP::P_BAND1_GAIN, 2),
                             Band(CSP::P_BAND1_GAIN, 3),
                             Band(CSP::P_BAND1_BYPASS, 0),
                             Band(CSP::P_BAND1_BYPASS, 1),
                             Band(CSP::P_BAND1_BYPASS, 2),
                             Band(CSP::P_BAND1_BYPASS, 3),
                             CSP::P_BAND1_TYPE,
                             CSP::P_BAND4_TYPE,
                             CSP::P_PEQ_IN};
constexpr UWORD cFirstStereoImage = CSP::P_VIRTUAL_SOUND_CHECK, cLastStereoImage = CSP::P_STEREO_MODE;
constexpr UWORD cFirstGate = CSP::P_FIRST_GATE, cLastGate = CSP::P_GATE_SIDE_CHAIN_SOURCE;
// An input's two inserts of three values each; a mix's one.
constexpr UWORD cFirstInsert = CSP::P_FIRST_INSERT, cLastInputInsert = CSP::P_FIRST_INSERT + 5,
                cLastMixInsert = CSP::P_FIRST_INSERT + 2;
constexpr UWORD cFirstCompressor = CSP::P_FIRST_COMPRESSOR, cLastCompressor = CSP::P_COMPRESSOR_SIDE_CHAIN_SOURCE;
constexpr UWORD cFirstGEQBand = CSP::P_FIRST_GEQ_BAND,
                cLastGEQBand = CSP::P_FIRST_GEQ_BAND + CSP::cNumberOfGEQBands - 1;
constexpr UWORD cGEQBypass = CSP::P_GEQ_BYPASS, cGEQType = CSP::P_GEQ_TYPE;
// The value of a band's type that means bell. SurfaceMessage compares the stored type with it
// before relaying a Q.
constexpr UBYTE cBellBand = 0;
} // namespace ChannelSelectorRelay

using namespace ChannelSelectorRelay;

// Routes by method number. Selected-channel methods come from the surface and go out per channel;
// per-channel methods come from the engine side and go to the surface if their channel is
// selected. The rest is the base class's, subscription handling included.
void cChannelSelector::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= cFirstSelectedMethod && message.mMethod <= cLastSelectedMethod)
        SurfaceMessage(message);
    else if (message.mMethod >= cFirstChannelMethod && message.mMethod <= cLastChannelMethod)
        BlockMessage(message);
    else
        cNetObject::EntrypointMessage(message);
}

// Rows that need no per-channel relay are finished in the first switch. For the others two
// decisions follow: relay, which stores the value and sends it under the channel's own method, and
// broadcast, which informs the subscribers of the surface method.
void cChannelSelector::SurfaceMessage(cKVNetMessage& message)
{
    const sSelectedRow& row = *GetSelectedRow(message.mMethod);
    switch (row.mRule)
    {
    case eNotFromSurface:
        cNetObject::EntrypointMessage(message);
        return;
    case eIgnoredRule:
        return;
    case eSelectRule:
        if (!RequirePayload(message, cSelectLength, "Channel select"))
            return;
        // The select and the refresh it triggers are complete before subscribers are told of the
        // select itself.
        MorvashChannelSelectSwitchPressed(message);
        InformOtherObjects(message);
        return;
    case ePAFLNumberRule:
        PAFLNumberChanged(message);
        return;
    case ePAFLClearRule:
        if (RequirePayload(message, 1, "PAFL clear") && message.GetDataBufferUBYTE(0) != 0)
            SurfacePAFLClear();
        return;
    default:
        break;
    }
    // Checked before anything is copied, so the bytes read below are present. A short message is
    // dropped whole.
    if (!RequirePayload(message, WireWidth(row.mPayload), "Selected-channel value"))
        return;

    const UBYTE type = mSelectedChannelType;
    const UWORD channelMethod = ChannelMethodOf(row, mSelectedChannelNumber, type);
    // Starts from whether the selected channel's type has this value at all. With nothing selected
    // channelMethod is 0, so nothing is stored; the rules ending in ElseBroadcast, and the preamp
    // rule, still inform the surface side.
    bool relay = channelMethod != 0;
    bool broadcast = true;
    switch (row.mRule)
    {
    // With a mix selected, an input-only value such as the gate's is neither stored nor broadcast.
    // The drop rules below behave the same way for types they lack.
    case eInputOnly:
        relay = relay && type == eAudioChannelInput;
        broadcast = relay;
        break;
    case eInputOrMixElseDrop:
    case eAnyElseDrop:
    case eMixOnly:
        broadcast = relay;
        break;
    default:
        break;
    }
    // A band-1 or band-4 Q is a bell's only: a shelf ignores it.
    if (relay && (message.mMethod == P_BAND1_Q || message.mMethod == P_BAND4_Q))
    {
        // The band's type is read from the same channel's store. Because broadcast was settled
        // before this point, a Q for a shelf is still told to surface subscribers although it
        // isn't stored or sent to the channel.
        const UWORD typeMethod = ChannelMethodOf(
            *GetSelectedRow(message.mMethod == P_BAND1_Q ? P_BAND1_TYPE : P_BAND4_TYPE), mSelectedChannelNumber, type);
        relay = Store(typeMethod)[0] == cBellBand;
    }
    if (relay)
    {
        // Stored first, so a sync answer or refresh that follows gives the new value. The copy
        // takes the stored width, while the outgoing message keeps the full received length, a
        // range's extra byte included.
        std::memcpy(Store(channelMethod), message.Data(), size_t(StoredWidth(row.mPayload)));
        SendPerChannel(channelMethod, message, message.mLength);
        if (row.mRule == ePreampRule)
            CopyPreampAcrossSockets(message.mMethod, message.Data());
    }
    if (broadcast)
        InformOtherObjects(message);
}

void cChannelSelector::SendPerChannel(UWORD method, const cKVNetMessage& payload, int length)
{
    // The payload must come from another message than mOutMessage, since preparing that one
    // overwrites its length and header before the copy.
    PrepareInform(method, UWORD(length));
    if (length > 0)
        std::memcpy(mOutMessage.Data(), payload.Data(), size_t(length));
    InformOtherObjects(mOutMessage);
}

// Writes the stores of all inputs and mixes fed by the same socket and sends no message. The value
// reaches the surface when one of those channels is selected later. It is called just for
// ePreampRule rows, each of which has both an input and a mix base; a new row with that rule needs
// both as well.
void cChannelSelector::CopyPreampAcrossSockets(UWORD selectedMethod, const UBYTE* value)
{
    // The preamp source skips every subscription of this selector when it
    // hears the change, so the other channels on the socket are told here.
    if (selectedMethod == P_POLARITY)
        return;
    // Without sources GetAudioSource returns a default source, and the return for eAudioSourceNone
    // is what keeps the lambda below from using a null mSources.
    const sAudioSource socket = GetAudioSource();
    if (socket.mSourceType == eAudioSourceNone)
        return;
    const sSelectedRow& row = *GetSelectedRow(selectedMethod);
    const int width = StoredWidth(row.mPayload);
    auto copyTo = [&](UWORD number) {
        for (int n = 0; n < cNumberOfInputs; ++n)
            if (mSources->GetInputChannelSource(UBYTE(n)) == sAudioSource(socket.mSourceType, number))
                std::memcpy(Store(ChannelMethodOf(row, UBYTE(n), eAudioChannelInput)), value, size_t(width));
        for (int m = 0; m < cNumberOfMixes; ++m)
            if (mSources->GetExternalAudioSourceFromMixNumber(UBYTE(m)) == sAudioSource(socket.mSourceType, number))
                std::memcpy(Store(ChannelMethodOf(row, UBYTE(m), eAudioChannelMix)), value, size_t(width));
    };
    // Example with socket 6: a stereo selection also writes channels on socket 7. For a mono
    // selection just the SRC bypass goes further, and the exclusive or finds the partner from
    // either side, 6 to 7 and 7 to 6.
    copyTo(socket.mSourceNumber);
    // The right socket of a stereo selection; a digital source's other socket
    // of its even-odd pair shares one SRC bypass.
    if (mSelectedChannelStereo)
        copyTo(UWORD(socket.mSourceNumber + 1));
    else if (selectedMethod == P_SRC_BYPASS)
        copyTo(UWORD(socket.mSourceNumber ^ 1));
}

// An FX return or no selection gives a default source, as does a selector built without sources.
sAudioSource cChannelSelector::GetAudioSource() const
{
    if (!mSources)
        return sAudioSource();
    if (mSelectedChannelType == eAudioChannelInput)
        return mSources->GetInputChannelSource(mSelectedChannelNumber);
    if (mSelectedChannelType == eAudioChannelMix)
        return mSources->GetExternalAudioSourceFromMixNumber(mSelectedChannelNumber);
    return sAudioSource();
}

bool cChannelSelector::GetPreampOnSurfaceOption() const
{
    // False in one case: an input is selected, an option manager exists and its trim option is set
    // for that input. Mixes, FX returns and a missing manager all give true.
    return !(mSelectedChannelType == eAudioChannelInput && mPreAmpOptionManager &&
             mPreAmpOptionManager->GetInputPreAmpTrimOnSurface(mSelectedChannelNumber));
}

void cChannelSelector::SurfacePAFLClear()
{
    PrepareInform(cPAFLClearMethod, 0);
    InformOtherObjects(mOutMessage);
}

// Takes a value from the engine side. It is stored whether or not its channel is selected, which
// is what lets a later select refresh the surface without asking the engine; it is forwarded at
// once just for the selected channel.
void cChannelSelector::BlockMessage(cKVNetMessage& message)
{
    const sChannelMethod decoded = DecodeChannelMethod(message.mMethod);
    if (decoded.mSelectedMethod == 0)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const sSelectedRow& row = *GetSelectedRow(decoded.mSelectedMethod);
    // Both number and type must match, as input 5 and mix 5 are different channels. The second
    // channel of a stereo selection doesn't count as selected.
    const bool selected = decoded.mChannel == mSelectedChannelNumber && decoded.mChannelType == mSelectedChannelType;
    // Graph records and redraws leave here because they aren't single values in the ordinary
    // stores: a record goes to the graph store, and a redraw is passed on without being kept.
    if (row.mPayload == eGraph)
    {
        DedodUriGEQGraphDataReceived(message, decoded.mChannel, selected);
        return;
    }
    if (row.mPayload == eRedraw)
    {
        if (selected)
            InformRedraw();
        return;
    }
    // A pair arrives as its two words; the surface gets them with a zero byte.
    const int width = StoredWidth(row.mPayload);
    if (!RequirePayload(message, width, "Per-channel value"))
        return;
    // The first gain from a newly linked preamp source of the selected channel
    // brings the rest of that source's values to the surface.
    if (decoded.mSelectedMethod == P_PREAMP_GAIN && mPreampLinksChanged && selected)
    {
        // Cleared before the refresh so that it runs once per change of links. The refresh sends
        // the gain still in the store; the new one is stored afterwards and sent last, so the
        // surface ends on the new value.
        mPreampLinksChanged = false;
        InformMorvashControlSurfacePreAmpControls(decoded.mChannel, decoded.mChannelType);
    }
    std::memcpy(Store(message.mMethod), message.Data(), size_t(width));
    if (selected)
        InformSelected(decoded.mSelectedMethod, decoded.mChannel, decoded.mChannelType);
}

void cChannelSelector::DedodUriGEQGraphDataReceived(const cKVNetMessage& message, UBYTE mix, bool selected)
{
    if (!RequirePayload(message, cGraphRecordLength, "GEQ graph record"))
        return;
    // The record's first byte chooses where it is stored, so it is checked before use; band 28 or
    // above would index past the mix's records. The record is kept whole, band byte included, and
    // can therefore be sent on unchanged.
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= cNumberOfGEQBands)
    {
        KV_ERR("GEQ graph record for band %d of mix %d dropped: a mix has %d bands", band, mix, cNumberOfGEQBands);
        return;
    }
    std::memcpy(GraphRecord(mix, band), message.Data(), size_t(cGraphRecordLength));
    if (selected)
        InformMorvashControlSurfaceGEQGraphBand(mix, band);
}

void cChannelSelector::InformMorvashControlSurfaceGEQGraphBand(UBYTE mix, UBYTE band)
{
    PrepareInform(P_GEQ_GRAPH, cGraphRecordLength);
    std::memcpy(mOutMessage.Data(), GraphRecord(mix, band), size_t(cGraphRecordLength));
    InformOtherObjects(mOutMessage);
}

void cChannelSelector::InformMorvashControlSurfaceGEQGraph(UBYTE mix)
{
    // One message per band, then a single redraw after the last, so the surface has the complete
    // curve when it is told to draw.
    for (UBYTE band = 0; band < cNumberOfGEQBands; ++band)
        InformMorvashControlSurfaceGEQGraphBand(mix, band);
    InformRedraw();
}

void cChannelSelector::InformRedraw()
{
    PrepareInform(P_GEQ_REDRAW, 1);
    mOutMessage.SetDataBufferUBYTE(0, 0);
    InformOtherObjects(mOutMessage);
}

// Addresses mOutMessage to no particular receiver, ready for InformOtherObjects. All fields are
// set each time because UpdateNewObject fills the same message with one subscriber's address. The
// buffer is shared, so a payload must be sent before the next one is prepared.
void cChannelSelector::PrepareInform(UWORD method, UWORD length)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
}

// Fills mOutMessage with a stored value in wire form and returns false when there is nothing to
// send. Only length and payload are set; the caller adds the address.
bool cChannelSelector::PackSelected(UWORD selectedMethod, UBYTE channel, UBYTE channelType, bool zeroWhenAbsent)
{
    const sSelectedRow& row = *GetSelectedRow(selectedMethod);
    const int width = WireWidth(row.mPayload);
    const UWORD channelMethod = ChannelMethodOf(row, channel, channelType);
    // With zeroWhenAbsent, a type other than input that lacks the value still gets an answer: a
    // sync on 4097 with a mix selected yields a word of two zero bytes.
    if (width == 0 || (channelMethod == 0 && !(zeroWhenAbsent && channelType != eAudioChannelInput)))
        return false;
    mOutMessage.SetLength(UWORD(width));
    // The clearing supplies the zeros for an absent value and the fifth byte of a range, as the
    // copy below writes just the 4 stored bytes.
    std::memset(mOutMessage.Data(), 0, size_t(width));
    if (channelMethod != 0)
        std::memcpy(mOutMessage.Data(), Store(channelMethod), size_t(StoredWidth(row.mPayload)));
    return true;
}

// Sends nothing for a value the channel type lacks, so the refresh code can run over whole ranges
// of methods. The payload is packed before the header, and setting the same length again in
// PrepareInform has to leave those bytes in place.
void cChannelSelector::InformSelected(UWORD selectedMethod, UBYTE channel, UBYTE channelType)
{
    if (!PackSelected(selectedMethod, channel, channelType, false))
        return;
    const UWORD length = mOutMessage.mLength;
    PrepareInform(selectedMethod, length);
    InformOtherObjects(mOutMessage);
}

// Answers a new subscriber of a selected-channel method with the current value. The answer goes to
// that subscriber alone, under its own destination method, while changes go to all subscribers
// through InformOtherObjects.
void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const sSelectedRow* row = GetSelectedRow(sourceMethod);
    if (!row)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    auto answer = [&] {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = GetHandle();
        mOutMessage.mMethod = destinationMethod;
        SyscallSendMessage(mOutMessage);
    };
    const bool mixSelected = mSelectedChannelType == eAudioChannelMix;
    switch (row->mPayload)
    {
    case eGraph:
        // One answer per band. With an input or FX return selected the loop ends at once and the
        // subscriber gets nothing.
        for (UBYTE band = 0; mixSelected && band < cNumberOfGEQBands; ++band)
        {
            mOutMessage.SetLength(cGraphRecordLength);
            std::memcpy(mOutMessage.Data(), GraphRecord(mSelectedChannelNumber, band), size_t(cGraphRecordLength));
            answer();
        }
        return;
    case eRedraw:
        if (mixSelected)
        {
            mOutMessage.SetLength(1);
            mOutMessage.SetDataBufferUBYTE(0, 0);
            answer();
        }
        return;
    default:
        break;
    }
    if (sourceMethod == P_CHANNEL_SELECT)
    {
        // Gives back the three bytes of the last press as received, not the channel they led to,
        // so a press that named no channel is reported here too.
        mOutMessage.SetLength(cSelectLength);
        mOutMessage.SetDataBufferUBYTE(0, mSelectSwitchStripType);
        mOutMessage.SetDataBufferUBYTE(1, mSelectSwitchStripNumber);
        mOutMessage.SetDataBufferUBYTE(2, mSelectSwitchChannelNumber);
        answer();
        return;
    }
    // These rows have no stored value behind them, so there is no current state to answer with.
    if (row->mRule == eIgnoredRule || row->mRule == ePAFLNumberRule || row->mRule == ePAFLClearRule)
        return;
    if (PackSelected(sourceMethod, mSelectedChannelNumber, mSelectedChannelType, row->mZeroWhenAbsent))
        answer();
}

// ---- Channel select and refresh ----

void cChannelSelector::MorvashChannelSelectSwitchPressed(const cKVNetMessage& message)
{
    // Turns the strip type, strip number and channel number into a channel, a type and a stereo
    // flag, works on local copies until they are checked, and then refreshes the surface.
    // SurfaceMessage has already made sure that the three bytes are there.
    cKVNetReader in(message);
    mSelectSwitchStripType = in.Byte();
    mSelectSwitchStripNumber = in.Byte();
    mSelectSwitchChannelNumber = in.Byte();
    DebugDiagnosticTrace(cTraceSource, __LINE__, __PRETTY_FUNCTION__, "CSP: %d-%d-%d", mSelectSwitchStripType,
                         mSelectSwitchStripNumber, mSelectSwitchChannelNumber);

    UBYTE channel = mSelectSwitchChannelNumber;
    UBYTE type = eAudioChannelNone;
    bool stereo = false;
    switch (mSelectSwitchStripType)
    {
    case eChannelStripInput:
        type = eAudioChannelInput;
        // The range test must come before the array access, since the general check follows the
        // switch. Pairs are adjacent inputs: 6 and 7 both read entry 3.
        stereo = channel < cNumberOfInputs && mInputStereoConfiguration.mPairIsStereo[channel / 2] != 0;
        break;
    case eChannelStripMonoGroup:
    case eChannelStripMonoAux:
    case eChannelStripMonoMatrix:
        type = eAudioChannelMix;
        break;
    case eChannelStripStereoGroup:
    case eChannelStripStereoAux:
    case eChannelStripStereoMatrix:
        type = eAudioChannelMix;
        stereo = true;
        break;
    case eChannelStripMain:
        type = eAudioChannelMix;
        stereo = mMixerConfiguration.mMainLRStereo;
        break;
    case eChannelStripFXReturn:
        // An FX return is identified by its strip number; the message's channel number is ignored.
        channel = mSelectSwitchStripNumber;
        type = eAudioChannelFXReturn;
        stereo = true;
        break;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        // A wedge or IEM without an engine channel selects none.
        if (channel == cChannelNone)
        {
            // Leaves type at none, so a wedge or IEM without a channel clears the selection
            // without an error being logged.
            channel = 0;
            break;
        }
        type = eAudioChannelMix;
        stereo = mSelectSwitchStripType == eChannelStripStereoIEM;
        break;
    default:
        break;
    }
    // A number beyond its type must never reach the stores.
    const int count = type == eAudioChannelInput      ? cNumberOfInputs
                      : type == eAudioChannelFXReturn ? cNumberOfFXReturns
                      : type == eAudioChannelMix      ? cNumberOfMixes
                                                      : 256;
    // For type none the limit is 256, which no UBYTE reaches, so an unknown strip type clears the
    // selection silently. The error is for a known strip type with a number that is too high.
    if (channel >= count)
    {
        KV_ERR("Channel select %d-%d-%d names no channel; nothing selected", mSelectSwitchStripType,
               mSelectSwitchStripNumber, mSelectSwitchChannelNumber);
        channel = 0;
        type = eAudioChannelNone;
        stereo = false;
    }
    if (type == eAudioChannelNone)
        channel = 0;

    // The refresh runs while the members still describe the previous channel, which is why it and
    // its helpers get the new channel as arguments. Reading mSelectedChannelNumber inside them
    // would send the old channel's values.
    UpdateMorvashControlSurfaceControls(channel, type);
    UnlockChannelSelectSwitch();
    mSelectedChannelNumber = channel;
    mSelectedChannelType = type;
    mSelectedChannelStereo = stereo;
}

// Sends the stored values that the channel's type has, in a fixed order. With no channel selected
// nothing is sent, and the surface keeps what it last got.
void cChannelSelector::UpdateMorvashControlSurfaceControls(UBYTE channel, UBYTE channelType)
{
    auto run = [&](UWORD first, UWORD last) {
        for (UWORD method = first; method <= last; ++method)
            InformSelected(method, channel, channelType);
    };
    auto set = [&](const UWORD* methods, int count) {
        for (int i = 0; i < count; ++i)
            InformSelected(methods[i], channel, channelType);
    };
    switch (channelType)
    {
    case eAudioChannelInput:
        run(cFirstStereoImage, cLastStereoImage);
        InformMorvashControlSurfacePreAmpControls(channel, channelType);
        run(cFirstGate, cLastGate);
        run(cFirstInsert, cLastInputInsert);
        set(cPEQSet, int(sizeof cPEQSet / sizeof *cPEQSet));
        run(cFirstCompressor, cLastCompressor);
        break;
    // An FX return's rows have bases for the PEQ alone, so nothing else would be sent for it.
    case eAudioChannelFXReturn:
        set(cPEQSet, int(sizeof cPEQSet / sizeof *cPEQSet));
        break;
    case eAudioChannelMix:
        InformMorvashControlSurfacePreAmpControls(channel, channelType);
        set(cPEQSet, int(sizeof cPEQSet / sizeof *cPEQSet));
        run(cFirstCompressor, cLastCompressor);
        run(cFirstGEQBand, cLastGEQBand);
        InformMorvashControlSurfaceGEQGraph(channel);
        run(cGEQBypass, cGEQType);
        // Stops after the first three insert values: the next three share the mix's methods, so
        // running on would send the same stored values again under the second insert's numbers.
        run(cFirstInsert, cLastMixInsert);
        break;
    default:
        break;
    }
}

// FX returns have no preamp, so that type is an error here. The callers pass inputs and mixes: the
// refresh by its switch, and BlockMessage because the gain row has just those two bases.
void cChannelSelector::InformMorvashControlSurfacePreAmpControls(UBYTE channel, UBYTE channelType)
{
    if (channelType == eAudioChannelInput)
        for (UWORD method : cPreampInputSet)
            InformSelected(method, channel, channelType);
    else if (channelType == eAudioChannelMix)
        for (UWORD method : cPreampMixSet)
            InformSelected(method, channel, channelType);
    else
        KV_ERR("Bad channel type in InformMorvashControlSurfacePreAmpControls");
}

// Sent without payload once the refresh is out, also after a select that ended with no channel, so
// the surface isn't left waiting.
void cChannelSelector::UnlockChannelSelectSwitch()
{
    PrepareInform(P_UNLOCK, 0);
    InformOtherObjects(mOutMessage);
}
