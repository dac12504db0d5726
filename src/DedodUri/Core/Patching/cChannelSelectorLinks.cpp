// The channel selector's links: the link table, and every link it queues for
// inputs, FX returns, mixes, preamp sources and the PAFL clear.

#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Patching/ChannelSelectorTables.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DigitalIOProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <cstdio>

namespace ChannelSelectorTables
{
namespace
{
// These aliases name the object patterns that the rows below pair with method numbers. FormatName
// later fills in the channel, so a pattern used here has to accept the arguments that function
// passes for its block.
constexpr const char* cPEQInput = EqualiserProtocol::cInputPEQIntermediatePattern;
constexpr const char* cPEQFXReturn = EqualiserProtocol::cFXReturnPEQIntermediatePattern;
constexpr const char* cPEQMix = EqualiserProtocol::cMixPEQIntermediatePattern;
constexpr const char* cCompressorInput = CompressorProtocol::cInputChannelIntermediatePattern;
constexpr const char* cCompressorMix = CompressorProtocol::cMixChannelIntermediatePattern;
constexpr const char* cSideChainCompressorInput = CompressorProtocol::cInputSideChainSelectPattern;
constexpr const char* cSideChainCompressorMix = CompressorProtocol::cMixSideChainSelectPattern;
constexpr const char* cGEQ = EqualiserProtocol::cMixGEQIntermediatePattern;
constexpr const char* cScf = GateProtocol::cSideChainFilterIntermediatePattern;
constexpr const char* cGateFormat = GateProtocol::cInputChannelIntermediatePattern;
constexpr const char* cPreampModelFormat = PreampModelProtocol::cInputChannelIntermediatePattern;
constexpr const char* cHighPass = EqualiserProtocol::cHPFIntermediatePattern;
constexpr const char* cLowPass = EqualiserProtocol::cLPFIntermediatePattern;
constexpr const char* cStereoImageFormat = StereoImageProtocol::cInputChannelIntermediatePattern;
constexpr const char* cInsert1 = InsertProtocol::cInput1IntermediatePattern;
constexpr const char* cInsert2 = InsertProtocol::cInput2IntermediatePattern;
constexpr const char* cMixInsert = InsertProtocol::cMixChannelIntermediatePattern;
constexpr const char* cInputAttenuator = DigitalAttenuatorProtocol::cInputChannelNamePattern;
constexpr const char* cMixAttenuator = DigitalAttenuatorProtocol::cMixChannelNamePattern;

// A row reads as object pattern, object method, selector base, stride and flags. Channel n uses
// selector method base + stride * n, so this row gives input 5 the method 4227 + 5 = 4232. Input
// ranges are 128 methods wide: this one ends at 4354 and the stereo width range starts at 4355.
constexpr sLinkRow cVirtualSoundCheckRows[] = {
    {"Virtual Sound Check Input Channel %02d - Intermediate", 4096, 4227, 1, eDefaultLink}};
constexpr sLinkRow cStereoImageRows[] = {
    {cStereoImageFormat, ParameterFamily::Base(StereoImageProtocol::Intermediate::eWidth), 4355, 1, eDefaultLink},
    {cStereoImageFormat, ParameterFamily::Base(StereoImageProtocol::Intermediate::eMode), 4483, 1, eDefaultLink}};
constexpr sLinkRow cInputAttenuatorRows[] = {
    {cInputAttenuator, ParameterFamily::Base(DigitalAttenuatorProtocol::eGain), 5507, 1, eDefaultLink},
    {cInputAttenuator, ParameterFamily::Base(DigitalAttenuatorProtocol::ePolarity), 5635, 1, eDefaultLink}};
// Rows are queued from top to bottom, and that order is not the order of the selector bases: 6915
// comes third, ahead of 6275. Keep method and base together when moving a row, since nothing else
// ties them.
constexpr sLinkRow cPreampModelRows[] = {
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eMode), 6019, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eIn), 6147, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eHarmonicGain), 6915, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eStage1ValveType), 6275, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eStage2ValveType), 6531, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eHiDrive), 6659, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eStage2Bias), 6787, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eHF), 6403, 1, eDefaultLink},
    {cPreampModelFormat, ParameterFamily::Base(PreampModelProtocol::eOutTrim), 7043, 1, eDefaultLink}};
constexpr sLinkRow cHighPassRows[] = {{cHighPass, 4098, 4611, 1, eDefaultLink},
                                      {cHighPass, 4097, 4739, 1, eDefaultLink},
                                      {cHighPass, 4099, 4867, 1, eDefaultLink}};
