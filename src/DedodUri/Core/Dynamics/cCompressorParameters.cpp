/*
 * Describes the network parameters of the compressor as a constant table instead of a handler for
 * each. A row ties a method number to the member that stores the value, the limits and models that
 * apply to it, and the method that sends the result on. Records and the model have handlers of
 * their own, since storing one value is not enough for them. The block parameter table at the end
 * joins the rows to the changed flag, the inform method and the current model, and the build
 * checks that the rows stand in method order.
 */
#include "DedodUri/Core/Dynamics/cCompressorParameters.h"

#include "DedodUri/Core/Dynamics/sCompressorTables.h"

namespace
{
using tCompParameter = sBlockParameter<cCompressor>;

// Models that use the plain attack and release words. The Opto has state parameters for these and
// Peak Limiter 76 has its own attack and release rows, so neither is part of this mask.
constexpr UWORD cCompManualAndDucker =
    BlockModel(eCompressManualPeak) | BlockModel(eCompressManualRMS) | BlockModel(eCompressDucker);
// Single-model masks for the rows that have a meaning under one model alone. A new model that
// shares such a control has to be added to the mask here, not to the rows.
constexpr UWORD cCompOpto = BlockModel(eCompressOpto);
constexpr UWORD cCompDucker = BlockModel(eCompressDucker);
constexpr UWORD cCompLimiter = BlockModel(eCompressPeakLimiter76);

// 16 VU, Ducker and Peak Limiter 76 have no soft knee.
constexpr sBlockRange cCompKneeByModel[cNumberOfCompressTypes] = {
    {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0},
};
// Peak Limiter 76 keeps its side chain bypassed.
constexpr sBlockRange cCompSideChainBypassByModel[cNumberOfCompressTypes] = {
    {0, 255}, {0, 255}, {0, 255}, {0, 255}, {0, 255}, {0, 255}, {1, 255},
};
}

// +-18 dB for the models that may cut, 0 to +18 dB for the others, 0 for the Ducker.
constexpr sBlockRange sCompressorParameters::cMakeupByModel[cNumberOfCompressTypes] = {
    {0, 4608}, {0, 4608}, {-4608, 4608}, {-4608, 4608}, {-4608, 4608}, {0, 0}, {0, 4608},
};

