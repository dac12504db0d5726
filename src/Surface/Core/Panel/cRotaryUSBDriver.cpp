/*
 * Builds the rotary objects of one surface model and passes encoder movement to them. The
 * constructor looks up the unit type in cModels and creates the strip, processing, settings and
 * screen rotaries with the encoder numbers of that model's column. WriteRotaryDelta keeps the
 * movement of an encoder in mPendingDeltas and wakes the controllers registered for it; a rotary
 * driver then fetches it through GetRotaryDelta, which clears it. The surface lock stops movement
 * before it is stored, while the Enable methods act on individual rotaries.
 */
#include "Surface/Core/Panel/cRotaryUSBDriver.h"

#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Controls/cMultiCCDriverChild.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Panel/cRotaryDriver.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/Panel/cZEMMultiContinuousControllerDriver.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

#include <cstdio>

namespace RotaryUSBDriverTables
{
namespace SPP = SurfacePanelProtocol;

// Encoder columns of the processing and settings rotaries.
enum eColumn : int
{
    eFullSizeColumn, // unit types 8 to 10
    eBrevixColumn,   // unit type 13
    eUlmixColumn,    // unit types 11 and 12
    eNumberOfColumns
};

// The run of encoders that the strips of a model use, left to right.
struct sEncoderRun
{
    UBYTE mFirst;
    // A count of 0 leaves the run unused, as in the models whose strips need only one run.
    UBYTE mCount;
};

// One supported unit type: the encoder column it reads, whether it is compact (one encoder shared
// by frequency and width of an EQ band), and its strip encoders in up to two runs.
struct sModel
{
    int mUnitType;
    eColumn mColumn;
    bool mCompact;
    sEncoderRun mStripRuns[2];
};

// The strip runs must stay clear of the encoders in the tables below. In the full-size column
// those take 0 to 29 once each and the strips start at 30 or 42; the compact strips start at 16 or
// 28 and end at 39 at the latest, above the EQ encoders 2 to 9.
constexpr sModel cModels[] = {
    {8, eFullSizeColumn, false, {{42, 20}, {0, 0}}},  {9, eFullSizeColumn, false, {{30, 20}, {54, 8}}},
    {10, eFullSizeColumn, false, {{30, 36}, {0, 0}}}, {11, eUlmixColumn, true, {{28, 12}, {0, 0}}},
    {12, eUlmixColumn, true, {{16, 20}, {0, 0}}},     {13, eBrevixColumn, true, {{16, 24}, {0, 0}}},
};

constexpr const char* cStripRotaryFormat = SPP::cChannelRotaryPattern;
constexpr const char* cStripFunctionSelector = SPP::cEncoderFunctionSwitchManager;
constexpr const char* cWidthShiftSelector = SPP::cWidthShiftSwitch;

struct sChildRange
{
    UWORD mLower;
    UWORD mUpper;
    bool mLevelType;
};

// Children 0 to 5 of a strip rotary; the seventh keeps the full range.
constexpr sChildRange cStripChildRanges[] = {
    {0x6800, 0x9800, false}, {0, 74, false},         {0x5800, 0x8A00, true},
    {0x5800, 0x8A00, true},  {0x5800, 0x8A00, true}, {0x5800, 0x8A00, true},
};

// One rotary with its value limits, its enabled state at construction and its encoder in each
// column; mEncoders is indexed by eColumn, so the three numbers stand in the order full-size,
// Brevix, Ulmix.
struct sRotary
{
    const char* mName;
    UWORD mLower;
    UWORD mUpper;
    bool mEnabled;
    UBYTE mEncoders[eNumberOfColumns];
};

// In the order of cRotaryUSBDriver::eValueRotary.
constexpr sRotary cValueRotaries[] = {
    {SPP::cPreampGainRotary, 0x8500, 0xBC00, false, {26, 40, 40}},
    {SPP::cPreampTrimRotary, 0x6800, 0x9800, false, {27, 40, 40}},
    {SPP::cHPFRotary, 10699, 41314, false, {28, 40, 40}},
    {SPP::cLPFRotary, 10699, 56622, false, {29, 40, 40}},
    {SPP::cPEQGainRotaries[SPP::eLF], 0x7100, 0x8F00, false, {23, 6, 6}},
    {SPP::cPEQGainRotaries[SPP::eLM], 0x7100, 0x8F00, false, {18, 8, 8}},
    {SPP::cPEQGainRotaries[SPP::eHM], 0x7100, 0x8F00, false, {21, 2, 2}},
    {SPP::cPEQGainRotaries[SPP::eHF], 0x7100, 0x8F00, false, {16, 4, 4}},
};

// Upper 1 to 3, lower 1 to 3, of each section.
constexpr sRotary cSoftRotaries[cRotaryUSBDriver::eNumberOfSections][cRotaryUSBDriver::cNumberOfSoftRotaries] = {
    {
        {SPP::cProcessingSoftRotaries[0][0], 0, 0xFFFF, true, {10, 12, 40}},
        {SPP::cProcessingSoftRotaries[0][1], 0, 0xFFFF, true, {11, 13, 40}},
        {SPP::cProcessingSoftRotaries[0][2], 0, 0xFFFF, true, {12, 14, 40}},
        {SPP::cProcessingSoftRotaries[1][0], 0, 0xFFFF, true, {13, 15, 40}},
        {SPP::cProcessingSoftRotaries[1][1], 0, 0xFFFF, true, {7, 10, 40}},
        {SPP::cProcessingSoftRotaries[1][2], 0, 0xFFFF, true, {8, 11, 40}},
    },
    {
        {SPP::cSettingsSoftRotaries[0][0], 0, 0xFFFF, true, {3, 40, 12}},
        {SPP::cSettingsSoftRotaries[0][1], 0, 0xFFFF, true, {4, 40, 13}},
        {SPP::cSettingsSoftRotaries[0][2], 0, 0xFFFF, true, {5, 40, 14}},
        {SPP::cSettingsSoftRotaries[1][0], 0, 0xFFFF, true, {6, 40, 15}},
        {SPP::cSettingsSoftRotaries[1][1], 0, 0xFFFF, true, {0, 40, 10}},
        {SPP::cSettingsSoftRotaries[1][2], 0, 0xFFFF, true, {1, 40, 11}},
    },
};

// Indexed by eSection, so the processing row has to come first if that section has the lower
// value, as in cSoftRotaries above.
constexpr sRotary cTFTRotaries[cRotaryUSBDriver::eNumberOfSections] = {
    {SPP::cProcessingTFTRotary, 0, 0xFFFF, true, {9, 1, 40}},
    {SPP::cSettingsTFTRotary, 0, 0xFFFF, true, {2, 0, 1}},
};

// One EQ band's frequency and width. Full-size surfaces give each its own encoder, while compact
// ones use mCompactEncoder for both and switch between them with the width shift.
struct sPEQBand
{
    const char* mName;
    UWORD mFrequencyLower;
    UWORD mFrequencyUpper;
    UBYTE mFrequencyEncoder; // full-size
    UBYTE mWidthEncoder;     // full-size
    UBYTE mCompactEncoder;
};

constexpr UWORD cWidthLower = 0;
// A width range of 6272 gives a step of (6272 * 3 + 128) / 256 = 74, so a separate width rotary
// crosses it in about 85 detents.
constexpr UWORD cWidthUpper = 6272;

constexpr sPEQBand cPEQBands[cRotaryUSBDriver::cNumberOfPEQBands] = {
    {SPP::cPEQFreqWidthRotaries[SPP::eLF], 10699, 26007, 24, 22, 7},
    {SPP::cPEQFreqWidthRotaries[SPP::eLM], 14420, 36707, 19, 25, 9},
    {SPP::cPEQFreqWidthRotaries[SPP::eHM], 32098, 54709, 14, 20, 3},
    {SPP::cPEQFreqWidthRotaries[SPP::eHF], 41314, 56622, 17, 15, 5},
};

// Row numbers of cPEQBands, used to pick single bands in the Enable methods; both must keep the
// same order.
enum ePEQBand : int
{
    ePEQBandLF,
    ePEQBandLM,
    ePEQBandHM,
    ePEQBandHF
};

// The result points into the constant table, so it stays valid and its distance from cModels is
// the row index. An unlisted unit type gives null.
const sModel* ModelForUnitType(int unitType)
{
    for (const sModel& model : cModels)
        if (model.mUnitType == unitType)
            return &model;
    return nullptr;
}
}

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager* manager,
                                   cSwitchLEDUSBDriver* switchLEDDriver)
    : cUSBDriverBase(manager)
    , mSwitchLEDDriver(switchLEDDriver)
    , mUnitType(discovery.GetUnitType())
    , mCompact(false)
{
    using namespace RotaryUSBDriverTables;
    const sModel* model = ModelForUnitType(mUnitType);
    // For an unknown unit type nothing is built and no driver is added. The rotary pointers stay
    // null, so the getters return null and the Enable methods do nothing.
    if (!model)
    {
        KV_ERR("Unknown Surface Type %d", mUnitType);
        return;
    }
    mCompact = model->mCompact;

    // The row is passed as an index, which BuildStripRotaries uses to find the same model again.
    BuildStripRotaries(int(model - cModels));
    BuildValueRotaries(model->mColumn);
    BuildPEQFrequencyWidthRotaries();
    BuildSoftRotaries(eProcessingSection, model->mColumn);
    // Both branches build the same two groups and differ only in order: full-size surfaces finish
    // the processing section first, compact ones create all soft rotaries before the screen
    // rotaries.
    if (!mCompact)
    {
        BuildTFTRotary(eProcessingSection, model->mColumn);
        BuildSoftRotaries(eSettingsSection, model->mColumn);
    }
    else
    {
        BuildSoftRotaries(eSettingsSection, model->mColumn);
        BuildTFTRotary(eProcessingSection, model->mColumn);
    }
    BuildTFTRotary(eSettingsSection, model->mColumn);

    AddDriver(cPort, 1);
    // Set before USBStart so that a USBSetup following the start finds the flag and accepts the
    // exchange.
    mKicked = true;
    USBStart();
    for (SBYTE& delta : mPendingDeltas)
        delta = 0;
}