constexpr sLinkRow cLowPassRows[] = {{cLowPass, 4103, 4995, 1, eDefaultLink}, {cLowPass, 4099, 5123, 1, eDefaultLink}};
// The gate block spans three object patterns: the side-chain filter, the gate itself and the
// side-chain selector. The same method number can therefore occur twice, as 4099 does for the
// filter at 8195 and for the gate at 8067.
constexpr sLinkRow cGateRows[] = {{cScf, 4104, 7171, 1, eDefaultLink},
                                  {cScf, 4105, 7299, 1, eDefaultLink},
                                  {cGateFormat, 4096, 7427, 1, eDefaultLink},
                                  {cGateFormat, 4098, 7555, 1, eDefaultLink},
                                  {cGateFormat, 4101, 7683, 1, eDefaultLink},
                                  {cGateFormat, 4097, 7811, 1, eDefaultLink},
                                  {cGateFormat, 4100, 7939, 1, eDefaultLink},
                                  {cGateFormat, 4099, 8067, 1, eDefaultLink},
                                  {cScf, 4099, 8195, 1, eDefaultLink},
                                  {cGateFormat, 4102, 8323, 1, eDefaultLink},
                                  {GateProtocol::cSideChainSelectPattern, 4096, 8451, 1, eDefaultLink}};
// Both input inserts and the mix insert use the same three object methods, so the rows differ just
// in pattern and selector base.
constexpr UWORD cInsertAssigned = ParameterFamily::Base(InsertProtocol::eAssigned);
constexpr UWORD cInsertBypass = ParameterFamily::Base(InsertProtocol::eBypass);
constexpr UWORD cInsertLevel = ParameterFamily::Base(InsertProtocol::eLevel);
constexpr sLinkRow cInputInsertRows[] = {
    {cInsert1, cInsertAssigned, 8579, 1, eDefaultLink}, {cInsert1, cInsertBypass, 8707, 1, eDefaultLink},
    {cInsert1, cInsertLevel, 8835, 1, eDefaultLink},    {cInsert2, cInsertAssigned, 8963, 1, eDefaultLink},
    {cInsert2, cInsertBypass, 9091, 1, eDefaultLink},   {cInsert2, cInsertLevel, 9219, 1, eDefaultLink}};
// Mix ranges are 64 methods wide, as 21683 + 64 = 21747 shows. QueueBlock recognises this block by
// its id and has its names built from strip type, number and side.
constexpr sLinkRow cMixAttenuatorRows[] = {
    {cMixAttenuator, ParameterFamily::Base(DigitalAttenuatorProtocol::eGain), 21683, 1, eDefaultLink},
    {cMixAttenuator, ParameterFamily::Base(DigitalAttenuatorProtocol::ePolarity), 21747, 1, eDefaultLink}};
constexpr sLinkRow cMixInsertRows[] = {{cMixInsert, cInsertAssigned, 21939, 1, eDefaultLink},
                                       {cMixInsert, cInsertBypass, 22003, 1, eDefaultLink},
                                       {cMixInsert, cInsertLevel, 22067, 1, eDefaultLink}};

// Four bands of five values (selector base + 20 n + 5 band + slot), linked
// band by band in the slot order 0, 3, 1, 2, 4; then the band-1 type, band-4
// type and EQ bypass rows.
constexpr int cPEQRowCount = 23;
// Builds the rows for channel 0; the stride of 20 moves them to other channels. Input 0, band 2,
// slot 3 pairs object method 4126 + 2 = 4128 with selector method 9347 + 10 + 3 = 9360, and input
// 1 gets 9380. The three closing rows have stride 1 because their values lie in separate ranges.
constexpr std::array<sLinkRow, cPEQRowCount> PEQRows(const char* format, UWORD base, UWORD bypass, UWORD lowType,
                                                     UWORD highType)
{
    // First object method of each slot, indexed by slot number and not by link order. The four
    // bands follow one another from there, so slot 0 covers 4110 to 4113.
    constexpr UWORD cSlotObjectMethod[5] = {4110, 4106, 4102, 4126, 4122};
    constexpr int cSlotOrder[5] = {0, 3, 1, 2, 4};
    // The array is value-initialised and has to be filled completely: 4 * 5 + 3 = 23 rows. A
    // larger count would leave default rows at the end that QueueBlock would still walk, while a
    // smaller one would write past the array and fail constant evaluation.
    std::array<sLinkRow, cPEQRowCount> rows{};
    int r = 0;
    for (int band = 0; band < 4; ++band)
        for (int slot : cSlotOrder)
            rows[r++] = {format, UWORD(cSlotObjectMethod[slot] + band), UWORD(base + 5 * band + slot), 20,
                         UBYTE(slot == 3 ? eSyncNow : eDefaultLink)};
    rows[r++] = {format, 4114, lowType, 1, eDefaultLink};
    rows[r++] = {format, 4117, highType, 1, eDefaultLink};
    rows[r++] = {format, 4099, bypass, 1, eDefaultLink};
    return rows;
}
// The bases follow from the channel counts. 128 inputs at 20 values each take 9347 to 11906, so
// the input bypass sits at 11907; 64 mixes take 12371 to 13650, so the mix bypass sits at 13651. A
// changed count or stride moves the ranges behind it.
constexpr auto cInputPEQRows = PEQRows(cPEQInput, 9347, 11907, 13715, 13843);
constexpr auto cFXReturnPEQRows = PEQRows(cPEQFXReturn, 12035, 12355, 13971, 13987);
constexpr auto cMixPEQRows = PEQRows(cPEQMix, 12371, 13651, 14003, 14067);

