/*
 * Turns crossover frequencies and per-band settings into the pixel curves drawn by two stacked
 * graph views. Setters store a value, mark what depends on it dirty and queue a repaint; the
 * numbers are worked out later by the Update methods. UpdatePEQBBands has to run first, evaluating
 * each filter section per pixel column. The section responses are then multiplied into band
 * responses, and from those come the crossover rows, the static gain function and the potential
 * gain function, each with its own dirty flag. mLock guards the band mode, slope mode and section
 * coefficients, while each band has separate locks for its static and potential data.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompWidget.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "ZEMCommon/Audio/cSPlaneFunctions.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsMultiBCompViews.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace DynamicsMultiBCompWidgetDetail
{
// The crossover graph: 0 dB at its top row, 6 dB over its height; the gain
// curve graph: +18 dB at its top, 44 dB over its height.
constexpr double cCrossOverRangedB = 6.0;
constexpr double cGainTopdB = 18.0;
// The bottom row is therefore 18 - 44 = -26 dB. On a graph 440 pixels high a dB takes 10 pixels
// and 0 dB lies on row 180.
constexpr double cGainRangedB = 44.0;
// Where a magnitude of 0 is drawn on the crossover graph.
constexpr double cCrossOverFloordB = -80.0;
// The most gain reduction the potential curve shows.
constexpr double cMostReductiondB = -18.0;
// Neighbouring crossovers stay at least this factor apart (0.414 as used,
// slightly below 1 / 2.414).
constexpr double cSpacingUp = 2.414;
constexpr double cSpacingDown = 0.414;
// Every band's drag range: -6.5 to +18 dB (1/256 dB).
constexpr SWORD cBandMinGain = -1664;
constexpr SWORD cBandMaxGain = 4608;
// A threshold word lies 18 dB above the meter scale.
constexpr double cThresholdOffset = 4608.0;

// Compression ratios by parameter index. The table has to fill all cNumberOfRatios entries: a
// shorter list still compiles, but its tail would be 0 and GetRatioMultiplier divides by the
// entry.
constexpr double cRatios[cDynamicsMultiBCompWidget::cNumberOfRatios] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20};

// Each band's sections, indexes into the set of the mode.
constexpr UBYTE cFourBandLists[cDynamicsMultiBCompWidget::cNumberOfBands][4] = {
    {0, 1}, {2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11}};
// How many entries of each row count. The short rows above are padded with 0, which is also a
// valid section index, so reading past the count would multiply section 0 into the band.
constexpr UBYTE cFourBandCounts[cDynamicsMultiBCompWidget::cNumberOfBands] = {2, 4, 4, 2};
// Bands 2 and 3 name the same sections here, but ActiveBands leaves band 2 out in three-band mode,
// so sections 6 and 7 feed band 3, as the owner table says.
constexpr UBYTE cThreeBandLists[cDynamicsMultiBCompWidget::cNumberOfBands][4] = {{0, 1}, {2, 3, 4, 5}, {6, 7}, {6, 7}};
constexpr UBYTE cThreeBandCounts[cDynamicsMultiBCompWidget::cNumberOfBands] = {2, 4, 2, 2};
// The band each section feeds: four-band and three-band sets.
constexpr UBYTE cFourBandOwners[cDynamicsMultiBCompWidget::cFourBandSections] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
// Must agree with the section lists: after a section is evaluated its owner is the band marked for
// recalculation, so a wrong owner would leave a stale curve.
constexpr UBYTE cThreeBandOwners[cDynamicsMultiBCompWidget::cThreeBandSections] = {0, 0, 1, 1, 1, 1, 3, 3};

// One band's colours: the main one, handed to SetColours twice, and the two ends of its fill.
struct sBandColours
{
    QColor mMain;
    QColor mFillTop;
    QColor mFillBottom;
};

// The fills have an alpha of 120 out of 255, so overlapping bands show through each other.
const sBandColours cBandColours[cDynamicsMultiBCompWidget::cNumberOfBands] = {
    {{194, 0, 149, 255}, {255, 82, 189, 120}, {195, 0, 149, 120}},
    {{0, 206, 189, 255}, {159, 221, 189, 120}, {0, 206, 189, 120}},
    {{0, 60, 255, 255}, {54, 101, 255, 120}, {0, 60, 255, 120}},
    {{255, 57, 0, 255}, {255, 131, 52, 120}, {255, 57, 0, 120}},
};

// Adds the crossover number, 0 to 2, to the first type, so the three crossover parameter types
// must stay consecutive in eOctiveParamType.
sOctiveParameterType CrossoverType(int crossover)
{
    return cDynamicsProgramDefines::GetParameterType(eOctiveParamType(MBC_FREQ_1_PARAM_TYPE + crossover));
}

// Logs a bad band and returns false. The setters then drop the update, which keeps the number from
// indexing past mBands.
bool BandInRange(int band)
{
    if (band >= 0 && band < cDynamicsMultiBCompWidget::cNumberOfBands)
        return true;
    KV_ERR("Band out of range! MBCBand: %d", band);
    return false;
}
} // namespace DynamicsMultiBCompWidgetDetail

// The order matters: InitBasedOnSize walks all sections and bands, reads the heights of both views
// and tunes the filters from mCrossovers, so all of these must exist before it runs.
cDynamicsMultiBCompWidget::cDynamicsMultiBCompWidget(iDynamicsMultiBCompFreqDriver* freqDriver,
                                                     iDynamicsMultiBCompGainDriver* gainDriver, cDynamicsImages* images,
                                                     const cFontManager& fonts, const char* meterName,
                                                     const sGraphStyleData* style,
                                                     const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent)
    : QWidget(parent)
    , mImages(images)
    , mFonts(fonts)
{
    using namespace DynamicsMultiBCompWidgetDetail;
    for (int i = 0; i < cThreeBandSections; ++i)
        mThreeBandSections[i] = new cDynamicsMultiBCompSPlanePEQBand(UBYTE(i), cThreeBandOwners[i]);
    for (int i = 0; i < cFourBandSections; ++i)
        mFourBandSections[i] = new cDynamicsMultiBCompSPlanePEQBand(UBYTE(i), cFourBandOwners[i]);
    for (int i = 0; i < cNumberOfBands; ++i)
    {
        mBands[i] = new cDynamicsMultiBCompBand(this, cFourBandLists[i], cFourBandCounts[i], cThreeBandLists[i],
                                                cThreeBandCounts[i], eOctiveMBCBandSubType(i));
        mBands[i]->SetRange(cBandMinGain, cBandMaxGain);
        const sBandColours& colours = cBandColours[i];
        mBands[i]->SetColours(colours.mMain, colours.mMain, colours.mFillTop, colours.mFillBottom);
    }
    // Starts each crossover at its lowest permitted word, so the first tuning works with values in
    // range.
    for (int i = 0; i < 3; ++i)
        mCrossovers[i] = CrossoverType(i).mMin;
    mCrossOverWidget = new cDynamicsMultiBCompCrossOverWidget(freqDriver, this, style, lineData);
    mGainCurveWidget = new cDynamicsMultiBCompOverallGainCurveWidget(gainDriver, this, style, lineData, meterName);
    InitBasedOnSize();
}

cDynamicsMultiBCompWidget::~cDynamicsMultiBCompWidget()
{
    // The views go first: the gain curve graph's meter object may still call it.
    delete mGainCurveWidget;
    mGainCurveWidget = nullptr;
    delete mCrossOverWidget;
    mCrossOverWidget = nullptr;
    for (auto* section : mThreeBandSections)
        delete section;
    for (auto* section : mFourBandSections)
        delete section;
    for (auto* band : mBands)
        delete band;
}

// Takes mLock itself, so code that already holds the lock reads mThreeBands directly instead of
// calling this.
bool cDynamicsMultiBCompWidget::IsThreeBand() const
{
    QMutexLocker lock(&mLock);
    return mThreeBands;
}

// The bands in use, from low to high. Three-band mode skips index 2 rather than 3, so the top band
// keeps its index, settings and colours in both modes.
std::vector<cDynamicsMultiBCompBand*> cDynamicsMultiBCompWidget::ActiveBands() const
{
    if (IsThreeBand())
        return {mBands[0], mBands[1], mBands[3]};
    return {mBands[0], mBands[1], mBands[2], mBands[3]};
}

cDynamicsMultiBCompSPlanePEQBand* cDynamicsMultiBCompWidget::GetSection(bool threeBands, int index) const
{
    return threeBands ? mThreeBandSections[index] : mFourBandSections[index];
}

// The section set of the current mode and its size. The caller holds mLock, since the mode is read
// twice and both reads must match. The returned array is a member and stays valid after the lock
// is released.
cDynamicsMultiBCompSPlanePEQBand* const* cDynamicsMultiBCompWidget::CurrentSections(int& count) const
{
    count = mThreeBands ? cThreeBandSections : cFourBandSections;
    return mThreeBands ? mThreeBandSections : mFourBandSections;
}

// The caller holds mLock. Marks the set in use and leaves the idle one alone;
// SetNumberOfActiveBands marks that one when it comes into use.
void cDynamicsMultiBCompWidget::SetSectionsDirtyLocked()
{
    int count = 0;
    cDynamicsMultiBCompSPlanePEQBand* const* sections = CurrentSections(count);
    for (int i = 0; i < count; ++i)
        sections[i]->SetSPlaneStructDirty();
}

void cDynamicsMultiBCompWidget::resizeEvent(QResizeEvent*)
{
    Resizeing();
    RepaintBothGraphs();
}

void cDynamicsMultiBCompWidget::Resizeing()
{
    const int w = width();
    const int h = height();
    // The gain graph gets the upper three quarters and the crossover graph the remainder.
    // Subtracting instead of taking a quarter loses no row to rounding: a height of 401 gives 300
    // and 101.
    const int e = int(h * 0.75);
    mGainCurveWidget->setGeometry(0, 0, w, e);
    mCrossOverWidget->setGeometry(0, e, w, h - e);
    // Has to follow the setGeometry calls, because the pixels per dB are taken from the new view
    // heights.
    InitBasedOnSize();
    {
        QMutexLocker lock(&mLock);
        SetSectionsDirtyLocked();
    }
    mCrossOverWidget->SetScaleDirty();
    mGainCurveWidget->SetScaleDirty();
}

// Rebuilds everything that depends on the pixel size: the dB scales, the frequency of each column
// and the per-column buffers of sections and bands. The buffers must share one column count, since
// later loops index them together.
void cDynamicsMultiBCompWidget::InitBasedOnSize()
{
    using namespace DynamicsMultiBCompWidgetDetail;
    // One column more than the width, so 800 pixels give 801 columns and the curve has a point on
    // both edges.
    mPixelCount = UWORD(width() + 1);
    mCrossOverPixelsPerdB = mCrossOverWidget->height() / cCrossOverRangedB;
    mGainPixelsPerdB = mGainCurveWidget->height() / cGainRangedB;
    mOmega.assign(mPixelCount, 0.0);
    mOmegaSquared.assign(mPixelCount, 0.0);
    cSPlaneFunctions::FillColumnOmegas(cFirstWord, cLastWord, mPixelCount, mPixelCount, mOmega.data(),
                                       mOmegaSquared.data());
    for (auto* section : mThreeBandSections)
        section->SetPixelWidth(mPixelCount);
    for (auto* section : mFourBandSections)
        section->SetPixelWidth(mPixelCount);
    for (auto* band : mBands)
    {
        band->SetPixelWidth(mPixelCount);
        band->mResponseDirty = true;
    }
    mGainCurveWidget->SetPixelWidth(mPixelCount);
    UpdateFreqPositions(true);
}

// Places the drag points from mCrossovers and, when tuneSections is set, retunes both section
// sets. A band's point sits midway between its borders. With 801 columns and crossovers at 200,
// 400 and 600, the points are at 100, 300, 500 and 700; in three-band mode band 1 spans 200 to 600
// and moves to 400. Call it without holding mLock, which it takes itself.
void cDynamicsMultiBCompWidget::UpdateFreqPositions(bool tuneSections)
{
    const int n = mPixelCount;
    int x[3];
    for (int k = 0; k < 3; ++k)
        x[k] = int((mCrossovers[k] - cFirstWord) * n / double(cLastWord - cFirstWord));
    const bool three = IsThreeBand();
    mBands[0]->SetDragPointX(x[0] / 2);
    mBands[1]->SetDragPointX(three ? x[0] + (x[2] - x[0]) / 2 : x[0] + (x[1] - x[0]) / 2);
    if (!three)
        mBands[2]->SetDragPointX(x[1] + (x[2] - x[1]) / 2);
    mBands[3]->SetDragPointX(x[2] + (n - x[2]) / 2);
    for (cDynamicsMultiBCompBand* band : ActiveBands())
        mGainCurveWidget->UpdateTextHover(band->mSubType, true);
    mCrossOverWidget->SetFreqDragPoints(x[0], x[1], x[2]);
    mCrossOverWidget->SetFreqValues(mCrossovers[0], mCrossovers[1], mCrossovers[2], !tuneSections);
    // SetBandFreqs stops here and retunes the sections of the changed crossover on its own.
    if (!tuneSections)
        return;
    // Four sections belong to each crossover: two for the band below it and two for the band
    // above. Sections 0 and 1 go to band 0, for instance, and 2 and 3 to band 1.
    QMutexLocker lock(&mLock);
    for (int i = 0; i < 4; ++i)
        mFourBandSections[i]->SetFreq(mCrossovers[0]);
    for (int i = 4; i < 8; ++i)
        mFourBandSections[i]->SetFreq(mCrossovers[1]);
    for (int i = 8; i < 12; ++i)
        mFourBandSections[i]->SetFreq(mCrossovers[2]);
    // The three-band set has no sections for the middle crossover, so its second group of four
    // follows mCrossovers[2].
    for (int i = 0; i < 4; ++i)
        mThreeBandSections[i]->SetFreq(mCrossovers[0]);
    for (int i = 4; i < 8; ++i)
        mThreeBandSections[i]->SetFreq(mCrossovers[2]);
}

// Switches between three and four bands. When the mode is unchanged the call returns at once and
// the crossover words are not taken over. Otherwise they are stored as given, without the spacing
// and limits of SetBandFreqs.
void cDynamicsMultiBCompWidget::SetNumberOfActiveBands(bool threeBands, UWORD crossover1, UWORD crossover2,
                                                       UWORD crossover3)
{
    {
        QMutexLocker lock(&mLock);
        if (threeBands == mThreeBands)
            return;
        mThreeBands = threeBands;
    }
    // From here mLock is released, because UpdateFreqPositions takes it again.
    mGainCurveWidget->HideBand3TextHover(threeBands);
    mCrossOverWidget->HideFreq2TextHover(threeBands);
    mCrossovers[0] = crossover1;
    mCrossovers[1] = crossover2;
    mCrossovers[2] = crossover3;
    UpdateFreqPositions(true);
    {
        QMutexLocker lock(&mLock);
        // The set coming into use may have missed a slope mode change while idle, so its
        // coefficients are all marked for recalculation.
        SetSectionsDirtyLocked();
    }
    // Each band now multiplies a different list of sections, so its product is out of date even if
    // no section changes.
    for (auto* band : mBands)
        band->mResponseDirty = true;
    RepaintBothGraphs();
}

// Applies one changed crossover, keeps it spaced from its neighbours and within its range, and
// returns the word actually stored, which may differ from the one passed in. In three-band mode a
// change of the middle crossover is limited and stored, but neither spaced nor tuned.
UWORD cDynamicsMultiBCompWidget::SetBandFreqs(eDynMBCFreqParam changed, UWORD crossover1, UWORD crossover2,
                                              UWORD crossover3)
{
    using namespace DynamicsMultiBCompWidgetDetail;
    UWORD words[3] = {crossover1, crossover2, crossover3};
    const bool three = IsThreeBand();
    // Kept apart in hertz; a word is rewritten only where its frequency moved.
    const int used[3] = {0, 1, 2};
    // Maps positions in the spacing arrays to crossover numbers. In three-band mode crossovers 0
    // and 2 are direct neighbours, so the unused middle one must not hold them apart.
    const int usedThree[2] = {0, 2};
    const int* crossovers = three ? usedThree : used;
    const int count = three ? 2 : 3;
    int moved = -1;
    for (int i = 0; i < count; ++i)
        if (crossovers[i] == int(changed))
            moved = i;
    if (moved >= 0)
    {
        double hz[3];
        double lowest[3];
        double highest[3];
        double spaced[3];
        for (int i = 0; i < count; ++i)
        {
            const sOctiveParameterType type = CrossoverType(crossovers[i]);
            hz[i] = UWORDToFreq(words[crossovers[i]]);
            lowest[i] = UWORDToFreq(type.mMin);
            highest[i] = UWORDToFreq(type.mMax);
        }
        cSPlaneFunctions::SpaceCrossover(hz, count, moved, lowest, highest, cSpacingUp, cSpacingDown, spaced);
        // The exact comparison is intended: an unmoved word skips the conversion to hertz and
        // back, where rounding could shift it.
        for (int i = 0; i < count; ++i)
            if (spaced[i] != hz[i])
                words[crossovers[i]] = FreqToUWORD(spaced[i]);
    }
    // Limits all three words, including the one three-band mode leaves out of the spacing above.
    for (int k = 0; k < 3; ++k)
    {
        const sOctiveParameterType type = CrossoverType(k);
        mCrossovers[k] = cDynamicsProgramDefines::RangeLimitValue(words[k], type.mMin, type.mMax);
    }
    UpdateFreqPositions(false);
    {
        QMutexLocker lock(&mLock);
        // The first of the four sections tuned by the changed crossover. The third crossover
        // starts at 4 in the three-band set and at 8 in the four-band set. It stays -1 for the
        // middle crossover in three-band mode, which has no sections.
        int first = -1;
        if (changed == DYN_MBC_FREQ_1)
            first = 0;
        else if (changed == DYN_MBC_FREQ_2 && !mThreeBands)
            first = 4;
        else if (changed == DYN_MBC_FREQ_3)
            first = mThreeBands ? 4 : 8;
        int sectionCount = 0;
        cDynamicsMultiBCompSPlanePEQBand* const* sections = CurrentSections(sectionCount);
        // Uses the enum value as an index, so DYN_MBC_FREQ_1 to DYN_MBC_FREQ_3 must remain 0 to 2.
        if (first >= 0)
            for (int i = first; i < first + 4; ++i)
                sections[i]->SetFreq(mCrossovers[changed]);
    }
    RepaintBothGraphs();
    if (changed == DYN_MBC_FREQ_3)
        return mCrossovers[2];
    if (changed == DYN_MBC_FREQ_2)
        return mCrossovers[1];
    return mCrossovers[0];
}

// The slope mode changes every coefficient but no frequency, so marking the sections is enough;
// UpdatePEQBBands passes the new mode to them.
void cDynamicsMultiBCompWidget::SetMBCSlopeMode(eOctiveMBCompSlopeMode mode)
{
    {
        QMutexLocker lock(&mLock);
        if (mode != mSlopeMode)
        {
            mSlopeMode = mode;
            SetSectionsDirtyLocked();
        }
    }
    RepaintBothGraphs();
}

// A band that is out stays in the sum with a gain of 1 instead of its make-up gain. Flag and dirty
// mark change under mStaticLock, the lock held while the static function is computed from them.
void cDynamicsMultiBCompWidget::SetMBCBandIn(eOctiveMBCBandSubType band, bool in)
{
    if (!DynamicsMultiBCompWidgetDetail::BandInRange(band))
        return;
    cDynamicsMultiBCompBand* b = mBands[band];
    {
        QMutexLocker lock(&b->mStaticLock);
        if (b->mBandIn == in)
            return;
        b->mBandIn = in;
        b->mStaticFunctionDirty = true;
    }
    RepaintBothGraphs();
}

void cDynamicsMultiBCompWidget::SetGain(eOctiveMBCBandSubType band, UWORD word)
{
    if (!DynamicsMultiBCompWidgetDetail::BandInRange(band))
        return;
    if (!mBands[band]->SetGain(word))
        return;
    mGainCurveWidget->UpdateTextHover(band, false);
    RepaintGainCurveGraph();
}

void cDynamicsMultiBCompWidget::SetThreshold(eOctiveMBCBandSubType band, double threshold)
{
    using namespace DynamicsMultiBCompWidgetDetail;
    if (!BandInRange(band))
        return;
    // Converts the word, in 1/256 dB, to the meter scale: 4608 becomes 0 dB, 2048 becomes -10 dB
    // and 0 becomes -18 dB.
    if (mBands[band]->SetThreshold((threshold - cThresholdOffset) / 256.0))
        RepaintGainCurveGraph();
}

void cDynamicsMultiBCompWidget::SetRatio(eOctiveMBCBandSubType band, UWORD index)
{
    if (!DynamicsMultiBCompWidgetDetail::BandInRange(band))
        return;
    // An index past the end is logged but not rejected; GetRatioMultiplier falls back to the last
    // ratio.
    if (index >= cNumberOfRatios)
        KV_ERR("Ratio index out of range! MBCBand: %d Index: %d", int(band), int(index));
    if (mBands[band]->SetRatioMultiplier(GetRatioMultiplier(index)))
        RepaintGainCurveGraph();
}

// The share of the level above threshold that a ratio removes: 0 for 1:1, 0.5 for 2:1, 0.75 for
// 4:1 and 0.95 for 20:1.
double cDynamicsMultiBCompWidget::GetRatioMultiplier(UWORD index)
{
    return 1.0 - 1.0 / DynamicsMultiBCompWidgetDetail::cRatios[std::min<int>(index, cNumberOfRatios - 1)];
}

void cDynamicsMultiBCompWidget::SetBypass(bool bypass)
{
    mCrossOverWidget->SetBypass(bypass);
    mGainCurveWidget->SetBypass(bypass);
}

void cDynamicsMultiBCompWidget::SetDrawDragPoints(bool shown)
{
    mCrossOverWidget->SetDrawDragPoints(shown);
    mGainCurveWidget->SetDrawDragPoints(shown);
}

void cDynamicsMultiBCompWidget::DeSelectGainBand()
{
    mGainCurveWidget->SelectBand(nullptr);
}

void cDynamicsMultiBCompWidget::DeSelectTFTBand()
{
    mGainCurveWidget->SetTFTBand(nullptr, false);
}

void cDynamicsMultiBCompWidget::SelectAllTFTBands()
{
    // A null band together with true stands for all bands; DeSelectTFTBand passes null with false.
    mGainCurveWidget->SetTFTBand(nullptr, true);
}

// Takes a different enum from the other band setters; its value is used directly as an index into
// mBands.
void cDynamicsMultiBCompWidget::SelectTFTBand(eOctiveDynEQBandSubType band)
{
    if (DynamicsMultiBCompWidgetDetail::BandInRange(band))
        mGainCurveWidget->SetTFTBand(mBands[band], false);
}

void cDynamicsMultiBCompWidget::DeSelectFreq()
{
    mCrossOverWidget->SelectFreq(-1);
}

void cDynamicsMultiBCompWidget::SetFreqsTFTActive(bool crossover1, bool crossover2, bool crossover3)
{
    mCrossOverWidget->SetFreqsTFTActive(crossover1, crossover2, crossover3);
}

// Linear in the frequency word: cFirstWord lies at 0 and cLastWord at columns. Words outside that
// span give positions outside the graph, as nothing is limited here.
double cDynamicsMultiBCompWidget::GetGraphPosFromFreq(int word, int columns)
{
    return columns * (word - int(cFirstWord)) / double(cLastWord - cFirstWord);
}

// The inverse of GetGraphPosFromFreq, truncated to a whole word. Zero columns, as before a layout,
// gives cFirstWord instead of a division by zero. The caller keeps x between 0 and columns, since
// the result is cast to an unsigned word.
UWORD cDynamicsMultiBCompWidget::GetFreqFromGraphPos(int x, int columns)
{
    if (columns <= 0)
        return cFirstWord;
    return UWORD(int(cFirstWord) + x * int(cLastWord - cFirstWord) / columns);
}

// Rows grow downwards from 0 dB at row 0. At 20 pixels per dB, -3 dB is row 60, and a positive
// level lands above the graph.
double cDynamicsMultiBCompWidget::GetCrossOverGraphPosFromGain(double dB) const
{
    return -dB * mCrossOverPixelsPerdB;
}

double cDynamicsMultiBCompWidget::GetGainFromCrossOverGraphPos(double y) const
{
    return -y / mCrossOverPixelsPerdB;
}

double cDynamicsMultiBCompWidget::GetOverallGainCurveGraphPosFromGain(double dB) const
{
    return (DynamicsMultiBCompWidgetDetail::cGainTopdB - dB) * mGainPixelsPerdB;
}

double cDynamicsMultiBCompWidget::GetGainFromOverallGainCurveGraphPos(double y) const
{
    return DynamicsMultiBCompWidgetDetail::cGainTopdB - y / mGainPixelsPerdB;
}

double cDynamicsMultiBCompWidget::ComplexAbs(double re, double im)
{
    return cSPlaneFunctions::ComplexAbs(re, im);
}

// Refreshes the sections in two passes: coefficients under mLock, then the longer evaluation over
// all columns without it, so setters are not held up meanwhile.
void cDynamicsMultiBCompWidget::UpdatePEQBBands()
{
    cDynamicsMultiBCompSPlanePEQBand* const* sections = nullptr;
    int count = 0;
    {
        QMutexLocker lock(&mLock);
        sections = CurrentSections(count);
        for (int i = 0; i < count; ++i)
            sections[i]->UpdateSPlaneStruct(mSlopeMode);
    }
    for (int i = 0; i < count; ++i)
        if (sections[i]->mResponseDirty)
            UpdateSplaneFunction(sections[i]);
}

void cDynamicsMultiBCompWidget::UpdateSplaneFunction(cDynamicsMultiBCompSPlanePEQBand* section)
{
    // Cleared before the coefficients are copied, so a mark set during the evaluation survives and
    // leads to another pass.
    section->mResponseDirty = false;
    sSPlaneSection coefficients;
    {
        QMutexLocker lock(&mLock);
        // Copied under the lock, so that a retune cannot change the coefficients halfway through
        // the columns.
        coefficients = section->mCoefficients.mSection;
    }
    const int columns = int(std::min(section->mResponse.size(), mOmega.size()));
    cSPlaneFunctions::EvaluateColumns(coefficients, mOmega.data(), mOmegaSquared.data(), columns,
                                      section->mResponse.data());
    mBands[section->mBand]->mResponseDirty = true;
}

// Multiplies the responses of a band's sections column by column, as for filters in series. The
// values stay complex because the overall curves add the bands before taking the magnitude, and
// phase decides how they add. The list must hold at least one section.
void cDynamicsMultiBCompWidget::UpdateMBCFunctionStash(cDynamicsMultiBCompBand* band)
{
    if (!band->mResponseDirty)
        return;
    band->mResponseDirty = false;
    const bool three = IsThreeBand();
    const UBYTE* list = three ? band->mThreeBandSections : band->mFourBandSections;
    const UBYTE count = three ? band->mThreeBandCount : band->mFourBandCount;
    for (size_t i = 0; i < band->mResponse.size(); ++i)
    {
        std::complex<double> product = GetSection(three, list[0])->mResponse[i];
        for (UBYTE k = 1; k < count; ++k)
            product *= GetSection(three, list[k])->mResponse[i];
        band->mResponse[i] = product;
    }
    // The two graphs paint separately, and whichever comes first clears mResponseDirty. Separate
    // marks for the crossover rows and the static function let the other graph still notice the
    // change.
    band->mCrossoverRowsDirty = true;
    QMutexLocker lock(&band->mStaticLock);
    band->mStaticFunctionDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCCrossOverPixelY(cDynamicsMultiBCompBand* band)
{
    if (!band->mCrossoverRowsDirty)
        return;
    band->mCrossoverRowsDirty = false;
    for (size_t i = 0; i < band->mCrossoverRows.size(); ++i)
    {
        const double m = ComplexAbs(band->mResponse[i].real(), band->mResponse[i].imag());
        // The floor keeps a magnitude of 0 from becoming minus infinity: at 20 pixels per dB it is
        // drawn at row 1600, far below the visible 6 dB.
        band->mCrossoverRows[i] = GetCrossOverGraphPosFromGain(
            cSPlaneFunctions::LevelDb(m, DynamicsMultiBCompWidgetDetail::cCrossOverFloordB));
    }
}

void cDynamicsMultiBCompWidget::UpdateMBCBandsForCrossOver()
{
    for (cDynamicsMultiBCompBand* band : ActiveBands())
    {
        UpdateMBCFunctionStash(band);
        UpdateMBCCrossOverPixelY(band);
    }
}

// Computes the band response times its make-up gain, then marks what builds on it: the band's
// potential function and the summed curves of the gain graph. mStaticLock is released before
// mPotentialLock is taken, so the two are not nested.
void cDynamicsMultiBCompWidget::UpdateMBCStaticGainFunctionStash(cDynamicsMultiBCompBand* band)
{
    {
        QMutexLocker lock(&band->mStaticLock);
        if (!band->mStaticFunctionDirty)
            return;
        band->mStaticFunctionDirty = false;
        const std::complex<double> gain(band->mBandIn ? band->mLinearGain : 1.0, 0.0);
        for (size_t i = 0; i < band->mStaticFunction.size(); ++i)
            band->mStaticFunction[i] = band->mResponse[i] * gain;
    }
    {
        QMutexLocker lock(&band->mPotentialLock);
        band->mPotentialFunctionDirty = true;
    }
    mGainCurveWidget->SetStaticAndDynamicCurvesDirty();
}

void cDynamicsMultiBCompWidget::UpdateMBCPotentialGain(cDynamicsMultiBCompBand* band)
{
    QMutexLocker lock(&band->mPotentialLock);
    if (!band->mPotentialFactorDirty)
        return;
    band->mPotentialFactorDirty = false;
    // The reduction in dB, limited to -18, then turned into a linear factor. A term of -12 at 4:1
    // gives -12 * 0.75 = -9 dB, a factor of about 0.355; a term of -30 at 20:1 gives -28.5, which
    // is limited to -18 dB, about 0.126.
    const double x = band->mThresholdTerm * band->mRatioMultiplier;
    band->mPotentialFactor =
        std::complex<double>(std::pow(10.0, std::max(DynamicsMultiBCompWidgetDetail::cMostReductiondB, x) / 20.0), 0);
    band->mPotentialFunctionDirty = true;
}

// Scales the static function by the potential factor, so both must be up to date before this runs.
void cDynamicsMultiBCompWidget::UpdateMBCPotentialGainFunctionStash(cDynamicsMultiBCompBand* band)
{
    {
        QMutexLocker lock(&band->mPotentialLock);
        if (!band->mPotentialFunctionDirty)
            return;
        band->mPotentialFunctionDirty = false;
        for (size_t i = 0; i < band->mPotentialFunction.size(); ++i)
            band->mPotentialFunction[i] = band->mStaticFunction[i] * band->mPotentialFactor;
    }
    mGainCurveWidget->SetPotentialCurveDirty();
}

// The order is fixed, since each step sets the dirty flags the next one tests; in another order a
// change would show up one paint late. A band left out by three-band mode is skipped and catches
// up after the mode switch marks it.
void cDynamicsMultiBCompWidget::UpdateMBCBandsForOverallGainCurve()
{
    for (cDynamicsMultiBCompBand* band : ActiveBands())
    {
        UpdateMBCFunctionStash(band);
        UpdateMBCStaticGainFunctionStash(band);
        UpdateMBCPotentialGain(band);
        UpdateMBCPotentialGainFunctionStash(band);
    }
}

void cDynamicsMultiBCompWidget::RepaintBothGraphs()
{
    cDrawingUtility::Update(mCrossOverWidget);
    cDrawingUtility::Update(mGainCurveWidget);
}

// For gain, threshold and ratio, which leave the crossover responses, and so the other graph,
// unchanged.
void cDynamicsMultiBCompWidget::RepaintGainCurveGraph()
{
    cDrawingUtility::Update(mGainCurveWidget);
}