cRotaryUSBDriver::~cRotaryUSBDriver()
{
    RemoveDriver();
}

// Strip numbers run on across both runs: on unit type 9 strips 1 to 20 use encoders 30 to 49, and
// strip 21 starts the second run at encoder 54. Names count from 1, whereas GetStripRotary counts
// from 0, so strip 21 is found at index 20.
void cRotaryUSBDriver::BuildStripRotaries(int model)
{
    using namespace RotaryUSBDriverTables;
    int strip = 0;
    for (const sEncoderRun& run : cModels[model].mStripRuns)
    {
        for (int offset = 0; offset < run.mCount; ++offset)
        {
            char name[64];
            std::snprintf(name, sizeof(name), cStripRotaryFormat, ++strip);
            auto rotary = std::make_unique<cZEMMultiContinuousControllerDriver>(
                name, UBYTE(cStripRotaryChildren), cStripFunctionSelector, this, UBYTE(run.mFirst + offset));
            // Only the children listed in cStripChildRanges get limits; the table must not grow
            // beyond cStripRotaryChildren.
            for (UBYTE child = 0; child < std::size(cStripChildRanges); ++child)
            {
                const sChildRange& range = cStripChildRanges[child];
                rotary->SetRange(child, range.mLower, range.mUpper, range.mLevelType);
            }
            // Has to come before the move, which leaves this pointer empty. The controllers
            // registered here stay valid as the vector grows, since only the owning pointers are
            // moved.
            RestUntilMoved(rotary.get());
            mStripRotaries.push_back(std::move(rotary));
        }
    }
}