// The compressor's 27 ranges lie in this order from the block's base, one
// range (128 inputs or 64 mixes) apart; they are linked in a different order,
// then the side-chain source follows the last range.
constexpr UWORD cCompressorRangeMethods[27] = {4126, 4127, 4099, 4100, 4123, 4096, 4097, 4098, 4101,
                                               4102, 4103, 4104, 4105, 4106, 4107, 4108, 4109, 4110,
                                               4111, 4112, 4113, 4114, 4115, 4116, 4119, 4118, 4117};
// This has to hold the same 27 methods as cCompressorRangeMethods. The position there decides the
// selector number, while the position here decides just when the link is queued, so reordering
// this list leaves the numbering alone.
constexpr UWORD cCompressorLinkOrder[27] = {4126, 4127, 4099, 4100, 4096, 4098, 4101, 4102, 4105,
                                            4106, 4107, 4108, 4109, 4110, 4111, 4112, 4113, 4114,
                                            4115, 4116, 4123, 4103, 4097, 4104, 4119, 4118, 4117};
// The row for this method is flagged eSyncNow where the other compressor rows carry eDefaultLink,
// just as slot 3 is in the equaliser rows.
constexpr UWORD cCompressorReportedPair = 4101;
constexpr int cCompressorRowCount = 28;
// Derives each selector base from the method's place in the range list. Method 4096 is at index 5,
// which gives 14131 + 128 * 5 = 14771 for input 0 and 17715 + 64 * 5 = 18035 for mix 0.
constexpr std::array<sLinkRow, cCompressorRowCount> CompressorRows(const char* format, const char* sideChain,
                                                                   UWORD base, UWORD range)
{
    std::array<sLinkRow, cCompressorRowCount> rows{};
    int r = 0;
    for (UWORD method : cCompressorLinkOrder)
    {
        int index = 0;
        // The search has no end test and relies on the method being in the list. Both tables are
        // constexpr, so a method without a range would run off the array during constant
        // evaluation and stop the build.
        while (cCompressorRangeMethods[index] != method)
            ++index;
        rows[r++] = {format, method, UWORD(base + range * index), 1,
                     UBYTE(method == cCompressorReportedPair ? eSyncNow : eDefaultLink)};
    }
    // The side-chain source belongs to a different object, hence the separate pattern. Index 27
    // puts it right after the last range, at 14131 + 3456 = 17587 for inputs.
    rows[r++] = {sideChain, 4096, UWORD(base + range * 27), 1, eDefaultLink};
    return rows;
}
constexpr auto cInputCompressorRows = CompressorRows(cCompressorInput, cSideChainCompressorInput, 14131, 128);
constexpr auto cMixCompressorRows = CompressorRows(cCompressorMix, cSideChainCompressorMix, 17715, 64);

// The 28 band values (19507 + 28 mix + band), then bypass, type, graph record
// and the redraw notice, which brings no value to sync.
constexpr int cGEQRowCount = 32;
// Selector methods are grouped by mix, not by band, which is why the band rows have stride 28. Mix
// 2, band 5 pairs object method 4134 with 19507 + 56 + 5 = 19568. The 64 mixes end at 21298,
// directly below the bypass range at 21299.
constexpr std::array<sLinkRow, cGEQRowCount> GEQRows()
{
    std::array<sLinkRow, cGEQRowCount> rows{};
    int r = 0;
    for (int band = 0; band < 28; ++band)
        rows[r++] = {cGEQ, UWORD(4129 + band), UWORD(19507 + band), 28, eDefaultLink};
    rows[r++] = {cGEQ, 4096, 21299, 1, eDefaultLink};
    rows[r++] = {cGEQ, 4098, 21363, 1, eDefaultLink};
    rows[r++] = {cGEQ, 4099, 21427, 1, eDefaultLink};
    rows[r++] = {cGEQ, 4100, 21491, 1, eBidirectional};
    return rows;
}
constexpr auto cGEQRows = GEQRows();

// Taking the rows by reference keeps the array type, so sizeof yields the row count; passed by
// value they would decay to a pointer. The block points into the static tables and copies nothing,
// so it stays valid for the life of the program.
template<typename tRows>
constexpr sLinkBlock LinkBlockOf(const tRows& rows)
{
    return {&rows[0], int(sizeof rows / sizeof rows[0])};
}
} // namespace

