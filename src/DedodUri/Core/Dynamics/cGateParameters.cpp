/*
 * Ties each gate parameter's method number to the cGate member that holds it and to the Send step
 * that carries a new value to the driver. cGate hands its messages, informs and new-object answers
 * to the one shared table built from these rows.
 */
#include "DedodUri/Core/Dynamics/cGateParameters.h"

namespace
{
using tGateParameter = sBlockParameter<cGate>;
}

// Type and depth both decide the two gain words, so both send the depth.
constexpr tGateParameter sGateParameters::cRows[cGate::cNumberOfParameters] = {
    tGateParameter::Byte(cGate::P_TYPE, &cGate::mType).Apply(&cGate::SendDepth),
    tGateParameter::Gain(cGate::P_THRESHOLD, &cGate::mThreshold).Apply(&cGate::SendThreshold),
    tGateParameter::Word(cGate::P_ATTACK, &cGate::mAttackWord).Apply(&cGate::SendAttack),
    tGateParameter::Word(cGate::P_HOLD, &cGate::mHoldWord).Apply(&cGate::SendHold),
    tGateParameter::Gain(cGate::P_DEPTH, &cGate::mDepth).Apply(&cGate::SendDepth),
    tGateParameter::Word(cGate::P_RELEASE, &cGate::mReleaseWord).Apply(&cGate::SendRelease),
    tGateParameter::Bool(cGate::P_ENABLE, &cGate::mEnable).Apply(&cGate::SendEnable),
};

namespace
{
// Row i must carry method PARAMETER_BASE + i, so P_ATTACK in row 2 has to equal PARAMETER_BASE +
// 2. A misplaced row stops the build.
constexpr bool GateRowsInMethodOrder()
{
    for (UWORD i = 0; i < cGate::cNumberOfParameters; ++i)
        if (sGateParameters::cRows[i].mMethod != PARAMETER_BASE + i)
            return false;
    return true;
}
static_assert(GateRowsInMethodOrder(), "one row per gate parameter, in method order");
}

const cBlockParameterTable<cGate> sGateParameters::cTable(sGateParameters::cRows, {&cGate::mChanged, &cGate::InformOwn,
                                                                                   nullptr, 0, "Gate type"});