// Rows and array slots share the order of eValueRotary, so a new rotary needs the same place in
// both. All rows start disabled, so these rotaries ignore movement until one of the Enable methods
// turns them on.
void cRotaryUSBDriver::BuildValueRotaries(int column)
{
    using namespace RotaryUSBDriverTables;
    for (int index = 0; index < eNumberOfValueRotaries; ++index)
    {
        const sRotary& row = cValueRotaries[index];
        mValueRotaries[index] = std::make_unique<cRotaryDriver>(row.mName, this, row.mEncoders[column], row.mLower,
                                                                row.mUpper, row.mEnabled);
        RestUntilMoved(row.mEncoders[column], mValueRotaries[index]->GetController());
    }
}

// Fills either the shared rotaries or the separate pairs and leaves the other array null;
// EnablePEQBandControl and the getters rely on that to tell the two layouts apart.
void cRotaryUSBDriver::BuildPEQFrequencyWidthRotaries()
{
    using namespace RotaryUSBDriverTables;
    for (int band = 0; band < cNumberOfPEQBands; ++band)
    {
        const sPEQBand& row = cPEQBands[band];
        if (mCompact)
        {
            auto rotary = std::make_unique<cZEMMultiContinuousControllerDriver>(row.mName, 2, cWidthShiftSelector, this,
                                                                                row.mCompactEncoder);
            // Child 0 is the frequency and child 1 the width, the same numbers that
            // EnablePEQBandControl passes to SetEnabled.
            rotary->SetRange(0, row.mFrequencyLower, row.mFrequencyUpper, false);
            rotary->SetRange(1, cWidthLower, cWidthUpper, false);
            RestUntilMoved(rotary.get());
            mPEQFrequencyWidthRotaries[band] = std::move(rotary);
            continue;
        }
        char name[64];
        std::snprintf(name, sizeof(name), "%s - Child %02d", row.mName, 1);
        mPEQFrequencyRotaries[band] = std::make_unique<cRotaryDriver>(name, this, row.mFrequencyEncoder,
                                                                      row.mFrequencyLower, row.mFrequencyUpper, false);
        std::snprintf(name, sizeof(name), "%s - Child %02d", row.mName, 2);
        mPEQWidthRotaries[band] =
            std::make_unique<cRotaryDriver>(name, this, row.mWidthEncoder, cWidthLower, cWidthUpper, false);
        RestUntilMoved(row.mFrequencyEncoder, mPEQFrequencyRotaries[band]->GetController());
        RestUntilMoved(row.mWidthEncoder, mPEQWidthRotaries[band]->GetController());
    }
}