// Maps a block id to its table. A new block needs a case here: an unlisted id gives a null pointer
// with count 0, and QueueBlock then queues nothing and reports nothing.
sLinkBlock GetLinkBlock(int block)
{
    switch (block)
    {
    case eVirtualSoundCheckBlock:
        return LinkBlockOf(cVirtualSoundCheckRows);
    case eStereoImageBlock:
        return LinkBlockOf(cStereoImageRows);
    case eInputAttenuatorBlock:
        return LinkBlockOf(cInputAttenuatorRows);
    case ePreampModelBlock:
        return LinkBlockOf(cPreampModelRows);
    case eHighPassBlock:
        return LinkBlockOf(cHighPassRows);
    case eLowPassBlock:
        return LinkBlockOf(cLowPassRows);
    case eGateBlock:
        return LinkBlockOf(cGateRows);
    case eInputInsertBlock:
        return LinkBlockOf(cInputInsertRows);
    case eInputPEQBlock:
        return {cInputPEQRows.data(), cPEQRowCount};
    case eInputCompressorBlock:
        return {cInputCompressorRows.data(), cCompressorRowCount};
    case eFXReturnPEQBlock:
        return {cFXReturnPEQRows.data(), cPEQRowCount};
    case eMixAttenuatorBlock:
        return LinkBlockOf(cMixAttenuatorRows);
    case eMixPEQBlock:
        return {cMixPEQRows.data(), cPEQRowCount};
    case eMixCompressorBlock:
        return {cMixCompressorRows.data(), cCompressorRowCount};
    case eGEQBlock:
        return {cGEQRows.data(), cGEQRowCount};
    case eMixInsertBlock:
        return LinkBlockOf(cMixInsertRows);
    default:
        return {nullptr, 0};
    }
}
} // namespace ChannelSelectorTables

using namespace ChannelSelectorTables;

namespace ChannelSelectorLinks
{
// Passed as the last argument of CreateAssignmentsUtility when a link is to be synchronised on
// creation; links without that pass 0.
constexpr UBYTE cSelectorSyncNow = 255;
constexpr const char* cDCAObjectName = DCALevelsAndMutesProtocol::cName;
// Method for PAFL bus 0. The bus number is added to it, so buses 0 to 9 use 4500 to 4509.
constexpr UWORD cDCAFirstPAFLMethod = 4500;
constexpr const char* cLocalPreampFormat = AnalogueInputProtocol::cLocalNamePattern;
constexpr const char* cDravexAnalogueInput = AnalogueInputProtocol::cDravexNamePattern;
constexpr char cDravexDigitalInput[] = "DedodUri Dravex Digital Input, Number %02d";
constexpr char cAESOptionCard[] = "Port B Plus AES Option Card, %02d";
constexpr const char* cDirectOutputFormat = DirectOutputProtocol::cInputChannelNamePattern;
constexpr UWORD cDirectOutputGainMethod = DirectOutputProtocol::cPreampGainCommand;
constexpr UWORD cPreampGainMethod = ParameterFamily::Base(AnalogueInputProtocol::eGain);
constexpr UWORD cPreampPhantomMethod = ParameterFamily::Base(AnalogueInputProtocol::ePhantom);
constexpr UWORD cPreampPadMethod = ParameterFamily::Base(AnalogueInputProtocol::ePad);
constexpr UWORD cDravexDigitalMethod = ParameterFamily::Base(DigitalInputProtocol::eSRCBypass);
constexpr UWORD cAESFirstPairMethod = ParameterFamily::Base(AESXLRCardProtocol::eSRCBypass);
// Sockets count from 0 here and from 1 in object names, so socket 63 is the preamp named 64.
constexpr UWORD cLastLocalSocket = 63;
constexpr UWORD cLastExpanderSocket = 31;
// An expander port has 32 sockets, which makes four cards of eight. The second port's names
// continue after the first port's: 32 further on for analogue sockets, but 16 for digital ones,
// since a digital object covers two sockets.
constexpr UBYTE cExpanderSocketsPerCard = 8;
constexpr UBYTE cExpanderPort2AnalogueOffset = 32;
constexpr UBYTE cExpanderPort2DigitalOffset = 16;

// AES cards 29, 30 and 31 have 2, 4 and 6 inputs; any other id is no AES card.
int AESInputs(UBYTE cardId)
{
    // The result is used as an exclusive upper limit for the socket, so the 0 for other cards
    // rejects socket 0 too and no link is made.
    switch (cardId)
    {
    case 29:
        return 2;
    case 30:
        return 4;
    case 31:
        return 6;
    default:
        return 0;
    }
}
} // namespace ChannelSelectorLinks

using namespace ChannelSelectorLinks;

// Takes a channel number counted from 0 and writes the number counted from 1 that the object names
// use. The buffer behind out must hold cPathSize characters, because that is the limit given to
// snprintf; a longer path is cut off there.
void cChannelSelector::FormatName(char* out, const char* format, UBYTE n, bool mixDigitalAttenuator) const
{
    // Front-end names follow the prefix; a mix attenuator's name carries its
    // strip type, number within the type and side.
    const cAudioCoreName name =
        mixDigitalAttenuator ? cAudioCoreName(format, mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(n),
                                              mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(n) + 1,
                                              mMixerConfiguration.GetChannelStripStereoSideNameFromMixNumber(n))
                             : cAudioCoreName(format, n + 1);
    std::snprintf(out, sParameterLinkingCommand::cPathSize, "%s%s", mNamePrefix, name.Text());
}

