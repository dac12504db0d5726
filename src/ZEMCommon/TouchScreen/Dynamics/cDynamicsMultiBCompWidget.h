#pragma once

// The graph of a dynamics unit's multiband compressor, the model behind two
// stacked views: the overall gain curve graph (the top three quarters) and
// the crossover graph below it. It owns the four compressor bands, the
// crossover sections of both modes (8 for three bands, 12 for four), the
// three crossover words, the slope mode and the angular frequency of every
// pixel column, and turns them into each band's crossover response and its
// static (make-up gain) and potential (full gain reduction at +18 dB) gain
// functions, which the views draw and sum. The graph itself draws nothing.
//
// Setters store and raise dirty flags; the views' paints recompute what is
// dirty, stage by stage. The crossover graph, created first, paints first
// and brings the sections and band responses up to date; the gain curve
// graph's paint then uses them. In three-band mode crossover 2 and band 2
// are not used.
//
// Threads: setters may run on the message pump while the GUI thread paints;
// mLock guards the band count, the slope mode and the sections' words and
// coefficient flags; each band guards its own flags and drag point. No lock
// is taken while another is held.

#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsMultiBCompModel.h"

#include <QMutex>
#include <QWidget>

#include <vector>

class cDynamicsImages;
class cFontManager;
class cDynamicsMultiBCompCrossOverWidget;
class cDynamicsMultiBCompOverallGainCurveWidget;
struct sGainFreqGraphLineDataWithLegend;
struct sGraphStyleData;

enum eDynMBCFreqParam : int
{
    DYN_MBC_FREQ_1 = 0,
    DYN_MBC_FREQ_2 = 1,
    DYN_MBC_FREQ_3 = 2,
};

// What the crossover graph tells the form: GUI thread.
class iDynamicsMultiBCompFreqDriver
{
public:
    // Within the crossover's parameter range, not yet kept apart from its neighbours.
    virtual void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD word) = 0;
    virtual void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) = 0;

protected:
    ~iDynamicsMultiBCompFreqDriver() = default;
};

// What the gain curve graph tells the form: GUI thread.
class iDynamicsMultiBCompGainDriver
{
public:
    virtual void MultiBandCompGainDragged(eOctiveMBCBandSubType band, UWORD word) = 0;
    virtual void MultiBandCompGainDragpointActive(eOctiveMBCBandSubType band) = 0;

protected:
    ~iDynamicsMultiBCompGainDriver() = default;
};

class cDynamicsMultiBCompWidget : public QWidget, public iDynamicsMultiBCompBandOwner
{
    Q_OBJECT

public:
    static constexpr int cNumberOfBands = 4;
    static constexpr int cThreeBandSections = 8;
    static constexpr int cFourBandSections = 12;
    static constexpr int cNumberOfRatios = 53;
    // The frequency axis: the words of 10 Hz and 20 kHz.
    static constexpr UWORD cFirstWord = 6091;
    static constexpr UWORD cLastWord = 56621;

    // meterName: the gain curve graph's meter object. The line data's tables
    // must outlive the widget.
    // images: the pictures the views' drag points are drawn with (null:
    // rings only); fonts: what the views' readouts are written with; both
    // must outlive the widget.
    cDynamicsMultiBCompWidget(iDynamicsMultiBCompFreqDriver* freqDriver, iDynamicsMultiBCompGainDriver* gainDriver,
                              cDynamicsImages* images, const cFontManager& fonts, const char* meterName,
                              const sGraphStyleData* style, const sGainFreqGraphLineDataWithLegend* lineData,
                              QWidget* parent);
    ~cDynamicsMultiBCompWidget() override;