// These rotaries start enabled over the full range, so their step is the largest one, 256, and 256
// detents go from one end to the other.
void cRotaryUSBDriver::BuildSoftRotaries(eSection section, int column)
{
    using namespace RotaryUSBDriverTables;
    for (int index = 0; index < cNumberOfSoftRotaries; ++index)
    {
        const sRotary& row = cSoftRotaries[section][index];
        mSoftRotaries[section][index] = std::make_unique<cRotaryWithDeltaDriver>(row.mName, this, row.mEncoders[column],
                                                                                 row.mLower, row.mUpper, row.mEnabled);
        RestUntilMoved(row.mEncoders[column], mSoftRotaries[section][index]->GetController());
    }
}

// Unlike the other rotaries, a screen rotary is not passed to RestUntilMoved, so WriteRotaryDelta
// does not wake it and its controller is not told to rest here.
void cRotaryUSBDriver::BuildTFTRotary(eSection section, int column)
{
    using namespace RotaryUSBDriverTables;
    const sRotary& row = cTFTRotaries[section];
    mTFTRotaries[section] = std::make_unique<cRotaryWithDeltaAndInformWatchDriver>(
        row.mName, this, row.mEncoders[column], row.mLower, row.mUpper, row.mEnabled);
    mTFTRotaries[section]->UseSlowDeltaGeneration();
}

void cRotaryUSBDriver::RestUntilMoved(UBYTE encoder, cContinuousController* reader)
{
    // A reader on an encoder outside the range could never be woken by WriteRotaryDelta, so it
    // must not be put to rest either.
    if (encoder >= cNumberOfEncoders || !reader)
        return;
    reader->RestWhenUnchanged();
    // An encoder can have several readers, such as all children of one strip rotary. The pointers
    // are not owned, so the rotaries must exist for as long as movement is written.
    mEncoderReaders[encoder].push_back(reader);
}

