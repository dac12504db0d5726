/*
 * Holds the response model of a multiband compressor graph and lays out the two views that draw
 * it. Setters convert control values to frequencies, linear gains, thresholds and ratio
 * multipliers, store them in the sections and bands, and request a repaint. A paint then works
 * down a chain: section coefficients, section responses per column, each band's product, and from
 * that the crossover heights and the static and potential gain curves. A recomputed stage raises
 * the dirty flags of the stages that read its result, so unchanged work is skipped. A resize
 * places the views first, since the scales derive from their heights.
 */
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMCommon/Audio/cSPlaneFunctions.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompViews.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace MultiBCompWidgetDetail
{
// The crossover view shows 0 to -6 dB, the overall gain view +18 to -26 dB.
constexpr double cCrossOverTopDb = 0.0;
constexpr double cCrossOverRangeDb = 6.0;
constexpr double cOverallTopDb = 18.0;
constexpr double cOverallRangeDb = 44.0;
constexpr double cOverallShare = 0.75;
constexpr double cCrossOverFloorDb = -80.0;
// Floor for the drawn reduction: a threshold of -40 dB at 2:1 asks for -20 dB and is held at -18
// dB.
constexpr double cLowestPotentialGainDb = -18.0;
// How far apart adjacent crossovers stay: 1 + sqrt 2 and its inverse, as the unit rounds them.
constexpr double cSpacingUp = 2.414;
constexpr double cSpacingDown = 0.414;
constexpr double cThresholdOffset = 4608.0;
constexpr double cOneOver256 = 0.00390625;

// The ratios of the ratio control, 1:1 to 20:1.
constexpr double cRatios[cMultiBCompWidget::cNumberOfRatios] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20};

// Each band's sections in the graph's array, lowest band first.
constexpr UBYTE cLowBand[] = {0, 1};
constexpr UBYTE cLowMidBand[] = {2, 3, 4, 5};
constexpr UBYTE cHighMidBand[] = {6, 7, 8, 9};
constexpr UBYTE cFourBandHighBand[] = {10, 11};
constexpr UBYTE cThreeBandHighBand[] = {6, 7};

// Describes one band for construction: its section indices, their count and its curve colour.
// mIndices points at the constant arrays above, so nothing here owns or frees it.
struct sBandLayout
{
    const UBYTE* mIndices;
    UBYTE mCount;
    QColor mColour;
};

// An index past the last band takes the last band's layout, and a negative one the first. The
// tables are function statics, so the returned reference stays valid for later calls.
const sBandLayout& BandLayout(bool threeBands, int band)
{
    static const sBandLayout four[] = {
        {cLowBand, 2, QColor(255, 0, 255)},
        {cLowMidBand, 4, QColor(16, 176, 177)},
        {cHighMidBand, 4, QColor(0, 0, 255)},
        {cFourBandHighBand, 2, QColor(255, 0, 0)},
    };
    static const sBandLayout three[] = {
        {cLowBand, 2, QColor(255, 0, 255)},
        {cLowMidBand, 4, QColor(16, 176, 177)},
        {cThreeBandHighBand, 2, QColor(255, 0, 0)},
    };
    return threeBands ? three[std::clamp(band, 0, 2)] : four[std::clamp(band, 0, 3)];
}

// The band that owns a section: sections 0 and 1 the lowest band, then four per band.
UBYTE OwningBand(int section, int numberOfBands)
{
    // With 12 sections, section 9 gives (9 - 2) / 4 + 1 = 2 and section 10 gives 3. With 8
    // sections, 6 and 7 give 2, the last of three bands. These results must agree with the index
    // arrays above, because a changed section marks the band computed here as dirty.
    return UBYTE(std::min(section < 2 ? 0 : (section - 2) / 4 + 1, numberOfBands - 1));
}

UWORD AxisFirstWord()
{
    static const UWORD word = FreqToUWORD(10.0);
    return word;
}

UWORD AxisLastWord()
{
    static const UWORD word = FreqToUWORD(20000.0);
    return word;
}