// A row's position is its method number less PARAMETER_BASE, so a new parameter goes in at its own
// place. Several rows share an Apply method: enable, wet gain, dry gain and parallel all end in
// ApplyWetDry, and the Opto's recovery, burn and transient in SendRecoveryState. Such a method
// cannot tell which value changed and has to work from the members. Forced tables are indexed by
// model: entry 5 of cMakeupByModel is {0, 0}, which leaves 0 as the one makeup gain possible. The
// ratio is held to the same last index that the driver's RatioWords accepts.
constexpr tCompParameter sCompressorParameters::cRows[cCompressor::cNumberOfParameters] = {
    tCompParameter::Gain(CompressorProtocol::P_THRESHOLD, &cCompressor::mThreshold).Apply(&cCompressor::SendThreshold),
    tCompParameter::Bool(CompressorProtocol::P_KNEE, &cCompressor::mKnee)
        .Forced(cCompKneeByModel, eBlockForce::Quietly)
        .Apply(&cCompressor::SendKnee),
    tCompParameter::Word(CompressorProtocol::P_RATIO, &cCompressor::mRatio)
        .Range(0, sCompressorTables::cLastRatioIndex, "ratio index")
        .Apply(&cCompressor::SendRatio),
    tCompParameter::Word(CompressorProtocol::P_ATTACK, &cCompressor::mAttack)
        .Models(cCompManualAndDucker)
        .Apply(&cCompressor::SendExpAttack),
    tCompParameter::Word(CompressorProtocol::P_RELEASE, &cCompressor::mRelease)
        .Models(cCompManualAndDucker)
        .Apply(&cCompressor::SendRelease),
    tCompParameter::ReadOnly(CompressorProtocol::P_MAKEUP_RANGE, &cCompressor::WriteMakeupRange),
    tCompParameter::Gain(CompressorProtocol::P_MAKEUP, &cCompressor::mMakeupGain)
        .Forced(cMakeupByModel, eBlockForce::Announce)
        .Apply(&cCompressor::SendMakeupGain),
    tCompParameter::Bool(CompressorProtocol::P_ENABLED, &cCompressor::mEnabled).Apply(&cCompressor::ApplyWetDry),
    tCompParameter::Byte(CompressorProtocol::P_MODEL, &cCompressor::mCompressType)
        .Range(0, cNumberOfCompressTypes - 1, "mCompressType")
        .Receive(&cCompressor::HandleModel),
    tCompParameter::Byte(CompressorProtocol::P_OPTO_ATTACK_STATE, &cCompressor::mAttackState)
        .Range(0, sCompressorTables::cNumberOfOptoStates - 1, "Opto state")
        .Models(cCompOpto)
        .Apply(&cCompressor::SendAttackState),
    tCompParameter::Byte(CompressorProtocol::P_OPTO_RECOVERY_STATE, &cCompressor::mRecoveryState)
        .Range(0, sCompressorTables::cNumberOfOptoStates - 1, "Opto state")
        .Models(cCompOpto)
        .Apply(&cCompressor::SendRecoveryState),
    tCompParameter::Byte(CompressorProtocol::P_OPTO_BURN, &cCompressor::mOptoBurn)
        .Models(cCompOpto)
        .Apply(&cCompressor::SendRecoveryState),
    tCompParameter::Byte(CompressorProtocol::P_OPTO_TRANSIENT, &cCompressor::mOptoTransient)
        .Models(cCompOpto)
        .Apply(&cCompressor::SendRecoveryState),
    tCompParameter::Gain(CompressorProtocol::P_DUCK_DEPTH, &cCompressor::mDuckDepth)
        .Models(cCompDucker)
        .Apply(&cCompressor::SendDuckDepth),
    tCompParameter::Word(CompressorProtocol::P_DUCK_HOLD, &cCompressor::mDuckHold)
        .Models(cCompDucker)
        .Apply(&cCompressor::SendDuckHold),
    // The Peak Limiter 76 controls are not scene changes: they leave the changed flag alone.
    tCompParameter::Byte(CompressorProtocol::P_A76_RATIO_STATE, &cCompressor::mA76RatioState)
        .Range(0, sCompressorTables::cNumberOfLimiterRatioStates - 1, "Peak Limiter 76 ratio state")
        .Models(cCompLimiter)
        .Unchanged()
        .Apply(&cCompressor::SendAmplifier76RatioSettingsAndAttackRelease),
    tCompParameter::Word(CompressorProtocol::P_A76_ATTACK, &cCompressor::mA76Attack)
        .Models(cCompLimiter)
        .Unchanged()
        .Apply(&cCompressor::SendAmplifier76Attack),
    tCompParameter::Word(CompressorProtocol::P_A76_RELEASE, &cCompressor::mA76Release)
        .Models(cCompLimiter)
        .Unchanged()
        .Apply(&cCompressor::SendAmplifier76Release),
    tCompParameter::Byte(CompressorProtocol::P_A76_AB_STATE, &cCompressor::mA76ABState)
        .Models(cCompLimiter)
        .Unchanged()
        .Apply(&cCompressor::SendAmplifier76RatioSettingsAndAttackRelease),
    tCompParameter::Gain(CompressorProtocol::P_INPUT_GAIN, &cCompressor::mInputGain)
        .Models(cCompLimiter)
        .Unchanged()
        .Apply(&cCompressor::SendInputGain),
    tCompParameter::Gain(CompressorProtocol::P_OUTPUT_GAIN, &cCompressor::mOutputGain)
        .Models(cCompLimiter)
        .Unchanged()
        .Apply(&cCompressor::SendMakeupGain),
    tCompParameter::Gain(CompressorProtocol::P_WET_GAIN, &cCompressor::mWetGain).Apply(&cCompressor::ApplyWetDry),
    tCompParameter::Gain(CompressorProtocol::P_DRY_GAIN, &cCompressor::mDryGain).Apply(&cCompressor::ApplyWetDry),
    tCompParameter::Bool(CompressorProtocol::P_PARALLEL, &cCompressor::mParallel).Apply(&cCompressor::ApplyWetDry),
    tCompParameter::Byte(CompressorProtocol::P_SIDE_CHAIN_BYPASS, &cCompressor::mSideChainBypass)
        .Forced(cCompSideChainBypassByModel, eBlockForce::Quietly),
    tCompParameter::Record(CompressorProtocol::P_SIDE_CHAIN_BANDS, CompressorProtocol::cAllBandsLength,
                           &cCompressor::HandleAllBands)
        .Reports(&cCompressor::WriteAllBands),
    // The band set marks the compressor changed only once its band number is known good.
    tCompParameter::Record(CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, CompressorProtocol::cBandSetLength,
                           &cCompressor::HandleOneBand)
        .Unchanged()
        .Unreadable("M_COMPRESSOR_SIDE_CHAIN_BAND_SET"),
};

namespace
{
// Compares a row's method number with its position: the row at index 8 has to carry PARAMETER_BASE
// + 8. Being constexpr, it can run during the build and costs nothing at run time.
constexpr bool CompRowsInMethodOrder()
{
    for (UWORD i = 0; i < cCompressor::cNumberOfParameters; ++i)
        if (sCompressorParameters::cRows[i].mMethod != PARAMETER_BASE + i)
            return false;
    return true;
}
// Two rows swapped, or one left out in the middle so that the later ones move up, stop the build
// here instead of sending a value to the wrong member.
static_assert(CompRowsInMethodOrder(), "one row per compressor parameter, in method order");
}

// The rows and these arguments are pointers to members, not to one object, so a single constant
// table can serve all compressors. The model member is given together with the number of models
// because the model decides which entry of a Forced table applies.
const cBlockParameterTable<cCompressor> sCompressorParameters::cTable(cRows,
                                                                      {&cCompressor::mChanged, &cCompressor::InformOwn,
                                                                       &cCompressor::mCompressType,
                                                                       cNumberOfCompressTypes, "mCompressType"});
