#pragma once

// The channel compressor's wire contract: the patterns of its object names,
// its parameter and method numbers, the side-chain band record and the
// status record that scenes store.

#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/RangeRecord.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace CompressorProtocol
{
// The compressor of input channel n (1 on).
constexpr char cInputChannelNamePattern[] = "Compressor, Input Channel %02d";
// The compressor of a mix channel: its type name, number (1 on) and suffix.
constexpr char cMixChannelNamePattern[] = "Compressor, %s Channel %02d %s";
// The intermediates the user interfaces link to, by input channel or mix
// bus (1 on), and the intermediates of their side-chain source selectors.
constexpr char cInputChannelIntermediatePattern[] = "Compressor, Input Channel %02d - Intermediate";
constexpr char cMixChannelIntermediatePattern[] = "Compressor, Mix Channel %02d - Intermediate";
constexpr char cInputSideChainSelectPattern[] = "SC Select Compressor, Input Channel %02d - Intermediate";
constexpr char cMixSideChainSelectPattern[] = "SC Select Compressor, Mix Channel %02d - Intermediate";
// What every compressor's name begins with, and an input channel's
// compressor's name before its number.
constexpr char cNamePrefix[] = "Compressor, ";
constexpr char cInputChannelNameStem[] = "Compressor, Input Channel ";
// The side-chain source selector beside each compressor: by input channel
// (1 on), or by a mix channel's type name, number (1 on) and suffix; what
// every such name begins with, and an input channel's before its number.
constexpr char cSideChainSourceInputPattern[] = "Compressor side chain source, Input Channel %02d";
constexpr char cSideChainSourceMixPattern[] = "Compressor side chain source, %s Channel %02d %s";
constexpr char cSideChainSourceNamePrefix[] = "Compressor side chain source, ";
constexpr char cSideChainSourceInputStem[] = "Compressor side chain source, Input Channel ";

// The names themselves; number counts from 1.
inline std::string InputChannelName(int number)
{
    return KVNetName::Format(cInputChannelNamePattern, number);
}
inline std::string MixChannelName(const char* typeName, int number, const char* suffix)
{
    return KVNetName::Format(cMixChannelNamePattern, typeName, number, suffix);
}
inline std::string InputChannelIntermediateName(int number)
{
    return KVNetName::Format(cInputChannelIntermediatePattern, number);
}
inline std::string MixChannelIntermediateName(int number)
{
    return KVNetName::Format(cMixChannelIntermediatePattern, number);
}
inline std::string SideChainSourceInputName(int number)
{
    return KVNetName::Format(cSideChainSourceInputPattern, number);
}
inline std::string SideChainSourceMixName(const char* typeName, int number, const char* suffix)
{
    return KVNetName::Format(cSideChainSourceMixPattern, typeName, number, suffix);
}
inline std::string InputSideChainSelectName(int number)
{
    return KVNetName::Format(cInputSideChainSelectPattern, number);
}
inline std::string MixSideChainSelectName(int number)
{
    return KVNetName::Format(cMixSideChainSelectPattern, number);
}

constexpr int cNumberOfBands = 2;
constexpr int cCoefficientsPerBand = EqualiserProtocol::cCoefficientsPerBand;

// One side-chain band, as the equalisers' bands travel.
using sBandRecord = EqualiserProtocol::sBandRecord;

constexpr int cAllBandsLength = cNumberOfBands * sBandRecord::cLength + 1;
constexpr int cBandSetLength = 1 + sBandRecord::cLength;

// The parameters, each single, in method order.
enum eFamily : int
{
    eThreshold,         // gain word
    eKnee,              // bool
    eRatio,             // word: ratio index
    eAttack,            // word
    eRelease,           // word
    eMakeupRange,       // the range record (read only)
    eMakeup,            // gain word
    eEnabled,           // bool
    eModel,             // byte
    eOptoAttackState,   // byte
    eOptoRecoveryState, // byte
    eOptoBurn,          // byte
    eOptoTransient,     // byte
    eDuckDepth,         // gain word
    eDuckHold,          // word
    eA76RatioState,     // byte
    eA76Attack,         // word
    eA76Release,        // word
    eA76ABState,        // byte
    eInputGain,         // gain word
    eOutputGain,        // gain word
    eWetGain,           // gain word
    eDryGain,           // gain word
    eParallel,          // bool
    eSideChainBypass,   // byte
    eSideChainBands,    // both side-chain bands and the side-chain bypass byte
    eSideChainBandSet,  // one side-chain band: its number (0 or 1), then the band
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eThreshold,         0x1000, 1, 2,                     cBus},
    {eKnee,              0x1001, 1, 1,                     cBus},
    {eRatio,             0x1002, 1, 2,                     cBus},
    {eAttack,            0x1003, 1, 2,                     cBus},
    {eRelease,           0x1004, 1, 2,                     cBus},
    {eMakeupRange,       0x1005, 1, sRangeRecord::cLength, cBus},
    {eMakeup,            0x1006, 1, 2,                     cBus},
    {eEnabled,           0x1007, 1, 1,                     cBus},
    {eModel,             0x1008, 1, 1,                     cBus},
    {eOptoAttackState,   0x1009, 1, 1,                     cBus},
    {eOptoRecoveryState, 0x100A, 1, 1,                     cBus},
    {eOptoBurn,          0x100B, 1, 1,                     cBus},
    {eOptoTransient,     0x100C, 1, 1,                     cBus},
    {eDuckDepth,         0x100D, 1, 2,                     cBus},
    {eDuckHold,          0x100E, 1, 2,                     cBus},
    {eA76RatioState,     0x100F, 1, 1,                     cBus},
    {eA76Attack,         0x1010, 1, 2,                     cBus},
    {eA76Release,        0x1011, 1, 2,                     cBus},
    {eA76ABState,        0x1012, 1, 1,                     cBus},
    {eInputGain,         0x1013, 1, 2,                     cBus},
    {eOutputGain,        0x1014, 1, 2,                     cBus},
    {eWetGain,           0x1015, 1, 2,                     cBus},
    {eDryGain,           0x1016, 1, 2,                     cBus},
    {eParallel,          0x1017, 1, 1,                     cBus},
    {eSideChainBypass,   0x1018, 1, 1,                     cBus},
    {eSideChainBands,    0x1019, 1, cAllBandsLength,       cBus},
    {eSideChainBandSet,  0x101A, 1, cBandSetLength,        cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The methods by the names the compressor and its clients use.
constexpr UWORD P_THRESHOLD = ParameterFamily::Base(eThreshold);
constexpr UWORD P_KNEE = ParameterFamily::Base(eKnee);
constexpr UWORD P_RATIO = ParameterFamily::Base(eRatio);
constexpr UWORD P_ATTACK = ParameterFamily::Base(eAttack);
constexpr UWORD P_RELEASE = ParameterFamily::Base(eRelease);
constexpr UWORD P_MAKEUP_RANGE = ParameterFamily::Base(eMakeupRange);
constexpr UWORD P_MAKEUP = ParameterFamily::Base(eMakeup);
constexpr UWORD P_ENABLED = ParameterFamily::Base(eEnabled);
constexpr UWORD P_MODEL = ParameterFamily::Base(eModel);
constexpr UWORD P_OPTO_ATTACK_STATE = ParameterFamily::Base(eOptoAttackState);
constexpr UWORD P_OPTO_RECOVERY_STATE = ParameterFamily::Base(eOptoRecoveryState);
constexpr UWORD P_OPTO_BURN = ParameterFamily::Base(eOptoBurn);
constexpr UWORD P_OPTO_TRANSIENT = ParameterFamily::Base(eOptoTransient);
constexpr UWORD P_DUCK_DEPTH = ParameterFamily::Base(eDuckDepth);
constexpr UWORD P_DUCK_HOLD = ParameterFamily::Base(eDuckHold);
constexpr UWORD P_A76_RATIO_STATE = ParameterFamily::Base(eA76RatioState);
constexpr UWORD P_A76_ATTACK = ParameterFamily::Base(eA76Attack);
constexpr UWORD P_A76_RELEASE = ParameterFamily::Base(eA76Release);
constexpr UWORD P_A76_AB_STATE = ParameterFamily::Base(eA76ABState);
constexpr UWORD P_INPUT_GAIN = ParameterFamily::Base(eInputGain);
constexpr UWORD P_OUTPUT_GAIN = ParameterFamily::Base(eOutputGain);
constexpr UWORD P_WET_GAIN = ParameterFamily::Base(eWetGain);
constexpr UWORD P_DRY_GAIN = ParameterFamily::Base(eDryGain);
constexpr UWORD P_PARALLEL = ParameterFamily::Base(eParallel);
constexpr UWORD P_SIDE_CHAIN_BYPASS = ParameterFamily::Base(eSideChainBypass);
constexpr UWORD P_SIDE_CHAIN_BANDS = ParameterFamily::Base(eSideChainBands);
constexpr UWORD M_COMPRESSOR_SIDE_CHAIN_BAND_SET = ParameterFamily::Base(eSideChainBandSet);
constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

// The status record: a version byte, then the values. Version 1 lacks the
// Ducker and Peak Limiter 76 block; version 2 is written.
struct sStatusRecord
{
    static constexpr UBYTE cVersion = 2;
    static constexpr int cLength = 96;
    static constexpr int cLengthVersion1 = 82;
    // Where the side-chain bands begin in a version 2 record.
    static constexpr int cBandsOffset = 37;

    static constexpr int LengthOf(UBYTE version) { return version == 1 ? cLengthVersion1 : cLength; }

    UBYTE mModel = 0;
    UBYTE mEnabled = 0;
    SWORD mWetGain = 0;
    SWORD mDryGain = 0;
    UBYTE mParallel = 0;
    SWORD mThreshold = 0;
    UWORD mAttack = 0;
    UWORD mRelease = 0;
    UWORD mRatio = 0;
    SWORD mMakeupGain = 0;
    UBYTE mKnee = 0;
    UBYTE mOptoAttackState = 0;
    UBYTE mOptoRecoveryState = 0;
    UBYTE mOptoBurn = 0;
    UBYTE mOptoTransient = 0;
    // Version 2 on.
    SWORD mDuckDepth = 0;
    UWORD mDuckHold = 0;
    UBYTE mA76RatioState = 0;
    UWORD mA76Attack = 0;
    UWORD mA76Release = 0;
    UBYTE mA76ABState = 0;
    SWORD mInputGain = 0;
    SWORD mOutputGain = 0;
    // Both versions.
    sBandRecord mBands[cNumberOfBands] = {};
    UBYTE mSideChainBypass = 0;

    // The whole version 2 record, its version byte first.
    void Write(cKVNetWriter& writer) const
    {
        writer.Byte(cVersion);
        writer.Byte(mModel);
        writer.Byte(mEnabled);
        writer.SignedWord(mWetGain);
        writer.SignedWord(mDryGain);
        writer.Byte(mParallel);
        writer.SignedWord(mThreshold);
        writer.Word(mAttack);
        writer.Word(mRelease);
        writer.Word(mRatio);
        writer.SignedWord(mMakeupGain);
        writer.Byte(mKnee);
        writer.Byte(mOptoAttackState);
        writer.Byte(mOptoRecoveryState);
        writer.Byte(mOptoBurn);
        writer.Byte(mOptoTransient);
        writer.SignedWord(mDuckDepth);
        writer.Word(mDuckHold);
        writer.Byte(mA76RatioState);
        writer.Word(mA76Attack);
        writer.Word(mA76Release);
        writer.Byte(mA76ABState);
        writer.SignedWord(mInputGain);
        writer.SignedWord(mOutputGain);
        for (const sBandRecord& band : mBands)
            band.Write(writer);
        writer.Byte(mSideChainBypass);
    }
    // What follows the version byte of a record of that version. The
    // version 2 block keeps its values when version is 1. False (the reader
    // failed) when the payload is shorter.
    bool ReadAfterVersion(cKVNetReader& reader, UBYTE version)
    {
        mModel = reader.Byte();
        mEnabled = reader.Byte();
        mWetGain = reader.SignedWord();
        mDryGain = reader.SignedWord();
        mParallel = reader.Byte();
        mThreshold = reader.SignedWord();
        mAttack = reader.Word();
        mRelease = reader.Word();
        mRatio = reader.Word();
        mMakeupGain = reader.SignedWord();
        mKnee = reader.Byte();
        mOptoAttackState = reader.Byte();
        mOptoRecoveryState = reader.Byte();
        mOptoBurn = reader.Byte();
        mOptoTransient = reader.Byte();
        if (version >= 2)
        {
            mDuckDepth = reader.SignedWord();
            mDuckHold = reader.Word();
            mA76RatioState = reader.Byte();
            mA76Attack = reader.Word();
            mA76Release = reader.Word();
            mA76ABState = reader.Byte();
            mInputGain = reader.SignedWord();
            mOutputGain = reader.SignedWord();
        }
        for (sBandRecord& band : mBands)
            band.Read(reader);
        mSideChainBypass = reader.Byte();
        return !reader.Failed();
    }
};

// The compressor graph's own object, which the forms link to the compressor
// (or the channel selector) they show: the values the graph draws, each
// single, in method order.
namespace GraphDriver
{
enum eFamily : int
{
    eCompressorIn, // bool byte: 1 = working
    eModel,        // byte: eCompressType
    eMakeup,       // gain word
    eThreshold,    // gain word
    eRatio,        // word: ratio index 0 to 40
    eSoftKnee,     // bool byte
    eDepth,        // gain word (ducker)
    eA76Ratio,     // byte
    eA76ABState,   // bool byte
    eA76InGain,    // gain word
    eA76OutGain,   // gain word
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eCompressorIn, 0x1000, 1, 1, cBus},
    {eModel,        0x1001, 1, 1, cBus},
    {eMakeup,       0x1002, 1, 2, cBus},
    {eThreshold,    0x1003, 1, 2, cBus},
    {eRatio,        0x1004, 1, 2, cBus},
    {eSoftKnee,     0x1005, 1, 1, cBus},
    {eDepth,        0x1006, 1, 2, cBus},
    {eA76Ratio,     0x1007, 1, 1, cBus},
    {eA76ABState,   0x1008, 1, 1, cBus},
    {eA76InGain,    0x1009, 1, 2, cBus},
    {eA76OutGain,   0x100A, 1, 2, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);
// The highest ratio index of every model's list.
constexpr UWORD cMaxRatioIndex = 40;
}
}