// What a gain conversion adds: top - (s x top) / s, 0 for any view that has
// a height; a view of no height has no scale, and gets 0 too.
double GainOffset(double topDb, double pixelsPerDb)
{
    // Without the test a height of 0 would compute 0 / 0, and the resulting NaN would spread into
    // each y position made from the offset.
    return pixelsPerDb == 0.0 ? 0.0 : topDb - (pixelsPerDb * topDb) / pixelsPerDb;
}

// Indexed by crossover number, lowest first, in the same order as the words handed to SpacedWord.
const eIFXDSPParamType cCrossOverParameters[] = {IFX_MULTI_B_COMP_FREQ_0_PARAM, IFX_MULTI_B_COMP_FREQ_1_PARAM,
                                                 IFX_MULTI_B_COMP_FREQ_2_PARAM};
} // namespace MultiBCompWidgetDetail

cMultiBCompWidget::cMultiBCompWidget(const char* name, eMBCBandNumber bands, const sGraphStyleData* style,
                                     const sGainFreqGraphLineData* lines, QWidget* parent)
    : QWidget(parent)
    , mSlopeMode(MBC_SLOPE_6)
{
    using namespace MultiBCompWidgetDetail;
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const bool threeBands = bands == eMBCThreeBand;
    // The outer bands have two sections and the inner ones four: 2 + 4 + 2 = 8 for three bands, 2
    // + 4 + 4 + 2 = 12 for four.
    mNumPEQBands = threeBands ? 8 : 12;
    mNumMBCBands = threeBands ? 3 : 4;
    for (int i = 0; i < mNumPEQBands; ++i)
        mPEQBands.push_back(new cMultiBCompSPlanePEQBand(UBYTE(i), OwningBand(i, mNumMBCBands)));
    for (int b = 0; b < mNumMBCBands; ++b)
    {
        const sBandLayout& layout = BandLayout(threeBands, b);
        mMBCBands.push_back(new cMultiBCompBand(layout.mIndices, layout.mCount, UBYTE(b)));
    }
    for (int b = 0; b < mNumMBCBands; ++b)
        mMBCBands[size_t(b)]->SetLineColour(BandLayout(threeBands, b).mColour);
    mCrossOverWidget = new cMultiBCompCrossOverWidget(this, style, lines);
    mOverallGainCurveWidget = new cMultiBCompOverallGainCurveWidget(this, style, lines, name, mNumMBCBands);
    // Has to come after both views exist, because it reads their heights and passes the column
    // count to the overall view.
    InitBasedOnSize();
}

cMultiBCompWidget::~cMultiBCompWidget()
{
    // The views go first: the overall view's meter object must not reach a half-destroyed graph.
    delete mOverallGainCurveWidget;
    // Both views are also Qt children of this widget. Deleting them here takes them off the child
    // list, so QWidget's destructor does not delete them again.
    delete mCrossOverWidget;
    for (cMultiBCompSPlanePEQBand* section : mPEQBands)
        delete section;
    for (cMultiBCompBand* band : mMBCBands)
        delete band;
}

void cMultiBCompWidget::resizeEvent(QResizeEvent*)
{
    Resizeing();
}

void cMultiBCompWidget::InitBasedOnSize()
{
    using namespace MultiBCompWidgetDetail;
    // One point more than the width, so that the right edge at x = width has a value too: 573
    // pixels give 574 points.
    mPixelWidth = UWORD(width() + 1);
    // A crossover view 60 pixels high gets 10 pixels per dB; an overall view 220 pixels high gets
    // 5. The offsets below are computed from these scales and so come after them.
    mCrossOverPixelsPerDB = mCrossOverWidget->height() / cCrossOverRangeDb;
    mOverallGainCurvePixelsPerDB = mOverallGainCurveWidget->height() / cOverallRangeDb;
    mCrossOverGainOffset = GainOffset(cCrossOverTopDb, mCrossOverPixelsPerDB);
    mOverallGainCurveGainOffset = GainOffset(cOverallTopDb, mOverallGainCurvePixelsPerDB);
    // Both arrays must have their new length before FillColumnOmegas writes mPixelWidth entries
    // through the raw pointers.
    mOmega.assign(mPixelWidth, 0.0);
    mOmegaSquared.assign(mPixelWidth, 0.0);
    cSPlaneFunctions::FillColumnOmegas(AxisFirstWord(), AxisLastWord(), mPixelWidth, mPixelWidth, mOmega.data(),
                                       mOmegaSquared.data());
    for (cMultiBCompSPlanePEQBand* section : mPEQBands)
        section->SetPixelWidth(mPixelWidth);
    for (cMultiBCompBand* band : mMBCBands)
        band->SetPixelWidth(mPixelWidth);
    mOverallGainCurveWidget->SetPixelWidth(mPixelWidth);
}

