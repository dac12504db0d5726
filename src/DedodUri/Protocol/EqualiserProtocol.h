#pragma once

// The equalisers' wire contract: the band record that the parametric EQ (its
// band-set, all-bands and status records) and the compressor's side-chain
// filter share, and the method numbers of the parametric EQ and the
// high-pass filter.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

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

// Parametric EQ audio object and front end.
// One band: its number, the band record, one reserved byte.
constexpr UWORD M_EQ_BAND_SET = PARAMETER_BASE + 0;
// Every band, band 0 first, then the bypass byte.
constexpr UWORD M_EQ_ALL_BANDS = PARAMETER_BASE + 1;
// The bypass byte as the audio object keeps it.
constexpr UWORD M_EQ_BYPASS = PARAMETER_BASE + 2;
constexpr int cBandSetLength = 1 + sBandRecord::cLength + 1;
constexpr int AllBandsLength(int bands)
{
    return bands * sBandRecord::cLength + 1;
}
constexpr UBYTE cEQStatusVersion = 1;
constexpr int EQStatusLength(int bands)
{
    return 1 + AllBandsLength(bands);
}

// High-pass filter audio object and front end.
constexpr UWORD M_HPF_SET = PARAMETER_BASE + 0;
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
}
