#pragma once

// The equalisers' wire contract: the band record that the parametric EQ (its
// band-set, all-bands and status records) and the compressor's side-chain
// filter share, and the parameters of the parametric EQ (and of the filter
// blocks built on it), the high-pass filter and its intermediate, and the
// graphic EQ.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Protocol/ParameterFamily.h"

namespace EqualiserProtocol
{
// The equalisers' names: by input channel, FX return or mix bus n (1 on); a
// mix channel's by its type name, number and suffix. The intermediates are
// what the user interfaces link to.
constexpr char cInputPEQNamePattern[] = "Parametric EQ, Input Channel %02d";
constexpr char cInputPEQIntermediatePattern[] = "Parametric EQ, Input Channel %02d - Intermediate";
constexpr char cMixPEQNamePattern[] = "Parametric EQ, %s Channel %02d %s";
constexpr char cMixPEQIntermediatePattern[] = "Parametric EQ, Mix Channel %02d - Intermediate";
constexpr char cFXReturnPEQLeftNamePattern[] = "Parametric EQ, FX Return Left %02d";
constexpr char cFXReturnPEQRightNamePattern[] = "Parametric EQ, FX Return Right %02d";
constexpr char cFXReturnPEQIntermediatePattern[] = "Parametric EQ, FX Return %02d - Intermediate";
constexpr char cMixGEQNamePattern[] = "Graphic EQ, %s Channel %02d %s";
constexpr char cMixGEQIntermediatePattern[] = "Graphic EQ, Mix Channel %02d - Intermediate";
constexpr char cHPFNamePattern[] = "Highpass Filter Input Channel %02d";
constexpr char cHPFIntermediatePattern[] = "Highpass Filter Input Channel %02d - Intermediate";
constexpr char cLPFNamePattern[] = "Lowpass Filter Input Channel %02d";
constexpr char cLPFIntermediatePattern[] = "Lowpass Filter Input Channel %02d - Intermediate";
constexpr char cTalkbackHPFName[] = "Talkback Highpass Filter";
constexpr char cTalkbackHPFIntermediateName[] = "Talkback Highpass Filter - Intermediate";
// What every mix channel's parametric and graphic EQ's name begins with.
constexpr char cPEQNamePrefix[] = "Parametric EQ, ";
constexpr char cGEQNamePrefix[] = "Graphic EQ, ";

constexpr int cCoefficientsPerBand = 5;

// One band: its five coefficient words (b0, b1, b2, c1, c2), then the
// settings the front end shows: gain (1/256 dB), frequency word, width or Q
// word, type, constant-Q switch, band bypass.
struct sBandRecord
{
    static constexpr int cLength = 29;

    ULONG mCoefficients[cCoefficientsPerBand];
    SWORD mGain;
    UWORD mFrequency;
    UWORD mQuality;
    UBYTE mType;
    UBYTE mConstantQ;
    UBYTE mBypass;

