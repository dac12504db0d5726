#pragma once

// The channel compressor's wire contract: the patterns of its object names,
// its parameter and method numbers, the side-chain band record and the
// status record that scenes store.

#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Protocol/NameFormat.h"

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
inline std::string InputSideChainSelectName(int number)
{
    return KVNetName::Format(cInputSideChainSelectPattern, number);
}
inline std::string MixSideChainSelectName(int number)
{
    return KVNetName::Format(cMixSideChainSelectPattern, number);
}

constexpr UWORD P_THRESHOLD = PARAMETER_BASE + 0;
constexpr UWORD P_KNEE = PARAMETER_BASE + 1;
constexpr UWORD P_RATIO = PARAMETER_BASE + 2;
constexpr UWORD P_ATTACK = PARAMETER_BASE + 3;
constexpr UWORD P_RELEASE = PARAMETER_BASE + 4;
constexpr UWORD P_MAKEUP_RANGE = PARAMETER_BASE + 5;
constexpr UWORD P_MAKEUP = PARAMETER_BASE + 6;
constexpr UWORD P_ENABLED = PARAMETER_BASE + 7;
constexpr UWORD P_MODEL = PARAMETER_BASE + 8;
constexpr UWORD P_OPTO_ATTACK_STATE = PARAMETER_BASE + 9;
constexpr UWORD P_OPTO_RECOVERY_STATE = PARAMETER_BASE + 10;
constexpr UWORD P_OPTO_BURN = PARAMETER_BASE + 11;
constexpr UWORD P_OPTO_TRANSIENT = PARAMETER_BASE + 12;
constexpr UWORD P_DUCK_DEPTH = PARAMETER_BASE + 13;
constexpr UWORD P_DUCK_HOLD = PARAMETER_BASE + 14;
constexpr UWORD P_A76_RATIO_STATE = PARAMETER_BASE + 15;
constexpr UWORD P_A76_ATTACK = PARAMETER_BASE + 16;
constexpr UWORD P_A76_RELEASE = PARAMETER_BASE + 17;
constexpr UWORD P_A76_AB_STATE = PARAMETER_BASE + 18;
constexpr UWORD P_INPUT_GAIN = PARAMETER_BASE + 19;
constexpr UWORD P_OUTPUT_GAIN = PARAMETER_BASE + 20;
constexpr UWORD P_WET_GAIN = PARAMETER_BASE + 21;
constexpr UWORD P_DRY_GAIN = PARAMETER_BASE + 22;
constexpr UWORD P_PARALLEL = PARAMETER_BASE + 23;
constexpr UWORD P_SIDE_CHAIN_BYPASS = PARAMETER_BASE + 24;
// Both side-chain bands and the side-chain bypass byte.
constexpr UWORD P_SIDE_CHAIN_BANDS = PARAMETER_BASE + 25;
// One side-chain band: its number (0 or 1), then the band.
constexpr UWORD M_COMPRESSOR_SIDE_CHAIN_BAND_SET = PARAMETER_BASE + 26;
constexpr UWORD cNumberOfParameters = 27;

constexpr int cNumberOfBands = 2;
constexpr int cCoefficientsPerBand = EqualiserProtocol::cCoefficientsPerBand;

// One side-chain band, as the equalisers' bands travel.
using sBandRecord = EqualiserProtocol::sBandRecord;

constexpr int cAllBandsLength = cNumberOfBands * sBandRecord::cLength + 1;
constexpr int cBandSetLength = 1 + sBandRecord::cLength;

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
}
