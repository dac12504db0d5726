/*
 * Gives each crossover section its filter coefficients. One table per slope mode names the filter
 * type of the twelve positions; a section marked dirty looks its type up there and rebuilds its
 * coefficients from its frequency. The response stash is only marked stale here, so the
 * coefficients must be updated before the response is computed from them.
 */
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <utility>

namespace MultiBCompSPlanePEQBandDetail
{
// Positions 4c and 4c + 1 are the low-pass side of crossover c, 4c + 2 and 4c + 3 its high-pass side.
// clang-format off
constexpr eFXBiquadType cSlope6[sMBCompSlopeMode::cNumberOfSections] = {
    eFXBiquadLPRCHeadroom2, eFXBiquadFlatHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadFlatHeadroom2,
    eFXBiquadLPRCHeadroom2, eFXBiquadFlatHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadFlatHeadroom2,
    eFXBiquadLPRCHeadroom2, eFXBiquadFlatHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadFlatHeadroom2};
// Each side is a first-order section times a second-order one: third order, so 18 dB per octave.
constexpr eFXBiquadType cSlope18[sMBCompSlopeMode::cNumberOfSections] = {
    eFXBiquadLPRCHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadHPFHeadroom2,
    eFXBiquadLPRCHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadHPFHeadroom2,
    eFXBiquadLPRCHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadHPFHeadroom2};
// Two equal second-order sections on each side: 2 x 12 = 24 dB per octave.
constexpr eFXBiquadType cSlope24[sMBCompSlopeMode::cNumberOfSections] = {
    eFXBiquadLPFUnraisedHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPFHeadroom2, eFXBiquadHPFHeadroom2,
    eFXBiquadLPFUnraisedHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPFHeadroom2, eFXBiquadHPFHeadroom2,
    eFXBiquadLPFUnraisedHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPFHeadroom2, eFXBiquadHPFHeadroom2};
// clang-format on
// The s coefficient of "Slope 24"'s second-order sections over their omega:
// two Butterworth sections make the Linkwitz-Riley pair.
constexpr double cSlope24Damping = 1.41421356237219;
} // namespace MultiBCompSPlanePEQBandDetail

sMBCompSlopeMode::sMBCompSlopeMode(eMBCompSlopeMode mode, QString name, const eFXBiquadType* biquadTypes)
    : mMode(mode)
    , mName(std::move(name))
    , mBiquadTypes(biquadTypes)
{
}

const sMBCompSlopeMode* sMBCompSlopeMode::GetStruct(eMBCompSlopeMode mode)
{
    using namespace MultiBCompSPlanePEQBandDetail;
    // Built on the first call and kept until the program ends, so a returned pointer stays valid.
    // The entries must stand in the order of the enum, because the mode is used as the index
    // below.
    static const sMBCompSlopeMode modes[] = {
        {MBC_SLOPE_6, cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_6), cSlope6},
        {MBC_SLOPE_18, cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_18), cSlope18},
        {MBC_SLOPE_24, cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_24), cSlope24},
    };
    if (mode < MBC_SLOPE_6 || mode > MBC_SLOPE_24)
    {
        KV_ERR("Unhandled eMBCompSlopeMode: %d", int(mode));
        return &modes[MBC_SLOPE_6];
    }
    return &modes[mode];
}

sMBCompSPlaneStruct::sMBCompSPlaneStruct(const cMultiBCompSPlanePEQBand& section, const sMBCompSlopeMode& slope)
{
    // The frequency is held as a coded word, so it is converted to hertz first; 1000 Hz becomes
    // about 6283 radians per second.
    const double wc = UWORDToFreq(section.mFreq) * cSPlaneFunctions::cTwoPi;
    // This is the s coefficient of the second-order sections. At wc itself, the denominator s^2 +
    // wc s + wc^2 times the first-order s + wc makes a third-order Butterworth, as "Slope 18"
    // needs.
    const double q = slope.mMode == MBC_SLOPE_24 ? MultiBCompSPlanePEQBandDetail::cSlope24Damping * wc : wc;
    // Index 6 is 4 x 1 + 2, the first high-pass position of crossover 1, which in "Slope 18" is a
    // first-order high-pass. An index above 11 has no table entry and takes the type count
    // instead, which ends in the default section.
    const eFXBiquadType type = section.mIndex < sMBCompSlopeMode::cNumberOfSections ? slope.mBiquadTypes[section.mIndex]
                                                                                    : cNumberOfFXBiquadTypes;
    // The helpers return the plain base type, so the results are assigned to the base part of this
    // object.
    sSPlaneSection& coefficients = *this;
    switch (type)
    {
    case eFXBiquadHPFHeadroom2:
        coefficients = cSPlaneFunctions::SecondOrderHighPass(wc, q);
        break;
    case eFXBiquadFlatHeadroom2:
        coefficients = cSPlaneFunctions::FlatSection(wc);
        break;
    case eFXBiquadHPRCHeadroom2:
        coefficients = cSPlaneFunctions::FirstOrderHighPass(wc);
        break;
    case eFXBiquadLPRCHeadroom2:
        coefficients = cSPlaneFunctions::FirstOrderLowPass(wc);
        break;
    case eFXBiquadLPFUnraisedHeadroom2:
        coefficients = cSPlaneFunctions::SecondOrderLowPass(wc, q);
        break;
    default:
        coefficients = sSPlaneSection();
        break;
    }
}

std::complex<double> sMBCompSPlaneStruct::SPlaneFunction(double omega, double omegaSquared) const
{
    return cSPlaneFunctions::Evaluate(*this, omega, omegaSquared);
}

cMultiBCompSPlanePEQBand::cMultiBCompSPlanePEQBand(UBYTE index, UBYTE mbcBand)
    : mIndex(index)
    , mMBCBand(mbcBand)
{
}

void cMultiBCompSPlanePEQBand::SetPixelWidth(UWORD width)
{
    mPixelWidth = width;
    mSPlaneFunctionStash.assign(width, std::complex<double>(0.0, 0.0));
}

void cMultiBCompSPlanePEQBand::SetFreq(UWORD word)
{
    // A repeated word leaves before the flag, so it costs no recalculation.
    if (word == mFreq)
        return;
    mFreq = word;
    mSPlaneStructDirty = true;
}

void cMultiBCompSPlanePEQBand::UpdateSPlaneStruct(eMBCompSlopeMode mode)
{
    // The mode is not compared with the one used last: after a change of slope,
    // SetSPlaneStructDirty must be called or the old coefficients stay.
    if (!mSPlaneStructDirty)
        return;
    mSPlaneStructDirty = false;
    mSPlaneStruct = sMBCompSPlaneStruct(*this, *sMBCompSlopeMode::GetStruct(mode));
    // New coefficients outdate the response at every pixel point.
    mSPlaneFunctionStashDirty = true;
}