void cMultiBCompWidget::Resizeing()
{
    const int h = height();
    // The product is truncated and the lower view takes the remainder, so the two heights add up
    // to h: 130 splits into 97 and 33.
    const int top = int(h * MultiBCompWidgetDetail::cOverallShare);
    mOverallGainCurveWidget->setGeometry(0, 0, width(), top);
    mCrossOverWidget->setGeometry(0, top, width(), h - top);
    // Runs after setGeometry because the scales come from the new child heights.
    InitBasedOnSize();
    {
        // The sections were computed for the old columns, so they are marked for another pass even
        // though no frequency changed. The lock ends before the views are told about their scale.
        QMutexLocker lock(&mMutex);
        for (cMultiBCompSPlanePEQBand* section : mPEQBands)
            section->SetSPlaneStructDirty();
    }
    mCrossOverWidget->SetScaleDirty();
    mOverallGainCurveWidget->SetScaleDirty();
}

// Compares the crossovers in Hz, each within its parameter's own range, and returns a word for the
// one that moved. The neighbours serve as limits and are not changed here.
UWORD cMultiBCompWidget::SpacedWord(const UWORD* words, int count, int which) const
{
    using namespace MultiBCompWidgetDetail;
    double hz[3] = {};
    double lowest[3] = {};
    double highest[3] = {};
    for (int i = 0; i < count; ++i)
    {
        hz[i] = UWORDToFreq(words[i]);
        const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(cCrossOverParameters[i]);
        lowest[i] = UWORDToFreq(range.mMin);
        highest[i] = UWORDToFreq(range.mMax);
    }
    const double spaced = cSPlaneFunctions::SpaceCrossover(hz, count, which, lowest, highest, cSpacingUp, cSpacingDown);
    // An unchanged frequency returns the caller's own word, so rounding in the trip through Hz
    // cannot shift a value that needed no spacing.
    return spaced != hz[which] ? FreqToUWORD(spaced) : words[which];
}

// A crossover is shared by the upper sections of one band and the lower sections of the next, four
// in a row: crossover 0 sets sections 0 to 3, crossover 1 sets 4 to 7. The second bound ends the
// loop at the last section.
void cMultiBCompWidget::SetCrossOverFreq(int which, UWORD word)
{
    QMutexLocker lock(&mMutex);
    for (int i = 4 * which; i < 4 * which + 4 && i < mNumPEQBands; ++i)
        mPEQBands[size_t(i)]->SetFreq(word);
}

// Stores just the word named by which; the other two are there for the spacing. A caller that
// wants all three stored must call once per crossover. A value of which outside the range stores
// nothing but still repaints.
void cMultiBCompWidget::SetFourBandFreqs(eMBCFreqParam which, UWORD f0, UWORD f1, UWORD f2)
{
    const UWORD words[] = {f0, f1, f2};
    if (which >= eMBCFreq0 && which <= eMBCFreq2)
        SetCrossOverFreq(which, SpacedWord(words, 3, which));
    RepaintBothViews();
}

void cMultiBCompWidget::SetThreeBandFreqs(eMBCFreqParam which, UWORD f0, UWORD f1)
{
    const UWORD words[] = {f0, f1};
    if (which >= eMBCFreq0 && which <= eMBCFreq1)
        SetCrossOverFreq(which, SpacedWord(words, 2, which));
    RepaintBothViews();
}

cMultiBCompBand* cMultiBCompWidget::CheckedBand(UBYTE band, const char* setter) const
{
    if (band < mNumMBCBands)
        return mMBCBands[band];
    DebugErrTrace(__FILE__, __LINE__, setter, "Band out of range! MBCBand: %d", int(band));
    return nullptr;
}