    void Write(cKVNetWriter& writer) const
    {
        for (ULONG coefficient : mCoefficients)
            writer.Long(coefficient);
        writer.SignedWord(mGain);
        writer.Word(mFrequency);
        writer.Word(mQuality);
        writer.Byte(mType);
        writer.Byte(mConstantQ);
        writer.Byte(mBypass);
    }
    void Read(cKVNetReader& reader)
    {
        for (ULONG& coefficient : mCoefficients)
            coefficient = reader.Long();
        mGain = reader.SignedWord();
        mFrequency = reader.Word();
        mQuality = reader.Word();
        mType = reader.Byte();
        mConstantQ = reader.Byte();
        mBypass = reader.Byte();
    }
};

constexpr int cBandSetLength = 1 + sBandRecord::cLength + 1;
constexpr int AllBandsLength(int bands)
{
    return bands * sBandRecord::cLength + 1;
}

using ParameterFamily::cBus;

// Parametric EQ audio object and front end; the low-pass filters, the gates'
// side-chain filters and the talkback high-pass filter are the same block
// with fewer bands (their all-bands record is AllBandsLength of their bands).
namespace PEQ
{
constexpr int cBands = 4;

enum eFamily : int
{
    eBandSet,  // one band: its number, the band record, one reserved byte
    eAllBands, // every band, band 0 first, then the bypass byte
    eBypass,   // the bypass byte as the audio object keeps it
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eBandSet,  0x1000, 1, cBandSetLength,         cBus},
    {eAllBands, 0x1001, 1, AllBandsLength(cBands), cBus},
    {eBypass,   0x1002, 1, 1,                      cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

constexpr UWORD M_EQ_BAND_SET = ParameterFamily::Base(PEQ::eBandSet);
constexpr UWORD M_EQ_ALL_BANDS = ParameterFamily::Base(PEQ::eAllBands);
constexpr UWORD M_EQ_BYPASS = ParameterFamily::Base(PEQ::eBypass);
constexpr UBYTE cEQStatusVersion = 1;
constexpr int EQStatusLength(int bands)
{
    return 1 + AllBandsLength(bands);
}

constexpr int cHPFWords = 10;

// The HPF-set record: the ten words of the two biquads (each in the
// processor's order b2, b1, b0, c2, c1), the frequency word, the type and the
// bypass (0 or 1).
struct sHPFRecord
{
    static constexpr int cLength = 4 * cHPFWords + 4;

    ULONG mWords[cHPFWords];
    UWORD mFrequency;
    UBYTE mType;
    UBYTE mBypass;

    void Write(cKVNetWriter& writer) const
    {
        for (ULONG word : mWords)
            writer.Long(word);
        writer.Word(mFrequency);
        writer.Byte(mType);
        writer.Byte(mBypass);
    }
    void Read(cKVNetReader& reader)
    {
        for (ULONG& word : mWords)
            word = reader.Long();
        mFrequency = reader.Word();
        mType = reader.Byte();
        mBypass = reader.Byte();
    }
};
constexpr UBYTE cHPFStatusVersion = 1;
constexpr int cHPFStatusLength = 1 + sHPFRecord::cLength;

// High-pass filter audio object and front end: the HPF-set record only.
namespace HPF
{
enum eFamily : int
{
    eSet,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

constexpr sRow cFamilies[] = {
    {eSet, 0x1000, 1, sHPFRecord::cLength, cBus},
};
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

constexpr UWORD M_HPF_SET = ParameterFamily::Base(HPF::eSet);

// The high-pass filter's intermediate, which the strips and screens link to:
// the HPF-set record it passes on, then the settings one by one.
namespace HPFIntermediate
{
enum eFamily : int
{
    eSet,       // the HPF-set record
    eBypass,    // bool byte
    eFrequency, // frequency word
    eType,      // byte
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eSet,       0x1000, 1, sHPFRecord::cLength, cBus},
    {eBypass,    0x1001, 1, 1,                   cBus},
    {eFrequency, 0x1002, 1, 2,                   cBus},
    {eType,      0x1003, 1, 1,                   cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

// A mix channel's graphic EQ audio object. A band travels as its fader word
// and its five coefficient words; the settings record (bypass, type, then
// every band) is longer than a family's payload says and is a single method
// between the families.
namespace GEQ
{
constexpr int cBands = 28;
constexpr int cWordsPerBand = 5;
constexpr int cBandLength = 2 + 4 * cWordsPerBand;
// The band number, then its five coefficient words.
constexpr int cBandCoefficientsLength = 1 + 4 * cWordsPerBand;
constexpr int cSettingsLength = 2 + cBands * cBandLength;

enum eFamily : int
{
    eBypass,           // bool byte
    eType,             // byte: the GEQ type
    eBandCoefficients, // band-coefficient record (told, not taken)
    eBandRecord,       // by band: band record
    eFader,            // by band: fader (gain) word
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eBypass,           0x1000,      1, 1,                       cBus},
    {eType,             0x1002,      1, 1,                       cBus},
    {eBandCoefficients, 0x1003,      1, cBandCoefficientsLength, cBus},
    {eBandRecord,       0x1004, cBands, cBandLength,             cBus},
    {eFader,            0x1020, cBands, 2,                       cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The settings record, between the bypass and the type.
constexpr UWORD P_SETTINGS = ParameterFamily::Base(eBypass) + 1;
static_assert(P_SETTINGS < ParameterFamily::Base(eType), "the settings lie between the families");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);
}

// The parametric EQ graph's own object, numbered as a parametric EQ's front
// end numbers its settings, so that the forms link parameter n to
// parameter n: the whole-EQ bypass, then per block one parameter for each
// of the graph's bands.
namespace PEQGraphDriver
{
constexpr UWORD cBypass = 0x1003; // byte: non-zero = bypassed

enum eBlock : int
{
    eGain,           // gain word
    eFrequency,      // frequency word
    eWidth,          // width word: its high byte indexes the width table
    eType,           // byte: the band's EQ type
    eConstantQ,      // not handled by the graph
    eBandBypass,     // byte
    eFrequencyRange, // two frequency words: minimum, maximum
    eWidthRange,     // not handled by the graph
    cNumberOfBlocks
};

constexpr UWORD cFirstBlock = 0x1006;

// The method of band 0 of a block, for a graph of that many bands.
constexpr UWORD BlockBase(eBlock block, int bands)
{
    return UWORD(cFirstBlock + int(block) * bands);
}
constexpr UWORD NumberOfParameters(int bands)
{
    return UWORD(cFirstBlock - PARAMETER_BASE + int(cNumberOfBlocks) * bands);
}
constexpr int BlockPayload(eBlock block)
{
    return block == eType || block == eBandBypass ? 1 : block == eFrequencyRange ? 4 : 2;
}

// The dynamics forms' side-chain filter graph: two bands, the high pass
// (band 0) and the low pass (band 1).
constexpr int cSideChainBands = 2;
constexpr UWORD cSideChainHighPassFrequency = BlockBase(eFrequency, cSideChainBands);
constexpr UWORD cSideChainLowPassFrequency = BlockBase(eFrequency, cSideChainBands) + 1;
}

// The pass-filter graphs' own objects: the high-pass (its parameter 0 is
// not used) and the low-pass filter.
namespace HPFGraphDriver
{
enum eFamily : int
{
    eBypass,    // byte: non-zero = bypassed
    eFrequency, // frequency word
    eType,      // byte: the high-pass type
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eBypass,    0x1001, 1, 1, cBus},
    {eFrequency, 0x1002, 1, 2, cBus},
    {eType,      0x1003, 1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);
}

namespace LPFGraphDriver
{
enum eFamily : int
{
    eBypass,    // byte: non-zero = bypassed
    eFrequency, // frequency word
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;

// clang-format off
constexpr sRow cFamilies[] = {
    {eBypass,    0x1000, 1, 1, cBus},
    {eFrequency, 0x1001, 1, 2, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);
}

// The options every PEQ of a kind shares: whether its bands may sweep the
// full 20 Hz to 20 kHz range (a bool byte). The input kind covers the FX
// returns too.
namespace PEQAttributes
{
constexpr char cInputName[] = "Input Type PEQ Attributes";
constexpr char cMixName[] = "Mix Type PEQ Attributes";
constexpr UWORD P_ALLOW_FULL_RANGE = PARAMETER_BASE;
}
}