    // Ignored, words included, when the mode is unchanged.
    void SetNumberOfActiveBands(bool threeBands, UWORD crossover1, UWORD crossover2, UWORD crossover3);
    // Keeps the crossovers apart, clamps each into its range, stores them and
    // retunes the changed crossover's sections; returns its stored word.
    UWORD SetBandFreqs(eDynMBCFreqParam changed, UWORD crossover1, UWORD crossover2, UWORD crossover3);
    void SetMBCSlopeMode(eOctiveMBCompSlopeMode mode);
    // A band above 3 is traced and changes nothing (the setters below too).
    void SetMBCBandIn(eOctiveMBCBandSubType band, bool in);
    void SetGain(eOctiveMBCBandSubType band, UWORD word);
    // In 1/256 dB on the threshold scale (4608 is 0 dBFS).
    void SetThreshold(eOctiveMBCBandSubType band, double threshold);
    // 0 to 52; a higher index is traced and takes the table's end.
    void SetRatio(eOctiveMBCBandSubType band, UWORD index);
    void SetBypass(bool bypass);
    void SetDrawDragPoints(bool shown);
    void DeSelectGainBand();
    void DeSelectTFTBand();
    void SelectAllTFTBands();
    // Carries the multiband band 0 to 3; a band above 3 is traced.
    void SelectTFTBand(eOctiveDynEQBandSubType band);
    void DeSelectFreq();
    void SetFreqsTFTActive(bool crossover1, bool crossover2, bool crossover3);

    static double GetGraphPosFromFreq(int word, int columns);
    static UWORD GetFreqFromGraphPos(int x, int columns);
    double GetCrossOverGraphPosFromGain(double dB) const;
    double GetGainFromCrossOverGraphPos(double y) const;
    double GetOverallGainCurveGraphPosFromGain(double dB) const;
    double GetGainFromOverallGainCurveGraphPos(double y) const;
    double GetGainCurveRowFromGain(double gain) const override { return GetOverallGainCurveGraphPosFromGain(gain); }
    static double ComplexAbs(double re, double im);
    // 1 - 1 / ratio of an index of the ratio table, the end's for a higher index.
    static double GetRatioMultiplier(UWORD index);

    // The stages the views' paints run.
    void UpdatePEQBBands();
    void UpdateSplaneFunction(cDynamicsMultiBCompSPlanePEQBand* section);
    void UpdateMBCBandsForCrossOver();
    void UpdateMBCBandsForOverallGainCurve();
    void UpdateMBCFunctionStash(cDynamicsMultiBCompBand* band);
    void UpdateMBCStaticGainFunctionStash(cDynamicsMultiBCompBand* band);
    void UpdateMBCPotentialGain(cDynamicsMultiBCompBand* band);
    void UpdateMBCPotentialGainFunctionStash(cDynamicsMultiBCompBand* band);
    void UpdateMBCCrossOverPixelY(cDynamicsMultiBCompBand* band);
    void UpdateFreqPositions(bool tuneSections);

    bool IsThreeBand() const;
    // The bands the current mode uses, lowest first.
    std::vector<cDynamicsMultiBCompBand*> ActiveBands() const;
    cDynamicsMultiBCompBand* GetBand(int band) const { return mBands[band]; }
    cDynamicsMultiBCompSPlanePEQBand* GetSection(bool threeBands, int index) const;
    UWORD GetCrossover(int index) const { return mCrossovers[index]; }
    UWORD GetPixelCount() const { return mPixelCount; }
    cDynamicsMultiBCompCrossOverWidget* GetCrossOverWidget() const { return mCrossOverWidget; }
    cDynamicsMultiBCompOverallGainCurveWidget* GetGainCurveWidget() const { return mGainCurveWidget; }
    cDynamicsImages* GetImages() const { return mImages; }
    const cFontManager& GetFonts() const { return mFonts; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cDynamicsImages* mImages;
    const cFontManager& mFonts;

    void Resizeing();
    void InitBasedOnSize();
    // The current set's sections, under mLock.
    void SetSectionsDirtyLocked();
    cDynamicsMultiBCompSPlanePEQBand* const* CurrentSections(int& count) const;
    void RepaintBothGraphs();
    void RepaintGainCurveGraph();

    bool mThreeBands = false;
    cDynamicsMultiBCompSPlanePEQBand* mThreeBandSections[cThreeBandSections] = {};
    cDynamicsMultiBCompSPlanePEQBand* mFourBandSections[cFourBandSections] = {};
    cDynamicsMultiBCompBand* mBands[cNumberOfBands] = {};
    mutable QMutex mLock;
    eOctiveMBCompSlopeMode mSlopeMode = MBC_SLOPE_6;
    cDynamicsMultiBCompCrossOverWidget* mCrossOverWidget = nullptr;
    cDynamicsMultiBCompOverallGainCurveWidget* mGainCurveWidget = nullptr;
    UWORD mPixelCount = 0;
    UWORD mCrossovers[3] = {};
    double mCrossOverPixelsPerdB = 1.0;
    double mGainPixelsPerdB = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
};