// Turns the threshold word into dB relative to full scale: 4608 gives 0 and 0 gives -4608 / 256 =
// -18. The repaint depends on the result of the band's setter.
void cMultiBCompWidget::SetThreshold(UBYTE band, double value)
{
    using namespace MultiBCompWidgetDetail;
    if (cMultiBCompBand* b = CheckedBand(band, __PRETTY_FUNCTION__))
        if (b->SetThreshold((value - cThresholdOffset) * cOneOver256))
            RepaintOverallGainCurve();
}

// Stores the gain as a linear amplitude factor, since it later multiplies the complex response: 0
// dB becomes 1 and -20 dB becomes 0.1.
void cMultiBCompWidget::SetGain(UBYTE band, double gainDB)
{
    if (cMultiBCompBand* b = CheckedBand(band, __PRETTY_FUNCTION__))
        if (b->SetGain(std::pow(10.0, gainDB / 20.0)))
            RepaintOverallGainCurve();
}

void cMultiBCompWidget::SetRatio(UBYTE band, UWORD ratioIndex)
{
    cMultiBCompBand* b = CheckedBand(band, __PRETTY_FUNCTION__);
    if (!b)
        return;
    // An index that is too high is reported but not rejected; GetRatioMultiplier then limits it to
    // entry 52, the ratio 20.
    if (ratioIndex >= cNumberOfRatios)
        KV_ERR("Ratio out of range! MBCBand: %d Ratio: %d", int(band), int(ratioIndex));
    if (b->SetRatioMultiplier(GetRatioMultiplier(ratioIndex)))
        RepaintOverallGainCurve();
}

// The multiplier is the share of the level above threshold that the compressor removes: 1:1 gives
// 0, 2:1 gives 0.5 and 20:1 gives 0.95.
double cMultiBCompWidget::GetRatioMultiplier(UWORD ratioIndex)
{
    const double ratio = MultiBCompWidgetDetail::cRatios[std::min<int>(ratioIndex, cNumberOfRatios - 1)];
    return 1.0 - 1.0 / ratio;
}

void cMultiBCompWidget::SetMBCSlopeMode(eMBCompSlopeMode mode)
{
    {
        QMutexLocker lock(&mMutex);
        // The coefficients depend on the slope mode, so a change marks every section. Setting the
        // same mode again leaves the cached responses in place.
        if (mode != mSlopeMode)
        {
            mSlopeMode = mode;
            for (cMultiBCompSPlanePEQBand* section : mPEQBands)
                section->SetSPlaneStructDirty();
        }
    }
    RepaintBothViews();
}

void cMultiBCompWidget::SetMBCBandIn(UBYTE band, bool in)
{
    if (cMultiBCompBand* b = CheckedBand(band, __PRETTY_FUNCTION__))
        if (b->SetBandIn(in))
            RepaintBothViews();
}

void cMultiBCompWidget::SetBypass(bool bypass)
{
    mCrossOverWidget->SetBypass(bypass);
    mOverallGainCurveWidget->SetBypass(bypass);
}

void cMultiBCompWidget::RepaintBothViews()
{
    cDrawingUtility::Update(mCrossOverWidget);
    cDrawingUtility::Update(mOverallGainCurveWidget);
}

void cMultiBCompWidget::RepaintOverallGainCurve()
{
    cDrawingUtility::Update(mOverallGainCurveWidget);
}

// Coefficients are brought up to date under the lock that the frequency and slope setters take.
// The longer evaluation per column runs after it is released, so a setter does not wait for it.
void cMultiBCompWidget::UpdatePEQBBands()
{
    {
        QMutexLocker lock(&mMutex);
        for (cMultiBCompSPlanePEQBand* section : mPEQBands)
            section->UpdateSPlaneStruct(mSlopeMode);
    }
    for (cMultiBCompSPlanePEQBand* section : mPEQBands)
        UpdateSplaneFunction(section);
}