// Queues one link for each row of the block for channel n, or takes the links away when remove is
// set. n must stay within the width of the range: input 128 on base 4227 would give 4355, which is
// input 0's stereo width.
void cChannelSelector::QueueBlock(int block, UBYTE n, UBYTE remove)
{
    const sLinkBlock rows = GetLinkBlock(block);
    char object[sParameterLinkingCommand::cPathSize];
    for (int i = 0; i < rows.mCount; ++i)
    {
        const sLinkRow& row = rows.mRows[i];
        FormatName(object, row.mFormat, n, block == eMixAttenuatorBlock);
        // The two flag bits are tested separately: eBidirectional decides whether the link works
        // both ways, and eSyncNow decides between 255 and 0 for the sync argument.
        CreateAssignmentsUtility(object, row.mObjectMethod, mSelectorName, UWORD(row.mSelectorBase + row.mStride * n),
                                 (row.mFlags & eBidirectional) != 0, remove,
                                 (row.mFlags & eSyncNow) ? cSelectorSyncNow : 0);
    }
}

// Queues the complete set with remove at 0. Preamp links are made in two of these steps, for input
// channels in the first and for the mixes' external inputs in the last.
void cChannelSelector::CreateDedodUriAssignments()
{
    CreateInputAssignments(0);
    CreateFXReturnAssignments();
    CreateMixAssignments();
    CreateExternalInAssignments(0);
}

// Works through inputs one at a time, or two at a time for a stereo pair. A stereo pair is met at
// its even input, because the loop starts at 0 and reaches an odd input just when its pair is
// mono. With remove set, only preamp and attenuator links are touched.
void cChannelSelector::CreateInputAssignments(UBYTE remove)
{
    for (int n = 0; n < cNumberOfInputs;)
    {
        const UBYTE input = UBYTE(n);
        const bool stereo = mInputStereoConfiguration.mPairIsStereo[n / 2] != 0;
        CreateDedodUriPreAmpAssignments(eAudioChannelInput, input, stereo, false, remove);
        CreateDedodUriDAttenAssignments(input, eAudioChannelInput, remove);
        // Processing links stay through a relink of preamps and trims.
        if (remove == 0)
        {
            for (int block : {eVirtualSoundCheckBlock, ePreampModelBlock, eHighPassBlock, eLowPassBlock, eGateBlock,
                              eInputInsertBlock})
                QueueBlock(block, input, 0);
            CreateDedodUriParametricEQAssignments(input, eAudioChannelInput);
            CreateDedodUriCompressorAssignments(input, eAudioChannelInput);
        }
        if (!stereo)
        {
            ++n;
            continue;
        }
        // The pair is worked through the left input's front ends; the right
        // input only follows the left one's preamp.
        if (remove == 0)
            QueueBlock(eStereoImageBlock, input, 0);
        // Passes the right input's own number, so its own source is looked up, while the selector
        // methods are still those of the left input.
        CreateDedodUriPreAmpAssignments(eAudioChannelInput, UBYTE(n + 1), true, true, remove);
        n += 2;
    }
}

// FX returns get equaliser links and nothing else from this table; there is no attenuator or
// compressor block for them.
void cChannelSelector::CreateFXReturnAssignments()
{
    for (int n = 0; n < cNumberOfFXReturns; ++n)
        CreateDedodUriParametricEQAssignments(UBYTE(n), eAudioChannelFXReturn);
}

// The running mix number has to move past buses that get no links as well, or later buses would be
// linked under the wrong mix. With 4 mono groups and 2 stereo groups, mixes 0 to 3, 4 and 6 are
// linked and the next bus starts at 8.
void cChannelSelector::CreateMixAssignments()
{
    // Walk the buses in their order: FX sends and PAFL buses have no per-mix
    // links, and a stereo bus is linked by its left mix only.
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    int mix = 0;
    // The limit is tested on the int before the cast to UBYTE, so a configuration with more buses
    // than the tables cover is cut off and cannot wrap round to a low mix number.
    auto link = [this](int m) {
        if (m < cNumberOfMixes)
            CreateAssignmentsForMixType(UBYTE(m));
    };
    for (int i = 0; i < c.mNumberOfMonoGroups; ++i)
        link(mix++);
    for (int i = 0; i < c.mNumberOfStereoGroups; ++i, mix += 2)
        link(mix);
    mix += c.mNumberOfMonoFXSends;
    for (int i = 0; i < c.mNumberOfMonoAuxes; ++i)
        link(mix++);
    // A stereo send takes two mixes, hence the factor of 2 that the mono sends above don't need.
    mix += 2 * c.mNumberOfStereoFXSends;
    for (int i = 0; i < c.mNumberOfStereoAuxes; ++i, mix += 2)
        link(mix);
    // With stereo mains the right main follows the left one's links. With mono mains each of the
    // two gets its own set.
    const bool stereoMains = c.mMainLRStereo;
    switch (c.mMainMixMode)
    {
    case eMainMixLR:
        link(mix);
        if (!stereoMains)
            link(mix + 1);
        break;
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR:
        // Three main mixes: the left and right as in the LR mode, and a third at offset 2 that is
        // linked whatever the stereo setting is.
        link(mix);
        if (!stereoMains)
            link(mix + 1);
        link(mix + 2);
        break;
    // Six main mixes. With stereo mains offsets 0, 2, 3 and 4 are linked; with mono mains offsets
    // 1 and 5 are added.
    case eMainMix51Surround:
        link(mix);
        if (!stereoMains)
            link(mix + 1);
        for (int k = 2; k < 5; ++k)
            link(mix + k);
        if (!stereoMains)
            link(mix + 5);
        break;
    default:
        break;
    }
    // The switch works with offsets from the first main mix and leaves mix alone, so the step over
    // the mains happens here, once for all modes.
    mix += c.GetNumberOfMainMixChannels();
    mix += 2 * c.mNumberOfPAFLs;
    for (int i = 0; i < c.mNumberOfMonoMatrices; ++i)
        link(mix++);
    for (int i = 0; i < c.mNumberOfStereoMatrices; ++i, mix += 2)
        link(mix);
}

