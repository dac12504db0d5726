#pragma once

// The crossover sections of the multiband compressor graph: the slope modes
// with the filter type of each of the twelve section positions, the s-plane
// coefficients of one section, and one section with its crossover frequency
// and its response at every pixel point of the graph. Crossover c drives the
// positions 4c to 4c + 3: the first two make its low-pass side (the band
// below it), the other two its high-pass side (the band above it).
//
// Threads: the graph guards a section's frequency and coefficient flag with
// its own lock; the response is computed and read on the GUI thread.

#include "ZEMCommon/Audio/cSPlaneFunctions.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QString>

#include <complex>
#include <vector>

enum eMBCompSlopeMode : int;
class cMultiBCompSPlanePEQBand;

struct sMBCompSlopeMode
{
    static constexpr int cNumberOfSections = 12;

    sMBCompSlopeMode(eMBCompSlopeMode mode, QString name, const eFXBiquadType* biquadTypes);
    sMBCompSlopeMode(const sMBCompSlopeMode& other) = default;

    // The record of modes 0 to 2; any other mode is traced and gives "Slope 6".
    static const sMBCompSlopeMode* GetStruct(eMBCompSlopeMode mode);

    eMBCompSlopeMode mMode;
    QString mName;
    const eFXBiquadType* mBiquadTypes;
};

// H(s) = (mNum2 s^2 + mNum1 s + mNum0) / (mDen2 s^2 + mDen1 s + mDen0); flat by default.
struct sMBCompSPlaneStruct : sSPlaneSection
{
    sMBCompSPlaneStruct() = default;
    sMBCompSPlaneStruct(const sMBCompSPlaneStruct& other) = default;
    sMBCompSPlaneStruct& operator=(const sMBCompSPlaneStruct& other) = default;
    // The coefficients of the section's type in the slope at its frequency.
    sMBCompSPlaneStruct(const cMultiBCompSPlanePEQBand& section, const sMBCompSlopeMode& slope);

    // H(j omega).
    std::complex<double> SPlaneFunction(double omega, double omegaSquared) const;
};

class cMultiBCompSPlanePEQBand
{
public:
    cMultiBCompSPlanePEQBand(UBYTE index, UBYTE mbcBand);
    virtual ~cMultiBCompSPlanePEQBand() = default;
    cMultiBCompSPlanePEQBand(const cMultiBCompSPlanePEQBand&) = delete;
    cMultiBCompSPlanePEQBand& operator=(const cMultiBCompSPlanePEQBand&) = delete;

    // A zero-filled stash; raises no flag.
    void SetPixelWidth(UWORD width);
    // A new word marks the coefficients dirty.
    void SetFreq(UWORD word);
    void SetSPlaneStructDirty() { mSPlaneStructDirty = true; }
    // Recomputes the coefficients when they are dirty.
    void UpdateSPlaneStruct(eMBCompSlopeMode mode);

    const UBYTE mIndex;
    const UBYTE mMBCBand;
    UWORD mFreq = 0;
    UWORD mPixelWidth = 0;
    sMBCompSPlaneStruct mSPlaneStruct;
    std::vector<std::complex<double>> mSPlaneFunctionStash;
    bool mSPlaneStructDirty = true;
    bool mSPlaneFunctionStashDirty = true;
};