void cMultiBCompWidget::UpdateSplaneFunction(cMultiBCompSPlanePEQBand* section)
{
    if (!section->mSPlaneFunctionStashDirty)
        return;
    section->mSPlaneFunctionStashDirty = false;
    // The shortest of the three lengths bounds the evaluation, so no buffer is overrun if their
    // sizes differ.
    const int count = int(std::min<size_t>({mPixelWidth, section->mSPlaneFunctionStash.size(), mOmega.size()}));
    cSPlaneFunctions::EvaluateColumns(section->mSPlaneStruct, mOmega.data(), mOmegaSquared.data(), count,
                                      section->mSPlaneFunctionStash.data());
    // Passes the change on: the band that multiplies this section into its response has to rebuild
    // its product.
    if (section->mMBCBand < mNumMBCBands)
        mMBCBands[section->mMBCBand]->mMBCFunctionStashDirty = true;
}

void cMultiBCompWidget::UpdateMBCBandsForCrossOver()
{
    for (cMultiBCompBand* band : mMBCBands)
    {
        UpdateMBCFunctionStash(band);
        UpdateMBCCrossOverPixelY(band);
    }
}

// The order follows the data: the static curve needs the product, and the potential curve needs
// both the static curve and the potential gain.
void cMultiBCompWidget::UpdateMBCBandsForOverallGainCurve()
{
    for (cMultiBCompBand* band : mMBCBands)
    {
        UpdateMBCFunctionStash(band);
        UpdateMBCStaticGainFunctionStash(band);
        UpdateMBCPotentialGain(band);
        UpdateMBCPotentialGainFunctionStash(band);
    }
}

// Multiplies the responses of the band's sections column by column; for complex responses this
// adds levels in dB and phases. A column missing from a section's stash counts as 0, which makes
// the band silent there.
void cMultiBCompWidget::UpdateMBCFunctionStash(cMultiBCompBand* band)
{
    if (!band->mMBCFunctionStashDirty)
        return;
    band->mMBCFunctionStashDirty = false;
    std::vector<std::complex<double>>& product = band->mMBCFunctionStash;
    for (size_t i = 0; i < product.size(); ++i)
    {
        std::complex<double> z(1.0, 0.0);
        for (int k = 0; k < band->mNumPEQBands; ++k)
        {
            const std::vector<std::complex<double>>& stash = mPEQBands[band->mPEQBandIndices[k]]->mSPlaneFunctionStash;
            const std::complex<double> h = i < stash.size() ? stash[i] : std::complex<double>(0.0, 0.0);
            z = k == 0 ? h : z * h;
        }
        product[i] = z;
    }
    // Both the crossover heights and the static gain curve are made from this product, so both
    // become stale. The second flag is raised under the mutex that its reader holds when testing
    // it.
    band->mCrossOverPixelYDirty = true;
    {
        QMutexLocker lock(&band->mStaticGainMutex);
        band->mStaticGainFunctionStashDirty = true;
    }
    ++band->mRecalculations.mFunction;
}

void cMultiBCompWidget::UpdateMBCCrossOverPixelY(cMultiBCompBand* band)
{
    using namespace MultiBCompWidgetDetail;
    if (!band->mCrossOverPixelYDirty)
        return;
    band->mCrossOverPixelYDirty = false;
    const size_t count = std::min(band->mMBCFunctionStash.size(), band->mCrossOverPixelY.size());
    for (size_t i = 0; i < count; ++i)
    {
        const std::complex<double> z = band->mMBCFunctionStash[i];
        // Levels below -80 dB are held there, which gives a response of 0 a finite y. At 10 pixels
        // per dB that is y = 800, far below a view 60 pixels high.
        const double level = cSPlaneFunctions::LevelDb(ComplexAbs(z.real(), z.imag()), cCrossOverFloorDb);
        band->mCrossOverPixelY[i] = GetCrossOverGraphPosFromGain(level);
    }
    ++band->mRecalculations.mCrossOverPixelY;
}

void cMultiBCompWidget::UpdateMBCStaticGainFunctionStash(cMultiBCompBand* band)
{
    QMutexLocker lock(&band->mStaticGainMutex);
    if (!band->mStaticGainFunctionStashDirty)
        return;
    band->mStaticGainFunctionStashDirty = false;
    // A band that is switched out keeps its share of the signal at unity gain; only its make-up
    // gain is dropped.
    const std::complex<double> gain(band->mBandIn ? band->mGain : 1.0, 0.0);
    const size_t count = std::min(band->mMBCFunctionStash.size(), band->mStaticGainFunctionStash.size());
    for (size_t i = 0; i < count; ++i)
        band->mStaticGainFunctionStash[i] = band->mMBCFunctionStash[i] * gain;
    band->mPotentialGainFunctionStashDirty = true;
    mOverallGainCurveWidget->SetStaticAndDynamicCurvesDirty();
    ++band->mRecalculations.mStaticGain;
}