// Called with the left mix of a stereo bus or with a mono mix. Remove is fixed at 0, so these
// links are made here but not taken away.
void cChannelSelector::CreateAssignmentsForMixType(UBYTE mix)
{
    CreateDedodUriDAttenAssignments(mix, eAudioChannelMix, 0);
    CreateDedodUriParametricEQAssignments(mix, eAudioChannelMix);
    CreateDedodUriCompressorAssignments(mix, eAudioChannelMix);
    CreateDedodUriGEQAssigments(mix);
    QueueBlock(eMixInsertBlock, mix, 0);
}

// Unlike CreateMixAssignments, this visits both sides of a stereo mix, because each side has its
// own preamp to link. It stops at the configured number of mixes or at the table limit, whichever
// is lower.
void cChannelSelector::CreateExternalInAssignments(UBYTE remove)
{
    const int mixes = mMixerConfiguration.GetNumberOfMixes();
    for (int mix = 0; mix < mixes && mix < cNumberOfMixes; ++mix)
        CreateDedodUriPreAmpAssignments(eAudioChannelMix, UBYTE(mix),
                                        mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)), (mix & 1) != 0, remove);
}

// The number is counted within its channel type, so the type picks the table. FX returns have no
// attenuator block and end in the error branch.
void cChannelSelector::CreateDedodUriDAttenAssignments(UBYTE number, UBYTE channelType, UBYTE remove)
{
    if (channelType == eAudioChannelInput)
        QueueBlock(eInputAttenuatorBlock, number, remove);
    else if (channelType == eAudioChannelMix)
        QueueBlock(eMixAttenuatorBlock, number, remove);
    else
        KV_ERR("Invalid channelType");
}

void cChannelSelector::CreateDedodUriParametricEQAssignments(UBYTE number, UBYTE channelType)
{
    if (channelType == eAudioChannelInput)
        QueueBlock(eInputPEQBlock, number, 0);
    else if (channelType == eAudioChannelFXReturn)
        QueueBlock(eFXReturnPEQBlock, number, 0);
    else if (channelType == eAudioChannelMix)
        QueueBlock(eMixPEQBlock, number, 0);
    else
        KV_ERR("Invalid channelType");
}

void cChannelSelector::CreateDedodUriCompressorAssignments(UBYTE number, UBYTE channelType)
{
    if (channelType == eAudioChannelInput)
        QueueBlock(eInputCompressorBlock, number, 0);
    else if (channelType == eAudioChannelMix)
        QueueBlock(eMixCompressorBlock, number, 0);
    else
        KV_ERR("Invalid channelType");
}

void cChannelSelector::CreateDedodUriGEQAssigments(UBYTE mix)
{
    QueueBlock(eGEQBlock, mix, 0);
}

// Makes or removes the preamp links of the channels fed from one expander port, and leaves
// channels with other sources alone. The loops step by one, so the right side of a stereo pair is
// handled in its own pass. Without mSources nothing matches and nothing is queued.
void cChannelSelector::CreateDravexAssignments(UBYTE port, UBYTE remove)
{
    if (port >= cDravexStatusManager::cNumberOfPositions)
    {
        KV_ERR("No expander port %d for the channel selector's preamp links", port);
        return;
    }
    // The port test above has to come first, since any port other than 0 is taken as the second
    // expander here.
    const eAudioSourceType type = port == 0 ? eAudioSourceDravex1Input : eAudioSourceDravex2Input;
    for (int n = 0; n < cNumberOfInputs; ++n)
        if (mSources && mSources->GetInputChannelSource(UBYTE(n)).mSourceType == type)
            CreateDedodUriPreAmpAssignments(eAudioChannelInput, UBYTE(n),
                                            mInputStereoConfiguration.mPairIsStereo[n / 2] != 0, (n & 1) != 0, remove);
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
        if (mSources && mSources->GetExternalAudioSourceFromMixNumber(UBYTE(mix)).mSourceType == type)
            CreateDedodUriPreAmpAssignments(eAudioChannelMix, UBYTE(mix),
                                            mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)), (mix & 1) != 0, remove);
}