void cRotaryUSBDriver::RestUntilMoved(cZEMMultiContinuousControllerDriver* rotary)
{
    // The selected child takes the movement; each child reads it when woken.
    for (UBYTE child = 0; child < rotary->GetCount(); ++child)
        if (cMultiCCDriverChild* driver = rotary->GetChild(child))
            RestUntilMoved(rotary->GetEncoder(), driver->GetController());
}

SBYTE cRotaryUSBDriver::GetRotaryDelta(UBYTE encoder)
{
    if (encoder >= cNumberOfEncoders)
        return 0;
    const SBYTE delta = mPendingDeltas[encoder];
    // Taking the movement clears it, so each one is applied once; if several drivers ask for the
    // same encoder, the first gets it and the others read 0.
    mPendingDeltas[encoder] = 0;
    return delta;
}

void cRotaryUSBDriver::ResetRotaryDelta(UBYTE encoder)
{
    if (encoder < cNumberOfEncoders)
        mPendingDeltas[encoder] = 0;
}

// Entry point for movement of one encoder. The new delta replaces the pending one and is not added
// to it, and while the surface is locked it is dropped without a trace.
void cRotaryUSBDriver::WriteRotaryDelta(UBYTE encoder, SBYTE delta)
{
    if (encoder >= cNumberOfEncoders)
    {
        KV_ERR("Encoder %d out of range - movement ignored", encoder);
        return;
    }
    if (mSurfaceLocked)
        return;
    mPendingDeltas[encoder] = delta;
    // The delta is stored before the wake so that a woken reader finds it. A zero delta wakes
    // nobody, as there is nothing to read.
    if (delta != 0)
        for (cContinuousController* reader : mEncoderReaders[encoder])
            reader->WakeTicks();
}

void cRotaryUSBDriver::SetSurfaceLock(bool locked)
{
    mSurfaceLocked = locked;
    // Movement from before the lock must not take effect during or after it. Unlocking has nothing
    // to clear, because WriteRotaryDelta stores nothing while locked.
    if (locked)
    {
        for (SBYTE& delta : mPendingDeltas)
            delta = 0;
    }
}

// The index is used as it comes, so it must be below eNumberOfValueRotaries; the null check covers
// a surface whose rotaries were not built.
void cRotaryUSBDriver::EnableValueRotary(eValueRotary rotary, bool enable)
{
    if (mValueRotaries[rotary])
        mValueRotaries[rotary]->SetEnabled(enable);
}

// Works for both layouts, since a band has either the shared rotary or the separate pair and the
// null checks skip the other. The band must be 0 to 3.
void cRotaryUSBDriver::EnablePEQBandControl(int band, bool width, bool enable)
{
    if (mPEQFrequencyWidthRotaries[band])
        mPEQFrequencyWidthRotaries[band]->SetEnabled(width ? 1 : 0, enable);
    const std::unique_ptr<cRotaryDriver>& rotary = width ? mPEQWidthRotaries[band] : mPEQFrequencyRotaries[band];
    if (rotary)
        rotary->SetEnabled(enable);
}

void cRotaryUSBDriver::EnablePreAmpGainControl(bool enable)
{
    EnableValueRotary(ePreAmpGainRotary, enable);
}

void cRotaryUSBDriver::EnablePreAmpTrimControl(bool enable)
{
    EnableValueRotary(ePreAmpTrimRotary, enable);
}

void cRotaryUSBDriver::EnableHPFControls(bool enable)
{
    EnableValueRotary(eHPFRotary, enable);
}

void cRotaryUSBDriver::EnableLPFControls(bool enable)
{
    EnableValueRotary(eLPFRotary, enable);
}