// The threshold in dB times the multiplier is the gain change for a full-scale signal: -20 dB at
// 4:1 gives -20 x 0.75 = -15 dB, a factor of about 0.178.
void cMultiBCompWidget::UpdateMBCPotentialGain(cMultiBCompBand* band)
{
    using namespace MultiBCompWidgetDetail;
    QMutexLocker lock(&band->mPotentialGainMutex);
    if (!band->mPotentialGainDirty)
        return;
    band->mPotentialGainDirty = false;
    const double reduction = band->mThreshold * band->mRatioMultiplier;
    band->mPotentialGain =
        std::complex<double>(std::pow(10.0, std::max(reduction, cLowestPotentialGainDb) / 20.0), 0.0);
    band->mPotentialGainFunctionStashDirty = true;
    ++band->mRecalculations.mPotentialGain;
}

void cMultiBCompWidget::UpdateMBCPotentialGainFunctionStash(cMultiBCompBand* band)
{
    QMutexLocker lock(&band->mPotentialGainMutex);
    if (!band->mPotentialGainFunctionStashDirty)
        return;
    band->mPotentialGainFunctionStashDirty = false;
    const size_t count = std::min(band->mStaticGainFunctionStash.size(), band->mPotentialGainFunctionStash.size());
    for (size_t i = 0; i < count; ++i)
        band->mPotentialGainFunctionStash[i] = band->mStaticGainFunctionStash[i] * band->mPotentialGain;
    mOverallGainCurveWidget->SetPotentialCurveDirty();
    ++band->mRecalculations.mPotentialGainFunction;
}

// Maps position 0 to the first word of the axis and position width to the last, evenly in words.
// The product is formed before the integer division, which then drops the fraction.
UWORD cMultiBCompWidget::GetFreqFromGraphPos(int pos, int width)
{
    using namespace MultiBCompWidgetDetail;
    if (width <= 0)
        return AxisFirstWord();
    return UWORD(int(AxisFirstWord()) + (int(AxisLastWord()) - int(AxisFirstWord())) * pos / width);
}

// Inverse of GetFreqFromGraphPos, but in floating point, so grid lines can fall between pixels.
// Words below the axis start give negative positions.
double cMultiBCompWidget::GetGraphPosFromFreq(int word, int width)
{
    using namespace MultiBCompWidgetDetail;
    return (word - int(AxisFirstWord())) * width / double(int(AxisLastWord()) - int(AxisFirstWord()));
}

double cMultiBCompWidget::GetCrossOverGraphPosFromGain(double dB) const
{
    return (MultiBCompWidgetDetail::cCrossOverTopDb - dB + mCrossOverGainOffset) * mCrossOverPixelsPerDB;
}

double cMultiBCompWidget::GetGainFromCrossOverGraphPos(double y) const
{
    return MultiBCompWidgetDetail::cCrossOverTopDb - y / mCrossOverPixelsPerDB;
}

// The y axis grows downwards from +18 dB: at 5 pixels per dB, 0 dB lies at y = 90 and -26 dB at y
// = 220, the bottom of a view that high.
double cMultiBCompWidget::GetOverallGainCurveGraphPosFromGain(double dB) const
{
    return (MultiBCompWidgetDetail::cOverallTopDb - dB + mOverallGainCurveGainOffset) * mOverallGainCurvePixelsPerDB;
}

double cMultiBCompWidget::GetGainFromOverallGainCurveGraphPos(double y) const
{
    return MultiBCompWidgetDetail::cOverallTopDb - y / mOverallGainCurvePixelsPerDB;
}

double cMultiBCompWidget::ComplexAbs(double re, double im)
{
    return cSPlaneFunctions::ComplexAbs(re, im);
}