// The range is tested here, before the call, because the input also indexes mPairIsStereo while
// the arguments are being built.
void cChannelSelector::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    if (input >= cNumberOfInputs)
    {
        KV_ERR("Input %d out of range for its preamp links", input);
        return;
    }
    CreateDedodUriPreAmpAssignments(eAudioChannelInput, input, mInputStereoConfiguration.mPairIsStereo[input / 2] != 0,
                                    (input & 1) != 0, remove);
}

void cChannelSelector::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mix >= cNumberOfMixes)
    {
        KV_ERR("Mix %d out of range for its external-input links", mix);
        return;
    }
    CreateDedodUriPreAmpAssignments(eAudioChannelMix, mix, mMixerConfiguration.IsMixChannelStereo(mix), (mix & 1) != 0,
                                    remove);
}

// Finds the channel's source and links the matching front end to the selector. The source, the
// expander connection and the card type are read afresh on each call, for removal too. A removal
// therefore has to be queued while they still read as they did when the links were made.
void cChannelSelector::CreateDedodUriPreAmpAssignments(UBYTE channelType, UBYTE number, bool stereo, bool rightSide,
                                                       UBYTE remove)
{
    sAudioSource source;
    UWORD gain, phantom, pad, digital;
    if (channelType == eAudioChannelInput && number < cNumberOfInputs)
    {
        if (mSources)
            source = mSources->GetInputChannelSource(number);
        gain = B_INPUT_GAIN, phantom = B_INPUT_PHANTOM, pad = B_INPUT_PAD, digital = B_INPUT_DIGITAL;
    }
    else if (channelType == eAudioChannelMix && number < cNumberOfMixes)
    {
        if (mSources)
            source = mSources->GetExternalAudioSourceFromMixNumber(number);
        gain = B_MIX_GAIN, phantom = B_MIX_PHANTOM, pad = B_MIX_PAD, digital = B_MIX_DIGITAL;
    }
    else
    {
        KV_ERR("Bad channel type in CreateDedodUriPreAmpAssignments");
        return;
    }
    // Both sides of a stereo pair share the selector methods of the even channel. Input 7 of a
    // stereo pair uses B_INPUT_GAIN + 6.
    const UBYTE channel = stereo ? UBYTE(number & ~1) : number;
    // The right side of a stereo mix is taken from the socket after the source number, so source
    // number 10 gives socket 11 and the local preamp named 12. A right input needs no such step,
    // since its number already comes from its own source.
    const UWORD socket = UWORD(source.mSourceNumber + (channelType == eAudioChannelMix && stereo && rightSide ? 1 : 0));
    char object[sParameterLinkingCommand::cPathSize];
    switch (source.mSourceType)
    {
    case eAudioSourceDedodUriInput:
        if (socket > cLastLocalSocket)
            break;
        std::snprintf(object, sizeof object, cLocalPreampFormat, socket + 1);
        LinkAnalogueMicPre(remove, object, stereo, rightSide, UWORD(gain + channel), UWORD(phantom + channel),
                           UWORD(pad + channel));
        // Uses number and not channel, so the right input of a pair still drives its own direct
        // output. Mixes are left out because the direct output name is built from an input number.
        if (channelType == eAudioChannelInput)
            LinkDirectOutput(remove, object, number);
        break;
    case eAudioSourceIOModule1Input:
    case eAudioSourceIOModule2Input:
    case eAudioSourceIOModule3Input:
        // The subtraction gives slot 0, 1 or 2 and depends on the three module source types having
        // consecutive values. The two expander types below are used the same way.
        LinkIOPortDigitalInput(UBYTE(source.mSourceType - eAudioSourceIOModule1Input), socket, remove, digital,
                               channel);
        break;
    case eAudioSourceDravex1Input:
    case eAudioSourceDravex2Input:
    {
        const UBYTE port = UBYTE(source.mSourceType - eAudioSourceDravex1Input);
        if (source.mSourceNumber > cLastExpanderSocket || !mDravexStatusManager ||
            !mDravexStatusManager->IsDeviceConnected(port))
            break;
        // Eight sockets per card: source number 19 lies on card 2. The card decides whether the
        // socket is linked as analogue or digital, and a card that is neither gets no link.
        const UBYTE card = UBYTE(source.mSourceNumber / cExpanderSocketsPerCard);
        if (mDravexStatusManager->IsAnalogueInputCard(port, card))
        {
            // Socket 5 on the second port gives 5 + 1 + 32 = 38.
            std::snprintf(object, sizeof object, cDravexAnalogueInput,
                          socket + 1 + (port ? cExpanderPort2AnalogueOffset : 0));
            LinkAnalogueMicPre(remove, object, stereo, rightSide, UWORD(gain + channel), UWORD(phantom + channel),
                               UWORD(pad + channel));
        }
        else if (mDravexStatusManager->IsDigitalInputCard(port, card))
        {
            // Two neighbouring sockets share one digital object: sockets 4 and 5 on the second
            // port both give 2 + 1 + 16 = 19.
            std::snprintf(object, sizeof object, cDravexDigitalInput,
                          socket / 2 + 1 + (port ? cExpanderPort2DigitalOffset : 0));
            LinkDigitalInput(remove, object, UWORD(digital + channel), cDravexDigitalMethod);
        }
        break;
    }
    default:
        break;
    }
    // Reached after each way out of the switch, so the flag is also raised when the selected
    // channel's new source had nothing to link. Removing links doesn't raise it.
    if (remove == 0 && number == mSelectedChannelNumber && channelType == mSelectedChannelType)
        mPreampLinksChanged = true;
}