// Enabling turns on eight controls: the LM and HM gains, the four frequencies and the LM and HM
// widths. Disabling turns off all twelve, so after switching the EQ back on the caller must enable
// the LF and HF gains and widths again where they are wanted.
void cRotaryUSBDriver::EnablePEQControls(bool enable)
{
    using namespace RotaryUSBDriverTables;
    EnableValueRotary(ePEQLMGainRotary, enable);
    EnableValueRotary(ePEQHMGainRotary, enable);
    for (int band = 0; band < cNumberOfPEQBands; ++band)
        EnablePEQBandControl(band, false, enable);
    EnablePEQBandControl(ePEQBandLM, true, enable);
    EnablePEQBandControl(ePEQBandHM, true, enable);
    // The LF and HF gains and widths have their own enables, which an enable
    // of the whole EQ leaves alone.
    if (!enable)
    {
        EnableValueRotary(ePEQLFGainRotary, false);
        EnableValueRotary(ePEQHFGainRotary, false);
        EnablePEQBandControl(ePEQBandLF, true, false);
        EnablePEQBandControl(ePEQBandHF, true, false);
    }
}

void cRotaryUSBDriver::EnablePEQLFWidthControl(bool enable)
{
    EnablePEQBandControl(RotaryUSBDriverTables::ePEQBandLF, true, enable);
}

void cRotaryUSBDriver::EnablePEQHFWidthControl(bool enable)
{
    EnablePEQBandControl(RotaryUSBDriverTables::ePEQBandHF, true, enable);
}

void cRotaryUSBDriver::EnablePEQLFGainControl(bool enable)
{
    EnableValueRotary(ePEQLFGainRotary, enable);
}

void cRotaryUSBDriver::EnablePEQHFGainControl(bool enable)
{
    EnableValueRotary(ePEQHFGainRotary, enable);
}

bool cRotaryUSBDriver::USBSetup()
{
    if (!mKicked)
        return false;
    // The flag is used up by the exchange it allows, so further calls return false until it is set
    // again.
    mKicked = false;
    return true;
}

void cRotaryUSBDriver::USBReturn() {}

// Strips count from 0; an index beyond the strips of this model gives null, as does any index on
// an unknown unit type.
cZEMMultiContinuousControllerDriver* cRotaryUSBDriver::GetStripRotary(UBYTE strip) const
{
    return strip < mStripRotaries.size() ? mStripRotaries[strip].get() : nullptr;
}

cRotaryDriver* cRotaryUSBDriver::GetValueRotary(eValueRotary rotary) const
{
    return rotary >= 0 && rotary < eNumberOfValueRotaries ? mValueRotaries[rotary].get() : nullptr;
}

// Null on compact surfaces as well, where frequency and width share the rotary that
// GetPEQFrequencyWidthRotary returns.
cRotaryDriver* cRotaryUSBDriver::GetPEQFrequencyRotary(int band) const
{
    return band >= 0 && band < cNumberOfPEQBands ? mPEQFrequencyRotaries[band].get() : nullptr;
}

cRotaryDriver* cRotaryUSBDriver::GetPEQWidthRotary(int band) const
{
    return band >= 0 && band < cNumberOfPEQBands ? mPEQWidthRotaries[band].get() : nullptr;
}

// Null on full-size surfaces as well, so callers have to check the result even for a valid band.
cZEMMultiContinuousControllerDriver* cRotaryUSBDriver::GetPEQFrequencyWidthRotary(int band) const
{
    return band >= 0 && band < cNumberOfPEQBands ? mPEQFrequencyWidthRotaries[band].get() : nullptr;
}

// Index 0 to 2 are the upper rotaries and 3 to 5 the lower ones, in the row order of
// cSoftRotaries.
cRotaryWithDeltaDriver* cRotaryUSBDriver::GetSoftRotary(eSection section, int index) const
{
    if (section < 0 || section >= eNumberOfSections || index < 0 || index >= cNumberOfSoftRotaries)
        return nullptr;
    return mSoftRotaries[section][index].get();
}

cRotaryWithDeltaAndInformWatchDriver* cRotaryUSBDriver::GetTFTRotary(eSection section) const
{
    return section >= 0 && section < eNumberOfSections ? mTFTRotaries[section].get() : nullptr;
}