// Links gain, phantom and pad. For a mono channel or the left side, the preamp is named first and
// the link is two-way with a sync. For the right side of a pair, the selector comes first and the
// link is one-way without a sync; a two-way link would let both preamps set the one value the pair
// shares. rightSide has no effect on a mono channel.
void cChannelSelector::LinkAnalogueMicPre(UBYTE remove, const char* object, bool stereo, bool rightSide,
                                          UWORD gainMethod, UWORD phantomMethod, UWORD padMethod)
{
    // Both arrays must keep the order gain, phantom, pad, since the loop pairs them by index.
    const UWORD selectorMethods[3] = {gainMethod, phantomMethod, padMethod};
    const UWORD preampMethods[3] = {cPreampGainMethod, cPreampPhantomMethod, cPreampPadMethod};
    for (int i = 0; i < 3; ++i)
    {
        // The right preamp of a pair follows what the selector sends for the pair.
        if (stereo && rightSide)
            CreateAssignmentsUtility(mSelectorName, selectorMethods[i], object, preampMethods[i], false, remove, 0);
        else
            CreateAssignmentsUtility(object, preampMethods[i], mSelectorName, selectorMethods[i], true, remove,
                                     cSelectorSyncNow);
    }
}

void cChannelSelector::LinkIOPortDigitalInput(UBYTE slot, UWORD socket, UBYTE remove, UWORD digitalBase, UBYTE channel)
{
    // The manager is tested before its card is asked for. A socket beyond the card's inputs is
    // skipped without an error, for example socket 4 on a card with four inputs.
    if (!mPortBPlusManager || socket >= AESInputs(mPortBPlusManager->GetCardID(slot)))
        return;
    char object[sParameterLinkingCommand::cPathSize];
    std::snprintf(object, sizeof object, cAESOptionCard, slot + 1);
    // An AES card has one method per pair of inputs, following on from the first: sockets 0 and 1
    // use the first, 2 and 3 the next, 4 and 5 the one after.
    LinkDigitalInput(remove, object, UWORD(digitalBase + channel), UWORD(cAESFirstPairMethod + socket / 2));
}

void cChannelSelector::LinkDigitalInput(UBYTE remove, const char* object, UWORD selectorMethod, UWORD objectMethod)
{
    CreateAssignmentsUtility(object, objectMethod, mSelectorName, selectorMethod, true, remove, cSelectorSyncNow);
}

// Lets the direct output follow the preamp's gain. The link is one-way, so the direct output
// doesn't set the preamp, and it is synchronised so that the output starts from the current gain.
void cChannelSelector::LinkDirectOutput(UBYTE remove, const char* object, UBYTE input)
{
    char directOutput[sParameterLinkingCommand::cPathSize];
    std::snprintf(directOutput, sizeof directOutput, cDirectOutputFormat, input + 1);
    CreateAssignmentsUtility(object, cPreampGainMethod, directOutput, cDirectOutputGainMethod, false, remove,
                             cSelectorSyncNow);
}

// Builds the link for the bus held in mPAFLNumber at the time of the call. To remove a link, call
// this before that number changes, otherwise a different link is named.
void cChannelSelector::QueuePAFLClearLink(UBYTE remove)
{
    char dca[sParameterLinkingCommand::cPathSize];
    std::snprintf(dca, sizeof dca, "%s%s", mNamePrefix, cDCAObjectName);
    CreateAssignmentsUtility(mSelectorName, cPAFLClearMethod, dca, UWORD(cDCAFirstPAFLMethod + mPAFLNumber), false,
                             remove, 0);
}

void cChannelSelector::PAFLNumberChanged(const cKVNetMessage& message)
{
    // The payload is checked before byte 0 is read, and a message that fails the check leaves the
    // number and the link as they were.
    if (!RequirePayload(message, 1, "PAFL number"))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    // "DCA Levels and Mutes" clears PAFL buses 0..9 only.
    if (number >= cNumberOfPAFLBuses)
    {
        KV_ERR("PAFL number %d names no PAFL bus; the PAFL clear stays on bus %d", number, mPAFLNumber);
        return;
    }
    // The old link is removed under the old number, then the new number is stored and linked.
    // Going from bus 2 to bus 5 removes the link to method 4502 and adds one to 4505. Storing the
    // number first would leave the link to 4502 in place.
    QueuePAFLClearLink(cRemoveLinks);
    mPAFLNumber = number;
    QueuePAFLClearLink(0);
}
